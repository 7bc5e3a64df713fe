// The misfit settings: defaults, the set-up listing, the count of data to
// explain, the names, the menu "INVERSION PARAMETERS" and its warnings.
// Expected lines are written from the layouts of the settings (one blank
// before each text, i4 / f7.1 / a21 fields, three blanks around the code of
// a set-up line).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "misfit_fixture.hpp"
#include "platform/console.hpp"

namespace qor {
namespace {

using test::FaultSet;
using test::lines;
using test::load_faults;

const std::string kAt50(50, '@');
const std::string kSlash50(50, '/');
const std::string kDash43(43, '-');
const std::string kHead = lines({" " + kAt50, " @ subroutine sfsinv     ", " @" + std::string(49, '=')});

std::string warning_text(const std::string& body) {
  return lines({" " + kSlash50, " ///          subroutine   sfsinv               ///",
                " ///                  WARNING                   ///", " " + kSlash50}) +
         body + lines({" ===> HIT RETURN TO CONTINUE", " " + kSlash50});
}
std::string warning(std::initializer_list<std::string> body) { return warning_text(lines(body)); }

void load_planes(int id, int n) {
  FaultSet s;
  s.id = id;
  for (int i = 0; i < n; ++i) {
    s.p1.push_back({10.0 * i, 45.0, 30.0});
    s.p2.push_back({10.0 * i + 90, 60.0, -30.0});
    s.range.push_back(5.0);
  }
  load_faults(s);
}

class SettingsTest : public test::MisfitTest {
 protected:
  // The caller's four variables.
  float pct = 0.0f;
  int iftmg = 0, ifp = 0, iftm = 0;
  void call(int mode, const std::string& keyboard = "") {
    tc_.set_keyboard(keyboard);
    sfsinv4(pct, iftmg, ifp, iftm, 6, mode);
  }
  void expect_record(float p, int g, int f, int t) {
    EXPECT_EQ(fsinvblk.pcfs2inva, p);
    EXPECT_EQ(fsinvblk.iftmg2inva, g);
    EXPECT_EQ(fsinvblk.ifp2inva, f);
    EXPECT_EQ(fsinvblk.iftm2inva, t);
    EXPECT_EQ(pct, p);
    EXPECT_EQ(iftmg, g);
    EXPECT_EQ(ifp, f);
    EXPECT_EQ(iftm, t);
  }
};

TEST_F(SettingsTest, ResetGivesTheDefaultsAndTheirNames) {
  fsinvblk.nfs2inva = 9;
  fsinvblk.namset2inv = "something else";
  call(5);
  EXPECT_EQ(tc_.out(), kHead + lines({" INITIALIZING INVERSION PARAMETERS"}));
  expect_record(100.0f, 1, 1, 1);
  EXPECT_EQ(fsinvblk.nfs2inva, 0);
  EXPECT_EQ(fsinvblk.snamset2inv, "P1 rake diff    ");
  EXPECT_EQ(fsinvblk.namset2inv, "100% Avg P1 rake diff  ");
  EXPECT_EQ(fsinvblk.namfp2inv(3), "Both fault planes    ");
  EXPECT_EQ(fsinvblk.namftmg2inv(2), "Maximum on % best    ");
  EXPECT_EQ(fsinvblk.namftm2inv(3), "rake range difference");
}

// Mode 10 fetches and prints on the unit it is given, a file as well as the
// console, and stores nothing.
TEST_F(SettingsTest, ListingOnAnyUnitStoresNothing) {
  load_planes(300, 10);
  fsinvblk.pcfs2inva = 57.9f;
  fsinvblk.ifp2inva = 4;
  fsinvblk.iftm2inva = 2;
  fsinvblk.iftmg2inva = 2;
  fsinvblk.nfs2inva = 5;
  fsinvblk.snamset2inv = "short";
  fsinvblk.namset2inv = "full";
  const std::string expected =
      lines({" " + kDash43, " INVERSION PARAMETERS", " " + kDash43, " switch name of current set up",
             "    4   Best fault plane     ", "    2   slip sense           ", "    2   Maximum on % best    ",
             " data   error: short           ", " global error: full                   ",
             " %  of data to explain:    57.9", " nb of data to explain:    5", " " + kDash43});
  std::ostringstream file;
  unit_attach_output(23, file, "results.txt");
  sfsinv4(pct, iftmg, ifp, iftm, 23, 10);
  unit_close(23);
  EXPECT_EQ(file.str(), expected);
  EXPECT_EQ(tc_.out(), "");
  call(10);
  EXPECT_EQ(tc_.out(), expected);
  EXPECT_EQ(pct, 57.9f);
  EXPECT_EQ(ifp, 4);
  EXPECT_EQ(fsinvblk.nfs2inva, 5) << "no count";
  EXPECT_EQ(fsinvblk.namset2inv, "full") << "no new names";
}

// The count of data to explain: int(nfs * % / 100 + eps).
TEST_F(SettingsTest, CountOfDataToExplain) {
  struct Case {
    int nfs;
    float pct;
    int count;
    const char* why;
  };
  const Case cases[] = {
      {10, 25.0f, 2, "a quarter of 10"},      {10, 100.0f, 10, "all"},
      {0, 100.0f, 0, "no data"},              {3, 33.3f, 0, "a third of 3 is 0.999"},
      {3, 70.0f, 2, "truncated, not rounded"}, {10, 69.995f, 6, "6.9995 + 1e-4 stays below 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    load_planes(100, c.nfs);
    fsinvblk.pcfs2inva = c.pct;
    call(3);
    EXPECT_EQ(fsinvblk.nfs2inva, c.count);
  }
  EXPECT_EQ(tc_.out(), "");
}

// The names: short = plane short name, a blank, data-error short name (16);
// full = integer part of %, global-error short name, a blank, short name
// (cut to 23).
TEST_F(SettingsTest, ShortAndFullNames) {
  load_planes(300, 4);
  struct Case {
    float pct;
    int g, f, t;
    const char* short16;
    const char* full23;
    const char* why;
  };
  const Case cases[] = {
      {100.0f, 2, 3, 2, "P1+P2 dirct diff", "100% Max P1+P2 dirct di", "16 characters; the full name cut"},
      {57.9f, 1, 4, 1, "Pmini rake diff ", "57% Avg Pmini rake diff", "57.9 written as 57"},
      {0.0f, 2, 2, 2, "P2 dirct diff   ", "0% Max P2 dirct diff   ", "0 %"},
      {100.0f, 1, 5, 1, "Pinpt rake diff ", "100% Avg Pinpt rake dif", "Input nb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    pct = c.pct;
    iftmg = c.g;
    ifp = c.f;
    iftm = c.t;
    call(1);
    EXPECT_EQ(fsinvblk.snamset2inv, c.short16);
    EXPECT_EQ(fsinvblk.namset2inv, c.full23);
    std::string n23(25, 'x'), n16(25, 'x');
    rfsinv1(n23, n16);
    EXPECT_EQ(n23, std::string(c.full23) + "  ") << "padded to the caller's 25";
    EXPECT_EQ(n16, std::string(c.short16) + std::string(9, ' '));
  }
  std::string e23, e16, s10(10, ' ');
  rfsinv1(e23, s10);
  EXPECT_EQ(s10, "Pinpt rake") << "cut to the caller's 10";
  rfsinv1(e23, e16);
  EXPECT_EQ(e23.size(), 23u);
  EXPECT_EQ(e16.size(), 16u);
}

// Every warning of the settings, with the values that raise it.
TEST_F(SettingsTest, Warnings) {
  struct Case {
    int id, nfs;  // fault data loaded
    float pct;
    int g, f, t;  // the caller's values (odd modes) or the record (fetching modes)
    int mode;
    std::string keyboard;
    std::string block;
    const char* why;
  };
  const std::string w6_first = lines({" trying to set:", " iftm2inva   =    3", " ftm type    = rake range difference",
                                      " with fault data:", " Rake range  = F",
                                      " Data name   = FAULT+SLIP               ", " Data ID     =  100"});
  auto body = [](const std::string& first, std::initializer_list<std::string> rest) {
    return first + lines(rest);
  };
  const std::vector<Case> cases = {
      {100, 4, 150.0f, 1, 1, 1, 1, "\n", warning({" trying to set % =   150.0", " ===> RESET % =   100.0"}), "W1"},
      {100, 4, -0.5f, 1, 1, 1, 1, "\n", warning({" trying to set % =    -0.5", " ===> RESET % =   100.0"}), "W1 below"},
      {300, 4, 50.0f, 1, 7, 1, 1, "\n", warning({" trying to set ifp2inva =    7", " ===> RESET ifp2inva =    1"}),
       "W2"},
      {100, 4, 50.0f, 1, 1, 0, 1, "\n", warning({" trying to set iftm2inva =    0", " ===> RESET iftm2inva =    1"}),
       "W3"},
      {100, 4, 50.0f, 5, 1, 1, 1, "\n",
       warning({" trying to set iftmg2inva =    5", " ===> RESET iftmg2inva =    1"}), "W4"},
      {100, 4, 50.0f, 1, 3, 1, 3, "\n",
       warning({" trying to invert Both fault planes    ", " ifp2inva      =    3", " with nmultfs =    1",
                " ===> RESET ifp2inva =    1", " ===> invert 1st  fault plane     "}),
       "W5: a choice kept from two-plane data"},
      {100, 4, 50.0f, 1, 1, 3, 3, "\n",
       warning_text(body(w6_first, {" NEED DATA WITH RAKE RANGE", " ==>INCORRECT DATA TYPE", " ==>RESET TO:",
                                    " iftm2inva   =    1", " ftm type    = rake difference      "})),
       "W6"},
      {100, 4, 50.0f, 1, 1, 1, 2, "102\n\n99\n",
       warning({" trying to set ifp2inva =    2", " with  nmultfs =    1", " ===> NO ACTION"}), "W7"},
      {100, 4, 50.0f, 1, 1, 1, 2, "203\n\n99\n",
       warning_text(body(w6_first, {" NEED DATA WITH RAKE RANGE", " ==> INCORRECT DATA TYPE",
                                    " ==> MODIFICATION NOT DONE", " iftm2inva   =    1",
                                    " ftm type    = rake difference      "})),
       "W8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    load_planes(c.id, c.nfs);
    const bool fetching = c.mode == 2 || c.mode == 3;
    if (fetching) {
      fsinvblk.pcfs2inva = c.pct;
      fsinvblk.iftmg2inva = c.g;
      fsinvblk.ifp2inva = c.f;
      fsinvblk.iftm2inva = c.t;
    } else {
      pct = c.pct;
      iftmg = c.g;
      ifp = c.f;
      iftm = c.t;
    }
    tc_.clear();
    call(c.mode, c.keyboard);
    if (c.mode % 2 == 1) {
      EXPECT_EQ(tc_.out(), c.block);
    } else {
      EXPECT_NE(tc_.out().find(c.block), std::string::npos) << tc_.out();
    }
    EXPECT_GE(fsinvblk.pcfs2inva, 0.0f);
    EXPECT_LE(fsinvblk.pcfs2inva, 100.0f);
    EXPECT_EQ(fsinvblk.ifp2inva, 1);
    EXPECT_EQ(fsinvblk.iftm2inva, 1);
    EXPECT_EQ(fsinvblk.iftmg2inva, 1);
  }
}

// The documented example through the menu: both planes, slip sense, maximum.
TEST_F(SettingsTest, MenuDialogue) {
  load_planes(300, 10);
  call(2, "103\n202\n302\n99\n");
  const std::string menu = kHead + lines({" " + kDash43,
                                          " INVERSION PARAMETERS",
                                          " " + kDash43,
                                          " switch name of current set up",
                                          "    1   1st  fault plane     ",
                                          "    1   rake difference      ",
                                          "    1   Average on % best    ",
                                          " " + kDash43,
                                          " fault plane choice",
                                          " 1st  fault plane     .........101",
                                          " 2nd  fault plane     .........102",
                                          " Both fault planes    .........103",
                                          " Best fault plane     .........104",
                                          " " + kDash43,
                                          " fault plane error",
                                          " rake difference      .........201",
                                          " slip sense           .........202",
                                          " rake range difference.........203",
                                          " " + kDash43,
                                          " global error",
                                          " Average on % best    .........301",
                                          " Maximum on % best    .........302",
                                          " " + std::string(33, '-'),
                                          " % of data to explain ..........10   100.0",
                                          " " + kDash43,
                                          " EXIT ..........................99",
                                          " " + kAt50,
                                          " " + std::string(42, '.'),
                                          " Enter your choice",
                                          " or return for default value",
                                          " Default =           99",
                                          " New value =           103",
                                          " " + std::string(42, '.')});
  ASSERT_GE(tc_.out().size(), menu.size());
  EXPECT_EQ(tc_.out().substr(0, menu.size()), menu);
  EXPECT_NE(tc_.out().find("    3   Both fault planes    \n    2   slip sense           \n"
                           "    2   Maximum on % best    \n"),
            std::string::npos)
      << "the last menu shows the new set-up";
  expect_record(100.0f, 2, 3, 2);
  EXPECT_EQ(fsinvblk.nfs2inva, 10);
  EXPECT_EQ(fsinvblk.snamset2inv, "P1+P2 dirct diff");
  EXPECT_EQ(fsinvblk.namset2inv, "100% Max P1+P2 dirct di");
}

TEST_F(SettingsTest, MenuListsThePlanesTheDataHave) {
  load_planes(100, 4);
  call(2, "99\n");
  EXPECT_NE(tc_.out().find(" 1st  fault plane     .........101\n -----"), std::string::npos)
      << "one plane per datum: only 101";
  // Two planes: the unlisted 105 is taken.
  load_planes(300, 4);
  call(2, "105\n99\n");
  EXPECT_EQ(fsinvblk.ifp2inva, 5);
  // No data: even 101 is refused and the choice stays.
  fsinvblk.ifp2inva = 1;
  fsblk1.nmultfs = 0;
  fsblk1.nfs = 0;
  tc_.clear();
  call(2, "101\n\n99\n");
  EXPECT_NE(tc_.out().find(warning({" trying to set ifp2inva =    1", " with  nmultfs =    0", " ===> NO ACTION"})),
            std::string::npos);
  EXPECT_EQ(fsinvblk.ifp2inva, 1);
}

// Menu item 10 counts with eps 1e-3; the next fetch counts again with 1e-4.
TEST_F(SettingsTest, PercentageFromTheMenu) {
  load_planes(100, 10);
  call(2, "10\n69.995\n99\n");
  EXPECT_EQ(fsinvblk.pcfs2inva, 69.995f);
  EXPECT_EQ(fsinvblk.nfs2inva, 7) << "6.9995 + 1e-3";
  call(3);
  EXPECT_EQ(fsinvblk.nfs2inva, 6) << "6.9995 + 1e-4";
  EXPECT_EQ(fsinvblk.namset2inv, "69% Avg P1 rake diff   ");
}

// Mode 0 checks the caller's values, then opens the menu.
TEST_F(SettingsTest, ModeZeroChecksThenAsks) {
  load_planes(100, 4);
  pct = 150.0f;
  iftmg = 1;
  ifp = 1;
  iftm = 1;
  call(0, "\n99\n");
  const std::string start = warning({" trying to set % =   150.0", " ===> RESET % =   100.0"}) + kHead;
  EXPECT_EQ(tc_.out().substr(0, start.size()), start);
  expect_record(100.0f, 1, 1, 1);
  EXPECT_EQ(fsinvblk.nfs2inva, 4);
}

}  // namespace
}  // namespace qor
