// stop -- the orderly stop and its hooks.
#include "platform/stop.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "platform/console.hpp"

namespace qor {

namespace {

// The signal that asked the run to stop, 0 when none: set by the handler
// (and note_stop_signal) only while no stop signal is pending or acted on,
// taken by stop_if_signalled.
std::atomic<int> g_pending_signal{0};

// The signal that the stop under way ends the process with, 0 when none.
std::atomic<int> g_ending_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "read and set in the signal handler");

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The four stop signals as a set (a handler's mask, a thread's blocked ones).
sigset_t stop_signal_set() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signo : kStopSignals) sigaddset(&set, signo);
  return set;
}

constexpr int highest_stop_signal() {
  int most = 0;
  for (const int signo : kStopSignals) most = signo > most ? signo : most;
  return most;
}

// The stop signals that have come, by number: the same signal a second time
// ends the process at once.
volatile std::sig_atomic_t g_seen[highest_stop_signal() + 1] = {};

// The console's writes as the handler sees them (console_write_begins,
// console_write_ends): the last byte written on descriptor 1 or 2 (-1 before
// the first), the descriptor of a write(2) under way (-1 none), and the
// signal that ends the run as soon as that write has returned (0 none).
std::atomic<int> g_last_console_byte{-1};
std::atomic<int> g_console_writing{-1};
std::atomic<int> g_end_after_write{0};

// " RUN INTERRUPTED BY SIGNAL" and the number (1X, A, 1X, I2) and a line end;
// with `own_line`, a line end first.
struct InterruptedLine {
  char text[40];
  std::size_t size;
};
InterruptedLine interrupted_line(int signo, bool own_line = false) {
  constexpr char kText[] = " RUN INTERRUPTED BY SIGNAL ";
  InterruptedLine l{{}, 0};
  std::size_t n = 0;
  if (own_line) l.text[n++] = '\n';
  for (std::size_t i = 0; kText[i] != '\0'; ++i) l.text[n++] = kText[i];
  l.text[n++] = signo >= 10 ? static_cast<char>('0' + signo / 10 % 10) : ' ';
  l.text[n++] = static_cast<char>('0' + signo % 10);
  l.text[n++] = '\n';
  l.size = n;
  return l;
}

// The first stop signal asks for the stop; a later one of another kind only
// breaks what the run waits in (a read, a console write's wait, which goes
// on), so that the signal that started the stop gives its message and its
// status.
void note(int signo) {
  if (g_ending_signal.load() != 0) return;
  int none = 0;
  g_pending_signal.compare_exchange_strong(none, signo);
}

// Stop signals that reach the process together (the second sent before it
// ran again, which on a busy machine can be some milliseconds, or while it
// was stopped) carry nothing that tells which was sent first; the system
// hands them over lowest number first.
// Of those, the run takes the one a user at the terminal most likely gave:
// Ctrl-C, Ctrl-\, then SIGTERM, then SIGHUP (the terminal going away as
// the key was pressed).
constexpr int kTogether[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

int first_of_together(int signo) {
  sigset_t waiting;
  if (sigpending(&waiting) != 0) return signo;
  for (const int s : kTogether) {
    if (s == signo || (sigismember(&waiting, s) == 1 && g_seen[s] == 0)) return s;
  }
  return signo;
}

// Descriptors 1 and 2 name one file, pipe or terminal (2>&1).
bool streams_joined() {
  struct stat out {}, err {};
  return ::fstat(1, &out) == 0 && ::fstat(2, &err) == 0 && out.st_dev == err.st_dev && out.st_ino == err.st_ino;
}

// The same stop signal a second time ends the process at once, by that
// signal (SIGQUIT, whose default action dumps core: _exit with 128 + 3),
// after its line on the error stream when that takes no wait: one write,
// short of a pipe's atomic size, where a poll finds room.  With the error
// stream and the console in one file or pipe, the line starts with a line
// end where the console's last byte written ends no line (a console line
// cut at a buffer's end), so that it begins a line of the log; with the
// streams apart, and after a line's end, it is the line alone, as always.
// Only async-signal-safe calls.
[[noreturn]] void end_at_once(int signo) {
  const int last = g_last_console_byte.load();
  const InterruptedLine l = interrupted_line(signo, last >= 0 && last != '\n' && streams_joined());
  pollfd p{2, POLLOUT, 0};
  if (::poll(&p, 1, 0) == 1 && (p.revents & POLLOUT) != 0) {
    const ssize_t k = ::write(2, l.text, l.size);
    static_cast<void>(k);  // nothing more can be done for it
  }
  if (signo != SIGQUIT) {
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(signo, &dfl, nullptr);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signo);
    ::raise(signo);  // pending while this handler runs: taken at the unblock
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  }
  ::_exit(128 + signo);
}

// Installed with the stop signals blocked while it runs, so that one
// handler never breaks into another: the signal taken first by the process
// is noted first.
extern "C" void on_stop_signal(int signo) {
  if (signo <= 0 || signo > highest_stop_signal()) return;
  if (g_seen[signo] != 0) {
    // A console write under way, its bytes not yet counted: the signal came
    // as its write(2) returned, or just before it starts.  Where its file
    // has room, that write returns at once, and the run ends as soon as it
    // is back (console_write_ends), knowing the last byte written.  Where it
    // has none, the run ends now: the line, which in one file or pipe with
    // the console would need that room too, is written only where it takes
    // no wait, as always.  (A write about to start, begun before any stop
    // signal and longer than the room left, may still wait for its reader:
    // the window of a few instructions noted at write_all.)
    const int writing = g_console_writing.load();
    if (writing >= 0) {
      const int saved = errno;  // the interrupted code may be about to read it
      pollfd p{writing, POLLOUT, 0};
      const bool room = ::poll(&p, 1, 0) == 1 && (p.revents & POLLOUT) != 0;
      errno = saved;
      if (room) {
        g_end_after_write.store(signo);
        return;
      }
    }
    end_at_once(signo);
  }
  g_seen[signo] = 1;
  note(first_of_together(signo));
}

[[noreturn]] void exiting_handler(int status) {
  const int signo = g_ending_signal.load();
  if (signo != 0 && signo != SIGQUIT) {
    // Killed by the signal, as it asked: a shell shows 128 + its number, a
    // script looping over runs stops at Ctrl-C.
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
  if (g_ending_signal.load() == 0) status = checked;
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
    act.sa_mask = stop_signal_set();
    // No SA_RESTART: the blocked read must return.  No SA_RESETHAND: the
    // handler ends the process itself at the second signal of a kind, so
    // that the error stream still says which.
    act.sa_flags = 0;
    sigaction(signo, &act, nullptr);
  }
}

int stop_signal_pending() { return g_pending_signal.load(std::memory_order_relaxed); }

bool stop_signalled() { return g_pending_signal.load() != 0 || g_ending_signal.load() != 0; }

void note_stop_signal(int signo) { note(signo); }

void stop_if_signalled() {
  const int signo = g_pending_signal.load();
  if (signo == 0) return;
  // The stop under way before the pending signal is cleared: a signal that
  // comes in between finds the stop taken, not a free place to note itself.
  // Put back when a test's stop handler throws instead of ending the process.
  struct Ending {
    explicit Ending(int s) {
      g_ending_signal.store(s);
      g_pending_signal.store(0);
    }
    ~Ending() { g_ending_signal.store(0); }
  } ending(signo);
  // One write: the line whole, also beside the line of a second signal.
  const InterruptedLine line = interrupted_line(signo);
  console_err() << std::string_view(line.text, line.size);
  orderly_stop(128 + signo);
}

void console_write_begins(int fd) { g_console_writing.store(fd); }

void console_write_ends(const char* p, long k) {
  if (k > 0) g_last_console_byte.store(static_cast<unsigned char>(p[k - 1]));
  g_console_writing.store(-1);
  const int signo = g_end_after_write.exchange(0);
  if (signo == 0) return;
  // As in the handler: no other stop signal's handler in between, and the
  // signal raised at its end is taken when end_at_once unblocks it.
  const sigset_t set = stop_signal_set();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  end_at_once(signo);
}

StopSignalsBlocked::StopSignalsBlocked() {
  const sigset_t set = stop_signal_set();
  pthread_sigmask(SIG_BLOCK, &set, &old_mask_);
}

StopSignalsBlocked::~StopSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr); }

}  // namespace qor
