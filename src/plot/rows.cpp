// rows -- rows of texts laid out in areas of the page (the labels that each
// of several superposed data adds to a panel).
//   lay_out_rows: rows of one height, pitch x height from baseline to
//   baseline, in columns that fill each area from its top, the first
//   column on the area's anchored side, the next ones a text height beyond
//   the widest row of the column before (in an area anchored on its right
//   the columns then change places, so that they read from left to right
//   and the last stands on the right edge).  The rows come in items of equal
//   size, each kept in one column: an item goes in the current column while
//   the boxes of its rows (ascent 0.72, descent 0.21 of the height, their
//   widths) stay in the area; otherwise in a new column, and in the next
//   area when no column is left; the areas are filled in order and never
//   revisited, so the rows keep their order; the rows of a low area then
//   move down together onto its bottom.  They are tried at the full
//   height, then at 0.9 .. 0.6 of it, but never at a height that the plot
//   file writes under 6 pt (4-pt letters, 1.4 mm, do not read): the 7-pt
//   rows of the headings go down to 0.9 (6 pt) only, 14-pt rows to 0.6 (8
//   pt), and rows under 6 pt at their full height are not made smaller.
//   When the smallest height tried does not hold them, as many whole items
//   as fit at that height with one more row, which says how many items are
//   left out ("+ 14 more tensors"), itself smaller when no area is wide
//   enough for it, again not under 6 pt unless no area holds it at 6 pt.
//   When not even that row fits, every row stands one under the other at
//   the full height from the top of the first area (a defined place, maybe
//   too low).  The widths are text_width's at the height tried.  Rows that
//   fit at 6 pt or more, and cuts whose rows and last row stand at 6 pt or
//   more, come out as they did before the 6-pt floor: the heights are tried
//   in the same order, and only those under 6 pt are left out.
//   The layout takes time in proportion to the rows (a page of 3000 data
//   lays out 3000 rows): the widths once per height tried, and the cut
//   tries only the counts of items that the fill at its height left room
//   for.
//   Reads: plt2blk (textheight, textangle, justif), psparams.ipsfont,
//   plt1blk.cm2pt.
//   Writes: nothing lasting (draw_row sets the text height, angle and
//   justification and puts them back).
#include <algorithm>
#include <string>
#include <vector>

#include "plot/draw.hpp"

namespace qor {

namespace {

// Sizes tried, in tenths of the full height.
constexpr int kLargest = 10;
constexpr int kSmallest = 6;
// The least size of a row made smaller than its own height, in the whole
// points the plot file writes (text_points): the r0 dependence headings'
// 7-pt rows came out at 4 pt, 1.4 mm letters, over five faults or more.
constexpr int kLeastPoints = 6;
// The least height of a row counting those left out, cm (half a millimetre:
// still a mark on the page); below kLeastPoints only where the rows' own
// height is.
constexpr float kLeastHeight = 0.05f;

struct Fit {
  std::vector<RowPlace> at;
  std::size_t placed = 0;
};

// Places rows[0..n) at height h, their widths width[0..n) (cm), items of
// `item` rows (the rows after the last whole item make one more), each item
// in one column; stops at the first item that does not fit.
Fit fill(const std::vector<float>& width, std::size_t n, std::size_t item, const std::vector<RowArea>& areas,
         float h, float pitch) {
  Fit f;
  const float asc = kTextAscent * h, desc = kTextDescent * h, step = pitch * h;
  std::size_t k = 0;
  for (const RowArea& a : areas) {
    const std::size_t first = f.at.size();
    const float room = a.x1 - a.x0;
    float used = 0.0f;    // width taken by the columns before the current one
    float column = 0.0f;  // widest row of the current column
    float y = 0.0f;       // baseline of the last row placed in the column
    bool started = false;
    std::vector<float> widths;   // of the area's columns
    std::vector<std::size_t> of; // the column of each row of the area
    while (k < n) {
      const std::size_t m = std::min(item, n - k);
      float w = 0.0f;
      for (std::size_t j = k; j < k + m; ++j) w = std::max(w, width[j]);
      const float below = static_cast<float>(m - 1) * step + desc;  // under the item's first baseline
      if (started && y - step - below >= a.y0 && used + std::max(column, w) <= room) {
        y -= step;
      } else {
        // a new column, beyond the widest row of the one before
        const float at = started ? used + column + h : 0.0f;
        const float top = a.y1 - asc;
        if (top - below < a.y0 || at + w > room) break;
        used = at;
        column = 0.0f;
        y = top;
        started = true;
        widths.push_back(0.0f);
      }
      column = std::max(column, w);
      widths.back() = column;
      for (std::size_t j = 0; j < m; ++j) {
        RowPlace p;
        p.x = a.from_right ? a.x1 - used : a.x0 + used;
        p.y = y - static_cast<float>(j) * step;
        p.just = a.from_right ? kRowRight : kRowLeft;
        f.at.push_back(p);
        of.push_back(widths.size() - 1);
      }
      y -= static_cast<float>(m - 1) * step;
      k += m;
    }
    if (a.from_right && widths.size() > 1) {
      // the columns read from left to right: the last one on the right edge
      std::vector<float> right(widths.size());
      float x = a.x1;
      for (std::size_t c = widths.size(); c-- > 0;) {
        right[c] = x;
        x -= widths[c] + h;
      }
      for (std::size_t i = first; i < f.at.size(); ++i) f.at[i].x = right[of[i - first]];
    }
    if (a.low && f.at.size() > first) {
      // the rows of the area moved down onto its bottom
      float lowest = f.at[first].y;
      for (std::size_t i = first; i < f.at.size(); ++i) lowest = std::min(lowest, f.at[i].y);
      const float down = lowest - desc - a.y0;
      for (std::size_t i = first; i < f.at.size(); ++i) f.at[i].y -= down;
    }
    if (k == n) break;
  }
  f.placed = k;
  return f;
}

std::string more_text(std::size_t n, std::string_view what) {
  return "+ " + std::to_string(n) + " more " + std::string(what);
}

// A row at its place and height, upright; the text height, angle and
// justification are put back.
void draw_row_at(const RowPlace& p, float h, std::string_view text) {
  float h0 = 0.0f, a0 = 0.0f;
  int j0 = 0;
  stextsize(h0, 3);
  stextangle(a0, 3);
  stextalign(j0, 3);
  float hh = h, upright = 0.0f;
  int j = p.just;
  stextsize(hh, 1);
  stextangle(upright, 1);
  stextalign(j, 1);
  cmtext2(p.x, p.y, text);
  stextsize(h0, 1);
  stextangle(a0, 1);
  stextalign(j0, 1);
}

}  // namespace

std::vector<RowArea> free_areas(const RowArea& strip, const std::vector<RowArea>& obstacles, float clear) {
  // the cuts (bottom, top) across the strip, highest top first
  std::vector<std::pair<float, float>> cuts;
  for (const RowArea& o : obstacles) {
    if (o.x1 + clear <= strip.x0 || o.x0 - clear >= strip.x1) continue;
    cuts.emplace_back(o.y0 - clear, o.y1 + clear);
  }
  std::sort(cuts.begin(), cuts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<RowArea> out;
  float top = strip.y1;  // the top of the piece not yet cut off
  for (const auto& [bottom, upper] : cuts) {
    if (upper < top) {
      RowArea piece = strip;
      piece.y1 = top;
      piece.y0 = std::max(upper, strip.y0);
      if (piece.y1 > piece.y0) out.push_back(piece);
    }
    top = std::min(top, bottom);
    if (top <= strip.y0) return out;
  }
  RowArea piece = strip;
  piece.y1 = top;
  if (piece.y1 > piece.y0) out.push_back(piece);
  return out;
}

RowsLayout lay_out_rows(const std::vector<std::string>& rows, int per_item, const std::vector<RowArea>& areas,
                        float h, float pitch, std::string_view what) {
  RowsLayout l;
  const std::size_t n = rows.size();
  const std::size_t item = static_cast<std::size_t>(std::max(per_item, 1));
  // the rows' widths at height at
  auto widths = [&rows](float at) {
    std::vector<float> w;
    w.reserve(rows.size() + 1);
    for (const std::string& r : rows) w.push_back(text_width(r, at));
    return w;
  };
  // A height smaller than own (the rows' full height, or the height of the
  // rows beside the last row) is taken only at kLeastPoints or more; the
  // sizes fall with the height, so the first one refused ends the trials.
  auto smaller_allowed = [](float at) { return text_points(at) >= kLeastPoints; };
  std::vector<float> width;  // at the last height tried
  Fit last;                  // the fill at that height
  for (int tenths = kLargest; tenths >= kSmallest; --tenths) {
    const float at = h * static_cast<float>(tenths) / 10.0f;
    if (tenths < kLargest && !smaller_allowed(at)) break;
    l.h = at;
    width = widths(l.h);
    last = fill(width, n, item, areas, l.h, pitch);
    if (last.placed == n) {
      l.at = std::move(last.at);
      return l;
    }
  }
  // Whole items and one row for the items left out, at the last height
  // tried; that row, when too wide for every area, smaller still, down to
  // the width of the widest, and not under kLeastPoints while any count of
  // items leaves it room at that size.  Only where no area holds it even
  // then (an area some 2 cm wide) does it go smaller, as it always did: a
  // count too small to read still says that rows are left out, where the
  // last resort below would stack every row over the page.  No more items
  // than that height's fill placed can stand before the last row: the fill
  // places each item by those before it alone, and stopped at the one
  // after them.
  float widest = 0.0f;
  for (const RowArea& a : areas) widest = std::max(widest, a.x1 - a.x0);
  const std::size_t items = n / item;
  std::vector<float> w;  // the shown rows' widths, then the last row's
  auto cut = [&](bool floor) {
    for (std::size_t shown = std::min(items, last.placed / item + 1); shown-- > 0;) {
      const std::size_t rows_shown = shown * item;
      const std::string more = more_text(items - shown, what);
      w.assign(width.begin(), width.begin() + static_cast<std::ptrdiff_t>(rows_shown));
      w.push_back(0.0f);
      // the last row's height: the rows' own, else smaller (the width goes
      // by whole points) until it is no wider than the widest area
      for (float hs = l.h; hs >= kLeastHeight && (!floor || hs == l.h || smaller_allowed(hs));) {
        const float wl = text_width(more, hs);
        w.back() = wl;
        Fit f = fill(w, rows_shown + 1, item, areas, l.h, pitch);
        if (f.placed == rows_shown + 1) {
          l.more_at = f.at.back();
          f.at.pop_back();
          l.at = std::move(f.at);
          l.more = true;
          l.more_h = hs;
          l.more_text = more;
          return true;
        }
        if (wl <= widest) break;
        hs = std::min(0.9f * hs, hs * widest / wl);
      }
    }
    return false;
  };
  if (cut(true) || cut(false)) return l;
  // Nothing fits: one under the other from the first area's top.
  l.h = h;
  const RowArea a = areas.empty() ? RowArea{} : areas.front();
  for (std::size_t k = 0; k < n; ++k) {
    RowPlace p;
    p.x = a.from_right ? a.x1 : a.x0;
    p.y = a.y1 - kTextAscent * h - static_cast<float>(k) * pitch * h;
    p.just = a.from_right ? kRowRight : kRowLeft;
    l.at.push_back(p);
  }
  return l;
}

void draw_row(const RowsLayout& l, std::size_t k, std::string_view text) {
  if (k < l.at.size()) draw_row_at(l.at[k], l.h, text);
}

void draw_more_row(const RowsLayout& l) {
  if (l.more) draw_row_at(l.more_at, l.more_h, l.more_text);
}

}  // namespace qor
