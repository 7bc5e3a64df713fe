// input_test_support -- what the fault input tests share: a fresh fault data
// set with the input command initialised, running the command on a scripted
// keyboard, fixtures, and independent angle arithmetic in double precision.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "faults/faults.hpp"
#include "math/math.hpp"
#include "shell/iocom.hpp"
#include "support/test_console.hpp"

namespace qor::test {

inline constexpr double kPi = 3.14159265358979323846;

inline double to_deg(double rad) { return rad * 180.0 / kPi; }
inline double to_rad(double deg) { return deg * kPi / 180.0; }

inline std::string fault_fixture(const std::string& name) {
  return std::string(QOR_TEST_DATA_DIR "/faults/") + name;
}

// True when `part` (one or more whole lines) appears in `out` starting at
// the beginning of a line.
inline bool has_lines(const std::string& out, const std::string& part) {
  return ("\n" + out).find("\n" + part) != std::string::npos;
}

inline int count_of(const std::string& out, const std::string& part) {
  int n = 0;
  for (std::size_t p = out.find(part); p != std::string::npos; p = out.find(part, p + 1)) ++n;
  return n;
}

// The fault data set as the start-up pass leaves it, without pauses.
class FaultInput : public ::testing::Test {
 protected:
  void SetUp() override {
    iocom.ipause = 0;
    trigoset();
    int id = 0;
    fstype(id, 5);
    fsread0(5);
    tc_.clear();
  }
  // Runs the input command on these answers; the keyboard must not run out.
  std::string run(const std::vector<std::string>& answers) {
    std::string keyboard;
    for (const std::string& a : answers) keyboard += a + "\n";
    tc_.clear();
    tc_.set_keyboard(keyboard);
    const auto stop = run_to_stop([] { fsread0(0); });
    EXPECT_FALSE(stop.has_value()) << "the keyboard ran out:\n" << tc_.out();
    return tc_.out();
  }
  static int loaded_id() { return fsblk1.idtypfs(fsblk1.itypfs); }

  TestConsole tc_;
};

}  // namespace qor::test
