// The pages of one tensor against all faults (analysis items 300 to 370),
// seen through the device recorder in user units of their subplots, against
// the double-precision misfit reference of the misfit tests (A&R planes;
// T = S diag(1, 1 - r0, 0) S^T, n the downward normal): normal stress
// sigma = n.T n, shear stress tau = |T n - sigma n|.
// Page geometry from the standard layout: the net of subplot 3 has radius
// 3 cm about (6.5, 22.5) cm, that of subplot 6 about (14.5, 22.5) cm;
// subplots 13, 14, 15 are boxes of 14 x 6 cm at x 3.5 cm, y 3.5, 11.5,
// 19.5 cm; 28.35 device points per cm.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "analysis/analysis_detail.hpp"
#include "analysis/fsnx1_detail.hpp"
#include "analysis_fixture.hpp"
#include "histograms/histograms.hpp"
#include "plot/axes.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "support/device_recorder.hpp"

namespace qor {
namespace {

using test::AnalysisTest;
using test::DeviceCall;
using test::DeviceRecorder;

constexpr float kPt = 28.35f;  // device points per cm

test::Reference ref(int f, int t, int p) {
  return test::reference(test::stored_tensor(t), test::stored_plane(f, p));
}
int reference_colour(double m) { return m <= 5.0 ? 4 : m <= 15.0 ? 6 : m <= 30.0 ? 3 : 8; }

// A device point in user units of subplot isub (no cross terms).
struct UV {
  double x, y;
};
UV to_user(int isub, float xd, float yd) {
  const Plt1blk& b = plt1blk;
  return {(xd - b.us0tode(1, isub)) / b.ustode(1, 1, isub), (yd - b.us0tode(2, isub)) / b.ustode(2, 2, isub)};
}
// The call lies (by its first point) in the paper box x0..x1, y0..y1 cm.
bool in_box(const DeviceCall& c, float x0, float y0, float x1, float y1) {
  const float x = c.x[0] / kPt, y = c.y[0] / kPt;
  return x >= x0 - 0.01f && x <= x1 + 0.01f && y >= y0 - 0.01f && y <= y1 + 0.01f;
}
// The wide boxes 13, 14, 15 (frame only, not their annotations).
bool in_wide(const DeviceCall& c, int isub) {
  const float y0 = isub == 13 ? 3.5f : isub == 14 ? 11.5f : 19.5f;
  return in_box(c, 3.5f, y0, 17.5f, y0 + 6.0f);
}
bool in_net(const DeviceCall& c, float xc, float yc) {
  for (std::size_t i = 0; i < c.x.size(); ++i)
    if (std::hypot(c.x[i] / kPt - xc, c.y[i] / kPt - yc) > 3.0f + 0.01f) return false;
  return true;
}
std::vector<std::string> texts(const DeviceRecorder& rec) {
  std::vector<std::string> out;
  for (const DeviceCall& c : rec.of(DeviceCall::text)) out.push_back(trimmed(c.str));
  return out;
}
int count(const std::vector<std::string>& v, const std::string& s) {
  int n = 0;
  for (const auto& x : v) n += x == s ? 1 : 0;
  return n;
}
struct AxisDef {
  float wau1, wau2;
  std::string label;
};
AxisDef axis(int iaxis) {
  float usa1 = 0.0f, usa2 = 0.0f, wau1 = 0.0f, wau2 = 0.0f, waud = 0.0f, walas = 0.0f;
  std::string walab;
  int nawdig = 0, nasubint = 0, nlabintk = 0;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, iaxis, 3);
  return {wau1, wau2, trimmed(walab)};
}

class OneTensorTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    read_crete();
    read_t3();
    open_plot();
  }
  void open_plot() {
    run("\n\n", [] {
      std::string name = "fsxstt.ps";
      plinit(name, 2);
    });
    ASSERT_EQ(iocom.iplotopen, 1);
  }
  // Item icmd of the analysis for tensor 1 alone.
  std::string item(int icmd) { return analyse("62\n1\n" + std::to_string(icmd) + "\n\n99\n"); }

  // Calls the pages directly, on a table the analysis filled, with the
  // analysis's columns and settings (overridable).
  struct Call {
    int it1 = 1, it2 = 1, icmd = 300;
    float s0fix = 0.0f;
    int icolline = 1, icolfill = 8, icoltext = 1;
    bool superpose = false;
  };
  void pages(const Call& c) {
    const Fsblk1& fb = fsblk1;
    const Sttblk1& tb = sttblk1;
    FArray1<int, 3> jazs, jpls;
    for (int k = 1; k <= 3; ++k) {
      jazs(k) = tb.jsttacol(tb.ivazstt(k));
      jpls(k) = tb.jsttacol(tb.ivplstt(k));
    }
    FArray1<int, 2> jazi, jdip, jrak;
    jazi(1) = jazi(2) = fb.jfsacol(fb.ivazi(1));
    jdip(1) = jdip(2) = fb.jfsacol(fb.ivdip(1));
    jrak(1) = jrak(2) = fb.jfsacol(fb.ivrak(1));
    const FsxsttSettings& s = fsxsttset;
    const std::string name(25, ' ');
    const std::string name16 = padded("P1 rake diff", 25);
    fsnx1stanalyse1(c.it1, c.it2, tb.jsttacol(tb.iveustt(1)), tb.jsttacol(tb.iveustt(2)),
                    tb.jsttacol(tb.iveustt(3)), tb.jsttacol(tb.ivr0stt), tb.jsttacol(tb.ivftmstt), jazs, jpls, 0,
                    1, 1, fb.nfs, jazi, jdip, jrak, fb.jfsacol(fb.ividfs), 1, 1, 1, false, s.phirad, s.rmu,
                    c.s0fix == 0.0f ? s.s0fix : c.s0fix, s.s0frac, s.nfric, name, name16, c.icolline, c.icolfill,
                    c.icoltext, c.superpose, c.icmd);
  }
  // Fills the table for the three tensors through the analysis.
  void fill() { analyse("62\n1\n350\n\n99\n"); }
  float& cell(int f, int layer) { return fsxsttblk.rfsxstt.cell(f, 1, layer); }
};

TEST_F(OneTensorTest, Item300OfTensor1) {
  DeviceRecorder rec;
  const std::string out = item(300);
  EXPECT_TRUE(test::has_line(out, " Stress tensor no.      1"));

  // Fault net: 38 great circles, each in the colour of its reference class.
  std::map<int, int> colours;
  int f = 0;
  for (const DeviceCall& c : rec.of(DeviceCall::line)) {
    if (c.x.size() != 40 || !in_net(c, 6.5f, 22.5f)) continue;
    ++f;
    ASSERT_LE(f, 38);
    EXPECT_EQ(c.linecolor, reference_colour(ref(f, 1, 1).drake)) << "fault " << f;
    ++colours[c.linecolor];
  }
  EXPECT_EQ(f, 38);
  EXPECT_EQ(colours[4], 3);
  EXPECT_EQ(colours[6], 14);
  EXPECT_EQ(colours[3], 13);
  EXPECT_EQ(colours[8], 8);

  // Axes net labels in subplot 6.
  std::vector<std::string> right;
  for (const DeviceCall& c : rec.of(DeviceCall::text))
    if (in_box(c, 11.0f, 19.0f, 18.0f, 26.0f)) right.push_back(trimmed(c.str));
  for (const char* l : {"S1,S2,S3", "t3.txt", "ID = 1", "r0 = 0.50"}) EXPECT_EQ(count(right, l), 1) << l;

  // Mohr diagram in 14: three friction lines of slope 0.6, s0 of the
  // touching line 2 sin(phi) / (1 + sin(phi)) with tan(phi) = 0.6, 1, 0.8.
  const double sphi = 0.6 / std::sqrt(1.36);
  const double s0[3] = {2.0 * sphi / (1.0 + sphi), 1.0, 0.8};
  EXPECT_NEAR(fsxsttparam1.rs0line(1), s0[0], 1e-5);
  EXPECT_NEAR(s0[0], 0.679, 0.0005);
  int lines = 0;
  for (const DeviceCall& c : rec.of(DeviceCall::line)) {
    if (c.x.size() != 2 || !in_wide(c, 14)) continue;
    const UV a = to_user(14, c.x[0], c.y[0]), b = to_user(14, c.x[1], c.y[1]);
    if (std::fabs(a.x) > 1e-4 || b.x - a.x < 1e-3) continue;
    const double slope = (b.y - a.y) / (b.x - a.x);
    if (std::fabs(slope - 0.6) > 1e-3) continue;
    EXPECT_NEAR(a.y, 0.6 * (1.0 / s0[lines] - 1.0), 1e-4) << lines;
    ++lines;
  }
  EXPECT_EQ(lines, 3);

  // Mohr points: each fault's id at (sigma, tau) of the reference, inside
  // the outer circle and outside the two inner ones (r0 0.5).
  int points = 0;
  for (const DeviceCall& c : rec.of(DeviceCall::text)) {
    if (!in_wide(c, 14) || c.str.find_first_not_of("0123456789 ") != std::string::npos) continue;
    const int id = std::stoi(c.str);
    const UV u = to_user(14, c.x[0], c.y[0]);
    const test::Reference r = ref(id, 1, 1);
    EXPECT_NEAR(u.x, r.sigma, 1e-4) << id;
    EXPECT_NEAR(u.y, r.tau, 1e-4) << id;
    EXPECT_LT(std::hypot(u.x - 0.5, u.y), 0.5 + 1e-5);
    EXPECT_GT(std::hypot(u.x - 0.25, u.y), 0.25 - 1e-5);
    EXPECT_GT(std::hypot(u.x - 0.75, u.y), 0.25 - 1e-5);
    ++points;
  }
  EXPECT_EQ(points, 38);
  EXPECT_EQ(plt2blk.symbtype, 0);

  // Histogram 2 (0..180 in 2-degree bins): the reference misfits' counts.
  const int h = qorhisblk.ihstftm;
  std::map<int, int> bins;
  for (int i = 1; i <= 38; ++i) ++bins[static_cast<int>(ref(i, 1, 1).drake / 2.0) + 1];
  for (int k = 1; k <= 90; ++k) EXPECT_EQ(blkhst8.nycthst0(k, h), bins[k]) << "bin " << k;
  EXPECT_EQ(blkhst8.modehst0(h), 5);
  EXPECT_EQ(trimmed(blkhst8.labelhst0(6, h)), "N = 38");
}

// Work columns of the boxes against the closed forms of the reference.
TEST_F(OneTensorTest, ActivationCumulativeAndRakeBoxes) {
  const float s0fix = fsxsttset.s0fix;
  {
    item(320);
    double least = 2.0;
    for (int i = 1; i <= 38; ++i) {
      const test::Reference r = ref(i, 1, 1);
      double s = 0.6 / (0.6 * (1.0 - r.sigma) + r.tau);
      if (s > 1.0) s = 1.08;
      least = std::min(least, s);
      EXPECT_NEAR(fsblk1.rfs(i, 11), s, 1e-3) << i;
    }
    EXPECT_NEAR(least, 0.680, 0.0005);
    const AxisDef a = axis(1);
    EXPECT_FLOAT_EQ(a.wau1, 0.6f);
    EXPECT_FLOAT_EQ(a.wau2, 1.1f);
    EXPECT_EQ(a.label, "s0 to activate");
  }
  {
    item(340);
    double most = 0.0;
    for (int i = 1; i <= 38; ++i) {
      const test::Reference r = ref(i, 1, 1);
      const double mu = r.tau / (1.0 / static_cast<double>(s0fix) + r.sigma - 1.0);
      most = std::max(most, mu);
      EXPECT_NEAR(fsblk1.rfs(i, 11), mu, 1e-3) << i;
    }
    EXPECT_NEAR(most, 0.599, 0.0005);
    const AxisDef a = axis(1);
    EXPECT_FLOAT_EQ(a.wau1, 0.0f);
    EXPECT_FLOAT_EQ(a.wau2, 1.1f);
    EXPECT_EQ(a.label, "mu to activate");
  }
  {
    item(310);
    double total = 0.0;
    for (int i = 1; i <= 38; ++i) total += ref(i, 1, 1).drake;
    EXPECT_NEAR(total, 782.94, 0.005);
    EXPECT_NEAR(fsblk1.rfs(38, 11), total, 0.25);
    const AxisDef a = axis(1);
    EXPECT_FLOAT_EQ(a.wau1, 0.0f);
    EXPECT_FLOAT_EQ(a.wau2, 810.0f);
    EXPECT_EQ(a.label, "Cumulative Error (\xA1)");
  }
  {
    DeviceRecorder rec;
    item(370);
    // In subplot 14: predicted then observed rake of plane 1, radians.
    std::vector<DeviceCall> curves;
    for (const DeviceCall& c : rec.of(DeviceCall::line))
      if (c.x.size() == 38 && in_wide(c, 14)) curves.push_back(c);
    ASSERT_EQ(curves.size(), 2u);
    for (int i = 1; i <= 38; ++i) {
      const std::size_t k = static_cast<std::size_t>(i - 1);
      const UV p = to_user(14, curves[0].x[k], curves[0].y[k]);
      const UV o = to_user(14, curves[1].x[k], curves[1].y[k]);
      EXPECT_NEAR(p.x, i, 1e-4);
      EXPECT_NEAR(test::deg_d(p.y), ref(i, 1, 1).prake, 0.02) << i;
      EXPECT_NEAR(test::deg_d(o.y), test::stored_plane(i, 1).rake, 0.02) << i;
      EXPECT_EQ(curves[0].linecolor, 4);
    }
  }
}

TEST_F(OneTensorTest, SplitNetsOfItem360) {
  DeviceRecorder rec;
  item(360);
  int well = 0;
  for (int i = 1; i <= 38; ++i) {
    const bool explained = ref(i, 1, 1).drake <= 15.0;
    well += explained ? 1 : 0;
    EXPECT_EQ(fsblk1.ifs(i, 2), explained ? 1 : 4) << i;
  }
  EXPECT_EQ(well, 17);
  const std::vector<std::string> t = texts(rec);
  EXPECT_EQ(count(t, "N = 38"), 6);
  // the legends under the heading's fourth line (28 - 4.5 x 0.25 cm), the
  // feet of its letters (0.21 of 0.25 cm), a tenth of the text height and
  // the tops of their own letters (0.72 of 0.5 cm) lower: at 26.5 they met
  // the tensor column's number line
  const float y = 28.0f - 4.5f * 0.25f - 0.21f * 0.25f - 0.1f * 0.5f - 0.72f * 0.5f;
  bool left = false, right = false;
  for (const DeviceCall& c : rec.of(DeviceCall::text)) {
    if (trimmed(c.str) == "P1 rake diff =< 15.0")
      left = std::fabs(c.x[0] / kPt - 6.5f) < 0.01f && std::fabs(c.y[0] / kPt - y) < 0.01f;
    if (trimmed(c.str) == "P1 rake diff > 15.0")
      right = std::fabs(c.x[0] / kPt - 14.5f) < 0.01f && std::fabs(c.y[0] / kPt - y) < 0.01f;
  }
  EXPECT_TRUE(left);
  EXPECT_TRUE(right);
}

TEST_F(OneTensorTest, R0MarksAndBoxesOf350) {
  {
    float size = 0.4f;
    ssymbolsize(size, 1);
    int type = 1;
    ssymboltype(type, 1);
    DeviceRecorder rec;
    item(330);
    // Two filled octagons at (0.25, r0) and (38.75, r0), r0 = 0.5.
    std::vector<UV> marks;
    for (const DeviceCall& c : rec.of(DeviceCall::polygon)) {
      if (!in_wide(c, 14) || c.x.size() < 8) continue;
      double x = 0.0, y = 0.0;
      for (std::size_t i = 0; i < 8; ++i) {
        x += static_cast<double>(c.x[i]);
        y += static_cast<double>(c.y[i]);
      }
      marks.push_back(to_user(14, static_cast<float>(x / 8.0), static_cast<float>(y / 8.0)));
    }
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[0].x, 0.25, 1e-3);
    EXPECT_NEAR(marks[1].x, 38.75, 1e-3);
    EXPECT_NEAR(marks[0].y, 0.5, 1e-3);
    EXPECT_NEAR(marks[1].y, 0.5, 1e-3);
    EXPECT_FLOAT_EQ(plt2blk.symbsize, 0.4f);
    EXPECT_EQ(plt2blk.symbtype, 1);
    const AxisDef a = axis(1);
    EXPECT_FLOAT_EQ(a.wau1, -0.1f);
    EXPECT_FLOAT_EQ(a.wau2, 1.1f);
  }
  {
    DeviceRecorder rec;
    item(350);
    bool b13 = false, b14 = false, b15 = false;
    for (const DeviceCall& c : rec.of(DeviceCall::line)) {
      b13 = b13 || (c.x.size() == 38 && in_wide(c, 13));
      b14 = b14 || in_wide(c, 14);
      b15 = b15 || (c.x.size() == 38 && in_wide(c, 15));
    }
    EXPECT_TRUE(b13);
    EXPECT_FALSE(b14);
    EXPECT_TRUE(b15);
    const std::vector<std::string> t = texts(rec);
    EXPECT_EQ(count(t, "North"), 0);
    EXPECT_EQ(count(t, "Reduced Mohr"), 0);
    EXPECT_EQ(axis(7).label, "P1 Rake Difference (\xA1)");
    EXPECT_EQ(axis(3).label, "Fault & Slip nb");
  }
}

TEST_F(OneTensorTest, SuperposedRangeSharesOnePage) {
  DeviceRecorder rec;
  const std::string out = analyse("16\ny\n301\n\n99\n");
  int summaries = 0, newpages = 0;
  for (const auto& l : test::split_lines(out)) {
    summaries += l.rfind(" Stress tensor no.", 0) == 0 ? 1 : 0;
    newpages += l.find("subroutine newpage") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(summaries, 3);
  EXPECT_EQ(newpages, 1);  // the one before the page, asked by the analysis
  const std::vector<std::string> t = texts(rec);
  EXPECT_EQ(count(t, "Command = 301"), 1);
  for (int it = 1; it <= 3; ++it) EXPECT_EQ(count(t, "Data nb " + std::to_string(it) + " from total of 3"), 1);
  EXPECT_EQ(count(t, "P1 rake diff"), 2);  // one misfit box frame: its two Y labels
  int curves = 0, circles = 0;
  for (const DeviceCall& c : rec.of(DeviceCall::line)) {
    curves += c.x.size() == 38 && in_wide(c, 13) ? 1 : 0;
    circles += c.x.size() == 40 && in_net(c, 6.5f, 22.5f) ? 1 : 0;
  }
  EXPECT_EQ(curves, 3);
  EXPECT_EQ(circles, 3 * 38);
}

// Two tensors superposed whose own boxes would take different extents: one
// frame on the union of the extents, one set of annotations and labels,
// both tensors' curves (bars) inside it.  Tensor 1 keeps the computed
// values; tensor 2 gets values that stretch its own box.
TEST_F(OneTensorTest, SuperposedTensorsShareOneScale) {
  fill();
  const Fsxsttblk& k = fsxsttblk;
  auto cell2 = [](int f, int layer) -> float& { return fsxsttblk.rfsxstt.cell(f, 2, layer); };
  struct Case {
    int icmd, isub;     // command and the subplot of the box
    const char* label;  // its Y label, on its left and right sides
    float lo, hi;       // the union: Y bounds of the box
    const char* why;
  };
  const Case cases[] = {
      {310, 14, "Cumulative Error (\xA1)", 0.0f, 3810.0f,
       "cumulative: tensor 1 to 810 alone (782.94), tensor 2 to 3810 (38 x 100)"},
      {320, 14, "s0 to activate", 0.2f, 1.1f, "s0: tensor 1 from 0.6 alone, tensor 2 from 0.2 (0.25)"},
      {340, 13, "mu to activate", 0.0f, 1.5f, "mu: tensor 1 to 1.1 alone, tensor 2 to 1.5 (1.43)"},
      {300, 13, "N", 0.0f, 38.0f, "histogram: tensor 2's 38 misfits in one bin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fill();
    for (int i = 1; i <= 38; ++i) {
      cell2(i, k.kftm) = c.icmd == 310 ? 100.0f : 10.0f;
      cell2(i, k.ksign(1)) = cell(i, k.ksign(1));
      cell2(i, k.ktau(1)) = cell(i, k.ktau(1));
    }
    cell2(1, k.ksign(1)) = 0.0f;
    cell2(1, k.ktau(1)) = c.icmd == 320 ? 1.8f : 1.43f;
    DeviceRecorder rec;
    run("", [&] { pages({1, 2, c.icmd, c.icmd == 340 ? 0.5f : 0.0f, 1, 8, 1, true}); });
    if (c.icmd == 300) {
      EXPECT_FLOAT_EQ(blkhst8.ymaxhst0(qorhisblk.ihstftm), c.hi);
    } else {
      EXPECT_FLOAT_EQ(axis(1).wau1, c.lo);
      EXPECT_FLOAT_EQ(axis(1).wau2, c.hi);
    }
    // one frame: its label once on each side, no text drawn twice in place
    const std::vector<std::string> t = texts(rec);
    EXPECT_EQ(count(t, c.label), 2);
    const auto all = rec.of(DeviceCall::text);
    for (std::size_t a = 0; a < all.size(); ++a) {
      if (!in_wide(all[a], c.isub)) continue;
      if (trimmed(all[a].str).find_first_not_of("0123456789") == std::string::npos) continue;  // ids
      for (std::size_t b = a + 1; b < all.size(); ++b)
        EXPECT_FALSE(all[a].str == all[b].str && all[a].x[0] == all[b].x[0] && all[a].y[0] == all[b].y[0])
            << "drawn twice: " << trimmed(all[a].str);
    }
    // every point of both tensors' curves (bars: filled polygons) within
    // the frame
    int drawn = 0;
    for (const DeviceCall& l : rec.calls) {
      const bool bar = c.icmd == 300 && l.kind == DeviceCall::polygon;
      const bool curve = l.kind == DeviceCall::line && l.x.size() >= 38;
      if (!(bar || curve) || !in_wide(l, c.isub)) continue;
      ++drawn;
      for (std::size_t i = 0; i < l.x.size(); ++i) {
        const UV u = to_user(c.isub, l.x[i], l.y[i]);
        EXPECT_GE(u.y, static_cast<double>(c.lo) - 1e-3) << i;
        EXPECT_LE(u.y, static_cast<double>(c.hi) + 1e-3) << i;
      }
    }
    EXPECT_GE(drawn, 2) << "curves or bars of both tensors";
  }
}

// The misfit classes: bounds belong to the lower class; a misfit below the
// lowest bound is reported and drawn in the out-of-range colour.
TEST_F(OneTensorTest, MisfitClasses) {
  fill();
  struct Case {
    float e;
    int colour;
  };
  for (const Case& c : {Case{0.0f, 4}, Case{5.0f, 4}, Case{5.0001f, 6}, Case{180.0f, 8}}) {
    cell(1, fsxsttblk.kftm) = c.e;
    tc_.clear();
    fsnx1_classify(1);
    EXPECT_EQ(fsblk1.ifs(1, 3), c.colour) << c.e;
    EXPECT_EQ(tc_.out().find("ERROR"), std::string::npos) << c.e;
  }
  fsxsttparam1.rvaluelevel(0) = 1.0f;
  for (int i = 2; i <= 38; ++i) cell(i, fsxsttblk.kftm) = 10.0f;
  cell(1, fsxsttblk.kftm) = 0.5f;
  const std::string out = run("\n", [] { fsnx1_classify(1); });
  for (const char* l : {" fault slip index =      1", " stress     index =      1", " Error     =      0.500",
                        " Error max =    180.001", " Error min =      1.000", " => ERROR IS OUT OF RANGE",
                        " => USING COLOR =      7"})
    EXPECT_TRUE(test::has_line(out, l)) << l;
  EXPECT_EQ(fsblk1.ifs(1, 3), 7);
  size_t pauses = 0;
  for (std::size_t at = out.find("HIT RETURN"); at != std::string::npos; at = out.find("HIT RETURN", at + 1)) ++pauses;
  EXPECT_EQ(pauses, 1u) << out;

  // Colour codes 0 and 1 classify nothing.
  for (int code : {0, 1}) {
    fsxsttparam1.icolorcode = code;
    fsblk1.ifs(1, 3) = -5;
    run("", [this] { pages({1, 1, 350}); });
    EXPECT_EQ(fsblk1.ifs(1, 3), -5) << code;
  }
}

// Axis bounds of the boxes from their extreme values.
TEST_F(OneTensorTest, BoxBounds) {
  fill();
  const Fsxsttblk& k = fsxsttblk;
  struct Case {
    int icmd;
    float sigma, tau, misfit;  // fault 1's values; the others as computed
    float s0fix;
    float lo, hi;
    const char* why;
  };
  for (const Case& c : {Case{320, 0.0f, 1.8f, -1.0f, 0.0f, 0.2f, 1.1f, "s0 minimum 0.25"},
                        Case{340, 0.0f, 1.43f, -1.0f, 0.5f, 0.0f, 1.5f, "mu maximum 1.43"}}) {
    SCOPED_TRACE(c.why);
    cell(1, k.ksign(1)) = c.sigma;
    cell(1, k.ktau(1)) = c.tau;
    run("", [&] { pages({1, 1, c.icmd, c.s0fix}); });
    const AxisDef a = axis(1);
    EXPECT_FLOAT_EQ(a.wau1, c.lo);
    EXPECT_FLOAT_EQ(a.wau2, c.hi);
  }
  // sigma 1, tau 0 (normal along S1): the s0 denominator is 0, drawn at 1.08.
  cell(1, k.ksign(1)) = 1.0f;
  cell(1, k.ktau(1)) = 0.0f;
  run("", [this] { pages({1, 1, 320}); });
  EXPECT_FLOAT_EQ(fsblk1.rfs(1, 11), 1.08f);

  // The cumulative axis ends at the next multiple of 30 above the total.
  struct Total {
    float total;
    float end;
  };
  for (const Total& t : {Total{75.0f, 90.0f}, Total{60.0f, 90.0f}, Total{0.0f, 30.0f}}) {
    for (int i = 1; i <= 38; ++i) cell(i, k.kftm) = i == 1 ? t.total : 0.0f;
    run("", [this] { pages({1, 1, 310}); });
    EXPECT_FLOAT_EQ(axis(1).wau2, t.end) << t.total;
  }

  // No fault at all (the analysis refuses it; the pages still read no row
  // 0 and draw no curve): the cumulative axis ends at 30.
  fsblk1.nfs = 0;
  for (int icmd : {310, 320, 330, 340, 350, 352, 370}) {
    DeviceRecorder rec;
    const std::string out = run("", [icmd, this] { pages({1, 1, icmd}); });
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << icmd;
    for (const DeviceCall& c : rec.of(DeviceCall::line)) {
      EXPECT_FALSE(in_wide(c, 13) && c.x.size() == 1) << icmd;
    }
    if (icmd == 310) {
      EXPECT_FLOAT_EQ(axis(1).wau2, 30.0f);
    }
  }
  fsblk1.nfs = 38;
}

// mu to activate with s0fix 1 and a fault whose normal stress is 0: its
// value is left out of the bound and of the curve; no message, no
// non-finite number drawn.
TEST_F(OneTensorTest, MuWithZeroDenominator) {
  fill();
  const Fsxsttblk& k = fsxsttblk;
  cell(1, k.ksign(1)) = 0.0f;
  cell(1, k.ktau(1)) = 0.3f;
  double most = 1.0;
  for (int i = 2; i <= 38; ++i) most = std::max(most, static_cast<double>(cell(i, k.ktau(1))) /
                                      static_cast<double>(cell(i, k.ksign(1))));
  DeviceRecorder rec;
  const std::string out = run("", [this] { pages({1, 1, 340, 1.0f}); });
  EXPECT_FALSE(std::isfinite(fsblk1.rfs(1, 11)));
  EXPECT_NEAR(axis(1).wau2, (std::floor(10.0 * most) + 1.0) / 10.0, 1e-6);
  EXPECT_EQ(out.find("WARNING"), std::string::npos);
  EXPECT_EQ(out.find("ERROR"), std::string::npos);
  for (const DeviceCall& c : rec.calls)
    for (std::size_t i = 0; i < c.x.size(); ++i) ASSERT_TRUE(std::isfinite(c.x[i]) && std::isfinite(c.y[i]));
  int runs = 0;
  for (const DeviceCall& c : rec.of(DeviceCall::line)) runs += c.x.size() == 37 && in_wide(c, 13) ? 1 : 0;
  EXPECT_EQ(runs, 1);
}

// Attributes left by a page, an empty range, more than two planes.
TEST_F(OneTensorTest, AttributesRangeAndPlanes) {
  fill();
  int v = 5;
  ssymboltype(v, 1);
  run("", [this] { pages({1, 1, 300, 0.0f, 2, 5, 6}); });
  EXPECT_EQ(plt2blk.symbtype, 0);
  EXPECT_EQ(plt2blk.linecolor, 2);
  EXPECT_EQ(plt2blk.fillcolor, 5);
  EXPECT_EQ(plt2blk.textcolor, 6);

  {
    const int level = runinfo2com.routlevel;
    DeviceRecorder rec;
    const std::string out = run("", [this] { pages({2, 1, 300}); });
    EXPECT_EQ(out, "");
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(runinfo2com.routlevel, level);
  }
  // 345: nets 3 and 2, Mohr 7, misfit 29, s0 27, mu 28, rakes 30; with three
  // planes per datum no s0 and no mu box.
  auto boxes = [](const DeviceRecorder& rec) {
    std::map<std::string, int> labels;
    for (const DeviceCall& c : rec.of(DeviceCall::text)) ++labels[trimmed(c.str)];
    return labels;
  };
  for (int planes : {1, 3}) {
    SCOPED_TRACE(planes);
    fsblk1.nmultfs = planes;
    DeviceRecorder rec;
    run("", [this] { pages({1, 1, 345}); });
    const auto l = boxes(rec);
    EXPECT_EQ(l.count("s0 to activate") > 0, planes == 1);
    EXPECT_EQ(l.count("mu to activate") > 0, planes == 1);
    EXPECT_GT(l.count("Rake"), 0u);
    EXPECT_GT(l.count("Reduced Mohr"), 0u);
    EXPECT_GT(l.count("S1,S2,S3"), 0u);
    EXPECT_GT(l.count("P1 rake diff"), 0u);
  }
  fsblk1.nmultfs = 1;
}

// The event as a fault-plane solution under its own tensor: both planes on
// the Mohr diagram, each in its colour.
TEST_F(AnalysisTest, EventPlanesOnTheMohrDiagram) {
  read_event_faults();
  read_event_tensor();
  run("\n\n", [] {
    std::string name = "fsxstt.ps";
    plinit(name, 2);
  });
  DeviceRecorder rec;
  analyse("57\ny\n17\n1\n301\n\n99\n");
  std::map<int, UV> at;
  for (const DeviceCall& c : rec.of(DeviceCall::text)) {
    if (trimmed(c.str) != "1" || !in_wide(c, 14)) continue;
    at[c.linecolor] = to_user(14, c.x[0], c.y[0]);
  }
  ASSERT_EQ(at.size(), 2u);
  const test::Reference p1 = ref(1, 1, 1), p2 = ref(1, 1, 2);
  EXPECT_NEAR(at[4].x, 0.4876, 2e-4);
  EXPECT_NEAR(at[4].y, 0.4998, 2e-4);
  EXPECT_NEAR(at[2].x, 0.5084, 2e-4);
  EXPECT_NEAR(at[2].y, 0.4999, 2e-4);
  EXPECT_NEAR(at[4].x, p1.sigma, 2e-4);
  EXPECT_NEAR(at[2].y, p2.tau, 2e-4);
  // The fault net shows the datum twice, each plane in its colour.
  std::vector<int> circles;
  for (const DeviceCall& c : rec.of(DeviceCall::line))
    if (c.x.size() == 40 && in_net(c, 6.5f, 22.5f)) circles.push_back(c.linecolor);
  EXPECT_EQ(circles, (std::vector<int>{4, 2}));
  EXPECT_EQ(plt2blk.linecolor, 1);
  EXPECT_EQ(plt2blk.fillcolor, 8);
}

}  // namespace
}  // namespace qor
