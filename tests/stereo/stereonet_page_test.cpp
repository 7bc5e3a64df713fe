// One page of stereonets in a real plot file: three faults in the four plot
// types, in projections 4 (left) and 3 (right), with radial arrows, symbols
// and identifiers.  Ghostscript must read the whole file; a copy is left in
// the test's folder of the build tree (stereonet_page.ps) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plot/psfile_support.hpp"
#include "shell/runinfo.hpp"
#include "stereo/stereo.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

class StereonetPage : public test::InTempDir {
 protected:
  void SetUp() override {
    build_dir_ = std::filesystem::current_path();
    InTempDir::SetUp();
  }
  std::filesystem::path build_dir_;
};

float rf(float deg) { return deg * 3.14159265f / 180.0f; }

TEST_F(StereonetPage, FaultsInFourPlotTypesPassGhostscript) {
  test::TestConsole con(std::string(12, '\n'));
  trigoset();
  smaininfo2("qor", "35.2", "2013-06-24");
  scolortable(5);
  int iproj = 4;
  sspro(iproj, 5);
  srepstereo0(5);
  int isub = 1;
  ssubplot(isub, 1);
  std::string name = "page.ps";
  plinit(name, 2);
  ASSERT_EQ(iocom.iplotopen, 1);

  // eight nets of 6 cm: plot types 1..4 from the top, projection 4 on the
  // left, 3 on the right
  for (int k = 1; k <= 8; ++k) {
    int s = k;
    ssubplot(s, 1);
    float xcm0 = 2.0f + 9.5f * static_cast<float>((k - 1) / 4);
    float ycm0 = 21.0f - 6.5f * static_cast<float>((k - 1) % 4);
    float xl = 6.0f, yl = 6.0f, x1 = -1.2f, x2 = 1.2f, y1 = -1.2f, y2 = 1.2f;
    int ixy = 1;
    sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, ixy, 1);
  }
  const float strike[5] = {rf(0), rf(90), rf(45), rf(300), rf(160)};
  const float dip[5] = {rf(30), rf(60), rf(90), rf(45), rf(75)};
  const float rake[5] = {rf(-90), rf(0), rf(30), rf(120), rf(-20)};
  const int id[5] = {1, 2, 3, 4, 5};
  const int icol[5] = {2, 3, 4, 5, 6};
  const int pairs[4][2] = {{101, 101}, {1, 5}, {-5, 9}, {1, -1}};
  for (int side = 0; side < 2; ++side) {
    iproj = side == 0 ? 4 : 3;
    sspro(iproj, 1);
    for (int t = 1; t <= 4; ++t) {
      int iptype = t;
      int pair[2] = {pairs[t - 1][0], pairs[t - 1][1]};
      const int sub = 4 * side + t;
      if (t == 1) {
        spfsadric(iptype, sub, pair, 2, strike, dip, rake, id, icol, 5, "Five faults", "page", 0);
      } else {
        spfsadri(iptype, sub, pair, t == 2 ? 1 : 0, strike, dip, rake, id, 5, "Five faults", "page", 0);
      }
    }
  }
  plend();
  ASSERT_EQ(iocom.iplotopen, 0);

  EXPECT_TRUE(test::gs_accepts(dir_ / name)) << test::read_file(dir_ / name).substr(0, 2000);
  std::filesystem::copy_file(dir_ / name, build_dir_ / "stereonet_page.ps",
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace qor
