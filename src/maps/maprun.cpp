// maprun -- one map of the selected faults and tensors (entry 1000 of the
// map command), drawn into the open plot file in the map's subplot.
#include <cmath>
#include <string>
#include <string_view>

#include "faults/faults.hpp"
#include "maps/maps.hpp"
#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr Ident kFsxsttmap{"fsxsttmap", " 3.9", "2013-03-20"};
// A projected grid corner beyond this many map units (or not finite) cannot
// be fitted to the page: the map would shrink to a dot.
constexpr float kMaxFitExtent = 1.0e6f;

void dashes(int n) { out1x(std::string(static_cast<std::size_t>(n), '-')); }

void framed(std::string_view text) {
  dashes(43);
  out1x(text);
  dashes(43);
}

std::string i6(int v) { return " " + fmt_i(v, 6); }

// A text field of width w: right-aligned when shorter, cut when longer.
std::string field(std::string_view text, std::size_t w) {
  if (text.size() >= w) return std::string(text.substr(0, w));
  return std::string(w - text.size(), ' ') + std::string(text);
}

void draw_information() {
  int jsave = 0;
  stextalign(jsave, 3);
  int j = -2;
  stextalign(j, 1);
  scmndinfo(1000);
  cmplotruninfo2(10.5f, 28.0f);
  j = -1;
  stextalign(j, 1);
  const Fsblk1& f = fsblk1;
  cmplotdatainfo0("FAULT", fsblk2.typfsnam(f.itypfs), fsblk2.finamfs, fsblk2.titlefs, f.nfs, 2.0f,
                  28.0f, 1);
  j = -3;
  stextalign(j, 1);
  const Sttblk1& t = sttblk1;
  cmplotdatainfo0("STRESS TENSOR", sttblk2.typsttnam(t.itypstt), sttblk2.finamstt, sttblk2.titstt,
                  t.nstt, 19.0f, 28.0f, 1);
  stextalign(jsave, 1);
}

bool fit_extent_usable(float xmin, float ymin, float xmax, float ymax) {
  for (float v : {xmin, ymin, xmax, ymax})
    if (!std::isfinite(v) || std::fabs(v) > kMaxFitExtent) return false;
  return true;
}

void fit_to_grid() {
  framed("SCALING GRID IN A4 Portrait");
  float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
  if (mapcmdpar.lprojmap) {
    extrllgrid(xmin, ymin, xmax, ymax);
    if (!fit_extent_usable(xmin, ymin, xmax, ymax)) {
      warninghead(kFsxsttmap);
      out1x("GRID CORNER NOT REPRESENTABLE IN THIS PROJECTION");
      out1x("==> MAP NOT SCALED TO GRID");
      warningtail00();
      return;
    }
  } else {
    float xinc = 0.0f, yinc = 0.0f, tic = 0.0f;
    int npt = 0, nptt = 0, itype = 0, ndec = 0;
    sxygrid2(xmin, xmax, ymin, ymax, xinc, yinc, npt, tic, nptt, itype, ndec, 3);
  }
  float x0 = 2.0f, y0 = 2.0f, xl = 17.0f, yl = 26.0f;
  int ixy = 1;
  sus2cm3(x0, y0, xl, yl, xmin, xmax, ymin, ymax, ixy, 1);
}

void draw_grid_and_files() {
  Mapcmdpar& m = mapcmdpar;
  if (m.lprojmap) {
    framed("PLOTTING LAT LONG GRID");
    drawllgrid();
  } else {
    framed("PLOTTING X - Y GRID");
    drawxygrid();
  }
  if (m.lcontmap) {
    if (m.lprojmap) {
      framed("PLOTTING LAT LONG CONTOURS");
      float latmin = 0.0f, latmax = 0.0f, lonmin = 0.0f, lonmax = 0.0f, latinc = 0.0f,
            loninc = 0.0f, tic = 0.0f;
      int npt = 0, nptt = 0, itype = 0, ndec = 0;
      sllgrid3(latmin, latmax, lonmin, lonmax, latinc, loninc, npt, tic, nptt, itype, ndec, 3);
      contours1(lonmin, lonmax, latmin, latmax, 1);
    } else {
      framed("NO CONTOURS IN X-Y YET");
    }
  }
  if (m.lpointmap) {
    framed("PLOTTING LOCATIONS");
    mappoint(m.lprojmap, 0);
  }
}

void unmappable_warning(std::string_view typnam, int id, std::string_view count_label, int n,
                        int ncc, std::string_view verdict) {
  warninghead(kFsxsttmap);
  out1x("Data name             = " + std::string(typnam));
  out1x("Data ID               =" + i6(id));
  out1x(std::string(count_label) + i6(n));
  out1x("Number of coordinates =" + i6(ncc));
  out1x("Mapping requires 1 datum + 2 coordinates");
  out1x(verdict);
  warningtail00();
}

// The 1-based element (row, col) of a column-major table as an array start.
template <class A>
auto at(A& a, int row, int col) {
  return &a(row, col);
}

}  // namespace

void maprun(const MapSelection& sel) {
  Mapcmdpar& m = mapcmdpar;
  Fsblk1& f = fsblk1;
  Sttblk1& t = sttblk1;
  ssubplot(m.isubmap, 1);
  framed("PLOTTING INFORMATION");
  draw_information();
  if (m.lfitmap) fit_to_grid();
  draw_grid_and_files();

  const bool fs_wanted = m.lfsloc || m.lfsdir || m.lfsslip;
  const bool stt_wanted = m.lsttloc || m.lshdir;
  if (!sel.lmapfs && fs_wanted)
    unmappable_warning(fsblk2.typfsnam(f.itypfs), f.idtypfs(f.itypfs),
                       "number of fault data  =", f.nfs, f.nccfs, "=> NO FAULT MAPPING");
  if (!sel.lmapstt && (stt_wanted || m.lsttlist))
    unmappable_warning(sttblk2.typsttnam(t.itypstt), t.idtypstt(t.itypstt),
                       "number of stress data =", t.nstt, t.nccstt, "=> NO STRESS MAPPING");

  const bool do_fs = sel.lmapfs && fs_wanted;
  const bool do_stt = sel.lmapstt && stt_wanted;
  const int i1 = sel.ifirstfs;
  const int nfs = sel.nmapfs;
  const int k1 = sel.ifirststt;
  const int nst = sel.nmapstt;
  int jxfs = 0, jyfs = 0, jxstt = 0, jystt = 0;
  if (m.lprojmap) {
    dashes(43);
    out1x("PROJECTING LOCATIONS");
    out1x("Input = (Long, Lat) --> (X, Y)");
    dashes(43);
    if (do_fs) {
      out1x("PROJECTING FAULT LOCATIONS");
      jxfs = 10;
      jyfs = 11;
      deg2rad(at(f.rfs, i1, jxfs), at(f.rfs, i1, f.jfsacol(f.ivccfs(1))), nfs);
      deg2rad(at(f.rfs, i1, jyfs), at(f.rfs, i1, f.jfsacol(f.ivccfs(2))), nfs);
      projlln(at(f.rfs, i1, jxfs), at(f.rfs, i1, jyfs), at(f.rfs, i1, jxfs), at(f.rfs, i1, jyfs),
              nfs);
    }
    if (do_stt) {
      out1x("PROJECTING STRESS LOCATIONS");
      jxstt = 16;
      jystt = 17;
      deg2rad(at(t.rstt, k1, jxstt), at(t.rstt, k1, t.jsttacol(t.ivccstt(1))), nst);
      deg2rad(at(t.rstt, k1, jystt), at(t.rstt, k1, t.jsttacol(t.ivccstt(2))), nst);
      projlln(at(t.rstt, k1, jxstt), at(t.rstt, k1, jystt), at(t.rstt, k1, jxstt),
              at(t.rstt, k1, jystt), nst);
    }
  } else {
    dashes(43);
    out1x("NO PROJECTION OF LOCATIONS");
    out1x("Input = (X, Y)");
    dashes(43);
    if (do_fs) {
      out1x("GETTING FAULT LOCATIONS");
      jxfs = f.jfsacol(f.ivccfs(1));
      jyfs = f.jfsacol(f.ivccfs(2));
    }
    if (do_stt) {
      out1x("GETTING STRESS LOCATIONS");
      jxstt = t.jsttacol(t.ivccstt(1));
      jystt = t.jsttacol(t.ivccstt(2));
    }
  }

  if (sel.lmapfs && m.lfsloc) {
    framed("PLOTTING FAULT LOCATIONS");
    dmapfsloc(at(f.rfs, i1, jxfs), at(f.rfs, i1, jyfs), nfs);
  }
  if (sel.lmapfs && f.islipfs == 1 && (m.lfsdir || m.lfsslip)) {
    const int p1 = m.nplanemap == 0 ? 1 : m.nplanemap;
    const int p2 = m.nplanemap == 0 ? f.nmultfs : m.nplanemap;
    if (m.lfsdir) {
      framed("PLOTTING FAULT DIRECTIONS");
      for (int p = p1; p <= p2; ++p)
        dmapfs(at(f.rfs, i1, jxfs), at(f.rfs, i1, jyfs), at(f.rfs, i1, f.jfsacol(f.ivazi(p))),
               at(f.rfs, i1, f.jfsacol(f.ivdip(p))), at(f.rfs, i1, f.jfsacol(f.ivrak(p))), nfs);
    }
    if (m.lfsslip) {
      dashes(43);
      out1x("PLOTTING SLIP DIRECTIONS");
      for (int p = p1; p <= p2; ++p) {
        out1x("Getting Azimuth nodal plane # " + fmt_i(p, 3));
        sdr2ap(at(f.rfs, i1, 12), at(f.rfs, i1, 13), at(f.rfs, i1, f.jfsacol(f.ivazi(p))),
               at(f.rfs, i1, f.jfsacol(f.ivdip(p))), at(f.rfs, i1, f.jfsacol(f.ivrak(p))), nfs);
        out1x("Mapping nodal plane # " + fmt_i(p, 3));
        dmapslip(at(f.rfs, i1, jxfs), at(f.rfs, i1, jyfs), at(f.rfs, i1, 12), at(f.rfs, i1, 13),
                 nfs);
      }
      dashes(43);
    }
  }

  if (m.lsttloc && sel.lmapstt) {
    framed("PLOTTING STRESS LOCATIONS");
    dmapstloc(at(t.rstt, k1, jxstt), at(t.rstt, k1, jystt), nst);
  }
  const bool shsv = t.lshsvstt == 1;
  if (m.lshdir && sel.lmapstt && shsv) {
    framed("PLOTTING STRESS DIRECTIONS");
    dmapsh2(at(t.rstt, k1, jxstt), at(t.rstt, k1, jystt), at(t.rstt, k1, t.jsttacol(t.ivshstt(1))),
            at(t.istt, k1, t.jsttacol(t.ivshstt(2))), nst);
  }

  if (m.lsttlist && sel.lmapstt) {
    const int jc1 = t.jsttacol(t.ivccstt(1));
    const int jc2 = t.jsttacol(t.ivccstt(2));
    const std::string& n1 = sttblk2.varsttnam(t.ivccstt(1));
    const std::string& n2 = sttblk2.varsttnam(t.ivccstt(2));
    dashes(50);
    out1x("Selected stress tensor spatial data");
    dashes(50);
    if (shsv) {
      const int jsh = t.jsttacol(t.ivshstt(1));
      const int jsv = t.jsttacol(t.ivshstt(2));
      out1x("|  nb  |" + field(n1, 13) + "|" + field(n2, 13) + "|" +
            field(sttblk2.varsttnam(t.ivshstt(1)), 8) + "|" +
            field(sttblk2.varsttnam(t.ivshstt(2)), 3) + "|");
      for (int i = k1; i < k1 + nst; ++i)
        out1x("|" + fmt_i(i, 6) + "|" + fmt_g(t.rstt(i, jc1), 13, 6) + "|" +
              fmt_g(t.rstt(i, jc2), 13, 6) + "|" + fmt_f(deg(t.rstt(i, jsh)), 8, 3) + "|" +
              fmt_i(t.istt(i, jsv), 2) + " |");
    } else {
      out1x("|" + field("nb", 6) + "|" + field(n1, 13) + "|" + field(n2, 13) + "|");
      for (int i = k1; i < k1 + nst; ++i)
        out1x("|" + fmt_i(i, 6) + "|" + fmt_g(t.rstt(i, jc1), 13, 6) + "|" +
              fmt_g(t.rstt(i, jc2), 13, 6) + "|");
    }
    dashes(50);
  }
}

}  // namespace qor
