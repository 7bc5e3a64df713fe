// plot_test_support -- a fixture with the angle constants set, the console
// captured and the subplot transforms cleared before and after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "plot/device.hpp"
#include "shell/iocom.hpp"
#include "support/angles_fixture.hpp"

namespace qor::test {

class PlotTest : public AnglesFixture {
 protected:
  PlotTest() { plt1blk = Plt1blk{}; }
  ~PlotTest() override {
    plt1blk = Plt1blk{};
    iocom.iplotopen = 0;
  }
};

// The record holds only floats and ints: equal bytes, equal record.
inline bool same_record(const Plt1blk& a, const Plt1blk& b) {
  return std::memcmp(&a, &b, sizeof(Plt1blk)) == 0;
}

// Counts the lines of text holding what.
inline int count_lines_with(const std::string& text, std::string_view what) {
  int n = 0;
  for (const std::string& l : split_lines(text)) n += l.find(what) != std::string::npos ? 1 : 0;
  return n;
}

// A warning block (frame of '/') or an error block (frame of '*') headed by
// the routine's name.
inline bool has_warning_block_of(const std::string& text, std::string_view routine) {
  return count_lines_with(text, "WARNING") == 1 &&
         count_lines_with(text, "subroutine   " + std::string(routine) + " ") == 1;
}
inline bool has_error_block_of(const std::string& text, std::string_view routine) {
  return count_lines_with(text, "ERROR ") >= 1 &&
         count_lines_with(text, "subroutine   " + std::string(routine) + " ") == 1;
}

}  // namespace qor::test
