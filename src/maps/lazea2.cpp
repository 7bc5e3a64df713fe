// lazea2 -- Lambert azimuthal equal area about the pole of the frame it is
// given (projection 5; 6 after lla2llb), at half the usual scale so that the
// whole sphere lies within radius 1:
//   c = pi/2 - phi, limited to angle1; r = sin(c/2);
//   X = r sin lam, Y = -r cos lam.
//   Reads: llpparam.angle1; anglerad.pi_2; llorig offsets.
#include <cmath>

#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

void lazea2(float* x, float* y, const float* along, const float* alat, int n) {
  const float cmax = llpparam.angle1;
  for (int i = 0; i < n; ++i) {
    const float lam = along[i];
    float c = anglerad.pi_2 - alat[i];
    if (cmax < c) c = cmax;
    const float r = std::sin(c / 2.0f);
    x[i] = r * std::sin(lam) - llorig.xoffset;
    y[i] = -(r * std::cos(lam)) - llorig.yoffset;
  }
}

}  // namespace qor
