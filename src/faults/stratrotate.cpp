// stratrotate -- back-tilting of fault frames about the bedding of their
// site, and main command 130 on a type-150 set (backtilt_faults).
#include <string>

#include "faults/faults.hpp"
#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

void stratrotate(float* azir, float* dipr, float* rak2, float* eg2, const float* /*azi*/, const float* /*dip*/,
                 const float* /*rak*/, const float* eg1, const float* azist, const float* dipst, int ndata,
                 int nmax) {
  if (ndata > nmax) ndata = nmax;
  if (ndata <= 0) return;
  float r[9];
  for (int i = 0; i < ndata; ++i) {
    // Turning by -dip about the bedding strike brings the bedding back to
    // horizontal; every fault of the site turns with it.
    hrot(r, azist[i], -dipst[i]);
    m33x33(eg2 + 9 * i, r, eg1 + 9 * i);
  }
  eg2eg3up(eg2, eg2, ndata, nmax);
  se1232eu(azir, dipr, rak2, eg2, ndata, nmax);
  for (int i = 0; i < ndata; ++i) rak2[i] = -rak2[i];
  const float twopi = rad(360.0f);
  modulr(azir, azir, twopi, ndata);
  moducr(rak2, rak2, twopi, ndata);
}

void backtilt_faults() {
  Fsblk1& b = fsblk1;
  // fstype refuses the extension (error block) for any type but 150: a set
  // is rotated at most once.
  const bool from150 = b.idtypfs(b.itypfs) == 150;
  int id = 200;
  fstype(id, 11);
  if (!from150 || b.idtypfs(b.itypfs) != 200) return;

  out1x(rule(43));
  out1x("ROTATING DATA");
  auto col = [&b](int var) { return &b.rfs(1, b.jfsacol(var)); };
  stratrotate(col(b.ivazi(2)), col(b.ivdip(2)), col(b.ivrak(2)), &b.egfs(1, 1, 1, 2), col(b.ivazi(1)),
              col(b.ivdip(1)), col(b.ivrak(1)), &b.egfs(1, 1, 1, 1), col(b.ivstrfs(1)), col(b.ivstrfs(2)), b.nfs,
              kMaxFs);
  out1x("DONE:  nb of rotated data = " + fmt_i(b.nfs, 4));
  out1x(rule(43));
}

}  // namespace qor
