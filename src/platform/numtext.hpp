// numtext -- Fortran-style number text: fixed-width writing, list-directed
// reading of one value, fixed-column (Fw.d) reading.  All text is in the
// classic "C" locale (no call here depends on the locale).  gfortran is the
// reference for every result; the table tests/platform/numtext_table.txt was
// produced by tests/platform/numtext_ref.f90.
//
// Writers return exactly w characters (w > 0; a width of 0 or less gives an
// empty text); a value that does not fit its field gives w asterisks.  Reals
// are written from their exact binary value, rounded to nearest with ties to
// even, as gfortran rounds by default (0.125 in F4.2 is "0.12", 2.5 in F3.0
// is " 2.").  A negative value, -0 included, keeps its minus sign when it
// rounds to zero ("-0.0").  Where the field is tight, the zero before the
// point is dropped (F4.2 of -0.25 is "-.25"), except in Fw.0, which always
// writes a digit ("0.").  Infinity and NaN are written as gfortran writes
// them in F, E and G fields: "Infinity" / "-Infinity", "Inf" / "-Inf" when the
// field is narrower, "NaN", right-aligned; asterisks below 3 (4) characters.
#pragma once

#include <string>
#include <string_view>

namespace qor {

// --- numtext.cpp ------------------------------------------------------------
std::string fmt_i(long long v, int w);          // Iw
std::string fmt_i(long long v, int w, int m);   // Iw.m (at least m digits; Iw.0 of 0 is blank)
std::string fmt_f(float x, int w, int d);      // Fw.d
// Ew.d: 0.ddddE+xx.  A float never needs a three-digit exponent (its decimal
// exponents run from -44 to +39).  gfortran refuses Ew.0 at run time; here
// d < 1 gives asterisks.
std::string fmt_e(float x, int w, int d);
// Gw.d (Fortran 77 rules, Ee omitted): a magnitude m in
// [0.1*(1-0.5/10**d), 10**d - 0.5) is written as F(w-4).(d-k) followed by 4
// blanks, k being the number of bounds 10**(j-1)*(1-0.5/10**d), j = 1..d,
// that m reaches; other values as Ew.d.  As in gfortran, the bounds are
// formed in single precision, so a value just below one (0.95 in G10.1) may
// go to the upper side ("    1.    ").  Zero is written as F(w-4).(d-1) and 4
// blanks.  d < 1 gives asterisks (gfortran refuses it at run time).
std::string fmt_g(float x, int w, int d);
std::string fmt_l(bool v, int w);               // Lw: T or F right-aligned
// Zw: hexadecimal, upper case.  A negative value of the INTEGER*4 range is
// written as its 32-bit two's complement (-1 is FFFFFFFF).
std::string fmt_z(long long v, int w);
// Aw: right-aligned when short, cut to at most w bytes when long (text_cut).
std::string fmt_a(std::string_view s, int w);
// Where to cut a text to at most w bytes: w, or less when byte w+1 would
// continue a UTF-8 sequence begun within the first w (the whole sequence
// goes; a width stays counted in bytes).  Texts that are not UTF-8 are cut
// at w.
std::size_t text_cut(std::string_view s, std::size_t w);
std::string fmt_x(int n);                       // nX: n blanks

// A text between apostrophes, each apostrophe inside doubled, as the
// list-directed reader (list_next_item) takes it back.
std::string list_quote(std::string_view text);

// For files read back in free format, which must never hold asterisks, and
// for counts on the console, which must say what they count: the Fortran
// field when the value fits it, otherwise the fewest characters that hold the
// value (an integer's digits, a real with d decimals).
std::string fmt_i_fit(long long v, int w);
std::string fmt_f_fit(float x, int w, int d);

// Tc: pads or cuts `line` so that the next character written lands in column c
// (1-based, counting the leading blank of console lines like any other).
void tab_to(std::string& line, int c);

// List-directed reading of the first item of a text.
//   value      a value was read into v
//   unchanged  the first item is a null value (a lone comma) or a slash: v is kept
//   bad        the item does not convert, or the text holds no item at all: v is kept
// Items are separated by blanks, tabs or commas; an item ends at a blank, tab,
// comma, slash or the end of the text; what follows the first item is not
// looked at.  Repeat counts ("3*1.0", "3*") are unreadable.
enum class ListRead { value, unchanged, bad };

// Integers: an optional sign followed by decimal digits only; a point, letters
// or a value outside the 32-bit range make the item unreadable.
ListRead list_read_int(std::string_view text, int& v);
// Reals: decimal and exponent forms with e, E, d or D, and a signed exponent
// without its letter ("1+3" is 1000) as gfortran reads them, correctly
// rounded to single precision.  "nan", "inf", hexadecimal forms and values
// beyond the single-precision range are unreadable; a value too small for it
// reads as (signed) zero or a subnormal, as gfortran reads it.
ListRead list_read_real(std::string_view text, float& v);

// Splits off the first list-directed item of `text`: leading blanks and tabs
// are passed over; an item ends at a blank, tab, comma, slash or the end.
// Returns the item; `rest` receives what follows its separator (blanks and at
// most one comma).  A slash is left at the head of `rest`: it ends the list,
// so every later call sees it again.  A quoted item ('...' or "...") is
// returned without its quotes, doubled quotes undone; a quote left open runs
// to the end of the text (as gfortran reads it); a closing quote followed by
// anything but a separator ('ab'cd) sets `bad`.
// is_null is set for an empty item before a comma; is_slash for a slash.
struct ListItem {
  std::string text;
  bool present = false;   // an item (possibly null) was found
  bool is_null = false;
  bool is_slash = false;
  bool quoted = false;
  bool bad = false;       // a quoted item run into other characters
};
ListItem list_next_item(std::string_view text, std::string_view& rest);

// Fixed-column input of a field read with Fw.d: blanks are ignored, an empty
// (all-blank) field reads 0, a field without a decimal point takes d implied
// decimals ("45" in F3.1 is 4.5, also before an exponent: "45e1" is 45), an
// exponent part (e, E, d, D, or a signed exponent alone) is accepted.  A
// field holding only a sign and/or a point reads 0, as in gfortran.  Returns
// false when unreadable (v is then kept): letters, "nan", "inf", an exponent
// without digits before it, a value beyond the single-precision range.
bool fixed_read_real(std::string_view field, int d, float& v);
// Iw input: blanks ignored, an empty field reads 0; an optional sign and
// digits, within the 32-bit range.  Returns false when unreadable (v kept).
bool fixed_read_int(std::string_view field, int& v);
// Column extraction for fixed-column records: characters c1..c2 (1-based,
// inclusive) of the line, padded with blanks when the line is short.
std::string field_of(std::string_view line, int c1, int c2);

// How a line that may be short holds a numeric field c1..c2:
//   whole    the line reaches column c2;
//   missing  the line ends before c1, or inside the field after blanks only;
//   cut      the line ends inside the field after a character that is not a
//            blank: the number was cut part-way (right-aligned digits lost).
enum class FieldEnd { whole, missing, cut };
FieldEnd field_end(std::string_view line, int c1, int c2);
// A numeric field of a datum, read through the rules above: a cut field is
// always unreadable, a missing one when the datum needs it (an angle, an
// axis, a coordinate its type holds); otherwise a missing field reads as
// blank.  Returns false when unreadable (v kept).
bool fixed_field_real(std::string_view line, int c1, int c2, int d, bool needed, float& v);
bool fixed_field_int(std::string_view line, int c1, int c2, bool needed, int& v);

}  // namespace qor
