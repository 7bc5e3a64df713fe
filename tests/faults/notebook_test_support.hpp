// notebook_test_support -- a fixture with the angle constants set and the
// console captured, block counting, and the slip vector of a fault computed
// independently in double precision.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "math/math.hpp"
#include "support/angles_fixture.hpp"
#include "support/test_console.hpp"

namespace qor::test {

using NotebookTest = AnglesFixture;

inline const std::string kWarningLine = " ///                  WARNING                   ///";
inline const std::string kErrorLine = " ***                   ERROR                    ***";

inline int count_lines(const std::string& text, const std::string& line) {
  int n = 0;
  for (const std::string& l : split_lines(text)) n += l == line ? 1 : 0;
  return n;
}
inline int warnings(const std::string& text) { return count_lines(text, kWarningLine); }
inline int errors(const std::string& text) { return count_lines(text, kErrorLine); }
inline bool has_line(const std::string& text, const std::string& line) { return count_lines(text, line) > 0; }

// Degrees and radians in double.
inline double drad(double x) { return x * std::numbers::pi / 180.0; }
inline double ddeg(double x) { return x * 180.0 / std::numbers::pi; }

// Unit vectors (north, east, down) of a fault in the "A&R" convention: the
// strike direction, the down-dip direction (the plane dips toward strike +
// 90) and the hanging wall's slip, rotated by the rake from the strike
// toward the up-dip direction.
struct Vec3 {
  double x, y, z;
};
inline double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 strike_vector(double strike) { return {std::cos(drad(strike)), std::sin(drad(strike)), 0.0}; }
inline Vec3 downdip_vector(double strike, double dip) {
  const double a = drad(strike + 90.0);
  return {std::cos(a) * std::cos(drad(dip)), std::sin(a) * std::cos(drad(dip)), std::sin(drad(dip))};
}
inline Vec3 slip_vector(double strike, double dip, double rake) {
  const Vec3 s = strike_vector(strike);
  const Vec3 d = downdip_vector(strike, dip);
  const double c = std::cos(drad(rake));
  const double u = std::sin(drad(rake));  // up-dip part
  return {c * s.x - u * d.x, c * s.y - u * d.y, c * s.z - u * d.z};
}
// Trend (degrees, (-180, 180]) and plunge (degrees, downward positive).
inline double trend_of(const Vec3& v) { return ddeg(std::atan2(v.y, v.x)); }
inline double plunge_of(const Vec3& v) { return ddeg(std::asin(std::fmax(-1.0, std::fmin(1.0, v.z)))); }

// The difference of two angles in degrees, brought into [-180, 180).
inline double angle_diff(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d >= 180.0) d -= 360.0;
  if (d < -180.0) d += 360.0;
  return d;
}

}  // namespace qor::test
