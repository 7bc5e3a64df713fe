// fs2steplt1 -- faults ifirst..ilast of the loaded fault data set on the
// net of subplot isubplt, in plot type 1 (slips, then planes), 2 (poles),
// 3 (slips) or 4 (planes).
//
//   Checks, in order: a type with neither slip nor added rake draws nothing
//   (warning); a plot type outside 1..4 becomes 1 (warning); slips of a type
//   without slip become planes, type 4 (warning).
//   Planes drawn: iplane < 1 the active plane iplactfs; iplane > nmultfs
//   every plane; else plane iplane.  Every plane is drawn with the symbol
//   pairs of plane set 1 (rows 1-2 slips of type 1, 3-4 poles, 5-6 slips of
//   type 3).
//   Poles and slips: columns 3 and 1 of the frames egfs, projected by
//   spmg2cc into rfs columns 10 (x), 11 (y) and ifs column 2 (hemisphere),
//   rows ifirst..ilast; what those rows held is lost.  Identifiers: the ifs
//   column of the identifier variable.
//   Labels: 3 "N = " and the number of marks, 4 the type name, 5 the title,
//   6 the input file name.
//
//   Reads: fsblk1, fsblk2.   Writes: fsblk1 (rfs 10-11, ifs 2 of the rows
//   drawn; isymbfs of plane set 1 when sdspaxsymb corrects a pair),
//   stefram2, dspaxbk, dspgcbk, the current subplot.
#include <array>
#include <string>

#include "faults/faults.hpp"
#include "platform/numtext.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"

namespace qor {

namespace {

constexpr Ident kFs2steplt1{"fs2steplt1", " 4.3", "02-04-2009"};

constexpr std::string_view kTypeName[4] = {"FAULT+SLIP", "POLES", "SLIPS", "PLANES"};
constexpr int kCountDigits = 6;
constexpr int kCirclePoints = 40;
constexpr int kColX = 10, kColY = 11, kColHemi = 2;  // scratch columns of rfs, ifs

// The flags of the circle points, which nothing reads: as many as a circle
// can have.
std::array<int, kCurveBuffSize> g_circle_flags;

void data_lines() {
  out1x("Data name = " + padded(fsblk2.typfsnam(fsblk1.itypfs), kFsTypNamLen));
  out1x("Data ID   = " + fmt_i(fsblk1.idtypfs(fsblk1.itypfs), 6));
}

void set_label(int k, std::string_view text) {
  std::string label(text);
  int ion = 1, ilab = k;
  srepstereolabel1(label, ion, ilab, 1);
}

// Column of the identifiers in ifs.
int id_column() {
  const int k = fsblk1.ividfs;
  if (k >= 1 && k <= kMaxVarFs && fsblk1.jfsacol(k) >= 1 && fsblk1.jfsacol(k) <= kIntColFs)
    return fsblk1.jfsacol(k);
  return 1;
}

}  // namespace

void fs2steplt1(int isubplt, int iplane, int iids, int iptype, int ifirst, int ilast, int) {
  Fsblk1& f = fsblk1;
  if (f.islipfs == 0 && f.iaddrfs == 0) {
    warninghead(kFs2steplt1);
    data_lines();
    out1x("CANNOT DISPLAY THIS DATA TYPE");
    out1x("===> EXITING WITHOUT ACTION");
    warningtail00();
    return;
  }
  // rows outside the data set's arrays: nothing to draw
  if (ifirst < 1 || ilast > kMaxFs || ifirst > ilast) return;

  int ptype = iptype;
  if (ptype < 1 || ptype > 4) {
    warninghead(kFs2steplt1);
    out1x("Plot type   = " + fmt_i(ptype, 6));
    out1x("UNKNOWN TYPE");
    out1x("===> REPLACING BY");
    ptype = 1;
    out1x("Plot type   = " + fmt_i(ptype, 6));
    warningtail00();
  }
  if ((ptype == 1 || ptype == 3) && f.islipfs == 0) {
    warninghead(kFs2steplt1);
    out1x("Plot type = " + fmt_i(ptype, 6));
    data_lines();
    out1x("CANNOT DISPLAY SLIP FOR THIS DATA TYPE");
    out1x("===> REPLACING BY");
    ptype = 4;
    out1x("Plot type   = " + fmt_i(ptype, 6));
    warningtail00();
  }

  int pfirst = iplane, plast = iplane;
  if (iplane < 1) {
    pfirst = plast = f.iplactfs;
  } else if (iplane > f.nmultfs) {
    pfirst = 1;
    plast = f.nmultfs;
  }
  // plane sets exist only as 1 and 2
  if (pfirst < 1) pfirst = 1;
  if (plast > 2) plast = 2;
  const int nplanes = plast >= pfirst ? plast - pfirst + 1 : 0;
  const int nd = ilast - ifirst + 1;

  ssubplot(isubplt, 1);
  srepstereo0(7);
  set_label(4, kTypeName[ptype - 1]);
  set_label(5, fsblk2.titlefs);
  set_label(6, fsblk2.finamfs);
  std::string cint(kCountDigits, ' ');
  int nchar = 0;
  intg2char(cint, nchar, kCountDigits, nd * nplanes);
  set_label(3, "N = " + cint.substr(0, static_cast<std::size_t>(nchar)));
  repstereo();

  float* x = &f.rfs(ifirst, kColX);
  float* y = &f.rfs(ifirst, kColY);
  int* ihemi = &f.ifs(ifirst, kColHemi);
  const int* id = &f.ifs(ifirst, id_column());
  // marks of column col of the frames, symbol rows r, r + 1 of plane set 1
  auto marks = [&](int row, int col) {
    sdspaxsymb(f.isymbfs(row, 1), f.isymbfs(row + 1, 1), 1);
    for (int p = pfirst; p <= plast; ++p) {
      spmg2cc(x, y, ihemi, &f.egfs(1, 1, ifirst, p), nd, col);
      if (iids == 1) daxi1(x, y, ihemi, id, nd);
      else dax1(x, y, ihemi, nd);
    }
  };
  if (ptype == 2) marks(3, 3);
  if (ptype == 1) marks(1, 1);
  if (ptype == 3) marks(5, 1);
  if (ptype == 1 || ptype == 4) {
    int np = kCirclePoints;
    sdspgc(np, 1);
    for (int p = pfirst; p <= plast; ++p)
      dspmg2gc(g_circle_flags.data(), &f.egfs(1, 1, ifirst, p), nd, 3);
  }
}

}  // namespace qor
