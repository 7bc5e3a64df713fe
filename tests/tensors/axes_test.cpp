// The two forms of a tensor's axes: frame columns <-> azimuth and plunge
// columns (sg2ap2, ap2sg2, ap132sg), and the round trip through the Euler
// angles.  Expected values are closed forms: the unit vector of a line is
// (cos pl cos az, cos pl sin az, sin pl), north-east-down; |S3 x S1| of two
// unit axes is the sine of their angle.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <string>
#include <vector>

#include "math/math.hpp"
#include "tensors/tensors.hpp"
#include "tensors_test_support.hpp"

namespace qor {
namespace {

using test::contains;
using test::line_angle_deg;
using test::line_vector;
using test::V3;

constexpr double kPi = 3.14159265358979323846;

class AxesTest : public test::TensorTest {
 protected:
  AxesTest() {
    int id = 250;
    stttype(id, 1);
    con.clear();
  }
  static void set_column(int i, int k, V3 v) {
    sttblk1.sgstt(1, k, i) = static_cast<float>(v.x);
    sttblk1.sgstt(2, k, i) = static_cast<float>(v.y);
    sttblk1.sgstt(3, k, i) = static_cast<float>(v.z);
  }
  static void set_axis_deg(int i, int k, float az, float pl) {
    sttblk1.rstt(i, sttblk1.jsttacol(sttblk1.ivazstt(k))) = rad(az);
    sttblk1.rstt(i, sttblk1.jsttacol(sttblk1.ivplstt(k))) = rad(pl);
  }
};

TEST_F(AxesTest, FrameToAnglesTakesThePolarAngleAndTheArcSine) {
  struct Case {
    V3 v;
    double az, pl;
    const char* why;
  };
  const Case cases[] = {
      {{0, 0, 1}, 0, 90, "vertical down: azimuth 0, plunge 90"},
      {{0, 0, -1}, 0, -90, "vertical up: the plunge keeps its sign"},
      {{0, -0.0, 1}, 0, 90, "a -0 east component still gives azimuth +0"},
      {{-1, 0, 0}, 180, 0, "south"},
      {{0, -1, 0}, 270, 0, "west: -90 reduced into [0, 360)"},
      {line_vector(200, 35), 200, 35, "a general line"},
      {line_vector(330, -20), 330, -20, "an upward line is not turned down"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    for (int k = 1; k <= 3; ++k) set_column(1, k, c.v);
    sg2ap2(1, 1);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_NEAR(test::az_deg(1, k), c.az, 1e-4);
      EXPECT_NEAR(test::pl_deg(1, k), c.pl, 1e-4);
      if (c.az == 0) {
        EXPECT_FALSE(std::signbit(sttblk1.rstt(1, sttblk1.jsttacol(sttblk1.ivazstt(k)))));
      }
    }
  }
  EXPECT_EQ(con.out(), "");
}

TEST_F(AxesTest, AnglesToFrameAndBackFoldsAPlungeBeyond90) {
  set_axis_deg(1, 1, 40, 100);  // the line (220, 80)
  set_axis_deg(1, 2, 130, 0);
  set_axis_deg(1, 3, 300, -30);
  ap2sg2(1, 1);
  const V3 expect[3] = {line_vector(220, 80), line_vector(130, 0), line_vector(300, -30)};
  for (int k = 1; k <= 3; ++k) EXPECT_LT(line_angle_deg(test::frame_column(1, k), expect[k - 1]), 1e-4);
  sg2ap2(1, 1);
  EXPECT_NEAR(test::az_deg(1, 1), 220, 1e-3);
  EXPECT_NEAR(test::pl_deg(1, 1), 80, 1e-3);
  EXPECT_NEAR(test::az_deg(1, 3), 300, 1e-3);
  EXPECT_NEAR(test::pl_deg(1, 3), -30, 1e-3);
}

TEST_F(AxesTest, AnEmptyRangeChangesNothing) {
  set_axis_deg(2, 1, 10, 20);
  set_column(2, 1, {0, 1, 0});
  ap2sg2(2, 1);
  ap132sg(2, 1);
  sg2ap2(2, 1);
  EXPECT_EQ(sttblk1.sgstt(2, 1, 2), 1.0f);
  EXPECT_NEAR(test::az_deg(2, 1), 10, 1e-5);
  EXPECT_EQ(con.out(), "");
}

// S2 = S3 x S1: silent inside [0.9, 1.1], reported outside; a null cross
// product resets the frame to the identity.
TEST_F(AxesTest, S2FromS1AndS3WithItsReports) {
  struct Case {
    float az1, pl1, az3, pl3;
    double angle;           // between S1 and S3, degrees
    const char* report;     // a line of the error block, or "" for none
    const char* last_line;  // the block's last line
    const char* why;
  };
  const Case cases[] = {
      {0, 0, 0, 90, 90, "", "", "perpendicular: S2 east, no message"},
      {10, 20, 190, 90, 70, "", "", "70 degrees: |S2| = 0.9397, normalised silently"},
      {10, 20, 10, 80, 60, "||S2|| =    0.86603", "=> CORRECTING S2 = S2/||S2||", "60 degrees: reported"},
      {10, 20, 10, 20, 0, "||S2|| =    0.00000", "=> RESETTING SG = I", "parallel: identity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    con.clear();
    set_axis_deg(1, 1, c.az1, c.pl1);
    set_axis_deg(1, 3, c.az3, c.pl3);
    set_axis_deg(1, 2, 7, 7);  // never read nor written
    ap132sg(1, 1);
    EXPECT_NEAR(test::az_deg(1, 2), 7, 1e-5);
    EXPECT_NEAR(test::pl_deg(1, 2), 7, 1e-5);
    const std::string out = con.out();
    if (c.report[0] == '\0') {
      EXPECT_EQ(out, "");
    } else {
      EXPECT_TRUE(contains(out, " S2 = S3 x S1\n index =      1\n " + std::string(c.report) +
                                    "\n => S3 & S1 ARE NOT PERPENDICULAR\n"))
          << out;
      EXPECT_TRUE(contains(out, std::string(c.last_line) + "\n")) << out;
      EXPECT_TRUE(contains(out, "subroutine   ap132sg"));
    }
    const V3 s1 = test::frame_column(1, 1), s2 = test::frame_column(1, 2), s3 = test::frame_column(1, 3);
    if (c.angle == 0) {
      EXPECT_EQ(s1.x, 1.0);
      EXPECT_EQ(s2.y, 1.0);
      EXPECT_EQ(s3.z, 1.0);
      EXPECT_EQ(s1.y + s1.z + s2.x + s2.z + s3.x + s3.y, 0.0);
      continue;
    }
    // S1 and S3 kept as read, S2 a unit vector perpendicular to both.
    EXPECT_LT(line_angle_deg(s1, line_vector(c.az1, c.pl1)), 1e-4);
    EXPECT_LT(line_angle_deg(s3, line_vector(c.az3, c.pl3)), 1e-4);
    EXPECT_NEAR(std::sqrt(s2.x * s2.x + s2.y * s2.y + s2.z * s2.z), 1.0, 1e-6);
    EXPECT_NEAR(s2.x * s1.x + s2.y * s1.y + s2.z * s1.z, 0.0, 1e-6);
    EXPECT_NEAR(s2.x * s3.x + s2.y * s3.y + s2.z * s3.z, 0.0, 1e-6);
    EXPECT_NEAR(s1.x * s3.x + s1.y * s3.y + s1.z * s3.z, std::cos(c.angle * kPi / 180.0), 1e-6);
    // S2 along S3 x S1 (right-handed), not its opposite: east in the first case.
    const V3 c31{s3.y * s1.z - s3.z * s1.y, s3.z * s1.x - s3.x * s1.z, s3.x * s1.y - s3.y * s1.x};
    EXPECT_GT(s2.x * c31.x + s2.y * c31.y + s2.z * c31.z, 0.0);
  }
}

// Euler angles -> frame (eu2se231) -> axes (sg2ap2) -> Euler angles from S1
// and S2 (ap2eu231) -> frame: every axis comes back within 0.001 degree.
TEST_F(AxesTest, EulerToAxesToEulerReproducesTheAxes) {
  constexpr double kTolDeg = 0.001;
  std::vector<float> theta, phi, psi;
  for (int it = 0; it <= 23; ++it)
    for (int ip = 0; ip <= 12; ++ip)
      for (int is = -6; is <= 6; ++is) {
        theta.push_back(rad(15.0f * static_cast<float>(it)));
        phi.push_back(rad(7.5f * static_cast<float>(ip)));
        psi.push_back(rad(15.0f * static_cast<float>(is)));
      }
  const int total = static_cast<int>(theta.size());
  for (int first = 0; first < total; first += kMaxStt) {
    const int n = std::min(kMaxStt, total - first);
    const auto f = static_cast<std::size_t>(first);
    eu2se231(sttblk1.sgstt.data(), &theta[f], &phi[f], &psi[f], n, kMaxStt);
    std::vector<V3> before;
    for (int i = 1; i <= n; ++i)
      for (int k = 1; k <= 3; ++k) before.push_back(test::frame_column(i, k));
    sg2ap2(1, n);
    auto col = [](int v) { return &sttblk1.rstt(1, sttblk1.jsttacol(v)); };
    std::vector<float> th(static_cast<std::size_t>(n)), ph(th), ps(th);
    ap2eu231(th.data(), ph.data(), ps.data(), col(sttblk1.ivazstt(1)), col(sttblk1.ivplstt(1)),
             col(sttblk1.ivazstt(2)), col(sttblk1.ivplstt(2)), n, n);
    eu2se231(sttblk1.sgstt.data(), th.data(), ph.data(), ps.data(), n, kMaxStt);
    for (int i = 1; i <= n; ++i)
      for (int k = 1; k <= 3; ++k) {
        const double a =
            line_angle_deg(before[static_cast<std::size_t>(3 * (i - 1) + k - 1)], test::frame_column(i, k));
        if (a > kTolDeg) {
          ADD_FAILURE() << "tensor " << first + i << " axis " << k
                        << " off by " << a << " deg (theta, phi, psi = " << theta[f + static_cast<std::size_t>(i - 1)]
                        << ", " << phi[f + static_cast<std::size_t>(i - 1)] << ", "
                        << psi[f + static_cast<std::size_t>(i - 1)] << " rad)";
        }
      }
  }
}

}  // namespace
}  // namespace qor
