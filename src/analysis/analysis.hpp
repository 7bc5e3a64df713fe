// analysis -- the fault-tensor analysis command (main command 300): its
// settings, the colouring record fsxsttparam1, the lazy filling of the
// fault-by-tensor table, the pages of all tensors against all faults and the
// tensor table listing; the results file of the analysis (fsxsttwrite); the
// pages of one tensor against all faults (fsnx1stanalyse1); the r0 dependence
// of one fault under one tensor (stt1onfs1).
#pragma once

#include <string>
#include <vector>

#include "platform/farray.hpp"
#include "plot/draw.hpp"

namespace qor {

// Record fsxsttparam1: the misfit levels and colour codes of the analysis
// pages, constructed by fsxsttanalyse (start-up mode 5).
struct Fsxsttparam1 {
  int nvaluelevel = 0;                 // misfit levels in use, 1..nvaluelevel [4]
  FArray1<int, 5, 0> ivaluelevel;      // colour of each level; 0: outside every level
                                       // [7 Yellow, 4 Blue, 6 Magenta, 3 Green, 8 Grey20]
  int icolorcode = 0;                  // one-tensor pages: 0 no colour, 1 by nodal plane,
                                       // 2 by misfit level [2]
  FArray1<int, 2> icolornp;            // colour of nodal planes 1, 2 [4 Blue, 2 Red]
  FArray1<float, 5, 0> rvaluelevel;    // upper misfit bound of each level, degrees; 0: the
                                       // lower bound of level 1 [0, 5, 15, 30, 180.001]
  FArray1<float, 3> rs0line;           // s0 of up to three friction lines (written by the
                                       // one-tensor pages) [0]
};
extern Fsxsttparam1 fsxsttparam1;

// --- fsxsttanalyse.cpp ------------------------------------------------------
// fsxsttanalyse -- the fault-by-tensor analysis command (main command 300).
//   inter  4, 5: head, " INITIALIZING PARAMETERS", every default of
//          fsxsttparam1 and of the command's settings; any other value runs
//          the menu until 99.
//   The identity "fsxsttanaly" is on the routine stack for the whole call.
//   Reads: fsblk1, fsblk2, sttblk1, sttblk2, iocom, fsinvblk.
//   Writes: fsxsttparam1, the table of fsxsttblk and the misfit column of the
//   tensors (through sttonfs2), the standard axes 1, 3 and 4, box 1, the r0
//   and average-misfit histograms, tensor work column 16, the plot state.
//   Reports: warning blocks for unsuitable or empty data sets and for a
//   friction angle outside ]-90, 90[.
void fsxsttanalyse(int inter);

// ---------------------------------------------------------------------------
// The results file (fsxsttwrite.cpp, fsxsttwrite_sections.cpp).

// --- fsxsttwrite.cpp --------------------------------------------------------
// fsxsttwrite -- the fault-by-tensor results file on unit 23.
//   ndone     last tensor whose column of the fault-by-tensor table is filled
//             (the tensor columns of the faults-on-lines matrix: 1..ndone)
//   it1, it2  first and last tensor listed on lines
//   if1, if2  first and last fault listed on lines
//   iopt      output option, the first answer (the analysis passes 302)
//   mode      4, 5 initialise: tabulated format, name "fsxstt_out.txt";
//             other even values the menu; other odd values write iopt at
//             once (no menu, no close question) or, for an answer that is
//             no write option, return at once
//   The file is new at the first write of a call (opef2 asks the name); a
//   second write while it is kept open is appended behind a banner; the
//   call never leaves it open.  Each line is written as it is formed.
//   Reads: fsblk1, fsblk2, sttblk1, sttblk2, fsxsttblk (cells read in
//   place), fsinvblk, iocom.   Writes: its two settings, runinfo2com
//   (routine stack, command number = the option written).
//   Reports: the warning for an appended output; the output visit's error
//   block for a failed write, flush or close (no completion announced).
void fsxsttwrite(int ndone, int it1, int it2, int if1, int if2, int iopt, int mode);

// --- fsnx1stanalyse1.cpp ----------------------------------------------------
// (its nets and boxes: fsnx1_nets.cpp, fsnx1_boxes.cpp)
// fsnx1stanalyse1 -- the pages of one tensor against all faults (analysis
// items 300 to 370, icmd), for each tensor it1..it2: its console summary,
// then a page (a new one from the second tensor on, unless lsuperpose puts
// them all on one) with the heading, the misfit classes (colour code 2 of
// fsxsttparam1) and the panels of icmd: stereonets of the faults and of the
// tensor's axes, the reduced Mohr diagram with nfric friction lines of
// slope rmu, the misfit histogram, and boxes along the fault numbers
// (misfit, angle between shear and slip, cumulative misfit, s0 and mu to
// activate, r0 to match, rakes).
//   jtheta .. jpls   tensor columns (rstt) of the Euler angles, r0, the
//                    global misfit, the axes' azimuths and plunges
//   jazi .. jid      fault columns of strike, dip, rake (rfs) and id (ifs)
//   ip1, ip2         planes drawn; iplotidfs, iplotidstt 1: ids on the marks
//   lbothnp          per-plane curves in the misfit box
//   phirad, rmu      friction angle (radians) and coefficient
//   s0fix, s0frac    s0 of the mu curves and of the third friction line
//   name16           short misfit set-up name: misfit axis, 360 legends
//   icolline, icolfill, icoltext  colours set back after coloured panels
//   Faults 1..nfs are drawn; jlab, if1, if2 and name23 are not read.  The
//   caller has filled the fault-by-tensor table for it1..it2 and opened the
//   plot file.
//   Reads: fsblk1, fsblk2, sttblk1, sttblk2, fsxsttblk, fsxsttparam1, qorhisblk.
//   Writes: rfs columns 10..12, ifs columns 2, 3, fsxsttparam1.rs0line, axes
//   1, 7, 12, box 1, the misfit histogram, runinfo2com (stack, command), and
//   leaves the symbol type 0 after a Mohr diagram.
//   Reports: an error block per misfit outside the four classes.
void fsnx1stanalyse1(int it1, int it2, int jtheta, int jphi, int jpsi, int jr0, int jftm,
                     const FArray1<int, 3>& jazs, const FArray1<int, 3>& jpls, int jlab, int iplotidstt,
                     int if1, int if2, const FArray1<int, 2>& jazi, const FArray1<int, 2>& jdip,
                     const FArray1<int, 2>& jrak, int jid, int ip1, int ip2, int iplotidfs, bool lbothnp,
                     float phirad, float rmu, float s0fix, float s0frac, int nfric, const std::string& name23,
                     const std::string& name16, int icolline, int icolfill, int icoltext, bool lsuperpose,
                     int icmd);

// --- stt1onfs1.cpp -----------------------------------------------------------
// The r0 dependence of one fault under one tensor (analysis items 400, 401).
inline constexpr int kR0Samples = 100;  // r0 = (k - 1)/99, k = 1..100

// The stress on a fault plane, in the fault frame, for the reduced tensor of
// principal values 1, 1 - r0, 0 on fixed axes S1, S2, S3, r0 sampled.
struct R0Sweep {
  FArray1<float, 3> siga, sigb;        // the stress vector is siga - r0 sigb
  FArray1<float, kR0Samples> r0;       // the samples, 0 and 1 included
  FArray2<float, kR0Samples, 3> sigr;  // (k, i): along e1, e2, and the normal stress
  FArray1<float, kR0Samples> taur;     // shear magnitude
  FArray1<float, kR0Samples> rake;     // predicted rake, radians, (-pi, pi]
  FArray1<float, kR0Samples> s0;       // s0 of the friction line through the Mohr point;
                                       // 1.08 where it would exceed 1 or is undefined
};

// r0sweep -- w for the fault frame eg (3 x 3, columns slip e1, e2, normal
// e3), the tensor axes sg (3 x 3, columns S1, S2, S3), the observed rake
// (radians) and the friction coefficient rmu.
void r0sweep(R0Sweep& w, const float* eg, const float* sg, float rake, float rmu);

// A page that several pairs share (superposed r0 dependence pages): what
// the pair being drawn draws once, and the texts of the page's tensors
// and where they stand.
struct R0Page {
  bool first_pair = true;    // the page's first pair: the frames, the fault net
  bool first_fault = true;   // the page's first fault: each tensor's axes, circles, texts
  int tensor = 0;            // the tensor's place among the page's tensors, 0 the first
  std::vector<std::string> texts;  // "ID = ", "r0 = " of each of the page's tensors in turn
  RowsLayout net;            // those of the tensors after the first beside the tensor net
  RowsLayout mohr;           // the "r0 = " of every tensor on the Mohr diagram (option 2)
  int if1 = 1, if2 = 0;      // the page's faults, all drawn on its fault net
  float s0_lo = 0.0f, s0_hi = 0.0f;  // the span of every s0 curve of the page
};

// r0_page -- the texts of tensors it1..it2 and their places on a page of
// option iopt shared by them with faults if1..if2 (the tensor net's frame
// labels are left set as for tensor it1), and the span of the s0 curves of
// every pair at friction rmu.  A pending stop signal is acted on before
// each fault's pairs.
R0Page r0_page(int if1, int if2, int it1, int it2, int iopt, float rmu);

// stt1onfs1 -- fault ifault under tensor itensor, from the active plane:
// the fault and the tensor nets (subplots 3, 6), the table of a and b on
// the console, the predicted rake (7) and s0 (10) against r0, then with
// iopt 1 tau_r (8) and sn_r (11) against r0, with iopt 2 the shear fan (2)
// and the Mohr path (11).  A fault set without slip or a tensor set without
// r0: a warning block, nothing drawn.  The page must be open.  page: the
// page the pair shares with others, or none for a pair alone.
void stt1onfs1(int ifault, int itensor, int iopt, float rmu, const R0Page* page = nullptr);

}  // namespace qor
