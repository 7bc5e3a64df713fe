// grinte2 -- Van der Grinten of the sphere (projection 25), at 1/pi of the
// usual scale (the world inside the unit circle), d = lam - long1:
//   1. |d| < 0.5 degree: d := 0 (on the central meridian).
//   2. (0, 0) stays (0, 0).
//   3. a = |phi| (taken as pi/2 beyond the pole), l = |d|,
//      q = a/(pi - a), s1 = sqrt(1 - 4a^2/pi^2), s2 = sqrt(1 - a^2/(pi - a)^2).
//   4. phi = 0: X = l/pi; d = 0: Y = (2a/pi)/(1 + s1); a within 1e-5 of
//      pi/2: Y = 1; otherwise the parallel (the circle through (0, Y0) and
//      (s2, q), Y0 = (2a/pi)/(1 + s1)) meets the meridian (the circle through
//      (0, +-1) and (l/pi, 0)).  Where g = q - Y0 is not above 0 (the
//      parallel's radius overflows) the point is taken on the equator,
//      X = l/pi.
//   5. X takes the sign of d (- for 0), Y the sign of phi (+ for 0).
// The circles are intersected in double precision.  In single precision
// the intersection cancels: g = q - Y0 keeps few digits near the equator
// (the points of the first degree fall south of it, 0.036 off at 0.2
// degrees), and the circles meet at a grazing angle near the poles (0.02
// off at 89.9 degrees).  In double the formula agrees with the exact
// projection to 2.5e-7 at such points; what is left is the rounding of the
// single-precision arguments and results.  The snaps of steps 1 and 4 are
// tested on the single-precision values, as given.
//   Reads: llpparam.long1; anglerad.pi_2; llorig offsets.
#include <cmath>
#include <numbers>

#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

void grinte2(float* x, float* y, const float* along, const float* alat, int n) {
  constexpr double pi = std::numbers::pi;
  const float half_degree = rad(0.5f);
  for (int i = 0; i < n; ++i) {
    const float phi = alat[i];
    float d = along[i] - llpparam.long1;
    if (std::fabs(d) < half_degree) d = 0.0f;
    double xx = 0.0;
    double yy = 0.0;
    if (!(phi == 0.0f && d == 0.0f)) {
      const float af = std::fmin(std::fabs(phi), anglerad.pi_2);
      // the float pi/2 lies above pi/2: the pole is taken as pi/2 itself
      const double a = std::fmin(static_cast<double>(af), pi / 2.0);
      const double l = static_cast<double>(std::fabs(d));
      const double q = a / (pi - a);
      const double s1 = std::sqrt(1.0 - 4.0 * a * a / (pi * pi));
      const double s2 = std::sqrt(1.0 - a * a / ((pi - a) * (pi - a)));
      const double y0 = (2.0 * a / pi) / (1.0 + s1);
      const double g = q - y0;
      if (phi == 0.0f) {
        xx = l / pi;
      } else if (d == 0.0f) {
        yy = y0;
      } else if (std::fabs(af - anglerad.pi_2) <= 1.0e-5f) {
        yy = 1.0;
      } else if (g <= 0.0) {
        xx = l / pi;
      } else {
        const double r = 0.5 * (g * g + s2 * s2) / g;
        const double yc = r + y0;
        const double rm = (1.0 / (2.0 * pi)) * (pi * pi / l + l);
        const double xc = rm - l / pi;
        const double dd = std::sqrt(xc * xc + yc * yc);
        const double u1 = yc / dd;
        const double u2 = xc / dd;
        const double ca = (dd * dd + rm * rm - r * r) / (2.0 * rm * dd);
        const double sa = std::sqrt(std::fabs(1.0 - ca * ca));
        yy = rm * (u1 * ca - u2 * sa);
        xx = rm * (u2 * ca + u1 * sa) - xc;
      }
    }
    const float xf = static_cast<float>(xx);
    const float yf = static_cast<float>(yy);
    x[i] = (d > 0.0f ? xf : -xf) - llorig.xoffset;
    y[i] = (phi >= 0.0f ? yf : -yf) - llorig.yoffset;
  }
}

}  // namespace qor
