// bench_superposed_pages -- speed of the superposed pages of the fault-tensor
// analysis, whose heading is written once per fault or per tensor while its
// rows of numbers are laid out once for the page (HeadingRows), so that a
// page takes time in proportion to what it superposes.
//   R0Page/n         the r0 dependence page (item 401) of n faults under one
//                    tensor, n = 500, 1000, 2000, 3000 (target: 3000 faults
//                    at most 3.5 times the time of 1000)
//   OneTensorPage/n  the one-tensor page (item 300) of five faults under n
//                    tensors, n = 500, 1000, 2000, 2999 (target: 2999
//                    tensors at most 3.5 times the time of 1000)
//   Each is one call of the analysis command: superposition on, the item
//   drawn into fsxstt.ps, the plot file closed; the table filled first as
//   every call does, and the console summaries written.
//   per_datum  time per fault or tensor of the page (about the same for
//              every n)
//   file_MB    size of the plot file
// Faults: type 100, random planes and rakes of bench_support; tensors: type
// 200, random Euler angles and r0 of bench_support.  The plot file goes to
// a temporary directory.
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

constexpr int kMostFaults = 3000;
constexpr int kMostTensors = 2999;

// Start-up of the records as the program's: 3000 faults with slip (type 100)
// and 2999 tensors, of which each benchmark takes the first n (and the other
// set's first one or five).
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
  sttblk1.nstt = kMostTensors;
  for (int j = 1; j <= kMostTensors; ++j) bench::random_tensor(g, j);
  sg2ap2(1, kMostTensors);
}

// One superposed page of `item` over nfs faults and nstt tensors, n of
// them the varied count.
void page(benchmark::State& state, int nfs, int nstt, const char* item) {
  start_up();
  const int n = static_cast<int>(state.range(0));
  fsblk1.nfs = nfs;
  sttblk1.nstt = nstt;
  fsxsttblk.rfsxstt.release();
  const std::filesystem::path old = std::filesystem::current_path();
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qor_bench_superposed_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  for (auto _ : state) {
    state.PauseTiming();
    // superpose (16, y), the item (the plot file opened with the default
    // settings and name), close the plot file (20), leave (99)
    bench::answer(std::string("16\ny\n") + item + "\n\n\n20\n\n99\n");
    state.ResumeTiming();
    fsxsttanalyse(0);
  }
  state.counters["per_datum"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(dir / "fsxstt.ps")) / 1.0e6;
  state.SetComplexityN(n);
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);
}

void R0Page(benchmark::State& state) { page(state, static_cast<int>(state.range(0)), 1, "401"); }
BENCHMARK(R0Page)->Arg(500)->Arg(1000)->Arg(2000)->Arg(kMostFaults)->Unit(benchmark::kMillisecond)->Iterations(3)
    ->Complexity(benchmark::oN);

void OneTensorPage(benchmark::State& state) { page(state, 5, static_cast<int>(state.range(0)), "300"); }
BENCHMARK(OneTensorPage)->Arg(500)->Arg(1000)->Arg(2000)->Arg(kMostTensors)->Unit(benchmark::kMillisecond)
    ->Iterations(3)->Complexity(benchmark::oN);

}  // namespace
}  // namespace qor

BENCHMARK_MAIN();
