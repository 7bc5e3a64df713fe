// imwpoly2 -- Lallemand modified polyconic of the International Map of the
// World (projection 14), on the ellipsoid, units of the equatorial radius.
// Meridians are straight lines, parallels circular arcs centred on the
// central meridian; the two true parallels and the edge meridian (long2)
// keep their lengths (constants in forimwpoly, from simwpoly2).
// For a point (d = lam - long1, sigma = the sign of phi, + for 0):
//   1. phi = 0: (d, 0).
//   2. M = meridian distance; the parallel meets the edge meridian at
//      Xa = xedge0 + xedge1 M, Ya = yedge0 + yedge1 M.
//   3. Its radius R = cot phi / sqrt(1 - e^2 sin^2 phi), 0 near the north
//      pole; it meets the central meridian at Yc = Ya - R + sigma
//      sqrt(R^2 - Xa^2) (the root 0 when negative): the circle of radius R
//      about (0, Yc + R).
//   4. The meridian meets true parallel k at xcb(k) = r00(k) sin(d sin phik)
//      (d on the equator), ycb(k) = r00(k) (1 - cos(d sin phik)), the second
//      raised by dylat2; slope g = dX/dY of the line through both, b its X at
//      the height Yc + R.
//   5. The point is where line and circle meet: X = (b - sigma g sqrt(D)) /
//      (1 + g^2), D = R^2 (1 + g^2) - b^2; Y = Yc + R - sigma sqrt(R^2 - X^2)
//      (each root 0 when negative).
// Below |phi| = 5e-4 the circle has a radius above 2000 and single precision
// loses it (points land far off, at the origin near 1e-8): there the parallel
// is taken as its limit, the straight line Y = Ya, and the point is where
// the meridian crosses it, X = xcb(1) + g (Ya - ycb(1)).
//   Reads: llpparam.long1; ellipsoid; forimwpoly; angleradi.pi_2; llorig.
#include <cmath>

#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

namespace {

constexpr float kStraightParallel = 5.0e-4f;  // |phi| below: the circle's limit

float root_or_zero(float v) { return v >= 0.0f ? std::sqrt(v) : 0.0f; }

}  // namespace

void imwpoly2(float* x, float* y, const float* along, const float* alat, int n) {
  const Forimwpoly& f = forimwpoly;
  const float e2 = ellipsoid.ecc2;
  for (int i = 0; i < n; ++i) {
    const float phi = alat[i];
    const float d = along[i] - llpparam.long1;
    float xx = d;
    float yy = 0.0f;
    if (phi != 0.0f) {
      const float sigma = phi >= 0.0f ? 1.0f : -1.0f;
      float m;
      lat2disel(&m, &phi, 1);
      const float xa = f.xedge0 + f.xedge1 * m;
      const float ya = f.yedge0 + f.yedge1 * m;
      const float sp = std::sin(phi);
      float r = 1.0f / (std::tan(phi) * std::sqrt(1.0f - e2 * sp * sp));
      if (phi > angleradi.pi_2) r = 0.0f;
      const float yc = r * r >= xa * xa ? ya - r + sigma * std::sqrt(r * r - xa * xa) : ya - r;
      float xcb[2];
      float ycb[2];
      for (int k = 1; k <= 2; ++k) {
        const float pk = f.lat00(k);
        const float a = d * std::sin(pk);
        xcb[k - 1] = pk == 0.0f ? d : f.r00(k) * std::sin(a);
        ycb[k - 1] = f.r00(k) * (1.0f - std::cos(a));
      }
      const float g = (xcb[1] - xcb[0]) / (f.dylat2 + ycb[1] - ycb[0]);
      if (std::fabs(phi) < kStraightParallel) {
        xx = xcb[0] + g * (ya - ycb[0]);
        yy = ya;
      } else {
        const float b = xcb[0] + g * ((yc + r) - ycb[0]);
        const float g2 = 1.0f + g * g;
        const float dd = r * r * g2 - b * b;
        xx = dd >= 0.0f ? (b - sigma * g * std::sqrt(dd)) / g2 : b / g2;
        yy = (yc + r) - sigma * root_or_zero(r * r - xx * xx);
      }
    }
    x[i] = xx - llorig.xoffset;
    y[i] = yy - llorig.yoffset;
  }
}

}  // namespace qor
