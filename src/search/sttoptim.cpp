// sttoptim -- the tensor optimisation command (main command 260): its
// settings, the checks on entry, the working space of the tensor array, the
// menu and the plot file.  The run itself is in sttoptim_run.cpp.
//   Reads: fsblk1, fsblk2, sttblk1, sttblk2, fsinvblk, iocom.
//   Writes: optparam; sttblk1.nstt after a run; box 1 (reset at entry); the
//   text height and line colour (0.5 cm while the menu runs with a plot file
//   open, given back at exit).
//   Reports: warning blocks for faults without slip, several plane sets,
//   an unsuitable tensor type, no tensor, a full tensor array, and (before a
//   run) no fault or no datum to explain.
#include <algorithm>
#include <string>

#include "faults/faults.hpp"
#include "misfit/misfit.hpp"
#include "platform/numtext.hpp"
#include "plot/axes.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "search/search.hpp"
#include "search/sttoptim_detail.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

Optparam optparam;

namespace {

constexpr int kSlots = kMaxStt;       // size of the tensor array
constexpr int kMinTrials = 10;        // fewest trials the working space is cut to
constexpr int kPlotFileLen = 50;      // width of the proposed plot file name
constexpr float kMenuTextHeight = 0.5f;  // cm, while the menu runs with a plot file open

// Tensor types the command works on: axes or Euler angles with r0, with or
// without coordinates.
bool supported_tensor_type(int id) {
  return id == 200 || id == 202 || id == 203 || id == 250 || id == 252 || id == 253;
}

void set_defaults() {
  Optparam& o = optparam;
  o.plotfile = "sttoptim.ps";
  o.iplotres = 1;
  o.iplotidfs = 1;
  o.iplotidst = 1;
  o.lbothpl = false;
  o.lsuperp = true;
  o.plotnam(1) = "S1";
  o.plotnam(2) = "S2";
  o.plotnam(3) = "S3";
  o.icolinit = 4;
  o.icolopt = 2;
  o.isubplt(1) = 6;
  o.isubplt(2) = 2;
  o.isubplt(3) = 5;
}

void line_i4(std::string_view text, int v) { out1x(std::string(text) + " " + fmt_i(v, 4)); }

std::string fault_type_name() { return padded(fsblk2.typfsnam(fsblk1.itypfs), kFsTypNamLen); }
std::string tensor_type_name() { return padded(sttblk2.typsttnam(sttblk1.itypstt), kSttTypNamLen); }

// Checks 1 to 4 on entry; false when the command is to return at once.
bool data_fit(OptimState& st) {
  const Fsblk1& f = fsblk1;
  if (f.islipfs == 0) {
    warninghead(kSttoptim);
    out1x("Data name = " + fault_type_name());
    line_i4("Data ID   =", f.idtypfs(f.itypfs));
    out1x("INCORRECT DATA TYPE");
    out1x("NEED FAULT + SLIP DATA");
    out1x("===> EXITING WITHOUT ACTION");
    warningtail00();
    return false;
  }
  st.jidfs = f.jfsacol(f.ividfs);
  for (int p = 1; p <= std::min(f.nmultfs, 2); ++p) {
    st.jazi(p) = f.jfsacol(f.ivazi(p));
    st.jdip(p) = f.jfsacol(f.ivdip(p));
    st.jrak(p) = f.jfsacol(f.ivrak(p));
  }
  if (f.nmultfs > 1) {
    warninghead(kSttoptim);
    out1x("Data name    = " + fault_type_name());
    line_i4("Data ID      =", f.idtypfs(f.itypfs));
    line_i4("Nb of planes =", f.nmultfs);
    out1x("NOT FULLY TESTED FOR MULTIPLE PLANES");
    out1x("===> CHECK RESULTS AND REPORT PROBLEMS");
    warningtail00();
  }
  const Sttblk1& t = sttblk1;
  const int idstt = t.idtypstt(t.itypstt);
  if (!supported_tensor_type(idstt)) {
    warninghead(kSttoptim);
    out1x("Data name = " + tensor_type_name());
    line_i4("Data ID   =", idstt);
    if (t.lr0stt == 0) {
      out1x("INCORRECT DATA TYPE");
      out1x("Si AXIS + R0 REQUIRED");
    } else if (t.lshsvstt == 1) {
      out1x("CANNOT DEAL WITH Sv, Sh INFORMATION");
      out1x("INPUT SAME DATA WITHOUT Sv, Sh INFORMATION");
    } else {
      out1x("DATA TYPE NOT YET SUPPORTED");
      out1x("SUPPORT MAY BE POSSIBLE");
      out1x("==> REPORT IT");
    }
    out1x("===> EXITING WITHOUT ACTION");
    warningtail00();
    return false;
  }
  for (int i = 1; i <= 3; ++i) {
    st.jazs(i) = t.jsttacol(t.ivazstt(i));
    st.jpls(i) = t.jsttacol(t.ivplstt(i));
  }
  st.jtheta = t.jsttacol(t.iveustt(1));
  st.jphi = t.jsttacol(t.iveustt(2));
  st.jpsi = t.jsttacol(t.iveustt(3));
  st.jr0 = t.jsttacol(t.ivr0stt);
  st.jftm = t.jsttacol(t.ivftmstt);
  st.jlab = t.jsttacol(t.ivlabstt);
  st.jid = t.jsttacol(t.ividstt);
  return true;
}

// The misfit plane choice and the plane sets drawn on the fault net.
void fetch_plane_choice(OptimState& st) {
  float pct = fsinvblk.pcfs2inva;
  int iglob = fsinvblk.iftmg2inva;
  int ifp = fsinvblk.ifp2inva;
  int iftm = fsinvblk.iftm2inva;
  sfsinv4(pct, iglob, ifp, iftm, iocom.iunout, 3);
  st.ifp2inva = ifp;
}

void set_planes_drawn(OptimState& st) {
  if (!optparam.lbothpl && (st.ifp2inva == 1 || st.ifp2inva == 2)) {
    st.ipl1 = st.ifp2inva;
    st.ipl2 = st.ifp2inva;
  } else {
    st.ipl1 = 1;
    st.ipl2 = fsblk1.nmultfs;
  }
}

// Saves the text height and line colour found now, and holds the text
// height at 0.5 cm.
void save_attributes(OptimState& st) {
  st.htsave = plt2blk.textheight;
  st.lcsave = plt2blk.linecolor;
  float h = kMenuTextHeight;
  stextsize(h, 1);
}

void restore_attributes(OptimState& st) {
  if (iocom.iplotopen != 1) return;
  stextsize(st.htsave, 1);
  slinecolor(st.lcsave, 1);
}

// The working-space check of a menu pass; false when the command ends.
bool working_space(OptimState& st) {
  if (st.s + st.m <= kSlots) return true;
  warninghead(kSttoptim);
  line_i4("Size of tensor array         =", kSlots);
  line_i4("Number of stored tensors     =", st.n);
  line_i4("Number of tensors to store   =", st.s);
  line_i4("Number of tensors to compute =", st.m);
  line_i4("Available computing space    =", kSlots - st.s);
  out1x("==> Working space is too small");
  line_i4("Mini nb of tensor to store   =", st.n + 1);
  line_i4("Mimimum computing space      =", kMinTrials);
  bool go_on = true;
  if (st.s + kMinTrials <= kSlots) {
    st.m = kSlots - st.s;
    out1x("==> RESET VALUES:");
    line_i4("Number of tensors to compute =", st.m);
  } else if (st.n + 1 + kMinTrials <= kSlots) {
    st.m = kMinTrials;
    st.s = kSlots - kMinTrials;
    st.i2 = st.s - st.n + st.i1 - 1;
    out1x("==> RESET VALUES:");
    line_i4("Number of tensors to compute =", st.m);
    line_i4("Initial tensor index         =", st.i1);
    line_i4("Final   tensor index         =", st.i2);
    line_i4("Number of tensors to store   =", st.s);
  } else {
    out1x("==> CANNOT PROCEED");
    out1x("==> Reduce the number of saved tensors");
    out1x("==> EXITING");
    go_on = false;
  }
  warningtail00();
  return go_on;
}

void show_menu(const OptimState& st) {
  submenuhead(kSttoptim);
  if (!level_on(2)) return;
  const Optparam& o = optparam;
  out1x(rule(43));
  out1x("PLOT PARAMS");
  out1x("plot file name     : " + padded(o.plotfile, kPlotFileLen));
  out1x("modify unit conversions ....10");
  out1x("modify projection ..........11");
  out1x("plot during drawing.........14 " + fmt_i(o.iplotres, 4));
  out1x("modify plot params .........15");
  out1x("superpose plots ............16 " + fmt_l(o.lsuperp, 1));
  out1x("close file = end plot ......20");
  out1x("open plot file  ............30");
  int ilist = 0;
  fault_data_status(ilist, iocom.iunout, 1);
  out1x(rule(43));
  out1x("FAULT DATA PARAMETERS");
  out1x("display both nodal planes ..51 " + fmt_l(o.lbothpl, 1));
  out1x("plot fault id ..............54 " + fmt_i(o.iplotidfs, 4));
  out1x("fault & slip symbols .......55");
  ilist = 0;
  tensor_data_status(ilist, iocom.iunout, 1);
  out1x(rule(43));
  out1x("STRESS TENSORS PARAMETERS");
  out1x("nb that will be saved: " + fmt_i(st.s, 4));
  out1x("initial nb to optimize .....61 " + fmt_i(st.i1, 4));
  out1x("final   nb to optimize .....62 " + fmt_i(st.i2, 4));
  out1x("nb of tensors to try .......63 " + fmt_i(st.m, 4));
  out1x("plot stress id .............64 " + fmt_i(o.iplotidst, 4));
  float pct = fsinvblk.pcfs2inva;
  int iglob = fsinvblk.iftmg2inva;
  int ifp = fsinvblk.ifp2inva;
  int iftm = fsinvblk.iftm2inva;
  sfsinv4(pct, iglob, ifp, iftm, iocom.iunout, 10);
  out1x("modify inversion parameters.68");
  out1x(rule(43));
  out1x("Optimise r0 ...............100");
  out1x("Optimise theta ............200");
  out1x("Optimise phi ..............300");
  out1x("Optimise psi ..............400");
  out1x(rule(43));
  out1x("EXIT .......................99");
  menutail();
}

// A 0/1 switch asked with its bounds.
void ask_switch(int& v, std::string_view prompt) {
  const int def = v;
  int ierr = 0;
  inintegvindef(v, prompt, def, 0, 1, ierr);
}

void ask_yes_no(bool& v, std::string_view prompt) {
  const bool def = v;
  int ierr = 0;
  inlogicdef(v, prompt, def, ierr);
}

// The action of a menu entry other than a run and 99.
void menu_entry(OptimState& st, int ians) {
  Optparam& o = optparam;
  int ierr = 0;
  switch (ians) {
    case 10: sqorplot(0); break;
    case 11: {
      int iproj = sprojtype.iproj;
      sspro(iproj, 2);
      break;
    }
    case 14: ask_switch(o.iplotres, "whether to plot computation results (0/1)"); break;
    case 15: splotparam2(0); break;
    case 16: ask_yes_no(o.lsuperp, "superpose plots"); break;
    case 51:
      ask_yes_no(o.lbothpl, "display both nodal planes");
      set_planes_drawn(st);
      break;
    case 54: ask_switch(o.iplotidfs, "whether to plot fault id number (0/1)"); break;
    case 55: sfs(2); break;
    case 61: {
      const int def = st.i1;
      inintegvindef(st.i1, "initial tensor to optimize", def, 1, std::min(st.n, st.i2), ierr);
      st.s = st.n + st.i2 - st.i1 + 1;
      break;
    }
    case 62: {
      const int def = st.i2;
      inintegvindef(st.i2, "final tensor to optimize", def, st.i1, st.n, ierr);
      st.s = st.n + st.i2 - st.i1 + 1;
      break;
    }
    case 63:
      if (st.s < kSlots) {
        const int def = st.m;
        inintegvindef(st.m, "nb of tensors to try", def, 1, kSlots - st.s, ierr);
      }
      break;
    case 64: ask_switch(o.iplotidst, "whether to plot stress id number (0/1)"); break;
    case 68: {
      float pct = fsinvblk.pcfs2inva;
      int iglob = fsinvblk.iftmg2inva;
      int ifp = fsinvblk.ifp2inva;
      int iftm = fsinvblk.iftm2inva;
      sfsinv4(pct, iglob, ifp, iftm, iocom.iunout, 2);
      st.ifp2inva = ifp;
      set_planes_drawn(st);
      break;
    }
    default: break;
  }
}

bool is_run(int ians) { return ians == 100 || ians == 200 || ians == 300 || ians == 400; }

// Without faults, or with no datum to explain, every misfit would be 0 and
// a run would only overwrite the sources' misfits and append copies equal
// to them: it is refused.
bool something_to_explain() {
  if (fsblk1.nfs >= 1 && fsinvblk.nfs2inva >= 1) return true;
  warninghead(kSttoptim);
  out1x("Nb of fault data      = " + fmt_i(fsblk1.nfs, 6));
  out1x("Nb of data to explain = " + fmt_i(fsinvblk.nfs2inva, 6));
  out1x("==> CANNOT PROCEED");
  warningtail00();
  return false;
}

// The plot file step of a menu answer.
void plot_file_step(OptimState& st, int ians) {
  const bool run_range = ians >= 100 && ians <= 400 && optparam.iplotres != 0;
  if (ians == 20) {
    plend();
  } else if (iocom.iplotopen == 1 && run_range) {
    newpage();
  } else if (iocom.iplotopen == 1 && ians == 30) {
    plinit(optparam.plotfile, 2, kPlotFileLen);
  } else if (iocom.iplotopen != 1 && (ians == 30 || run_range)) {
    plinit(optparam.plotfile, 2, kPlotFileLen);
    if (iocom.iplotopen == 1) save_attributes(st);
  }
}

// The command after the initialisation: checks, then the menu.  Returns
// through the single exit of sttoptim.
void run_command() {
  OptimState st;
  if (!data_fit(st)) return;
  srepstereo0(5);
  // Saved values start as the current ones, so that giving them back is
  // harmless whatever happened to the plot file in between.  Read from the
  // record: the height's setter warns about a closed plot file even when it
  // only fetches.
  st.htsave = plt2blk.textheight;
  st.lcsave = plt2blk.linecolor;
  if (iocom.iplotopen == 1) save_attributes(st);
  st.n = sttblk1.nstt;
  if (st.n < 1) {
    warninghead(kSttoptim);
    line_i4("Number of saved tensors =", st.n);
    out1x("==> CANNOT PROCEED");
    out1x("==> EXITING");
    warningtail00();
    restore_attributes(st);
    return;
  }
  st.i1 = 1;
  st.i2 = st.n;
  st.m = 361;
  st.s = 2 * st.n;
  fetch_plane_choice(st);
  set_planes_drawn(st);
  {
    int ix = 0, iy = 0, il = 0, ir = 0, ib = 0, it = 0, iclip = 0, imark = 0;
    std::string blabel;
    s1bx2d(ix, iy, il, ir, ib, it, iclip, imark, blabel, 1, 5);
  }
  for (;;) {
    st.n = sttblk1.nstt;
    if (!working_space(st)) break;
    show_menu(st);
    int ians = 0;
    int ierr = 0;
    ininteg1(ians, "your choice", ierr);
    if (ians == 99) break;
    menu_entry(st, ians);
    if (is_run(ians) && !something_to_explain()) continue;
    plot_file_step(st, ians);
    if (!is_run(ians)) continue;
    optimise_run(st, ians);
    sttblk1.nstt = st.s;
    st.s += st.i2 - st.i1 + 1;
  }
  restore_attributes(st);
}

}  // namespace

void sttoptim(int mode) {
  ssubinfo2(kSttoptim);
  if (mode == 4 || mode == 5) {
    submenuhead(kSttoptim);
    out1x("INITIALIZING PARAMETERS");
    set_defaults();
  } else {
    run_command();
  }
  ssubexitinfo(kSttoptim);
}

}  // namespace qor
