// symbol_menus -- the plot symbols of the data sets: sfs for the two plane
// sets of the fault data (isymbfs of fsblk1), sstt for the three principal
// stress axes (isymbstt of sttblk1).  One table per menu drives its lines,
// its answers and its defaults.
//
//   A pair is (down, up): the symbol of a line of the lower hemisphere and
//   that of a line that pointed up and was reversed.  Pairs are edited by
//   sdspaxsymb, single symbols by ssymboltype, both in mode 200, which hands
//   the value back without touching the symbol in force.
//
//   Writes: fsblk1.isymbfs, sttblk1.isymbstt.
#include <string>

#include "faults/faults.hpp"
#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr Ident kSfs{"sfs", " 1.7", "2013-04-15"};
constexpr Ident kSstt{"sstt", " 2.4", "01-04-2009"};

// The rows of isymbfs: menu text (plane 1, plane 2 differ in the answer),
// default of each plane set.
struct FaultRow {
  std::string_view text;  // followed by the answer's tens digit and item
  int def1, def2;
};
constexpr FaultRow kFaultRows[8] = {
    {"Slip down on circle symbol.", 101, 101}, {"Slip   up on circle symbol.", 101, 101},
    {"Pole down symbol...........", 1, 6},     {"Pole   up symbol...........", 5, 8},
    {"Slip down symbol...........", 1, 6},     {"Slip   up symbol...........", 5, 8},
    {"az,rake symbol a<180 ......", 1, 6},     {"az,rake symbol a>180 ......", 5, 8},
};
// Item of each row: rows 2k+1, 2k+2 are the pair of item k (0..2), rows 7
// and 8 items 3 and 4.
constexpr int kRowItem[8] = {0, 0, 1, 1, 2, 2, 3, 4};

constexpr std::string_view kFaultItemTitle[5] = {
    "Symbols for slip on great circle", "Symbols for pole", "Symbol for slip",
    "Symbol for az,rake with az in [0,180]", "Symbol az,rake with az out of [0,180]",
};
constexpr std::string_view kPlaneTitle[2] = {"FIRST NODAL PLANE", "SECOND NODAL PLANE"};

constexpr int kTensorDefaults[6] = {5, 9, 4, 40, 3, 6};
constexpr std::string_view kTensorRows[6] = {
    "S1 down plot symbol........10", "S1 up   plot symbol........10",
    "S2 down plot symbol........20", "S2 up   plot symbol........20",
    "S3 down plot symbol........30", "S3 up   plot symbol........30",
};

void unknown_answer(const Ident& id) {
  warninghead(id);
  out1x("UNKNOWN ANSWER !");
  out1x("==> BACK TO MENU WITHOUT ACTION");
  warningtail00();
}

void fault_menu_body() {
  out1x("FAULT & SLIP PARAMETERS:");
  for (int p = 1; p <= 2; ++p) {
    out1x(rule(36));
    out1x(kPlaneTitle[p - 1]);
    for (int r = 1; r <= 8; ++r)
      out1x(std::string(kFaultRows[r - 1].text) + std::to_string(p) +
            std::to_string(kRowItem[r - 1]) + " " + fmt_i(fsblk1.isymbfs(r, p), 4));
  }
  out1x(rule(36));
  out1x("EXIT ......................99");
  menutail();
}

void edit_fault_item(int p, int item) {
  out1x(rule(36));
  out1x(kPlaneTitle[p - 1]);
  out1x(kFaultItemTitle[item]);
  out1x(rule(36));
  if (item <= 2) {
    const int row = 2 * item + 1;
    sdspaxsymb(fsblk1.isymbfs(row, p), fsblk1.isymbfs(row + 1, p), 200);
  } else {
    ssymboltype(fsblk1.isymbfs(item + 4, p), 200);
  }
}

}  // namespace

void sfs(int inter) {
  if (inter == 4 || inter == 5) {
    submenuhead(kSfs);
    out1x("INITIALIZING FAULT AND SLIP PARAMETERS");
    for (int r = 1; r <= 8; ++r) {
      fsblk1.isymbfs(r, 1) = kFaultRows[r - 1].def1;
      fsblk1.isymbfs(r, 2) = kFaultRows[r - 1].def2;
    }
  }
  if (inter % 2 != 0) return;
  for (;;) {
    submenuhead(kSfs);
    if (level_on(2)) fault_menu_body();
    int ichoice = 99, ierr = 0;
    inintegdef(ichoice, "your choice", 99, ierr);
    if (ichoice == 99) return;
    const int p = ichoice / 10, item = ichoice % 10;
    if (ichoice < 10 || p > 2 || item > 4) {
      unknown_answer(kSfs);
      continue;
    }
    edit_fault_item(p, item);
  }
}

void sstt(int inter) {
  if (inter == 4 || inter == 5) {
    submenuhead(kSstt);
    out1x("INITIALIZING STRESS TENSOR PARAMETERS");
    for (int k = 1; k <= 6; ++k) sttblk1.isymbstt(k) = kTensorDefaults[k - 1];
  }
  if (inter % 2 != 0) return;
  for (;;) {
    submenuhead(kSstt);
    out1x("STRESS TENSOR PARAMETERS:");
    out1x(rule(36));
    for (int k = 1; k <= 6; ++k)
      out1x(std::string(kTensorRows[k - 1]) + " " + fmt_i(sttblk1.isymbstt(k), 4));
    out1x(rule(36));
    out1x("EXIT ......................99");
    menutail();
    int ichoice = 99, ierr = 0;
    inintegdef(ichoice, "your choice", 99, ierr);
    if (ichoice == 99) return;
    if (ichoice != 10 && ichoice != 20 && ichoice != 30) {
      unknown_answer(kSstt);
      continue;
    }
    const int axis = ichoice / 10;
    out1x(rule(36));
    out1x("Symbols for S" + std::to_string(axis));
    out1x(rule(36));
    sdspaxsymb(sttblk1.isymbstt(2 * axis - 1), sttblk1.isymbstt(2 * axis), 200);
  }
}

}  // namespace qor
