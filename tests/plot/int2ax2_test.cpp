// Integer axes: the choice tables and the floored origin.  Expected values
// are the rows of the tables (interval, subintervals, ticks per annotation)
// and their worked examples; the floor is the mathematical one.
#include <gtest/gtest.h>

#include <string>

#include "plot/axes.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

// Counts occurrences of what in text, restarting the search one character after each hit, so
// overlapping hits count too: "aa" in "aaa" gives 2. If there is no hit it returns 0.
int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// Each row runs int2ax2 once and checks all five outputs and the number of warnings printed. The
// origin is floored to a multiple of the interval in the interval's direction. For example, origin
// -3 with interval 2 gives floor(-3 / 2) × 2 = -4. On a reverse axis the interval is negative, so
// origin 7 with interval -2 gives 8.
TEST(IntegerAxes, Table) {
  struct Case {
    const char* why;
    int iorig, iend, ibase, itype;
    int ifirst, ilast, intv, nsub, nlab;
    // Counts of " WARNING " in the console output. A base of the wrong sign for the axis direction
    // gives one. An unknown type gives one more, and a zero width on top of it gives two in all.
    int warnings;
  };
  const Case cases[] = {
      {"100: 0..31, f = 0.491", 0, 31, 0, 100, 0, 31, 5, 5, 2, 0},
      {"100: width 25 is log10 2.5, lower row", 0, 25, 0, 100, 0, 25, 5, 5, 1, 0},
      {"100: width 26", 0, 26, 0, 100, 0, 26, 5, 5, 2, 0},
      {"100: width 100, f = 0", 0, 100, 0, 100, 0, 100, 50, 5, 1, 0},
      {"100: width 50 is log10 5, lower row", 0, 50, 0, 100, 0, 50, 5, 5, 2, 0},
      {"100: width 51", 0, 51, 0, 100, 0, 51, 10, 2, 2, 0},
      {"100: width 5", 0, 5, 0, 100, 0, 5, 1, 1, 1, 0},
      {"100: width 9", 0, 9, 0, 100, 0, 9, 2, 2, 1, 0},
      {"110: width 150", 0, 150, 0, 110, 0, 150, 10, 5, 2, 0},
      {"110: width 300", 0, 300, 0, 110, 0, 300, 10, 2, 5, 0},
      {"110: width 800", 0, 800, 0, 110, 0, 800, 50, 5, 2, 0},
      {"110: width 200 is log10 2, lower row", 0, 200, 0, 110, 0, 200, 10, 5, 2, 0},
      {"110: width 201", 0, 201, 0, 110, 0, 201, 10, 2, 5, 0},
      {"110: width 500 is log10 5, lower row", 0, 500, 0, 110, 0, 500, 10, 2, 5, 0},
      {"110: width 501", 0, 501, 0, 110, 0, 501, 50, 5, 2, 0},
      {"110: width 25", 0, 25, 0, 110, 0, 25, 5, 5, 1, 0},
      {"110: width 99", 0, 99, 0, 110, 0, 99, 5, 5, 2, 0},
      {"200: width 180", 0, 180, 0, 200, 0, 180, 30, 3, 1, 0},
      {"210: width 180", 0, 180, 0, 210, 0, 180, 15, 3, 2, 0},
      {"200: width 30", 0, 30, 0, 200, 0, 30, 5, 5, 1, 0},
      {"200: width 31", 0, 31, 0, 200, 0, 31, 15, 3, 1, 0},
      {"200: width 90", 0, 90, 0, 200, 0, 90, 15, 3, 1, 0},
      {"200: width 91", 0, 91, 0, 200, 0, 91, 30, 3, 1, 0},
      {"210: width 90", 0, 90, 0, 210, 0, 90, 5, 5, 2, 0},
      {"200: width 720", 0, 720, 0, 200, 0, 720, 90, 3, 1, 0},
      {"200: width 1440", 0, 1440, 0, 200, 0, 1440, 180, 2, 1, 0},
      {"200: width 3600", 0, 3600, 0, 200, 0, 3600, 360, 4, 1, 0},
      {"200: width 3601", 0, 3601, 0, 200, 0, 3601, 1800, 5, 1, 0},
      {"reverse axis: floor(7 / -2) x -2 = 8", 7, 0, 0, 100, 8, 0, -2, 2, 1, 0},
      {"negative origin floors down: -3 -> -4", -3, 5, 0, 100, -4, 5, 2, 2, 1, 0},
      {"base 5: origin 13 -> 10, width 30", 13, 40, 5, 110, 10, 40, 5, 5, 2, 0},
      {"base 5: -10 stays -10", -10, 10, 5, 100, -10, 10, 5, 5, 1, 0},
      {"base -5 on a direct axis: base 5 used", 0, 10, -5, 100, 0, 10, 5, 5, 1, 1},
      {"base 5 on a reverse axis: base -5 used", 12, 0, 5, 100, 15, 0, -5, 5, 1, 1},
      {"width 0", 4, 4, 0, 100, 4, 4, 1, 1, 1, 0},
      {"unknown type: one interval", 0, 31, 0, 300, 0, 31, 31, 1, 1, 1},
      {"unknown type, width 0: interval 1", 3, 3, 0, 300, 3, 3, 1, 1, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A fresh console for each row, so the warning count covers only that row's call.
    test::TestConsole con;
    // Outputs start at -99, so an output the call never writes fails the check instead of passing
    // as a zero.
    int ifirst = -99, ilast = -99, intv = -99, nsub = -99, nlab = -99;
    int2ax2(ifirst, ilast, intv, nsub, nlab, c.iorig, c.iend, c.ibase, c.itype);
    EXPECT_EQ(ifirst, c.ifirst);
    EXPECT_EQ(ilast, c.ilast);
    EXPECT_EQ(intv, c.intv);
    EXPECT_EQ(nsub, c.nsub);
    EXPECT_EQ(nlab, c.nlab);
    EXPECT_EQ(count(con.out(), " WARNING "), c.warnings) << con.out();
  }
}

// A negative base on a direct axis prints both ends, the direction found, the rule broken and the
// fallback to -base, in that order.
TEST(IntegerAxes, WarningTexts) {
  test::TestConsole con;
  int a = 0, b = 0, c = 0, d = 0, e = 0;
  int2ax2(a, b, c, d, e, 0, 10, -5, 100);
  EXPECT_NE(con.out().find(" Origin =      0\n End    =     10\n End > Origin\n => DIRECT AXIS\n"
                           " base =     -5\n base > 0 REQUIRED\n => VERIFY AXIS SET UP\n"
                           " => WILL USE -BASE\n"),
            std::string::npos)
      << con.out();
  // Cleared so that the checks below see only int2sbint2's output.
  con.clear();
  // Arguments 0 and type 300 bring out both of int2sbint2's warnings: the unknown type and the
  // zero interval width.
  int2sbint2(c, d, e, 0, 300);
  EXPECT_NE(con.out().find(" itype =    300\n UNKNOWN TYPE\n => SETTING SUBINTERVAL = INTERVAL\n"),
            std::string::npos);
  EXPECT_NE(con.out().find(" interval width =      0\n UNEXPECTED INTERVAL WIDTH = 0\n"
                           " => SETTING SUBINTERVAL WIDTH = 1\n"),
            std::string::npos);
  EXPECT_NE(con.out().find("subroutine   int2sbint2"), std::string::npos);
}

// Callers pass one variable as ifirst and iorig, another as ilast and iend.
TEST(IntegerAxes, OutputsMayBeTheInputs) {
  test::TestConsole con;
  int first = 13;
  int last = 40;
  int intv = 0, nsub = 0, nlab = 0;
  int2ax2(first, last, intv, nsub, nlab, first, last, 5, 110);
  EXPECT_EQ(first, 10);
  EXPECT_EQ(last, 40);
  EXPECT_EQ(intv, 5);
  // last still holds 40 from the call above, so this axis runs from -3 to 40 with base 0.
  int o = -3;
  int2ax2(o, last, intv, nsub, nlab, o, last, 0, 100);
  EXPECT_EQ(o, -5);  // width 43 -> interval 5, floor(-3 / 5) x 5
  EXPECT_EQ(intv, 5);
}

}  // namespace
}  // namespace qor
