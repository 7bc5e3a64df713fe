// The steepest axis, the azimuth of the maximum horizontal stress and the
// vertical quality (siap2sv2), their listing (writepbsv2) and the command
// that computes them (main 230, stt2shv).  Expected values are the rules'
// closed forms on axes given in whole degrees, or the double-precision axes
// of Euler angles (euler_axis) formatted with printf.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "math/math.hpp"
#include "platform/console.hpp"
#include "support/temp_dir.hpp"
#include "tensors/tensors.hpp"
#include "tensors_output_support.hpp"

namespace qor {
namespace {

using test::contains;
using test::count_of;
using test::lines;

// The 72-dash rule frames the listing header on the console; kDash43 frames the heading block of
// the compute step.
const std::string kRule = " " + std::string(72, '-');
const std::string kDash43 = " " + std::string(43, '-');

class ShvTest : public test::TensorOutputTest {
 protected:
  // Feeds the script to the fixture's run with stt2shv(0) as the command; every test here asserts
  // the result is true.
  bool shv(const std::string& script) { return run(script, [] { stt2shv(0); }); }
};

// ---------------------------------------------------------------------------
// siap2sv2

struct ShvCase {
  // Azimuth and plunge of the three axes in degrees; they are converted to radians before the
  // call.
  float az1, pl1, az2, pl2, az3, pl3;  // degrees
  float plmin;                          // degrees
  // Index of the steepest axis, the larger absolute plunge, with the lower index winning ties; 0
  // when no axis plunges.
  int isv;
  float azsh;  // degrees, in [0, 180)
  // 1 when the steepest plunge is at least plmin, else 0: 70 against 70 passes, 65 fails.
  int vq;
  const char* why;
};

TEST(Siap2sv2, TheRulesOfTheSteepestAndTheMostHorizontalAxis) {
  trigoset();
  // Worked case 10: S3 at 70 is steepest, and 70 >= 60 gives quality 1; S2 at 5 is flatter than S1
  // at 20, so Shmax lies across S2 at 100 + 90 = 190, reduced to 10.
  const ShvCase cases[] = {
      {0, 90, 30, 0, 120, 0, 70, 1, 30, 1, "S1 vertical: Shmax along S2"},
      {30, 5, 120, 0, 0, 90, 70, 3, 30, 1, "S3 vertical: across S2, 210 reduced to 30"},
      {30, 10, 210, 80, 120, 0, 70, 2, 30, 1, "S2 steepest: across S3, 210 reduced to 30"},
      {30, 0, 120, 0, 0, 90, 70, 3, 30, 1, "S1 and S2 horizontal: the first wins"},
      {0, 90, 20, 0, 110, 0, 70, 1, 20, 1, "S2 and S3 tie, S2 wins"},
      {0, 35, 120, 35, 240, 35, 70, 1, 0, 0, "three equal plunges: S1 both ways"},
      {30, -80, 120, 0, 210, 10, 70, 1, 120, 1, "a negative plunge counts by its size"},
      {45, 70, 135, 0, 225, 20, 70, 1, 135, 1, "steepest exactly at the minimum: good"},
      {45, 65, 135, 0, 225, 25, 70, 1, 135, 0, "steepest 65 below 70: shallow"},
      {10, 20, 100, 5, 200, 70, 60, 3, 10, 1, "S2 most horizontal, S3 steepest: across S2"},
      {50, 0, 140, 0, 230, 0, 70, 0, 50, 0, "no plunge at all: iSv 0, Shmax along S1"},
  };
  for (const ShvCase& c : cases) {
    SCOPED_TRACE(c.why);
    // The last argument, 1, is the data number that the error text reports, as the next test
    // shows.
    float az1 = rad(c.az1), pl1 = rad(c.pl1), az2 = rad(c.az2), pl2 = rad(c.pl2), az3 = rad(c.az3),
          pl3 = rad(c.pl3);
    // Sentinels of -1, so an output the call leaves unwritten fails the checks.
    float azsh = -1.0f;
    int isv = -1, ivq = -1;
    siap2sv2(&azsh, &isv, &ivq, &az1, &pl1, &az2, &pl2, &az3, &pl3, rad(c.plmin), 1);
    EXPECT_EQ(isv, c.isv);
    EXPECT_NEAR(deg(azsh), c.azsh, 1e-4);
    // Checks the range [0, pi) directly, beyond the 1e-4 degree match.
    EXPECT_GE(azsh, 0.0f);
    EXPECT_LT(azsh, anglerad.pi);
    EXPECT_EQ(ivq, c.vq);
  }
}

// A plunge of 95 degrees triggers two error blocks naming axis 2 and data 1. S2 is then taken at
// the 90 bound, so it is steepest and 90 >= 70 gives quality 1. S3 at 0 is flatter than S1 at 10,
// so Shmax lies at 0 + 90 = 90.
TEST(Siap2sv2, APlungeBeyondTheVerticalIsReportedAndTakenAtTheBound) {
  test::TestConsole con;
  trigoset();
  float az1 = rad(30.0f), pl1 = rad(10.0f), az2 = rad(120.0f), pl2 = rad(95.0f), az3 = rad(0.0f), pl3 = 0.0f;
  float azsh = 0.0f;
  int isv = 0, ivq = 0;
  // One empty line answers each pause.
  con.set_keyboard("\n\n");  // the two error blocks pause
  siap2sv2(&azsh, &isv, &ivq, &az1, &pl1, &az2, &pl2, &az3, &pl3, rad(70.0f), 1);
  EXPECT_TRUE(contains(con.out(), " Problem in subroutine: siap2sv\n"));
  EXPECT_TRUE(contains(con.out(), lines({" Out of range plunge for", " iSi     =          2",
                                         " data nb =          1"})));
  EXPECT_EQ(pl2, rad(95.0f)) << "the input is not changed";
  EXPECT_EQ(isv, 2);
  EXPECT_NEAR(deg(azsh), 90.0f, 1e-4) << "S3 most horizontal: across it";
  EXPECT_EQ(ivq, 1);
}

// ---------------------------------------------------------------------------
// writepbsv2

// Two tensors, the second shallow; degrees in, the arrays in radians.
struct ListingData {
  // Parallel arrays: index 0 is tensor 1 and index 1 is tensor 2.
  float azsh[2], az1[2], pl1[2], az2[2], pl2[2], az3[2], pl3[2];
  int isv[2] = {1, 2};
  // Only tensor 2 has quality 0, so it is the only row listed.
  int ivq[2] = {1, 0};
  ListingData() {
    // Rows are fields and columns are tensors, in degrees. With one decimal, 359.96 prints as
    // 360.0, -12.34 as -12.3 and 48.44 as 48.4.
    const float d[7][2] = {{10, 30}, {0, 359.96f}, {90, -12.34f}, {10, 30}, {0, 41.5f}, {100, 120}, {0, 48.44f}};
    float* dst[7] = {azsh, az1, pl1, az2, pl2, az3, pl3};
    for (int a = 0; a < 7; ++a) {
      for (int i = 0; i < 2; ++i) dst[a][i] = rad(d[a][i]);
    }
  }
  // Lists 2 tensors on the given unit; the unit decides between the console layout and the file
  // layout.
  void write(int unit) const { writepbsv2(azsh, isv, ivq, az1, pl1, az2, pl2, az3, pl3, 2, unit); }
};

// On the console the listing is rule, header, rule, then one row per shallow tensor, numbered by
// its data position (2).
TEST(Writepbsv2, OnTheConsoleBarsAndRules) {
  test::TestConsole con;
  trigoset();
  // Clears the console so the comparison starts at the listing.
  con.clear();
  ListingData().write(kConsoleUnit);
  EXPECT_EQ(con.out(),
            lines({kRule, " |Data nb|isv|AzShmax|S1_azim|S1_plg|S2_azim|S2_plg|S3_azim|S3_plg|vqual|", kRule,
                   " |      2| 2 |   30.0|  360.0| -12.3|   30.0|  41.5|  120.0|  48.4|  0  |"}));
}

TEST(Writepbsv2, OnAFileTabsAndNoRules) {
  test::TestConsole con;
  trigoset();
  con.clear();
  std::ostringstream file;
  // Unit 77 is bound to an in-memory stream and closed before its text is compared. The expected
  // output is the same fields separated by tabs, with no rules and nothing echoed on the console.
  unit_attach_output(77, file, "listing.txt");
  ListingData().write(77);
  unit_close(77);
  EXPECT_EQ(file.str(),
            lines({" \tData nb\tisv\tAzShmax\tS1_azim\tS1_plg\tS2_azim\tS2_plg\tS3_azim\tS3_plg\tvqual\t",
                   " \t      2\t 2 \t   30.0\t  360.0\t -12.3\t   30.0\t  41.5\t  120.0\t  48.4\t  0  \t"}));
  EXPECT_EQ(con.out(), "");
}

// ---------------------------------------------------------------------------
// The command.

// Tensor 1: S1 vertical, S2 20/0, S3 110/0.  Tensor 2: S1 300/65.
const std::vector<test::EulerRow> kTwo{{20, 0, 0, 0.5, {}, 1, "one"}, {30, 25, 40, 0.5, {}, 2, "two"}};

// f71 and f61 reproduce the %7.1f azimuth and %6.1f plunge fields of the listing, so the expected
// row rounds exactly as the command does.
std::string f71(double v) {
  char s[32];
  std::snprintf(s, sizeof s, "%7.1f", v);
  return s;
}
std::string f61(double v) {
  char s[32];
  std::snprintf(s, sizeof s, "%6.1f", v);
  return s;
}

// Answer 100 computes and 99 exits. The computation turns type 200 into type 210 and keeps both
// tensors.
TEST_F(ShvTest, ComputeExtendsTheTypeAndListsTheShallowTensor) {
  test::load_euler(200, kTwo, "two.txt");
  ASSERT_TRUE(shv("100\n99\n"));
  ASSERT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 210);
  EXPECT_EQ(sttblk1.nstt, 2);

  // The row of tensor 2 from its double-precision axes: S1 300/65 is the
  // steepest, S2 the most horizontal, so Shmax lies along S2.
  const test::EulerRow& r = kTwo[1];
  const test::AzPl s1 = test::az_pl(test::euler_axis(r.theta, r.phi, r.psi, 1));
  const test::AzPl s2 = test::az_pl(test::euler_axis(r.theta, r.phi, r.psi, 2));
  const test::AzPl s3 = test::az_pl(test::euler_axis(r.theta, r.phi, r.psi, 3));
  // Guards the premise that S2 is flatter than S3, so the AzShmax column must equal the S2
  // azimuth.
  ASSERT_LT(s2.pl, s3.pl);
  // Data number 2, isv 1, AzShmax from S2, the three axes, then quality 0.
  const std::string row = " |      2| 1 |" + f71(s2.az) + "|" + f71(s1.az) + "|" + f61(s1.pl) + "|" + f71(s2.az) + "|" +
                          f61(s2.pl) + "|" + f71(s3.az) + "|" + f61(s3.pl) + "|  0  |";
  const std::string want =
      lines({kDash43, " Projecting S1,S2,S3 -> Sh1,Sh2,Sv", " nb of projected data =      2", kDash43,
             " minimum Sv plunge required =     70.000", " data with plunge lower than minimum:", kRule,
             " |Data nb|isv|AzShmax|S1_azim|S1_plg|S2_azim|S2_plg|S3_azim|S3_plg|vqual|", kRule, row});
  EXPECT_TRUE(contains(con.out(), want)) << con.out();
  // Tensor 1 has a vertical S1, so it passes and stays out of the listing.
  EXPECT_EQ(count_of(con.out(), "|  0  |"), 1) << "only tensor 2 is listed";

  // Written with AzShmax, iSv and Svqual: 20 for tensor 1, the listing's
  // value for tensor 2.
  test::TempDir dir;
  const std::string path = dir.name("shv.txt");
  ASSERT_TRUE(run("0\n" + path + "\n\n\n", [] { sttwrite0(0); }));
  const std::vector<std::string> file = test::file_lines(test::TempDir::read(path));
  // file[1] holds the column names and file[2] and file[3] hold the two tensors.
  ASSERT_EQ(file.size(), 4u);
  EXPECT_EQ(file[1],
            " 'theta'\t'phi'\t'psi'\t'r0'\t'S1.azimuth'\t'S1.plunge'\t'S2.azimuth'\t'S2.plunge'\t'S3.azimuth'\t"
            "'S3.plunge'\t'AzShmax'\t'iSv'\t'Svqual'\t'id'\t'label'");
  // Dropping the leading blank and splitting on tabs gives 15 fields; fields 10, 11 and 12 are
  // AzShmax, iSv and Svqual.
  const std::vector<std::string> t1 = test::split(file[2].substr(1), '\t');
  const std::vector<std::string> t2 = test::split(file[3].substr(1), '\t');
  ASSERT_EQ(t1.size(), 15u);
  ASSERT_EQ(t2.size(), 15u);
  // Tensor 1 has S1 vertical and S2 at 20/0, so AzShmax is 20, S1 is steepest and the quality is
  // good.
  EXPECT_EQ(t1[10], "  20.000");
  EXPECT_EQ(t1[11], " 1");
  EXPECT_EQ(t1[12], "   1");
  // Tensor 2's written AzShmax matches the listing at one decimal and lies within 0.001 of the
  // double-precision S2 azimuth.
  EXPECT_EQ(f71(std::stod(t2[10])), f71(s2.az));
  EXPECT_NEAR(std::stod(t2[10]), s2.az, 0.001);
  EXPECT_EQ(t2[11], " 1");
  EXPECT_EQ(t2[12], "   0");
}

TEST_F(ShvTest, ASecondComputeAsksAndAnEmptyAnswerKeepsTheResults) {
  test::load_euler(200, kTwo);
  ASSERT_TRUE(shv("100\n99\n"));
  // Column of the quality value; tensor 2 starts at 0 after the first computation with threshold
  // 70.
  const int jvq = sttblk1.jsttacol(sttblk1.ivshstt(3));
  ASSERT_EQ(sttblk1.istt(2, jvq), 0);
  // Threshold 50 (tensor 2 would become good), then 100 and an empty answer.
  con.clear();
  // The empty answer takes the default No, so no projection runs and the stored quality is
  // untouched.
  ASSERT_TRUE(shv("50\n50\n100\n\n99\n"));
  EXPECT_TRUE(contains(con.out(), lines({" DATA TYPE = " + padded("Si(Euler)+r0+aSh,iv", 25),
                                         " Sh-Sv ALREADY COMPUTED", " => CALCULATION WILL OVERWRITE THEM"})));
  EXPECT_TRUE(contains(con.out(), " to overwrite current Sh, Sv data ? ?\n"));
  EXPECT_TRUE(contains(con.out(), " Default = No \n"));
  EXPECT_TRUE(contains(con.out(), " ==> NO ACTION\n"));
  EXPECT_EQ(sttblk1.istt(2, jvq), 0) << "kept";
  EXPECT_EQ(count_of(con.out(), "Projecting"), 0);
  // Yes recomputes with the new threshold: nothing is shallow any more.
  con.clear();
  // With threshold 50, tensor 2's S1 at 65 now passes. The listing prints its header with no rows,
  // and the menu follows.
  ASSERT_TRUE(shv("100\ny\n99\n"));
  EXPECT_EQ(sttblk1.istt(2, jvq), 1);
  EXPECT_TRUE(contains(con.out(), lines({" minimum Sv plunge required =     50.000", " data with plunge lower than minimum:",
                                         kRule, " |Data nb|isv|AzShmax|S1_azim|S1_plg|S2_azim|S2_plg|S3_azim|S3_plg|vqual|",
                                         kRule, " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@"})))
      << "the header alone, then the menu";
}

// Before any computation the loaded type is Si(Euler)+r0, which has no plunge listing. The answers
// 51 and n turn the listing flag off, so 100 computes silently and only the later 110 prints the
// threshold line.
TEST_F(ShvTest, TheListingFlagAndTheListingCommand) {
  test::load_euler(200, kTwo);
  // 110 before any result: nothing to list.
  ASSERT_TRUE(shv("110\n51\nn\n100\n110\n99\n"));
  const std::string out = con.out();
  EXPECT_TRUE(contains(out, lines({" DATA TYPE = " + padded("Si(Euler)+r0", 25),
                                   " NO Sv PLUNGE LISTING FOR THIS DATA TYPE", " ===> NO ACTION"})));
  // 100 with the flag off computes without listing; 110 lists after a rule.
  EXPECT_EQ(count_of(out, "minimum Sv plunge required"), 1);
  EXPECT_TRUE(contains(out, lines({" New value =           110", " ..........................................", kDash43,
                                   " minimum Sv plunge required =     70.000"})));
  EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 210);
}

// With an empty set the command exits before its menu, so the empty script is never read.
TEST_F(ShvTest, NoTensorsCannotProceed) {
  ASSERT_TRUE(shv(""));
  EXPECT_TRUE(contains(con.out(), lines({" Number of saved tensors =      0", " ==> CANNOT PROCEED", " ==> EXITING"})));
  EXPECT_EQ(count_of(con.out(), "your choice"), 0);
}

}  // namespace
}  // namespace qor
