// simultfs: the listing of mode 10, the bounds of modes 0 and 1, the menu of
// the even modes, and a set with no data (no plane name to show).
#include <gtest/gtest.h>

#include <string>

#include "faults/faults.hpp"
#include "shell/iocom.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::lines;
using test::TestConsole;

// The frame line of the warning block that mode 1 prints: one blank, then 50 slashes.
const std::string kSlash50 = " " + std::string(50, '/');
// The column header printed above each plane listing: "  name", 19 blanks, then "index". The
// blanks line "index" up after a 25-character name and one blank.
const std::string kPlaneHeader = "  name" + std::string(19, ' ') + "index";

// Used where a test pins only part of the console output, because the menus print more than is
// checked.
bool contains(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

class Simultfs : public ::testing::Test {
 protected:
  // Pauses are switched off so that the scripted keyboard answers stay in step with the questions.
  // Each test then selects its own fault type through type().
  void SetUp() override {
    iocom.ipause = 0;
    int id = 0;
    fstype(id, 5);
  }
  // Selects fault type id and clears the console, so each test sees only what simultfs prints. The
  // tests below use these type codes: 300 and 200 give two planes, 100 gives one, and 0 gives
  // none.
  void type(int id, int mode = 1) {
    fstype(id, mode);
    tc_.clear();
  }
  // Captures the console output and feeds the scripted keyboard answers.
  TestConsole tc_;
};

TEST_F(Simultfs, Mode10ListsWithoutFrameOrQuestion) {
  // Type 300 leaves plane 1 as the active plane.
  type(300);
  int iplane = 7;
  simultfs(iplane, 10);
  // Mode 10 writes the stored active plane back into iplane, so the 7 passed in is replaced.
  EXPECT_EQ(iplane, 1);
  // "1st nodal plane" is 15 characters, and 10 blanks pad it to 25. The 1X gives one blank, and I2
  // prints the 1 as " 1".
  const std::string first = "  1st nodal plane" + std::string(10, ' ') + "  1";  // A25, 1X, I2
  // These four lines are the whole output: no framing lines and no prompt.
  EXPECT_EQ(tc_.out(), lines({" Active fault plane:", kPlaneHeader, first, " Available fault planes:  2"}));
}

TEST_F(Simultfs, Mode1KeepsThePlaneWithinOneToNmult) {
  // Fields: the type code to select, the plane passed in, the plane expected back, the expected
  // warning body, and the trace label.
  struct Case {
    int type, iplane, stored;
    std::string report;
    const char* why;
  };
  // Type 300 has two planes, so 3 is clamped to 2 and 0 is raised to 1. For type 0 the bounds are
  // [1, 0]. The upper test runs first, so 1 becomes 0 even though 0 is below the lower bound.
  const Case cases[] = {
      {300, 3, 2, lines({" trying to set active plane =  3", " max =  2", " ===> RESET active plane =  2"}),
       "above the plane count: the upper bound"},
      {300, 0, 1, lines({" trying to set active plane =  0", " min = 1", " ===> RESET active plane =  1"}),
       "below 1: the lower bound"},
      {300, 2, 2, "", "inside: silent"},
      {100, 1, 1, "", "one plane: 1 is silent"},
      {0, 1, 0, lines({" trying to set active plane =  1", " max =  0", " ===> RESET active plane =  0"}),
       "no data: the upper bound is tested first, the plane becomes 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    type(c.type);
    int iplane = c.iplane;
    simultfs(iplane, 1);
    // The clamp must reach both the caller's argument and the stored fsblk1.iplactfs.
    EXPECT_EQ(iplane, c.stored);
    EXPECT_EQ(fsblk1.iplactfs, c.stored);
    if (c.report.empty()) {
      EXPECT_EQ(tc_.out(), "");
    } else {
      // The expected output is a slash line, the title and WARNING lines, and another slash line.
      // The case's three report lines follow, then a closing slash line.
      EXPECT_EQ(tc_.out(), lines({kSlash50, " ///          subroutine   simultfs             ///",
                                  " ///                  WARNING                   ///", kSlash50}) +
                               c.report + kSlash50 + "\n");
    }
  }
}

TEST_F(Simultfs, Mode2MenuChangesThePlaneOnExit) {
  type(150);
  int id = 200;
  // Mode 11 on id 200 makes plane 2 (the rotated data) the active plane before the menu opens.
  fstype(id, 11);  // back-tilted data: the rotated planes are active
  tc_.clear();
  // The answers are 100 (change the plane), 1 (the plane to use), then 99 (exit).
  tc_.set_keyboard("100\n1\n99\n");
  int iplane = 0;
  simultfs(iplane, 2);
  // iplane started at 0 and the active plane was 2, yet 1 is returned, which is the plane chosen
  // in the menu.
  EXPECT_EQ(iplane, 1);
  EXPECT_EQ(fsblk1.iplactfs, 1);
  const std::string d43 = " " + std::string(43, '-');
  const std::string out = tc_.out();
  // The first menu drawn still shows plane 2 as active.
  EXPECT_TRUE(contains(out, lines({" " + std::string(50, '@'), " @ subroutine simultfs   ", " @" + std::string(49, '='),
                                   d43, " SETTING ACTIVE FAULT PLANE", d43, " Active fault plane:", kPlaneHeader,
                                   "  rotated fault & slip data  2", " " + std::string(30, '-'),
                                   " Available fault planes:  2", kPlaneHeader, "  input fault & slip data    1",
                                   "  rotated fault & slip data  2", d43, " CHANGE ACTIVE PLANE ......100",
                                   " EXIT ......................99", " " + std::string(50, '@')})));
  // A 30-dash rule closes the active section, so plane 1 followed by that rule shows plane 1 in
  // the active slot.
  EXPECT_TRUE(contains(out, "  input fault & slip data    1\n " + std::string(30, '-')))
      << "after 100, 1 the menu shows plane 1 as active";
}

TEST_F(Simultfs, Mode2StoresNothingUntilExitAndRefusesAPlaneBeyondTheSet) {
  type(100);
  // The answer 2 is refused because type 100 has a single plane. The session ends at 99.
  tc_.set_keyboard("100\n2\n1\n5\n99\n");
  int iplane = 0;
  simultfs(iplane, 2);
  EXPECT_EQ(iplane, 1);
  EXPECT_EQ(fsblk1.iplactfs, 1);
  EXPECT_TRUE(contains(tc_.out(), "outside [1,1]")) << "2 is refused by the bounds [1, 1]";
}

TEST_F(Simultfs, ModesThreeAndFive) {
  type(300);
  // The stored plane is set directly, bypassing the menus.
  fsblk1.iplactfs = 2;
  int iplane = 1;
  // Mode 3 fetches the stored plane silently, so the 1 passed in becomes 2.
  simultfs(iplane, 3);
  EXPECT_EQ(iplane, 2);
  EXPECT_EQ(fsblk1.iplactfs, 2);
  EXPECT_EQ(tc_.out(), "");
  // Mode 5 resets both the argument and the stored plane to 1. It announces this inside @ frame
  // lines.
  simultfs(iplane, 5);
  EXPECT_EQ(iplane, 1);
  EXPECT_EQ(fsblk1.iplactfs, 1);
  EXPECT_EQ(tc_.out(), lines({" " + std::string(50, '@'), " @ subroutine simultfs   ", " @" + std::string(49, '='),
                              " INITIALIZING ACTIVE PLANE TO:  1", " " + std::string(50, '@')}));
}

// Mended: with no data there is no plane set to name; the listing shows a
// blank name instead of reading beyond the two plane-set names.
TEST_F(Simultfs, NoDataShowsABlankPlaneName) {
  // With type 0 there are no planes, so the stored plane remains 0.
  type(0);
  int iplane = 0;
  simultfs(iplane, 10);
  EXPECT_EQ(iplane, 0);
  const std::string out = tc_.out();
  // The name column is 25 blanks wide and is followed by the index 0.
  EXPECT_TRUE(contains(out, lines({" Active fault plane:", kPlaneHeader, "  " + std::string(25, ' ') + "  0"})));
  // A plane count of 0 brings up the unexpected-count report.
  EXPECT_TRUE(contains(out, lines({" UNEXPECTED NB OF FAULT PLANE PER DATA", " number of planes =  0"})));
  EXPECT_TRUE(contains(out, " Available fault planes:  0\n"));

  tc_.clear();
  // With no planes, the menu answers 100 and 99 cannot move the stored plane off 0.
  tc_.set_keyboard("100\n99\n");
  simultfs(iplane, 2);
  EXPECT_EQ(fsblk1.iplactfs, 0) << "no plane can be chosen; the active plane stays 0";
}

}  // namespace
}  // namespace qor
