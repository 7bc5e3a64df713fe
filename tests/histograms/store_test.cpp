// The store: the standard set the start-up leaves, the store's reset and its
// switch check, the list menu, and the clearing of one histogram.
// Expected values are the standard set's table, the reset table of the store
// and the line layouts (1x, a, 1x, i3 ...) of the routines.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "hst_fixture.hpp"

namespace qor {
namespace {

using test::error_block;
using test::has;
using test::head;
using test::HstTest;
using test::kDash43;
using test::lines;

// Cuts or pads s with spaces to exactly 25 characters, the stored label width.
std::string pad25(const std::string& s) {
  std::string t = s;
  t.resize(25, ' ');
  return t;
}

// One label's text and its on switch (0 or 1), as read through onlabelhst0.
struct Label {
  const char* text;
  int on;
};

// One row of the standard set: the histogram number, its x axis index, the outer edges, the bin,
// tic and label counts read per axis, the fill colour, and the eight labels.
struct Standard {
  int ihst;
  int axis;
  float xmin, xmax;
  int nbin, ntic, nlab;
  int colour;
  std::array<Label, 8> labels;
};

// The standard set: axis, bounds, bins, tic and label spacing, fill colour,
// and the eight labels (common ones, x label, "N", then each histogram's own).
const std::array<Standard, 12> kStandard = {{
    {1, 1, 0.0f, 1.0f, 100, 10, 5, 3,
     {{{"X", 0}, {"Y", 0}, {"-X", 0}, {"-Y", 0}, {"r0", 1}, {"TOP-UR", 1}, {"UL", 0}, {"N", 1}}}},
    {2, 2, 0.0f, 180.0f, 90, 5, 3, 3,
     {{{"X", 0}, {"Y", 0}, {"-X", 0}, {"-Y", 0}, {"Misfit angle", 1}, {"TOP-UR", 1}, {"UL", 0}, {"N", 1}}}},
    {3, 3, 0.0f, 180.0f, 90, 5, 3, 3,
     {{{"X", 0}, {"Y", 0}, {"-X", 0}, {"-Y", 0}, {"Average misfit angle", 1}, {"TOP-UR", 1}, {"UL", 0}, {"N", 1}}}},
    {4, 4, 0.0f, 360.0f, 72, 6, 3, 3,
     {{{"East", 1}, {"North", 1}, {"-X", 0}, {"-Y", 0}, {"Strike or Azimuth", 1}, {"TOP-UR", 1}, {"UL", 0}, {"N", 1}}}},
    {5, 5, 0.0f, 90.0f, 18, 2, 3, 3,
     {{{"Horizontal", 1}, {"Y", 0}, {"-X", 0}, {"Down vertical", 1}, {"Dip or Plunge", 1}, {"TOP-UR", 1}, {"UL", 0},
       {"N", 1}}}},
    {6, 6, -180.0f, 180.0f, 72, 6, 3, 3,
     {{{"Strike Sinistral", 1}, {"Updip Reverse", 1}, {"-X", 0}, {"Downdip Normal", 1}, {"Rake", 1}, {"TOP-UR", 1},
       {"UL", 0}, {"N", 1}}}},
    {7, 7, -180.0f, 180.0f, 72, 6, 3, 3,
     {{{"X", 0}, {"Y", 0}, {"-X", 0}, {"-Y", 0}, {"Longitude = X", 1}, {"TOP-UR", 1}, {"UL", 0}, {"N", 1}}}},
    {8, 8, -90.0f, 90.0f, 36, 6, 3, 3,
     {{{"X", 0}, {"Y", 0}, {"-X", 0}, {"-Y", 0}, {"Latitude = Y", 1}, {"TOP-UR", 1}, {"UL", 0}, {"N", 1}}}},
    {9, 9, 0.0f, 700.0f, 140, 10, 2, 3,
     {{{"X", 0}, {"Y", 0}, {"-X", 0}, {"-Y", 0}, {"Depth = Z", 1}, {"TOP-UR", 1}, {"UL", 0}, {"N", 1}}}},
    {10, 5, 0.0f, 90.0f, 18, 2, 3, 0,
     {{{"Horizontal", 1}, {"Y", 0}, {"-X", 0}, {"Down vertical", 1}, {"Dip or Plunge", 1}, {"TOP-UR", 0}, {"UL", 0},
       {"N", 1}}}},
    {11, 11, -90.0f, 90.0f, 36, 2, 3, 3,
     {{{"Horizontal", 1}, {"Up vertical", 1}, {"-X", 0}, {"Down vertical", 1}, {"Plunge", 1}, {"TOP-UR", 1},
       {"UL", 0}, {"N", 1}}}},
    {12, 11, -90.0f, 90.0f, 36, 2, 3, 0,
     {{{"Horizontal", 1}, {"Y", 0}, {"-X", 0}, {"Down vertical", 1}, {"Plunge", 1}, {"TOP-UR", 0}, {"UL", 0},
       {"N", 1}}}},
}};

TEST_F(HstTest, StandardSetAfterStartUp) {
  const Blkhst8& b = blkhst8;
  const Qorhisblk& q = qorhisblk;
  // The named histogram numbers in this order; for example, the dip histogram is 5, r0 is 1 and
  // the weighted dip and plunge copies are 10 and 12.
  const std::array<int, 12> numbers = {q.ihstaz,  q.ihstdip, q.ihstrak, q.ihstr0, q.ihstftm,  q.ihstftmav,
                                       q.ihstx,   q.ihsty,   q.ihstz,   q.ihstdipw, q.ihstpl, q.ihstplw};
  EXPECT_EQ(numbers, (std::array<int, 12>{4, 5, 6, 1, 2, 3, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(b.nusehst0, 12);
  // Values such as bins and edges are read at the axis index ix, the others at the histogram
  // number ih; histograms 10 and 12 share axes 5 and 11, so their axis rows are the same ones.
  for (const Standard& s : kStandard) {
    SCOPED_TRACE("histogram " + std::to_string(s.ihst));
    const int ih = s.ihst;
    const int ix = b.ixhst0(ih);
    EXPECT_EQ(ix, s.axis);
    EXPECT_EQ(b.itypehst0(ih), 0) << "cleared";
    // Edges are indexed 0..nbin, so edge 0 is the lower bound and edge nbin the upper bound.
    EXPECT_EQ(b.xbndhst0(0, ix), s.xmin);
    EXPECT_EQ(b.xbndhst0(s.nbin, ix), s.xmax);
    EXPECT_EQ(b.nbinhst0(ix), s.nbin);
    EXPECT_EQ(b.nxtichst0(ix), s.ntic);
    EXPECT_EQ(b.nxlabhst0(ix), s.nlab);
    EXPECT_EQ(b.nyextyphst0(ih), 1);
    EXPECT_EQ(b.iplstylehst0(ih), 11);
    EXPECT_EQ(b.ipltypehst0(ih), 1);
    EXPECT_EQ(b.iplflcolhst0(ih), s.colour);
    for (int l = 1; l <= 8; ++l) {
      SCOPED_TRACE("label " + std::to_string(l));
      EXPECT_EQ(b.labelhst0(l, ih), pad25(s.labels[static_cast<std::size_t>(l - 1)].text));
      EXPECT_EQ(b.onlabelhst0(l, ih), s.labels[static_cast<std::size_t>(l - 1)].on);
    }
  }
  // No standard histogram points at axes 10 or 12 (histogram 10 uses 5 and 12 uses 11), so those
  // axes keep the reset's single bin from 0 to 10.
  for (int ix : {10, 12}) {
    SCOPED_TRACE("axis " + std::to_string(ix) + " is used by none and keeps the store's one bin");
    EXPECT_EQ(b.nbinhst0(ix), 1);
    EXPECT_EQ(b.xbndhst0(0, ix), 0.0f);
    EXPECT_EQ(b.xbndhst0(1, ix), 10.0f);
    EXPECT_EQ(b.nxtichst0(ix), 1);
    EXPECT_EQ(b.nxlabhst0(ix), 1);
  }
}

// Inner edges are sums of the previous edge and the width 0.01f in single
// precision; 50 * 0.01f would give 0.5f exactly.
TEST_F(HstTest, R0EdgesAreAccumulated) {
  const Blkhst8& b = blkhst8;
  // Axis 1 has width (1 - 0) / 100 = 0.01; adding 0.01f twenty times gives 0.20000002f rather than
  // 0.2f, and after fifty additions 0.49999979f.
  EXPECT_EQ(b.xbndhst0(20, 1), 0.20000002f);
  EXPECT_EQ(b.xbndhst0(50, 1), 0.49999979f);
  // Despite that drift, the top edge equals the upper bound exactly.
  EXPECT_EQ(b.xbndhst0(100, 1), 1.0f);
  // These axes have widths of 2 or 5 (for example 90 / 18 = 5 on axis 5 and 180 / 90 = 2 on axis
  // 2), which float holds exactly, so accumulated edges and k * w agree bit for bit.
  for (int ix : {2, 4, 5, 6, 9, 11}) {
    SCOPED_TRACE("axis " + std::to_string(ix) + ": widths of 2 and 5 are exact");
    const float w = (b.xbndhst0(b.nbinhst0(ix), ix) - b.xbndhst0(0, ix)) / static_cast<float>(b.nbinhst0(ix));
    for (int k = 0; k <= b.nbinhst0(ix); ++k) {
      EXPECT_EQ(b.xbndhst0(k, ix), b.xbndhst0(0, ix) + static_cast<float>(k) * w);
    }
  }
}

TEST_F(HstTest, StartUpPrintsThreeHeadsAndNothingElse) {
  // Mode 5 prints only the three initialisation heads with their lines; no menu opens and no
  // answer is read.
  sqorhst(5);
  EXPECT_EQ(out(), head("sqorhst") + lines({" INITIALIZING QOR HISTOGRAMS"}) + head("shstall") +
                       lines({" HISTOGRAMS INITIALIZATION"}) + head("shstnb") +
                       lines({" INITIALISING NB OF HISTOGRAMS TO:   0"}));
}

TEST_F(HstTest, StoreResetKeepsCountsAndHigherEdges) {
  Blkhst8& b = blkhst8;
  // These seeds must survive the reset: a bin count, the total and the sum of histogram 4, and
  // edge 5 of axis 4, which lies above the reset's single bin.
  b.nycthst0(3, 4) = 9;
  b.ntothst0(4) = 9;
  b.sumhst0(4) = 12.5f;
  b.xbndhst0(5, 4) = 25.0f;
  int imod = 3;
  // Switch 3 with mode 5 runs the reset without asking.
  shstall(imod, 5);
  EXPECT_EQ(out(), head("shstall") + lines({" HISTOGRAMS INITIALIZATION"}) + head("shstnb") +
                       lines({" INITIALISING NB OF HISTOGRAMS TO:   0"}));
  // The shstnb line printed above is the one that sets the count in use to 0.
  EXPECT_EQ(b.nusehst0, 0);
  // The store reset's label texts and on switches; only labels 5 and 8 are on.
  const std::array<const char*, 8> texts = {"X", "Y", "-X", "-Y", "X", "UR", "UL", "N"};
  const std::array<int, 8> switches = {0, 0, 0, 0, 1, 0, 0, 1};
  for (int ih = 1; ih <= 12; ++ih) {
    SCOPED_TRACE("histogram " + std::to_string(ih));
    // The reset gives type -1, unlike the 0 seen after start-up.
    EXPECT_EQ(b.itypehst0(ih), -1);
    // After the reset each histogram has its own axis, with one bin from 0 to 10.
    EXPECT_EQ(b.ixhst0(ih), ih);
    EXPECT_EQ(b.nbinhst0(ih), 1);
    EXPECT_EQ(b.xbndhst0(0, ih), 0.0f);
    EXPECT_EQ(b.xbndhst0(1, ih), 10.0f);
    EXPECT_EQ(b.nxtichst0(ih), 1);
    EXPECT_EQ(b.nxlabhst0(ih), 1);
    EXPECT_EQ(b.nyextyphst0(ih), 1);
    EXPECT_EQ(b.ymaxhst0(ih), 10.0f);
    EXPECT_EQ(b.yminhst0(ih), 0.0f);
    EXPECT_EQ(b.nytichst0(ih), 1);
    EXPECT_EQ(b.nylabhst0(ih), 1);
    EXPECT_EQ(b.ipltypehst0(ih), 1);
    EXPECT_EQ(b.iplstylehst0(ih), 11);
    EXPECT_EQ(b.iplflcolhst0(ih), 8);
    for (int l = 1; l <= 8; ++l) {
      EXPECT_EQ(b.labelhst0(l, ih), pad25(texts[static_cast<std::size_t>(l - 1)]));
      EXPECT_EQ(b.onlabelhst0(l, ih), switches[static_cast<std::size_t>(l - 1)]);
    }
  }
  EXPECT_EQ(b.nycthst0(3, 4), 9);
  EXPECT_EQ(b.ntothst0(4), 9);
  EXPECT_EQ(b.sumhst0(4), 12.5f);
  EXPECT_EQ(b.xbndhst0(5, 4), 25.0f);
}

TEST_F(HstTest, SwitchOutsideIsResetToOne) {
  struct Case {
    int bad;
    const char* line;
  };
  for (const Case& c : {Case{5, " modification switch          =   5"},
                        Case{-1, " modification switch          =  -1"}}) {
    SCOPED_TRACE(c.bad);
    tc_.clear();
    int imod = c.bad;
    // Mode 3 only checks, so the error block is the whole output.
    shstall(imod, 3);
    EXPECT_EQ(out(), error_block("shstall", {" maximum number of histograms =  12",
                                             " current number of histograms =  12",
                                             " modification switch min      =   0",
                                             " modification switch max      =   3", c.line,
                                             " is outside [   0 ,   3 ]", " ==> RESET switch             =   1"}));
    // The bad switch comes back as 1 through the argument.
    EXPECT_EQ(imod, 1);
  }
}

// Builds the list menu from the head down to its column header; the count line and the header are
// passed in because the count varies and switch 0 drops the command column.
std::string list_head(const std::string& count_line, const std::string& header) {
  return head("shstall") + lines({" " + kDash43, "       Global Histogram set up", " " + kDash43,
                                  " maximum number of histograms ..:  12", count_line, " " + kDash43, header,
                                  " " + kDash43});
}
// The list's closing lines, which end in a row of 50 '@' characters.
std::string list_tail() { return lines({" " + kDash43, " EXIT .........................99", " " + std::string(50, '@')}); }

TEST_F(HstTest, ListWithNoHistogramInUse) {
  blkhst8.nusehst0 = 0;
  // 1 names no histogram while none are in use, so the list is shown again and 99 leaves it.
  keyboard({"1", "99"});
  int imod = 1;
  shstall(imod, 2);
  const std::string menu = list_head(" nb of histograms to use .......:   0", " |histo nb|        X label        |command|") +
                           list_tail();
  EXPECT_TRUE(has(out(), menu));
  EXPECT_EQ(test::count_of(out(), head("shstall")), 2) << "1 names no histogram: the list again";
  EXPECT_FALSE(has(out(), "shst1"));
}

TEST_F(HstTest, ListRowsCutTheLabelAt23) {
  blkhst8.nusehst0 = 2;
  // A full 25-character label; the row below shows only its first 23 characters, while row 1 shows
  // histogram 1's label 5, "r0".
  blkhst8.labelhst0(5, 2) = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  keyboard({"99"});
  int imod = 1;
  shstall(imod, 2);
  EXPECT_TRUE(has(out(), list_head(" nb of histograms to use .......:   2",
                                   " |histo nb|        X label        |command|") +
                             lines({" |    1   |r0                     |    1  |",
                                    " |    2   |ABCDEFGHIJKLMNOPQRSTUVW|    2  |"}) +
                             list_tail()));
}

// Switch 0: no command column, yet a number opens that histogram's settings,
// read-only.
TEST_F(HstTest, ListWithSwitchZero) {
  blkhst8.nusehst0 = 1;
  // 1 opens histogram 1's settings read-only; 110 is refused there, so the settings menu comes
  // again; one 99 leaves the settings and the other leaves the list.
  keyboard({"1", "110", "99", "99"});
  int imod = 0;
  shstall(imod, 2);
  EXPECT_TRUE(has(out(), list_head(" nb of histograms to use .......:   1", " |histo nb|    X label            |") +
                             lines({" |    1   |r0                     |"}) + list_tail()));
  EXPECT_EQ(test::count_of(out(), head("shst1")), 2) << "110 is not allowed with switch 0";
  // Histogram 1's 100 bins appear after ":", the read-only form.
  EXPECT_TRUE(has(out(), " nb of bins ....................: 100"));
  EXPECT_FALSE(has(out(), "shstxbin"));
}

// Switch 3 offers the count in use; the list follows it.
TEST_F(HstTest, ListWithSwitchThreeSetsTheCount) {
  // The first 100 opens the count setter; the next 100 and 3 are answered inside it, leaving 3
  // histograms in use; one 99 leaves the setter and the other leaves the list.
  keyboard({"100", "100", "3", "99", "99"});
  int imod = 3;
  shstall(imod, 2);
  EXPECT_TRUE(has(out(), " nb of histograms to use .....100  12"));
  EXPECT_TRUE(has(out(), head("shstnb")));
  EXPECT_EQ(blkhst8.nusehst0, 3);
  // The list shown afterwards ends with row 3, directly before the dash line.
  EXPECT_TRUE(has(out(), lines({" |    3   |Average misfit angle   |    3  |", " " + kDash43})));
  imod = 1;
  keyboard({"100", "99"});
  tc_.clear();
  // At switch 1, 100 is not offered, so the count setter must not open.
  shstall(imod, 2);
  EXPECT_FALSE(has(out(), head("shstnb"))) << "100 needs switch 3";
}

TEST_F(HstTest, ListWithLevelTwoOffShowsHeadAndPrompt) {
  level2_off();
  keyboard({"99"});
  int imod = 1;
  shstall(imod, 2);
  EXPECT_EQ(out().rfind(head("shstall") + " Enter your choice\n", 0), 0u) << out();
  EXPECT_FALSE(has(out(), "Global Histogram set up"));
  // With level 2 off, the 50 '@' tail must not come before the prompt.
  EXPECT_FALSE(has(out(), " " + std::string(50, '@') + "\n Enter")) << "no tail";
}

// Mode 4: the count menu opens inside the reset, then the list hands mode 4
// to the settings of the histogram chosen, whose setters reset and ask.
TEST_F(HstTest, ModeFourResetsAndAsksEverywhere) {
  // 100, 2 and 99 set the count to 2 inside the reset; 2 then picks histogram 2 in the list, and
  // the remaining 99s leave each menu that opens in turn, the setters' included.
  keyboard({"100", "2", "99", "2", "99", "99", "99", "99", "99", "99", "99", "99", "99", "99", "99", "99", "99",
            "99", "99", "99", "99"});
  int imod = 1;
  shstall(imod, 4);
  EXPECT_EQ(blkhst8.nusehst0, 2);
  const std::string& o = out();
  // Every search starts from where the previous one ended, so the setters' menus must follow this
  // line in the order listed below.
  std::size_t at = o.find(" INITIALISING HISTOGRAM NB:   2");
  ASSERT_NE(at, std::string::npos);
  for (const char* name : {"shstxind", "shstxbin", "shstyextype", "shstyext", "shistoploty", "shistoplost",
                           "shistofillc", "shstlabel"}) {
    SCOPED_TRACE(name);
    // A head followed by the dash line marks an opened menu rather than a reset line alone.
    at = o.find(head(name) + " " + kDash43, at);
    EXPECT_NE(at, std::string::npos) << "the setter's menu, in this order";
  }
  // The setters' reset leaves 10 bins, as in the mode 5 test of the settings menu.
  EXPECT_EQ(blkhst8.nbinhst0(2), 10) << "the setters' reset: ten bins";
  EXPECT_EQ(blkhst8.labelhst0(1, 2), pad25("East"));
}

// The layout menu: 10 opens the list with switch 1, other numbers show it
// again; printed at every output level.
TEST_F(HstTest, LayoutMenu) {
  level2_off();
  blkhst8.nusehst0 = 5;
  // 7 is no choice, so the menu comes again; 10 opens the list at switch 1; one 99 leaves the list
  // and the other leaves this menu.
  keyboard({"7", "10", "99", "99"});
  sqorhst(2);
  const std::string menu = head("sqorhst") + lines({" " + kDash43, " HISTOGRAMS LAYOUT", " " + kDash43,
                                                    " modify histogram  .........10", " " + kDash43,
                                                    " EXIT ......................99", " " + std::string(50, '@')});
  EXPECT_EQ(out().rfind(menu, 0), 0u) << out();
  // Three displays: the first, the one after 7, and the one after the list returns.
  EXPECT_EQ(test::count_of(out(), menu), 3);
  EXPECT_EQ(test::count_of(out(), head("shstall")), 1);
  EXPECT_EQ(blkhst8.nusehst0, 5) << "mode 2 builds nothing";
}

TEST_F(HstTest, ClearEmptiesTheBinsOfItsAxis) {
  Blkhst8& b = blkhst8;
  // All 180 bins are filled, to show that the clear stops at the axis's own 18 bins.
  for (int k = 1; k <= 180; ++k) b.nycthst0(k, 5) = 7;
  b.ntothst0(5) = 4;
  b.nrejhst0(5) = 2;
  b.modehst0(5) = 3;
  b.minihst0(5) = 1;
  b.sumhst0(5) = 9.0f;
  b.avghst0(5) = 3.0f;
  b.itypehst0(5) = 2;
  b.ymaxhst0(5) = 44.0f;
  // hstclear prints nothing on success.
  hstclear(5);
  EXPECT_EQ(out(), "");
  for (int k = 1; k <= 18; ++k) EXPECT_EQ(b.nycthst0(k, 5), 0);
  EXPECT_EQ(b.nycthst0(19, 5), 7) << "bins above the axis's 18 are not read and stay";
  EXPECT_EQ(b.ntothst0(5), 0);
  EXPECT_EQ(b.nrejhst0(5), 0);
  EXPECT_EQ(b.modehst0(5), 0);
  EXPECT_EQ(b.minihst0(5), 0);
  EXPECT_EQ(b.sumhst0(5), 0.0f);
  EXPECT_EQ(b.avghst0(5), 0.0f);
  EXPECT_EQ(b.itypehst0(5), 0);
  EXPECT_EQ(b.ymaxhst0(5), 44.0f) << "the y extremes stay";
}

TEST_F(HstTest, ClearRefusesANumberNotInUse) {
  struct Case {
    int ih;
    const char* line;
  };
  for (const Case& c : {Case{0, " histogram nb =   0"}, Case{13, " histogram nb =  13"}}) {
    SCOPED_TRACE(c.ih);
    tc_.clear();
    // Histogram 12 is marked beforehand, so any write by the refused call would show up there.
    blkhst8.itypehst0(12) = 2;
    hstclear(c.ih);
    EXPECT_EQ(out(), error_block("hstclear", {" maximum number of histograms =  12",
                                              " current number of histograms =  12", c.line,
                                              " nb is outside [   1 ,  12 ]", " ==> EXITING WITHOUT ACTION"}));
    EXPECT_EQ(blkhst8.itypehst0(12), 2);
  }
}

}  // namespace
}  // namespace qor
