// bench_random_search -- tensors tried per second by the random search
// (main 250) on 3000 faults: one plane, 100 % to explain, average misfit,
// plotting off, 100 000 tries, 5 or 2999 saved; with one thread
// (QOR_THREADS=1) and with every core.  EngineOnly is the misfit engine's
// own time for as many tensors, 3000 per call, on one thread.
//   tensors_per_s   tries per second of the whole run
// Targets: one thread at most 1.1 times EngineOnly's time; every core at
// least 0.7 x cores times the one-thread rate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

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

std::istringstream keyboard;
std::ostringstream quiet;

void answer(const std::string& keys) {
  keyboard.clear();
  keyboard.str(keys);
  quiet.str("");
}

// The program's start-up, then 3000 random type-100 faults.
void start_up() {
  static bool done = false;
  if (done) return;
  done = true;
  console_attach(keyboard, quiet, std::cerr);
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

void threads(const char* n) {
  if (n != nullptr) {
    setenv("QOR_THREADS", n, 1);
  } else {
    unsetenv("QOR_THREADS");
  }
}

// One run of the command: seed, 100 000 tries, nsave kept, no plot.
void Search(benchmark::State& state, const char* nthreads) {
  start_up();
  threads(nthreads);
  const int nsave = static_cast<int>(state.range(0));
  for (auto _ : state) {
    answer("2\n" + std::to_string(kTries) + "\n1\n" + std::to_string(nsave) + "\n14\n0\n3\n100\n99\n");
    sttransearch(0);
  }
  state.counters["tensors_per_s"] = benchmark::Counter(kTries, benchmark::Counter::kIsIterationInvariantRate);
  threads(nullptr);
}
BENCHMARK_CAPTURE(Search, one_thread, "1")->Arg(5)->Arg(2999)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(Search, all_cores, nullptr)->Arg(5)->Arg(2999)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The engine alone on as many tensors, one thread.
void EngineOnly(benchmark::State& state) {
  start_up();
  threads("1");
  int id = 200;
  stttype(id, 1);
  Sttblk1& b = sttblk1;
  const int jth = b.jsttacol(b.iveustt(1)), jph = b.jsttacol(b.iveustt(2)), jps = b.jsttacol(b.iveustt(3));
  const int jr0 = b.jsttacol(b.ivr0stt);
  sttrand3(&b.rstt(1, jth), &b.rstt(1, jph), &b.rstt(1, jps), &b.rstt(1, jr0), kMaxStt, 1, kMaxStt);
  eu2se231(&b.sgstt(1, 1, 1), &b.rstt(1, jth), &b.rstt(1, jph), &b.rstt(1, jps), kMaxStt, kMaxStt);
  for (auto _ : state) {
    for (int done = 0; done < kTries; done += kMaxStt) sttonfs2(1, std::min(kMaxStt, kTries - done), 1);
  }
  state.counters["tensors_per_s"] = benchmark::Counter(kTries, benchmark::Counter::kIsIterationInvariantRate);
  threads(nullptr);
}
BENCHMARK(EngineOnly)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace qor

BENCHMARK_MAIN();
