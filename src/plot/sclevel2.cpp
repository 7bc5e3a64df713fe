// sclevel2 -- the levels of a family of curves: initial, final, increment
// and number, completed by a calculation type (0, 1 from the number; 2, 3
// from the increment, 2 recomputing it to reach the final level; 4 a single
// level), with the level menu.  The count from the increment is converted
// with saturation, and its "+ 1" kept in range.
//   Reads and writes: plevblock.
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

// Holds the levels as last completed by sclevel2. The calculation type is not stored, so callers
// pass it each time.
Plevblock plevblock;

namespace {

constexpr Ident kSclevel2{"sclevel2", " 4.0", "22-07-2008"};

// Width the stored level name is padded to.
constexpr int kNameLen = 5;

std::string i4(int v) { return fmt_i(v, 4); }
std::string f83(float v) { return fmt_f(v, 8, 3); }

void level_values(float levi, float levf, float levd) {
  out1x(" initial             = " + f83(levi));
  out1x(" final               = " + f83(levf));
  out1x(" increment           = " + f83(levd));
}

// Completes the levels by their calculation type; repeats until it passes.
void complete_levels(float& levi, float& levf, float& levd, int& nlev, int& itype) {
  // An out-of-range type becomes 2, a count from the increment.
  if (itype < 0 || itype > 4) {
    warninghead(kSclevel2);
    out1x("Calculation type = " + i4(itype));
    out1x("==> Unknown");
    out1x("==> RESETTING TYPE TO USE INCREMENT");
    itype = 2;
    out1x("Calculation type = " + i4(itype));
    warningtail00();
  }
  // Each error branch corrects its inputs and loops again, so the function returns only from a
  // branch that passed. A bad count becomes 1, and an inconsistent increment becomes a single
  // type-1 level, which the next pass gives increment 1.
  for (;;) {
    if (itype <= 1) {
      if (nlev > 1) {
        // Types 0 and 1 spread the range evenly, e.g. levi 0, levf 1 and nlev 11 give levd 0.1. A
        // single curve gets increment 1.
        levd = (levf - levi) / static_cast<float>(nlev - 1);
      } else if (nlev == 1) {
        levd = 1.0f;
      } else {
        errorhead(kSclevel2);
        out1x("Computing increment from nb of curves");
        out1x(" Calculation type = " + i4(itype));
        out1x(" nb of curves = " + i4(nlev));
        out1x("==> NEED nb > 0");
        nlev = 1;
        out1x("==> RESET nb = " + i4(nlev));
        errortail00();
        continue;
      }
      return;
    }
    if (itype <= 3) {
      // The increment must point from levi towards levf. levf equal to levi with a positive
      // increment passes and yields one level.
      const bool consistent = (levf >= levi && levd > 0.0f) || (levf < levi && levd < 0.0f);
      if (!consistent) {
        errorhead(kSclevel2);
        out1x("Levels computed from increment:");
        out1x(" Calculation type    = " + i4(itype));
        level_values(levi, levf, levd);
        out1x("==> INCONSISTENT LOOP");
        out1x("==> NEED TO CORRECT IT");
        out1x("==> SETTING SINGLE LEVEL");
        nlev = 1;
        itype = 1;
        out1x(" Nb of levels        = " + i4(nlev));
        out1x(" Calculation type    = " + i4(itype));
        errortail00();
        continue;
      }
      // The 0.002 lets a quotient just under a whole number, such as 9.9999, count as 10, so 0 to
      // 1 by 0.1 gives 11 levels. The INT_MAX test keeps the + 1 from overflowing when the
      // quotient saturates.
      nlev = saturating_trunc((levf - levi) / levd + 0.002f);
      if (nlev < INT_MAX) nlev += 1;
      if (nlev > 1) {
        // r is the range left beyond the last level, measured in increments. For example, 0 to 1
        // by 0.3 gives nlev 4 and r = 0.1/0.3 ≈ 0.333. Type 2 then sets levd to 1/3 so the last
        // level lands on 1, and type 3 keeps 0.3 and reports that 1 is not reached.
        const float r = ((levf - levi) - levd * static_cast<float>(nlev - 1)) / levd;
        if (r > 0.00005f) {
          // Remainders between 0.00005 and 0.001 are handled without output; only larger ones are
          // reported.
          const bool report = r > 0.001f;
          if (report) {
            warninghead(kSclevel2);
            out1x("Levels computed from increment:");
            out1x(" Calculation type    = " + i4(itype));
            out1x(" nb of levels        = " + i4(nlev));
            level_values(levi, levf, levd);
            out1x(" remainder/increment = " + f83(r));
            out1x("==> large remainder");
          }
          if (itype == 2) {
            levd = (levf - levi) / static_cast<float>(nlev - 1);
            if (report) {
              out1x("==> RECOMPUTED:");
              out1x(" increment = " + f83(levd));
            }
          } else if (report) {
            out1x("==> final level not reached");
          }
          if (report) warningtail00();
        }
      }
      return;
    }
    // Type 4 keeps levi, levf and levd and only forces the count to 1.
    if (nlev != 1) {  // type 4, a single level
      warninghead(kSclevel2);
      out1x("Single level:");
      out1x(" Calculation type    = " + i4(itype));
      out1x(" nb of levels        = " + i4(nlev));
      level_values(levi, levf, levd);
      nlev = 1;
      out1x("==> RESETTING:");
      out1x(" Nb of levels        = " + i4(nlev));
      warningtail00();
    }
    return;
  }
}

void ask_increment(float& levd) {
  for (;;) {
    int ierr = 0;
    inrealdef(levd, "level increment value >0<", levd, ierr);
    // Zero is refused because the count divides by the increment. Negative values pass, for
    // descending levels.
    if (levd != 0.0f) return;
    warninghead(kSclevel2);
    out1x("Increment = " + f83(levd));
    out1x("Increment MUST be non zero");
    out1x("==> BACK TO QUERY");
    warningtail00();
  }
}

void ask_nlev(int& nlev) {
  for (;;) {
    int ierr = 0;
    inintegdef(nlev, "nb of level curves", nlev, ierr);
    if (nlev > 0) return;
    warninghead(kSclevel2);
    out1x("Nb of level curves = " + i4(nlev));
    out1x("MUST BE > 0");
    out1x("==> BACK TO QUERY");
    warningtail00();
  }
}

}  // namespace

void sclevel2(float& levi, float& levf, float& levd, int& nlev, int& itype, std::string& levnam,
              int inter) {
  // Modes 2 and 3 fetch every value except itype, which stays as the caller passed it; modes 4 and
  // 5 reset itype to 1 along with the rest.
  if (inter == 2 || inter == 3) {
    levi = plevblock.levi;
    levf = plevblock.levf;
    levd = plevblock.levd;
    nlev = plevblock.nlev;
    levnam = plevblock.levnam;
  }
  if (inter == 4 || inter == 5) {
    levi = 0.0f;
    levf = 1.0f;
    levd = 0.1f;
    nlev = 11;
    levnam = "level";
    itype = 1;
  }
  // Completion runs in every mode before the menu, so a call without the menu still stores
  // completed values.
  complete_levels(levi, levf, levd, nlev, itype);
  if (inter % 2 == 0) {
    for (;;) {
      submenuhead(kSclevel2);
      out1x(rule(43));
      out1x("         CURVES LEVEL PARAMETER");
      out1x(rule(43));
      out1x("level name       : " + levnam);
      out1x("Calculation type = " + i4(itype));
      out1x("level initial value ...........10 " + f83(levi));
      out1x("level final   value ...........11 " + f83(levf));
      out1x("level increment ...............12 " + f83(levd));
      out1x("modify init, final & inc ......13");
      out1x("nb of level curves ............14 " + i4(nlev));
      out1x("modify init, final & nb .......15");
      out1x("single level value ............20 " + f83(levi));
      out1x(rule(43));
      out1x("EXIT ..........................99");
      menutail();
      const int ians = curve_menu_choice();
      if (ians == 99) break;
      int ierr = 0;
      // A single level sets levf to levi, the increment to 1 and the type to 4. It skips
      // completion, which would change nothing here since nlev is already 1.
      if (ians == 20) {
        inrealdef(levi, "single level value", levi, ierr);
        nlev = 1;
        levf = levi;
        levd = 1.0f;
        itype = 4;
        continue;
      }
      // 13 asks for initial, final and increment and switches to type 2, and 15 asks for initial,
      // final and count and switches to type 1. 10 and 11 keep the current type.
      if (ians == 10 || ians == 13 || ians == 15) inrealdef(levi, "level initial value", levi, ierr);
      if (ians == 11 || ians == 13 || ians == 15) inrealdef(levf, "level final value", levf, ierr);
      if (ians == 12 || ians == 13) {
        itype = 2;
        ask_increment(levd);
      }
      if (ians == 14 || ians == 15) {
        itype = 1;
        ask_nlev(nlev);
      }
      complete_levels(levi, levf, levd, nlev, itype);
    }
  }
  // These values are stored in every mode after the last completion, with the name padded to
  // kNameLen.
  plevblock.levi = levi;
  plevblock.levf = levf;
  plevblock.levd = levd;
  plevblock.nlev = nlev;
  plevblock.levnam = padded(levnam, kNameLen);
}

}  // namespace qor
