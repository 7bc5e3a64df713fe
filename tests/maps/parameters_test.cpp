// Derived constants of the projection parameters and the ellipsoids.
// Expected values: the closed forms in double precision, and the published
// values the single-precision transcription must reach.
#include <cmath>

#include "maps_fixture.hpp"

namespace qor::test {
namespace {

using ParametersTest = MapsTest;

double rd(double deg) { return deg * M_PI / 180.0; }

// Meridian distance / a of GRS80 by the same series in double precision.
double meridian_distance(double lat) {
  const double a = 6378137.0, b = 6356752.5;
  const double e2 = 1 - b * b / (a * a), e4 = e2 * e2, e6 = e4 * e2;
  return (1 - e2 / 4 - 3 * e4 / 64 - 5 * e6 / 256) * lat -
         (3 * e2 / 8 + 3 * e4 / 32 + 45 * e6 / 1024) * std::sin(2 * lat) +
         (15 * e4 / 256 + 45 * e6 / 1024) * std::sin(4 * lat) - 35 * e6 / 3072 * std::sin(6 * lat);
}

TEST_F(ParametersTest, DerivedConstants) {
  struct Case {
    void (*derive)();
    float lat1, lat2, angle;  // degrees
    double c1, c2, c3, tol;
    const char* why;
  };
  const double t30 = std::tan(rd(60));  // tan(pi/4 + 30/2)
  const Case cases[] = {
      {slcc2, 30, 60, 0, 0.715567, 1.793025, 0, 2e-6, "sphere, 30/60"},
      {slcce2, 30, 60, 0, 0.715671, 1.790074, 0, 2e-6, "GRS80, 30/60"},
      {slcc2, 30, 30, 0, 0.5, std::cos(rd(30)) * std::sqrt(t30) / 0.5, 0, 2e-6,
       "equal parallels: the tangent cone"},
      {salbesph2, 30, 0, 0, 0.5, std::cos(rd(30)), 1.25, 1e-6, "Albers, 30"},
      {sbonnesph2, 30, 0, 0, 1 / std::tan(rd(30)), 1 / std::tan(rd(30)) + rd(30), 0, 1e-6,
       "Bonne, 30"},
      {spers2, 0, 0, 60, 0.5, std::cos(rd(30)), 0, 1e-6, "view 60"},
      {spers2, 0, 0, 180, 1.0, 0.0, 0, 1e-6, "view 180: cos 90 near 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    llpparam = Llpparam{};
    llpparam.lat1 = rad(c.lat1);
    llpparam.lat2 = rad(c.lat2);
    llpparam.angle1 = rad(c.angle);
    c.derive();
    EXPECT_NEAR(llpparam.pconst1, c.c1, c.tol);
    EXPECT_NEAR(llpparam.pconst2, c.c2, c.tol);
    EXPECT_NEAR(llpparam.pconst3, c.c3, c.tol);
  }
}

// The tangent cone of the ellipsoid for equal parallels: n = sin lat1 and
// F = m / (n t^n) of that parallel, closed form.
TEST_F(ParametersTest, EllipsoidalConeEqualParallels) {
  llpparam.lat1 = llpparam.lat2 = rad(45.0f);
  slcce2();
  const double e2 = ellipsoid.ecc2, e = std::sqrt(e2), p = rd(45), s = std::sin(p);
  const double t = std::tan(M_PI / 4 - p / 2) / std::pow((1 - e * s) / (1 + e * s), e / 2);
  const double m = std::cos(p) / std::sqrt(1 - e2 * s * s);
  EXPECT_NEAR(llpparam.pconst1, s, 1e-6);
  EXPECT_NEAR(llpparam.pconst2, m / (s * std::pow(t, s)), 2e-6);
}

// Every ellipsoid's derived values against the double-precision forms of
// its radii; GRS80 to the digits single precision gives.
TEST_F(ParametersTest, EllipsoidTable) {
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(store_ellipsoid(k));
    EXPECT_EQ(iellcur, k);
    const double a = kEllipsoids[k - 1].a, b = kEllipsoids[k - 1].b;
    const double e2 = 1 - b * b / (a * a);
    EXPECT_EQ(ellipsoid.radeq, kEllipsoids[k - 1].a);
    // 1 - b^2/a^2 in single precision: two units of the last place of 1
    constexpr double kE2Tol = 1.2e-7;
    EXPECT_NEAR(ellipsoid.ecc2, e2, kE2Tol);
    EXPECT_NEAR(ellipsoid.ecc, std::sqrt(e2), kE2Tol / (2 * std::sqrt(e2)));
    EXPECT_NEAR(ellipsoid.eccp2, e2 / (1 - e2), 1.01 * kE2Tol);
    EXPECT_NEAR(ellipsoid.cmer0, 1 - e2 / 4 - 3 * e2 * e2 / 64 - 5 * e2 * e2 * e2 / 256, 1e-7);
  }
  ASSERT_TRUE(store_ellipsoid(1));
  EXPECT_NEAR(ellipsoid.ecc2, 0.0066942573, 2e-10);
  EXPECT_NEAR(ellipsoid.cmer0, 0.99832433, 1e-8);
  // numbers outside the table change nothing
  for (int k : {0, 10, -1}) {
    EXPECT_FALSE(store_ellipsoid(k));
    EXPECT_EQ(iellcur, 1);
    EXPECT_EQ(ellipsoid.radeq, 6378137.0f);
  }
}

TEST_F(ParametersTest, MeridianDistance) {
  const float lat[] = {0.0f, rad(90.0f), rad(-45.0f), rad(30.0f)};
  float dist[4];
  lat2disel(dist, lat, 4);
  EXPECT_EQ(dist[0], 0.0f);
  EXPECT_NEAR(dist[1], 1.568164, 1e-6);  // the quarter meridian / a
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(dist[i], meridian_distance(lat[i]), 1e-6);
}

// The Lallemand polyconic's sheet: the first true parallel crosses the
// central meridian at 0, the second at dylat2 above it by the meridian arc
// (north above south whichever parallel is given first), the equator at
// (d, 0).
TEST_F(ParametersTest, PolyconicSheet) {
  struct Case {
    float lat1, lat2;
  };
  for (const Case c : {Case{30, 60}, Case{60, 30}, Case{40, 44}, Case{44, 40}, Case{-20, 10}}) {
    SCOPED_TRACE(::testing::Message() << c.lat1 << "/" << c.lat2);
    set_projection(14, c.lat1, c.lat2);
    float x, y;
    project_deg(10, c.lat1, x, y);
    EXPECT_NEAR(x, 0, 1e-7);
    EXPECT_NEAR(y, 0, 1e-6);
    project_deg(10, c.lat2, x, y);
    EXPECT_NEAR(x, 0, 1e-7);
    EXPECT_NEAR(y, forimwpoly.dylat2, 1e-6);
    // north above south, by about the meridian arc (the edge meridian 2
    // degrees away takes the exact arc)
    const double dm = meridian_distance(rd(c.lat2)) - meridian_distance(rd(c.lat1));
    EXPECT_NEAR(forimwpoly.dylat2, dm, 1e-3);
    float x1, y1, x2, y2;
    project_deg(12, c.lat1, x1, y1);
    project_deg(12, c.lat2, x2, y2);
    EXPECT_NEAR(std::hypot(x2 - x1, y2 - y1), std::fabs(dm), 2e-6);
    project_deg(35, 0, x, y);
    EXPECT_NEAR(x, rd(25), 1e-6);
    EXPECT_EQ(y, 0.0f);
  }
  // the first parallel on the equator: the edge meridian starts at (dl, 0)
  set_projection(14, 0, 30);
  EXPECT_NEAR(forimwpoly.xedge0, rd(2), 1e-7);
  EXPECT_EQ(forimwpoly.yedge0, 0.0f);
}

}  // namespace
}  // namespace qor::test
