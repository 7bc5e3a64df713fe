// tm2 -- transverse Mercator of the sphere (projection 1).
//   d = lam - long1, B = cos phi sin d.
//   X = atanh B; +-1.0e20 for B = +-1.
//   Y = atan(tan phi / cos d) on the near side (|d| < pi/2 - 1e-5); on the
//   far side (|d| > pi/2 + 1e-5) the same plus pi, so the far hemisphere is
//   drawn above the near one (Y from pi/2 at its north pole to 3pi/2 at its
//   south pole); within 1e-5 of 90 degrees from the central meridian
//   Y = 0, pi/2 or -pi/2 by the sign of phi.  Latitudes within 1e-5 of a
//   pole take the pole's Y.  Longitudes are not reduced.
//   X and Y start as NaN, which only a NaN point keeps.
//   Reads: llpparam.long1, llorig offsets, anglerad, angleradi, anglerads.
#include <cmath>
#include <limits>

#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

namespace {

constexpr float kFar = 1.0e20f;

float near_or_far(float phi, float d, bool far) {
  if (std::fabs(phi) < angleradi.pi_2) {
    const float y = std::atan(std::tan(phi) / std::cos(d));
    return far ? y + anglerad.pi : y;
  }
  if (phi > 0.0f) return anglerad.pi_2;
  if (phi < 0.0f) return far ? anglerad.pi3_2 : -anglerad.pi_2;
  return std::numeric_limits<float>::quiet_NaN();
}

}  // namespace

void tm2(float* x, float* y, const float* along, const float* alat, int n) {
  for (int i = 0; i < n; ++i) {
    const float phi = alat[i];
    const float d = along[i] - llpparam.long1;
    const float b = std::cos(phi) * std::sin(d);
    float xx = std::numeric_limits<float>::quiet_NaN();
    float yy = std::numeric_limits<float>::quiet_NaN();
    if (std::fabs(b) < 1.0f) {
      xx = 0.5f * std::log((1.0f + b) / (1.0f - b));
    } else if (b == 1.0f) {
      xx = kFar;
    } else if (b == -1.0f) {
      xx = -kFar;
    }
    const float ad = std::fabs(d);
    if (ad < angleradi.pi_2) {
      yy = near_or_far(phi, d, false);
    } else if (ad > anglerads.pi_2) {
      yy = near_or_far(phi, d, true);
    } else if (phi == 0.0f) {
      yy = 0.0f;
    } else if (phi > 0.0f) {
      yy = anglerad.pi_2;
    } else if (phi < 0.0f) {
      yy = -anglerad.pi_2;
    }
    x[i] = xx - llorig.xoffset;
    y[i] = yy - llorig.yoffset;
  }
}

}  // namespace qor
