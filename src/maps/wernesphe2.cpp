// wernesphe2 -- Werner of the sphere (projection 21): rho = pi/2 - phi; the
// pole (rho = 0) at (0, 0), otherwise E = lam cos phi / rho,
// X = rho sin E, Y = -rho cos E: the map hangs below the pole.
//   Reads: anglerad.pi_2; llorig offsets.
#include <cmath>

#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

void wernesphe2(float* x, float* y, const float* along, const float* alat, int n) {
  for (int i = 0; i < n; ++i) {
    const float lam = along[i];
    const float phi = alat[i];
    const float rho = anglerad.pi_2 - phi;
    float xx = 0.0f;
    float yy = 0.0f;
    if (rho != 0.0f) {
      const float e = lam * std::cos(phi) / rho;
      xx = rho * std::sin(e);
      yy = -rho * std::cos(e);
    }
    x[i] = xx - llorig.xoffset;
    y[i] = yy - llorig.yoffset;
  }
}

}  // namespace qor
