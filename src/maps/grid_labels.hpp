// grid_labels -- the rules that keep the labels of a grid apart on paper,
// shared by the grid drawer and the page fit (grid_common, grid_labels_kept).
#pragma once

#include <cstddef>
#include <vector>

namespace qor::grid {

// Justification of the labels of each side: centred with the top of the
// text at the anchor (south), centred with its bottom there (north),
// starting there (east), ending there (west), the last two centred
// vertically.
inline constexpr int kJustSouth = -10;
inline constexpr int kJustNorth = -2;
inline constexpr int kJustEast = -5;
inline constexpr int kJustWest = -7;
// The corners, for labels that stand diagonally off their ticks: the text
// starting (-1, -9) or ending (-3, -11) at the anchor, its bottom (-1, -3)
// or its top (-9, -11) there.
inline constexpr int kJustNorthEast = -1;
inline constexpr int kJustNorthWest = -3;
inline constexpr int kJustSouthEast = -9;
inline constexpr int kJustSouthWest = -11;
// Labels closer than this many text heights on paper run together.
inline constexpr float kLabelGap = 0.3f;

// A label's box on paper, cm (from its anchor, or placed on the page).
struct Box {
  float x0, x1, y0, y1;
};

// The box of a text of nchar characters at height h about its anchor,
// placed as the justification places the text: 0.6 h wide per character
// and h high.
Box label_box(int justif, std::size_t nchar, float h);

// The justification of a label whose anchor lies (vx, vy) from its tick's
// base, given its side's usual one (kJustSouth ... kJustWest).
int away_from_side(int usual, float vx, float vy);

// Two tick bases (dx, dy cm apart on paper) in one place.
bool within_same_place(float dx, float dy);

// A box with every bound finite (else the label has no place on a page).
bool box_finite(const Box& b);

// Two boxes apart: a gap of at least g between them along x or y.
bool boxes_apart(const Box& a, const Box& b, float g);

// Which labels of one side (boxes b, in drawing order) are drawn, given
// those left out beforehand (out) and the boxes of the labels already drawn
// on the other sides (others).
std::vector<bool> labels_kept(const std::vector<Box>& b, const std::vector<bool>& out,
                              const std::vector<Box>& others, float g);

}  // namespace qor::grid
