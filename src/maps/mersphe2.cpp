// mersphe2 -- Mercator of the sphere (projection 15, the default):
//   X = lam, Y = ln tan(pi/4 + phi/2).
// The poles have no image: |phi| >= pi/2 - 1e-5 (and beyond) gives
// Y = +-1.0e20 by the sign of phi.
//   Reads: anglerad.pi_4, angleradi.pi_2; llorig offsets.
#include <cmath>

#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

void mersphe2(float* x, float* y, const float* along, const float* alat, int n) {
  for (int i = 0; i < n; ++i) {
    const float lam = along[i];
    const float phi = alat[i];
    const float yy = std::fabs(phi) >= angleradi.pi_2
                         ? std::copysign(1.0e20f, phi)
                         : std::log(std::tan(anglerad.pi_4 + phi / 2.0f));
    x[i] = lam - llorig.xoffset;
    y[i] = yy - llorig.yoffset;
  }
}

}  // namespace qor
