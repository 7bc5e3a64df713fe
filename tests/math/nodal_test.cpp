// Auxiliary nodal planes, frames turned down, slip azimuth and plunge.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "math_test_support.hpp"

namespace qor::test {
namespace {

// Nodal planes in degrees through the frame chain (a few ulps of 2pi, in
// degrees 3e-5), for planes whose partner is exact.
constexpr double kTolExactPlanes = 1e-4;
// Published partner planes given to two decimals: half the last digit and
// the chain's own error.
constexpr double kTolTwoDecimals = 0.006;
// Moment-tensor entries (products of sines and cosines, at most 1) of the
// two planes of one mechanism.
constexpr double kTolMomentEntry = 2e-5;

using NodalTest = MathTest;

constexpr double kDeg = kPi / 180.0;

struct Sdr {
  double s, d, r;  // degrees
};

// A&R slip and upward normal (double), see frames_test.
void ar_vectors(const Sdr& p, double slip[3], double normal[3]) {
  const double f = p.s * kDeg, d = p.d * kDeg, l = p.r * kDeg;
  slip[0] = std::cos(l) * std::cos(f) + std::sin(l) * std::cos(d) * std::sin(f);
  slip[1] = std::cos(l) * std::sin(f) - std::sin(l) * std::cos(d) * std::cos(f);
  slip[2] = -std::sin(l) * std::sin(d);
  normal[0] = -std::sin(d) * std::sin(f);
  normal[1] = std::sin(d) * std::cos(f);
  normal[2] = -std::cos(d);
}

// Moment tensor (up to scale) of a double couple: s n^T + n s^T.
std::array<double, 9> moment(const Sdr& p) {
  double s[3], n[3];
  ar_vectors(p, s, n);
  std::array<double, 9> m{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) m[3 * j + i] = s[i] * n[j] + n[i] * s[j];
  }
  return m;
}

// The auxiliary plane through the program's chain: frame, p1eg2p2,
// se1232eu; rake = -psi.  Degrees out.
Sdr auxiliary(const Sdr& p) {
  const float s = static_cast<float>(p.s * kDeg), d = static_cast<float>(p.d * kDeg);
  const float mr = static_cast<float>(-p.r * kDeg);
  float eg[9];
  eu2se123(eg, &s, &d, &mr, 1, 1);
  p1eg2p2(eg, eg, 1, 1);
  float t, f, ps;
  se1232eu(&t, &f, &ps, eg, 1, 1);
  return {double(t) / kDeg, double(f) / kDeg, -double(ps) / kDeg};
}

double mod360_diff(double a, double b) { return angle_diff(a * kDeg, b * kDeg) / kDeg; }

// Published pairs of nodal planes (strike, dip, rake in degrees); the first
// three are exact, the last two as given to two decimals.
TEST_F(NodalTest, AuxiliaryPlanes) {
  struct Case {
    Sdr p1, p2;
    double tol;  // degrees
  };
  const Case cases[] = {
      {{0, 90, 0}, {90, 90, 180}, kTolExactPlanes},     {{90, 90, 180}, {0, 90, 0}, kTolExactPlanes},
      {{0, 45, 90}, {180, 45, 90}, kTolExactPlanes},    {{180, 45, 90}, {0, 45, 90}, kTolExactPlanes},
      {{0, 60, -90}, {180, 30, -90}, kTolExactPlanes},  {{180, 30, -90}, {0, 60, -90}, kTolExactPlanes},
      {{30, 60, -45}, {146.57, 52.24, -140.77}, kTolTwoDecimals},
      {{120, 30, 150}, {236.57, 75.52, 63.43}, kTolTwoDecimals},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.p1.s << "/" << c.p1.d << "/" << c.p1.r);
    const Sdr got = auxiliary(c.p1);
    EXPECT_NEAR(mod360_diff(got.s, c.p2.s), 0.0, c.tol);
    EXPECT_NEAR(got.d, c.p2.d, c.tol);
    EXPECT_NEAR(mod360_diff(got.r, c.p2.r), 0.0, c.tol);
  }
}

// Over a grid the auxiliary plane, read back as strike/dip/rake, has the
// same moment tensor as the first plane and dips in [0, 90].
TEST_F(NodalTest, AuxiliaryPlaneHasTheSameMomentTensor) {
  for (int is = 0; is < 360; is += 40) {
    for (int id = 5; id <= 90; id += 17) {
      for (int ir = -170; ir <= 180; ir += 25) {
        const Sdr p1{double(is), double(id), double(ir)};
        SCOPED_TRACE(::testing::Message() << is << "/" << id << "/" << ir);
        const Sdr p2 = auxiliary(p1);
        EXPECT_GE(p2.d, 0.0);
        EXPECT_LE(p2.d, 90.0 + kTolExactPlanes);
        const auto m1 = moment(p1), m2 = moment(p2);
        for (int k = 0; k < 9; ++k) EXPECT_NEAR(m2[k], m1[k], kTolMomentEntry) << "entry " << k;
      }
    }
  }
}

// Twice the auxiliary plane: the frame back when its normal points down,
// otherwise columns 1 and 3 negated (permutations and signs only: exact).
TEST_F(NodalTest, AuxiliaryOfAuxiliary) {
  std::vector<float> s, d, mr;
  for (float ss : {0.0f, 1.0f, 4.0f}) {
    for (float dd : {0.0f, 0.7f, anglerad.pi_2, 2.0f, anglerad.pi}) {
      for (float rr : {-3.0f, -anglerad.pi_2, 0.0f, 0.5f, anglerad.pi_2, anglerad.pi}) {
        s.push_back(ss);
        d.push_back(dd);
        mr.push_back(-rr);
      }
    }
  }
  const int n = static_cast<int>(s.size());
  std::vector<float> eg(9 * s.size()), aux(9 * s.size()), twice(9 * s.size());
  eu2se123(eg.data(), s.data(), d.data(), mr.data(), n, n);
  p1eg2p2(aux.data(), eg.data(), n, n);
  p1eg2p2(twice.data(), aux.data(), n, n);
  int negated = 0;
  for (int i = 1; i <= n; ++i) {
    SCOPED_TRACE(i);
    const float z3 = fr(eg.data(), i, 3, 3);
    ASSERT_NE(z3, 0.0f) << "grid frames have no horizontal normal";
    const float sign = z3 > 0.0f ? 1.0f : -1.0f;
    negated += sign < 0.0f ? 1 : 0;
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(fr(twice.data(), i, k, 1), sign * fr(eg.data(), i, k, 1));
      EXPECT_EQ(fr(twice.data(), i, k, 2), fr(eg.data(), i, k, 2));
      EXPECT_EQ(fr(twice.data(), i, k, 3), sign * fr(eg.data(), i, k, 3));
    }
    // The auxiliary normal points down; the frame stays a rotation.
    EXPECT_GE(fr(aux.data(), i, 3, 3), 0.0f);
  }
  EXPECT_GT(negated, 0);  // dip pi/2 in single precision has cos < 0
  // In place equals out of place.
  std::vector<float> inplace = eg;
  p1eg2p2(inplace.data(), inplace.data(), n, n);
  EXPECT_EQ(inplace, aux);
}

TEST_F(NodalTest, AuxiliaryOfVerticalSinistralFault) {
  const float eg[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
  float aux[9];
  p1eg2p2(aux, eg, 1, 1);
  const float want[9] = {0, -1, 0, 0, 0, -1, 1, 0, 0};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(aux[k], want[k]) << "entry " << k;
}

TEST_F(NodalTest, FramesTurnedDown) {
  // Frame 1 normal up, frame 2 normal horizontal (exactly 0), frame 3 down.
  const float eg[27] = {0, 0.6f, 0.8f, 1, 0, 0, 0, 0.8f, -0.6f,  //
                        1, 0, 0, 0, 0, 1, 0, -1, 0,              //
                        0, 0.6f, -0.8f, -1, 0, 0, 0, -0.8f, 0.6f};
  float out[27];
  for (float& v : out) v = 7.0f;
  eg2eg3up(out, eg, 3, 3);
  const float want1[9] = {0, -0.6f, -0.8f, 1, 0, 0, 0, -0.8f, 0.6f};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(out[k], want1[k]) << "entry " << k;
  for (int k = 9; k < 27; ++k) EXPECT_EQ(out[k], eg[k]) << "entry " << k;
  float same[27];
  std::copy(eg, eg + 27, same);
  eg2eg3up(same, same, 3, 3);
  for (int k = 0; k < 27; ++k) EXPECT_EQ(same[k], out[k]);
}

// Slip azimuth and plunge: atan2 and asin of the A&R slip vector (double).
// Near a vertical slip the azimuth is undefined; elsewhere the float
// inputs' rounding (up to 4e-7 rad on the strike, 2e-7 on dip and rake)
// turns the azimuth by at most that over the slip's horizontal length h,
// and the results are rounded to float once more.
TEST_F(NodalTest, SlipAzimuthAndPlungeMatchAkiRichards) {
  std::vector<Sdr> grid;
  for (int is = -30; is <= 390; is += 35) {
    for (int id = 0; id <= 90; id += 10) {
      for (int ir = -180; ir <= 180; ir += 20) grid.push_back({double(is), double(id), double(ir)});
    }
  }
  const int n = static_cast<int>(grid.size());
  std::vector<float> s(grid.size()), d(grid.size()), r(grid.size()), mr(grid.size());
  for (int i = 0; i < n; ++i) {
    s[i] = static_cast<float>(grid[i].s * kDeg);
    d[i] = static_cast<float>(grid[i].d * kDeg);
    r[i] = static_cast<float>(grid[i].r * kDeg);
    mr[i] = -r[i];
  }
  std::vector<float> az(grid.size()), pl(grid.size());
  sdr2ap(az.data(), pl.data(), s.data(), d.data(), r.data(), n);

  // The same through the frame: cc2lln of column 1 of eu2se123(s, d, -r).
  std::vector<float> se(9 * grid.size()), x(grid.size()), y(grid.size()), z(grid.size());
  eu2se123(se.data(), s.data(), d.data(), mr.data(), n, n);
  for (int i = 1; i <= n; ++i) {
    x[i - 1] = fr(se.data(), i, 1, 1);
    y[i - 1] = fr(se.data(), i, 2, 1);
    z[i - 1] = fr(se.data(), i, 3, 1);
  }
  std::vector<float> lon(grid.size()), lat(grid.size());
  cc2lln(lon.data(), lat.data(), x.data(), y.data(), z.data(), n);

  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(::testing::Message() << grid[i].s << "/" << grid[i].d << "/" << grid[i].r);
    double sl[3], nn[3];
    ar_vectors(grid[i], sl, nn);
    const double h = std::hypot(sl[0], sl[1]);
    EXPECT_NEAR(pl[i], std::asin(sl[2]), 4 * kEps);
    EXPECT_NEAR(lat[i], pl[i], kTolHalfDigits);
    EXPECT_GE(az[i], 0.0f);
    EXPECT_LT(az[i], anglerad.twopi);
    if (h < 1e-3) continue;
    const double tol = 4 * kEps * (2.0 + 1.0 / h);
    EXPECT_NEAR(angle_diff(az[i], std::atan2(sl[1], sl[0])), 0.0, tol);
    EXPECT_NEAR(angle_diff(lon[i], az[i]), 0.0, kTolHalfDigits);
  }
  EXPECT_TRUE(con.out().empty()) << "nothing is clamped, nothing reported";
}

// Whole-degree data whose slip has a whole-degree trend and plunge, from the
// closed forms of the A&R slip: a vertical plane slips along its strike
// (trend s when cos r > 0, s + 180 otherwise) with plunge -asin(sin r); rake
// 90 goes up the dip (s - 90, -d), rake -90 down it (s + 90, d); rakes 0
// and 180 are horizontal (s, s + 180); a horizontal plane slips towards
// s - r.  The histograms count a value as whole when it lies within 1e-4
// degree of it: the arc cosine of cos r / cos pl gave 254.98 for 255 on a
// vertical plane (a quarter of a degree at rake -93), and a float pi/2 dip,
// 4e-8 rad beyond the vertical, turned the trend of rake 91 by 1.6e-4.
TEST_F(NodalTest, WholeDegreeSlipsAreWholeWithinATenThousandth) {
  struct Case {
    int s, d, r;
    double az, pl;  // degrees
  };
  std::vector<Case> cases;
  for (int s = 0; s < 360; s += 5) {
    for (int r = -179; r <= 180; ++r) {
      if (r == 90 || r == -90) continue;  // a vertical slip: below
      const double pl = r > 90 ? r - 180 : r < -90 ? 180 + r : -r;
      cases.push_back({s, 90, r, std::abs(r) < 90 ? s : s + 180.0, pl});
    }
    for (int d = 0; d <= 89; ++d) {
      cases.push_back({s, d, 90, s - 90.0, -double(d)});
      cases.push_back({s, d, -90, s + 90.0, double(d)});
      cases.push_back({s, d, 0, double(s), 0.0});
      cases.push_back({s, d, 180, s + 180.0, 0.0});
    }
    for (int r = -179; r <= 180; r += 7) cases.push_back({s, 0, r, double(s - r), 0.0});
  }
  for (const Case& c : {Case{75, 90, -103, 255, 77}, Case{10, 90, 80, 10, -80}, Case{10, 90, 100, 190, -80},
                        Case{200, 90, -150, 20, 30}}) {
    cases.push_back(c);  // the vertical slips of the display's whole run
  }
  for (const Case& c : cases) {
    const float s = rad(static_cast<float>(c.s)), d = rad(static_cast<float>(c.d)), r = rad(static_cast<float>(c.r));
    float az = -1.0f, pl = -1.0f;
    sdr2ap(&az, &pl, &s, &d, &r, 1);
    SCOPED_TRACE(::testing::Message() << c.s << "/" << c.d << "/" << c.r);
    EXPECT_NEAR(angle_diff(az, c.az * kDeg) / kDeg, 0.0, 1e-4);
    EXPECT_NEAR(double(pl) / kDeg, c.pl, 1e-4);
    EXPECT_LT(az, anglerad.twopi);
    if (c.pl == 0.0) {
      EXPECT_FALSE(std::signbit(pl)) << "a horizontal slip is written 0.0, not -0.0";
    }
  }
  EXPECT_TRUE(con.out().empty());
}

TEST_F(NodalTest, SlipEdgeCases) {
  const float pi = anglerad.pi, pi_2 = anglerad.pi_2, pi_4 = anglerad.pi_4;
  struct Case {
    float s, d, r;
    double az, pl;
    const char* why;
  };
  const Case cases[] = {
      {0, pi_4, pi_2, 3 * kPi / 2, -kPi / 4, "reverse: up-dip to the west"},
      {0, pi_4, -pi_2, kPi / 2, kPi / 4, "normal: down-dip to the east"},
      {1.0f, 0.5f, 0.0f, 1.0, 0.0, "rake 0: along the strike"},
      {1.0f, 0.5f, pi, 1.0 + kPi, 0.0, "rake pi: opposite the strike"},
      {7.0f, 0.5f, 0.0f, 7.0 - 2 * kPi, 0.0, "strike beyond 2pi"},
      {0, pi_2, pi_2 - 1.0e-4f, 0.0, -(kPi / 2 - 1.0e-4), "vertical plane, rake just below 90: up along the strike"},
      {0.5f, pi_2, -pi_2 + 1.0e-4f, 0.5, kPi / 2 - 1.0e-4, "vertical plane, rake just above -90: down along it"},
      {1.0f, pi_2, pi_2, 1.0, -kPi / 2, "a vertical slip takes the strike's azimuth"},
      {1.0f, pi_2, -pi_2, 1.0, kPi / 2, "downward too"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    float az = -1.0f, pl = -1.0f;
    sdr2ap(&az, &pl, &c.s, &c.d, &c.r, 1);
    EXPECT_NEAR(angle_diff(az, c.az), 0.0, kTolAngleChain);
    EXPECT_NEAR(pl, c.pl, kTolAngleChain);
  }
  // In place: azimuth over strike, plunge over rake.
  float s[2] = {0.0f, 7.0f}, d[2] = {pi_4, 0.5f}, r[2] = {pi_2, 0.0f};
  float az[2], pl[2];
  sdr2ap(az, pl, s, d, r, 2);
  sdr2ap(s, r, s, d, r, 2);
  EXPECT_EQ(s[0], az[0]);
  EXPECT_EQ(s[1], az[1]);
  EXPECT_EQ(r[0], pl[0]);
  EXPECT_EQ(r[1], pl[1]);
  // A rake or dip that is no number gives no direction, and no report.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  sdr2ap(az, pl, s, &nan, r, 1);
  EXPECT_TRUE(std::isnan(az[0]));
  EXPECT_TRUE(std::isnan(pl[0]));
  EXPECT_TRUE(con.out().empty());
}

}  // namespace
}  // namespace qor::test
