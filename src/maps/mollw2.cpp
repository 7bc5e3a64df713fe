// mollw2 -- Mollweide of the sphere (projection 24), at 1/sqrt(2) of the
// usual scale (the world an ellipse of semi-axes 2 and 1).  The auxiliary
// angle theta of 2 theta + sin 2 theta = pi sin phi is looked up in rmolle
// (degrees, per whole degree of latitude) and interpolated linearly:
//   a = phi in degrees, k = |trunc a| (90 when |a| >= 90 or a is not a
//   number), v = rmolle(k) + (|a| - k)(rmolle(k+1) - rmolle(k)), theta = v
//   with the sign of a;  X = 0.63661975 (lam - long1) cos theta (2/pi),
//   Y = sin theta.
//   Reads: llpparam.long1; llorig offsets.
#include <cmath>

#include "maps/maps.hpp"
#include "math/math.hpp"
#include "platform/numconv.hpp"

namespace qor {

namespace {

// theta in degrees for latitudes 0..90 degrees, to a tenth of a degree as the
// table has always stood (entries 44 and 72 included); 91 repeats 90.
constexpr float rmolle[92] = {
    0.0f,  0.8f,  1.6f,  2.4f,  3.1f,  3.9f,  4.7f,  5.5f,  6.3f,  7.1f,  7.9f,  8.7f,
    9.4f,  10.2f, 11.0f, 11.8f, 12.6f, 13.4f, 14.2f, 15.0f, 15.8f, 16.6f, 17.4f, 18.2f,
    19.0f, 19.8f, 20.6f, 21.4f, 22.2f, 23.0f, 23.8f, 24.6f, 25.5f, 26.3f, 27.1f, 27.9f,
    28.7f, 29.6f, 30.4f, 31.2f, 32.1f, 32.9f, 33.8f, 34.6f, 35.5f, 36.3f, 37.2f, 38.0f,
    38.9f, 39.8f, 40.6f, 41.5f, 42.4f, 43.3f, 44.2f, 45.1f, 46.0f, 46.9f, 47.8f, 48.7f,
    49.7f, 50.6f, 51.6f, 52.5f, 53.5f, 54.5f, 55.5f, 56.5f, 57.5f, 58.5f, 59.5f, 60.6f,
    61.6f, 62.7f, 63.8f, 65.0f, 66.1f, 67.3f, 68.5f, 69.7f, 71.0f, 72.3f, 73.6f, 75.0f,
    76.5f, 78.1f, 79.7f, 81.5f, 83.5f, 85.9f, 90.0f, 90.0f};

constexpr float kTwoOverPi = 0.63661975f;

}  // namespace

void mollw2(float* x, float* y, const float* along, const float* alat, int n) {
  for (int i = 0; i < n; ++i) {
    const float lam = along[i];
    const float a = deg(alat[i]);
    const float aa = std::fabs(a);
    const int k = aa < 90.0f ? std::abs(saturating_trunc(a)) : 90;
    const float fk = static_cast<float>(k);
    const float v = rmolle[k] + (aa - fk) * (rmolle[k + 1] - rmolle[k]);
    const float theta = a >= 0.0f ? rad(std::fabs(v)) : rad(-std::fabs(v));
    x[i] = kTwoOverPi * (lam - llpparam.long1) * std::cos(theta) - llorig.xoffset;
    y[i] = std::sin(theta) - llorig.yoffset;
  }
}

}  // namespace qor
