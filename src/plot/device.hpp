// plot/device -- the lowest plot layer: the PostScript plot file and its
// device entries, the subplot coordinate transforms and the standard page
// layout.  Takes plain arrays and numbers; never includes a data set.
//
// Three coordinate systems: user units of the current subplot, centimetres
// on the paper, device points of the PostScript output (28.35 per cm exactly,
// paper point (0, 0) at device point (0, 0)).  A transform is an origin o and
// a 2x2 matrix M (stored column by column: M(1,1), M(2,1), M(1,2), M(2,2));
// it maps p to o + M p.
#pragma once

#include <string>
#include <string_view>

#include "platform/farray.hpp"
#include "shell/commandfile.hpp"  // kPlotSettingsFile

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

// The name of the plot settings file, kPlotSettingsFile, is declared with
// the file opening (shell/commandfile.hpp), which keeps it for the settings.
// The unit of the plot file (and, while no plot file is open, of the
// settings file).
inline constexpr int kPlotUnit = 50;
// Device coordinates beyond this many points (about 34.9 km) are clamped by
// psmoveto and pslineto, with a warning.
inline constexpr float kDeviceLimit = 9.9e7f;

// ---------------------------------------------------------------------------
// Subplot transforms.  The last index of a per-subplot array is the subplot
// number, 1 to 35.  All zero at program start (no constructor of its own);
// the page layout's start-up sets subplots 1 to 32.
//   The user-to-cm transform is the defining one (written by sus2cm1 and
//   sus2cm3 only).  The user-to-device and cm-to-user transforms are derived
//   from it for the current subplot only, and only while a plot file is open
//   (sus2de, scm2us); selecting a subplot derives nothing.
struct Plt1blk {
  FArray2<float, 2, 35> cm0tode;     // device position of paper (0, 0), points [0]
  FArray2<float, 2, 2> cmtode;       // cm to device matrix, points per cm [cm2pt * I]
  float cm2pt = 0.0f;                // points per cm [28.35 once scm2de ran]
  FArray2<float, 2, 35> us0tode;     // device position of user (0, 0), points
  FArray3<float, 2, 2, 35> ustode;   // user to device matrix, points per user unit
  FArray2<float, 2, 35> us0tocm;     // paper position of user (0, 0), cm
  FArray3<float, 2, 2, 35> ustocm;   // user to cm matrix, cm per user unit
  FArray2<float, 2, 35> cm0tous;     // user coordinates of paper (0, 0)
  FArray3<float, 2, 2, 35> cmtous;   // cm to user matrix, user units per cm
  // Box form, as last stored by sus2cm3 (the matrix form leaves them):
  FArray2<float, 2, 35> usmintocm;   // paper position (xcm0, ycm0) of (xumin, yumin), cm
  FArray2<float, 4, 35> usextr;      // user box xumin, xumax, yumin, yumax
  FArray2<float, 2, 35> cmaxlength;  // paper lengths xlcm, ylcm, cm
  FArray1<int, 35> isoxy;            // 1: equal scales along x and y
  int isubcur = 0;                   // current subplot: 0 until the first selection
};
extern Plt1blk plt1blk;

// --- ssubplot.cpp -----------------------------------------------------------
// ssubplot -- selects the current subplot (modes 0, 1), reports it (2, 3) or
// selects subplot 1 with the head and "INITIALISING SUBPLOT =" (4 to 7).
// Even modes show the SUBPLOTS box.  A number outside 1..35: cinvin's error
// block, then everything again in mode 4.
//   isub  in-out  the subplot number; on return the current one.
//   Reads/writes: plt1blk.isubcur.
void ssubplot(int& isub, int mode);

// --- sus2cm.cpp -------------------------------------------------------------
// sus2cm1 -- matrix form of the user-to-cm transform of the current subplot
// (all 35 in modes 6 and 7): xcm = xx xu + xy yu + xcm0, ycm = yx xu + yy yu
// + ycm0.  Modes 2, 3 fetch the stored values, 4 to 7 reset them to origin
// (10, 10) cm and the identity; even modes then run mus2cm1; every mode
// stores, and with the plot file open derives the current subplot (sus2de,
// scm2us).  A non-finite value is refused (warning block, nothing changes).
//   Reads/writes: plt1blk.   Reads: iocom.iplotopen.
void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int mode);

// sus2cm3 -- box form of the user-to-cm transform of the current subplot
// (all 35 in modes 6 and 7): the user box [xumin, xumax] x [yumin, yumax]
// with its corner (xumin, yumin) at paper (xcm0, ycm0), spanning xlcm by
// ylcm cm; ixy 1 gives both axes the smaller scale magnitude.  Modes 2, 3
// fetch the box last stored (mode 3 returns then, storing nothing); 4 to 7
// reset it to [-10, 10] x [-10, 10] at (2, 2) cm, 15 x 15 cm, ixy 1; even
// modes run mus2cm3.  A box whose scales or origin would not be finite (an
// empty extent, an overflow, a non-finite value) is refused: warning block,
// nothing of the subplot changes.
//   Reads/writes: plt1blk.   Reads: iocom.iplotopen.
void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax,
             float& yumin, float& yumax, int& ixy, int mode);

// --- transforms.cpp ---------------------------------------------------------
// scm2de -- cm2pt = 28.35; the cm-to-device transform of every subplot.
void scm2de();
// sus2de -- user-to-device transform of the current subplot.
void sus2de();
// scm2us -- cm-to-user transform of the current subplot (inverse of the
// user-to-cm one).  A singular matrix: minv2d's error block and question;
// if the run goes on, the subplot keeps its previous cm-to-user transform.
void scm2us();

// Point conversions in the current subplot: out = origin + matrix * in, for
// n points (n < 1 writes nothing; so does a run with no current subplot).
// The outputs may be the input arrays themselves (in place).
void us2cm(float* xcm, float* ycm, const float* xu, const float* yu, int n);
void cm2us(float* xu, float* yu, const float* xcm, const float* ycm, int n);
void us2de(float* xde, float* yde, const float* xu, const float* yu, int n);
void cm2de(float* xde, float* yde, const float* xcm, const float* ycm, int n);
// lengthcm2de -- a length: points = cm * cm2pt.
void lengthcm2de(float& pt, float cm);

// splotunits -- copies a transform of the current subplot (modes 2 and 3):
// imat 1 the user-to-cm one, imat 3 the user-to-device one.  Any other mode
// or imat: a warning block, the outputs untouched.
void splotunits(FArray1<float, 2>& v0tow, FArray2<float, 2, 2>& vtow, int imat, int mode);

// --- mus2cm.cpp -------------------------------------------------------------
// mus2cm1, mus2cm3 -- the set-up dialogues of the two forms: the display of
// the values (output level 2 only), "Do you want to alter this", and on Yes
// each value with its current value as default.  They store nothing.
void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy);
void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax,
             float& yumin, float& yumax, int& ixy);

// ---------------------------------------------------------------------------
// Standard page layout.

// --- sqorplot.cpp -----------------------------------------------------------
// sqorplot -- the 32 standard subplots of the A4 page and the menu
// "MULTIPLE PLOTS LAYOUT".
//   inter  4, 5 initialise (colour table first; 4 asks for every subplot),
//          then even modes run the menu until 99, odd modes return.  The
//          start-up passes 5, main command 10 passes 0.
//   Writes: plt1blk (subplots 1 to 32; 32 is current after the start-up).
void sqorplot(int inter);

// ---------------------------------------------------------------------------
// The plot file.

// --- psfile.cpp -------------------------------------------------------------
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

// --- intplinit.cpp ----------------------------------------------------------
// intplinit -- the opening itself: settings file and dialogue, the file
// (opef2 on unit 50), psparams, header and prolog.  Only plinit calls it.
void intplinit(std::string& fname, int imode, int width = 0);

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

// --- pspath.cpp -------------------------------------------------------------
void psmoveto(float& x, float& y, int newpath);
void pslineto(float* x, float* y, int n);
void psstrokepath();
void psrgbcolor(int code);
void intslinewidth(float wpt);

// --- pstext.cpp -------------------------------------------------------------
void intstextsize(float height);

// ---------------------------------------------------------------------------
// Device entries: every drawing of every plot reaches the plot file through
// these four, in device points (28.35 per cm of paper).  Arrays are plain:
// xde[0] .. xde[n-1].  n < 1 draws nothing.
//   deline     one stroked polyline of n points
//   depolygon  one closed polygon of n vertices, hollow or filled by the
//              current fill style; or a piece of one (see PolygonPath)
//   deplot     pen move (ipen 0) or draw (ipen 1) leaving the path open;
//              any other ipen does nothing
//   detext2    one text at an anchor, with the current font, height, angle,
//              justification and colour

// PolygonPath -- where one call of depolygon stands in its polygon.  A
// polygon longer than the plot buffer reaches the device in pieces that
// share their end vertices, all of them one path: the first piece opens it
// (opens), each later piece continues it from its second vertex, and the
// last closes it (closes); only then is the path filled and outlined, once.
// fill_only: the closed path is filled with the fill colour and not
// outlined, whatever the fill style.
struct PolygonPath {
  bool opens = true;
  bool closes = true;
  bool fill_only = false;
};

// DeviceSink -- where the four device entries go.  The plot file is the
// sink of a run; a test installs a recorder of every call instead.
struct DeviceSink {
  virtual ~DeviceSink() = default;
  virtual void line(const float* xde, const float* yde, int n) = 0;
  virtual void polygon(const float* xde, const float* yde, int n, const PolygonPath& path) = 0;
  virtual void plot(float xde, float yde, int ipen) = 0;
  virtual void text(float xde, float yde, std::string_view text) = 0;
};

// --- pspath.cpp -------------------------------------------------------------
void deline(const float* xde, const float* yde, int n);
void depolygon(const float* xde, const float* yde, int n, const PolygonPath& path = {});
void deplot(float xde, float yde, int ipen);

// set_device_sink -- installs a sink and returns the one it replaces;
// nullptr restores the plot file.
DeviceSink* set_device_sink(DeviceSink* sink);

// --- pstext.cpp -------------------------------------------------------------
void detext2(float xde, float yde, std::string_view text);

}  // namespace qor
