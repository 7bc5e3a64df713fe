// getfnamcol -- the column-name line of a tabular file.
#include <string>

#include "datasets/tabular.hpp"
#include "datasets/tabular_util.hpp"
#include "platform/console.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kGetfnamcol{"getfnamcol", " 1.2", "2012-05-03"};

using tabular::numbered;
using tabular::shown;
using tabular::skip_lines_before;

}  // namespace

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
