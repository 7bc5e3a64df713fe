// splotparam2 -- the plot attributes as a whole: the resets (mode 7 at every
// opening of a plot file) and the menu "SETTING PLOT ATTRIBUTES".
//   Modes: 4, 5, 8, 9 re-initialise the angle constants, the subplot scalings
//   and the colour table; 6, 7 rebuild the device transforms of the 35
//   subplots with their scalings kept; 4 to 7 reset every attribute while a
//   plot file is open (4, 6 asking); even modes then open the menu, with the
//   current values preselected for 0 to 3 and the initial ones otherwise.
//   Reads: iocom.   Writes: through the setters and the colour table.
#include <string>

#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kSplotparam2{"splotparam2", " 6.0", "14-05-2010"};

void reset(int mode) {
  const bool full = mode == 4 || mode == 5 || mode == 8 || mode == 9;
  const bool open = iocom.iplotopen == 1;
  if (full) trigoset();
  submenuhead(kSplotparam2);
  out1x("INITIALIZING PLOT PARAMETERS");
  out1x("INITIALIZING SUBPLOT SCALING");
  if (open) {
    out1x(" 1: CM <-> DE");
    scm2de();
  } else {
    out1x(" 1: CM <-> DE: untouched (plot file closed)");
  }
  if (!full) {
    out1x(" 2: US <-> CM unchanged");
    if (open) {
      out1x("    US <-> DE");
      for (int k = 1; k <= 35; ++k) {
        int isub = k;
        ssubplot(isub, 1);
        sus2de();
      }
    } else {
      out1x("    US <-> DE: untouched (plot file closed)");
    }
    int isub = 1;
    ssubplot(isub, mode == 6 ? 4 : 5);
  } else {
    out1x(" 2: US <-> CM");
    out1x(open ? "    US <-> DE" : "    US <-> DE: untouched (plot file closed)");
    const int m = mode % 2 == 0 ? 6 : 7;
    int isub = 1;
    ssubplot(isub, m);
    float xcm0 = 0.0f, ycm0 = 0.0f, xx = 0.0f, xy = 0.0f, yx = 0.0f, yy = 0.0f;
    sus2cm1(xcm0, ycm0, xx, xy, yx, yy, m);
    scolortable(mode == 4 || mode == 8 ? 4 : 5);
  }
  if (mode <= 7 && open) {
    const int m = mode == 4 || mode == 6 ? 4 : 5;
    float w = 0.0f, h = 0.0f, a = 0.0f, s = 0.0f;
    int style = 0, lc = 0, f = 0, j = 0, tc = 0, fs = 0, fc = 0, t = 0;
    slinewidth(w, m);
    slinestyle(style, m);
    slinecolor(lc, m);
    stextsize(h, m);
    stextfont(f, m);
    stextangle(a, m);
    stextalign(j, m);
    stextcolor(tc, m);
    sfillstyle(fs, m);
    sfillcolor(fc, m);
    ssymbolsize(s, m);
    ssymboltype(t, m);
  }
}

void menu_body(bool current) {
  out1x(rule(43));
  out1x("         SETTING PLOT ATTRIBUTES");
  out1x(rule(43));
  out1x("GET SETTINGS");
  out1x(std::string(" from currently stored..... 1 ") + (current ? "T" : "F"));
  out1x(std::string(" from initialisation....... 1 ") + (current ? "F" : "T"));
  out1x(rule(43));
  out1x("COLOR TABLE:");
  out1x(" nb of color ..............50");
  out1x(" rgb values ...............51");
  out1x(" color table ..............52");
  if (iocom.iplotopen == 1) {
    for (const char* l : {"LINE ATTRIBUTES:", " thickness ................10", " style ....................11",
                          " color ....................12", "POLYGON FILL ATTRIBUTES:",
                          " interior style ...........20", " interior color ...........21", "TEXT ATTRIBUTES:",
                          " font .....................30", " size .....................31",
                          " justification ............32", " angle ....................33",
                          " color ....................34", "SYMBOL ATTRIBUTES:", " type .....................40",
                          " size .....................41"}) {
      out1x(l);
    }
  } else {
    out1x("THE PLOT IS CLOSED:");
    out1x(" => OTHER SETTINGS WILL BE RESET");
    out1x("    UPON PLOT OPENING");
  }
  out1x(rule(43));
  out1x("EXIT THIS SET UP  .........99");
}

// Answer 51: the table, then one colour to edit.
void edit_one_colour(int m) {
  int n = 0;
  scolornb(n, 3);
  out1x(rule(43));
  std::string head = "|index|" + fmt_a("name", 10) + "|";
  for (const char* w : {"red%", "green%", "blue%"}) head += std::string(" ") + fmt_a(w, 6) + " |";
  out1x(head);
  for (int i = 0; i <= plt2blk.ncolor; ++i) {
    int c = i;
    std::string name(45, ' ');
    float r = 0.0f, g = 0.0f, b = 0.0f;
    scolorrgb(c, name, r, g, b, 3);
    std::string row = "| " + fmt_i(i, 3) + " |" + padded(name, 10) + "|";
    for (float v : {r, g, b}) row += " " + fmt_f(v, 6, 1) + " |";
    out1x(row);
  }
  out1x(rule(43));
  int c = 0;
  int ierr = 0;
  inintegvin1(c, "index of color to modify", 0, plt2blk.ncolor, ierr);
  std::string name(45, ' ');
  float r = 0.0f, g = 0.0f, b = 0.0f;
  scolorrgb(c, name, r, g, b, m);
}

// Answers 10 to 41: the attribute setters, only while a plot file is open.
bool attribute_answer(int choice, int m) {
  float x = 0.0f;
  int k = 0;
  switch (choice) {
    case 10: slinewidth(x, m); return true;
    case 11: slinestyle(k, m); return true;
    case 12: slinecolor(k, m); return true;
    case 20: sfillstyle(k, m); return true;
    case 21: sfillcolor(k, m); return true;
    case 30: stextfont(k, m); return true;
    case 31: stextsize(x, m); return true;
    case 32: stextalign(k, m); return true;
    case 33: stextangle(x, m); return true;
    case 34: stextcolor(k, m); return true;
    case 40: ssymboltype(k, m); return true;
    case 41: ssymbolsize(x, m); return true;
    default: return false;
  }
}

}  // namespace

void splotparam2(int mode) {
  if (mode >= 4 && mode <= 9) reset(mode);
  if (mode % 2 != 0) return;
  bool current = mode >= 0 && mode <= 3;
  for (;;) {
    submenuhead(kSplotparam2);
    if (level_on(2)) {
      menu_body(current);
      menutail();
    }
    int choice = 99;
    int ierr = 0;
    inintegdef(choice, padded("your choice", 45), 99, ierr);
    const int m = current ? 2 : 4;
    if (choice == 99) return;
    if (choice == 1) {
      inlogicdef(current, "whether to use current(1) or initial(0) parameters", current, ierr);
    } else if (choice == 50) {
      // Also with the plot file closed: the number of colours is no
      // attribute of the file.
      int n = 0;
      scolornb(n, m);
    } else if (choice == 51) {
      edit_one_colour(m);
    } else if (choice == 52) {
      scolortable(m);
    } else if (iocom.iplotopen == 1) {
      attribute_answer(choice, m);
    }
  }
}

}  // namespace qor
