// faults_output_support -- a fixture with the angle constants, an empty
// fault data set, the writer and the generator initialised and the console
// captured (no pause after blocks), and independent double-precision fault
// vectors to check frames against.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "faults/faults.hpp"
#include "math/math.hpp"
#include "shell/iocom.hpp"
#include "support/angles_fixture.hpp"
#include "support/test_console.hpp"

namespace qor::test {

class FaultsOutputTest : public ::testing::Test {
 protected:
  FaultsOutputTest() {
    iocom.ipause = 0;
    trigoset();
    int id = 0;
    fstype(id, 5);
    fsrangene(5);
    fswrite0(5);
    con.clear();
  }
  TestConsole con;
};

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180.0;

using V3 = std::array<double, 3>;

// "A&R" slip vector and downward normal of (strike, dip, rake) in radians,
// frame x north, y east, z down (Aki & Richards' formulas, the normal
// turned down).
inline V3 ar_slip(double f, double d, double l) {
  return {std::cos(l) * std::cos(f) + std::sin(l) * std::cos(d) * std::sin(f),
          std::cos(l) * std::sin(f) - std::sin(l) * std::cos(d) * std::cos(f), -std::sin(l) * std::sin(d)};
}
inline V3 ar_normal_down(double f, double d) {
  return {std::sin(d) * std::sin(f), -std::sin(d) * std::cos(f), std::cos(d)};
}
// The line of azimuth az and plunge pl (radians).
inline V3 line_vector(double az, double pl) {
  return {std::cos(pl) * std::cos(az), std::cos(pl) * std::sin(az), std::sin(pl)};
}

inline double dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline double dist(const V3& a, const V3& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}
inline V3 scaled(const V3& a, double s) { return {a[0] * s, a[1] * s, a[2] * s}; }

// Column c (1..3) of the frame of plane set p of datum i.
inline V3 frame_column(int i, int p, int c) {
  return {fsblk1.egfs(1, c, i, p), fsblk1.egfs(2, c, i, p), fsblk1.egfs(3, c, i, p)};
}

inline int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace qor::test
