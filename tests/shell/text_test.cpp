// Numbers as text: each writer on the edge cases its rules name.  Expected
// texts follow from the sizing rules and the Fortran layouts (gfortran's
// Fw.d and Ew.d output).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/numtext.hpp"
#include "shell/text.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::TestConsole;

// i1 and i2 are 1-based positions of the first and last non-blank characters; an empty text gives
// 1 and 0, a range with no characters.
TEST(Text, Textlen) {
  struct Case {
    std::string text;
    int i1, i2;
    std::string trimmed;
    const char* why;
  };
  // An all-blank text of 3 gives both positions as 3 and trims to one blank; a tab is not treated
  // as blank.
  const Case cases[] = {
      {"  ab c  ", 3, 6, "ab c", "inner blank kept"},
      {"   ", 3, 3, " ", "all blank: one blank at the last position"},
      {"", 1, 0, "", "empty text"},
      {"x", 1, 1, "x", "one character"},
      {"\tx ", 1, 2, "\tx", "only the blank character counts as blank"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    int i1 = 0, i2 = 0;
    textlen(i1, i2, c.text);
    EXPECT_EQ(i1, c.i1);
    EXPECT_EQ(i2, c.i2);
    EXPECT_EQ(trimmed(c.text), c.trimmed);
  }
}

// 2026-12-14: a title of 79 "A" and an "e acute" (2 bytes) was cut to 80
// bytes inside the character, and the prefix of "abc\u00e9.txt" was "abc"
// and half a character.  A text is cut to its width in bytes at a character
// boundary; the field keeps its width.  The byte sequences are those of the
// UTF-8 definition (RFC 3629).
TEST(Text, CutsNeverSplitAUtf8Character) {
  const std::string e_acute = "\xC3\xA9";          // U+00E9, 2 bytes
  const std::string euro = "\xE2\x82\xAC";         // U+20AC, 3 bytes
  const std::string smile = "\xF0\x9F\x98\x80";   // U+1F600, 4 bytes
  struct Case {
    std::string text;
    int w;
    std::string padded;
    const char* why;
  };
  // The width is in bytes. When a multi-byte character would cross it, the whole character is
  // dropped and blanks fill the field. For example, 79 A plus a 2-byte character needs bytes 80
  // and 81, so width 80 keeps 79 A and a blank.
  const Case cases[] = {
      {std::string(79, 'A') + e_acute, 80, std::string(79, 'A') + " ", "a title of 79 A and e acute"},
      {"abc" + e_acute + ".txt", 4, "abc ", "the plot-file prefix"},
      {"ab" + e_acute + ".txt", 4, "ab" + e_acute, "a character that ends at the width stays"},
      {"a" + euro, 2, "a ", "3 bytes, cut after the first"},
      {"a" + euro, 3, "a  ", "3 bytes, cut after the second"},
      {"a" + smile + "z", 4, "a   ", "4 bytes, cut after the third"},
      {"a" + smile + "z", 5, "a" + smile, "4 bytes, whole"},
      {smile, 2, "  ", "nothing of the character fits"},
      {"ab\xE9z", 3, "ab\xE9", "Latin-1 text (not UTF-8) is cut at the width"},
      {"a\x80\x80\x80\x80\x80", 3, "a\x80\x80", "stray continuation bytes: cut at the width"},
      {"abc", 0, "", "no width"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(padded(c.text, c.w), c.padded);
    // Aw is checked only for texts longer than the width, where it must give the same field as
    // padded.
    if (c.text.size() > static_cast<std::size_t>(c.w)) {
      EXPECT_EQ(fmt_a(c.text, c.w), c.padded) << "Aw of a longer text: the same field";
    }
  }
}

// nchar counts the digits plus a minus sign. When that exceeds ncmax, an error block is printed
// and the field is filled with nines, so 123 in 2 gives "99".
TEST(Text, IntegerWidths) {
  struct Case {
    int iv;
    int ncmax;
    std::string text;
    int nchar;
    bool block;
    const char* why;
  };
  const Case cases[] = {
      {0, 9, "0", 1, false, "zero"},
      {-5, 9, "-5", 2, false, "one negative digit"},
      {10, 9, "10", 2, false, "first two-digit value"},
      {-10, 9, "-10", 3, false, "sign counts"},
      {123, 2, "99", 2, true, "too long: error block and nines"},
      {99999999, 9, " 99999999", 9, false, "becomes 1e8 in single precision: one more column"},
      {2147483647, 35, "2147483647", 10, false, "largest integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The Return lets the error block continue.
    TestConsole tc("\n");
    std::string cint;
    int nchar = 0;
    intg2char(cint, nchar, c.ncmax, c.iv);
    EXPECT_EQ(nchar, c.nchar);
    EXPECT_EQ(cint.substr(0, static_cast<std::size_t>(nchar)), c.text);
    EXPECT_EQ(tc.out().find("NEED LONGER CHARACTER STRING") != std::string::npos, c.block);
    int nlen = 0;
    integlen(nlen, c.iv);
    // integlen has to agree with intg2char only where the number fits.
    if (!c.block) {
      EXPECT_EQ(nlen, c.nchar);
    }
  }
}

// The number is left-aligned and the rest of the existing 9 characters is blanked, not kept.
TEST(Text, IntegerIntoALongerTextLeavesBlanksBehind) {
  TestConsole tc;
  std::string cint = "xxxxxxxxx";
  int nchar = 0;
  intg2char(cint, nchar, 9, 42);
  EXPECT_EQ(cint, "42       ");
}

// The length is sized from the value after rounding: 9.96 to one decimal is "10.0", 4 characters.
// With 3 decimals -123.5 would need 8 characters, so for ncmax 7 one decimal is dropped, giving
// "-123.50".
TEST(Text, Real2charf1) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float x;
    int ndec, ncmax;
    std::string text;
    int nchar;
    const char* block;
    const char* why;
  };
  const Case cases[] = {
      {3.14159f, 2, 9, "3.14", 4, nullptr, "plain"},
      {-123.5f, 3, 7, "-123.50", 7, nullptr, "cut to ncmax: fewer decimals"},
      {9.96f, 1, 9, "10.0", 4, nullptr, "sized for the rounded value"},
      {-0.25f, 2, 9, "-0.25", 5, nullptr, "small negative"},
      {0.0f, 2, 9, "0.00", 4, nullptr, "zero"},
      {12345.0f, 2, 3, "999", 3, "NEED LONGER CHARACTER STRING", "no room at all"},
      {nan, 1, 9, "   NaN", 6, "Watch for NaN", "not a number"},
      {inf, 1, 9, "   Inf", 6, "Watch for NaN", "infinity takes the not-a-number branch"},
      {-inf, 1, 9, "  -Inf", 6, "Watch for NaN", "so does minus infinity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Returns for any pause in the warning or error blocks.
    TestConsole tc("\n\n");
    std::string creal;
    int nchar = 0;
    real2charf1(creal, nchar, c.ndec, c.ncmax, c.x);
    EXPECT_EQ(nchar, c.nchar);
    EXPECT_EQ(creal.substr(0, static_cast<std::size_t>(nchar)), c.text);
    if (c.block != nullptr) {
      EXPECT_NE(tc.out().find(c.block), std::string::npos);
    } else {
      EXPECT_EQ(tc.out(), "");
    }
  }
}

// Fm.n needs n below m and m at most 99; Em.n needs m at least 7 and n at most m - 7. An invalid
// format gives "X" and a message.
TEST(Text, FixedAndExponentWriters) {
  struct Case {
    bool exponent;
    int m, n;
    float x;
    std::string text;
    const char* why;
  };
  const Case cases[] = {
      {false, 6, 2, 3.14159f, "  3.14", "F6.2"},
      {false, 5, 5, 1.0f, "X", "n not below m"},
      {false, 100, 2, 1.0f, "X", "m above 99"},
      {true, 9, 2, 2.0e-6f, " 0.20E-05", "E9.2"},
      {true, 6, 0, 1.0f, "X", "m below 7"},
      {true, 9, 3, 1.0f, "X", "n above m - 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TestConsole tc("\n");
    std::string creal;
    if (c.exponent) {
      careaempn(creal, c.m, c.n, c.x);
    } else {
      careafmpn(creal, c.m, c.n, c.x);
    }
    EXPECT_EQ(creal.substr(0, c.text.size()), c.text);
    // The message must appear exactly when "X" is expected.
    EXPECT_EQ(tc.out().find("is not a valid format") != std::string::npos, c.text == "X");
  }
}

TEST(Text, CareamChoosesTheForm) {
  struct Case {
    int m;
    float x;
    std::string text;
    const char* box;
    const char* why;
  };
  // The decimals are m minus the integer digits minus 2: 123.456 has 3 digits, so 9 - 3 - 2 = 4
  // and the format is F9.4. With 7 or 8 digits it is F9.0, with 9 digits or below 1e-4 it is E9.2,
  // and values from 1e-4 below 1 use F9.6.
  const Case cases[] = {
      {9, 123.456f, " 123.4560", nullptr, "three integer digits: F9.4"},
      {9, 1234567.0f, " 1234567.", nullptr, "seven integer digits: F9.0"},
      {9, 12345678.0f, "12345678.", nullptr, "eight integer digits: F9.0"},
      {9, 123456789.0f, " 0.12E+09", nullptr, "nine integer digits: E9.2"},
      {9, 0.000002f, " 0.20E-05", nullptr, "below 1e-4: E9.2"},
      {9, 0.00005f, " 0.000050", nullptr, "log10 truncates to -4: F9.6"},
      {9, 0.5f, " 0.500000", nullptr, "log10 truncates to 0"},
      {9, 0.0f, " 0.000000", nullptr, "zero: F9.6"},
      {2, 1.0f, "X", "*** ERROR in caream     ***", "m below 3"},
      {6, 1.0e-6f, "X", "*** ERROR in carem      ***", "too small for m 6"},
      {6, 1.0e7f, "X", "*** ERROR in carem      ***", "too large for m 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TestConsole tc;
    std::string creal;
    caream(creal, c.m, c.x);
    EXPECT_EQ(creal.substr(0, c.text.size()), c.text);
    if (c.box != nullptr) {
      EXPECT_NE(tc.out().find(c.box), std::string::npos);
    } else {
      EXPECT_EQ(tc.out(), "");
    }
  }
}

// Unlike real2charf1, a NaN raises no warning here: its digit count is 1, so with 2 decimals nchar
// is 1 + 1 + 2 = 4.
TEST(Text, CareafmpHasNoNotANumberBranch) {
  TestConsole tc;
  std::string creal;
  int nchar = 0;
  careafmp(creal, nchar, 2, 9, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(nchar, 4) << "a NaN's logarithm counts as 0: one integer digit";
  EXPECT_EQ(creal.substr(0, 4), " NaN");
  // 12345 cannot fit in 3 characters, so the result is "X" with the careafmp error box.
  careafmp(creal, nchar, 2, 3, 12345.0f);
  EXPECT_EQ(creal.substr(0, 1), "X");
  EXPECT_NE(tc.out().find("*** ERROR in careafmp   ***"), std::string::npos);
}

}  // namespace
}  // namespace qor
