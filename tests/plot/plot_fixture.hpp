// plot_fixture -- a plot open on a recorder: console captured, angle
// constants set, the plot-open flag raised by the test (no file), the
// centimetre-to-device scale and subplot 1 at the matrix default (origin
// 10 cm, 1 cm per unit), so that user point (u, v) reaches the device at
// 28.35 (10 + u, 10 + v) and a point of (x, y) cm at 28.35 (x, y).  The
// attributes are the defaults a plot opening gives them.
#pragma once

#include <gtest/gtest.h>

#include "math/math.hpp"
#include "plot/draw.hpp"
#include "shell/iocom.hpp"
#include "support/device_recorder.hpp"
#include "support/opening_attributes.hpp"
#include "support/test_console.hpp"

namespace qor::test {

inline constexpr float kPt = 28.35f;  // device points per cm

class PlotFixture : public ::testing::Test {
 protected:
  PlotFixture() {
    trigoset();
    iocom.iplotopen = 1;
    scm2de();
    int isub = 1;
    ssubplot(isub, 1);
    float xcm0 = 0, ycm0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
    sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 7);
    opening_attributes();
    plt2blk.textangle = 0.0f;
    con.clear();
  }
  ~PlotFixture() override { iocom.iplotopen = 0; }

  // Device point of user point (u, v).
  static float dex(float u) { return kPt * (10.0f + u); }
  static float dey(float v) { return kPt * (10.0f + v); }

  TestConsole con;
  DeviceRecorder rec;
};

}  // namespace qor::test
