// sdr2ap -- azimuth and plunge of the slip vector of faults given by strike,
// dip and rake ("A&R"; radians).
//   out: az in [0, 2pi), pl in [-pi/2, pi/2] (negative: the slip points up).
//   in:  s, d, r; outputs may be the input arrays.
//   The slip is column 1 of the eu2se123 frame of (s, d, -r) for dips in
//   [0, pi/2].  In the frame of the strike its horizontal projection has the
//   components cos r along the strike and sin r |cos d| across it, on the
//   up-dip side for sin r > 0; its vertical component is -sin r sin d.  So
//     Dazim = atan2(-sin r |cos d|, cos r),   az = s + Dazim,
//     pl    = atan2(-sin r sin d, h),   h = hypot(cos r, sin r cos d),
//   in double.  An arc cosine of Q = cos r / cos pl would lose half its
//   digits near |Q| = 1 (a quarter of a degree on vertical planes), and an
//   arc sine near a vertical slip.  |cos d| keeps the up-dip side for the
//   sign of sin r alone, as Q's arc cosine does.  Nothing is clamped, so
//   nothing is reported.
//   A dip or rake within one float step of a quarter turn (the radians of
//   90 degrees) is taken as that quarter turn, with an exact 0 and 1 for its
//   sine and cosine: otherwise the float pi/2, 4e-8 rad beyond pi/2, would
//   tilt a vertical plane and turn its slip trend by up to 2e-4 degree.  So
//   whole-degree data give whole-degree results within 4e-5 degree (the
//   rounding of the float angles and results).  A slip exactly vertical
//   (h = 0: every whole-degree vertical slip on a vertical plane) has no
//   trend of its own and takes the strike's, so that its map arrow lies in
//   the plane's trace rather than pointing north.
//   The azimuth is reduced into [0, 2pi) in double, then by modulr in float
//   (which only turns a sum rounded up to 2pi into 0).
//   Reads: anglerad.   Writes: nothing.   Reports: none.
#include <cmath>

#include "math/math.hpp"

namespace qor {

namespace {

constexpr double kHalfPi = 1.570796326794896619231;
constexpr double kTwoPi = 6.283185307179586476925;

struct SinCos {
  double sin, cos;
};

// Sine and cosine of a float angle; exact at the quarter turns: an angle
// within one float step of k pi/2 is taken as k pi/2.
// (Angles beyond a few turns, or not finite, are not looked at.)
SinCos sin_cos(float x) {
  constexpr float kLargest = 1.0e4f;
  if (std::fabs(x) < kLargest) {
    const double k = std::nearbyint(static_cast<double>(x) / kHalfPi);
    const float q = static_cast<float>(k * kHalfPi);
    if (std::fabs(x - q) <= std::nextafter(std::fabs(q), kLargest) - std::fabs(q)) {
      static constexpr SinCos kQuarter[4] = {{0.0, 1.0}, {1.0, 0.0}, {0.0, -1.0}, {-1.0, 0.0}};
      const double m = std::fmod(k, 4.0);
      return kQuarter[static_cast<int>(m < 0.0 ? m + 4.0 : m)];
    }
  }
  return {std::sin(static_cast<double>(x)), std::cos(static_cast<double>(x))};
}

}  // namespace

void sdr2ap(float* az, float* pl, const float* s, const float* d, const float* r, int n) {
  if (n <= 0) return;
  for (int i = 0; i < n; ++i) {
    const double si = s[i];
    const SinCos dip = sin_cos(d[i]);
    const SinCos rake = sin_cos(r[i]);
    const double across = rake.sin * std::fabs(dip.cos);
    const double h = std::hypot(rake.cos, across);
    // + 0.0: a horizontal slip has plunge +0, never -0 ("-0.0" in a file)
    const double plunge = std::atan2(-rake.sin * dip.sin, h) + 0.0;
    const double dazim = h == 0.0 ? 0.0 : std::atan2(-across, rake.cos);
    double azimuth = std::fmod(si + dazim, kTwoPi);
    if (azimuth < 0.0) azimuth += kTwoPi;
    az[i] = static_cast<float>(azimuth);
    pl[i] = static_cast<float>(plunge);
  }
  modulr(az, az, anglerad.twopi, n);
}

}  // namespace qor
