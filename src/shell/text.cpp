// text -- measuring texts and writing numbers into texts of a needed width.
#include "shell/text.hpp"

#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/numconv.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kIntg2char{"intg2char", "3.00", "16-12-98"};
constexpr Ident kReal2charf1{"real2charf1", " 1.3", "30-01-2010"};
constexpr Ident kCareafmpn{"careafmpn", " 1.2", "16-04-2010"};
constexpr Ident kCareaempn{"careaempn", " 1.1", "16-04-2010"};

// dst(1:len(s)) = s, blanks behind up to dst's length (a Fortran assignment
// to a substring followed by blank padding of the rest).
void put_left(std::string& dst, std::string_view s) {
  std::size_t len = dst.size() > s.size() ? dst.size() : s.size();
  dst.assign(s);
  dst.resize(len, ' ');
}

// Characters 1..n become '9'; the rest of the text is left as it was.
void fill_nines(std::string& dst, int n) {
  std::size_t un = n > 0 ? static_cast<std::size_t>(n) : 0;
  if (dst.size() < un) dst.resize(un, ' ');
  for (std::size_t i = 0; i < un; ++i) dst[i] = '9';
}

// int(log10(v)) of a single-precision value; a NaN or infinite logarithm
// counts as 0 (the sizing rules that have no not-a-number test).
int int_log10(float v) {
  float l = std::log10(v);
  if (!std::isfinite(l)) return 0;
  return saturating_trunc(l);
}

void need_longer_block(const Ident& id, std::string_view what, std::string_view value_text, int ncmax) {
  errorhead(id);
  out1x(std::string(what) + " " + std::string(value_text));
  out1x("with only  " + fmt_i(ncmax, 20) + " digits");
  out1x("==> NEED LONGER CHARACTER STRING");
  out1x("==> fill with 9 and set nchar = " + fmt_i(ncmax, 20));
  errortail00();
}

// The block of careafmpn and careaempn for a width and decimals that make no
// layout.
void invalid_layout_block(const Ident& id, std::string_view layout, int m, int n) {
  errorhead(id);
  out1x("m = " + fmt_i(m, 10) + " n = " + fmt_i(n, 10));
  out1x(std::string(layout) + " is not a valid format");
  out1x(" ===> fill with X");
  errortail00();
}

// The box of careafmp and caream (no error block, no pause): their own lines
// between the frame and the "fill with X" line.
void star_box(std::initializer_list<std::string> lines) {
  out1x("***************************");
  for (const std::string& l : lines) out1x(l);
  out1x("*** => fill with X      ***");
  out1x("***************************");
}

}  // namespace

void textlen(int& i1, int& i2, std::string_view text) {
  i1 = 1;
  i2 = static_cast<int>(text.size());
  while (i1 < i2 && text[static_cast<std::size_t>(i1 - 1)] == ' ') ++i1;
  while (i1 < i2 && text[static_cast<std::size_t>(i2 - 1)] == ' ') --i2;
}

std::string trimmed(std::string_view text) {
  int i1, i2;
  textlen(i1, i2, text);
  if (i2 < i1) return std::string();
  return std::string(text.substr(static_cast<std::size_t>(i1 - 1), static_cast<std::size_t>(i2 - i1 + 1)));
}

std::string stripped(std::string_view text) {
  const std::string t = trimmed(text);
  return t == " " ? std::string() : t;
}

std::string base_name(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string_view::npos || slash + 1 == path.size()) return std::string(path);
  return std::string(path.substr(slash + 1));
}

std::string rule(int n, char ch) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ch); }

void no_action_warning(const Ident& who, std::initializer_list<std::string_view> lines, int arrow) {
  warninghead(who);
  for (std::string_view l : lines) out1x(l);
  out1x(rule(arrow, '=') + "> NO ACTION");
  warningtail00();
}

std::string padded(std::string_view text, int w) {
  const std::size_t uw = static_cast<std::size_t>(w > 0 ? w : 0);
  std::string s(text.substr(0, text_cut(text, uw)));
  s.resize(uw, ' ');
  return s;
}

std::string rtrim(std::string_view text) {
  std::size_t n = text.find_last_not_of(' ');
  return n == std::string_view::npos ? std::string() : std::string(text.substr(0, n + 1));
}

void integlen(int& nlen, int iv) {
  if (iv == 0) {
    nlen = 1;
  } else if (iv > 0) {
    nlen = int_log10(static_cast<float>(iv)) + 1;
  } else {
    nlen = int_log10(std::fabs(static_cast<float>(iv))) + 2;
  }
}

void intg2char(std::string& cint, int& nchar, int ncmax, int iv) {
  if (iv >= 0 && iv <= 9) {
    nchar = 1;
  } else if (iv >= -9 && iv <= -1) {
    nchar = 2;
  } else {
    const float a = std::fabs(static_cast<float>(iv)) + 1.0e-7f;
    nchar = int_log10(a) + (iv >= 10 ? 1 : 2);
  }
  if (nchar > ncmax) {
    need_longer_block(kIntg2char, "Cannot write integer =", fmt_i(iv, 20), ncmax);
    fill_nines(cint, ncmax);
    nchar = ncmax;
    return;
  }
  put_left(cint, fmt_i(iv, nchar));
}

void carinm2(std::string& cint, int& nchar, int ncmax, int iv) { intg2char(cint, nchar, ncmax, iv); }

void careafmpn(std::string& creal, int m, int n, float x) {
  if (m >= 1 && m <= 99 && n < m && n >= 0) {
    put_left(creal, fmt_f(x, m, n));
  } else {
    invalid_layout_block(kCareafmpn, "fm.n", m, n);
    put_left(creal, "X");
  }
}

void careaempn(std::string& creal, int m, int n, float x) {
  if (m >= 7 && m <= 99 && n <= m - 7 && n >= 0) {
    put_left(creal, fmt_e(x, m, n));
  } else {
    invalid_layout_block(kCareaempn, "em.n", m, n);
    put_left(creal, "X");
  }
}

namespace {

// Steps 1 and 2 of the fixed-point sizing: integer digits k and width nchar.
// Returns false for a value that is not a finite number (no rule applies).
bool size_fixed(float x, int ndec, int& k, int& nchar) {
  const float r = std::pow(10.0f, static_cast<float>(-ndec)) + 1.0e-7f;
  const float xm = x - r;
  const float xp = x + r;
  if (xp <= -1.0f) {
    k = int_log10(std::fabs(xm)) + 1;
    nchar = k + ndec + 2;
  } else if (x < 0.0f) {
    k = 1;
    nchar = ndec + 3;
  } else if (xm < 1.0f) {
    k = 1;
    nchar = ndec + 2;
  } else if (xm >= 1.0f) {
    k = int_log10(xp) + 1;
    nchar = k + ndec + 1;
  } else {
    return false;
  }
  return true;
}

}  // namespace

void real2charf1(std::string& creal, int& nchar, int ndec, int ncmax, float x) {
  int k = 0;
  // Infinities are sized like a NaN: their logarithm has no integer part.
  if (!std::isfinite(x) || !size_fixed(x, ndec, k, nchar)) {
    k = 4;
    nchar = ndec + 5;
    errorhead(kReal2charf1);
    out1x("Cannot get size of real = " + fmt_f(x, 30, 5));
    out1x("set n before = " + fmt_i(4, 20));
    out1x("set nchar = " + fmt_i(nchar, 20));
    out1x("Watch for NaN or +/-Inf in output ?");
    errortail00();
  }
  int nd = ndec;
  if (nchar > ncmax) {
    nchar = ncmax;
    nd = ncmax - k - 2;
  }
  if (nd < 0) {
    need_longer_block(kReal2charf1, "Cannot write real =", fmt_f(x, 30, 5), ncmax);
    fill_nines(creal, ncmax);
    return;
  }
  careafmpn(creal, nchar, nd, x);
}

void careafmp(std::string& creal, int& nchar, int ndec, int ncmax, float x) {
  int k = 0;
  if (!size_fixed(x, ndec, k, nchar)) {
    // No not-a-number test here: a NaN is sized by the last rule, whose
    // logarithm counts as 0.
    k = 1;
    nchar = k + ndec + 1;
  }
  int nd = ndec;
  if (nchar > ncmax) {
    nchar = ncmax;
    nd = ncmax - k - 2;
  }
  if (nd < 0) {
    star_box({"*** ERROR in careafmp   ***", "*** Cannot write x = " + fmt_f(x, 30, 5),
              "*** with only " + std::to_string(ncmax) + " digits"});
    put_left(creal, "X");
    nchar = ncmax;
    return;
  }
  careafmpn(creal, nchar, nd, x);
}

void caream(std::string& creal, int m, float x) {
  if (m < 3) {
    star_box({"*** ERROR in caream     ***", "*** m = " + std::to_string(m) + " need m > " + std::to_string(2)});
    put_left(creal, "X");
    return;
  }
  if (x == 0.0f) {
    careafmpn(creal, m, m - 3, x);
    return;
  }
  const int e = int_log10(std::fabs(x));
  const int k = e + 1;
  if (e >= 0) {
    if (k < m - 2) {
      careafmpn(creal, m, m - k - 2, x);
    } else if (k == m - 2 || k == m - 1) {
      careafmpn(creal, m, 0, x);
    } else if (m >= 7) {
      careaempn(creal, m, m - 7, x);
    } else {
      star_box({"*** ERROR in carem      ***",
                "*** m = " + std::to_string(m) + " 1+log10(x) > " + std::to_string(k)});
      put_left(creal, "X");
    }
  } else if (e >= -4) {
    careafmpn(creal, m, m - 3, x);
  } else if (m >= 7) {
    careaempn(creal, m, m - 7, x);
  } else {
    star_box({"*** ERROR in carem      ***", "*** m = " + std::to_string(m) + " log10(x) < " + std::to_string(e)});
    put_left(creal, "X");
  }
}

}  // namespace qor
