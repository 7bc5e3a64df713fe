// stop -- the orderly stop and its hooks.
#include "platform/stop.hpp"

#include <signal.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/numtext.hpp"

namespace qor {

namespace {

// The signal that asked the run to stop, 0 when none: written by the handler
// (and note_stop_signal), taken by stop_if_signalled.
volatile std::sig_atomic_t g_pending_signal = 0;

// The signal that the stop under way ends the process with, 0 when none.
int g_ending_signal = 0;

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// SIGQUIT's default action dumps core, so it never ends the process itself:
// the stop it asks for ends with the status 128 + 3 a shell shows for it,
// and the same signal a second time ends the process at once, with that
// status (its handler stays: no reset to the default at delivery).
volatile std::sig_atomic_t g_quit_seen = 0;

extern "C" void on_stop_signal(int signo) {
  if (signo == SIGQUIT) {
    if (g_quit_seen != 0) ::_exit(128 + SIGQUIT);
    g_quit_seen = 1;
  }
  g_pending_signal = signo;
}

[[noreturn]] void exiting_handler(int status) {
  if (g_ending_signal != 0 && g_ending_signal != SIGQUIT) {
    // Killed by the signal, as it asked: a shell shows 128 + its number, a
    // script looping over runs stops at Ctrl-C.
    const int signo = g_ending_signal;
    std::signal(signo, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signo);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    std::raise(signo);
  }
  std::exit(status);
}

StopHandler g_handler = exiting_handler;

struct StagedHook {
  StopHook hook;
  StopStage stage;
};

// Kept in the order they run: by stage, then as added.
std::vector<StagedHook>& hooks() {
  static std::vector<StagedHook> h;
  return h;
}

bool g_stopping = false;

// A stop hook of the stop under way found a file not written whole.
bool g_write_failed_at_stop = false;

}  // namespace

void set_stop_handler(StopHandler h) { g_handler = h != nullptr ? h : exiting_handler; }

void throwing_stop_handler(int status) { throw StopSignal{status}; }

void add_stop_hook(StopHook h, StopStage stage) {
  auto& list = hooks();
  for (const StagedHook& x : list) {
    if (x.hook == h) return;
  }
  auto later = list.begin();
  while (later != list.end() && later->stage <= stage) ++later;
  list.insert(later, StagedHook{h, stage});
}

int checked_exit_status(int status) {
  // A logged run whose output was lost (a full disk) must not look like a
  // successful one: the error stream says so, and the status is an error's.
  if (!console_output_failed()) return status;
  console_err() << " ERROR WRITING CONSOLE OUTPUT\n";
  console_err().flush();
  return kExitError;
}

void report_failed_write_at_stop(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) write_line(kConsoleUnit, " " + line);
  flush_all_units();
  for (const std::string& line : lines) console_err() << ' ' << line << '\n';
  console_err().flush();
  g_write_failed_at_stop = true;
}

void report_failed_write_at_stop(std::initializer_list<std::string_view> lines) {
  report_failed_write_at_stop(std::vector<std::string>(lines.begin(), lines.end()));
}

void orderly_stop(int status) {
  // A hook that itself ends up here (a failing trailer write asking to stop)
  // must not run the hooks again.
  if (!g_stopping) {
    g_stopping = true;
    g_write_failed_at_stop = false;
    const std::vector<StagedHook> now = hooks();  // a hook may add another
    for (const StagedHook& h : now) h.hook();
  }
  g_stopping = false;
  // The keyboard input ended, but what the run leaves is not whole: that is
  // an error's end.
  if (g_write_failed_at_stop && status == kExitEndOfInput) status = kExitError;
  g_write_failed_at_stop = false;
  close_all_units();
  // A lost console output is said on the error stream in every case, but a
  // signal keeps its own status: the run ends as that signal asked (SIGQUIT,
  // which exits instead of being raised, with 131 too).  Every other stop
  // ends with the status checked_exit_status gives, as before.
  const int checked = checked_exit_status(status);
  if (g_ending_signal == 0) status = checked;
  console_err() << " STOP\n";
  console_err().flush();
  g_handler(status);
  std::abort();  // a handler that returns breaks the contract
}

void install_stop_signals() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
  sigaction(SIGPIPE, &ignore, nullptr);
  for (const int signo : kStopSignals) {
    struct sigaction old {};
    if (sigaction(signo, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction act {};
    act.sa_handler = on_stop_signal;
    sigemptyset(&act.sa_mask);
    // No SA_RESTART: the blocked read must return.
    act.sa_flags = signo == SIGQUIT ? 0 : SA_RESETHAND;
    sigaction(signo, &act, nullptr);
  }
}

int stop_signal_pending() { return g_pending_signal; }

bool stop_signalled() { return g_pending_signal != 0 || g_ending_signal != 0; }

void note_stop_signal(int signo) { g_pending_signal = signo; }

void stop_if_signalled() {
  const int signo = g_pending_signal;
  if (signo == 0) return;
  g_pending_signal = 0;
  console_err() << " RUN INTERRUPTED BY SIGNAL " << fmt_i(signo, 2) << '\n';
  // Put back when a test's stop handler throws instead of ending the process.
  struct Ending {
    explicit Ending(int s) { g_ending_signal = s; }
    ~Ending() { g_ending_signal = 0; }
  } ending(signo);
  orderly_stop(128 + signo);
}

StopSignalsBlocked::StopSignalsBlocked() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signo : kStopSignals) sigaddset(&set, signo);
  pthread_sigmask(SIG_BLOCK, &set, &old_mask_);
}

StopSignalsBlocked::~StopSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr); }

}  // namespace qor
