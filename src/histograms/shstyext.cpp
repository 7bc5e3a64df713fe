// shstyextype, shstyext, shstyextest -- the y axis of a histogram: how
// completing it sets the extremes, the extremes themselves, and an estimate
// of them before it is filled.
//   shstyextype: a refused histogram number is no action; 4, 5 method 0;
//   2, 3 fetch; other modes check 0..3 (warning, 0).
//   shstyext, shstyextest: a refused number is recovered (the count menu
//   proposing one more, then the last histogram in use, menu opened).
//   shstyext: 4, 5 give 0 and 10; 2, 3 fetch; no check relates the two.
//   shstyextest never fetches: ymin := 0 and
//     ymax := whole part of ndata / nbin + coef * sqrt(ndata) + 0.001
//   (single precision, nbin the bins of the histogram's axis); 4, 5 first
//   set coef := 0.5; menu answer 300 takes a new coef and estimates again.
//   Reads/writes: blkhst8 (nyextyphst0, yminhst0, ymaxhst0; the axis and the
//   counts are read for the menus).
#include <array>
#include <cmath>
#include <string_view>

#include "histograms/histograms.hpp"
#include "histograms/hst_detail.hpp"
#include "platform/numconv.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

using namespace hst_detail;

constexpr Ident kShstyextype{"shstyextype", "2.4", "03-09-2009"};
constexpr Ident kShstyext{"shstyext", "7.6", "03-09-2009"};
constexpr Ident kShstyextest{"shstyextest", "5.5", "03-09-2009"};

constexpr std::array<std::string_view, 4> kMethodLines = {
    "ymin & ymax = last set ........0", "ymax = data mode ..............1", "ymin = data minimum ...........2",
    "ymin & ymax = mode & mini......3"};

void method_refused(int iyext, bool reset) {
  warninghead(kShstyextype);
  line_i3("y extrema type =", iyext);
  line_range("outside [", 0, 3);
  if (reset) {
    line_i3("==> RESET ihymaxtypea =", 0);
  } else {
    line("==> NO ACTION");
  }
  warningtail00();
}

void method_menu(int& iyext, int ihst) {
  for (;;) {
    submenuhead(kShstyextype);
    if (level_on(2)) {
      line(rule(43));
      line("Y axis extrema method setting");
      line(rule(43));
      menu_hst_lines("Histogram nb            :", ihst);
      line(rule(43));
      line_i3("Current y extrema type  :", blkhst8.nyextyphst0(ihst));
      line_i3("New     y extrema type  :", iyext);
      line(rule(43));
      for (std::string_view l : kMethodLines) line(l);
      line(rule(43));
      line("SET & EXIT ...................99");
      menutail();
    }
    const int ich = menu_choice();
    if (ich == 99) return;
    if (ich >= 0 && ich <= 3) {
      iyext = ich;
    } else {
      method_refused(ich, false);
    }
  }
}

// The histogram and x-axis lines both y menus show.
void axis_lines(int ihst) {
  const Blkhst8& b = blkhst8;
  const int ix = b.ixhst0(ihst);
  menu_hst_lines("histogram nb            :", ihst);
  line(rule(32));
  line_i3("X axis    nb              :", ix);
  line_i3("Max nb of x axes          :", kMaxHst);
  line_i3("Current nb of x intervals :", b.nbinhst0(ix));
  line_i3("Max nb of x intervals     :", kMaxBin);
  line(rule(32));
  line_f("current ymax              :", b.ymaxhst0(ihst));
  line_f("current ymin              :", b.yminhst0(ihst));
}

void extremes_menu(float& ymin, float& ymax, int ihst) {
  const Blkhst8& b = blkhst8;
  for (;;) {
    submenuhead(kShstyext);
    if (level_on(2)) {
      line(rule(43));
      line("Y axis min-max setting");
      line(rule(43));
      axis_lines(ihst);
      line_i8("current mode              :", b.modehst0(ihst));
      line_i8("current min               :", b.minihst0(ihst));
      line_i8("current number of data    :", b.ntothst0(ihst));
      line(rule(43));
      line_f("estimated ymax ..............100", ymax);
      line_f("estimated ymin ..............200", ymin);
      line(rule(43));
      line("EXIT .........................99");
      menutail();
    }
    const int ich = menu_choice();
    int ierr = 0;
    if (ich == 99) return;
    if (ich == 100) inrealdef(ymax, "y axis max value", ymax, ierr);
    if (ich == 200) inrealdef(ymin, "y axis min value", ymin, ierr);
  }
}

float estimate(int ndata, float coef, int ihst) {
  const int nbin = blkhst8.nbinhst0(blkhst8.ixhst0(ihst));
  const float n = static_cast<float>(ndata);
  return static_cast<float>(saturating_trunc(n / static_cast<float>(nbin) + coef * std::sqrt(n) + 0.001f));
}

}  // namespace

void shstyextype(int& iyext, int ihst, int inter) {
  if (!accept_or_no_action(kShstyextype, ihst)) return;
  if (is_reset(inter)) {
    iyext = 0;
  } else if (is_fetch(inter)) {
    iyext = blkhst8.nyextyphst0(ihst);
  } else if (iyext < 0 || iyext > 3) {
    method_refused(iyext, true);
    iyext = 0;
  }
  if (is_even(inter)) method_menu(iyext, ihst);
  blkhst8.nyextyphst0(ihst) = iyext;
}

void shstyext(float& ymin, float& ymax, int& ihst, int inter) {
  int mode = inter;
  recover_hst(kShstyext, ihst, mode, false);
  if (is_reset(mode)) {
    ymin = 0.0f;
    ymax = 10.0f;
  } else if (is_fetch(mode)) {
    ymin = blkhst8.yminhst0(ihst);
    ymax = blkhst8.ymaxhst0(ihst);
  }
  if (is_even(mode)) extremes_menu(ymin, ymax, ihst);
  blkhst8.yminhst0(ihst) = ymin;
  blkhst8.ymaxhst0(ihst) = ymax;
}

void shstyextest(float& ymin, float& ymax, int ndata, float& coef, int& ihst, int inter) {
  int mode = inter;
  recover_hst(kShstyextest, ihst, mode, false);
  if (is_reset(mode)) coef = 0.5f;
  ymin = 0.0f;
  ymax = estimate(ndata, coef, ihst);
  const Blkhst8& b = blkhst8;
  while (is_even(mode)) {
    submenuhead(kShstyextest);
    if (level_on(2)) {
      line(rule(43));
      line("Y axis min-max estimation");
      line("ymin = 0");
      line("ymax = Ndata/Ninterval + coef * sqrt(Ndata)");
      line(rule(43));
      axis_lines(ihst);
      line_i8("current mode              :", b.modehst0(ihst));
      line_i8("current number of data    :", b.ntothst0(ihst));
      line_i8("estimated total nb of data:", ndata);
      line(rule(43));
      line_f("estimated ymax ..............100", ymax);
      line_f("estimated ymin ..............200", ymin);
      line_f("coef.........................300", coef);
      line(rule(43));
      line("EXIT .........................99");
      menutail();
    }
    const int ich = menu_choice();
    int ierr = 0;
    if (ich == 99) break;
    if (ich == 100) inrealdef(ymax, "y axis max value", ymax, ierr);
    if (ich == 200) inrealdef(ymin, "y axis min value", ymin, ierr);
    if (ich == 300) {
      inrealdef(coef, "coef of sqrt(N)", coef, ierr);
      ymax = estimate(ndata, coef, ihst);
    }
  }
  blkhst8.yminhst0(ihst) = ymin;
  blkhst8.ymaxhst0(ihst) = ymax;
}

}  // namespace qor
