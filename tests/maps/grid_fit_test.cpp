// The page fit of a grid that draws no line (no grid, type 0, a grid the
// drawer refuses, a regular grid whose counts are below 0), through
// llgrid_extent and xygrid_extent.
//
// No grid fits the page to the lines the regular grid (type 1) of its
// window draws, but only where that grid would be drawn: a window the
// regular grid refuses (" GRID TOO DENSE OR INCREMENT ZERO") adds to the
// fit its four sides alone, which is the extent of the same window with
// increments 0, refused and counted as its sides from the start.  Each
// window below asked the fit for 10^7 to 2 x 10^9 lines or samples (a
// window of 1e20 by 1 aborted on memory, one of -80..80 by 1e-5 degrees
// took minutes): the test ends only if the fit does not list them.
// The edge is the regular grid's count, 10^6 points of lines and ticks:
// on the X-Y grid of npttick 2 and Y 0..1 by 1, (m + 3) (nptgrid + 10)
// points, so with nptgrid 99990 X 0..7 by 1 is drawn (a million points
// recorded: left to the whole runs) and 0..8 refused.
#include <string>

#include "map_plot_fixture.hpp"
#include "maps/maps.hpp"

namespace qor::test {
namespace {

constexpr float kTextHeight = 0.5f;  // cm, the map run's
constexpr int kXyGrid = 0;  // in place of a projection number: the X-Y grid

struct Window {
  float amin, amax, ainc;  // X, or latitudes (degrees)
  float bmin, bmax, binc;  // Y, or longitudes (degrees)
  int nptgrid;
};

class GridFitTest : public MapPlotTest {
 protected:
  // The grid of projection iproj (0: the X-Y grid) on window w, type t.
  static void set_grid(int iproj, const Window& w, int t) {
    int npt = w.nptgrid, nptt = 2, type = t, ndec = 1;
    if (iproj == kXyGrid) {
      float x0 = w.amin, x1 = w.amax, y0 = w.bmin, y1 = w.bmax, xi = w.ainc, yi = w.binc;
      float tic = 0.5f;
      sxygrid2(x0, x1, y0, y1, xi, yi, npt, tic, nptt, type, ndec, 1);
      return;
    }
    set_projection(iproj);
    float la0 = w.amin, la1 = w.amax, lo0 = w.bmin, lo1 = w.bmax, lai = w.ainc, loi = w.binc;
    float tic = 1.0f;
    sllgrid3(la0, la1, lo0, lo1, lai, loi, npt, tic, nptt, type, ndec, 1);
  }
  static GridExtent extent(int iproj) {
    GridExtent e;
    if (iproj == kXyGrid)
      xygrid_extent(kTextHeight, e);
    else
      llgrid_extent(kTextHeight, e);
    return e;
  }
  // The fit of grid type t on w, and that of w with increments 0 (refused,
  // counted as its four sides): the bounds must be the same, and no label.
  static void expect_fits_its_sides(int iproj, const Window& w, int t) {
    set_grid(iproj, w, t);
    const GridExtent fit = extent(iproj);
    Window sides = w;
    sides.ainc = sides.binc = 0.0f;
    set_grid(iproj, sides, t);
    const GridExtent window = extent(iproj);
    ASSERT_FALSE(window.empty);
    EXPECT_FALSE(fit.empty);
    EXPECT_EQ(fit.xmin, window.xmin);
    EXPECT_EQ(fit.xmax, window.xmax);
    EXPECT_EQ(fit.ymin, window.ymin);
    EXPECT_EQ(fit.ymax, window.ymax);
    EXPECT_TRUE(fit.labels.empty());
  }
  // What the drawer of the regular grid says of the window.
  std::string regular_grid_report(int iproj, const Window& w) {
    set_grid(iproj, w, 1);
    con.set_keyboard("\n");  // the warning's pause
    con.clear();
    if (iproj == kXyGrid)
      drawxygrid();
    else
      drawllgrid();
    return con.out();
  }
};

bool refused(const std::string& report) {
  const std::string refusal = " GRID TOO DENSE OR INCREMENT ZERO\n ==> NO GRID DRAWN\n";
  return report.find(refusal) != std::string::npos;
}

TEST_F(GridFitTest, NoGridOverAWindowTheRegularGridRefusesFitsItsFourSides) {
  struct Case {
    const char* why;
    int iproj;
    Window w;
  };
  const Case cases[] = {
      {"X-Y, 0..1e20 by 1: a count beyond any integer", kXyGrid, {0, 1e20f, 1, -10, 10, 1, 2}},
      {"X-Y, 0..10 by 1e-7", kXyGrid, {0, 10, 1e-7f, -10, 10, 1, 2}},
      {"X-Y, the first window past the edge", kXyGrid, {0, 8, 1, 0, 1, 1, 99990}},
      {"X-Y, 0..83312 by 1", kXyGrid, {0, 83312, 1, -10, 10, 1, 2}},
      {"X-Y, 2 x 10^9 samples a line", kXyGrid, {-10, 10, 1, -10, 10, 1, 2000000000}},
      {"Mercator, latitudes -80..80 by 1e-5", 15, {-80, 80, 1e-5f, 0, 10, 1, 3}},
      {"Lambert conic, latitudes -80..80 by 1e-5", 3, {-80, 80, 1e-5f, 0, 10, 1, 3}},
      {"Lambert conic, 2 x 10^9 samples a line", 3, {-80, 80, 10, -80, 80, 10, 2000000000}},
      {"Mollweide, the world by 1e-4 degrees", 24, {-75, 75, 15, -180, 180, 1e-4f, 3}},
      {"oblique stereographic, 76 907 meridians", 8, {-80, 80, 10, 0, 76.906f, 0.001f, 3}},
      {"azimuthal equal area, polar, 1e20 degrees by 1", 5, {-80, 80, 10, 0, 1e20f, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_TRUE(refused(regular_grid_report(c.iproj, c.w))) << con.out();
    expect_fits_its_sides(c.iproj, c.w, 0);
  }
}

// A regular grid whose counts are all below 0 (both minimums above their
// maximums) draws no line and fits its four sides, like a refused one: at
// 2 x 10^9 samples a line the fit took 8 x 10^9 points of sides that
// nothing draws.
TEST_F(GridFitTest, RegularGridWithNoLineFitsItsFourSides) {
  const struct {
    const char* why;
    int iproj;
    Window w;
  } cases[] = {
      {"X-Y", kXyGrid, {10, -10, 1, 10, -10, 1, 2000000000}},
      {"Lambert conic", 3, {80, -80, 10, 80, -80, 10, 2000000000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    expect_fits_its_sides(c.iproj, c.w, 1);
  }
}

}  // namespace
}  // namespace qor::test
