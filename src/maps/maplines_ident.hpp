// maplines_ident -- the identity that the map line files command and its
// drawing steps report under.
#pragma once

#include "shell/blocks.hpp"

namespace qor {

inline constexpr Ident kContours1{"contours1", " 7.4", "13-05-2010"};

}  // namespace qor
