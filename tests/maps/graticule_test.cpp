// The longitude-latitude grid drawn through spherical Mercator (projection
// 15, origin (0, 45N)) and the X-Y grid, read back from the device
// recorder in user units (1 cm of paper each).  The labels are drawn small
// enough not to run together, except where that is the case tested.  Map positions come from PROJ: the table
// tests/data/maps/merc_graticule.txt made by tests/maps/make_merc_table.sh.
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "map_plot_fixture.hpp"
#include "math/math.hpp"

namespace qor::test {
namespace {

constexpr double kProjTol = 2e-5;  // map units: single-precision radians and log tan
constexpr float kXyTol = 1e-5f;    // user units of the X-Y grid (values below 20)

// x of each longitude and y of each latitude, degrees to map units.
struct Merc {
  std::map<double, double> x, y;
};

const Merc& merc() {
  static const Merc m = [] {
    Merc t;
    std::ifstream in(std::string(QOR_TEST_DATA_DIR) + "/maps/merc_graticule.txt");
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream s(line);
      double lon = 0, lat = 0, x = 0, y = 0;
      s >> lon >> lat >> x >> y;
      if (lat == 0.0) t.x[std::round(lon * 1e4) / 1e4] = x;
      if (lon == 0.0) t.y[std::round(lat * 1e4) / 1e4] = y;
    }
    return t;
  }();
  return m;
}

double mx(double lon) {
  const auto it = merc().x.find(std::round(lon * 1e4) / 1e4);
  EXPECT_NE(it, merc().x.end()) << "no longitude " << lon << " in the PROJ table";
  return it == merc().x.end() ? std::nan("") : it->second;
}
// y less that of the origin latitude 45.
double my(double lat) {
  const auto it = merc().y.find(std::round(lat * 1e4) / 1e4);
  EXPECT_NE(it, merc().y.end()) << "no latitude " << lat << " in the PROJ table";
  return it == merc().y.end() ? std::nan("") : it->second - merc().y.at(45.0);
}

class GraticuleTest : public MapPlotTest {
 protected:
  GraticuleTest() {
    EXPECT_EQ(merc().x.size(), 29u) << "the PROJ table";
    set_projection(15);
    float lon0 = 0.0f, lat0 = 45.0f;
    sllorig(lon0, lat0, 1);
    set_grid(-80, 80, -80, 80, 10, 10, 3, 1, 2, 1, 1);
    // Neighbouring labels stand 0.17 cm apart at this scale: at 0.05 cm
    // text none of them runs into the next, and every one is drawn.
    float h = 0.05f;
    stextsize(h, 1);
    con.clear();
  }
  // The grid in degrees, through its settings routine (mode 1 stores).
  static void set_grid(float lonmin, float lonmax, float latmin, float latmax, float loninc,
                       float latinc, int nptgrid, float ticsize, int npttick, int type, int ndec) {
    sllgrid3(latmin, latmax, lonmin, lonmax, latinc, loninc, nptgrid, ticsize, npttick, type, ndec, 1);
  }
  static void expect_at(const UserPoint& p, double lon, double lat, const std::string& what) {
    EXPECT_NEAR(p.x, mx(lon), kProjTol) << what << " lon " << lon << " lat " << lat;
    EXPECT_NEAR(p.y, my(lat), kProjTol) << what << " lon " << lon << " lat " << lat;
  }
  static bool has_line(const std::string& text, const std::string& line) {
    return text.find("\n" + line + "\n") != std::string::npos;
  }
};

std::string label(double v) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(1);
  s << v;
  return s.str();
}

// The default graticule: 17 meridians from 80 to -80 degrees, each a move
// and nptgrid + 1 = 4 draws from south to north; 17 ticks with their labels
// on the south, then the north side; 17 parallels from south to north, drawn
// east to west; then the east and west ticks and labels.
TEST_F(GraticuleTest, DefaultRegularGrid) {
  drawllgrid();
  const std::string out = con.out();
  EXPECT_TRUE(has_line(out, " LAT-LONG GRID TYPE =    1")) << out;
  EXPECT_TRUE(has_line(out, " nb of meridians =   17")) << out;
  EXPECT_TRUE(has_line(out, " nb of parallels =   17")) << out;
  EXPECT_LT(out.find("nb of meridians"), out.find("nb of parallels"));

  const auto pl = polylines();
  ASSERT_EQ(pl.size(), 17u * 6u);
  const double third = 160.0 / 3.0;
  const double samples[5] = {-80, -80, -80 + third, -80 + 2 * third, 80};
  for (int k = 0; k < 17; ++k) {
    const double lon = 80 - 10 * k;
    const auto& m = pl[static_cast<std::size_t>(k)];
    ASSERT_EQ(m.size(), 5u) << "meridian " << lon;
    for (int j = 0; j < 5; ++j) expect_at(m[static_cast<std::size_t>(j)], lon, samples[j], "meridian");
    // outward ticks: half a degree per step beyond the south and north sides
    const auto& s = pl[17 + static_cast<std::size_t>(k)];
    const auto& n = pl[34 + static_cast<std::size_t>(k)];
    ASSERT_EQ(s.size(), 4u);
    ASSERT_EQ(n.size(), 4u);
    expect_at(s[0], lon, -80, "south tick");
    expect_at(s[3], lon, -81, "south tick");
    expect_at(n[0], lon, 80, "north tick");
    expect_at(n[3], lon, 81, "north tick");
  }
  for (int k = 0; k < 17; ++k) {
    const double lat = -80 + 10 * k;
    const auto& p = pl[51 + static_cast<std::size_t>(k)];
    ASSERT_EQ(p.size(), 5u) << "parallel " << lat;
    const double lons[5] = {80, 80, 80 - third, 80 - 2 * third, -80};
    for (int j = 0; j < 5; ++j) expect_at(p[static_cast<std::size_t>(j)], lons[j], lat, "parallel");
    const auto& e = pl[68 + static_cast<std::size_t>(k)];
    const auto& w = pl[85 + static_cast<std::size_t>(k)];
    expect_at(e[0], 80, lat, "east tick");
    expect_at(e[3], 81, lat, "east tick");
    expect_at(w[0], -80, lat, "west tick");
    expect_at(w[3], -81, lat, "west tick");
  }

  const auto texts = rec.of(DeviceCall::text);
  ASSERT_EQ(texts.size(), 68u);
  const int just[4] = {-10, -2, -5, -7};
  for (int side = 0; side < 4; ++side) {
    for (int k = 0; k < 17; ++k) {
      const DeviceCall& t = texts[static_cast<std::size_t>(17 * side + k)];
      const UserPoint p = user(t.x[0], t.y[0]);
      SCOPED_TRACE("side " + std::to_string(side) + " label " + std::to_string(k));
      EXPECT_EQ(t.justif, just[side]);
      if (side < 2) {
        const double lon = 80 - 10 * k;
        EXPECT_EQ(t.str, label(lon));
        expect_at(p, lon, side == 0 ? -81.5 : 81.5, "label");
      } else {
        const double lat = -80 + 10 * k;
        EXPECT_EQ(t.str, label(lat));
        expect_at(p, side == 2 ? 81.5 : -81.5, lat, "label");
      }
    }
  }
  EXPECT_EQ(plt2blk.justif, -7);
}

// Types 2 and 3 draw the four sides only, with ticks and labels at every
// position; type 3 turns the ticks inward and keeps the labels outside.
TEST_F(GraticuleTest, FrameTypesAndNoGrid) {
  for (int type : {2, 3}) {
    SCOPED_TRACE("type " + std::to_string(type));
    set_grid(-80, 80, -80, 80, 10, 10, 3, 1, 2, type, 1);
    rec.clear();
    drawllgrid();
    const auto pl = polylines();
    ASSERT_EQ(pl.size(), 2u + 34u + 2u + 34u);
    expect_at(pl[0][0], 80, -80, "east side");
    expect_at(pl[1][0], -80, -80, "west side");
    const double sign = type == 3 ? -1.0 : 1.0;  // 1 outward, -1 inward
    for (int k = 0; k < 17; ++k) {
      const double lon = 80 - 10 * k;
      expect_at(pl[2 + static_cast<std::size_t>(k)].back(), lon, -80 - sign, "south tick");
      expect_at(pl[19 + static_cast<std::size_t>(k)].back(), lon, 80 + sign, "north tick");
    }
    expect_at(pl[36][0], 80, -80, "south side");
    expect_at(pl[37][0], 80, 80, "north side");
    for (int k = 0; k < 17; ++k) {
      const double lat = -80 + 10 * k;
      expect_at(pl[38 + static_cast<std::size_t>(k)].back(), 80 + sign, lat, "east tick");
      expect_at(pl[55 + static_cast<std::size_t>(k)].back(), -80 - sign, lat, "west tick");
    }
    const auto texts = rec.of(DeviceCall::text);
    ASSERT_EQ(texts.size(), 68u);
    expect_at(user(texts[0].x[0], texts[0].y[0]), 80, -81.5, "label outside");
  }

  set_grid(-80, 80, -80, 80, 10, 10, 3, 1, 2, 0, 1);
  rec.clear();
  con.clear();
  drawllgrid();
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_EQ(con.out(), lines({" @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
                              " @ subroutine drawllgrid ",
                              " @=================================================",
                              " NO LAT-LONG GRID",
                              " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@"}));
}

// A window that is not a whole number of increments keeps its bounds.
TEST_F(GraticuleTest, WindowNotAWholeNumberOfIncrements) {
  set_grid(-80, -55, -80, 80, 10, 10, 3, 1, 2, 1, 1);
  drawllgrid();
  EXPECT_TRUE(has_line(con.out(), " nb of meridians =    3")) << con.out();
  const auto pl = polylines();
  const double lons[3] = {-55, -67.5, -80};
  for (int k = 0; k < 3; ++k) expect_at(pl[static_cast<std::size_t>(k)][0], lons[k], -80, "meridian");
  const auto texts = rec.of(DeviceCall::text);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0].str, "-55.0");
  EXPECT_EQ(texts[1].str, "-67.5");
  EXPECT_EQ(texts[2].str, "-80.0");
}

TEST_F(GraticuleTest, ExtremeBoxOfTheCorners) {
  float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  extrllgrid(xmin, ymin, xmax, ymax);
  EXPECT_NEAR(xmin, mx(-80), kProjTol);
  EXPECT_NEAR(ymin, my(-80), kProjTol);
  EXPECT_NEAR(xmax, mx(80), kProjTol);
  EXPECT_NEAR(ymax, my(80), kProjTol);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_EQ(con.out(), "");
}

// Degenerate grids: no undefined coordinate, no endless loop.
TEST_F(GraticuleTest, DegenerateGrids) {
  struct Case {
    const char* why;
    float lonmin, lonmax, loninc, latinc;
    int nptgrid, npttick;
    bool refused;
    const char* count_line;
  };
  const Case cases[] = {
      {"window narrower than one increment", 0, 5, 10, 10, 3, 2, false, " nb of meridians =    1"},
      {"longitude increment 0", -80, 80, 0, 10, 3, 2, true, nullptr},
      {"latitude increment 0", -80, 80, 10, 0, 3, 2, true, nullptr},
      {"increment too fine", -80, 80, 1e-6f, 10, 3, 2, true, nullptr},
      {"too many samples", -80, 80, 10, 10, 100000, 2, true, nullptr},
      {"no grid sample", -80, 80, 10, 10, 0, 2, false, " nb of meridians =   17"},
      {"no tick sample", -80, 80, 10, 10, 3, 0, false, " nb of meridians =   17"},
      {"minimum above maximum", 80, -80, 10, 10, 3, 2, false, " nb of meridians =  -14"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    set_grid(c.lonmin, c.lonmax, -80, 80, c.loninc, c.latinc, c.nptgrid, 1, c.npttick, 1, 1);
    rec.clear();
    con.set_keyboard("\n");
    con.clear();
    drawllgrid();
    const std::string out = con.out();
    EXPECT_TRUE(all_finite());
    if (c.refused) {
      EXPECT_TRUE(rec.calls.empty());
      EXPECT_NE(out.find(" GRID TOO DENSE OR INCREMENT ZERO\n ==> NO GRID DRAWN\n"), std::string::npos) << out;
      EXPECT_EQ(out.find("nb of meridians"), std::string::npos);
      continue;
    }
    EXPECT_TRUE(has_line(out, c.count_line)) << out;
    const auto pl = polylines();
    ASSERT_FALSE(pl.empty());
    if (std::string(c.why) == "window narrower than one increment") {
      // one meridian, one tick and one label per side, all at the eastern bound 5
      expect_at(pl[0][0], 5, -80, "meridian");
      expect_at(pl[1][0], 5, -80, "south tick");
      expect_at(pl[2][0], 5, 80, "north tick");
      EXPECT_EQ(rec.of(DeviceCall::text)[0].str, "5.0");
    }
    if (c.nptgrid == 0) {
      // each line a move and one draw onto its start
      for (std::size_t k : {std::size_t{0}, std::size_t{16}, std::size_t{51}}) {
        ASSERT_EQ(pl[k].size(), 2u);
        EXPECT_EQ(pl[k][0].x, pl[k][1].x);
        EXPECT_EQ(pl[k][0].y, pl[k][1].y);
      }
    }
    if (c.npttick == 0) {
      ASSERT_EQ(pl[17].size(), 2u);
      expect_at(pl[17][1], 80, -80, "tick onto its start");
    }
    if (c.lonmin > c.lonmax) {
      // no meridian and no south or north tick: the 17 parallels come first
      ASSERT_EQ(pl.size(), 17u + 34u);
      expect_at(pl[0][0], -80, -80, "parallel");
      expect_at(pl[0][4], 80, -80, "parallel");
    }
  }
}

// ---------------------------------------------------------------------------
// The X-Y grid: user units as they stand.

class XyGridTest : public MapPlotTest {
 protected:
  // Labels 1 cm apart: at 0.25 cm text the widest ("-10.0") takes 0.75 cm.
  XyGridTest() {
    float h = 0.25f;
    stextsize(h, 1);
    con.clear();
  }
  static void set_grid(float xmin, float xmax, float ymin, float ymax, float xinc, float yinc,
                       int type, int ndec) {
    int nptgrid = 2, npttick = 2;
    float tic = 0.5f;
    sxygrid2(xmin, xmax, ymin, ymax, xinc, yinc, nptgrid, tic, npttick, type, ndec, 1);
  }
};

TEST_F(XyGridTest, Defaults) {
  float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0;
  int i = 0, j = 0, k = 0, l = 0;
  sxygrid2(a, b, c, d, e, f, i, g, j, k, l, 5);
  drawxygrid();
  const std::string out = con.out();
  EXPECT_NE(out.find("\n X-Y GRID TYPE =    1\n nb of X = cte lines:   21\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("nb of", out.find("cte lines") + 1), std::string::npos) << "a count line for Y";
  const auto pl = polylines();
  ASSERT_EQ(pl.size(), 21u * 6u);
  for (int n = 0; n < 21; ++n) {
    const auto& xl = pl[static_cast<std::size_t>(n)];
    const auto& yl = pl[63 + static_cast<std::size_t>(n)];
    ASSERT_EQ(xl.size(), 4u);
    EXPECT_NEAR(xl[0].x, 10 - n, kXyTol);
    EXPECT_NEAR(xl[0].y, -10, kXyTol);
    EXPECT_NEAR(xl[2].y, 0, kXyTol);
    EXPECT_NEAR(xl[3].y, 10, kXyTol);
    EXPECT_NEAR(yl[0].y, -10 + n, kXyTol);
    EXPECT_NEAR(yl[0].x, 10, kXyTol);
    EXPECT_NEAR(yl[3].x, -10, kXyTol);
  }
  const auto texts = rec.of(DeviceCall::text);
  ASSERT_EQ(texts.size(), 84u);
  EXPECT_EQ(texts[0].str, "10.0");
  EXPECT_EQ(texts[1].str, "9.0");
  EXPECT_EQ(texts[20].str, "-10.0");
  const UserPoint p = user(texts[0].x[0], texts[0].y[0]);
  EXPECT_NEAR(p.x, 10, kXyTol);
  EXPECT_NEAR(p.y, -10.75, kXyTol);
  EXPECT_EQ(plt2blk.justif, -7);
}

TEST_F(XyGridTest, SpacingLabelsAndNoGrid) {
  set_grid(-10, 5, -10, 10, 4, 1, 1, 1);
  drawxygrid();
  EXPECT_NE(con.out().find(" nb of X = cte lines:    4\n"), std::string::npos) << con.out();
  auto pl = polylines();
  const float xs[4] = {5, 0, -5, -10};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(pl[static_cast<std::size_t>(k)][0].x, xs[k], kXyTol);

  // 6 decimals do not fit 9 characters for -1000: fewer decimals
  set_grid(-1000, 1000, -10, 10, 1000, 20, 1, 6);
  rec.clear();
  drawxygrid();
  const auto texts = rec.of(DeviceCall::text);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[1].str, "0.000000");
  const std::string& far = texts[2].str;
  EXPECT_LE(far.size(), 9u);
  EXPECT_EQ(far.rfind("-1000.", 0), 0u) << far;
  EXPECT_EQ(std::stof(far), -1000.0f);

  set_grid(-10, 10, -10, 10, 1, 1, 0, 1);
  rec.clear();
  con.clear();
  drawxygrid();
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_NE(con.out().find("\n NO X-Y GRID\n"), std::string::npos);
}

// Labels that would print over each other on paper are left out, side by
// side, and every tick stays: each side keeps every n-th label, counted
// from its label at 0 (else from its first), n the least that leaves them
// apart.  At 1 cm per unit and 0.5 cm text a label's box is 0.3 cm wide per
// character and 0.5 cm high, and two boxes must stand 0.15 cm apart: "9.0"
// (0.9 cm) meets "10.0" (1.2 cm) 1 cm away, "8.0" does not.
TEST_F(XyGridTest, LabelsThatRunTogetherAreLeftOut) {
  struct Case {
    const char* why;
    float xmin, xmax, xinc;
    int ndec;
    std::vector<std::string> row;  // the south side, and the north side
  };
  const std::vector<Case> cases = {
      {"labels 1 cm apart: every other one", -10, 10, 1, 1,
       {"10.0", "8.0", "6.0", "4.0", "2.0", "0.0", "-2.0", "-4.0", "-6.0", "-8.0", "-10.0"}},
      {"every other one counted from 0, not from the first", 0, 3, 1, 1, {"2.0", "0.0"}},
      {"no two apart: the label at 0 alone", 0, 0.1f, 0.05f, 2, {"0.00"}},
      {"no label at 0: counted from the first", 1, 6, 1, 1, {"6.0", "4.0", "2.0"}},
  };
  float h = 0.5f;
  stextsize(h, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    set_grid(c.xmin, c.xmax, -10, 10, c.xinc, 1, 1, c.ndec);
    rec.clear();
    drawxygrid();
    std::map<int, std::vector<std::string>> side;
    for (const DeviceCall& t : rec.of(DeviceCall::text)) side[t.justif].push_back(t.str);
    EXPECT_EQ(side[-10], c.row);
    EXPECT_EQ(side[-2], c.row);
    EXPECT_EQ(side[-5].size(), 21u) << "labels 1 cm apart in height";
    EXPECT_EQ(side[-7].size(), 21u);
    const int m = static_cast<int>(std::lround((c.xmax - c.xmin) / c.xinc));
    EXPECT_EQ(polylines().size(), static_cast<std::size_t>(m + 1 + 21 + 2 * (m + 1) + 2 * 21))
        << "a tick at every position";
  }
}

TEST_F(XyGridTest, DegenerateGrids) {
  set_grid(0, 0.5f, -10, 10, 1, 1, 1, 1);
  drawxygrid();
  EXPECT_NE(con.out().find(" nb of X = cte lines:    1\n"), std::string::npos) << con.out();
  EXPECT_NEAR(polylines()[0][0].x, 0.5f, kXyTol);
  EXPECT_TRUE(all_finite());

  set_grid(-10, 10, -10, 10, 0, 1, 1, 1);
  rec.clear();
  con.clear();
  con.set_keyboard("\n");
  drawxygrid();
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_NE(con.out().find(" GRID TOO DENSE OR INCREMENT ZERO\n"), std::string::npos);
}

}  // namespace
}  // namespace qor::test
