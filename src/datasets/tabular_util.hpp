// tabular_util -- small helpers shared by the routines of the tabular reader:
// 1-based views of the caller's arrays and the pieces of its message lines.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/farray.hpp"
#include "platform/numtext.hpp"
#include "shell/text.hpp"

namespace qor::tabular {

// v(i), i = 1..size, over a caller's span.
template <class T>
class Vec1 {
 public:
  explicit Vec1(std::span<T> s) : s_(s) {}
  T& operator()(int i) const {
#ifdef QOR_BOUNDS_CHECK
    if (i < 1 || static_cast<std::size_t>(i) > s_.size()) farray_bounds_failure(i, 1, static_cast<long>(s_.size()));
#endif
    return s_[static_cast<std::size_t>(i - 1)];
  }

 private:
  std::span<T> s_;
};

// a(i, j), i = 1..rows, j = 1..cols, column by column over a caller's span.
class Table2 {
 public:
  Table2(std::span<float> s, int rows, int cols) : s_(s), rows_(rows), cols_(cols) {}
  float& operator()(int i, int j) const {
#ifdef QOR_BOUNDS_CHECK
    if (i < 1 || i > rows_) farray_bounds_failure(i, 1, rows_);
    if (j < 1 || j > cols_) farray_bounds_failure(j, 1, cols_);
    const std::size_t k = static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(rows_) +
                          static_cast<std::size_t>(i - 1);
    if (k >= s_.size()) farray_bounds_failure(static_cast<long>(k), 0, static_cast<long>(s_.size()) - 1);
#endif
    return s_[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(rows_) + static_cast<std::size_t>(i - 1)];
  }

 private:
  std::span<float> s_;
  int rows_;
  int cols_;
};

inline bool even(int mode) { return mode % 2 == 0; }

// An integer right-aligned in w characters; a number too long for them is
// written whole rather than as asterisks (a row number of a long file).
inline std::string iw(int v, int w = 3) {
  const std::string s = fmt_i(v, w);
  return s.find('*') == std::string::npos ? s : std::to_string(v);
}

// "File.col.7", "Variable.12", "Nodata.3": the prefix and the number without
// blanks, padded or cut to width.
inline std::string numbered(std::string_view prefix, int n, int width) {
  std::string s(prefix);
  s += iw(n, 1);
  return padded(s, width);
}

// A file name or title as the messages show it: without its outer blanks.
inline std::string shown(std::string_view text) { return trimmed(text); }

}  // namespace qor::tabular
