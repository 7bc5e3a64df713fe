// The Chile 2006 CMT event of tests/data read as a tensor (type 253, Sh-Sv
// added) and shown on the summary page (item 100), its positions checked
// against PROJ's `proj`, run at test time (the test is skipped without it):
//   stereonets: proj +proj=laea +lat_0=-90 +R=0.7071067811865476 of
//     (azimuth, -plunge) of each stored axis, reversed first if it points up
//     (the Schmidt net of radius 1);
//   triangle:   proj +proj=gnom +lat_0=35.264389 +lon_0=45 +R=1 of
//     (atan2(|S1z|, |S3z|), asin(|S2z|)) in degrees; and Frohlich's
//     ternary formula (below).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "displays/sttdisplay_fixture.hpp"
#include "math/math.hpp"
#include "tensors/tensors.hpp"

namespace qor {
namespace {

constexpr double kPiD = 3.14159265358979323846;
constexpr double kDeg = 180.0 / kPiD;

bool have_proj() { return std::system("proj -l >/dev/null 2>&1") == 0; }

// x, y of one point through proj with the given parameters.
bool proj_point(const std::string& params, double lon, double lat, double& x, double& y) {
  const std::string cmd = "echo " + std::to_string(lon) + " " + std::to_string(lat) + " | proj -f %.9f " + params;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return false;
  char buf[256] = {};
  const bool ok = std::fgets(buf, sizeof buf, p) != nullptr;
  pclose(p);
  std::istringstream in(buf);
  return ok && static_cast<bool>(in >> x >> y);
}

// Device points.  The symbols are built in single precision around their
// converted centre; 0.05 pt is under 1e-3 of the radius of a standard
// stereonet (about 70 pt), the point of the regime panel likewise.
constexpr double kTolPt = 0.05;

using SttDisplayEvent = test::SttDisplayFixture;

TEST_F(SttDisplayEvent, SummaryPageAgreesWithProjAndTheCatalogue) {
  if (!have_proj()) GTEST_SKIP() << "PROJ's proj is not installed";
  std::filesystem::copy_file(std::string(QOR_TEST_DATA_DIR) + "/C200604092050A.ndk", dir_ / "C200604092050A.ndk");
  con->set_keyboard("100\n253\n99\n2\n1000\nC200604092050A.ndk\n99\n");
  sttread0(0);
  con->set_keyboard("100\n99\n");
  stt2shv(0);
  Sttblk1& b = sttblk1;
  ASSERT_EQ(b.nstt, 1);
  ASSERT_EQ(b.lshsvstt, 1);

  // the catalogue's P, N, T axes (degrees)
  const double cat[3][2] = {{308, 15}, {216, 8}, {100, 73}};
  double az[3], pl[3];
  for (int i = 0; i < 3; ++i) {
    az[i] = static_cast<double>(b.rstt(1, b.jsttacol(b.ivazstt(i + 1)))) * kDeg;
    pl[i] = static_cast<double>(b.rstt(1, b.jsttacol(b.ivplstt(i + 1)))) * kDeg;
    if (pl[i] < 0) {
      pl[i] = -pl[i];
      az[i] = std::fmod(az[i] + 180.0, 360.0);
    }
    const auto unit = [](double a, double p) {
      return std::array<double, 3>{std::cos(p / kDeg) * std::cos(a / kDeg), std::cos(p / kDeg) * std::sin(a / kDeg),
                                   std::sin(p / kDeg)};
    };
    const auto u = unit(az[i], pl[i]), c = unit(cat[i][0], cat[i][1]);
    const double dot = std::fabs(u[0] * c[0] + u[1] * c[1] + u[2] * c[2]);
    EXPECT_LT(std::acos(std::min(dot, 1.0)) * kDeg, 1.0) << "S" << i + 1;
  }

  run("100\n\n\n99\n");

  const int isub[3] = {6, 5, 4};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    double x = 0, y = 0;
    ASSERT_TRUE(proj_point("+proj=laea +lat_0=-90 +R=0.7071067811865476", az[i], -pl[i], x, y));
    EXPECT_TRUE(test::mark_near(*rec, isub[i], static_cast<float>(x), static_cast<float>(y), kTolPt)) << x << " " << y;
  }
  // the triangle is drawn last: its point stays in the work columns
  const double s1z = std::fabs(b.sgstt(3, 1, 1)), s2z = std::fabs(b.sgstt(3, 2, 1)), s3z = std::fabs(b.sgstt(3, 3, 1));
  double x = 0, y = 0;
  ASSERT_TRUE(proj_point("+proj=gnom +lat_0=35.264389 +lon_0=45 +R=1", std::atan2(s1z, s3z) * kDeg,
                         std::asin(s2z) * kDeg, x, y));
  EXPECT_NEAR(b.rstt(1, 16), x, 1e-4);
  EXPECT_NEAR(b.rstt(1, 17), y, 1e-4);
  // Frohlich (1992), ternary diagram of focal mechanisms: with dT, dB, dP the
  // plunges of T (S3), B (S2), P (S1), psi = atan(sin dT / sin dP) - 45 deg,
  //   h = cos dB sin psi / D,  v = (cos 35.26 sin dB - sin 35.26 cos dB cos psi) / D,
  //   D = sin 35.26 sin dB + cos 35.26 cos dB cos psi;
  // his h grows towards T vertical, on the left here (his 35.26 is rounded).
  {
    const double e = 35.26 / kDeg, sdb = s2z, cdb = std::sqrt(1.0 - s2z * s2z);
    const double psi = std::atan(s3z / s1z) - 45.0 / kDeg;
    const double d = std::sin(e) * sdb + std::cos(e) * cdb * std::cos(psi);
    const double h = cdb * std::sin(psi) / d;
    const double v = (std::cos(e) * sdb - std::sin(e) * cdb * std::cos(psi)) / d;
    EXPECT_NEAR(b.rstt(1, 16), -h, 1e-3);
    EXPECT_NEAR(b.rstt(1, 17), v, 1e-3);
  }
  // the regime panel: S3 closest to vertical, r0 0.5
  EXPECT_EQ(b.istt(1, b.jsttacol(b.ivshstt(2))), 3);
  EXPECT_TRUE(test::mark_near(*rec, 8, 1.0f, 2.5f, kTolPt));
}

}  // namespace
}  // namespace qor
