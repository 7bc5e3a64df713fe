// numtext -- Fortran-style number text (see numtext.hpp for the contract).
//
// Writing: the exact decimal value of the float (widened to double, which is
// exact) is rounded by std::to_chars with a given precision.  to_chars rounds
// the exact binary value to nearest, ties to even, as gfortran does by
// default (checked against it over some 400 000 random fields of F, E and G);
// the result is then laid out in the field.  to_chars does not depend on the
// locale.
//
// Reading: the item is checked against the Fortran syntax here and handed to
// std::from_chars (correctly rounded, locale-free) in a normalised form
// "0.<digits>e<exponent>", so that d/D exponents, exponents without a letter
// and implied decimals all go through the same conversion.
#include "platform/numtext.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace qor {

namespace {

std::string stars(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

// s right-aligned in a field of w characters (s is not longer than w).
std::string right_aligned(std::string_view s, int w) {
  std::string out(static_cast<std::size_t>(w) - s.size(), ' ');
  out += s;
  return out;
}

// Infinity and NaN in an F, E or G field, as gfortran writes them.
std::string fmt_nonfinite(float x, int w) {
  if (std::isnan(x)) return w >= 3 ? right_aligned("NaN", w) : stars(w);
  if (std::signbit(x)) {
    if (w >= 9) return right_aligned("-Infinity", w);
    if (w >= 4) return right_aligned("-Inf", w);
    return stars(w);
  }
  if (w >= 8) return right_aligned("Infinity", w);
  if (w >= 3) return right_aligned("Inf", w);
  return stars(w);
}

// Decimal digits of a non-negative double, rounded by to_chars.  The text
// lives in the object: a small buffer, or a string for long fixed forms.
class Decimal {
 public:
  // fixed: "123.45" with prec decimals ("2" when prec is 0).
  std::string_view fixed(double v, int prec) {
    // a float is below 1e39: 40 digits before the point at most
    return run(v, std::chars_format::fixed, prec, 48 + static_cast<std::size_t>(prec));
  }
  // scientific: "1.2345e+06" with prec digits after the first ("1e+06" for 0).
  std::string_view scientific(double v, int prec) {
    return run(v, std::chars_format::scientific, prec, 16 + static_cast<std::size_t>(prec));
  }

 private:
  std::string_view run(double v, std::chars_format f, int prec, std::size_t size) {
    char* first = small_;
    if (size > sizeof small_) {
      big_.resize(size);
      first = big_.data();
    }
    const auto r = std::to_chars(first, first + size, v, f, prec);
    // the sizes above always suffice; an empty view would show up as a wrong
    // field rather than as a crash
    if (r.ec != std::errc()) return {};
    return {first, static_cast<std::size_t>(r.ptr - first)};
  }
  char small_[128];
  std::string big_;
};

// Decimal exponent k of |x| rounded to d significant digits, in the form
// 0.d1d2...dd * 10**k (x finite and not zero), and the digits themselves.
int rounded_exponent(Decimal& dec, float x, int d, std::string_view& digits) {
  const std::string_view s = dec.scientific(std::fabs(static_cast<double>(x)), d - 1);
  const std::size_t epos = s.find('e');
  digits = s.substr(0, epos);
  int e = 0;
  std::from_chars(s.data() + epos + (s[epos + 1] == '+' ? 2 : 1), s.data() + s.size(), e);
  return e + 1;
}

// 10**n as gfortran's run time forms it for REAL*4: by repeated products in
// single precision (inexact from 10**11 on), 1/that for negative n.
float power_of_ten(int n) {
  float r = 1.0f;
  for (int i = 0; i < (n >= 0 ? n : -n); ++i) r *= 10.0f;
  return n >= 0 ? r : 1.0f / r;
}

// Number of decimals of the F form of Gw.d for m = |x| > 0, or -1 for the E
// form.  The choice is gfortran's, made in single precision against the
// bounds 10**(k-1) * (1 - 0.5/10**d) rather than on the rounded value, so a
// value just below a bound can land on either side: 0.949999988 (the float of
// 0.95) in G10.1 takes the F form and is written "1.", 0.0999999493 in G12.6
// is written "0.100000".
int g_decimals(float m, int d) {
  const float r = 0.5f;
  const float exp_d = power_of_ten(d);
  const float r_sc = 1.0f - r / exp_d;
  // the lower bound is a double product rounded to float: with a float
  // product 0.0999999493 in G12.6 would take the E form, gfortran's does not
  const auto low = static_cast<float>(0.1 * static_cast<double>(r_sc));
  if (m < low || r >= exp_d - m) return -1;
  // binary search for the number of digits before the point, as gfortran does
  int mid = 0;
  int lo = 0;
  int hi = d + 1;
  int lbound = 0;
  int ubound = d + 1;
  while (lo <= hi) {
    mid = (lo + hi) / 2;
    const float t = power_of_ten(mid - 1) * r_sc;
    if (m < t) {
      ubound = mid;
      if (ubound == lbound + 1) break;
      hi = mid - 1;
    } else if (m > t) {
      lbound = mid;
      if (ubound == lbound + 1) {
        ++mid;
        break;
      }
      lo = mid + 1;
    } else {
      ++mid;
      break;
    }
  }
  return d + 1 - mid;
}

// F(w-4).dd and four blanks: the fixed form of Gw.d.
std::string g_fixed(float x, int w, int dd) {
  if (w - 4 < 1) return stars(w);
  std::string s = fmt_f(x, w - 4, dd);
  if (s[0] == '*') return stars(w);
  s += "    ";
  return s;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool ends_item(char c) { return c == ' ' || c == '\t' || c == ',' || c == '/'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The first list-directed item of a text, without copying it.
enum class FirstItem { none, null, slash, item };
FirstItem first_item(std::string_view text, std::string_view& item) {
  std::size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  if (i == text.size()) return FirstItem::none;
  if (text[i] == ',') return FirstItem::null;
  if (text[i] == '/') return FirstItem::slash;
  std::size_t j = i;
  while (j < text.size() && !ends_item(text[j])) ++j;
  item = text.substr(i, j - i);
  return FirstItem::item;
}

// What a first item that holds no value means: nothing at all is unreadable,
// a null item or a slash keeps the variable.
ListRead no_value(FirstItem f) { return f == FirstItem::none ? ListRead::bad : ListRead::unchanged; }

// [sign] digits, the whole of s, within the 32-bit range.
bool parse_int(std::string_view s, int& v) {
  std::size_t i = 0;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  if (i == s.size()) return false;
  long long acc = 0;
  for (; i < s.size(); ++i) {
    if (!is_digit(s[i])) return false;
    acc = acc * 10 + (s[i] - '0');
    if (acc > 2147483648LL) return false;  // also stops the sum from growing
  }
  if (neg) acc = -acc;
  if (acc > 2147483647LL) return false;
  v = static_cast<int>(acc);
  return true;
}

// The parts of a real item: [sign] mantissa [exponent].
struct RealText {
  bool neg = false;
  std::string_view mantissa;  // digits with at most one point
  int ndigits = 0;            // digits in the mantissa
  bool point = false;
  bool exponent = false;      // an exponent part was given
  long long exp10 = 0;        // its value, saturated far beyond any float
};

// Splits s into a real's parts; false when s is not of that form.  The
// mantissa may be empty here: the callers decide what that means.
bool split_real(std::string_view s, RealText& t) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) t.neg = s[i++] == '-';
  const std::size_t m0 = i;
  for (; i < s.size(); ++i) {
    if (is_digit(s[i])) {
      ++t.ndigits;
    } else if (s[i] == '.' && !t.point) {
      t.point = true;
    } else {
      break;
    }
  }
  t.mantissa = s.substr(m0, i - m0);
  if (i == s.size()) return true;
  const char c = s[i];
  if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
    ++i;
  } else if (c != '+' && c != '-') {
    return false;
  }
  bool eneg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) eneg = s[i++] == '-';
  if (i == s.size()) return false;
  constexpr long long kExpCap = 1000000000LL;
  long long e = 0;
  for (; i < s.size(); ++i) {
    if (!is_digit(s[i])) return false;
    if (e < kExpCap) e = e * 10 + (s[i] - '0');
  }
  t.exponent = true;
  t.exp10 = eneg ? -e : e;
  return true;
}

// Value of the mantissa's digits times 10**exp10, correctly rounded to float.
// False when the value is beyond the float range; a value too small for a
// float reads as a signed zero (or a subnormal), as in gfortran.
bool convert_real(const RealText& t, long long exp10, float& v) {
  // digits before the point, and the first significant digit
  long long ndig = 0;
  long long before = -1;
  long long first = -1;                    // digit count before the first non-zero digit
  std::size_t from = t.mantissa.size();    // its index in the mantissa
  for (std::size_t i = 0; i < t.mantissa.size(); ++i) {
    const char c = t.mantissa[i];
    if (c == '.') {
      before = ndig;
      continue;
    }
    if (first < 0 && c != '0') {
      first = ndig;
      from = i;
    }
    ++ndig;
  }
  if (first < 0) {
    v = t.neg ? -0.0f : 0.0f;
    return true;
  }
  if (before < 0) before = ndig;
  // value = 0.<digits from the first non-zero one> * 10**p,
  // so that 10**(p-1) <= value < 10**p
  const long long p = before - first + exp10;
  if (p > 39) return false;  // at least 1e39: beyond FLT_MAX
  if (p < -45) {             // below 1e-46: under half the least subnormal
    v = t.neg ? -0.0f : 0.0f;
    return true;
  }
  std::string buf;
  buf.reserve(t.mantissa.size() + 8);
  buf += "0.";
  for (std::size_t i = from; i < t.mantissa.size(); ++i) {
    if (t.mantissa[i] != '.') buf += t.mantissa[i];
  }
  buf += 'e';
  char num[8];
  const auto n = std::to_chars(num, num + sizeof num, p);
  buf.append(num, n.ptr);
  float f = 0.0f;
  const auto r = std::from_chars(buf.data(), buf.data() + buf.size(), f);
  if (r.ec == std::errc::result_out_of_range) {
    if (p > 0) return false;  // overflow
    f = 0.0f;                 // underflow: rounds to zero
  } else if (r.ec != std::errc() || r.ptr != buf.data() + buf.size()) {
    return false;
  }
  v = t.neg ? -f : f;
  return true;
}

// The field with its blanks removed (BN editing).
std::string without_blanks(std::string_view field) {
  std::string s;
  s.reserve(field.size());
  for (const char c : field) {
    if (c != ' ') s += c;
  }
  return s;
}

}  // namespace

std::string fmt_i(long long v, int w) { return fmt_i(v, w, 1); }

std::string fmt_i(long long v, int w, int m) {
  if (w <= 0) return {};
  if (m < 0) m = 0;
  const bool neg = v < 0;
  unsigned long long u = neg ? 0ULL - static_cast<unsigned long long>(v)
                             : static_cast<unsigned long long>(v);
  char digits[24];
  int n = 0;
  while (u != 0) {
    digits[n++] = static_cast<char>('0' + u % 10);
    u /= 10;
  }
  const int ndig = n > m ? n : m;  // Iw.0 of zero writes no digit at all
  const int need = (neg ? 1 : 0) + ndig;
  if (need > w) return stars(w);
  std::string out(static_cast<std::size_t>(w - need), ' ');
  if (neg) out += '-';
  out.append(static_cast<std::size_t>(ndig - n), '0');
  while (n > 0) out += digits[--n];
  return out;
}

std::string fmt_f(float x, int w, int d) {
  if (w <= 0) return {};
  if (d < 0) d = 0;
  if (!std::isfinite(x)) return fmt_nonfinite(x, w);
  const bool neg = std::signbit(x);
  Decimal dec;
  const std::string_view s = dec.fixed(std::fabs(static_cast<double>(x)), d);
  if (s.empty()) return stars(w);
  const std::size_t nint = d > 0 ? s.size() - static_cast<std::size_t>(d) - 1 : s.size();
  std::string_view ip = s.substr(0, nint);
  const std::string_view fp = d > 0 ? s.substr(nint + 1) : std::string_view();
  int need = (neg ? 1 : 0) + static_cast<int>(ip.size()) + 1 + d;
  // the zero before the point is optional, but Fw.0 keeps it ("0.")
  if (need > w && d > 0 && ip == "0") {
    ip = {};
    --need;
  }
  if (need > w) return stars(w);
  std::string out(static_cast<std::size_t>(w - need), ' ');
  if (neg) out += '-';
  out += ip;
  out += '.';
  out += fp;
  return out;
}

std::string fmt_e(float x, int w, int d) {
  if (w <= 0) return {};
  if (d < 1) return stars(w);
  if (!std::isfinite(x)) return fmt_nonfinite(x, w);
  const bool neg = std::signbit(x);
  Decimal dec;
  std::string_view sci;  // "d.ddd" (or "d" when d is 1)
  int k = 0;
  if (x != 0.0f) k = rounded_exponent(dec, x, d, sci);
  // sign, ".", d digits, "E+xx"; then the optional zero before the point
  const int need = (neg ? 1 : 0) + 1 + d + 4;
  if (need > w) return stars(w);
  const bool lead_zero = need < w;
  std::string out(static_cast<std::size_t>(w - need - (lead_zero ? 1 : 0)), ' ');
  if (neg) out += '-';
  if (lead_zero) out += '0';
  out += '.';
  if (x == 0.0f) {
    out.append(static_cast<std::size_t>(d), '0');
  } else {
    out += sci[0];
    if (sci.size() > 2) out += sci.substr(2);
  }
  out += 'E';
  out += k < 0 ? '-' : '+';
  const int ak = k < 0 ? -k : k;  // at most 45 for a float
  out += static_cast<char>('0' + ak / 10);
  out += static_cast<char>('0' + ak % 10);
  return out;
}

std::string fmt_g(float x, int w, int d) {
  if (w <= 0) return {};
  if (d < 1) return stars(w);
  if (!std::isfinite(x)) return fmt_nonfinite(x, w);
  if (x == 0.0f) return g_fixed(x, w, d - 1);
  const int dd = g_decimals(std::fabs(x), d);
  return dd >= 0 ? g_fixed(x, w, dd) : fmt_e(x, w, d);
}

std::string fmt_l(bool v, int w) {
  if (w <= 0) return {};
  std::string out(static_cast<std::size_t>(w - 1), ' ');
  out += v ? 'T' : 'F';
  return out;
}

std::string fmt_z(long long v, int w) {
  if (w <= 0) return {};
  unsigned long long u = static_cast<unsigned long long>(v);
  if (v < 0 && v >= INT32_MIN) u &= 0xFFFFFFFFULL;  // INTEGER*4 two's complement
  char digits[16];
  int n = 0;
  do {
    digits[n++] = "0123456789ABCDEF"[u & 0xFU];
    u >>= 4;
  } while (u != 0);
  if (n > w) return stars(w);
  std::string out(static_cast<std::size_t>(w - n), ' ');
  while (n > 0) out += digits[--n];
  return out;
}

std::size_t text_cut(std::string_view s, std::size_t w) {
  if (s.size() <= w) return s.size();
  auto continuation = [](unsigned char c) { return (c & 0xC0U) == 0x80U; };
  if (!continuation(static_cast<unsigned char>(s[w]))) return w;
  // Back to the lead byte, at most 3 bytes before the cut (a sequence is at
  // most 4 long); it goes when its sequence reaches past the cut.
  for (std::size_t k = 1; k <= 3 && k <= w; ++k) {
    const auto c = static_cast<unsigned char>(s[w - k]);
    if (continuation(c)) continue;
    const std::size_t len = c >= 0xF0U ? 4 : c >= 0xE0U ? 3 : c >= 0xC0U ? 2 : 1;
    return len > k ? w - k : w;
  }
  return w;
}

std::string fmt_a(std::string_view s, int w) {
  if (w <= 0) return {};
  const auto uw = static_cast<std::size_t>(w);
  if (s.size() > uw) {
    // the whole field, filled with blanks where a character did not fit
    std::string out(s.substr(0, text_cut(s, uw)));
    out.resize(uw, ' ');
    return out;
  }
  if (s.size() == uw) return std::string(s);
  return right_aligned(s, w);
}

std::string fmt_x(int n) { return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string(); }

void tab_to(std::string& line, int c) {
  if (c < 1) c = 1;
  line.resize(static_cast<std::size_t>(c - 1), ' ');
}

ListRead list_read_int(std::string_view text, int& v) {
  std::string_view item;
  if (const FirstItem f = first_item(text, item); f != FirstItem::item) return no_value(f);
  return parse_int(item, v) ? ListRead::value : ListRead::bad;
}

ListRead list_read_real(std::string_view text, float& v) {
  std::string_view item;
  if (const FirstItem f = first_item(text, item); f != FirstItem::item) return no_value(f);
  RealText t;
  if (!split_real(item, t) || t.ndigits == 0) return ListRead::bad;
  return convert_real(t, t.exp10, v) ? ListRead::value : ListRead::bad;
}

ListItem list_next_item(std::string_view text, std::string_view& rest) {
  ListItem it;
  std::size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  if (i == text.size()) {
    rest = {};
    return it;
  }
  it.present = true;
  const char c = text[i];
  if (c == ',') {
    it.is_null = true;
    rest = text.substr(i + 1);
    return it;
  }
  if (c == '/') {
    it.is_slash = true;
    rest = text.substr(i);
    return it;
  }
  std::size_t j = i;
  if (c == '\'' || c == '"') {
    it.quoted = true;
    for (j = i + 1; j < text.size(); ++j) {
      if (text[j] != c) {
        it.text += text[j];
      } else if (j + 1 < text.size() && text[j + 1] == c) {
        it.text += c;
        ++j;
      } else {
        ++j;  // past the closing quote
        break;
      }
    }
    if (j < text.size() && !ends_item(text[j])) {
      it.bad = true;
      while (j < text.size() && !ends_item(text[j])) ++j;
    }
  } else {
    while (j < text.size() && !ends_item(text[j])) ++j;
    it.text.assign(text.substr(i, j - i));
  }
  // the separator: blanks and at most one comma; a slash stays for the next call
  while (j < text.size() && is_blank(text[j])) ++j;
  if (j < text.size() && text[j] == ',') ++j;
  rest = text.substr(j);
  return it;
}

bool fixed_read_real(std::string_view field, int d, float& v) {
  const std::string s = without_blanks(field);
  RealText t;
  if (!split_real(s, t)) return false;
  if (t.ndigits == 0) {
    // nothing, a sign or a point: zero, as gfortran reads it (a lone sign
    // gives +0, "-." gives -0); an exponent without a number is refused
    if (t.exponent) return false;
    v = t.neg && t.point ? -0.0f : 0.0f;
    return true;
  }
  const long long exp10 = t.point ? t.exp10 : t.exp10 - (d > 0 ? d : 0);
  // gfortran refuses an exponent of five digits or more (after the shift for
  // implied decimals), whatever the digits before it: "0e99999" is unreadable
  if (exp10 >= 10000 || exp10 <= -10000) return false;
  return convert_real(t, exp10, v);
}

bool fixed_read_int(std::string_view field, int& v) {
  const std::string s = without_blanks(field);
  if (s.empty()) {
    v = 0;
    return true;
  }
  return parse_int(s, v);
}

std::string field_of(std::string_view line, int c1, int c2) {
  if (c1 < 1) c1 = 1;
  if (c2 < c1) return {};
  std::string out(static_cast<std::size_t>(c2 - c1 + 1), ' ');
  const auto first = static_cast<std::size_t>(c1 - 1);
  if (first < line.size()) {
    const std::string_view part = line.substr(first, out.size());
    out.replace(0, part.size(), part);
  }
  return out;
}

std::string list_quote(std::string_view text) {
  std::string s = "'";
  for (char c : text) {
    if (c == '\'') s += '\'';
    s += c;
  }
  s += '\'';
  return s;
}

std::string fmt_i_fit(long long v, int w) {
  std::string s = fmt_i(v, w);
  return s.find('*') == std::string::npos ? s : std::to_string(v);
}

std::string fmt_f_fit(float x, int w, int d) {
  std::string s = fmt_f(x, w, d);
  for (int k = w + 1; s.find('*') != std::string::npos && k <= 64; ++k) s = fmt_f(x, k, d);
  return s;
}

FieldEnd field_end(std::string_view line, int c1, int c2) {
  if (c1 < 1) c1 = 1;
  if (c2 < c1 || line.size() >= static_cast<std::size_t>(c2)) return FieldEnd::whole;
  const auto first = static_cast<std::size_t>(c1 - 1);
  if (first >= line.size()) return FieldEnd::missing;
  return line.substr(first).find_first_not_of(' ') == std::string_view::npos ? FieldEnd::missing : FieldEnd::cut;
}

namespace {

bool field_present(std::string_view line, int c1, int c2, bool needed) {
  const FieldEnd e = field_end(line, c1, c2);
  return e == FieldEnd::whole || (e == FieldEnd::missing && !needed);
}

}  // namespace

bool fixed_field_real(std::string_view line, int c1, int c2, int d, bool needed, float& v) {
  return field_present(line, c1, c2, needed) && fixed_read_real(field_of(line, c1, c2), d, v);
}

bool fixed_field_int(std::string_view line, int c1, int c2, bool needed, int& v) {
  return field_present(line, c1, c2, needed) && fixed_read_int(field_of(line, c1, c2), v);
}

}  // namespace qor
