// stop -- the orderly stop and its hooks.
#include "platform/stop.hpp"

#include <cstdlib>
#include <ostream>
#include <vector>

#include "platform/console.hpp"

namespace qor {

namespace {

[[noreturn]] void exiting_handler(int status) { std::exit(status); }

StopHandler g_handler = exiting_handler;

std::vector<StopHook>& hooks() {
  static std::vector<StopHook> h;
  return h;
}

bool g_stopping = false;

}  // namespace

void set_stop_handler(StopHandler h) { g_handler = h != nullptr ? h : exiting_handler; }

void throwing_stop_handler(int status) { throw StopSignal{status}; }

void add_stop_hook(StopHook h) {
  for (StopHook x : hooks()) {
    if (x == h) return;
  }
  hooks().push_back(h);
}

int checked_exit_status(int status) {
  // A logged run whose output was lost (a full disk) must not look like a
  // successful one: the error stream says so, and the status is an error's.
  if (!console_output_failed()) return status;
  console_err() << " ERROR WRITING CONSOLE OUTPUT\n";
  console_err().flush();
  return kExitError;
}

void orderly_stop(int status) {
  // A hook that itself ends up here (a failing trailer write asking to stop)
  // must not run the hooks again.
  if (!g_stopping) {
    g_stopping = true;
    for (StopHook h : hooks()) h();
  }
  g_stopping = false;
  close_all_units();
  status = checked_exit_status(status);
  console_err() << " STOP\n";
  console_err().flush();
  g_handler(status);
  std::abort();  // a handler that returns breaks the contract
}

}  // namespace qor
