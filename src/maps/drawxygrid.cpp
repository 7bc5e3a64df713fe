// drawxygrid -- the X-Y grid, drawn straight in the user units of the
// current subplot, with its report on the standard output unit at every
// output level: the type and the number of constant-X lines (none for the
// constant-Y lines).  The rules of the drawing and of degenerate grids are
// those of grid_common.
//   Reads: gridxy, the text height and the subplot's transform (labels that
//   would run together are left out).   Writes: the plot, the text
//   justification (-7 after a grid of type 1 to 3).
//
// xygrid_extent -- the X-Y grid as drawxygrid draws it, for the page fit:
// the bounds of its lines and ticks, and every label's anchor and box at
// text height h (grid_common's extent).  Prints nothing.
#include "maps/grid_common.hpp"
#include "maps/maps.hpp"

namespace qor {

namespace {

grid::Drawing xy_drawing() {
  const Gridxy& g = gridxy;
  return {{"drawxygrid", " 1.1", "31-01-2009"},
          "NO X-Y GRID",
          "X-Y GRID TYPE =",
          "nb of X = cte lines:",
          nullptr,
          false,
          g.xmin, g.xmax, g.ymin, g.ymax, g.xinc, g.yinc, g.ticsize,
          g.nptgrid, g.npttick, g.igridtype, g.ndecgrid};
}

}  // namespace

void drawxygrid() { grid::draw(xy_drawing()); }

void xygrid_extent(float h, GridExtent& e) { grid::extent(xy_drawing(), h, e); }

}  // namespace qor
