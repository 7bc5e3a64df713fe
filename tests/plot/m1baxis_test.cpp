// The older single-axis editor: its menu lines, the label cut to 10 in the
// menu and kept whole, and leaving without a change.
#include <gtest/gtest.h>

#include <string>

#include "plot/axes.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

// The keys pick item 26 and type a 25-letter label, then 99 leaves. The 30-character label keeps
// all 25 letters plus 5 blanks, while the menu line shows only the first 10.
TEST(M1baxis, LabelShownCutAndKept) {
  test::TestConsole con("26\nabcdefghijklmnopqrstuvwxy\n99\n");
  float u1 = 0, u2 = 1, w1 = 0, w2 = 1, wd = 0.2f, ws = 0.3f;
  std::string lab(30, ' ');
  int nd = 1, ns = 4;
  m1baxis(u1, u2, w1, w2, wd, ws, lab, nd, ns);
  EXPECT_EQ(lab, std::string("abcdefghijklmnopqrstuvwxy") + std::string(5, ' '));
  // A menu line is the item text, a run of dots, the item number, one blank and then the value.
  const std::string item = " axis label ......................26" + std::string(1, ' ');
  EXPECT_NE(con.out().find(item + "abcdefghij\n"), std::string::npos) << con.out();
  EXPECT_NE(con.out().find(" increment .......................22    0.200\n"), std::string::npos);
  EXPECT_NE(con.out().find(" nb of subtics ...................25      4\n"), std::string::npos);
}

// Leaving with 99 and leaving with an empty line both return every argument as it came in.
TEST(M1baxis, LeavingChangesNothing) {
  for (const char* kb : {"99\n", "\n"}) {
    SCOPED_TRACE(kb);
    test::TestConsole con(kb);
    float u1 = 1, u2 = 2, w1 = 3, w2 = 4, wd = 0, ws = 6;
    std::string lab = "label";
    int nd = 7, ns = 8;
    m1baxis(u1, u2, w1, w2, wd, ws, lab, nd, ns);
    EXPECT_EQ(u1, 1);
    EXPECT_EQ(u2, 2);
    EXPECT_EQ(w1, 3);
    EXPECT_EQ(w2, 4);
    EXPECT_EQ(wd, 0) << "a zero increment is accepted";
    EXPECT_EQ(ws, 6);
    EXPECT_EQ(lab, "label");
    EXPECT_EQ(nd, 7);
    EXPECT_EQ(ns, 8);
    EXPECT_NE(con.out().find(" SET UP: AXIS INFO FOR BOXHV"), std::string::npos);
  }
}

// Items 1, 22 and 25 store -5, -2 and 0 as typed, negative values included.
TEST(M1baxis, ValuesTakenAsTyped) {
  test::TestConsole con("1\n-5\n22\n-2\n25\n0\n99\n");
  float u1 = 1, u2 = 2, w1 = 3, w2 = 4, wd = 1, ws = 6;
  std::string lab = "label";
  int nd = 7, ns = 8;
  m1baxis(u1, u2, w1, w2, wd, ws, lab, nd, ns);
  EXPECT_EQ(u1, -5.0f);
  EXPECT_EQ(wd, -2.0f);
  EXPECT_EQ(ns, 0);
}

}  // namespace
}  // namespace qor
