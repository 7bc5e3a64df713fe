// nodal -- the auxiliary nodal plane of a fault frame, and frames turned so
// that their normal points down.  Frames (3,3,ndim), column 1 the slip,
// column 3 the normal.
//   Reads: nothing.   Writes: nothing.   Reports: none.
#include <algorithm>

#include "math/math.hpp"

namespace qor {

// p1eg2p2 -- frame of the auxiliary plane: its normal is the first slip
// vector and its slip the first normal, signs chosen so that the new normal
// points down: (e3, -e2, e1) when e1 points down or is horizontal, else
// (-e3, -e2, -e1).  Each frame is assembled in a temporary (eg2 may be eg1).
void p1eg2p2(float* eg2, const float* eg1, int n, int ndim) {
  n = std::min(n, ndim);
  for (int i = 0; i < n; ++i) {
    const float* e = eg1 + 9 * i;
    const float sign = e[2] >= 0.0f ? 1.0f : -1.0f;
    float t[9];
    for (int r = 0; r < 3; ++r) {
      t[r] = sign * e[6 + r];
      t[3 + r] = -e[3 + r];
      t[6 + r] = sign * e[r];
    }
    std::copy(t, t + 9, eg2 + 9 * i);
  }
}

// eg2eg3up -- where the normal points up (z < 0), slip and normal are
// negated together (a half turn about column 2).  Frames that already point
// down are copied when eg2 is another array (callers pass the same array).
void eg2eg3up(float* eg2, const float* eg1, int n, int ndim) {
  n = std::min(n, ndim);
  for (int i = 0; i < n; ++i) {
    const float* e = eg1 + 9 * i;
    float* g = eg2 + 9 * i;
    if (e[8] < 0.0f) {
      for (int r = 0; r < 3; ++r) {
        const float c1 = e[r];
        const float c2 = e[3 + r];
        const float c3 = e[6 + r];
        g[r] = -c1;
        g[3 + r] = c2;
        g[6 + r] = -c3;
      }
    } else if (g != e) {
      std::copy(e, e + 9, g);
    }
  }
}

}  // namespace qor
