// grid_common -- what the longitude-latitude grid and the X-Y grid share:
// the settings menu, the request for a minimum, a maximum and an increment
// read in free format, and the drawer.  The two grids are twins; each file
// of its own (sllgrid3, sxygrid2, drawllgrid, drawxygrid) passes the texts
// and the values that make it what it is.
#pragma once

#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "maps/grid_labels.hpp"
#include "maps/maps.hpp"
#include "shell/blocks.hpp"

namespace qor::grid {

// The eleven values of a grid, as its settings routine exchanges them: A is
// the group of menu entries 10 to 13, B that of 20 to 23.
struct Values {
  float& amin;
  float& amax;
  float& bmin;
  float& bmax;
  float& ainc;
  float& binc;
  int& nptgrid;
  float& ticsize;
  int& npttick;
  int& igridtype;
  int& ndecgrid;
};

// The texts and rules of one grid's menu.
struct MenuText {
  Ident id;
  const char* title;
  const char* entries[13];   // entry lines 10..13, 20..23, 31..34, 40 in this order
  const char* prompts[7];    // prompts of 11, 12, 13, 21, 22, 23, 33
  std::vector<std::string> request_a;  // lines printed before the numbers of 10
  std::vector<std::string> request_b;  // of 20
  int max_decimals;          // entry 34 accepts 0 .. max_decimals
  bool general_format;       // reals in G13.6 (else F8.3)
  // A bound of the minimum and maximum of A: entry 10 refuses values
  // outside [-a_limit, a_limit] with the range message of a bounded prompt
  // and A keeps its earlier values; entries 11 and 12 are bounded prompts
  // (asked again).  0 takes any value.
  float a_limit = 0.0f;
};

// The menu on v, until the answer 99.
void menu(const MenuText& text, Values v);

// Reads three reals in free format from the standard input unit, over one
// or more lines, after printing the request lines: a null value or a slash
// keeps the value it stands for; an unreadable item prints the request again
// and reads three values afresh.  False when the command file ran out (the
// values are then untouched).
bool read_triple(const std::vector<std::string>& request, float& a, float& b, float& c);

// A request line and, right-aligned under its end, the line of units.
std::vector<std::string> request_with_units(const std::string& request, const std::string& units);

// What the drawer draws: the window [xmin, xmax] x [ymin, ymax] in the units
// of the grid (radians for the geographic grid), the rest as in the records.
struct Drawing {
  Ident id;
  const char* none_line;      // report of type 0
  const char* type_label;     // report of the type
  const char* xcount_label;   // report of the constant-X line count
  const char* ycount_label;   // report of the constant-Y line count, or nullptr
  bool geographic;            // points through projlln, labels in degrees
  float xmin, xmax, ymin, ymax, xinc, yinc, ticsize;
  int nptgrid, npttick, igridtype, ndecgrid;
  MapBranch branch{};         // the turn of the geographic grid's longitudes (none: X-Y)
};

void draw(const Drawing& d);

// The extent of the grid as draw draws it, its labels at text height h cm.
// A pending stop signal ends the run between two of the lines it samples.
void extent(const Drawing& d, float h, GridExtent& e);

// A grid line drawn as its projection's curve departs at most 0.01 cm on
// paper from it: an interval whose middle point lies more than this from
// the chord is split.  The fifth kept in hand is for the curves whose
// parameter runs unevenly (a Mollweide meridian near its pole): there the
// chord's middle lies up to 1 % farther from the curve than the middle
// point does from the chord.
inline constexpr double kChordDeparture = 0.008;
// No piece of a line is split below this (radians, 0.5 degree: at most one
// point added per quarter degree).
inline constexpr double kFinestPiece = 0.5 * std::numbers::pi / 180.0;

// curve_points -- the parameters (radians) of the points a line of the
//   geographic grid adds between two neighbouring samples u0 and u1, in
//   order, into out; at(u) is the line's point on paper, cm (not finite
//   where the page cannot draw it), p0 and p1 those of u0 and u1.  At most
//   budget points, which it decrements.  See grid_curve.cpp.
void curve_points(const std::function<Pt(float)>& at, float u0, const Pt& p0, float u1,
                  const Pt& p1, long long& budget, std::vector<float>& out);

}  // namespace qor::grid
