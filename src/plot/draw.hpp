// plot/draw -- the middle plot layer: plot attributes and the colour table,
// the drawing primitives (lines, polygons, texts, symbols, circles, arrows),
// curve sampling and the run-information lines of a page.  Built on
// plot/device only; takes plain arrays, never a data set.
//
// Point arrays are plain: x[0] .. x[n-1] hold points 1 .. n.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// --- setters.cpp ------------------------------------------------------------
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

// --- symbols.cpp ------------------------------------------------------------
// ssymboltype -- the symbol type (symbtype; negative = filled), any integer.
//   0 ask (caller's value as default), 1 store, 2 fetch and ask, 3 fetch,
//   4 reset to 1 and ask, 5 reset to 1 with head and initialisation line;
//   102 lists the catalogue (output level 2) and returns; 200 asks with
//   "ready to set type =" and returns the answer without storing it; any
//   other mode warns "inter =", after the menu when it is even.
void ssymboltype(int& itype, int mode);

// ---------------------------------------------------------------------------
// Colour table (plt2blk red/green/blue/ncolor/icolorplot, pltcharblk colornam).

// --- colortable.cpp ---------------------------------------------------------
// scolornb -- the number of colours (1..12) and the colour-plot flag; a
//   reduction re-checks the line, fill and text colours.
void scolornb(int& n, int mode);
// scolorrgb -- one colour: index c, name (stored in 8 characters), r g b in
//   percent (0..100).  Modes 4, 5 install the basic table first.
void scolorrgb(int& c, std::string& name, float& r, float& g, float& b, int mode);
// scolortable -- 4, 5 install the standard 13-colour table; even modes open
//   the colour table menu (number of colours, one colour, a colour file).
void scolortable(int mode);

// --- splotparam2.cpp --------------------------------------------------------
// splotparam2 -- plot attributes: resets (modes 4 to 9; 7 at every opening
// of a plot file) and the menu "SETTING PLOT ATTRIBUTES" (main command 15
// passes 0).
void splotparam2(int mode);

// =========================================================== lines, polygons, texts

// Record pltbuff1: the plot buffer, scratch storage of device points shared
// by the line and polygon primitives and the symbol drawer.  Filled and
// drawn within one call; nothing in it outlives the call.  501 points: a
// chunk carries 500 segments and consecutive chunks share one point.
inline constexpr int kPlotBuffSize = 501;
struct Pltbuff1 {
  FArray1<float, kPlotBuffSize> xdevbuff;  // x, device points
  FArray1<float, kPlotBuffSize> ydevbuff;  // y, device points
};
extern Pltbuff1 pltbuff1;

// --- lines.cpp --------------------------------------------------------------
// buffer2 -- copies the chunk of at most nmax points that starts at point is
// (1-based) of x, y (nx points) into xbuf, ybuf; nout := points copied; is :=
// index of the chunk's last point, where the next chunk starts.  is > nx:
// error block "is = ... > nx = ...", nout := 0, is unchanged.
void buffer2(float* xbuf, float* ybuf, int nmax, int& nout, const float* x, const float* y,
             int nx, int& is);

// usline / cmline -- one polyline of n points (user units / cm from the
// subplot's paper origin), drawn in chunks of the plot buffer, each chunk a
// stroked deline.  n < 1: buffer2's error block, nothing drawn.
void usline(const float* x, const float* y, int n);
void cmline(const float* xcm, const float* ycm, int n);
// uspolygon / cmpolygon -- one closed polygon of n vertices, filled and
// outlined by the fill style; more than the plot buffer holds reaches the
// device in pieces of one path, with a warning before every piece after the
// first.
void uspolygon(const float* x, const float* y, int n);
void cmpolygon(const float* xcm, const float* ycm, int n);
// uspolygon_fill_only -- uspolygon filled with the fill colour and never
// outlined, whatever the fill style (cells too small to carry an outline).
void uspolygon_fill_only(const float* x, const float* y, int n);
// usplot -- pen move (ipen 0) or draw (1) to a point in user units; the path
// stays open.  Other ipen values reach deplot, which ignores them.
void usplot(float x, float y, int ipen);
// ustext2 / cmtext2 -- one text anchored at a point, with the current text
// attributes.
void ustext2(float x, float y, std::string_view text);
void cmtext2(float xcm, float ycm, std::string_view text);

// =========================================================== symbols

// --- symbols.cpp ------------------------------------------------------------
// ussymbol -- the current symbol (type and size of plt2blk) at n points in
// user units, each built in device points around its converted centre.
void ussymbol(const float* x, const float* y, int n);
// ussymnb -- the symbols, and on each its number inb[i] centred, at 0.6 x
// the symbol size; text height and justification restored afterwards.
void ussymnb(const float* x, const float* y, const int* inb, int n);

// =========================================================== curve sampling

inline constexpr int kCurveBuffSize = 1000;  // most points a curve may have

// Record ptblock: the running point, the parameter every curve is sampled
// with.  Zero and blank at start; each drawer sets it for its curve.
struct Ptblock {
  float pt = 0.0f;     // current value, kept by the drawer in its loop
  float pti = 0.0f;    // initial value [0 on reset]
  float ptf = 0.0f;    // final value [1 on reset]
  float ptd = 0.0f;    // increment [0.1 on reset]
  float rnp = 0.0f;    // number of points as a real (scptend)
  float rnseg = 0.0f;  // number of segments, rnp - 1 (scptend)
  int np = 0;          // number of points, 1 .. 1000 after scptnp [11 on reset]
  int ipt = 0;         // index of the current point, kept by the drawer
  std::string ptnam;      // parameter name, 5 characters ["Point"]
  std::string ptloop;     // " init = ", pti, " final = ", ptf, " inc = ", ptd (51)
  std::string ptnamloop;  // ptnam trimmed, then ptloop, padded to 56
};
extern Ptblock ptblock;

// Records cc2dbuff and cc3dbuff: the curve buffers, filled point by point
// by a drawer and drawn as one polyline.
struct Cc2dbuff {
  FArray1<float, kCurveBuffSize> xp;
  FArray1<float, kCurveBuffSize> yp;
};
struct Cc3dbuff {
  FArray1<float, kCurveBuffSize> xe;
  FArray1<float, kCurveBuffSize> ye;
  FArray1<float, kCurveBuffSize> ze;
};
extern Cc2dbuff cc2dbuff;
extern Cc3dbuff cc3dbuff;

// --- running_point.cpp ------------------------------------------------------
// The running-point setters (value-setter modes; other even modes act as 0,
// other odd modes as 1).
//   scptnp   number of points: above 1000 capped with a warning, 1 warned
//            (not in modes 6, 7), 0 or less an error block and 1.  Reset 11.
//   scptif   initial and final values.  Reset 0, 1.
//   scptd    increment.  Reset 0.1.
//   scptnam  parameter name, 5 characters kept.  Reset "Point.parameter".
void scptnp(int& np, int inter);
void scptif(float& pti, float& ptf, int inter);
void scptd(float& ptd, int inter);
void scptnam(std::string& name, int inter);

// --- scptend.cpp ------------------------------------------------------------
// scptend -- completes the running point: type 0, 1 the increment from the
// number of points; 2 the number of points from the increment, the increment
// recomputed to reach ptf; 3 the same, the increment kept.  itype above 99:
// type itype - 100, and the texts ptloop, ptnamloop are not composed.  An
// even inter first opens the CURVES menu; an impossible loop opens it too,
// then the computation runs again.
void scptend(int itype, int inter);

// Records pfixblock and plevblock: the fixed parameters and the levels of a
// family of curves, edited and shown by the CURVES menu only.
inline constexpr int kMaxParFix = 4;
struct Pfixblock {
  FArray1<float, kMaxParFix> pfix;            // real value
  int nparfix = 0;                            // parameters in use, 0 .. 4
  FArray1<std::string, kMaxParFix> pfixname;  // names (5)
  FArray1<std::string, kMaxParFix> pfixvalue; // values as text (12)
  FArray1<int, kMaxParFix> ipfix;             // integer value
  FArray1<int, kMaxParFix> ipfixtype;         // 0 name only, 1 real, 2 integer, 3 text
};
struct Plevblock {
  float levi = 0.0f;   // initial level; also the single level
  float levf = 0.0f;   // final level
  float levd = 0.0f;   // increment
  int nlev = 0;        // number of levels, at least 1
  std::string levnam;  // name (5)
};
extern Pfixblock pfixblock;
extern Plevblock plevblock;

// --- scall.cpp --------------------------------------------------------------
// scall -- the CURVES menu: 4, 5 initialise all three groups (4 then shows
// the menu), 6 prints the status listing, other even modes the menu, other
// odd modes return.
void scall(int inter);

// --- scparfix.cpp -----------------------------------------------------------
// scparfixnb -- number of fixed parameters (0 .. 4).
void scparfixnb(int& nparfixa, int inter);
// scparfix1 -- fixed parameter ifix1: name, type, real, integer and text
// values; the values not entered are derived from the one of its type.
void scparfix1(std::string& parnam, int& ipfixtypea, float& rval, int& ival, std::string& cval,
               int& ifix1, int inter);

// --- sclevel2.cpp -----------------------------------------------------------
// sclevel2 -- the levels, completed by calculation type itype (0, 1 from the
// number; 2, 3 from the increment; 4 single level), which comes back as used.
void sclevel2(float& levi, float& levf, float& levd, int& nlev, int& itype, std::string& levnam,
              int inter);

// =========================================================== circles, arcs, arrows

// --- circles.cpp ------------------------------------------------------------
// circle -- n points of the full circle, counter-clockwise from angle 0, the
// last on the first.  n = 1 gives (xc + r, yc); n < 1 writes nothing.
void circle(float* x, float* y, int n, float xc, float yc, float r);
// arcirclerad / arcircledeg -- n points of the arc from a1 to a2 (radians /
// degrees), the angle accumulated step by step.  n < 1 writes nothing.
void arcirclerad(float* x, float* y, int n, float xc, float yc, float r, float a1, float a2);
void arcircledeg(float* x, float* y, int n, float xc, float yc, float r, float a1, float a2);
// uscircle / usacircle -- a circle / an arc in user units sampled through the
// running point into cc2dbuff and drawn as one polyline; np points per full
// circle.  Overwrite ptblock and cc2dbuff.
void uscircle(float xc, float yc, float r, int np);
void usacircle(float xc, float yc, float r, float a1, float a2, int np);
// usarrow1 -- n arrows in user units from tails (x1, y1) to tips (x2, y2):
// shaft to 0.6 of the length, then a hollow head.
void usarrow1(const float* x1, const float* y1, const float* x2, const float* y2, int n);
// arrow2d / rectangle1 -- the unit arrow (7 vertices) and unit bar (4) for
// the caller to scale and place.  ndim below that: cinmax's block, np := 0,
// nothing written.
void arrow2d(float* x1, float* y1, int& np, int ndim);
void rectangle1(float* x1, float* y1, int& np, int ndim);

// =========================================================== rows of texts

// A text's box: from its baseline up kTextAscent and down kTextDescent times
// its height, as wide as text_width says.
inline constexpr float kTextAscent = 0.72f;
inline constexpr float kTextDescent = 0.21f;
// Justifications of the rows: left or right end on the baseline.
inline constexpr int kRowLeft = -1;
inline constexpr int kRowRight = -3;

// An area of the page that rows may fill, or that a text covers
// (text_extent), cm: x0..x1, y0..y1.  from_right:
// the rows right-aligned on x1 and the columns added leftwards; else
// left-aligned on x0 and added rightwards.  low: the rows it holds stand
// on its bottom, not under its top.
struct RowArea {
  float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
  bool from_right = false;
  bool low = false;
  bool operator==(const RowArea&) const = default;
};
// Where a row stands: its anchor (cm) and justification.
struct RowPlace {
  float x = 0.0f, y = 0.0f;
  int just = kRowLeft;
};
// The rows of a layout: rows 0 .. at.size() - 1 are listed, at height h;
// with more, a last row more_text at more_at, at height more_h, says how
// many items are not.
struct RowsLayout {
  float h = 0.0f;
  std::vector<RowPlace> at;
  bool more = false;
  RowPlace more_at;
  float more_h = 0.0f;
  std::string more_text;
};

// The page (A4 upright, cm): the plot file's 595 by 842 points, in
// centimetres of 28.35 points (20.99 by 29.70); and the strip along each of
// its edges where printers print nothing (most leave some 0.42 cm): no mark
// of a page comes nearer the sheet's edge.
inline constexpr float kPageWidth = 595.0f / 28.35f;
inline constexpr float kPageHeight = 842.0f / 28.35f;
inline constexpr float kPageEdge = 0.6f;

// --- textwidth.cpp ----------------------------------------------------------
// text_width -- the length (cm) of text written with the current font at
// height h cm (by default the current text height), at the size the plot
// file gives it (whole points): the sum of the font's advance widths.
//   Reads: plt2blk.textheight, psparams.ipsfont.
float text_width(std::string_view text, float h = plt2blk.textheight);
// text_points -- the size the plot file gives a text h cm high: its height
// in whole points (the fraction dropped), at least 1.
//   Reads: plt1blk.cm2pt.
int text_points(float h);
// cut_to_width -- text when it is at most room cm long (text_width at the
// current text height), else its longest start that is, with "..." after
// it; empty when not even "..." is.
std::string cut_to_width(std::string_view text, float room);
// text_extent -- the box (cm) of a text at height h anchored at (x, y) cm
// with justification just (stextalign's codes, angle 0; the text as drawn,
// its outer blanks dropped for a negative code).
RowArea text_extent(float x, float y, int just, std::string_view text, float h);

// --- rows.cpp ---------------------------------------------------------------
// free_areas -- the parts of strip, top first, that no obstacle (grown by
// clear on every side) covers: the strip is cut across at every obstacle
// that meets its width.
std::vector<RowArea> free_areas(const RowArea& strip, const std::vector<RowArea>& obstacles, float clear);
// lay_out_rows -- rows (items of per_item rows each) in the areas, in
// order, pitch x height from baseline to baseline, in columns from each
// area's top and anchored side; at height h, else at 0.9 .. 0.6 h, but at
// no height that the plot file writes under 6 pt (text_points; rows under
// 6 pt at h stay at h); when the smallest height tried does not hold them,
// the whole items that fit there and a last row "+ N more " what (smaller
// when no area is wide enough for it, not under 6 pt either while an area
// holds it at 6 pt).  Rows that fit nowhere stand one under the other from
// the first area's top at height h.  Time in proportion to the rows.
RowsLayout lay_out_rows(const std::vector<std::string>& rows, int per_item, const std::vector<RowArea>& areas,
                        float h, float pitch, std::string_view what);
// draw_row -- row k of the layout (nothing for a row not listed), upright,
// at its height and justification (the text height, angle and
// justification are put back afterwards); draw_more_row the last row when
// there is one.
void draw_row(const RowsLayout& l, std::size_t k, std::string_view text);
void draw_more_row(const RowsLayout& l);

// =========================================================== run-information lines

// The information lines of a page, at half the current text height, 1.5 x
// that height apart, the first with its left end and baseline at (x, y) cm.
// Each line is a 60-character text written with cmtext2.  The text height is
// back to its value on entry when they return.
//   cmplotruninfo2   date and time (refreshed in runinfo2com), user and host,
//                    system, routine chain and command
//   cmplotcharinfo2  one text on line iline
//   cmplotdatainfo0  data kind and type, file name, title, number of data
//   cmplotdatainfo1  the same, with "Data nb ... from total of ..."
// A title line ("Title: " and the title) longer than 44 characters would run
// into the centre column of a page heading: it goes on two lines, or three,
// broken at blanks (a word longer than a line cut at the line's length),
// and the number line follows as many lines lower (page_heading starts such
// a column as many lines higher).

// The heading of a page stands in subplot 16 (the whole page), its first
// lines 28 cm up, in three columns: left-aligned at 2 cm, centred at 10.5 cm
// and right-aligned at 19 cm.
inline constexpr int kHeadingSubplot = 16;
inline constexpr float kHeadingY = 28.0f;
inline constexpr float kHeadingLeftX = 2.0f;
inline constexpr float kHeadingCentreX = 10.5f;
inline constexpr float kHeadingRightX = 19.0f;
// Text justifications (stextalign) of the three columns, blanks trimmed.
inline constexpr int kJustLeft = -1;
inline constexpr int kJustCentre = -2;
inline constexpr int kJustRight = -3;

// One data column of a heading: the data set's kind ("FAULT", "STRESS
// TENSOR"), type name, input file name and title; with idat 0 the number
// of data ndata (cmplotdatainfo0), else datum idat of ndata
// (cmplotdatainfo1).  A page shared by several data of the set (superposed
// pages) is headed once per datum: the datum of row `row` of `rows` writes
// its number line, the first one also the lines above; what names the data
// in the row that counts those left out ("tensors" in "+ 14 more tensors").
// A page that keeps room under its heading (rows_down) takes the number
// lines of two or three data one under the other from the number line's
// place down.  kept: where the page keeps the layout of the column's rows
// from one of its headings to the next (HeadingRows), none to lay them out
// at every heading.
struct HeadingRows;
struct HeadingData {
  std::string_view datkind, typnam, finnam, title;
  int idat = 0;
  int ndata = 0;
  int row = 1;
  int rows = 1;
  std::string_view what = "data";
  bool rows_down = false;
  HeadingRows* kept = nullptr;
};
// HeadingRows -- the layout of the number lines of one data column of a
// shared page, kept by the page while it draws: a page of n data is headed
// n times, once per datum, and laying the n rows out at each heading cost
// n layouts of n rows (seconds for a few thousand faults).  page_heading
// lays them out at the first heading that needs them and takes the layout
// again while the rows, their area, height and font are the same; anything
// else lays them out anew, so that a kept layout is always the one a new
// layout would give.
struct HeadingRows {
  struct Made {  // what the layout was made from
    int first = 0, rows = 0, ndata = 0;
    std::string what;
    RowArea area;
    float height = 0.0f;
    int font = 0;
    float cm2pt = 0.0f;
    bool operator==(const Made&) const = default;
  };
  bool made = false;
  Made from;
  RowsLayout layout;
};
// Where the run information of a heading stands.
enum class RunColumn { kNone, kCentre, kRight };

// --- runlines.cpp -----------------------------------------------------------
void cmplotruninfo2(float x, float y);
void cmplotcharinfo2(std::string_view text, int iline, float x, float y, int idum);
void cmplotdatainfo0(std::string_view datkind, std::string_view typnam, std::string_view finnam,
                     std::string_view title, int ndata, float x, float y, int idum);
void cmplotdatainfo1(std::string_view datkind, std::string_view typnam, std::string_view finnam,
                     std::string_view title, int idat, int ndata, float x, float y, int idum);

// page_heading -- the heading of a page: subplot 16 selected (and left
// selected), the run information (cmplotruninfo2) in the column run names,
// the data lines of left (when given) in the left column and of right in
// the right column; the text justification is back to its value on entry.
// A data column with two or three rows of number lines on a page that
// keeps room for them (rows_down) starts where a one-datum column starts
// and writes them one under the other from its number line's place down.
// One with more rows, or on another page, starts as many lines
// higher, as far as the page's top allows; its rows stand under its first
// lines, down to the lowest line of a one-datum column and short of the
// run information, in columns when one does not hold them, smaller (down
// to 0.6 of the height, never under 6 pt) when columns do not either, and
// when even that fails the rows that fit and a last one "+ N more " what;
// laid out once for the page when the column keeps them (kept).  Each line
// of a data column is cut to the room it has (ending in "..."): no further
// than the page's middle, and short of the lines of the run information
// (in the centre for kNone: a shared page draws them there with another
// datum) and of the texts beside that the caller writes in the heading
// (their boxes, text_extent), by half the height of the lines.
//   Reads and writes: as cmplotruninfo2; the layouts the columns keep.
void page_heading(RunColumn run, const HeadingData* left, const HeadingData* right,
                  std::span<const RowArea> beside = {});
// heading_lift -- how far (cm) page_heading lifts the first line of column
// d above the heading's first line (a title on more lines, rows of number
// lines), at the current text height.
float heading_lift(const HeadingData& d);
// heading_kind_line -- the first line of column d ("FAULT data type: ..."),
// as page_heading writes it where nothing beside it cuts it.
std::string heading_kind_line(const HeadingData& d);

}  // namespace qor
