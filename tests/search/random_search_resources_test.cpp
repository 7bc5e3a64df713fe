// What the searches hold while they run: no fault-by-tensor table (the
// searches read only the tensors' misfits), and the misfit engine's worker
// threads started once for the run, not batch after batch; and the
// analysis after a search, which fills the table itself, giving the results
// file it gives without the search before it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "misfit/misfit.hpp"
#include "search/random_search_support.hpp"
#include "search/search.hpp"

namespace qor {
namespace {

using test::operator+;
using test::read_faults;
using test::run_session;

const std::vector<std::string> kBanner = {""};
const std::vector<std::string> kQuit = {"9999"};

// QOR_THREADS for the scope, then as it was.
class Threads {
 public:
  explicit Threads(const char* n) {
    const char* v = std::getenv("QOR_THREADS");
    had_ = v != nullptr;
    if (had_) saved_ = v;
    setenv("QOR_THREADS", n, 1);
  }
  ~Threads() {
    if (had_) {
      setenv("QOR_THREADS", saved_.c_str(), 1);
    } else {
      unsetenv("QOR_THREADS");
    }
  }

 private:
  bool had_ = false;
  std::string saved_;
};

// 3000 faults, the capacity of the fault set.
std::string generated_faults() {
  const test::FixtureTensor t{75.0, 35.0, -10.0, 0.45};
  auto faults = test::stress_consistent_faults(t, 3000, 43);
  for (std::size_t i = 0; i < faults.size(); ++i) faults[i].rake += static_cast<double>(i % 9) * 4.0 - 16.0;
  return test::fault_file_100(faults, "three thousand");
}

// The random search on 3000 faults (10 000 tries, 4 batches of up to 3000
// tensors), and the optimisation of the tensors it keeps, leave the table
// empty: today's dense layout of the first batch took 396 MB.
TEST(SearchResources, NoTableForTheSearches) {
  const std::string faults = generated_faults();
  const std::vector<std::string> search = {"250", "2", "10000", "1", "5", "14", "0", "3", "100", "99"};
  struct Case {
    std::vector<std::string> keys;
    const char* tried;  // the search's report
    int optimised;      // comparison tables of the optimiser (r0 rows)
    const char* why;
  };
  const Case cases[] = {
      {search, " NB OF TENSORS TRIED  :  10000", 0, "random search"},
      {{"250", "2", "200", "1", "5", "14", "0", "3", "100", "99", "260", "14", "0", "100", "99"},
       " NB OF TENSORS TRIED  :    200", 5, "the optimiser's r0 trials on the five tensors of a short search"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    fsxsttblk.rfsxstt.release();
    // Reading as many faults as the set holds warns that the set is full:
    // one empty line for its pause.
    std::vector<std::string> read = read_faults("gen.txt");
    read.insert(read.begin() + 6, "");
    const auto s = run_session(kBanner + read + c.keys + kQuit, {{"gen.txt", faults}});
    ASSERT_EQ(fsblk1.nfs, 3000) << s.out.substr(0, 3000);
    EXPECT_EQ(test::count_of(s.out, c.tried), 1);
    EXPECT_EQ(test::count_of(s.out, " |    r0|"), c.optimised);
    EXPECT_EQ(fsxsttblk.rfsxstt.bytes(), 0u);
  }
}

// A search of 10 000 tries on four threads starts at most three helpers
// (the calling thread is the fourth), whatever its number of batches; a
// second search in the same run starts none.
TEST(SearchResources, ThreadsAreStartedOncePerRun) {
  Threads four("4");
  run_session(kBanner + read_faults("faults.txt") + kQuit, {{"faults.txt", test::data_file("faults/faults.txt")}});
  ASSERT_EQ(fsblk1.nfs, 40);
  engine_threads_stop();
  const int before = engine_threads_started();
  test::TestConsole tc("2\n10000\n1\n5\n14\n0\n3\n100\n99\n100\n99\n");
  sttransearch(0);
  const int first = engine_threads_started() - before;
  EXPECT_EQ(test::count_of(tc.out(), "Starting drawing loop ntir =      4"), 1);
  sttransearch(0);
  EXPECT_EQ(test::count_of(tc.out(), "RANDOM TENSOR SEARCH DONE"), 2);
  EXPECT_GE(first, 1);
  EXPECT_LE(first, 4);
  EXPECT_EQ(engine_threads_started() - before, first) << "the second search starts none";
}

// The analysis fills the table from tensor 1 at each entry: after a search
// its results file is, byte for byte, the one it writes without the search.
// Both runs read the same tensor file (the search's kept tensors, written
// by 201), so that the tensors are the same to the last bit.
TEST(SearchResources, AnalysisAfterASearchWritesTheSameResults) {
  const std::string faults = test::data_file("faults/faults.txt");
  const std::vector<std::string> search = {"250", "14", "0", "2", "1000", "1", "5", "3", "100", "99"};
  const std::vector<std::string> write_tensors = {"201", "1", "0", "", "", "99"};
  const std::string tensor_file = "faults.tx_100b5_3eu1r.txt";
  const std::vector<std::string> read_tensors = {"200", "1000", tensor_file, "99", "99", "1000", "99"};
  const std::vector<std::string> analysis = {"300", "100", "", "99"};

  fsxsttblk.rfsxstt.release();
  const auto after = run_session(kBanner + read_faults("faults.txt") + search + write_tensors + read_tensors +
                                     analysis + kQuit,
                                 {{"faults.txt", faults}});
  ASSERT_EQ(after.files.count(tensor_file), 1u) << after.out;
  ASSERT_EQ(after.files.count("fsxstt_out.txt"), 1u) << after.out;

  fsxsttblk.rfsxstt.release();
  const auto alone = run_session(kBanner + read_faults("faults.txt") + read_tensors + analysis + kQuit,
                                 {{"faults.txt", faults}, {tensor_file, after.files.at(tensor_file)}});
  ASSERT_EQ(alone.files.count("fsxstt_out.txt"), 1u) << alone.out;
  EXPECT_EQ(after.files.at("fsxstt_out.txt"), alone.files.at("fsxstt_out.txt"));
}

}  // namespace
}  // namespace qor
