// Symbols by the local north of the map: the direction of north at a point
// (map_north_angles) against closed forms of the convergence of meridians,
// and whole map runs whose strike lines, slip arrows and Sh glyphs turn by
// it.  Convergence, clockwise from the map's +Y (PROJ's `proj -V` prints
// the opposite sign):
//   Lambert conformal conic  -n (lam - lam0), n = ln(cos p1 / cos p2) /
//                            ln(tan(pi/4 + p2/2) / tan(pi/4 + p1/2));
//                            `echo 30 37 | proj -V +proj=lcc +lat_1=33
//                            +lat_2=40 +lon_0=25 +lat_0=37 +R=1` prints
//                            2.97596728 degrees
//   transverse Mercator      -atan(tan(lam - lam0) sin phi)
//   polar stereographic      -lam (north points at the pole; longitude 0
//                            runs straight down from it)
//   normal cylindrical       0
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "map_run_fixture.hpp"

namespace qor::test {
namespace {

double lcc_cone(double p1, double p2) {
  const double r = M_PI / 180.0;
  return std::log(std::cos(p1 * r) / std::cos(p2 * r)) /
         std::log(std::tan(M_PI / 4 + p2 * r / 2) / std::tan(M_PI / 4 + p1 * r / 2));
}

// a - b in degrees, taken into [-180, 180); with period 180 into [-90, 90).
double off(double a, double b, double period = 360.0) {
  double d = std::fmod(a - b, period);
  if (d < -period / 2) d += period;
  if (d >= period / 2) d -= period;
  return d;
}

using MapNorthTest = MapsTest;

TEST_F(MapNorthTest, AgainstTheConvergenceOfMeridians) {
  const double n = lcc_cone(33, 40);
  const double tm = std::atan(std::tan(30 * M_PI / 180) * std::sin(20 * M_PI / 180)) * 180 / M_PI;
  struct Case {
    int proj;
    double long1;  // central meridian, degrees
    double lon, lat;
    double gamma;  // degrees clockwise from +Y
    double tol;
    const char* why;
  };
  // a step of 1e-3 radians keeps single-precision errors to a few
  // hundredths of a degree
  constexpr double kTol = 0.05;
  const Case cases[] = {
      {3, 25, 30, 37, -5 * n, kTol, "conic, east of the central meridian"},
      {3, 25, 20, 33, 5 * n, kTol, "conic, west of it"},
      {3, 25, 25, 37, 0, 1e-9, "conic, on it"},
      {1, 10, 40, 20, -tm, kTol, "transverse Mercator"},
      {7, 0, 90, 60, -90, kTol, "polar stereographic: 90E points at the pole"},
      {7, 0, 0, 60, 0, 1e-9, "polar stereographic: longitude 0"},
      {7, 0, -135, 80, 135, kTol, "polar stereographic: 135W"},
      {7, 0, 30, 90, -30, kTol, "at the pole: along its own meridian"},
      {25, 120, 170, 0.3, 0, 0.2, "Van der Grinten just north of the equator: north"},
      {25, 120, 70, -0.3, 0, 0.2, "Van der Grinten just south of the equator: north"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    set_projection(c.proj, 33, 40);
    llpparam.long1 = rad(static_cast<float>(c.long1));
    const float lon = static_cast<float>(c.lon), lat = static_cast<float>(c.lat);
    float g = 0.0f;
    map_north_angles(&g, &lon, &lat, 1);
    EXPECT_NEAR(off(deg(g), c.gamma), 0.0, c.tol);
  }
}

// Where the meridians are parallel to +Y the turn is exactly 0, so the
// symbols are drawn bit for bit as without it; so where a step has no
// image (Mercator's pole).
TEST_F(MapNorthTest, ExactlyZeroOnTheNormalCylindricalProjections) {
  std::vector<float> lon, lat;
  for (float lo = -180.0f; lo <= 180.0f; lo += 37.5f)
    for (float la = -89.0f; la <= 89.0f; la += 11.125f) {
      lon.push_back(lo);
      lat.push_back(la);
    }
  lon.push_back(20.0f);
  lat.push_back(90.0f);
  const int np = static_cast<int>(lon.size());
  for (int p : {15, 16, 23}) {
    SCOPED_TRACE(p);
    set_projection(p);
    std::vector<float> g(lon.size(), 1.0f);
    map_north_angles(g.data(), lon.data(), lat.data(), np);
    for (int i = 0; i < np; ++i) EXPECT_EQ(g[static_cast<std::size_t>(i)], 0.0f) << lon[i] << " " << lat[i];
  }
}

// ---------------------------------------------------------------------------
// Whole runs: two faults with the planes (0, 60, -90) and (180, 30, -90)
// and two tensors with S1 vertical and S2 north (AzShmax 0, isv 1), at the
// same two places; strike lines, slip arrows (slip type 1) and Sh bars on.

class MapNorthRun : public MapRunTest {
 protected:
  static constexpr double kStrikeHalf = 2.4 * kPt;  // 6 x 0.4 cm
  static constexpr double kNear = 0.05 * kPt;

  void load(double lon1, double lat1, double lon2, double lat2) {
    const std::string at1 = std::to_string(lon1) + " " + std::to_string(lat1);
    const std::string at2 = std::to_string(lon2) + " " + std::to_string(lat2);
    read_faults("0 60 -90 180 30 -90 " + at1 + " 0\n0 60 -90 180 30 -90 " + at2 + " 0\n");
    read_tensors("0 90 0 0 90 0 0.5 " + at1 + "\n0 90 0 0 90 0 0.5 " + at2 + "\n");
  }

  static double dist(PaperPoint a, PaperPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }
  static double azimuth(PaperPoint from, PaperPoint to) {
    return std::atan2(to.x - from.x, to.y - from.y) * 180.0 / M_PI;
  }
  static PaperPoint point(const DeviceCall& c, std::size_t k) {
    return {static_cast<double>(c.x[k]), static_cast<double>(c.y[k])};
  }

  // The azimuths of the strike lines centred on p (4.8 cm long).
  std::vector<double> strike_lines(PaperPoint p) const {
    std::vector<double> az;
    for (const DeviceCall& c : rec.of(DeviceCall::line)) {
      if (c.x.size() != 2) continue;
      const PaperPoint a = point(c, 0), b = point(c, 1);
      const PaperPoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
      if (dist(mid, p) < kNear && std::fabs(dist(a, b) - 2 * kStrikeHalf) < kNear)
        az.push_back(azimuth(a, b));
    }
    return az;
  }
  // The azimuths of the slip arrows from p: heads (four-point lines) whose
  // tip lies 2.4 cm from p.
  std::vector<double> slip_arrows(PaperPoint p) const {
    std::vector<double> az;
    for (const DeviceCall& c : rec.of(DeviceCall::line)) {
      if (c.x.size() != 4) continue;
      const PaperPoint tip = point(c, 2);
      if (std::fabs(dist(p, tip) - kStrikeHalf) < kNear) az.push_back(azimuth(p, tip));
    }
    return az;
  }
  // The Sh glyphs about p: polygons in the band 0.4 to 2.4 cm from p (their
  // nearest corner 0.4 to 0.454 cm away, their farthest 2.4 to 2.41 cm);
  // first the azimuth of their centre, second whether the glyph is a bar.
  std::vector<std::pair<double, bool>> sh_glyphs(PaperPoint p) const {
    std::vector<std::pair<double, bool>> g;
    for (const DeviceCall& c : rec.of(DeviceCall::polygon)) {
      PaperPoint m;
      double dmin = 1e30, dmax = 0.0;
      for (std::size_t k = 0; k < c.x.size(); ++k) {
        m.x += static_cast<double>(c.x[k]) / static_cast<double>(c.x.size());
        m.y += static_cast<double>(c.y[k]) / static_cast<double>(c.x.size());
        dmin = std::min(dmin, dist(p, point(c, k)));
        dmax = std::max(dmax, dist(p, point(c, k)));
      }
      if (dmin > 0.39 * kPt && dmin < 0.46 * kPt && dmax > 2.39 * kPt && dmax < 2.42 * kPt)
        g.emplace_back(azimuth(p, m), c.x.size() < 7);
    }
    return g;
  }

  // Every symbol of fault and tensor i turned by gamma (degrees).
  void expect_turned(int i, double gamma, double tol) {
    SCOPED_TRACE("datum " + std::to_string(i) + ", north at " + std::to_string(gamma));
    const PaperPoint pf = fault_at(i);
    const auto strikes = strike_lines(pf);
    ASSERT_EQ(strikes.size(), 2u) << "one per nodal plane";
    for (double a : strikes) EXPECT_NEAR(off(a, gamma, 180.0), 0.0, tol) << a;
    const auto slips = slip_arrows(pf);
    ASSERT_EQ(slips.size(), 2u);
    EXPECT_NEAR(off(slips[0], gamma + 90.0), 0.0, tol) << "plane 1 slips east";
    EXPECT_NEAR(off(slips[1], gamma - 90.0), 0.0, tol) << "plane 2 slips west";
    const auto glyphs = sh_glyphs(tensor_at(i));
    ASSERT_EQ(glyphs.size(), 4u);
    for (const auto& [a, bar] : glyphs) {
      // bars (S2 horizontal) along Shmax, diverging arrows across it
      EXPECT_NEAR(off(a, bar ? gamma : gamma + 90.0, 180.0), 0.0, tol) << a << (bar ? " bar" : " arrow");
    }
  }
  // The work and data columns keep the geographic azimuths; so does the
  // console listing.
  void expect_geographic_columns(const std::string& out) {
    for (int i = 1; i <= 2; ++i) {
      SCOPED_TRACE(i);
      const float az = fsblk1.rfs(i, 12);  // the slip azimuth of plane 2, the last drawn
      EXPECT_NEAR(std::sin(az), -1.0f, 1e-6f);
      EXPECT_EQ(sttblk1.rstt(i, sttblk1.jsttacol(sttblk1.ivshstt(1))), 0.0f);
      EXPECT_NE(out.find(" |     " + std::to_string(i) + "|"), std::string::npos);
    }
    EXPECT_EQ(count(out, "|   0.000| 1 |"), 2) << out;
  }

  const std::vector<std::string> kSymbols = {"152", "1", "153", "1", "104", "50", "1", "99"};
};

// Polar stereographic about the north pole: at 90E north points along the
// parallel's normal, to the pole; at 0E it is +Y as without the turn.
TEST_F(MapNorthRun, PolarStereographic) {
  load(90, 60, 0, 60);
  std::vector<std::string> keys = {"13", "1", "14", "7",  "99", "99", "99", "53",
                                   "10", "50 80 10", "20", "0 90 10", "99"};
  keys.insert(keys.end(), kSymbols.begin(), kSymbols.end());
  const std::string out = map(keys);
  // north at 90E: from the datum to the pole's paper position
  float px = 0.0f, py = 0.0f;
  const float plon = 0.0f, plat = rad(90.0f);
  projlln(&px, &py, &plon, &plat, 1);
  const double to_pole = azimuth(fault_at(1), paper(px, py));
  EXPECT_NEAR(off(to_pole, -90.0), 0.0, 1e-3) << "the pole lies west of 90E on this map";
  expect_turned(1, to_pole, 0.1);
  expect_turned(2, 0.0, 1e-3);
  expect_geographic_columns(out);
}

// The regional conic map of 33..42N by 20..30E, central meridian 25E: at
// 30E the meridian leans by the cone's convergence.
TEST_F(MapNorthRun, ConformalConic) {
  load(30, 37, 25, 37);
  std::vector<std::string> keys = {"13", "1",  "14", "3",  "99", "1", "25", "99", "1", "33", "99",
                                   "1",  "40", "99", "1",  "25", "2", "37", "99", "53", "10",
                                   "33 42 1", "20", "20 30 2", "99"};
  keys.insert(keys.end(), kSymbols.begin(), kSymbols.end());
  const std::string out = map(keys);
  expect_turned(1, -5.0 * lcc_cone(33, 40), 0.05);
  expect_turned(2, 0.0, 0.01);
  expect_geographic_columns(out);
}

// Across 180 on the default conic (central meridian 0, parallels 30 and
// 60): the datum at 179W takes its north where it is drawn, at 181E beside
// the one at 179E, not a turn away.
TEST_F(MapNorthRun, ConicAcross180) {
  load(179, -17, -179, -17);
  std::vector<std::string> keys = {"13", "1",  "14",        "3",  "99",        "99", "99", "99",
                                   "99", "53", "10", "-25 -10 5", "20", "170 190 5", "99"};
  keys.insert(keys.end(), kSymbols.begin(), kSymbols.end());
  const std::string out = map(keys);
  const double n = lcc_cone(30, 60);
  expect_turned(1, -179.0 * n, 0.05);
  expect_turned(2, -181.0 * n, 0.05);
  expect_geographic_columns(out);
}

// Mercator: meridians parallel to +Y, nothing turns.
TEST_F(MapNorthRun, MercatorUnchanged) {
  load(30, 37, 25, 37);
  std::vector<std::string> keys = {"13", "1"};
  keys.insert(keys.end(), kSymbols.begin(), kSymbols.end());
  const std::string out = map(keys);
  expect_turned(1, 0.0, 1e-4);
  expect_turned(2, 0.0, 1e-4);
  expect_geographic_columns(out);
  // Bit for bit what the drawers make of the geographic azimuths.
  const Fsblk1& f = fsblk1;
  const Sttblk1& t = sttblk1;
  const std::vector<DeviceCall> run = rec.calls;
  rec.clear();
  for (int p = 1; p <= 2; ++p)
    dmapfs(&f.rfs(1, 10), &f.rfs(1, 11), &f.rfs(1, f.jfsacol(f.ivazi(p))), &f.rfs(1, f.jfsacol(f.ivdip(p))),
           &f.rfs(1, f.jfsacol(f.ivrak(p))), 2);
  dmapsh2(&t.rstt(1, 16), &t.rstt(1, 17), &t.rstt(1, t.jsttacol(t.ivshstt(1))), &t.istt(1, t.jsttacol(t.ivshstt(2))),
          2);
  for (const DeviceCall& c : rec.calls) {
    bool found = false;
    for (const DeviceCall& r : run) found = found || (r.kind == c.kind && r.x == c.x && r.y == c.y);
    EXPECT_TRUE(found) << "a symbol drawn otherwise than from the geographic azimuths";
  }
}

}  // namespace
}  // namespace qor::test
