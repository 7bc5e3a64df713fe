// The tensor display command on a fresh program: entry, range, listing,
// refusals with no tensor, and what its pages draw and leave behind (work
// columns, axes, histograms), the drawings read from the device recorder
// with the stereonet in projection 4 (Schmidt, the start-up choice).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "displays/sttdisplay_fixture.hpp"
#include "histograms/histograms.hpp"
#include "math/math.hpp"
#include "plot/axes.hpp"
#include "plot/draw.hpp"
#include "stereo/stereo.hpp"
#include "support/angles_fixture.hpp"
#include "tensors/tensors.hpp"

namespace qor {
namespace {

using test::DeviceCall;
using test::TensorAxes;
using test::Vec3;

constexpr double kPiD = 3.14159265358979323846;
float rf(double deg) { return static_cast<float>(deg * kPiD / 180.0); }

// The unit vector of azimuth az and plunge pl (degrees), north, east, down.
Vec3 line(double az, double pl) {
  const double a = az * kPiD / 180.0, p = pl * kPiD / 180.0;
  return {static_cast<float>(std::cos(p) * std::cos(a)), static_cast<float>(std::cos(p) * std::sin(a)),
          static_cast<float>(std::sin(p))};
}

const Vec3 kN{1, 0, 0}, kE{0, 1, 0}, kD{0, 0, 1};

bool contains_in_order(const std::string& text, const std::vector<std::string>& want) {
  const std::vector<std::string> got = test::split_lines(text);
  std::size_t at = 0;
  for (const std::string& w : want) {
    while (at < got.size() && got[at] != w) ++at;
    if (at == got.size()) return false;
    ++at;
  }
  return true;
}

int count_lines(const std::string& text, const std::string& l) {
  int n = 0;
  for (const std::string& g : test::split_lines(text)) n += g == l ? 1 : 0;
  return n;
}

// Device point of user point (u, v) of subplot isub, as the page left it.
void device_of(int isub, float u, float v, float& xd, float& yd) {
  int s = isub;
  ssubplot(s, 1);
  us2de(&xd, &yd, &u, &v, 1);
}

// A mark centred on the device point of (u, v) in subplot isub.
constexpr double kTolPt = 0.05;
bool mark_at(const test::DeviceRecorder& rec, int isub, float u, float v, double tol = kTolPt) {
  return test::mark_near(rec, isub, u, v, tol);
}

bool text_drawn(const test::DeviceRecorder& rec, const std::string& s) {
  for (const DeviceCall& c : rec.of(DeviceCall::text))
    if (c.str.substr(0, c.str.find_last_not_of(' ') + 1) == s) return true;
  return false;
}

using SttDisplay = test::SttDisplayFixture;

// ------------------------------------------------------------ listing

// Tensor 7 of the listing example; tensor 6 with values too wide for their
// fields (fields of '*' of the field's width).
TEST_F(SttDisplay, ListingPrintsEachTensorInFixedFields) {
  std::vector<TensorAxes> t(7, TensorAxes{kD, kE, 0.5f, 1});
  load(200, t);
  Sttblk1& b = sttblk1;
  const auto put = [&](int k, float r0, double th, double ph, double ps, double az1, double pl1) {
    b.rstt(k, b.jsttacol(b.ivr0stt)) = r0;
    b.rstt(k, b.jsttacol(b.iveustt(1))) = rf(th);
    b.rstt(k, b.jsttacol(b.iveustt(2))) = rf(ph);
    b.rstt(k, b.jsttacol(b.iveustt(3))) = rf(ps);
    b.rstt(k, b.jsttacol(b.ivazstt(1))) = rf(az1);
    b.rstt(k, b.jsttacol(b.ivplstt(1))) = rf(pl1);
  };
  put(7, 0.25f, 30, 45, -90, 120, 10.5);
  put(6, 100.0f, -1000, 0, 0, 0, -20);
  const std::string out = run("800\n99\n");
  EXPECT_TRUE(contains_in_order(out, {" Stress tensor no.      6", " r0  = ******", " ******    0.0    0.0",
                                      "    1      0.0  -20.0", " ====================",
                                      " Stress tensor no.      7", " r0  =  0.250", "  theta    phi    psi",
                                      "   30.0   45.0  -90.0", "   Si   azimut plunge",
                                      "    1    120.0   10.5", " ===================="}))
      << out;
  EXPECT_EQ(count_lines(out, " ===================="), 8);
  EXPECT_EQ(iocom.iplotopen, 0) << "800 never opens the plot file";
}

// ------------------------------------------------------------ range, no tensor

TEST_F(SttDisplay, RangePromptsKeepInitialAtOrBelowFinal) {
  load(250, std::vector<TensorAxes>(3, TensorAxes{kD, kE, 0.5f, 1}));
  const std::string out = run("62\n2\n61\n3\n\n2\n62\n1\n\n2\n99\n");
  EXPECT_TRUE(contains_in_order(out, {" nb of tensors to display:      3", " inside  [1,3]",
                                      " nb of tensors to display:      2", " inside  [1,2]", " outside [1,2]",
                                      " nb of tensors to display:      1", " inside  [2,3]", " outside [2,3]",
                                      " nb of tensors to display:      1"}))
      << out;
  // every visit starts again with all tensors
  const std::string again = run("99\n");
  EXPECT_TRUE(contains_in_order(again, {" nb of tensors to display:      3"})) << again;
}

// A type with axes but no tensor: pages and listing refused, nothing opened.
TEST_F(SttDisplay, NoTensorSavedRefusesPagesAndListing) {
  load(200, {});
  const std::string out = run("\n100\n\n150\n\n800\n\n62\n\n99\n");
  EXPECT_EQ(count_lines(out, " no tensor has been saved"), 4) << out;
  EXPECT_EQ(count_lines(out, " ===> NO ACTION"), 3) << out;
  EXPECT_EQ(count_lines(out, " ==> EMPTY RANGE, NO QUESTION"), 1) << out;
  EXPECT_EQ(out.find("Stress tensor no."), std::string::npos);
  EXPECT_EQ(iocom.iplotopen, 0);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "stt.ps"));
  EXPECT_TRUE(rec->calls.empty());
}

// A number in the page range that names no plot: the plot file opened and
// the heading drawn, nothing else; run lines right-aligned at 19 cm, the
// four data lines left-aligned at 2 cm, the first of each at 28 cm.
TEST_F(SttDisplay, PageNumberNamingNothingDrawsTheHeadingOnly) {
  load(250, {TensorAxes{kD, kE, 0.5f, 1}});
  run("10\n\n\n99\n");
  ASSERT_EQ(iocom.iplotopen, 1);
  EXPECT_TRUE(rec->calls.empty()) << "10 opens the file and draws nothing";
  int j = 2;
  stextalign(j, 1);
  run("150\n\n99\n");
  EXPECT_TRUE(rec->of(DeviceCall::line).empty());
  EXPECT_TRUE(rec->of(DeviceCall::polygon).empty());
  constexpr float kPt = 28.35f;
  int nright = 0, nleft = 0;
  float top_right = 0, top_left = 0;
  for (const DeviceCall& c : rec->of(DeviceCall::text)) {
    if (c.justif == -3) {
      ++nright;
      EXPECT_NEAR(c.x[0], 19.0f * kPt, 0.01f) << c.str;
      top_right = std::max(top_right, c.y[0]);
    } else {
      EXPECT_EQ(c.justif, -1) << c.str;
      ++nleft;
      EXPECT_NEAR(c.x[0], 2.0f * kPt, 0.01f) << c.str;
      top_left = std::max(top_left, c.y[0]);
    }
  }
  EXPECT_GE(nright, 1);
  EXPECT_EQ(nleft, 4);
  EXPECT_NEAR(top_right, 28.0f * kPt, 0.01f);
  EXPECT_NEAR(top_left, 28.0f * kPt, 0.01f);
  EXPECT_EQ(plt2blk.justif, 2) << "the justification is put back";
}

// ------------------------------------------------------------ stereonets

// S1 vertical, S2 north, S3 east (Euler angles 0, 0, 0): projection 4 puts
// them at the centre, on the north point and on the east point of the net.
TEST_F(SttDisplay, StereonetsPlaceEachAxisWithItsIdAndLabels) {
  load(200, {TensorAxes{kD, kE, 0.5f, 1}});
  const std::string out = run("100\n\n\n99\n");
  struct Case {
    int isub;
    float x, y;
    const char* name;
  };
  for (const Case& c : {Case{6, 0, 0, "S1"}, Case{5, 0, 1, "S2"}, Case{4, 1, 0, "S3"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(mark_at(*rec, c.isub, c.x, c.y));
    EXPECT_TRUE(text_drawn(*rec, c.name));
  }
  EXPECT_TRUE(text_drawn(*rec, "N = 1"));
  EXPECT_TRUE(text_drawn(*rec, "1"));
  EXPECT_EQ(count_lines(out, " plotting data"), 1);
  // the r0 panel: axis 4 from 0 to 2, the one point (1, 0.5)
  float u1 = 0, u2 = 0;
  g1axbd(u1, u2, 4);
  EXPECT_FLOAT_EQ(u1, 0.0f);
  EXPECT_FLOAT_EQ(u2, 2.0f);
  // the triangular diagram: S1 vertical on the second vertex
  EXPECT_NEAR(sttblk1.rstt(1, 16), 1.224745f, 1e-5f);
  EXPECT_NEAR(sttblk1.rstt(1, 17), -0.707107f, 1e-5f);
}

// Item 102 projects the columns of the axis matrix: an S2 pointing up is
// reversed (hemisphere flag 2) and lands where the lower-hemisphere line
// does; the flag left in istt column 4 is that of S3.
TEST_F(SttDisplay, MatrixColumnsReverseAnUpwardAxis) {
  // S2 up at 352.75 / -15.76 (as Euler angles 30, 25, -40 give it)
  load(200, {TensorAxes{kD, kE, 0.3f, 1}});
  Sttblk1& b = sttblk1;
  // any frame with S2 pointing up will do: S3 := S1 x S2 for S2 given
  const Vec3 s2 = line(352.75 - 180.0, 15.76);  // reversed: points up
  const Vec3 up{-s2[0], -s2[1], -s2[2]};
  // S1 orthogonal to S2: from the listed S2, S1 in the vertical plane
  const float n = std::hypot(up[0], up[1]);
  const Vec3 s1b{-up[2] * up[0] / n, -up[2] * up[1] / n, n};
  const Vec3 s3b{s1b[1] * up[2] - s1b[2] * up[1], s1b[2] * up[0] - s1b[0] * up[2],
                 s1b[0] * up[1] - s1b[1] * up[0]};
  for (int j = 1; j <= 3; ++j) {
    const auto i = static_cast<std::size_t>(j - 1);
    b.sgstt(j, 1, 1) = s1b[i];
    b.sgstt(j, 2, 1) = up[i];
    b.sgstt(j, 3, 1) = s3b[i];
  }
  sg2ap2(1, 1);
  ASSERT_LT(b.rstt(1, b.jsttacol(b.ivplstt(2))), 0.0f);
  // Schmidt, lower hemisphere of the reversed line: azimuth 172.75, plunge 15.76
  const double r = std::sqrt(2.0) * std::sin((90.0 - 15.76) * kPiD / 360.0);
  const float x = static_cast<float>(r * std::sin(172.75 * kPiD / 180.0));
  const float y = static_cast<float>(r * std::cos(172.75 * kPiD / 180.0));
  run("66\n0\n102\n\n\n99\n");
  EXPECT_TRUE(mark_at(*rec, 5, x, y, 1.0)) << x << " " << y;  // angles to 0.01 deg
  EXPECT_EQ(b.istt(1, 4), b.sgstt(3, 3, 1) >= 0.0f ? 1 : 2);
}

// ------------------------------------------------------------ r0 panel

// Tensors 12..20 of 20: the axis runs from 11 to 21; with auto-scale the
// start falls to the multiple of the interval below it.
TEST_F(SttDisplay, StressRatioPanelScalesAxisFourToTheRange) {
  std::vector<TensorAxes> t;
  for (int k = 1; k <= 20; ++k) t.push_back(TensorAxes{kD, kE, 0.05f * static_cast<float>(k), 1});
  load(200, t);
  struct Case {
    const char* script;
    float first;
    float step;
    int nsub, nlab;
  };
  const Case cases[] = {{"68\nn\n61\n12\n100\n\n\n99\n", 11.0f, 5.0f, 5, 2},
                        {"68\ny\n61\n12\n100\n\n99\n", 10.0f, 5.0f, 5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    rec->clear();
    run(c.script);
    float usa1 = 0, usa2 = 0, wau1 = 0, wau2 = 0, waud = 0, walas = 0;
    std::string lab;
    int nd = 0, nsub = 0, nlab = 0;
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, lab, nd, nsub, nlab, 4, 3);
    float u1 = 0, u2 = 0;
    g1axbd(u1, u2, 4);
    EXPECT_FLOAT_EQ(u1, c.first);
    EXPECT_FLOAT_EQ(u2, 21.0f);
    EXPECT_FLOAT_EQ(waud, c.step);
    EXPECT_EQ(nsub, c.nsub);
    EXPECT_EQ(nlab, c.nlab);
    // one polyline of 9 points through (k, r0)
    bool found = false;
    for (const DeviceCall& d : rec->of(DeviceCall::line)) {
      if (d.x.size() != 9) continue;
      float xd = 0, yd = 0;
      device_of(9, 20.0f, 1.0f, xd, yd);
      found = found || (std::fabs(d.x[8] - xd) < 0.1f && std::fabs(d.y[8] - yd) < 0.1f);
    }
    EXPECT_TRUE(found);
  }
}

// Panels that meet keep their labels apart.  The r0 panel (subplot 9)
// stands over the regime frame: its X label only on its top side, for the
// box of 100 and the histogram of 101.  Of two histograms side by side
// (210) the left one draws its right side plain, and the plunge frame drawn
// over the weighted one leaves the count label to it: per axis "N" twice
// (the right frame's sides) and "Plunge weighted N" once.
TEST_F(SttDisplay, PanelsThatMeetKeepTheirLabelsApart) {
  load(252, std::vector<TensorAxes>(2, TensorAxes{kD, kE, 0.5f, 1}), true);
  auto named = [&](const std::string& s) {
    std::vector<DeviceCall> out;
    for (const DeviceCall& c : rec->of(DeviceCall::text))
      if (c.str.substr(0, c.str.find_last_not_of(' ') + 1) == s) out.push_back(c);
    return out;
  };
  // subplot 9's paper box, device points: the middle of its width, its top
  float middle = 0.0f, top = 0.0f;
  {
    int isub = 9;
    ssubplot(isub, 1);
    float xcm0 = 0, ycm0 = 0, xl = 0, yl = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    int ixy = 0;
    sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, ixy, 3);
    middle = 28.35f * (xcm0 + 0.5f * xl);
    top = 28.35f * (ycm0 + std::fabs(yl));
  }
  // the texts s centred on subplot 9's middle
  auto centred = [&](const std::string& t) {
    std::vector<DeviceCall> out;
    for (const DeviceCall& c : named(t))
      if (std::fabs(c.x[0] - middle) < 0.5f) out.push_back(c);
    return out;
  };
  run("100\n\n\n99\n");
  const auto nb = centred("Stress tensor nb");
  ASSERT_EQ(nb.size(), 1u);
  EXPECT_GT(nb[0].y[0], top) << "over the box";

  rec->clear();
  run("101\n\n\n99\n");
  std::string lab = blkhst8.labelhst0(5, qorhisblk.ihstr0);
  lab = lab.substr(0, lab.find_last_not_of(' ') + 1);
  const auto r0 = centred(lab);
  ASSERT_EQ(r0.size(), 1u) << lab;
  EXPECT_GT(r0[0].y[0], top) << "over the histogram";

  rec->clear();
  run("210\n\n\n99\n");
  EXPECT_EQ(named("N").size(), 6u);
  EXPECT_EQ(named("Plunge weighted N").size(), 3u);
}

// ------------------------------------------------------------ regime, triangle

TEST_F(SttDisplay, RegimePanelPlacesEachTensorByRatioAndVerticalAxis) {
  struct Case {
    float r0;
    int isv;
    float gamma;
  };
  const Case cases[] = {
      {0.5f, 2, 1.5f}, {0.0f, 3, 3.0f}, {0.25f, 1, 0.75f}, {0.5f, 0, -0.2f}, {0.6f, 1, 0.4f}};
  std::vector<TensorAxes> t;
  for (const Case& c : cases) t.push_back(TensorAxes{kD, kE, c.r0, c.isv});
  load(252, t, true);
  ASSERT_EQ(sttblk1.lshsvstt, 1);
  // one pause for the iSv of 0
  const std::string out = run("600\n\n\n\n99\n");
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(k);
    const int row = static_cast<int>(k) + 1;
    EXPECT_FLOAT_EQ(sttblk1.rstt(row, 16), 1.0f);
    EXPECT_NEAR(sttblk1.rstt(row, 17), cases[k].gamma, 1e-6f);
    EXPECT_TRUE(mark_at(*rec, 20, 1.0f, cases[k].gamma));
  }
  // the panel's regime axis reads the index, 0 to 3, on the band boundaries
  for (int g = 0; g <= 3; ++g) {
    SCOPED_TRACE(g);
    float xd = 0.0f, yd = 0.0f;
    device_of(20, 0.5f, static_cast<float>(g), xd, yd);
    int found = 0;
    for (const DeviceCall& c : rec->of(DeviceCall::text)) {
      if (c.str == std::to_string(g) && c.x[0] < xd && std::fabs(c.y[0] - yd) < 0.05f) ++found;
    }
    EXPECT_EQ(found, 1) << "left of the data box, at its height";
  }
  EXPECT_FALSE(text_drawn(*rec, "-3") || text_drawn(*rec, "-1"));
  // generic axes 1, 2 keep the panel's bounds; box 1 is back to its defaults
  float u1 = 0, u2 = 0;
  g1axbd(u1, u2, 1);
  EXPECT_FLOAT_EQ(u1, 0.5f);
  EXPECT_FLOAT_EQ(u2, 1.5f);
  g1axbd(u1, u2, 2);
  EXPECT_FLOAT_EQ(u1, 0.0f);
  EXPECT_FLOAT_EQ(u2, 3.0f);
  int ix = 0, iy = 0, il = 0, ir = 0, ib = 0, it = 0, ic = 0, im = 0;
  std::string lab;
  s1bx2d(ix, iy, il, ir, ib, it, ic, im, lab, 1, 3);
  int dx = 0, dy = 0, dl = 0, dr = 0, db = 0, dt = 0, dc = 0, dm = 0;
  std::string dlab;
  s1bx2d(dx, dy, dl, dr, db, dt, dc, dm, dlab, 1, 5);
  EXPECT_EQ(ix, dx);
  EXPECT_EQ(iy, dy);
  EXPECT_EQ(il, dl);
  EXPECT_EQ(lab, dlab);
}

// The default gnomonic frame: vertices at distance sqrt 2 from the centre
// of the octant (tan 54.7356 deg), the first (S3 vertical) lower left, the
// second (S1 vertical) lower right, the third (S2 vertical) on top.
TEST_F(SttDisplay, TriangularDiagramPutsVerticalAxesOnTheVertices) {
  const double s = std::sqrt(2.0);
  struct Case {
    TensorAxes t;
    double x, y;
  };
  const Case cases[] = {{{kN, kD, 0.5f, 3}, -s * std::sqrt(3.0) / 2, -s / 2},
                        {{kD, kN, 0.5f, 1}, s * std::sqrt(3.0) / 2, -s / 2},
                        {{kN, kE, 0.5f, 2}, 0.0, s}};
  std::vector<TensorAxes> t;
  for (const Case& c : cases) t.push_back(c.t);
  load(250, t);
  const std::string out = run("700\n\n\n99\n");
  EXPECT_EQ(count_lines(out, " plotting data"), 1);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const Case& c = cases[k - 1];
    EXPECT_NEAR(sttblk1.rstt(k, 16), c.x, 1e-5);
    EXPECT_NEAR(sttblk1.rstt(k, 17), c.y, 1e-5);
    EXPECT_TRUE(mark_at(*rec, 20, static_cast<float>(c.x), static_cast<float>(c.y)));
  }
  int isub = 20;
  ssubplot(isub, 1);
  float xcm0 = 0, ycm0 = 0, xl = 0, yl = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, ixy, 3);
  EXPECT_NEAR(x1, -s * std::sqrt(3.0) / 2, 1e-5);
  EXPECT_NEAR(x2, s * std::sqrt(3.0) / 2, 1e-5);
  EXPECT_NEAR(y1, -s * std::sqrt(3.0) / 3, 1e-5);
  EXPECT_NEAR(y2, 2 * s * std::sqrt(3.0) / 3, 1e-5);
}

// The corner labels of the triangular diagram on the summary page of the
// two CMT events stand at least 0.3 text height from every other upright
// text of the page: "S1 Extension" from the S3 net's "cmt_two.nd" beside
// it, which once read on from it.
TEST_F(SttDisplay, TriangleCornerLabelsStandApartFromEveryText) {
  std::filesystem::copy_file(std::string(QOR_TEST_DATA_DIR) + "/tensors/cmt_two.ndk", dir_ / "cmt_two.ndk");
  con->set_keyboard("100\n253\n99\n2\n1000\ncmt_two.ndk\n99\n");
  sttread0(0);
  ASSERT_EQ(sttblk1.nstt, 2);
  run("100\n\n\n99\n");
  constexpr float kPt = 28.35f;
  std::vector<std::pair<std::string, RowArea>> boxes;
  for (const DeviceCall& c : rec->of(DeviceCall::text)) {
    if (c.angle != 0.0f) continue;
    const std::string t = c.str.substr(0, c.str.find_last_not_of(' ') + 1);
    if (t.empty()) continue;
    boxes.emplace_back(t, text_extent(c.x[0] / kPt, c.y[0] / kPt, c.justif, t, c.height));
  }
  int labels = 0;
  for (const auto& [name, a] : boxes) {
    if (name != "S3 Compression" && name != "S1 Extension" && name != "S2 Wrench") continue;
    ++labels;
    const float least = 0.3f * (a.y1 - a.y0) / (kTextAscent + kTextDescent);
    for (const auto& [other, b] : boxes) {
      if (&a == &b) continue;
      const float dx = std::max({0.0f, b.x0 - a.x1, a.x0 - b.x1});
      const float dy = std::max({0.0f, b.y0 - a.y1, a.y0 - b.y1});
      EXPECT_GE(std::hypot(dx, dy), least) << name << " and " << other;
    }
  }
  EXPECT_EQ(labels, 3);
}

// ------------------------------------------------------------ histograms

int bin_of(int h, float value) {
  const int ix = blkhst8.ixhst0(h);
  for (int k = 1; k <= blkhst8.nbinhst0(ix); ++k)
    if (value >= blkhst8.xbndhst0(k - 1, ix) && value < blkhst8.xbndhst0(k, ix)) return k;
  return -1;
}

int bin_count(int h, float value) {
  const int k = bin_of(h, value);
  return k < 1 ? -1 : blkhst8.nycthst0(k, h);
}

// An upward axis is counted reversed into the lower hemisphere; after the
// page the histograms hold S3 and keep its labels.
TEST_F(SttDisplay, AzimuthAndPlungeHistogramsReverseUpwardAxes) {
  struct Case {
    double az, pl;    // stored S3
    float caz, cpl;   // counted
  };
  // half degrees keep the counted values off the bin edges
  const Case cases[] = {{30, -20.5, 210, 20.5}, {200.5, -20.5, 20.5, 20.5}, {180, -10.5, 0, 10.5}, {45, 0, 45, 0}};
  load(250, std::vector<TensorAxes>(4, TensorAxes{kD, kE, 0.5f, 1}));
  Sttblk1& b = sttblk1;
  for (int k = 1; k <= 4; ++k) {
    b.rstt(k, b.jsttacol(b.ivazstt(3))) = rf(cases[k - 1].az);
    b.rstt(k, b.jsttacol(b.ivplstt(3))) = rf(cases[k - 1].pl);
  }
  const std::string out = run("205\n\n\n99\n");
  const int haz = qorhisblk.ihstaz, hpl = qorhisblk.ihstdip;
  // expected count of a bin: the table's counted values that fall in it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.az);
    int naz = 0, npl = 0;
    for (const Case& d : cases) {
      naz += bin_of(haz, d.caz) == bin_of(haz, c.caz) ? 1 : 0;
      npl += bin_of(hpl, d.cpl) == bin_of(hpl, c.cpl) ? 1 : 0;
    }
    EXPECT_EQ(bin_count(haz, c.caz), naz);
    EXPECT_EQ(bin_count(hpl, c.cpl), npl);
  }
  EXPECT_EQ(bin_count(haz, 30.0f), 0) << "30 / -20 counted unreversed";
  EXPECT_EQ(blkhst8.ntothst0(haz), 4);
  EXPECT_EQ(blkhst8.ntothst0(hpl), 4);
  EXPECT_EQ(blkhst8.ipltypehst0(haz), 5);
  EXPECT_EQ(blkhst8.ipltypehst0(hpl), 3);
  EXPECT_EQ(blkhst8.labelhst0(5, haz).substr(0, 10), "Azimuth S3");
  EXPECT_EQ(blkhst8.labelhst0(5, hpl).substr(0, 9), "Plunge S3");
  EXPECT_EQ(out.find("Histogram number"), std::string::npos) << "no report with the listing off";
}

// The bins holding data in each histogram report of a transcript, by the
// report's x-axis label: the lower bound of each such bin and its count.
std::vector<std::pair<std::string, std::map<int, int>>> reported_bins(const std::string& out) {
  std::vector<std::pair<std::string, std::map<int, int>>> got;
  static const std::regex row(R"(^ +(-?[0-9]+)\.000\t +-?[0-9.]+\t +([0-9]+)$)");
  for (const std::string& l : test::split_lines(out)) {
    if (l.rfind(" X axis label       = ", 0) == 0) {
      std::string name = l.substr(22);
      name.erase(name.find_last_not_of(' ') + 1);
      got.emplace_back(name, std::map<int, int>{});
      continue;
    }
    std::smatch m;
    if (!got.empty() && std::regex_match(l, m, row) && std::stoi(m[2]) > 0)
      got.back().second[std::stoi(m[1])] = std::stoi(m[2]);
  }
  return got;
}

// Axes in whole degrees (the two events of cmt_two.ndk, P, N, T as S1, S2,
// S3: 45/0, 135/30, 315/60 and 200/0, 290/40, 110/50) are counted in the
// bins of their own values, though their stored radians come back below
// most of them.  A horizontal axis may be counted either way along it.
TEST_F(SttDisplay, WholeDegreeAxesAreCountedInTheirOwnBin) {
  std::filesystem::copy_file(std::string(QOR_TEST_DATA_DIR) + "/tensors/cmt_two.ndk", dir_ / "cmt_two.ndk");
  con->set_keyboard("100\n253\n99\n2\n1000\ncmt_two.ndk\n99\n");
  sttread0(0);
  ASSERT_EQ(sttblk1.nstt, 2);
  const auto reports = reported_bins(run("33\ny\n200\n\n\n99\n"));
  using Bins = std::map<int, int>;
  const std::vector<std::pair<std::string, std::vector<Bins>>> want = {
      {"Azimuth S1", {{{45, 1}, {200, 1}}, {{225, 1}, {200, 1}}, {{45, 1}, {20, 1}}, {{225, 1}, {20, 1}}}},
      {"Plunge S1", {{{0, 2}}}},
      {"Azimuth S2", {{{135, 1}, {290, 1}}}},
      {"Plunge S2", {{{30, 1}, {40, 1}}}},
      {"Azimuth S3", {{{315, 1}, {110, 1}}}},
      {"Plunge S3", {{{60, 1}, {50, 1}}}},
  };
  ASSERT_EQ(reports.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].first);
    EXPECT_EQ(reports[i].first, want[i].first);
    bool one_of_them = false;
    for (const Bins& b : want[i].second) one_of_them = one_of_them || reports[i].second == b;
    EXPECT_TRUE(one_of_them) << ::testing::PrintToString(reports[i].second);
  }
}

// With the listing on, 201 reports per axis the azimuth, the plunge and the
// weighted histograms, in this order.
TEST_F(SttDisplay, ListingOnReportsAzimuthPlungeAndWeighted) {
  load(250, {TensorAxes{kD, kE, 0.5f, 1}, TensorAxes{line(10, 30), line(100, 0), 0.5f, 1}});
  const std::string out = run("33\ny\n201\n\n\n99\n");
  std::vector<int> got;
  for (const std::string& l : test::split_lines(out))
    if (l.rfind(" Histogram number   =", 0) == 0) got.push_back(std::stoi(l.substr(21)));
  const std::vector<int> expect = {qorhisblk.ihstaz, qorhisblk.ihstdip, qorhisblk.ihstdipw,
                                   qorhisblk.ihstaz, qorhisblk.ihstdip, qorhisblk.ihstdipw,
                                   qorhisblk.ihstaz, qorhisblk.ihstdip, qorhisblk.ihstdipw};
  EXPECT_EQ(got, expect);
}

// ------------------------------------------------------------ coordinates

// Item 222 brings S2 to the lower hemisphere in the work columns (flag 1
// when reversed); item 221 plots S1 as stored.
TEST_F(SttDisplay, SecondAxisAgainstCoordinateIsReversedInWorkColumns) {
  load(252, {TensorAxes{kD, kE, 0.5f, 1}, TensorAxes{kD, kE, 0.5f, 1}});
  Sttblk1& b = sttblk1;
  b.rstt(1, b.jsttacol(b.ivazstt(2))) = 3.5f;
  b.rstt(1, b.jsttacol(b.ivplstt(2))) = -0.2f;
  b.rstt(2, b.jsttacol(b.ivazstt(2))) = 1.0f;
  b.rstt(2, b.jsttacol(b.ivplstt(2))) = 0.3f;
  b.rstt(1, b.jsttacol(b.ivccstt(1))) = 5.0f;
  b.rstt(2, b.jsttacol(b.ivccstt(1))) = 7.0f;
  b.rstt(1, b.jsttacol(b.ivazstt(1))) = 2.0f;
  b.rstt(1, b.jsttacol(b.ivplstt(1))) = -0.4f;
  run("67\n1\n222\n\n\n221\n\n99\n");
  EXPECT_NEAR(b.rstt(1, 16), 3.5 - kPiD, 1e-6);
  EXPECT_FLOAT_EQ(b.rstt(1, 17), 0.2f);
  EXPECT_EQ(b.istt(1, 4), 1);
  EXPECT_FLOAT_EQ(b.rstt(2, 16), 1.0f);
  EXPECT_FLOAT_EQ(b.rstt(2, 17), 0.3f);
  EXPECT_EQ(b.istt(2, 4), 0);
  // 221: S1 of tensor 1 at its stored negative plunge, in subplot 14
  EXPECT_TRUE(mark_at(*rec, 14, 5.0f, -0.4f));
  std::string l10, l11;
  s1axlabel(l10, 10, 3);
  s1axlabel(l11, 11, 3);
  EXPECT_EQ(l10.substr(0, 10), "S1 Azimuth");
  EXPECT_EQ(l11.substr(0, 9), "S1 Plunge");
}

}  // namespace
}  // namespace qor
