// optimise_run -- one run of the tensor optimisation: for each source k of
// i1..i2 one parameter runs over a regular grid of m trials in the free
// slots t1 = s + 1 .. t2 = s + m, the other three copied from k:
//   100  r0    = (1 / d) u            0 .. 1
//   200  theta = (2 pi / d) u         0 .. 2 pi (both ends: the same tensor)
//   300  phi   = ((pi/2) / d) u       0 .. pi/2
//   400  psi   = (pi / d) u - pi/2    -pi/2 .. pi/2
// with u = t - t1 and d = m - 1, single precision, the constants of
// anglerad.  With m = 1 the step is 0: the one trial is the lower end.
// The trials' frames come from their Euler angles (eu2se231), their
// azimuths and plunges from the frames (sg2ap2); r0 trials copy k's frame.
// One sttonfs2 call gives every trial's global misfit.  The best is the
// first strictly smaller misfit than k's own (k wins ties; a NaN never
// wins), and its values go to the copy j = n + k - i1 + 1 with id j, the
// label "#k <run title>" (25 characters) and k's coordinates.
//   Reads: sttblk1, sttblk2, fsinvblk (through rfsinv1), optparam.
//   Writes: sttblk1 (misfits of i1..i2, slots n+1..s+m), sttblk2.cstt of the
//   copies, runinfo2com.cmndnumb; the plot file when optparam.iplotres != 0.
//   Stops: a pending stop signal, before each source (stop_if_signalled).
#include <string>

#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "platform/numtext.hpp"
#include "platform/stop.hpp"
#include "search/search.hpp"
#include "search/sttoptim_detail.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr int kTitleLen = 25;  // run title and labels

std::string parameter_title(int c) {
  switch (c) {
    case 100: return "r0 optimized ";
    case 200: return "Theta optimized ";
    case 300: return "Phi optimized ";
    default: return "Psi optimized ";
  }
}

// The text cut to n characters (a shorter one is kept as it is).
std::string cut(const std::string& text, std::size_t n) { return text.size() > n ? text.substr(0, n) : text; }

// Fills the trial slots t1..t1+m-1 of source k.
void build_trials(const OptimState& st, int c, int k, int t1) {
  Sttblk1& b = sttblk1;
  const int t2 = t1 + st.m - 1;
  const float d = static_cast<float>(st.m - 1);
  float range = 1.0f;
  float lower = 0.0f;
  int jpar = st.jr0;
  if (c == 200) {
    range = anglerad.twopi;
    jpar = st.jtheta;
  } else if (c == 300) {
    range = anglerad.pi_2;
    jpar = st.jphi;
  } else if (c == 400) {
    range = anglerad.pi;
    lower = anglerad.pi_2;
    jpar = st.jpsi;
  }
  const float step = st.m > 1 ? range / d : 0.0f;
  for (int t = t1; t <= t2; ++t) {
    b.rstt(t, st.jr0) = b.rstt(k, st.jr0);
    b.rstt(t, st.jtheta) = b.rstt(k, st.jtheta);
    b.rstt(t, st.jphi) = b.rstt(k, st.jphi);
    b.rstt(t, st.jpsi) = b.rstt(k, st.jpsi);
    if (c == 100) {
      for (int i = 1; i <= 3; ++i) {
        b.rstt(t, st.jazs(i)) = b.rstt(k, st.jazs(i));
        b.rstt(t, st.jpls(i)) = b.rstt(k, st.jpls(i));
        for (int r = 1; r <= 3; ++r) b.sgstt(r, i, t) = b.sgstt(r, i, k);
      }
    }
    const float u = static_cast<float>(t - t1);
    b.rstt(t, jpar) = step * u - lower;
  }
  if (c != 100) {
    eu2se231(&b.sgstt(1, 1, t1), &b.rstt(t1, st.jtheta), &b.rstt(t1, st.jphi), &b.rstt(t1, st.jpsi),
             st.m, kMaxStt + 1 - t1);
    sg2ap2(t1, t2);
  }
}

// Copies the values of slot b into slot j.
void copy_tensor(const OptimState& st, int j, int from) {
  Sttblk1& b = sttblk1;
  for (const int col : {st.jr0, st.jtheta, st.jphi, st.jpsi, st.jftm}) b.rstt(j, col) = b.rstt(from, col);
  for (int i = 1; i <= 3; ++i) {
    b.rstt(j, st.jazs(i)) = b.rstt(from, st.jazs(i));
    b.rstt(j, st.jpls(i)) = b.rstt(from, st.jpls(i));
    for (int r = 1; r <= 3; ++r) b.sgstt(r, i, j) = b.sgstt(r, i, from);
  }
}

void table_row_i(std::string_view name, int a, int b) {
  out1x("|" + fmt_a(name, 6) + "|" + fmt_i(a, 8) + "|" + fmt_i(b, 8) + "|");
}
void table_row_f(std::string_view name, float a, float b, int d) {
  out1x("|" + fmt_a(name, 6) + "|" + fmt_f(a, 8, d) + "|" + fmt_f(b, 8, d) + "|");
}

void comparison_table(const OptimState& st, int k, int j, bool improved) {
  const Sttblk1& b = sttblk1;
  out1x(rule(26, '='));
  out1x("|" + fmt_a(stripped(sttblk2.cstt(j, st.jlab)), 24) + "|");
  out1x("|------------------------|");
  out1x("|" + fmt_a("Tensor", 6) + "|" + fmt_a("Initial", 8) + "|" + fmt_a("Final", 8) + "|");
  out1x("|========================|");
  table_row_i("nb", k, j);
  table_row_i("id", b.istt(k, st.jid), b.istt(j, st.jid));
  table_row_f("r0", b.rstt(k, st.jr0), b.rstt(j, st.jr0), 5);
  table_row_f("theta", deg(b.rstt(k, st.jtheta)), deg(b.rstt(j, st.jtheta)), 3);
  table_row_f("phi", deg(b.rstt(k, st.jphi)), deg(b.rstt(j, st.jphi)), 3);
  table_row_f("psi", deg(b.rstt(k, st.jpsi)), deg(b.rstt(j, st.jpsi)), 3);
  table_row_f("ftm", b.rstt(k, st.jftm), b.rstt(j, st.jftm), 3);
  if (!improved) {
    out1x("|========================|");
    out1x("|###  NO IMPROVEMENT  ###|");
  }
  out1x(rule(26, '='));
}

}  // namespace

void optimise_run(const OptimState& st, int c) {
  Sttblk1& b = sttblk1;
  scmndinfo(c);
  std::string long_name, short_name;
  rfsinv1(long_name, short_name);
  long_name = stripped(long_name);
  const std::string run_title = stripped(cut(parameter_title(c) + long_name, kTitleLen));
  submenuhead(kSttoptim);
  const bool plotting = optparam.iplotres != 0;
  if (plotting) optim_plot_setup(c, long_name);
  sttonfs2(st.i1, st.i2, 1);
  const int t1 = st.s + 1;
  const int t2 = st.s + st.m;
  for (int k = st.i1; k <= st.i2; ++k) {
    stop_if_signalled();  // between sources: a stop signal ends the run here
    if (plotting) optim_plot_frame(st, c, k, run_title);
    build_trials(st, c, k, t1);
    sttonfs2(t1, t2, 1);
    int best = k;
    float f = b.rstt(k, st.jftm);
    for (int t = t1; t <= t2; ++t) {
      if (b.rstt(t, st.jftm) < f) {
        f = b.rstt(t, st.jftm);
        best = t;
      }
    }
    const int j = st.n + k - st.i1 + 1;
    copy_tensor(st, j, best);
    b.istt(j, st.jid) = j;
    std::string digits(4, ' ');
    int nchar = 0;
    intg2char(digits, nchar, 4, k);
    sttblk2.cstt(j, st.jlab) =
        padded("#" + digits.substr(0, static_cast<std::size_t>(nchar)) + " " + run_title, kTitleLen);
    for (int i = 1; i <= b.nccstt; ++i) {
      const int col = b.jsttacol(b.ivccstt(i));
      b.rstt(j, col) = b.rstt(k, col);
    }
    if (plotting) optim_plot_tensor(st, c, k, j, t1);
    comparison_table(st, k, j, best != k);
  }
  out1x("TENSORS OPTIMISATION DONE");
  out1x("TRIED TENSORS: " + fmt_i(st.m, 4));
  out1x("SAVED TENSORS INITIAL: " + fmt_i(st.n, 4));
  out1x("              FINAL  : " + fmt_i(st.s, 4));
  menutail();
}

}  // namespace qor
