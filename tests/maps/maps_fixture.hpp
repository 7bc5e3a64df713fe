// maps_fixture -- the projection state of the map tests, set without the
// console: the angle constants, GRS80, the oblique centre (10E, 40N), the
// parameters of the reference tables and zero offsets.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "maps/maps.hpp"
#include "math/math.hpp"
#include "support/test_console.hpp"

namespace qor::test {

// Central longitude of the reference set-up: 10 degrees for the projections
// that have one, else 0.
inline double central_longitude_deg(int proj) {
  switch (proj) {
    case 1: case 2: case 3: case 4: case 13: case 14: case 24: case 25:
      return 10.0;
    default:
      return 0.0;
  }
}

class MapsTest : public ::testing::Test {
 protected:
  MapsTest() {
    trigoset();
    llpparam = Llpparam{};
    llorig = Llorig{};
    forimwpoly = Forimwpoly{};
    store_ellipsoid(1);
    store_oblique_centre(10.0f, 40.0f);
    con.clear();
  }

  // Projection proj with parallels lat1/lat2, central angle angle (degrees),
  // and the derived constants its set-up computes; offsets 0.
  static void set_projection(int proj, float lat1 = 30.0f, float lat2 = 60.0f,
                             float angle = -1.0f) {
    projtype.iproj = proj;
    const float lon1 = static_cast<float>(central_longitude_deg(proj));
    llpparam.long1 = rad(lon1);
    llpparam.long2 = rad(lon1 + 2.0f);
    llpparam.lat1 = rad(lat1);
    llpparam.lat2 = rad(lat2);
    if (angle < 0.0f) angle = (proj == 11 || proj == 12) ? 60.0f : 180.0f;
    llpparam.angle1 = rad(angle);
    switch (proj) {
      case 3: slcc2(); break;
      case 4: slcce2(); break;
      case 11: case 12: spers2(); break;
      case 14: simwpoly2(); break;
      case 19: salbesph2(); break;
      case 20: sbonnesph2(); break;
      default: break;
    }
    llorig.xoffset = 0.0f;
    llorig.yoffset = 0.0f;
  }

  // One point, degrees in.
  static void project_deg(double lon, double lat, float& x, float& y) {
    const float lo = static_cast<float>(lon * M_PI / 180.0);
    const float la = static_cast<float>(lat * M_PI / 180.0);
    projlln(&x, &y, &lo, &la, 1);
  }

  // Runs f against the keyboard; fails on a stop or on answers left unread.
  std::string run(const std::string& keyboard, const std::function<void()>& f) {
    con.set_keyboard(keyboard);
    con.clear();
    const auto stop = run_to_stop(f);
    EXPECT_FALSE(stop.has_value()) << "stopped: the script ran out\n" << con.out();
    EXPECT_EQ(con.keyboard().peek(), std::char_traits<char>::eof()) << "answers left unread";
    return con.out();
  }
  // How often what stands in text.
  static int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
  }

  TestConsole con;
};

}  // namespace qor::test
