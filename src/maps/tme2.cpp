// tme2 -- transverse Mercator of the ellipsoid (projection 2), the series in
// A = d cos phi (d = lam - long1), units of the equatorial radius:
//   N = 1/sqrt(1 - e^2 sin^2 phi), T = tan^2 phi, C = e'^2 cos^2 phi,
//   M = meridian distance (lat2disel);
//   X = N [A + (1 - T + C) A^3/6 + (5 - 18T + T^2 + 72C - 58e'^2) A^5/120]
//   Y = M + N tan phi [A^2/2 + (5 - T + 9C + 4C^2) A^4/24
//                      + (61 - 58T + T^2 + 600C - 330e'^2) A^6/720]
// Accurate near the central meridian; nothing limits d.
//   Reads: llpparam.long1, ellipsoid (ecc2, eccp2, series), llorig offsets.
#include <cmath>

#include "maps/maps.hpp"

namespace qor {

void tme2(float* x, float* y, const float* along, const float* alat, int n) {
  const float e2 = ellipsoid.ecc2;
  const float ep2 = ellipsoid.eccp2;
  for (int i = 0; i < n; ++i) {
    const float phi = alat[i];
    const float d = along[i] - llpparam.long1;
    const float sp = std::sin(phi);
    const float cp = std::cos(phi);
    const float tp = std::tan(phi);
    const float nn = 1.0f / std::sqrt(1.0f - e2 * sp * sp);
    const float t = tp * tp;
    const float c = ep2 * cp * cp;
    const float a = d * cp;
    float m;
    lat2disel(&m, &phi, 1);
    const float a2 = a * a;
    const float a3 = a2 * a;
    const float a4 = a2 * a2;
    const float a5 = a4 * a;
    const float a6 = a4 * a2;
    const float xx = nn * (a + (1.0f - t + c) * a3 / 6.0f +
                           (5.0f - 18.0f * t + t * t + 72.0f * c - 58.0f * ep2) * a5 / 120.0f);
    const float yy =
        m + nn * tp *
                (a2 / 2.0f + (5.0f - t + 9.0f * c + 4.0f * c * c) * a4 / 24.0f +
                 (61.0f - 58.0f * t + t * t + 600.0f * c - 330.0f * ep2) * a6 / 720.0f);
    x[i] = xx - llorig.xoffset;
    y[i] = yy - llorig.yoffset;
  }
}

}  // namespace qor
