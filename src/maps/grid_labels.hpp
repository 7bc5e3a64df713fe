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

// A point on paper, cm.
struct Pt {
  float x, y;
};

// One label of a side as the drawing would place it, on paper: its tick's
// base and its anchor (not finite: no place on a page), the characters of
// its text, its side's usual justification (kJustSouth ... kJustWest), and
// whether it is left out beforehand (its anchor beyond a pole or at one).
struct SideLabel {
  Pt base;
  Pt at;
  std::size_t nchar = 0;
  int usual = kJustSouth;
  bool out = false;
};

// The origin of a side that has no label at 0 (origin_of).
inline constexpr std::size_t kNoZero = static_cast<std::size_t>(-1);

// A side: its labels in drawing order and its label at 0, the one its row
// counts from (kNoZero: the side has none, its row counts from the first).
struct SideLabels {
  std::vector<SideLabel> labels;
  std::size_t origin = kNoZero;
};

// Where a label is drawn: whether at all, its justification, and how far
// its anchor is moved along its side, cm.
struct Placement {
  bool drawn = false;
  int justif = kJustSouth;
  float dx = 0.0f, dy = 0.0f;
};

// A segment that meets the box (closed, boundary included), by clipping.
bool segment_meets(const Pt& a, const Pt& b, const Box& r);

// A label box that reaches more than `slack` cm into the window's outline
// on paper (a closed ring of points, its points that are not finite left
// out).
inline constexpr float kFrameSlack = 0.01f;
bool reaches_into(const Box& b, const std::vector<Pt>& ring, float slack);

// A side's label at 0 (within a thousandth of the step between the first
// two; a side of one label at 0 exactly), else kNoZero.
std::size_t origin_of(const std::vector<float>& values);

// The thinning step of a side: the least n such that every n-th label
// counted from `origin`, those left out beforehand passed over, stands
// apart (gap g) from every other so kept.
std::size_t thinning_step(const std::vector<Box>& boxes, const std::vector<bool>& out,
                          std::size_t origin, float g);

// Which labels of the sides (in drawing order south, north, east, west)
// are drawn, how and where, with the window's outline on paper (a closed
// ring) and the labels' text height h.
std::vector<std::vector<Placement>> place_labels(const std::vector<SideLabels>& sides,
                                                 const std::vector<Pt>& frame, float h);

// The boxes on paper of the labels drawn (placed, of the sides given at
// text height h): each justified and moved as placed, at its anchor; a
// label with no place on a page has none.
std::vector<Box> drawn_boxes(const std::vector<SideLabels>& sides,
                             const std::vector<std::vector<Placement>>& placed, float h);

// How many of a tick's points are drawn (on paper, its base first; the pen
// moves to the base, then draws through the points): those up to the first
// segment between two of them that would meet one of the label boxes
// (closed), so that no tick crosses a label as drawn.  The base is always
// drawn (a path of no length where the next point is not: nothing shows,
// and every tick keeps its path).  A segment with an end that is not
// finite meets none.  All of them where no box is met.
std::size_t tick_points_clear(const std::vector<Pt>& tick, const std::vector<Box>& boxes);

}  // namespace qor::grid
