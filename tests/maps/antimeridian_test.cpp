// Maps across 180 degrees: longitudes are taken to within 180 degrees of
// the map's centre before every projection, so that -175 lies beside 175 on
// a map about 180.  Reference: tests/data/maps/proj_precision.txt (blocks
// am3, am15), made by tests/maps/make_precision_table.sh with PROJ's `proj`,
// which reduces lam - lon_0 the same way.
#include <cmath>
#include <string>
#include <vector>

#include "map_run_fixture.hpp"
#include "support/proj_table.hpp"

namespace qor::test {
namespace {

const ProjTable& reference() {
  static const ProjTable t = read_proj_table(QOR_TEST_DATA_DIR "/maps/proj_precision.txt");
  return t;
}

bool has_central_meridian(int p) {
  return p <= 4 || p == 13 || p == 14 || p == 24 || p == 25;
}

using AntimeridianTest = MapsTest;

// Every projection about 180 degrees (its central meridian, or its origin
// where it has none): -175 is 185, and a whole turn changes nothing.
TEST_F(AntimeridianTest, EveryProjectionTakesLongitudesByTheCentre) {
  for (int p = 1; p <= 25; ++p) {
    SCOPED_TRACE(p);
    set_projection(p, 30, 60);
    if (has_central_meridian(p)) {
      llpparam.long1 = rad(180.0f);
    } else {
      llorig.longorig = rad(180.0f);
    }
    for (double lat : {-50.0, -10.0, 0.0, 35.0, 70.0}) {
      SCOPED_TRACE(lat);
      float xw, yw, xe, ye, xt, yt;
      project_deg(185.0, lat, xw, yw);
      project_deg(-175.0, lat, xe, ye);
      project_deg(-175.0 - 720.0, lat, xt, yt);
      const float tol = 2e-6f * (1.0f + std::fabs(xw) + std::fabs(yw));
      EXPECT_NEAR(xe, xw, tol);
      EXPECT_NEAR(ye, yw, tol);
      EXPECT_NEAR(xt, xw, tol);
      EXPECT_NEAR(yt, yw, tol);
    }
  }
}

// About 0 a world map keeps its edges apart: 180 and -180 stay on their own
// sides, bit for bit as the formulas give them.
TEST_F(AntimeridianTest, WorldEdgesStayApart) {
  struct Case {
    int proj;
    float edge;  // x of the east edge on the equator
  };
  const Case cases[] = {{15, anglerad.pi}, {22, anglerad.pi}, {23, anglerad.pi}, {24, 2.0f}, {25, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.proj);
    set_projection(c.proj);
    llpparam.long1 = 0.0f;
    const float lon[2] = {rad(180.0f), rad(-180.0f)}, lat[2] = {0.0f, 0.0f};
    float x[2], y[2], xf[2], yf[2];
    projlln(x, y, lon, lat, 2);
    kProjections[c.proj - 1].formula(xf, yf, lon, lat, 2);
    EXPECT_EQ(x[0], xf[0]);
    EXPECT_EQ(x[1], xf[1]);
    EXPECT_NEAR(x[0], c.edge, 1e-6f);
    EXPECT_NEAR(x[1], -c.edge, 1e-6f);
  }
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
