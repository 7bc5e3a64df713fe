// Fault stereoplots: faults from arrays (spfsadri, spfsadric, spfsadris)
// and from the loaded fault data set (fs2steplt1).  Positions by the closed
// forms of projection 4; a slip must be perpendicular to its pole.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "faults/data_input.hpp"
#include "faults/faults.hpp"
#include "stereo_fixture.hpp"

namespace qor::test {
namespace {

constexpr double kTol = 2e-5;

std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The unit vector of a point of projection 4 (inverse Schmidt).
std::array<double, 3> unproject4(Pt p) {
  const double r = std::hypot(p.x, p.y);
  const double az = std::atan2(p.x, p.y);
  const double c = 2.0 * std::asin(r / std::sqrt(2.0));
  const double pl = kPiD / 2 - c;
  return {std::cos(pl) * std::cos(az), std::cos(pl) * std::sin(az), std::sin(pl)};
}
std::array<double, 3> line_of(double az, double pl) {
  return {std::cos(rd(pl)) * std::cos(rd(az)), std::cos(rd(pl)) * std::sin(rd(az)), std::sin(rd(pl))};
}

class FaultPlots : public StereoFixture {
 protected:
  // 0/30/-90 (normal), 90/60/0 (strike-slip), 45/90/30 (slip pointing up)
  const float strike[3] = {rf(0), rf(90), rf(45)};
  const float dip[3] = {rf(30), rf(60), rf(90)};
  const float rake[3] = {rf(-90), rf(0), rf(30)};
  const int id[3] = {11, 12, 13};
  // slips and poles by the closed forms
  const Pt slip[3] = {{0.707107, 0.0}, {1.0, 0.0}, {-0.5, -0.5}};
  const Pt pole[3] = {{-0.366025, 0.0}, {0.0, 0.707107}, {-0.707107, 0.707107}};
  const double pole_dir[3][2] = {{270, 60}, {0, 30}, {315, 0}};

  // Index of the first call after the frame: the frame ends with its
  // labels, and nothing else here writes a text before the marks.
  std::size_t after_frame() const {
    std::size_t k = 0;
    for (std::size_t i = 0; i < rec.calls.size(); ++i)
      if (rec.calls[i].kind == DeviceCall::text && trim(rec.calls[i].str).rfind("N = ", 0) == 0) k = i + 1;
    while (k < rec.calls.size() && rec.calls[k].kind == DeviceCall::text) ++k;
    return k;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& c : of(DeviceCall::text)) t.push_back(trim(c.str));
    return t;
  }
  static void move_subplot2() {
    int isub = 2;
    ssubplot(isub, 1);
    float xcm0 = 6.0f, ycm0 = 2.0f, xl = 12.0f, yl = 12.0f, x1 = -1.2f, x2 = 1.2f, y1 = -1.2f, y2 = 1.2f;
    int ixy = 1;
    sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, ixy, 1);
  }
};

TEST_F(FaultPlots, FaultAndSlipOnOneNet) {
  int iptype = 7;
  int pair[2] = {1, 5};
  spfsadri(iptype, 1, pair, 0, strike, dip, rake, id, 3, "Twelve chars", "file.txt", 0);
  EXPECT_EQ(iptype, 1) << "an unknown plot type becomes 1 in the caller's variable";
  const auto t = texts();
  const std::vector<std::string> want_texts = {"North", "East", "N = 3", "FAULT & SL", "Twelve cha", "file.txt"};
  EXPECT_EQ(t, want_texts);
  EXPECT_EQ(con.out(), "");

  // slips first, with the pair, then the three great circles
  const std::size_t k = after_frame();
  ASSERT_EQ(rec.calls.size(), k + 6);
  const std::size_t shape[3] = {20, 20, 6};  // circle, circle, pentagon (reversed)
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const DeviceCall& s = rec.calls[k + i];
    EXPECT_EQ(s.x.size(), shape[i]);
    const Pt m = centre(s);
    EXPECT_NEAR(m.x, slip[i].x, kTol);
    EXPECT_NEAR(m.y, slip[i].y, kTol);
    // the slip lies in its plane: perpendicular to the pole
    const auto v = unproject4(m);
    const auto n = line_of(pole_dir[i][0], pole_dir[i][1]);
    EXPECT_NEAR(v[0] * n[0] + v[1] * n[1] + v[2] * n[2], 0.0, 1e-4);
    // and on the great circle drawn after the slips
    const auto gc = user_points(rec.calls[k + 3 + i]);
    ASSERT_EQ(gc.size(), 40u);
    double nearest = 9.0;
    for (const Pt& p : gc) nearest = std::min(nearest, dist(p, m));
    EXPECT_LT(nearest, 0.05);
  }
}

TEST_F(FaultPlots, PolesAndSlipsAlone) {
  struct Case {
    int iptype;
    const Pt* at;
    const char* label;
  };
  const Case cases[] = {{2, pole, "POLES OF P"}, {3, slip, "SLIPS"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    rec.clear();
    int iptype = c.iptype;
    int pair[2] = {4, 4};
    spfsadri(iptype, 1, pair, 1, strike, dip, rake, id, 3, "t5", "t6", 0);
    const std::size_t k = after_frame();
    EXPECT_EQ(texts()[3], c.label);
    // each mark a square, then its identifier
    ASSERT_EQ(rec.calls.size(), k + 3 * 2);
    for (std::size_t i = 0; i < 3; ++i) {
      const DeviceCall& s = rec.calls[k + 2 * i];
      EXPECT_EQ(s.x.size(), 5u);
      EXPECT_NEAR(centre(s).x, c.at[i].x, kTol);
      EXPECT_NEAR(centre(s).y, c.at[i].y, kTol);
      const DeviceCall& tx = rec.calls[k + 2 * i + 1];
      EXPECT_EQ(tx.str, std::to_string(id[i]));
    }
  }
}

TEST_F(FaultPlots, ColoursAndIdentifiersByOption) {
  const int icol[3] = {2, 3, 4};
  int c1 = 1;
  slinecolor(c1, 1);
  struct Case {
    int iopt;
    bool ids;
    std::array<int, 3> colours;
  };
  const Case cases[] = {{2, false, {2, 3, 4}}, {1, true, {1, 1, 1}}, {3, true, {2, 3, 4}}, {0, false, {1, 1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iopt);
    rec.clear();
    int iptype = 1;
    int pair[2] = {1, 5};
    spfsadric(iptype, 1, pair, c.iopt, strike, dip, rake, id, icol, 3, "a", "b", 0);
    const std::size_t k = after_frame();
    std::size_t ntexts = 0;
    for (std::size_t i = k; i < rec.calls.size(); ++i) ntexts += rec.calls[i].kind == DeviceCall::text;
    EXPECT_EQ(ntexts, c.ids ? 3u : 0u);
    const auto lns = of(DeviceCall::line);
    ASSERT_GE(lns.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      const DeviceCall& gc = lns[lns.size() - 3 + i];
      EXPECT_EQ(gc.x.size(), 40u);
      EXPECT_EQ(gc.linecolor, c.colours[i]);
    }
    EXPECT_EQ(plt2blk.linecolor, 1) << "the line colour in force restored";
  }
}

TEST_F(FaultPlots, OneNetPerSubplot) {
  move_subplot2();
  const int subs[3] = {1, 2, 3};
  const int isubdat[3] = {2, 2, 2};
  int iptype = 1;
  int pair[2] = {1, 5};
  rec.clear();
  spfsadris(iptype, subs, 3, pair, 0, strike, dip, rake, id, isubdat, 3, "a", "b", 0);
  int nlabels = 0;
  for (const auto& t : texts()) nlabels += t == "N = 3";
  EXPECT_EQ(nlabels, 3) << "three frames, each with the total";
  const std::size_t k = after_frame();
  ASSERT_EQ(rec.calls.size(), k + 6);
  for (std::size_t i = 0; i < 3; ++i) {
    const Pt m = centre(rec.calls[k + i]);
    EXPECT_NEAR(m.x, slip[i].x + 0.8, kTol) << "in subplot 2";
    EXPECT_NEAR(m.y, slip[i].y, kTol);
    EXPECT_NEAR(user_points(rec.calls[k + 3 + i]).front().x,
                std::sin(static_cast<double>(strike[i])) + 0.8, kTol);
  }
  EXPECT_EQ(plt1blk.isubcur, 2) << "the last fault's subplot stays current";
}

TEST_F(FaultPlots, NoFaultsDrawTheFrameOnly) {
  for (int iptype : {1, 2, 3, 4}) {
    SCOPED_TRACE(iptype);
    rec.clear();
    int pair[2] = {1, 5};
    spfsadri(iptype, 1, pair, 1, strike, dip, rake, id, 0, "a", "b", 0);
    EXPECT_EQ(texts()[2], "N = 0");
    EXPECT_EQ(after_frame(), rec.calls.size()) << "no call after the frame";
  }
  EXPECT_EQ(con.out(), "") << "no message";
}

// ---------------------------------------------------------------------------
// The loaded fault data set.

// Frame of a plane (strike s, dip d, rake r, degrees), columns slip, e3 x
// slip, downward normal: the slip is column 1 of Rz(s) Rx(d) Rz(-r), the
// normal (sin s sin d, -cos s sin d, cos d).
void set_frame(int i, int p, double s, double d, double r) {
  const double cs = std::cos(rd(s)), ss = std::sin(rd(s)), cd = std::cos(rd(d)), sd = std::sin(rd(d));
  const double cr = std::cos(rd(-r)), sr = std::sin(rd(-r));
  const double e1[3] = {cs * cr - ss * cd * sr, ss * cr + cs * cd * sr, sd * sr};
  const double e3[3] = {ss * sd, -cs * sd, cd};
  const double e2[3] = {e3[1] * e1[2] - e3[2] * e1[1], e3[2] * e1[0] - e3[0] * e1[2], e3[0] * e1[1] - e3[1] * e1[0]};
  for (int c = 1; c <= 3; ++c) {
    fsblk1.egfs(c, 1, i, p) = static_cast<float>(e1[c - 1]);
    fsblk1.egfs(c, 2, i, p) = static_cast<float>(e2[c - 1]);
    fsblk1.egfs(c, 3, i, p) = static_cast<float>(e3[c - 1]);
  }
}

class DataSetPlots : public FaultPlots {
 protected:
  static constexpr int kN = 12;
  static constexpr float kSentinel = -7.5f;
  DataSetPlots() {
    int idt = 0;
    fstype(idt, 5);
    sfs(5);
    con.clear();
  }
  // n faults of a type; plane 1 strike 30 i, dip 5 + 7 i, rake 15 i - 80;
  // plane 2 strike 200 + 11 i, dip 50, rake 40; every scratch cell marked
  void load(int idtyp) {
    int idt = idtyp;
    fstype(idt, 1);
    fsblk1.nfs = kN;
    fsblk2.titlefs = "Ten planes";
    fsblk2.finamfs = "planes.txt";
    for (int i = 1; i <= kN; ++i) {
      set_frame(i, 1, plane1(i)[0], plane1(i)[1], plane1(i)[2]);
      set_frame(i, 2, 200.0 + 11 * i, 50, 40);
      fsblk1.ifs(i, 1) = 100 + i;
      for (int c : {9, 10, 11, 12}) fsblk1.rfs(i, c) = kSentinel;
      for (int c : {2, 3}) fsblk1.ifs(i, c) = -5;
    }
    // plane set 2 has its own symbols, which the plot must not use
    fsblk1.isymbfs(3, 1) = 4;
    fsblk1.isymbfs(4, 1) = 7;
    fsblk1.isymbfs(3, 2) = 9;
    fsblk1.isymbfs(4, 2) = 9;
    con.clear();
    rec.clear();
  }
  static std::array<double, 3> plane1(int i) { return {30.0 * i, 5.0 + 7 * i, 15.0 * i - 80}; }
  static Pt pole_of(double s, double d) { return schmidt4(s + 270, 90 - d); }
};

TEST_F(DataSetPlots, PolesOfEveryPlane) {
  load(300);
  fs2steplt1(1, 5, 0, 2, 1, 10, 0);
  EXPECT_EQ(texts()[2], "N = 20");
  EXPECT_EQ(texts()[3], "POLES");
  EXPECT_EQ(texts()[4], "Ten planes");
  EXPECT_EQ(texts()[5], "planes.txt");
  const std::size_t k = after_frame();
  ASSERT_EQ(rec.calls.size(), k + 20);
  for (int i = 1; i <= 20; ++i) {
    SCOPED_TRACE(i);
    const DeviceCall& s = rec.calls[k + static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(s.x.size(), 5u) << "plane set 1's pole symbol for both planes";
    const Pt want = i <= 10 ? pole_of(plane1(i)[0], plane1(i)[1]) : pole_of(200.0 + 11 * (i - 10), 50);
    EXPECT_NEAR(centre(s).x, want.x, kTol);
    EXPECT_NEAR(centre(s).y, want.y, kTol);
  }
}

TEST_F(DataSetPlots, ScratchCellsAndTheActivePlane) {
  load(300);
  int iplane = 2;
  simultfs(iplane, 1);
  con.clear();
  fs2steplt1(1, 0, 1, 2, 3, 8, 0);
  EXPECT_EQ(texts()[2], "N = 6");
  for (int i = 1; i <= kN; ++i) {
    SCOPED_TRACE(i);
    const bool drawn = i >= 3 && i <= 8;
    EXPECT_EQ(fsblk1.rfs(i, 9), kSentinel);
    EXPECT_EQ(fsblk1.rfs(i, 12), kSentinel);
    EXPECT_EQ(fsblk1.ifs(i, 3), -5);
    EXPECT_EQ(fsblk1.ifs(i, 1), 100 + i);
    if (drawn) {
      const Pt want = pole_of(200.0 + 11 * i, 50);
      EXPECT_NEAR(fsblk1.rfs(i, 10), want.x, 2e-6) << "the second planes";
      EXPECT_NEAR(fsblk1.rfs(i, 11), want.y, 2e-6);
      EXPECT_EQ(fsblk1.ifs(i, 2), 1);
    } else {
      EXPECT_EQ(fsblk1.rfs(i, 10), kSentinel);
      EXPECT_EQ(fsblk1.rfs(i, 11), kSentinel);
      EXPECT_EQ(fsblk1.ifs(i, 2), -5);
    }
  }
  // identifiers on the marks
  std::vector<std::string> ids;
  for (std::size_t i = after_frame(); i < rec.calls.size(); ++i)
    if (rec.calls[i].kind == DeviceCall::text) ids.push_back(rec.calls[i].str);
  EXPECT_EQ(ids, (std::vector<std::string>{"103", "104", "105", "106", "107", "108"}));
}

TEST_F(DataSetPlots, PlotTypesTheDataCannotShow) {
  // bare planes, slips asked for: warned, a plane plot
  load(400);
  fs2steplt1(1, 1, 0, 3, 1, 10, 0);
  std::string out = con.out();
  EXPECT_NE(out.find(" Plot type =      3\n Data name = FAULT PLANE              \n Data ID   =    400\n"
                     " CANNOT DISPLAY SLIP FOR THIS DATA TYPE\n ===> REPLACING BY\n Plot type   =      4\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(texts()[3], "PLANES");
  const std::size_t k = after_frame();
  ASSERT_EQ(rec.calls.size(), k + 10);
  for (std::size_t i = k; i < rec.calls.size(); ++i) EXPECT_EQ(rec.calls[i].x.size(), 40u);

  // an unknown plot type: warned, fault and slip
  load(300);
  fs2steplt1(1, 1, 0, 9, 1, 2, 0);
  out = con.out();
  EXPECT_NE(out.find(" Plot type   =      9\n UNKNOWN TYPE\n ===> REPLACING BY\n Plot type   =      1\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(texts()[3], "FAULT+SLIP");
  EXPECT_EQ(rec.calls.size(), after_frame() + 6) << "two slips as radial arrows (shaft, head), two circles";

  // no data type: warned, nothing drawn, not even the frame
  int idt = 0;
  fstype(idt, 5);
  con.clear();
  rec.clear();
  fs2steplt1(1, 1, 0, 2, 1, 1, 0);
  out = con.out();
  EXPECT_NE(out.find(" Data name = FAULT(NONE YET)          \n Data ID   =      0\n"
                     " CANNOT DISPLAY THIS DATA TYPE\n ===> EXITING WITHOUT ACTION\n"),
            std::string::npos)
      << out;
  EXPECT_TRUE(rec.calls.empty());
}

// The Global CMT event C200604092050A (planes 49/30/106 and 211/61/81): a
// nodal plane's pole is the other plane's slip.  Plane 1's pole (azimuth
// 319, plunge 60) projects to (-0.240, 0.277).
TEST_F(DataSetPlots, NodalPlanesOfACatalogueEvent) {
  iocom.ipause = 0;
  fsread0(5);
  const std::string path = std::string(QOR_TEST_DATA_DIR) + "/C200604092050A.ndk";
  con.set_keyboard("100\n313\n99\n4\n1000\n" + path + "\n99\n");
  fsread0(0);
  ASSERT_EQ(fsblk1.nfs, 1) << con.out();
  fs2steplt1(1, 1, 0, 2, 1, 1, 0);
  const Pt pole1{fsblk1.rfs(1, 10), fsblk1.rfs(1, 11)};
  EXPECT_EQ(fsblk1.ifs(1, 2), 1);
  fs2steplt1(1, 2, 0, 3, 1, 1, 0);
  const Pt slip2{fsblk1.rfs(1, 10), fsblk1.rfs(1, 11)};
  EXPECT_EQ(fsblk1.ifs(1, 2), 2) << "plane 2's slip points up: reversed";
  EXPECT_LT(dist(pole1, slip2), 0.01);
  EXPECT_LT(dist(pole1, {-0.240, 0.277}), 0.01);
  EXPECT_LT(dist(slip2, {-0.240, 0.277}), 0.01);
}

}  // namespace
}  // namespace qor::test
