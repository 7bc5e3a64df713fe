// plot/draw -- the middle plot layer: plot attributes and the colour table,
// the drawing primitives (lines, polygons, texts, symbols, circles, arrows),
// curve sampling and the run-information lines of a page.  Built on
// plot/device only; takes plain arrays, never a data set.
//
// Still a stand-in (standins.cpp): the plot-attributes menu.
#pragma once

#include "plot/device.hpp"

namespace qor {

// splotparam2 -- plot attributes: resets (modes 4 to 9) and the menu
// "SETTING PLOT ATTRIBUTES" (main command 15 passes 0).
void splotparam2(int mode);

}  // namespace qor
