// getfreal -- the data rows of a tabular file into the
// caller's real array.
#include <algorithm>
#include <string>

#include "datasets/tabular.hpp"
#include "datasets/tabular_util.hpp"
#include "platform/console.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kGetfreal{"getfreal", " 5.3", "2012-05-03"};
constexpr int kTitleLen = 50;  // the title shown in the closing listing

using tabular::shown;

// The record is written by the mapping, which keeps every column in range;
// a record set by other hands is checked here before it indexes anything.
void check_record_columns(int& ierr, int ncolmax) {
  Readrealsetup& rs = readrealsetup;
  rs.nvar = std::clamp(rs.nvar, 0, kTabMaxCol);
  for (int k = 1; k <= rs.nvar; ++k) {
    int& jc = rs.jcol(k);
    if (jc > ncolmax || jc < 1) {
      errorhead(kGetfreal);
      out1x("         variable nb   = " + fmt_i_fit(k, 3));
      out1x("array col nb to fill   = " + fmt_i_fit(jc, 3));
      out1x("max array col nb       = " + fmt_i_fit(ncolmax, 3));
      jc = jc < 1 ? 1 : ncolmax;
      out1x("==> RESET array col nb = " + fmt_i_fit(jc, 3));
      out1x("==> NEED TO GO BACK TO SETTINGS");
      out1x("==> AND READ THE FILE AGAIN");
      errortail00();
      ierr = 2;
    }
    int& jf = rs.jfcol(k);
    if (jf > kTabMaxCol || jf < 1) {
      errorhead(kGetfreal);
      out1x("         variable nb   = " + fmt_i_fit(k, 3));
      out1x("file col nb to read    = " + fmt_i_fit(jf, 3));
      out1x("max file col nb        = " + fmt_i_fit(kTabMaxCol, 3));
      jf = 1;
      out1x("==> RESET file col nb  = " + fmt_i_fit(jf, 3));
      out1x("==> NEED TO GO BACK TO SETTINGS");
      out1x("==> AND READ THE FILE AGAIN");
      errortail00();
      ierr = 2;
    }
  }
  int nfcol = 0;
  for (int k = 1; k <= rs.nvar; ++k) nfcol = std::max(nfcol, rs.jfcol(k));
  // more values per row than the variables use are read and passed over
  rs.nfcol = std::clamp(rs.nfcol, nfcol, kTabMaxCol);
}

// A header or data line could not be read; the file stays open,
// rewound, for the recovery menu of the caller.
void read_failure(int& ierr, std::string_view fname, int iunit) {
  out1x("IN FILE: " + shown(fname));
  ierr = 1;
  unit_rewind(iunit);
  out1x("input file " + shown(fname) + " rewound");
  errortail00();
}

}  // namespace

// getfreal -- data rows of the file open on iunit, by the set-up held in
// readrealsetup; closes the file when the rows were read.
//   Row i of the file's data goes into row i of rdat: variable k takes the
//   value of file column jfcol(k) into array column jcol(k).
//   Reads: readrealsetup, iocom.   Writes: readrealsetup (jcol lowered to
//   ncolmax, rr).   Reports: an error block for a lowered column and for an
//   unreadable line; a warning when the array is full.
void getfreal(int& ierr, int& ndata, int& ncol, std::span<float> rdat, int ndatamax, int ncolmax,
              std::string_view fname, int iunit, int inter) {
  Readrealsetup& rs = readrealsetup;
  const Table2 rdata(rdat, ndatamax, ncolmax);
  ierr = 0;
  ncol = 0;
  check_record_columns(ierr, ncolmax);
  for (int k = 1; k <= rs.nvar; ++k) ncol = std::max(ncol, rs.jcol(k));

  std::string title;
  int e = 0;
  getftitle1(e, title, fname, iunit, rs.ititle, 0, kTitleLen);

  std::string line;
  for (int k = 1; k <= rs.iskip; ++k) {
    const ReadResult r = read_line(iunit, line);
    if (r == ReadResult::error) {
      errorhead(kGetfreal);
      out1x("WHILE READING " + fmt_i_fit(k, 3) + " th HEADER LINE");
      read_failure(ierr, fname, iunit);
      return;
    }
    if (r == ReadResult::end) break;  // no rows: the data step finds the end
  }

  const std::span<float> rr(rs.rr.data(), static_cast<std::size_t>(rs.nfcol));
  int i = 1;
  for (; i <= ndatamax; ++i) {
    const FreeRead r = free_read_reals(iunit, rr);
    if (r == FreeRead::error) {
      errorhead(kGetfreal);
      out1x("WHILE READING " + fmt_i_fit(i, 3) + " th DATA LINE");
      read_failure(ierr, fname, iunit);
      return;
    }
    if (r == FreeRead::end) break;  // a row cut short by the end is dropped
    for (int k = 1; k <= rs.nvar; ++k) rdata(i, rs.jcol(k)) = rs.rr(rs.jfcol(k));
  }
  if (i > ndatamax) {
    warninghead(kGetfreal);
    out1x("The array size has been reached");
    out1x("==> the data may not have been fully read");
    warningtail00();
  }
  ndata = i - 1;

  unit_close(iunit);
  submenuhead(kGetfreal);
  if (tabular::even(inter)) {
    out1x("Input file name: " + shown(fname));
    out1x("Title: " + shown(title));
    out1x("    Number of variable status");
    out1x("Could read up to: " + fmt_i_fit(kTabMaxCol, 3));
    out1x("Actually read   : " + fmt_i_fit(rs.nvar, 3));
    out1x("        Array status             ");
    out1x("Could read up to: " + fmt_i_fit(ndatamax, 5) + " lines");
    out1x("Actually read   : " + fmt_i_fit(ndata, 5) + " lines");
    out1x("Can use up to   : " + fmt_i_fit(ncolmax, 3) + " columns");
    out1x("Actually used   : " + fmt_i_fit(ncol, 3) + " columns");
  } else {
    out1x("Stored " + fmt_i_fit(rs.nvar, 3) + " variables and " + fmt_i_fit(ndata, 5) + " lines");
  }
  out1x("input file " + shown(fname) + " closed");
  menutail();
}

}  // namespace qor
