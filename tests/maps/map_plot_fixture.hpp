// map_plot_fixture -- the map drawers on a device recorder: the projection
// state of MapsTest, the plot-open flag raised by the test (no file), and
// subplot 1 at 1 cm per user unit with its origin at (10, 10) cm, so that
// one cm of paper is one user unit and user point (u, v) reaches the device
// at 28.35 (10 + u, 10 + v).  The attributes are those a plot opening gives.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "maps_fixture.hpp"
#include "plot/draw.hpp"
#include "shell/iocom.hpp"
#include "support/device_recorder.hpp"
#include "support/opening_attributes.hpp"

namespace qor::test {

struct UserPoint {
  float x = 0.0f;
  float y = 0.0f;
};

class MapPlotTest : public MapsTest {
 protected:
  MapPlotTest() {
    iocom.iplotopen = 1;
    scm2de();
    int isub = 1;
    ssubplot(isub, 1);
    float xcm0 = 0, ycm0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
    sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 7);
    opening_attributes();
    con.clear();
    rec.clear();
  }
  ~MapPlotTest() override { iocom.iplotopen = 0; }

  // A device point back in user units.
  static UserPoint user(float xde, float yde) {
    return {xde / 28.35f - 10.0f, yde / 28.35f - 10.0f};
  }
  static std::vector<UserPoint> user_points(const DeviceCall& c) {
    std::vector<UserPoint> p;
    for (std::size_t i = 0; i < c.x.size(); ++i) p.push_back(user(c.x[i], c.y[i]));
    return p;
  }

  // The pen calls split into polylines, each starting at a move.
  std::vector<std::vector<UserPoint>> polylines() const {
    std::vector<std::vector<UserPoint>> out;
    for (const DeviceCall& c : rec.of(DeviceCall::plot)) {
      if (c.ipen == 0 || out.empty()) out.emplace_back();
      out.back().push_back(user(c.x[0], c.y[0]));
    }
    return out;
  }

  // Every recorded coordinate is finite.
  bool all_finite() const {
    for (const DeviceCall& c : rec.calls)
      for (std::size_t i = 0; i < c.x.size(); ++i)
        if (!std::isfinite(c.x[i]) || !std::isfinite(c.y[i])) return false;
    return true;
  }

  DeviceRecorder rec;
};

}  // namespace qor::test
