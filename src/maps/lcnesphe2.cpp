// lcnesphe2 -- Lambert cylindrical equal area of the sphere (projection 23):
// X = lam, Y = sin phi.
//   Reads: llorig offsets.
#include <cmath>

#include "maps/maps.hpp"

namespace qor {

void lcnesphe2(float* x, float* y, const float* along, const float* alat, int n) {
  for (int i = 0; i < n; ++i) {
    const float lam = along[i];
    const float phi = alat[i];
    x[i] = lam - llorig.xoffset;
    y[i] = std::sin(phi) - llorig.yoffset;
  }
}

}  // namespace qor
