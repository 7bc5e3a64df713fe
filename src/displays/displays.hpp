// displays -- the fault and tensor display commands and the beach-ball
// pages of fault-plane solutions.
//
// The fault display (fsdisplay*.cpp), the tensor display (sttdisplay*.cpp)
// and the beach balls (fpsbchbll.cpp, fsadr2steff.cpp).
#pragma once

#include <span>
#include <string>

namespace qor {

// --- fsdisplay.cpp ----------------------------------------------------------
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

// --- sttdisplay.cpp ---------------------------------------------------------
// The settings of the tensor display, kept for the whole run (sttdisplay
// modes 4 and 5 set the defaults in brackets).
struct SttDisplaySettings {
  std::string plotnamstt;  // plot file name proposed when opening ["stt.ps"]
  int iplotidstt = 0;      // 1: tensor ids beside the symbols [1]
  int icoordstt = 0;       // coordinate of answers 221-223: 1 X, 2 Y, 3 Z, 0 none [0]
  bool lautoscale = false; // tensor-number axis scaled to the range [T]
  bool lhstlist = false;   // azimuth and plunge histograms also listed [F]
};
extern SttDisplaySettings stt_display_settings;

// sttdisplay -- tensor display command (main command 211): principal-axis
// stereonets with r0, regime and triangular panels, azimuth and plunge
// histograms and roses, axes against a coordinate, coordinate histograms
// and the parameter listing of the tensors i1..i2 chosen in its menu.
//   inter  4, 5 initialise the settings (and the regime frame axes); any
//          other value runs the menu until 99 (the main menu passes 0).
//   Reads: sttblk1, sttblk2, qorhisblk, iocom.   Writes: stt_display_settings,
//   rstt columns 16, 17 and istt column 4 of the tensors drawn (work
//   columns), standard axis 4, the labels of axes 10 and 11, generic axes
//   1 and 2, box 1, labels 5 and 7 of the azimuth and plunge histograms,
//   the stereonet frame labels.
//   A set without axes: a warning and a return.  A loaded type with no
//   tensor: every page and the listing refused (warning, no plot file).
void sttdisplay(int inter);

// ===========================================================================
// Beach balls of fault-plane solutions (fpsbchbll.cpp) and the optimal
// stress axes of one fault (fsadr2steff.cpp).

// --- fpsbchbll.cpp ----------------------------------------------------------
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

// --- fsadr2steff.cpp --------------------------------------------------------
// fsadr2steff -- the stress axes S1, S2, S3 under which the plane (az, dip)
// with slip rake is optimally oriented for the friction angle phi (radians
// in and out).  With phi = 0 they are the plane's P, B and T axes.
//   azsr[0..2]  azimuths, (-pi, pi]; plsr[0..2] plunges, positive down.
//   An axis keeps the sense of its computed vector: a plunge can be
//   negative.  Pure: no output, no state.
void fsadr2steff(float* azsr, float* plsr, float az, float dip, float rake, float phi);

}  // namespace qor
