// lcc2 -- Lambert conformal conic of the sphere (projection 3), n = pconst1
// and F = pconst2 from slcc2:
//   t = tan(pi/4 - phi/2)^n, theta = n (lam - long1),
//   X = F t sin theta, Y = F (1 - t cos theta); Y = 0 is the equator on the
//   central meridian.
// The pole away from the apex lies far off but finite (conic_power: the
// south pole's tangent, negative in single precision, counts as +infinity,
// and an infinite power becomes 1.0e20).
//   Reads: llpparam.long1, pconst1, pconst2; anglerad.pi_4; llorig offsets.
#include <cmath>

#include "maps/conic.hpp"
#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

void lcc2(float* x, float* y, const float* along, const float* alat, int n) {
  const float cn = llpparam.pconst1;
  const float f = llpparam.pconst2;
  for (int i = 0; i < n; ++i) {
    const float phi = alat[i];
    const float theta = cn * (along[i] - llpparam.long1);
    const float t = conic_power(std::tan(anglerad.pi_4 - phi / 2.0f), cn);
    x[i] = f * t * std::sin(theta) - llorig.xoffset;
    y[i] = f * (1.0f - t * std::cos(theta)) - llorig.yoffset;
  }
}

}  // namespace qor
