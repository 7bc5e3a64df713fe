// The stress-consistent fault generator: every fault it writes carries the
// resolved shear of its tensor as slip (checked again in double precision
// on the angles as written, three decimals), the shear is never below 0.1,
// the file has the layout of the tabular reader, and a seed always gives the
// same faults.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/fault_fixture.hpp"

namespace qor::test {
namespace {

// Angles read back from a written file (title and names skipped).
std::vector<FixtureFault> read_back(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  std::vector<FixtureFault> out;
  FixtureFault f{};
  while (in >> f.strike >> f.dip >> f.rake) out.push_back(f);
  return out;
}

TEST(FaultFixture, SlipsAreTheResolvedShear) {
  // acos near 1 in double: angles below ~1e-6 degree are noise
  constexpr double kExactTol = 1e-5;
  // Three decimals of strike, dip and rake move the slip off the shear by a
  // few thousandths of a degree; the engine's single-precision cosine reads
  // anything below about 0.02 degree (acos(1 - 2^-24)) as exactly 0.
  constexpr double kWrittenTol = 0.01;
  const struct {
    FixtureTensor t;
    int n;
    std::uint64_t seed;
  } cases[] = {
      {{30.0, 40.0, 20.0, 0.5}, 12, 2013},
      {{0.0, 0.0, 0.0, 0.0}, 50, 1},        // S1 vertical, axial compression
      {{200.0, 85.0, -60.0, 1.0}, 50, 99},  // axial extension
      {{123.0, 17.0, 71.0, 0.3}, 200, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    const auto faults = stress_consistent_faults(c.t, c.n, c.seed);
    ASSERT_EQ(static_cast<int>(faults.size()), c.n);
    for (const auto& f : faults) {
      EXPECT_LT(fixture_misfit(c.t, f), kExactTol);
      EXPECT_GE(fixture_shear(c.t, f), 0.1);
      EXPECT_GE(f.strike, 0.0);
      EXPECT_LT(f.strike, 360.0);
      EXPECT_GE(f.dip, 0.0);
      EXPECT_LE(f.dip, 90.0);
      EXPECT_GT(f.rake, -180.0 - 1e-9);
      EXPECT_LE(f.rake, 180.0);
    }
    const std::string text = fault_file_100(faults, "title");
    const auto back = read_back(text);
    ASSERT_EQ(back.size(), faults.size());
    for (const auto& f : back) EXPECT_LT(fixture_misfit(c.t, f), kWrittenTol);
  }
}

TEST(FaultFixture, FileLayoutAndSeeds) {
  const FixtureTensor t{30.0, 40.0, 20.0, 0.5};
  const std::string a = fault_file_100(stress_consistent_faults(t, 3, 7), "Three faults");
  std::istringstream in(a);
  std::string l;
  std::getline(in, l);
  EXPECT_EQ(l, "'Three faults'");
  std::getline(in, l);
  EXPECT_EQ(l, "'strike' 'dip' 'rake'");
  int rows = 0;
  while (std::getline(in, l)) {
    ++rows;
    double s = 0, d = 0, r = 0;
    char tail = 0;
    EXPECT_EQ(std::sscanf(l.c_str(), "%lf %lf %lf%c", &s, &d, &r, &tail), 3) << l;
    // three decimals per number
    for (std::size_t p = l.find('.'); p != std::string::npos; p = l.find('.', p + 1))
      EXPECT_TRUE(p + 4 == l.size() || l[p + 4] == ' ') << l;
  }
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(a, fault_file_100(stress_consistent_faults(t, 3, 7), "Three faults"));
  EXPECT_NE(a, fault_file_100(stress_consistent_faults(t, 3, 8), "Three faults"));
}

}  // namespace
}  // namespace qor::test
