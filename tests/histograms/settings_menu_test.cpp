// The settings menu of one histogram: its body at each modification
// switch, the entries each switch allows, its checks and the reset of every
// setting.  Expected lines are written from the menu's layout (i3, i8,
// f12.3; ":" for a read-only entry).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hst_fixture.hpp"

namespace qor {
namespace {

using test::count_of;
using test::error_block;
using test::has;
using test::head;
using test::HstTest;
using test::kDash32;
using test::kDash43;
using test::lines;

// Cuts or pads s with spaces to exactly 25 characters, the width at which labels are stored and
// printed; "Dip or Plunge" (13 characters) gets 12 trailing spaces.
std::string pad25(const std::string& s) {
  std::string t = s;
  t.resize(25, ' ');
  return t;
}

// The body of histogram 5 (standard set, after start-up) up to the x axis
// number line.
std::string top_of_histogram5() {
  // These lines open the body of histogram 5 at both switch 1 and switch 0, so each of those tests
  // appends its own rest to this string.
  return lines({" " + kDash43, " Histogram settings", " " + kDash43, " Maximum nb of histograms :  12",
                " Current nb of histograms :  12", " Histogram nb             :   5", " Histogram type           :   0",
                " Mode                     :        0", " Min                      :        0",
                " Number of retained data  :        0", " Number of rejected data  :        0", " " + kDash32,
                " X axis and bins", " " + kDash32, " Max nb of x - axes       :  12",
                " Max nb of bins           : 180"});
}


TEST_F(HstTest, SettingsBodyWithSwitchOne) {
  // The single answer 99 leaves the menu at once, so the body is printed only once.
  keyboard({"99"});
  // The switch is held in a variable because shst1 can write it back, as SettingsSwitchOutside
  // shows when an out-of-range switch becomes 1.
  int imod = 1;
  // Arguments are histogram 5, the switch and mode 2, the mode that shows the menu and reads
  // answers.
  shst1(5, imod, 2);
  // At switch 1 only "X axis nb" and the plot "Type" are read-only (":"); every other entry shows
  // its command number, such as 110 for the x axis and 331..338 for the eight labels.
  const std::string body =
      top_of_histogram5() +
      lines({" X axis nb .....................:   5", " x-label .....................110 " + pad25("Dip or Plunge"),
             " Mini ........................110        0.000", " Maxi ........................110       90.000",
             " nb of bins ..................110  18", " nb of bins within major tics 110   2",
             " major interv. between labels 110   3", " " + kDash32, " Y axis", " " + kDash32,
             " y extrema type...............200   1", " y-label .....................210 " + pad25("N"),
             " Max .........................220       10.000", " Min .........................220        0.000",
             " " + kDash32, " Plot", " " + kDash32, " Type ..........................:   1",
             " Style .......................310  11", " Fill color ..................320   3", " " + kDash32,
             " |nb|on|        label        .com", " " + kDash32, " | 1| 1|Horizontal           .331",
             " | 2| 0|Y                    .332", " | 3| 0|-X                   .333",
             " | 4| 1|Down vertical        .334", " | 5| 1|Dip or Plunge        .335",
             " | 6| 1|TOP-UR               .336", " | 7| 0|UL                   .337",
             " | 8| 1|N                    .338", " " + kDash43, " EXIT .........................99"}) +
      test::tail();
  // rfind(x, 0) == 0 holds only when the output starts with x, so the whole menu, from the head to
  // the tail, must match with no extra line before it.
  EXPECT_EQ(out().rfind(head("shst1") + body, 0), 0u) << out();
}

// Switch 3 opens both "X axis nb" (100) and "Type" (300); switch 2 opens only "Type", so "X axis
// nb" goes back to ":".
TEST_F(HstTest, SettingsBodyWithSwitchesTwoAndThree) {
  keyboard({"99"});
  int imod = 3;
  shst1(5, imod, 2);
  EXPECT_TRUE(has(out(), " X axis nb ...................100   5\n"));
  EXPECT_TRUE(has(out(), " Type ........................300   1\n"));
  tc_.clear();
  keyboard({"99"});
  imod = 2;
  shst1(5, imod, 2);
  EXPECT_TRUE(has(out(), " X axis nb .....................:   5\n"));
  EXPECT_TRUE(has(out(), " Type ........................300   1\n"));
}

TEST_F(HstTest, SettingsBodyWithSwitchZeroIsReadOnly) {
  // Each of the five numbered answers is refused at switch 0, and only 99 leaves the menu.
  keyboard({"110", "200", "210", "320", "331", "99"});
  int imod = 0;
  shst1(5, imod, 2);
  // In the read-only layout the dots run on to a ":", and the label table drops its ".com" column,
  // which is padded with spaces instead.
  const std::string part =
      lines({" X axis nb .....................:   5", " x-label .......................: " + pad25("Dip or Plunge"),
             " Mini ..........................:        0.000", " Maxi ..........................:       90.000",
             " nb of bins ....................:  18", " nb of bins within major tics...:   2",
             " major interv. between labels...:   3", " " + kDash32, " Y axis", " " + kDash32,
             " y extrema type.................:   1", " y-label .......................: " + pad25("N"),
             " Max ...........................:       10.000", " Min ...........................:        0.000",
             " " + kDash32, " Plot", " " + kDash32, " Type ..........................:   1",
             " Style .........................:  11", " Fill color ....................:   3", " " + kDash32,
             " |nb|on|        label            ", " " + kDash32, " | 1| 1|Horizontal              ",
             " | 2| 0|Y                       ", " | 3| 0|-X                      ",
             " | 4| 1|Down vertical           ", " | 5| 1|Dip or Plunge           ",
             " | 6| 1|TOP-UR                  ", " | 7| 0|UL                      ",
             " | 8| 1|N                       ", " " + kDash43});
  EXPECT_TRUE(has(out(), top_of_histogram5() + part)) << out();
  // Six heads: the first display plus one redisplay for each of the five refused answers.
  EXPECT_EQ(count_of(out(), " @ subroutine "), 6) << "every answer but 99 only shows the menu again";
}

// Which entries each switch lets through: the setter's menu opens (and is
// left with 99) or the settings menu only comes again.
TEST_F(HstTest, SettingsEntriesAllowedBySwitch) {
  // Each case holds an entry number, the setter whose head shows it opened, and the lowest switch
  // that lets the entry through.
  struct Case {
    int entry;
    const char* setter;
    int needs;
  };
  // Per this table, 100 needs switch 3, 300 needs switch 2 and every other entry needs switch 1;
  // 331 and 338 both reach the label setter.
  const std::vector<Case> cases = {
      {100, "shstxind", 3},   {110, "shstxbin", 1},     {200, "shstyextype", 1}, {210, "shstlabel", 1},
      {220, "shstyext", 1},   {300, "shistoploty", 2},  {310, "shistoplost", 1}, {320, "shistofillc", 1},
      {331, "shstlabel", 1},  {338, "shstlabel", 1},
  };
  for (const Case& c : cases) {
    for (int imod = 0; imod <= 3; ++imod) {
      SCOPED_TRACE(std::to_string(c.entry) + " with switch " + std::to_string(imod));
      tc_.clear();
      // The first 99 leaves the setter and the second leaves the settings menu; when the entry is
      // refused, the first 99 already leaves the settings menu.
      keyboard({std::to_string(c.entry), "99", "99"});
      // This is a copy, so that shst1 can write the switch back without touching the loop counter.
      int sw = imod;
      shst1(5, sw, 2);
      // The setter's head must appear exactly when imod >= needs; for example, 300 with switch 1
      // gives 1 >= 2, which is false, so the head must be absent.
      EXPECT_EQ(has(out(), head(c.setter)), imod >= c.needs);
    }
  }
}

// Entries 335 and 110 both reach the x label; 338 and 210 the y label.
TEST_F(HstTest, SettingsLabelEntries) {
  // 335 and 338 each open the label setter, where 2 is answered before the new text and 99 leaves
  // it; 110 opens the x axis setter, which 99 leaves, and the last 99 leaves the settings menu.
  keyboard({"335", "2", "New x", "99", "338", "2", "Count", "99", "110", "99", "99"});
  int imod = 1;
  shst1(5, imod, 2);
  // Label 5 of a histogram is the one the settings menu shows as its x-label.
  EXPECT_EQ(blkhst8.labelhst0(5, 5), pad25("New x"));
  EXPECT_EQ(blkhst8.labelhst0(8, 5), pad25("Count"));
  // The x-axis setter's own menu (entry 120 there) already shows the text set through 335, so both
  // entries write the same label.
  EXPECT_TRUE(has(out(), " x-label ........................120 " + pad25("New x") + std::string(10, ' ') + "\n"));
  // The settings menu shown again at the end carries "Count" as its y-label, so label 8 is the y
  // label.
  EXPECT_TRUE(has(out(), " y-label .....................210 " + pad25("Count") + "\n"));
}

TEST_F(HstTest, SettingsSwitchOutside) {
  for (int bad : {-1, 4}) {
    SCOPED_TRACE(bad);
    tc_.clear();
    // 300 is an entry that switch 1 refuses, so the absence of shistoploty below shows the switch
    // was reset rather than kept.
    keyboard({"", "300", "99"});
    int imod = bad;
    shst1(5, imod, 2);
    // The value is right-aligned in the same field, so -1 and 4 take the same width.
    const std::string sw = bad < 0 ? " modification switch          =  -1" : " modification switch          =   4";
    // The output must begin with the error block listing the limits and the bad switch, followed
    // at once by the settings head: the menu still opens after the reset.
    EXPECT_EQ(out().rfind(error_block("shst1", {" maximum number of histograms =  12",
                                               " current number of histograms =  12",
                                               " histogram nb                 =   5", " histogram nb =   5",
                                               " modification switch min      =   0",
                                               " modification switch max      =   3", sw,
                                               " is outside [   0 ,   3 ]",
                                               " ==> RESET switch             =   1"}) +
                              head("shst1"),
                          0),
              0u)
        << out();
    // The reset value is written back through the argument.
    EXPECT_EQ(imod, 1);
    EXPECT_FALSE(has(out(), head("shistoploty"))) << "switch 1 does not act on 300";
  }
}

TEST_F(HstTest, SettingsOfAHistogramNotInUse) {
  int imod = 1;
  // Histogram 0 lies outside [1, 12], so only the error block is printed and no answer is read.
  shst1(0, imod, 2);
  EXPECT_EQ(out(), error_block("shst1", {" maximum number of histograms =  12", " current number of histograms =  12",
                                         " histogram nb                 =   0", " nb is outside [   1 ,  12 ]",
                                         " ==> EXITING WITHOUT ACTION"}));
}

TEST_F(HstTest, SettingsResetEverySetter) {
  int imod = 1;
  // Mode 5 resets histogram 10 and its setters without asking, so no keyboard answers are queued.
  shst1(10, imod, 5);
  std::string label_resets;
  // One head and one line for each of the eight labels.
  for (int k = 1; k <= 8; ++k) label_resets += head("shstlabel") + lines({" INITIALIZING HISTOGRAM FRAME: label"});
  // Only shst1, shstxind, shstxbin and the eight label resets print, yet the y-extreme and plot
  // values checked below change as well.
  EXPECT_EQ(out(), head("shst1") + lines({" INITIALISING HISTOGRAM NB:  10"}) + head("shstxind") +
                       lines({" INITIALISING X AXIS INDEX OF HISTOGRAM NB:  10"}) + head("shstxbin") +
                       lines({" INITIALISING X AXIS OF HISTOGRAM NB:  10"}) + label_resets);
  const Blkhst8& b = blkhst8;
  // In the standard set histogram 10 shares axis 5 with histogram 5; after the reset it points at
  // axis 10, so axis 5 keeps its 18 bins.
  EXPECT_EQ(b.ixhst0(10), 10) << "its own axis, no longer the dip axis";
  EXPECT_EQ(b.nbinhst0(10), 10);
  EXPECT_EQ(b.xbndhst0(10, 10), 10.0f);
  // After the reset axis 10 runs to 10.0 at edge 10, with 10 bins and 5 tics.
  EXPECT_EQ(b.nxtichst0(10), 5);
  EXPECT_EQ(b.nbinhst0(5), 18) << "the dip axis stays";
  // The standard set had 1 here and fill colour 3; the reset gives 0 and colour 8.
  EXPECT_EQ(b.nyextyphst0(10), 0);
  EXPECT_EQ(b.yminhst0(10), 0.0f);
  EXPECT_EQ(b.ymaxhst0(10), 10.0f);
  EXPECT_EQ(b.ipltypehst0(10), 1);
  EXPECT_EQ(b.iplstylehst0(10), 11);
  EXPECT_EQ(b.iplflcolhst0(10), 8);
  EXPECT_EQ(b.labelhst0(5, 10), pad25("X-Axis")) << "the label reset comes after the axis reset";
  EXPECT_EQ(b.labelhst0(1, 10), pad25("East"));
  EXPECT_EQ(b.onlabelhst0(8, 10), 0);

  for (int mode : {1, 3}) {
    SCOPED_TRACE(mode);
    tc_.clear();
    // The same imod is reused; it is still 1 from the first call.
    shst1(10, imod, mode);
    EXPECT_EQ(out(), "") << "odd modes only check";
  }
}

TEST_F(HstTest, SettingsWithLevelTwoOff) {
  // With level 2 off only the head and the prompt are printed before the answer is read.
  level2_off();
  keyboard({"99"});
  int imod = 1;
  shst1(5, imod, 2);
  EXPECT_EQ(out().rfind(head("shst1") + " Enter your choice\n", 0), 0u) << out();
  EXPECT_FALSE(has(out(), "Histogram settings"));
}

// With output level 2 off the setters' menus show their head and prompt.
TEST_F(HstTest, SetterMenusWithLevelTwoOff) {
  level2_off();
  keyboard({"99"});
  int v = 0;
  int ih = 5;
  // shstxind is called directly with mode 2, so its menu would normally print before the prompt.
  shstxind(v, ih, 2);
  EXPECT_EQ(out().rfind(head("shstxind") + " Enter your choice\n", 0), 0u) << out();
  EXPECT_FALSE(has(out(), "X axis index setting"));
}

}  // namespace
}  // namespace qor
