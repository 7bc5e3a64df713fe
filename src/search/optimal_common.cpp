// optimal_common -- the menu loop, plot-file steps, common menu answers, text height and
// result-page parts of the optimal planes and optimal stress commands.
//   Reads: iocom.iplotopen, fsblk1, fsblk2, sttblk1, sttblk2.
//   Writes: the plot file, the text height and subplot in force, the
//   stereonet frame labels, runinfo2com's command number.
#include "search/optimal_common.hpp"

#include <cmath>

#include "faults/faults.hpp"
#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor::optimal {

std::string count_line(std::string_view text, int v, int w) { return std::string(text) + " " + fmt_i(v, w); }

// intg2char writes the digits into c and their count into nc; only the first nc characters are
// kept.
std::string int_text(int v) {
  std::string c;
  int nc = 0;
  intg2char(c, nc, 9, v);
  return c.substr(0, static_cast<std::size_t>(nc));
}

// Without an open plot file nothing happens and saved keeps its value, so menu_loop's 0.0 stays
// until plot_file_steps opens a file and calls this again.
void hold_text_height(float& saved) {
  if (iocom.iplotopen != 1) return;
  stextsize(saved, 3);
  float h = kTextHeight;
  stextsize(h, 1);
}

// If answer 20 closed the plot file during the loop, no height is given back at exit.
void give_back_text_height(float saved) {
  if (iocom.iplotopen != 1) return;
  stextsize(saved, 1);
}

void plot_file_steps(int choice, int iplotres, std::string& plotfile, float& saved) {
  // Any answer from 100 through 110 counts here, not only 100 and 110.
  const bool computing = choice >= 100 && choice <= 110 && iplotres == 1;
  // 20 is tested first, so closing never also opens a file or asks for a page.
  if (choice == 20) {
    plend();
  } else if (iocom.iplotopen == 1 && computing) {
    newpage();
  } else if (iocom.iplotopen == 1 && choice == 30) {
    plinit(plotfile, 2, 50);
  } else if (iocom.iplotopen != 1 && (choice == 30 || computing)) {
    // The height saved is the one in force just after this opening, and the exit of menu_loop
    // restores it.
    plinit(plotfile, 2, 50);
    hold_text_height(saved);
  }
}

void menu_loop(const int& iplotres, std::string& plotfile, const std::function<void()>& show,
               const std::function<void(int)>& answer, const std::function<void(int)>& compute) {
  // Stays 0.0 if no plot file is ever open, and is then never used.
  float saved = 0.0f;
  hold_text_height(saved);
  srepstereo0(5);
  for (;;) {
    show();
    int choice = 0;
    int ierr = 0;
    ininteg1(choice, "your choice", ierr);
    // answer runs before the plot-file steps, and iplotres is a reference to the caller's setting,
    // so an answer 14 that sets iplotres to 0 is already seen by plot_file_steps.
    answer(choice);
    plot_file_steps(choice, iplotres, plotfile, saved);
    // An answer of 99 first goes through answer and plot_file_steps, which do nothing for it.
    if (choice == 99) {
      give_back_text_height(saved);
      return;
    }
    // compute runs after the plot-file steps, so with iplotres 1 the file is open and on a fresh
    // page when the result page is drawn.
    if (choice == 100 || choice == 110) compute(choice);
  }
}

bool shared_choice(int choice, float& frangd, float& frcoef, float& frangr, int& iplotres, int& iplotidfs,
                   int& iplotidst) {
  int ierr = 0;
  switch (choice) {
    case 5: {
      const float def = frangd;
      inrealdef(frangd, "friction angle in degrees in [0,90]", def, ierr);
      // Only frangr follows; frcoef is left to the caller, which the true return prompts.
      frangr = rad(frangd);
      return true;
    }
    case 6: {
      const float def = frcoef;
      inrealdef(frcoef, "friction coefficient", def, ierr);
      frangr = std::atan(frcoef);
      return true;
    }
    case 10: sqorplot(0); break;
    case 11: {
      int iproj = 0;
      sspro(iproj, 2);
      break;
    }
    case 14: {
      const int def = iplotres;
      inintegvindef(iplotres, "whether to plot computation results (0/1)", def, 0, 1, ierr);
      break;
    }
    case 15: splotparam2(0); break;
    case 54: {
      const int def = iplotidfs;
      inintegvindef(iplotidfs, "whether to plot fault id number (0/1)", def, 0, 1, ierr);
      break;
    }
    case 55: sfs(2); break;
    case 64: {
      const int def = iplotidst;
      inintegvindef(iplotidst, "whether to plot stress id number (0/1)", def, 0, 1, ierr);
      break;
    }
    case 65: sstt(2); break;
    default: break;
  }
  return false;
}

void page_info(int icmd, int ntensors) {
  scmndinfo(icmd);
  const HeadingData faults = fault_heading(0);
  const HeadingData tensors = tensor_heading(0, ntensors);
  page_heading(RunColumn::kCentre, &faults, &tensors);
}

// The sets of stereonet labels 6, 5 and 3 are made once, before the loop; label 4 is set again for
// each net.
void axis_nets(const FArray1<int, 6>& isubplt, const FArray1<std::string, 3>& plotnam, int it1, int n,
               int ids) {
  const Sttblk1& b = sttblk1;
  srepstereo0(7);
  auto label = [](std::string text, int ilab) {
    int ion = 1;
    srepstereolabel1(text, ion, ilab, 1);
  };
  label(sttblk2.finamstt, 6);
  label(sttblk2.titstt, 5);
  label("N = " + int_text(n), 3);
  const int jid = b.jsttacol(b.ividstt);
  for (int k = 1; k <= 3; ++k) {
    int isub = isubplt(k + 3);
    ssubplot(isub, 1);
    label(plotnam(k), 4);
    repstereo();
    // Axis k uses symbol pair 2k-1, 2k: for S2 (k 2) these are isymbstt(3) and isymbstt(4).
    int isymb = b.isymbstt(2 * k - 1);
    int isymba = b.isymbstt(2 * k);
    sdspaxsymb(isymb, isymba, 1);
    // From these addresses the drawing calls read n values, the rows of tensors it1 through
    // it1+n-1.
    const float* az = &sttblk1.rstt(it1, b.jsttacol(b.ivazstt(k)));
    const float* pl = &sttblk1.rstt(it1, b.jsttacol(b.ivplstt(k)));
    if (ids == 1) {
      dspaxfapin(az, pl, &sttblk1.istt(it1, jid), n);
    } else {
      dspaxfapn(az, pl, n);
    }
  }
}

}  // namespace qor::optimal
