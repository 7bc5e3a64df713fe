// stt1onfs1 -- one fault under one tensor as the stress ratio r0 sweeps
// [0, 1] with the tensor's axes fixed: the fault and the tensor on two
// stereonets, the coefficients a, b of the stress vector a - r0 b in the
// fault frame on the console, the predicted rake and s0 against r0 and, by
// option, the shear and normal stress against r0 (1) or the fan of shear
// vectors in the fault plane and the fault's path on the Mohr diagram (2).
//   Reads: fsblk1, fsblk2 (active plane iplactfs), sttblk1, sttblk2.
//   Writes: axis 12 label "Rake", box 1 (axes 5 and 1 after option 1, else
//   5 and 6), axis 1 after option 1 (the "sn_r" axis; option 2 leaves it
//   alone), the user boxes of the subplots drawn in; the symbol type is
//   restored.
//   On a page that several pairs share (R0Page) the frames of the boxes,
//   of the tensor net, of the shear fan and the Mohr axes, and the fault net
//   with every fault of the page (its count the number of planes drawn) are
//   drawn with the first pair, each tensor's axes, Mohr circles and texts
//   (its id and r0 beside the net after the first tensor, its r0 on the Mohr
//   diagram, one under the other) with the first fault, and the curves for
//   every pair.
//   The s0 box holds every s0 curve of its page: on axis 6 while they stay
//   within its range, else on a copy of axis 6 that no axis keeps, its
//   range the union of the two widened outward to whole steps of one even
//   step (0.1, 0.2, 0.5, 1, ...) every one annotated, so that a small or
//   negative friction coefficient keeps its curves in a box that reads.
//   The observed rake is marked on the rake box's sides (r0 at the ends of
//   axis 5), clear of their annotations.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis.hpp"
#include "faults/faults.hpp"
#include "math/math.hpp"
#include "platform/numconv.hpp"
#include "platform/numtext.hpp"
#include "platform/stop.hpp"
#include "plot/axes.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr Ident kStt1onfs1{"stt1onfs1", " 2.7", "2013-05-03"};
constexpr int kR0Axis = 5;      // the standard r0 axis
constexpr int kS0Axis = 6;      // the standard s0 axis
constexpr int kRakeAxis = 12;   // the standard rake axis
constexpr int kFreeAxis = 1;    // redefined for tau_r and sn_r
constexpr float kS0Above = 1.08f;  // where s0 above 1 is shown

void wrong_type(std::string_view typnam, int idtyp, std::string_view need) {
  warninghead(kStt1onfs1);
  out1x("Data name = " + padded(typnam, 25));
  out1x("Data ID   = " + fmt_i(idtyp, 4));
  out1x("INCORRECT DATA TYPE");
  out1x(need);
  out1x("===> EXITING WITHOUT ACTION");
  warningtail00();
}

void select(int isub) { ssubplot(isub, 1); }

// The four boxes stand two by two: each leaves the X label of its top side
// to its bottom side (the upper ones stand under the nets, whose lower
// labels reach down to them; the lower ones under the upper boxes), the
// left ones draw their right sides plain (they repeat their left sides next
// to the right box's texts).
constexpr SideText kAll = SideText::kAll;
constexpr BoxSides kUpperLeft{kAll, SideText::kNone, kAll, SideText::kNoLabel};
constexpr BoxSides kUpperRight{kAll, kAll, kAll, SideText::kNoLabel};
constexpr BoxSides kLowerLeft{kAll, SideText::kNone, kAll, SideText::kNoLabel};
constexpr BoxSides kLowerRight{kAll, kAll, kAll, SideText::kNoLabel};
// Room between a marker of the rake box and the annotations, cm.
constexpr float kMarkerGap = 0.05f;
// An s0 value this far beyond axis 6 (rounding) still counts as inside.
constexpr float kS0Slack = 1.0e-4f;
// At most this many annotation intervals on a widened s0 box: its step is
// the first of 0.1, 0.2, 0.5, 1, 2, 5, ... that keeps within them and
// leaves every annotation room (only a negative friction coefficient gives
// s0 values far below 0).
constexpr int kS0Intervals = 12;
// The widened box's sides leave their labels to s0_labels.
constexpr BoxSides kWidenedSides{SideText::kNoLabel, SideText::kNoLabel, kAll, SideText::kNoLabel};

// The place of a box whose Y user range is [y1, y2].
BoxPlacement with_y(const BoxSides& sides, float y1, float y2) {
  BoxPlacement placed{sides};
  placed.own_y = true;
  placed.y1 = y1;
  placed.y2 = y2;
  return placed;
}

// Axis 1 from 0 to top, annotated every 0.05, labelled lab.
void free_axis(float top, const char* lab) {
  float usa1 = 0.0f, usa2 = top, wau1 = 0.0f, wau2 = top, waud = 0.05f, walas = 0.5f;
  std::string walab = lab;
  int nawdig = 1, nasubint = 5, nlabintk = 2;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, kFreeAxis, 1);
}

// [lo, hi] widened to hold the finite s0 values of w.
void widen_s0(const R0Sweep& w, float& lo, float& hi) {
  for (int k = 1; k <= kR0Samples; ++k) {
    if (!std::isfinite(w.s0(k))) continue;
    lo = std::min(lo, w.s0(k));
    hi = std::max(hi, w.s0(k));
  }
}

// Axis 6's numbers lent to the widened s0 box while it is drawn, put back
// when the loan ends: neither axis 6 nor any other axis keeps the widened
// range, and box 1 is left on axes 5 and 6 as for the box of axis 6.
class S0AxisLent {
 public:
  S0AxisLent()
      : usa1_(axisblk7a.usa1(kS0Axis)), usa2_(axisblk7a.usa2(kS0Axis)), wau1_(axisblk7a.wau1(kS0Axis)),
        wau2_(axisblk7a.wau2(kS0Axis)), waud_(axisblk7a.waud(kS0Axis)), nawdig_(axisblk7a.nawdig(kS0Axis)),
        nlabintk_(axisblk7a.nlabintk(kS0Axis)) {}
  ~S0AxisLent() {
    Axisblk7a& a = axisblk7a;
    a.usa1(kS0Axis) = usa1_;
    a.usa2(kS0Axis) = usa2_;
    a.wau1(kS0Axis) = wau1_;
    a.wau2(kS0Axis) = wau2_;
    a.waud(kS0Axis) = waud_;
    a.nawdig(kS0Axis) = nawdig_;
    a.nlabintk(kS0Axis) = nlabintk_;
  }
  S0AxisLent(const S0AxisLent&) = delete;
  S0AxisLent& operator=(const S0AxisLent&) = delete;

 private:
  float usa1_, usa2_, wau1_, wau2_, waud_;
  int nawdig_, nlabintk_;
};

// The annotation of value v as the axes write it with nawdig decimals.
std::string s0_annotation(float v, int nawdig) {
  std::string text(20, ' ');
  int nchar = 0;
  if (nawdig == 0) {
    intg2char(text, nchar, 20, saturating_trunc(std::round(v)));
  } else {
    real2charf1(text, nchar, nawdig, 20, v);
  }
  return text.substr(0, static_cast<std::size_t>(std::clamp(nchar, 0, 20)));
}

// The label of the widened box's annotated sides, centred on each, turned
// as the axes turn it, and clear of the widest annotation written there:
// the axes place it by the two end annotations alone, so that "-0.5" in
// the middle of a box from -3.0 would run into it.  The annotations start
// 0.6 walas out from the side, the label stands 0.2 walas beyond the
// widest (as far as the axes leave between the two).
void s0_labels(int n1, int n2, float step) {
  const Axisblk7a& a = axisblk7a;
  const float walas = a.walas(kS0Axis);
  const float h = 0.8f * walas, tl = 0.5f * h;
  float widest = 0.0f;
  for (int n = n1; n <= n2; ++n)
    widest = std::max(widest, text_width(s0_annotation(static_cast<float>(n) * step, a.nawdig(kS0Axis)), h));
  float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
  g1axbd(x1, x2, kR0Axis);
  g1axbd(y1, y2, kS0Axis);
  const float xu[2] = {x1, x2}, yu[2] = {y1, y2};
  float xc[2], yc[2];
  us2cm(xc, yc, xu, yu, 2);
  // the side at the smaller user x takes the left border type (as the box
  // draws it), the other the right one; a plain side writes no label
  const int border[2] = {a.ibborder(x1 <= x2 ? 1 : 2), a.ibborder(x1 <= x2 ? 2 : 1)};
  const std::string lab = trimmed(axisblk7b.walab(kS0Axis));
  float hkeep = 0.0f, akeep = 0.0f;
  int jkeep = 0;
  stextsize(hkeep, 3);
  stextangle(akeep, 3);
  stextalign(jkeep, 3);
  float lh = walas, up = 90.0f;
  stextsize(lh, 1);
  stextangle(up, 1);
  for (int i = 0; i < 2; ++i) {
    if (border[i] == 0) continue;
    const bool left = xc[i] < xc[1 - i];
    // left: on its baseline, the feet of its letters to the box, out by
    // their depth; right: hanging from its top
    int just = left ? -2 : -10;
    stextalign(just, 1);
    const float d = 2.0f * tl + widest + (left ? kTextDescent * walas : 0.0f);
    cmtext2(left ? xc[i] - d : xc[i] + d, 0.5f * (yc[0] + yc[1]), lab.empty() ? " " : lab);
  }
  stextsize(hkeep, 1);
  stextangle(akeep, 1);
  stextalign(jkeep, 1);
}

// The s0 box (subplot 10) for s0 values lo..hi (none when lo > hi): on
// axis 6 when they lie within its range (the box as it always was), else
// widened to hold them: the union of the two ranges, widened outward to
// whole steps of the first of 0.1, 0.2, 0.5, 1, ... that gives at most
// kS0Intervals intervals each taller than an annotation (the axes leave
// out an annotation that touches the one before), every step annotated
// (0 among them when the box holds 0), at axis 6's annotation size, with
// its label clear of them all.  The widened box is drawn on axis 6's
// numbers for its duration only (S0AxisLent).
void s0_box(float lo, float hi) {
  float a1 = 0.0f, a2 = 0.0f;
  g1axbd(a1, a2, kS0Axis);
  const float amin = std::min(a1, a2), amax = std::max(a1, a2);
  if (!(lo < amin - kS0Slack) && !(hi > amax + kS0Slack)) {
    box_on_axes(kR0Axis, kS0Axis, BoxPlacement{kLowerRight});
    return;
  }
  const float bottom = std::min(lo, amin), top = std::max(hi, amax);
  float xcm0 = 0.0f, ycm0 = 0.0f, xlcm = 0.0f, ylcm = 0.0f, x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, x1, x2, y1, y2, ixy, 3);
  const float annotation_height = 0.8f * axisblk7a.walas(kS0Axis);
  float step = 0.1f, n1 = 0.0f, n2 = 0.0f;
  for (int k = 0;; ++k) {
    // whole steps outward, a value within the slack of one counting as on it
    n1 = std::floor((bottom + kS0Slack) / step);
    n2 = std::ceil((top - kS0Slack) / step);
    const float intervals = n2 - n1;
    // an interval a hundredth taller than an annotation (rounding)
    const bool roomy = std::fabs(ylcm) > 1.01f * annotation_height * intervals;
    // two intervals about 0 are as few as any step gives
    if ((intervals <= static_cast<float>(kS0Intervals) && roomy) || intervals <= 2.0f) break;
    step *= k % 3 == 1 ? 2.5f : 2.0f;
  }
  const S0AxisLent lent;
  Axisblk7a& a = axisblk7a;
  float usa1 = n1 * step, usa2 = n2 * step;
  if (a1 > a2) std::swap(usa1, usa2);  // a reversed axis 6 stays reversed
  a.usa1(kS0Axis) = a.wau1(kS0Axis) = usa1;
  a.usa2(kS0Axis) = a.wau2(kS0Axis) = usa2;
  a.waud(kS0Axis) = usa2 >= usa1 ? step : -step;
  a.nlabintk(kS0Axis) = 1;
  if (step < 1.0f) a.nawdig(kS0Axis) = std::max(a.nawdig(kS0Axis), 1);
  box_on_axes(kR0Axis, kS0Axis, BoxPlacement{kWidenedSides});
  s0_labels(saturating_trunc(n1), saturating_trunc(n2), step);
}

void label(std::string text, int ilab) {
  int on = 1;
  srepstereolabel1(text, on, ilab, 1);
}

// "ID = " and the identifier of tensor t in at most 4 characters, and
// "r0 = " and its r0 with 2 decimals in at most 4.
std::string id_label(int t) {
  const Sttblk1& tb = sttblk1;
  std::string text;
  int nchar = 0;
  intg2char(text, nchar, 4, tb.istt(t, tb.jsttacol(tb.ividstt)));
  return "ID = " + text.substr(0, static_cast<std::size_t>(nchar));
}
std::string r0_label(int t) {
  const Sttblk1& tb = sttblk1;
  std::string text;
  int nchar = 0;
  real2charf1(text, nchar, 2, 4, tb.rstt(t, tb.jsttacol(tb.ivr0stt)));
  return "r0 = " + text.substr(0, static_cast<std::size_t>(nchar));
}

// The frame of the tensor net in subplot 6, with the id and r0 labels given.
void net_frame(const std::string& id, const std::string& r0, bool draw) {
  srepstereo0(7);
  label(sttblk2.finamstt, 6);
  label("S1,S2,S3", 4);
  label(id, 5);
  label(r0, 3);
  select(6);
  if (draw) repstereo();
}

// The tensor net: its frame and the tensor's axes with its id beside them;
// on a shared page the frame with the first pair, each later tensor's id
// and r0 as rows beside the net, and its axes once (with the first fault).
void tensor_net(int itensor, const R0Page* page) {
  Sttblk1& tb = sttblk1;
  const int id = tb.istt(itensor, tb.jsttacol(tb.ividstt));
  if (page == nullptr) {
    const std::string idl = id_label(itensor);  // in this order: their error blocks
    net_frame(idl, r0_label(itensor), true);
  } else {
    const std::size_t k = 2 * static_cast<std::size_t>(page->tensor);
    if (page->first_pair) {
      net_frame(page->texts[0], page->texts[1], true);
    } else {
      select(6);
    }
    if (!page->first_fault) return;
    if (k > 0) {
      draw_row(page->net, k - 2, page->texts[k]);
      draw_row(page->net, k - 1, page->texts[k + 1]);
      if (k - 2 == page->net.at.size()) draw_more_row(page->net);
    }
  }
  for (int i = 1; i <= 3; ++i) {
    int isymb = tb.isymbstt(2 * i - 1), isymba = tb.isymbstt(2 * i);
    sdspaxsymb(isymb, isymba, 1);
    const float az = tb.rstt(itensor, tb.jsttacol(tb.ivazstt(i)));
    const float pl = tb.rstt(itensor, tb.jsttacol(tb.ivplstt(i)));
    dspaxfapin(&az, &pl, &id, 1);
  }
}

void coefficient_table(const R0Sweep& w) {
  out1x(rule(38));
  out1x("|i|    ai|    bi|");
  for (int i = 1; i <= 3; ++i) {
    out1x("|" + fmt_i(i, 1) + "|" + fmt_f(w.siga(i), 6, 3) + "|" + fmt_f(w.sigb(i), 6, 3) + "|");
  }
  out1x(rule(38));
}

// Whether a box's frame is drawn: always for a pair alone, with the first
// pair of a shared page.
bool frames(const R0Page* page) { return page == nullptr || page->first_pair; }

// The observed rake is marked on the two sides of the rake box, each
// marker centred on its side: outside the curve's span of r0, and clear of
// the annotations of the sides, which stand 0.6 annotation sizes out; a
// symbol too large for that room moves into the box as far as it must.
void observed_markers(float observed) {
  float x1 = 0.0f, x2 = 0.0f;
  g1axbd(x1, x2, kR0Axis);
  float usa1 = 0.0f, usa2 = 0.0f, wau1 = 0.0f, wau2 = 0.0f, waud = 0.0f, walas = 0.0f;
  std::string walab;
  int nawdig = 0, nasubint = 0, nlabintk = 0;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, kRakeAxis, 3);
  float size = 0.0f;
  ssymbolsize(size, 3);
  const float inward = std::max(0.0f, 0.5f * std::fabs(size) - (0.6f * walas - kMarkerGap));
  const float xu[2] = {x1, x2}, yu[2] = {observed, observed};
  float xc[2], yc[2];
  us2cm(xc, yc, xu, yu, 2);
  const float sense = xc[1] >= xc[0] ? 1.0f : -1.0f;
  xc[0] += sense * inward;
  xc[1] -= sense * inward;
  float xs[2], ys[2];
  cm2us(xs, ys, xc, yc, 2);
  int kept = 0;
  ssymboltype(kept, 3);
  int filled_square = -4;
  ssymboltype(filled_square, 1);
  ussymbol(xs, ys, 2);
  ssymboltype(kept, 1);
}

void rake_box(const R0Sweep& w, float observed, const R0Page* page) {
  select(7);
  if (frames(page)) {
    std::string lab = "Rake";
    s1axlabel(lab, kRakeAxis, 1);
    box_on_axes(kR0Axis, kRakeAxis, BoxPlacement{kLowerLeft});
  }
  usline(w.r0.data(), w.rake.data(), kR0Samples);
  observed_markers(observed);
}

void shear_fan(const R0Sweep& w, const R0Page* page) {
  select(2);
  if (frames(page)) {
    const float hx[2] = {-0.5f, 0.5f}, hy[2] = {0.0f, 0.0f};
    usline(hx, hy, 2);
    const float vx[2] = {0.0f, 0.0f}, vy[2] = {-0.5f, 0.5f};
    usline(vx, vy, 2);
    int just = -10;
    stextalign(just, 1);
    ustext2(0.0f, -1.05f, "e1");
    just = -5;
    stextalign(just, 1);
    ustext2(1.05f, 0.0f, "e2");
  }
  const float px[4] = {0.0f, 2.0f * w.sigr(1, 2), 2.0f * w.sigr(kR0Samples, 2), 0.0f};
  const float py[4] = {0.0f, -2.0f * w.sigr(1, 1), -2.0f * w.sigr(kR0Samples, 1), 0.0f};
  uspolygon(px, py, 4);
}

// The Mohr frame of the tensor (subplot 11, its user box set): on a shared
// page the axes with the first pair, each tensor's circles and r0 text once.
void mohr_frame(float r0, const R0Page* page) {
  if (page == nullptr) {
    repmohr2(r0);
    return;
  }
  if (page->first_pair) repmohr_axes();
  if (!page->first_fault) return;
  repmohr_circles(r0);
  const std::size_t k = static_cast<std::size_t>(page->tensor);
  draw_row(page->mohr, k, page->texts[2 * k + 1]);
  if (k == page->mohr.at.size()) draw_more_row(page->mohr);
}

}  // namespace

void r0sweep(R0Sweep& w, const float* eg, const float* sg, float rake, float rmu) {
  Mat3 et, se;
  mtrans(et.data(), eg);
  m33x33(se.data(), et.data(), sg);
  for (int i = 1; i <= 3; ++i) {
    w.sigb(i) = se(i, 2) * se(3, 2);
    w.siga(i) = se(i, 1) * se(3, 1) + w.sigb(i);
  }
  for (int k = 1; k <= kR0Samples; ++k) {
    const float r0 = static_cast<float>(k - 1) / static_cast<float>(kR0Samples - 1);
    w.r0(k) = r0;
    for (int i = 1; i <= 3; ++i) w.sigr(k, i) = w.siga(i) - r0 * w.sigb(i);
    w.taur(k) = std::sqrt(w.sigr(k, 1) * w.sigr(k, 1) + w.sigr(k, 2) * w.sigr(k, 2));
    w.rake(k) = rake - panglerad(w.sigr(k, 1), w.sigr(k, 2));
    w.s0(k) = w.taur(k) + rmu * (1.0f - w.sigr(k, 3));
  }
  moducr(w.rake.data(), w.rake.data(), rad(360.0f), kR0Samples);
  for (int k = 1; k <= kR0Samples; ++k) {
    const float denom = w.s0(k);
    w.s0(k) = denom == 0.0f ? kS0Above : rmu / denom;
    if (w.s0(k) > 1.0f) w.s0(k) = kS0Above;
  }
}

R0Page r0_page(int if1, int if2, int it1, int it2, int iopt, float rmu) {
  R0Page page;
  page.if1 = if1;
  page.if2 = if2;
  page.s0_lo = std::numeric_limits<float>::infinity();
  page.s0_hi = -std::numeric_limits<float>::infinity();
  const Fsblk1& fb = fsblk1;
  const int p = fb.iplactfs;
  const int jrak = fb.jfsacol(fb.ivrak(p));
  for (int f = if1; f <= if2; ++f) {
    // a million pairs take seconds: a stop signal waits one fault at most
    stop_if_signalled();
    for (int t = it1; t <= it2; ++t) {
      R0Sweep w;
      r0sweep(w, &fb.egfs(1, 1, f, p), &sttblk1.sgstt(1, 1, t), fb.rfs(f, jrak), rmu);
      widen_s0(w, page.s0_lo, page.s0_hi);
    }
  }
  for (int t = it1; t <= it2; ++t) {
    page.texts.push_back(id_label(t));
    page.texts.push_back(r0_label(t));
  }
  net_frame(page.texts[0], page.texts[1], false);
  page.net = net_rows(std::vector<std::string>(page.texts.begin() + 2, page.texts.end()), 2, "tensors");
  if (iopt == 2) {
    select(11);
    mohr_user_box();
    std::vector<std::string> r0s;
    for (std::size_t k = 1; k < page.texts.size(); k += 2) r0s.push_back(page.texts[k]);
    page.mohr = mohr_r0_rows(r0s);
  }
  return page;
}

void stt1onfs1(int ifault, int itensor, int iopt, float rmu, const R0Page* page) {
  const Fsblk1& fb = fsblk1;
  if (fb.islipfs != 1) {
    wrong_type(fsblk2.typfsnam(fb.itypfs), fb.idtypfs(fb.itypfs), "NEED FAULT + SLIP DATA");
    return;
  }
  const int p = fb.iplactfs;
  const int jid = fb.jfsacol(fb.ividfs);
  const int jazi = fb.jfsacol(fb.ivazi(p));
  const int jdip = fb.jfsacol(fb.ivdip(p));
  const int jrak = fb.jfsacol(fb.ivrak(p));
  const Sttblk1& tb = sttblk1;
  if (tb.lr0stt != 1) {
    wrong_type(sttblk2.typsttnam(tb.itypstt), tb.idtypstt(tb.itypstt), "Si AXIS + R0 REQUIRED");
    return;
  }

  const float rake = fb.rfs(ifault, jrak);
  if (page == nullptr || page->first_pair) {
    // the fault, or every fault of a shared page, on one net with its count
    const int f1 = page == nullptr ? ifault : page->if1, f2 = page == nullptr ? ifault : page->if2;
    std::vector<float> strike, dip, rakes;
    std::vector<int> id;
    for (int f = f1; f <= f2; ++f) {
      strike.push_back(fb.rfs(f, jazi));
      dip.push_back(fb.rfs(f, jdip));
      rakes.push_back(fb.rfs(f, jrak));
      id.push_back(fb.ifs(f, jid));
    }
    int iptype = 1;
    int isymb[2] = {0, 4};
    spfsadri(iptype, 3, isymb, 1, strike.data(), dip.data(), rakes.data(), id.data(), static_cast<int>(id.size()),
             padded(fsblk2.titlefs, 80), padded(fsblk2.finamfs, 80), 1);
  }
  tensor_net(itensor, page);

  R0Sweep w;
  r0sweep(w, &fb.egfs(1, 1, ifault, p), &tb.sgstt(1, 1, itensor), rake, rmu);
  coefficient_table(w);

  rake_box(w, rake, page);
  select(10);
  if (frames(page)) {
    float lo = std::numeric_limits<float>::infinity(), hi = -lo;
    if (page != nullptr) {
      lo = page->s0_lo;
      hi = page->s0_hi;
    } else {
      widen_s0(w, lo, hi);
    }
    s0_box(lo, hi);
  }
  usline(w.r0.data(), w.s0.data(), kR0Samples);

  if (iopt == 1) {
    select(8);
    if (frames(page)) {
      free_axis(0.5f, "tau_r");
      box_on_axes(kR0Axis, kFreeAxis, with_y(kUpperLeft, 0.0f, 0.5f));
    }
    usline(w.r0.data(), w.taur.data(), kR0Samples);
    select(11);
    if (frames(page)) {
      free_axis(1.0f, "sn_r");
      box_on_axes(kR0Axis, kFreeAxis, with_y(kUpperRight, 0.0f, 1.0f));
    }
    usline(w.r0.data(), &w.sigr(1, 3), kR0Samples);
  } else if (iopt == 2) {
    shear_fan(w, page);
    select(11);
    mohr_user_box();
    mohr_frame(tb.rstt(itensor, tb.jsttacol(tb.ivr0stt)), page);
    usline(&w.sigr(1, 3), w.taur.data(), kR0Samples);
  }
}

}  // namespace qor
