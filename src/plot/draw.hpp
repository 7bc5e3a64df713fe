// plot/draw -- the middle plot layer: plot attributes and the colour table,
// the drawing primitives (lines, polygons, texts, symbols, circles, arrows),
// curve sampling and the run-information lines of a page.  Built on
// plot/device only; takes plain arrays, never a data set.
//
// Still a stand-in (standins.cpp): the symbol type.
#pragma once

#include <string>

#include "platform/farray.hpp"
#include "plot/device.hpp"

namespace qor {

// ---------------------------------------------------------------------------
// Record plt2blk -- the current plot attributes and the colour table.  Zero
// at start; the colour fields are installed at start-up (scolortable), the
// others at every opening of a plot file (splotparam2 mode 7).  The setters
// below are the only writers, except lastcolor (the device layer's cache).
struct Plt2blk {
  FArray1<float, 13, 0> red;    // red of colours 0..12, percent [standard table]
  FArray1<float, 13, 0> green;  // green, percent
  FArray1<float, 13, 0> blue;   // blue, percent
  float linethick = 0.0f;       // line thickness, cm [0.02]
  float textheight = 0.0f;      // text height, cm [0.5]
  float textangle = 0.0f;       // text angle, degrees counter-clockwise [0]
  float symbsize = 0.0f;        // symbol size, cm [0.4]
  int ncolor = 0;               // highest colour index in use, 1..12 [12]
  int lastcolor = 0;            // colour last written to the plot file (device cache)
  int icolorplot = 0;           // 1 colour plot, 0 black and white (ncolor 1) [1]
  int linecolor = 0;            // line colour index, 0..ncolor [1]
  int fillstyle = 0;            // polygon fill: 0 hollow, 1 filled [1]
  int fillcolor = 0;            // polygon fill colour index [8]
  int justif = 0;               // text justification, -11..11 [-1]
  int ifont = 0;                // font number 1..16 [1 Helvetica]
  int textcolor = 0;            // text colour index [1]
  int symbtype = 0;             // symbol type, negative = filled [1]
};
extern Plt2blk plt2blk;

// Record pltcharblk -- the texts of the plot state.
struct Pltcharblk {
  FArray1<std::string, 35> subplotitle;   // subplot titles, 20 characters; never set (blank)
  FArray1<std::string, 13, 0> colornam;   // colour names, 8 characters, blank-padded
};
extern Pltcharblk pltcharblk;

// ---------------------------------------------------------------------------
// Value setters s(value, mode): 0 ask with the caller's value as default,
// 1 set, 2 fetch and ask, 3 fetch, 4 reset and ask, 5 reset and print the
// initialisation line.  Out-of-range values are reported and replaced; the
// value argument returns what was stored.  Any other mode: "===> NO ACTION".
//   Reads: iocom (plot-open flag, levels), ncolor.   Writes: plt2blk.
void slinewidth(float& w, int mode);     // linethick, cm; (0.01, 1000]; handed to the open file
void slinestyle(int& style, int mode);   // no effect: lines are always solid
void slinecolor(int& c, int mode);       // linecolor, 0..ncolor
void sfillstyle(int& s, int mode);       // fillstyle, 0 hollow / 1 filled
void sfillcolor(int& c, int mode);       // fillcolor, 0..ncolor
void stextfont(int& f, int mode);        // ifont and psparams.ipsfont, 1..16
void stextsize(float& h, int mode);      // textheight, cm; (0.02, 1000]; handed to the device
void stextalign(int& j, int mode);       // justif, -11..11 (0, +-4, +-8 refused)
void stextangle(float& a, int mode);     // textangle, degrees, any value
void stextcolor(int& c, int mode);       // textcolor, 0..ncolor
void ssymbolsize(float& s, int mode);    // symbsize, cm, any value
// ssymboltype -- the symbol type (symbtype).
void ssymboltype(int& itype, int mode);

// ---------------------------------------------------------------------------
// Colour table (plt2blk red/green/blue/ncolor/icolorplot, pltcharblk colornam).
// scolornb -- the number of colours (1..12) and the colour-plot flag; a
//   reduction re-checks the line, fill and text colours.
void scolornb(int& n, int mode);
// scolorrgb -- one colour: index c, name (stored in 8 characters), r g b in
//   percent (0..100).  Modes 4, 5 install the basic table first.
void scolorrgb(int& c, std::string& name, float& r, float& g, float& b, int mode);
// scolortable -- 4, 5 install the standard 13-colour table; even modes open
//   the colour table menu (number of colours, one colour, a colour file).
void scolortable(int mode);

// splotparam2 -- plot attributes: resets (modes 4 to 9; 7 at every opening
// of a plot file) and the menu "SETTING PLOT ATTRIBUTES" (main command 15
// passes 0).
void splotparam2(int mode);

// scolortable -- the colour table: modes 4 and 5 reset it (printing its
// head and start-up lines), even modes run its menu.
void scolortable(int mode);

}  // namespace qor
