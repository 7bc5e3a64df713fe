// tabular_title -- the title line and the column-name line of a tabular
// file: getftitle1, getfnamcol.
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
constexpr Ident kGetfnamcol{"getfnamcol", " 1.2", "2012-05-03"};

using tabular::numbered;
using tabular::shown;

// Passes over lines 1 .. n - 1.  Returns the line that could not be read,
// or 0.  The end of the file is no failure: the read that follows finds
// nothing.
int skip_lines_before(int iunit, int n) {
  std::string line;
  for (int k = 1; k <= n - 1; ++k) {
    const ReadResult r = read_line(iunit, line);
    if (r == ReadResult::error) return k;
    if (r == ReadResult::end) return 0;
  }
  return 0;
}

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

// getfnamcol -- the names of file columns 1..nfcol.
//   Reads the file from line 1 to line iheader (or further when the line
//   holds fewer names) and rewinds it; iheader below 1 reads nothing.
//   Reads: iocom.   Reports: the names (iflag 0), a warning when no names
//   are asked for, an error block when a line cannot be read.
void getfnamcol(int& ierr, std::span<std::string> namfcol, int nfcolmax, int nfcol, std::string_view fname,
                int iunit, int iheader, int iflag) {
  ierr = 0;
  const Vec1<std::string> nam(namfcol);
  // never more names than the table holds
  const int n = nfcol < nfcolmax ? nfcol : nfcolmax;
  for (int j = 1; j <= n; ++j) nam(j) = numbered("File.col.", j, kTabFColNamLen);
  const std::string tname = shown(fname);
  auto list_names = [&] {
    for (int j = 1; j <= n; ++j) out1x("Name of column " + fmt_i_fit(j, 3) + " " + nam(j));
  };
  if (iheader < 1) {
    warninghead(kGetfnamcol);
    out1x("Input file name  : " + tname);
    out1x("Column headers line nb = " + fmt_i_fit(iheader, 3));
    out1x("==> NOT ATTEMPTING TO READ HEADERS");
    out1x("==> Headers set to defaults:");
    if (iflag == 0) list_names();
    warningtail00();
    return;
  }
  const int kbad = skip_lines_before(iunit, iheader);
  if (kbad > 0) {
    errorhead(kGetfnamcol);
    out1x("WHILE SKIPPING " + fmt_i_fit(kbad, 3) + " th LINE");
    ierr = 2;
  } else {
    int nread = 0;
    if (free_read_texts(iunit, namfcol.first(static_cast<std::size_t>(n > 0 ? n : 0)), kTabFColNamLen, nread) ==
        FreeRead::error) {
      errorhead(kGetfnamcol);
      out1x("WHILE TRYING TO READ HEADERS IN " + fmt_i_fit(iheader, 3) + " th LINE");
      ierr = 1;
    }
  }
  unit_rewind(iunit);
  if (ierr != 0) {
    out1x("IN FILE: " + tname);
    out1x("INPUT FILE " + tname + " IS REWOUND");
    errortail00();
    return;
  }
  submenuhead(kGetfnamcol);
  if (iflag == 0) {
    out1x("Input file name  : " + tname);
    list_names();
  }
  out1x("INPUT FILE " + tname + " IS REWOUND");
  menutail();
}

}  // namespace qor
