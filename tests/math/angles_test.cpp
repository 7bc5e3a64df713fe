// Angle constants, reductions of periodic values, polar angles, cardinal
// letters, the angle between a line and a plane.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "math_test_support.hpp"

namespace qor::test {
namespace {

// pangledeg near +-180: an ulp of 180 in single precision is 1.5e-5.
constexpr double kTolDegreesNear180 = 2e-5;
// tpd2ang at least 0.05 from pi/2, where the arc sine is well conditioned
// (near pi/2 it keeps half the digits: kTolHalfDigits).
constexpr double kTolArcSineAwayFromOne = 2e-6;

using AnglesTest = MathTest;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST_F(AnglesTest, TrigosetPrintsHeadAndTwoLinesAndFillsTheRecords) {
  trigoset();
  const std::vector<std::string> all = split_lines(con.out());
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[1], " @ subroutine trigoset   ");
  EXPECT_EQ(all[3], " Initializing trig record");
  EXPECT_EQ(all[4], " Initializing anglerad record");  // no tail follows

  // Values: the decimal forms of the single-precision results, as listed
  // with the records (pi/2 = acos 0 rounded; the rest by the operations given).
  struct Case {
    float got, want;
    const char* why;
  };
  const Case cases[] = {
      {trig.pi, 3.14159274f, "trig 1"},           {trig.pi_2, 1.57079637f, "trig 2"},
      {trig.pi_4, 0.785398185f, "trig 3"},        {trig.degrad, 0.0174532924f, "trig 4"},
      {trig.pi_2_lo, 1.57078636f, "trig 5"},      {trig.pi_2_hi, 1.57080638f, "trig 6"},
      {anglerad.pi_4, 0.785398185f, "pi/4"},      {anglerad.pi_3, 1.04719758f, "pi/3"},
      {anglerad.pi_2, 1.57079637f, "pi/2"},       {anglerad.pi3_4, 2.3561945f, "3pi/4"},
      {anglerad.pi, 3.14159274f, "pi"},           {anglerad.pi3_2, 4.71238899f, "3pi/2"},
      {anglerad.twopi, 6.28318548f, "2pi"},       {anglerad.degrad, 0.0174532924f, "pi/180"},
      {anglerad.raddeg, 57.2957764f, "180/pi"},   {angleradi.pi_2, 1.57078636f, "pi/2 - 1e-5"},
      {anglerads.pi_2, 1.57080638f, "pi/2 + 1e-5"},
      // Shifted entries without a listed value: the exact difference of the
      // two single-precision values, rounded once.
      {angleradi.pi, static_cast<float>(3.1415927410125732 - 9.99999974737875e-06), "pi - 1e-5"},
      {anglerads.twopi, static_cast<float>(6.2831854820251465 + 9.99999974737875e-06), "2pi + 1e-5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(c.got, c.want);
  }
}

TEST_F(AnglesTest, DegreesAndRadiansMultiplyByTheConstants) {
  EXPECT_EQ(rad(180.0f), 180.0f * 0.0174532924f);
  EXPECT_EQ(deg(anglerad.pi), 3.14159274f * 57.2957764f);
  std::vector<float> v = {0.0f, 90.0f, -45.0f};
  deg2rad(v.data(), v.data(), 3);
  EXPECT_NEAR(v[1], kPi / 2, kTolBelowOne);
  EXPECT_NEAR(v[2], -kPi / 4, kTolBelowOne);
  rad2deg(v.data(), v.data(), 3);
  EXPECT_NEAR(v[1], 90.0f, kTolDegreesOrSqrt);
}

// Reductions: the intervals' closed forms (x - p floor(x/p) and its centred
// form), with the boundary cases the routines define.
TEST_F(AnglesTest, ModulrModuloAndModucrBoundaries) {
  const float twopi = anglerad.twopi;
  const float pi = anglerad.pi;
  struct Case {
    int routine;  // 0 modulr, 1 moducr, 2 modulro (origin -180)
    float in, period, want, tol;
    const char* why;
  };
  const Case cases[] = {
      {0, -720.0f, 360.0f, 0.0f, 0.0f, "exact negative multiple gives 0, not 360"},
      {0, -90.0f, 360.0f, 270.0f, 0.0f, "negative"},
      {0, 360.0f, 360.0f, 0.0f, 0.0f, "the period itself"},
      {0, 725.0f, 360.0f, 5.0f, 0.0f, "two turns"},
      {0, 359.5f, 360.0f, 359.5f, 0.0f, "inside: unchanged"},
      {0, -1.0e-7f, twopi, twopi, 0.0f, "tiny negative rounds up to exactly 2pi"},
      {1, -pi, twopi, pi, 0.0f, "-pi gives +pi"},
      {1, pi, twopi, pi, 0.0f, "pi stays"},
      {1, 3.0f * pi, twopi, pi, static_cast<float>(kTolUpToTwoPi), "3pi"},
      {1, twopi, twopi, 0.0f, 0.0f, "2pi gives 0"},
      {1, 0.75f * twopi, twopi, -0.25f * twopi, static_cast<float>(kTolUpToTwoPi), "three quarters"},
      {2, 190.0f, 360.0f, -170.0f, 0.0f, "origin -180"},
      {2, 180.0f, 360.0f, -180.0f, 0.0f, "end of the interval"},
      {2, -180.0f, 360.0f, -180.0f, 0.0f, "origin itself"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    float out = 12345.0f;
    if (c.routine == 0) modulr(&out, &c.in, c.period, 1);
    if (c.routine == 1) moducr(&out, &c.in, c.period, 1);
    if (c.routine == 2) modulro(&out, &c.in, c.period, -180.0f, 1);
    EXPECT_NEAR(out, c.want, c.tol);
    if (c.tol == 0.0f) {
      EXPECT_FALSE(std::signbit(out) && out == 0.0f) << "negative zero";
    }
  }
  EXPECT_EQ(con.out(), "");
}

TEST_F(AnglesTest, ModuriCyclesIndicesOneToPeriod) {
  struct Case {
    int in, want;
  };
  const Case cases[] = {{4, 1}, {6, 3}, {0, 3}, {-1, 2}, {-3, 3}, {2, 2}, {7, 1}, {-4, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    int out = -99;
    moduri(&out, &c.in, 3, 1);
    EXPECT_EQ(out, c.want);
  }
}

TEST_F(AnglesTest, NamedReductionsAtTheirBoundaries) {
  const float pi = anglerad.pi;
  const float twopi = anglerad.twopi;
  float a = twopi;
  na2pin(&a, &a, 1);
  EXPECT_EQ(a, 0.0f);
  a = -pi;
  napin(&a, &a, 1);
  EXPECT_EQ(a, pi);
  a = 3.0f;
  napin(&a, &a, 1);
  EXPECT_EQ(a, 3.0f);
  a = 4.0f;
  napin(&a, &a, 1);
  EXPECT_NEAR(a, 4.0 - 2.0 * kPi, kTolUpToTwoPi);

  struct Case {
    int routine;  // 0 na360, 1 na180, 2 na90
    float in, want;
    const char* why;
  };
  const Case cases[] = {
      {0, 360.0f, 0.0f, "360"},     {0, -0.5f, 359.5f, "just below 0"},
      {0, 0.0f, 0.0f, "0"},         {1, -180.0f, 180.0f, "-180 gives 180"},
      {1, 540.0f, 180.0f, "540"},   {1, 181.0f, -179.0f, "just beyond 180"},
      {2, -90.0f, 90.0f, "-90"},    {2, -270.0f, 90.0f, "-270"},
      {2, 270.0f, 90.0f, "270"},    {2, 91.0f, -89.0f, "91"},
      {2, 90.0f, 90.0f, "90"},      {2, 1.0e6f, -80.0f, "1e6: stepped (1e6 - 5555*180 = 100)"},
      {2, 3.0e6f, -60.0f, "3e6: remainder first (120)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    float x = c.in;
    if (c.routine == 0) na360(x);
    if (c.routine == 1) na180(x);
    if (c.routine == 2) na90(x);
    EXPECT_EQ(x, c.want);
  }
}

// Mend: every normaliser ends for NaN, infinities and huge values, and
// returns non-finite values unchanged.
TEST_F(AnglesTest, NormalisersEndAndKeepNonFiniteValues) {
  for (float v : {kNaN, kInf, -kInf}) {
    SCOPED_TRACE(v);
    auto same = [v](float x) { return std::isnan(v) ? std::isnan(x) : x == v; };
    float a = v;
    na90(a);
    EXPECT_TRUE(same(a));
    a = v;
    na180(a);
    EXPECT_TRUE(same(a));
    a = v;
    na360(a);
    EXPECT_TRUE(same(a));
    float out = 0.0f;
    modulr(&out, &v, 360.0f, 1);
    EXPECT_TRUE(same(out));
    moducr(&out, &v, 360.0f, 1);
    EXPECT_TRUE(same(out));
    modulro(&out, &v, 360.0f, -180.0f, 1);
    EXPECT_TRUE(same(out));
    na2pin(&out, &v, 1);
    EXPECT_TRUE(same(out));
    napin(&out, &v, 1);
    EXPECT_TRUE(same(out));
  }
  // Huge values: reference in double, x mod 180 into (-90, 90].
  for (float v : {1.0e30f, -3.0e38f, 123456792.0f}) {
    SCOPED_TRACE(v);
    double want = std::fmod(static_cast<double>(v), 180.0);
    while (want > 90.0) want -= 180.0;
    while (want <= -90.0) want += 180.0;
    float a = v;
    na90(a);
    EXPECT_EQ(a, static_cast<float>(want));
  }
  EXPECT_EQ(con.out(), "");
}

// Mend: a zero period is reported and the values are copied.
TEST_F(AnglesTest, ZeroPeriodIsReportedAndCopies) {
  const float in[2] = {725.0f, -3.0f};
  float out[2] = {0.0f, 0.0f};
  struct Case {
    const char* routine;
    int which;
  };
  const Case cases[] = {{"modulr", 0}, {"modulro", 1}, {"moducr", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine);
    con.clear();
    if (c.which == 0) modulr(out, in, 0.0f, 2);
    if (c.which == 1) modulro(out, in, 0.0f, 10.0f, 2);
    if (c.which == 2) moducr(out, in, -0.0f, 2);
    EXPECT_EQ(out[0], 725.0f);
    EXPECT_EQ(out[1], -3.0f);
    EXPECT_TRUE(has_warning_block(con.out(), c.routine));
    // G14.7 of zero as gfortran writes it: "  0.000000    ".
    const std::string zero = c.which == 2 ? " -0.000000    " : "  0.000000    ";
    EXPECT_EQ(body_lines(con.out()),
              (std::vector<std::string>{" period = " + zero, " ==> NO ACTION"}));
  }
  con.clear();
  const int iin[2] = {4, -1};
  int iout[2] = {0, 0};
  moduri(iout, iin, 0, 2);
  EXPECT_EQ(iout[0], 4);
  EXPECT_EQ(iout[1], -1);
  EXPECT_TRUE(has_warning_block(con.out(), "moduri"));
  EXPECT_EQ(body_lines(con.out()),
            (std::vector<std::string>{" period =           0", " ==> NO ACTION"}));
}

// Every array reduction gives the same in place (out = in) as into another
// array.
TEST_F(AnglesTest, ReductionsInPlaceEqualOutOfPlace) {
  const std::vector<float> v = {-720.0f, -7.5f, -3.2f, 0.0f, 1.0f, 3.2f, 6.3f, 359.5f, 725.0f, 1e7f};
  const int n = static_cast<int>(v.size());
  using Routine = void (*)(float*, const float*, int);
  struct Case {
    Routine f;
    const char* why;
  };
  const Case cases[] = {
      {[](float* o, const float* i, int k) { modulr(o, i, 360.0f, k); }, "modulr"},
      {[](float* o, const float* i, int k) { modulro(o, i, 360.0f, -180.0f, k); }, "modulro"},
      {[](float* o, const float* i, int k) { moducr(o, i, anglerad.twopi, k); }, "moducr"},
      {na2pin, "na2pin"},
      {napin, "napin"},
      {deg2rad, "deg2rad"},
      {rad2deg, "rad2deg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<float> out(v.size());
    c.f(out.data(), v.data(), n);
    std::vector<float> same = v;
    c.f(same.data(), same.data(), n);
    EXPECT_EQ(same, out);
  }
  std::vector<int> iv = {-7, -3, 0, 1, 3, 4, 100};
  std::vector<int> iout(iv.size());
  moduri(iout.data(), iv.data(), 3, 7);
  moduri(iv.data(), iv.data(), 3, 7);
  EXPECT_EQ(iv, iout);
}

// Polar angles: atan2 in double, with (0, 0) giving pi/2 (90 degrees).
TEST_F(AnglesTest, PolarAngles) {
  struct Case {
    float x, y;
    double want;
    const char* why;
  };
  const Case cases[] = {
      {0.0f, 0.0f, kPi / 2, "origin gives pi/2"},
      {-1.0f, 0.0f, kPi, "negative x axis gives pi"},
      {-1.0f, -1.0f, -3 * kPi / 4, "third quadrant"},
      {-1.0f, 1.0f, 3 * kPi / 4, "second quadrant"},
      {1.0f, 1.0f, kPi / 4, "first quadrant"},
      {0.0f, -2.0f, -kPi / 2, "negative y axis"},
      {2.0f, -1.0f, std::atan2(-1.0, 2.0), "fourth quadrant"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(panglerad(c.x, c.y), c.want, kTolUpToTwoPi);
    EXPECT_NEAR(pangledeg(c.x, c.y), c.want * 180.0 / kPi, kTolDegreesNear180);
  }
  EXPECT_EQ(pangledeg(0.0f, 0.0f), 90.0f);
  EXPECT_EQ(panglerad(-1.0f, 0.0f), anglerad.pi);
  // No case applies to a coordinate that is not a number: NaN, also on the
  // y axis (x = 0), not -pi/2.
  for (const float x : {kNaN, 0.0f, -1.0f, 1.0f}) {
    SCOPED_TRACE(x);
    const float y = std::isnan(x) ? 1.0f : kNaN;
    EXPECT_TRUE(std::isnan(panglerad(x, y)));
    EXPECT_TRUE(std::isnan(pangledeg(x, y)));
  }

  std::vector<float> x = {1.0f, -1.0f, 0.0f};
  std::vector<float> y = {1.0f, -1.0f, 0.0f};
  std::vector<float> t(3);
  xy2t(t.data(), x.data(), y.data(), 3);
  xy2t(x.data(), x.data(), y.data(), 3);  // in place over x
  EXPECT_EQ(x, t);
}

TEST_F(AnglesTest, Rt2xyInPlaceAlsoWithCrossedBuffers) {
  std::vector<float> r = {2.0f, 1.0f};
  std::vector<float> t = {anglerad.pi / 6.0f, -anglerad.pi_2};
  std::vector<float> x(2), y(2);
  rt2xy(x.data(), y.data(), r.data(), t.data(), 2);
  EXPECT_NEAR(x[0], std::sqrt(3.0), kTolUpToTwoPi);
  EXPECT_NEAR(y[0], 1.0, kTolUpToTwoPi);
  EXPECT_NEAR(x[1], 0.0, kTolBelowOne);
  EXPECT_NEAR(y[1], -1.0, kTolBelowOne);
  // The histogram's use: one polar buffer pair converted where it stands.
  rt2xy(r.data(), t.data(), r.data(), t.data(), 2);
  EXPECT_EQ(r, x);
  EXPECT_EQ(t, y);
}

TEST_F(AnglesTest, CardinalLetters) {
  struct Case {
    float az;
    const char* want;
  };
  const Case cases[] = {{44.9f, "N"},  {45.0f, "E"},  {134.9f, "E"}, {135.0f, "S"},
                        {224.9f, "S"}, {225.0f, "W"}, {314.9f, "W"}, {315.0f, "N"},
                        {-10.0f, "N"}, {720.0f, "N"}, {0.0f, "N"},   {-90.0f, "W"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.az);
    std::string cp = "xxxx";
    azd2cp0(cp, c.az);
    EXPECT_EQ(cp, c.want);
  }
}

// Angle between a line and a plane: asin(|l . n|) in double, with the line
// (cos p cos t, cos p sin t, sin p) and the normal (0, -sin d, cos d) in a
// frame x along the strike, y to its right, z down.
TEST_F(AnglesTest, LineToPlaneAngle) {
  std::vector<float> t, p, d;
  std::vector<double> want;
  for (int it = -180; it <= 180; it += 30) {
    for (int ip = -90; ip <= 90; ip += 15) {
      for (int id = 0; id <= 90; id += 15) {
        const double td = it * kPi / 180, pd = ip * kPi / 180, dd = id * kPi / 180;
        t.push_back(static_cast<float>(td));
        p.push_back(static_cast<float>(pd));
        d.push_back(static_cast<float>(dd));
        const double c = -std::cos(pd) * std::sin(td) * std::sin(dd) + std::sin(pd) * std::cos(dd);
        want.push_back(std::asin(std::min(1.0, std::fabs(c))));
      }
    }
  }
  const int n = static_cast<int>(t.size());
  std::vector<float> ang(t.size());
  tpd2ang(ang.data(), t.data(), p.data(), d.data(), n);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    ASSERT_FALSE(std::isnan(ang[i]));
    // acos near +-1 loses half the digits: sqrt of a few eps.
    EXPECT_NEAR(ang[i], want[i], kTolHalfDigits);
    if (std::fabs(want[i] - kPi / 2) > 0.05) {
      EXPECT_NEAR(ang[i], want[i], kTolArcSineAwayFromOne);
    }
  }
  // A line along the strike lies in the plane; the pole is its normal.  At
  // the dip 0.0187 the cosine of the pole's angle to the normal rounds to
  // 1.00000012 in single precision: clamped, not NaN.
  const float zero = 0.0f;
  for (float dip : {0.0f, 0.3f, 0.0187f, anglerad.pi_2}) {
    SCOPED_TRACE(dip);
    float a = -1.0f;
    tpd2ang(&a, &zero, &zero, &dip, 1);
    EXPECT_EQ(a, 0.0f);
    const float tn = -anglerad.pi_2;
    const float pn = anglerad.pi_2 - dip;
    tpd2ang(&a, &tn, &pn, &dip, 1);
    EXPECT_NEAR(a, kPi / 2, kTolHalfDigits);
  }
  // In place over t gives the same.
  std::vector<float> t2 = t;
  tpd2ang(t2.data(), t2.data(), p.data(), d.data(), n);
  EXPECT_EQ(t2, ang);
}

}  // namespace
}  // namespace qor::test
