// device_recorder -- a DeviceSink that records every call of the four device
// entries, with the attributes the plot file would use for it: line colour,
// fill style and fill colour for lines, polygons and pen moves; text height,
// angle and justification for texts.  Installed for its lifetime; the sink it
// replaced is put back afterwards.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plot/draw.hpp"

namespace qor::test {

struct DeviceCall {
  enum Kind { line, polygon, plot, text };
  Kind kind = line;
  std::vector<float> x, y;  // device points (one for plot and text)
  int ipen = 0;             // plot
  std::string str;          // text
  int linecolor = 0;        // attributes current at the call
  int fillstyle = 0;
  int fillcolor = 0;
  float height = 0.0f;      // text height, cm
  float angle = 0.0f;       // text angle, degrees
  int justif = 0;
  PolygonPath path;         // polygon: its place in a polygon of pieces
};

class DeviceRecorder : public DeviceSink {
 public:
  DeviceRecorder() : previous_(set_device_sink(this)) {}
  ~DeviceRecorder() override { set_device_sink(previous_); }
  DeviceRecorder(const DeviceRecorder&) = delete;
  DeviceRecorder& operator=(const DeviceRecorder&) = delete;

  void line(const float* xde, const float* yde, int n) override {
    calls.push_back(points(DeviceCall::line, xde, yde, n));
  }
  void polygon(const float* xde, const float* yde, int n, const PolygonPath& path) override {
    DeviceCall c = points(DeviceCall::polygon, xde, yde, n);
    c.path = path;
    calls.push_back(c);
  }
  void plot(float xde, float yde, int ipen) override {
    DeviceCall c = points(DeviceCall::plot, &xde, &yde, 1);
    c.ipen = ipen;
    calls.push_back(c);
  }
  void text(float xde, float yde, std::string_view s) override {
    DeviceCall c = points(DeviceCall::text, &xde, &yde, 1);
    c.str = std::string(s);
    c.height = plt2blk.textheight;
    c.angle = plt2blk.textangle;
    c.justif = plt2blk.justif;
    calls.push_back(c);
  }

  // The calls of one kind, in order.
  std::vector<DeviceCall> of(DeviceCall::Kind k) const {
    std::vector<DeviceCall> out;
    for (const auto& c : calls)
      if (c.kind == k) out.push_back(c);
    return out;
  }
  void clear() { calls.clear(); }

  std::vector<DeviceCall> calls;

 private:
  static DeviceCall points(DeviceCall::Kind k, const float* xde, const float* yde, int n) {
    DeviceCall c;
    c.kind = k;
    c.x.assign(xde, xde + n);
    c.y.assign(yde, yde + n);
    c.linecolor = plt2blk.linecolor;
    c.fillstyle = plt2blk.fillstyle;
    c.fillcolor = plt2blk.fillcolor;
    return c;
  }
  DeviceSink* previous_;
};

}  // namespace qor::test
