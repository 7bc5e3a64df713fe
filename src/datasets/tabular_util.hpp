// tabular_util -- small helpers shared by the routines of the tabular reader:
// the pieces of its message lines, the header lines passed over.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/console.hpp"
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

// Passes over lines 1 .. n - 1.  Returns the line that could not be read,
// or 0.  The end of the file is no failure: the read that follows finds
// nothing.
inline int skip_lines_before(int iunit, int n) {
  std::string line;
  for (int k = 1; k <= n - 1; ++k) {
    const ReadResult r = read_line(iunit, line);
    if (r == ReadResult::error) return k;
    if (r == ReadResult::end) return 0;
  }
  return 0;
}

// A file name or title as the messages show it: without its outer blanks.
inline std::string shown(std::string_view text) { return trimmed(text); }

}  // namespace qor::tabular
