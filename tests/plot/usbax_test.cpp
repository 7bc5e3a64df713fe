// Framed boxes, recorded at the device: the sides in order, the mark lines,
// and every tick, annotation and label outside the box on paper whatever
// the order of the bounds and the orientation of the transform.
#include <gtest/gtest.h>

#include <algorithm>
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

constexpr float kTol = 1.0e-4f;

struct Rect {
  float x0, x1, y0, y1;
  // How far (x, y) lies outside; negative inside.
  float outside(float x, float y) const {
    return std::max({x0 - x, x - x1, y0 - y, y - y1});
  }
};

class Frame : public ::testing::Test {
 protected:
  Frame() {
    trigoset();
    con.clear();
  }
  // Box 0..8 x 0..5 (or reversed bounds), X by 2, Y by 1, size 0.5.
  void box6(float xumin, float xumax, float yumin, float yumax, int imark, int itop, int ibottom,
            int ileft, int iright) {
    usbax6(xumin, xumax, yumin, yumax, 0, 8, 2, "X label", 0, 0.5f, 2, 1, 0, 5, 1, "Y label", 0,
           0.5f, 2, 1, imark, itop, ibottom, ileft, iright);
  }
  test::TestConsole con;
  AxesRecorder rec;
};

TEST_F(Frame, EverythingOutsideTheBox) {
  struct Bounds {
    const char* why;
    float xumin, xumax, yumin, yumax;
  };
  const Bounds states[] = {
      {"direct", 0, 8, 0, 5},
      {"x reversed", 8, 0, 0, 5},
      {"y reversed", 0, 8, 5, 0},
      {"both reversed", 8, 0, 5, 0},
  };
  for (float xx : {1.0f, -1.0f}) {
    for (const Bounds& b : states) {
      SCOPED_TRACE(std::string(b.why) + (xx > 0 ? ", direct matrix" : ", mirrored matrix"));
      test::plot_page(10.0f, 10.0f, xx, 1.0f);
      rec.clear();
      box6(b.xumin, b.xumax, b.yumin, b.yumax, 0, 1, 1, 1, 1);
      const float xa = 10.0f + xx * b.xumin;
      const float xb = 10.0f + xx * b.xumax;
      const Rect r{std::min(xa, xb), std::max(xa, xb), 10.0f + std::min(b.yumin, b.yumax),
                   10.0f + std::max(b.yumin, b.yumax)};
      int ticks = 0;
      for (const RecLine& l : rec.lines) {
        if (l.length() > 0.3f) continue;  // the sides
        ++ticks;
        const float base = std::min(r.outside(l.x[0], l.y[0]), r.outside(l.x[1], l.y[1]));
        const float tip = std::max(r.outside(l.x[0], l.y[0]), r.outside(l.x[1], l.y[1]));
        EXPECT_NEAR(base, 0.0f, kTol) << "a tick stands on a side";
        EXPECT_GT(tip, 0.05f) << "and points outward";
      }
      EXPECT_EQ(ticks, 2 * (5 + 4) + 2 * (6 + 5));
      ASSERT_EQ(rec.texts.size(), 2u * 6u + 2u * 7u);
      for (const RecText& t : rec.texts) EXPECT_GT(r.outside(t.x, t.y), 0.25f) << t.text;
    }
  }
}

// The side y = 0 of a box whose Y axis runs from 10 down to 0, in a subplot
// that puts 10 at the bottom, is the top of the paper box; it follows
// ibottom (0 is the smaller y) and is ticked upward.
TEST_F(Frame, ReversedAxisTickedOutward) {
  test::plot_page(2.0f, 12.0f, 1.0f, -1.0f);
  usbax6(0, 8, 10, 0, 0, 8, 2, "X", 0, 0.5f, 2, 1, 10, 0, 2, "Y", 0, 0.5f, 2, 1, 0, 0, 1, 0, 0);
  ASSERT_FALSE(rec.texts.empty());
  for (const RecText& t : rec.texts) EXPECT_GT(t.y, 12.0f) << t.text;
  int up = 0;
  for (const RecLine& l : rec.lines)
    if (l.length() < 0.3f) {
      EXPECT_NEAR(l.y[0], 12.0f, kTol);
      EXPECT_GT(l.y[1], 12.0f);
      ++up;
    }
  EXPECT_EQ(up, 9);
}

TEST_F(Frame, PlainRectangleAndMarkLines) {
  struct Case {
    const char* why;
    float xumin, xumax, yumin, yumax;
    int imark;
    std::vector<std::vector<float>> lines;  // x1, y1, x2, y2 in user units
  };
  const std::vector<Case> cases = {
      {"plain rectangle: top, bottom, left, right", 0, 8, 0, 5, 0,
       {{0, 5, 8, 5}, {0, 0, 8, 0}, {0, 0, 0, 5}, {8, 0, 8, 5}}},
      {"y = 0 on the border: x = 0 only", -1, 2, 0, 3, 1,
       {{-1, 3, 2, 3}, {-1, 0, 2, 0}, {-1, 0, -1, 3}, {2, 0, 2, 3}, {0, 0, 0, 3}}},
      {"both mark lines, x first", -1, 2, -1, 3, 1,
       {{-1, 3, 2, 3}, {-1, -1, 2, -1}, {-1, -1, -1, 3}, {2, -1, 2, 3}, {0, -1, 0, 3}, {-1, 0, 2, 0}}},
      {"reversed pair across 0: none", 5, -5, 0, 3, 1,
       {{5, 3, -5, 3}, {5, 0, -5, 0}, {5, 0, 5, 3}, {-5, 0, -5, 3}}},
      {"imark 2: none", -1, 2, -1, 3, 2,
       {{-1, 3, 2, 3}, {-1, -1, 2, -1}, {-1, -1, -1, 3}, {2, -1, 2, 3}}},
  };
  test::plot_page(10.0f, 10.0f, 1.0f, 1.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    rec.clear();
    box6(c.xumin, c.xumax, c.yumin, c.yumax, c.imark, 0, 0, 0, 0);
    EXPECT_TRUE(rec.texts.empty());
    ASSERT_EQ(rec.lines.size(), c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      ASSERT_EQ(rec.lines[i].x.size(), 2u);
      EXPECT_NEAR(rec.lines[i].x[0], 10.0f + c.lines[i][0], kTol) << i;
      EXPECT_NEAR(rec.lines[i].y[0], 10.0f + c.lines[i][1], kTol) << i;
      EXPECT_NEAR(rec.lines[i].x[1], 10.0f + c.lines[i][2], kTol) << i;
      EXPECT_NEAR(rec.lines[i].y[1], 10.0f + c.lines[i][3], kTol) << i;
    }
  }
}

TEST_F(Frame, TopAndBottomCarryTheXLabel) {
  test::plot_page(10.0f, 10.0f, 1.0f, 1.0f);
  box6(0, 8, 0, 5, 0, 1, 1, 0, 0);
  int n = 0;
  for (const RecText& t : rec.texts) n += t.text == "X label" ? 1 : 0;
  EXPECT_EQ(n, 2);
}

// What each side writes (BoxSides): the box 0..8 x 0..5 at (10, 10) cm with
// every side annotated except the top one (a histogram's frame); the texts
// and ticks found on each side of it, counted from the geometry.
TEST_F(Frame, SidesWriteWhatTheyAreTold) {
  struct Count {
    int annotations, labels, ticks;
  };
  struct Case {
    BoxSides sides;
    Count left, right, bottom, top;
    const char* why;
  };
  constexpr SideText kAll = SideText::kAll;
  const Count y_axis{6, 1, 6 + 5}, x_axis{5, 1, 5 + 4}, none{0, 0, 0};
  const Count x_unlabelled{5, 0, 9}, y_unlabelled{6, 0, 11}, x_label_only{0, 1, 0};
  const Case cases[] = {
      {BoxSides{}, y_axis, y_axis, x_axis, none, "every side as its border type says"},
      {BoxSides{kAll, kAll, SideText::kNoLabel, kAll}, y_axis, y_axis, x_unlabelled, none,
       "a box over another: the bottom side unlabelled"},
      {BoxSides{kAll, SideText::kNone, kAll, kAll}, y_axis, none, x_axis, none,
       "the left box of a pair: the right side plain"},
      {BoxSides{SideText::kNoLabel, kAll, kAll, SideText::kNoLabel}, y_unlabelled, y_axis, x_axis, none,
       "kNoLabel leaves a plain side plain"},
      {BoxSides{kAll, kAll, SideText::kNoLabel, SideText::kLabelOnly}, y_axis, y_axis, x_unlabelled,
       x_label_only, "the label moved to the plain top side, without ticks"},
  };
  test::plot_page(10.0f, 10.0f, 1.0f, 1.0f);
  const Rect box{10.0f, 18.0f, 10.0f, 15.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    rec.clear();
    usbax6(0, 8, 0, 5, 0, 8, 2, "X label", 0, 0.5f, 2, 1, 0, 5, 1, "Y label", 0, 0.5f, 2, 1, 0, 0, 1, 1, 1,
           c.sides);
    Count got[4] = {};  // left, right, bottom, top
    auto side_of = [&](float x, float y) {
      if (x < box.x0 - kTol) return 0;
      if (x > box.x1 + kTol) return 1;
      return y < box.y0 + kTol ? 2 : 3;
    };
    for (const RecText& t : rec.texts) {
      Count& n = got[side_of(t.x, t.y)];
      (t.text == "X label" || t.text == "Y label" ? n.labels : n.annotations)++;
    }
    for (const RecLine& l : rec.lines) {
      if (l.length() > 0.3f) continue;  // the sides
      // a tick's tip lies outside the box, on the tick's side
      const float tx = l.x[1], ty = l.y[1];
      got[side_of(tx, ty)].ticks++;
    }
    const Count* want[4] = {&c.left, &c.right, &c.bottom, &c.top};
    const char* name[4] = {"left", "right", "bottom", "top"};
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(name[k]);
      EXPECT_EQ(got[k].annotations, want[k]->annotations);
      EXPECT_EQ(got[k].labels, want[k]->labels);
      EXPECT_EQ(got[k].ticks, want[k]->ticks);
    }
  }
}

// usbax5 takes subticks between two ticks and annotates every tick.
TEST_F(Frame, EveryTickBoxSubticks) {
  test::plot_page(10.0f, 10.0f, 1.0f, 1.0f);
  struct Case {
    int nsubtic;
    std::vector<float> subticks_x;
  };
  const Case cases[] = {{1, {1, 3, 5, 7}}, {0, {}}, {3, {0.5f, 1, 1.5f, 2.5f, 3, 3.5f, 4.5f, 5, 5.5f, 6.5f, 7, 7.5f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nsubtic);
    rec.clear();
    usbax5(0, 8, 0, 5, 0, 8, 2, "X", 0, 0.5f, c.nsubtic, 0, 5, 1, "Y", 0, 0.5f, c.nsubtic, 0, 0, 1,
           0, 0);
    std::vector<float> xs;
    for (const RecLine& l : rec.lines)
      if (std::fabs(l.length() - 0.1f) < kTol) xs.push_back(l.x[0] - 10.0f);
    ASSERT_EQ(xs.size(), c.subticks_x.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.subticks_x[i], kTol);
    std::vector<std::string> texts;
    for (const RecText& t : rec.texts) texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "2", "4", "6", "8", "X"}));
  }
}

}  // namespace
}  // namespace qor
