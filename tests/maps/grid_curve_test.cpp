// The points a grid line adds between two samples to be drawn as its curve
// (curve_points), on paper in cm: a circle of radius 5 cm (its chords split
// until each departs at most the tolerance from the arc), a straight line
// whose parameter runs unevenly along it (no point), ends or middles the
// page cannot draw (the interval kept whole), the finest piece and the
// budget.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "maps/grid_common.hpp"

namespace qor::grid {
namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr double kDeg = std::numbers::pi / 180.0;

struct Case {
  const char* name;
  std::function<Pt(float)> at;
  float u0, u1;
  bool adds;          // points added
  double most_apart;  // the largest step between points, radians (0: not checked)
};

Pt circle(float u) { return {5.0f * std::cos(u), 5.0f * std::sin(u)}; }

TEST(GridCurve, ChordsFollowTheCurve) {
  const Case cases[] = {
      // 5 cm radius: a chord of angle a departs 5 (1 - cos(a / 2)) cm, within
      // 0.008 up to a = 6.48 degrees; halving 120 degrees gives 3.75, 360
      // degrees (its ends in one place) 5.625
      {"arc", circle, 0.0f, static_cast<float>(120.0 * kDeg), true, 3.75 * kDeg},
      {"whole circle", circle, static_cast<float>(-180.0 * kDeg), static_cast<float>(180.0 * kDeg),
       true, 5.625 * kDeg},
      {"straight, uneven", [](float u) { return Pt{1.0f, std::tan(u)}; }, 0.0f,
       static_cast<float>(80.0 * kDeg), false, 0.0},
      {"end not drawable", [](float u) { return u > 1.0f ? Pt{kNan, kNan} : circle(u); }, 0.0f,
       static_cast<float>(120.0 * kDeg), false, 0.0},
      {"middle not drawable",
       [](float u) { return std::fabs(u - 1.0f) < 0.01f ? Pt{kNan, kNan} : circle(u); }, 0.0f,
       2.0f, false, 0.0},
      // a circle of 1 cm run round every 0.36 degree: split down to the
      // finest piece only
      {"finest piece", [](float u) { return Pt{std::cos(u * 1000.0f), std::sin(u * 1000.0f)}; },
       0.0f, static_cast<float>(2.0 * kDeg), true, 0.5 * kDeg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    long long budget = 1000;
    std::vector<float> out;
    curve_points(c.at, c.u0, c.at(c.u0), c.u1, c.at(c.u1), budget, out);
    EXPECT_EQ(!out.empty(), c.adds);
    EXPECT_EQ(budget, 1000 - static_cast<long long>(out.size()));
    std::vector<float> u = {c.u0};
    u.insert(u.end(), out.begin(), out.end());
    u.push_back(c.u1);
    for (std::size_t k = 1; k < u.size(); ++k) {
      EXPECT_LT(u[k - 1], u[k]) << "in order";
      if (c.most_apart > 0.0) {
        EXPECT_LE(u[k] - u[k - 1], c.most_apart * 1.0001);
      }
      EXPECT_GE(u[k] - u[k - 1], 0.25 * kDeg * 0.9999) << "at most one point a quarter degree";
    }
    if (std::string(c.name) == "arc") {
      // every chord's middle within 0.01 cm of the circle
      for (std::size_t k = 1; k < u.size(); ++k) {
        const Pt a = c.at(u[k - 1]), b = c.at(u[k]);
        EXPECT_LE(5.0f - std::hypot(0.5f * (a.x + b.x), 0.5f * (a.y + b.y)), 0.01f);
      }
    }
  }
}

TEST(GridCurve, BudgetSpent) {
  long long budget = 3;
  std::vector<float> out;
  const float u1 = static_cast<float>(120.0 * kDeg);
  curve_points(circle, 0.0f, circle(0.0f), u1, circle(u1), budget, out);
  EXPECT_EQ(out.size(), 3u);
  EXPECT_EQ(budget, 0);
}

}  // namespace
}  // namespace qor::grid
