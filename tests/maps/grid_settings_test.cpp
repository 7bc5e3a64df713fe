// The settings menus of the two grids, driven by scripted keyboards: the
// request for three numbers, the bounded entries, the tick warning, the
// modes; and the X-Y menu's general number format.
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include "maps_fixture.hpp"
#include "math/math.hpp"
#include "platform/console.hpp"
#include "shell/iocom.hpp"

namespace qor::test {
namespace {

struct Ll {
  float latmin = -80, latmax = 80, lonmin = -80, lonmax = 80, latinc = 10, loninc = 10;
  int nptgrid = 3;
  float ticsize = 1;
  int npttick = 2, type = 1, ndec = 1;
  void call(int inter) {
    sllgrid3(latmin, latmax, lonmin, lonmax, latinc, loninc, nptgrid, ticsize, npttick, type, ndec, inter);
  }
};

class GridSettingsTest : public MapsTest {
 protected:
  static bool has_line(const std::string& text, const std::string& line) {
    return text.find("\n" + line + "\n") != std::string::npos;
  }
};

constexpr float kRadTol = 1e-6f;

// Entry 10 reads three numbers from one line or from several, commas or
// blanks between; an unreadable line asks again for all three.
TEST_F(GridSettingsTest, EntryTenReadsThreeNumbersOverLines) {
  Ll g;
  const std::string out = run(lines({"10", "-70 -55 5", "10", "-60,-50", "20", "10", "a b c", "-80 -55 10", "99"}),
                              [&] { g.call(0); });
  EXPECT_NEAR(gridll.latmin, rad(-80.0f), kRadTol);
  EXPECT_NEAR(gridll.latmax, rad(-55.0f), kRadTol);
  EXPECT_NEAR(gridll.latinc, rad(10.0f), kRadTol);
  EXPECT_EQ(g.latinc, 10.0f);
  EXPECT_EQ(g.lonmin, -80.0f) << "the longitudes are not touched";
  const std::string request = " enter latitude mini, maxi and increment";
  EXPECT_EQ(count(out, request + "\n"), 4) << out;
  const std::string units = std::string(request.size() - 10, ' ') + "in degrees";
  EXPECT_EQ(count(out, "\n" + request + "\n" + units + "\n"), 4) << "right-aligned under its end";
}

// A null value or a slash keeps the value it stands for; the end of a
// command file brings the menu back with nothing changed.
TEST_F(GridSettingsTest, NullValuesSlashAndTheEndOfACommandFile) {
  Ll g;
  run(lines({"20", ",,5", "99"}), [&] { g.call(0); });
  EXPECT_EQ(g.lonmin, -80.0f);
  EXPECT_EQ(g.lonmax, 80.0f);
  EXPECT_EQ(g.loninc, 5.0f);
  run(lines({"20", "-30 /", "99"}), [&] { g.call(0); });
  EXPECT_EQ(g.lonmin, -30.0f);
  EXPECT_EQ(g.lonmax, 80.0f);
  EXPECT_EQ(g.loninc, 5.0f);

  std::istringstream cmd("20\n-10 10\n");
  con.set_keyboard("99\n");
  con.clear();
  unit_attach_input(15, cmd, "grid.cmd");
  iocom.iunin = 15;
  iocom.icmdopen = 1;
  EXPECT_FALSE(run_to_stop([&] { g.call(0); }).has_value()) << con.out();
  EXPECT_EQ(iocom.iunin, kKeyboardUnit);
  EXPECT_EQ(g.lonmin, -30.0f) << "a triple cut short is not stored";
  EXPECT_EQ(g.lonmax, 80.0f);
  EXPECT_EQ(count(con.out(), "\n @ subroutine sllgrid3"), 2) << "the menu came back";
}

// The end of the keyboard input inside the request ends the run.
TEST_F(GridSettingsTest, EndOfKeyboardInTheRequestEndsTheRun) {
  Ll g;
  con.set_keyboard(lines({"10", "1 2"}));
  EXPECT_EQ(run_to_stop([&] { g.call(0); }), 2);
}

// The warning about ticks sampled more finely than the grid: grid type 2 or
// 3 and npttick above the larger of 2 and nptgrid / 3.
TEST_F(GridSettingsTest, TickWarning) {
  struct Case {
    int type, nptgrid, npttick;
    bool warns;
  };
  const Case cases[] = {
      {2, 3, 3, true}, {2, 3, 2, false}, {2, 12, 4, false}, {3, 12, 5, true}, {1, 3, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " nptgrid " + std::to_string(c.nptgrid) +
                 " npttick " + std::to_string(c.npttick));
    Ll g;
    g.type = c.type;
    g.nptgrid = c.nptgrid;
    g.npttick = c.npttick;
    const std::string out = run("99\n", [&] { g.call(0); });
    const std::string dashes = " " + std::string(43, '-');
    EXPECT_EQ(out.find("\n" + dashes + "\n WARNING:\n too many points for tick marks ?\n" + dashes + "\n") !=
                  std::string::npos,
              c.warns)
        << out;
  }
}

// Entries 34 and 40 refuse values outside their bounds; 40 lists the types.
TEST_F(GridSettingsTest, BoundedEntries) {
  Ll g;
  std::string out = run(lines({"34", "5", "", "4", "40", "4", "", "3", "99"}), [&] { g.call(0); });
  EXPECT_EQ(g.ndec, 4);
  EXPECT_EQ(g.type, 3);
  EXPECT_EQ(gridll.igridtype, 3);
  EXPECT_NE(out.find("\n no grid ..........0\n regular grid .....1\n ticks out grid ...2\n ticks in  grid....3\n"),
            std::string::npos)
      << out;

  // the X-Y grid takes up to 6 decimals
  float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, t = 0;
  int i = 0, j = 0, k = 0, l = 0;
  sxygrid2(a, b, c, d, e, f, i, t, j, k, l, 5);
  out = run(lines({"34", "7", "", "6", "99"}), [&] { sxygrid2(a, b, c, d, e, f, i, t, j, k, l, 2); });
  EXPECT_EQ(l, 6);
  EXPECT_EQ(gridxy.ndecgrid, 6);
}

// Modes: 5 stores the defaults silently, 3 fetches in degrees and stores
// nothing, 1 stores what it is given.
TEST_F(GridSettingsTest, Modes) {
  Ll g;
  g.latmin = 1;  // anything: mode 5 replaces it
  EXPECT_EQ(run("", [&] { g.call(5); }), "");
  EXPECT_NEAR(gridll.latmin, rad(-80.0f), kRadTol);
  EXPECT_NEAR(gridll.ticsize, rad(1.0f), kRadTol);
  EXPECT_EQ(gridll.nptgrid, 3);
  EXPECT_EQ(gridll.npttick, 2);
  EXPECT_EQ(gridll.igridtype, 1);
  EXPECT_EQ(gridll.ndecgrid, 1);

  const Gridll before = gridll;
  Ll h;
  h.latmin = h.latmax = h.lonmin = h.lonmax = h.latinc = h.loninc = h.ticsize = 0;
  h.nptgrid = h.npttick = h.type = h.ndec = -7;
  EXPECT_EQ(run("", [&] { h.call(3); }), "");
  EXPECT_NEAR(h.latmin, -80.0f, 1e-4f);
  EXPECT_NEAR(h.lonmax, 80.0f, 1e-4f);
  EXPECT_NEAR(h.loninc, 10.0f, 1e-5f);
  EXPECT_EQ(h.nptgrid, 3);
  h.latmin = 5;
  h.call(3);
  EXPECT_EQ(std::memcmp(&before, &gridll, sizeof before), 0) << "mode 3 stores nothing";

  h.latmin = 0;
  h.latmax = 0;
  h.loninc = 0;
  h.nptgrid = 0;
  EXPECT_EQ(run("", [&] { h.call(1); }), "");
  EXPECT_EQ(gridll.latmin, 0.0f);
  EXPECT_EQ(gridll.loninc, 0.0f);
  EXPECT_EQ(gridll.nptgrid, 0);
}

// The menus' value lines: degrees in F8.3 for the geographic grid, general
// notation G13.6 for the X-Y grid (gfortran writes 0 as "  0.00000    ").
TEST_F(GridSettingsTest, MenuValueLines) {
  Ll g;
  std::string out = run("99\n", [&] { g.call(0); });
  EXPECT_TRUE(has_line(out, " latitude minimum ..............11  -80.000")) << out;
  EXPECT_TRUE(has_line(out, " nb of points to draw grid......31      3"));
  EXPECT_TRUE(has_line(out, " tic size (degrees) ............33    1.000"));
  EXPECT_TRUE(has_line(out, " " + std::string(43, '-') + "\n LATITUDE-LONGITUDE GRID PARAMETERS"));

  float xmin = 0, xmax = 1000000, ymin = -0.05f, ymax = 10, xinc = 1, yinc = 1, tic = 0.5f;
  int npg = 2, npt = 2, type = 1, ndec = 1;
  out = run("99\n", [&] { sxygrid2(xmin, xmax, ymin, ymax, xinc, yinc, npg, tic, npt, type, ndec, 0); });
  EXPECT_TRUE(has_line(out, " X minimum .....................11   0.00000    ")) << out;
  EXPECT_TRUE(has_line(out, " X maximum .....................12  0.100000E+07"));
  EXPECT_TRUE(has_line(out, " Y minimum .....................21 -0.500000E-01"));
  EXPECT_TRUE(has_line(out, " Y maximum .....................22   10.0000    "));
  EXPECT_TRUE(has_line(out, " tic size ......................33  0.500000    "));
  EXPECT_TRUE(has_line(out, " X-Y GRID PARAMETERS"));

  out = run(lines({"10", "1 2 3", "99"}), [&] {
    sxygrid2(xmin, xmax, ymin, ymax, xinc, yinc, npg, tic, npt, type, ndec, 0);
  });
  EXPECT_NE(out.find("\n enter X mini, maxi and increment\n @@@@"), std::string::npos) << "no line of units";
  EXPECT_EQ(gridxy.xmin, 1.0f);
  EXPECT_EQ(gridxy.xmax, 2.0f);
  EXPECT_EQ(gridxy.xinc, 3.0f);
}

}  // namespace
}  // namespace qor::test
