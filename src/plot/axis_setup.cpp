// axis_setup -- the records of the 15 axes and box 1, and the routines that
// set, fetch and read one axis: s1axis1, s1axis (the older editor without
// ticks per annotation), s1axlabel, s1axuswdtyp, g1axbd.
//   Each set-up routine: axis number check, then fetch (2, 3, 10) or reset
//   (4, 5, with the head and the initialisation line whatever the output
//   levels), the menu in even modes, the checks, and the store.
//   Reads and writes: axisblk7a, axisblk7b.   Reads: iocom.
//   Reports: error block for an axis number outside 1..15; warning blocks
//   for an inconsistent increment, an unknown link type, a zero scaling.
#include <string>
#include <string_view>

#include "platform/numtext.hpp"
#include "plot/axes.hpp"
#include "plot/axes_lines.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

// Holds the stored settings of the 15 axes and of box 1 in axisblk7a and axisblk7b, and lets
// callers fetch, reset, edit and store one axis, its label alone, or its link between user space
// and annotations. Each set-up routine checks the axis number, then, by mode inter, loads the
// stored values (2, 3, 10), loads generic defaults (4, 5) or keeps the caller's values, runs the
// menu in even modes, and writes the result back into the records. s1axis1 and s1axis share
// fetch_axis, generic_axis, edit_and_check and store_axis; only s1axis1 carries nlabintk. The user
// bounds they store depend on the link type that s1axuswdtyp keeps, and g1axbd reads those stored
// bounds back.
Axisblk7a axisblk7a;
Axisblk7b axisblk7b;

namespace {

using axl::is_fetch;
using axl::is_reset;
using axl::prompt_text;

// Each Ident is passed to the error, warning and menu heads, so every block names the routine that
// wrote it.
constexpr Ident kS1axis1{"s1axis1", " 3.1", "2012-05-09"};
constexpr Ident kS1axis{"s1axis", " 3.1", "2012-05-09"};
constexpr Ident kS1axlabel{"s1axlabel", " 1.3", "2012-05-09"};
constexpr Ident kS1axuswdtyp{"s1axuswdtyp", " 1.1", "2012-05-09"};
constexpr Ident kG1axbd{"g1axbd", " 1.3", "2012-05-04"};


// The axis number check shared by the set-up routines.
bool axis_ok(const Ident& id, int iaxis) {
  // On failure it returns false and each caller returns at once, leaving both the arguments and
  // the records untouched.
  if (iaxis >= 1 && iaxis <= kNaxis) return true;
  errorhead(id);
  axl::int_line("trying to set axis nb =", iaxis);
  axl::int_line("max axis nb =", kNaxis);
  out1x("===> NO ACTION");
  errortail00();
  return false;
}

// Reset modes call this before loading defaults, so the initialisation line comes right under the
// menu head.
void init_line(const Ident& id, std::string_view text, int iaxis) {
  submenuhead(id);
  axl::int_line(text, iaxis);
}

// The width a label is fetched into (see axes.hpp).
int label_width(const std::string& walab) {
  // An empty string is fetched at the full kAxisLabLen width; any other string keeps the width the
  // caller passed.
  return walab.empty() ? kAxisLabLen : static_cast<int>(walab.size());
}

// The increment check of both editors.  Returns true when the values were
// consistent; otherwise reports, resets waud and returns false.
bool increment_ok(const Ident& id, float wau1, float wau2, float& waud) {
  // The increment must be nonzero and point from wau1 towards wau2: 0 to 10 with -5 is bad, while
  // 0 to 10 with 5 passes, and so do equal bounds with any nonzero increment.
  const bool bad = waud == 0.0f || (waud > 0.0f && wau2 < wau1) || (waud < 0.0f && wau2 > wau1);
  if (!bad) return true;
  warninghead(id);
  out1x("Inconsistent annotation increment:");
  axl::warn_value("initial value      =", wau1);
  axl::warn_value("final   value      =", wau2);
  axl::warn_value("increment          =", waud);
  // A zero increment becomes half the span (0 to 10 gives 5); a wrong sign is flipped (-5 gives
  // 5). With equal bounds and a zero increment the reset is 0 again.
  waud = waud == 0.0f ? (wau2 - wau1) / 2.0f : -waud;
  axl::warn_value("=> RESET increment =", waud);
  warningtail00();
  return false;
}

// The menu of both editors; with_ticks adds the line and choice 27.
void axis_menu(const Ident& id, float& usa1, float& usa2, float& wau1, float& wau2, float& waud,
               float& walas, std::string& walab, int& nawdig, int& nasubint, int* nlabintk,
               int iaxis) {
  // Read once, since this menu cannot change the link type; with type 1 choices 1 and 2 are
  // ignored and their lines are hidden.
  const bool linked = axisblk7a.iuswdtyp(iaxis) == 1;
  for (;;) {
    submenuhead(id);
    // The menu is printed only at output level 2, but the choice is read at every level.
    if (level_on(2)) {
      out1x("Sizes:");
      axl::int_line("max nb of axis    =", kNaxis);
      axl::int_line("axis label length =", kAxisLabLen);
      out1x(rule(43));
      axl::int_line("SETTING UP AXIS #", iaxis);
      out1x(rule(13));
      if (linked) {
        out1x("user space = annotation");
      } else {
        out1x("user space:");
        axl::menu_value("initial value ....................1", usa1);
        axl::menu_value("final   value ....................2", usa2);
        out1x(rule(13));
        out1x("annotation:");
      }
      axl::menu_value("initial value ...................20", wau1);
      axl::menu_value("final   value ...................21", wau2);
      axl::menu_value("increment .......................22", waud);
      axl::menu_value("size in cm ......................23", walas);
      axl::int_line("nb of digits after dec. point ...24", nawdig);
      axl::int_line("nb of subtics intervals..........25", nasubint);
      out1x("axis label ......................26 " + walab);
      if (nlabintk != nullptr) axl::int_line("nb of tics intervals for label ..27", *nlabintk);
      out1x(rule(43));
      out1x("EXIT.............................99");
      menutail();
    }
    // Any unlisted choice simply shows the menu again; only 99 leaves the loop.
    const int ichoice = axl::menu_choice();
    int ierr = 0;
    switch (ichoice) {
      case 1:
        if (!linked) inrealdef(usa1, prompt_text("user initial value"), usa1, ierr);
        break;
      case 2:
        if (!linked) inrealdef(usa2, prompt_text("user final value"), usa2, ierr);
        break;
      case 20: inrealdef(wau1, prompt_text("annotation initial value"), wau1, ierr); break;
      case 21: inrealdef(wau2, prompt_text("annotation final value"), wau2, ierr); break;
      case 22: inrealdef(waud, prompt_text("annotation increment"), waud, ierr); break;
      case 23: inrealdef(walas, prompt_text("annotation size in cm"), walas, ierr); break;
      case 24: inintegdef(nawdig, prompt_text("nb of digits after dec. point"), nawdig, ierr); break;
      case 25: inintegdef(nasubint, prompt_text("nb of intervals between tics"), nasubint, ierr); break;
      case 26: {
        // walab is both the target and the default, so the default is copied before it is
        // overwritten.
        const std::string def = walab;
        inchardef(walab, prompt_text("axis label"), def, ierr, label_width(walab));
        break;
      }
      case 27:
        if (nlabintk != nullptr)
          inintegdef(*nlabintk, prompt_text("nb of tics intervals for label"), *nlabintk, ierr);
        break;
      case 99: return;
      default: break;
    }
  }
}

// Menu and increment check, repeated until consistent.  In a mode that does
// not ask, the check runs once: its reset always makes the values
// consistent except for equal bounds with a zero increment, which no reset
// can mend; those are reported once and stored as they are.
void edit_and_check(const Ident& id, float& usa1, float& usa2, float& wau1, float& wau2,
                    float& waud, float& walas, std::string& walab, int& nawdig, int& nasubint,
                    int* nlabintk, int iaxis, int inter) {
  // Only even modes ask.
  const bool ask = inter % 2 == 0;
  for (;;) {
    if (ask) axis_menu(id, usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, iaxis);
    // In even modes a bad increment brings the menu back with the reset value, so the user sees it
    // before leaving; bounds 2 to 2 with increment 0 are reported on every exit until the user
    // changes them.
    if (increment_ok(id, wau1, wau2, waud) || !ask) return;
  }
}

void fetch_axis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas,
                std::string& walab, int& nawdig, int& nasubint, int iaxis) {
  const Axisblk7a& a = axisblk7a;
  usa1 = a.usa1(iaxis);
  usa2 = a.usa2(iaxis);
  wau1 = a.wau1(iaxis);
  wau2 = a.wau2(iaxis);
  waud = a.waud(iaxis);
  walas = a.walas(iaxis);
  // label_width reads walab before it is overwritten, so the label comes back at the caller's
  // width.
  walab = padded(axisblk7b.walab(iaxis), label_width(walab));
  nawdig = a.nawdig(iaxis);
  nasubint = a.nasubint(iaxis);
}

void generic_axis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas,
                  std::string& walab, int& nawdig, int& nasubint) {
  usa1 = 0.0f;
  usa2 = 10.0f;
  wau1 = 0.0f;
  wau2 = 10.0f;
  waud = 5.0f;
  walas = 0.5f;
  walab = padded("Generic 0-10 axis", label_width(walab));
  nawdig = 0;
  nasubint = 5;
}

void store_axis(float usa1, float usa2, float wau1, float wau2, float waud, float walas,
                const std::string& walab, int nawdig, int nasubint, int iaxis) {
  Axisblk7a& a = axisblk7a;
  a.usa1(iaxis) = usa1;
  a.usa2(iaxis) = usa2;
  a.wau1(iaxis) = wau1;
  a.wau2(iaxis) = wau2;
  a.waud(iaxis) = waud;
  a.walas(iaxis) = walas;
  // Stored labels always have the fixed kAxisLabLen width, whatever width the caller used.
  axisblk7b.walab(iaxis) = padded(walab, kAxisLabLen);
  a.nawdig(iaxis) = nawdig;
  a.nasubint(iaxis) = nasubint;
}

}  // namespace

void s1axis1(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas,
             std::string& walab, int& nawdig, int& nasubint, int& nlabintk, int iaxis, int inter) {
  // Modes that neither fetch nor reset, such as 1, check and store the caller's values as given.
  if (!axis_ok(kS1axis1, iaxis)) return;
  if (is_fetch(inter)) {
    fetch_axis(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, iaxis);
    // nlabintk is handled here because fetch_axis and store_axis cover only the fields s1axis
    // shares.
    nlabintk = axisblk7a.nlabintk(iaxis);
  } else if (is_reset(inter)) {
    init_line(kS1axis1, "INITIALIZING AXIS NB", iaxis);
    generic_axis(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint);
    nlabintk = 1;
  }
  edit_and_check(kS1axis1, usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, &nlabintk,
                 iaxis, inter);
  // The stored user bounds follow the link type. Type 1 copies the annotation bounds; type 2
  // divides them by waous, so 0 to 10 with waous 2 stores 0 to 5; any other type keeps usa1 and
  // usa2. The caller's usa1 and usa2 are not changed.
  float u1 = usa1;
  float u2 = usa2;
  switch (axisblk7a.iuswdtyp(iaxis)) {
    case 1:
      u1 = wau1;
      u2 = wau2;
      break;
    case 2:
      // s1axuswdtyp never stores a zero scaling
      u1 = wau1 / axisblk7a.waous(iaxis);
      u2 = wau2 / axisblk7a.waous(iaxis);
      break;
    default: break;
  }
  store_axis(u1, u2, wau1, wau2, waud, walas, walab, nawdig, nasubint, iaxis);
  axisblk7a.nlabintk(iaxis) = nlabintk;
}

void s1axis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas,
            std::string& walab, int& nawdig, int& nasubint, int iaxis, int inter) {
  if (!axis_ok(kS1axis, iaxis)) return;
  if (is_fetch(inter)) {
    fetch_axis(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, iaxis);
  } else if (is_reset(inter)) {
    init_line(kS1axis, "INITIALIZING AXIS NB", iaxis);
    generic_axis(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint);
  }
  edit_and_check(kS1axis, usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nullptr,
                 iaxis, inter);
  // s1axis knows only type 1; with type 2 it stores usa1 and usa2 as edited.
  const bool linked = axisblk7a.iuswdtyp(iaxis) == 1;
  store_axis(linked ? wau1 : usa1, linked ? wau2 : usa2, wau1, wau2, waud, walas, walab, nawdig,
             nasubint, iaxis);
}

void s1axlabel(std::string& walab, int iaxis, int inter) {
  if (!axis_ok(kS1axlabel, iaxis)) return;
  if (is_fetch(inter)) {
    // The stored label is returned at the caller's width.
    walab = padded(axisblk7b.walab(iaxis), label_width(walab));
  } else if (is_reset(inter)) {
    init_line(kS1axlabel, "INITIALIZING AXIS NB", iaxis);
    walab = padded("Generic 0-10 axis", label_width(walab));
  }
  // Unlike the axis menu, this one is printed at every output level.
  if (inter % 2 == 0) {
    for (bool done = false; !done;) {
      submenuhead(kS1axlabel);
      out1x("Sizes:");
      axl::int_line("max nb of axis    =", kNaxis);
      axl::int_line("axis label length =", kAxisLabLen);
      out1x(rule(42));
      axl::int_line("SETTING UP AXIS   #", iaxis);
      out1x("axis label ......................26 " + walab);
      out1x(rule(43));
      out1x("EXIT.............................99");
      menutail();
      const int ichoice = axl::menu_choice();
      int ierr = 0;
      // Only 26 and 99 act; any other choice shows the menu again.
      if (ichoice == 26) {
        const std::string def = walab;
        inchardef(walab, prompt_text("axis label"), def, ierr, label_width(walab));
      } else if (ichoice == 99) {
        done = true;
      }
    }
  }
  // The label is written back in every mode that passed the axis check, fetch included.
  axisblk7b.walab(iaxis) = padded(walab, kAxisLabLen);
}

void s1axuswdtyp(int& iuswdtyp, float& waous, int iaxis, int inter) {
  if (!axis_ok(kS1axuswdtyp, iaxis)) return;
  if (is_fetch(inter)) {
    iuswdtyp = axisblk7a.iuswdtyp(iaxis);
    waous = axisblk7a.waous(iaxis);
  } else if (is_reset(inter)) {
    init_line(kS1axuswdtyp, "INITIALIZING US-WD FOR AXIS NB", iaxis);
    iuswdtyp = 0;
    waous = 1.0f;
  } else if (iuswdtyp < 0 || iuswdtyp > 2) {
    warninghead(kS1axuswdtyp);
    axl::int_line("trying to set us/wd type =", iuswdtyp);
    out1x("UNKNOWN TYPE");
    iuswdtyp = 0;
    axl::int_line("==> RESET TYPE =", iuswdtyp);
    warningtail00();
  }
  // Link type 2 divides by the scaling: a zero one is refused in every mode.
  auto refuse_zero = [&waous]() {
    if (waous != 0.0f) return;
    warninghead(kS1axuswdtyp);
    axl::scaling_line("trying to set wd/us scaling =", waous);
    waous = 1.0f;
    axl::scaling_line("==> RESET SCALING =", waous);
    warningtail00();
  };
  // It runs before the menu and again on each pass, so a zero entered under choice 20 is replaced
  // before the next display; 99 can only be read after such a pass, so a zero is never stored.
  refuse_zero();
  if (inter % 2 == 0) {
    for (bool done = false; !done;) {
      refuse_zero();
      submenuhead(kS1axuswdtyp);
      if (level_on(2)) {
        axl::int_line("SETTING UP AXIS #", iaxis);
        axl::int_line("max nb of axis  =", kNaxis);
        out1x(rule(43));
        out1x(iuswdtyp == 1 ? "user space = annotation" : "user space and annotations independent");
        axl::int_line("user space versus annotations ...10", iuswdtyp);
        axl::scaling_line("annotations/user scaling  .......20", waous);
        out1x(rule(43));
        out1x("EXIT.............................99");
        menutail();
      }
      const int ichoice = axl::menu_choice();
      int ierr = 0;
      switch (ichoice) {
        case 10:
          out1x("link between user units and annotations:");
          out1x("annotation & user independent ....0");
          out1x("annotation = user ................1");
          out1x("annotation = user * scale ........2");
          // The entry is bounded to 0 to 2, so the menu cannot set an unknown type.
          inintegvindef(iuswdtyp, prompt_text("your choice (0-2)"), iuswdtyp, 0, 2, ierr);
          break;
        case 20: inrealdef(waous, prompt_text("annotation/user scaling"), waous, ierr); break;
        case 99: done = true; break;
        default: break;
      }
    }
  }
  // Both values are stored in every mode that passed the axis check.
  axisblk7a.iuswdtyp(iaxis) = iuswdtyp;
  axisblk7a.waous(iaxis) = waous;
}

void g1axbd(float& umin, float& umax, int iaxis) {
  // A bad axis number still yields bounds, the generic 0 to 10, so callers always get usable
  // values.
  if (iaxis < 1 || iaxis > kNaxis) {
    errorhead(kG1axbd);
    axl::int_line("trying to get bounds of axis nb =", iaxis);
    axl::int_line("max axis nb =", kNaxis);
    out1x("===> RETURNING [0, 10]");
    errortail00();
    umin = 0.0f;
    umax = 10.0f;
    return;
  }
  // These are the stored user bounds, that is, after s1axis1 or s1axis derived them from the link
  // type.
  umin = axisblk7a.usa1(iaxis);
  umax = axisblk7a.usa2(iaxis);
}

}  // namespace qor
