// The 25 projections against PROJ.  The reference table
// tests/data/maps/proj_grid.txt is made by tests/maps/make_proj_table.sh with
// PROJ's `proj` (its head names the release); see the script for the grid.
// When `proj` is on the PATH the table is made again in the build tree and
// must agree with the checked-in one.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "maps_fixture.hpp"
#include "support/proj_table.hpp"

namespace qor::test {
namespace {

using Row = ProjRow;
using Block = ProjBlock;
using Table = ProjTable;

const Table& reference() {
  static const Table t = read_proj_table(QOR_TEST_DATA_DIR "/maps/proj_grid.txt");
  return t;
}

double rad_d(double deg) { return deg * M_PI / 180.0; }

// Angle in degrees between (lon, lat) and the oblique centre or the pole.
double distance_deg(const Row& r, bool oblique) {
  const double c0 = oblique ? rad_d(40.0) : rad_d(90.0);
  const double l0 = oblique ? rad_d(10.0) : 0.0;
  const double cosd = std::sin(c0) * std::sin(rad_d(r.lat)) +
                      std::cos(c0) * std::cos(rad_d(r.lat)) * std::cos(rad_d(r.lon) - l0);
  return std::acos(std::max(-1.0, std::min(1.0, cosd))) * 180.0 / M_PI;
}

bool is_oblique(int p) { return p == 6 || p == 8 || p == 10 || p == 12 || p == 18; }

// What each projection leaves out of the comparison, and its scale against
// PROJ's (our map units per PROJ unit).
struct Comparison {
  int proj;
  const char* key;
  double scale;
  double tol;  // |d| <= tol (1 + |s P|)
};
constexpr double kTol = 2e-5;  // a single-precision transcription: 8.4e-6 at most
// Mollweide interpolates a table of tenths of a degree: 6.3e-4 on this grid
constexpr double kMollweideTol = 2e-3;
const double kPerspective = std::cos(rad_d(30.0)) / (1.0 - std::sin(rad_d(30.0)));

bool left_out(int p, const Row& r) {
  const double d = r.lon - central_longitude_deg(p);
  switch (p) {
    case 2: return std::fabs(d) > 15.0;  // the series part from the exact form beyond
    case 11: case 12: return distance_deg(r, is_oblique(p)) >= 60.0 - 1e-9;  // beyond the horizon
    case 17: case 18: return distance_deg(r, is_oblique(p)) > 80.0;
    default: return false;
  }
}

std::vector<Comparison> comparisons() {
  std::vector<Comparison> s;
  for (int p = 1; p <= 25; ++p) {
    double scale = 1.0;
    if (p >= 5 && p <= 8) scale = 0.5;
    if (p == 11 || p == 12) scale = kPerspective;
    if (p == 24) scale = 1.0 / std::sqrt(2.0);
    if (p == 25) scale = 1.0 / M_PI;
    s.push_back({p, nullptr, scale, p == 24 ? kMollweideTol : kTol});
  }
  return s;
}

class ProjGridTest : public MapsTest {
 protected:
  // Runs the block's rows through projection p (set up already).
  static void project_rows(const Block& b, std::vector<float>& x, std::vector<float>& y) {
    std::vector<float> lon, lat;
    for (const Row& r : b.rows) {
      lon.push_back(static_cast<float>(rad_d(r.lon)));
      lat.push_back(static_cast<float>(rad_d(r.lat)));
    }
    x.assign(lon.size(), 0.0f);
    y.assign(lat.size(), 0.0f);
    projlln(x.data(), y.data(), lon.data(), lat.data(), static_cast<int>(lon.size()));
  }
};

TEST_F(ProjGridTest, AgreesWithProj) {
  for (const Comparison& s : comparisons()) {
    const std::string key = std::to_string(s.proj);
    SCOPED_TRACE("projection " + key);
    const auto it = reference().find(key);
    ASSERT_NE(it, reference().end());
    const Block& b = it->second;
    ASSERT_FALSE(b.rows.empty());
    set_projection(s.proj);
    std::vector<float> x, y;
    project_rows(b, x, y);
    int compared = 0;
    for (std::size_t i = 0; i < b.rows.size(); ++i) {
      const Row& r = b.rows[i];
      if (!r.computed || left_out(s.proj, r)) continue;
      double px = s.scale * r.x;
      double py = s.scale * r.y;
      // the far hemisphere of the transverse Mercator is drawn above the
      // near one: its southern half lies 2 pi higher than PROJ's
      if (s.proj == 1 && std::fabs(r.lon - 10.0) > 90.0 && r.lat < 0.0) py += 2.0 * M_PI;
      SCOPED_TRACE(::testing::Message() << "(" << r.lon << ", " << r.lat << ")");
      EXPECT_NEAR(x[i], px, s.tol * (1.0 + std::fabs(px)));
      EXPECT_NEAR(y[i], py, s.tol * (1.0 + std::fabs(py)));
      ++compared;
    }
    EXPECT_GT(compared, 0);
  }
}

// The transverse Mercator puts the points that PROJ refuses, on the equator
// 90 degrees from the central meridian, at the sentinel.
TEST_F(ProjGridTest, TransverseMercatorSentinelWherePROJRefuses) {
  set_projection(1);
  for (const Row& r : reference().at("1").rows) {
    if (r.computed) continue;
    SCOPED_TRACE(::testing::Message() << "(" << r.lon << ", " << r.lat << ")");
    float x, y;
    project_deg(r.lon, r.lat, x, y);
    EXPECT_EQ(std::fabs(x), 1.0e20f);
    EXPECT_EQ(y, 0.0f);
  }
}

// Offsets: with those of (0E, 45N) every point moves by them.
TEST_F(ProjGridTest, OffsetsMoveEveryPoint) {
  for (const Comparison& s : comparisons()) {
    SCOPED_TRACE("projection " + std::to_string(s.proj));
    const Block& b = reference().at(std::to_string(s.proj));
    set_projection(s.proj);
    std::vector<float> x, y;
    project_rows(b, x, y);
    float x0, y0;
    project_deg(0.0, 45.0, x0, y0);
    llorig.xoffset = x0;
    llorig.yoffset = y0;
    std::vector<float> xo, yo;
    project_rows(b, xo, yo);
    for (std::size_t i = 0; i < x.size(); ++i) {
      ASSERT_EQ(xo[i], x[i] - x0) << b.rows[i].lon << " " << b.rows[i].lat;
      ASSERT_EQ(yo[i], y[i] - y0) << b.rows[i].lon << " " << b.rows[i].lat;
    }
    float xc, yc;
    project_deg(0.0, 45.0, xc, yc);
    EXPECT_EQ(xc, 0.0f);
    EXPECT_EQ(yc, 0.0f);
  }
}

// The Lallemand polyconic with its parallels given north first (60/30)
// is PROJ's sheet for those parallels, lowered by a constant.
TEST_F(ProjGridTest, PolyconicParallelsNorthFirst) {
  const Block& b = reference().at("14r");
  set_projection(14, 60.0f, 30.0f);
  std::vector<float> x, y;
  project_rows(b, x, y);
  constexpr double kShift = 0.522561;  // the height of 60N over 30N on the central meridian
  int compared = 0;
  for (std::size_t i = 0; i < b.rows.size(); ++i) {
    const Row& r = b.rows[i];
    if (!r.computed || r.lat == 0.0) continue;  // the equator is (d, 0) in both
    SCOPED_TRACE(::testing::Message() << "(" << r.lon << ", " << r.lat << ")");
    EXPECT_NEAR(x[i], r.x, kTol * (1.0 + std::fabs(r.x)));
    EXPECT_NEAR(y[i], r.y - kShift, kTol * (1.0 + std::fabs(r.y)) + 1e-6);
    ++compared;
  }
  EXPECT_GT(compared, 0);
}

// The Lallemand polyconic just off the equator, where the circles of the
// parallels grow beyond what single precision holds.
TEST_F(ProjGridTest, PolyconicNearTheEquator) {
  const Block& b = reference().at("14s");
  set_projection(14);
  std::vector<float> x, y;
  project_rows(b, x, y);
  constexpr double kNearEquatorTol = 3e-4;  // 1.5e-4 measured
  for (std::size_t i = 0; i < b.rows.size(); ++i) {
    const Row& r = b.rows[i];
    ASSERT_TRUE(r.computed);
    SCOPED_TRACE(::testing::Message() << "(" << r.lon << ", " << r.lat << ")");
    EXPECT_NEAR(x[i], r.x, kNearEquatorTol);
    EXPECT_NEAR(y[i], r.y, kNearEquatorTol);
  }
}

// The checked-in table is what `proj` makes now (only when proj is there).
TEST(ProjGridTable, MatchesProjWhenAvailable) {
  if (std::system("command -v proj >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "proj (proj-bin) not on the PATH: table not regenerated";
  }
  const std::string cmd = std::string("\"") + QOR_PROJ_SCRIPT + "\" \"" + QOR_PROJ_REGENERATED + "\"";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  expect_same_tables(read_proj_table(QOR_PROJ_REGENERATED), reference());
}

}  // namespace
}  // namespace qor::test
