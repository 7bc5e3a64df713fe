// The drawing steps of the map line files: location codes, the longitude
// window, clipping, the header test of shoreline polygons and the sides of
// selection polygons.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "maplines_fixture.hpp"

namespace qor::test {
namespace {

class MapLinesStepsTest : public MapLinesTest {};

TEST_F(MapLinesStepsTest, LocationCodesAgainstABox) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float x, y;
    int code;
    const char* warning;
  } cases[] = {
      {0, 0, 0, nullptr},    {10, 10, 0, nullptr},   {5, 5, 0, nullptr},
      {5, 11, 2, nullptr},   {11, 5, 4, nullptr},    {11, -1, 5, nullptr},
      {-1, -1, 7, nullptr},  {-1, 11, 1, nullptr},   {nan, 5, -1, " X RANGE TEST FAILED FOR:"},
      {5, nan, -2, " Y RANGE TEST FAILED FOR:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y));
    int loc = 99;
    const std::string out =
        run(c.warning ? "\n" : "", [&] { locate2dbox(&loc, 0, 10, 0, 10, &c.x, &c.y, 1); });
    EXPECT_EQ(loc, c.code);
    if (c.warning) {
      EXPECT_TRUE(has_line(out, c.warning)) << out;
      EXPECT_TRUE(has_line(out, c.code == -1 ? " Xmin =   0.0000    " : " Ymax =   10.000    "));
      EXPECT_TRUE(has_line(out, " => SET LOCATION = " + std::string(c.code == -1 ? " -1" : " -2")));
    } else {
      EXPECT_EQ(out, "");
    }
  }
}

TEST_F(MapLinesStepsTest, LongitudeWindowOfABox) {
  const struct {
    float lmin, lmax;
    float origin, rmin, rmax;
    bool warns;
  } cases[] = {
      {170, -170, 167, 170, 190, false},  {-180, 180, -180, -180, 180, false},
      {0, 350, -3, 0, 350, false},        {0, 360, 0, 0, 360, false},
      {20, 20, 17, 20, 20, true},  // warned; the margin still applies
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lmin) + " " + std::to_string(c.lmax));
    LongitudeWindow w;
    const std::string out = run(c.warns ? "\n" : "", [&] { setllbox(w, c.lmin, c.lmax); });
    EXPECT_FLOAT_EQ(w.origin, c.origin);
    EXPECT_FLOAT_EQ(w.longmin, c.rmin);
    EXPECT_FLOAT_EQ(w.longmax, c.rmax);
    EXPECT_EQ(out.find(" INCONSISTENT BOUNDS") != std::string::npos, c.warns) << out;
  }
}

TEST_F(MapLinesStepsTest, ShorelinePolygonHeaderAgainstTheBox) {
  LongitudeWindow w;
  run("", [&] { setllbox(w, -10, 10); });
  ASSERT_FLOAT_EQ(w.origin, -13.0f);
  const struct {
    float west, east, south, north;
    bool meets;
  } cases[] = {
      {350, 370, 0, 10, true},    // reduced: -10 .. 10
      {20, 30, 0, 10, false},     // east of the box
      {200, 340, 0, 10, false},   // west of the box, reduced 200 .. 340
      {340, 20, 0, 10, true},     // east < west: latitudes only
      {5, 8, 30, 40, false},      // north of the box
      {5, 8, -40, -30, false},    // south of it
      {9, 200, 0, 10, true},      // overlaps the east edge
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.west) + " " + std::to_string(c.east));
    EXPECT_EQ(polyinbox(c.west, c.east, c.south, c.north, w, -20, 20), c.meets);
  }
}

TEST_F(MapLinesStepsTest, ClippingDrawsWholeSegments) {
  // In, out, out, in: the segment leaving the box whole, nothing between
  // the two outside points, a move to point 3 then a draw to point 4.
  const std::vector<MapPoint> pts = {{1, 1}, {20, 1}, {20, 5}, {2, 5}};
  run("", [&] {
    ClipPen pen;
    for (std::size_t k = 0; k < pts.size(); ++k)
      clipplot(k == 0, static_cast<float>(pts[k].x), static_cast<float>(pts[k].y), 0, 10, 0, 10,
               pen);
  });
  EXPECT_EQ(pens(), (std::vector<int>{0, 1, 0, 1}));
  const auto s = strokes();
  ASSERT_EQ(s.size(), 2u);
  const int idx[2][2] = {{0, 1}, {2, 3}};
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 2; ++j) {
      const MapPoint m = mercator_45(pts[static_cast<std::size_t>(idx[k][j])].x,
                                     pts[static_cast<std::size_t>(idx[k][j])].y);
      EXPECT_NEAR(s[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)].x, m.x, 2e-5);
      EXPECT_NEAR(s[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)].y, m.y, 2e-5);
    }
  // A line wholly outside: no device call at all.
  run("", [&] {
    ClipPen pen;
    clipplot(true, 20, 20, 0, 10, 0, 10, pen);
    clipplot(false, 30, 20, 0, 10, 0, 10, pen);
    clipplot(false, -5, -5, 0, 10, 0, 10, pen);
  });
  EXPECT_TRUE(rec.calls.empty());
}

// Vertices (degrees) into the curve buffer, in radians.
void vertices(const std::vector<MapPoint>& v) {
  for (std::size_t k = 0; k < v.size(); ++k) {
    cc2dbuff.xp(static_cast<int>(k + 1)) = rad(static_cast<float>(v[k].x));
    cc2dbuff.yp(static_cast<int>(k + 1)) = rad(static_cast<float>(v[k].y));
  }
}

// Latitude (degrees) of a map point of this fixture's Mercator.
double latitude_of(const MapPoint& p) {
  return (2.0 * std::atan(std::exp(p.y + 0.88137358701954305)) - M_PI / 2.0) * 180.0 / M_PI;
}

// A line is drawn in one piece where the projection has no cut, in two
// where it crosses the edge of the branch on one that has, and around a
// point the page cannot draw (the pole on Mercator) with the pen lifted:
// by each way a line reaches the map (a buffered line, point by point,
// clipped, a great-circle side of a selection polygon).  The grid window
// -80..80 puts the edge of the branch at 180.
TEST_F(MapLinesStepsTest, LinesCutOnlyWhereTheMapHasAnEdge) {
  struct Line {
    const char* why;
    int proj;
    std::vector<MapPoint> pts;  // (lon, lat) degrees
    std::size_t pieces;         // strokes of two points or more
  };
  const std::vector<MapPoint> across = {{177, 60}, {179, 61}, {-179, 62}, {-177, 63}, {-175, 64}};
  const std::vector<MapPoint> pole = {{0, 70}, {5, 80}, {0, 90}, {10, 80}, {15, 70}};
  const Line cases[] = {
      {"Mercator across 180", 15, across, 2},
      {"Mollweide across 180", 24, across, 2},
      {"polar stereographic across 180", 7, across, 1},
      {"polar Lambert equal area across 180", 5, across, 1},
      {"oblique gnomonic across 180", 18, across, 1},
      {"Mercator through the pole", 15, pole, 2},
  };
  for (const Line& c : cases) {
    SCOPED_TRACE(c.why);
    projtype.iproj = c.proj;
    llpparam.long1 = 0.0f;
    llpparam.angle1 = rad(120.0f);
    llorig.xoffset = 0.0f;
    llorig.yoffset = 0.0f;
    store_oblique_centre(0.0f, 90.0f);
    const int n = static_cast<int>(c.pts.size());
    auto long_pieces = [&] {
      std::size_t k = 0;
      for (const Stroke& st : strokes()) {
        k += st.size() >= 2 ? 1 : 0;
        for (const MapPoint& q : st) EXPECT_LT(std::hypot(q.x, q.y), 10.0) << "on the page";
      }
      return k;
    };
    run("", [&] {
      for (int k = 0; k < n; ++k) {
        cc2dbuff.xp(k + 1) = static_cast<float>(c.pts[static_cast<std::size_t>(k)].x);
        cc2dbuff.yp(k + 1) = static_cast<float>(c.pts[static_cast<std::size_t>(k)].y);
      }
      plot_line_unclipped(n, false);
    });
    EXPECT_EQ(long_pieces(), c.pieces) << "buffered";
    run("", [&] {
      LinePen pen{map_branch()};
      for (int k = 0; k < n; ++k) {
        const MapPoint& q = c.pts[static_cast<std::size_t>(k)];
        plot_point_unclipped(rad(static_cast<float>(q.x)), rad(static_cast<float>(q.y)),
                             k == 0 ? 0 : 1, pen);
      }
    });
    EXPECT_EQ(long_pieces(), c.pieces) << "point by point";
    run("", [&] {
      ClipPen pen;
      for (int k = 0; k < n; ++k) {
        const MapPoint& q = c.pts[static_cast<std::size_t>(k)];
        clipplot(k == 0, static_cast<float>(q.x), static_cast<float>(q.y), -180, 180, -90, 90, pen);
      }
    });
    EXPECT_EQ(long_pieces(), c.pieces) << "clipped";
    if (c.pts.front().x == 177) {
      vertices({c.pts.front(), c.pts.back()});
      run("", [] { drawselpoly(2, 1, 1.0f); });
      EXPECT_EQ(long_pieces(), c.pieces) << "great-circle side";
    }
  }
}

TEST_F(MapLinesStepsTest, GreatCircleSides) {
  // (-45, 45) to (45, 45): the arc peaks on the central meridian at
  // atan(sqrt 2).
  vertices({{-45, 45}, {45, 45}});
  std::string out = run("", [] { drawselpoly(2, 1, 10.0f); });
  auto s = strokes();
  ASSERT_EQ(s.size(), 1u);
  double top = -90.0;
  for (const auto& p : s[0]) top = std::max(top, latitude_of(p));
  EXPECT_NEAR(top, std::atan(std::sqrt(2.0)) * 180.0 / M_PI, 1e-4);
  EXPECT_TRUE(has_line(out, " Boundaries = great circles")) << out;

  // (0, 0) to (90, 0) at 10 per degree: 900 points on the equator.
  vertices({{0, 0}, {90, 0}});
  out = run("", [] { drawselpoly(2, 1, 10.0f); });
  s = strokes();
  ASSERT_EQ(s.size(), 1u);
  ASSERT_EQ(s[0].size(), 900u);
  for (const auto& p : s[0]) ASSERT_NEAR(latitude_of(p), 0.0, 1e-4);
  EXPECT_NEAR(s[0].back().x, M_PI / 2.0, 2e-5);
  EXPECT_TRUE(has_line(out, " Side #    1 Angle =    90.0000")) << out;
}

TEST_F(MapLinesStepsTest, ShortSidesHaveTwoPoints) {
  for (float per : {10.0f, 0.0f, -1.0f}) {
    for (int type : {1, 2}) {
      SCOPED_TRACE(std::to_string(per) + " type " + std::to_string(type));
      vertices({{10, 10}, {10.1, 10}});
      run("", [&] { drawselpoly(2, type, per); });
      const auto s = strokes();
      ASSERT_EQ(s.size(), 1u);
      EXPECT_EQ(s[0].size(), 2u);
    }
  }
}

TEST_F(MapLinesStepsTest, EqualVerticesSkipTheirSide) {
  vertices({{10, 10}, {10, 10}, {12, 10}});
  const std::string out = run("\n", [] { drawselpoly(3, 1, 10.0f); });
  EXPECT_TRUE(has_line(out, " INCONSISTENT POLYGON CONTOUR:")) << out;
  EXPECT_TRUE(has_line(out, " Side #      1"));
  EXPECT_TRUE(has_line(out, "        1   10.000   10.000"));
  EXPECT_TRUE(has_line(out, " V2 = V1 ?"));
  EXPECT_TRUE(has_line(out, " ==> SKIPPING THIS SIDE"));
  const auto s = strokes();
  ASSERT_EQ(s.size(), 1u);  // the second side: an arc of 1.9696 degrees
  EXPECT_EQ(s[0].size(), 19u);
}

TEST_F(MapLinesStepsTest, LongitudeLatitudeSidesDoNotWrap) {
  // 170 to -170 along 10N runs westwards through 0.
  vertices({{170, 10}, {-170, 10}});
  run("", [] { drawselpoly(2, 2, 10.0f); });
  const auto s = strokes();
  ASSERT_EQ(s.size(), 1u);
  ASSERT_EQ(s[0].size(), 196u);  // 19.69 degrees of great-circle arc apart
  EXPECT_NEAR(s[0].front().x, 170.0 * M_PI / 180.0, 2e-5);
  EXPECT_NEAR(s[0].back().x, -170.0 * M_PI / 180.0, 2e-5);
  for (std::size_t k = 0; k < s[0].size(); ++k) {
    EXPECT_NEAR(latitude_of(s[0][k]), 10.0, 1e-3);
    if (k > 0) {
      EXPECT_NEAR(s[0][k].x - s[0][k - 1].x, -340.0 / 195.0 * M_PI / 180.0, 1e-4);
    }
  }
}

TEST_F(MapLinesStepsTest, StraightSidesAreOnePolyline) {
  vertices({{0, 40}, {2, 40}, {2, 42}, {0, 42}, {0, 40}});
  const std::string out = run("", [] { drawselpoly(5, 3, 10.0f); });
  EXPECT_TRUE(has_line(out, " Boundaries = Xp-Yp lines")) << out;
  EXPECT_TRUE(has_line(out, " Number of sides =      4"));
  const auto s = strokes();
  ASSERT_EQ(s.size(), 1u);
  ASSERT_EQ(s[0].size(), 5u);
  const MapPoint c = mercator_45(2, 42);
  EXPECT_NEAR(s[0][2].x, c.x, 2e-5);
  EXPECT_NEAR(s[0][2].y, c.y, 2e-5);
}

TEST_F(MapLinesStepsTest, SelectionFilePointsPerDegreeSampleTheSides) {
  // 2 points per degree over a 10-degree side: 20 points.
  file("sel.txt", "2 1 0 2.0\n0 0\n10 0\n");
  const std::string out = lines_run(-12, 0, 50, 57, lines({"6", "sel.txt", "99"}));
  const auto s = strokes();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].size(), 20u);
  EXPECT_TRUE(has_line(out, " Nb of points for 1 deg .....11     2.000")) << out;
}

}  // namespace
}  // namespace qor::test
