// stereo -- stereonets and stress diagrams: the stereonet projection, the
// fault and tensor plot symbols, the reduced Mohr frame, the triangular
// diagram projection and frame.
//
// The azimuthal projections about the pole and the circle samplers are
// built (polar_projections.cpp); every other routine here is still a
// stand-in (standins.cpp): at start-up it prints its head and its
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
