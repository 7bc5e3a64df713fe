// The run of the random search (item 100) and its page.
//
// The tensor set becomes type 200 and its 3000 slots a work area: batch 1
// fills slots 1..min(try, 3000); every later batch refills slots save+1 up
// to 3000 (the last one only as far as the tries left), so that after each
// ranking (sttsort) slots 1..save hold the best of everything tried so far.
// The draws are taken in slot order, four per slot (sttrand3), so a
// re-seeded generator gives the same tensors in the same slots.  Every
// tensor tried goes into the r0 and average-misfit histograms.
//
// The page (plot during drawing 1): the three axis nets (subplots 6, 5, 4
// for S1, S2, S3) and the fault net (subplot 3), the histogram frames
// (r0 in 8, misfit in 7) with their y axes estimated for the whole run,
// the axes of every batch, and the histogram counts redrawn every nstep
// tensors and once at the end (a step below 1: at the end only).
//   Reads: sttranparam, fsblk1, fsblk2, fsinvblk, iocom.
//   Writes: sttblk1, sttblk2 (the kept tensors, count, title, file name),
//   the r0 and misfit histograms, the plot file.
//   Stops: a pending stop signal, before each batch (stop_if_signalled).
#include <cmath>
#include <string>

#include "faults/faults.hpp"
#include "histograms/histograms.hpp"
#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "platform/numtext.hpp"
#include "platform/stop.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "search/search.hpp"
#include "search/sttransearch_detail.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr int kSlots = kMaxStt;
constexpr int kFaultSubplot = 3;
constexpr int kR0Subplot = 8;
constexpr int kMisfitSubplot = 7;
constexpr int kLabelLen = 25;
constexpr int kSetTextLen = 80;
constexpr int kFileStemLen = 9;  // characters of the fault file name kept in the new file name

// Columns of the tensor table, looked up once the type is set.
struct Columns {
  int theta = 0, phi = 0, psi = 0, r0 = 0, ftm = 0, lab = 0, id = 0;
  int az[3] = {0, 0, 0}, pl[3] = {0, 0, 0};
};

Columns columns() {
  const Sttblk1& t = sttblk1;
  Columns c;
  c.theta = t.jsttacol(t.iveustt(1));
  c.phi = t.jsttacol(t.iveustt(2));
  c.psi = t.jsttacol(t.iveustt(3));
  c.r0 = t.jsttacol(t.ivr0stt);
  c.ftm = t.jsttacol(t.ivftmstt);
  c.lab = t.jsttacol(t.ivlabstt);
  c.id = t.jsttacol(t.ividstt);
  for (int k = 0; k < 3; ++k) {
    c.az[k] = t.jsttacol(t.ivazstt(k + 1));
    c.pl[k] = t.jsttacol(t.ivplstt(k + 1));
  }
  return c;
}

// Subplot of the net of axis k (1 S1, 2 S2, 3 S3).
int axis_subplot(int k) { return 7 - k; }

void select(int isub) { ssubplot(isub, 1); }

std::string digits(int v, int ncmax) {
  std::string s(static_cast<std::size_t>(ncmax), ' ');
  int n = 0;
  intg2char(s, n, ncmax, v);
  return s.substr(0, static_cast<std::size_t>(n));
}

// D1: the empty axis nets, then the faults on theirs.
void draw_nets(const RanSetup& setup) {
  srepstereo0(7);
  for (int k = 1; k <= 3; ++k) {
    select(axis_subplot(k));
    std::string label = sttranparam.plotnam(k);
    int ion = 1;
    int ilab = 4;
    srepstereolabel1(label, ion, ilab, 1);
    repstereo();
  }
  const int ifp = setup.ifp2inva;
  const int iplane = (ifp == 1 || ifp == 2) ? ifp : fsblk1.nmultfs + 1;
  fs2steplt1(kFaultSubplot, iplane, sttranparam.iplotidfs, 1, 1, fsblk1.nfs, 1);
}

// D2, D3: the frame of one histogram, its y axis for the whole run.
void draw_histogram_frame(int ihst, int isub, float coef) {
  select(isub);
  const int ntry = sttranparam.ntry;
  float ymin = 0.0f, ymax = 0.0f;
  int ih = ihst;
  shstyextest(ymin, ymax, ntry, coef, ih, 3);
  float xmin = 0.0f, xmax = 0.0f;
  ghstsize(xmin, xmax, ymin, ymax, ih);
  float xcm0 = 0.0f, ycm0 = 0.0f, xlcm = 0.0f, ylcm = 0.0f;
  float xu1 = 0.0f, xu2 = 0.0f, yu1 = 0.0f, yu2 = 0.0f;
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xu1, xu2, yu1, yu2, ixy, 3);
  ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xmin, xmax, ymin, ymax, ixy, 1);
  std::string label = ran_histogram_label(ntry);
  int ion = 1;
  int ilab = 6;
  shstlabel(label, ion, ilab, ih, 1);
  hstfrmplt(ih);
}

// D4: the axes of the batch's slots it1..it2.
void draw_batch_axes(const Columns& c, int it1, int it2) {
  Sttblk1& t = sttblk1;
  for (int k = 1; k <= 3; ++k) {
    select(axis_subplot(k));
    int isymb = t.isymbstt(2 * k - 1);
    int isymba = t.isymbstt(2 * k);
    sdspaxsymb(isymb, isymba, 1);
    dspaxfapn(&t.rstt(it1, c.az[k - 1]), &t.rstt(it1, c.pl[k - 1]), it2 - it1 + 1);
  }
}

// D5, D6: the current counts of both histograms.
void draw_counts() {
  int ih = qorhisblk.ihstr0;
  select(kR0Subplot);
  hstvalplt(ih);
  ih = qorhisblk.ihstftmav;
  select(kMisfitSubplot);
  hstvalplt(ih);
}

// Last slot of batch itir (of ntir) whose first slot is it1.
int batch_end(int itir, int ntir, int it1, int nt1) {
  const Sttranparam& p = sttranparam;
  if (ntir == 1) return p.ntry;
  if (itir == 1) return kSlots;
  if (itir == ntir) return p.nsave + p.ntry - nt1;
  (void)it1;
  return kSlots;
}

void batch_guard(int itir, int nt1, int it1, int& it2) {
  const int nsave = sttranparam.nsave;
  if (it2 <= kSlots && it2 >= nsave) return;
  warninghead(kSttransearch);
  out1x("itir = " + fmt_i_fit(itir, 8) + " nt1 = " + fmt_i_fit(nt1, 8));
  out1x("it1  = " + fmt_i(it1, 6) + " it2 = " + fmt_i(it2, 6));
  out1x("it2 should be in [ " + fmt_i(nsave, 6) + " , " + fmt_i(kSlots, 6));
  out1x("]");
  out1x("Problem fixed by taking it2 = " + fmt_i(kSlots, 6));
  warningtail00();
  it2 = kSlots;
}

// Labels, ids, title, file name and count of the kept tensors.
void name_result(const Columns& c, const RanSetup& setup) {
  const Sttranparam& p = sttranparam;
  const std::string pct = digits(static_cast<int>(setup.pcfs2inva), 5);
  const std::string tail = pct + "% random search";
  for (int i = 1; i <= p.nsave; ++i) {
    sttblk2.cstt(i, c.lab) = padded(tail, kLabelLen);
    sttblk1.istt(i, c.id) = i;
  }
  const std::string fname = stripped(fsblk2.finamfs);
  sttblk2.titstt = padded(fname + " " + tail, kSetTextLen);
  const std::string stem = base_name(fname).substr(0, kFileStemLen);
  sttblk2.finamstt = padded(stem + "_" + pct + "b" + digits(p.nsave, 9), kSetTextLen);
  sttblk1.nstt = p.nsave;
}

}  // namespace

void sttrand3(float* th, float* ph, float* ps, float* r0, int ndim, int i1, int i2) {
  (void)ndim;
  const float twopi = anglerad.twopi;
  const float pi = anglerad.pi;
  const float pi_2 = anglerad.pi_2;
  for (int i = i1; i <= i2; ++i) {
    const float u1 = rand(0);
    const float u2 = rand(0);
    const float u3 = rand(0);
    const float u4 = rand(0);
    th[i - 1] = twopi * u1;
    ph[i - 1] = std::acos(1.0f - u2);
    ps[i - 1] = pi * u3 - pi_2;
    r0[i - 1] = u4;
  }
}

void random_run(const RanSetup& setup) {
  Sttranparam& p = sttranparam;
  Sttblk1& t = sttblk1;
  const bool plotting = p.iplotres == 1;
  const int ir0 = qorhisblk.ihstr0;
  const int iftm = qorhisblk.ihstftmav;

  int idtyp = 200;
  stttype(idtyp, 1);
  const Columns c = columns();
  if (plotting) draw_nets(setup);
  hstclear(ir0);
  if (plotting) draw_histogram_frame(ir0, kR0Subplot, 0.2f);
  hstclear(iftm);
  if (plotting) draw_histogram_frame(iftm, kMisfitSubplot, 0.4f);

  const int nsave = p.nsave;
  const int ntry = p.ntry;
  int ntir = 1;
  if (ntry > kSlots) ntir = (ntry - nsave + (kSlots - nsave) - 1) / (kSlots - nsave);

  int nt1 = 0;
  submenuhead(kSttransearch);
  RanSetup shown = setup;
  sfsinv4(shown.pcfs2inva, shown.iftmg2inva, shown.ifp2inva, shown.iftm2inva, iocom.iunout, 10);
  ran_trace_head(ntir);

  for (int itir = 1; itir <= ntir; ++itir) {
    // A long search is no place to wait for: a stop signal ends it here.
    stop_if_signalled();
    const int it1 = (ntir == 1 || itir == 1) ? 1 : nsave + 1;
    int it2 = batch_end(itir, ntir, it1, nt1);
    batch_guard(itir, nt1, it1, it2);
    ran_trace_line(itir, nt1, it1, it2);
    sttrand3(&t.rstt(1, c.theta), &t.rstt(1, c.phi), &t.rstt(1, c.psi), &t.rstt(1, c.r0), kSlots, it1, it2);
    eu2se231(&t.sgstt(1, 1, it1), &t.rstt(it1, c.theta), &t.rstt(it1, c.phi), &t.rstt(it1, c.psi),
             it2 - it1 + 1, kSlots + 1 - it1);
    sttonfs2(it1, it2, 1);
    if (plotting) {
      sg2ap2(it1, it2);
      draw_batch_axes(c, it1, it2);
    }
    for (int i = it1; i <= it2; ++i) {
      ++nt1;
      hstadd(&t.rstt(i, c.r0), 1, ir0);
      hstadd(&t.rstt(i, c.ftm), 1, iftm);
      if (plotting && p.nstep >= 1 && nt1 % p.nstep == 0) draw_counts();
    }
    sttsort(nsave, it2);
  }
  if (plotting) {
    draw_counts();
  } else {
    sg2ap2(1, nsave);
  }
  name_result(c, setup);

  ran_report(nt1, nsave);
}

}  // namespace qor
