// sqorplot -- the standard page layout: the 32 standard subplots of a
// portrait A4 page, and the menu "MULTIPLE PLOTS LAYOUT".
//   inter  4, 5 initialise (below), then even modes run the menu until 99,
//          odd modes return.  5 is the silent start-up; 4 shows every
//          subplot's box and dialogue with the standard values proposed; 0
//          (main command 10) runs the menu only.
//
// Page geometry, cm from the lower-left corner of the page: margin 3.5, gap
// 2.0, square boxes 6.0, short boxes 6.0 x 4.0, wide boxes 14.0; the
// full-page subplots are centred on (10.5, 15.0) of a 21 x 29 page.
//   1-6    matrix, origin 3.5 + 3 + 8 (k div 3), 3.5 + 3 + 8 (k mod 3), 3 cm per unit
//   7-12   box [0,1]^2, corner 3.5 + 8 (k div 3), 3.5 + 8 (k mod 3), 6 x 6
//   17-18  matrix, origin (10.5, 10.5 + 8 (i - 17)), 7 cm per unit
//   19-20  box [0,1]^2, corner (3.5, 3.5 + 8 (i - 19)), 14 x 14
//   13-15  box [0,1]^2, corner (3.5, 3.5 + 8 ((i - 13) mod 3)), 14 x 6
//   16     matrix, origin (10.5, 15), 1 cm per unit
//   21     box [0, pi] x [-pi, pi], corner (6, 5), 9 x 18 (azimuth, rake)
//   22     box [0,1]^2, corner (3.5, 3.5), 14 x 22
//   23-30  box [0,1]^2, corner 3.5 + 8 (k div 4), 3.5 + 6 (k mod 4), 6 x 4
//   31-32  matrix, as 16
// set in this order, each selected first (ssubplot); the box subplots with
// independent scales (ixy 0).  Subplot 32 is current afterwards; 33 to 35 are
// never set here.  With the plot file closed (always at start-up) only the
// user-to-cm transforms are stored.
//   Reads/writes: plt1blk (through ssubplot, sus2cm1, sus2cm3).
#include <string>

#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kSqorplot{"sqorplot", " 4.4", "29-04-2010"};
constexpr int kNstandard = 32;

constexpr float kMargin = 3.5f;
constexpr float kGap = 2.0f;
constexpr float kSmall = 6.0f;       // square boxes; width of the short ones
constexpr float kShortH = 4.0f;      // height of the short boxes
constexpr float kWide = 14.0f;       // wide boxes and the large squares
constexpr float kPageW = 21.0f;
constexpr float kPageH = 29.0f;
constexpr float kCentreX = 10.5f;
constexpr float kCentreY = 15.0f;

// The subplots set in matrix form; the others of 1..32 in box form.
bool matrix_form(int i) { return (i >= 1 && i <= 6) || (i >= 16 && i <= 18) || i == 31 || i == 32; }

void set_matrix(int i, float xcm0, float ycm0, float scale, int m) {
  int isub = i;
  ssubplot(isub, m);
  float xx = scale, yy = scale, xy = 0.0f, yx = 0.0f;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, m);
}

void set_box(int i, float xcm0, float ycm0, float xlcm, float ylcm, float xumin, float xumax,
             float yumin, float yumax, int m) {
  int isub = i;
  ssubplot(isub, m);
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy, m);
}

void set_unit_box(int i, float xcm0, float ycm0, float xlcm, float ylcm, int m) {
  set_box(i, xcm0, ycm0, xlcm, ylcm, 0.0f, 1.0f, 0.0f, 1.0f, m);
}

// m 1: stored silently; m 0: each subplot's box and dialogue.
void standard_subplots(int m) {
  for (int i = 1; i <= 6; ++i) {
    const int k = i - 1;
    set_matrix(i, kMargin + kSmall / 2.0f + (kGap + kSmall) * static_cast<float>(k / 3),
               kMargin + kSmall / 2.0f + (kGap + kSmall) * static_cast<float>(k % 3), kSmall / 2.0f, m);
  }
  for (int i = 7; i <= 12; ++i) {
    const int k = i - 7;
    set_unit_box(i, kMargin + (kGap + kSmall) * static_cast<float>(k / 3),
                 kMargin + (kGap + kSmall) * static_cast<float>(k % 3), kSmall, kSmall, m);
  }
  for (int i = 17; i <= 18; ++i) {
    set_matrix(i, kMargin + kWide / 2.0f,
               kMargin + kWide / 2.0f + (kGap + kSmall) * static_cast<float>(i - 17), kWide / 2.0f, m);
  }
  for (int i = 19; i <= 20; ++i) {
    set_unit_box(i, kMargin, kMargin + (kGap + kSmall) * static_cast<float>(i - 19), kWide, kWide, m);
  }
  for (int i = 13; i <= 15; ++i) {
    set_unit_box(i, kMargin, kMargin + (kGap + kSmall) * static_cast<float>((i - 13) % 3), kWide, kSmall, m);
  }
  set_matrix(16, kCentreX, kCentreY, 1.0f, m);
  const float pi = rad(180.0f);
  set_box(21, 6.0f, 5.0f, 9.0f, 18.0f, 0.0f, pi, -pi, pi, m);
  set_unit_box(22, kMargin, kMargin, kPageW - 2.0f * kMargin, kPageH - 2.0f * kMargin, m);
  for (int i = 23; i <= 30; ++i) {
    const int k = i - 23;
    set_unit_box(i, kMargin + (kGap + kSmall) * static_cast<float>(k / 4),
                 kMargin + (kGap + kShortH) * static_cast<float>(k % 4), kSmall, kShortH, m);
  }
  set_matrix(31, kCentreX, kCentreY, 1.0f, m);
  set_matrix(32, kCentreX, kCentreY, 1.0f, m);
}

// Menu entry 10: edits the current transforms of one subplot or of all 32,
// each in the form of the standard table.
void layout_dialogue() {
  int n = 1;
  for (;;) {
    out1x(rule(43));
    out1x("SUBPLOTS LAYOUT");
    out1x(rule(43));
    out1x("subplot nb mini = " + fmt_i(1, 3));
    out1x("subplot nb maxi = " + fmt_i(kNstandard, 3));
    out1x("Enter a value larger than max to set all");
    out1x(rule(43));
    out1x("EXIT ......................99");
    out1x(rule(43));
    int ierr = 0;
    inintegdef(n, "subplot nb to modify", n, ierr);
    if (n == 99) return;
    if (n < 1) {
      out1x("subplot nb = " + fmt_i(n, 3));
      out1x("is out of range");
      out1x("=> NO ACTION");
      continue;
    }
    const int i1 = n > kNstandard ? 1 : n;
    const int i2 = n > kNstandard ? kNstandard : n;
    for (int i = i1; i <= i2; ++i) {
      int isub = i;
      ssubplot(isub, 0);
      if (matrix_form(i)) {
        float xcm0 = 0.0f, ycm0 = 0.0f, xx = 0.0f, xy = 0.0f, yx = 0.0f, yy = 0.0f;
        sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 2);
      } else {
        float xcm0 = 0.0f, ycm0 = 0.0f, xlcm = 0.0f, ylcm = 0.0f;
        float xumin = 0.0f, xumax = 0.0f, yumin = 0.0f, yumax = 0.0f;
        int ixy = 0;
        sus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy, 2);
      }
    }
    n = i2 + 1;
  }
}

// Menu entry 50: fixed text, whatever the current transforms are.
const char* const kDiagram[] = {
    "-------------------------------------------",
    "  n : fixed box size, origin at lower left",
    " (n): fixed scale,    origin at center",
    "-------------------------------------------",
    "+--------------------+",
    "|  -------  -------  |",
    "|  | (3) |  | (6) |  |",
    "|  |     |  |     |  |",
    "|  |  9  |  | 12  |  |",
    "|  -------  -------  |",
    "|  -------  -------  |",
    "|  | (2) |  | (5) |  |",
    "|  |     |  |     |  |",
    "|  |  8  |  | 11  |  |",
    "|  -------  -------  |",
    "|  -------  -------  |",
    "|  | (1) |  | (4) |  |",
    "|  |     |  |     |  |",
    "|  |  7  |  | 10  |  |",
    "|  -------  -------  |",
    "+--------------------+",
    "-------------------------------------------",
    "+--------------------+",
    "|  -------  -------  |",
    "|  | 26  |  | 30  |  |",
    "|  -------  -------  |",
    "|  -------  -------  |",
    "|  | 25  |  | 29  |  |",
    "|  -------  -------  |",
    "|  -------  -------  |",
    "|  | 24  |  | 28  |  |",
    "|  -------  -------  |",
    "|  -------  -------  |",
    "|  | 23  |  | 27  |  |",
    "|  -------  -------  |",
    "+--------------------+",
    "-------------------------------------------",
    "+--------------------+",
    "|  ----------------  |",
    "|  |              |  |",
    "|  |      15      |  |",
    "|  |              |  |",
    "|  ----------------  |",
    "|  ----------------  |",
    "|  |              |  |",
    "|  |      14      |  |",
    "|  |              |  |",
    "|  ----------------  |",
    "|  ----------------  |",
    "|  |              |  |",
    "|  |      13      |  |",
    "|  |              |  |",
    "|  ----------------  |",
    "+--------------------+",
    "-------------------------------------------",
    "   full page for comments",
    "-------------------------------------------",
    "+--------------------+",
    "|                    |",
    "|                    |",
    "|                    |",
    "|                    |",
    "|                    |",
    "|                    |",
    "|                    |",
    "|        (16)        |",
    "|         22         |",
    "|   21 = (az,rake)   |",
    "|                    |",
    "|                    |",
    "|                    |",
    "|                    |",
    "|                    |",
    "+--------------------+",
    "-------------------------------------------",
    "   Centered for stereos",
    "-------------------------------------------",
    "+--------------------+",
    "|  ----------------  |",
    "|  |              |  |",
    "|  |              |  |",
    "|  |              |  |",
    "|  ----------------  |",
    "|  ----------------  |",
    "|  |              |  |",
    "|  |              |  |",
    "|  |              |  |",
    "|  |     (17)     |  |",
    "|  |      19      |  |",
    "|  |              |  |",
    "|  |              |  |",
    "|  |              |  |",
    "|  ----------------  |",
    "+--------------------+",
    "-------------------------------------------",
    "   Centered for stereos",
    "-------------------------------------------",
    "+--------------------+",
    "|  ----------------  |",
    "|  |              |  |",
    "|  |              |  |",
    "|  |              |  |",
    "|  |     (18)     |  |",
    "|  |      20      |  |",
    "|  |              |  |",
    "|  |              |  |",
    "|  |              |  |",
    "|  ----------------  |",
    "|  ----------------  |",
    "|  |              |  |",
    "|  |              |  |",
    "|  |              |  |",
    "|  ----------------  |",
    "+--------------------+",
    "-------------------------------------------",
    "   Other",
    "-------------------------------------------",
    " ## :   used for",
    " 31 :   maps",
    " 32 :   beachballs",
    "+--------------------+",
    "-------------------------------------------",
};

void layout_diagram() {
  submenuhead(kSqorplot);
  for (const char* line : kDiagram) out1x(line);
  menutail();
}

}  // namespace

void sqorplot(int inter) {
  if (inter == 4 || inter == 5) {
    scolortable(inter);
    standard_subplots(inter % 2);
  }
  if (inter % 2 != 0) return;
  for (;;) {
    submenuhead(kSqorplot);
    out1x(rule(43));
    out1x("MULTIPLE PLOTS LAYOUT");
    out1x(rule(43));
    out1x("modify unit conversions ...10");
    out1x("modify plot params ........15");
    out1x("subplot layout ............50");
    out1x(rule(43));
    out1x("EXIT ......................99");
    menutail();
    int choice = 99;
    int ierr = 0;
    inintegdef(choice, "your choice", choice, ierr);
    if (choice == 10) {
      layout_dialogue();
    } else if (choice == 15) {
      splotparam2(0);
    } else if (choice == 50) {
      layout_diagram();
    } else if (choice == 99) {
      return;
    }
  }
}

}  // namespace qor
