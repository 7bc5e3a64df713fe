// maplines_fixture -- a map open on a recorder for the map line and point
// tests: spherical Mercator (projection 15) with the origin (0, 45N), the
// plot-open flag raised (no file), subplot 1 at 10 cm per map unit from
// paper (10, 10) cm, the default attributes and map line settings, the
// default grid window (whose branch the lines are drawn in), and a fresh
// current directory holding the files a test writes.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "maps/maps.hpp"
#include "math/math.hpp"
#include "plot/draw.hpp"
#include "shell/iocom.hpp"
#include "support/device_recorder.hpp"
#include "support/opening_attributes.hpp"
#include "support/temp_dir.hpp"
#include "support/test_console.hpp"

namespace qor::test {

struct MapPoint {
  double x = 0.0;
  double y = 0.0;
};
using Stroke = std::vector<MapPoint>;

// Spherical Mercator, radius 1, less the image of (0, 45N): the closed form
// that PROJ's +proj=merc +R=1 computes.
inline MapPoint mercator_45(double lon_deg, double lat_deg) {
  const double d = M_PI / 180.0;
  return {lon_deg * d, std::log(std::tan(M_PI / 4.0 + lat_deg * d / 2.0)) - 0.88137358701954305};
}

class MapLinesTest : public ::testing::Test {
 protected:
  static constexpr float kPt = 28.35f;
  static constexpr float kCmPerUnit = 10.0f;

  MapLinesTest() : saved_cwd_(std::filesystem::current_path()) {
    trigoset();
    iocom.iplotopen = 1;
    scm2de();
    int isub = 1;
    ssubplot(isub, 1);
    float xcm0 = 10.0f, ycm0 = 10.0f, xx = kCmPerUnit, xy = 0.0f, yx = 0.0f, yy = kCmPerUnit;
    sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
    opening_attributes();
    plt2blk.ncolor = 12;
    projtype.iproj = 15;
    llpparam = Llpparam{};
    llorig = Llorig{};
    const float lo = 0.0f;
    const float la = rad(45.0f);
    float x0 = 0.0f, y0 = 0.0f;
    projlln(&x0, &y0, &lo, &la, 1);
    llorig.longorig = lo;
    llorig.latorig = la;
    llorig.xoffset = x0;
    llorig.yoffset = y0;
    contour_settings = ContourSettings{10.0f, true};
    set_grid_window(-80.0f, 80.0f, -80.0f, 80.0f);
    std::filesystem::current_path(dir_.name(""));
    con.clear();
    rec.clear();
  }
  ~MapLinesTest() override {
    std::filesystem::current_path(saved_cwd_);
    iocom.iplotopen = 0;
  }

  // Writes a file in the current (test) directory.
  void file(const std::string& name, const std::string& content) { dir_.file(name, content); }
  // Copies a fixture of tests/data/maps into the current directory.
  void fixture(const std::string& name) {
    std::filesystem::copy_file(std::string(QOR_TEST_DATA_DIR) + "/maps/" + name, dir_.name(name),
                               std::filesystem::copy_options::overwrite_existing);
  }

  // Runs f against the keyboard; fails on a stop or on answers left unread.
  std::string run(const std::string& keyboard, const std::function<void()>& f) {
    con.set_keyboard(keyboard);
    con.clear();
    rec.clear();
    const auto stop = run_to_stop(f);
    EXPECT_FALSE(stop.has_value()) << "stopped: the script ran out\n" << con.out();
    EXPECT_EQ(con.keyboard().peek(), std::char_traits<char>::eof()) << "answers left unread\n"
                                                                     << con.out();
    return con.out();
  }
  // The grid window (degrees), whose branch the lines are drawn in; the
  // grid's other values its defaults.
  static void set_grid_window(float w, float e, float s, float n) {
    float a = 0, b = 0, c = 0, d = 0, latinc = 0, loninc = 0, tic = 0;
    int npt = 0, nptt = 0, type = 0, ndec = 0;
    sllgrid3(a, b, c, d, latinc, loninc, npt, tic, nptt, type, ndec, 5);
    sllgrid3(s, n, w, e, latinc, loninc, npt, tic, nptt, type, ndec, 1);
  }
  // contours1 on a box, the map's grid window as a map run passes it, with
  // the keyboard lines given.
  std::string lines_run(float w, float e, float s, float n, const std::string& keyboard) {
    set_grid_window(w, e, s, n);
    return run(keyboard, [&] { contours1(w, e, s, n, 1); });
  }

  static double ux(float xde) {
    return (static_cast<double>(xde) / static_cast<double>(kPt) - 10.0) /
           static_cast<double>(kCmPerUnit);
  }
  static double uy(float yde) { return ux(yde); }

  // The drawing as strokes: each pen move starts one, each draw extends the
  // last; each polyline is one stroke of its own (chunks joined).
  std::vector<Stroke> strokes() const {
    std::vector<Stroke> out;
    bool line_open = false;
    float last_x = 0.0f;
    float last_y = 0.0f;
    for (const auto& c : rec.calls) {
      if (c.kind == DeviceCall::plot) {
        line_open = false;
        if (c.ipen == 0 || out.empty()) out.emplace_back();
        out.back().push_back({ux(c.x[0]), uy(c.y[0])});
      } else if (c.kind == DeviceCall::line) {
        // A chunk of a long polyline starts at the last point of the one
        // before.
        std::size_t k0 = 0;
        if (line_open && c.x[0] == last_x && c.y[0] == last_y) {
          k0 = 1;
        } else {
          out.emplace_back();
        }
        last_x = c.x.back();
        last_y = c.y.back();
        for (std::size_t k = k0; k < c.x.size(); ++k) out.back().push_back({ux(c.x[k]), uy(c.y[k])});
        line_open = true;
      }
    }
    return out;
  }
  // Pen moves (0) and draws (1) in order.
  std::vector<int> pens() const {
    std::vector<int> p;
    for (const auto& c : rec.calls)
      if (c.kind == DeviceCall::plot) p.push_back(c.ipen);
    return p;
  }

  static int count(const std::string& text, const std::string& what) {
    int k = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++k;
    return k;
  }
  static bool has_line(const std::string& text, const std::string& line) {
    return text.find("\n" + line + "\n") != std::string::npos || text.rfind(line + "\n", 0) == 0;
  }

  TestConsole con;
  DeviceRecorder rec;

 private:
  TempDir dir_;
  std::filesystem::path saved_cwd_;
};

}  // namespace qor::test
