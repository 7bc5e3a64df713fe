// console -- unit table over the injected console streams and C stdio files.
#include "platform/console.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "platform/numtext.hpp"
#include "platform/stop.hpp"

namespace qor {

namespace {

// Where a line source stands between two reads.
struct LineState {
  bool broken = false;        // a line longer than kMaxLineLength was met
  bool long_notice = false;   // ... and nobody has asked about it yet
  bool after_cr = false;      // the last line ended in a CR: an LF next is its end too
};

struct Unit {
  std::FILE* file = nullptr;      // a file opened by name
  std::istream* in = nullptr;     // an injected input stream
  std::ostream* out = nullptr;    // an injected output stream
  std::string name;
  bool writing = false;
  bool write_failed = false;
  LineState lines;
  // A file opened new or rewrite: `file` writes `temp`, renamed over `name`
  // at the close.
  std::string temp;               // "" for a file written under its name
  bool taken = false;             // new: the open created `name`, empty ...
  dev_t taken_dev = 0;            // ... as this file, held open until the
  ino_t taken_ino = 0;            // close (so that no other file can be given
  int taken_fd = -1;              // its inode meanwhile)
  long long checkpoint = -1;      // the length noted by unit_checkpoint; -1 none
};

struct ConsoleState {
  std::istream* keyboard = &std::cin;
  std::ostream* out = &std::cout;
  std::ostream* err = &std::cerr;
  LineState keyboard_lines;
  bool out_failed = false;        // a write on the console output failed
  std::map<int, Unit> units;
};

ConsoleState& state() {
  static ConsoleState s;
  return s;
}

Unit* find_unit(int unit) {
  auto it = state().units.find(unit);
  return it == state().units.end() ? nullptr : &it->second;
}

// One reader for every source.  A line ends at LF, at CR LF, or at a CR alone
// (old Mac text files): after a CR, the LF that may follow is passed over at
// the start of the next read, since looking ahead would wait on a keyboard.
// A line stops at kMaxLineLength characters: a line that long is no answer
// and no data line (an endless input, a device, a binary file), and reading
// on would take time and memory without end.  The source is then taken as
// broken: every later read fails.
//   next()  the next byte as an unsigned char, or EOF;
//   failed() true when EOF came from a read error.
template <class Next, class Failed>
ReadResult read_source_line(Next next, Failed failed, std::string& line, LineState& st) {
  line.clear();
  if (st.broken) return ReadResult::error;
  int c = next();
  if (st.after_cr) {
    st.after_cr = false;
    if (c == '\n') c = next();
  }
  if (c == EOF) return failed() ? ReadResult::error : ReadResult::end;
  for (; c != EOF; c = next()) {
    if (c == '\n') break;
    if (c == '\r') {
      st.after_cr = true;
      break;
    }
    if (line.size() >= kMaxLineLength) {
      st.broken = true;
      st.long_notice = true;
      line.clear();
      return ReadResult::error;
    }
    line.push_back(static_cast<char>(c));
  }
  return ReadResult::ok;
}

ReadResult read_stream_line(std::istream& in, std::string& line, LineState& st) {
  auto next = [&in]() {
    char c;
    return in.get(c) ? static_cast<int>(static_cast<unsigned char>(c)) : EOF;
  };
  return read_source_line(next, [&in]() { return in.bad(); }, line, st);
}

ReadResult read_file_line(std::FILE* f, std::string& line, LineState& st) {
  return read_source_line([f]() { return std::fgetc(f); }, [f]() { return std::ferror(f) != 0; }, line,
                          st);
}

// The opening lines of the plot files qor writes, one row per type.  Types 1
// and 2 are told by their first two lines; type 3 by its first three, since
// other programs' EPSF-1.2 files share its first line.  The title line of
// type 3 is known by its start only: the rest is the file's own name.
struct HeadLine {
  std::string_view text;
  bool start_only = false;  // the line need only begin with text
};
struct PlotHead {
  HeadLine lines[3];
  int n;
};
constexpr PlotHead kPlotHeads[] = {
    {{{"%!"}, {"%%Pages: (atend)"}}, 2},                                   // type 1
    {{{"%!"}, {"% Initialize coordinate system and scales"}}, 2},          // type 2
    {{{"%!PS-Adobe-2.0 EPSF-1.2"}, {"%%Title: ", true}, {"%%DocumentProcessColors: Black"}}, 3},  // type 3
};

// The line alone of an overlay (types 1 and 2), which has no header.
constexpr std::string_view kOverlayLine = "% Ready to go";

// How much of a file's head is read to tell: the three lines of type 3, whose
// title holds a name of at most PATH_MAX bytes.
constexpr std::size_t kHeadBytes = 8192;

// The next whole line of `head` from `at`, without its LF or CR LF; false
// when no line end follows (a line cut, or one longer than kHeadBytes).
bool whole_line(std::string_view head, std::size_t& at, std::string_view& line) {
  const std::size_t lf = head.find('\n', at);
  if (lf == std::string_view::npos) return false;
  line = head.substr(at, lf - at);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  at = lf + 1;
  return true;
}

bool starts_with_head(std::string_view head, const PlotHead& p) {
  std::size_t at = 0;
  for (int i = 0; i < p.n; ++i) {
    std::string_view line;
    if (!whole_line(head, at, line)) return false;
    const HeadLine& want = p.lines[i];
    if (want.start_only ? line.substr(0, want.text.size()) != want.text : line != want.text) return false;
  }
  return true;
}

// True when the regular file `st` describes is a plot file of ours: its
// first lines are those of one of the three types, or it starts with the
// line "% Ready to go" that alone opens an overlay.  A file another program
// wrote ("%!PS-Adobe-3.0", an Illustrator EPSF-1.2 file) is none.  Its head
// is read through a descriptor of its own, and only when that descriptor
// names the same file (device and inode): the name may have changed hands
// since it was opened.
bool starts_as_plot_file(const std::string& path, const struct stat& st) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat rst {};
  bool same = fstat(fd, &rst) == 0 && rst.st_dev == st.st_dev && rst.st_ino == st.st_ino;
  std::string head(kHeadBytes, '\0');
  std::size_t n = 0;
  while (same && n < head.size()) {
    const ssize_t k = ::read(fd, head.data() + n, head.size() - n);
    if (k < 0 && errno == EINTR) continue;
    if (k < 0) same = false;
    if (k <= 0) break;
    n += static_cast<std::size_t>(k);
  }
  ::close(fd);
  if (!same) return false;
  const std::string_view h(head.data(), n);
  for (const PlotHead& p : kPlotHeads) {
    if (starts_with_head(h, p)) return true;
  }
  if (h.substr(0, kOverlayLine.size()) != kOverlayLine) return false;
  return n == kOverlayLine.size() || h[kOverlayLine.size()] == '\n' || h[kOverlayLine.size()] == '\r';
}

// The plot file's open: it must see what the name holds before anything is
// cut, so it opens for writing without truncation, looks, and truncates only
// a file it may replace.  fopen(name, "w") would truncate at once.
OpenResult open_plot_file(const std::string& path, std::FILE*& f) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return OpenResult::failed;
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    ::close(fd);
    return OpenResult::failed;
  }
  if (S_ISREG(st.st_mode) && st.st_size > 0) {
    if (!starts_as_plot_file(path, st)) {
      ::close(fd);
      return OpenResult::not_plot;
    }
    if (ftruncate(fd, 0) != 0) {
      ::close(fd);
      return OpenResult::failed;
    }
  }
  f = fdopen(fd, "w");
  if (f == nullptr) {
    ::close(fd);
    return OpenResult::failed;
  }
  return OpenResult::ok;
}

// Creates a file beside `path` under a temporary name that no file has
// (exclusive create, mode 0666 less the umask): "NAME.qor-tmp-K", or
// "qor-tmp-K" in the same folder when that name is too long.  Returns its
// descriptor and sets `temp`; -1 when none can be created.
int create_beside(const std::string& path, std::string& temp) {
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string base = path.substr(dir.size());
  constexpr int kTries = 1000;
  for (int k = 1; k <= kTries; ++k) {
    const std::string tail = "qor-tmp-" + std::to_string(k);
    for (const std::string& t : {dir + base + "." + tail, dir + tail}) {
      temp = t;
      const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd >= 0) return fd;
      if (errno == EEXIST) break;              // the next K
      if (errno != ENAMETOOLONG) return -1;    // the short name next
    }
  }
  return -1;
}

// Removes the name a new file took at its open, while it is still that file.
void release_taken(const Unit& u) {
  struct stat st {};
  if (lstat(u.name.c_str(), &st) == 0 && st.st_dev == u.taken_dev && st.st_ino == u.taken_ino) {
    ::unlink(u.name.c_str());
  }
}

void close_taken(const Unit& u) {
  if (u.taken_fd >= 0) ::close(u.taken_fd);
}

// A new file: the name taken empty, the data written beside it.
OpenResult open_new_file(const std::string& path, Unit& u) {
  const int nfd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (nfd < 0) return errno == EEXIST ? OpenResult::exists : OpenResult::failed;
  struct stat st {};
  const bool seen = fstat(nfd, &st) == 0;
  u.name = path;
  u.taken = true;
  u.taken_dev = st.st_dev;
  u.taken_ino = st.st_ino;
  u.taken_fd = nfd;
  const int fd = seen ? create_beside(path, u.temp) : -1;
  u.file = fd < 0 ? nullptr : fdopen(fd, "w");
  if (u.file == nullptr) {
    if (fd >= 0) {
      ::close(fd);
      ::unlink(u.temp.c_str());
    }
    if (seen) release_taken(u);
    close_taken(u);
    return OpenResult::failed;
  }
  return OpenResult::ok;
}

// A file rewritten whole: the old one stays until the new one is complete.
// False when the name is there and is no regular file (a symbolic link, a
// device): it is then written in place.
bool rewrite_beside(const std::string& path, Unit& u, OpenResult& r) {
  struct stat st {};
  const bool exists = lstat(path.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return false;
  r = OpenResult::failed;
  if (exists) {
    // A file we may not write is not replaced behind its back.
    const int wfd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (wfd < 0) return true;
    ::close(wfd);
  }
  const int fd = create_beside(path, u.temp);
  if (fd < 0) return true;
  if (exists) (void)fchmod(fd, st.st_mode & 07777);
  u.file = fdopen(fd, "w");
  if (u.file == nullptr) {
    ::close(fd);
    ::unlink(u.temp.c_str());
    return true;
  }
  u.name = path;
  r = OpenResult::ok;
  return true;
}

// The close of a file written beside its name: `ok` when every write and the
// close of `temp` went well; `fd` a descriptor of `temp` still open (-1 when
// none could be kept), closed here.
CloseResult finish_beside(const Unit& u, bool ok, int fd) {
  CloseResult r = CloseResult::nothing_left;
  if (!ok && u.taken && u.checkpoint >= 0 && fd >= 0 &&
      ftruncate(fd, static_cast<off_t>(u.checkpoint)) == 0) {
    ::close(fd);
    fd = -1;
    if (std::rename(u.temp.c_str(), u.name.c_str()) == 0) r = CloseResult::earlier_only;
  }
  if (fd >= 0) ::close(fd);
  if (ok && std::rename(u.temp.c_str(), u.name.c_str()) == 0) r = CloseResult::ok;
  if (r == CloseResult::nothing_left) {
    ::unlink(u.temp.c_str());
    if (u.taken) {
      release_taken(u);
    } else {
      r = CloseResult::failed;  // a rewrite: the old file stays
    }
  }
  close_taken(u);
  return r;
}

}  // namespace

void console_attach(std::istream& keyboard, std::ostream& out, std::ostream& err) {
  close_all_units();
  state().keyboard = &keyboard;
  state().keyboard_lines = LineState{};
  state().out_failed = false;
  state().out = &out;
  state().err = &err;
}

std::ostream& console_err() { return *state().err; }

void flush_all_units() {
  state().out->flush();
  if (!state().out->good()) state().out_failed = true;
  state().err->flush();
  for (auto& [n, u] : state().units) {
    if (u.file != nullptr && u.writing) {
      if (std::fflush(u.file) != 0) u.write_failed = true;
    }
    if (u.out != nullptr) {
      u.out->flush();
      if (!u.out->good()) u.write_failed = true;
    }
  }
}

namespace {

ReadResult read_unit_line(int unit, std::string& line) {
  if (unit == kKeyboardUnit) return read_stream_line(*state().keyboard, line, state().keyboard_lines);
  Unit* u = find_unit(unit);
  if (u == nullptr || u->writing) {
    line.clear();
    return ReadResult::error;
  }
  if (u->in != nullptr) return read_stream_line(*u->in, line, u->lines);
  return read_file_line(u->file, line, u->lines);
}

}  // namespace

ReadResult read_line(int unit, std::string& line) {
  flush_all_units();
  // A line read is where the run waits: a stop signal is acted on before
  // it, and after a read that it broke.  A blocked keyboard read returns at
  // the signal (no SA_RESTART) as an end or an error of the stream, which
  // must not reach the prompt as the end of the input.
  stop_if_signalled();
  const ReadResult r = read_unit_line(unit, line);
  if (r != ReadResult::ok) stop_if_signalled();
  return r;
}

ReadResult read_line_cut(int unit, std::string& line, std::size_t width) {
  const ReadResult r = read_line(unit, line);
  line.resize(text_cut(line, width));
  return r;
}

bool write_text(int unit, std::string_view text) {
  if (unit == kConsoleUnit) {
    state().out->write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!state().out->good()) state().out_failed = true;
    return !state().out_failed;
  }
  Unit* u = find_unit(unit);
  if (u == nullptr || !u->writing) return false;
  bool ok;
  if (u->out != nullptr) {
    u->out->write(text.data(), static_cast<std::streamsize>(text.size()));
    ok = u->out->good();
  } else {
    ok = std::fwrite(text.data(), 1, text.size(), u->file) == text.size();
  }
  if (!ok) u->write_failed = true;
  return ok;
}

bool write_line(int unit, std::string_view text) {
  bool ok = write_text(unit, text);
  return write_text(unit, "\n") && ok;
}

OpenResult unit_open(int unit, const std::string& path, FileStatus status) {
  if (unit == kKeyboardUnit || unit == kConsoleUnit) return OpenResult::unit_busy;
  if (find_unit(unit) != nullptr) return OpenResult::unit_busy;
  // The system takes a name up to its first NUL: "x\0y.txt" would open "x".
  // No file has such a name, so none is opened.
  if (path.find('\0') != std::string::npos) return OpenResult::failed;
  if (status == FileStatus::replace_plot) {
    std::FILE* f = nullptr;
    const OpenResult r = open_plot_file(path, f);
    if (r != OpenResult::ok) return r;
    Unit u;
    u.file = f;
    u.name = path;
    u.writing = true;
    state().units[unit] = u;
    return OpenResult::ok;
  }
  if (status == FileStatus::new_file || status == FileStatus::rewrite) {
    Unit u;
    OpenResult r = OpenResult::ok;
    if (status == FileStatus::new_file) {
      r = open_new_file(path, u);
    } else if (!rewrite_beside(path, u, r)) {
      return unit_open(unit, path, FileStatus::unknown);
    }
    if (r != OpenResult::ok) return r;
    u.writing = true;
    state().units[unit] = u;
    return OpenResult::ok;
  }
  const char* how = "r";
  switch (status) {
    case FileStatus::old_file: how = "r"; break;
    case FileStatus::unknown: how = "w"; break;
    case FileStatus::append: how = "a"; break;
    case FileStatus::new_file:
    case FileStatus::rewrite:
    case FileStatus::replace_plot: break;  // above
  }
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), how);
  if (f == nullptr) {
    if (status == FileStatus::old_file && errno == ENOENT) return OpenResult::missing;
    return OpenResult::failed;
  }
  // A directory opens for reading but holds no lines: it is no file to read.
  struct stat st {};
  if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(f);
    return OpenResult::failed;
  }
  Unit u;
  u.file = f;
  u.name = path;
  u.writing = status != FileStatus::old_file;
  state().units[unit] = u;
  return OpenResult::ok;
}

bool unit_close(int unit) { return unit_finish(unit) == CloseResult::ok; }

CloseResult unit_finish(int unit) {
  if (unit == kKeyboardUnit || unit == kConsoleUnit) return CloseResult::ok;
  Unit* found = find_unit(unit);
  if (found == nullptr) return CloseResult::ok;
  const Unit u = *found;
  state().units.erase(unit);
  bool ok = !u.write_failed;
  if (u.file != nullptr && !u.temp.empty()) {
    if (std::fflush(u.file) != 0) ok = false;
    // Kept past the close, to cut the file back should the close fail too:
    // whatever a failed flush left in the buffer fclose may still write,
    // after the checkpoint.
    const int fd = u.taken && u.checkpoint >= 0 ? ::dup(fileno(u.file)) : -1;
    if (std::fclose(u.file) != 0) ok = false;
    return finish_beside(u, ok, fd);
  }
  if (u.file != nullptr) {
    if (std::fclose(u.file) != 0) ok = false;
  } else if (u.out != nullptr) {
    u.out->flush();
    if (!u.out->good()) ok = false;
  }
  return ok ? CloseResult::ok : CloseResult::failed;
}

bool unit_checkpoint(int unit) {
  Unit* u = find_unit(unit);
  if (u == nullptr || !u->writing) return false;
  if (u->file != nullptr) {
    if (std::fflush(u->file) != 0) u->write_failed = true;
  } else if (u->out != nullptr) {
    u->out->flush();
    if (!u->out->good()) u->write_failed = true;
  }
  if (u->write_failed) return false;
  if (u->file != nullptr) {
    const off_t at = ftello(u->file);
    if (at < 0) return false;
    u->checkpoint = at;
  }
  return true;
}

void unit_fail(int unit) {
  if (Unit* u = find_unit(unit)) u->write_failed = true;
}

bool unit_is_open(int unit) {
  return unit == kKeyboardUnit || unit == kConsoleUnit || find_unit(unit) != nullptr;
}

std::string unit_name(int unit) {
  Unit* u = find_unit(unit);
  return u == nullptr ? std::string() : u->name;
}

bool unit_rewind(int unit) {
  Unit* u = find_unit(unit);
  if (u == nullptr || u->writing) return false;
  u->lines.after_cr = false;
  if (u->in != nullptr) {
    u->in->clear();
    u->in->seekg(0);
    return !u->in->fail();
  }
  std::rewind(u->file);
  return true;
}

bool take_long_line_notice(int unit) {
  LineState* st = nullptr;
  if (unit == kKeyboardUnit) {
    st = &state().keyboard_lines;
  } else if (Unit* u = find_unit(unit)) {
    st = &u->lines;
  }
  if (st == nullptr || !st->long_notice) return false;
  st->long_notice = false;
  return true;
}

bool console_output_failed() {
  state().out->flush();
  if (!state().out->good()) state().out_failed = true;
  return state().out_failed;
}

bool unit_write_ok(int unit) {
  Unit* u = find_unit(unit);
  return u == nullptr || !u->write_failed;
}

void unit_attach_input(int unit, std::istream& in, const std::string& name) {
  unit_close(unit);
  Unit u;
  u.in = &in;
  u.name = name;
  state().units[unit] = u;
}

void unit_attach_output(int unit, std::ostream& out, const std::string& name) {
  unit_close(unit);
  Unit u;
  u.out = &out;
  u.name = name;
  u.writing = true;
  state().units[unit] = u;
}

void close_all_units() {
  flush_all_units();
  while (!state().units.empty()) unit_close(state().units.begin()->first);
}

}  // namespace qor
