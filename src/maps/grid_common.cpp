// grid_common -- the menu, the request for three numbers and the drawer
// shared by the longitude-latitude grid and the X-Y grid.
//
// Drawing, for a window [xmin, xmax] x [ymin, ymax] (x the longitude, y the
// latitude of the geographic grid), in single precision:
//   m = (xmax - xmin) / xinc + 0.0005 truncated, p = (ymax - ymin) / yinc
//   + 0.0005 truncated: the interval counts (the 0.0005 absorbs a quotient
//   that falls just below a whole number);
//   constant-X lines at x_i = xmax - (dx i) / k, i = 0..k (k = m for the
//   regular grid, 1 for the frame only), each a move to (x_i, ymin) and
//   nptgrid + 1 draws to (x_i, ymin + j dy / nptgrid); constant-Y lines at
//   y_i = ymin + (dy i) / k from east to west likewise (the X-Y grid forms
//   (i / k) dx, as its own formula has it);
//   ticks of step t = -+ticsize / npttick (outward for types 1 and 2, inward
//   for 3) at every one of the m + 1 (p + 1) positions of each side, each
//   followed by its label 1.5 ticsize beyond the side.
// A line of the geographic grid is drawn as its projection's curve: between
// two of its samples it draws the points that keep every chord within 0.01
// cm of the curve on paper (curve_points, grid_curve.cpp); the samples stay
// among the points drawn, and a line straight on paper (every line of
// Mercator and of the normal cylindrical projections, a conic's meridians)
// draws its samples alone, as it always did.  The X-Y grid's lines are
// straight: drawn through their samples.
// The geographic grid is drawn at its longitudes taken by the map's one
// turn (map_branch, to_map); its labels keep the window's numbers.  A
// whole-world window (map_branch's whole) is drawn about the map's centre
// c instead: its sides on the cut meridian c +- 180 (window_sides), the
// parallels from one to the other, the window's meridians each brought
// within 180 degrees of c, from east to west, one to a place, and the cut
// meridian, when the window has it, on both sides.
// A point of the geographic grid that the page cannot draw
// (drawable_on_map: a pole on Mercator, the far pole of a conic) is not
// drawn: the pen is lifted there and the line goes on from the next point
// it can draw; a tick that reaches such a point, or a latitude beyond a
// pole (a side at 90 degrees, its ticks outward), is left out whole, and so
// is a label whose anchor is one.
// Where the labels are drawn is decided before any is, by the rules of
// grid_labels, on paper (anchors and tick bases through us2cm, boxes at the
// current text height h, the window's outline as its sides are drawn, the
// points of their curves included, so that no label is tested against a
// line the page does not show; a side of more than kFrameSamples samples
// as the extent samples it): each side thinned to a regular row counted
// from its label at 0, a label justified away from its tick or, where its
// box would reach into
// the outline, turned clear of it, and one that meets a label of an earlier
// side moved along its side; left out are the labels whose anchor lies
// beyond a pole or at one the meridians meet in, and every west label when
// the west side's ticks stand where the east side's do (within 0.01 cm: the
// latitudes are written once).  A label moved has its anchor taken back to
// user units (cm2us).  Every other tick is drawn, up to its last point
// before it would meet the box of a label as drawn (tick_points_clear; a
// tick that meets no label box is drawn whole, as before).  A label of the X-Y grid
// whose anchor is not finite has no place on a page: it goes to the device
// as before (which reports it) and is passed over when the others are
// placed.
//
// Extent (for the page fit), in map units: every line at the grid's
// positions whatever the type (type 0 too, where the regular grid of its
// window would be drawn), and the lines drawn whole,
// each at its nptgrid samples and at least 64 more, at least one a degree
// on the geographic grid; for types 1 to 3 the tick points, the label of
// every tick (its anchor, its box justified away from its tick by its
// direction in map units, its characters known without writing it, its
// value, whether it is left out beforehand) and the window's outline, from
// which the fit places the labels as the drawing does at a given scale
// (grid_labels_kept).  The fit does not know its scale beforehand: its
// outline is the curve itself (sampled every degree), which the drawn
// outline follows within 0.01 cm.  A point that is not finite, or on the
// geographic grid lies beyond kMaxFitExtent, is left out (a label's anchor taken as
// none), and so is every point of a tick that reaches one.  A grid the
// drawer refuses counts as the four sides of its window, and so does no
// grid (type 0) where the regular grid's count refuses its window: a
// window too fine or too wide for a drawn grid costs the fit no more than
// its sides.  Sides that stand for a grid (refused, or with every count
// below 0) take their nptgrid samples while the four stay within
// kMostSamples, their dense ones alone past that.
// Degenerate grids write no undefined coordinate and never loop without
// bound: a count of 0 has the one position i = 0 ((d 0) / 0 taken as 0); a
// sampling count of 0 the one sample j = 0, the start point (0 x inf taken as
// 0); an increment of 0 or not finite, or more than kMostPoints points of
// lines and ticks (counted in double before any loop), draws nothing after
// a warning.  Negative counts (a minimum above its maximum) draw what the
// loops give: no position at all where the count is below 0.
//   Reads: the values passed (the map's turn among them), what projlln
//   reads, plt2blk.textheight, the current subplot's transform.   Writes: the plot, the text justification
//   (-7 after a grid of type 1 to 3).
//   Stops: a pending stop signal, before each line the extent samples
//   (stop_if_signalled).
#include "maps/grid_common.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include "maps/dialog.hpp"
#include "maps/grid_labels.hpp"
#include "maps/maps.hpp"
#include "math/math.hpp"
#include "platform/console.hpp"
#include "platform/numconv.hpp"
#include "platform/numtext.hpp"
#include "platform/stop.hpp"
#include "plot/draw.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor::grid {

namespace {

// More points than this (moves and draws of lines and ticks) draw nothing.
constexpr double kMostPoints = 1.0e6;
constexpr int kLabelWidth = 9;
// Latitudes beyond the poles, radians; the slack absorbs a bound of 90
// degrees in single precision.
constexpr double kHalfPi = std::numbers::pi / 2.0;
constexpr double kPoleSlack = 1.0e-6;
// The extent samples every line at least this often, and at least every
// degree of the geographic grid, within kMostSamples points in all (a
// window of thousands of degrees).
constexpr double kMinLineSamples = 64.0;
constexpr double kMostSamples = 4.0e6;
// The window's outline that labels keep out of: each side in at most this
// many pieces.
constexpr int kFrameSamples = 1024;
// The lines of a grid add at most this many points to draw their curves,
// and so does its outline.
constexpr long long kMostAdded = 1000000;
// The points of a pole closer than this fraction of the window's width at
// its middle latitude are one point.
constexpr double kPoleMeet = 1.0e-4;

std::string real_text(const MenuText& t, float v) {
  return t.general_format ? fmt_g(v, 13, 6) : fmt_f(v, 8, 3);
}

void show_menu(const MenuText& t, const Values& v) {
  submenuhead(t.id);
  if (!level_on(2)) return;
  separator43();
  out1x(t.title);
  separator43();
  auto real_line = [&](int e, float x) { out1x(std::string(t.entries[e]) + " " + real_text(t, x)); };
  auto int_line = [&](int e, int x) { out1x(std::string(t.entries[e]) + " " + fmt_i(x, 6)); };
  out1x(t.entries[0]);
  real_line(1, v.amin);
  real_line(2, v.amax);
  real_line(3, v.ainc);
  out1x(t.entries[4]);
  real_line(5, v.bmin);
  real_line(6, v.bmax);
  real_line(7, v.binc);
  int_line(8, v.nptgrid);
  int_line(9, v.npttick);
  real_line(10, v.ticsize);
  int_line(11, v.ndecgrid);
  int_line(12, v.igridtype);
  if ((v.igridtype == 2 || v.igridtype == 3) && v.npttick > std::max(2, v.nptgrid / 3)) {
    separator43();
    out1x("WARNING:");
    out1x("too many points for tick marks ?");
    separator43();
  }
  separator43();
  out1x("EXIT ..........................99");
  menutail();
}

}  // namespace

std::vector<std::string> request_with_units(const std::string& request, const std::string& units) {
  const std::size_t w = std::max(request.size(), units.size());
  return {request, std::string(w - units.size(), ' ') + units};
}

bool read_triple(const std::vector<std::string>& request, float& a, float& b, float& c) {
  for (;;) {
    for (const std::string& l : request) write_exact(iocom.iunout, l);
    float v[3] = {a, b, c};
    int got = 0;
    bool bad = false;
    while (got < 3 && !bad) {
      std::string line;
      if (!read_answer_line(line)) return false;
      std::string_view rest = line;
      while (got < 3) {
        const ListItem it = list_next_item(rest, rest);
        if (!it.present) break;  // the list goes on at the next line
        if (it.is_slash) {
          got = 3;  // the values not reached keep theirs
          break;
        }
        if (!it.is_null) {
          float x = 0.0f;
          if (it.bad || it.quoted || list_read_real(it.text, x) != ListRead::value) {
            bad = true;
            break;
          }
          v[got] = x;
        }
        ++got;
      }
    }
    if (bad) continue;
    a = v[0];
    b = v[1];
    c = v[2];
    return true;
  }
}

namespace {

// Whether a bound of A typed as the value v (named label) lies within the
// menu's limit; else the range message of a bounded prompt (error block,
// one pause).
bool a_within(const MenuText& t, const char* label, float v) {
  if (t.a_limit <= 0.0f || (v >= -t.a_limit && v <= t.a_limit)) return true;
  range_refused(t.id, label, v, -t.a_limit, t.a_limit);
  return false;
}

// Entry 10: the new values of A, or its earlier ones when a bound is
// refused.
void read_a_triple(const MenuText& t, Values& v) {
  float lo = v.amin, hi = v.amax, inc = v.ainc;
  if (!read_triple(t.request_a, lo, hi, inc)) return;
  if (!a_within(t, t.prompts[0], lo) || !a_within(t, t.prompts[1], hi)) return;
  v.amin = lo;
  v.amax = hi;
  v.ainc = inc;
}

// Entries 11 and 12: a bounded prompt where A has a limit (it asks again
// until the value lies within it; Return keeps the earlier one).
void read_a_bound(const MenuText& t, int which, float& a) {
  int ierr = 0;
  if (t.a_limit > 0.0f) {
    const float earlier = a;  // the default also after a refusal
    inrealvindef(a, t.prompts[which], earlier, -t.a_limit, t.a_limit, ierr);
  } else {
    inrealdef(a, t.prompts[which], a, ierr);
  }
}

}  // namespace

void menu(const MenuText& t, Values v) {
  for (;;) {
    show_menu(t, v);
    int ans = 0;
    int ierr = 0;
    const int def = 99;
    inintegdef(ans, "your choice", def, ierr);
    switch (ans) {
      case 10: read_a_triple(t, v); break;
      case 11: read_a_bound(t, 0, v.amin); break;
      case 12: read_a_bound(t, 1, v.amax); break;
      case 13: inrealdef(v.ainc, t.prompts[2], v.ainc, ierr); break;
      case 20: read_triple(t.request_b, v.bmin, v.bmax, v.binc); break;
      case 21: inrealdef(v.bmin, t.prompts[3], v.bmin, ierr); break;
      case 22: inrealdef(v.bmax, t.prompts[4], v.bmax, ierr); break;
      case 23: inrealdef(v.binc, t.prompts[5], v.binc, ierr); break;
      case 31: inintegdef(v.nptgrid, "nb of pts per grid line", v.nptgrid, ierr); break;
      case 32: inintegdef(v.npttick, "nb of pts per tick", v.npttick, ierr); break;
      case 33: inrealdef(v.ticsize, t.prompts[6], v.ticsize, ierr); break;
      case 34:
        inintegvindef(v.ndecgrid, "nb of tick labels decimals", v.ndecgrid, 0, t.max_decimals, ierr);
        break;
      case 40:
        out1x("no grid ..........0");
        out1x("regular grid .....1");
        out1x("ticks out grid ...2");
        out1x("ticks in  grid....3");
        inintegvindef(v.igridtype, "your choice", v.igridtype, 0, 3, ierr);
        break;
      case 99: return;
      default: break;
    }
  }
}

// ---------------------------------------------------------------------------
// Drawing.

namespace {

// Points drawn by k + 1 lines (none when k < 0) of a move and npt + 1 draws.
double line_points(int k, int npt) {
  const double lines = k < 0 ? 0.0 : static_cast<double>(k) + 1.0;
  const double draws = npt < 0 ? 0.0 : static_cast<double>(npt) + 1.0;
  return lines * (1.0 + draws);
}

// Points drawn by the regular grid (type 1) of m + 1 constant-X and p + 1
// constant-Y positions: every line and, on each side, every tick.
double regular_grid_points(int m, int p, const Drawing& d) {
  return line_points(m, d.nptgrid) + line_points(p, d.nptgrid) +
         2.0 * (line_points(m, d.npttick) + line_points(p, d.npttick));
}

// A constant-X position of the south and north sides: drawn at x (before
// the map's turn), labelled with the window's value v.
struct Meridian {
  float x, v;
};

// The counts of a grid and whether the drawer takes it at all.
struct Plan {
  bool drawn = false;  // false: increment zero or not finite, or too many points
  bool ticks = false;  // types 1 to 3
  float dx = 0.0f, dy = 0.0f;
  int m = 0, p = 0;    // interval counts: m + 1 constant-X, p + 1 constant-Y positions
  int km = 0, kp = 0;  // intervals between the lines drawn whole
  float t = 0.0f;      // tick step
  float beyond = 0.0f; // labels this far beyond the sides
  // Where the window is drawn (before the map's turn): its west and east
  // sides, the span of its parallels, the constant-X positions of its
  // ticks (when drawn) and its constant-X lines drawn whole.
  float west = 0.0f, east = 0.0f, span = 0.0f;
  std::vector<Meridian> marks;
  std::vector<float> lines;
};

// Position i of k from base, spaced evenly over span in the direction sign;
// position 0 is the base itself (also when k is 0).
float along(const Drawing& d, float base, float sign, float span, int i, int k) {
  if (i == 0) return base;
  const float fi = static_cast<float>(i);
  const float fk = static_cast<float>(k);
  const float off = d.geographic ? (span * fi) / fk : (fi / fk) * span;
  return base + sign * off;
}

// The constant-X positions of a whole-world window: the window's own, each
// brought within 180 degrees of the centre (one that lies there already
// kept as it is), from east to west, one to a place (the window's own
// first: a window of -180..180 about 180 labels its middle 180.0), the
// sides' own where they fall on a side; the cut meridian on both sides
// when either side has one, labelled alike.
void world_marks(const Drawing& d, Plan& pl) {
  struct Station {
    float x, v;
    bool moved;
    int i;
  };
  std::vector<Station> st;
  for (int i = 0; i <= pl.m; ++i) {
    const float v = along(d, d.xmax, -1.0f, pl.dx, i, pl.m);
    const float x = branch_longitude(v, d.branch);
    st.push_back({x, v, x != v, i});
  }
  std::sort(st.begin(), st.end(), [](const Station& a, const Station& b) {
    if (a.x != b.x) return a.x > b.x;
    return a.i < b.i;
  });
  auto near = [](float a, float b) {
    return std::fabs(static_cast<double>(a) - static_cast<double>(b)) <= kBranchSlack;
  };
  // Of the positions within the slack of one another (a turn in single
  // precision lands a few ulps off), the first the window has there.
  bool last_moved = false;
  for (const Station& s : st) {
    if (!pl.marks.empty() && near(pl.marks.back().x, s.x)) {
      if (last_moved && !s.moved) {
        pl.marks.back() = {s.x, s.v};
        last_moved = false;
      }
      continue;
    }
    pl.marks.push_back({s.x, s.v});
    last_moved = s.moved;
  }
  if (pl.marks.empty()) return;
  const bool at_east = near(pl.marks.front().x, pl.east);
  const bool at_west = near(pl.marks.back().x, pl.west);
  if (at_east) pl.marks.front().x = pl.east;
  if (at_west) pl.marks.back().x = pl.west;
  if (at_west && !at_east) pl.marks.insert(pl.marks.begin(), {pl.east, pl.marks.back().v});
  if (at_east && !at_west) pl.marks.push_back({pl.west, pl.marks.front().v});
}

// The positions of the sides and of the meridians of a grid the drawer
// takes: a window as it stands, or the whole world about the map's centre.
void place_meridians(const Drawing& d, Plan& pl) {
  window_sides(d.xmin, d.xmax, d.branch, pl.west, pl.east);
  pl.span = d.branch.whole ? pl.east - pl.west : pl.dx;
  if (!pl.drawn) return;
  if (!d.branch.whole) {
    for (int i = 0; i <= pl.m; ++i) {
      const float x = along(d, d.xmax, -1.0f, pl.dx, i, pl.m);
      pl.marks.push_back({x, x});
    }
    for (int i = 0; i <= pl.km; ++i) pl.lines.push_back(along(d, d.xmax, -1.0f, pl.dx, i, pl.km));
    return;
  }
  world_marks(d, pl);
  if (pl.km < 0) return;
  if (d.igridtype != 1 || pl.marks.empty()) {
    pl.lines = {pl.east, pl.west};
    return;
  }
  if (pl.marks.front().x != pl.east) pl.lines.push_back(pl.east);
  for (const Meridian& mk : pl.marks) pl.lines.push_back(mk.x);
  if (pl.marks.back().x != pl.west) pl.lines.push_back(pl.west);
}

Plan plan(const Drawing& d) {
  Plan pl;
  pl.ticks = d.igridtype >= 1 && d.igridtype <= 3;
  pl.dx = d.xmax - d.xmin;
  pl.dy = d.ymax - d.ymin;
  const bool usable =
      d.xinc != 0.0f && d.yinc != 0.0f && std::isfinite(d.xinc) && std::isfinite(d.yinc);
  pl.m = usable ? saturating_trunc(pl.dx / d.xinc + 0.0005f) : 0;
  pl.p = usable ? saturating_trunc(pl.dy / d.yinc + 0.0005f) : 0;
  pl.km = d.igridtype == 1 ? pl.m : 1;
  pl.kp = d.igridtype == 1 ? pl.p : 1;
  double points = line_points(pl.km, d.nptgrid) + line_points(pl.kp, d.nptgrid);
  if (pl.ticks) points += 2.0 * (line_points(pl.m, d.npttick) + line_points(pl.p, d.npttick));
  // No grid draws nothing, but the page fit takes its lines at the grid's
  // positions, those the regular grid draws: it takes them only where the
  // regular grid of the window would be drawn (its count as well as its
  // own), so that a window too fine for a drawn grid costs the fit no more
  // than its four sides.  A window both counts take is fitted exactly as
  // before.
  if (d.igridtype == 0) points = std::max(points, regular_grid_points(pl.m, pl.p, d));
  pl.drawn = usable && points <= kMostPoints;
  pl.t = (d.igridtype == 3 ? d.ticsize : -d.ticsize) / static_cast<float>(d.npttick);
  pl.beyond = 1.5f * d.ticsize;
  place_meridians(d, pl);
  return pl;
}

// Sample j of step s; sample 0 is the start point (also for an infinite step).
float sample(int j, float s) { return j == 0 ? 0.0f : static_cast<float>(j) * s; }

// A grid point in the user units of the subplot: on the geographic grid
// projected at its longitude taken by the map's one turn.
void to_map(const Drawing& d, float x, float y, float& px, float& py) {
  px = x;
  py = y;
  if (!d.geographic) return;
  const float lon = turned_longitude(x, d.branch);
  projlln(&px, &py, &lon, &y, 1);
}

// One tick of a side, from (x, y) in npttick steps of (tx, ty) of the side,
// and its label of value v at (lx, ly).
struct Mark {
  float x, y, lx, ly, v;
};
struct Side {
  int justif;
  float tx, ty;
  std::vector<Mark> marks;
};

// The four sides in the order they are drawn: south, north, east, west.
std::vector<Side> sides(const Drawing& d, const Plan& pl) {
  std::vector<Side> s = {{kJustSouth, 0.0f, pl.t, {}}, {kJustNorth, 0.0f, -pl.t, {}},
                         {kJustEast, -pl.t, 0.0f, {}}, {kJustWest, pl.t, 0.0f, {}}};
  for (const Meridian& mk : pl.marks) {
    s[0].marks.push_back({mk.x, d.ymin, mk.x, d.ymin - pl.beyond, mk.v});
    s[1].marks.push_back({mk.x, d.ymax, mk.x, d.ymax + pl.beyond, mk.v});
  }
  for (int i = 0; i <= pl.p; ++i) {
    const float y = along(d, d.ymin, 1.0f, pl.dy, i, pl.p);
    s[2].marks.push_back({pl.east, y, pl.east + pl.beyond, y, y});
    s[3].marks.push_back({pl.west, y, pl.west - pl.beyond, y, y});
  }
  return s;
}

// A point of the map that a page can hold: finite, and on the geographic
// grid within kMaxFitExtent map units (a projection's far side).  The X-Y
// grid's units are the user's own (metres of a UTM northing reach 10^7).
bool on_a_page(const Drawing& d, float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  return !d.geographic || (std::fabs(x) <= kMaxFitExtent && std::fabs(y) <= kMaxFitExtent);
}

// A label's anchor beyond a pole: a side at +-90 degrees puts its labels
// past the pole, where they pile up or mirror.
bool beyond_pole(const Drawing& d, float lat) {
  return d.geographic && std::fabs(static_cast<double>(lat)) > kHalfPi + kPoleSlack;
}

// Every point of a tick on a page and none beyond a pole (a tick reaching
// a point the projection cannot draw, or past the pole, is left out).
bool tick_on_a_page(const Drawing& d, const Side& side, const Mark& mk) {
  for (int j = 0; j <= d.npttick; ++j) {
    float px = 0.0f, py = 0.0f;
    const float y = mk.y + sample(j, side.ty);
    to_map(d, mk.x + sample(j, side.tx), y, px, py);
    if (!on_a_page(d, px, py) || beyond_pole(d, y)) return false;
  }
  return true;
}

// The largest distance, map units, between the points of latitude lat at
// the window's two longitudes and its middle one (not finite where one has
// no place).
double spread_at(const Drawing& d, const Plan& pl, float lat) {
  const float lon[3] = {pl.west, 0.5f * (pl.west + pl.east), pl.east};
  float x[3], y[3];
  for (int k = 0; k < 3; ++k) to_map(d, lon[k], lat, x[k], y[k]);
  double most = 0.0;
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j) {
      const double r = std::hypot(static_cast<double>(x[i]) - static_cast<double>(x[j]),
                                  static_cast<double>(y[i]) - static_cast<double>(y[j]));
      if (!std::isfinite(r)) return HUGE_VAL;
      most = std::max(most, r);
    }
  return most;
}

// A label's anchor at a pole that the meridians meet in: the window's
// longitudes fall together there (within kPoleMeet of their spread at the
// window's middle latitude), and its labels would pile up.  A pole drawn as
// a line (a cylindrical map) keeps its labels.
bool at_pole(const Drawing& d, const Plan& pl, float lat) {
  if (!d.geographic || std::fabs(std::fabs(static_cast<double>(lat)) - kHalfPi) > kPoleSlack)
    return false;
  return spread_at(d, pl, lat) <= kPoleMeet * spread_at(d, pl, 0.5f * (d.ymin + d.ymax));
}

// A label left out beforehand.
bool out_beforehand(const Drawing& d, const Plan& pl, float lat) {
  return beyond_pole(d, lat) || at_pole(d, pl, lat);
}

// The window's outline: the east side from south to north, the north
// side from east to west, the west side from north to south, the south
// side from west to east, in the units of the grid.  The sides of the
// geographic grid are curves: each is sampled at least kMinLineSamples
// times and every degree, at most kFrameSamples; those of the X-Y grid
// are straight.
std::vector<std::pair<float, float>> outline(const Drawing& d, const Plan& pl) {
  auto count = [&](float span) {
    if (!d.geographic) return 1;
    const double deg_span = std::fabs(static_cast<double>(deg(span)));
    const double n = std::max(kMinLineSamples, std::isfinite(deg_span) ? std::ceil(deg_span) : 0.0);
    return static_cast<int>(std::min(n, static_cast<double>(kFrameSamples)));
  };
  const int nx = count(pl.span), ny = count(pl.dy);
  // from and to themselves at the ends
  auto at = [](float from, float to, int j, int n) {
    if (j == n) return to;
    return from + ((to - from) * static_cast<float>(j)) / static_cast<float>(n);
  };
  std::vector<std::pair<float, float>> r;
  for (int j = 0; j <= ny; ++j) r.emplace_back(pl.east, at(d.ymin, d.ymax, j, ny));
  for (int j = 1; j <= nx; ++j) r.emplace_back(at(pl.east, pl.west, j, nx), d.ymax);
  for (int j = 1; j <= ny; ++j) r.emplace_back(pl.west, at(d.ymax, d.ymin, j, ny));
  for (int j = 1; j < nx; ++j) r.emplace_back(at(pl.west, pl.east, j, nx), d.ymin);
  return r;
}

// The text of a label: the coordinate (degrees on the geographic grid) in at
// most kLabelWidth characters.
std::string label_text(const Drawing& d, float v) {
  std::string label(kLabelWidth, ' ');
  int nchar = 0;
  real2charf1(label, nchar, d.ndecgrid, kLabelWidth, d.geographic ? deg(v) : v);
  nchar = std::clamp(nchar, 0, static_cast<int>(label.size()));
  return label.substr(0, static_cast<std::size_t>(nchar));
}

// The characters of that text, known without writing it (real2charf1 may
// report on the console): the value in kLabelWidth columns with ndecgrid
// decimals, blanks dropped; one that does not fit takes all the columns.
std::size_t label_chars(const Drawing& d, float v) {
  const std::string s = stripped(fmt_f(d.geographic ? deg(v) : v, kLabelWidth, d.ndecgrid));
  if (s.empty() || s.find('*') != std::string::npos) return kLabelWidth;
  return s.size();
}

class Drawer {
 public:
  explicit Drawer(const Drawing& d) : d_(d), pl_(plan(d)) {}

  void run() {
    submenuhead(d_.id);
    if (d_.igridtype == 0) {
      out1x(d_.none_line);
      menutail();
      return;
    }
    out1x(std::string(d_.type_label) + " " + fmt_i(d_.igridtype, 4));
    if (!pl_.drawn) {
      warninghead(d_.id);
      out1x("GRID TOO DENSE OR INCREMENT ZERO");
      out1x("==> NO GRID DRAWN");
      warningtail00();
      menutail();
      return;
    }
    const std::vector<Side> s = pl_.ticks ? sides(d_, pl_) : std::vector<Side>{};
    prepare(s);

    out1x(std::string(d_.xcount_label) + " " + fmt_i(static_cast<long long>(pl_.m) + 1, 4));
    // Constant-X lines, south to north.
    for (const float x : pl_.lines) {
      plot(x, d_.ymin, 0);
      for (const GridPoint& q : as_drawn(true, x, d_.nptgrid, budget_)) plot(q.x, q.y, 1);
    }
    if (pl_.ticks) {
      draw_side(s, 0);
      draw_side(s, 1);
    }
    if (d_.ycount_label != nullptr)
      out1x(std::string(d_.ycount_label) + " " + fmt_i(static_cast<long long>(pl_.p) + 1, 4));
    // Constant-Y lines, east to west.
    for (int i = 0; i <= pl_.kp; ++i) {
      const float y = along(d_, d_.ymin, 1.0f, pl_.dy, i, pl_.kp);
      plot(pl_.east, y, 0);
      for (const GridPoint& q : as_drawn(false, y, d_.nptgrid, budget_)) plot(q.x, q.y, 1);
    }
    if (pl_.ticks) {
      draw_side(s, 2);
      draw_side(s, 3);
    }
    menutail();
  }

 private:
  struct Paper {
    float x, y;  // cm; not finite where the point has no place on a page
  };

  // A point of a line or a tick.  On the geographic grid a point the page
  // cannot draw (drawable_on_map) is not drawn: the pen is lifted there and
  // the line goes on from the next point it can draw.
  void plot(float x, float y, int ipen) {
    float px = 0.0f, py = 0.0f;
    to_map(d_, x, y, px, py);
    if (d_.geographic)
      plot_drawable(px, py, ipen, lifted_);
    else
      usplot(px, py, ipen);
  }

  bool can_draw(float px, float py) const { return !d_.geographic || drawable_on_map(px, py); }

  // A grid point on paper where the page can draw it (not finite else).
  Pt drawn_at(float x, float y) const {
    float px = 0.0f, py = 0.0f;
    to_map(d_, x, y, px, py);
    Pt c{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
    if (can_draw(px, py)) us2cm(&c.x, &c.y, &px, &py, 1);
    return c;
  }

  // The points of a line drawn after its move, in grid units: its n + 1
  // samples (a meridian at x = at from ymin north, a parallel at y = at
  // from the east side west), and on the geographic grid, between two
  // neighbours, the points that its curve needs on paper (curve_points,
  // which spends budget).  The samples are drawn as they always were: a
  // line straight on paper is drawn through them alone.
  std::vector<GridPoint> as_drawn(bool meridian, float at, int n, long long& budget) const {
    const float step = (meridian ? pl_.dy : pl_.span) / static_cast<float>(n);
    auto point = [&](float u) { return meridian ? GridPoint{at, u} : GridPoint{u, at}; };
    // A point beyond the horizon of a projection that has one (gnomonic,
    // orthographic, perspective) has no place on the curve: an interval
    // whose middle lies there is drawn as it was, a chord between its
    // samples (the samples themselves are drawn as they always were), so
    // no point is added where the curve runs off to infinity; every map
    // without a horizon splits exactly as before.
    const std::function<Pt(float)> on_paper_at = [&](float u) {
      const GridPoint q = point(u);
      if (d_.geographic && !within_horizon(turned_longitude(q.x, d_.branch), q.y))
        return Pt{std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()};
      return drawn_at(q.x, q.y);
    };
    std::vector<GridPoint> r;
    std::vector<float> added;
    float before = 0.0f;
    Pt paper_before{0.0f, 0.0f};
    for (int j = 0; j <= n; ++j) {
      const float u = meridian ? d_.ymin + sample(j, step) : pl_.east - sample(j, step);
      if (d_.geographic) {
        const Pt paper = on_paper_at(u);
        if (j > 0) {
          added.clear();
          curve_points(on_paper_at, before, paper_before, u, paper, budget, added);
          for (const float a : added) r.push_back(point(a));
        }
        paper_before = paper;
      }
      r.push_back(point(u));
      before = u;
    }
    return r;
  }

  // A tick of a side, left out whole where one of its points cannot be
  // drawn or lies beyond a pole, and drawn only up to its last point
  // before it would meet a label as drawn (tick_points_clear): a tick
  // meets no label box (every tick that meets none is drawn as before).
  void draw_tick(const Side& side, const Mark& mk) {
    std::vector<Pt> tick;
    for (int j = 0; j <= d_.npttick; ++j) {
      float px = 0.0f, py = 0.0f;
      const float y = mk.y + sample(j, side.ty);
      to_map(d_, mk.x + sample(j, side.tx), y, px, py);
      if (!can_draw(px, py) || beyond_pole(d_, y)) return;
      const Paper c = on_paper(mk.x + sample(j, side.tx), y);
      tick.push_back({c.x, c.y});
    }
    const std::size_t n = tick_points_clear(tick, boxes_);
    plot(mk.x, mk.y, 0);
    for (int j = 0; j < static_cast<int>(n); ++j)
      plot(mk.x + sample(j, side.tx), mk.y + sample(j, side.ty), 1);
  }

  // A grid point on paper.
  Paper on_paper(float x, float y) const {
    float px = 0.0f, py = 0.0f;
    to_map(d_, x, y, px, py);
    if (!on_a_page(d_, px, py)) {
      const float nan = std::numeric_limits<float>::quiet_NaN();
      return {nan, nan};
    }
    Paper c{0.0f, 0.0f};
    us2cm(&c.x, &c.y, &px, &py, 1);
    return c;
  }

  // Where the labels of the four sides are drawn, by the rules of
  // grid_labels, before any is: the labels on paper (anchors and tick bases
  // through us2cm, boxes at the current text height, their characters
  // known without writing them, as the page fit knows them) against each
  // other and the window's outline.
  void prepare(const std::vector<Side>& all) {
    placed_.clear();
    anchors_.clear();
    boxes_.clear();
    if (all.empty()) return;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<SideLabels> in(all.size());
    for (std::size_t si = 0; si < all.size(); ++si) {
      std::vector<float> values;
      for (const Mark& mk : all[si].marks) {
        const Paper base = on_paper(mk.x, mk.y);
        float ax = 0.0f, ay = 0.0f;
        to_map(d_, mk.lx, mk.ly, ax, ay);
        SideLabel sl{{base.x, base.y}, {nan, nan}, label_chars(d_, mk.v), all[si].justif,
                     out_beforehand(d_, pl_, mk.ly) || !can_draw(ax, ay)};
        if (on_a_page(d_, ax, ay)) us2cm(&sl.at.x, &sl.at.y, &ax, &ay, 1);
        in[si].labels.push_back(sl);
        values.push_back(mk.v);
      }
      in[si].origin = origin_of(values);
    }
    std::vector<Pt> frame;
    const bool as_drawn_sides = d_.geographic && d_.nptgrid <= kFrameSamples;
    for (const auto& [x, y] : as_drawn_sides ? frame_as_drawn() : outline(d_, pl_)) {
      const Paper c = on_paper(x, y);
      frame.push_back({c.x, c.y});
    }
    placed_ = place_labels(in, frame, plt2blk.textheight);
    boxes_ = drawn_boxes(in, placed_, plt2blk.textheight);
    for (const SideLabels& side : in) {
      anchors_.emplace_back();
      for (const SideLabel& l : side.labels) anchors_.back().push_back(l.at);
    }
  }

  // The window's outline of the geographic grid as its sides are drawn
  // (as_drawn, at least one interval a side), in the order of outline: the
  // labels keep out of the lines on the page, chords and all.  (Sides of
  // more than kFrameSamples samples, which follow their curves closely
  // anyway, are taken as outline samples them: the labels' test of the
  // outline costs its number of points.)
  std::vector<std::pair<float, float>> frame_as_drawn() const {
    const int n = std::max(d_.nptgrid, 1);
    long long budget = kMostAdded;
    std::vector<std::pair<float, float>> r;
    auto add = [&](std::vector<GridPoint> side, bool reversed) {
      if (reversed) std::reverse(side.begin(), side.end());
      for (std::size_t k = r.empty() ? 0 : 1; k < side.size(); ++k)
        r.emplace_back(side[k].x, side[k].y);
    };
    add(as_drawn(true, pl_.east, n, budget), false);
    add(as_drawn(false, d_.ymax, n, budget), false);
    add(as_drawn(true, pl_.west, n, budget), true);
    add(as_drawn(false, d_.ymin, n, budget), true);
    if (r.size() > 1) r.pop_back();  // the ring closes on its first point
    return r;
  }

  // The ticks of side si, each followed by its label where it is drawn; a
  // label moved along its side has its anchor taken back to user units.
  // The side's own justification is in force again after every label.
  void draw_side(const std::vector<Side>& all, std::size_t si) {
    const Side& side = all[si];
    justify(side.justif);
    std::vector<std::string> texts;
    for (const Mark& mk : side.marks) texts.push_back(label_text(d_, mk.v));
    for (std::size_t k = 0; k < side.marks.size(); ++k) {
      const Mark& mk = side.marks[k];
      draw_tick(side, mk);
      const Placement& p = placed_[si][k];
      if (!p.drawn) continue;
      float x = 0.0f, y = 0.0f;
      to_map(d_, mk.lx, mk.ly, x, y);
      if (p.dx != 0.0f || p.dy != 0.0f) {
        const float cx = anchors_[si][k].x + p.dx, cy = anchors_[si][k].y + p.dy;
        cm2us(&x, &y, &cx, &cy, 1);
      }
      if (p.justif != side.justif) justify(p.justif);
      ustext2(x, y, texts[k]);
      if (p.justif != side.justif) justify(side.justif);
    }
  }

  static void justify(int j) { stextalign(j, 1); }

  const Drawing& d_;
  const Plan pl_;
  std::vector<std::vector<Placement>> placed_;  // where the labels of each side are drawn
  std::vector<std::vector<Pt>> anchors_;        // their anchors on paper, before a move
  std::vector<Box> boxes_;                      // the boxes of those drawn, on paper
  bool lifted_ = false;  // the last point was not drawn: the next draw moves
  long long budget_ = kMostAdded;  // points the lines may still add to their curves
};

// The bounds of the points of an extent, each taken when it is usable.
class Bounds {
 public:
  Bounds(const Drawing& d, GridExtent& e) : d_(d), e_(e) {}
  void add(float x, float y) {
    if (!on_a_page(d_, x, y)) return;
    if (e_.empty) {
      e_.xmin = e_.xmax = x;
      e_.ymin = e_.ymax = y;
      e_.empty = false;
      return;
    }
    e_.xmin = std::min(e_.xmin, x);
    e_.xmax = std::max(e_.xmax, x);
    e_.ymin = std::min(e_.ymin, y);
    e_.ymax = std::max(e_.ymax, y);
  }

 private:
  const Drawing& d_;
  GridExtent& e_;
};

}  // namespace

void draw(const Drawing& d) { Drawer(d).run(); }

void extent(const Drawing& d, float h, GridExtent& e) {
  e = GridExtent{};
  Bounds bounds(d, e);
  const Plan pl = plan(d);
  auto add = [&](float x, float y) {
    float px = 0.0f, py = 0.0f;
    to_map(d, x, y, px, py);
    bounds.add(px, py);
  };

  // The lines: at the grid's positions (the sides of the window for a grid
  // the drawer refuses), then those drawn whole where they differ.
  struct Line {
    bool meridian;  // constant x
    float at;
  };
  std::vector<Line> lines;
  if (pl.drawn) {
    for (const Meridian& mk : pl.marks) lines.push_back({true, mk.x});
    for (int i = 0; i <= pl.p; ++i) lines.push_back({false, along(d, d.ymin, 1.0f, pl.dy, i, pl.p)});
    if (d.igridtype != 1) {
      for (const float x : pl.lines) lines.push_back({true, x});
      for (int i = 0; i <= pl.kp; ++i)
        lines.push_back({false, along(d, d.ymin, 1.0f, pl.dy, i, pl.kp)});
    } else if (d.branch.whole) {
      lines.push_back({true, pl.east});
      lines.push_back({true, pl.west});
    }
  }
  const bool sides_only = !pl.drawn || lines.empty();
  if (sides_only) lines = {{true, pl.east}, {true, pl.west}, {false, d.ymin}, {false, d.ymax}};
  // Every line at its drawn samples, and densely enough to catch its bulge.
  const double budget = std::max(kMinLineSamples, kMostSamples / static_cast<double>(lines.size()));
  auto dense = [&](float span) {
    double n = kMinLineSamples;
    if (d.geographic) n = std::max(n, std::ceil(std::fabs(static_cast<double>(deg(span)))));
    return saturating_trunc(std::min(n, budget));
  };
  const int nx = dense(pl.span);
  const int ny = dense(pl.dy);
  const float sy = pl.dy / static_cast<float>(d.nptgrid);
  const float sx = pl.span / static_cast<float>(d.nptgrid);
  // The sides that stand for a grid with no line (one the drawer refuses,
  // or whose counts are all below 0), which nothing draws, keep their
  // nptgrid samples while the four stay within kMostSamples, as they always
  // did; past that (a count of millions typed in) they take their dense
  // samples alone.  A grid's own lines keep theirs.
  const double side_samples =
      static_cast<double>(lines.size()) * (static_cast<double>(d.nptgrid) + 1.0);
  const int npt = sides_only && side_samples > kMostSamples ? -1 : d.nptgrid;
  for (const Line& l : lines) {
    // Types 2 and 3 sample here every line of the grid's positions, which
    // they do not draw: tens of thousands at nptgrid points each on a fine
    // grid.  A stop signal ends the run between two lines.
    stop_if_signalled();
    if (l.meridian) {
      for (int j = 0; j <= npt; ++j) add(l.at, d.ymin + sample(j, sy));
      for (int j = 0; j <= ny; ++j)
        add(l.at, d.ymin + (pl.dy * static_cast<float>(j)) / static_cast<float>(ny));
    } else {
      for (int j = 0; j <= npt; ++j) add(pl.east - sample(j, sx), l.at);
      for (int j = 0; j <= nx; ++j)
        add(pl.east - (pl.span * static_cast<float>(j)) / static_cast<float>(nx), l.at);
    }
  }
  if (!pl.drawn || !pl.ticks) return;

  // The ticks and the label of every tick, each justified away from its
  // tick as drawn (the fit has equal scales: a direction in map units is
  // the one on paper), those left out beforehand marked; a label with no
  // place on a page has no anchor.  The window's outline.
  e.textheight = h;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Side> all = sides(d, pl);
  for (std::size_t si = 0; si < all.size(); ++si) {
    const Side& side = all[si];
    for (std::size_t k = 0; k < side.marks.size(); ++k) {
      const Mark& mk = side.marks[k];
      if (tick_on_a_page(d, side, mk))
        for (int j = 0; j <= d.npttick; ++j) add(mk.x + sample(j, side.tx), mk.y + sample(j, side.ty));
      float ax = 0.0f, ay = 0.0f;
      to_map(d, mk.lx, mk.ly, ax, ay);
      float bx = 0.0f, by = 0.0f;
      to_map(d, mk.x, mk.y, bx, by);
      if (!on_a_page(d, bx, by)) bx = by = nan;
      GridLabelBox lb;
      lb.side = static_cast<int>(si);
      lb.mark = static_cast<int>(k);
      lb.bx = bx;
      lb.by = by;
      lb.v = mk.v;
      lb.nchar = static_cast<int>(label_chars(d, mk.v));
      lb.usual = side.justif;
      lb.out = out_beforehand(d, pl, mk.ly);
      lb.x = lb.y = nan;
      if (on_a_page(d, ax, ay)) {
        const Box b = label_box(away_from_side(side.justif, ax - bx, ay - by),
                                static_cast<std::size_t>(lb.nchar), h);
        lb.x = ax;
        lb.y = ay;
        lb.left = b.x0;
        lb.right = b.x1;
        lb.bottom = b.y0;
        lb.top = b.y1;
      }
      e.labels.push_back(lb);
    }
  }
  for (const auto& [x, y] : outline(d, pl)) {
    GridPoint q;
    to_map(d, x, y, q.x, q.y);
    if (!on_a_page(d, q.x, q.y)) q.x = q.y = nan;
    e.frame.push_back(q);
  }
}

}  // namespace qor::grid
