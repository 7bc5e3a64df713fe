// math_test_support -- a fixture with the angle constants set and the console
// captured, and helpers to read warning and error blocks.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "math/math.hpp"
#include "support/angles_fixture.hpp"
#include "support/test_console.hpp"

namespace qor::test {

using MathTest = AnglesFixture;

// The lines a reporting routine wrote itself: everything but the frames of
// heads and tails and the pause notice.
inline std::vector<std::string> body_lines(const std::string& text) {
  std::vector<std::string> out;
  for (const std::string& l : split_lines(text)) {
    const std::size_t a = l.find_first_not_of(' ');
    if (a == std::string::npos) continue;
    const std::string_view t = std::string_view(l).substr(a);
    if (t.starts_with("///") || t.starts_with("***") || t.starts_with("@") ||
        t.starts_with("===> HIT RETURN")) {
      continue;
    }
    out.push_back(l);
  }
  return out;
}

inline int count_lines_containing(const std::string& text, std::string_view what) {
  int n = 0;
  for (const std::string& l : split_lines(text)) n += l.find(what) != std::string::npos ? 1 : 0;
  return n;
}

// A warning block (frame of '/') or an error block (frame of '*') naming the
// routine; an information is framed by a menu head ("@ subroutine").
inline bool has_warning_block(const std::string& text, std::string_view routine) {
  return count_lines_containing(text, "WARNING") == 1 &&
         count_lines_containing(text, std::string("subroutine   ") + std::string(routine)) == 1;
}
inline bool has_error_block(const std::string& text, std::string_view routine) {
  return count_lines_containing(text, "ERROR ") >= 1 &&
         count_lines_containing(text, std::string("subroutine   ") + std::string(routine)) == 1;
}

constexpr double kPi = std::numbers::pi;
constexpr double kEps = 1.1920928955078125e-07;  // 2^-23, single-precision epsilon

// Tolerances against double-precision references, each named after the
// kind of result that set it (values in single precision, one ulp = the
// value times kEps, rounded down to a power of 2).
// A result below 1 after one rounding (pi/4 and pi/2 from degrees, sines
// and cosines of exact angles): half an ulp, 6e-8, plus the 4.4e-8 between
// float(pi/2) and pi/2.
constexpr double kTolBelowOne = 1e-7;
// A result between 1 and 2pi after one or two roundings (pi, 3pi/2,
// sqrt(3), 4 - 2pi): an ulp at pi is 2.4e-7, and float(pi) lies 8.7e-8
// from pi.
constexpr double kTolUpToTwoPi = 4e-7;
// Angles and frame entries through a chain of sines, cosines and arc
// tangents (axes to Euler angles and back, rotated coordinates): a few ulps
// of 2pi (4.8e-7 each).
constexpr double kTolAngleChain = 1e-6;
// Degrees near 90 (an ulp is 7.6e-6), and unit vectors or angles recovered
// through the square root of a difference (latitude and longitude round
// trips, the dot products of axes found again): 1e-5.
constexpr double kTolDegreesOrSqrt = 1e-5;
// An arc sine or arc cosine near +-1 keeps half the digits:
// sqrt(8 kEps) = 9.8e-4.
constexpr double kTolHalfDigits = 1e-3;

// Difference of two angles brought into (-pi, pi] (double).
inline double angle_diff(double a, double b) {
  double d = std::fmod(a - b, 2.0 * kPi);
  if (d > kPi) d -= 2.0 * kPi;
  if (d <= -kPi) d += 2.0 * kPi;
  return d;
}

// Column c (1..3), row r (1..3) of frame i (1-based) in an array of frames.
inline float fr(const float* se, int i, int r, int c) { return se[9 * (i - 1) + 3 * (c - 1) + (r - 1)]; }

// Double-precision R = Rz(t) Rx(f) Rz(p), column by column.
inline std::array<double, 9> euler_matrix_d(double t, double f, double p) {
  const double ct = std::cos(t), st = std::sin(t), cf = std::cos(f), sf = std::sin(f);
  const double cp = std::cos(p), sp = std::sin(p);
  return {ct * cp - st * cf * sp, st * cp + ct * cf * sp, sf * sp,
          -ct * sp - st * cf * cp, -st * sp + ct * cf * cp, sf * cp,
          st * sf, -ct * sf, cf};
}

}  // namespace qor::test
