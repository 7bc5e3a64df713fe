// console_detail -- what the unit table and the opening and closing of its
// files share: the state of one unit, and the opens and closes that keep a
// file whole (console_files.cpp).  Internal to src/platform.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <iosfwd>
#include <string>

#include "platform/console.hpp"

namespace qor::console_detail {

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
  // A file rewritten in place: the data wait in `held`, written over the old
  // content through `place_fd` at the close.
  bool in_place = false;
  int place_fd = -1;
  std::string held;
};

// The plot file's open (replace_plot): a name that holds another program's
// file is kept (not_plot).
OpenResult open_plot_file(const std::string& path, std::FILE*& f);
// new_file: the name taken empty, the data written beside it.
OpenResult open_new_file(const std::string& path, Unit& u);
// rewrite: false when the name is to be opened as unknown; otherwise `r` is
// the result and `u` the file opened.
bool rewrite_beside(const std::string& path, Unit& u, OpenResult& r);
// The close of a file rewritten in place.
CloseResult finish_in_place(const Unit& u);
// The close of a file written beside its name (new_file, rewrite): `ok` when
// every write and the close of `u.temp` went well; `fd` a descriptor of
// `u.temp` still open (-1 when none was kept), closed here.
CloseResult finish_beside(const Unit& u, bool ok, int fd, std::string* kept);

}  // namespace qor::console_detail
