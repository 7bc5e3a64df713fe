// The triangular diagram's projection: the corners of each projection (the
// closed forms r sin 60, r/2 of an equilateral triangle, r the projected
// distance of 54.7356 degrees), the octant against PROJ centred on
// (45, 35.264389) (tests/stereo/make_polar_table.sh), the rotation, the
// clamp of the longitude-latitude form, and the set-up dialogues.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "math/math.hpp"
#include "polar_table.hpp"
#include "stereo_fixture.hpp"

namespace qor::test {
namespace {

using Frohproj = TriangleFixture;

constexpr double kTol = 1e-5;  // the corner table's five decimals; PROJ's centre 35.264389

struct Point {
  float x, y;
};

Point project_ll(float lon_deg, float lat_deg) {
  const float lon = rad(lon_deg);
  const float lat = rad(lat_deg);
  Point p{};
  frohprojll(&p.x, &p.y, &lon, &lat, 1);
  return p;
}

Point project_xyz(float lon_deg, float lat_deg) {
  const float lon = rad(lon_deg);
  const float lat = rad(lat_deg);
  float cx, cy, cz;
  ll2ccn(&cx, &cy, &cz, &lon, &lat, 1);
  Point p{};
  frohprojxyz(&p.x, &p.y, &cx, &cy, &cz, 1);
  return p;
}

TEST_F(Frohproj, CornersOfEachProjection) {
  struct Case {
    int iproj;
    double r, xx, xy;  // r: Z at (0, r); X at (xx, xy); Y mirrors X
    const char* why;
  };
  const Case cases[] = {
      {1, 1.41421, -1.22474, -0.70711, "gnomonic"},
      {2, 0.81650, -0.70711, -0.40825, "orthographic"},
      {3, 0.95604, -0.82796, -0.47802, "perspective, 40 degrees"},
      {4, 0.65012, -0.56302, -0.32506, "Lambert equal area"},
      {5, 0.51764, -0.44829, -0.25882, "stereographic"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    use_projection(c.iproj);
    for (auto f : {project_ll, project_xyz}) {
      const Point x = f(0, 0), y = f(90, 0), z = f(45, 90), o = f(45, 35.264389f);
      EXPECT_NEAR(x.x, c.xx, kTol);
      EXPECT_NEAR(x.y, c.xy, kTol);
      EXPECT_NEAR(y.x, -c.xx, kTol);
      EXPECT_NEAR(y.y, c.xy, kTol);
      EXPECT_NEAR(z.x, 0.0, kTol);
      EXPECT_NEAR(z.y, c.r, kTol);
      EXPECT_NEAR(o.x, 0.0, 1e-6) << "the centre at the origin";
      EXPECT_NEAR(o.y, 0.0, 1e-6) << "the centre at the origin";
    }
    EXPECT_NEAR(frohprojblk.xoff, 0.0, 1e-6);
    EXPECT_NEAR(frohprojblk.yoff, 0.0, 1e-6);
  }
}

TEST_F(Frohproj, OctantAgreesWithProj) {
  struct Case {
    int iproj;
    const char* key;
    double scale;  // ours per PROJ unit
  };
  const double nsper = std::cos(rad_of(20)) / (1.0 - std::sin(rad_of(20)));  // 1.4281480
  const Case cases[] = {{1, "tri_gnom", 1.0},      {2, "tri_ortho", 1.0}, {3, "tri_nsper40", nsper},
                        {4, "tri_laea", 1.0},      {5, "tri_stere", 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    use_projection(c.iproj);
    const PolarBlock& b = polar_block(c.key);
    ASSERT_EQ(b.rows.size(), 49u);
    for (const PolarRow& r : b.rows) {
      SCOPED_TRACE(::testing::Message() << "(" << r.lon << ", " << r.lat << ")");
      const float lon = static_cast<float>(r.lon), lat = static_cast<float>(r.lat);
      for (auto f : {project_ll, project_xyz}) {
        const Point p = f(lon, lat);
        EXPECT_NEAR(p.x, c.scale * r.x, kTol);
        EXPECT_NEAR(p.y, c.scale * r.y, kTol);
      }
    }
  }
}

TEST_F(Frohproj, VectorsComeBackRotated) {
  float cx = 1.0f, cy = 0.0f, cz = 0.0f, x = 0, y = 0;
  frohprojxyz(&x, &y, &cx, &cy, &cz, 1);
  EXPECT_NEAR(cx, 1.0 / std::sqrt(6.0), 1e-6);
  EXPECT_NEAR(cy, -1.0 / std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(cz, 1.0 / std::sqrt(3.0), 1e-6);
}

// A largest angle of 30 degrees limits the longitude-latitude form only;
// an angle of view of 0 is the orthographic view without a limit.
TEST_F(Frohproj, LargestAngleAndAngleOfViewZero) {
  use_projection(2);
  float angle = 30.0f;
  sfrohangle1(angle, 1);
  for (float lon : {0.0f, 90.0f}) {
    const Point l = project_ll(lon, 0), v = project_xyz(lon, 0);
    EXPECT_NEAR(std::hypot(l.x, l.y), 0.5, 1e-6) << "on the circle of 30 degrees";
    EXPECT_NEAR(std::hypot(v.x, v.y), 0.81650, kTol) << "not limited";
  }
  const Point zl = project_ll(45, 90);
  EXPECT_NEAR(zl.y, 0.5, 1e-6);

  float view = 0.0f;
  sfrohangle2(view, 1);
  std::vector<Point> ortho;
  for (float lat : {0.0f, 30.0f, 60.0f, 90.0f}) ortho.push_back(project_xyz(10, lat));
  use_projection(3);
  int k = 0;
  for (float lat : {0.0f, 30.0f, 60.0f, 90.0f}) {
    const Point p = project_ll(10, lat);
    EXPECT_NEAR(p.x, ortho[static_cast<std::size_t>(k)].x, 1e-6);
    EXPECT_NEAR(p.y, ortho[static_cast<std::size_t>(k)].y, 1e-6);
    ++k;
  }
}

// The start-up pass: what sfrohproj prints, as its set-ups define it.
TEST_F(Frohproj, StartUpLines) {
  int iproj = 3;
  sfrohproj(iproj, 5);
  EXPECT_EQ(iproj, 1);
  const std::vector<std::string> want = {
      " INITIALIZING TRIANGULAR PROJECTION",
      " Gnonomic oblique. Number =    1",
      " INITIALIZING CENTRAL LOCATION ",
      " FOR TRIANGULAR PROJECTION ",
      " Central longitude =   45.000",
      " Central latitude  =   35.264",
      " INITIALIZING CENTRAL ANGLE ",
      " central angle =   90.000",
      " INITIALIZING ANGLE OF VIEW",
      " Angle of view =   40.000",
      " INITIALIZING TRIANGULAR PROJECTION ORIGIN",
      " Origin longitude =   45.000",
      " Origin latitude  =   35.264",
      " GNOMOMIC OBLIQUE",
      " 2 parameters:",
      "   1 central meridien",
      "   1 central parallel",
  };
  EXPECT_EQ(body_lines(con.out()), want);
  EXPECT_EQ(frohprojblk.iproj, 1);
  EXPECT_NEAR(frohprojblk.cangle, M_PI / 2, 1e-6);
  EXPECT_NEAR(frohprojblk.vsin, std::sin(rad_of(20)), 1e-6);
  EXPECT_NEAR(frohprojblk.vcos, std::cos(rad_of(20)), 1e-6);
}

TEST_F(Frohproj, ChoosingProjectionsAndTheOrigin) {
  int iproj = 0;
  // the origin moved to Z
  con.set_keyboard(lines({"99", "99", "2", "90", "99"}));
  sfrohproj(iproj, 2);
  EXPECT_EQ(iproj, 1);
  EXPECT_TRUE(has_in_order(con.out(), {" GNOMOMIC OBLIQUE", " Y offset ...............    1.414"}));
  Point z = project_ll(45, 90);
  EXPECT_NEAR(z.x, 0.0, 1e-6);
  EXPECT_NEAR(z.y, 0.0, 1e-6);

  con.clear();
  con.set_keyboard(lines({"4", "99", "99", "99", "99"}));
  sfrohproj(iproj, 2);
  EXPECT_EQ(iproj, 4);
  EXPECT_EQ(frohprojblk.iproj, 4);
  EXPECT_TRUE(has_in_order(con.out(), {" setting projection number:    4",
                                        " LAMBERT (1772) AZIMUTHAL EQUAL AREA OBLIQUE",
                                        " CENTRAL ANGLE SET UP",
                                        " OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP",
                                        " Y offset ...............    0.650"}));
  z = project_ll(45, 90);
  EXPECT_NEAR(z.x, 0.0, 1e-6);
  EXPECT_NEAR(z.y, 0.0, 1e-6);

  // an angle of view of 180 is taken as it is; the centre stays finite
  con.clear();
  con.set_keyboard(lines({"3", "99", "1", "180", "99", "99", "99"}));
  sfrohproj(iproj, 2);
  EXPECT_EQ(frohprojblk.iproj, 3);
  EXPECT_EQ(con.out().find("WARNING"), std::string::npos);
  EXPECT_EQ(con.out().find("ERROR"), std::string::npos);
  EXPECT_NEAR(frohprojblk.vsin, 1.0, 1e-7);
  for (auto f : {project_ll, project_xyz}) {
    const Point c = f(45, 35.264389f);
    EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y)) << c.x << " " << c.y;
  }
}

TEST_F(Frohproj, WrongNumbersAndAnswers) {
  // a number outside 1..5 from the caller: reset to 1
  int iproj = 7;
  con.set_keyboard("\n");
  sfrohproj(iproj, 1);
  EXPECT_EQ(iproj, 1);
  EXPECT_TRUE(has_in_order(con.out(), {"  projection nb =    7", " ==> NO SUCH PROJECTION NB",
                                        " ==> RESETTING TO:", "  projection nb =    1",
                                        " GNOMOMIC OBLIQUE"}));
  // an answer naming no projection: warning, menu again
  con.clear();
  con.set_keyboard(lines({"6", "", "99", "99", "99"}));
  sfrohproj(iproj, 2);
  EXPECT_EQ(count_lines(con.out(), " UNKNOWN ANSWER !"), 1);
  EXPECT_EQ(frohprojblk.iproj, 1);
  // a stored number never set (before the start-up pass): reported, the
  // projection set up from its menus, then the point projected
  frohprojblk.iproj = 0;
  con.clear();
  // the pause; the reset's four set-up menus and the projection menu; then
  // the centre and origin menus of the gnomonic projection
  con.set_keyboard(lines({"", "99", "99", "99", "99", "99", "99", "99"}));
  const Point x = project_ll(0, 0);
  EXPECT_TRUE(has_in_order(con.out(), {" iproj =     0", " NO SUCH PROJECTION AVALAIBLE",
                                        " ==> RESET PROJECTION",
                                        " INITIALIZING TRIANGULAR PROJECTION"}));
  EXPECT_EQ(frohprojblk.iproj, 1);
  EXPECT_NEAR(x.x, -1.22474, kTol);
  EXPECT_NEAR(x.y, -0.70711, kTol);
}

}  // namespace
}  // namespace qor::test
