// shst1 -- the settings menu of one histogram; modes 4, 5 reset every
// setting of it through the setters instead.
//   The histogram number is checked first (refused: error block, nothing
//   else), then the modification switch (outside 0..3: error block, 1).
//   The menu shows every setting, read from the store at each pass; an entry
//   the switch does not allow is shown with ":" and ignored:
//     switch 0  nothing acts but 99
//     switch 1  110 x axis and bins, 200 210 220 y axis, 310 320 style and
//               colour, 331..338 labels
//     switch 2  adds 300, the plot type
//     switch 3  adds 100, the x axis number
//   Every setter is called with mode 2 on scratch values.
//   Reads: blkhst8.   Writes: through the setters.
#include <string>

#include "histograms/histograms.hpp"
#include "histograms/hst_detail.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

using namespace hst_detail;

constexpr Ident kShst1{"shst1", "1.2", "04-09-2009"};

// The lowest switch that allows an entry; -1 names no entry.
int switch_needed(int entry) {
  switch (entry) {
    case 100: return 3;
    case 300: return 2;
    case 110:
    case 200:
    case 210:
    case 220:
    case 310:
    case 320: return 1;
    default: return entry >= 331 && entry <= 338 ? 1 : -1;
  }
}

// A menu line: "text ....NNN" when the switch allows the entry, else the
// read-only "text ......:" given with it.
std::string entry(int imod, int needed, const char* active, const char* shown) {
  return imod >= needed ? active : shown;
}

void body(int ihst, int imod) {
  const Blkhst8& b = blkhst8;
  const int ix = b.ixhst0(ihst);
  const int nb = b.nbinhst0(ix);
  line(rule(43));
  line("Histogram settings");
  line(rule(43));
  line_i3("Maximum nb of histograms :", kMaxHst);
  line_i3("Current nb of histograms :", b.nusehst0);
  line_i3("Histogram nb             :", ihst);
  line_i3("Histogram type           :", b.itypehst0(ihst));
  line_i8("Mode                     :", b.modehst0(ihst));
  line_i8("Min                      :", b.minihst0(ihst));
  line_i8("Number of retained data  :", b.ntothst0(ihst));
  line_i8("Number of rejected data  :", b.nrejhst0(ihst));
  line(rule(32));
  line("X axis and bins");
  line(rule(32));
  line_i3("Max nb of x - axes       :", kMaxHst);
  line_i3("Max nb of bins           :", kMaxBin);
  line_i3(entry(imod, 3, "X axis nb ...................100", "X axis nb .....................:"), ix);
  line_text(entry(imod, 1, "x-label .....................110", "x-label .......................:"),
            b.labelhst0(5, ihst));
  line_f(entry(imod, 1, "Mini ........................110", "Mini ..........................:"),
         b.xbndhst0(0, ix));
  line_f(entry(imod, 1, "Maxi ........................110", "Maxi ..........................:"),
         b.xbndhst0(nb, ix));
  line_i3(entry(imod, 1, "nb of bins ..................110", "nb of bins ....................:"), nb);
  line_i3(entry(imod, 1, "nb of bins within major tics 110", "nb of bins within major tics...:"),
          b.nxtichst0(ix));
  line_i3(entry(imod, 1, "major interv. between labels 110", "major interv. between labels...:"),
          b.nxlabhst0(ix));
  line(rule(32));
  line("Y axis");
  line(rule(32));
  line_i3(entry(imod, 1, "y extrema type...............200", "y extrema type.................:"),
          b.nyextyphst0(ihst));
  line_text(entry(imod, 1, "y-label .....................210", "y-label .......................:"),
            b.labelhst0(8, ihst));
  line_f(entry(imod, 1, "Max .........................220", "Max ...........................:"),
         b.ymaxhst0(ihst));
  line_f(entry(imod, 1, "Min .........................220", "Min ...........................:"),
         b.yminhst0(ihst));
  line(rule(32));
  line("Plot");
  line(rule(32));
  line_i3(entry(imod, 2, "Type ........................300", "Type ..........................:"),
          b.ipltypehst0(ihst));
  line_i3(entry(imod, 1, "Style .......................310", "Style .........................:"),
          b.iplstylehst0(ihst));
  line_i3(entry(imod, 1, "Fill color ..................320", "Fill color ....................:"),
          b.iplflcolhst0(ihst));
  line(rule(32));
  line(imod >= 1 ? "|nb|on|        label        .com" : "|nb|on|        label            ");
  line(rule(32));
  for (int k = 1; k <= kHstLabels; ++k) {
    std::string s = "|" + fmt_i(k, 2) + "|" + fmt_i(b.onlabelhst0(k, ihst), 2) + "|";
    const std::string& text = b.labelhst0(k, ihst);
    if (imod >= 1) {
      s += padded(text, 20) + " ." + fmt_i(330 + k, 3);
    } else {
      s += padded(text, 24);
    }
    line(s);
  }
  line(rule(43));
  line("EXIT .........................99");
  menutail();
}

// Calls the setter of an allowed entry with mode 2 (fetch and ask).
void run_entry(int ich, int ihst) {
  int ih = ihst;
  int iv = 0;
  int ion = 0;
  int ilab = 0;
  int nbin = 0;
  int ntic = 0;
  int nlab = 0;
  float r1 = 0.0f;
  float r2 = 0.0f;
  std::string text(35, ' ');
  switch (ich) {
    case 100: shstxind(iv, ih, 2); break;
    case 110: shstxbin2(r1, r2, nbin, ntic, nlab, text, ih, 2); break;
    case 200: shstyextype(iv, ih, 2); break;
    case 210:
      ilab = 8;
      shstlabel(text, ion, ilab, ih, 2);
      break;
    case 220: shstyext(r1, r2, ih, 2); break;
    case 300: shstplotype(iv, ih, 2); break;
    case 310: shstplotstyle(iv, ih, 2); break;
    case 320: shstfillcolor(iv, ih, 2); break;
    default:
      ilab = ich - 330;
      shstlabel(text, ion, ilab, ih, 2);
      break;
  }
}

void reset_all(int ihst, int mode) {
  submenuhead(kShst1);
  line_i3("INITIALISING HISTOGRAM NB:", ihst);
  int ih = ihst;
  int iv = 0;
  int nbin = 0;
  int ntic = 0;
  int nlab = 0;
  float r1 = 0.0f;
  float r2 = 0.0f;
  std::string text(35, ' ');
  shstxind(iv, ih, mode);
  shstxbin2(r1, r2, nbin, ntic, nlab, text, ih, mode);
  shstyextype(iv, ih, mode);
  shstyext(r1, r2, ih, mode);
  shstplotype(iv, ih, mode);
  shstplotstyle(iv, ih, mode);
  shstfillcolor(iv, ih, mode);
  for (int k = 1; k <= kHstLabels; ++k) {
    int ilab = k;
    int ion = 0;
    shstlabel(text, ion, ilab, ih, mode);
  }
}

}  // namespace

void shst1(int ihst, int& imod, int inter) {
  if (!in_use(ihst)) {
    errorhead(kShst1);
    line_max_hst();
    line_cur_hst();
    line_i3("histogram nb                 =", ihst);
    line_hst_range();
    line("==> EXITING WITHOUT ACTION");
    errortail00();
    return;
  }
  check_mod_switch(kShst1, imod, ihst);
  if (is_reset(inter)) reset_all(ihst, inter);
  if (!is_even(inter)) return;
  for (;;) {
    submenuhead(kShst1);
    if (level_on(2)) body(ihst, imod);
    const int ich = menu_choice();
    if (ich == 99) return;
    const int needed = switch_needed(ich);
    if (needed >= 0 && imod >= needed) run_entry(ich, ihst);
  }
}

}  // namespace qor
