// The triangular diagram's frame, read back from the device recorder in
// user units (subplot at the paper origin, 1 cm per unit), and its settings
// dialogues.  Expected geometry: the corners of the gnomonic projection
// centred on (1, 1, 1)/sqrt(3) (sqrt 2 from the centre, X at 210 degrees,
// Y at 330, Z at 90), the labels clear of everything drawn; small circles checked on the sphere, by the inverse gnomonic
// projection computed here in double precision; in the stereographic
// projection small circles stay circles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "math/math.hpp"
#include "plot/plot_fixture.hpp"
#include "stereo/stereo.hpp"
#include "stereo_fixture.hpp"

namespace qor::test {
namespace {

constexpr float kTol = 1e-5f;
const double kR = std::sqrt(2.0);             // corners from the centre, gnomonic
const double kSx = kR * std::sqrt(3.0) / 2.0;  // 1.224745

class Frohrep : public PlotFixture {
 protected:
  Frohrep() {
    float xcm0 = 0.0f, ycm0 = 0.0f, xx = 1.0f, xy = 0.0f, yx = 0.0f, yy = 1.0f;
    sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
    int iproj = 0;
    sfrohproj(iproj, 5);
    sfrohrep(9);
    con.clear();
    rec.clear();
  }
  static void use_projection(int k) {
    int iproj = k;
    sfrohproj(iproj, 1);
  }
  std::vector<DeviceCall> lines() const { return rec.of(DeviceCall::line); }
  static double u(float de) { return de / kPt; }
};

// Direction (geographic frame) of a point of the gnomonic diagram centred
// on (1, 1, 1)/sqrt(3): rotated vector (-y, x, 1), turned back.
std::array<double, 3> unproject_gnomonic(double x, double y) {
  const double s3 = std::sqrt(3.0), s2 = std::sqrt(2.0), s6 = std::sqrt(6.0);
  // rows: away from the pole, east, the centre
  const double e1[3] = {1 / s6, 1 / s6, -2 / s6};
  const double e2[3] = {-1 / s2, 1 / s2, 0};
  const double e3[3] = {1 / s3, 1 / s3, 1 / s3};
  const double v[3] = {-y, x, 1.0};
  std::array<double, 3> d{};
  double n = 0;
  for (int i = 0; i < 3; ++i) {
    d[static_cast<std::size_t>(i)] = e1[i] * v[0] + e2[i] * v[1] + e3[i] * v[2];
    n += d[static_cast<std::size_t>(i)] * d[static_cast<std::size_t>(i)];
  }
  for (double& c : d) c /= std::sqrt(n);
  return d;
}

double angle_deg(const std::array<double, 3>& a, int axis) {
  return std::acos(std::min(1.0, a[static_cast<std::size_t>(axis)])) * 180.0 / M_PI;
}

TEST_F(Frohrep, DefaultFrameGnomonic) {
  frohrep();
  const auto k = lines();
  ASSERT_EQ(k.size(), 1u + 27u + 30u) << "sides, small circles, ticks; no great circle";
  // the sides: X, Z, Y, X
  const double side[4][2] = {{-kSx, -kR / 2}, {0, kR}, {kSx, -kR / 2}, {-kSx, -kR / 2}};
  ASSERT_EQ(k[0].x.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(u(k[0].x[i]), side[i][0], kTol) << i;
    EXPECT_NEAR(u(k[0].y[i]), side[i][1], kTol) << i;
  }
  // small circles: 9 per corner X, Y, Z, radii 0, 10, ... 80 degrees
  const std::size_t counts[3] = {91, 90, 91};
  for (int corner = 0; corner < 3; ++corner) {
    for (int r = 0; r < 9; ++r) {
      SCOPED_TRACE(::testing::Message() << "corner " << corner << " radius " << 10 * r);
      const DeviceCall& c = k[static_cast<std::size_t>(1 + 9 * corner + r)];
      ASSERT_EQ(c.x.size(), counts[corner]);
      for (std::size_t i = 0; i < c.x.size(); ++i) {
        const auto d = unproject_gnomonic(u(c.x[i]), u(c.y[i]));
        EXPECT_NEAR(angle_deg(d, corner), 10.0 * r, 1e-3) << "point " << i;
        for (double comp : d) EXPECT_GE(comp, -1e-5) << "inside the octant, point " << i;
      }
    }
  }
  // ticks: on the line from the opposite corner, beyond its side
  const double corners[3][2] = {{-kSx, -kR / 2}, {kSx, -kR / 2}, {0, kR}};
  const int opposite[3] = {0, 1, 2};  // sides YZ, XZ, XY
  for (int s = 0; s < 3; ++s) {
    const double* o = corners[opposite[s]];
    for (int t = 0; t < 10; ++t) {
      SCOPED_TRACE(::testing::Message() << "side " << s << " tick " << t);
      const DeviceCall& c = k[static_cast<std::size_t>(28 + 10 * s + t)];
      ASSERT_EQ(c.x.size(), 2u);
      const double ax = u(c.x[0]) - o[0], ay = u(c.y[0]) - o[1];
      const double bx = u(c.x[1]) - o[0], by = u(c.y[1]) - o[1];
      EXPECT_NEAR(ax * by - ay * bx, 0.0, 1e-4) << "through the opposite corner";
      EXPECT_GT(std::hypot(bx, by), std::hypot(ax, ay)) << "pointing away from it";
      // beyond the side: on the far side of the line through the other two
      const double* p = corners[(s + 1) % 3];
      const double* q = corners[(s + 2) % 3];
      const auto side_of = [&](double x, double y) {
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0]);
      };
      const double so = side_of(o[0], o[1]);
      EXPECT_LT(side_of(u(c.x[0]), u(c.y[0])) * so, 0.0);
      EXPECT_LT(side_of(u(c.x[1]), u(c.y[1])) * so, 0.0);
    }
  }
  // The labels, left-aligned on their baselines: those of X and Y under the
  // lowest point drawn and under half a symbol (0.4 cm) below the base, the
  // tops of their letters (0.72 of the 0.5 cm height) a tenth of the height
  // clear; that of Z over the highest point and half a symbol over Z, the
  // feet of its letters (0.21) as clear; none beyond 0.7 text height from
  // the drawing's sides (0.3 of the room of the panels beside kept free),
  // a label wider than that centred on the drawing.  Here (1 cm per unit)
  // the labels of X and Y would meet side by side: that of Y stands a line
  // (1.5 heights) lower.
  double low = 1e9, high = -1e9, left = 1e9, right = -1e9;
  for (const auto& c : k) {
    for (std::size_t i = 0; i < c.x.size(); ++i) {
      low = std::min(low, u(c.y[i]));
      high = std::max(high, u(c.y[i]));
      left = std::min(left, u(c.x[i]));
      right = std::max(right, u(c.x[i]));
    }
  }
  const double h = 0.5, half = 0.2;
  const auto t = rec.of(DeviceCall::text);
  ASSERT_EQ(t.size(), 3u);
  const char* names[3] = {"S3 Compression", "S1 Extension", "S2 Wrench"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(t[i].str, names[i]);
    EXPECT_EQ(t[i].justif, -1);
    const double tol = static_cast<double>(kTol);
    const double w = static_cast<double>(text_width(names[i]));
    if (w > right - left + 1.4 * h) {
      EXPECT_NEAR(u(t[i].x[0]) + 0.5 * w, 0.5 * (left + right), tol) << "wider than the room: centred";
    } else {
      EXPECT_GE(u(t[i].x[0]), left - 0.7 * h - tol);
      EXPECT_LE(u(t[i].x[0]) + w, right + 0.7 * h + tol);
    }
  }
  const double under = std::min(low, -kR / 2 - half) - 0.1 * h - 0.72 * h;
  EXPECT_NEAR(u(t[0].y[0]), under, kTol);
  EXPECT_NEAR(u(t[1].y[0]), under - 1.5 * h, kTol);
  EXPECT_NEAR(u(t[2].y[0]), std::max(high, kR + half) + 0.1 * h + 0.21 * h, kTol);
  EXPECT_EQ(plt2blk.justif, -1) << "justification restored";
  EXPECT_EQ(ptblock.np, 361);
  EXPECT_EQ(ptblock.ptf, rad(90.0f));
}

TEST_F(Frohrep, OptionsAndIncrements) {
  struct Case {
    int iproj, iframe, inc;
    bool lsmc, lgtc, lticks;
    std::size_t sides, small, great, ticks, texts;
    const char* why;
  };
  const Case cases[] = {
      {1, 0, 10, true, true, true, 0, 0, 0, 30, 0, "option 0: the ticks alone"},
      {1, 1, 10, false, false, false, 1, 0, 0, 0, 3, "option 1, every switch off"},
      {1, 2, 10, false, false, true, 1, 27, 30, 30, 3, "option 2: both families whatever the switches"},
      {1, 3, 10, false, false, true, 1, 27, 30, 30, 3, "option 3 draws what 2 draws"},
      {1, 2, 90, true, true, true, 1, 3, 6, 6, 3, "increment 90"},
      {1, 2, 7, true, true, true, 1, 39, 39, 39, 3, "increment 7: 0 to 84 degrees"},
      {2, 1, 10, true, false, true, 3, 27, 0, 30, 3, "orthographic: three sampled sides"},
  };
  Frohprojblk& b = frohprojblk;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    use_projection(c.iproj);
    b.iframe = c.iframe;
    b.ismcinc = c.inc;
    b.igtcinc = c.inc;
    b.lsmc = c.lsmc;
    b.lgtc = c.lgtc;
    b.lticks = c.lticks;
    rec.clear();
    frohrep();
    const auto k = lines();
    EXPECT_EQ(k.size(), c.sides + c.small + c.great + c.ticks);
    EXPECT_EQ(rec.of(DeviceCall::text).size(), c.texts);
    if (c.sides == 3) {
      for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(k[i].x.size(), 361u) << "side " << i;
    }
    if (c.small > 0) {
      // the first circle about X is a dot at X
      const DeviceCall& dot = k[c.sides];
      for (std::size_t i = 1; i < dot.x.size(); ++i) {
        EXPECT_NEAR(dot.x[i], dot.x[0], 1e-3f);
        EXPECT_NEAR(dot.y[i], dot.y[0], 1e-3f);
      }
    }
    for (std::size_t i = c.sides + c.small + c.great; i < k.size(); ++i) EXPECT_EQ(k[i].x.size(), 2u);
  }
}

// The stereographic projection keeps circles: every small arc lies on the
// circle through its first, middle and last points.
TEST_F(Frohrep, StereographicSmallArcsAreCircles) {
  use_projection(5);
  frohprojblk.lticks = false;
  frohrep();
  const auto k = lines();
  ASSERT_EQ(k.size(), 3u + 27u);
  for (std::size_t a = 3; a < k.size(); ++a) {
    if ((a - 3) % 9 == 0) continue;  // the dot at the corner
    SCOPED_TRACE(::testing::Message() << "arc " << a - 3);
    const DeviceCall& c = k[a];
    const std::size_t m = c.x.size() / 2, l = c.x.size() - 1;
    const double x1 = u(c.x[0]), y1 = u(c.y[0]), x2 = u(c.x[m]), y2 = u(c.y[m]);
    const double x3 = u(c.x[l]), y3 = u(c.y[l]);
    const double d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
    const double s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = x3 * x3 + y3 * y3;
    const double cx = (s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / d;
    const double cy = (s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / d;
    const double r = std::hypot(x1 - cx, y1 - cy);
    for (std::size_t i = 0; i < c.x.size(); ++i) {
      EXPECT_NEAR(std::hypot(u(c.x[i]) - cx, u(c.y[i]) - cy), r, 1e-5) << "point " << i;
    }
  }
}

// At the page's scale (3 cm per unit) the one-letter labels of the reset
// (mode 5) stand centred on their corners, those of X and Y on one line.
TEST_F(Frohrep, ShortLabelsCentredOnTheirCorners) {
  float xcm0 = 0.0f, ycm0 = 0.0f, xx = 3.0f, xy = 0.0f, yx = 0.0f, yy = 3.0f;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  sfrohrep(5);
  rec.clear();
  frohrep();
  const auto t = rec.of(DeviceCall::text);
  ASSERT_EQ(t.size(), 3u);
  const double cx[3] = {-3 * kSx, 3 * kSx, 0.0};
  const char* names[3] = {"T", "P", "B"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(t[i].str, names[i]);
    EXPECT_NEAR(u(t[i].x[0]) + 0.5 * static_cast<double>(text_width(names[i])), cx[i], 1e-4);
  }
  EXPECT_EQ(t[0].y[0], t[1].y[0]);
}

TEST_F(Frohrep, LabelSwitchesDoNotHideLabels) {
  frohprojblk.lflabel(1) = false;
  frohprojblk.lflabel(4) = true;
  frohprojblk.flabel(4) = "Upper right    ";
  frohrep();
  const auto t = rec.of(DeviceCall::text);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].str.substr(0, 14), "S3 Compression");
  for (const auto& c : t) EXPECT_EQ(c.str.find("Upper"), std::string::npos);
}

TEST_F(Frohrep, SettingsMenuAndLabels) {
  con.set_keyboard(test::lines({"11", "4", "", "3", "21", "7", "1", "1", "2", "99", "99"}));
  sfrohrep(2);
  const std::string out = con.out();
  EXPECT_TRUE(has_in_order(out, {" STEREO FRAME PARAMETERS",
                                 " position   :     label     :?:command",
                                 " X - T axis :S3 Compression :T:..1",
                                 " Y - P axis :S1 Extension   :T:..2",
                                 " Z - B axis :S2 Wrench      :T:..3",
                                 " Upper Right:None           :F:..4",
                                 " Upper Left :None           :F:..7",
                                 " nb of points for 360 dg curve .10     361",
                                 " frame option ..................11       1",
                                 "   draw small circles ..........20 T",
                                 " draw great circles ............30 F",
                                 " draw tics......................40 T",
                                 " Frame                           index",
                                 " No frame                            0",
                                 " Triangle + small/great circles      1",
                                 " Triangle+parallels+meridians        2",
                                 " Triangle+parallels+meridians+center 3",
                                 " type index =            4",
                                 " frame option ..................11       3",
                                 "   increment (deg) .............21       7",
                                 " STEREO FRAME LABELS",
                                 " label position        : X (T) axis ",
                                 " label index...........1    1",
                                 " label index...........1    2",
                                 " Y - P axis :S3 Compression :T:..2"}));
  const Frohprojblk& b = frohprojblk;
  EXPECT_EQ(b.iframe, 3);
  EXPECT_EQ(b.ismcinc, 7);
  EXPECT_EQ(b.flabel(2), "S3 Compression ");
  EXPECT_TRUE(b.lflabel(2));
  EXPECT_EQ(b.flabel(1), "S3 Compression ");
}

TEST_F(Frohrep, LabelChecksAndResets) {
  std::string text(35, ' ');
  int idraw = 0, ilabel = 9;
  con.set_keyboard(test::lines({"", "99"}));
  sfrohreplabel(text, idraw, ilabel, 1);
  EXPECT_EQ(ilabel, 7);
  EXPECT_TRUE(has_in_order(con.out(), {" label number =    9", " label number must be in [1,7]",
                                       " ==> label number reset to =    7", " STEREO FRAME LABELS"}));
  EXPECT_EQ(frohprojblk.flabel(7), "None           ");

  con.clear();
  con.set_keyboard("\n");
  text = "Top right";
  idraw = 5;
  ilabel = 4;
  sfrohreplabel(text, idraw, ilabel, 1);
  EXPECT_EQ(idraw, 0);
  EXPECT_TRUE(has_in_order(con.out(), {" draw or not (0/1) =    5", " should be in [0,1]",
                                       " ==>reset to =    0"}));
  EXPECT_EQ(frohprojblk.flabel(4), "Top right      ");
  EXPECT_FALSE(frohprojblk.lflabel(4));

  ilabel = 2;
  sfrohreplabel(text, idraw, ilabel, 5);
  EXPECT_EQ(frohprojblk.flabel(2), "P              ");
  EXPECT_EQ(idraw, 1);

  // 6 resets the corner labels 4..7 only; 4 gives the corners T, P, B
  frohprojblk.flabel(1) = "kept           ";
  sfrohrep(7);
  EXPECT_EQ(frohprojblk.flabel(1), "kept           ");
  EXPECT_EQ(frohprojblk.flabel(4), "None           ");
  con.set_keyboard("99\n");
  sfrohrep(4);
  EXPECT_EQ(frohprojblk.flabel(1), "T              ");
  EXPECT_EQ(frohprojblk.flabel(3), "B              ");
  EXPECT_EQ(frohprojblk.npcurve, 361);
}

}  // namespace
}  // namespace qor::test
