// smapsh2 -- the stress map symbol settings: the record mapshpar and its
// menu "Sh MAP PARAMETERS :".
//   sizmaxa   in-out  major size, cm of paper: the epicentre symbol and the
//                     unit of the large glyphs
//   sizmina   in-out  minor size, cm: the unit of the small glyphs
//   iepitypa  in-out  epicentre symbol type (0 none)
//   isha      in-out  Sh type -2..2 (which directions, which large)
//   inter  2, 3 fetch the record; 4, 5 head, "INITIALIZING Sh MAP
//          PARAMETERS" and the defaults (0.4, 0.13, -1, 0); any other mode
//          checks the values first (a warning block per value out of range;
//          a minor size reset gets 0.2, not the start-up 0.13); even modes
//          run the menu until 99; every mode stores.
//   Reads/writes: mapshpar.   Reports: warning blocks.
#include <string>

#include "maps/maps.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"

namespace qor {

Mapshpar mapshpar;

namespace {

constexpr Ident kSmapsh2{"smapsh2", " 2.0", "2013-03-08"};

std::string f10(float v) { return " " + fmt_f(v, 10, 3); }
std::string i6(int v) { return " " + fmt_i(v, 6); }

void reset_size(const char* label, float& v, float to) {
  if (v > 0.0f) return;
  warninghead(kSmapsh2);
  out1x(label + f10(v));
  out1x("==> RESET TO:");
  v = to;
  out1x(label + f10(v));
  warningtail00();
}

void check(float& sizmaxa, float& sizmina, int& isha) {
  reset_size("sizmaxa =", sizmaxa, 0.4f);
  reset_size("sizmina =", sizmina, 0.2f);
  if (isha < -2 || isha > 2) {
    warninghead(kSmapsh2);
    out1x("isha =" + i6(isha));
    out1x("==> RESET TO:");
    isha = 0;
    out1x("isha =" + i6(isha));
    warningtail00();
  }
}

void menu(float& sizmaxa, float& sizmina, int& iepitypa, int& isha) {
  const std::string dash43(43, '-');
  const std::string dash30(30, '-');
  for (;;) {
    out1x(dash43);
    out1x("Sh MAP PARAMETERS :");
    out1x(dash43);
    out1x("Major size = epicenter symbol size");
    out1x(dash30);
    out1x("Major size ................10" + f10(sizmaxa));
    out1x("Minor size ................20" + f10(sizmina));
    out1x("Epicenter type ............30" + i6(iepitypa));
    out1x("Sh type ...................40" + i6(isha));
    out1x(dash43);
    out1x("EXIT ..........................99");
    menutail();
    int ans = 0;
    int ierr = 0;
    const int def = 99;
    inintegdef(ans, "your choice", def, ierr);
    switch (ans) {
      case 10: inrealvindef(sizmaxa, "Major size", sizmaxa, 0.0f, 100.0f, ierr); break;
      case 20: inrealvindef(sizmina, "Minor size", sizmina, 0.0f, 100.0f, ierr); break;
      case 30:
        out1x(dash30);
        out1x("epicenter type:");
        out1x("0 => no plot");
        out1x("else = symbol #");
        out1x(dash30);
        inintegdef(iepitypa, "Epicenter type", iepitypa, ierr);
        break;
      case 40:
        out1x(dash30);
        out1x("Sh type:");
        out1x("-2 => Shmin only");
        out1x("-1 => Shmin + Shmax small");
        out1x("0  => Shmin + Shmax");
        out1x("+1 => Shmax + Shmin small");
        out1x("+2 => Shmax only");
        out1x(dash30);
        inintegvindef(isha, "Sh type", isha, -2, 2, ierr);
        break;
      case 99: return;
      default: break;
    }
  }
}

}  // namespace

void smapsh2(float& sizmaxa, float& sizmina, int& iepitypa, int& isha, int inter) {
  if (inter == 2 || inter == 3) {
    sizmaxa = mapshpar.sizmaxsh;
    sizmina = mapshpar.sizminsh;
    iepitypa = mapshpar.iepitypsh;
    isha = mapshpar.ishtyp;
  } else if (inter == 4 || inter == 5) {
    submenuhead(kSmapsh2);
    out1x("INITIALIZING Sh MAP PARAMETERS");
    sizmaxa = 0.4f;
    sizmina = 0.13f;
    iepitypa = -1;
    isha = 0;
  } else {
    check(sizmaxa, sizmina, isha);
  }
  if (inter % 2 == 0) menu(sizmaxa, sizmina, iepitypa, isha);
  mapshpar = Mapshpar{sizmaxa, sizmina, iepitypa, isha};
}

}  // namespace qor
