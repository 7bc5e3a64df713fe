// The data-type helpers: id look-up, the type box, the type menu and the
// data status listing, compared as text with the layouts of the listings.
// Expected lines are written out by hand from those layouts; every table
// line is checked to be 1 + 43 characters wide, which guards the hand count.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "datasets/datatype.hpp"
#include "faults/faults.hpp"
#include "shell/iocom.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::lines;
using test::TestConsole;

// Each frame line is a blank followed by its run of characters. kDash is the 44-character table
// rule. kAt50 and kEq are both 51 characters wide and open and close the shell's heads and tails.
const std::string kDash = " " + std::string(43, '-');
const std::string kAt50 = " " + std::string(50, '@');
const std::string kEq = " @" + std::string(49, '=');

// The expected head line is compared exactly, so callers pass the routine name already padded to
// eleven characters. For example, "datastatus " keeps its trailing blank.
std::vector<std::string> head(const std::string& name11) { return {kAt50, " @ subroutine " + name11, kEq}; }

// Every line gets its own "\n", the last one included, so this matches console output line for
// line. An empty group adds nothing, which makes join({{}}) the empty string used for frame levels
// 8 and above.
std::string join(std::initializer_list<std::vector<std::string>> parts) {
  std::string s;
  for (const auto& p : parts)
    for (const auto& l : p) s += l + "\n";
  return s;
}

// This is a plain substring test that may match anywhere, even in the middle of a line. The checks
// that need position use substr or the full join instead.
bool contains(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

// The search runs upward from imin to imax and stops at the first match. When nothing matches, or
// the range is empty because imax < imin, the result is ind 1 with ierr 1. Index 0 is therefore
// not a not-found marker.
TEST(Ival2ind1, FirstMatchUpwardsAndTheNotFoundResult) {
  // Here element position and index coincide, so imin and imax are plain positions in the array.
  const std::array<int, 5> t{0, 100, 300, 100, 7};  // elements 0..4
  struct Case {
    int ival, imin, imax, ind, ierr;
    const char* why;
  };
  const Case cases[] = {
      {100, 0, 4, 1, 0, "a value present twice gives the lower index"},
      {7, 0, 4, 4, 0, "the last element is searched"},
      {0, 0, 4, 0, 0, "index 0 is a valid result"},
      {7, 0, 3, 1, 1, "beyond imax is not searched"},
      {5, 0, 4, 1, 1, "absent: ind 1, ierr 1"},
      {100, 3, 2, 1, 1, "imax < imin: ind 1, ierr 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Both outputs start at -5 so that a call leaving either one untouched fails the comparison.
    int ind = -5, ierr = -5;
    ival2ind1(ind, c.ival, t, c.imin, c.imax, ierr);
    EXPECT_EQ(ind, c.ind);
    EXPECT_EQ(ierr, c.ierr);
  }
  // A table whose first element is index 1: the index counts from imin.
  int ind = 0, ierr = 0;
  // After subspan(1) the view holds {100, 300, 100, 7} and imin is 1. The value 300 sits at view
  // position 1, and the reported index is 2 because the count starts at imin, not at 0.
  ival2ind1(ind, 300, std::span<const int>(t).subspan(1), 1, 4, ierr);
  EXPECT_EQ(ind, 2);
  EXPECT_EQ(ierr, 0);
}

// Level 1 wraps the box in the routine's head and a closing @ line. Levels 2, 0 and negative
// levels all give the plain dashed box. Each level from 3 upward drops more of the frame and then
// the fields, until levels 8 and beyond print nothing.
TEST(Typestatus1, FrameLevels) {
  const std::string title = " CURRENT FAULT DATA TYPE";
  const std::string name = " Type name    : FAULT+SLIP";
  const std::string id = " Type ID      : 100";
  const std::string index = " Type index   :   1";
  const std::string max = " Maximum index:  10";
  struct Case {
    int level;
    std::vector<std::string> expect;
  };
  const std::vector<std::string> h = head("typestatus1");
  const Case cases[] = {
      {1, {h[0], h[1], h[2], title, kDash, name, id, index, max, kAt50}},
      {2, {kDash, title, kDash, name, id, index, max, kDash}},
      {0, {kDash, title, kDash, name, id, index, max, kDash}},
      {-3, {kDash, title, kDash, name, id, index, max, kDash}},
      {3, {kDash, title, kDash, name, id, index, max}},
      {4, {kDash, name, id, index, max}},
      {5, {name, id, index, max}},
      {6, {name, id, index}},
      {7, {name}},
      {8, {}},
      {12, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("frame level " + std::to_string(c.level));
    TestConsole tc;
    // The title line is built from the prefix "CURRENT ", the kind "FAULT" and " DATA TYPE". The
    // name is passed padded to 25 characters but printed without its trailing blanks.
    typestatus1("CURRENT ", "FAULT", "FAULT+SLIP               ", 100, 1, 10, 6, c.level);
    EXPECT_EQ(tc.out(), join({c.expect}));
  }
}

// A small fixture holding the fault type table, as fstype builds it.
class TypeTable : public ::testing::Test {
 protected:
  // Pauses are switched off and fstype(id, 5), with id 0, fills the fault type table. The console
  // is then cleared so each test sees only its own output.
  void SetUp() override {
    iocom.ipause = 0;
    int id = 0;
    fstype(id, 5);
    tc_.clear();
  }
  // The value 25 is the name width: the fallback name "FAULT(NONE YET)" comes back padded to 25
  // characters. The value 2 is the frame flag checked at the end of the menu test. The last
  // argument chooses menu (0) or no menu (1 and 3).
  void select(int& ityp, int& idtyp, int inter) {
    typeselect1(ityp, idtyp, "FAULT", as_span(fsblk2.typfsnam), as_span(fsblk1.idtypfs), fsblk1.maxtypfs, 25, 2,
                inter);
  }
  TestConsole tc_;
};

// With inter 1 and an id that is not in the table, the error block is printed and the index, the
// id and the shown name all fall back to type 0.
TEST_F(TypeTable, UnknownIdWithoutMenuGivesTheErrorBlockAndType0) {
  int ityp = 5, idtyp = 7;
  select(ityp, idtyp, 1);
  EXPECT_EQ(ityp, 0);
  EXPECT_EQ(idtyp, 0);
  const std::string blank = " ***" + std::string(44, ' ') + "***";
  const std::string star = " " + std::string(50, '*');
  EXPECT_EQ(tc_.out(), lines({star, star, blank, " ***          subroutine   typeselect1          ***", blank,
                              " ***                   ERROR                    ***", blank, star, star,
                              " FAULT data id =    7", " NO SUCH DATA TYPE AVALAIBLE", " ==> RESETTING TO:",
                              "  index =    0", "  id    =    0", "  name  = FAULT(NONE YET)          ", star}));
}

// With inter 3 and a listed id, the call only looks up the index (313 sits at index 6) and prints
// nothing.
TEST_F(TypeTable, KnownIdWithoutMenuIsSilent) {
  int ityp = 0, idtyp = 313;
  select(ityp, idtyp, 3);
  EXPECT_EQ(ityp, 6);
  EXPECT_EQ(idtyp, 313);
  EXPECT_EQ(tc_.out(), "");
}

TEST_F(TypeTable, MenuListsTheTypesAndTakesIds) {
  // The key 7 is rejected and the menu comes back. The key 300 selects a type and shows its box,
  // and 99 leaves with that selection kept.
  tc_.set_keyboard("7\n300\n99\n");
  int ityp = 1, idtyp = 100;
  select(ityp, idtyp, 0);
  EXPECT_EQ(ityp, 5) << "300 then 99 returns the index of 300";
  EXPECT_EQ(idtyp, 300);
  const std::string out = tc_.out();
  const std::vector<std::string> menu = {
      " SELECT DATA TYPE:",
      " Name" + std::string(21, ' ') + "ID=command",
      " FAULT+SLIP......................100",
      " FAULT+SLIP+RAKE.RANGE...........110",
      " FAULT+SLIP+STRATI...............150",
      " (ORIG+ROT)(FS)+STRATI...........200",
      " FPS: FAULT PLANE SOLUTION.......300",
      " FPS+3D coord....................313",
      " CPS: CONJUGATE PLANES+SLI.......320",
      " CPS+3D coord....................323",
      " FAULT PLANE.....................400",
      " FAULT PLANE+1D coord............411",
      kDash,
      " EXIT ............................99",
      kAt50,
  };
  // Only the item lines are checked for width. The range skips the prompt and the column title at
  // the front, and the dash rule, the EXIT line and the @ line at the end; each item is 36
  // characters.
  for (std::size_t k = 2; k + 3 < menu.size(); ++k) EXPECT_EQ(menu[k].size(), 36u) << menu[k];
  EXPECT_TRUE(contains(out, join({menu})));
  EXPECT_TRUE(contains(out, lines({kDash, " SELECTED FAULT DATA TYPE", kDash, " Type name    : FAULT+SLIP",
                                   " Type ID      : 100", " Type index   :   1", " Maximum index:  10", kDash})))
      << "the box of the selection, frame level 2";
  EXPECT_TRUE(contains(out, lines({" UNKNOWN TYPE ID =    7", " ==> BACK TO MENU WITHOUT ACTION"})));
  EXPECT_TRUE(contains(out, " Type name    : FPS: FAULT PLANE SOLUTION\n")) << "the menu again shows 300";
  // With frame flag 2 the call prints no head of its own, so the menu sits inside whatever frame
  // the caller drew.
  EXPECT_FALSE(contains(out, "@ subroutine typeselect1")) << "frame flag 2: no head of its own";
}

TEST_F(TypeTable, MenuAcceptsId0AndShowsOnlyThePromptWithoutLevel2) {
  // With lwito(2) at 0 the type list is not printed, yet the prompt still reads ids. The id 0 is
  // then taken even though no menu line offers it.
  iocom.lwito(2) = 0;
  tc_.set_keyboard("0\n99\n");
  int ityp = 1, idtyp = 100;
  typeselect1(ityp, idtyp, "FAULT", as_span(fsblk2.typfsnam), as_span(fsblk1.idtypfs), fsblk1.maxtypfs, 25, 1, 0);
  EXPECT_EQ(ityp, 0) << "id 0 is accepted although not listed";
  EXPECT_EQ(idtyp, 0);
  const std::string out = tc_.out();
  EXPECT_FALSE(contains(out, "SELECT DATA TYPE:"));
  EXPECT_TRUE(contains(out, join({head("typeselect1")}))) << "frame flag 1: a head of its own";
}

// The status listing of the fault set.  Each test starts from the last
// listing level 0 and a set laid out by fstype.
class DataStatus : public ::testing::Test {
 protected:
  // Every column name that fstype left is blanked first. The datastatus4 call with mode 5 then
  // resets the stored last listing level to 0, so that no test inherits another's level.
  void SetUp() override {
    iocom.ipause = 0;
    int id = 0;
    fstype(id, 5);
    for (int c = 1; c <= 13; ++c) fsblk2.rfscolnam(c) = "";
    for (int c = 1; c <= 3; ++c) fsblk2.ifscolnam(c) = "";
    fsblk2.cfscolnam = "";
    int ilist = 0;
    datastatus4("FAULT", "", 0, "", "", 0, 0, {}, 0, 0, {}, {}, {}, 0, 0, {}, 0, 0, {}, 0, 0, ilist, 6, 5);
    tc_.clear();
  }
  // A type-300 set of two data, with the column names a reader gives it.
  void load_fps() {
    // fstype(id, 1) with id 300 lays out a type-300 set of 13 real, 3 integer and 1 character
    // columns. The tables below list exactly those counts.
    int id = 300;
    fstype(id, 1);
    fsblk1.nfs = 2;
    // The blanks around the title are there to show that the header prints it trimmed.
    fsblk2.titlefs = "  Test set  ";
    fsblk2.finamfs = "/data/fps.txt";
    const char* names[] = {"strike_1", "dip_1", "rake_1", "strike_2", "dip_2", "rake_2"};
    for (int c = 1; c <= 6; ++c) fsblk2.rfscolnam(c) = padded10(names[c - 1]);
    fsblk2.ifscolnam(1) = padded10("fps id");
    fsblk2.cfscolnam = padded10("label");
    tc_.clear();
  }
  // resize both pads a short name with blanks and cuts a long one, so every name is exactly 10
  // characters wide.
  static std::string padded10(std::string s) {
    s.resize(10, ' ');
    return s;
  }
  TestConsole tc_;
};

// There are 8 variables: 6 real, 1 integer and 1 character column. The "type index" line shows the
// id 300, not the table index.
const std::vector<std::string> kFps300Header = {
    kDash,
    " FAULT DATA STATUS",
    kDash,
    " type name      : FPS: FAULT PLANE SOLUTION",
    " type index     :    300",
    " nb of variables:      8",
    " nb of data     :      2",
    " max nb of data :   3000",
    " input file name: /data/fps.txt",
    " title          : Test set",
};

// Each variable gets one row, with its array number and column and the name found at that column.
const std::vector<std::string> kFps300Variables = {
    " |-----------------------------------------|",
    " |              DATA <-> ARRAY LINE        |",
    " |-----------------------------------------|",
    " |Number of data = nb of lines =         2 |",
    " |-----------------------------------------|",
    " |          VARIABLE <-> ARRAY NB + COLUMN |",
    " |--------------------|--------------------|",
    " |nb|      name       |n|co|    name       |",
    " |--|-----------------|-|--|---------------|",
    " | 1|       strike_1  |1| 1|     strike_1  |",
    " | 2|       dip_1     |1| 2|     dip_1     |",
    " | 3|       rake_1    |1| 3|     rake_1    |",
    " | 4|       strike_2  |1| 4|     strike_2  |",
    " | 5|       dip_2     |1| 5|     dip_2     |",
    " | 6|       rake_2    |1| 6|     rake_2    |",
    " | 7|       fps id    |2| 1|     fps id    |",
    " | 8|       label     |3| 1|     label     |",
};

// Each row holds two columns. An odd count, as in 13, 3 and 1, ends with a 23-character half row.
const std::vector<std::string> kFps300Arrays = {
    " |-----------------------------------------|",
    " |              ARRAY 1 COLUMNS            |",
    " |-----------------------------------------|",
    " |co|      name       |co|      name       |",
    " |--|-----------------|--|-----------------|",
    " | 1|       strike_1  | 2|       dip_1     |",
    " | 3|       rake_1    | 4|       strike_2  |",
    " | 5|       dip_2     | 6|       rake_2    |",
    " | 7|                 | 8|                 |",
    " | 9|                 |10|                 |",
    " |11|                 |12|                 |",
    " |13|                 |",
    " |-----------------------------------------|",
    " |              ARRAY 2 COLUMNS            |",
    " |-----------------------------------------|",
    " |co|      name       |co|      name       |",
    " |--|-----------------|--|-----------------|",
    " | 1|       fps id    | 2|                 |",
    " | 3|                 |",
    " |-----------------------------------------|",
    " |              ARRAY 3 COLUMNS            |",
    " |-----------------------------------------|",
    " |co|      name       |co|      name       |",
    " |--|-----------------|--|-----------------|",
    " | 1|       label     |",
};

TEST_F(DataStatus, TableLinesAreFortyThreeWide) {
  for (const auto& l : kFps300Variables) EXPECT_EQ(l.size(), 44u) << l;
  for (const auto& l : kFps300Arrays) EXPECT_TRUE(l.size() == 44u || l.size() == 23u) << l;
}

// At level 0 in mode 1 only the ten header lines appear, and the level passed in is kept.
TEST_F(DataStatus, Level0PrintOnlyGivesTheTenHeaderLines) {
  load_fps();
  int ilist = 0;
  fault_data_status(ilist, 6, 1);
  EXPECT_EQ(tc_.out(), join({kFps300Header})) << "no menu head, no menu tail";
  EXPECT_EQ(ilist, 0);
}

// Level 3 is level 1's table followed by level 2's. Every level is framed by the "datastatus "
// head and a closing @ line.
TEST_F(DataStatus, ListingLevelsOfAType300Set) {
  load_fps();
  struct Case {
    int level;
    std::vector<std::string> body;
  };
  const Case cases[] = {
      {1, kFps300Variables},
      {2, kFps300Arrays},
      {3, [] {
         std::vector<std::string> v = kFps300Variables;
         v.insert(v.end(), kFps300Arrays.begin(), kFps300Arrays.end());
         return v;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    tc_.clear();
    int ilist = c.level;
    fault_data_status(ilist, 6, 1);
    EXPECT_EQ(tc_.out(), join({head("datastatus "), kFps300Header, c.body, {kAt50}}));
  }
}

// Without load_fps the set from SetUp is listed as type FAULT(NONE YET), with zero counts and
// "none" for both file and title. The variable table closes right after its heading rules.
TEST_F(DataStatus, EmptyFaultSetAtLevel1HasNoVariableRows) {
  int ilist = 1;
  fault_data_status(ilist, 6, 1);
  const std::string out = tc_.out();
  EXPECT_TRUE(contains(out, lines({" type name      : FAULT(NONE YET)", " type index     :      0",
                                   " nb of variables:      0", " nb of data     :      0",
                                   " max nb of data :   3000", " input file name: none", " title          : none"})));
  EXPECT_TRUE(contains(out, lines({" |--|-----------------|-|--|---------------|", kAt50})));
}

TEST_F(DataStatus, WrongLevelWarnsAndFallsBackOnTheLastLevel) {
  load_fps();
  // This first call only records level 2 as the last level.
  int ilist = 2;
  fault_data_status(ilist, 6, 1);  // the last level becomes 2
  tc_.clear();
  tc_.set_keyboard("99\n");
  ilist = 9;
  fault_data_status(ilist, 6, 0);
  EXPECT_EQ(ilist, 2);
  const std::string slash = " " + std::string(50, '/');
  const std::string out = tc_.out();
  const std::string warning = lines({slash, " ///          subroutine   datastatus           ///",
                                     " ///                  WARNING                   ///", slash,
                                     " Wrong values of ilist      9", " ===> RESET to last value: ilist =      2",
                                     slash});
  // ASSERT stops the test here, so the substr checks below never run on output shorter than the
  // warning.
  ASSERT_EQ(out.substr(0, warning.size()), warning);
  const std::string listing = join({head("datastatus "), kFps300Header, kFps300Arrays});
  EXPECT_EQ(out.substr(warning.size(), listing.size()), listing) << "the listing goes on at the last level";
  EXPECT_TRUE(contains(out, lines({kDash, " Change display and show again....100",
                                   " EXIT AND PROCEED .................99", kAt50})));
}

// Mode 3 ignores the ilist passed in and lists at the last level without a warning. Mode 2 also
// takes the last level, even with 0 passed in, and then reads its menu.
TEST_F(DataStatus, ModesTwoAndThreeTakeTheLastLevel) {
  load_fps();
  int ilist = 1;
  fault_data_status(ilist, 6, 1);
  tc_.clear();
  ilist = 9;  // ignored in mode 3, no warning
  fault_data_status(ilist, 6, 3);
  EXPECT_EQ(ilist, 1);
  EXPECT_EQ(tc_.out(), join({head("datastatus "), kFps300Header, kFps300Variables, {kAt50}}));
  tc_.clear();
  tc_.set_keyboard("99\n");
  ilist = 0;
  fault_data_status(ilist, 6, 2);
  EXPECT_EQ(ilist, 1);
  EXPECT_FALSE(contains(tc_.out(), "Wrong values"));
}

TEST_F(DataStatus, MenuChangesTheLevelAndShowsAgain) {
  load_fps();
  // The key 100 opens the display set-up, 3 picks the full listing, which is shown again, and 99
  // leaves.
  tc_.set_keyboard("100\n3\n99\n");
  int ilist = 0;
  fault_data_status(ilist, 6, 0);
  EXPECT_EQ(ilist, 3);
  const std::string out = tc_.out();
  EXPECT_TRUE(contains(out, lines({kDash, "            DISPLAY SET UP", " current =      0", kDash,
                                   " Format......................Command", " Basic.............................0",
                                   " Basic + Variables list ...........1", " Basic + Array list ...............2",
                                   " Basic + Variables + Array list ...3", kDash})));
  EXPECT_TRUE(contains(out, join({kFps300Variables, kFps300Arrays})));
  // The chosen level is kept for mode 3.
  tc_.clear();
  // A fresh variable is passed to show that the level chosen in the menu is stored across calls.
  int other = 0;
  fault_data_status(other, 6, 3);
  EXPECT_EQ(other, 3);
}

TEST_F(DataStatus, InitialisingListsNothingAndResetsTheLastLevel) {
  load_fps();
  int ilist = 3;
  fault_data_status(ilist, 6, 1);
  tc_.clear();
  ilist = 2;
  // Mode 5 prints only the initialisation lines and sets both ilist and the stored level to 0. The
  // following mode-3 call therefore lists the header alone.
  fault_data_status(ilist, 6, 5);
  EXPECT_EQ(ilist, 0);
  EXPECT_EQ(tc_.out(), join({head("datastatus "), {" INITIALIZING DATA STATUS DISPLAY", " ilist =      0", kAt50}}));
  tc_.clear();
  fault_data_status(ilist, 6, 3);
  EXPECT_EQ(tc_.out(), join({kFps300Header}));
}

TEST_F(DataStatus, StaleColumnNumbersListABlankName) {
  load_fps();
  // A column number past the array's 13 is still printed, but with a blank name. A variable whose
  // array number names no array gets no row at all.
  fsblk1.jfsacol(1) = 20;  // beyond the 13 real columns
  fsblk1.ivafstype(2) = 7;  // no such array: no row
  int ilist = 1;
  fault_data_status(ilist, 6, 1);
  const std::string out = tc_.out();
  EXPECT_TRUE(contains(out, " | 1|       strike_1  |1|20|               |\n"));
  EXPECT_FALSE(contains(out, " | 2|"));
}

}  // namespace
}  // namespace qor
