// bonnesph2 -- Bonne of the sphere (projection 20), pconst1 = cot lat1,
// pconst2 = pconst1 + lat1:
//   rho = pconst2 - phi, E = lam cos phi / rho,
//   X = rho sin E, Y = pconst1 - rho cos E.
// The apex (rho = 0) is (0, pconst1), as the Werner projection has it.  With
// lat1 = 0 the constants are infinite; the limit of the projection is then
// the Sanson-Flamsteed X = lam cos phi, Y = phi.
//   Reads: llpparam.pconst1, pconst2; llorig offsets.
#include <cmath>

#include "maps/maps.hpp"

namespace qor {

void bonnesph2(float* x, float* y, const float* along, const float* alat, int n) {
  const float cot1 = llpparam.pconst1;
  const bool limit = !std::isfinite(cot1);
  for (int i = 0; i < n; ++i) {
    const float lam = along[i];
    const float phi = alat[i];
    float xx;
    float yy;
    if (limit) {
      xx = lam * std::cos(phi);
      yy = phi;
    } else {
      const float rho = llpparam.pconst2 - phi;
      if (rho == 0.0f) {
        xx = 0.0f;
        yy = cot1;
      } else {
        const float e = lam * std::cos(phi) / rho;
        xx = rho * std::sin(e);
        yy = cot1 - rho * std::cos(e);
      }
    }
    x[i] = xx - llorig.xoffset;
    y[i] = yy - llorig.yoffset;
  }
}

}  // namespace qor
