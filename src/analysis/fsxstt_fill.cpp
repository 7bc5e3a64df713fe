// fsxstt_fill -- the steps every output item of the analysis takes before
// its own work: the lazy filling of the fault-by-tensor table, the names of
// the misfit set-up, and the fault and tensor number axes.
//   The table is filled from ndone + 1, never from it1, so that tensors
//   1..ndone are always filled without a gap; the engine's table grows with
//   the tensors and faults it is given, never to the limits.  The filling
//   goes block of tensors by block, a pending stop signal acted on between
//   them (stop_if_signalled).
//   Reads: fsblk1 (nfs, nmultfs), fsxsttset (lautofs, lautostt).
//   Writes: fsxsttblk and the misfit column (sttonfs2), axes 3 and 4.
#include <algorithm>
#include <string>

#include "analysis/analysis_detail.hpp"
#include "faults/faults.hpp"
#include "misfit/misfit.hpp"
#include "platform/numtext.hpp"
#include "platform/stop.hpp"
#include "plot/axes.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

// The type of interval choice of the number axes.
constexpr int kNumberAxisType = 110;

// Fault-tensor pairs of one block of the filling: some 30 ms of work.
constexpr int kFillPairs = 1 << 16;

// One number axis from origin to end: with auto scaling the interval choice
// of int2ax2 gives its first value, step, sub-intervals and ticks per label.
void number_axis(int iaxis, int iorig, int iend, bool autoscale, const std::string* label) {
  float usa1 = 0.0f, usa2 = 0.0f, wau1 = 0.0f, wau2 = 0.0f, waud = 0.0f, walas = 0.0f;
  std::string walab;
  int nawdig = 0, nasubint = 0, nlabintk = 0;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, iaxis, 3);
  if (autoscale) {
    int intv = 0, nsub = 0, nlab = 0;
    int2ax2(iorig, iend, intv, nsub, nlab, iorig, iend, 0, kNumberAxisType);
    waud = static_cast<float>(intv);
    nasubint = nsub;
    nlabintk = nlab;
  }
  usa1 = wau1 = static_cast<float>(iorig);
  usa2 = wau2 = static_cast<float>(iend);
  if (label != nullptr) walab = *label;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, iaxis, 1);
}

}  // namespace

void fsxstt_fill(FsxsttRun& r) {
  submenuhead(kFsxsttanaly);
  out1x(rule(43));
  out1x("COMPUTATION OF");
  out1x("   Shear and normal stress");
  out1x("   Angle between shear stress and slip");
  out1x("   Predicted rake");
  out1x("   r0 to match rake");
  out1x("already done up to stress tensor # " + fmt_i(r.ndone, 6));
  out1x("Starting new computation:");
  out1x("   from stress tensor  # " + fmt_i(r.ndone + 1, 6));
  out1x("   up to stress tensor # " + fmt_i(r.it2, 6));
  // In blocks of about kFillPairs fault-tensor pairs, so that a stop signal
  // is acted on within a fraction of a second; tensors 1..ndone stay filled.
  const int block = std::max(1, kFillPairs / std::max(1, fsblk1.nfs));
  while (r.ndone < r.it2) {
    stop_if_signalled();
    const int last = std::min(r.it2, r.ndone + block);
    sttonfs2(r.ndone + 1, last, 4);
    r.ndone = last;
  }
  out1x("NEW COMPUTATION DONE");
  out1x(rule(43));
}

void fsxstt_names(FsxsttRun& r) { rfsinv1(r.name23, r.name16); }

void fsxstt_number_axes(const FsxsttRun& r) {
  const std::string fault_label = fsblk1.nmultfs == 1 ? "Fault & Slip nb" : "Fault Plane Solution nb";
  number_axis(3, 0, fsblk1.nfs + 1, fsxsttset.lautofs, &fault_label);
  number_axis(4, r.it1 - 1, r.it2 + 1, fsxsttset.lautostt, nullptr);
}

}  // namespace qor
