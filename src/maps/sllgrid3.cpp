// sllgrid3 -- the longitude-latitude grid settings: the record gridll and
// its menu "LATITUDE-LONGITUDE GRID PARAMETERS".
//   latmin .. loninc, ticsize  in-out  degrees (the record keeps radians:
//                              deg when fetched, rad when stored)
//   nptgrid, npttick, igridtype, ndecgrid  in-out
//   inter  2, 3 fetch the record; 4, 5 the defaults; even modes run the menu
//          until 99; every mode but 3 stores the values.  Odd modes print
//          nothing and read nothing.
// Latitudes outside -90..90 are refused where they are typed (entry 10:
// the range message, the earlier values kept; 11, 12: bounded prompts,
// asked again); nothing else ties
// the values together: any other is stored as given (the drawer copes with
// degenerate grids).
//   Reads/writes: gridll.
#include "maps/grid_common.hpp"
#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

Gridll gridll;

namespace {

const grid::MenuText kText{
    {"sllgrid3", " 3.0", "31-05-2010"},
    "LATITUDE-LONGITUDE GRID PARAMETERS",
    {"latitude min, max and inc .....10", "latitude minimum ..............11",
     "latitude maximum ..............12", "latitude increment ............13",
     "longitude min, max and inc ....20", "longitude minimum .............21",
     "longitude maximum .............22", "longitude increment ...........23",
     "nb of points to draw grid......31", "nb of points to draw tick......32",
     "tic size (degrees) ............33", "nb of decimals ................34",
     "grid type .....................40"},
    {"latitude minimum", "latitude maximum", "latitude increment", "longitude minimum",
     "longitude maximum", "longitude increment", "tic size in degrees"},
    grid::request_with_units(" enter latitude mini, maxi and increment", "in degrees"),
    grid::request_with_units(" enter longitude mini, maxi and increment", "in degrees"),
    4,
    false,
    90.0f};

}  // namespace

void sllgrid3(float& latmin, float& latmax, float& lonmin, float& lonmax, float& latinc,
              float& loninc, int& nptgrid, float& ticsize, int& npttick, int& igridtype,
              int& ndecgrid, int inter) {
  if (inter == 2 || inter == 3) {
    latmin = deg(gridll.latmin);
    latmax = deg(gridll.latmax);
    lonmin = deg(gridll.lonmin);
    lonmax = deg(gridll.lonmax);
    latinc = deg(gridll.latinc);
    loninc = deg(gridll.loninc);
    ticsize = deg(gridll.ticsize);
    nptgrid = gridll.nptgrid;
    npttick = gridll.npttick;
    igridtype = gridll.igridtype;
    ndecgrid = gridll.ndecgrid;
  }
  if (inter == 4 || inter == 5) {
    latmin = -80.0f;
    latmax = 80.0f;
    lonmin = -80.0f;
    lonmax = 80.0f;
    latinc = 10.0f;
    loninc = 10.0f;
    ticsize = 1.0f;
    nptgrid = 3;
    npttick = 2;
    igridtype = 1;
    ndecgrid = 1;
  }
  if (inter % 2 == 0) {
    grid::menu(kText, {latmin, latmax, lonmin, lonmax, latinc, loninc, nptgrid, ticsize, npttick,
                       igridtype, ndecgrid});
  }
  if (inter == 3) return;
  gridll.latmin = rad(latmin);
  gridll.latmax = rad(latmax);
  gridll.lonmin = rad(lonmin);
  gridll.lonmax = rad(lonmax);
  gridll.latinc = rad(latinc);
  gridll.loninc = rad(loninc);
  gridll.ticsize = rad(ticsize);
  gridll.nptgrid = nptgrid;
  gridll.npttick = npttick;
  gridll.igridtype = igridtype;
  gridll.ndecgrid = ndecgrid;
}

}  // namespace qor
