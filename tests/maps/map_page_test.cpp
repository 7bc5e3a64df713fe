// One page of map drawings in a real plot file: the graticule of types 1
// and 3 under two projections, the X-Y grid, every fault symbol case and
// every Sh symbol case.  Ghostscript must read it; a copy is left in the
// test's folder of the build tree (map_page.ps) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../plot/psfile_support.hpp"
#include "maps/maps.hpp"
#include "math/math.hpp"
#include "plot/draw.hpp"
#include "shell/runinfo.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

class MapPage : public test::InTempDir {
 protected:
  void SetUp() override {
    build_dir_ = std::filesystem::current_path();
    InTempDir::SetUp();
  }
  // The current subplot's user box [xmin, xmax] x [ymin, ymax] in a square
  // of side cm at (x0, y0) cm, equal scales.
  static void box(float x0, float y0, float side, float xmin, float xmax, float ymin, float ymax) {
    float l = side;
    float h = side;
    int ixy = 1;
    sus2cm3(x0, y0, l, h, xmin, xmax, ymin, ymax, ixy, 1);
  }
  static void graticule(int proj, float lonmin, float lonmax, float latmin, float latmax, int type,
                        float x0, float y0) {
    projtype.iproj = proj;
    llpparam = Llpparam{};
    llpparam.lat1 = rad(30.0f);
    llpparam.lat2 = rad(60.0f);
    llpparam.angle1 = rad(180.0f);
    if (proj == 3) slcc2();
    float lon0 = 0.5f * (lonmin + lonmax), lat0 = 0.5f * (latmin + latmax);
    sllorig(lon0, lat0, 1);
    float inc = 10, tic = 1;
    int npg = 12, npt = 2, ndec = 0;
    sllgrid3(latmin, latmax, lonmin, lonmax, inc, inc, npg, tic, npt, type, ndec, 1);
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    extrllgrid(xmin, ymin, xmax, ymax);
    const float margin = 0.15f * (xmax - xmin);
    box(x0, y0, 8.0f, xmin - margin, xmax + margin, ymin - margin, ymax + margin);
    drawllgrid();
  }
  std::filesystem::path build_dir_;
};

TEST_F(MapPage, GridsAndMapSymbolsPassGhostscript) {
  test::TestConsole con(std::string(80, '\n'));
  trigoset();
  store_ellipsoid(1);
  smaininfo2("qor", "35.2", "2013-06-24");
  scolortable(5);
  int isub = 1;
  ssubplot(isub, 1);
  std::string name = "map.ps";
  plinit(name, 2);
  ASSERT_EQ(iocom.iplotopen, 1);
  float h = 0.25f;
  stextsize(h, 1);

  graticule(15, -80, 80, -80, 80, 1, 1.5f, 19.5f);
  graticule(3, -40, 40, 20, 70, 3, 11.5f, 19.5f);

  float xmin = -10, xmax = 10, ymin = -10, ymax = 10, inc = 5, tic = 0.5f;
  int npg = 2, npt = 2, type = 1, ndec = 0;
  sxygrid2(xmin, xmax, ymin, ymax, inc, inc, npg, tic, npt, type, ndec, 1);
  box(1.5f, 9.5f, 8.0f, -12, 12, -12, 12);
  drawxygrid();

  // faults: strike 0 and 90 x rake 0 and -0.001 x dip-rake types 1 and 2,
  // each with its slip arrow along the strike + 45 degrees
  box(11.5f, 9.5f, 8.0f, 0, 16, 0, 16);
  std::vector<float> fx, fy, strike, dip, rake, az, pl;
  int k = 0;
  for (int t : {1, 2}) {
    for (float s : {0.0f, 90.0f})
      for (float r : {0.0f, -0.001f}) {
        mapfspar = Mapfspar{0.25f, -4, 1, t, 1};
        const float x = 2.0f + 4.0f * static_cast<float>(k % 4);
        const float y = 12.0f - 6.0f * static_cast<float>(k / 4);
        const float sr = rad(s), dp = 0.5f, a = rad(s + 45.0f), p = 0.3f;
        dmapfsloc(&x, &y, 1);
        dmapfs(&x, &y, &sr, &dp, &r, 1);
        dmapslip(&x, &y, &a, &p, 1);
        ++k;
      }
  }

  // Sh symbols: isv 0 to 3 x Sh types -2 to 2, AzShmax 30 degrees
  box(1.5f, 0.5f, 18.0f, 0, 40, 0, 20);
  for (int isv = 0; isv <= 3; ++isv)
    for (int t = -2; t <= 2; ++t) {
      mapshpar = Mapshpar{0.25f, 0.1f, -1, t};
      const float x = 4.0f + 8.0f * static_cast<float>(t + 2);
      const float y = 3.0f + 4.5f * static_cast<float>(isv);
      const float a = rad(30.0f);
      dmapsh2(&x, &y, &a, &isv, 1);
    }
  plend();
  ASSERT_EQ(iocom.iplotopen, 0);

  EXPECT_TRUE(test::gs_accepts(dir_ / name)) << test::read_file(dir_ / name).substr(0, 2000);
  std::filesystem::copy_file(dir_ / name, build_dir_ / "map_page.ps",
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace qor
