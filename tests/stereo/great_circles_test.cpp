// Great circles: the half circles of planes given by strike and dip or by
// frames, their colours and subplots, and the points-per-circle setting.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stereo_fixture.hpp"

namespace qor::test {
namespace {

class GreatCircles : public StereoFixture {
 protected:
  GreatCircles() {
    int np = 40;
    sdspgc(np, 1);
  }
};

constexpr double kTol = 2e-5;

TEST_F(GreatCircles, PlanesByStrikeAndDip) {
  struct Case {
    double strike, dip;
    const char* why;
  };
  const Case cases[] = {
      {0, 90, "vertical plane: the north-south diameter"},
      {0, 0, "horizontal plane: the eastern half of the primitive circle"},
      {0, 30, "dip 30: from north through the down-dip line to south"},
      {0, -30, "negative dip: the upper half, outside the circle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    rec.clear();
    const float s = rf(c.strike), d = rf(c.dip);
    dspgcfadn(&s, &d, 1);
    ASSERT_EQ(rec.calls.size(), 1u);
    const auto p = user_points(rec.calls[0]);
    ASSERT_EQ(p.size(), 40u);
    EXPECT_NEAR(dist(p.front(), {0, 1}), 0.0, kTol);
    EXPECT_NEAR(dist(p.back(), {0, -1}), 0.0, kTol);
    for (const Pt& q : p) {
      if (c.dip == 90) {
        EXPECT_NEAR(q.x, 0.0, kTol);
      }
      if (c.dip == 0) {
        EXPECT_NEAR(std::hypot(q.x, q.y), 1.0, kTol);
      }
      if (c.dip == 0 || c.dip == 30) {
        EXPECT_GE(q.x, -kTol);
      }
      if (c.dip == -30) {
        EXPECT_GE(std::hypot(q.x, q.y), 1.0 - kTol);
      }
    }
    if (c.dip == 30) {
      // t = pi/2 falls between points 20 and 21 (step pi/39): the down-dip
      // line (azimuth 90, plunge 30) lies between them
      const Pt dd = schmidt4(90, 30);
      EXPECT_GT(p[19].y, 0.0);
      EXPECT_LT(p[20].y, 0.0);
      EXPECT_NEAR(p[19].x, dd.x, 0.01);
      EXPECT_NEAR(p[20].x, dd.x, 0.01);
    }
  }
  EXPECT_EQ(con.out(), "");

  // no plane: the running point is set up all the same, nothing drawn
  rec.clear();
  const float s = 0.0f;
  dspgcfadn(&s, &s, 0);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_EQ(ptblock.np, 40);
}

TEST_F(GreatCircles, ColoursAndSubplots) {
  const float s[3] = {0.0f, rf(40), rf(80)}, d[3] = {rf(30), rf(30), rf(30)};
  const int icol[3] = {2, 2, 3};
  for (int inforce : {1, 2}) {
    SCOPED_TRACE(inforce);
    int c = inforce;
    slinecolor(c, 1);
    rec.clear();
    dspgcfadcn(s, d, icol, 3);
    ASSERT_EQ(rec.calls.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(rec.calls[i].linecolor, icol[i]);
    EXPECT_EQ(plt2blk.linecolor, inforce) << "the colour in force set back";
  }

  // subplot 2 moved 4 cm right of subplot 1
  int isub = 2;
  ssubplot(isub, 1);
  float xcm0 = 6.0f, ycm0 = 2.0f, xl = 12.0f, yl = 12.0f, x1 = -1.2f, x2 = 1.2f, y1 = -1.2f, y2 = 1.2f;
  int ixy = 1;
  sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, ixy, 1);
  const int subs[2] = {1, 2};
  rec.clear();
  dspgcfadsn(s, d, subs, 2);
  ASSERT_EQ(rec.calls.size(), 2u);
  EXPECT_NEAR(user_points(rec.calls[0]).front().x, 0.0, kTol);
  EXPECT_NEAR(user_points(rec.calls[1]).front().x, 0.8 + std::sin(rd(40)), kTol)
      << "strike 40 in subplot 2";
  EXPECT_EQ(plt1blk.isubcur, 2);
}

TEST_F(GreatCircles, PlanesByFrame) {
  // vertical normal: the half primitive circle from -e2 (west) through e1
  // (north) to e2 (east), each end 1e-5 radians short
  const float g1[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  int ihemi[1000];
  dspmg2gc(ihemi, g1, 1, 3);
  ASSERT_EQ(rec.calls.size(), 1u);
  auto p = user_points(rec.calls[0]);
  ASSERT_EQ(p.size(), 40u);
  EXPECT_NEAR(dist(p.front(), {-1, 0}), 0.0, 1e-4);
  EXPECT_NEAR(dist(p.back(), {1, 0}), 0.0, 1e-4);
  for (const Pt& q : p) EXPECT_NEAR(std::hypot(q.x, q.y), 1.0, kTol);
  EXPECT_EQ(con.out(), "");

  // a frame whose normal points up: warned, the same half circle as the
  // frame turned down (drawn from the other end)
  const float h = 0.5f, v = std::sqrt(3.0f) / 2.0f;
  const float up[9] = {1, 0, 0, 0, -h, v, 0, -v, -h};
  const float down[9] = {1, 0, 0, 0, h, -v, 0, v, h};
  rec.clear();
  dspmg2gc(ihemi, up, 1, 3);
  const std::string out = con.out();
  EXPECT_NE(out.find(" data number=   1\n e3z =     -0.500\n => unexpected e3z < 0\n"
                     " => circle in upper hemisphere ?\n => circle in upper hemisphere ?\n"),
            std::string::npos)
      << out;
  ASSERT_EQ(rec.calls.size(), 1u);
  const auto pu = user_points(rec.calls[0]);
  con.clear();
  rec.clear();
  dspmg2gc(ihemi, down, 1, 3);
  EXPECT_EQ(con.out(), "");
  const auto pd = user_points(rec.calls[0]);
  ASSERT_EQ(pu.size(), pd.size());
  for (std::size_t k = 0; k < pu.size(); ++k) EXPECT_NEAR(dist(pu[k], pd[pd.size() - 1 - k]), 0.0, 1e-4) << k;
  // the down-dip line of the plane (azimuth 270, plunge 60) near the middle
  EXPECT_NEAR(pd[19].x, schmidt4(270, 60).x, 0.02);

  // a column other than 3: warned, nothing drawn, the running point untouched
  con.clear();
  rec.clear();
  ptblock.np = 7;
  dspmg2gc(ihemi, g1, 1, 1);
  EXPECT_NE(con.out().find(" itype =   1\n NOT in [3,3]\n => NO ACTION\n"), std::string::npos);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_EQ(ptblock.np, 7);
}

TEST_F(GreatCircles, PointsPerCircle) {
  int np = 0;
  sdspgc(np, 3);
  EXPECT_EQ(np, 40);
  // mode 4: the start-up line, then the menu with 40
  con.set_keyboard("10\n12\n99\n");
  np = 7;
  sdspgc(np, 4);
  EXPECT_EQ(np, 12);
  EXPECT_EQ(dspgcbk.npgc, 12);
  const std::string out = con.out();
  EXPECT_NE(out.find(" INITIALIZING GREAT CIRCLE PARAMETERS\n"), std::string::npos);
  EXPECT_NE(out.find(" nb of points to draw ..........10   40\n"), std::string::npos) << out;
  // a count beyond the buffers is corrected in the record by the drawer
  con.clear();
  np = 1500;
  sdspgc(np, 1);
  const float s = 0.0f, d = rf(30);
  dspgcfadn(&s, &d, 1);
  EXPECT_EQ(dspgcbk.npgc, 1000);
  EXPECT_NE(con.out().find("WILL NOT PLOT ALL THE DATA"), std::string::npos);
  ASSERT_EQ(rec.of(DeviceCall::line).size(), 2u) << "1000 points: two chunks of the plot buffer";
}

}  // namespace
}  // namespace qor::test
