// stereo -- stereonets and stress diagrams: the stereonet projection, its
// frame, the display of axes, poles and great circles, the fault
// stereoplots, the fault and tensor plot symbols; the reduced Mohr frame,
// the triangular diagram projection and frame.
//
// The azimuthal projections about the pole and the circle samplers are in
// polar_projections.cpp.
// Still stand-ins (standins.cpp): srepmohr, sfrohproj, sfrohrep.  At
// start-up each prints its head and its initialisation line and hands back
// the defaults its callers read; chosen as a command it reports that the
// command is not available yet and changes nothing.
#pragma once

#include <string>
#include <string_view>

#include "platform/farray.hpp"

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
// their first 10 characters.
void repstereo();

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
// sfs -- the fault plot symbols isymbfs of fsblk1 (main command 190 passes
// 2): 4, 5 set the defaults with the start-up line; even codes run the menu
// (its body at output level 2 only).  Writes: fsblk1.isymbfs.
void sfs(int inter);
// sstt -- the tensor plot symbols isymbstt of sttblk1 (main command 290
// passes 2): as sfs; the menu body shows at every level.
void sstt(int inter);

// srepmohr -- settings of the reduced Mohr frame.
//   xlab, ylab, glab  in-out  axis labels and general label
//   np                in-out  points of a full circle
//   ifull             in-out  0 no frame, 1 full, 2 half
//   inter  4, 5 return the defaults: 200 points, half frame (2), labels
//          "Sn", "tau", "Reduced Mohr"; main command 13 passes 2 (menu).
void srepmohr(std::string& xlab, std::string& ylab, std::string& glab, int& np, int& ifull, int inter);

// sfrohproj -- projection of the triangular diagram.
//   iproj  in-out  projection 1..5; modes 4, 5 return the default 1
//   inter  5 at start-up; 2 menu.
void sfrohproj(int& iproj, int inter);

// sfrohrep -- frame of the triangular diagram.
//   inter  4, 5 corner labels "T", "P", "B"; 8, 9 the stress labels (the
//          start-up pass passes 9); even modes open the menu.
void sfrohrep(int inter);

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
//   lazeapsxyz   k = 1/sqrt(1 + cz), the root 0 taken as 1.0e-20
//   inverspsxyz  k = 1/(1 + cz), the denominator 0 taken as 1.0e-20
//   perspvpsxyz2 as perspvpsll2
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
//   np  in: points of a full turn (iflag != 1; the arc gets its share) or of
//       the arc (iflag = 1); out: points written, at least 2.  The caller's
//       arrays must hold them.
void gtcrcll2xyz2(float* xe, float* ye, float* ze, int& np, float along, float alat, float t1,
                  float t2, int iflag);

// smcrcm2xyz2 -- arc of the small circle of angular radius `radius` about
// column 3 of g2g1 (a frame of ll2g2g1), the angle t from column 1 towards
// column 2; np as in gtcrcll2xyz2.
void smcrcm2xyz2(float* xe, float* ye, float* ze, int& np, const Mat3& g2g1, float radius,
                 float t1, float t2, int iflag);

}  // namespace qor
