// shstnb, shstxind -- the number of histograms in use and the x axis of one
// histogram.
//   shstnb: 4, 5 reset the count to 0 (with its line); 2, 3 fetch it; other
//   modes check it (outside 0..12: error block, 12, and an odd mode opens the
//   menu).  0 is accepted by the check although the menu asks for 1..12.
//   shstxind: the histogram number is recovered first (hst_detail); 4, 5 give
//   the histogram the axis of its own number; 2, 3 fetch; other modes check
//   the axis (outside 1..12: error block, the histogram's own number).
//   Reads/writes: blkhst8 (nusehst0, ixhst0).
#include "histograms/histograms.hpp"
#include "histograms/hst_detail.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

using namespace hst_detail;

constexpr Ident kShstnb{"shstnb", "4.1", "03-09-2009"};
constexpr Ident kShstxind{"shstxind", "1.1", "03-09-2009"};

void shstnb_menu(int& nb) {
  for (;;) {
    submenuhead(kShstnb);
    if (level_on(2)) {
      line(rule(43));
      line("Setting number of histograms");
      line(rule(43));
      line_i3("Maximum nb of histograms:", kMaxHst);
      line_i3("Current nb of histograms:", blkhst8.nusehst0);
      line_i3("New     nb of histograms:", nb);
      line(rule(43));
      line("Choose nb of histograms ...100");
      line(rule(43));
      line("EXIT .......................99");
      menutail();
    }
    const int ich = menu_choice();
    if (ich == 99) return;
    if (ich == 100) {
      int ierr = 0;
      inintegvindef(nb, "nb of histograms to use", nb, 1, kMaxHst, ierr);
    }
  }
}

void shstxind_menu(int& ix, int ihst) {
  for (;;) {
    submenuhead(kShstxind);
    if (level_on(2)) {
      line(rule(43));
      line("X axis index setting");
      line(rule(43));
      menu_hst_lines("histogram nb            :", ihst);
      line(rule(43));
      line_i3("Maximum number of X axis:", kMaxHst);
      line_i3("Current X axis index    :", blkhst8.ixhst0(ihst));
      line_i3("New     X axis index    :", ix);
      line(rule(43));
      line("Choose new X axis index ...100");
      line(rule(43));
      line("EXIT .......................99");
      menutail();
    }
    const int ich = menu_choice();
    if (ich == 99) return;
    if (ich == 100) {
      int ierr = 0;
      inintegvindef(ix, "X axis index", ix, 1, kMaxHst, ierr);
    }
  }
}

}  // namespace

void shstnb(int& nb, int inter) {
  int mode = inter;
  if (is_reset(mode)) {
    submenuhead(kShstnb);
    nb = 0;
    line_i3("INITIALISING NB OF HISTOGRAMS TO:", nb);
  } else if (is_fetch(mode)) {
    nb = blkhst8.nusehst0;
  } else if (nb < 0 || nb > kMaxHst) {
    errorhead(kShstnb);
    line_i3("setting nb of histogram =", nb);
    line_i3("maximum nb of histogram =", kMaxHst);
    nb = kMaxHst;
    line_i3("==> RESET nb of histogram to max=", nb);
    errortail00();
    odd_to_even(mode);
  }
  if (is_even(mode)) shstnb_menu(nb);
  blkhst8.nusehst0 = nb;
}

void shstxind(int& ix, int& ihst, int inter) {
  int mode = inter;
  recover_hst(kShstxind, ihst, mode, false);
  if (is_reset(mode)) {
    submenuhead(kShstxind);
    line_i3("INITIALISING X AXIS INDEX OF HISTOGRAM NB:", ihst);
    ix = ihst;
  } else if (is_fetch(mode)) {
    ix = blkhst8.ixhst0(ihst);
  } else if (ix < 1 || ix > kMaxHst) {
    errorhead(kShstxind);
    line_hst(ihst);
    line_cur_hst();
    line_max_hst();
    line_i3("X axis nb    =", ix);
    line_i3("maximum number of X axis     =", kMaxHst);
    line_range("axis nb is outside [", 1, kMaxHst);
    ix = ihst;
    line_i3("==> RESET axis nb =", ix);
    errortail00();
    odd_to_even(mode);
  }
  if (is_even(mode)) shstxind_menu(ix, ihst);
  blkhst8.ixhst0(ihst) = ix;
}

}  // namespace qor
