// lcce2 -- Lambert conformal conic of the ellipsoid (projection 4), n =
// pconst1 and F = pconst2 from slcce2, units of the equatorial radius:
//   s = e sin phi, t = tan(pi/4 - phi/2) ((1 + s)/(1 - s))^(e/2),
//   theta = n (lam - long1), X = F t^n sin theta, Y = F (1 - t^n cos theta).
// The far pole is handled as in lcc2 (conic_power).
//   Reads: llpparam.long1, pconst1, pconst2; ellipsoid.ecc; anglerad.pi_4;
//   llorig offsets.
#include <cmath>

#include "maps/conic.hpp"
#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

void lcce2(float* x, float* y, const float* along, const float* alat, int n) {
  const float cn = llpparam.pconst1;
  const float f = llpparam.pconst2;
  const float e = ellipsoid.ecc;
  const float half_e = e / 2.0f;
  for (int i = 0; i < n; ++i) {
    const float phi = alat[i];
    const float theta = cn * (along[i] - llpparam.long1);
    const float s = e * std::sin(phi);
    const float base =
        std::tan(anglerad.pi_4 - phi / 2.0f) * std::pow((1.0f + s) / (1.0f - s), half_e);
    const float t = conic_power(base, cn);
    x[i] = f * t * std::sin(theta) - llorig.xoffset;
    y[i] = f * (1.0f - t * std::cos(theta)) - llorig.yoffset;
  }
}

}  // namespace qor
