// bench_sttoptim -- speed of the tensor optimisation (main 260) against the
// misfit engine it drives.
//   Engine/362x3000          sttonfs2 over 362 tensors on 3000 one-plane
//                            faults: the engine's own time for the work of
//                            one optimised tensor
//   Optimise/1x361x3000      one tensor, 361 theta trials, 3000 faults, one
//                            plane, through the command (plotting off)
//                            (target: at most 1.1 x Engine/362x3000)
//   Optimise/750x1500x100    the largest run the slots allow: 750 tensors,
//                            1500 trials each, on 100 faults
// The command's console text goes to a string that is emptied between
// iterations; the tensor set is cut back to its sources outside the timing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "bench_support.hpp"
#include "faults/faults.hpp"
#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "platform/console.hpp"
#include "search/search.hpp"
#include "shell/iocom.hpp"
#include "tensors/tensors.hpp"

namespace qor {
namespace {

using bench::Lcg;

void start_up() {
  if (!bench::first_start_up()) return;
  iocom.ipause = 0;
  trigoset();
  sfsxstt(5);
  int id = 0;
  fstype(id, 5);
  id = 0;
  stttype(id, 5);
  float pct = 0.0f;
  int a = 0, b = 0, c = 0;
  sfsinv4(pct, a, b, c, 6, 5);
  sttoptim(5);
}

// nf random one-plane faults of type 100 with slip.
void load_faults(int nf) {
  Lcg g;
  int id = 100;
  fstype(id, 1);
  Fsblk1& b = fsblk1;
  b.nfs = nf;
  const int js = b.jfsacol(b.ivazi(1)), jd = b.jfsacol(b.ivdip(1)), jr = b.jfsacol(b.ivrak(1));
  for (int i = 1; i <= nf; ++i) {
    bench::random_plane(g, i, 1, js, jd, jr);
    b.ifs(i, b.jfsacol(b.ividfs)) = i;
  }
}

// nt random tensors of type 200.
void load_tensors(int nt) {
  Lcg g;
  int id = 200;
  stttype(id, 1);
  Sttblk1& b = sttblk1;
  b.nstt = nt;
  for (int it = 1; it <= nt; ++it) bench::random_tensor(g, it);
  sg2ap2(1, nt);
}

void Engine(benchmark::State& state) {
  start_up();
  const int nt = static_cast<int>(state.range(0));
  const int nf = static_cast<int>(state.range(1));
  load_faults(nf);
  load_tensors(nt);
  float pct = 100.0f;
  int a = 1, b = 1, c = 1;
  sfsinv4(pct, a, b, c, 6, 3);
  sttonfs2(1, nt, 1);  // the table is allocated outside the timing
  for (auto _ : state) sttonfs2(1, nt, 1);
}
BENCHMARK(Engine)->Args({362, 3000})->Unit(benchmark::kMillisecond);

void Optimise(benchmark::State& state) {
  start_up();
  const int nt = static_cast<int>(state.range(0));
  const int m = static_cast<int>(state.range(1));
  const int nf = static_cast<int>(state.range(2));
  load_faults(nf);
  load_tensors(nt);
  const std::string script = "14\n0\n63\n" + std::to_string(m) + "\n200\n99\n";
  for (auto _ : state) {
    state.PauseTiming();
    sttblk1.nstt = nt;
    bench::answer(script);
    state.ResumeTiming();
    sttoptim(0);
  }
  state.counters["trials"] = static_cast<double>(nt) * m;
}
BENCHMARK(Optimise)->Args({1, 361, 3000})->Args({750, 1500, 100})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qor

BENCHMARK_MAIN();
