// Subplot transforms: the box and matrix forms, the derived transforms, the
// point and length conversions, and the refusal of unusable transforms.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "plot_test_support.hpp"

namespace qor::test {
namespace {

using TransformsTest = PlotTest;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// ssubplot takes its argument by reference, so the subplot number is copied into a local first;
// mode 1 makes subplot k current.
void select(int k) {
  int s = k;
  ssubplot(s, 1);
}

struct Box {
  float xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax;
  int ixy;
};

// The fields go by reference, so a fetch with mode 3 writes the stored box back into b.
void store_box(Box& b, int mode) {
  sus2cm3(b.xcm0, b.ycm0, b.xlcm, b.ylcm, b.xumin, b.xumax, b.yumin, b.yumax, b.ixy, mode);
}

// Stores with mode 1: the origin (xcm0, ycm0) in cm and the matrix xx, xy, yx, yy.
void store_matrix(float xcm0, float ycm0, float xx, float xy, float yx, float yy) {
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
}

struct Pt {
  float x, y;
};

// Converts one point: outputs come first, then inputs, then the count 1.
Pt to_cm(Pt u) {
  Pt c{};
  us2cm(&c.x, &c.y, &u.x, &u.y, 1);
  return c;
}
Pt to_de(Pt u) {
  Pt d{};
  us2de(&d.x, &d.y, &u.x, &u.y, 1);
  return d;
}
Pt cm_to_us(Pt c) {
  Pt u{};
  cm2us(&u.x, &u.y, &c.x, &c.y, 1);
  return u;
}

// Scales and origins worked out by hand from sx = xlcm / (xumax - xumin),
// sy = ylcm / (yumax - yumin), origin = corner - s * (xumin, yumin); with
// ixy 1 the larger magnitude takes the smaller one and keeps its sign.  The
// box corner (xumin, yumin) must land on (xcm0, ycm0); "far" is where
// (xumax, yumax) lands.
TEST_F(TransformsTest, BoxFormScalesOriginsAndCorners) {
  struct Case {
    const char* why;
    int mode;
    Box b;
    float sx, sy, ox, oy;
    Pt corner, far;
  };
  // Worked: the default gives sx = 15 / 20 = 0.75 and ox = 2 - 0.75 x (-10) = 9.5, with far = 9.5
  // + 0.75 x 10 = 17; in the second case sy = 15 / 5 = 3 becomes 0.75, so far y = 2 + 0.75 x 5 =
  // 5.75; reversing x gives sx = 15 / (-20) = -0.75 and ox = 2 + 0.75 x 10 = 9.5.
  const Case cases[] = {
      {"default box (mode 5): [-10,10]^2 at (2,2), 15 x 15 cm", 5, {},
       0.75f, 0.75f, 9.5f, 9.5f, {2, 2}, {17, 17}},
      {"equal scales: sy 3 is reduced to 0.75", 1, {2, 2, 15, 15, -10, 10, 0, 5, 1},
       0.75f, 0.75f, 9.5f, 2.0f, {2, 2}, {17, 5.75f}},
      {"reversed x: x 10 on xcm0, -10 on xcm0 + 15", 1, {2, 2, 15, 15, 10, -10, 0, 5, 0},
       -0.75f, 3.0f, 9.5f, 2.0f, {2, 2}, {17, 17}},
      {"reversed x with equal scales keeps the minus sign", 1, {2, 2, 15, 10, 10, -10, -10, 10, 1},
       -0.5f, 0.5f, 7.0f, 7.0f, {2, 2}, {12, 12}},
      {"ixy 2 acts as 0 (independent scales)", 1, {2, 2, 15, 15, -10, 10, 0, 5, 2},
       0.75f, 3.0f, 9.5f, 2.0f, {2, 2}, {17, 17}},
      {"tie |sx| = |sy|: both kept as computed", 1, {1, 1, 10, 10, 0, 10, 10, 0, 1},
       1.0f, -1.0f, 1.0f, 11.0f, {1, 1}, {11, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Zeroing the whole record sets every subplot's isoxy to 0 before the case, so the check of
    // the other 34 below can see any stray write.
    plt1blk = Plt1blk{};
    select(4);
    Box b = c.b;
    store_box(b, c.mode);
    const Plt1blk& p = plt1blk;
    EXPECT_FLOAT_EQ(p.ustocm(1, 1, 4), c.sx);
    EXPECT_FLOAT_EQ(p.ustocm(2, 2, 4), c.sy);
    EXPECT_EQ(p.ustocm(1, 2, 4), 0.0f);
    EXPECT_EQ(p.ustocm(2, 1, 4), 0.0f);
    EXPECT_FLOAT_EQ(p.us0tocm(1, 4), c.ox);
    EXPECT_FLOAT_EQ(p.us0tocm(2, 4), c.oy);
    // Mode 5 stores the default box whatever b holds (here all zeros), so the expected stored
    // fields come from that default rather than from the case.
    const Box stored = c.mode == 5 ? Box{2, 2, 15, 15, -10, 10, -10, 10, 1} : c.b;
    EXPECT_EQ(p.usextr(1, 4), stored.xumin);
    EXPECT_EQ(p.usextr(2, 4), stored.xumax);
    EXPECT_EQ(p.usextr(3, 4), stored.yumin);
    EXPECT_EQ(p.usextr(4, 4), stored.yumax);
    EXPECT_EQ(p.cmaxlength(1, 4), stored.xlcm);
    EXPECT_EQ(p.cmaxlength(2, 4), stored.ylcm);
    EXPECT_EQ(p.usmintocm(1, 4), stored.xcm0);
    EXPECT_EQ(p.usmintocm(2, 4), stored.ycm0);
    EXPECT_EQ(p.isoxy(4), stored.ixy);
    const Pt lo = to_cm({stored.xumin, stored.yumin});
    const Pt hi = to_cm({stored.xumax, stored.yumax});
    EXPECT_FLOAT_EQ(lo.x, c.corner.x);
    EXPECT_FLOAT_EQ(lo.y, c.corner.y);
    EXPECT_FLOAT_EQ(hi.x, c.far.x);
    EXPECT_FLOAT_EQ(hi.y, c.far.y);
    for (int k = 1; k <= 35; ++k) {
      if (k != 4) {
        EXPECT_EQ(p.isoxy(k), 0) << "subplot " << k << " untouched";
      }
    }
  }
}

// Device points: 28.35 per cm exactly (not 72/2.54).  Matrix default:
// origin (10, 10) cm = (283.5, 283.5) points, one unit = 28.35 points.
TEST_F(TransformsTest, DeviceTransformsFollowOnlyWhileThePlotFileIsOpen) {
  // The device transforms are derived only while iocom.iplotopen is 1, so it is set before scm2de
  // and the store.
  iocom.iplotopen = 1;
  scm2de();
  select(2);
  float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  // With the default matrix, user (1, 0) lands at 11 cm, and 11 x 28.35 = 311.85 points.
  sus2cm1(a, b, c, d, e, f, 5);
  Pt p0 = to_de({0, 0});
  Pt p1 = to_de({1, 0});
  EXPECT_NEAR(p0.x, 283.5, 1e-4);
  EXPECT_NEAR(p0.y, 283.5, 1e-4);
  EXPECT_NEAR(p1.x, 311.85, 1e-4);
  EXPECT_NEAR(p1.y, 283.5, 1e-4);
  float pt = 0.0f;
  // 0.5 cm x 28.35 = 14.175 points.
  lengthcm2de(pt, 0.5f);
  EXPECT_NEAR(pt, 14.175, 1e-5);

  // Closed: the user-to-cm transform changes at once, the device one waits.
  iocom.iplotopen = 0;
  // Origin (1, 2) and scale 2 put user (1, 0) at 1 + 2 = 3 cm in x and 2 cm in y.
  store_matrix(1, 2, 2, 0, 0, 2);
  const Pt c1 = to_cm({1, 0});
  EXPECT_EQ(c1.x, 3.0f);
  EXPECT_EQ(c1.y, 2.0f);
  p1 = to_de({1, 0});
  EXPECT_NEAR(p1.x, 311.85, 1e-4) << "us2de keeps its previous result";
  // With the new matrix, (11, 10) cm would map to (5, 4); getting (1, 0) shows cm2us still uses
  // the inverse of the default matrix.
  const Pt u = cm_to_us({11, 10});
  EXPECT_FLOAT_EQ(u.x, 1.0f) << "cm2us too";
  EXPECT_FLOAT_EQ(u.y, 0.0f);
}

// With the file open, sus2cm1 mode 3 stores back what it fetched and derives
// from it; sus2cm3 mode 3 only fetches.
TEST_F(TransformsTest, ModeThreeDerivesInTheMatrixFormOnly) {
  iocom.iplotopen = 1;
  scm2de();
  select(4);
  store_matrix(10, 10, 1, 0, 0, 1);
  // A direct write to the field derives nothing: the device result below is still that of scale 1.
  plt1blk.ustocm(1, 1, 4) = 2.0f;  // changed behind the set-up routines
  EXPECT_NEAR(to_de({1, 0}).x, 311.85, 1e-4);

  const Plt1blk before = plt1blk;
  // Every field is prefilled with 9, so the zeros written back show that the fetch did write.
  Box b{9, 9, 9, 9, 9, 9, 9, 9, 9};
  store_box(b, 3);
  EXPECT_TRUE(same_record(before, plt1blk)) << "box form, mode 3: nothing stored or derived";
  EXPECT_EQ(b.xumin, 0.0f) << "never set in box form: zeros come back";
  EXPECT_EQ(b.xlcm, 0.0f);
  EXPECT_EQ(b.ixy, 0);

  float xcm0 = 0, ycm0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
  // The fetch returns the 2 written into the field and derives from it: user (1, 0) then lands at
  // 283.5 + 56.7 = 340.2 points, and (12, 10) cm maps back to (1, 0).
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 3);
  EXPECT_EQ(xx, 2.0f);
  EXPECT_EQ(xcm0, 10.0f);
  EXPECT_NEAR(to_de({1, 0}).x, 283.5 + 2 * 28.35, 1e-4) << "matrix form, mode 3: derived";
  const Pt u = cm_to_us({12, 10});
  EXPECT_FLOAT_EQ(u.x, 1.0f);
  EXPECT_FLOAT_EQ(u.y, 0.0f);
}

TEST_F(TransformsTest, BoxFetchReturnsTheLastBoxStoredNotTheMatrix) {
  select(5);
  Box b{3, 4, 5, 6, -1, 1, -2, 2, 0};
  store_box(b, 1);
  // The matrix store comes after the box store and replaces the subplot's transform, while the box
  // fields stay as stored.
  store_matrix(1, 1, 1, 0, 0, 1);
  Box got{};
  store_box(got, 3);
  EXPECT_EQ(got.xcm0, 3.0f);
  EXPECT_EQ(got.ycm0, 4.0f);
  EXPECT_EQ(got.xlcm, 5.0f);
  EXPECT_EQ(got.ylcm, 6.0f);
  EXPECT_EQ(got.xumin, -1.0f);
  EXPECT_EQ(got.xumax, 1.0f);
  EXPECT_EQ(got.yumin, -2.0f);
  EXPECT_EQ(got.yumax, 2.0f);
  EXPECT_EQ(to_cm({0, 0}).x, 1.0f) << "the matrix form is the subplot's transform";
}

// Mode 7 resets all 35 subplots but derives only the current one.
TEST_F(TransformsTest, ModeSevenStoresEverySubplotDerivesTheCurrentOne) {
  iocom.iplotopen = 1;
  scm2de();
  select(9);
  // Subplot 9 gets its own matrix with origin (1, 1) cm, and its device result is kept for the
  // comparison after the reset.
  store_matrix(1, 1, 1, 0, 0, 1);
  const Pt old9 = to_de({0, 0});
  select(3);
  Box b{};
  // Mode 7 ignores the zeroed b and writes the default box into all 35 subplots.
  store_box(b, 7);
  for (int k = 1; k <= 35; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(plt1blk.usextr(1, k), -10.0f);
    EXPECT_EQ(plt1blk.usextr(4, k), 10.0f);
    EXPECT_EQ(plt1blk.isoxy(k), 1);
    EXPECT_EQ(plt1blk.ustocm(1, 1, k), 0.75f);
    EXPECT_EQ(plt1blk.us0tocm(2, k), 9.5f);
  }
  EXPECT_EQ(plt1blk.isubcur, 3);
  // In the default box, user 10 lands at 9.5 + 0.75 x 10 = 17 cm, which is 17 x 28.35 = 481.95
  // points.
  const Pt d3 = to_de({10, 10});
  EXPECT_NEAR(d3.x, 17 * 28.35, 1e-3);
  EXPECT_NEAR(d3.y, 17 * 28.35, 1e-3);
  select(9);
  const Pt d9 = to_de({0, 0});
  EXPECT_EQ(d9.x, old9.x) << "subplot 9 was not current: not derived";
  EXPECT_EQ(d9.y, old9.y);
  EXPECT_EQ(to_cm({10, 10}).x, 17.0f) << "but its user-to-cm transform is the new box";
}

// Random transforms and points: us2de against cm2de after us2cm, and cm2us
// after us2cm back to the point.  The two paths round differently, so they
// agree within 1e-5 (1 + |p|); in place gives the very bits of separate
// arrays.
TEST_F(TransformsTest, ConversionPathsAgreeAndWorkInPlace) {
  // A linear congruential generator with a fixed seed gives the same transforms and points on
  // every run; the top 24 bits of the state divided by 2^24 give a fraction in [0, 1).
  std::uint32_t state = 12345u;
  auto next = [&state](float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / 16777216.0f;
  };
  iocom.iplotopen = 1;
  scm2de();
  for (int trial = 0; trial < 50; ++trial) {
    const int k = 1 + trial % 35;
    select(k);
    float m[4];
    // Matrices with a determinant under 0.5 in magnitude are drawn again, so every matrix tested
    // has an inverse with bounded entries.
    do {
      for (float& v : m) v = next(-3.0f, 3.0f);
    } while (std::fabs(m[0] * m[3] - m[1] * m[2]) < 0.5f);
    // The arguments go in as xx = m[0], xy = m[2], yx = m[1], yy = m[3]; the determinant checked
    // above is the same either way.
    store_matrix(next(-20, 20), next(-20, 20), m[0], m[2], m[1], m[3]);
    constexpr int n = 20;
    std::vector<float> xu(n), yu(n), xc(n), yc(n), xd(n), yd(n), xd2(n), yd2(n), xb(n), yb(n);
    for (int i = 0; i < n; ++i) {
      xu[i] = next(-100, 100);
      yu[i] = next(-100, 100);
    }
    us2cm(xc.data(), yc.data(), xu.data(), yu.data(), n);
    us2de(xd.data(), yd.data(), xu.data(), yu.data(), n);
    cm2de(xd2.data(), yd2.data(), xc.data(), yc.data(), n);
    cm2us(xb.data(), yb.data(), xc.data(), yc.data(), n);
    for (int i = 0; i < n; ++i) {
      SCOPED_TRACE(::testing::Message() << "subplot " << k << " point " << i);
      // The tolerance grows with the point's distance from the origin: a relative 1e-5 plus an
      // absolute 1e-5.
      const double pd = std::hypot(double(xd[i]), double(yd[i]));
      EXPECT_NEAR(xd[i], xd2[i], 1e-5 * (1 + pd));
      EXPECT_NEAR(yd[i], yd2[i], 1e-5 * (1 + pd));
      const double pu = std::hypot(double(xu[i]), double(yu[i]));
      EXPECT_NEAR(xb[i], xu[i], 1e-5 * (1 + pu));
      EXPECT_NEAR(yb[i], yu[i], 1e-5 * (1 + pu));
    }
    // In place, each conversion on a copy of its input.
    using Conv = void (*)(float*, float*, const float*, const float*, int);
    struct Way {
      Conv f;
      const std::vector<float>&x, &y, &wx, &wy;
    };
    const Way ways[] = {{us2cm, xu, yu, xc, yc}, {us2de, xu, yu, xd, yd}, {cm2de, xc, yc, xd2, yd2},
                        {cm2us, xc, yc, xb, yb}};
    for (const Way& w : ways) {
      std::vector<float> x = w.x, y = w.y;
      // The output arrays are the input arrays themselves; the results must match those written to
      // separate arrays bit for bit.
      w.f(x.data(), y.data(), x.data(), y.data(), n);
      EXPECT_EQ(0, std::memcmp(x.data(), w.wx.data(), n * sizeof(float)));
      EXPECT_EQ(0, std::memcmp(y.data(), w.wy.data(), n * sizeof(float)));
      // Crossed: x out into the y input and back.
      std::vector<float> a = w.x, b2 = w.y;
      // Crossed aliasing: the x results go into the array that held the y inputs and the other way
      // round, which matches only if each point's two inputs are read before either output is
      // written.
      w.f(b2.data(), a.data(), a.data(), b2.data(), n);
      EXPECT_EQ(0, std::memcmp(b2.data(), w.wx.data(), n * sizeof(float)));
      EXPECT_EQ(0, std::memcmp(a.data(), w.wy.data(), n * sizeof(float)));
    }
  }
}

// n < 1 and "no current subplot" write nothing; stores store nothing then.
TEST_F(TransformsTest, NothingIsWrittenWithoutPointsOrWithoutACurrentSubplot) {
  using Conv = void (*)(float*, float*, const float*, const float*, int);
  const Conv convs[] = {us2cm, cm2us, us2de, cm2de};
  scm2de();
  for (int isub : {0, 6}) {
    plt1blk.isubcur = isub;
    for (int n : {0, -1, 2}) {
      // Subplot 6 with a positive count would convert normally, so it is tried only with counts 0
      // and -1; subplot 0 takes all three counts.
      if (isub != 0 && n > 0) continue;
      for (Conv f : convs) {
        // Outputs prefilled with 7 show any write.
        float x[2] = {7, 7}, y[2] = {7, 7};
        const float xi[2] = {1, 2}, yi[2] = {3, 4};
        f(x, y, xi, yi, n);
        EXPECT_EQ(x[0], 7.0f) << "isubcur " << isub << " n " << n;
        EXPECT_EQ(y[1], 7.0f);
      }
    }
  }
  // With no current subplot, a matrix store and a box store both leave the record unchanged.
  plt1blk.isubcur = 0;
  const Plt1blk before = plt1blk;
  store_matrix(1, 2, 3, 4, 5, 6);
  Box b{1, 1, 1, 1, 0, 1, 0, 1, 0};
  store_box(b, 1);
  EXPECT_TRUE(same_record(before, plt1blk));
}

TEST_F(TransformsTest, SplotunitsCopiesTheUserToCmOrDeviceTransform) {
  iocom.iplotopen = 1;
  scm2de();
  select(12);
  store_matrix(1, 2, 3, 4, 5, 6);  // xx 3, xy 4, yx 5, yy 6
  FArray1<float, 2> o;
  FArray2<float, 2, 2> m;
  // imat 1 with mode 3 returns the user-to-cm transform as stored: origin (1, 2), with m(1, 2) the
  // xy of 4 and m(2, 1) the yx of 5.
  splotunits(o, m, 1, 3);
  EXPECT_EQ(o(1), 1.0f);
  EXPECT_EQ(o(2), 2.0f);
  EXPECT_EQ(m(1, 1), 3.0f);
  EXPECT_EQ(m(1, 2), 4.0f);
  EXPECT_EQ(m(2, 1), 5.0f);
  EXPECT_EQ(m(2, 2), 6.0f);
  // imat 3 with mode 2 gives the device transform, each entry times 28.35: origin (28.35, 56.7)
  // and xy 4 x 28.35 = 113.4.
  splotunits(o, m, 3, 2);
  EXPECT_NEAR(o(1), 28.35, 1e-5);
  EXPECT_NEAR(o(2), 56.7, 1e-5);
  EXPECT_NEAR(m(1, 2), 4 * 28.35, 1e-4);
  EXPECT_NEAR(m(2, 1), 5 * 28.35, 1e-4);
  EXPECT_EQ(con.out(), "");

  struct Case {
    int imat, mode;
    const char* inter_line;
    const char* imat_line;
  };
  // Each refused pair prints a splotunits warning with its mode and imat and one NO ACTION line;
  // the outputs prefilled with -1 show that nothing is written.
  const Case refused[] = {{2, 3, " inter =      3", " imat  =      2"},
                          {1, 1, " inter =      1", " imat  =      1"},
                          {3, 0, " inter =      0", " imat  =      3"}};
  for (const Case& c : refused) {
    SCOPED_TRACE(c.imat_line);
    con.clear();
    con.set_keyboard("\n");
    FArray1<float, 2> o2;
    o2.fill(-1.0f);
    FArray2<float, 2, 2> m2;
    m2.fill(-1.0f);
    splotunits(o2, m2, c.imat, c.mode);
    EXPECT_TRUE(has_warning_block_of(con.out(), "splotunits"));
    EXPECT_EQ(count_lines_with(con.out(), c.inter_line), 1);
    EXPECT_EQ(count_lines_with(con.out(), c.imat_line), 1);
    EXPECT_EQ(count_lines_with(con.out(), " ===> NO ACTION"), 1);
    EXPECT_EQ(o2(1), -1.0f);
    EXPECT_EQ(m2(2, 2), -1.0f);
  }
}

// Unusable transforms are refused whole: every field of the subplot (all
// prefilled) keeps its value.
TEST_F(TransformsTest, UnusableTransformsAreRefusedAndChangeNothing) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // Prefill: every field of every subplot different from what a store of
  // the cases below could write.
  float v = 1.0f;
  // Each call continues the same running value, so the fields get 1.25, 1.5, 1.75 and on, all
  // different across the record.
  auto fill = [&v](float* p, int n) {
    for (int i = 0; i < n; ++i) p[i] = (v += 0.25f);
  };
  Plt1blk& p = plt1blk;
  // 70 floats are two per subplot and 140 are four (a 2 x 2 matrix) per subplot, for 35 subplots.
  fill(p.us0tocm.data(), 70);
  fill(p.ustocm.data(), 140);
  fill(p.cm0tous.data(), 70);
  fill(p.cmtous.data(), 140);
  fill(p.us0tode.data(), 70);
  fill(p.ustode.data(), 140);
  fill(p.usmintocm.data(), 70);
  fill(p.usextr.data(), 140);
  fill(p.cmaxlength.data(), 70);
  // The value 5 differs from the ixy of 0 or 1 in every box case below.
  for (int k = 1; k <= 35; ++k) p.isoxy(k) = 5;
  scm2de();
  iocom.iplotopen = 1;
  select(5);

  struct Case {
    const char* why;
    bool box;
    Box b;
    float m[6];
  };
  // Worked overflows: 3e38 / 1e-3 = 3e41 exceeds the float range; in "origin overflows" sx = 3e38
  // / 2 = 1.5e38, and the origin 3e38 + 1.5e38 = 4.5e38 exceeds it too; in the last box case 3e38
  // - (-3e38) is infinite, and 15 / inf is a zero scale.
  const Case cases[] = {
      {"zero width", true, {2, 2, 15, 15, 3, 3, 0, 1, 0}, {}},
      {"zero height, equal scales (the rule must not hide it)", true, {2, 2, 15, 15, 0, 1, 4, 4, 1}, {}},
      {"NaN corner", true, {kNaN, 2, 15, 15, 0, 1, 0, 1, 0}, {}},
      {"NaN extent", true, {2, 2, 15, 15, 0, kNaN, 0, 1, 0}, {}},
      {"scale overflows", true, {2, 2, 3e38f, 15, 0, 1e-3f, 0, 1, 0}, {}},
      {"origin overflows", true, {3e38f, 2, 3e38f, 15, -1, 1, 0, 1, 0}, {}},
      // zero scales: finite, but the inversion of the derivation would stop
      {"paper length 0", true, {2, 2, 0, 15, 0, 1, 0, 1, 0}, {}},
      {"paper height 0, equal scales", true, {2, 2, 15, 0, 0, 1, 0, 1, 1}, {}},
      {"user box too wide for a float: 15 / inf", true, {2, 2, 15, 15, -3e38f, 3e38f, 0, 1, 0}, {}},
      {"NaN matrix", false, {}, {10, 10, kNaN, 0, 0, 1}},
      {"infinite origin", false, {}, {kInf, 10, 1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    con.clear();
    con.set_keyboard("\n");
    // A copy of the whole record taken before the call is compared after it, so any field written,
    // in any subplot, fails the case.
    const Plt1blk before = plt1blk;
    if (c.box) {
      Box b = c.b;
      store_box(b, 1);
    } else {
      store_matrix(c.m[0], c.m[1], c.m[2], c.m[3], c.m[4], c.m[5]);
    }
    EXPECT_TRUE(has_warning_block_of(con.out(), c.box ? "sus2cm3" : "sus2cm1"));
    // Exactly one such line and one NO ACTION line: the refusal is reported once.
    EXPECT_EQ(count_lines_with(con.out(), " UNUSABLE TRANSFORM FOR SUBPLOT =  5"), 1);
    EXPECT_EQ(count_lines_with(con.out(), " ==> NO ACTION"), 1);
    EXPECT_EQ(con.out().find("Cannot Invert B"), std::string::npos) << "nothing reaches the inversion";
    EXPECT_EQ(con.out().find("STOP"), std::string::npos);
    EXPECT_TRUE(same_record(before, plt1blk));
  }
}

// A finite singular matrix is stored; the inversion reports it and, when
// the user goes on, the cm-to-user transform stays as it was.
TEST_F(TransformsTest, SingularMatrixKeepsThePreviousInverse) {
  iocom.iplotopen = 1;
  scm2de();
  select(8);
  store_matrix(1, 1, 2, 0, 0, 2);
  const Plt1blk before = plt1blk;
  con.clear();
  // The n is the answer typed at the inversion's error prompt.
  con.set_keyboard("n\n");
  store_matrix(3, 4, 0, 0, 0, 0);
  EXPECT_TRUE(has_error_block_of(con.out(), "minv2d"));
  EXPECT_EQ(plt1blk.ustocm(1, 1, 8), 0.0f) << "the user-to-cm matrix is stored";
  EXPECT_EQ(plt1blk.us0tocm(1, 8), 3.0f);
  // The device origin is derived from the new origin: y of 4 cm x 28.35 = 113.4 points.
  EXPECT_NEAR(plt1blk.us0tode(2, 8), 4 * 28.35, 1e-4) << "and the device transform derived";
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(plt1blk.cm0tous(i, 8), before.cm0tous(i, 8));
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(plt1blk.cmtous(i, j, 8), before.cmtous(i, j, 8));
  }
  // With the previous inverse, (3, 1) cm maps to ((3 - 1) / 2, (1 - 1) / 2) = (1, 0).
  EXPECT_EQ(cm_to_us({3, 1}).x, 1.0f) << "the previous inverse (2 cm per unit, origin (1, 1))";
}

}  // namespace
}  // namespace qor::test
