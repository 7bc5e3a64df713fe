// drawllgrid -- the longitude-latitude grid of the current projection, drawn
// in the current subplot (whose user units are the projected ones), with its
// report on the standard output unit at every output level: the type, the
// number of meridians and the number of parallels.  Every point, label
// anchors included, is projected alone (projlln, n = 1) at its longitude
// taken by the map's one turn (map_branch).  The rules of the drawing and
// of degenerate grids are those of grid_common.
//   Reads: gridll, what projlln reads, the text height and the subplot's
//   transform (labels that would run together are left out).   Writes: the
//   plot, the text justification (-7 after a grid of type 1 to 3).
//
// extrllgrid -- the extremes of the four projected corners of the window,
// taken in the order (lonmin, latmin), (lonmax, latmin), (lonmax, latmax),
// (lonmin, latmax), each at its longitude taken by the map's turn as the
// grid is drawn (a whole-world window's sides on the cut meridian,
// window_sides).  Only the corners count: a side that bulges beyond them
// in the projection lies outside the box.  Prints nothing.
//
// llgrid_extent -- the grid as drawllgrid draws it, for the page fit: the
// bounds of its lines (at least one sample a degree, 64 a line, whatever
// the type) and ticks, and every label's anchor and box at text height h
// (grid_common's extent).  Prints nothing.
#include "maps/grid_common.hpp"
#include "maps/maps.hpp"

namespace qor {

namespace {

grid::Drawing ll_drawing() {
  const Gridll& g = gridll;
  return {{"drawllgrid", " 2.5", "31-05-2010"},
          "NO LAT-LONG GRID",
          "LAT-LONG GRID TYPE =",
          "nb of meridians =",
          "nb of parallels =",
          true,
          g.lonmin, g.lonmax, g.latmin, g.latmax, g.loninc, g.latinc, g.ticsize,
          g.nptgrid, g.npttick, g.igridtype, g.ndecgrid,
          map_branch()};
}

}  // namespace

void drawllgrid() { grid::draw(ll_drawing()); }

void llgrid_extent(float h, GridExtent& e) { grid::extent(ll_drawing(), h, e); }

void extrllgrid(float& xmin, float& ymin, float& xmax, float& ymax) {
  const Gridll& g = gridll;
  const MapBranch b = map_branch();
  float west = 0.0f, east = 0.0f;
  window_sides(g.lonmin, g.lonmax, b, west, east);
  const float lon[4] = {turned_longitude(west, b), turned_longitude(east, b),
                        turned_longitude(east, b), turned_longitude(west, b)};
  const float lat[4] = {g.latmin, g.latmin, g.latmax, g.latmax};
  for (int k = 0; k < 4; ++k) {
    float x = 0.0f;
    float y = 0.0f;
    projlln(&x, &y, &lon[k], &lat[k], 1);
    if (k == 0) {
      xmin = xmax = x;
      ymin = ymax = y;
      continue;
    }
    if (x < xmin) xmin = x;
    if (y < ymin) ymin = y;
    if (x > xmax) xmax = x;
    if (y > ymax) ymax = y;
  }
}

}  // namespace qor
