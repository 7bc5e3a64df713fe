// search -- tensor searches: optimal planes, optimal stress, random search
// and the optimisation of one tensor parameter.
//
// For now every routine here is a stand-in (standins.cpp): at start-up it
// prints its head and its initialisation line; chosen as a command it
// reports that the command is not available yet and changes nothing.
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

// ---------------------------------------------------------------------------
// The random search (sttransearch.cpp, sttransearch_run.cpp).

// Record sttranparam: the settings of the random search, set to their
// defaults by sttransearch modes 4 and 5 and kept for the whole run.
struct Sttranparam {
  int nstep = 0;        // histograms redrawn every nstep tensors [100]; < 1: at the end only
  int ntry = 0;         // tensors to try [1000], up to 1000000000
  int nsave = 0;        // tensors to keep [5], at most 3000 (2999 above 3000 tried)
  int iplotres = 0;     // 1 draw the page during the run [1]
  std::string plotfile; // proposed plot file name (50) ["random.tensor.ps"]
  int iplotidfs = 0;    // 1 the fault net shows the fault ids [1]
  int ihstyle = 0;      // plot style of both histograms while the command runs [0]
  FArray1<std::string, 3> plotnam;  // labels of the axis nets ["S1" "S2" "S3"]
};
extern Sttranparam sttranparam;

// sttransearch -- random tensor search (main command 250): tensors drawn
// uniformly over orientations and ratios, rated by their global misfit
// (sttonfs2 mode 1) batch after batch in the 3000 slots of the tensor set;
// the nsave best become the tensor set (type 200), best first.
//   Reads: fsblk1, fsblk2, fsinvblk, iocom.   Writes: sttranparam, sttblk1,
//   sttblk2, the r0 and average-misfit histograms, the plot file.
void sttransearch(int mode);

// sttrand3 -- random tensors at indexes i1..i2 (1-based, i2 <= ndim) of
// the arrays th, ph, ps, r0: four draws u1..u4 of rand(0) per index, in
// index order; theta = 2 pi u1, phi = acos(1 - u2), psi = pi u3 - pi/2,
// r0 = u4.  Nothing when i2 < i1.
void sttrand3(float* th, float* ph, float* ps, float* r0, int ndim, int i1, int i2);

// sttoptim -- optimisation of one tensor parameter (main command 260).
void sttoptim(int mode);

}  // namespace qor
