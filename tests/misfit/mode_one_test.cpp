// Mode 1, the searches' mode: the global misfit only, the same bit for bit
// as the table's mode 4 gives it, on one thread or shared out over the
// engine's threads, with the table neither laid out nor touched; the
// threads kept from batch to batch and ended by an orderly stop.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "misfit_fixture.hpp"
#include "platform/stop.hpp"

namespace qor {
namespace {

using test::FaultSet;
using test::Lcg;
using test::random_plane;
using test::load_faults;
using test::load_tensors;
using test::make_tensor;
using test::misfit_of;
using test::Plane;
using test::set_settings;
using test::Tensor;

// 130 faults and 160 tensors: 20 800 pairs, enough for the engine to share
// a batch out when more than one thread is allowed.
constexpr int kFaults = 130;
constexpr int kTensors = 160;

FaultSet fault_set(int id, Lcg& g) {
  FaultSet s;
  s.id = id;
  for (int i = 0; i < kFaults; ++i) {
    s.p1.push_back(random_plane(g));
    s.p2.push_back(random_plane(g));
    s.range.push_back(g.uniform(0.0, 40.0));
  }
  return s;
}

std::vector<Tensor> tensor_set(Lcg& g) {
  std::vector<Tensor> ts;
  for (int i = 0; i < kTensors; ++i) {
    ts.push_back(make_tensor(g.uniform(0.0, 360.0), g.uniform(0.0, 90.0), g.uniform(0.0, 180.0), g.uniform(0.0, 1.0)));
  }
  return ts;
}

// QOR_THREADS for the scope, then as it was.
class Threads {
 public:
  Threads() {
    const char* v = std::getenv("QOR_THREADS");
    had_ = v != nullptr;
    if (had_) saved_ = v;
  }
  ~Threads() {
    if (had_) {
      setenv("QOR_THREADS", saved_.c_str(), 1);
    } else {
      unsetenv("QOR_THREADS");
    }
  }
  void set(const char* n) { setenv("QOR_THREADS", n, 1); }

 private:
  bool had_ = false;
  std::string saved_;
};

std::uint32_t bits(float v) {
  std::uint32_t u = 0;
  std::memcpy(&u, &v, sizeof u);
  return u;
}

// The threads of this process, other than the main one, that let the
// signal sig through (their mask, from /proc).
int other_threads_open_to(int sig) {
  int n = 0;
  const std::string self = std::to_string(getpid());
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    if (task.path().filename() == self) continue;
    std::ifstream status(task.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("SigBlk:", 0) != 0) continue;
      const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
      if (((mask >> (sig - 1)) & 1ULL) == 0) ++n;
    }
  }
  return n;
}

class ModeOneTest : public test::MisfitTest {};

// Every plane choice, data error, global error and share of the data: mode
// 1 on 1, 3 and 8 threads stores the misfits mode 4 stores, bit for bit,
// leaves fsblk1.ifs column 2 as mode 4 does (the last tensor's ranking, or
// untouched when every fault counts), and lays out no table.
TEST_F(ModeOneTest, SameMisfitsAsTheTableModesOnAnyNumberOfThreads) {
  Threads env;
  Lcg g(4242);
  const std::vector<Tensor> ts = tensor_set(g);
  struct Setup {
    int id;
    std::vector<int> planes, errors;
  };
  const Setup setups[] = {
      {100, {1, 3, 4, 5}, {1, 2}},
      {110, {1, 3, 4, 5}, {1, 2, 3}},
      {300, {1, 2, 3, 4, 5}, {1, 2}},
  };
  for (const Setup& s : setups) {
    load_faults(fault_set(s.id, g));
    load_tensors(ts);
    fsblk1.iplactfs = fsblk1.nmultfs;  // "Input nb" takes the last plane
    for (int ifp : s.planes) {
      for (int iftm : s.errors) {
        for (int iftmg : {1, 2}) {
          for (float pct : {100.0f, 60.0f}) {
            const int n2 = pct == 100.0f ? kFaults : 78;
            SCOPED_TRACE("type " + std::to_string(s.id) + " plane " + std::to_string(ifp) + " data error " +
                         std::to_string(iftm) + " global " + std::to_string(iftmg) + " " + std::to_string(n2) +
                         " of " + std::to_string(kFaults));
            set_settings(ifp, iftm, iftmg, pct, n2);
            fsxsttblk.rfsxstt.release();
            env.set("1");
            for (int i = 1; i <= kFaults; ++i) fsblk1.ifs(i, 2) = -1;
            sttonfs2(1, kTensors, 4);
            std::vector<float> want(kTensors);
            for (int it = 1; it <= kTensors; ++it) want[static_cast<std::size_t>(it - 1)] = misfit_of(it);
            std::vector<int> rank(kFaults);
            for (int i = 1; i <= kFaults; ++i) rank[static_cast<std::size_t>(i - 1)] = fsblk1.ifs(i, 2);
            for (const char* n : {"1", "3", "8"}) {
              SCOPED_TRACE(std::string("threads ") + n);
              env.set(n);
              fsxsttblk.rfsxstt.release();
              for (int it = 1; it <= kTensors; ++it) sttblk1.rstt(it, test::kFtmCol) = -1.0f;
              for (int i = 1; i <= kFaults; ++i) fsblk1.ifs(i, 2) = -1;
              sttonfs2(1, kTensors, 1);
              int differ = 0;
              for (int it = 1; it <= kTensors; ++it) {
                if (bits(misfit_of(it)) != bits(want[static_cast<std::size_t>(it - 1)])) ++differ;
              }
              EXPECT_EQ(differ, 0) << "tensors whose misfit differs from mode 4's";
              for (int i = 1; i <= kFaults; ++i) {
                if (fsblk1.ifs(i, 2) != rank[static_cast<std::size_t>(i - 1)]) {
                  ADD_FAILURE() << "ranking differs at " << i;
                  break;
                }
              }
              EXPECT_EQ(fsxsttblk.rfsxstt.bytes(), 0u);
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(tc_.out(), "") << "no setting here needs a report";
}

// The threads are started by the first shared batch and kept, with the
// signals sent to the process blocked (they must reach the main thread,
// where a keyboard read waits); an orderly stop (here the tests' throwing
// one) ends them, and the next batch starts them again with the same
// results.
TEST_F(ModeOneTest, ThreadsAreKeptFromBatchToBatchAndEndWithAStop) {
  Threads env;
  Lcg g(4242);
  load_faults(fault_set(100, g));
  load_tensors(tensor_set(g));
  set_settings(1, 1, 1, 60.0f, 78);
  engine_threads_stop();
  EXPECT_EQ(engine_threads_running(), 0);
  const int before = engine_threads_started();
  env.set("4");
  for (int batch = 0; batch < 3; ++batch) sttonfs2(1, kTensors, 1);
  EXPECT_EQ(engine_threads_started() - before, 3) << "the calling thread is the fourth";
  EXPECT_EQ(engine_threads_running(), 3);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) EXPECT_EQ(other_threads_open_to(sig), 0) << "signal " << sig;
  std::vector<float> first(kTensors);
  for (int it = 1; it <= kTensors; ++it) first[static_cast<std::size_t>(it - 1)] = misfit_of(it);

  // The fixture's console makes the stop throw instead of ending the tests.
  EXPECT_EQ(test::run_to_stop([] { orderly_stop(kExitError); }), kExitError);
  EXPECT_EQ(engine_threads_running(), 0) << "the stop ended the threads";

  for (int it = 1; it <= kTensors; ++it) sttblk1.rstt(it, test::kFtmCol) = -1.0f;
  sttonfs2(1, kTensors, 1);
  EXPECT_EQ(engine_threads_running(), 3);
  EXPECT_EQ(engine_threads_started() - before, 6);
  for (int it = 1; it <= kTensors; ++it) {
    EXPECT_EQ(bits(misfit_of(it)), bits(first[static_cast<std::size_t>(it - 1)])) << "tensor " << it;
  }
}

}  // namespace
}  // namespace qor
