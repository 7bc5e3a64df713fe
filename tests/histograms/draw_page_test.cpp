// A plot file of histograms and roses as the drawing commands make them:
// one page per plot type, each style in a box subplot of the standard layout,
// and an empty completed histogram (drawn one count high) on every page.
// Ghostscript must read the whole file and no number in it may be
// non-finite; a copy is left in the test's folder of the build tree
// (histogram_pages.ps) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "histograms/histograms.hpp"
#include "math/math.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "plot/psfile_support.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

class HistogramPages : public test::InTempDir {
 protected:
  void SetUp() override {
    build_dir_ = std::filesystem::current_path();
    InTempDir::SetUp();
  }
  std::filesystem::path build_dir_;
};

// What a drawing command does for one histogram in subplot isub (one of
// the standard box subplots 7..12: 6 by 6 cm).
void draw_in(int isub, int ih) {
  ssubplot(isub, 1);
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  ghstsize(xmin, xmax, ymin, ymax, ih);
  if (blkhst8.ipltypehst0(ih) != 1) {
    xmin = -ymax;
    xmax = ymax;
    ymin = -ymax;
  }
  float xcm0 = 0, ycm0 = 0, xlcm = 0, ylcm = 0, a = 0, b = 0, c = 0, d = 0;
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, a, b, c, d, ixy, 3);
  ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xmin, xmax, ymin, ymax, ixy, 1);
  hstfrmplt(ih);
  hstvalplt(ih);
}

TEST_F(HistogramPages, EveryPlotTypeInEveryStyle) {
  // the settings question, the file name, the pause of the empty
  // histogram's completion, the closing line
  test::TestConsole con(std::string(40, '\n'));
  trigoset();
  smaininfo2("qor", "35.2", "2013-06-24");
  scolortable(5);
  sqorplot(5);
  blkhst8 = Blkhst8{};
  sqorhst(5);
  std::string name = "histograms.ps";
  try { plinit(name, 2); } catch (...) { std::cerr << con.out().substr(con.out().size() > 3000 ? con.out().size() - 3000 : 0); throw; }
  ASSERT_EQ(iocom.iplotopen, 1);

  // histograms 1..5: strikes on 0..360 (72 bins) with a bulge about 60
  // degrees; histogram 6 completed without a value
  for (int ih = 1; ih <= 5; ++ih) {
    float xmin = 0.0f, xmax = 360.0f;
    int nbin = 36, ntic = 3, nlab = 3, h = ih;
    std::string label = "Strike";
    shstxbin2(xmin, xmax, nbin, ntic, nlab, label, h, 1);
    hstclear(ih);
    for (int k = 0; k < 120; ++k) {
      const float v = static_cast<float>((k * 37) % 360);
      hstadd(&v, 1, ih);
      const float w = 40.0f + static_cast<float>(k % 40);
      hstadd(&w, 1, ih);
    }
    hstcompend(ih);
    blkhst8.onlabelhst0(6, ih) = 1;
    for (int l = 1; l <= 4; ++l) blkhst8.onlabelhst0(l, ih) = 1;
  }
  hstclear(6);
  hstcompend(6);
  blkhst8.onlabelhst0(6, 6) = 1;

  const int styles[5] = {0, 1, 10, 11, 12};
  for (int type = 1; type <= 9; ++type) {
    if (type > 1) intnewpage();
    for (int k = 0; k < 5; ++k) {
      const int ih = k + 1;
      int t = type, s = styles[k];
      shstplotype(t, ih, 1);
      shstplotstyle(s, ih, 1);
      draw_in(ih + 6, ih);
    }
    int t = type;
    shstplotype(t, 6, 1);
    draw_in(12, 6);
  }
  plend();
  ASSERT_EQ(iocom.iplotopen, 0);
  EXPECT_FALSE(con.out().find("UNUSABLE TRANSFORM") != std::string::npos) << con.out();

  const std::string ps = test::read_file(dir_ / name);
  EXPECT_FALSE(std::regex_search(ps, std::regex("\\b-?(nan|inf)\\b", std::regex::icase))) << "a non-finite number";
  EXPECT_TRUE(test::gs_accepts(dir_ / name)) << ps.substr(0, 2000);
  std::filesystem::copy_file(dir_ / name, build_dir_ / "histogram_pages.ps",
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace qor
