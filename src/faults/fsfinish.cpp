// fsfinish -- finish_read_faults: the raw columns of a read turned into the
// internal form every later command relies on.
//   After it: every angle in radians; strikes in [0, 2pi), rakes in
//   (-pi, pi] (dips converted, never reduced); egfs(:,:,i,p) the frame of
//   (strike, dip, -rake); plane-only data with rake 0; ids 1..nfs when asked;
//   coordinates and labels as the reader stored them.  rfs column 10 keeps
//   -rake of the plane set processed last.
//   Reads and writes: fsblk1 (rfs, egfs, ifs), fsblk2 (column names).
//   Reads: anglerad.   Reports: only what se1232eu reports.
#include <string_view>

#include "faults/faults.hpp"
#include "faults/fsread0_paths.hpp"
#include "math/math.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr int kWorkCol = 10;  // receives -rake just before the frames are built

float* column(int j) { return &fsblk1.rfs(1, j); }
float* frames(int p) { return &fsblk1.egfs(1, 1, 1, p); }

void name_real_column(int j, std::string_view name) { fsblk2.rfscolnam(j) = padded(name, kFsVarNamLen); }

// Strike into [0, period), rake into (-period/2, period/2].
void normalise(int jazi, int jrak, float period, int n) {
  modulr(column(jazi), column(jazi), period, n);
  moducr(column(jrak), column(jrak), period, n);
}

void to_radians(int j, int n) { deg2rad(column(j), column(j), n); }

void frames_of(int p, int jazi, int jdip, int jrak, int n) {
  float* work = column(kWorkCol);
  const float* rake = column(jrak);
  for (int i = 0; i < n; ++i) work[i] = -rake[i];
  eu2se123(frames(p), column(jazi), column(jdip), work, n, kMaxFs);
}

}  // namespace

void finish_read_faults(bool second_plane, bool create_ids, bool degrees) {
  Fsblk1& b = fsblk1;
  const int n = b.nfs;
  const bool angles = b.islipfs == 1 || b.iaddrfs == 1;
  const float period = degrees ? 360.0f : anglerad.twopi;

  // 1. The columns of each plane set.
  int jazi[3] = {0, 0, 0};
  int jdip[3] = {0, 0, 0};
  int jrak[3] = {0, 0, 0};
  if (angles) {
    for (int p = 1; p <= b.nmultfs; ++p) {
      jazi[p] = b.jfsacol(b.ivazi(p));
      jdip[p] = b.jfsacol(b.ivdip(p));
      jrak[p] = b.jfsacol(b.ivrak(p));
    }
  }

  // 2. Plane-only data get a rake of 0.
  if (b.iaddrfs == 1) {
    out1x("Adding fictitious rake = 0");
    for (int p = 1; p <= b.nmultfs; ++p) {
      for (int i = 1; i <= n; ++i) b.rfs(i, jrak[p]) = 0.0f;
      name_real_column(jrak[p], "added rake");
    }
  }

  // 3. Frames.
  if (second_plane) {
    out1x("Normalizing 1st nodal plane angles");
    normalise(jazi[1], jrak[1], period, n);
    if (degrees) {
      out1x("1st plane strike,dip,rake -> radians");
      to_radians(jazi[1], n);
      to_radians(jdip[1], n);
      to_radians(jrak[1], n);
    }
    out1x("Computing EG matrix");
    frames_of(1, jazi[1], jdip[1], jrak[1], n);
    out1x("Computing 2nd nodal plane");
    p1eg2p2(frames(2), frames(1), n, kMaxFs);
    se1232eu(column(jazi[2]), column(jdip[2]), column(jrak[2]), frames(2), n, kMaxFs);
    for (int i = 1; i <= n; ++i) b.rfs(i, jrak[2]) = -b.rfs(i, jrak[2]);
    out1x("Normalizing 2nd nodal plane angles");
    normalise(jazi[2], jrak[2], anglerad.twopi, n);
    name_real_column(jazi[2], "strike.2");
    name_real_column(jdip[2], "dip.2");
    name_real_column(jrak[2], "rak.2");
  } else if (angles) {
    out1x("Normalizing strike & rake");
    for (int p = 1; p <= b.nmultfs; ++p) normalise(jazi[p], jrak[p], period, n);
    if (degrees) {
      out1x("strike, dip, rake -> radians");
      for (int p = 1; p <= b.nmultfs; ++p) {
        to_radians(jazi[p], n);
        to_radians(jdip[p], n);
        to_radians(jrak[p], n);
      }
    }
    out1x("Building EG: strike,dip,-rake -> EG");
    for (int p = 1; p <= b.nmultfs; ++p) frames_of(p, jazi[p], jdip[p], jrak[p], n);
  }

  // 4. Bedding.
  if (b.istrfs == 1) {
    out1x("Normalizing bedding strike, dip");
    const int jstr = b.jfsacol(b.ivstrfs(1));
    const int jdst = b.jfsacol(b.ivstrfs(2));
    modulr(column(jstr), column(jstr), period, n);
    if (degrees) {
      out1x("bedding strike, dip -> radians");
      to_radians(jstr, n);
      to_radians(jdst, n);
    }
  }

  // 5. Rake range: converted, never reduced.
  if (b.irrfs == 1 && degrees) {
    out1x("rake range -> radians");
    to_radians(b.jfsacol(b.ivrrfs), n);
  }

  // 6. Ids.
  if (create_ids) {
    out1x("Creating ID number");
    const int jid = b.jfsacol(b.ividfs);
    fsblk2.ifscolnam(jid) = padded("added id", kFsVarNamLen);
    for (int i = 1; i <= n; ++i) b.ifs(i, jid) = i;
  }
}

}  // namespace qor
