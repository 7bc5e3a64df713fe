// in_map_window -- whether a datum lies in the window of the map's grid,
// edges included, whatever the grid type (type 0 too).
//   a, b   in  longitude and latitude, degrees (lproj), or X and Y in the
//              map's user units
//   lproj  in  the map is projected: the window of gridll, else of gridxy
// Each axis spans the interval between its two bounds, whichever is the
// larger: a grid of reversed bounds is drawn over that interval.  A
// longitude lies in the window when one of its turns, lambda + 360 j, does;
// every longitude does in a window a turn wide or wider.  Degrees are taken
// to radians as the grid's bounds were (rad), and the projected window is
// widened by kWindowSlack radians on every side: a datum typed on an edge
// stays in through the rounding of a conversion or of a whole turn.  X and
// Y are compared as they stand, with no slack: bounds and data are the
// numbers read.  A coordinate or a bound that is not a number lies nowhere.
//   Reads: gridll or gridxy.   Writes: nothing.   Reports: none.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
// A few single-precision ulps of an angle near pi (2.4e-7 radians each), as
// the longitude reduction of projlln allows: 0.2 m on the Earth.
constexpr double kWindowSlack = 1.0e-6;

double d(float v) { return static_cast<double>(v); }

bool between(double v, double p, double q, double slack) {
  return v >= std::min(p, q) - slack && v <= std::max(p, q) + slack;
}

}  // namespace

bool in_map_window(float a, float b, bool lproj) {
  if (!std::isfinite(a) || !std::isfinite(b)) return false;
  if (!lproj) {
    const Gridxy& g = gridxy;
    if (std::isnan(g.xmin) || std::isnan(g.xmax) || std::isnan(g.ymin) || std::isnan(g.ymax))
      return false;
    return between(d(a), d(g.xmin), d(g.xmax), 0.0) && between(d(b), d(g.ymin), d(g.ymax), 0.0);
  }
  const Gridll& g = gridll;
  if (std::isnan(g.lonmin) || std::isnan(g.lonmax) || std::isnan(g.latmin) ||
      std::isnan(g.latmax))
    return false;
  if (!between(d(rad(b)), d(g.latmin), d(g.latmax), kWindowSlack)) return false;
  const double width = std::fabs(d(g.lonmax) - d(g.lonmin));
  if (width >= kTurn - kWindowSlack) return true;
  // the datum's offset east of the western bound, in [0, 2 pi)
  double east = std::fmod(d(rad(a)) - std::min(d(g.lonmin), d(g.lonmax)), kTurn);
  if (east < 0.0) east += kTurn;
  return east <= width + kWindowSlack || east >= kTurn - kWindowSlack;
}

}  // namespace qor
