// The window of a map's grid as the map run and the point files use it to
// leave data out: closed intervals between each axis's two bounds (either
// order), longitudes by whole turns (lambda + 360 j), a window a turn wide
// or wider holding every longitude, single-precision rounding of the
// conversions to radians absorbed within 1e-6 radians (5.7e-5 degrees).
// Expected values: the rule itself, worked by hand for each row.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class MapWindowTest : public ::testing::Test {
 protected:
  // The constructor copies the global grids gridll and gridxy, and the destructor writes them
  // back, so the window each case writes does not reach other tests; trigoset() runs before any
  // case converts its bounds with rad().
  MapWindowTest() : ll_(gridll), xy_(gridxy) { trigoset(); }
  ~MapWindowTest() override {
    gridll = ll_;
    gridxy = xy_;
  }
  Gridll ll_;
  Gridxy xy_;
};

TEST_F(MapWindowTest, LongitudeLatitudeWindow) {
  struct Case {
    float lonmin, lonmax, latmin, latmax;  // window, degrees
    float lon, lat;                        // datum, degrees
    bool inside;
    const char* why;
  };
  // Each row is worked by hand: 10.00005 lies 5e-5 degrees past 10, within the 5.7e-5 slack, while
  // 10.0001 lies 1e-4 past it and falls outside; 370 - 360 = 10 lands on the east edge; -175 + 360
  // = 185 falls within 170..190; 190 is 180 away from every longitude in -10..10 plus whole turns.
  const std::vector<Case> cases = {
      {-10, 10, 40, 50, 0, 45, true, "inside"},
      {-10, 10, 40, 50, 10, 50, true, "on the north-east corner"},
      {-10, 10, 40, 50, -10, 40, true, "on the south-west corner"},
      {-10, 10, 40, 50, 10.00005f, 45, true, "east of the edge within the slack"},
      {-10, 10, 40, 50, 10.0001f, 45, false, "east of the edge beyond the slack"},
      {-10, 10, 40, 50, 0, 39.9999f, false, "south of the window"},
      {-10, 10, 40, 50, 0, 50.0001f, false, "north of the window"},
      {-10, 10, 40, 50, 370, 45, true, "a turn east of 10 E: on the edge"},
      {-10, 10, 40, 50, -350, 45, true, "a turn west of 10 E: on the edge"},
      {-10, 10, 40, 50, 720, 45, true, "two turns from 0"},
      {-10, 10, 40, 50, 190, 45, false, "half a turn away"},
      {170, 190, -25, -10, -175, -17, true, "across 180: -175 is 185"},
      {170, 190, -25, -10, 179, -17, true, "across 180: 179"},
      {170, 190, -25, -10, -169, -17, false, "across 180: -169 is 191"},
      {170, 190, -25, -10, 169, -17, false, "across 180: west of it"},
      {240, 250, 30, 40, -115, 35, true, "window east of 180: -115 is 245"},
      {-180, 180, -75, 75, 180, 0, true, "world window: its east edge"},
      {-180, 180, -75, 75, -180, 0, true, "world window: its west edge"},
      {-180, 180, -75, 75, 540, 0, true, "world window: any longitude"},
      {-180, 180, -75, 75, 0, 80, false, "world window: latitude still bounds"},
      {0, 360, -75, 75, -90, 0, true, "0..360: -90 is 270"},
      {-100, 300, -75, 75, 310, 0, true, "wider than a turn: every longitude"},
      {10, -10, 50, 40, 0, 45, true, "reversed bounds: between them"},
      {10, -10, 50, 40, 20, 45, false, "reversed bounds: not across 180"},
      {-10, 10, 40, 50, kNaN, 45, false, "longitude not a number"},
      {-10, 10, 40, 50, 0, kInf, false, "latitude infinite"},
      {-10, 10, 40, 50, kInf, 45, false, "longitude infinite"},
      {-10, kNaN, 40, 50, 0, 45, false, "a bound not a number"},
  };
  // SCOPED_TRACE attaches the row's reason to any failure, since every row runs within the one
  // test.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The window is held in radians, while the datum is passed in degrees; the true argument
    // selects the longitude-latitude rule.
    gridll.lonmin = rad(c.lonmin);
    gridll.lonmax = rad(c.lonmax);
    gridll.latmin = rad(c.latmin);
    gridll.latmax = rad(c.latmax);
    EXPECT_EQ(in_map_window(c.lon, c.lat, true), c.inside);
  }
}

TEST_F(MapWindowTest, XYWindow) {
  struct Case {
    float xmin, xmax, ymin, ymax, x, y;
    bool inside;
    const char* why;
  };
  // Nothing is converted here, so the edges have no slack: 10.000001f rounds to the float just
  // above 10 and counts as outside.
  const std::vector<Case> cases = {
      {-10, 10, -10, 10, 0, 0, true, "inside"},
      {-10, 10, -10, 10, 10, -10, true, "on a corner"},
      {-10, 10, -10, 10, 10.000001f, 0, false, "one step beyond the edge: no slack"},
      {-10, 10, -10, 10, 0, -10.5f, false, "below"},
      {10, -10, 10, -10, 5, -5, true, "reversed bounds: between them"},
      {500000, 600000, 4.5e6f, 4.6e6f, 550000, 4.6e6f, true, "metres, on the north edge"},
      {-10, 10, -10, 10, kNaN, 0, false, "not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The bounds are plain map units, written as given; the false argument selects the x-y rule,
    // where the bounds may come in either order.
    gridxy.xmin = c.xmin;
    gridxy.xmax = c.xmax;
    gridxy.ymin = c.ymin;
    gridxy.ymax = c.ymax;
    EXPECT_EQ(in_map_window(c.x, c.y, false), c.inside);
  }
}

}  // namespace
}  // namespace qor::test
