// Tests of numtext: Fortran-style number text.
//
// The reference is tests/platform/numtext_table.txt, made by gfortran 12 from
// tests/platform/numtext_ref.f90 (see the head of that program to make it
// again).  Rows marked "project" are the program's own rules where it departs
// from gfortran on purpose; their note gives gfortran's result.
#include "platform/numtext.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace qor {
namespace {

float from_bits(std::uint32_t b) {
  float f;
  std::memcpy(&f, &b, sizeof f);
  return f;
}

std::uint32_t bits_of(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

// Fields of a table row: blank-separated, a field that opens with a bar runs
// to the next bar (returned without the bars, \t and \\ undone); a field "#"
// starts the note, which is dropped.
std::vector<std::string> split_row(const std::string& line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    if (line[i] == '|') {
      const std::size_t j = line.find('|', i + 1);
      if (j == std::string::npos) return {};
      std::string t;
      for (std::size_t k = i + 1; k < j; ++k) {
        if (line[k] == '\\' && k + 1 < j) {
          ++k;
          t += line[k] == 't' ? '\t' : line[k];
        } else {
          t += line[k];
        }
      }
      out.push_back(t);
      i = j + 1;
    } else {
      const std::size_t j = line.find(' ', i);
      out.push_back(line.substr(i, j == std::string::npos ? std::string::npos : j - i));
      i = j == std::string::npos ? line.size() : j;
    }
  }
  return out;
}

// "F9.2" -> letter F, w 9, d 2 (d -1 when absent); "3X" -> letter X, w 3.
struct Descriptor {
  char letter = '?';
  int w = 0;
  int d = -1;
};
Descriptor parse_descriptor(const std::string& s) {
  Descriptor r;
  if (!s.empty() && s.back() == 'X') {
    r.letter = 'X';
    r.w = std::stoi(s.substr(0, s.size() - 1));
    return r;
  }
  r.letter = s[0];
  const std::size_t dot = s.find('.');
  r.w = std::stoi(s.substr(1, dot == std::string::npos ? std::string::npos : dot - 1));
  if (dot != std::string::npos) r.d = std::stoi(s.substr(dot + 1));
  return r;
}

const char* status_name(ListRead r) {
  switch (r) {
    case ListRead::value: return "value";
    case ListRead::unchanged: return "unchanged";
    case ListRead::bad: return "bad";
  }
  return "?";
}

constexpr std::uint32_t kRealSentinel = 0x12345678u;  // no row reads this value
constexpr int kIntSentinel = -777777777;

// One write row: W desc input |output| source
void check_write(const std::vector<std::string>& f) {
  const Descriptor ds = parse_descriptor(f[1]);
  const std::string& in = f[2];
  const std::string& expected = f[3];
  std::string got;
  switch (ds.letter) {
    case 'F': got = fmt_f(from_bits(static_cast<std::uint32_t>(std::stoul(in, nullptr, 16))), ds.w, ds.d); break;
    case 'E': got = fmt_e(from_bits(static_cast<std::uint32_t>(std::stoul(in, nullptr, 16))), ds.w, ds.d); break;
    case 'G': got = fmt_g(from_bits(static_cast<std::uint32_t>(std::stoul(in, nullptr, 16))), ds.w, ds.d); break;
    case 'I':
      got = ds.d < 0 ? fmt_i(std::stoll(in), ds.w) : fmt_i(std::stoll(in), ds.w, ds.d);
      break;
    case 'Z': got = fmt_z(std::stoll(in), ds.w); break;
    case 'L': got = fmt_l(in == "T", ds.w); break;
    case 'A': got = fmt_a(in, ds.w); break;
    case 'X': got = fmt_x(ds.w); break;
    default: FAIL() << "unknown descriptor";
  }
  EXPECT_EQ(got, expected);
}

// LI |text| status value / LR |text| status bits
void check_list_read(const std::vector<std::string>& f) {
  const std::string& text = f[1];
  const std::string& status = f[2];
  if (f[0] == "LI") {
    int v = kIntSentinel;
    EXPECT_STREQ(status_name(list_read_int(text, v)), status.c_str());
    EXPECT_EQ(v, status == "value" ? std::stoi(f[3]) : kIntSentinel);
  } else {
    float v = from_bits(kRealSentinel);
    EXPECT_STREQ(status_name(list_read_real(text, v)), status.c_str());
    const std::uint32_t want =
        status == "value" ? static_cast<std::uint32_t>(std::stoul(f[3], nullptr, 16)) : kRealSentinel;
    EXPECT_EQ(bits_of(v), want) << std::hex << "got " << bits_of(v) << " want " << want;
  }
}

// FR Fw.d |field| status bits / FI Iw |field| status value
void check_fixed_read(const std::vector<std::string>& f) {
  const Descriptor ds = parse_descriptor(f[1]);
  const std::string& field = f[2];
  ASSERT_EQ(static_cast<int>(field.size()), ds.w) << "the field is the whole width";
  const bool ok = f[3] == "value";
  if (f[0] == "FI") {
    int v = kIntSentinel;
    EXPECT_EQ(fixed_read_int(field, v), ok);
    EXPECT_EQ(v, ok ? std::stoi(f[4]) : kIntSentinel);
  } else {
    float v = from_bits(kRealSentinel);
    EXPECT_EQ(fixed_read_real(field, ds.d, v), ok);
    const std::uint32_t want = ok ? static_cast<std::uint32_t>(std::stoul(f[4], nullptr, 16)) : kRealSentinel;
    EXPECT_EQ(bits_of(v), want) << std::hex << "got " << bits_of(v) << " want " << want;
  }
}

TEST(NumtextTable, EveryRowAsGfortranOrTheProjectRule) {
  const std::string path = QOR_SOURCE_DIR "/tests/platform/numtext_table.txt";
  std::ifstream in(path);
  ASSERT_TRUE(in) << "cannot open " << path;
  std::map<std::string, int> rows;
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (line.empty() || line[0] == '#') continue;
    SCOPED_TRACE("numtext_table.txt:" + std::to_string(n) + ": " + line);
    const std::vector<std::string> f = split_row(line);
    ASSERT_GE(f.size(), 4u) << "malformed row";
    const std::string& source = f.back();
    ASSERT_TRUE(source == "gfortran" || source == "project") << "source column";
    ++rows[f[0]];
    if (f[0] == "W") {
      check_write(f);
    } else if (f[0] == "LI" || f[0] == "LR") {
      check_list_read(f);
    } else if (f[0] == "FR" || f[0] == "FI") {
      check_fixed_read(f);
    } else {
      ADD_FAILURE() << "unknown row kind";
    }
  }
  // a table cut short must not pass quietly
  EXPECT_GE(rows["W"], 200);
  EXPECT_GE(rows["LI"], 25);
  EXPECT_GE(rows["LR"], 60);
  EXPECT_GE(rows["FR"], 60);
  EXPECT_GE(rows["FI"], 15);
}

// Nine significant digits identify a float: E16.9 text read back, list-directed
// and as an Fw.d field, gives the same bits, over a sweep of all magnitudes.
TEST(NumtextRoundTrip, EWithNineDigitsReadsBackExactly) {
  int checked = 0;
  for (std::uint32_t b = 1; b < 0x7F800000u; b += 7919u * 13u) {
    for (const std::uint32_t sign : {0u, 0x80000000u}) {
      const float x = from_bits(b | sign);
      const std::string text = fmt_e(x, 16, 9);
      float back = 0.0f;
      ASSERT_EQ(list_read_real(text, back), ListRead::value) << text;
      ASSERT_EQ(bits_of(back), bits_of(x)) << text;
      float fixed = 0.0f;
      ASSERT_TRUE(fixed_read_real(text, 9, fixed)) << text;
      ASSERT_EQ(bits_of(fixed), bits_of(x)) << text;
      ++checked;
    }
  }
  EXPECT_GT(checked, 10000);
}

// Items split off one by one, as the tabular reader will.
TEST(NumtextListItems, SplitsNullsSlashesAndQuotes) {
  struct Case {
    const char* text;
    const char* items;  // each item as <text>, null as ~, slash as /, quoted as "text", bad as !
    const char* why;
  };
  const Case cases[] = {
      {"5 7", "<5><7>", "blank separates"},
      {"  5 ,\t7  ", "<5><7>", "blanks around one comma are one separator"},
      {"5,,7", "<5>~<7>", "two commas hold a null item"},
      {"5, ,7", "<5>~<7>", "a blank between commas is still a null item"},
      {",5", "~<5>", "a leading comma is a null item"},
      {"5,", "<5>", "a trailing comma ends the item, no null after it"},
      {"5/7", "<5>//", "a slash ends the list: every later call sees it"},
      {"5 / 7", "<5>//", "blanks before the slash"},
      {"'ab c' x", "\"ab c\"<x>", "a quoted item keeps its blanks"},
      {"'it''s',\"say \"\"hi\"\"\"", "\"it's\"\"say \"hi\"\"", "doubled quotes undone"},
      {"\"a'b\"/", "\"a'b\"//", "the other quote inside; slash after"},
      {"'open", "\"open\"", "a quote left open runs to the end"},
      {"'ab'cd x", "!<x>", "a quote run into other characters"},
      {"''", "\"\"", "an empty quoted item is an item"},
      {"", "", "no item"},
      {" \t ", "", "blanks and tabs only: no item"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.why) + ": [" + c.text + "]");
    std::string got;
    std::string_view rest = c.text;
    for (int call = 0; call < 3; ++call) {  // three calls at most
      const ListItem it = list_next_item(rest, rest);
      if (!it.present) break;
      if (it.is_null) {
        got += "~";
      } else if (it.is_slash) {
        got += "/";
      } else if (it.bad) {
        got += "!";
      } else if (it.quoted) {
        got += "\"" + it.text + "\"";
      } else {
        got += "<" + it.text + ">";
      }
    }
    EXPECT_EQ(got, c.items);
  }
}

TEST(NumtextLines, TabsFieldsAndEdges) {
  std::string line = " abc";
  tab_to(line, 8);
  EXPECT_EQ(line, " abc   ") << "pads: the next character lands in column 8";
  tab_to(line, 3);
  EXPECT_EQ(line, " a") << "cuts back to column 3";
  tab_to(line, 0);
  EXPECT_EQ(line, "") << "column 0 is column 1";

  EXPECT_EQ(field_of("12345", 2, 4), "234");
  EXPECT_EQ(field_of("12345", 4, 8), "45   ") << "a short line is padded";
  EXPECT_EQ(field_of("12", 5, 7), "   ") << "beyond the line: blanks";
  EXPECT_EQ(field_of("12345", 4, 3), "") << "empty range";

  // a field cut from a short line reads as gfortran pads it: blanks count nothing
  float v = 0.0f;
  EXPECT_TRUE(fixed_read_real(field_of("  45", 3, 6), 1, v));
  EXPECT_EQ(v, 4.5f);

  EXPECT_EQ(fmt_x(0), "");
  EXPECT_EQ(fmt_f(1.0f, 0, 2), "") << "no field";
  EXPECT_EQ(fmt_i(-9223372036854775807LL - 1, 20), "-9223372036854775808") << "whole long long range";
}

// Fields of files read back in free format: the Fortran field when the value
// fits, otherwise every digit (never asterisks).
TEST(NumtextFit, WidensOnlyWhatDoesNotFit) {
  struct Case {
    std::string got, want;
    const char* why;
  };
  const Case cases[] = {
      {fmt_i_fit(42, 4), "  42", "fits: the field as it is"},
      {fmt_i_fit(1000, 3), "1000", "too wide: its digits"},
      {fmt_i_fit(-100, 3), "-100", "a sign that does not fit"},
      {fmt_f_fit(0.25f, 8, 3), "   0.250", "fits"},
      {fmt_f_fit(4.0e9f, 8, 3), "4000000000.000", "the decimals stay"},
      {fmt_f_fit(-2.0e6f, 11, 4), "-2000000.0000", "negative"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(c.got, c.want);
  }
}

}  // namespace
}  // namespace qor
