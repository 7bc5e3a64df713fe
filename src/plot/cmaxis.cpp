// cmaxis -- one straight axis on paper, in cm: cmtic2 (ticks and subticks),
// cmaxis11 (every nlabintk-th tick annotated), cmaxis01 (every tick).
//   Sizes from the annotation size walas: text height h = 0.8 walas, tick
//   tl = 0.5 h, subtick 0.5 tl, annotation anchors 1.5 tl from the axis,
//   label height walas at 2 tl + h (annotations along the axis) or
//   2 tl + awid (across it) from the axis; across it, a label that turns
//   the feet of its letters to the axis (on its baseline) a further
//   0.21 walas out, the depth of its descenders.
//   Steps of an axis: the axis line; r := waud (wau2 - wau1 when 0) and
//   nint := (wau2 - wau1) / r intervals; ntics := int(nint + 0.0001) + 1
//   ticks, the last partial interval getting int(rest x nasubint + 0.0001)
//   subticks; annotations at 1.5 tl along the tick direction u, upright;
//   the label at the middle of the axis on the tick side.
//   Whole values (nawdig 0) are truncated toward zero, except that a value
//   within 0.0001 x |r| of a whole number is that number: the steps
//   wau1 + r (i - 1) are single-precision sums that can land just below it.
//   Crowded annotations: one whose box (0.6 h per character by h, placed by
//   its justification) would touch the box of the last one written is left
//   out; the first and the last are always written, the last in place of
//   the ones before it that it would touch.
//   Failures, each one warning block: a zero or wrong-signed increment
//   (reset, then drawn; equal bounds with a zero increment leave nothing to
//   tick); identical bounds; more than kMaxTics ticks and subticks.  The
//   last two skip the ticks and annotations; line and label are drawn.
//   cmaxis11_parts draws the parts a box side asks for: the line always, the
//   ticks and annotations, the label (its increment warnings as cmaxis11's).
//   Reads: the text attributes (restored on return).   Writes: the plot.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "math/math.hpp"
#include "platform/numconv.hpp"
#include "platform/numtext.hpp"
#include "plot/axes.hpp"
#include "plot/axes_lines.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kCmtic2{"cmtic2", " 4.1", "2012-05-09"};
constexpr Ident kCmaxis11{"cmaxis11", " 3.1", "2012-05-09"};
constexpr Ident kCmaxis01{"cmaxis01", " 2.1", "2012-05-09"};

// Ticks and subticks together beyond this many would flood the plot file
// (an increment far too small for its range, a huge subtick count).
constexpr float kMaxTics = 100000.0f;
constexpr int kMaxTextLen = 20;

void two_point(float xa, float ya, float xb, float yb) {
  const float x[2] = {xa, xb};
  const float y[2] = {ya, yb};
  cmline(x, y, 2);
}

// The depth of a text's letters under its baseline, times its height.
constexpr float kDescent = 0.21f;

// The same guard as the tick count's: a fraction of the increment.
constexpr float kWholeGuard = 0.0001f;

// The whole value written for v on an axis of increment r: the whole number
// v lies within the guard of, otherwise v truncated toward zero.
int whole_value(float v, float r) {
  const float w = std::round(v);
  if (std::fabs(v - w) <= kWholeGuard * std::fabs(r)) return saturating_trunc(w);
  return saturating_trunc(v);
}

// Annotation text of value v on an axis of increment r.
std::string annotation(float v, float r, int nawdig) {
  std::string text(kMaxTextLen, ' ');
  int nchar = 0;
  if (nawdig == 0) {
    intg2char(text, nchar, kMaxTextLen, whole_value(v, r));
  } else {
    real2charf1(text, nchar, nawdig, kMaxTextLen, v);
  }
  return text.substr(0, static_cast<std::size_t>(std::clamp(nchar, 0, kMaxTextLen)));
}

// Width in characters of the wider annotation at the two ends.
float annotation_width(float wau1, float wau2, float r, int nawdig) {
  std::string text(kMaxTextLen, ' ');
  int n1 = 0;
  int n2 = 0;
  float w = 0.0f;
  if (nawdig == 0) {
    intg2char(text, n1, kMaxTextLen, whole_value(std::fabs(wau1), r));
    intg2char(text, n2, kMaxTextLen, whole_value(std::fabs(wau2), r));
    w = static_cast<float>(std::max(n1, n2));
  } else {
    real2charf1(text, n1, nawdig, kMaxTextLen, std::fabs(wau1));
    real2charf1(text, n2, nawdig, kMaxTextLen, std::fabs(wau2));
    w = static_cast<float>(std::max(n1, n2)) - 0.5f;
  }
  if (wau1 < 0.0f || wau2 < 0.0f) w -= 0.5f;
  return w;
}

// The box of an annotation from its anchor, along its text and across it
// (cm): 0.6 x height per character by the height, placed as the
// justification places the text (|just| mod 4: 0, 1 left end, 2 centre,
// 3 right end; div 4: 0 baseline, 1 middle, 2 top).
struct Span {
  float lo, hi;
};
Span along_text(int just, float width) {
  switch (std::abs(just) % 4) {
    case 2: return {-0.5f * width, 0.5f * width};
    case 3: return {-width, 0.0f};
    default: return {0.0f, width};
  }
}
Span across_text(int just, float height) {
  switch (std::abs(just) / 4) {
    case 0: return {0.0f, height};
    case 1: return {-0.5f * height, 0.5f * height};
    default: return {-height, 0.0f};
  }
}

struct Annotation {
  std::string text;
  float x, y;  // anchor, cm
};

// Whether the boxes of two annotations written with height h, angle ta
// (degrees) and justification just touch or overlap.
bool touching(const Annotation& a, const Annotation& b, float h, float ta, int just) {
  const float t = rad(ta);
  const float ex = std::cos(t), ey = std::sin(t);
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float de = dx * ex + dy * ey;    // b's anchor from a's, along the text
  const float dn = -dx * ey + dy * ex;   // and across it
  const Span ea = along_text(just, 0.6f * h * static_cast<float>(a.text.size()));
  const Span eb = along_text(just, 0.6f * h * static_cast<float>(b.text.size()));
  const Span n = across_text(just, h);
  const bool along = std::max(ea.lo, de + eb.lo) <= std::min(ea.hi, de + eb.hi);
  const bool across = std::max(n.lo, dn + n.lo) <= std::min(n.hi, dn + n.hi);
  return along && across;
}

// The annotations to write, in order: the first; each next one that does
// not touch the last kept; the last, for which the kept ones it would touch
// (never the first) make way.
std::vector<Annotation> uncrowded(const std::vector<Annotation>& all, float h, float ta, int just) {
  std::vector<Annotation> kept;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Annotation& a = all[i];
    if (kept.empty()) {
      kept.push_back(a);
    } else if (i + 1 < all.size()) {
      if (!touching(kept.back(), a, h, ta, just)) kept.push_back(a);
    } else {
      while (kept.size() > 1 && touching(kept.back(), a, h, ta, just)) kept.pop_back();
      kept.push_back(a);
    }
  }
  return kept;
}

void bounds_lines(float wau1, float wau2, float waud) {
  axl::warn_value("initial value      =", wau1);
  axl::warn_value("final   value      =", wau2);
  axl::warn_value("increment          =", waud);
}

// The axis of cmaxis11 (nlabintk as given) and cmaxis01 (1); the line
// always, the ticks and annotations when ticked, the label when labelled.
void draw_axis(const Ident& id, float x1, float y1, float x2, float y2, float tickang,
               int nasubint, int nlabintk, float wau1, float wau2, float waud, int nawdig,
               float walas, int iside, std::string_view walab, bool ticked = true,
               bool labelled = true) {
  float hkeep = 0.0f;
  float akeep = 0.0f;
  int jkeep = 0;
  stextsize(hkeep, 3);
  stextangle(akeep, 3);
  stextalign(jkeep, 3);

  const float h = 0.8f * walas;
  const float tl = 0.5f * h;
  const float vx = x2 - x1;
  const float vy = y2 - y1;
  const float axang = pangledeg(vx, vy);
  two_point(x1, y1, x2, y2);

  float r = waud == 0.0f ? wau2 - wau1 : waud;
  float nint = (wau2 - wau1) / r;
  bool draw_tics = true;
  if (waud == 0.0f || nint < 0.0f) {
    if (nint < 0.0f) {
      r = -r;
      nint = -nint;
    }
    warninghead(id);
    out1x("Inconsistent annotation increment:");
    bounds_lines(wau1, wau2, waud);
    axl::warn_value("=> RESET increment =", r);
    warningtail00();
    // Equal bounds with a zero increment: 0/0, nothing to tick.
    if (r == 0.0f) draw_tics = false;
  } else if (nint == 0.0f) {
    warninghead(id);
    out1x("Identical annotation bounds:");
    bounds_lines(wau1, wau2, waud);
    out1x("=> SKIPPING TICS");
    warningtail00();
    draw_tics = false;
  }
  if (draw_tics && !(nint * static_cast<float>(std::max(1, nasubint)) <= kMaxTics)) {
    warninghead(id);
    out1x("Too many tics:");
    bounds_lines(wau1, wau2, waud);
    out1x("=> SKIPPING TICS");
    warningtail00();
    draw_tics = false;
  }

  float tka = tickang;
  na180(tka);
  const float a = rad(tka + axang);
  const float ux = std::cos(a);
  const float uy = std::sin(a);

  if (draw_tics && ticked) {
    const int ntic = saturating_trunc(nint + 0.0001f);
    const int ntics = ntic + 1;
    const int nlast =
        saturating_trunc((nint - static_cast<float>(ntic)) * static_cast<float>(nasubint) + 0.0001f);
    const float daxtic[2] = {vx / nint, vy / nint};
    const float orig[2] = {x1, y1};
    const float dtic[2] = {tl * ux, tl * uy};
    cmtic2(orig, daxtic, dtic, 0.5f, ntics, nasubint, nlast);

    float ta = 0.0f;
    int just = 0;
    if (iside == 2) {
      ta = axang;
      na180(ta);
      if (ta > -90.0f && ta <= 90.0f) {
        just = tka >= 0.0f ? -2 : -10;
      } else {
        na90(ta);
        just = tka >= 0.0f ? -10 : -2;
      }
    } else {
      ta = axang + tka;
      na180(ta);
      if (ta > -90.0f && ta <= 90.0f) {
        just = -5;
      } else {
        na90(ta);
        just = -7;
      }
    }
    float hset = h;
    stextsize(hset, 1);
    stextangle(ta, 1);
    stextalign(just, 1);
    // Below 1 (left open by the set-up): every tick.
    const int step = std::max(1, nlabintk);
    float ax = x1 + 1.5f * tl * ux;
    float ay = y1 + 1.5f * tl * uy;
    std::vector<Annotation> all;
    for (int i = 1; i <= ntics; ++i) {
      if ((i - 1) % step == 0) {
        const float v = wau1 + r * static_cast<float>(i - 1);
        all.push_back({annotation(v, r, nawdig), ax, ay});
      }
      ax += daxtic[0];
      ay += daxtic[1];
    }
    for (const Annotation& w : uncrowded(all, h, ta, just)) cmtext2(w.x, w.y, w.text);
  }

  float ta = axang;
  na180(ta);
  int just = 0;
  if (ta > -90.0f && ta <= 90.0f) {
    just = tka >= 0.0f ? -2 : -10;
  } else {
    na90(ta);
    just = tka >= 0.0f ? -10 : -2;
  }
  float d = iside == 2 ? 2.0f * tl + h : 2.0f * tl + 0.6f * h * annotation_width(wau1, wau2, r, nawdig);
  // Across the axis, a label on its baseline (-2) turns the feet of its
  // letters to the annotations: it stands further out by their depth, or
  // its descenders ("g" of "Tectonic regime") reach the annotations.
  if (iside != 2 && just == -2) d += kDescent * walas;
  float lh = walas;
  stextsize(lh, 1);
  stextangle(ta, 1);
  stextalign(just, 1);
  std::string label = trimmed(walab);
  if (label.empty()) label = " ";
  if (labelled) cmtext2(x1 + 0.5f * vx + d * ux, y1 + 0.5f * vy + d * uy, label);

  stextsize(hkeep, 1);
  stextangle(akeep, 1);
  stextalign(jkeep, 1);
}

}  // namespace

void cmtic2(const float* orig, const float* cmaxtic, const float* dtic, float rsub, int ntics,
            int nsub, int nlast) {
  if (ntics < 1) {
    warninghead(kCmtic2);
    out1x("ntics = " + fmt_i(ntics, 6) + " < 1 ==> NO TICKMARKS");
    warningtail00();
    return;
  }
  float sx = 0.0f;
  float sy = 0.0f;
  if (nsub >= 1) {
    sx = cmaxtic[0] / static_cast<float>(nsub);
    sy = cmaxtic[1] / static_cast<float>(nsub);
  }
  const float subx = rsub * dtic[0];
  const float suby = rsub * dtic[1];
  float bx = orig[0];
  float by = orig[1];
  for (int k = 1; k <= ntics; ++k) {
    if (k > 1) {
      bx += cmaxtic[0];
      by += cmaxtic[1];
    }
    two_point(bx, by, bx + dtic[0], by + dtic[1]);
    const int m = k < ntics ? nsub - 1 : nlast;
    float px = bx;
    float py = by;
    for (int j = 1; j <= m; ++j) {
      px += sx;
      py += sy;
      two_point(px, py, px + subx, py + suby);
    }
  }
}

void cmaxis11(float x1, float y1, float x2, float y2, float tickang, int nasubint, int nlabintk,
              float wau1, float wau2, float waud, int nawdig, float walas, int iside,
              std::string_view walab) {
  draw_axis(kCmaxis11, x1, y1, x2, y2, tickang, nasubint, nlabintk, wau1, wau2, waud, nawdig, walas,
            iside, walab);
}

void cmaxis01(float x1, float y1, float x2, float y2, float tickang, int nasubint, float wau1,
              float wau2, float waud, int nawdig, float walas, int iside, std::string_view walab) {
  draw_axis(kCmaxis01, x1, y1, x2, y2, tickang, nasubint, 1, wau1, wau2, waud, nawdig, walas, iside,
            walab);
}

void cmaxis11_parts(float x1, float y1, float x2, float y2, float tickang, int nasubint,
                    int nlabintk, float wau1, float wau2, float waud, int nawdig, float walas,
                    int iside, std::string_view walab, bool ticked, bool labelled) {
  draw_axis(kCmaxis11, x1, y1, x2, y2, tickang, nasubint, nlabintk, wau1, wau2, waud, nawdig, walas,
            iside, walab, ticked, labelled);
}

}  // namespace qor
