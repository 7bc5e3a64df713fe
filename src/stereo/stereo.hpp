// stereo -- stereonets and stress diagrams: the stereonet projection, the
// fault and tensor plot symbols, the reduced Mohr frame, the tectonic-regime
// frame, the azimuthal projections about the pole and the triangular diagram
// with its projection and frame.
//
// The stereonet projection and the fault and tensor symbols are still
// stand-ins (standins.cpp): at start-up each prints its head and its
// initialisation line and hands back the defaults its callers read; chosen
// as a command it reports that the command is not available yet and changes
// nothing.
#pragma once

#include <string>

#include "platform/farray.hpp"

namespace qor {

// sfs -- fault plot symbols isymbfs of fsblk1.
//   inter  4, 5 set the default symbols (head and initialisation line);
//          main command 190 passes 2 (menu).
void sfs(int inter);

// sstt -- tensor plot symbols isymbstt of sttblk1.
//   inter  4, 5 set the default symbols (head and initialisation line);
//          main command 290 passes 2 (menu).
void sstt(int inter);

// sspro -- stereonet projection.
//   iproj  in-out  projection 1..4; modes 4 to 7 return the default 4
//   inter  5 at start-up; main command 11 passes 2 (fetch and ask).
void sspro(int& iproj, int inter);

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
// 2 decimals, and the general label.  ifull 0 draws nothing.  The text angle
// and justification are put back on return.
//   Reads: mohfram.   Writes: ptblock, cc2dbuff (through usacircle).
void repmohr2(float r0);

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
  float ya1 = 0.0f;     // Gamma axis: annotation at the start [-3]
  float ya2 = 0.0f;     // Gamma axis: annotation at the end [3]
  float yainc = 0.0f;   // Gamma axis: annotation increment [2]
  float yasize = 0.0f;  // Gamma axis: annotation size, cm [0.5]
  int nxdig = 0;        // r0 axis: decimals [1]
  int nxsub = 0;        // r0 axis: subticks between two ticks [3]
  int nydig = 0;        // Gamma axis: decimals [0]
  int nysub = 0;        // Gamma axis: subticks [3]
  std::string xtitle;   // r0 axis label, 5 characters ["r0"]
  std::string ytitle;   // Gamma axis label, 15 characters ["Tectonic regime"]
};
extern Yregframw yregframw;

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
// switches; labels 4..7 are never drawn), as frohprojblk says.  The text
// justification is put back; ptblock is left at npcurve points from 0 to
// pi/2.
//   Reads: frohprojblk.   Writes: ptblock, cc2dbuff, cc3dbuff.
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

}  // namespace qor
