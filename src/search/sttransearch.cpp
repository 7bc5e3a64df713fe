// sttransearch -- the random search command (main command 250): its
// settings, the slip check, the saving and restoring of the two histograms'
// display attributes around a use, the menu and the plot file.  The run and
// its page are in sttransearch_run.cpp.
//   Reads: fsblk1, fsinvblk, iocom.   Writes: sttranparam; the plot style,
//   y-extrema method and plot type of the r0 and average-misfit histograms
//   (given back at item 99, the plot type left at 1).
//   Reports: a warning block for faults without slip; before a run, one for
//   no fault or no datum to explain.
#include <string>

#include "faults/faults.hpp"
#include "histograms/histograms.hpp"
#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "platform/numtext.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "search/search.hpp"
#include "search/sttransearch_detail.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

Sttranparam sttranparam;

namespace {

constexpr int kPlotFileLen = 50;
constexpr int kMaxTry = 1000000000;
constexpr int kSlots = kMaxStt;

void set_defaults() {
  Sttranparam& p = sttranparam;
  p.nstep = 100;
  p.ntry = 1000;
  p.nsave = 5;
  p.iplotres = 1;
  p.plotfile = "random.tensor.ps";
  p.iplotidfs = 1;
  p.ihstyle = 0;
  p.plotnam(1) = "S1";
  p.plotnam(2) = "S2";
  p.plotnam(3) = "S3";
}

// A count or a flag after its text: in its columns when it fits them, in
// full when it does not (the number to try goes to 1e9, the refresh step
// has no bounds).
void line_i(std::string_view text, int v, int w) { out1x(std::string(text) + " " + fmt_i_fit(v, w)); }

bool slip_present() {
  const Fsblk1& f = fsblk1;
  if (f.islipfs == 1) return true;
  warninghead(kSttransearch);
  out1x("Data name = " + padded(fsblk2.typfsnam(f.itypfs), kFsTypNamLen));
  line_i("Data ID   =", f.idtypfs(f.itypfs), 6);
  out1x("INCORRECT DATA TYPE");
  out1x("NEED FAULT + SLIP DATA");
  out1x("===> EXITING WITHOUT ACTION");
  warningtail00();
  return false;
}

// The display attributes of the two histograms found at entry.
struct SavedHistograms {
  int style_r0 = 0, style_ftm = 0, yext_r0 = 0, yext_ftm = 0;
};

SavedHistograms enter_histograms() {
  const int ir0 = qorhisblk.ihstr0;
  const int iftm = qorhisblk.ihstftmav;
  SavedHistograms s;
  shstplotstyle(s.style_r0, ir0, 3);
  shstplotstyle(s.style_ftm, iftm, 3);
  shstyextype(s.yext_r0, ir0, 3);
  shstyextype(s.yext_ftm, iftm, 3);
  for (const int ih : {ir0, iftm}) {
    int style = sttranparam.ihstyle;
    shstplotstyle(style, ih, 1);
  }
  for (const int ih : {ir0, iftm}) {
    int yext = 0;
    shstyextype(yext, ih, 1);
  }
  for (const int ih : {ir0, iftm}) {
    int ptype = 1;
    shstplotype(ptype, ih, 1);
  }
  return s;
}

void leave_histograms(SavedHistograms s) {
  const int ir0 = qorhisblk.ihstr0;
  const int iftm = qorhisblk.ihstftmav;
  shstplotstyle(sttranparam.ihstyle, iftm, 3);
  shstplotstyle(s.style_r0, ir0, 1);
  shstplotstyle(s.style_ftm, iftm, 1);
  shstyextype(s.yext_r0, ir0, 1);
  shstyextype(s.yext_ftm, iftm, 1);
}

void print_setup(RanSetup& w, int mode) {
  sfsinv4(w.pcfs2inva, w.iftmg2inva, w.ifp2inva, w.iftm2inva, iocom.iunout, mode);
}

void show_menu(RanSetup& w) {
  submenuhead(kSttransearch);
  if (!level_on(2)) return;
  const Sttranparam& p = sttranparam;
  out1x(rule(43));
  out1x("RANDOM SEARCH AND SELECTION OF STRESS");
  out1x("TENSORS THAT BEST FIT THE FAULT SLIP DATA");
  out1x(rule(43));
  out1x("PLOT PARAMETERS");
  out1x(rule(43));
  out1x("plot file name : " + stripped(p.plotfile));
  out1x("modify unit conversions ...10");
  out1x("modify projection .........11");
  out1x("modify histogram  .........12");
  out1x("modify plot params ........15");
  out1x("close file = end plot .....20");
  out1x("open plot file  ...........30");
  line_i("histogram at what steps....13", p.nstep, 6);
  line_i("plot during drawing........14", p.iplotres, 6);
  int ilist = 0;
  fault_data_status(ilist, iocom.iunout, 1);
  out1x(rule(30));
  out1x("FAULT PARAMETERS:");
  out1x("Fault & slip symbols ......55");
  line_i("Plot fault id .............56", p.iplotidfs, 8);
  ilist = 0;
  tensor_data_status(ilist, iocom.iunout, 1);
  out1x(rule(43));
  out1x("RANDOM TENSOR SEARCH PARAMETERS");
  out1x(rule(43));
  line_i("nb of tensors to save......... 1", p.nsave, 6);
  line_i("nb of tensors to try ......... 2", p.ntry, 6);
  out1x("initialise rand .............. 3");
  print_setup(w, 10);
  out1x("modify inversion parameters .. 8");
  out1x(rule(43));
  out1x("RUN ........................ 100");
  out1x(rule(43));
  out1x("EXIT .........................99");
  menutail();
}

void ask_bounded(int& v, std::string_view prompt, int lo, int hi) {
  const int def = v;
  int ierr = 0;
  inintegvindef(v, padded(prompt, 35), def, lo, hi, ierr);
}

// Without faults, or with no datum to explain, every tensor would get the
// misfit 0 and the run would keep the first ones drawn: it is refused.
bool something_to_explain() {
  if (fsblk1.nfs >= 1 && fsinvblk.nfs2inva >= 1) return true;
  warninghead(kSttransearch);
  line_i("Nb of fault data      =", fsblk1.nfs, 6);
  line_i("Nb of data to explain =", fsinvblk.nfs2inva, 6);
  out1x("==> CANNOT PROCEED");
  warningtail00();
  return false;
}

void menu_item(RanSetup& w, int ians) {
  Sttranparam& p = sttranparam;
  int ierr = 0;
  switch (ians) {
    case 1: ask_bounded(p.nsave, "nb of tensors to save", 1, p.ntry <= kSlots ? p.ntry : kSlots - 1); break;
    // With 3000 kept, more than 3000 tries would leave no slot for a
    // new tensor after the first batch.
    case 2: ask_bounded(p.ntry, "nb of tensors to try", p.nsave, p.nsave >= kSlots ? kSlots : kMaxTry); break;
    case 3: (void)rand(1); break;
    case 8: print_setup(w, 2); break;
    case 10: sqorplot(0); break;
    case 11: {
      int iproj = sprojtype.iproj;
      sspro(iproj, 2);
      break;
    }
    case 12: {
      int imod = 1;
      shstall(imod, 2);
      break;
    }
    case 13: {
      const int def = p.nstep;
      inintegdef(p.nstep, padded("How many steps ?", 35), def, ierr);
      break;
    }
    case 14:
      out1x("No plot .......0");
      out1x("Plot ..........1");
      ask_bounded(p.iplotres, "your choice", 0, 1);
      break;
    case 15: splotparam2(0); break;
    case 20: plend(); break;
    case 30: plinit(p.plotfile, 2, kPlotFileLen); break;
    case 55: sfs(2); break;
    case 56: ask_bounded(p.iplotidfs, "whether to plot fault id number (0/1)", 0, 1); break;
    case 100:
      if (!something_to_explain()) break;
      if (p.iplotres == 1) {
        if (iocom.iplotopen == 1) {
          newpage();
        } else {
          plinit(p.plotfile, 2, kPlotFileLen);
        }
      }
      random_run(w);
      break;
    default: break;
  }
}

void run_command() {
  if (!slip_present()) return;
  RanSetup w;
  print_setup(w, 3);
  srepstereo0(5);
  const SavedHistograms saved = enter_histograms();
  for (;;) {
    show_menu(w);
    int ians = 0;
    int ierr = 0;
    ininteg1(ians, padded("your choice", 35), ierr);
    if (ians == 99) break;
    menu_item(w, ians);
  }
  leave_histograms(saved);
}

}  // namespace

void sttransearch(int mode) {
  if (mode == 4 || mode == 5) {
    submenuhead(kSttransearch);
    out1x("INITIALIZING RANDOM TENSOR PARAMETERS");
    set_defaults();
    return;
  }
  run_command();
}

}  // namespace qor
