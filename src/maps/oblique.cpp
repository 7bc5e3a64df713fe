// oblique -- the oblique frame b, whose pole is the oblique centre, and the
// rotation of points into it.
//   Reads and writes: a2b, oblique_centre.   Reports: through cc2lln only
//   (a vector far from unit length, which a rotation of unit vectors never
//   makes).
#include <cmath>

#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

A2b a2b;
ObliqueCentre oblique_centre;

// The rows of ab are the unit vectors of (l, p - pi/2), (l + pi/2, 0) and
// (l, p): orthonormal and right-handed for every centre; the centre goes to
// (0, 0, 1) and the north pole to (-cos p, 0, sin p), longitude 180 degrees
// of frame b, which the polar projections put at the top of the map.
void store_oblique_centre(float alon, float alat) {
  const float l = rad(alon);
  const float p = rad(alat);
  oblique_centre.lon = l;
  oblique_centre.lat = p;
  const float lon[3] = {l, l + anglerad.pi_2, l};
  const float lat[3] = {p - anglerad.pi_2, 0.0f, p};
  Mat3 m;
  for (int j = 0; j < 3; ++j) {
    ll2ccn(&m(1, j + 1), &m(2, j + 1), &m(3, j + 1), &lon[j], &lat[j], 1);
  }
  mtrans(m, m);
  a2b.ab = m;
}

void cca2ccb(float* xb, const float* xa) {
  float xtmp[3] = {0.0f, 0.0f, 0.0f};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) xtmp[i] = xtmp[i] + a2b.ab(i + 1, j + 1) * xa[j];
  }
  for (int i = 0; i < 3; ++i) xb[i] = xtmp[i];
}

// The latitude in frame b is atan2(z, |(x, y)|), not asin z: near the
// centre z lies within an ulp or two of 1, and its arc sine loses the
// latitude there (up to 4.9e-4 radians at the centre itself, which the
// origin offsets would then carry to every point of the map).
void lla2llb(float* lonb, float* latb, const float* lona, const float* lata, int n) {
  for (int i = 0; i < n; ++i) {
    float v[3];
    ll2ccn(&v[0], &v[1], &v[2], &lona[i], &lata[i], 1);
    cca2ccb(v, v);
    float lat = 0.0f;
    cc2lln(&lonb[i], &lat, &v[0], &v[1], &v[2], 1);
    latb[i] = std::atan2(v[2], std::hypot(v[0], v[1]));
  }
}

}  // namespace qor
