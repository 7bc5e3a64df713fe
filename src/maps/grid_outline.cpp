// grid_outline -- the window's outline on paper (see grid_outline.hpp) and
// the clip of a segment by a box.
//   Reads: nothing.   Writes: nothing.   Reports: none.
#include "maps/grid_outline.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace qor::grid {

namespace {

bool finite(const Pt& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

double dbl(float v) { return static_cast<double>(v); }

}  // namespace

// A segment that meets the box (closed), by clipping.
bool segment_meets(const Pt& a, const Pt& b, const Box& r) {
  const double dx = dbl(b.x) - dbl(a.x), dy = dbl(b.y) - dbl(a.y);
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {dbl(a.x) - dbl(r.x0), dbl(r.x1) - dbl(a.x), dbl(a.y) - dbl(r.y0),
                       dbl(r.y1) - dbl(a.y)};
  double t0 = 0.0, t1 = 1.0;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

namespace {

constexpr int kMostCells = 64;
constexpr int kMostRows = 64;
// The middle of a grid's places: from the k-th least coordinate to the
// k-th greatest, k = n / kOutlying of n places taken evenly from them, at
// most kSpanSample (grid_spans).
constexpr std::size_t kSpanSample = 64;
constexpr std::size_t kOutlying = 32;

// The middle of the sample t, widened by half its width each way, within
// [lo, hi].
Span middle_of(std::vector<double>& t, double lo, double hi) {
  if (t.empty()) return {lo, hi};
  const std::size_t k = t.size() / kOutlying, last = t.size() - 1 - k;
  std::nth_element(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(k), t.end());
  const double a = t[k];
  std::nth_element(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(last), t.end());
  const double b = t[last], half = 0.5 * (b - a);
  return {std::max(lo, a - half), std::min(hi, b + half)};
}

// Lists each side in the cells of a grid of nx by ny cells that `cells`
// gives it, by counting then filling (cell k's sides from list[at[k]] to
// list[at[k + 1]]); one with more than `most` cells goes to `always`.
template <class CellsOf>
void list_sides(const std::vector<std::uint32_t>& sides, int nx, int ny, int most,
                const CellsOf& cells, std::vector<std::uint32_t>& at,
                std::vector<std::uint32_t>& list, std::vector<std::uint32_t>& always) {
  const std::size_t w = static_cast<std::size_t>(nx);
  auto slot = [w](int x, int y) {
    return static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x);
  };
  at.assign(w * static_cast<std::size_t>(ny) + 1, 0);
  std::vector<std::pair<std::uint32_t, Outline::Cells>> kept;
  kept.reserve(sides.size());
  for (std::uint32_t i : sides) {
    const Outline::Cells c = cells(i);
    if (c.x0 > c.x1) continue;  // in no cell
    if ((c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1) > most) {
      always.push_back(i);
      continue;
    }
    kept.push_back({i, c});
    for (int y = c.y0; y <= c.y1; ++y)
      for (int x = c.x0; x <= c.x1; ++x) ++at[slot(x, y) + 1];
  }
  for (std::size_t k = 1; k < at.size(); ++k) at[k] += at[k - 1];
  list.resize(at.back());
  std::vector<std::uint32_t> next(at.begin(), at.end() - 1);
  for (const auto& [i, c] : kept)
    for (int y = c.y0; y <= c.y1; ++y)
      for (int x = c.x0; x <= c.x1; ++x) list[next[slot(x, y)]++] = i;
}

}  // namespace

void grid_spans(const std::vector<Pt>& p, const Box& around, Span& x, Span& y) {
  x = {dbl(around.x0), dbl(around.x1)};
  y = {dbl(around.y0), dbl(around.y1)};
  if (p.size() < kOutlying) return;  // the middle is all of them
  const std::size_t every = (p.size() + kSpanSample - 1) / kSpanSample;
  std::vector<double> tx, ty;
  tx.reserve(kSpanSample);
  ty.reserve(kSpanSample);
  for (std::size_t i = 0; i < p.size(); i += every)
    if (finite(p[i])) {
      tx.push_back(dbl(p[i].x));
      ty.push_back(dbl(p[i].y));
    }
  x = middle_of(tx, x.lo, x.hi);
  y = middle_of(ty, y.lo, y.hi);
}

Outline::Outline(const std::vector<Pt>& r) : ring(r) {
  for (const Pt& a : ring)
    if (finite(a))
      around = {std::min(around.x0, a.x), std::max(around.x1, a.x), std::min(around.y0, a.y),
                std::max(around.y1, a.y)};
}

void Outline::build() const {
  built = true;
  const std::size_t n = ring.size();
  Span sx, sy;
  grid_spans(ring, around, sx, sy);
  const double x0 = sx.lo, x1 = sx.hi, y0 = sy.lo, y1 = sy.hi;
  std::vector<std::uint32_t> sides;
  sides.reserve(n);
  for (std::size_t i = 0; n >= 3 && i < n; ++i)
    if (finite(ring[i]) && finite(ring[(i + 1) % n]))
      sides.push_back(static_cast<std::uint32_t>(i));
  if (sides.empty()) return;
  seen.assign(n, 0);
  // About as many cells as sides, near square; as many rows as sides.
  const double ns = static_cast<double>(sides.size());
  const double w = x1 > x0 ? x1 - x0 : 0.0, h = y1 > y0 ? y1 - y0 : 0.0;
  const double edge = w > 0.0 && h > 0.0 ? std::sqrt(w * h / ns) : std::max(w, h) / ns;
  auto axis = [](double lo, double len, double cells) {
    Axis a;
    if (!(len > 0.0) || !(cells >= 1.0)) return a;
    a.lo = lo;
    a.n = static_cast<int>(std::min(std::round(cells), static_cast<double>(kMostAxisCells)));
    a.width = len / static_cast<double>(a.n);
    return a;
  };
  cx = axis(x0, w, edge > 0.0 ? w / edge : 1.0);
  cy = axis(y0, h, edge > 0.0 ? h / edge : 1.0);
  rows = axis(y0, h, ns);
  auto cells_of = [&](std::uint32_t i) {
    const Box s{std::min(from(i).x, to(i).x), std::max(from(i).x, to(i).x),
                std::min(from(i).y, to(i).y), std::max(from(i).y, to(i).y)};
    const double m = rounding_margin(largest_coordinate(s));
    return Cells{cx.cell(dbl(s.x0) - m), cx.cell(dbl(s.x1) + m), cy.cell(dbl(s.y0) - m),
                 cy.cell(dbl(s.y1) + m)};
  };
  auto rows_of = [&](std::uint32_t i) {
    const float lo = std::min(from(i).y, to(i).y), hi = std::max(from(i).y, to(i).y);
    if (lo == hi) return Cells{1, 0, 0, 0};  // level: in no row
    return Cells{0, 0, rows.cell(dbl(lo)), rows.cell(dbl(hi))};
  };
  list_sides(sides, cx.n, cy.n, kMostCells, cells_of, cell_at, cell_sides, wide);
  list_sides(sides, 1, rows.n, kMostRows, rows_of, row_at, row_sides, tall);
}

namespace {

// Calls f on each side listed in the cells that box b, widened by m, covers
// (a side listed in several of them once per cell), until f says true; then
// says true.
template <class F>
bool any_side_in_cells(const Outline& o, const Box& b, double m, F f) {
  const Outline::Cells c{o.cx.cell(dbl(b.x0) - m), o.cx.cell(dbl(b.x1) + m),
                         o.cy.cell(dbl(b.y0) - m), o.cy.cell(dbl(b.y1) + m)};
  const std::size_t w = static_cast<std::size_t>(o.cx.n);
  for (int y = c.y0; y <= c.y1; ++y)
    for (int x = c.x0; x <= c.x1; ++x) {
      const std::size_t k = static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x);
      for (std::uint32_t j = o.cell_at[k]; j < o.cell_at[k + 1]; ++j)
        if (f(o.cell_sides[j])) return true;
    }
  return false;
}

// A side of the outline that meets the box (closed).
bool meets_a_side(const Box& b, const Outline& o) {
  if (o.seen.empty()) return false;
  if (++o.query == 0) {
    std::fill(o.seen.begin(), o.seen.end(), 0u);
    o.query = 1;
  }
  for (std::uint32_t i : o.wide)
    if (segment_meets(o.from(i), o.to(i), b)) return true;
  return any_side_in_cells(o, b, rounding_margin(largest_coordinate(b)), [&](std::uint32_t i) {
    if (o.seen[i] == o.query) return false;
    o.seen[i] = o.query;
    return segment_meets(o.from(i), o.to(i), b);
  });
}

// A point inside the outline, by the even-odd rule: the sides whose y range
// holds the point's y, crossed to the right of it.
bool inside_ring(const Pt& q, const Outline& o) {
  if (o.seen.empty()) return false;
  bool in = false;
  auto cross = [&](std::uint32_t i) {
    const Pt& a = o.to(i);
    const Pt& b = o.from(i);
    if ((a.y > q.y) != (b.y > q.y) &&
        dbl(q.x) < (dbl(b.x) - dbl(a.x)) * (dbl(q.y) - dbl(a.y)) / (dbl(b.y) - dbl(a.y)) + dbl(a.x))
      in = !in;
  };
  for (std::uint32_t i : o.tall) cross(i);
  const std::size_t k = static_cast<std::size_t>(o.rows.cell(dbl(q.y)));
  for (std::uint32_t j = o.row_at[k]; j < o.row_at[k + 1]; ++j) cross(o.row_sides[j]);
  return in;
}

}  // namespace

bool reaches_outline(const Box& b0, const Outline& o, float slack) {
  if (o.ring.size() < 3 || !box_finite(b0)) return false;
  const Box b{b0.x0 + slack, b0.x1 - slack, b0.y0 + slack, b0.y1 - slack};
  if (!(b.x0 < b.x1) || !(b.y0 < b.y1)) return false;
  if (b.x1 < o.around.x0 || b.x0 > o.around.x1 || b.y1 < o.around.y0 || b.y0 > o.around.y1)
    return false;
  if (!o.built) o.build();
  if (meets_a_side(b, o)) return true;
  return inside_ring({0.5f * (b.x0 + b.x1), 0.5f * (b.y0 + b.y1)}, o);
}

OutlineOver::Mode OutlineOver::over_swept() const {
  const Outline& o = o_;
  if (o.ring.size() < 3 || !box_finite(swept_)) return kEach;
  const Box s{swept_.x0 + slack_, swept_.x1 - slack_, swept_.y0 + slack_, swept_.y1 - slack_};
  // (the middle of two coordinates this large would overflow)
  if (!(s.x0 < s.x1) || !(s.y0 < s.y1) || !(largest_coordinate(s) < 0.25 * dbl(HUGE_VALF)))
    return kEach;
  if (s.x1 < o.around.x0 || s.x0 > o.around.x1 || s.y1 < o.around.y0 || s.y0 > o.around.y1)
    return kNone;
  if (!o.built) o.build();
  if (o.seen.empty()) return kNone;  // no side
  const double ms = rounding_margin(largest_coordinate(s));
  // How side i lies to s: within the margins (the clip may meet it), above
  // or below it or level, or beside it to its left or to its right.
  enum Lie { kNear, kAway, kLeft, kRight };
  auto lie = [&](std::uint32_t i) {
    const Pt& a = o.from(i);
    const Pt& b = o.to(i);
    if (!finite(a) || !finite(b)) return kAway;  // no side
    const Box e{std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
    const double m = ms + rounding_margin(largest_coordinate(e));
    const bool left = dbl(s.x0) - dbl(e.x1) > m, right = dbl(e.x0) - dbl(s.x1) > m;
    if (!left && !right && !(dbl(e.y0) - dbl(s.y1) > m) && !(dbl(s.y0) - dbl(e.y1) > m))
      return kNear;
    if ((a.y > s.y1 && b.y > s.y1) || (a.y <= s.y0 && b.y <= s.y0) || a.y == b.y) return kAway;
    return left ? kLeft : right ? kRight : kNear;
  };
  for (std::uint32_t i : o.wide)
    if (lie(i) == kNear) return kEach;
  if (any_side_in_cells(o, s, ms, [&](std::uint32_t i) { return lie(i) == kNear; })) return kEach;
  // The sides whose y range meets the height of s: each to its right with
  // an end within that height has a side to its right at that end too.
  const std::uint32_t n = static_cast<std::uint32_t>(o.ring.size());
  auto paired = [&](std::uint32_t i) {
    const Lie l = lie(i);
    if (l == kNear) return false;
    if (l != kRight) return true;
    const float ya = o.from(i).y, yb = o.to(i).y;
    return (!(ya > s.y0 && ya <= s.y1) || lie((i + n - 1) % n) == kRight) &&
           (!(yb > s.y0 && yb <= s.y1) || lie((i + 1) % n) == kRight);
  };
  for (std::uint32_t i : o.tall)
    if (!paired(i)) return kEach;
  for (int r = o.rows.cell(dbl(s.y0)); r <= o.rows.cell(dbl(s.y1)); ++r) {
    const std::size_t k = static_cast<std::size_t>(r);
    for (std::uint32_t j = o.row_at[k]; j < o.row_at[k + 1]; ++j)
      if (!paired(o.row_sides[j])) return kEach;
  }
  return inside_ring({s.x0, s.y0}, o) ? kInside : kNone;
}

bool reaches_into(const Box& b, const std::vector<Pt>& ring, float slack) {
  return reaches_outline(b, Outline(ring), slack);
}

}  // namespace qor::grid
