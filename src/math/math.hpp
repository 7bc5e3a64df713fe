// math -- angles, Euler frames, nodal planes, spherical coordinates,
// rotations and small matrices, random draws and index sorting.
//
// Conventions shared by every routine here:
//   - Angles are radians, single precision, except the routines that say
//     degrees (na360, na180, na90, pangledeg, azd2cp0).
//   - Geographic frame: x north, y east, z down.  A line of azimuth az and
//     plunge pl is (cos pl cos az, cos pl sin az, sin pl); a vector points
//     down when its z component is >= 0.
//   - Euler angles (theta, phi, psi) stand for R = Rz(theta) Rx(phi) Rz(psi);
//     phi is the tilt.
//   - Fault frame (eu2se123 of strike, dip, -rake): column 1 the slip vector,
//     column 2 = column 3 x column 1, column 3 the downward normal ("A&R"
//     rake: 0 sinistral, pi/2 reverse, -pi/2 normal).
//   - Tensor frame (eu2se231): columns S1 = R col 3, S2 = R col 1,
//     S3 = R col 2.
//
// Array layout.  Arrays are passed as pointers to their first element and a
// count; element i (1-based in the descriptions) is p[i-1].
//   - A 3x3 matrix is 9 floats stored column by column: m(r,c) = m[(c-1)*3 + r-1].
//     A 2x2 matrix is 4 floats: m(1,1), m(2,1), m(1,2), m(2,2).
//   - An array of frames, declared (3,3,ndim), is 9*ndim floats; frame i
//     starts at se + 9*(i-1).  Pass egfs-like storage or Mat3::data().
//   - An array of n vectors of dimension m is m*n floats, vector i in column i.
//   - A table nl x nc of reals is stored column by column.
//   - n is the number of elements processed; n <= 0 does nothing.  For the
//     frame routines ndim is the declared size; n is limited to ndim.
// Outputs come first, then inputs, then n (and ndim).  Where a routine says
// "in place", an output may be the very array passed as an input: every
// element (every frame, every point) is read before it is written.
//
// Reports (warning and error blocks) go through the shell's blocks; the lines
// between head and tail go to iocom.iunout.
#pragma once

#include <string>

#include "platform/farray.hpp"

namespace qor {

using Mat2 = FArray2<float, 2, 2>;

// ---------------------------------------------------------------------------
// Angle constants.  Filled once by trigoset (and again when the plot
// settings are reset); all values as computed in single precision.

// Record trig: the base constants, pi/2 = acos(0).
struct Trig {
  float pi = 0.0f;         // 1: 2 * pi/2                  [3.14159274]
  float pi_2 = 0.0f;       // 2: acos(0)                   [1.57079637]
  float pi_4 = 0.0f;       // 3: pi/2 / 2                  [0.785398185]
  float degrad = 0.0f;     // 4: pi/2 / 90                 [0.0174532924]
  float pi_2_lo = 0.0f;    // 5: pi/2 - 1e-5               [1.57078636]
  float pi_2_hi = 0.0f;    // 6: pi/2 + 1e-5               [1.57080638]
};
extern Trig trig;

// Record anglerad: the angles used everywhere, from trig.pi.
struct Anglerad {
  float pi_4 = 0.0f;    // 1: pi/4                 [0.785398185]
  float pi_3 = 0.0f;    // 2: pi/3                 [1.04719758]
  float pi_2 = 0.0f;    // 3: pi/2                 [1.57079637]
  float pi3_4 = 0.0f;   // 4: (pi*3)/4             [2.3561945]
  float pi = 0.0f;      // 5: pi                   [3.14159274]
  float pi3_2 = 0.0f;   // 6: (pi*3)/2             [4.71238899]
  float twopi = 0.0f;   // 7: pi*2                 [6.28318548]
  float degrad = 0.0f;  // 8: pi/180, degrees -> radians [0.0174532924]
  float raddeg = 0.0f;  // 9: 180/pi, radians -> degrees [57.2957764]
};
extern Anglerad anglerad;

// Records angleradi / anglerads: anglerad entries 1..7 minus / plus 1e-5.
struct Angleradi {
  float pi_4 = 0.0f, pi_3 = 0.0f, pi_2 = 0.0f, pi3_4 = 0.0f, pi = 0.0f, pi3_2 = 0.0f,
        twopi = 0.0f;
};
extern Angleradi angleradi;
struct Anglerads {
  float pi_4 = 0.0f, pi_3 = 0.0f, pi_2 = 0.0f, pi3_4 = 0.0f, pi = 0.0f, pi3_2 = 0.0f,
        twopi = 0.0f;
};
extern Anglerads anglerads;

// --- trigoset.cpp -----------------------------------------------------------
// trigoset -- fills trig, anglerad, angleradi, anglerads; prints its head and
// "Initializing trig record", "Initializing anglerad record" (no tail).
void trigoset();

// --- angles.cpp -------------------------------------------------------------
// Degrees and radians (multiplications by anglerad.degrad / raddeg).
float rad(float x);
float deg(float x);
void deg2rad(float* out, const float* in, int n);  // in place
void rad2deg(float* out, const float* in, int n);  // in place

// Polar angle of (x, y): radians in (-pi, pi], degrees in (-180, 180];
// (0, 0) gives pi/2 (90).  A NaN coordinate gives NaN.
float panglerad(float x, float y);
float pangledeg(float x, float y);
void xy2t(float* t, const float* x, const float* y, int n);                    // in place
void rt2xy(float* x, float* y, const float* r, const float* t, int n);         // in place, also crossed
// Cardinal letter "N", "E", "S" or "W" of an azimuth in degrees.
void azd2cp0(std::string& cp, float azd);
// Angle (radians, [0, pi/2]) between a line (trend t from the plane's strike,
// plunge p) and a plane of dip d.
void tpd2ang(float* ang, const float* t, const float* p, const float* d, int n);  // in place

// --- modul.cpp --------------------------------------------------------------
// Reductions of periodic values (in place).  Non-finite values are returned
// unchanged.  A zero period is reported (warning block) and copies in to out.
void modulr(float* out, const float* in, float period, int n);                // [0, period)
void modulro(float* out, const float* in, float period, float origin, int n); // [origin, origin+period)
void moducr(float* out, const float* in, float period, int n);                // (-period/2, period/2]
void moduri(int* out, const int* in, int period, int n);                      // [1, period]
void na2pin(float* out, const float* in, int n);  // radians into [0, 2pi)
void napin(float* out, const float* in, int n);   // radians into (-pi, pi]
void na360(float& a);  // degrees into [0, 360)
void na180(float& a);  // degrees into (-180, 180]
void na90(float& a);   // axial degrees into (-90, 90]

// --- euler.cpp --------------------------------------------------------------
// Euler angles and frames (arrays of frames: 9*ndim floats).
void eu2se123(float* se, const float* theta, const float* phi, const float* psi, int n, int ndim);
void eu2se231(float* se, const float* theta, const float* phi, const float* psi, int n, int ndim);
// Normalised triple of the same rotation: theta in [0, 2pi), phi in [0, pi],
// psi in (-pi, pi].
void eu2neu(float* theta, float* phi, float* psi, int n);
// Same tensor with S1 and S3 pointing down: phi in [0, pi/2], psi in [-pi/2, pi/2].
void eu2s13upeu(float* theta, float* phi, float* psi, int n);

// --- se2eu.cpp --------------------------------------------------------------
// Recover the Euler angles; a z entry beyond +-1 is reported and reset to +-1
// in the caller's frame.
void se1232eu(float* theta, float* phi, float* psi, float* se, int n, int ndim);
void se2312eu(float* theta, float* phi, float* psi, float* se, int n, int ndim);

// --- nodal.cpp --------------------------------------------------------------
// Nodal planes and slip vectors.
void p1eg2p2(float* eg2, const float* eg1, int n, int ndim);   // in place
void eg2eg3up(float* eg2, const float* eg1, int n, int ndim);  // in place

// --- sdr2ap.cpp -------------------------------------------------------------
void sdr2ap(float* az, float* pl, const float* s, const float* d, const float* r, int n);  // in place

// --- ap2eu231.cpp -----------------------------------------------------------
// Axis pairs to Euler angles; az2, pl2 are normalised in the caller's
// arrays (plunge into [-pi/2, pi/2]).
void ap2eu231(float* theta, float* phi, float* psi, const float* az1, const float* pl1, float* az2,
              float* pl2, int n, int ndim);

// --- m33corth2.cpp ----------------------------------------------------------
// Lists matrices i1..i2 of v (9 floats each) whose columns are not
// orthogonal within tol1; nbad = 0, 1 (beyond tol1) or 2 (beyond tol2).
void m33corth2(const float* v, int i1, int i2, float tol1, float tol2, int& nbad);

// --- spherical.cpp ----------------------------------------------------------
// Spherical coordinates and frame changes (x, y, z arrays; in place).
void ll2ccn(float* x, float* y, float* z, const float* lon, const float* lat, int n);
void cca2ccbm(float* xb, float* yb, float* zb, const float* xa, const float* ya, const float* za,
              int n, const float* m);

// --- cc2lln.cpp -------------------------------------------------------------
void cc2lln(float* lon, float* lat, const float* x, const float* y, const float* z, int n);

// --- rotations.cpp ----------------------------------------------------------
// Rotations act on column vectors; typed conveniences for single matrices.
void xrot(float* r, float a);
void yrot(float* r, float a);
void zrot(float* r, float a);
void hrot(float* r, float az, float ang);  // about the horizontal axis (cos az, sin az, 0)
void matrot2drad(float* m, float ang);     // 2x2, counter-clockwise
void euler2(float* v, const float* e);     // column 1 of Rz(e1) Rx(e2) Rz(e3)
void mat3x1(float* v, float a, float b, float c);

void transl2d1(float* x2, float* y2, const float* x1, const float* y1, int n, float dx, float dy);
void homot02d1(float* x2, float* y2, const float* x1, const float* y1, int n, float f);
void rot2daff(float* x2, float* y2, const float* x1, const float* y1, int n, float dx, float dy,
              float ang);
inline void xrot(Mat3& r, float a) { xrot(r.data(), a); }
inline void yrot(Mat3& r, float a) { yrot(r.data(), a); }
inline void zrot(Mat3& r, float a) { zrot(r.data(), a); }
inline void hrot(Mat3& r, float az, float ang) { hrot(r.data(), az, ang); }
inline void matrot2drad(Mat2& m, float ang) { matrot2drad(m.data(), ang); }

// --- matrices.cpp -----------------------------------------------------------
// Small matrices and vectors; typed conveniences for single matrices.
void m33x33(float* a, const float* b, const float* c);  // a = b c; a may be b or c
void mtrans(float* a, const float* b);                  // a = b^T; a may be b
void m22x21(float* a, const float* b, const float* c);  // a(2) = b(2x2) c(2); a may be c
void m22x22(float* a, const float* b, const float* c);  // a = b c; a may be b or c
void detm22(float& det, const float* m);
// a = b^-1 (a may be b).  A singular b is an error block closed by
// errorstop(1); when the user resumes, a is the zero matrix.
void minv2d(float* a, const float* b);
void identity(float* m);

void vsum(float* w, const float* u, const float* v, int n);
void scalprodn(float* s, const float* ua, const float* va, int m, int n);
void vecnorm(float* s, const float* ua, int m, int n);
void vecprod3d(float* wa, const float* ua, const float* va, int n);  // wa may be ua or va
inline void identity(Mat3& m) { identity(m.data()); }
inline void m33x33(Mat3& a, const Mat3& b, const Mat3& c) { m33x33(a.data(), b.data(), c.data()); }
inline void mtrans(Mat3& a, const Mat3& b) { mtrans(a.data(), b.data()); }
inline void m22x22(Mat2& a, const Mat2& b, const Mat2& c) { m22x22(a.data(), b.data(), c.data()); }
inline void minv2d(Mat2& a, const Mat2& b) { minv2d(a.data(), b.data()); }
inline void detm22(float& det, const Mat2& m) { detm22(det, m.data()); }

// --- random.cpp -------------------------------------------------------------
// Random draws and the reordering of tables.
// rand(iseed < 1): next draw (r + 32767) / 65534 in [0, 1] of the platform's
// random source; rand(iseed >= 1): reseeds the source, returns 0.
float rand(int iseed);
// Reorder the columns (ordercol, rows 1..nrow) or the rows (orderline,
// columns 1..ncol) of an nl x nc table by ind(1..n); wtab: work of n floats.
void ordercol(float* tab, float* wtab, const int* ind, int nl, int nc, int nrow, int n);
void orderline(float* tab, float* wtab, const int* ind, int nl, int nc, int n, int ncol);

// --- ranind.cpp -------------------------------------------------------------
// ind := permutation of 1..n sorting x ascending (x not modified).
void ranind(int n, const float* x, int* ind);

}  // namespace qor
