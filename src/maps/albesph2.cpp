// albesph2 -- Albers equal area of the sphere with one standard parallel
// (projection 19), n = pconst1 = sin lat1, C = pconst3 = 1 + n^2:
//   rho = sqrt(C - 2n sin phi), theta = n lam,
//   X = rho sin theta / n, Y = (pconst2 - rho cos theta) / n;
// Y = 0 is the standard parallel on longitude 0.  For n = 0 (the equator as
// parallel) the limit of these, X = lam, Y = sin phi.
//   Reads: llpparam.pconst1..pconst3; llorig offsets.
#include <cmath>

#include "maps/maps.hpp"

namespace qor {

void albesph2(float* x, float* y, const float* along, const float* alat, int n) {
  const float cn = llpparam.pconst1;
  for (int i = 0; i < n; ++i) {
    const float lam = along[i];
    const float phi = alat[i];
    float xx = lam;
    float yy = std::sin(phi);
    if (cn != 0.0f) {
      const float rho = std::sqrt(llpparam.pconst3 - 2.0f * cn * std::sin(phi));
      const float theta = cn * lam;
      xx = rho * std::sin(theta) / cn;
      yy = (llpparam.pconst2 - rho * std::cos(theta)) / cn;
    }
    x[i] = xx - llorig.xoffset;
    y[i] = yy - llorig.yoffset;
  }
}

}  // namespace qor
