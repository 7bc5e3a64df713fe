// fsnx1_boxes -- the histogram and the boxes along the fault numbers of the
// one-tensor pages.  Every box: box 1 on X axis 3 (fault number) and a Y
// axis, the user box of the subplot := the two axes' bounds (separate
// scales), the box drawn (box_on_axes; under another panel of its column, or
// under the nets, the top side leaves the X label to its bottom side), then
// curves x = rfs(i, 10) = i.
//   misfit box   Y axis 7 labelled name16; with lbothnp the angle between
//                shear and slip of each plane in its colour, then the misfit
//   350          per plane p the angle between shear and slip in subplot
//                16 - p, Y axis 7 "Pp Rake Difference (deg)"; the label of
//                axis 3 is put back afterwards
//   cumulative   Y axis 1 from 0 to E = 30 (trunc(total / 30) + 1)
//   s0           s = rmu / (rmu (1 - sigma) + tau), 2 for a zero
//                denominator; above 1 drawn at 1.08; Y axis 1 from
//                trunc(10 min(0.6, s)) / 10 to 1.1 (axis 6's other settings)
//   r0 to match  the tensor's r0 as two octagons, each fault's matching r0
//                (triangles plane 1, squares plane 2); Y axis 1 -0.1..1.1
//   mu           tau / ((1/s0fix + sigma) - 1); Y axis 1 from 0 to
//                (trunc(10 max(1, mu)) + 1) / 10
//   rakes        predicted then observed rake of each plane, radians, Y axis
//                12 "Rake"
//   A mu that is not finite (s0fix 1 and sigma 0: a zero denominator) is
//   left out of the axis bound and of the curve, which is drawn through its
//   runs of finite values.
//   On a page shared by several tensors every box and the histogram are
//   drawn once, on the scale that holds all of them (Fsnx1Page::Shared),
//   and the curves, marks and bars for every tensor, the later over the
//   earlier.
//   Degree signs in the labels are the byte 0xA1 of the plot texts.
//   Reads: fsblk1, fsxsttblk, sttblk1, fsxsttparam1.icolornp, qorhisblk.
//   Writes: rfs columns 10..12, histogram ihstftm, axes 1, 3 (put back), 7,
//   12, box 1, subplot transforms; line colour back to icolline; symbol size
//   and type back after the r0 box.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis.hpp"
#include "analysis/fsnx1_detail.hpp"
#include "faults/faults.hpp"
#include "histograms/histograms.hpp"
#include "misfit/misfit.hpp"
#include "platform/numconv.hpp"
#include "plot/axes.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr int kGenericAxis = 1;  // redefined by the cumulative, s0, r0 and mu boxes
constexpr int kFaultAxis = 3;
constexpr int kR0Axis = 5;
constexpr int kS0Axis = 6;
constexpr int kErrorAxis = 7;
constexpr int kRakeAxis = 12;
constexpr int kSavedLabelLen = 25;

// One axis, as s1axis1 carries it.
struct Axis {
  float usa1 = 0.0f, usa2 = 0.0f, wau1 = 0.0f, wau2 = 0.0f, waud = 0.0f, walas = 0.0f;
  std::string walab;
  int nawdig = 0, nasubint = 0, nlabintk = 0;
};

Axis fetch_axis(int iaxis) {
  Axis a;
  s1axis1(a.usa1, a.usa2, a.wau1, a.wau2, a.waud, a.walas, a.walab, a.nawdig, a.nasubint, a.nlabintk, iaxis, 3);
  return a;
}

// Axis 1 := a with user and annotation bounds lo..hi and the label.
void define_generic(Axis a, float lo, float hi, const std::string& label) {
  a.usa1 = a.wau1 = lo;
  a.usa2 = a.wau2 = hi;
  a.walab = label;
  s1axis1(a.usa1, a.usa2, a.wau1, a.wau2, a.waud, a.walas, a.walab, a.nawdig, a.nasubint, a.nlabintk,
          kGenericAxis, 1);
}

void set_label(int iaxis, const std::string& text) {
  std::string t = text;
  s1axlabel(t, iaxis, 1);
}

void select(int isub) { ssubplot(isub, 1); }

// The place of a box in subplot isub: in a column of stacked boxes (13 to
// 15, 23 to 26, 27 to 30) its top side leaves the X label to the panel
// right above it, and so does the box across both columns right under the
// nets of the top row (14), whose lower labels reach down to it.  The small
// boxes of the right column (27 to 30) stand beside the nets and the Mohr
// diagram: their left sides, which repeat the right ones, are plain.
BoxPlacement stacked(const Fsnx1Page& pg, int isub) {
  constexpr int kUnderNets = 14;
  const bool column = (isub >= 13 && isub < 15) || (isub >= 23 && isub < 26) || (isub >= 27 && isub < 30);
  BoxPlacement placed;
  if (column && std::find(pg.panels.begin(), pg.panels.end(), isub + 1) != pg.panels.end())
    placed.sides.top = SideText::kNoLabel;
  if (isub == kUnderNets && pg.nets_on_top) placed.sides.top = SideText::kNoLabel;
  if (isub >= 27 && isub <= 30) placed.sides.left = SideText::kNone;
  return placed;
}

void line_colour(int c) { slinecolor(c, 1); }

// rfs(i, 10) := i for i = 1..nfs; returns the column.
std::vector<float> fault_numbers() {
  const int n = fsblk1.nfs;
  for (int i = 1; i <= n; ++i) fsblk1.rfs(i, 10) = static_cast<float>(i);
  return std::vector<float>(fsblk1.rfs.column(10).begin(), fsblk1.rfs.column(10).begin() + std::max(n, 0));
}

std::vector<float> work_column(int j) {
  const int n = std::max(fsblk1.nfs, 0);
  return std::vector<float>(fsblk1.rfs.column(j).begin(), fsblk1.rfs.column(j).begin() + n);
}

// A curve along the fault numbers; nothing for no fault.
void curve(const std::vector<float>& x, const std::vector<float>& y) {
  if (!x.empty()) usline(x.data(), y.data(), static_cast<int>(x.size()));
}

// A curve through its runs of finite values only.
void finite_runs(const std::vector<float>& x, const std::vector<float>& y) {
  std::size_t i = 0;
  while (i < y.size()) {
    while (i < y.size() && !std::isfinite(y[i])) ++i;
    std::size_t j = i;
    while (j < y.size() && std::isfinite(y[j])) ++j;
    if (j > i) usline(&x[i], &y[i], static_cast<int>(j - i));
    i = j;
  }
}

// trunc(v) + 1 without overflow (a NaN truncates to 0).
int trunc_plus_one(float v) {
  const int k = saturating_trunc(v);
  return k == INT_MAX ? k : k + 1;
}

// Histogram ihstftm filled with the misfits of tensor it; its number.
int fill_histogram(int it) {
  int h = qorhisblk.ihstftm;
  const std::vector<float> m = fsnx1_layer(it, fsxsttblk.kftm);
  hstclear(h);
  hstadd(m.data(), static_cast<int>(m.size()), h);
  hstcompend(h);
  return h;
}

// s0 of the friction line through the Mohr point of plane p of fault i
// under tensor it: rmu / (rmu (1 - sigma) + tau), 2 for a zero
// denominator; above 1 drawn at 1.08.
float s0_to_activate(const Fsnx1Page& pg, int it, int i, int p) {
  const Fsxsttblk& t = fsxsttblk;
  const float sigma = t.rfsxstt(i, it, t.ksign(p));
  const float tau = t.rfsxstt(i, it, t.ktau(p));
  const float d = pg.rmu * (1.0f - sigma) + tau;
  const float s = d == 0.0f ? 2.0f : pg.rmu / d;
  return s > 1.0f ? 1.08f : s;
}

// The friction coefficient of the line through that point with s0 fixed.
float mu_to_activate(const Fsnx1Page& pg, int it, int i, int p) {
  const Fsxsttblk& t = fsxsttblk;
  const float sigma = t.rfsxstt(i, it, t.ksign(p));
  const float tau = t.rfsxstt(i, it, t.ktau(p));
  return tau / ((1.0f / pg.s0fix + sigma) - 1.0f);
}

std::string rake_difference_label(int p) {
  const char digit = p == 1 ? '1' : p == 2 ? '2' : '?';
  return std::string("P") + digit + " Rake Difference (\xA1)";
}

}  // namespace

void fsnx1_histogram_extent(int it, float& ymin, float& ymax) {
  fill_histogram(it);
  int h = qorhisblk.ihstftm;
  float x1 = 0.0f, x2 = 0.0f;
  ghstsize(x1, x2, ymin, ymax, h);
}

void fsnx1_histogram(const Fsnx1Page& pg, int isub) {
  int h = fill_histogram(pg.it);
  if (pg.superposed()) {
    float ymin = pg.shared.hist_ymin, ymax = pg.shared.hist_ymax;
    shstyext(ymin, ymax, h, 1);
  }
  select(isub);
  float xcm0 = 0.0f, ycm0 = 0.0f, xlcm = 0.0f, ylcm = 0.0f;
  float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, x1, x2, y1, y2, ixy, 3);
  ghstsize(x1, x2, y1, y2, h);
  ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, x1, x2, y1, y2, ixy, 1);
  if (pg.once()) hstfrmplt(h);
  hstvalplt(h);
}

void fsnx1_misfit_box(const Fsnx1Page& pg, int isub) {
  const Fsxsttblk& t = fsxsttblk;
  select(isub);
  if (pg.once()) {
    set_label(kErrorAxis, pg.name16);
    box_on_axes(kFaultAxis, kErrorAxis, stacked(pg, isub));
  }
  const std::vector<float> x = fault_numbers();
  if (pg.lbothnp) {
    for (int p = pg.ip1; p <= pg.ip2; ++p) {
      line_colour(fsxsttparam1.icolornp(p));
      curve(x, fsnx1_layer(pg.it, t.kdrake(p)));
    }
    line_colour(pg.icolline);
  }
  curve(x, fsnx1_layer(pg.it, t.kftm));
}

void fsnx1_drake_boxes(const Fsnx1Page& pg) {
  const std::vector<float> x = fault_numbers();
  std::string saved(kSavedLabelLen, ' ');
  s1axlabel(saved, kFaultAxis, 3);
  for (int p = pg.ip1; p <= pg.ip2; ++p) {
    select(16 - p);
    if (pg.once()) {
      std::string xlabel = saved;
      if (fsblk1.nmultfs > 1) xlabel = p == 1 ? "First nodal plane nb" : "Second nodal plane nb";
      set_label(kFaultAxis, xlabel);
      set_label(kErrorAxis, rake_difference_label(p));
      box_on_axes(kFaultAxis, kErrorAxis, stacked(pg, 16 - p));
    }
    curve(x, fsnx1_layer(pg.it, fsxsttblk.kdrake(p)));
  }
  set_label(kFaultAxis, saved);
}

int fsnx1_cumulative_end(int it) {
  // summed in the order of the curve, fault by fault
  float total = 0.0f;
  for (int i = 1; i <= fsblk1.nfs; ++i) {
    const float m = fsxsttblk.rfsxstt(i, it, fsxsttblk.kftm);
    total = i == 1 ? m : total + m;
  }
  // With no fault the total is 0: the axis ends at 30.
  const long long span = 30LL * trunc_plus_one(total / 30.0f);
  return span > INT_MAX ? INT_MAX : static_cast<int>(span);
}

void fsnx1_cumulative_box(const Fsnx1Page& pg, int isub) {
  const int n = fsblk1.nfs;
  Fsblk1& fb = fsblk1;
  for (int i = 1; i <= n; ++i) {
    const float m = fsxsttblk.rfsxstt(i, pg.it, fsxsttblk.kftm);
    fb.rfs(i, 10) = static_cast<float>(i);
    fb.rfs(i, 11) = i == 1 ? m : fb.rfs(i - 1, 11) + m;
  }
  select(isub);
  if (pg.once()) {
    int iend = pg.superposed() ? pg.shared.cumulative_end : fsnx1_cumulative_end(pg.it);
    int ifirst = 0, intv = 0, nsub = 0, nlab = 0;
    int2ax2(ifirst, iend, intv, nsub, nlab, ifirst, iend, 0, 200);
    Axis a = fetch_axis(kErrorAxis);
    a.waud = static_cast<float>(intv);
    a.nasubint = nsub;
    define_generic(a, static_cast<float>(ifirst), static_cast<float>(iend), "Cumulative Error (\xA1)");
    box_on_axes(kFaultAxis, kGenericAxis, stacked(pg, isub));
  }
  curve(work_column(10), work_column(11));
}

float fsnx1_s0_lower(const Fsnx1Page& pg, int it) {
  float m = 0.6f;
  for (int p = pg.ip1; p <= pg.ip2; ++p)
    for (int i = 1; i <= fsblk1.nfs; ++i) m = std::min(m, s0_to_activate(pg, it, i, p));
  return static_cast<float>(saturating_trunc(10.0f * m)) / 10.0f;
}

void fsnx1_s0_box(const Fsnx1Page& pg, int isub) {
  for (int p = pg.ip1; p <= pg.ip2; ++p)
    for (int i = 1; i <= fsblk1.nfs; ++i) fsblk1.rfs(i, 10 + p) = s0_to_activate(pg, pg.it, i, p);
  select(isub);
  if (pg.once()) {
    const float lower = pg.superposed() ? pg.shared.s0_lower : fsnx1_s0_lower(pg, pg.it);
    define_generic(fetch_axis(kS0Axis), lower, 1.1f, "s0 to activate");
    box_on_axes(kFaultAxis, kGenericAxis, stacked(pg, isub));
  }
  const std::vector<float> x = fault_numbers();
  for (int p = pg.ip1; p <= pg.ip2; ++p) {
    line_colour(fsxsttparam1.icolornp(p));
    curve(x, work_column(10 + p));
  }
  line_colour(pg.icolline);
}

void fsnx1_r0_box(const Fsnx1Page& pg, int isub) {
  select(isub);
  if (pg.once()) {
    Axis a = fetch_axis(kR0Axis);
    a.waud = 0.2f;
    a.nasubint = 2;
    define_generic(a, -0.1f, 1.1f, "r0 to match slip");
    box_on_axes(kFaultAxis, kGenericAxis, stacked(pg, isub));
  }
  float size0 = 0.0f;
  int type0 = 0;
  ssymbolsize(size0, 3);
  ssymboltype(type0, 3);
  float size = 0.1f;
  ssymbolsize(size, 1);
  int type = -8;
  ssymboltype(type, 1);
  const float r0 = sttblk1.rstt(pg.it, pg.jr0);
  const float xm[2] = {0.25f, static_cast<float>(fsblk1.nfs) + 0.75f};
  const float ym[2] = {r0, r0};
  ussymbol(xm, ym, 2);
  const std::vector<float> x = fault_numbers();
  for (int p = pg.ip1; p <= pg.ip2; ++p) {
    line_colour(fsxsttparam1.icolornp(p));
    type = p == 1 ? 3 : 4;
    ssymboltype(type, 1);
    const std::vector<float> y = fsnx1_layer(pg.it, fsxsttblk.kr0match(p));
    if (!x.empty()) ussymbol(x.data(), y.data(), static_cast<int>(x.size()));
  }
  line_colour(pg.icolline);
  ssymbolsize(size0, 1);
  ssymboltype(type0, 1);
}

float fsnx1_mu_upper(const Fsnx1Page& pg, int it) {
  float most = 1.0f;
  for (int p = pg.ip1; p <= pg.ip2; ++p) {
    for (int i = 1; i <= fsblk1.nfs; ++i) {
      const float mu = mu_to_activate(pg, it, i, p);
      if (std::isfinite(mu) && mu > most) most = mu;
    }
  }
  return static_cast<float>(trunc_plus_one(10.0f * most)) / 10.0f;
}

void fsnx1_mu_box(const Fsnx1Page& pg, int isub) {
  for (int p = pg.ip1; p <= pg.ip2; ++p)
    for (int i = 1; i <= fsblk1.nfs; ++i) fsblk1.rfs(i, 10 + p) = mu_to_activate(pg, pg.it, i, p);
  select(isub);
  if (pg.once()) {
    const float upper = pg.superposed() ? pg.shared.mu_upper : fsnx1_mu_upper(pg, pg.it);
    Axis a = fetch_axis(kR0Axis);
    a.waud = 0.1f;
    a.nawdig = 1;
    a.nasubint = 2;
    define_generic(a, 0.0f, upper, "mu to activate");
    box_on_axes(kFaultAxis, kGenericAxis, stacked(pg, isub));
  }
  const std::vector<float> x = fault_numbers();
  for (int p = pg.ip1; p <= pg.ip2; ++p) {
    line_colour(fsxsttparam1.icolornp(p));
    finite_runs(x, work_column(10 + p));
  }
  line_colour(pg.icolline);
}

void fsnx1_rake_box(const Fsnx1Page& pg, int isub) {
  select(isub);
  if (pg.once()) {
    set_label(kRakeAxis, "Rake");
    box_on_axes(kFaultAxis, kRakeAxis, stacked(pg, isub));
  }
  const std::vector<float> x = fault_numbers();
  for (int p = pg.ip1; p <= pg.ip2; ++p) {
    line_colour(fsxsttparam1.icolornp(p));
    curve(x, fsnx1_layer(pg.it, fsxsttblk.kprake(p)));
    curve(x, work_column(pg.jrak(p)));
  }
  line_colour(pg.icolline);
}

}  // namespace qor
