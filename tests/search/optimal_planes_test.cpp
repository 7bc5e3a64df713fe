// stt2cps and cps_compute: the conjugate and nodal planes of tensors against
// the closed-form planes and independent double-precision frames, their
// laws over a grid (through the misfit engine too), the data set written,
// the menu's values and bounds, the refusals, and the result page.
#include <gtest/gtest.h>

#include "optimal_fixture.hpp"
#include "plot/draw.hpp"
#include "shell/text.hpp"
#include "support/device_recorder.hpp"

namespace qor::test {
namespace {

using OptimalPlanes = OptimalTest;

double strike_deg(int i, int p) { return deg_d(fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivazi(p)))); }
double dip_deg(int i, int p) { return deg_d(fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivdip(p)))); }
double rake_deg(int i, int p) { return deg_d(fsblk1.rfs(i, fsblk1.jfsacol(fsblk1.ivrak(p)))); }
const float* frame(int i, int p) { return &fsblk1.egfs(1, 1, i, p); }

// Expected planes: the closed forms of the two Andersonian frames (S1
// vertical, S3 west; S1 north, S3 vertical: a = 29.518 or 45 degrees from
// S1) and, for Euler angles (30, 40, 20), planes computed separately in
// double precision from the frame construction and checked against the
// A&R formulas.  Plane 1 first.
struct PlanesCase {
  Euler tensor;
  int entry;
  Plane p1, p2;
  const char* why;
};
const PlanesCase kPlanes[] = {
    {{90, 0, 0}, 100, {270, 60.482, -90}, {90, 60.482, -90}, "S1 vertical, conjugate"},
    {{90, 0, 0}, 110, {270, 45, -90}, {90, 45, -90}, "S1 vertical, nodal"},
    {{30, 40, 20}, 100, {253.860, 25.438, -59.215}, {227.515, 81.478, 102.844}, "oblique, conjugate"},
    {{30, 40, 20}, 110, {287.303, 14.354, -27.525}, {44.090, 83.421, -102.786}, "oblique, nodal"},
};
// S1 horizontal: a vertical S3 leaves the sense of S1 to rounding, so the
// two planes may come in either order.
const PlanesCase kEitherOrder[] = {
    {{90, 90, 0}, 100, {90, 29.518, 90}, {270, 29.518, 90}, "S1 horizontal, conjugate"},
    {{90, 90, 0}, 110, {90, 45, 90}, {270, 45, 90}, "S1 horizontal, nodal"},
};

// Single-precision angles: 0.01 degree is far above their rounding.
constexpr double kAngTol = 0.01;

bool same_plane(int i, int p, const Plane& e) {
  return angle_diff(strike_deg(i, p), e.strike) < kAngTol && std::fabs(dip_deg(i, p) - e.dip) < kAngTol &&
         angle_diff(rake_deg(i, p), e.rake) < kAngTol;
}

TEST_F(OptimalPlanes, PlanesOfKnownTensors) {
  for (const PlanesCase& c : kPlanes) {
    SCOPED_TRACE(c.why);
    load_tensor_set({c.tensor});
    cps_compute(c.entry, 1, 1);
    EXPECT_TRUE(same_plane(1, 1, c.p1)) << strike_deg(1, 1) << " " << dip_deg(1, 1) << " " << rake_deg(1, 1);
    EXPECT_TRUE(same_plane(1, 2, c.p2)) << strike_deg(1, 2) << " " << dip_deg(1, 2) << " " << rake_deg(1, 2);
  }
  for (const PlanesCase& c : kEitherOrder) {
    SCOPED_TRACE(c.why);
    load_tensor_set({c.tensor});
    cps_compute(c.entry, 1, 1);
    EXPECT_TRUE((same_plane(1, 1, c.p1) && same_plane(1, 2, c.p2)) ||
                (same_plane(1, 1, c.p2) && same_plane(1, 2, c.p1)));
  }
}

// Over a grid of tensors and three friction values: both planes contain S2
// and make 90 - a with S1 (a = 45 - phi/2) by their normals; the nodal
// slips are each other's normals; frames are right-handed with e3 down;
// strike, dip, rake in their ranges rebuild the frames; the misfit engine
// finds each plane explained by its tensor whatever r0.
TEST_F(OptimalPlanes, GridLawsAndMisfit) {
  std::vector<Euler> grid;
  for (double t : {0.0, 50.0, 130.0, 275.0})
    for (double p : {10.0, 35.0, 60.0, 85.0})
      for (double s : {-70.0, 0.0, 40.0}) grid.push_back({t, p, s});
  constexpr double kVecTol = 2e-6;  // unit vectors from float products
  constexpr double kMisfitTol = 0.05;
  for (const char* friction : {"", "6\n0\n", "5\n45\n"}) {
    load_tensor_set({grid[0]});
    run(stt2cps, friction);
    const double phi = cpsparam.frangd;
    for (int entry : {100, 110}) {
      const double a = entry == 110 ? 45.0 : 45.0 - phi / 2.0;
      for (std::size_t g = 0; g < grid.size(); ++g) {
        SCOPED_TRACE("friction " + std::to_string(phi) + " entry " + std::to_string(entry) + " tensor " +
                     std::to_string(g));
        load_tensor_set({grid[g]});
        const Tensor t = tensor_of(grid[g]);
        cps_compute(entry, 1, 1);
        ASSERT_EQ(fsblk1.nfs, 1);
        for (int p = 1; p <= 2; ++p) {
          const V3 u = column(frame(1, p), 1), e2 = column(frame(1, p), 2), n = column(frame(1, p), 3);
          EXPECT_NEAR(det3(u, e2, n), 1.0, 1e-5);
          EXPECT_GE(n.z, 0.0);
          EXPECT_NEAR(dot(n, t.s2), 0.0, kVecTol);
          EXPECT_NEAR(dot(u, t.s2), 0.0, kVecTol);
          EXPECT_NEAR(line_angle(n, t.s1), 90.0 - a, kAngTol);
          const double s = strike_deg(1, p), d = dip_deg(1, p), r = rake_deg(1, p);
          EXPECT_TRUE(s >= 0.0 && s < 360.0) << s;
          EXPECT_TRUE(d >= 0.0 && d <= 90.0) << d;
          EXPECT_TRUE(r > -180.0 && r <= 180.0) << r;
          const Plane q = plane_of(u, n);
          EXPECT_LT(angle_diff(q.strike, s), kAngTol);
          EXPECT_NEAR(q.dip, d, kAngTol);
          EXPECT_LT(angle_diff(q.rake, r), kAngTol);
        }
        if (entry == 110) {
          EXPECT_NEAR(line_angle(column(frame(1, 1), 1), column(frame(1, 2), 3)), 0.0, kAngTol);
          EXPECT_NEAR(line_angle(column(frame(1, 2), 1), column(frame(1, 1), 3)), 0.0, kAngTol);
        }
        for (float r0 : {0.0f, 0.5f, 1.0f}) {
          for (int ifp : {1, 2}) EXPECT_LT(engine_misfit(1, r0, ifp), kMisfitTol) << "r0 " << r0 << " plane " << ifp;
        }
      }
    }
  }
}

TEST_F(OptimalPlanes, FrictionZeroGivesTheNodalPlanes) {
  load_tensor_set({{30, 40, 20}, {200, 70, -10}});
  run(stt2cps, "6\n0\n");
  cps_compute(110, 1, 2);
  float nodal[2][2][3];
  for (int i = 1; i <= 2; ++i)
    for (int p = 1; p <= 2; ++p) {
      nodal[i - 1][p - 1][0] = static_cast<float>(strike_deg(i, p));
      nodal[i - 1][p - 1][1] = static_cast<float>(dip_deg(i, p));
      nodal[i - 1][p - 1][2] = static_cast<float>(rake_deg(i, p));
    }
  cps_compute(100, 1, 2);
  for (int i = 1; i <= 2; ++i)
    for (int p = 1; p <= 2; ++p) {
      EXPECT_TRUE(same_plane(i, p, {nodal[i - 1][p - 1][0], nodal[i - 1][p - 1][1], nodal[i - 1][p - 1][2]}))
          << i << " " << p;
    }
}

// The data set written: type, count, ids and labels (signs and two digits),
// titles, file name, the range, coordinates of type 323, and what it prints.
TEST_F(OptimalPlanes, DataSetWritten) {
  load_tensor_set({{10, 20, 30}, {40, 50, 60}, {70, 30, 10}, {100, 60, 0}}, "  my tensors.txt  ", {5, 12, -7, 3});
  con.clear();
  cps_compute(100, 2, 3);
  const Fsblk1& b = fsblk1;
  EXPECT_EQ(b.idtypfs(b.itypfs), 320);
  EXPECT_EQ(fsblk2.typfsnam(b.itypfs), "CPS: CONJUGATE PLANES+SLI");
  EXPECT_EQ(b.nfs, 2);
  EXPECT_EQ(b.ifs(1, b.jfsacol(b.ividfs)), 12);
  EXPECT_EQ(b.ifs(2, b.jfsacol(b.ividfs)), -7);
  EXPECT_EQ(stripped(fsblk2.cfs(1, b.jfsacol(b.ivlabfs))), "Cj<-st.12");
  EXPECT_EQ(stripped(fsblk2.cfs(2, b.jfsacol(b.ivlabfs))), "Cj<-st.-7");
  EXPECT_EQ(fsblk2.titlefs, "Conjugate_from_my tensors.txt");
  EXPECT_EQ(fsblk2.finamfs, "None_Generated");
  EXPECT_EQ(fsblk2.rfscolnam(b.jfsacol(b.ivazi(2))), "Strike_2  ");
  EXPECT_EQ(fsblk2.rfscolnam(b.jfsacol(b.ivrak(1))), "Rake_1    ");
  EXPECT_EQ(fsblk2.ifscolnam(b.jfsacol(b.ividfs)), "ID        ");
  EXPECT_EQ(fsblk2.cfscolnam, "label     ");
  // The second plane set of tensor 2 (row 1) against the frame of tensor 2.
  const Tensor t = tensor_of({40, 50, 60});
  EXPECT_NEAR(dot(column(frame(1, 2), 2), t.s2), -1.0, 1e-5);
  const std::string out = con.out();
  EXPECT_NE(out.find(lines({" Computing: EG = SG*ES", " Computing: EG -> Strike, dip, rake", " Normalizing:",
                            "   e3 down", "   strike in [0,2pi[", "   dip    in [0,pi/2]", "   rake   in ]-pi,pi]",
                            " Plane #    1", " Plane #    2", " " + std::string(43, '-'),
                            " CONJUGATE PLANES COMPUTED", " " + std::string(43, '-'),
                            " NB OF FAULT & SLIP DATA SAVED :      2",
                            " new fault+slip data file name : None_Generated",
                            " new fault+slip data title: Conjugate_from_my tensors.txt"})),
            std::string::npos)
      << out;

  load_tensor_set({{10, 20, 30}, {40, 50, 60}}, "t.txt", {12, -7}, true);
  con.clear();
  cps_compute(110, 1, 2);
  EXPECT_EQ(b.idtypfs(b.itypfs), 323);
  EXPECT_EQ(stripped(fsblk2.cfs(1, b.jfsacol(b.ivlabfs))), "NP<-PBT.12");
  EXPECT_EQ(stripped(fsblk2.cfs(2, b.jfsacol(b.ivlabfs))), "NP<-PBT.-7");
  EXPECT_EQ(fsblk2.titlefs, "Nodal_plane_from_t.txt");
  for (int i = 1; i <= 2; ++i)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(b.rfs(i, b.jfsacol(b.ivccfs(c))), static_cast<float>(100 * i + c));
  EXPECT_NE(con.out().find(" Computing: EQ = QG*ES\n Computing: EQ -> Strike, dip, rake\n"), std::string::npos);
  EXPECT_NE(con.out().find(" CONJUGATE PLANES COMPUTED\n"), std::string::npos);
}

// Friction entries, the range entries and their bounds, the settings kept
// from one visit to the next and the range started afresh.
TEST_F(OptimalPlanes, MenuValuesAndBounds) {
  load_tensor_set({{10, 20, 30}, {40, 50, 60}, {70, 30, 10}, {100, 60, 0}});
  struct Case {
    std::string answers, line, want;
  };
  const Case cases[] = {
      {"", " friction angle in deg .......5", " friction angle in deg .......5 30.964"},
      {"", " friction coefficient ........6", " friction coefficient ........6  0.600"},
      {"5\n30\n", " friction coefficient ........6", " friction coefficient ........6  0.577"},
      {"5\n45\n", " friction coefficient ........6", " friction coefficient ........6  1.000"},
      {"6\n0\n", " friction angle in deg .......5", " friction angle in deg .......5  0.000"},
      {"5\n120\n", " friction angle in deg .......5", " friction angle in deg .......5 ******"},
      {"5\n120\n", " friction coefficient ........6", " friction coefficient ........6 -1.732"},
      {"62\n3\n", " nb that will be saved:", " nb that will be saved:      3"},
      {"62\n3\n61\n2\n", " nb that will be saved:", " nb that will be saved:      2"},
      {"62\n3\n61\n4\n3\n", " Initial stress tensor ......61", " Initial stress tensor ......61      3"},
      {"61\n3\n62\n2\n4\n", " Final   stress tensor ......62", " Final   stress tensor ......62      4"},
      {"14\n2\n0\n", " plot results ...............14", " plot results ...............14    0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers);
    stt2cps(5);
    EXPECT_EQ(last_line(run(stt2cps, c.answers), c.line), c.want);
  }
  // 120 degrees is used as given: a = 45 - 60 puts the planes' normals at
  // 105 degrees from S1, that is 75 between the lines.
  stt2cps(5);
  run(stt2cps, "5\n120\n");
  EXPECT_NEAR(cpsparam.rotang, rad_d(-15.0), 1e-6);
  // A second visit keeps the friction and starts the range again.
  const std::string out = run(stt2cps, "");
  EXPECT_EQ(last_line(out, " friction angle in deg .......5"), " friction angle in deg .......5 ******");
  EXPECT_EQ(last_line(out, " nb that will be saved:"), " nb that will be saved:      4");
}

// Refusals on entry: no axes, or no tensor (each leaves both sets alone and
// the identity stack as found).
TEST_F(OptimalPlanes, RefusedOnEntry) {
  load_fault_set(100, {{30, 60, 45}});
  const int level = runinfo2com.routlevel;
  int zero = 0;
  stttype(zero, 5);
  std::string out = run(stt2cps, "");
  EXPECT_NE(out.find(lines({" Data ID   =      0", " INCORRECT DATA TYPE", " NEED STRESS AXIS DATA",
                            " ===> EXITING WITHOUT ACTION"})),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("your choice"), std::string::npos);
  load_tensor_set({});
  out = run(stt2cps, "");
  EXPECT_NE(out.find(lines({" Number of stress tensors =      0", " ==> CANNOT PROCEED", " ===> EXITING WITHOUT ACTION"})),
            std::string::npos)
      << out;
  EXPECT_EQ(out.find("your choice"), std::string::npos);
  EXPECT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 100);
  EXPECT_EQ(fsblk1.nfs, 1);
  EXPECT_EQ(runinfo2com.routlevel, level);
}

// Texts of the device calls, in order.
std::vector<std::string> texts(const DeviceRecorder& rec) {
  std::vector<std::string> t;
  for (const DeviceCall& c : rec.of(DeviceCall::text)) t.push_back(rtrim(c.str));
  return t;
}

// Identifiers written between two texts (the axis net labels).
int ids_between(const std::vector<std::string>& t, std::size_t from, std::size_t to) {
  int n = 0;
  for (std::size_t k = from; k < to && k < t.size(); ++k) n += (t[k] == "1" || t[k] == "2" || t[k] == "3") ? 1 : 0;
  return n;
}

// Great circles drawn between two texts of the page (polylines of the
// points of a great circle).
int circles_between(const DeviceRecorder& rec, const std::string& from, const std::string& to) {
  int n = 0;
  bool in = false;
  for (const DeviceCall& c : rec.calls) {
    if (c.kind == DeviceCall::text && rtrim(c.str) == from) in = true;
    if (c.kind == DeviceCall::text && rtrim(c.str) == to) break;
    if (in && c.kind == DeviceCall::line && static_cast<int>(c.x.size()) == dspgcbk.npgc) ++n;
  }
  return n;
}

// The page, drawn into an open plot (append answered to the page question):
// the three planes on the first fault net, the identifiers of the three
// data on the nets of poles and slips, of the three tensors on each axis
// net; either group of identifiers switched off alone.
TEST_F(OptimalPlanes, ResultPage) {
  load_tensor_set({{90, 0, 0}, {90, 90, 0}, {30, 40, 20}});
  struct Case {
    std::string switches;
    int fault_ids, axis_ids;
  };
  const Case cases[] = {{"", 6, 3}, {"54\n0\n", 0, 3}, {"64\n0\n", 6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switches);
    stt2cps(5);
    iocom.iplotopen = 1;
    scm2de();
    DeviceRecorder rec;
    run(stt2cps, c.switches + "100\n2\n");
    iocom.iplotopen = 0;
    const std::vector<std::string> t = texts(rec);
    const auto at = [&](const std::string& s) {
      return static_cast<std::size_t>(std::find(t.begin(), t.end(), s) - t.begin());
    };
    const std::size_t s1 = at("S1"), s2 = at("S2"), s3 = at("S3");
    ASSERT_TRUE(s1 < s2 && s2 < s3 && s3 < t.size()) << ::testing::PrintToString(t);
    EXPECT_EQ(circles_between(rec, "FAULT & SL", "POLES OF P"), 3);
    EXPECT_EQ(ids_between(t, at("POLES OF P"), at("SLIPS")), c.fault_ids / 2);
    EXPECT_EQ(ids_between(t, at("SLIPS"), s1), c.fault_ids / 2);
    EXPECT_EQ(ids_between(t, s1, s2), c.axis_ids);
    EXPECT_EQ(ids_between(t, s2, s3), c.axis_ids);
    EXPECT_EQ(ids_between(t, s3, t.size()), c.axis_ids);
    EXPECT_EQ(std::count(t.begin(), t.end(), "N = 3"), 6);
  }
}

}  // namespace
}  // namespace qor::test
