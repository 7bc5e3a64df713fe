// tabular_util -- small helpers shared by the routines of the tabular reader:
// the pieces of its message lines.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/farray.hpp"
#include "platform/numtext.hpp"
#include "shell/text.hpp"

namespace qor::tabular {

inline bool even(int mode) { return mode % 2 == 0; }

// "File.col.7", "Variable.12", "Nodata.3": the prefix and the number without
// blanks, padded or cut to width.
inline std::string numbered(std::string_view prefix, int n, int width) {
  std::string s(prefix);
  s += fmt_i_fit(n, 1);
  return padded(s, width);
}

// A file name or title as the messages show it: without its outer blanks.
inline std::string shown(std::string_view text) { return trimmed(text); }

}  // namespace qor::tabular
