// pending_coords -- TEMPORARY stand-ins of the subplot transforms (see
// pending_coords.hpp): the cm-to-device scale, and the current subplot's
// selection with its initialisation line.  Nothing else is kept.
#include "plot/pending_coords.hpp"

#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {
constexpr Ident kSsubplot{"ssubplot", " 1.3", "16-03-2009"};
float g_cm2pt = 0.0f;
int g_isubcur = 0;
}  // namespace

void scm2de() { g_cm2pt = 28.35f; }
void sus2de() {}

void ssubplot(int& isub, int inter) {
  if (inter == 2 || inter == 3) {
    isub = g_isubcur;
  } else if (inter >= 4 && inter <= 7) {
    submenuhead(kSsubplot);
    isub = 1;
    out1x("INITIALISING SUBPLOT = " + fmt_i(isub, 2));
  }
  g_isubcur = isub;
}

void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int inter) {
  if (inter >= 4 && inter <= 7) {
    xcm0 = ycm0 = 10.0f;
    xx = yy = 1.0f;
    xy = yx = 0.0f;
  }
}

void lengthcm2de(float& lde, float lcm) { lde = lcm * g_cm2pt; }

}  // namespace qor
