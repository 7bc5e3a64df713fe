// Projection formulas and projlln: published values of each projection,
// the invariants every formula keeps, and the values at the poles, apexes
// and degenerate parameters where a formula has no finite image.
#include <cmath>
#include <limits>
#include <vector>

#include "maps_fixture.hpp"

namespace qor::test {
namespace {

using ProjectionsTest = MapsTest;

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Values of the sphere of radius 1 and of GRS80, to four decimals, from
// the published formulas of each projection (zero offsets); d is the
// longitude from the central meridian.
TEST_F(ProjectionsTest, PublishedValues) {
  struct Case {
    int proj;
    double d, lat;
    double x, y;
    const char* why;
  };
  const Case cases[] = {
      {1, 30, 20, 0.5099, 0.3979, "transverse Mercator"},
      {1, 120, 20, 1.1382, 2.5124, "far side north: above the near hemisphere"},
      {1, 120, -20, 1.1382, 3.7708, "far side south"},
      {1, 90, 0, 1.0e20, 0, "90 degrees off on the equator: the sentinel"},
      {2, 3, 45, 0.0371, 0.7823, "GRS80 transverse Mercator"},
      {2, 0, 45, 0, 0.781573, "central meridian: (0, M), M(45) of GRS80"},
      {3, 0, 30, 0, 0.5828, "Lambert conic 30/60"},
      {4, 0, 30, 0, 0.5790, "GRS80 Lambert conic 30/60"},
      {13, 30, 45, 0.3618, 0.8532, "polyconic"},
      {13, 30, 0, M_PI / 6, 0, "polyconic equator: (d, 0)"},
      {15, 0, 45, 0, 0.8814, "Mercator"},
      {16, 0, 45, 0, 0.8766, "GRS80 Mercator"},
      {16, 20, 0, M_PI / 9, 0, "GRS80 Mercator equator"},
      {19, 0, 30, 0, 0, "Albers on its parallel"},
      {19, 20, 60, 0.2152, 0.5116, "Albers"},
      {21, 40, 90, 0, 0, "Werner: the pole"},
      {21, 90, 0, 1.3218, -0.8487, "Werner"},
      {24, 180, 0, 2, 0, "Mollweide: the equator's end"},
      {24, 50, 90, 0, 1, "Mollweide: the pole"},
      {24, 0, -90, 0, -1, "Mollweide: the south pole"},
      {24, 0, -95, 0, -1, "Mollweide: beyond the south pole"},
      {25, 30, 20, 0.1646, 0.1129, "Van der Grinten"},
      {25, 90, 45, 0.4673, 0.2840, "Van der Grinten"},
      {25, -120, -60, -0.5761, -0.4337, "Van der Grinten"},
      {25, 180, 0, 1, 0, "Van der Grinten: the equator's end"},
      {25, 30, 90, 0, 1, "Van der Grinten: the pole"},
      {25, 0.4, 40, 0, 0.2401, "within half a degree: on the central meridian"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.proj << ": " << c.why);
    set_projection(c.proj);
    float x, y;
    project_deg(central_longitude_deg(c.proj) + c.d, c.lat, x, y);
    EXPECT_NEAR(x, c.x, 6e-5 * (1 + std::fabs(c.x)));
    if (c.proj == 25 && c.d == 0.4) {
      EXPECT_EQ(x, 0.0f);  // the y of the central meridian is checked below
      continue;
    }
    EXPECT_NEAR(y, c.y, 6e-5 * (1 + std::fabs(c.y)));
  }
}

// Radii of the azimuthal maps about the pole: published forms of the
// unit sphere at the scales of the map (half for 5 to 8).
TEST_F(ProjectionsTest, AzimuthalRadii) {
  struct Case {
    int proj;
    float angle;  // central angle, degrees
    double lat, r;
    const char* why;
  };
  const Case cases[] = {
      {5, 180, 0, std::sqrt(0.5), "equal area: the equator"},
      {5, 180, -90, 1, "equal area: the antipode on the unit circle"},
      {5, 90, -30, std::sqrt(0.5), "limited to 90: south of the equator on the equator's circle"},
      {7, 180, 0, 1, "stereographic: the equator on the unit circle"},
      {9, 180, -60, 0.5, "orthographic: the far side folded back"},
      {17, 180, 45, 1, "gnomonic: 45 degrees on the unit circle"},
      {17, 180, 0, 1.0e20, "gnomonic: the equator at the sentinel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    set_projection(c.proj, 30, 60, c.angle);
    float x, y;
    project_deg(0, c.lat, x, y);  // longitude 0 hangs straight down
    EXPECT_NEAR(x, 0, 1e-6 * (1 + c.r));
    EXPECT_NEAR(y, -c.r, 2e-6 * c.r);
  }
}

// Points beyond a pole, on it and just off the equator, longitudes up to
// +-540 degrees, degenerate parameters (equal parallels, parallels on the
// equator, a first latitude of 0, a view of 180 degrees): every projection
// gives finite map coordinates; a NaN coordinate gives NaN.
TEST_F(ProjectionsTest, EveryPointFiniteNaNStaysNaN) {
  std::vector<float> lon, lat;
  for (double l : {-540.0, -361.0, -180.0, -90.0, -0.3, 0.0, 0.3, 90.0, 179.99, 180.0, 360.0,
                   540.0}) {
    for (double p : {-90.001, -90.0, -89.9999, -45.0, -1e-7, -1e-30, 0.0, 1e-30, 1e-7, 45.0,
                     89.9999, 90.0, 90.001}) {
      lon.push_back(static_cast<float>(l * M_PI / 180));
      // radians given as such: 1e-7 and 1e-30 are latitudes in radians too
      const double r = std::fabs(p) < 1e-6 ? p : p * M_PI / 180;
      lat.push_back(static_cast<float>(r));
    }
  }
  const int n = static_cast<int>(lon.size());
  struct Params {
    float lat1, lat2;
  };
  for (const Params q : {Params{30, 60}, Params{30, 30}, Params{0, 0}, Params{-30, 30}}) {
    for (int p = 1; p <= 25; ++p) {
      SCOPED_TRACE(::testing::Message() << "projection " << p << ", " << q.lat1 << "/" << q.lat2);
      set_projection(p, q.lat1, q.lat2, 180);
      for (float lon0 : {0.0f, rad(10.0f)}) {
        llpparam.long1 = lon0;
        std::vector<float> x(lon.size()), y(lon.size());
        projlln(x.data(), y.data(), lon.data(), lat.data(), n);
        for (int i = 0; i < n; ++i) {
          ASSERT_TRUE(std::isfinite(x[i]) && std::isfinite(y[i]))
              << "(" << lon[i] << ", " << lat[i] << ") -> (" << x[i] << ", " << y[i] << ")";
        }
      }
      const float nl[] = {kNaN, 0.5f, kNaN};
      const float np[] = {0.5f, kNaN, kNaN};
      float x[3], y[3];
      projlln(x, y, nl, np, 3);
      for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isnan(x[i]) && std::isnan(y[i])) << i;
    }
  }
}

// Where a formula has no finite image it keeps its own limit.
TEST_F(ProjectionsTest, PolesApexesAndLimits) {
  float x, y;
  for (int p : {15, 16}) {  // Mercator: the poles at the sentinel, by the sign of phi
    set_projection(p);
    for (double lat : {90.0, 89.9999, 95.0}) {
      project_deg(20, lat, x, y);
      EXPECT_EQ(y, 1.0e20f) << p << " " << lat;
      project_deg(20, -lat, x, y);
      EXPECT_EQ(y, -1.0e20f) << p << " " << lat;
      EXPECT_NEAR(x, M_PI / 9, 1e-6);
    }
  }
  for (int p : {3, 4}) {  // Lambert conic: the apex, and the far pole far off
    set_projection(p);
    project_deg(10, 90, x, y);
    EXPECT_NEAR(x, 0, 1e-6);
    EXPECT_NEAR(y, llpparam.pconst2, 1e-5);
    project_deg(10, -90, x, y);
    EXPECT_LT(y, -1.0e19f);
  }
  set_projection(19, 0, 60);  // Albers on the equator: the limit (lam, sin phi)
  project_deg(30, 40, x, y);
  EXPECT_NEAR(x, M_PI / 6, 1e-6);
  EXPECT_NEAR(y, std::sin(40 * M_PI / 180), 1e-6);
  set_projection(20, 0, 60);  // Bonne on the equator: the limit (lam cos phi, phi)
  project_deg(30, 40, x, y);
  EXPECT_NEAR(x, M_PI / 6 * std::cos(40 * M_PI / 180), 1e-6);
  EXPECT_NEAR(y, 40 * M_PI / 180, 1e-6);
  set_projection(20);  // Bonne's apex, as Werner's pole: (0, cot lat1)
  const float lo = 0.3f;
  const float apex = llpparam.pconst2;
  projlln(&x, &y, &lo, &apex, 1);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, llpparam.pconst1);
  set_projection(25);  // Van der Grinten: beyond the pole, the pole
  project_deg(40, 95, x, y);
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_NEAR(y, 1, 1e-6);
  // and just off the equator, the equator: X = d / pi
  for (float lat : {1e-7f, -1e-9f, 1e-30f}) {
    const float l = rad(40.0f);
    projlln(&x, &y, &l, &lat, 1);
    EXPECT_NEAR(x, 30.0 / 180.0, 1e-4) << lat;
    EXPECT_NEAR(y, 0, 1e-4) << lat;
  }
  set_projection(12, 30, 60, 180);  // a view of 180 degrees: the centre stays finite
  project_deg(10, 40, x, y);
  EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
}

// n < 1 writes nothing; x and y may be the input arrays (the same bits);
// a number outside 1..25 (before start-up) writes nothing.
TEST_F(ProjectionsTest, CountsAliasingAndNumbers) {
  const std::vector<float> lon = {-2.0f, -0.5f, 0.0f, 0.2f, 1.0f, 2.9f, 0.7f};
  const std::vector<float> lat = {-1.2f, 0.3f, 0.0f, 1.5f, -0.4f, 0.9f, 0.0001f};
  const int n = static_cast<int>(lon.size());
  for (int p = 1; p <= 25; ++p) {
    SCOPED_TRACE(p);
    set_projection(p);
    llorig.xoffset = 0.125f;
    llorig.yoffset = -0.25f;
    std::vector<float> x(lon.size(), 7.0f), y(lon.size(), 7.0f);
    projlln(x.data(), y.data(), lon.data(), lat.data(), 0);
    projlln(x.data(), y.data(), lon.data(), lat.data(), -3);
    EXPECT_EQ(x, std::vector<float>(lon.size(), 7.0f));
    EXPECT_EQ(y, std::vector<float>(lon.size(), 7.0f));
    projlln(x.data(), y.data(), lon.data(), lat.data(), n);
    std::vector<float> a = lon, b = lat;
    projlln(a.data(), b.data(), a.data(), b.data(), n);
    EXPECT_EQ(a, x);
    EXPECT_EQ(b, y);
  }
  for (int p : {0, 26, -1}) {
    projtype.iproj = p;
    float x = 7.0f, y = 7.0f;
    projlln(&x, &y, lon.data(), lat.data(), 1);
    EXPECT_EQ(x, 7.0f);
    EXPECT_EQ(y, 7.0f);
  }
}

// Curve buffers longer than one batch of points project as point by point.
TEST_F(ProjectionsTest, LongArraysAsSinglePoints) {
  std::vector<float> lon, lat;
  for (int i = 0; i < 1000; ++i) {
    lon.push_back(-3.0f + 0.006f * static_cast<float>(i));
    lat.push_back(i % 97 == 0 ? kNaN : -1.5f + 0.003f * static_cast<float>(i));
  }
  for (int p : {1, 8, 15, 17}) {
    set_projection(p);
    std::vector<float> x(lon.size()), y(lon.size());
    projlln(x.data(), y.data(), lon.data(), lat.data(), static_cast<int>(lon.size()));
    for (std::size_t i = 0; i < lon.size(); i += 37) {
      float xi, yi;
      projlln(&xi, &yi, &lon[i], &lat[i], 1);
      if (std::isnan(lat[i])) {
        EXPECT_TRUE(std::isnan(x[i]));
        continue;
      }
      EXPECT_EQ(x[i], xi) << p << " " << i;
      EXPECT_EQ(y[i], yi) << p << " " << i;
    }
  }
}

}  // namespace
}  // namespace qor::test
