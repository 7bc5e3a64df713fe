// The dip-direction and field-notebook reading paths of the fault input
// command, on a scripted keyboard: what lands in the fault data set (angles
// in radians after the finishing step, ids, column names), the header-line
// proposals, and the failures that reset the set.  Expected angles are
// written by hand from the records (dip direction - 90 is the strike; the
// notebook conventions for the letters).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "faults/faults.hpp"
#include "faults/fsread0_paths.hpp"
#include "input_test_support.hpp"
#include "shell/text.hpp"
#include "support/temp_dir.hpp"

namespace qor {
namespace {

using test::count_of;
using test::FaultInput;
using test::has_lines;
using test::lines;
using test::TempDir;
using test::to_rad;

// 2e-6 rad is about 0.0001 degree, which allows for angles stored in single precision.
constexpr double kRadTol = 2e-6;

class NotebookPaths : public FaultInput {
 protected:
  // Reads `content` with format ifmt of type id; header set-up and menus left
  // as proposed.  tabular: the dip-direction path (mapping and read menus).
  std::string read(int id, int ifmt, const std::string& content, bool tabular = false) {
    // fstype is called with the data-set type id before every read, so each read starts with that
    // type chosen.
    fstype(id, 1);
    const std::string name = dir_.file("notes.txt", content);
    // The answers follow the order of the menus. The dip-direction path asks two more questions
    // before the last answer.
    std::vector<std::string> keys = {std::to_string(ifmt), "1000", name, "99"};
    if (tabular) {
      keys.push_back("99");
      keys.push_back("1000");
    }
    keys.push_back("99");
    return run(keys);
  }
  // Each accessor finds the column of a variable through jfsacol, then reads row i of the real or
  // integer table.
  static double strike(int i) { return fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivazi(1))); }
  static double dip(int i) { return fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivdip(1))); }
  static double rake(int i) { return fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivrak(1))); }
  static int id(int i) { return fsblk1.ifs(i, fsblk1.jfsacol(fsblk1.ividfs)); }
  static std::string real_name(int v) { return fsblk2.rfscolnam(fsblk1.jfsacol(v)); }

  TempDir dir_;
};

TEST_F(NotebookPaths, DipDirectionPlanes) {
  // Strike is dip direction - 90: 120 gives 30, 45 gives -45 and so 315, and 0 gives 270.
  const std::string out = read(400, 2, "'planes'\n'dip' 'dipdir'\n60 120\n45 45\n30 0\n", true);
  ASSERT_EQ(loaded_id(), 400);
  ASSERT_EQ(fsblk1.nfs, 3);
  EXPECT_NEAR(strike(1), to_rad(30), kRadTol);
  EXPECT_NEAR(dip(1), to_rad(60), kRadTol);
  EXPECT_NEAR(strike(2), to_rad(315), kRadTol) << "45 - 90 brought into [0, 360)";
  EXPECT_NEAR(strike(3), to_rad(270), kRadTol);
  // Planes without a rake column are expected to hold a rake of exactly 0.
  EXPECT_EQ(rake(1), 0.0f);
  EXPECT_EQ(id(3), 3) << "ids created";
  EXPECT_TRUE(has_lines(out, " Converting dip direction to strike"));
  EXPECT_GT(count_of(out, "dip_direct"), 0) << "the mapping shows the strike variable as dip_direct";
  EXPECT_EQ(fsblk2.varfsnam(fsblk1.ivazi(1)), padded("strike", 10)) << out;
  // The file holds dip before dipdir, and the first two jfsfcol entries are expected to come out
  // swapped, as 2 and 1.
  EXPECT_EQ(fsblk1.jfsfcol(1), 2);
  EXPECT_EQ(fsblk1.jfsfcol(2), 1);
}

TEST_F(NotebookPaths, DipDirectionWithCoordinate) {
  // Dip direction 200 gives strike 110; the z column is kept as read.
  read(411, 2, "'planes'\n'dip' 'dipdir' 'z'\n30 200 1.5\n", true);
  ASSERT_EQ(loaded_id(), 411);
  ASSERT_EQ(fsblk1.nfs, 1);
  EXPECT_NEAR(strike(1), to_rad(110), kRadTol);
  EXPECT_NEAR(dip(1), to_rad(30), kRadTol);
  EXPECT_EQ(fsblk1.rfs(1, fsblk1.jfsacol(fsblk1.ivccfs(1))), 1.5f);
}

TEST_F(NotebookPaths, FailleFaults) {
  // This fixed-column record holds strike 30, dip 60 toward E, pitch 80 counted from the S end,
  // type N and id 7. The S end is the opposite end, so the normal rake is -(180 - 80) = -100.
  const std::string rec = "   30    60     E   80   S        N" + std::string(34, ' ') + "  7\n";
  const std::string out = read(100, 4, " Notes\n" + rec + "  450\n");
  ASSERT_EQ(loaded_id(), 100);
  ASSERT_EQ(fsblk1.nfs, 1);
  EXPECT_NEAR(strike(1), to_rad(30), kRadTol);
  EXPECT_NEAR(dip(1), to_rad(60), kRadTol);
  EXPECT_NEAR(rake(1), to_rad(-100), kRadTol);
  EXPECT_EQ(id(1), 7) << "ids from the file";
  EXPECT_EQ(fsblk2.ifscolnam(fsblk1.jfsacol(fsblk1.ividfs)), padded("ID_input", 10));
  EXPECT_EQ(real_name(fsblk1.ivazi(1)), padded("Strike", 10));
  EXPECT_EQ(real_name(fsblk1.ivdip(1)), padded("Dip", 10));
  EXPECT_EQ(real_name(fsblk1.ivrak(1)), padded("Rake", 10));
  // One header line holding the title, no column names, two lines previewed.
  EXPECT_TRUE(has_lines(out, lines({" nb of lines to display in dialog.100   2",
                                    " nb of header lines without data .110   1",
                                    " line nb to read title ...........120   1",
                                    " line nb to read column header....130   0"})));
  EXPECT_TRUE(has_lines(out, lines({" Actually read   :      1 DATA"})));
  EXPECT_EQ(count_of(out, "Creating ID number"), 0);
  // iskip records the single header line above the data.
  EXPECT_EQ(fsreadsave.iskip, 1);
}

TEST_F(NotebookPaths, TrendPlungeStaysInRadians) {
  // Dip direction 30 with dip 60 gives strike -60, that is 300. A trend equal to the dip direction
  // with a plunge equal to the dip is pure down-dip slip, which gives rake -90.
  const std::string out = read(100, 5, "'field'\n'dd' 'd' 't' 'p' 'm' 'id'\n30 60 30 60 2 7\n");
  ASSERT_EQ(fsblk1.nfs, 1);
  EXPECT_NEAR(strike(1), to_rad(300), kRadTol) << "-60 degrees brought into [0, 2 pi)";
  EXPECT_NEAR(dip(1), to_rad(60), kRadTol);
  EXPECT_NEAR(rake(1), to_rad(-90), kRadTol);
  EXPECT_EQ(id(1), 7);
  EXPECT_EQ(count_of(out, "-> radians"), 0) << "not converted again";
  EXPECT_TRUE(has_lines(out, " line nb to read column header....130   2"));
}

TEST_F(NotebookPaths, TabulatedWithBeddingAndBarePlanes) {
  // The second record gives a bedding dip of 30, which is stored in the second strata variable
  // checked below.
  read(150, 3, "'bedded'\n'names'\n0 10 'E' 90 'N' 'I' 1 0 30 'E'\n200 80 'W' 30 'N' 'S' 2 0 30 'E'\n");
  ASSERT_EQ(loaded_id(), 150);
  ASSERT_EQ(fsblk1.nfs, 2);
  EXPECT_NEAR(rake(1), to_rad(90), kRadTol);
  EXPECT_NEAR(strike(2), to_rad(200), kRadTol);
  EXPECT_NEAR(rake(2), to_rad(30), kRadTol);
  EXPECT_NEAR(fsblk1.rfs(2, fsblk1.jfsacol(fsblk1.ivstrfs(2))), to_rad(30), kRadTol);
  EXPECT_EQ(real_name(fsblk1.ivstrfs(1)), "Strike_Str");
  EXPECT_EQ(real_name(fsblk1.ivstrfs(2)), "Dip_Strati");
  EXPECT_EQ(id(2), 2);

  // Strike 210 with S: strike + 90 = 300 points north-west, so S disagrees and the strike is
  // turned to 30.
  read(400, 3, "'planes'\n'names'\n210 40 'S' 5\n");
  ASSERT_EQ(loaded_id(), 400);
  ASSERT_EQ(fsblk1.nfs, 1);
  EXPECT_NEAR(strike(1), to_rad(30), kRadTol);
  EXPECT_EQ(id(1), 5);
  EXPECT_EQ(real_name(fsblk1.ivrak(1)), padded("added rake", 10));

  // The faille layout read as bare planes: its slip columns are passed over.
  const std::string rec = "  150    40     N   xx   Q  abc   ?" + std::string(34, ' ') + "  9\n";
  // Strike 150 with N: strike + 90 = 240 points south-west, so the strike is turned to 330, while
  // the xx, Q, abc and ? fields are not read.
  read(400, 4, " Planes\n" + rec + "  450\n");
  ASSERT_EQ(loaded_id(), 400);
  ASSERT_EQ(fsblk1.nfs, 1);
  EXPECT_NEAR(strike(1), to_rad(330), kRadTol);
  EXPECT_NEAR(dip(1), to_rad(40), kRadTol);
  EXPECT_EQ(id(1), 9);
}

TEST_F(NotebookPaths, AlteredDataAreKeptWithAWarning) {
  // Strike 90 with E is contradictory. The datum is altered, loaded and kept, and the run ends
  // with the warning that the file needs correcting.
  const std::string out = read(100, 3, "'t'\n'names'\n90 60 E 30 W S 4\n");
  ASSERT_EQ(loaded_id(), 100);
  ASSERT_EQ(fsblk1.nfs, 1);
  EXPECT_NEAR(strike(1), to_rad(90), kRadTol);
  EXPECT_TRUE(has_lines(out, lines({" THE INPUT FILE CONTAINS ERRORS", " DATA HAVE BEEN ALTERED TO RECOVER ERRORS",
                                    " EXECUTION CONTINUES WITH ALTERED DATA", " ==> NEED TO CORRECT INPUT FILE",
                                    " ==>       AND RUN AGAIN"})));
}

TEST_F(NotebookPaths, FailuresResetTheSet) {
  struct Case {
    int id, ifmt;
    std::string content;
    const char* context;
    const char* why;
  };
  const Case cases[] = {
      {100, 4, " Notes\n   30    6x     E\n  450\n", "WHILE READING DATA", "a letter in the dip field"},
      {100, 3, "'t'\n'names'\n30 60 E 80 S N 1.5\n", "WHILE READING DATA", "an id with decimals"},
      {100, 4, " Notes\n", "WHILE READING HEADER LINES", "the title line alone: the preview meets the end"},
      {100, 5, "'t'\n'names'\n30 60 30 60 9 x\n", "WHILE READING DATA", "a letter for the id"},
  };
  // The cases run one after another on the same fixture, so each failure must leave the loaded id
  // at 0 and the count at 0, even after an earlier failure.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string out = read(c.id, c.ifmt, c.content);
    EXPECT_TRUE(has_lines(out, " " + padded(c.context, 35))) << out;
    EXPECT_TRUE(has_lines(out, " INPUT FILE HAS NOT BEEN READ"));
    EXPECT_EQ(loaded_id(), 0);
    EXPECT_EQ(fsblk1.nfs, 0);
  }
}

TEST_F(NotebookPaths, NoRecordsAfterTheHeader) {
  // A blank line after the header is not a failure: the type stays loaded with zero data.
  const std::string out = read(100, 3, "'t'\n'names'\n\n");
  EXPECT_EQ(loaded_id(), 100);
  EXPECT_EQ(fsblk1.nfs, 0);
  EXPECT_TRUE(has_lines(out, " Actually read   :      0 DATA"));
}

}  // namespace
}  // namespace qor
