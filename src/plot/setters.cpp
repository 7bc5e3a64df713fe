// setters -- the plot attribute records and their eleven value setters.
//   Every setter runs, in order: fetch (2, 3) or reset (4, 5; 5 prints its
//   head and initialisation line), range check, menu (0, 2, 4), store (0..5)
//   with its hand-over to the device; any other mode stores nothing.
//   Reads: iocom (plot-open flag, level 2), plt2blk.ncolor.
//   Writes: plt2blk, psparams.ipsfont; the open plot file (line width, the
//   stroke before a font change).
#include <string>
#include <string_view>

#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

// The current plot attributes that the setters read and write; pltcharblk provides the colour
// names through colornam.
Plt2blk plt2blk;
Pltcharblk pltcharblk;

namespace {

// Identities passed to each setter's menu, warning and no-action heads.
constexpr Ident kSlinewidth{"slinewidth", " 5.2", "19-03-2009"};
constexpr Ident kSlinecolor{"slinecolor", " 2.4", "16-03-2009"};
constexpr Ident kSfillstyle{"sfillstyle", " 3.2", "16-03-2009"};
constexpr Ident kSfillcolor{"sfillcolor", " 2.7", "16-03-2009"};
constexpr Ident kStextfont{"stextfont", " 2.1", "20-03-2009"};
constexpr Ident kStextsize{"stextsize", " 7.1", "2013-04-06"};
constexpr Ident kStextalign{"stextalign", " 2.3", "16-03-2009"};
constexpr Ident kStextangle{"stextangle", " 2.1", "16-03-2009"};
constexpr Ident kStextcolor{"stextcolor", " 2.4", "16-03-2009"};
constexpr Ident kSsymbolsize{"ssymbolsize", " 2.8", "26-03-2009"};

// Defaults of a plot opening.
constexpr float kLineThick = 0.02f;
// Text height and symbol size that modes 4 and 5 install.
constexpr float kTextHeight = 0.5f;
constexpr float kSymbolSize = 0.4f;

// Message values: reals in 8 columns with 3 decimals, integers in 6.
std::string r8(float x) { return " " + fmt_f(x, 8, 3); }
// Both message helpers put a blank before the number so it separates from the label text.
std::string i6(int v) { return " " + fmt_i(v, 6); }

// Modes 2 and 3 start from the stored value, 4 and 5 from the default, and 0, 2 and 4 open a menu.
// Modes 0 to 5 store; any other mode passes through the checks and then only warns.
bool fetches(int mode) { return mode == 2 || mode == 3; }
bool resets(int mode) { return mode == 4 || mode == 5; }
bool asks(int mode) { return mode == 0 || mode == 2 || mode == 4; }
bool stores(int mode) { return mode >= 0 && mode <= 5; }

void no_action(const Ident& id, int mode) {
  no_action_warning(id, {"inter =" + i6(mode)});
}

// The menu frame of a setter: head, dashes, title, dashes.
void menu_top(const Ident& id, std::string_view title) {
  submenuhead(id);
  out1x(rule(43));
  out1x(title);
  out1x(rule(43));
}

// The three colour setters share one routine; they differ in identity,
// field, default, titles and initialisation line.
struct ColourSetter {
  // field selects which integer of plt2blk the setter uses. initial is the colour installed by
  // modes 4 and 5.
  const Ident& id;
  int Plt2blk::*field;
  int initial;
  std::string_view title;
  std::string_view init_line;
};

void set_colour(const ColourSetter& s, int& c, int mode) {
  if (fetches(mode)) c = plt2blk.*s.field;
  if (resets(mode)) {
    c = s.initial;
    if (mode == 5) {
      submenuhead(s.id);
      out1x(std::string(s.init_line) + " " + padded(pltcharblk.colornam(c), 8));
    }
  }
  const int ncolor = plt2blk.ncolor;
  // The colour check runs in every mode, including fetched values. Too large a number wraps modulo
  // ncolor + 1, with 0 turned into 1. For example, with ncolor 8, colour 12 becomes 3 and colour 9
  // becomes 1.
  if (c > ncolor) {
    warninghead(s.id);
    out1x("trying to set color nb =" + i6(c));
    out1x("when max color nb      =" + i6(ncolor));
    c = c % (ncolor + 1);
    if (c == 0) c = 1;
    out1x("===> RESET color nb    =" + i6(c));
    warningtail00();
  } else if (c < 0) {
    warninghead(s.id);
    out1x("trying to set color nb =" + i6(c));
    out1x("when min color nb      = 0");
    c = 1;
    out1x("===> RESET color nb    =" + i6(c));
    warningtail00();
  }
  if (asks(mode)) {
    menu_top(s.id, s.title);
    // Shows the stored colour beside the candidate c, which may already be the wrapped value.
    out1x("current value:" + i6(plt2blk.*s.field));
    out1x("new     value:" + i6(c));
    // Lists every index from 0 through ncolor, so ncolor + 1 names.
    for (int i = 0; i <= plt2blk.ncolor; ++i) {
      out1x(padded(pltcharblk.colornam(i), 8) + rule(17, '.') + fmt_i(i, 3));
    }
    menutail();
    int ierr = 0;
    inintegvindef(c, "your choice", c, 0, plt2blk.ncolor, ierr);
  }
  if (stores(mode)) {
    plt2blk.*s.field = c;
  } else {
    no_action(s.id, mode);
  }
}

// Line and text colours start at colour 1, fill at colour 8.
const ColourSetter kLineColour{kSlinecolor, &Plt2blk::linecolor, 1, "     LINE COLOR", "INITIALISING LINE COLOR TO:"};
const ColourSetter kFillColour{kSfillcolor, &Plt2blk::fillcolor, 8, "     FILL COLOR", "INITIALISING FILL COLOR TO:"};
const ColourSetter kTextColour{kStextcolor, &Plt2blk::textcolor, 1, "TEXT COLOR", "INITIALISING TEXT COLOR TO:"};

}  // namespace

void slinewidth(float& w, int mode) {
  if (fetches(mode)) w = plt2blk.linethick;
  if (resets(mode)) {
    w = kLineThick;
    if (mode == 5) {
      submenuhead(kSlinewidth);
      out1x("INITIALISING LINE THICKNESS TO:" + r8(w) + " cm");
    }
  }
  // Open below, closed above: (0.01, 1000] cm.
  if ((mode == 0 || mode == 1) && (w <= 0.01f || w > 1000.0f)) {
    warninghead(kSlinewidth);
    out1x("LINE THICKNESS OUT OF RANGE:");
    out1x(" line thickness (cm) =" + r8(w));
    out1x(" min =" + r8(0.01f));
    out1x(" max =" + r8(1000.0f));
    w = kLineThick;
    out1x("==> RESET line thickness =" + r8(w));
    warningtail00();
  }
  if (asks(mode)) {
    menu_top(kSlinewidth, "          LINE THICKNESS");
    out1x("present value in cm ......." + r8(w));
    menutail();
    int ierr = 0;
    inrealvindef(w, "line thickness in cm", w, 0.01f, 1000.0f, ierr);
  }
  // Returning here also skips the device hand-over below.
  if (!stores(mode)) {
    no_action(kSlinewidth, mode);
    return;
  }
  plt2blk.linethick = w;
  // With no plot file there is nothing to write the width to: the next
  // opening sets it again.
  if (iocom.iplotopen == 1) {
    // wpt is filled by lengthcm2de from the width in centimetres, then handed to intslinewidth.
    float wpt = 0.0f;
    lengthcm2de(wpt, w);
    intslinewidth(wpt);
  }
}

void slinestyle(int&, int) {}

void slinecolor(int& c, int mode) { set_colour(kLineColour, c, mode); }
void sfillcolor(int& c, int mode) { set_colour(kFillColour, c, mode); }
void stextcolor(int& c, int mode) { set_colour(kTextColour, c, mode); }

void sfillstyle(int& s, int mode) {
  if (fetches(mode)) s = plt2blk.fillstyle;
  if (resets(mode)) {
    s = 1;
    if (mode == 5) {
      submenuhead(kSfillstyle);
      out1x("INITIALISING FILL STYLE TO: filled");
    }
  }
  // Checked for every mode except fetch and reset. A style above 1 keeps its parity, so 3 becomes
  // 1 and 4 becomes 0; a negative style becomes 1.
  if (!fetches(mode) && !resets(mode)) {
    if (s > 1) {
      warninghead(kSfillstyle);
      out1x("trying to set style nb =" + i6(s));
      out1x("max style nb =" + i6(1));
      s = s % 2;
      out1x("===> RESET style nb =" + i6(s));
      warningtail00();
    } else if (s < 0) {
      warninghead(kSfillstyle);
      out1x("trying to set nb of style  =" + i6(s));
      out1x("min style nb = 0");
      s = 1;
      out1x("===> RESET style nb =" + i6(s));
      warningtail00();
    }
  }
  if (asks(mode)) {
    menu_top(kSfillstyle, "     POLYGON FILL STYLES");
    out1x("currently stored   :" + i6(plt2blk.fillstyle));
    out1x("suggested new value:" + i6(s));
    out1x("hollow ....................0");
    out1x("filled ....................1");
    menutail();
    int ierr = 0;
    inintegvindef(s, "your choice", s, 0, 1, ierr);
  }
  if (stores(mode)) {
    plt2blk.fillstyle = s;
  } else {
    no_action(kSfillstyle, mode);
  }
}

void stextfont(int& f, int mode) {
  static constexpr const char* kFontLines[16] = {
      "Helvetica..................1", "Helvetica-Bold.............2", "Helvetica-Oblique..........3",
      "Helvetica-BoldOblique......4", "Times-Roman................5", "Times-Bold.................6",
      "Times-Italic...............7", "Times-BoldItalic...........8", "Courier....................9",
      "Courier-Bold..............10", "Courier-Oblique...........11", "Courier-BoldOblique.......12",
      "Symbol....................13", "Symbol-Bold...............14", "Symbol-Oblique............15",
      "Symbol-BoldOblique........16"};
  if (fetches(mode)) f = plt2blk.ifont;
  if (resets(mode)) {
    f = 1;
    if (mode == 5) {
      submenuhead(kStextfont);
      out1x("INITIALISING TEXT FONT TO: 1 = Helvetica");
    }
  }
  if (asks(mode)) {
    menu_top(kStextfont, "         TEXT FONT");
    out1x("present value.............." + i6(f));
    for (const char* l : kFontLines) out1x(l);
    menutail();
    int ierr = 0;
    inintegvindef(f, "your choice", f, 1, 16, ierr);
  }
  // Checked after the menu and in every mode, including a fetched font. A number outside 1..16
  // stores nothing and strokes no path.
  if (f < 1 || f > 16) {
    no_action_warning(kStextfont, {"font number =" + i6(f)});
    return;
  }
  if (!stores(mode)) {
    no_action(kStextfont, mode);
    return;
  }
  plt2blk.ifont = f;
  // The font is also copied to the PostScript parameters.
  psparams.ipsfont = f;
  // The new font applies to what follows: a pending path is ended first.
  psstrokepath();
}

void stextsize(float& h, int mode) {
  if (fetches(mode)) h = plt2blk.textheight;
  if (resets(mode)) {
    h = kTextHeight;
    if (mode == 5) {
      submenuhead(kStextsize);
      out1x("INITIALISING TEXT SIZE TO:" + r8(h) + " cm");
    }
  }
  // Only modes 0 and 1 are checked. A height at or below the minimum is raised to 0.02, and one
  // above the maximum returns to kTextHeight; for example, 0.01 becomes 0.02 and 2000 becomes 0.5.
  if ((mode == 0 || mode == 1) && (h <= 0.02f || h > 1000.0f)) {
    warninghead(kStextsize);
    out1x("TEXT HEIGHT (cm) OUT OF RANGE:");
    out1x(" text height =" + r8(h));
    out1x(" min         =" + r8(0.02f));
    out1x(" max         =" + r8(1000.0f));
    h = h <= 0.02f ? 0.02f : kTextHeight;
    out1x("==> RESET text height =" + r8(h));
    warningtail00();
  }
  if (asks(mode)) {
    menu_top(kStextsize, "                TEXT SIZE");
    out1x("present value in cm .........." + r8(h));
    menutail();
    int ierr = 0;
    inrealvindef(h, "text height in cm", h, 0.02f, 1000.0f, ierr);
  }
  if (!stores(mode)) {
    no_action(kStextsize, mode);
    return;
  }
  plt2blk.textheight = h;
  // With the plot closed the height is still stored, but it is not handed to the device, and a
  // warning says so.
  if (iocom.iplotopen == 1) {
    intstextsize(h);
  } else {
    warninghead(kStextsize);
    out1x("inter =" + i6(mode));
    out1x("Attempting to set textsize with");
    out1x("a closed plot file");
    out1x("===> Value stored but no further call to lib");
    warningtail00();
  }
}

void stextalign(int& j, int mode) {
  static constexpr const char* kBody[15] = {
      "",  // dashes
      "          SETTING TEXT ALIGNMENT",
      "",  // dashes
      " |just| indicates where the x,y point",
      "      is relative to the textstring",
      " if just < 0 leading and trailing blanks",
      "      will be ignored",
      " ",
      "   9              10              11",
      "   |---------------|---------------|",
      "   5<==textstring==6==============>7",
      "   |---------------|---------------|",
      "   1               2               3",
      " ",
      ""};  // dashes
  if (fetches(mode)) j = plt2blk.justif;
  if (resets(mode)) {
    j = -1;
    if (mode == 5) {
      submenuhead(kStextalign);
      out1x("INITIALISING TEXT ALIGNMENT TO: -1");
      out1x("=====> left-bottom trimmed");
    }
  }
  // Fetched and reset codes skip this range check; any other code outside -11..11 becomes -1.
  if (!fetches(mode) && !resets(mode) && (j < -11 || j > 11)) {
    warninghead(kStextalign);
    out1x("trying to set justif =" + i6(j));
    out1x("justif must be in [-11,11]");
    j = -1;
    out1x("===> RESET justif =" + i6(j));
    warningtail00();
  }
  if (asks(mode)) {
    submenuhead(kStextalign);
    for (int i = 0; i < 15; ++i) {
      const bool dashes = i == 0 || i == 2 || i == 14;
      // The empty body entries 0, 2 and 14 print as rules of dashes; the others are padded to 43
      // columns.
      out1x(dashes ? rule(43) : padded(kBody[i], 43));
    }
    out1x("currently stored   :" + i6(plt2blk.justif));
    out1x("suggested new value:" + i6(j));
    menutail();
    int ierr = 0;
    inintegvindef(j, "value of just", j, -11, 11, ierr);
  }
  if (!stores(mode)) {
    no_action(kStextalign, mode);
    return;
  }
  // Codes 0, 4 and 8 name no horizontal anchor.
  if (j == 0 || j == -4 || j == -8 || j == 4 || j == 8) {
    warninghead(kStextalign);
    out1x("just =" + i6(j));
    // Applies in every storing mode, fetched codes included. 4 and 8 become 1, while 0, -4 and -8
    // become -1.
    j = j > 0 ? 1 : -1;
    out1x("===> RESET just =" + i6(j));
    warningtail00();
  }
  plt2blk.justif = j;
}

// The angle has no range check: any real, in degrees, is stored.
void stextangle(float& a, int mode) {
  if (fetches(mode)) a = plt2blk.textangle;
  if (resets(mode)) {
    a = 0.0f;
    if (mode == 5) {
      submenuhead(kStextangle);
      out1x("INITIALISING TEXT ANGLE TO: 0.0");
    }
  }
  if (asks(mode)) {
    menu_top(kStextangle, "         TEXT ANGLE (degrees)");
    out1x("currently stored   :" + r8(plt2blk.textangle));
    out1x("suggested new value:" + r8(a));
    menutail();
    int ierr = 0;
    inrealdef(a, "text angle in degrees", a, ierr);
  }
  if (stores(mode)) {
    plt2blk.textangle = a;
  } else {
    no_action(kStextangle, mode);
  }
}

void ssymbolsize(float& s, int mode) {
  if (fetches(mode)) s = plt2blk.symbsize;
  if (resets(mode)) {
    s = kSymbolSize;
    if (mode == 5) {
      submenuhead(kSsymbolsize);
      out1x("INITIALISING SYMBOL SIZE (cm) =" + r8(s));
    }
  }
  if (asks(mode)) {
    submenuhead(kSsymbolsize);
    // The menu frame prints only at level 2, but the prompt is always asked in menu modes. The
    // size has no range check.
    if (level_on(2)) {
      out1x(rule(43));
      out1x("SYMBOL SIZE (cm):");
      out1x(rule(43));
      out1x("currently stored size =" + r8(plt2blk.symbsize));
      out1x("ready to  store  size =" + r8(s));
      menutail();
    }
    int ierr = 0;
    inrealdef(s, "symbol size in cm", s, ierr);
  }
  if (stores(mode)) {
    plt2blk.symbsize = s;
  } else {
    no_action(kSsymbolsize, mode);
  }
}

}  // namespace qor
