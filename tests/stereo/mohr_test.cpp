// The reduced Mohr frame and its friction lines, read back from the device
// recorder in user units (subplot at the paper origin, 1 cm per unit).
// Expected geometry: the circles of the reduced tensor (centres and radii
// from sigma1 = 1, sigma2 = 1 - r0, sigma3 = 0), the lines y = rmu (x - 1 +
// 1/s0) ... from their closed forms, the frame's fixed positions.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plot/plot_fixture.hpp"
#include "stereo/stereo.hpp"
#include "stereo_fixture.hpp"

namespace qor::test {
namespace {

constexpr float kTol = 1e-6f;

class Mohr : public PlotFixture {
 protected:
  Mohr() {
    float xcm0 = 0.0f, ycm0 = 0.0f, xx = 1.0f, xy = 0.0f, yx = 0.0f, yy = 1.0f;
    sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
    set_frame(200, 2);
    con.clear();
  }
  static void set_frame(int np, int ifull) {
    std::string x = "Sn", y = "tau", g = "Reduced Mohr";
    srepmohr(x, y, g, np, ifull, 1);
  }
  static std::vector<DeviceCall> lines_of(const DeviceRecorder& r) { return r.of(DeviceCall::line); }
};

void expect_segment(const DeviceCall& c, float x1, float y1, float x2, float y2) {
  ASSERT_EQ(c.x.size(), 2u);
  EXPECT_NEAR(c.x[0] / kPt, x1, kTol);
  EXPECT_NEAR(c.y[0] / kPt, y1, kTol);
  EXPECT_NEAR(c.x[1] / kPt, x2, kTol);
  EXPECT_NEAR(c.y[1] / kPt, y2, kTol);
}

void expect_text(const DeviceCall& c, const std::string& s, float x, float y, float angle,
                 int justif) {
  EXPECT_EQ(c.kind, DeviceCall::text);
  std::string t = c.str;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  EXPECT_EQ(t, s);
  EXPECT_NEAR(c.x[0] / kPt, x, kTol);
  EXPECT_NEAR(c.y[0] / kPt, y, kTol);
  EXPECT_EQ(c.angle, angle) << s;
  EXPECT_EQ(c.justif, justif) << s;
}

// An arc of n points on the circle (xc, 0) radius r, from angle 0 to span.
void expect_arc(const DeviceCall& c, std::size_t n, float xc, float r, bool upper) {
  ASSERT_EQ(c.x.size(), n);
  for (std::size_t i = 0; i < n; ++i) {
    const float x = c.x[i] / kPt - xc, y = c.y[i] / kPt;
    EXPECT_NEAR(std::hypot(x, y), r, kTol) << "point " << i;
    if (upper) {
      EXPECT_GE(y, -kTol) << "point " << i;
    }
  }
  EXPECT_NEAR(c.x[0] / kPt, xc + r, kTol) << "starts at angle 0";
}

TEST_F(Mohr, FrameForEachRatioAndKind) {
  struct Case {
    float r0;
    int ifull;
    float c32, r32, c21, r21;  // circles sigma3-sigma2, sigma2-sigma1
    const char* r0text;
    const char* why;
  };
  const Case cases[] = {
      {0.5f, 2, 0.25f, 0.25f, 0.75f, 0.25f, "r0 = 0.50", "half diagram, 200 points"},
      {0.0f, 2, 0.5f, 0.5f, 1.0f, 0.0f, "r0 = 0.00", "r0 0: sigma2 on sigma1"},
      {1.0f, 2, 0.0f, 0.0f, 0.5f, 0.5f, "r0 = 1.00", "r0 1: sigma2 on sigma3"},
      {0.25f, 1, 0.375f, 0.375f, 0.875f, 0.125f, "r0 = 0.25", "full diagram"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    set_frame(200, c.ifull);
    float angle = 33.0f;
    int justif = 5;
    stextangle(angle, 1);
    stextalign(justif, 1);
    rec.clear();
    repmohr2(c.r0);
    const bool full = c.ifull == 1;
    const auto& k = rec.calls;
    ASSERT_EQ(k.size(), 9u);
    expect_segment(k[0], 0, 0, 1.05f, 0);
    expect_text(k[1], "Sn", 1.03f, -0.02f, 0, -9);
    expect_segment(k[2], 0, full ? -0.53f : 0.0f, 0, 0.53f);
    expect_text(k[3], "tau", -0.03f, 0.455f, 90, -3);
    const std::size_t n = full ? 200 : 100;
    expect_arc(k[4], n, c.c32, c.r32, !full);
    expect_arc(k[5], n, 0.5f, 0.5f, !full);
    expect_arc(k[6], n, c.c21, c.r21, !full);
    // the r0 text: clear of everything the frame draws (and of data
    // symbols within the circles), upright, left or right aligned
    EXPECT_EQ(k[7].str, c.r0text);
    EXPECT_EQ(k[7].angle, 0.0f);
    const RowArea b = text_extent(k[7].x[0] / kPt, k[7].y[0] / kPt, k[7].justif, k[7].str, k[7].height);
    EXPECT_TRUE(b.x0 > 1.05f + plt2blk.symbsize || b.y0 > 0.53f) << b.x0 << " " << b.y0;
    expect_text(k[8], "Reduced Mohr", 0.5f, full ? -0.55f : -0.05f, 0, -10);
    EXPECT_EQ(plt2blk.textangle, 33.0f) << "angle restored";
    EXPECT_EQ(plt2blk.justif, 5) << "justification restored";
  }
  set_frame(200, 0);
  rec.clear();
  repmohr2(0.5f);
  EXPECT_TRUE(rec.calls.empty()) << "no frame";
}

TEST_F(Mohr, FrictionLines) {
  struct Case {
    float rmu, s0;
    float x1, y1, x2, y2;
    const char* why;
  };
  const Case cases[] = {
      {0.6f, 1.0f, 0, 0, 0.883333f, 0.53f, "cut at the top of the frame"},
      {0.6f, 2.0f, 0, -0.3f, 1, 0.3f, "starts below the axis, ends at normal stress 1"},
      {0.6f, -1.0f, 0, -1.2f, 1, -0.6f, "negative s0: ends at normal stress 1"},
      {0.0f, -1.0f, 0, 0, 1, 0, "slope 0: along the axis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    for (int ifull : {2, 1, 0}) {
      set_frame(200, ifull);
      rec.clear();
      s0line(c.rmu, &c.s0, 1);
      const auto k = lines_of(rec);
      ASSERT_EQ(k.size(), ifull == 1 ? 2u : 1u) << "ifull " << ifull;
      expect_segment(k[0], c.x1, c.y1, c.x2, c.y2);
      if (ifull == 1) expect_segment(k[1], c.x1, -c.y1, c.x2, -c.y2);
    }
  }
  EXPECT_EQ(ptblock.np, 2);
  EXPECT_TRUE(con.out().empty());
}

TEST_F(Mohr, ZeroParameterSkipsItsLine) {
  const float s0[3] = {1.0f, 0.0f, 2.0f};
  con.set_keyboard("\n");
  rec.clear();
  s0line(0.6f, s0, 3);
  const auto k = lines_of(rec);
  ASSERT_EQ(k.size(), 2u);
  expect_segment(k[0], 0, 0, 0.883333f, 0.53f);
  expect_segment(k[1], 0, -0.3f, 1, 0.3f);
  EXPECT_EQ(count_lines(con.out(), " i=   2"), 1);
  EXPECT_TRUE(has_in_order(con.out(), {" i=   2", " s0(i)=   0.000", " ===> skipping line plot"}));
  EXPECT_EQ(count_lines(con.out(), " ===> skipping line plot"), 1);
}

// A subplot that holds the diagram: the user box 0..1 by 0..0.5 (half) or
// -0.5..0.5 (full) with equal scales from its lower left corner, so the
// circles stay in it; the r0 text of a full diagram beside it on the right
// where the subplot leaves room there, else just above the frame.
TEST_F(Mohr, UserBoxKeepsTheDiagramInItsSubplot) {
  struct Case {
    int ifull;
    float x0, y0, w, h;  // the subplot, cm
    float right, top;    // the corner (1, 0.5), cm
    bool beside;         // the r0 text right of the frame, else above it
    const char* why;
  };
  const Case cases[] = {
      {2, 3.5f, 3.5f, 6.0f, 6.0f, 9.5f, 6.5f, false, "half, 6 x 6 cm: the lower half of the subplot"},
      {1, 3.5f, 3.5f, 6.0f, 6.0f, 9.5f, 9.5f, false, "full, 6 x 6 cm: the whole subplot"},
      {2, 3.5f, 11.5f, 12.0f, 6.0f, 15.5f, 17.5f, true, "half, 12 x 6 cm: the whole subplot"},
      {1, 3.5f, 11.5f, 12.0f, 6.0f, 9.5f, 17.5f, true, "full, 12 x 6 cm: its left half"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    set_frame(200, c.ifull);
    float xcm0 = c.x0, ycm0 = c.y0, xlcm = c.w, ylcm = c.h, x1 = -10.0f, x2 = 10.0f, y1 = -10.0f, y2 = 10.0f;
    int ixy = 0;
    sus2cm3(xcm0, ycm0, xlcm, ylcm, x1, x2, y1, y2, ixy, 1);
    mohr_user_box();
    // the lower left and upper right corners, the top of the shear axis
    const float u[3] = {0.0f, 1.0f, 0.0f}, v[3] = {c.ifull == 1 ? -0.5f : 0.0f, 0.5f, 0.53f};
    float xc[3], yc[3];
    us2cm(xc, yc, u, v, 3);
    EXPECT_NEAR(xc[0], c.x0, 1e-4f);
    EXPECT_NEAR(yc[0], c.y0, 1e-4f);
    EXPECT_NEAR(xc[1], c.right, 1e-4f);
    EXPECT_NEAR(yc[1], c.top, 1e-4f);
    rec.clear();
    repmohr2(0.3f);
    const float tol = 1e-3f;
    int circles = 0;
    for (const DeviceCall& k : lines_of(rec)) {
      if (k.x.size() < 100) continue;
      ++circles;
      for (std::size_t i = 0; i < k.x.size(); ++i) {
        EXPECT_GE(k.x[i] / kPt, c.x0 - tol);
        EXPECT_LE(k.x[i] / kPt, c.x0 + c.w + tol);
        EXPECT_GE(k.y[i] / kPt, c.y0 - tol);
        EXPECT_LE(k.y[i] / kPt, c.y0 + c.h + tol);
      }
    }
    EXPECT_EQ(circles, 3);
    int texts = 0;
    for (const DeviceCall& k : rec.of(DeviceCall::text)) {
      if (k.str != "r0 = 0.30") continue;
      ++texts;
      const RowArea b = text_extent(k.x[0] / kPt, k.y[0] / kPt, k.justif, k.str, k.height);
      if (c.beside) {
        EXPECT_GT(b.x0, c.right);
        EXPECT_LE(b.y1, yc[2] + tol);
      } else {
        EXPECT_GT(b.y0, yc[2]);
        EXPECT_LE(b.x1, c.right + tol);
      }
    }
    EXPECT_EQ(texts, 1);
  }
}

TEST_F(Mohr, SettingsModes) {
  std::string x = "abcdef", y = "uvwxyz", g = "a general label longer than twenty";
  int np = 50, ifull = 1;
  srepmohr(x, y, g, np, ifull, 1);
  EXPECT_EQ(mohfram.xlab, "abc");
  EXPECT_EQ(mohfram.ylab, "uvw");
  EXPECT_EQ(mohfram.glab, "a general label long");
  EXPECT_EQ(mohfram.np, 50);
  EXPECT_EQ(mohfram.ifull, 1);
  // mode 3 fetches and changes nothing
  std::string a, b, c;
  int n2 = 0, f2 = 0;
  srepmohr(a, b, c, n2, f2, 3);
  EXPECT_EQ(n2, 50);
  EXPECT_EQ(f2, 1);
  EXPECT_EQ(a.substr(0, 3), "abc");
  EXPECT_EQ(mohfram.xlab, "abc");
  EXPECT_EQ(mohfram.glab, "a general label long");
  EXPECT_TRUE(con.out().empty());
  // mode 5: the defaults, with head and line
  srepmohr(a, b, c, n2, f2, 5);
  EXPECT_EQ(n2, 200);
  EXPECT_EQ(f2, 2);
  EXPECT_EQ(mohfram.xlab, "Sn ");
  EXPECT_EQ(mohfram.ylab, "tau");
  EXPECT_EQ(mohfram.glab, "Reduced Mohr        ");
  EXPECT_EQ(body_lines(con.out()), std::vector<std::string>{" INITIALIZING MOHR FRAME PARAMETERS"});
}

}  // namespace
}  // namespace qor::test
