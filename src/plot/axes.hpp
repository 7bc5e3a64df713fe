// plot/axes -- the top plot layer: the 15 axes, the standard axes, axis
// drawing and framed boxes.  Built on plot/draw; never includes a data set.
//
// Still stand-ins (standins.cpp).
#pragma once

#include "plot/draw.hpp"

namespace qor {

// snaxis -- the 15 axes: 4, 5 initialise them to the generic axis; main
// command 14 passes 2 (menu).
void snaxis(int inter);

// sqoraxis -- standard axes 3 to 15; only modes 4 and 5 do anything.
void sqoraxis(int inter);

}  // namespace qor
