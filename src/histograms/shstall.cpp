// shstall -- the histogram store's constructor and its list menu.
//   Modes 4, 5: reset the whole store (the count in use through shstnb, then
//   each histogram on the axis of its own number, one bin 0..10, labels
//   "X" "Y" "-X" "-Y" "X" "UR" "UL" "N").  Every mode: check the switch.
//   Even modes: the list of the histograms in use, the settings menu of the
//   one chosen (shst1) and, with switch 3, the count in use (100).
//   The reset leaves counts, statistics, weights and the edges above edge 1
//   alone: a histogram means something only once it has been cleared.
//   Reads/writes: blkhst8.   Reports: error block on the switch.
#include <array>
#include <string_view>

#include "histograms/histograms.hpp"
#include "histograms/hst_detail.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

Blkhst8 blkhst8;

namespace {

using namespace hst_detail;

constexpr Ident kShstall{"shstall", "7.1", "2012-05-15"};

// The store's own starting labels (the setters' reset has other ones).
constexpr std::array<std::string_view, kHstLabels> kStoreLabels = {"X", "Y", "-X", "-Y", "X", "UR", "UL", "N"};

void reset_store(int inter) {
  Blkhst8& b = blkhst8;
  submenuhead(kShstall);
  line("HISTOGRAMS INITIALIZATION");
  int nb = 0;
  shstnb(nb, inter);
  for (int ih = 1; ih <= kMaxHst; ++ih) {
    const int ix = ih;
    b.itypehst0(ih) = -1;
    b.ixhst0(ih) = ix;
    b.nbinhst0(ix) = 1;
    b.xbndhst0(0, ix) = 0.0f;
    b.xbndhst0(b.nbinhst0(ix), ix) = 10.0f;
    b.nxtichst0(ix) = 1;
    b.nxlabhst0(ix) = 1;
    b.nyextyphst0(ih) = 1;
    b.ymaxhst0(ih) = 10.0f;
    b.yminhst0(ih) = 0.0f;
    b.nytichst0(ih) = 1;
    b.nylabhst0(ih) = 1;
    b.ipltypehst0(ih) = 1;
    b.iplstylehst0(ih) = 11;
    b.iplflcolhst0(ih) = 8;
    for (int l = 1; l <= kHstLabels; ++l) {
      b.onlabelhst0(l, ih) = (l == 5 || l == 8) ? 1 : 0;
      b.labelhst0(l, ih) = label25(kStoreLabels[static_cast<std::size_t>(l - 1)]);
    }
  }
}

void list_body(int imod) {
  const Blkhst8& b = blkhst8;
  line(rule(43));
  line("      Global Histogram set up");
  line(rule(43));
  line_i3("maximum number of histograms ..:", kMaxHst);
  line_i3(imod == 3 ? "nb of histograms to use .....100" : "nb of histograms to use .......:", b.nusehst0);
  line(rule(43));
  line(imod >= 1 ? "|histo nb|        X label        |command|" : "|histo nb|    X label            |");
  line(rule(43));
  for (int ih = 1; ih <= b.nusehst0; ++ih) {
    std::string s = "|   " + fmt_i(ih, 2) + "   |" + fmt_a(b.labelhst0(5, ih), 23) + "|";
    if (imod >= 1) s += "  " + fmt_i(ih, 3) + "  |";
    line(s);
  }
  line(rule(43));
  line("EXIT .........................99");
  menutail();
}

void list_menu(int& imod, int inter) {
  const int mode = inter == 4 ? 4 : 2;
  for (;;) {
    submenuhead(kShstall);
    if (level_on(2)) list_body(imod);
    const int ich = menu_choice();
    if (ich == 99) return;
    if (ich == 100 && imod == 3) {
      int nb = blkhst8.nusehst0;
      shstnb(nb, mode);
    } else if (in_use(ich)) {
      shst1(ich, imod, mode);
    }
  }
}

}  // namespace

void shstall(int& imod, int inter) {
  if (is_reset(inter)) reset_store(inter);
  check_mod_switch(kShstall, imod, 0);
  if (!is_even(inter)) return;
  list_menu(imod, inter);
}

}  // namespace qor
