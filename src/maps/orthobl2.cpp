// orthobl2 -- oblique orthographic (projection 10): the unit vector of the
// point turned into the oblique frame (cca2ccb), X = vy, Y = -vx.  A point
// of the far side is drawn folded back inside the unit disc.
//   Reads: a2b; llorig offsets.
#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

void orthobl2(float* x, float* y, const float* along, const float* alat, int n) {
  for (int i = 0; i < n; ++i) {
    float v[3];
    ll2ccn(&v[0], &v[1], &v[2], &along[i], &alat[i], 1);
    cca2ccb(v, v);
    x[i] = v[1] - llorig.xoffset;
    y[i] = -v[0] - llorig.yoffset;
  }
}

}  // namespace qor
