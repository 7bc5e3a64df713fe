// Labels of a histogram: the setter's modes, its index and switch checks,
// its menu, and the total written into a label.  Texts and switches after a
// reset are the setter's table; lines follow the layouts (1x, a, 1x, i3).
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

// Labels are stored 25 characters wide; this pads or cuts a text to that width for comparison.
std::string pad25(const std::string& s) {
  std::string t = s;
  t.resize(25, ' ');
  return t;
}

TEST_F(HstTest, LabelResetTable) {
  struct Case {
    int ilab;
    const char* text;
    int on;
  };
  // For each label index, the text and switch that mode 5 is expected to give histogram 7. Indexes
  // 3, 4, 6 and 7 reset to "---", off, and 8 resets to "N", off.
  const std::array<Case, 8> cases = {{{1, "East", 1}, {2, "North", 1}, {3, "---", 0}, {4, "---", 0},
                                      {5, "X-Axis", 1}, {6, "---", 0}, {7, "---", 0}, {8, "N", 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ilab);
    tc_.clear();
    std::string label = "caller's text";
    // The switch starts opposite to the expected one and the text differs from the table, so both
    // can be seen written back by the reset.
    int ion = 1 - c.on;
    int ilab = c.ilab;
    // Mode 5 resets the stored label and returns it through the caller's text and switch; it still
    // prints the menu head and one initialising line.
    shstlabel(label, ion, ilab, 7, 5);
    EXPECT_EQ(out(), head("shstlabel") + lines({" INITIALIZING HISTOGRAM FRAME: label"}));
    EXPECT_EQ(blkhst8.labelhst0(c.ilab, 7), pad25(c.text));
    EXPECT_EQ(blkhst8.onlabelhst0(c.ilab, 7), c.on);
    EXPECT_EQ(ion, c.on);
    EXPECT_EQ(label, pad25(c.text));
  }
}

// An index outside 1..8 becomes 6 and that label is fetched and shown, even
// though the caller asked for no dialogue.
TEST_F(HstTest, LabelIndexOutsideFetchesLabelSix) {
  // 9 is just above the 8 labels and 0 just below.
  for (int bad : {9, 0}) {
    SCOPED_TRACE(bad);
    tc_.clear();
    // The empty answer acknowledges the error block's return prompt; 99 then leaves the menu that
    // the bad index leads to.
    keyboard({"", "99"});
    std::string label = "Mine";
    int ion = 0;
    int ilab = bad;
    shstlabel(label, ion, ilab, 4, 1);
    const std::string number = bad == 9 ? " label number =   9" : " label number =   0";
    // rfind with a start of 0 tests that the output begins with the error block directly followed
    // by the menu head.
    EXPECT_EQ(out().rfind(error_block("shstlabel", {" histogram nb =   4", number, " outside [   1 ,   8 ]",
                                                    " ==> label number reset to =   6"}) +
                              head("shstlabel"),
                          0),
              0u)
        << out();
    // The menu shows label 6 of histogram 4, "TOP-UR", switched on; leaving with 99 returns that
    // text and switch to the caller and keeps them stored.
    EXPECT_TRUE(has(out(), lines({" label index...........1   6", " label text............2 " + pad25("TOP-UR"),
                                  " draw label (0/1)......3   1"})));
    EXPECT_EQ(ilab, 6);
    EXPECT_EQ(label, pad25("TOP-UR"));
    EXPECT_EQ(ion, 1);
    EXPECT_EQ(blkhst8.labelhst0(6, 4), pad25("TOP-UR"));
    EXPECT_EQ(blkhst8.onlabelhst0(6, 4), 1);
  }
}

TEST_F(HstTest, LabelSwitchOutsideBecomesZeroAndAsks) {
  keyboard({"", "99"});
  std::string label = "Caller's label";
  // A switch of 2 is outside 0..1, so it is reset to 0 with an error; the menu is then shown and
  // left with 99.
  int ion = 2;
  int ilab = 3;
  shstlabel(label, ion, ilab, 4, 1);
  EXPECT_EQ(out().rfind(error_block("shstlabel", {" histogram nb   =   4", " label number   =   3",
                                                  " drawing switch =   2", " should be in [0,1]",
                                                  " ==>reset to =   0"}) +
                            head("shstlabel"),
                        0),
            0u)
      << out();
  // The caller's text is stored, padded to 25, with the corrected switch.
  EXPECT_EQ(blkhst8.labelhst0(3, 4), pad25("Caller's label"));
  EXPECT_EQ(blkhst8.onlabelhst0(3, 4), 0);
}

TEST_F(HstTest, LabelMenu) {
  keyboard({"99"});
  // A label of 35 blanks; in the menu, label 1's text "East" is shown at that length, as 4 letters
  // and 31 blanks.
  std::string label(35, ' ');
  int ion = 0;
  int ilab = 1;
  shstlabel(label, ion, ilab, 4, 2);
  // The comparison stops before the first line of 42 dots, so it takes in the head, the whole menu
  // and its tail.
  EXPECT_EQ(out().substr(0, out().find(" " + std::string(42, '.'))),
            head("shstlabel") +
                lines({" " + kDash43, " HISTOGRAM LABELS SETTING", " " + kDash43, " histogram nb =   4",
                       " current number of histograms =  12", " maximum number of histograms =  12", " " + kDash43,
                       " POSITIONS <-> INDEX:", " " + kDash43, "   ROSE DIAGRAM:  |  X-Y BOX:  |",
                       "  7      2      6 |            |", "         |        | 5 = X axis |",
                       "    3----|----1   |            |", "         |        | 8 = Y axis |",
                       "  8      4      5 |            |", " " + kDash43, " label index...........1   1",
                       " label text............2 East" + std::string(31, ' '), " draw label (0/1)......3   1",
                       " " + kDash43, " EXIT ................99"}) +
                test::tail());
}

// Menu answers and their results: the index left in ilab, the text and switch of label 3, and the
// text of label 1, all of histogram 4.
struct MenuCase {
  const char* why;
  std::vector<std::string> keys;
  int ilab_out;
  const char* stored3;
  int on3;
  const char* stored1;
};

TEST_F(HstTest, LabelMenuAnswers) {
  // Keys "1","3" set the index to 3 while the text still holds label 1's "East", which leaving
  // stores under 3, switched on. "2" with a text stores it under label 1, and "3","0" switches
  // that label off. " other", starting with a blank, leaves label 1's text. "3","2" is refused,
  // acknowledged with "" and asked again. 7 and 100 only redraw the menu. Otherwise label 3 keeps
  // "-X", off.
  const std::vector<MenuCase> cases = {
      {"index 3 after fetching label 1 stores label 1's text under 3", {"1", "3", "99"}, 3, "East", 1, "East"},
      {"a new text and switch", {"2", "New text", "3", "0", "99"}, 1, "-X", 0, "New text"},
      {"a blank answer keeps the text", {"2", " other", "99"}, 1, "-X", 0, "East"},
      {"a switch outside 0..1 is asked again", {"3", "2", "", "0", "99"}, 1, "-X", 0, "East"},
      {"other numbers only show the menu again", {"7", "100", "99"}, 1, "-X", 0, "East"},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.why);
    // SetUp runs again for each case, because every case writes labels of histogram 4 and leaves
    // console text behind.
    SetUp();
    std::string k;
    for (const auto& s : c.keys) k += s + "\n";
    tc_.set_keyboard(k);
    std::string label(35, ' ');
    int ion = 0;
    int ilab = 1;
    shstlabel(label, ion, ilab, 4, 2);
    EXPECT_EQ(ilab, c.ilab_out);
    EXPECT_EQ(blkhst8.labelhst0(3, 4), pad25(c.stored3));
    EXPECT_EQ(blkhst8.onlabelhst0(3, 4), c.on3);
    EXPECT_EQ(blkhst8.labelhst0(1, 4), pad25(c.stored1));
  }
}

TEST_F(HstTest, LabelTextLengths) {
  // 35 characters are stored as their first 25; fetched back into 35
  // characters they come with 10 blanks
  std::string label = "Thirty-five characters of label txt";
  // Every expected value depends on the literal being 35 characters, so the test stops if it is
  // not.
  ASSERT_EQ(label.size(), 35u);
  int ion = 1;
  int ilab = 2;
  shstlabel(label, ion, ilab, 3, 1);
  EXPECT_EQ(blkhst8.labelhst0(2, 3), "Thirty-five characters of");
  // Filled with '#' so that a fetch which skipped any character would show.
  std::string back(35, '#');
  // Mode 3 fetches into the caller's string, padding with blanks past the 25 stored characters.
  shstlabel(back, ion, ilab, 3, 3);
  EXPECT_EQ(back, "Thirty-five characters of" + std::string(10, ' '));
  EXPECT_EQ(blkhst8.labelhst0(2, 3), "Thirty-five characters of");
  EXPECT_EQ(out(), "");
}

TEST_F(HstTest, LabelOfAHistogramNotInUse) {
  // 0 and 13 are outside the 12 histograms in use, for both the setter and shstlabntot.
  for (int ih : {0, 13}) {
    SCOPED_TRACE(ih);
    tc_.clear();
    std::string label = "x";
    int ion = 1;
    int ilab = 1;
    shstlabel(label, ion, ilab, ih, 1);
    shstlabntot(1, ih);
    const std::string number = ih == 0 ? " histogram nb =   0" : " histogram nb =  13";
    for (const char* name : {"shstlabel", "shstlabntot"}) {
      EXPECT_TRUE(has(out(), error_block(name, {" current number of histograms =  12",
                                                " maximum number of histograms =  12", number,
                                                " nb is outside [   1 ,  12 ]", " ==> NO ACTION"})));
    }
    // Label 1 of the last histogram keeps its standard text, so the refused number 13 wrote
    // nothing there.
    EXPECT_EQ(blkhst8.labelhst0(1, 12), pad25("Horizontal"));
  }
}

TEST_F(HstTest, TotalInALabel) {
  struct Case {
    int total;
    const char* text;
  };
  // The label reads "N = " followed by the number with no padding, whether the total is 0 or 3000.
  for (const Case& c : {Case{153, "N = 153"}, Case{0, "N = 0"}, Case{3000, "N = 3000"}}) {
    SCOPED_TRACE(c.total);
    // The total is set directly, so shstlabntot only reads ntothst0 and does no counting.
    blkhst8.ntothst0(10) = c.total;
    shstlabntot(6, 10);
    EXPECT_EQ(blkhst8.labelhst0(6, 10), pad25(c.text));
    EXPECT_EQ(blkhst8.onlabelhst0(6, 10), 0) << "the switch of label 6 of histogram 10 stays off";
  }
  EXPECT_EQ(out(), "");
  // Label index 9 is outside 1..8, so an error is printed and the label written last keeps "N =
  // 3000".
  shstlabntot(9, 10);
  EXPECT_EQ(out(), error_block("shstlabntot", {" histogram nb =  10", " label number =   9", " outside [   1 ,   8 ]",
                                               " ==> NO ACTION"}));
  EXPECT_EQ(blkhst8.labelhst0(6, 10), pad25("N = 3000"));
}

}  // namespace
}  // namespace qor
