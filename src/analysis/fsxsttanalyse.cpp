// fsxsttanalyse -- the fault-by-tensor analysis command (main command 300):
// record fsxsttparam1, the command's settings, the checks on entry, the
// working ranges, the menu, every settings item, the plot-file handling
// before the output items, and the dispatch to the outputs.
//   Each output item first has the table filled for the tensors this run
//   has not computed yet (fsxstt_fill.cpp); the pages of all tensors are in
//   fsxstt_pages.cpp; the results file, the one-tensor pages and the r0
//   dependence are routines of their own.
//   Reads: fsblk1, fsblk2, sttblk1, sttblk2, iocom, fsinvblk.
//   Writes: fsxsttparam1, fsxsttset, runinfo2com (stack, command).
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/analysis.hpp"
#include "analysis/analysis_detail.hpp"
#include "faults/faults.hpp"
#include "histograms/histograms.hpp"
#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "platform/numtext.hpp"
#include "plot/axes.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

// Colour-level settings shared with the output routines; `initialise` sets them and `run` never
// resets them, so they carry over from one run of the command to the next.
Fsxsttparam1 fsxsttparam1;
// Settings kept between runs of the command: plot file name, friction, plot ids, auto-scaling and
// the four subplot names; only modes 4 and 5 of `fsxsttanalyse` reset them.
FsxsttSettings fsxsttset;

namespace {

// Plane columns are looked up only for planes 1..2; a data set with more planes gets a warning in
// `run`, and its extra planes have no columns.
constexpr int kMaxPlanes = 2;
constexpr int kPlotNameLen = 50;
constexpr int kTextLen = 25;

// Lines of the menu: "text" alone, or followed by one blank and a value.
void menu_line(std::string_view text) { out1x(text); }
void menu_line(std::string_view text, const std::string& value) { out1x(std::string(text) + " " + value); }

// Resets both shared records to their starting values; reached only through modes 4 and 5 of
// `fsxsttanalyse`.
void initialise() {
  Fsxsttparam1& c = fsxsttparam1;
  c.nvaluelevel = 4;
  const int colours[5] = {7, 4, 6, 3, 8};
  // Five bounds delimit the four bands counted by `nvaluelevel`; the last bound lies just above
  // 180.
  const float bounds[5] = {0.0f, 5.0f, 15.0f, 30.0f, 180.001f};
  for (int l = 0; l <= 4; ++l) {
    c.ivaluelevel(l) = colours[l];
    c.rvaluelevel(l) = bounds[l];
  }
  c.icolorcode = 2;
  // Plane 1 gets colour 4 and plane 2 gets colour 2.
  for (int p = 1; p <= 2; ++p) c.icolornp(p) = 4 - 2 * (p - 1);

  FsxsttSettings& s = fsxsttset;
  s.plotfnam = "fsxstt.ps";
  s.rmu = 0.6f;
  // The friction angle follows from `rmu`: atan(0.6) is about 0.540 rad, or 30.96 degrees.
  s.phirad = std::atan(s.rmu);
  s.phideg = deg(s.phirad);
  // With sin(phi) ≈ 0.5145, `s0fix` = 1.029 / 1.5145 ≈ 0.680.
  s.s0fix = 2.0f * std::sin(s.phirad) / (1.0f + std::sin(s.phirad));
  s.s0frac = 0.8f;
  s.iplotidfs = 1;
  s.iplotidstt = 1;
  s.nfric = 3;
  s.lbothnp = false;
  s.lsuperpose = false;
  s.lautostt = true;
  s.lautofs = true;
  const int subplots[4] = {3, 6, 5, 4};
  const char* names[4] = {"Faults", "S1", "S2", "S3"};
  // The 1-based items 1..4 take entries 0..3 of the local tables, so "Faults" goes with subplot 3
  // and "S3" with subplot 4.
  for (int k = 1; k <= 4; ++k) {
    s.isubplt(k) = subplots[k - 1];
    s.plotnam(k) = padded(names[k - 1], 10);
  }
}

// The warning of a data set that does not suit the command.
void unsuitable(std::string_view typnam, int idtyp, std::string_view need) {
  warninghead(kFsxsttanaly);
  out1x("Data name = " + padded(typnam, kTextLen));
  out1x("Data ID   = " + fmt_i(idtyp, 6));
  out1x("INCORRECT DATA TYPE");
  out1x(need);
  out1x("===> EXITING WITHOUT ACTION");
  warningtail00();
}

void count_warning(std::string_view text, int n) {
  warninghead(kFsxsttanaly);
  out1x(std::string(text) + " " + fmt_i(n, 6));
  warningtail00();
}

// Plane range: the chosen plane alone, unless both are displayed or the
// misfit takes more than one plane.
void plane_range(FsxsttRun& r) {
  if (!fsxsttset.lbothnp && (r.ifp2inva == 1 || r.ifp2inva == 2)) {
    r.ip1 = r.ip2 = r.ifp2inva;
  } else {
    r.ip1 = 1;
    r.ip2 = fsblk1.nmultfs;
  }
}

// Records the current fill, text and line colours in `r`, which passes them to the one-tensor
// pages.
void save_colours(FsxsttRun& r) {
  sfillcolor(r.icolfill, 3);
  stextcolor(r.icoltext, 3);
  slinecolor(r.icolline, 3);
}

// Keeps the current text height in `r.textsize`, then sets the height to 0.5. `run` puts the kept
// height back on leaving when a plot file is open.
void standard_text_height(FsxsttRun& r) {
  stextsize(r.textsize, 3);
  float h = 0.5f;
  stextsize(h, 1);
}

void show_menu(const FsxsttRun& r) {
  const FsxsttSettings& s = fsxsttset;
  menu_line(rule(43));
  menu_line("PLOT PARAMS");
  menu_line("plot file name :", trimmed(s.plotfnam));
  menu_line("modify unit conversions ....10");
  menu_line("modify projection ..........11");
  menu_line("modify histograms ..........12");
  menu_line("modify axes ................13");
  menu_line("modify plot params .........15");
  menu_line("superpose plots ............16", fmt_l(s.lsuperpose, 1));
  menu_line("color code .................17", fmt_i(fsxsttparam1.icolorcode, 6));
  menu_line("close file = end plot ......20");
  menu_line("open plot file  ............30");
  int ilist = 0;
  fault_data_status(ilist, iocom.iunout, 1);
  menu_line(rule(43));
  menu_line("FAULT DATA PARAMETERS");
  menu_line("For single fault analysis only:");
  menu_line("initial fault data .........51", fmt_i(r.if1, 6));
  menu_line("final   fault data .........52", fmt_i(r.if2, 6));
  menu_line("fault & slip symbols .......55");
  menu_line("plot fault id ..............56", fmt_i(s.iplotidfs, 3));
  menu_line("display both nodal planes ..57", fmt_l(s.lbothnp, 1));
  menu_line("auto scale fault slip axis .58", fmt_l(s.lautofs, 1));
  ilist = 0;
  tensor_data_status(ilist, iocom.iunout, 1);
  menu_line(rule(43));
  menu_line("STRESS TENSORS PARAMETERS");
  menu_line("nb of tensors to display:", fmt_i(r.ntens, 6));
  menu_line("initial tensor to display ..61", fmt_i(r.it1, 6));
  menu_line("final   tensor to display ..62", fmt_i(r.it2, 6));
  menu_line("stress axis symbol .........65");
  menu_line("plot stress id .............66", fmt_i(s.iplotidstt, 3));
  menu_line("auto scale stress axis .....68", fmt_l(s.lautostt, 1));
  // Dummy outputs: mode 10 only lists the inversion settings, so the run's own copies in `r` stay
  // untouched.
  float pct = 0.0f;
  int iglob = 0, ifp = 0, iftm = 0;
  sfsinv4(pct, iglob, ifp, iftm, iocom.iunout, 10);
  menu_line("modify inversion parameters.70");
  menu_line(rule(43));
  menu_line("FRICTION PARAMETERS");
  menu_line("friction angle in deg ......81", fmt_f(s.phideg, 6, 3));
  menu_line("friction coefficient .......82", fmt_f(s.rmu, 6, 3));
  menu_line("s0 when fixed (for mu) .....83", fmt_f(s.s0fix, 6, 3));
  menu_line("number of friction lines ...84", fmt_i(s.nfric, 3));
  // The s0 value for fracture is offered only when three friction lines are drawn.
  if (s.nfric >= 3) menu_line("s0 fracture (intermediate) .85", fmt_f(s.s0frac, 6, 3));
  menu_line(rule(43));
  menu_line("WRITE RESULTS TO FILE:");
  menu_line("Automatic full output .....100");
  menu_line("Interactive output ........101");
  menu_line(rule(43));
  menu_line("PLOTS:(fs = fault slip; st = stress tensor)");
  menu_line("ALL TENSORS + ALL FAULTS");
  menu_line(" Stereos fs + st +");
  menu_line("  Globl_err histo + r0 ....200");
  menu_line("  Globl_err box   + r0 ....201");
  menu_line(" Error(fs,st)");
  menu_line("  full page ...............210");
  menu_line("  + Global Error ..........205");
  menu_line("ONE TENSOR  + ALL FAULTS");
  menu_line(" Stereos fs + st + Mohr +");
  menu_line("  Error histo .............300");
  menu_line("  Error box ...............301");
  menu_line("  Mu activate (fs) ........340");
  menu_line("  Error box + s0,mu activ .345");
  menu_line("  Error hst + s0,mu activ .346");
  menu_line(" Stereos fs + st +");
  menu_line("  Error + Cum Error (fs) ..310");
  menu_line("  Error + s0 activ  (fs) ..320");
  menu_line("  Error + r0 match  (fs) ..330");
  menu_line("  Error + rakes     (fs) ..370");
  menu_line(" 3 boxes");
  menu_line("  Drake P1 + P2 + Error ...350");
  menu_line("  r0mtch + s0actv + Error .351");
  menu_line("  muactiv + rakes + Error .352");
  menu_line(" Stereos fs by error ......360");
  menu_line("ONE FAULT  + ONE TENSOR");
  menu_line(" r0 dependence ............400");
  menu_line(" r0 dependence ............401");
  menu_line(rule(43));
  menu_line("EXIT .......................99");
  menutail();
}

// Item 81.  An angle of 90 degrees or more has no finite or no matching
// coefficient: the answer is refused and the friction kept.
void friction_angle() {
  FsxsttSettings& s = fsxsttset;
  int ierr = 0;
  float answer = s.phideg;
  inrealdef(answer, "friction angle in degrees in [0,90]", s.phideg, ierr);
  if (!(std::fabs(answer) < 90.0f)) {
    warninghead(kFsxsttanaly);
    out1x("friction angle in deg = " + fmt_f(answer, 10, 3));
    out1x("==> MUST BE IN ]-90,90[");
    out1x("==> FRICTION UNCHANGED");
    warningtail00();
    return;
  }
  s.phideg = answer;
  s.phirad = rad(s.phideg);
  s.rmu = std::tan(s.phirad);
}

// The settings items; true when the choice was one of them.
bool settings_item(FsxsttRun& r, int c) {
  FsxsttSettings& s = fsxsttset;
  int ierr = 0;
  switch (c) {
    case 10: sqorplot(0); return true;
    case 11: {
      int iproj = 0;
      sspro(iproj, 2);
      return true;
    }
    case 12: {
      int imod = 1;
      shstall(imod, 2);
      return true;
    }
    case 13: snaxis(2); return true;
    case 15: splotparam2(0); return true;
    case 16: inlogicdef(s.lsuperpose, "superpose plots", s.lsuperpose, ierr); return true;
    case 17:
      out1x(rule(43));
      out1x("current code = " + fmt_i(fsxsttparam1.icolorcode, 6));
      out1x("no color ................... 0");
      out1x("color codes nodal plane # .. 1");
      out1x("color codes misfit error ... 2");
      out1x(rule(43));
      inintegvindef(fsxsttparam1.icolorcode, "color code", fsxsttparam1.icolorcode, 0, 2, ierr);
      return true;
    case 51:
      // The upper bound is capped by `if2`, so `if1` never passes `if2`; `if2` is in turn held
      // between `if1` and the smaller of `nfs` and `kMaxFsxFaults`.
      inintegvindef(r.if1, "initial fault to analyze", r.if1, 1, std::min(r.if2, kMaxFsxFaults), ierr);
      return true;
    case 52:
      inintegvindef(r.if2, "final fault to analyze", r.if2, r.if1,
                    std::min(fsblk1.nfs, kMaxFsxFaults), ierr);
      return true;
    case 55: sfs(2); return true;
    case 56:
      inintegvindef(s.iplotidfs, "whether to plot fault id number (0/1)", s.iplotidfs, 0, 1, ierr);
      return true;
    case 57:
      inlogicdef(s.lbothnp, "display both nodal planes", s.lbothnp, ierr);
      plane_range(r);
      return true;
    case 58: inlogicdef(s.lautofs, "whether auto-update axis (0/1)", s.lautofs, ierr); return true;
    case 61:
      inintegvindef(r.it1, "initial tensor to analyze", r.it1, 1, std::min(r.it2, kMaxFsxTensors), ierr);
      // The tensor count is recomputed after each change to either end of the range; the menu
      // shows it.
      r.ntens = r.it2 - r.it1 + 1;
      return true;
    case 62:
      inintegvindef(r.it2, "final tensor to analyze", r.it2, r.it1,
                    std::min(sttblk1.nstt, kMaxFsxTensors), ierr);
      r.ntens = r.it2 - r.it1 + 1;
      return true;
    case 65: sstt(2); return true;
    case 66:
      inintegvindef(s.iplotidstt, "whether to plot stress id number (0/1)", s.iplotidstt, 0, 1, ierr);
      return true;
    case 68: inlogicdef(s.lautostt, "whether auto-update axis (0/1)", s.lautostt, ierr); return true;
    case 70:
      sfsinv4(r.pct, r.iglob, r.ifp2inva, r.iftm2inva, iocom.iunout, 2);
      // New inversion settings make every computed column stale. Zeroing `ndone` lets the next
      // output item refill all tensors, and the plane range follows the new `ifp2inva`.
      r.ndone = 0;
      plane_range(r);
      return true;
    case 81: friction_angle(); return true;
    case 82:
      inrealdef(s.rmu, "friction coefficient", s.rmu, ierr);
      // The inverse of item 81: the angle is derived from the coefficient. No range is checked
      // here.
      s.phirad = std::atan(s.rmu);
      s.phideg = deg(s.phirad);
      return true;
    case 83: inrealdef(s.s0fix, "fixed s0 value in [0,1]", s.s0fix, ierr); return true;
    case 84: inintegvindef(s.nfric, "number of friction lines to plot", s.nfric, 0, 3, ierr); return true;
    case 85: inrealdef(s.s0frac, "s0 for new fracture in [0,1]", s.s0frac, ierr); return true;
    default: return false;
  }
}

bool in_range(int c, int lo, int hi) { return lo <= c && c <= hi; }

// An output item with no fault or no tensor loaded would show what an
// earlier run left in slot 1: refused before anything is opened.
bool refuse_empty_sets() {
  if (fsblk1.nfs >= 1 && sttblk1.nstt >= 1) return false;
  warninghead(kFsxsttanaly);
  if (fsblk1.nfs < 1) out1x("number of fault data = " + fmt_i(fsblk1.nfs, 6));
  if (sttblk1.nstt < 1) out1x("number of saved tensor = " + fmt_i(sttblk1.nstt, 6));
  out1x("==> CANNOT PROCEED");
  warningtail00();
  return true;
}

// Choice 20 ends the plot. A page item (200..500) starts a new page on an open file, or opens one
// first. Choice 30 opens the file whether or not one is open. Text height and colours are recorded
// only when a closed file gets opened.
void plot_file_handling(FsxsttRun& r, int c) {
  FsxsttSettings& s = fsxsttset;
  const bool page_item = in_range(c, 200, 500);
  if (c == 20) {
    plend();
  } else if (iocom.iplotopen == 1 && page_item) {
    newpage();
  } else if (iocom.iplotopen == 1 && c == 30) {
    plinit(s.plotfnam, 2, kPlotNameLen);
  } else if (iocom.iplotopen != 1 && (c == 30 || page_item)) {
    plinit(s.plotfnam, 2, kPlotNameLen);
    standard_text_height(r);
    save_colours(r);
  }
}

bool one_tensor_item(int c) {
  switch (c) {
    case 300: case 301: case 310: case 320: case 330: case 340: case 345:
    case 346: case 350: case 351: case 352: case 360: case 370:
      return true;
    default:
      return false;
  }
}

// For items 100 and 101, `fsxsttwrite` is called with option 302; mode 1 writes at once without
// its menu, while mode 0 shows the menu.
void output_item(FsxsttRun& r, int c) {
  const FsxsttSettings& s = fsxsttset;
  if (c == 100 || c == 101) {
    fsxsttwrite(r.ndone, r.it1, r.it2, r.if1, r.if2, 302, c == 100 ? 1 : 0);
  } else if (c == 200 || c == 201 || c == 205 || c == 210) {
    fsxstt_all_tensors(r, c);
  } else if (one_tensor_item(c)) {
    // Passes the whole tensor and fault ranges, so the one-tensor pages choose their tensor within
    // `it1`..`it2`.
    fsnx1stanalyse1(r.it1, r.it2, r.jtheta, r.jphi, r.jpsi, r.jr0, r.jftm, r.jazs, r.jpls, r.jlab,
                    s.iplotidstt, r.if1, r.if2, r.jazi, r.jdip, r.jrak, r.jid, r.ip1, r.ip2, s.iplotidfs,
                    s.lbothnp, s.phirad, s.rmu, s.s0fix, s.s0frac, s.nfric, r.name23, r.name16, r.icolline,
                    r.icolfill, r.icoltext, s.lsuperpose, c);
  } else if (c == 400 || c == 401) {
    fsxstt_r0_pages(r, c);
  }
}

// Checks the data on entry and maps the column indices of faults and tensors. It then sets the
// starting ranges and reads the inversion settings, and loops on the menu until choice 99.
void run() {
  const Fsblk1& fb = fsblk1;
  const Sttblk1& tb = sttblk1;
  FsxsttRun r;

  // Fault data without slip cannot be compared with a tensor, so the command leaves before
  // touching any setting.
  if (fb.islipfs != 1) {
    unsuitable(fsblk2.typfsnam(fb.itypfs), fb.idtypfs(fb.itypfs), "NEED FAULT + SLIP DATA");
    return;
  }
  r.jid = fb.jfsacol(fb.ividfs);
  for (int p = 1; p <= std::min(fb.nmultfs, kMaxPlanes); ++p) {
    r.jazi(p) = fb.jfsacol(fb.ivazi(p));
    r.jdip(p) = fb.jfsacol(fb.ivdip(p));
    r.jrak(p) = fb.jfsacol(fb.ivrak(p));
  }
  // Tensors need r0 and axis columns for the misfit; without them the command leaves.
  if (tb.lr0stt != 1) {
    unsuitable(sttblk2.typsttnam(tb.itypstt), tb.idtypstt(tb.itypstt), "NEED R0 + AXIS DATA");
    return;
  }
  for (int k = 1; k <= 3; ++k) {
    r.jazs(k) = tb.jsttacol(tb.ivazstt(k));
    r.jpls(k) = tb.jsttacol(tb.ivplstt(k));
  }
  r.jtheta = tb.jsttacol(tb.iveustt(1));
  r.jphi = tb.jsttacol(tb.iveustt(2));
  r.jpsi = tb.jsttacol(tb.iveustt(3));
  r.jr0 = tb.jsttacol(tb.ivr0stt);
  r.jftm = tb.jsttacol(tb.ivftmstt);
  r.jlab = tb.jsttacol(tb.ivlabstt);

  srepstereo0(5);
  int iptype = 1;
  shstplotype(iptype, qorhisblk.ihstr0, 1);
  iptype = 1;
  shstplotype(iptype, qorhisblk.ihstftmav, 1);
  iptype = 1;
  shstplotype(iptype, qorhisblk.ihstftm, 1);
  {
    int ix = 0, iy = 0, il = 0, ir = 0, ib = 0, itop = 0, iclip = 0, imark = 0;
    std::string blabel;
    s1bx2d(ix, iy, il, ir, ib, itop, iclip, imark, blabel, 1, 5);
  }
  // The text height is recorded here only when a plot file is already open; otherwise
  // `plot_file_handling` records it when it opens one.
  if (iocom.iplotopen == 1) standard_text_height(r);

  r.ndone = 0;
  r.it1 = 1;
  // Tensors beyond `kMaxFsxTensors` are left out of the default range.
  r.it2 = std::min(tb.nstt, kMaxFsxTensors);
  // With no tensor loaded the range is kept at 1..1 so the menu stays valid; output items are then
  // refused by `refuse_empty_sets`.
  if (tb.nstt < 1) {
    count_warning("number of saved tensor =", tb.nstt);
    r.it2 = 1;
  }
  r.ntens = r.it2 - r.it1 + 1;
  r.if1 = 1;
  r.if2 = std::min(fb.nfs, kMaxFsxFaults);
  if (fb.nfs < 1) {
    count_warning("number of fault data =", fb.nfs);
    r.if2 = 1;
  }

  // Mode 3 copies the current inversion settings into the run, and `plane_range` is derived from
  // them.
  sfsinv4(r.pct, r.iglob, r.ifp2inva, r.iftm2inva, iocom.iunout, 3);
  plane_range(r);

  if (fb.nmultfs > kMaxPlanes) {
    warninghead(kFsxsttanaly);
    out1x("Data name = " + padded(fsblk2.typfsnam(fb.itypfs), kTextLen));
    out1x("Max    nb of planes/data = " + fmt_i(kMaxPlanes, 6));
    out1x("Actual nb of planes/data = " + fmt_i(fb.nmultfs, 6));
    out1x("UNEXPECTEDLY > 2 planes");
    // Only a warning: the run goes on with the first two planes.
    out1x("==> WILL SKIP s0match & tp0match");
    warningtail00();
  }
  if (iocom.iplotopen == 1) save_colours(r);

  // Both names start as 25 blanks.
  r.name23 = std::string(kTextLen, ' ');
  r.name16 = std::string(kTextLen, ' ');
  for (;;) {
    submenuhead(kFsxsttanaly);
    if (level_on(2)) show_menu(r);
    int c = 0, ierr = 0;
    ininteg1(c, "your choice", ierr);
    if (c == 99) break;
    settings_item(r, c);
    // Output choices (100..900) go no further while a set is empty, so no plot file is opened and
    // no table is filled.
    if (in_range(c, 100, 900) && refuse_empty_sets()) continue;
    plot_file_handling(r, c);
    if (in_range(c, 100, 900)) {
      // Only the tensors past `ndone` are computed. For example, with `ndone` = 3 and `it2` = 5,
      // tensors 4 and 5 are filled. Resetting `ndone` to 0 forces a full refill.
      if (r.ndone < r.it2) fsxstt_fill(r);
      fsxstt_names(r);
    }
    // Axes are numbered only for the plot items; the file items 100 and 101 skip this step.
    if (in_range(c, 200, 900)) fsxstt_number_axes(r);
    output_item(r, c);
  }
  // Restores the text height kept by `standard_text_height`.
  if (iocom.iplotopen == 1) stextsize(r.textsize, 1);
}

}  // namespace

// Modes 4 and 5 only reset the settings; every other mode runs the interactive command.
void fsxsttanalyse(int inter) {
  ssubinfo2(kFsxsttanaly);
  if (inter == 4 || inter == 5) {
    submenuhead(kFsxsttanaly);
    out1x("INITIALIZING PARAMETERS");
    initialise();
  } else {
    run();
  }
  ssubexitinfo(kFsxsttanaly);
}

}  // namespace qor
