// finish_read_faults: the stages after a read -- added rake, reduction of
// strikes and rakes, radians, frames, the second nodal plane, bedding, rake
// range, ids -- and the line each stage prints.
//   Expected angles come from the reduction rules worked by hand (a strike
//   of -10 is 350, a rake of -200 is 160) and from the second nodal planes
//   listed with the finishing rules; the frames and second planes are also
//   checked against the Aki & Richards formulas, computed here in double
//   precision from strike, dip and rake.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "faults/faults.hpp"
#include "faults/fsread0_paths.hpp"
#include "input_test_support.hpp"
#include "math/math.hpp"
#include "shell/text.hpp"

namespace qor {
namespace {

using test::FaultInput;
using test::has_lines;
using test::lines;
using test::to_deg;
using test::to_rad;

// A float angle converted from degrees, compared in radians: the float
// product deg * (pi/180) is within a few ulps of the exact value (< 2e-6
// for angles up to 2 pi).
constexpr double kRadTol = 2e-6;
// Second planes derived through float frames: a few 1e-5 rad.
constexpr double kPlaneTolDeg = 5e-3;

struct Sdr {
  double s, d, r;  // degrees
};

// Downward normal and slip (hanging wall) of an "A&R" plane, x north,
// y east, z down (Aki & Richards).
std::array<double, 3> normal_of(const Sdr& p) {
  const double s = to_rad(p.s), d = to_rad(p.d);
  return {std::sin(s) * std::sin(d), -std::cos(s) * std::sin(d), std::cos(d)};
}
std::array<double, 3> slip_of(const Sdr& p) {
  const double s = to_rad(p.s), d = to_rad(p.d), r = to_rad(p.r);
  return {std::cos(r) * std::cos(s) + std::sin(r) * std::cos(d) * std::sin(s),
          std::cos(r) * std::sin(s) - std::sin(r) * std::cos(d) * std::cos(s), -std::sin(r) * std::sin(d)};
}

// The auxiliary plane: normal along the slip, slip along the normal, both
// turned so that the normal points down.
Sdr auxiliary(const Sdr& p) {
  std::array<double, 3> n = slip_of(p);
  std::array<double, 3> u = normal_of(p);
  if (n[2] < 0.0) {
    for (int k = 0; k < 3; ++k) {
      n[k] = -n[k];
      u[k] = -u[k];
    }
  }
  Sdr q{};
  q.d = to_deg(std::acos(n[2]));
  const double s = std::atan2(n[0], -n[1]);
  q.s = to_deg(s < 0.0 ? s + 2.0 * test::kPi : s);
  const double c = u[0] * std::cos(s) + u[1] * std::sin(s);
  q.r = to_deg(std::atan2(-u[2] / std::sin(std::acos(n[2])), c));
  return q;
}

double angle_diff_deg(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d < -180.0) d += 360.0;
  return d;
}

class Finish : public FaultInput {
 protected:
  static void load(int id, int n) {
    fstype(id, 1);
    fsblk1.nfs = n;
  }
  static float& r(int i, int j) { return fsblk1.rfs(i, j); }
};

TEST_F(Finish, StrikesAndRakesAreReducedBeforeTheRadians) {
  struct Case {
    float strike, rake;
    double want_strike, want_rake;
    const char* why;
  };
  const std::vector<Case> cases = {
      {360.0f, 180.0f, 0.0, 180.0, "360 is 0; 180 stays"},
      {-10.0f, -180.0f, 350.0, 180.0, "-10 is 350; -180 is 180"},
      {720.0f, 190.0f, 0.0, -170.0, "720 is 0; 190 is -170"},
      {0.0f, 540.0f, 0.0, 180.0, "540 is 180"},
      {359.5f, -200.0f, 359.5, 160.0, "359.5 stays; -200 is 160"},
      {-360.0f, -180.5f, 0.0, 179.5, "-360 is 0; -180.5 is 179.5"},
  };
  load(100, static_cast<int>(cases.size()));
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    r(i, 1) = cases[k].strike;
    r(i, 2) = 45.0f;
    r(i, 3) = cases[k].rake;
  }
  finish_read_faults(false, true, true);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(cases[k].why);
    const int i = static_cast<int>(k) + 1;
    EXPECT_NEAR(r(i, 1), to_rad(cases[k].want_strike), kRadTol);
    EXPECT_NEAR(r(i, 2), to_rad(45.0), kRadTol);
    EXPECT_NEAR(r(i, 3), to_rad(cases[k].want_rake), kRadTol);
    EXPECT_EQ(fsblk1.ifs(i, 1), i);
  }
  EXPECT_EQ(fsblk2.ifscolnam(1), "added id  ");
  EXPECT_EQ(tc_.out(), lines({" Normalizing strike & rake", " strike, dip, rake -> radians",
                              " Building EG: strike,dip,-rake -> EG", " Creating ID number"}));
}

TEST_F(Finish, FramesFollowStrikeDipAndRake) {
  // The frame of (strike, dip, -rake): column 1 the slip, column 3 the
  // downward normal, column 2 = column 3 x column 1.  A dip of 100 is kept.
  const std::vector<Sdr> planes = {{30, 60, -45}, {200, 80, 30}, {0, 10, 90}, {75, 100, 20}};
  load(100, static_cast<int>(planes.size()));
  for (std::size_t k = 0; k < planes.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    r(i, 1) = static_cast<float>(planes[k].s);
    r(i, 2) = static_cast<float>(planes[k].d);
    r(i, 3) = static_cast<float>(planes[k].r);
  }
  finish_read_faults(false, true, true);
  for (std::size_t k = 0; k < planes.size(); ++k) {
    SCOPED_TRACE(k);
    const int i = static_cast<int>(k) + 1;
    const auto n = normal_of(planes[k]);
    const auto u = slip_of(planes[k]);
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(fsblk1.egfs(c + 1, 1, i, 1), u[static_cast<std::size_t>(c)], 1e-6);
      EXPECT_NEAR(fsblk1.egfs(c + 1, 3, i, 1), n[static_cast<std::size_t>(c)], 1e-6);
    }
  }
  EXPECT_NEAR(r(4, 2), to_rad(100.0), kRadTol) << "a dip of 100 is converted, not reduced";
  EXPECT_LT(fsblk1.egfs(3, 3, 4, 1), 0.0f) << "its normal, built from 100 degrees, points up";
  EXPECT_FLOAT_EQ(r(4, 10), -r(4, 3)) << "column 10 holds -rake";
}

TEST_F(Finish, OnePlaneFormatsGetTheSecondNodalPlane) {
  struct Case {
    Sdr p1;
    Sdr listed;  // second plane as listed with the finishing rules (2 decimals); s < 0: none listed
  };
  const std::vector<Case> cases = {
      {{0, 45, 90}, {180, 45, 90}},
      {{30, 60, -45}, {146.57, 52.24, -140.77}},
      {{120, 30, 150}, {236.57, 75.52, 63.43}},
      {{-10, 70, -200}, {-1, 0, 0}},
      {{350, 85, 20}, {-1, 0, 0}},
      {{45, 89, -120}, {-1, 0, 0}},
  };
  load(300, static_cast<int>(cases.size()));
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    r(i, 1) = static_cast<float>(cases[k].p1.s);
    r(i, 2) = static_cast<float>(cases[k].p1.d);
    r(i, 3) = static_cast<float>(cases[k].p1.r);
  }
  finish_read_faults(true, true, true);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    SCOPED_TRACE(k);
    const int i = static_cast<int>(k) + 1;
    const Sdr want = auxiliary(cases[k].p1);
    const double s2 = to_deg(r(i, 4)), d2 = to_deg(r(i, 5)), r2 = to_deg(r(i, 6));
    EXPECT_NEAR(angle_diff_deg(s2, want.s), 0.0, kPlaneTolDeg);
    EXPECT_NEAR(d2, want.d, kPlaneTolDeg);
    EXPECT_NEAR(angle_diff_deg(r2, want.r), 0.0, kPlaneTolDeg);
    if (cases[k].listed.s >= 0.0) {
      EXPECT_NEAR(s2, cases[k].listed.s, 0.005);
      EXPECT_NEAR(d2, cases[k].listed.d, 0.005);
      EXPECT_NEAR(r2, cases[k].listed.r, 0.005);
    }
    EXPECT_GE(r(i, 4), 0.0f);
    EXPECT_LT(r(i, 4), anglerad.twopi);
    EXPECT_GT(r(i, 6), -anglerad.pi);
    EXPECT_LE(r(i, 6), anglerad.pi);
    EXPECT_GE(r(i, 5), 0.0f);
    EXPECT_LE(r(i, 5), anglerad.pi_2);
    // the frame of plane 2: its slip is plane 1's normal, its normal plane 1's slip
    double dot = 0.0;
    for (int c = 1; c <= 3; ++c) dot += double(fsblk1.egfs(c, 1, i, 2)) * double(fsblk1.egfs(c, 3, i, 1));
    EXPECT_NEAR(std::fabs(dot), 1.0, 1e-6);
  }
  EXPECT_EQ(fsblk2.rfscolnam(4), "strike.2  ");
  EXPECT_EQ(fsblk2.rfscolnam(5), "dip.2     ");
  EXPECT_EQ(fsblk2.rfscolnam(6), "rak.2     ");
  EXPECT_FLOAT_EQ(r(1, 10), -r(1, 3)) << "column 10: -rake of plane 1 on this route";
}

TEST_F(Finish, PlaneOnlyDataGetARakeOfZero) {
  load(400, 2);
  r(1, 1) = 45.0f;
  r(1, 2) = 30.0f;
  r(1, 3) = 77.0f;  // whatever the reader left: replaced
  r(2, 1) = -30.0f;
  r(2, 2) = 80.0f;
  finish_read_faults(false, true, true);
  EXPECT_EQ(tc_.out(), lines({" Adding fictitious rake = 0", " Normalizing strike & rake",
                              " strike, dip, rake -> radians", " Building EG: strike,dip,-rake -> EG",
                              " Creating ID number"}));
  EXPECT_EQ(fsblk2.rfscolnam(3), "added rake");
  const double strikes[] = {45.0, 330.0};
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r(i, 3), 0.0f);
    EXPECT_NEAR(r(i, 1), to_rad(strikes[i - 1]), kRadTol);
    EXPECT_NEAR(fsblk1.egfs(1, 1, i, 1), std::cos(to_rad(strikes[i - 1])), 1e-6) << "slip along the strike";
    EXPECT_NEAR(fsblk1.egfs(2, 1, i, 1), std::sin(to_rad(strikes[i - 1])), 1e-6);
    EXPECT_NEAR(fsblk1.egfs(3, 1, i, 1), 0.0, 1e-6);
  }
}

TEST_F(Finish, RadianDataAreReducedWithTwoPiAndKeepTheirIds) {
  // the trend-plunge route: radians, ids from the file
  load(100, 2);
  r(1, 1) = 7.0f;
  r(1, 2) = 0.5f;
  r(1, 3) = -3.5f;
  r(2, 1) = -0.5f;
  r(2, 2) = 1.0f;
  r(2, 3) = 3.5f;
  fsblk1.ifs(1, 1) = 11;
  fsblk1.ifs(2, 1) = 12;
  finish_read_faults(false, false, false);
  const double twopi = 2.0 * test::kPi;
  EXPECT_NEAR(r(1, 1), 7.0 - twopi, 1e-6);
  EXPECT_NEAR(r(1, 3), -3.5 + twopi, 1e-6);
  EXPECT_NEAR(r(2, 1), -0.5 + twopi, 1e-6);
  EXPECT_NEAR(r(2, 3), 3.5 - twopi, 1e-6);
  EXPECT_EQ(r(1, 2), 0.5f) << "not converted again";
  EXPECT_EQ(fsblk1.ifs(1, 1), 11);
  EXPECT_EQ(fsblk1.ifs(2, 1), 12);
  EXPECT_EQ(tc_.out(), lines({" Normalizing strike & rake", " Building EG: strike,dip,-rake -> EG"}));
}

TEST_F(Finish, BeddingAndRakeRange) {
  {
    SCOPED_TRACE("type 150: bedding strike reduced, bedding dip only converted");
    load(150, 1);
    r(1, 1) = 10.0f;
    r(1, 2) = 20.0f;
    r(1, 3) = 30.0f;
    r(1, 4) = -30.0f;
    r(1, 5) = 100.0f;
    tc_.clear();
    finish_read_faults(false, true, true);
    EXPECT_NEAR(r(1, 4), to_rad(330.0), kRadTol);
    EXPECT_NEAR(r(1, 5), to_rad(100.0), kRadTol);
    EXPECT_TRUE(has_lines(tc_.out(), lines({" Building EG: strike,dip,-rake -> EG", " Normalizing bedding strike, dip",
                                            " bedding strike, dip -> radians", " Creating ID number"})))
        << tc_.out();
  }
  {
    SCOPED_TRACE("type 110: the rake range is converted, never reduced");
    load(110, 1);
    r(1, 1) = 10.0f;
    r(1, 2) = 20.0f;
    r(1, 3) = 30.0f;
    r(1, 4) = 200.0f;
    tc_.clear();
    finish_read_faults(false, true, true);
    EXPECT_NEAR(r(1, 4), to_rad(200.0), kRadTol);
    EXPECT_TRUE(has_lines(tc_.out(), lines({" Building EG: strike,dip,-rake -> EG", " rake range -> radians",
                                            " Creating ID number"})));
  }
}

TEST_F(Finish, NoDataStillPrintsEveryStage) {
  load(300, 0);
  fsblk1.ifs(1, 1) = -7;
  finish_read_faults(true, true, true);
  EXPECT_EQ(tc_.out(), lines({" Normalizing 1st nodal plane angles", " 1st plane strike,dip,rake -> radians",
                              " Computing EG matrix", " Computing 2nd nodal plane",
                              " Normalizing 2nd nodal plane angles", " Creating ID number"}));
  EXPECT_EQ(fsblk1.ifs(1, 1), -7) << "no id written";
}

TEST_F(Finish, TwoGivenPlanesEachGetTheirFrame) {
  load(320, 1);
  const Sdr p1{30, 60, -45}, p2{146.57, 52.24, -140.77};
  for (int c = 0; c < 3; ++c) {
    r(1, 1 + c) = static_cast<float>(c == 0 ? p1.s : c == 1 ? p1.d : p1.r);
    r(1, 4 + c) = static_cast<float>(c == 0 ? p2.s : c == 1 ? p2.d : p2.r);
  }
  finish_read_faults(false, true, true);
  const auto n2 = normal_of(p2);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(fsblk1.egfs(c + 1, 3, 1, 2), n2[static_cast<std::size_t>(c)], 1e-6);
  EXPECT_FLOAT_EQ(r(1, 10), -r(1, 6)) << "column 10: -rake of the last plane set";
}

}  // namespace
}  // namespace qor
