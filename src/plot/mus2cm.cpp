// mus2cm -- the set-up dialogues of a subplot's user-to-cm transform.
//   mus2cm1  matrix form: xcm = xx xu + xy yu + xcm0, ycm = yx xu + yy yu + ycm0
//   mus2cm3  box form: user box [xumin, xumax] x [yumin, yumax] on the paper
//            box of corner (xcm0, ycm0) and sides xlcm, ylcm; ixy 1 equal
//            scales, 0 independent ones (any other value acts as 0)
// Each prints its head, at output level 2 the display of the values, then
// asks "Do you want to alter this" (default No).  On Yes every value is
// asked with its current value as default: mus2cm1 the origin before the
// matrix (its display shows the matrix first), mus2cm3 the user box, the
// paper box, then the flag within [0, 1].  Nothing is validated here and
// nothing is stored: sus2cm1 and sus2cm3 store what comes back.
//   Reads: iocom (output level 2).   Writes: nothing.
#include <string>

#include "platform/numtext.hpp"
#include "plot/device.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kMus2cm1{"mus2cm1", " 6.5", "16-03-2009"};
constexpr Ident kMus2cm3{"mus2cm3", " 4.4", "16-03-2009"};

std::string f93(float x) { return fmt_f(x, 9, 3); }
std::string f73(float x) { return fmt_f(x, 7, 3); }

void display_head(bool box_form) {
  out1x(rule(42, '='));
  out1x("          CONVERSION SET UP");
  out1x(rule(42, '='));
  if (box_form) {
    out1x("|  cm  |                     |user units|");
    out1x("|  on  | <------------------ |   used   |");
    out1x("| plot |                     | in calls |");
    out1x(" ");
    out1x(" |xcm|                           |xu|");
    out1x(" |   | <------------------------ |  |");
    out1x(" |ycm|                           |yu|");
  } else {
    out1x("|  cm  |                   |user units|");
    out1x("|  on  | <---------------- |   used   |");
    out1x("| plot |                   | in calls |");
    out1x(" ");
    out1x(" |xcm|                         |xu|");
    out1x(" |   | <---------------------- |  |");
    out1x(" |ycm|                         |yu|");
  }
}

void display_current_head() {
  out1x(rule(42, '='));
  out1x("            Current set up:");
  out1x(rule(42, '='));
}

// (1x,a5,3x,'|',f7.3,1x,f7.3,'|',3x,a4,3x,'|',f7.3,'|')
std::string matrix_row(std::string_view left, float a, float b, std::string_view right, float o) {
  return std::string(left) + "   |" + f73(a) + " " + f73(b) + "|   " + std::string(right) + "   |" +
         f73(o) + "|";
}

void display1(float xcm0, float ycm0, float xx, float xy, float yx, float yy) {
  display_head(false);
  out1x(" ");
  out1x(" |xcm|     |xx   xy|   |xu|   |xcm0|");
  out1x(" |   |  =  |       | * |  | + |    |");
  out1x(" |ycm|     |yx   yy|   |yu|   |ycm0|");
  display_current_head();
  out1x(matrix_row("|xcm|", xx, xy, "|xu|", xcm0));
  out1x("|   | = |               | * |  | + |       |");
  out1x(matrix_row("|ycm|", yx, yy, "|yu|", ycm0));
  out1x(rule(42, '='));
}

void display3(float xcm0, float ycm0, float xlcm, float ylcm, float xumin, float xumax, float yumin,
              float yumax, int ixy) {
  display_head(true);
  display_current_head();
  out1x(rule(42));
  out1x("     1 - USER UNITS IN USER SPACE");
  out1x(rule(42));
  out1x("   _|_________________|_  yumax = " + f93(yumax));
  out1x("    |                 |");
  out1x("    |                 |");
  out1x("   _|_________________|_  yumin = " + f93(yumin));
  out1x("    |                 |");
  out1x("  xumin             xumax");
  out1x(" " + f93(xumin) + rule(9, ' ') + f93(xumax));
  out1x("");
  out1x(" user limits:          xu,yu in user units");
  out1x(" xumin = " + f93(xumin) + "  yumin = " + f93(yumin));
  out1x(" xumax = " + f93(xumax) + "  yumax = " + f93(yumax));
  out1x(rule(42));
  out1x("     2 - CM UNITS ON PLOT");
  out1x(rule(42));
  out1x("   _|_________________|_");
  out1x("    |                 |  |");
  out1x("    |                 |  | ylcm = " + f93(ylcm));
  out1x("   _|_________________|_ | _ ycm0 = " + f93(ycm0));
  out1x("    |                 |");
  out1x("    <---- xlcm ------->");
  out1x("    |   " + f93(xlcm));
  out1x("  xcm0 = " + f93(xcm0));
  out1x("");
  out1x(" paper limits:               xcm,ycm in cm");
  out1x(" xlcm  = " + f93(xlcm) + "  ylcm  = " + f93(ylcm));
  out1x(" xcm0  = " + f93(xcm0) + "  ycm0  = " + f93(ycm0));
  out1x(rule(42));
  if (ixy == 1) {
    out1x("X & Y scale imposed equal");
  } else if (ixy == 0) {
    out1x("X & Y scale will adjust xlcm & ylcm");
  } else {
    // (2(1x,a,1x,i8)): the second group stops before its number
    out1x("WARNING: ixy =  " + fmt_i(ixy, 8) + "  neither 0 nor 1");
    out1x("      will have same effect as ixy = 0");
  }
  out1x(rule(42));
}

bool wants_to_alter() {
  bool alter = false;
  const bool no = false;
  int ierr = 0;
  inlogicdef(alter, "Do you want to alter this", no, ierr);
  return alter;
}

void ask(float& v, std::string_view prompt) {
  int ierr = 0;
  inrealdef(v, prompt, v, ierr);
}

}  // namespace

void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy) {
  submenuhead(kMus2cm1);
  if (level_on(2)) display1(xcm0, ycm0, xx, xy, yx, yy);
  if (!wants_to_alter()) return;
  ask(xcm0, "xcm0");
  ask(ycm0, "ycm0");
  ask(xx, "xx");
  ask(xy, "xy");
  ask(yx, "yx");
  ask(yy, "yy");
}

void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax,
             float& yumin, float& yumax, int& ixy) {
  submenuhead(kMus2cm3);
  if (level_on(2)) display3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy);
  if (!wants_to_alter()) return;
  ask(xumin, "xumin");
  ask(xumax, "xumax");
  ask(yumin, "yumin");
  ask(yumax, "yumax");
  ask(xcm0, "xcm0");
  ask(ycm0, "ycm0");
  ask(xlcm, "xlcm");
  ask(ylcm, "ylcm");
  int ierr = 0;
  inintegvindef(ixy, "Whether X scale = Y scale", ixy, 0, 1, ierr);
}

}  // namespace qor
