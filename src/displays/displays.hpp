// displays -- the fault and tensor display commands and the beach-ball
// pages of fault-plane solutions.
//
// The fault display is built (fsdisplay.cpp, fsdisplay_pages.cpp); the
// tensor display and the beach balls are still stand-ins (standins.cpp): at
// start-up each prints its head and its initialisation line; chosen as a
// command it reports that the command is not available yet and changes
// nothing.
#pragma once

#include <span>
#include <string>

namespace qor {

// The settings of the fault display, kept for the whole run (fsdisplay
// modes 4 and 5 set the defaults in brackets).
struct FsDisplaySettings {
  std::string plotnamfs;  // plot file name proposed when opening ["fs.ps"]
  float azsh1 = 0.0f;     // reference azimuth of the Breddin diagrams, degrees [0]
  int iplotidfs = 0;      // 1: fault ids beside the points [1]
  int icoordfs = 0;       // coordinate of answer 400: 1 X, 2 Y, 3 Z, 0 none [0]
  int iplaneplt = 0;      // 1 active plane, 2 both together, 3 side by side [1]
  bool lhstlist = false;  // histograms also listed on the console [F]
  bool lhstcomp = false;  // dip and plunge drawn with their area-weighted copies [F]
  bool lskipgc = false;   // no great-circle net in answers 100 and 101 [F]
  bool lhststd = false;   // true X-Y histograms, false roses [T]
};
extern FsDisplaySettings fs_display_settings;

// fsdisplay -- fault display command (main command 111): stereonets,
// histograms and roses, Breddin diagrams, angles against a coordinate, beach
// balls and console listings of the loaded faults, data ifirst..ilast.
//   inter  4, 5 initialise the display settings; any other value runs the
//          menu until 99 (the main menu passes 0).
//   Reads: fsblk1, fsblk2, qorhisblk, iocom.   Writes: fs_display_settings,
//   rfs columns 10, 11 and ifs column 2 of the rows shown (work columns),
//   histogram labels 5 and 7 of the strike, dip and rake histograms, axis
//   labels 9 to 12, box 1, the stereonet frame.
//   With no data loaded (both content flags 0) a warning and a return; a
//   loaded type with no data gets its plot answers refused.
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
