// stt2cps -- optimal planes of the loaded tensors (main command 155): its
// settings (cpsparam), menu and plot-file steps, the computation of the two
// planes of each tensor (cps_compute) and its result page.
//
// Plane frames in the tensor frame, for an angle a from S1 (es0 with
// a = rotang, eq0 with a = pi/4):
//   plane 1  slip  cos a S1 - sin a S3, e2  S2, normal sin a S1 + cos a S3
//   plane 2  slip  cos a S1 + sin a S3, e2 -S2, normal sin a S1 - cos a S3
// i.e. frame 1 is the rotation by a about the second axis and frame 2 the
// same with the entries (3,1), (2,2), (3,3) negated (determinant still +1).
// The fault frame of plane p is SG x E(p); with a = pi/4 the slip of each
// plane is the normal of the other (the nodal planes of P, B, T = S1, S2,
// S3); with the friction angle phi, a = pi/4 - phi/2 puts both planes at
// 90 - phi degrees from each other about S1.  rotang is minus the rotse of
// the optimal stress (fs2steff) on purpose: one turns axes into planes, the
// other planes into axes, so each undoes the other.
//   Reads: sttblk1, sttblk2, iocom, anglerad.
//   Writes: cpsparam, fsblk1, fsblk2 (through fstype the type), the plot
//   file.
#include <algorithm>
#include <cmath>
#include <string>

#include "faults/faults.hpp"
#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "search/optimal_common.hpp"
#include "search/search.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

Cpsparam cpsparam;

namespace {

using optimal::count_line;

constexpr Ident kStt2cps{"stt2cps", "1.3", "2012-04-27"};
constexpr int kLabelLen = 21;    // width of a stored fault label
constexpr int kTitleLen = 80;    // width of a data set title
constexpr int kPlotNameLen = 50; // width of the plot file name in the menu

// The two plane frames of angle a from S1 into e(:,:,1), e(:,:,2).
void plane_frames(FArray3<float, 3, 3, 2>& e, float a) {
  yrot(&e(1, 1, 1), a);
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) e(r, c, 2) = e(r, c, 1);
  }
  e(3, 1, 2) = -e(3, 1, 2);
  e(2, 2, 2) = -e(2, 2, 2);
  e(3, 3, 2) = -e(3, 3, 2);
}

// After a change of the friction angle (radians): the other values and es0.
void friction_from_angle() {
  Cpsparam& c = cpsparam;
  c.frcoef = std::tan(c.frangr);
  c.frangd = deg(c.frangr);
  c.rotang = anglerad.pi_4 - c.frangr / 2.0f;
  plane_frames(c.es0, c.rotang);
}

void initialise() {
  Cpsparam& c = cpsparam;
  submenuhead(kStt2cps);
  out1x("INITIALIZING PARAMETERS");
  c.frcoef = 0.6f;
  c.frangr = std::atan(c.frcoef);
  friction_from_angle();
  plane_frames(c.eq0, anglerad.pi_4);
  c.iplotres = 1;
  c.iplotidfs = 1;
  c.iplotidst = 1;
  const int sub[6] = {3, 2, 1, 6, 5, 4};
  for (int k = 1; k <= 6; ++k) c.isubplt(k) = sub[k - 1];
  c.plotnam(1) = "S1";
  c.plotnam(2) = "S2";
  c.plotnam(3) = "S3";
}

// The tensor range of one visit of the menu.
struct Range {
  int i1 = 1;
  int i2 = 0;
  int n = 0;
};

void capacity_check(Range& r) {
  if (r.n <= kMaxFs) return;
  warninghead(kStt2cps);
  out1x(count_line("Initial stress tensor to use  =", r.i1));
  out1x(count_line("Final   stress tensor to use  =", r.i2));
  out1x(count_line("Size of fault slip array      =", kMaxFs));
  out1x(count_line("Number of fault slip to store =", r.n));
  out1x("==> fault slip array is too small");
  r.i2 = r.i1 + kMaxFs - 1;
  r.n = r.i2 - r.i1 + 1;
  out1x("==> RESET VALUES:");
  out1x(count_line("Final   stress tensor to use  =", r.i2));
  out1x(count_line("Number of fault slip to store =", r.n));
  warningtail00();
}

void show_menu(const Range& r) {
  const Cpsparam& c = cpsparam;
  submenuhead(kStt2cps);
  if (!level_on(2)) return;
  const std::string dashes = rule(43);
  int ilist = 0;
  out1x(dashes);
  out1x("PLOT PARAMS");
  out1x("plot file name     : " + padded(c.plotfile, kPlotNameLen));
  out1x("modify unit conversions ....10");
  out1x("modify projection ..........11");
  out1x(count_line("plot results ...............14", c.iplotres, 4));
  out1x("modify plot params .........15");
  out1x("close file = end plot ......20");
  out1x("open plot file  ............30");
  fault_data_status(ilist, iocom.iunout, 1);
  out1x(dashes);
  out1x("FAULT DATA PARAMETERS");
  out1x(count_line("nb that will be saved:", r.n));
  out1x(count_line("plot fault id ..............54", c.iplotidfs, 4));
  out1x("Fault & slip symbols .......55");
  ilist = 0;
  tensor_data_status(ilist, iocom.iunout, 1);
  out1x(dashes);
  out1x("STRESS TENSORS PARAMETERS");
  out1x(count_line("Initial stress tensor ......61", r.i1));
  out1x(count_line("Final   stress tensor ......62", r.i2));
  out1x(count_line("plot stress id .............64", c.iplotidst, 4));
  out1x("stress axis symbol .........65");
  out1x(dashes);
  out1x("COMPUTATION PARAMETERS");
  out1x("friction angle in deg .......5 " + fmt_f(c.frangd, 6, 3));
  out1x("friction coefficient ........6 " + fmt_f(c.frcoef, 6, 3));
  out1x(dashes);
  out1x("COMPUTE CONJUGATE PLANES ..100");
  out1x("COMPUTE NODAL PLANES ......110");
  out1x(dashes);
  out1x("EXIT .......................99");
  menutail();
}

void dispatch(int choice, Range& r) {
  Cpsparam& c = cpsparam;
  if (optimal::shared_choice(choice, c.frangd, c.frcoef, c.frangr, c.iplotres, c.iplotidfs, c.iplotidst)) {
    friction_from_angle();
    return;
  }
  int ierr = 0;
  const int nstt = sttblk1.nstt;
  switch (choice) {
    case 61: {
      const int def = r.i1;
      inintegvindef(r.i1, "initial stress tensor to use", def, 1, std::min(nstt, r.i2), ierr);
      r.n = r.i2 - r.i1 + 1;
      break;
    }
    case 62: {
      const int def = r.i2;
      inintegvindef(r.i2, "final stress tensor to use", def, r.i1, nstt, ierr);
      r.n = r.i2 - r.i1 + 1;
      break;
    }
    default: break;
  }
}

// The result page: the new fault data (active plane) on three nets, the
// axes of the tensors i1..i2 on three.
void result_page(int choice, const Range& r) {
  const Cpsparam& c = cpsparam;
  Fsblk1& b = fsblk1;
  optimal::page_info(choice, sttblk1.nstt);
  const int p = b.iplactfs;
  const float* strike = &b.rfs(1, b.jfsacol(b.ivazi(p)));
  const float* dip = &b.rfs(1, b.jfsacol(b.ivdip(p)));
  const float* rake = &b.rfs(1, b.jfsacol(b.ivrak(p)));
  const int* id = &b.ifs(1, b.jfsacol(b.ividfs));
  for (int k = 1; k <= 3; ++k) {
    int iptype = k;
    spfsadri(iptype, c.isubplt(k), &b.isymbfs(2 * k - 1, 1), c.iplotidfs, strike, dip, rake, id, b.nfs,
             fsblk2.titlefs, fsblk2.finamfs, 1);
  }
  optimal::axis_nets(c.isubplt, c.plotnam, r.i1, r.n, c.iplotidst);
}

// Entry checks: axes present, and at least one tensor.  False: refused.
bool can_proceed() {
  const Sttblk1& b = sttblk1;
  if (b.laxstt != 1) {
    warninghead(kStt2cps);
    out1x("Data name = " + padded(sttblk2.typsttnam(b.itypstt), kSttTypNamLen));
    out1x(count_line("Data ID   =", b.idtypstt(b.itypstt)));
    out1x("INCORRECT DATA TYPE");
    out1x("NEED STRESS AXIS DATA");
    out1x("===> EXITING WITHOUT ACTION");
    warningtail00();
    return false;
  }
  // An empty set would give an empty fault set reported as saved, and the
  // range prompts [1, 0] could take no answer.
  if (b.nstt < 1) {
    warninghead(kStt2cps);
    out1x(count_line("Number of stress tensors =", b.nstt));
    out1x("==> CANNOT PROCEED");
    out1x("===> EXITING WITHOUT ACTION");
    warningtail00();
    return false;
  }
  return true;
}

void run_menu() {
  if (!can_proceed()) return;
  Cpsparam& c = cpsparam;
  Range r;
  r.i2 = sttblk1.nstt;
  r.n = sttblk1.nstt;
  optimal::menu_loop(
      c.iplotres, c.plotfile,
      [&] {
        capacity_check(r);
        show_menu(r);
      },
      [&](int choice) { dispatch(choice, r); },
      [&](int choice) {
        cps_compute(choice, r.i1, r.i2);
        if (c.iplotres == 1) result_page(choice, r);
      });
}

}  // namespace

void stt2cps(int mode) {
  ssubinfo2(kStt2cps);
  if (mode == 4 || mode == 5) {
    initialise();
  } else {
    run_menu();
  }
  ssubexitinfo(kStt2cps);
}

void cps_compute(int entry, int i1, int i2) {
  Fsblk1& b = fsblk1;
  Fsblk2& t = fsblk2;
  const Sttblk1& s = sttblk1;
  const bool nodal = entry == 110;
  const int n = i2 - i1 + 1;

  int id = s.nccstt == 3 ? 323 : 320;
  fstype(id, 1);
  int jazi[3] = {0, 0, 0}, jdip[3] = {0, 0, 0}, jrak[3] = {0, 0, 0};
  for (int p = 1; p <= 2; ++p) {
    jazi[p] = b.jfsacol(b.ivazi(p));
    jdip[p] = b.jfsacol(b.ivdip(p));
    jrak[p] = b.jfsacol(b.ivrak(p));
    const std::string sfx = p == 1 ? "_1" : "_2";
    t.rfscolnam(jazi[p]) = padded("Strike" + sfx, kFsVarNamLen);
    t.rfscolnam(jdip[p]) = padded("Dip" + sfx, kFsVarNamLen);
    t.rfscolnam(jrak[p]) = padded("Rake" + sfx, kFsVarNamLen);
  }
  const int jid = b.jfsacol(b.ividfs);
  const int jlab = b.ivlabfs >= 1 ? b.jfsacol(b.ivlabfs) : 0;
  t.ifscolnam(jid) = padded("ID", kFsVarNamLen);
  if (jlab >= 1) t.cfscolnam = padded("label", kFsVarNamLen);
  const int jsid = s.jsttacol(s.ividstt);

  submenuhead(kStt2cps);
  out1x(nodal ? "Computing: EQ = QG*ES" : "Computing: EG = SG*ES");
  const FArray3<float, 3, 3, 2>& e = nodal ? cpsparam.eq0 : cpsparam.es0;
  const std::string prefix = nodal ? "NP<-PBT." : "Cj<-st.";
  for (int k = i1; k <= i2; ++k) {
    const int i = k - i1 + 1;
    for (int p = 1; p <= 2; ++p) m33x33(&b.egfs(1, 1, i, p), &s.sgstt(1, 1, k), &e(1, 1, p));
    b.ifs(i, jid) = s.istt(k, jsid);
    if (jlab >= 1) t.cfs(i, jlab) = padded(prefix + optimal::int_text(s.istt(k, jsid)), kLabelLen);
  }
  t.titlefs = padded((nodal ? "Nodal_plane_from_" : "Conjugate_from_") + stripped(sttblk2.finamstt),
                     kTitleLen);
  t.titlefs = rtrim(t.titlefs);
  out1x(nodal ? "Computing: EQ -> Strike, dip, rake" : "Computing: EG -> Strike, dip, rake");

  out1x("Normalizing:");
  out1x("  e3 down");
  out1x("  strike in [0,2pi[");
  out1x("  dip    in [0,pi/2]");
  out1x("  rake   in ]-pi,pi]");
  for (int p = 1; p <= 2; ++p) {
    out1x(count_line("Plane #", p, 4));
    float* eg = &b.egfs(1, 1, 1, p);
    eg2eg3up(eg, eg, n, kMaxFs);
    float* strike = &b.rfs(1, jazi[p]);
    float* rake = &b.rfs(1, jrak[p]);
    se1232eu(strike, &b.rfs(1, jdip[p]), rake, eg, n, kMaxFs);
    // The fault frames are built from strike, dip and minus the rake.
    for (int i = 0; i < n; ++i) rake[i] = -rake[i];
    modulr(strike, strike, anglerad.twopi, n);
    moducr(rake, rake, anglerad.twopi, n);
  }
  if (b.nccfs == 3) {
    for (int cc = 1; cc <= 3; ++cc) {
      const int jf = b.jfsacol(b.ivccfs(cc));
      const int js = s.jsttacol(s.ivccstt(cc));
      for (int k = i1; k <= i2; ++k) b.rfs(k - i1 + 1, jf) = s.rstt(k, js);
    }
  }
  t.finamfs = "None_Generated";
  b.nfs = n;

  out1x(rule(43));
  out1x("CONJUGATE PLANES COMPUTED");
  out1x(rule(43));
  out1x(count_line("NB OF FAULT & SLIP DATA SAVED :", n));
  out1x("new fault+slip data file name : " + stripped(t.finamfs));
  out1x("new fault+slip data title: " + stripped(t.titlefs));
  menutail();
}

}  // namespace qor
