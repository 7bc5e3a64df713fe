// console -- unit table over the injected console streams and C stdio files
// (the opens and closes that keep a file whole: console_files.cpp).
#include "platform/console.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "platform/console_detail.hpp"
#include "platform/numtext.hpp"
#include "platform/stop.hpp"

namespace qor {

namespace {

using console_detail::finish_beside;
using console_detail::finish_in_place;
using console_detail::LineState;
using console_detail::open_new_file;
using console_detail::open_plot_file;
using console_detail::rewrite_beside;
using console_detail::Unit;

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
  bool ok = true;
  if (u->in_place) {
    u->held.append(text);
  } else if (u->out != nullptr) {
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

CloseResult unit_finish(int unit, std::string* kept) {
  if (unit == kKeyboardUnit || unit == kConsoleUnit) return CloseResult::ok;
  Unit* found = find_unit(unit);
  if (found == nullptr) return CloseResult::ok;
  const Unit u = *found;
  state().units.erase(unit);
  bool ok = !u.write_failed;
  if (u.in_place) return finish_in_place(u);
  if (u.file != nullptr && !u.temp.empty()) {
    if (std::fflush(u.file) != 0) ok = false;
    // Kept past the close, to cut the file back should the close fail too:
    // whatever a failed flush left in the buffer fclose may still write,
    // after the checkpoint.
    const int fd = u.taken && u.checkpoint >= 0 ? ::dup(fileno(u.file)) : -1;
    if (std::fclose(u.file) != 0) ok = false;
    return finish_beside(u, ok, fd, kept);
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
