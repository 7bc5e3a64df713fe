// getftitle1 -- the title line of a tabular file.
#include <string>

#include "datasets/tabular.hpp"
#include "datasets/tabular_util.hpp"
#include "platform/console.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kGetftitle1{"getftitle1", " 1.4", "2012-05-03"};

using tabular::shown;
using tabular::skip_lines_before;

}  // namespace

// getftitle1 -- the title of a tabular file.
//   Reads the file from line 1 to line ititle (or to the line holding the
//   first value after it) and rewinds it; ititle below 1 reads nothing.
//   Reads: iocom.   Reports: the title read (even iflag), a warning when no
//   title is asked for, an error block when a line cannot be read.
void getftitle1(int& ierr, std::string& title, std::string_view fname, int iunit, int ititle, int iflag,
                int ltitle) {
  ierr = 0;
  title = padded("Untitled", ltitle);
  const std::string tname = shown(fname);
  if (ititle < 1) {
    warninghead(kGetftitle1);
    out1x("Input file name  : " + tname);
    out1x("Title line nb = " + fmt_i_fit(ititle, 3));
    out1x("==> NOT ATTEMPTING TO READ TITLE");
    out1x("Title set to default: " + shown(title));
    out1x("INPUT FILE " + tname + " UNTOUCHED");
    warningtail00();
    return;
  }
  const int kbad = skip_lines_before(iunit, ititle);
  if (kbad > 0) {
    errorhead(kGetftitle1);
    out1x("READING ERROR WHILE SKIPPING " + fmt_i_fit(kbad, 3) + " th LINE");
    ierr = 2;
  } else {
    std::string value[1] = {title};
    int nread = 0;
    if (free_read_texts(iunit, value, ltitle, nread) == FreeRead::error) {
      errorhead(kGetftitle1);
      out1x("WHILE TRYING TO READ TITLE IN " + fmt_i_fit(ititle, 3) + " th LINE");
      ierr = 1;
    } else {
      title = value[0];
    }
  }
  unit_rewind(iunit);
  if (ierr != 0) {
    title = padded("Untitled", ltitle);
    out1x("==> COULD NOT READ TITLE");
    out1x("IN INPUT FILE: " + tname);
    out1x("==> SETTING title = " + shown(title));
    out1x("INPUT FILE " + tname + " IS REWOUND");
    errortail00();
    return;
  }
  if (tabular::even(iflag)) {
    submenuhead(kGetftitle1);
    out1x("Input file name: " + tname);
    out1x("Read title from header: " + shown(title));
    out1x("INPUT FILE " + tname + " IS REWOUND");
    menutail();
  }
}

}  // namespace qor
