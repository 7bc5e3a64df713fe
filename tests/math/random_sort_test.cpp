// Random draws, index sorting and reordering of tables.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

#include "math_test_support.hpp"
#include "platform/platform.hpp"

namespace qor::test {
namespace {

using RandomSortTest = MathTest;

// Draws are k/65534 for the platform's integers r = k - 32767: checked
// against the integer source itself, restarted from the same seed.
TEST_F(RandomSortTest, DrawsAreTheIntegerSourceScaledToZeroOne) {
  constexpr int kDraws = 2000000;
  qor::rand(17);
  std::vector<float> u(kDraws);
  for (float& x : u) x = qor::rand(0);
  random_seed(17);
  bool seen0 = false, seen_half = false, seen1 = false;
  for (int i = 0; i < kDraws; ++i) {
    const int r = random_next();
    ASSERT_GE(r, -32767);
    ASSERT_LE(r, 32767);
    const float want = static_cast<float>(r + 32767) / 65534.0f;
    ASSERT_EQ(u[i], want) << "draw " << i;
    seen0 = seen0 || (r == -32767 && u[i] == 0.0f);
    seen_half = seen_half || (r == 0 && u[i] == 0.5f);
    seen1 = seen1 || (r == 32767 && u[i] == 1.0f);
  }
  EXPECT_TRUE(seen0);
  EXPECT_TRUE(seen_half);
  EXPECT_TRUE(seen1);
  EXPECT_EQ(*std::min_element(u.begin(), u.end()), 0.0f);
  EXPECT_EQ(*std::max_element(u.begin(), u.end()), 1.0f);
}

TEST_F(RandomSortTest, SameSeedSameSequence) {
  auto draws = [](int seed) {
    qor::rand(seed);
    std::vector<float> v(50);
    for (float& x : v) x = qor::rand(0);
    return v;
  };
  const auto a = draws(3);
  qor::rand(-5);  // a draw in between changes nothing after reseeding
  EXPECT_EQ(draws(3), a);
  EXPECT_NE(draws(4), a);
}

std::vector<int> sorted_index(const std::vector<float>& x) {
  std::vector<int> ind(x.size(), -1);
  ranind(static_cast<int>(x.size()), x.data(), ind.data());
  return ind;
}

// Expected permutations: by hand for the short cases; for the two cases
// that single precision breaks (a mean rounded up to the largest value, a
// sum that overflows) the sorted order of the keys.
TEST_F(RandomSortTest, IndexSortCases) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    std::vector<float> x;
    std::vector<int> ind;
    const char* why;
  };
  const Case cases[] = {
      {{3, 1, 2}, {2, 3, 1}, "three values"},
      {{5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}, "descending"},
      {{7}, {1}, "one value"},
      {{2, 2, 2, 2}, {1, 2, 3, 4}, "all equal: identity"},
      {{nan, 3, 1, 2}, {1, 2, 3, 4}, "a NaN key: its segments stay as they are"},
      {{0.111062519f, 0.111062504f, 0.111062519f}, {2, 1, 3}, "mean rounds up to the largest value"},
      {{3e38f, 1e38f, 2e38f}, {2, 3, 1}, "sum overflows"},
      {{inf, -inf, 0}, {2, 3, 1}, "infinite keys: mean NaN"},
      // Traced by hand through the steps: the swap of the first 1 with the
      // 0.25 puts the 1s in the order 3, 1, 5, which the final pass keeps.
      {{1, 0.5f, 1, 0.25f, 1}, {4, 2, 3, 1, 5}, "ties in the order of the steps"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<float> x = c.x;
    std::vector<int> ind(x.size(), -1);
    ranind(static_cast<int>(x.size()), x.data(), ind.data());
    EXPECT_EQ(ind, c.ind);
    EXPECT_EQ(std::memcmp(x.data(), c.x.data(), x.size() * sizeof(float)), 0) << "keys changed";
  }
  int untouched = 42;
  ranind(0, nullptr, &untouched);
  EXPECT_EQ(untouched, 42);
}

// Distinct keys: the permutation is that of std::stable_sort.  The skewed
// set (k/3000)^15 nests its lower parts about 40 levels deep.
TEST_F(RandomSortTest, IndexSortAgreesWithStableSort) {
  auto reference = [](const std::vector<float>& x) {
    std::vector<int> ind(x.size());
    std::iota(ind.begin(), ind.end(), 1);
    std::stable_sort(ind.begin(), ind.end(), [&](int a, int b) { return x[a - 1] < x[b - 1]; });
    return ind;
  };
  std::vector<float> skewed(3000);
  for (int k = 1; k <= 3000; ++k) skewed[k - 1] = std::pow(static_cast<float>(k) / 3000.0f, 15.0f);
  std::reverse(skewed.begin(), skewed.end());
  const auto ind = sorted_index(skewed);  // the smallest keys underflow to equal zeros
  std::vector<int> seen = ind;
  std::sort(seen.begin(), seen.end());
  std::vector<int> all(3000);
  std::iota(all.begin(), all.end(), 1);
  EXPECT_EQ(seen, all);
  for (int i = 1; i < 3000; ++i) ASSERT_LE(skewed[ind[i - 1] - 1], skewed[ind[i] - 1]) << i;

  qor::rand(11);
  for (int n : {2, 10, 257, 3000}) {
    SCOPED_TRACE(n);
    std::vector<float> x(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) x[i] = qor::rand(0) * 1000.0f - 300.0f + static_cast<float>(i) * 1e-3f;
    std::vector<float> y = x;
    std::sort(y.begin(), y.end());
    ASSERT_EQ(std::adjacent_find(y.begin(), y.end()), y.end()) << "keys must be distinct";
    EXPECT_EQ(sorted_index(x), reference(x));
  }
}

// A 3 x 3 table (nl = 3, nc = 3), column by column: entry (r, c) = 10 r + c.
TEST_F(RandomSortTest, ReorderColumnsOrRowsOfATable) {
  std::vector<float> tab;
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 3; ++r) tab.push_back(static_cast<float>(10 * r + c));
  const int ind[2] = {2, 1};
  std::vector<float> w(2);
  std::vector<float> t = tab;
  ordercol(t.data(), w.data(), ind, 3, 3, 2, 2);  // rows 1..2, columns 1..2
  const std::vector<float> want_col = {12, 22, 31, 11, 21, 32, 13, 23, 33};
  EXPECT_EQ(t, want_col);
  t = tab;
  orderline(t.data(), w.data(), ind, 3, 3, 2, 1);  // column 1, rows 1..2
  const std::vector<float> want_row = {21, 11, 31, 12, 22, 32, 13, 23, 33};
  EXPECT_EQ(t, want_row);
  // A ranking applied: the columns in the order of their row-1 keys.
  const std::vector<float> keys = {3, 1, 2};
  const auto order = sorted_index(keys);
  std::vector<float> w3(3);
  t = tab;
  ordercol(t.data(), w3.data(), order.data(), 3, 3, 3, 3);
  const std::vector<float> want_rank = {12, 22, 32, 13, 23, 33, 11, 21, 31};
  EXPECT_EQ(t, want_rank);
}

}  // namespace
}  // namespace qor::test
