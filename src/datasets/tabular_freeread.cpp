// tabular_freeread -- free-format reading of titles, column names and data
// rows, line by line from a unit, on top of the list-directed item reader.
#include <string>

#include "datasets/tabular.hpp"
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

// What a reader does with one item: keeps it as value number `index`, ends
// the read there, or refuses it.
enum class Take { kept, stop, error };

// k items from the next line on: when a line runs short the read goes on
// with the following lines (lines without an item are passed over); the rest
// of the line of the k-th item is passed over.  Reading no item passes over
// one line.  take(item, index) is called for items 0 .. k - 1 in order.
template <class F>
FreeRead read_items(int unit, std::size_t k, F take) {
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
      if (!it.present) break;  // the read goes on at the next line
      switch (take(it, got)) {
        case Take::kept: ++got; break;
        case Take::stop: return FreeRead::ok;
        case Take::error: return FreeRead::error;
      }
    }
    if (got == k) return FreeRead::ok;
  }
}

}  // namespace

// free_read_reals -- v.size() numbers from the next line on.
FreeRead free_read_reals(int unit, std::span<float> v) {
  return read_items(unit, v.size(), [&](const ListItem& it, std::size_t i) {
    // A null value, a slash or a text would leave the value of an earlier
    // row in place: in a data row each of them is an error.
    if (it.is_null || it.is_slash || it.quoted || it.bad) return Take::error;
    float x = 0.0f;
    if (list_read_real(it.text, x) != ListRead::value) return Take::error;
    v[i] = x;
    return Take::kept;
  });
}

// free_read_texts -- v.size() text values from the next line on.
FreeRead free_read_texts(int unit, std::span<std::string> v, int width, int& nread) {
  nread = 0;
  return read_items(unit, v.size(), [&](const ListItem& it, std::size_t i) {
    if (it.bad) return Take::error;
    if (it.is_slash) return Take::stop;  // the values not reached keep theirs
    if (!it.is_null) v[i] = padded(it.text, width);
    nread = static_cast<int>(i + 1);
    return Take::kept;
  });
}

}  // namespace qor
