// ellipsoid -- the nine reference ellipsoids, the meridian distance series,
// and the constants of the ellipsoidal Lambert conformal conic (slcce2) and
// of the Lallemand modified polyconic (simwpoly2).
//
// Lengths are in units of the equatorial radius a; the radii in metres are
// kept for display only.  Single precision throughout: the derived values
// (e^2 of GRS80 0.0066942573, cmer0 0.99832433) are those of float
// arithmetic on the stored radii.
#include <cmath>

#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

Ellipsoid ellipsoid;
int iellcur = 0;
Forimwpoly forimwpoly;

const EllipsoidEntry kEllipsoids[9] = {
    {"GRS80    1980 .......................1", "GRS80 1980 ELLIPSOID", 6378137.0f, 6356752.5f},
    {"IUGG     1967 .......................2", "IUGG 1967 ELLIPSOID", 6378160.0f, 6356775.0f},
    {"Hayford  1909 .......................3", "HAYFORD 1909 ELLIPSOID", 6378388.0f, 6356912.0f},
    {"Clarke   1880 .......................4", "CLARKE 1880 ELLIPSOID", 6378249.0f, 6356515.0f},
    {"Clarke   1866 .......................5", "CLARKE 1866 ELLIPSOID", 6378206.5f, 6356584.0f},
    {"Bessel   1841 .......................6", "BESSEL 1841 ELLIPSOID", 6377397.0f, 6356079.0f},
    {"Everest  1830 .......................7", "EVEREST 1830 ELLIPSOID", 6377276.5f, 6356075.5f},
    {"Plessis  1810 .......................8", "PLESSIS 1810 ELLIPSOID", 6376523.0f, 6355863.0f},
    {"Delambre 1810 .......................9", "DELAMBRE 1810 ELLIPSOID", 6376985.0f, 6356323.5f},
};

bool store_ellipsoid(int k) {
  if (k < 1 || k > 9) return false;
  const float a = kEllipsoids[k - 1].a;
  const float b = kEllipsoids[k - 1].b;
  Ellipsoid& el = ellipsoid;
  el.radeq = a;
  el.radpol = b;
  iellcur = k;
  el.ecc2 = 1.0f - (b * b) / (a * a);
  el.ecc = std::sqrt(el.ecc2);
  el.ecc4 = el.ecc2 * el.ecc2;
  el.ecc6 = el.ecc2 * el.ecc2 * el.ecc2;
  el.eccp2 = el.ecc2 / (1.0f - el.ecc2);
  const float e2 = el.ecc2;
  const float e4 = el.ecc4;
  const float e6 = el.ecc6;
  el.cmer0 = 1.0f - e2 / 4.0f - 3.0f * e4 / 64.0f - 5.0f * e6 / 256.0f;
  el.cmer1 = -(3.0f * e2 / 8.0f + 3.0f * e4 / 32.0f + 45.0f * e6 / 1024.0f);
  el.cmer2 = 15.0f * e4 / 256.0f + 45.0f * e6 / 1024.0f;
  el.cmer3 = -35.0f * e6 / 3072.0f;
  return true;
}

void lat2disel(float* dist, const float* lat, int n) {
  const Ellipsoid& el = ellipsoid;
  for (int i = 0; i < n; ++i) {
    const float p = lat[i];
    dist[i] = el.cmer0 * p + el.cmer1 * std::sin(2.0f * p) + el.cmer2 * std::sin(4.0f * p) +
              el.cmer3 * std::sin(6.0f * p);
  }
}

// slcce2 -- for each parallel p: t = tan(pi/4 - p/2) / ((1 - e s)/(1 + e s))^(e/2)
// and m = cos p / sqrt(1 - e^2 s^2), s = sin p; n = (ln m1 - ln m2) / (ln t1 -
// ln t2), F = m1 / (n t1^n).  Equal parallels: n = sin lat1 (the tangent cone,
// the limit of the quotient), F by the same law.
//   Reads: llpparam.lat1, lat2; ellipsoid.ecc, ecc2; anglerad.pi_4.
//   Writes: llpparam.pconst1 (n), pconst2 (F).
void slcce2() {
  const float e = ellipsoid.ecc;
  const float e2 = ellipsoid.ecc2;
  float t[2];
  float m[2];
  const float lat[2] = {llpparam.lat1, llpparam.lat2};
  for (int k = 0; k < 2; ++k) {
    const float s = std::sin(lat[k]);
    t[k] = std::tan(anglerad.pi_4 - lat[k] / 2.0f) /
           std::pow((1.0f - e * s) / (1.0f + e * s), e / 2.0f);
    m[k] = std::cos(lat[k]) / std::sqrt(1.0f - e2 * s * s);
  }
  const float n = lat[0] == lat[1]
                      ? std::sin(lat[0])
                      : (std::log(m[0]) - std::log(m[1])) / (std::log(t[0]) - std::log(t[1]));
  llpparam.pconst1 = n;
  llpparam.pconst2 = m[0] / (n * std::pow(t[0], n));
}

// simwpoly2 -- the two true parallels and the edge meridian long2 of the
// Lallemand polyconic.  Each true parallel k meets the meridian long2 at
// (x_k, y_k) from its crossing of the central meridian; the second parallel
// is then shifted by dylat2 so that the straight distance between the two
// points equals the meridian arc dm, Y2 = y1 + sqrt(dm^2 - dx^2) taken on
// the side of dm: with lat1 north of lat2 the second parallel lies below the
// first, so the sheet is not mirrored between its parallels.  The edge
// meridian is linear in the meridian distance through both points.
//   Reads: llpparam.long1, long2, lat1, lat2; ellipsoid.ecc2; angleradi.pi_2.
//   Writes: forimwpoly.  lat1 = lat2 (dm = 0) gives non-finite constants.
void simwpoly2() {
  Forimwpoly& f = forimwpoly;
  const float dl = llpparam.long2 - llpparam.long1;
  f.lat00(1) = llpparam.lat1;
  f.lat00(2) = llpparam.lat2;
  float xk[2];
  float yk[2];
  for (int k = 1; k <= 2; ++k) {
    const float p = f.lat00(k);
    if (p == 0.0f) {
      xk[k - 1] = dl;
      yk[k - 1] = 0.0f;
    } else if (p > angleradi.pi_2) {
      f.r00(k) = 0.0f;
      xk[k - 1] = 0.0f;
      yk[k - 1] = 0.0f;
    } else {
      const float sp = std::sin(p);
      f.r00(k) = 1.0f / (std::tan(p) * std::sqrt(1.0f - ellipsoid.ecc2 * sp * sp));
      xk[k - 1] = f.r00(k) * std::sin(dl * sp);
      yk[k - 1] = f.r00(k) * (1.0f - std::cos(dl * sp));
    }
  }
  float md[2];
  lat2disel(md, f.lat00.data(), 2);
  const float dm = md[1] - md[0];
  const float dx = xk[1] - xk[0];
  float q = dm * dm - dx * dx;
  if (q < 0.0f) q = 0.0f;
  const float y2 = yk[0] + std::copysign(std::sqrt(q), dm);
  f.dylat2 = y2 - yk[1];
  f.xedge1 = dx / dm;
  f.xedge0 = (md[1] * xk[0] - md[0] * xk[1]) / dm;
  f.yedge1 = (y2 - yk[0]) / dm;
  f.yedge0 = (md[1] * yk[0] - md[0] * y2) / dm;
}

}  // namespace qor
