// ghstsize, hstfrmplt, hstvalplt -- the extent, the frame and the values of
// one histogram, drawn in the user space of the current subplot that the
// caller made from the extent.
//   Plot type 1 is an X-Y histogram; types 2..9 are roses about the user
//   origin, the x axis in degrees and the radius in counts.  A vertex (t, r)
//   of a rose is (r cos t, r sin t) with x negated for types 6..9, y negated
//   for 3, 4, 6 and 9, then x and y exchanged for 4, 5, 8 and 9; an arc is
//   sampled at the plot angle t (types 2, 5), -t (3, 4), 180 - t (7, 8) or
//   t + 180 (6, 9), exchanged likewise, which lands on the same points.
//   A stored y range of zero height (an empty completed histogram) is drawn
//   as ymin..ymin + 1, so that the caller's subplot box stays usable; the
//   store keeps its values.
//   A rose's side labels (right and left) that would come nearer the
//   sheet's edge than kPageEdge go on more lines, broken at their blanks.
//   A rose's lower left label stands a text height under its corner, clear
//   of the lower right label of a rose to its left; when the bottom label is
//   drawn, on that one's baseline instead, ending a text height left of it
//   (or at its corner when that is further left), above the rose under it.
//   The bars and outlines of an X-Y histogram are cut at the frame's top
//   edge (the y maximum as drawn): a count above it, where the caller fixed
//   the y range beforehand, reaches the edge and no further.  Roses are
//   drawn at their full radius.
//   A histogram number outside 1..nusehst0 is reported and the last
//   histogram in use is drawn; with none in use nothing is drawn.
//   Reads: blkhst8.  Writes: nytichst0, nylabhst0 (frame); an invalid plot
//   type or style (values); cc2dbuff and the running-point count (scratch).
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "histograms/histograms.hpp"
#include "histograms/hst_detail.hpp"
#include "math/math.hpp"
#include "plot/axes.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

using namespace hst_detail;

constexpr Ident kGhstsize{"ghstsize", "3.4", "03-09-2009"};
constexpr Ident kHstfrmplt{"hstfrmplt", "7.0", "2013-04-30"};
constexpr Ident kHstvalplt{"hstvalplt", "5.0", "06-10-2009"};

// The number check of the drawing routines: false when no histogram is in
// use (nothing to draw), otherwise ihst is one in use afterwards.
bool check_number(const Ident& id, int& ihst, bool max_first) {
  if (in_use(ihst)) return true;
  errorhead(id);
  if (max_first) {
    line_max_hst();
    line_cur_hst();
    line_hst(ihst);
  } else {
    line_hst(ihst);
    line_cur_hst();
    line_max_hst();
  }
  line_hst_range();
  const int n = blkhst8.nusehst0;
  if (n < 1) {
    line("==> NO ACTION");
    errortail00();
    return false;
  }
  ihst = n;
  line_i3("==> RESET histogram nb =", n);
  errortail00();
  return true;
}

// The y maximum as drawn: ymin + 1 for a range of zero height.
float drawn_ymax(int ihst) {
  const float ymin = blkhst8.yminhst0(ihst);
  const float ymax = blkhst8.ymaxhst0(ihst);
  return ymax == ymin ? ymin + 1.0f : ymax;
}

// The rose switches of a plot type.
struct Rose {
  bool rose = false;
  bool negx = false;
  bool negy = false;
  bool swap = false;
};
Rose rose_of(int type) {
  Rose r;
  r.rose = type >= 2 && type <= 9;
  if (!r.rose) return r;
  r.negx = type >= 6;
  r.negy = type == 3 || type == 4 || type == 6 || type == 9;
  r.swap = type == 4 || type == 5 || type == 8 || type == 9;
  return r;
}

// The plot angle (degrees) of an axis value t.
float plot_angle(int type, float t) {
  switch (type) {
    case 3:
    case 4:
      return -t;
    case 6:
    case 9:
      return t + 180.0f;
    case 7:
    case 8:
      return 180.0f - t;
    default:
      return t;
  }
}

// Converts p points (t degrees, r) of the curve buffer to a rose in place.
void rose_convert(const Rose& ro, int p) {
  float* x = &cc2dbuff.xp(1);
  float* y = &cc2dbuff.yp(1);
  deg2rad(x, x, p);
  rt2xy(x, y, y, x, p);
  for (int i = 0; i < p; ++i) {
    if (ro.negx) x[i] = -x[i];
    if (ro.negy) y[i] = -y[i];
  }
}

void draw_line(const float* x, const float* y, int p, bool swap) {
  if (swap)
    usline(y, x, p);
  else
    usline(x, y, p);
}
void draw_polygon(const float* x, const float* y, int p, bool swap) {
  if (swap)
    uspolygon(y, x, p);
  else
    uspolygon(x, y, p);
}

// The buffer's first p points: converted for a rose, drawn as a line or a polygon.
void draw_buffer(const Rose& ro, int p, bool polygon) {
  if (ro.rose) rose_convert(ro, p);
  const float* x = &cc2dbuff.xp(1);
  const float* y = &cc2dbuff.yp(1);
  if (polygon)
    draw_polygon(x, y, p, ro.rose && ro.swap);
  else
    draw_line(x, y, p, ro.rose && ro.swap);
}

void set_points(int np) { scptnp(np, 1); }

// The y tic interval of a y range: the whole part of the range (+0.0001).
int y_tic_interval(float span) {
  const float f = span + 0.0001f;
  if (!(f >= 6.0f)) return 1;
  if (f > 25001.0f) return 10000;
  const int n = static_cast<int>(f);
  if (n <= 25) return 5;
  if (n <= 50) return 10;
  if (n <= 250) return 50;
  if (n <= 500) return 100;
  if (n <= 2500) return 500;
  if (n <= 5000) return 1000;
  if (n <= 25000) return 5000;
  return 10000;
}

void xy_frame(int ihst, float x1, float x2, float ymax, const BoxSides& sides) {
  Blkhst8& b = blkhst8;
  const int ix = b.ixhst0(ihst);
  const float ymin = b.yminhst0(ihst);
  const float xstep = (b.xbndhst0(1, ix) - b.xbndhst0(0, ix)) * static_cast<float>(b.nxtichst0(ix));
  float height = 0.0f;
  stextsize(height, 3);
  const int yint = b.nytichst0(ihst);
  int ysub = 1;
  if (yint == 5 || yint == 50 || yint == 500 || yint == 5000) ysub = 5;
  if (yint == 10 || yint == 100 || yint == 1000 || yint == 10000) ysub = 10;
  usbax6(x1, x2, ymin, ymax, x1, x2, xstep, b.labelhst0(5, ihst), 1, height, b.nxtichst0(ix), b.nxlabhst0(ix), ymin,
         ymax, static_cast<float>(yint), b.labelhst0(8, ihst), 0, height, ysub, b.nylabhst0(ihst), 0, 0, 1, 1, 1,
         sides);
  float xu = 0.5f * (x1 + x2);
  float yu = ymax;
  float xcm = 0.0f;
  float ycm = 0.0f;
  us2cm(&xcm, &ycm, &xu, &yu, 1);
  ycm += 0.1f;
  if (b.onlabelhst0(6, ihst) == 1) {
    int just = -2;
    stextalign(just, 1);
    cmtext2(xcm, ycm, b.labelhst0(6, ihst));
  }
}

// Lines of a side label of a rose, baseline to baseline, in text heights.
constexpr float kLabelPitch = 1.25f;

// A side label of a rose (1 right of it, justification -5; 3 left of it,
// -7) runs from its anchor (xu, yu) away from the rose.  Where it would come
// nearer the sheet's edge than kPageEdge it goes on more lines instead,
// broken at its blanks, each as long as the room allows, stacked about the
// anchor's height; a word that alone passes the edge moves in by what it
// lacks.  The justification is the caller's.
void side_label(float xu, float yu, bool rightwards, std::string_view text) {
  float xc = 0.0f, yc = 0.0f;
  us2cm(&xc, &yc, &xu, &yu, 1);
  float h = 0.0f;
  stextsize(h, 3);
  const float room = rightwards ? kPageWidth - kPageEdge - xc : xc - kPageEdge;
  const std::string t = trimmed(text);
  if (text_width(t, h) <= room) {
    ustext2(xu, yu, text);
    return;
  }
  std::vector<std::string> lines;
  std::size_t b = 0;
  while (b < t.size()) {
    std::size_t e = t.find(' ', b);
    if (e == std::string::npos) e = t.size();
    const std::string word = t.substr(b, e - b);
    if (!word.empty()) {
      if (!lines.empty() && text_width(lines.back() + " " + word, h) <= room) {
        lines.back() += " " + word;
      } else {
        lines.push_back(word);
      }
    }
    b = e + 1;
  }
  const float n = static_cast<float>(lines.size());
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const float w = text_width(lines[k], h);
    const float x = rightwards ? std::min(xc, kPageWidth - kPageEdge - w) : std::max(xc, kPageEdge + w);
    cmtext2(x, yc + 0.5f * (n - 1.0f - 2.0f * static_cast<float>(k)) * kLabelPitch * h, lines[k]);
  }
}

void rose_frame(int ihst, float x1, float x2, float ymax, const BoxSides& sides) {
  Blkhst8& b = blkhst8;
  const int ix = b.ixhst0(ihst);
  const int nbin = b.nbinhst0(ix);
  const int type = b.ipltypehst0(ihst);
  const Rose ro = rose_of(type);
  const float s = static_cast<float>(b.nytichst0(ihst));
  float* x = &cc2dbuff.xp(1);
  float* y = &cc2dbuff.yp(1);

  set_points(90);
  const float kmaxf = ymax + 0.0001f;
  const float kmax = std::isfinite(kmaxf) ? std::trunc(kmaxf) - 1.0f : 0.0f;
  const float span = std::fabs(x2 - x1);
  const bool full = span >= 359.9f;
  const float a1 = plot_angle(type, x1);
  const float a2 = plot_angle(type, x2);
  auto one_radius = [&](float r) {
    if (full) {
      circle(x, y, 90, 0.0f, 0.0f, r);
      usline(x, y, 90);
    } else {
      arcircledeg(x, y, 88, 0.0f, 0.0f, r, a1, a2);
      x[88] = 0.0f;
      y[88] = 0.0f;
      x[89] = x[0];
      y[89] = y[0];
      draw_line(x, y, 90, ro.swap);
    }
  };
  for (int k = 1; static_cast<float>(k) * s <= kmax; ++k) one_radius(static_cast<float>(k) * s);
  one_radius(ymax);

  set_points(2);
  const int m = b.nxtichst0(ix) >= 1 ? b.nxtichst0(ix) : 1;
  for (int j = 0; j <= nbin; ++j) {
    const bool long_tic = j == nbin || j % m == 0;
    const float r2 = (long_tic ? 1.08f : 1.05f) * ymax;
    float t = 0.0f;
    const float tdeg = b.xbndhst0(j, ix);
    deg2rad(&t, &tdeg, 1);
    float tx[2] = {1.02f * ymax * std::cos(t), r2 * std::cos(t)};
    float ty[2] = {1.02f * ymax * std::sin(t), r2 * std::sin(t)};
    for (int i = 0; i < 2; ++i) {
      if (ro.negx) tx[i] = -tx[i];
      if (ro.negy) ty[i] = -ty[i];
    }
    draw_line(tx, ty, 2, ro.swap);
  }

  struct Place {
    float x, y;
    int just;
    bool cut;
  };
  const float big = 1.1f * ymax;
  const Place places[kHstLabels] = {
      {big, 0.0f, -5, false},           {0.0f, big, -2, false},          {-big, 0.0f, -7, false},
      {0.0f, -big, -10, false},         {0.5f * ymax, -ymax, -5, true},  {0.5f * ymax, ymax, -5, true},
      {-0.5f * ymax, ymax, -7, true},   {-0.5f * ymax, -ymax, -7, true},
  };
  // The lower left label (8) is the count's: a frame drawn over another
  // one, whose left side keeps no label, leaves it to that one.  It stands
  // a text height under its corner, clear of the lower right label (5) of a
  // rose to its left, which reaches out of its rose on the same line; where
  // the bottom label (4) hangs under the rose, on that one's baseline and a
  // text height left of it instead (under it, it reached the top label of
  // a rose under this one).
  constexpr int kBottomLabel = 4;
  constexpr int kCountLabel = 8;
  const bool count_label = sides.left == SideText::kAll || sides.left == SideText::kLabelOnly;
  for (int l = 1; l <= kHstLabels; ++l) {
    if (b.onlabelhst0(l, ihst) != 1) continue;
    if (l == kCountLabel && !count_label) continue;
    const Place& p = places[l - 1];
    int just = p.just;
    stextalign(just, 1);
    const std::string& text = b.labelhst0(l, ihst);
    const std::string_view shown = p.cut ? std::string_view(text).substr(0, 10) : std::string_view(text);
    if (l == 1 || l == 3) {
      side_label(p.x, p.y, l == 1, shown);
      continue;
    }
    if (l != kCountLabel) {
      ustext2(p.x, p.y, shown);
      continue;
    }
    const bool beside_bottom = b.onlabelhst0(kBottomLabel, ihst) == 1;
    float xc = 0.0f, yc = 0.0f;
    us2cm(&xc, &yc, &p.x, &p.y, 1);
    float h = 0.0f;
    stextsize(h, 3);
    if (!beside_bottom) {
      cmtext2(xc, yc - h, shown);
      continue;
    }
    // the bottom label hangs from its anchor (top, centred): its baseline a
    // text height under it, where this label's middle is half a height over
    const Place& bottom = places[kBottomLabel - 1];
    float xb = 0.0f, yb = 0.0f;
    us2cm(&xb, &yb, &bottom.x, &bottom.y, 1);
    const float left_end = xb - 0.5f * text_width(trimmed(b.labelhst0(kBottomLabel, ihst)));
    cmtext2(std::min(xc, left_end - h), yb - 0.5f * h, shown);
  }
}

}  // namespace

void ghstsize(float& xmin, float& xmax, float& ymin, float& ymax, int& ihst) {
  if (!check_number(kGhstsize, ihst, true)) {
    xmin = 0.0f;
    xmax = 1.0f;
    ymin = 0.0f;
    ymax = 1.0f;
    return;
  }
  const Blkhst8& b = blkhst8;
  const int ix = b.ixhst0(ihst);
  xmin = b.xbndhst0(0, ix);
  xmax = b.xbndhst0(b.nbinhst0(ix), ix);
  ymin = b.yminhst0(ihst);
  ymax = drawn_ymax(ihst);
}

void hstfrmplt(int& ihst, const BoxSides& sides) {
  if (!check_number(kHstfrmplt, ihst, false)) return;
  Blkhst8& b = blkhst8;
  float angle = 0.0f;
  int just = 0;
  stextangle(angle, 3);
  stextalign(just, 3);
  float zero = 0.0f;
  stextangle(zero, 1);

  const int ix = b.ixhst0(ihst);
  const float x1 = b.xbndhst0(0, ix);
  const float x2 = b.xbndhst0(b.nbinhst0(ix), ix);
  const float ymax = drawn_ymax(ihst);
  b.nytichst0(ihst) = y_tic_interval(ymax - b.yminhst0(ihst));
  b.nylabhst0(ihst) = 1;

  const int type = b.ipltypehst0(ihst);
  if (type == 1) {
    xy_frame(ihst, x1, x2, ymax, sides);
  } else if (type >= 2 && type <= 9) {
    rose_frame(ihst, x1, x2, ymax, sides);
  } else {
    warninghead(kHstfrmplt);
    line_i3("plot type =", type);
    line_range("is outside [", 1, 9);
    line("==> NO ACTION");
    warningtail00();
  }
  stextangle(angle, 1);
  stextalign(just, 1);
}

void hstvalplt(int& ihst) {
  if (!check_number(kHstvalplt, ihst, false)) return;
  Blkhst8& b = blkhst8;

  int type = b.ipltypehst0(ihst);
  if (type < 1 || type > 9) {
    warninghead(kHstvalplt);
    line_i3("Plot type =", type);
    line_range("is outside [", 1, 9);
    shstplotype(type, ihst, 5);
    type = b.ipltypehst0(ihst);
    line_i3("==> RESET plot type =", type);
    warningtail00();
  }
  const Rose ro = rose_of(type);

  int style = b.iplstylehst0(ihst);
  if (style != 0 && style != 1 && style != 10 && style != 11 && style != 12) {
    warninghead(kHstvalplt);
    line_i3("Plot style =", style);
    out1x("is outside [ " + fmt_i(0, 3) + " , " + fmt_i(1, 3) + " ]U[ " + fmt_i(10, 3) + " , " + fmt_i(12, 3) + " ]");
    shstplotstyle(style, ihst, 5);
    style = b.iplstylehst0(ihst);
    line_i3("==> RESET plot style =", style);
    warningtail00();
  }

  const bool filled = style >= 10;
  int kept_fill = 0;
  if (filled) {
    sfillcolor(kept_fill, 3);
    int fill = b.iplflcolhst0(ihst);
    sfillcolor(fill, 1);
  }

  const int ix = b.ixhst0(ihst);
  const int nbin = b.nbinhst0(ix);
  auto bound = [&](int j) { return b.xbndhst0(j, ix); };
  const bool cut = !ro.rose;
  const float top = drawn_ymax(ihst);
  auto count = [&](int i) {
    const float c = static_cast<float>(b.nycthst0(i, ihst));
    return cut && c > top ? top : c;
  };
  Cc2dbuff& c = cc2dbuff;

  switch (style) {
    case 0:
    case 10: {
      const int p = 2 * nbin + 3;
      set_points(p);
      c.xp(1) = bound(0);
      c.yp(1) = 0.0f;
      for (int i = 1; i <= nbin; ++i) {
        c.xp(2 * i) = bound(i - 1);
        c.yp(2 * i) = count(i);
        c.xp(2 * i + 1) = bound(i);
        c.yp(2 * i + 1) = count(i);
      }
      c.xp(2 * nbin + 2) = bound(nbin);
      c.yp(2 * nbin + 2) = 0.0f;
      c.xp(2 * nbin + 3) = bound(0);
      c.yp(2 * nbin + 3) = 0.0f;
      if (style == 0)
        draw_buffer(ro, p - 1, false);
      else
        draw_buffer(ro, p, true);
      break;
    }
    case 1: {
      const int p = 3 * nbin + 1;
      set_points(p);
      for (int i = 1; i <= nbin; ++i) {
        c.xp(3 * i - 2) = bound(i - 1);
        c.yp(3 * i - 2) = 0.0f;
        c.xp(3 * i - 1) = bound(i - 1);
        c.yp(3 * i - 1) = count(i);
        c.xp(3 * i) = bound(i);
        c.yp(3 * i) = count(i);
      }
      c.xp(p) = bound(nbin);
      c.yp(p) = 0.0f;
      draw_buffer(ro, p, false);
      break;
    }
    case 11: {
      set_points(5);
      for (int i = 1; i <= nbin; ++i) {
        const float xs[5] = {bound(i - 1), bound(i - 1), bound(i), bound(i), bound(i - 1)};
        const float ys[5] = {0.0f, count(i), count(i), 0.0f, 0.0f};
        for (int k = 0; k < 5; ++k) {
          c.xp(k + 1) = xs[k];
          c.yp(k + 1) = ys[k];
        }
        draw_buffer(ro, 5, true);
      }
      break;
    }
    default: {  // 12: one cell per datum
      set_points(5);
      for (int i = 1; i <= nbin; ++i) {
        const float xs[5] = {bound(i - 1), bound(i - 1), bound(i), bound(i), bound(i - 1)};
        float ang[5];
        for (int k = 0; k < 5; ++k) {
          const float a = ro.rose ? plot_angle(type, xs[k]) : xs[k];
          deg2rad(&ang[k], &a, 1);
        }
        const int n = b.nycthst0(i, ihst);
        for (int j = 1; j <= n; ++j) {
          const float lo = static_cast<float>(j - 1);
          if (cut && lo >= top) break;
          const float hi = cut && static_cast<float>(j) > top ? top : static_cast<float>(j);
          const float ys[5] = {lo, hi, hi, lo, lo};
          for (int k = 0; k < 5; ++k) {
            if (ro.rose) {
              c.xp(k + 1) = ys[k] * std::cos(ang[k]);
              c.yp(k + 1) = ys[k] * std::sin(ang[k]);
            } else {
              c.xp(k + 1) = xs[k];
              c.yp(k + 1) = ys[k];
            }
          }
          draw_polygon(&c.xp(1), &c.yp(1), 5, ro.rose && ro.swap);
        }
      }
      break;
    }
  }

  if (filled) sfillcolor(kept_fill, 1);
}

}  // namespace qor
