// output_visit -- opening, appending to and closing the output file of a
// data output command, and what a stop does with it.
#include "shell/output_visit.hpp"

#include <ostream>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "platform/stop.hpp"
#include "shell/commandfile.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

// An output file open in a visit, for the stop.
struct OpenOutput {
  int unit;
  std::string name;
  int* isopen;   // the command's flag (a run-long variable)
  bool writing;  // a write has begun and is not yet done
};

std::vector<OpenOutput>& open_outputs() {
  static std::vector<OpenOutput> list;
  return list;
}

OpenOutput* listed(int unit) {
  for (OpenOutput& o : open_outputs()) {
    if (o.unit == unit) return &o;
  }
  return nullptr;
}

void unlist(int unit) {
  std::erase_if(open_outputs(), [unit](const OpenOutput& o) { return o.unit == unit; });
}

// What a close left: under the name, or, for output announced completed
// that could not get its name, under the temporary name `kept`.
struct Left {
  CloseResult r;
  std::string kept;
};

// The lines that say a write failed, and what it left, and where.  Output
// written whole whose rename alone failed is not called incomplete: the
// block says it could not take its name.  Every other case keeps its lines,
// "INCOMPLETE" among them (the data cut, or nothing kept).
std::vector<std::string> failure_lines(const std::string& name, const Left& left) {
  std::vector<std::string> lines{"ERROR WHILE WRITING FILE", stripped(name),
                                 left.r == CloseResult::not_named ? "====> FILE COULD NOT TAKE ITS NAME"
                                                                  : "====> OUTPUT FILE IS INCOMPLETE"};
  if (left.r == CloseResult::nothing_left) lines.emplace_back("==> NO FILE LEFT UNDER THAT NAME");
  if (left.r == CloseResult::earlier_only) lines.emplace_back("==> FILE KEEPS THE EARLIER OUTPUT ONLY");
  if (left.r == CloseResult::kept_aside || left.r == CloseResult::not_named) {
    lines.emplace_back("==> DATA KEPT IN " + left.kept);
  }
  return lines;
}

Left finish(int unit) {
  Left left;
  left.r = unit_finish(unit, &left.kept);
  return left;
}

// Closes the unit; what is left.
Left close_output(const OutputFile& f) {
  f.isopen = 0;
  unlist(f.unit);
  return finish(f.unit);
}

void write_error(const OutputFile& f, const std::string& name, const Left& left) {
  errorhead(f.who);
  for (const std::string& l : failure_lines(name, left)) out1x(l);
  errortail00();
}

void closed_line(const std::string& name) { out1x("output file " + stripped(name) + " closed"); }

// At every stop: an open output file is closed.  A write under way is a
// failed write; the lines that say so go to the console and, since the run
// ends here, to the error stream too, with no pause (nothing is read at a
// stop).
void finish_outputs_on_stop() {
  const std::vector<OpenOutput> open = std::move(open_outputs());
  open_outputs().clear();
  for (const OpenOutput& o : open) {
    if (!unit_is_open(o.unit)) continue;  // closed behind the visit's back (a test's console)
    if (o.writing) unit_fail(o.unit);
    *o.isopen = 0;
    const Left left = finish(o.unit);
    if (left.r != CloseResult::ok) report_failed_write_at_stop(failure_lines(o.name, left));
  }
}

}  // namespace

bool output_open(const OutputFile& f, std::string& name, const std::string& proposed) {
  bool opened = false;
  if (f.isopen == 1) {
    warninghead(f.who);
    out1x("output file " + stripped(name) + " is already opened");
    out1x("==>  data will be appended to it");
    warningtail00();
  } else {
    name = proposed;
    opef2(name, f.desc, f.unit, "new", 0);
    f.isopen = 1;
    opened = true;
  }
  output_begin(f, name);
  return opened;
}

void output_begin(const OutputFile& f, const std::string& name) {
  add_stop_hook(finish_outputs_on_stop);
  if (OpenOutput* o = listed(f.unit)) {
    o->name = name;
    o->isopen = &f.isopen;
    o->writing = true;
    return;
  }
  open_outputs().push_back(OpenOutput{f.unit, name, &f.isopen, true});
}

bool output_done(const OutputFile& f) {
  if (!unit_checkpoint(f.unit)) return false;
  if (OpenOutput* o = listed(f.unit)) o->writing = false;
  return true;
}

void output_failed(const OutputFile& f, const std::string& name) {
  unit_fail(f.unit);
  write_error(f, name, close_output(f));
}

bool output_close(const OutputFile& f, const std::string& name) {
  const Left left = close_output(f);
  if (left.r == CloseResult::ok) return true;
  write_error(f, name, left);
  return false;
}

bool output_written(const OutputFile& f, const std::string& name, std::string_view shown, int nsaved) {
  if (!output_done(f)) {
    output_failed(f, name);
    return false;
  }
  submenuhead(f.who);
  out1x("OUTPUT FILE NAME = " + std::string(shown));
  out1x("WRITING COMPLETED");
  out1x("NUMBER OF SAVED DATA = " + fmt_i(nsaved, 6));
  out1x(rule(43));
  bool close = true;
  int ierr = 0;
  inlogicdef(close, "close output file", close, ierr);
  if (close) {
    if (!output_close(f, name)) return false;
    closed_line(name);
  }
  menutail();
  return true;
}

void output_leave(const OutputFile& f, const std::string& name) {
  if (f.isopen != 1) return;
  if (!output_close(f, name)) return;
  submenuhead(f.who);
  closed_line(name);
  menutail();
}

}  // namespace qor
