// optimal_fixture -- what the optimal planes and optimal stress tests share:
// the start-up of the records these commands use, tensor and fault sets
// filled from double-precision frames (as the readers leave them), the
// A&R angles of a frame, and the misfit engine run on one tensor.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "faults/faults.hpp"
#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "misfit/misfit_fixture.hpp"
#include "plot/device.hpp"
#include "search/search.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "stereo/stereo.hpp"
#include "support/test_console.hpp"
#include "tensors/tensors.hpp"

namespace qor::test {

// Euler angles (degrees) of a tensor: R = Rz(theta) Rx(phi) Rz(psi), S1 =
// R column 3, S2 = R column 1, S3 = R column 2.
struct Euler {
  double theta, phi, psi;
};

inline Tensor tensor_of(const Euler& e) {
  const double ct = std::cos(rad_d(e.theta)), st = std::sin(rad_d(e.theta));
  const double cp = std::cos(rad_d(e.phi)), sp = std::sin(rad_d(e.phi));
  const double cs = std::cos(rad_d(e.psi)), ss = std::sin(rad_d(e.psi));
  // Columns of Rz(theta) Rx(phi) Rz(psi).
  const V3 c1 = {ct * cs - st * cp * ss, st * cs + ct * cp * ss, sp * ss};
  const V3 c2 = {-ct * ss - st * cp * cs, -st * ss + ct * cp * cs, sp * cs};
  const V3 c3 = {st * sp, -ct * sp, cp};
  return {c3, c1, c2, 0.5};
}

inline double azimuth_of(V3 v) {
  double a = deg_d(std::atan2(v.y, v.x));
  return a < 0.0 ? a + 360.0 : a;
}
inline double plunge_of(V3 v) { return deg_d(std::asin(std::fmax(-1.0, std::fmin(1.0, v.z)))); }

// Angle (degrees, 0..90) between two lines.
inline double line_angle(V3 a, V3 b) {
  return deg_d(std::acos(std::fmin(1.0, std::fabs(dot(unit(a), unit(b))))));
}

// Difference of two angles in degrees, modulo 360, in [0, 180].
inline double angle_diff(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180.0 ? 360.0 - d : d;
}

// A&R strike, dip, rake (degrees) of the plane with downward normal n and
// slip u.
inline Plane plane_of(V3 u, V3 n) {
  Plane p{};
  p.dip = deg_d(std::acos(std::fmax(-1.0, std::fmin(1.0, n.z))));
  p.strike = deg_d(std::atan2(n.x, -n.y));
  if (p.strike < 0.0) p.strike += 360.0;
  p.rake = deg_d(std::atan2(dot(u, ar_updip_dir(p)), dot(u, ar_strike_dir(p))));
  return p;
}

// Column c of a float frame of 9 values.
inline V3 column(const float* m, int c) {
  return {m[3 * (c - 1)], m[3 * (c - 1) + 1], m[3 * (c - 1) + 2]};
}
inline double det3(V3 a, V3 b, V3 c) { return dot(a, cross(b, c)); }

// A tensor set of type 200 (203 with coordinates) holding the tensors
// given, ids ids[i] (1, 2, ... when empty), r0 0.5, file name finam.
inline void load_tensor_set(const std::vector<Euler>& es, const std::string& finam = "tensors.txt",
                            const std::vector<int>& ids = {}, bool coords = false) {
  int id = coords ? 203 : 200;
  int zero = 0;
  stttype(zero, 5);
  stttype(id, 1);
  Sttblk1& b = sttblk1;
  b.nstt = static_cast<int>(es.size());
  for (int i = 1; i <= b.nstt; ++i) {
    const Euler& e = es[static_cast<std::size_t>(i - 1)];
    const Tensor t = tensor_of(e);
    const V3 s[3] = {t.s1, t.s2, t.s3};
    for (int k = 1; k <= 3; ++k) {
      b.sgstt(1, k, i) = static_cast<float>(s[k - 1].x);
      b.sgstt(2, k, i) = static_cast<float>(s[k - 1].y);
      b.sgstt(3, k, i) = static_cast<float>(s[k - 1].z);
      b.rstt(i, b.jsttacol(b.ivazstt(k))) = static_cast<float>(rad_d(azimuth_of(s[k - 1])));
      b.rstt(i, b.jsttacol(b.ivplstt(k))) = static_cast<float>(rad_d(plunge_of(s[k - 1])));
    }
    b.rstt(i, b.jsttacol(b.iveustt(1))) = static_cast<float>(rad_d(e.theta));
    b.rstt(i, b.jsttacol(b.iveustt(2))) = static_cast<float>(rad_d(e.phi));
    b.rstt(i, b.jsttacol(b.iveustt(3))) = static_cast<float>(rad_d(e.psi));
    b.rstt(i, b.jsttacol(b.ivr0stt)) = 0.5f;
    b.istt(i, b.jsttacol(b.ividstt)) = ids.empty() ? i : ids[static_cast<std::size_t>(i - 1)];
    if (coords) {
      for (int c = 1; c <= 3; ++c) b.rstt(i, b.jsttacol(b.ivccstt(c))) = static_cast<float>(100 * i + c);
    }
  }
  sttblk2.finamstt = finam;
  sttblk2.titstt = "title";
}

// A fault set of type id (100, 300, 313, 400...) holding the planes given
// (p2: the second planes of two-plane types), ids 1, 2, ..., frames built
// from the A&R vectors in double precision, file name finam.
inline void load_fault_set(int id, const std::vector<Plane>& p1, const std::vector<Plane>& p2 = {},
                           const std::string& finam = "faults.txt") {
  int zero = 0;
  fstype(zero, 5);
  fstype(id, 1);
  Fsblk1& b = fsblk1;
  b.nfs = static_cast<int>(p1.size());
  for (int i = 1; i <= b.nfs; ++i) {
    for (int p = 1; p <= b.nmultfs; ++p) {
      const Plane& q = (p == 1 ? p1 : p2)[static_cast<std::size_t>(i - 1)];
      b.rfs(i, b.jfsacol(b.ivazi(p))) = static_cast<float>(rad_d(q.strike));
      b.rfs(i, b.jfsacol(b.ivdip(p))) = static_cast<float>(rad_d(q.dip));
      b.rfs(i, b.jfsacol(b.ivrak(p))) = static_cast<float>(rad_d(q.rake));
      const V3 u = ar_slip(q), n = ar_down_normal(q), e2 = cross(n, u);
      const V3 c[3] = {u, e2, n};
      for (int k = 1; k <= 3; ++k) {
        b.egfs(1, k, i, p) = static_cast<float>(c[k - 1].x);
        b.egfs(2, k, i, p) = static_cast<float>(c[k - 1].y);
        b.egfs(3, k, i, p) = static_cast<float>(c[k - 1].z);
      }
    }
    b.ifs(i, b.jfsacol(b.ividfs)) = i;
    for (int c = 1; c <= b.nccfs; ++c) b.rfs(i, b.jfsacol(b.ivccfs(c))) = static_cast<float>(10 * i + c);
  }
  fsblk2.finamfs = finam;
  fsblk2.titlefs = "faults";
}

// Misfit (degrees) of tensor it with ratio r0 on the loaded faults, plane
// choice ifp, rake difference, mean over all data.
inline double engine_misfit(int it, float r0, int ifp) {
  Sttblk1& b = sttblk1;
  b.rstt(it, b.jsttacol(b.ivr0stt)) = r0;
  set_settings(ifp, 1, 1, 100.0f, fsblk1.nfs);
  sttonfs2(it, it, 1);
  return b.rstt(it, b.jsttacol(b.ivftmstt));
}

// The records both commands use, started as the program starts them; the
// console captured without pauses.
class OptimalTest : public ::testing::Test {
 protected:
  OptimalTest() {
    iocom.ipause = 0;
    trigoset();
    int id = 0;
    fstype(id, 5);
    sfs(5);
    stttype(id, 5);
    sstt(5);
    sfsxstt(5);
    sqorplot(5);
    int iproj = 0;
    sspro(iproj, 5);
    stt2cps(5);
    fs2steff(5);
    float pct = 0.0f;
    int a = 0, b = 0, c = 0;
    sfsinv4(pct, a, b, c, 6, 5);
    srepstereo0(5);
    con.clear();
  }
  ~OptimalTest() override { fsxsttblk.rfsxstt.release(); }

  // Runs a command's menu on the answers given, then 99.
  std::string run(void (*command)(int), const std::string& answers) {
    con.clear();
    con.set_keyboard(answers + "99\n");
    command(0);
    return con.out();
  }

  TestConsole con;
};

inline int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The last menu line that begins with the text given (its whole line).
inline std::string last_line(const std::string& out, const std::string& start) {
  std::string found;
  std::size_t at = 0;
  while ((at = out.find("\n" + start, at)) != std::string::npos) {
    const std::size_t end = out.find('\n', at + 1);
    found = out.substr(at + 1, end - at - 1);
    at = end;
  }
  return found;
}

}  // namespace qor::test
