// console_fd -- the console's output and error streams of the program on
// the real descriptors 1 and 2, written with write(2), and the standard
// descriptors held at the start.
//   The stop signals are caught without SA_RESTART, so that a blocked
//   keyboard read returns at once; a write of the console blocked on a pipe
//   whose reader is slow (a pager, a script reading the console) returns
//   at the signal too, having written part of its text or none.  Through
//   the C library's streams that is a failed write: the rest of the console
//   text lost and " ERROR WRITING CONSOLE OUTPUT" at the end, although the
//   reader takes every byte.  Here a write the signal breaks goes on where
//   it stopped, as soon as the reader makes room; only a reader that takes
//   nothing for kStalledReaderMs after a stop signal (a pager left paused)
//   fails the write, so that the stop still ends the run.  From a stop
//   signal on no console write blocks: each waits for room first (a further
//   signal, of another kind, does not cut that wait short, nor lengthen it),
//   then writes no more than a pipe with room takes at once.  A write the
//   system refuses (the reader gone, a full disk, a file-size limit) fails
//   as before.  The bytes written, and where the console is flushed (before
//   every read, at the end), are those of the C library's streams: the
//   output is kept in a buffer, written when full, at each flush, and at
//   each line when the console is a terminal; the error stream at each
//   output (unitbuf, as std::cerr), and tied to the output as std::cerr is
//   to std::cout: what the output holds is written before each of its
//   lines, so that in one file or pipe (2>&1) an error line follows all the
//   console text written before it.  A line of the error stream does not
//   add a write of the output when the output holds nothing.
//   Reads: whether a stop signal has come (stop_signalled).
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <ostream>
#include <streambuf>

#include "platform/console.hpp"
#include "platform/stop.hpp"

namespace qor {

namespace {

// How long a stop waits for a console reader that takes nothing before the
// write is given up as failed, ms.
constexpr int kStalledReaderMs = 2000;

// The file (a pipe, a terminal) whose reader a stop found taking nothing for
// kStalledReaderMs: the stop's later waits on it, through either stream
// (2>&1 into a paused pager), take only the room there is at once, so that
// the stop's end comes kStalledReaderMs after the signal, not twice that.
struct StalledReader {
  bool known = false;
  dev_t dev = 0;
  ino_t ino = 0;
};
StalledReader g_stalled;

long long now_ms() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Whether the reader of fd makes room within kStalledReaderMs (at once on
// a terminal, a file or a device; a pipe when its reader has taken some of
// it).  A poll that a further signal breaks waits on for the rest of that
// time: counted as room, it let the write that follows block on the full
// pipe for good.
bool room_soon(int fd) {
  struct stat st {};
  const bool known = ::fstat(fd, &st) == 0;
  const bool stalled = known && g_stalled.known && g_stalled.dev == st.st_dev && g_stalled.ino == st.st_ino;
  const long long until = now_ms() + (stalled ? 0 : kStalledReaderMs);
  for (;;) {
    pollfd p{fd, POLLOUT, 0};
    const long long left = until - now_ms();
    const int r = ::poll(&p, 1, left > 0 ? static_cast<int>(left) : 0);
    if (r > 0) return true;  // room, or an error the write then reports
    if (r < 0 && errno == EINTR) continue;
    if (r == 0 && known) g_stalled = StalledReader{true, st.st_dev, st.st_ino};
    return false;
  }
}

// Writes all of n bytes at p; false when the system refused a write, or a
// reader took nothing for kStalledReaderMs while a stop signal was acted on.
// From a stop signal on, each write is at most PIPE_BUF bytes, written only
// when the reader has made room: a pipe that said it has room takes them
// without blocking, so that a reader who stops reading cannot hold the stop.
// (A signal that comes between the test of stop_signalled and the write
// leaves that one write blocking as before the signal, until the reader
// takes some or a further signal breaks it.)  Each write(2) is marked for
// the stop signals' handler (console_write_begins, console_write_ends): the
// last byte it wrote, and a run ended at once only once it has returned.
bool write_all(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const bool stopping = stop_signalled();
    if (stopping && !room_soon(fd)) return false;
    const std::size_t most = stopping && n > PIPE_BUF ? PIPE_BUF : n;
    console_write_begins(fd);
    const ssize_t k = ::write(fd, p, most);
    console_write_ends(p, k);
    if (k > 0) {
      p += k;
      n -= static_cast<std::size_t>(k);
    } else if (!(k < 0 && errno == EINTR)) {
      return false;
    }
  }
  return true;
}

class FdBuf final : public std::streambuf {
 public:
  explicit FdBuf(int fd) : fd_(fd), lines_(::isatty(fd) == 1) { setp(buf_, buf_ + sizeof buf_); }

 protected:
  int_type overflow(int_type c) override {
    if (pptr() == epptr() && !drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    if (lines_ && c == '\n' && !drain()) return traits_type::eof();
    return c;
  }

  std::streamsize xsputn(const char* s, std::streamsize n) override {
    std::streamsize done = 0;
    while (done < n) {
      if (pptr() == epptr() && !drain()) return done;
      const std::streamsize room = epptr() - pptr();
      const std::streamsize k = n - done < room ? n - done : room;
      std::memcpy(pptr(), s + done, static_cast<std::size_t>(k));
      pbump(static_cast<int>(k));
      done += k;
    }
    if (lines_ && std::memchr(s, '\n', static_cast<std::size_t>(n)) != nullptr && !drain()) return 0;
    return done;
  }

  int sync() override { return drain() ? 0 : -1; }

 private:
  // Writes what the buffer holds and empties it (also when the write
  // failed: that text is lost, as the C library's streams lose it).
  bool drain() {
    const bool ok = write_all(fd_, pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(buf_, buf_ + sizeof buf_);
    return ok;
  }

  int fd_;
  bool lines_;  // the console is a terminal: written at each line
  char buf_[8192];
};

}  // namespace

std::ostream& console_fd_stream(int fd) {
  static FdBuf out_buf(1), err_buf(2);
  static std::ostream out(&out_buf), err(&err_buf);
  if (fd == 2) {
    err.setf(std::ios::unitbuf);
    err.tie(&out);
    return err;
  }
  return out;
}

void hold_closed_standard_descriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // A read of the keyboard fails on a file open for writing only, a write
    // of the console or the error stream on one open for reading only: EBADF,
    // as on the closed descriptor.
    const int held = fd == 0 ? ::open("/dev/full", O_WRONLY) : ::open("/dev/null", O_RDONLY);
    if (held < 0) continue;  // no /dev: the descriptor stays closed
    if (held != fd) {        // a lower one stayed closed
      ::dup2(held, fd);
      ::close(held);
    }
  }
}

}  // namespace qor
