// fsdisplay -- the fault display command (main command 111): its settings,
// the entry checks and the menu; each answer then goes through run_answer
// (fsdisplay_pages.cpp).
#include <algorithm>
#include <string>

#include "displays/display_common.hpp"
#include "displays/displays.hpp"
#include "displays/fsdisplay_detail.hpp"
#include "faults/faults.hpp"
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

namespace qor {

// Settings shared with the pages file; they persist between visits of the command and are reset
// only by set_defaults.
FsDisplaySettings fs_display_settings;

namespace {

using fsdisplay_detail::kFsdisplay;
using fsdisplay_detail::View;

// Width that every prompt text is padded to before it is shown.
constexpr int kPromptLen = 45;

std::string prompt(std::string_view text) { return padded(text, kPromptLen); }

// Runs only on the initialising calls (inter 4 or 5); the data range is not kept here but in View,
// which enter resets on each visit.
void set_defaults() {
  FsDisplaySettings& s = fs_display_settings;
  s.plotnamfs = "fs.ps";
  s.azsh1 = 0.0f;
  s.iplotidfs = 1;
  s.icoordfs = 0;
  s.iplaneplt = 1;
  s.lhstlist = false;
  s.lhstcomp = false;
  s.lskipgc = false;
  s.lhststd = true;
}

// Entry step 1: nothing this command can show.
void cannot_display() {
  // Reached when the data type has neither slip data (islipfs 0) nor fault-only data (iaddrfs 0).
  const Fsblk1& b = fsblk1;
  warninghead(kFsdisplay);
  out1x("Data name = " + padded(fsblk2.typfsnam(b.itypfs), kFsTypNamLen));
  out1x("Data ID   = " + fmt_i(b.idtypfs(b.itypfs), 3));
  out1x("CANNOT DISPLAY THIS DATA TYPE");
  out1x("===> EXITING WITHOUT ACTION");
  warningtail00();
}

// Entry steps 2 to 6.
void enter(View& v) {
  FsDisplaySettings& s = fs_display_settings;
  const Fsblk1& b = fsblk1;
  // With one plane set, choices 2 and 3 (both planes) have nothing to show, so the choice falls
  // back to 1 and the user is told of the reset.
  if (b.nmultfs <= 1 && s.iplaneplt > 1) {
    out1x("Plane to plot index = " + fmt_i(s.iplaneplt, 3));
    out1x("Number of planes = " + fmt_i(b.nmultfs, 3));
    s.iplaneplt = 1;
    out1x("==> Reset plot index = " + fmt_i(s.iplaneplt, 3));
  }
  v.idcol = b.jfsacol(b.ividfs);
  // Columns are looked up for at most two plane sets, the size of View's arrays; a third set, if
  // any, gets no columns.
  for (int k = 1; k <= b.nmultfs && k <= 2; ++k) {
    v.jazi(k) = b.jfsacol(b.ivazi(k));
    v.jdip(k) = b.jfsacol(b.ivdip(k));
    v.jrak(k) = b.jfsacol(b.ivrak(k));
  }
  // Keeps the chosen coordinate within those the data has; for example, 3 with nccfs 2 becomes 2,
  // while 0 (none chosen) stays 0.
  if (s.icoordfs > b.nccfs) s.icoordfs = b.nccfs;
  // Each visit starts by showing all the data: from 1 to nfs, with nfs items displayed.
  v.ifirst = 1;
  v.ilast = b.nfs;
  v.ndisp = b.nfs;

  srepstereo0(5);
  const std::string title = fsblk2.titlefs.substr(0, kHstLabLen);
  // The data title, cut to kHstLabLen, is set as label 7 of the strike, dip and rake histograms.
  for (int h : {qorhisblk.ihstaz, qorhisblk.ihstdip, qorhisblk.ihstrak}) {
    std::string lab = title;
    int ion = 1, ilab = 7;
    shstlabel(lab, ion, ilab, h, 1);
  }
  int ix = 0, iy = 0, il = 0, ir = 0, ib = 0, it = 0, iclip = 0, imark = 0;
  std::string blabel;
  s1bx2d(ix, iy, il, ir, ib, it, iclip, imark, blabel, 1, 5);
}

void show_menu(const View& v) {
  const FsDisplaySettings& s = fs_display_settings;
  const Fsblk1& b = fsblk1;
  submenuhead(kFsdisplay);
  // Only the head and tail are written below level 2; the body of the menu needs level 2 or more.
  if (level_on(2)) {
    out1x(rule(43));
    out1x("PLOT PARAMETERS");
    out1x(rule(43));
    out1x("plot file name : " + padded(s.plotnamfs, 50));
    out1x("Open plot file ........................10");
    out1x("Modify scale and layout ...............11");
    out1x("Modify plot attributes ................12");
    out1x("Modify axes ...........................14");
    out1x("Close plot file .......................20");
    out1x(rule(43));
    out1x("REPRESENTATION:");
    out1x(rule(43));
    out1x("Modify stereo projection ..............31");
    out1x("Modify histogram ......................32");
    out1x("Histogram list with plot ..............33 " + fmt_l(s.lhstlist, 1));
    out1x("Histogram compensation ................34 " + fmt_l(s.lhstcomp, 1));
    // the row keeps "T" in both forms: its text tells the choice
    out1x(std::string(s.lhststd ? "Standard histogram  ..................." : "Rose ..................................") +
          "35 T");
    // Initialised to 0 because the call takes it by reference.
    int ilist = 0;
    fault_data_status(ilist, iocom.iunout, 1);
    out1x(rule(30));
    out1x("FAULT PARAMETERS:");
    out1x("nb of data to display: " + fmt_i(v.ndisp, 6));
    out1x("initial fault data ....................51 " + fmt_i(v.ifirst, 6));
    out1x("final   fault data ....................52 " + fmt_i(v.ilast, 6));
    out1x("azsh1 for (a,r) .......................54 " + fmt_f(s.azsh1, 6, 1));
    out1x("Fault & slip symbols ..................55");
    out1x("Plot fault id .........................56 " + fmt_i(s.iplotidfs, 3));
    out1x("Coord to plot .........................57 " + fmt_i(s.icoordfs, 3));
    out1x("Skip great circles plot ...............58 " + fmt_l(s.lskipgc, 1));
    // A copy is passed, so the call cannot change b.iplactfs through its argument.
    int iplane = b.iplactfs;
    simultfs(iplane, 10);
    out1x("Set active fault plane ................60");
    out1x("Set planes to plot ....................61");
    out1x(rule(43));
    out1x(s.iplaneplt == 1   ? "PLOT ACTIVE PLANE ONLY"
          : s.iplaneplt == 2 ? "PLOT BOTH PLANES TOGETHER"
                             : "PLOT BOTH PLANES SIDE BY SIDE");
    out1x(rule(43));
    const bool slip = b.islipfs == 1;
    // In side-by-side mode only the answers that have a two-column form are offered; the pages
    // refuse the others in that mode.
    if (s.iplaneplt == 3) {
      out1x("6 stereos 2X(planes,poles,slip) ......100");
      out1x("FPS beach balls ......................130");
      out1x("6 histograms 2X(strike,dip,rake) .....300");
      out1x("4 histograms 2X(slip trend,plunge) ...301");
    } else {
      if (slip) {
        out1x("3 stereos planes,poles,slips .........100");
        out1x("3 stereos         + 3 histograms:");
        out1x("planes,poles,slip + strike,dip,rake ..101");
      } else {
        out1x("2 stereos planes,poles ...............100");
        out1x("2 stereos    + 2 histograms:");
        out1x("planes,poles + strike,dip ............101");
      }
      out1x("1 large stereo + 2 histograms:");
      out1x("planes         + strike,dip ..........110");
      out1x("poles          + strike,dip ..........111");
      if (slip) out1x("slip           + trend,plunge ........112");
      out1x("1 large stereo planes ................120");
      out1x("1 large stereo poles .................121");
      if (slip) out1x("1 large stereo slip ..................122");
      // Beach balls need slip data and two plane sets, and are offered only when both planes are
      // plotted.
      if (slip && b.nmultfs == 2 && s.iplaneplt != 1) out1x("FPS beach balls ......................130");
      if (slip) {
        out1x("Breddin: (azimuth,rake) ..............200");
        out1x("Breddin: (azimuth,rake guide) ........201");
        out1x("3 histograms strike,dip,rake .........300");
        out1x("2 histograms slip trend,plunge .......301");
        out1x("5 histograms:");
        out1x("strike,dip,rake + trend,plunge .......302");
      } else {
        out1x("2 histograms strike,dip ..............300");
      }
      out1x("2 histograms bottom strike,dip .......303");
      // The coordinate answers are offered only when the data carries at least one coordinate.
      if (b.nccfs >= 1) {
        out1x("(az,dip,rake) = f(coord) .............400");
        out1x("coords histograms ....................401");
      }
    }
    out1x(rule(43));
    out1x("SCREEN LISTINGS");
    out1x(rule(43));
    out1x("List fault parameters ................800");
    out1x("List histograms values ...............801");
    out1x(rule(43));
    out1x("EXIT ..................................99");
  }
  menutail();
}

// The settings commands; every other answer changes nothing here.
void settings_answer(View& v) {
  FsDisplaySettings& s = fs_display_settings;
  const Fsblk1& b = fsblk1;
  // The settings shared with other displays are handled first; if that call takes the answer,
  // nothing below runs for it.
  if (display_common::settings_answer(v.answer)) return;
  int ierr = 0;
  switch (v.answer) {
    case 33: inlogicdef(s.lhstlist, prompt("whether to print histogram values on screen"), s.lhstlist, ierr); break;
    case 34: inlogicdef(s.lhstcomp, prompt("whether to compensate dip-plunge histograms"), s.lhstcomp, ierr); break;
    case 35:
      out1x(rule(35));
      out1x("HISTOGRAM PLOT TYPE:");
      out1x(rule(35));
      out1x("Standard histogram : " + fmt_l(s.lhststd, 1));
      out1x("Rose               : " + fmt_l(!s.lhststd, 1));
      out1x(rule(35));
      inlogicdef(s.lhststd, prompt("whether to plot histograms instead of rose"), s.lhststd, ierr);
      break;
    case 51:
      // The upper bound min(nfs, ilast) keeps ifirst no greater than ilast, so the count stays
      // positive; for example, ifirst 5 with ilast 20 gives ndisp 16.
      inintegvindef(v.ifirst, prompt("initial fault data to use"), v.ifirst, 1, std::min(b.nfs, v.ilast), ierr);
      v.ndisp = v.ilast - v.ifirst + 1;
      break;
    case 52:
      // The lower bound ifirst keeps the range ordered from the other end; ndisp is then
      // recomputed in the same way as for 51.
      inintegvindef(v.ilast, prompt("final fault data to use"), v.ilast, v.ifirst, b.nfs, ierr);
      v.ndisp = v.ilast - v.ifirst + 1;
      break;
    case 54: inrealdef(s.azsh1, prompt("sh1 azimuth"), s.azsh1, ierr); break;
    case 55: sfs(2); break;
    case 56: inintegvindef(s.iplotidfs, prompt("whether to plot fault id number (0/1)"), s.iplotidfs, 0, 1, ierr); break;
    case 57: inintegvindef(s.icoordfs, prompt("coordinate to use for plot"), s.icoordfs, 0, b.nccfs, ierr); break;
    case 58:
      out1x("N.B. Great circles plots are inadequate");
      out1x("     for large amount of data");
      inlogicdef(s.lskipgc, prompt("whether to skip great circles plot"), s.lskipgc, ierr);
      break;
    case 60: {
      // A copy again, so that fsblk1 is not written through this argument.
      int iplane = b.iplactfs;
      simultfs(iplane, 2);
      break;
    }
    case 61: {
      out1x(rule(35));
      out1x("PLANE TO PLOT:");
      out1x(rule(35));
      out1x("Active fault plane only ..........1");
      // The bound stays 1 unless there are two or more plane sets, so single-plane data cannot
      // choose 2 or 3.
      int upper = 1;
      if (b.nmultfs >= 2) {
        out1x("Both planes together .............2");
        out1x("Both planes side by side..........3");
        upper = 3;
      }
      out1x(rule(35));
      inintegvindef(s.iplaneplt, prompt("which planes to plot"), s.iplaneplt, 1, upper, ierr);
      break;
    }
    default: break;
  }
}

}  // namespace

// inter 4 or 5 only resets the settings and returns without a menu; any other value opens the
// interactive command.
void fsdisplay(int inter) {
  ssubinfo2(kFsdisplay);
  if (inter == 4 || inter == 5) {
    submenuhead(kFsdisplay);
    out1x("INITIALIZING FAULT DATA DISPLAY");
    set_defaults();
    ssubexitinfo(kFsdisplay);
    return;
  }
  // Data with neither slip nor fault-only content is refused before a View is built, so enter
  // never runs for it.
  if (fsblk1.islipfs == 0 && fsblk1.iaddrfs == 0) {
    cannot_display();
    ssubexitinfo(kFsdisplay);
    return;
  }
  // A fresh View is built on each call, so the range and columns are rebuilt while
  // fs_display_settings persists.
  View v;
  enter(v);
  for (;;) {
    show_menu(v);
    int ierr = 0;
    ininteg1(v.answer, "your choice", ierr);
    // Each answer goes to both handlers in turn: the settings codes change state here, and
    // run_answer acts only on the display and listing codes.
    settings_answer(v);
    fsdisplay_detail::run_answer(v);
    // The loop ends only after answer 99 has also passed through both handlers.
    if (v.answer == 99) break;
  }
  ssubexitinfo(kFsdisplay);
}

}  // namespace qor
