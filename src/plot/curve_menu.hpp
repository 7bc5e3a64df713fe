// curve_menu -- the answer to a menu of the curve settings (the CURVES menu,
// its fixed parameters and levels, the running-point setters): 99 (exit) by
// default, asked with inintegdefnp.
#pragma once

#include "shell/prompts.hpp"

namespace qor {

inline int curve_menu_choice() {
  int ians = 99;
  int ierr = 0;
  inintegdefnp(ians, "your choice", 99, ierr);
  return ians;
}

}  // namespace qor
