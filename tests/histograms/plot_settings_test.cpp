// Plot type, plot style and fill colour of a histogram: checks of the
// caller's value, the menus' answers, fetches stored back, the refused
// histogram number, and the plot's own fill colour left as found.  Colour
// corrections follow the standard 13-colour table (indexes 0..12).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hst_fixture.hpp"

namespace qor {
namespace {

using test::error_block;
using test::has;
using test::head;
using test::HstTest;
using test::warning_block;

// One caller value, the value expected back in both the caller's variable and the store, and the
// whole console text expected.
struct SetCase {
  const char* why;
  int value;
  int stored;
  std::string printed;
};

TEST_F(HstTest, PlotTypeFromTheCaller) {
  // The warning for a refused plot type; only the value changes, printed 3 wide.
  const auto refused = [](const char* v) {
    return warning_block("shistoploty", {std::string(" plot type = ") + v, " outside", " [   1 ,   9 ]",
                                         " ==> RESET plot type =   1"});
  };
  const std::vector<SetCase> cases = {
      {"0: warning, 1", 0, 1, refused("  0")},
      {"10: warning, 1", 10, 1, refused(" 10")},
      {"9 silently", 9, 9, ""},
      {"1 silently", 1, 1, ""},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.why);
    tc_.clear();
    // The empty answer acknowledges a warning's return prompt; for accepted values it goes unread.
    keyboard({""});
    int v = c.value;
    // Mode 1 checks the caller's value: 1 to 9 is kept, and anything else is reset to 1 and
    // written back to the caller.
    shstplotype(v, 6, 1);
    EXPECT_EQ(out(), c.printed);
    EXPECT_EQ(v, c.stored);
    EXPECT_EQ(blkhst8.ipltypehst0(6), c.stored);
  }
}

TEST_F(HstTest, PlotStyleFromTheCaller) {
  // There are two refusals. A value inside 0..12 that is no style code names the codes 0, 1 and 10
  // to 12. A value outside 0..12 names that range. Both reset to 11.
  const auto refused = [](const char* v, const char* range) {
    return warning_block("shistoplost", {std::string(" plot style = ") + v, " outside", range,
                                         " ==> RESET plot style =  11"});
  };
  const std::vector<SetCase> cases = {
      {"5 is no style: the codes", 5, 11, refused("  5", " [   0 ,   1 ]U[  10 ,  12 ]")},
      {"2 likewise", 2, 11, refused("  2", " [   0 ,   1 ]U[  10 ,  12 ]")},
      {"13 is out of range", 13, 11, refused(" 13", " [   0 ,  12 ]")},
      {"-1 likewise", -1, 11, refused(" -1", " [   0 ,  12 ]")},
      {"0 silently", 0, 0, ""},
      {"1 silently", 1, 1, ""},
      {"10 silently", 10, 10, ""},
      {"12 silently", 12, 12, ""},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.why);
    tc_.clear();
    keyboard({""});
    int v = c.value;
    shstplotstyle(v, 6, 1);
    EXPECT_EQ(out(), c.printed);
    EXPECT_EQ(v, c.stored);
    EXPECT_EQ(blkhst8.iplstylehst0(6), c.stored);
  }
}

// Mode 3 stores back what it fetched, even a value outside the codes; the
// resets give 1 and 11.
TEST_F(HstTest, PlotTypeAndStyleFetchAndReset) {
  // Values outside the codes are written straight into the store, to see whether mode 3 leaves
  // them.
  blkhst8.ipltypehst0(2) = 42;
  blkhst8.iplstylehst0(2) = 7;
  int t = 0;
  int s = 0;
  // Mode 3 copies the stored value out to the caller and keeps it, checking nothing.
  shstplotype(t, 2, 3);
  shstplotstyle(s, 2, 3);
  EXPECT_EQ(t, 42);
  EXPECT_EQ(s, 7);
  EXPECT_EQ(blkhst8.ipltypehst0(2), 42);
  EXPECT_EQ(blkhst8.iplstylehst0(2), 7);
  // Mode 5 resets regardless of the caller's value: type 1, style 11.
  shstplotype(t, 2, 5);
  shstplotstyle(s, 2, 5);
  EXPECT_EQ(blkhst8.ipltypehst0(2), 1);
  EXPECT_EQ(blkhst8.iplstylehst0(2), 11);
  EXPECT_EQ(out(), "");
}

TEST_F(HstTest, PlotTypeMenu) {
  // 0 is refused with a "NO ACTION" warning, the empty answer acknowledges it, 5 becomes the new
  // type and 99 leaves.
  keyboard({"0", "", "5", "99"});
  int t = 0;
  shstplotype(t, 6, 2);
  EXPECT_TRUE(has(out(), warning_block("shistoploty", {" plot type =   0", " outside", " [   1 ,   9 ]",
                                                       " ==> NO ACTION"})));
  EXPECT_TRUE(has(out(), test::lines({" Type of plot ..............command", " Standard X-Y histogram ........1",
                                      " Polar (rose) diagram:", "  Origin   Angle", "   axis  direction",
                                      "    X    direct ................2", "    X    retrograde ............3",
                                      "    Y    direct ................4", "    Y    retrograde ............5",
                                      "   -X    direct ................6", "   -X    retrograde ............7",
                                      "   -Y    direct ................8", "   -Y    retrograde ............9"})));
  // The current type 1 and the chosen 5 are shown together; the store holds 5 once the menu is
  // left.
  EXPECT_TRUE(has(out(), test::lines({" Current plot type       :   1", " New     plot type       :   5"})));
  EXPECT_EQ(blkhst8.ipltypehst0(6), 5);
}

TEST_F(HstTest, PlotStyleMenu) {
  // 5 is no style code and is refused; 10 is taken.
  keyboard({"5", "", "10", "99"});
  int s = 0;
  shstplotstyle(s, 6, 2);
  EXPECT_TRUE(has(out(), warning_block("shistoplost", {" plot style =   5", " outside",
                                                       " [   0 ,   1 ]U[  10 ,  12 ]", " ==> NO ACTION"})));
  EXPECT_TRUE(has(out(), test::lines({" Plot Style ................command", "  Outline top line .............0",
                                      "  Outline line going to zero ...1", "  One global polygon ..........10",
                                      "  One rectangle per bin .......11", "  One rectangle per data ......12"})));
  EXPECT_EQ(blkhst8.iplstylehst0(6), 10);
}

TEST_F(HstTest, FillColourIsCorrectedByTheColourTable) {
  struct Case {
    const char* why;
    int value;
    int mode;
    int stored;
    bool warned;
  };
  // The colour table brings values outside 0..12 into range: 15 mod 13 = 2; 13 mod 13 = 0, which
  // then becomes 1; -3 ends at 1. Each of these prints the table's warning. 12 and 0 are taken as
  // given, and mode 5 sets 8 whatever the value.
  const std::vector<Case> cases = {
      {"15 becomes 15 mod 13 = 2", 15, 1, 2, true},   {"13 becomes 0, then 1", 13, 1, 1, true},
      {"-3 becomes 1", -3, 1, 1, true},                {"12 silently", 12, 1, 12, false},
      {"0, the background, silently", 0, 1, 0, false}, {"mode 5 resets to 8", 4, 5, 8, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    tc_.clear();
    keyboard({""});
    // The plot's fill colour is set to 6 first, and sfillcolor's mode 3 reads it back after the
    // call.
    int before = 6;
    sfillcolor(before, 1);
    int v = c.value;
    shstfillcolor(v, 7, c.mode);
    EXPECT_EQ(v, c.stored);
    EXPECT_EQ(blkhst8.iplflcolhst0(7), c.stored);
    EXPECT_EQ(has(out(), "trying to set color nb ="), c.warned);
    // Mode 1 prints no menu head.
    EXPECT_EQ(has(out(), head("shistofillc")), false);
    int after = -1;
    sfillcolor(after, 3);
    // The setter goes through the colour table but leaves the plot's own fill colour as it found
    // it.
    EXPECT_EQ(after, 6) << "the plot's fill colour is the one before the call";
  }
}

TEST_F(HstTest, FillColourMenu) {
  int before = 9;
  sfillcolor(before, 1);
  // 7 is no menu command and gives the "Unexpected answer" warning, "" acknowledges it, 100 asks
  // for a colour, 4 is taken and 99 leaves.
  keyboard({"7", "", "100", "4", "99"});
  int v = 0;
  shstfillcolor(v, 7, 2);
  EXPECT_TRUE(has(out(), warning_block("shistofillc", {" Unexpected answer ==> NO ACTION"})));
  // Histogram 7's fill colour starts at 3, the standard one, so current and new both show 3 before
  // the change.
  EXPECT_TRUE(has(out(), test::lines({" Current fill color      :   3", " New     fill color      :   3",
                                      " " + test::kDash43, " Change new fill color .......100"})));
  EXPECT_TRUE(has(out(), test::lines({" Current fill color      :   3", " New     fill color      :   4"})));
  EXPECT_EQ(blkhst8.iplflcolhst0(7), 4);
  int after = -1;
  sfillcolor(after, 3);
  EXPECT_EQ(after, 9) << "the menu changed the plot's fill colour; it is given back";
}

TEST_F(HstTest, PlotSettersRefuseANumberNotInUse) {
  // Only 3 histograms are in use, so all three setters refuse histogram 4.
  blkhst8.nusehst0 = 3;
  for (const char* name : {"shistoploty", "shistoplost", "shistofillc"}) {
    SCOPED_TRACE(name);
    tc_.clear();
    int v = 2;
    const std::string n(name);
    // The names are the ones the setters print, so each is matched to its call here.
    if (n == "shistoploty") shstplotype(v, 4, 1);
    if (n == "shistoplost") shstplotstyle(v, 4, 1);
    if (n == "shistofillc") shstfillcolor(v, 4, 1);
    EXPECT_EQ(out(), error_block(name, {" histogram nb =   4", " current number of histograms =   3",
                                        " maximum number of histograms =  12", " nb is outside [   1 ,   3 ]",
                                        " ==> NO ACTION"}));
    // A refused call writes nothing back to the caller's value.
    EXPECT_EQ(v, 2);
  }
  // Histogram 4 keeps the standard type 1, style 11 and fill colour 3.
  EXPECT_EQ(blkhst8.ipltypehst0(4), 1);
  EXPECT_EQ(blkhst8.iplstylehst0(4), 11);
  EXPECT_EQ(blkhst8.iplflcolhst0(4), 3);
}

}  // namespace
}  // namespace qor
