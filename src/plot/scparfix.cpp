// scparfix -- the fixed parameters of a family of curves: their number
// (scparfixnb, 0 to 4) and the editor of one of them (scparfix1).  A
// parameter has a name, a type (0 name only, 1 real, 2 integer, 3 text) and
// the value of its type; the other values are derived from that one.
//   Reads and writes: pfixblock.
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

// The one shared record of fixed parameters: scparfixnb writes its count nparfix, and scparfix1
// reads and writes one slot of it, indexed from 1.
Pfixblock pfixblock;

namespace {

// Identities passed to the menu and warning heads of scparfixnb and scparfix1.
constexpr Ident kScparfixnb{"scparfixnb", " 2.0", "21-05-2008"};
constexpr Ident kScparfix1{"scparfix", " 6.0", "21-05-2008"};

// Widths to which the name and the text value are padded when scparfix1 stores them back into
// pfixblock.
constexpr int kNameLen = 5;
constexpr int kValueLen = 12;

// Menu formats: integers in 6 columns, reals in 8 columns with 3 decimals.
std::string i6(int v) { return fmt_i(v, 6); }
std::string f83(float v) { return fmt_f(v, 8, 3); }

// The values of a fixed parameter that follow from the one of its type.
void derive(int type, float& rval, int& ival, std::string& cval) {
  // The type chooses which value is the source; the other two are rebuilt from it, so all three
  // stay consistent after each entry.
  switch (type) {
    case 0:
      rval = 0.0f;
      ival = 0;
      cval = "---";
      break;
    case 1: {
      // A real parameter gives its integer by saturating_trunc and its text by caream, in 9
      // columns.
      ival = saturating_trunc(rval);
      std::string s(9, ' ');
      caream(s, 9, rval);
      // Keeps exactly 9 columns, whatever caream leaves in the buffer.
      cval = s.substr(0, 9);
      break;
    }
    case 2: {
      rval = static_cast<float>(ival);
      std::string s(9, ' ');
      int nchar = 0;
      carinm2(s, nchar, 9, ival);
      // Only the nchar characters that carinm2 reports are kept as the text value.
      cval = s.substr(0, static_cast<std::size_t>(nchar));
      break;
    }
    // The text stays as typed. Since scparfix1 range-checks the type first, only type 3 reaches
    // this branch from there.
    default:  // 3: the text as entered
      rval = 0.0f;
      ival = 0;
      break;
  }
}

// For example, name "alpha" with text "1.500" gives "alpha = 1.500". The result is cut to 20
// characters.
std::string info_text(int type, const std::string& name, const std::string& cval) {
  std::string t = type == 0 ? stripped(name) : stripped(name) + " = " + stripped(cval);
  return t.substr(0, 20);
}

// Printed when answer 30, 40 or 50 does not match the current type; no value changes.
void wrong_type() {
  warninghead(kScparfix1);
  out1x("Wrong type of parameter");
  out1x("=====> NO ACTION");
  warningtail0(0);
}

}  // namespace

void scparfixnb(int& nparfixa, int inter) {
  if (inter == 2 || inter == 3) nparfixa = pfixblock.nparfix;
  if (inter == 4 || inter == 5) nparfixa = 0;
  int ierr = 0;
  cinvin(nparfixa, 0, kMaxParFix, "scparfixnb", "nparfixa", ierr);
  if (ierr != 0) {
    nparfixa = kMaxParFix;
    out1x("  ===> reset nparfixa = " + i6(nparfixa));
  }
  // Even modes open the menu. Answer 10 accepts only 1..kMaxParFix, so only a reset can bring the
  // count back to 0.
  if (inter % 2 == 0) {
    for (;;) {
      submenuhead(kScparfixnb);
      out1x(rule(43));
      out1x("          CURVES FIXED PARAMETERS");
      out1x(rule(43));
      out1x("max nb of fixed params .......... " + i6(kMaxParFix));
      out1x("current nb of fixed params ....10 " + i6(nparfixa));
      out1x(rule(43));
      out1x("EXIT ..........................99");
      menutail();
      const int ians = curve_menu_choice();
      if (ians == 99) break;
      if (ians == 10) inintegvindef(nparfixa, "nb of fixed parameters", nparfixa, 1, kMaxParFix, ierr);
    }
  }
  // Stored in every mode, including odd and unknown ones.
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
  // A reset gives a real parameter named "parameter" with value 0; derive then fills ival and cval
  // from it.
  if (inter == 4 || inter == 5) {
    parnam = "parameter";
    ipfixtypea = 1;
    rval = 0.0f;
  }
  int ierr = 0;
  // A type outside 0..3 becomes 0, name only.
  cinvin(ipfixtypea, 0, 3, "scparfix", "ipfixtypea", ierr);
  if (ierr != 0) {
    ipfixtypea = 0;
    out1x("  ===> reset ipfixtypea = " + i6(ipfixtypea));
  }
  const int nparfix = pfixblock.nparfix;
  // With no parameters declared, the routine returns before the store at its end, so pfixblock is
  // unchanged.
  if (nparfix < 1) {
    warninghead(kScparfix1);
    out1x("nparfix = " + i6(nparfix));
    out1x("need to set nparfix > 1 first");
    out1x("=====> NO ACTION");
    warningtail0(0);
    return;
  }
  // An index above the count falls back to the last parameter; for example, ifix1 7 with nparfix 3
  // becomes 3.
  cinvin(ifix1, 1, nparfix, "scparfix", "ifix1", ierr);
  if (ierr != 0) {
    ifix1 = nparfix;
    out1x("  ===> reset ifix1 = " + i6(ifix1));
  }
  // Derived before the menu, so the three values displayed already agree with the type.
  derive(ipfixtypea, rval, ival, cval);
  std::string info = info_text(ipfixtypea, parnam, cval);

  if (inter % 2 == 0) {
    for (;;) {
      submenuhead(kScparfix1);
      out1x(rule(43));
      out1x("          CURVES FIXED PARAMETERS");
      out1x(rule(43));
      out1x("max nb of fixed params ......... " + i6(kMaxParFix));
      out1x("current nb of fixed params ..... " + i6(pfixblock.nparfix));
      out1x(rule(43));
      out1x("Parameter to modify");
      out1x(rule(43));
      out1x("index  .......................... " + i6(ifix1));
      out1x("name ..........................10 " + parnam);
      out1x("type ..........................20 " + i6(ipfixtypea));
      // Only the line of the current type shows its answer number; the other two answers lead to
      // wrong_type.
      out1x((ipfixtypea == 1 ? "real      value ...............30 " : "real      value ................. ") +
            f83(rval));
      out1x((ipfixtypea == 2 ? "integer   value ...............40 " : "integer   value ................. ") +
            i6(ival));
      out1x((ipfixtypea == 3 ? "character value ...............50 " : "character value ................. ") +
            cval);
      out1x("info: " + info);
      out1x(rule(43));
      out1x("EXIT ..........................99");
      menutail();
      int ians = 99;
      inintegdef(ians, "your choice", 99, ierr);
      if (ians == 99) break;
      switch (ians) {
        case 10: {
          const std::string def = parnam;
          inchardef(parnam, "parameter name", def, ierr, 10);
          // Renaming a name-only parameter re-derives its placeholder values and rebuilds the info
          // line.
          if (ipfixtypea == 0) derive(0, rval, ival, cval);
          info = info_text(ipfixtypea, parnam, cval);
          break;
        }
        case 20:
          out1x(rule(28));
          out1x("Parameter type:");
          out1x(rule(28));
          out1x("name only - no value ......0");
          out1x("real.......................1");
          out1x("integer....................2");
          out1x("character..................3");
          out1x(rule(28));
          // A type change re-derives nothing. The old values are stored as they are unless a value
          // of the new type is entered afterwards.
          inintegvindef(ipfixtypea, "your choice", ipfixtypea, 0, 3, ierr);
          break;
        case 30:
        case 40:
        case 50: {
          // Maps answer 30 to type 1, 40 to 2 and 50 to 3.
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
            // Up to 35 characters are accepted here, although the store pads the text value to
            // kValueLen.
            inchardef(cval, prompt, def, ierr, 35);
          }
          derive(ipfixtypea, rval, ival, cval);
          info = info_text(ipfixtypea, parnam, cval);
          break;
        }
        default: break;
      }
    }
  }
  // Reached in every mode once the count and index checks pass, so odd modes write back the
  // fetched or reset values unchanged.
  pfixblock.pfixname(ifix1) = padded(parnam, kNameLen);
  pfixblock.ipfixtype(ifix1) = ipfixtypea;
  pfixblock.pfix(ifix1) = rval;
  pfixblock.ipfix(ifix1) = ival;
  pfixblock.pfixvalue(ifix1) = padded(cval, kValueLen);
}

}  // namespace qor
