// smapfs -- the fault map symbol settings: the record mapfspar and its menu.
//   sizmaxa   in-out  location symbol size, cm of paper (also the unit of
//                     the strike, dip and slip symbols)
//   iloctypa  in-out  location symbol type (a plot symbol number, negative
//                     filled; 0 none)
//   istrika   in-out  strike type 0..1;  idprka dip-rake type 0..2;
//   islipa    in-out  slip type 0..1
//   inter  2, 3 fetch the record; 4, 5 head, "INITIALIZING FAULT MAP
//          PARAMETERS" and the defaults (0.4, -4, 1, 0, 0); any other mode
//          checks the values first (a warning block per value out of range,
//          reset); even modes run the menu until 99; every mode stores.
//   Reads/writes: mapfspar.   Reports: warning blocks.
// The slip type islipfs of this record is the map's slip arrow switch, not
// the slip flag of the fault data set.
#include <string>

#include "maps/maps.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

Mapfspar mapfspar;

namespace {

constexpr Ident kSmapfs{"smapfs", " 2.0", "2013-03-08"};

std::string f10(float v) { return " " + fmt_f(v, 10, 3); }
std::string i6(int v) { return " " + fmt_i(v, 6); }

void reset_int(const char* label, int& v, int lo, int hi) {
  if (v >= lo && v <= hi) return;
  warninghead(kSmapfs);
  out1x(label + i6(v));
  out1x("==> RESET TO:");
  v = 0;
  out1x(label + i6(v));
  warningtail00();
}

void check(float& sizmaxa, int& istrika, int& idprka, int& islipa) {
  if (sizmaxa <= 0.0f) {
    warninghead(kSmapfs);
    out1x("size location symbol =" + f10(sizmaxa));
    out1x("==> RESET TO:");
    sizmaxa = 0.4f;
    out1x("sizmaxa =" + f10(sizmaxa));
    warningtail00();
  }
  reset_int("istrika =", istrika, 0, 1);
  reset_int("idprka =", idprka, 0, 2);
  reset_int("islipa =", islipa, 0, 1);
}

void between_dashes(std::initializer_list<const char*> ls) {
  out1x(rule(30));
  for (const char* l : ls) out1x(l);
  out1x(rule(30));
}

void menu(float& sizmaxa, int& iloctypa, int& istrika, int& idprka, int& islipa) {
  const std::string dash43(43, '-');
  for (;;) {
    out1x(dash43);
    out1x(dash43);
    out1x("Location symbol size ......10" + f10(sizmaxa));
    out1x("Location type .............20" + i6(iloctypa));
    out1x("Strike type ...............30" + i6(istrika));
    out1x("Dip-Rake type .............40" + i6(idprka));
    out1x("Slip type .................50" + i6(islipa));
    out1x(dash43);
    out1x("EXIT ..........................99");
    menutail();
    int ans = 0;
    int ierr = 0;
    const int def = 99;
    inintegdef(ans, "your choice", def, ierr);
    switch (ans) {
      case 10: inrealvindef(sizmaxa, "location symbol size", sizmaxa, 0.0f, 100.0f, ierr); break;
      case 20:
        between_dashes({"Location type:", "0 => no plot", "else = symbol #"});
        inintegdef(iloctypa, "location type", iloctypa, ierr);
        break;
      case 30:
        between_dashes({"Strike type:", "No plot ....................0", "Line along strike ..........1"});
        inintegvindef(istrika, "strike type", istrika, 0, 1, ierr);
        break;
      case 40:
        between_dashes({"Dip-Rake type:", "No plot ....................0",
                        "Fixed  tail ................1", "Fixed  tail normal/reverse .2"});
        inintegvindef(idprka, "dip-rake type", idprka, 0, 2, ierr);
        break;
      case 50:
        between_dashes({"Slip type:", "No plot ....................0", "Slip vector ................1"});
        inintegvindef(islipa, "slip type", islipa, 0, 1, ierr);
        break;
      case 99: return;
      default: break;
    }
  }
}

}  // namespace

void smapfs(float& sizmaxa, int& iloctypa, int& istrika, int& idprka, int& islipa, int inter) {
  if (inter == 2 || inter == 3) {
    sizmaxa = mapfspar.sizmaxfs;
    iloctypa = mapfspar.iloctypfs;
    istrika = mapfspar.istrikfs;
    idprka = mapfspar.idprkfs;
    islipa = mapfspar.islipfs;
  } else if (inter == 4 || inter == 5) {
    submenuhead(kSmapfs);
    out1x("INITIALIZING FAULT MAP PARAMETERS");
    sizmaxa = 0.4f;
    iloctypa = -4;
    istrika = 1;
    idprka = 0;
    islipa = 0;
  } else {
    check(sizmaxa, istrika, idprka, islipa);
  }
  if (inter % 2 == 0) menu(sizmaxa, iloctypa, istrika, idprka, islipa);
  mapfspar = Mapfspar{sizmaxa, iloctypa, istrika, idprka, islipa};
}

}  // namespace qor
