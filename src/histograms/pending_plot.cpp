// pending_plot -- TEMPORARY stand-in of the plot layer's fill-colour setter
// and colour table (see pending_plot.hpp); deleted when plot/draw.hpp
// provides them.
#include "histograms/pending_plot.hpp"

#include <array>
#include <string>
#include <string_view>

#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kSfillcolor{"sfillcolor", " 2.7", "16-03-2009"};

constexpr std::array<std::string_view, 13> kStandardNames = {
    "White-bkg", "Black", "Red", "Green", "Blue", "Cyan", "Magenta", "Yellow", "Grey20", "Grey30", "Grey40",
    "Grey50", "Grey70"};

// The standard table is in place from the start (see the header).
struct ColourState {
  // ncolor is the highest valid colour index: 12 gives indices 0..12, one for each of the 13
  // standard names.
  int ncolor = 12;
  int fillcolor = 0;
};
ColourState g_colour;

// The index must lie in 0..12 to stay inside the name table. The name is padded to 8 characters.
std::string colour_name(int i) { return padded(kStandardNames[static_cast<std::size_t>(i)], 8); }

void line_i6(std::string_view text, int v) { out1x(std::string(text) + " " + fmt_i(v, 6)); }

}  // namespace

void scolortable(int mode) {
  // Only modes 4 and 5 act, restoring the highest index to 12.
  if (mode == 4 || mode == 5) g_colour.ncolor = 12;
}

// The steps run in this order: fetch (modes 2, 3) or reset to 8 (modes 4, 5), then the range
// correction, then the menu (modes 0, 2, 4), then the value is stored (modes 0..5).
void sfillcolor(int& icol, int inter) {
  ColourState& c = g_colour;
  if (inter == 2 || inter == 3) icol = c.fillcolor;
  if (inter == 4 || inter == 5) {
    icol = 8;
    if (inter == 5) {
      submenuhead(kSfillcolor);
      out1x("INITIALISING FILL COLOR TO: " + colour_name(8));
    }
  }
  if (icol > c.ncolor) {
    warninghead(kSfillcolor);
    line_i6("trying to set color nb =", icol);
    line_i6("when max color nb      =", c.ncolor);
    // With ncolor 12, icol 15 becomes 15 mod 13 = 2, and icol 13 becomes 0 and then 1.
    icol %= c.ncolor + 1;
    if (icol == 0) icol = 1;
    line_i6("===> RESET color nb    =", icol);
    warningtail00();
  } else if (icol < 0) {
    warninghead(kSfillcolor);
    line_i6("trying to set color nb =", icol);
    out1x("when min color nb      = 0");
    icol = 1;
    line_i6("===> RESET color nb    =", icol);
    warningtail00();
  }
  if (inter == 0 || inter == 2 || inter == 4) {
    submenuhead(kSfillcolor);
    const std::string dashes(43, '-');
    out1x(dashes);
    out1x("     FILL COLOR");
    out1x(dashes);
    line_i6("current value:", c.fillcolor);
    line_i6("new     value:", icol);
    for (int i = 0; i <= c.ncolor; ++i) out1x(colour_name(i) + std::string(17, '.') + fmt_i(i, 3));
    menutail();
    int ierr = 0;
    // The answer is limited to 0..ncolor, and the corrected icol is offered as the default.
    inintegvindef(icol, "your choice", icol, 0, c.ncolor, ierr);
  }
  if (inter >= 0 && inter <= 5) {
    c.fillcolor = icol;
    return;
  }
  // Any other mode still has icol corrected above, but the stored colour stays unchanged.
  warninghead(kSfillcolor);
  line_i6("inter =", inter);
  out1x("===> NO ACTION");
  warningtail00();
}

}  // namespace qor
