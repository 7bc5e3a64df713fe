// notebook -- field-notebook fault records and the converters that turn
// their quadrant letters, slip azimuths, trends and plunges into the "A&R"
// strike, dip and rake.
//
// Field-note letters are the first character of a text (a blank when the
// text is empty), capitals only: quadrants "N", "E", "S", "W"; fault types
// "N" normal, "I" reverse (inverse), "S" sinistral, "D" dextral.  Messages
// echo the caller's whole text; the caller's texts and input angles are
// never changed.
//
// The converters repair rather than reject: every repair is reported in a
// warning block (flag untouched) or an error block (flag 1), and a call that
// set its flag ends with a correction table (addh2ad, arrhft2r, adaft2r).
// Error codes of the record readers: 0 clean; 1 data repaired or flagged,
// all kept; 2 reading abandoned (unreadable record, unknown layout).
//
// Heads and tails of blocks go to iocom.iunerrout, their lines to
// iocom.iunout.  All these routines read anglerad (trigoset must have run).
#pragma once

#include <span>
#include <string_view>

namespace qor {

// ---------------------------------------------------------------- converters

// --- addh2ad.cpp ------------------------------------------------------------
// addh2ad -- "A&R" strike and dip (degrees) from the azimuth of either end
// of the strike line, the dip and the dip-quadrant letter.
//   out: strike in [0, 360), dip in [0, 90], ierr 0 or 1.
//   A strike outside [0, 360) is reduced (warning); a dip outside [0, 90]
//   becomes 90 (error); an unknown letter becomes that of strike + 90
//   (warning when the dip is 90, error otherwise); a letter that contradicts
//   a strike of 0, 90, 180 or 270 is reset and the strike kept (error).
void addh2ad(float& strike, float& dip, int& ierr, float strikein, float dipin, std::string_view cdd);

// --- arrhft2r.cpp -----------------------------------------------------------
// arrhft2r -- "A&R" rake (degrees, [-180, 180]) from the "A&R" strike of
// the plane, the pitch (0..90) counted from the end of the strike line that
// the quadrant letter names, and the fault-type letter.
//   A pitch outside [0, 90] becomes 0 (error); an unknown quadrant becomes
//   the letter of the strike (warning at pitch 90; otherwise error and the
//   pitch becomes 90); an unknown type becomes "S" (pitch 0) or "I"
//   (error); a quadrant that contradicts a strike of 0, 90, 180 or 270 is
//   reset to the opposite end (error).
void arrhft2r(float& rake, int& ierr, float strike, float rakein, std::string_view cqd, std::string_view ctype);

// --- adaft2r.cpp ------------------------------------------------------------
// adaft2r -- "A&R" rake (degrees) from the azimuth of the slip line's
// horizontal projection and the fault type, on the plane (strike, dip).
//   dip  in-out  set to 89 when it is exactly 90 (the azimuth then fixes no
//                slip line; error).
//   An azimuth outside [0, 360) is reduced (warning); an unknown type, or a
//   type that does not match a slip along the strike ("S" or "D") or down
//   the dip line ("N" or "I"), is replaced (error).
void adaft2r(float& rake, float& dip, int& ierr, float strike, float azimuth, std::string_view ctype);

// dap2r -- rakes (radians, [-pi, pi]) of n data from the slip vector's trend
// minus the strike (t), its plunge (p, downward positive) and the dip, all
// radians.  Dips steeper than pi/3 use the plunge, the others the trend.
//   t  in-out  reduced into (-pi, pi]; negated when the slip sense
//              contradicts the plunge (error), pi for a horizontal dextral
//              slip given upward (warning).
//   p  in-out  reset to +-dip when steeper than the dip (warning within
//              5e-5 of its sine, error beyond).
//   ierr out   1 when an error block was written.  n <= 0: ierr 0, nothing.
//   A slip along the strike pointing up (t = 0, p < 0, steep dip) cannot be
//   turned by negating t: after its error block it takes the rake of the
//   limit t -> 0 from below, -asin(sin p / sin dip).
void dap2r(float* rake, float* t, float* p, const float* dip, int n, int& ierr);

// ---------------------------------------------------------------- readers

// The readers store datum i (i = 1..n) in element i-1 of the caller's
// arrays, which must hold nmax elements; elements beyond n are untouched.
// They read from the current position of the file open on iunit and leave it
// open.  n: data stored.  At most nmax data are stored; reaching nmax gives
// the warning "data have not have been fully read" (also for exactly nmax).

// --- notebook_etchecopar.cpp ------------------------------------------------
// retfs2ak -- fault planes with slip, Etchecopar notation.
//   iformat 1: "Etchecopar's faille", fixed columns: 3-5 azimuth (450 ends
//              the data), 10-11 dip, 17 dip quadrant, 21-22 pitch, 26 pitch
//              quadrant (blank with pitch 0: slip by azimuth), 29-31 slip
//              azimuth, 35 fault type, 70-72 id; whole degrees.  A file
//              without the 450 line gives a warning and ierr 1.
//   iformat 2: "Tabulated modified Etchecopar", free format: strike, dip,
//              dd, slip, sd, typ, nb (letters bare or quoted); sd "A" or "a"
//              makes slip an azimuth.  No end mark.
//   out: strr, dipr, rakr in degrees ("A&R"), id as read.
void retfs2ak(std::span<float> strr, std::span<float> dipr, std::span<float> rakr, std::span<int> id, int nmax,
              int iunit, int& ierr, int& n, int iformat);

// retfp2ak -- bare fault planes, the same layouts: layout 1 reads the plane
// fields and the id; layout 2 records hold strike, dip, dd, nb.
void retfp2ak(std::span<float> strr, std::span<float> dipr, std::span<int> id, int nmax, int iunit, int& ierr,
              int& n, int iformat);

// remfss02ak -- tabulated modified Etchecopar records with bedding, free
// format: the seven values of retfs2ak layout 2, then bedding strike, dip
// and dip quadrant.  out: strr, dipr, rakr, strrs, diprs in degrees.
void remfss02ak(std::span<float> strr, std::span<float> dipr, std::span<float> rakr, std::span<float> strrs,
                std::span<float> diprs, std::span<int> id, int nmax, int iunit, int& ierr, int& n);

// --- rtpfs2ak.cpp -----------------------------------------------------------
// rtpfs2ak -- dip direction, dip, trend, plunge (degrees), movement type
// (1 up the plane, 2 down, 3 opposite to the strike, 4 along it) and id,
// free format (iformat 1, the only layout).  Impossible records are dropped
// with an error block; a trend on the up-dip side is turned (ierr 1); a
// striation 3 to 10 degrees off the plane is reported, 10 or more flagged.
//   out: strr = dip direction - 90 (not reduced), dipr, rakr in RADIANS.
void rtpfs2ak(std::span<float> strr, std::span<float> dipr, std::span<float> rakr, std::span<int> id, int& n,
              int& ierr, int nmax, int iunit, int iformat);

}  // namespace qor
