// fs2steff and steff_compute: the optimal stress and the P, B, T axes of
// faults against independent double-precision A&R vectors, their laws over
// a grid (through the misfit engine too), the tensor set written, the
// menu's values and bounds, the refusals, and the result page.
#include <gtest/gtest.h>

#include "optimal_fixture.hpp"
#include "plot/draw.hpp"
#include "shell/text.hpp"
#include "support/device_recorder.hpp"
#include "support/ghostscript.hpp"
#include "support/temp_dir.hpp"

#include <cstdlib>
#include <filesystem>

namespace qor::test {
namespace {

using OptimalStress = OptimalTest;

V3 axis(int it, int k) { return {sttblk1.sgstt(1, k, it), sttblk1.sgstt(2, k, it), sttblk1.sgstt(3, k, it)}; }
double col_deg(int it, int var) { return deg_d(sttblk1.rstt(it, sttblk1.jsttacol(var))); }

// Single-precision angles: 0.01 degree is far above their rounding.
constexpr double kAngTol = 0.01;

// Expected axes (degrees): computed separately in double precision from the
// A&R slip and normal of the fault (S1 at 30 degrees from the slip towards
// the normal for a friction angle of 30; P along n - d, T along n + d),
// as lines (azimuth, plunge).
struct AxesCase {
  Plane fault;
  const char* friction;  // menu answers
  int entry;
  int k;  // axis 1 or 3
  double az, pl;
  const char* why;
};
const AxesCase kAxes[] = {
    {{30, 60, 45}, "5\n30\n", 100, 1, 159.639, 16.280, "S1, friction 30"},
    {{30, 60, 45}, "5\n30\n", 100, 3, 268.334, 47.663, "S3, friction 30"},
    {{30, 60, 45}, "5\n30\n", 100, 2, 56.565, 37.761, "S2, friction 30"},
    {{30, 60, 45}, "", 110, 1, 150.105, 4.557, "P"},
    {{30, 60, 45}, "", 110, 3, 245.933, 51.866, "T"},
    {{0, 45, 90}, "", 110, 1, 90.0, 0.0, "P of a pure reverse fault: horizontal east-west"},
    {{0, 45, 90}, "", 110, 3, 0.0, 90.0, "T of a pure reverse fault: vertical"},
};

TEST_F(OptimalStress, AxesOfKnownFaults) {
  for (const AxesCase& c : kAxes) {
    SCOPED_TRACE(c.why);
    load_fault_set(100, {c.fault});
    fs2steff(5);
    run(fs2steff, std::string(c.friction) + "14\n0\n" + std::to_string(c.entry) + "\n");
    ASSERT_EQ(sttblk1.nstt, 1);
    EXPECT_NEAR(line_angle(axis(1, c.k), line_ap(c.az, c.pl)), 0.0, kAngTol);
  }
}

// Over a grid of faults and three friction values: S1 in the plane of slip
// and normal at 45 - phi/2 from the slip, turned towards the normal; S2
// along the fault-plane direction normal to the slip; P, T along d + n and
// n - d (downward normal); S1 and S3 down; Euler angles in their ranges and
// the angle columns those of the frame; the misfit engine finds the fault
// explained by its tensor whatever r0.
TEST_F(OptimalStress, GridLawsAndMisfit) {
  std::vector<Plane> grid;
  for (double s : {0.0, 70.0, 200.0, 315.0})
    for (double d : {15.0, 50.0, 80.0})
      for (double r : {-150.0, -90.0, -20.0, 45.0, 90.0, 170.0}) grid.push_back({s, d, r});
  constexpr double kMisfitTol = 0.05;
  for (const char* friction : {"", "5\n30\n", "6\n0\n"}) {
    load_fault_set(100, {grid[0]});
    run(fs2steff, friction);
    const double phi = steffparam.frangd;
    for (int entry : {100, 110}) {
      const double a = entry == 110 ? 45.0 : 45.0 - phi / 2.0;
      for (std::size_t g = 0; g < grid.size(); ++g) {
        SCOPED_TRACE("friction " + std::to_string(phi) + " entry " + std::to_string(entry) + " fault " +
                     std::to_string(g));
        load_fault_set(100, {grid[g]});
        steff_compute(entry, 1, 1);
        ASSERT_EQ(sttblk1.nstt, 1);
        const V3 d = ar_slip(grid[g]), n = ar_down_normal(grid[g]);
        const V3 s1 = axis(1, 1), s2 = axis(1, 2), s3 = axis(1, 3);
        const double ca = std::cos(rad_d(a)), sa = std::sin(rad_d(a));
        const V3 s1_want = {ca * d.x + sa * n.x, ca * d.y + sa * n.y, ca * d.z + sa * n.z};
        EXPECT_NEAR(line_angle(s1, s1_want), 0.0, kAngTol);
        EXPECT_NEAR(line_angle(s1, d), a, kAngTol);
        EXPECT_NEAR(line_angle(s2, cross(n, d)), 0.0, kAngTol);
        EXPECT_NEAR(det3(s1, s2, s3), 1.0, 1e-5);
        EXPECT_GE(s1.z, 0.0);
        EXPECT_GE(s3.z, 0.0);
        const double th = col_deg(1, sttblk1.iveustt(1)), ph = col_deg(1, sttblk1.iveustt(2)),
                     ps = col_deg(1, sttblk1.iveustt(3));
        EXPECT_TRUE(th >= 0.0 && th < 360.0) << th;
        EXPECT_TRUE(ph >= 0.0 && ph <= 90.0) << ph;
        EXPECT_TRUE(ps >= -90.0 && ps <= 90.0) << ps;
        for (int k = 1; k <= 3; ++k) {
          EXPECT_NEAR(line_angle(axis(1, k), line_ap(col_deg(1, sttblk1.ivazstt(k)), col_deg(1, sttblk1.ivplstt(k)))),
                      0.0, kAngTol);
        }
        for (float r0 : {0.0f, 0.5f, 1.0f}) EXPECT_LT(engine_misfit(1, r0, 1), kMisfitTol) << "r0 " << r0;
      }
    }
  }
}

// The tensor set written: type, count, range, ids, labels, r0, titles and
// file names, coordinates, the active plane, what it prints.
TEST_F(OptimalStress, TensorSetWritten) {
  std::vector<Plane> faults;
  for (int i = 0; i < 20; ++i) faults.push_back({10.0 * i, 20.0 + 3.0 * i, -170.0 + 15.0 * i});
  load_fault_set(100, faults, {}, "dir/sub/faults.txt");
  con.clear();
  steff_compute(100, 5, 14);
  const Sttblk1& b = sttblk1;
  EXPECT_EQ(b.idtypstt(b.itypstt), 200);
  EXPECT_EQ(b.nstt, 10);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(b.istt(k, b.jsttacol(b.ividstt)), k + 4);
    EXPECT_EQ(stripped(sttblk2.cstt(k, b.jsttacol(b.ivlabstt))), "Sf<-fs." + std::to_string(k + 4));
    EXPECT_EQ(b.rstt(k, b.jsttacol(b.ivr0stt)), 0.5f);
  }
  EXPECT_EQ(sttblk2.titstt, "Sf_p1_dir/sub/faults.txt");
  EXPECT_EQ(sttblk2.finamstt, "faults.txt.Sef.p1.txt");
  EXPECT_NE(con.out().find(lines({" Computing: SG = EG*SE", " Computing: SG -> Euler", " Normalizing Euler's angles",
                                  " S1 and S3 down", " theta in [0,2pi[", " phi   in [0,pi/2]",
                                  " psi   in [-pi/2,pi/2]", " Normalizing SG: Euler -> SG",
                                  " Computing: SG -> (azimuth,plunge)", " " + std::string(43, '-'),
                                  " OPTIMAL STRESS COMPUTED", " " + std::string(43, '-'),
                                  " NB OF TENSORS SAVED  :     10", " new tensor file name : faults.txt.Sef.p1.txt",
                                  " new tensor file title: Sf_p1_dir/sub/faults.txt"})),
            std::string::npos)
      << con.out();

  struct Name {
    std::string finam, file, title;
  };
  const Name names[] = {
      {"abcdefghijklmnopqrst", "abcdefghijklmno.Sef.p1.txt", "Sf_p1_abcdefghijklmnopqrst"},
      {"   ", ".Sef.p1.txt", "Sf_p1_"},
      {"  ab.txt ", "ab.txt.Sef.p1.txt", "Sf_p1_ab.txt"},
  };
  for (const Name& nm : names) {
    SCOPED_TRACE("[" + nm.finam + "]");
    load_fault_set(100, {{30, 60, 45}}, {}, nm.finam);
    steff_compute(110, 1, 1);
    EXPECT_EQ(sttblk2.finamstt, nm.file);
    EXPECT_EQ(sttblk2.titstt, nm.title);
    EXPECT_EQ(stripped(sttblk2.cstt(1, b.jsttacol(b.ivlabstt))), "PBT<-fs.1");
  }

  // Three coordinates: type 203, X, Y, Z copied.
  load_fault_set(313, {{30, 60, 45}, {0, 45, 90}}, {{200, 40, 60}, {180, 45, 90}});
  steff_compute(100, 1, 2);
  EXPECT_EQ(b.idtypstt(b.itypstt), 203);
  for (int k = 1; k <= 2; ++k)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(b.rstt(k, b.jsttacol(b.ivccstt(c))), static_cast<float>(10 * k + c));

  // Active plane 2 of a two-plane set: its frame, and the plane in the names.
  const Plane second{200, 40, 60};
  load_fault_set(300, {{30, 60, 45}}, {second});
  fsblk1.iplactfs = 2;
  steff_compute(110, 1, 1);
  EXPECT_EQ(b.idtypstt(b.itypstt), 200);
  EXPECT_EQ(sttblk2.titstt, "Sf_p2_faults.txt");
  EXPECT_EQ(sttblk2.finamstt, "faults.txt.Sef.p2.txt");
  const V3 d = ar_slip(second), n = ar_down_normal(second);
  EXPECT_NEAR(line_angle(axis(1, 1), {d.x + n.x, d.y + n.y, d.z + n.z}), 0.0, kAngTol);
}

// Menu values and bounds; settings kept, range started afresh.
TEST_F(OptimalStress, MenuValuesAndBounds) {
  std::vector<Plane> faults;
  for (int i = 0; i < 30; ++i) faults.push_back({12.0 * i, 10.0 + 2.5 * i, -175.0 + 11.0 * i});
  load_fault_set(100, faults);
  struct Case {
    std::string answers, line, want;
  };
  const Case cases[] = {
      {"", " friction angle in deg .......5", " friction angle in deg .......5 30.964"},
      {"", " arbitrary r0 ................7", " arbitrary r0 ................7  0.500"},
      {"6\n0.6\n", " friction angle in deg .......5", " friction angle in deg .......5 30.964"},
      {"5\n30\n", " friction coefficient ........6", " friction coefficient ........6  0.577"},
      {"5\n120\n", " friction angle in deg .......5", " friction angle in deg .......5 ******"},
      {"5\n120\n", " friction coefficient ........6", " friction coefficient ........6 -1.732"},
      {"7\n1.5\n0.25\n", " arbitrary r0 ................7", " arbitrary r0 ................7  0.250"},
      {"52\n10\n", " nb that will be saved:", " nb that will be saved:     10"},
      {"52\n10\n51\n4\n", " nb that will be saved:", " nb that will be saved:      7"},
      {"52\n10\n51\n11\n4\n", " initial fault data to use ..51", " initial fault data to use ..51      4"},
      {"51\n8\n52\n7\n9\n", " final   fault data to use...52", " final   fault data to use...52      9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    fs2steff(5);
    EXPECT_EQ(last_line(run(fs2steff, c.answers), c.line), c.want);
  }
  // 120 degrees is used: S1 then lies 15 degrees from the slip, away from
  // the normal.
  fs2steff(5);
  run(fs2steff, "5\n120\n14\n0\n100\n");
  const V3 d = ar_slip(faults[0]), n = ar_down_normal(faults[0]);
  const double c15 = std::cos(rad_d(-15.0)), s15 = std::sin(rad_d(-15.0));
  EXPECT_NEAR(line_angle(axis(1, 1), {c15 * d.x + s15 * n.x, c15 * d.y + s15 * n.y, c15 * d.z + s15 * n.z}), 0.0,
              kAngTol);
  // The range 4..10 then computed, r0 as set.
  fs2steff(5);
  run(fs2steff, "14\n0\n7\n0.25\n52\n10\n51\n4\n110\n");
  EXPECT_EQ(sttblk1.nstt, 7);
  EXPECT_EQ(sttblk1.istt(1, sttblk1.jsttacol(sttblk1.ividstt)), 4);
  EXPECT_EQ(sttblk1.rstt(7, sttblk1.jsttacol(sttblk1.ivr0stt)), 0.25f);
  const std::string out = run(fs2steff, "");
  EXPECT_EQ(last_line(out, " arbitrary r0 ................7"), " arbitrary r0 ................7  0.250");
  EXPECT_EQ(last_line(out, " nb that will be saved:"), " nb that will be saved:     30");
}

// Refusals on entry: faults without slip, or none (each leaves both sets
// alone and the identity stack as found).
TEST_F(OptimalStress, RefusedOnEntry) {
  load_tensor_set({{10, 20, 30}});
  const int level = runinfo2com.routlevel;
  load_fault_set(400, {{30, 60, 0}});
  std::string out = run(fs2steff, "");
  EXPECT_NE(out.find(lines({" Data ID   =  400", " INCORRECT DATA TYPE", " NEED FAULT + SLIP DATA",
                            " ===> EXITING WITHOUT ACTION"})),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("your choice"), std::string::npos);
  load_fault_set(100, {});
  out = run(fs2steff, "");
  EXPECT_NE(out.find(lines({" Number of fault data =      0", " ==> CANNOT PROCEED", " ===> EXITING WITHOUT ACTION"})),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("your choice"), std::string::npos);
  EXPECT_EQ(sttblk1.nstt, 1);
  EXPECT_EQ(sttblk2.finamstt, "tensors.txt");
  EXPECT_EQ(runinfo2com.routlevel, level);
}

// The page in an open plot (append answered to the page question): the
// identifiers of the three new tensors on each axis net, "N = 3" on all six.
TEST_F(OptimalStress, ResultPage) {
  load_fault_set(100, {{30, 60, 45}, {0, 45, 90}, {120, 30, 150}});
  fs2steff(5);
  iocom.iplotopen = 1;
  scm2de();
  DeviceRecorder rec;
  run(fs2steff, "100\n2\n");
  iocom.iplotopen = 0;
  std::vector<std::string> t;
  for (const DeviceCall& c : rec.of(DeviceCall::text)) t.push_back(rtrim(c.str));
  const auto at = [&](const std::string& s) { return static_cast<std::size_t>(std::find(t.begin(), t.end(), s) - t.begin()); };
  const auto ids = [&](std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t k = from; k < to && k < t.size(); ++k) n += (t[k] == "1" || t[k] == "2" || t[k] == "3") ? 1 : 0;
    return n;
  };
  const std::size_t s1 = at("S1"), s2 = at("S2"), s3 = at("S3");
  ASSERT_TRUE(s1 < s2 && s2 < s3 && s3 < t.size()) << ::testing::PrintToString(t);
  EXPECT_EQ(ids(s1, s2), 3);
  EXPECT_EQ(ids(s2, s3), 3);
  EXPECT_EQ(ids(s3, t.size()), 3);
  EXPECT_EQ(std::count(t.begin(), t.end(), "N = 3"), 6);
}

// A real plot file, opened by the command from a typed name: the page's
// axis labels and counts are in it and Ghostscript reads it; with plotting
// off no plot file is opened.
TEST_F(OptimalStress, PlotFileOpenedAndDrawn) {
  TempDir dir;
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::current_path(dir.name(""));
  load_fault_set(100, {{30, 60, 45}, {0, 45, 90}, {120, 30, 150}});
  fs2steff(5);
  run(fs2steff, "14\n0\n100\n");
  EXPECT_EQ(iocom.iplotopen, 0);
  EXPECT_FALSE(std::filesystem::exists(dir.name("opt.ps")));
  fs2steff(5);
  run(fs2steff, "100\n\nopt.ps\n");
  EXPECT_EQ(steffparam.plotfile, "opt.ps");
  con.set_keyboard("\n");
  plend();
  std::filesystem::current_path(here);
  const std::string ps = TempDir::read(dir.name("opt.ps"));
  for (const char* t : {"(S1)", "(S2)", "(S3)"}) EXPECT_EQ(count_of(ps, t), 1) << t;
  EXPECT_EQ(count_of(ps, "(N = 3)"), 6);
  EXPECT_TRUE(gs_accepts(dir.name("opt.ps")));
}

}  // namespace
}  // namespace qor::test
