// Box 1: its axis and box number checks, the two menus, and drawing it from
// the records.  Expected texts are the menu and message lines of the box
// set-up description.
#include <gtest/gtest.h>

#include <string>

#include "math/math.hpp"
#include "plot/axes.hpp"
#include "shell/iocom.hpp"
#include "axes_recorder.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

const std::string kDash43 = " " + std::string(43, '-') + "\n";

class Box : public ::testing::Test {
 protected:
  Box() {
    trigoset();
    sqoraxis(5);
    init_box();
    con.clear();
  }
  void init_box() {
    int x = 0, y = 0, l = 0, r = 0, b = 0, t = 0, c = 0, m = 0;
    std::string lab(25, ' ');
    s1bx2d(x, y, l, r, b, t, c, m, lab, 1, 5);
  }
  test::TestConsole con;
};

TEST_F(Box, InitialisationValues) {
  const Axisblk7a& a = axisblk7a;
  EXPECT_EQ(a.ibxaxis, 1);
  EXPECT_EQ(a.ibyaxis, 2);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(a.ibborder(i), 1);
  EXPECT_EQ(a.ibclip, 0);
  EXPECT_EQ(a.ibmark, 0);
  EXPECT_EQ(axisblk7b.boxlab, "Generic box              ");
  init_box();
  EXPECT_EQ(con.out(), test::lines({" " + std::string(50, '@'), " @ subroutine s1bx2d     ",
                                    " @" + std::string(49, '='), " INITIALIZING BOX NB    1"}));
}

TEST_F(Box, AxisNumbersAreCheckedAndReset) {
  const std::string blocks =
      " trying to set axis nb =    0\n max axis nb =   15\n ===> RESET axis nb =    1\n";
  const std::string blocks2 =
      " trying to set axis nb =   16\n max axis nb =   15\n ===> RESET axis nb =    2\n";
  int x = 0, y = 16;
  s1bx2ax(x, y, 1, 1);
  EXPECT_EQ(axisblk7a.ibxaxis, 1);
  EXPECT_EQ(axisblk7a.ibyaxis, 2);
  EXPECT_NE(con.out().find(blocks), std::string::npos) << con.out();
  EXPECT_NE(con.out().find(blocks2), std::string::npos);
  EXPECT_EQ(count(con.out(), " ERROR "), 2);

  // Mode 3 checks the arguments too, then fetches the stored box.
  x = 7;
  y = 10;
  s1bx2ax(x, y, 1, 1);
  con.clear();
  x = 0;
  y = 16;
  s1bx2ax(x, y, 1, 3);
  EXPECT_EQ(count(con.out(), " ERROR "), 2);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 10);
  EXPECT_EQ(axisblk7a.ibxaxis, 7);
  EXPECT_EQ(axisblk7a.ibyaxis, 10);

  // s1bx2d checks them only in the modes that neither fetch nor reset.
  con.clear();
  int l = 0, r = 0, b = 0, t = 0, c = 0, m = 0;
  std::string lab(25, ' ');
  x = 0;
  y = 16;
  s1bx2d(x, y, l, r, b, t, c, m, lab, 1, 3);
  EXPECT_EQ(con.out(), "");
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 10);
  x = 0;
  y = 16;
  s1bx2d(x, y, l, r, b, t, c, m, lab, 1, 1);
  EXPECT_EQ(count(con.out(), " ERROR "), 2);
  EXPECT_EQ(axisblk7a.ibxaxis, 1);
  EXPECT_EQ(axisblk7a.ibyaxis, 2);
}

TEST_F(Box, BoxNumberOtherThanOne) {
  int x = 3, y = 4;
  s1bx2ax(x, y, 2, 1);
  EXPECT_NE(con.out().find(" trying to set box nb =    2\n max box nb =    1\n ===> NO ACTION\n"),
            std::string::npos);
  EXPECT_EQ(axisblk7a.ibxaxis, 1);
  con.clear();
  test::AxesRecorder rec;
  d1bx2d(2);
  EXPECT_NE(con.out().find(" trying to draw box nb =    2\n max box nb =    1\n ===> NO ACTION\n"),
            std::string::npos)
      << con.out();
  EXPECT_TRUE(rec.order.empty());
}

// The box menu is shown in full at output level 1.
TEST_F(Box, MenuInFullAtLevelOne) {
  iocom.lwito(2) = 0;
  con.set_keyboard("99\n");
  int x = 0, y = 0, l = 0, r = 0, b = 0, t = 0, c = 0, m = 0;
  std::string lab(25, ' ');
  s1bx2d(x, y, l, r, b, t, c, m, lab, 1, 2);
  const std::string menu =
      " SETTING BOX #    1\n" + kDash43 +
      " X axis label: Generic 0-10 axis             \n"
      " X axis nb........................10    1\n"
      " X axis params ...................11\n"
      " -----------------------------------\n"
      " Y axis label: Generic 0-10 axis             \n"
      " Y axis nb........................20    2\n"
      " Y axis params ...................21\n" +
      kDash43 +
      " Border types:\n"
      " left ............................30    1\n"
      " right ...........................31    1\n"
      " bottom ..........................32    1\n"
      " top .............................33    1\n" +
      kDash43 +
      " Box label   : Generic box              \n"
      " Clipping ........................40    0\n"
      " X=0 & Y=0 mark line .............50    0\n"
      " Change box label ................60\n" +
      kDash43 + " EXIT.............................99\n";
  EXPECT_NE(con.out().find(menu), std::string::npos) << con.out();

  con.clear();
  con.set_keyboard("99\n");
  s1bx2ax(x, y, 1, 2);
  EXPECT_NE(con.out().find(" Y axis params ...................21\n" + kDash43 +
                           " EXIT.............................99\n"),
            std::string::npos)
      << con.out();
}

TEST_F(Box, MenuChoices) {
  // X axis 7 (after the list), border types bottom 3 and top 6 refused
  // then 4, clipping 1, mark 1, label, the older editor of the Y axis.
  con.set_keyboard("10\n7\n32\n3\n33\n6\n\n4\n40\n1\n50\n1\n60\nMy box\n21\n99\n99\n");
  int x = 0, y = 0, l = 0, r = 0, b = 0, t = 0, c = 0, m = 0;
  std::string lab(25, ' ');
  s1bx2d(x, y, l, r, b, t, c, m, lab, 1, 2);
  const Axisblk7a& a = axisblk7a;
  EXPECT_EQ(a.ibxaxis, 7);
  EXPECT_EQ(a.ibborder(3), 3);
  EXPECT_EQ(a.ibborder(4), 4);
  EXPECT_EQ(a.ibclip, 1);
  EXPECT_EQ(a.ibmark, 1);
  EXPECT_EQ(axisblk7b.boxlab, "My box                   ");
  const std::string out = con.out();
  EXPECT_NE(out.find(" Available axes:\n label: nb\n" + kDash43 + " Generic 0-10 axis" + std::string(17, ' ') + "1\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" line+tics+ticmarks+axelabel.......1\n"), std::string::npos);
  EXPECT_NE(out.find("@ subroutine s1axis     "), std::string::npos);
  EXPECT_EQ(count(out, "nb of tics intervals for label"), 0) << "the older editor";
}

// Borders (1, 0, 0, 0): only the left side is an axis; its annotations and
// label lie left of the box.  Type 3 is drawn as 1.
TEST_F(Box, DrawnFromTheRecords) {
  test::plot_page(2.0f, 2.0f, 1.0f, 1.0f);
  int x = 1, y = 2, l = 1, r = 0, b = 0, t = 0, c = 0, m = 0;
  std::string lab(25, ' ');
  s1bx2d(x, y, l, r, b, t, c, m, lab, 1, 1);
  test::AxesRecorder rec;
  d1bx2d(1);
  ASSERT_EQ(rec.texts.size(), 4u);  // 0, 5, 10 and the label
  for (const test::RecText& tx : rec.texts) EXPECT_LT(tx.x, 2.0f) << tx.text;
  EXPECT_EQ(rec.texts[3].text, "Generic 0-10 axis");
  EXPECT_EQ(rec.texts[3].angle, 90.0f);

  auto drawing = [&](int code, int clip = 0) {
    int bx = 1, by = 2, bl = code, br = code, bb = code, bt = code, bc = clip, bm = 0;
    std::string blab(25, ' ');
    s1bx2d(bx, by, bl, br, bb, bt, bc, bm, blab, 1, 1);
    rec.clear();
    d1bx2d(1);
    std::vector<float> v;
    for (const auto& ln : rec.lines)
      for (std::size_t i = 0; i < ln.x.size(); ++i) {
        v.push_back(ln.x[i]);
        v.push_back(ln.y[i]);
      }
    for (const auto& tx : rec.texts) {
      v.push_back(tx.x);
      v.push_back(tx.y);
    }
    return std::make_pair(v, rec.order);
  };
  EXPECT_EQ(drawing(3), drawing(1));
  EXPECT_EQ(drawing(1, 1), drawing(1)) << "clipping changes nothing";
  EXPECT_EQ(drawing(1).second.find('T') == std::string::npos, false);
}

// A box on axes: the subplot keeps its paper box (3, 4) cm, 10 x 6 cm, and
// takes the axes' user ranges (axis 3: 0..8, axis 4: -1..1) with separate
// scales, or with its own equal-scale switch (1: the smaller scale, 10/8,
// both ways), or a Y range of its own; box 1 is on the two axes and drawn.
// Expected corners: the closed form of the box transform.
TEST_F(Box, OnAxesInTheSubplotsPaperBox) {
  test::plot_page(2.0f, 2.0f, 1.0f, 1.0f);
  auto axis = [](int iaxis, float a, float b) {
    float usa1 = a, usa2 = b, wau1 = a, wau2 = b, waud = (b - a) / 2.0f, walas = 0.5f;
    std::string lab = "Axis " + std::to_string(iaxis);
    int nawdig = 1, nasub = 1, nlab = 1;
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, lab, nawdig, nasub, nlab, iaxis, 1);
  };
  axis(3, 0.0f, 8.0f);
  axis(4, -1.0f, 1.0f);
  struct Case {
    BoxPlacement placed;
    float x2cm, y2cm;  // cm of the user corner (8, y2)
    float y1, y2;      // the Y user range
    const char* why;
  };
  BoxPlacement equal;
  equal.keep_equal_scales = true;
  BoxPlacement own;
  own.own_y = true;
  own.y1 = 0.0f;
  own.y2 = 3.0f;
  const Case cases[] = {
      {BoxPlacement{}, 13.0f, 10.0f, -1.0f, 1.0f, "separate scales"},
      {equal, 13.0f, 6.5f, -1.0f, 1.0f, "the subplot's equal scales"},
      {own, 13.0f, 10.0f, 0.0f, 3.0f, "a Y range of its own"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    int isub = 7;
    ssubplot(isub, 1);
    float xcm0 = 3.0f, ycm0 = 4.0f, xl = 10.0f, yl = 6.0f, x1 = 0.0f, x2 = 1.0f, y1 = 0.0f, y2 = 1.0f;
    int ixy = 1;
    sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, ixy, 1);
    test::AxesRecorder rec;
    box_on_axes(3, 4, c.placed);
    EXPECT_EQ(axisblk7a.ibxaxis, 3);
    EXPECT_EQ(axisblk7a.ibyaxis, 4);
    const float xu[2] = {0.0f, 8.0f}, yu[2] = {c.y1, c.y2};
    float xc[2] = {}, yc[2] = {};
    us2cm(xc, yc, xu, yu, 2);
    EXPECT_NEAR(xc[0], 3.0f, 1e-4f);
    EXPECT_NEAR(yc[0], 4.0f, 1e-4f);
    EXPECT_NEAR(xc[1], c.x2cm, 1e-4f);
    EXPECT_NEAR(yc[1], c.y2cm, 1e-4f);
    int labels = 0;
    for (const test::RecText& t : rec.texts) labels += t.text == "Axis 3" || t.text == "Axis 4" ? 1 : 0;
    EXPECT_EQ(labels, 4) << "box 1 drawn from the records: every side of border type 1 labelled";
  }
}

// Box 1 is zero until a drawing command's initialisation sets it: drawing
// it then is refused instead of reading axis 0.
TEST(BoxNotSet, DrawingIsRefused) {
  test::TestConsole con;
  trigoset();
  sqoraxis(5);
  axisblk7a.ibxaxis = 0;
  axisblk7a.ibyaxis = 0;
  test::AxesRecorder rec;
  d1bx2d(1);
  EXPECT_TRUE(rec.order.empty());
  EXPECT_NE(con.out().find(" X axis nb =    0\n Y axis nb =    0\n ===> NO ACTION\n"), std::string::npos)
      << con.out();
}

}  // namespace
}  // namespace qor
