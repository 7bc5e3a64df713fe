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
// The data are drawn in the branch of the window: a longitude more than 180
// degrees from m' = m + 360k is replaced by the one lon + 360j within 180
// degrees of it; one at m' +- 180 exactly stays there, as PROJ keeps the
// edge; one within passes unchanged, bit for bit.  A longitude of 180
// degrees in single precision lies a few ulps (2.4e-7 radians each) off pi
// from a centre written in degrees: within kEdgeSlack of the edge it is not
// moved, so the edges of a world window stay on their own sides.
//   Reads: gridll (map_branch), projtype, llpparam, llorig (map_centre).
//   Writes: nothing.   Reports: none.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "maps/maps.hpp"

namespace qor {

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
constexpr double kHalfTurn = std::numbers::pi;
constexpr double kEdgeSlack = 1.0e-6;  // radians
constexpr double kDegree = std::numbers::pi / 180.0;
// More whole turns than this between a window and its centre: no turn (a
// window typed with absurd longitudes is drawn where its numbers put it).
constexpr double kMostTurns = 1.0e6;

bool has_central_meridian(const ProjectionEntry& e) {
  return std::find(e.steps.begin(), e.steps.end(), SetupStep::long1) != e.steps.end();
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

MapBranch map_branch_of(float lonmin, float lonmax, double centre) {
  MapBranch b;
  const double m = 0.5 * (static_cast<double>(lonmin) + static_cast<double>(lonmax));
  b.mid = m;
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

MapBranch map_branch() { return map_branch_of(gridll.lonmin, gridll.lonmax, map_centre()); }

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
  return std::fabs(static_cast<double>(a) - static_cast<double>(b)) > kHalfTurn;
}

bool across_branch_edge_deg(float a, float b) {
  return std::fabs(static_cast<double>(a) - static_cast<double>(b)) > 180.0;
}

}  // namespace qor
