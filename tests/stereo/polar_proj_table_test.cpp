// The projections about the pole against PROJ's `proj +lat_0=90` (see
// tests/stereo/polar_table.hpp and make_polar_table.sh), their
// direction-cosine forms, the offsets, and the guards that keep a viewpoint
// on the sphere or a vector off unit length by rounding finite.  The
// samplers' counts and their capacity.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "math/math.hpp"
#include "stereo/stereo.hpp"
#include "support/angles_fixture.hpp"
#include "support/temp_dir.hpp"
#include "polar_table.hpp"

namespace qor::test {
namespace {

using PolarTableTest = AnglesFixture;

// A single-precision transcription of values up to 3.7 (the gnomonic
// radius at 15 degrees above the equator): 1.3e-6 at most.
constexpr double kTol = 2e-6;

using LlForm = void (*)(float*, float*, const float*, const float*, int, float, float, float);
using XyzForm = void (*)(float*, float*, const float*, const float*, const float*, int, float,
                         float);

struct Kind {
  const char* key;
  double view;  // nsper: angle of view, degrees (0 otherwise)
};

// Our picture of kind k at the block's points, longitude-latitude and
// direction-cosine forms, with offsets (x0, y0).
void project(const std::string& key, double view, const std::vector<float>& lon,
             const std::vector<float>& lat, float x0, float y0, std::vector<float>& xl,
             std::vector<float>& yl, std::vector<float>& xv, std::vector<float>& yv) {
  const int n = static_cast<int>(lon.size());
  std::vector<float> cx(lon.size()), cy(lon.size()), cz(lon.size());
  ll2ccn(cx.data(), cy.data(), cz.data(), lon.data(), lat.data(), n);
  xl.assign(lon.size(), 0.0f);
  yl = xl;
  xv = xl;
  yv = xl;
  const float cmax = anglerad.pi;
  if (key == "pole_gnom") {
    gnomopsll(xl.data(), yl.data(), lon.data(), lat.data(), n, x0, y0);
    gnomopsxyz(xv.data(), yv.data(), cx.data(), cy.data(), cz.data(), n, x0, y0);
    return;
  }
  if (view > 0.0) {
    const float pb = static_cast<float>(std::sin(rad_of(view / 2.0)));
    const float pa = static_cast<float>(std::cos(rad_of(view / 2.0)));
    perspvpsll2(xl.data(), yl.data(), lon.data(), lat.data(), n, pa, pb, x0, y0);
    perspvpsxyz2(xv.data(), yv.data(), cx.data(), cy.data(), cz.data(), n, pa, pb, x0, y0);
    return;
  }
  LlForm ll = key == "pole_ortho" ? orthogpsll : key == "pole_laea" ? lazeapsll : inverspsll;
  XyzForm xyz = key == "pole_ortho" ? orthogpsxyz : key == "pole_laea" ? lazeapsxyz : inverspsxyz;
  ll(xl.data(), yl.data(), lon.data(), lat.data(), n, cmax, x0, y0);
  xyz(xv.data(), yv.data(), cx.data(), cy.data(), cz.data(), n, x0, y0);
}

TEST_F(PolarTableTest, BothFormsAgreeWithProjAndSubtractTheOffsets) {
  const Kind kinds[] = {{"pole_gnom", 0},   {"pole_ortho", 0},   {"pole_laea", 0},
                        {"pole_stere", 0},  {"pole_nsper40", 40}, {"pole_nsper60", 60}};
  struct Offset {
    float x0, y0;
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.key);
    const PolarBlock& b = polar_block(k.key);
    ASSERT_FALSE(b.rows.empty());
    // nsper sees the sphere from 1/sin(a/2); our scale puts its horizon on
    // the unit circle
    const double scale =
        k.view > 0 ? std::cos(rad_of(k.view / 2)) / (1.0 - std::sin(rad_of(k.view / 2))) : 1.0;
    std::vector<float> lon, lat;
    for (const PolarRow& r : b.rows) {
      lon.push_back(static_cast<float>(rad_of(r.lon)));
      lat.push_back(static_cast<float>(rad_of(r.lat)));
    }
    for (const Offset o : {Offset{0.0f, 0.0f}, Offset{0.375f, -1.25f}}) {
      std::vector<float> xl, yl, xv, yv;
      project(k.key, k.view, lon, lat, o.x0, o.y0, xl, yl, xv, yv);
      for (std::size_t i = 0; i < b.rows.size(); ++i) {
        const PolarRow& r = b.rows[i];
        SCOPED_TRACE(::testing::Message() << "(" << r.lon << ", " << r.lat << ") offsets " << o.x0
                                          << ", " << o.y0);
        const double wx = scale * r.x - double{o.x0};
        const double wy = scale * r.y - double{o.y0};
        EXPECT_NEAR(xl[i], wx, kTol);
        EXPECT_NEAR(yl[i], wy, kTol);
        EXPECT_NEAR(xv[i], wx, kTol) << "direction cosines";
        EXPECT_NEAR(yv[i], wy, kTol) << "direction cosines";
      }
    }
  }
}

// (90, 45) as the issue of these projections gives it, beside the table.
TEST_F(PolarTableTest, AQuarterFromThePoleEast) {
  struct Case {
    const char* key;
    double view;
    double x;
  };
  const Case cases[] = {{"pole_laea", 0, 0.541196}, {"pole_stere", 0, 0.414214},
                        {"pole_nsper40", 40, 0.876421}};
  const float lon = static_cast<float>(rad_of(90));
  const float lat = static_cast<float>(rad_of(45));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    std::vector<float> xl, yl, xv, yv;
    project(c.key, c.view, {lon}, {lat}, 0.0f, 0.0f, xl, yl, xv, yv);
    EXPECT_NEAR(xl[0], c.x, 1e-6);
    EXPECT_NEAR(yl[0], 0.0, 1e-6);
  }
}

// A viewpoint on the sphere (angle of view 180: pb 1) and vectors off unit
// length by rounding: every result finite, the guards as the antipode's.
TEST_F(PolarTableTest, ViewpointOnTheSphereAndVectorsOffUnitLengthStayFinite) {
  const float pole = anglerad.pi_2;
  const float lon = 0.3f;
  const float pb = std::sin(rad(180.0f) / 2.0f);
  const float pa = std::cos(rad(180.0f) / 2.0f);
  struct Case {
    float cx, cy, cz;
    const char* why;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 1.0f, "the pole itself: denominator 0"},
      {1e-4f, 0.0f, 1.0000001f, "a rounding beyond the pole: denominator below 0"},
      {0.0f, 1e-4f, -1.0000001f, "a rounding beyond the antipode: 1 + cz below 0"},
  };
  float x = 0, y = 0;
  perspvpsll2(&x, &y, &lon, &pole, 1, pa, pb, 0.0f, 0.0f);
  EXPECT_TRUE(std::isfinite(x) && std::isfinite(y)) << x << " " << y;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    perspvpsxyz2(&x, &y, &c.cx, &c.cy, &c.cz, 1, 1.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y)) << x << " " << y;
    for (XyzForm f : {lazeapsxyz, inverspsxyz}) {
      f(&x, &y, &c.cx, &c.cy, &c.cz, 1, 0.0f, 0.0f);
      EXPECT_TRUE(std::isfinite(x) && std::isfinite(y)) << x << " " << y;
    }
  }
  // the Lambert antipode a rounding beyond: at the guard, like the exact one
  const float ax = 0.0f, ay = 0.0f, az = -1.0000001f;
  lazeapsxyz(&x, &y, &ax, &ay, &az, 1, 0.5f, 0.25f);
  EXPECT_EQ(x, -0.5f);
  EXPECT_EQ(y, -0.25f);
}

// Counts: a quarter turn of a 361-point circle, the count as given, the
// caller's capacity; every point unit length, on the circle.
TEST_F(PolarTableTest, SamplerCountsAndCapacity) {
  struct Case {
    int np, iflag, npmax;
    float t1, t2;
    int want;
    const char* why;
  };
  const float q = anglerad.pi_2;
  const Case cases[] = {
      {361, 0, 1000, 0.0f, q, 91, "a quarter of a full turn's 361 points"},
      {361, 1, 1000, 0.0f, q, 361, "iflag 1: the count as given"},
      {361, 1, 100, 0.0f, q, 100, "capped at the arrays' capacity"},
      {5000, 0, 1000, 0.0f, anglerad.twopi, 1000, "a full turn of more points than fit"},
      {1, 1, 1000, 0.0f, q, 2, "at least two points"},
      {1, 1, 1, 0.0f, q, 1, "a capacity of one: one point"},
  };
  const float plon = 0.4f, plat = 0.9f;
  float px, py, pz;
  ll2ccn(&px, &py, &pz, &plon, &plat, 1);
  Mat3 g;
  ll2g2g1(g, plon, plat);
  const float radius = 0.3f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::size_t room = static_cast<std::size_t>(c.npmax) + 1;
    for (int sampler = 0; sampler < 2; ++sampler) {
      std::vector<float> xe(room, 7.0f), ye(room, 7.0f), ze(room, 7.0f);
      int np = c.np;
      if (sampler == 0) {
        gtcrcll2xyz2(xe.data(), ye.data(), ze.data(), np, plon, plat, c.t1, c.t2, c.iflag, c.npmax);
      } else {
        smcrcm2xyz2(xe.data(), ye.data(), ze.data(), np, g, radius, c.t1, c.t2, c.iflag, c.npmax);
      }
      EXPECT_EQ(np, c.want) << (sampler == 0 ? "great circle" : "small circle");
      EXPECT_EQ(xe[static_cast<std::size_t>(c.npmax)], 7.0f) << "nothing beyond the capacity";
      for (int i = 0; i < np; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const float dot = xe[k] * (sampler == 0 ? px : g(1, 3)) +
                          ye[k] * (sampler == 0 ? py : g(2, 3)) +
                          ze[k] * (sampler == 0 ? pz : g(3, 3));
        EXPECT_NEAR(dot, sampler == 0 ? 0.0f : std::cos(radius), 1e-6f);
        EXPECT_NEAR(xe[k] * xe[k] + ye[k] * ye[k] + ze[k] * ze[k], 1.0f, 1e-6f);
      }
    }
  }
}

// The checked-in table is what `proj` makes now (only when proj is there).
TEST(PolarProjTable, MatchesProjWhenAvailable) {
  if (std::system("command -v proj >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "proj (proj-bin) not on the PATH: table not regenerated";
  }
  // a directory of this run's own: builds tested side by side never share the file
  const TempDir dir;
  const std::string fresh_path = dir.name("polar_proj_fresh.txt");
  const std::string cmd = std::string("\"") + QOR_SOURCE_DIR +
                          "/tests/stereo/make_polar_table.sh\" \"" + fresh_path + "\"";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  const PolarTable fresh = read_polar_table(fresh_path);
  const PolarTable& kept = polar_reference();
  ASSERT_EQ(fresh.size(), kept.size());
  for (const auto& [key, b] : kept) {
    SCOPED_TRACE("block " + key);
    ASSERT_TRUE(fresh.count(key));
    const PolarBlock& f = fresh.at(key);
    EXPECT_EQ(f.args, b.args);
    ASSERT_EQ(f.rows.size(), b.rows.size());
    for (std::size_t i = 0; i < b.rows.size(); ++i) {
      EXPECT_EQ(f.rows[i].lon, b.rows[i].lon);
      EXPECT_EQ(f.rows[i].lat, b.rows[i].lat);
      EXPECT_NEAR(f.rows[i].x, b.rows[i].x, 1e-9);
      EXPECT_NEAR(f.rows[i].y, b.rows[i].y, 1e-9);
    }
  }
}

}  // namespace
}  // namespace qor::test
