// The r0 dependence of one fault under one tensor: the sweep against closed
// forms and against an independent double-precision computation (A&R frame
// from strike, dip, rake: e1 the slip, e3 the downward normal, e2 = e3 x e1;
// T = S diag(1, 1 - r0, 0) S^T), the refusals of a direct call, and what
// the drawing leaves on the page and in the plot state (device recorder;
// subplot 2 is the net of 3 cm per unit centred at (6.5, 14.5) cm, subplot
// 7 the box 6 x 6 cm at (3.5, 3.5) cm; 28.35 device points per cm).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis_fixture.hpp"
#include "math/math.hpp"
#include "platform/stop.hpp"
#include "plot/axes.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "support/device_recorder.hpp"

namespace qor {
namespace {

using test::AnalysisTest;
using test::DeviceCall;
using test::DeviceRecorder;
using test::V3;

constexpr float kPt = 28.35f;
constexpr double kPi = 3.14159265358979323846;

// Reduced into (-pi, pi].
double reduced(double a) {
  while (a > kPi) a -= 2.0 * kPi;
  while (a <= -kPi) a += 2.0 * kPi;
  return a;
}

void put(float* m, int col, V3 v) {
  m[3 * (col - 1) + 0] = static_cast<float>(v.x);
  m[3 * (col - 1) + 1] = static_cast<float>(v.y);
  m[3 * (col - 1) + 2] = static_cast<float>(v.z);
}

class R0Test : public AnalysisTest {
 protected:
  void open_plot() {
    run("\n\n", [] {
      std::string name = "fsxstt.ps";
      plinit(name, 2);
    });
    ASSERT_EQ(iocom.iplotopen, 1);
  }
  R0Sweep sweep(int f, int t) {
    R0Sweep w;
    const Fsblk1& fb = fsblk1;
    const int p = fb.iplactfs;
    r0sweep(w, &fb.egfs(1, 1, f, p), &sttblk1.sgstt(1, 1, t), fb.rfs(f, fb.jfsacol(fb.ivrak(p))), 0.6f);
    return w;
  }
  // the standard axes and box 1 with its four sides annotated, as the
  // start-up pass leaves them
  void annotated_axes() {
    run("", [] {
      sqoraxis(5);
      int x = 0, y = 0, l = 0, r = 0, b = 0, t = 0, c = 0, m = 0;
      std::string lab(25, ' ');
      s1bx2d(x, y, l, r, b, t, c, m, lab, 1, 5);
    });
  }
  std::string call(int iopt) {
    return run("\n\n\n", [iopt] { stt1onfs1(1, 1, iopt, 0.6f); });
  }
};

// Fault frame the identity, observed rake -120 degrees (so rake - 90
// degrees must come back reduced to 150).
TEST_F(R0Test, ClosedForms) {
  const double h = std::sqrt(0.5);
  const V3 e1{1, 0, 0}, e2{0, 1, 0}, e3{0, 0, 1};
  struct Case {
    const char* name;
    V3 s1, s2;
    float rmu;
    double a[3], b[3];
    double tau0, tau1, sn0, sn1;  // at r0 = 0 and 1, linear between
    double drake;                 // predicted minus observed rake
    double s0first, s0last;       // k = 1 and k = 100
  };
  const Case cases[] = {
      {"S1 on the normal", e3, e1, 0.6f, {0, 0, 1}, {0, 0, 0}, 0, 0, 1, 1, -kPi / 2, 1.08, 1.08},
      {"S1 between slip and normal", {h, 0, h}, e2, 0.6f, {0.5, 0, 0.5}, {0, 0, 0}, 0.5, 0.5, 0.5, 0.5, 0,
       0.75, 0.75},
      {"S2 between e2 and normal", e1, {0, h, h}, 0.6f, {0, 0.5, 0.5}, {0, 0.5, 0.5}, 0.5, 0, 0.5, 0,
       -kPi / 2, 0.75, 1.0},
      {"no friction, shear", {h, 0, h}, e2, 0.0f, {0.5, 0, 0.5}, {0, 0, 0}, 0.5, 0.5, 0.5, 0.5, 0, 0, 0},
  };
  const double rho = -120.0 * kPi / 180.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float eg[9], sg[9];
    put(eg, 1, e1);
    put(eg, 2, e2);
    put(eg, 3, e3);
    put(sg, 1, c.s1);
    put(sg, 2, c.s2);
    put(sg, 3, test::cross(c.s1, c.s2));
    R0Sweep w;
    r0sweep(w, eg, sg, static_cast<float>(rho), c.rmu);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_NEAR(w.siga(i), c.a[i - 1], 1e-6);
      EXPECT_NEAR(w.sigb(i), c.b[i - 1], 1e-6);
    }
    EXPECT_EQ(w.r0(1), 0.0f);
    EXPECT_EQ(w.r0(kR0Samples), 1.0f);
    for (int k = 1; k <= kR0Samples; ++k) {
      const double r0 = (k - 1) / 99.0;
      EXPECT_NEAR(w.r0(k), r0, 1e-6);
      EXPECT_NEAR(w.taur(k), c.tau0 + r0 * (c.tau1 - c.tau0), 1e-6) << k;
      EXPECT_NEAR(w.sigr(k, 3), c.sn0 + r0 * (c.sn1 - c.sn0), 1e-6) << k;
      EXPECT_NEAR(w.rake(k), reduced(rho + c.drake), 1e-5) << k;
    }
    EXPECT_NEAR(w.s0(1), c.s0first, 1e-6);
    EXPECT_NEAR(w.s0(kR0Samples), c.s0last, 1e-6);
    if (c.s0first == c.s0last) {
      for (int k = 1; k <= kR0Samples; ++k) EXPECT_NEAR(w.s0(k), c.s0first, 1e-6) << k;
    }
  }
}

// The reduced tensor keeps every Mohr point inside the outer circle.
TEST_F(R0Test, MohrPointsStayInTheOuterCircle) {
  for (double strike : {0.0, 75.0, 200.0})
    for (double dip : {10.0, 45.0, 89.0})
      for (double rake : {-150.0, -30.0, 60.0, 180.0})
        for (double az : {0.0, 130.0})
          for (double pl : {0.0, 35.0, 90.0}) {
            const test::Plane p{strike, dip, rake};
            const test::Tensor t = test::make_tensor(az, pl, 40.0, 0.5);
            float eg[9], sg[9];
            const V3 n = test::ar_down_normal(p), u = test::ar_slip(p);
            put(eg, 1, u);
            put(eg, 2, test::cross(n, u));
            put(eg, 3, n);
            put(sg, 1, t.s1);
            put(sg, 2, t.s2);
            put(sg, 3, t.s3);
            R0Sweep w;
            r0sweep(w, eg, sg, static_cast<float>(test::rad_d(rake)), 0.6f);
            for (int k = 1; k <= kR0Samples; ++k) {
              const double sn = w.sigr(k, 3), tau = w.taur(k);
              ASSERT_GE(sn, -1e-6);
              ASSERT_LE(sn, 1.0 + 1e-6);
              ASSERT_GE(tau, -1e-6);
              ASSERT_LE(tau, 0.5 + 1e-6);
              ASSERT_LE((sn - 0.5) * (sn - 0.5) + tau * tau, 0.25 + 1e-6)
                  << strike << " " << dip << " " << rake << " " << az << " " << pl << " k " << k;
            }
          }
}

// Crete fault 1 (45/61/-80) under tensor 1 of t3.txt.  At r0 = 1, S1 = S2
// with S1 vertical: the shear runs down the dip (rake -90).
TEST_F(R0Test, CreteFaultUnderTensorOne) {
  read_crete();
  read_t3();
  const R0Sweep w = sweep(1, 1);
  const double a[3] = {0.352, 0.284, 0.286}, b[3] = {-0.066, 0.210, 0.051};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(w.siga(i), a[i - 1], 0.0005);
    EXPECT_NEAR(w.sigb(i), b[i - 1], 0.0005);
  }
  struct Sample {
    int k;
    double tau, sn, rake_deg, s0;
  };
  for (const Sample& s : {Sample{1, 0.4520, 0.2863, -118.93, 0.6816}, Sample{34, 0.4305, 0.2692, -109.79, 0.6905},
                          Sample{100, 0.4240, 0.2350, -90.00, 0.6795}}) {
    SCOPED_TRACE(s.k);
    EXPECT_NEAR(w.taur(s.k), s.tau, 1e-4);
    EXPECT_NEAR(w.sigr(s.k, 3), s.sn, 1e-4);
    EXPECT_NEAR(deg(w.rake(s.k)), s.rake_deg, 0.02);
    EXPECT_NEAR(w.s0(s.k), s.s0, 1e-4);
  }
  // The same pair through the routine: its table.
  open_plot();
  const std::string out = call(1);
  for (const char* line : {" --------------------------------------", " |i|    ai|    bi|", " |1| 0.352|-0.066|",
                           " |2| 0.284| 0.210|", " |3| 0.286| 0.051|"}) {
    EXPECT_TRUE(test::has_line(out, line)) << line << "\n" << out;
  }
}

// The CMT event's plane 1 (49/30/106) under its own tensor as stored.
TEST_F(R0Test, EventPlaneUnderItsOwnTensor) {
  read_event_faults();
  read_event_tensor();
  const R0Sweep w = sweep(1, 1);
  EXPECT_NEAR(deg(w.rake(1)), 105.82, 0.05);
  EXPECT_NEAR(deg(w.rake(kR0Samples)), 104.92, 0.05);
  for (int k = 1; k <= kR0Samples; ++k) EXPECT_LT(std::fabs(deg(w.rake(k)) - 106.0f), 1.1f) << k;
}

// A refused pair writes its warning and draws nothing; the fault is
// checked first.
TEST_F(R0Test, RefusedPairs) {
  struct Case {
    const char* name;
    bool planes_only;  // else slip faults and no tensor
    const char* id_line;
    const char* reason;
    const char* absent;
  };
  const Case cases[] = {
      {"fault planes only, no tensor", true, " Data ID   =  400", " NEED FAULT + SLIP DATA", " Si AXIS + R0 REQUIRED"},
      {"slip faults, no tensor", false, " Data ID   =    0", " Si AXIS + R0 REQUIRED", " NEED FAULT + SLIP DATA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    initialisation_pass();
    if (c.planes_only) {
      read_plane400();
    } else {
      read_crete();
    }
    open_plot();
    std::string out;
    {
      DeviceRecorder rec;
      out = call(1);
      EXPECT_TRUE(rec.calls.empty());
    }
    EXPECT_TRUE(test::has_line(out, c.id_line)) << out;
    EXPECT_TRUE(test::has_line(out, c.reason)) << out;
    EXPECT_TRUE(test::has_line(out, " INCORRECT DATA TYPE")) << out;
    EXPECT_FALSE(test::has_line(out, c.absent)) << out;
    EXPECT_EQ(out.find("|i|"), std::string::npos);
    tc_.set_keyboard("\n");
    test::run_to_stop([] { plend(); });
  }
}

bool near_cm(float pt, double cm, float tol = 0.05f) { return std::fabs(pt - static_cast<float>(cm) * kPt) < tol; }

// The mean of a polygon's vertices (the closing vertex counted once).
void centre(const DeviceCall& c, float& x, float& y) {
  std::size_t n = c.x.size();
  if (n > 1 && c.x.front() == c.x.back() && c.y.front() == c.y.back()) --n;
  x = y = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    x += c.x[i];
    y += c.y[i];
  }
  x /= static_cast<float>(n);
  y /= static_cast<float>(n);
}

// The observed-rake markers (filled, left and right of the rake box) at
// the rake of the active plane.
// The observed-rake markers: filled, centred on the rake box's sides (3.5
// and 9.5 cm, r0 0 and 1), or moved in by `inward` cm; their rakes.
std::vector<float> marker_rakes(const DeviceRecorder& rec, double inward = 0.0) {
  std::vector<float> out;
  for (const DeviceCall& c : rec.of(DeviceCall::polygon)) {
    float x = 0.0f, y = 0.0f;
    centre(c, x, y);
    if (c.fillstyle == 1 && (near_cm(x, 3.5 + inward) || near_cm(x, 9.5 - inward)))
      out.push_back(static_cast<float>((static_cast<double>(y / kPt) - 3.5) / 6.0 * 2.0 * kPi - kPi));
  }
  return out;
}

// Option 2 on Crete fault 1 and tensor 1: the shear fan, the markers, the
// state left behind; then option 1's state.
TEST_F(R0Test, PageAndStateLeft) {
  read_crete();
  read_t3();
  open_plot();
  int symbol = 7;
  ssymboltype(symbol, 1);
  {
    DeviceRecorder rec;
    call(2);
    bool fan = false;
    for (const DeviceCall& c : rec.of(DeviceCall::polygon)) {
      if (c.x.size() != 4) continue;
      const double ux[4] = {0, 0.568064, 0.147262, 0}, uy[4] = {0, -0.703280, -0.835164, 0};
      bool all = true;
      for (int i = 0; i < 4; ++i) all = all && near_cm(c.x[i], 6.5 + 3 * ux[i]) && near_cm(c.y[i], 14.5 + 3 * uy[i]);
      fan = fan || all;
    }
    EXPECT_TRUE(fan);
    bool e1 = false, e2 = false;
    for (const DeviceCall& c : rec.of(DeviceCall::text)) {
      if (c.str == "e1") e1 = c.justif == -10 && near_cm(c.x[0], 6.5) && near_cm(c.y[0], 14.5 - 3.15);
      if (c.str == "e2") e2 = c.justif == -5 && near_cm(c.x[0], 6.5 + 3.15) && near_cm(c.y[0], 14.5);
    }
    EXPECT_TRUE(e1);
    EXPECT_TRUE(e2);
    for (const char* want : {"t3.txt", "S1,S2,S3", "ID = 1", "r0 = 0.50"}) {
      bool seen = false;
      for (const DeviceCall& c : rec.of(DeviceCall::text)) seen = seen || trimmed(c.str) == want;
      EXPECT_TRUE(seen) << want;
    }
    // The Mohr path: 6 cm per unit from the corner (11.5, 11.5) cm.
    bool path = false;
    for (const DeviceCall& c : rec.of(DeviceCall::line)) {
      if (c.x.size() != 100) continue;
      path = path || (near_cm(c.x.front(), 11.5 + 6 * 0.2863, 0.1f) && near_cm(c.y.front(), 11.5 + 6 * 0.4520, 0.1f) &&
                      near_cm(c.x.back(), 11.5 + 6 * 0.2350, 0.1f) && near_cm(c.y.back(), 11.5 + 6 * 0.4240, 0.1f));
    }
    EXPECT_TRUE(path);
    const std::vector<float> rakes = marker_rakes(rec);
    ASSERT_EQ(rakes.size(), 2u);
    for (float r : rakes) EXPECT_NEAR(deg(r), -80.0, 0.1);
  }
  int now = 0;
  ssymboltype(now, 3);
  EXPECT_EQ(now, 7);
  EXPECT_EQ(trimmed(axisblk7b.walab(12)), "Rake");
  EXPECT_EQ(axisblk7a.ibxaxis, 5);
  EXPECT_EQ(axisblk7a.ibyaxis, 6);

  call(1);
  EXPECT_EQ(axisblk7a.ibyaxis, 1);
  EXPECT_EQ(trimmed(axisblk7b.walab(1)), "sn_r");
  float lo = 0.0f, hi = 0.0f;
  g1axbd(lo, hi, 1);
  EXPECT_EQ(lo, 0.0f);
  EXPECT_EQ(hi, 1.0f);
}

// The four boxes of option 1 stand two by two: each leaves the X label of
// its top side to its bottom side (the upper ones stand under the nets),
// the left ones draw their right sides plain.  Each label is counted once
// per side that writes it.
TEST_F(R0Test, BoxesThatMeetWriteTheirLabelsOnce) {
  read_crete();
  read_t3();
  open_plot();
  annotated_axes();
  DeviceRecorder rec;
  call(1);
  auto count = [&](const std::string& s) {
    int n = 0;
    for (const DeviceCall& c : rec.of(DeviceCall::text)) n += trimmed(c.str) == s ? 1 : 0;
    return n;
  };
  EXPECT_EQ(count("r0 = (s1-s2)/(s1-s3)"), 4)
      << "bottom sides only: the nets' lower labels reach down to the upper boxes' top sides";
  EXPECT_EQ(count("tau_r"), 1) << "left side only";
  EXPECT_EQ(count("Rake"), 1) << "left side only";
  EXPECT_EQ(count("sn_r"), 2);
  EXPECT_EQ(count("s0"), 2);
}

// A symbol too large for the room between a side and its annotations (0.6
// x 0.5 cm, less 0.05) moves into the box: half of 1 cm, less 0.25, in.
TEST_F(R0Test, LargeMarkersMoveIntoTheBox) {
  read_crete();
  read_t3();
  open_plot();
  float size = 1.0f;
  ssymbolsize(size, 1);
  DeviceRecorder rec;
  call(1);
  const std::vector<float> rakes = marker_rakes(rec, 0.25);
  ASSERT_EQ(rakes.size(), 2u);
  for (float r : rakes) EXPECT_NEAR(deg(r), -80.0, 0.1);
}

// Every fault quantity of a two-plane datum comes from its active plane.
TEST_F(R0Test, ActivePlaneTwo) {
  read_event_faults();
  read_event_tensor();
  fsblk1.iplactfs = 2;
  open_plot();
  DeviceRecorder rec;
  call(1);
  const std::vector<float> rakes = marker_rakes(rec);
  ASSERT_EQ(rakes.size(), 2u);
  for (float r : rakes) EXPECT_NEAR(deg(r), 81.0, 0.6);
  const R0Sweep w = sweep(1, 1);
  const test::Plane p2 = test::stored_plane(1, 2);
  EXPECT_NEAR(p2.strike, 211.0, 0.6);
  EXPECT_NEAR(p2.dip, 61.0, 0.6);
  for (int k : {1, kR0Samples}) {
    test::Tensor t = test::stored_tensor(1);
    t.r0 = k == 1 ? 0.0 : 1.0;
    const test::Reference ref = test::reference(t, p2);
    EXPECT_NEAR(w.taur(k), ref.tau, 1e-4) << k;
    EXPECT_NEAR(w.sigr(k, 3), ref.sigma, 1e-4) << k;
    EXPECT_NEAR(deg(w.rake(k)), ref.prake, 0.05) << k;
  }
}

// The loop over two faults and three tensors: a page and a question for
// every pair after the first, the run information and the fault net with
// its count on every page; superposed, no question, the run information
// once (with the second fault's first tensor) and one fault net with both
// faults, counted once.
TEST_F(R0Test, PairsPagesAndRunInformation) {
  read_crete();
  read_t3();
  struct Case {
    bool superpose;
    int questions, runinfo;
    const char* count;
    int counts;
  };
  for (const Case& c : {Case{false, 5, 6, "N = 1", 6}, Case{true, 0, 1, "N = 2", 1}}) {
    SCOPED_TRACE(c.superpose);
    DeviceRecorder rec;
    const std::string script = std::string("52\n2\n") + (c.superpose ? "16\ny\n" : "") + "400\n\n\n" +
                               std::string(static_cast<std::size_t>(c.questions), '\n') + "99\n";
    const std::string out = analyse(script);
    int questions = 0;
    for (const auto& l : test::split_lines(out)) questions += l == " IT IS SUGGESTED TO CLEAR THE PLOT" ? 1 : 0;
    EXPECT_EQ(questions, c.questions);
    int runinfo = 0;
    for (const DeviceCall& t : rec.of(DeviceCall::text))
      runinfo += t.str.find("Command =") != std::string::npos ? 1 : 0;
    EXPECT_EQ(runinfo, c.runinfo);
    int counts = 0;
    for (const DeviceCall& t : rec.of(DeviceCall::text)) {
      if (trimmed(t.str).rfind("N = ", 0) != 0) continue;
      EXPECT_EQ(trimmed(t.str), c.count);
      ++counts;
    }
    EXPECT_EQ(counts, c.counts);
    std::string order;
    for (const auto& l : test::split_lines(out))
      if (l.rfind(" Stress tensor no.", 0) == 0) order += l.back();
    EXPECT_EQ(order, "123123");
    tc_.set_keyboard("\n");
    test::run_to_stop([] { plend(); });
  }
}

// A stop signal that comes while a shared page draws its first pair is
// acted on before the next: the page says how many it holds at its foot,
// as tensors when it has one fault, as pairs when it has more.
class SignalAtFirstLine : public DeviceRecorder {
 public:
  void line(const float* xde, const float* yde, int n) override {
    DeviceRecorder::line(xde, yde, n);
    if (!noted_) note_stop_signal(SIGINT);
    noted_ = true;
  }

 private:
  bool noted_ = false;
};

TEST_F(R0Test, StopSignalCutsASharedPageAfterItsPair) {
  read_crete();
  read_t3();
  struct Case {
    int faults;
    const char* line;
  };
  for (const Case& c :
       {Case{1, "PAGE INTERRUPTED: 1 OF 3 TENSORS DRAWN"}, Case{2, "PAGE INTERRUPTED: 1 OF 6 PAIRS DRAWN"}}) {
    SCOPED_TRACE(c.faults);
    smaininfo2("qor", "35.2", "2013-06-24");  // the routine levels as before the first case's stop
    SignalAtFirstLine rec;
    tc_.clear();
    tc_.set_keyboard("52\n" + std::to_string(c.faults) + "\n16\ny\n401\n\n\n99\n");
    EXPECT_EQ(test::run_to_stop([] { fsxsttanalyse(0); }), 128 + SIGINT);
    const std::vector<DeviceCall> texts = rec.of(DeviceCall::text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().str, c.line);
    EXPECT_EQ(tc_.err(), " RUN INTERRUPTED BY SIGNAL  2\n STOP\n");
    EXPECT_EQ(iocom.iplotopen, 0) << "the plot file finished by the stop";
  }
}

// The s0 box (subplot 10, 11.5..17.5 x 3.5..9.5 cm) holds its curve: on
// axis 6 (0.6 to 1.1) while the curve stays within it, else from the
// curve's lowest s0 down to a whole step of 0.1, 0.2, 0.5, ... with at
// most 12 intervals, every one annotated (a negative friction coefficient
// gives s0 far below 0: 0.0 is among them).  Every point of the curve,
// read on the annotated scale, is s0 = rmu / (tau + rmu (1 - sigma)) of
// the double-precision reference (1.08 above 1).  The label "s0" of each
// side stands clear of every annotation (0.1 cm: the axes' own room
// between the two), at the annotations' size of the box of axis 6; axis 6
// is left as it was.
TEST_F(R0Test, S0BoxHoldsItsCurve) {
  read_crete();
  read_t3();
  open_plot();
  annotated_axes();
  struct Case {
    float rmu;
    float bottom, top, step;  // the annotations
    float walas;              // axis 6's annotation size
    const char* why;
  };
  const Case cases[] = {
      {0.6f, 0.6f, 1.1f, 0.1f, 0.5f, "the default friction: axis 6 as it is"},
      {0.2f, 0.3f, 1.1f, 0.1f, 0.5f, "a small friction: s0 from 0.34 to 0.35"},
      {0.0f, 0.0f, 1.1f, 0.1f, 0.5f, "no friction: s0 = 0"},
      {-0.1f, -0.4f, 1.2f, 0.2f, 0.5f, "a negative friction: 16 tenths, every 0.2"},
      {-0.2f, -0.8f, 1.2f, 0.2f, 0.5f, "a more negative one: 20 tenths, every 0.2"},
      {-0.3f, -2.0f, 1.5f, 0.5f, 0.5f, "a more negative one: 35 tenths, every 0.5"},
      {-0.1f, -0.5f, 1.5f, 0.5f, 1.0f, "annotations 0.8 cm tall: 8 intervals of 0.75 cm would crowd"},
  };
  const test::Plane plane = test::stored_plane(1, fsblk1.iplactfs);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    run("", [&c] {
      float usa1 = 0.0f, usa2 = 0.0f, wau1 = 0.0f, wau2 = 0.0f, waud = 0.0f, walas = 0.0f;
      std::string walab;
      int nawdig = 0, nasubint = 0, nlabintk = 0;
      s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, 6, 3);
      walas = c.walas;
      s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, 6, 1);
    });
    DeviceRecorder rec;
    run("\n\n\n", [&c] { stt1onfs1(1, 1, 2, c.rmu); });
    struct Mark {
      float value, x, y, width;  // cm
    };
    std::vector<Mark> marks, right;  // the left side's annotations, the right side's
    std::vector<DeviceCall> labels;
    for (const DeviceCall& t : rec.of(DeviceCall::text)) {
      const float x = t.x[0] / kPt, y = t.y[0] / kPt;
      if (y < 3.3f || y > 9.7f || x < 5.0f) continue;  // right of the rake box's annotations
      if (trimmed(t.str) == "s0") {
        labels.push_back(t);
        continue;
      }
      EXPECT_NEAR(t.height, 0.8f * c.walas, 1e-6f) << t.str << ": the size of the box of axis 6";
      if (x > 10.5f && x < 11.5f) marks.push_back({std::stof(t.str), x, y, text_width(t.str, t.height)});
      if (x > 17.5f && x < 18.5f) right.push_back({std::stof(t.str), x, y, text_width(t.str, t.height)});
    }
    std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.y < b.y; });
    ASSERT_GE(marks.size(), 2u);
    EXPECT_NEAR(marks.front().value, c.bottom, 1e-4);
    EXPECT_NEAR(marks.back().value, c.top, 1e-4);
    const long intervals = std::lround((c.top - c.bottom) / c.step);
    EXPECT_LE(intervals, 12);
    EXPECT_EQ(marks.size(), static_cast<std::size_t>(intervals) + 1) << "every step annotated";
    EXPECT_EQ(right.size(), marks.size());
    for (std::size_t i = 1; i < marks.size(); ++i) EXPECT_NEAR(marks[i].value - marks[i - 1].value, c.step, 1e-4);
    if (c.bottom <= 0.0f) {
      const bool zero = std::any_of(marks.begin(), marks.end(), [](const Mark& m) { return m.value == 0.0f; });
      EXPECT_TRUE(zero) << "0.0 among them";
    }
    const float y0 = marks.front().y, y1 = marks.back().y;
    EXPECT_NEAR(y0, 3.5f, 0.01f);
    EXPECT_NEAR(y1, 9.5f, 0.01f);
    // the labels: the left one on its baseline, turned, the feet of its
    // letters to the box; the right one hanging from its top
    ASSERT_EQ(labels.size(), 2u);
    for (const DeviceCall& l : labels) {
      const float x = l.x[0] / kPt;
      EXPECT_EQ(l.angle, 90.0f);
      if (x < 11.5f) {
        float reach = 100.0f;
        for (const Mark& m : marks) reach = std::min(reach, m.x - m.width);
        EXPECT_EQ(l.justif, -2);
        EXPECT_LE(x + kTextDescent * l.height, reach - 0.1f + 0.005f) << "the left label clear";
      } else {
        float reach = 0.0f;
        for (const Mark& m : right) reach = std::max(reach, m.x + m.width);
        EXPECT_EQ(l.justif, -10);
        EXPECT_GE(x, reach + 0.1f - 0.005f) << "the right label clear";
      }
    }
    std::vector<DeviceCall> curves;  // of the lower right box
    for (const DeviceCall& l : rec.of(DeviceCall::line)) {
      if (l.x.size() == kR0Samples && near_cm(l.x.front(), 11.5) && near_cm(l.x.back(), 17.5) &&
          *std::max_element(l.y.begin(), l.y.end()) < 10.5f * kPt)
        curves.push_back(l);
    }
    ASSERT_EQ(curves.size(), 1u);
    for (int k = 1; k <= kR0Samples; ++k) {
      const float y = curves[0].y[static_cast<std::size_t>(k - 1)] / kPt;
      ASSERT_GE(y, 3.5f - 0.01f) << k;
      ASSERT_LE(y, 9.5f + 0.01f) << k;
      test::Tensor t = test::stored_tensor(1);
      t.r0 = (k - 1) / 99.0;
      const test::Reference ref = test::reference(t, plane);
      const double rmu = c.rmu;
      const double d = ref.tau + rmu * (1.0 - ref.sigma);
      const double s0 = d == 0.0 || rmu / d > 1.0 ? 1.08 : rmu / d;
      const double drawn = marks.front().value + (y - y0) / (y1 - y0) * (marks.back().value - marks.front().value);
      EXPECT_NEAR(drawn, s0, 1e-3) << k;
    }
    float lo = 0.0f, hi = 0.0f;
    g1axbd(lo, hi, 6);
    EXPECT_EQ(lo, 0.6f);
    EXPECT_EQ(hi, 1.1f);
  }
}

// A widened s0 box leaves the axes as they were: after a page of option 2
// axis 1 keeps the user's own definition and box 1 is bound to axes 5 and
// 6; after option 1 axis 1 is the "sn_r" axis and box 1 on axes 5 and 1.
// The pages are those of the menu (friction 0.2: the box runs from 0.3),
// one pair alone and three pairs superposed.
TEST_F(R0Test, WidenedS0BoxLeavesTheAxesAsThePageLeavesThem) {
  read_crete();
  read_t3();
  annotated_axes();
  struct Case {
    const char* keys;
    int ybox;
    const char* axis1;
    float lo, hi;
  };
  const Case cases[] = {
      {"401\n\n\n", 6, "kept by the user", 2.0f, 7.0f},
      {"16\ny\n62\n3\n401\n\n\n", 6, "kept by the user", 2.0f, 7.0f},
      {"400\n\n\n", 1, "sn_r", 0.0f, 1.0f},
      {"16\ny\n62\n3\n400\n\n\n", 1, "sn_r", 0.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    run("", [] {
      float usa1 = 2.0f, usa2 = 7.0f, wau1 = 2.0f, wau2 = 7.0f, waud = 1.0f, walas = 0.4f;
      std::string walab = "kept by the user";
      int nawdig = 0, nasubint = 2, nlabintk = 1;
      s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, 1, 1);
    });
    const Axisblk7a before = axisblk7a;
    DeviceRecorder rec;
    analyse(std::string("82\n0.2\n52\n1\n62\n1\n") + c.keys + "99\n");
    bool widened = false;  // "0.3" on the left side of the s0 box
    for (const DeviceCall& t : rec.of(DeviceCall::text)) {
      const float x = t.x[0] / kPt, y = t.y[0] / kPt;
      widened = widened || (trimmed(t.str) == "0.3" && x > 10.5f && x < 11.5f && y > 3.3f && y < 3.7f);
    }
    EXPECT_TRUE(widened);
    EXPECT_EQ(axisblk7a.ibxaxis, 5);
    EXPECT_EQ(axisblk7a.ibyaxis, c.ybox);
    EXPECT_EQ(trimmed(axisblk7b.walab(1)), c.axis1);
    float lo = 0.0f, hi = 0.0f;
    g1axbd(lo, hi, 1);
    EXPECT_EQ(lo, c.lo);
    EXPECT_EQ(hi, c.hi);
    g1axbd(lo, hi, 6);
    EXPECT_EQ(lo, 0.6f);
    EXPECT_EQ(hi, 1.1f);
    EXPECT_EQ(axisblk7a.wau1(6), before.wau1(6));
    EXPECT_EQ(axisblk7a.wau2(6), before.wau2(6));
    EXPECT_EQ(axisblk7a.waud(6), before.waud(6));
    EXPECT_EQ(axisblk7a.nawdig(6), before.nawdig(6));
    EXPECT_EQ(axisblk7a.nlabintk(6), before.nlabintk(6));
    EXPECT_EQ(trimmed(axisblk7b.walab(6)), "s0");
    tc_.set_keyboard("\n");
    test::run_to_stop([] { plend(); });
  }
}

// An id wider than the label: intg2char's block, "ID = 9999".
TEST_F(R0Test, WideTensorId) {
  read_crete();
  read_t3();
  sttblk1.istt(1, sttblk1.jsttacol(sttblk1.ividstt)) = 12345;
  open_plot();
  DeviceRecorder rec;
  const std::string out = call(1);
  EXPECT_NE(out.find("Cannot write integer"), std::string::npos) << out;
  bool label = false;
  for (const DeviceCall& c : rec.of(DeviceCall::text)) label = label || trimmed(c.str) == "ID = 9999";
  EXPECT_TRUE(label);
}

// Tensors go to 3000: a tensor number past three columns is written in full
// in the block of each pair ("Stress tensor no." of 400) and in the tensor
// table of 210; up to 999 they keep their columns.
TEST_F(R0Test, TensorNumbersPastThreeColumnsInFull) {
  read_crete();
  {
    std::ofstream t("t1000.txt");
    t << "'a thousand tensors'\n'theta' 'phi' 'psi' 'r0'\n";
    for (int k = 0; k < 1000; ++k) t << 60 + k % 90 << " 10 0 0.5\n";
  }
  read_tensors("t1000.txt");
  ASSERT_EQ(sttblk1.nstt, 1000);
  const std::string out = analyse("52\n1\n62\n1000\n61\n999\n400\n\n\n\n210\n\n99\n");
  for (const char* want : {" Stress tensor no. 999", " Stress tensor no. 1000"}) {
    EXPECT_TRUE(test::has_line(out, want)) << want;
  }
  int rows = 0;
  for (const auto& l : test::split_lines(out)) {
    if (l.rfind(" |999|", 0) == 0 || l.rfind(" |1000|", 0) == 0) ++rows;
  }
  EXPECT_EQ(rows, 2) << out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
  EXPECT_EQ(out.find("***"), std::string::npos);
}

}  // namespace
}  // namespace qor
