// dmapfsloc, dmapfs, dmapslip -- the faults on a map, in the user units of
// the current subplot (the map), with the sizes of mapfspar in cm of paper.
//   x, y    in  positions of the n faults, user units
//   strike, rake (dmapfs), az (dmapslip)  in  radians; dip and plunge are
//           not used
// u = |cm2us(1, 0) - cm2us(0, 0)| is one cm of paper in user units and
// L = 6 sizmaxfs u the half-length of the strike line.  In the symbol's
// frame, +Y along the strike and +X toward the dip (strike + 90 degrees):
//   strike line   (0, -L) .. (0, L)
//   dip tick      (0, 0) .. (0.5 L, 0)
//   triangle      (0, 0.15 L), (0, -0.15 L), (0.5 L, 0), (0, 0.15 L), one
//                 polygon, for a rake >= 0 with dip-rake type 2 (a reverse
//                 or no dip-slip component); a negative rake gets the tick
// turned counter-clockwise by -strike about the origin, then moved to the
// fault.  All strike lines are drawn before all dip marks.  The slip arrow
// runs from the fault to (x + L sin az, y + L cos az), whatever the plunge.
// A location type of 0 draws no location symbol, in dmapfsloc as in dmapfs.
// Line and fill attributes are used as the caller left them; the symbol size
// and type are restored before return.
//   Reads: mapfspar, the current subplot.   Writes: the plot.
#include <cmath>

#include "maps/maps.hpp"
#include "maps/symbol_kept.hpp"
#include "math/math.hpp"
#include "plot/draw.hpp"

namespace qor {

namespace {

// Turns the outline (xs, ys) of np points by -strike and moves it to (x, y).
void place(float* xs, float* ys, int np, float strike, float x, float y) {
  rot2daff(xs, ys, xs, ys, np, 0.0f, 0.0f, -strike);
  transl2d1(xs, ys, xs, ys, np, x, y);
}

}  // namespace

float map_cm_in_user_units() {
  float xcm[2] = {0.0f, 1.0f};
  float ycm[2] = {0.0f, 0.0f};
  float xu[2] = {0.0f, 0.0f};
  float yu[2] = {0.0f, 0.0f};
  cm2us(xu, yu, xcm, ycm, 2);
  const float dx = xu[1] - xu[0];
  const float dy = yu[1] - yu[0];
  return std::sqrt(dx * dx + dy * dy);
}

void dmapfsloc(const float* x, const float* y, int n) {
  SymbolKept kept(mapfspar.sizmaxfs, mapfspar.iloctypfs);
  if (mapfspar.iloctypfs != 0) ussymbol(x, y, n);
}

void dmapfs(const float* x, const float* y, const float* strike, const float* /*dip*/,
            const float* rake, int n) {
  SymbolKept kept(mapfspar.sizmaxfs, mapfspar.iloctypfs);
  if (mapfspar.iloctypfs != 0) ussymbol(x, y, n);
  const float l = 6.0f * mapfspar.sizmaxfs * map_cm_in_user_units();
  if (mapfspar.istrikfs == 1) {
    for (int i = 0; i < n; ++i) {
      float xs[2] = {0.0f, 0.0f};
      float ys[2] = {-l, l};
      place(xs, ys, 2, strike[i], x[i], y[i]);
      usline(xs, ys, 2);
    }
  }
  if (mapfspar.idprkfs == 1 || mapfspar.idprkfs == 2) {
    for (int i = 0; i < n; ++i) {
      if (mapfspar.idprkfs == 2 && rake[i] >= 0.0f) {
        float xs[4] = {0.0f, 0.0f, 0.5f * l, 0.0f};
        float ys[4] = {0.15f * l, -0.15f * l, 0.0f, 0.15f * l};
        place(xs, ys, 4, strike[i], x[i], y[i]);
        uspolygon(xs, ys, 4);
      } else {
        float xs[2] = {0.0f, 0.5f * l};
        float ys[2] = {0.0f, 0.0f};
        place(xs, ys, 2, strike[i], x[i], y[i]);
        usline(xs, ys, 2);
      }
    }
  }
}

void dmapslip(const float* x, const float* y, const float* az, const float* /*pl*/, int n) {
  const float l = 6.0f * mapfspar.sizmaxfs * map_cm_in_user_units();
  if (mapfspar.islipfs != 1) return;
  for (int i = 0; i < n; ++i) {
    const float xh = x[i] + l * std::sin(az[i]);
    const float yh = y[i] + l * std::cos(az[i]);
    usarrow1(&x[i], &y[i], &xh, &yh, 1);
  }
}

}  // namespace qor
