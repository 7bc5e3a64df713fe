// The histogram report: a weighted histogram against a file written by hand
// from the report's layout, the entry checks on the first and last
// histogram, the menu, and values too wide for their fields.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "hst_fixture.hpp"
#include "platform/platform.hpp"
#include "shell/blocks.hpp"
#include "shell/runinfo.hpp"

namespace qor {
namespace {

using test::error_block;
using test::has;
using test::head;
using test::HstTest;
using test::lines;
using test::tail;
using test::warning_block;

// Reads the whole file in binary, so line endings are compared byte for byte.
std::string read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The report on the fixed platform: the run-information stack holds the
// main program only, run-information code 2 (no user line, the command).
class ReportTest : public HstTest {
 protected:
  void SetUp() override {
    HstTest::SetUp();
    // The fixed platform makes the run and system lines of header() the same on every machine.
    platform_use_fixed();
    // The run-information stack is reset before the main program is entered, so it holds only that
    // entry and the level is 1 after each report.
    runinfo2com = Runinfo2com{};
    smaininfo2(kProgName, kProgVers, kProgDate);
    int code = 2;
    // Run-information code 2: no user line, the command.
    swpinfo(code, 1);
    tc_.clear();
  }
  // Dips 2, 3, 47, 88, 89, 90 into histogram 5, completed, dip-weighted into 10.
  void dips() {
    // On histogram 5's standard 90 axis, 2 and 3 land in the first bin, 0..5, and 47 lands in
    // 45..50. 88, 89 and 90 land in the last bin, 85..90; 90 is its top edge.
    for (float v : {2.0f, 3.0f, 47.0f, 88.0f, 89.0f, 90.0f}) hstadd(&v, 1, 5);
    hstcompend(5);
    // Histogram 5 is completed before being dip-weighted into histogram 10.
    hstweight(10, 5, 2);
    // Clearing the console drops the text of filling and weighting, so a test sees only the
    // report.
    tc_.clear();
  }
  void report(int ih1, int ih2) {
    // Copies, because hstwrite can correct the first and last numbers through its arguments.
    int a = ih1, b = ih2;
    hstwrite(iocom.iunout, a, b, 1);
  }
};

const std::string kEq30 = " " + std::string(30, '=');

// The header, run information and limits, before the first histogram.
std::string header() {
  // The fixed run information, then the store's limits: 12 histograms of at most 180 bins.
  return lines({kEq30, " SOFTWARE / HARDWARE", " Run on 2013-06-24 at 12:00:40", " System : Linux6.1.0 i86-2.4GHz",
                " Main program : qor v35.2 on 2013-06-24", " Subroutine 1 : hstwrite v3.0 on 2012-04-27",
                " Command = 100", kEq30, " Maximum number of Histograms =  12",
                " Current number of Histograms =  12", " Maximum number of Bins       = 180"});
}

TEST_F(ReportTest, DipWeightedHistogramAsWrittenByHand) {
  dips();
  report(10, 10);
  // The whole console text of the report is compared with the file, so any change of field width
  // or spacing fails the test.
  EXPECT_EQ(out(), read_file(QOR_TEST_DATA_DIR "/histograms/dip_weighted_report.txt"));
  EXPECT_EQ(runinfo2com.routlevel, 1);
  EXPECT_EQ(runinfo2com.cmndnumb, 100);
}

TEST_F(ReportTest, UnweightedHistogramHasNoWeightColumn) {
  dips();
  report(5, 5);
  const std::string o = out();
  EXPECT_TRUE(has(o, " N STANDARD (NO WEIGHTING)\n")) << o;
  EXPECT_TRUE(has(o, "\n       Xmin\t    < Xmax\t       N\n")) << o;
  // Columns are separated by tabs and right-aligned; the first and last bins hold the counts 2 and
  // 3.
  EXPECT_TRUE(has(o, "\n      0.000\t     5.000\t       2\n")) << o;
  EXPECT_TRUE(has(o, "\n     85.000\t    90.000\t       3\n")) << o;
  EXPECT_TRUE(has(o, " Number of data     =       6\n Rejected data      =       0\n Mode               =       3\n"))
      << o;
  // Label 6, written at completion as "N = 6", appears in the report's label lines after its
  // index.
  EXPECT_TRUE(has(o, "\n    6    N = 6                    \n")) << o;
  // Without weighting, no column or line mentions a weight.
  EXPECT_FALSE(has(o, "Weight")) << o;
}

TEST_F(ReportTest, FirstAndLastHistogramChecks) {
  struct Case {
    const char* why;
    int ih1, ih2;
    int got1, got2;
    std::string block;
    int blocks;  // histogram blocks in the report
  };
  // A first number of 0 is reset to 1 with an error. A last number below the first gives a warning
  // and no histograms. A last number of 13 is reset to 12, and the range printed then starts at
  // the first number, 11.
  const std::vector<Case> cases = {
      {"first 0 becomes 1", 0, 1, 1, 1,
       error_block("hstwrite", {" maximum number of histograms =  12", " current number of histograms =  12",
                                " histogram init nb            =   0", " nb is outside [   1 ,  12 ]",
                                " ==> RESET init histogram nb =   1"}),
       1},
      {"last below first: no output", 5, 3, 5, 3,
       warning_block("hstwrite", {" maximum number of histograms =  12", " current number of histograms =  12",
                                  " histogram init nb            =   5", " histogram final nb           =   3",
                                  " Final < Initial ==> NO OUTPUT "}),
       0},
      {"last 13 becomes 12", 11, 13, 11, 12,
       error_block("hstwrite", {" maximum number of histograms =  12", " current number of histograms =  12",
                                " histogram final nb           =  13", " nb is outside [  11 ,  12 ]",
                                " ==> RESET final histogram nb =  12"}),
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    tc_.clear();
    int a = c.ih1, b = c.ih2;
    hstwrite(iocom.iunout, a, b, 1);
    EXPECT_EQ(a, c.got1);
    EXPECT_EQ(b, c.got2);
    const std::string o = out();
    // The check block comes before the report, and the rest must start with the header.
    ASSERT_EQ(o.substr(0, c.block.size()), c.block);
    const std::string rep = o.substr(c.block.size());
    EXPECT_EQ(rep.substr(0, header().size()), header());
    EXPECT_EQ(test::count_of(rep, " Histogram number   ="), c.blocks);
    if (c.blocks == 0) {
      // With nothing to write, the report is only the header and one closing line.
      EXPECT_EQ(rep, header() + lines({kEq30}));
    }
    EXPECT_EQ(runinfo2com.routlevel, 1);
  }
}

// Even mode: the menu; 100 writes and makes 99 the default, twice.
TEST_F(ReportTest, MenuWritesTwice) {
  // The first empty answer takes the default 100 and writes, and the default becomes 99. "100"
  // writes again. The last empty answer takes 99 and leaves. That gives three menus and two
  // reports.
  keyboard({"", "100", ""});
  int a = 1, b = 1;
  hstwrite(iocom.iunout, a, b, 2);
  const std::string menu = head("hstwrite") +
                           lines({" " + std::string(43, '-'), " READY TO WRITE HISTOGRAMS TO FILE",
                                  " Current histogram set up ..10", " initial histogram .........11   1",
                                  " final   histogram .........12   1", " " + std::string(43, '-'),
                                  " WRITE ....................100", " EXIT ......................99"}) +
                           tail();
  const std::string o = out();
  EXPECT_EQ(o.substr(0, menu.size()), menu);
  EXPECT_EQ(test::count_of(o, " SOFTWARE / HARDWARE\n"), 2);
  EXPECT_EQ(test::count_of(o, " Histogram number   =   1\n"), 2);
  EXPECT_EQ(test::count_of(o, " READY TO WRITE HISTOGRAMS TO FILE\n"), 3);
  EXPECT_EQ(test::count_of(o, " Default =          100\n"), 1) << o;
  EXPECT_EQ(test::count_of(o, " Default =           99\n"), 2) << o;
  EXPECT_EQ(runinfo2com.routlevel, 1);
}

TEST_F(ReportTest, MenuChangesTheRange) {
  // 11 and 3 set the first histogram; the answers after 12 end with 4 as the last histogram, 100
  // writes histograms 3 and 4, and 99 leaves.
  keyboard({"11", "3", "12", "2", "", "4", "100", "99"});
  int a = 1, b = 1;
  hstwrite(iocom.iunout, a, b, 2);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 4);
  const std::string o = out();
  EXPECT_EQ(test::count_of(o, " Histogram number   ="), 2);
  EXPECT_TRUE(has(o, " Histogram number   =   3\n")) << o;
  EXPECT_TRUE(has(o, " Histogram number   =   4\n")) << o;
}

TEST_F(ReportTest, ValuesTooWideShowAsterisks) {
  // Set directly, so the report shows values no completion would produce.
  blkhst8.sumhst0(2) = 1000000.0f;
  blkhst8.yminhst0(2) = -100000.0f;
  blkhst8.ymaxhst0(2) = 999999.9f;
  report(2, 2);
  const std::string o = out();
  // Values are written 10 wide with three decimals. 1000000.000 and -100000.000 need 11 characters
  // and show as 10 asterisks. 999999.9f is stored as the nearest float, 999999.875, which fits.
  EXPECT_TRUE(has(o, " Sum                = **********\n")) << o;
  EXPECT_TRUE(has(o, " Y axis min         = **********\n")) << o;
  EXPECT_TRUE(has(o, " Y axis max         = 999999.875\n")) << o;
}

}  // namespace
}  // namespace qor
