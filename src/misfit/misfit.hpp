// misfit -- the misfit of stress tensors on faults: the engine, the misfit
// settings (record fsinvblk) and the fault-by-tensor table (record
// fsxsttblk).
//
// The engine sttonfs2 confronts tensors it1..it2 of the tensor data set with
// every loaded fault.  The reduced tensor has the principal values 1 along
// S1, 1 - r0 along S2 and 0 along S3, so every stress is a fraction of
// s1 - s3.  Per fault plane it keeps, in the table, the angle between the
// shear stress and the observed slip, the shear and normal stress, the
// predicted rake and the stress ratio that would put the shear on the slip
// line; per fault the individual misfit under the settings; per tensor the
// global misfit, in the tensor's misfit variable "ftm".  The searches (mode
// 1) read only the misfit variable, so mode 1 writes nothing else; the
// analysis (mode 4) reads the table.
//
// All arithmetic is single precision, in the order the comments of
// sttonfs2.cpp give: the searches rank tensors on the last digits.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/farray.hpp"

namespace qor {

// ---------------------------------------------------------------------------
// The fault-by-tensor table.

inline constexpr int kMaxFsxFaults = 3000;   // faults
inline constexpr int kMaxFsxTensors = 3000;  // tensors
inline constexpr int kFsxLayers = 11;        // layers

// The storage of rfsxstt(3000, 3000, 11): cell (if, it, k) of fault if,
// tensor it, layer k.  A dense table of the fixed limits would take 396 MB;
// this one holds, per tensor, only what has been asked for: a block of 11
// layers of fault_capacity() faults each, fault 1 first, allocated the first
// time the tensor is written (by the engine in modes 2 to 4, never by the
// searches' mode 1).  The fault capacity grows to the highest fault
// number asked for (never to 3000 unless 3000 faults were loaded); growing
// keeps every value.  A cell never written reads 0, and nothing but
// release() ever clears the table.
// Indexes outside 1..3000 (faults, tensors) or 1..11 (layers) end the run
// with the message of the array bounds check, in every build.
class FsxsttTable {
 public:
  // Value of a cell (0 when never written).
  float operator()(int ifs, int it, int k) const;
  // The cell itself, for writing; the table grows to hold it.
  float& cell(int ifs, int it, int k);
  // Makes room for faults 1..nf of each tensor it1..it2 (nothing when
  // nf < 1 or it2 < it1).
  void grow(int nf, int it1, int it2);
  // Layer k of tensor it: fault_capacity() values, fault 1 first, nullptr
  // when the tensor holds nothing yet.  Valid until the next growth.
  float* layer(int it, int k);
  const float* layer(int it, int k) const;

  int fault_capacity() const { return nfcap_; }
  // Highest tensor number that has storage (0 when none).
  int tensor_capacity() const;
  // Bytes held by the cells.
  std::size_t bytes() const;
  // Frees every cell: all read 0 again.  The program never calls it (loading
  // data keeps the table); tests and benchmarks do.
  void release();

 private:
  int nfcap_ = 0;                                 // faults per layer
  std::vector<std::unique_ptr<float[]>> blocks_;  // blocks_[it-1]: 11 layers of nfcap_
};

// Record fsxsttblk: the table and its layer numbers, set by sfsxstt; every
// reader and the writer address a layer through these fields only.
//   layer          content                                         plane 1, 2
//   kdrake(p)      angle between shear stress and slip, degrees     1, 6
//                  [0, 180]
//   ktau(p)        shear stress magnitude [0, 0.5]                  2, 7
//   ksign(p)       normal stress [0, 1 for r0 in [0, 1]]            3, 8
//   kprake(p)      predicted rake, radians (-pi, pi]                4, 9
//   kr0match(p)    stress ratio putting the shear on the slip      5, 10
//                  line, or a code: -0.08 none or below 0, 1.08
//                  above 1, -0.09 opposite slip sense
//   kftm           individual misfit of the fault, degrees          11
//                  [0, 180] (the analysis calls it kmisfit)
struct Fsxsttblk {
  FsxsttTable rfsxstt;
  FArray1<int, 2> kdrake;
  FArray1<int, 2> kr0match;
  int kftm = 0;
  FArray1<int, 2> ktau;
  FArray1<int, 2> ksign;
  FArray1<int, 2> kprake;
};
extern Fsxsttblk fsxsttblk;

// --- fsxsttblk.cpp ----------------------------------------------------------
// sfsxstt -- constructs the layer numbers of fsxsttblk.
//   inter  4, 5: head, "INITIALIZING FAULT x TENSOR array", layer numbers;
//          any other value returns at once, silently.
//   Never touches the cells.   Writes: fsxsttblk (layer numbers).
void sfsxstt(int inter);

// ---------------------------------------------------------------------------
// The misfit settings.

// Record fsinvblk, constructed by sfsinv4 (start-up mode 5).
struct Fsinvblk {
  float pcfs2inva = 0.0f;  // percentage of the data the global misfit explains [100.0]
  int nfs2inva = 0;        // number of data to explain, from pcfs2inva and nfs [0]
  int ifp2inva = 0;        // fault plane choice: 1 first, 2 second, 3 both, 4 best,
                           // 5 "Input nb" (the active plane set) [1]
  int iftmg2inva = 0;      // global error: 1 average, 2 maximum, on the % best [1]
  int iftm2inva = 0;       // data error: 1 rake difference, 2 slip sense,
                           // 3 rake range difference [1]
  FArray1<std::string, 5> namfp2inv;    // names of the plane choices (21)
  FArray1<std::string, 2> namftmg2inv;  // names of the global errors (21)
  FArray1<std::string, 3> namftm2inv;   // names of the data errors (21)
  std::string namset2inv;   // full name of the set-up (23) ["100% Avg P1 rake diff"]
  std::string snamset2inv;  // short name of the set-up (16) ["P1 rake diff"]
};
extern Fsinvblk fsinvblk;

// --- sfsinv4.cpp ------------------------------------------------------------
// sfsinv4 -- keeps, checks, lists and changes the misfit settings.
//   pcfs2inva, iftmg2inva, ifp2inva, iftm2inva  in-out: the caller's copy
//   iout   unit on which mode 10 prints the set-up
//   mode   2  fetch, check against the faults and count, menu, store
//          3  fetch, check and count, store
//          4  reset, menu, store          5  reset, store
//          10 fetch, print on iout (nothing stored)
//          other even: range checks, check and count, menu, store
//          other odd:  range checks, check and count, store
//   Every mode but 10 ends by recomposing the set-up names.
//   Reads: fsblk1 (nfs, nmultfs, irrfs, itypfs, idtypfs), fsblk2 (typfsnam),
//   iocom.   Writes: fsinvblk.
//   Reports: warning blocks for values out of range or not allowed by the
//   loaded faults (each is replaced).
void sfsinv4(float& pcfs2inva, int& iftmg2inva, int& ifp2inva, int& iftm2inva, int iout, int mode);

// rfsinv1 -- the full and short names of the set-up.  Each text is
// blank-padded or cut to its length at entry; a text empty at entry receives
// the name at its own width (23, 16).
void rfsinv1(std::string& name23, std::string& name16);

// ---------------------------------------------------------------------------
// The engine.

// --- sttonfs2.cpp -----------------------------------------------------------
// sttonfs2 -- misfit of tensors it1..it2 on all loaded faults.
//   it1, it2  first and last tensor number (1..3000); nothing is computed
//             when it2 < it1.  Slots beyond nstt are computed like any other.
//   mode      1 (and any value but 2, 3, 4): the global misfit only, from
//             the angles of the chosen plane (of every plane for choices 3,
//             4, 5); angles and individual misfits stay in the engine's
//             scratch and the table is neither laid out nor touched
//             2: the table's angles, shear and normal stress of every plane,
//             and individual misfits     3: also the predicted rake
//             4: also the matching ratio
//   Reads: fsblk1, fsblk2, sttblk1 (frames, r0), sttblk2, fsinvblk, anglerad.
//   Writes: fsxsttblk.rfsxstt (modes 2 to 4: the layers of the mode, faults
//   1..nfs, tensors it1..it2), the misfit variable of tensors it1..it2 and
//   its name in varsttnam, fsblk1.ifs column 2 (ranking of the individual
//   misfits, when fewer than all faults count), fsinvblk.nfs2inva and
//   iftmg2inva when they are found out of range.
//   Keeps: its working arrays (sized for the faults loaded, growing only),
//   so that calls batch after batch allocate nothing; no value carries over
//   from one call to the next.
//   Threads: the global misfits (mode 1) of a batch of many tensors are
//   shared out over worker threads and the calling thread when the settings
//   need no report (QOR_THREADS, when set, gives the number of threads, the
//   calling one included; 1 keeps the calling thread only; else every
//   core).  The workers are started by the first such batch (with the stop
//   signals blocked: those reach the main thread) and kept until the
//   program ends or an orderly stop; a call returns only when the whole
//   batch is done.  Every value, report and fsblk1.ifs column 2 are the
//   same as on one thread.
//   Reports: warning blocks for faults without slip or tensors without r0
//   (nothing computed), an error block per cosine beyond 1.000001, the
//   blocks of the global stage.
void sttonfs2(int it1, int it2, int mode);

// The engine's worker threads, for tests and benchmarks: the number
// started since the program began, the number alive now, and their end
// (the next shared batch starts them again).
int engine_threads_started();
int engine_threads_running();
void engine_threads_stop();

}  // namespace qor
