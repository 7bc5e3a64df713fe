// circles -- circles, arcs, arrows and the unit arrow and bar outlines.
//   circle, arcirclerad, arcircledeg only fill point arrays.  uscircle and
//   usacircle sample through the running point into cc2dbuff and draw one
//   polyline in user units (an ellipse where the scales differ).  usarrow1
//   draws in user units; arrow2d and rectangle1 fill outlines that the caller
//   scales, turns and places.
//   Reads: anglerad.   Writes: ptblock, cc2dbuff (usacircle).
#include <array>
#include <cmath>

#include "math/math.hpp"
#include "platform/numconv.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"

namespace qor {

// n = 1 has no angle step (2 pi / 0): its one point is the start, at angle 0.
void circle(float* x, float* y, int n, float xc, float yc, float r) {
  if (n < 1) return;
  const float step = n > 1 ? rad(360.0f) / static_cast<float>(n - 1) : 0.0f;
  for (int i = 1; i <= n; ++i) {
    const float a = static_cast<float>(i - 1) * step;
    x[i - 1] = xc + r * std::cos(a);
    y[i - 1] = yc + r * std::sin(a);
  }
}

// The angle is accumulated in single precision, as the arc has always been
// drawn; the last point lies on a2 up to rounding.
void arcirclerad(float* x, float* y, int n, float xc, float yc, float r, float a1, float a2) {
  if (n < 1) return;
  const float step = n >= 2 ? (a2 - a1) / static_cast<float>(n - 1) : 0.0f;
  float a = a1;
  for (int i = 1; i <= n; ++i) {
    x[i - 1] = xc + r * std::cos(a);
    y[i - 1] = yc + r * std::sin(a);
    a = a + step;
  }
}

void arcircledeg(float* x, float* y, int n, float xc, float yc, float r, float a1, float a2) {
  arcirclerad(x, y, n, xc, yc, r, rad(a1), rad(a2));
}

void uscircle(float xc, float yc, float r, int np) {
  usacircle(xc, yc, r, 0.0f, anglerad.twopi, np);
}

void usacircle(float xc, float yc, float r, float a1, float a2, int np) {
  const float twopi = anglerad.twopi;
  int npa = saturating_trunc(static_cast<float>(np) * std::fabs(a2 - a1) / twopi);
  scptnp(npa, 1);
  float pti = a1, ptf = a2;
  scptif(pti, ptf, 1);
  scptend(101, 1);
  Ptblock& p = ptblock;
  p.pt = a1 - p.ptd;
  for (int i = 1; i <= p.np; ++i) {
    p.ipt = i;
    p.pt = p.pt + p.ptd;
    cc2dbuff.xp(i) = xc + r * std::cos(p.pt);
    cc2dbuff.yp(i) = yc + r * std::sin(p.pt);
  }
  usline(cc2dbuff.xp.data(), cc2dbuff.yp.data(), p.np);
}

void usarrow1(const float* x1, const float* y1, const float* x2, const float* y2, int n) {
  for (int i = 0; i < n; ++i) {
    const float dx = 0.6f * (x2[i] - x1[i]);
    const float dy = 0.6f * (y2[i] - y1[i]);
    const float bx = x1[i] + dx, by = y1[i] + dy;
    const float hx = -0.25f * dy, hy = 0.25f * dx;
    const std::array<float, 2> xs{x1[i], bx}, ys{y1[i], by};
    usline(xs.data(), ys.data(), 2);
    const std::array<float, 4> xh{bx + hx, bx - hx, x2[i], bx + hx};
    const std::array<float, 4> yh{by + hy, by - hy, y2[i], by + hy};
    usline(xh.data(), yh.data(), 4);
  }
}

namespace {

// Fills an outline after cinmax's check; an array too small gets nothing
// and np := 0, so no caller reads past it.
template <std::size_t N>
void fill_outline(float* x1, float* y1, int& np, int ndim, const char* name,
                  const std::array<float, N>& xs, const std::array<float, N>& ys) {
  np = static_cast<int>(N);
  int ierr = 0;
  cinmax(np, ndim, name, "plot array dimension", ierr);
  if (ierr != 0) {
    np = 0;
    return;
  }
  for (std::size_t k = 0; k < N; ++k) {
    x1[k] = xs[k];
    y1[k] = ys[k];
  }
}

}  // namespace

void arrow2d(float* x1, float* y1, int& np, int ndim) {
  const std::array<float, 7> xs{0.0f,         3.0f / 7.0f,  5.0f / 14.0f, 1.0f,
                                1.0f,         5.0f / 14.0f, 3.0f / 7.0f};
  const std::array<float, 7> ys{0.0f,          3.0f / 14.0f,  1.0f / 14.0f, 3.0f / 28.0f,
                                -3.0f / 28.0f, -1.0f / 14.0f, -3.0f / 14.0f};
  fill_outline(x1, y1, np, ndim, "arrow2d", xs, ys);
}

void rectangle1(float* x1, float* y1, int& np, int ndim) {
  const std::array<float, 4> xs{0.0f, 1.0f, 1.0f, 0.0f};
  const std::array<float, 4> ys{-3.0f / 28.0f, -3.0f / 28.0f, 3.0f / 28.0f, 3.0f / 28.0f};
  fill_outline(x1, y1, np, ndim, "rectangle1", xs, ys);
}

}  // namespace qor
