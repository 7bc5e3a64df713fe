// Unit vectors from angles and back; points carried by a matrix.
#include <cmath>
#include <string>
#include <vector>

#include "math_test_support.hpp"

namespace qor::test {
namespace {

using SphericalTest = MathTest;

// Unit vectors are expected as (cos lat cos lon, cos lat sin lon, sin lat).
TEST_F(SphericalTest, VectorsFromAngles) {
  struct Case {
    float lon, lat;
    double x, y, z;
  };
  // In the last case cos(-2) = cos 2 and sin(-2) = -sin 2 give the signs written. At lat pi/2 the
  // longitude 1.3 drops out.
  const Case cases[] = {{0, 0, 1, 0, 0},
                        {anglerad.pi_2, 0, 0, 1, 0},
                        {1.3f, anglerad.pi_2, 0, 0, 1},
                        {-2.0f, -0.4f, std::cos(0.4) * std::cos(2.0), -std::cos(0.4) * std::sin(2.0),
                         -std::sin(0.4)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lon << " " << c.lat);
    float x, y, z;
    ll2ccn(&x, &y, &z, &c.lon, &c.lat, 1);
    EXPECT_NEAR(x, c.x, 2 * kEps);
    EXPECT_NEAR(y, c.y, 2 * kEps);
    EXPECT_NEAR(z, c.z, 2 * kEps);
  }
}

// Angles from vectors: atan2 and asin in double; a vertical vector has lon 0.
TEST_F(SphericalTest, AnglesFromVectors) {
  struct Case {
    float x, y, z;
    double lon, lat;
    const char* why;
  };
  // Slightly non-unit inputs must give the same angles as the unit vector, with no console report.
  const Case cases[] = {
      {0, 0, 1, 0.0, kPi / 2, "vertical: lon 0"},
      {-1, 0, 0, kPi, 0.0, "lon pi"},
      {0, -1, 0, -kPi / 2, 0.0, "lon -pi/2"},
      {0, 1, 0, kPi / 2, 0.0, "lon pi/2"},
      {-0.6f, -0.8f, 0, std::atan2(-0.8, -0.6), 0.0, "third quadrant"},
      {1.00004f, 0, 0, 0.0, 0.0, "norm off by 4e-5: normalised silently"},
      {1.00002f, 0, 0, 0.0, 0.0, "squared norm off by 4e-5: used as it is"},
      {0, 0, 1.00002f, 0.0, kPi / 2, "z just beyond 1 is clamped"},
      {0, 0, -1.00002f, 0.0, -kPi / 2, "and below -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Outputs are prefilled with -9 so an unwritten result fails the check.
    float lon = -9.0f, lat = -9.0f;
    cc2lln(&lon, &lat, &c.x, &c.y, &c.z, 1);
    EXPECT_NEAR(lon, c.lon, kTolUpToTwoPi);
    EXPECT_NEAR(lat, c.lat, kTolUpToTwoPi);
  }
  EXPECT_EQ(con.out(), "");
}

TEST_F(SphericalTest, NonUnitVectorIsReportedAndNormalised) {
  const float x[2] = {0.0f, 2.0f}, y[2] = {1.0f, 0.0f}, z[2] = {0.0f, 0.0f};
  float lon[2], lat[2];
  // The second vector (2, 0, 0) has norm 2. It is reported, then normalised to lon 0, lat 0
  // exactly.
  cc2lln(lon, lat, x, y, z, 2);
  EXPECT_NEAR(lon[0], kPi / 2, kTolUpToTwoPi);
  EXPECT_EQ(lon[1], 0.0f);
  EXPECT_EQ(lat[1], 0.0f);
  EXPECT_TRUE(has_warning_block(con.out(), "cc2lln"));
  // The body reports index 2 of 2 and the vector's components and norm, followed by the action
  // taken.
  EXPECT_EQ(body_lines(con.out()),
            (std::vector<std::string>{" Expecting unitary V = (Vx,Vy,Vz)", " Loop final   index =      2",
                                      " Loop current index =      2",
                                      " Vx =   2.0000 Vy =   0.0000 Vz =   0.0000", " ||V|| =   2.0000",
                                      " V is not unitary", " ==> Normalizing it to 1"}));
}

// Mend: a zero vector has no direction; reported, (0, 0), no division.
TEST_F(SphericalTest, ZeroVectorGivesZeroAngles) {
  // tiny squared, 1e-60, underflows float to zero, so (tiny, 0, tiny) is handled like the zero
  // vector.
  const float zero = 0.0f, tiny = 1.0e-30f;
  float lon = 5.0f, lat = 5.0f;
  cc2lln(&lon, &lat, &zero, &zero, &zero, 1);
  EXPECT_EQ(lon, 0.0f);
  EXPECT_EQ(lat, 0.0f);
  EXPECT_TRUE(has_warning_block(con.out(), "cc2lln"));
  const auto body = body_lines(con.out());
  ASSERT_EQ(body.size(), 7u);
  EXPECT_EQ(body[4], " ||V|| =   0.0000");
  EXPECT_EQ(body[6], " ==> Setting lon = lat = 0");
  // A vector whose squared norm underflows to 0 is no different.
  lon = lat = 5.0f;
  cc2lln(&lon, &lat, &tiny, &zero, &tiny, 1);
  EXPECT_EQ(lon, 0.0f);
  EXPECT_EQ(lat, 0.0f);
}

// Round trip for |lat| < pi/2 (lon modulo 2pi), also in place.
TEST_F(SphericalTest, RoundTripAnglesVectorsAngles) {
  std::vector<float> lon, lat;
  // The grid runs lon -350..350 degrees in steps of 35 and lat -85..85 in steps of 17, 231 points.
  // The poles are left out because their longitude is not recovered.
  for (int i = -350; i <= 350; i += 35) {
    for (int j = -85; j <= 85; j += 17) {
      lon.push_back(static_cast<float>(i * kPi / 180));
      lat.push_back(static_cast<float>(j * kPi / 180));
    }
  }
  const int n = static_cast<int>(lon.size());
  std::vector<float> x(lon.size()), y(lon.size()), z(lon.size());
  ll2ccn(x.data(), y.data(), z.data(), lon.data(), lat.data(), n);
  std::vector<float> lon2(lon.size()), lat2(lon.size());
  cc2lln(lon2.data(), lat2.data(), x.data(), y.data(), z.data(), n);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    // Longitudes beyond ±180 degrees come back reduced, so they are compared modulo 2pi.
    EXPECT_NEAR(angle_diff(lon2[i], lon[i]), 0.0, kTolDegreesOrSqrt);
    EXPECT_NEAR(lat2[i], lat[i], kTolDegreesOrSqrt);
    EXPECT_GT(lon2[i], -kPi);
    // Output longitudes lie in (-pi, pi]; the small allowance above pi covers rounding.
    EXPECT_LE(lon2[i], kPi + kTolAngleChain);
  }
  EXPECT_EQ(con.out(), "");
  // In place: angles written over x and y.
  cc2lln(x.data(), y.data(), x.data(), y.data(), z.data(), n);
  EXPECT_EQ(x, lon2);
  EXPECT_EQ(y, lat2);
}

// The other way round: vectors of any length, to angles and back, give the
// unit vector of the same direction (reference: the vector divided by its
// norm in double).
TEST_F(SphericalTest, RoundTripVectorsAnglesVectors) {
  struct Case {
    float x, y, z;
    const char* why;
  };
  const Case cases[] = {
      {2.0f, 0.0f, 0.0f, "twice a unit vector"},
      {1.00004f, 0.0f, 0.0f, "normalised silently"},
      {0.3f, -0.4f, 1.2f, "long, steep"},
      {-0.01f, 0.02f, -0.005f, "short, upward"},
      {0.0f, 0.0f, -3.0f, "vertical upward"},
      {-0.6f, 0.8f, 0.0f, "unit, horizontal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    float lon, lat, x, y, z;
    cc2lln(&lon, &lat, &c.x, &c.y, &c.z, 1);
    ll2ccn(&x, &y, &z, &lon, &lat, 1);
    const double v[3] = {c.x, c.y, c.z};
    // The reference is the input direction: the vector divided by its norm, computed in double.
    const double r = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    EXPECT_NEAR(x, v[0] / r, 8 * kEps);
    EXPECT_NEAR(y, v[1] / r, 8 * kEps);
    EXPECT_NEAR(z, v[2] / r, 8 * kEps);
  }
}

// Points carried by a matrix: the product in double.
TEST_F(SphericalTest, PointsCarriedByAMatrix) {
  const float m[9] = {0.36f, 0.48f, -0.8f, -0.8f, 0.6f, 0.0f, 0.48f, 0.64f, 0.6f};
  std::vector<float> xa = {1, 0, 0.3f}, ya = {0, 1, -2}, za = {0, 0, 5};
  std::vector<float> xb(3), yb(3), zb(3);
  cca2ccbm(xb.data(), yb.data(), zb.data(), xa.data(), ya.data(), za.data(), 3, m);
  for (int i = 0; i < 3; ++i) {
    const double p[3] = {xa[i], ya[i], za[i]};
    double q[3];
    // q = m p with m column-major, m[3*col + row], accumulated in double.
    for (int r = 0; r < 3; ++r) q[r] = double(m[r]) * p[0] + double(m[3 + r]) * p[1] + double(m[6 + r]) * p[2];
    EXPECT_NEAR(xb[i], q[0], kTolAngleChain);
    EXPECT_NEAR(yb[i], q[1], kTolAngleChain);
    EXPECT_NEAR(zb[i], q[2], kTolAngleChain);
  }
  // Identity copies; in place gives the same as out of place.
  float id[9];
  identity(id);
  std::vector<float> xc(3), yc(3), zc(3);
  // The identity matrix must copy each point exactly.
  cca2ccbm(xc.data(), yc.data(), zc.data(), xa.data(), ya.data(), za.data(), 3, id);
  EXPECT_EQ(xc, xa);
  EXPECT_EQ(yc, ya);
  EXPECT_EQ(zc, za);
  // Writing over the input arrays must match the out-of-place output exactly.
  cca2ccbm(xa.data(), ya.data(), za.data(), xa.data(), ya.data(), za.data(), 3, m);
  EXPECT_EQ(xa, xb);
  EXPECT_EQ(ya, yb);
  EXPECT_EQ(za, zb);
}

}  // namespace
}  // namespace qor::test
