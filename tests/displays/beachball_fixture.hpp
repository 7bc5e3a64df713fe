// beachball_fixture -- the beach-ball command on a scripted keyboard, in a
// fresh directory, with the device recorder installed: the start-up state
// it relies on (angle constants, run information with code 2, colour table,
// projection 4, plot layout, its own defaults), and helpers that read the
// recorded nets back in paper centimetres and net units.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "displays/displays.hpp"
#include "math/math.hpp"
#include "plot/draw.hpp"
#include "plot/psfile_support.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "stereo/stereo.hpp"
#include "support/device_recorder.hpp"
#include "support/test_console.hpp"

namespace qor::test {

inline constexpr double kCmPt = 28.35;  // device points per cm

// The angles and labels of a set of fault-plane solutions.
struct Fps {
  std::vector<float> az1, dip1, rak1, az2, dip2, rak2;
  std::vector<std::string> label;
  void add(float a1, float d1, float r1, float a2, float d2, float r2, std::string l) {
    az1.push_back(a1);
    dip1.push_back(d1);
    rak1.push_back(r1);
    az2.push_back(a2);
    dip2.push_back(d2);
    rak2.push_back(r2);
    label.push_back(std::move(l));
  }
  int size() const { return static_cast<int>(az1.size()); }
};

struct Cm {
  double x = 0.0, y = 0.0;
};

inline Cm cm_of(const DeviceCall& c, std::size_t i) {
  return {static_cast<double>(c.x[i]) / kCmPt, static_cast<double>(c.y[i]) / kCmPt};
}

// Centre of a closed outline (the mean of its distinct vertices).
inline Cm outline_centre(const DeviceCall& c) {
  std::size_t n = c.x.size();
  if (n > 1 && c.x.front() == c.x.back() && c.y.front() == c.y.back()) --n;
  Cm m;
  for (std::size_t i = 0; i < n; ++i) {
    const Cm p = cm_of(c, i);
    m.x += p.x / static_cast<double>(n);
    m.y += p.y / static_cast<double>(n);
  }
  return m;
}

class BeachBall : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    trigoset();
    smaininfo2("qor", "35.2", "2013-06-24");
    int code = 2;
    swpinfo(code, 1);
    scolortable(5);
    int iproj = 4;
    sspro(iproj, 5);
    sqorplot(5);
    srepstereo0(5);
    int isymb = 1, isymba = -1;
    sdspaxsymb(isymb, isymba, 5);
    const std::vector<float> none(1, 0.0f);
    const std::vector<std::string> nolabel(1, "");
    fpsbchbll(none, none, none, none, none, none, nolabel, 1, 1, 32, 0, 5);
    rec.emplace();
    con.clear();
  }
  void TearDown() override {
    if (iocom.iplotopen == 1) {
      con.set_keyboard("\n");
      plend();
    }
    InTempDir::TearDown();
  }

  // Runs the command on d (nmax = its size unless given) with the keyboard.
  void run(const Fps& d, const std::string& keyboard, int ideg = 1, int nmax = -1, int ndata = -1) {
    con.set_keyboard(keyboard);
    fpsbchbll(d.az1, d.dip1, d.rak1, d.az2, d.dip2, d.rak2, d.label, nmax < 0 ? d.size() : nmax,
              ndata < 0 ? d.size() : ndata, 32, ideg, 0);
  }

  // The calls of one kind, in order.
  std::vector<DeviceCall> of(DeviceCall::Kind k) const { return rec->of(k); }

  TestConsole con;
  std::optional<DeviceRecorder> rec;  // reset: drawing goes into the plot file
};

}  // namespace qor::test
