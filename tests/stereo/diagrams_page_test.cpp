// Pages of stress diagrams in a real plot file, judged by Ghostscript: the
// Mohr frame half and full with friction lines, the regime frame, and the
// triangular diagram's frame in each of its five projections.  Set
// QOR_KEEP_PAGES to a folder to keep the file there (to look at it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "math/math.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "plot/psfile_support.hpp"
#include "shell/iocom.hpp"
#include "stereo/stereo.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using DiagramsPage = test::PageInTempDir;
using test::place_box;

TEST_F(DiagramsPage, PagesPassGhostscript) {
  test::TestConsole con("\n\n\n");
  trigoset();
  scolortable(5);
  std::string xl, yl, gl;
  int np = 0, ifull = 0;
  srepmohr(xl, yl, gl, np, ifull, 5);
  float a[8];
  int d[4];
  std::string xt, yt;
  srepyregime(a[0], a[1], a[2], xt, d[0], a[3], d[1], a[4], a[5], a[6], yt, d[2], a[7], d[3], 5);
  int iproj = 0;
  sfrohproj(iproj, 5);
  sfrohrep(9);
  std::string name = "diagrams.ps";
  const auto st = test::run_to_stop([&] { plinit(name, 2); });
  ASSERT_FALSE(st.has_value()) << con.out();
  ASSERT_EQ(iocom.iplotopen, 1);

  // page 1: Mohr, half and full, with friction lines
  const float s0[3] = {0.8f, 1.0f, 2.0f};
  float h = 0.3f;
  stextsize(h, 1);
  place_box(33, 3.0f, 16.0f, 14.0f, 7.0f, 0.0f, 1.1f, -0.1f, 0.6f);
  repmohr2(0.3f);
  s0line(0.6f, s0, 3);
  ifull = 1;
  srepmohr(xl, yl, gl, np, ifull, 1);
  place_box(34, 3.0f, 2.0f, 14.0f, 12.0f, 0.0f, 1.1f, -0.6f, 0.6f);
  repmohr2(0.7f);
  s0line(0.6f, s0, 3);
  intnewpage();

  // page 2: the regime frame of the tensor display
  place_box(35, 4.0f, 8.0f, 12.0f, 12.0f, 0.0f, 3.0f, 0.0f, 3.0f);
  repyregime(1.5f, 2.0f, 2.5f, 0.0f, 3.0f, 1, 1, 0, 1);
  const float r0[4] = {0.2f, 0.5f, 0.8f, 0.4f};
  const int isv[4] = {1, 2, 3, 3};
  float yreg[4];
  yregime1(yreg, r0, isv, 4);
  float xs[4];
  for (int i = 0; i < 4; ++i) xs[i] = 2.0f + 0.5f * r0[i];
  ussymbol(xs, yreg, 4);
  intnewpage();

  // page 3: the triangle in the five projections, with great circles
  frohprojblk.lgtc = true;
  const float box[5][2] = {{1.0f, 19.0f}, {11.0f, 19.0f}, {1.0f, 10.0f}, {11.0f, 10.0f}, {6.0f, 1.0f}};
  for (int k = 1; k <= 5; ++k) {
    iproj = k;
    sfrohproj(iproj, 1);
    place_box(35, box[k - 1][0], box[k - 1][1], 8.0f, 8.0f, -1.7f, 1.7f, -1.3f, 2.1f);
    frohrep();
  }

  plend();
  EXPECT_EQ(iocom.iplotopen, 0);
  EXPECT_TRUE(test::gs_accepts("diagrams.ps"));
  if (const char* keep = std::getenv("QOR_KEEP_PAGES")) {
    std::filesystem::copy_file("diagrams.ps", std::filesystem::path(keep) / "diagrams.ps",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace
}  // namespace qor
