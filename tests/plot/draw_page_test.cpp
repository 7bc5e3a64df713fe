// One page of every drawing primitive in a real plot file: every symbol
// hollow and filled, numbered symbols, circles, arcs, arrows, the unit arrow
// and bar, a polygon of 1200 vertices, the run and data lines.  Ghostscript
// must read the whole file; a copy is left in the test's folder of the build
// tree (draw_page.ps) to be looked at.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "plot/psfile_support.hpp"
#include "shell/runinfo.hpp"
#include "support/rendered_page.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

class DrawPage : public test::InTempDir {
 protected:
  void SetUp() override {
    build_dir_ = std::filesystem::current_path();
    InTempDir::SetUp();
  }
  std::filesystem::path build_dir_;
};

TEST_F(DrawPage, OnePageOfEveryPrimitivePassesGhostscript) {
  // settings question, file name, the polygon's two pauses, the closing line
  test::TestConsole con(std::string(12, '\n'));
  trigoset();
  smaininfo2("qor", "35.2", "2013-06-24");
  scolortable(5);
  int isub = 1;
  ssubplot(isub, 1);
  std::string name = "page.ps";
  plinit(name, 2);
  ASSERT_EQ(iocom.iplotopen, 1);
  // the default subplot: origin (10, 10) cm, 1 cm per unit
  float xcm0 = 0, ycm0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 7);

  const std::vector<int> types = {0, 3, 4, 40, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23};
  const int n = static_cast<int>(types.size());
  std::vector<float> x, yh, yf, yn;
  for (int k = 0; k < n; ++k) {
    x.push_back(-9.0f + 0.9f * static_cast<float>(k));
    yh.push_back(7.0f);
    yf.push_back(6.0f);
    yn.push_back(5.0f);
  }
  float h = 0.3f;
  stextsize(h, 1);
  int just = -6;
  stextalign(just, 1);
  for (int k = 0; k < n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    ustext2(x[i], 7.8f, std::to_string(types[i]));
    int t = types[i];
    ssymboltype(t, 1);
    ussymbol(&x[i], &yh[i], 1);
    t = -types[i];
    ssymboltype(t, 1);
    ussymbol(&x[i], &yf[i], 1);
  }
  float size = 0.7f;
  ssymbolsize(size, 1);
  int hollow = 0;
  int t = 0;
  ssymboltype(t, 1);
  std::vector<int> nb;
  for (int k = 0; k < n; ++k) nb.push_back(k % 2 == 0 ? k * 7 : -k * 11);
  ussymnb(x.data(), yn.data(), nb.data(), n);

  uscircle(-6.0f, 1.0f, 2.0f, 200);
  usacircle(-1.0f, 1.0f, 2.0f, 0.0f, anglerad.pi, 200);
  usacircle(-1.0f, 1.0f, 1.5f, anglerad.pi, anglerad.pi3_2, 200);
  std::array<float, 7> ax{}, ay{};
  arcircledeg(ax.data(), ay.data(), 7, 4.0f, 1.0f, 2.0f, 90.0f, 270.0f);
  usline(ax.data(), ay.data(), 7);

  const float tx[3] = {3.0f, 5.0f, 8.0f}, ty[3] = {-1.0f, -1.0f, -1.0f};
  const float px[3] = {7.0f, 5.0f, 8.0f}, py[3] = {0.5f, 2.5f, 3.0f};
  usarrow1(tx, ty, px, py, 3);

  int np = 0;
  arrow2d(ax.data(), ay.data(), np, 7);
  for (int k = 0; k < np; ++k) {
    ax[static_cast<std::size_t>(k)] = -9.0f + 4.0f * ax[static_cast<std::size_t>(k)];
    ay[static_cast<std::size_t>(k)] = -3.0f + 4.0f * ay[static_cast<std::size_t>(k)];
  }
  uspolygon(ax.data(), ay.data(), np);
  rectangle1(ax.data(), ay.data(), np, 7);
  for (int k = 0; k < np; ++k) {
    ax[static_cast<std::size_t>(k)] = -9.0f + 4.0f * ax[static_cast<std::size_t>(k)];
    ay[static_cast<std::size_t>(k)] = -5.0f + 4.0f * ay[static_cast<std::size_t>(k)];
  }
  sfillstyle(hollow, 1);
  uspolygon(ax.data(), ay.data(), np);

  std::vector<float> gx, gy;
  for (int k = 0; k < 1200; ++k) {
    const float a = 2.0f * anglerad.pi * static_cast<float>(k) / 1200.0f;
    const float r = 2.0f + 0.4f * std::sin(12.0f * a);
    gx.push_back(2.0f + r * std::cos(a));
    gy.push_back(-5.0f + r * std::sin(a));
  }
  int filled = 1;
  sfillstyle(filled, 1);
  uspolygon(gx.data(), gy.data(), 1200);

  h = 0.5f;
  stextsize(h, 1);
  just = -1;
  stextalign(just, 1);
  runinfo2com.routlevel = 2;
  runinfo2com.routname(2) = "picture    ";
  runinfo2com.routvers(2) = " 1.0";
  cmplotruninfo2(1.0f, 28.5f);
  cmplotdatainfo0("FAULT", "Faults with slip         ", "f.txt", "a) show (b", 3000, 1.0f, 2.5f, 0);
  plend();
  ASSERT_EQ(iocom.iplotopen, 0);

  EXPECT_TRUE(test::gs_accepts(dir_ / name)) << test::read_file(dir_ / name).substr(0, 2000);
  std::filesystem::copy_file(dir_ / name, build_dir_ / "draw_page.ps",
                             std::filesystem::copy_options::overwrite_existing);
}

// The pixels of a rendered page that lie more than `inside` pixels within
// the circle of radius r cm about (xc, yc) cm, and how many of them are
// white.
struct Inside {
  int pixels = 0, white = 0;
};
Inside inside_circle(const test::RenderedPage& p, double xc, double yc, double r, double inside) {
  Inside got;
  for (int j = 0; j < p.h; ++j) {
    for (int i = 0; i < p.w; ++i) {
      const double d = std::hypot(p.x_cm(i) - xc, p.y_cm(j) - yc);
      if (d * p.px_per_cm() >= r * p.px_per_cm() - inside) continue;
      ++got.pixels;
      if (p.white(i, j)) ++got.white;
    }
  }
  return got;
}

// A disc of 1200 vertices is longer than the plot buffer (501 points): it
// reaches the device in three pieces, with the warning before the second
// and the third, and still is one polygon.  Rendered at 40 dpi, filled it
// covers its inside; hollow it leaves its inside blank: no side of pieces
// closed on themselves, no chord across it.
TEST_F(DrawPage, LongPolygonIsOnePath) {
  constexpr int kDpi = 40;
  constexpr double kXc = 10.5, kYc = 14.0, kR = 5.0;  // cm
  std::vector<float> x, y;
  for (int k = 0; k < 1200; ++k) {
    const double a = 2.0 * 3.14159265358979323846 * k / 1200.0;
    x.push_back(static_cast<float>(kXc + kR * std::cos(a)));
    y.push_back(static_cast<float>(kYc + kR * std::sin(a)));
  }
  struct Case {
    int fillstyle;
    const char* why;
  };
  for (const Case& c : {Case{1, "filled"}, Case{0, "hollow"}}) {
    SCOPED_TRACE(c.why);
    // settings question, file name, the two warnings' pauses, the closing line
    test::TestConsole con(std::string(8, '\n'));
    trigoset();
    smaininfo2("qor", "35.2", "2013-06-24");
    scolortable(5);
    int isub = 1;
    ssubplot(isub, 1);
    std::string name = std::string("disc") + std::to_string(c.fillstyle) + ".ps";
    plinit(name, 2);
    ASSERT_EQ(iocom.iplotopen, 1);
    // user units are cm on the paper
    float xcm0 = 0, ycm0 = 0, xx = 1, xy = 0, yx = 0, yy = 1;
    sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
    int style = c.fillstyle, colour = 4;
    sfillstyle(style, 1);
    sfillcolor(colour, 1);
    con.clear();
    uspolygon(x.data(), y.data(), 1200);
    const std::string out = con.out();
    plend();
    ASSERT_TRUE(test::gs_accepts(dir_ / name));

    int warnings = 0;
    for (auto p = out.find("subroutine   uspolygon"); p != std::string::npos;
         p = out.find("subroutine   uspolygon", p + 1))
      ++warnings;
    EXPECT_EQ(warnings, 2) << out;
    for (const char* l : {" Polygone vertices =        1200\n", " Plot buffer size  =         501\n",
                          " ==> Decomposing in smaller polygons\n"}) {
      EXPECT_NE(out.find(l), std::string::npos) << l;
    }

    const test::RenderedPage pic = test::render_page(dir_ / name, kDpi);
    ASSERT_GT(pic.w, 0) << "Ghostscript renders the page";
    const Inside in = inside_circle(pic, kXc, kYc, kR, 2.0);
    ASSERT_GT(in.pixels, 10000);
    if (c.fillstyle == 1) {
      EXPECT_EQ(in.white, 0) << "every pixel inside the disc is filled";
    } else {
      EXPECT_EQ(in.white, in.pixels) << "no ink inside the outline";
    }
  }
}

}  // namespace
}  // namespace qor
