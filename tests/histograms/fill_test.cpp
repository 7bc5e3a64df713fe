// Filling a histogram: where each value lands at the ends of its axis (the
// single-precision margins of 2e-6 and 1e-5), the blocks of rejected and
// nearly-inside values, completion, and the refused histogram numbers.
// Bins and messages of the table are worked out by hand from the margins.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "hst_fixture.hpp"
#include "platform/numtext.hpp"

namespace qor {
namespace {

using test::error_block;
using test::has;
using test::HstTest;
using test::warning_block;

// Pads with blanks or cuts to 25 characters, the width labels are stored and compared at; "N = 0"
// becomes those five characters and 20 blanks.
std::string pad25(const std::string& s) {
  std::string t = s;
  t.resize(25, ' ');
  return t;
}

// Histogram 7 on an axis 0..10 of 10 bins of 1, x label "Ten".
void axis_ten() {
  float xmin = 0.0f, xmax = 10.0f;
  int nbin = 10, ntic = 1, nlab = 1, ih = 7;
  std::string label = "Ten";
  // Histogram 7 gets 10 bins from 0 to 10, so each bin is 1 wide and bin k covers k-1 up to k.
  shstxbin2(xmin, xmax, nbin, ntic, nlab, label, ih, 1);
  // Clearing after the axis is set leaves every count, total, rejection and sum of histogram 7 at
  // zero before any case adds to it.
  hstclear(7);
}

// Which console message a single add is expected to print: nothing, the "close enough" warning on
// either side, or the rejecting error on either side.
enum class Msg { none, warn_low, warn_high, err_low, err_high };

struct AddCase {
  const char* why;
  int ihst;    // 7 = the 0..10 axis; 4, 5, 1 = the standard 360, 90 and r0 axes
  float v;
  // Bins count from 1; 0 means the value is expected to be rejected and counted in nrejhst0
  // instead.
  int bin;     // 0: rejected
  Msg msg;
};

TEST_F(HstTest, WhereEachValueLands) {
  // nextafter gives the next float upward. At 360 the float spacing is 2^-15, about 3.05e-5, wider
  // than both margins, so no float lies inside either. At 90 it is 2^-17, about 7.6e-6, which
  // falls between the margins of 2e-6 and 1e-5.
  const float above360 = std::nextafter(360.0f, 400.0f);
  const float above90 = std::nextafter(90.0f, 100.0f);
  // A NaN fails every comparison; the table expects it rejected with the message for values above
  // the axis.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Near 10 the float spacing is about 9.5e-7. 10.000001f lies about 1e-6 above the top, inside
  // the 2e-6 margin, and lands silently in bin 10. 10.000005f lies about 4.8e-6 above, between the
  // margins, and lands there with a warning. 10.0001f lies beyond 1e-5 and is rejected. Mirrored
  // below 0, the same holds for bin 1.
  const std::vector<AddCase> cases = {
      {"lowest edge", 7, 0.0f, 1, Msg::none},
      {"an inner edge opens the next bin", 7, 1.0f, 2, Msg::none},
      {"just below the top", 7, 9.999f, 10, Msg::none},
      {"the top edge", 7, 10.0f, 10, Msg::none},
      {"inside the near margin above", 7, 10.000001f, 10, Msg::none},
      {"between the margins above", 7, 10.000005f, 10, Msg::warn_high},
      {"beyond the far margin above", 7, 10.0001f, 0, Msg::err_high},
      {"inside the near margin below", 7, -0.000001f, 1, Msg::none},
      {"between the margins below", 7, -0.000005f, 1, Msg::warn_low},
      {"beyond the far margin below", 7, -0.0001f, 0, Msg::err_low},
      {"not a number", 7, nan, 0, Msg::err_high},
      {"360 itself", 4, 360.0f, 72, Msg::none},
      {"both margins vanish at 360", 4, above360, 0, Msg::err_high},
      {"the near margin vanishes at 90", 5, above90, 18, Msg::warn_high},
      {"r0 0.2 below the accumulated edge 20", 1, 0.2f, 20, Msg::none},
      {"r0 0.5 above the accumulated edge 50", 1, 0.5f, 51, Msg::none},
  };
  // The axis of histogram 7 is set once; each case clears only its own histogram, and histograms
  // 4, 5 and 1 keep the standard axes the fixture set up.
  axis_ten();
  for (const AddCase& c : cases) {
    SCOPED_TRACE(c.why);
    // Clearing the histogram and the console text makes each case start from zero counts and empty
    // output, so nothing left by the previous case can pass for this one's.
    hstclear(c.ihst);
    tc_.clear();
    const float v = c.v;
    hstadd(&v, 1, c.ihst);
    // The bin count is read from the axis this histogram uses, so the loop covers all bins of the
    // 10-, 72- or 18-bin axis or of the r0 axis alike.
    const int nb = blkhst8.nbinhst0(blkhst8.ixhst0(c.ihst));
    // Exactly one bin, the expected one, holds a count of 1; for a rejected value every bin stays
    // 0.
    for (int k = 1; k <= nb; ++k) EXPECT_EQ(blkhst8.nycthst0(k, c.ihst), k == c.bin ? 1 : 0) << "bin " << k;
    EXPECT_EQ(blkhst8.ntothst0(c.ihst), c.bin ? 1 : 0);
    EXPECT_EQ(blkhst8.nrejhst0(c.ihst), c.bin ? 0 : 1);
    // A rejected value must leave the sum at 0.0f. Comparing against v only when it was kept also
    // means the NaN case never compares NaN with NaN, which would always fail.
    EXPECT_EQ(blkhst8.sumhst0(c.ihst), c.bin ? v : 0.0f);
    // A type of 1 follows any add, kept or rejected; completion is what sets 2.
    EXPECT_EQ(blkhst8.itypehst0(c.ihst), 1);
    const std::string o = out();
    switch (c.msg) {
      case Msg::none: EXPECT_EQ(o, ""); break;
      case Msg::warn_low: EXPECT_TRUE(has(o, " Value below lowest histogram bin\n  but close enough\n")) << o; break;
      case Msg::warn_high: EXPECT_TRUE(has(o, " Value above highest histogram bin\n  but close enough\n")) << o; break;
      case Msg::err_low: EXPECT_TRUE(has(o, " VALUE BELOW LOWEST HISTOGRAM BIN\n")) << o; break;
      case Msg::err_high: EXPECT_TRUE(has(o, " VALUE ABOVE HIGHEST HISTOGRAM BIN\n")) << o; break;
    }
  }
}

TEST_F(HstTest, BlocksOfValuesOutsideTheAxis) {
  axis_ten();
  // The values come in the same order as the four blocks expected below: error above, warning
  // above, error below, warning below.
  const float vals[] = {10.0001f, 10.000005f, -0.0001f, -0.000005f};
  hstadd(vals, 4, 7);
  // Lines are compared whole, so the label "Ten" is padded to the 25 characters it is stored in.
  const std::string label = " X axis label     = " + pad25("Ten");
  const std::string want =
      error_block("hstadd", {" VALUE ABOVE HIGHEST HISTOGRAM BIN", " Histogram number =   7", label,
                             " highest bin value =       10.000", " Value            =       10.000",
                             " ==> Value is discarded"}) +
      warning_block("hstadd", {" Value above highest histogram bin", "  but close enough", " Histogram number =   7",
                               label, " highest bin value =       10.000", " Value            =       10.000",
                               " ==> Value added to last bin"}) +
      error_block("hstadd", {" VALUE BELOW LOWEST HISTOGRAM BIN", " Histogram number =   7", label,
                             " Lowest bin value =        0.000", " Value            =       -0.000",
                             " ==> Value is discarded"}) +
      warning_block("hstadd", {" Value below lowest histogram bin", "  but close enough", " Histogram number =   7",
                               label, " lowest bin value =        0.000", " Value            =       -0.000",
                               " ==> Value added to first bin"});
  // Values print with three decimals, so 10.0001 and 10.000005 both show as 10.000 and the two
  // small negative values as -0.000.
  EXPECT_EQ(out(), want);
  // The two far values are rejected; the two near ones go to bins 10 and 1, one each.
  EXPECT_EQ(blkhst8.nrejhst0(7), 2);
  EXPECT_EQ(blkhst8.ntothst0(7), 2);
  EXPECT_EQ(blkhst8.nycthst0(1, 7), 1);
  EXPECT_EQ(blkhst8.nycthst0(10, 7), 1);
}

TEST_F(HstTest, AddingNothingOnlySetsTheState) {
  axis_ten();
  const float v[] = {3.0f};
  hstadd(v, 1, 7);
  // Completing first sets the type to 2, so the adds below can be seen to move it back to 1.
  hstcompend(7);
  const Blkhst8 before = blkhst8;
  tc_.clear();
  // Counts of 0 and -3 print nothing and leave counts, totals and sums as they were; only the type
  // changes.
  hstadd(v, 0, 7);
  hstadd(v, -3, 7);
  EXPECT_EQ(out(), "");
  EXPECT_EQ(blkhst8.itypehst0(7), 1);
  // Restores the one field the adds changed; the comparisons below cover counts, totals and sums.
  blkhst8.itypehst0(7) = before.itypehst0(7);
  EXPECT_EQ(blkhst8.nycthst0.v, before.nycthst0.v);
  EXPECT_EQ(blkhst8.ntothst0.v, before.ntothst0.v);
  EXPECT_EQ(blkhst8.sumhst0.v, before.sumhst0.v);
}

TEST_F(HstTest, CompletingWithoutRetainedValues) {
  axis_ten();
  // 50 and -50 lie far outside 0..10, so no value is retained and both are rejected.
  const float far[] = {50.0f, -50.0f};
  hstadd(far, 2, 7);
  tc_.clear();
  hstcompend(7);
  // With nothing retained, completion prints one error with the retained and rejected numbers and
  // sets the average to zero.
  EXPECT_EQ(out(), error_block("hstcompend", {" histogram nb           =   7", " nb of retained data    =   0",
                                              " nb of rejected data    =   2", " ==> SETTING AVERAGE    =        0.000"}));
  EXPECT_EQ(blkhst8.avghst0(7), 0.0f);
  EXPECT_EQ(blkhst8.ymaxhst0(7), 0.0f);
  EXPECT_EQ(blkhst8.modehst0(7), 0);
  // Completion still writes the total into label 6, here with a total of 0.
  EXPECT_EQ(blkhst8.labelhst0(6, 7), pad25("N = 0"));
  EXPECT_EQ(blkhst8.itypehst0(7), 2);
}

// Every bin of the 0..10 axis gets k values (k = 1..10, bin 4 gets 7);
// the methods set the y extremes from the smallest count and the mode.
TEST_F(HstTest, CompletingByEachMethod) {
  struct Case {
    int method;
    float ymin, ymax;
  };
  // Method 0 keeps the preset y range of -2 to 99. Method 1 sets only ymax, to the mode's count of
  // 10. Method 2 sets only ymin, to the smallest count of 1. Method 3 sets both.
  const Case cases[] = {{0, -2.0f, 99.0f}, {1, -2.0f, 10.0f}, {2, 1.0f, 99.0f}, {3, 1.0f, 10.0f}};
  axis_ten();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    hstclear(7);
    for (int k = 1; k <= 10; ++k) {
      // Bin k gets k values, but bin 4 gets 7. The total is then 1+2+3+7+5+...+10 = 58, the mode
      // is bin 10 with 10 values, and the smallest count is in bin 1 with 1 value.
      const int n = k == 4 ? 7 : k;
      for (int j = 0; j < n; ++j) {
        // k - 0.5 is the centre of bin k on this axis, so each value lands well inside its bin.
        const float v = static_cast<float>(k) - 0.5f;
        hstadd(&v, 1, 7);
      }
    }
    // Method and y range are written straight into the store after filling, so only completion
    // decides what changes.
    blkhst8.nyextyphst0(7) = c.method;
    blkhst8.yminhst0(7) = -2.0f;
    blkhst8.ymaxhst0(7) = 99.0f;
    // Switching label 6 off shows that completion writes the "N = 58" text but leaves the switch
    // as found.
    blkhst8.onlabelhst0(6, 7) = 0;
    tc_.clear();
    hstcompend(7);
    EXPECT_EQ(out(), "");
    EXPECT_EQ(blkhst8.modehst0(7), 10);
    EXPECT_EQ(blkhst8.minihst0(7), 1);
    EXPECT_EQ(blkhst8.yminhst0(7), c.ymin);
    EXPECT_EQ(blkhst8.ymaxhst0(7), c.ymax);
    EXPECT_EQ(blkhst8.ntothst0(7), 58);
    // 1*0.5 + 2*1.5 + 3*2.5 + 7*3.5 + 5*4.5 + ... + 10*9.5 = 368
    EXPECT_FLOAT_EQ(blkhst8.sumhst0(7), 368.0f);
    EXPECT_FLOAT_EQ(blkhst8.avghst0(7), 368.0f / 58.0f);
    EXPECT_EQ(blkhst8.labelhst0(6, 7), pad25("N = 58"));
    EXPECT_EQ(blkhst8.onlabelhst0(6, 7), 0);
    EXPECT_EQ(blkhst8.itypehst0(7), 2);
  }
}

TEST_F(HstTest, RefusedNumbersChangeNothing) {
  struct Case {
    const char* name;
    int ihst;
    int inuse;
    // The call under test, given the histogram number; the hstadd lambdas capture v by reference,
    // and v outlives the loop.
    std::function<void(int)> call;
  };
  const float v = 1.0f;
  // 13 is above the 12 in use and 0 is below 1. 5 is above the 4 in use, and with 0 in use even 1
  // is refused.
  const std::vector<Case> cases = {
      {"hstclear", 13, 12, [](int ih) { hstclear(ih); }},
      {"hstadd", 0, 12, [&v](int ih) { hstadd(&v, 1, ih); }},
      {"hstcompend", 5, 4, [](int ih) { hstcompend(ih); }},
      {"hstadd", 1, 0, [&v](int ih) { hstadd(&v, 1, ih); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.ihst));
    // nusehst0 is set before the store is copied, so the comparison below sees only what the call
    // changed.
    blkhst8.nusehst0 = c.inuse;
    const Blkhst8 before = blkhst8;
    tc_.clear();
    c.call(c.ihst);
    // The printed range runs from 1 to the number in use, not to the maximum of 12; fmt_i gives
    // the numbers a width of 3.
    EXPECT_EQ(out(), error_block(c.name, {" maximum number of histograms =  12",
                                          " current number of histograms = " + fmt_i(c.inuse, 3),
                                          " histogram nb = " + fmt_i(c.ihst, 3),
                                          " nb is outside [   1 , " + fmt_i(c.inuse, 3) + " ]",
                                          " ==> EXITING WITHOUT ACTION"}));
    // The whole arrays are compared, so a refused call must change no type, count or rejection of
    // any histogram.
    EXPECT_EQ(blkhst8.itypehst0.v, before.itypehst0.v);
    EXPECT_EQ(blkhst8.nycthst0.v, before.nycthst0.v);
    EXPECT_EQ(blkhst8.nrejhst0.v, before.nrejhst0.v);
  }
}

}  // namespace
}  // namespace qor
