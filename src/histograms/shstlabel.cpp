// shstlabel, shstlabntot -- the eight positional labels of a histogram.
//   shstlabel: the histogram number is checked (refused: no action); a label
//   index outside 1..8 becomes 6 and the label is fetched and its menu opened
//   whatever the mode; 2, 3 fetch; 4, 5 give the setters' starting label
//   (not the store's: see the table); other modes check the draw switch
//   (not 0 or 1: error block, 0, and the menu).  Even modes run the menu.
//   The store keeps the first 25 characters of the text.
//   Menu answer 1 changes only the index the text and switch will be stored
//   under; it loads nothing.
//   shstlabntot: label ilab := "N = " and the count of retained values.
//   Reads/writes: blkhst8 (labelhst0, onlabelhst0; ntothst0 read).
#include <array>
#include <string>
#include <string_view>

#include "histograms/histograms.hpp"
#include "histograms/hst_detail.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

using namespace hst_detail;

constexpr Ident kShstlabel{"shstlabel", "2.1", "03-09-2009"};
constexpr Ident kShstlabntot{"shstlabntot", "1.0", "2013-04-30"};

// The setters' starting labels (modes 4, 5), by index.
struct StartLabel {
  std::string_view text;
  int on;
};
constexpr std::array<StartLabel, kHstLabels> kStartLabels = {{
    {"East", 1}, {"North", 1}, {"---", 0}, {"---", 0}, {"X-Axis", 1}, {"---", 0}, {"---", 0}, {"N", 0},
}};

// The number check of both routines: no action on a refused number.
bool accept(const Ident& id, int ihst) {
  if (in_use(ihst)) return true;
  errorhead(id);
  line_cur_hst();
  line_max_hst();
  line_hst(ihst);
  line_hst_range();
  line("==> NO ACTION");
  errortail00();
  return false;
}

void index_lines(int ihst, int ilab) {
  line_hst(ihst);
  line_i3("label number =", ilab);
  line_range("outside [", 1, kHstLabels);
}

void label_menu(std::string& label, int& ion, int& ilab, int ihst) {
  for (;;) {
    submenuhead(kShstlabel);
    if (level_on(2)) {
      line(rule(43));
      line("HISTOGRAM LABELS SETTING");
      line(rule(43));
      line_hst(ihst);
      line_cur_hst();
      line_max_hst();
      line(rule(43));
      line("POSITIONS <-> INDEX:");
      line(rule(43));
      line("  ROSE DIAGRAM:  |  X-Y BOX:  |");
      line(" 7      2      6 |            |");
      line("        |        | 5 = X axis |");
      line("   3----|----1   |            |");
      line("        |        | 8 = Y axis |");
      line(" 8      4      5 |            |");
      line(rule(43));
      line_i3("label index...........1", ilab);
      line_text("label text............2", label);
      line_i3("draw label (0/1)......3", ion);
      line(rule(43));
      line("EXIT ................99");
      menutail();
    }
    const int ich = menu_choice();
    int ierr = 0;
    switch (ich) {
      case 99: return;
      case 1: inintegvindef(ilab, "label index", ilab, 1, kHstLabels, ierr); break;
      case 2: inchardef(label, "text to draw", label, ierr, static_cast<int>(label.size())); break;
      case 3: inintegvindef(ion, "whether to draw label (0=no/1=yes)", ion, 0, 1, ierr); break;
      default: break;
    }
  }
}

}  // namespace

void shstlabel(std::string& label, int& ion, int& ilab, int ihst, int inter) {
  if (!accept(kShstlabel, ihst)) return;
  int mode = inter;
  if (ilab < 1 || ilab > kHstLabels) {
    errorhead(kShstlabel);
    index_lines(ihst, ilab);
    ilab = 6;
    line_i3("==> label number reset to =", ilab);
    errortail00();
    mode = 2;
  }
  Blkhst8& b = blkhst8;
  if (is_fetch(mode)) {
    label = fetched_label(b.labelhst0(ilab, ihst), label);
    ion = b.onlabelhst0(ilab, ihst) == 1 ? 1 : 0;
  } else if (is_reset(mode)) {
    submenuhead(kShstlabel);
    line("INITIALIZING HISTOGRAM FRAME: label");
    const StartLabel& s = kStartLabels[static_cast<std::size_t>(ilab - 1)];
    label = fetched_label(std::string(s.text), label);
    ion = s.on;
  } else if (ion != 0 && ion != 1) {
    errorhead(kShstlabel);
    line_i3("histogram nb   =", ihst);
    line_i3("label number   =", ilab);
    line_i3("drawing switch =", ion);
    line("should be in [0,1]");
    ion = 0;
    line_i3("==>reset to =", ion);
    errortail00();
    mode = 2;
  }
  if (is_even(mode)) label_menu(label, ion, ilab, ihst);
  b.onlabelhst0(ilab, ihst) = ion == 1 ? 1 : 0;
  b.labelhst0(ilab, ihst) = label25(label);
}

void shstlabntot(int ilab, int ihst) {
  if (!accept(kShstlabntot, ihst)) return;
  if (ilab < 1 || ilab > kHstLabels) {
    errorhead(kShstlabntot);
    index_lines(ihst, ilab);
    line("==> NO ACTION");
    errortail00();
    return;
  }
  std::string cint(21, ' ');
  int nchar = 0;
  intg2char(cint, nchar, 21, blkhst8.ntothst0(ihst));
  blkhst8.labelhst0(ilab, ihst) = label25("N = " + cint.substr(0, static_cast<std::size_t>(nchar)));
}

}  // namespace qor
