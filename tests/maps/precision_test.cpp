// Precision of the projections where single-precision arithmetic lost more
// than single precision has to: Van der Grinten near the equator and the
// poles, the oblique frame near its centre.  The reference table
// tests/data/maps/proj_precision.txt is made by
// tests/maps/make_precision_table.sh with PROJ's `proj` (its head names the
// release); see the script for its blocks.  When `proj` is on the PATH the
// table is made again in the build tree and must agree with the checked-in
// one.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "maps_fixture.hpp"
#include "support/proj_table.hpp"

namespace qor::test {
namespace {

const ProjTable& reference() {
  static const ProjTable t = read_proj_table(QOR_TEST_DATA_DIR "/maps/proj_precision.txt");
  return t;
}

// |ours - PROJ's| <= kTol (1 + |PROJ's|).  The formulas evaluated in double
// come within 2.5e-7 of PROJ on these points; what is left is the rounding
// of single-precision arguments, up to 1.4e-5 within 0.001 degree of a pole.
constexpr double kTol = 2e-5;
// Offsets of an origin at the oblique centre: the centre is the pole of the
// frame, to a few ulps of the single-precision rotation.
constexpr float kCentreTol = 1e-6f;

class PrecisionTest : public MapsTest {
 protected:
  // Compares projection of the block's rows r0.. with PROJ's x, y times scale.
  static void expect_block(const ProjBlock& b, double scale, std::size_t r0 = 0) {
    int compared = 0;
    for (std::size_t i = r0; i < b.rows.size(); ++i) {
      const ProjRow& r = b.rows[i];
      ASSERT_TRUE(r.computed);
      float x = 0.0f, y = 0.0f;
      project_deg(r.lon, r.lat, x, y);
      const double px = scale * r.x, py = scale * r.y;
      SCOPED_TRACE(::testing::Message() << "(" << r.lon << ", " << r.lat << ")");
      EXPECT_NEAR(x, px, kTol * (1.0 + std::fabs(px)));
      EXPECT_NEAR(y, py, kTol * (1.0 + std::fabs(py)));
      ++compared;
    }
    EXPECT_GT(compared, 0);
  }
  // Projection p about the oblique centre (lon, lat), with its origin there.
  void set_oblique(int p, double lon, double lat) {
    set_projection(p);
    const float lo = static_cast<float>(lon), la = static_cast<float>(lat);
    store_oblique_centre(lo, la);
    float alon = lo, alat = la;
    sllorig(alon, alat, 1);
    EXPECT_EQ(con.out(), "") << "the centre has an image";
  }
};

// Van der Grinten about 120E, from half a degree to 179.9 degrees off the
// central meridian, on the equator, just off it, and near the poles: at 1/pi
// of PROJ's scale.  Single-precision arithmetic put (120.6, 0.2) 0.036 off,
// south of the equator.
TEST_F(PrecisionTest, VanDerGrinten) {
  set_projection(25);
  llpparam.long1 = rad(120.0f);
  expect_block(reference().at("vandg"), 1.0 / M_PI);
}

// The two approximations the projection keeps: within half a degree of the
// central meridian X is 0; within 1e-5 radians of a pole Y is 1.
TEST_F(PrecisionTest, VanDerGrintenSnaps) {
  set_projection(25);
  llpparam.long1 = rad(120.0f);
  struct Case {
    double lon, lat;
    bool x0, y1;
    const char* why;
  };
  const double near_pole = 90.0 - 0.9e-5 * 180.0 / M_PI;
  const Case cases[] = {
      {120.49, 40, true, false, "0.49 degree east: on the central meridian"},
      {119.51, -0.2, true, false, "0.49 degree west, just south of the equator"},
      {120.51, 40, false, false, "0.51 degree: off it"},
      {150, near_pole, false, true, "0.9e-5 from the north pole: the pole"},
      {60, -near_pole, false, true, "0.9e-5 from the south pole: the pole"},
      {150, 89.99, false, false, "1.7e-4 from the pole: computed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    float x = 0.0f, y = 0.0f;
    project_deg(c.lon, c.lat, x, y);
    if (c.y1) {
      EXPECT_EQ(x, 0.0f);
      EXPECT_EQ(y, c.lat > 0 ? 1.0f : -1.0f);
      continue;
    }
    if (c.x0) {
      EXPECT_EQ(x, 0.0f);
    } else {
      EXPECT_NE(x, 0.0f);
    }
    EXPECT_LT(std::fabs(y), 1.0f);
  }
}

// The oblique equal-area, stereographic and gnomonic maps about 200 random
// centres, each the origin of its map: the offsets vanish (the arc sine of
// the rotated z left them up to 4.9e-4), and points from a few metres to 40
// degrees from the centre agree with PROJ (equal-area and stereographic at
// half PROJ's scale).
TEST_F(PrecisionTest, ObliqueAboutRandomCentres) {
  struct Kind {
    int proj;
    const char* key;
    double scale;
  };
  const Kind kinds[] = {{6, "laea", 0.5}, {8, "stere", 0.5}, {18, "gnom", 1.0}};
  for (const Kind& k : kinds) {
    for (int c = 1; c <= 200; ++c) {
      const std::string key = std::string(k.key) + "." + std::to_string(c);
      SCOPED_TRACE(key);
      const ProjBlock& b = reference().at(key);
      ASSERT_GE(b.rows.size(), 2u);
      set_oblique(k.proj, b.rows[0].lon, b.rows[0].lat);
      EXPECT_LE(std::fabs(llorig.xoffset), kCentreTol);
      EXPECT_LE(std::fabs(llorig.yoffset), kCentreTol);
      expect_block(b, k.scale, 1);
    }
  }
}

// The gnomonic map about (150W, 70S): 0.1 and 1 km from the centre the
// points landed together 60 km north of it; one degree off, 33 km off.
TEST_F(PrecisionTest, GnomonicNearItsCentre) {
  const ProjBlock& b = reference().at("gnom70");
  set_oblique(18, -150.0, -70.0);
  EXPECT_LE(std::fabs(llorig.xoffset), kCentreTol);
  EXPECT_LE(std::fabs(llorig.yoffset), kCentreTol);
  expect_block(b, 1.0);
}

// The checked-in table is what `proj` makes now (only when proj is there):
// its fixed blocks and those of the first 12 random centres, the same
// draws as in the whole table.
TEST(PrecisionTable, MatchesProjWhenAvailable) {
  if (std::system("command -v proj >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "proj (proj-bin) not on the PATH: table not regenerated";
  }
  const std::string cmd =
      std::string("\"") + QOR_PRECISION_SCRIPT + "\" \"" + QOR_PRECISION_REGENERATED + "\" 12";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  const ProjTable fresh = read_proj_table(QOR_PRECISION_REGENERATED);
  EXPECT_EQ(fresh.size(), 4u + 3u * 12u);
  expect_same_tables(fresh, reference(), true);
}

}  // namespace
}  // namespace qor::test
