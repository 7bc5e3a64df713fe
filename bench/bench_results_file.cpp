// bench_results_file -- speed and memory of the results file of the
// fault-tensor analysis.
//   Write/tabulated, Write/printing   option 302 in mode 1 for 100 two-plane
//        faults x 3000 tensors (3.6 million values, about 30 MB), the table
//        filled beforehand (target: under 1 s per write on one core)
//   rss_MB      resident set after the writes (target: under 40 MB: the
//               table and the program; the file is never held)
//   per_value   time per value of the matrices
//   file_MB, table_MB   size of the file written, bytes of the table
// The file goes to a temporary directory, its name typed on the keyboard.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "bench_support.hpp"
#include "analysis/analysis.hpp"
#include "faults/faults.hpp"
#include "faults/fsread0_paths.hpp"
#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "platform/console.hpp"
#include "shell/iocom.hpp"
#include "tensors/tensors.hpp"

namespace qor {
namespace {

using bench::Lcg;

constexpr int kFaults = 100;
constexpr int kTensors = 3000;

// Start-up of the records, two-plane faults (type 300), tensors of type 200,
// the table filled as the analysis fills it.
void start_up() {
  if (!bench::first_start_up()) return;
  iocom.ipause = 0;
  trigoset();
  int id = 0;
  fstype(id, 5);
  id = 0;
  stttype(id, 5);
  sfsxstt(5);
  float pct = 0.0f;
  int a = 0, b = 0, c = 0;
  sfsinv4(pct, a, b, c, 6, 5);
  fsxsttwrite(0, 0, 0, 0, 0, 0, 5);

  Lcg g;
  id = 300;
  fstype(id, 1);
  Fsblk1& f = fsblk1;
  f.nfs = kFaults;
  for (int i = 1; i <= kFaults; ++i) {
    f.rfs(i, f.jfsacol(f.ivazi(1))) = g.uniform(0.0f, 360.0f);
    f.rfs(i, f.jfsacol(f.ivdip(1))) = g.uniform(1.0f, 89.0f);
    f.rfs(i, f.jfsacol(f.ivrak(1))) = g.uniform(-180.0f, 180.0f);
  }
  finish_read_faults(true, true, true);
  id = 200;
  stttype(id, 1);
  Sttblk1& t = sttblk1;
  t.nstt = kTensors;
  for (int j = 1; j <= kTensors; ++j) bench::random_tensor(g, j);
  sg2ap2(1, kTensors);
  sfsinv4(pct, a, b, c, 6, 3);
  sttonfs2(1, kTensors, 4);
}

void Write(benchmark::State& state, bool tabulated) {
  start_up();
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qor_bench_results_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // Mode 0 once to set the format: answer 1, the format, 99.
  bench::answer(std::string("1\n") + (tabulated ? "y" : "n") + "\n99\n");
  fsxsttwrite(kTensors, 1, kTensors, 1, kFaults, 302, 0);
  const std::string name = (dir / "fsxstt_out.txt").string();
  std::uintmax_t size = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(name);
    bench::answer(name + "\n");
    state.ResumeTiming();
    fsxsttwrite(kTensors, 1, kTensors, 1, kFaults, 302, 1);
    state.PauseTiming();
    size = std::filesystem::file_size(name);
    state.ResumeTiming();
  }
  const double values = static_cast<double>(kFaults) * kTensors * 12;  // G, H, I's five tables x 2 planes
  state.counters["per_value"] =
      benchmark::Counter(values, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["file_MB"] = static_cast<double>(size) / 1.0e6;
  state.counters["table_MB"] = static_cast<double>(fsxsttblk.rfsxstt.bytes()) / 1.0e6;
  state.counters["rss_MB"] = bench::resident_mb();
  std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(Write, tabulated, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Write, printing, false)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace qor

BENCHMARK_MAIN();
