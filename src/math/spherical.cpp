// spherical -- unit vectors from angles, and points carried by a matrix.
//   Points are held in three arrays x, y, z; outputs may be the inputs.
//   Reads: nothing.   Writes: nothing.   Reports: none.
#include <cmath>

#include "math/math.hpp"

namespace qor {

// ll2ccn -- (lon, lat) to (cos lat cos lon, cos lat sin lon, sin lat); with
// azimuth and plunge, the north-east-down vector of a line.
void ll2ccn(float* x, float* y, float* z, const float* lon, const float* lat, int n) {
  for (int i = 0; i < n; ++i) {
    const float lo = lon[i];
    const float la = lat[i];
    const float cla = std::cos(la);
    x[i] = cla * std::cos(lo);
    y[i] = cla * std::sin(lo);
    z[i] = std::sin(la);
  }
}

// cca2ccbm -- (xb, yb, zb)(i) = m (xa, ya, za)(i), m 3x3 column by column.
// Note the order: the count comes before the matrix.
void cca2ccbm(float* xb, float* yb, float* zb, const float* xa, const float* ya, const float* za,
              int n, const float* m) {
  for (int i = 0; i < n; ++i) {
    const float a[3] = {xa[i], ya[i], za[i]};
    float b[3];
    for (int r = 0; r < 3; ++r) {
      float s = 0.0f;
      for (int k = 0; k < 3; ++k) s = s + m[3 * k + r] * a[k];
      b[r] = s;
    }
    xb[i] = b[0];
    yb[i] = b[1];
    zb[i] = b[2];
  }
}

}  // namespace qor
