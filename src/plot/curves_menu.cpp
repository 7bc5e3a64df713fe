// curves_menu -- the CURVES menu scall and the editors of its groups: the
// fixed parameters (scparfixnb, scparfix1), the levels (sclevel2); the
// running point is edited by its own setters.
//   Menus are shown whatever the output levels; "your choice" defaults to 99.
//   Reads and writes: pfixblock, plevblock; reads ptblock.
#include <climits>
#include <string>

#include "platform/numconv.hpp"
#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

// The fixed-parameter and level blocks. Each setter below writes them only at its end, after its
// menu.
Pfixblock pfixblock;
Plevblock plevblock;

namespace {

constexpr Ident kScall{"scall", " 7.0", "22-07-2008"};
constexpr Ident kScparfixnb{"scparfixnb", " 2.0", "21-05-2008"};
constexpr Ident kScparfix1{"scparfix", " 6.0", "21-05-2008"};
constexpr Ident kSclevel2{"sclevel2", " 4.0", "22-07-2008"};

// Stored names are padded to kNameLen characters and character values to kValueLen characters.
constexpr int kNameLen = 5;
constexpr int kValueLen = 12;
const std::string kDash43(43, '-');
const std::string kDash28(28, '-');

std::string i6(int v) { return fmt_i(v, 6); }
std::string i4(int v) { return fmt_i(v, 4); }
std::string f83(float v) { return fmt_f(v, 8, 3); }

int ask_choice_np() {
  int ians = 99, ierr = 0;
  inintegdefnp(ians, "your choice", 99, ierr);
  return ians;
}

// The listing's column head and one line per fixed parameter in use.
void parameter_lines() {
  out1x("name" + std::string(7, ' ') + "value" + std::string(5, ' ') + "type" +
        std::string(3, ' ') + "index");
  // Bounded by both the count in use and kMaxParFix. The value column shows the first 9 characters
  // of the 12-character stored text.
  for (int i = 1; i <= pfixblock.nparfix && i <= kMaxParFix; ++i) {
    out1x(fmt_a(pfixblock.pfixname(i), 10) + " " + padded(pfixblock.pfixvalue(i), kValueLen).substr(0, 9) +
          "  " + fmt_i(pfixblock.ipfixtype(i), 1) + " ......." + fmt_i(i, 2));
  }
}

// The values of a fixed parameter that follow from the one of its type.
void derive(int type, float& rval, int& ival, std::string& cval) {
  // Brings the three value fields into line with the type. For example, type 1 with rval 2.9 gives
  // ival 2 and the text of 2.9; type 2 with ival 5 gives rval 5.0 and "5".
  switch (type) {
    case 0:
      rval = 0.0f;
      ival = 0;
      cval = "---";
      break;
    case 1: {
      // The real value truncated into the integer field; 2.9 gives 2.
      ival = saturating_trunc(rval);
      std::string s(9, ' ');
      caream(s, 9, rval);
      cval = s.substr(0, 9);
      break;
    }
    case 2: {
      rval = static_cast<float>(ival);
      std::string s(9, ' ');
      int nchar = 0;
      carinm2(s, nchar, 9, ival);
      // carinm2 reports how many characters it wrote, and only those are kept.
      cval = s.substr(0, static_cast<std::size_t>(nchar));
      break;
    }
    // cinvin has already limited the type to 0 to 3, so only type 3 reaches here: its text is kept
    // and its numbers are zeroed.
    default:  // 3: the text as entered
      rval = 0.0f;
      ival = 0;
      break;
  }
}

// A type 0 parameter shows its name alone; every other type shows "name = value", cut to 20
// characters, for example "alpha = 2.5".
std::string info_text(int type, const std::string& name, const std::string& cval) {
  std::string t = type == 0 ? stripped(name) : stripped(name) + " = " + stripped(cval);
  return t.substr(0, 20);
}

void wrong_type() {
  warninghead(kScparfix1);
  out1x("Wrong type of parameter");
  out1x("=====> NO ACTION");
  warningtail0(0);
}

void level_values(float levi, float levf, float levd) {
  out1x(" initial             = " + f83(levi));
  out1x(" final               = " + f83(levf));
  out1x(" increment           = " + f83(levd));
}

// Completes the levels by their calculation type; repeats until it passes.
void complete_levels(float& levi, float& levf, float& levd, int& nlev, int& itype) {
  // Only types 0 to 4 are known; any other type becomes 2, so the increment is kept.
  if (itype < 0 || itype > 4) {
    warninghead(kSclevel2);
    out1x("Calculation type = " + i4(itype));
    out1x("==> Unknown");
    out1x("==> RESETTING TYPE TO USE INCREMENT");
    itype = 2;
    out1x("Calculation type = " + i4(itype));
    warningtail00();
  }
  for (;;) {
    // Types 0 and 1 are driven by the count. For example, 0 to 1 with 11 levels gives (1 - 0) / 10
    // = 0.1. A single level gets an increment of 1. A count of 0 or less is reset to 1, and the
    // next pass sets the increment to 1.
    if (itype <= 1) {
      if (nlev > 1) {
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
      // The increment must step from levi toward levf; equal bounds with a positive increment pass
      // and give one level. A zero or wrong-signed increment falls back to a single level of type
      // 1, whose next pass sets the increment to 1.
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
      // The 0.002 added keeps a float quotient that lands just below a whole number from losing a
      // level. For 0 to 1 by 0.1, a quotient of 9.9999 becomes 10, giving 11 levels. At INT_MAX
      // the count is not incremented, so it stays within int range.
      nlev = saturating_trunc((levf - levi) / levd + 0.002f);
      if (nlev < INT_MAX) nlev += 1;
      if (nlev > 1) {
        // The part of the range that the levels do not cover, as a fraction of the increment. For
        // 0 to 1 by 0.3 there are 4 levels and r = (1 - 0.9) / 0.3 ≈ 0.333. Type 2 then recomputes
        // the increment to 1/3 so that the last level reaches 1, while type 3 keeps 0.3 and stops
        // at 0.9.
        const float r = ((levf - levi) - levd * static_cast<float>(nlev - 1)) / levd;
        // A remainder up to 0.00005 is ignored. Between 0.00005 and 0.001, type 2 recomputes its
        // increment without any message; above 0.001 a warning is given.
        if (r > 0.00005f) {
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
    // Type 4 is a single level, and any other count is reset to 1.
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

// The question is asked again until the increment is nonzero; an increment whose sign points away
// from the final level is caught later by complete_levels.
void ask_increment(float& levd) {
  for (;;) {
    int ierr = 0;
    inrealdef(levd, "level increment value >0<", levd, ierr);
    if (levd != 0.0f) return;
    warninghead(kSclevel2);
    out1x("Increment = " + f83(levd));
    out1x("Increment MUST be non zero");
    out1x("==> BACK TO QUERY");
    warningtail00();
  }
}

// Asked again until the count is at least 1, which the count-driven increment needs.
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

// ---------------------------------------------------------------- scparfixnb

void scparfixnb(int& nparfixa, int inter) {
  // Modes 2 and 3 start from the stored count and modes 4 and 5 from 0; other modes take the
  // argument as given.
  if (inter == 2 || inter == 3) nparfixa = pfixblock.nparfix;
  if (inter == 4 || inter == 5) nparfixa = 0;
  int ierr = 0;
  // cinvin checks the range 0 to kMaxParFix. When it reports an error, the count becomes the
  // maximum, not the nearer bound.
  cinvin(nparfixa, 0, kMaxParFix, "scparfixnb", "nparfixa", ierr);
  if (ierr != 0) {
    nparfixa = kMaxParFix;
    out1x("  ===> reset nparfixa = " + i6(nparfixa));
  }
  // No cancel choice is offered: choice 99 always leads to the write below. Choice 10 accepts 1 to
  // kMaxParFix, so 0 can come only through the argument or initialisation.
  if (inter % 2 == 0) {
    for (;;) {
      submenuhead(kScparfixnb);
      out1x(kDash43);
      out1x("          CURVES FIXED PARAMETERS");
      out1x(kDash43);
      out1x("max nb of fixed params .......... " + i6(kMaxParFix));
      out1x("current nb of fixed params ....10 " + i6(nparfixa));
      out1x(kDash43);
      out1x("EXIT ..........................99");
      menutail();
      const int ians = ask_choice_np();
      if (ians == 99) break;
      if (ians == 10) inintegvindef(nparfixa, "nb of fixed parameters", nparfixa, 1, kMaxParFix, ierr);
    }
  }
  pfixblock.nparfix = nparfixa;
}

// ---------------------------------------------------------------- scparfix1

void scparfix1(std::string& parnam, int& ipfixtypea, float& rval, int& ival, std::string& cval,
               int& ifix1, int inter) {
  // The caller guarantees 1 <= ifix1 <= 4; the fetch reads nothing outside.
  if ((inter == 2 || inter == 3) && ifix1 >= 1 && ifix1 <= kMaxParFix) {
    parnam = pfixblock.pfixname(ifix1);
    ipfixtypea = pfixblock.ipfixtype(ifix1);
    rval = pfixblock.pfix(ifix1);
    ival = pfixblock.ipfix(ifix1);
    cval = pfixblock.pfixvalue(ifix1);
  }
  // Initialisation: a real parameter named "parameter", with the value 0.
  if (inter == 4 || inter == 5) {
    parnam = "parameter";
    ipfixtypea = 1;
    rval = 0.0f;
  }
  int ierr = 0;
  // A type outside 0 to 3 becomes 0, name only.
  cinvin(ipfixtypea, 0, 3, "scparfix", "ipfixtypea", ierr);
  if (ierr != 0) {
    ipfixtypea = 0;
    out1x("  ===> reset ipfixtypea = " + i6(ipfixtypea));
  }
  const int nparfix = pfixblock.nparfix;
  // Without a count in use, nothing is shown and nothing is written.
  if (nparfix < 1) {
    warninghead(kScparfix1);
    out1x("nparfix = " + i6(nparfix));
    out1x("need to set nparfix > 1 first");
    out1x("=====> NO ACTION");
    warningtail0(0);
    return;
  }
  // An index outside 1 to nparfix becomes nparfix, the last one in use; with 3 in use, index 7
  // becomes 3.
  cinvin(ifix1, 1, nparfix, "scparfix", "ifix1", ierr);
  if (ierr != 0) {
    ifix1 = nparfix;
    out1x("  ===> reset ifix1 = " + i6(ifix1));
  }
  // The values are derived before the menu so that the menu and the write see a consistent set
  // even in modes without a menu.
  derive(ipfixtypea, rval, ival, cval);
  std::string info = info_text(ipfixtypea, parnam, cval);

  if (inter % 2 == 0) {
    for (;;) {
      submenuhead(kScparfix1);
      out1x(kDash43);
      out1x("          CURVES FIXED PARAMETERS");
      out1x(kDash43);
      out1x("max nb of fixed params ......... " + i6(kMaxParFix));
      out1x("current nb of fixed params ..... " + i6(pfixblock.nparfix));
      out1x(kDash43);
      out1x("Parameter to modify");
      out1x(kDash43);
      out1x("index  .......................... " + i6(ifix1));
      out1x("name ..........................10 " + parnam);
      out1x("type ..........................20 " + i6(ipfixtypea));
      // Only the value field that matches the type carries a choice number; choosing any other
      // value field gives a warning only.
      out1x((ipfixtypea == 1 ? "real      value ...............30 " : "real      value ................. ") +
            f83(rval));
      out1x((ipfixtypea == 2 ? "integer   value ...............40 " : "integer   value ................. ") +
            i6(ival));
      out1x((ipfixtypea == 3 ? "character value ...............50 " : "character value ................. ") +
            cval);
      out1x("info: " + info);
      out1x(kDash43);
      out1x("EXIT ..........................99");
      menutail();
      int ians = 99;
      inintegdef(ians, "your choice", 99, ierr);
      if (ians == 99) break;
      switch (ians) {
        case 10: {
          const std::string def = parnam;
          inchardef(parnam, "parameter name", def, ierr, 10);
          // For type 0 the fields are cleared again after a rename; the info line is rebuilt for
          // every type.
          if (ipfixtypea == 0) derive(0, rval, ival, cval);
          info = info_text(ipfixtypea, parnam, cval);
          break;
        }
        case 20:
          out1x(kDash28);
          out1x("Parameter type:");
          out1x(kDash28);
          out1x("name only - no value ......0");
          out1x("real.......................1");
          out1x("integer....................2");
          out1x("character..................3");
          out1x(kDash28);
          // Changing the type does not derive the values again: the value fields and the info line
          // keep their old contents until a name or value is entered.
          inintegvindef(ipfixtypea, "your choice", ipfixtypea, 0, 3, ierr);
          break;
        case 30:
        case 40:
        case 50: {
          // Maps choice 30 to type 1, 40 to type 2 and 50 to type 3.
          const int want = ians / 10 - 2;
          if (ipfixtypea != want) {
            wrong_type();
            break;
          }
          const std::string prompt = stripped(parnam);
          if (want == 1) inrealdef(rval, prompt, rval, ierr);
          if (want == 2) inintegdef(ival, prompt, ival, ierr);
          if (want == 3) {
            const std::string def = cval;
            inchardef(cval, prompt, def, ierr, 35);
          }
          // The other fields follow the one entered, for example ival from a new real value.
          derive(ipfixtypea, rval, ival, cval);
          info = info_text(ipfixtypea, parnam, cval);
          break;
        }
        default: break;
      }
    }
  }
  // Every path past the count check writes here, whether or not the menu opened.
  pfixblock.pfixname(ifix1) = padded(parnam, kNameLen);
  pfixblock.ipfixtype(ifix1) = ipfixtypea;
  pfixblock.pfix(ifix1) = rval;
  pfixblock.ipfix(ifix1) = ival;
  pfixblock.pfixvalue(ifix1) = padded(cval, kValueLen);
}

// ---------------------------------------------------------------- sclevel2

void sclevel2(float& levi, float& levf, float& levd, int& nlev, int& itype, std::string& levnam,
              int inter) {
  // Only the values are fetched; the calculation type comes from the caller, and scall passes 1 or
  // 2 depending on the choice made.
  if (inter == 2 || inter == 3) {
    levi = plevblock.levi;
    levf = plevblock.levf;
    levd = plevblock.levd;
    nlev = plevblock.nlev;
    levnam = plevblock.levnam;
  }
  // The default is 0 to 1 by count, 11 levels, which complete_levels turns into an increment of
  // 0.1.
  if (inter == 4 || inter == 5) {
    levi = 0.0f;
    levf = 1.0f;
    levd = 0.1f;
    nlev = 11;
    levnam = "level";
    itype = 1;
  }
  // The levels are completed before the menu so that it shows a consistent set, and so that modes
  // without a menu store one too.
  complete_levels(levi, levf, levd, nlev, itype);
  if (inter % 2 == 0) {
    for (;;) {
      submenuhead(kSclevel2);
      out1x(kDash43);
      out1x("         CURVES LEVEL PARAMETER");
      out1x(kDash43);
      out1x("level name       : " + levnam);
      out1x("Calculation type = " + i4(itype));
      out1x("level initial value ...........10 " + f83(levi));
      out1x("level final   value ...........11 " + f83(levf));
      out1x("level increment ...............12 " + f83(levd));
      out1x("modify init, final & inc ......13");
      out1x("nb of level curves ............14 " + i4(nlev));
      out1x("modify init, final & nb .......15");
      out1x("single level value ............20 " + f83(levi));
      out1x(kDash43);
      out1x("EXIT ..........................99");
      menutail();
      const int ians = ask_choice_np();
      if (ians == 99) break;
      int ierr = 0;
      // A single level sets the final value equal to the initial one, the increment to 1 and the
      // type to 4; continue skips completion, which would keep it anyway.
      if (ians == 20) {
        inrealdef(levi, "single level value", levi, ierr);
        nlev = 1;
        levf = levi;
        levd = 1.0f;
        itype = 4;
        continue;
      }
      // Choices 10 and 11 keep the current type. Choice 13 also switches to increment-driven type
      // 2, and choice 15 to count-driven type 1.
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
      // Runs after every other choice, unknown numbers included, so the displayed set stays
      // complete.
      complete_levels(levi, levf, levd, nlev, itype);
    }
  }
  // The calculation type is not stored in the block.
  plevblock.levi = levi;
  plevblock.levf = levf;
  plevblock.levd = levd;
  plevblock.nlev = nlev;
  plevblock.levnam = padded(levnam, kNameLen);
}

// ---------------------------------------------------------------- scall

void scall(int inter) {
  if (inter == 4 || inter == 5) {
    submenuhead(kScall);
    out1x("INITIALIZING CURVES PARAMETERS");
    int nb = kMaxParFix;
    // Setting the count to the maximum first lets scparfix1 pass its check of nparfix for every
    // slot.
    scparfixnb(nb, 1);
    for (int i = 1; i <= kMaxParFix; ++i) {
      std::string name, cval;
      int type = 0, ival = 0, ifix = i;
      float rval = 0.0f;
      // Passing inter gives each slot the default real parameter; in mode 4 each slot's menu opens
      // in turn.
      scparfix1(name, type, rval, ival, cval, ifix, inter);
    }
    // In modes 4 and 5 this call sets the count back to 0, so the slots are initialised but none
    // is in use; mode 4 also shows its menu.
    scparfixnb(nb, inter);
    float levi = 0.0f, levf = 0.0f, levd = 0.0f;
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
    // Mode 5 ends here; mode 4 goes on to the menu below.
    if (inter == 5) return;
  }
  // These are references, so each pass of the menu shows the blocks as the editors have just left
  // them.
  const Pfixblock& f = pfixblock;
  const Plevblock& l = plevblock;
  const Ptblock& p = ptblock;
  // Mode 6 lists everything without asking for a choice.
  if (inter == 6) {
    submenuhead(kScall);
    out1x(kDash43);
    out1x("                 CURVES");
    out1x("         1 - FIXED PARAMETERS");
    out1x("max nb of fixed params    : " + i6(kMaxParFix));
    out1x("current nb of fixed params: " + i6(f.nparfix));
    out1x("current fixed parameters:");
    parameter_lines();
    out1x(kDash43);
    out1x("         2 - LEVEL PARAMETERS");
    out1x("level name ...............: " + l.levnam);
    out1x("level initial value ......: " + f83(l.levi));
    out1x("level final   value ......: " + f83(l.levf));
    out1x("level increment ..........: " + f83(l.levd));
    out1x("single level value .......: " + f83(l.levi));
    out1x("nb of level curves .......: " + i6(l.nlev));
    out1x(kDash43);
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
  if (inter % 2 != 0) return;
  for (;;) {
    submenuhead(kScall);
    out1x(kDash43);
    out1x("           CURVES PARAMETERS");
    out1x(kDash43);
    out1x("         1 - FIXED PARAMETERS");
    out1x("max nb of fixed params .......... " + i6(kMaxParFix));
    out1x("current nb of fixed params ...100 " + i6(f.nparfix));
    out1x("current fixed parameters:");
    parameter_lines();
    out1x(kDash43);
    out1x("         2 - LEVEL PARAMETERS");
    out1x("nb of level curves ...........200 " + i6(l.nlev));
    out1x("level initial value ..........210 " + f83(l.levi));
    out1x("level final   value ..........210 " + f83(l.levf));
    out1x("level increment ..............210 " + f83(l.levd));
    out1x("single level value ...........210 " + f83(l.levi));
    out1x("level name ...................210 " + l.levnam);
    out1x(kDash43);
    out1x("         3 - RUNNING POINT PARAMETERS");
    out1x("max nb of points ................ " + i6(kCurveBuffSize));
    out1x("nb of points to draw .........300 " + i6(p.np));
    out1x("nb of segments to draw .......300 " + f83(p.rnseg));
    out1x("initial value ................310 " + f83(p.pti));
    out1x("final   value ................310 " + f83(p.ptf));
    out1x("increment ....................320 " + f83(p.ptd));
    out1x("name .........................330 " + p.ptnam);
    out1x(kDash43);
    out1x("EXIT ..........................99");
    menutail();
    const int ians = ask_choice_np();
    if (ians == 99) return;
    // Choices 1 to nparfix edit that fixed parameter directly and are tested before the numbered
    // group choices.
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
      // Choice 200 starts the level editor count-driven (type 1), and choice 210 starts it
      // increment-driven (type 2).
      int nlev = 0, itype = ians == 200 ? 1 : 2;
      std::string levnam;
      // Mode 2 loads the stored levels, which replace these zeros.
      sclevel2(levi, levf, levd, nlev, itype, levnam, 2);
    } else if (ians == 300) {
      int np = 0;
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
