// angles_fixture -- a fixture with the angle constants set and the console
// captured, and a console transcript cut into its lines.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "math/math.hpp"
#include "support/test_console.hpp"

namespace qor::test {

class AnglesFixture : public ::testing::Test {
 protected:
  AnglesFixture() {
    trigoset();
    con.clear();
  }
  TestConsole con;
};

// The lines of a text, without their line ends.
inline std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

}  // namespace qor::test
