// sellipsoid -- choice of the reference ellipsoid of the ellipsoidal
// projections (2, 4, 14, 16): the menu of the nine ellipsoids, the summary
// of the one chosen, and the record ellipsoid filled for it.
//   iell   in-out  ellipsoid number 1..9
//   inter  0 ask with iell pending, 1 store iell, 2 fetch iellcur and ask,
//          3 fetch, 4 reset to 1 (GRS80) and ask, 5 reset; other even
//          values as 0, other odd ones as 1.
// A number outside 1..9 passed in is reported and replaced by 1; a fetched
// one (nothing stored yet) forces the menu until a valid number is chosen.
// The summary is printed in every mode.
//   Reads and writes: ellipsoid, iellcur.   Reports: error and warning blocks.
#include <string>

#include "maps/dialog.hpp"
#include "maps/maps.hpp"
#include "shell/blocks.hpp"
#include "shell/prompts.hpp"

namespace qor {

namespace {

constexpr Ident kSellipsoid{"sellipsoid", " 3.4", "30-09-2009"};

bool valid(int iell) { return iell >= 1 && iell <= 9; }

void show_menu(int iell) {
  submenuhead(kSellipsoid);
  out1x("           ELLIPSOIDS SET UP");
  separator43();
  number_line(" current ellipsoid number:", iellcur, 3);
  number_line(" setting ellipsoid number:", iell, 3);
  separator43();
  for (const EllipsoidEntry& e : kEllipsoids) out1x(e.menu_line);
  separator43();
  out1x("SET AND EXIT .......................99");
  menutail();
}

void radius_line(std::string_view label, float r) {
  out1x(std::string(label) + " " + fmt_f(r, 10, 1) + " m");
}

}  // namespace

void sellipsoid(int& iell, int inter) {
  if (mode_resets(inter)) {
    iell = 1;
    submenuhead(kSellipsoid);
    out1x("INITIALIZING ELLIPSOID");
    out1x("Default ellipsoid = GRS80");
    number_line("ellipsoid number  =", iell, 3);
  } else if (mode_fetches(inter)) {
    iell = iellcur;
  } else if (!valid(iell)) {
    errorhead(kSellipsoid);
    number_line(" ellipsoid nb =", iell, 3);
    out1x("==> NO SUCH ELLIPSOID NB");
    out1x("==> RESETTING TO:");
    number_line(" ellipsoid nb =", 1, 3);
    errortail00();
    iell = 1;
  }
  bool ask_again = false;
  for (;;) {
    while (mode_asks(inter) || ask_again) {
      show_menu(iell);
      ask_again = false;
      int ans = 0;
      int ierr = 0;
      const int def = 99;
      inintegdef(ans, "Ellipsoid number or 99", def, ierr);
      if (ans == 99) break;
      if (valid(ans)) {
        iell = ans;
        continue;
      }
      warninghead(kSellipsoid);
      number_line("ANSWER =", ans, 3);
      out1x("NEITHER IN [1,9] NOR = 99");
      out1x("==> BACK TO MENU WITHOUT ACTION");
      warningtail00();
    }
    if (valid(iell)) break;
    errorhead(kSellipsoid);
    number_line("ellipsoid number =", iell, 3);
    out1x("NO SUCH ELLIPSOID AVALAIBLE");
    errortail00();
    ask_again = true;
  }
  store_ellipsoid(iell);
  const EllipsoidEntry& e = kEllipsoids[iell - 1];
  submenuhead(kSellipsoid);
  out1x(e.name);
  separator43();
  number_line(" Ellipsoid number  =", iellcur, 3);
  radius_line(" Equatorial radius =", e.a);
  radius_line(" Polar      radius =", e.b);
  menutail();
}

}  // namespace qor
