// plot/device -- the lowest plot layer: the PostScript plot file and its
// device entries, the subplot coordinate transforms and the standard page
// layout.  Takes plain arrays and numbers; never includes a data set.
//
// Still a stand-in (standins.cpp): the page layout.
#pragma once

#include <string>
#include <string_view>

#include "platform/farray.hpp"

namespace qor {

// ---------------------------------------------------------------------------
// Record psparams -- the PostScript output state, shared by the plot file and
// the device entries.  Set afresh by every opening of a plot file (intplinit),
// except ipsfont and pstextpt, which the attribute reset after it sets.  Keeps
// its values after the file is closed.
struct Psparams {
  int ipsunit = 0;    // unit of the plot file [50]
  int ipsfont = 0;    // current font number 1..16, index into fonts
  int ipstype = 0;    // 1 "Compressed" (macros), 2 "NeWS" (plain), 3 Illustrator 88 EPS
  int ipspage = 0;    // current page [1 after opening]
  int ipspath = 0;    // 1 while a path is started and not yet stroked
  float pstextpt = 0.0f;            // current text height, points
  FArray1<std::string, 16> fonts;   // font name written per font number, 22 characters
  std::string cpsorient;            // "P  " portrait, "LUS" / "LA4" landscape
};
extern Psparams psparams;

// The names of the three PostScript types as the dialogue shows them (20
// characters each).
extern const FArray1<std::string, 3> cpstype;

// The name of the plot settings file, in the current directory.
inline constexpr const char* kPlotSettingsFile = "kolam7_ini.txt";
// The unit of the plot file (and, while no plot file is open, of the
// settings file).
inline constexpr int kPlotUnit = 50;

// sqorplot -- standard page layout of the 32 subplots and its menu.
//   inter  4, 5 initialise (the colour table is reset first); main command
//          10 passes 0 (menu).
void sqorplot(int inter);

// plinit -- opens the plot file (main command 30): the settings dialogue,
// the file, its header and prolog, then the attribute reset (splotparam2 7,
// or 5 when imode is neither 2 nor 3).  A file already open: a warning, and
// drawing goes on into it.  Registers the stop hook that finishes an open
// file at every stop.
//   fname  in-out  proposed name; on return the name of the file opened
//   imode  even: ask for the name (every caller passes 2)
//   width  the caller's field for the name (the type-3 title line pads the
//          name to it); 0: the name as it stands
void plinit(std::string& fname, int imode, int width = 0);
// intplinit -- the opening itself: settings file and dialogue, the file
// (opef2 on unit 50), psparams, header and prolog.  Only plinit calls it.
void intplinit(std::string& fname, int imode, int width = 0);

// plend -- closes the plot file (main command 20, and quitting while a
// plot file is open); a closed file: a warning.
void plend();
// intplend -- the closing dialogue (one line read) and psend; a failed write
// is reported instead of the closing line.
void intplend();
// psend -- strokes a pending path, writes the trailer of the file's type and
// closes the unit.  False when any write, the flush or the close failed.
bool psend();
// newpage -- the page dialogue: new page, new file ("Next_plot"), or append.
void newpage();
// intnewpage -- the page break: stroke, show the page, next page comment.
void intnewpage();

// ---------------------------------------------------------------------------
// Device paths, colours, widths and texts (the current plot file, in the
// dialect of psparams.ipstype).  Coordinates in device points, clamped to
// +-9.9e7 with a warning (the bound replaces the caller's value); a move,
// draw or text with a coordinate or angle that is not finite is left out
// after an error block.
//   psmoveto      strokes a pending path, then moves; newpath 1 opens a path
//   pslineto      n draws on the open path (a draw without a path warns and
//                 moves to its first point)
//   psstrokepath  strokes the open path, in the line colour
//   psrgbcolor    colour cache: -1 reset to colour 1, 1 line, 2 fill,
//                 3 text colour when it differs from lastcolor, 0 again
//   intslinewidth strokes a pending path, then sets the width (points)
//   intstextsize  text height, cm -> psparams.pstextpt in points
void psmoveto(float& x, float& y, int newpath);
void pslineto(float* x, float* y, int n);
void psstrokepath();
void psrgbcolor(int code);
void intslinewidth(float wpt);
void intstextsize(float height);

// ---------------------------------------------------------------------------
// Device entries: every drawing of every plot reaches the plot file through
// these four, in device points (28.35 per cm of paper).  Arrays are plain:
// xde[0] .. xde[n-1].  n < 1 draws nothing.
//   deline     one stroked polyline of n points
//   depolygon  one closed polygon of n vertices, hollow or filled by the
//              current fill style
//   deplot     pen move (ipen 0) or draw (ipen 1) leaving the path open;
//              any other ipen does nothing
//   detext2    one text at an anchor, with the current font, height, angle,
//              justification and colour
void deline(const float* xde, const float* yde, int n);
void depolygon(const float* xde, const float* yde, int n);
void deplot(float xde, float yde, int ipen);
void detext2(float xde, float yde, std::string_view text);

// DeviceSink -- where the four device entries go.  The plot file is the
// sink of a run; a test installs a recorder of every call instead.
struct DeviceSink {
  virtual ~DeviceSink() = default;
  virtual void line(const float* xde, const float* yde, int n) = 0;
  virtual void polygon(const float* xde, const float* yde, int n) = 0;
  virtual void plot(float xde, float yde, int ipen) = 0;
  virtual void text(float xde, float yde, std::string_view text) = 0;
};

// set_device_sink -- installs a sink and returns the one it replaces;
// nullptr restores the plot file.
DeviceSink* set_device_sink(DeviceSink* sink);

}  // namespace qor
