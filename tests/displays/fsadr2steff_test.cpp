// Optimal stress axes of one fault plane, against an independent
// double-precision construction: with the slip e1 and the downward normal
// e3 of the plane (the Aki & Richards senses), e2 = e3 x e1 completing the
// frame and a = pi/4 - phi/2,
//   S1 = cos a e1 + sin a e3,  S2 = e2,  S3 = -sin a e1 + cos a e3.
// The named cases are the worked example and the reverse, normal and
// friction-pi/2 cases of the routine's description.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "displays/displays.hpp"
#include "math/math.hpp"

namespace qor {
namespace {

using V3 = std::array<double, 3>;
constexpr double kPi = 3.14159265358979323846;
double rd(double deg) { return deg * kPi / 180.0; }
double dg(double rad) { return rad * 180.0 / kPi; }
double dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V3 cross(const V3& a, const V3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Slip and downward normal of (strike, dip, rake), degrees.
void slip_normal(double az, double dip, double rake, V3& e1, V3& e3) {
  const V3 s{std::cos(rd(az)), std::sin(rd(az)), 0.0};
  const V3 u{std::cos(rd(dip)) * std::sin(rd(az)), -std::cos(rd(dip)) * std::cos(rd(az)),
             -std::sin(rd(dip))};
  for (int k = 0; k < 3; ++k) e1[k] = std::cos(rd(rake)) * s[k] + std::sin(rd(rake)) * u[k];
  e3 = {std::sin(rd(dip)) * std::sin(rd(az)), -std::sin(rd(dip)) * std::cos(rd(az)),
        std::cos(rd(dip))};
}

std::array<V3, 3> reference_axes(double az, double dip, double rake, double phi) {
  V3 e1, e3;
  slip_normal(az, dip, rake, e1, e3);
  const V3 e2 = cross(e3, e1);
  const double a = kPi / 4.0 - rd(phi) / 2.0;
  std::array<V3, 3> s;
  for (int k = 0; k < 3; ++k) {
    s[0][k] = std::cos(a) * e1[k] + std::sin(a) * e3[k];
    s[1][k] = e2[k];
    s[2][k] = -std::sin(a) * e1[k] + std::cos(a) * e3[k];
  }
  return s;
}

V3 vec(float az, float pl) {
  const double a = static_cast<double>(az), p = static_cast<double>(pl);
  return {std::cos(p) * std::cos(a), std::cos(p) * std::sin(a), std::sin(p)};
}

std::array<V3, 3> computed_axes(double az, double dip, double rake, double phi) {
  float azsr[3], plsr[3];
  fsadr2steff(azsr, plsr, static_cast<float>(rd(az)), static_cast<float>(rd(dip)),
              static_cast<float>(rd(rake)), static_cast<float>(rd(phi)));
  return {vec(azsr[0], plsr[0]), vec(azsr[1], plsr[1]), vec(azsr[2], plsr[2])};
}

// 0.01 degree between a computed and an expected line of the same sense.
constexpr double kAngleTol = 0.01;
// A vertical axis: single precision gives a plunge of 89.98 degrees, so it
// is checked by its third component.
constexpr double kVerticalTol = 1e-6;

class Fsadr2steff : public ::testing::Test {
 protected:
  Fsadr2steff() { trigoset(); }
};

TEST_F(Fsadr2steff, AxesOfNamedPlanes) {
  struct Case {
    double az, dip, rake, phi;
    double expect[3][2];  // azimuth, plunge of S1, S2, S3, degrees (0.01)
    const char* why;
  };
  const Case cases[] = {
      {30,
       60,
       45,
       30,
       {{-20.36, -16.28}, {56.57, 37.76}, {-91.67, 47.66}},
       "worked example, friction 30"},
      {30,
       60,
       45,
       0,
       {{-29.90, -4.56}, {56.57, 37.76}, {-114.07, 51.87}},
       "the same plane, friction 0: P, B, T"},
      {273.43,
       52.24,
       140.77,
       0,
       {{150.10, 4.56}, {-123.44, -37.76}, {-114.07, 51.86}},
       "its auxiliary plane: P and B of the other sense"},
      {0, 45, 90, 0, {{-90, 0}, {0, 0}, {0, 90}}, "pure reverse slip: S3 vertical"},
      {0, 45, -90, 0, {{0, 90}, {180, 0}, {-90, 0}}, "pure normal slip: S1 vertical"},
      {0, 45, 90, 90, {{-90, -45}, {0, 0}, {-90, 45}}, "friction pi/2: S1 the slip, S3 the normal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    float azsr[3], plsr[3];
    fsadr2steff(azsr, plsr, static_cast<float>(rd(c.az)), static_cast<float>(rd(c.dip)),
                static_cast<float>(rd(c.rake)), static_cast<float>(rd(c.phi)));
    const auto ref = reference_axes(c.az, c.dip, c.rake, c.phi);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE("S" + std::to_string(i + 1));
      EXPECT_LE(std::fabs(azsr[i]), anglerad.pi);  // never moved into [0, 2 pi)
      const V3 v = vec(azsr[i], plsr[i]);
      const V3 e =
          vec(static_cast<float>(rd(c.expect[i][0])), static_cast<float>(rd(c.expect[i][1])));
      if (std::fabs(c.expect[i][1]) == 90.0) {
        EXPECT_NEAR(v[2], 1.0, kVerticalTol);
        EXPECT_NEAR(ref[i][2], 1.0, 1e-12);
        continue;
      }
      // the plunge keeps its sign; the azimuth is not reduced
      EXPECT_NEAR(dg(static_cast<double>(plsr[i])), c.expect[i][1], kAngleTol);
      if (std::fabs(c.expect[i][0]) != 180.0) {
        EXPECT_NEAR(dg(static_cast<double>(azsr[i])), c.expect[i][0], kAngleTol);
      }
      EXPECT_LT(dg(std::acos(std::min(1.0, dot(v, e)))), kAngleTol);
      EXPECT_LT(dg(std::acos(std::min(1.0, dot(v, ref[i])))), kAngleTol);
    }
  }
}

// Strike, dip and rake (degrees) of the plane with downward normal n and
// slip d.
void sdr_of(const V3& n, const V3& d, double& az, double& dip, double& rake) {
  dip = dg(std::acos(std::max(-1.0, std::min(1.0, n[2]))));
  az = dg(std::atan2(n[0], -n[1]));
  const V3 s{std::cos(rd(az)), std::sin(rd(az)), 0.0};
  const V3 u{std::cos(rd(dip)) * std::sin(rd(az)), -std::cos(rd(dip)) * std::cos(rd(az)),
             -std::sin(rd(dip))};
  rake = dg(std::atan2(dot(d, u), dot(d, s)));
}

TEST_F(Fsadr2steff, FrameInvariantsOnAGridOfPlanes) {
  // A frame that is right-handed, S2 that ignores the friction angle, the
  // reference on every plane, and the auxiliary plane giving the same lines.
  constexpr double kLineTol = 1e-4;  // radians, single precision over three products
  for (double az = 0; az < 360; az += 37)
    for (double dip = 5; dip < 90; dip += 21)
      for (double rake = -170; rake <= 180; rake += 43) {
        SCOPED_TRACE(std::to_string(az) + "/" + std::to_string(dip) + "/" + std::to_string(rake));
        const auto a0 = computed_axes(az, dip, rake, 0);
        const auto a30 = computed_axes(az, dip, rake, 30);
        const auto ref = reference_axes(az, dip, rake, 30);
        EXPECT_NEAR(dot(cross(a30[0], a30[1]), a30[2]), 1.0, 1e-5);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(a0[1][k], a30[1][k], 1e-5);
        for (int i = 0; i < 3; ++i) EXPECT_GT(dot(a30[i], ref[i]), std::cos(kLineTol));

        V3 e1, e3;
        slip_normal(az, dip, rake, e1, e3);
        // auxiliary plane: the slip becomes the normal and the normal the slip
        const double sgn = e1[2] < 0 ? -1.0 : 1.0;
        const V3 n2{sgn * e1[0], sgn * e1[1], sgn * e1[2]};
        const V3 d2{sgn * e3[0], sgn * e3[1], sgn * e3[2]};
        double az2, dip2, rake2;
        sdr_of(n2, d2, az2, dip2, rake2);
        const auto b0 = computed_axes(az2, dip2, rake2, 0);
        for (int i = 0; i < 3; ++i) EXPECT_GT(std::fabs(dot(a0[i], b0[i])), std::cos(kLineTol));
      }
}

}  // namespace
}  // namespace qor
