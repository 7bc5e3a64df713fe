// bench_r0_headings -- speed of the superposed r0 dependence page (item 401
// of the fault-tensor analysis) of n faults under one tensor, n = 500,
// 1000, 2000, 3000: the page is headed once per fault, and its heading's
// rows of fault numbers are laid out once for the page (HeadingRows), so
// that the page takes time in proportion to n.
//   Page/n      one call of the analysis command: superposition on, item
//               401 drawn into fsxstt.ps, the plot file closed; the table
//               filled for the tensor first (n misfits) as every call does
//   per_fault   time per fault of the page (target: the same for every n;
//               3000 faults at most 3.5 times the time of 1000)
//   file_MB     size of the plot file
// Faults: type 100, random planes and rakes of bench_support; one type-200
// tensor.  The plot file goes to a temporary directory.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "bench_support.hpp"
#include "analysis/analysis.hpp"
#include "faults/faults.hpp"
#include "faults/fsread0_paths.hpp"
#include "misfit/misfit.hpp"
#include "platform/console.hpp"
#include "program/main_program.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "tensors/tensors.hpp"

namespace qor {
namespace {

using bench::Lcg;

constexpr int kMostFaults = 3000;

// Start-up of the records as the program's, 3000 faults with slip (type
// 100) of which each benchmark takes the first n, one tensor.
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
  f.nfs = kMostFaults;
  for (int i = 1; i <= kMostFaults; ++i) {
    f.rfs(i, f.jfsacol(f.ivazi(1))) = g.uniform(0.0f, 360.0f);
    f.rfs(i, f.jfsacol(f.ivdip(1))) = g.uniform(1.0f, 89.0f);
    f.rfs(i, f.jfsacol(f.ivrak(1))) = g.uniform(-180.0f, 180.0f);
  }
  finish_read_faults(false, true, true);
  id = 200;
  stttype(id, 1);
  sttblk1.nstt = 1;
  bench::random_tensor(g, 1);
  sg2ap2(1, 1);
}

void Page(benchmark::State& state) {
  start_up();
  const int n = static_cast<int>(state.range(0));
  fsblk1.nfs = n;
  fsxsttblk.rfsxstt.release();
  const std::filesystem::path old = std::filesystem::current_path();
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qor_bench_r0_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  for (auto _ : state) {
    state.PauseTiming();
    // superpose (16, y), item 401 (the plot file opened with the default
    // settings and name), close the plot file (20), leave (99)
    bench::answer("16\ny\n401\n\n\n20\n\n99\n");
    state.ResumeTiming();
    fsxsttanalyse(0);
  }
  state.counters["per_fault"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(dir / "fsxstt.ps")) / 1.0e6;
  state.SetComplexityN(n);
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);
}
BENCHMARK(Page)->Arg(500)->Arg(1000)->Arg(2000)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(3)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace qor

BENCHMARK_MAIN();
