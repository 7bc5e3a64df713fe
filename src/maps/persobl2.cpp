// persobl2 -- oblique vertical perspective (projection 12): the unit vector
// of the point turned into the oblique frame, k = pconst2 / (1 - pconst1 vz),
// X = k vy, Y = -k vx.  pconst1 and pconst2 are the sine and cosine of half
// the angle of view (spers2): the viewpoint lies 1/pconst1 radii from the
// centre and the horizon on the unit circle.  A denominator not above 0
// (the centre seen from a view of 180 degrees) is taken as 1.0e-20, as the
// polar perspective does.
//   Reads: llpparam.pconst1, pconst2; a2b; llorig offsets.
#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

void persobl2(float* x, float* y, const float* along, const float* alat, int n) {
  const float pb = llpparam.pconst1;
  const float pa = llpparam.pconst2;
  for (int i = 0; i < n; ++i) {
    float v[3];
    ll2ccn(&v[0], &v[1], &v[2], &along[i], &alat[i], 1);
    cca2ccb(v, v);
    float den = 1.0f - pb * v[2];
    if (den <= 0.0f) den = 1.0e-20f;
    const float k = pa / den;
    x[i] = k * v[1] - llorig.xoffset;
    y[i] = -(k * v[0]) - llorig.yoffset;
  }
}

}  // namespace qor
