// notebook_shared -- letters, correction tables, message lines and the
// free-format record of the field-notebook converters and readers.
#include <string>

#include "faults/notebook_detail.hpp"
#include "math/math.hpp"
#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor::notebook {

char letter_of(std::string_view text) { return text.empty() ? ' ' : text.front(); }

bool is_quadrant(char c) { return c == 'N' || c == 'E' || c == 'S' || c == 'W'; }

bool is_fault_type(char c) { return c == 'N' || c == 'I' || c == 'S' || c == 'D'; }

char cardinal_of(float azimuth) {
  std::string cp;
  azd2cp0(cp, azimuth);
  return cp.front();
}

CorrectionRow real_row(std::string_view label, float in, float out) { return {label, true, in, out, "", ""}; }

CorrectionRow text_row(std::string_view label, std::string_view in, std::string_view out) {
  return {label, false, 0.0f, 0.0f, std::string(in), std::string(out)};
}

namespace {

// A table cell: reals right-aligned with one decimal, texts left-aligned,
// both in 6 characters.
std::string cell(const CorrectionRow& r, bool input) {
  if (r.is_real) return fmt_f(input ? r.in : r.out, 6, 1);
  return padded(input ? r.in_text : r.out_text, 6);
}

// "| label | in | out |": the label padded to 12 characters, a longer one
// printed in full.
std::string table_row(std::string_view label, const std::string& in, const std::string& out) {
  std::string l(label);
  if (l.size() < 12) l.resize(12, ' ');
  return "| " + l + " | " + in + " | " + out + " |";
}

}  // namespace

void correction_table(std::string_view name, std::string_view vers, std::string_view date,
                      std::initializer_list<std::string_view> titles, std::initializer_list<CorrectionRow> rows) {
  const std::string dashes(34, '-');
  errorhead(name, vers, date);
  for (std::string_view t : titles) out1x(t);
  out1x(dashes);
  out1x(table_row("DATA", "INPUT ", "NEW   "));
  for (const CorrectionRow& r : rows) out1x(table_row(r.label, cell(r, true), cell(r, false)));
  out1x(dashes);
  errortail00();
}

void line_f(std::string_view label, float x, int w, int d) { out1x(std::string(label) + " " + fmt_f(x, w, d)); }

void line_i(std::string_view label, int v, int w) { out1x(std::string(label) + " " + fmt_i(v, w)); }

void line_t(std::string_view label, std::string_view text) { out1x(std::string(label) + " " + std::string(text)); }

namespace {

// Stores one item into its field; false when it does not fit the kind.
bool take_item(const ListItem& it, Field& f) {
  if (it.is_null || it.is_slash || it.bad) return false;
  switch (f.kind) {
    case Kind::letter:
      f.text = it.text;
      return true;
    case Kind::real:
      return !it.quoted && list_read_real(it.text, f.r) == ListRead::value;
    case Kind::integer:
      return !it.quoted && list_read_int(it.text, f.i) == ListRead::value;
  }
  return false;
}

}  // namespace

FreeRead read_record(int unit, std::span<Field> fields) {
  std::size_t got = 0;
  std::string line;
  while (got < fields.size()) {
    const ReadResult r = read_line(unit, line);
    if (r == ReadResult::error) return FreeRead::error;
    if (r == ReadResult::end) return FreeRead::end;
    // A carriage return left inside a line separates values like a blank.
    for (char& c : line) {
      if (c == '\r') c = ' ';
    }
    std::string_view rest = line;
    while (got < fields.size()) {
      const ListItem it = list_next_item(rest, rest);
      if (!it.present) break;  // the record goes on at the next line
      if (!take_item(it, fields[got])) return FreeRead::error;
      ++got;
    }
  }
  return FreeRead::ok;
}

}  // namespace qor::notebook
