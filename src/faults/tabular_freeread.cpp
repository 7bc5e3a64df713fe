// tabular_freeread -- free-format reading of titles, column names and data
// rows, line by line from a unit, on top of the list-directed item reader.
#include <string>

#include "faults/tabular.hpp"
#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

// A carriage return left inside a line (a file whose lines end in two of
// them, or a stray one) separates values like a blank.
void blank_carriage_returns(std::string& line) {
  for (char& c : line) {
    if (c == '\r') c = ' ';
  }
}

}  // namespace

// free_read_reals -- v.size() numbers from the next line on; the rest of the
// line of the last number is passed over.
FreeRead free_read_reals(int unit, std::span<float> v) {
  const std::size_t k = v.size();
  std::size_t got = 0;
  std::string line;
  for (;;) {
    const ReadResult r = read_line(unit, line);
    if (r == ReadResult::error) return FreeRead::error;
    if (r == ReadResult::end) return FreeRead::end;
    if (k == 0) return FreeRead::ok;
    blank_carriage_returns(line);
    std::string_view rest = line;
    while (got < k) {
      const ListItem it = list_next_item(rest, rest);
      if (!it.present) break;  // the row goes on at the next line
      // A null value, a slash or a text would leave the value of an earlier
      // row in place: in a data row each of them is an error.
      if (it.is_null || it.is_slash || it.quoted || it.bad) return FreeRead::error;
      float x = 0.0f;
      if (list_read_real(it.text, x) != ListRead::value) return FreeRead::error;
      v[got++] = x;
    }
    if (got == k) return FreeRead::ok;
  }
}

// free_read_texts -- v.size() text values from the next line on.
FreeRead free_read_texts(int unit, std::span<std::string> v, int width, int& nread) {
  const std::size_t k = v.size();
  std::size_t got = 0;
  nread = 0;
  std::string line;
  for (;;) {
    const ReadResult r = read_line(unit, line);
    if (r == ReadResult::error) return FreeRead::error;
    if (r == ReadResult::end) return FreeRead::end;
    if (k == 0) return FreeRead::ok;
    blank_carriage_returns(line);
    std::string_view rest = line;
    while (got < k) {
      const ListItem it = list_next_item(rest, rest);
      if (!it.present) break;
      if (it.bad) return FreeRead::error;
      if (it.is_slash) return FreeRead::ok;  // the values not reached keep theirs
      if (!it.is_null) v[got] = padded(it.text, width);
      nread = static_cast<int>(++got);
    }
    if (got == k) return FreeRead::ok;
  }
}

}  // namespace qor
