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
// Longitudes are used as they come: no turn is added or taken away here.
// Which turn of the longitudes a map draws (its grid by one whole turn, its
// data within 180 degrees of the window's middle) is the map's choice, made
// once in map_branch; a point reduced alone could land a turn away from its
// neighbours, a label beyond the side of a world map inside it.
//
//   x, y may be along, alat; n < 1 or a number outside 1..25 (only before
//   start-up) writes nothing.
//   Reads: projtype, llpparam, llorig (offsets), and through the formulas
//   ellipsoid, forimwpoly, a2b.   Writes: nothing.   Reports: none.
#include <algorithm>
#include <cmath>
#include <limits>

#include "maps/maps.hpp"
#include "stereo/stereo.hpp"

namespace qor {

namespace {

constexpr int kChunk = 256;  // points whose input is judged before projecting
constexpr float kFar = 1.0e20f;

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
  for (int start = 0; start < n; start += kChunk) {
    const int m = std::min(kChunk, n - start);
    // 0 finite point, 1 NaN coordinate, 2 infinite coordinate
    unsigned char kind[kChunk];
    for (int i = 0; i < m; ++i) {
      const float lo = along[start + i];
      const float la = alat[start + i];
      kind[i] = std::isnan(lo) || std::isnan(la)       ? 1
                : std::isfinite(lo) && std::isfinite(la) ? 0
                                                         : 2;
    }
    float* xs = x + start;
    float* ys = y + start;
    const float* lon = along + start;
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
