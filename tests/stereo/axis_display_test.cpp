// Axes, poles and slips on the net: where each mark lands (closed forms of
// projection 4: r = sqrt(2) sin(c/2), x = r sin az, y = r cos az), which
// symbol it gets, the radial marks, and the pair setter.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "stereo_fixture.hpp"

namespace qor::test {
namespace {

using AxisDisplay = StereoFixture;

constexpr double kTol = 2e-5;  // net units, from device points near 300

// Symbol outlines as ussymbol draws them: a hollow one is a line, a filled
// one a polygon, the closing vertex repeated.
struct Shape {
  DeviceCall::Kind kind;
  std::size_t points;
};
constexpr Shape kCircle{DeviceCall::line, 20};
constexpr Shape kPentagon{DeviceCall::line, 6};
constexpr Shape kFilledPentagon{DeviceCall::polygon, 6};
constexpr Shape kEnneagon{DeviceCall::line, 10};

// set_pair sets the standard and alternate symbols. Each case checks the first device call's kind,
// vertex count and centre against the projected point. Example: the pole of 0/30 has azimuth 270
// and plunge 60, so c = 30°, r = sqrt(2) sin 15° = 0.366 and x = r sin 270° = -0.366.
TEST_F(AxisDisplay, SymbolsLandWhereTheLinesProject) {
  const float a30 = rf(30), m20 = rf(-20), z = 0.0f, d30 = rf(30), d120 = rf(120);
  const float r90 = rf(90), rm90 = rf(-90);
  const int id = 42, one = 1;
  struct Case {
    int isymb, isymba;
    std::function<void()> draw;
    Shape shape;
    Pt at;
    const char* why;
  };
  // 30/-20 points upward, so it is reversed to azimuth 210, plunge 20. The slip of 0/30/-90 has
  // plunge 30, so r = sqrt(2) sin 30° = 0.707 at azimuth 90, all on x.
  const Case cases[] = {
      {5, 9, [&] { dspaxfapn2(&a30, &m20, 1); }, kEnneagon, schmidt4(210, 20),
       "upward line reversed: the alternate symbol"},
      {5, 9, [&] { dspaxfapn(&a30, &m20, 1); }, kFilledPentagon, schmidt4(210, 20),
       "dspaxfapn: the standard symbol filled"},
      {5, 9, [&] { dspaxfapsn2(&a30, &d30, &one, 1); }, kPentagon, schmidt4(30, 30),
       "downward line: the standard symbol"},
      {1, -1, [&] { dsppolfadn(&z, &d30, 1); }, kCircle, {-0.366025, 0.0},
       "pole of 0/30: azimuth 270, plunge 60"},
      {5, 9, [&] { dsppolfadin(&z, &d120, &id, 1); }, kEnneagon, schmidt4(90, 30),
       "pole of 0/120 reversed: the alternate symbol"},
      {5, 9, [&] { dsppolfadn(&z, &d120, 1); }, kFilledPentagon, schmidt4(90, 30),
       "pole of 0/120 reversed in dsppolfadn: standard filled"},
      {5, 9, [&] { dsppolfadsn(&z, &d120, &one, 1); }, kFilledPentagon, schmidt4(90, 30),
       "dsppolfadsn: standard filled"},
      {5, 9, [&] { dspaxfadrn2(&z, &d30, &rm90, 1); }, kPentagon, {0.707107, 0.0},
       "slip of 0/30/-90: (0, 0.866, 0.5), azimuth 90, plunge 30"},
      {5, 9, [&] { dspaxfadrn2(&z, &d30, &r90, 1); }, kEnneagon, {0.707107, 0.0},
       "slip of 0/30/90 points up: reversed"},
      {1, 101, [&] { dspaxfadrsn2(&z, &d30, &r90, &one, 1); }, kCircle, {0.707107, 0.0},
       "pair (1, 101): the reversed slip gets 101, a circle"},
      {100, 5, [&] { dsppolfadn(&z, &d30, 1); }, kCircle, {-0.366025, 0.0},
       "poles have no radial form: 100 is a circle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    set_pair(c.isymb, c.isymba);
    rec.clear();
    c.draw();
    ASSERT_FALSE(rec.calls.empty());
    const DeviceCall& s = rec.calls.front();
    EXPECT_EQ(s.kind, c.shape.kind);
    EXPECT_EQ(s.x.size(), c.shape.points);
    const Pt m = centre(s);
    EXPECT_NEAR(m.x, c.at.x, kTol);
    EXPECT_NEAR(m.y, c.at.y, kTol);
  }
  // After all the cases the shared symbol type and size must be back at 1 and 0.4.
  EXPECT_EQ(plt2blk.symbtype, 1) << "the symbol type is set back";
  EXPECT_EQ(plt2blk.symbsize, 0.4f);
}

// Exactly one text is written, the identifier "42", at the projected point and centred on the
// symbol (justif -6).
TEST_F(AxisDisplay, IdentifiersAreWrittenOnSymbolsOnly) {
  const float az = rf(60), pl = rf(40);
  const int id = 42;
  set_pair(4, 3);
  dspaxfapin(&az, &pl, &id, 1);
  auto texts = of(DeviceCall::text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].str, "42");
  const Pt want = schmidt4(60, 40);
  EXPECT_NEAR(user_of(texts[0].x[0]), want.x, kTol);
  EXPECT_NEAR(user_of(texts[0].y[0]), want.y, kTol);
  EXPECT_EQ(texts[0].justif, -6) << "centred on the symbol";
  // the radial form writes none
  set_pair(101, 1);
  rec.clear();
  dspaxfapin(&az, &pl, &id, 1);
  EXPECT_TRUE(of(DeviceCall::text).empty());
  EXPECT_FALSE(of(DeviceCall::line).empty());
}

// Marks start on the projected point and run radially, 0.2 net units long. The arrow (101) has a
// shaft of 0.12 and a head 0.03 to each side, so the shaft plus head of north at the rim spans 1
// to 1.2.
TEST_F(AxisDisplay, RadialMarks) {
  struct Case {
    int isymb;
    float az, pl;
    bool slip;  // (az, pl) are strike and dip of a fault of rake 90
    std::vector<std::vector<Pt>> lines;
    const char* why;
  };
  const Case cases[] = {
      {101, 0.0f, 0.0f, false,
       {{{0, 1}, {0, 1.12}}, {{-0.03, 1.12}, {0.03, 1.12}, {0, 1.2}, {-0.03, 1.12}}},
       "arrow outward from north: shaft to 0.6, hollow head"},
      {100, 0.0f, 0.0f, false, {{{0, 1}, {0, 1.2}}}, "radial line"},
      {101, 0.0f, rf(-10), false,
       {{{0, -0.909039}, {0, -0.789039}}, {{-0.03, -0.789039}, {0.03, -0.789039}, {0, -0.709039}, {-0.03, -0.789039}}},
       "upward line: reversed to azimuth 180, the arrow points inward, north"},
      {100, 0.0f, rf(30), true, {{{0.707107, 0}, {0.507107, 0}}},
       "slip of 0/30/90 reversed: inward, pointing west"},
  };
  // The exact count of calls is checked too, so the mark may draw nothing besides these lines.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    set_pair(c.isymb, 1);
    rec.clear();
    if (c.slip) {
      const float rake = rf(90);
      dspaxfadrn2(&c.az, &c.pl, &rake, 1);
    } else {
      dspaxfapn2(&c.az, &c.pl, 1);
    }
    const auto lns = of(DeviceCall::line);
    ASSERT_EQ(lns.size(), c.lines.size());
    // The upward case is reversed to azimuth 180, plunge 10, r = sqrt(2) sin 40° = 0.909, so it
    // lands at y = -0.909 and points toward the centre.
    ASSERT_EQ(rec.calls.size(), c.lines.size());
    for (std::size_t i = 0; i < lns.size(); ++i) {
      const auto got = user_points(lns[i]);
      ASSERT_EQ(got.size(), c.lines[i].size());
      for (std::size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(dist(got[k], c.lines[i][k]), 0.0, kTol) << i << k;
    }
  }

  // a vertical line: a hexagon of 0.08 net units at the centre in
  // dspaxfapn2, a line of no length in dspaxfapn
  const float az = 0.0f, pl = rf(90);
  set_pair(100, 1);
  rec.clear();
  dspaxfapn2(&az, &pl, 1);
  ASSERT_EQ(rec.calls.size(), 1u);
  const auto hex = user_points(rec.calls[0]);
  ASSERT_EQ(hex.size(), 7u);
  // The radius of every vertex is 0.04, half the 0.08 size; 7 points close the hexagon.
  for (const Pt& p : hex) EXPECT_NEAR(std::hypot(p.x, p.y), 0.04, kTol);
  EXPECT_EQ(plt2blk.symbtype, 1);
  EXPECT_EQ(plt2blk.symbsize, 0.4f) << "type and size set back";
  rec.clear();
  dspaxfapn(&az, &pl, 1);
  ASSERT_EQ(rec.calls.size(), 1u);
  const auto dot = user_points(rec.calls[0]);
  ASSERT_EQ(dot.size(), 2u);
  EXPECT_NEAR(dist(dot[0], {0, 0}), 0.0, kTol);
  EXPECT_NEAR(dist(dot[1], {0, 0}), 0.0, kTol);

  // a standard number beyond the table draws nothing in the radial members
  dspaxbk.isymb = 150;
  rec.clear();
  dspaxfapn2(&az, &pl, 1);
  const int down = 1;
  dax1(&az, &az, &down, 1);
  EXPECT_TRUE(rec.calls.empty());
}

// dax1 takes points that are already projected, with a hemisphere flag per point. Flag 1 gets the
// standard pentagon (6 points), 2 the alternate enneagon (10), and 0 a message and the
// lower-hemisphere symbol.
TEST_F(AxisDisplay, ProjectedLinesAndTheirHemisphereFlags) {
  const float x[3] = {0.1f, 0.2f, 0.3f}, y[3] = {0.0f, 0.0f, 0.0f};
  const int ihemi[3] = {1, 2, 0};
  set_pair(5, 9);
  dax1(x, y, ihemi, 3);
  const std::string out = con.out();
  EXPECT_NE(out.find(" hemiphere =   0\n NOT in [1,2]\n => using lower hemisphere symbol\n"),
            std::string::npos)
      << out;
  ASSERT_EQ(rec.calls.size(), 3u);
  const std::size_t want[3] = {6, 10, 6};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(rec.calls[i].x.size(), want[i]) << i;
    EXPECT_NEAR(centre(rec.calls[i]).x, x[i], kTol);
  }
}

// The frame maps the net range of 2.4 units onto 12 cm, which is 5 cm per unit; subplot 2 sits 4
// cm further right, so its vertical datum lands at x = 0.8.
TEST_F(AxisDisplay, OneSubplotPerDatum) {
  // subplot 2 moved 4 cm to the right of 3 on paper
  int isub = 2;
  ssubplot(isub, 1);
  float xcm0 = 6.0f, ycm0 = 2.0f, xl = 12.0f, yl = 12.0f, x1 = -1.2f, x2 = 1.2f, y1 = -1.2f, y2 = 1.2f;
  int ixy = 1;
  sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, ixy, 1);
  const float az[2] = {0.0f, 0.0f}, pl[2] = {rf(90), rf(90)};
  const int subs[2] = {3, 2};
  set_pair(4, 4);
  rec.clear();
  // Each datum picks its own subplot from subs before it is drawn.
  dspaxfapsn2(az, pl, subs, 2);
  ASSERT_EQ(rec.calls.size(), 2u);
  EXPECT_NEAR(centre(rec.calls[0]).x, 0.0, kTol) << "datum 1 in subplot 3";
  EXPECT_NEAR(centre(rec.calls[1]).x, 0.8, kTol) << "datum 2 in subplot 2, 4 cm further";
  EXPECT_EQ(plt1blk.isubcur, 2) << "the last datum's subplot stays current";
}

// Counts of 0 and below return before any drawing or printing, in all four slip members, and with
// null optional arrays.
TEST_F(AxisDisplay, SlipCounts) {
  // fewer than one slip: nothing drawn, nothing printed
  const float s = 0.0f, d = rf(30), r = rf(-90);
  set_pair(5, 9);
  for (int n : {0, -3}) {
    dspaxfadrn2(&s, &d, &r, n);
    dspaxfadrin(&s, &d, &r, nullptr, n);
    dspaxfadrsn2(&s, &d, &r, nullptr, n);
    dspaxfadrisn(&s, &d, &r, nullptr, nullptr, n);
  }
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_EQ(con.out(), "");
  // more than the curve buffer holds: the first 1000, with a warning
  std::vector<float> ss(1001, 0.0f), ds(1001, d), rs(1001, r);
  // 1001 slips draw exactly 1000 symbols and print the warning.
  dspaxfadrn2(ss.data(), ds.data(), rs.data(), 1001);
  EXPECT_EQ(rec.calls.size(), 1000u);
  EXPECT_NE(con.out().find("===> WILL NOT PLOT ALL THE DATA"), std::string::npos);
}

// The valid range is -99 to 101. An out-of-range standard symbol becomes 1 and an alternate one
// -1; the values are both written back to the caller and stored.
TEST_F(AxisDisplay, ThePairSetter) {
  // out of range in modes 0, 1, 200: reported and replaced, in place too
  int a = 150, b = -120;
  sdspaxsymb(a, b, 1);
  const std::string out = con.out();
  EXPECT_NE(out.find(" Standard  symbol =  150\n outside [  -99 ,  101 ]\n ==> RESETTING TO:\n"
                     " Standard  symbol =    1\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" Alternate symbol = -120\n outside [  -99 ,  101 ]\n ==> RESETTING TO:\n"
                     " Alternate symbol =   -1\n"),
            std::string::npos);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(dspaxbk.isymb, 1);
  EXPECT_EQ(dspaxbk.isymba, -1);

  // mode 200 edits the caller's pair and stores nothing
  set_pair(101, 100);
  // Keyboard answers for the set-up menu; 99 ends it. The caller's standard symbol becomes 7 and
  // the alternate stays 4.
  con.set_keyboard("10\n7\n99\n");
  a = 3;
  b = 4;
  sdspaxsymb(a, b, 200);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(b, 4);
  // Mode 200 leaves the stored pair untouched.
  EXPECT_EQ(dspaxbk.isymb, 101);
  EXPECT_EQ(dspaxbk.isymba, 100);
  EXPECT_NE(con.out().find(" set up:\n standard  type =    3\n"), std::string::npos) << con.out();
  EXPECT_NE(con.out().find(" SET UP IS OK ==> EXIT ........ 99"), std::string::npos);
  EXPECT_NE(con.out().find(" enneagon .................. 9"), std::string::npos) << "the catalogue";

  // fetch, reset
  con.clear();
  // Mode 3 copies the stored pair (101, 100) into the caller's variables; mode 5 resets both to
  // (1, -1) with a message.
  sdspaxsymb(a, b, 3);
  EXPECT_EQ(a, 101);
  EXPECT_EQ(b, 100);
  sdspaxsymb(a, b, 5);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, -1);
  EXPECT_NE(con.out().find(" INITIALIZING STEREOPLOT AXIS SYMBOLS"), std::string::npos);
  EXPECT_EQ(dspaxbk.isymba, -1);
}

}  // namespace
}  // namespace qor::test
