// fsrangene and fsrand3: the generated set (type, names, ids, ranges), its
// frames and the auxiliary plane of type 300 against independent A&R
// vectors, the laws of the draws (Kolmogorov-Smirnov), bare planes, the
// order of the draws, the menu's refusals.
#include <algorithm>

#include "faults_output_support.hpp"
#include "shell/text.hpp"

namespace qor::test {
namespace {

using FsRangene = FaultsOutputTest;

// Runs command 120 with the given answers, then 99.
void generate(TestConsole& con, const std::string& answers) {
  con.set_keyboard(answers + "99\n");
  fsrangene(0);
}

double angle(int i, int var) { return fsblk1.rfs(i, fsblk1.jfsacol(var)); }

// Kolmogorov-Smirnov distance of a sample from the uniform law on [0, 1].
double ks_uniform(std::vector<double> x) {
  std::sort(x.begin(), x.end());
  const double n = static_cast<double>(x.size());
  double d = 0.0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    d = std::max(d, std::max((static_cast<double>(i) + 1.0) / n - x[i], x[i] - static_cast<double>(i) / n));
  }
  return d;
}

TEST_F(FsRangene, FaultPlaneSolutionsFramesAndAuxiliaryPlanes) {
  // A loaded set of the same type with labels: none may survive.
  int id = 300;
  fstype(id, 1);
  fsblk1.nfs = 500;
  for (int i = 1; i <= 500; ++i) fsblk2.cfs(i, 1) = padded("old", 21);

  generate(con, "10\n200\n20\n300\n100\n");
  const Fsblk1& b = fsblk1;
  ASSERT_EQ(b.idtypfs(b.itypfs), 300);
  EXPECT_EQ(b.nfs, 200);
  EXPECT_EQ(fsblk2.titlefs, "Synthetic");
  EXPECT_EQ(fsblk2.finamfs, "None_Generated");
  EXPECT_EQ(fsblk2.rfscolnam(1), "Strike_1  ");
  EXPECT_EQ(fsblk2.rfscolnam(6), "Rake_2    ");
  EXPECT_EQ(fsblk2.ifscolnam(1), "ID        ");
  for (int i = 1; i <= 500; ++i) ASSERT_EQ(trimmed(fsblk2.cfs(i, 1)), " ") << i;
  const std::string out = con.out();
  for (const char* l : {" Generating data\n", " Building EG p1: strike,dip,-rake -> EG\n",
                        " Computing 2nd nodal plane\n", " Building EG p2: strike,dip,-rake -> EG\n"}) {
    EXPECT_EQ(count_of(out, l), 1) << l;
  }

  // Single-precision frames and angles: 1e-5 is some 80 float epsilons.
  constexpr double kTol = 1e-5;
  for (int i = 1; i <= b.nfs; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(b.ifs(i, 1), i);
    for (int p = 1; p <= 2; ++p) {
      const double s = angle(i, b.ivazi(p)), d = angle(i, b.ivdip(p)), r = angle(i, b.ivrak(p));
      EXPECT_TRUE(s >= 0.0 && s < 2.0 * kPi) << "strike " << s;
      EXPECT_TRUE(d >= 0.0 && d <= kPi / 2.0 + 1e-7) << "dip " << d;
      EXPECT_TRUE(r > -kPi && r <= kPi + 1e-7) << "rake " << r;
      const V3 c1 = frame_column(i, p, 1), c2 = frame_column(i, p, 2), c3 = frame_column(i, p, 3);
      EXPECT_NEAR(dot(c1, c1), 1.0, kTol);
      EXPECT_NEAR(dot(c2, c2), 1.0, kTol);
      EXPECT_NEAR(dot(c3, c3), 1.0, kTol);
      EXPECT_NEAR(dot(c1, c2), 0.0, kTol);
      EXPECT_NEAR(dot(c1, c3), 0.0, kTol);
      EXPECT_NEAR(dot(c2, c3), 0.0, kTol);
      const double det = c1[0] * (c2[1] * c3[2] - c2[2] * c3[1]) - c1[1] * (c2[0] * c3[2] - c2[2] * c3[0]) +
                         c1[2] * (c2[0] * c3[1] - c2[1] * c3[0]);
      EXPECT_NEAR(det, 1.0, kTol);
      // The stored angles rebuild the frame.
      EXPECT_LT(dist(ar_slip(s, d, r), c1), kTol);
      EXPECT_LT(dist(ar_normal_down(s, d), c3), kTol);
    }
    // Plane 2 is the auxiliary plane of plane 1: slip and normal exchanged,
    // up to one common sign.
    const V3 s1 = ar_slip(angle(i, b.ivazi(1)), angle(i, b.ivdip(1)), angle(i, b.ivrak(1)));
    const V3 n1 = ar_normal_down(angle(i, b.ivazi(1)), angle(i, b.ivdip(1)));
    const V3 s2 = ar_slip(angle(i, b.ivazi(2)), angle(i, b.ivdip(2)), angle(i, b.ivrak(2)));
    const V3 n2 = ar_normal_down(angle(i, b.ivazi(2)), angle(i, b.ivdip(2)));
    const double sign = dot(s2, n1) >= 0.0 ? 1.0 : -1.0;
    EXPECT_LT(dist(s2, scaled(n1, sign)), 2.0 * kTol);
    EXPECT_LT(dist(n2, scaled(s1, sign)), 2.0 * kTol);
  }
}

TEST_F(FsRangene, DrawsFollowTheirLaws) {
  // Strike/2pi, (rake + pi)/2pi and cos(dip) are uniform on [0, 1]: the
  // Kolmogorov-Smirnov distance of 3000 draws stays below 0.030 (1.63 /
  // sqrt(3000), the 1 % level).
  generate(con, "10\n3000\n100\n");
  const Fsblk1& b = fsblk1;
  ASSERT_EQ(b.nfs, 3000);
  std::vector<double> strike, rake, cosdip;
  for (int i = 1; i <= b.nfs; ++i) {
    strike.push_back(angle(i, b.ivazi(1)) / (2.0 * kPi));
    rake.push_back((angle(i, b.ivrak(1)) + kPi) / (2.0 * kPi));
    cosdip.push_back(std::cos(angle(i, b.ivdip(1))));
  }
  EXPECT_LT(ks_uniform(strike), 0.030);
  EXPECT_LT(ks_uniform(rake), 0.030);
  EXPECT_LT(ks_uniform(cosdip), 0.030);

  // A smaller set of the same type replaces it.
  generate(con, "10\n50\n100\n");
  EXPECT_EQ(b.nfs, 50);
  EXPECT_EQ(b.ifs(50, 1), 50);
}

TEST_F(FsRangene, BarePlanesHaveZeroAddedRake) {
  generate(con, "10\n5\n20\n400\n100\n");
  const Fsblk1& b = fsblk1;
  ASSERT_EQ(b.idtypfs(b.itypfs), 400);
  EXPECT_EQ(fsblk2.rfscolnam(b.jfsacol(b.ivrak(1))), "Added Rake");
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(angle(i, b.ivrak(1)), 0.0);
    const double s = angle(i, b.ivazi(1));
    EXPECT_LT(dist(frame_column(i, 1, 1), V3{std::cos(s), std::sin(s), 0.0}), 1e-6) << "slip along the strike";
  }
  EXPECT_EQ(count_of(con.out(), "Computing 2nd nodal plane"), 0);
}

TEST(Fsrand3, DrawsDatumByDatumAndTouchesOnlyItsRange) {
  TestConsole con;
  trigoset();
  qor::rand(5);
  float u[6];
  for (float& x : u) x = qor::rand(0);
  float az[4] = {-7, -7, -7, -7}, dp[4] = {-7, -7, -7, -7}, rk[4] = {-7, -7, -7, -7};
  qor::rand(5);
  fsrand3(az, dp, rk, 4, 2, 3);
  for (int k : {0, 3}) {
    EXPECT_EQ(az[k], -7.0f);
    EXPECT_EQ(dp[k], -7.0f);
    EXPECT_EQ(rk[k], -7.0f);
  }
  // Datum 2 takes draws 1-3, datum 3 draws 4-6: strike, dip, rake.
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(az[k + 1], std::fmod(2.0 * kPi * double(u[3 * k]), 2.0 * kPi), 1e-6);
    EXPECT_NEAR(std::cos(dp[k + 1]), 1.0 - double(u[3 * k + 1]), 1e-6);
    EXPECT_NEAR(rk[k + 1], 2.0 * kPi * double(u[3 * k + 2]) - kPi, 1e-6);
  }
  // An empty range draws nothing.
  qor::rand(5);
  fsrand3(az, dp, rk, 4, 3, 2);
  EXPECT_EQ(qor::rand(0), u[0]);
}

TEST(Fsrand3, DrawsAtTheEndsOfTheirRange) {
  // u = 1 for the strike gives 2pi, stored as 0; u = 0 for the rake gives
  // -pi, stored as +pi; u = 0 and u = 1 for the dip give dip 0 and pi/2.
  // The source yields both ends (integers -32767 and 32767): find where in
  // the stream of seed 5, then let that draw fall on the wanted angle.
  TestConsole con;
  trigoset();
  constexpr int kScan = 2000000;
  int at0 = -1, at1 = -1;  // positions (from 0) of the first draws 0 and 1
  qor::rand(5);
  for (int k = 0; k < kScan && (at0 < 0 || at1 < 0); ++k) {
    const float u = qor::rand(0);
    if (u == 0.0f && at0 < 0) at0 = k;
    if (u == 1.0f && at1 < 0) at1 = k;
  }
  ASSERT_GE(at0, 3);
  ASSERT_GE(at1, 3);
  struct Case {
    int at;      // position of the extreme draw
    int offset;  // 0 strike, 1 dip, 2 rake: the draw falls on this angle
    float want;
    const char* why;
  };
  const float pi = anglerad.pi;
  const Case cases[] = {{at1, 0, 0.0f, "strike of u = 1: 2pi is stored as 0"},
                        {at0, 2, pi, "rake of u = 0: -pi is stored as +pi"},
                        {at0, 1, 0.0f, "dip of u = 0: horizontal plane"},
                        {at1, 1, static_cast<float>(kPi / 2.0), "dip of u = 1: vertical plane"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    qor::rand(5);
    for (int k = 0; k < c.at - c.offset; ++k) qor::rand(0);
    float a[1], d[1], r[1];
    fsrand3(a, d, r, 1, 1, 1);
    const float got = c.offset == 0 ? a[0] : c.offset == 1 ? d[0] : r[0];
    EXPECT_EQ(got, c.want);
  }
}

TEST_F(FsRangene, SettingsLastAndTheMenuFollowsLevelTwo) {
  // The start-up call prints the head and one line, nothing else.
  fsrangene(5);
  EXPECT_EQ(con.out(), lines({" " + std::string(50, '@'), " @ subroutine fsrangene  ", " @" + std::string(49, '='),
                              " INITIALIZING FAULT RANDOM GENERATION"}));
  // Type 300 and 7 data chosen in one visit are those of the next; with
  // output level 2 off that visit shows only the head before each prompt.
  generate(con, "20\n300\n10\n7\n");
  iocom.lwito(2) = 0;
  con.clear();
  generate(con, "100\n");
  iocom.lwito(2) = 1;
  EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 300);
  EXPECT_EQ(fsblk1.nfs, 7);
  const std::string out = con.out();
  EXPECT_EQ(count_of(out, " @ subroutine fsrangene  \n @" + std::string(49, '=') + "\n Enter your choice\n"), 2);
  EXPECT_EQ(count_of(out, "SYNTHETIC FAULT DATA GENERATION"), 0);
  EXPECT_EQ(count_of(out, "EXIT"), 0);
}

TEST_F(FsRangene, RefusedAnswersChangeNothing) {
  generate(con, "20\n200\n7\n");
  const std::string out = con.out();
  EXPECT_EQ(count_of(out, " WRONG TYPE ==> NO ACTION\n"), 1);
  EXPECT_EQ(count_of(out, " UNKNOWN ANSWER !\n ==> BACK TO MENU WITHOUT ACTION\n"), 1);
  EXPECT_EQ(fsblk1.nfs, 0);
  // The type list shows the three types that can be generated.
  EXPECT_EQ(count_of(out, " FAULT+SLIP               .......100\n"
                          " FPS: FAULT PLANE SOLUTION.......300\n"
                          " FAULT PLANE              .......400\n"),
            1);
}

}  // namespace
}  // namespace qor::test
