// stereo_fixture -- the triangular diagram set up as at start-up (console
// captured, angle constants set), and transcript helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stereo/stereo.hpp"
#include "support/angles_fixture.hpp"

namespace qor::test {

class TriangleFixture : public AnglesFixture {
 protected:
  TriangleFixture() {
    int iproj = 0;
    sfrohproj(iproj, 5);
    sfrohrep(9);
    con.clear();
  }
  // Projection k with its stored parameters, offsets renewed (mode 1).
  static void use_projection(int k) {
    int iproj = k;
    sfrohproj(iproj, 1);
  }
};

// The lines of a transcript that are not part of a head or tail frame.
inline std::vector<std::string> body_lines(const std::string& text) {
  std::vector<std::string> out;
  for (const std::string& l : split_lines(text)) {
    if (l.rfind(" @", 0) == 0) continue;
    out.push_back(l);
  }
  return out;
}

// True when `want` appear in `text` in this order (other lines between).
inline ::testing::AssertionResult has_in_order(const std::string& text,
                                               const std::vector<std::string>& want) {
  const std::vector<std::string> got = split_lines(text);
  std::size_t at = 0;
  for (const std::string& w : want) {
    while (at < got.size() && got[at] != w) ++at;
    if (at == got.size()) return ::testing::AssertionFailure() << "missing, or out of order: [" << w << "]";
    ++at;
  }
  return ::testing::AssertionSuccess();
}

inline int count_lines(const std::string& text, const std::string& line) {
  int n = 0;
  for (const std::string& l : split_lines(text)) n += l == line ? 1 : 0;
  return n;
}

}  // namespace qor::test
