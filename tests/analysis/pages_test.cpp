// The pages of all tensors against all faults, seen through the device
// recorder, and the tensor table, against the double-precision misfit
// reference of the misfit tests (A&R planes; T = S diag(1, 1 - r0, 0) S^T).
// Page geometry from the standard layout: subplot 22 is the box 14 x 22 cm
// at (3.5, 3.5) cm, subplot 7 the box 6 x 6 cm at (3.5, 3.5) cm, subplot 3
// the net of radius 3 cm centred at (6.5, 22.5) cm; 28.35 device points per
// cm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "analysis/analysis_detail.hpp"
#include "analysis_fixture.hpp"
#include "histograms/histograms.hpp"
#include "platform/stop.hpp"
#include "plot/axes.hpp"
#include "shell/text.hpp"
#include "support/device_recorder.hpp"
#include "support/rendered_page.hpp"

namespace qor {
namespace {

using test::AnalysisTest;
using test::DeviceCall;
using test::DeviceRecorder;

constexpr float kPt = 28.35f;     // device points per cm
constexpr float kTolPt = 0.02f;   // device rounding of a vertex, points

// Default level bounds and colours: Blue to 5 degrees, Magenta to 15,
// Green to 30, Grey20 beyond.
int reference_colour(double m) { return m <= 5.0 ? 4 : m <= 15.0 ? 6 : m <= 30.0 ? 3 : 8; }

// Individual misfit of fault f under tensor t: the rake difference of the
// plane chosen.
double reference_misfit(int f, int t, int plane) {
  return test::reference(test::stored_tensor(t), test::stored_plane(f, plane)).drake;
}

// ftm of each row of the last tensor table of a transcript.
std::map<int, double> listed_ftm(const std::string& out) {
  static const std::regex row(R"( \| *(\d+)\| *([0-9.]+)\|)");
  std::map<int, double> got;
  const std::string last = test::after_last(out, "Stress tensors parameters");
  for (std::sregex_iterator it(last.begin(), last.end(), row), end; it != end; ++it) {
    got[std::stoi((*it)[1])] = std::stod((*it)[2]);
  }
  return got;
}

bool near_pt(float got, float cm) { return std::fabs(got - cm * kPt) < kTolPt; }

// A polygon whose vertices are the paper points xs, ys (cm).
bool polygon_at(const DeviceCall& c, const std::vector<float>& xs, const std::vector<float>& ys) {
  if (c.x.size() != xs.size()) return false;
  for (std::size_t i = 0; i < xs.size(); ++i)
    if (!near_pt(c.x[i], xs[i]) || !near_pt(c.y[i], ys[i])) return false;
  return true;
}

class PagesTest : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    read_crete();
    read_t3();
  }
  // Opens the plot file with its defaults before the command runs.
  void open_plot() {
    run("\n\n", [] {
      std::string name = "fsxstt.ps";
      plinit(name, 2);
    });
    ASSERT_EQ(iocom.iplotopen, 1);
  }
};

// The reference itself, on the counts and margins the page relies on.
TEST_F(PagesTest, ReferenceClassesOfCrete) {
  const int want[3][4] = {{3, 14, 13, 8}, {6, 8, 13, 11}, {5, 10, 9, 14}};  // Blue, Magenta, Green, Grey20
  const double means[3] = {20.604, 22.120, 25.256};
  for (int t = 1; t <= 3; ++t) {
    SCOPED_TRACE(t);
    std::map<int, int> count;
    double sum = 0.0;
    for (int f = 1; f <= 38; ++f) {
      const double m = reference_misfit(f, t, 1);
      sum += m;
      ++count[reference_colour(m)];
      for (double bound : {5.0, 15.0, 30.0}) EXPECT_GT(std::fabs(m - bound), 0.05) << "fault " << f;
    }
    EXPECT_EQ(count[4], want[t - 1][0]);
    EXPECT_EQ(count[6], want[t - 1][1]);
    EXPECT_EQ(count[3], want[t - 1][2]);
    EXPECT_EQ(count[8], want[t - 1][3]);
    EXPECT_NEAR(sum / 38.0, means[t - 1], 0.0005);
  }
}

TEST_F(PagesTest, MisfitMatrixPage) {
  open_plot();
  int v = 5;
  sfillcolor(v, 1);
  v = 2;
  slinecolor(v, 1);
  v = 0;
  sfillstyle(v, 1);
  DeviceRecorder rec;
  const std::string out = analyse("210\n\n99\n");

  std::vector<DeviceCall> legend, cells;
  for (const DeviceCall& c : rec.of(DeviceCall::polygon)) {
    (c.x[0] >= 18.0f * kPt ? legend : cells).push_back(c);
  }

  // Legend: four squares from 25.0 cm down, their bounds beside them (the
  // legend's place and sizes: LegendClearOfTheFaultAnnotations).
  const int colours[4] = {4, 6, 3, 8};
  const char* bounds[4] = {"5.0", "15.0", "30.0", "180.0"};
  ASSERT_EQ(legend.size(), 4u);
  for (int l = 1; l <= 4; ++l) {
    SCOPED_TRACE(l);
    EXPECT_EQ(legend[l - 1].fillcolor, colours[l - 1]);
    EXPECT_EQ(legend[l - 1].fillstyle, 1);
    int found = 0;
    for (const DeviceCall& c : rec.of(DeviceCall::text)) found += trimmed(c.str) == bounds[l - 1] ? 1 : 0;
    EXPECT_EQ(found, 1);
  }

  // Cells: fault by fault, tensors 1 to 3 in each, the square of side 1
  // centred on (t, f) in the user box 0..4 by 0..39.
  ASSERT_EQ(cells.size(), 114u);
  for (int f = 1; f <= 38; ++f) {
    for (int t = 1; t <= 3; ++t) {
      SCOPED_TRACE("fault " + std::to_string(f) + " tensor " + std::to_string(t));
      const DeviceCall& c = cells[static_cast<std::size_t>((f - 1) * 3 + (t - 1))];
      auto xc = [](double u) { return static_cast<float>(3.5 + 14.0 * u / 4.0); };
      auto yc = [](double u) { return static_cast<float>(3.5 + 22.0 * u / 39.0); };
      EXPECT_TRUE(polygon_at(c, {xc(t - 0.5), xc(t + 0.5), xc(t + 0.5), xc(t - 0.5), xc(t - 0.5)},
                             {yc(f - 0.5), yc(f - 0.5), yc(f + 0.5), yc(f + 0.5), yc(f - 0.5)}));
      EXPECT_EQ(c.fillcolor, reference_colour(reference_misfit(f, t, 1)));
      EXPECT_EQ(c.fillstyle, 1);
      EXPECT_EQ(c.linecolor, 1);
      EXPECT_FALSE(c.path.fill_only) << "cells 3.5 cm wide keep their outline";
    }
  }
  EXPECT_EQ(plt2blk.fillcolor, 5);
  EXPECT_EQ(plt2blk.linecolor, 2);
  EXPECT_EQ(plt2blk.fillstyle, 0);

  // The listing: the global misfit is the mean of the individual ones.
  const auto ftm = listed_ftm(out);
  ASSERT_EQ(ftm.size(), 3u) << out;
  for (int t = 1; t <= 3; ++t) {
    double sum = 0.0;
    for (int f = 1; f <= 38; ++f) sum += reference_misfit(f, t, 1);
    EXPECT_NEAR(ftm.at(t), sum / 38.0, 0.01) << t;
  }
  EXPECT_TRUE(test::has_line(
      out, " |  1|  20.60| 0.500|  60.0|   0.0|   0.0|   0.0|  90.0|  60.0|   0.0| 150.0|   0.0|"));
}

// The legend of the matrix beside the fault axis' right annotations, on
// pages 210 and 205, with the 38 Crete faults (two-digit annotations) and
// with 1000 faults (the annotation "1000" at the top, beside the first
// square): the four squares in one column from 25.0 cm down, each bound
// text at least 6 pt after its square, every text ending 0.6 cm inside the
// sheet, and every annotation of the right side that stands beside the
// legend at least 0.3 of its height clear of the squares.  Beside two-digit
// annotations the texts keep the page's text height (14 pt).
TEST_F(PagesTest, LegendClearOfTheFaultAnnotations) {
  {
    // 1000 faults: the Crete faults over and over, numbered on
    std::ifstream in(test::kData + "/faults/crete_100_3.txt");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 40u);
    std::ofstream out("f1000.txt");
    out << lines[0] << "\n" << lines[1] << "\n";
    for (int k = 0; k < 1000; ++k) {
      std::string row = lines[2 + static_cast<std::size_t>(k % 38)];
      row = row.substr(0, row.find_last_of('\t') + 1) + std::to_string(k + 1);
      out << row << "\n";
    }
  }
  const float right_edge = 595.0f / kPt - 0.6f;
  const char* bounds[4] = {"5.0", "15.0", "30.0", "180.0"};
  struct Case {
    int faults;
    const char* page;
    bool full_size;
  };
  for (const Case& c : {Case{38, "210", true}, Case{38, "205", true}, Case{1000, "210", false},
                        Case{1000, "205", false}}) {
    SCOPED_TRACE(std::to_string(c.faults) + " faults, page " + c.page);
    if (c.faults == 1000) {
      run("3\n1000\nf1000.txt\n99\n99\n", [] { fsread0(0); });
      ASSERT_EQ(fsblk1.nfs, 1000);
    }
    open_plot();
    DeviceRecorder rec;
    analyse(std::string(c.page) + "\n\n99\n");
    std::vector<RowArea> squares;
    for (const DeviceCall& p : rec.of(DeviceCall::polygon)) {
      if (p.x[0] < 18.0f * kPt) continue;
      RowArea b;
      b.x0 = p.x[0] / kPt;
      b.x1 = p.x[1] / kPt;
      b.y0 = p.y[0] / kPt;
      b.y1 = p.y[2] / kPt;
      squares.push_back(b);
    }
    ASSERT_EQ(squares.size(), 4u);
    std::vector<DeviceCall> texts, annotations;
    for (const DeviceCall& t : rec.of(DeviceCall::text)) {
      const std::string s = trimmed(t.str);
      if (t.x[0] > 18.0f * kPt && t.justif == -5 && t.y[0] < 26.0f * kPt) {
        texts.push_back(t);
      } else if (t.x[0] > 17.5f * kPt && t.angle == 0.0f && !s.empty() &&
                 s.find_first_not_of("0123456789") == std::string::npos) {
        annotations.push_back(t);
      }
    }
    ASSERT_EQ(texts.size(), 4u);
    for (std::size_t l = 0; l < 4; ++l) {
      SCOPED_TRACE(bounds[l]);
      const RowArea& q = squares[l];
      EXPECT_NEAR(q.x0, squares[0].x0, 1e-3f) << "one column";
      EXPECT_NEAR(q.x1 - q.x0, 0.5f, 1e-3f);
      EXPECT_NEAR(q.y0, 25.0f - static_cast<float>(l), 1e-3f);
      EXPECT_NEAR(q.y1 - q.y0, 0.5f, 1e-3f);
      const DeviceCall& t = texts[l];
      EXPECT_EQ(trimmed(t.str), bounds[l]);
      EXPECT_EQ(t.justif, -5);
      EXPECT_NEAR(t.y[0] / kPt, q.y0 + 0.25f, 1e-3f);
      EXPECT_GE(t.x[0] - q.x1 * kPt, 6.0f - kTolPt) << "6 pt after the square";
      EXPECT_LE(t.x[0] / kPt + text_width(bounds[l], t.height), right_edge + 1e-4f);
      if (c.full_size) {
        EXPECT_EQ(static_cast<int>(t.height * kPt), 14);
      }
      EXPECT_GE(t.height * kPt, 9.0f) << "readable";
    }
    bool thousand = false;
    for (const DeviceCall& a : annotations) {
      const std::string s = trimmed(a.str);
      thousand = thousand || s == "1000";
      const RowArea b = text_extent(a.x[0] / kPt, a.y[0] / kPt, a.justif, s, a.height);
      const float clear = 0.3f * a.height;
      for (const RowArea& q : squares) {
        if (b.y0 - clear >= q.y1 || b.y1 + clear <= q.y0) continue;
        EXPECT_LE(b.x1 + clear, q.x0 + 1e-4f) << s << " beside the square at " << q.y0;
      }
    }
    EXPECT_EQ(thousand, c.faults == 1000);
    run("\n", [] { plend(); });
  }
}

// Many tensors: on page 210 the 14 cm of subplot 22 hold 400 cells, each
// 0.99 point wide, less than four line widths (4 x 0.57 point).  Outlined,
// they would cover the matrix with black; filled only, the matrix shows the
// misfit colours.  Measured on the page rendered by Ghostscript at 150 dpi:
// the pixels inside the cells' extent (2 pixels in from each edge) whose
// three channels all lie below 64 (Blue, the darkest level colour, has 127
// in its blue channel), and the legend squares, which keep their outline.
TEST_F(PagesTest, ThinMatrixCellsAreFilledWithoutOutline) {
  constexpr int kTensors = 400;
  {
    std::ofstream t("t400.txt");
    t << "'many tensors'\n'theta' 'phi' 'psi' 'r0'\n";
    unsigned v = 12345u;  // a linear congruential sequence: any spread of tensors will do
    auto next = [&v](double lo, double hi) {
      v = v * 1103515245u + 12345u;
      return lo + (hi - lo) * static_cast<double>((v >> 8) & 0xffffu) / 65535.0;
    };
    for (int k = 0; k < kTensors; ++k)
      t << next(0, 360) << " " << next(0, 180) << " " << next(-90, 90) << " " << next(0, 1) << "\n";
  }
  read_tensors("t400.txt");
  ASSERT_EQ(sttblk1.nstt, kTensors);
  open_plot();
  {
    DeviceRecorder rec;
    analyse("210\n\n99\n");
    int cells = 0, legend = 0;
    for (const DeviceCall& c : rec.of(DeviceCall::polygon)) {
      if (c.x[0] >= 18.0f * kPt) {
        ++legend;
        EXPECT_FALSE(c.path.fill_only) << "a legend square keeps its outline";
      } else {
        ++cells;
        EXPECT_TRUE(c.path.fill_only);
      }
    }
    EXPECT_EQ(cells, 38 * kTensors);
    EXPECT_EQ(legend, 4);
  }
  analyse("210\n\n99\n");
  run("\n", [] { plend(); });
  // page 1 went to the recorder; page 2 is the plot file's own
  ASSERT_TRUE(test::gs_ready());
  const test::RenderedPage page = test::render_page("fsxstt.ps", 150, 2);
  ASSERT_GT(page.w, 0) << "Ghostscript renders the page";
  // the cells span tensor numbers 0.5..400.5 of the user box 0..401 on 14 cm
  // from 3.5 cm, fault numbers 0.5..38.5 of 0..39 on 22 cm from 3.5 cm
  const double x1 = 3.5 + 14.0 * 0.5 / 401.0, x2 = 3.5 + 14.0 * 400.5 / 401.0;
  const double y1 = 3.5 + 22.0 * 0.5 / 39.0, y2 = 3.5 + 22.0 * 38.5 / 39.0;
  const double margin = 2.0 / page.px_per_cm();
  int inside = 0, black = 0;
  for (int j = 0; j < page.h; ++j) {
    for (int i = 0; i < page.w; ++i) {
      const double x = page.x_cm(i), y = page.y_cm(j);
      if (x < x1 + margin || x > x2 - margin || y < y1 + margin || y > y2 - margin) continue;
      ++inside;
      if (page.dark(i, j, 64)) ++black;
    }
  }
  ASSERT_GT(inside, 100000);
  EXPECT_LT(static_cast<double>(black) / inside, 0.05) << black << " black of " << inside;
}

TEST_F(PagesTest, StereonetAndHistogramPage) {
  open_plot();
  DeviceRecorder rec;
  const std::string out = analyse("200\n\n99\n");

  // The great circles of the 38 faults, in the colour of plane 1, on the
  // net of subplot 3.
  int circles = 0;
  for (const DeviceCall& c : rec.of(DeviceCall::line)) {
    if (c.linecolor != 4 || c.x.size() != 40) continue;
    ++circles;
    for (std::size_t i = 0; i < c.x.size(); ++i)
      EXPECT_LT(std::hypot(c.x[i] / kPt - 6.5f, c.y[i] / kPt - 22.5f), 3.0f + 0.001f);
  }
  EXPECT_EQ(circles, 38);
  int n3 = 0;
  for (const DeviceCall& c : rec.of(DeviceCall::text)) n3 += trimmed(c.str) == "N = 3" ? 1 : 0;
  EXPECT_GE(n3, 3);

  // r0 0.5 three times: bin 51 of 0..1 in 100 bins; global misfits 20.6,
  // 22.1 and 25.3 degrees: bins 11, 12, 13 of 0..180 in 90 bins.
  EXPECT_EQ(blkhst8.nycthst0(51, qorhisblk.ihstr0), 3);
  for (int k = 11; k <= 13; ++k) EXPECT_EQ(blkhst8.nycthst0(k, qorhisblk.ihstftmav), 1) << k;
  EXPECT_EQ(trimmed(blkhst8.labelhst0(6, qorhisblk.ihstftmav)), "N = 3");
  EXPECT_EQ(listed_ftm(out).size(), 3u);
}

// A stop signal that comes while the matrix is drawn is acted on before the
// next fault's row of cells: the page is cut after the row under way and
// says so at its foot, the run stops in order (the plot file finished by
// the stop hooks).
class SignalAtPolygon : public DeviceRecorder {
 public:
  explicit SignalAtPolygon(std::size_t n) : n_(n) {}
  void polygon(const float* xde, const float* yde, int n, const PolygonPath& path) override {
    DeviceRecorder::polygon(xde, yde, n, path);
    if (++seen_ == n_) note_stop_signal(SIGINT);
  }

 private:
  std::size_t n_, seen_ = 0;
};

TEST_F(PagesTest, StopSignalEndsTheMatrixAfterItsRow) {
  open_plot();
  // The four legend squares, then the first cell of fault 1.
  SignalAtPolygon rec(5);
  tc_.clear();
  tc_.set_keyboard("210\n\n99\n");
  EXPECT_EQ(test::run_to_stop([] { fsxsttanalyse(0); }), 128 + SIGINT);
  EXPECT_EQ(rec.of(DeviceCall::polygon).size(), 4u + 3u) << "the legend and fault 1's row of three tensors";
  const std::vector<DeviceCall> texts = rec.of(DeviceCall::text);
  ASSERT_FALSE(texts.empty());
  const DeviceCall& last = texts.back();
  EXPECT_EQ(last.str, "PAGE INTERRUPTED: 1 OF 38 FAULTS DRAWN");
  EXPECT_TRUE(near_pt(last.x[0], 10.5f) && near_pt(last.y[0], 1.0f)) << "centred at the foot of the page";
  EXPECT_EQ(last.justif, -2);
  EXPECT_EQ(last.angle, 0.0f);
  EXPECT_EQ(tc_.err(), " RUN INTERRUPTED BY SIGNAL  2\n STOP\n");
  EXPECT_EQ(iocom.iplotopen, 0) << "the plot file finished by the stop";
  EXPECT_EQ(stop_signal_pending(), 0);
}

TEST_F(PagesTest, AgainstTensorNumberPage) {
  open_plot();
  DeviceRecorder rec;
  const std::string out = analyse("201\n\n99\n");

  float r0a = 0.0f, r0b = 0.0f;
  g1axbd(r0a, r0b, 5);
  ASSERT_EQ(r0a, 0.0f);
  ASSERT_EQ(r0b, 1.0f);
  // r0 against the tensor number in subplot 7, user box 0..4 by 0..1.
  bool found = false;
  for (const DeviceCall& c : rec.of(DeviceCall::line)) {
    if (c.x.size() != 3) continue;
    found = found || (near_pt(c.x[0], 3.5f + 1.5f) && near_pt(c.x[1], 3.5f + 3.0f) &&
                      near_pt(c.x[2], 3.5f + 4.5f) && near_pt(c.y[0], 6.5f) && near_pt(c.y[1], 6.5f) &&
                      near_pt(c.y[2], 6.5f));
  }
  EXPECT_TRUE(found);

  struct Axis {
    int iaxis;
    float lo, hi;
    const char* label;
  };
  for (const Axis& a : {Axis{3, 0.0f, 39.0f, "Fault & Slip nb"}, Axis{4, 0.0f, 4.0f, nullptr},
                        Axis{1, 20.0f, 26.0f, "100% Avg P1 rake diff"}}) {
    SCOPED_TRACE(a.iaxis);
    float usa1 = 0.0f, usa2 = 0.0f, wau1 = 0.0f, wau2 = 0.0f, waud = 0.0f, walas = 0.0f;
    std::string walab;
    int nawdig = 0, nasubint = 0, nlabintk = 0;
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, a.iaxis, 3);
    EXPECT_EQ(wau1, a.lo);
    EXPECT_EQ(wau2, a.hi);
    if (a.label != nullptr) {
      EXPECT_EQ(trimmed(walab), a.label);
    }
  }
  EXPECT_EQ(listed_ftm(out).size(), 3u);
}

// Level bounds are inclusive above: exactly 5 is level 1.
TEST(MisfitLevel, DefaultBounds) {
  test::TestConsole tc;
  fsxsttanalyse(5);
  struct Case {
    float m;
    int level;
  };
  for (const Case& c : {Case{0.0f, 1}, Case{5.0f, 1}, Case{5.0001f, 2}, Case{15.0f, 2}, Case{30.0f, 3},
                        Case{30.001f, 4}, Case{180.0f, 4}, Case{-0.001f, 0}, Case{180.01f, 0}}) {
    EXPECT_EQ(misfit_level(c.m), c.level) << c.m;
  }
}

// The Global CMT event as a fault-plane solution and as its own tensor.
TEST_F(AnalysisTest, EventUnderItsOwnTensor) {
  read_event_faults();
  read_event_tensor();
  run("\n\n", [] {
    std::string name = "fsxstt.ps";
    plinit(name, 2);
  });
  DeviceRecorder rec;
  std::string out = analyse("210\n\n70\n102\n99\n210\n\n99\n");

  const double plane1 = reference_misfit(1, 1, 1), plane2 = reference_misfit(1, 1, 2);
  EXPECT_NEAR(plane1, 0.633, 0.001);
  EXPECT_NEAR(plane2, 0.343, 0.001);
  const std::string first = out.substr(0, out.find("PLOT PARAMS", out.find("Stress tensors parameters")));
  const auto ftm1 = listed_ftm(first);
  ASSERT_EQ(ftm1.size(), 1u) << out;
  EXPECT_NEAR(ftm1.at(1), plane1, 0.01) << first;
  const auto ftm2 = listed_ftm(out);
  ASSERT_EQ(ftm2.size(), 1u);
  EXPECT_NEAR(ftm2.at(1), plane2, 0.01);
  size_t blocks = 0;
  for (std::size_t at = out.find("    from stress tensor  #      1"); at != std::string::npos;
       at = out.find("    from stress tensor  #      1", at + 1))
    ++blocks;
  EXPECT_EQ(blocks, 2u);

  int blue = 0, cells = 0;
  for (const DeviceCall& c : rec.of(DeviceCall::polygon)) {
    if (c.x[0] >= 18.0f * kPt) continue;
    ++cells;
    blue += c.fillcolor == 4 ? 1 : 0;
  }
  EXPECT_EQ(cells, 2);
  EXPECT_EQ(blue, 2);
  std::string label;
  s1axlabel(label, 3, 3);
  EXPECT_EQ(trimmed(label), "Fault Plane Solution nb");
}

}  // namespace
}  // namespace qor
