// displays -- the fault and tensor display commands and the beach-ball
// pages of fault-plane solutions.
//
// For now every routine here is a stand-in (standins.cpp): at start-up it
// prints its head and its initialisation line; chosen as a command it
// reports that the command is not available yet and changes nothing.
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

// fpsbchbll -- beach balls of fault-plane solutions, twenty to a page.
//   azd1, dipd1, rakd1  strike, dip, rake of nodal plane 1 of each datum
//   azd2, dipd2, rakd2  the same for nodal plane 2
//   label0              label of each datum
//   nmax   declared size of the seven arrays
//   ndata  data 1..ndata are drawn (ndata <= nmax)
//   isubplot  subplot whose transform the stereonets use (callers pass 32)
//   ideg   1: the angles are degrees; otherwise radians
//   inter  4, 5 initialise the plot settings without reading the arrays;
//          any other value runs the menu.
void fpsbchbll(std::span<const float> azd1, std::span<const float> dipd1, std::span<const float> rakd1,
               std::span<const float> azd2, std::span<const float> dipd2, std::span<const float> rakd2,
               std::span<const std::string> label0, int nmax, int ndata, int isubplot, int ideg, int inter);

}  // namespace qor
