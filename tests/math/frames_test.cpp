// Frames from Euler angles and back; normalised Euler triples.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "math_test_support.hpp"

namespace qor::test {
namespace {

// phi = 5e-4 found again from the cosine of phi, 1 - 1.25e-7: the arc
// cosine near 1 keeps half the digits.
constexpr double kTolNearlyVerticalPhi = 1e-4;
// Frames of angles up to 20 rad, before and after folding them into their
// ranges: the angles themselves carry ulps up to 1.9e-6.
constexpr double kTolFoldedAngles = 3e-5;

using FramesTest = MathTest;

double det3(const float* f) {
  auto m = [f](int r, int c) { return static_cast<double>(f[3 * (c - 1) + (r - 1)]); };
  return m(1, 1) * (m(2, 2) * m(3, 3) - m(3, 2) * m(2, 3)) -
         m(1, 2) * (m(2, 1) * m(3, 3) - m(3, 1) * m(2, 3)) +
         m(1, 3) * (m(2, 1) * m(3, 2) - m(3, 1) * m(2, 2));
}

void expect_orthonormal(const float* f, double tol) {
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      double s = 0.0;
      for (int k = 0; k < 3; ++k) s += double(f[3 * a + k]) * double(f[3 * b + k]);
      EXPECT_NEAR(s, a == b ? 1.0 : 0.0, tol) << "columns " << a + 1 << ", " << b + 1;
    }
  }
  EXPECT_NEAR(det3(f), 1.0, tol);
}

// Aki & Richards (x north, y east, z down), strike phi, dip delta, rake lambda:
//   slip   (cos l cos f + sin l cos d sin f, cos l sin f - sin l cos d cos f, -sin l sin d)
//   normal (-sin d sin f, sin d cos f, -cos d)   (pointing up)
// The fault frame of (f, d, -l) has the slip as column 1 and minus that
// normal as column 3.
TEST_F(FramesTest, FaultFrameMatchesAkiRichards) {
  std::vector<float> s, d, mr;
  std::vector<double> sd, dd, rd;
  for (int is = 0; is < 360; is += 30) {
    for (int id = 0; id <= 90; id += 15) {
      for (int ir = -180; ir <= 180; ir += 45) {
        sd.push_back(is * kPi / 180);
        dd.push_back(id * kPi / 180);
        rd.push_back(ir * kPi / 180);
        s.push_back(static_cast<float>(sd.back()));
        d.push_back(static_cast<float>(dd.back()));
        mr.push_back(static_cast<float>(-rd.back()));
      }
    }
  }
  const int n = static_cast<int>(s.size());
  std::vector<float> se(9 * s.size());
  eu2se123(se.data(), s.data(), d.data(), mr.data(), n, n);
  for (int i = 1; i <= n; ++i) {
    SCOPED_TRACE(::testing::Message() << "strike " << sd[i - 1] << " dip " << dd[i - 1] << " rake "
                                      << rd[i - 1]);
    const double f = sd[i - 1], de = dd[i - 1], l = rd[i - 1];
    const double slip[3] = {std::cos(l) * std::cos(f) + std::sin(l) * std::cos(de) * std::sin(f),
                            std::cos(l) * std::sin(f) - std::sin(l) * std::cos(de) * std::cos(f),
                            -std::sin(l) * std::sin(de)};
    const double normal[3] = {-std::sin(de) * std::sin(f), std::sin(de) * std::cos(f), -std::cos(de)};
    for (int k = 1; k <= 3; ++k) {
      EXPECT_NEAR(fr(se.data(), i, k, 1), slip[k - 1], 4 * kEps);
      EXPECT_NEAR(fr(se.data(), i, k, 3), -normal[k - 1], 4 * kEps);
    }
    expect_orthonormal(se.data() + 9 * (i - 1), 8 * kEps);
  }
}

TEST_F(FramesTest, FaultFrameEdgeCases) {
  struct Case {
    float s, d, r;
    double col[9];
    const char* why;
  };
  const float pi_2 = anglerad.pi_2, pi_4 = anglerad.pi_4;
  const double h = std::sqrt(0.5);
  const Case cases[] = {
      {0, 0, 0, {1, 0, 0, 0, 1, 0, 0, 0, 1}, "identity"},
      {0, pi_2, 0, {1, 0, 0, 0, 0, 1, 0, -1, 0}, "vertical, sinistral: normal west"},
      {0, pi_4, pi_2, {0, -h, -h, 1, 0, 0, 0, -h, h}, "reverse: slip up-dip to the west"},
      {0, pi_4, -pi_2, {0, h, h, -1, 0, 0, 0, -h, h}, "normal: slip down-dip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    float se[9];
    const float psi = -c.r;
    eu2se123(se, &c.s, &c.d, &psi, 1, 1);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(se[k], c.col[k], 2 * kEps) << "entry " << k;
  }
}

// The tensor frame carries S1 = R col 3, S2 = R col 1, S3 = R col 2 of the
// closed-form R; phi = 0 puts S1 exactly vertical.
TEST_F(FramesTest, TensorFrameColumns) {
  const float t[3] = {0.3f, -2.0f, 1.0f};
  const float f[3] = {0.0f, 1.2f, 2.5f};
  const float p[3] = {-1.1f, 0.4f, 3.0f};
  float se[27];
  eu2se231(se, t, f, p, 3, 3);
  EXPECT_EQ(fr(se, 1, 1, 1), 0.0f);
  EXPECT_EQ(fr(se, 1, 2, 1), 0.0f);
  EXPECT_EQ(fr(se, 1, 3, 1), 1.0f);
  for (int i = 1; i <= 3; ++i) {
    const auto r = euler_matrix_d(t[i - 1], f[i - 1], p[i - 1]);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_NEAR(fr(se, i, k, 1), r[6 + k - 1], 4 * kEps);
      EXPECT_NEAR(fr(se, i, k, 2), r[k - 1], 4 * kEps);
      EXPECT_NEAR(fr(se, i, k, 3), r[3 + k - 1], 4 * kEps);
    }
  }
}

// Round trips, regular case: theta and psi back up to 2pi, phi the same.
// The recovered angles divide by sin(phi): the tolerance grows as 1/sin(phi).
TEST_F(FramesTest, EulerAnglesBackFromFaultAndTensorFrames) {
  std::vector<float> t, f, p;
  for (int it = -170; it <= 180; it += 35) {
    for (int iff = 5; iff <= 175; iff += 17) {
      for (int ip = -180; ip <= 170; ip += 40) {
        t.push_back(static_cast<float>(it * kPi / 180));
        f.push_back(static_cast<float>(iff * kPi / 180));
        p.push_back(static_cast<float>(ip * kPi / 180));
      }
    }
  }
  const int n = static_cast<int>(t.size());
  for (int kind = 0; kind < 2; ++kind) {
    SCOPED_TRACE(kind == 0 ? "se1232eu" : "se2312eu");
    std::vector<float> se(9 * t.size()), t2(t.size()), f2(t.size()), p2(t.size());
    if (kind == 0) {
      eu2se123(se.data(), t.data(), f.data(), p.data(), n, n);
      se1232eu(t2.data(), f2.data(), p2.data(), se.data(), n, n);
    } else {
      eu2se231(se.data(), t.data(), f.data(), p.data(), n, n);
      se2312eu(t2.data(), f2.data(), p2.data(), se.data(), n, n);
    }
    for (int i = 0; i < n; ++i) {
      SCOPED_TRACE(i);
      const double tol = 16 * kEps / std::sin(static_cast<double>(f[i]));
      EXPECT_NEAR(f2[i], f[i], tol);
      EXPECT_NEAR(angle_diff(t2[i], t[i]), 0.0, tol);
      EXPECT_NEAR(angle_diff(p2[i], p[i]), 0.0, tol);
      EXPECT_GT(t2[i], -kPi - kTolAngleChain);
      EXPECT_LE(t2[i], kPi + kTolAngleChain);
    }
  }
  EXPECT_EQ(con.out(), "");
}

// Vertical frames: theta = 0 and the whole horizontal rotation in psi.
//   down (phi = 0): R = Rz(t + p), so psi = t + p (strike minus rake);
//   up (phi = pi):  R col 1 = (cos(t - p), sin(t - p), 0), so psi = p - t.
TEST_F(FramesTest, VerticalFramesPutTheRotationIntoPsi) {
  const float t[2] = {0.7f, 0.7f};
  const float f[2] = {0.0f, anglerad.pi};
  const float p[2] = {-2.0f, -2.0f};
  float se[18];
  eu2se123(se, t, f, p, 2, 2);
  ASSERT_EQ(fr(se, 1, 3, 3), 1.0f);
  ASSERT_EQ(fr(se, 2, 3, 3), -1.0f);
  float t2[2], f2[2], p2[2];
  se1232eu(t2, f2, p2, se, 2, 2);
  EXPECT_EQ(t2[0], 0.0f);
  EXPECT_EQ(f2[0], 0.0f);
  EXPECT_NEAR(angle_diff(p2[0], 0.7 - 2.0), 0.0, 4 * kEps);
  EXPECT_EQ(t2[1], 0.0f);
  EXPECT_NEAR(f2[1], kPi, 4 * kEps);
  EXPECT_NEAR(angle_diff(p2[1], -2.0 - 0.7), 0.0, 4 * kEps);
  EXPECT_EQ(con.out(), "");  // exact +-1: no report
}

// Just inside +-1 the regular case divides by the small sin(phi): the
// horizontal rotation theta + psi still comes back, without a report.
TEST_F(FramesTest, NearlyVerticalFrameTakesTheRegularCase) {
  const float t = 0.7f, f = 5.0e-4f, p = -2.0f;
  float se[9];
  eu2se123(se, &t, &f, &p, 1, 1);
  ASSERT_LT(se[8], 1.0f);
  float t2, f2, p2;
  se1232eu(&t2, &f2, &p2, se, 1, 1);
  EXPECT_NEAR(f2, 5.0e-4, kTolNearlyVerticalPhi);
  EXPECT_NEAR(angle_diff(double(t2) + double(p2), 0.7 - 2.0), 0.0, kTolAngleChain);
  EXPECT_EQ(con.out(), "");
}

// Resets of a vertical entry just beyond +-1: 8 ulps (1.00000095) is the
// limit between the warning and the error.  The layouts are those of the
// reports (F8.5 as gfortran writes it).
TEST_F(FramesTest, ResetOfVerticalEntryIsReported) {
  struct Case {
    int kind;  // 0 fault frame, 1 tensor frame
    float c;
    bool warning;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {0, 1.0000005f, true,
       {" data number =      2", " Vertical s3", " 1 < se(3,3) =  1.00000 < 1+eps",
        " ===> reset se(3,3) =  1.00000"}},
      {0, 1.001f, false,
       {" data number =      2", " Vertical s3", " 1 < se(3,3) =  1.00100",
        " ===> reset se(3,3) =  1.00000"}},
      {0, -1.0000005f, true,
       {" data number =      2", " Vertical s3", " -1-eps < se(3,3) = -1.00000 < -1",
        " ===> reset se(3,3) = -1.00000"}},
      {0, -1.001f, false,
       {" data number =      2", " Vertical s3", " se(3,3) = -1.00100 < -1",
        " ===> reset se(3,3) = -1.00000"}},
      {1, 1.0000005f, true,
       {" data number =      2", " Vertical s1", " 1 < se(3,1) =  1.00000 < 1+eps",
        " ===> reset se(3,1) =  1.00000"}},
      {1, -1.001f, false,
       {" data number =      2", " Vertical s1", " se(3,1) = -1.00100 < -1",
        " ===> reset se(3,1) = -1.00000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.kind == 0 ? "fault " : "tensor ") << c.c);
    con.clear();
    // Frame 1 regular; frame 2: the vertical column of the kind, entry c.
    const float t[2] = {0.5f, 0.0f}, f[2] = {1.0f, 0.0f}, p[2] = {0.2f, 0.0f};
    float se[18];
    const int col = c.kind == 0 ? 3 : 1;
    if (c.kind == 0) {
      eu2se123(se, t, f, p, 2, 2);
    } else {
      eu2se231(se, t, f, p, 2, 2);
    }
    // Frame 2 is the identity turned about z by 0.4 (upside down for c < 0).
    const float ca = std::cos(0.4f), sa = std::sin(0.4f), sg = c.c > 0 ? 1.0f : -1.0f;
    const float frame[9] = {ca, sa * sg, 0, -sa, ca * sg, 0, 0, 0, sg};
    // Order of columns R1, R2, R3 in storage: fault (1,2,3), tensor (2,3,1).
    const int place[3] = {c.kind == 0 ? 1 : 2, c.kind == 0 ? 2 : 3, c.kind == 0 ? 3 : 1};
    for (int k = 0; k < 3; ++k) {
      for (int r = 0; r < 3; ++r) se[9 + 3 * (place[k] - 1) + r] = frame[3 * k + r];
    }
    se[9 + 3 * (col - 1) + 2] = c.c;
    float t2[2], f2[2], p2[2];
    if (c.kind == 0) {
      se1232eu(t2, f2, p2, se, 2, 2);
    } else {
      se2312eu(t2, f2, p2, se, 2, 2);
    }
    const std::string name = c.kind == 0 ? "se1232eu" : "se2312eu";
    EXPECT_TRUE(c.warning ? has_warning_block(con.out(), name) : has_error_block(con.out(), name));
    EXPECT_EQ(body_lines(con.out()), c.lines);
    EXPECT_EQ(se[9 + 3 * (col - 1) + 2], c.c > 0 ? 1.0f : -1.0f) << "reset in the caller's frame";
    EXPECT_EQ(t2[1], 0.0f);
    EXPECT_NEAR(f2[1], c.c > 0 ? 0.0 : kPi, 4 * kEps);
    // down: psi = 0.4; up: psi = polar(cos 0.4, +sin 0.4) = 0.4 as well.
    EXPECT_NEAR(p2[1], 0.4, 4 * kEps);
    EXPECT_NEAR(f2[0], 1.0, 16 * kEps);
  }
}

TEST_F(FramesTest, NotANumberEntryGivesZeroAnglesAndAnError) {
  float se[9] = {1, 0, 0, 0, 1, 0, 0, 0, std::numeric_limits<float>::quiet_NaN()};
  float t = 9.0f, f = 9.0f, p = 9.0f;
  se1232eu(&t, &f, &p, se, 1, 1);
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(f, 0.0f);
  EXPECT_EQ(p, 0.0f);
  EXPECT_TRUE(has_error_block(con.out(), "se1232eu"));
  EXPECT_EQ(body_lines(con.out()),
            (std::vector<std::string>{" FAILED TEST", " COULD NOT LOCATE se(3,3) IN [-1,1]",
                                      " data number =      1", " se(3,3) =      NaN",
                                      " => SETTING ARBITRARY VALUES:", " theta =  0.00000",
                                      " phi   =  0.00000", " psi   =  0.00000"}));
}

// Normalised triples describe the same rotation (same frame) and lie in
// their ranges.
TEST_F(FramesTest, Eu2neuKeepsTheRotation) {
  const float pi = anglerad.pi;
  std::vector<float> t = {anglerad.pi_2, pi, -1.0f, 7.0f, 0.5f, -20.0f, 2.0f};
  std::vector<float> f = {anglerad.pi3_2, 4.0f, -0.5f, 1.0f, 2 * pi - 0.1f, 13.0f, 0.0f};
  std::vector<float> p = {0.0f, 1.0f, 3.0f, -4.0f, pi, 0.3f, -pi};
  const int n = static_cast<int>(t.size());
  std::vector<float> before(9 * t.size()), after(9 * t.size());
  eu2se123(before.data(), t.data(), f.data(), p.data(), n, n);
  eu2neu(t.data(), f.data(), p.data(), n);
  eu2se123(after.data(), t.data(), f.data(), p.data(), n, n);
  for (int i = 0; i < 9 * n; ++i) EXPECT_NEAR(after[i], before[i], kTolFoldedAngles) << "entry " << i;
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(t[i], 0.0f);
    EXPECT_LE(t[i], 2 * pi);
    EXPECT_GE(f[i], 0.0f);
    EXPECT_LE(f[i], pi);
    EXPECT_GT(p[i], -pi);
    EXPECT_LE(p[i], pi);
  }
  // (pi/2, 3pi/2, 0) gives (3pi/2, pi/2, pi); theta exactly pi with a
  // folded phi becomes 2pi.
  EXPECT_NEAR(t[0], 3 * kPi / 2, kTolUpToTwoPi);
  EXPECT_NEAR(f[0], kPi / 2, kTolUpToTwoPi);
  EXPECT_EQ(p[0], pi);
  EXPECT_EQ(t[1], 2 * pi);
  EXPECT_EQ(p[6], pi);  // -pi gives +pi
}

// S1 and S3 down, the same tensor: every column equal up to its sign.
TEST_F(FramesTest, Eu2s13upeuTurnsS1AndS3Down) {
  const float pi = anglerad.pi;
  std::vector<float> t, f, p;
  for (float tt : {0.0f, 1.0f, pi, 4.0f}) {
    for (float ff : {0.0f, 0.5f, anglerad.pi_2, 2.0f, pi}) {
      for (float pp : {-3.0f, -anglerad.pi_2, -0.5f, 0.0f, 1.0f, 2.5f, pi}) {
        t.push_back(tt);
        f.push_back(ff);
        p.push_back(pp);
      }
    }
  }
  const int n = static_cast<int>(t.size());
  std::vector<float> before(9 * t.size()), after(9 * t.size());
  eu2se231(before.data(), t.data(), f.data(), p.data(), n, n);
  const std::vector<float> t0 = t, f0 = f;
  eu2s13upeu(t.data(), f.data(), p.data(), n);
  eu2se231(after.data(), t.data(), f.data(), p.data(), n, n);
  for (int i = 1; i <= n; ++i) {
    SCOPED_TRACE(::testing::Message() << t0[i - 1] << " " << f0[i - 1]);
    EXPECT_GE(f[i - 1], 0.0f);
    EXPECT_LE(f[i - 1], anglerad.pi_2);
    EXPECT_GE(p[i - 1], -anglerad.pi_2);
    EXPECT_LE(p[i - 1], anglerad.pi_2);
    EXPECT_GE(fr(after.data(), i, 3, 1), -4 * kEps);
    EXPECT_GE(fr(after.data(), i, 3, 3), -4 * kEps);
    for (int c = 1; c <= 3; ++c) {
      double dot = 0.0;
      for (int k = 1; k <= 3; ++k) dot += double(fr(after.data(), i, k, c)) * double(fr(before.data(), i, k, c));
      EXPECT_NEAR(std::fabs(dot), 1.0, kTolDegreesOrSqrt) << "column " << c;
    }
  }
  float tt = 1.0f, ff = 2 * pi / 3, pp = 0.0f;
  eu2s13upeu(&tt, &ff, &pp, 1);
  EXPECT_NEAR(ff, kPi / 3, kTolUpToTwoPi);
  tt = 1.0f, ff = pi / 6, pp = 3 * pi / 4;
  eu2s13upeu(&tt, &ff, &pp, 1);
  EXPECT_NEAR(pp, -kPi / 4, kTolUpToTwoPi);
  tt = pi, ff = 2.0f, pp = 0.0f;
  eu2s13upeu(&tt, &ff, &pp, 1);
  EXPECT_EQ(tt, 0.0f);
}

}  // namespace
}  // namespace qor::test
