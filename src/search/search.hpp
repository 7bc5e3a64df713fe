// search -- tensor searches: optimal planes, optimal stress, random search
// and the optimisation of one tensor parameter.
//
// Each takes the mode of a command routine: 4 or 5 initialise its settings
// and return; any other value runs its menu (the main menu passes 0).
#pragma once

#include <string>

#include "platform/farray.hpp"

namespace qor {

// ---------------------------------------------------------------------------
// Optimal planes from tensors and optimal stress from faults
// (stt2cps.cpp, fs2steff.cpp, optimal_common.cpp).
//
// Frames are 3x3 matrices stored column by column (math/math.hpp).  A fault
// frame has the columns slip, normal x slip, downward normal; a tensor frame
// the columns S1, S2, S3.  Both commands turn one frame into the other by a
// rotation about the second axis: for an angle a, the columns
// (cos a, 0, -sin a), (0, 1, 0), (sin a, 0, cos a) (yrot).

// Record cpsparam: the settings of the optimal planes command, for the whole
// run; stt2cps mode 4 or 5 sets them, its menu changes them.
struct Cpsparam {
  float frcoef = 0.0f;  // friction coefficient [0.6]
  float frangr = 0.0f;  // friction angle, radians: atan(frcoef)
  float frangd = 0.0f;  // friction angle, degrees [30.963758]
  float rotang = 0.0f;  // angle of the conjugate planes from S1: pi/4 - frangr/2, radians
  int iplotres = 0;     // 1: draw the result page after each computation [1]
  int iplotidfs = 0;    // 1: identifiers on the fault stereonets [1]
  int iplotidst = 0;    // 1: identifiers on the axis stereonets [1]
  std::string plotfile;  // plot file name proposed at the next opening [empty]
  FArray3<float, 3, 3, 2> eq0;  // the two nodal-plane frames in the tensor frame (a = pi/4)
  FArray3<float, 3, 3, 2> es0;  // the two conjugate-plane frames (a = rotang)
  FArray1<int, 6> isubplt;      // subplots: fault nets 3, 2, 1; S1, S2, S3 nets 6, 5, 4
  FArray1<std::string, 3> plotnam;  // labels of the axis nets ["S1", "S2", "S3"]
};
extern Cpsparam cpsparam;

// Record steffparam: the settings of the optimal stress command, for the
// whole run; fs2steff mode 4 or 5 sets them, its menu changes them.
struct Steffparam {
  float frcoef = 0.0f;  // friction coefficient [0.6]
  float frangr = 0.0f;  // friction angle, radians: atan(frcoef)
  float frangd = 0.0f;  // friction angle, degrees [30.963758]
  float r0arb = 0.0f;   // stress ratio given to every tensor made [0.5]
  float rotse = 0.0f;   // angle of SE: frangr/2 - pi/4, radians
  int iplotres = 0;     // 1: draw the result page after each computation [1]
  int iplotidfs = 0;    // 1: identifiers on the fault stereonets [1]
  int iplotidst = 0;    // 1: identifiers on the axis stereonets [1]
  std::string plotfile;  // plot file name proposed at the next opening [empty]
  FArray1<int, 6> isubplt;          // subplots: fault nets 3, 2, 1; S1, S2, S3 nets 6, 5, 4
  FArray1<std::string, 3> plotnam;  // labels of the axis nets ["S1", "S2", "S3"]
  Mat3 se;  // optimal stress: rotation about y by rotse
  Mat3 qe;  // P, B, T axes: rotation about y by -pi/4
};
extern Steffparam steffparam;

// --- stt2cps.cpp ------------------------------------------------------------
// stt2cps -- optimal planes of the loaded tensors (main command 155).
//   mode 4, 5: set cpsparam, print the head and "INITIALIZING PARAMETERS".
//   Other modes: the menu until 99.  Refused (warning, nothing changes) when
//   the tensors carry no axes or there is no tensor.  Entries 100 and 110
//   replace the fault data set (cps_compute) and draw the result page.
//   Reads: sttblk1, sttblk2, iocom.   Writes: cpsparam, fsblk1, fsblk2, the
//   plot file.
void stt2cps(int mode);

// cps_compute -- tensors i1..i2 (inside the loaded set, at most 3000) as two-
// plane data 1..i2-i1+1 of a new fault set of type 320 (323 with three
// coordinates): entry 100 the conjugate planes of cpsparam.es0, 110 the
// nodal planes of cpsparam.eq0 (P, B, T = S1, S2, S3).  Prints its lines.
void cps_compute(int entry, int i1, int i2);

// --- fs2steff.cpp -----------------------------------------------------------
// fs2steff -- optimal stress of the loaded faults (main command 255).
//   mode 4, 5: set steffparam, print the head and "INITIALIZING PARAMETERS".
//   Other modes: the menu until 99.  Refused (warning, nothing changes) when
//   the faults carry no slip or there is no datum.  Entries 100 and 110
//   replace the tensor set (steff_compute) and draw the result page.
//   Reads: fsblk1, fsblk2, iocom.   Writes: steffparam, sttblk1, sttblk2,
//   fsblk1.iplactfs (entry 60), the plot file.
void fs2steff(int mode);

// steff_compute -- the active plane of faults ifirst..ilast (at most 3000)
// as tensors 1..ilast-ifirst+1 of a new tensor set of type 200 (203 with
// three coordinates): entry 100 the optimal stress (steffparam.se), 110
// the P, B, T axes (steffparam.qe), r0 steffparam.r0arb.  Prints its lines.
void steff_compute(int entry, int ifirst, int ilast);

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

// --- sttransearch.cpp -------------------------------------------------------
// sttransearch -- random tensor search (main command 250): tensors drawn
// uniformly over orientations and ratios, rated by their global misfit
// (sttonfs2 mode 1) batch after batch in the 3000 slots of the tensor set;
// the nsave best become the tensor set (type 200), best first.
//   Reads: fsblk1, fsblk2, fsinvblk, iocom.   Writes: sttranparam, sttblk1,
//   sttblk2, the r0 and average-misfit histograms, the plot file.
void sttransearch(int mode);

// --- sttransearch_run.cpp ---------------------------------------------------
// sttrand3 -- random tensors at indexes i1..i2 (1-based, i2 <= ndim) of
// the arrays th, ph, ps, r0: four draws u1..u4 of rand(0) per index, in
// index order; theta = 2 pi u1, phi = acos(1 - u2), psi = pi u3 - pi/2,
// r0 = u4.  Nothing when i2 < i1.
void sttrand3(float* th, float* ph, float* ps, float* r0, int ndim, int i1, int i2);

// --- sttoptim.cpp -----------------------------------------------------------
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
