// The engine's second stage: individual misfits by plane choice and data
// error, global misfit by mean or maximum over a share of the faults, and
// the resets of the settings it makes.
//
// Fixtures whose angles are known by construction: under an Andersonian
// normal-faulting tensor (S1 vertical, S2 north, S3 east, r0 0.5) the shear
// on any plane striking north or south is straight down-dip (rake -90), so
// a plane given the rake -90 + d has the angle |d|.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "misfit_fixture.hpp"

namespace qor {
namespace {

using test::cross;
using test::FaultSet;
using test::load_faults;
using test::load_tensors;
using test::misfit_of;
using test::set_settings;
using test::Tensor;

const Tensor kNormal{{0, 0, 1}, cross({0, 1, 0}, {0, 0, 1}), {0, 1, 0}, 0.5};

// Angles of the planes (degrees) and rake ranges of the fixtures.
struct Fixture {
  int id;
  std::vector<double> a1, a2, range;
};

// Ten two-plane data; the first has the documented angles 20 and 60.
const Fixture kTwoPlanes{300,
                         {20, 5, 130, 44, 91, 12.5, 170, 60, 3, 89.9},
                         {60, 75, 2, 150, 30, 12, 100, 8, 179, 90.05},
                         {}};
// Three two-plane data: 33.3 % of them is no datum at all.
const Fixture kThree{300, {15, 40, 95}, {25, 10, 120}, {}};
// Rake ranges: the documented angle 10 with ranges 15 and 4, then others.
const Fixture kRanges{110, {10, 10, 30, 80, 2, 45, 120}, {}, {15, 4, 10, 0, 5, 50, 20}};

void load(const Fixture& f) {
  FaultSet s;
  s.id = f.id;
  for (std::size_t i = 0; i < f.a1.size(); ++i) {
    s.p1.push_back({0.0, 60.0, -90.0 + f.a1[i]});
    if (f.id == 300) s.p2.push_back({180.0, 40.0, -90.0 - f.a2[i]});
    if (f.id == 110) s.range.push_back(f.range[i]);
  }
  load_faults(s);
}

int count_to_explain(int nfs, float pct) {
  return static_cast<int>(static_cast<double>(nfs) * static_cast<double>(pct) / 100.0 + 1e-4);
}

// The expected individual misfits and global misfit, in double precision.
std::vector<double> expected_individual(const Fixture& f, int ifp, int iftm, int active) {
  std::vector<double> m;
  for (std::size_t i = 0; i < f.a1.size(); ++i) {
    const double a = f.a1[i];
    const double b = f.a2.empty() ? a : f.a2[i];
    double v = ifp == 1 ? a : ifp == 2 ? b : ifp == 3 ? (a + b) / 2 : ifp == 4 ? std::min(a, b) : (active == 1 ? a : b);
    if (iftm == 2) v = v >= 90.0 ? 180.0 : 0.0;
    if (iftm == 3) v = std::max(0.0, v - f.range[i]);
    m.push_back(v);
  }
  return m;
}

double expected_global(std::vector<double> m, int n2, int iftmg) {
  if (n2 == 0) return 0.0;
  std::sort(m.begin(), m.end());
  if (iftmg == 2) return m[static_cast<std::size_t>(n2 - 1)];
  double s = 0.0;
  for (int i = 0; i < n2; ++i) s += m[static_cast<std::size_t>(i)];
  return s / n2;
}

constexpr double kTol = 1e-3;  // degrees: single-precision angles of exact constructions

class GlobalTest : public test::MisfitTest {};

// Plane choice x data error x mean/max x share, on each fixture.
TEST_F(GlobalTest, EverySettingOnFixturesOfKnownAngles) {
  struct Setup {
    const Fixture* f;
    std::vector<int> planes, errors;
    const char* why;
  };
  const Setup setups[] = {
      {&kTwoPlanes, {1, 2, 3, 4, 5}, {1, 2}, "two planes"},
      {&kThree, {1, 2, 3, 4, 5}, {1, 2}, "three data"},
      {&kRanges, {1, 3, 4, 5}, {1, 3}, "rake ranges, one plane"},
  };
  int cases = 0;
  for (const Setup& s : setups) {
    load(*s.f);
    load_tensors({kNormal});
    const int nfs = fsblk1.nfs;
    fsblk1.iplactfs = fsblk1.nmultfs;  // "Input nb" takes the active plane set
    for (int mode : {1, 4}) {
      for (int ifp : s.planes) {
        for (int iftm : s.errors) {
          for (int iftmg : {1, 2}) {
            for (float pct : {100.0f, 70.0f, 33.3f}) {
              const int n2 = count_to_explain(nfs, pct);
              SCOPED_TRACE(std::string(s.why) + ": mode " + std::to_string(mode) + " plane " + std::to_string(ifp) +
                           " data error " + std::to_string(iftm) + " global " + std::to_string(iftmg) + " " +
                           std::to_string(pct) + "% (" + std::to_string(n2) + " of " + std::to_string(nfs) + ")");
              set_settings(ifp, iftm, iftmg, pct, n2);
              sttonfs2(1, 1, mode);
              const std::vector<double> m = expected_individual(*s.f, ifp, iftm, fsblk1.iplactfs);
              // The table holds the individual misfits in mode 4 only.
              for (int i = 1; i <= nfs && mode == 4; ++i) {
                EXPECT_NEAR(fsxsttblk.rfsxstt(i, 1, fsxsttblk.kftm), m[static_cast<std::size_t>(i - 1)], kTol)
                    << "fault " << i;
              }
              const float g = misfit_of(1);
              EXPECT_FALSE(std::isnan(g));
              EXPECT_NEAR(g, expected_global(m, n2, iftmg), kTol);
              ++cases;
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(tc_.out(), "") << "no setting here is out of range";
  EXPECT_EQ(cases, 2 * (5 * 2 * 2 * 3 * 2 + 4 * 2 * 2 * 3));
}

// The documented examples, cell by cell.
TEST_F(GlobalTest, DocumentedExamples) {
  struct Case {
    const Fixture* f;
    int ifp, iftm, fault;
    double m;
    const char* why;
  };
  const Case cases[] = {
      {&kTwoPlanes, 3, 1, 1, 40.0, "both planes, 20 and 60"},
      {&kTwoPlanes, 4, 1, 1, 20.0, "best plane, 20 and 60"},
      {&kTwoPlanes, 1, 2, 10, 0.0, "slip sense, 89.9"},
      {&kTwoPlanes, 2, 2, 10, 180.0, "slip sense, 90.05"},
      {&kRanges, 1, 3, 1, 0.0, "angle 10, range 15"},
      {&kRanges, 1, 3, 2, 6.0, "angle 10, range 4: the stored range, not half of it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    load(*c.f);
    load_tensors({kNormal});
    set_settings(c.ifp, c.iftm, 1, 100.0f, fsblk1.nfs);
    sttonfs2(1, 1, 4);
    EXPECT_NEAR(fsxsttblk.rfsxstt(c.fault, 1, fsxsttblk.kftm), c.m, kTol);
  }
}

TEST_F(GlobalTest, RankingGoesToTheSecondIntegerColumnOnlyWhenFewerCount) {
  load(kTwoPlanes);
  load_tensors({kNormal});
  for (int i = 1; i <= fsblk1.nfs; ++i) fsblk1.ifs(i, 2) = -1;
  set_settings(1, 1, 1, 100.0f, 10);
  sttonfs2(1, 1, 1);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(fsblk1.ifs(i, 2), -1) << "all faults count: no ranking";
  set_settings(1, 1, 2, 70.0f, 7);
  sttonfs2(1, 1, 1);
  // Plane-1 angles 20 5 130 44 91 12.5 170 60 3 89.9, ascending.
  const int rank[10] = {9, 2, 6, 1, 4, 8, 10, 5, 3, 7};
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(fsblk1.ifs(i, 2), rank[i - 1]) << "rank " << i;
  EXPECT_NEAR(misfit_of(1), 89.9, kTol) << "the 7th smallest";
}

// No datum to explain (33.3 % of 3 faults, or no fault loaded): the global
// misfit is 0, for the mean as for the maximum, never 0 / 0.
TEST_F(GlobalTest, NoDatumToExplainGivesZero) {
  load(kThree);
  load_tensors({kNormal, kNormal});
  for (int iftmg : {1, 2}) {
    set_settings(1, 1, iftmg, 33.3f, 0);
    sttblk1.rstt(1, test::kFtmCol) = -1.0f;
    sttonfs2(1, 1, 1);
    EXPECT_EQ(misfit_of(1), 0.0f) << "global error " << iftmg;
    EXPECT_EQ(fsinvblk.nfs2inva, 0) << "the count stays as the settings computed it";
  }
  FaultSet none;
  load_faults(none);
  fsblk1.islipfs = 1;
  fsblk1.nmultfs = 1;
  for (int iftmg : {1, 2}) {
    set_settings(1, 1, iftmg, 100.0f, 0);
    sttblk1.rstt(2, test::kFtmCol) = -1.0f;
    sttonfs2(2, 2, 4);
    EXPECT_EQ(misfit_of(2), 0.0f) << "no fault, global error " << iftmg;
  }
  EXPECT_EQ(tc_.out(), "");
}

// The engine's own resets: too many data to explain, or a global error
// outside 1..2, give one error block each, are stored, and the tensor's
// misfit is computed again with the corrected value.
TEST_F(GlobalTest, OutOfRangeSettingsAreResetOnce) {
  load(kTwoPlanes);
  load_tensors({kNormal, kNormal, kNormal});
  const std::string star(50, '*');
  const std::string blank = " ***" + std::string(44, ' ') + "***";
  const std::string head = test::lines({" " + star, " " + star, blank,
                                        " ***          subroutine   sttonfs              ***", blank,
                                        " ***                   ERROR                    ***", blank, " " + star,
                                        " " + star});
  const std::string tail = test::lines({" ===> HIT RETURN TO CONTINUE", " " + star});
  const double mean = expected_global(expected_individual(kTwoPlanes, 1, 1, 1), 10, 1);

  tc_.set_keyboard("\n");
  set_settings(1, 1, 1, 100.0f, 12);
  sttonfs2(1, 3, 1);
  EXPECT_EQ(tc_.out(), head + test::lines({" total nb of data =     10", " nb of data to invert =     12",
                                           " ==> reset nb of data to invert =     10"}) + tail);
  EXPECT_EQ(fsinvblk.nfs2inva, 10);
  for (int it = 1; it <= 3; ++it) EXPECT_NEAR(misfit_of(it), mean, kTol) << "tensor " << it;

  tc_.clear();
  tc_.set_keyboard("\n");
  set_settings(1, 1, 3, 100.0f, 10);
  sttonfs2(1, 3, 1);
  EXPECT_EQ(tc_.out(), head + test::lines({" global error index =    3", " ==> reset global error index =    1"}) +
                           tail);
  EXPECT_EQ(fsinvblk.iftmg2inva, 1);
  for (int it = 1; it <= 3; ++it) EXPECT_NEAR(misfit_of(it), mean, kTol) << "tensor " << it;
}

// The rake-range error on data without rake ranges: a warning for every
// tensor, and the plain angle.
TEST_F(GlobalTest, RakeRangeErrorWithoutRangesWarnsForEachTensor) {
  load(kTwoPlanes);
  load_tensors({kNormal, kNormal});
  set_settings(1, 3, 1, 100.0f, 10);
  tc_.set_keyboard("\n\n");
  sttonfs2(1, 2, 1);
  const std::string slash(50, '/');
  const std::string block = test::lines(
      {" " + slash, " ///          subroutine   sttonfs              ///",
       " ///                  WARNING                   ///", " " + slash, " inversion parameters:",
       " iftm2inva   =    3", " ftm type    = rake range difference", " with fault data:", " Rake range  = F",
       " Data name   = FPS: FAULT PLANE SOLUTION", " Data ID     =  300", " ==>INCORRECT DATA TYPE",
       " ==>USING STANDARD RAKE ERROR INSTEAD", " ===> HIT RETURN TO CONTINUE", " " + slash});
  EXPECT_EQ(tc_.out(), block + block);
  EXPECT_NEAR(misfit_of(2), expected_global(expected_individual(kTwoPlanes, 1, 1, 1), 10, 1), kTol);
  EXPECT_EQ(fsinvblk.iftm2inva, 3) << "the setting is not changed";
}

}  // namespace
}  // namespace qor
