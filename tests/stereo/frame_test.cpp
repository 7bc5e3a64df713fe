// The stereonet frame: what repstereo draws (closed forms of the circle,
// the diameters and the ticks; label places and alignments), and the label
// and frame menus.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "stereonet_fixture.hpp"

namespace qor::test {
namespace {

using Frame = StereoFixture;

// Device points are float values near 300 points: a few 1e-5 points,
// about 1e-6 net units; the circle's points come from float sines.
constexpr double kTol = 2e-5;

std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

TEST_F(Frame, DefaultFrameInProjection4) {
  repstereo();
  const auto lns = of(DeviceCall::line);
  ASSERT_EQ(lns.size(), 1u + 2u + 40u);
  // the primitive circle: 200 points on the unit circle, the last on the first
  const auto circle = user_points(lns[0]);
  ASSERT_EQ(circle.size(), 200u);
  for (const Pt& p : circle) EXPECT_NEAR(std::hypot(p.x, p.y), 1.0, kTol);
  EXPECT_NEAR(dist(circle.front(), circle.back()), 0.0, kTol);
  // the diameters
  const auto d1 = user_points(lns[1]), d2 = user_points(lns[2]);
  EXPECT_NEAR(dist(d1[0], {-1, 0}), 0, kTol);
  EXPECT_NEAR(dist(d1[1], {1, 0}), 0, kTol);
  EXPECT_NEAR(dist(d2[0], {0, -1}), 0, kTol);
  EXPECT_NEAR(dist(d2[1], {0, 1}), 0, kTol);
  // 40 radial ticks from 1.02 to 1.08, in 36 directions 10 degrees apart
  std::set<long> directions;
  for (std::size_t i = 3; i < lns.size(); ++i) {
    const auto t = user_points(lns[i]);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NEAR(std::hypot(t[0].x, t[0].y), 1.02, kTol);
    EXPECT_NEAR(std::hypot(t[1].x, t[1].y), 1.08, kTol);
    const double a0 = std::atan2(t[0].y, t[0].x) * 180.0 / kPiD;
    const double a1 = std::atan2(t[1].y, t[1].x) * 180.0 / kPiD;
    EXPECT_NEAR(a0, a1, 1e-3) << "radial";
    EXPECT_NEAR(std::remainder(a0, 10.0), 0.0, 1e-3) << "every 10 degrees";
    directions.insert(std::lround(a0 < -1 ? a0 + 360.0 : a0) % 360);
  }
  EXPECT_EQ(directions.size(), 36u);
  // the axis labels, no corner labels
  const auto texts = of(DeviceCall::text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(trim(texts[0].str), "North");
  EXPECT_NEAR(user_of(texts[0].x[0]), 0.0, kTol);
  EXPECT_NEAR(user_of(texts[0].y[0]), 1.1, kTol);
  EXPECT_EQ(texts[0].justif, -2);
  EXPECT_EQ(trim(texts[1].str), "East");
  EXPECT_NEAR(user_of(texts[1].x[0]), 1.1, kTol);
  EXPECT_NEAR(user_of(texts[1].y[0]), 0.0, kTol);
  EXPECT_EQ(texts[1].justif, -5);
  EXPECT_EQ(con.out(), "") << "the frame prints nothing";
}

TEST_F(Frame, LabelsFollowTheProjectionAndTheCornerLabelsTheirSwitches) {
  // direct projection: north to the right, east up
  set_projection(3);
  // corner labels of 16 characters, label 1 of 17
  for (int k : {1, 3, 4, 5, 6}) {
    std::string t = k == 1 ? "Northward1234567" : "ABCDEFGHIJ" + std::to_string(k) + "KLMNO";
    int ion = 1, ilab = k;
    srepstereolabel1(t, ion, ilab, 1);
  }
  // a caller's text angle and justification are left as they were
  float angle = 30.0f;
  int just = 2;
  stextangle(angle, 1);
  stextalign(just, 1);
  rec.clear();
  repstereo();
  struct Want {
    std::string text;
    double x, y;
    int justif;
  };
  // One text height in net units (5 cm a unit): the lower left label stands
  // that much under its corner, clear of a lower right label beside it.
  const double h = static_cast<double>(plt2blk.textheight) / 5.0;
  auto expect_labels = [&](const std::vector<Want>& want) {
    const auto texts = of(DeviceCall::text);
    ASSERT_EQ(texts.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(trim(texts[i].str), want[i].text);
      EXPECT_NEAR(user_of(texts[i].x[0]), want[i].x, kTol);
      EXPECT_NEAR(user_of(texts[i].y[0]), want[i].y, kTol);
      EXPECT_EQ(texts[i].justif, want[i].justif);
      EXPECT_EQ(texts[i].angle, 0.0f);
    }
  };
  expect_labels({
      {"Northward123456", 1.1, 0.0, -5}, {"East", 0.0, 1.1, -2},
      {"ABCDEFGHIJ", 0.5, 1.0, -5},      {"ABCDEFGHIJ", 0.5, -1.0, -5},
      {"ABCDEFGHIJ", -0.5, -1.0 - h, -7}, {"ABCDEFGHIJ", -0.5, 1.0, -7},
  });
  EXPECT_EQ(plt2blk.textangle, 30.0f);
  EXPECT_EQ(plt2blk.justif, 2);

  // The rows that data superposed on the net add (ids and r0 of the data
  // after the first): this net's centre (8, 8) cm lies left of the page's
  // centre, so they stand on its left, right-aligned beyond the ticks
  // (radius 5 cm) and inside the page's margin, under label 6, whose box
  // reaches over that side, one under the other; too many for that side:
  // the whole items that fit and a last row that counts the others.
  std::vector<std::string> rows;
  for (int k = 2; k <= 4; ++k) {
    rows.push_back("ID = " + std::to_string(k));
    rows.push_back("r0 = 0." + std::to_string(k) + "0");
  }
  RowsLayout l = net_rows(rows, 2, "tensors");
  ASSERT_EQ(l.at.size(), rows.size());
  EXPECT_FALSE(l.more);
  EXPECT_LE(l.h, plt2blk.textheight);
  EXPECT_GE(l.h, 0.6f * plt2blk.textheight);
  const RowArea label6 = text_extent(5.5f, 13.0f, -7, "ABCDEFGHIJ", plt2blk.textheight);
  EXPECT_GT(label6.x1 + 0.15f, 8.0f - 5.4f) << "label 6 reaches over the left side";
  for (std::size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(rows[k]);
    const RowArea b = text_extent(l.at[k].x, l.at[k].y, l.at[k].just, rows[k], l.h);
    EXPECT_EQ(l.at[k].just, kRowRight);
    EXPECT_LE(b.x1, 8.0f - 5.4f);
    EXPECT_GE(b.x0, kPageEdge);
    EXPECT_LT(b.y1, label6.y0);
    EXPECT_GE(b.y0, 3.0f);
    if (k > 0) {
      EXPECT_NEAR(l.at[k - 1].y - l.at[k].y, 1.25f * l.h, 1e-4f);
    }
  }
  rows.clear();
  for (int k = 2; k <= 41; ++k) {
    rows.push_back("ID = " + std::to_string(k));
    rows.push_back("r0 = 0.50");
  }
  l = net_rows(rows, 2, "tensors");
  ASSERT_TRUE(l.more);
  EXPECT_EQ(l.at.size() % 2, 0u);
  EXPECT_EQ(l.more_text, "+ " + std::to_string(40 - l.at.size() / 2) + " more tensors");
  EXPECT_FLOAT_EQ(l.h, 0.6f * plt2blk.textheight);

  // the plots' reset clears the corner labels, not the axis labels
  srepstereo0(7);
  rec.clear();
  repstereo();
  const auto after = of(DeviceCall::text);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(trim(after[0].str), "Northward123456");
}

TEST_F(Frame, LabelErrorsAndTheLabelMenu) {
  // an index outside 1..6: error block, index 6, label 6 fetched, menu
  std::string t = "Text";
  int ion = 1, ilab = 0;
  con.set_keyboard("\n99\n");
  srepstereolabel1(t, ion, ilab, 1);
  std::string out = con.out();
  EXPECT_NE(out.find(" label number =    0\n label number must be in [1,6]\n"
                     " ==> label number reset to =    6\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" STEREO FRAME LABELS"), std::string::npos);
  EXPECT_EQ(ilab, 6);
  EXPECT_EQ(trim(t), "None");
  EXPECT_EQ(ion, 0);
  EXPECT_FALSE(stefram2.llabel(6));

  // a switch not 0 or 1: error block, switch 0, menu with the caller's text
  con.clear();
  con.set_keyboard("\n99\n");
  t = "Upper";
  ion = 7;
  ilab = 3;
  srepstereolabel1(t, ion, ilab, 1);
  out = con.out();
  EXPECT_NE(out.find(" draw or not (0/1) =    7\n should be in [0,1]\n ==>reset to =    0\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(ion, 0);
  EXPECT_EQ(stefram2.label(3), "Upper          ");
  EXPECT_FALSE(stefram2.llabel(3));

  // the menu edits text and switch, then the index: they are stored under
  // the index in force on leaving; label 3 keeps what it had
  con.clear();
  con.set_keyboard("2\nHello\n3\n1\n1\n5\n99\n");
  ilab = 3;
  srepstereolabel1(t, ion, ilab, 2);
  EXPECT_EQ(ilab, 5);
  EXPECT_EQ(stefram2.label(5), "Hello          ");
  EXPECT_TRUE(stefram2.llabel(5));
  EXPECT_EQ(stefram2.label(3), "Upper          ");
  EXPECT_FALSE(stefram2.llabel(3));
}

TEST_F(Frame, FrameMenuAndPoints) {
  // the menu shows every label; 20 switches the diameters off, 10 the points
  con.set_keyboard("20\nn\n10\n10\n36\n99\n99\n");
  srepstereo0(6);
  const std::string out = con.out();
  EXPECT_NE(out.find(" position   :     label     :?:command\n"
                     " X axis     :North          :T:..1\n"
                     " Y axis     :East           :T:..2\n"
                     " Upper Right:None           :F:..3\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" nb of points to draw ..........10    200\n"), std::string::npos);
  EXPECT_NE(out.find(" nb of points to draw ..........10   36\n"), std::string::npos) << "its own menu";
  EXPECT_NE(out.find(" draw axis......................20 F\n"), std::string::npos) << "shown again";
  EXPECT_FALSE(stefram2.laxis);
  EXPECT_EQ(stefram2.npstereo, 36);
  rec.clear();
  repstereo();
  const auto lns = of(DeviceCall::line);
  ASSERT_EQ(lns.size(), 1u + 40u) << "no diameters";
  EXPECT_EQ(lns[0].x.size(), 36u);

  // the points' own setter: fetch, reset with its line
  con.clear();
  int np = 0;
  srepstereonp(np, 3);
  EXPECT_EQ(np, 36);
  srepstereonp(np, 5);
  EXPECT_EQ(np, 200);
  EXPECT_EQ(stefram2.npstereo, 200);
  EXPECT_NE(con.out().find(" INITIALIZING STEREO FRAME: number of points"), std::string::npos);
}

}  // namespace
}  // namespace qor::test
