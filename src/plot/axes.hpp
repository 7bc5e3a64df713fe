// plot/axes -- the top plot layer: the 15 axes and box 1, the standard axes,
// axis drawing with ticks and annotations, framed boxes and integer axes.
// Built on plot/draw; takes plain numbers, never a data set.
//
// Two scales share one side of a box: the user range (usa1 .. usa2, user
// units of the current subplot, where the data are drawn) and the annotation
// range (wau1 .. wau2, the numbers written along the side, one tick every
// waud).  The link type iuswdtyp of an axis says how the user range follows
// the annotation range when the axis is stored:
//   0  independent: the caller's user range is stored
//   1  user range = annotation range
//   2  user range = annotation range / waous
// Wherever an axis travels to a drawer it is the group wau1, wau2, waud,
// walab, nawdig, walas, nasubint, nlabintk, in this order; the annotation
// size walas fixes every other size of the axis.
//
// Mode codes (inter) of the set-up routines: 0 ask with the caller's values,
// 1 set without asking, 2 and 10 fetch and ask, 3 fetch (and store back),
// 4 reset and ask, 5 reset without asking; every other even code asks with
// the caller's values, every other odd code sets them.
#pragma once

#include <string>
#include <string_view>

#include "platform/farray.hpp"
#include "plot/draw.hpp"

namespace qor {

inline constexpr int kNaxis = 15;       // axes 1..15
inline constexpr int kAxisLabLen = 30;  // stored axis labels
inline constexpr int kBoxLabLen = 25;   // stored box label

// Record axisblk7a: the numbers of the 15 axes, then box 1.  Zero until the
// start-up pass (sqoraxis); box 1 stays zero until a drawing command's
// initialisation calls s1bx2d with mode 5.
struct Axisblk7a {
  FArray1<float, kNaxis> usa1;     // user coordinate of the start of the side [0]
  FArray1<float, kNaxis> usa2;     // user coordinate of the end of the side [10]
  FArray1<float, kNaxis> wau1;     // annotation at the start of the side [0]
  FArray1<float, kNaxis> wau2;     // annotation at the end of the side [10]
  FArray1<float, kNaxis> waud;     // annotation increment between two ticks [5]
  FArray1<float, kNaxis> walas;    // annotation size, cm [0.5]
  FArray1<float, kNaxis> waous;    // annotation units per user unit (link type 2) [1]
  FArray1<int, kNaxis> nawdig;     // decimals of the annotations; 0 writes integers [0]
  FArray1<int, kNaxis> nasubint;   // subtick intervals between two ticks [5]
  FArray1<int, kNaxis> nlabintk;   // tick intervals per annotation [1]
  FArray1<int, kNaxis> iuswdtyp;   // link type 0, 1, 2 [0]
  int ibxaxis = 0;                 // X axis of box 1 (bottom and top sides) [1]
  int ibyaxis = 0;                 // Y axis of box 1 (left and right sides) [2]
  int ibclip = 0;                  // clipping flag, stored and shown only [0]
  int ibmark = 0;                  // 1: lines X = 0 and Y = 0 inside the box [0]
  FArray1<int, 4> ibborder;        // border types: left, right, bottom, top [1]
};
extern Axisblk7a axisblk7a;

// Record axisblk7b: the texts.
struct Axisblk7b {
  FArray1<std::string, kNaxis> walab;  // axis labels, 30 characters ["Generic 0-10 axis"]
  std::string boxlab;                  // label of box 1, 25 characters ["Generic box"]
};
extern Axisblk7b axisblk7b;

// ---------------------------------------------------------------------------
// One axis.  An axis number outside 1..15 is an error block and no action.
// A text argument of length 0 counts as 30 characters wide when a label is
// fetched into it; otherwise fetched labels are cut or padded to the
// argument's length, and stored labels to 30.

// --- axis_setup.cpp ---------------------------------------------------------
// s1axis1 -- all parameters of axis iaxis; menu "SETTING UP AXIS #".
//   An inconsistent increment (0, or leading away from wau2) is reported and
//   reset; the asking modes show the menu again.  The user range is stored by
//   the axis's link type; the usa1, usa2 arguments are never updated with it
//   (read it back with g1axbd).
void s1axis1(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas,
             std::string& walab, int& nawdig, int& nasubint, int& nlabintk, int iaxis, int inter);
// s1axis -- the older editor: the same without nlabintk (the stored one is
// kept); its store knows only link type 1.
void s1axis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas,
            std::string& walab, int& nawdig, int& nasubint, int iaxis, int inter);
// s1axlabel -- the label of axis iaxis.
void s1axlabel(std::string& walab, int iaxis, int inter);
// s1axuswdtyp -- link type and scaling of axis iaxis.  A type outside 0..2
// becomes 0, a zero scaling 1.0 (each with a warning), in every mode.
void s1axuswdtyp(int& iuswdtyp, float& waous, int iaxis, int inter);
// g1axbd -- the user range of axis iaxis; [0, 10] after the error block for
// an axis number outside 1..15.
void g1axbd(float& umin, float& umax, int iaxis);

// ---------------------------------------------------------------------------
// The axis menu and the standard axes.

// --- snaxis.cpp -------------------------------------------------------------
// snaxis -- 4, 5: every axis generic (link 0, scaling 1); 4 and the other
// even codes: the menu "AXIS SET UP" (codes of 10 or more also open the link
// set-up of an axis); other odd codes: nothing.  Main command 14 passes 2.
void snaxis(int inter);
// sqoraxis -- modes 4, 5 only: snaxis(5), then the standard axes 3 to 15
// (mode 4 asks for each of them).  The start-up pass passes 5.
void sqoraxis(int inter);

// ---------------------------------------------------------------------------
// Drawing one axis on paper, in cm.
//   tickang   tick direction, degrees counter-clockwise from start -> end
//   iside     2: annotations along the axis; otherwise across it
// Sizes: annotation height 0.8 walas, tick 0.4 walas, subtick 0.2 walas,
// annotation anchors 0.6 walas from the axis, label height walas.  Text
// attributes are set for each text and restored at the end.  A zero or
// wrong-signed increment is reported and reset; identical bounds, and more
// than 100000 ticks and subticks together, are reported and give the axis
// line and label only.

// --- cmaxis.cpp -------------------------------------------------------------
// cmtic2 -- ntics ticks dtic from orig, orig + cmaxtic, ...; nsub - 1
// subticks (rsub x dtic) between two ticks and nlast after the last one.
void cmtic2(const float* orig, const float* cmaxtic, const float* dtic, float rsub, int ntics,
            int nsub, int nlast);
// cmaxis11 -- the whole axis; every nlabintk-th tick annotated from the
// first (nlabintk below 1: every tick).  An annotation that would touch the
// last one written is left out; the first and the last are always written.
void cmaxis11(float x1, float y1, float x2, float y2, float tickang, int nasubint, int nlabintk,
              float wau1, float wau2, float waud, int nawdig, float walas, int iside,
              std::string_view walab);
// cmaxis01 -- the same with every tick annotated.
void cmaxis01(float x1, float y1, float x2, float y2, float tickang, int nasubint, float wau1,
              float wau2, float waud, int nawdig, float walas, int iside, std::string_view walab);
// cmaxis11_parts -- cmaxis11 with only the parts asked for: the axis line
// always, the ticks and annotations when ticked, the label when labelled.
void cmaxis11_parts(float x1, float y1, float x2, float y2, float tickang, int nasubint,
                    int nlabintk, float wau1, float wau2, float waud, int nawdig, float walas,
                    int iside, std::string_view walab, bool ticked, bool labelled);

// ---------------------------------------------------------------------------
// Framed boxes in user units of the current subplot: each side a plain line
// (border type 0) or an annotated axis, whose ticks, annotations and label
// lie outside the box whatever the order of the bounds and the orientation
// of the user-to-cm transform.  itop governs the side at the larger y,
// ibottom the smaller, ileft the smaller x, iright the larger.  imark 1: the
// lines x = 0 and y = 0 where the bounds (in the order given) straddle 0.

// What one side of a framed box writes.  kAll and kNoLabel follow the
// side's border type (a plain side stays plain), kNoLabel without the
// label; kLabelOnly is the line and the label; kNone the line alone.  Boxes
// drawn one above the other or side by side leave out on their facing sides
// what would be printed over the neighbour's texts.
enum class SideText { kAll, kNoLabel, kLabelOnly, kNone };
struct BoxSides {
  SideText left = SideText::kAll;
  SideText right = SideText::kAll;
  SideText bottom = SideText::kAll;
  SideText top = SideText::kAll;
};

// --- usbax.cpp --------------------------------------------------------------
// usbax6 -- the annotated sides through cmaxis11, each writing what sides
// keeps of it (top governs the side itop governs, and so on).
void usbax6(float xumin, float xumax, float yumin, float yumax, float xwau1, float xwau2,
            float xwaud, std::string_view xwalab, int xnawdig, float xwalas, int xnasubint,
            int xnlabintk, float ywau1, float ywau2, float ywaud, std::string_view ywalab,
            int ynawdig, float ywalas, int ynasubint, int ynlabintk, int imark, int itop,
            int ibottom, int ileft, int iright, const BoxSides& sides = {});
// usbax5 -- the annotated sides through cmaxis01, nsubtic subticks between
// two ticks (every tick annotated).
void usbax5(float xumin, float xumax, float yumin, float yumax, float xwau1, float xwau2,
            float xwaud, std::string_view xwalab, int xnawdig, float xwalas, int xnsubtic,
            float ywau1, float ywau2, float ywaud, std::string_view ywalab, int ynawdig,
            float ywalas, int ynsubtic, int imark, int itop, int ibottom, int ileft, int iright);

// ---------------------------------------------------------------------------
// Box 1.  A box number other than 1 is an error block and no action.

// --- box_setup.cpp ----------------------------------------------------------
// s1bx2ax -- the X and Y axes of box 1; axis numbers outside 1..15 are
// reported and reset (X to 1, Y to 2) on entry, in every mode.
void s1bx2ax(int& ixaxis, int& iyaxis, int ibox, int inter);
// s1bx2d -- the whole box: axes, border types (left, right, bottom, top),
// clipping and mark flags, label (25 characters kept).  Axis numbers are
// checked only in the modes that neither fetch nor reset.
void s1bx2d(int& ixaxis, int& iyaxis, int& ileft, int& iright, int& ibottom, int& itop, int& iclip,
            int& imark, std::string& blabel, int ibox, int inter);
// d1bx2d -- draws box 1 in the current subplot (usbax6 from the records).
void d1bx2d(int ibox);

// How a box on axes takes its place in the current subplot.
struct BoxPlacement {
  BoxSides sides;                  // what each side writes
  bool keep_equal_scales = false;  // keep the subplot's equal-scale switch; else separate scales
  bool own_y = false;              // the Y user range y1 .. y2 instead of axis iy's
  float y1 = 0.0f, y2 = 0.0f;
};
// box_on_axes -- box 1 on X axis ix (bottom and top sides) and Y axis iy
// (left and right) in the current subplot: the subplot keeps its paper box
// and takes the two axes' user ranges as its user box, then box 1 is drawn
// with what placed.sides keeps of each side.  The data follow in the same
// user units.
//   Writes: box 1's axes (s1bx2ax with its checks), the current subplot's
//   transform.   Reports: as s1bx2ax, sus2cm3 and d1bx2d.
void box_on_axes(int ix, int iy, const BoxPlacement& placed = {});

// ---------------------------------------------------------------------------
// Integer axes.

// --- int2ax2.cpp ------------------------------------------------------------
// int2ax2 -- tick interval, subintervals and ticks per annotation of an
// integer axis from iorig to iend (iend < iorig: a reverse axis, negative
// interval), and its first annotated value: the origin floored to a
// multiple of ibase (of the interval when ibase is 0).  itype: 100, 110,
// 200, 210.  ifirst may be the variable iorig, ilast the variable iend.
void int2ax2(int& ifirst, int& ilast, int& intv, int& nsub, int& nlab, const int& iorig,
             const int& iend, int ibase, int itype);
// int2sbint2 -- the choice tables, from the signed width of the axis.
void int2sbint2(int& intv, int& nsub, int& nlab, int iwidth, int itype);

// ---------------------------------------------------------------------------
// The older editor of one axis.

// --- m1baxis.cpp ------------------------------------------------------------
// m1baxis -- the older editor of one axis held in the caller's own
// variables (not one of the 15), with the oldest prompts; accepts anything.
void m1baxis(float& usa1, float& usa2, float& wau1, float& wau2, float& waud, float& walas,
             std::string& walab, int& nawdig, int& nsubtic);

}  // namespace qor
