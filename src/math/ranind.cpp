// ranind -- ind := permutation of 1..n with x(ind(1)) <= ... <= x(ind(n)).
//   A partition sort on the mean of each segment with an explicit stack of
//   segment boundaries nx.  The left scan takes values > mean, the right
//   scan values <= mean; equal values keep the order these steps give them
//   (callers that keep only the first entries of a ranking depend on it).
//   The stack has n + 1 entries: every push is strictly shorter than the
//   segment it comes from, so it never fills.
//   A NaN key makes the mean of its segments NaN: no comparison succeeds and
//   such a segment stays as it is.  When every key is a number, a final
//   stable insertion pass repairs the rare segments that single precision
//   leaves unsorted (a mean rounded up to the largest value, or a sum that
//   overflows); it changes nothing when the steps sorted everything.
//   x is not modified.   Reads: nothing.   Writes: nothing.   Reports: none.
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "math/math.hpp"

namespace qor {

void ranind(int n, const float* x, int* ind) {
  if (n <= 0) return;
  // 1-based views.
  auto key = [&](int i) { return x[ind[i - 1] - 1]; };
  for (int i = 1; i <= n; ++i) ind[i - 1] = i;
  std::vector<int> nx(static_cast<std::size_t>(n) + 2, 0);
  auto at = [&](int k) -> int& { return nx[static_cast<std::size_t>(k)]; };
  at(1) = n;
  at(2) = 1;
  int kx = 2;

  for (;;) {
    const int i1 = at(kx);
    const int i2 = at(kx - 1);
    bool split = false;
    int iend = i2;
    if (i2 > i1) {
      float xm = 0.0f;
      for (int i = i1; i <= i2; ++i) xm = xm + key(i);
      xm = xm / static_cast<float>(i2 - i1 + 1);
      for (int i = i1; i <= i2; ++i) {
        if (!(key(i) > xm)) continue;
        if (iend <= i) {
          iend = i - 1;
          split = true;
          break;
        }
        int found = 0;
        for (int j = iend; j >= i + 1; --j) {
          if (key(j) <= xm) {
            found = j;
            break;
          }
        }
        if (found == 0) {
          iend = i - 1;
          split = true;
          break;
        }
        std::swap(ind[i - 1], ind[found - 1]);
        iend = found - 1;
        if (iend <= i) {
          split = true;
          break;
        }
      }
    }
    if (split) {
      // i1..iend <= mean < iend+1..i2: the lower part next, then the upper.
      if (iend > i1) {
        at(kx + 1) = at(kx);
        at(kx) = iend;
        kx = kx + 1;
      } else {
        at(kx) = at(kx) + 1;
      }
      continue;
    }
    // The segment is done.
    kx = kx - 1;
    if (kx <= 1) break;
    at(kx) = at(kx) + 1;
  }

  for (int i = 0; i < n; ++i) {
    if (std::isnan(x[i])) return;
  }
  for (int i = 2; i <= n; ++i) {
    const int v = ind[i - 1];
    const float xv = x[v - 1];
    int j = i - 1;
    while (j >= 1 && key(j) > xv) {
      ind[j] = ind[j - 1];
      --j;
    }
    ind[j] = v;
  }
}

}  // namespace qor
