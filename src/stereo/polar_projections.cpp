// polar_projections -- azimuthal projections about the pole of the unit
// sphere, and samplers of great and small circles.
//
// A point of longitude lam and latitude phi is the unit vector
// (cos phi cos lam, cos phi sin lam, sin phi); the pole (0, 0, 1) maps to
// (0, 0).  A point at radius r and longitude lam goes to x = r sin lam,
// y = -r cos lam: longitude 0 points down the page, 90 degrees to the right.
// Every projection subtracts the offsets (x0, y0) last.
//
// Radii (c = pi/2 - phi, the colatitude, clamped to cmax where the routine
// takes one; a NaN cmax leaves c unclamped):
//   gnomonic       cos phi / sin phi, 1.0e20 when sin phi is exactly 0
//   orthographic   sin c
//   Lambert        sqrt(2) sin(c/2)
//   stereographic  tan(c/2)
//   perspective    k cos phi, k = pa / (1 - pb sin phi)
// The direction-cosine forms give the same picture from (cx, cy, cz) without
// a clamp; in the Lambert form a value 1 + cz below 0 (a vector a rounding
// off unit length) counts as 0, so the antipode's guard holds for it too.  The perspective denominator 1 - pb cz is taken as 1.0e-20 when
// it is not above 0 (the viewpoint on or inside the sphere, or the centre
// seen from a view angle of 180 degrees), so no point divides by zero.
//
// Outputs may be the input arrays: point i is read before it is written.
// n < 1 writes nothing.
//   Reads: anglerad.   Writes: nothing.   Reports: none.
#include <algorithm>
#include <cmath>

#include "math/math.hpp"
#include "platform/numconv.hpp"
#include "stereo/stereo.hpp"

namespace qor {

namespace {

constexpr float kInfiniteRadius = 1.0e20f;  // stands for an infinite radius
constexpr float kTinyDenominator = 1.0e-20f;

// Colatitude of phi, clamped to cmax (a NaN cmax never clamps).
float clamped_colatitude(float phi, float cmax) {
  float c = anglerad.pi_2 - phi;
  if (cmax < c) c = cmax;
  return c;
}

void place(float* x, float* y, int i, float r, float lam, float x0, float y0) {
  const float sx = r * std::sin(lam);
  const float sy = -(r * std::cos(lam));
  x[i] = sx - x0;
  y[i] = sy - y0;
}

float perspective_factor(float pa, float pb, float cz) {
  float d = 1.0f - pb * cz;
  if (d <= 0.0f) d = kTinyDenominator;
  return pa / d;
}

// Points of an arc of np_full points per full turn (iflag != 1), at least 2,
// at most the capacity of the caller's arrays.
int arc_count(int np, float t1, float t2, int iflag, int npmax) {
  if (iflag != 1) {
    const float share = static_cast<float>(np - 1) * std::fabs(t2 - t1) / anglerad.twopi;
    const int m = saturating_trunc(share);
    if (m < np - 1) np = m + 1;
  }
  return std::max(std::min(std::max(np, 2), npmax), 0);
}

// Angle step between np points (none for a single point).
float arc_step(int np, float t1, float t2) {
  return np > 1 ? (t2 - t1) / static_cast<float>(np - 1) : 0.0f;
}

}  // namespace

void gnomopsll(float* x, float* y, const float* along, const float* alat, int n, float x0,
               float y0) {
  for (int i = 0; i < n; ++i) {
    const float lam = along[i];
    const float phi = alat[i];
    const float s = std::sin(phi);
    const float r = s == 0.0f ? kInfiniteRadius : std::cos(phi) / s;
    place(x, y, i, r, lam, x0, y0);
  }
}

void orthogpsll(float* x, float* y, const float* along, const float* alat, int n, float cmax,
                float x0, float y0) {
  for (int i = 0; i < n; ++i) {
    const float lam = along[i];
    const float c = clamped_colatitude(alat[i], cmax);
    place(x, y, i, std::sin(c), lam, x0, y0);
  }
}

void lazeapsll(float* x, float* y, const float* along, const float* alat, int n, float cmax,
               float x0, float y0) {
  const float root2 = std::sqrt(2.0f);
  for (int i = 0; i < n; ++i) {
    const float lam = along[i];
    const float c = clamped_colatitude(alat[i], cmax);
    place(x, y, i, root2 * std::sin(c / 2.0f), lam, x0, y0);
  }
}

void inverspsll(float* x, float* y, const float* along, const float* alat, int n, float cmax,
                float x0, float y0) {
  for (int i = 0; i < n; ++i) {
    const float lam = along[i];
    const float c = clamped_colatitude(alat[i], cmax);
    place(x, y, i, std::tan(c / 2.0f), lam, x0, y0);
  }
}

void perspvpsll2(float* x, float* y, const float* along, const float* alat, int n, float pa,
                 float pb, float x0, float y0) {
  for (int i = 0; i < n; ++i) {
    float cx, cy, cz;
    ll2ccn(&cx, &cy, &cz, &along[i], &alat[i], 1);
    const float k = perspective_factor(pa, pb, cz);
    x[i] = k * cy - x0;
    y[i] = -(k * cx) - y0;
  }
}

void gnomopsxyz(float* x, float* y, const float* cx, const float* cy, const float* cz, int n,
                float x0, float y0) {
  for (int i = 0; i < n; ++i) {
    const float vx = cx[i];
    const float vy = cy[i];
    const float k = cz[i] == 0.0f ? kInfiniteRadius : 1.0f / cz[i];
    x[i] = vy * k - x0;
    y[i] = -(vx * k) - y0;
  }
}

void orthogpsxyz(float* x, float* y, const float* cx, const float* cy, const float* /*cz*/, int n,
                 float x0, float y0) {
  for (int i = 0; i < n; ++i) {
    const float vx = cx[i];
    const float vy = cy[i];
    x[i] = vy - x0;
    y[i] = -vx - y0;
  }
}

void lazeapsxyz(float* x, float* y, const float* cx, const float* cy, const float* cz, int n,
                float x0, float y0) {
  for (int i = 0; i < n; ++i) {
    const float vx = cx[i];
    const float vy = cy[i];
    // a vector off unit length by rounding may give 1 + cz just below 0
    float d = std::sqrt(std::max(1.0f + cz[i], 0.0f));
    if (d == 0.0f) d = kTinyDenominator;
    x[i] = vy / d - x0;
    y[i] = -(vx / d) - y0;
  }
}

void inverspsxyz(float* x, float* y, const float* cx, const float* cy, const float* cz, int n,
                 float x0, float y0) {
  for (int i = 0; i < n; ++i) {
    const float vx = cx[i];
    const float vy = cy[i];
    float d = 1.0f + cz[i];
    if (d == 0.0f) d = kTinyDenominator;
    x[i] = vy / d - x0;
    y[i] = -(vx / d) - y0;
  }
}

void perspvpsxyz2(float* x, float* y, const float* cx, const float* cy, const float* cz, int n,
                  float pa, float pb, float x0, float y0) {
  for (int i = 0; i < n; ++i) {
    const float vx = cx[i];
    const float vy = cy[i];
    const float k = perspective_factor(pa, pb, cz[i]);
    x[i] = k * vy - x0;
    y[i] = k * (-vx) - y0;
  }
}

void ll2g2g1(Mat3& g, float along, float alat) {
  const float cl = std::cos(along);
  const float sl = std::sin(along);
  const float cp = std::cos(alat);
  const float sp = std::sin(alat);
  g(1, 1) = cl * sp;
  g(2, 1) = sl * sp;
  g(3, 1) = -cp;
  g(1, 2) = -sl;
  g(2, 2) = cl;
  g(3, 2) = 0.0f;
  g(1, 3) = cl * cp;
  g(2, 3) = sl * cp;
  g(3, 3) = sp;
}

void gtcrcll2xyz2(float* xe, float* ye, float* ze, int& np, float along, float alat, float t1,
                  float t2, int iflag, int npmax) {
  const float ux = -std::sin(along);
  const float uy = std::cos(along);
  const float vx = -std::sin(alat) * std::cos(along);
  const float vy = -std::sin(alat) * std::sin(along);
  const float vz = std::cos(alat);
  np = arc_count(np, t1, t2, iflag, npmax);
  const float dt = arc_step(np, t1, t2);
  for (int i = 0; i < np; ++i) {
    const float t = t1 + static_cast<float>(i) * dt;
    const float ct = std::cos(t);
    const float st = std::sin(t);
    xe[i] = ct * ux + st * vx;
    ye[i] = ct * uy + st * vy;
    ze[i] = st * vz;
  }
}

void smcrcm2xyz2(float* xe, float* ye, float* ze, int& np, const Mat3& g2g1, float radius,
                 float t1, float t2, int iflag, int npmax) {
  const float sr = std::sin(radius);
  const float cr = std::cos(radius);
  Mat3 u1;
  for (int i = 1; i <= 3; ++i) {
    u1(i, 1) = sr * g2g1(i, 1);
    u1(i, 2) = sr * g2g1(i, 2);
    u1(i, 3) = cr * g2g1(i, 3);
  }
  np = arc_count(np, t1, t2, iflag, npmax);
  const float dt = arc_step(np, t1, t2);
  for (int k = 0; k < np; ++k) {
    const float t = t1 + static_cast<float>(k) * dt;
    const float ct = std::cos(t);
    const float st = std::sin(t);
    xe[k] = u1(1, 1) * ct + u1(1, 2) * st + u1(1, 3);
    ye[k] = u1(2, 1) * ct + u1(2, 2) * st + u1(2, 3);
    ze[k] = u1(3, 1) * ct + u1(3, 2) * st + u1(3, 3);
  }
}

}  // namespace qor
