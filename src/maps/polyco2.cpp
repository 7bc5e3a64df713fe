// polyco2 -- polyconic of the sphere (projection 13), d = lam - long1:
//   phi = 0: X = d, Y = 0; otherwise E = d sin phi, X = sin E / tan phi,
//   Y = (1 - cos E) / tan phi + phi.
//   Reads: llpparam.long1; llorig offsets.
#include <cmath>

#include "maps/maps.hpp"

namespace qor {

void polyco2(float* x, float* y, const float* along, const float* alat, int n) {
  for (int i = 0; i < n; ++i) {
    const float phi = alat[i];
    const float d = along[i] - llpparam.long1;
    float xx = d;
    float yy = 0.0f;
    if (phi != 0.0f) {
      const float e = d * std::sin(phi);
      const float tp = std::tan(phi);
      xx = std::sin(e) / tp;
      yy = (1.0f - std::cos(e)) / tp + phi;
    }
    x[i] = xx - llorig.xoffset;
    y[i] = yy - llorig.yoffset;
  }
}

}  // namespace qor
