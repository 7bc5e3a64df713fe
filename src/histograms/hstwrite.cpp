// hstwrite -- the text report of a range of histograms, and its menu.
//   The report goes to the caller's unit: run information (command 100,
//   this routine on the stack), the store's limits, then per histogram its
//   state, axis labels, y range, statistics, the eight labels and one line
//   per bin, columns separated by TAB; a weighted histogram (state 11 or 12)
//   adds its own weight of each bin.  Entry checks and the menu go to the
//   standard output unit.
//   Reads: blkhst8.  Writes: the caller's ih1, ih2; runinfo2com (command
//   number, the routine stack for the time of the call).
#include <string>
#include <string_view>

#include "histograms/histograms.hpp"
#include "histograms/hst_detail.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

using namespace hst_detail;

// Each bin row of the report puts this TAB between its columns.
constexpr Ident kHstwrite{"hstwrite", "3.0", "2012-04-27"};
constexpr char kTab = '\t';

// Every report line goes to the caller's unit through write_1x, and the put_* helpers append their
// value after one space in a field of width 3, 7 or 10 with 3 decimals.
void put(int iunit, std::string_view text) { write_1x(iunit, text); }
void put_i3(int iunit, std::string_view text, int v) { put(iunit, std::string(text) + " " + fmt_i(v, 3)); }
void put_i7(int iunit, std::string_view text, int v) { put(iunit, std::string(text) + " " + fmt_i(v, 7)); }
void put_f10(int iunit, std::string_view text, float v) { put(iunit, std::string(text) + " " + fmt_f(v, 10, 3)); }

// Bin edges come from the histogram's x axis ix, not from ih, so histograms sharing an axis print
// the same edges. Bin i spans edge i-1 to edge i, so nbin bins read edges 0..nbin.
void one_histogram(int iunit, int ih) {
  const Blkhst8& b = blkhst8;
  const int ix = b.ixhst0(ih);
  const int nbin = b.nbinhst0(ix);
  const int state = b.itypehst0(ih);
  // Only states 11 and 12, the states hstweight sets for plunge and dip weighting, add the Weight
  // column read from weight1.
  const bool weighted = state == 11 || state == 12;
  put(iunit, rule(30, '='));
  put_i3(iunit, "Histogram number   =", ih);
  put_i3(iunit, "Histogram type     =", state);
  put(iunit, "X axis label       = " + b.labelhst0(5, ih));
  put_i3(iunit, "Number of Bins     =", nbin);
  put(iunit, "Y axis label       = " + b.labelhst0(8, ih));
  put_f10(iunit, "Y axis min         =", b.yminhst0(ih));
  put_f10(iunit, "Y axis max         =", b.ymaxhst0(ih));
  put_i7(iunit, "Number of data     =", b.ntothst0(ih));
  put_i7(iunit, "Rejected data      =", b.nrejhst0(ih));
  put_i7(iunit, "Mode               =", b.modehst0(ih));
  put_i7(iunit, "Minimum            =", b.minihst0(ih));
  put_f10(iunit, "Sum                =", b.sumhst0(ih));
  put_f10(iunit, "Average            =", b.avghst0(ih));
  put(iunit, rule(30));
  put(iunit, fmt_a("label #", 7) + " " + fmt_a("label", 25));
  for (int l = 1; l <= kHstLabels; ++l)
    write_exact(iunit, fmt_x(4) + fmt_i(l, 1) + fmt_x(4) + fmt_a(b.labelhst0(l, ih), 25));
  put(iunit, rule(30));
  // State 11 reads as plunge, 12 as dip, and any other state as standard.
  put(iunit, state == 11 ? "N PLUNGE WEIGHTED" : state == 12 ? "N DIP WEIGHTED" : "N STANDARD (NO WEIGHTING)");
  put(iunit, rule(30));
  std::string head = fmt_a("Xmin", 10) + kTab + fmt_a("< Xmax", 10) + kTab + fmt_a("N", 8);
  if (weighted) head += kTab + fmt_a("Weight", 10);
  put(iunit, head);
  for (int i = 1; i <= nbin; ++i) {
    // For bin 1 the row is edge 0, TAB, edge 1, TAB, then the bin's count.
    std::string l = fmt_f(b.xbndhst0(i - 1, ix), 10, 3) + kTab + fmt_f(b.xbndhst0(i, ix), 10, 3) + kTab +
                    fmt_i(b.nycthst0(i, ih), 8);
    if (weighted) l += kTab + fmt_f(b.weight1(i, ih), 10, 3);
    put(iunit, l);
  }
}

// scmndinfo(100) is called before writeruninfo2 so that the run information names command 100.
// Histograms ih1..ih2 follow in order, and when ih2 < ih1 the loop writes none, leaving only the
// run information and the store's limits.
void report(int iunit, int ih1, int ih2) {
  put(iunit, rule(30, '='));
  put(iunit, "SOFTWARE / HARDWARE");
  scmndinfo(100);
  writeruninfo2(iunit);
  put(iunit, rule(30, '='));
  put_i3(iunit, "Maximum number of Histograms =", kMaxHst);
  put_i3(iunit, "Current number of Histograms =", blkhst8.nusehst0);
  put_i3(iunit, "Maximum number of Bins       =", kMaxBin);
  for (int ih = ih1; ih <= ih2; ++ih) one_histogram(iunit, ih);
  put(iunit, rule(30, '='));
}

// The entry codes shown here (10, 11, 12, 100, 99) are the cases handled by hstwrite's menu loop.
void menu(int ih1, int ih2) {
  submenuhead(kHstwrite);
  line(rule(43));
  line("READY TO WRITE HISTOGRAMS TO FILE");
  line("Current histogram set up ..10");
  line_i3("initial histogram .........11", ih1);
  line_i3("final   histogram .........12", ih2);
  line(rule(43));
  line("WRITE ....................100");
  line("EXIT ......................99");
  menutail();
}

}  // namespace

// ih1 is corrected before ih2 is checked, so ih2 is compared with the corrected value. For
// example, with 5 histograms in use, ih1 = 0 and ih2 = 9 become 1 and 5. When ih2 < ih1 there is
// only a warning and nothing is changed.
void hstwrite(int iunit, int& ih1, int& ih2, int inter) {
  // Paired with the ssubexitinfo call at the single exit, so this routine stays on the routine
  // stack for the whole call.
  ssubinfo2(kHstwrite);
  const int n = blkhst8.nusehst0;
  if (ih1 < 1 || ih1 > n) {
    errorhead(kHstwrite);
    line_max_hst();
    line_cur_hst();
    line_i3("histogram init nb            =", ih1);
    line_hst_range();
    ih1 = 1;
    line_i3("==> RESET init histogram nb =", ih1);
    errortail00();
  }
  if (ih2 < ih1) {
    warninghead(kHstwrite);
    line_max_hst();
    line_cur_hst();
    line_i3("histogram init nb            =", ih1);
    line_i3("histogram final nb           =", ih2);
    line("Final < Initial ==> NO OUTPUT ");
    warningtail00();
  } else if (ih2 > n) {
    errorhead(kHstwrite);
    line_max_hst();
    line_cur_hst();
    line_i3("histogram final nb           =", ih2);
    line_range("nb is outside [", ih1, n);
    ih2 = n;
    line_i3("==> RESET final histogram nb =", ih2);
    errortail00();
  }

  // An odd inter writes the report at once, and an even one runs the menu instead.
  if (!is_even(inter)) {
    report(iunit, ih1, ih2);
  } else {
    // The first default answer is WRITE, and after that each answer becomes the default of the
    // next prompt.
    int choice = 100;
    for (;;) {
      menu(ih1, ih2);
      int ierr = 0;
      const int def = choice;
      inintegdef(choice, "your choice", def, ierr);
      if (choice == 99) break;
      switch (choice) {
        case 10: {
          int imod = 0;
          // shstall is called with switch 0 and mode 2: the list and settings menus are shown, but
          // with switch 0 no entry there acts except 99.
          shstall(imod, 2);
          break;
        }
        case 11: {
          const int def1 = ih1;
          inintegvindef(ih1, "initial histogram to write", def1, 1, blkhst8.nusehst0, ierr);
          break;
        }
        case 12: {
          const int def2 = ih2;
          // The final number is bounded below by the current initial number.
          inintegvindef(ih2, "final histogram to write", def2, ih1, blkhst8.nusehst0, ierr);
          break;
        }
        case 100:
          report(iunit, ih1, ih2);
          // This does not leave the loop. It makes EXIT the default answer of the next prompt, and
          // the menu is shown again.
          choice = 99;
          break;
        default:
          break;
      }
    }
  }
  ssubexitinfo(kHstwrite);
}

}  // namespace qor
