// notebook_detail -- pieces shared by the field-notebook converters and
// readers: letters, the correction table, message lines and the reading of
// one free-format record of numbers and letters.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "datasets/tabular.hpp"

namespace qor::notebook {

// --- notebook_shared.cpp ----------------------------------------------------
// The letter of a field-note text: its first character, a blank when empty.
char letter_of(std::string_view text);
bool is_quadrant(char c);    // N, E, S, W
bool is_fault_type(char c);  // N, I, S, D
// The cardinal letter of an azimuth in degrees (azd2cp0).
char cardinal_of(float azimuth);
// A letter as a one-character text.
inline std::string one(char c) { return std::string(1, c); }

// One row of the tables that compare a strike with a letter: the letters
// kept (or negating the pitch) and turned (or keeping it positive); on the
// cardinal strikes any other letter is an error and becomes `reset`.
struct LetterRule {
  const char* first;   // addh2ad: keep the strike;  arrhft2r: negate the pitch
  const char* second;  // addh2ad: turn the strike;  arrhft2r: keep it positive
  char reset;          // cardinal strikes only, else 0
};
inline bool holds(const char* set, char c) { return std::string_view(set).find(c) != std::string_view::npos; }

// One row of a correction table: two reals or two texts.
struct CorrectionRow {
  std::string_view label;
  bool is_real;
  float in;
  float out;
  std::string in_text;
  std::string out_text;
};
CorrectionRow real_row(std::string_view label, float in, float out);
CorrectionRow text_row(std::string_view label, std::string_view in, std::string_view out);

// The closing error block of a converter: head, title lines, the table
// between two dash lines, tail.
void correction_table(std::string_view name, std::string_view vers, std::string_view date,
                      std::initializer_list<std::string_view> titles, std::initializer_list<CorrectionRow> rows);

// Message lines (1X, then the text): a label, one blank and a value.
void line_f(std::string_view label, float x, int w, int d);  // Fw.d
void line_i(std::string_view label, int v, int w);           // Iw
void line_t(std::string_view label, std::string_view text);  // the text as it stands

// The fields of a free-format record, in order.
enum class Kind { real, letter, integer };
struct Field {
  Kind kind;
  float r = 0.0f;    // real
  int i = 0;         // integer
  std::string text;  // letter: the item as written, without its quotes
};
// Reads one record from the next line on: values separated by blanks, tabs
// or commas, letters bare or between quotes, a record running over as many
// lines as it needs (lines without a value are passed over), the rest of the
// line of its last value ignored.  A null value, a slash, a quoted item
// where a number is due or a number that does not read makes the record
// unreadable (error); the end of the file before the last value gives end.
FreeRead read_record(int unit, std::span<Field> fields);

}  // namespace qor::notebook
