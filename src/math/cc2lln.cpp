// cc2lln -- angles (lon, lat) of vectors (x, y, z) (not modified).
//   lon in (-pi, pi] with a vertical vector giving 0 (not pi/2 as the polar
//   angle of panglerad); lat = asin(z) in [-pi/2, pi/2].
//   A vector whose squared norm is off 1 by more than 5e-5 is normalised,
//   with a warning when its norm is off by more than 1e-4.  A vector of
//   zero norm has no direction: reported, (0, 0).  z is clamped to [-1, 1]
//   for the arc sine (an unnormalised vector may be just beyond).
//   Outputs may be input arrays: each point is read before it is written.
//   Reads: anglerad, iocom.   Writes: nothing.   Reports: warning block.
#include <algorithm>
#include <cmath>

#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kCc2lln{"cc2lln", " 3.3", "22-04-2009"};
constexpr float kSquareTolerance = 5.0e-5f;  // squared norm used as it is
constexpr float kNormTolerance = 1.0e-4f;    // normalised silently

void report_norm(int n, int i, float vx, float vy, float vz, float r) {
  warninghead(kCc2lln);
  out1x("Expecting unitary V = (Vx,Vy,Vz)");
  out1x("Loop final   index = " + fmt_i(n, 6));
  out1x("Loop current index = " + fmt_i(i, 6));
  out1x("Vx = " + fmt_f(vx, 8, 4) + " Vy = " + fmt_f(vy, 8, 4) + " Vz = " + fmt_f(vz, 8, 4));
  out1x("||V|| = " + fmt_f(r, 8, 4));
  out1x("V is not unitary");
  out1x(r == 0.0f ? "==> Setting lon = lat = 0" : "==> Normalizing it to 1");
  warningtail00();
}

}  // namespace

void cc2lln(float* lon, float* lat, const float* x, const float* y, const float* z, int n) {
  for (int i = 0; i < n; ++i) {
    float vx = x[i];
    float vy = y[i];
    float vz = z[i];
    const float s = vx * vx + vy * vy + vz * vz;
    if (std::fabs(s - 1.0f) > kSquareTolerance) {
      const float r = std::sqrt(s);
      if (std::fabs(r - 1.0f) > kNormTolerance) report_norm(n, i + 1, vx, vy, vz, r);
      if (r == 0.0f) {
        lon[i] = 0.0f;
        lat[i] = 0.0f;
        continue;
      }
      vx = vx / r;
      vy = vy / r;
      vz = vz / r;
    }
    float lo;
    if (vx > 0.0f) {
      lo = std::atan(vy / vx);
    } else if (vx < 0.0f && vy >= 0.0f) {
      lo = std::atan(vy / vx) + anglerad.pi;
    } else if (vx < 0.0f && vy < 0.0f) {
      lo = std::atan(vy / vx) - anglerad.pi;
    } else if (vx == 0.0f && vy > 0.0f) {
      lo = anglerad.pi_2;
    } else if (vx == 0.0f && vy < 0.0f) {
      lo = -anglerad.pi_2;
    } else if (vx == 0.0f && vy == 0.0f) {
      lo = 0.0f;
    } else {
      lo = vx + vy;  // NaN component
    }
    lon[i] = lo;
    lat[i] = std::asin(std::clamp(vz, -1.0f, 1.0f));
  }
}

}  // namespace qor
