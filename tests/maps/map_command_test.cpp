// Map command and map run: faults and tensors laid out as types 313 and
// 262 and mapped on a device recorder (plot-open flag raised, no file), in
// subplot 31 of the standard page layout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "faults/faults.hpp"
#include "map_run_fixture.hpp"
#include "maps/maps.hpp"
#include "math/math.hpp"
#include "plot/draw.hpp"
#include "shell/iocom.hpp"
#include "support/device_recorder.hpp"
#include "support/opening_attributes.hpp"
#include "support/test_console.hpp"
#include "tensors/tensors.hpp"

namespace qor::test {
namespace {

constexpr float kPt = 28.35f;
constexpr float kSentinel = -777.0f;

// Twelve faults: X, Y and the first plane (degrees); the second plane is
// not drawn by these tests and only needs to be present.
struct FaultRow {
  float x, y, strike, dip, rake;
};
const std::vector<FaultRow> kFaults = {
    {0, 0, 10, 60, -90},   {-10, -10, 45, 50, -80}, {10, 10, 120, 70, 10},
    {-8, 6, 200, 40, 95},  {7, -9, 300, 80, 170},   {3, 4, 80, 30, 60},
    {-5, -2, 160, 55, -120}, {9, 1, 250, 65, -30}, {-1, 8, 30, 75, 0},
    {4, -4, 340, 45, 120}, {-7, 9, 100, 35, -60},   {6, 7, 220, 85, -170}};

// Five tensors: X, Y, Shmax azimuth (degrees), index of the vertical axis.
struct TensorRow {
  float x, y, azsh;
  int isv;
};
const std::vector<TensorRow> kTensors = {
    {0, 0, 0, 1}, {5, 5, 30, 2}, {-5, 3, 60, 1}, {8, -8, 120, 3}, {-2, -6, 150, 1}};

bool has_line(const std::string& out, const std::string& line) {
  return out.find("\n" + line + "\n") != std::string::npos || out.rfind(line + "\n", 0) == 0;
}

class MapCommandTest : public ::testing::Test {
 protected:
  MapCommandTest() {
    trigoset();
    start_map_components();
    load_faults(kFaults);
    load_tensors(kTensors);
    con.clear();
    rec.clear();
  }
  ~MapCommandTest() override { end_map_run(); }

  static void load_faults(const std::vector<FaultRow>& rows) {
    int id = 0;
    fstype(id, 5);
    id = 313;
    fstype(id, 1);
    Fsblk1& f = fsblk1;
    f.nfs = static_cast<int>(rows.size());
    for (int c = 10; c <= 13; ++c)
      for (int i = 1; i <= kMaxFs; ++i) f.rfs(i, c) = kSentinel;
    for (int i = 1; i <= f.nfs; ++i) {
      const FaultRow& r = rows[static_cast<std::size_t>(i - 1)];
      f.rfs(i, f.jfsacol(f.ivccfs(1))) = r.x;
      f.rfs(i, f.jfsacol(f.ivccfs(2))) = r.y;
      for (int p = 1; p <= 2; ++p) {
        f.rfs(i, f.jfsacol(f.ivazi(p))) = rad(r.strike);
        f.rfs(i, f.jfsacol(f.ivdip(p))) = rad(r.dip);
        f.rfs(i, f.jfsacol(f.ivrak(p))) = rad(r.rake);
      }
    }
  }

  static void load_tensors(const std::vector<TensorRow>& rows) {
    int id = 0;
    stttype(id, 5);
    id = 252;
    stttype(id, 1);
    id = 262;
    stttype(id, 11);
    Sttblk1& t = sttblk1;
    t.nstt = static_cast<int>(rows.size());
    for (int i = 1; i <= t.nstt; ++i) {
      const TensorRow& r = rows[static_cast<std::size_t>(i - 1)];
      t.rstt(i, t.jsttacol(t.ivccstt(1))) = r.x;
      t.rstt(i, t.jsttacol(t.ivccstt(2))) = r.y;
      t.rstt(i, t.jsttacol(t.ivshstt(1))) = rad(r.azsh);
      t.istt(i, t.jsttacol(t.ivshstt(2))) = r.isv;
    }
  }

  static MapSelection whole_sets() {
    return MapSelection{true, 1, fsblk1.nfs, fsblk1.nfs, true, 1, sttblk1.nstt, sttblk1.nstt};
  }

  // Centres of the recorded polygons, cm of paper.
  std::vector<std::pair<float, float>> polygon_centres() const {
    std::vector<std::pair<float, float>> c;
    for (const DeviceCall& p : rec.of(DeviceCall::polygon)) {
      const std::size_t n = p.x.size() - 1;
      double sx = 0.0, sy = 0.0;
      for (std::size_t k = 0; k < n; ++k) {
        sx += static_cast<double>(p.x[k]);
        sy += static_cast<double>(p.y[k]);
      }
      c.emplace_back(static_cast<float>(sx / static_cast<double>(n)) / kPt,
                     static_cast<float>(sy / static_cast<double>(n)) / kPt);
    }
    return c;
  }

  TestConsole con;
  DeviceRecorder rec;
};

TEST(MapCommandSetup, TypesUsedHereCarryTheirBlocks) {
  TestConsole con;
  int id = 0;
  fstype(id, 5);
  stttype(id, 5);
  id = 313;
  fstype(id, 1);
  EXPECT_EQ(fsblk1.nccfs, 3);
  EXPECT_EQ(fsblk1.nmultfs, 2);
  EXPECT_EQ(fsblk1.islipfs, 1);
  id = 252;
  stttype(id, 1);
  id = 262;
  stttype(id, 11);
  EXPECT_EQ(sttblk1.lshsvstt, 1);
  EXPECT_GE(sttblk1.nccstt, 2);
  id = 0;
  fstype(id, 5);
  stttype(id, 5);
}

// The X-Y grid fitted, labels included, into 17 x 24.5 cm at (2, 2) cm.
// Text 0.5 cm high, a label box 0.3 cm wide per character; ticks of 0.5,
// labels 0.75 units beyond the sides.  The default grid [-10, 10]: across,
// 21.5 units and the widest row labels ("-10.0", 1.5 cm) on both sides,
// 21.5 s + 3 = 17; upward, 21.5 s + 2 x 0.5 <= 24.5.  So s = 14 / 21.5
// cm per unit and user (x, y) lands at (3.5 + s (x + 10.75), 2.5 + s (y +
// 10.75)) cm, (0, 0) at (10.5, 9.5).
TEST_F(MapCommandTest, DefaultRunPlacesFaultsOnTheFittedPage) {
  maprun(whole_sets());
  const std::string out = con.out();
  const auto centres = polygon_centres();
  ASSERT_GE(centres.size(), kFaults.size()) << out;
  const float s = 14.0f / 21.5f;
  for (std::size_t i = 0; i < kFaults.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(centres[i].first, 3.5f + s * (kFaults[i].x + 10.75f), 1e-3f);
    EXPECT_NEAR(centres[i].second, 2.5f + s * (kFaults[i].y + 10.75f), 1e-3f);
  }
  EXPECT_NEAR(centres[0].first, 10.5f, 1e-3f);
  EXPECT_NEAR(centres[0].second, 9.5f, 1e-3f);
  for (const char* line :
       {" PLOTTING INFORMATION", " SCALING GRID IN A4 Portrait", " PLOTTING X - Y GRID",
        " NO PROJECTION OF LOCATIONS", " Input = (X, Y)", " GETTING FAULT LOCATIONS",
        " GETTING STRESS LOCATIONS", " PLOTTING FAULT LOCATIONS", " PLOTTING STRESS DIRECTIONS",
        " Selected stress tensor spatial data",
        " |  nb  |   X-long    |   Y-lat     |AzShmax |iSv|",
        " |     1|  0.00000    |  0.00000    |   0.000| 1 |",
        " |     4|  8.00000    | -8.00000    | 120.000| 3 |"})
    EXPECT_TRUE(has_line(out, line)) << line << "\n" << out;
  // Without projection the work columns stay as they were.
  for (int c = 10; c <= 13; ++c) EXPECT_EQ(fsblk1.rfs(1, c), kSentinel);
}

// Grids that are not centred on the origin, each holding every fault: the
// drawing's lower-left corner, labels included, goes to (2, 2) cm, and
// both axes take the smaller of the two scales.  The widest row label has
// 5 characters (1.5 cm on each side) and the labels stand 0.75 units
// beyond the sides: across, (17 - 3) / (width + 1.5); upward, (24.5 - 2 x
// 0.5) / (height + 1.5).  User (x, y) lands at (2 + w + s (x - xmin +
// 0.75), 2.5 + s (y - ymin + 0.75)) cm, w the widest west label kept:
// 1.5 cm, but 1.2 cm on the tall grid, whose west "-10.0" at the corner
// meets the south row's "-10.0" at its scale and is left out, taking no
// room ("-8.0" the widest left).
TEST_F(MapCommandTest, FitTakesTheGridBoxCornerAndSmallerScale) {
  struct Case {
    float xmin, xmax, ymin, ymax, scale, west;
  };
  const std::vector<Case> cases = {
      {-12.0f, 22.0f, -20.0f, 15.0f, 14.0f / 35.5f, 1.5f},   // against 23.5 / 36.5
      {-15.0f, 15.0f, -11.0f, 12.0f, 14.0f / 31.5f, 1.5f},   // against 23.5 / 24.5
      {-10.0f, 10.0f, -12.0f, 14.0f, 14.0f / 21.5f, 1.5f},   // against 23.5 / 27.5
      {-20.0f, 14.0f, -10.0f, 42.0f, 14.0f / 35.5f, 1.5f},   // against 23.5 / 53.5
      {-10.0f, 10.0f, -10.0f, 60.0f, 23.5f / 71.5f, 1.2f},   // against 14 / 21.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xmin);
    fsxsttmap(5);
    gridxy.xmin = c.xmin;
    gridxy.xmax = c.xmax;
    gridxy.ymin = c.ymin;
    gridxy.ymax = c.ymax;
    mapcmdpar.lshdir = false;
    rec.clear();
    maprun(whole_sets());
    const auto centres = polygon_centres();
    ASSERT_GE(centres.size(), kFaults.size()) << con.out();
    for (std::size_t i = 0; i < kFaults.size(); ++i) {
      EXPECT_NEAR(centres[i].first,
                  2.0f + c.west + c.scale * (kFaults[i].x - c.xmin + 0.75f), 1e-3f)
          << i;
      EXPECT_NEAR(centres[i].second, 2.5f + c.scale * (kFaults[i].y - c.ymin + 0.75f), 1e-3f)
          << i;
    }
  }
}

// A grid in metres (UTM-like eastings and northings) is fitted like any
// other: every label ("4600000.0", 9 characters, 2.7 cm) and line counts,
// however large the numbers.  Across, (17 - 2 x 2.7) / (100000 + 1.5)
// against (24.5 - 1) / 100001.5 upward; the lower-left corner at (2, 2) cm
// is the west labels' left edge and the south labels' bottom.
TEST_F(MapCommandTest, GridInMetresIsFitted) {
  gridxy.xmin = 500000.0f;
  gridxy.xmax = 600000.0f;
  gridxy.ymin = 4500000.0f;
  gridxy.ymax = 4600000.0f;
  gridxy.xinc = 10000.0f;
  gridxy.yinc = 10000.0f;
  mapcmdpar.lfsloc = false;
  mapcmdpar.lshdir = false;
  mapcmdpar.lsttlist = false;
  maprun(whole_sets());
  const std::string out = con.out();
  EXPECT_FALSE(has_line(out, " UNUSABLE TRANSFORM FOR SUBPLOT = 31")) << out;
  const double s = 11.6 / 100001.5;
  const int k = 31;
  auto d = [](float v) { return static_cast<double>(v); };
  EXPECT_NEAR(d(plt1blk.ustocm(1, 1, k)) / s, 1.0, 1e-4);
  EXPECT_NEAR(d(plt1blk.ustocm(2, 2, k)) / s, 1.0, 1e-4);
  // the grid's lower-left corner (500000, 4500000) on paper
  const double x = d(plt1blk.ustocm(1, 1, k)) * 500000.0 + d(plt1blk.us0tocm(1, k));
  const double y = d(plt1blk.ustocm(2, 2, k)) * 4500000.0 + d(plt1blk.us0tocm(2, k));
  EXPECT_NEAR(x, 2.0 + 2.7 + 0.75 * s, 2e-3);
  EXPECT_NEAR(y, 2.0 + 0.5 + 0.75 * s, 2e-3);
}

// Entries 101 and 102 narrow the range to faults 3..7: a projected run
// with slips writes columns 10 to 13 in those rows and nowhere else.
TEST_F(MapCommandTest, RangeWritesOnlyItsRows) {
  con.set_keyboard(lines({"101", "3", "102", "7", "13", "1", "153", "1", "1000", "2", "99"}));
  fsxsttmap(0);
  const std::string out = con.out();
  EXPECT_TRUE(has_line(out, " nb of faults to map           :      5")) << out;
  EXPECT_TRUE(has_line(out, " PROJECTING FAULT LOCATIONS")) << out;
  for (int i = 1; i <= 12; ++i)
    for (int c = 10; c <= 13; ++c) {
      SCOPED_TRACE(std::to_string(i) + "," + std::to_string(c));
      if (i >= 3 && i <= 7) {
        EXPECT_NE(fsblk1.rfs(i, c), kSentinel);
      } else {
        EXPECT_EQ(fsblk1.rfs(i, c), kSentinel);
      }
    }
  // The data columns are untouched.
  EXPECT_EQ(fsblk1.rfs(3, fsblk1.jfsacol(fsblk1.ivccfs(1))), 10.0f);
  EXPECT_EQ(fsblk1.rfs(3, fsblk1.jfsacol(fsblk1.ivccfs(2))), 10.0f);
}

// The Chile 2006 centroid under the start-up Mercator (sphere of radius 1,
// origin 0 E 45 N): PROJ's "+proj=merc +R=1" gives (-1.225919267,
// -0.364748593) for it and (0, 0.881373587) for the origin.
TEST_F(MapCommandTest, ProjectedRunWritesMercatorCoordinates) {
  load_faults({{-70.24f, -20.45f, 10, 60, -90}});
  load_tensors({{-70.24f, -20.45f, 125.842f, 3}});
  mapcmdpar.lprojmap = true;
  maprun(whole_sets());
  const std::string out = con.out();
  const double x = -1.225919267;
  const double y = -0.364748593 - 0.881373587;
  EXPECT_NEAR(fsblk1.rfs(1, 10), x, 2e-5);
  EXPECT_NEAR(fsblk1.rfs(1, 11), y, 2e-5);
  EXPECT_NEAR(sttblk1.rstt(1, 16), x, 2e-5);
  EXPECT_NEAR(sttblk1.rstt(1, 17), y, 2e-5);
  EXPECT_TRUE(has_line(out, " |     1| -70.2400    | -20.4500    | 125.842| 3 |")) << out;
  EXPECT_TRUE(has_line(out, " Input = (Long, Lat) --> (X, Y)")) << out;
  // The symbol lands where the subplot's transform puts the projected point.
  const auto centres = polygon_centres();
  ASSERT_FALSE(centres.empty());
  const int s = 31;
  const float xcm = plt1blk.ustocm(1, 1, s) * static_cast<float>(x) +
                    plt1blk.ustocm(1, 2, s) * static_cast<float>(y) + plt1blk.us0tocm(1, s);
  const float ycm = plt1blk.ustocm(2, 1, s) * static_cast<float>(x) +
                    plt1blk.ustocm(2, 2, s) * static_cast<float>(y) + plt1blk.us0tocm(2, s);
  EXPECT_NEAR(centres[0].first, xcm, 1e-3f);
  EXPECT_NEAR(centres[0].second, ycm, 1e-3f);
}

// Data outside the grid's window (here 40..50 N by -10..10 E) are projected
// into their work columns but not drawn, and counted after their set's
// symbols.  Faults at (0, 45) in, (20, 45) and (0, 60) out; tensors at
// (5, 45) in, (-20, 45) out.  PROJ's "+proj=merc +R=1" less the origin
// (0, 45N) gives (0.349065850, 0) for (20, 45) and (0, 0.435584311) for
// (0, 60).
TEST_F(MapCommandTest, OutsideTheWindowProjectedNotDrawnAndCounted) {
  load_faults({{0.0f, 45.0f, 10, 60, -90}, {20.0f, 45.0f, 10, 60, -90}, {0.0f, 60.0f, 10, 60, -90}});
  load_tensors({{5.0f, 45.0f, 30.0f, 2}, {-20.0f, 45.0f, 30.0f, 2}});
  mapcmdpar.lprojmap = true;
  mapcmdpar.lshdir = false;
  mapcmdpar.lsttloc = true;
  gridll.latmin = rad(40.0f);
  gridll.latmax = rad(50.0f);
  gridll.lonmin = rad(-10.0f);
  gridll.lonmax = rad(10.0f);
  maprun(whole_sets());
  const std::string out = con.out();
  EXPECT_NEAR(fsblk1.rfs(2, 10), 0.349065850, 2e-5);
  EXPECT_NEAR(fsblk1.rfs(2, 11), 0.0, 2e-5);
  EXPECT_NEAR(fsblk1.rfs(3, 10), 0.0, 2e-5);
  EXPECT_NEAR(fsblk1.rfs(3, 11), 0.435584311, 2e-5);
  EXPECT_NEAR(sttblk1.rstt(2, 16), -0.349065850, 2e-5);
  // one fault square and one tensor circle
  EXPECT_EQ(rec.of(DeviceCall::polygon).size(), 2u);
  const std::size_t fs = out.find("\n FAULTS OUTSIDE THE MAP WINDOW, NOT DRAWN =     2\n");
  const std::size_t stt = out.find("\n TENSORS OUTSIDE THE MAP WINDOW, NOT DRAWN =     1\n");
  ASSERT_NE(fs, std::string::npos) << out;
  ASSERT_NE(stt, std::string::npos) << out;
  EXPECT_LT(out.find(" PLOTTING FAULT LOCATIONS"), fs);
  EXPECT_LT(fs, out.find(" PLOTTING STRESS LOCATIONS"));
  EXPECT_LT(out.find(" PLOTTING STRESS LOCATIONS"), stt);
  EXPECT_LT(stt, out.find(" Selected stress tensor spatial data"));
}

// A grid reaching the pole under Mercator cannot be fitted: a warning, and
// subplot 31 keeps the transform of the standard layout.
TEST_F(MapCommandTest, PoleCornerUnderMercatorKeepsTheTransform) {
  mapcmdpar.lprojmap = true;
  gridll.latmax = rad(90.0f);
  const Plt1blk before = plt1blk;
  maprun(whole_sets());
  const std::string out = con.out();
  EXPECT_TRUE(has_line(out, " GRID CORNER NOT REPRESENTABLE IN THIS PROJECTION")) << out;
  EXPECT_TRUE(has_line(out, " ==> MAP NOT SCALED TO GRID")) << out;
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(plt1blk.us0tocm(k, 31), before.us0tocm(k, 31));
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(plt1blk.ustocm(k, j, 31), before.ustocm(k, j, 31));
  }
  gridll.latmax = rad(80.0f);
}

// Slips of each nodal plane in turn, or only the one chosen.
TEST_F(MapCommandTest, SlipLinesNameThePlanesDrawn) {
  struct Case {
    int nplane;
    std::vector<std::string> want;
    std::vector<std::string> absent;
  };
  const std::vector<Case> cases = {
      {0,
       {" Getting Azimuth nodal plane #   1", " Mapping nodal plane #   1",
        " Getting Azimuth nodal plane #   2", " Mapping nodal plane #   2"},
       {}},
      {2, {" Getting Azimuth nodal plane #   2"}, {" Getting Azimuth nodal plane #   1"}},
      {1, {" Mapping nodal plane #   1"}, {" Mapping nodal plane #   2"}},
  };
  mapcmdpar.lfsslip = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nplane);
    con.clear();
    mapcmdpar.nplanemap = c.nplane;
    maprun(whole_sets());
    const std::string out = con.out();
    EXPECT_TRUE(has_line(out, " PLOTTING SLIP DIRECTIONS")) << out;
    for (const auto& l : c.want) EXPECT_TRUE(has_line(out, l)) << l << "\n" << out;
    for (const auto& l : c.absent) EXPECT_FALSE(has_line(out, l)) << l;
  }
}

// A fault set without slips: directions and slips are skipped silently.
TEST_F(MapCommandTest, NoSlipFlagSkipsDirections) {
  fsblk1.islipfs = 0;
  mapcmdpar.lfsdir = true;
  mapcmdpar.lfsslip = true;
  maprun(whole_sets());
  const std::string out = con.out();
  EXPECT_FALSE(has_line(out, " PLOTTING FAULT DIRECTIONS")) << out;
  EXPECT_FALSE(has_line(out, " PLOTTING SLIP DIRECTIONS")) << out;
  EXPECT_TRUE(has_line(out, " PLOTTING FAULT LOCATIONS")) << out;
}

}  // namespace
}  // namespace qor::test
