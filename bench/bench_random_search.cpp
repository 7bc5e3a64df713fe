// bench_random_search -- tensors tried per second by the random search
// (main 250) on 3000 faults: one plane, 100 % to explain, average misfit,
// plotting off, 100 000 tries.
//   EngineOnly               the misfit engine's own time for as many
//                            tensors, 3000 per call, on one thread
//   Search/<threads>/5       the command, 5 saved, on 1, 2, 4 threads
//                            (QOR_THREADS) and on every core
//   Search/<threads>/2999    2999 saved: one new tensor per batch, nothing
//                            to share out (reported, no target)
// Every row starts from the same state: the fault-by-tensor table released
// and the engine's threads ended before it, so that no row inherits what
// another laid out or started.
// After the rows one summary line: the cores, one thread against the engine
// (target at most 1.1), every core against one thread (target at least
// 0.7 x cores), the load average before the first row and after the last
// (the figures mean little on a busy machine), and the table's bytes after
// the search rows (target 0: the search lays out no table).
//   tensors_per_s   tries per second of the row
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "bench_support.hpp"
#include "faults/faults.hpp"
#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "platform/console.hpp"
#include "program/main_program.hpp"
#include "search/search.hpp"
#include "shell/iocom.hpp"
#include "tensors/tensors.hpp"

namespace qor {
namespace {

using bench::Lcg;

constexpr int kFaults = 3000;
constexpr int kTries = 100000;

// Wall seconds of each row, by name, and the table's largest size seen
// right after a search row.
std::map<std::string, double> g_seconds;
std::size_t g_table_bytes = 0;

// The program's start-up, then 3000 random type-100 faults.
void start_up() {
  if (!bench::first_start_up(false)) return;
  iocom_set_defaults();
  initialisation_pass();
  int id = 100;
  fstype(id, 1);
  Fsblk1& b = fsblk1;
  Lcg g(250);
  b.nfs = kFaults;
  fsblk2.finamfs = "bench.txt";
  const int js = b.jfsacol(b.ivazi(1)), jd = b.jfsacol(b.ivdip(1)), jr = b.jfsacol(b.ivrak(1));
  for (int i = 1; i <= kFaults; ++i) {
    bench::random_plane(g, i, 1, js, jd, jr);
  }
  float pct = 100.0f;
  int iglob = 1, ifp = 1, iftm = 1;
  sfsinv4(pct, iglob, ifp, iftm, iocom.iunout, 3);
}

// The state every row starts from: no table, no engine threads.
void fresh_state() {
  fsxsttblk.rfsxstt.release();
  engine_threads_stop();
}

void threads(const char* n) {
  if (n != nullptr) {
    setenv("QOR_THREADS", n, 1);
  } else {
    unsetenv("QOR_THREADS");
  }
}

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// One run of the command: seed, 100 000 tries, nsave kept, no plot.
void Search(benchmark::State& state, const char* nthreads) {
  start_up();
  fresh_state();
  threads(nthreads);
  const int nsave = static_cast<int>(state.range(0));
  double wall = 0.0;
  for (auto _ : state) {
    bench::answer("2\n" + std::to_string(kTries) + "\n1\n" + std::to_string(nsave) + "\n14\n0\n3\n100\n99\n");
    const auto t0 = std::chrono::steady_clock::now();
    sttransearch(0);
    wall += seconds_since(t0);
  }
  g_seconds[std::string(nthreads != nullptr ? nthreads : "all") + "/" + std::to_string(nsave)] = wall;
  g_table_bytes = std::max(g_table_bytes, fsxsttblk.rfsxstt.bytes());
  state.counters["tensors_per_s"] = benchmark::Counter(kTries, benchmark::Counter::kIsIterationInvariantRate);
  threads(nullptr);
}

// The engine alone on as many tensors, one thread.
void EngineOnly(benchmark::State& state) {
  start_up();
  fresh_state();
  threads("1");
  int id = 200;
  stttype(id, 1);
  Sttblk1& b = sttblk1;
  const int jth = b.jsttacol(b.iveustt(1)), jph = b.jsttacol(b.iveustt(2)), jps = b.jsttacol(b.iveustt(3));
  const int jr0 = b.jsttacol(b.ivr0stt);
  sttrand3(&b.rstt(1, jth), &b.rstt(1, jph), &b.rstt(1, jps), &b.rstt(1, jr0), kMaxStt, 1, kMaxStt);
  eu2se231(&b.sgstt(1, 1, 1), &b.rstt(1, jth), &b.rstt(1, jph), &b.rstt(1, jps), kMaxStt, kMaxStt);
  double wall = 0.0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int done = 0; done < kTries; done += kMaxStt) sttonfs2(1, std::min(kMaxStt, kTries - done), 1);
    wall += seconds_since(t0);
  }
  g_seconds["engine"] = wall;
  state.counters["tensors_per_s"] = benchmark::Counter(kTries, benchmark::Counter::kIsIterationInvariantRate);
  threads(nullptr);
}

BENCHMARK(EngineOnly)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(Search, one_thread, "1")->Arg(5)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(Search, two_threads, "2")->Arg(5)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(Search, four_threads, "4")->Arg(5)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(Search, all_cores, nullptr)->Arg(5)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(Search, one_thread_2999, "1")->Arg(2999)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(Search, all_cores_2999, nullptr)->Arg(2999)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The 1, 5 and 15 minute load averages ("?" where /proc cannot tell).
std::string load_average() {
  std::ifstream f("/proc/loadavg");
  std::string a, b, c;
  if (!(f >> a >> b >> c)) return "? ? ?";
  return a + " " + b + " " + c;
}

// The ratios, from the rows of this run only; a row filtered out leaves
// its ratio out.
void summary(const std::string& load_before, const std::string& load_after) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  auto seconds = [](const std::string& row) {
    const auto it = g_seconds.find(row);
    return it == g_seconds.end() ? 0.0 : it->second;
  };
  const double engine = seconds("engine"), one = seconds("1/5"), all = seconds("all/5");
  char line[512];
  std::string one_vs_engine = "-", all_vs_one = "-";
  if (engine > 0.0 && one > 0.0) {
    std::snprintf(line, sizeof line, "%.2f", one / engine);
    one_vs_engine = line;
  }
  if (one > 0.0 && all > 0.0) {
    std::snprintf(line, sizeof line, "%.2f", one / all);
    all_vs_one = line;
  }
  std::snprintf(line, sizeof line,
                "summary: cores %d | one thread / engine %s (target <= 1.10) | all cores speed-up %s x one thread "
                "(target >= %.2f) | load average before %s, after %s | table bytes after the searches %zu (target 0)",
                cores, one_vs_engine.c_str(), all_vs_one.c_str(), 0.7 * cores, load_before.c_str(),
                load_after.c_str(), g_table_bytes);
  std::cout << line << std::endl;
}

}  // namespace
}  // namespace qor

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::string before = qor::load_average();
  benchmark::RunSpecifiedBenchmarks();
  const std::string after = qor::load_average();
  benchmark::Shutdown();
  qor::summary(before, after);
  return 0;
}
