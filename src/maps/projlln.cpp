// projlln -- the one entry from (longitude, latitude) to map (x, y): the
// formula of the current projection (projtype.iproj) through the table
// kProjections.  The oblique stereographic, gnomonic and equal-area maps
// (8, 18, 6) turn the points into the oblique frame first (lla2llb) and
// project them about its pole; 10 and 12 turn them inside their formulas.
// The polar stereographic, orthographic, perspective and gnomonic
// projections are the stereonets' routines, given the central angle
// (angle1), the perspective constants (pconst2, pconst1) and the offsets:
// the stereographic at half the usual scale (r = tan(c/2), the equator of
// its frame on the unit circle), the perspective with its horizon at
// radius 1 (pconst1, pconst2 the sine and cosine of half the angle of view).
//
// Every formula keeps a finite point finite where it can (its own limits
// at poles and apexes); what still overflows (a constant that is not finite,
// a parameter the projection choice refuses) is caught here: for a finite
// point a non-finite x or y becomes +-1.0e20 by its sign (+ for NaN), so no
// drawing ever receives one.  A point with a NaN coordinate gives NaN x and y.
//
// Longitudes are first brought within 180 degrees of the map's centre, as
// PROJ does with lam - lon_0: a map across 180 degrees (Fiji, the Aleutians)
// takes -175 as 185 degrees.  The centre is the central meridian (long1) of
// the projections that have one (1 to 4, 13, 14, 24, 25); the others are
// centred on their origin, so it is the origin's longitude there (for the
// azimuthal projections, periodic in longitude, only rounding changes).  A
// longitude already within 180 degrees passes unchanged, bit for bit, and
// so does one at 180 degrees exactly: the edge meridians of a world map stay
// on their own sides.
//
//   x, y may be along, alat; n < 1 or a number outside 1..25 (only before
//   start-up) writes nothing.
//   Reads: projtype, llpparam (long1 for the centre), llorig (longorig for
//   the centre, offsets), and through the formulas ellipsoid,
//   forimwpoly, a2b.   Writes: nothing.   Reports: none.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "maps/maps.hpp"
#include "stereo/stereo.hpp"

namespace qor {

namespace {

constexpr int kChunk = 256;  // points whose input is judged before projecting
constexpr float kFar = 1.0e20f;
constexpr double kTurn = 2.0 * std::numbers::pi;
// A longitude of 180 degrees in single precision lies a few ulps (2.4e-7
// radians each) off pi from its centre: within this slack it is not moved.
constexpr double kEdgeSlack = 1.0e-6;

bool has_central_meridian(const ProjectionEntry& e) {
  return std::find(e.steps.begin(), e.steps.end(), SetupStep::long1) != e.steps.end();
}

// lon within pi of the centre c: lon itself when it is already there (or
// not finite), else c + (lon - c reduced by whole turns), rounded once.
float reduced_longitude(float lon, float c) {
  const double d = static_cast<double>(lon) - static_cast<double>(c);
  if (!std::isfinite(d) || std::fabs(d) <= std::numbers::pi + kEdgeSlack) return lon;
  return static_cast<float>(static_cast<double>(c) + std::remainder(d, kTurn));
}

void run_formula(const ProjectionEntry& e, float* x, float* y, const float* lon,
                 const float* lat, int n) {
  const float x0 = llorig.xoffset;
  const float y0 = llorig.yoffset;
  switch (e.polar) {
    case PolarRoutine::none:
      e.formula(x, y, lon, lat, n);
      break;
    case PolarRoutine::stereographic:
      inverspsll(x, y, lon, lat, n, llpparam.angle1, x0, y0);
      break;
    case PolarRoutine::orthographic:
      orthogpsll(x, y, lon, lat, n, llpparam.angle1, x0, y0);
      break;
    case PolarRoutine::perspective:
      perspvpsll2(x, y, lon, lat, n, llpparam.pconst2, llpparam.pconst1, x0, y0);
      break;
    case PolarRoutine::gnomonic:
      gnomopsll(x, y, lon, lat, n, x0, y0);
      break;
  }
}

float far_if_not_finite(float v) {
  if (std::isnan(v)) return kFar;
  if (std::isinf(v)) return std::copysign(kFar, v);
  return v;
}

}  // namespace

void projlln(float* x, float* y, const float* along, const float* alat, int n) {
  const int ip = projtype.iproj;
  if (ip < 1 || ip > 25) return;
  const ProjectionEntry& e = kProjections[ip - 1];
  const float centre = has_central_meridian(e) ? llpparam.long1 : llorig.longorig;
  for (int start = 0; start < n; start += kChunk) {
    const int m = std::min(kChunk, n - start);
    // 0 finite point, 1 NaN coordinate, 2 infinite coordinate
    unsigned char kind[kChunk];
    float lonr[kChunk];
    for (int i = 0; i < m; ++i) {
      const float lo = along[start + i];
      const float la = alat[start + i];
      kind[i] = std::isnan(lo) || std::isnan(la)       ? 1
                : std::isfinite(lo) && std::isfinite(la) ? 0
                                                         : 2;
      lonr[i] = reduced_longitude(lo, centre);
    }
    float* xs = x + start;
    float* ys = y + start;
    const float* lon = lonr;
    const float* lat = alat + start;
    if (e.rotated_first) {
      lla2llb(xs, ys, lon, lat, m);
      lon = xs;
      lat = ys;
    }
    run_formula(e, xs, ys, lon, lat, m);
    for (int i = 0; i < m; ++i) {
      if (kind[i] == 0) {
        xs[i] = far_if_not_finite(xs[i]);
        ys[i] = far_if_not_finite(ys[i]);
      } else if (kind[i] == 1) {
        xs[i] = std::numeric_limits<float>::quiet_NaN();
        ys[i] = std::numeric_limits<float>::quiet_NaN();
      }
    }
  }
}

}  // namespace qor
