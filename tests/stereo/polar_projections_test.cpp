// Azimuthal projections about the pole and the circle samplers.  Expected
// values are closed forms of the unit sphere, in double precision.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "math/math.hpp"
#include "stereo/stereo.hpp"
#include "support/angles_fixture.hpp"

namespace qor::test {
namespace {

using PolarTest = AnglesFixture;

// Double tolerance: the expected values below are computed in double and compared with
// single-precision results.
constexpr double kTol = 2e-6;  // a few single-precision roundings of values near 1
// Offsets given to every projection; the expected pictures subtract them, so a point at radius r
// and longitude lon must land at (r sin lon - 0.25, -r cos lon + 0.5).
constexpr float kX0 = 0.25f;
constexpr float kY0 = -0.5f;
// Passed as the colatitude limit in SpecialValues, where a NaN limit must leave the colatitude
// unclamped.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Degrees to radians in double, e.g. rd(30) = pi/6 ≈ 0.5236.
double rd(double deg) { return deg * M_PI / 180.0; }

// InPlaceEqualsSeparate casts 0..3 to Kind, so these four enumerators must keep this order and
// count.
enum class Kind { gnomonic, orthographic, lambert, stereographic };

// The gnomonic form takes no colatitude limit, so cmax is ignored for that kind; every kind gets
// the fixed offsets kX0, kY0.
void project(Kind k, float* x, float* y, const float* lon, const float* lat, int n, float cmax) {
  switch (k) {
    case Kind::gnomonic: gnomopsll(x, y, lon, lat, n, kX0, kY0); break;
    case Kind::orthographic: orthogpsll(x, y, lon, lat, n, cmax, kX0, kY0); break;
    case Kind::lambert: lazeapsll(x, y, lon, lat, n, cmax, kX0, kY0); break;
    case Kind::stereographic: inverspsll(x, y, lon, lat, n, cmax, kX0, kY0); break;
  }
}

// Radius by the closed forms: r(c) with c the (clamped) colatitude.
TEST_F(PolarTest, RadiusByKindAndClamp) {
  struct Case {
    Kind kind;
    // cmax is the colatitude limit; the gnomonic cases leave it 0 because it is never used for
    // them.
    double lon, lat, cmax;  // degrees
    double r;
    const char* why;
  };
  const double s2 = std::sqrt(2.0);
  // Example: orthographic at latitude -60 has colatitude 150; with cmax 180 the radius is sin 150
  // = 0.5, while cmax 90 holds it at 90 and the radius becomes 1.
  const Case cases[] = {
      {Kind::gnomonic, 30, 45, 0, 1.0, "45 degrees from the pole on the unit circle"},
      {Kind::gnomonic, 0, -30, 0, -1.0 / std::tan(rd(30)), "below the equator: opposite side"},
      {Kind::gnomonic, 120, 60, 0, 1.0 / std::tan(rd(60)), "cot lat"},
      {Kind::orthographic, 40, -60, 90, 1.0, "clamped to 90: unit circle"},
      {Kind::orthographic, 40, -60, 180, 0.5, "unclamped: folded back, sin 150"},
      {Kind::orthographic, -70, 20, 180, std::cos(rd(20)), "sin c"},
      {Kind::lambert, 10, 0, 180, 1.0, "the equator on the unit circle"},
      {Kind::lambert, 10, -50, 90, 1.0, "far hemisphere clamped to the unit circle"},
      {Kind::lambert, 200, -90, 180, s2, "the antipode at sqrt 2"},
      {Kind::stereographic, 95, 0, 180, 1.0, "the equator on the unit circle"},
      {Kind::stereographic, 95, -40, 90, 1.0, "far hemisphere clamped to the unit circle"},
      {Kind::stereographic, -15, 30, 180, std::tan(rd(30)), "tan(c/2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const float lon = static_cast<float>(rd(c.lon));
    const float lat = static_cast<float>(rd(c.lat));
    float x, y;
    // The limit is converted to radians like the coordinates, so cmax 90 reaches the routines as
    // pi/2.
    project(c.kind, &x, &y, &lon, &lat, 1, static_cast<float>(rd(c.cmax)));
    // A negative r, as for gnomonic latitudes below the equator, puts the point on the opposite
    // side of the origin from its longitude.
    EXPECT_NEAR(x, c.r * std::sin(rd(c.lon)) - double{kX0}, kTol);
    EXPECT_NEAR(y, -c.r * std::cos(rd(c.lon)) - double{kY0}, kTol);
  }
}

TEST_F(PolarTest, SpecialValues) {
  const float lon = static_cast<float>(rd(30));
  const float zero = 0.0f;
  float x, y;
  // Latitude 0 has no finite gnomonic radius; the routine substitutes 1e20, and EXPECT_FLOAT_EQ
  // compares it within a few units in the last place.
  gnomopsll(&x, &y, &lon, &zero, 1, kX0, kY0);  // the equator: the sentinel radius
  EXPECT_FLOAT_EQ(x, 1.0e20f * std::sin(lon) - kX0);
  // a NaN limit never clamps
  const float lat = static_cast<float>(rd(-60));
  // Latitude -60 is colatitude 150; left unclamped, the stereographic radius is tan(150/2) = tan
  // 75 ≈ 3.73, which is why the tolerance is 1e-5 here.
  inverspsll(&x, &y, &zero, &lat, 1, kNaN, 0.0f, 0.0f);
  EXPECT_NEAR(y, -std::tan(rd(75)), 1e-5);
  // the pole lands on the origin in every kind
  const float pole = anglerad.pi_2;
  for (Kind k : {Kind::gnomonic, Kind::orthographic, Kind::lambert, Kind::stereographic}) {
    project(k, &x, &y, &lon, &pole, 1, anglerad.pi);
    EXPECT_NEAR(x, -kX0, 1e-7);
    EXPECT_NEAR(y, -kY0, 1e-7);
  }
}

// The direction-cosine forms give the ll forms' picture (near hemisphere,
// no clamp); the antipode meets the 1e-20 guard of the denominators.
TEST_F(PolarTest, DirectionCosineFormsAgree) {
  // All latitudes are positive, in the near hemisphere, where the unclamped ll forms and the
  // direction-cosine forms should give the same picture.
  const std::vector<float> lon = {0.3f, -2.0f, 1.0f, 3.0f};
  const std::vector<float> lat = {0.9f, 0.2f, 1.4f, 0.05f};
  const int n = 4;
  std::vector<float> cx(n), cy(n), cz(n), xa(n), ya(n), xb(n), yb(n);
  ll2ccn(cx.data(), cy.data(), cz.data(), lon.data(), lat.data(), n);
  // A limit of pi never clamps, matching the direction-cosine forms, which take no limit.
  const float big = anglerad.pi;
  struct Pair {
    Kind kind;
    void (*xyz)(float*, float*, const float*, const float*, const float*, int, float, float);
  };
  const Pair pairs[] = {{Kind::gnomonic, gnomopsxyz},
                        {Kind::orthographic, orthogpsxyz},
                        {Kind::lambert, lazeapsxyz},
                        {Kind::stereographic, inverspsxyz}};
  for (const Pair& p : pairs) {
    project(p.kind, xa.data(), ya.data(), lon.data(), lat.data(), n, big);
    p.xyz(xb.data(), yb.data(), cx.data(), cy.data(), cz.data(), n, kX0, kY0);
    for (int i = 0; i < n; ++i) {
      // The tolerance grows with the value because latitude 0.05 gives a gnomonic radius near 20.
      EXPECT_NEAR(xb[i], xa[i], 1e-5f * (1 + std::fabs(xa[i])));
      EXPECT_NEAR(yb[i], ya[i], 1e-5f * (1 + std::fabs(ya[i])));
    }
  }
  // The exact antipode (0, 0, -1) drives the stereographic and Lambert denominators to the guard;
  // the test expects radius 0 there, leaving exactly the negated offsets.
  const float ax = 0.0f, ay = 0.0f, az = -1.0f;
  float x, y;
  for (auto f : {inverspsxyz, lazeapsxyz}) {
    f(&x, &y, &ax, &ay, &az, 1, kX0, kY0);
    EXPECT_EQ(x, -kX0);
    EXPECT_EQ(y, -kY0);
  }
  // a vector and its mirror through z = 0 coincide in the orthographic view
  const float mz = -cz[0];
  orthogpsxyz(&x, &y, &cx[0], &cy[0], &mz, 1, kX0, kY0);
  orthogpsxyz(&xa[0], &ya[0], &cx[0], &cy[0], &cz[0], 1, kX0, kY0);
  EXPECT_EQ(x, xa[0]);
  EXPECT_EQ(y, ya[0]);
}

// Perspective: pb = sin, pa = cos of half the angle of view put the horizon
// on the unit circle; pb = 0, pa = 1 is the orthographic view; a viewpoint
// on the sphere (pb = 1) keeps the centre finite.
TEST_F(PolarTest, Perspective) {
  for (double view : {30.0, 60.0, 120.0, 170.0}) {
    SCOPED_TRACE(view);
    const float pb = static_cast<float>(std::sin(rd(view / 2)));
    const float pa = static_cast<float>(std::cos(rd(view / 2)));
    // the horizon lies at the angle acos(pb) from the centre
    const float lon = 0.7f;
    // The horizon lies acos(pb) from the pole; for view 60, pb = 0.5, acos = 60 degrees, so
    // latitude 30 must project onto the unit circle.
    const float lat = static_cast<float>(M_PI / 2 - std::acos(static_cast<double>(pb)));
    float x, y;
    perspvpsll2(&x, &y, &lon, &lat, 1, pa, pb, 0.0f, 0.0f);
    EXPECT_NEAR(std::hypot(x, y), 1.0, 1e-5);
    float cx, cy, cz;
    ll2ccn(&cx, &cy, &cz, &lon, &lat, 1);
    float xv, yv;
    perspvpsxyz2(&xv, &yv, &cx, &cy, &cz, 1, pa, pb, 0.0f, 0.0f);
    EXPECT_NEAR(xv, x, 1e-6);
    EXPECT_NEAR(yv, y, 1e-6);
  }
  const float lon = -1.1f, lat = 0.4f;
  float x, y, xo, yo;
  // pa = 1, pb = 0 puts the viewpoint at infinity, which must reproduce the orthographic form with
  // no clamp.
  perspvpsll2(&x, &y, &lon, &lat, 1, 1.0f, 0.0f, kX0, kY0);
  orthogpsll(&xo, &yo, &lon, &lat, 1, anglerad.pi, kX0, kY0);
  EXPECT_NEAR(x, xo, 1e-7);
  EXPECT_NEAR(y, yo, 1e-7);
  const float pole = anglerad.pi_2;
  // pb = 1 places the viewpoint on the sphere; only finiteness of the pole's image is checked.
  perspvpsll2(&x, &y, &lon, &pole, 1, std::cos(anglerad.pi_2), 1.0f, 0.0f, 0.0f);
  EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
}

// Output arrays may be the input arrays.
TEST_F(PolarTest, InPlaceEqualsSeparate) {
  const std::vector<float> lon = {0.0f, 1.0f, -2.5f, 3.0f, 0.2f};
  const std::vector<float> lat = {1.2f, 0.0f, -0.7f, 0.3f, -1.5f};
  const int n = 5;
  // k 0..3 run the four Kinds; k 4 runs the perspective form, which has its own signature.
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    // a and b start as copies of the inputs and are then overwritten in place by the second call.
    std::vector<float> x(n), y(n), a = lon, b = lat;
    if (k < 4) {
      project(static_cast<Kind>(k), x.data(), y.data(), lon.data(), lat.data(), n, 2.0f);
      project(static_cast<Kind>(k), a.data(), b.data(), a.data(), b.data(), n, 2.0f);
    } else {
      perspvpsll2(x.data(), y.data(), lon.data(), lat.data(), n, 0.8f, 0.6f, kX0, kY0);
      perspvpsll2(a.data(), b.data(), a.data(), b.data(), n, 0.8f, 0.6f, kX0, kY0);
    }
    // Vector equality compares every element exactly, so in-place output must match separate
    // output bit for bit.
    EXPECT_EQ(a, x);
    EXPECT_EQ(b, y);
  }
  float x = 7.0f, y = 7.0f;
  // With n = 0 the outputs keep their sentinel 7.0.
  gnomopsll(&x, &y, lon.data(), lat.data(), 0, kX0, kY0);  // n = 0 writes nothing
  EXPECT_EQ(x, 7.0f);
}

TEST_F(PolarTest, LocalFrameIsOrthonormalAndRightHanded) {
  for (float lon : {0.0f, 1.0f, -2.0f}) {
    for (float lat : {0.0f, 0.6f, -1.2f}) {
      Mat3 g;
      ll2g2g1(g, lon, lat);
      float c[3];
      // &g(1, 1) and &g(1, 2) are passed as 3-vectors, so each column of the frame is stored
      // contiguously; column 3 must equal column 1 cross column 2.
      vecprod3d(c, &g(1, 1), &g(1, 2), 1);
      for (int i = 1; i <= 3; ++i) EXPECT_NEAR(c[i - 1], g(i, 3), 1e-6);
      for (int a = 1; a <= 3; ++a) {
        for (int b = 1; b <= 3; ++b) {
          float s = 0;
          // s is the dot product of columns a and b, which must be 1 on the diagonal and 0
          // elsewhere.
          for (int i = 1; i <= 3; ++i) s += g(i, a) * g(i, b);
          EXPECT_NEAR(s, a == b ? 1.0f : 0.0f, 1e-6);
        }
      }
    }
  }
}

TEST_F(PolarTest, GreatCircleSampler) {
  struct Case {
    int np, iflag;
    float t1, t2;
    // A quarter of 361 points is accepted as either 90 or 91, depending on how the sampler rounds.
    std::vector<int> expect;  // accepted counts
    const char* why;
  };
  const Case cases[] = {
      {361, 0, 0.0f, anglerad.pi_2, {90, 91}, "a quarter of a full turn's points"},
      {361, 1, 0.0f, anglerad.pi_2, {361}, "the count as given"},
      {1, 1, 0.0f, 1.0f, {2}, "at least two points"},
      {361, 0, 0.5f, 0.5f, {2}, "no arc"},
  };
  // The arrays hold 400 points, the capacity passed as the last argument.
  std::vector<float> xe(400), ye(400), ze(400);
  const float plon = 0.4f, plat = 0.9f;
  float px, py, pz;
  ll2ccn(&px, &py, &pz, &plon, &plat, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // np goes in as the requested count and comes back as the count written.
    int np = c.np;
    gtcrcll2xyz2(xe.data(), ye.data(), ze.data(), np, plon, plat, c.t1, c.t2, c.iflag, 400);
    EXPECT_NE(std::find(c.expect.begin(), c.expect.end(), np), c.expect.end()) << np;
    for (int i = 0; i < np; ++i) {
      // Every point must be orthogonal to the pole vector p, which puts it on the great circle
      // whose pole is (plon, plat).
      EXPECT_NEAR(xe[i] * px + ye[i] * py + ze[i] * pz, 0.0f, 1e-6);  // on the circle
      EXPECT_NEAR(xe[i] * xe[i] + ye[i] * ye[i] + ze[i] * ze[i], 1.0f, 1e-6);
    }
  }
  // t from u = (-sin lon, cos lon, 0): t = 0 is u
  int np = 2;
  gtcrcll2xyz2(xe.data(), ye.data(), ze.data(), np, plon, plat, 0.0f, 1.0f, 1, 400);
  EXPECT_NEAR(xe[0], -std::sin(plon), 1e-7);
  EXPECT_NEAR(ye[0], std::cos(plon), 1e-7);
  EXPECT_EQ(ze[0], 0.0f);
}

TEST_F(PolarTest, SmallCircleSampler) {
  Mat3 g;
  ll2g2g1(g, 0.3f, 0.5f);
  std::vector<float> xe(400), ye(400), ze(400);
  // Radius 0 collapses the circle onto the axis, column 3 of the frame; every point must still be
  // unit length.
  for (float radius : {0.0f, 0.2f, 1.0f}) {
    SCOPED_TRACE(radius);
    int np = 361;
    smcrcm2xyz2(xe.data(), ye.data(), ze.data(), np, g, radius, 0.0f, anglerad.twopi, 0, 400);
    // A full turn with iflag 0 keeps all 361 requested points.
    EXPECT_EQ(np, 361);
    for (int k = 0; k < np; ++k) {
      const float dot = xe[k] * g(1, 3) + ye[k] * g(2, 3) + ze[k] * g(3, 3);
      EXPECT_NEAR(dot, std::cos(radius), 1e-6);  // at angle radius from the axis
      EXPECT_NEAR(xe[k] * xe[k] + ye[k] * ye[k] + ze[k] * ze[k], 1.0f, 1e-6);
    }
  }
  // t = 0 lies towards column 1 of the frame
  int np = 2;
  smcrcm2xyz2(xe.data(), ye.data(), ze.data(), np, g, 0.5f, 0.0f, 1.0f, 1, 400);
  EXPECT_NEAR(xe[0], std::sin(0.5f) * g(1, 1) + std::cos(0.5f) * g(1, 3), 1e-7);
}

}  // namespace
}  // namespace qor::test
