// One page of every map line fixture and of map points in a real plot file,
// under spherical Mercator with the origin (0, 45N): Ireland as a clipped
// shoreline polygon, as a dump file and as a GEBCO line, a UTIG line, IGN
// lines, selection polygons with their three kinds of sides, and a point
// file.  Ghostscript must read the whole file; a copy is left in the test's
// folder of the build tree (map_lines_page.ps) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "maps/maps.hpp"
#include "plot/psfile_support.hpp"
#include "shell/runinfo.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

class MapLinesPage : public test::InTempDir {
 protected:
  void SetUp() override {
    build_dir_ = std::filesystem::current_path();
    InTempDir::SetUp();
  }
  void copy_fixture(const std::string& name) {
    std::filesystem::copy_file(std::string(QOR_TEST_DATA_DIR) + "/maps/" + name, dir_ / name);
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  void draw_page(test::TestConsole& con);
  std::filesystem::path build_dir_;
};

TEST_F(MapLinesPage, EveryFixtureOnOnePagePassesGhostscript) {
  test::TestConsole con(std::string(12, '\n'));
  const auto stop = test::run_to_stop([&] { draw_page(con); });
  ASSERT_FALSE(stop.has_value()) << con.out().substr(con.out().size() > 3000 ? con.out().size() - 3000 : 0);
  ASSERT_EQ(iocom.iplotopen, 0);
  EXPECT_TRUE(test::gs_accepts(dir_ / "map_lines_page.ps")) << test::read_file(dir_ / "map_lines_page.ps").substr(0, 2000);
  // Both pieces of the clipped polygon are stroked in colour 2, before the
  // points change the colour back.
  const std::string ps = test::read_file(dir_ / "map_lines_page.ps");
  const std::size_t red = ps.rfind(" 0.500  0.000  0.000 setrgbcolor");
  ASSERT_NE(red, std::string::npos);
  const std::size_t next = ps.find("setrgbcolor", red + 40);
  int strokes = 0;
  for (std::size_t p = ps.find("stroke", red); p < next; p = ps.find("stroke", p + 1)) ++strokes;
  EXPECT_EQ(strokes, 2) << ps.substr(red, 400);
  std::filesystem::copy_file(dir_ / "map_lines_page.ps", build_dir_ / "map_lines_page.ps",
                             std::filesystem::copy_options::overwrite_existing);
}

void MapLinesPage::draw_page(test::TestConsole& con) {
  trigoset();
  smaininfo2("qor", "35.2", "2013-06-24");
  scolortable(5);
  int isub = 1;
  ssubplot(isub, 1);
  std::string name = "map_lines_page.ps";
  plinit(name, 2);
  // 60 cm per map unit from paper (14, 2) cm: Ireland lies near the middle.
  float xcm0 = 14, ycm0 = 2, xx = 60, xy = 0, yx = 0, yy = 60;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  int ip = 15;
  con.set_keyboard("");
  sprojll2(ip, 5);
  float lon0 = 0.0f, lat0 = 45.0f;
  sllorig(lon0, lat0, 1);

  for (const char* f : {"ireland5.txt", "ireland4.txt", "ireland3.txt"}) copy_fixture(f);
  // A UTIG line along 50N, IGN lines along 57N, selection polygons.
  write("utig.txt", "  8   503   -110504050405040\n");
  write("ign.txt", "11   -110000    568000\n11    -90000    568000\n12    -80000    568000\n"
                   "12    -60000    568000\n");
  write("gc.txt", "4 1 1 1.0\n-11 51\n-5 51\n-5 56\n-11 56\n");
  write("ll.txt", "4 2 1 1.0\n-11.5 50.5\n-4.5 50.5\n-4.5 56.5\n-11.5 56.5\n");
  write("xy.txt", "4 3 1 1.0\n-12 50\n-4 50\n-4 57\n-12 57\n");
  write("pts.txt", "towns\n\"lon\" \"lat\"\n-6.26 53.35\n-8.47 51.9\n-9.05 53.27\n");

  // Everything unclipped or in the wide box in black, then the clipped
  // shoreline polygon in colour 2 on top.
  float w = -14.0f, e = 0.0f, s = 50.0f, n = 57.0f;
  con.set_keyboard(test::lines({"4", "ireland4.txt", "3", "ireland3.txt", "1", "utig.txt", "2",
                                "ign.txt", "6", "gc.txt", "6", "ll.txt", "6", "xy.txt", "99"}));
  contours1(w, e, s, n, 1);
  int red = 2;
  slinecolor(red, 1);
  w = -8.0f;
  con.set_keyboard(test::lines({"5", "ireland5.txt", "99"}));
  contours1(w, e, s, n, 1);
  bool lproj = true;
  con.set_keyboard(test::lines({"5", "", "200", "pts.txt", "99", "99", "1000", "99"}));
  mappoint(lproj, 5);
  mappoint(lproj, 0);

  con.set_keyboard(std::string(4, '\n'));
  plend();
}

}  // namespace
}  // namespace qor
