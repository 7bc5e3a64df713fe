// The standard page layout: the 32 subplots set at start-up, the order in
// which they are set, and the layout dialogue's next proposal.
#include <string>
#include <vector>

#include "plot_test_support.hpp"
#include "shell/blocks.hpp"

namespace qor::test {
namespace {

using LayoutTest = PlotTest;

void select(int k) {
  int s = k;
  ssubplot(s, 1);
}

struct Pt {
  float x, y;
};

Pt to_cm(Pt u) {
  Pt c{};
  us2cm(&c.x, &c.y, &u.x, &u.y, 1);
  return c;
}

// The standard subplot table, typed in as the page layout's table gives it
// (not computed from the geometry rules): paper origin of user (0, 0) and
// cm per unit for the matrix form; box corner and sides for the box form,
// whose user box is [0, 1] x [0, 1].  So user (1, 1) lands on origin +
// scale, or on corner + sides.  Subplot 21 has its own test.
struct Row {
  int k;
  bool matrix;
  float x0, y0, sx, sy;
};
const Row kTable[] = {
    {1, true, 6.5f, 6.5f, 3, 3},        {2, true, 6.5f, 14.5f, 3, 3},
    {3, true, 6.5f, 22.5f, 3, 3},       {4, true, 14.5f, 6.5f, 3, 3},
    {5, true, 14.5f, 14.5f, 3, 3},      {6, true, 14.5f, 22.5f, 3, 3},
    {7, false, 3.5f, 3.5f, 6, 6},       {8, false, 3.5f, 11.5f, 6, 6},
    {9, false, 3.5f, 19.5f, 6, 6},      {10, false, 11.5f, 3.5f, 6, 6},
    {11, false, 11.5f, 11.5f, 6, 6},    {12, false, 11.5f, 19.5f, 6, 6},
    {13, false, 3.5f, 3.5f, 14, 6},     {14, false, 3.5f, 11.5f, 14, 6},
    {15, false, 3.5f, 19.5f, 14, 6},    {16, true, 10.5f, 15.0f, 1, 1},
    {17, true, 10.5f, 10.5f, 7, 7},     {18, true, 10.5f, 18.5f, 7, 7},
    {19, false, 3.5f, 3.5f, 14, 14},    {20, false, 3.5f, 11.5f, 14, 14},
    {22, false, 3.5f, 3.5f, 14, 22},    {23, false, 3.5f, 3.5f, 6, 4},
    {24, false, 3.5f, 9.5f, 6, 4},      {25, false, 3.5f, 15.5f, 6, 4},
    {26, false, 3.5f, 21.5f, 6, 4},     {27, false, 11.5f, 3.5f, 6, 4},
    {28, false, 11.5f, 9.5f, 6, 4},     {29, false, 11.5f, 15.5f, 6, 4},
    {30, false, 11.5f, 21.5f, 6, 4},    {31, true, 10.5f, 15.0f, 1, 1},
    {32, true, 10.5f, 15.0f, 1, 1},
};

TEST_F(LayoutTest, StartUpSetsTheStandardSubplots) {
  sqorplot(5);
  // Only the colour table's reset prints.
  const auto out = split_lines(con.out());
  ASSERT_EQ(out.size(), 8u);
  EXPECT_EQ(out[1], " @ subroutine scolortable");
  EXPECT_EQ(out[3], " INITIALIZING COLOR TABLE:");
  EXPECT_EQ(out[7], " 5-7 -> CMY COLORS");
  EXPECT_EQ(plt1blk.isubcur, 32);

  for (const Row& r : kTable) {
    SCOPED_TRACE(r.k);
    select(r.k);
    const Pt o = to_cm({0, 0});
    const Pt e = to_cm({1, 1});
    EXPECT_EQ(o.x, r.x0);
    EXPECT_EQ(o.y, r.y0);
    EXPECT_EQ(e.x, r.x0 + r.sx);
    EXPECT_EQ(e.y, r.y0 + r.sy);
    if (!r.matrix) {
      EXPECT_EQ(plt1blk.isoxy(r.k), 0);
      EXPECT_EQ(plt1blk.usextr(2, r.k), 1.0f);
      EXPECT_EQ(plt1blk.cmaxlength(1, r.k), r.sx);
    }
  }

  // Subplot 21: azimuth 0..pi by rake -pi..pi on 9 x 18 cm at (6, 5); pi in
  // single precision, so the corners come within rounding of the box.
  select(21);
  const float pi = 3.14159274f;
  const Pt lo = to_cm({0, -pi});
  const Pt hi = to_cm({pi, pi});
  EXPECT_NEAR(lo.x, 6.0, 1e-5);
  EXPECT_NEAR(lo.y, 5.0, 1e-5);
  EXPECT_NEAR(hi.x, 15.0, 1e-5);
  EXPECT_NEAR(hi.y, 23.0, 1e-5);
  EXPECT_NEAR(plt1blk.ustocm(1, 1, 21), plt1blk.ustocm(2, 2, 21), 1e-6) << "equal scales in fact";

  for (int k = 33; k <= 35; ++k) {
    EXPECT_EQ(plt1blk.ustocm(1, 1, k), 0.0f);
    EXPECT_EQ(plt1blk.us0tocm(1, k), 0.0f);
    EXPECT_EQ(plt1blk.usextr(2, k), 0.0f);
  }
  // With the file closed nothing was derived.
  EXPECT_EQ(plt1blk.ustode(1, 1, 7), 0.0f);
}

TEST_F(LayoutTest, OddModesOtherThanFiveDoNothing) {
  sqorplot(5);
  select(7);
  con.clear();
  const Plt1blk before = plt1blk;
  for (int mode : {1, 3, 7, -1}) {
    sqorplot(mode);
    EXPECT_TRUE(same_record(before, plt1blk)) << mode;
  }
  EXPECT_EQ(con.out(), "");
}

// Device points of a standard subplot (the file open): subplot 7's corner
// (3.5, 3.5) cm and far corner (9.5, 9.5) cm at 28.35 points per cm.
TEST_F(LayoutTest, StandardSubplotInDevicePoints) {
  sqorplot(5);
  iocom.iplotopen = 1;
  scm2de();
  select(7);
  sus2de();
  float x[2] = {0, 1}, y[2] = {0, 1};
  us2de(x, y, x, y, 2);
  EXPECT_NEAR(x[0], 99.225, 1e-4);
  EXPECT_NEAR(y[0], 99.225, 1e-4);
  EXPECT_NEAR(x[1], 269.325, 1e-4);
  EXPECT_NEAR(y[1], 269.325, 1e-4);
}

// Mode 4: the colour table, then every standard subplot in the order of the
// initialisation, its box and its dialogue with the standard values
// proposed; then the menu.
TEST_F(LayoutTest, ModeFourAsksForEverySubplotInTheInitialisationOrder) {
  std::string keys = "\n";  // the colour-table menu's pause
  for (int i = 0; i < 32; ++i) keys += "n\n";
  keys += "99\n";
  con.set_keyboard(keys);
  sqorplot(4);
  std::vector<int> order;
  for (const std::string& l : split_lines(con.out())) {
    if (l.starts_with(" |number ..........")) order.push_back(std::stoi(l.substr(19)));
  }
  const std::vector<int> want = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 17, 18, 19, 20,
                                 13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
  EXPECT_EQ(order, want);
  EXPECT_EQ(count_lines_with(con.out(), "MULTIPLE PLOTS LAYOUT"), 1);
  EXPECT_EQ(count_lines_with(con.out(), "subroutine mus2cm1"), 11);
  EXPECT_EQ(count_lines_with(con.out(), "subroutine mus2cm3"), 21);
  // the standard boxes are proposed (those of 22 and 21 are unique)
  EXPECT_EQ(count_lines_with(con.out(), "  xlcm  =    14.000  ylcm  =    22.000"), 1);
  EXPECT_EQ(count_lines_with(con.out(), "  xumin =     0.000  yumin =    -3.142"), 1);
  EXPECT_EQ(plt1blk.isubcur, 32);
  select(9);
  EXPECT_EQ(to_cm({1, 1}).y, 25.5f);
}

// After all 32 subplots the dialogue proposes 33 (all again); after one it
// proposes the next.
TEST_F(LayoutTest, TheLayoutDialogueProposesTheNextSubplot) {
  sqorplot(5);
  std::string keys = "10\n33\n";
  for (int i = 0; i < 32; ++i) keys += "\n";
  keys += "31\n\n99\n99\n";
  con.set_keyboard(keys);
  con.clear();
  sqorplot(0);
  EXPECT_EQ(count_lines_with(con.out(), " Default =           33"), 1);
  EXPECT_EQ(count_lines_with(con.out(), " Default =           32"), 1);
  EXPECT_EQ(count_lines_with(con.out(), "Do you want to alter this"), 33);
  EXPECT_EQ(plt1blk.isubcur, 31);
}

}  // namespace
}  // namespace qor::test
