// The standard page layout drawn through the device: every standard subplot
// converted with us2de and stroked with deline, box-form subplots as their
// user box, matrix-form ones as the unit circle (73 points), seven pages
// grouped as the layout diagram.  Ghostscript's bbox device measures each
// page; the expected boxes are those of the layout's paper positions (cm x
// 28.35, widened by the stroke).  To look at the pages, run the same
// drawing and render the file: gs -sDEVICE=png16m -r40 -o page%d.png FILE.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "psfile_support.hpp"
#include "shell/iocom.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::TestConsole;

class LayoutPicture : public test::InTempDir {};

void draw_subplot(int k) {
  int isub = k;
  ssubplot(isub, 1);
  float xcm0 = 0, ycm0 = 0, xlcm = 0, ylcm = 0, xumin = 0, xumax = 0, yumin = 0, yumax = 0;
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy, 3);
  std::vector<float> xu, yu;
  if (xumax != xumin) {
    xu = {xumin, xumax, xumax, xumin, xumin};
    yu = {yumin, yumin, yumax, yumax, yumin};
  } else {
    for (int i = 0; i <= 72; ++i) {
      const float a = static_cast<float>(i) * 5.0f * 3.14159265f / 180.0f;
      xu.push_back(std::cos(a));
      yu.push_back(std::sin(a));
    }
  }
  const int n = static_cast<int>(xu.size());
  std::vector<float> xde(xu.size()), yde(yu.size());
  us2de(xde.data(), yde.data(), xu.data(), yu.data(), n);
  deline(xde.data(), yde.data(), n);
}

TEST_F(LayoutPicture, StandardSubplotsOnSevenPages) {
  TestConsole con(std::string(40, '\n'));
  sqorplot(5);
  std::string name = "layout.ps";
  plinit(name, 2);
  const std::vector<std::vector<int>> pages = {
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {23, 24, 25, 26, 27, 28, 29, 30}, {13, 14, 15}, {16, 21, 22},
      {17, 19}, {18, 20}, {31, 32}};
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) intnewpage();
    for (int k : pages[p]) draw_subplot(k);
  }
  plend();
  ASSERT_TRUE(test::gs_accepts("layout.ps"));
  std::vector<std::string> boxes;
  const std::regex bb(R"(%%BoundingBox: (.*))");
  for (const auto& l : test::split_lines(test::gs_bbox("layout.ps"))) {
    std::smatch m;
    if (std::regex_match(l, m, bb)) boxes.push_back(m[1]);
  }
  EXPECT_EQ(boxes, (std::vector<std::string>{"98 98 497 724", "98 98 497 724", "98 98 497 724", "98 98 497 724",
                                             "98 98 497 497", "98 325 497 724", "269 396 327 454"}));
}

}  // namespace
}  // namespace qor
