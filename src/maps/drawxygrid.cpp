// drawxygrid -- the X-Y grid, drawn straight in the user units of the
// current subplot, with its report on the standard output unit at every
// output level: the type and the number of constant-X lines (none for the
// constant-Y lines).  The rules of the drawing and of degenerate grids are
// those of grid_common.
//   Reads: gridxy, the text height and the subplot's transform (labels that
//   would run together are left out).   Writes: the plot, the text
//   justification (-7 after a grid of type 1 to 3).
#include "maps/grid_common.hpp"
#include "maps/maps.hpp"

namespace qor {

void drawxygrid() {
  const Gridxy& g = gridxy;
  grid::Drawing d{{"drawxygrid", " 1.1", "31-01-2009"},
                  "NO X-Y GRID",
                  "X-Y GRID TYPE =",
                  "nb of X = cte lines:",
                  nullptr,
                  false,
                  g.xmin, g.xmax, g.ymin, g.ymax, g.xinc, g.yinc, g.ticsize,
                  g.nptgrid, g.npttick, g.igridtype, g.ndecgrid};
  grid::draw(d);
}

}  // namespace qor
