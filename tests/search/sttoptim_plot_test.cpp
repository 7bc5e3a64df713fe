// The plots of the tensor optimisation: pages, the axes the diagram leaves
// behind, and what reaches the device for one tensor.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "plot/axes.hpp"
#include "plot/device.hpp"
#include "search/sttoptim_support.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"
#include "support/device_recorder.hpp"

namespace qor {
namespace {

using test::OptimSession;
using test::count_of;
using test::has_line;

class OptimPlot : public OptimSession {
 protected:
  void three_tensors() {
    put_t0_faults();
    put("tensors.txt", test::tensor_file_200({"30 40 20 0.2", "35 45 20 0.5", "30 40 10 0.5"}));
    std::vector<std::string> ls = test::read_faults("faults.txt");
    const auto t = test::read_tensors("tensors.txt");
    ls.insert(ls.end(), t.begin(), t.end());
    session(ls);
  }
};

// The plot file opens with the proposed name; its settings question and its
// name take the empty answers; "20" and one line close it.
TEST_F(OptimPlot, SuperposedRunHasOnePageSeparateRunsOneEach) {
  struct Case {
    const char* why;
    std::vector<std::string> kb;
    int pages;
    int page_questions;
  };
  const Case cases[] = {
      {"superposed", {"100", "", "", "20", "", "99"}, 1, 0},
      {"one page per tensor", {"16", "n", "100", "", "", "", "", "20", "", "99"}, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    three_tensors();
    const std::string out = command(c.kb);
    EXPECT_TRUE(has_line(out, " Default = sttoptim.ps")) << out;
    EXPECT_EQ(count_of(out, "IT IS SUGGESTED TO CLEAR THE PLOT"), c.page_questions);
    EXPECT_EQ(sttblk1.nstt, 6);
    const std::string ps = test::TempDir::read(dir.name("sttoptim.ps"));
    EXPECT_EQ(count_of(ps, "showpage"), c.pages);
    EXPECT_EQ(count_of(ps, "nan"), 0);
    EXPECT_EQ(count_of(ps, "inf"), 0);
    EXPECT_TRUE(test::gs_accepts(dir.name("sttoptim.ps")));
  }
}

// Any answer from 100 to 400 opens the plot file (or asks for a page when
// it is open), also one that names no command; only 100, 200, 300, 400 run.
TEST_F(OptimPlot, AnswersUpTo400OpenThePlotFile) {
  struct Case {
    const char* why;
    std::vector<std::string> kb;
    int page_questions;
  };
  const Case cases[] = {
      {"150 opens it", {"150", "", "", "20", "", "99"}, 0},
      {"150 with the file open asks for a page", {"30", "", "", "150", "", "20", "", "99"}, 1},
      {"401 does not", {"401", "99"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    session_t0("30 40 20 0.2");
    const std::string out = command(c.kb);
    EXPECT_EQ(std::filesystem::exists(dir.name("sttoptim.ps")), c.kb.size() > 2);
    EXPECT_EQ(count_of(out, "IT IS SUGGESTED TO CLEAR THE PLOT"), c.page_questions);
    EXPECT_EQ(count_of(out, "TENSORS OPTIMISATION DONE"), 0);
    EXPECT_EQ(sttblk1.nstt, 1);
    std::filesystem::remove(dir.name("sttoptim.ps"));
  }
}

TEST_F(OptimPlot, SingleTrialDrawsOnlyFiniteNumbers) {
  session_t0("30 40 20 0.5");
  command({"63", "1", "400", "", "", "20", "", "99"});
  const std::string ps = test::TempDir::read(dir.name("sttoptim.ps"));
  EXPECT_GT(ps.size(), 1000u);
  EXPECT_EQ(count_of(ps, "nan"), 0);
  EXPECT_EQ(count_of(ps, "inf"), 0);
  EXPECT_TRUE(test::gs_accepts(dir.name("sttoptim.ps")));
}

struct Axis {
  float usa1, usa2, wau1, wau2, waud, walas;
  std::string walab;
  int nawdig, nasubint, nlabintk;
};
Axis axis(int i) {
  Axis a{};
  s1axis1(a.usa1, a.usa2, a.wau1, a.wau2, a.waud, a.walas, a.walab, a.nawdig, a.nasubint, a.nlabintk, i, 3);
  g1axbd(a.usa1, a.usa2, i);
  return a;
}

TEST_F(OptimPlot, DiagramAxesStayInTheAxesSet) {
  session_t0("30 40 20 0.2");
  const Axis a7 = axis(7);
  const Axis a11 = axis(11);
  command({"200", "", "", "400", "", "20", "", "99"});
  EXPECT_EQ(stripped(axis(10).walab), "Theta");
  const Axis a1 = axis(1);
  EXPECT_FLOAT_EQ(a1.usa1, -anglerad.pi_2);
  EXPECT_FLOAT_EQ(a1.usa2, anglerad.pi_2);
  EXPECT_EQ(a1.wau1, -90.0f);
  EXPECT_EQ(a1.wau2, 90.0f);
  EXPECT_EQ(stripped(a1.walab), "Psi");
  EXPECT_EQ(a1.waud, a11.waud);
  EXPECT_EQ(a1.walas, a11.walas);
  EXPECT_EQ(a1.nawdig, a11.nawdig);
  EXPECT_EQ(a1.nasubint, a11.nasubint);
  EXPECT_EQ(a1.nlabintk, a11.nlabintk);
  // up to 180, the largest misfit: a top of 150 let the theta curve of
  // tests/e2e/optim_theta_plot run out of its box to 156
  const Axis a2 = axis(2);
  EXPECT_EQ(a2.usa1, a7.usa1);
  EXPECT_EQ(a2.usa2, 180.0f);
  EXPECT_EQ(a2.wau1, a7.wau1);
  EXPECT_EQ(a2.wau2, 180.0f);
  EXPECT_EQ(a2.waud, a7.waud);
  EXPECT_EQ(a2.walas, a7.walas);
  EXPECT_EQ(a2.nawdig, a7.nawdig);
  EXPECT_EQ(stripped(a2.walab), "100% Avg P1 rake diff");
}

TEST_F(OptimPlot, PhiRunRelabelsAxis11) {
  session_t0("30 50 20 0.5");
  command({"300", "", "", "20", "", "99"});
  EXPECT_EQ(stripped(axis(11).walab), "Phi");
}

// Device box of the user box of a subplot, widened by a margin (points).
struct Box {
  float x0, x1, y0, y1;
  bool holds(const test::DeviceCall& c) const {
    for (std::size_t i = 0; i < c.x.size(); ++i)
      if (c.x[i] < x0 || c.x[i] > x1 || c.y[i] < y0 || c.y[i] > y1) return false;
    return true;
  }
};
// The box is the user box last stored in box form (the diagram), or the
// square about the unit net (xu, yu given).
Box device_box(int isub, float margin, std::array<float, 2> xu = {}, std::array<float, 2> yu = {}) {
  ssubplot(isub, 1);
  if (xu[0] == xu[1]) {
    xu = {plt1blk.usextr(1, isub), plt1blk.usextr(2, isub)};
    yu = {plt1blk.usextr(3, isub), plt1blk.usextr(4, isub)};
  }
  float xd[2], yd[2];
  us2de(xd, yd, xu.data(), yu.data(), 2);
  return {std::min(xd[0], xd[1]) - margin, std::max(xd[0], xd[1]) + margin, std::min(yd[0], yd[1]) - margin,
          std::max(yd[0], yd[1]) + margin};
}
float length(const test::DeviceCall& c) { return std::hypot(c.x[1] - c.x[0], c.y[1] - c.y[0]); }

TEST_F(OptimPlot, OneTensorReachesTheDevice) {
  session_t0("30 40 20 0.2");
  std::vector<test::DeviceCall> calls;
  int saved_colour = 0;
  float symbol_pt = 0.0f;
  {
    test::DeviceRecorder rec;
    command({"100", "", "", "99"});
    calls = rec.calls;
    saved_colour = plt2blk.linecolor;
    lengthcm2de(symbol_pt, plt2blk.symbsize);
  }
  ASSERT_EQ(sttblk1.nstt, 2);
  const Box diagram = device_box(13, symbol_pt);
  int curves = 0, triangles = 0, squares = 0;
  // the curve runs across the diagram; misfits above 150 leave its box
  Box across = diagram;
  across.y0 = -1e9f;
  across.y1 = 1e9f;
  for (const auto& c : calls) {
    if (c.kind != test::DeviceCall::line) continue;
    if (c.x.size() == 361 && across.holds(c)) {
      ++curves;
      EXPECT_EQ(c.linecolor, saved_colour);
    }
    if (!diagram.holds(c)) continue;
    const bool closed = c.x.size() >= 4 && c.x.front() == c.x.back() && c.y.front() == c.y.back();
    if (closed && c.x.size() == 4 && c.linecolor == 4) ++triangles;
    if (closed && c.x.size() == 5 && c.linecolor == 2) ++squares;
  }
  EXPECT_EQ(curves, 1);
  EXPECT_EQ(triangles, 1);
  EXPECT_EQ(squares, 1);
  // device points are written with two decimals
  constexpr float kStrokeTol = 0.02f;
  // trial axes: a plus or a cross each, two strokes as long as a quarter of
  // the symbol size, in each axis net
  for (const int isub : {6, 2, 5}) {
    SCOPED_TRACE(isub);
    const Box net = device_box(isub, 1.0f, {-1.0f, 1.0f}, {-1.0f, 1.0f});
    int strokes = 0;
    for (const auto& c : calls)
      if (c.kind == test::DeviceCall::line && c.x.size() == 2 && net.holds(c) &&
          std::fabs(length(c) - symbol_pt / 4.0f) < kStrokeTol && c.linecolor == saved_colour)
        ++strokes;
    EXPECT_EQ(strokes, 2 * 361);
  }
}

}  // namespace
}  // namespace qor
