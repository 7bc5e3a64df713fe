// grid_outline -- the window's outline on paper and the test of a label
// box against it (does the box reach into the outline?), for the placement
// of a grid's labels (grid_labels), whose shelf of labels finds what lies
// near a box by the same kind of cells.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "maps/grid_labels.hpp"

namespace qor::grid {

// The window's outline on paper (a closed ring: side i runs from point i to
// the next, the last back to the first; a side with an end that is not
// finite is no side), the box around it, and where its sides lie, so that a
// label box is tested only against the sides that can reach it:
//   - cells: a grid over the outline's points (grid_spans: a few far ones
//     count in the border cells), each side listed in every cell that its
//     box, widened by its rounding margin, covers; a side over more than
//     kMostCells cells is tested every time (`wide`);
//   - rows: the outline cut in rows of y, each side listed in every row its
//     y range covers (a level side in none: it never counts), for the
//     even-odd test of a point, which counts only the sides whose y range
//     holds the point's y; a side over more than kMostRows rows is counted
//     every time (`tall`).
// A side is left out of a test only where it cannot change the answer.
// segment_meets clips in double, where differences of far apart floats
// round (a side from a point 1.0e20 away may then seem to touch a box its
// end stops short of); a side whose box stays more than the margins (2^-48
// of each one's largest coordinate, eight times that rounding) from the
// label box is rejected by the clip too.  So the sides tested give the
// answer every side gives, and each label stands where the scan of every
// side put it.
struct Outline {
  explicit Outline(const std::vector<Pt>& r);
  // The cells and rows, made when a box first needs them (a placement whose
  // labels all stand off the box around the outline never does).
  void build() const;

  // n cells along one axis from lo, each `width` wide; a place beyond them
  // counts in the end cell (the cell grows with the place: a box that
  // meets another covers a cell range that meets the other's).
  struct Axis {
    double lo = 0.0, width = 1.0;
    int n = 1;
    int cell(double v) const {
      const double t = (v - lo) / width;
      if (!(t > 0.0)) return 0;
      if (t >= static_cast<double>(n)) return n - 1;
      return std::min(static_cast<int>(t), n - 1);
    }
  };
  // A range of cells, both ends included.
  struct Cells {
    int x0, x1, y0, y1;
  };
  // Side i's points.
  const Pt& from(std::uint32_t i) const { return ring[i]; }
  const Pt& to(std::uint32_t i) const { return ring[(i + 1) % ring.size()]; }

  const std::vector<Pt>& ring;
  Box around{HUGE_VALF, -HUGE_VALF, HUGE_VALF, -HUGE_VALF};
  mutable bool built = false;
  mutable Axis cx, cy, rows;
  // cell k's sides: cell_sides[cell_at[k]] up to cell_sides[cell_at[k + 1]]
  mutable std::vector<std::uint32_t> cell_at, cell_sides, wide;
  mutable std::vector<std::uint32_t> row_at, row_sides, tall;
  mutable std::vector<std::uint32_t> seen;  // the query that last tested each side
  mutable std::uint32_t query = 0;
};

inline constexpr int kMostAxisCells = 1024;

// The spans a grid of cells covers along x and y, cm, given its places p
// (those not finite left out) and the box around them: along each axis
// the middle of the places, widened by half its width each way, within the
// box.  So the grid spans every place of a drawing whose places spread
// evenly, at any scale and wherever it lies on paper (under a scale set by
// hand a window may lie kilometres off the page), while a few far places
// (a projection's far side) count in the border cells instead of
// stretching the cells over the page.
struct Span {
  double lo, hi;  // none: lo above hi
};
void grid_spans(const std::vector<Pt>& p, const Box& around, Span& x, Span& y);

// The rounding margin of a box whose coordinates reach v in size.
inline double rounding_margin(double v) { return v * 0x1p-48; }

// The largest of a box's coordinates in size.
inline double largest_coordinate(const Box& b) {
  return std::max({std::fabs(static_cast<double>(b.x0)), std::fabs(static_cast<double>(b.x1)),
                   std::fabs(static_cast<double>(b.y0)), std::fabs(static_cast<double>(b.y1))});
}

// A box that reaches more than slack into the outline: shrunk by slack, it
// meets a side of the outline or lies inside it.
bool reaches_outline(const Box& b0, const Outline& o, float slack);

// The outline test of the places of one label on its way (reaches_outline
// for each place b, every one within `swept`, the box that holds them all:
// swept_along), the part of it that is the same at every place worked out
// once.  Where no side of the outline comes within the margins
// of `swept` (the clip then rejects every side for every place) and the
// even-odd count is the same at every point of it, a place reaches into
// the outline exactly when that count says inside, its shrunk box is not
// empty and it meets the box around the outline.  The count is the same at
// every point of `swept` when each side
//   - lies above it or below it (both ends above its top, or both at or
//     below its bottom: no point's ray meets it), or to its left beyond
//     the margins (no ray meets it), or
//   - lies to its right beyond the margins (the ray of every point whose y
//     its y range holds meets it: it counts by y alone), and each end of
//     such a side within the height of `swept` is an end of two of them
//     (two sides that meet there count by their other ends alone).
// Else each place is tested.  The shrunk boxes of the places lie within
// `swept` shrunk, their middles too (float addition and halving round
// monotonically), so each place gets the answer its own test gives.  The
// first kTestedFirst places are tested one by one, the sweep worked out
// after them: a search that finds its place within a few steps, as most
// do, never pays for it; the far-pole window under a large scale set by
// hand, whose labels stand inside the outline all the way, tests each
// place of its 2000 steps in a few comparisons.
class OutlineOver {
 public:
  OutlineOver(const Box& swept, const Outline& o, float slack)
      : o_(o), swept_(swept), slack_(slack) {}
  bool operator()(const Box& b0) const {
    if (mode_ == kFirst && ++tested_ > kTestedFirst) mode_ = over_swept();
    if (mode_ == kFirst || mode_ == kEach) return reaches_outline(b0, o_, slack_);
    if (mode_ == kNone) return false;
    const Box b{b0.x0 + slack_, b0.x1 - slack_, b0.y0 + slack_, b0.y1 - slack_};
    if (!(b.x0 < b.x1) || !(b.y0 < b.y1)) return false;
    return !(b.x1 < o_.around.x0 || b.x0 > o_.around.x1 || b.y1 < o_.around.y0 ||
             b.y0 > o_.around.y1);
  }

 private:
  // Not yet worked out; each place tested; none reaches; those inside do.
  enum Mode { kFirst, kEach, kNone, kInside };
  static constexpr int kTestedFirst = 128;
  Mode over_swept() const;

  const Outline& o_;
  Box swept_;
  float slack_;
  mutable Mode mode_ = kFirst;
  mutable int tested_ = 0;  // places tested so far
};

}  // namespace qor::grid
