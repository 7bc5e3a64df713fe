// Rotations, small matrices and arrays of vectors.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "math_test_support.hpp"

namespace qor::test {
namespace {

using MatricesTest = MathTest;

using D9 = std::array<double, 9>;

// Closed forms in double, column by column.
D9 rz_d(double a) { return {std::cos(a), std::sin(a), 0, -std::sin(a), std::cos(a), 0, 0, 0, 1}; }
// Column-major rotation about x in double: column 2 is (0, cos a, sin a) and column 3 is (0, -sin
// a, cos a), matching the layout of rz_d.
D9 rx_d(double a) { return {1, 0, 0, 0, std::cos(a), std::sin(a), 0, -std::sin(a), std::cos(a)}; }
// Column-major product a = b c: entry (i, j) sits at index 3j + i and sums b(i, k) c(k, j) over k
// into a zero-initialised result.
D9 mul_d(const D9& b, const D9& c) {
  D9 a{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) a[3 * j + i] += b[3 * k + i] * c[3 * j + k];
  return a;
}

// Applies the column-major float matrix r to v, with r[3*col + row], so the result is the first
// column times v[0] plus the second times v[1] plus the third times v[2].
std::array<float, 3> turn(const float* r, const std::array<float, 3>& v) {
  std::array<float, 3> w{};
  for (int i = 0; i < 3; ++i) w[i] = r[i] * v[0] + r[3 + i] * v[1] + r[6 + i] * v[2];
  return w;
}

// Each builder at a quarter turn must carry one axis onto the next. The tolerance is kTolBelowOne
// because cos of a float pi/2 is not exactly zero.
TEST_F(MatricesTest, ElementaryRotationsTurnTheAxes) {
  struct Case {
    void (*build)(float*, float);
    std::array<float, 3> from, to;
    const char* why;
  };
  const Case cases[] = {
      {xrot, {0, 1, 0}, {0, 0, 1}, "xrot: y to z"},
      {yrot, {0, 0, 1}, {1, 0, 0}, "yrot: z to x"},
      {zrot, {1, 0, 0}, {0, 1, 0}, "zrot: x to y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    float r[9];
    c.build(r, anglerad.pi_2);
    const auto w = turn(r, c.from);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(w[k], c.to[k], kTolBelowOne);
  }
}

// hrot(az, a) = Rz(az) Rx(a) Rz(-az); hrot(0, a) = xrot(a); hrot(pi/2, a) =
// yrot(a); every builder gives R^T R = I.
TEST_F(MatricesTest, RotationAboutAHorizontalAxis) {
  // The azimuths include a negative one and one beyond 2pi. The angles include zero and pi.
  for (float az : {0.0f, 0.4f, anglerad.pi_2, 2.5f, -1.0f, 5.0f}) {
    for (float a : {0.0f, 0.3f, -1.2f, 2.0f, anglerad.pi}) {
      SCOPED_TRACE(::testing::Message() << az << " " << a);
      float r[9];
      hrot(r, az, a);
      // Reference built in double from the closed forms, multiplied right to left as Rz(az) Rx(a)
      // Rz(-az).
      const D9 want = mul_d(mul_d(rz_d(az), rx_d(a)), rz_d(-az));
      for (int k = 0; k < 9; ++k) EXPECT_NEAR(r[k], want[k], 4 * kEps) << "entry " << k;
      float rt[9], rtr[9];
      // R^T R must be the identity; k % 4 == 0 selects indices 0, 4 and 8, the diagonal of a
      // column-major 3 x 3.
      mtrans(rt, r);
      m33x33(rtr, rt, r);
      for (int k = 0; k < 9; ++k) EXPECT_NEAR(rtr[k], k % 4 == 0 ? 1.0 : 0.0, 8 * kEps);
    }
  }
  for (float a : {0.0f, 0.3f, -1.2f, 2.0f}) {
    float h[9], x[9], y[9];
    hrot(h, 0.0f, a);
    xrot(x, a);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(h[k], x[k], kEps);
    // At az = pi/2 the comparison with yrot gets twice the tolerance, since the float pi/2 leaves
    // a small cosine in hrot.
    hrot(h, anglerad.pi_2, a);
    yrot(y, a);
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(h[k], y[k], 2 * kEps);
  }
  float h[9];
  // A zero angle must give the identity bit for bit whatever the azimuth.
  hrot(h, 1.0f, 0.0f);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(h[k], k % 4 == 0 ? 1.0f : 0.0f);
}

// Back-tilting's use: hrot(s, -d) takes the normal of the plane (s, d) to
// the vertical.
TEST_F(MatricesTest, TiltBackToHorizontal) {
  for (float s : {0.0f, 1.0f, 3.5f}) {
    for (float d : {0.0f, 0.6f, anglerad.pi_2}) {
      float rz[9], rx[9], rzx[9], h[9];
      zrot(rz, s);
      xrot(rx, d);
      // rzx = Rz(s) Rx(d); its third column, rzx[6..8], is the plane's normal that hrot(s, -d)
      // must turn to (0, 0, 1).
      m33x33(rzx, rz, rx);
      hrot(h, s, -d);
      const auto n = turn(h, {rzx[6], rzx[7], rzx[8]});
      EXPECT_NEAR(n[0], 0.0, 4 * kEps);
      EXPECT_NEAR(n[1], 0.0, 4 * kEps);
      EXPECT_NEAR(n[2], 1.0, 4 * kEps);
    }
  }
}

TEST_F(MatricesTest, Euler2IsTheSlipColumn) {
  const float e0[3] = {0, 0, 0}, e1[3] = {anglerad.pi_2, 0, 0};
  float v[3];
  // All-zero angles must give exactly (1, 0, 0).
  euler2(v, e0);
  EXPECT_EQ(v[0], 1.0f);
  EXPECT_EQ(v[1], 0.0f);
  EXPECT_EQ(v[2], 0.0f);
  euler2(v, e1);
  EXPECT_NEAR(v[0], 0.0, kTolBelowOne);
  EXPECT_NEAR(v[1], 1.0, kTolBelowOne);
  for (float t : {0.3f, -2.0f}) {
    for (float f : {0.0f, 1.0f}) {
      for (float p : {-1.0f, 2.5f}) {
        float e[3] = {t, f, p};
        euler2(v, e);
        // The first three entries of the double reference matrix, its first column, are what
        // euler2 must reproduce.
        const auto r = euler_matrix_d(t, f, p);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(v[k], r[k], 4 * kEps);
        // Output aliases the input; entries 0 and 2 must equal the out-of-place result exactly.
        euler2(e, e);  // in place
        EXPECT_EQ(e[0], v[0]);
        EXPECT_EQ(e[2], v[2]);
      }
    }
  }
}

TEST_F(MatricesTest, PointTransforms2d) {
  const float x1[2] = {2.0f, 0.0f}, y1[2] = {0.0f, 3.0f};
  float x2[2], y2[2];
  // The point (2, 0) turned pi/2 about (1, 0): relative offset (1, 0) becomes (0, 1), plus the
  // centre gives (1, 1).
  rot2daff(x2, y2, x1, y1, 1, 1.0f, 0.0f, anglerad.pi_2);
  EXPECT_NEAR(x2[0], 1.0, kTolBelowOne);
  EXPECT_NEAR(y2[0], 1.0, kTolBelowOne);
  rot2daff(x2, y2, x1, y1, 2, 0.0f, 0.0f, 0.5f);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(x2[i], std::cos(0.5) * double(x1[i]) - std::sin(0.5) * double(y1[i]), kTolUpToTwoPi);
    EXPECT_NEAR(y2[i], std::sin(0.5) * double(x1[i]) + std::cos(0.5) * double(y1[i]), kTolUpToTwoPi);
  }
  float m[4];
  // Column-major 2 x 2 rotation: m[0] = m[3] = cos, m[1] = sin, m[2] = -sin, checked as exact sign
  // symmetry.
  matrot2drad(m, 0.5f);
  EXPECT_EQ(m[1], -m[2]);
  EXPECT_EQ(m[0], m[3]);
  EXPECT_NEAR(m[1], std::sin(0.5), kEps);

  struct Case {
    int which;  // 0 transl2d1, 1 homot02d1, 2 rot2daff
    double x, y;
  };
  // From (2, 0): translating by (0.5, -1) gives (2.5, -1), scaling by 1.5 gives (3, 0), and a pi/2
  // turn about (1, 0) gives (1, 1). Every call writes over its own input.
  const Case cases[] = {{0, 2.5, -1.0}, {1, 3.0, 0.0}, {2, 1.0, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.which);
    float x[1] = {2.0f}, y[1] = {0.0f};
    if (c.which == 0) transl2d1(x, y, x, y, 1, 0.5f, -1.0f);
    if (c.which == 1) homot02d1(x, y, x, y, 1, 1.5f);
    if (c.which == 2) rot2daff(x, y, x, y, 1, 1.0f, 0.0f, anglerad.pi_2);
    EXPECT_NEAR(x[0], c.x, kTolBelowOne);
    EXPECT_NEAR(y[0], c.y, kTolBelowOne);
  }
}

// Products and transposes against double, and in place (output = an input)
// equal to out of place.
TEST_F(MatricesTest, ProductsAndTransposesAlsoInPlace) {
  const float b[9] = {1, 2, 3, -4, 5, 6, 0.5f, 8, -9};
  const float c[9] = {0.25f, -1, 2, 3, 1.5f, 0, -2, 4, 1};
  float a[9];
  m33x33(a, b, c);
  const D9 want = mul_d(D9{1, 2, 3, -4, 5, 6, 0.5, 8, -9}, D9{0.25, -1, 2, 3, 1.5, 0, -2, 4, 1});
  for (int k = 0; k < 9; ++k) EXPECT_NEAR(a[k], want[k], kTolDegreesOrSqrt);
  float bb[9], cc[9];
  std::copy(b, b + 9, bb);
  // In place as the first operand, then as the second; EXPECT_EQ demands bitwise equality with the
  // out-of-place product.
  m33x33(bb, bb, c);
  std::copy(c, c + 9, cc);
  m33x33(cc, b, cc);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(bb[k], a[k]);
    EXPECT_EQ(cc[k], a[k]);
  }
  std::copy(b, b + 9, bb);
  // In-place transpose: entry (i, j) of the result equals entry (j, i) of b.
  mtrans(bb, bb);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(bb[3 * j + i], b[3 * i + j]);

  const float b2[4] = {1, 3, 2, 4};  // rows (1, 2), (3, 4)
  const float c2[4] = {0.5f, -1, 2, 0};
  float a2[4];
  m22x22(a2, b2, c2);
  // Column-major result: column 1 is b2 (0.5, -1) = (-1.5, -2.5) and column 2 is b2 (2, 0) = (2,
  // 6). Every value is exact in float.
  const float want2[4] = {1 * 0.5f + 2 * -1.0f, 3 * 0.5f + 4 * -1.0f, 1 * 2.0f, 3 * 2.0f};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(a2[k], want2[k]);
  float s2[4];
  std::copy(c2, c2 + 4, s2);
  m22x22(s2, b2, s2);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(s2[k], a2[k]);
  float v2[2] = {1.0f, -2.0f};
  // In place: b2 (1, -2) gives 1 - 4 = -3 and 3 - 8 = -5.
  m22x21(v2, b2, v2);
  EXPECT_EQ(v2[0], -3.0f);
  EXPECT_EQ(v2[1], -5.0f);
  float det = 0.0f;
  // 1 * 4 - 2 * 3 = -2.
  detm22(det, b2);
  EXPECT_EQ(det, -2.0f);
}

TEST_F(MatricesTest, Inverse2x2) {
  const float diag[4] = {2, 0, 0, 4};
  float a[4];
  // A diagonal inverse is exact: 1/2 and 1/4, with zero off-diagonal entries.
  minv2d(a, diag);
  EXPECT_EQ(a[0], 0.5f);
  EXPECT_EQ(a[3], 0.25f);
  EXPECT_EQ(a[1], 0.0f);
  EXPECT_EQ(a[2], 0.0f);
  float b[4] = {1.5f, -2, 0.5f, 3};  // rows (1.5, 0.5), (-2, 3): det 5.5
  // det = 1.5 * 3 - 0.5 * (-2) = 5.5; the inverse swaps the diagonal and negates the off-diagonal,
  // all divided by 5.5.
  minv2d(a, b);
  EXPECT_NEAR(a[0], 3 / 5.5, kTolBelowOne);
  EXPECT_NEAR(a[1], 2 / 5.5, kTolBelowOne);
  EXPECT_NEAR(a[2], -0.5 / 5.5, kTolBelowOne);
  EXPECT_NEAR(a[3], 1.5 / 5.5, kTolBelowOne);
  minv2d(b, b);  // in place
  for (int k = 0; k < 4; ++k) EXPECT_EQ(b[k], a[k]);
  // An invertible matrix writes nothing to the console.
  EXPECT_EQ(con.out(), "");
}

// A singular matrix: the error block of its own lines (G15.3 as gfortran
// writes it), then the stop question of an unrecoverable error.
TEST_F(MatricesTest, SingularMatrixAsksWhetherToStop) {
  // det = 1 * 4 - 2 * 2 = 0.
  const float b[4] = {1, 2, 2, 4};  // rows (1, 2), (2, 4)
  const std::vector<std::string> lines = {
      " det(B) =        0.00    ", " b(1,1) =        1.00     b(1,2) =        2.00    ",
      " b(2,1) =        2.00     b(2,2) =        4.00    ", " => Cannot Invert B"};
  // Resumed: the zero matrix.
  con.set_keyboard("n\n");
  // Filled with 9s so the test can see that the zero matrix is actually written.
  float a[4] = {9, 9, 9, 9};
  const auto status = run_to_stop([&] { minv2d(a, b); });
  // Answering "n" resumes, so run_to_stop returns with no value and minv2d returns normally.
  EXPECT_FALSE(status.has_value());
  for (float v : a) EXPECT_EQ(v, 0.0f);
  EXPECT_TRUE(has_error_block(con.out(), "minv2d"));
  const auto body = body_lines(con.out());
  // ASSERT keeps the four-line slice below from reading past a short body.
  ASSERT_GE(body.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(body.begin(), body.begin() + 4), lines);
  // The stop question appears exactly once.
  EXPECT_EQ(count_lines_containing(con.out(), "UNRECOVERABLE ERROR ==> QUITTING ADVISED"), 1);
  // The default answer stops the run.
  con.clear();
  // An empty answer takes the default, which stops the run.
  con.set_keyboard("\n");
  EXPECT_TRUE(run_to_stop([&] { minv2d(a, b); }).has_value());
}

TEST_F(MatricesTest, ArraysOfVectors) {
  const float u[6] = {3, 4, 0, 1, 2, 2};
  const float v[6] = {1, 0, 0, 0, 1, 0};
  float s[2];
  // u holds two 3-vectors, (3, 4, 0) and (1, 2, 2), with norms 5 and 3.
  vecnorm(s, u, 3, 2);
  EXPECT_EQ(s[0], 5.0f);
  EXPECT_EQ(s[1], 3.0f);
  // (3, 4, 0)·(1, 0, 0) = 3 and (1, 2, 2)·(0, 1, 0) = 2.
  scalprodn(s, u, v, 3, 2);
  EXPECT_EQ(s[0], 3.0f);
  EXPECT_EQ(s[1], 2.0f);
  float w[6];
  // Element-wise over all six floats: w[0] = 3 + 1 and w[4] = 2 + 1.
  vsum(w, u, v, 6);
  EXPECT_EQ(w[0], 4.0f);
  EXPECT_EQ(w[4], 3.0f);
  // Cross products against the closed form, and in place over u.
  vecprod3d(w, u, v, 2);
  // Each triple is (u2 v3 - u3 v2, u3 v1 - u1 v3, u1 v2 - u2 v1) for its pair of vectors.
  const float want[6] = {4 * 0 - 0 * 0, 0 * 1 - 3 * 0, 3 * 0 - 4 * 1, 2 * 0 - 2 * 1, 2 * 0 - 1 * 0,
                         1 * 1 - 2 * 0};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(w[k], want[k]) << k;
  float uu[6];
  std::copy(u, u + 6, uu);
  // Writing over the first operand must give the out-of-place result exactly.
  vecprod3d(uu, uu, v, 2);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(uu[k], w[k]);
  float id[9];
  identity(id);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(id[k], k % 4 == 0 ? 1.0f : 0.0f);
  float m[3];
  mat3x1(m, 1.0f, 2.0f, 3.0f);
  EXPECT_EQ(m[2], 3.0f);
}

}  // namespace
}  // namespace qor::test
