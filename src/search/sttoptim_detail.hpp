// sttoptim_detail -- what the tensor optimisation command (sttoptim.cpp),
// its run (sttoptim_run.cpp) and its plots (sttoptim_plot.cpp) share.
#pragma once

#include <string>

#include "platform/farray.hpp"
#include "shell/blocks.hpp"

namespace qor {

inline constexpr Ident kSttoptim{"sttoptim", " 9.6", "2012-04-26"};

// The working values of one call of sttoptim, set afresh at every entry.
// The tensor array holds, during a call: 1..n the stored tensors (the
// sources i1..i2 among them), n+1..s the copies (copy of k in slot
// n + k - i1 + 1), s+1..s+m the trials of the tensor being optimised.
struct OptimState {
  int n = 0;   // stored tensors: nstt at every pass and run
  int i1 = 0;  // first tensor to optimise [1]
  int i2 = 0;  // last tensor to optimise [n]
  int m = 0;   // trials per tensor [361]
  int s = 0;   // tensors stored after the next run: n + i2 - i1 + 1
  int ifp2inva = 0;  // fault plane choice of the misfit settings
  int ipl1 = 0;      // first and last plane set drawn on the fault net
  int ipl2 = 0;
  float htsave = 0.0f;  // text height and line colour given back at exit
  int lcsave = 0;
  // Fault columns: strike, dip, rake of plane sets 1, 2 (rfs); the id (ifs).
  FArray1<int, 2> jazi, jdip, jrak;
  int jidfs = 0;
  // Tensor columns: azimuth and plunge of S1..S3, the Euler angles, r0 and
  // the misfit (rstt); the label (cstt); the id (istt).
  FArray1<int, 3> jazs, jpls;
  int jtheta = 0, jphi = 0, jpsi = 0, jr0 = 0, jftm = 0, jlab = 0, jid = 0;
};

// optimise_run -- the run of choice c (100 r0, 200 theta, 300 phi, 400 psi)
// over sources st.i1..st.i2: trials, misfits, copies, comparison tables and
// closing lines; draws when optparam.iplotres is not 0.  Leaves nstt and s
// to the caller.
void optimise_run(const OptimState& st, int c);

// The drawing steps of a run (sttoptim_plot.cpp).
// optim_plot_setup -- the x axis of choice c and axis 2 of the misfit
// diagram.
void optim_plot_setup(int c, const std::string& long_name);
// optim_plot_frame -- the page question and the frame of the page before
// the trials of tensor k, with the misfit diagram's box on the axes of
// choice c in subplot 13.
void optim_plot_frame(const OptimState& st, int c, int k, const std::string& run_title);
// optim_plot_tensor -- the axes of source k, copy j and trials t1..t1+m-1
// on the three nets, and the misfit diagram of choice c.
void optim_plot_tensor(const OptimState& st, int c, int k, int j, int t1);

}  // namespace qor
