// One real event on a beach-ball page: the Global CMT solution of
// 2006-04-09 20:50 (tests/data/C200604092050A.ndk), nodal planes 49/30/106
// and 211/61/81.  The drawn axes must agree with the catalogue's own
// principal axes (P 308/15, N 216/8, T 100/73) and with the axes of each
// plane by Aki & Richards (n the upward normal, d the slip: P along n - d,
// T along n + d, B along n x d, taken downward); the moment tensor of the
// catalogue (Mrr, Mtt, Mpp, Mrt, Mrp, Mtp = 4.180, -1.700, -2.480, -1.050,
// -2.410, -2.280, x 1e24, turned to north-east-down) must be strongly
// positive at T, negative at P and near zero along both nodal planes.  The
// page is written to a real plot file, read by Ghostscript and left in the
// test's folder of the build tree (beachball_event.ps) to be looked at.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "displays/beachball_fixture.hpp"

namespace qor {
namespace {

using namespace test;
using V3 = std::array<double, 3>;
constexpr double kPi = 3.14159265358979323846;
double rd(double deg) { return deg * kPi / 180.0; }
double dg(double rad) { return rad * 180.0 / kPi; }
double dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V3 unit(const V3& a) {
  const double n = std::sqrt(dot(a, a));
  return {a[0] / n, a[1] / n, a[2] / n};
}
V3 down(const V3& a) { return a[2] < 0 ? V3{-a[0], -a[1], -a[2]} : a; }
V3 line(double az, double pl) {
  return {std::cos(rd(pl)) * std::cos(rd(az)), std::cos(rd(pl)) * std::sin(rd(az)),
          std::sin(rd(pl))};
}
double angle_between_lines(const V3& a, const V3& b) {
  return dg(std::acos(std::min(1.0, std::fabs(dot(a, b)))));
}

// Net point of a downward line (projection 4; PROJ's laea about the south
// pole with R = 1/sqrt(2) gives the same).
std::array<double, 2> project(const V3& v) {
  const double pl = std::asin(v[2]), az = std::atan2(v[1], v[0]);
  const double r = std::sqrt(2.0) * std::sin((kPi / 2.0 - pl) / 2.0);
  return {r * std::sin(az), r * std::cos(az)};
}
// Downward line of a net point.
V3 unproject(double x, double y) {
  const double r = std::hypot(x, y);
  const double c = 2.0 * std::asin(std::min(1.0, r / std::sqrt(2.0)));
  const double az = std::atan2(x, y), pl = kPi / 2.0 - c;
  return {std::cos(pl) * std::cos(az), std::cos(pl) * std::sin(az), std::sin(pl)};
}

struct Plane {
  double az, dip, rake;
  V3 normal_down() const {
    return {std::sin(rd(dip)) * std::sin(rd(az)), -std::sin(rd(dip)) * std::cos(rd(az)),
            std::cos(rd(dip))};
  }
  V3 slip() const {
    const V3 s{std::cos(rd(az)), std::sin(rd(az)), 0.0};
    const V3 u{std::cos(rd(dip)) * std::sin(rd(az)), -std::cos(rd(dip)) * std::cos(rd(az)),
               -std::sin(rd(dip))};
    V3 d;
    for (int k = 0; k < 3; ++k) d[k] = std::cos(rd(rake)) * s[k] + std::sin(rd(rake)) * u[k];
    return d;
  }
  // P, B, T by Aki & Richards, downward
  std::array<V3, 3> pbt() const {
    const V3 nd = normal_down(), d = slip();
    const V3 n{-nd[0], -nd[1], -nd[2]};
    const V3 p{n[0] - d[0], n[1] - d[1], n[2] - d[2]}, t{n[0] + d[0], n[1] + d[1], n[2] + d[2]};
    const V3 b{n[1] * d[2] - n[2] * d[1], n[2] * d[0] - n[0] * d[2], n[0] * d[1] - n[1] * d[0]};
    return {down(unit(p)), down(unit(b)), down(unit(t))};
  }
};

// Moment tensor, north-east-down, 1e24 dyne cm.
double moment(const V3& v) {
  const double mrr = 4.180, mtt = -1.700, mpp = -2.480, mrt = -1.050, mrp = -2.410, mtp = -2.280;
  const double m[3][3] = {{mtt, -mtp, mrt}, {-mtp, mpp, -mrp}, {mrt, -mrp, mrr}};
  double s = 0.0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      s += v[static_cast<std::size_t>(i)] * m[i][j] * v[static_cast<std::size_t>(j)];
  return s;
}

const Plane kPlanes[2] = {{49, 30, 106}, {211, 61, 81}};
const char* const kLabel = "2006/04/09 20:50:46.0";

Fps event() {
  Fps d;
  d.add(49.0f, 30.0f, 106.0f, 211.0f, 61.0f, 81.0f, kLabel);
  return d;
}

using BeachBallEvent = BeachBall;

TEST_F(BeachBallEvent, AxesAndPlanesAgreeWithTheCatalogue) {
  run(event(), "1000\n\n\n99\n");
  std::vector<DeviceCall> symbols, circles;
  for (const auto& c : rec->calls) {
    if (c.kind == DeviceCall::line && c.x.size() == 40) circles.push_back(c);
    if ((c.kind == DeviceCall::line || c.kind == DeviceCall::polygon) && c.x.size() > 2 &&
        c.x.size() < 40)
      symbols.push_back(c);
  }
  ASSERT_EQ(circles.size(), 2u);
  ASSERT_EQ(symbols.size(), 6u);
  bool labelled = false;
  for (const auto& t : of(DeviceCall::text)) labelled |= t.str == kLabel;
  EXPECT_TRUE(labelled);

  const V3 catalogue[3] = {line(308, 15), line(216, 8), line(100, 73)};
  const char* const names[3] = {"P", "B", "T"};
  for (int j = 0; j < 2; ++j) {
    const auto ar = kPlanes[j].pbt();
    for (int m = 0; m < 3; ++m) {
      SCOPED_TRACE(std::string("plane ") + std::to_string(j + 1) + " " + names[m]);
      const Cm c = outline_centre(symbols[static_cast<std::size_t>(3 * j + m)]);
      const double x = (c.x - 4.0) / 1.5, y = (c.y - 4.0) / 1.5;
      const V3 v = unproject(x, y);
      EXPECT_LT(angle_between_lines(v, catalogue[m]), 1.5);
      const auto want = project(ar[static_cast<std::size_t>(m)]);
      EXPECT_NEAR(x, want[0], 1e-4);
      EXPECT_NEAR(y, want[1], 1e-4);
      if (m == 0) {
        EXPECT_LT(moment(v), -5.0);
      } else if (m == 2) {
        EXPECT_GT(moment(v), 4.9);
      }
    }
  }
  // great circles: every point on its plane, and the tensor's nodal lines
  for (int j = 0; j < 2; ++j) {
    SCOPED_TRACE("circle " + std::to_string(j + 1));
    const V3 n = kPlanes[j].normal_down();
    for (std::size_t i = 0; i < circles[static_cast<std::size_t>(j)].x.size(); ++i) {
      const Cm p = cm_of(circles[static_cast<std::size_t>(j)], i);
      const V3 v = unproject((p.x - 4.0) / 1.5, (p.y - 4.0) / 1.5);
      EXPECT_LT(std::fabs(dg(std::asin(dot(v, n)))), 0.01) << i;
      EXPECT_LT(std::fabs(moment(v)), 0.2) << i;
    }
  }
}

TEST_F(BeachBallEvent, PageIsReadByGhostscript) {
  rec.reset();
  run(event(), "1000\n\n\n99\n");
  con.set_keyboard("\n");
  plend();
  EXPECT_TRUE(gs_accepts(dir_ / "fps_bb.ps"));
  std::filesystem::copy_file(dir_ / "fps_bb.ps",
                             std::filesystem::path(QOR_BUILD_TEST_DIR) / "beachball_event.ps",
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace qor
