// scall -- the CURVES menu: the fixed parameters, the levels and the running
// point of a family of curves in one screen; each entry opens the editor of
// its group.  Menus are shown whatever the output levels; "your choice"
// defaults to 99.
//   Reads: pfixblock, plevblock, ptblock (their editors write them).
#include <climits>
#include <string>

#include "platform/numconv.hpp"
#include "platform/numtext.hpp"
#include "plot/curve_menu.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kScall{"scall", " 7.0", "22-07-2008"};

// Width the fixed-parameter value is padded to before parameter_lines keeps its first 9
// characters.
constexpr int kValueLen = 12;

std::string i6(int v) { return fmt_i(v, 6); }
std::string f83(float v) { return fmt_f(v, 8, 3); }

// The listing's column head and one line per fixed parameter in use.
void parameter_lines() {
  out1x(padded("name", 11) + padded("value", 10) + padded("type", 7) + "index");
  // Bounding i by kMaxParFix keeps the listing inside the table even when nparfix is larger. The
  // index printed at the end of each line is the menu choice that edits that parameter.
  for (int i = 1; i <= pfixblock.nparfix && i <= kMaxParFix; ++i) {
    out1x(fmt_a(pfixblock.pfixname(i), 10) + " " + padded(pfixblock.pfixvalue(i), kValueLen).substr(0, 9) +
          "  " + fmt_i(pfixblock.ipfixtype(i), 1) + " ......." + fmt_i(i, 2));
  }
}

}  // namespace

void scall(int inter) {
  // Modes 4 and 5 reset every group in turn. scparfixnb is first called in mode 1 with kMaxParFix,
  // then every index from 1 to kMaxParFix is passed to scparfix1, and then the count, levels,
  // name, number of points, bounds and increment are set with the caller's mode. The locals only
  // carry values into the editors.
  if (inter == 4 || inter == 5) {
    submenuhead(kScall);
    out1x("INITIALIZING CURVES PARAMETERS");
    int nb = kMaxParFix;
    scparfixnb(nb, 1);
    for (int i = 1; i <= kMaxParFix; ++i) {
      std::string name, cval;
      int type = 0, ival = 0, ifix = i;
      float rval = 0.0f;
      scparfix1(name, type, rval, ival, cval, ifix, inter);
    }
    scparfixnb(nb, inter);
    float levi = 0.0f, levf = 0.0f, levd = 0.0f;
    // itype 1 makes sclevel2 derive the increment from the count after its reset, e.g. 0 to 1 over
    // 11 levels gives 0.1.
    int nlev = 0, itype = 1;
    std::string levnam;
    sclevel2(levi, levf, levd, nlev, itype, levnam, inter);
    std::string ptnam;
    scptnam(ptnam, inter);
    int np = 0;
    scptnp(np, inter);
    float pti = 0.0f, ptf = 0.0f, ptd = 0.0f;
    scptif(pti, ptf, inter);
    scptd(ptd, inter);
    // Mode 5 stops after resetting; mode 4 is even and goes on to the menu below.
    if (inter == 5) return;
  }
  // These references let the listing and each redraw of the menu show what the editors last
  // stored.
  const Pfixblock& f = pfixblock;
  const Plevblock& l = plevblock;
  const Ptblock& p = ptblock;
  // Mode 6 prints a read-only summary once; its lines carry no choice numbers.
  if (inter == 6) {
    submenuhead(kScall);
    out1x(rule(43));
    out1x("                 CURVES");
    out1x("         1 - FIXED PARAMETERS");
    out1x("max nb of fixed params    : " + i6(kMaxParFix));
    out1x("current nb of fixed params: " + i6(f.nparfix));
    out1x("current fixed parameters:");
    parameter_lines();
    out1x(rule(43));
    out1x("         2 - LEVEL PARAMETERS");
    out1x("level name ...............: " + l.levnam);
    out1x("level initial value ......: " + f83(l.levi));
    out1x("level final   value ......: " + f83(l.levf));
    out1x("level increment ..........: " + f83(l.levd));
    // The single level is shown from levi, the same field as the initial value.
    out1x("single level value .......: " + f83(l.levi));
    out1x("nb of level curves .......: " + i6(l.nlev));
    out1x(rule(43));
    out1x("         3 - RUNNING POINT PARAMETERS");
    out1x("max nb of points .........: " + i6(kCurveBuffSize));
    out1x("nb of points to draw .....: " + i6(p.np));
    out1x("nb of segments to draw ...: " + f83(p.rnseg));
    out1x("initial value ............: " + f83(p.pti));
    out1x("final   value ............: " + f83(p.ptf));
    out1x("increment ................: " + f83(p.ptd));
    out1x("name .....................: " + p.ptnam);
    menutail();
    return;
  }
  // Modes 1, 3 and 7 get here without any reset and return having done nothing.
  if (inter % 2 != 0) return;
  for (;;) {
    submenuhead(kScall);
    out1x(rule(43));
    out1x("           CURVES PARAMETERS");
    out1x(rule(43));
    out1x("         1 - FIXED PARAMETERS");
    out1x("max nb of fixed params .......... " + i6(kMaxParFix));
    out1x("current nb of fixed params ...100 " + i6(f.nparfix));
    out1x("current fixed parameters:");
    parameter_lines();
    out1x(rule(43));
    out1x("         2 - LEVEL PARAMETERS");
    out1x("nb of level curves ...........200 " + i6(l.nlev));
    out1x("level initial value ..........210 " + f83(l.levi));
    out1x("level final   value ..........210 " + f83(l.levf));
    out1x("level increment ..............210 " + f83(l.levd));
    out1x("single level value ...........210 " + f83(l.levi));
    out1x("level name ...................210 " + l.levnam);
    out1x(rule(43));
    out1x("         3 - RUNNING POINT PARAMETERS");
    out1x("max nb of points ................ " + i6(kCurveBuffSize));
    out1x("nb of points to draw .........300 " + i6(p.np));
    out1x("nb of segments to draw .......300 " + f83(p.rnseg));
    out1x("initial value ................310 " + f83(p.pti));
    out1x("final   value ................310 " + f83(p.ptf));
    out1x("increment ....................320 " + f83(p.ptd));
    out1x("name .........................330 " + p.ptnam);
    out1x(rule(43));
    out1x("EXIT ..........................99");
    menutail();
    const int ians = curve_menu_choice();
    // 99 is tested first, so it exits whatever nparfix is. Then 1 to nparfix edits that fixed
    // parameter, 100 the count, 200 and 210 the levels, and 300 to 330 the running point. Any
    // other answer redraws the menu.
    if (ians == 99) return;
    if (ians >= 1 && ians <= f.nparfix) {
      std::string name, cval;
      int type = 0, ival = 0, ifix = ians;
      float rval = 0.0f;
      scparfix1(name, type, rval, ival, cval, ifix, 2);
    } else if (ians == 100) {
      int nb = 0;
      scparfixnb(nb, 2);
    } else if (ians == 200 || ians == 210) {
      float levi = 0.0f, levf = 0.0f, levd = 0.0f;
      // 200 opens the level editor with type 1 (increment from the count) and 210 with type 2
      // (count from the increment). The type is not kept in plevblock, so it is chosen here on
      // each call.
      int nlev = 0, itype = ians == 200 ? 1 : 2;
      std::string levnam;
      sclevel2(levi, levf, levd, nlev, itype, levnam, 2);
    } else if (ians == 300) {
      int np = 0;
      // In mode 2 the running-point and level editors fetch their block first, so these zeroed
      // locals are overwritten before the menu is shown.
      scptnp(np, 2);
    } else if (ians == 310) {
      float pti = 0.0f, ptf = 0.0f;
      scptif(pti, ptf, 2);
    } else if (ians == 320) {
      float ptd = 0.0f;
      scptd(ptd, 2);
    } else if (ians == 330) {
      std::string name;
      scptnam(name, 2);
    }
  }
}

}  // namespace qor
