// Area-weighted copies of dip and plunge histograms.  Expected weights come
// from the closed forms of the zone areas (cos X1 - cos X2 for dips, sin X2
// - sin X1 for plunges) in double precision; counts are those weights times
// the counts, rounded by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hst_fixture.hpp"

namespace qor {
namespace {

using test::error_block;
using test::has;
using test::HstTest;

// Cuts or pads s with spaces to exactly 25 characters, the stored label width.
std::string pad25(const std::string& s) {
  std::string t = s;
  t.resize(25, ' ');
  return t;
}

// Cosine and sine taken in degrees.
double cosd(double d) { return std::cos(d * M_PI / 180.0); }
double sind(double d) { return std::sin(d * M_PI / 180.0); }

// Each value is passed by address with a count of 1, so hstadd is called once per value into
// histogram ih.
void add(std::initializer_list<float> vs, int ih) {
  for (float v : vs) hstadd(&v, 1, ih);
}

// The standard dip histogram 5 and its weighted copy 10 (axis 0..90, 18 bins).
TEST_F(HstTest, DipWeightingOfTheStandardDipAxis) {
  // With 5-degree bins, 2 and 3 fall in bin 1; 7, 8 and 9 in bin 2; 47 in bin 10; and 88, 89 and
  // 90 in bin 18, the upper bound being counted in the last bin.
  add({2.0f, 3.0f, 7.0f, 8.0f, 9.0f, 47.0f, 88.0f, 89.0f, 90.0f}, 5);
  hstcompend(5);
  tc_.clear();
  hstweight(10, 5, 2);
  EXPECT_EQ(out(), "");
  // The reference is the area of the last zone, 85..90; each weight is that area divided by the
  // bin's own area, so bin 18 gets 1 and bin 1 (cos 0 - cos 5) about 22.904.
  const double ref = cosd(85) - cosd(90);
  for (int i = 1; i <= 18; ++i) {
    const double w = ref / (cosd(5.0 * (i - 1)) - cosd(5.0 * i));
    // The tolerance is relative because the weights are stored as float.
    EXPECT_NEAR(blkhst8.weight1(i, 10), w, 2e-4 * w) << "bin " << i;
  }
  EXPECT_NEAR(blkhst8.weight1(1, 10), 22.904, 5e-4);
  EXPECT_EQ(blkhst8.weight1(18, 10), 1.0f);
  // 2 x 22.904 = 45.8; 3 x 7.654 = 22.96; 1 x 1.355; 3 x 1
  const std::vector<int> want = {46, 23, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 3};
  for (int i = 1; i <= 18; ++i) EXPECT_EQ(blkhst8.nycthst0(i, 10), want[static_cast<std::size_t>(i - 1)]) << i;
  // 46 + 23 + 1 + 3 = 73.
  EXPECT_EQ(blkhst8.ntothst0(10), 73);
  EXPECT_EQ(blkhst8.modehst0(10), 46);
  EXPECT_EQ(blkhst8.minihst0(10), 0);
  EXPECT_EQ(blkhst8.nrejhst0(10), 0);
  EXPECT_EQ(blkhst8.sumhst0(10), blkhst8.sumhst0(5));
  EXPECT_EQ(blkhst8.avghst0(10), blkhst8.avghst0(5));
  EXPECT_EQ(blkhst8.ymaxhst0(10), 46.0f);  // method 1
  // Weight type 2 stores type 12; weight type 1, in the plunge test, stores 11.
  EXPECT_EQ(blkhst8.itypehst0(10), 12);
  EXPECT_EQ(blkhst8.labelhst0(8, 10), pad25("Dip weighted N"));
  EXPECT_EQ(blkhst8.onlabelhst0(8, 10), 1);
  EXPECT_EQ(blkhst8.labelhst0(5, 10), pad25("Dip or Plunge"));
  // the initial histogram is only read
  EXPECT_EQ(blkhst8.nycthst0(1, 5), 2);
  EXPECT_EQ(blkhst8.itypehst0(5), 2);
}

// Histogram 11 on -90..90 in 36 bins and its weighted copy 12: the two middle
// bins have the largest area; both get weight 1.
TEST_F(HstTest, PlungeWeightingOfTheStandardPlungeAxis) {
  // -88 falls in bin 1 (-90..-85), -2 in bin 18, 2 in bin 19 and 45 in bin 28 (45..50).
  add({-88.0f, -2.0f, 2.0f, 45.0f}, 11);
  // Label 5 and its switch are changed first, so that their copy into 12 can be seen.
  blkhst8.labelhst0(5, 11) = pad25("Axis plunge");
  blkhst8.onlabelhst0(5, 11) = 0;
  tc_.clear();
  hstweight(12, 11, 1);
  EXPECT_EQ(out(), "");
  // The reference is the area of bin 18 (-5..0); bin 19 (0..5) has the same area, so both get
  // weight 1.
  const double ref = sind(0) - sind(-5);
  for (int i = 1; i <= 36; ++i) {
    const double x1 = -90.0 + 5.0 * (i - 1);
    const double w = ref / (sind(x1 + 5.0) - sind(x1));
    EXPECT_NEAR(blkhst8.weight1(i, 12), w, 2e-4 * w) << "bin " << i;
  }
  EXPECT_EQ(blkhst8.weight1(18, 12), 1.0f);
  EXPECT_EQ(blkhst8.weight1(19, 12), 1.0f);
  // bin 1: weight 22.904 -> 23; bin 28 (45..50): 1.479 -> 1
  EXPECT_EQ(blkhst8.nycthst0(1, 12), 23);
  EXPECT_EQ(blkhst8.nycthst0(18, 12), 1);
  EXPECT_EQ(blkhst8.nycthst0(19, 12), 1);
  EXPECT_EQ(blkhst8.nycthst0(28, 12), 1);
  // 23 + 1 + 1 + 1 = 26.
  EXPECT_EQ(blkhst8.ntothst0(12), 26);
  EXPECT_EQ(blkhst8.itypehst0(12), 11);
  EXPECT_EQ(blkhst8.labelhst0(8, 12), pad25("Plunge weighted N"));
  EXPECT_EQ(blkhst8.onlabelhst0(8, 12), 1);
  EXPECT_EQ(blkhst8.labelhst0(5, 12), pad25("Axis plunge"));
  EXPECT_EQ(blkhst8.onlabelhst0(5, 12), 0);
}

// A histogram weighted into itself gets its own weighted counts.
TEST_F(HstTest, WeightingIntoItself) {
  // 2 and 3 give bin 1 a count of 2, weighted to 45.8, which rounds to 46; 47 gives bin 10 1.355,
  // which rounds to 1; 88 gives bin 18 a count of 1 at weight 1; the total is 48.
  add({2.0f, 3.0f, 47.0f, 88.0f}, 5);
  hstcompend(5);
  const float sum = blkhst8.sumhst0(5);
  hstweight(5, 5, 2);
  EXPECT_EQ(blkhst8.nycthst0(1, 5), 46);
  EXPECT_EQ(blkhst8.nycthst0(10, 5), 1);
  EXPECT_EQ(blkhst8.nycthst0(18, 5), 1);
  EXPECT_EQ(blkhst8.ntothst0(5), 48);
  EXPECT_EQ(blkhst8.sumhst0(5), sum);
  EXPECT_EQ(blkhst8.itypehst0(5), 12);
}

// Each weighted histogram keeps its own weights: a later weighting of
// another histogram, or a failed one, leaves them.
TEST_F(HstTest, EachWeightedHistogramKeepsItsWeights) {
  add({10.0f}, 11);
  hstweight(12, 11, 1);
  // Weights are indexed by bin and by weighted histogram, so the dip weighting into 10 must not
  // touch column 12.
  const float plunge1 = blkhst8.weight1(1, 12);
  add({10.0f}, 5);
  hstweight(10, 5, 2);
  EXPECT_EQ(blkhst8.weight1(1, 12), plunge1);
  EXPECT_NEAR(blkhst8.weight1(1, 10), 22.904, 5e-4);
  // a failing weighting into 12: plunge areas on 0..180
  float xmin = 0.0f, xmax = 180.0f;
  int nbin = 36, ntic = 2, nlab = 3, ih = 11;
  std::string label = "Plunge";
  // Axis 11, shared by 11 and 12, becomes 0..180, so the next plunge weighting of 12 fails past
  // 90.
  shstxbin2(xmin, xmax, nbin, ntic, nlab, label, ih, 1);
  const float before = blkhst8.weight1(1, 12);
  hstweight(12, 11, 1);
  EXPECT_EQ(blkhst8.weight1(1, 12), before);
  EXPECT_NEAR(blkhst8.weight1(1, 10), 22.904, 5e-4);
}

TEST_F(HstTest, PlungeAreaBeyondNinetyStops) {
  float xmin = 0.0f, xmax = 180.0f;
  int nbin = 36, ntic = 2, nlab = 3, ih = 11;
  std::string label = "Plunge";
  // shstxbin2 takes its settings in variables, with mode 1.
  shstxbin2(xmin, xmax, nbin, ntic, nlab, label, ih, 1);
  add({10.0f}, 11);
  add({10.0f}, 12);
  tc_.clear();
  hstweight(12, 11, 1);
  // Interval 19 runs from 90 to 95; sin 95 - sin 90 is about -0.004, which is below zero, so the
  // weighting stops.
  EXPECT_EQ(out(), error_block("hstweight", {" initial  histogram nb =  11", " weighted histogram nb =  12",
                                             " initial  X index      =  11", " weighted X index      =  11",
                                             " Plunge area correction problem:", " Interval nb =  19",
                                             "          X1 =       90.000", "          X2 =       95.000",
                                             " Area = sin(X2)-sin(X1)       -0.004", " ==> EXITING WITHOUT ACTION"}));
  EXPECT_EQ(blkhst8.itypehst0(12), 0);
  EXPECT_EQ(blkhst8.nycthst0(4, 12), 0);
  EXPECT_EQ(blkhst8.ntothst0(12), 0);
}

// Each case holds a reason, the weighted and initial histogram numbers, the weight type, and the
// lines expected between the error head and the exit line.
struct RefusedCase {
  const char* why;
  int ihw, ihi, iwtype;
  std::vector<std::string> body;
};

TEST_F(HstTest, RefusedWeightingsChangeNothing) {
  add({10.0f}, 5);
  add({10.0f}, 11);
  add({10.0f}, 4);
  // The cleared histogram 3 gets type 0, which triggers the "initial type < 1" case; histogram 4
  // sits on axis 4 while 10 sits on axis 5, which triggers the "different axes" case.
  hstclear(3);
  const std::vector<RefusedCase> cases = {
      {"initial number", 10, 13, 2,
       {" maximum number of histograms =  12", " current number of histograms =  12",
        " initial histogram nb         =  13", " nb is outside [   1 ,  12 ]"}},
      {"initial never filled", 10, 3, 2,
       {" initial histogram nb =   3", " histogram type       =   0", " initial type < 1"}},
      {"weighted number", 0, 5, 2,
       {" maximum number of histograms =  12", " current number of histograms =  12",
        " weighted histogram nb        =   0", " nb is outside [   1 ,  12 ]"}},
      {"different axes", 10, 4, 2,
       {" initial  histogram nb =   4", " weighted histogram nb =  10", " initial  X index      =   4",
        " weighted X index      =   5", " ==> DIFFERENT X AXIS "}},
      {"weight type", 10, 5, 3,
       {" initial  histogram nb =   5", " weighted histogram nb =  10", " weight type           =   3",
        " type is outside [1, 2]"}},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.why);
    // A copy of the whole store is taken before each call; the four tables compared below must
    // come out unchanged.
    const Blkhst8 before = blkhst8;
    tc_.clear();
    hstweight(c.ihw, c.ihi, c.iwtype);
    // The expected output is the error head, the case's lines, the exit line and the error tail.
    std::string want = test::error_head("hstweight");
    for (const auto& l : c.body) want += l + "\n";
    want += " ==> EXITING WITHOUT ACTION\n" + test::error_tail();
    EXPECT_EQ(out(), want);
    EXPECT_EQ(blkhst8.itypehst0.v, before.itypehst0.v);
    EXPECT_EQ(blkhst8.nycthst0.v, before.nycthst0.v);
    EXPECT_EQ(blkhst8.weight1.v, before.weight1.v);
    EXPECT_EQ(blkhst8.labelhst0.v, before.labelhst0.v);
  }
}

}  // namespace
}  // namespace qor
