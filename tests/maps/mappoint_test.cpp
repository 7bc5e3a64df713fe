// Map point files: the single point and the point file of the point menu,
// drawn with the point settings' symbol; drawings read back from the
// device recorder in map units.  The grids' windows are their defaults
// (-80..80 degrees both ways, X and Y -10..10) unless a test sets them.
#include <cstdio>
#include <string>
#include <vector>

#include "maplines_fixture.hpp"

namespace qor::test {
namespace {

class MapPointTest : public MapLinesTest {
 protected:
  MapPointTest() {
    bool lp = true;
    init_out_ = run("", [&] { mappoint(lp, 5); });
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
    int i = 0, j = 0, k = 0, l = 0;
    sllgrid3(a, b, c, d, e, f, i, g, j, k, l, 5);
    sxygrid2(a, b, c, d, e, f, i, g, j, k, l, 5);
  }
  std::string points_run(bool& lproj, const std::string& keyboard) {
    return run(keyboard, [&] { mappoint(lproj, 0); });
  }
  // Centres of the drawn symbols (their polygons' vertex means).
  std::vector<MapPoint> centres() const {
    std::vector<MapPoint> c;
    for (const auto& p : rec.of(DeviceCall::polygon)) {
      // The vertices, without the closing one.
      const std::size_t n = p.x.size() - 1;
      double sx = 0.0, sy = 0.0;
      for (std::size_t k = 0; k < n; ++k) {
        sx += ux(p.x[k]);
        sy += uy(p.y[k]);
      }
      c.push_back({sx / static_cast<double>(n), sy / static_cast<double>(n)});
    }
    return c;
  }
  std::string init_out_;
};

// The symbol the plot layer draws for a type and size at a map point.
DeviceCall reference_symbol(int type, float size, float x, float y) {
  DeviceRecorder r;
  const int t0 = plt2blk.symbtype;
  const float s0 = plt2blk.symbsize;
  plt2blk.symbtype = type;
  plt2blk.symbsize = size;
  ussymbol(&x, &y, 1);
  plt2blk.symbtype = t0;
  plt2blk.symbsize = s0;
  return r.of(DeviceCall::polygon).at(0);
}

TEST_F(MapPointTest, SinglePointIsProjected) {
  EXPECT_TRUE(has_line(init_out_, " INITIALIZING PARAMETERS")) << init_out_;
  bool lp = true;
  const std::string out = points_run(lp, lines({"100", "99"}));
  const auto polys = rec.of(DeviceCall::polygon);
  ASSERT_EQ(polys.size(), 1u) << out;
  const MapPoint m = mercator_45(0, 0);
  const auto c = centres();
  EXPECT_NEAR(c[0].x, m.x, 2e-5);
  EXPECT_NEAR(c[0].y, m.y, 2e-5);
  // A filled pentagon of 0.3 cm in colour 1.
  const DeviceCall ref = reference_symbol(-5, 0.3f, 0.0f, static_cast<float>(m.y));
  ASSERT_EQ(polys[0].x.size(), ref.x.size());
  EXPECT_EQ(polys[0].x.size(), 6u);  // five vertices and the closing one
  for (std::size_t k = 0; k < ref.x.size(); ++k) {
    EXPECT_NEAR(polys[0].x[k], ref.x[k], 1e-3);
    EXPECT_NEAR(polys[0].y[k], ref.y[k], 1e-3);
  }
  EXPECT_EQ(polys[0].linecolor, 1);
  EXPECT_EQ(polys[0].fillstyle, 1);
  EXPECT_TRUE(has_line(out, " |  1|   0.000|  -0.881|")) << out;
  EXPECT_TRUE(has_line(out, " PROJECTING LOCATIONS"));
}

TEST_F(MapPointTest, SinglePointWithoutProjectionIsDrawnAsTyped) {
  bool lp = true;
  const std::string out =
      points_run(lp, lines({"13", "0", "10", "0.5", "20", "-0.25", "100", "99"}));
  EXPECT_FALSE(lp);
  const auto c = centres();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_NEAR(c[0].x, 0.5, 2e-5);
  EXPECT_NEAR(c[0].y, -0.25, 2e-5);
  EXPECT_TRUE(has_line(out, " NO PROJECTION")) << out;
  EXPECT_TRUE(has_line(out, " |  1|   0.500|  -0.250|"));
}

TEST_F(MapPointTest, PointFileIsReadAndPlotted) {
  file("pts.txt", "points\n\"lon\" \"lat\"\n0 45\n1 46\n-2 47\n");
  bool lp = true;
  const std::string out = points_run(lp, lines({"200", "pts.txt", "99", "99", "1000", "99"}));
  EXPECT_TRUE(has_line(out, " NB OF DATA =      3")) << out;
  const auto c = centres();
  ASSERT_EQ(c.size(), 3u);
  const MapPoint want[3] = {mercator_45(0, 45), mercator_45(1, 46), mercator_45(-2, 47)};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(c[static_cast<std::size_t>(k)].x, want[k].x, 2e-5);
    EXPECT_NEAR(c[static_cast<std::size_t>(k)].y, want[k].y, 2e-5);
  }
  EXPECT_TRUE(has_line(out, " |   |lon     |lat     |"));
  EXPECT_TRUE(has_line(out, " |  1|   0.000|   0.000|"));
  EXPECT_TRUE(has_line(out, " |  3|  -0.035|   0.050|"));
}

// On the window 170..190 the points are drawn in its branch: 179W as 181E,
// beside 179E, the single point and those of a file alike; 170 and 190
// (the window's own numbers) as given.
TEST_F(MapPointTest, PointsInTheBranchOfTheWindow) {
  set_grid_window(170, 190, -25, -10);
  file("pts.txt", "points\n\"lon\" \"lat\"\n-179 -17\n179 -17\n190 -20\n-190 -20\n");
  bool lp = true;
  points_run(lp, lines({"10", "-179", "20", "-17", "100", "200", "pts.txt", "99", "99", "1000",
                        "99"}));
  const auto c = centres();
  ASSERT_EQ(c.size(), 5u);
  const MapPoint want[5] = {mercator_45(181, -17), mercator_45(181, -17), mercator_45(179, -17),
                            mercator_45(190, -20), mercator_45(170, -20)};
  for (std::size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(c[k].x, want[k].x, 2e-5);
    EXPECT_NEAR(c[k].y, want[k].y, 2e-5);
  }
}

// Points outside the grid's window, of a file or typed, are projected and
// listed, not drawn, and counted after the drawing; points on its edges and
// longitudes a turn away from it are drawn.  Window 40..50 N by -10..10 E;
// X-Y window -10..10 both ways.
TEST_F(MapPointTest, PointsOutsideTheWindowAreNotDrawn) {
  struct Case {
    bool lproj;
    const char* rows;
    std::vector<MapPoint> drawn;
    const char* listed;  // the listing's last row
    const char* why;
  };
  const std::vector<Case> cases = {
      {true, "0 45\n10 50\n370 45\n-350 40\n20 45\n0 51\n-10.5 45\n",
       {mercator_45(0, 45), mercator_45(10, 50), mercator_45(10, 45), mercator_45(10, 40)},
       " |  7|  -0.183|   0.000|",
       "projected: inside, on the corner, a turn east and west of 10 E; outside by longitude, "
       "latitude and half a degree"},
      {false, "0 0\n10 10\n10.001 0\n0 -11\n-10 -10\n",
       {{0, 0}, {10, 10}, {-10, -10}},
       " |  5| -10.000| -10.000|",
       "X-Y: inside, on two corners; outside by X and Y"},
  };
  const std::string left_out = " POINTS OUTSIDE THE MAP WINDOW, NOT DRAWN =";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    gridll.latmin = rad(40.0f);
    gridll.latmax = rad(50.0f);
    gridll.lonmin = rad(-10.0f);
    gridll.lonmax = rad(10.0f);
    file("pts.txt", std::string("points\n\"x\" \"y\"\n") + c.rows);
    bool lp = c.lproj;
    const std::string out = points_run(lp, lines({"200", "pts.txt", "99", "99", "1000", "99"}));
    const auto got = centres();
    ASSERT_EQ(got.size(), c.drawn.size()) << out;
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_NEAR(got[k].x, c.drawn[k].x, 2e-5) << k;
      EXPECT_NEAR(got[k].y, c.drawn[k].y, 2e-5) << k;
    }
    EXPECT_TRUE(has_line(out, c.listed)) << out;
    const std::size_t rows = static_cast<std::size_t>(count(c.rows, "\n"));
    char line[64];
    std::snprintf(line, sizeof line, "%s%6zu", left_out.c_str(), rows - c.drawn.size());
    EXPECT_TRUE(has_line(out, line)) << out;
  }
  // The typed point: drawn inside (no line), left out and counted outside.
  struct Typed {
    bool lproj;
    const char* x;
    const char* y;
    bool drawn;
  };
  const Typed typed[] = {{true, "0", "45", true},   {true, "370", "45", true},
                         {true, "20", "45", false}, {true, "0", "51", false},
                         {false, "10", "10", true}, {false, "10.001", "0", false}};
  for (const Typed& t : typed) {
    SCOPED_TRACE(std::string(t.x) + " " + t.y);
    bool lp = t.lproj;
    const std::string out = points_run(lp, lines({"10", t.x, "20", t.y, "100", "99"}));
    EXPECT_EQ(centres().size(), t.drawn ? 1u : 0u) << out;
    EXPECT_EQ(has_line(out, left_out + "     1"), !t.drawn) << out;
    EXPECT_EQ(count(out, left_out), t.drawn ? 0 : 1);
  }
}

// A file of the most points the buffer holds: the 1000th is numbered in
// full in the listing, the 999th in its three columns.
TEST_F(MapPointTest, ThousandthPointIsNumberedInFull) {
  std::string text = "points\n\"lon\" \"lat\"\n";
  for (int k = 0; k < 1000; ++k) text += "0 45\n";
  file("pts.txt", text);
  bool lp = true;
  // (the reader warns that its array is full: one line for the pause)
  const std::string out = points_run(lp, lines({"200", "pts.txt", "99", "99", "1000", "", "99"}));
  EXPECT_TRUE(has_line(out, " NB OF DATA =   1000")) << out.substr(0, 3000);
  EXPECT_TRUE(has_line(out, " |999|   0.000|   0.000|"));
  EXPECT_TRUE(has_line(out, " |1000|   0.000|   0.000|"));
}

TEST_F(MapPointTest, FileNotReadSkipsThePlot) {
  file("pts.txt", "points\n\"lon\" \"lat\"\n0 45\n1 46\n-2 47\n");
  bool lp = true;
  const std::string out = points_run(lp, lines({"200", "pts.txt", "99", "99", "99", "", "99"}));
  EXPECT_NE(out.find(" INPUT FILE HAS NOT BEEN READ\n ====> NO DATA\n ====> SKIPPING PLOT\n"),
            std::string::npos)
      << out;
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_EQ(out.find("Plotted coordinates:"), std::string::npos);
}

TEST_F(MapPointTest, SymbolSettingsLastAndThePlotAttributesComeBack) {
  bool lp = true;
  std::string out =
      points_run(lp, lines({"51", "3", "52", "4", "53", "-3", "54", "0.5", "100", "99"}));
  auto polys = rec.of(DeviceCall::polygon);
  ASSERT_EQ(polys.size(), 1u) << out;
  EXPECT_EQ(polys[0].linecolor, 3);
  EXPECT_EQ(polys[0].x.size(), 4u);  // a triangle, closed
  EXPECT_EQ(plt2blk.linecolor, 1);
  EXPECT_EQ(plt2blk.fillcolor, 8);
  EXPECT_EQ(plt2blk.symbtype, 1);
  EXPECT_EQ(plt2blk.symbsize, 0.4f);
  // A later visit keeps the point settings; the listing off shows no table.
  out = points_run(lp, lines({"14", "0", "100", "99"}));
  polys = rec.of(DeviceCall::polygon);
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0].linecolor, 3);
  EXPECT_EQ(polys[0].x.size(), 4u);
  EXPECT_EQ(out.find("Plotted coordinates:"), std::string::npos) << out;
  EXPECT_EQ(mappoint_settings.symsize, 0.5f);
  EXPECT_EQ(mappoint_settings.fillcolor, 4);
}

}  // namespace
}  // namespace qor::test
