// bench_projections -- speed of projlln, per projection.
//   Projlln/p   projection p (1..25) on 10^6 points, lon0 +- 60 degrees,
//               |lat| <= 75 degrees (fixed seed); "per_point" is the time per
//               point (target: under 150 ns on one core).
// When the PROJ library was found at configure time, the same points go
// through proj_trans_generic with the projection's PROJ string (best of 5
// runs against qor's best of 5) and a table of the two times per point and
// their ratio follows (targets: ratio <= 1.5; <= 2.5 for 6, 8 and 18, whose
// every point is first turned into the oblique frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <vector>

#include "bench_support.hpp"
#include "maps/maps.hpp"
#include "math/math.hpp"
#include "platform/console.hpp"
#include "shell/iocom.hpp"

#ifdef QOR_HAVE_PROJ
#include <proj.h>
#endif

namespace qor {
namespace {

// One million points per projection; the benchmark counter and the comparison table both divide
// their times by it to report figures per point.
constexpr int kPoints = 1000000;

// A 64-bit linear congruential generator that always starts from the same state, so every run and
// every projection draws a repeatable sequence.
class Lcg {
 public:
  double uniform(double lo, double hi) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // Shifting out 11 bits leaves the top 53 bits, and dividing by 2^53 maps them into [0, 1), so
    // the result lies in [lo, hi).
    return lo + (hi - lo) * static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }

 private:
  std::uint64_t state_ = 2013;
};

// The points are centred on this longitude; projections 1 to 4, 13, 14, 24 and 25 use 10 degrees,
// and their PROJ strings carry lon_0=10 to match.
double central_longitude(int p) {
  switch (p) {
    case 1: case 2: case 3: case 4: case 13: case 14: case 24: case 25: return 10.0;
    default: return 0.0;
  }
}

// Runs its set-up only on the first call; every benchmark and the comparison call it.
void start_up() {
  if (!bench::first_start_up()) return;
  trigoset();
  store_ellipsoid(1);
  store_oblique_centre(10.0f, 40.0f);
}

// The parameters of the reference tests: parallels 30/60, central angle 180
// (60 for the perspectives), offsets 0.
void set_projection(int p) {
  projtype.iproj = p;
  const float lon1 = static_cast<float>(central_longitude(p));
  llpparam.long1 = rad(lon1);
  llpparam.long2 = rad(lon1 + 2.0f);
  llpparam.lat1 = rad(30.0f);
  llpparam.lat2 = rad(60.0f);
  // Projections 11 and 12 get a central angle of 60 degrees, all others 180.
  llpparam.angle1 = rad(p == 11 || p == 12 ? 60.0f : 180.0f);
  // Only these projections call a further set-up routine once the parameters above are stored; the
  // rest call none.
  switch (p) {
    case 3: slcc2(); break;
    case 4: slcce2(); break;
    case 11: case 12: spers2(); break;
    case 14: simwpoly2(); break;
    case 19: salbesph2(); break;
    case 20: sbonnesph2(); break;
    default: break;
  }
  // The origin record is reset to its default-constructed value after the set-up calls.
  llorig = Llorig{};
}

struct Points {
  std::vector<double> lon, lat;  // radians
  std::vector<float> flon, flat;
};

// The points are built lazily and kept in a static cache of 26 entries, indexed by projection
// number with index 0 unused, so the benchmark rows and the PROJ comparison time the same points.
// A fresh generator per projection means the points depend only on the central longitude. Doubles
// feed PROJ, and float copies feed projlln.
const Points& points(int p) {
  static std::vector<Points> cache(26);
  Points& pts = cache[static_cast<std::size_t>(p)];
  // An empty longitude vector marks an entry not yet built.
  if (pts.lon.empty()) {
    Lcg g;
    const double l0 = central_longitude(p);
    for (int i = 0; i < kPoints; ++i) {
      const double lo = g.uniform(l0 - 60.0, l0 + 60.0) * M_PI / 180.0;
      const double la = g.uniform(-75.0, 75.0) * M_PI / 180.0;
      pts.lon.push_back(lo);
      pts.lat.push_back(la);
      pts.flon.push_back(static_cast<float>(lo));
      pts.flat.push_back(static_cast<float>(la));
    }
  }
  return pts;
}

void Projlln(benchmark::State& state) {
  start_up();
  const int p = static_cast<int>(state.range(0));
  const Points& pts = points(p);
  set_projection(p);
  std::vector<float> x(kPoints), y(kPoints);
  for (auto _ : state) {
    projlln(x.data(), y.data(), pts.flon.data(), pts.flat.data(), kPoints);
    // DoNotOptimize and ClobberMemory make the writes to x and y count as used, so the loop cannot
    // be dropped.
    benchmark::DoNotOptimize(x.data());
    benchmark::DoNotOptimize(y.data());
    benchmark::ClobberMemory();
  }
  // An iteration-invariant rate, inverted, gives seconds per point. For example, 150 ms an
  // iteration over 10^6 points reports 150 ns.
  state.counters["per_point"] = benchmark::Counter(
      kPoints, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(Projlln)->DenseRange(1, 25)->Unit(benchmark::kMillisecond);

#ifdef QOR_HAVE_PROJ
// Entries 1 to 25 match the projection numbers; entry 0 is never used.
const char* proj_string(int p) {
  static const char* s[] = {
      "",
      "+proj=tmerc +R=1 +lon_0=10",
      "+proj=tmerc +approx +k_0=1 +a=1 +b=0.996647218459 +lon_0=10",
      "+proj=lcc +lat_1=30 +lat_2=60 +lat_0=0 +lon_0=10 +R=1",
      "+proj=lcc +lat_1=30 +lat_2=60 +lat_0=0 +lon_0=10 +a=1 +b=0.996647218459",
      "+proj=laea +lat_0=90 +R=1",
      "+proj=laea +lat_0=40 +lon_0=10 +R=1",
      "+proj=stere +lat_0=90 +R=1",
      "+proj=stere +lat_0=40 +lon_0=10 +R=1",
      "+proj=ortho +lat_0=90 +R=1",
      "+proj=ortho +lat_0=40 +lon_0=10 +R=1",
      "+proj=nsper +h=1 +lat_0=90 +R=1",
      "+proj=nsper +h=1 +lat_0=40 +lon_0=10 +R=1",
      "+proj=poly +lon_0=10 +R=1",
      "+proj=imw_p +lat_1=30 +lat_2=60 +lon_0=10 +lon_1=2 +a=1 +b=0.996647218459",
      "+proj=merc +R=1",
      "+proj=merc +a=1 +b=0.996647218459",
      "+proj=gnom +lat_0=90 +R=1",
      "+proj=gnom +lat_0=40 +lon_0=10 +R=1",
      "+proj=aea +lat_1=30 +lat_2=30 +lat_0=30 +R=1",
      "+proj=bonne +lat_1=30 +R=1",
      "+proj=bonne +lat_1=90 +R=1",
      "+proj=sinu +R=1",
      "+proj=cea +R=1",
      "+proj=moll +lon_0=10 +R=1",
      "+proj=vandg +lon_0=10 +R=1",
  };
  return s[p];
}

// Times five runs and keeps the fastest, in nanoseconds, divided by kPoints.
template <class F>
double best_of_5_ns_per_point(F run) {
  double best = 1e300;
  for (int k = 0; k < 5; ++k) {
    const auto t0 = std::chrono::steady_clock::now();
    run();
    const auto t1 = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::nano>(t1 - t0).count());
  }
  return best / kPoints;
}

// Times qor and PROJ on the same cached points for each projection and prints one row per
// projection. A string PROJ refuses prints qor's time alone and skips the ratio.
void compare_with_proj() {
  start_up();
  std::printf("\nprojection   qor ns/pt  PROJ ns/pt  ratio  target\n");
  std::vector<float> x(kPoints), y(kPoints);
  std::vector<double> px, py;
  for (int p = 1; p <= 25; ++p) {
    const Points& pts = points(p);
    set_projection(p);
    const double ours = best_of_5_ns_per_point([&] {
      projlln(x.data(), y.data(), pts.flon.data(), pts.flat.data(), kPoints);
      benchmark::DoNotOptimize(x.data());
    });
    PJ* pj = proj_create(PJ_DEFAULT_CTX, proj_string(p));
    if (pj == nullptr) {
      std::printf("%10d  %10.1f  (PROJ refused: %s)\n", p, ours, proj_string(p));
      continue;
    }
    double theirs = 1e300;
    for (int k = 0; k < 5; ++k) {
      // proj_trans_generic overwrites its arrays in place, so each of the five runs starts again
      // from fresh copies of the radians.
      px = pts.lon;
      py = pts.lat;
      const auto t0 = std::chrono::steady_clock::now();
      proj_trans_generic(pj, PJ_FWD, px.data(), sizeof(double), kPoints, py.data(),
                         sizeof(double), kPoints, nullptr, 0, 0, nullptr, 0, 0);
      const auto t1 = std::chrono::steady_clock::now();
      theirs = std::min(theirs, std::chrono::duration<double, std::nano>(t1 - t0).count());
    }
    theirs /= kPoints;
    proj_destroy(pj);
    // The three oblique-frame projections get the looser 2.5 target.
    const bool rotated = p == 6 || p == 8 || p == 18;
    std::printf("%10d  %10.1f  %10.1f  %5.2f  %s\n", p, ours, theirs, ours / theirs,
                rotated ? "2.5" : "1.5");
  }
}
#endif

}  // namespace
}  // namespace qor

// The comparison runs after the registered benchmarks and after Shutdown, and only in builds with
// PROJ.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
#ifdef QOR_HAVE_PROJ
  qor::compare_with_proj();
#endif
  return 0;
}
