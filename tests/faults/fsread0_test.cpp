// fsread0 on a scripted keyboard: its start-up, menu, type and format
// choices, the refused formats and the reset, the tabular paths with their
// column layouts and labels, a file column moved in the dialogue, the
// catalogue frame (summary, error block, labels of type 300, the 3000-datum
// limit), the real Global CMT event, Geoframe, line ends and long file names.
//   Transcripts are written from the command's line layouts (items after one
//   blank, counts in 6 columns, format names in 30).  Values are written by
//   hand from the fixture files; the real event is checked against the axes
//   the catalogue itself gives for it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "faults/faults.hpp"
#include "faults/fsread0_paths.hpp"
#include "input_test_support.hpp"
#include "platform/console.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"
#include "support/temp_dir.hpp"

namespace qor {
namespace {

using test::count_of;
using test::fault_fixture;
using test::FaultInput;
using test::has_lines;
using test::lines;
using test::TempDir;
using test::to_rad;

const std::string kAt50 = " " + std::string(50, '@');
const std::string kHead = lines({kAt50, " @ subroutine fsread     ", " @" + std::string(49, '=')});
const std::string kDash43 = " " + std::string(43, '-');
const std::string kDash35 = " " + std::string(35, '-');
const std::string kDots = " " + std::string(42, '.');
const std::string kSlash50 = " " + std::string(50, '/');
const std::string kWarnHead = lines({kSlash50, " ///          subroutine   fsread               ///",
                                     " ///                  WARNING                   ///", kSlash50});
const std::string kReset = kWarnHead + lines({" INPUT FILE HAS NOT BEEN READ", " ====> DATA RESET TO NONE", kSlash50});

// Converted angles: a float product deg * (pi/180).
constexpr double kRadTol = 2e-6;

class Fsread0 : public FaultInput {
 protected:
  static float& r(int i, int j) { return fsblk1.rfs(i, j); }
  // Stands in for a read of n data of type id.
  static void loaded(int id, int n) {
    fstype(id, 1);
    fsblk1.nfs = n;
    fsblk2.finamfs = "earlier.txt";
  }
};

TEST_F(Fsread0, StartUpInitialisesOnly) {
  fsblk1.nfmtfs = 4;
  fsblk1.ifmtinfs = 3;
  fsreadsave = Fsreadsave{7, 7, 7, 7};
  fsread0(5);
  EXPECT_EQ(tc_.out(), kHead + lines({" INITIALIZING FAULT DATA INPUT"})) << "no menu tail";
  EXPECT_EQ(fsblk1.nfmtfs, 1);
  EXPECT_EQ(fsblk1.ifmtinfs, 1);
  EXPECT_EQ(fsreadsave.iskip, 2);
  EXPECT_EQ(fsreadsave.ititle, 1);
  EXPECT_EQ(fsreadsave.iheader, 2);
  EXPECT_EQ(fsreadsave.ndisp, 3);
}

TEST_F(Fsread0, MenuWithNoDataOffersType100) {
  const std::string out = run({"99"});
  const std::string want =
      kHead + lines({kDash43, " CURRENTLY LOADED FAULT DATA TYPE", kDash43, " Type name    : FAULT(NONE YET)",
                     " Type ID      :   0", " Type index   :   0", " Maximum index:  10",
                     " Currently stored      0 data", kDash43, " READY TO READ FAULT DATA TYPE", kDash43,
                     " Type name    : FAULT+SLIP", " Type ID      : 100", " Type index   :   1",
                     " Maximum index:  10", " Can read at most   3000 data", kDash35,
                     " Change .....................Command", " Data type ......................100", kDash43,
                     " READY TO READ FAULT DATA FORMAT", kDash43, " Format name  : Strike,Dip,Rake (A&R)         ",
                     " Format index :      1", kDash35, " Change format for ..........Command",
                     " Strike,Dip,Rake (A&R)         ... 1", " not yet available             ... 2",
                     " Tabulated modified Etchecopar ... 3", " Etchecopar's faille           ... 4",
                     " Dip_dir,Dip,Trend,Plunge      ... 5", kDash43, " TYPE+FORMAT OK => READ FILE ...1000",
                     " EXIT ............................99", kAt50, kDots, " Enter command",
                     " New value =            99", kDots});
  EXPECT_EQ(out, want);
  EXPECT_EQ(fsblk1.nfmtfs, 5);
  EXPECT_EQ(loaded_id(), 0) << "the type menu and the menu change no data";
}

TEST_F(Fsread0, WithoutOutputLevelTwoTheMenuIsItsHead) {
  iocom.lwito(2) = 0;
  const std::string out = run({"7", "99"});
  EXPECT_EQ(out.substr(0, kHead.size()), kHead);
  EXPECT_EQ(count_of(out, "@ subroutine fsread"), 2) << "the head before each question";
  EXPECT_EQ(count_of(out, "Format name"), 0);
  EXPECT_EQ(count_of(out, "UNKNOWN ANSWER !"), 1) << "the answers work as with the full menu";
  iocom.lwito(2) = 1;
}

TEST_F(Fsread0, ATypeWithoutFormatIsRefusedUntilAReadableOneIsChosen) {
  // type 200 loaded (by back-tilting a type-150 set): warning and type menu
  // at entry; 99 in the type menu brings them back; 0 chosen later too
  loaded(150, 2);
  int id = 200;
  fstype(id, 11);
  ASSERT_EQ(loaded_id(), 200);
  const std::string out = run({"99", "0", "99", "300", "99", "99"});
  const std::string box200 = lines({kDash43, " CANNOT READ FAULT DATA TYPE", kDash43,
                                    " Type name    : (ORIG+ROT)(FS)+STRATI", " Type ID      : 200",
                                    " Type index   :   4", " Maximum index:  10", " ===> CHANGE DATA TYPE TO READ"});
  const std::string box0 = lines({kDash43, " CANNOT READ FAULT DATA TYPE", kDash43, " Type name    : FAULT(NONE YET)",
                                  " Type ID      :   0", " Type index   :   0", " Maximum index:  10",
                                  " ===> CHANGE DATA TYPE TO READ"});
  EXPECT_EQ(count_of(out, kWarnHead + box200), 2) << out;
  EXPECT_EQ(count_of(out, kWarnHead + box0), 1);
  EXPECT_TRUE(has_lines(out, " 2x(Strike,Dip,Rake) (A&R)     ... 1"));
  EXPECT_EQ(loaded_id(), 200) << "the loaded data are untouched";
  EXPECT_EQ(fsblk1.nfs, 2);
}

TEST_F(Fsread0, TheFormatIndexFollowsTheType) {
  // 5 for type 100; type 110 has one format: back to 1; type 100 again keeps 1
  const std::string out = run({"5", "100", "110", "99", "100", "100", "99", "99"});
  EXPECT_TRUE(has_lines(out, lines({" Format name  : Dip_dir,Dip,Trend,Plunge      ", " Format index :      5"})));
  EXPECT_TRUE(has_lines(out, lines({" Format name  : Strike,Dip,Rake ,Rake_error/2 ", " Format index :      1"})))
      << "the long name cut to 30";
  EXPECT_EQ(fsblk1.ifmtinfs, 1);
  EXPECT_EQ(fsblk1.nfmtfs, 5);
  EXPECT_EQ(count_of(out, "Format index :      1"), 3) << "at entry, for 110, for 100 again";
}

TEST_F(Fsread0, UnknownAnswers) {
  const std::string out = run({"0", "6", "-1", "1001", "99"});
  const std::string block = kWarnHead + lines({" UNKNOWN ANSWER !", " ==> BACK TO MENU WITHOUT ACTION", kSlash50});
  EXPECT_EQ(count_of(out, block), 4);
  const std::string tail = lines({" Enter command", " New value =            99", kDots});
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << "99 returns at once";
}

TEST_F(Fsread0, ARefusedFormatEmptiesTheSet) {
  struct Case {
    int loaded;
    std::vector<std::string> answers;
    std::string box;
    std::string format;
    const char* why;
  };
  const std::vector<Case> cases = {
      {100, {"2", "1000", "99"}, "FAULT+SLIP", "not yet available", "type 100 loaded, its format 2"},
      {100, {"100", "150", "99", "2", "1000", "99"}, "FAULT+SLIP+STRATI", "not yet available",
       "type 150 applied, then refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    loaded(c.loaded, 3);
    const std::string out = run(c.answers);
    EXPECT_TRUE(has_lines(out, kWarnHead + lines({kDash43, " CANNOT READ FAULT DATA TYPE", kDash43,
                                                  " Type name    : " + c.box})))
        << out;
    EXPECT_TRUE(has_lines(out, lines({" format    = " + padded(c.format, 30), " WITH THIS FORMAT", kSlash50}) + kReset));
    EXPECT_EQ(loaded_id(), 0);
    EXPECT_EQ(fsblk1.nfs, 0);
    EXPECT_EQ(fsblk2.finamfs, "none");
    EXPECT_EQ(fsblk2.titlefs, "none");
    EXPECT_EQ(count_of(out, "OPENING"), 0) << "no file is opened";
  }
}

TEST_F(Fsread0, Tabular313OneplaneWithCoordinates) {
  const std::string path = fault_fixture("xyz313.txt");
  fsblk2.cfs(3, 1) = "old label";
  const std::string out = run({"100", "313", "99", "2", "1000", path, "99", "99", "1000", "99"});
  ASSERT_EQ(loaded_id(), 313) << out;
  ASSERT_EQ(fsblk1.nfs, 3);
  // X, Y, Z in real columns 1-3, plane 1 in 4-6, the computed plane 2 in 7-9
  EXPECT_FLOAT_EQ(r(1, 1), 5.5f);
  EXPECT_FLOAT_EQ(r(1, 2), 43.25f);
  EXPECT_FLOAT_EQ(r(1, 3), 12.0f);
  EXPECT_FLOAT_EQ(r(3, 1), 2.0f);
  EXPECT_FLOAT_EQ(r(3, 3), 0.5f);
  EXPECT_NEAR(r(1, 4), to_rad(30.0), kRadTol);
  EXPECT_NEAR(r(1, 6), to_rad(-45.0), kRadTol);
  EXPECT_NEAR(r(1, 7), to_rad(146.57), 1e-4) << "the second plane, listed to 0.01 degree";
  EXPECT_NEAR(r(1, 8), to_rad(52.24), 1e-4);
  EXPECT_NEAR(r(1, 9), to_rad(-140.77), 1e-4);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(fsblk2.cfs(i, 1), padded(std::to_string(i), 21));
    EXPECT_EQ(fsblk1.ifs(i, 1), i);
  }
  EXPECT_EQ(fsblk2.cfscolnam, "added labe");
  EXPECT_EQ(fsblk2.ifscolnam(1), "added id  ");
  EXPECT_EQ(fsblk2.rfscolnam(7), "strike.2  ");
  EXPECT_EQ(fsblk2.finamfs, path);
  EXPECT_EQ(rtrim(fsblk2.titlefs), "Located planes");
  EXPECT_TRUE(has_lines(out, kHead + lines({" Normalizing 1st nodal plane angles"}))) << "head, then the finishing";
  EXPECT_FALSE(has_lines(out, " Input file " + path + " is closed")) << "no summary on the tabular path";
}

TEST_F(Fsread0, Tabular411ReadsTheDepthFromColumnThree) {
  TempDir dir;
  const std::string path = dir.file("z.txt", "'Depths'\n'Strike' 'Dip' 'Z'\n10 20 1.5\n-90 80 250\n");
  run({"100", "411", "99", "1000", path, "99", "99", "1000", "99"});
  ASSERT_EQ(loaded_id(), 411);
  ASSERT_EQ(fsblk1.nfs, 2);
  EXPECT_FLOAT_EQ(r(1, 1), 1.5f);
  EXPECT_NEAR(r(1, 2), to_rad(10.0), kRadTol);
  EXPECT_NEAR(r(1, 3), to_rad(20.0), kRadTol);
  EXPECT_EQ(r(1, 4), 0.0f);
  EXPECT_FLOAT_EQ(r(2, 1), 250.0f);
  EXPECT_NEAR(r(2, 2), to_rad(270.0), kRadTol);
  EXPECT_EQ(fsblk1.jfsfcol(1), 3);
  EXPECT_EQ(fsblk1.jfsfcol(2), 1);
  EXPECT_EQ(fsblk1.jfsfcol(3), 2);
}

TEST_F(Fsread0, LeavingTheTabularReaderResetsTheSet) {
  loaded(100, 4);
  const std::string path = fault_fixture("adr_wrap.txt");
  const std::string out = run({"1000", path, "99", "99", "99", "99"});
  EXPECT_TRUE(has_lines(out, " EXITING WITHOUT READING DATA FILE")) << out;
  EXPECT_TRUE(has_lines(out, kAt50 + "\n" + kReset)) << "the reset, no error block";
  EXPECT_EQ(count_of(out, "ERROR"), 0);
  EXPECT_EQ(loaded_id(), 0);
  EXPECT_FALSE(unit_is_open(kFsUnit));
}

// A CMT dek event with the given planes (line 4 from column 50).
std::string dek_event(const std::string& label19, const std::string& planes) {
  return lines({"MLI      " + label19 + "  11.00  -21.50  16.0 5.5", "C2", "C3", std::string(49, ' ') + planes});
}

TEST_F(Fsread0, Type300FromDekIsNumbered) {
  // the dek layout gives no label for type 300: the data are numbered, no
  // label of an earlier set is left
  TempDir dir;
  const std::string path = dir.file("two.dek", dek_event("2005/01/01 10:01:00", "  35 50  -77 174 48 -104") +
                                                   dek_event("xx/yy LETTERS ab.cd", " 120 30  150 236 76   63"));
  fsblk2.cfs(1, 1) = "2005/01/01 earlier";
  const std::string out = run({"100", "300", "99", "3", "1000", path, "99"});
  ASSERT_EQ(loaded_id(), 300) << out;
  ASSERT_EQ(fsblk1.nfs, 2);
  EXPECT_EQ(fsblk2.cfs(1, 1), padded("1", 21));
  EXPECT_EQ(fsblk2.cfs(2, 1), padded("2", 21));
  EXPECT_NEAR(r(2, 1), to_rad(120.0), kRadTol);
  EXPECT_NEAR(r(2, 6), to_rad(63.0), kRadTol);
  EXPECT_EQ(fsblk2.rfscolnam(1), "strike.1  ");
  EXPECT_EQ(fsblk2.rfscolnam(6), "rak.2     ");
  EXPECT_EQ(fsblk2.titlefs, path) << "the title is the file name";
  EXPECT_TRUE(has_lines(out, kHead + lines({" Input file " + path + " is closed", " Title = " + path,
                                            " Could read up to:   3000 DATA", " Actually read   :      2 DATA",
                                            " - - - - - - - - - - - - - - - - - - - - - -",
                                            " Normalizing strike & rake"})))
      << out;
}

TEST_F(Fsread0, AnUnreadableCatalogueRecordResetsTheSet) {
  const std::string path = fault_fixture("cmt_bad7.dek");
  loaded(313, 5);
  const std::string out = run({"3", "1000", path, "99"});
  const std::string star = " " + std::string(50, '*');
  const std::string blank = " ***" + std::string(44, ' ') + "***";
  EXPECT_TRUE(has_lines(out, lines({star, star, blank, " ***          subroutine   fsread               ***", blank,
                                    " ***                   ERROR                    ***", blank, star, star,
                                    " WHILE READING DATA NUMBER 7        ",
                                    " Input file " + path + " has been closed", star}) +
                                 kReset))
      << out;
  EXPECT_EQ(loaded_id(), 0);
  EXPECT_EQ(fsblk1.nfs, 0);
  EXPECT_FALSE(unit_is_open(kFsUnit));
  EXPECT_EQ(fsblk1.ifmtinfs, 3) << "the chosen format stays";
}

TEST_F(Fsread0, AnEmptyCatalogueIsAReadOfNoData) {
  TempDir dir;
  const std::string path = dir.file("empty.dek", "");
  const std::string out = run({"100", "313", "99", "3", "1000", path, "99"});
  EXPECT_EQ(loaded_id(), 313);
  EXPECT_EQ(fsblk1.nfs, 0);
  EXPECT_TRUE(has_lines(out, " Actually read   :      0 DATA"));
  EXPECT_TRUE(has_lines(out, " Creating ID number"));
}

// The Global CMT event C200604092050A: hypocentre from line 1, both planes
// from line 5.  The catalogue's principal axes (line 5: T plunge 73 azimuth
// 100, P plunge 15 azimuth 308) must follow from each plane's frame as
// P = (s + n)/sqrt 2 and T = (s - n)/sqrt 2 (s the slip, n the downward
// normal), within 2 degrees (the planes are given to whole degrees).
TEST_F(Fsread0, TheRealGlobalCmtEvent) {
  const std::string path = std::string(QOR_TEST_DATA_DIR) + "/C200604092050A.ndk";
  const std::string out = run({"100", "313", "99", "4", "1000", path, "99"});
  ASSERT_EQ(loaded_id(), 313) << out;
  ASSERT_EQ(fsblk1.nfs, 1);
  EXPECT_FLOAT_EQ(r(1, 1), -70.24f);
  EXPECT_FLOAT_EQ(r(1, 2), -20.45f);
  EXPECT_FLOAT_EQ(r(1, 3), 34.6f);
  EXPECT_EQ(fsblk2.cfs(1, 1), "2006/04/09 20:50:46.0");
  EXPECT_EQ(fsblk2.titlefs, path) << "the title is the file name";
  const char* names[] = {"longitude", "latitude", "depth", "strike.1", "dip.1", "rak.1", "strike.2", "dip.2", "rak.2"};
  for (int j = 1; j <= 9; ++j) EXPECT_EQ(fsblk2.rfscolnam(j), padded(names[j - 1], 10)) << j;
  EXPECT_EQ(fsblk2.cfscolnam, "added labe");
  const double want[] = {49, 30, 106, 211, 61, 81};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(r(1, 4 + k), to_rad(want[k]), kRadTol) << k;

  auto line = [](double az, double pl) {
    return std::array<double, 3>{std::cos(to_rad(pl)) * std::cos(to_rad(az)),
                                 std::cos(to_rad(pl)) * std::sin(to_rad(az)), std::sin(to_rad(pl))};
  };
  const auto p_axis = line(308, 15);
  const auto t_axis = line(100, 73);
  const double cos2 = std::cos(to_rad(2.0));
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(p);
    double dp = 0.0, dt = 0.0;
    for (int c = 1; c <= 3; ++c) {
      const double s = fsblk1.egfs(c, 1, 1, p), n = fsblk1.egfs(c, 3, 1, p);
      dp += (s + n) / std::sqrt(2.0) * p_axis[static_cast<std::size_t>(c - 1)];
      dt += (s - n) / std::sqrt(2.0) * t_axis[static_cast<std::size_t>(c - 1)];
    }
    EXPECT_GE(std::fabs(dp), cos2);
    EXPECT_GE(std::fabs(dt), cos2);
  }
}

TEST_F(Fsread0, AMovedFileColumnStaysUntilTheNextTabularRead) {
  // file columns dip, strike, rake: the dialogue moves strike to file
  // column 2 and dip to 1; the next read sets the format's columns again
  TempDir dir;
  const std::string path = dir.file("moved.txt", "'Moved'\n'Dip' 'Strike' 'Rake'\n30 120 -90\n");
  run({"1000", path, "99", "1", "2", "2", "1", "99", "1000", "99"});
  ASSERT_EQ(loaded_id(), 100);
  EXPECT_EQ(fsblk1.jfsfcol(1), 2);
  EXPECT_EQ(fsblk1.jfsfcol(2), 1);
  EXPECT_EQ(fsblk1.jfsfcol(3), 3);
  EXPECT_NEAR(r(1, 1), to_rad(120.0), kRadTol);
  EXPECT_NEAR(r(1, 2), to_rad(30.0), kRadTol);

  run({"1000", path, "99", "99", "1000", "99"});
  ASSERT_EQ(loaded_id(), 100);
  EXPECT_EQ(fsblk1.jfsfcol(1), 1);
  EXPECT_EQ(fsblk1.jfsfcol(2), 2);
  EXPECT_NEAR(r(1, 1), to_rad(30.0), kRadTol);
  EXPECT_NEAR(r(1, 2), to_rad(120.0), kRadTol);
}

TEST_F(Fsread0, TheRecordReadersStopAt3000Data) {
  // a file of 3000 or more data keeps 3000 and warns once; the Geoframe
  // reader writes its arrow without a blank
  std::string ndk;
  {
    std::ifstream in(std::string(QOR_TEST_DATA_DIR) + "/C200604092050A.ndk");
    for (std::string l; std::getline(in, l);) ndk += l + "\n";
  }
  const std::string fpfit =
      "20030102 0304  5.63 33S30.00 116 45.00  10.00  2.50  0 0  0.00  0.0  0.0 0.00 0.00 120 60 -45\n";
  const std::string hash =
      "2008  7 29 18 42 15.571 14383594  33.95283 -117.76517  14.893  5.390  120  30  150  12   9   25\n";
  struct Case {
    std::string record;
    int count;
    std::vector<std::string> choice;  // type menu and format
    std::string note;
    const char* why;
  };
  const std::vector<Case> cases = {
      {ndk, 3001, {"100", "313", "99", "4"}, " => data may not have been fully read", "ndk, 3001 events"},
      {fpfit, 3000, {"100", "313", "99", "5"}, " => data may not have been fully read", "FPFIT, exactly 3000"},
      {hash, 3001, {"100", "313", "99", "6"}, " => data may not have been fully read", "HASH, 3001 lines"},
      {"   100.00  45  120\n", 3000, {"100", "411", "99", "3"}, " =>data may not have been fully read",
       "Geoframe, exactly 3000"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::string text;
    text.reserve(c.record.size() * static_cast<std::size_t>(c.count));
    for (int k = 0; k < c.count; ++k) text += c.record;
    const std::string path = dir.file("big.txt", text);
    std::vector<std::string> answers = c.choice;
    answers.insert(answers.end(), {"1000", path, "99"});
    const std::string out = run(answers);
    ASSERT_EQ(fsblk1.nfs, 3000) << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
    EXPECT_EQ(count_of(out, lines({" reached array size", c.note, kSlash50})), 1);
    EXPECT_TRUE(has_lines(out, " Actually read   :   3000 DATA"));
    EXPECT_EQ(fsblk1.ifs(3000, 1), 3000);
    EXPECT_FALSE(unit_is_open(kFsUnit));
  }
}

TEST_F(Fsread0, GeoframeOnTheRecord) {
  // geoframe.txt: depth f9.2, dip f4.1, dip direction i3
  //   "   100.00  45  120": dip "45" without a point is 4.5
  //   "   250.5045.0   30": dip 45
  //   "    1234560.5    0": depth 123.45 (implied decimals), dip direction 0
  const std::string path = fault_fixture("geoframe.txt");
  const std::string out = run({"100", "411", "99", "3", "1000", path, "99"});
  ASSERT_EQ(loaded_id(), 411) << out;
  ASSERT_EQ(fsblk1.nfs, 3);
  struct Row {
    float z;
    double dip, strike;
  };
  const Row rows[] = {{100.0f, 4.5, 30.0}, {250.5f, 45.0, 300.0}, {123.45f, 60.5, 270.0}};
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const Row& w = rows[i - 1];
    EXPECT_FLOAT_EQ(r(i, 1), w.z);
    EXPECT_NEAR(r(i, 2), to_rad(w.strike), kRadTol) << "strike = dip direction - 90";
    EXPECT_NEAR(r(i, 3), to_rad(w.dip), kRadTol);
    EXPECT_EQ(r(i, 4), 0.0f);
    EXPECT_EQ(fsblk1.ifs(i, 1), i);
  }
  EXPECT_EQ(fsblk2.titlefs, path);
  EXPECT_TRUE(has_lines(out, " OPENING FAULT PLANE+1D coord data input FILE"));
  EXPECT_TRUE(has_lines(out, kHead + lines({" Input file " + path + " is closed"})));
}

TEST_F(Fsread0, CarriageReturnsAndLongFileNames) {
  // lines ending in CR LF read as any others; a name of any length is opened
  // and kept whole
  TempDir dir;
  std::string ndk;
  {
    std::ifstream in(std::string(QOR_TEST_DATA_DIR) + "/C200604092050A.ndk");
    for (std::string l; std::getline(in, l);) ndk += l + "\r\n";
  }
  const std::string deep = "a_folder_whose_name_is_long_enough_to_pass_the_eighty_characters_of_a_title";
  std::filesystem::create_directories(dir.path() / deep);
  const std::string path = dir.file(deep + "/event_with_windows_line_ends.ndk", ndk);
  ASSERT_GT(path.size(), 80u);
  run({"100", "313", "99", "4", "1000", path, "99"});
  ASSERT_EQ(loaded_id(), 313);
  ASSERT_EQ(fsblk1.nfs, 1);
  EXPECT_FLOAT_EQ(r(1, 3), 34.6f);
  EXPECT_NEAR(r(1, 9), to_rad(81.0), kRadTol) << "the last field of the line, before its CR";
  EXPECT_EQ(fsblk2.finamfs, path);

  const std::string tab = dir.file(deep + "/planes_crlf.txt", "'CR LF'\r\n'Strike' 'Dip'\r\n45 30\r\n-30 80\r\n");
  run({"100", "400", "99", "1", "1000", tab, "99", "99", "1000", "99"});
  ASSERT_EQ(loaded_id(), 400);
  ASSERT_EQ(fsblk1.nfs, 2);
  EXPECT_NEAR(r(2, 2), to_rad(80.0), kRadTol);
  EXPECT_EQ(fsblk2.finamfs, tab);
}

// 2026-12-14: a catalogue whose lines end in a CR alone (classic Mac text
// files) read as one line, and so as no data.  Six ndk events, each with
// both nodal planes as the catalogue gives them; plane 2 of each pair was
// worked out from plane 1 (Aki and Richards' formulas, in Python) and
// rounded to whole degrees, so each plane's slip lies within 1 degree of the
// other plane's normal.  The file reads the same with LF, CR LF and CR.
TEST_F(Fsread0, ClassicMacLineEndsReadEveryEvent) {
  struct Pair {
    int s1, d1, r1, s2, d2, r2;
  };
  const Pair pairs[] = {{30, 60, 45, 273, 52, 141},   {200, 40, -100, 33, 51, -82}, {120, 75, 170, 213, 80, 15},
                        {300, 20, 80, 131, 70, 94},   {49, 30, 106, 211, 61, 81},   {10, 85, -5, 100, 85, -175}};
  auto event = [](const Pair& p, const std::string& eol) {
    char planes[64];
    std::snprintf(planes, sizeof planes, "%4d%3d%5d%4d%3d%5d", p.s1, p.d1, p.r1, p.s2, p.d2, p.r2);
    return "PDEW 2006/04/09 20:50:46.0 -20.45  -70.24  34.6 5.5 5.8 X" + eol + "2" + eol + "3" + eol + "4" + eol +
           std::string(56, ' ') + planes + eol;
  };
  TempDir dir;
  std::vector<float> first;
  for (const std::string eol : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(eol == "\r" ? "CR" : eol == "\n" ? "LF" : "CR LF");
    std::string text;
    for (const Pair& p : pairs) text += event(p, eol);
    const std::string path = dir.file("six.ndk", text);
    const std::string out = run({"100", "313", "99", "4", "1000", path, "99"});
    ASSERT_EQ(loaded_id(), 313) << out;
    ASSERT_EQ(fsblk1.nfs, 6);
    std::vector<float> got;
    for (int i = 1; i <= 6; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(r(i, 4), to_rad(pairs[i - 1].s1), kRadTol);
      EXPECT_NEAR(r(i, 9), to_rad(pairs[i - 1].r2), kRadTol);
      double sn = 0.0, ns = 0.0;
      for (int c = 1; c <= 3; ++c) {
        sn += static_cast<double>(fsblk1.egfs(c, 1, i, 1) * fsblk1.egfs(c, 3, i, 2));
        ns += static_cast<double>(fsblk1.egfs(c, 3, i, 1) * fsblk1.egfs(c, 1, i, 2));
      }
      EXPECT_GE(std::fabs(sn), std::cos(to_rad(1.0))) << "slip 1 along normal 2";
      EXPECT_GE(std::fabs(ns), std::cos(to_rad(1.0))) << "normal 1 along slip 2";
      for (int j = 1; j <= 9; ++j) got.push_back(r(i, j));
    }
    if (first.empty()) first = got;
    EXPECT_EQ(got, first) << "the same data whatever the line ends";
    std::filesystem::remove(path);
  }
}

// 2026-12-14: after an ndk read as 313, a Geoframe read as 411 kept the
// catalogue's column names ("longitude" over the depth column, "added labe"
// for a label column 411 does not have).  A type change lays the names out
// afresh: the same as a 411 read straight after start-up.
TEST_F(Fsread0, ColumnNamesAfterATypeChangeAreThoseOfAFreshRead) {
  const std::string ndk = std::string(QOR_TEST_DATA_DIR) + "/C200604092050A.ndk";
  const std::string geo = fault_fixture("geoframe.txt");
  const std::vector<std::string> read_411 = {"100", "411", "99", "3", "1000", geo, "99"};
  auto names = [] {
    std::vector<std::string> n;
    for (int j = 1; j <= kRealColFs; ++j) n.push_back(trimmed(fsblk2.rfscolnam(j)));
    for (int j = 1; j <= kIntColFs; ++j) n.push_back(trimmed(fsblk2.ifscolnam(j)));
    n.push_back(trimmed(fsblk2.cfscolnam));
    return n;
  };
  run(read_411);
  ASSERT_EQ(loaded_id(), 411);
  const std::vector<std::string> fresh = names();
  // the finishing step names the rake and id it adds, and nothing else
  std::vector<std::string> want(kRealColFs + kIntColFs + 1);
  want[3] = "added rake";
  want[kRealColFs] = "added id";
  EXPECT_EQ(fresh, want);

  run({"100", "313", "99", "4", "1000", ndk, "99"});
  ASSERT_EQ(loaded_id(), 313);
  ASSERT_EQ(trimmed(fsblk2.rfscolnam(1)), "longitude");
  run(read_411);
  ASSERT_EQ(loaded_id(), 411);
  EXPECT_EQ(names(), fresh);
}

// 2026-12-14: a Geoframe line cut inside its dip direction ("120" cut to
// "12") read strike -78 instead of 30.  A number cut part-way, or a line
// ending before the dip direction, makes the datum unreadable: the set is
// reset, as for any unreadable datum.
TEST_F(Fsread0, GeoframeLinesCutShort) {
  struct Case {
    std::string second;
    bool read;
    const char* why;
  };
  const Case cases[] = {
      {"   250.5045.0  120", true, "whole"},
      {"   250.5045.0  12", false, "cut inside the dip direction"},
      {"   250.5045.0", false, "ending before the dip direction"},
      {"   250.5", false, "cut inside the depth"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string path = dir.file("geo.txt", "   100.00  45  120\n" + c.second + "\n");
    const std::string out = run({"100", "411", "99", "3", "1000", path, "99"});
    if (c.read) {
      ASSERT_EQ(fsblk1.nfs, 2) << out;
      EXPECT_NEAR(r(2, 2), to_rad(30.0), kRadTol);
    } else {
      EXPECT_TRUE(has_lines(out, " WHILE READING DATA NUMBER 2")) << out;
      EXPECT_TRUE(has_lines(out, kReset));
      EXPECT_EQ(loaded_id(), 0);
      EXPECT_EQ(fsblk1.nfs, 0);
    }
  }
}

}  // namespace
}  // namespace qor
