// The stereonet projection: the four projections against PROJ, the closed
// forms of equal area and of circles kept as circles, the edge cases of the
// projection routines and the dialogue of the projection menu.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "stereo_fixture.hpp"

namespace qor::test {
namespace {

using Projection = StereoFixture;

struct Row {
  int iproj;
  double az, pl, x, y;
};

// tests/stereo/proj_stereonet_table.txt, made by make_proj_table.sh with
// PROJ's `proj` (laea and stere about the south pole).
std::vector<Row> proj_table() {
  std::ifstream in(std::string(QOR_SOURCE_DIR) + "/tests/stereo/proj_stereonet_table.txt");
  std::vector<Row> rows;
  for (std::string l; std::getline(in, l);) {
    if (l.empty() || l[0] == '#') continue;
    std::istringstream s(l);
    Row r{};
    s >> r.iproj >> r.az >> r.pl >> r.x >> r.y;
    rows.push_back(r);
  }
  return rows;
}

// Single-precision sines and square roots of values near 1.
constexpr double kProjTol = 2e-6;

TEST_F(Projection, AgreesWithProjInEveryProjection) {
  const std::vector<Row> rows = proj_table();
  ASSERT_EQ(rows.size(), 240u);
  for (int iproj = 1; iproj <= 4; ++iproj) {
    set_projection(iproj);
    std::vector<float> az, pl, xs, ys, ve, vn, vd;
    std::vector<const Row*> want;
    for (const Row& r : rows) {
      if (r.iproj != iproj) continue;
      want.push_back(&r);
      az.push_back(rf(r.az));
      pl.push_back(rf(r.pl));
      vn.push_back(static_cast<float>(std::cos(rd(r.pl)) * std::cos(rd(r.az))));
      ve.push_back(static_cast<float>(std::cos(rd(r.pl)) * std::sin(rd(r.az))));
      vd.push_back(static_cast<float>(std::sin(rd(r.pl))));
    }
    const int n = static_cast<int>(want.size());
    xs.resize(want.size());
    ys.resize(want.size());
    spron(xs.data(), ys.data(), az.data(), pl.data(), n);
    std::vector<float> cx(want.size()), cy(want.size());
    std::vector<int> ih(want.size());
    spcc2cc(cx.data(), cy.data(), ih.data(), vn.data(), ve.data(), vd.data(), n);
    // in place: the outputs are the input arrays
    std::vector<float> az2 = az, pl2 = pl, vn2 = vn, ve2 = ve;
    spron(az2.data(), pl2.data(), az2.data(), pl2.data(), n);
    spcc2cc(vn2.data(), ve2.data(), ih.data(), vn2.data(), ve2.data(), vd.data(), n);
    for (std::size_t i = 0; i < want.size(); ++i) {
      const Row& r = *want[i];
      SCOPED_TRACE("projection " + std::to_string(iproj) + " az " + std::to_string(r.az) + " pl " +
                   std::to_string(r.pl));
      EXPECT_NEAR(xs[i], r.x, kProjTol);
      EXPECT_NEAR(ys[i], r.y, kProjTol);
      EXPECT_NEAR(cx[i], r.x, kProjTol);
      EXPECT_NEAR(cy[i], r.y, kProjTol);
      EXPECT_EQ(ih[i], 1);
      EXPECT_EQ(az2[i], xs[i]);
      EXPECT_EQ(pl2[i], ys[i]);
      EXPECT_EQ(vn2[i], cx[i]);
      EXPECT_EQ(ve2[i], cy[i]);
    }
  }
}

// A cap of angular radius 20 degrees about azimuth 120, plunge 50, as 1000
// unit vectors.
void cap(std::vector<float>& n, std::vector<float>& e, std::vector<float>& d) {
  const double az = rd(120), pl = rd(50), a = rd(20);
  const double c[3] = {std::cos(pl) * std::cos(az), std::cos(pl) * std::sin(az), std::sin(pl)};
  // u horizontal, perpendicular to c; v = c x u
  const double u[3] = {-std::sin(az), std::cos(az), 0.0};
  const double v[3] = {c[1] * u[2] - c[2] * u[1], c[2] * u[0] - c[0] * u[2], c[0] * u[1] - c[1] * u[0]};
  for (int k = 0; k < 1000; ++k) {
    const double t = 2.0 * kPiD * k / 1000.0;
    double w[3];
    for (int j = 0; j < 3; ++j) w[j] = std::cos(a) * c[j] + std::sin(a) * (std::cos(t) * u[j] + std::sin(t) * v[j]);
    n.push_back(static_cast<float>(w[0]));
    e.push_back(static_cast<float>(w[1]));
    d.push_back(static_cast<float>(w[2]));
  }
}

TEST_F(Projection, SchmidtKeepsAreasAndWulffKeepsCircles) {
  std::vector<float> vn, ve, vd;
  cap(vn, ve, vd);
  const int n = static_cast<int>(vn.size());
  std::vector<float> x(vn.size()), y(vn.size());
  std::vector<int> ih(vn.size());
  // equal area: the cap's area on the unit sphere, pi (1 - cos 20)
  for (int iproj : {3, 4}) {
    SCOPED_TRACE(iproj);
    set_projection(iproj);
    spcc2cc(x.data(), y.data(), ih.data(), vn.data(), ve.data(), vd.data(), n);
    double area = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
      const std::size_t j = (i + 1) % x.size();
      area += 0.5 * (static_cast<double>(x[i]) * static_cast<double>(y[j]) -
                     static_cast<double>(x[j]) * static_cast<double>(y[i]));
    }
    EXPECT_NEAR(std::fabs(area), kPiD * (1.0 - std::cos(rd(20))), 1e-5);
  }
  // conformal: the circle through the images of colatitudes 20 and 60 on
  // azimuth 120: centre (tan 10 + tan 30)/2 along it, radius (tan 30 - tan 10)/2
  set_projection(2);
  spcc2cc(x.data(), y.data(), ih.data(), vn.data(), ve.data(), vd.data(), n);
  for (std::size_t i = 0; i < x.size(); ++i)
    EXPECT_NEAR(std::hypot(static_cast<double>(x[i]) - 0.326352, static_cast<double>(y[i]) + 0.188419),
                0.200512, 1e-5)
        << i;

  // a great circle, strike 0, dip 30, 40 points: through (0, 1), (0, -1) and
  // (tan 30, 0), so centred at (-tan 30, 0) with radius 2 tan 30
  const float s = 0.0f, dip = rf(30);
  int np = 40;
  sdspgc(np, 1);
  dspgcfadn(&s, &dip, 1);
  ASSERT_EQ(ptblock.np, 40);
  for (int k = 1; k <= 40; ++k)
    EXPECT_NEAR(std::hypot(static_cast<double>(cc3dbuff.xe(k)) + 0.577350, static_cast<double>(cc3dbuff.ye(k))),
                1.154701, 1e-5)
        << k;
}

TEST_F(Projection, EdgeCasesOfTheProjectionRoutines) {
  struct Case {
    int iproj;
    double az, pl;
    double x, y;
    const char* why;
  };
  const double s45 = std::sqrt(2.0) * std::sin(kPiD / 8), w45 = std::tan(kPiD / 8);
  const Case cases[] = {
      {4, 0, 0, 0, 1, "retrograde: north up"},
      {4, 90, 0, 1, 0, "retrograde: east right"},
      {4, 37, 90, 0, 0, "the vertical at the centre"},
      {3, 0, 0, 1, 0, "direct: north right"},
      {3, 90, 0, 0, 1, "direct: east up"},
      {1, 0, 0, 1, 0, "Wulff and Schmidt agree on the primitive circle"},
      {3, 0, 45, s45, 0, "Schmidt radius at 45 degrees"},
      {1, 0, 45, w45, 0, "Wulff radius at 45 degrees"},
      {3, 0, -30, std::sqrt(2.0) * std::sin(rd(60)), 0, "upward line not reversed: outside"},
      {3, 0, -100, std::sqrt(2.0), 0, "colatitude held at 180 degrees"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    set_projection(c.iproj);
    const float az = rf(c.az), pl = rf(c.pl);
    float x = 9.0f, y = 9.0f;
    spron(&x, &y, &az, &pl, 1);
    EXPECT_NEAR(x, c.x, kProjTol);
    EXPECT_NEAR(y, c.y, kProjTol);
  }

  struct VecCase {
    float v[3];
    int ihemi;
    double x, y;
    const char* why;
  };
  const VecCase vcases[] = {
      {{0, 0, -1}, 2, 0, 0, "straight up: reversed, the centre"},
      {{1, 0, 0}, 1, 0, 1, "horizontal north: not reversed"},
      {{-0.6f, 0, -0.8f}, 2, 0, 0.6 / std::sqrt(1.8), "reversed to (0.6, 0, 0.8)"},
      {{0.6f, 0, 0.8f}, 1, 0, 0.6 / std::sqrt(1.8), "the same line pointing down"},
  };
  set_projection(4);
  for (const VecCase& c : vcases) {
    SCOPED_TRACE(c.why);
    float mg[9] = {0, 0, 0, 0, 0, 0, c.v[0], c.v[1], c.v[2]};
    float x = 9.0f, y = 9.0f;
    int ih = 0;
    spmg2cc(&x, &y, &ih, mg, 1, 3);
    EXPECT_EQ(ih, c.ihemi);
    EXPECT_NEAR(x, c.x, kProjTol);
    EXPECT_NEAR(y, c.y, kProjTol);
  }
  EXPECT_EQ(con.out(), "") << "valid calls print nothing";

  // a column other than 1..3: reported, column 1 projected
  float mg[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  float x = 9.0f, y = 9.0f;
  int ih = 0;
  spmg2cc(&x, &y, &ih, mg, 1, 5);
  const std::string out = con.out();
  EXPECT_NE(out.find(" itype =   5\n NO SUCH TYPE AVALAIBLE\n => will do case itype = 1\n"),
            std::string::npos)
      << out;
  EXPECT_NEAR(x, 0.0, kProjTol);
  EXPECT_NEAR(y, 1.0, kProjTol);
}

// A projection number outside 1..4 found by a projection routine: the
// report, the projection menu, then the projection; with n = 0 the check
// still runs.
TEST_F(Projection, ABadNumberIsReportedAndAskedFor) {
  struct Case {
    int routine;  // 0 spron, 1 spcc2cc, 2 spmg2cc
    const char* report;
  };
  const Case cases[] = {{0, " iproj =     7\n"}, {1, " iproj =   7\n"}, {2, " iproj =   7\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.routine);
    sprojtype.iproj = 7;
    con.clear();
    con.set_keyboard("\n3\n");  // the pause, then the answer
    float x = 0.0f, y = 0.0f, v = 0.0f;
    int ih = 0;
    float mg[9] = {};
    if (c.routine == 0) spron(&x, &y, &v, &v, 0);
    if (c.routine == 1) spcc2cc(&x, &y, &ih, &v, &v, &v, 0);
    if (c.routine == 2) spmg2cc(&x, &y, &ih, mg, 0, 3);
    const std::string out = con.out();
    EXPECT_NE(out.find(std::string(c.report) + " NO SUCH PROJECTION AVALAIBLE\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" current projection number =    4\n"), std::string::npos) << "menu, default 4";
    EXPECT_EQ(sprojtype.iproj, 3);
  }
}

TEST_F(Projection, ModesOfTheProjectionSetting) {
  // mode 5: the start-up lines, projection 4, the Schmidt net
  int iproj = 2;
  sspro(iproj, 5);
  EXPECT_EQ(iproj, 4);
  EXPECT_EQ(con.out(), lines({" @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
                              " @ subroutine sspro      ",
                              " @=================================================",
                              " INITIALIZING STEREOGRAPHIC PROJECTION",
                              " projection number =    4",
                              " projection = Schmidt, retrograde X,Y axis",
                              " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
                              " @ subroutine sschmidt   ",
                              " @=================================================",
                              " INITIALIZING SCHMIDT PROJECTION",
                              " Azimuthal Equal Area (Lambert,1772)"}));
  EXPECT_EQ(sprojtype.iproj, 4);
  EXPECT_FLOAT_EQ(schmidtparams.rscales, std::sqrt(2.0f));
  EXPECT_FLOAT_EQ(schmidtparams.colmaxs, anglerad.pi);

  // mode 3 fetches and asks nothing; the net's lines all the same
  con.clear();
  iproj = 0;
  sspro(iproj, 3);
  EXPECT_EQ(iproj, 4);
  EXPECT_NE(con.out().find(" INITIALIZING SCHMIDT PROJECTION"), std::string::npos);
  EXPECT_EQ(con.out().find("Enter"), std::string::npos);

  // mode 1 with 9: stored, reported, asked for; the Wulff net after 2
  con.clear();
  con.set_keyboard("\n2\n");
  iproj = 9;
  sspro(iproj, 1);
  EXPECT_EQ(iproj, 2);
  EXPECT_EQ(sprojtype.iproj, 2);
  EXPECT_FLOAT_EQ(wulfparams.colmaxw, anglerad.pi);
  const std::string out = con.out();
  EXPECT_NE(out.find(" iproj =    9\n NO SUCH PROJECTION AVALAIBLE\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" INITIALIZING WULFF PROJECTION\n Inversion or stereographic conformal\n"),
            std::string::npos);

  // mode 2 with an answer outside 1..4: refused by the prompt, asked again
  con.clear();
  con.set_keyboard("0\n\n3\n");
  sspro(iproj, 2);
  EXPECT_EQ(sprojtype.iproj, 3);
  EXPECT_NE(con.out().find(" current projection number =    2"), std::string::npos);
}

}  // namespace
}  // namespace qor::test
