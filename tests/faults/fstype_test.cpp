// fstype: the start-up state, the layout of every settable type (table
// written from the list of the 11 fault data types and their variables),
// keeping and emptying the set, the refused settings and the extension
// 150 -> 200.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "faults/faults.hpp"
#include "shell/iocom.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::lines;
using test::TestConsole;

// Expected banner lines: each starts with one blank and is 51 characters wide, for example kEq is
// " @" followed by 49 '=', and kStarBlank is " ***", 44 blanks and "***".
const std::string kAt50 = " " + std::string(50, '@');
const std::string kEq = " @" + std::string(49, '=');
const std::string kStar50 = " " + std::string(50, '*');
const std::string kSlash50 = " " + std::string(50, '/');
const std::string kStarBlank = " ***" + std::string(44, ' ') + "***";

// Builds the nine expected lines of an error block. The name is passed already padded to 11
// characters, as in "fstype     ", which is 6 letters and 5 blanks.
std::vector<std::string> error_head(const std::string& name11) {
  return {kStar50, kStar50, kStarBlank, " ***          subroutine   " + name11 + "          ***", kStarBlank,
          " ***                   ERROR                    ***", kStarBlank, kStar50, kStar50};
}
// Builds the four expected lines that open a warning block, with the name padded to 11 characters
// as in error_head.
std::vector<std::string> warning_head(const std::string& name11) {
  return {kSlash50, " ///          subroutine   " + name11 + "          ///",
          " ///                  WARNING                   ///", kSlash50};
}
// Ends every line of every part with "\n", so the result can be compared whole with the captured
// console text.
std::string join(std::initializer_list<std::vector<std::string>> parts) {
  std::string s;
  for (const auto& p : parts)
    for (const auto& l : p) s += l + "\n";
  return s;
}
// resize both pads and cuts, so names stored at a fixed width compare equal only after pad to the
// same width (25 for type names, 10 for variable names).
std::string pad(std::string s, std::size_t w) {
  s.resize(w, ' ');
  return s;
}
// Used where only one piece of the output matters and the rest of the dialogue may vary.
bool contains(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

class Fstype : public ::testing::Test {
 protected:
  // Mode 5 resets to type 0 with an empty set; the console is cleared afterwards so the start-up
  // banner is never counted in a test's output.
  void SetUp() override {
    iocom.ipause = 0;
    int id = 0;
    // fstype takes id by reference, so a literal cannot be passed.
    fstype(id, 5);
    tc_.clear();
  }
  // Sets a type without asking; returns the id given back.
  static int set(int id, int mode = 1) {
    fstype(id, mode);
    return id;
  }
  // Stands in for a reader that filled the set.
  static void fill(int n) {
    // Only the count and the two names are set, with no record values, so tests can see whether a
    // type change keeps the set or empties it.
    fsblk1.nfs = n;
    fsblk2.titlefs = "Loaded";
    fsblk2.finamfs = "/data/set.txt";
  }
  // Captures what fstype prints and feeds keyboard lines given by set_keyboard; out() returns the
  // text printed since the last clear().
  TestConsole tc_;
};

TEST_F(Fstype, StartUpStateAndTypeTable) {
  // Dirty the set first: start-up must leave it empty whatever it held.
  set(110);
  // Forty data under type 110 put a nonzero rake-range flag and count in place, which mode 5 must
  // clear.
  fill(40);
  tc_.clear();
  // The incoming 313 shows that mode 5 ignores the id it is given and returns 0.
  int id = 313;
  fstype(id, 5);
  EXPECT_EQ(tc_.out(), lines({kAt50, " @ subroutine fstype     ", kEq, " INITIALIZING FAULT DATA TYPE"}));
  EXPECT_EQ(id, 0);
  EXPECT_EQ(fsblk1.itypfs, 0);
  // The highest table index: entries 0 to 10 hold the 11 types.
  EXPECT_EQ(fsblk1.maxtypfs, 10);
  EXPECT_EQ(fsblk1.nfs, 0);
  EXPECT_EQ(fsblk2.titlefs, "none");
  EXPECT_EQ(fsblk2.finamfs, "none");
  EXPECT_EQ(fsblk1.nmultfs, 0);
  EXPECT_EQ(fsblk1.iplactfs, 0);
  EXPECT_EQ(fsblk1.nccfs, 0);
  EXPECT_EQ(fsblk1.nvarfs, 0);
  // Summed because each term must be zero; a sum of 0 cannot hide a negative and a positive only
  // if all are nonnegative counts.
  EXPECT_EQ(fsblk1.nvarafs(1) + fsblk1.nvarafs(2) + fsblk1.nvarafs(3), 0);
  EXPECT_EQ(fsblk1.islipfs + fsblk1.iaddrfs + fsblk1.istrfs + fsblk1.irrfs, 0);
  const int ids[] = {0, 100, 110, 150, 200, 300, 313, 320, 323, 400, 411};
  const char* names[] = {"FAULT(NONE YET)",       "FAULT+SLIP",   "FAULT+SLIP+RAKE.RANGE",
                         "FAULT+SLIP+STRATI",     "(ORIG+ROT)(FS)+STRATI",
                         "FPS: FAULT PLANE SOLUTION", "FPS+3D coord", "CPS: CONJUGATE PLANES+SLI",
                         "CPS+3D coord",          "FAULT PLANE",  "FAULT PLANE+1D coord"};
  for (int k = 0; k <= 10; ++k) {
    EXPECT_EQ(fsblk1.idtypfs(k), ids[k]);
    // Every stored type name is 25 wide, so the 21-character "FAULT+SLIP+RAKE.RANGE" gets 4
    // trailing blanks.
    EXPECT_EQ(fsblk2.typfsnam(k), pad(names[k], 25)) << "stored 25 wide";
  }
  EXPECT_EQ(fsblk1.idtypfs(11), 0) << "entry 11 is never set";
  EXPECT_EQ(fsblk2.typfsnam(11), "");
}

// In the writer's tests below, array 1 is the real table rfs, array 2 the integer table ifs
// holding ids, and array 3 the text table cfs holding labels; col is the column within that table.
struct Var {
  const char* name;
  int array;
  int col;
};
// Fields follow the order of the brace lists in kLayouts. azi, dip and rak give variable numbers
// by plane set, indexed p - 1; an ivlab or ivrr of 0 means that check is skipped.
struct Layout {
  int id, index;
  std::vector<Var> vars;
  int nvar1, nvar2, nvar3;
  int nmult, ncc;
  int islip, iaddr, istr, irr;
  std::vector<int> azi, dip, rak;  // by plane set
  int ivid, ivlab;
  std::vector<int> ivcc, ivstr;
  int ivrr;
  std::vector<const char*> planes;
};

// From the table of the 11 data types, the variables of each type and the
// directory of each type.
const std::vector<Var> kFps = {{"strike_1", 1, 1}, {"dip_1", 1, 2},    {"rake_1", 1, 3}, {"strike_2", 1, 4},
                               {"dip_2", 1, 5},    {"rake_2", 1, 6},   {"fps id", 2, 1}, {"label", 3, 1}};
// Coordinates come first, so the angles of the two planes shift to real columns 4 to 9, which is
// why the 313 and 323 layouts list azi {4, 7}.
const std::vector<Var> kFps3d = {{"X Coordina", 1, 1}, {"Y Coordina", 1, 2}, {"Z Coordina", 1, 3},
                                 {"strike_1", 1, 4},   {"dip_1", 1, 5},      {"rake_1", 1, 6},
                                 {"strike_2", 1, 7},   {"dip_2", 1, 8},      {"rake_2", 1, 9},
                                 {"fps id", 2, 1},     {"label", 3, 1}};
// Takes a copy and renames only the id variable; the CPS layouts otherwise equal the FPS ones.
std::vector<Var> as_cps(std::vector<Var> v) {
  for (Var& x : v)
    if (std::string(x.name) == "fps id") x.name = "cps id";
  return v;
}

// Types 0 and 200 are absent: 0 is checked at start-up and 200 cannot be set directly. For example
// 110 is the only type with irr 1, and its rake_range is variable 4, so ivrr is 4.
const Layout kLayouts[] = {
    {100, 1, {{"strike", 1, 1}, {"dip", 1, 2}, {"rake", 1, 3}, {"fault id", 2, 1}}, 3, 1, 0, 1, 0,
     1, 0, 0, 0, {1}, {2}, {3}, 4, 0, {}, {}, 0, {"input fault & slip data"}},
    {110, 2, {{"strike", 1, 1}, {"dip", 1, 2}, {"rake", 1, 3}, {"rake_range", 1, 4}, {"fault id", 2, 1}},
     4, 1, 0, 1, 0, 1, 0, 0, 1, {1}, {2}, {3}, 5, 0, {}, {}, 4, {"input fault & slip data"}},
    {150, 3,
     {{"strike", 1, 1}, {"dip", 1, 2}, {"rake", 1, 3}, {"strike_str", 1, 4}, {"dip_strati", 1, 5},
      {"fault id", 2, 1}},
     5, 1, 0, 1, 0, 1, 0, 1, 0, {1}, {2}, {3}, 6, 0, {}, {4, 5}, 0, {"input fault & slip data"}},
    {300, 5, kFps, 6, 1, 1, 2, 0, 1, 0, 0, 0, {1, 4}, {2, 5}, {3, 6}, 7, 8, {}, {}, 0,
     {"1st nodal plane", "2nd nodal plane"}},
    {313, 6, kFps3d, 9, 1, 1, 2, 3, 1, 0, 0, 0, {4, 7}, {5, 8}, {6, 9}, 10, 11, {1, 2, 3}, {}, 0,
     {"1st nodal plane", "2nd nodal plane"}},
    {320, 7, as_cps(kFps), 6, 1, 1, 2, 0, 1, 0, 0, 0, {1, 4}, {2, 5}, {3, 6}, 7, 8, {}, {}, 0,
     {"1st conjugate plane", "2nd conjugate plane"}},
    {323, 8, as_cps(kFps3d), 9, 1, 1, 2, 3, 1, 0, 0, 0, {4, 7}, {5, 8}, {6, 9}, 10, 11, {1, 2, 3}, {}, 0,
     {"1st conjugate plane", "2nd conjugate plane"}},
    {400, 9, {{"strike", 1, 1}, {"dip", 1, 2}, {"added rake", 1, 3}, {"fault id", 2, 1}}, 3, 1, 0, 1, 0,
     0, 1, 0, 0, {1}, {2}, {3}, 4, 0, {}, {}, 0, {"input fault data"}},
    {411, 10,
     {{"X Coordina", 1, 1}, {"strike", 1, 2}, {"dip", 1, 3}, {"added rake", 1, 4}, {"fault id", 2, 1}}, 4, 1,
     0, 1, 1, 0, 1, 0, 0, {2}, {3}, {4}, 5, 0, {1}, {}, 0, {"input fault data"}},
};

TEST_F(Fstype, LayoutOfEverySettableType) {
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE("type " + std::to_string(l.id));
    int dummy = 0;
    fstype(dummy, 5);
    tc_.clear();
    EXPECT_EQ(set(l.id), l.id);
    EXPECT_EQ(tc_.out(), "") << "mode 1 is silent when it succeeds";
    const Fsblk1& b = fsblk1;
    EXPECT_EQ(b.itypfs, l.index);
    EXPECT_EQ(b.nvarfs, static_cast<int>(l.vars.size()));
    EXPECT_EQ(b.nvarafs(1), l.nvar1);
    EXPECT_EQ(b.nvarafs(2), l.nvar2);
    EXPECT_EQ(b.nvarafs(3), l.nvar3);
    for (std::size_t k = 1; k <= l.vars.size(); ++k) {
      const Var& v = l.vars[k - 1];
      const int kk = static_cast<int>(k);
      EXPECT_EQ(fsblk2.varfsnam(kk), pad(v.name, 10)) << "variable " << k;
      EXPECT_EQ(b.ivafstype(kk), v.array) << "variable " << k;
      EXPECT_EQ(b.jfsacol(kk), v.col) << "variable " << k;
    }
    EXPECT_EQ(b.nmultfs, l.nmult);
    // Every settable type starts with plane set 1 active; only the 150 to 200 extension makes it
    // 2.
    EXPECT_EQ(b.iplactfs, 1);
    EXPECT_EQ(b.nccfs, l.ncc);
    EXPECT_EQ(b.islipfs, l.islip);
    EXPECT_EQ(b.iaddrfs, l.iaddr);
    EXPECT_EQ(b.istrfs, l.istr);
    EXPECT_EQ(b.irrfs, l.irr);
    // Only the first nmult plane sets are checked, because entries beyond the count may be stale.
    for (int p = 1; p <= l.nmult; ++p) {
      EXPECT_EQ(b.ivazi(p), l.azi[static_cast<std::size_t>(p - 1)]);
      EXPECT_EQ(b.ivdip(p), l.dip[static_cast<std::size_t>(p - 1)]);
      EXPECT_EQ(b.ivrak(p), l.rak[static_cast<std::size_t>(p - 1)]);
      EXPECT_EQ(fsblk2.fsfsnam(p), pad(l.planes[static_cast<std::size_t>(p - 1)], 25));
    }
    EXPECT_EQ(b.ividfs, l.ivid);
    if (l.ivlab != 0) {
      EXPECT_EQ(b.ivlabfs, l.ivlab);
    }
    for (std::size_t c = 1; c <= l.ivcc.size(); ++c) EXPECT_EQ(b.ivccfs(static_cast<int>(c)), l.ivcc[c - 1]);
    for (std::size_t c = 1; c <= l.ivstr.size(); ++c) EXPECT_EQ(b.ivstrfs(static_cast<int>(c)), l.ivstr[c - 1]);
    if (l.ivrr != 0) {
      EXPECT_EQ(b.ivrrfs, l.ivrr);
    }
  }
}

// Setting the type already in force keeps the set; any other type empties it and resets both names
// to "none".
TEST_F(Fstype, SettingTheTypeInForceKeepsTheSetAnotherEmptiesIt) {
  set(100);
  fill(25);
  EXPECT_EQ(set(100), 100);
  EXPECT_EQ(fsblk1.nfs, 25);
  EXPECT_EQ(fsblk2.titlefs, "Loaded");
  EXPECT_EQ(fsblk2.finamfs, "/data/set.txt");
  int id = 0;
  // Mode 3 ignores the incoming 0, reads the type in force and sets it again, which keeps the
  // data.
  fstype(id, 3);  // take the current type, set it again
  EXPECT_EQ(id, 100);
  EXPECT_EQ(fsblk1.nfs, 25);
  EXPECT_EQ(set(400), 400);
  EXPECT_EQ(fsblk1.nfs, 0);
  EXPECT_EQ(fsblk2.titlefs, "none");
  EXPECT_EQ(fsblk2.finamfs, "none");
  EXPECT_EQ(tc_.out(), "");
}

TEST_F(Fstype, Id0EmptiesTheSetAndClearsEveryFlag) {
  set(110);
  fill(3);
  EXPECT_EQ(set(0), 0);
  EXPECT_EQ(fsblk1.nfs, 0);
  EXPECT_EQ(fsblk1.irrfs, 0) << "the rake-range flag too";
  EXPECT_EQ(fsblk1.islipfs, 0);
  EXPECT_EQ(fsblk1.nmultfs, 0);
  EXPECT_EQ(fsblk1.iplactfs, 0);
  EXPECT_EQ(fsblk1.nvarfs, 0);
  fsblk1.nfs = 9;  // an already empty type-0 set is emptied again
  set(0);
  EXPECT_EQ(fsblk1.nfs, 0);
  EXPECT_EQ(tc_.out(), "");
}

TEST_F(Fstype, UnknownIdGivesTheErrorBlockAndType0) {
  set(300);
  fill(5);
  tc_.clear();
  // An unknown id falls back to type 0 and empties the set, and the id comes back as 0.
  EXPECT_EQ(set(7), 0);
  EXPECT_EQ(fsblk1.itypfs, 0);
  EXPECT_EQ(fsblk1.nfs, 0);
  EXPECT_EQ(fsblk1.nmultfs, 0);
  EXPECT_EQ(fsblk2.titlefs, "none");
  EXPECT_EQ(tc_.out(), join({error_head("fstype     "),
                             {" FAULT data id =    7", " NO SUCH DATA TYPE AVALAIBLE", " ==> RESETTING TO:",
                              "  index =    0", "  id    =    0", "  name  = FAULT(NONE YET)          ", kStar50}}));
}

TEST_F(Fstype, Type200CannotBeSetDirectly) {
  set(150);
  fill(12);
  tc_.clear();
  // In mode 1 id 200 is refused with a warning; the type in force and its 12 data stay.
  EXPECT_EQ(set(200), 200) << "the id asked for comes back";
  EXPECT_EQ(fsblk1.itypfs, 3) << "type 150 stays";
  EXPECT_EQ(fsblk1.nfs, 12);
  EXPECT_EQ(fsblk1.nvarfs, 6);
  EXPECT_EQ(tc_.out(), join({warning_head("fstype     "),
                             {" DATA TYPE SETTING:", " INITIAL DATA TYPE = FAULT+SLIP+STRATI        ",
                              " FINAL   DATA TYPE = (ORIG+ROT)(FS)+STRATI    ", " CANNOT SET THIS TYPE",
                              " ===> NO ACTION", " ===> KEEP INITIAL DATA TYPE", kSlash50}}));
}

TEST_F(Fstype, ExtensionFrom150To200KeepsTheDataOnce) {
  set(150);
  fill(12);
  // A value at row 12, column 5 shows that the extension keeps record values as well as the count.
  fsblk1.rfs(12, 5) = 0.25f;
  tc_.clear();
  EXPECT_EQ(set(200, 11), 200);
  EXPECT_EQ(tc_.out(), "");
  const Fsblk1& b = fsblk1;
  EXPECT_EQ(b.itypfs, 4);
  EXPECT_EQ(b.nfs, 12);
  EXPECT_EQ(b.rfs(12, 5), 0.25f);
  EXPECT_EQ(fsblk2.titlefs, "Loaded");
  EXPECT_EQ(fsblk2.finamfs, "/data/set.txt");
  // 150 has six variables (five reals and the id). The extension adds three real variables, 7 to
  // 9, in real columns 6 to 8 (jfsacol is k - 1), so nvarafs(1) goes from 5 to 8 and the id stays
  // variable 6.
  EXPECT_EQ(b.nvarfs, 9);
  EXPECT_EQ(b.nvarafs(1), 8);
  EXPECT_EQ(b.nvarafs(2), 1);
  EXPECT_EQ(b.nmultfs, 2);
  EXPECT_EQ(b.iplactfs, 2) << "the rotated planes become active";
  EXPECT_EQ(b.islipfs, 1);
  EXPECT_EQ(b.istrfs, 1);
  EXPECT_EQ(b.ivazi(2), 7);
  EXPECT_EQ(b.ivdip(2), 8);
  EXPECT_EQ(b.ivrak(2), 9);
  EXPECT_EQ(b.ividfs, 6);
  EXPECT_EQ(fsblk2.fsfsnam(2), "rotated fault & slip data");
  const char* rot[] = {"strike_rot", "dip_rotate", "rake_rotat"};
  for (int k = 7; k <= 9; ++k) {
    EXPECT_EQ(b.ivafstype(k), 1);
    EXPECT_EQ(b.jfsacol(k), k - 1);
    EXPECT_EQ(fsblk2.varfsnam(k), rot[k - 7]);
    EXPECT_EQ(fsblk2.rfscolnam(k - 1), rot[k - 7]);
  }

  // A second extension is refused and changes nothing.
  EXPECT_EQ(set(200, 11), 200);
  EXPECT_EQ(b.itypfs, 4);
  EXPECT_EQ(b.nvarfs, 9);
  EXPECT_EQ(b.nvarafs(1), 8);
  EXPECT_EQ(b.nfs, 12);
  EXPECT_EQ(tc_.out(), join({error_head("fstype     "),
                             {" DATA EXTENSION FAILURE:", " INITIAL DATA TYPE = (ORIG+ROT)(FS)+STRATI    ",
                              " FINAL   DATA TYPE = (ORIG+ROT)(FS)+STRATI    ", " ===> NO ACTION", kStar50}}));
}

TEST_F(Fstype, ExtensionFromAnyOtherTypeIsRefused) {
  struct Case {
    int from, to;
    const char* why;
  };
  // Mode 11 needs type 150 in force and a target of 200; any other pair leaves the type, layout
  // and count as they were.
  const Case cases[] = {
      {100, 200, "only type 150 extends"},
      {150, 300, "only to type 200"},
      {150, 7, "an unknown id: error block, then the extension fails"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    set(c.from);
    fill(4);
    const int nvar = fsblk1.nvarfs;
    const int ityp = fsblk1.itypfs;
    tc_.clear();
    set(c.to, 11);
    EXPECT_EQ(fsblk1.itypfs, ityp);
    EXPECT_EQ(fsblk1.nvarfs, nvar);
    EXPECT_EQ(fsblk1.nfs, 4);
    EXPECT_TRUE(contains(tc_.out(), " DATA EXTENSION FAILURE:\n"));
  }
}

TEST_F(Fstype, ChangingTypeLeavesStaleEntriesThatTheCountsVoid) {
  set(300);
  set(100);
  // From 300 to 100 the second plane's entries stay at their 300 values, since only nmultfs 1
  // marks them unused.
  EXPECT_EQ(fsblk1.ivazi(2), 4);
  EXPECT_EQ(fsblk2.fsfsnam(2), pad("2nd nodal plane", 25));
  EXPECT_EQ(fsblk1.nmultfs, 1);
}

TEST_F(Fstype, MenuSetsTheChosenType) {
  // "320" chooses the type and "99" leaves the menu.
  tc_.set_keyboard("320\n99\n");
  // The box shows the type in force (0 after SetUp), not the incoming 100.
  int id = 100;
  fstype(id, 0);
  EXPECT_EQ(id, 320);
  EXPECT_EQ(fsblk1.itypfs, 7);
  EXPECT_EQ(fsblk1.nmultfs, 2);
  const std::string out = tc_.out();
  EXPECT_TRUE(contains(out, lines({kAt50, " @ subroutine fstype     ", kEq, " " + std::string(43, '-'),
                                   " CURRENT FAULT DATA TYPE", " " + std::string(43, '-'),
                                   " Type name    : FAULT(NONE YET)"})))
      << "the head, then the box of the type in force";
  EXPECT_TRUE(contains(out, " Type name    : CPS: CONJUGATE PLANES+SLI\n")) << "the name cut to 25";
}

TEST_F(Fstype, MenuModesTwoAndFour) {
  struct Case {
    int mode;
    const char* keyboard;
    int id_after, nfs_after;
    const char* title_after;
    const char* why;
  };
  const Case cases[] = {
      {2, "99\n", 100, 6, "Loaded", "mode 2 proposes the type in force; leaving keeps the data"},
      {2, "300\n99\n", 300, 0, "none", "mode 2, another type: the set is emptied and laid out anew"},
      {4, "99\n", 0, 0, "none", "mode 4 initialises first: leaving at once leaves type 0"},
      {4, "100\n99\n", 100, 0, "none", "mode 4 then the type in force before: still emptied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    set(100);
    fill(6);
    tc_.clear();
    tc_.set_keyboard(c.keyboard);
    // Modes 2 and 4 return the chosen type whatever id held before.
    int id = 411;  // not read in these modes
    fstype(id, c.mode);
    EXPECT_EQ(id, c.id_after);
    // Ties the returned id to the table entry at the index in force.
    EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), c.id_after);
    EXPECT_EQ(fsblk1.nfs, c.nfs_after);
    EXPECT_EQ(fsblk2.titlefs, c.title_after);
    const std::string out = tc_.out();
    // Only mode 4 prints the start-up banner, because it initialises before the menu.
    EXPECT_EQ(contains(out, " INITIALIZING FAULT DATA TYPE\n"), c.mode == 4);
    EXPECT_TRUE(contains(out, " SELECT DATA TYPE:\n"));
  }
}

TEST_F(Fstype, MenuExtendsWithMode10) {
  set(150);
  fill(2);
  tc_.clear();
  tc_.set_keyboard("200\n99\n");
  int id = 150;
  // Mode 10 is the menu form of the extension: choosing 200 from 150 keeps the two data.
  fstype(id, 10);
  EXPECT_EQ(id, 200);
  EXPECT_EQ(fsblk1.itypfs, 4);
  EXPECT_EQ(fsblk1.nfs, 2);
}

TEST_F(Fstype, UnusedModeChangesNothing) {
  set(300);
  fill(8);
  tc_.clear();
  int id = 100;
  // Mode 7 has no action: only a warning is printed, and the id, the type and the set stay as they
  // were.
  fstype(id, 7);
  EXPECT_EQ(id, 100);
  EXPECT_EQ(fsblk1.itypfs, 5);
  EXPECT_EQ(fsblk1.nfs, 8);
  EXPECT_TRUE(contains(tc_.out(), "WARNING"));
}

}  // namespace
}  // namespace qor
