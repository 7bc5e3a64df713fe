// readreal6 -- the entry of the tabular reader, and its record
// readrealsetup.
#include <string>

#include "datasets/tabular.hpp"
#include "datasets/tabular_util.hpp"
#include "platform/console.hpp"
#include "shell/blocks.hpp"
#include "shell/commandfile.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

Readrealsetup readrealsetup;

namespace {

constexpr Ident kReadreal6{"readreal6", " 3.3", "2012-05-03"};

using tabular::shown;

// How one pass of set-up and reading ended.
enum class Outcome { read, left, recover };

}  // namespace

// readreal6 -- the tabular reader: open, set up, read, recover.
//   Reads and writes: readrealsetup (through its steps).   Reads: iocom.
//   Reports: cinvin for a mode outside 0..5; an error block naming the step
//   that failed, followed by the recovery menu.
void readreal6(int& ierr, std::string& title, std::string& fname, std::string_view desc, int iunit, int& ndisp,
               int& iskip, int& ititle, int& iheader, std::span<int> jacol, std::span<int> jfcol,
               std::span<std::string> namvar, int& nvar, int nvarmax, std::span<float> rdata,
               std::span<std::string> namcol, int& ndata, int& ncol, int ndatamax, int ncolmax, int ialter,
               int inter, int ltitle) {
  ierr = 0;
  int e = 0;
  if (inter == 4 || inter == 5) {
    submenuhead(kReadreal6);
    out1x("INITIALIZING INPUT FILE TYPE");
    sfheader1(e, ndisp, iskip, ititle, iheader, fname, iunit, inter);
    scol2var2(e, jacol, jfcol, namvar, nvar, nvarmax, namcol, ncol, ncolmax, fname, iunit, 1, inter);
    return;
  }
  cinvin(inter, 0, 5, kReadreal6.name, "inter", e);
  const bool ask = tabular::even(inter);

  // One pass: header set-up, title, mapping, read menu, rows.
  auto set_up_and_read = [&]() -> Outcome {
    e = 0;
    sfheader1(e, ndisp, iskip, ititle, iheader, fname, iunit, inter);
    if (e == 1) {
      errorhead(kReadreal6);
      out1x("WHILE READING HEADER LINES");
      return Outcome::recover;
    }
    getftitle1(e, title, fname, iunit, readrealsetup.ititle, 0, ltitle);
    if (e == 1) {
      errorhead(kReadreal6);
      out1x("WHILE READING TITLE");
      return Outcome::recover;
    }
    scol2var2(e, jacol, jfcol, namvar, nvar, nvarmax, namcol, ncol, ncolmax, fname, iunit, ialter, inter);
    if (e == 1) {
      errorhead(kReadreal6);
      out1x("WHILE READING COLUMN HEADERS");
      return Outcome::recover;
    }
    const int kReadChoice = 1000;
    int choice = kReadChoice;
    if (ask) {
      submenuhead(kReadreal6);
      out1x("READ AND EXIT ..................1000");
      out1x("EXIT WITHOUT READING .............99");
      menutail();
      inintegdef(choice, "your choice", kReadChoice, e);
    }
    if (choice == kReadChoice) {
      getfreal(e, ndata, ncol, rdata, ndatamax, ncolmax, fname, iunit, inter);
      if (e == 1) {
        errorhead(kReadreal6);
        out1x("WHILE READING DATA");
        return Outcome::recover;
      }
      return Outcome::read;
    }
    if (choice == 99) {
      unit_close(iunit);
      submenuhead(kReadreal6);
      out1x("EXITING WITHOUT READING DATA FILE");
      out1x("input file " + shown(fname) + " closed");
      menutail();
      return Outcome::left;
    }
    // any other answer: the recovery lines at once, without an error head
    return Outcome::recover;
  };

  bool open_file = true;
  for (;;) {
    if (open_file) opef2(fname, desc, iunit, "old", ask ? 0 : 1);
    open_file = false;
    const Outcome o = set_up_and_read();
    if (o == Outcome::read) {
      ierr = 0;
      return;
    }
    if (o == Outcome::left) {
      ierr = 1;
      return;
    }
    out1x("IN FILE: " + shown(fname));
    out1x("------------------------------");
    out1x("Try again on same file ......1");
    out1x("New file ....................0");
    out1x("Exit .......................99");
    errortail00();
    const int kNewFile = 0;
    int choice = kNewFile;
    inintegdef(choice, "your choice", kNewFile, e);
    if (choice == 1) {
      unit_rewind(iunit);
      out1x("input file " + shown(fname) + " rewound");
      continue;
    }
    unit_close(iunit);
    out1x("input file " + shown(fname) + " closed");
    if (choice == 0) {
      open_file = true;
      continue;
    }
    ierr = 1;
    return;
  }
}

}  // namespace qor
