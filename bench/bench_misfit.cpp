// bench_misfit -- speed and memory of the misfit engine.
//   ResidentMemory/100x3000   resident set after the global misfit of 3000
//                             tensors on 100 faults (target: under 60 MB)
//   GlobalMisfit/3000x3000    mode 1, first plane, 100 % of the faults: the
//                             inner loop of the searches (target: under
//                             20 ns per fault-tensor pair on one core)
//   AllLayers/3000x3000       mode 4 on two-plane data: every layer
//   OneTensorPerCall/3000     mode 1, one tensor per call, as an
//                             optimisation calls it
// "per_pair" is the time per fault-tensor pair (per fault plane pair for
// two-plane data counts the datum once).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include "bench_support.hpp"
#include "faults/faults.hpp"
#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "platform/console.hpp"
#include "shell/iocom.hpp"
#include "tensors/tensors.hpp"

namespace qor {
namespace {

using bench::Lcg;

// Console output goes nowhere; angle constants, table layers, settings.
void start_up() {
  if (!bench::first_start_up()) return;
  trigoset();
  sfsxstt(5);
  float pct = 0.0f;
  int a = 0, b = 0, c = 0;
  sfsinv4(pct, a, b, c, 6, 5);
}

// nf random faults with one or two planes (the columns strike, dip, rake of
// plane p in 3p-2 .. 3p), slip data.
void load_faults(int nf, int nplanes) {
  Lcg g;
  Fsblk1& b = fsblk1;
  b.nfs = nf;
  b.nmultfs = nplanes;
  b.iplactfs = 1;
  b.islipfs = 1;
  b.irrfs = 0;
  for (int k = 1; k <= 6; ++k) b.jfsacol(k) = k;
  b.ivrak(1) = 3;
  b.ivrak(2) = 6;
  for (int i = 1; i <= nf; ++i) {
    for (int p = 1; p <= nplanes; ++p) {
      bench::random_plane(g, i, p, 3 * p - 2, 3 * p - 1, 3 * p);
    }
  }
}

// nt random tensors: frames from random Euler angles, r0 in [0, 1].
void load_tensors(int nt) {
  Lcg g;
  Sttblk1& b = sttblk1;
  b.lr0stt = 1;
  b.laxstt = 1;
  b.ivr0stt = 7;
  b.ivftmstt = 8;
  b.jsttacol(7) = 7;
  b.jsttacol(8) = 8;
  b.nstt = nt;
  for (int it = 1; it <= nt; ++it) {
    const float th = rad(g.uniform(0.0f, 360.0f));
    const float ph = rad(g.uniform(0.0f, 180.0f));
    const float ps = rad(g.uniform(-180.0f, 180.0f));
    eu2se231(&b.sgstt(1, 1, it), &th, &ph, &ps, 1, 1);
    b.rstt(it, 7) = g.uniform(0.0f, 1.0f);
  }
}

void settings(int ifp, int nfs) {
  fsinvblk.ifp2inva = ifp;
  fsinvblk.iftm2inva = 1;
  fsinvblk.iftmg2inva = 1;
  fsinvblk.pcfs2inva = 100.0f;
  fsinvblk.nfs2inva = nfs;
}

void per_pair(benchmark::State& state, double pairs_per_iteration) {
  state.counters["per_pair"] = benchmark::Counter(pairs_per_iteration, benchmark::Counter::kIsIterationInvariantRate |
                                                                           benchmark::Counter::kInvert);
}

// Registered first: the resident set is measured before the big tables.
void ResidentMemory(benchmark::State& state) {
  start_up();
  const int nf = static_cast<int>(state.range(0));
  const int nt = static_cast<int>(state.range(1));
  fsxsttblk.rfsxstt.release();
  load_faults(nf, 1);
  load_tensors(nt);
  settings(1, nf);
  for (auto _ : state) sttonfs2(1, nt, 1);
  state.counters["rss_MB"] = bench::resident_mb();
  state.counters["table_MB"] = static_cast<double>(fsxsttblk.rfsxstt.bytes()) / 1.0e6;
  per_pair(state, static_cast<double>(nf) * nt);
  fsxsttblk.rfsxstt.release();
}
BENCHMARK(ResidentMemory)->Args({100, 3000})->Unit(benchmark::kMillisecond);

void GlobalMisfit(benchmark::State& state) {
  start_up();
  const int nf = static_cast<int>(state.range(0));
  const int nt = static_cast<int>(state.range(1));
  load_faults(nf, 1);
  load_tensors(nt);
  settings(1, nf);
  sttonfs2(1, nt, 1);  // the table is allocated outside the timing
  for (auto _ : state) sttonfs2(1, nt, 1);
  per_pair(state, static_cast<double>(nf) * nt);
}
BENCHMARK(GlobalMisfit)->Args({3000, 3000})->Unit(benchmark::kMillisecond);

void AllLayers(benchmark::State& state) {
  start_up();
  const int nf = static_cast<int>(state.range(0));
  const int nt = static_cast<int>(state.range(1));
  load_faults(nf, 2);
  load_tensors(nt);
  settings(3, nf);
  sttonfs2(1, nt, 4);
  for (auto _ : state) sttonfs2(1, nt, 4);
  per_pair(state, static_cast<double>(nf) * nt);
}
BENCHMARK(AllLayers)->Args({3000, 3000})->Unit(benchmark::kMillisecond);

void OneTensorPerCall(benchmark::State& state) {
  start_up();
  const int nf = static_cast<int>(state.range(0));
  load_faults(nf, 1);
  load_tensors(100);
  settings(1, nf);
  sttonfs2(1, 100, 1);
  for (auto _ : state) {
    for (int it = 1; it <= 100; ++it) sttonfs2(it, it, 1);
  }
  per_pair(state, static_cast<double>(nf) * 100);
}
BENCHMARK(OneTensorPerCall)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qor

BENCHMARK_MAIN();
