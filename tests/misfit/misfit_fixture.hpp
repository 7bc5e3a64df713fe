// misfit_fixture -- fault and tensor sets for the misfit tests, filled as
// the readers leave the records (no reader is involved), and the
// double-precision stress reference the engine is checked against.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "faults/faults.hpp"
#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "support/test_console.hpp"
#include "tensors/tensors.hpp"

namespace qor::test {

inline constexpr double kPi = 3.14159265358979323846;
inline double rad_d(double deg) { return deg * kPi / 180.0; }
inline double deg_d(double rad) { return rad * 180.0 / kPi; }

struct V3 {
  double x, y, z;
};
inline double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline V3 scale(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline V3 sub(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 unit(V3 a) { return scale(a, 1.0 / std::sqrt(dot(a, a))); }
// A line of azimuth az and plunge pl (degrees): north, east, down.
inline V3 line_ap(double az, double pl) {
  return {std::cos(rad_d(pl)) * std::cos(rad_d(az)), std::cos(rad_d(pl)) * std::sin(rad_d(az)),
          std::sin(rad_d(pl))};
}

// One fault plane in the A&R convention (degrees): strike clockwise from
// north, dip to the right of the strike, rake from the strike in the plane,
// 90 reverse, -90 normal, 0 left-lateral.
struct Plane {
  double strike, dip, rake;
};
inline V3 ar_strike_dir(const Plane& p) { return {std::cos(rad_d(p.strike)), std::sin(rad_d(p.strike)), 0.0}; }
inline V3 ar_updip_dir(const Plane& p) {
  const double s = rad_d(p.strike), d = rad_d(p.dip);
  return {std::cos(d) * std::sin(s), -std::cos(d) * std::cos(s), -std::sin(d)};
}
// Slip of the hanging wall: cos(rake) along the strike, sin(rake) up-dip.
inline V3 ar_slip(const Plane& p) {
  return {std::cos(rad_d(p.rake)) * ar_strike_dir(p).x + std::sin(rad_d(p.rake)) * ar_updip_dir(p).x,
          std::cos(rad_d(p.rake)) * ar_strike_dir(p).y + std::sin(rad_d(p.rake)) * ar_updip_dir(p).y,
          std::sin(rad_d(p.rake)) * ar_updip_dir(p).z};
}
// Downward normal (minus the A&R normal, which points up).
inline V3 ar_down_normal(const Plane& p) {
  const double s = rad_d(p.strike), d = rad_d(p.dip);
  return {std::sin(d) * std::sin(s), -std::sin(d) * std::cos(s), std::cos(d)};
}

// A stress tensor as axes and ratio.
// A small linear congruential generator: the same faults on every machine.
class Lcg {
 public:
  explicit Lcg(std::uint64_t seed) : state_(seed) {}
  double uniform(double lo, double hi) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return lo + (hi - lo) * static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }

 private:
  std::uint64_t state_;
};

inline Plane random_plane(Lcg& g) {
  return {g.uniform(0.0, 360.0), g.uniform(3.0, 88.0), g.uniform(-180.0, 180.0)};
}

struct Tensor {
  V3 s1, s2, s3;
  double r0;
};
// S1 from azimuth and plunge; S3 perpendicular to it, turned by psi
// (degrees) about S1 from the horizontal; S2 = S3 x S1.
inline Tensor make_tensor(double az1, double pl1, double psi, double r0) {
  const V3 s1 = line_ap(az1, pl1);
  V3 h = cross(s1, {0.0, 0.0, 1.0});
  if (dot(h, h) < 1e-20) h = {0.0, 1.0, 0.0};
  h = unit(h);
  const V3 k = cross(s1, h);
  const double c = std::cos(rad_d(psi)), s = std::sin(rad_d(psi));
  const V3 s3 = unit({c * h.x + s * k.x, c * h.y + s * k.y, c * h.z + s * k.z});
  return {s1, cross(s3, s1), s3, r0};
}

// What the engine should give for one plane, in double precision.
struct Reference {
  double drake;   // degrees [0, 180]
  double cosine;  // cos(drake)
  double tau, sigma;
  double prake;   // degrees
  double r0match; // ratio or code
  double b;       // the denominator of the ratio
  bool code_sure; // the code is not decided at a rounding boundary
};

inline Reference reference(const Tensor& t, const Plane& p) {
  const V3 n = ar_down_normal(p);
  const V3 u = ar_slip(p);
  const V3 e2 = cross(n, u);
  const double l1 = 1.0, l2 = 1.0 - t.r0;
  const double n1 = dot(t.s1, n), n2 = dot(t.s2, n);
  const V3 tr = {l1 * n1 * t.s1.x + l2 * n2 * t.s2.x, l1 * n1 * t.s1.y + l2 * n2 * t.s2.y,
                 l1 * n1 * t.s1.z + l2 * n2 * t.s2.z};
  Reference r{};
  r.sigma = dot(tr, n);
  const V3 shear = sub(tr, scale(n, r.sigma));
  r.tau = std::sqrt(dot(shear, shear));
  r.cosine = r.tau > 0.0 ? dot(shear, u) / r.tau : 1.0;
  r.drake = deg_d(std::acos(std::fmax(-1.0, std::fmin(1.0, r.cosine))));
  r.prake = deg_d(std::atan2(dot(shear, ar_updip_dir(p)), dot(shear, ar_strike_dir(p))));
  const double a = dot(t.s1, e2) * n1;
  r.b = dot(t.s2, e2) * n2;
  double v = -0.08;
  r.code_sure = true;
  if (r.b != 0.0) {
    const double ratio = 1.0 + a / r.b;
    v = ratio > 1.0 ? 1.08 : ratio < 0.0 ? -0.08 : ratio;
    if (std::fabs(ratio) < 1e-4 || std::fabs(ratio - 1.0) < 1e-4) r.code_sure = false;
  }
  const double sense = dot(t.s1, u) * n1 + (1.0 - v) * dot(t.s2, u) * n2;
  if (std::fabs(sense) < 1e-5) r.code_sure = false;
  r.r0match = sense < 0.0 ? -0.09 : v;
  return r;
}

// Records of a loaded fault set: type index and id, and for each fault its
// planes (and rake range, degrees, for type 110).  The columns are those of
// the fixture, not of the type's file layout: the engine reaches them
// through jfsacol and ivrak only.
struct FaultSet {
  int id = 100;  // 100, 110, 300 or 313
  std::vector<Plane> p1, p2;
  std::vector<double> range;
};

inline void load_faults(const FaultSet& s) {
  static const Fsblk1 kEmpty{};
  fsblk1 = kEmpty;
  Fsblk1& b = fsblk1;
  const int index = s.id == 100 ? 1 : s.id == 110 ? 2 : s.id == 300 ? 5 : 6;
  b.itypfs = index;
  b.idtypfs(index) = s.id;
  fsblk2.typfsnam(index) = s.id == 100   ? "FAULT+SLIP               "
                           : s.id == 110 ? "FAULT+SLIP+RAKE.RANGE    "
                           : s.id == 300 ? "FPS: FAULT PLANE SOLUTION"
                                         : "FPS+3D coord             ";
  b.islipfs = 1;
  b.irrfs = s.id == 110 ? 1 : 0;
  b.nmultfs = s.id >= 300 ? 2 : 1;
  b.iplactfs = 1;
  // strike, dip, rake of plane 1 in columns 1..3, of plane 2 in 4..6; the
  // rake range of type 110 in column 4.
  for (int k = 1; k <= 6; ++k) b.jfsacol(k) = k;
  b.ivrak(1) = 3;
  b.ivrak(2) = 6;
  b.ivrrfs = 4;
  b.nfs = static_cast<int>(s.p1.size());
  for (int i = 1; i <= b.nfs; ++i) {
    for (int p = 1; p <= b.nmultfs; ++p) {
      const Plane& q = p == 1 ? s.p1[static_cast<std::size_t>(i - 1)] : s.p2[static_cast<std::size_t>(i - 1)];
      const float st = static_cast<float>(rad_d(q.strike));
      const float di = static_cast<float>(rad_d(q.dip));
      const float ra = static_cast<float>(rad_d(q.rake));
      const float mra = -ra;
      b.rfs(i, 3 * (p - 1) + 1) = st;
      b.rfs(i, 3 * (p - 1) + 2) = di;
      b.rfs(i, 3 * (p - 1) + 3) = ra;
      eu2se123(&b.egfs(1, 1, i, p), &st, &di, &mra, 1, 1);
    }
    if (s.id == 110) b.rfs(i, 4) = static_cast<float>(rad_d(s.range[static_cast<std::size_t>(i - 1)]));
  }
}

// Tensors 1..n of a type-250 set: r0 in column 7, the misfit in column 8.
inline constexpr int kR0Col = 7;
inline constexpr int kFtmCol = 8;

inline void set_tensor(int it, const Tensor& t) {
  Sttblk1& b = sttblk1;
  const V3 s[3] = {t.s1, t.s2, t.s3};
  for (int k = 1; k <= 3; ++k) {
    b.sgstt(1, k, it) = static_cast<float>(s[k - 1].x);
    b.sgstt(2, k, it) = static_cast<float>(s[k - 1].y);
    b.sgstt(3, k, it) = static_cast<float>(s[k - 1].z);
  }
  b.rstt(it, kR0Col) = static_cast<float>(t.r0);
}

inline void load_tensors(const std::vector<Tensor>& ts) {
  static const Sttblk1 kEmpty{};
  sttblk1 = kEmpty;
  Sttblk1& b = sttblk1;
  b.itypstt = 7;
  b.idtypstt(7) = 250;
  sttblk2.typsttnam(7) = "Si(Az,Pl)+r0             ";
  b.laxstt = 1;
  b.lr0stt = 1;
  b.ivr0stt = 7;
  b.ivftmstt = 8;
  b.jsttacol(7) = kR0Col;
  b.jsttacol(8) = kFtmCol;
  b.nstt = static_cast<int>(ts.size());
  for (int i = 1; i <= b.nstt; ++i) set_tensor(i, ts[static_cast<std::size_t>(i - 1)]);
}

inline float misfit_of(int it) { return sttblk1.rstt(it, kFtmCol); }

// Sets the misfit settings straight in the record (as the engine reads them).
inline void set_settings(int ifp, int iftm, int iftmg, float pct, int n2) {
  fsinvblk.ifp2inva = ifp;
  fsinvblk.iftm2inva = iftm;
  fsinvblk.iftmg2inva = iftmg;
  fsinvblk.pcfs2inva = pct;
  fsinvblk.nfs2inva = n2;
}

// A console, the angle constants, the table's layer numbers, default
// settings and an empty table.  The start-up lines are cleared.
class MisfitTest : public ::testing::Test {
 protected:
  explicit MisfitTest(const std::string& keyboard = "") : tc_(keyboard) {}
  void SetUp() override {
    trigoset();
    sfsxstt(5);
    float pct = 0.0f;
    int a = 0, b = 0, c = 0;
    sfsinv4(pct, a, b, c, 6, 5);
    fsxsttblk.rfsxstt.release();
    tc_.clear();
  }
  void TearDown() override { fsxsttblk.rfsxstt.release(); }
  TestConsole tc_;
};

}  // namespace qor::test
