// sttonfs2 -- misfit engine: stresses of tensors it1..it2 on every fault
// plane, the angle between shear stress and observed slip, the predicted
// rake and the matching stress ratio, then (misfit_stage.cpp) the individual
// misfit of each fault and the global misfit of each tensor.
//
// For tensor it and plane p of fault if, with E = transpose of the tensor's
// axes frame (rows S1, S2, S3) and g the fault frame (columns slip, third
// axis, downward normal):
//   es(a,i) = 0 + E(a,1) g(1,i) + E(a,2) g(2,i) + E(a,3) g(3,i)   (as m33x33)
//   w       = 1 - r0
//   fre(i)  = es(1,3) es(1,i) + (w es(2,3)) es(2,i)   i = 1 tau13, 2 tau23,
//                                                     3 normal stress
//   tau     = sqrt(fre(1)^2 + fre(2)^2);  c = fre(1) / tau
//   drake   = deg(acos(c)) for |c| < 1; else 180 (c <= 0) or 0; 0 when tau = 0
// Row 3 of es never enters (the principal value along S3 is 0), so it is not
// formed.  Every stored value comes from exactly these single-precision
// operations in this order; the searches rank tensors on the last digits.
//
// Speed: for each call the frames of the planes computed are copied into
// one array per frame component (fault index contiguous), so that the loop
// over the faults of one tensor runs on whole vectors; the arc cosines are
// then taken one by one in a second loop.  Neither step changes a value:
// vector and scalar IEEE operations round alike, nothing is re-associated
// and nothing is contracted into fused multiply-adds (-ffp-contract=off).
//
// Memory: mode 1 (the searches) keeps a tensor's angles and individual
// misfits in the scratch of the thread computing it and stores only the
// global misfit: the searches read nothing else, and a table of every
// tensor tried would take 396 MB at 3000 faults.  Modes 2 to 4 (the
// analysis) write the table.
//
// Threads: a batch of global misfits (mode 1) is shared out over kept
// worker threads (worker_pool.cpp) and the calling thread, each taking one
// run of consecutive tensors.  A worker writes only its own scratch (its
// angles, misfits, ranking buffer, noted reports and the global misfits of
// its run); the calling thread stores those misfits into rstt after the
// batch.  So no memory is written by two threads within a batch.
//
//   Reads: fsblk1 (nfs, nmultfs, egfs, rfs, ivrak, jfsacol, islipfs,
//   itypfs, idtypfs), fsblk2 (typfsnam), sttblk1 (sgstt, rstt, jsttacol,
//   ivr0stt, lr0stt, itypstt, idtypstt), sttblk2 (typsttnam), fsinvblk
//   (ifp2inva), anglerad, iocom.
//   Writes: fsxsttblk.rfsxstt (modes 2 to 4), the misfit variable; the rest
//   through misfit_stage.cpp.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "faults/faults.hpp"
#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "misfit/misfit_stage.hpp"
#include "misfit/worker_pool.hpp"
#include "platform/numtext.hpp"
#include "platform/stop.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

// Bound of |cos(drake)| beyond which rounding alone cannot explain it.
constexpr float kCosLimit = 1.000001f;
// Codes of the matching ratio: no ratio (or one below 0), above 1, and a
// ratio that puts the shear on the slip line with the opposite sense.
constexpr float kNoRatio = -0.08f;
constexpr float kAboveOne = 1.08f;
constexpr float kOppositeSense = -0.09f;

// One cache line: what two threads must never both write.
constexpr std::size_t kLine = 64;

// Storage that starts on a cache line, for the scratch of a worker.
template <class T>
struct LineAligned {
  using value_type = T;
  LineAligned() = default;
  template <class U>
  LineAligned(const LineAligned<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t{kLine})); }
  void deallocate(T* p, std::size_t) noexcept { ::operator delete(p, std::align_val_t{kLine}); }
  template <class U>
  bool operator==(const LineAligned<U>&) const noexcept {
    return true;
  }
};
template <class T>
using LineVector = std::vector<T, LineAligned<T>>;

// Rows S1, S2 of E (S3 does not enter) and w = 1 - r0 of one tensor.
struct Axes {
  float s11, s12, s13;  // S1: components north, east, down
  float s21, s22, s23;  // S2
  float w;
};

// The nine components of the frames of one plane, component-major:
// g[(3 (c-1) + (r-1)) n + j] = egfs(r, c, j+1, p).
struct PlaneFrames {
  std::vector<float> g;
  const float* comp(int r, int c, int n) const {
    return g.data() + static_cast<std::size_t>(3 * (c - 1) + (r - 1)) * static_cast<std::size_t>(n);
  }
};

// A plane whose |c| is beyond 1.000001, noted for its report.
struct Beyond {
  int it;    // tensor
  int j, q;  // fault - 1, plane - 1
  float c, drake;
};

// The scratch of one thread: the values of one tensor at a time, for both
// planes whatever the call computes.  Sized for the faults loaded; it only
// grows, so batch after batch allocates nothing.
struct alignas(kLine) Scratch {
  LineVector<float> cosv[2];   // c
  LineVector<float> tau[2];    // tau, when it has no layer (mode 1)
  LineVector<float> tau23[2];  // fre(2), for the predicted rake
  LineVector<float> drake[2];  // the angles, when they have no layer (mode 1)
  LineVector<float> m;         // the individual misfits, when they have no layer
  LineVector<int> rank;        // ranking of the faults (pool workers)
  LineVector<float> ftm;       // global misfits of the run, first..last (pool workers)
  std::vector<Beyond> beyond;  // planes to report, in (tensor, fault, plane) order
  int first = 0, last = -1;    // the run of tensors (pool workers)
  void size(std::size_t nz) {
    for (int q = 0; q < 2; ++q) {
      cosv[q].resize(nz);
      tau[q].resize(nz);
      tau23[q].resize(nz);
      drake[q].resize(nz);
    }
    m.resize(nz);
  }
};

// The work of the engine, kept for the whole run: the frames (read by every
// thread of a batch), the scratch of the calling thread and of each worker,
// and the workers.  The pool is the last member, so that at the end of the
// program its threads are joined before the scratch they use goes.
struct Work {
  PlaneFrames frames[2];
  Scratch main;
  std::vector<Scratch> helpers;
  WorkerPool pool;
};
Work work;

// Stresses of one fault plane (the formulas of the file head).
struct PlaneStress {
  float es11, es12, es13, es21, es22, es23;
  float fre1, fre2, fre3, tau;
};

inline float dot_m33(float e1, float e2, float e3, float g1, float g2, float g3) {
  float s = 0.0f;
  s = s + e1 * g1;
  s = s + e2 * g2;
  s = s + e3 * g3;
  return s;
}

inline PlaneStress plane_stress(const Axes& a, float g11, float g21, float g31, float g12, float g22, float g32,
                                float g13, float g23, float g33) {
  PlaneStress s;
  s.es11 = dot_m33(a.s11, a.s12, a.s13, g11, g21, g31);
  s.es12 = dot_m33(a.s11, a.s12, a.s13, g12, g22, g32);
  s.es13 = dot_m33(a.s11, a.s12, a.s13, g13, g23, g33);
  s.es21 = dot_m33(a.s21, a.s22, a.s23, g11, g21, g31);
  s.es22 = dot_m33(a.s21, a.s22, a.s23, g12, g22, g32);
  s.es23 = dot_m33(a.s21, a.s22, a.s23, g13, g23, g33);
  const float wes23 = a.w * s.es23;
  s.fre1 = s.es13 * s.es11 + wes23 * s.es21;
  s.fre2 = s.es13 * s.es12 + wes23 * s.es22;
  s.fre3 = s.es13 * s.es13 + wes23 * s.es23;
  s.tau = std::sqrt(s.fre1 * s.fre1 + s.fre2 * s.fre2);
  return s;
}

// Matching ratio r, with tau23 = a + (1 - r) b, then the sense test: the
// shear along the slip computed with the value stored must not be negative.
// Every comparison is made whatever the others give, so that the loop
// over the faults needs no branch.
inline float matching_ratio(const PlaneStress& s) {
  const float a = s.es12 * s.es13;
  const float b = s.es22 * s.es23;
  const bool none = b == 0.0f;
  // b + 0 is b for every b but 0, which takes 1 and is then coded.
  const float r = 1.0f + a / (b + (none ? 1.0f : 0.0f));
  const bool above = r > 1.0f;
  const bool below = r < 0.0f;
  float v = above ? kAboveOne : r;
  v = below ? kNoRatio : v;
  v = none ? kNoRatio : v;
  const float t = (s.es11 * s.es13 + s.es21 * s.es23) - s.es21 * s.es23 * v;
  return t < 0.0f ? kOppositeSense : v;
}

// One plane of every fault for one tensor: c and tau always, the normal
// stress (level 2), tau23 (level 3) and the matching ratio (level 4).
template <int Level>
void plane_loop(const Axes& a, const PlaneFrames& f, int n, float* __restrict cosv, float* __restrict tau,
                float* __restrict sigma, float* __restrict tau23, float* __restrict r0match) {
  const float* __restrict g11 = f.comp(1, 1, n);
  const float* __restrict g21 = f.comp(2, 1, n);
  const float* __restrict g31 = f.comp(3, 1, n);
  const float* __restrict g12 = f.comp(1, 2, n);
  const float* __restrict g22 = f.comp(2, 2, n);
  const float* __restrict g32 = f.comp(3, 2, n);
  const float* __restrict g13 = f.comp(1, 3, n);
  const float* __restrict g23 = f.comp(2, 3, n);
  const float* __restrict g33 = f.comp(3, 3, n);
  for (int j = 0; j < n; ++j) {
    const PlaneStress s = plane_stress(a, g11[j], g21[j], g31[j], g12[j], g22[j], g32[j], g13[j], g23[j], g33[j]);
    tau[j] = s.tau;
    // c is only read where tau is not 0 (tau + 0 is tau).
    cosv[j] = s.fre1 / (s.tau + (s.tau == 0.0f ? 1.0f : 0.0f));
    if constexpr (Level >= 2) sigma[j] = s.fre3;
    if constexpr (Level >= 3) tau23[j] = s.fre2;
    if constexpr (Level >= 4) r0match[j] = matching_ratio(s);
  }
}

void plane_loop(int level, const Axes& a, const PlaneFrames& f, int n, float* cosv, float* tau, float* sigma,
                float* tau23, float* r0match) {
  switch (level) {
    case 1: plane_loop<1>(a, f, n, cosv, tau, sigma, tau23, r0match); break;
    case 2: plane_loop<2>(a, f, n, cosv, tau, sigma, tau23, r0match); break;
    case 3: plane_loop<3>(a, f, n, cosv, tau, sigma, tau23, r0match); break;
    default: plane_loop<4>(a, f, n, cosv, tau, sigma, tau23, r0match); break;
  }
}

void copy_frames(PlaneFrames& f, int p, int n) {
  f.g.resize(9 * static_cast<std::size_t>(n));
  for (int j = 0; j < n; ++j) {
    const float* e = &fsblk1.egfs(1, 1, j + 1, p);
    for (int q = 0; q < 9; ++q) f.g[static_cast<std::size_t>(q) * static_cast<std::size_t>(n) + static_cast<std::size_t>(j)] = e[q];
  }
}

Axes tensor_axes(int it, int jr0) {
  const auto& sg = sttblk1.sgstt;
  Axes a;
  a.s11 = sg(1, 1, it);
  a.s12 = sg(2, 1, it);
  a.s13 = sg(3, 1, it);
  a.s21 = sg(1, 2, it);
  a.s22 = sg(2, 2, it);
  a.s23 = sg(3, 2, it);
  a.w = 1.0f - sttblk1.rstt(it, jr0);
  return a;
}

void wrong_data(const std::string& name, int id, std::string_view need) {
  warninghead(kSttonfsIdent);
  out1x("Data name = " + padded(name, kFsTypNamLen));
  out1x("Data ID   = " + fmt_i(id, 4));
  out1x("INCORRECT DATA TYPE");
  out1x(need);
  out1x("===> EXITING WITHOUT ACTION");
  warningtail00();
}

void cosine_out_of_range(int it, int ifs, const PlaneStress& s, float c, float drake) {
  errorhead(kSttonfsIdent);
  out1x("stress tensor # = " + fmt_i(it, 6));
  out1x("fault slip    # = " + fmt_i(ifs, 6));
  out1x("tau13           = " + fmt_f(s.fre1, 8, 5));
  out1x("tau23           = " + fmt_f(s.fre2, 8, 5));
  out1x("tau             = " + fmt_f(s.tau, 8, 5));
  out1x("cos(drake)      = " + fmt_f(c, 8, 5));
  out1x("==> Set Drake   = " + fmt_f(drake, 8, 5));
  errortail00();
}

// What one call asks: depth, planes, faults and rake columns.
struct Call {
  int level, pa, pb, nfs;
  int jrake[2];
};

// The reports of the planes noted beyond 1.000001, in their order.
void report_beyond(const std::vector<Beyond>& list) {
  const int nfs = fsblk1.nfs;
  const int jr0 = sttblk1.jsttacol(sttblk1.ivr0stt);
  for (const Beyond& b : list) {
    const Axes a = tensor_axes(b.it, jr0);
    const PlaneFrames& f = work.frames[b.q];
    const int j = b.j;
    const PlaneStress s =
        plane_stress(a, f.comp(1, 1, nfs)[j], f.comp(2, 1, nfs)[j], f.comp(3, 1, nfs)[j], f.comp(1, 2, nfs)[j],
                     f.comp(2, 2, nfs)[j], f.comp(3, 2, nfs)[j], f.comp(1, 3, nfs)[j], f.comp(2, 3, nfs)[j],
                     f.comp(3, 3, nfs)[j]);
    cosine_out_of_range(b.it, j + 1, s, b.c, b.drake);
  }
}

// Tensor it: the angles (and, in modes 2 to 4, the other layers), then its
// individual and global misfits; the global misfit goes to ftm.  Planes
// beyond 1.000001 are noted in w.beyond (reported by the caller); rank: the
// ranking buffer (nullptr: fsblk1.ifs column 2).
void one_tensor(const Call& call, int it, Scratch& w, int* rank, float& ftm) {
  Fsxsttblk& x = fsxsttblk;
  const Fsblk1& fb = fsblk1;
  const int level = call.level, pa = call.pa, pb = call.pb, nfs = call.nfs;
  const bool table = level >= 2;
  const int jr0 = sttblk1.jsttacol(sttblk1.ivr0stt);
  const float raddeg = anglerad.raddeg;
  const float degrad = anglerad.degrad;
  // The angles of both planes, computed or not: a plane the settings name
  // but the call does not compute reads what the table holds, or the
  // scratch's leftovers in mode 1 (where every plane read is computed).
  float* drake[2] = {w.drake[0].data(), w.drake[1].data()};
  float* m = w.m.data();
  if (table && nfs > 0) {
    for (int p = 1; p <= 2; ++p) drake[p - 1] = x.rfsxstt.layer(it, x.kdrake(p));
    m = x.rfsxstt.layer(it, x.kftm);
  }
  if (nfs > 0) {
    const Axes a = tensor_axes(it, jr0);
    float* tau[2] = {nullptr, nullptr};
    for (int p = pa; p <= pb; ++p) {
      const int q = p - 1;
      tau[q] = table ? x.rfsxstt.layer(it, x.ktau(p)) : w.tau[q].data();
      float* sigma = table ? x.rfsxstt.layer(it, x.ksign(p)) : nullptr;
      float* r0match = level >= 4 ? x.rfsxstt.layer(it, x.kr0match(p)) : nullptr;
      plane_loop(level, a, work.frames[q], nfs, w.cosv[q].data(), tau[q], sigma, w.tau23[q].data(), r0match);
    }

    // The angles, plane after plane.  A cosine beyond 1.000001 is rare:
    // those planes are noted and reported afterwards in fault order.
    const std::size_t first_noted = w.beyond.size();
    for (int p = pa; p <= pb; ++p) {
      const int q = p - 1;
      float* __restrict d = drake[q];
      const float* __restrict t = tau[q];
      const float* __restrict cv = w.cosv[q].data();
      for (int j = 0; j < nfs; ++j) {
        float v = 0.0f;
        if (t[j] != 0.0f) {
          const float c = cv[j];
          if (std::fabs(c) < 1.0f) {
            v = std::acos(c) * raddeg;
          } else {
            v = c <= 0.0f ? 180.0f : 0.0f;
            if (std::fabs(c) > kCosLimit) w.beyond.push_back({it, j, q, c, v});
          }
        }
        d[j] = v;
      }
    }
    std::sort(w.beyond.begin() + static_cast<std::ptrdiff_t>(first_noted), w.beyond.end(),
              [](const Beyond& l, const Beyond& r) { return l.j != r.j ? l.j < r.j : l.q < r.q; });

    // The predicted rakes: observed rake -+ drake, then into (-pi, pi].
    if (level >= 3) {
      for (int p = pa; p <= pb; ++p) {
        const int q = p - 1;
        float* prake = x.rfsxstt.layer(it, x.kprake(p));
        const float* rake = fb.rfs.column(call.jrake[q]).data();
        for (int j = 0; j < nfs; ++j) {
          float v = 0.0f;
          if (tau[q][j] != 0.0f) {
            const float dr = drake[q][j] * degrad;
            v = w.tau23[q][j] >= 0.0f ? rake[j] - dr : rake[j] + dr;
          }
          prake[j] = v;
        }
        moducr(prake, prake, rad(360.0f), nfs);
      }
    }
  }

  // 4. Individual and global misfit.  In mode 1 nothing reads the angles
  // again, so a single plane's angles become the misfits in place.
  ftm = tensor_misfit(drake, pa, pb, m, !table, rank);
}

// Number of workers for a call: QOR_THREADS when set (1 or more), else the
// cores.  Only the global misfits (depth 1) of a batch big enough to be
// worth it are shared out, and only with settings that let each tensor be
// done without a report or a change of the settings.
int workers_for(int level, int nt, int nfs) {
  if (level != 1 || nt < 2 || nfs < 1) return 1;
  if (static_cast<long long>(nt) * nfs < 20000) return 1;
  if (!misfit_settings_quiet(nfs)) return 1;
  int n = 0;
  if (const char* e = std::getenv("QOR_THREADS"); e != nullptr && *e != '\0') {
    n = std::atoi(e);
  } else {
    n = static_cast<int>(std::thread::hardware_concurrency());
  }
  n = std::max(1, std::min(n, 64));
  return std::min(n, nt);
}

// The engine's threads end with every orderly stop (before the files are
// closed and the process ends), not only with the program's normal end.
void stop_threads_on_stop() { work.pool.stop(); }

// Job k of a batch: worker k's run of tensors, into its own scratch.
void worker_run(const void* ctx, int k) {
  const Call& call = *static_cast<const Call*>(ctx);
  Scratch& w = work.helpers[static_cast<std::size_t>(k)];
  for (int it = w.first; it <= w.last; ++it) {
    one_tensor(call, it, w, w.rank.data(), w.ftm[static_cast<std::size_t>(it - w.first)]);
  }
}

// Tensors it1..it2 shared out in consecutive runs over the kept workers
// and this thread; each tensor is computed by exactly the code of the
// one-thread path, so every value is the same.  This thread takes the last
// run, ranking in fsblk1.ifs column 2 (no worker writes it), so that the
// column holds the last tensor's ranking as after the one-thread path.
// After the batch it stores the workers' misfits and makes the reports, in
// tensor order.
void side_by_side(const Call& call, int it1, int it2, int nworkers) {
  static bool hooked = false;
  if (!hooked) {
    add_stop_hook(stop_threads_on_stop);
    hooked = true;
  }
  const int nhelp = work.pool.reserve(nworkers - 1);
  const int nruns = nhelp + 1;
  const int nt = it2 - it1 + 1;
  const std::size_t nz = static_cast<std::size_t>(call.nfs);
  if (static_cast<int>(work.helpers.size()) < nhelp) work.helpers.resize(static_cast<std::size_t>(nhelp));
  auto run_start = [&](int k) { return it1 + static_cast<int>(static_cast<long long>(nt) * k / nruns); };
  for (int k = 0; k < nhelp; ++k) {
    Scratch& w = work.helpers[static_cast<std::size_t>(k)];
    w.size(nz);
    w.rank.resize(nz);
    w.first = run_start(k);
    w.last = run_start(k + 1) - 1;
    w.ftm.resize(static_cast<std::size_t>(w.last - w.first + 1));
    w.beyond.clear();
  }
  const int jftm = sttblk1.jsttacol(sttblk1.ivftmstt);
  work.pool.dispatch(nhelp, worker_run, &call);
  {
    BatchWait batch(work.pool);
    for (int it = run_start(nhelp); it <= it2; ++it) one_tensor(call, it, work.main, nullptr, sttblk1.rstt(it, jftm));
  }
  for (int k = 0; k < nhelp; ++k) {
    const Scratch& w = work.helpers[static_cast<std::size_t>(k)];
    for (int it = w.first; it <= w.last; ++it) sttblk1.rstt(it, jftm) = w.ftm[static_cast<std::size_t>(it - w.first)];
  }
  for (int k = 0; k < nhelp; ++k) report_beyond(work.helpers[static_cast<std::size_t>(k)].beyond);
  report_beyond(work.main.beyond);
  work.main.beyond.clear();
}

}  // namespace

void sttonfs2(int it1, int it2, int mode) {
  const Fsblk1& fb = fsblk1;
  const Sttblk1& tb = sttblk1;
  Fsxsttblk& x = fsxsttblk;

  // 1. The data checks.
  if (fb.islipfs != 1) {
    wrong_data(fsblk2.typfsnam(fb.itypfs), fb.idtypfs(fb.itypfs), "NEED FAULT + SLIP DATA");
    return;
  }
  if (tb.lr0stt != 1) {
    wrong_data(sttblk2.typsttnam(tb.itypstt), tb.idtypstt(tb.itypstt), "NEED R0 + AXIS DATA");
    return;
  }

  // 2. Set-up: depth, r0 column, plane range, rake columns, misfit name.
  const int level = (mode == 2 || mode == 3 || mode == 4) ? mode : 1;
  const int ifp = fsinvblk.ifp2inva;
  int pa = 1;
  int pb = fb.nmultfs < 2 ? fb.nmultfs : 2;
  if ((ifp == 1 || ifp == 2) && level == 1) pa = pb = ifp;
  int jrake[2] = {0, 0};
  for (int p = 1; p <= fb.nmultfs && p <= 2; ++p) jrake[p - 1] = fb.jfsacol(fb.ivrak(p));
  name_misfit_variable();
  if (it2 < it1) return;

  // 3. Tensor after tensor.
  const int nfs = fb.nfs;
  if (nfs > 0 && level >= 2) x.rfsxstt.grow(nfs, it1, it2);
  for (int p = pa; p <= pb; ++p) copy_frames(work.frames[p - 1], p, nfs);
  work.main.size(static_cast<std::size_t>(nfs));
  Call call{level, pa, pb, nfs, {jrake[0], jrake[1]}};
  const int nt = it2 - it1 + 1;
  const int nworkers = workers_for(level, nt, nfs);
  if (nworkers <= 1) {
    const int jftm = tb.jsttacol(tb.ivftmstt);
    for (int it = it1; it <= it2; ++it) {
      one_tensor(call, it, work.main, nullptr, sttblk1.rstt(it, jftm));
      report_beyond(work.main.beyond);
      work.main.beyond.clear();
    }
    return;
  }
  side_by_side(call, it1, it2, nworkers);
}

int engine_threads_started() { return work.pool.started(); }

int engine_threads_running() { return work.pool.running(); }

void engine_threads_stop() { work.pool.stop(); }

}  // namespace qor
