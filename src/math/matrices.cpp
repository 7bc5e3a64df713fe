// matrices -- products, transposes, 2x2 determinant and inverse, identity,
// and element-wise operations on arrays of vectors.
//   Sums of products start from 0.0 and add their terms in increasing index
//   order.  Products, transposes, the inverse and the cross product form
//   their whole result in a temporary: the output may be an input.
//   Reads: iocom (minv2d's report).   Writes: nothing.
//   Reports: minv2d, error block closed by errorstop(1).
#include <algorithm>
#include <cmath>

#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {
constexpr Ident kMinv2d = own_ident("minv2d");
}  // namespace

void m33x33(float* a, const float* b, const float* c) {
  float t[9];
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      float s = 0.0f;
      for (int k = 0; k < 3; ++k) s = s + b[3 * k + i] * c[3 * j + k];
      t[3 * j + i] = s;
    }
  }
  std::copy(t, t + 9, a);
}

void mtrans(float* a, const float* b) {
  float t[9];
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) t[3 * j + i] = b[3 * i + j];
  }
  std::copy(t, t + 9, a);
}

void m22x21(float* a, const float* b, const float* c) {
  float t[2];
  for (int i = 0; i < 2; ++i) {
    float s = 0.0f;
    for (int k = 0; k < 2; ++k) s = s + b[2 * k + i] * c[k];
    t[i] = s;
  }
  a[0] = t[0];
  a[1] = t[1];
}

void m22x22(float* a, const float* b, const float* c) {
  float t[4];
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 2; ++i) {
      float s = 0.0f;
      for (int k = 0; k < 2; ++k) s = s + b[2 * k + i] * c[2 * j + k];
      t[2 * j + i] = s;
    }
  }
  std::copy(t, t + 4, a);
}

void detm22(float& det, const float* m) { det = m[0] * m[3] - m[2] * m[1]; }

// minv2d -- inverse by the adjugate over the determinant.  A determinant of
// exactly 0 is an error; if the user resumes after it, a is the zero matrix
// (nothing is divided).
void minv2d(float* a, const float* b) {
  const float b11 = b[0];
  const float b21 = b[1];
  const float b12 = b[2];
  const float b22 = b[3];
  const float det = b11 * b22 - b12 * b21;
  if (det == 0.0f) {
    errorhead(kMinv2d);
    out1x("det(B) = " + fmt_g(det, 15, 3));
    out1x("b(1,1) = " + fmt_g(b11, 15, 3) + " b(1,2) = " + fmt_g(b12, 15, 3));
    out1x("b(2,1) = " + fmt_g(b21, 15, 3) + " b(2,2) = " + fmt_g(b22, 15, 3));
    out1x("=> Cannot Invert B");
    errorstop(1);
    std::fill(a, a + 4, 0.0f);
    return;
  }
  a[0] = b22 / det;
  a[1] = -b21 / det;
  a[2] = -b12 / det;
  a[3] = b11 / det;
}

void identity(float* m) {
  for (int k = 0; k < 9; ++k) m[k] = 0.0f;
  m[0] = 1.0f;
  m[4] = 1.0f;
  m[8] = 1.0f;
}

void vsum(float* w, const float* u, const float* v, int n) {
  for (int i = 0; i < n; ++i) w[i] = u[i] + v[i];
}

// scalprodn -- s(i) = ua(:,i) . va(:,i), m components each.  The sum is
// kept in a local, so s may even share storage with ua or va.
void scalprodn(float* s, const float* ua, const float* va, int m, int n) {
  for (int i = 0; i < n; ++i) {
    const float* u = ua + static_cast<long>(m) * i;
    const float* v = va + static_cast<long>(m) * i;
    float sum = 0.0f;
    for (int k = 0; k < m; ++k) sum = sum + u[k] * v[k];
    s[i] = sum;
  }
}

void vecnorm(float* s, const float* ua, int m, int n) {
  for (int i = 0; i < n; ++i) {
    float sq;
    scalprodn(&sq, ua + static_cast<long>(m) * i, ua + static_cast<long>(m) * i, m, 1);
    s[i] = std::sqrt(sq);
  }
}

// vecprod3d -- wa(k,i) = ua(k1,i) va(k2,i) - ua(k2,i) va(k1,i), k1 = k+1 and
// k2 = k+2 cyclically in 1..3.
void vecprod3d(float* wa, const float* ua, const float* va, int n) {
  for (int i = 0; i < n; ++i) {
    const float* u = ua + 3 * i;
    const float* v = va + 3 * i;
    float t[3];
    for (int k = 1; k <= 3; ++k) {
      const int k1 = k % 3 + 1;
      const int k2 = (k + 1) % 3 + 1;
      t[k - 1] = u[k1 - 1] * v[k2 - 1] - u[k2 - 1] * v[k1 - 1];
    }
    wa[3 * i] = t[0];
    wa[3 * i + 1] = t[1];
    wa[3 * i + 2] = t[2];
  }
}

}  // namespace qor
