// Maps across 180 degrees and over the whole world: projlln takes every
// longitude as given; a map draws its grid at the window's own longitudes
// taken by one whole turn, chosen by the window's middle and the map's
// centre, and its data within 180 degrees of the window's middle, in that
// turn.  The branch rule's expected longitudes are worked by hand from it
// (the one lon + 360 j within 180 degrees of m'); the run's reference:
// tests/data/maps/proj_precision.txt (blocks am3, am15), made by
// tests/maps/make_precision_table.sh with PROJ's `proj`.
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "map_run_fixture.hpp"
#include "support/proj_table.hpp"

namespace qor::test {
namespace {

const ProjTable& reference() {
  static const ProjTable t = read_proj_table(QOR_TEST_DATA_DIR "/maps/proj_precision.txt");
  return t;
}

constexpr double kDeg = M_PI / 180.0;
// A longitude moved by whole turns is rounded once in single precision
// (radians of 720 degrees: ulps of 5.5e-5 degrees).
constexpr double kMovedTol = 1e-4;  // degrees

using MapBranchTest = MapsTest;

// The turn of the grid and the branch of the data, window by window.
// Unchanged longitudes come back bit for bit.
TEST_F(MapBranchTest, TurnAndBranchRules) {
  struct Datum {
    double lon;       // degrees
    double branched;  // expected, degrees
  };
  struct Case {
    const char* why;
    float lonmin, lonmax, centre;  // degrees
    int k;
    double mid;  // m', degrees
    std::vector<Datum> data;
    bool whole = false;  // expected: the world about the centre
    bool world = true;   // a whole-turn window is the world (false: azimuthal maps)
  };
  const Case cases[] = {
      {"170..190 about 0: 180 from the centre, no turn", 170, 190, 0, 0, 180,
       {{179, 179}, {-179, 181}, {-170, 190}, {0, 0}, {360, 360}, {-180, 180}, {181, 181},
        {-1, 359}, {361, 1}}},
      {"240..250 about -115: a turn west", 240, 250, -115, -1, -115,
       {{245, -115}, {-115, -115}, {65, 65}, {-295, -295}, {66, -294}, {-296, 64}}},
      {"world window -180..180 about 0", -180, 180, 0, 0, 0,
       {{180, 180}, {-180, -180}, {181, -179}, {-181, 179}, {539, 179}, {0, 0}}, true},
      {"world window 0..360 about 0: the world about the centre", 0, 360, 0, 0, 0,
       {{0, 0}, {360, 0}, {-10, -10}, {370, 10}, {-180, -180}, {180, 180}}, true},
      {"a window of exactly 360 about 180: the world about 180, its edges 0 and 360", -180, 180,
       180, 0, 180, {{-180, 180}, {180, 180}, {190, 190}, {0, 0}, {360, 360}, {-1, 359}}, true},
      {"about -150: the edges -330 and 30", -180, 180, -150, 0, -150,
       {{30, 30}, {-330, -330}, {31, -329}, {150, -210}, {-180, -180}, {180, -180}}, true},
      {"a window wider than a turn: each datum once, about the centre", -270, 270, 0, 0, 0,
       {{200, -160}, {-200, 160}, {100, 100}}, true},
      {"a wider window off the centre: the world about the centre", 0, 540, 0, 0, 0,
       {{90, 90}, {100, 100}, {200, -160}, {-270, 90}, {-271, 89}}, true},
      {"0..360 on an azimuthal map: the window's own turn", 0, 360, 0, 0, 180,
       {{0, 0}, {360, 360}, {-10, 350}, {370, 10}, {-180, 180}}, false, false},
      {"a wider window off the centre on an azimuthal map", 0, 540, 0, -1, -90,
       {{90, 90}, {100, -260}, {200, -160}, {-270, -270}, {-271, 89}}, false, false},
      {"a tenth of a degree short of a turn: one turn, as before", -180, 179.9f, 0, 0, -0.05,
       {{-180, -180}, {190, -170}, {180, -180}}},
      {"340..360 about 0: a turn west", 340, 360, 0, -1, -10,
       {{-20, -20}, {340, -20}, {0, 0}, {170, 170}, {171, -189}}},
      {"minimum above maximum: no turn", 400, 300, 0, 0, 350, {{350, 350}, {-10, 350}}},
      {"about an origin of 180", 170, 190, 180, 0, 180, {{-179, 181}, {179, 179}}},
      {"a window across the centre, two turns away", 700, 740, 0, -2, -0.0,
       {{720, 0}, {10, 10}, {-170, -170}, {200, -160}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const MapBranch b = map_branch_of(rad(c.lonmin), rad(c.lonmax), rad(c.centre), c.world);
    EXPECT_EQ(b.whole, c.whole);
    EXPECT_EQ(b.k, c.k);
    EXPECT_NEAR(b.turn, 2.0 * M_PI * c.k, 1e-12);
    EXPECT_NEAR(b.mid / kDeg, c.mid, 1e-4);
    // the grid: every longitude by the one turn
    for (float g : {c.lonmin, c.lonmax}) {
      const double want = static_cast<double>(g) + 360.0 * c.k;
      EXPECT_NEAR(turned_longitude_deg(g, b), want, 1e-4);
      EXPECT_NEAR(static_cast<double>(turned_longitude(rad(g), b)) / kDeg, want, 1e-4);
      if (c.k == 0) {
        EXPECT_EQ(turned_longitude(rad(g), b), rad(g)) << "no turn: bit for bit";
      }
    }
    for (const Datum& d : c.data) {
      SCOPED_TRACE(d.lon);
      const float lon = static_cast<float>(d.lon);
      const float got = branch_longitude_deg(lon, b);
      const float gotr = branch_longitude(rad(lon), b);
      if (d.branched == d.lon) {
        EXPECT_EQ(got, lon) << "within the branch: bit for bit";
        EXPECT_EQ(gotr, rad(lon)) << "within the branch: bit for bit";
      } else {
        EXPECT_NEAR(got, d.branched, kMovedTol);
        EXPECT_NEAR(static_cast<double>(gotr) / kDeg, d.branched, kMovedTol);
      }
    }
  }
}

// The single-precision slack at the edge: 180 degrees in radians lies
// 8.7e-8 beyond pi and stays; 1.0e-4 degrees beyond the edge moves.
TEST_F(MapBranchTest, EdgeSlackOfSinglePrecision) {
  const MapBranch b = map_branch_of(rad(-180.0f), rad(180.0f), 0.0);
  EXPECT_EQ(b.k, 0);
  for (float lon : {180.0f, -180.0f}) {
    EXPECT_EQ(branch_longitude(rad(lon), b), rad(lon));
    EXPECT_EQ(branch_longitude_deg(lon, b), lon);
  }
  EXPECT_NEAR(branch_longitude_deg(180.0001f, b), -179.9999, kMovedTol);
  EXPECT_NEAR(static_cast<double>(branch_longitude(rad(180.0001f), b)) / kDeg, -179.9999,
              kMovedTol);
  EXPECT_TRUE(std::isnan(branch_longitude(NAN, b)));
  EXPECT_EQ(branch_longitude(INFINITY, b), INFINITY);
}

// The centre is the central meridian where the projection has one, else
// the origin's longitude; the map's turn is that of gridll's window.  A
// whole-turn window is the world about the longitude the formulas are
// taken about (the central meridian, else 0), on every projection but the
// azimuthal ones (5 to 12, 17, 18), which have no cut, and the normal
// cylindrical ones (15, 16, 23), which draw it as typed.
TEST_F(MapBranchTest, CentreAndWindowOfTheMap) {
  const float lon1 = -115.0f, orig = 180.0f;
  auto window = [](float w, float e) {
    gridll.lonmin = rad(w);
    gridll.lonmax = rad(e);
  };
  for (int p = 1; p <= 25; ++p) {
    SCOPED_TRACE(p);
    set_projection(p);
    llpparam.long1 = rad(lon1);
    llorig.longorig = rad(orig);
    const bool central = p <= 4 || p == 13 || p == 14 || p == 24 || p == 25;
    EXPECT_FLOAT_EQ(static_cast<float>(map_centre()), rad(central ? lon1 : orig));
    window(240, 250);
    EXPECT_EQ(map_branch().k, central ? -1 : 0);
    window(-20, -10);
    EXPECT_EQ(map_branch().k, central ? 0 : 1);
    const bool azimuthal = (p >= 5 && p <= 12) || p == 17 || p == 18;
    const bool origin = p == 15 || p == 16 || p == 23;
    EXPECT_EQ(projection_has_cut(), !azimuthal);
    EXPECT_EQ(across_branch_edge(rad(179.0f), rad(-179.0f)), !azimuthal);
    EXPECT_EQ(across_branch_edge_deg(179.0f, -179.0f), !azimuthal);
    EXPECT_FLOAT_EQ(static_cast<float>(world_centre()), central ? rad(lon1) : 0.0f);
    EXPECT_EQ(world_about_centre(p), !azimuthal && !origin);
    window(0, 360);
    const MapBranch b = map_branch();
    EXPECT_EQ(b.whole, !azimuthal && !origin);
    EXPECT_EQ(b.k, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(b.mid), b.whole ? static_cast<float>(world_centre()) : rad(180.0f));
  }
  // On the normal cylindrical maps a whole-turn window is drawn as typed,
  // whatever the origin: its own middle, no turn where the origin lies
  // within half a turn of it.
  for (int p : {15, 16, 23}) {
    SCOPED_TRACE(p);
    set_projection(p);
    for (const auto& [w, e, o, mid] : {std::tuple{0.0f, 360.0f, 0.0f, 180.0f},
                                       std::tuple{-180.0f, 180.0f, 180.0f, 0.0f},
                                       std::tuple{-180.0f, 180.0f, 0.0f, 0.0f},
                                       std::tuple{0.0f, 360.0f, 180.0f, 180.0f}}) {
      window(w, e);
      llorig.longorig = rad(o);
      const MapBranch b = map_branch();
      EXPECT_FALSE(b.whole);
      EXPECT_EQ(b.k, 0);
      EXPECT_NEAR(b.mid / kDeg, mid, 1e-4);
      EXPECT_NEAR(branch_longitude_deg(-170.0f, b), mid == 180.0f ? 190.0 : -170.0, kMovedTol);
    }
  }
}

// projlln reduces nothing: every longitude reaches the formula as given,
// 180 and -180 on their own sides, 185 a turn from -175.
TEST_F(MapBranchTest, ProjllnTakesLongitudesAsGiven) {
  for (int p : {15, 22, 23, 24, 25, 1, 3, 13}) {
    SCOPED_TRACE(p);
    set_projection(p);
    llpparam.long1 = 0.0f;
    if (p == 3) slcc2();
    const float lon[5] = {rad(180.0f), rad(-180.0f), rad(185.0f), rad(-175.0f), rad(540.0f)};
    const float lat[5] = {0.0f, 0.0f, rad(10.0f), rad(10.0f), rad(-20.0f)};
    float x[5], y[5], xf[5], yf[5];
    projlln(x, y, lon, lat, 5);
    kProjections[p - 1].formula(xf, yf, lon, lat, 5);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(x[i], xf[i]) << i;
      EXPECT_EQ(y[i], yf[i]) << i;
    }
  }
  set_projection(15);
  float x[2], y[2];
  project_deg(185.0, 0.0, x[0], y[0]);
  project_deg(-175.0, 0.0, x[1], y[1]);
  EXPECT_NEAR(x[0] - x[1], 2.0 * M_PI, 1e-5);
}

// Six faults on either side of 180, written with longitudes in -180..180,
// mapped about 180 (origin 180E, 20S) with the grid 170..190 by 25S..10S:
// each lands where PROJ puts it, relative to the origin, -175 at the mirror
// of 175; all on the page, and the grid labelled beyond 180 as given.
class AntimeridianRun : public MapRunTest {};

TEST_F(AntimeridianRun, FaultsEitherSideOf180) {
  read_faults("0 60 -90 180 30 -90 175 -20 0\n0 60 -90 180 30 -90 -175 -20 0\n"
              "0 60 -90 180 30 -90 180 -15 0\n0 60 -90 180 30 -90 172 -18 0\n"
              "0 60 -90 180 30 -90 -172 -22 0\n0 60 -90 180 30 -90 -180 -12 0\n");
  const std::vector<std::string> origin = {"1", "180", "2", "-20", "99"};
  const std::vector<std::string> grid = {"53", "10", "-25 -10 5", "20", "170 190 5", "99"};
  struct Case {
    const char* key;
    std::vector<std::string> projection;
  };
  const Case cases[] = {
      {"am3", {"13", "1", "14", "3", "99", "1", "180", "99", "1", "-15", "99", "1", "-25", "99"}},
      {"am15", {"13", "1", "14", "15", "99"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // no tensors: a warning on entering the map command, one in the run
    std::vector<std::string> keys = {""};
    keys.insert(keys.end(), c.projection.begin(), c.projection.end());
    keys.insert(keys.end(), origin.begin(), origin.end());
    keys.insert(keys.end(), grid.begin(), grid.end());
    map(keys, 1);
    const ProjBlock& b = reference().at(c.key);
    ASSERT_EQ(b.rows.size(), 7u);
    const ProjRow& o = b.rows[0];  // the origin
    for (int i = 1; i <= 6; ++i) {
      const ProjRow& r = b.rows[static_cast<std::size_t>(i)];
      SCOPED_TRACE(::testing::Message() << "(" << r.lon << ", " << r.lat << ")");
      EXPECT_NEAR(fsblk1.rfs(i, 10), r.x - o.x, 1e-5);
      EXPECT_NEAR(fsblk1.rfs(i, 11), r.y - o.y, 1e-5);
      const PaperPoint p = fault_at(i);
      EXPECT_GE(p.x, 0.0);
      EXPECT_LE(p.x, 21.0 * kPt);
      EXPECT_GE(p.y, 0.0);
      EXPECT_LE(p.y, 29.7 * kPt);
    }
    EXPECT_NEAR(fsblk1.rfs(2, 10), -fsblk1.rfs(1, 10), 1e-6f);
    EXPECT_NEAR(fsblk1.rfs(2, 11), fsblk1.rfs(1, 11), 1e-6f);
    int labels_185 = 0;
    for (const DeviceCall& t : rec.of(DeviceCall::text)) labels_185 += t.str == "185.0" ? 1 : 0;
    EXPECT_GE(labels_185, 1) << "the meridian 185 labelled as given";
  }
}

}  // namespace
}  // namespace qor::test
