// One axis on paper, recorded at the device: ticks, subticks, annotations,
// label and the warnings.  Expected positions come from the sizes of the
// axis description (walas 0.5: text 0.4, tick 0.2, subtick 0.1, anchors
// 0.3 from the axis, label 0.8 from it along the axis or 2 x 0.2 + 0.6 x
// 0.4 x w across it) and its worked examples.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "axes_recorder.hpp"
#include "math/math.hpp"
#include "plot/axes.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::AxesRecorder;
using test::RecLine;
using test::RecText;

constexpr float kTol = 1.0e-4f;  // cm; single-precision sums of steps of 2 cm

int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

class Axis : public ::testing::Test {
 protected:
  Axis() {
    trigoset();
    test::plot_page(0.0f, 0.0f, 1.0f, 1.0f);
    con.clear();
  }
  std::vector<RecLine> of_length(float len) const {
    std::vector<RecLine> out;
    for (const RecLine& l : rec.lines)
      if (std::fabs(l.length() - len) < kTol) out.push_back(l);
    return out;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const RecText& t : rec.texts) out.push_back(t.text);
    return out;
  }
  test::TestConsole con;
  AxesRecorder rec;
};

// The horizontal axis (0,0) -> (10,0) cm, ticks at -90 (down), annotations
// along it, label "Axis".
TEST_F(Axis, HorizontalTable) {
  struct Case {
    const char* why;
    float wau1, wau2, waud;
    int nasubint, nlabintk, nawdig;
    std::vector<std::string> texts;
    const char* warning;
    int ticks, subticks;  // -1: not checked
  };
  const std::vector<Case> cases = {
      {"0..10 by 2", 0, 10, 2, 2, 1, 0, {"0", "2", "4", "6", "8", "10", "Axis"}, nullptr, 6, 5},
      {"0..9 by 2: one subtick after the last tick", 0, 9, 2, 2, 1, 0,
       {"0", "2", "4", "6", "8", "Axis"}, nullptr, 5, 5},
      {"10..0 by 2: increment reset to -2", 10, 0, 2, 2, 1, 0,
       {"10", "8", "6", "4", "2", "0", "Axis"}, "Inconsistent annotation increment:", 6, 5},
      {"zero increment: the range as one interval", 0, 10, 0, 2, 1, 0, {"0", "10", "Axis"},
       "Inconsistent annotation increment:", 2, 1},
      {"every second tick annotated", 0, 10, 2, 2, 2, 0, {"0", "4", "8", "Axis"}, nullptr, 6, 5},
      {"nlabintk 0: every tick", 0, 10, 2, 2, 0, 0, {"0", "2", "4", "6", "8", "10", "Axis"}, nullptr, 6, 5},
      {"nlabintk -3: every tick", 0, 10, 2, 2, -3, 0, {"0", "2", "4", "6", "8", "10", "Axis"}, nullptr, 6, 5},
      {"nasubint 0: no subticks", 0, 10, 2, 0, 1, 0, {"0", "2", "4", "6", "8", "10", "Axis"}, nullptr, 6, 0},
      {"nasubint 1: no subticks", 0, 10, 2, 1, 1, 0, {"0", "2", "4", "6", "8", "10", "Axis"}, nullptr, 6, 0},
      // 0.3 + 3 x 0.9 is 2.9999998 in single precision: a whole value within
      // 0.0001 of the increment is written whole; fractions stay truncated
      {"a whole value reached by the steps", 0.3f, 3.0f, 0.9f, 2, 1, 0, {"0", "1", "2", "3", "Axis"}, nullptr, 4, -1},
      {"fractions truncated, not rounded", 0.6f, 2.4f, 0.6f, 2, 1, 0, {"0", "1", "1", "2", "Axis"}, nullptr, 4, -1},
      {"10..0 by -2", 10, 0, -2, 2, 1, 0, {"10", "8", "6", "4", "2", "0", "Axis"}, nullptr, 6, 5},
      {"one decimal", 0, 1, 0.5f, 2, 1, 1, {"0.0", "0.5", "1.0", "Axis"}, nullptr, 3, 2},
      {"negative values", -4, 4, 4, 2, 1, 0, {"-4", "0", "4", "Axis"}, nullptr, 3, 2},
      {"identical bounds", 4, 4, 2, 2, 1, 0, {"Axis"}, "Identical annotation bounds:", 0, 0},
      {"identical bounds, zero increment", 4, 4, 0, 2, 1, 0, {"Axis"}, "Inconsistent annotation increment:", 0, 0},
      {"increment far too small", 0, 180, 0.001f, 2, 1, 0, {"Axis"}, "Too many tics:", 0, 0},
      {"huge subtick count", 0, 10, 2, 1000000, 1, 0, {"Axis"}, "Too many tics:", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    con.clear();
    rec.clear();
    cmaxis11(0, 0, 10, 0, -90, c.nasubint, c.nlabintk, c.wau1, c.wau2, c.waud, c.nawdig, 0.5f, 2, "Axis");
    EXPECT_EQ(texts(), c.texts);
    ASSERT_FALSE(rec.lines.empty());
    EXPECT_NEAR(rec.lines[0].x[0], 0.0f, kTol) << "the axis line first";
    EXPECT_NEAR(rec.lines[0].x[1], 10.0f, kTol);
    EXPECT_EQ(static_cast<int>(of_length(0.2f).size()), c.ticks);
    if (c.subticks >= 0) {
      EXPECT_EQ(static_cast<int>(of_length(0.1f).size()), c.subticks);
    }
    EXPECT_EQ(count(con.out(), " WARNING "), c.warning == nullptr ? 0 : 1) << con.out();
    if (c.warning != nullptr) {
      EXPECT_NE(con.out().find(c.warning), std::string::npos);
    }
  }
}

TEST_F(Axis, HorizontalGeometry) {
  cmaxis11(0, 0, 10, 0, -90, 2, 1, 0, 10, 2, 0, 0.5f, 2, "Axis");
  const auto ticks = of_length(0.2f);
  ASSERT_EQ(ticks.size(), 6u);
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_NEAR(ticks[i].x[0], 2.0f * static_cast<float>(i), kTol);
    EXPECT_NEAR(ticks[i].x[1], 2.0f * static_cast<float>(i), kTol);
    EXPECT_NEAR(ticks[i].y[0], 0.0f, kTol);
    EXPECT_NEAR(ticks[i].y[1], -0.2f, kTol);
  }
  const auto subs = of_length(0.1f);
  ASSERT_EQ(subs.size(), 5u);
  for (std::size_t i = 0; i < subs.size(); ++i) {
    EXPECT_NEAR(subs[i].x[0], 1.0f + 2.0f * static_cast<float>(i), kTol);
    EXPECT_NEAR(subs[i].y[1], -0.1f, kTol);
  }
  ASSERT_EQ(rec.texts.size(), 7u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(rec.texts[i].x, 2.0f * static_cast<float>(i), kTol);
    EXPECT_NEAR(rec.texts[i].y, -0.3f, kTol);
    EXPECT_FLOAT_EQ(rec.texts[i].height, 0.4f);
    EXPECT_EQ(rec.texts[i].angle, 0.0f);
    EXPECT_EQ(rec.texts[i].justif, -10);
  }
  const RecText& label = rec.texts[6];
  EXPECT_NEAR(label.x, 5.0f, kTol);
  EXPECT_NEAR(label.y, -0.8f, kTol);
  EXPECT_FLOAT_EQ(label.height, 0.5f);
  EXPECT_EQ(label.angle, 0.0f);
  EXPECT_EQ(label.justif, -10);
  // Each tick is followed by its subticks.
  EXPECT_EQ(rec.order.substr(0, 4), "LLLL");
}

TEST_F(Axis, PartialLastInterval) {
  cmaxis11(0, 0, 10, 0, -90, 2, 1, 0, 9, 2, 0, 0.5f, 2, "Axis");
  const auto ticks = of_length(0.2f);
  ASSERT_EQ(ticks.size(), 5u);
  EXPECT_NEAR(ticks[1].x[0], 10.0f / 4.5f, kTol);
  EXPECT_NEAR(ticks[4].x[0], 4.0f * 10.0f / 4.5f, kTol);
  const auto subs = of_length(0.1f);
  ASSERT_EQ(subs.size(), 5u);
  EXPECT_NEAR(subs.back().x[0], 10.0f, kTol) << "the last subtick lands on the axis end";
}

TEST_F(Axis, VerticalAcross) {
  struct Case {
    const char* why;
    float wau1, wau2, waud;
    int nawdig;
    float label_x;
  };
  // w = 2 characters ("10"); 3.5 ("10.0" - 0.5); 3.0 (the half subtracted
  // again for a negative bound, not added); 1 ("3") and 0.5 ("3" less the
  // half for the bound -3); 2 for a bound within 0.0001 x the increment of
  // 10, written "10".  The label, on its baseline with the feet of its
  // letters to the axis, stands a further 0.21 x 0.5 cm out: the "g" of
  // "Tectonic regime" ended 0.6 pt from the annotation "2" at 2 tl + awid.
  const float feet = 0.21f * 0.5f;
  const Case cases[] = {
      {"integers", 0, 10, 2, 0, -(0.4f + 0.6f * 0.4f * 2.0f + feet)},
      {"one decimal", 0, 10, 2, 1, -(0.4f + 0.6f * 0.4f * 3.5f + feet)},
      {"one decimal, negative bound", -10, 10, 2, 1, -(0.4f + 0.6f * 0.4f * 3.0f + feet)},
      {"0..3 by 1", 0, 3, 1, 0, -(0.4f + 0.6f * 0.4f * 1.0f + feet)},
      {"-3..3 by 2", -3, 3, 2, 0, -(0.4f + 0.6f * 0.4f * 0.5f + feet)},
      {"a bound just below a whole value", 0, 9.9999f, 3.3333f, 0, -(0.4f + 0.6f * 0.4f * 2.0f + feet)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    rec.clear();
    cmaxis11(0, 0, 0, 10, 90, 2, 1, c.wau1, c.wau2, c.waud, c.nawdig, 0.5f, 1, "Up");
    const auto ticks = of_length(0.2f);
    ASSERT_FALSE(ticks.empty());
    for (const auto& t : ticks) EXPECT_NEAR(t.x[1], -0.2f, kTol) << "ticks toward -x";
    ASSERT_GE(rec.texts.size(), 2u);
    for (std::size_t i = 0; i + 1 < rec.texts.size(); ++i) {
      EXPECT_NEAR(rec.texts[i].x, -0.3f, kTol);
      EXPECT_EQ(rec.texts[i].angle, 0.0f);
      EXPECT_EQ(rec.texts[i].justif, -7);
    }
    const RecText& label = rec.texts.back();
    EXPECT_NEAR(label.x, c.label_x, kTol);
    EXPECT_NEAR(label.y, 5.0f, kTol);
    EXPECT_EQ(label.angle, 90.0f);
    EXPECT_EQ(label.justif, -2);
  }
  EXPECT_NEAR(cases[0].label_x, -0.985f, 1e-6f);
  EXPECT_NEAR(cases[1].label_x, -1.345f, 1e-6f);
  EXPECT_NEAR(cases[2].label_x, -1.225f, 1e-6f);
  EXPECT_EQ(rec.texts[rec.texts.size() - 2].text, "10") << "the last annotation of the last case";
}

// Ticks toward +x (a right side): the label turns the tops of its letters
// to the axis and keeps its place, 2 tl + awid out.
TEST_F(Axis, VerticalAcrossTopsToTheAxis) {
  cmaxis11(0, 0, 0, 10, -90, 2, 1, 0, 10, 2, 0, 0.5f, 1, "Up");
  const RecText& label = rec.texts.back();
  EXPECT_NEAR(label.x, 0.4f + 0.6f * 0.4f * 2.0f, kTol);
  EXPECT_EQ(label.justif, -10);
}

// Crowded annotations: a box is the text's width at 0.6 x its height (0.4
// cm) per character by its height, placed by its justification.  Along a
// horizontal axis the centred boxes of neighbours a, b at spacing s touch
// when s <= (wa + wb) / 2; across a vertical axis the boxes of height 0.4
// touch when s <= 0.4.  Spacings are chosen away from those equalities.
TEST_F(Axis, CrowdedAnnotationsLeftOut) {
  struct Case {
    const char* why;
    float x2, y2, tickang;  // the axis runs from (0, 0)
    float wau1, wau2, waud;
    int nlabintk, nawdig, iside;
    std::vector<std::string> texts;  // annotations written, the label last
  };
  const std::vector<Case> cases = {
      // spacing 1.1: "90.0" and "120.0" (0.96, 1.2 wide) keep 1.08 apart;
      // "150.0" would touch "120.0"; "180.0" is 2.2 from "120.0"
      {"along: one left out", 6.6f, 0, -90, 0, 180, 30, 1, 1, 2,
       {"0.0", "30.0", "60.0", "90.0", "120.0", "180.0", "Axis"}},
      // spacing 1.0: "120.0" touches "90.0" (1.08); "150.0", 2 from "90.0",
      // is written, then gives way to the last "180.0" (1.2 > 1)
      {"along: the last in place of the one before", 6, 0, -90, 0, 180, 30, 1, 1, 2,
       {"0.0", "30.0", "60.0", "90.0", "180.0", "Axis"}},
      // spacing 0.3 < 0.4: every second one; the last, 9, touches 8, which
      // makes way
      {"across: every second, the last kept", 0, 2.7f, 90, 0, 9, 1, 1, 0, 1, {"0", "2", "4", "6", "9", "Up"}},
      {"across: 0..10", 0, 3, 90, 0, 10, 1, 1, 0, 1, {"0", "2", "4", "6", "8", "10", "Up"}},
      // ticks 0.3 apart, annotated every second (0.6 apart): nothing touches
      {"across: only the annotated ticks count", 0, 3, 90, 0, 10, 1, 2, 0, 1, {"0", "2", "4", "6", "8", "10", "Up"}},
      {"the first and the last always written", 0.15f, 0, -90, 0, 1, 1, 1, 0, 2, {"0", "1", "Axis"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    rec.clear();
    const char* label = c.iside == 2 ? "Axis" : "Up";
    cmaxis11(0, 0, c.x2, c.y2, c.tickang, 2, c.nlabintk, c.wau1, c.wau2, c.waud, c.nawdig, 0.5f, c.iside, label);
    EXPECT_EQ(texts(), c.texts);
    const int nticks = static_cast<int>(std::lround((c.wau2 - c.wau1) / c.waud)) + 1;
    EXPECT_EQ(static_cast<int>(of_length(0.2f).size()), nticks) << "every tick drawn";
  }
}

// Drawn from right to left: the texts are turned to stay upright and their
// top and bottom anchors swap.
TEST_F(Axis, RightToLeft) {
  cmaxis11(10, 0, 0, 0, -90, 2, 1, 0, 10, 2, 0, 0.5f, 2, "Axis");
  const auto ticks = of_length(0.2f);
  ASSERT_EQ(ticks.size(), 6u);
  for (const auto& t : ticks) EXPECT_NEAR(t.y[1], 0.2f, kTol) << "ticks up";
  ASSERT_EQ(rec.texts.size(), 7u);
  EXPECT_NEAR(rec.texts[0].x, 10.0f, kTol);
  EXPECT_EQ(rec.texts[0].text, "0");
  for (const RecText& t : rec.texts) {
    EXPECT_GT(t.y, 0.0f);
    EXPECT_EQ(t.angle, 0.0f);
    EXPECT_EQ(t.justif, -2);
  }
  EXPECT_NEAR(rec.texts.back().y, 0.8f, kTol);
}

TEST_F(Axis, EveryTickTwinAndIdentity) {
  cmaxis11(0, 0, 10, 0, -90, 2, 1, 0, 10, 2, 0, 0.5f, 2, "Axis");
  AxesRecorder twin;
  cmaxis01(0, 0, 10, 0, -90, 2, 0, 10, 2, 0, 0.5f, 2, "Axis");
  ASSERT_EQ(twin.lines.size(), rec.lines.size());
  for (std::size_t i = 0; i < rec.lines.size(); ++i) {
    EXPECT_EQ(twin.lines[i].x, rec.lines[i].x);
    EXPECT_EQ(twin.lines[i].y, rec.lines[i].y);
  }
  ASSERT_EQ(twin.texts.size(), rec.texts.size());
  for (std::size_t i = 0; i < rec.texts.size(); ++i) {
    EXPECT_EQ(twin.texts[i].text, rec.texts[i].text);
    EXPECT_EQ(twin.texts[i].x, rec.texts[i].x);
    EXPECT_EQ(twin.texts[i].y, rec.texts[i].y);
    EXPECT_EQ(twin.texts[i].justif, rec.texts[i].justif);
  }
  con.clear();
  cmaxis01(0, 0, 10, 0, -90, 2, 10, 0, 2, 0, 0.5f, 2, "Axis");
  EXPECT_NE(con.out().find("subroutine   cmaxis01"), std::string::npos) << con.out();
  EXPECT_NE(con.out().find(" Inconsistent annotation increment:\n"
                           " initial value      =    10.000\n"
                           " final   value      =     0.000\n"
                           " increment          =     2.000\n"
                           " => RESET increment =    -2.000\n"),
            std::string::npos);
}

TEST_F(Axis, AttributesRestoredAndBlankLabel) {
  float h = 0.7f;
  float a = 12.0f;
  int j = 3;
  stextsize(h, 1);
  stextangle(a, 1);
  stextalign(j, 1);
  for (const char* lab : {"", "    "}) {
    rec.clear();
    cmaxis11(0, 0, 10, 0, -90, 2, 1, 0, 10, 2, 0, 0.5f, 2, lab);
    ASSERT_FALSE(rec.texts.empty());
    EXPECT_EQ(rec.texts.back().text, " ");
  }
  float h2 = 0, a2 = 0;
  int j2 = 0;
  stextsize(h2, 3);
  stextangle(a2, 3);
  stextalign(j2, 3);
  EXPECT_EQ(h2, 0.7f);
  EXPECT_EQ(a2, 12.0f);
  EXPECT_EQ(j2, 3);
}

TEST_F(Axis, TickRuns) {
  const float orig[2] = {1, 1};
  const float step[2] = {0, 3};
  const float dtic[2] = {0.4f, 0};
  cmtic2(orig, step, dtic, 0.5f, 0, 3, 0);
  EXPECT_TRUE(rec.lines.empty());
  EXPECT_NE(con.out().find(" ntics =      0 < 1 ==> NO TICKMARKS\n"), std::string::npos) << con.out();
  // 2 ticks, 3 subintervals, 1 subtick after the last tick
  cmtic2(orig, step, dtic, 0.5f, 2, 3, 1);
  ASSERT_EQ(rec.lines.size(), 5u);
  const float ys[] = {1, 2, 3, 4, 5};
  const float lens[] = {0.4f, 0.2f, 0.2f, 0.4f, 0.2f};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(rec.lines[i].y[0], ys[i], kTol);
    EXPECT_NEAR(rec.lines[i].x[0], 1.0f, kTol);
    EXPECT_NEAR(rec.lines[i].length(), lens[i], kTol);
  }
  // nsub 0: ticks only, no division by zero
  rec.clear();
  cmtic2(orig, step, dtic, 0.5f, 3, 0, 0);
  EXPECT_EQ(rec.lines.size(), 3u);
}

}  // namespace
}  // namespace qor
