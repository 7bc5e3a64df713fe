// grid_labels -- the rules that keep the labels of a grid apart on paper.
//
// A label's box is 0.6 h wide per character and h high (h the text
// height), placed by its justification; two boxes are apart when 0.3 h or
// more separates them along x or along y.  A label is justified by its side
// (-10 south, -2 north, -5 east, -7 west) unless its anchor lies more than
// 45 degrees away from the side's usual direction from its tick: then by
// the nearest of the four sides and four corners, so that the text stands
// on the far side of the anchor from the tick.  Of the labels of a side, in drawing order, those
// left out beforehand (beyond a pole, the west side where the east side's
// ticks stand) and those that would meet a label drawn on an earlier side
// are never drawn; of the rest the first is drawn, the last when it is
// apart from the first drawn, and each one between when it is apart from
// the last drawn, the first drawn and the side's last label (when that is
// drawn).  A box that is not finite stands for a label with no place on a
// page: it meets no other.
//   Reads: nothing.   Writes: nothing.   Reports: none.
#include "maps/grid_labels.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "maps/maps.hpp"

namespace qor::grid {

namespace {

// A label's direction from its tick within 45 degrees of its side's usual
// one keeps the side's justification.
constexpr float kCos45 = 0.70710677f;
// Two sides whose tick bases all lie within this many cm of each other on
// paper are drawn in one place (the sides -180 and 180 of a polar map).
constexpr float kSamePlace = 0.01f;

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
  // eighths of a turn counterclockwise from east
  constexpr int kEighths[8] = {kJustEast,  kJustNorthEast, kJustNorth, kJustNorthWest,
                               kJustWest,  kJustSouthWest, kJustSouth, kJustSouthEast};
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

// The labels of one side that are drawn, in drawing order.  A label left
// out (out) is never drawn, nor one that would meet a label already drawn
// on another side (others).  Of the rest: the first (the side's first
// label drawn); the last when it is apart from the first drawn; every
// other one when it is apart from the last label drawn, from the first
// drawn and from the side's last label, if that one is drawn.  So a row of
// labels closer than their width is thinned instead of running together,
// and a side that comes back on itself keeps its first.
std::vector<bool> labels_kept(const std::vector<Box>& b, const std::vector<bool>& out,
                              const std::vector<Box>& others, float g) {
  const std::size_t n = b.size();
  std::vector<bool> keep(n, false);
  auto clear = [&](std::size_t i) {
    if (out[i]) return false;
    for (const Box& o : others)
      if (!boxes_apart(b[i], o, g)) return false;
    return true;
  };
  std::size_t first = 0;
  while (first < n && !clear(first)) ++first;
  if (first == n) return keep;
  keep[first] = true;
  const std::size_t last = n - 1;
  if (last == first) return keep;
  keep[last] = clear(last) && boxes_apart(b[first], b[last], g);
  std::size_t drawn = first;
  for (std::size_t i = first + 1; i < last; ++i) {
    if (!clear(i) || !boxes_apart(b[i], b[drawn], g) || !boxes_apart(b[i], b[first], g)) continue;
    if (keep[last] && !boxes_apart(b[i], b[last], g)) continue;
    keep[i] = true;
    if (box_finite(b[i])) drawn = i;
  }
  return keep;
}

}  // namespace qor::grid

namespace qor {

// The drawer's thinning on the labels of an extent, their boxes placed at
// s cm per map unit about their anchors (the rules ask only how boxes lie
// to each other, so the page's offset does not matter), side by side in
// drawing order; the west side silent when its tick bases stand on the
// east side's.  The extent holds no label that has no place on a page or
// lies beyond a pole: the drawing passes those over too.
void grid_labels_kept(const GridExtent& e, double s, GridExtent& kept) {
  using grid::Box;
  kept = e;
  kept.labels.clear();
  const float h = e.textheight;
  auto scaled = [s](float u) { return static_cast<float>(s * static_cast<double>(u)); };
  std::vector<Box> drawn;
  for (int side = 0; side < 4; ++side) {
    std::vector<const GridLabelBox*> l;
    for (const GridLabelBox& b : e.labels)
      if (b.side == side) l.push_back(&b);
    bool silent = false;
    if (side == 3) {
      std::vector<const GridLabelBox*> east;
      for (const GridLabelBox& b : e.labels)
        if (b.side == 2) east.push_back(&b);
      silent = !l.empty() && east.size() == l.size();
      for (std::size_t k = 0; silent && k < l.size(); ++k)
        silent = east[k]->mark == l[k]->mark &&
                 grid::within_same_place(scaled(l[k]->bx - east[k]->bx),
                                         scaled(l[k]->by - east[k]->by));
    }
    std::vector<Box> boxes;
    for (const GridLabelBox* b : l) {
      const float cx = scaled(b->x), cy = scaled(b->y);
      boxes.push_back({cx + b->left, cx + b->right, cy + b->bottom, cy + b->top});
    }
    const std::vector<bool> keep = grid::labels_kept(
        boxes, std::vector<bool>(boxes.size(), silent), drawn, grid::kLabelGap * h);
    for (std::size_t k = 0; k < l.size(); ++k) {
      if (!keep[k]) continue;
      kept.labels.push_back(*l[k]);
      drawn.push_back(boxes[k]);
    }
  }
}

}  // namespace qor
