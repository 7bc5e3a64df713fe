// analysis_detail -- what the files of the analysis command share: its
// identity, its persistent settings, the working state of one run, and the
// steps that the output items take in turn.
#pragma once

#include <string>

#include "platform/farray.hpp"
#include "shell/blocks.hpp"

namespace qor {

inline constexpr Ident kFsxsttanaly{"fsxsttanaly", "26.7", "2013-05-03"};

// Settings of the command, kept from one run to the next; set by the
// start-up (mode 5) and by the menu only.
struct FsxsttSettings {
  std::string plotfnam;             // plot file proposed (50) ["fsxstt.ps"]
  float rmu = 0.0f;                 // friction coefficient [0.6]
  float phirad = 0.0f;              // friction angle, radians, atan(rmu)
  float phideg = 0.0f;              // friction angle, degrees [30.964]
  float s0fix = 0.0f;               // s0 when fixed (for mu), from the start-up angle only [0.6794]
  float s0frac = 0.0f;              // s0 of a new fracture [0.8]
  int iplotidfs = 0;                // 1: fault ids on the plots [1]
  int iplotidstt = 0;               // 1: tensor ids on the plots [1]
  int nfric = 0;                    // friction lines to plot, 0..3 [3]
  bool lbothnp = false;             // both nodal planes [false]
  bool lsuperpose = false;          // no new page between the pages of one item [false]
  bool lautostt = false;            // auto scale the tensor number axis [true]
  bool lautofs = false;             // auto scale the fault number axis [true]
  FArray1<int, 4> isubplt;          // subplots of the fault, S1, S2, S3 nets [3, 6, 5, 4]
  FArray1<std::string, 4> plotnam;  // their titles (10) ["Faults", "S1", "S2", "S3"]
};
extern FsxsttSettings fsxsttset;

// Working state of one run of the command, rebuilt at every entry.
struct FsxsttRun {
  int ndone = 0;               // tensors 1..ndone of the table are filled
  int it1 = 1, it2 = 1;        // tensor range
  int ntens = 1;               // it2 - it1 + 1
  int if1 = 1, if2 = 1;        // fault range
  int ip1 = 1, ip2 = 1;        // nodal planes analysed
  float pct = 0.0f;            // the misfit set-up, as sfsinv4 mode 3 gives it
  int iglob = 0, ifp2inva = 0, iftm2inva = 0;
  int jid = 0;                 // fault id column (ifs)
  FArray1<int, 2> jazi, jdip, jrak;  // strike, dip, rake columns of planes 1, 2 (rfs)
  FArray1<int, 3> jazs, jpls;  // azimuth, plunge columns of S1, S2, S3 (rstt)
  int jtheta = 0, jphi = 0, jpsi = 0, jr0 = 0, jftm = 0, jlab = 0;
  float textsize = 0.5f;       // text height found when the plot file was or became open
  int icolline = 1, icolfill = 8, icoltext = 1;  // colours saved then
  std::string name23, name16;  // names of the misfit set-up (25 each)
};

// --- fsxstt_fill.cpp --------------------------------------------------------
// fsxstt_fill -- brings the fault-by-tensor table up to tensor it2 (tensors
// ndone + 1..it2 only) with its block of lines; ndone := it2.
void fsxstt_fill(FsxsttRun& r);
// fsxstt_names -- name23, name16 := the names of the misfit set-up.
void fsxstt_names(FsxsttRun& r);
// fsxstt_number_axes -- standard axis 3 (fault number, 0..nfs + 1) and 4
// (tensor number, it1 - 1..it2 + 1).
void fsxstt_number_axes(const FsxsttRun& r);

// --- fsxstt_pages.cpp -------------------------------------------------------
// fsxstt_all_tensors -- page 200, 201, 205 or 210 (icmd), with the tensor
// table listing after 200, 201 and 210.
void fsxstt_all_tensors(const FsxsttRun& r, int icmd);
// fsxstt_tensor_table -- the listing of tensors it1..it2.
void fsxstt_tensor_table(const FsxsttRun& r);
// --- fsxstt_r0.cpp ----------------------------------------------------------
// fsxstt_r0_pages -- items 400 (icmd 400) and 401: each fault if1..if2
// under each tensor it1..it2, a page each unless superposed.
void fsxstt_r0_pages(const FsxsttRun& r, int icmd);

// misfit_level -- the level of a misfit m (degrees) in fsxsttparam1: the
// first l in 1..nvaluelevel with m <= rvaluelevel(l); 0 below
// rvaluelevel(0) or above every level.
int misfit_level(float m);

}  // namespace qor
