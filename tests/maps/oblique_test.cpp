// The oblique frame: the rotation built from the centre, the rotation of
// vectors and of (lon, lat), and the oblique maps against the polar ones.
// Expected values: closed forms of the rotation.
#include <cmath>
#include <vector>

#include "maps_fixture.hpp"

namespace qor::test {
namespace {

using ObliqueTest = MapsTest;

double rd(double deg) { return deg * M_PI / 180.0; }

TEST_F(ObliqueTest, RowsOfTheRotation) {
  struct Case {
    float lon, lat;
    double rows[3][3];
    const char* why;
  };
  const double c30 = std::cos(rd(30)), s30 = std::sin(rd(30)), h = std::sqrt(0.5);
  const Case cases[] = {
      {0, 90, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, "the pole: identity"},
      {30, 90, {{c30, s30, 0}, {-s30, c30, 0}, {0, 0, 1}}, "the pole at 30E: a turn about z"},
      {0, 0, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}, "on the equator"},
      {0, 45, {{h, 0, -h}, {0, 1, 0}, {h, 0, h}}, "the default centre"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    store_oblique_centre(c.lon, c.lat);
    EXPECT_FLOAT_EQ(oblique_centre.lon, rad(c.lon));
    EXPECT_FLOAT_EQ(oblique_centre.lat, rad(c.lat));
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(a2b.ab(i + 1, j + 1), c.rows[i][j], 1e-7);
    }
  }
  // centre (30E, 90N): a point keeps its latitude and loses 30 degrees of longitude
  store_oblique_centre(30, 90);
  float lon = rad(100.0f), lat = rad(-20.0f);
  lla2llb(&lon, &lat, &lon, &lat, 1);
  EXPECT_NEAR(lon, rd(70), 1e-6);
  EXPECT_NEAR(lat, rd(-20), 1e-6);
}

// Any centre, also beyond the usual ranges: orthonormal, det +1, the centre
// to the pole of frame b, the north pole to longitude 180 of frame b.
TEST_F(ObliqueTest, ManyCentres) {
  for (float clon : {-400.0f, -170.0f, -33.3f, 0.0f, 12.5f, 90.0f, 181.0f, 359.9f}) {
    for (float clat : {-120.0f, -90.0f, -45.0f, -0.1f, 0.0f, 17.0f, 45.0f, 89.99f, 90.0f, 100.0f}) {
      SCOPED_TRACE(::testing::Message() << clon << " " << clat);
      store_oblique_centre(clon, clat);
      const Mat3& m = a2b.ab;
      for (int a = 1; a <= 3; ++a) {  // rows orthonormal
        for (int b = 1; b <= 3; ++b) {
          float s = 0.0f;
          for (int j = 1; j <= 3; ++j) s += m(a, j) * m(b, j);
          EXPECT_NEAR(s, a == b ? 1.0f : 0.0f, 1e-6f);
        }
      }
      const double det = m(1, 1) * (m(2, 2) * m(3, 3) - m(2, 3) * m(3, 2)) -
                         m(1, 2) * (m(2, 1) * m(3, 3) - m(2, 3) * m(3, 1)) +
                         m(1, 3) * (m(2, 1) * m(3, 2) - m(2, 2) * m(3, 1));
      EXPECT_NEAR(det, 1.0, 1e-6);
      const double l0 = rd(clon), p0 = rd(clat);
      const float centre[3] = {static_cast<float>(std::cos(p0) * std::cos(l0)),
                               static_cast<float>(std::cos(p0) * std::sin(l0)),
                               static_cast<float>(std::sin(p0))};
      float v[3];
      cca2ccb(v, centre);
      EXPECT_NEAR(v[0], 0, 1e-6);
      EXPECT_NEAR(v[1], 0, 1e-6);
      EXPECT_NEAR(v[2], 1, 1e-6);
      const float pole[3] = {0, 0, 1};
      cca2ccb(v, pole);
      EXPECT_NEAR(v[0], -std::cos(p0), 1e-6);
      EXPECT_NEAR(v[1], 0, 1e-6);
      EXPECT_NEAR(v[2], std::sin(p0), 1e-6);
    }
  }
}

TEST_F(ObliqueTest, VectorRotation) {
  float* ab = a2b.ab.data();  // column by column: rows (0,1,0), (0,0,1), (1,0,0)
  const float cols[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
  for (int i = 0; i < 9; ++i) ab[i] = cols[i];
  const float xa[3] = {1, 2, 3};
  float xb[3];
  cca2ccb(xb, xa);
  EXPECT_EQ(xb[0], 2);
  EXPECT_EQ(xb[1], 3);
  EXPECT_EQ(xb[2], 1);
  float v[3] = {1, 2, 3};
  cca2ccb(v, v);
  EXPECT_EQ(v[0], 2);
  EXPECT_EQ(v[1], 3);
  EXPECT_EQ(v[2], 1);
}

// Centred on the north pole the oblique maps are the polar ones.
TEST_F(ObliqueTest, PoleCentreGivesThePolarMaps) {
  store_oblique_centre(0, 90);
  std::vector<float> lon, lat;
  for (int k = -11; k <= 11; ++k) {
    for (int p = -80; p <= 80; p += 20) {
      lon.push_back(rad(15.0f * static_cast<float>(k)));
      lat.push_back(rad(static_cast<float>(p)));
    }
  }
  const int n = static_cast<int>(lon.size());
  for (auto [oblique, polar] :
       {std::pair{6, 5}, std::pair{8, 7}, std::pair{18, 17}, std::pair{10, 9}, std::pair{12, 11}}) {
    SCOPED_TRACE(oblique);
    set_projection(polar, 30, 60, polar == 11 ? 60.0f : 180.0f);
    std::vector<float> xp(lon.size()), yp(lon.size()), xo(lon.size()), yo(lon.size());
    projlln(xp.data(), yp.data(), lon.data(), lat.data(), n);
    projtype.iproj = oblique;
    projlln(xo.data(), yo.data(), lon.data(), lat.data(), n);
    for (int i = 0; i < n; ++i) {
      // the gnomonic equator: exactly at the sentinel in the polar frame,
      // near it after the rotation
      if (polar == 17 && lat[i] == 0.0f) continue;
      const float tol = 2e-6f * (1 + std::fabs(xp[i]) + std::fabs(yp[i]));
      EXPECT_NEAR(xo[i], xp[i], tol) << lon[i] << " " << lat[i];
      EXPECT_NEAR(yo[i], yp[i], tol) << lon[i] << " " << lat[i];
    }
  }
}

}  // namespace
}  // namespace qor::test
