// sfheader1 -- the header-line set-up of a tabular file and its
// preview: sfheader1, showfhead1.
#include <string>

#include "datasets/tabular.hpp"
#include "datasets/tabular_util.hpp"
#include "platform/console.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kSfheader1{"sfheader1", " 2.2", "2012-05-03"};
constexpr Ident kShowfhead1{"showfhead1", " 3.2", "2012-05-03"};

// The preview reads each line into a buffer of this many characters and
// prints it in pieces of kPiece.
constexpr int kPreviewWidth = 400;
constexpr int kPiece = 100;

using tabular::shown;

// A line number beyond the header lines: the line is not read (0).
void reset_beyond_skip(int& value, int iskip, std::string_view label) {
  if (value <= iskip) return;
  warninghead(kSfheader1);
  out1x(std::string(label) + " = " + fmt_i_fit(value, 3) + " > iskip = " + fmt_i_fit(iskip, 3));
  value = 0;
  out1x("===> RESET " + std::string(label) + " = " + fmt_i_fit(value, 3));
  warningtail00();
}

// A negative number of header lines would leave no line number acceptable
// at the questions 120 and 130: it becomes 0.
void reset_negative_skip(int& iskip) {
  if (iskip >= 0) return;
  warninghead(kSfheader1);
  out1x("iskip = " + fmt_i_fit(iskip, 3));
  iskip = 0;
  out1x("===> RESET iskip = " + fmt_i_fit(iskip, 3));
  warningtail00();
}

void help_text() {
  submenuhead(kSfheader1);
  out1x("          ACCEPTABLE FILE FORMAT           ");
  out1x(rule(43));
  out1x("Default file header");
  out1x("line nb content");
  out1x(rule(43));
  out1x("1   'Title of the data set'");
  out1x("2   'header1'   'header2'   'header3'");
  out1x("3       65.3           5         6.3");
  out1x(rule(43));
  out1x("line nb for title  = 0 => do not read title");
  out1x("line nb for header = 0 => do not read header");
  out1x(rule(43));
  out1x("numerical data are read in");
  out1x("  free format");
  out1x("  => they can be separated by tabs or spaces");
  out1x(" ");
  out1x("character strings are read in");
  out1x("  free format");
  out1x("  => they must be enclosed within quotes");
  out1x("     as above. If not, do not read them.");
  menutail();
}

void setup_menu(int ndisp, int iskip, int ititle, int iheader) {
  submenuhead(kSfheader1);
  out1x("            FILE HEADER SET UP             ");
  out1x(rule(43));
  out1x("nb of lines to display in dialog.100 " + fmt_i_fit(ndisp, 3));
  out1x("nb of header lines without data .110 " + fmt_i_fit(iskip, 3));
  out1x("line nb to read title ...........120 " + fmt_i_fit(ititle, 3));
  out1x("line nb to read column header....130 " + fmt_i_fit(iheader, 3));
  out1x("HELP ............................900");
  out1x("SET UP IS OK, EXIT AND PROCEED ...99");
  menutail();
}

}  // namespace

// sfheader1 -- header-line set-up of a tabular file.
//   Reads and writes: readrealsetup (ndisp, iskip, ititle, iheader).
//   Reads: iocom.   Reports: warnings for a line number beyond the header
//   lines and for a negative number of header lines; cinvin for a mode
//   outside 0..5.
void sfheader1(int& ierr, int& ndisp, int& iskip, int& ititle, int& iheader, std::string_view fname, int iunit,
               int inter) {
  if (inter < 0 || inter > 5) {
    int e = 0;
    cinvin(inter, 0, 5, kSfheader1.name, "inter", e);
  }
  if (inter == 2 || inter == 3) {
    ndisp = readrealsetup.ndisp;
    iskip = readrealsetup.iskip;
    ititle = readrealsetup.ititle;
    iheader = readrealsetup.iheader;
  } else if (inter == 4 || inter == 5) {
    submenuhead(kSfheader1);
    out1x("INITIALIZING INPUT FILE HEADER");
    ndisp = 3;
    iskip = 2;
    ititle = 1;
    iheader = 2;
  }
  reset_negative_skip(iskip);
  reset_beyond_skip(ititle, iskip, "ititle");
  reset_beyond_skip(iheader, iskip, "iheader");

  if (tabular::even(inter)) {
    const int kDefaultChoice = 99;
    for (;;) {
      if (unit_is_open(iunit)) {
        showfhead1(ierr, fname, iunit, ndisp, iskip, ititle, iheader);
      } else {
        warninghead(kSfheader1);
        out1x("Input file " + shown(fname) + " is not opened");
        out1x("======> cannot display header");
        warningtail00();
      }
      setup_menu(ndisp, iskip, ititle, iheader);
      int choice = kDefaultChoice;
      int e = 0;
      inintegdef(choice, "your choice", kDefaultChoice, e);
      if (choice == 99) break;
      switch (choice) {
        case 100: inintegdef(ndisp, "Number of header lines to display", ndisp, e); break;
        case 110:
          inintegdef(iskip, "Number of dataless lines to skip", iskip, e);
          reset_negative_skip(iskip);
          break;
        case 120: inintegvindef(ititle, "line number to read title from", ititle, 0, iskip, e); break;
        case 130: inintegvindef(iheader, "line number to read column headers from", iheader, 0, iskip, e); break;
        case 900: help_text(); break;
        default: break;
      }
    }
  }
  readrealsetup.ndisp = ndisp;
  readrealsetup.iskip = iskip;
  readrealsetup.ititle = ititle;
  readrealsetup.iheader = iheader;
}

// showfhead1 -- preview of the first ndisp lines of the open file.
//   Each line is marked with its role under the set-up and printed in
//   pieces of 100 characters (at most 400).  The file is rewound in every
//   case.   Reads: iocom.   Reports: an error block for an unreadable line,
//   a warning block at the end of the file.
void showfhead1(int& ierr, std::string_view fname, int iunit, int ndisp, int iskip, int ititle, int iheader) {
  ierr = 0;
  const std::string tname = shown(fname);
  submenuhead(kShowfhead1);
  out1x("         DISPLAYING FILE HEADER            ");
  out1x("OF FILE: " + tname);
  out1x(rule(43));
  std::string line;
  for (int i = 1; i <= ndisp; ++i) {
    const std::string mark = "==>Line nb: " + fmt_i_fit(i, 3) + " ";
    if (i <= iskip) {
      if (i == ititle) out1x(mark + "= Header: Title ===========");
      if (i == iheader) out1x(mark + "= Header: Column names ====");
      if (i != ititle && i != iheader) out1x(mark + "= Header to skip ==========");
    } else {
      out1x(mark + "= Data ====================");
    }
    const ReadResult r = read_line_cut(iunit, line, kPreviewWidth);
    if (r == ReadResult::error) {
      errorhead(kShowfhead1);
      out1x("WHILE READING " + fmt_i_fit(i, 3) + " th LINE");
      out1x("IN FILE: " + tname);
      unit_rewind(iunit);
      out1x("==> FILE " + tname + " IS REWOUND");
      ierr = 1;
      errortail00();
      return;
    }
    if (r == ReadResult::end) {
      warninghead(kShowfhead1);
      out1x("REACHED END OF FILE");
      out1x("IN FILE: " + tname);
      out1x("WHILE READING " + fmt_i_fit(i, 3) + " th LINE");
      unit_rewind(iunit);
      out1x("==> FILE " + tname + " IS REWOUND");
      ierr = 1;
      warningtail00();
      return;
    }
    // the line as its buffer holds it: blank-padded, so that an all-blank
    // line prints as four pieces of blanks
    line = padded(line, kPreviewWidth);
    int i1 = 0, last = 0;
    textlen(i1, last, line);
    for (int from = 1; from <= last; from += kPiece) {
      const int to = from + kPiece - 1 < last ? from + kPiece - 1 : last;
      out1x(line.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1)));
    }
  }
  out1x(rule(43, '='));
  unit_rewind(iunit);
  out1x("==> FILE " + tname + " IS REWOUND");
  menutail();
}

}  // namespace qor
