// dialog -- the line layouts shared by the settings menus of the map
// projections (all on the standard output unit of iocom).
#pragma once

#include <string>
#include <string_view>

#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

// The separator: one blank and 43 "-".
inline void separator43() { out1x(rule(43)); }

// A value line: one blank, the label, one blank, the value as F8.3.
inline void value_line(std::string_view label, float v) {
  out1x(std::string(label) + " " + fmt_f(v, 8, 3));
}

// A number line: one blank, the label, one blank, the integer in w columns.
inline void number_line(std::string_view label, int v, int w) {
  out1x(std::string(label) + " " + fmt_i(v, w));
}

// The range message of a bounded prompt for a value refused: an error block
// headed by id with "<label> = <value>" (G12.6) and "outside [lo,hi]", the
// bounds as F7.3; one pause.
inline void range_refused(const Ident& id, std::string_view label, float v, float lo, float hi) {
  errorhead(id);
  out1x(std::string(label) + " = " + fmt_g(v, 12, 6));
  out1x("outside [" + fmt_f(lo, 7, 3) + "," + fmt_f(hi, 7, 3) + "]");
  errortail00();
}

// Mode of the value setters: 2, 3 fetch; 4, 5 reset; even modes ask.
inline bool mode_fetches(int inter) { return inter == 2 || inter == 3; }
inline bool mode_resets(int inter) { return inter == 4 || inter == 5; }
inline bool mode_asks(int inter) { return inter % 2 == 0; }

}  // namespace qor
