// fs2steff -- optimal stress of the loaded faults (main command 255): its
// settings (steffparam), menu and plot-file steps, the computation of one
// tensor per fault (steff_compute) and its result page.
//
// The tensor frame is SG = EG x R, R the rotation about the second axis by
// an angle a: S1 = cos a e1 - sin a e3, S2 = e2, S3 = sin a e1 + cos a e3
// (e1 the slip, e3 the downward normal of the active plane).
//   optimal stress (SE)  a = rotse = phi/2 - pi/4: S1 in the plane of slip
//                        and normal at pi/4 - phi/2 from the slip, turned
//                        towards the normal
//   P, B, T (QE)         a = -pi/4: P = (e1 + e3)/sqrt 2, T = (e3 - e1)/sqrt 2
// rotse is minus the rotang of the optimal planes (stt2cps): the two
// commands turn frames in opposite directions, one from planes to axes, the
// other from axes to planes.  The frames then go through Euler angles,
// normalised so that S1 and S3 point down.
//   Reads: fsblk1, fsblk2, iocom, anglerad.
//   Writes: steffparam, sttblk1, sttblk2 (through stttype the type),
//   fsblk1.iplactfs (entry 60), the plot file.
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

Steffparam steffparam;

namespace {

using optimal::count_line;

constexpr Ident kFs2steff{"fs2steff", "5.4", "2013-03-26"};
constexpr int kLabelLen = 25;     // width of a stored tensor label
constexpr int kTitleLen = 80;     // width of a data set title
constexpr int kPlotNameLen = 50;  // width of the plot file name in the menu
constexpr int kStemLen = 15;      // last position of the fault file name kept in the tensor file name

// After a change of the friction angle (radians): the other values and SE.
void friction_from_angle() {
  Steffparam& c = steffparam;
  c.frcoef = std::tan(c.frangr);
  c.frangd = deg(c.frangr);
  c.rotse = c.frangr / 2.0f - anglerad.pi_4;
  yrot(c.se, c.rotse);
}

void initialise() {
  Steffparam& c = steffparam;
  submenuhead(kFs2steff);
  out1x("INITIALIZING PARAMETERS");
  c.frcoef = 0.6f;
  c.frangr = std::atan(c.frcoef);
  c.r0arb = 0.5f;
  friction_from_angle();
  yrot(c.qe, -anglerad.pi_4);
  c.iplotres = 1;
  c.iplotidfs = 1;
  c.iplotidst = 1;
  const int sub[6] = {3, 2, 1, 6, 5, 4};
  for (int k = 1; k <= 6; ++k) c.isubplt(k) = sub[k - 1];
  c.plotnam(1) = "S1";
  c.plotnam(2) = "S2";
  c.plotnam(3) = "S3";
}

// The fault range of one visit of the menu.
struct Range {
  int ifirst = 1;
  int ilast = 0;
  int nstore = 0;
};

void capacity_check(Range& r) {
  if (r.nstore <= kMaxStt) return;
  warninghead(kFs2steff);
  out1x(count_line("Size of tensor array         =", kMaxStt));
  out1x(count_line("Initial fault slip to use    =", r.ifirst));
  out1x(count_line("Final   fault slip to use    =", r.ilast));
  out1x(count_line("Number of tensors to store   =", r.nstore));
  out1x("==> Working space is too small");
  r.ilast = r.ifirst + kMaxStt - 1;
  r.nstore = kMaxStt;
  out1x("==> RESET VALUES:");
  out1x(count_line("Final   fault slip to use    =", r.ilast));
  out1x(count_line("Number of tensors to store   =", r.nstore));
  warningtail00();
}

void show_menu(const Range& r) {
  const Steffparam& c = steffparam;
  submenuhead(kFs2steff);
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
  out1x(count_line("initial fault data to use ..51", r.ifirst));
  out1x(count_line("final   fault data to use...52", r.ilast));
  out1x(count_line("plot fault id ..............54", c.iplotidfs, 4));
  out1x("Fault & slip symbols .......55");
  int iplane = fsblk1.iplactfs;
  simultfs(iplane, 10);
  out1x("change active fault plane...60");
  ilist = 0;
  tensor_data_status(ilist, iocom.iunout, 1);
  out1x(dashes);
  out1x("STRESS TENSORS PARAMETERS");
  out1x(count_line("nb that will be saved:", r.nstore));
  out1x(count_line("plot stress id .............64", c.iplotidst, 4));
  out1x("stress axis symbol .........65");
  out1x(dashes);
  out1x("COMPUTATION PARAMETERS");
  out1x("friction angle in deg .......5 " + fmt_f(c.frangd, 6, 3));
  out1x("friction coefficient ........6 " + fmt_f(c.frcoef, 6, 3));
  out1x("arbitrary r0 ................7 " + fmt_f(c.r0arb, 6, 3));
  out1x(dashes);
  out1x("COMPUTE OPTIMAL STRESS ....100");
  out1x("COMPUTE P, B, T ...........110");
  out1x(dashes);
  out1x("EXIT .......................99");
  menutail();
}

void dispatch(int choice, Range& r) {
  Steffparam& c = steffparam;
  if (optimal::shared_choice(choice, c.frangd, c.frcoef, c.frangr, c.iplotres, c.iplotidfs, c.iplotidst)) {
    friction_from_angle();
    return;
  }
  int ierr = 0;
  const int nfs = fsblk1.nfs;
  switch (choice) {
    case 7: {
      const float def = c.r0arb;
      inrealvindef(c.r0arb, "arbitrary r0 value", def, 0.0f, 1.0f, ierr);
      break;
    }
    case 51: {
      const int def = r.ifirst;
      inintegvindef(r.ifirst, "initial fault data to use", def, 1, std::min(nfs, r.ilast), ierr);
      r.nstore = r.ilast - r.ifirst + 1;
      break;
    }
    case 52: {
      const int def = r.ilast;
      inintegvindef(r.ilast, "final fault data to use", def, r.ifirst, nfs, ierr);
      r.nstore = r.ilast - r.ifirst + 1;
      break;
    }
    case 60: {
      int iplane = fsblk1.iplactfs;
      simultfs(iplane, 2);
      break;
    }
    default: break;
  }
}

// The result page: faults ifirst..ilast (active plane) on three nets, the
// axes of the new tensors on three.
void result_page(int choice, const Range& r) {
  const Steffparam& c = steffparam;
  optimal::page_info(choice, sttblk1.nstt);
  for (int k = 1; k <= 3; ++k) fs2steplt1(c.isubplt(k), 0, c.iplotidfs, k, r.ifirst, r.ilast, 1);
  optimal::axis_nets(c.isubplt, c.plotnam, 1, sttblk1.nstt, c.iplotidst);
}

// Entry checks: faults with slip, and at least one.  False: refused.
bool can_proceed() {
  const Fsblk1& b = fsblk1;
  if (b.islipfs != 1) {
    warninghead(kFs2steff);
    out1x("Data name = " + padded(fsblk2.typfsnam(b.itypfs), kFsTypNamLen));
    out1x(count_line("Data ID   =", b.idtypfs(b.itypfs), 4));
    out1x("INCORRECT DATA TYPE");
    out1x("NEED FAULT + SLIP DATA");
    out1x("===> EXITING WITHOUT ACTION");
    warningtail00();
    return false;
  }
  // An empty set would give an empty tensor set reported as saved, and the
  // range prompts [1, 0] could take no answer.
  if (b.nfs < 1) {
    warninghead(kFs2steff);
    out1x(count_line("Number of fault data =", b.nfs));
    out1x("==> CANNOT PROCEED");
    out1x("===> EXITING WITHOUT ACTION");
    warningtail00();
    return false;
  }
  return true;
}

void run_menu() {
  if (!can_proceed()) return;
  Steffparam& c = steffparam;
  Range r;
  r.ilast = fsblk1.nfs;
  r.nstore = fsblk1.nfs;
  optimal::menu_loop(
      c.iplotres, c.plotfile,
      [&] {
        capacity_check(r);
        show_menu(r);
      },
      [&](int choice) { dispatch(choice, r); },
      [&](int choice) {
        steff_compute(choice, r.ifirst, r.ilast);
        if (c.iplotres == 1) result_page(choice, r);
      });
}

// The fault file name for the tensor file name: its base name from the
// first non-blank character up to position 15 at most.
std::string file_stem(const std::string& finam) {
  const std::string base = base_name(finam);
  if (stripped(base).empty()) return "";
  int i1 = 0, i2 = 0;
  textlen(i1, i2, base);
  const int last = std::min(i2, kStemLen);
  if (last < i1) return "";
  return base.substr(static_cast<std::size_t>(i1 - 1), static_cast<std::size_t>(last - i1 + 1));
}

}  // namespace

void fs2steff(int mode) {
  ssubinfo2(kFs2steff);
  if (mode == 4 || mode == 5) {
    initialise();
  } else {
    run_menu();
  }
  ssubexitinfo(kFs2steff);
}

void steff_compute(int entry, int ifirst, int ilast) {
  const Fsblk1& f = fsblk1;
  Sttblk1& b = sttblk1;
  Sttblk2& t = sttblk2;
  const bool pbt = entry == 110;
  const int nstore = ilast - ifirst + 1;
  const int p = f.iplactfs;

  int id = f.nccfs == 3 ? 203 : 200;
  stttype(id, 1);
  const int jth = b.jsttacol(b.iveustt(1));
  const int jph = b.jsttacol(b.iveustt(2));
  const int jps = b.jsttacol(b.iveustt(3));
  const int jr0 = b.jsttacol(b.ivr0stt);
  const int jid = b.jsttacol(b.ividstt);
  const int jlab = b.jsttacol(b.ivlabstt);
  const int jfid = f.jfsacol(f.ividfs);
  submenuhead(kFs2steff);
  out1x(pbt ? "Computing: SG = EG*QE" : "Computing: SG = EG*SE");
  const Mat3& rot = pbt ? steffparam.qe : steffparam.se;
  const std::string prefix = pbt ? "PBT<-fs." : "Sf<-fs.";
  for (int i = ifirst; i <= ilast; ++i) {
    const int k = i - ifirst + 1;
    m33x33(&b.sgstt(1, 1, k), &f.egfs(1, 1, i, p), rot.data());
  }
  for (int i = ifirst; i <= ilast; ++i) {
    const int k = i - ifirst + 1;
    b.rstt(k, jr0) = steffparam.r0arb;
    b.istt(k, jid) = f.ifs(i, jfid);
    t.cstt(k, jlab) = padded(prefix + optimal::int_text(f.ifs(i, jfid)), kLabelLen);
  }
  float* theta = &b.rstt(1, jth);
  float* phi = &b.rstt(1, jph);
  float* psi = &b.rstt(1, jps);
  out1x("Computing: SG -> Euler");
  se2312eu(theta, phi, psi, &b.sgstt(1, 1, 1), nstore, kMaxStt);
  out1x("Normalizing Euler's angles");
  out1x("S1 and S3 down");
  out1x("theta in [0,2pi[");
  out1x("phi   in [0,pi/2]");
  out1x("psi   in [-pi/2,pi/2]");
  eu2neu(theta, phi, psi, nstore);
  eu2s13upeu(theta, phi, psi, nstore);
  out1x("Normalizing SG: Euler -> SG");
  eu2se231(&b.sgstt(1, 1, 1), theta, phi, psi, nstore, kMaxStt);
  out1x("Computing: SG -> (azimuth,plunge)");
  b.nstt = nstore;
  sg2ap2(1, nstore);
  if (f.nccfs == 3) {
    for (int cc = 1; cc <= 3; ++cc) {
      const int js = b.jsttacol(b.ivccstt(cc));
      const int jf = f.jfsacol(f.ivccfs(cc));
      for (int i = ifirst; i <= ilast; ++i) b.rstt(i - ifirst + 1, js) = f.rfs(i, jf);
    }
  }
  const std::string plane = optimal::int_text(p);
  t.titstt = rtrim(padded("Sf_p" + plane + "_" + stripped(fsblk2.finamfs), kTitleLen));
  t.finamstt = file_stem(fsblk2.finamfs) + ".Sef.p" + plane + ".txt";

  out1x(rule(43));
  out1x("OPTIMAL STRESS COMPUTED");
  out1x(rule(43));
  out1x(count_line("NB OF TENSORS SAVED  :", nstore));
  out1x("new tensor file name : " + stripped(t.finamstt));
  out1x("new tensor file title: " + stripped(t.titstt));
  menutail();
}

}  // namespace qor
