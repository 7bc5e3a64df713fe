// map_branch -- the one whole turn of a map's grid and the branch of its
// data.  projlln reduces nothing; the map decides here, once, which turn
// of the longitudes it draws.
//
// The centre c of a map is the central meridian (long1) of the projections
// that have one (1 to 4, 13, 14, 24, 25), else the origin's longitude: those
// maps are centred by their origin.  The grid window's mid-longitude
// m = (lonmin + lonmax) / 2 takes the one whole turn k that brings it within
// 180 degrees of c; k = 0 when it is already there, and for a window whose
// minimum exceeds its maximum.  Every point of the grid is drawn at its own
// longitude + 360k, never reduced point by point: a label 1.5 ticks beyond
// its side stays beyond it, a window across 180 degrees is one piece, and
// for a window within 180 degrees of the centre the map is what PROJ draws
// with +over.  The labels keep the window's own numbers.
//
// A window a whole turn wide or wider is the whole world about the centre
// instead, on the projections whose map has an edge that a meridian's
// place on the map decides (all but the azimuthal and the normal
// cylindrical ones): the grid is drawn within 180 degrees of c, its sides
// on the cut meridian c +- 180, where PROJ without +over draws the world.
// There c is the longitude the formulas are taken about: the central
// meridian, and 0 where the origin only moves the map (Albers, Bonne,
// Werner, Sanson-Flamsteed).  An azimuthal map draws every turn of a
// longitude at one point and has no cut; on the normal cylindrical maps
// (Mercator of the sphere and of the ellipsoid, Lambert's cylindrical
// equal area: x = lambda - x0) every meridian is the same straight line
// and the origin only moves the map sideways.  On both, a whole-turn
// window keeps the rule above: it is drawn as typed, one piece, 0..360
// from 0 to 360 and -180..180 from -180 to 180 whatever the origin, the
// data in the window's branch (0..360 is the Pacific world).
//
// The data are drawn in the branch of the window: a longitude more than 180
// degrees from m' = m + 360k (c for a whole-world window) is replaced by the
// one lon + 360j within 180 degrees of it; one at m' +- 180 exactly stays
// there, as PROJ keeps the edge; one within passes unchanged, bit for bit.
// A longitude of 180 degrees in single precision lies a few ulps (2.4e-7
// radians each) off pi from a centre written in degrees: within
// kBranchSlack of the edge it is not moved, so the edges of a world window
// stay on their own sides.
//
// A line is cut where two consecutive points lie more than 180 degrees
// apart in the branch, only on a projection with a cut; on the azimuthal
// ones the two points are neighbours on the map and are joined.
//   Reads: gridll (map_branch), projtype, llpparam, llorig (the centres),
//   the current subplot's transform (drawable_on_map).
//   Writes: nothing; plot_drawable draws through usplot.   Reports: none.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "maps/maps.hpp"
#include "math/math.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"

namespace qor {

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
constexpr double kHalfTurn = std::numbers::pi;
constexpr double kEdgeSlack = kBranchSlack;  // radians
constexpr double kDegree = std::numbers::pi / 180.0;
// More whole turns than this between a window and its centre: no turn (a
// window typed with absurd longitudes is drawn where its numbers put it).
constexpr double kMostTurns = 1.0e6;

bool has_central_meridian(const ProjectionEntry& e) {
  return std::find(e.steps.begin(), e.steps.end(), SetupStep::long1) != e.steps.end();
}

// The azimuthal projections of the projection table: the polar ones
// (Lambert equal area 5, stereographic 7, orthographic 9, perspective 11,
// gnomonic 17) and the oblique ones (6, 8, 10, 12, 18).
constexpr int kAzimuthal[] = {5, 6, 7, 8, 9, 10, 11, 12, 17, 18};
// The normal cylindrical projections, whose formula is x = lambda - x0, x0
// the origin's: Mercator of the sphere and of the ellipsoid, Lambert's
// cylindrical equal area.  A whole-turn window is drawn as typed there.
constexpr int kCylindrical[] = {15, 16, 23};

bool listed(const int* first, const int* last, int ip) {
  return std::find(first, last, ip) != last;
}

// lon within half of mid (period 2 half): lon itself when it is there, at
// the edge within slack, or not finite; else mid + the difference reduced.
float branched(float lon, double mid, double half, double slack) {
  const double d = static_cast<double>(lon) - mid;
  if (!std::isfinite(d) || std::fabs(d) <= half + slack) return lon;
  return static_cast<float>(mid + std::remainder(d, 2.0 * half));
}

}  // namespace

double map_centre() {
  const int ip = projtype.iproj;
  if (ip < 1 || ip > 25) return static_cast<double>(llorig.longorig);
  return static_cast<double>(has_central_meridian(kProjections[ip - 1]) ? llpparam.long1
                                                                        : llorig.longorig);
}

double world_centre() {
  const int ip = projtype.iproj;
  if (ip < 1 || ip > 25) return 0.0;
  if (has_central_meridian(kProjections[ip - 1])) return static_cast<double>(llpparam.long1);
  return 0.0;
}

bool projection_has_cut(int iproj) {
  return !listed(std::begin(kAzimuthal), std::end(kAzimuthal), iproj);
}

bool projection_has_cut() { return projection_has_cut(projtype.iproj); }

bool world_about_centre(int iproj) {
  return projection_has_cut(iproj) && !listed(std::begin(kCylindrical), std::end(kCylindrical), iproj);
}

bool whole_turn(float lonmin, float lonmax) {
  const double w = static_cast<double>(lonmax) - static_cast<double>(lonmin);
  return std::isfinite(w) && w >= kTurn - kEdgeSlack;
}

MapBranch map_branch_of(float lonmin, float lonmax, double centre, bool world) {
  MapBranch b;
  const double m = 0.5 * (static_cast<double>(lonmin) + static_cast<double>(lonmax));
  b.mid = m;
  if (world && whole_turn(lonmin, lonmax) && std::isfinite(centre)) {
    b.whole = true;
    b.mid = centre;
    return b;
  }
  if (!std::isfinite(m) || !std::isfinite(centre) || lonmin > lonmax) return b;
  const double d = m - centre;
  if (std::fabs(d) <= kHalfTurn + kEdgeSlack) return b;
  const double turns = std::nearbyint(-d / kTurn);
  if (std::fabs(turns) > kMostTurns) return b;
  b.k = static_cast<int>(turns);
  b.turn = turns * kTurn;
  b.mid = m + b.turn;
  return b;
}

MapBranch map_branch() {
  const Gridll& g = gridll;
  if (world_about_centre(projtype.iproj) && whole_turn(g.lonmin, g.lonmax))
    return map_branch_of(g.lonmin, g.lonmax, world_centre());
  return map_branch_of(g.lonmin, g.lonmax, map_centre(), false);
}

void window_sides(float lonmin, float lonmax, const MapBranch& b, float& west, float& east) {
  west = lonmin;
  east = lonmax;
  if (!b.whole) return;
  auto edge = [&](float bound, double at) {
    return std::fabs(static_cast<double>(bound) - at) <= kEdgeSlack ? bound
                                                                     : static_cast<float>(at);
  };
  west = edge(lonmin, b.mid - kHalfTurn);
  east = edge(lonmax, b.mid + kHalfTurn);
}

void window_sides_deg(float lonmin, float lonmax, const MapBranch& b, float& west, float& east) {
  west = lonmin;
  east = lonmax;
  if (!b.whole) return;
  const double mid = b.mid / kDegree;
  const double slack = kEdgeSlack / kDegree;
  auto edge = [&](float bound, double at) {
    return std::fabs(static_cast<double>(bound) - at) <= slack ? bound : static_cast<float>(at);
  };
  west = edge(lonmin, mid - 180.0);
  east = edge(lonmax, mid + 180.0);
}

float longitude_within(float lon, double centre) {
  return branched(lon, centre, kHalfTurn, kEdgeSlack);
}

float branch_longitude(float lon, const MapBranch& b) { return longitude_within(lon, b.mid); }

float branch_longitude_deg(float lon, const MapBranch& b) {
  return branched(lon, b.mid / kDegree, 180.0, kEdgeSlack / kDegree);
}

float turned_longitude(float lon, const MapBranch& b) {
  if (b.k == 0) return lon;
  return static_cast<float>(static_cast<double>(lon) + b.turn);
}

float turned_longitude_deg(float lon, const MapBranch& b) {
  if (b.k == 0) return lon;
  return static_cast<float>(static_cast<double>(lon) + 360.0 * b.k);
}

bool across_branch_edge(float a, float b) {
  return projection_has_cut() &&
         std::fabs(static_cast<double>(a) - static_cast<double>(b)) > kHalfTurn;
}

bool across_branch_edge_deg(float a, float b) {
  return projection_has_cut() && std::fabs(static_cast<double>(a) - static_cast<double>(b)) > 180.0;
}

bool drawable_on_map(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  if (std::fabs(x) > kMaxFitExtent || std::fabs(y) > kMaxFitExtent) return false;
  float xd = 0.0f, yd = 0.0f;
  us2de(&xd, &yd, &x, &y, 1);
  return std::isfinite(xd) && std::isfinite(yd) && std::fabs(xd) <= kDeviceLimit &&
         std::fabs(yd) <= kDeviceLimit;
}

// A point on the horizon of the orthographic or perspective map is shown,
// as PROJ shows it: its cosine from the centre may fall this far short of
// the horizon's in single precision.
constexpr double kHorizonSlack = 1.0e-6;

bool within_horizon(float lon, float lat) {
  const int ip = projtype.iproj;
  if (ip < 1 || ip > 25) return true;
  const PolarRoutine polar = kProjections[ip - 1].polar;
  const bool gnomonic = polar == PolarRoutine::gnomonic;
  const bool orthographic = polar == PolarRoutine::orthographic || ip == 10;
  const bool perspective = polar == PolarRoutine::perspective || ip == 12;
  if (!gnomonic && !orthographic && !perspective) return true;
  // the cosine of the angle from the centre: the north pole of the polar
  // maps, the pole of the oblique frame of the oblique ones
  double cosc = 0.0;
  if (ip == 10 || ip == 12) {
    float v[3];
    ll2ccn(&v[0], &v[1], &v[2], &lon, &lat, 1);
    cca2ccb(v, v);
    cosc = static_cast<double>(v[2]);
  } else if (kProjections[ip - 1].rotated_first) {
    float lonb = 0.0f, latb = 0.0f;
    lla2llb(&lonb, &latb, &lon, &lat, 1);
    cosc = std::sin(static_cast<double>(latb));
  } else {
    cosc = std::sin(static_cast<double>(lat));
  }
  if (!std::isfinite(cosc)) return false;
  if (gnomonic) return cosc > 0.0;
  const double horizon = perspective ? static_cast<double>(llpparam.pconst1) : 0.0;
  return cosc >= horizon - kHorizonSlack;
}

bool datum_drawable(float lon, float lat, float x, float y) {
  return within_horizon(lon, lat) && drawable_on_map(x, y);
}

void plot_drawable(float x, float y, int ipen, bool& lifted) {
  if (!drawable_on_map(x, y)) {
    lifted = true;
    return;
  }
  if (lifted) ipen = 0;
  lifted = false;
  usplot(x, y, ipen);
}

}  // namespace qor
