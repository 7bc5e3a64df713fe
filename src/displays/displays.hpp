// displays -- the fault and tensor display commands and the beach-ball
// pages of fault-plane solutions.
//
// The fault and tensor displays are still stand-ins (standins.cpp): at
// start-up each prints its head and its initialisation line; chosen as a
// command it reports that the command is not available yet.
#pragma once

#include <span>
#include <string>

namespace qor {

// fsdisplay -- fault display command (main command 111).
//   inter  4, 5 initialise the display settings; any other value runs the
//          menu (the main menu passes 0).
void fsdisplay(int inter);

// sttdisplay -- tensor display command (main command 211).
//   inter  4, 5 initialise; any other value runs the menu.
void sttdisplay(int inter);

// ===========================================================================
// Beach balls of fault-plane solutions (fpsbchbll.cpp) and the optimal
// stress axes of one fault (fsadr2steff.cpp).

// fpsbchbll -- beach balls of fault-plane solutions, twenty to a page: per
// datum a small stereonet with both nodal planes, the P, B and T axes of
// each plane and the datum's label underneath.
//   azd1, dipd1, rakd1  strike, dip, rake of nodal plane 1 of each datum
//   azd2, dipd2, rakd2  the same for nodal plane 2
//   label0              label of each datum
//   nmax   declared size of the seven arrays (each span holds at least nmax)
//   ndata  data 1..ndata are drawn (0 <= ndata <= nmax)
//   isubplot  subplot whose transform the stereonets use (callers pass 32)
//   ideg   1: the angles are degrees; otherwise radians
//   inter  4, 5 initialise the plot settings without reading the arrays;
//          any other value runs the menu.
//   The plot file stays open on return; the caller's symbol size, text
//   height and justification are put back on leaving when it is open.
//   Reads: iocom.   Writes: the run-information stack, the shared plot
//   state (subplot isubplot's transform, the axis-symbol pair, the points
//   per great circle, the fill style), the stereonet frame (reset).
void fpsbchbll(std::span<const float> azd1, std::span<const float> dipd1, std::span<const float> rakd1,
               std::span<const float> azd2, std::span<const float> dipd2, std::span<const float> rakd2,
               std::span<const std::string> label0, int nmax, int ndata, int isubplot, int ideg, int inter);

// fsadr2steff -- the stress axes S1, S2, S3 under which the plane (az, dip)
// with slip rake is optimally oriented for the friction angle phi (radians
// in and out).  With phi = 0 they are the plane's P, B and T axes.
//   azsr[0..2]  azimuths, (-pi, pi]; plsr[0..2] plunges, positive down.
//   An axis keeps the sense of its computed vector: a plunge can be
//   negative.  Pure: no output, no state.
void fsadr2steff(float* azsr, float* plsr, float az, float dip, float rake, float phi);

}  // namespace qor
