// fault_fixture -- stress-consistent fault sets for the tensor searches.
//
// For a tensor given by its Euler angles (theta, phi, psi, degrees; frame
// R = Rz(theta) Rx(phi) Rz(psi), S1 = R col 3, S2 = R col 1, S3 = R col 2)
// and its ratio r0, the reduced tensor has the principal values 1 along S1,
// 1 - r0 along S2 and 0 along S3.  Each fault gets a downward normal n drawn
// uniformly over the lower hemisphere; a normal whose resolved shear
// |sigma n - (n . sigma n) n| is below 0.1 is drawn again.  The slip is the
// direction of that shear, so the tensor's angular misfit on every fault is
// 0 (up to the three decimals of the file).  All in double precision.
//
// Strike, dip and rake follow the A&R convention: downward normal
// (sin d sin s, -sin d cos s, cos d), slip cos(rake) along the strike plus
// sin(rake) up the dip.
//
// The random numbers come from splitmix64 on the seed, so a seed gives the
// same faults with every compiler and library.
//
// fault_file_100 writes what the tabular reader takes as data type 100 with
// the proposed header set-up: a quoted title line, a line of quoted column
// names, then "strike dip rake" in degrees with three decimals.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace qor::test {

struct FixtureTensor {
  double theta, phi, psi;  // Euler angles, degrees
  double r0;               // stress ratio (s1 - s2) / (s1 - s3)
};

struct FixtureFault {
  double strike, dip, rake;  // degrees, A&R
};

namespace fault_fixture_detail {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kMinShear = 0.1;  // fraction of s1 - s3

struct Vec {
  double x, y, z;
};
inline double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec axpy(double a, Vec x, Vec y) { return {a * x.x + y.x, a * x.y + y.y, a * x.z + y.z}; }
inline double rad(double d) { return d * kPi / 180.0; }
inline double deg(double r) { return r * 180.0 / kPi; }

// S1, S2, S3 of the tensor.
inline void axes(const FixtureTensor& t, Vec& s1, Vec& s2, Vec& s3) {
  const double ct = std::cos(rad(t.theta)), st = std::sin(rad(t.theta));
  const double cf = std::cos(rad(t.phi)), sf = std::sin(rad(t.phi));
  const double cp = std::cos(rad(t.psi)), sp = std::sin(rad(t.psi));
  const Vec c1 = {ct * cp - st * cf * sp, st * cp + ct * cf * sp, sf * sp};
  const Vec c2 = {-ct * sp - st * cf * cp, -st * sp + ct * cf * cp, sf * cp};
  const Vec c3 = {st * sf, -ct * sf, cf};
  s1 = c3;
  s2 = c1;
  s3 = c2;
}

// The shear traction of the reduced tensor on the plane of normal n.
inline Vec shear(const FixtureTensor& t, Vec n) {
  Vec s1, s2, s3;
  axes(t, s1, s2, s3);
  const Vec tr = axpy((1.0 - t.r0) * dot(s2, n), s2, axpy(dot(s1, n), s1, {0.0, 0.0, 0.0}));
  return axpy(-dot(tr, n), n, tr);
}

inline Vec down_normal(const FixtureFault& f) {
  const double s = rad(f.strike), d = rad(f.dip);
  return {std::sin(d) * std::sin(s), -std::sin(d) * std::cos(s), std::cos(d)};
}
inline Vec strike_dir(const FixtureFault& f) { return {std::cos(rad(f.strike)), std::sin(rad(f.strike)), 0.0}; }
inline Vec updip_dir(const FixtureFault& f) {
  const double s = rad(f.strike), d = rad(f.dip);
  return {std::cos(d) * std::sin(s), -std::cos(d) * std::cos(s), -std::sin(d)};
}
inline Vec slip(const FixtureFault& f) {
  return axpy(std::cos(rad(f.rake)), strike_dir(f), axpy(std::sin(rad(f.rake)), updip_dir(f), {0.0, 0.0, 0.0}));
}

struct SplitMix64 {
  std::uint64_t state;
  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
};

}  // namespace fault_fixture_detail

// The angle (degrees) between the tensor's resolved shear on a fault and
// the fault's slip: 0 for the faults made here.
inline double fixture_misfit(const FixtureTensor& t, const FixtureFault& f) {
  using namespace fault_fixture_detail;
  const Vec sh = shear(t, down_normal(f));
  const double c = dot(sh, slip(f)) / std::sqrt(dot(sh, sh));
  return deg(std::acos(std::fmax(-1.0, std::fmin(1.0, c))));
}

// The magnitude of the resolved shear (fraction of s1 - s3) on a fault.
inline double fixture_shear(const FixtureTensor& t, const FixtureFault& f) {
  using namespace fault_fixture_detail;
  const Vec sh = shear(t, down_normal(f));
  return std::sqrt(dot(sh, sh));
}

// n faults whose slips are the resolved shear of t.
inline std::vector<FixtureFault> stress_consistent_faults(const FixtureTensor& t, int n, std::uint64_t seed) {
  using namespace fault_fixture_detail;
  SplitMix64 rng{seed};
  std::vector<FixtureFault> out;
  while (static_cast<int>(out.size()) < n) {
    const double z = rng.uniform();  // uniform on the lower hemisphere
    const double a = 2.0 * kPi * rng.uniform();
    const double h = std::sqrt(std::fmax(0.0, 1.0 - z * z));
    const Vec nrm = {h * std::cos(a), h * std::sin(a), z};
    const Vec sh = shear(t, nrm);
    const double tau = std::sqrt(dot(sh, sh));
    if (tau < kMinShear) continue;
    FixtureFault f;
    f.dip = deg(std::acos(std::fmin(1.0, z)));
    f.strike = deg(std::atan2(nrm.x, -nrm.y));
    if (f.strike < 0.0) f.strike += 360.0;
    const Vec u = {sh.x / tau, sh.y / tau, sh.z / tau};
    f.rake = deg(std::atan2(dot(u, updip_dir(f)), dot(u, strike_dir(f))));
    out.push_back(f);
  }
  return out;
}

// The text of a type-100 fault file (see the head of this file).
inline std::string fault_file_100(const std::vector<FixtureFault>& faults, const std::string& title) {
  std::string s = "'" + title + "'\n'strike' 'dip' 'rake'\n";
  char line[96];
  for (const FixtureFault& f : faults) {
    std::snprintf(line, sizeof line, "%.3f %.3f %.3f\n", f.strike, f.dip, f.rake);
    s += line;
  }
  return s;
}

}  // namespace qor::test
