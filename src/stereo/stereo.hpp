// stereo -- stereonets and stress diagrams: the stereonet projection, its
// frame, the display of axes, poles and great circles, the fault
// stereoplots, the fault and tensor plot symbols; the reduced Mohr frame,
// the tectonic-regime frame, the azimuthal projections about the pole and
// the triangular diagram with its projection and frame.
#pragma once

#include <string>
#include <string_view>

#include "platform/farray.hpp"
#include "plot/draw.hpp"

namespace qor {

// ===========================================================================
// Stereonets.  The net is the unit circle centred at the origin of the
// current subplot's user space; every line is drawn in the lower
// hemisphere (an upward line is reversed and flagged).  Angles are radians;
// a line of azimuth az (from north towards east) and plunge pl (positive
// down) is the vector (cos pl cos az, cos pl sin az, sin pl) of the frame
// x north, y east, z down.  Point arrays are plain: x[0] .. x[n-1] hold
// data 1 .. n; n < 1 processes nothing.

// ---------------------------------------------------------------------------
// Projection (projection.cpp).  Four projections:
//   1 Wulff (stereographic), direct:     r = tan(c/2),         x = r cos az, y = r sin az
//   2 Wulff, retrograde:                 the same, x and y exchanged
//   3 Schmidt (Lambert equal area), direct: r = sqrt(2) sin(c/2)
//   4 Schmidt, retrograde [default]      (north up, east right)
// with c = pi/2 - pl the colatitude.

// Record sprojtype: the current projection.
struct Sprojtype {
  int iproj = 0;  // projection number 1..4 [4]
};
extern Sprojtype sprojtype;

// Record schmidtparams: the Schmidt net.
struct Schmidtparams {
  float colmaxs = 0.0f;  // largest colatitude projected, radians [pi]
  float rscales = 0.0f;  // radius factor [sqrt(2)]
};
extern Schmidtparams schmidtparams;

// Record wulfparams: the Wulff net (first set when a Wulff net is chosen).
struct Wulfparams {
  float colmaxw = 0.0f;  // largest colatitude projected, radians [pi]
};
extern Wulfparams wulfparams;

// --- projection.cpp ---------------------------------------------------------
// sspro -- the stereonet projection (main command 11 passes 2).
//   iproj  in-out  projection number 1..4
//   inter  2, 3 fetch (2 then asks); 4..7 reset to 4 with the start-up lines
//          (4 and 6 then ask); other even codes ask with the caller's value
//          as default; other odd codes take the caller's value.  A number
//          outside 1..4 that was not asked for is reported and asked for.
//   Every call stores iproj and sets up its net (sschmidt or swulf, mode 5).
//   Writes: sprojtype, schmidtparams or wulfparams.
void sspro(int& iproj, int inter);

// sschmidt, swulf -- set up the net.
//   cmax   in-out  largest colatitude, degrees; modes 4..7 reset it to 180
//   inter  4..7 print the start-up lines, even codes the description block;
//          every code stores rad(cmax) (sschmidt also rscales = sqrt(2)).
void sschmidt(float& cmax, int inter);
void swulf(float& cmax, int inter);

// schmidtn, wulfn -- direct projection of n lines (az, pl).  An upward
// line is not reversed: it lands outside the unit circle.  The colatitude
// is held at colmaxs / colmaxw.  x, y may be the arrays az, pl.
void schmidtn(float* x, float* y, const float* az, const float* pl, int n);
void wulfn(float* x, float* y, const float* az, const float* pl, int n);

// spron -- n lines (az, pl) with the current projection; x, y may be the
// arrays az, pl.  A projection number outside 1..4: error block, then the
// projection menu, then the projection.
void spron(float* x, float* y, const float* az, const float* pl, int n);

// spmg2cc -- column itype (1..3; another value is reported and 1 used) of
// n 3x3 matrices mg (9 floats each, column by column), projected with the
// current projection; ihemi[i] 1 for a line pointing down or horizontal,
// 2 for one that pointed up and was reversed.
void spmg2cc(float* x, float* y, int* ihemi, const float* mg, int n, int itype);

// spcc2cc -- the same for n unit vectors (xe, ye, ze) = (north, east,
// down); x, y may be the arrays xe, ye.
void spcc2cc(float* x, float* y, int* ihemi, const float* xe, const float* ye, const float* ze,
             int n);

// ---------------------------------------------------------------------------
// Frame (frame.cpp): circle, diameters, 10-degree ticks, the two axis
// labels and four corner labels.

// Record stefram2: the frame settings.  Zero until srepstereo0 mode 4 or 5.
inline constexpr int kStereoLabels = 6;
inline constexpr int kStereoLabelLen = 15;
struct Stefram2 {
  int npstereo = 0;                           // points of the primitive circle [200]
  FArray1<bool, kStereoLabels> llabel;        // draw switches [T T F F F F]
  bool laxis = false;                         // draw the two diameters [T]
  bool ltics = false;                         // draw the ticks [T]
  FArray1<std::string, kStereoLabels> label;  // texts, 15 characters, blank-padded
                                              // ["North", "East", "None" x 4]
};
extern Stefram2 stefram2;

// --- frame.cpp --------------------------------------------------------------
// srepstereo0 -- the frame record.  4, 5 reset it all (head and start-up
// line); 4..7 reset labels 3..6 to "None", off (7: what every plot passes);
// even codes then run the frame menu.
void srepstereo0(int inter);

// srepstereolabel1 -- one label: text (first 15 characters stored), draw
// switch ion (0, 1) and index ilab (1..6).  2, 3 fetch; 4, 5 reset label
// ilab; other codes take the caller's values; even codes run the label
// menu.  An index outside 1..6 becomes 6 (error block, label 6 fetched,
// menu); outside 2..5 a switch not 0 or 1 becomes 0 (error block, menu).
// Every call stores the label under the index in force on exit.
void srepstereolabel1(std::string& label, int& ion, int& ilab, int inter);

// srepstereonp -- points of the primitive circle: 2, 3 fetch; 4, 5 reset to
// 200; even codes run its menu (1..1000); every code stores np.
void srepstereonp(int& np, int inter);

// repstereo -- draws the frame of stefram2 in the current subplot with the
// current projection and attributes; text angle and justification are left
// as found.  Labels 1 and 2 are always drawn, 3..6 when switched on, with
// their first 10 characters; label 5 one text height under its corner.
void repstereo();
// net_rows -- where the rows that data superposed on the net of the
// current subplot add (the labels of the data after the first; items of
// per_item rows) stand, at the current text height: beside the circle on
// the side away from the page's centre, beyond its ticks and the symbols
// of its rim (current symbol size), clear of the frame's labels as
// repstereo draws them now and of the page's edge; in columns, smaller or
// cut ("+ N more " what) as lay_out_rows lays them out.
RowsLayout net_rows(const std::vector<std::string>& rows, int per_item, std::string_view what);

// ---------------------------------------------------------------------------
// Axes, poles and slips (axis_display.cpp).  A symbol number -99..99 is a
// symbol type (negative filled); 100 a radial line, 101 a radial arrow of
// 0.2 net radii, outward for a downward line, inward for a reversed one.

// Record dspaxbk: the symbol pair in force.  Zero until a plot stores one.
struct Dspaxbk {
  int isymb = 0;   // standard symbol: a line of the lower hemisphere
  int isymba = 0;  // alternate symbol: a line that pointed up, reversed
};
extern Dspaxbk dspaxbk;

// --- axis_display.cpp -------------------------------------------------------
// sdspaxsymb -- checks, fetches, resets or edits a pair.
//   0, 1, 200 check each number against -99..101 (warning, standard 1,
//   alternate -1, in the caller's variables too); 2, 3 fetch; 4, 5 reset to
//   (1, -1) with the start-up line; even codes run the menu.  Every code but
//   200 stores the pair in dspaxbk; 200 hands the edited pair back only.
void sdspaxsymb(int& isymb, int& isymba, int inter);

// The drawers, one mark per datum with the pair in force.  A reversed line
// gets isymba, or -isymb (the other fill) in dspaxfapn, dsppolfadn and
// dsppolfadsn.  Members with id write the number on the symbol (symbol form
// only); members with isubdat draw datum i in subplot isubdat[i] and leave
// the last one current.  Symbol type and size are left as found.
//   fap  lines by azimuth az and plunge pl
//   fadr the slips of faults (strike, dip, rake); at most 1000 per call
//        (more: scptnp's warning, the first 1000 drawn); fewer than 1: nothing
//   polfad  the poles of planes (strike, dip); always the symbol form
//   dax1, daxi1  lines already projected, ihemi 1 down / 2 reversed
void dspaxfapn(const float* az, const float* pl, int n);
void dspaxfapn2(const float* az, const float* pl, int n);
void dspaxfapin(const float* az, const float* pl, const int* id, int n);
void dspaxfapsn2(const float* az, const float* pl, const int* isubdat, int n);
void dspaxfapisn(const float* az, const float* pl, const int* id, const int* isubdat, int n);
void dspaxfadrn2(const float* strike, const float* dip, const float* rake, int n);
void dspaxfadrin(const float* strike, const float* dip, const float* rake, const int* id, int n);
void dspaxfadrsn2(const float* strike, const float* dip, const float* rake, const int* isubdat,
                  int n);
void dspaxfadrisn(const float* strike, const float* dip, const float* rake, const int* id,
                  const int* isubdat, int n);
void dsppolfadn(const float* strike, const float* dip, int n);
void dsppolfadin(const float* strike, const float* dip, const int* id, int n);
void dsppolfadsn(const float* strike, const float* dip, const int* isubdat, int n);
void dsppolfadisn(const float* strike, const float* dip, const int* id, const int* isubdat, int n);
void dax1(const float* x, const float* y, const int* ihemi, int n);
void daxi1(const float* x, const float* y, const int* ihemi, const int* id, int n);

// ---------------------------------------------------------------------------
// Great circles (great_circles.cpp): the lower half of each plane's great
// circle, sampled with the running point into cc3dbuff, projected in place
// and drawn as one polyline.

// Record dspgcbk: points per great circle.  Zero until a plot stores 40.
struct Dspgcbk {
  int npgc = 0;  // points per great circle, 1..1000 once scptnp checked it
};
extern Dspgcbk dspgcbk;

// --- great_circles.cpp ------------------------------------------------------
// sdspgc -- points per great circle: 2, 3 fetch; 4, 5 reset to 40; even
// codes run its menu (1..1000); every code stores np.
void sdspgc(int& np, int inter);

// Planes by strike and dip (dip to the right of the strike): dspgcfadcn
// draws plane i in line colour icol[i] and sets the colour in force back;
// dspgcfadsn draws it in subplot isubdat[i] and leaves the last current.
void dspgcfadn(const float* strike, const float* dip, int n);
void dspgcfadcn(const float* strike, const float* dip, const int* icol, int n);
void dspgcfadsn(const float* strike, const float* dip, const int* isubdat, int n);

// dspmg2gc -- the planes normal to column 3 of n frames mg (9 floats each);
// itype must be 3 (else a warning, nothing drawn).  ihemi: scratch of at
// least npgc elements.  A normal pointing up is reported, the circle drawn.
void dspmg2gc(int* ihemi, const float* mg, int n, int itype);

// ---------------------------------------------------------------------------
// Fault stereoplots (fault_stereoplots.cpp, fs2steplt1.cpp).  Plot type
// 1 slips then planes, 2 poles, 3 slips, 4 planes.  Corner labels: 3 the
// count, 4 the plot type, 5 and 6 the caller's texts (title, file name).

// --- fault_stereoplots.cpp --------------------------------------------------
// spfsadri -- n faults (strike, dip, rake; identifiers id) on the net of
// subplot isubplt.  iptype outside 1..4 becomes 1 in the caller's variable;
// isymb[0..1] the pair for poles and slips (checked in place); iids 1
// writes the identifiers.  inter is not read.
void spfsadri(int& iptype, int isubplt, int* isymb, int iids, const float* strike,
              const float* dip, const float* rake, const int* id, int n, std::string_view text5,
              std::string_view text6, int inter);
// spfsadric -- as spfsadri; iopt 1 or 3 identifiers, 2 or 3 each great
// circle in line colour icol[i].
void spfsadric(int& iptype, int isubplt, int* isymb, int iopt, const float* strike,
               const float* dip, const float* rake, const int* id, const int* icol, int n,
               std::string_view text5, std::string_view text6, int inter);
// spfsadris -- a net in each of the nsub subplots iasubplt, fault i drawn in
// subplot isubdat[i]; the subplot of the last fault stays current.
void spfsadris(int& iptype, const int* iasubplt, int nsub, int* isymb, int iids,
               const float* strike, const float* dip, const float* rake, const int* id,
               const int* isubdat, int n, std::string_view text5, std::string_view text6,
               int inter);

// --- fs2steplt1.cpp ---------------------------------------------------------
// fs2steplt1 -- faults ifirst..ilast of the fault data set on the net of
// subplot isubplt.  iplane < 1 the active plane, 1..nmultfs that plane,
// above every plane; iids 1 identifiers; iptype plot type (read only).
// Symbols: isymbfs of plane set 1 for every plane.  inter is not read.
//   Reads: fsblk1, fsblk2.   Writes: rfs columns 10, 11 and ifs column 2 of
//   rows ifirst..ilast (scratch).
//   Reports: a data type without slip or added rake (nothing drawn); a
//   plot type outside 1..4 (1 used); slips of a type without slip (4 used).
void fs2steplt1(int isubplt, int iplane, int iids, int iptype, int ifirst, int ilast, int inter);

// ---------------------------------------------------------------------------
// Symbol menus (symbol_menus.cpp).

// --- symbol_menus.cpp -------------------------------------------------------
// sfs -- the fault plot symbols isymbfs of fsblk1 (main command 190 passes
// 2): 4, 5 set the defaults with the start-up line; even codes run the menu
// (its body at output level 2 only).  Writes: fsblk1.isymbfs.
void sfs(int inter);
// sstt -- the tensor plot symbols isymbstt of sttblk1 (main command 290
// passes 2): as sfs; the menu body shows at every level.
void sstt(int inter);

// ===========================================================================
// Reduced Mohr frame (mohr.cpp).  Principal stresses reduced to sigma1 = 1,
// sigma2 = 1 - r0, sigma3 = 0: normal stress along x from 0 to 1, shear
// stress along y, drawn in the user units of the current subplot.

// Record mohfram -- the frame settings.  Constructed by srepmohr at start-up
// (mode 5), changed only by srepmohr, read by repmohr2 and s0line.
struct Mohfram {
  int np = 0;         // points of a full circle, 1..1000 [200]
  int ifull = 0;      // 0 no frame, 1 full diagram, 2 half diagram [2]
  std::string xlab;   // normal-stress axis label, 3 characters ["Sn"]
  std::string ylab;   // shear-stress axis label, 3 characters ["tau"]
  std::string glab;   // general label, 20 characters ["Reduced Mohr"]
};
extern Mohfram mohfram;

// --- mohr.cpp ---------------------------------------------------------------
// srepmohr -- settings of the reduced Mohr frame (value-setter modes: 0 menu
// with the caller's values, 1 store, 2 fetch and menu, 3 fetch, 4 reset and
// menu, 5 reset with head and initialisation line).  Every mode ends by
// storing the five arguments (labels cut to 3, 3 and 20 characters).  The
// menu edits np (1..1000) and ifull (0..2); the labels only callers set.
//   Fetched labels come back blank-padded to 20 characters (the width of
//   the main program's carriers).  Main command 13 passes 2, start-up 5.
//   Reads and writes: mohfram.
void srepmohr(std::string& xlab, std::string& ylab, std::string& glab, int& np, int& ifull, int inter);

// repmohr2 -- the frame for the stress ratio r0: the two axes with their
// labels, the circles sigma3-sigma2, sigma3-sigma1, sigma2-sigma1 (upper
// halves for a half diagram, np points per full circle), "r0 = " with r0 to
// 2 decimals where mohr_r0_rows puts one text, and the general label.  ifull
// 0 draws nothing.  The text angle and justification are put back on return.
//   Reads: mohfram.   Writes: ptblock, cc2dbuff (through usacircle).
void repmohr2(float r0);
// The parts of the frame that several superposed frames share (the axes,
// their labels and the general label: repmohr_axes) and the circles of one
// of them (repmohr_circles); ifull 0 draws nothing.
void repmohr_axes();
void repmohr_circles(float r0);
// mohr_user_box -- the current subplot's user box for the diagram, its place
// on the page kept: 0..1 by 0..0.5 (normal by shear stress), by -0.5..0.5
// for a full diagram, with equal scales.
//   Reads: mohfram.   Writes: the current subplot's transform.
void mohr_user_box();
// mohr_r0_text -- "r0 = " and r0 with 2 decimals in at most 4 characters.
std::string mohr_r0_text(float r0);
// mohr_r0_rows -- where the r0 texts of the frames of the current subplot
// (user box as mohr_user_box sets it) stand, one under the other at the
// current text height: just above the frame, right-aligned on its right end,
// when the subplot holds them there, else on its right from its top (to the
// page's edge when the subplot lies right of the page's centre), else, for a
// full diagram, in one row just above the frame; clear of the circles, the
// friction lines, the axes and the symbols of data within the circles
// (current symbol size); smaller, in columns or cut as lay_out_rows says.
RowsLayout mohr_r0_rows(const std::vector<std::string>& texts);

// s0line -- friction lines of slope rmu, line i through (1, rmu/s0[i]) from
// zero normal stress, ending at normal stress 1 or cut where the shear stress
// reaches 0.53 (the top of the frame); mirrored below the axis for a full
// diagram.  s0[i] = 0 is reported and skipped.
//   Reads: mohfram.   Writes: ptblock (np 2), cc2dbuff.   Reports: warning.
void s0line(float rmu, const float* s0, int n);

// ===========================================================================
// Tectonic-regime frame (regime.cpp).  The regime index Gamma: 1 - r0 with
// S1 closest to vertical, 1 + r0 with S2, 3 - r0 with S3 (0 to 3).

// Record yregframw -- the axes of the regime frame.  Constructed by
// srepyregime (modes 4, 5), read by repyregime.
struct Yregframw {
  float xa1 = 0.0f;     // r0 axis: annotation at the start [0]
  float xa2 = 0.0f;     // r0 axis: annotation at the end [1]
  float xainc = 0.0f;   // r0 axis: annotation increment [1]
  float xasize = 0.0f;  // r0 axis: annotation size, cm [0.5]
  float ya1 = 0.0f;     // Gamma axis: annotation at the start [0]
  float ya2 = 0.0f;     // Gamma axis: annotation at the end [3]
  float yainc = 0.0f;   // Gamma axis: annotation increment [1]
  float yasize = 0.0f;  // Gamma axis: annotation size, cm [0.5]
  int nxdig = 0;        // r0 axis: decimals [1]
  int nxsub = 0;        // r0 axis: subticks between two ticks [3]
  int nydig = 0;        // Gamma axis: decimals [0]
  int nysub = 0;        // Gamma axis: subticks [3]
  std::string xtitle;   // r0 axis label, 5 characters ["r0"]
  std::string ytitle;   // Gamma axis label, 15 characters ["Tectonic regime"]
};
extern Yregframw yregframw;

// --- regime.cpp -------------------------------------------------------------
// srepyregime -- the axes of the regime frame (value-setter modes).  The
// menu edits each axis with m1baxis; its user start and end are copies of
// the annotation start and end, and edits of them are dropped.  Every mode
// ends by storing the 14 arguments (titles cut to 5 and 15 characters).
//   Reads and writes: yregframw.
void srepyregime(float& xa1, float& xa2, float& xainc, std::string& xtitle, int& nxdig,
                 float& xasize, int& nxsub, float& ya1, float& ya2, float& yainc,
                 std::string& ytitle, int& nydig, float& yasize, int& nysub, int inter);

// repyregime -- the regime frame in user units of the current subplot: the
// band box xl..x1 cut into three bands "S1", "S2", "S3" (bottom to top)
// titled "Sv", the diagram box x1..x2 with the r0 and Gamma axes and the
// broken line of Gamma over r0, both from y1 (bottom) to y2.  itop, ibot:
// annotate the r0 axis on top / at the bottom (and put "Sv" above / below
// the band box); ileft: the Gamma axis left of the band box; iright: right
// of the diagram box.  Text height, angle and justification are put back.
//   Reads: yregframw.
void repyregime(float xl, float x1, float x2, float y1, float y2, int itop, int ibot, int ileft,
                int iright);

// yregime1 -- Gamma of n tensors from their stress ratios r0 and the number
// isv (1, 2, 3) of the principal axis closest to vertical.  Any other isv
// gives -0.2 (below the frame) and a warning block for that datum.
void yregime1(float* yreg, const float* r0, const int* isv, int n);

// ===========================================================================
// Triangular diagram: projection (frohproj.cpp) and frame (frohrep.cpp).
// A point of the diagram is a direction in the octant of X = (1, 0, 0),
// Y = (0, 1, 0), Z = (0, 0, 1); it is turned so that the chosen centre
// becomes the pole, projected about the pole and shifted so that the chosen
// origin lands at (0, 0).

// Record frohprojblk -- projection and frame of the triangular diagram.
// Constructed at start-up by sfrohproj (5) and sfrohrep (9); written only by
// their set-ups.  Angles in radians.
struct Frohprojblk {
  int iproj = 0;      // projection 1 gnomonic, 2 orthographic, 3 perspective,
                      // 4 Lambert equal area, 5 stereographic [1]
  int npcurve = 0;    // points of a 360-degree curve of the frame, 1..1000 [361]
  int iframe = 0;     // frame option 0..3 [1]
  int ismcinc = 0;    // small circles about the corners, whole degrees 1..90 [10]
  int igtcinc = 0;    // great circles through the corners, whole degrees 1..90 [10]
  FArray1<bool, 7> lflabel;  // draw switch of each frame label [T T T F F F F]
  bool lsmc = false;         // draw the small circles [true]
  bool lgtc = false;         // draw the great circles [false]
  bool lticks = false;       // draw the ticks [true]
  float xoff = 0.0f;    // x offset subtracted from every projected point
  float yoff = 0.0f;    // y offset [the projected origin]
  float orglon = 0.0f;  // origin [45 degrees,
  float orglat = 0.0f;  //         35.264389 degrees]
  float cenlon = 0.0f;  // centre of the oblique projection [45 degrees,
  float cenlat = 0.0f;  //                                   35.264389 degrees]
  float cangle = 0.0f;  // largest angle from the centre (projections 2, 4, 5) [90 degrees]
  float vangle = 0.0f;  // angle of view of the perspective [40 degrees]
  float vsin = 0.0f;    // sin(vangle / 2)
  float vcos = 0.0f;    // cos(vangle / 2)
  Mat3 rotm;            // rows e1 (away from the pole), e2 (east), e3 (the centre)
  FArray1<std::string, 7> flabel;  // label texts, 15 characters
};
extern Frohprojblk frohprojblk;

// --- frohproj.cpp -----------------------------------------------------------
// sfrohproj -- the projection of the triangular diagram.
//   iproj  in-out  projection number 1..5
//   inter  2, 3 fetch the stored number; 4, 5 reset to 1 and reset every
//          parameter (with their initialisation lines); other modes take
//          the caller's number (outside 1..5: error block, 1).  Even modes
//          open the menu.  Then the number is stored and the parameters of
//          the chosen projection are shown (asked after an even mode), the
//          origin last, so the offsets always match the projection.
//   Start-up passes 5; the tensor display's settings 2.
//   Reads and writes: frohprojblk.   Reports: warning, error blocks.
void sfrohproj(int& iproj, int inter);

// The parameter set-ups, called by sfrohproj with its own scratch values
// (value-setter modes; every mode ends by storing).  Degrees in and out;
// any value is accepted.
//   sfrohangle1   largest angle from the centre  -> cangle [90]
//   sfrohangle2   angle of view                  -> vangle, vsin, vcos [40]
//   sfrohoblique  centre                         -> cenlon, cenlat, rotm
//   sfrohllorig   origin, projected to give the offsets (run it last)
//                                                -> orglon, orglat, xoff, yoff
// Centre and origin reset to (45, 35.264389), the centre of the octant.
void sfrohangle1(float& angle, int inter);
void sfrohangle2(float& angle, int inter);
void sfrohoblique(float& lon, float& lat, int inter);
void sfrohllorig(float& lon, float& lat, int inter);

// frohprojll -- n points given by longitude and latitude (radians) onto the
// diagram.  along, alat are not modified; x, y may be the very arrays.
// frohprojxyz -- n unit vectors onto the diagram; cx, cy, cz come back
// rotated (centre at the pole).  Only frohprojll clamps to cangle.
//   A stored projection number outside 1..5 (possible only before the
//   start-up pass) is reported and sfrohproj(4) asked first.
//   Reads: frohprojblk.
void frohprojll(float* x, float* y, const float* along, const float* alat, int n);
void frohprojxyz(float* x, float* y, float* cx, float* cy, float* cz, int n);

// --- frohrep.cpp ------------------------------------------------------------
// sfrohrep -- the frame settings of the triangular diagram.
//   inter  4, 5 reset (corner labels "T", "P", "B"); 8, 9 reset with the
//          stress labels "S3 Compression", "S1 Extension", "S2 Wrench"
//          (start-up passes 9); 4 to 9 switch labels 4..7 off as "None";
//          even modes open the menu "STEREO FRAME PARAMETERS".
//   Reads and writes: frohprojblk (frame fields and labels).
void sfrohrep(int inter);

// sfrohreplabel -- one frame label: text (caller's width, 15 characters
// stored), draw switch idraw (0, 1) and index ilabel (1..7).  An index
// outside 1..7 becomes 7 and a switch outside 0..1 becomes 0 (error blocks).
// Menu answer 1 changes only the index: the text and switch being edited are
// stored under the index in force when the menu is left.
void sfrohreplabel(std::string& text, int& idraw, int& ilabel, int inter);

// frohrep -- draws the frame in the current subplot: the sides of the
// octant triangle, small circles about the corners, great circles through
// them, ticks beyond the sides and the corner labels 1..3 (whatever their
// switches; labels 4..7 are never drawn), as frohprojblk says; the labels
// clear of everything drawn and of a symbol (the current size) on a corner
// or on the base.  The text justification is put back; ptblock is left at
// npcurve points from 0 to pi/2.
//   Reads: frohprojblk, plt2blk (text height, symbol size).
//   Writes: ptblock, cc2dbuff, cc3dbuff.
void frohrep();

// ---------------------------------------------------------------------------
// Azimuthal projections about the pole (polar_projections.cpp).  Pure
// mathematics: no state, no console output.  Angles in radians.
//
// The pole (latitude pi/2, or (0, 0, 1)) maps to (0, 0); a point at radius r
// and longitude lam goes to x = r sin lam - x0, y = -r cos lam - y0, so
// longitude 0 points down the page and 180 degrees up.  The (cx, cy, cz)
// forms take unit vectors (not checked) and give the same picture,
// x = k cy - x0, y = -k cx - y0, with no clamp.  Outputs may be the input
// arrays (point i is read before it is written); n < 1 writes nothing.
//
//   gnomopsll    r = cos lat / sin lat; 1.0e20 when sin lat is exactly 0; a
//                point below the equator lands opposite its longitude
//   orthogpsll   r = sin c, c = pi/2 - lat clamped to cmax (largest
//                colatitude; NaN never clamps)
//   lazeapsll    r = sqrt(2) sin(c/2), c clamped to cmax
//   inverspsll   r = tan(c/2), c clamped to cmax (stereographic)
//   perspvpsll2  k = pa / (1 - pb cz), x = k cy - x0, y = -k cx - y0: the
//                vertical perspective from distance 1/pb, scaled by pa
//                (pb = sin, pa = cos of half the angle of view put the
//                horizon on the unit circle).  A denominator not above 0 is
//                taken as 1.0e-20.
//   gnomopsxyz   k = 1/cz, 1.0e20 when cz is exactly 0
//   orthogpsxyz  k = 1 (cz not used)
//   lazeapsxyz   k = 1/sqrt(1 + cz), 1 + cz below 0 (rounding) taken as 0,
//                the root 0 taken as 1.0e-20
//   inverspsxyz  k = 1/(1 + cz), the denominator 0 taken as 1.0e-20
//   perspvpsxyz2 as perspvpsll2

// --- polar_projections.cpp --------------------------------------------------
void gnomopsll(float* x, float* y, const float* along, const float* alat, int n, float x0,
               float y0);
void orthogpsll(float* x, float* y, const float* along, const float* alat, int n, float cmax,
                float x0, float y0);
void lazeapsll(float* x, float* y, const float* along, const float* alat, int n, float cmax,
               float x0, float y0);
void inverspsll(float* x, float* y, const float* along, const float* alat, int n, float cmax,
                float x0, float y0);
void perspvpsll2(float* x, float* y, const float* along, const float* alat, int n, float pa,
                 float pb, float x0, float y0);
void gnomopsxyz(float* x, float* y, const float* cx, const float* cy, const float* cz, int n,
                float x0, float y0);
void orthogpsxyz(float* x, float* y, const float* cx, const float* cy, const float* cz, int n,
                 float x0, float y0);
void lazeapsxyz(float* x, float* y, const float* cx, const float* cy, const float* cz, int n,
                float x0, float y0);
void inverspsxyz(float* x, float* y, const float* cx, const float* cy, const float* cz, int n,
                 float x0, float y0);
void perspvpsxyz2(float* x, float* y, const float* cx, const float* cy, const float* cz, int n,
                  float pa, float pb, float x0, float y0);

// ll2g2g1 -- local frame of the direction (along, alat): column 1 away from
// the pole along the meridian, column 2 towards growing longitude, column 3
// the direction itself (orthonormal, right-handed).
void ll2g2g1(Mat3& g, float along, float alat);

// gtcrcll2xyz2 -- arc of the great circle whose pole is (along, alat), from
// angle t1 to t2 (radians, from the horizontal u = (-sin along, cos along, 0)
// towards v = (-sin alat cos along, -sin alat sin along, cos alat)).
//   np     in: points of a full turn (iflag != 1; the arc gets its share) or
//          of the arc (iflag = 1); out: points written, at least 2 and at
//          most npmax
//   npmax  capacity of xe, ye, ze (below 2: that many points at t1)
void gtcrcll2xyz2(float* xe, float* ye, float* ze, int& np, float along, float alat, float t1,
                  float t2, int iflag, int npmax);

// smcrcm2xyz2 -- arc of the small circle of angular radius `radius` about
// column 3 of g2g1 (a frame of ll2g2g1), the angle t from column 1 towards
// column 2; np and npmax as in gtcrcll2xyz2.
void smcrcm2xyz2(float* xe, float* ye, float* ze, int& np, const Mat3& g2g1, float radius,
                 float t1, float t2, int iflag, int npmax);

// ===========================================================================
// The data columns of a page heading, as page_heading takes them.

// --- heading_data.cpp -------------------------------------------------------
// fault_heading -- the loaded fault set: "FAULT", its type name, input file
// name and title; idat 0: its number of data nfs, else datum idat of nfs.
// tensor_heading -- the tensor set: "STRESS TENSOR", its texts, and ndata
// tensors (idat 0) or tensor idat of ndata.  The texts are views of fsblk2
// and sttblk2: draw the heading before they change.
HeadingData fault_heading(int idat);
HeadingData tensor_heading(int idat, int ndata);

}  // namespace qor
