// stratrotate and command 130 (backtilt_faults) on a type-150 record
// filled by the test: the rotated angles of worked cases, the rotated slip
// and normal against the exact rotation, the extension to type 200, the
// empty set and the refused second rotation.
#include "faults_output_support.hpp"

namespace qor::test {
namespace {

using Backtilt = FaultsOutputTest;

struct Datum {
  float s, d, r;    // fault, degrees
  float bs, bd;     // bedding strike and dip, degrees
};

// A type-150 set as a reader leaves it: angles in radians, frames from
// (strike, dip, -rake).
void load_150(const std::vector<Datum>& data) {
  int id = 150;
  fstype(id, 1);
  Fsblk1& b = fsblk1;
  b.nfs = static_cast<int>(data.size());
  for (int i = 1; i <= b.nfs; ++i) {
    const Datum& x = data[static_cast<std::size_t>(i - 1)];
    b.rfs(i, 1) = rad(x.s);
    b.rfs(i, 2) = rad(x.d);
    b.rfs(i, 3) = rad(x.r);
    b.rfs(i, 4) = rad(x.bs);
    b.rfs(i, 5) = rad(x.bd);
    b.rfs(i, 10) = -b.rfs(i, 3);
    b.ifs(i, 1) = i;
  }
  eu2se123(&b.egfs(1, 1, 1, 1), &b.rfs(1, 1), &b.rfs(1, 2), &b.rfs(1, 10), b.nfs, kMaxFs);
}

// The exact rotation by -bd about the horizontal strike line of the bedding
// (Rodrigues' formula in double).
V3 untilt(const V3& v, double bs, double bd) {
  const V3 u{std::cos(bs), std::sin(bs), 0.0};
  const double a = -bd, c = std::cos(a), s = std::sin(a), k = dot(u, v) * (1.0 - c);
  const V3 x{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  return {v[0] * c + x[0] * s + u[0] * k, v[1] * c + x[1] * s + u[1] * k, v[2] * c + x[2] * s + u[2] * k};
}

double deg_diff(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d;
}

TEST_F(Backtilt, WorkedCasesAndExactRotation) {
  // Expected angles: the worked cases of the back-tilting about a bedding
  // 0/30 dipping east, given to two decimals; bedding dip 0 leaves a fault
  // as it is.  A fault in the bedding plane comes out horizontal: its strike
  // and rake are then those of the near-horizontal frame, and only their
  // difference, the slip azimuth (270 for slip up the bedding's dip), is
  // fixed.
  struct Case {
    Datum in;
    double s, d, r;       // rotated, degrees
    double alt_s, alt_r;  // the twin of a vertical plane (strike + 180, -rake)
    double tol;           // degrees
    bool horizontal = false;
  };
  const Case cases[] = {
      {{0, 10, 90, 0, 30}, 180, 20, -90, 180, -90, 1e-3},
      {{200, 80, 30, 0, 30}, 20.77, 71.80, -19.63, 20.77, -19.63, 0.006},
      {{90, 90, 0, 0, 30}, 90, 90, 30, 270, -30, 1e-3},
      {{123, 45, -67, 250, 0}, 123, 45, -67, 123, -67, 1e-3},
      {{0, 30, 90, 0, 30}, 0, 0, 0, 0, 0, 1e-3, true},
  };
  constexpr int kCases = static_cast<int>(std::size(cases));
  std::vector<Datum> data;
  for (const Case& c : cases) data.push_back(c.in);
  load_150(data);
  backtilt_faults();

  const Fsblk1& b = fsblk1;
  EXPECT_EQ(b.idtypfs(b.itypfs), 200);
  EXPECT_EQ(b.iplactfs, 2);
  EXPECT_EQ(count_of(con.out(), " -------------------------------------------\n ROTATING DATA\n"
                                " DONE:  nb of rotated data =    5\n -------------------------------------------\n"),
            1);
  for (int i = 1; i <= kCases; ++i) {
    const Case& c = cases[i - 1];
    SCOPED_TRACE(i);
    const double s = double(b.rfs(i, 6)) / kDeg, d = double(b.rfs(i, 7)) / kDeg, r = double(b.rfs(i, 8)) / kDeg;
    EXPECT_TRUE(s >= 0.0 && s < 360.0) << s;
    EXPECT_TRUE(r > -180.0 && r <= 180.0) << r;
    EXPECT_NEAR(d, c.d, c.tol);
    if (c.horizontal) {
      EXPECT_NEAR(deg_diff(s - r, 270.0), 0.0, 1e-3);
    } else {
      const bool twin = std::fabs(deg_diff(s, c.s)) > 90.0;
      EXPECT_NEAR(deg_diff(s, twin ? c.alt_s : c.s), 0.0, c.tol);
      EXPECT_NEAR(deg_diff(r, twin ? c.alt_r : c.r), 0.0, c.tol);
    }

    // The rotated frame is the exact rotation of the measured slip and
    // normal, up to one common sign; its angles rebuild it.
    const double fs = double(c.in.s) * kDeg, fd = double(c.in.d) * kDeg, fr = double(c.in.r) * kDeg;
    const double bs = double(c.in.bs) * kDeg, bd = double(c.in.bd) * kDeg;
    const V3 slip = untilt(ar_slip(fs, fd, fr), bs, bd);
    const V3 normal = untilt(ar_normal_down(fs, fd), bs, bd);
    const V3 c1 = frame_column(i, 2, 1), c3 = frame_column(i, 2, 3);
    const double sign = dot(c3, normal) >= 0.0 ? 1.0 : -1.0;
    EXPECT_LT(dist(c1, scaled(slip, sign)), 1e-5);
    EXPECT_LT(dist(c3, scaled(normal, sign)), 1e-5);
    EXPECT_GE(c3[2], 0.0) << "the normal points down";
    EXPECT_LT(dist(ar_slip(b.rfs(i, 6), b.rfs(i, 7), b.rfs(i, 8)), c1), 1e-5);
    EXPECT_LT(dist(ar_normal_down(b.rfs(i, 6), b.rfs(i, 7)), c3), 1e-5);

    // The measured data stay.
    EXPECT_EQ(b.rfs(i, 1), rad(c.in.s));
    EXPECT_EQ(b.rfs(i, 3), rad(c.in.r));
  }
}

TEST_F(Backtilt, EmptySetBecomesType200) {
  load_150({});
  backtilt_faults();
  EXPECT_EQ(con.out(), " -------------------------------------------\n ROTATING DATA\n"
                       " DONE:  nb of rotated data =    0\n -------------------------------------------\n");
  EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 200);
  EXPECT_EQ(fsblk1.nmultfs, 2);
}

TEST_F(Backtilt, SecondRotationIsRefused) {
  load_150({{0, 10, 90, 0, 30}});
  backtilt_faults();
  const float s = fsblk1.rfs(1, 6);
  fsblk1.rfs(1, 6) = 1.0f;
  con.clear();
  backtilt_faults();
  EXPECT_EQ(count_of(con.out(), "DATA EXTENSION FAILURE"), 1);
  EXPECT_EQ(count_of(con.out(), "DONE"), 0);
  EXPECT_EQ(fsblk1.rfs(1, 6), 1.0f) << "nothing rotated again";
  EXPECT_NE(s, 1.0f);
}

}  // namespace
}  // namespace qor::test
