// bench_support -- what the benchmarks share: the console they answer on, a
// fixed-seed generator, the random fault planes and tensors they load, and
// the resident set of the process.
#pragma once

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "faults/faults.hpp"
#include "math/math.hpp"
#include "platform/console.hpp"
#include "shell/iocom.hpp"
#include "tensors/tensors.hpp"

namespace qor::bench {

// The console of a benchmark: a keyboard holding the answers of the next
// step, the output thrown away, errors on the process's own stream.
inline std::istringstream keyboard;
inline std::ostringstream quiet;

// The answers of the next step, one per line; the output so far dropped.
inline void answer(const std::string& keys) {
  keyboard.clear();
  keyboard.str(keys);
  quiet.str("");
}

// The first call attaches that console (and, with units, opens the
// program's units as initsio2(5)) and returns true; every later call
// returns false: a benchmark's start-up runs once per process.
inline bool first_start_up(bool units = true) {
  static bool done = false;
  if (done) return false;
  done = true;
  console_attach(keyboard, quiet, std::cerr);
  if (units) initsio2(5);
  return true;
}

// A 64-bit linear congruential generator: the same numbers on every run.
class Lcg {
 public:
  explicit Lcg(std::uint64_t seed = 2013) : state_(seed) {}
  float uniform(float lo, float hi) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return lo + (hi - lo) * static_cast<float>(state_ >> 40) / 16777216.0f;
  }

 private:
  std::uint64_t state_;
};

// Plane p of fault i: strike in [0, 360], dip in [1, 89], rake in
// [-180, 180] degrees, drawn in that order, stored in radians in the rfs
// columns js, jd, jr, and its fault frame (built from minus the rake).
inline void random_plane(Lcg& g, int i, int p, int js, int jd, int jr) {
  Fsblk1& b = fsblk1;
  const float s = rad(g.uniform(0.0f, 360.0f));
  const float d = rad(g.uniform(1.0f, 89.0f));
  const float r = rad(g.uniform(-180.0f, 180.0f));
  const float mr = -r;
  b.rfs(i, js) = s;
  b.rfs(i, jd) = d;
  b.rfs(i, jr) = r;
  eu2se123(&b.egfs(1, 1, i, p), &s, &d, &mr, 1, 1);
}

// Tensor j of a type-200 set: Euler angles in [0, 360], [0, 90], [-90, 90]
// degrees, then r0 in [0, 1], drawn in that order; its frame and id j.
inline void random_tensor(Lcg& g, int j) {
  Sttblk1& t = sttblk1;
  float e[3] = {rad(g.uniform(0.0f, 360.0f)), rad(g.uniform(0.0f, 90.0f)), rad(g.uniform(-90.0f, 90.0f))};
  for (int k = 1; k <= 3; ++k) t.rstt(j, t.jsttacol(t.iveustt(k))) = e[k - 1];
  t.rstt(j, t.jsttacol(t.ivr0stt)) = g.uniform(0.0f, 1.0f);
  t.istt(j, t.jsttacol(t.ividstt)) = j;
  eu2se231(&t.sgstt(1, 1, j), &e[0], &e[1], &e[2], 1, 1);
}

// The resident set of this process in MB (0 where /proc cannot tell).
inline double resident_mb() {
  long pages = 0, resident = 0;
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return 0.0;
  if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(f);
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1.0e6;
}

}  // namespace qor::bench
