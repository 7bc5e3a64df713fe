// map_north_angles -- the direction of local north at n geographic points,
// in the user frame of a projected map: gamma(i) in radians, clockwise from
// +Y, the angle by which an azimuth measured from north turns on the map.
//   gamma     out  n angles, radians
//   lon, lat  in   the points, degrees (the data columns of a map run)
// Each point (lam, phi) is projected with (lam, phi + delta) through
// projlln, delta = 1.0e-3 radians; gamma = atan2(dx, dy) of the step.  Where
// phi + delta passes pi/2 the step is taken southwards, from phi - delta,
// so a point at a pole takes its north along its own meridian.  Only the
// latitude moves: a point on the edge meridian of a world map does not jump
// across the map.  Where either end of the step is not finite or lies beyond
// 1.0e6 map units, or the two ends coincide, gamma is 0 (no turn).  On the
// normal cylindrical projections x does not depend on the latitude, so
// gamma is 0 exactly there.
// delta: single-precision map coordinates keep gamma to a few hundredths of
// a degree at 1.0e-3 radians; at 1.0e-5 the error reaches a degree.
//   Reads: anglerad and the projection state (through projlln).
//   Writes: nothing.   Reports: none.
#include <cmath>

#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

namespace {

constexpr float kStep = 1.0e-3f;      // radians of latitude
constexpr float kFarthest = 1.0e6f;   // map units; beyond: no usable direction

bool usable(float v) { return std::isfinite(v) && std::fabs(v) <= kFarthest; }

}  // namespace

void map_north_angles(float* gamma, const float* lon, const float* lat, int n) {
  for (int i = 0; i < n; ++i) {
    const float lam = rad(lon[i]);
    const float phi = rad(lat[i]);
    const bool south = phi + kStep > anglerad.pi_2;
    float lo[2] = {lam, lam};
    float la[2] = {phi, south ? phi - kStep : phi + kStep};
    float x[2] = {0.0f, 0.0f};
    float y[2] = {0.0f, 0.0f};
    projlln(x, y, lo, la, 2);
    gamma[i] = 0.0f;
    if (!usable(x[0]) || !usable(y[0]) || !usable(x[1]) || !usable(y[1])) continue;
    float dx = x[1] - x[0];
    float dy = y[1] - y[0];
    if (south) {
      dx = -dx;
      dy = -dy;
    }
    if (dx == 0.0f && dy == 0.0f) continue;
    gamma[i] = std::atan2(dx, dy);
  }
}

}  // namespace qor
