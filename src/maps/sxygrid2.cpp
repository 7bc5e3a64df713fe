// sxygrid2 -- the X-Y grid settings: the record gridxy and its menu "X-Y
// GRID PARAMETERS", the twin of sllgrid3 in the user units of the map (no
// conversion), reals shown in G13.6, 0 to 6 decimals for the labels.
//   xmin .. yinc, ticsize  in-out  user units
//   nptgrid, npttick, igridtype, ndecgrid  in-out
//   inter  2, 3 fetch; 4, 5 the defaults; even modes run the menu; every
//          mode but 3 stores.  Odd modes print nothing and read nothing.
//   Reads/writes: gridxy.
#include "maps/grid_common.hpp"
#include "maps/maps.hpp"

namespace qor {

Gridxy gridxy;

namespace {

const grid::MenuText kText{
    {"sxygrid2", " 1.3", "2013-03-20"},
    "X-Y GRID PARAMETERS",
    {"X min, max and inc ............10", "X minimum .....................11",
     "X maximum .....................12", "X increment ...................13",
     "Y min, max and inc ............20", "Y minimum .....................21",
     "Y maximum .....................22", "Y increment ...................23",
     "nb of points to draw grid......31", "nb of points to draw tick......32",
     "tic size ......................33", "nb of decimals ................34",
     "grid type .....................40"},
    {"X minimum", "X maximum", "X increment", "Y minimum", "Y maximum", "Y increment", "tic size"},
    {" enter X mini, maxi and increment"},
    {" enter Y mini, maxi and increment"},
    6,
    true};

}  // namespace

void sxygrid2(float& xmin, float& xmax, float& ymin, float& ymax, float& xinc, float& yinc,
              int& nptgrid, float& ticsize, int& npttick, int& igridtype, int& ndecgrid,
              int inter) {
  if (inter == 2 || inter == 3) {
    xmin = gridxy.xmin;
    xmax = gridxy.xmax;
    ymin = gridxy.ymin;
    ymax = gridxy.ymax;
    xinc = gridxy.xinc;
    yinc = gridxy.yinc;
    ticsize = gridxy.ticsize;
    nptgrid = gridxy.nptgrid;
    npttick = gridxy.npttick;
    igridtype = gridxy.igridtype;
    ndecgrid = gridxy.ndecgrid;
  }
  if (inter == 4 || inter == 5) {
    xmin = -10.0f;
    xmax = 10.0f;
    ymin = -10.0f;
    ymax = 10.0f;
    xinc = 1.0f;
    yinc = 1.0f;
    ticsize = 0.5f;
    nptgrid = 2;
    npttick = 2;
    igridtype = 1;
    ndecgrid = 1;
  }
  if (inter % 2 == 0) {
    grid::menu(kText, {xmin, xmax, ymin, ymax, xinc, yinc, nptgrid, ticsize, npttick, igridtype,
                       ndecgrid});
  }
  if (inter == 3) return;
  gridxy = Gridxy{xmin, xmax, ymin, ymax, xinc, yinc, ticsize, nptgrid, npttick, igridtype, ndecgrid};
}

}  // namespace qor
