// Circles, arcs, arrows and the unit outlines.  Expected points are closed
// forms: unit circle points at multiples of 90 degrees, the arrow of length
// 10 (shaft 0.6, head half-width 0.15 of the length), the outline fractions
// 3/7, 5/14, 1/14, 3/28, 3/14.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "plot/plot_fixture.hpp"

namespace qor {
namespace {

using test::DeviceCall;
using test::kPt;
using test::PlotFixture;

// Each output array is filled with this value before a call, so any slot the routine did not write
// still reads -777 afterwards; the check at index n proves nothing is written past the requested
// count.
constexpr float kSentinel = -777.0f;
// single-precision sines and cosines of angles up to 2 pi
constexpr float kTol = 1e-6f;

using Circles = PlotFixture;

// circle spreads n points over a full turn of a circle of radius 1 at the origin, and arcircledeg
// spreads them from a1 to a2 in degrees. The expected values sit at multiples of 90 degrees, plus
// 45 degrees for the arc midpoints, where 0.70710678 is cos 45.
TEST_F(Circles, PointArraysOfCirclesAndArcs) {
  struct Case {
    const char* routine;
    int n;
    float a1, a2;  // arcs only, degrees
    std::vector<std::array<float, 2>> want;
    const char* why;
  };
  // With n = 5 the step is 360/4 = 90 degrees, so the fifth point lands back on the first.
  // Swapping a1 and a2 walks the same arc clockwise, reversing the order of the points.
  const Case cases[] = {
      {"circle", 5, 0, 0, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}}, "four quarters, last on first"},
      {"circle", 1, 0, 0, {{1, 0}}, "one point: the start, no division by zero"},
      {"circle", 0, 0, 0, {}, "no point: nothing written"},
      {"arcircledeg", 3, 0, 90, {{1, 0}, {0.70710678f, 0.70710678f}, {0, 1}}, "counter-clockwise"},
      {"arcircledeg", 3, 90, 0, {{0, 1}, {0.70710678f, 0.70710678f}, {1, 0}}, "clockwise"},
      {"arcircledeg", 1, 90, 0, {{0, 1}}, "one point: a1"},
      {"arcircledeg", 0, 90, 0, {}, "no point: nothing written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Eight slots leave room past the largest n (5), so the sentinel check at index n always stays
    // inside the array.
    std::array<float, 8> x{}, y{};
    x.fill(kSentinel);
    y.fill(kSentinel);
    if (std::string(c.routine) == "circle") circle(x.data(), y.data(), c.n, 0.0f, 0.0f, 1.0f);
    else arcircledeg(x.data(), y.data(), c.n, 0.0f, 0.0f, 1.0f, c.a1, c.a2);
    for (std::size_t i = 0; i < c.want.size(); ++i) {
      EXPECT_NEAR(x[i], c.want[i][0], kTol) << "point " << i + 1;
      EXPECT_NEAR(y[i], c.want[i][1], kTol) << "point " << i + 1;
    }
    // For n = 0 this checks slot 0, so an empty request must leave the arrays completely
    // untouched.
    EXPECT_EQ(x[c.want.size()], kSentinel) << "nothing beyond n";
  }
  // in radians, centred elsewhere
  std::array<float, 2> x{}, y{};
  // Two points from 0 to pi on radius 3 about (1, 2): the second is (1 - 3, 2 + 3 sin pi) = (-2,
  // 2). The looser 1e-5 allows for sin pi in single precision being scaled by 3.
  arcirclerad(x.data(), y.data(), 2, 1.0f, 2.0f, 3.0f, 0.0f, anglerad.pi);
  EXPECT_NEAR(x[1], -2.0f, 1e-5f);
  EXPECT_NEAR(y[1], 2.0f, 1e-5f);
}

// Device point back to user units, and its distance from the user origin.
float ux(float xde) { return xde / kPt - 10.0f; }
// These undo the fixture's user-to-device mapping as this test uses it: a device value of 11 kPt
// reads back as user 1.
float uy(float yde) { return yde / kPt - 10.0f; }

TEST_F(Circles, CirclesAndArcsInUserUnits) {
  struct Case {
    float a1, a2;
    int np;
    int want_points;
    const char* why;
  };
  // The point count scales with the swept fraction of a turn: 200 over pi gives 100, and 3000 is
  // capped at the 1000-point buffer. For the quarter case, 3 x 0.25 = 0.75 truncates to 0, which
  // is reported as an error and reset to one point.
  const Case cases[] = {
      {0.0f, anglerad.twopi, 200, 200, "full circle: np points, closed"},
      {0.0f, anglerad.pi, 200, 100, "half circle: half the points, ending at pi"},
      {0.0f, anglerad.twopi, 3000, 1000, "more than the buffer: 1000 points"},
      {0.0f, anglerad.pi_2, 3, 1, "a quarter of 3: one point at a1, after the error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    rec.clear();
    con.clear();
    // The single newline answers the pause after the zero-points message of the quarter case; the
    // other cases leave it unread.
    con.set_keyboard("\n");
    // Comparing against exactly twopi routes the full-circle cases to uscircle and every other
    // case to usacircle.
    if (c.a2 == anglerad.twopi) uscircle(0.0f, 0.0f, 1.0f, c.np);
    else usacircle(0.0f, 0.0f, 1.0f, c.a1, c.a2, c.np);
    // one polyline; beyond the plot buffer in chunks that share a point
    ASSERT_EQ(rec.calls.size(), c.want_points > 501 ? 2u : 1u);
    DeviceCall l = rec.calls[0];
    if (rec.calls.size() == 2) {
      const auto& l2 = rec.calls[1];
      EXPECT_EQ(l2.x.front(), l.x.back());
      // The second chunk starts on the last point of the first, so it is appended from its second
      // point on to rebuild the single list of points.
      l.x.insert(l.x.end(), l2.x.begin() + 1, l2.x.end());
      l.y.insert(l.y.end(), l2.y.begin() + 1, l2.y.end());
    }
    for (const auto& call : rec.calls) EXPECT_EQ(call.kind, DeviceCall::line);
    ASSERT_EQ(static_cast<int>(l.x.size()), c.want_points);
    for (std::size_t k = 0; k < l.x.size(); ++k) {
      EXPECT_NEAR(std::hypot(ux(l.x[k]), uy(l.y[k])), 1.0f, 1e-4f) << "point " << k + 1;
    }
    EXPECT_NEAR(ux(l.x.front()), std::cos(c.a1), 1e-4f);
    EXPECT_NEAR(uy(l.y.front()), std::sin(c.a1), 1e-4f);
    // A single point never reaches a2, so only its start is checked.
    if (c.want_points > 1) {
      EXPECT_NEAR(ux(l.x.back()), std::cos(c.a2), 1e-4f) << "the arc ends on a2";
      EXPECT_NEAR(uy(l.y.back()), std::sin(c.a2), 1e-4f);
    }
    EXPECT_EQ(ptblock.np, c.want_points) << "the running point is the arc's";
  }
  // After the loop the console holds only the last case, the quarter arc, since each case clears
  // it first.
  EXPECT_NE(con.out().find(" nb of points np =       0\n"), std::string::npos);
}

// For a length L, the shaft ends at 0.6 L and the head's half-width is 0.15 L. The horizontal
// arrow of length 10 gives a shaft to 6 and barbs at y = ±1.5. The vertical arrow from (1, 1) to
// (1, 6), of length 5, gives a shaft to 4 and barbs at x = 1 ± 0.75.
TEST_F(Circles, ArrowsHaveAShaftAndAHollowHead) {
  const float x1[2] = {0.0f, 1.0f}, y1[2] = {0.0f, 1.0f}, x2[2] = {10.0f, 1.0f}, y2[2] = {0.0f, 6.0f};
  usarrow1(x1, y1, x2, y2, 2);
  struct Want {
    std::vector<std::array<float, 2>> pts;
    const char* why;
  };
  const Want want[] = {
      {{{0, 0}, {6, 0}}, "shaft of the horizontal arrow"},
      {{{6, 1.5f}, {6, -1.5f}, {10, 0}, {6, 1.5f}}, "its head, barbs to the left first"},
      {{{1, 1}, {1, 4}}, "shaft of the vertical arrow"},
      {{{0.25f, 4}, {1.75f, 4}, {1, 6}, {0.25f, 4}}, "its head"},
  };
  // The four calls are a shaft, then its head, for each arrow in input order. Each head is a
  // closed outline of four points ending on its first barb.
  ASSERT_EQ(rec.calls.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(want[i].why);
    const auto& c = rec.calls[i];
    EXPECT_EQ(c.kind, DeviceCall::line) << "stroked, never filled";
    ASSERT_EQ(c.x.size(), want[i].pts.size());
    for (std::size_t k = 0; k < c.x.size(); ++k) {
      EXPECT_NEAR(c.x[k], dex(want[i].pts[k][0]), 1e-3f);
      EXPECT_NEAR(c.y[k], dey(want[i].pts[k][1]), 1e-3f);
    }
  }
}

TEST_F(Circles, UnitArrowAndBarOutlines) {
  std::array<float, 8> x{}, y{};
  x.fill(kSentinel);
  y.fill(kSentinel);
  // Starting np at -1 makes a call that never sets it visible.
  int np = -1;
  arrow2d(x.data(), y.data(), np, 7);
  ASSERT_EQ(np, 7);
  // This is the unit arrow's outline, pointing along +x. Its values are compared exactly, so the
  // routine must produce these single-precision fractions bit for bit.
  const std::array<float, 7> ax{0.0f, 3.0f / 7, 5.0f / 14, 1.0f, 1.0f, 5.0f / 14, 3.0f / 7};
  const std::array<float, 7> ay{0.0f, 3.0f / 14, 1.0f / 14, 3.0f / 28, -3.0f / 28, -1.0f / 14, -3.0f / 14};
  for (std::size_t k = 0; k < 7; ++k) {
    EXPECT_EQ(x[k], ax[k]) << k;
    EXPECT_EQ(y[k], ay[k]) << k;
  }
  rectangle1(x.data(), y.data(), np, 4);
  ASSERT_EQ(np, 4);
  const std::array<float, 4> rx{0, 1, 1, 0};
  // The bar's half-width of 3/28 equals the arrow's y at its tip-side points (x = 1).
  const std::array<float, 4> ry{-3.0f / 28, -3.0f / 28, 3.0f / 28, 3.0f / 28};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(x[k], rx[k]) << k;
    EXPECT_EQ(y[k], ry[k]) << k;
  }
  EXPECT_EQ(con.out(), "");

  // arrays too small: cinmax's block, resumed; nothing written, np 0
  struct Case {
    bool arrow;
    int ndim, want_max;
    const char* why;
  };
  // Each array is one slot short of what it needs: 7 points for the arrow and 4 for the rectangle.
  // "n" and an empty line answer the block's question and pause, and the report pads the needed
  // size after 11 spaces.
  for (const Case c : {Case{true, 5, 7, "arrow2d"}, Case{false, 3, 4, "rectangle1"}}) {
    SCOPED_TRACE(c.why);
    x.fill(kSentinel);
    con.clear();
    con.set_keyboard("n\n\n");
    np = -1;
    if (c.arrow) arrow2d(x.data(), y.data(), np, c.ndim);
    else rectangle1(x.data(), y.data(), np, c.ndim);
    EXPECT_EQ(np, 0);
    EXPECT_EQ(x[0], kSentinel);
    EXPECT_NE(con.out().find("plot array dimension = " + std::string(11, ' ') + std::to_string(c.want_max)),
              std::string::npos);
    EXPECT_NE(con.out().find("subroutine: " + std::string(c.why)), std::string::npos);
  }
}

}  // namespace
}  // namespace qor
