// stop -- the orderly end of a run from anywhere in the program.
//   orderly_stop(status): runs the stop hooks (an open plot file gets its
//   trailer), closes every open file as it is, writes " STOP" on the standard
//   error stream, flushes, and ends the process with `status` (1 when the
//   console output could not be written, see checked_exit_status):
//     0 after quitting, 1 after a stop that follows an error, 2 when the
//     keyboard input ended at a prompt.
//   Tests install a handler that throws StopSignal instead of exiting.
#pragma once

namespace qor {

enum ExitStatus : int { kExitQuit = 0, kExitError = 1, kExitEndOfInput = 2 };

// --- stop.cpp ---------------------------------------------------------------
[[noreturn]] void orderly_stop(int status);

// The status a run ends with: `status`, unless a write on the console output
// failed during the run; then " ERROR WRITING CONSOLE OUTPUT" goes to the
// standard error stream and the status is kExitError.  Every end of a run
// (the orderly stop, quitting) passes its status through here.
int checked_exit_status(int status);

struct StopSignal {
  int status;
};

using StopHandler = void (*)(int status);  // must not return
// Replaces the final step of orderly_stop (default: std::exit).
void set_stop_handler(StopHandler h);
// Test handler: throws StopSignal{status}.
[[noreturn]] void throwing_stop_handler(int status);

// Hooks run first by every orderly stop, in the order they were added.
using StopHook = void (*)();
void add_stop_hook(StopHook h);

}  // namespace qor
