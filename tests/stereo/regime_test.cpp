// The tectonic-regime frame and index.  Expected values: Gamma = 1 - r0,
// 1 + r0, 3 - r0 for S1, S2, S3 vertical; the frame's broken line through
// the box corners and band boundaries; texts at the band centres and 1.6 x
// the annotation size (0.5 cm) from the band box; the Gamma axis 0..3 by 1
// over a box 0..3 ticks at 0, 1, 2, 3, its label 2 x 0.2 + 0.6 x 0.4 x 1 cm
// (ticks, one character of annotation) right of the box.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "plot/plot_fixture.hpp"
#include "stereo/stereo.hpp"
#include "stereo_fixture.hpp"

namespace qor::test {
namespace {

// Checks the tectonic-regime index and its display against device calls recorded by the plot
// fixture. The fixture sets a 12 cm user box of 0..3 on both axes with user (0, 0) at paper (2, 3)
// cm, resets the frame settings and clears the console, so every test starts from default settings
// and an empty transcript. yregime1 is checked by value and by its warning, repyregime through the
// lines and texts it draws, and srepyregime through yregframw, its fetched arguments and its
// dialogue.
constexpr float kTol = 1e-5f;
constexpr float kX0 = 2.0f, kY0 = 3.0f;  // paper position of user (0, 0), cm
// 12 cm over 3 units gives 4 cm per unit; ux and uy undo this, so user 1.5 sits at 2 + 1.5 x 4 = 8
// cm.
constexpr float kScale = 4.0f;           // cm per user unit: 0..3 on 12 cm

class Regime : public PlotFixture {
 protected:
  Regime() {
    float xcm0 = kX0, ycm0 = kY0, xl = 12.0f, yl = 12.0f, x1 = 0, x2 = 3, y1 = 0, y2 = 3;
    int ixy = 0;
    sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, ixy, 1);
    reset_frame();
    // Set-up output is dropped so that checks on an empty transcript see only the test's own
    // calls.
    con.clear();
  }
  static void reset_frame() {
    float a[6];
    int d[4];
    std::string xt, yt;
    // Mode 5 ignores nothing it needs from these scratch variables only as far as the tests show:
    // they are passed by reference because the signature requires lvalues.
    srepyregime(a[0], a[1], a[2], xt, d[0], a[3], d[1], a[4], a[5], a[2], yt, d[2], a[3], d[3], 5);
  }
  // Device units are divided by kPt to give cm, then shifted and scaled into user units.
  static float ux(float xde) { return (xde / kPt - kX0) / kScale; }
  static float uy(float yde) { return (yde / kPt - kY0) / kScale; }
  // Matching by trimmed content lets a text drawn with blank padding be found by its bare string.
  static std::string trim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
  }
  // The texts drawn with content s.
  std::vector<DeviceCall> texts(const std::string& s) const {
    std::vector<DeviceCall> out;
    for (const auto& c : rec.of(DeviceCall::text))
      if (trim(c.str) == s) out.push_back(c);
    return out;
  }
  // A recorded line matches only with the same point count and every point, in order, within kTol
  // in user units; a reversed line does not match.
  bool has_line(const std::vector<std::array<float, 2>>& pts) const {
    for (const auto& c : rec.of(DeviceCall::line)) {
      if (c.x.size() != pts.size()) continue;
      bool same = true;
      for (std::size_t i = 0; i < pts.size(); ++i) {
        same = same && std::fabs(ux(c.x[i]) - pts[i][0]) < kTol &&
               std::fabs(uy(c.y[i]) - pts[i][1]) < kTol;
      }
      if (same) return true;
    }
    return false;
  }
};

TEST_F(Regime, IndexByVerticalAxis) {
  struct Case {
    float r0;
    int isv;
    float want;
  };
  // Gamma is 1 - r0, 1 + r0 or 3 - r0 for isv 1, 2, 3; for example r0 1.0 with isv 1 gives 0.
  const Case cases[] = {{0.5f, 1, 0.5f}, {0.5f, 2, 1.5f}, {0.5f, 3, 2.5f}, {0.0f, 2, 1.0f},
                        {1.0f, 3, 2.0f}, {1.0f, 1, 0.0f}};
  for (const Case& c : cases) {
    // The preset 99 makes a result that was never written fail the check.
    float y = 99.0f;
    yregime1(&y, &c.r0, &c.isv, 1);
    EXPECT_FLOAT_EQ(y, c.want) << "r0 " << c.r0 << " isv " << c.isv;
  }
  EXPECT_TRUE(con.out().empty());
  // a wrong axis number: that datum only, one warning
  const float r0[3] = {0.5f, 0.5f, 0.5f};
  const int isv[3] = {1, 0, 3};
  float y[3] = {9, 9, 9};
  // One empty line is queued for the single warning to read.
  con.set_keyboard("\n");
  yregime1(y, r0, isv, 3);
  EXPECT_FLOAT_EQ(y[0], 0.5f);
  // The datum with axis number 0 is set to -0.2, the value the warning reports.
  EXPECT_FLOAT_EQ(y[1], -0.2f);
  EXPECT_FLOAT_EQ(y[2], 2.5f);
  EXPECT_TRUE(has_in_order(con.out(), {" PB: isv  =    0", " data nb  =    2", " ==> setting:",
                                        " y regime = -0.20"}));
  // Only the bad datum warns, even though three data are processed.
  EXPECT_EQ(count_lines(con.out(), " ==> setting:"), 1);
}

TEST_F(Regime, FrameOfTheTensorDisplay) {
  float h = 0.3f, a = 15.0f;
  int j = 3;
  stextsize(h, 1);
  stextangle(a, 1);
  stextalign(j, 1);
  // The band box spans x 1.5 to 2, the diagram edge is at 2.5 and the index runs 0 to 3; the sixth
  // and seventh arguments switch the top and bottom Sv texts, as the next test varies them.
  repyregime(1.5f, 2.0f, 2.5f, 0.0f, 3.0f, 1, 1, 0, 1);
  EXPECT_TRUE(has_line({{2, 3}, {2.5f, 2}, {2, 1}, {2.5f, 0}})) << "the broken line of Gamma";
  EXPECT_TRUE(has_line({{1.5f, 2}, {2, 2}})) << "upper band boundary";
  EXPECT_TRUE(has_line({{1.5f, 1}, {2, 1}})) << "lower band boundary";
  struct Want {
    const char* s;
    float x, y;
    int justif;
  };
  // Band centres are x (1.5 + 2) / 2 = 1.75 and y 2.5, 1.5, 0.5, drawn at the 0.5 cm annotation
  // size and angle 0 whatever the current text settings.
  const Want bands[] = {{"S3", 1.75f, 2.5f, -6}, {"S2", 1.75f, 1.5f, -6}, {"S1", 1.75f, 0.5f, -6}};
  for (const Want& w : bands) {
    const auto t = texts(w.s);
    ASSERT_EQ(t.size(), 1u) << w.s;
    EXPECT_NEAR(ux(t[0].x[0]), w.x, kTol) << w.s;
    EXPECT_NEAR(uy(t[0].y[0]), w.y, kTol) << w.s;
    EXPECT_EQ(t[0].justif, w.justif) << w.s;
    EXPECT_EQ(t[0].height, 0.5f) << w.s;
    EXPECT_EQ(t[0].angle, 0.0f) << w.s;
  }
  const auto sv = texts("Sv");
  ASSERT_EQ(sv.size(), 2u);
  EXPECT_NEAR(ux(sv[0].x[0]), 1.75f, kTol);
  // The offset is 1.6 x 0.5 cm = 0.8 cm, which at 4 cm per unit is 0.2 units above the top of 3.
  EXPECT_NEAR(uy(sv[0].y[0]), 3.2f, kTol);
  EXPECT_EQ(sv[0].justif, -2);
  EXPECT_NEAR(ux(sv[1].x[0]), 1.75f, kTol);
  EXPECT_NEAR(uy(sv[1].y[0]), -0.2f, kTol);
  EXPECT_EQ(sv[1].justif, -10);
  // the Gamma annotations right of the diagram box, on the band boundaries
  const char* gamma[4] = {"0", "1", "2", "3"};
  for (int k = 0; k < 4; ++k) {
    const auto t = texts(gamma[k]);
    ASSERT_EQ(t.size(), 1u) << gamma[k];
    EXPECT_GT(ux(t[0].x[0]), 2.5f) << gamma[k];
    EXPECT_NEAR(uy(t[0].y[0]), static_cast<float>(k), 0.05f) << gamma[k];
  }
  EXPECT_TRUE(texts("-3").empty() && texts("-1").empty()) << "the index never takes negative values";
  const auto label = texts("Tectonic regime");
  ASSERT_EQ(label.size(), 1u);
  // 2 x 0.2 + 0.6 x 0.4 x 1 = 0.64 cm right of the box, which is 0.16 units.
  EXPECT_NEAR(ux(label[0].x[0]), 2.5f + 0.64f / kScale, kTol);
  EXPECT_NEAR(uy(label[0].y[0]), 1.5f, kTol);
  // The text settings set before drawing are back in force afterwards.
  EXPECT_EQ(plt2blk.textheight, 0.3f);
  EXPECT_EQ(plt2blk.textangle, 15.0f);
  EXPECT_EQ(plt2blk.justif, 3);
}

TEST_F(Regime, SvOnlyWhereTheR0AxisIsAnnotated) {
  struct Case {
    int itop, ibot;
    std::vector<float> ys;
  };
  const Case cases[] = {{1, 0, {3.2f}}, {0, 1, {-0.2f}}, {0, 0, {}}};
  for (const Case& c : cases) {
    // Recorded calls are cleared so that each case counts only its own Sv texts.
    rec.clear();
    repyregime(1.5f, 2.0f, 2.5f, 0.0f, 3.0f, c.itop, c.ibot, 0, 1);
    const auto sv = texts("Sv");
    ASSERT_EQ(sv.size(), c.ys.size()) << "top " << c.itop << " bottom " << c.ibot;
    for (std::size_t i = 0; i < sv.size(); ++i) EXPECT_NEAR(uy(sv[i].y[0]), c.ys[i], kTol);
  }
}

TEST_F(Regime, SettingsModesAndMenu) {
  float xa1 = 0.25f, xa2 = 0.75f, xinc = 0.5f, xs = 0.3f, ya1 = 0, ya2 = 3, yinc = 1, ys = 0.3f;
  int nxd = 2, nxs = 1, nyd = 1, nys = 2;
  std::string xt = "stress ratio", yt = "a regime index title";
  srepyregime(xa1, xa2, xinc, xt, nxd, xs, nxs, ya1, ya2, yinc, yt, nyd, ys, nys, 1);
  // The x title is cut to 5 characters and the y title to 15.
  EXPECT_EQ(yregframw.xtitle, "stres");
  EXPECT_EQ(yregframw.ytitle, "a regime index ");
  EXPECT_EQ(yregframw.xa2, 0.75f);
  // mode 3 fetches only
  float f[8] = {};
  int d[4] = {};
  std::string t1, t2;
  // Mode 3 copies the settings out without printing and leaves yregframw as it was.
  srepyregime(f[0], f[1], f[2], t1, d[0], f[3], d[1], f[4], f[5], f[6], t2, d[2], f[7], d[3], 3);
  EXPECT_EQ(f[1], 0.75f);
  EXPECT_EQ(d[3], 2);
  EXPECT_EQ(t1, "stres");
  EXPECT_EQ(yregframw.ytitle, "a regime index ");
  EXPECT_TRUE(con.out().empty());

  // the r0 axis edited: the user start typed is dropped, the annotation end kept
  reset_frame();
  con.clear();
  // Answer 100 picks the r0 axis; after the edits xa1 stays 0 while xa2 becomes 2, and the two
  // final 99 answers leave the menus.
  con.set_keyboard(lines({"100", "1", "0.5", "21", "2", "99", "99"}));
  srepyregime(f[0], f[1], f[2], t1, d[0], f[3], d[1], f[4], f[5], f[6], t2, d[2], f[7], d[3], 2);
  EXPECT_TRUE(has_in_order(con.out(), {" r0 - Gamma BOX AXIS SET UP", " Horizontal  r0 axis .......100",
                                        std::string(" ") + std::string(26, '-'),
                                        "  X = r0 AXIS PARAMETERS"}));
  EXPECT_NE(con.out().find("SET UP: AXIS INFO FOR BOXHV"), std::string::npos);
  EXPECT_EQ(yregframw.xa1, 0.0f);
  EXPECT_EQ(yregframw.xa2, 2.0f);
  EXPECT_EQ(f[0], 0.0f);
  EXPECT_EQ(f[1], 2.0f);
  // The Gamma axis edits do not touch the r0 settings.
  EXPECT_EQ(yregframw.ya1, 0.0f);
  EXPECT_EQ(yregframw.ya2, 3.0f);
  EXPECT_EQ(yregframw.yainc, 1.0f);
}

}  // namespace
}  // namespace qor::test
