// axes_recorder -- the device recorder with every line and text the axis
// drawers send also kept in cm (device points / 28.35), each text with the
// text height, angle and justification in force when it was written.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "plot/axes.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "shell/iocom.hpp"
#include "support/device_recorder.hpp"

namespace qor::test {

constexpr float kPtPerCm = 28.35f;

struct RecLine {
  std::vector<float> x, y;  // cm
  float length() const {
    if (x.size() != 2) return -1.0f;
    return std::hypot(x[1] - x[0], y[1] - y[0]);
  }
};

struct RecText {
  float x, y;  // cm
  std::string text;
  float height, angle;
  int justif;
};

// The device recorder's calls, kept again in cm for the axis tests.
class AxesRecorder : public DeviceRecorder {
 public:
  void line(const float* xde, const float* yde, int n) override {
    DeviceRecorder::line(xde, yde, n);
    RecLine l;
    for (int i = 0; i < n; ++i) {
      l.x.push_back(xde[i] / kPtPerCm);
      l.y.push_back(yde[i] / kPtPerCm);
    }
    lines.push_back(l);
    order.push_back('L');
  }
  void polygon(const float* xde, const float* yde, int n, const PolygonPath& path) override {
    DeviceRecorder::polygon(xde, yde, n, path);
    order.push_back('P');
  }
  void plot(float xde, float yde, int ipen) override {
    DeviceRecorder::plot(xde, yde, ipen);
    order.push_back('M');
  }
  void text(float xde, float yde, std::string_view t) override {
    DeviceRecorder::text(xde, yde, t);
    const DeviceCall& c = calls.back();
    texts.push_back(RecText{xde / kPtPerCm, yde / kPtPerCm, c.str, c.height, c.angle, c.justif});
    order.push_back('T');
  }
  void clear() {
    DeviceRecorder::clear();
    lines.clear();
    texts.clear();
    order.clear();
  }

  std::vector<RecLine> lines;
  std::vector<RecText> texts;
  std::string order;
};

// A page to draw on: the plot counts as open (the text setters then reach
// the device) and the current subplot, 1, maps user (u, v) to cm
// (xcm0 + xx u, ycm0 + yy v).
inline void plot_page(float xcm0, float ycm0, float xx, float yy) {
  iocom.iplotopen = 1;
  scm2de();
  int isub = 1;
  ssubplot(isub, 1);
  float xy = 0.0f;
  float yx = 0.0f;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  // the text attributes as a plot opening leaves them
  float h = 0.5f;
  float a = 0.0f;
  int j = -1;
  stextsize(h, 1);
  stextangle(a, 1);
  stextalign(j, 1);
}

}  // namespace qor::test
