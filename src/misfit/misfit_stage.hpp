// misfit_stage -- the second stage of the misfit engine (used by
// sttonfs2.cpp only): the name of the tensors' misfit variable, the
// individual misfit of each fault and the global misfit of a tensor.
#pragma once

#include "shell/blocks.hpp"

namespace qor {

// The identity under which the engine reports.
inline constexpr Ident kSttonfsIdent{"sttonfs", "14.6", "31-08-2005"};

// --- misfit_stage.cpp -------------------------------------------------------
// varsttnam(ivftmstt) := "ftm", the plane choice, ".", the percentage with
// one decimal, "%", cut to 10 characters ("ftm1.100.0", "ftm4.50.0%").
void name_misfit_variable();

// Individual misfits of faults 1..nfs for one tensor from the angles of
// planes pa..pb (drake[p-1]: nfs angles of plane p, degrees), then the
// tensor's global misfit, returned (the caller stores it).
//   m      nfs floats that receive the individual misfits (the table's layer
//          kftm, or a worker's scratch)
//   reuse  true when the angles are not read again: a plane choice that
//          picks one plane then turns that plane's angles into the misfits
//          in place and leaves m untouched (the same values, no copy)
//   rank   nfs integers for the ranking of the faults when fewer than all
//          count (nullptr: fsblk1.ifs column 2, where the engine leaves it)
//   Reads: fsblk1, fsinvblk, anglerad.   Writes: m (or the angles), rank,
//   fsinvblk.nfs2inva and iftmg2inva when out of range.
float tensor_misfit(float* const drake[2], int pa, int pb, float* m, bool reuse, int* rank);

// True when the settings let tensor_misfit run without a report and
// without changing them (so that tensors may be done side by side): a
// number to explain within 0..nfs, a global error 1 or 2, and a rake range
// loaded when the data error is 3.
bool misfit_settings_quiet(int nfs);

}  // namespace qor
