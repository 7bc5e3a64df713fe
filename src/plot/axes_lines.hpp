// axes_lines -- the message and menu line layouts shared by the axis and box
// routines (every line on iocom.iunout, one leading blank).
#pragma once

#include <string>
#include <string_view>

#include "platform/numtext.hpp"
#include "shell/iocom.hpp"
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

}  // namespace qor::axl
