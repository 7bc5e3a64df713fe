// The misfit engine's first stage against an independent double-precision
// reference (built from strike, dip and rake in the A&R convention and from
// the tensor's axes, not from the program's frames), against closed forms,
// against itself (predicted rake and matching ratio give no misfit), and
// bit for bit against a plain single-precision transcription of its
// formulas (the speed-ups must not change a stored value).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "misfit_fixture.hpp"
#include "shell/text.hpp"

namespace qor {
namespace {

using test::cross;
using test::deg_d;
using test::FaultSet;
using test::Lcg;
using test::random_plane;
using test::line_ap;
using test::load_faults;
using test::load_tensors;
using test::make_tensor;
using test::misfit_of;
using test::Plane;
using test::Reference;
using test::reference;
using test::set_settings;
using test::Tensor;
using test::V3;


// Ten faults of a type, with a few planes of special orientation first.
FaultSet fault_set(int id, Lcg& g) {
  FaultSet s;
  s.id = id;
  const std::vector<Plane> special = {{0.0, 90.0, 0.0}, {90.0, 45.0, -90.0}, {200.0, 30.0, 120.0}};
  for (int i = 0; i < 10; ++i) {
    s.p1.push_back(i < 3 ? special[static_cast<std::size_t>(i)] : random_plane(g));
    s.p2.push_back(random_plane(g));
    s.range.push_back(g.uniform(0.0, 30.0));
  }
  return s;
}

std::vector<Tensor> tensor_set() {
  // S1 azimuth, plunge, S3 turn about S1, r0: Andersonian regimes, oblique
  // ones, and the ends of the r0 range.
  return {make_tensor(0.0, 90.0, 0.0, 0.5),    make_tensor(30.0, 0.0, 90.0, 0.3),
          make_tensor(120.0, 5.0, 10.0, 0.0),  make_tensor(210.0, 40.0, 70.0, 1.0),
          make_tensor(300.0, 65.0, 140.0, 0.7), make_tensor(75.0, 20.0, 200.0, 0.15),
          make_tensor(160.0, 80.0, 300.0, 0.9), make_tensor(350.0, 33.0, 33.0, 0.45)};
}

double wrap180(double a) {
  a = std::fmod(a, 360.0);
  if (a > 180.0) a -= 360.0;
  if (a <= -180.0) a += 360.0;
  return a;
}

// Tolerances of the comparison with the double-precision reference: the
// single-precision engine differs by rounding of unit vectors (~1e-7) seen
// through an arc cosine.
constexpr double kAngleTol = 0.02;      // degrees, for angles in [1, 179]
constexpr double kCosTol = 1e-6;        // cosines of angles nearer 0 or 180
constexpr double kStressTol = 1e-5;     // tau and sigma
constexpr double kRatioTol = 1e-4;      // matching ratio, where |b| >= 1e-3
constexpr double kMinTau = 1e-3;        // below it the shear direction is noise

class EngineTest : public test::MisfitTest {};

TEST_F(EngineTest, ModesTwoToFourMatchTheDoublePrecisionReference) {
  Lcg g(12345);
  const std::vector<Tensor> ts = tensor_set();
  const Fsxsttblk& x = fsxsttblk;
  int compared = 0;
  for (int id : {100, 110, 300}) {
    const FaultSet fs = fault_set(id, g);
    load_faults(fs);
    load_tensors(ts);
    // Mode 1 leaves the table alone: its misfits are checked against these
    // modes' in mode_one_test.cpp.
    for (int mode = 2; mode <= 4; ++mode) {
      set_settings(3, 1, 1, 100.0f, fsblk1.nfs);
      fsxsttblk.rfsxstt.release();
      sttonfs2(1, static_cast<int>(ts.size()), mode);
      for (int it = 1; it <= static_cast<int>(ts.size()); ++it) {
        for (int i = 1; i <= fsblk1.nfs; ++i) {
          for (int p = 1; p <= fsblk1.nmultfs; ++p) {
            const Plane& pl = p == 1 ? fs.p1[static_cast<std::size_t>(i - 1)] : fs.p2[static_cast<std::size_t>(i - 1)];
            const Reference r = reference(ts[static_cast<std::size_t>(it - 1)], pl);
            SCOPED_TRACE("type " + std::to_string(id) + " mode " + std::to_string(mode) + " tensor " +
                         std::to_string(it) + " fault " + std::to_string(i) + " plane " + std::to_string(p));
            EXPECT_NEAR(x.rfsxstt(i, it, x.ktau(p)), r.tau, kStressTol);
            EXPECT_NEAR(x.rfsxstt(i, it, x.ksign(p)), r.sigma, kStressTol);
            if (mode == 4 && std::fabs(r.b) >= 1e-3 && r.code_sure) {
              const double m = x.rfsxstt(i, it, x.kr0match(p));
              if (r.r0match >= 0.0 && r.r0match <= 1.0) {
                EXPECT_NEAR(m, r.r0match, kRatioTol);
              } else {
                EXPECT_EQ(static_cast<float>(m), static_cast<float>(r.r0match)) << "code";
              }
            }
            if (r.tau < kMinTau) continue;
            const double d = x.rfsxstt(i, it, x.kdrake(p));
            if (r.drake >= 1.0 && r.drake <= 179.0) {
              EXPECT_NEAR(d, r.drake, kAngleTol);
            } else {
              EXPECT_NEAR(std::cos(test::rad_d(d)), r.cosine, kCosTol);
            }
            if (mode >= 3) {
              EXPECT_NEAR(wrap180(deg_d(x.rfsxstt(i, it, x.kprake(p))) - r.prake), 0.0, kAngleTol);
              const double pr = x.rfsxstt(i, it, x.kprake(p));
              EXPECT_TRUE(pr > -test::kPi - 1e-6 && pr <= test::kPi + 1e-6) << pr;
            }
            ++compared;
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 900) << "most of the 960 plane-tensor pairs must be compared";
}

// Closed forms (published with the task): Andersonian normal faulting,
// S1 vertical, S3 east, r0 0.5, fault 0/60: the shear is down-dip, tau =
// sin 60 cos 60 = 0.4330, sigma = cos^2 60 = 0.25; strike-slip, S1 north,
// S2 vertical, S3 east, r0 0.5, planes 30/89 and 330/89.
TEST_F(EngineTest, AndersonianAndStrikeSlipClosedForms) {
  const Tensor normal{{0, 0, 1}, cross({0, 1, 0}, {0, 0, 1}), {0, 1, 0}, 0.5};
  const Tensor strike_slip{{1, 0, 0}, cross({0, 1, 0}, {1, 0, 0}), {0, 1, 0}, 0.5};
  struct Case {
    const Tensor* t;
    Plane p;
    double drake;
    const char* why;
  };
  const std::vector<Case> cases = {
      {&normal, {0, 60, -90}, 0.0, "normal slip down-dip"},
      {&normal, {0, 60, -80}, 10.0, "10 degrees off"},
      {&normal, {0, 60, -100}, 10.0, "10 degrees off, other side"},
      {&normal, {0, 60, 90}, 180.0, "reverse slip: opposite sense"},
      {&normal, {0, 60, 0}, 90.0, "strike-slip on a dip-slip shear"},
      {&strike_slip, {30, 89, 0}, 0.577, "left-lateral on N30E"},
      {&strike_slip, {330, 89, 180}, 0.577, "right-lateral on N330E"},
      {&strike_slip, {30, 89, 180}, 179.423, "wrong sense on N30E"},
      {&strike_slip, {330, 89, 0}, 179.423, "wrong sense on N330E"},
  };
  constexpr double kTol = 0.01;
  FaultSet fs;
  for (const Case& c : cases) fs.p1.push_back(c.p);
  load_faults(fs);
  load_tensors({normal, strike_slip});
  set_settings(1, 1, 1, 100.0f, fsblk1.nfs);
  sttonfs2(1, 2, 4);
  const Fsxsttblk& x = fsxsttblk;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.why);
    const int i = static_cast<int>(k) + 1;
    const int it = c.t == &normal ? 1 : 2;
    EXPECT_NEAR(x.rfsxstt(i, it, x.kdrake(1)), c.drake, kTol);
    if (it == 1) {
      EXPECT_NEAR(x.rfsxstt(i, it, x.ktau(1)), 0.4330, 1e-4);
      EXPECT_NEAR(x.rfsxstt(i, it, x.ksign(1)), 0.25, 1e-5);
      EXPECT_NEAR(deg_d(x.rfsxstt(i, it, x.kprake(1))), -90.0, kTol);
    }
  }
}

// A fault rebuilt with its predicted rake, and a tensor given the matching
// ratio as r0, leave no misfit.
TEST_F(EngineTest, PredictedRakeAndMatchingRatioLeaveNoMisfit) {
  constexpr double kNoMisfit = 0.05;  // degrees
  Lcg g(12345);
  const std::vector<Tensor> ts = tensor_set();
  FaultSet fs;
  for (int i = 0; i < 30; ++i) fs.p1.push_back(random_plane(g));
  load_faults(fs);
  load_tensors(ts);
  set_settings(1, 1, 1, 100.0f, fsblk1.nfs);
  sttonfs2(1, static_cast<int>(ts.size()), 4);
  const Fsxsttblk& x = fsxsttblk;
  const int nt = static_cast<int>(ts.size());
  const int nf = fsblk1.nfs;
  std::vector<float> prake(static_cast<std::size_t>(nf * nt)), r0m(prake.size()), tau(prake.size());
  for (int it = 1; it <= nt; ++it) {
    for (int i = 1; i <= nf; ++i) {
      const std::size_t k = static_cast<std::size_t>((it - 1) * nf + i - 1);
      prake[k] = x.rfsxstt(i, it, x.kprake(1));
      r0m[k] = x.rfsxstt(i, it, x.kr0match(1));
      tau[k] = x.rfsxstt(i, it, x.ktau(1));
    }
  }
  int checked = 0;
  // Each tensor against its own faults rebuilt with the predicted rakes.
  for (int it = 1; it <= nt; ++it) {
    FaultSet rebuilt = fs;
    for (int i = 1; i <= nf; ++i) {
      rebuilt.p1[static_cast<std::size_t>(i - 1)].rake = deg_d(prake[static_cast<std::size_t>((it - 1) * nf + i - 1)]);
    }
    load_faults(rebuilt);
    sttonfs2(it, it, 2);
    for (int i = 1; i <= nf; ++i) {
      if (tau[static_cast<std::size_t>((it - 1) * nf + i - 1)] <= 1e-3f) continue;
      SCOPED_TRACE("predicted rake, tensor " + std::to_string(it) + " fault " + std::to_string(i));
      EXPECT_LT(x.rfsxstt(i, it, x.kdrake(1)), kNoMisfit);
      ++checked;
    }
  }
  // One tensor slot per pair whose matching ratio lies in [0, 1].
  load_faults(fs);
  std::vector<std::pair<int, int>> slots;  // (fault, slot)
  int slot = 0;
  for (int it = 1; it <= nt; ++it) {
    for (int i = 1; i <= nf; ++i) {
      const float r = r0m[static_cast<std::size_t>((it - 1) * nf + i - 1)];
      if (r < 0.0f || r > 1.0f) continue;
      Tensor t = ts[static_cast<std::size_t>(it - 1)];
      t.r0 = r;
      test::set_tensor(++slot, t);
      slots.emplace_back(i, slot);
    }
  }
  ASSERT_GT(slot, 20);
  sttonfs2(1, slot, 2);
  for (const auto& [i, s] : slots) {
    if (x.rfsxstt(i, s, x.ktau(1)) <= 1e-3f) continue;
    SCOPED_TRACE("matching ratio, slot " + std::to_string(s) + " fault " + std::to_string(i));
    EXPECT_LT(x.rfsxstt(i, s, x.kdrake(1)), kNoMisfit);
    ++checked;
  }
  EXPECT_GT(checked, 200);
}

// A plain transcription of the engine's formulas, one fault plane at a
// time, through the matrix routines of the maths library.
struct Plain {
  float drake, tau, sigma, prake, r0match;
};
Plain plain_engine(int it, int ifs, int p) {
  Mat3 e, es, g;
  const float* sg = &sttblk1.sgstt(1, 1, it);
  std::memcpy(g.data(), &fsblk1.egfs(1, 1, ifs, p), 9 * sizeof(float));
  Mat3 s;
  std::memcpy(s.data(), sg, 9 * sizeof(float));
  mtrans(e, s);
  m33x33(es, e, g);
  const float w = 1.0f - sttblk1.rstt(it, test::kR0Col);
  float fre[3];
  for (int i = 1; i <= 3; ++i) fre[i - 1] = es(1, 3) * es(1, i) + w * es(2, 3) * es(2, i);
  Plain r{};
  r.tau = std::sqrt(fre[0] * fre[0] + fre[1] * fre[1]);
  r.sigma = fre[2];
  if (r.tau == 0.0f) {
    r.drake = 0.0f;
  } else {
    const float c = fre[0] / r.tau;
    r.drake = std::fabs(c) < 1.0f ? deg(std::acos(c)) : (c <= 0.0f ? 180.0f : 0.0f);
  }
  const float rake = fsblk1.rfs(ifs, fsblk1.jfsacol(fsblk1.ivrak(p)));
  if (r.tau == 0.0f) {
    r.prake = 0.0f;
  } else {
    r.prake = fre[1] >= 0.0f ? rake - rad(r.drake) : rake + rad(r.drake);
  }
  float period = rad(360.0f);
  moducr(&r.prake, &r.prake, period, 1);
  const float a = es(1, 2) * es(1, 3);
  const float b = es(2, 2) * es(2, 3);
  float v;
  if (b == 0.0f) {
    v = -0.08f;
  } else {
    v = 1.0f + a / b;
    if (v > 1.0f) v = 1.08f;
    else if (v < 0.0f) v = -0.08f;
  }
  const float t = (es(1, 1) * es(1, 3) + es(2, 1) * es(2, 3)) - es(2, 1) * es(2, 3) * v;
  r.r0match = t < 0.0f ? -0.09f : v;
  return r;
}

TEST_F(EngineTest, StoresExactlyWhatAPlainTranscriptionComputes) {
  Lcg g(12345);
  FaultSet fs;
  fs.id = 300;
  // Planes whose normal or slip lies along a principal axis of tensor 1
  // (zero shear, zero b), then random planes.
  fs.p1 = {{0, 90, 0}, {90, 90, 90}, {0, 0, 0}};
  fs.p2 = {{0, 45, 90}, {270, 10, -30}, {45, 45, 45}};
  for (int i = 0; i < 57; ++i) {
    fs.p1.push_back(random_plane(g));
    fs.p2.push_back(random_plane(g));
  }
  load_faults(fs);
  std::vector<Tensor> ts = tensor_set();
  ts.push_back({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.25});
  load_tensors(ts);
  set_settings(3, 1, 1, 100.0f, fsblk1.nfs);
  const int nt = static_cast<int>(ts.size());
  sttonfs2(1, nt, 4);
  const Fsxsttblk& x = fsxsttblk;
  for (int it = 1; it <= nt; ++it) {
    for (int i = 1; i <= fsblk1.nfs; ++i) {
      for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE("tensor " + std::to_string(it) + " fault " + std::to_string(i) + " plane " + std::to_string(p));
        const Plain r = plain_engine(it, i, p);
        EXPECT_EQ(x.rfsxstt(i, it, x.kdrake(p)), r.drake);
        EXPECT_EQ(x.rfsxstt(i, it, x.ktau(p)), r.tau);
        EXPECT_EQ(x.rfsxstt(i, it, x.ksign(p)), r.sigma);
        EXPECT_EQ(x.rfsxstt(i, it, x.kprake(p)), r.prake);
        EXPECT_EQ(x.rfsxstt(i, it, x.kr0match(p)), r.r0match);
      }
    }
  }
  // The global misfit of "both planes", in fault order.
  for (int it = 1; it <= nt; ++it) {
    float sum = 0.0f;
    for (int i = 1; i <= fsblk1.nfs; ++i) sum = sum + (plain_engine(it, i, 1).drake + plain_engine(it, i, 2).drake) / 2.0f;
    EXPECT_EQ(misfit_of(it), sum / static_cast<float>(fsblk1.nfs)) << "tensor " << it;
  }
}

// Which cells each mode writes: prefilled with a sentinel, every cell
// outside the computed planes, layers, faults and tensors keeps it.
TEST_F(EngineTest, CellsOutsideTheComputedRangeKeepTheirValues) {
  constexpr float kSentinel = -777.0f;
  Lcg g(12345);
  FaultSet fs = fault_set(300, g);
  load_faults(fs);
  load_tensors(tensor_set());
  const Fsxsttblk& x = fsxsttblk;
  struct Case {
    int mode, ifp;
    std::vector<int> layers;  // layers written, for faults 1..nfs of tensors 3..5
    const char* why;
  };
  const std::vector<Case> cases = {
      {1, 1, {}, "mode 1, first plane: the misfit variable only"},
      {1, 2, {}, "mode 1, second plane"},
      {1, 3, {}, "mode 1, both planes"},
      {1, 4, {}, "mode 1, best plane"},
      {1, 5, {}, "mode 1, the active plane"},
      {7, 1, {}, "another mode acts as mode 1"},
      {2, 1, {1, 2, 3, 6, 7, 8, 11}, "mode 2: stresses of both planes whatever the choice"},
      {3, 2, {1, 2, 3, 4, 6, 7, 8, 9, 11}, "mode 3: and the predicted rakes"},
      {4, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "mode 4: every layer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fsxsttblk.rfsxstt.release();
    const int nf = fsblk1.nfs;
    for (int it = 2; it <= 6; ++it)
      for (int i = 1; i <= nf + 2; ++i)
        for (int k = 1; k <= 11; ++k) fsxsttblk.rfsxstt.cell(i, it, k) = kSentinel;
    set_settings(c.ifp, 1, 1, 100.0f, nf);
    sttonfs2(3, 5, c.mode);
    for (int it = 2; it <= 6; ++it) {
      for (int i = 1; i <= nf + 2; ++i) {
        for (int k = 1; k <= 11; ++k) {
          bool written = it >= 3 && it <= 5 && i <= nf;
          written = written && std::find(c.layers.begin(), c.layers.end(), k) != c.layers.end();
          if (written) {
            EXPECT_NE(x.rfsxstt(i, it, k), kSentinel) << "tensor " << it << " fault " << i << " layer " << k;
          } else {
            EXPECT_EQ(x.rfsxstt(i, it, k), kSentinel) << "tensor " << it << " fault " << i << " layer " << k;
          }
        }
      }
    }
    for (int it : {2, 6}) EXPECT_EQ(sttblk1.rstt(it, test::kFtmCol), 0.0f) << "misfit of tensor " << it;
  }
}

TEST_F(EngineTest, RefusesFaultsWithoutSlipAndTensorsWithoutRatio) {
  const std::string slash(50, '/');
  const std::string head = test::lines({" " + slash, " ///          subroutine   sttonfs              ///",
                                        " ///                  WARNING                   ///", " " + slash});
  const std::string tail = test::lines({" ===> HIT RETURN TO CONTINUE", " " + slash});
  FaultSet fs;
  fs.p1 = {{10, 50, 20}};
  load_faults(fs);
  load_tensors({make_tensor(0, 90, 0, 0.5)});
  sttblk2.varsttnam(sttblk1.ivftmstt) = "misfit    ";
  set_settings(1, 1, 1, 100.0f, 1);

  fsblk1.islipfs = 0;
  fsblk1.itypfs = 9;
  fsblk1.idtypfs(9) = 400;
  fsblk2.typfsnam(9) = "FAULT PLANE              ";
  tc_.set_keyboard("\n\n");
  sttonfs2(1, 1, 4);
  EXPECT_EQ(tc_.out(), head + test::lines({" Data name = FAULT PLANE              ", " Data ID   =  400",
                                           " INCORRECT DATA TYPE", " NEED FAULT + SLIP DATA",
                                           " ===> EXITING WITHOUT ACTION"}) + tail);
  tc_.clear();
  fsblk1.islipfs = 1;
  sttblk1.lr0stt = 0;
  sttblk1.itypstt = 0;
  sttblk1.idtypstt(0) = 0;
  sttblk2.typsttnam(0) = "STRESS (NONE YET)        ";
  sttonfs2(1, 1, 4);
  EXPECT_EQ(tc_.out(), head + test::lines({" Data name = STRESS (NONE YET)        ", " Data ID   =    0",
                                           " INCORRECT DATA TYPE", " NEED R0 + AXIS DATA",
                                           " ===> EXITING WITHOUT ACTION"}) + tail);
  EXPECT_EQ(fsxsttblk.rfsxstt.bytes(), 0u) << "no cell written";
  EXPECT_EQ(misfit_of(1), 0.0f);
  EXPECT_EQ(sttblk2.varsttnam(sttblk1.ivftmstt), "misfit    ") << "no new name";
}

// A shear of 3e-21 squares into the subnormal range: tau is rounded so far
// that c = tau13 / tau leaves [-1, 1] by more than 1e-6.  The angle is set
// (0 or 180) and reported; the next planes go on.
TEST_F(EngineTest, CosineBeyondOneIsSetAndReported) {
  // Find a tiny shear whose rounding pushes |c| beyond 1.000001.
  float f = 3e-21f;
  for (int k = 0; k < 1000 && !(f / std::sqrt(f * f) > 1.000001f); ++k) f = std::nextafter(f, 1.0f);
  ASSERT_GT(f / std::sqrt(f * f), 1.000001f);
  FaultSet fs;
  // Fault 3, reverse slip on a plane striking along S1: up-dip shear.
  fs.p1 = {{0, 0, 0}, {0, 0, 0}, {0, 60, 90}};
  load_faults(fs);
  // Tensor axes north, east, down; fault frames slip north (or south),
  // normal tilted by f towards north: tau13 = +-f, tau23 = 0.
  load_tensors({{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.5}});
  for (int i = 1; i <= 2; ++i) {
    const float sgn = i == 1 ? 1.0f : -1.0f;
    const float frame[9] = {sgn, 0, 0, 0, sgn, 0, f, 0, 1};
    std::memcpy(&fsblk1.egfs(1, 1, i, 1), frame, sizeof frame);
  }
  set_settings(1, 1, 1, 100.0f, 3);
  tc_.set_keyboard("\n\n");
  sttonfs2(1, 1, 2);
  const Fsxsttblk& x = fsxsttblk;
  EXPECT_EQ(x.rfsxstt(1, 1, x.kdrake(1)), 0.0f);
  EXPECT_EQ(x.rfsxstt(2, 1, x.kdrake(1)), 180.0f);
  EXPECT_NEAR(x.rfsxstt(3, 1, x.kdrake(1)), 0.0f, 0.01f) << "the next fault is computed";
  const float misfit = misfit_of(1);
  const std::string reports = tc_.out();
  // Mode 1 keeps the angles to itself, and reports the same planes.
  fsxsttblk.rfsxstt.release();
  tc_.clear();
  tc_.set_keyboard("\n\n");
  sttblk1.rstt(1, test::kFtmCol) = -1.0f;
  sttonfs2(1, 1, 1);
  EXPECT_EQ(tc_.out(), reports);
  EXPECT_EQ(misfit_of(1), misfit);
  EXPECT_EQ(fsxsttblk.rfsxstt.bytes(), 0u);
  const std::string star(50, '*');
  const std::string blank = " ***" + std::string(44, ' ') + "***";
  auto block = [&](const std::string& n, const std::string& tau13, const std::string& cosine,
                   const std::string& set) {
    return test::lines({" " + star, " " + star, blank, " ***          subroutine   sttonfs              ***",
                        blank, " ***                   ERROR                    ***", blank, " " + star, " " + star,
                        " stress tensor # =      1", " fault slip    # =      " + n, " tau13           = " + tau13,
                        " tau23           =  0.00000", " tau             =  0.00000", " cos(drake)      = " + cosine,
                        " ==> Set Drake   = " + set, " ===> HIT RETURN TO CONTINUE", " " + star});
  };
  // The cosine as gfortran's F8.5 writes it: the exact binary value rounded.
  char cpos[16], cneg[16];
  const float c = f / std::sqrt(f * f);
  std::snprintf(cpos, sizeof cpos, "%8.5f", static_cast<double>(c));
  std::snprintf(cneg, sizeof cneg, "%8.5f", static_cast<double>(-c));
  EXPECT_EQ(reports, block("1", " 0.00000", cpos, " 0.00000") + block("2", "-0.00000", cneg, "********"));
}

// The name of the misfit variable, also when no tensor is computed.
TEST_F(EngineTest, NamesTheMisfitVariableAfterTheSettings) {
  FaultSet fs;
  fs.p1 = {{10, 50, 20}};
  load_faults(fs);
  load_tensors({make_tensor(0, 90, 0, 0.5)});
  struct Case {
    int ifp;
    float pct;
    const char* name;
    const char* why;
  };
  const Case cases[] = {
      {1, 100.0f, "ftm1.100.0", "the per cent sign falls beyond 10 characters"},
      {4, 50.0f, "ftm4.50.0%", "the documented example"},
      {3, 33.3f, "ftm3.33.3%", "one decimal"},
      {5, 0.0f, "ftm5.0.0% ", "blank-padded to 10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    set_settings(c.ifp, 1, 1, c.pct, 1);
    sttonfs2(1, 0, 1);
    EXPECT_EQ(sttblk2.varsttnam(sttblk1.ivftmstt), c.name);
  }
  EXPECT_EQ(fsxsttblk.rfsxstt.bytes(), 0u) << "an empty range computes nothing";
}

}  // namespace
}  // namespace qor
