// axes_lines -- the message and menu line layouts shared by the axis and box
// routines (every line on iocom.iunout, one leading blank), their mode tests
// and their prompts.
#pragma once

#include <string>
#include <string_view>

#include "platform/numtext.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor::axl {

// text, blank, I4
inline void int_line(std::string_view text, int v) { out1x(std::string(text) + " " + fmt_i(v, 4)); }
// text padded to 35, blank, F9.3
inline void menu_value(std::string_view text, float v) {
  out1x(padded(text, 35) + " " + fmt_f(v, 9, 3));
}
// text, blank, F9.3
inline void warn_value(std::string_view text, float v) { out1x(std::string(text) + " " + fmt_f(v, 9, 3)); }
// text, blank, G13.6
inline void scaling_line(std::string_view text, float v) {
  out1x(std::string(text) + " " + fmt_g(v, 13, 6));
}

// Modes that fetch the stored values (10: the axis set-up's link entry) and
// modes that reset them.
inline bool is_fetch(int inter) { return inter == 2 || inter == 3 || inter == 10; }
inline bool is_reset(int inter) { return inter == 4 || inter == 5; }

// The prompts' texts are 35 characters.
inline std::string prompt_text(std::string_view text) { return padded(text, 35); }

// The answer to an axis or box menu, 99 (exit) by default.
inline int menu_choice() {
  int ichoice = 99;
  int ierr = 0;
  inintegdef(ichoice, prompt_text("your choice"), 99, ierr);
  return ichoice;
}

}  // namespace qor::axl
