// random -- uniform draws, and reordering of table columns or rows by an
// index permutation.
//   Reads: the platform's random source (rand).   Writes: its state (rand).
//   Reports: none.
#include "math/math.hpp"
#include "platform/farray.hpp"
#include "platform/platform.hpp"

namespace qor {

// rand -- iseed < 1: the next draw (r + 32767) / 65534 of the platform's
// integers r in -32767..32767: one of the 65535 values k/65534, 0 and 1
// included.  iseed >= 1: restarts the source from iseed; returns 0 (not a
// draw).
float rand(int iseed) {
  if (iseed >= 1) {
    random_seed(static_cast<unsigned int>(iseed));
    return 0.0f;
  }
  const int r = random_next();
  return static_cast<float>(r + 32767) / 65534.0f;
}

// ordercol -- tab(r, k) := old tab(r, ind(k)), k = 1..n, for the rows
// r = 1..nrow of the nl x nc table; wtab holds one row.
void ordercol(float* tab, float* wtab, const int* ind, int nl, int nc, int nrow, int n) {
  for (int r = 0; r < nrow; ++r) {
    for (int k = 0; k < n; ++k) {
#ifdef QOR_BOUNDS_CHECK
      if (ind[k] < 1 || ind[k] > nc) farray_bounds_failure(ind[k], 1, nc);
      if (r >= nl) farray_bounds_failure(r + 1, 1, nl);
#endif
      wtab[k] = tab[static_cast<long>(ind[k] - 1) * nl + r];
    }
    for (int k = 0; k < n; ++k) tab[static_cast<long>(k) * nl + r] = wtab[k];
  }
  (void)nc;
}

// orderline -- tab(k, j) := old tab(ind(k), j), k = 1..n, for the columns
// j = 1..ncol; wtab holds one column.
void orderline(float* tab, float* wtab, const int* ind, int nl, int nc, int n, int ncol) {
  for (int j = 0; j < ncol; ++j) {
    float* col = tab + static_cast<long>(j) * nl;
    for (int k = 0; k < n; ++k) {
#ifdef QOR_BOUNDS_CHECK
      if (ind[k] < 1 || ind[k] > nl) farray_bounds_failure(ind[k], 1, nl);
      if (j >= nc) farray_bounds_failure(j + 1, 1, nc);
#endif
      wtab[k] = col[ind[k] - 1];
    }
    for (int k = 0; k < n; ++k) col[k] = wtab[k];
  }
  (void)nc;
}

}  // namespace qor
