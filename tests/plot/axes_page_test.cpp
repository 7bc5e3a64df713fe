// A page of framed boxes in a real plot file, judged by Ghostscript: box 1
// on the strike and angular-error axes drawn by the commands' sequence, a
// box whose Y axis runs from 10 down to 0, and a frame with every tick
// annotated.
#include <gtest/gtest.h>

#include <string>

#include "math/math.hpp"
#include "plot/axes.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "psfile_support.hpp"
#include "shell/iocom.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using AxesPage = test::PageInTempDir;
using test::place_box;

TEST_F(AxesPage, BoxesPassGhostscript) {
  test::TestConsole con("\n\n\n");
  trigoset();
  scolortable(5);
  sqoraxis(5);
  int x = 0, y = 0, l = 0, r = 0, b = 0, t = 0, c = 0, m = 0;
  std::string lab(25, ' ');
  s1bx2d(x, y, l, r, b, t, c, m, lab, 1, 5);
  std::string name = "axes.ps";
  const auto st = test::run_to_stop([&] { plinit(name, 2); });
  ASSERT_FALSE(st.has_value()) << con.out();
  ASSERT_EQ(iocom.iplotopen, 1);

  // Box 1 on axes 10 (strike, radians under degrees) and 7 (angular error).
  place_box(33, 3.0f, 17.0f, 15.0f, 9.0f, 0.0f, 1.0f, 0.0f, 1.0f);
  int ix = 10;
  int iy = 7;
  s1bx2ax(ix, iy, 1, 1);
  float xcm0 = 0, ycm0 = 0, xlcm = 0, ylcm = 0, xumin = 0, xumax = 0, yumin = 0, yumax = 0;
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy, 3);
  g1axbd(xumin, xumax, 10);
  g1axbd(yumin, yumax, 7);
  ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy, 1);
  d1bx2d(1);
  const float xs[4] = {0.5f, 2.0f, 3.5f, 5.5f};
  const float ys[4] = {20.0f, 95.0f, 60.0f, 150.0f};
  usline(xs, ys, 4);

  // Y running from 10 down to 0, put with 10 at the bottom of the paper.
  place_box(34, 3.0f, 3.0f, 6.0f, 9.0f, 0.0f, 8.0f, 10.0f, 0.0f);
  usbax6(0, 8, 10, 0, 0, 8, 2, "Direct X", 0, 0.4f, 2, 1, 10, 0, -2, "Depth down", 0, 0.4f, 2, 1, 0,
         1, 1, 1, 1);

  // Every tick annotated, one subtick between two ticks, mark lines.
  place_box(35, 12.0f, 3.0f, 6.0f, 9.0f, -1.0f, 1.0f, -0.5f, 1.0f);
  usbax5(-1, 1, -0.5f, 1, -1, 1, 0.5f, "X regime", 1, 0.4f, 1, -0.5f, 1, 0.5f, "Y regime", 1, 0.4f,
         1, 1, 1, 1, 1, 1);

  plend();
  EXPECT_EQ(iocom.iplotopen, 0);
  EXPECT_TRUE(test::gs_accepts("axes.ps"));
}

}  // namespace
}  // namespace qor
