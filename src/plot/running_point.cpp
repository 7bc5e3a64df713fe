// running_point -- the running point ptblock, the curve buffers and the
// setters of the running point: number of points (checked against the
// 1000-point buffers), initial and final values, increment, name.
//   Every setter: modes 2, 3 fetch from ptblock, 4, 5 reset, even modes show
//   the setter's menu until 99, then the value is stored; other even modes
//   act as 0, other odd modes as 1.
//   Writes: ptblock.   Reports: scptnp's warning and error blocks.
#include <string>
#include <vector>

#include "platform/numtext.hpp"
#include "plot/curve_menu.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

// Each setter below copies its argument into ptblock on return, whatever the mode. The two curve
// buffers are defined here but are not used in this file.
Ptblock ptblock;
Cc2dbuff cc2dbuff;
Cc3dbuff cc3dbuff;

namespace {

constexpr Ident kScptnp{"scptnp", " 1.0", "20-05-2008"};
constexpr Ident kScptif{"scptif", " 1.0", "21-05-2008"};
constexpr Ident kScptd{"scptd", " 1.0", "21-05-2008"};
constexpr Ident kScptnam{"scptnam", " 1.0", "21-05-2008"};

// Width that scptnam pads the stored name to.
constexpr int kPtnamLen = 5;

// These mode tests are shared by the four setters. Modes 2 and 3 copy the stored value into the
// argument, and 4 and 5 overwrite it with a default. Any even mode then opens the menu, so 2 and 4
// fetch or reset before editing.
bool is_fetch(int inter) { return inter == 2 || inter == 3; }
bool is_reset(int inter) { return inter == 4 || inter == 5; }
bool is_even(int inter) { return inter % 2 == 0; }

// Shows a setter's menu (its value lines between the fixed frame) and
// returns the answer.
int ask_menu(const Ident& id, std::string_view title, const std::vector<std::string>& values) {
  submenuhead(id);
  out1x(rule(43));
  out1x(title);
  out1x(rule(43));
  for (const auto& l : values) out1x(l);
  out1x(rule(43));
  out1x("EXIT ..........................99");
  menutail();
  // Each caller redraws the menu on a choice it does not handle and loops until 99.
  return curve_menu_choice();
}

}  // namespace

void scptnp(int& np, int inter) {
  if (is_fetch(inter)) np = ptblock.np;
  if (is_reset(inter)) {
    // The reset count is announced at once, since the menu is shown only for mode 4.
    np = 11;
    submenuhead(kScptnp);
    out1x("INITIALIZING NUMBER OF POINTS TO: " + fmt_i(np, 7));
  }
  if (is_even(inter)) {
    for (;;) {
      const int ians = ask_menu(kScptnp, "RUNNING POINT PARAMETERS:",
                                {"max nb of points ................ " + fmt_i(kCurveBuffSize, 7),
                                 "nb of points ..................10 " + fmt_i(np, 7),
                                 "nb of segments .................. " + fmt_i(np - 1, 7)});
      if (ians == 99) break;
      if (ians == 10) {
        int ierr = 0;
        // The prompt gets the current np as default and 1 and kCurveBuffSize as bounds; ierr is
        // not read afterwards.
        inintegvindef(np, "nb of pts per curve", np, 1, kCurveBuffSize, ierr);
      }
    }
  }
  // These checks run in every mode after the fetch, reset or menu, so a count taken from ptblock
  // or from the caller is checked too. Above the buffer it is cut to kCurveBuffSize, exactly 1
  // only warns (except in modes 6 and 7), and zero or less becomes 1.
  if (np > kCurveBuffSize) {
    warninghead(kScptnp);
    out1x("nb of points = " + fmt_i(np, 7) + " > curve buffer size = " + fmt_i(kCurveBuffSize, 7));
    np = kCurveBuffSize;
    out1x("===> reset nb of points = " + fmt_i(np, 7));
    out1x("===> WILL NOT PLOT ALL THE DATA");
    warningtail00();
  } else if (np == 1 && inter != 6 && inter != 7) {
    warninghead(kScptnp);
    out1x("nb of points = " + fmt_i(np, 7));
    out1x("===> WILL PLOT ONLY ONE POINT");
    warningtail00();
  } else if (np <= 0) {
    errorhead(kScptnp);
    out1x("nb of points np = " + fmt_i(np, 7));
    out1x("===> UPSTREAM PROBLEM ?");
    out1x("Increment inconsistent with bounds ?");
    np = 1;
    out1x("===> RESETTING np = " + fmt_i(np, 7));
    errortail00();
  }
  ptblock.np = np;
}

void scptif(float& pti, float& ptf, int inter) {
  if (is_fetch(inter)) {
    pti = ptblock.pti;
    ptf = ptblock.ptf;
  }
  if (is_reset(inter)) {
    pti = 0.0f;
    ptf = 1.0f;
  }
  // The bounds are stored without checking their order against each other or against the
  // increment.
  if (is_even(inter)) {
    for (;;) {
      const int ians = ask_menu(kScptif, "RUNNING POINT parameters :",
                                {"initial value .................10 " + fmt_f(pti, 8, 3),
                                 "final   value .................11 " + fmt_f(ptf, 8, 3)});
      if (ians == 99) break;
      int ierr = 0;
      if (ians == 10) inrealdef(pti, "initial value", pti, ierr);
      if (ians == 11) inrealdef(ptf, "final value", ptf, ierr);
    }
  }
  ptblock.pti = pti;
  ptblock.ptf = ptf;
}

void scptd(float& ptd, int inter) {
  if (is_fetch(inter)) ptd = ptblock.ptd;
  if (is_reset(inter)) ptd = 0.1f;
  if (is_even(inter)) {
    for (;;) {
      const int ians = ask_menu(kScptd, "RUNNING POINT parameters :",
                                {"increment .....................10 " + fmt_f(ptd, 8, 3)});
      if (ians == 99) break;
      int ierr = 0;
      if (ians == 10) inrealdef(ptd, "increment", ptd, ierr);
    }
  }
  ptblock.ptd = ptd;
}

void scptnam(std::string& name, int inter) {
  if (is_fetch(inter)) name = ptblock.ptnam;
  if (is_reset(inter)) name = "Point.parameter";
  if (is_even(inter)) {
    for (;;) {
      const int ians =
          ask_menu(kScptnam, "RUNNING POINT parameters :", {"name ..........................10 " + name});
      if (ians == 99) break;
      int ierr = 0;
      if (ians == 10) {
        // The default is copied first because name is also the output argument of inchardef.
        const std::string def = name;
        inchardef(name, "running point parameter name", def, ierr);
      }
    }
  }
  // The stored name is padded to kPtnamLen, while the caller's string stays as edited.
  ptblock.ptnam = padded(name, kPtnamLen);
  subtail(kScptnam);
}

}  // namespace qor
