// search -- tensor searches: optimal planes, optimal stress, random search
// and the optimisation of one tensor parameter.
//
// The optimisation of one tensor parameter is built (sttoptim*.cpp); the
// other searches are still stand-ins (standins.cpp): at start-up each prints
// its head and its initialisation line; chosen as a command it reports that
// the command is not available yet and changes nothing.
//
// Each takes the mode of a command routine: 4 or 5 initialise its settings
// and return; any other value runs its menu (the main menu passes 0).
#pragma once

#include <string>

#include "platform/farray.hpp"

namespace qor {

// stt2cps -- optimal planes of the loaded tensors (main command 155).
void stt2cps(int mode);

// fs2steff -- optimal stress of the loaded faults (main command 255).
void fs2steff(int mode);

// sttransearch -- random tensor search (main command 250).
void sttransearch(int mode);

// Record optparam: the settings of the tensor optimisation, kept for the
// whole run; sttoptim modes 4 and 5 set the defaults.
struct Optparam {
  std::string plotfile;            // plot file proposed, 50 characters; the opening
                                   // writes back the name it opened ["sttoptim.ps"]
  int iplotres = 0;                // draw the results of each run, 0/1 [1]
  int iplotidfs = 0;               // fault identifiers on the fault stereonet, 0/1 [1]
  int iplotidst = 0;               // tensor identifiers on the axis stereonets, 0/1 [1]
  bool lbothpl = false;            // draw both nodal planes of the faults [F]
  bool lsuperp = false;            // all tensors of a run on one page [T]
  FArray1<std::string, 3> plotnam;  // corner labels of the S1, S2, S3 nets ["S1" "S2" "S3"]
  int icolinit = 0;                // line colour of the source tensor [4]
  int icolopt = 0;                 // line colour of the optimised copy [2]
  FArray1<int, 3> isubplt;         // subplots of the S1, S2, S3 nets [6 2 5]
};
extern Optparam optparam;

// sttoptim -- optimisation of one tensor parameter (main command 260).
//   For each tensor of a range, r0, theta, phi or psi runs over a regular
//   grid of m values (the other three kept); every trial's global misfit
//   comes from sttonfs2 under the current misfit settings; the best variant
//   (the source wins ties) is appended to the tensor set, with its source's
//   coordinates, id = its slot, and the label "#k <run title>".  The trials
//   use the free slots behind the copies as work space.
//   mode  4, 5  set optparam, print the head and "INITIALIZING PARAMETERS"
//         other the checks, then the menu until 99
//   Reads: fsblk1, fsblk2, sttblk2, fsinvblk, iocom, anglerad.
//   Writes: optparam, sttblk1 (nstt, the copies, the trial slots, the
//   misfit of the sources), sttblk2.cstt of the copies, the axes 1, 2, 10,
//   11 and box 1 (when plotting), the plot file.
//   Reports: warning blocks for unsuitable data and a full tensor array.
void sttoptim(int mode);

}  // namespace qor
