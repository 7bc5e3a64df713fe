// histograms -- the histogram store (record blkhst8), the standard set of
// 12 histograms (record qorhisblk) and the settings of every histogram.
//
// Histogram numbers and x-axis numbers run from 1 to 12.  Bin edges, the bin
// count and the tic and label spacing belong to an x axis, which any number
// of histograms may share; everything else (the x label included) belongs to
// a histogram.  Only the numbers 1 to nusehst0 are valid histogram numbers.
//
// Value setters (value..., histogram number, mode) follow the program's
// mode codes: 0 ask with the caller's value as default, 1 set without
// asking, 2 fetch and ask, 3 fetch, 4 reset and ask, 5 reset without
// asking; any other even mode acts as 0 and any other odd mode as 1.  Every
// setter ends by storing its (possibly corrected) value, so a fetch stores
// back what it fetched.  An error found in an odd mode turns it into the even
// mode below, so that the setter's menu opens; a warning leaves the mode.
#pragma once

#include <string>

#include "platform/farray.hpp"
#include "plot/axes.hpp"

namespace qor {

inline constexpr int kMaxHst = 12;    // histograms, and x axes
inline constexpr int kMaxBin = 180;   // bins per x axis
inline constexpr int kHstLabels = 8;  // positional labels per histogram
inline constexpr int kHstLabLen = 25; // characters of a stored label

// The bin edges of the 12 x axes: e(j, ix), edge j = 0..180 of axis ix.
struct HstEdges {
  FArray2<float, kMaxBin + 1, kMaxHst> v;
  float& operator()(int j, int ix) { return v(j + 1, ix); }
  const float& operator()(int j, int ix) const { return v(j + 1, ix); }
};

// Record blkhst8: the histogram store.  ih is a histogram number, ix an x
// axis number, k a bin, l a label.  [..] is what the store's reset (shstall
// mode 4 or 5) gives, for ih = ix = 1..12; "kept" fields keep what they
// held (zero at program start).
struct Blkhst8 {
  HstEdges xbndhst0;                     // (j, ix) bin edges, x-axis units: bin k runs from
                                         // edge k-1 to edge k [edge 0 = 0.0, edge 1 = 10.0]
  FArray1<float, kMaxHst> ymaxhst0;      // (ih) y-axis maximum, counts [10.0]
  FArray1<float, kMaxHst> yminhst0;      // (ih) y-axis minimum, counts [0.0]
  FArray1<float, kMaxHst> sumhst0;       // (ih) sum of the values counted [kept]
  FArray1<float, kMaxHst> avghst0;       // (ih) their average [kept]
  FArray1<float, kMaxHst> stdhst0;       // (ih) standard deviation, never computed [kept: 0]
  FArray2<float, kMaxBin, kMaxHst> weight1;  // (k, ih) area weight of bin k in weighted
                                             // histogram ih, written by its last successful
                                             // weighting [kept]
  FArray2<int, kMaxBin, kMaxHst> nycthst0;  // (k, ih) values counted in bin k [kept]
  FArray1<int, kMaxHst> ntothst0;        // (ih) values counted (retained) [kept]
  FArray1<int, kMaxHst> nrejhst0;        // (ih) values rejected, far outside the axis [kept]
  FArray1<int, kMaxHst> modehst0;        // (ih) largest bin count [kept]
  FArray1<int, kMaxHst> minihst0;        // (ih) smallest bin count [kept]
  FArray1<int, kMaxHst> ixhst0;          // (ih) x axis used, 1..12 [ih]
  FArray1<int, kMaxHst> itypehst0;       // (ih) state: -1 never filled, 0 cleared, 1 filled,
                                         // 2 completed, 11 / 12 plunge / dip weighted [-1]
  FArray1<int, kMaxHst> nyextyphst0;     // (ih) y extremes at completion: 0 kept, 1 max = mode,
                                         // 2 min = minimum, 3 both [1]
  FArray1<int, kMaxHst> nytichst0;       // (ih) y tic interval, counts [1]
  FArray1<int, kMaxHst> nylabhst0;       // (ih) y tic intervals between labelled tics [1]
  FArray1<int, kMaxHst> nbinhst0;        // (ix) bins of axis ix, 1..180 [1]
  FArray1<int, kMaxHst> nxtichst0;       // (ix) bins between major x tics [1]
  FArray1<int, kMaxHst> nxlabhst0;       // (ix) major x tic intervals between tic labels [1]
  FArray1<int, kMaxHst> ipltypehst0;     // (ih) plot type: 1 X-Y, 2..9 roses [1]
  FArray1<int, kMaxHst> iplstylehst0;    // (ih) plot style: 0, 1, 10, 11 or 12 [11]
  FArray1<int, kMaxHst> iplflcolhst0;    // (ih) fill colour index of the colour table [8]
  int nusehst0 = 0;                      // histograms in use, 0..12 [0]
  FArray2<int, kHstLabels, kMaxHst> onlabelhst0;          // (l, ih) draw switch 0/1
                                                          // [0; labels 5 and 8: 1]
  FArray2<std::string, kHstLabels, kMaxHst> labelhst0;    // (l, ih) label text, 25 characters:
                                                          // 5 the x label, 8 the y label, 6 gets
                                                          // "N = " and the count at completion
                                                          // ["X" "Y" "-X" "-Y" "X" "UR" "UL" "N"]
};
extern Blkhst8 blkhst8;

// Record qorhisblk: the histogram number of each standard quantity, written
// once by sqorhst at start-up.
struct Qorhisblk {
  int ihstaz = 0;     // strike or azimuth [4]
  int ihstdip = 0;    // dip or plunge [5]
  int ihstrak = 0;    // rake [6]
  int ihstr0 = 0;     // stress ratio r0 [1]
  int ihstftm = 0;    // misfit angle [2]
  int ihstftmav = 0;  // average misfit angle [3]
  int ihstx = 0;      // longitude = X [7]
  int ihsty = 0;      // latitude = Y [8]
  int ihstz = 0;      // depth = Z [9]
  int ihstdipw = 0;   // dip weighted by area [10]
  int ihstpl = 0;     // plunge (signed) [11]
  int ihstplw = 0;    // plunge weighted by area [12]
};
extern Qorhisblk qorhisblk;

// ---------------------------------------------------------------- the store

// --- shstall.cpp ------------------------------------------------------------
// shstall -- resets the store (modes 4, 5), checks the modification switch
// and, in an even mode, runs the histogram list menu.
//   imod   modification switch 0..3 (in/out: outside, reported and set to 1);
//          handed to the settings menu of one histogram (main 12 passes 1)
//   inter  mode; main command 12 passes 2
void shstall(int& imod, int inter);

// --- shst1.cpp --------------------------------------------------------------
// shst1 -- the settings menu of one histogram; modes 4, 5 reset every
// setting of it through the setters.  imod 0 shows only, 1 adds the axis
// bins, y axis, style, colour and labels, 2 the plot type, 3 the axis number.
void shst1(int ihst, int& imod, int inter);

// --- sqorhst.cpp ------------------------------------------------------------
// sqorhst -- builds the standard set of 12 histograms and qorhisblk (modes
// 4, 5; the start-up pass passes 5); even modes open "HISTOGRAMS LAYOUT".
void sqorhst(int mode);

// ---------------------------------------------------------------- filling
// A drawing command clears a histogram, adds its values (any number of
// calls), completes it; then reports it or weights it into another, gets
// its extent, makes that extent the user box of its subplot (a rose: the
// square -ymax..ymax about the origin) and draws the frame and the values.
// A histogram number outside 1..nusehst0 is reported: the filling,
// weighting and report routines then change nothing; the drawing routines go
// on with the last histogram in use (and draw nothing when none is in use).

// --- hstfill.cpp ------------------------------------------------------------
// hstclear -- empties histogram ihst: its bin counts, totals, mode, minimum,
// sum and average become 0; state 0.
void hstclear(int ihst);

// hstadd -- counts x[0..n-1] (x-axis units) into the bins of histogram ihst.
// A value below the lowest edge by less than 2e-6, or above the highest by
// at most 2e-6, is counted silently in the first or last bin; up to 1e-5
// with a warning; farther (a NaN too) it is rejected with an error block and
// counted in nrejhst0.  State 1, also for n <= 0.
void hstadd(const float* x, int n, int ihst);

// hstcompend -- completes histogram ihst: largest and smallest bin count,
// average (0.0 with an error block when nothing was retained), y extremes by
// nyextyphst0, label 6 "N = " and the count; state 2.
void hstcompend(int ihst);

// --- hstweight.cpp ----------------------------------------------------------
// hstweight -- ihw := the counts of ihi (state 1 or more, same x axis,
// degrees) weighted by the areas of their zones on the sphere: iwtype 1
// plunge (reference: the largest area), 2 dip (reference: the last bin).
// Counts rounded half away from zero; sum and average copied; y extremes by
// nyextyphst0(ihw); label 8 names the weighting, label 5 is copied; state
// 11 or 12; weight1(., ihw) := the weights.  ihw may be ihi.  A failed check
// changes nothing; a zone of no area leaves ihw cleared.
void hstweight(int ihw, int ihi, int iwtype);

// --- hstwrite.cpp -----------------------------------------------------------
// hstwrite -- the text report of histograms ih1..ih2 on iunit (run
// information, limits, per histogram its statistics, labels and bins with
// TAB-separated columns, weights for weighted ones).  ih1 outside 1..n
// becomes 1, ih2 above n becomes n; ih2 < ih1 lists no histogram.  An odd
// inter writes the report at once; an even one opens the menu.
void hstwrite(int iunit, int& ih1, int& ih2, int inter);

// ---------------------------------------------------------------- drawing

// --- hstplot.cpp ------------------------------------------------------------
// ghstsize -- plot extent of histogram ihst: the x axis bounds and the y
// extremes (a y range of zero height is given as ymin..ymin + 1).
void ghstsize(float& xmin, float& xmax, float& ymin, float& ymax, int& ihst);

// hstfrmplt -- the frame of histogram ihst in the current subplot: an
// annotated box (plot type 1) or the circles or sectors, radial tics and
// labels of a rose about the user origin (types 2..9).  Stores the y tic
// interval (nytichst0) and nylabhst0 = 1; gives back the caller's text angle
// and justification.  sides says what each side of the box writes (a frame
// beside or under another one leaves out what would meet its texts); a
// rose writes its lower left label (the count's) only when the left side
// keeps its label, a text height under its corner (under the bottom label's
// line when that one is drawn), clear of a rose to its left.
void hstfrmplt(int& ihst, const BoxSides& sides = {});

// hstvalplt -- the counts of histogram ihst in the current subplot, in its
// plot type and style (an invalid one is reported and reset first); filled
// styles use the histogram's fill colour and give the caller's back.  An
// X-Y bar higher than the frame's top (the y maximum as drawn) is cut there.
void hstvalplt(int& ihst);

// ---------------------------------------------------------------- setters

// --- shstnb.cpp -------------------------------------------------------------
// shstnb -- number of histograms in use (0..12; a count outside, in a
// setting mode, becomes 12 after an error block).
void shstnb(int& nb, int inter);

// shstxind -- x axis (1..12) of histogram ihst.  A histogram number outside
// 1..nusehst0 opens the count menu (proposing one more) and goes on with the
// last histogram in use.
void shstxind(int& ix, int& ihst, int inter);

// --- shstxbin2.cpp ----------------------------------------------------------
// shstxbin2 -- the x axis that histogram ihst uses: bounds, bins, tic and
// label spacing; and the histogram's x label (25 characters stored).  The
// edges are rebuilt at every call: edge k = edge k-1 + w, in single precision.
void shstxbin2(float& xmin, float& xmax, int& nbin, int& ntic, int& nlab, std::string& xlabel, int& ihst,
               int inter);

// --- shstlabel.cpp ----------------------------------------------------------
// shstlabel -- text and draw switch of label ilab (1..8) of histogram ihst.
void shstlabel(std::string& label, int& ion, int& ilab, int ihst, int inter);

// shstlabntot -- label ilab of histogram ihst := "N = " and its count of
// retained values; the draw switch is left alone.
void shstlabntot(int ilab, int ihst);

// --- shstplot.cpp -----------------------------------------------------------
// shstplotype -- plot type 1..9 (1 X-Y, 2..9 roses).
void shstplotype(int& iptype, int ihst, int inter);
// shstplotstyle -- plot style 0, 1, 10, 11 or 12.
void shstplotstyle(int& istyle, int ihst, int inter);
// shstfillcolor -- fill colour index of the colour table (corrected by the
// plot's fill-colour setter); the plot's own fill colour is left as found.
void shstfillcolor(int& icol, int ihst, int inter);

// --- shstyext.cpp -----------------------------------------------------------
// shstyextype -- how completing the histogram sets its y extremes (0..3).
void shstyextype(int& iyext, int ihst, int inter);
// shstyext -- the y-axis minimum and maximum (counts).
void shstyext(float& ymin, float& ymax, int& ihst, int inter);
// shstyextest -- estimated y extremes for ndata values: ymin 0, ymax the
// whole part of ndata / nbin + coef * sqrt(ndata) + 0.001.
void shstyextest(float& ymin, float& ymax, int ndata, float& coef, int& ihst, int inter);

}  // namespace qor
