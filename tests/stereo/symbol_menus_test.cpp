// The fault and tensor symbol menus: which cells each answer edits, the
// defaults, and the modes.
#include <gtest/gtest.h>

#include <string>

#include "faults/faults.hpp"
#include "plot/draw.hpp"
#include "stereo/stereo.hpp"
#include "support/angles_fixture.hpp"
#include "tensors/tensors.hpp"

namespace qor::test {
namespace {

using SymbolMenus = AnglesFixture;

// Defaults of the two plane sets and of the three axes.
constexpr int kPlane1[8] = {101, 101, 1, 5, 1, 5, 1, 5};
constexpr int kPlane2[8] = {101, 101, 6, 8, 6, 8, 6, 8};
constexpr int kAxes[6] = {5, 9, 4, 40, 3, 6};

TEST_F(SymbolMenus, EachFaultAnswerEditsItsOwnCells) {
  struct Case {
    std::string answers;  // after the menu's choice
    int row, plane;       // the first cell edited
    int value, value2;    // its new value, and the next row's (pairs)
    const char* why;
  };
  const Case cases[] = {
      {"10\n20\n-3\n99\n", 1, 1, 101, -3, "10: the slip-on-circle pair of plane 1, alternate"},
      {"11\n10\n9\n99\n", 3, 1, 9, 5, "11: the pole pair of plane 1"},
      {"12\n10\n7\n99\n", 5, 1, 7, 5, "12: the slip pair of plane 1"},
      {"13\n17\n", 7, 1, 17, 5, "13: one symbol through the symbol-type menu"},
      {"14\n-4\n", 8, 1, -4, -1, "14: row 8 of plane 1"},
      {"22\n10\n3\n20\n4\n99\n", 5, 2, 3, 4, "22: the slip pair of plane 2"},
      {"24\n40\n", 8, 2, 40, -1, "24: row 8 of plane 2"},
  };
  const int isymb0 = dspaxbk.isymb, isymba0 = dspaxbk.isymba, type0 = plt2blk.symbtype;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    sfs(5);
    con.clear();
    con.set_keyboard(c.answers + "99\n");
    sfs(2);
    for (int p = 1; p <= 2; ++p)
      for (int r = 1; r <= 8; ++r) {
        int want = p == 1 ? kPlane1[r - 1] : kPlane2[r - 1];
        if (p == c.plane && r == c.row) want = c.value;
        if (p == c.plane && r == c.row + 1 && c.value2 != -1 && c.row < 7) want = c.value2;
        EXPECT_EQ(fsblk1.isymbfs(r, p), want) << "row " << r << " plane " << p;
      }
  }
  // the editors hand the values back without touching the symbol in force
  EXPECT_EQ(dspaxbk.isymb, isymb0);
  EXPECT_EQ(dspaxbk.isymba, isymba0);
  EXPECT_EQ(plt2blk.symbtype, type0);
}

TEST_F(SymbolMenus, UnknownAnswersAndModes) {
  sfs(5);
  for (const char* answer : {"15", "25", "9", "30", "-11"}) {
    SCOPED_TRACE(answer);
    con.clear();
    con.set_keyboard(std::string(answer) + "\n\n99\n");
    sfs(2);
    EXPECT_NE(con.out().find(" UNKNOWN ANSWER !\n ==> BACK TO MENU WITHOUT ACTION\n"), std::string::npos);
  }
  for (int r = 1; r <= 8; ++r) EXPECT_EQ(fsblk1.isymbfs(r, 1), kPlane1[r - 1]);

  // mode 3 does nothing, mode 4 resets and then asks
  fsblk1.isymbfs(3, 1) = 77;
  con.clear();
  sfs(3);
  EXPECT_EQ(con.out(), "");
  EXPECT_EQ(fsblk1.isymbfs(3, 1), 77);
  con.set_keyboard("99\n");
  sfs(4);
  EXPECT_EQ(fsblk1.isymbfs(3, 1), 1);
  EXPECT_NE(con.out().find(" INITIALIZING FAULT AND SLIP PARAMETERS\n"), std::string::npos);
  EXPECT_NE(con.out().find(" Pole down symbol...........11    1\n"), std::string::npos);

  // the tensor symbols
  con.clear();
  sstt(5);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(sttblk1.isymbstt(k), kAxes[k - 1]);
  con.set_keyboard("20\n10\n-8\n20\n17\n99\n40\n\n99\n");
  sstt(2);
  const int want[6] = {5, 9, -8, 17, 3, 6};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(sttblk1.isymbstt(k), want[k - 1]) << k;
  const std::string out = con.out();
  EXPECT_NE(out.find(" Symbols for S2\n"), std::string::npos);
  EXPECT_NE(out.find(" S2 down plot symbol........20   -8\n S2 up   plot symbol........20   17\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" UNKNOWN ANSWER !"), std::string::npos) << "40";
}

}  // namespace
}  // namespace qor::test
