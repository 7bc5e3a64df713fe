// fsnx1_detail -- what the files of the one-tensor pages (fsnx1stanalyse1)
// share: the identity, the arguments of one call with the tensor being
// drawn, and the panels, each drawn for that tensor.
#pragma once

#include <string>
#include <vector>

#include "platform/farray.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"

namespace qor {

inline constexpr Ident kFsnx1stanal{"fsnx1stanal", " 1.5", "2012-04-26"};

// The arguments of one call of fsnx1stanalyse1 that the panels read, and
// the tensor it of the page being drawn.
struct Fsnx1Page {
  int it1 = 1, it2 = 0;              // tensor range
  int it = 1;                        // the tensor of the page
  int jr0 = 0;                       // r0 column of rstt
  FArray1<int, 3> jazs, jpls;        // azimuth, plunge columns of S1, S2, S3 (rstt)
  int iplotidstt = 0;                // 1: tensor id beside its axes
  FArray1<int, 2> jazi, jdip, jrak;  // strike, dip, rake columns of planes 1, 2 (rfs)
  int jid = 0;                       // fault id column (ifs)
  int ip1 = 1, ip2 = 1;              // nodal planes drawn
  int iplotidfs = 0;                 // 1: fault ids on the marks
  bool lbothnp = false;              // per-plane curves in the misfit box
  float phirad = 0.0f;               // friction angle, radians
  float rmu = 0.0f;                  // friction coefficient: slope of the friction lines
  float s0fix = 0.0f;                // s0 held fixed for the "mu to activate" curves
  float s0frac = 0.0f;               // s0 of the third friction line
  int nfric = 0;                     // friction lines, 0..3
  std::string name16;                // short name of the misfit set-up
  int icolline = 1, icolfill = 8, icoltext = 1;  // colours the analysis saved
  bool lsuperpose = false;           // the tensors of the range share one page
  int icmd = 0;                      // the analysis command
  std::vector<int> panels;           // subplots of the page's boxes and diagrams
  bool nets_on_top = false;          // the nets of subplots 3 and 6 fill the top row

  // A page shared by several tensors: the scales of its boxes, each the
  // union of the extents that every tensor of the range would take alone,
  // and where the texts that each tensor adds stand.  Set before the first
  // tensor is drawn.
  struct Shared {
    float hist_ymin = 0.0f, hist_ymax = 1.0f;  // misfit histogram, counts
    int cumulative_end = 30;                   // cumulative misfit axis, degrees
    float s0_lower = 0.6f;                     // s0 to activate, axis start
    float mu_upper = 1.1f;                     // mu to activate, axis end
    std::vector<std::string> net_texts;  // "ID = ", "r0 = " of tensors it1..it2 in turn
    RowsLayout net;   // those of tensors it1 + 1..it2 beside the axes net
    RowsLayout mohr;  // the "r0 = " of tensors it1..it2 on the Mohr diagram
  } shared;

  // Parts drawn once on a shared page: for the first tensor, or for every
  // tensor when each has a page of its own.
  bool once() const { return it == it1 || !lsuperpose; }
  // The tensors of the range share one page.
  bool superposed() const { return lsuperpose && it2 > it1; }
};

// --- fsnx1stanalyse1.cpp ----------------------------------------------------
// fsnx1_classify -- ifs(i, 3) := colour of the misfit class of fault i under
// tensor it, i = 1..nfs (four classes of fsxsttparam1); a misfit outside
// them: error block, colour ivaluelevel(0).
void fsnx1_classify(int it);

// Misfit of each fault 1..nfs under tensor it, layer k of the table.
std::vector<float> fsnx1_layer(int it, int k);

// --- fsnx1_nets.cpp ---------------------------------------------------------
// The fault net in subplot 3 (by the colour code); the six nets of command
// 360 split by misfit; their legends (in cm, subplot 16 current); the net of
// the tensor's axes in subplot isub; the Mohr diagram in subplot isub.
void fsnx1_fault_net(const Fsnx1Page& pg);
void fsnx1_split_nets(const Fsnx1Page& pg);
void fsnx1_split_legends(const Fsnx1Page& pg);
void fsnx1_axes_net(const Fsnx1Page& pg, int isub);
void fsnx1_mohr(const Fsnx1Page& pg, int isub);
// The texts of the tensors of a shared page and where they stand: the id
// and r0 labels of the axes net of each tensor (fsnx1_net_texts), the rows
// of those after the first beside the net of subplot isub (its frame labels
// set as for tensor it1, which they stay), and the r0 texts on the Mohr
// diagram of subplot isub (its user box set).
std::vector<std::string> fsnx1_net_texts(const Fsnx1Page& pg);
RowsLayout fsnx1_net_rows(const Fsnx1Page& pg, int isub);
RowsLayout fsnx1_mohr_rows(const Fsnx1Page& pg, int isub);

// --- fsnx1_boxes.cpp --------------------------------------------------------
// The boxes along the fault numbers, each in subplot isub: the misfit
// histogram, the misfit box, the two boxes of command 350, the cumulative
// misfit, s0 and mu to activate, r0 to match, the rakes.
void fsnx1_histogram(const Fsnx1Page& pg, int isub);
void fsnx1_misfit_box(const Fsnx1Page& pg, int isub);
void fsnx1_drake_boxes(const Fsnx1Page& pg);
void fsnx1_cumulative_box(const Fsnx1Page& pg, int isub);
void fsnx1_s0_box(const Fsnx1Page& pg, int isub);
void fsnx1_r0_box(const Fsnx1Page& pg, int isub);
void fsnx1_mu_box(const Fsnx1Page& pg, int isub);
void fsnx1_rake_box(const Fsnx1Page& pg, int isub);
// The extents that the boxes of tensor it take alone: the misfit
// histogram's counts (histogram ihstftm is filled with it), the end of the
// cumulative axis, the start of the s0 axis, the end of the mu axis.
void fsnx1_histogram_extent(int it, float& ymin, float& ymax);
int fsnx1_cumulative_end(int it);
float fsnx1_s0_lower(const Fsnx1Page& pg, int it);
float fsnx1_mu_upper(const Fsnx1Page& pg, int it);

}  // namespace qor
