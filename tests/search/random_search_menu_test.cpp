// The random search command: the tensor drawing, the slip check, the menu
// after start-up, the bounds of the two counts, the refused runs and the
// histogram attributes around a use.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "histograms/histograms.hpp"
#include "math/math.hpp"
#include "platform/platform.hpp"
#include "search/random_search_support.hpp"
#include "search/search.hpp"
#include "tensors/tensors.hpp"

namespace qor {
namespace {

using test::lines_with;
using test::operator+;
using test::read_faults;
using test::run_session;

const std::vector<std::string> kBanner = {""};
const std::vector<std::string> kQuit = {"9999"};

std::map<std::string, std::string> fault_files() {
  return {{"faults.txt", test::data_file("faults/faults.txt")}};
}

// Chosen integers of the platform's source go four by four to one index.
TEST(Sttrand3, FourDrawsPerIndexInIndexOrder) {
  test::TestConsole tc;
  trigoset();
  const std::vector<int> draws = {-32767, 0, 32767, 16383, 32767, -32767, 0, -16384};
  std::size_t next = 0;
  random_test_source([&] { return draws[next++]; });
  float th[3] = {-1, -1, -1}, ph[3] = {-1, -1, -1}, ps[3] = {-1, -1, -1}, r0[3] = {-1, -1, -1};
  sttrand3(th, ph, ps, r0, 3, 1, 2);
  random_test_source(nullptr);
  EXPECT_EQ(next, 8u);
  const double pi = 3.14159265358979;
  struct Want {
    double th, ph, ps, r0;
  };
  const Want want[2] = {{0.0, pi / 3.0, pi / 2.0, 49150.0 / 65534.0},
                        {2.0 * pi, 0.0, 0.0, 16383.0 / 65534.0}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_NEAR(th[i], want[i].th, 2e-6);
    EXPECT_NEAR(ph[i], want[i].ph, 2e-6);
    EXPECT_NEAR(ps[i], want[i].ps, 2e-6);
    EXPECT_NEAR(r0[i], want[i].r0, 1e-7);
  }
  EXPECT_EQ(th[2], -1.0f) << "index 3 is outside 1..2";
  // last below first: nothing drawn
  random_test_source([] { return 0; });
  sttrand3(th, ph, ps, r0, 3, 3, 2);
  random_test_source(nullptr);
  EXPECT_EQ(th[2], -1.0f);
}

TEST(RandomSearchMenu, NoSlipDataGivesTheWarningAndChangesNothing) {
  const auto s = run_session(kBanner + std::vector<std::string>{"250", ""} + kQuit);
  EXPECT_EQ(lines_with(s.out, " Data ID   =      0").size(), 1u) << s.out;
  EXPECT_EQ(lines_with(s.out, " NEED FAULT + SLIP DATA").size(), 1u);
  EXPECT_EQ(lines_with(s.out, "RANDOM TENSOR SEARCH PARAMETERS").size(), 0u);
  EXPECT_EQ(sttblk1.nstt, 0);
  EXPECT_EQ(blkhst8.iplstylehst0(qorhisblk.ihstr0), 11) << "histograms untouched";
}

TEST(RandomSearchMenu, StartUpSettingsShown) {
  const auto s = run_session(kBanner + read_faults("faults.txt") + std::vector<std::string>{"250", "99"} + kQuit,
                             fault_files());
  for (const char* line : {" nb of tensors to save......... 1      5", " nb of tensors to try ......... 2   1000",
                           " histogram at what steps....13    100", " plot during drawing........14      1",
                           " Plot fault id .............56        1", " plot file name : random.tensor.ps"}) {
    EXPECT_EQ(lines_with(s.out, line).size(), 1u) << line;
  }
  EXPECT_TRUE(s.files.empty()) << "no plot file without a run";
}

// Item 1 takes up to the number to try when that is at most 3000, else up
// to 2999; item 2 from the number to save, up to 3000 while 3000 are saved.
TEST(RandomSearchMenu, BoundsOfTheTwoCounts) {
  struct Case {
    std::vector<std::string> keys;
    const char* want;
  };
  const Case cases[] = {
      {{"2", "3000", "1", "3000"}, "inside  [1,3000]"},
      {{"2", "3000", "1", "3000", "2", ""}, "inside  [3000,3000]"},
      {{"2", "3001", "1", "3000", "", "2999"}, "outside [1,2999]"},
      {{"2", "3000", "1", "3000", "2", "3001", "", "3000"}, "outside [3000,3000]"},
      {{"2"}, "inside  [5,1000000000]"},
      {{"2", "4", "", "1000"}, "outside [5,1000000000]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    std::vector<std::string> keys = kBanner + read_faults("faults.txt") + std::vector<std::string>{"250"} + c.keys;
    if (c.keys.size() == 1) keys.push_back("1000");
    keys.push_back("99");
    const auto s = run_session(keys + kQuit, fault_files());
    EXPECT_FALSE(lines_with(s.out, c.want).empty()) << s.out;
    EXPECT_TRUE(lines_with(s.out, "Format problem").empty());
  }
}

// Nothing to explain: every misfit would be 0.  The run is refused, no
// page is prepared and the tensor set stays as it was.
TEST(RandomSearchMenu, NothingToExplainRefusesTheRun) {
  const auto s = run_session(kBanner + read_faults("faults.txt") +
                                 std::vector<std::string>{"250", "8", "10", "1", "99", "100", "", "99"} + kQuit,
                             fault_files());
  EXPECT_EQ(lines_with(s.out, " Nb of fault data      =     40").size(), 1u) << s.out;
  EXPECT_EQ(lines_with(s.out, " Nb of data to explain =      0").size(), 1u);
  EXPECT_EQ(lines_with(s.out, " ==> CANNOT PROCEED").size(), 1u);
  EXPECT_TRUE(lines_with(s.out, "RANDOM TENSOR SEARCH DONE").empty());
  EXPECT_EQ(sttblk1.nstt, 0);
  EXPECT_TRUE(s.files.empty()) << "no plot file opened";
}

// A style chosen through item 12 is the next use's style of both
// histograms; leaving gives back the saved styles and methods.
TEST(RandomSearchMenu, HistogramAttributesSavedAndGivenBack) {
  const std::string marker = "New value =           250";
  const auto s = run_session(kBanner + read_faults("faults.txt") +
                                 std::vector<std::string>{"250", "12", "3", "310", "1", "99", "99", "99", "99"} +
                                 std::vector<std::string>{"250", "12", "1", "99", "99", "99"} + kQuit,
                             fault_files());
  // After the second use: the start-up attributes (style 11, method 1).
  for (const int ih : {qorhisblk.ihstr0, qorhisblk.ihstftmav}) {
    EXPECT_EQ(blkhst8.iplstylehst0(ih), 11) << ih;
    EXPECT_EQ(blkhst8.nyextyphst0(ih), 1) << ih;
    EXPECT_EQ(blkhst8.ipltypehst0(ih), 1) << ih;
  }
  EXPECT_EQ(sttranparam.ihstyle, 1);
  // During the second use the r0 histogram shows style 1, method 0.
  const auto second = s.out.substr(s.out.rfind(marker));
  EXPECT_EQ(lines_with(second, "Style .......................310   1").size(), 1u) << second;
  EXPECT_EQ(lines_with(second, "y extrema type...............200   0").size(), 1u);
}

}  // namespace
}  // namespace qor
