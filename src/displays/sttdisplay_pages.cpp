// The drawing blocks of the tensor display, in their fixed order: the
// principal-axis stereonets, the azimuth and plunge histograms and roses,
// the r0 histogram, r0 against the tensor number, the axes against a
// coordinate and the coordinate histograms, the tectonic-regime panel, the
// triangular diagram, and the parameter listing on the console.  Each acts
// only when the answer selects it and the tensor set carries what it needs.
//
// Work columns: rstt columns 16, 17 and istt column 4 of the tensors shown
// are overwritten by the panels that need them; the last panel drawn leaves
// its values there.
#include <cmath>
#include <string>
#include <vector>

#include "displays/display_common.hpp"
#include "displays/displays.hpp"
#include "displays/sttdisplay_detail.hpp"
#include "histograms/histograms.hpp"
#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "plot/axes.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor::sttdisplay_detail {

namespace {

// Panels write their plot coordinates and symbol flags into these fixed columns. Any saved
// variable that jsttacol maps to one of them would be overwritten.
constexpr int kWork1 = 16;  // rstt work columns
constexpr int kWork2 = 17;
constexpr int kWorkI = 4;   // istt work column

bool one_of(int a, std::initializer_list<int> list) {
  for (int x : list)
    if (a == x) return true;
  return false;
}

bool axes_present() { return sttblk1.laxstt == 1; }
bool r0_present() { return sttblk1.lr0stt == 1; }
// iplotidstt is set through answer 66 and limited to 0 or 1. When it is 1, points() writes each
// tensor's id next to its symbol.
bool ids_on() { return stt_display_settings.iplotidstt == 1; }

// Rows i1.. of a column, contiguous in the tables.
float* rcol(const SttView& v, int j) { return &sttblk1.rstt(v.i1, j); }
int* icol(const SttView& v, int j) { return &sttblk1.istt(v.i1, j); }
// Each tensor's id number is read from the istt column of variable ividstt, starting at row i1.
int* ids(const SttView& v) { return icol(v, sttblk1.jsttacol(sttblk1.ividstt)); }

// Keeps as many leading characters as the length intg2char reports, or none if that length is not
// positive. For example, 3 gives "3", used in labels such as "S3" or "Azimuth S2".
std::string digits(int v) {
  std::string c;
  int n = 0;
  intg2char(c, n, 9, v);
  return c.substr(0, static_cast<std::size_t>(n > 0 ? n : 0));
}

// The current subplot keeps its paper box and takes the user box given,
// with independent scales.
void user_box(float x1, float x2, float y1, float y2) {
  float xcm0 = 0.0f, ycm0 = 0.0f, xl = 0.0f, yl = 0.0f, a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
  int ixy = 0;
  // The first call, mode 3, fills the paper origin and size. The second call, mode 1, hands them
  // back with the new user limits.
  sus2cm3(xcm0, ycm0, xl, yl, a, b, c, d, ixy, 3);
  // ixy is set back to 0 whatever the first call left in it, which gives the independent scales
  // named above.
  ixy = 0;
  sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, ixy, 1);
}

// Where a panel meets its neighbours.  The r0 panel (subplot 9) stands over
// the regime frame, whose labels stand above its box: the panel writes its X
// label on its top side only.  The left frame of two histograms side by
// side draws its right side plain (it repeats its left side next to the
// right frame's texts).  The lower of two stacked boxes leaves its top label
// to the box above.
constexpr SideText kAll = SideText::kAll;
constexpr BoxSides kOverRegime{kAll, kAll, SideText::kNoLabel, kAll};
constexpr BoxSides kHistogramOverRegime{kAll, kAll, SideText::kNoLabel, SideText::kLabelOnly};
constexpr BoxSides kLeftOfPair{kAll, SideText::kNone, kAll, kAll};
constexpr BoxSides kUnderBox{kAll, kAll, kAll, SideText::kNoLabel};

void select(int isub) {
  // A local copy is passed, so nothing ssubplot does to its argument reaches the caller.
  int s = isub;
  ssubplot(s, 1);
}

void points(const float* x, const float* y, const int* id, int n) {
  if (ids_on()) {
    ussymnb(x, y, id, n);
  } else {
    ussymbol(x, y, n);
  }
}

void write_histogram(int h) {
  int a = h, b = h;
  hstwrite(iocom.iunout, a, b, 1);
}

void draw_histogram(int h, const BoxSides& sides = {}) {
  // The frame is drawn before the values. hh is refreshed to h between the two calls because each
  // call gets it by a non-const variable.
  int hh = h;
  hstfrmplt(hh, sides);
  hh = h;
  hstvalplt(hh);
}

void fill_histogram(int h, const float* x, int n) {
  // The histogram is cleared first so counts from an earlier answer or axis do not add to these n
  // values. hstcompend then follows the last hstadd.
  hstclear(h);
  hstadd(x, n, h);
  hstcompend(h);
}

// ------------------------------------------------------------ stereonets

void stereonets(const SttView& v) {
  const Sttblk1& b = sttblk1;
  const int a = v.answer;
  {
    srepstereo0(7);
    struct Lab {
      int ilab;
      std::string text;
    };
    // Stereonet labels 6, 5 and 3 carry the file name, the title and the tensor count, for example
    // "N = 12".
    for (const Lab& l : {Lab{6, sttblk2.finamstt}, Lab{5, sttblk2.titstt}, Lab{3, "N = " + digits(v.n)}}) {
      std::string t = l.text;
      int ion = 1, ilab = l.ilab;
      srepstereolabel1(t, ion, ilab, 1);
    }
  }
  // S1 goes in subplot 6, S2 in 5 and S3 in 4. Axis i uses symbols 2i-1 and 2i of isymbstt, so S2
  // uses 3 and 4.
  static const int isubplt[3] = {6, 5, 4};
  static const char* const plotnam[3] = {"S1", "S2", "S3"};
  for (int i = 1; i <= 3; ++i) {
    const auto ix = static_cast<std::size_t>(i - 1);
    select(isubplt[ix]);
    std::string t = padded(plotnam[ix], 10);
    int ion = 1, ilab = 4;
    srepstereolabel1(t, ion, ilab, 1);
    repstereo();
    int is = b.isymbstt(2 * i - 1), isa = b.isymbstt(2 * i);
    sdspaxsymb(is, isa, 1);
    // Answers 100 and 101 plot the stored azimuth and plunge columns. Answer 102 instead has
    // spmg2cc work axis i out of the sgstt matrices of tensors i1 onward into the work columns and
    // istt column 4, then plots those values.
    if (a == 100 || a == 101) {
      if (ids_on()) {
        dspaxfapin(rcol(v, v.jazs(i)), rcol(v, v.jpls(i)), ids(v), v.n);
      } else {
        dspaxfapn(rcol(v, v.jazs(i)), rcol(v, v.jpls(i)), v.n);
      }
    } else {
      Sttblk1& w = sttblk1;
      spmg2cc(rcol(v, kWork1), rcol(v, kWork2), icol(v, kWorkI), &w.sgstt(1, 1, v.i1), v.n, i);
      if (ids_on()) {
        daxi1(rcol(v, kWork1), rcol(v, kWork2), icol(v, kWorkI), ids(v), v.n);
      } else {
        dax1(rcol(v, kWork1), rcol(v, kWork2), icol(v, kWorkI), v.n);
      }
    }
  }
}

// ------------------------------------------------------------ r0 panels

void r0_histogram(const SttView& v) {
  const int h = qorhisblk.ihstr0;
  // The r0 histogram takes its user box from its own extent (ghstsize) and uses subplot 9, above
  // the regime frame.
  fill_histogram(h, rcol(v, v.jr0), v.n);
  float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
  int hh = h;
  ghstsize(xmin, xmax, ymin, ymax, hh);
  select(9);
  user_box(xmin, xmax, ymin, ymax);
  int iptype = 1;
  shstplotype(iptype, h, 1);
  draw_histogram(h, kHistogramOverRegime);
}

void r0_against_number(const SttView& v) {
  constexpr int kAxis = 4;
  select(9);
  float usa1 = 0.0f, usa2 = 0.0f, wau1 = 0.0f, wau2 = 0.0f, waud = 0.0f, walas = 0.0f;
  std::string walab;
  int nawdig = 0, nasubint = 0, nlabintk = 0;
  // Mode 3 reads axis 4's current settings, so the mode-1 call below changes only the range and,
  // under auto scale, the ticks.
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, kAxis, 3);
  // One unit of margin is left on each side: i1 1 and i2 10 give 0..11. Auto scale lets int2ax2
  // round the ends and choose the tick interval, subticks and labels.
  int x1 = v.i1 - 1, x2 = v.i2 + 1;
  if (stt_display_settings.lautoscale) {
    int intv = 0, nsub = 0, nlab = 0;
    int2ax2(x1, x2, intv, nsub, nlab, x1, x2, 0, 100);
    waud = static_cast<float>(intv);
    nasubint = nsub;
    nlabintk = nlab;
  }
  usa1 = static_cast<float>(x1);
  usa2 = static_cast<float>(x2);
  wau1 = usa1;
  wau2 = usa2;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, kAxis, 1);
  box_on_axes(kAxis, 5, BoxPlacement{kOverRegime});
  float* xs = rcol(v, kWork1);
  // The tensor numbers go into work column 16 as floats for usline. For example, i1 3 gives 3, 4,
  // 5, and so on.
  for (int k = 0; k < v.n; ++k) xs[k] = static_cast<float>(v.i1 + k);
  usline(xs, rcol(v, v.jr0), v.n);
}

// ------------------------------------------------------------ histograms

// The angle in degrees of axis i of tensor k, reversed into the lower
// hemisphere when it points up.
void lower_degrees(float& az, float& pl) {
  // An upward axis is counted at the opposite azimuth with a positive plunge. For example, az 30,
  // pl -20 becomes 210, 20, and az 200, pl -5 becomes 20, 5.
  if (pl < 0.0f) {
    pl = -pl;
    az = az < 180.0f ? az + 180.0f : az - 180.0f;
  }
}

// Plot type t for h, and the histogram's user box (a rose: the square of
// half-side ymax).
void type_and_box(int h, int t, float ymaxbox, bool rose, int other = 0) {
  float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
  int hh = h;
  ghstsize(xmin, xmax, ymin, ymax, hh);
  if (rose) {
    // A rose box is square and centred. Its half-side is ymaxbox when that is positive, otherwise
    // the histogram's own ymax; ymax 12 gives -12..12 on both axes.
    const float r = ymaxbox > 0.0f ? ymaxbox : ymax;
    xmin = -r;
    xmax = r;
    ymin = -r;
    ymax = r;
  }
  int iptype = t;
  shstplotype(iptype, h, 1);
  // When other is given, it gets the same plot type, so an overlaid histogram is drawn in the same
  // way.
  if (other > 0) {
    iptype = t;
    shstplotype(iptype, other, 1);
  }
  user_box(xmin, xmax, ymin, ymax);
}

void azimuth_plunge(const SttView& v) {
  const int a = v.answer;
  const int haz = qorhisblk.ihstaz, hpl = qorhisblk.ihstdip, hw = qorhisblk.ihstdipw;
  const bool list = stt_display_settings.lhstlist;
  // Answers 205, 206 and 215 draw roses: plot type 5 for azimuth and 3 for plunge. The other
  // answers draw bars (type 1).
  const bool rose = one_of(a, {205, 206, 215});
  std::vector<float> az(static_cast<std::size_t>(v.n)), pl(az.size());
  for (int i = 1; i <= 3; ++i) {
    for (auto [h, name] : {std::pair{haz, "Azimuth S"}, std::pair{hpl, "Plunge S"}}) {
      std::string lab;
      int ion = 0, ilab = 5;
      // The label is first read with mode 3, which also sets ion. It is then rewritten with mode
      // 1, for example as "Plunge S2".
      shstlabel(lab, ion, ilab, h, 3);
      lab = name + digits(i);
      ilab = 5;
      shstlabel(lab, ion, ilab, h, 1);
    }
    hstclear(haz);
    hstclear(hpl);
    const float* azr = rcol(v, v.jazs(i));
    const float* plr = rcol(v, v.jpls(i));
    for (std::size_t k = 0; k < az.size(); ++k) {
      az[k] = display_common::count_degrees(azr[k]);
      pl[k] = display_common::count_degrees(plr[k]);
      // Each value goes through count_degrees and is then flipped into the lower hemisphere before
      // it is counted, one value at a time.
      lower_degrees(az[k], pl[k]);
      hstadd(&az[k], 1, haz);
      hstadd(&pl[k], 1, hpl);
    }
    hstcompend(haz);
    hstcompend(hpl);
    if (one_of(a, {200, 201, 205, 206})) {
      if (list) write_histogram(haz);
      // The azimuth of axis i goes in subplot 6+i, that is 7, 8 or 9. The plunge goes in subplot
      // 9+i, that is 10, 11 or 12.
      select(6 + i);
      type_and_box(haz, rose ? 5 : 1, 0.0f, rose);
      draw_histogram(haz, kLeftOfPair);
    }
    // With listing on, the plunge histogram is printed for every answer here, including 201 and
    // 206, where it is drawn only as an overlay.
    if (list) write_histogram(hpl);
    if (one_of(a, {200, 205, 210, 215})) {
      select(9 + i);
      type_and_box(hpl, rose ? 3 : 1, 0.0f, rose);
      draw_histogram(hpl);
    }
    if (one_of(a, {201, 206, 210, 215})) {
      // The weighted histogram hw is built from hpl. Answers 201 and 206 place it in the plunge
      // slot; answers 210 and 215 place it in the azimuth slot, which they leave free.
      hstweight(hw, hpl, 1);
      if (list) write_histogram(hw);
      select(one_of(a, {201, 206}) ? 9 + i : 6 + i);
      float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
      int hh = hw;
      ghstsize(xmin, xmax, ymin, ymax, hh);
      hh = hpl;
      // The plunge histogram is given the weighted one's Y extent, and the box is sized from that
      // ymax, so both are drawn on one scale.
      shstyext(ymin, ymax, hh, 1);
      type_and_box(hw, rose ? 3 : 1, ymax, rose, hpl);
      // the plunge histogram's frame over the weighted one's: the same
      // annotations, its own Y label ("N") left to the weighted one's
      BoxSides sides = one_of(a, {210, 215}) ? kLeftOfPair : BoxSides{};
      draw_histogram(hw, sides);
      sides.left = SideText::kNoLabel;
      if (sides.right == SideText::kAll) sides.right = SideText::kNoLabel;
      draw_histogram(hpl, sides);
    }
  }
}

// ------------------------------------------------------------ coordinates

void coordinate_warning() {
  warninghead(kSttdisplay);
  out1x("IMPROPER COORD SET UP");
  out1x("Coord to plot   = " + fmt_i(stt_display_settings.icoordstt, 3));
  out1x("Coord available = " + fmt_i(sttblk1.nccstt, 3));
  out1x("NEED TO SET THE COORD TO USE");
  out1x("===> NO ACTION");
  warningtail00();
}

void axis_against_coordinate(const SttView& v) {
  Sttblk1& b = sttblk1;
  // Answers 221, 222 and 223 select S1, S2 and S3.
  const int ia = v.answer - 220;
  const int ic = stt_display_settings.icoordstt;
  int isym0 = 0;
  ssymboltype(isym0, 3);
  // Coordinates 1, 2 and 3 use X axes 13, 14 and 15. draw_blocks calls this only with icoordstt of
  // 1 or more, and enter and answer 67 keep it at most nccstt.
  const int ixaxis = ic == 1 ? 13 : ic == 2 ? 14 : 15;
  const int jx = b.jsttacol(b.ivccstt(ic));
  std::string l10 = "S" + digits(ia) + " Azimuth", l11 = "S" + digits(ia) + " Plunge";
  s1axlabel(l10, 10, 1);
  s1axlabel(l11, 11, 1);
  int jaz = v.jazs(ia), jpl = v.jpls(ia);
  // For S2 only, upward axes are turned down in radians: the azimuth plus pi modulo 2 pi and the
  // negated plunge. Istt column 4 records 1 when an axis is turned and 0 when it is not. For
  // example, az 0.5, pl -0.2 becomes 0.5+pi, 0.2, with flag 1.
  if (ia == 2) {
    for (int k = v.i1; k <= v.i2; ++k) {
      const float azk = b.rstt(k, jaz), plk = b.rstt(k, jpl);
      if (plk >= 0.0f) {
        b.rstt(k, kWork1) = azk;
        b.rstt(k, kWork2) = plk;
        b.istt(k, kWorkI) = 0;
      } else {
        const float turned = azk + trig.pi;
        modulr(&b.rstt(k, kWork1), &turned, 2.0f * trig.pi, 1);
        b.rstt(k, kWork2) = -plk;
        b.istt(k, kWorkI) = 1;
      }
    }
    jaz = kWork1;
    jpl = kWork2;
  }
  int isym = b.isymbstt(2 * ia - 1);
  ssymboltype(isym, 1);
  for (int j = 1; j <= 2; ++j) {
    // The azimuth goes in subplot 15 against axis 10. The plunge goes in subplot 14 against axis
    // 11 and gives up its top label to the box above.
    select(j == 1 ? 15 : 14);
    box_on_axes(ixaxis, j == 1 ? 10 : 11, BoxPlacement{j == 1 ? BoxSides{} : kUnderBox});
    const int jy = j == 1 ? jaz : jpl;
    if (ia == 2) {
      for (int k = v.i1; k <= v.i2; ++k) {
        // The per-point symbol isymbstt(flag+3) gives S2's symbol 3 for a kept axis and 4 for a
        // turned one. That is why these points are drawn one at a time.
        int s = b.isymbstt(b.istt(k, kWorkI) + 3);
        ssymboltype(s, 1);
        points(&b.rstt(k, jx), &b.rstt(k, jy), &b.istt(k, b.jsttacol(b.ividstt)), 1);
      }
    } else {
      points(rcol(v, jx), rcol(v, jy), ids(v), v.n);
    }
  }
  // The symbol type read at the start is restored here, so later panels are not left with this
  // panel's symbol.
  ssymboltype(isym0, 1);
}

void coordinate_histograms(const SttView& v) {
  const Sttblk1& b = sttblk1;
  const int hs[3] = {qorhisblk.ihstx, qorhisblk.ihsty, qorhisblk.ihstz};
  // Coordinate k is placed in subplot 15, 14 or 13. draw_blocks calls this only with nccstt
  // between 1 and 3, which keeps hs in range.
  for (int k = 1; k <= b.nccstt; ++k) {
    const int h = hs[k - 1];
    fill_histogram(h, rcol(v, b.jsttacol(b.ivccstt(k))), v.n);
    select(16 - k);
    type_and_box(h, 1, 0.0f, false);
    draw_histogram(h);
  }
}

// ------------------------------------------------------------ regime, triangle

void regime_panel(const SttView& v) {
  Sttblk1& b = sttblk1;
  // On answer 600 the panel fills subplot 20 alone. On the summary answers it takes subplot 8
  // beside the other panels.
  select(v.answer == 600 ? 20 : 8);
  user_box(0.0f, 3.0f, 0.0f, 3.0f);
  {
    float usa1 = 0.5f, usa2 = 1.5f, wau1 = 0.0f, wau2 = 1.0f, waud = 1.0f, walas = 0.5f;
    std::string walab = "data";
    int nawdig = 0, nasubint = 0, nlabintk = 1;
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, 1, 1);
  }
  {
    // the regime index itself, 0 to 3: its ticks fall on the band boundaries
    float usa1 = 0.0f, usa2 = 3.0f, wau1 = 0.0f, wau2 = 3.0f, waud = 1.0f, walas = 0.5f;
    std::string walab = "Tectonic regime";
    int nawdig = 0, nasubint = 3, nlabintk = 1;
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, 2, 1);
  }
  int ix = 1, iy = 2, il = 1, ir = 0, ib = 0, it = 0, iclip = 0, imark = 0;
  std::string blabel = "Tectonic regime";
  s1bx2d(ix, iy, il, ir, ib, it, iclip, imark, blabel, 1, 1);
  d1bx2d(1);
  repyregime(1.5f, 2.0f, 2.5f, 0.0f, 3.0f, 1, 1, 0, 1);
  float* xs = rcol(v, kWork1);
  float* ys = rcol(v, kWork2);
  for (int k = 0; k < v.n; ++k) xs[k] = 1.0f;
  // Every point has x = 1. yregime1 gives each tensor's height from its r0 and the istt column of
  // variable ivshstt(2), writing into work column 17.
  yregime1(ys, rcol(v, v.jr0), icol(v, b.jsttacol(b.ivshstt(2))), v.n);
  points(xs, ys, ids(v), v.n);
  // After drawing, the box settings are handed back with mode 5, the same call enter makes before
  // the menu.
  s1bx2d(ix, iy, il, ir, ib, it, iclip, imark, blabel, 1, 5);
}

void triangle_panel(const SttView& v) {
  const Sttblk1& b = sttblk1;
  select(v.answer == 700 ? 20 : 7);
  float xcm0 = 0.0f, ycm0 = 0.0f, xl = 0.0f, yl = 0.0f, u1 = 0.0f, u2 = 0.0f, u3 = 0.0f, u4 = 0.0f;
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xl, yl, u1, u2, u3, u4, ixy, 3);
  float lon = trig.pi_4, lat = trig.pi_2, xv = 0.0f, yv = 0.0f;
  frohprojll(&xv, &yv, &lon, &lat, 1);
  // a is set to yv times the square root of 3 over 2, from the projected point at longitude pi/4
  // and latitude pi/2. The box spans -a..a across and -2a/3..4a/3 up, so it is 2a wide and 2a
  // tall. For example, yv 1 gives x -0.866..0.866 and y -0.577..1.155.
  const float a = yv * std::sqrt(3.0f) / 2.0f;
  float x1 = -a, x2 = a, y1 = -2.0f * a / 3.0f, y2 = 4.0f * a / 3.0f;
  ixy = 0;
  sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, ixy, 1);
  frohrep();
  out1x("plotting data");
  std::vector<float> cx(static_cast<std::size_t>(v.n)), cy(cx.size()), cz(cx.size());
  for (int k = v.i1; k <= v.i2; ++k) {
    const auto i = static_cast<std::size_t>(k - v.i1);
    // Each tensor contributes the absolute values of row 3 of its sgstt, taken in the order
    // columns 3, 1, 2. frohprojxyz projects them into the work columns.
    cx[i] = std::fabs(b.sgstt(3, 3, k));
    cy[i] = std::fabs(b.sgstt(3, 1, k));
    cz[i] = std::fabs(b.sgstt(3, 2, k));
  }
  frohprojxyz(rcol(v, kWork1), rcol(v, kWork2), cx.data(), cy.data(), cz.data(), v.n);
  points(rcol(v, kWork1), rcol(v, kWork2), ids(v), v.n);
}

// ------------------------------------------------------------ listing

void parameter_listing(const SttView& v) {
  const Sttblk1& b = sttblk1;
  const std::string sep(20, '=');
  out1x(sep);
  for (int k = v.i1; k <= v.i2; ++k) {
    out1x("Stress tensor no. " + fmt_i(k, 6));
    // jr0 is a real column here because draw_blocks calls the listing only when r0 is present.
    out1x("r0  = " + fmt_f(b.rstt(k, v.jr0), 6, 3));
    out1x(fmt_a("theta", 6) + " " + fmt_a("phi", 6) + " " + fmt_a("psi", 6));
    std::string eu;
    // The Euler angles and, below, the axis angles are stored in radians and printed in degrees
    // with one decimal.
    for (int j = 1; j <= 3; ++j) eu += (j > 1 ? " " : "") + fmt_f(deg(b.rstt(k, v.jeu(j))), 6, 1);
    out1x(eu);
    out1x(fmt_a("  Si  ", 6) + " " + fmt_a("azimuth", 6) + " " + fmt_a("plunge", 6));
    for (int i = 1; i <= 3; ++i) {
      out1x("  " + fmt_i(i, 2) + "   " + fmt_f(deg(b.rstt(k, v.jazs(i))), 6, 1) + " " +
            fmt_f(deg(b.rstt(k, v.jpls(i))), 6, 1));
    }
    out1x(sep);
  }
}

}  // namespace

void draw_blocks(const SttView& v) {
  const Sttblk1& b = sttblk1;
  const int a = v.answer;
  // Answers 100 to 102 combine the stereonets, one r0 panel, the regime panel and the triangle on
  // one page, each in its own subplot.
  const bool summary = one_of(a, {100, 101, 102});
  const bool axes_item = one_of(a, {221, 222, 223});
  if (summary && axes_present()) stereonets(v);
  if (one_of(a, {200, 201, 205, 206, 210, 215}) && axes_present()) azimuth_plunge(v);
  if (a == 101 && r0_present()) r0_histogram(v);
  if ((a == 100 || a == 102) && r0_present()) r0_against_number(v);
  // A coordinate of 0 brings only the warning. Any coordinate of 1 or more draws the panel.
  if (axes_item && axes_present() && stt_display_settings.icoordstt == 0) coordinate_warning();
  if (axes_item && axes_present() && stt_display_settings.icoordstt >= 1) axis_against_coordinate(v);
  if (a == 230 && b.nccstt >= 1 && b.nccstt <= 3) coordinate_histograms(v);
  // The regime panel needs both r0 and the lshsvstt variable. On a summary page without them, the
  // panel is simply left out.
  if ((a == 600 || summary) && r0_present() && b.lshsvstt == 1) regime_panel(v);
  if ((a == 700 || summary) && axes_present()) triangle_panel(v);
  if (a == 800 && r0_present()) parameter_listing(v);
}

}  // namespace qor::sttdisplay_detail
