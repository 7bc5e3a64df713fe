// fsrangene -- synthetic faults (main command 120): the generator settings,
// their menu, and the filling of the fault data set with random faults of
// type 100 (fault and slip), 300 (two nodal planes) or 400 (bare plane).
//   Strike and rake are uniform, the pole uniform over the lower hemisphere.
//   The generated set replaces the loaded one: title "Synthetic", file name
//   "None_Generated", ids 1..n, the frames of every plane and, for type 300,
//   the auxiliary plane.
//   Reads: fsblk1 (type table, directory), iocom, anglerad.
//   Writes: fsblk1 (nfs, rfs, ifs, egfs, through fstype the type), fsblk2
//   (titlefs, finamfs, column names, labels).
//   Reports: warning for an unknown answer and for a type that cannot be
//   generated.
// fsrand3 -- the random draws of strike, dip and rake.
#include <cmath>
#include <string>

#include "faults/faults.hpp"
#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kFsrangene = own_ident("fsrangene");

constexpr int kLabelLen = 21;  // width of a stored label

// The generator settings, for the whole run.
struct GenSettings {
  int ini = 1;      // index of the first datum generated (no menu entry changes it)
  int ifin = 100;   // index of the last; with ini 1 the number of data [100]
  int idtyp = 100;  // id of the type to generate [100]
  int ityp = 0;     // its index in idtypfs
  FArray1<int, 3> idtype;   // the ids that can be generated, in menu order
  FArray1<int, 3> idxtype;  // their indexes in idtypfs
};
GenSettings gen;

int type_index(int id) {
  int ind = 0;
  int ierr = 0;
  ival2ind1(ind, id, as_span(fsblk1.idtypfs), 0, fsblk1.maxtypfs, ierr);
  return ind;
}

void initialise() {
  submenuhead(kFsrangene);
  out1x("INITIALIZING FAULT RANDOM GENERATION");
  gen.ini = 1;
  gen.ifin = 100;
  gen.idtype(1) = 100;
  gen.idtype(2) = 300;
  gen.idtype(3) = 400;
  for (int k = 1; k <= 3; ++k) gen.idxtype(k) = type_index(gen.idtype(k));
  gen.idtyp = gen.idtype(1);
  gen.ityp = gen.idxtype(1);
}

// 1X, A, 1X, I6 and, when there is one, 1X, A.
std::string count_line(std::string_view text, int v, std::string_view tail = {}) {
  std::string s = std::string(text) + " " + fmt_i(v, 6);
  if (!tail.empty()) s += " " + std::string(tail);
  return s;
}

void show_menu() {
  submenuhead(kFsrangene);
  if (!level_on(2)) return;
  out1x(rule(43));
  out1x("SYNTHETIC FAULT DATA GENERATION");
  out1x(rule(43));
  int ilist = 0;
  fault_data_status(ilist, iocom.iunout, 1);
  typestatus1("NEW GENERATED", "FAULT", fsblk2.typfsnam(gen.ityp), gen.idtyp, gen.ityp, fsblk1.maxtypfs,
              iocom.iunout, 3);
  out1x(rule(35));
  out1x(count_line("Can generate at most", kMaxFs, "data"));
  out1x(count_line("Initial index =", gen.ini));
  out1x(count_line("Final   index =", gen.ifin));
  out1x(rule(35));
  out1x(count_line("Number of data to generate ......10", gen.ifin));
  out1x("Set data type to generate .......20");
  out1x(rule(43));
  out1x("GENERATE SYNTHETIC DATA ........100");
  out1x("EXIT.............................99");
  menutail();
}

void choose_type() {
  out1x(rule(43));
  out1x("TYPE OF DATA TO GENERATE");
  out1x(rule(43));
  out1x("Data type...................Command");
  for (int k = 1; k <= 3; ++k) {
    const int ind = gen.idxtype(k);
    out1x(padded(fsblk2.typfsnam(ind), kFsTypNamLen) + "......." + fmt_i(fsblk1.idtypfs(ind), 3));
  }
  out1x(rule(43));
  int ans = 0;
  int ierr = 0;
  ininteg1(ans, "your choice", ierr);
  for (int k = 1; k <= 3; ++k) {
    if (ans == gen.idtype(k)) {
      gen.idtyp = ans;
      gen.ityp = type_index(ans);
      return;
    }
  }
  warninghead(kFsrangene);
  out1x("WRONG TYPE ==> NO ACTION");
  warningtail00();
}

void generate() {
  Fsblk1& b = fsblk1;
  Fsblk2& t = fsblk2;
  const int i1 = gen.ini;
  const int i2 = gen.ifin;
  const int n = i2 - i1 + 1;
  const int ndim = kMaxFs + 1 - i1;

  int id = gen.idtyp;
  fstype(id, 1);
  t.finamfs = "None_Generated";
  t.titlefs = "Synthetic";

  int jazi[3] = {0, 0, 0}, jdip[3] = {0, 0, 0}, jrak[3] = {0, 0, 0};  // plane sets 1, 2
  for (int p = 1; p <= b.nmultfs; ++p) {
    jazi[p] = b.jfsacol(b.ivazi(p));
    jdip[p] = b.jfsacol(b.ivdip(p));
    jrak[p] = b.jfsacol(b.ivrak(p));
  }
  t.ifscolnam(b.jfsacol(b.ividfs)) = padded("ID", kFsVarNamLen);
  if (b.nmultfs < 2) {
    t.rfscolnam(jazi[1]) = padded("Strike", kFsVarNamLen);
    t.rfscolnam(jdip[1]) = padded("Dip", kFsVarNamLen);
    t.rfscolnam(jrak[1]) = padded(b.iaddrfs == 1 ? "Added Rake" : "Rake", kFsVarNamLen);
  } else {
    for (int p = 1; p <= 2; ++p) {
      const std::string sfx = p == 1 ? "_1" : "_2";
      t.rfscolnam(jazi[p]) = padded("Strike" + sfx, kFsVarNamLen);
      t.rfscolnam(jdip[p]) = padded("Dip" + sfx, kFsVarNamLen);
      t.rfscolnam(jrak[p]) = padded("Rake" + sfx, kFsVarNamLen);
    }
  }

  out1x("Generating data");
  fsrand3(&b.rfs(1, jazi[1]), &b.rfs(1, jdip[1]), &b.rfs(1, jrak[1]), kMaxFs, i1, i2);
  b.nfs = i2;
  const int jid = b.jfsacol(b.ividfs);
  for (int i = i1; i <= i2; ++i) b.ifs(i, jid) = i;
  if (b.iaddrfs == 1) {
    for (int i = i1; i <= i2; ++i) b.rfs(i, jrak[1]) = 0.0f;
  }
  for (int i = i1; i <= i2; ++i) b.rfs(i, 10) = -b.rfs(i, jrak[1]);

  out1x("Building EG p1: strike,dip,-rake -> EG");
  eu2se123(&b.egfs(1, 1, i1, 1), &b.rfs(i1, jazi[1]), &b.rfs(i1, jdip[1]), &b.rfs(i1, 10), n, ndim);
  if (b.nmultfs < 2) return;

  out1x("Computing 2nd nodal plane");
  out1x("Building EG p2: strike,dip,-rake -> EG");
  p1eg2p2(&b.egfs(1, 1, i1, 2), &b.egfs(1, 1, i1, 1), n, ndim);
  float* azi2 = &b.rfs(i1, jazi[2]);
  float* rak2 = &b.rfs(i1, jrak[2]);
  se1232eu(azi2, &b.rfs(i1, jdip[2]), rak2, &b.egfs(1, 1, i1, 2), n, ndim);
  for (int k = 0; k < n; ++k) rak2[k] = -rak2[k];
  float twopi = 360.0f;
  deg2rad(&twopi, &twopi, 1);
  modulr(azi2, azi2, twopi, n);
  moducr(rak2, rak2, twopi, n);
  // Generated solutions carry no label: none of a replaced set survives.
  if (b.ivlabfs >= 1) {
    const int jlab = b.jfsacol(b.ivlabfs);
    for (int i = 1; i <= kMaxFs; ++i) t.cfs(i, jlab) = std::string(kLabelLen, ' ');
  }
}

}  // namespace

void fsrangene(int inter) {
  if (inter == 4 || inter == 5) {
    initialise();
    return;
  }
  int ierr = 0;
  for (;;) {
    show_menu();
    int choice = 0;
    ininteg1(choice, "your choice", ierr);
    switch (choice) {
      case 10:
        inintegvindef(gen.ifin, "nb of data to generate", gen.ifin, 1, kMaxFs, ierr);
        break;
      case 20:
        choose_type();
        break;
      case 99:
        return;
      case 100:
        generate();
        break;
      default:
        warninghead(kFsrangene);
        out1x("UNKNOWN ANSWER !");
        out1x("==> BACK TO MENU WITHOUT ACTION");
        warningtail00();
        break;
    }
  }
}

void fsrand3(float* aza, float* dipa, float* rakea, int ndim, int i1, int i2) {
  const float pi = anglerad.pi;
  const float twopi = anglerad.twopi;
  if (i1 < 1) i1 = 1;
  if (i2 > ndim) i2 = ndim;
  // Three draws per datum, strike, dip, rake, datum after datum: with the
  // same seed the first k data are the same whatever the number asked.
  for (int i = i1; i <= i2; ++i) {
    aza[i - 1] = twopi * qor::rand(0);
    dipa[i - 1] = std::acos(1.0f - qor::rand(0));
    rakea[i - 1] = twopi * qor::rand(0) - pi;
  }
  for (int i = i1; i <= i2; ++i) {
    if (aza[i - 1] >= twopi) aza[i - 1] -= twopi;
    if (rakea[i - 1] <= -pi) rakea[i - 1] += twopi;
  }
}

}  // namespace qor
