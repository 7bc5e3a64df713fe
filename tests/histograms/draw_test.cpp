// Extent, frame and values of histograms and roses, read back from the
// device recorder in user units.  Subplot 1 holds the matrix default (user
// origin at 10 cm, 1 cm per unit), so device point d is user d / 28.35 - 10.
// Expected points come from the rose table (r cos t, r sin t, ... by plot
// type), the bar layouts of each style and the tic rules, worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "hst_fixture.hpp"
#include "plot/device.hpp"
#include "support/device_recorder.hpp"

namespace qor {
namespace {

using test::DeviceCall;
using test::DeviceRecorder;
using test::has;
using test::HstTest;

constexpr float kPt = 28.35f;

struct Pt {
  float x, y;
};

// The recorder, also keeping the fill colour of each polygon.
class FillRecorder : public DeviceRecorder {
 public:
  void polygon(const float* xde, const float* yde, int n, const PolygonPath& path) override {
    DeviceRecorder::polygon(xde, yde, n, path);
    fills.push_back(plt2blk.fillcolor);
  }
  std::vector<int> fills;
};

class DrawTest : public HstTest {
 protected:
  void SetUp() override {
    HstTest::SetUp();
    iocom.iplotopen = 1;
    scm2de();
    int isub = 1;
    ssubplot(isub, 1);
    float xcm0 = 0, ycm0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
    sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 7);
    plt2blk.textheight = 0.5f;
    plt2blk.textangle = 0.0f;
    plt2blk.justif = -1;
    plt2blk.fillstyle = 1;
    plt2blk.fillcolor = 5;
    tc_.clear();
  }
  void TearDown() override { iocom.iplotopen = 0; }

  static float u(float de) { return de / kPt - 10.0f; }
  static std::vector<Pt> user(const DeviceCall& c) {
    std::vector<Pt> p;
    for (std::size_t i = 0; i < c.x.size(); ++i) p.push_back({u(c.x[i]), u(c.y[i])});
    return p;
  }
  std::vector<std::vector<Pt>> of(DeviceCall::Kind k) const {
    std::vector<std::vector<Pt>> out;
    for (const auto& c : rec.of(k)) out.push_back(user(c));
    return out;
  }

  // Histogram ih: axis bounds xmin..xmax in nbin bins, ntic bins per tic.
  static void axis(int ih, float xmin, float xmax, int nbin, int ntic = 1) {
    int nlab = 1;
    std::string label = "Axis";
    shstxbin2(xmin, xmax, nbin, ntic, nlab, label, ih, 1);
  }
  static void yrange(int ih, float ymin, float ymax) {
    blkhst8.yminhst0(ih) = ymin;
    blkhst8.ymaxhst0(ih) = ymax;
  }

  FillRecorder rec;
};

void expect_points(const std::vector<Pt>& got, const std::vector<Pt>& want, float tol = 1e-4f) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, tol) << "point " << i + 1;
    EXPECT_NEAR(got[i].y, want[i].y, tol) << "point " << i + 1;
  }
}

float radius(const Pt& p) { return std::hypot(p.x, p.y); }

// ------------------------------------------------------------------ extent

TEST_F(DrawTest, ExtentOfAHistogram) {
  yrange(4, 2.0f, 17.0f);
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  int ih = 4;
  ghstsize(xmin, xmax, ymin, ymax, ih);
  EXPECT_EQ(out(), "");
  EXPECT_EQ(xmin, 0.0f);
  EXPECT_EQ(xmax, 360.0f);
  EXPECT_EQ(ymin, 2.0f);
  EXPECT_EQ(ymax, 17.0f);
}

TEST_F(DrawTest, ExtentOfAnOutOfRangeNumberIsTheLastInUse) {
  yrange(12, 1.0f, 9.0f);
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  int ih = 0;
  ghstsize(xmin, xmax, ymin, ymax, ih);
  EXPECT_EQ(out(), test::error_block("ghstsize", {" maximum number of histograms =  12",
                                                  " current number of histograms =  12", " histogram nb =   0",
                                                  " nb is outside [   1 ,  12 ]", " ==> RESET histogram nb =  12"}));
  EXPECT_EQ(ih, 12);
  EXPECT_EQ(xmin, -90.0f);
  EXPECT_EQ(xmax, 90.0f);
  EXPECT_EQ(ymin, 1.0f);
  EXPECT_EQ(ymax, 9.0f);
}

// An empty histogram completed by method 1 has ymax = ymin = 0: its extent
// is 0..1 in y, the subplot accepts that box, and frame and rose use it.
TEST_F(DrawTest, EmptyCompletedHistogramIsDrawnOneCountHigh) {
  hstclear(4);
  hstcompend(4);
  ASSERT_EQ(blkhst8.ymaxhst0(4), 0.0f);
  tc_.clear();
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  int ih = 4;
  ghstsize(xmin, xmax, ymin, ymax, ih);
  EXPECT_EQ(ymin, 0.0f);
  EXPECT_EQ(ymax, 1.0f);
  // the caller's box: 10 by 10 cm at (2, 2) cm
  float xcm0 = 2, ycm0 = 2, xlcm = 10, ylcm = 10, a = 0, b = 0, c = 0, d = 0;
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xmin, xmax, ymin, ymax, ixy, 1);
  EXPECT_FALSE(has(out(), "UNUSABLE TRANSFORM FOR SUBPLOT")) << out();
  EXPECT_EQ(blkhst8.ymaxhst0(4), 0.0f);

  // the X-Y frame in the matrix default of subplot 1
  sus2cm1(xcm0, ycm0, a, b, c, d, 7);
  rec.clear();
  hstfrmplt(ih);
  // the left side: the longest line along x = 0 (tics there are shorter)
  float lo = 0.0f, hi = 0.0f;
  for (const auto& l : of(DeviceCall::line)) {
    if (!std::all_of(l.begin(), l.end(), [](const Pt& p) { return std::fabs(p.x) < 1e-3f; })) continue;
    const auto [mn, mx] = std::minmax_element(l.begin(), l.end(), [](const Pt& p, const Pt& q) { return p.y < q.y; });
    if (mx->y - mn->y > hi - lo) {
      lo = mn->y;
      hi = mx->y;
    }
  }
  EXPECT_NEAR(lo, 0.0f, 1e-3f);
  EXPECT_NEAR(hi, 1.0f, 1e-3f);

  blkhst8.ipltypehst0(4) = 2;
  rec.clear();
  hstfrmplt(ih);
  const auto lines = of(DeviceCall::line);
  ASSERT_FALSE(lines.empty());
  ASSERT_EQ(lines[0].size(), 90u);
  EXPECT_NEAR(radius(lines[0][0]), 1.0f, 1e-4f);
}

TEST_F(DrawTest, FrameAndValuesOfAnOutOfRangeNumberAreTheLastInUse) {
  blkhst8.nusehst0 = 9;
  hstclear(9);
  const float v = 0.0f;
  hstadd(&v, 1, 9);
  for (const char* name : {"hstfrmplt", "hstvalplt"}) {
    SCOPED_TRACE(name);
    tc_.clear();
    rec.clear();
    int ih = 13;
    if (std::string(name) == "hstfrmplt")
      hstfrmplt(ih);
    else
      hstvalplt(ih);
    EXPECT_EQ(out(), test::error_block(name, {" histogram nb =  13", " current number of histograms =   9",
                                              " maximum number of histograms =  12", " nb is outside [   1 ,   9 ]",
                                              " ==> RESET histogram nb =   9"}));
    EXPECT_EQ(ih, 9);
    EXPECT_FALSE(rec.calls.empty());
  }
}

TEST_F(DrawTest, NoHistogramInUseDrawsNothing) {
  blkhst8.nusehst0 = 0;
  const std::string body_ghst = " maximum number of histograms =  12\n current number of histograms =   0\n"
                                " histogram nb =   3\n nb is outside [   1 ,   0 ]\n ==> NO ACTION\n";
  const std::string body_draw = " histogram nb =   3\n current number of histograms =   0\n"
                                " maximum number of histograms =  12\n nb is outside [   1 ,   0 ]\n ==> NO ACTION\n";
  float xmin = 7, xmax = 7, ymin = 7, ymax = 7;
  int ih = 3;
  ghstsize(xmin, xmax, ymin, ymax, ih);
  EXPECT_EQ(out(), test::error_head("ghstsize") + body_ghst + test::error_tail());
  EXPECT_EQ(xmin, 0.0f);
  EXPECT_EQ(xmax, 1.0f);
  EXPECT_EQ(ymin, 0.0f);
  EXPECT_EQ(ymax, 1.0f);
  tc_.clear();
  hstfrmplt(ih);
  EXPECT_EQ(out(), test::error_head("hstfrmplt") + body_draw + test::error_tail());
  tc_.clear();
  hstvalplt(ih);
  EXPECT_EQ(out(), test::error_head("hstvalplt") + body_draw + test::error_tail());
  EXPECT_TRUE(rec.calls.empty());
}

// ------------------------------------------------------------------ frames

TEST_F(DrawTest, YTicIntervalFromTheRange) {
  struct Case {
    float span;
    int interval;
  };
  const Case cases[] = {{0.0f, 1},     {5.0f, 1},      {6.0f, 5},      {25.9998f, 5}, {25.99995f, 10},
                        {26.0f, 10},   {30000.0f, 10000}, {-3.0f, 1},  {250.0f, 50},  {251.0f, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    yrange(7, 0.0f, c.span);
    if (c.span < 0.0f) yrange(7, -c.span, 0.0f);
    blkhst8.nytichst0(7) = 77;
    blkhst8.nylabhst0(7) = 77;
    int ih = 7;
    hstfrmplt(ih);
    EXPECT_EQ(blkhst8.nytichst0(7), c.interval);
    EXPECT_EQ(blkhst8.nylabhst0(7), 1);
  }
}

TEST_F(DrawTest, FullRoseCircles) {
  struct Case {
    float ymin, ymax;
    std::vector<float> radii;
  };
  const std::vector<Case> cases = {
      {0.0f, 10.0f, {5.0f, 10.0f}},
      {0.0f, 4.0f, {1.0f, 2.0f, 3.0f, 4.0f}},
      {-10.0f, 3.0f, {3.0f}},  // interval 5 above the outer radius
  };
  blkhst8.ipltypehst0(4) = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ymax);
    yrange(4, c.ymin, c.ymax);
    rec.clear();
    int ih = 4;
    hstfrmplt(ih);
    std::vector<float> radii;
    for (const auto& l : of(DeviceCall::line)) {
      if (l.size() != 90) continue;
      EXPECT_NEAR(l[0].x, l[89].x, 1e-4f);
      EXPECT_NEAR(l[0].y, l[89].y, 1e-4f);
      for (const Pt& p : l) EXPECT_NEAR(radius(p), radius(l[0]), 1e-4f);
      radii.push_back(radius(l[0]));
    }
    ASSERT_EQ(radii.size(), c.radii.size());
    for (std::size_t i = 0; i < radii.size(); ++i) EXPECT_NEAR(radii[i], c.radii[i], 1e-4f);
  }
}

TEST_F(DrawTest, SpanDecidesCirclesOrSectors) {
  yrange(7, 0.0f, 4.0f);
  blkhst8.ipltypehst0(7) = 2;
  for (float span : {359.9f, 359.8f}) {
    SCOPED_TRACE(span);
    axis(7, 0.0f, span, 1);
    rec.clear();
    int ih = 7;
    hstfrmplt(ih);
    int outlines = 0;
    for (const auto& l : of(DeviceCall::line)) {
      if (l.size() != 90) continue;
      ++outlines;
      const bool through_centre = radius(l[88]) < 1e-4f;
      EXPECT_EQ(through_centre, span < 359.85f);
      EXPECT_NEAR(l[89].x, l[0].x, 1e-4f);
      EXPECT_NEAR(l[89].y, l[0].y, 1e-4f);
    }
    EXPECT_EQ(outlines, 4);
  }
}

// A dip rose of type 5: a quarter disc from the +Y axis clockwise to +X.
TEST_F(DrawTest, SectorOfADipRose) {
  yrange(5, 0.0f, 3.0f);
  blkhst8.ipltypehst0(5) = 5;
  int ih = 5;
  hstfrmplt(ih);
  const auto lines = of(DeviceCall::line);
  ASSERT_GE(lines.size(), 3u);
  const auto& outer = lines[2];
  ASSERT_EQ(outer.size(), 90u);
  expect_points({outer[0], outer[87], outer[88], outer[89]}, {{0, 3}, {3, 0}, {0, 0}, {0, 3}});
  for (int i = 0; i < 88; ++i) {
    EXPECT_GE(outer[static_cast<std::size_t>(i)].x, -1e-4f);
    EXPECT_GE(outer[static_cast<std::size_t>(i)].y, -1e-4f);
  }
}

// The two-point tics, sorted by bound angle (type 2: angle = bound).
struct Tic {
  float deg;
  bool is_long;
};
std::vector<Tic> tics(const std::vector<std::vector<Pt>>& lines, float ymax) {
  std::vector<Tic> out;
  for (const auto& l : lines) {
    if (l.size() != 2) continue;
    EXPECT_NEAR(radius(l[0]), 1.02f * ymax, 1e-3f);
    const float r = radius(l[1]);
    float deg = std::atan2(l[1].y, l[1].x) * 180.0f / static_cast<float>(M_PI);
    if (deg < -1e-3f) deg += 360.0f;
    out.push_back({deg, std::fabs(r - 1.08f * ymax) < 1e-3f});
    if (!out.back().is_long) {
      EXPECT_NEAR(r, 1.05f * ymax, 1e-3f);
    }
  }
  return out;
}

TEST_F(DrawTest, RadialTicsOfAFullRose) {
  blkhst8.nxtichst0(4) = 5;
  blkhst8.ipltypehst0(4) = 2;
  yrange(4, 0.0f, 10.0f);
  int ih = 4;
  hstfrmplt(ih);
  const auto t = tics(of(DeviceCall::line), 10.0f);
  ASSERT_EQ(t.size(), 73u);
  std::multiset<int> longs, shorts;
  for (const Tic& x : t) (x.is_long ? longs : shorts).insert(static_cast<int>(std::lround(x.deg)) % 360);
  std::multiset<int> want_long = {0};  // bound 72 (360) on the line of 0
  for (int d = 0; d <= 350; d += 25) want_long.insert(d);
  EXPECT_EQ(longs, want_long);
  std::multiset<int> want_short;
  for (int d = 5; d < 360; d += 5)
    if (d % 25 != 0) want_short.insert(d);
  EXPECT_EQ(shorts, want_short);
}

TEST_F(DrawTest, RadialTicsOfASector) {
  axis(5, 0.0f, 90.0f, 18, 4);
  blkhst8.ipltypehst0(5) = 2;
  yrange(5, 0.0f, 10.0f);
  int ih = 5;
  hstfrmplt(ih);
  const auto t = tics(of(DeviceCall::line), 10.0f);
  ASSERT_EQ(t.size(), 19u);
  std::set<int> longs, shorts;
  for (const Tic& x : t) (x.is_long ? longs : shorts).insert(static_cast<int>(std::lround(x.deg / 5.0f)));
  EXPECT_EQ(longs, (std::set<int>{0, 4, 8, 12, 16, 18}));
  EXPECT_EQ(shorts, (std::set<int>{1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15, 17}));
}

struct Text {
  float x, y;
  std::string s;
  int just;
};

std::vector<Text> texts(const DeviceRecorder& r) {
  std::vector<Text> out;
  for (const auto& c : r.of(DeviceCall::text)) out.push_back({c.x[0] / kPt - 10.0f, c.y[0] / kPt - 10.0f, c.str, c.justif});
  return out;
}

bool numeric(const std::string& s) {
  return !s.empty() && s.find_first_not_of(" -.0123456789") == std::string::npos;
}
std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

TEST_F(DrawTest, TextsOfAnXYFrame) {
  yrange(1, 0.0f, 20.0f);
  for (int l = 1; l <= 8; ++l) {
    blkhst8.labelhst0(l, 1) = "Label" + std::to_string(l) + std::string(19, ' ');
    blkhst8.onlabelhst0(l, 1) = 1;
  }
  float angle = 30.0f;
  int just = 3;
  stextangle(angle, 1);
  stextalign(just, 1);
  int ih = 1;
  hstfrmplt(ih);
  std::multiset<std::string> below, left, right, above;
  std::vector<Text> labels;
  for (const Text& t : texts(rec)) {
    if (!numeric(t.s)) {
      labels.push_back(t);
      continue;
    }
    if (t.y < -0.05f) below.insert(trim(t.s));
    if (t.x < -0.05f) left.insert(trim(t.s));
    if (t.x > 1.05f) right.insert(trim(t.s));
    if (t.y > 20.05f) above.insert(trim(t.s));
  }
  // on 1 cm of axis, "0.5" (3 characters of 0.6 x 0.4 cm) would touch
  // "0.0" half a centimetre away: only the first and the last are written
  EXPECT_EQ(below, (std::multiset<std::string>{"0.0", "1.0"}));
  const std::multiset<std::string> ys = {"0", "5", "10", "15", "20"};
  EXPECT_EQ(left, ys);
  EXPECT_EQ(right, ys);
  EXPECT_TRUE(above.empty());
  // label 6 0.1 cm above the top centre; the axis labels 5 and 8; no other
  std::set<std::string> names;
  for (const Text& t : labels) names.insert(trim(t.s));
  EXPECT_EQ(names, (std::set<std::string>{"Label5", "Label6", "Label8"}));
  for (const Text& t : labels) {
    if (trim(t.s) != "Label6") continue;
    EXPECT_NEAR(t.x, 0.5f, 1e-4f);
    EXPECT_NEAR(t.y, 20.1f, 1e-4f);
    EXPECT_EQ(t.just, -2);
  }
  EXPECT_EQ(plt2blk.textangle, 30.0f);
  EXPECT_EQ(plt2blk.justif, 3);

  blkhst8.onlabelhst0(6, 1) = 0;
  rec.clear();
  hstfrmplt(ih);
  for (const Text& t : texts(rec)) EXPECT_NE(trim(t.s), "Label6");
}

TEST_F(DrawTest, LabelsOfARose) {
  yrange(4, 0.0f, 5.0f);       // the rose about (10, 10) cm, its side labels on the page
  blkhst8.ipltypehst0(4) = 3;  // the labels do not turn with the type
  for (int l = 1; l <= 8; ++l) {
    blkhst8.labelhst0(l, 4) = "L" + std::to_string(l) + "cdefghijklmno" + std::string(10, ' ');
    blkhst8.onlabelhst0(l, 4) = 1;
  }
  float angle = -15.0f;
  int just = 9;
  stextangle(angle, 1);
  stextalign(just, 1);
  int ih = 4;
  hstfrmplt(ih);
  struct Want {
    float x, y;
    int just;
    std::string s;
  };
  const std::string whole = "cdefghijklmno" + std::string(10, ' ');
  // the lower left label on the baseline of the bottom label, which hangs
  // from -5.5 (its middle half a text height, 0.25, lower), at its corner:
  // the bottom label ends a text height right of it
  const std::vector<Want> want = {
      {5.5f, 0, -5, "L1" + whole},    {0, 5.5f, -2, "L2" + whole},     {-5.5f, 0, -7, "L3" + whole},
      {0, -5.5f, -10, "L4" + whole},  {2.5f, -5, -5, "L5cdefghij"},    {2.5f, 5, -5, "L6cdefghij"},
      {-2.5f, 5, -7, "L7cdefghij"},   {-2.5f, -5.75f, -7, "L8cdefghij"},
  };
  const auto got = texts(rec);
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_NEAR(got[i].x, want[i].x, 1e-4f);
    EXPECT_NEAR(got[i].y, want[i].y, 1e-4f);
    EXPECT_EQ(got[i].just, want[i].just);
    EXPECT_EQ(got[i].s, want[i].s);
  }
  for (const auto& c : rec.of(DeviceCall::text)) EXPECT_EQ(c.angle, 0.0f);
  EXPECT_EQ(plt2blk.textangle, -15.0f);
  EXPECT_EQ(plt2blk.justif, 9);

  // a bottom label wider than the rose: the lower left label ends a text
  // height left of it, on its baseline
  blkhst8.labelhst0(4, 4) = std::string(40, 'W');
  rec.clear();
  hstfrmplt(ih);
  const auto wide = texts(rec);
  ASSERT_EQ(wide.size(), want.size());
  float h = 0.0f;
  stextsize(h, 3);
  EXPECT_NEAR(wide[7].x, -0.5f * text_width(std::string(40, 'W')) - h, 1e-4f);
  EXPECT_NEAR(wide[7].y, -5.75f, 1e-4f);

  // without the bottom label, a text height under its corner: clear of the
  // lower right label of a rose to its left, which reaches out to x = 2.5 +
  // 10 characters on the corner's line
  blkhst8.onlabelhst0(4, 4) = 0;
  rec.clear();
  hstfrmplt(ih);
  bool seen = false;
  for (const Text& t : texts(rec)) {
    if (!t.s.starts_with("L8")) continue;
    seen = true;
    EXPECT_NEAR(t.x, -2.5f, 1e-4f);
    EXPECT_NEAR(t.y, -5.5f, 1e-4f);
  }
  EXPECT_TRUE(seen);

  // side labels that would come within 0.6 cm of the sheet's edges (20.99
  // cm wide): the right one on two lines broken at its blank, 1.25 text
  // heights apart about its anchor's height, each at the anchor; the left
  // one, a single word, moved in by what it lacks
  blkhst8.labelhst0(1, 4) = "Strike Sinistral movement";
  blkhst8.labelhst0(3, 4) = "Compressional-extensional";
  for (int l = 1; l <= 8; ++l) blkhst8.onlabelhst0(l, 4) = l == 1 || l == 3 ? 1 : 0;
  rec.clear();
  hstfrmplt(ih);
  const auto side = texts(rec);
  ASSERT_EQ(side.size(), 3u);
  EXPECT_EQ(side[0].s, "Strike Sinistral");
  EXPECT_EQ(side[1].s, "movement");
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(side[k].x, 5.5f, 1e-4f);
    EXPECT_NEAR(side[k].y, k == 0 ? 0.3125f : -0.3125f, 1e-4f);
    EXPECT_EQ(side[k].just, -5);
    EXPECT_LE(10.0f + side[k].x + text_width(side[k].s), 595.0f / 28.35f - 0.6f);
  }
  EXPECT_EQ(side[2].s, "Compressional-extensional");
  EXPECT_NEAR(10.0f + side[2].x - text_width(side[2].s), 0.6f, 1e-4f);
  EXPECT_NEAR(side[2].y, 0.0f, 1e-4f);
  EXPECT_EQ(side[2].just, -7);

  for (int l = 1; l <= 8; ++l) blkhst8.onlabelhst0(l, 4) = l == 3 ? 2 : 0;
  rec.clear();
  hstfrmplt(ih);
  EXPECT_TRUE(rec.of(DeviceCall::text).empty());
}

TEST_F(DrawTest, FrameOfAnInvalidPlotType) {
  blkhst8.ipltypehst0(3) = 10;
  int ih = 3;
  hstfrmplt(ih);
  EXPECT_EQ(out(), test::warning_block("hstfrmplt", {" plot type =  10", " is outside [   1 ,   9 ]", " ==> NO ACTION"}));
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_EQ(blkhst8.ipltypehst0(3), 10);
}

// ------------------------------------------------------------------ values

// Histogram 7 on bounds 0, 10, 20, 30 with counts 2, 0, 1.
class ValuesTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    axis(7, 0.0f, 30.0f, 3);
    hstclear(7);
    const float v[] = {5.0f, 6.0f, 25.0f};
    hstadd(v, 3, 7);
    tc_.clear();
  }
  void draw(int style) {
    blkhst8.iplstylehst0(7) = style;
    rec.clear();
    rec.fills.clear();
    int ih = 7;
    hstvalplt(ih);
  }
};

TEST_F(ValuesTest, StylesOfAnXYHistogram) {
  draw(0);
  ASSERT_EQ(rec.calls.size(), 1u);
  expect_points(of(DeviceCall::line)[0], {{0, 0}, {0, 2}, {10, 2}, {10, 0}, {20, 0}, {20, 1}, {30, 1}, {30, 0}});
  draw(1);
  ASSERT_EQ(rec.calls.size(), 1u);
  expect_points(of(DeviceCall::line)[0],
                {{0, 0}, {0, 2}, {10, 2}, {10, 0}, {10, 0}, {20, 0}, {20, 0}, {20, 1}, {30, 1}, {30, 0}});
  draw(10);
  ASSERT_EQ(rec.calls.size(), 1u);
  expect_points(of(DeviceCall::polygon)[0],
                {{0, 0}, {0, 2}, {10, 2}, {10, 0}, {20, 0}, {20, 1}, {30, 1}, {30, 0}, {0, 0}});
  draw(11);
  auto p = of(DeviceCall::polygon);
  ASSERT_EQ(rec.calls.size(), 3u);
  expect_points(p[0], {{0, 0}, {0, 2}, {10, 2}, {10, 0}, {0, 0}});
  expect_points(p[1], {{10, 0}, {10, 0}, {20, 0}, {20, 0}, {10, 0}});
  expect_points(p[2], {{20, 0}, {20, 1}, {30, 1}, {30, 0}, {20, 0}});
  draw(12);
  p = of(DeviceCall::polygon);
  ASSERT_EQ(rec.calls.size(), 3u);
  expect_points(p[0], {{0, 0}, {0, 1}, {10, 1}, {10, 0}, {0, 0}});
  expect_points(p[1], {{0, 1}, {0, 2}, {10, 2}, {10, 1}, {0, 1}});
  expect_points(p[2], {{20, 0}, {20, 1}, {30, 1}, {30, 0}, {20, 0}});
  EXPECT_EQ(out(), "");
}

TEST_F(ValuesTest, FillColourOnlyForFilledStyles) {
  blkhst8.iplflcolhst0(7) = 3;
  for (int style : {10, 11, 12}) {
    SCOPED_TRACE(style);
    draw(style);
    ASSERT_FALSE(rec.fills.empty());
    for (int f : rec.fills) EXPECT_EQ(f, 3);
    EXPECT_EQ(plt2blk.fillcolor, 5);
  }
  plt2blk.fillcolor = 6;
  draw(0);
  draw(1);
  EXPECT_EQ(plt2blk.fillcolor, 6);
}

TEST_F(ValuesTest, InvalidTypeAndStyleAreReset) {
  blkhst8.ipltypehst0(7) = 0;
  draw(11);
  EXPECT_TRUE(has(out(), " Plot type =   0\n is outside [   1 ,   9 ]\n")) << out();
  EXPECT_TRUE(has(out(), " ==> RESET plot type =   1\n")) << out();
  EXPECT_EQ(blkhst8.ipltypehst0(7), 1);
  ASSERT_EQ(rec.of(DeviceCall::polygon).size(), 3u);
  expect_points(of(DeviceCall::polygon)[0], {{0, 0}, {0, 2}, {10, 2}, {10, 0}, {0, 0}});

  tc_.clear();
  draw(5);
  EXPECT_TRUE(has(out(), " Plot style =   5\n is outside [   0 ,   1 ]U[  10 ,  12 ]\n")) << out();
  EXPECT_TRUE(has(out(), " ==> RESET plot style =  11\n")) << out();
  EXPECT_EQ(blkhst8.iplstylehst0(7), 11);
  EXPECT_EQ(rec.of(DeviceCall::polygon).size(), 3u);
}

// A y range fixed below the counts (as the random search fixes it before
// counting): every bar and outline ends at the frame's top, 1.5, and a cell
// of style 12 wholly above it is not drawn; the counts stay in the store.
TEST_F(ValuesTest, BarsAreCutAtTheFrameTop) {
  yrange(7, 0.0f, 1.5f);
  draw(0);
  expect_points(of(DeviceCall::line)[0], {{0, 0}, {0, 1.5f}, {10, 1.5f}, {10, 0}, {20, 0}, {20, 1}, {30, 1}, {30, 0}});
  draw(1);
  expect_points(of(DeviceCall::line)[0],
                {{0, 0}, {0, 1.5f}, {10, 1.5f}, {10, 0}, {10, 0}, {20, 0}, {20, 0}, {20, 1}, {30, 1}, {30, 0}});
  draw(10);
  expect_points(of(DeviceCall::polygon)[0],
                {{0, 0}, {0, 1.5f}, {10, 1.5f}, {10, 0}, {20, 0}, {20, 1}, {30, 1}, {30, 0}, {0, 0}});
  draw(11);
  expect_points(of(DeviceCall::polygon)[0], {{0, 0}, {0, 1.5f}, {10, 1.5f}, {10, 0}, {0, 0}});
  draw(12);
  auto p = of(DeviceCall::polygon);
  ASSERT_EQ(p.size(), 3u);
  expect_points(p[1], {{0, 1}, {0, 1.5f}, {10, 1.5f}, {10, 1}, {0, 1}});
  yrange(7, 0.0f, 1.0f);
  draw(12);
  p = of(DeviceCall::polygon);
  ASSERT_EQ(p.size(), 2u) << "the second cell of the first bar lies above the frame";
  expect_points(p[0], {{0, 0}, {0, 1}, {10, 1}, {10, 0}, {0, 0}});
  expect_points(p[1], {{20, 0}, {20, 1}, {30, 1}, {30, 0}, {20, 0}});
  EXPECT_EQ(blkhst8.nycthst0(1, 7), 2);
  EXPECT_EQ(out(), "");
}

TEST_F(ValuesTest, ClearedHistogram) {
  hstclear(7);
  draw(0);
  expect_points(of(DeviceCall::line)[0], {{0, 0}, {0, 0}, {10, 0}, {10, 0}, {20, 0}, {20, 0}, {30, 0}, {30, 0}});
  draw(12);
  EXPECT_TRUE(rec.calls.empty());
}

// One bin 0..90 with count 4, drawn as a rose of every type: the user
// points of (0 deg, 4) and (90 deg, 4) by the rose table.
struct RoseCase {
  int type;
  Pt at0, at90;
};
const RoseCase kRoses[] = {
    {2, {4, 0}, {0, 4}},  {3, {4, 0}, {0, -4}},  {4, {0, 4}, {-4, 0}},  {5, {0, 4}, {4, 0}},
    {6, {-4, 0}, {0, -4}}, {7, {-4, 0}, {0, 4}}, {8, {0, -4}, {4, 0}},  {9, {0, -4}, {-4, 0}},
};

class RoseTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    axis(7, 0.0f, 90.0f, 1);
  }
  void fill(int n) {
    hstclear(7);
    for (int i = 0; i < n; ++i) {
      const float v = 45.0f;
      hstadd(&v, 1, 7);
    }
  }
  std::vector<std::vector<Pt>> draw(int type, int style) {
    blkhst8.ipltypehst0(7) = type;
    blkhst8.iplstylehst0(7) = style;
    rec.clear();
    int ih = 7;
    hstvalplt(ih);
    return of(DeviceCall::polygon);
  }
};

TEST_F(RoseTest, OneRectanglePerBinOfEveryType) {
  fill(4);
  for (const RoseCase& c : kRoses) {
    SCOPED_TRACE(c.type);
    const auto p = draw(c.type, 11);
    ASSERT_EQ(p.size(), 1u);
    expect_points(p[0], {{0, 0}, c.at0, c.at90, {0, 0}, {0, 0}}, 1e-5f);
  }
}

TEST_F(RoseTest, OneCellPerDatumOfEveryType) {
  fill(4);
  for (const RoseCase& c : kRoses) {
    SCOPED_TRACE(c.type);
    const auto p = draw(c.type, 12);
    ASSERT_EQ(p.size(), 4u);
    for (int j = 1; j <= 4; ++j) {
      const auto& cell = p[static_cast<std::size_t>(j - 1)];
      const float lo = static_cast<float>(j - 1), hi = static_cast<float>(j);
      const float want[5] = {lo, hi, hi, lo, lo};
      for (int k = 0; k < 5; ++k) EXPECT_NEAR(radius(cell[static_cast<std::size_t>(k)]), want[k], 1e-5f);
      // the outer edge runs from the direction of 0 deg to that of 90 deg
      EXPECT_NEAR(cell[1].x, c.at0.x * hi / 4.0f, 1e-5f);
      EXPECT_NEAR(cell[1].y, c.at0.y * hi / 4.0f, 1e-5f);
      EXPECT_NEAR(cell[2].x, c.at90.x * hi / 4.0f, 1e-5f);
      EXPECT_NEAR(cell[2].y, c.at90.y * hi / 4.0f, 1e-5f);
    }
  }
  fill(1);
  for (const RoseCase& c : kRoses) {
    SCOPED_TRACE(c.type);
    const auto cell = draw(c.type, 12);
    const auto triangle = draw(c.type, 11);
    ASSERT_EQ(cell.size(), 1u);
    ASSERT_EQ(triangle.size(), 1u);
    expect_points(cell[0], triangle[0], 1e-5f);
  }
}

// A rose is not cut: a count above the y maximum keeps its radius.
TEST_F(RoseTest, RoseSectorsKeepTheirRadius) {
  fill(4);
  yrange(7, 0.0f, 2.0f);
  const auto p = draw(5, 11);
  ASSERT_EQ(p.size(), 1u);
  expect_points(p[0], {{0, 0}, {0, 4}, {4, 0}, {0, 0}, {0, 0}}, 1e-5f);
}

// Outline styles of a rose: the r = 0 points are the centre.
TEST_F(RoseTest, OutlinesOfARose) {
  fill(4);
  blkhst8.ipltypehst0(7) = 5;
  blkhst8.iplstylehst0(7) = 0;
  int ih = 7;
  hstvalplt(ih);
  expect_points(of(DeviceCall::line)[0], {{0, 0}, {0, 4}, {4, 0}, {0, 0}}, 1e-5f);
  rec.clear();
  blkhst8.iplstylehst0(7) = 10;
  hstvalplt(ih);
  expect_points(of(DeviceCall::polygon)[0], {{0, 0}, {0, 4}, {4, 0}, {0, 0}, {0, 0}}, 1e-5f);
}

}  // namespace
}  // namespace qor
