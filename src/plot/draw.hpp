// plot/draw -- the middle plot layer: plot attributes and the colour table,
// the drawing primitives (lines, polygons, texts, symbols, circles, arrows),
// curve sampling and the run-information lines of a page.  Built on
// plot/device only; takes plain arrays, never a data set.
//
// Still stand-ins (standins.cpp): the plot-attributes menu and the colour
// table.
#pragma once

#include "plot/device.hpp"

namespace qor {

// splotparam2 -- plot attributes: resets (modes 4 to 9) and the menu
// "SETTING PLOT ATTRIBUTES" (main command 15 passes 0).
void splotparam2(int mode);

// scolortable -- the colour table: modes 4 and 5 reset it (printing its
// head and start-up lines), even modes run its menu.
void scolortable(int mode);

}  // namespace qor
