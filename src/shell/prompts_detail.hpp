// prompts_detail -- what the prompt families share inside the shell.
#pragma once

#include <string>

#include "shell/iocom.hpp"

namespace qor::prompt_detail {

inline const std::string kDots(42, '.');    // the dots line of the decorations
inline const std::string kColons(35, ':');  // the frame of the oldest generation
inline const std::string kStars(35, '*');   // its error box

// The decorations of the current generation show at output level 2.
inline bool level2() { return level_on(2); }

}  // namespace qor::prompt_detail
