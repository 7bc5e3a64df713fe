// stop -- the orderly end of a run from anywhere in the program.
//   orderly_stop(status): runs the stop hooks (an open plot file gets its
//   trailer), closes every open file as it is, writes " STOP" on the standard
//   error stream, flushes, and ends the process with `status` (1 when the
//   console output could not be written, see checked_exit_status, except
//   for a stop asked by a signal, which keeps its own status):
//     0 after quitting, 1 after a stop that follows an error, 2 when the
//     keyboard input ended at a prompt (1 when a file that a stop hook
//     finished was not written whole, see report_failed_write_at_stop).
//   Tests install a handler that throws StopSignal instead of exiting.
//   A signal asking the run to stop (SIGINT, SIGTERM, SIGHUP, SIGQUIT) is
//   noted by its handler and acted on where the run waits for a line or
//   between the batches of a long loop (stop_if_signalled): the same orderly
//   stop, then the process ends by that signal (SIGQUIT: with status 131 and
//   no core dump).
#pragma once

#include <signal.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

enum ExitStatus : int { kExitQuit = 0, kExitError = 1, kExitEndOfInput = 2 };

// --- stop.cpp ---------------------------------------------------------------
[[noreturn]] void orderly_stop(int status);

// The status a run ends with: `status`, unless a write on the console output
// failed during the run; then " ERROR WRITING CONSOLE OUTPUT" goes to the
// standard error stream and the status is kExitError.  Every end of a run
// (the orderly stop, quitting) passes its status through here; a stop asked
// by a signal writes the line but keeps the signal's status.
int checked_exit_status(int status);

struct StopSignal {
  int status;
};

using StopHandler = void (*)(int status);  // must not return
// Replaces the final step of orderly_stop (default: std::exit).
void set_stop_handler(StopHandler h);
// Test handler: throws StopSignal{status}.
[[noreturn]] void throwing_stop_handler(int status);

// Hooks run first by every orderly stop: stage by stage, and within a stage
// in the order they were added.  A hook added twice runs once.
//   kFinishPage  what still draws on an open plot file (the page of a
//                search cut short)
//   kCloseFiles  what finishes or closes a file (the plot file's trailer)
using StopHook = void (*)();
enum class StopStage : int { kFinishPage = 0, kCloseFiles = 1 };
void add_stop_hook(StopHook h, StopStage stage = StopStage::kCloseFiles);

// A stop hook that finishes a file and finds that a write on it failed says
// so here, with the lines of the error block the file's close shows (without
// the block's frame and pause: nothing is read at a stop).  Each line goes,
// after one blank, to the console output and to the standard error stream
// (there after " RUN INTERRUPTED BY SIGNAL" when a signal stopped the run,
// and before " STOP"); the run then ends with kExitError where it would have
// ended with kExitEndOfInput.  A signal still ends the process by itself.
void report_failed_write_at_stop(std::initializer_list<std::string_view> lines);
void report_failed_write_at_stop(const std::vector<std::string>& lines);

// --- stop.cpp: stop signals -------------------------------------------------
// Sets the signal dispositions of the program; the two mains call it first,
// tests never do.
//   SIGXFSZ ignored: a write beyond the file-size limit fails (EFBIG) and is
//     reported as any failed write, instead of killing the run.
//   SIGPIPE ignored: a console output whose reader has gone (a pager quit,
//     `| head`) fails (EPIPE) as a write on a full disk does: the run goes on
//     to its end, its files finished, and ends with kExitError (see
//     checked_exit_status).
//   SIGINT, SIGTERM, SIGHUP, SIGQUIT: a handler installed without
//     SA_RESTART (a blocked read returns at once) that notes the number of
//     the first stop signal; a later one of another kind, before or during
//     the stop, changes nothing (the stop goes on: message and status are
//     the first one's).  Of signals that reach the process together (the
//     second before it ran again, which on a busy machine can be some
//     milliseconds, or while it was stopped), which nothing tells apart,
//     the first is SIGINT, then SIGQUIT, SIGTERM, SIGHUP.  The same signal
//     a second time ends the process at once, by that signal, its line
//     " RUN INTERRUPTED BY SIGNAL" written first on the error stream when
//     that takes no wait (not at all on a pipe that has no room), at the
//     start of a line also where the console shares the error stream's file
//     or pipe and its last byte written ended no line;
//     SIGQUIT (Ctrl-\), whose default action dumps core, with _exit(131)
//     instead.  A signal ignored when the program starts (nohup, a
//     background job of a script) stays ignored.
void install_stop_signals();

// The number of the signal that asked the run to stop and has not yet been
// acted on; 0 when none.  Cheap (one load): loops may ask it as often as they
// like.  Read it on the thread that runs the dialogue; other threads of the
// run leave the acting to it.
int stop_signal_pending();

// True from a stop signal's coming to the end of the stop it asks for: the
// signal pending, or its stop under way.
bool stop_signalled();

// Notes a stop request as the signal handler does the first time a signal
// of its kind comes (tests play a signal with it): noted only while no stop
// signal is pending or acted on.
void note_stop_signal(int signo);

// Acts on a pending stop signal, on the thread that runs the dialogue: writes
// " RUN INTERRUPTED BY SIGNAL" and the number (1X, A, 1X, I2) on the standard
// error stream, then orderly_stop(128 + number); at its end the process is
// ended by the signal itself at its default action, so that a calling shell
// or script sees the run killed by it (under a test stop handler the status
// is 128 + number).  SIGQUIT is the exception: its default action would
// leave a core dump, so the process exits with the status 128 + 3 instead.
// Returns at once when no signal is pending.
void stop_if_signalled();

// Around each write(2) of the console's output and error streams (on
// descriptors 1 and 2; console_fd.cpp): the last byte that reached them,
// for the line of a signal that ends the run at once, and that end held
// until a write under way has returned.  `k` is what write(2) returned.
void console_write_begins(int fd);
void console_write_ends(const char* p, long k);

// While one lives, the stop signals are blocked in the thread that made it
// (the old mask comes back after).  Threads started meanwhile inherit the
// blocked mask: the signals then always reach the main thread, whose blocked
// keyboard read they must break, never a worker.
class StopSignalsBlocked {
 public:
  StopSignalsBlocked();
  ~StopSignalsBlocked();
  StopSignalsBlocked(const StopSignalsBlocked&) = delete;
  StopSignalsBlocked& operator=(const StopSignalsBlocked&) = delete;

 private:
  sigset_t old_mask_;  // the thread's mask before
};

}  // namespace qor
