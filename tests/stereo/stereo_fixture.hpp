// stereo_fixture -- a stereonet on the device recorder: subplots 1 to 3
// hold the user box -1.2..1.2 on 12 cm (paper corner at 2 cm), the net of
// radius 1 in its middle; projection 4 and the default frame.  Recorded
// device points are mapped back to user units of that box.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plot/plot_fixture.hpp"
#include "shell/iocom.hpp"
#include "stereo/stereo.hpp"
#include "support/angles_fixture.hpp"

namespace qor::test {

inline constexpr double kPiD = 3.14159265358979323846;
inline double rd(double deg) { return deg * kPiD / 180.0; }
inline float rf(double deg) { return static_cast<float>(rd(deg)); }

struct Pt {
  double x = 0.0, y = 0.0;
};

// User point of a device point: box -1.2..1.2 on 12 cm from 2 cm.
inline double user_of(float de) { return (static_cast<double>(de) / 28.35 - 2.0) / 5.0 - 1.2; }

inline std::vector<Pt> user_points(const DeviceCall& c) {
  std::vector<Pt> p;
  for (std::size_t i = 0; i < c.x.size(); ++i) p.push_back({user_of(c.x[i]), user_of(c.y[i])});
  return p;
}

// Centre of a symbol: the mean of its distinct outline vertices (the
// closing vertex repeats the first).
inline Pt centre(const DeviceCall& c) {
  std::vector<Pt> p = user_points(c);
  std::size_t n = p.size();
  if (n > 1 && p.front().x == p.back().x && p.front().y == p.back().y) --n;
  Pt m;
  for (std::size_t i = 0; i < n; ++i) {
    m.x += p[i].x / static_cast<double>(n);
    m.y += p[i].y / static_cast<double>(n);
  }
  return m;
}

inline double dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Projection 4 (Schmidt, retrograde) of a line, by the closed form.
inline Pt schmidt4(double az_deg, double pl_deg) {
  const double r = std::sqrt(2.0) * std::sin(rd(90.0 - pl_deg) / 2.0);
  return {r * std::sin(rd(az_deg)), r * std::cos(rd(az_deg))};
}

class StereoFixture : public PlotFixture {
 protected:
  StereoFixture() {
    scolortable(5);
    int iproj = 4;
    sspro(iproj, 5);
    for (int k = 3; k >= 1; --k) {
      int isub = k;
      ssubplot(isub, 1);
      float xcm0 = 2.0f, ycm0 = 2.0f, xl = 12.0f, yl = 12.0f;
      float x1 = -1.2f, x2 = 1.2f, y1 = -1.2f, y2 = 1.2f;
      int ixy = 1;
      sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, ixy, 1);
    }
    srepstereo0(5);
    con.clear();
    rec.clear();
  }

  void set_projection(int iproj) {
    sspro(iproj, 1);
    con.clear();
  }
  void set_pair(int a, int b) {
    sdspaxsymb(a, b, 1);
    con.clear();
  }
  std::vector<DeviceCall> of(DeviceCall::Kind k) const { return rec.of(k); }
};

}  // namespace qor::test
