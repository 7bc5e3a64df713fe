// soblique -- the central location of the oblique projections (6, 8, 10,
// 12, 18) and the rotation a2b built from it; smatab33 -- the setter of a2b,
// with a menu that edits the matrix entry by entry.
//   soblique(alon, alat, inter): the centre in degrees, in-out.  Modes 2, 3
//   fetch the stored centre; 4, 5 reset it to (0, 45) and print the
//   initialisation lines; even modes open the menu; every mode ends by
//   storing the centre and rebuilding a2b (store_oblique_centre).  Any
//   value is accepted; an answer that names no entry is ignored.
//   smatab33(aba, inter): modes 2, 3 copy ab into aba; 4, 5 set aba to the
//   identity (with a line); even modes open the menu; every mode ends by
//   copying aba into ab, as it stands (no check).
//   Reads and writes: oblique_centre, a2b.   Reports: warning block.
#include <string>

#include "maps/dialog.hpp"
#include "maps/maps.hpp"
#include "math/math.hpp"
#include "shell/blocks.hpp"
#include "shell/prompts.hpp"

namespace qor {

namespace {

constexpr Ident kSoblique{"soblique", " 3.0", "25-10-2002"};
constexpr Ident kSmatab33{"smatab33", " 1.0", "30-08-2002"};

int ask_choice() {
  int ans = 0;
  int ierr = 0;
  const int def = 99;
  inintegdef(ans, "your choice", def, ierr);
  return ans;
}

}  // namespace

void soblique(float& alon, float& alat, int inter) {
  if (mode_fetches(inter)) {
    alon = deg(oblique_centre.lon);
    alat = deg(oblique_centre.lat);
  } else if (mode_resets(inter)) {
    alon = 0.0f;
    alat = 45.0f;
    submenuhead(kSoblique);
    out1x("INITIALIZING CENTRAL LOCATION");
    out1x("FOR OBLIQUE PROJECTIONS");
    value_line("central longitude =", alon);
    value_line("central latitude  =", alat);
  }
  if (mode_asks(inter)) {
    for (;;) {
      submenuhead(kSoblique);
      separator43();
      out1x("OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP");
      separator43();
      value_line("central longitude .....1", alon);
      value_line("central latitude ......2", alat);
      separator43();
      out1x("UPDATE & EXIT ........99");
      menutail();
      const int ans = ask_choice();
      int ierr = 0;
      if (ans == 99) break;
      if (ans == 1) inrealdef(alon, "central longitude in degrees", alon, ierr);
      if (ans == 2) inrealdef(alat, "central latitude in degrees", alat, ierr);
    }
  }
  store_oblique_centre(alon, alat);
}

void smatab33(Mat3& aba, int inter) {
  if (mode_fetches(inter)) {
    aba = a2b.ab;
  } else if (mode_resets(inter)) {
    identity(aba);
    submenuhead(kSmatab33);
    out1x("INITIALIZING Ab matrix: Ab = Identity");
  }
  if (mode_asks(inter)) {
    for (;;) {
      submenuhead(kSmatab33);
      separator43();
      out1x("Ab MATRIX SET UP");
      separator43();
      for (int k = 1; k <= 9; ++k) {
        const int i = (k - 1) / 3 + 1;
        const int j = (k - 1) % 3 + 1;
        value_line("Ab(" + std::to_string(i) + "," + std::to_string(j) + ")....." +
                       std::to_string(k),
                   aba(i, j));
      }
      separator43();
      out1x("UPDATE & EXIT ........99");
      menutail();
      const int ans = ask_choice();
      if (ans == 99) break;
      if (ans >= 1 && ans <= 9) {
        const int i = (ans - 1) / 3 + 1;
        const int j = (ans - 1) % 3 + 1;
        int ierr = 0;
        const float def = aba(i, j);
        inrealdef(aba(i, j), "aba(" + std::to_string(i) + "," + std::to_string(j) + ")", def,
                  ierr);
        continue;
      }
      warninghead(kSmatab33);
      out1x("UNKNOWN ANSWER !");
      out1x("==> BACK TO MENU WITHOUT ACTION");
      warningtail00();
    }
  }
  a2b.ab = aba;
}

}  // namespace qor
