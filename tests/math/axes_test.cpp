// Axis pairs to Euler angles; the orthogonality check of frames.
#include <cmath>
#include <string>
#include <vector>

#include "math_test_support.hpp"

namespace qor::test {
namespace {

using AxesTest = MathTest;

// Unit vector of a line, north-east-down, double.
std::array<double, 3> line_d(double az, double pl) {
  return {std::cos(pl) * std::cos(az), std::cos(pl) * std::sin(az), std::sin(pl)};
}

double dot_col(const float* se, int c, const std::array<double, 3>& v) {
  return double(se[3 * (c - 1)]) * v[0] + double(se[3 * (c - 1) + 1]) * v[1] + double(se[3 * (c - 1) + 2]) * v[2];
}

// Perpendicular axis pairs from a grid of S1 lines and turns of S2 about
// S1; the eu2se231 frame of the angles found has S1 exactly on the first
// line (same sense) and S2 along the second (either sense).
TEST_F(AxesTest, FrameOfTheAnglesCarriesBothAxes) {
  std::vector<float> az1, pl1, az2, pl2;
  std::vector<std::array<double, 3>> l1, l2;
  for (int ia = 0; ia < 360; ia += 50) {
    for (int ip = -80; ip <= 90; ip += 17) {
      for (int iw = 0; iw < 360; iw += 40) {
        const double a = ia * kPi / 180, p = ip * kPi / 180, w = (iw + 5) * kPi / 180;
        const auto v1 = line_d(a, p);
        // Two unit vectors perpendicular to v1, and S2 turned by w between them.
        const auto e1 = line_d(a, p - kPi / 2);
        const std::array<double, 3> e2 = {v1[1] * e1[2] - v1[2] * e1[1], v1[2] * e1[0] - v1[0] * e1[2],
                                          v1[0] * e1[1] - v1[1] * e1[0]};
        std::array<double, 3> v2;
        for (int k = 0; k < 3; ++k) v2[k] = std::cos(w) * e1[k] + std::sin(w) * e2[k];
        az1.push_back(static_cast<float>(a));
        pl1.push_back(static_cast<float>(p));
        az2.push_back(static_cast<float>(std::atan2(v2[1], v2[0])));
        pl2.push_back(static_cast<float>(std::asin(v2[2])));
        l1.push_back(v1);
        l2.push_back(v2);
      }
    }
  }
  const int n = static_cast<int>(az1.size());
  std::vector<float> t(az1.size()), f(az1.size()), p(az1.size());
  ap2eu231(t.data(), f.data(), p.data(), az1.data(), pl1.data(), az2.data(), pl2.data(), n, n);
  std::vector<float> se(9 * az1.size());
  eu2se231(se.data(), t.data(), f.data(), p.data(), n, n);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(::testing::Message() << "S1 " << az1[i] << "/" << pl1[i] << " S2 " << az2[i] << "/"
                                      << pl2[i]);
    EXPECT_GE(t[i], 0.0f);
    EXPECT_LT(t[i], anglerad.twopi);
    EXPECT_GE(f[i], 0.0f);
    EXPECT_LE(f[i], anglerad.pi);
    // psi within [-pi, pi] where S2's plunge fixes the side; for a
    // horizontal S2 (here: S1 vertical) it is defined modulo 2pi only.
    if (std::fabs(pl2[i]) > 1e-6f) {
      EXPECT_LE(std::fabs(p[i]), kPi + kTolDegreesOrSqrt);
    }
    EXPECT_NEAR(dot_col(se.data() + 9 * i, 1, l1[i]), 1.0, kTolAngleChain);
    EXPECT_NEAR(std::fabs(dot_col(se.data() + 9 * i, 2, l2[i])), 1.0, kTolDegreesOrSqrt);
  }
  EXPECT_EQ(con.out(), "");
}

TEST_F(AxesTest, EdgeCases) {
  const float pi = anglerad.pi, pi_2 = anglerad.pi_2;
  struct Case {
    float az1, pl1, az2, pl2;
    double t, f, p;  // expected angles (NaN: not checked)
    double s1[3], s2[3];
    const char* why;
  };
  const double nan = std::nan("");
  const Case cases[] = {
      {0, pi_2, pi_2, 0, nan, 0.0, nan, {0, 0, 1}, {0, 1, 0}, "S1 vertical: azimuth formula"},
      {0, 0, pi_2, 0, kPi / 2, kPi / 2, 0.0, {1, 0, 0}, {0, 1, 0}, "S1 horizontal: plunge formula"},
      {0, 0, -pi_2, 0, kPi / 2, kPi / 2, kPi, {1, 0, 0}, {0, -1, 0}, "S2 on the far side, plunge 0"},
      // theta = pi/2, phi = 0: D = pi, so psi = A + pi with A = atan(tan(pi)) = 0.
      {0, pi_2, 3 * pi_2, 0, kPi / 2, 0.0, kPi, {0, 0, 1}, {0, -1, 0},
       "S2 on the far side, plunge 0: azimuth formula"},
      {0.3f, -pi / 6, 0.3f + pi_2, 0, nan, 2 * kPi / 3, nan,
       {std::cos(kPi / 6) * std::cos(0.3), std::cos(kPi / 6) * std::sin(0.3), -0.5},
       {-std::sin(0.3), std::cos(0.3), 0}, "S1 pointing up"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    float t, f, p, az2 = c.az2, pl2 = c.pl2;
    ap2eu231(&t, &f, &p, &c.az1, &c.pl1, &az2, &pl2, 1, 1);
    if (!std::isnan(c.t)) {
      EXPECT_NEAR(t, c.t, kTolAngleChain);
    }
    EXPECT_NEAR(f, c.f, kTolAngleChain);
    if (!std::isnan(c.p)) {
      EXPECT_NEAR(std::fabs(angle_diff(p, c.p)), 0.0, kTolAngleChain);
    }
    float se[9];
    eu2se231(se, &t, &f, &p, 1, 1);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(se[k], c.s1[k], kTolAngleChain) << "S1 " << k;
      EXPECT_NEAR(se[3 + k], c.s2[k], kTolAngleChain) << "S2 " << k;
    }
  }
  // S2 given with plunge 3pi/4 comes back as plunge pi/4, azimuth + pi.
  const float a1 = 0.0f, p1 = 0.0f;
  float t, f, p, az2 = 0.5f, pl2 = 3 * pi / 4;
  ap2eu231(&t, &f, &p, &a1, &p1, &az2, &pl2, 1, 1);
  EXPECT_NEAR(pl2, kPi / 4, kTolUpToTwoPi);
  EXPECT_NEAR(az2, 0.5 + kPi, kTolUpToTwoPi);
}

// Axes far from perpendicular: the arc sine's argument is clamped; the
// angles stay numbers.
TEST_F(AxesTest, NearlyParallelAxesGiveNumbers) {
  const float az1[2] = {0.0f, 1.0f}, pl1[2] = {0.5f, -1.5f};
  float az2[2] = {0.0f, 1.0f}, pl2[2] = {1.3f, -1.4f};
  float t[2], f[2], p[2];
  ap2eu231(t, f, p, az1, pl1, az2, pl2, 2, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(std::isnan(t[i]));
    EXPECT_FALSE(std::isnan(f[i]));
    EXPECT_FALSE(std::isnan(p[i]));
  }
}

TEST_F(AxesTest, OrthogonalityCheck) {
  float v[18] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  int nbad = -1;
  m33corth2(v, 1, 2, 0.01f, 0.1f, nbad);
  EXPECT_EQ(nbad, 0);
  EXPECT_EQ(count_lines_containing(con.out(), "@ subroutine m33corth"), 1);
  EXPECT_EQ(body_lines(con.out()),
            (std::vector<std::string>{" Checking [V1,V2,V3] orthogonality", " Done"}));

  // Matrix 2 with V1 . V2 = 0.05: acos(0.05) = 87.134 degrees.
  v[12] = 0.05f;
  v[13] = static_cast<float>(std::sqrt(1.0 - 0.0025));
  struct Case {
    float tol2;
    int nbad;
    bool warning;
  };
  for (const Case& c : {Case{0.1f, 1, false}, Case{0.04f, 2, true}}) {
    SCOPED_TRACE(c.tol2);
    con.clear();
    m33corth2(v, 1, 2, 0.01f, c.tol2, nbad);
    EXPECT_EQ(nbad, c.nbad);
    EXPECT_EQ(has_warning_block(con.out(), "m33corth"), c.warning);
    std::vector<std::string> want = {" Checking [V1,V2,V3] orthogonality"};
    if (!c.warning) want.push_back(" ---------------------------");
    want.insert(want.end(), {" matrix number =    2", " angle (V1,V2) =   87.134", " Done"});
    EXPECT_EQ(body_lines(con.out()), want);
  }
  // Nothing to check: the frame, its first line and "Done".
  con.clear();
  m33corth2(v, 2, 1, 0.01f, 0.1f, nbad);
  EXPECT_EQ(nbad, 0);
  EXPECT_EQ(body_lines(con.out()),
            (std::vector<std::string>{" Checking [V1,V2,V3] orthogonality", " Done"}));
}

}  // namespace
}  // namespace qor::test
