// bench_one_tensor_pages -- speed of the superposed one-tensor page (item
// 300 of the fault-tensor analysis) of five faults under n tensors, n =
// 500, 1000, 2000, 2999: the page is headed once per tensor, and its
// heading's rows of tensor numbers are laid out once for the page
// (HeadingRows), so that the page takes time in proportion to n.
//   Page/n      one call of the analysis command: superposition on, item
//               300 drawn into fsxstt.ps, the plot file closed; the table
//               filled for the n tensors first (5 n misfits) as every call
//               does, and each tensor's console summary written
//   per_tensor  time per tensor of the page (target: about the same for
//               every n; 2999 tensors at most 3.5 times the time of 1000)
//   file_MB     size of the plot file
// Faults: five of type 100, random planes and rakes of bench_support;
// tensors: type 200, random Euler angles and r0 of bench_support.  The plot
// file goes to a temporary directory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench_support.hpp"
#include "analysis/analysis.hpp"
#include "faults/faults.hpp"
#include "faults/fsread0_paths.hpp"
#include "misfit/misfit.hpp"
#include "program/main_program.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "tensors/tensors.hpp"

namespace qor {
namespace {

using bench::Lcg;

constexpr int kFaults = 5;
constexpr int kMostTensors = 2999;

// Start-up of the records as the program's: five faults with slip (type
// 100), 2999 tensors of which each benchmark takes the first n.
void start_up() {
  if (!bench::first_start_up()) return;
  smaininfo2("qor", "35.2", "2013-06-24");
  int code = 2;
  swpinfo(code, 1);
  initialisation_pass();
  iocom.ipause = 0;

  Lcg g;
  int id = 100;
  fstype(id, 1);
  Fsblk1& f = fsblk1;
  f.nfs = kFaults;
  for (int i = 1; i <= kFaults; ++i) {
    f.rfs(i, f.jfsacol(f.ivazi(1))) = g.uniform(0.0f, 360.0f);
    f.rfs(i, f.jfsacol(f.ivdip(1))) = g.uniform(1.0f, 89.0f);
    f.rfs(i, f.jfsacol(f.ivrak(1))) = g.uniform(-180.0f, 180.0f);
  }
  finish_read_faults(false, true, true);
  id = 200;
  stttype(id, 1);
  sttblk1.nstt = kMostTensors;
  for (int j = 1; j <= kMostTensors; ++j) bench::random_tensor(g, j);
  sg2ap2(1, kMostTensors);
}

void Page(benchmark::State& state) {
  start_up();
  const int n = static_cast<int>(state.range(0));
  sttblk1.nstt = n;
  fsxsttblk.rfsxstt.release();
  const std::filesystem::path old = std::filesystem::current_path();
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qor_bench_one_tensor_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  for (auto _ : state) {
    state.PauseTiming();
    // superpose (16, y), item 300 (the plot file opened with the default
    // settings and name), close the plot file (20), leave (99)
    bench::answer("16\ny\n300\n\n\n20\n\n99\n");
    state.ResumeTiming();
    fsxsttanalyse(0);
  }
  state.counters["per_tensor"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(dir / "fsxstt.ps")) / 1.0e6;
  state.SetComplexityN(n);
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);
}
BENCHMARK(Page)->Arg(500)->Arg(1000)->Arg(2000)->Arg(kMostTensors)->Unit(benchmark::kMillisecond)->Iterations(3)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace qor

BENCHMARK_MAIN();
