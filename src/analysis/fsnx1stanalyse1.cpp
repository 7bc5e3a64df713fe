// fsnx1stanalyse1 -- the pages of one tensor against all faults (analysis
// items 300 to 370), one page per tensor of the range it1..it2, or all on
// one page when superposing.
//   Per tensor: the console summary (whatever the output levels), a new page
//   from the second tensor on (not when superposing), the heading, the misfit
//   classes (colour code 2), then the panels of the command in this order:
//   fault net, the six nets of 360, the axes net, the Mohr diagram, the
//   misfit histogram, the misfit box, the boxes of 350, the cumulative box,
//   s0, r0, mu, rakes (kPanels).  The s0 and mu boxes need at most two
//   planes per datum.
//   On a shared page the run information, the fault lines, the 360 legends,
//   the fault net of colour codes 0 and 1, the frame of the axes net, the
//   axes and friction lines of the Mohr diagram and the frames of every box
//   and of the histogram are drawn for the first tensor only, each box on
//   the scale that holds every tensor (set before the first is drawn); the
//   texts that each tensor adds (its number line in the heading, its id
//   and r0 beside the axes net, its r0 on the Mohr diagram) stand one under
//   the other, each once.  The rows of the heading are laid out once for the
//   page (HeadingRows), as are those beside the net and on the Mohr
//   diagram, so that a page of n tensors takes time in proportion to n; a
//   page of one tensor, or of each tensor alone, has no rows to keep.
//   A pending stop signal is acted on before each tensor (one tensor's
//   pages take about a tenth of a second on 3000 faults); a shared page then
//   says how many of its tensors it holds.
//   Faults 1..nfs are drawn whatever the range if1..if2 of the analysis; jlab,
//   if1, if2 and name23 are not read.
//   Reads: fsblk1, fsblk2, sttblk1, sttblk2, fsxsttblk, fsxsttparam1, qorhisblk.
//   Writes: rfs columns 10..12, ifs columns 2, 3 (work columns),
//   fsxsttparam1.rs0line, axes 1, 3 (label, put back), 7, 12, box 1,
//   histogram 2, the plot attributes the panels leave (symbol type 0 after
//   the Mohr diagram), runinfo2com (stack, command).
//   Reports: the error block of a misfit outside every class.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis.hpp"
#include "analysis/fsnx1_detail.hpp"
#include "analysis/page_cut.hpp"
#include "faults/faults.hpp"
#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "platform/numtext.hpp"
#include "platform/stop.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

// Subplot of each panel of a command; 0: not on its page.
struct Panels {
  int icmd;
  int fault_net;   // fault net (always subplot 3)
  bool split;      // the six nets of 360 (subplots 1 to 6)
  int axes_net;    // net of the tensor's axes
  int mohr;        // Mohr diagram
  int histogram;   // misfit histogram
  int misfit_box;  // misfit along the fault numbers
  bool drake;      // the two boxes of 350 (subplots 15, 14)
  int cumulative;  // cumulative misfit
  int s0;          // s0 to activate
  int r0;          // r0 to match slip
  int mu;          // mu to activate
  int rake;        // predicted and observed rakes
};

constexpr Panels kPanels[] = {
    //  cmd  net split axes mohr hist box drake cum  s0  r0  mu rake
    {300, 3, false, 6, 14, 13, 0, false, 0, 0, 0, 0, 0},
    {301, 3, false, 6, 14, 0, 13, false, 0, 0, 0, 0, 0},
    {310, 3, false, 6, 0, 0, 13, false, 14, 0, 0, 0, 0},
    {320, 3, false, 6, 0, 0, 13, false, 0, 14, 0, 0, 0},
    {330, 3, false, 6, 0, 0, 13, false, 0, 0, 14, 0, 0},
    {340, 3, false, 6, 14, 0, 0, false, 0, 0, 0, 13, 0},
    {345, 3, false, 2, 7, 0, 29, false, 0, 27, 0, 28, 30},
    {346, 3, false, 2, 7, 29, 0, false, 0, 27, 0, 28, 30},
    {350, 0, false, 0, 0, 0, 13, true, 0, 0, 0, 0, 0},
    {351, 0, false, 0, 0, 0, 13, false, 0, 14, 15, 0, 0},
    {352, 0, false, 0, 0, 0, 13, false, 0, 0, 0, 15, 14},
    {360, 0, true, 0, 0, 0, 0, false, 0, 0, 0, 0, 0},
    {370, 3, false, 6, 0, 0, 13, false, 0, 0, 0, 0, 14},
};

// The activation boxes solve for one of two planes per datum.
constexpr int kMaxActivationPlanes = 2;

// The console summary of tensor it.
void summary(int it, int jtheta, int jphi, int jpsi, int jr0, int jftm, const FArray1<int, 3>& jazs,
             const FArray1<int, 3>& jpls) {
  const Sttblk1& tb = sttblk1;
  out1x(rule(20, '='));
  out1x("Stress tensor no. " + fmt_i(it, 6));
  out1x(padded(sttblk2.varsttnam(tb.ivftmstt), 10) + " = " + fmt_f(tb.rstt(it, jftm), 7, 2));
  out1x("r0  = " + fmt_f(tb.rstt(it, jr0), 6, 3));
  out1x(fmt_a("theta", 6) + " " + fmt_a("phi", 6) + " " + fmt_a("psi", 6));
  out1x(fmt_f(deg(tb.rstt(it, jtheta)), 6, 1) + " " + fmt_f(deg(tb.rstt(it, jphi)), 6, 1) + " " +
        fmt_f(deg(tb.rstt(it, jpsi)), 6, 1));
  out1x("  Si   azimut plunge");
  for (int k = 1; k <= 3; ++k) {
    out1x("  " + fmt_i(k, 2) + "   " + fmt_f(deg(tb.rstt(it, jazs(k))), 6, 1) + " " +
          fmt_f(deg(tb.rstt(it, jpls(k))), 6, 1));
  }
  out1x(rule(20, '='));
}

// The page heading: the tensor lines for every tensor (on a shared page
// each tensor's number line on a row of its own, their layout made at the
// first tensor and kept in rows for the others), the run information, the
// fault lines and the legends of 360 once.
void heading(const Fsnx1Page& pg, HeadingRows& rows) {
  const HeadingData faults = fault_heading(0);
  HeadingData tensor = tensor_heading(pg.it, sttblk1.nstt);
  if (pg.lsuperpose) {
    tensor.row = pg.it - pg.it1 + 1;
    tensor.rows = pg.it2 - pg.it1 + 1;
    tensor.kept = &rows;
  }
  const bool once = pg.once();
  page_heading(once ? RunColumn::kCentre : RunColumn::kNone, once ? &faults : nullptr, &tensor);
  if (once && pg.icmd == 360) {
    int saved = 0;
    stextalign(saved, 3);
    fsnx1_split_legends(pg);
    stextalign(saved, 1);
  }
}

const Panels* panels_of(int icmd) {
  for (const Panels& p : kPanels)
    if (p.icmd == icmd) return &p;
  return nullptr;
}

// The subplots of the boxes and diagrams a command draws (not its nets),
// those of 350 for the planes ip1..ip2.
std::vector<int> box_subplots(int icmd, int ip1, int ip2) {
  std::vector<int> v;
  const Panels* p = panels_of(icmd);
  if (p == nullptr) return v;
  const bool activation = fsblk1.nmultfs <= kMaxActivationPlanes;
  for (int isub : {p->mohr, p->histogram, p->misfit_box, p->cumulative, p->r0, p->rake})
    if (isub != 0) v.push_back(isub);
  if (activation) {
    for (int isub : {p->s0, p->mu})
      if (isub != 0) v.push_back(isub);
  }
  if (p->drake)
    for (int ip = ip1; ip <= ip2; ++ip) v.push_back(16 - ip);
  return v;
}

// A page shared by the tensors it1..it2: the scales of its boxes, the union
// of the extents every tensor would take alone (from the filled table),
// and the places of the texts each tensor adds, before the first is drawn.
void share_page(Fsnx1Page& pg) {
  const Panels* p = panels_of(pg.icmd);
  if (p == nullptr) return;
  Fsnx1Page::Shared& s = pg.shared;
  const bool activation = fsblk1.nmultfs <= kMaxActivationPlanes;
  for (int it = pg.it1; it <= pg.it2; ++it) {
    const bool first = it == pg.it1;
    if (p->histogram != 0) {
      float lo = 0.0f, hi = 0.0f;
      fsnx1_histogram_extent(it, lo, hi);
      s.hist_ymin = first ? lo : std::min(s.hist_ymin, lo);
      s.hist_ymax = first ? hi : std::max(s.hist_ymax, hi);
    }
    if (p->cumulative != 0) {
      const int end = fsnx1_cumulative_end(it);
      s.cumulative_end = first ? end : std::max(s.cumulative_end, end);
    }
    if (p->s0 != 0 && activation) {
      const float lower = fsnx1_s0_lower(pg, it);
      s.s0_lower = first ? lower : std::min(s.s0_lower, lower);
    }
    if (p->mu != 0 && activation) {
      const float upper = fsnx1_mu_upper(pg, it);
      s.mu_upper = first ? upper : std::max(s.mu_upper, upper);
    }
  }
  if (p->axes_net == 0 && p->mohr == 0) return;
  s.net_texts = fsnx1_net_texts(pg);
  if (p->axes_net != 0) s.net = fsnx1_net_rows(pg, p->axes_net);
  if (p->mohr != 0) s.mohr = fsnx1_mohr_rows(pg, p->mohr);
}

void draw_panels(const Fsnx1Page& pg) {
  const Panels* p = panels_of(pg.icmd);
  if (p == nullptr) return;
  const bool activation = fsblk1.nmultfs <= kMaxActivationPlanes;
  if (p->fault_net != 0) fsnx1_fault_net(pg);
  if (p->split) fsnx1_split_nets(pg);
  if (p->axes_net != 0) fsnx1_axes_net(pg, p->axes_net);
  if (p->mohr != 0) fsnx1_mohr(pg, p->mohr);
  if (p->histogram != 0) fsnx1_histogram(pg, p->histogram);
  if (p->misfit_box != 0) fsnx1_misfit_box(pg, p->misfit_box);
  if (p->drake) fsnx1_drake_boxes(pg);
  if (p->cumulative != 0) fsnx1_cumulative_box(pg, p->cumulative);
  if (p->s0 != 0 && activation) fsnx1_s0_box(pg, p->s0);
  if (p->r0 != 0) fsnx1_r0_box(pg, p->r0);
  if (p->mu != 0 && activation) fsnx1_mu_box(pg, p->mu);
  if (p->rake != 0) fsnx1_rake_box(pg, p->rake);
}

}  // namespace

std::vector<float> fsnx1_layer(int it, int k) {
  std::vector<float> v(static_cast<std::size_t>(std::max(fsblk1.nfs, 0)));
  for (int i = 1; i <= fsblk1.nfs; ++i) v[static_cast<std::size_t>(i - 1)] = fsxsttblk.rfsxstt(i, it, k);
  return v;
}

void fsnx1_classify(int it) {
  const Fsxsttparam1& c = fsxsttparam1;
  constexpr int kClasses = 4;
  for (int i = 1; i <= fsblk1.nfs; ++i) {
    const float e = fsxsttblk.rfsxstt(i, it, fsxsttblk.kftm);
    bool placed = false;
    if (e >= c.rvaluelevel(0)) {
      for (int k = 1; k <= kClasses && !placed; ++k) {
        if (e <= c.rvaluelevel(k)) {
          fsblk1.ifs(i, 3) = c.ivaluelevel(k);
          placed = true;
        }
      }
    }
    if (placed) continue;
    errorhead(kFsnx1stanal);
    out1x("fault slip index = " + fmt_i(i, 6));
    out1x("stress     index = " + fmt_i(it, 6));
    out1x("Error     = " + fmt_f(e, 10, 3));
    out1x("Error max = " + fmt_f(c.rvaluelevel(4), 10, 3));
    out1x("Error min = " + fmt_f(c.rvaluelevel(0), 10, 3));
    fsblk1.ifs(i, 3) = c.ivaluelevel(0);
    out1x("=> ERROR IS OUT OF RANGE");
    out1x("=> USING COLOR = " + fmt_i(c.ivaluelevel(0), 6));
    errortail00();
  }
}

void fsnx1stanalyse1(int it1, int it2, int jtheta, int jphi, int jpsi, int jr0, int jftm,
                     const FArray1<int, 3>& jazs, const FArray1<int, 3>& jpls, int /*jlab*/, int iplotidstt,
                     int /*if1*/, int /*if2*/, const FArray1<int, 2>& jazi, const FArray1<int, 2>& jdip,
                     const FArray1<int, 2>& jrak, int jid, int ip1, int ip2, int iplotidfs, bool lbothnp,
                     float phirad, float rmu, float s0fix, float s0frac, int nfric,
                     const std::string& /*name23*/, const std::string& name16, int icolline, int icolfill,
                     int icoltext, bool lsuperpose, int icmd) {
  ssubinfo2(kFsnx1stanal);
  scmndinfo(icmd);
  srepstereo0(7);

  Fsnx1Page pg;
  pg.it1 = it1;
  pg.it2 = it2;
  pg.jr0 = jr0;
  pg.jazs = jazs;
  pg.jpls = jpls;
  pg.iplotidstt = iplotidstt;
  pg.jazi = jazi;
  pg.jdip = jdip;
  pg.jrak = jrak;
  pg.jid = jid;
  pg.ip1 = ip1;
  pg.ip2 = ip2;
  pg.iplotidfs = iplotidfs;
  pg.lbothnp = lbothnp;
  pg.phirad = phirad;
  pg.rmu = rmu;
  pg.s0fix = s0fix;
  pg.s0frac = s0frac;
  pg.nfric = nfric;
  pg.name16 = name16;
  pg.icolline = icolline;
  pg.icolfill = icolfill;
  pg.icoltext = icoltext;
  pg.lsuperpose = lsuperpose;
  pg.icmd = icmd;
  pg.panels = box_subplots(icmd, ip1, ip2);
  if (const Panels* p = panels_of(icmd)) pg.nets_on_top = p->fault_net == 3 || p->axes_net == 6;
  // A shared page is headed once per tensor: the layout of the tensors'
  // rows is made once for the page, not once per tensor.
  HeadingRows rows;
  std::optional<PageCutAtStop> cut;
  if (pg.superposed()) {
    share_page(pg);
    cut.emplace(it2 - it1 + 1, "TENSORS");
  }

  for (int it = it1; it <= it2; ++it) {
    if (cut) cut->drawn(it - it1);
    stop_if_signalled();
    pg.it = it;
    summary(it, jtheta, jphi, jpsi, jr0, jftm, jazs, jpls);
    if (it > it1 && !lsuperpose) newpage();
    heading(pg, rows);
    if (fsxsttparam1.icolorcode == 2) fsnx1_classify(it);
    draw_panels(pg);
  }
  ssubexitinfo(kFsnx1stanal);
}

}  // namespace qor
