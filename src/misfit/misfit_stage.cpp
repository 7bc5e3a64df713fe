// misfit_stage -- second stage of the misfit engine: the misfit variable's
// name, the individual misfit of each fault (degrees, layer kftm) and the
// global misfit of a tensor (its misfit variable).
//   Individual misfit m, by plane choice: the angle of plane 1 or 2; the
//   mean of the two planes' angles; the smaller; for "Input nb" the angle
//   of the active plane set (the plane that one-plane commands use).  Then
//   the data error: slip sense (180 from 90 on, else 0) or the rake range
//   (m minus the stored range, floored at 0).
//   Global misfit: the sum (then divided by the number of data to explain)
//   or the maximum of m, over faults 1..nfs in fault order when every fault
//   counts, over the nfs2inva smallest in ranking order otherwise.  No data
//   to explain (nfs2inva 0, or no fault) gives 0, never 0 / 0.
//   Reads: fsblk1, fsblk2, fsinvblk, anglerad, iocom, the angles the engine
//   hands over (table layers or a worker's scratch).
//   Writes: the individual misfits where the engine asks (layer kftm, or
//   its scratch), varsttnam(ivftmstt), ifs column 2 (ranking), fsinvblk.
//   nfs2inva and iftmg2inva when out of range; the global misfit goes back
//   to the engine, which stores it.
#include "misfit/misfit_stage.hpp"

#include <algorithm>
#include <string>

#include "faults/faults.hpp"
#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "platform/numtext.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

void no_rake_range() {
  const Fsblk1& fb = fsblk1;
  const Fsinvblk& s = fsinvblk;
  warninghead(kSttonfsIdent);
  out1x("inversion parameters:");
  out1x("iftm2inva   = " + fmt_i(s.iftm2inva, 4));
  out1x("ftm type    = " + padded(s.namftm2inv(s.iftm2inva), 21));
  out1x("with fault data:");
  out1x("Rake range  = " + fmt_l(fb.irrfs == 1, 1));
  out1x("Data name   = " + padded(fsblk2.typfsnam(fb.itypfs), kFsTypNamLen));
  out1x("Data ID     = " + fmt_i(fb.idtypfs(fb.itypfs), 4));
  out1x("==>INCORRECT DATA TYPE");
  out1x("==>USING STANDARD RAKE ERROR INSTEAD");
  warningtail00();
}

void too_many_to_explain(int nfs) {
  Fsinvblk& s = fsinvblk;
  errorhead(kSttonfsIdent);
  out1x("total nb of data = " + fmt_i(nfs, 6));
  out1x("nb of data to invert = " + fmt_i(s.nfs2inva, 6));
  s.nfs2inva = nfs;
  out1x("==> reset nb of data to invert = " + fmt_i(s.nfs2inva, 6));
  errortail00();
}

void bad_global_error() {
  Fsinvblk& s = fsinvblk;
  errorhead(kSttonfsIdent);
  out1x("global error index = " + fmt_i(s.iftmg2inva, 4));
  s.iftmg2inva = 1;
  out1x("==> reset global error index = " + fmt_i(s.iftmg2inva, 4));
  errortail00();
}

// The individual misfits before the data error: the angle of one plane,
// the mean or the smaller of two.  Returns where they are: m, or the
// angles of the chosen plane themselves when reuse allows it.  A plane
// choice outside 1..5 writes nothing: the table's layer keeps what it
// held, a scratch m reads 0 (as a table cell never written).
float* individual_misfit(float* const drake[2], int pa, int pb, int nfs, float* m, bool reuse) {
  const int ifp = fsinvblk.ifp2inva;
  const float* da = drake[pa - 1];
  const float* db = drake[pb - 1];
  switch (ifp) {
    case 1:
    case 2:
    case 5: {
      int p = ifp;
      if (ifp == 5) {
        p = fsblk1.iplactfs;
        if (p < 1 || p > fsblk1.nmultfs || p > 2) p = 1;
      }
      float* d = drake[p - 1];
      if (reuse) return d;
      std::copy(d, d + nfs, m);
      break;
    }
    case 3:
      for (int j = 0; j < nfs; ++j) m[j] = (da[j] + db[j]) / 2.0f;
      break;
    case 4:
      for (int j = 0; j < nfs; ++j) m[j] = std::min(da[j], db[j]);
      break;
    default:
      if (reuse) std::fill(m, m + nfs, 0.0f);
      break;
  }
  return m;
}

void data_error(float* m, int nfs) {
  const Fsblk1& fb = fsblk1;
  switch (fsinvblk.iftm2inva) {
    case 2:
      for (int j = 0; j < nfs; ++j) m[j] = m[j] >= 90.0f ? 180.0f : 0.0f;
      break;
    case 3: {
      if (fb.irrfs != 1) {
        no_rake_range();
        break;
      }
      const float raddeg = anglerad.raddeg;
      const float* rr = fb.rfs.column(fb.jfsacol(fb.ivrrfs)).data();
      for (int j = 0; j < nfs; ++j) {
        const float v = m[j] - rr[j] * raddeg;
        m[j] = v < 0.0f ? 0.0f : v;
      }
      break;
    }
    default:
      break;
  }
}

float global_misfit(const float* m, int nfs, int* rank_buffer) {
  Fsinvblk& s = fsinvblk;
  for (;;) {
    float g = 0.0f;
    const int n2 = s.nfs2inva;
    const int ig = s.iftmg2inva;
    if (n2 == nfs) {
      // Every fault counts: fault order, no ranking.
      if (ig == 1) {
        for (int j = 0; j < nfs; ++j) g = g + m[j];
      } else if (ig == 2) {
        for (int j = 0; j < nfs; ++j) g = m[j] > g ? m[j] : g;
      }
    } else if (n2 > nfs) {
      too_many_to_explain(nfs);
      continue;
    } else {
      int* rank = rank_buffer != nullptr ? rank_buffer : fsblk1.ifs.column(2).data();
      ranind(nfs, m, rank);
      if (ig == 1) {
        for (int i = 0; i < n2; ++i) g = g + m[rank[i] - 1];
      } else if (ig == 2) {
        for (int i = 0; i < n2; ++i) g = m[rank[i] - 1] > g ? m[rank[i] - 1] : g;
      }
    }
    if (ig == 1) {
      // The mean of no data is 0, not 0 / 0 (a NaN the searches would rank).
      return n2 > 0 ? g / static_cast<float>(n2) : 0.0f;
    }
    if (ig == 2) return g;
    bad_global_error();
  }
}

}  // namespace

void name_misfit_variable() {
  std::string cint;
  int nint = 0;
  intg2char(cint, nint, 1, fsinvblk.ifp2inva);
  std::string creal;
  int nreal = 0;
  real2charf1(creal, nreal, 1, 5, fsinvblk.pcfs2inva);
  const std::string name = "ftm" + cint.substr(0, static_cast<std::size_t>(nint)) + "." +
                           creal.substr(0, static_cast<std::size_t>(nreal)) + "%";
  sttblk2.varsttnam(sttblk1.ivftmstt) = padded(name, kSttVarNamLen);
}

float tensor_misfit(float* const drake[2], int pa, int pb, float* m, bool reuse, int* rank) {
  const int nfs = fsblk1.nfs;
  if (nfs > 0 && pa <= pb) m = individual_misfit(drake, pa, pb, nfs, m, reuse);
  data_error(m, nfs);
  return global_misfit(m, nfs, rank);
}

bool misfit_settings_quiet(int nfs) {
  const Fsinvblk& s = fsinvblk;
  if (s.nfs2inva < 0 || s.nfs2inva > nfs) return false;
  if (s.iftmg2inva != 1 && s.iftmg2inva != 2) return false;
  return s.iftm2inva != 3 || fsblk1.irrfs == 1;
}

}  // namespace qor
