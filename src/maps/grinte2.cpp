// grinte2 -- Van der Grinten of the sphere (projection 25), at 1/pi of the
// usual scale (the world inside the unit circle), d = lam - long1:
//   1. |d| < 0.5 degree: d := 0 (on the central meridian).
//   2. (0, 0) stays (0, 0).
//   3. a = |phi| (taken as pi/2 beyond the pole), l = |d|,
//      q = a/(pi - a), s1 = sqrt(1 - 4a^2/pi^2), s2 = sqrt(1 - a^2/(pi - a)^2).
//   4. phi = 0: X = l/pi; d = 0: Y = (2a/pi)/(1 + s1); a within 1e-5 of
//      pi/2: Y = 1; otherwise the parallel (the circle through (0, Y0) and
//      (s2, q), Y0 = (2a/pi)/(1 + s1)) meets the meridian (the circle through
//      (0, +-1) and (l/pi, 0)).  Where g = q - Y0 is not above 0 (|phi| below
//      about 1e-7: the parallel's radius overflows) the point is taken on the
//      equator, X = l/pi.
//   5. X takes the sign of d (- for 0), Y the sign of phi (+ for 0).
//   Reads: llpparam.long1; anglerad.pi, pi_2; llorig offsets.
#include <cmath>

#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

void grinte2(float* x, float* y, const float* along, const float* alat, int n) {
  const float pi = anglerad.pi;
  const float half_degree = rad(0.5f);
  for (int i = 0; i < n; ++i) {
    const float phi = alat[i];
    float d = along[i] - llpparam.long1;
    if (std::fabs(d) < half_degree) d = 0.0f;
    float xx = 0.0f;
    float yy = 0.0f;
    if (!(phi == 0.0f && d == 0.0f)) {
      float a = std::fabs(phi);
      if (a > anglerad.pi_2) a = anglerad.pi_2;
      const float l = std::fabs(d);
      const float q = a / (pi - a);
      const float s1 = std::sqrt(1.0f - 4.0f * a * a / (pi * pi));
      const float s2 = std::sqrt(1.0f - a * a / ((pi - a) * (pi - a)));
      const float y0 = (2.0f * a / pi) / (1.0f + s1);
      const float g = q - y0;
      if (phi == 0.0f) {
        xx = l / pi;
      } else if (d == 0.0f) {
        yy = y0;
      } else if (std::fabs(a - anglerad.pi_2) <= 1.0e-5f) {
        yy = 1.0f;
      } else if (g <= 0.0f) {
        xx = l / pi;
      } else {
        const float r = 0.5f * (g * g + s2 * s2) / g;
        const float yc = r + y0;
        const float rm = (1.0f / (2.0f * pi)) * (pi * pi / l + l);
        const float xc = rm - l / pi;
        const float dd = std::sqrt(xc * xc + yc * yc);
        const float u1 = yc / dd;
        const float u2 = xc / dd;
        const float ca = (dd * dd + rm * rm - r * r) / (2.0f * rm * dd);
        const float sa = std::sqrt(std::fabs(1.0f - ca * ca));
        yy = rm * (u1 * ca - u2 * sa);
        xx = rm * (u2 * ca + u1 * sa) - xc;
      }
    }
    x[i] = (d > 0.0f ? xx : -xx) - llorig.xoffset;
    y[i] = (phi >= 0.0f ? yy : -yy) - llorig.yoffset;
  }
}

}  // namespace qor
