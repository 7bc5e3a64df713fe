// tensors_test_support -- a fixture with the angle constants set, the
// tensor data set constructed (type 0) and the input settings at their
// defaults, the console captured; and helpers to read tensors and output.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "math/math.hpp"
#include "support/test_console.hpp"
#include "tensors/tensors.hpp"

namespace qor::test {

class TensorTest : public ::testing::Test {
 protected:
  TensorTest() {
    trigoset();
    int id = 0;
    stttype(id, 5);
    sttread0(5);
    con.clear();
  }
  TestConsole con;
};

inline bool contains(const std::string& hay, std::string_view needle) {
  return hay.find(needle) != std::string::npos;
}

inline int count_of(const std::string& hay, std::string_view needle) {
  int n = 0;
  for (std::size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + needle.size())) ++n;
  return n;
}

inline std::string trim_right(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Degrees of real variable v of tensor i (angles are stored in radians).
inline double var_deg(int i, int v) {
  return static_cast<double>(sttblk1.rstt(i, sttblk1.jsttacol(v))) * 180.0 / 3.14159265358979323846;
}
inline double az_deg(int i, int k) { return var_deg(i, sttblk1.ivazstt(k)); }
inline double pl_deg(int i, int k) { return var_deg(i, sttblk1.ivplstt(k)); }

// Unit vector of a line given in degrees, in double precision.
struct V3 {
  double x, y, z;
};
inline V3 line_vector(double az_d, double pl_d) {
  const double r = 3.14159265358979323846 / 180.0;
  return {std::cos(pl_d * r) * std::cos(az_d * r), std::cos(pl_d * r) * std::sin(az_d * r), std::sin(pl_d * r)};
}
// Angle in degrees between two lines (unoriented), from the cross and dot
// products, well conditioned near 0.
inline double line_angle_deg(V3 u, V3 v) {
  const double cx = u.y * v.z - u.z * v.y;
  const double cy = u.z * v.x - u.x * v.z;
  const double cz = u.x * v.y - u.y * v.x;
  const double d = u.x * v.x + u.y * v.y + u.z * v.z;
  return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), std::fabs(d)) * 180.0 / 3.14159265358979323846;
}
inline V3 frame_column(int i, int k) {
  const auto& s = sttblk1.sgstt;
  return {static_cast<double>(s(1, k, i)), static_cast<double>(s(2, k, i)), static_cast<double>(s(3, k, i))};
}

}  // namespace qor::test
