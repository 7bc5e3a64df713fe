// contours1 -- the map line files command.  Its initialisation (modes 4, 5)
// sets the map line settings; everything else it does is not built yet and
// gives the not-available warning.
//   longmin, longmax, latmin, latmax  the bounds of the map (degrees); not
//   read by the initialisation.
//   Writes: contour_settings.   Reports: warning block (not built yet).
#include "maps/maps.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

ContourSettings contour_settings;

namespace {

constexpr Ident kContours1{"contours1", " 7.4", "13-05-2010"};

}  // namespace

void contours1(float& /*longmin*/, float& /*longmax*/, float& /*latmin*/, float& /*latmax*/,
               int inter) {
  if (inter == 4 || inter == 5) {
    submenuhead(kContours1);
    out1x("INITIALIZING MAP CONTOURS");
    contour_settings.ptsperdeg = 10.0f;
    contour_settings.clipon = true;
    return;
  }
  standin_warning(kContours1);
}

}  // namespace qor
