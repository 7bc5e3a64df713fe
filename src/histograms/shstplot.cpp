// shstplotype, shstplotstyle, shstfillcolor -- how a histogram is drawn:
// plot type (1 X-Y, 2..9 roses), plot style (0, 1, 10, 11, 12) and the fill
// colour of the filled styles.
//   A refused histogram number: error block, no action.  4, 5 reset (1, 11,
//   8); 2, 3 fetch; other modes check the caller's type or style (outside the
//   codes: warning block, the default; the mode is kept).  The fill colour
//   goes through the plot's fill-colour setter, which corrects an index that
//   does not fit the colour table; the plot's own fill colour is restored
//   before returning.  Even modes run the menu.
//   Reads/writes: blkhst8 (ipltypehst0, iplstylehst0, iplflcolhst0).
#include <array>
#include <string_view>

#include "histograms/histograms.hpp"
#include "histograms/hst_detail.hpp"
#include "plot/draw.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

using namespace hst_detail;

constexpr Ident kShstplotype{"shistoploty", "4.4", "03-09-2009"};
constexpr Ident kShstplotstyle{"shistoplost", "2.4", "03-09-2009"};
constexpr Ident kShstfillcolor{"shistofillc", "1.4", "03-09-2009"};

// Printed in array order under the rose heading, so entry k must stay the line for plot type k + 2
// (X direct is 2, -Y retrograde is 9).
constexpr std::array<std::string_view, 8> kRoseLines = {
    "   X    direct ................2", "   X    retrograde ............3", "   Y    direct ................4",
    "   Y    retrograde ............5", "  -X    direct ................6", "  -X    retrograde ............7",
    "  -Y    direct ................8", "  -Y    retrograde ............9",
};

struct StyleLine {
  int code;
  std::string_view text;
};
// Both is_style and the style menu read this table, so a code added here is listed and accepted at
// once; line_style_codes prints its ranges by hand and would not follow.
constexpr std::array<StyleLine, 5> kStyles = {{
    {0, " Outline top line .............0"},
    {1, " Outline line going to zero ...1"},
    {10, " One global polygon ..........10"},
    {11, " One rectangle per bin .......11"},
    {12, " One rectangle per data ......12"},
}};

// Linear search of the style table: 5 and 13 give false, 10 gives true.
bool is_style(int s) {
  for (const StyleLine& l : kStyles) {
    if (l.code == s) return true;
  }
  return false;
}

// " [   0 ,   1 ]U[  10 ,  12 ]"
void line_style_codes() {
  line("[ " + fmt_i(0, 3) + " , " + fmt_i(1, 3) + " ]U[ " + fmt_i(10, 3) + " , " + fmt_i(12, 3) + " ]");
}

// With reset true it reports the default 1 that the caller then stores; the type menu passes false
// because a refused answer leaves the pending type unchanged.
void type_refused(int iptype, bool reset) {
  warninghead(kShstplotype);
  line_i3("plot type =", iptype);
  line("outside");
  line_range("[", 1, 9);
  if (reset) {
    line_i3("==> RESET plot type =", 1);
  } else {
    line("==> NO ACTION");
  }
  warningtail00();
}

void type_menu(int& iptype, int ihst) {
  for (;;) {
    submenuhead(kShstplotype);
    if (level_on(2)) {
      line(rule(43));
      line("Plot type setting");
      line(rule(43));
      menu_hst_lines("Histogram nb            :", ihst);
      line(rule(43));
      line_i3("Current plot type       :", blkhst8.ipltypehst0(ihst));
      line_i3("New     plot type       :", iptype);
      line(rule(43));
      line("Type of plot ..............command");
      line("Standard X-Y histogram ........1");
      line("Polar (rose) diagram:");
      line(" Origin   Angle");
      line("  axis  direction");
      for (std::string_view l : kRoseLines) line(l);
      line(rule(43));
      line("SET & EXIT ...................99");
      menutail();
    }
    const int ich = menu_choice();
    if (ich == 99) return;
    // 99 is tested first and never becomes a type; an answer such as 12 gets the warning and the
    // loop shows the menu again with iptype unchanged.
    if (ich >= 1 && ich <= 9) {
      iptype = ich;
    } else {
      type_refused(ich, false);
    }
  }
}

// A style outside 0..12 shows the range [0,12]; one of 2..9 the codes.
void style_refused(int istyle, bool reset) {
  warninghead(kShstplotstyle);
  line_i3("plot style =", istyle);
  line("outside");
  // Only shstplotstyle calls this, always with reset true; the style menu writes its own block,
  // which always shows the code ranges.
  if (istyle < 0 || istyle > 12) {
    line_range("[", 0, 12);
  } else {
    line_style_codes();
  }
  if (reset) {
    line_i3("==> RESET plot style =", 11);
  } else {
    line("==> NO ACTION");
  }
  warningtail00();
}

void style_menu(int& istyle, int ihst) {
  for (;;) {
    submenuhead(kShstplotstyle);
    if (level_on(2)) {
      line(rule(43));
      line("Plot style setting");
      line(rule(43));
      menu_hst_lines("Histogram nb            :", ihst);
      line(rule(43));
      line_i3("Current plot style      :", blkhst8.iplstylehst0(ihst));
      line_i3("New     plot style      :", istyle);
      line(rule(43));
      line("Plot Style ................command");
      for (const StyleLine& l : kStyles) line(l.text);
      line(rule(43));
      line("SET & EXIT ...................99");
      menutail();
    }
    const int ich = menu_choice();
    if (ich == 99) return;
    // A refused answer leaves istyle as it was, so SET & EXIT then stores the last accepted style.
    if (is_style(ich)) {
      istyle = ich;
    } else {
      // the menu refuses every non-code with the range of the codes
      warninghead(kShstplotstyle);
      line_i3("plot style =", ich);
      line("outside");
      line_style_codes();
      line("==> NO ACTION");
      warningtail00();
    }
  }
}

void colour_menu(int& icol, int ihst) {
  for (;;) {
    submenuhead(kShstfillcolor);
    if (level_on(2)) {
      line(rule(43));
      line("Plot fill color setting");
      line(rule(43));
      menu_hst_lines("Histogram nb            :", ihst);
      line(rule(43));
      line_i3("Current fill color      :", blkhst8.iplflcolhst0(ihst));
      line_i3("New     fill color      :", icol);
      line(rule(43));
      line("Change new fill color .......100");
      line(rule(43));
      line("SET & EXIT ...................99");
      menutail();
    }
    const int ich = menu_choice();
    if (ich == 99) return;
    if (ich == 100) {
      // The menu does no range check of its own; the plot's fill-colour setter handles the answer
      // and may change icol, which the next pass shows as the new colour.
      sfillcolor(icol, 0);
    } else {
      warninghead(kShstfillcolor);
      line("Unexpected answer ==> NO ACTION");
      warningtail00();
    }
  }
}

}  // namespace

void shstplotype(int& iptype, int ihst, int inter) {
  // A refused histogram number returns before any write, so iptype and blkhst8 keep their values.
  if (!accept_or_no_action(kShstplotype, ihst)) return;
  if (is_reset(inter)) {
    iptype = 1;
  } else if (is_fetch(inter)) {
    iptype = blkhst8.ipltypehst0(ihst);
  } else if (iptype < 1 || iptype > 9) {
    type_refused(iptype, true);
    iptype = 1;
  }
  if (is_even(inter)) type_menu(iptype, ihst);
  // The write happens in every mode, including fetch, where it stores back the value just read.
  blkhst8.ipltypehst0(ihst) = iptype;
}

void shstplotstyle(int& istyle, int ihst, int inter) {
  if (!accept_or_no_action(kShstplotstyle, ihst)) return;
  if (is_reset(inter)) {
    istyle = 11;
  } else if (is_fetch(inter)) {
    istyle = blkhst8.iplstylehst0(ihst);
  } else if (!is_style(istyle)) {
    style_refused(istyle, true);
    istyle = 11;
  }
  if (is_even(inter)) style_menu(istyle, ihst);
  blkhst8.iplstylehst0(ihst) = istyle;
}

void shstfillcolor(int& icol, int ihst, int inter) {
  if (!accept_or_no_action(kShstfillcolor, ihst)) return;
  int saved = 0;
  // saved is filled before icol is applied, so the final call at the end can put back the colour
  // the plot had on entry.
  sfillcolor(saved, 3);
  if (is_reset(inter)) {
    icol = 8;
  } else if (is_fetch(inter)) {
    icol = blkhst8.iplflcolhst0(ihst);
  }
  // Runs in every mode, so even a plain set passes icol through the setter before the menu shows
  // it and the store records it.
  sfillcolor(icol, 1);
  if (is_even(inter)) colour_menu(icol, ihst);
  blkhst8.iplflcolhst0(ihst) = icol;
  // Restoring last means that setting a histogram's colour does not leave that colour active for
  // later drawing.
  sfillcolor(saved, 1);
}

}  // namespace qor
