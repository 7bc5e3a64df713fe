// snaxis, sqoraxis -- the axis menu "AXIS SET UP" and the standard axes.
//   snaxis 4, 5 give every axis the generic 0-10 axis, link type 0 and
//   scaling 1.0; its menu lists the 15 labels and opens the one-axis editor
//   of the axis chosen, or of all in turn (100).  sqoraxis then defines the
//   standard axes 3 to 15, the quantities the program plots against each
//   other; the angle axes 9 to 12 hold radians in their user range and
//   degrees in their annotations.
//   Reads: anglerad (pi, 2 pi, pi/2), iocom.   Writes: axisblk7a,
//   axisblk7b (through s1axuswdtyp and s1axis1).   Reports: none.
#include <array>
#include <string>
#include <string_view>

#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "plot/axes.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kSnaxis{"snaxis", " 2.1", "2012-05-09"};

// The labels travel in texts of 35 characters (stored as their first 30).
constexpr int kLabelArg = 35;

// The link set-up (codes of 10 or more), then the editor, of one axis.
void edit_axis(int iaxis, int inter) {
  if (inter >= 10) {
    int itype = 0;
    float waous = 1.0f;
    s1axuswdtyp(itype, waous, iaxis, 2);
  }
  float usa1 = 0.0f, usa2 = 0.0f, wau1 = 0.0f, wau2 = 0.0f, waud = 0.0f, walas = 0.0f;
  std::string walab(kLabelArg, ' ');
  int nawdig = 0, nasubint = 0, nlabintk = 0;
  s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, iaxis, 2);
}

void axis_menu(int inter) {
  for (;;) {
    submenuhead(kSnaxis);
    if (level_on(2)) {
      out1x("AXIS SET UP");
      out1x(rule(43));
      out1x(fmt_a("axis label", 10) + rule(18, ' ') + fmt_a("axis nb", 7));
      out1x(rule(35));
      for (int i = 1; i <= kNaxis; ++i)
        out1x(padded(axisblk7b.walab(i), 20) + " " + rule(12, '.') + fmt_i(i, 2));
      out1x(rule(43));
      out1x("Go through all axes.............100");
      out1x("EXIT.............................99");
      menutail();
    }
    int ichoice = 99;
    int ierr = 0;
    inintegdef(ichoice, padded("your choice", 35), 99, ierr);
    if (ichoice == 99) return;
    if (ichoice >= 1 && ichoice <= kNaxis) {
      edit_axis(ichoice, inter);
    } else if (ichoice == 100) {
      for (int i = 1; i <= kNaxis; ++i) edit_axis(i, inter);
    }
  }
}

// One standard axis: its annotation range, increment, digits, subtick
// intervals, ticks per annotation; the user range is given apart (radians
// for the angle axes).
struct StandardAxis {
  int iaxis;
  std::string_view label;
  float usa1, usa2, wau1, wau2, waud;
  int nawdig, nasubint, nlabintk;
};

}  // namespace

void snaxis(int inter) {
  if (inter == 4 || inter == 5) {
    submenuhead(kSnaxis);
    out1x("INITIALIZING AXES");
    for (int i = 1; i <= kNaxis; ++i) {
      int itype = 0;
      float waous = 1.0f;
      s1axuswdtyp(itype, waous, i, 1);
    }
    for (int i = 1; i <= kNaxis; ++i) {
      float usa1 = 0.0f, usa2 = 10.0f, wau1 = 0.0f, wau2 = 10.0f, waud = 5.0f, walas = 0.5f;
      std::string walab = padded("Generic 0-10 axis", kLabelArg);
      int nawdig = 0, nasubint = 5, nlabintk = 1;
      s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, i, 1);
    }
    if (inter == 5) return;
  } else if (inter % 2 != 0) {
    return;
  }
  axis_menu(inter);
}

void sqoraxis(int inter) {
  if (inter != 4 && inter != 5) return;
  snaxis(5);
  const float pi = anglerad.pi;
  const std::array<StandardAxis, 13> table = {{
      {3, "Fault nb", 0.0f, 50.0f, 0.0f, 50.0f, 5.0f, 0, 5, 2},
      {4, "Stress tensor nb", 0.0f, 50.0f, 0.0f, 50.0f, 5.0f, 0, 5, 2},
      {5, "r0 = (s1-s2)/(s1-s3)", 0.0f, 1.0f, 0.0f, 1.0f, 0.5f, 1, 5, 1},
      {6, "s0", 0.6f, 1.1f, 0.6f, 1.1f, 0.1f, 1, 0, 1},
      {7, "Angular Error", 0.0f, 180.0f, 0.0f, 180.0f, 30.0f, 0, 3, 1},
      {8, "Rake", -180.0f, 180.0f, -180.0f, 180.0f, 30.0f, 0, 3, 1},
      {9, "Strike mod[180]", 0.0f, pi, 0.0f, 180.0f, 30.0f, 0, 3, 1},
      {10, "Strike", 0.0f, anglerad.twopi, 0.0f, 360.0f, 30.0f, 0, 3, 1},
      {11, "Dip", 0.0f, anglerad.pi_2, 0.0f, 90.0f, 30.0f, 0, 3, 1},
      {12, "Rake", -pi, pi, -180.0f, 180.0f, 30.0f, 0, 3, 1},
      {13, "X-Longitude (Deg)", -180.0f, 180.0f, -180.0f, 180.0f, 30.0f, 0, 3, 1},
      {14, "Y-Latitude (Deg)", -90.0f, 90.0f, -90.0f, 90.0f, 30.0f, 0, 3, 1},
      {15, "Z-Depth (km)", 0.0f, 700.0f, 0.0f, 700.0f, 50.0f, 0, 5, 2},
  }};
  const int mode = inter % 2 != 0 ? 1 : 0;
  for (const StandardAxis& s : table) {
    float usa1 = s.usa1, usa2 = s.usa2, wau1 = s.wau1, wau2 = s.wau2, waud = s.waud;
    float walas = 0.5f;
    std::string walab = padded(s.label, kLabelArg);
    int nawdig = s.nawdig, nasubint = s.nasubint, nlabintk = s.nlabintk;
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, s.iaxis, mode);
  }
}

}  // namespace qor
