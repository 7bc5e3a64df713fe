// grid_labels -- the rules that keep the labels of a grid apart on paper.
//
// A label's box is 0.6 h wide per character and h high (h the text
// height), placed by its justification; two boxes are apart when 0.3 h or
// more separates them along x or along y.  A label is justified by its side
// (-10 south, -2 north, -5 east, -7 west) unless its anchor lies more than
// 45 degrees away from the side's usual direction from its tick: then by
// the nearest of the four sides and four corners, so that the text stands
// on the far side of the anchor from the tick.
//
// Which labels are drawn, and where, the sides taken in drawing order
// (south, north, east, west):
//   - left out beforehand: a label whose anchor lies beyond a pole or at
//     one the meridians meet in; the last of a side that comes back on
//     itself (its last tick where its first is: the ring of a polar map);
//     every west label when the west side's ticks all stand where the east
//     side's do (the latitudes are written once, on the east side);
//   - a label whose box reaches into the window's outline (more than
//     kFrameSlack cm) takes the nearest justification to its tick's
//     direction, within a quarter turn of it, whose box keeps out of the
//     outline (the latitudes beside a curved side stand above or below
//     their anchor instead of reaching across the side);
//   - each side is thinned on its own.  Where its neighbouring tick
//     spacings on paper differ by at most 8 times (every Mercator side to
//     75 degrees, the world Mollweide, Sanson-Flamsteed and Van der
//     Grinten sides, every X-Y side), to a regular row: every n-th label,
//     counted from the one at 0 where the side has one, else from its
//     first, n the least that leaves every two of them apart.  Where they
//     differ by more (the slanting sides of a conic or polar map, Mercator
//     to 85 degrees by 1), to a widening row: from that label outward both
//     ways, each label kept that stands apart from those kept before it,
//     so that the step widens only where the ticks crowd;
//   - a label that meets a label drawn on an earlier side, or whose box
//     still reaches into the outline, is moved along its side (its anchor
//     along the line of its side's anchors), away from the nearer end of
//     the side, by the least distance that makes it apart and clear of the
//     outline; the move is at most the larger of (s - 0.1 cm) / 2 and s / 3,
//     s the distance to the next tick of its side that way (ticks in one
//     place counted as one), so that it stays nearer its own tick than the
//     next, and leaves it apart from its side's other labels.
//     Where it has no such move, but stands apart and clear at its tick
//     but for labels of earlier sides that it meets, those labels (not
//     moved before) are moved along their sides by the same rule instead.
//     The label at 0 of a side and a side's only label are kept first:
//     the labels they meet move by that rule (from their ticks) or are
//     left out; where such a label is itself a side's label at 0 or only
//     label, the one of the side with fewer labels is kept (the earlier
//     on a tie).  Else the label is left out.  The labels of the east side
//     written where the west side stands lie inside the map by nature: the
//     outline does not turn or move them.
// A box that is not finite stands for a label with no place on a page: it
// meets no other and is never moved.
// The ticks yield to the labels: a tick is drawn up to its last point
// before it would meet the box of a label as drawn (tick_points_clear).
//   Reads: nothing.   Writes: nothing.   Reports: none.
//   Stops: a pending stop signal, before each label is placed
//   (stop_if_signalled).
#include "maps/grid_labels.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>

#include "maps/grid_outline.hpp"
#include "maps/maps.hpp"
#include "platform/stop.hpp"

namespace qor::grid {

namespace {

// A label's direction from its tick within 45 degrees of its side's usual
// one keeps the side's justification.
constexpr float kCos45 = 0.70710677f;
// Two sides whose tick bases all lie within this many cm of each other on
// paper are drawn in one place (the sides -180 and 180 of a polar map).
constexpr float kSamePlace = 0.01f;
// The justifications by the direction in which their text lies from the
// anchor, eighths of a turn counterclockwise from east.
constexpr int kEighths[8] = {kJustEast, kJustNorthEast, kJustNorth, kJustNorthWest,
                             kJustWest, kJustSouthWest, kJustSouth, kJustSouthEast};

}  // namespace

Box label_box(int justif, std::size_t nchar, float h) {
  const float w = 0.6f * h * static_cast<float>(nchar);
  switch (justif) {
    case kJustSouth: return {-0.5f * w, 0.5f * w, -h, 0.0f};
    case kJustNorth: return {-0.5f * w, 0.5f * w, 0.0f, h};
    case kJustEast: return {0.0f, w, -0.5f * h, 0.5f * h};
    case kJustNorthEast: return {0.0f, w, 0.0f, h};
    case kJustNorthWest: return {-w, 0.0f, 0.0f, h};
    case kJustSouthEast: return {0.0f, w, -h, 0.0f};
    case kJustSouthWest: return {-w, 0.0f, -h, 0.0f};
    default: return {-w, 0.0f, -0.5f * h, 0.5f * h};  // kJustWest
  }
}

// The justification of a label whose anchor lies (vx, vy) from its tick's
// base: the text on the far side of the anchor from the tick.  Within 45
// degrees of the side's usual direction (and when there is no direction)
// the side's own; else that of the nearest of the eight directions, sides
// and corners, so that the whole text lies off the anchor that way.  On a
// polar map the labels of the upper half of the outer ring then stand
// above it instead of hanging into the map, those beside it beside it.
int away_from_side(int usual, float vx, float vy) {
  const float len = std::hypot(vx, vy);
  if (!(len > 0.0f) || !std::isfinite(len)) return usual;
  const float ux = usual == kJustEast ? 1.0f : usual == kJustWest ? -1.0f : 0.0f;
  const float uy = usual == kJustNorth ? 1.0f : usual == kJustSouth ? -1.0f : 0.0f;
  if (vx * ux + vy * uy >= kCos45 * len) return usual;
  const double eighth = std::atan2(static_cast<double>(vy), static_cast<double>(vx)) /
                        (std::numbers::pi / 4.0);
  const int k = static_cast<int>(std::lround(eighth));
  return kEighths[((k % 8) + 8) % 8];
}

// Two tick bases (dx, dy cm apart on paper) in one place.
bool within_same_place(float dx, float dy) { return std::hypot(dx, dy) <= kSamePlace; }

bool box_finite(const Box& b) {
  return std::isfinite(b.x0) && std::isfinite(b.x1) && std::isfinite(b.y0) && std::isfinite(b.y1);
}

// Two boxes are apart when a gap of at least g separates them along x or y.
// A box that is not finite stands for a label with no place on a page: it
// meets no other.
bool boxes_apart(const Box& a, const Box& b, float g) {
  if (!box_finite(a) || !box_finite(b)) return true;
  return std::max(a.x0 - b.x1, b.x0 - a.x1) >= g || std::max(a.y0 - b.y1, b.y0 - a.y1) >= g;
}

namespace {

// The move of a label is searched in steps of this many cm along its side
// (at most kMostSteps), then refined between the last step that fails and
// the first that passes.
constexpr float kMoveStep = 0.005f;
constexpr int kMostSteps = 2000;
constexpr int kRefine = 20;
// A moved label keeps this many cm more from the next tick than from its
// own (the move limit's room).
constexpr float kMoveRoom = 0.1f;
// Neighbouring tick spacings of a side that differ by more than this
// factor: the side's ticks crowd toward one end.
constexpr double kCrowded = 8.0;

bool finite(const Pt& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

double dbl(float v) { return static_cast<double>(v); }

Box shifted(const Box& b, float dx, float dy) { return {b.x0 + dx, b.x1 + dx, b.y0 + dy, b.y1 + dy}; }

// The lengths of the pieces of the line p, cm: piece i from p[i] to p[i + 1].
std::vector<double> pieces_of(const std::vector<Pt>& p) {
  std::vector<double> len;
  for (std::size_t i = 1; i < p.size(); ++i)
    len.push_back(std::hypot(dbl(p[i].x) - dbl(p[i - 1].x), dbl(p[i].y) - dbl(p[i - 1].y)));
  return len;
}

// The point t cm along the line p from its start, its pieces `len` long.
Pt point_along(const std::vector<Pt>& p, const std::vector<double>& len, double t) {
  for (std::size_t i = 1; i < p.size(); ++i) {
    const double li = len[i - 1];
    if (t <= li || i + 1 == p.size()) {
      const double f = li > 0.0 ? std::min(t / li, 1.0) : 0.0;
      return {static_cast<float>(dbl(p[i - 1].x) + f * (dbl(p[i].x) - dbl(p[i - 1].x))),
              static_cast<float>(dbl(p[i - 1].y) + f * (dbl(p[i].y) - dbl(p[i - 1].y)))};
    }
    t -= li;
  }
  return p.front();
}

// A label's box at its anchor with justification j, at text height h.
Box placed_box(const SideLabel& l, int j, float h) {
  if (!finite(l.at)) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return {nan, nan, nan, nan};
  }
  const Box b = label_box(j, l.nchar, h);
  return {l.at.x + b.x0, l.at.x + b.x1, l.at.y + b.y0, l.at.y + b.y1};
}

// The justification of a label whose box, justified away from its tick
// (away_from_side), reaches into the outline: the nearest of the eight
// directions to its tick's, within a quarter turn of it (the text still
// beyond the anchor from the tick), whose box keeps out of the outline;
// where none does, away from its tick.
int justified(const SideLabel& l, float h, const Outline& frame) {
  const float vx = l.at.x - l.base.x, vy = l.at.y - l.base.y;
  const int j0 = away_from_side(l.usual, vx, vy);
  const double len = std::hypot(dbl(vx), dbl(vy));
  if (!(len > 0.0) || !std::isfinite(len)) return j0;
  const double a = std::atan2(dbl(vy), dbl(vx));
  std::vector<std::pair<double, int>> near;
  for (int k = 0; k < 8; ++k) {
    double d = std::fabs(a - static_cast<double>(k) * std::numbers::pi / 4.0);
    d = std::fmod(d, 2.0 * std::numbers::pi);
    d = std::min(d, 2.0 * std::numbers::pi - d);
    if (d < std::numbers::pi / 2.0 - 1.0e-6) near.emplace_back(d, kEighths[k]);
  }
  std::stable_sort(near.begin(), near.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  for (const auto& [d, j] : near)
    if (j != j0 && !reaches_outline(placed_box(l, j, h), frame, kFrameSlack)) return j;
  return j0;
}

// The line label k of a side moves along in direction dir: its side's
// anchors from its own to that of the next tick in that direction (ticks
// in one place with its own, as a ring's -180 and 180, count as one), and
// that tick's distance along it, cm.  Empty where there is no next tick
// with a place on a page.
std::vector<Pt> path_to_next_tick(const std::vector<SideLabel>& l, std::size_t k, int dir) {
  std::vector<Pt> p{l[k].at};
  for (long long i = static_cast<long long>(k) + dir; i >= 0 && i < static_cast<long long>(l.size());
       i += dir) {
    const SideLabel& x = l[static_cast<std::size_t>(i)];
    if (!finite(x.at)) return {};
    p.push_back(x.at);
    if (!finite(x.base) || !finite(l[k].base) ||
        !within_same_place(x.base.x - l[k].base.x, x.base.y - l[k].base.y))
      return p;
  }
  return {};
}

// The box that holds every place of `box` moved along the line p (its
// anchor from p's first point to any point of p): the moves along p lie
// within the bounds of p's points, and a box moved by any of them within
// this one, each bound rounded as the move and the shift round it (float
// subtraction and addition round monotonically), so that a box apart from
// it is apart from every place of the label on p.
Box swept_along(const Box& box, const std::vector<Pt>& p) {
  float x0 = p.front().x, x1 = x0, y0 = p.front().y, y1 = y0;
  for (const Pt& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  const Pt& a = p.front();
  return {box.x0 + (x0 - a.x), box.x1 + (x1 - a.x), box.y0 + (y0 - a.y), box.y1 + (y1 - a.y)};
}

// The least move of label k of a side along the line of its anchors, away
// from the nearer end of the side (both ways from its middle), that makes
// its box pass the test: at most the larger of (s - kMoveRoom) / 2 and
// s / 3, s the distance to the next tick that way, so that it stays nearer
// its own tick than the next.  False when there is none.
//   `near(swept)` gives the test of a place of the box for the places
// within `swept` (swept_along): it need weigh only what can reach them.
// A way is searched no farther than the least move found the other way.
template <class Near>
bool least_move(const std::vector<SideLabel>& l, const Box& box, std::size_t k, const Near& near,
                Pt& move) {
  const std::size_t last = l.size() - 1;
  std::vector<int> dirs;
  if (2 * k <= last) dirs.push_back(1);
  if (2 * k >= last) dirs.push_back(-1);
  bool found = false;
  double best = HUGE_VAL;
  for (int dir : dirs) {
    const std::vector<Pt> p = path_to_next_tick(l, k, dir);
    if (p.size() < 2 || !finite(p.front())) continue;
    const std::vector<double> len = pieces_of(p);
    double to_next = 0.0;
    for (double li : len) to_next += li;
    const double most = std::max(0.5 * (to_next - dbl(kMoveRoom)), to_next / 3.0);
    if (!(most > 0.0) || !std::isfinite(most)) continue;
    const int steps =
        static_cast<int>(std::clamp(std::ceil(most / dbl(kMoveStep)), 1.0, static_cast<double>(kMostSteps)));
    const auto clear = near(swept_along(box, p));
    auto passes = [&](double t, Pt& d) {
      const Pt q = point_along(p, len, t);
      d = {q.x - p.front().x, q.y - p.front().y};
      return clear(shifted(box, d.x, d.y));
    };
    double lo = 0.0;
    // a move refined from beyond the best one found is no less than it
    for (int j = 1; j <= steps && lo < best; ++j) {
      const double t = most * static_cast<double>(j) / static_cast<double>(steps);
      Pt d{0.0f, 0.0f};
      if (!passes(t, d)) {
        lo = t;
        continue;
      }
      double hi = t;
      Pt dh = d;
      for (int r = 0; r < kRefine; ++r) {
        const double mid = 0.5 * (lo + hi);
        Pt dm{0.0f, 0.0f};
        if (passes(mid, dm)) {
          hi = mid;
          dh = dm;
        } else {
          lo = mid;
        }
      }
      if (hi < best) {
        best = hi;
        move = dh;
        found = true;
      }
      break;
    }
  }
  return found;
}

// Whether the boxes b[i], i in `row` (finite), stand apart two by two (gap
// g).  They are taken in the order of their lower bounds along the axis on
// which they spread more, each weighed only against the boxes before it
// that it has not yet passed by g there: a box passed stays passed by every
// later one, whose lower bound is no less (the rounded difference grows
// with it).  A side's labels in a row along a line or a ring then meet
// only their neighbours.
bool all_apart(const std::vector<Box>& b, std::vector<std::size_t> row, float g) {
  if (row.size() < 2) return true;
  float lo_x = HUGE_VALF, hi_x = -HUGE_VALF, lo_y = HUGE_VALF, hi_y = -HUGE_VALF;
  for (std::size_t i : row) {
    lo_x = std::min(lo_x, b[i].x0);
    hi_x = std::max(hi_x, b[i].x0);
    lo_y = std::min(lo_y, b[i].y0);
    hi_y = std::max(hi_y, b[i].y0);
  }
  const bool along_x = dbl(hi_x) - dbl(lo_x) >= dbl(hi_y) - dbl(lo_y);
  auto lower = [&](std::size_t i) { return along_x ? b[i].x0 : b[i].y0; };
  auto upper = [&](std::size_t i) { return along_x ? b[i].x1 : b[i].y1; };
  std::sort(row.begin(), row.end(),
            [&](std::size_t i, std::size_t j) { return lower(i) < lower(j); });
  std::vector<std::size_t> open;
  for (std::size_t i : row) {
    std::erase_if(open, [&](std::size_t j) { return lower(i) - upper(j) >= g; });
    for (std::size_t j : open)
      if (!boxes_apart(b[j], b[i], g)) return false;
    open.push_back(i);
  }
  return true;
}

// A side whose neighbouring tick spacings on paper differ by more than
// kCrowded (ticks in one place counted as one): its ticks crowd toward
// one end.
bool crowded(const std::vector<SideLabel>& l) {
  double least = HUGE_VAL, most = 0.0;
  const Pt* prev = nullptr;
  for (const SideLabel& x : l) {
    if (!finite(x.base)) continue;
    if (prev != nullptr) {
      const float dx = x.base.x - prev->x, dy = x.base.y - prev->y;
      if (within_same_place(dx, dy)) continue;
      const double d = std::hypot(dbl(dx), dbl(dy));
      least = std::min(least, d);
      most = std::max(most, d);
    }
    prev = &x.base;
  }
  return most > kCrowded * least;
}

// The widening row of a side: from its label at `origin` outward both ways,
// each label kept that stands apart (gap g) from every label kept before
// it; those left out beforehand passed over.
std::vector<std::size_t> widening_row(const std::vector<Box>& b, const std::vector<bool>& out,
                                      std::size_t origin, float g) {
  std::vector<std::size_t> row;
  auto take = [&](std::size_t k) {
    if (out[k] || !box_finite(b[k])) return;
    for (std::size_t j : row)
      if (!boxes_apart(b[j], b[k], g)) return;
    row.push_back(k);
  };
  take(origin);
  for (std::size_t k = origin + 1; k < b.size(); ++k) take(k);
  for (std::size_t k = origin; k-- > 0;) take(k);
  std::sort(row.begin(), row.end());
  return row;
}

// The labels kept on paper, listed by the cells of a grid that their boxes
// cover, so that a box is weighed only against the labels that can reach
// it (as the outline's sides are).  The grid spans the labels' anchors
// (grid_spans: a few far ones count in the border cells), with about two
// cells a label, none narrower than a label's box, so that a box covers at
// most two cells each way.
//   find(q, g, f) calls f on every label listed whose box may come within
// g of q, each once, until f says true (and then says true): the others
// stand apart from q.  Two boxes that are not apart overlap, widened by g
// and by the rounding of their differences (under g * 2^-22, and 2^-48 of
// q's largest coordinate for the subtraction of g in double), so their
// cell ranges meet.  A box q that is not finite, or that covers more cells
// than there are labels, is weighed against every label listed.
class Shelf {
 public:
  Shelf(const std::vector<SideLabels>& sides, float h) {
    std::size_t nchar = 0;
    std::vector<Pt> at;
    for (const SideLabels& side : sides) at.reserve(at.capacity() + side.labels.size());
    Box around{HUGE_VALF, -HUGE_VALF, HUGE_VALF, -HUGE_VALF};
    for (const SideLabels& side : sides)
      for (const SideLabel& l : side.labels) {
        nchar = std::max(nchar, l.nchar);
        at.push_back(l.at);
        if (finite(l.at))
          around = {std::min(around.x0, l.at.x), std::max(around.x1, l.at.x),
                    std::min(around.y0, l.at.y), std::max(around.y1, l.at.y)};
      }
    const std::size_t n = at.size();
    Span sx, sy;
    grid_spans(at, around, sx, sy);
    const double x0 = sx.lo, x1 = sx.hi, y0 = sy.lo, y1 = sy.hi;
    const double w = x1 > x0 ? x1 - x0 : 0.0, hh = y1 > y0 ? y1 - y0 : 0.0;
    const double box = std::max(0.6 * dbl(h) * static_cast<double>(nchar), dbl(h));
    const double cells = 2.0 * static_cast<double>(std::max<std::size_t>(n, 1));
    const double edge = std::max(std::sqrt(w * hh / cells), box);
    auto axis = [edge](double lo, double len) {
      Outline::Axis a;
      if (!(len > 0.0) || !(edge > 0.0) || !std::isfinite(edge)) return a;
      a.lo = lo;
      const double most = static_cast<double>(kMostAxisCells);
      a.n = static_cast<int>(std::clamp(std::floor(len / edge), 1.0, most));
      a.width = len / static_cast<double>(a.n);
      return a;
    };
    cx_ = axis(x0, w);
    cy_ = axis(y0, hh);
    cells_.resize(static_cast<std::size_t>(cx_.n) * static_cast<std::size_t>(cy_.n));
    where_.assign(n, Outline::Cells{1, 0, 0, 0});
    seen_.assign(n, 0);
  }

  // Lists label i at box b, where it was listed before or not (a box that
  // is not finite meets no other: it is not listed).
  void put(std::uint32_t i, const Box& b) {
    take(i);
    if (!box_finite(b)) return;
    const Outline::Cells c{cx_.cell(dbl(b.x0)), cx_.cell(dbl(b.x1)), cy_.cell(dbl(b.y0)),
                           cy_.cell(dbl(b.y1))};
    for (int y = c.y0; y <= c.y1; ++y)
      for (int x = c.x0; x <= c.x1; ++x) cells_[slot(x, y)].push_back(i);
    where_[i] = c;
  }

  // Label i no longer listed.
  void take(std::uint32_t i) {
    const Outline::Cells c = where_[i];
    if (c.x0 > c.x1) return;
    for (int y = c.y0; y <= c.y1; ++y)
      for (int x = c.x0; x <= c.x1; ++x) {
        std::vector<std::uint32_t>& v = cells_[slot(x, y)];
        v.erase(std::find(v.begin(), v.end(), i));
      }
    where_[i] = Outline::Cells{1, 0, 0, 0};
  }

  template <class F>
  bool find(const Box& q, float g, const F& f) const {
    if (++query_ == 0) {
      std::fill(seen_.begin(), seen_.end(), 0u);
      query_ = 1;
    }
    if (box_finite(q)) {
      const double m = dbl(g) * 0x1p-22 + rounding_margin(largest_coordinate(q));
      const Outline::Cells c{cx_.cell(dbl(q.x0) - dbl(g) - m), cx_.cell(dbl(q.x1) + dbl(g) + m),
                             cy_.cell(dbl(q.y0) - dbl(g) - m), cy_.cell(dbl(q.y1) + dbl(g) + m)};
      const std::size_t covered = static_cast<std::size_t>(c.x1 - c.x0 + 1) *
                                  static_cast<std::size_t>(c.y1 - c.y0 + 1);
      if (covered <= where_.size()) {
        for (int y = c.y0; y <= c.y1; ++y)
          for (int x = c.x0; x <= c.x1; ++x)
            for (std::uint32_t i : cells_[slot(x, y)]) {
              if (seen_[i] == query_) continue;
              seen_[i] = query_;
              if (f(i)) return true;
            }
        return false;
      }
    }
    for (std::uint32_t i = 0; i < where_.size(); ++i)
      if (where_[i].x0 <= where_[i].x1 && f(i)) return true;
    return false;
  }

 private:
  std::size_t slot(int x, int y) const {
    const std::size_t w = static_cast<std::size_t>(cx_.n);
    return static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x);
  }

  Outline::Axis cx_, cy_;
  std::vector<std::vector<std::uint32_t>> cells_;  // the labels listed in each cell
  std::vector<Outline::Cells> where_;              // each label's cells (x0 > x1: not listed)
  mutable std::vector<std::uint32_t> seen_;  // the query that last met each label
  mutable std::uint32_t query_ = 0;
};

}  // namespace

std::size_t origin_of(const std::vector<float>& v) {
  if (v.empty()) return kNoZero;
  if (v.size() == 1) return v[0] == 0.0f ? 0 : kNoZero;
  const float step = std::fabs(v[1] - v[0]);
  if (!(step > 0.0f) || !std::isfinite(step)) return kNoZero;
  std::size_t best = 0;
  for (std::size_t k = 1; k < v.size(); ++k)
    if (std::fabs(v[k]) < std::fabs(v[best])) best = k;
  return std::fabs(v[best]) <= 1.0e-3f * step ? best : kNoZero;
}

std::size_t thinning_step(const std::vector<Box>& b, const std::vector<bool>& out,
                          std::size_t origin, float g) {
  const std::size_t n_all = b.size();
  for (std::size_t n = 1; n < n_all; ++n) {
    std::vector<std::size_t> row;
    for (std::size_t k = origin % n; k < n_all; k += n)
      if (!out[k] && box_finite(b[k])) row.push_back(k);
    bool apart = true;
    for (std::size_t i = 1; i < row.size() && apart; ++i)
      apart = boxes_apart(b[row[i - 1]], b[row[i]], g);
    if (apart && all_apart(b, row, g)) return n;
  }
  return std::max<std::size_t>(n_all, 1);
}

std::vector<std::vector<Placement>> place_labels(const std::vector<SideLabels>& sides,
                                                 const std::vector<Pt>& frame, float h) {
  const float g = kLabelGap * h;
  const Outline outline(frame);
  const std::size_t ns = sides.size();
  std::vector<std::vector<bool>> out(ns);
  for (std::size_t s = 0; s < ns; ++s) {
    const std::vector<SideLabel>& l = sides[s].labels;
    for (const SideLabel& x : l) out[s].push_back(x.out);
    // a side that comes back on itself: its last label would stand on its first
    if (l.size() >= 2 && finite(l.front().base) && finite(l.back().base) &&
        within_same_place(l.back().base.x - l.front().base.x, l.back().base.y - l.front().base.y))
      out[s].back() = true;
  }
  // the west side's ticks where the east side's are: its labels are the east side's
  bool seam = ns == 4 && !sides[2].labels.empty() &&
              sides[2].labels.size() == sides[3].labels.size();
  for (std::size_t k = 0; seam && k < sides[2].labels.size(); ++k) {
    const Pt& e = sides[2].labels[k].base;
    const Pt& w = sides[3].labels[k].base;
    seam = within_same_place(w.x - e.x, w.y - e.y);
  }
  if (seam) out[3].assign(out[3].size(), true);

  // Where each label stands (its box), whether it is still kept, each
  // side's row and its label at 0.  Every label also has one number, side
  // s's label k being first[s] + k: the shelf lists by it the labels kept
  // that have a place on a page, at their boxes.
  std::vector<std::vector<Placement>> placed(ns);
  std::vector<std::vector<Box>> now(ns);
  std::vector<std::vector<bool>> keep(ns);
  std::vector<std::vector<std::size_t>> row(ns);  // the positions of each side's row
  std::vector<std::size_t> kept(ns, 0);           // the labels each side keeps
  std::vector<std::size_t> zero(ns, kNoZero);
  std::vector<bool> framed(ns, true);
  struct At {
    std::size_t s, k;
    bool operator==(const At&) const = default;
  };
  std::vector<std::uint32_t> first(ns + 1, 0);
  std::vector<At> label_at;
  for (std::size_t s = 0; s < ns; ++s) {
    first[s + 1] = first[s] + static_cast<std::uint32_t>(sides[s].labels.size());
    for (std::size_t k = 0; k < sides[s].labels.size(); ++k) label_at.push_back({s, k});
  }
  auto id = [&](const At& a) { return first[a.s] + static_cast<std::uint32_t>(a.k); };
  Shelf shelf(sides, h);
  // The labels drawn so far that have a place on a page, by the order in
  // which they were drawn (0: not drawn).
  std::vector<std::uint64_t> drawn(label_at.size(), 0);
  std::uint64_t drawn_last = 0;
  auto draw = [&](const At& a) { drawn[id(a)] = ++drawn_last; };
  auto set_box = [&](const At& a, const Box& b) {
    now[a.s][a.k] = b;
    shelf.put(id(a), b);
  };
  auto leave_out = [&](const At& a) {
    drawn[id(a)] = 0;
    placed[a.s][a.k].drawn = false;
    keep[a.s][a.k] = false;
    --kept[a.s];
    shelf.take(id(a));
  };
  // Whether label c weighs on label (s, k): drawn and not in `except`, or
  // kept on the same side (drawn or still to be placed), not itself.
  auto weighs = [&](std::uint32_t c, std::size_t s, std::size_t k, const std::vector<At>& except) {
    const At a = label_at[c];
    if (a == At{s, k}) return false;
    if (a.s == s && keep[a.s][a.k]) return true;
    return drawn[c] != 0 && std::find(except.begin(), except.end(), a) == except.end();
  };
  // Whether box b of label (s, k) stands apart from every label drawn but
  // itself and those in `except`, from the other labels kept on its side,
  // and, where its side keeps out of the outline, clear of it.  Only the
  // labels on the shelf near b are weighed: the others stand apart from it.
  auto clear = [&](std::size_t s, std::size_t k, const Box& b, const std::vector<At>& except) {
    const bool met = shelf.find(b, g, [&](std::uint32_t c) {
      const At a = label_at[c];
      return weighs(c, s, k, except) && !boxes_apart(b, now[a.s][a.k], g);
    });
    return !met && (!framed[s] || !reaches_outline(b, outline, kFrameSlack));
  };
  // The same test for the places of label (s, k) within `swept`: the labels
  // whose boxes stand apart from `swept` stand apart from each of them, and
  // are not weighed again at every step of a move (where the side runs far
  // off the page a label meets hundreds of others on its way); the outline
  // is tested over `swept` once where it can be (OutlineOver).  A box that
  // is not finite bounds nothing: then every label is weighed, and the
  // outline tested at each place.
  auto clear_within = [&](std::size_t s, std::size_t k, const std::vector<At>& except,
                          const Box& swept) {
    const bool bounded = box_finite(swept);
    std::vector<Box> near;
    shelf.find(swept, g, [&](std::uint32_t c) {
      const Box& o = now[label_at[c].s][label_at[c].k];
      if (weighs(c, s, k, except) && (!bounded || !boxes_apart(swept, o, g))) near.push_back(o);
      return false;
    });
    return [&, s, near = std::move(near), over = OutlineOver(swept, outline, kFrameSlack)](
               const Box& b) {
      for (const Box& o : near)
        if (!boxes_apart(b, o, g)) return false;
      return !framed[s] || !over(b);
    };
  };
  // The label at 0 of its side, or its side's only label: kept first.
  auto first_kept = [&](const At& a) { return a.k == zero[a.s] || kept[a.s] == 1; };
  // A label at its tick again, its move undone.
  auto at_tick = [&](const At& a) {
    return shifted(now[a.s][a.k], -placed[a.s][a.k].dx, -placed[a.s][a.k].dy);
  };
  for (std::size_t s = 0; s < ns; ++s) {
    const std::vector<SideLabel>& l = sides[s].labels;
    const std::size_t nl = l.size();
    placed[s].assign(nl, Placement{});
    keep[s].assign(nl, false);
    if (nl == 0) continue;
    framed[s] = !(seam && s == 2);
    for (std::size_t k = 0; k < nl; ++k) {
      const SideLabel& x = l[k];
      placed[s][k].justif = away_from_side(x.usual, x.at.x - x.base.x, x.at.y - x.base.y);
      now[s].push_back(placed_box(x, placed[s][k].justif, h));
      // one whose box reaches into the outline turns, where it can, to keep out of it
      if (!out[s][k] && framed[s] && reaches_outline(now[s][k], outline, kFrameSlack)) {
        placed[s][k].justif = justified(x, h, outline);
        now[s][k] = placed_box(x, placed[s][k].justif, h);
      }
    }
    if (sides[s].origin < nl) zero[s] = sides[s].origin;
    const std::size_t origin = zero[s] == kNoZero ? 0 : zero[s];
    if (crowded(l)) {
      row[s] = widening_row(now[s], out[s], origin, g);
    } else {
      const std::size_t step = thinning_step(now[s], out[s], origin, g);
      for (std::size_t k = origin % step; k < nl; k += step)
        if (!out[s][k]) row[s].push_back(k);
    }
    for (std::size_t k : row[s]) {
      keep[s][k] = true;
      shelf.put(id({s, k}), now[s][k]);
    }
    kept[s] = row[s].size();
    for (std::size_t k : row[s]) {
      stop_if_signalled();  // a stop signal ends the run between two labels
      if (!keep[s][k]) continue;
      placed[s][k].drawn = true;
      if (!box_finite(now[s][k])) continue;
      // At its tick; else moved along its side.
      if (clear(s, k, now[s][k], {})) {
        draw({s, k});
        continue;
      }
      Pt d{0.0f, 0.0f};
      const auto search = [&](const Box& w) { return clear_within(s, k, {}, w); };
      if (least_move(l, now[s][k], k, search, d)) {
        placed[s][k].dx = d.x;
        placed[s][k].dy = d.y;
        set_box({s, k}, shifted(now[s][k], d.x, d.y));
        draw({s, k});
        continue;
      }
      // Else at its tick, each label of another side that it meets moved
      // along its own side instead (those not moved before), in the order
      // in which they were drawn; where one cannot move and this label is
      // its side's label at 0 or its only one, that label is left out,
      // unless it is itself kept first: then the one of the side with fewer
      // labels is kept (the earlier on a tie).
      std::vector<std::uint32_t> meeting;
      shelf.find(now[s][k], g, [&](std::uint32_t c) {
        const At a = label_at[c];
        if (drawn[c] != 0 && a.s != s && !boxes_apart(now[s][k], now[a.s][a.k], g))
          meeting.push_back(c);
        return false;
      });
      std::sort(meeting.begin(), meeting.end(),
                [&](std::uint32_t x, std::uint32_t y) { return drawn[x] < drawn[y]; });
      std::vector<At> met;
      bool unmoved = true;
      for (std::uint32_t c : meeting) {
        const At o = label_at[c];
        met.push_back(o);
        unmoved = unmoved && placed[o.s][o.k].dx == 0.0f && placed[o.s][o.k].dy == 0.0f;
      }
      const bool first_here = first_kept({s, k});
      bool placeable = !met.empty() && (unmoved || first_here) && clear(s, k, now[s][k], met);
      struct Move {
        At m;
        Box from;  // its box at its tick
        Pt d;
      };
      std::vector<Move> moves;
      std::vector<At> dropped;
      draw({s, k});
      for (std::size_t i = 0; placeable && i < met.size(); ++i) {
        const At m = met[i];
        const Box b0 = at_tick(m);
        Pt dm{0.0f, 0.0f};
        if (least_move(sides[m.s].labels, b0, m.k,
                       [&](const Box& w) { return clear_within(m.s, m.k, dropped, w); }, dm)) {
          moves.push_back({m, b0, dm});
          set_box(m, shifted(b0, dm.x, dm.y));
          continue;
        }
        if (!first_here || (first_kept(m) && kept[m.s] <= kept[s])) placeable = false;
        else dropped.push_back(m);
      }
      if (placeable) {
        for (const Move& v : moves) {
          placed[v.m.s][v.m.k].dx = v.d.x;
          placed[v.m.s][v.m.k].dy = v.d.y;
        }
        for (const At& m : dropped) leave_out(m);
        continue;
      }
      // Else left out.
      for (const Move& v : moves)
        set_box(v.m, shifted(v.from, placed[v.m.s][v.m.k].dx, placed[v.m.s][v.m.k].dy));
      leave_out({s, k});
    }
  }
  return placed;
}

std::vector<Box> drawn_boxes(const std::vector<SideLabels>& sides,
                             const std::vector<std::vector<Placement>>& placed, float h) {
  std::vector<Box> boxes;
  for (std::size_t s = 0; s < sides.size() && s < placed.size(); ++s)
    for (std::size_t k = 0; k < sides[s].labels.size() && k < placed[s].size(); ++k) {
      const Placement& p = placed[s][k];
      const Box b = shifted(placed_box(sides[s].labels[k], p.justif, h), p.dx, p.dy);
      if (p.drawn && box_finite(b)) boxes.push_back(b);
    }
  return boxes;
}

std::size_t tick_points_clear(const std::vector<Pt>& tick, const std::vector<Box>& boxes) {
  for (std::size_t j = 1; j < tick.size(); ++j) {
    const Pt& a = tick[j - 1];
    const Pt& b = tick[j];
    if (!finite(a) || !finite(b)) continue;
    const Box around{std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
    for (const Box& r : boxes)
      if (around.x1 >= r.x0 && around.x0 <= r.x1 && around.y1 >= r.y0 && around.y0 <= r.y1 &&
          segment_meets(a, b, r))
        return j;
  }
  return tick.size();
}

}  // namespace qor::grid

namespace qor {

// The drawer's rules on the labels of an extent, their anchors placed at s
// cm per map unit (the rules ask only how boxes lie to each other and to
// the window's outline, so the page's offset does not matter), side by
// side in drawing order.  A label kept takes its justification and its
// move on paper into its box.
void grid_labels_kept(const GridExtent& e, double s, GridExtent& kept) {
  using grid::Pt;
  kept = e;
  kept.labels.clear();
  auto scaled = [s](float u) { return static_cast<float>(s * static_cast<double>(u)); };
  std::vector<grid::SideLabels> sides(4);
  std::vector<std::vector<const GridLabelBox*>> of(4);
  std::vector<std::vector<float>> values(4);
  for (const GridLabelBox& b : e.labels) {
    if (b.side < 0 || b.side > 3) continue;
    const std::size_t si = static_cast<std::size_t>(b.side);
    const float cx = scaled(b.x), cy = scaled(b.y);
    sides[si].labels.push_back({{scaled(b.bx), scaled(b.by)},
                                {cx, cy},
                                static_cast<std::size_t>(std::max(b.nchar, 0)),
                                b.usual,
                                b.out});
    of[si].push_back(&b);
    values[si].push_back(b.v);
  }
  for (std::size_t si = 0; si < 4; ++si) sides[si].origin = grid::origin_of(values[si]);
  std::vector<Pt> frame;
  for (const GridPoint& p : e.frame) frame.push_back({scaled(p.x), scaled(p.y)});
  const auto placed = grid::place_labels(sides, frame, e.textheight);
  for (std::size_t si = 0; si < 4; ++si)
    for (std::size_t k = 0; k < of[si].size(); ++k) {
      const grid::Placement& p = placed[si][k];
      if (!p.drawn) continue;
      GridLabelBox b = *of[si][k];
      const grid::Box x = grid::label_box(p.justif, static_cast<std::size_t>(std::max(b.nchar, 0)),
                                          e.textheight);
      b.left = x.x0 + p.dx;
      b.right = x.x1 + p.dx;
      b.bottom = x.y0 + p.dy;
      b.top = x.y1 + p.dy;
      kept.labels.push_back(b);
    }
}

}  // namespace qor
