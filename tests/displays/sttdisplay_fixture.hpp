// sttdisplay_fixture -- a fresh program (initialisation pass) in a
// temporary folder, with the console captured and the device recorded, and
// a tensor set laid out from principal axes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "displays/displays.hpp"
#include "plot/device.hpp"
#include "plot/psfile_support.hpp"
#include "program/main_program.hpp"
#include "shell/iocom.hpp"
#include "support/device_recorder.hpp"
#include "support/test_console.hpp"
#include "tensors/tensors.hpp"

namespace qor::test {

using Vec3 = std::array<float, 3>;  // north, east, down

// One tensor by its S1 and S3 (unit vectors, orthogonal), r0 and iSv.
struct TensorAxes {
  Vec3 s1, s3;
  float r0 = 0.5f;
  int isv = 1;
};

// A mark (outline of at most 0.7 cm) whose distinct vertices have their
// mean within tol device points of (u, v) of subplot isub.
inline bool mark_near(const DeviceRecorder& rec, int isub, float u, float v, double tol) {
  int s = isub;
  ssubplot(s, 1);
  float xd = 0, yd = 0;
  us2de(&xd, &yd, &u, &v, 1);
  for (const DeviceCall& c : rec.calls) {
    if (c.kind != DeviceCall::line && c.kind != DeviceCall::polygon) continue;
    const auto [xlo, xhi] = std::minmax_element(c.x.begin(), c.x.end());
    const auto [ylo, yhi] = std::minmax_element(c.y.begin(), c.y.end());
    if (*xhi - *xlo > 20.0f || *yhi - *ylo > 20.0f || *xhi - *xlo + *yhi - *ylo < 1.0f) continue;
    std::size_t n = c.x.size();
    if (n > 1 && c.x.front() == c.x.back() && c.y.front() == c.y.back()) --n;
    double mx = 0, my = 0;
    for (std::size_t i = 0; i < n; ++i) {
      mx += static_cast<double>(c.x[i]) / static_cast<double>(n);
      my += static_cast<double>(c.y[i]) / static_cast<double>(n);
    }
    if (std::fabs(mx - static_cast<double>(xd)) < tol && std::fabs(my - static_cast<double>(yd)) < tol) return true;
  }
  return false;
}

class SttDisplayFixture : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    con = std::make_unique<TestConsole>();
    initialisation_pass();
    con->clear();
  }
  void TearDown() override {
    if (iocom.iplotopen == 1) {
      con->set_keyboard("\n\n\n");
      plend();
    }
    rec.reset();
    con.reset();
    InTempDir::TearDown();
  }

  // Lays out type idtyp (its "+aSh,iv" extension when shsv) with the
  // tensors given; ids 1..n.
  static void load(int idtyp, const std::vector<TensorAxes>& t, bool shsv = false) {
    int id = idtyp;
    stttype(id, 1);
    if (shsv) {
      id = idtyp + 10;
      stttype(id, 11);
    }
    Sttblk1& b = sttblk1;
    b.nstt = static_cast<int>(t.size());
    for (int k = 1; k <= b.nstt; ++k) {
      const TensorAxes& a = t[static_cast<std::size_t>(k - 1)];
      const Vec3 s2{a.s3[1] * a.s1[2] - a.s3[2] * a.s1[1], a.s3[2] * a.s1[0] - a.s3[0] * a.s1[2],
                    a.s3[0] * a.s1[1] - a.s3[1] * a.s1[0]};
      for (int j = 1; j <= 3; ++j) {
        const auto i = static_cast<std::size_t>(j - 1);
        b.sgstt(j, 1, k) = a.s1[i];
        b.sgstt(j, 2, k) = s2[i];
        b.sgstt(j, 3, k) = a.s3[i];
      }
      b.rstt(k, b.jsttacol(b.ivr0stt)) = a.r0;
      b.istt(k, b.jsttacol(b.ividstt)) = k;
      if (shsv) b.istt(k, b.jsttacol(b.ivshstt(2))) = a.isv;
    }
    if (b.nstt > 0) sg2ap2(1, b.nstt);
  }

  // Runs the command on a keyboard script; the console text it wrote.
  std::string run(const std::string& keyboard) {
    con->clear();
    con->set_keyboard(keyboard);
    const auto st = run_to_stop([] { sttdisplay(0); });
    EXPECT_FALSE(st.has_value()) << "the script ran out: " << con->out().substr(0, 3000);
    return con->out();
  }

  std::unique_ptr<TestConsole> con;
  std::unique_ptr<DeviceRecorder> rec = std::make_unique<DeviceRecorder>();
};

}  // namespace qor::test
