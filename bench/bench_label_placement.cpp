// bench_label_placement -- speed of the placement of a map grid's labels
// (grid::place_labels), on outlines of a few to thousands of points.
//   Strip/n    a Mercator strip 17 x 2.3 cm (60..85 N by 90..270 E every
//              degree): 181 labels on each of the south and north sides, 26
//              on each of the east and west sides, the outline through n
//              points;
//   Polar/n    a polar ring of radius 8 cm: 181 longitude labels around the
//              ring and 8 latitude labels up the seam, the ring through n
//              points.
//   FarPole/n/s  the polar stereographic window -90..-89 by 359 degrees
//              of longitude at n ticks a degree, under a scale set by hand
//              of s / 10 cm per unit of the sphere (at 17.7 cm the -89
//              parallel a ring of radius 40 m on paper, its 359 n + 1
//              labels 24 m inside it; at 300 to 3000 cm rings of 0.7 to
//              7 km, twice those of the far-pole page under the scales 300
//              to 3000 typed at the map's scaling), where the outline (open
//              at the pole, which has no place on a page) holds every place
//              a label may move to; the -90 side and the two meridian sides
//              have no label with a place on a page.  Every label is tried
//              at its tick and along its side, then left out.
// "per_label" is the time per label of the sides (the fit of a page places
// its labels up to 37 times, each drawing once more).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "maps/grid_labels.hpp"

namespace qor::grid {
namespace {

constexpr float kH = 0.25f;  // the map's text height, cm

float f(double v) { return static_cast<float>(v); }

// A side of labels at the points given, their anchors `off` away along
// (ox, oy), each of nchar characters.
SideLabels side(const std::vector<Pt>& at, float ox, float oy, std::size_t nchar, int usual,
                std::size_t origin) {
  SideLabels s;
  for (const Pt& p : at) s.labels.push_back({p, {p.x + ox, p.y + oy}, nchar, usual, false});
  s.origin = origin;
  return s;
}

// The strip's outline through about n points.
std::vector<Pt> strip_outline(int n) {
  const int along = std::max(n * 17 / 39, 1), up = std::max(n * 23 / 780, 1);
  std::vector<Pt> r;
  for (int k = 0; k < along; ++k) r.push_back({f(17.0 * k / along), 0.0f});
  for (int k = 0; k < up; ++k) r.push_back({17.0f, f(2.3 * k / up)});
  for (int k = along; k > 0; --k) r.push_back({f(17.0 * k / along), 2.3f});
  for (int k = up; k > 0; --k) r.push_back({0.0f, f(2.3 * k / up)});
  return r;
}

void Strip(benchmark::State& state) {
  const std::vector<Pt> frame = strip_outline(static_cast<int>(state.range(0)));
  std::vector<Pt> south, north, east, west;
  for (int k = 0; k <= 180; ++k) {
    south.push_back({f(17.0 * k / 180.0), 0.0f});
    north.push_back({f(17.0 * k / 180.0), 2.3f});
  }
  for (int k = 0; k <= 25; ++k) {
    east.push_back({17.0f, f(2.3 * k / 25.0)});
    west.push_back({0.0f, f(2.3 * k / 25.0)});
  }
  const std::vector<SideLabels> sides = {side(south, 0.0f, -0.1f, 5, kJustSouth, 0),
                                         side(north, 0.0f, 0.1f, 5, kJustNorth, 0),
                                         side(east, 0.1f, 0.0f, 4, kJustEast, 0),
                                         side(west, -0.1f, 0.0f, 4, kJustWest, 0)};
  const double labels = 2.0 * 181.0 + 2.0 * 26.0;
  for (auto _ : state) benchmark::DoNotOptimize(place_labels(sides, frame, kH));
  state.counters["per_label"] = benchmark::Counter(
      labels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["points"] = static_cast<double>(frame.size());
}

void Polar(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<Pt> frame;
  for (int k = 0; k < n; ++k) {
    const double t = 2.0 * std::numbers::pi * k / n;
    frame.push_back({f(8.0 * std::sin(t)), f(-8.0 * std::cos(t))});
  }
  std::vector<Pt> ring, seam;
  for (int k = 0; k <= 180; ++k) {
    const double t = 2.0 * std::numbers::pi * k / 180.0;
    ring.push_back({f(8.0 * std::sin(t)), f(-8.0 * std::cos(t))});
  }
  for (int k = 0; k < 8; ++k) seam.push_back({0.0f, f(-8.0 + k)});
  // the ring's labels outward from it, the seam's beside it
  SideLabels around;
  for (const Pt& p : ring)
    around.labels.push_back({p, {p.x * 1.02f, p.y * 1.02f}, 5, kJustSouth, false});
  const std::vector<SideLabels> sides = {around, SideLabels{},
                                         side(seam, 0.1f, 0.0f, 4, kJustEast, 0), SideLabels{}};
  const double labels = 181.0 + 8.0;
  for (auto _ : state) benchmark::DoNotOptimize(place_labels(sides, frame, kH));
  state.counters["per_label"] = benchmark::Counter(
      labels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["points"] = static_cast<double>(frame.size());
}

void FarPole(benchmark::State& state) {
  const int per_degree = static_cast<int>(state.range(0));
  const double scale = static_cast<double>(state.range(1)) / 10.0;  // cm per unit of the sphere
  const double east = 468.09, span = 359.0;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // (lat, lon) in degrees on paper: the stereographic map about the north
  // pole, the east side's ticks 21 degrees up from the x axis
  auto at = [&](double lat, double lon) {
    const double r = scale * 2.0 * std::tan((90.0 - lat) * std::numbers::pi / 360.0);
    const double a = (lon - east + 21.0) * std::numbers::pi / 180.0;
    return Pt{f(r * std::cos(a)), f(r * std::sin(a))};
  };
  const double west = east - span;
  std::vector<Pt> frame = {{nan, nan}, at(-89.0 - 2.0 / 3.0, east), at(-89.0 - 1.0 / 3.0, east)};
  for (int j = 0; j <= 718; ++j) frame.push_back(at(-89.0, east - span * j / 718.0));
  for (const Pt& p : {at(-89.0 - 1.0 / 3.0, west), at(-89.0 - 2.0 / 3.0, west), Pt{nan, nan}})
    frame.push_back(p);
  const int m = 359 * per_degree;
  SideLabels south, north, east_side, west_side;
  for (int i = 0; i <= m; ++i) {
    const double lon = east - span * i / m;
    south.labels.push_back({{nan, nan}, {nan, nan}, 5, kJustSouth, true});
    north.labels.push_back({at(-89.0, lon), at(-87.5, lon), 5, kJustNorth, false});
  }
  east_side.labels.push_back({{nan, nan}, {nan, nan}, 5, kJustEast, true});
  west_side.labels.push_back({{nan, nan}, {nan, nan}, 5, kJustWest, true});
  const std::vector<SideLabels> sides = {south, north, east_side, west_side};
  const double labels = 2.0 * (m + 1) + 2.0;
  const float h = 0.5f;
  for (auto _ : state) benchmark::DoNotOptimize(place_labels(sides, frame, h));
  state.counters["per_label"] = benchmark::Counter(
      labels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["labels"] = labels;
}

BENCHMARK(Strip)->Arg(40)->Arg(800)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(Polar)->Arg(40)->Arg(800)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(FarPole)
    ->ArgsProduct({{1, 2, 4, 10}, {177, 3000, 10000, 30000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qor::grid

BENCHMARK_MAIN();
