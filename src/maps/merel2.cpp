// merel2 -- Mercator of the ellipsoid (projection 16), units of the
// equatorial radius: X = lam, Y = ln[tan(pi/4 + phi/2) ((1 - s)/(1 + s))^(e/2)],
// s = e sin phi.  The poles as in mersphe2: |phi| >= pi/2 - 1e-5 gives
// Y = +-1.0e20.
//   Reads: ellipsoid.ecc; anglerad.pi_4, angleradi.pi_2; llorig offsets.
#include <cmath>

#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

void merel2(float* x, float* y, const float* along, const float* alat, int n) {
  const float e = ellipsoid.ecc;
  const float half_e = e / 2.0f;
  for (int i = 0; i < n; ++i) {
    const float lam = along[i];
    const float phi = alat[i];
    float yy;
    if (std::fabs(phi) >= angleradi.pi_2) {
      yy = std::copysign(1.0e20f, phi);
    } else {
      const float s = e * std::sin(phi);
      yy = std::log(std::tan(anglerad.pi_4 + phi / 2.0f) *
                    std::pow((1.0f - s) / (1.0f + s), half_e));
    }
    x[i] = lam - llorig.xoffset;
    y[i] = yy - llorig.yoffset;
  }
}

}  // namespace qor
