// sttdisplay -- the tensor display command (main command 211): its settings,
// the entry checks, the menu, the plot file and the page heading of each
// answer; the drawing blocks are in sttdisplay_pages.cpp.
#include <algorithm>
#include <string>

#include "displays/display_common.hpp"
#include "displays/displays.hpp"
#include "displays/sttdisplay_detail.hpp"
#include "histograms/histograms.hpp"
#include "platform/numtext.hpp"
#include "plot/axes.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

// Settings kept from one visit of the command to the next. Only the start-up call (inter 4 or 5)
// resets them, through set_defaults. The pages read lautoscale, iplotidstt, icoordstt and lhstlist
// from here, and the plot-file step reads plotnamstt.
SttDisplaySettings stt_display_settings;

namespace {

using sttdisplay_detail::kSttdisplay;
using sttdisplay_detail::SttView;

// The start-up values are: plot file stt.ps, id numbers plotted, auto scale on and histogram
// listing off. icoordstt 0 means no coordinate is chosen yet, so answers 221 to 223 only warn
// until answer 67 sets one.
void set_defaults() {
  SttDisplaySettings& s = stt_display_settings;
  s.plotnamstt = "stt.ps";
  s.iplotidstt = 1;
  s.icoordstt = 0;
  s.lautoscale = true;
  s.lhstlist = false;
}

// Scratch values: srepyregime only resets the regime frame here.
void reset_regime_frame() {
  float xa1 = 0.0f, xa2 = 0.0f, xainc = 0.0f, xasize = 0.0f, ya1 = 0.0f, ya2 = 0.0f, yainc = 0.0f,
        yasize = 0.0f;
  int nxdig = 0, nxsub = 0, nydig = 0, nysub = 0;
  std::string xtitle, ytitle;
  srepyregime(xa1, xa2, xainc, xtitle, nxdig, xasize, nxsub, ya1, ya2, yainc, ytitle, nydig, yasize, nysub, 5);
}

// Entry step 1: a set without principal axes.
void cannot_display() {
  const Sttblk1& b = sttblk1;
  warninghead(kSttdisplay);
  // The name is padded to kSttTypNamLen so the warning lines up. The ID is the one of the
  // currently loaded type itypstt.
  out1x("Data name = " + padded(sttblk2.typsttnam(b.itypstt), kSttTypNamLen));
  out1x("Data ID   = " + fmt_i(b.idtypstt(b.itypstt), 3));
  out1x("CANNOT DISPLAY THIS DATA TYPE");
  out1x("===> EXITING WITHOUT ACTION");
  warningtail00();
}

// Entry steps 2 to 7.
void enter(SttView& v) {
  SttDisplaySettings& s = stt_display_settings;
  const Sttblk1& b = sttblk1;
  // Each principal axis's azimuth, plunge and Euler-angle variable is turned into its rstt column
  // once here. From then on the pages index rstt directly through v.
  for (int k = 1; k <= 3; ++k) {
    v.jazs(k) = b.jsttacol(b.ivazstt(k));
    v.jpls(k) = b.jsttacol(b.ivplstt(k));
    v.jeu(k) = b.jsttacol(b.iveustt(k));
  }
  // jr0 stays 0 when the set has no r0. Every block that reads v.jr0 is gated on r0_present in
  // draw_blocks.
  v.jr0 = b.lr0stt == 1 ? b.jsttacol(b.ivr0stt) : 0;
  // A coordinate chosen on an earlier visit is capped to what this set carries. For example,
  // icoordstt 3 with nccstt 2 becomes 2, and nccstt 0 brings it back to 0.
  if (s.icoordstt > b.nccstt) s.icoordstt = b.nccstt;
  v.i1 = 1;
  // With no tensor the range is still 1..1 (n = 1). refuse_empty then blocks the pages and the
  // listing that would read slot 1.
  if (b.nstt < 1) {
    warninghead(kSttdisplay);
    out1x("no tensor has been saved");
    warningtail00();
    v.i2 = 1;
  } else {
    // At most kMaxStt tensors are shown. For example, nstt 5 gives i1 1, i2 5, n 5.
    v.i2 = std::min(b.nstt, kMaxStt);
  }
  v.n = v.i2 - v.i1 + 1;

  srepstereo0(5);
  for (int h : {qorhisblk.ihstaz, qorhisblk.ihstdip}) {
    std::string lab = sttblk2.titstt.substr(0, kHstLabLen);
    int ion = 1, ilab = 7;
    shstlabel(lab, ion, ilab, h, 1);
  }
  int ix = 0, iy = 0, il = 0, ir = 0, ib = 0, it = 0, iclip = 0, imark = 0;
  std::string blabel;
  s1bx2d(ix, iy, il, ir, ib, it, iclip, imark, blabel, 1, 5);
}

void show_menu(const SttView& v) {
  const SttDisplaySettings& s = stt_display_settings;
  const Sttblk1& b = sttblk1;
  submenuhead(kSttdisplay);
  // The item list is printed only when level_on(2) holds; the heading and tail are printed always.
  if (level_on(2)) {
    const bool ax = b.laxstt == 1, r0 = b.lr0stt == 1;
    out1x(rule(30));
    out1x("PLOT:");
    out1x("plot file name : " + padded(s.plotnamstt, 50));
    out1x("open plot file  ...........10");
    out1x("Modify scale and layout ...11");
    out1x("Modify plot attributes ....12");
    out1x("Modify axes ...............14");
    out1x("close file = end plot .....20");
    out1x(rule(30));
    out1x("REPRESENTATION:");
    out1x("Modify stereo projection ..31");
    out1x("Modify histogram ..........32");
    out1x("Histogram list with plot ..33 " + fmt_l(s.lhstlist, 1));
    out1x("Triangular projection .....40");
    out1x("Triangular frame ..........41");
    int ilist = 0;
    tensor_data_status(ilist, iocom.iunout, 1);
    out1x(rule(43));
    out1x("STRESS PARAMETERS");
    out1x("nb of tensors to display: " + fmt_i(v.n, 6));
    out1x("initial tensor to display .61 " + fmt_i(v.i1, 6));
    out1x("final   tensor to display .62 " + fmt_i(v.i2, 6));
    out1x("stress axis symbol ........65");
    out1x("plot stress id ............66 " + fmt_i(s.iplotidstt, 3));
    out1x("Coord to plot .............67 " + fmt_i(s.icoordstt, 3));
    out1x("auto scale stress axis ....68 " + fmt_l(s.lautoscale, 1));
    out1x(rule(43));
    out1x("PLOT STRESS TENSOR");
    // Items appear only when the set carries their data: r0 items need lr0stt, axis items need
    // laxstt, coordinate items also need a coordinate. Item 600 is shown on lshsvstt alone, while
    // its panel also needs r0.
    if (r0) {
      out1x("Si+ r0 + Yreg + Froh .....100");
      out1x("Si+ r0 + Yreg + Froh cc ..102");
      out1x("Si+ r0 his + Yreg + Froh..101");
    }
    if (ax) {
      out1x("Histogram  az,plg Si .....200");
      out1x("Histogram  az,plg Si cmp .201");
      out1x("Polar plot az,plg Si .....205");
      out1x("Polar plot az,plg Si cmp .206");
      out1x("Histo plg + corr Si ......210");
      out1x("Polar plg + corr Si ......215");
    }
    if (ax && b.nccstt >= 1) {
      out1x("S1(az,plunge,coord) ......221");
      out1x("S2(az,plunge,coord) ......222");
      out1x("S3(az,plunge,coord) ......223");
      out1x("coords histo .............230");
    }
    if (b.lshsvstt == 1) out1x("Tectonic regime plot .....600");
    if (ax) out1x("Frohlich triangles .......700");
    if (r0) out1x("Parameters screen list ...800");
    out1x(rule(43));
    out1x("EXIT ........................99");
  }
  menutail();
}

// Dispatch, first step: the settings.
void settings_answer(SttView& v) {
  SttDisplaySettings& s = stt_display_settings;
  const Sttblk1& b = sttblk1;
  // An answer taken by the shared settings helper skips the local cases.
  if (display_common::settings_answer(v.answer)) return;
  int ierr = 0;
  switch (v.answer) {
    case 33: inlogicdef(s.lhstlist, "whether to print histogram values on screen", s.lhstlist, ierr); break;
    case 40: {
      int iproj = 0;
      sfrohproj(iproj, 2);
      break;
    }
    case 41: sfrohrep(2); break;
    case 61:
      // i1 may range from 1 to min(i2, kMaxStt), so it never passes i2. n is recomputed after each
      // change: with i2 10 and i1 set to 4, n is 7.
      inintegvindef(v.i1, "initial tensor to analyze", v.i1, 1, std::min(v.i2, kMaxStt), ierr);
      v.n = v.i2 - v.i1 + 1;
      break;
    case 62:
      // i2 may range from i1 to min(nstt, kMaxStt).
      inintegvindef(v.i2, "final tensor to analyze", v.i2, v.i1, std::min(b.nstt, kMaxStt), ierr);
      v.n = v.i2 - v.i1 + 1;
      break;
    case 65: sstt(2); break;
    case 66: inintegvindef(s.iplotidstt, "whether to plot stress id number (0/1)", s.iplotidstt, 0, 1, ierr); break;
    case 67: inintegvindef(s.icoordstt, "coordinate to use for plot", s.icoordstt, 0, b.nccstt, ierr); break;
    case 68: inlogicdef(s.lautoscale, "whether auto-update axis (0/1)", s.lautoscale, ierr); break;
    default: break;
  }
}

// Every answer from 100 to 700 counts as a page, so it gets a plot-file page and a heading. 800,
// the console listing, does not.
bool page_answer(int a) { return a >= 100 && a <= 700; }

// A loaded type with no tensor: pages and listing would show slot 1's
// leftovers, so they are refused.
bool refuse_empty(int a) {
  // The refusal applies only to an empty set combined with a page answer or 800. Settings answers
  // always pass.
  if (sttblk1.nstt >= 1 || !(page_answer(a) || a == 800)) return false;
  warninghead(kSttdisplay);
  out1x("no tensor has been saved");
  out1x("===> NO ACTION");
  warningtail00();
  return true;
}

// Dispatch, third step: the page heading.
void heading(int a) { display_common::heading_start(a, tensor_heading(0, sttblk1.nstt)); }

}  // namespace

void sttdisplay(int inter) {
  ssubinfo2(kSttdisplay);
  // inter 4 or 5 is the start-up call. It resets the settings and the regime frame and returns
  // without showing the menu.
  if (inter == 4 || inter == 5) {
    submenuhead(kSttdisplay);
    out1x("INITIALIZING STRESS DATA DISPLAY");
    set_defaults();
    reset_regime_frame();
    ssubexitinfo(kSttdisplay);
    return;
  }
  // A set with laxstt 0 leaves before the view is built, so the menu is never reached for it.
  if (sttblk1.laxstt == 0) {
    cannot_display();
    ssubexitinfo(kSttdisplay);
    return;
  }
  // v lives for one visit only, so the tensor range is rebuilt on every entry, unlike
  // stt_display_settings.
  SttView v;
  enter(v);
  // Each answer goes through the same steps in order: settings, the empty-set refusal, the plot
  // file, a heading for pages, then the blocks. draw_blocks draws nothing for answers it does not
  // match, such as the settings answers.
  for (;;) {
    show_menu(v);
    int ierr = 0;
    ininteg1(v.answer, "your choice", ierr);
    // Answer 99 leaves before any dispatch step runs.
    if (v.answer == 99) break;
    settings_answer(v);
    if (refuse_empty(v.answer)) continue;
    display_common::plot_file(v.answer, page_answer(v.answer), stt_display_settings.plotnamstt);
    if (page_answer(v.answer)) heading(v.answer);
    sttdisplay_detail::draw_blocks(v);
  }
  ssubexitinfo(kSttdisplay);
}

}  // namespace qor
