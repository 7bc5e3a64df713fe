// The run of the tensor optimisation: the grid of each parameter, the best
// trial, the copy and its comparison table, a stop signal between sources.
// The faults are the fixture of T0 = (theta 30, phi 40, psi 20, r0 0.5): the
// minimum of every grid lies on T0's own value (the grid steps of 1/360, 1,
// 0.25 and 0.5 degree all hold it), where the misfit is 0.
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <string>
#include <vector>

#include "math/math.hpp"
#include "platform/stop.hpp"
#include "search/sttoptim_support.hpp"
#include "support/own_console.hpp"

namespace qor {
namespace {

using test::OptimSession;
using test::count_of;
using test::has_line;

class OptimRun : public OptimSession {};

TEST_F(OptimRun, EachGridFindsTheTensorOfTheFaults) {
  struct Case {
    const char* source;   // theta phi psi r0 of tensor 1
    const char* choice;
    const char* row;      // the table row of the searched parameter
    int var;              // 0 r0, else the Euler angle 1..3
  };
  const Case cases[] = {
      {"30 40 20 0.2", "100", " |    r0| 0.20000| 0.50000|", 0},
      {"40 40 20 0.5", "200", " | theta|  40.000|  30.000|", 1},
      {"30 50 20 0.5", "300", " |   phi|  50.000|  40.000|", 2},
      {"30 40 0 0.5", "400", " |   psi|   0.000|  20.000|", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    session_t0(c.source);
    const std::string out = command({"14", "0", c.choice, "99"});
    EXPECT_TRUE(has_line(out, c.row)) << out;
    EXPECT_TRUE(has_line(out, " |    nb|       1|       2|"));
    EXPECT_TRUE(has_line(out, " |    id|       1|       2|"));
    EXPECT_EQ(count_of(out, "NO IMPROVEMENT"), 0);
    // the copy explains the faults: its misfit prints 0.000, the source's not
    EXPECT_LT(test::ftm_of(2), 0.0005f);
    EXPECT_GT(test::ftm_of(1), 1.0f);
    ASSERT_EQ(sttblk1.nstt, 2);
    // the three other parameters are the source's, bit for bit
    for (int k = 0; k <= 3; ++k) {
      if (k == c.var) continue;
      const float src = k == 0 ? test::r0_of(1) : test::euler_of(1, k);
      const float cpy = k == 0 ? test::r0_of(2) : test::euler_of(2, k);
      EXPECT_EQ(src, cpy) << "parameter " << k;
    }
    EXPECT_EQ(test::id_of(2), 2);
  }
}

// 2026-12-14: Ctrl-C during an optimisation killed the run with its files
// cut.  The grid loop acts on a stop signal before each source tensor: here
// the signal comes while the item is read, and the run stops before its table.
TEST_F(OptimRun, AStopSignalEndsTheGridLoop) {
  session_t0("30 40 20 0.2");
  test::HookedKeyboard keys({"14", "0", "100", "99"}, {{2, [] { note_stop_signal(SIGINT); }}});
  std::istream kb(&keys);
  test::TestConsole tc;  // the stop handler that throws
  test::OwnConsole console(kb);
  EXPECT_EQ(test::run_to_stop([] { sttoptim(0); }), 128 + SIGINT);
  EXPECT_EQ(count_of(console.out(), "New value =           100"), 1) << "the item was read";
  EXPECT_EQ(count_of(console.out(), "Tensor| Initial"), 0);
  EXPECT_EQ(count_of(console.out(), "TENSORS OPTIMISATION DONE"), 0);
  EXPECT_EQ(console.err(), " RUN INTERRUPTED BY SIGNAL  2\n STOP\n");
}

TEST_F(OptimRun, WholeTableAndClosingLines) {
  session_t0("30 40 20 0.2");
  const std::string out = command({"14", "0", "100", "99"});
  const std::vector<std::string> want = {
      " ==========================",   " |#1 r0 optimized 100% Avg|", " |------------------------|",
      " |Tensor| Initial|   Final|",   " |========================|", " |    nb|       1|       2|",
      " |    id|       1|       2|",   " |    r0| 0.20000| 0.50000|",  " | theta|  30.000|  30.000|",
      " |   phi|  40.000|  40.000|",   " |   psi|  20.000|  20.000|",
  };
  const auto got = test::text_lines(out);
  auto at = std::search(got.begin(), got.end(), want.begin(), want.end());
  ASSERT_NE(at, got.end()) << out;
  at += static_cast<std::ptrdiff_t>(want.size());
  // the misfit row: the source's above 1, the copy's 0
  ASSERT_NE(at, got.end());
  EXPECT_EQ(at->substr(0, 9), " |   ftm|");
  EXPECT_GT(std::stof(at->substr(9, 8)), 1.0f);
  EXPECT_EQ(at->substr(17), "|   0.000|");
  const std::vector<std::string> closing = {
      " ==========================", " TENSORS OPTIMISATION DONE", " TRIED TENSORS:  361",
      " SAVED TENSORS INITIAL:    1", "               FINAL  :    2"};
  EXPECT_NE(std::search(at, got.end(), closing.begin(), closing.end()), got.end());
  EXPECT_EQ(test::label_of(2), "#1 r0 optimized 100% Avg ");
}

TEST_F(OptimRun, NoImprovementCopiesTheSourceAndASecondRunAppends) {
  session_t0("30 40 20 0.5");
  const std::string out = command({"14", "0", "100", "100", "99"});
  EXPECT_EQ(count_of(out, " |========================|\n |###  NO IMPROVEMENT  ###|\n"), 2) << out;
  EXPECT_TRUE(has_line(out, " SAVED TENSORS INITIAL:    2"));
  EXPECT_TRUE(has_line(out, "               FINAL  :    3"));
  ASSERT_EQ(sttblk1.nstt, 3);
  // the copies differ from the source only in id and label
  const int idcol = test::tcol(sttblk1.ividstt);
  for (int j = 2; j <= 3; ++j) {
    SCOPED_TRACE(j);
    for (int col = 1; col <= sttblk1.ncolstt(1); ++col) EXPECT_EQ(sttblk1.rstt(j, col), sttblk1.rstt(1, col)) << col;
    for (int a = 1; a <= 3; ++a)
      for (int r = 1; r <= 3; ++r) EXPECT_EQ(sttblk1.sgstt(r, a, j), sttblk1.sgstt(r, a, 1));
    EXPECT_EQ(sttblk1.istt(j, idcol), j);
    EXPECT_EQ(test::label_of(j), "#1 r0 optimized 100% Avg ");
  }
}

// Trial values at the ends of the grid (degrees or r0), slots s + 1 ... for
// one source tensor (s = 2).
TEST_F(OptimRun, TrialGridEnds) {
  struct Case {
    const char* m;
    const char* choice;
    std::vector<float> trials;  // first ones, degrees for the angles
    int var;                    // 0 r0, else the Euler angle
  };
  const Case cases[] = {
      {"3", "400", {-90.0f, 0.0f, 90.0f}, 3},
      {"1", "400", {-90.0f}, 3},
      {"1", "100", {0.0f}, 0},
      {"1", "200", {0.0f}, 1},
      {"1", "300", {0.0f}, 2},
      {"5", "300", {0.0f, 22.5f, 45.0f, 67.5f, 90.0f}, 2},
      {"5", "100", {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.choice) + " with m = " + c.m);
    session_t0("30 40 20 0.5");
    const std::string out = command({"14", "0", "63", c.m, c.choice, "99"});
    const std::string m = c.m;
    EXPECT_TRUE(has_line(out, " TRIED TENSORS: " + std::string(4 - m.size(), ' ') + m)) << out;
    for (std::size_t u = 0; u < c.trials.size(); ++u) {
      const int t = 3 + static_cast<int>(u);
      const float v = c.var == 0 ? test::r0_of(t) : deg(test::euler_of(t, c.var));
      EXPECT_NEAR(v, c.trials[u], 1e-4f) << "trial " << u;
    }
    // every value of the table stays finite, trials included
    for (int t = 1; t <= 2 + static_cast<int>(c.trials.size()); ++t)
      for (int col = 1; col <= sttblk1.ncolstt(1); ++col) EXPECT_TRUE(std::isfinite(sttblk1.rstt(t, col))) << t;
  }
}

TEST_F(OptimRun, ThetaGridRunsFromZeroToFullTurn) {
  session_t0("30 40 20 0.5");
  command({"14", "0", "200", "99"});
  EXPECT_EQ(test::euler_of(3, 1), 0.0f);
  EXPECT_NEAR(deg(test::euler_of(3 + 360, 1)), 360.0f, 1e-3f);
  EXPECT_NEAR(deg(test::euler_of(3 + 30, 1)), 30.0f, 1e-4f);
}

TEST_F(OptimRun, CopyCarriesItsSourceCoordinates) {
  put_t0_faults();
  put("t203.txt",
      "'Tensor with coordinates'\n'theta' 'phi' 'psi' 'r0' 'X-longitud' 'Y-latitude' 'Z-Depth'\n"
      "30 50 20 0.5 12.5 -3.25 7\n");
  std::vector<std::string> ls = test::read_faults("faults.txt");
  for (const char* l : {"200", "100", "203", "99", "1000", "t203.txt", "99", "99", "1000", "99"}) ls.push_back(l);
  session(ls);
  ASSERT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 203);
  command({"14", "0", "300", "99"});
  ASSERT_EQ(sttblk1.nstt, 2);
  EXPECT_NEAR(deg(test::euler_of(2, 2)), 40.0f, 1e-3f);
  const float want[3] = {12.5f, -3.25f, 7.0f};
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(sttblk1.rstt(2, test::tcol(sttblk1.ivccstt(i))), want[i - 1]) << i;
}

TEST_F(OptimRun, LabelOfAFourDigitSourceStaysWithin25Characters) {
  put_t0_faults();
  put("tensors.txt", test::tensor_file_200(std::vector<std::string>(1234, "30 40 20 0.5")));
  std::vector<std::string> ls = test::read_faults("faults.txt");
  const auto t = test::read_tensors("tensors.txt");
  ls.insert(ls.end(), t.begin(), t.end());
  session(ls);
  ASSERT_EQ(sttblk1.nstt, 1234);
  const std::string out = command({"14", "0", "61", "1234", "63", "5", "200", "99"});
  EXPECT_EQ(test::label_of(1235), "#1234 Theta optimized 100");
  EXPECT_TRUE(has_line(out, " |#1234 Theta optimized 10|")) << out.substr(out.size() - 3000);
}

}  // namespace
}  // namespace qor
