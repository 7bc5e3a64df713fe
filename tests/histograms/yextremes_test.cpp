// The y axis of a histogram: the extremes method, the extremes and their
// estimate.  Estimates are worked by hand: ndata / nbin + coef sqrt(ndata)
// + 0.001, truncated (100 in 10 bins: 10 + 5 = 15; 1000 in 72: 13.89 +
// 15.81 = 29.70; 400 in 20: 20 + 10 = 30; 3000 in 72: 41.67 + 27.39 = 69.05).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hst_fixture.hpp"

namespace qor {
namespace {

using test::error_block;
using test::error_head;
using test::error_tail;
using test::has;
using test::head;
using test::HstTest;
using test::lines;
using test::warning_block;

// Mode 1 takes the type from the caller: 4 and -1 lie outside 0..3 and are reset to 0 with a
// warning, in the argument and in histogram 2's stored type alike, while 3 and 0 are kept without
// printing.
TEST_F(HstTest, ExtremesMethodFromTheCaller) {
  struct Case {
    const char* why;
    int value, stored;
    std::string printed;
  };
  // Builds the expected warning for a typed value v, already padded to the printed width of three
  // columns.
  const auto refused = [](const char* v) {
    return warning_block("shstyextype", {std::string(" y extrema type = ") + v, " outside [   0 ,   3 ]",
                                         " ==> RESET ihymaxtypea =   0"});
  };
  for (const Case& c : {Case{"4: warning, 0", 4, 0, refused("  4")}, Case{"-1: warning, 0", -1, 0, refused(" -1")},
                        Case{"3 silently", 3, 3, ""}, Case{"0 silently", 0, 0, ""}}) {
    SCOPED_TRACE(c.why);
    // Clearing the captured output lets each case compare only what it printed.
    tc_.clear();
    keyboard({""});
    int v = c.value;
    shstyextype(v, 2, 1);
    EXPECT_EQ(out(), c.printed);
    EXPECT_EQ(v, c.stored);
    EXPECT_EQ(blkhst8.nyextyphst0(2), c.stored);
  }
}

// Mode 2 opens the menu: 7 lies outside 0..3 and gets NO ACTION rather than a reset, the empty
// answer follows that warning, 2 is chosen and 99 leaves.
TEST_F(HstTest, ExtremesMethodMenuAndRefusedNumber) {
  keyboard({"7", "", "2", "99"});
  int v = 0;
  shstyextype(v, 2, 2);
  EXPECT_TRUE(has(out(), warning_block("shstyextype", {" y extrema type =   7", " outside [   0 ,   3 ]",
                                                       " ==> NO ACTION"})));
  EXPECT_TRUE(has(out(), lines({" ymin & ymax = last set ........0", " ymax = data mode ..............1",
                                " ymin = data minimum ...........2", " ymin & ymax = mode & mini......3"})));
  EXPECT_EQ(blkhst8.nyextyphst0(2), 2);
  tc_.clear();
  // Histogram 0 lies outside 1..12, so the call is refused and nothing is stored.
  shstyextype(v, 0, 1);
  EXPECT_EQ(out(), error_block("shstyextype", {" histogram nb =   0", " current number of histograms =  12",
                                               " maximum number of histograms =  12", " nb is outside [   1 ,  12 ]",
                                               " ==> NO ACTION"}));
}

// Mode 3 hands the stored extremes back through lo and hi, mode 1 stores the caller's pair as
// given, and mode 5 restores 0 and 10, all without printing.
TEST_F(HstTest, ExtremesModes) {
  blkhst8.yminhst0(3) = 1.5f;
  blkhst8.ymaxhst0(3) = 7.5f;
  float lo = 5.0f;
  float hi = 2.0f;
  int ih = 3;
  shstyext(lo, hi, ih, 3);
  EXPECT_EQ(lo, 1.5f);
  EXPECT_EQ(hi, 7.5f);
  lo = 5.0f;
  hi = 2.0f;
  shstyext(lo, hi, ih, 1);
  EXPECT_EQ(blkhst8.yminhst0(3), 5.0f) << "no check relates the two";
  EXPECT_EQ(blkhst8.ymaxhst0(3), 2.0f);
  shstyext(lo, hi, ih, 5);
  EXPECT_EQ(blkhst8.yminhst0(3), 0.0f);
  EXPECT_EQ(blkhst8.ymaxhst0(3), 10.0f);
  EXPECT_EQ(out(), "");
}

// Mode 2 prints the histogram and axis header, then the menu, where key 100 types ymax and key 200
// types ymin.
TEST_F(HstTest, ExtremesMenu) {
  blkhst8.modehst0(4) = 17;
  blkhst8.ntothst0(4) = 250;
  keyboard({"100", "25", "200", "1", "99"});
  float lo = 0.0f;
  float hi = 0.0f;
  int ih = 4;
  shstyext(lo, hi, ih, 2);
  EXPECT_TRUE(has(out(), lines({" histogram nb            :   4", " Current nb of histograms:  12",
                                " Maximum nb of histograms:  12", " " + std::string(32, '-'),
                                " X axis    nb              :   4", " Max nb of x axes          :  12",
                                " Current nb of x intervals :  72", " Max nb of x intervals     : 180",
                                " " + std::string(32, '-'), " current ymax              :       10.000",
                                " current ymin              :        0.000", " current mode              :       17",
                                " current min               :        0", " current number of data    :      250"})));
  // Each menu item is echoed with its key and the value just typed.
  EXPECT_TRUE(has(out(), lines({" estimated ymax ..............100       25.000",
                                " estimated ymin ..............200        1.000"})));
  EXPECT_EQ(blkhst8.ymaxhst0(4), 25.0f);
  EXPECT_EQ(blkhst8.yminhst0(4), 1.0f);
}

// Histogram 0: the count menu proposes one more histogram, then the menu of
// the last histogram in use opens, whatever the mode.
TEST_F(HstTest, ExtremesRecoverTheHistogramNumber) {
  struct Case {
    const char* why;
    int in_use;
    std::vector<std::string> keys;
    std::string count_part;
    int last;
  };
  // With 12 in use, the proposed 13 exceeds the maximum and is reset to 12, which adds an error
  // block before the count menu. With 3 in use, 4 is accepted directly.
  const std::vector<Case> cases = {
      {"12 in use: 13 is refused, 12",
       12,
       {"", "99", "", "99"},
       error_block("shstnb", {" setting nb of histogram =  13", " maximum nb of histogram =  12",
                              " ==> RESET nb of histogram to max=  12"}) +
           head("shstnb"),
       12},
      {"3 in use: 4 proposed and accepted", 3, {"99", "", "99"}, head("shstnb"), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    tc_.clear();
    blkhst8.nusehst0 = c.in_use;
    std::string k;
    for (const auto& s : c.keys) k += s + "\n";
    tc_.set_keyboard(k);
    float lo = 2.0f;
    float hi = 8.0f;
    int ih = 0;
    shstyext(lo, hi, ih, 1);
    // The refusal prints the count in use padded to four columns.
    const std::string n = c.in_use == 12 ? "  12" : "   3";
    const std::string first = error_head("shstyext") +
                              lines({" histogram nb =   0", " current number of histograms =" + n,
                                     " maximum number of histograms =  12", " nb is outside [   1 ," + n + " ]"}) +
                              c.count_part;
    // rfind at position 0 checks that the output begins with the refusal followed by the count
    // menu's head.
    EXPECT_EQ(out().rfind(first, 0), 0u) << out();
    // The recovered number is padded to four columns: 4 takes three spaces and 12 takes two.
    const std::string reset = " ==> RESET histogram nb =" + std::string(c.last < 10 ? "   " : "  ") +
                              std::to_string(c.last) + "\n" + error_tail() + head("shstyext");
    EXPECT_TRUE(has(out(), reset)) << out();
    // The recovered number comes back through ih, becomes the count in use, and mode 1 stores 2
    // and 8 in that histogram.
    EXPECT_EQ(ih, c.last);
    EXPECT_EQ(blkhst8.nusehst0, c.last);
    EXPECT_EQ(blkhst8.yminhst0(c.last), 2.0f);
    EXPECT_EQ(blkhst8.ymaxhst0(c.last), 8.0f);
  }
}

// An axis of nbin bins for histogram 3.
void bins_of_histogram3(int nbin) {
  float xmin = 0.0f;
  float xmax = static_cast<float>(nbin);
  int n = nbin;
  int tic = 1;
  int lab = 1;
  std::string label = "count";
  int ih = 3;
  // The axis runs from 0 to nbin with nbin intervals, one unit per bin, so the estimate divides by
  // nbin.
  shstxbin2(xmin, xmax, n, tic, lab, label, ih, 1);
}

// Modes 1 and 3 give the same estimate, and each also sets ymin to 0.
TEST_F(HstTest, ExtremesEstimate) {
  struct Case {
    int ndata, nbin;
    float ymax;
  };
  // With 0 in 18 bins, only the 0.001 is left, which truncates to 0.
  for (const Case& c : {Case{100, 10, 15.0f}, Case{1000, 72, 29.0f}, Case{400, 20, 30.0f}, Case{3000, 72, 69.0f},
                        Case{0, 18, 0.0f}}) {
    SCOPED_TRACE(std::to_string(c.ndata) + " in " + std::to_string(c.nbin));
    bins_of_histogram3(c.nbin);
    for (int mode : {1, 3}) {
      // Presetting ymin to 4 and lo to 9 shows that the estimate writes the zeros itself.
      blkhst8.yminhst0(3) = 4.0f;
      float lo = 9.0f;
      float hi = 0.0f;
      float coef = 0.5f;
      int ih = 3;
      shstyextest(lo, hi, c.ndata, coef, ih, mode);
      EXPECT_EQ(hi, c.ymax);
      EXPECT_EQ(lo, 0.0f);
      EXPECT_EQ(blkhst8.ymaxhst0(3), c.ymax);
      EXPECT_EQ(blkhst8.yminhst0(3), 0.0f);
    }
  }
  EXPECT_EQ(out(), "");
  // mode 5 first sets the coefficient to 0.5
  float lo = 0.0f;
  float hi = 0.0f;
  // A coefficient of 2 would give 10 + 20 = 30 for 100 in 10. Mode 5 resets it to 0.5, so the
  // result is 10 + 5 = 15.
  float coef = 2.0f;
  int ih = 3;
  bins_of_histogram3(10);
  shstyextest(lo, hi, 100, coef, ih, 5);
  EXPECT_EQ(coef, 0.5f);
  EXPECT_EQ(hi, 15.0f);
}

// Mode 0 opens the menu: 100 types ymax, 200 types ymin, and 300 takes a new coefficient and
// estimates ymax again. For example, 0.5 gives 10 + 5 = 15, overriding a typed 50.
TEST_F(HstTest, ExtremesEstimateMenu) {
  bins_of_histogram3(10);
  struct Case {
    const char* why;
    std::vector<std::string> keys;
    float ymax, ymin;
  };
  const std::vector<Case> cases = {
      {"a maximum typed stays", {"100", "50", "99"}, 50.0f, 0.0f},
      {"a new coefficient estimates again", {"100", "50", "300", "0.5", "99"}, 15.0f, 0.0f},
      {"coefficient 1: 10 + 10", {"300", "1", "99"}, 20.0f, 0.0f},
      {"a minimum typed stays through a new estimate", {"200", "3", "300", "1", "99"}, 20.0f, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    tc_.clear();
    std::string k;
    for (const auto& s : c.keys) k += s + "\n";
    tc_.set_keyboard(k);
    // The preset of 77 appears as the current ymax, so the expected 50, 15 or 20 shows that the
    // menu replaced it.
    blkhst8.ymaxhst0(3) = 77.0f;
    float lo = 0.0f;
    float hi = 0.0f;
    float coef = 0.5f;
    int ih = 3;
    shstyextest(lo, hi, 100, coef, ih, 0);
    EXPECT_EQ(blkhst8.ymaxhst0(3), c.ymax);
    EXPECT_EQ(blkhst8.yminhst0(3), c.ymin);
  }
  EXPECT_TRUE(has(out(), lines({" Y axis min-max estimation", " ymin = 0", " ymax = Ndata/Ninterval + coef * sqrt(Ndata)"})));
  // The current number of data stays 0, because histogram 3's total is never set. The 100 shown is
  // the estimate's argument.
  EXPECT_TRUE(has(out(), lines({" current ymax              :       77.000", " current ymin              :        0.000",
                                " current mode              :        0", " current number of data    :        0",
                                " estimated total nb of data:      100"})));
  // The coefficient typed after key 300 is echoed with three decimals.
  EXPECT_TRUE(has(out(), " coef.........................300        1.000\n"));
}

}  // namespace
}  // namespace qor
