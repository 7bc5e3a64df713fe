// sanflamsph2 -- Sanson-Flamsteed (sinusoidal) of the sphere (projection
// 22): X = lam cos phi, Y = phi.
//   Reads: llorig offsets.
#include <cmath>

#include "maps/maps.hpp"

namespace qor {

void sanflamsph2(float* x, float* y, const float* along, const float* alat, int n) {
  for (int i = 0; i < n; ++i) {
    const float lam = along[i];
    const float phi = alat[i];
    x[i] = lam * std::cos(phi) - llorig.xoffset;
    y[i] = phi - llorig.yoffset;
  }
}

}  // namespace qor
