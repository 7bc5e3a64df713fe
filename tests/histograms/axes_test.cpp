// The count in use, the x axis of a histogram and the axis bins: modes,
// checks, the histogram-number recovery and the menus' answers.  Expected
// lines follow the layouts (1x, a, 1x, i3; f12.3 for reals); counts and
// widths are worked out by hand from the ranges typed.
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

// Describes one shstnb call: the start count, the mode, the answers to feed, the expected stored
// count, whether the output starts with the error block, and whether the menu is shown.
struct NbCase {
  const char* why;
  int nb;
  int mode;
  std::vector<std::string> keys;
  int stored;
  bool block;
  bool menu;
};

TEST_F(HstTest, CountInUse) {
  // The maximum is 12. A count of 13 or -1 is reset to 12 and the menu opens. In the last case, 0
  // is refused at the menu prompt and 4 is then taken.
  const std::vector<NbCase> cases = {
      {"0 is stored without a question", 0, 1, {}, 0, false, false},
      {"13: the error block, 12, then the menu", 13, 1, {"", "99"}, 12, true, true},
      {"-1 likewise", -1, 1, {"", "99"}, 12, false, true},
      {"mode 3 returns the count in use", 5, 3, {}, 12, false, false},
      {"mode 0 accepts 0 too, then asks", 0, 0, {"99"}, 0, false, true},
      {"menu answer 100 takes 1..12", 6, 0, {"100", "0", "", "4", "99"}, 4, false, true},
  };
  for (const NbCase& c : cases) {
    SCOPED_TRACE(c.why);
    tc_.clear();
    // Each case starts from 12 histograms in use. This is what makes mode 3 return 12 whatever
    // count is passed in.
    blkhst8.nusehst0 = 12;
    std::string k;
    // Each answer becomes one input line, so "" is an empty line.
    for (const auto& s : c.keys) k += s + "\n";
    tc_.set_keyboard(k);
    int nb = c.nb;
    shstnb(nb, c.mode);
    EXPECT_EQ(nb, c.stored);
    EXPECT_EQ(blkhst8.nusehst0, c.stored);
    if (c.block) {
      // rfind(text, 0) == 0 means the output begins with text: here, the error block immediately
      // followed by the menu head.
      EXPECT_EQ(out().rfind(error_block("shstnb", {" setting nb of histogram =  13", " maximum nb of histogram =  12",
                                                   " ==> RESET nb of histogram to max=  12"}) +
                                head("shstnb"),
                            0),
                0u)
          << out();
    }
    EXPECT_EQ(has(out(), head("shstnb")), c.menu);
    // With no menu expected, the call must print nothing at all.
    if (!c.menu) {
      EXPECT_EQ(out(), "");
    }
  }
}

TEST_F(HstTest, CountMenuLines) {
  keyboard({"99"});
  int nb = 7;
  // Mode 0 opens the menu with 7 shown as the new count. The stored count stays 12 until a choice
  // is made.
  shstnb(nb, 0);
  // Only the menu before the " Enter" prompt is compared.
  EXPECT_EQ(out().substr(0, out().find(" Enter")),
            head("shstnb") + lines({" " + test::kDash43, " Setting number of histograms", " " + test::kDash43,
                                    " Maximum nb of histograms:  12", " Current nb of histograms:  12",
                                    " New     nb of histograms:   7", " " + test::kDash43,
                                    " Choose nb of histograms ...100", " " + test::kDash43,
                                    " EXIT .......................99"}) +
                test::tail() + " ..........................................\n");
}

// An axis number outside 1..12 falls back to the histogram's own number
// (histogram 10 shares axis 5, so 10 is not what it had).
TEST_F(HstTest, AxisNumberOutsideIsTheHistogramsOwn) {
  keyboard({"", "99"});
  int ix = 13;
  int ih = 10;
  shstxind(ix, ih, 1);
  // The error block lists the histogram, the counts, and the axis bounds, then resets the axis to
  // the histogram number, 10.
  EXPECT_EQ(out().rfind(error_block("shstxind", {" histogram nb =  10", " current number of histograms =  12",
                                                 " maximum number of histograms =  12", " X axis nb    =  13",
                                                 " maximum number of X axis     =  12",
                                                 " axis nb is outside [   1 ,  12 ]", " ==> RESET axis nb =  10"}) +
                            head("shstxind"),
                        0),
            0u)
      << out();
  // The axis menu that follows shows the old axis 5 beside the proposed 10.
  EXPECT_TRUE(has(out(), lines({" Current X axis index    :   5", " New     X axis index    :  10"})));
  EXPECT_EQ(ix, 10);
  EXPECT_EQ(blkhst8.ixhst0(10), 10);
}

TEST_F(HstTest, AxisNumberModes) {
  struct Case {
    const char* why;
    int ix, mode, expect;
    bool printed;
  };
  for (const Case& c : {Case{"mode 1 sets", 7, 1, 7, false}, Case{"mode 3 fetches", 1, 3, 5, false},
                        Case{"mode 5 gives the own number", 1, 5, 10, true}}) {
    SCOPED_TRACE(c.why);
    tc_.clear();
    // Each case starts with histogram 10 on axis 5.
    blkhst8.ixhst0(10) = 5;
    int ix = c.ix;
    int ih = 10;
    // Mode 1 stores 7 silently, mode 3 returns the stored 5, and mode 5 stores the histogram's own
    // number, 10, and prints a message.
    shstxind(ix, ih, c.mode);
    EXPECT_EQ(ix, c.expect);
    EXPECT_EQ(blkhst8.ixhst0(10), c.expect);
    EXPECT_EQ(out(), c.printed ? head("shstxind") + lines({" INITIALISING X AXIS INDEX OF HISTOGRAM NB:  10"}) : "");
  }
}

// The caller's axis values, given to shstxbin2 for histogram 3.
struct Axis {
  // The defaults give 10 bins of width 1 over 0..10. The fields are passed by reference, so the
  // checks after each call also see the corrected values.
  float xmin = 0.0f, xmax = 10.0f;
  int nbin = 10, ntic = 1, nlab = 1;
  std::string label = "Test axis";
};

// Describes one mode-1 call of shstxbin2: the axis given, the answers, the expected start of the
// output, whether the menu opens, and the stored bin count, tic spacing and range ends.
struct CheckCase {
  const char* why;
  Axis a;
  std::vector<std::string> keys;
  std::string first;  // what the console starts with
  bool menu;
  int nbin, ntic;
  float xmin, xmax;
};

TEST_F(HstTest, AxisChecksInModeOne) {
  const std::string nbin0 = error_block("shstxbin", {" nb of intervals =   0", " is outside [   1 , 180 ]",
                                                     " ==> RESET nb of intervals to max = 180"});
  // Bin counts outside [1, 180] become 180 and open the menu. The equal bounds 5 and 5 are
  // reported as xmin > xmax and reset to 0..10. A tic spacing of 0, or one above the bin count, is
  // only warned about and set equal to the bin count.
  const std::vector<CheckCase> cases = {
      {"0 bins: 180 and the menu", {0.0f, 10.0f, 0, 1, 1, "a"}, {"", "99"}, nbin0 + head("shstxbin"), true, 180,
       1, 0.0f, 10.0f},
      {"181 bins likewise", {0.0f, 10.0f, 181, 1, 1, "a"}, {"", "99"},
       error_block("shstxbin", {" nb of intervals = 181", " is outside [   1 , 180 ]",
                                " ==> RESET nb of intervals to max = 180"}),
       true, 180, 1, 0.0f, 10.0f},
      {"equal bounds: 0..10 and the menu", {5.0f, 5.0f, 10, 2, 1, "a"}, {"", "99"},
       error_block("shstxbin", {" xmin =        5.000", " xmax =        5.000", " xmin > xmax", " ==> RESET to:",
                                " xmin =        0.000", " xmax =       10.000"}) +
           head("shstxbin"),
       true, 10, 2, 0.0f, 10.0f},
      {"tic 0: the warning, tic = bins, no menu", {0.0f, 10.0f, 10, 0, 1, "a"}, {""},
       warning_block("shstxbin", {" nb of intervals             =  10", " nb of intervals within tics =   0",
                                  " ==> RESET nb of intervals within tics =  10"}),
       false, 10, 10, 0.0f, 10.0f},
      {"tic above the bins likewise", {0.0f, 10.0f, 4, 6, 1, "a"}, {""},
       warning_block("shstxbin", {" nb of intervals             =   4", " nb of intervals within tics =   6",
                                  " ==> RESET nb of intervals within tics =   4"}),
       false, 4, 4, 0.0f, 10.0f},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.why);
    tc_.clear();
    std::string k;
    for (const auto& s : c.keys) k += s + "\n";
    tc_.set_keyboard(k);
    // The axis is copied because the call writes corrections back into it.
    Axis a = c.a;
    int ih = 3;
    shstxbin2(a.xmin, a.xmax, a.nbin, a.ntic, a.nlab, a.label, ih, 1);
    EXPECT_EQ(out().rfind(c.first, 0), 0u) << out();
    EXPECT_EQ(has(out(), head("shstxbin")), c.menu);
    if (!c.menu) {
      // Without the menu, the whole output is exactly the warning block.
      EXPECT_EQ(out(), c.first);
    }
    const Blkhst8& b = blkhst8;
    EXPECT_EQ(b.nbinhst0(3), c.nbin);
    EXPECT_EQ(b.nxtichst0(3), c.ntic);
    // Edges are indexed 0..nbin, so edge 0 is xmin and edge nbin is xmax.
    EXPECT_EQ(b.xbndhst0(0, 3), c.xmin);
    EXPECT_EQ(b.xbndhst0(c.nbin, 3), c.xmax);
    EXPECT_EQ(a.nbin, c.nbin);
    EXPECT_EQ(a.ntic, c.ntic);
  }
}

struct MenuCase {
  const char* why;
  std::vector<std::string> keys;
  std::vector<std::string> shown;  // lines the run must show, in this order
  int nbin;
  int ntic;
};

// Answers of the bin menu on the range 0..10 with 10 bins, tic 5.
TEST_F(HstTest, AxisMenuAnswers) {
  const std::string nbin0 = error_block("shstxbin", {" nb of intervals =   0", " is outside [   1 , 180 ]",
                                                     " ==> RESET nb of intervals to max = 180"});
  // The bin count is the integer part of range over width: 10/7.5 = 1.33 gives 1 bin, 10/3 = 3.33
  // gives 3, and 10/11 = 0.91 gives 0. Zero bins triggers the error, which sets 180 bins of 10/180
  // = 0.056. For the width 2.5 case, 4 bins pull the tic spacing down from 5 to 4. Label spacing
  // is limited to 10 bins / 5 = 2.
  const std::vector<MenuCase> cases = {
      {"width 7.5: one bin of 10", {"500", "7.5", "", "99"}, {" adjusted interval width       10.000\n"}, 1, 1},
      {"width 3: three bins of 3.333", {"500", "3", "", "99"}, {" adjusted interval width        3.333\n"}, 3, 3},
      {"width 11: the width typed, then 0 bins reported and 180",
       {"500", "11", "", "99"},
       {" adjusted interval width       11.000\n", nbin0, " interval size ..................500        0.056\n"},
       180,
       5},
      {"a width of 0 or less is asked again",
       {"500", "-2", "", "2.5", "", "99"},
       {error_block("shstxbin", {" interval width       -2.000", " REQUIRED interval size > 0", " ==> ASK AGAIN"}),
        " adjusted interval width        2.500\n"},
       4,
       4},
      {"fewer bins than the tic spacing: warned at the next pass",
       {"400", "3", "", "99"},
       {warning_block("shstxbin", {" nb of intervals             =   3", " nb of intervals within tics =   5",
                                   " ==> RESET nb of intervals within tics =   3"})},
       3,
       3},
      {"tic spacing inside 1..bins", {"450", "11", "", "2", "99"}, {" bins within major tics .........450   2\n"}, 10, 2},
      {"label spacing bounded by bins / tic", {"460", "3", "", "2", "99"},
       {" inside  [1,2]\n", " major intervals between labels .460   2\n"}, 10, 5},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.why);
    tc_.clear();
    std::string k;
    for (const auto& s : c.keys) k += s + "\n";
    tc_.set_keyboard(k);
    Axis a{0.0f, 10.0f, 10, 5, 1, "a"};
    int ih = 3;
    shstxbin2(a.xmin, a.xmax, a.nbin, a.ntic, a.nlab, a.label, ih, 0);
    // Each search starts where the previous match was found, so the lines must appear in the
    // listed order.
    std::size_t at = 0;
    for (const auto& s : c.shown) {
      at = out().find(s, at);
      ASSERT_NE(at, std::string::npos) << s << "\n" << out();
    }
    EXPECT_EQ(blkhst8.nbinhst0(3), c.nbin);
    EXPECT_EQ(blkhst8.nxtichst0(3), c.ntic);
    // The upper edge stays at 10 for every bin count, because the range is kept and the width is
    // adjusted to fit it.
    EXPECT_EQ(blkhst8.xbndhst0(c.nbin, 3), 10.0f);
  }
}

TEST_F(HstTest, AxisMenuIntroducesTheWidth) {
  keyboard({"500", "5", "99"});
  Axis a;
  int ih = 3;
  // The width prompt is preceded by the note that the width will be readjusted.
  shstxbin2(a.xmin, a.xmax, a.nbin, a.ntic, a.nlab, a.label, ih, 0);
  EXPECT_TRUE(has(out(), lines({" " + test::kDash43, " The interval width you enter below", "   need not be accurate.",
                                " It will be readjusted so that", "   the whole range remains a multiple of it",
                                " " + test::kDash43})));
}

// Histogram 0 with 12 in use: the count menu proposes 13 (refused: 12), the
// axis menu of histogram 12 proposes axis 12; then the bin menu opens.
TEST_F(HstTest, AxisBinsRecoverTheHistogramNumber) {
  // Histogram 0 is outside 1..12, which triggers a chain. The count menu proposes 13, which is cut
  // back to 12. The axis menu of histogram 12 offers axis 12 where 11 was stored. The bin menu
  // then opens for histogram 12.
  keyboard({"", "99", "99", "", "99"});
  Axis a{0.0f, 90.0f, 18, 2, 3, "Weighted"};
  int ih = 0;
  shstxbin2(a.xmin, a.xmax, a.nbin, a.ntic, a.nlab, a.label, ih, 1);
  const std::string& o = out();
  std::vector<std::string> order = {
      error_head("shstxbin") + lines({" histogram nb =   0", " current number of histograms =  12",
                                      " maximum number of histograms =  12", " nb is outside [   1 ,  12 ]"}) +
          error_block("shstnb", {" setting nb of histogram =  13", " maximum nb of histogram =  12",
                                 " ==> RESET nb of histogram to max=  12"}) +
          head("shstnb"),
      head("shstxind"),
      lines({" Current X axis index    :  11", " New     X axis index    :  12"}),
      " ==> RESET histogram nb =  12\n" + error_tail() + head("shstxbin"),
      " Histogram nb            :  12\n",
  };
  std::size_t at = 0;
  for (const auto& s : order) {
    at = o.find(s, at);
    ASSERT_NE(at, std::string::npos) << s << "\n" << o;
  }
  // The output must start with the first expected part: the shstxbin error and, directly after it,
  // the shstnb block.
  EXPECT_EQ(o.rfind(order[0], 0), 0u);
  EXPECT_EQ(ih, 12);
  EXPECT_EQ(blkhst8.nusehst0, 12);
  EXPECT_EQ(blkhst8.ixhst0(12), 12) << "the axis proposed was taken";
  EXPECT_EQ(blkhst8.nbinhst0(12), 18);
  // Labels are stored blank-padded to 25 characters.
  EXPECT_EQ(blkhst8.labelhst0(5, 12), "Weighted                 ");
}

TEST_F(HstTest, AxisIsSharedLabelIsNot) {
  // This count is set so the test can check that shstxbin2 leaves it untouched.
  blkhst8.ntothst0(10) = 33;
  Axis a{0.0f, 90.0f, 9, 3, 1, "Dip only"};
  int ih = 5;
  // Histograms 5 and 10 share one axis, so mode 1 on histogram 5 changes the bins that histogram
  // 10 uses. Nine bins over 0..90 put edge 1 at 10.
  shstxbin2(a.xmin, a.xmax, a.nbin, a.ntic, a.nlab, a.label, ih, 1);
  EXPECT_EQ(out(), "");
  const Blkhst8& b = blkhst8;
  EXPECT_EQ(b.nbinhst0(b.ixhst0(10)), 9);
  EXPECT_EQ(b.xbndhst0(1, b.ixhst0(10)), 10.0f);
  // Labels are kept per histogram, so histogram 10 keeps its own label.
  EXPECT_EQ(b.labelhst0(5, 10), "Dip or Plunge            ");
  EXPECT_EQ(b.labelhst0(5, 5), "Dip only                 ");
  EXPECT_EQ(b.ntothst0(10), 33);
}

TEST_F(HstTest, AxisFetchResetAndLabelLength) {
  // mode 3 into a 35-character text: the 25 stored characters and 10 blanks;
  // the edges are rebuilt the same
  Axis a;
  a.label = std::string(35, '#');
  int ih = 1;
  // Mode 3 returns histogram 1's stored axis into the arguments and prints nothing.
  shstxbin2(a.xmin, a.xmax, a.nbin, a.ntic, a.nlab, a.label, ih, 3);
  EXPECT_EQ(out(), "");
  EXPECT_EQ(a.xmin, 0.0f);
  EXPECT_EQ(a.xmax, 1.0f);
  EXPECT_EQ(a.nbin, 100);
  EXPECT_EQ(a.ntic, 10);
  EXPECT_EQ(a.nlab, 5);
  EXPECT_EQ(a.label, "r0" + std::string(33, ' '));
  // The stored edge 50 is off from 0.5 by float rounding, and the exact value is pinned.
  EXPECT_EQ(blkhst8.xbndhst0(50, 1), 0.49999979f);

  // a longer label is stored cut to 25
  a.label = "An x label of thirty chars";
  // The 26-character label loses its last character.
  shstxbin2(a.xmin, a.xmax, a.nbin, a.ntic, a.nlab, a.label, ih, 1);
  EXPECT_EQ(blkhst8.labelhst0(5, 1), "An x label of thirty char");

  // mode 5: the setters' defaults, with the message
  ih = 3;
  shstxbin2(a.xmin, a.xmax, a.nbin, a.ntic, a.nlab, a.label, ih, 5);
  // Modes 3 and 1 printed nothing, so the mode-5 message is the entire output since the last
  // clear.
  EXPECT_EQ(out(), head("shstxbin") + lines({" INITIALISING X AXIS OF HISTOGRAM NB:   3"}));
  const Blkhst8& b = blkhst8;
  // The defaults are 10 bins over 0..10, a tic every 5, labels on every major tic, and
  // "X-undefined".
  EXPECT_EQ(b.nbinhst0(3), 10);
  EXPECT_EQ(b.xbndhst0(0, 3), 0.0f);
  EXPECT_EQ(b.xbndhst0(10, 3), 10.0f);
  EXPECT_EQ(b.nxtichst0(3), 5);
  EXPECT_EQ(b.nxlabhst0(3), 1);
  EXPECT_EQ(b.labelhst0(5, 3), "X-undefined              ");
}

}  // namespace
}  // namespace qor
