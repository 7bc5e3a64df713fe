// box_setup -- box 1: s1bx2ax (its X and Y axes), s1bx2d (the whole box:
// axes, border types, clipping and mark flags, label), d1bx2d (drawing it),
// box_on_axes (box 1 on two axes in the current subplot, drawn).
//   The X axis frames the bottom and top sides, the Y axis the left and
//   right sides; the user box runs from (usa1(X), usa1(Y)) to (usa2(X),
//   usa2(Y)).  Border types: the menu offers 1 to 5, commands also set 0;
//   the drawing tells only 0 (plain line) from the rest (annotated axis).
//   Clipping and the box label are stored and shown, never drawn.
//   Reads and writes: axisblk7a, axisblk7b.   Reads: iocom.
//   Reports: error blocks for a box number other than 1 and for axis
//   numbers outside 1..15 (reset to 1 for X, 2 for Y).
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

namespace {

using axl::is_fetch;
using axl::is_reset;
using axl::prompt_text;

// Sets and draws box 1, which is framed by two of the axes kept in axisblk7a. s1bx2ax chooses the
// X and Y axis numbers; s1bx2d also sets the four border types, the clipping and mark flags and
// the box label. Both follow the axis routines' modes (fetch 2, 3, 10, reset 4, 5, menu in even
// modes) and write everything back at the end, while their choices 11 and 21 run an axis editor
// that stores that axis at once. d1bx2d and box_on_axes draw through draw_box, which hands the
// stored box and its two axes to usbax6.
constexpr Ident kS1bx2ax{"s1bx2ax", " 3.1", "2012-05-09"};
constexpr Ident kS1bx2d{"s1bx2d", " 1.4", "2012-05-09"};
constexpr Ident kD1bx2d{"d1bx2d", " 2.1", "2012-05-09"};


// Only box number 1 exists; what names the attempted action in the error line.
bool box_ok(const Ident& id, std::string_view what, int ibox) {
  if (ibox == 1) return true;
  errorhead(id);
  axl::int_line(what, ibox);
  axl::int_line("max box nb =", 1);
  out1x("===> NO ACTION");
  errortail00();
  return false;
}

// Unlike axis_ok, a bad number does not stop the caller: it is replaced by reset and processing
// goes on.
void check_axis(const Ident& id, int& iaxis, int reset) {
  if (iaxis >= 1 && iaxis <= kNaxis) return;
  errorhead(id);
  axl::int_line("trying to set axis nb =", iaxis);
  axl::int_line("max axis nb =", kNaxis);
  iaxis = reset;
  axl::int_line("===> RESET axis nb =", iaxis);
  errortail00();
}

// Defaults are axis 1 for X and axis 2 for Y; the records change only when the caller stores.
void init_box(const Ident& id, int ibox, int& ixaxis, int& iyaxis) {
  submenuhead(id);
  axl::int_line("INITIALIZING BOX NB", ibox);
  ixaxis = 1;
  iyaxis = 2;
}

// The first ten lines of both box menus.
void axes_lines(int ibox, int ixaxis, int iyaxis) {
  axl::int_line("SETTING BOX #", ibox);
  out1x(rule(43));
  // The labels come from the records for the current axis numbers, so a label edited under 11 or
  // 21 appears on the next pass.
  out1x("X axis label: " + padded(axisblk7b.walab(ixaxis), kAxisLabLen));
  axl::int_line("X axis nb........................10", ixaxis);
  out1x("X axis params ...................11");
  out1x(rule(35));
  out1x("Y axis label: " + padded(axisblk7b.walab(iyaxis), kAxisLabLen));
  axl::int_line("Y axis nb........................20", iyaxis);
  out1x("Y axis params ...................21");
  out1x(rule(43));
}

void list_axes() {
  out1x(rule(43));
  out1x("Available axes:");
  out1x("label: nb");
  out1x(rule(43));
  // Every stored axis label is listed with its number, so the user can pick from them.
  for (int i = 1; i <= kNaxis; ++i) axl::int_line(padded(axisblk7b.walab(i), kAxisLabLen), i);
  out1x(rule(43));
}

void ask_axis_number(int& iaxis, std::string_view prompt) {
  list_axes();
  int ierr = 0;
  // The entry is bounded to 1 to kNaxis, so a number chosen here needs no later check.
  inintegvindef(iaxis, prompt_text(prompt), iaxis, 1, kNaxis, ierr);
}

// The full editor (s1axis1) or the older one (s1axis) of one axis.
void edit_axis(int iaxis, bool full) {
  // The locals are only working space: mode 2 fetches the stored axis, runs its menu and stores
  // it, so nothing has to come back to the box. The label starts at full width so it is fetched
  // whole.
  float usa1 = 0.0f, usa2 = 0.0f, wau1 = 0.0f, wau2 = 0.0f, waud = 0.0f, walas = 0.0f;
  std::string walab(kAxisLabLen, ' ');
  int nawdig = 0, nasubint = 0, nlabintk = 0;
  if (full) {
    s1axis1(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, nlabintk, iaxis, 2);
  } else {
    s1axis(usa1, usa2, wau1, wau2, waud, walas, walab, nawdig, nasubint, iaxis, 2);
  }
}

void ask_border(int& itype, std::string_view prompt) {
  out1x(rule(43));
  out1x("Border types:");
  out1x("line+tics+ticmarks+axelabel.......1");
  out1x("line+tics+ticmarks................2");
  out1x("line+tics.........................3");
  out1x("line..............................4");
  out1x("nothing...........................5");
  out1x(rule(43));
  int ierr = 0;
  inintegvindef(itype, prompt_text(prompt), itype, 1, 5, ierr);
}

}  // namespace

void s1bx2ax(int& ixaxis, int& iyaxis, int ibox, int inter) {
  if (!box_ok(kS1bx2ax, "trying to set box nb =", ibox)) return;
  // The caller's numbers are checked in every mode, even those that then replace them by fetching.
  check_axis(kS1bx2ax, ixaxis, 1);
  check_axis(kS1bx2ax, iyaxis, 2);
  if (is_fetch(inter)) {
    // In fetch modes the caller's numbers are ignored and the stored ones are returned.
    ixaxis = axisblk7a.ibxaxis;
    iyaxis = axisblk7a.ibyaxis;
  } else if (is_reset(inter)) {
    init_box(kS1bx2ax, ibox, ixaxis, iyaxis);
  }
  if (inter % 2 == 0) {
    for (bool done = false; !done;) {
      submenuhead(kS1bx2ax);
      axes_lines(ibox, ixaxis, iyaxis);
      out1x("EXIT.............................99");
      menutail();
      const int ichoice = axl::menu_choice();
      switch (ichoice) {
        case 10: ask_axis_number(ixaxis, "X axis nb"); break;
        case 20: ask_axis_number(iyaxis, "Y axis nb"); break;
        // This menu uses the full editor s1axis1, while s1bx2d's choices 11 and 21 use the older
        // s1axis.
        case 11: edit_axis(ixaxis, true); break;
        case 21: edit_axis(iyaxis, true); break;
        case 99: done = true; break;
        default: break;
      }
    }
  }
  // Stored in every mode that passed the box check.
  axisblk7a.ibxaxis = ixaxis;
  axisblk7a.ibyaxis = iyaxis;
}

void s1bx2d(int& ixaxis, int& iyaxis, int& ileft, int& iright, int& ibottom, int& itop, int& iclip,
            int& imark, std::string& blabel, int ibox, int inter) {
  if (!box_ok(kS1bx2d, "trying to set box nb =", ibox)) return;
  // An empty label string takes the full kBoxLabLen width, as label_width does for axes.
  const int width = blabel.empty() ? kBoxLabLen : static_cast<int>(blabel.size());
  Axisblk7a& a = axisblk7a;
  if (is_fetch(inter)) {
    ixaxis = a.ibxaxis;
    iyaxis = a.ibyaxis;
    ileft = a.ibborder(1);
    iright = a.ibborder(2);
    ibottom = a.ibborder(3);
    itop = a.ibborder(4);
    iclip = a.ibclip;
    imark = a.ibmark;
    blabel = padded(axisblk7b.boxlab, width);
  } else if (is_reset(inter)) {
    init_box(kS1bx2d, ibox, ixaxis, iyaxis);
    // All four borders default to type 1, the fully annotated axis, with clipping and mark lines
    // off.
    ileft = iright = ibottom = itop = 1;
    iclip = 0;
    imark = 0;
    blabel = padded("Generic box", width);
  } else {
    // Only the modes that keep the caller's values check the numbers here.
    check_axis(kS1bx2d, ixaxis, 1);
    check_axis(kS1bx2d, iyaxis, 2);
  }
  if (inter % 2 == 0) {
    for (bool done = false; !done;) {
      submenuhead(kS1bx2d);
      axes_lines(ibox, ixaxis, iyaxis);
      out1x("Border types:");
      axl::int_line("left ............................30", ileft);
      axl::int_line("right ...........................31", iright);
      axl::int_line("bottom ..........................32", ibottom);
      axl::int_line("top .............................33", itop);
      out1x(rule(43));
      out1x("Box label   : " + blabel);
      axl::int_line("Clipping ........................40", iclip);
      axl::int_line("X=0 & Y=0 mark line .............50", imark);
      out1x("Change box label ................60");
      out1x(rule(43));
      out1x("EXIT.............................99");
      menutail();
      const int ichoice = axl::menu_choice();
      int ierr = 0;
      switch (ichoice) {
        case 10: ask_axis_number(ixaxis, "X axis nb"); break;
        case 20: ask_axis_number(iyaxis, "Y axis nb"); break;
        case 11: edit_axis(ixaxis, false); break;
        case 21: edit_axis(iyaxis, false); break;
        case 30: ask_border(ileft, "left border type"); break;
        case 31: ask_border(iright, "right border type"); break;
        case 32: ask_border(ibottom, "bottom border type"); break;
        case 33: ask_border(itop, "top border type"); break;
        // Both flags are bounded to 0 or 1.
        case 40: inintegvindef(iclip, prompt_text("clipping (0/1)"), iclip, 0, 1, ierr); break;
        case 50: inintegvindef(imark, prompt_text("draw X=0 & Y=0 lines (0/1)"), imark, 0, 1, ierr); break;
        case 60: {
          const std::string def = blabel;
          inchardef(blabel, prompt_text("box label"), def, ierr, width);
          break;
        }
        case 99: done = true; break;
        default: break;
      }
    }
  }
  a.ibxaxis = ixaxis;
  a.ibyaxis = iyaxis;
  a.ibborder(1) = ileft;
  a.ibborder(2) = iright;
  a.ibborder(3) = ibottom;
  a.ibborder(4) = itop;
  a.ibclip = iclip;
  a.ibmark = imark;
  // The box label is stored at the fixed kBoxLabLen width.
  axisblk7b.boxlab = padded(blabel, kBoxLabLen);
}

namespace {

// d1bx2d's drawing, each side writing what sides keeps of it.
void draw_box(int ibox, const BoxSides& sides) {
  if (!box_ok(kD1bx2d, "trying to draw box nb =", ibox)) return;
  const Axisblk7a& a = axisblk7a;
  const int x = a.ibxaxis;
  const int y = a.ibyaxis;
  // Box 1 is zero until a drawing command's initialisation sets it.
  if (x < 1 || x > kNaxis || y < 1 || y > kNaxis) {
    errorhead(kD1bx2d);
    axl::int_line("X axis nb =", x);
    axl::int_line("Y axis nb =", y);
    out1x("===> NO ACTION");
    errortail00();
    return;
  }
  const std::string xlab = padded(axisblk7b.walab(x), kAxisLabLen);
  const std::string ylab = padded(axisblk7b.walab(y), kAxisLabLen);
  // ibborder holds left, right, bottom and top at 1 to 4, and they are passed in the order top,
  // bottom, left, right.
  usbax6(a.usa1(x), a.usa2(x), a.usa1(y), a.usa2(y), a.wau1(x), a.wau2(x), a.waud(x), xlab,
         a.nawdig(x), a.walas(x), a.nasubint(x), a.nlabintk(x), a.wau1(y), a.wau2(y), a.waud(y),
         ylab, a.nawdig(y), a.walas(y), a.nasubint(y), a.nlabintk(y), a.ibmark, a.ibborder(4),
         a.ibborder(3), a.ibborder(1), a.ibborder(2), sides);
}

}  // namespace

// Plain d1bx2d draws with a default BoxSides.
void d1bx2d(int ibox) { draw_box(ibox, BoxSides{}); }

void box_on_axes(int ix, int iy, const BoxPlacement& placed) {
  int bx = ix;
  int by = iy;
  // Mode 1 shows no menu: it checks the two numbers, resetting bad ones to 1 and 2, and stores
  // them as box 1's axes, so bx and by are valid below.
  s1bx2ax(bx, by, 1, 1);
  float xcm0 = 0.0f, ycm0 = 0.0f, xlcm = 0.0f, ylcm = 0.0f;
  float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
  int ixy = 0;
  // Only the cm placement and ixy from this mode-3 call are reused; its x and y bounds are
  // overwritten before the mode-1 call.
  sus2cm3(xcm0, ycm0, xlcm, ylcm, x1, x2, y1, y2, ixy, 3);
  g1axbd(x1, x2, bx);
  // own_y lets the caller give the Y range instead of taking the Y axis's stored bounds.
  if (placed.own_y) {
    y1 = placed.y1;
    y2 = placed.y2;
  } else {
    g1axbd(y1, y2, by);
  }
  // ixy from the first call is passed on only when keep_equal_scales is set; otherwise 0 is
  // passed.
  if (!placed.keep_equal_scales) ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, x1, x2, y1, y2, ixy, 1);
  // Box 1 is drawn with the caller's sides, using the axes just stored.
  draw_box(1, placed.sides);
}

}  // namespace qor
