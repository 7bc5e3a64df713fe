// angles -- degrees and radians, polar angles, cardinal letters, the angle
// between a line and a plane.
//   Reads: anglerad.   Writes: nothing.   Reports: none.
#include <algorithm>
#include <cmath>

#include "math/math.hpp"

namespace qor {

// rad, deg -- single multiplications by the constants (never divisions).
float rad(float x) { return x * anglerad.degrad; }
float deg(float x) { return x * anglerad.raddeg; }

void deg2rad(float* out, const float* in, int n) {
  for (int i = 0; i < n; ++i) out[i] = anglerad.degrad * in[i];
}

void rad2deg(float* out, const float* in, int n) {
  for (int i = 0; i < n; ++i) out[i] = anglerad.raddeg * in[i];
}

// panglerad -- polar angle of (x, y) in (-pi, pi]; the cases in this order:
// x > 0; x = 0 (y >= 0 gives pi/2, so (0, 0) gives pi/2); x < 0.  When a
// coordinate is not a number no case applies and the result is NaN.
float panglerad(float x, float y) {
  if (x > 0.0f) return std::atan(y / x);
  if (x == 0.0f) {
    if (y >= 0.0f) return anglerad.pi_2;
    if (y < 0.0f) return -anglerad.pi_2;
  }
  if (x < 0.0f) {
    if (y >= 0.0f) return std::atan(y / x) + anglerad.pi;
    if (y < 0.0f) return std::atan(y / x) - anglerad.pi;
  }
  return x + y;  // a NaN coordinate: NaN
}

// pangledeg -- the same cases in degrees; the arc tangent is rounded to
// single precision before it is converted.
float pangledeg(float x, float y) {
  if (x > 0.0f) return deg(std::atan(y / x));
  if (x == 0.0f) {
    if (y >= 0.0f) return 90.0f;
    if (y < 0.0f) return -90.0f;
  }
  if (x < 0.0f) {
    if (y >= 0.0f) return 180.0f + deg(std::atan(y / x));
    if (y < 0.0f) return -180.0f + deg(std::atan(y / x));
  }
  return x + y;
}

void xy2t(float* t, const float* x, const float* y, int n) {
  for (int i = 0; i < n; ++i) t[i] = panglerad(x[i], y[i]);
}

// rt2xy -- polar to Cartesian; r(i) and t(i) are read before x(i), y(i) are
// written, so (x, y) may be (r, t) or (t, r).
void rt2xy(float* x, float* y, const float* r, const float* t, int n) {
  for (int i = 0; i < n; ++i) {
    const float ri = r[i];
    const float ti = t[i];
    x[i] = ri * std::cos(ti);
    y[i] = ri * std::sin(ti);
  }
}

// azd2cp0 -- cardinal letter of an azimuth in degrees (the caller's azimuth
// is not changed).  Sectors start at 45, 135, 225, 315: a boundary belongs to
// the next sector clockwise.
void azd2cp0(std::string& cp, float azd) {
  float a = azd;
  if (a >= 360.0f || a < 0.0f) modulr(&a, &a, 360.0f, 1);
  if (a < 45.0f) {
    cp = "N";
  } else if (a < 135.0f) {
    cp = "E";
  } else if (a < 225.0f) {
    cp = "S";
  } else if (a < 315.0f) {
    cp = "W";
  } else {
    cp = "N";
  }
}

// tpd2ang -- angle between a line and a plane: t the line's trend from the
// plane's strike, p its plunge, d the plane's dip.  c is the cosine of the
// angle between the line and the normal; rounding can put it just beyond
// +-1, where it is clamped.
void tpd2ang(float* ang, const float* t, const float* p, const float* d, int n) {
  for (int i = 0; i < n; ++i) {
    const float ti = t[i];
    const float pi_ = p[i];
    const float di = d[i];
    float c = std::cos(di) * std::sin(pi_) - std::sin(di) * std::cos(pi_) * std::sin(ti);
    c = std::clamp(c, -1.0f, 1.0f);
    ang[i] = std::fabs(std::acos(c) - anglerad.pi_2);
  }
}

}  // namespace qor
