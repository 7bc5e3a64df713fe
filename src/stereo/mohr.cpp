// mohr -- the reduced Mohr frame: its settings (srepmohr), the frame for one
// stress ratio (repmohr2) and friction lines (s0line).
//
// Frame geometry, user units of the current subplot:
//   normal-stress axis  (0, 0) to (1.05, 0); label at (1.03, -0.02), angle 0,
//                       justification -9
//   shear-stress axis   (0, 0) to (0, 0.53), from (0, -0.53) for a full
//                       diagram; label at (-0.03, 0.455), angle 90, -3
//   circles             centre (1 - r0)/2 radius (1 - r0)/2; centre 0.5
//                       radius 0.5; centre 1 - r0/2 radius r0/2 (on y = 0)
//   r0 texts            one under the other (mohr_r0_rows), just above the
//                       frame, right-aligned on its right end, when the subplot
//                       holds them there, else beside it on the right, from
//                       its top; clear of the circles, the friction lines,
//                       the axes and the data symbols within the circles
//   general label       (0.5, -0.05), full diagram (0.5, -0.55), angle 0, -10
// The user box of a subplot that holds the diagram (mohr_user_box) is 0..1 by
// 0..0.5, by -0.5..0.5 for a full diagram, with equal scales: the whole frame
// stays in the subplot, and its labels stand where they stand in a half
// diagram, relative to the frame.  The r0 texts of a full diagram, whose
// circles fill the subplot's height, go beside it on the right when there is
// room, else in one row just above the frame, as in a half diagram.
// A friction line of slope rmu passes through (1, rmu/s0) and starts at zero
// normal stress; it ends at normal stress 1 when its shear stress there,
// rmu/s0, is at most 0.53 (the top of the frame), and is cut at shear 0.53
// otherwise.  Testing rmu/s0 rather than s0 against rmu/0.53 keeps lines of
// negative s0 (whose shear falls with s0) and a slope of 0 inside the frame
// with finite ends.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"

namespace qor {

Mohfram mohfram;

namespace {

constexpr Ident kSrepmohr{"srepmohr", " 2.0", "05-10-2009"};
constexpr Ident kS0line{"s0line", " 2.0", "05-10-2009"};

constexpr int kCarrierWidth = 20;  // the main program's label carriers
constexpr float kTop = 0.53f;      // shear stress at the top of the frame
constexpr float kClear = 0.15f;    // cm between the r0 texts and the diagram
constexpr float kRowPitch = 1.25f; // r0 texts, baseline to baseline, text heights

void draw_segment(float xa, float ya, float xb, float yb) {
  const float x[2] = {xa, xb};
  const float y[2] = {ya, yb};
  usline(x, y, 2);
}

void show_menu(const std::string& xlab, const std::string& ylab, const std::string& glab, int np,
               int ifull) {
  submenuhead(kSrepmohr);
  out1x(rule(43));
  out1x("MOHR FRAME PARAMETERS :");
  out1x(rule(43));
  out1x("nb of points for full circle ..10 " + fmt_i(np, 4));
  out1x("full or half Mohr .............20 " + fmt_i(ifull, 4));
  out1x("xlabel .......................... " + padded(xlab, kCarrierWidth));
  out1x("ylabel .......................... " + padded(ylab, kCarrierWidth));
  out1x("general label ................... " + padded(glab, kCarrierWidth));
  out1x(rule(43));
  out1x("EXIT ..........................99");
  menutail();
}

// The text angle and justification, put back when the drawing is done.
class Kept {
 public:
  Kept() {
    stextangle(angle_, 3);
    stextalign(justif_, 3);
  }
  ~Kept() {
    stextangle(angle_, 1);
    stextalign(justif_, 1);
  }
  Kept(const Kept&) = delete;
  Kept& operator=(const Kept&) = delete;

 private:
  float angle_ = 0.0f;
  int justif_ = 0;
};

bool full_diagram() { return mohfram.ifull == 1; }

void set_text(float angle, int justif) {
  stextangle(angle, 1);
  stextalign(justif, 1);
}

void draw_axes() {
  const bool full = full_diagram();
  draw_segment(0.0f, 0.0f, 1.05f, 0.0f);
  set_text(0.0f, -9);
  ustext2(1.03f, -0.02f, mohfram.xlab);
  draw_segment(0.0f, full ? -kTop : 0.0f, 0.0f, kTop);
  set_text(90.0f, -3);
  ustext2(-0.03f, 0.455f, mohfram.ylab);
}

void draw_circles(float r0) {
  const float span = full_diagram() ? rad(360.0f) : rad(180.0f);
  const float r32 = (1.0f - r0) / 2.0f;
  const float r21 = r0 / 2.0f;
  usacircle(r32, 0.0f, r32, 0.0f, span, mohfram.np);
  usacircle(0.5f, 0.0f, 0.5f, 0.0f, span, mohfram.np);
  usacircle(1.0f - r21, 0.0f, r21, 0.0f, span, mohfram.np);
}

void draw_general_label() {
  set_text(0.0f, -10);
  ustext2(0.5f, full_diagram() ? -0.55f : -0.05f, mohfram.glab);
}

}  // namespace

void srepmohr(std::string& xlab, std::string& ylab, std::string& glab, int& np, int& ifull, int inter) {
  if (inter == 2 || inter == 3) {
    xlab = padded(mohfram.xlab, kCarrierWidth);
    ylab = padded(mohfram.ylab, kCarrierWidth);
    glab = padded(mohfram.glab, kCarrierWidth);
    np = mohfram.np;
    ifull = mohfram.ifull;
  } else if (inter == 4 || inter == 5) {
    submenuhead(kSrepmohr);
    out1x("INITIALIZING MOHR FRAME PARAMETERS");
    np = 200;
    ifull = 2;
    xlab = "Sn";
    ylab = "tau";
    glab = "Reduced Mohr";
  }
  if (inter % 2 == 0) {
    for (;;) {
      show_menu(xlab, ylab, glab, np, ifull);
      int ans = 99;
      int ierr = 0;
      inintegdef(ans, "your choice", 99, ierr);
      if (ans == 99) break;
      if (ans == 10) {
        inintegvindef(np, "nb of pts per curve", np, 1, 1000, ierr);
      } else if (ans == 20) {
        out1x("do not draw mohr frame .....0");
        out1x("full mohr ..................1");
        out1x("half mohr ..................2");
        inintegvindef(ifull, "your choice", ifull, 0, 2, ierr);
      }
    }
  }
  mohfram.np = np;
  mohfram.ifull = ifull;
  mohfram.xlab = padded(xlab, 3);
  mohfram.ylab = padded(ylab, 3);
  mohfram.glab = padded(glab, 20);
}

std::string mohr_r0_text(float r0) {
  std::string value(4, ' ');
  int nchar = 0;
  real2charf1(value, nchar, 2, 4, r0);
  return "r0 = " + value.substr(0, static_cast<std::size_t>(nchar));
}

void mohr_user_box() {
  float xcm0 = 0.0f, ycm0 = 0.0f, xlcm = 0.0f, ylcm = 0.0f;
  float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, x1, x2, y1, y2, ixy, 3);
  x1 = 0.0f;
  x2 = 1.0f;
  y1 = full_diagram() ? -0.5f : 0.0f;
  y2 = 0.5f;
  ixy = 1;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, x1, x2, y1, y2, ixy, 1);
}

RowsLayout mohr_r0_rows(const std::vector<std::string>& texts) {
  float xcm0 = 0.0f, ycm0 = 0.0f, xlcm = 0.0f, ylcm = 0.0f;
  float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, x1, x2, y1, y2, ixy, 3);
  float h = 0.0f, size = 0.0f;
  stextsize(h, 3);
  ssymbolsize(size, 3);
  size = std::fabs(size);
  // the frame's corners, its top and the top of the circles, cm
  const float u[3] = {0.0f, 1.0f, 1.0f}, v[3] = {0.0f, kTop, 0.5f};
  float xs[3], ys[3];
  us2cm(xs, ys, u, v, 3);
  // a subplot without a box (matrix form) reaches to the page's edges
  const bool box = xlcm > 0.0f && ylcm > 0.0f;
  const float top = box ? ycm0 + ylcm : kPageHeight - kPageEdge;
  const float edge = box ? xcm0 + xlcm : kPageWidth - kPageEdge;
  RowArea above;
  above.x0 = xs[0];
  above.x1 = xs[1];
  above.y0 = std::max(ys[1], ys[2] + size) + kClear;
  above.y1 = top;
  above.from_right = true;
  above.low = true;
  RowArea right;
  right.x0 = xs[1] + size + kClear;
  right.x1 = edge > kPageWidth / 2.0f ? kPageWidth - kPageEdge : edge;
  right.y0 = ys[0] + kClear;
  right.y1 = ys[1];
  if (!full_diagram()) return lay_out_rows(texts, 1, {above, right}, h, kRowPitch, "tensors");
  // the circles of a full diagram fill the subplot's height: one row over it
  RowArea over = above;
  over.y1 = over.y0 + (kTextAscent + kTextDescent) * h;
  return lay_out_rows(texts, 1, {above, right, over}, h, kRowPitch, "tensors");
}

void repmohr2(float r0) {
  if (mohfram.ifull == 0) return;
  const Kept kept;
  draw_axes();
  draw_circles(r0);
  const std::string text = mohr_r0_text(r0);
  draw_row(mohr_r0_rows({text}), 0, text);
  draw_general_label();
}

void repmohr_axes() {
  if (mohfram.ifull == 0) return;
  const Kept kept;
  draw_axes();
  draw_general_label();
}

void repmohr_circles(float r0) {
  if (mohfram.ifull == 0) return;
  const Kept kept;
  draw_circles(r0);
}

void s0line(float rmu, const float* s0, int n) {
  int np = 2;
  scptnp(np, 1);
  for (int i = 1; i <= n; ++i) {
    const float s = s0[i - 1];
    if (s == 0.0f) {
      warninghead(kS0line);
      out1x("i= " + fmt_i(i, 3));
      out1x("s0(i)= " + fmt_f(s, 7, 3));
      out1x("===> skipping line plot");
      warningtail00();
      continue;
    }
    const float yend = rmu / s;
    cc2dbuff.xp(1) = 0.0f;
    cc2dbuff.yp(1) = rmu * (1.0f / s - 1.0f);
    if (yend <= kTop) {
      cc2dbuff.xp(2) = 1.0f;
      cc2dbuff.yp(2) = yend;
    } else {
      cc2dbuff.xp(2) = kTop / rmu - 1.0f / s + 1.0f;
      cc2dbuff.yp(2) = kTop;
    }
    usline(&cc2dbuff.xp(1), &cc2dbuff.yp(1), ptblock.np);
    if (mohfram.ifull == 1) {
      cc2dbuff.yp(1) = -cc2dbuff.yp(1);
      cc2dbuff.yp(2) = -cc2dbuff.yp(2);
      usline(&cc2dbuff.xp(1), &cc2dbuff.yp(1), ptblock.np);
    }
  }
}

}  // namespace qor
