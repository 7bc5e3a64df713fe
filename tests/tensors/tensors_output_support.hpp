// tensors_output_support -- a fixture for the tensor output, the horizontal
// stresses and the ranking: the tensor set constructed, every tensor
// command initialised, no pause after warning and error blocks; a loader
// that fills a set from Euler angles without a file; independent
// double-precision axes of Euler angles; the working directory moved for a
// test (the keyboard that can run code between two answers and the console
// of a test's own come from support/own_console.hpp).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "math/math.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"
#include "support/own_console.hpp"
#include "support/test_console.hpp"
#include "tensors/tensors.hpp"
#include "tensors_test_support.hpp"

namespace qor::test {

class TensorOutputTest : public TensorTest {
 protected:
  TensorOutputTest() {
    sttwrite0(5);
    stt2shv(5);
    iocom.ipause = 0;
    con.clear();
  }
  // Runs f with the keyboard script; false when the script ran out at a
  // prompt (the run would have ended there).
  bool run(const std::string& script, const std::function<void()>& f) {
    con.set_keyboard(script);
    return !run_to_stop(f).has_value();
  }
};

// One tensor to load: Euler angles and r0 (degrees), coordinates as stored,
// id and label.
struct EulerRow {
  double theta, phi, psi, r0;
  std::array<double, 3> cc{};
  int id = 0;
  std::string label;
};

// Fills the set with rows under the basic type `id` (any family): the
// Euler angles are stored in radians, the frames built from them and the
// axes derived from the frames, as a completed read leaves them.
inline void load_euler(int id, const std::vector<EulerRow>& rows, const std::string& finam = "set.txt") {
  int idt = id;
  stttype(idt, 1);
  Sttblk1& b = sttblk1;
  const int n = static_cast<int>(rows.size());
  for (int i = 1; i <= n; ++i) {
    const EulerRow& r = rows[static_cast<std::size_t>(i - 1)];
    b.rstt(i, b.jsttacol(b.iveustt(1))) = rad(static_cast<float>(r.theta));
    b.rstt(i, b.jsttacol(b.iveustt(2))) = rad(static_cast<float>(r.phi));
    b.rstt(i, b.jsttacol(b.iveustt(3))) = rad(static_cast<float>(r.psi));
    b.rstt(i, b.jsttacol(b.ivr0stt)) = static_cast<float>(r.r0);
    for (int k = 1; k <= b.nccstt; ++k) {
      b.rstt(i, b.jsttacol(b.ivccstt(k))) = static_cast<float>(r.cc[static_cast<std::size_t>(k - 1)]);
    }
    b.istt(i, b.jsttacol(b.ividstt)) = r.id;
    sttblk2.cstt(i, b.jsttacol(b.ivlabstt)) = padded(r.label, 25);
  }
  b.nstt = n;
  eu2se231(b.sgstt.data(), &b.rstt(1, b.jsttacol(b.iveustt(1))), &b.rstt(1, b.jsttacol(b.iveustt(2))),
           &b.rstt(1, b.jsttacol(b.iveustt(3))), n, kMaxStt);
  sg2ap2(1, n);
  sttblk2.titstt = "three tensors";
  sttblk2.finamstt = finam;
}

// Axis k (1, 2, 3) of Euler angles (degrees) as a line, in double precision:
// R = Rz(theta) Rx(phi) Rz(psi), S1 = R col 3, S2 = R col 1, S3 = R col 2.
inline V3 euler_axis(double theta, double phi, double psi, int k) {
  const double r = std::numbers::pi / 180.0;
  const double ct = std::cos(theta * r), st = std::sin(theta * r);
  const double cf = std::cos(phi * r), sf = std::sin(phi * r);
  const double cp = std::cos(psi * r), sp = std::sin(psi * r);
  // Columns of Rz(theta) Rx(phi): e1 -> (ct, st, 0), e2 -> (-st cf, ct cf, sf), e3 -> (st sf, -ct sf, cf).
  const V3 c1{ct, st, 0.0}, c2{-st * cf, ct * cf, sf}, c3{st * sf, -ct * sf, cf};
  auto mix = [](const V3& a, double x, const V3& b, double y) {
    return V3{a.x * x + b.x * y, a.y * x + b.y * y, a.z * x + b.z * y};
  };
  if (k == 1) return c3;
  if (k == 2) return mix(c1, cp, c2, sp);  // R e1 = Rz Rx (cos psi, sin psi, 0)
  return mix(c1, -sp, c2, cp);             // R e2 = Rz Rx (-sin psi, cos psi, 0)
}

// Azimuth in [0, 360) and plunge of a line, pointing down (degrees).
struct AzPl {
  double az, pl;
};
inline AzPl az_pl(V3 v) {
  if (v.z < 0.0) v = {-v.x, -v.y, -v.z};
  double az = std::atan2(v.y, v.x) * 180.0 / std::numbers::pi;
  if (az < 0.0) az += 360.0;
  return {az, std::asin(std::min(1.0, v.z)) * 180.0 / std::numbers::pi};
}

inline std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

inline std::vector<std::string> file_lines(const std::string& text) {
  std::vector<std::string> out = split(text, '\n');
  if (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

// The working directory moved to dir for one test, and back.
class InDirectory {
 public:
  explicit InDirectory(const std::filesystem::path& dir) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~InDirectory() { std::filesystem::current_path(old_); }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::filesystem::path old_;
};

}  // namespace qor::test
