// shstxbin2 -- the x axis of histogram ihst (bounds, bins, tic and label
// spacing, edges) and the histogram's x label.
//   The axis edited is the one the histogram uses (ixhst0); this routine
//   never changes which one.  Every histogram on that axis sees the change.
//   Steps: histogram-number recovery (with the axis menu); 4, 5 defaults
//   (0..10, 10 bins, tic 5, labels 1, "X-undefined"); 2, 3 fetch; then the
//   checks on whatever is there:
//     bins outside 1..180      error block, 180            (odd mode -> even)
//     xmax <= xmin             error block, 0..10          (odd mode -> even)
//     tic outside 1..bins      warning block, tic := bins  (mode kept)
//   and the width w = (xmax - xmin) / nbin; even modes then run the menu,
//   going back to the checks after every answer but 120 and 99.
//   Store: edge 0 = xmin, edge nbin = xmax, edge k = edge k-1 + w for the
//   inner edges, each a single-precision sum (never xmin + k w: the r0 axis
//   relies on the accumulated values), with the w of the last checks.
//   Answer 500 takes a width: nbin := (xmax - xmin) / width, truncated;
//   when that is 0 (a width above the range) no division is made and the
//   width typed is shown, the next checks then report 0 bins.
//   Reads/writes: blkhst8.   Reports: error and warning blocks above.
#include <string>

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

constexpr Ident kShstxbin{"shstxbin", "7.0", "06-10-2009"};

// The working values of one call.
struct AxisEdit {
  float& xmin;
  float& xmax;
  int& nbin;
  int& ntic;
  int& nlab;
  std::string& xlabel;
  int ihst;
  float w = 0.0f;
};

void check_axis(AxisEdit& a, int& mode) {
  if (a.nbin < 1 || a.nbin > kMaxBin) {
    errorhead(kShstxbin);
    line_i3("nb of intervals =", a.nbin);
    line_range("is outside [", 1, kMaxBin);
    a.nbin = kMaxBin;
    line_i3("==> RESET nb of intervals to max =", a.nbin);
    errortail00();
    odd_to_even(mode);
  }
  if (a.xmax <= a.xmin) {
    errorhead(kShstxbin);
    line_f("xmin =", a.xmin);
    line_f("xmax =", a.xmax);
    line("xmin > xmax");
    a.xmin = 0.0f;
    a.xmax = 10.0f;
    line("==> RESET to:");
    line_f("xmin =", a.xmin);
    line_f("xmax =", a.xmax);
    errortail00();
    odd_to_even(mode);
  }
  if (a.ntic < 1 || a.ntic > a.nbin) {
    warninghead(kShstxbin);
    line_i3("nb of intervals             =", a.nbin);
    line_i3("nb of intervals within tics =", a.ntic);
    a.ntic = a.nbin;
    line_i3("==> RESET nb of intervals within tics =", a.ntic);
    warningtail00();
  }
  a.w = (a.xmax - a.xmin) / static_cast<float>(a.nbin);
}

void menu_body(const AxisEdit& a) {
  line(rule(43));
  line("X axis bin setting");
  line(rule(43));
  menu_hst_lines("Histogram nb            :", a.ihst);
  line(rule(32));
  line_i3("X axis nb               :", blkhst8.ixhst0(a.ihst));
  line_i3("Max nb of x - axes      :", kMaxHst);
  line_i3("Max nb of x - intervals :", kMaxBin);
  line(rule(32));
  line_text("x-label ........................120", a.xlabel);
  line_f("value mini .....................200", a.xmin);
  line_f("value maxi .....................300", a.xmax);
  line_i3("nb of bins .....................400", a.nbin);
  line_i3("bins within major tics .........450", a.ntic);
  line_i3("major intervals between labels .460", a.nlab);
  line_f("interval size ..................500", a.w);
  line(rule(43));
  line("EXIT ............................99");
  menutail();
}

void ask_width(AxisEdit& a) {
  line(rule(43));
  line("The interval width you enter below");
  line("  need not be accurate.");
  line("It will be readjusted so that");
  line("  the whole range remains a multiple of it");
  line(rule(43));
  int ierr = 0;
  for (;;) {
    inrealdef(a.w, "interval width", a.w, ierr);
    if (!(a.w <= 0.0f)) break;
    errorhead(kShstxbin);
    line_f("interval width", a.w);
    line("REQUIRED interval size > 0");
    line("==> ASK AGAIN");
    errortail00();
  }
  const float range = a.xmax - a.xmin;
  a.nbin = saturating_trunc(range / a.w);
  if (a.nbin != 0) a.w = range / static_cast<float>(a.nbin);
  line_f("adjusted interval width", a.w);
}

// Runs the menu until 99.  Answers 200 to 500, and numbers that name
// nothing, go back to the checks; 120 only shows the menu again.
void axis_menu(AxisEdit& a, int& mode) {
  bool recheck = false;
  for (;;) {
    if (recheck) check_axis(a, mode);
    recheck = true;
    submenuhead(kShstxbin);
    if (level_on(2)) menu_body(a);
    const int ich = menu_choice();
    int ierr = 0;
    switch (ich) {
      case 99: return;
      case 120:
        inchardef(a.xlabel, "histogram x-label", a.xlabel, ierr, static_cast<int>(a.xlabel.size()));
        recheck = false;
        break;
      case 200: inrealdef(a.xmin, "minimum value", a.xmin, ierr); break;
      case 300: inrealdef(a.xmax, "maximum value", a.xmax, ierr); break;
      case 400: inintegvindef(a.nbin, "nb of intervals", a.nbin, 1, kMaxBin, ierr); break;
      case 450: inintegvindef(a.ntic, "nb of intervals within major tics", a.ntic, 1, a.nbin, ierr); break;
      case 460:
        inintegvindef(a.nlab, "major intervals between labels", a.nlab, 1, a.nbin / a.ntic, ierr);
        break;
      case 500: ask_width(a); break;
      default: break;
    }
  }
}

void store_axis(const AxisEdit& a) {
  Blkhst8& b = blkhst8;
  const int ix = b.ixhst0(a.ihst);
  b.nbinhst0(ix) = a.nbin;
  b.labelhst0(5, a.ihst) = label25(a.xlabel);
  b.xbndhst0(0, ix) = a.xmin;
  b.xbndhst0(a.nbin, ix) = a.xmax;
  for (int k = 1; k <= a.nbin - 1; ++k) b.xbndhst0(k, ix) = b.xbndhst0(k - 1, ix) + a.w;
  b.nxtichst0(ix) = a.ntic;
  b.nxlabhst0(ix) = a.nlab;
}

}  // namespace

void shstxbin2(float& xmin, float& xmax, int& nbin, int& ntic, int& nlab, std::string& xlabel, int& ihst,
               int inter) {
  int mode = inter;
  recover_hst(kShstxbin, ihst, mode, true);
  AxisEdit a{xmin, xmax, nbin, ntic, nlab, xlabel, ihst};
  const Blkhst8& b = blkhst8;
  if (is_reset(mode)) {
    submenuhead(kShstxbin);
    line_i3("INITIALISING X AXIS OF HISTOGRAM NB:", ihst);
    xmin = 0.0f;
    xmax = 10.0f;
    nbin = 10;
    ntic = 5;
    nlab = 1;
    xlabel = fetched_label("X-undefined", xlabel);
  } else if (is_fetch(mode)) {
    const int ix = b.ixhst0(ihst);
    nbin = b.nbinhst0(ix);
    xmin = b.xbndhst0(0, ix);
    xmax = b.xbndhst0(nbin, ix);
    ntic = b.nxtichst0(ix);
    nlab = b.nxlabhst0(ix);
    xlabel = fetched_label(b.labelhst0(5, ihst), xlabel);
  }
  check_axis(a, mode);
  if (is_even(mode)) axis_menu(a, mode);
  store_axis(a);
}

}  // namespace qor
