// fsxstt_pages -- the pages of all tensors it1..it2 against all faults
// (analysis items 200, 201, 205, 210) and the tensor table listing.
//   200  heading; fault net; S1, S2, S3 nets; r0 and global-misfit histograms
//   201  heading; fault net; S1, S2, S3 nets; r0 and global misfit against
//        the tensor number
//   205  heading; global misfit against the tensor number; misfit matrix
//   210  heading; misfit matrix (one page)
//   The matrix has one square per fault (all faults) and tensor, coloured
//   by the misfit level of fsxsttparam1; its legend sits at the right edge,
//   clear of the fault numbers beside it (legend_place).
//   Squares narrower or lower than four line widths are filled without
//   their outline.  A pending stop signal is acted on before each fault's
//   row of squares; the page then says how many rows it holds whole.
//   Reads: fsblk1, fsblk2, sttblk1, sttblk2, fsxsttblk (misfit layer),
//   fsxsttparam1, fsxsttset, qorhisblk.
//   Writes: rstt column 16 (tensor numbers, 201 and 205), axis 1 (global
//   misfit, 201 and 205), box 1, the r0 and average-misfit histograms (200).
//   Every attribute changed is set back.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis.hpp"
#include "analysis/analysis_detail.hpp"
#include "analysis/page_cut.hpp"
#include "faults/faults.hpp"
#include "histograms/histograms.hpp"
#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "platform/numconv.hpp"
#include "platform/numtext.hpp"
#include "platform/stop.hpp"
#include "plot/axes.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr int kWorkCol = 16;          // tensor work column of the tensor numbers
constexpr int kMisfitAxis = 1;        // axis of the global misfit
constexpr int kFaultAxis = 3;         // fault number axis
constexpr int kTensorAxis = 4;        // tensor number axis
constexpr int kR0Axis = 5;            // the standard r0 axis
constexpr int kTemplateAxis = 7;      // the standard angular-error axis
constexpr int kMisfitAxisType = 210;  // interval choice of the misfit axis

void select(int isub) { ssubplot(isub, 1); }

// A box whose top side faces the box above it leaves the X label to that
// box's bottom side.
constexpr BoxPlacement kUnderAnotherBox{BoxSides{SideText::kAll, SideText::kAll, SideText::kAll,
                                                 SideText::kNoLabel}};
// The histograms of page 200 stand left of the stress nets: their right
// sides, which repeat the left ones, are plain lines.
constexpr BoxSides kBesideNets{SideText::kAll, SideText::kNone, SideText::kAll, SideText::kAll};

void heading(int icmd) {
  scmndinfo(icmd);
  const HeadingData faults = fault_heading(0);
  const HeadingData tensors = tensor_heading(0, sttblk1.nstt);
  page_heading(RunColumn::kCentre, &faults, &tensors);
}

void fault_net(const FsxsttRun& r) {
  const FsxsttSettings& s = fsxsttset;
  for (int p = r.ip1; p <= r.ip2; ++p) {
    int c = fsxsttparam1.icolornp(p);
    sfillcolor(c, 1);
    c = fsxsttparam1.icolornp(p);
    slinecolor(c, 1);
    fs2steplt1(s.isubplt(1), p, s.iplotidfs, 1, 1, fsblk1.nfs, 1);
  }
  int c = r.icolfill;
  sfillcolor(c, 1);
  c = r.icolline;
  slinecolor(c, 1);
}

// A column of tensors it1..it2 of the tensor real table.
std::vector<float> tensor_column(const FsxsttRun& r, int jcol) {
  std::vector<float> v;
  for (int t = r.it1; t <= r.it2; ++t) v.push_back(sttblk1.rstt(t, jcol));
  return v;
}

void stress_nets(const FsxsttRun& r) {
  const FsxsttSettings& s = fsxsttset;
  Sttblk1& tb = sttblk1;
  srepstereo0(7);
  int on = 1, ilab = 6;
  std::string label = sttblk2.finamstt;
  srepstereolabel1(label, on, ilab, 1);
  label = sttblk2.titstt;
  on = 1;
  ilab = 5;
  srepstereolabel1(label, on, ilab, 1);
  std::string count;
  int nchar = 0;
  intg2char(count, nchar, 4, tb.nstt);
  label = "N = " + count.substr(0, static_cast<std::size_t>(nchar));
  on = 1;
  ilab = 3;
  srepstereolabel1(label, on, ilab, 1);
  for (int k = 1; k <= 3; ++k) {
    select(s.isubplt(k + 1));
    label = s.plotnam(k + 1);
    on = 1;
    ilab = 4;
    srepstereolabel1(label, on, ilab, 1);
    repstereo();
  }
  std::vector<int> ids;
  for (int t = r.it1; t <= r.it2; ++t) ids.push_back(tb.istt(t, tb.jsttacol(tb.ividstt)));
  for (int k = 1; k <= 3; ++k) {
    select(s.isubplt(k + 1));
    int isymb = tb.isymbstt(2 * k - 1), isymba = tb.isymbstt(2 * k);
    sdspaxsymb(isymb, isymba, 1);
    const std::vector<float> az = tensor_column(r, r.jazs(k));
    const std::vector<float> pl = tensor_column(r, r.jpls(k));
    if (s.iplotidstt == 1) {
      dspaxfapin(az.data(), pl.data(), ids.data(), r.ntens);
    } else {
      dspaxfapn(az.data(), pl.data(), r.ntens);
    }
  }
}

void histogram_panel(const FsxsttRun& r, int ihst, int jcol, int isub) {
  const std::vector<float> v = tensor_column(r, jcol);
  hstclear(ihst);
  hstadd(v.data(), r.ntens, ihst);
  hstcompend(ihst);
  float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
  ghstsize(xmin, xmax, ymin, ymax, ihst);
  select(isub);
  float xcm0 = 0.0f, ycm0 = 0.0f, xlcm = 0.0f, ylcm = 0.0f;
  float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, x1, x2, y1, y2, ixy, 3);
  ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xmin, xmax, ymin, ymax, ixy, 1);
  hstfrmplt(ihst, kBesideNets);
  hstvalplt(ihst);
}

// Tensor numbers it1..it2 into the work column; returns them.
std::vector<float> tensor_numbers(const FsxsttRun& r) {
  for (int t = r.it1; t <= r.it2; ++t) sttblk1.rstt(t, kWorkCol) = static_cast<float>(t);
  return tensor_column(r, kWorkCol);
}

void r0_panel(const FsxsttRun& r) {
  select(7);
  box_on_axes(kTensorAxis, kR0Axis, kUnderAnotherBox);
  const std::vector<float> x = tensor_numbers(r);
  const std::vector<float> y = tensor_column(r, r.jr0);
  usline(x.data(), y.data(), r.ntens);
}

void misfit_panel(const FsxsttRun& r, int isub, const BoxPlacement& placed) {
  select(isub);
  const std::vector<float> y = tensor_column(r, r.jftm);
  float ymin = y.front(), ymax = y.front();
  for (std::size_t i = 1; i < y.size(); ++i) {
    if (y[i] > ymax) {
      ymax = y[i];
    } else if (y[i] < ymin) {
      ymin = y[i];
    }
  }
  int iorig = saturating_trunc(ymin);
  int iend = saturating_trunc(ymax) + 1;
  int intv = 0, nsub = 0, nlab = 0;
  int2ax2(iorig, iend, intv, nsub, nlab, iorig, iend, 0, kMisfitAxisType);

  float usa1 = 0.0f, usa2 = 0.0f, wau1 = 0.0f, wau2 = 0.0f, waud = 0.0f, walas = 0.0f;
  std::string walab;
  int nawdig = 0, nasubint = 0, nlabintk = 0;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, kTemplateAxis, 3);
  usa1 = wau1 = static_cast<float>(iorig);
  usa2 = wau2 = static_cast<float>(iend);
  waud = static_cast<float>(intv);
  nasubint = nsub;
  walab = r.name23;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, kMisfitAxis, 1);

  box_on_axes(kTensorAxis, kMisfitAxis, placed);
  const std::vector<float> x = tensor_numbers(r);
  usline(x.data(), y.data(), r.ntens);
}

// Whether the matrix cells of the current subplot (1 x 1 user units) are
// wide and high enough, kMinCellLines line widths each way, to carry their
// outline.  Thinner ones are filled only: their outlines would cover the
// cells, and a matrix of thousands of tensors would show as one black box.
constexpr float kMinCellLines = 4.0f;
bool cells_outlined() {
  const float xu[2] = {0.0f, 1.0f};
  const float yu[2] = {0.0f, 1.0f};
  float xde[2] = {0.0f, 0.0f};
  float yde[2] = {0.0f, 0.0f};
  us2de(xde, yde, xu, yu, 2);
  float wpt = 0.0f;
  lengthcm2de(wpt, plt2blk.linethick);
  const float least = kMinCellLines * wpt;
  return std::fabs(xde[1] - xde[0]) >= least && std::fabs(yde[1] - yde[0]) >= least;
}

// The legend of the matrix: its squares' left edge and the height of its
// bound texts, cm.
struct LegendPlace {
  float x0 = 0.0f;
  float h = 0.0f;
};

constexpr float kSquare = 0.5f;                // side of a legend square
constexpr float kSquareX = 18.5f;              // left edge of the squares
constexpr float kBoundGap = 6.0f / 28.35f;     // a square to its bound text: 6 pt
constexpr float kClear = 0.3f;                 // annotation heights between it and the legend
constexpr float kLegendRight = kPageWidth - kPageEdge;

// The bound texts of levels 1..nvaluelevel.
std::vector<std::string> bound_texts() {
  const Fsxsttparam1& c = fsxsttparam1;
  std::vector<std::string> out;
  for (int l = 1; l <= c.nvaluelevel; ++l) {
    std::string text;
    int nchar = 0;
    real2charf1(text, nchar, 1, 9, c.rvaluelevel(l));
    out.push_back(text.substr(0, static_cast<std::size_t>(std::max(nchar, 0))));
  }
  return out;
}

// The boxes (cm) of the annotations the fault axis may write on the right
// side of the matrix box in subplot isub, placed as the box will place them
// (its user box fills the subplot): every nlabintk-th tick from the first,
// upright, vertically centred, 0.6 walas right of the side, 0.8 walas high.
// The crowding rule of the axis may leave some out; the legend keeps clear
// of all of them.
std::vector<RowArea> right_annotations(int isub) {
  select(isub);
  float xcm0 = 0.0f, ycm0 = 0.0f, xlcm = 0.0f, ylcm = 0.0f;
  float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, x1, x2, y1, y2, ixy, 3);
  const Axisblk7a& a = axisblk7a;
  const float wau1 = a.wau1(kFaultAxis), wau2 = a.wau2(kFaultAxis);
  const float r = a.waud(kFaultAxis) == 0.0f ? wau2 - wau1 : a.waud(kFaultAxis);
  const float nint = r == 0.0f ? 0.0f : (wau2 - wau1) / r;
  std::vector<RowArea> out;
  if (!(nint > 0.0f && nint <= 100000.0f)) return out;
  const float h = 0.8f * a.walas(kFaultAxis);
  const float x = xcm0 + xlcm + 0.6f * a.walas(kFaultAxis);
  const int ntics = saturating_trunc(nint + 0.0001f) + 1;
  const int step = std::max(1, a.nlabintk(kFaultAxis));
  for (int i = 0; i < ntics; i += step) {
    const float v = wau1 + r * static_cast<float>(i);
    std::string text(20, ' ');
    int nchar = 0;
    if (a.nawdig(kFaultAxis) == 0) {
      const float w = std::round(v);
      intg2char(text, nchar, 20, saturating_trunc(std::fabs(v - w) <= 0.0001f * std::fabs(r) ? w : v));
    } else {
      real2charf1(text, nchar, a.nawdig(kFaultAxis), 20, v);
    }
    const float y = ycm0 + ylcm * static_cast<float>(i) / nint;
    out.push_back(text_extent(x, y, -5, text.substr(0, static_cast<std::size_t>(std::max(nchar, 0))), h));
  }
  return out;
}

// Where the legend stands: its squares at 18.5 cm, or further left so that
// the bound texts, 6 pt after them at the current text height, end 0.6 cm
// inside the sheet.  An annotation of the matrix' right side beside the
// squares keeps 0.3 of its own height clear of them: when one reaches
// further (a fault number of three or four digits), the squares move right,
// level with where they were, and the texts get smaller, by whole points,
// so that they still end inside.  Beside annotations of one or two digits nothing moves
// right and the texts keep their height.
LegendPlace legend_place(int isub, const std::vector<std::string>& bounds) {
  float h0 = 0.0f;
  stextsize(h0, 3);
  auto widest = [&bounds](float h) {
    float w = 0.0f;
    for (const std::string& b : bounds) w = std::max(w, text_width(b, h));
    return w;
  };
  LegendPlace p;
  p.h = h0;
  p.x0 = std::min(kSquareX, kLegendRight - widest(h0) - kBoundGap - kSquare);
  const int n = static_cast<int>(bounds.size());
  const float top = 25.0f + kSquare, bottom = 25.0f - static_cast<float>(n - 1);
  for (const RowArea& b : right_annotations(isub)) {
    const float clear = kClear * (b.y1 - b.y0) / (kTextAscent + kTextDescent);
    if (b.y0 - clear >= top || b.y1 + clear <= bottom) continue;
    p.x0 = std::max(p.x0, b.x1 + clear);
  }
  const float room = kLegendRight - (p.x0 + kSquare + kBoundGap);
  // whole points, from the current size down: the device writes whole points
  for (int pt = saturating_trunc(h0 * 28.35f); pt > 1 && widest(p.h) > room; --pt) {
    p.h = (static_cast<float>(pt - 1) + 0.5f) / 28.35f;
  }
  return p;
}

void matrix_panel(const FsxsttRun& r, int isub) {
  const Fsxsttparam1& c = fsxsttparam1;
  int line0 = 0, fill0 = 0, style0 = 0;
  slinecolor(line0, 3);
  sfillcolor(fill0, 3);
  sfillstyle(style0, 3);
  int v = 1;
  sfillstyle(v, 1);
  v = 1;
  slinecolor(v, 1);

  const std::vector<std::string> bounds = bound_texts();
  const LegendPlace place = legend_place(isub, bounds);
  int just0 = 0;
  stextalign(just0, 3);
  int just = -5;
  stextalign(just, 1);
  float h0 = 0.0f;
  stextsize(h0, 3);
  float h = place.h;
  stextsize(h, 1);
  const float xa = place.x0, xb = place.x0 + kSquare;
  for (int l = 1; l <= c.nvaluelevel; ++l) {
    const float y0 = 25.0f - static_cast<float>(l - 1);
    const float y1 = y0 + kSquare;
    const float xs[5] = {xa, xb, xb, xa, xa};
    const float ys[5] = {y0, y0, y1, y1, y0};
    int col = c.ivaluelevel(l);
    sfillcolor(col, 1);
    cmpolygon(xs, ys, 5);
    cmtext2(xb + kBoundGap, 0.5f * (y0 + y1), bounds[static_cast<std::size_t>(l - 1)]);
  }
  stextsize(h0, 1);
  stextalign(just0, 1);

  select(isub);
  box_on_axes(kTensorAxis, kFaultAxis);
  const bool outlined = cells_outlined();
  const FsxsttTable& table = fsxsttblk.rfsxstt;
  const int k = fsxsttblk.kftm;
  PageCutAtStop cut(fsblk1.nfs, "FAULTS");
  for (int f = 1; f <= fsblk1.nfs; ++f) {
    // A row holds at most 3000 squares: a stop signal waits no longer.
    cut.drawn(f - 1);
    stop_if_signalled();
    const float yf = static_cast<float>(f);
    const float ys[5] = {yf - 0.5f, yf - 0.5f, yf + 0.5f, yf + 0.5f, yf - 0.5f};
    for (int t = r.it1; t <= r.it2; ++t) {
      const float xt = static_cast<float>(t);
      const float xs[5] = {xt - 0.5f, xt + 0.5f, xt + 0.5f, xt - 0.5f, xt - 0.5f};
      int col = c.ivaluelevel(misfit_level(table(f, t, k)));
      sfillcolor(col, 1);
      if (outlined) {
        uspolygon(xs, ys, 5);
      } else {
        uspolygon_fill_only(xs, ys, 5);
      }
    }
  }

  slinecolor(line0, 1);
  sfillcolor(fill0, 1);
  sfillstyle(style0, 1);
}

std::string bar(const std::string& field) { return "|" + field; }

}  // namespace

int misfit_level(float m) {
  const Fsxsttparam1& c = fsxsttparam1;
  if (m < c.rvaluelevel(0)) return 0;
  for (int l = 1; l <= c.nvaluelevel; ++l) {
    if (m <= c.rvaluelevel(l)) return l;
  }
  return 0;
}

void fsxstt_tensor_table(const FsxsttRun& r) {
  const Sttblk1& tb = sttblk1;
  const std::string dashes(83, '-');
  out1x(dashes);
  out1x("Stress tensors parameters");
  out1x("Error type = " + padded(sttblk2.varsttnam(tb.ivftmstt), 10));
  out1x(dashes);
  out1x("|   |       |      |      |      |      |           S1|           S2|           S3|");
  out1x("|  #|    ftm|    r0| theta|   phi|   psi|azimth|plunge|azmith|plunge|azimth|plunge|");
  for (int t = r.it1; t <= r.it2; ++t) {
    std::string row =
        bar(fmt_i_fit(t, 3)) + bar(fmt_f(tb.rstt(t, r.jftm), 7, 2)) + bar(fmt_f(tb.rstt(t, r.jr0), 6, 3));
    const int cols[9] = {r.jtheta,   r.jphi,    r.jpsi,    r.jazs(1), r.jpls(1),
                         r.jazs(2), r.jpls(2), r.jazs(3), r.jpls(3)};
    for (int j : cols) row += bar(fmt_f(deg(tb.rstt(t, j)), 6, 1));
    out1x(row + "|");
  }
  out1x(dashes);
}

void fsxstt_all_tensors(const FsxsttRun& r, int icmd) {
  heading(icmd);
  switch (icmd) {
    case 200:
      fault_net(r);
      stress_nets(r);
      histogram_panel(r, qorhisblk.ihstr0, r.jr0, 7);
      histogram_panel(r, qorhisblk.ihstftmav, r.jftm, 8);
      break;
    case 201:
      fault_net(r);
      stress_nets(r);
      r0_panel(r);
      misfit_panel(r, 8, BoxPlacement{});
      break;
    case 205:
      misfit_panel(r, 13, kUnderAnotherBox);
      matrix_panel(r, 20);
      break;
    case 210:
      matrix_panel(r, 22);
      break;
    default:
      return;
  }
  if (icmd != 205) fsxstt_tensor_table(r);
}

}  // namespace qor
