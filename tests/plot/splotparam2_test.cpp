// The plot attributes as a whole: the reset of every plot opening (mode 7),
// and the menu with its current or initial preselection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "psfile_support.hpp"
#include "shell/iocom.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::PsCapture;
using test::TestConsole;

// The heads of the lines printed, in their order.
std::vector<std::string> heads(const std::string& out) {
  std::vector<std::string> v;
  for (const auto& l : test::split_lines(out)) {
    // A line counts only when it starts with the 14 characters " @ subroutine "; the rest is kept
    // as printed, trailing blanks included, which is why the expected names below are padded to
    // one width.
    if (l.rfind(" @ subroutine ", 0) == 0) v.push_back(l.substr(14));
  }
  return v;
}

TEST(Splotparam2, OpeningResetWithTheFileOpen) {
  TestConsole con;
  PsCapture ps(2);
  scolortable(5);
  plt2blk.linethick = 0.3f;
  plt2blk.ifont = 7;
  plt2blk.fillcolor = 5;
  plt2blk.red(3) = 12.0f;
  // Clearing here keeps the colour table's own lines out of the heads compared below.
  con.clear();
  splotparam2(7);
  const std::string out = con.out();
  EXPECT_EQ(heads(out), (std::vector<std::string>{"splotparam2", "ssubplot   ", "slinewidth ", "slinecolor ",
                                                  "stextsize  ", "stextfont  ", "stextangle ", "stextalign ",
                                                  "stextcolor ", "sfillstyle ", "sfillcolor ", "ssymbolsize",
                                                  "ssymboltype"}));
  EXPECT_NE(out.find(" INITIALIZING PLOT PARAMETERS\n INITIALIZING SUBPLOT SCALING\n  1: CM <-> DE\n"
                     "  2: US <-> CM unchanged\n     US <-> DE\n"),
            std::string::npos);
  EXPECT_FLOAT_EQ(plt2blk.linethick, 0.02f);
  EXPECT_FLOAT_EQ(plt2blk.textheight, 0.5f);
  EXPECT_FLOAT_EQ(psparams.pstextpt, 14.175f);
  EXPECT_EQ(plt2blk.ifont, 1);
  EXPECT_EQ(psparams.ipsfont, 1);
  EXPECT_EQ(plt2blk.justif, -1);
  EXPECT_EQ(plt2blk.fillcolor, 8);
  EXPECT_EQ(plt2blk.fillstyle, 1);
  EXPECT_EQ(plt2blk.linecolor, 1);
  EXPECT_EQ(plt2blk.textcolor, 1);
  EXPECT_FLOAT_EQ(plt2blk.symbsize, 0.4f);
  EXPECT_EQ(plt2blk.red(3), 12.0f);  // the colour table is not touched
  EXPECT_EQ(plt1blk.isubcur, 1);
  EXPECT_EQ(ps.lines(), (std::vector<std::string>{"0.57 setlinewidth"}));
}

// With the file closed the subplot scaling is reported untouched and the line width keeps 0.3, yet
// the current subplot still goes back to 1.
TEST(Splotparam2, OpeningResetWithTheFileClosed) {
  TestConsole con;
  test::default_attributes();
  plt2blk.linethick = 0.3f;
  iocom.iplotopen = 0;
  plt1blk.isubcur = 9;
  splotparam2(7);
  const std::string out = con.out();
  EXPECT_NE(out.find("  1: CM <-> DE: untouched (plot file closed)\n"), std::string::npos);
  EXPECT_NE(out.find("     US <-> DE: untouched (plot file closed)\n"), std::string::npos);
  EXPECT_FLOAT_EQ(plt2blk.linethick, 0.3f);
  EXPECT_EQ(plt1blk.isubcur, 1);
}

// Modes 1 and 3 print nothing; only the output is checked, not the fields.
TEST(Splotparam2, OddModesReturnAtOnce) {
  for (int mode : {1, 3}) {
    TestConsole con;
    splotparam2(mode);
    EXPECT_EQ(con.out(), "");
  }
}

// The menu: answers act through the setters with mode 2 (current) or 4
// (initial); with the file closed only the colour answers act.
TEST(Splotparam2, Menu) {
  // level2 goes into the output level lwito(2), keys are the typed answers, and shown and
  // not_shown are substrings that must or must not appear in the output.
  struct Case {
    const char* why;
    bool open;
    int level2;
    std::string keys;
    std::vector<const char*> shown;
    std::vector<const char*> not_shown;
  } cases[] = {
      {"level 1: only the head before the prompt; 31 proposes the stored height", true, 0, "31\n\n99\n",
       {"@ subroutine stextsize", " present value in cm ..........    0.700"},
       {"SETTING PLOT ATTRIBUTES"}},
      {"answer 1 with No, then 30: the font menu proposes font 1", true, 1, "1\nn\n30\n\n99\n",
       {" from currently stored..... 1 F", " present value..............      1"},
       {}},
      {"closed: 31 shows the menu again without a message", false, 1, "31\n99\n",
       {" THE PLOT IS CLOSED:"},
       {"@ subroutine stextsize", "LINE ATTRIBUTES:"}},
      {"closed: 52 opens the colour table menu", false, 1, "52\n99\n99\n", {" SETTING COLOR TABLE"}, {}},
      {"closed: 50 acts too", false, 1, "50\n98\n99\n", {" SETTING THE NUMBER OF COLORS:"}, {}},
      {"51 lists the 13 colours, name left-aligned, then edits one", true, 1, "51\n12\n98\n99\n",
       {" |  12 |Grey70    |   30.0 |   30.0 |   30.0 |", " |   0 |White-bk  |  100.0 |  100.0 |  100.0 |",
        " SETTING RGB COLORS:"},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    {
      // A console of its own takes what scolortable prints, so each case starts from the table of
      // mode 5 (colours 0 to 12, as case 51 lists) without those lines reaching con.
      TestConsole quiet;
      scolortable(5);
    }
    TestConsole con;
    PsCapture ps(2);
    iocom.iplotopen = c.open ? 1 : 0;
    // The stored height 0.7 is the value the first case expects the height menu to propose.
    plt2blk.textheight = 0.7f;
    plt2blk.ifont = 9;
    iocom.lwito(2) = c.level2;
    con.set_keyboard(c.keys);
    // Mode 0 opens the menu and reads the typed answers; every key string ends with 99.
    splotparam2(0);
    const std::string out = con.out();
    for (const char* s : c.shown) EXPECT_NE(out.find(s), std::string::npos) << s;
    for (const char* s : c.not_shown) EXPECT_EQ(out.find(s), std::string::npos) << s;
  }
}

}  // namespace
}  // namespace qor
