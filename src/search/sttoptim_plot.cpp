// The plots of the tensor optimisation: per source tensor, the S1, S2, S3
// nets (subplots optparam.isubplt) with the source (line colour icolinit),
// its copy (icolopt) and the trials (plus and cross at a quarter of the
// symbol size, in the saved line colour), and the misfit diagram of
// subplot 13 (x the searched parameter as stored, y the global misfit):
// a triangle at the source, a square at the copy, the trial curve.  The
// page frame (subplot 16 texts, the fault net of subplot 3, the empty axis
// nets, box 1) is drawn once per run with superposed plots, else once per
// tensor after the page question.
//   Axes: 100 draws against axis 5; 200 against axis 10, labelled "Theta";
//   300 against axis 11, labelled "Phi"; 400 against axis 1, a copy of axis
//   11 over -pi/2..pi/2 (-90..90) labelled "Psi".  The y axis is axis 2, a
//   copy of axis 7 up to 180 labelled with the misfit set-up's long name.
//   These changes stay in the axes set.
//   Reads: optparam, fsblk1, fsblk2, sttblk1, sttblk2.
//   Writes: axes 1, 2, 10, 11, box 1, the user box of subplot 13, the
//   current subplot, line colour, symbol type (left at 4); the plot file.
//   The curve and the trial axes are drawn straight from the tensor
//   table's columns (up to 2998 trials), not through the curve buffer.
#include <string>

#include "faults/faults.hpp"
#include "math/math.hpp"
#include "plot/axes.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "search/search.hpp"
#include "search/sttoptim_detail.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr int kDiagramSubplot = 13;
constexpr float kRunTitleY = 26.5f;  // cm, the run's title under the heading
constexpr int kFaultSubplot = 3;
constexpr int kYAxis = 2;
constexpr int kErrorAxis = 7;
// Degrees, the top of the misfit axis.  The box is drawn before the trials
// are known (and, superposed, before the other tensors' trials), so its
// range holds every misfit there can be: an angle, the mean or the largest
// of angles, at most 180.  A top of 150 let curves run out of the box into
// the annotations above it.
constexpr float kMisfitMax = 180.0f;

// The x axis of box 1 for choice c.
int x_axis(int c) {
  switch (c) {
    case 100: return 5;
    case 200: return 10;
    case 300: return 11;
    default: return 1;
  }
}

// The value of column col as x of the diagram.
int parameter_column(const OptimState& st, int c) {
  switch (c) {
    case 100: return st.jr0;
    case 200: return st.jtheta;
    case 300: return st.jphi;
    default: return st.jpsi;
  }
}

struct AxisSettings {
  float usa1 = 0.0f, usa2 = 0.0f, wau1 = 0.0f, wau2 = 0.0f, waud = 0.0f, walas = 0.0f;
  std::string walab;
  int nawdig = 0, nasubint = 0, nlabintk = 0;
};

AxisSettings read_axis(int iaxis) {
  AxisSettings a;
  s1axis1(a.usa1, a.usa2, a.wau1, a.wau2, a.waud, a.walas, a.walab, a.nawdig, a.nasubint, a.nlabintk,
          iaxis, 3);
  g1axbd(a.usa1, a.usa2, iaxis);
  return a;
}

void write_axis(AxisSettings a, int iaxis) {
  s1axis1(a.usa1, a.usa2, a.wau1, a.wau2, a.waud, a.walas, a.walab, a.nawdig, a.nasubint, a.nlabintk,
          iaxis, 1);
}

void set_colour(int c) { slinecolor(c, 1); }

}  // namespace

void optim_plot_setup(int c, const std::string& long_name) {
  if (c == 200) {
    std::string lab = "Theta";
    s1axlabel(lab, 10, 1);
  } else if (c == 300) {
    std::string lab = "Phi";
    s1axlabel(lab, 11, 1);
  } else if (c == 400) {
    AxisSettings a = read_axis(11);
    a.usa1 = -anglerad.pi_2;
    a.usa2 = anglerad.pi_2;
    a.wau1 = -90.0f;
    a.wau2 = 90.0f;
    a.walab = "Psi";
    write_axis(a, 1);
  }
  AxisSettings y = read_axis(kErrorAxis);
  y.usa2 = kMisfitMax;
  y.wau2 = kMisfitMax;
  y.walab = long_name;
  write_axis(y, kYAxis);
}

void optim_plot_frame(const OptimState& st, int c, int k, const std::string& run_title) {
  const Optparam& o = optparam;
  if (k != st.i1 && !o.lsuperp) newpage();
  if (k != st.i1 && o.lsuperp) return;

  const HeadingData faults = fault_heading(0);
  const HeadingData tensors = tensor_heading(0, st.n);
  page_heading(RunColumn::kCentre, &faults, &tensors);
  int jsave = 0;
  stextalign(jsave, 3);
  int just = kJustCentre;
  stextalign(just, 1);
  cmtext2(kHeadingCentreX, kRunTitleY, run_title);
  stextalign(jsave, 1);

  Fsblk1& f = fsblk1;
  for (int p = st.ipl1; p <= st.ipl2; ++p) {
    int iptype = 1;
    int isymb[2] = {f.isymbfs(1, 1), f.isymbfs(2, 1)};
    spfsadri(iptype, kFaultSubplot, isymb, o.iplotidfs, &f.rfs(1, st.jazi(p)), &f.rfs(1, st.jdip(p)),
             &f.rfs(1, st.jrak(p)), &f.ifs(1, st.jidfs), f.nfs, fsblk2.titlefs, fsblk2.finamfs, 1);
  }

  srepstereo0(7);
  int ion = 1;
  int ilab = 6;
  std::string lab = sttblk2.finamstt;
  srepstereolabel1(lab, ion, ilab, 1);
  ion = 1;
  ilab = 5;
  lab = sttblk2.titstt;
  srepstereolabel1(lab, ion, ilab, 1);
  for (int i = 1; i <= 3; ++i) {
    int isub = o.isubplt(i);
    ssubplot(isub, 1);
    ion = 1;
    ilab = 4;
    lab = o.plotnam(i);
    srepstereolabel1(lab, ion, ilab, 1);
    repstereo();
  }
  int isub = kDiagramSubplot;
  ssubplot(isub, 1);
  box_on_axes(x_axis(c), kYAxis);
}

void optim_plot_tensor(const OptimState& st, int c, int k, int j, int t1) {
  const Optparam& o = optparam;
  Sttblk1& b = sttblk1;
  for (int i = 1; i <= 3; ++i) {
    int isub = o.isubplt(i);
    ssubplot(isub, 1);
    int isymb = b.isymbstt(2 * i - 1);
    int isymba = b.isymbstt(2 * i);
    sdspaxsymb(isymb, isymba, 1);
    const int ja = st.jazs(i);
    const int jp = st.jpls(i);
    set_colour(o.icolinit);
    if (o.iplotidst == 1) {
      dspaxfapin(&b.rstt(k, ja), &b.rstt(k, jp), &b.istt(k, st.jid), 1);
    } else {
      dspaxfapn(&b.rstt(k, ja), &b.rstt(k, jp), 1);
    }
    set_colour(o.icolopt);
    if (o.iplotidst == 1) {
      dspaxfapin(&b.rstt(j, ja), &b.rstt(j, jp), &b.istt(j, st.jid), 1);
    } else {
      dspaxfapn(&b.rstt(j, ja), &b.rstt(j, jp), 1);
    }
    isymb = 13;
    isymba = 14;
    sdspaxsymb(isymb, isymba, 1);
    set_colour(st.lcsave);
    float size = 0.0f;
    ssymbolsize(size, 3);
    float quarter = size / 4.0f;
    ssymbolsize(quarter, 1);
    dspaxfapn(&b.rstt(t1, ja), &b.rstt(t1, jp), st.m);
    ssymbolsize(size, 1);
  }

  int isub = kDiagramSubplot;
  ssubplot(isub, 1);
  const int jx = parameter_column(st, c);
  int itype = 3;
  ssymboltype(itype, 1);
  set_colour(o.icolinit);
  ussymbol(&b.rstt(k, jx), &b.rstt(k, st.jftm), 1);
  itype = 4;
  ssymboltype(itype, 1);
  set_colour(o.icolopt);
  ussymbol(&b.rstt(j, jx), &b.rstt(j, st.jftm), 1);
  set_colour(st.lcsave);
  usline(&b.rstt(t1, jx), &b.rstt(t1, st.jftm), st.m);
}

}  // namespace qor
