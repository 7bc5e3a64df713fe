// output_visit -- opening, appending to and closing the output file of a
// data output command.
#include "shell/output_visit.hpp"

#include <string>

#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "shell/commandfile.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

// Closes the unit; true when every write and the close went well.
bool close_output(const OutputFile& f) {
  f.isopen = 0;
  return unit_close(f.unit);
}

void write_error(const OutputFile& f, const std::string& name) {
  errorhead(f.who);
  out1x("ERROR WHILE WRITING FILE");
  out1x(stripped(name));
  out1x("====> OUTPUT FILE IS INCOMPLETE");
  errortail00();
}

void closed_line(const std::string& name) { out1x("output file " + stripped(name) + " closed"); }

}  // namespace

bool output_open(const OutputFile& f, std::string& name, const std::string& proposed) {
  if (f.isopen == 1) {
    warninghead(f.who);
    out1x("output file " + stripped(name) + " is already opened");
    out1x("==>  data will be appended to it");
    warningtail00();
    return false;
  }
  name = proposed;
  opef2(name, f.desc, f.unit, "new", 0);
  f.isopen = 1;
  return true;
}

void output_failed(const OutputFile& f, const std::string& name) {
  close_output(f);
  write_error(f, name);
}

bool output_written(const OutputFile& f, const std::string& name, std::string_view shown, int nsaved) {
  submenuhead(f.who);
  out1x("OUTPUT FILE NAME = " + std::string(shown));
  out1x("WRITING COMPLETED");
  out1x("NUMBER OF SAVED DATA = " + fmt_i(nsaved, 6));
  out1x(rule(43));
  bool close = true;
  int ierr = 0;
  inlogicdef(close, "close output file", close, ierr);
  if (close) {
    if (!close_output(f)) {
      write_error(f, name);
      return false;
    }
    closed_line(name);
  }
  menutail();
  return true;
}

void output_leave(const OutputFile& f, const std::string& name) {
  if (f.isopen != 1) return;
  if (!close_output(f)) {
    write_error(f, name);
    return;
  }
  submenuhead(f.who);
  closed_line(name);
  menutail();
}

}  // namespace qor
