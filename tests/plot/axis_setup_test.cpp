// The 15 axes: standard axes after start-up, the one-axis editors, the label
// and link set-ups, the axis menu.  Expected values are the axis tables and
// examples of the axis set-up description (pi in single precision).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "math/math.hpp"
#include "plot/axes.hpp"
#include "shell/iocom.hpp"
#include "support/angles_fixture.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::split_lines;

// Counts occurrences of what in text, overlaps included, because each search restarts one
// character after the last hit: "aa" occurs 3 times in "aaaa".
int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// Every test starts from the standard axes set by sqoraxis(5), which prints an initialisation
// banner; clearing the console lets each test's output checks see only its own calls.
class AxisSetup : public test::AnglesFixture {
 protected:
  AxisSetup() {
    sqoraxis(5);
    con.clear();
  }
};

TEST_F(AxisSetup, StandardUserRanges) {
  struct Case {
    int iaxis;
    float umin, umax;
  };
  // Exact EXPECT_EQ, so the pi-based bounds must be the single-precision values bit for bit:
  // 6.28318548 is 2 pi as a float, 1.57079637 is pi/2, and 3.14159274 is pi.
  const Case cases[] = {
      {8, -180.0f, 180.0f},          {10, 0.0f, 6.28318548f},
      {11, 0.0f, 1.57079637f},       {12, -3.14159274f, 3.14159274f},
      {6, 0.6f, 1.1f},               {1, 0.0f, 10.0f},
      {15, 0.0f, 700.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iaxis);
    // Both outputs start at -1 so a bound that g1axbd leaves unwritten would fail the check.
    float umin = -1.0f, umax = -1.0f;
    g1axbd(umin, umax, c.iaxis);
    EXPECT_EQ(umin, c.umin);
    EXPECT_EQ(umax, c.umax);
  }
  // Fetching the bounds of a valid axis prints nothing.
  EXPECT_EQ(con.out(), "");
  EXPECT_EQ(axisblk7b.walab(5), "r0 = (s1-s2)/(s1-s3)          ");
  EXPECT_EQ(axisblk7a.nlabintk(15), 2);
  EXPECT_EQ(axisblk7a.nasubint(6), 0);
}

TEST_F(AxisSetup, AxisNumberOutsideIsRefused) {
  float umin = -1.0f, umax = -1.0f;
  // Axis 0 is below the valid range 1..15; g1axbd still fills the outputs with the fallback [0,
  // 10] and reports the refused number and the maximum.
  g1axbd(umin, umax, 0);
  EXPECT_EQ(umin, 0.0f);
  EXPECT_EQ(umax, 10.0f);
  const std::string out = con.out();
  EXPECT_NE(out.find(" trying to get bounds of axis nb =    0\n max axis nb =   15\n ===> RETURNING [0, 10]\n"),
            std::string::npos)
      << out;

  con.clear();
  // A copy of the whole axis block taken before the refused calls, so the stored values can be
  // compared afterwards.
  const Axisblk7a before = axisblk7a;
  float u1 = 1, u2 = 2, w1 = 3, w2 = 4, wd = 1, ws = 0.5f;
  std::string lab = "x";
  int nd = 0, ns = 0, nl = 0;
  // Axis 16, one past the maximum, for the editor; the link set-up below gets axis 0 and the label
  // setter axis 16, so all three calls are refused.
  s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, 16, 1);
  int typ = 1;
  float sc = 2.0f;
  s1axuswdtyp(typ, sc, 0, 1);
  s1axlabel(lab, 16, 1);
  EXPECT_EQ(count(con.out(), " trying to set axis nb ="), 3);
  EXPECT_EQ(count(con.out(), " ===> NO ACTION"), 3);
  EXPECT_EQ(axisblk7a.wau2(15), before.wau2(15));
  // The link set-up was refused for axis 0, so axis 1 keeps type 0 rather than taking the typed 1.
  EXPECT_EQ(axisblk7a.iuswdtyp(1), 0);
}

// s1axis1 without asking: the increment check and its reset.
TEST_F(AxisSetup, IncrementCheckWithoutAsking) {
  // warnings is the expected number of increment warnings for the case; stored is the increment
  // expected both in the axis block and back in the caller's wd.
  struct Case {
    const char* why;
    float wau1, wau2, waud;
    int warnings;
    float stored;
  };
  // Traces: 0..90 with -30 has its sign turned to 30; 90..0 with 30 becomes -30; 0..10 with 0
  // becomes half the range, (10 - 0) / 2 = 5; equal bounds keep a non-zero increment silently, and
  // a zero one is warned about once but stored as 0.
  const Case cases[] = {
      {"wrong sign, turned", 0.0f, 90.0f, -30.0f, 1, 30.0f},
      {"wrong sign, falling axis", 90.0f, 0.0f, 30.0f, 1, -30.0f},
      {"zero, half the range", 0.0f, 10.0f, 0.0f, 1, 5.0f},
      {"equal bounds, non-zero increment", 4.0f, 4.0f, 2.0f, 0, 2.0f},
      {"equal bounds, zero increment: once, stored as is", 4.0f, 4.0f, 0.0f, 1, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    con.clear();
    float u1 = 0, u2 = 1, w1 = c.wau1, w2 = c.wau2, wd = c.waud, ws = 0.5f;
    std::string lab = "lab";
    int nd = 0, ns = 2, nl = 1;
    s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, 3, 1);
    EXPECT_EQ(count(con.out(), "Inconsistent annotation increment:"), c.warnings);
    EXPECT_EQ(axisblk7a.waud(3), c.stored);
    // The editor writes the corrected increment back through its argument as well as into the
    // table.
    EXPECT_EQ(wd, c.stored);
  }
  con.clear();
  float u1 = 0, u2 = 1, w1 = 0, w2 = 90, wd = -30, ws = 0.5f;
  std::string lab = "lab";
  int nd = 0, ns = 2;
  // The older editor s1axis, which has no ticks-per-label argument, runs the same increment check
  // and reset.
  s1axis(u1, u2, w1, w2, wd, ws, lab, nd, ns, 3, 1);
  EXPECT_EQ(count(con.out(), "Inconsistent annotation increment:"), 1);
  EXPECT_EQ(axisblk7a.waud(3), 30.0f);
}

TEST_F(AxisSetup, WarningLines) {
  float u1 = 0, u2 = 1, w1 = 0, w2 = 90, wd = -30, ws = 0.5f;
  std::string lab = "lab";
  int nd = 0, ns = 2, nl = 1;
  s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, 3, 1);
  // The warning's exact layout: four labelled lines with values in three-decimal fixed format, the
  // last giving the reset value.
  EXPECT_NE(con.out().find(" Inconsistent annotation increment:\n"
                           " initial value      =     0.000\n"
                           " final   value      =    90.000\n"
                           " increment          =   -30.000\n"
                           " => RESET increment =    30.000\n"),
            std::string::npos)
      << con.out();
  // The warning block names the subroutine that raised it.
  EXPECT_NE(con.out().find("subroutine   s1axis1"), std::string::npos);
}

TEST_F(AxisSetup, LinkTypes) {
  struct Case {
    const char* why;
    int itype;
    float waous;
    float umin, umax;
  };
  // The user range stored for annotations -180..180 and user args 1, 2.
  const Case cases[] = {
      {"independent", 0, 1.0f, 1.0f, 2.0f},
      {"user = annotation", 1, 1.0f, -180.0f, 180.0f},
      {"annotation = user x 180/pi", 2, 57.29578f, -3.1415925f, 3.1415925f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    int t = c.itype;
    float sc = c.waous;
    // The link type and scaling must be set on axis 9 before s1axis1 stores the ranges, since the
    // editor derives the user range from them.
    s1axuswdtyp(t, sc, 9, 1);
    float u1 = 1, u2 = 2, w1 = -180, w2 = 180, wd = 30, ws = 0.5f;
    std::string lab = "Strike";
    int nd = 0, ns = 3, nl = 1;
    s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, 9, 1);
    float umin = 0, umax = 0;
    g1axbd(umin, umax, 9);
    EXPECT_FLOAT_EQ(umin, c.umin);
    EXPECT_FLOAT_EQ(umax, c.umax);
    EXPECT_EQ(u1, 1.0f) << "the caller's user range is never rewritten";
    EXPECT_EQ(u2, 2.0f);
  }
  // The older editor knows only type 1: under type 2 it stores the given range.
  float u1 = 1, u2 = 2, w1 = -180, w2 = 180, wd = 30, ws = 0.5f;
  std::string lab = "Strike";
  int nd = 0, ns = 3;
  // Axis 9 is still under type 2 from the last case, yet s1axis stores the given user range 1..2
  // and prints nothing.
  s1axis(u1, u2, w1, w2, wd, ws, lab, nd, ns, 9, 1);
  float umin = 0, umax = 0;
  g1axbd(umin, umax, 9);
  EXPECT_EQ(umin, 1.0f);
  EXPECT_EQ(umax, 2.0f);
  EXPECT_EQ(con.out(), "");
}

TEST_F(AxisSetup, LinkSetUpRefusals) {
  struct Case {
    const char* why;
    int itype;
    float waous;
    int stored_type;
    float stored_waous;
    const char* warning;
  };
  // An unknown or negative type is reset to 0 and keeps the given scaling; a zero scaling is reset
  // to 1.0 while the type 2 is kept. A null warning means the console must stay empty.
  const Case cases[] = {
      {"type 2 stored", 2, 3.0f, 2, 3.0f, nullptr},
      {"unknown type", 3, 1.0f, 0, 1.0f, " trying to set us/wd type =    3\n UNKNOWN TYPE\n ==> RESET TYPE =    0\n"},
      {"negative type", -1, 1.0f, 0, 1.0f, " UNKNOWN TYPE\n"},
      {"zero scaling", 2, 0.0f, 2, 1.0f,
       " trying to set wd/us scaling =   0.00000    \n ==> RESET SCALING =   1.00000    \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    con.clear();
    int t = c.itype;
    float sc = c.waous;
    s1axuswdtyp(t, sc, 4, 1);
    EXPECT_EQ(axisblk7a.iuswdtyp(4), c.stored_type);
    EXPECT_EQ(axisblk7a.waous(4), c.stored_waous);
    if (c.warning == nullptr) {
      EXPECT_EQ(con.out(), "");
    } else {
      EXPECT_NE(con.out().find(c.warning), std::string::npos) << con.out();
    }
  }
}

TEST_F(AxisSetup, LabelsAreKeptAtThirtyCharacters) {
  // 35 characters, five more than the stored label length of 30.
  const std::string l35 = "abcdefghijklmnopqrstuvwxyz123456789";
  std::string lab = l35;
  s1axlabel(lab, 2, 1);
  EXPECT_EQ(axisblk7b.walab(2), l35.substr(0, 30));
  std::string back(35, '#');
  // Mode 3 fetches the label into a 35-character string: the 30 stored characters followed by 5
  // blanks, replacing every '#'.
  s1axlabel(back, 2, 3);
  EXPECT_EQ(back, l35.substr(0, 30) + "     ");

  float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, ws = 0;
  std::string fetched(35, '#');
  int nd = 0, ns = 0, nl = 0;
  // s1axis1 in mode 3 fetches the label the same way, with no console output.
  s1axis1(u1, u2, w1, w2, wd, ws, fetched, nd, ns, nl, 2, 3);
  EXPECT_EQ(fetched, l35.substr(0, 30) + "     ");
  EXPECT_EQ(con.out(), "");

  // Mode 5 reinitialises axis 2, putting back its standard label padded to 30, and prints an
  // initialising line.
  s1axlabel(lab, 2, 5);
  EXPECT_EQ(axisblk7b.walab(2), "Generic 0-10 axis             ");
  EXPECT_NE(con.out().find(" INITIALIZING AXIS NB    2\n"), std::string::npos);
}

TEST_F(AxisSetup, OlderEditorKeepsTicksPerAnnotation) {
  // Set by hand to a value no set-up uses, so any write by the older editor would show.
  axisblk7a.nlabintk(15) = 7;
  float u1 = 0, u2 = 1, w1 = 0, w2 = 1, wd = 0.5f, ws = 0.5f;
  std::string lab = "x";
  int nd = 1, ns = 2;
  s1axis(u1, u2, w1, w2, wd, ws, lab, nd, ns, 15, 1);
  // Mode 5 reinitialises axis 15; even then s1axis leaves its ticks-per-label count at 7.
  s1axis(u1, u2, w1, w2, wd, ws, lab, nd, ns, 15, 5);
  s1axis(u1, u2, w1, w2, wd, ws, lab, nd, ns, 15, 3);
  EXPECT_EQ(axisblk7a.nlabintk(15), 7);
  EXPECT_EQ(axisblk7a.waud(15), 5.0f) << "mode 5 stored the generic axis";
}

// The menu of s1axis1 at output level 2: every line and the prompts' effect.
TEST(AxisMenu, EditorMenuAndLinkTypeOne) {
  // Choice 22 with 0 sets a zero increment, which the check resets to half of 0..180, giving 90;
  // 26 and 27 set the label and ticks per label; the 1 and 2 are typed while the user-bound
  // choices do not apply.
  test::TestConsole con("22\n0\n99\n\n26\nNew label\n27\n3\n1\n2\n99\n");
  trigoset();
  sqoraxis(5);
  int t = 1;
  float sc = 1.0f;
  // Linking axis 7 as type 1 before opening the editor makes its menu read "user space =
  // annotation".
  s1axuswdtyp(t, sc, 7, 1);
  con.clear();
  float u1 = 0, u2 = 0, w1 = 0, w2 = 0, wd = 0, ws = 0;
  std::string lab(30, ' ');
  int nd = 0, ns = 0, nl = 0;
  s1axis1(u1, u2, w1, w2, wd, ws, lab, nd, ns, nl, 7, 2);
  const std::string out = con.out();
  const std::string menu =
      " Sizes:\n"
      " max nb of axis    =   15\n"
      " axis label length =   30\n"
      " -------------------------------------------\n"
      " SETTING UP AXIS #    7\n"
      " -------------\n"
      " user space = annotation\n"
      " initial value ...................20     0.000\n"
      " final   value ...................21   180.000\n"
      " increment .......................22    30.000\n"
      " size in cm ......................23     0.500\n"
      " nb of digits after dec. point ...24    0\n"
      " nb of subtics intervals..........25    3\n"
      " axis label ......................26 Angular Error                 \n"
      " nb of tics intervals for label ..27    1\n"
      " -------------------------------------------\n"
      " EXIT.............................99\n";
  EXPECT_NE(out.find(menu), std::string::npos) << out;
  EXPECT_EQ(count(out, "Inconsistent annotation increment:"), 1);
  EXPECT_EQ(count(out, "user initial value"), 0) << "1 and 2 are ignored under link type 1";
  EXPECT_EQ(axisblk7a.waud(7), 90.0f);
  EXPECT_EQ(axisblk7b.walab(7), "New label                     ");
  EXPECT_EQ(axisblk7a.nlabintk(7), 3);
  float umin = 0, umax = 0;
  g1axbd(umin, umax, 7);
  EXPECT_EQ(umax, 180.0f);
}

TEST(AxisMenu, LinkMenuTakesItsChoices) {
  // Choice 10 sets type 2; choice 20 with 0 sets a zero scaling, refused with one warning and
  // reset to 1 before the menu shows again.
  test::TestConsole con("10\n2\n20\n0\n\n99\n");
  trigoset();
  sqoraxis(5);
  int t = 0;
  float sc = 0.0f;
  // Called in menu mode with type 0 and scaling 0; only the keyboard choices decide what is
  // stored.
  s1axuswdtyp(t, sc, 9, 2);
  EXPECT_EQ(axisblk7a.iuswdtyp(9), 2);
  EXPECT_EQ(axisblk7a.waous(9), 1.0f) << "a zero typed in is refused on the next pass";
  EXPECT_EQ(count(con.out(), "trying to set wd/us scaling ="), 1);
  EXPECT_NE(con.out().find(" annotations/user scaling  .......20   1.00000    \n"), std::string::npos);
  EXPECT_NE(con.out().find(" user space versus annotations ...10    2\n"), std::string::npos);
}

TEST(AxisMenu, StartUpAndOddModes) {
  test::TestConsole con;
  trigoset();
  con.clear();
  // Only mode 5 prints the banner and the initialising line; modes 2 of sqoraxis and 1 and 3 of
  // snaxis print nothing here.
  sqoraxis(5);
  EXPECT_EQ(con.out(), test::lines({" " + std::string(50, '@'), " @ subroutine snaxis     ",
                                    " @" + std::string(49, '='), " INITIALIZING AXES"}));
  con.clear();
  sqoraxis(2);
  snaxis(1);
  snaxis(3);
  EXPECT_EQ(con.out(), "");
}

TEST(AxisMenu, ListAndChoices) {
  // 0 and 16 show the menu again; 100 runs the editor of every axis.
  std::string kb = "0\n16\n100\n";
  // One 99 leaves each of the 15 editors that choice 100 opens, and the last 99 leaves the list
  // itself.
  for (int i = 1; i <= 15; ++i) kb += "99\n";
  kb += "99\n";
  test::TestConsole con(kb);
  trigoset();
  sqoraxis(5);
  std::string lab = "A label longer than twenty";
  s1axlabel(lab, 2, 1);
  con.clear();
  snaxis(2);
  const std::string out = con.out();
  // The list is shown four times: at entry, after 0, after 16 and after the run through every
  // axis.
  EXPECT_EQ(count(out, " AXIS SET UP\n"), 4);
  EXPECT_EQ(count(out, "@ subroutine s1axis1"), 15);
  const std::vector<std::string> ls = split_lines(out);
  // Locates the first list; the rows follow, each label cut or padded to 20 characters, as axis
  // 2's longer label shows.
  const auto head = std::find(ls.begin(), ls.end(), " AXIS SET UP");
  ASSERT_NE(head, ls.end());
  const std::vector<std::string> want = {
      " AXIS SET UP",
      " -------------------------------------------",
      " axis label                  axis nb",
      " -----------------------------------",
      " Generic 0-10 axis    ............ 1",
      " A label longer than  ............ 2",
      " Fault nb             ............ 3",
      " Stress tensor nb     ............ 4",
      " r0 = (s1-s2)/(s1-s3) ............ 5",
      " s0                   ............ 6",
      " Angular Error        ............ 7",
      " Rake                 ............ 8",
      " Strike mod[180]      ............ 9",
      " Strike               ............10",
      " Dip                  ............11",
      " Rake                 ............12",
      " X-Longitude (Deg)    ............13",
      " Y-Latitude (Deg)     ............14",
      " Z-Depth (km)         ............15",
      " -------------------------------------------",
      " Go through all axes.............100",
      " EXIT.............................99",
  };
  // Makes sure enough lines follow the header before the sub-range is built, so head plus the
  // expected size never runs past the end.
  ASSERT_GE(ls.end() - head, static_cast<long>(want.size()));
  EXPECT_EQ(std::vector<std::string>(head, head + static_cast<long>(want.size())), want);
}

}  // namespace
}  // namespace qor
