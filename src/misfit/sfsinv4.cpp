// sfsinv4 -- the misfit settings (record fsinvblk): their defaults, their
// checks against the loaded faults, the number of data to explain, the
// set-up names, the set-up listing and the menu "INVERSION PARAMETERS";
// rfsinv1 hands the names to callers.
//   The caller's four variables are the working copy: fetched, reset or
//   range-checked, changed by the menu, stored into the record at the end.
//   Reads: fsblk1 (nfs, nmultfs, irrfs, itypfs, idtypfs), fsblk2 (typfsnam),
//   iocom.   Writes: fsinvblk.
//   Reports: warning blocks W1..W8 (each value refused is replaced or kept,
//   never fatal).
#include <array>
#include <string>
#include <string_view>

#include "faults/faults.hpp"
#include "misfit/misfit.hpp"
#include "platform/numconv.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

Fsinvblk fsinvblk;

namespace {

constexpr Ident kSfsinv{"sfsinv", " 5.3", "09-04-2008"};

constexpr int kNameLen = 21;   // names of the choices
constexpr int kFullLen = 23;   // namset2inv
constexpr int kShortLen = 16;  // snamset2inv

// The vocabulary of the three choices: names kept in the record, short
// names kept here (5, 10 and 5 characters).
constexpr std::array<std::string_view, 5> kPlaneNames = {"1st  fault plane", "2nd  fault plane",
                                                         "Both fault planes", "Best fault plane", "Input nb"};
constexpr std::array<std::string_view, 5> kPlaneShort = {"P1", "P2", "P1+P2", "Pmini", "Pinpt"};
constexpr std::array<std::string_view, 3> kDataNames = {"rake difference", "slip sense", "rake range difference"};
constexpr std::array<std::string_view, 3> kDataShort = {"rake diff", "dirct diff", "range diff"};
constexpr std::array<std::string_view, 2> kGlobalNames = {"Average on % best", "Maximum on % best"};
constexpr std::array<std::string_view, 2> kGlobalShort = {"% Avg", "% Max"};

// eps of the count: 1.0e-4 in the checks, 1.0e-3 after menu item 10.
constexpr float kCountEps = 1.0e-4f;
constexpr float kMenuCountEps = 1.0e-3f;

// A short name at its width, blank-padded; a code outside the table gives
// blanks (only a record written by hand holds one).
template <std::size_t N>
std::string short_name(const std::array<std::string_view, N>& table, int code, int width) {
  if (code < 1 || code > static_cast<int>(N)) return std::string(static_cast<std::size_t>(width), ' ');
  return padded(table[static_cast<std::size_t>(code - 1)], width);
}

template <int N>
std::string name21(const FArray1<std::string, N>& names, int code) {
  if (code < 1 || code > N) return std::string(kNameLen, ' ');
  return padded(names(code), kNameLen);
}

// Line layouts.
void line_text(int unit, std::string_view a, std::string_view b) {
  write_1x(unit, std::string(a) + " " + std::string(b));
}
void line_int(std::string_view a, int v) { out1x(std::string(a) + " " + fmt_i(v, 4)); }
void line_real(int unit, std::string_view a, float v) { write_1x(unit, std::string(a) + " " + fmt_f(v, 7, 1)); }
void line_setting(int unit, int code, const std::string& name) {
  write_exact(unit, "   " + fmt_i(code, 2) + "   " + name);
}
void line_menu(const std::string& name, int number) { out1x(name + "........." + fmt_i(number, 3)); }

int count_to_explain(float pct, float eps) {
  return saturating_trunc(static_cast<float>(fsblk1.nfs) * pct / 100.0f + eps);
}

bool rake_range_loaded() { return fsblk1.irrfs == 1; }

// The lines shared by W6 and W8: what was asked and what the data are.
void rake_range_lines(int asked) {
  const Fsblk1& b = fsblk1;
  out1x("trying to set:");
  line_int("iftm2inva   =", asked);
  line_text(iocom.iunout, "ftm type    =", name21(fsinvblk.namftm2inv, asked));
  out1x("with fault data:");
  out1x("Rake range  = " + fmt_l(rake_range_loaded(), 1));
  line_text(iocom.iunout, "Data name   =", padded(fsblk2.typfsnam(b.itypfs), kFsTypNamLen));
  line_int("Data ID     =", b.idtypfs(b.itypfs));
}

void range_checks(float& pct, int& iftmg, int& ifp, int& iftm) {
  if (!(pct >= 0.0f && pct <= 100.0f)) {
    warninghead(kSfsinv);
    line_real(iocom.iunout, "trying to set % =", pct);
    pct = 100.0f;
    line_real(iocom.iunout, "===> RESET % =", pct);
    warningtail00();
  }
  auto check = [](int& v, int hi, std::string_view name) {
    if (v >= 1 && v <= hi) return;
    warninghead(kSfsinv);
    line_int("trying to set " + std::string(name) + " =", v);
    v = 1;
    line_int("===> RESET " + std::string(name) + " =", v);
    warningtail00();
  };
  check(ifp, 5, "ifp2inva");
  check(iftm, 3, "iftm2inva");
  check(iftmg, 2, "iftmg2inva");
}

void data_checks(float pct, int& ifp, int& iftm) {
  Fsinvblk& r = fsinvblk;
  if (ifp > 1 && fsblk1.nmultfs < 2) {
    warninghead(kSfsinv);
    line_text(iocom.iunout, "trying to invert", name21(r.namfp2inv, ifp));
    line_int("ifp2inva      =", ifp);
    line_int("with nmultfs =", fsblk1.nmultfs);
    ifp = 1;
    line_int("===> RESET ifp2inva =", ifp);
    line_text(iocom.iunout, "===> invert", name21(r.namfp2inv, ifp));
    warningtail00();
  }
  r.nfs2inva = count_to_explain(pct, kCountEps);
  if (iftm == 3 && !rake_range_loaded()) {
    warninghead(kSfsinv);
    rake_range_lines(iftm);
    out1x("NEED DATA WITH RAKE RANGE");
    out1x("==>INCORRECT DATA TYPE");
    out1x("==>RESET TO:");
    iftm = 1;
    line_int("iftm2inva   =", iftm);
    line_text(iocom.iunout, "ftm type    =", name21(r.namftm2inv, iftm));
    warningtail00();
  }
}

void current_setup(int unit, int iftmg, int ifp, int iftm) {
  const Fsinvblk& r = fsinvblk;
  write_1x(unit, rule(43));
  write_1x(unit, "INVERSION PARAMETERS");
  write_1x(unit, rule(43));
  write_1x(unit, "switch name of current set up");
  line_setting(unit, ifp, name21(r.namfp2inv, ifp));
  line_setting(unit, iftm, name21(r.namftm2inv, iftm));
  line_setting(unit, iftmg, name21(r.namftmg2inv, iftmg));
}

void print_setup(int unit, float pct, int iftmg, int ifp, int iftm) {
  const Fsinvblk& r = fsinvblk;
  current_setup(unit, iftmg, ifp, iftm);
  line_text(unit, "data   error:", padded(r.snamset2inv, kShortLen));
  line_text(unit, "global error:", padded(r.namset2inv, kFullLen));
  line_real(unit, "%  of data to explain:", pct);
  write_1x(unit, "nb of data to explain: " + fmt_i(r.nfs2inva, 4));
  write_1x(unit, rule(43));
}

void reset(float& pct, int& iftmg, int& ifp, int& iftm) {
  Fsinvblk& r = fsinvblk;
  submenuhead(kSfsinv);
  out1x("INITIALIZING INVERSION PARAMETERS");
  pct = 100.0f;
  iftmg = 1;
  ifp = 1;
  iftm = 1;
  r.nfs2inva = 0;
  for (int i = 1; i <= 5; ++i) r.namfp2inv(i) = padded(kPlaneNames[static_cast<std::size_t>(i - 1)], kNameLen);
  for (int i = 1; i <= 3; ++i) r.namftm2inv(i) = padded(kDataNames[static_cast<std::size_t>(i - 1)], kNameLen);
  for (int i = 1; i <= 2; ++i) r.namftmg2inv(i) = padded(kGlobalNames[static_cast<std::size_t>(i - 1)], kNameLen);
  r.snamset2inv = padded("P1 rake diff", kShortLen);
  r.namset2inv = padded("100% Avg P1 rake diff", kFullLen);
}

// Short name: plane short name trimmed, a blank, the 10-character data-error
// short name.  Full name: the percentage's integer part, the global-error
// short name trimmed, a blank and the 16 characters of the short name, cut
// to 23 (at 100 % with "P1+P2 dirct diff" and "% Max" the last two letters
// go).
void compose_names() {
  Fsinvblk& r = fsinvblk;
  r.snamset2inv = padded(rtrim(short_name(kPlaneShort, r.ifp2inva, 5)) + " " + short_name(kDataShort, r.iftm2inva, 10),
                         kShortLen);
  std::string pct = std::to_string(saturating_trunc(r.pcfs2inva));
  if (pct.size() > 3) pct.resize(3);
  r.namset2inv = padded(pct + rtrim(short_name(kGlobalShort, r.iftmg2inva, 5)) + " " + r.snamset2inv, kFullLen);
}

void refuse_plane(int asked) {
  warninghead(kSfsinv);
  line_int("trying to set ifp2inva =", asked);
  line_int("with  nmultfs =", fsblk1.nmultfs);
  out1x("===> NO ACTION");
  warningtail00();
}

void refuse_rake_range(int current) {
  warninghead(kSfsinv);
  rake_range_lines(3);
  out1x("NEED DATA WITH RAKE RANGE");
  out1x("==> INCORRECT DATA TYPE");
  out1x("==> MODIFICATION NOT DONE");
  line_int("iftm2inva   =", current);
  line_text(iocom.iunout, "ftm type    =", name21(fsinvblk.namftm2inv, current));
  warningtail00();
}

void menu(float& pct, int& iftmg, int& ifp, int& iftm) {
  const Fsinvblk& r = fsinvblk;
  for (;;) {
    submenuhead(kSfsinv);
    current_setup(iocom.iunout, iftmg, ifp, iftm);
    out1x(rule(43));
    out1x("fault plane choice");
    const int nplane = fsblk1.nmultfs < 2 ? 1 : 4;
    for (int i = 1; i <= nplane; ++i) line_menu(name21(r.namfp2inv, i), 100 + i);
    out1x(rule(43));
    out1x("fault plane error");
    for (int i = 1; i <= 3; ++i) line_menu(name21(r.namftm2inv, i), 200 + i);
    out1x(rule(43));
    out1x("global error");
    for (int i = 1; i <= 2; ++i) line_menu(name21(r.namftmg2inv, i), 300 + i);
    out1x(rule(33));
    line_real(iocom.iunout, "% of data to explain ..........10", pct);
    out1x(rule(43));
    out1x("EXIT ..........................99");
    menutail();

    int answer = 99;
    int ierr = 0;
    const int answer_default = 99;
    inintegdef(answer, "your choice", answer_default, ierr);
    if (answer == 99) return;
    if (answer == 10) {
      inrealvindef(pct, "%  of data to explain", pct, 0.0f, 100.0f, ierr);
      fsinvblk.nfs2inva = count_to_explain(pct, kMenuCountEps);
    } else if (answer >= 101 && answer <= 105) {
      const int i = answer - 100;
      if (fsblk1.nmultfs >= 2 || (fsblk1.nmultfs == 1 && i == 1)) {
        ifp = i;
      } else {
        refuse_plane(i);
      }
    } else if (answer == 201 || answer == 202) {
      iftm = answer - 200;
    } else if (answer == 203) {
      if (rake_range_loaded()) {
        iftm = 3;
      } else {
        refuse_rake_range(iftm);
      }
    } else if (answer == 301 || answer == 302) {
      iftmg = answer - 300;
    }
  }
}

}  // namespace

void sfsinv4(float& pcfs2inva, int& iftmg2inva, int& ifp2inva, int& iftm2inva, int iout, int mode) {
  Fsinvblk& r = fsinvblk;
  const bool fetch = mode == 2 || mode == 3 || mode == 10;
  const bool resets = mode == 4 || mode == 5;
  if (fetch) {
    pcfs2inva = r.pcfs2inva;
    iftmg2inva = r.iftmg2inva;
    ifp2inva = r.ifp2inva;
    iftm2inva = r.iftm2inva;
  } else if (resets) {
    reset(pcfs2inva, iftmg2inva, ifp2inva, iftm2inva);
  } else {
    range_checks(pcfs2inva, iftmg2inva, ifp2inva, iftm2inva);
  }

  if (mode == 10) {
    print_setup(iout, pcfs2inva, iftmg2inva, ifp2inva, iftm2inva);
    return;
  }
  if (!resets) data_checks(pcfs2inva, ifp2inva, iftm2inva);
  if (mode % 2 == 0) menu(pcfs2inva, iftmg2inva, ifp2inva, iftm2inva);

  r.pcfs2inva = pcfs2inva;
  r.ifp2inva = ifp2inva;
  r.iftmg2inva = iftmg2inva;
  r.iftm2inva = iftm2inva;
  compose_names();
}

void rfsinv1(std::string& name23, std::string& name16) {
  const int n16 = name16.empty() ? kShortLen : static_cast<int>(name16.size());
  const int n23 = name23.empty() ? kFullLen : static_cast<int>(name23.size());
  name16 = padded(fsinvblk.snamset2inv, n16);
  name23 = padded(fsinvblk.namset2inv, n23);
}

}  // namespace qor
