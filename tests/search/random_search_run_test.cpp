// Random search runs: recovery of the tensor behind stress-consistent
// faults, keep-best against a redraw, uniformity of the draws, the batch
// rule, the naming of the result and the page, the count fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "histograms/histograms.hpp"
#include "math/math.hpp"
#include "search/random_search_support.hpp"
#include "search/search.hpp"
#include "search/sttransearch_detail.hpp"
#include "support/device_recorder.hpp"
#include "tensors/tensors.hpp"

namespace qor {
namespace {

using test::lines_with;
using test::operator+;
using test::read_faults;
using test::run_session;

const std::vector<std::string> kBanner = {""};
const std::vector<std::string> kQuit = {"9999"};
const std::vector<std::string> kWriteTensors = {"201", "1", "0", "", "", "99"};

std::vector<std::string> search(int ntry, int nsave) {
  return {"250", "14", "0", "2", std::to_string(ntry), "1", std::to_string(nsave), "3", "100", "99"};
}

// The tensor of the fixture faults.txt.
constexpr double kTrueTheta = 40.0, kTruePhi = 30.0, kTruePsi = 20.0, kTrueR0 = 0.4;

double angle_between_axes(const test::V3& a, const test::V3& b) {
  const double c = std::fabs(test::dot(a, b));
  return test::deg_d(std::acos(std::fmin(1.0, c)));
}

TEST(RandomSearchRun, RecoversTheTensorOfConsistentFaults) {
  const std::string faults_text = test::data_file("faults/faults.txt");
  const auto faults = test::parse_faults(faults_text);
  ASSERT_EQ(faults.size(), 40u);
  const test::Tensor truth = test::tensor_from_euler(test::rad_d(kTrueTheta), test::rad_d(kTruePhi),
                                                     test::rad_d(kTruePsi), kTrueR0);
  EXPECT_LT(test::reference_misfit(truth, faults), 0.05) << "the fixture fits its tensor";

  double best_20000 = 0.0;
  for (const int ntry : {20000, 1000}) {
    SCOPED_TRACE(ntry);
    const auto s = run_session(kBanner + read_faults("faults.txt") + search(ntry, 5) + kWriteTensors + kQuit,
                               {{"faults.txt", faults_text}});
    if (ntry == 20000) {
      for (const char* line : {" Starting drawing loop ntir =      7", "   itir    nt1    it1    it2",
                               "      7  17975      6   2030", " NB OF TENSORS TRIED  :  20000",
                               " NB OF TENSORS SAVED  :      5", " new tensor file name : faults.tx_100b5",
                               " new tensor file title: faults.txt 100% random search"}) {
        EXPECT_EQ(lines_with(s.out, line).size(), 1u) << line;
      }
    }
    ASSERT_EQ(s.files.count("faults.tx_100b5_3eu1r.txt"), 1u) << s.out;
    const auto kept = test::parse_tensors(s.files.at("faults.tx_100b5_3eu1r.txt"));
    ASSERT_EQ(kept.size(), 5u);
    double previous = -1.0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
      const auto& k = kept[i];
      EXPECT_EQ(k.id, static_cast<int>(i) + 1);
      EXPECT_EQ(k.label, "100% random search");
      const double m = test::reference_misfit(
          test::tensor_from_euler(test::rad_d(k.theta), test::rad_d(k.phi), test::rad_d(k.psi), k.r0), faults);
      EXPECT_GE(m, previous - 0.05) << "tensor " << i + 1 << " out of order";
      previous = m;
    }
    const auto& k1 = kept[0];
    const test::Tensor t1 = test::tensor_from_euler(test::rad_d(k1.theta), test::rad_d(k1.phi), test::rad_d(k1.psi), k1.r0);
    const double m1 = test::reference_misfit(t1, faults);
    if (ntry == 20000) {
      best_20000 = m1;
      EXPECT_LT(m1, 13.0);
      EXPECT_LT(angle_between_axes(t1.s1, truth.s1), 20.0);
      EXPECT_LT(angle_between_axes(t1.s3, truth.s3), 15.0);
      EXPECT_LT(std::fabs(k1.r0 - kTrueR0), 0.25);
    } else {
      EXPECT_GE(m1, best_20000 - 0.05) << "the first 1000 draws are among the 20000";
    }
  }
}

// The five kept are the five smallest of the 10 000 tried, in order, as a
// redraw of the same seeded sequence and the reference misfit show.
TEST(RandomSearchRun, KeepsTheBestOfAllBatches) {
  const test::FixtureTensor t{120.0, 50.0, -30.0, 0.6};
  auto faults = test::stress_consistent_faults(t, 12, 7);
  // Spoil the fit a little, so that misfits spread.
  for (std::size_t i = 0; i < faults.size(); ++i) faults[i].rake += (i % 2 == 0 ? 25.0 : -15.0);
  const std::string text = test::fault_file_100(faults, "twelve");
  const auto written = test::parse_faults(text);
  const auto s = run_session(kBanner + read_faults("twelve.txt") + search(10000, 5) + kQuit, {{"twelve.txt", text}});
  ASSERT_EQ(sttblk1.nstt, 5) << s.out;

  // The redraw: the same seed, then four draws per tensor.
  test::TestConsole tc;
  (void)rand(1);
  std::vector<float> th(10000), ph(10000), ps(10000), r0(10000);
  sttrand3(th.data(), ph.data(), ps.data(), r0.data(), 10000, 1, 10000);
  std::vector<double> m(10000);
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = test::reference_misfit(test::tensor_from_euler(th[i], ph[i], ps[i], r0[i]), written);
  std::vector<std::size_t> order(m.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return m[a] < m[b]; });

  const Sttblk1& b = sttblk1;
  const int jth = b.jsttacol(b.iveustt(1));
  const int jr0 = b.jsttacol(b.ivr0stt);
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    // Find the kept tensor among the drawn ones.
    std::size_t found = m.size();
    for (std::size_t i = 0; i < m.size(); ++i)
      if (th[i] == b.rstt(k, jth) && r0[i] == b.rstt(k, jr0)) found = i;
    ASSERT_LT(found, m.size());
    const double want = m[order[static_cast<std::size_t>(k - 1)]];
    EXPECT_NEAR(m[found], want, 0.01) << "kept " << found + 1 << " ranked against " << order[static_cast<std::size_t>(k - 1)] + 1;
  }
}

// Kolmogorov-Smirnov distance of values from the uniform law on [0, 1].
double ks_uniform(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const double n = static_cast<double>(v.size());
  double d = 0.0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    d = std::max(d, std::fabs(static_cast<double>(i + 1) / n - v[i]));
    d = std::max(d, std::fabs(v[i] - static_cast<double>(i) / n));
  }
  return d;
}

TEST(RandomSearchRun, DrawsAreUniform) {
  const auto s = run_session(kBanner + read_faults("faults.txt") + search(3000, 3000) + kWriteTensors + kQuit,
                             {{"faults.txt", test::data_file("faults/faults.txt")}});
  ASSERT_EQ(s.files.count("faults.tx_100b3000_3eu1r.txt"), 1u) << s.out;
  const auto kept = test::parse_tensors(s.files.at("faults.tx_100b3000_3eu1r.txt"));
  ASSERT_EQ(kept.size(), 3000u);
  std::vector<double> th, cph, ps, r0;
  for (const auto& k : kept) {
    th.push_back(k.theta / 360.0);
    cph.push_back(std::cos(test::rad_d(k.phi)));
    ps.push_back((k.psi + 90.0) / 180.0);
    r0.push_back(k.r0);
  }
  EXPECT_LT(ks_uniform(th), 0.036);
  EXPECT_LT(ks_uniform(cph), 0.036);
  EXPECT_LT(ks_uniform(ps), 0.036);
  EXPECT_LT(ks_uniform(r0), 0.036);
  EXPECT_EQ(blkhst8.ntothst0(qorhisblk.ihstr0), 3000);
  EXPECT_EQ(blkhst8.ntothst0(qorhisblk.ihstftmav), 3000);
}

// The batches of the rule: the first to 3000, the middle ones from save+1
// to 3000, the last to save + try - tried so far.
TEST(RandomSearchRun, BatchRule) {
  const test::FixtureTensor t{10.0, 20.0, 30.0, 0.5};
  const std::string one = test::fault_file_100(test::stress_consistent_faults(t, 1, 3), "one");
  struct Case {
    int ntry, nsave, ntir;
    std::vector<std::string> first, last;  // trace lines of the first and last batches
  };
  const Case cases[] = {
      {1000, 5, 1, {"      1      0      1   1000"}, {}},
      {3000, 5, 1, {"      1      0      1   3000"}, {}},
      {3001, 5, 2, {"      1      0      1   3000"}, {"      2   3000      6      6"}},
      {10000, 5, 4, {"      1      0      1   3000", "      2   3000      6   3000", "      3   5995      6   3000"},
       {"      4   8990      6   1015"}},
      {6000, 100, 3, {"      1      0      1   3000", "      2   3000    101   3000"}, {"      3   5900    101    200"}},
      {5000, 2999, 2001, {"      1      0      1   3000", "      2   3000   3000   3000"},
       {"   2001   4999   3000   3000"}},
      {20000, 5, 7, {"      1      0      1   3000"}, {"      7  17975      6   2030"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ntry) + ", " + std::to_string(c.nsave));
    const auto s = run_session(kBanner + read_faults("one.txt") + search(c.ntry, c.nsave) + kQuit, {{"one.txt", one}});
    char ntir[64];
    std::snprintf(ntir, sizeof ntir, " Starting drawing loop ntir = %6d", c.ntir);
    EXPECT_EQ(lines_with(s.out, ntir).size(), 1u) << s.out.substr(s.out.size() > 3000 ? s.out.size() - 3000 : 0);
    for (const auto& l : c.first) EXPECT_EQ(lines_with(s.out, l).size(), 1u) << l;
    for (const auto& l : c.last) EXPECT_EQ(lines_with(s.out, l).size(), 1u) << l;
    char tried[64];
    std::snprintf(tried, sizeof tried, " NB OF TENSORS TRIED  : %6d", c.ntry);
    EXPECT_EQ(lines_with(s.out, tried).size(), 1u);
    EXPECT_TRUE(lines_with(s.out, "it2 should be in").empty());
    EXPECT_EQ(sttblk1.nstt, c.nsave);
  }
}

// The misfits of a batch are computed side by side on several threads:
// the kept tensors, the written file and the console are the same for any
// number of threads, with every fault counted and with a share of them
// (each thread ranks the faults in its own buffer), over four batches
// handed to the same kept threads.
TEST(RandomSearchRun, SameResultsForAnyNumberOfThreads) {
  const test::FixtureTensor t{200.0, 70.0, 10.0, 0.3};
  auto faults = test::stress_consistent_faults(t, 150, 11);
  for (std::size_t i = 0; i < faults.size(); ++i) faults[i].rake += static_cast<double>(i % 7) * 9.0 - 27.0;
  const std::string text = test::fault_file_100(faults, "many");
  const char* saved = std::getenv("QOR_THREADS");
  const std::string saved_value = saved != nullptr ? saved : "";
  for (const char* pct : {"100", "60"}) {
    SCOPED_TRACE(pct);
    const char* threads[] = {"1", "4", "8"};
    std::string file[3], out[3];
    for (int k = 0; k < 3; ++k) {
      setenv("QOR_THREADS", threads[k], 1);
      const auto s = run_session(kBanner + read_faults("many.txt") +
                                     std::vector<std::string>{"250", "8", "10", pct, "99"} + search(10000, 20) +
                                     kWriteTensors + kQuit,
                                 {{"many.txt", text}});
      out[k] = s.out;
      for (const auto& [name, content] : s.files)
        if (name.find("_3eu1r") != std::string::npos) file[k] = content;
    }
    ASSERT_FALSE(file[0].empty()) << out[0];
    EXPECT_EQ(lines_with(out[0], " Starting drawing loop ntir =      4").size(), 1u);
    for (int k = 1; k < 3; ++k) {
      SCOPED_TRACE(threads[k]);
      EXPECT_EQ(file[0], file[k]);
      EXPECT_EQ(out[0], out[k]);
    }
  }
  if (saved != nullptr) {
    setenv("QOR_THREADS", saved_value.c_str(), 1);
  } else {
    unsetenv("QOR_THREADS");
  }
}

// The page: the histogram outlines (r0: 100 bins, 202 points; misfit: 90
// bins, 182 points) at every refresh and once at the end, their y axes
// estimated for the whole run, and no plot file when plotting is off.
TEST(RandomSearchRun, PageRefreshesTheHistograms) {
  const std::string faults_text = test::data_file("faults/faults.txt");
  struct Case {
    std::vector<std::string> keys;  // after "250"
    int outlines;                   // of each histogram
    bool plot_file;
  };
  const Case cases[] = {
      {{"100", "", "", "20", ""}, 11, true},
      {{"13", "2000", "100", "", "", "20", ""}, 1, true},
      {{"13", "0", "100", "", "", "20", ""}, 1, true},
      {{"14", "0", "100"}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys[0] + " " + c.keys[1]);
    test::DeviceRecorder rec;
    const auto s = run_session(kBanner + read_faults("faults.txt") + std::vector<std::string>{"250"} + c.keys +
                                   std::vector<std::string>{"99"} + kQuit,
                               {{"faults.txt", faults_text}});
    int r0_outlines = 0, misfit_outlines = 0;
    for (const auto& call : rec.of(test::DeviceCall::line)) {
      if (call.x.size() == 202) ++r0_outlines;
      if (call.x.size() == 182) ++misfit_outlines;
    }
    EXPECT_EQ(r0_outlines, c.outlines);
    EXPECT_EQ(misfit_outlines, c.outlines);
    EXPECT_EQ(s.files.count("random.tensor.ps"), c.plot_file ? 1u : 0u);
    EXPECT_EQ(lines_with(s.out, " NB OF TENSORS TRIED  :   1000").size(), 1u) << s.out;
    if (!c.plot_file) continue;
    const int ir0 = qorhisblk.ihstr0, iftm = qorhisblk.ihstftmav;
    EXPECT_EQ(blkhst8.ymaxhst0(ir0), 16.0f);
    EXPECT_EQ(blkhst8.ymaxhst0(iftm), 23.0f);
    for (const int ih : {ir0, iftm}) {
      EXPECT_EQ(test::rtrim_copy(blkhst8.labelhst0(6, ih)), "N = 1000");
      EXPECT_EQ(blkhst8.onlabelhst0(6, ih), 1);
    }
  }
}

// The paper box of a box-form subplot, cm: x1, x2, y1, y2.
struct PaperBox {
  float x1, x2, y1, y2;
};
PaperBox paper_box(int isub) {
  int s = isub;
  ssubplot(s, 1);
  float x0 = 0, y0 = 0, xl = 0, yl = 0, a = 0, b = 0, c = 0, d = 0;
  int ixy = 0;
  sus2cm3(x0, y0, xl, yl, a, b, c, d, ixy, 3);
  return {x0, x0 + xl, y0, y0 + yl};
}

// Width of a string of digits, points and minus signs in Helvetica, in
// units of its size (the font's metrics: digits 556, '.' 278, '-' 333 per
// 1000).
float helvetica_width(const std::string& s) {
  float w = 0.0f;
  for (char ch : s) w += ch == '.' ? 0.278f : ch == '-' ? 0.333f : 0.556f;
  return w;
}

// The page of 1000 tries: the misfits bunch near 90 degrees, far above the
// y maximum estimated for evenly spread values (23), and r0 passes its 16
// too.  Every outline still lies within its frame (the histogram's subplot
// box, 0.01 cm), "N = 1000" touches no bar, and the misfit axis's
// annotations, "0.0" to "180.0", stand apart (at least a quarter of their
// size between two, by Helvetica's widths).
TEST(RandomSearchRun, PageKeepsItsBarsInTheirFramesAndItsAnnotationsApart) {
  constexpr float kPt = 28.35f, kTol = 0.01f;
  test::DeviceRecorder rec;
  run_session(kBanner + read_faults("faults.txt") +
                  std::vector<std::string>{"250", "100", "", "", "20", "", "99"} + kQuit,
              {{"faults.txt", test::data_file("faults/faults.txt")}});
  for (const int ih : {qorhisblk.ihstr0, qorhisblk.ihstftmav}) {
    int most = 0;
    for (int k = 1; k <= blkhst8.nbinhst0(blkhst8.ixhst0(ih)); ++k) most = std::max(most, blkhst8.nycthst0(k, ih));
    EXPECT_GT(static_cast<float>(most), blkhst8.ymaxhst0(ih)) << "the counts pass the estimated maximum";
  }
  const PaperBox r0 = paper_box(8), misfit = paper_box(7);
  struct Bars {
    std::size_t points;
    PaperBox frame;
  };
  std::vector<std::vector<float>> segments;  // x1, x2, y1, y2 of each bar segment, cm
  int outlines = 0;
  for (const Bars& b : {Bars{202, r0}, Bars{182, misfit}}) {
    for (const auto& call : rec.of(test::DeviceCall::line)) {
      if (call.x.size() != b.points) continue;
      ++outlines;
      for (std::size_t i = 0; i < call.x.size(); ++i) {
        const float x = call.x[i] / kPt, y = call.y[i] / kPt;
        EXPECT_TRUE(x >= b.frame.x1 - kTol && x <= b.frame.x2 + kTol && y >= b.frame.y1 - kTol &&
                    y <= b.frame.y2 + kTol)
            << "point " << i << " (" << x << ", " << y << ") of a " << b.points << "-point outline";
        if (i > 0) {
          const float xp = call.x[i - 1] / kPt, yp = call.y[i - 1] / kPt;
          segments.push_back({std::min(x, xp), std::max(x, xp), std::min(y, yp), std::max(y, yp)});
        }
      }
    }
  }
  EXPECT_EQ(outlines, 22) << "eleven refreshes of each histogram";

  std::vector<test::DeviceCall> axis;
  int labels = 0;
  for (const auto& t : rec.of(test::DeviceCall::text)) {
    const float x = t.x[0] / kPt, y = t.y[0] / kPt, size = t.height;
    if (test::rtrim_copy(t.str) == "N = 1000") {
      ++labels;
      // the label's box: baseline up one size, one size per character wide
      const float w = size * static_cast<float>(t.str.size());
      for (const auto& sg : segments) {
        const bool apart = sg[1] < x - w / 2 || sg[0] > x + w / 2 || sg[3] < y || sg[2] > y + size;
        EXPECT_TRUE(apart) << "a bar segment at (" << sg[0] << ", " << sg[2] << ") touches \"N = 1000\"";
      }
    }
    if (y < misfit.y1 && y > misfit.y1 - 1.0f && x >= misfit.x1 - kTol && x <= misfit.x2 + kTol && t.justif == -10 &&
        t.str.find('.') != std::string::npos)
      axis.push_back(t);
  }
  EXPECT_EQ(labels, 2);
  ASSERT_GE(axis.size(), 2u);
  EXPECT_EQ(axis.front().str, "0.0");
  EXPECT_EQ(axis.back().str, "180.0");
  for (std::size_t i = 1; i < axis.size(); ++i) {
    const float size = axis[i].height;
    const float end = axis[i - 1].x[0] / kPt + 0.5f * size * helvetica_width(axis[i - 1].str);
    const float start = axis[i].x[0] / kPt - 0.5f * size * helvetica_width(axis[i].str);
    EXPECT_GE(start - end, 0.25f * size) << axis[i - 1].str << " and " << axis[i].str;
  }
}

// 87.6 % to explain: the labels, title and file name take its whole part.
TEST(RandomSearchRun, NamesTakeTheWholePercentage) {
  run_session(kBanner + read_faults("faults.txt") +
                  std::vector<std::string>{"250", "8", "10", "87.6", "99", "14", "0", "100", "99"} + kQuit,
              {{"faults.txt", test::data_file("faults/faults.txt")}});
  const Sttblk1& b = sttblk1;
  ASSERT_EQ(b.nstt, 5);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(sttblk2.cstt(i, b.jsttacol(b.ivlabstt)), "87% random search        ");
    EXPECT_EQ(b.istt(i, b.jsttacol(b.ividstt)), i);
  }
  EXPECT_EQ(test::rtrim_copy(sttblk2.titstt), "faults.txt 87% random search");
  EXPECT_EQ(test::rtrim_copy(sttblk2.finamstt), "faults.tx_87b5");
}

// The counts of a run go to 1e9 tries (and as many batches with 2999 to
// save): past six columns they are written in full after their one blank,
// below they keep their columns.  The lines as the trace, the report and
// the histograms' label write them, and the menu line of the number to try
// (with the refresh step, which has no bounds), set through the menu.
TEST(RandomSearchRun, CountsPastSixColumnsAreWrittenInFull) {
  const auto split = [](const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  };
  struct Case {
    int v;
    const char *loop, *trace, *tried, *label;
  };
  const Case cases[] = {
      {999999, " Starting drawing loop ntir = 999999", " 999999 999999      6   3000", " NB OF TENSORS TRIED  : 999999",
       "N = 999999"},
      {1000000, " Starting drawing loop ntir = 1000000", " 1000000 1000000      6   3000",
       " NB OF TENSORS TRIED  : 1000000", "N = 1000000"},
      {1000000000, " Starting drawing loop ntir = 1000000000", " 1000000000 1000000000      6   3000",
       " NB OF TENSORS TRIED  : 1000000000", "N = 1000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    test::TestConsole tc;
    ran_trace_head(c.v);
    ran_trace_line(c.v, c.v, 6, 3000);
    ran_report(c.v, 5);
    EXPECT_EQ(ran_histogram_label(c.v), c.label);
    const auto lines = split(tc.out());
    ASSERT_GE(lines.size(), 8u) << tc.out();
    EXPECT_EQ(lines[0], c.loop);
    EXPECT_EQ(lines[1], "   itir    nt1    it1    it2");
    EXPECT_EQ(lines[2], c.trace);
    EXPECT_EQ(lines[6], c.tried);
    EXPECT_EQ(lines[7], " NB OF TENSORS SAVED  :      5");
    EXPECT_EQ(tc.out().find('*'), std::string::npos);
    EXPECT_EQ(tc.out().find("Cannot write integer"), std::string::npos);
  }

  const auto s = run_session(kBanner + read_faults("faults.txt") +
                                 std::vector<std::string>{"250", "2", "999999", "2", "1000000", "2", "1000000000", "13",
                                                          "1000000", "99"} +
                                 kQuit,
                             {{"faults.txt", test::data_file("faults/faults.txt")}});
  const auto lines = split(s.out);
  for (const char* want : {" nb of tensors to try ......... 2 999999", " nb of tensors to try ......... 2 1000000",
                           " nb of tensors to try ......... 2 1000000000", " histogram at what steps....13 1000000"}) {
    EXPECT_GE(std::count(lines.begin(), lines.end(), std::string(want)), 1) << want;
  }
}

}  // namespace
}  // namespace qor
