// colortable -- the colour table: scolornb (number of colours and the
// colour-plot flag), scolorrgb (one colour), scolortable (the standard table,
// its menu and the colour table file).
//   Colour file, free format from unit 20: the number of colours, then
//   ncolor + 1 colour rows "index, red, green, blue, name" (percent); each
//   read starts on a new line, takes its values from as many lines as it
//   needs and passes over the rest of its last line.
//   Reads and writes: plt2blk (red, green, blue, ncolor, icolorplot),
//   pltcharblk.colornam; the line, fill and text colours when the number of
//   colours falls.
#include <array>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/commandfile.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kScolortable{"scolortable", " 1.3", "10-05-2009"};
constexpr Ident kScolornb{"scolornb", " 1.3", "12-07-2001"};
constexpr Ident kScolorrgb{"scolorgb", " 2.1", "16-03-2009"};

// Highest colour index: the tables hold indices 0 to kMaxColours, 13 entries, which is why
// scolortable reads 13 rows of kStandard and why scolornb clamps the number of colours to this.
constexpr int kMaxColours = 12;
// The unit opened by opef2, read by read_line and closed by unit_close; all three must name the
// same unit.
constexpr int kColourUnit = 20;

// Components are percentages, 0 to 100, as scolorrgb's prompts and range checks take them.
struct Colour {
  const char* name;
  float r, g, b;
};
// The standard table.
constexpr std::array<Colour, 13> kStandard{{{"White-bkg", 100, 100, 100},
                                            {"Black", 0, 0, 0},
                                            {"Red", 50, 0, 0},
                                            {"Green", 0, 50, 0},
                                            {"Blue", 0, 0, 50},
                                            {"Cyan", 0, 50, 50},
                                            {"Magenta", 50, 0, 50},
                                            {"Yellow", 50, 50, 0},
                                            {"Grey20", 80, 80, 80},
                                            {"Grey30", 70, 70, 70},
                                            {"Grey40", 60, 60, 60},
                                            {"Grey50", 50, 50, 50},
                                            {"Grey70", 30, 30, 30}}};
// The basic table of scolorrgb: colours 0, 1 and, from four colours on, 2-4.
constexpr std::array<Colour, 5> kBasic{{{"White-bkg", 100, 100, 100},
                                        {"Black", 0, 0, 0},
                                        {"Red", 100, 0, 0},
                                        {"Green", 0, 100, 0},
                                        {"Blue", 0, 0, 100}}};

// i3 and i4 give fixed-width numbers after a blank, for aligned menu columns; iv gives the bare
// number.
std::string i3(int v) { return " " + fmt_i(v, 3); }
std::string i4(int v) { return " " + fmt_i(v, 4); }
std::string iv(int v) { return " " + std::to_string(v); }

// Writes one index of the block directly, with no index reset and no menu; the name is padded to 8
// characters, as scolorrgb pads it.
void set_colour(int c, const Colour& k) {
  plt2blk.red(c) = k.r;
  plt2blk.green(c) = k.g;
  plt2blk.blue(c) = k.b;
  pltcharblk.colornam(c) = padded(k.name, 8);
}

// " |index|      name|  red% | green% |  blue% |"
std::string table_header() {
  // The widths match component_cells: each component is printed 6 wide under a 6-wide heading, so
  // the columns line up.
  std::string s = "|index|" + fmt_a("name", 10) + "|";
  for (const char* w : {"red%", "green%", "blue%"}) s += std::string(" ") + fmt_a(w, 6) + " |";
  return s;
}

std::string component_cells(int c) {
  std::string s;
  for (float v : {plt2blk.red(c), plt2blk.green(c), plt2blk.blue(c)}) s += " " + fmt_f(v, 6, 1) + " |";
  return s;
}

// ---------------------------------------------------------------------------
// The colour file: list-directed items from the next line on.
enum class Got { ok, end, bad };

// Reads `count` items from the next line on into `items`; the rest of the
// last line is passed over.  A null value or a slash is no value: bad.
Got read_items(int count, std::vector<ListItem>& items) {
  // Items gather across lines within one call; a call that needs 5 items may take 3 from one line
  // and 2 from the next.
  items.clear();
  std::string line;
  for (;;) {
    // Each read starts on a fresh line, so whatever was left on the line that completed the
    // previous read is never seen.
    const ReadResult r = read_line(kColourUnit, line);
    if (r == ReadResult::error) return Got::bad;
    if (r == ReadResult::end) return Got::end;
    // Carriage returns and tabs become blanks so that list_next_item separates values at them as
    // it does at spaces.
    for (char& ch : line) {
      if (ch == '\r' || ch == '\t') ch = ' ';
    }
    std::string_view rest = line;
    while (static_cast<int>(items.size()) < count) {
      ListItem it = list_next_item(rest, rest);
      // No further item on this line: the loop reads the next line and keeps the items already
      // found.
      if (!it.present) break;
      if (it.is_null || it.is_slash || it.bad) return Got::bad;
      items.push_back(std::move(it));
    }
    // Once count items are held, the read ends; further items on the same line are dropped.
    if (static_cast<int>(items.size()) == count) return Got::ok;
  }
}

// A quoted item is never taken as a number, even when its text reads as one.
bool as_int(const ListItem& it, int& v) { return !it.quoted && list_read_int(it.text, v) == ListRead::value; }
bool as_real(const ListItem& it, float& v) { return !it.quoted && list_read_real(it.text, v) == ListRead::value; }

// k counts reads, 1 for the count and 2 onward for the colour rows, not physical lines. The unit
// is closed here, so the caller must stop reading; colours already stored stay in the table.
void read_failed(Got why, int k, const std::string& name) {
  errorhead(kScolortable);
  if (why == Got::end) out1x("END OF FILE REACHED UNEXPECTEDLY");
  out1x("WHILE READING LINE NUMBER" + i4(k));
  unit_close(kColourUnit);
  out1x("Input file " + trimmed(name) + " is closed");
  errortail00();
}

void read_colour_file() {
  // Blank at each call: no name is proposed.  Held whole, however long.
  std::string name;
  opef2(name, "color table input", kColourUnit, "old", 0);
  int k = 1;
  std::vector<ListItem> items;
  Got got = read_items(1, items);
  int n = 0;
  if (got == Got::ok && !as_int(items[0], n)) got = Got::bad;
  if (got != Got::ok) {
    read_failed(got, k, name);
    return;
  }
  // Mode 1 opens no menu: a count above 12 or below 1 is reset with a warning. The rows then
  // follow the reset count: a file that says 20 gives 12 colours and 13 rows, indices 0 to 12.
  scolornb(n, 1);
  const int rows = plt2blk.ncolor + 1;
  for (int i = 0; i < rows; ++i) {
    ++k;
    // Each row is five items: index, red, green, blue and name.
    got = read_items(5, items);
    int c = 0;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    if (got == Got::ok && !(as_int(items[0], c) && as_real(items[1], r) && as_real(items[2], g) &&
                            as_real(items[3], b))) {
      got = Got::bad;
    }
    if (got != Got::ok) {
      read_failed(got, k, name);
      return;
    }
    std::string cname = items[4].text;
    // Mode 1 stores the row's values without a menu. The row's own index picks the slot, not the
    // row's position, so rows may come in any order and a repeated index overwrites the earlier
    // one; an index above ncolor is reset by scolorrgb.
    scolorrgb(c, cname, r, g, b, 1);
  }
  unit_close(kColourUnit);
  submenuhead(kScolortable);
  out1x("Input file " + trimmed(name) + " is closed");
  out1x("Could read up to:" + i4(kMaxColours) + " DATA");
  // Reports ncolor after any reset, which is one less than the rows read.
  out1x("Actually read   :" + i4(plt2blk.ncolor) + " DATA");
  menutail();
}

}  // namespace

// Modes 2 and 3 start from the stored count and ignore n; modes 4 and 5 force 4 colours and a
// colour plot; other modes take n, reset into 1 to 12. For example, n = 15 in mode 1 becomes 12,
// and n = 0 becomes 1.
void scolornb(int& n, int mode) {
  if (mode == 2 || mode == 3) n = plt2blk.ncolor;
  if (mode == 4 || mode == 5) {
    n = 4;
    plt2blk.ncolor = 4;
    plt2blk.icolorplot = 1;
    if (mode == 5) {
      submenuhead(kScolornb);
      out1x("INITIALIZING NUMBER OF COLORS TO:" + i3(n));
    }
  } else if (mode != 2 && mode != 3 && n > kMaxColours) {
    warninghead(kScolornb);
    out1x("trying to set nb of color  =" + i3(n));
    out1x("max nb of color  =" + i3(kMaxColours));
    n = kMaxColours;
    out1x("===> RESET nb of color =" + i3(n));
    warningtail00();
  } else if (mode != 2 && mode != 3 && n < 1) {
    warninghead(kScolornb);
    out1x("trying to set nb of color  =" + i3(n));
    out1x("min nb of color  = 1");
    n = 1;
    out1x("===> RESET nb of color =" + i3(n));
    warningtail00();
  }
  // Even modes open the menu. Choice 98 returns before anything below runs, so the block keeps its
  // old count; choice 99 applies n. Choice 10 accepts only 1 to 12.
  const bool even = mode % 2 == 0;
  if (even) {
    for (;;) {
      submenuhead(kScolornb);
      out1x("SETTING THE NUMBER OF COLORS:");
      out1x(rule(43));
      out1x("max nb of colors ................" + i3(kMaxColours));
      out1x("current nb of colors ............" + i3(plt2blk.ncolor));
      out1x("new nb of colors to apply .....10" + i3(n));
      out1x(rule(43));
      out1x("CANCEL AND EXIT ...............98");
      out1x("UPDATE AND EXIT ...............99");
      menutail();
      int choice = 99;
      int ierr = 0;
      inintegdef(choice, "your choice", 99, ierr);
      if (choice == 10) inintegvindef(n, "new nb of colors", n, 1, kMaxColours, ierr);
      if (choice == 98) return;
      if (choice == 99) break;
    }
  }
  // One colour means a black-and-white plot; any more mean a colour plot.
  plt2blk.icolorplot = n == 1 ? 0 : 1;
  if (mode == 5 || even) {
    out1x("NB of colors =" + i3(n) + (n == 1 ? " ==> Black & White plot" : " ==> Color plot"));
  }
  // The old count is kept so that a drop can be seen. Going from 12 to 4, for example, leads to
  // mode 3 calls of the line, fill and text colour setters, which the messages describe as
  // checking the current set-up against the new maximum.
  const int previous = plt2blk.ncolor;
  plt2blk.ncolor = n;
  if (n < previous) {
    out1x("The nb of colors has been reduced");
    out1x("==> checking current set up versus new max");
    int c = 0;
    slinecolor(c, 3);
    sfillcolor(c, 3);
    stextcolor(c, 3);
    out1x("==> checking done");
  }
}

// Modes 4 and 5 first load kBasic, but only as far as ncolor allows. With ncolor 2, only indices 0
// and 1 are loaded, and index 2 keeps whatever it held.
void scolorrgb(int& c, std::string& name, float& r, float& g, float& b, int mode) {
  if (mode == 4 || mode == 5) {
    submenuhead(kScolorrgb);
    out1x("INITIALIZING RGB: 4 COLORS + BKG");
    set_colour(0, kBasic[0]);
    if (plt2blk.ncolor >= 1) set_colour(1, kBasic[1]);
    if (plt2blk.ncolor >= 4) {
      for (int i = 2; i <= 4; ++i) set_colour(i, kBasic[static_cast<std::size_t>(i)]);
    }
  }
  // Checked in every mode: the index addresses the table.
  if (c > plt2blk.ncolor) {
    warninghead(kScolorrgb);
    out1x("trying to set color nb =" + iv(c));
    out1x("when nb of color  =" + iv(plt2blk.ncolor));
    // The modulo wraps the index into 0 to ncolor. With ncolor 4, c = 7 becomes 7 % 5 = 2, and c =
    // 5 becomes 0, the background. A negative index becomes 1.
    c = c % (plt2blk.ncolor + 1);
    out1x("===> RESET nb of color =" + iv(c));
    warningtail00();
  } else if (c < 0) {
    warninghead(kScolorrgb);
    out1x("trying to set nb of color  =" + iv(c));
    out1x("min nb of color  = 0");
    c = 1;
    out1x("===> RESET nb of color =" + iv(c));
    warningtail00();
  }
  // Modes 2 to 5 replace the arguments with the stored values of index c. Every other mode keeps
  // the arguments and passes each component, with the range 0 to 100, to crevin2.
  if (mode >= 2 && mode <= 5) {
    r = plt2blk.red(c);
    g = plt2blk.green(c);
    b = plt2blk.blue(c);
    name = pltcharblk.colornam(c);
  } else {
    int ierr = 0;
    crevin2("red (%)", r, 0.0f, 100.0f, "scolorgb", 0, ierr);
    crevin2("green (%)", g, 0.0f, 100.0f, "scolorgb", 0, ierr);
    crevin2("blue (%)", b, 0.0f, 100.0f, "scolorgb", 0, ierr);
  }
  // The menu opens in even modes. Choice 98 returns before the write at the end, so nothing
  // changes; choice 99 leaves the loop and writes.
  if (mode % 2 == 0) {
    for (;;) {
      submenuhead(kScolorrgb);
      out1x("SETTING RGB COLORS:");
      out1x(rule(43));
      out1x("max nb of colors ................" + iv(kMaxColours));
      out1x("current nb of colors ............" + iv(plt2blk.ncolor));
      out1x("color index ...................10" + iv(c));
      out1x("current color name .............. " + pltcharblk.colornam(c));
      out1x("new    color  name ............20 " + name);
      out1x(rule(43));
      std::string head = rule(7, ' ') + "|";
      for (const char* w : {"red%", "green%", "blue%"}) head += std::string(" ") + fmt_a(w, 6) + " |";
      out1x(head);
      out1x(fmt_a("current", 7) + "|" + component_cells(c));
      out1x(fmt_a("new", 7) + "|" + " " + fmt_f(r, 6, 1) + " |" + " " + fmt_f(g, 6, 1) + " |" + " " +
            fmt_f(b, 6, 1) + " |");
      out1x(rule(43));
      out1x("modify rgb setting ............30");
      out1x("CANCEL AND EXIT ...............98");
      out1x("UPDATE AND EXIT ...............99");
      menutail();
      int choice = 99;
      int ierr = 0;
      inintegdef(choice, "your choice", 99, ierr);
      // A new index does not reload the values: the "current" row shows what the new index holds,
      // while the "new" values stay as entered, and choice 99 writes them to the new index. The
      // menu offers indices 1 to ncolor.
      if (choice == 10) inintegvindef(c, "new color index", c, 1, plt2blk.ncolor, ierr);
      if (choice == 20) inchardef(name, "new color name", name, ierr);
      if (choice == 30) {
        inrealvindef(r, "red component (%)", r, 0.0f, 100.0f, ierr);
        inrealvindef(g, "green component (%)", g, 0.0f, 100.0f, ierr);
        inrealvindef(b, "blue component (%)", b, 0.0f, 100.0f, ierr);
      }
      if (choice == 98) return;
      if (choice == 99) break;
    }
  }
  // Every path that reaches this point writes, including modes 4 and 5, which write back the
  // values just read for index c.
  plt2blk.red(c) = r;
  plt2blk.green(c) = g;
  plt2blk.blue(c) = b;
  pltcharblk.colornam(c) = padded(name, 8);
}

// Modes 4 and 5 set 12 colours without a menu, then store kStandard entry i at index i for all 13
// entries through scolorrgb mode 1, which takes the given values. For that reason kBasic plays no
// part here.
void scolortable(int mode) {
  if (mode == 4 || mode == 5) {
    submenuhead(kScolortable);
    out1x("INITIALIZING COLOR TABLE:");
    out1x("0   -> BKG = WHITE");
    out1x("1   -> FRG = BLACK");
    out1x("2-4 -> RGB COLORS");
    out1x("5-7 -> CMY COLORS");
    int n = kMaxColours;
    scolornb(n, 1);
    for (int i = 0; i <= kMaxColours; ++i) {
      const Colour& k = kStandard[static_cast<std::size_t>(i)];
      int c = i;
      std::string name = k.name;
      float r = k.r, g = k.g, b = k.b;
      scolorrgb(c, name, r, g, b, 1);
    }
  }
  // Odd modes stop after any initialisation; even modes show the table until choice 99.
  if (mode % 2 != 0) return;
  for (;;) {
    submenuhead(kScolortable);
    out1x("SETTING COLOR TABLE");
    out1x(rule(43));
    out1x("Current nb of colors:" + i4(plt2blk.ncolor));
    out1x(rule(43));
    out1x(table_header());
    // Rows 0 to ncolor inclusive. After the count falls, indices above ncolor keep their values in
    // the block but are not listed.
    for (int i = 0; i <= plt2blk.ncolor; ++i) {
      out1x("| " + fmt_i(i, 3) + " |" + fmt_a(padded(pltcharblk.colornam(i), 8), 10) + "|" + component_cells(i));
    }
    out1x(rule(43));
    out1x("modify nb of colors ..........100");
    out1x("modify rgb color content .....200");
    out1x("read color table from file ...300");
    out1x(rule(43));
    out1x("EXIT ..........................99");
    menutail();
    int choice = 99;
    int ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    if (choice == 99) return;
    if (choice == 100) {
      int n = 0;
      scolornb(n, 2);
    } else if (choice == 200) {
      int c = 0;
      // Index 0, the background, can be picked here, although scolorrgb's own choice 10 starts at
      // 1.
      inintegvin1(c, "index of color to modify", 0, plt2blk.ncolor, ierr);
      std::string name;
      float r = 0.0f, g = 0.0f, b = 0.0f;
      // In mode 2 scolorrgb replaces these zeros and the empty name with the stored values of
      // index c.
      scolorrgb(c, name, r, g, b, 2);
    } else if (choice == 300) {
      // After the file is read, or the read fails, the loop shows the table again.
      read_colour_file();
    }
  }
}

}  // namespace qor
