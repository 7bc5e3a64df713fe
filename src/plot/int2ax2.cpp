// int2ax2, int2sbint2 -- integer axes: tick interval, subintervals between
// ticks and ticks per annotation chosen from the width of the axis and a
// scale type, and the first annotated value floored to a multiple of the
// base (of the interval when the base is 0).
//   Types: 100 and 110 (counts: decade rules), 200 and 210 (degrees).  The
//   decade rules take log10 in single precision; their thresholds are
//   log10 2, 2.5 and 5 rounded up in the seventh decimal, so that widths of
//   exactly 2, 2.5 and 5 times a power of ten fall in the lower row.
//   Floors are mathematical (-3 / 2 gives -2).  Widths are formed in 64
//   bits and held in the int range, so no sum overflows.
//   Reads, writes: nothing but the arguments.   Reports: warning blocks for
//   a base whose sign contradicts the axis, an unknown type, a zero width
//   of an unknown type.
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/numconv.hpp"
#include "platform/numtext.hpp"
#include "plot/axes.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kInt2ax2{"int2ax2", " 1.1", "2012-05-09"};
constexpr Ident kInt2sbint2{"int2sbint2", " 2.0", "2013-03-29"};

constexpr float kLog2 = 0.3010302f;
constexpr float kLog25 = 0.3979402f;
constexpr float kLog5 = 0.6989701f;

void num_line(std::string_view text, long long v) { out1x(std::string(text) + " " + fmt_i(v, 6)); }

int clamp_int(std::int64_t v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < -INT_MAX) return -INT_MAX;
  return static_cast<int>(v);
}

// floor(a / b) * b for b != 0, held in the int range.
int floor_multiple(int a, int b) {
  const std::int64_t a64 = a;
  const std::int64_t q = a64 / b;
  const std::int64_t fq = (a64 % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
  return clamp_int(fq * b);
}

struct Choice {
  int intv, nsub, nlab;
};

// e: integer part of log10 w, f: its fraction (w >= 10).
void decade(int w, int& e, float& f) {
  const float lg = std::log10(static_cast<float>(w));
  e = saturating_trunc(lg);
  f = lg - static_cast<float>(e);
}

int pow10i(int e) {
  int p = 1;
  for (int i = 0; i < e; ++i) p *= 10;
  return p;
}

Choice type100(int w) {
  if (w <= 5) return {1, 1, 1};
  if (w <= 9) return {2, 2, 1};
  int e = 0;
  float f = 0.0f;
  decade(w, e, f);
  const int p = pow10i(e);
  if (f <= kLog25) return {p / 2, 5, 1};
  if (f <= kLog5) return {p / 2, 5, 2};
  return {p, 2, 2};
}

Choice type110(int w) {
  if (w <= 5) return {1, 1, 1};
  if (w <= 9) return {2, 2, 1};
  if (w <= 25) return {5, 5, 1};
  if (w <= 99) return {5, 5, 2};
  int e = 0;
  float f = 0.0f;
  decade(w, e, f);
  const int p = pow10i(e - 1);
  if (f <= kLog2) return {p, 5, 2};
  if (f <= kLog5) return {p, 2, 5};
  return {5 * p, 5, 2};
}

Choice type2x0(int w, bool t210) {
  if (w <= 5) return {1, 1, 1};
  if (w <= 30) return {5, 5, 1};
  if (w <= 90) return t210 ? Choice{5, 5, 2} : Choice{15, 3, 1};
  if (w <= 180) return t210 ? Choice{15, 3, 2} : Choice{30, 3, 1};
  if (w <= 720) return {90, 3, 1};
  if (w <= 1440) return {180, 2, 1};
  if (w <= 3600) return {360, 4, 1};
  return {1800, 5, 1};
}

}  // namespace

void int2sbint2(int& intv, int& nsub, int& nlab, int iwidth, int itype) {
  const int w = clamp_int(std::llabs(static_cast<long long>(iwidth)));
  Choice c{1, 1, 1};
  switch (itype) {
    case 100: c = type100(w); break;
    case 110: c = type110(w); break;
    case 200: c = type2x0(w, false); break;
    case 210: c = type2x0(w, true); break;
    default:
      warninghead(kInt2sbint2);
      num_line("itype =", itype);
      out1x("UNKNOWN TYPE");
      out1x("=> SETTING SUBINTERVAL = INTERVAL");
      warningtail00();
      if (w == 0) {
        warninghead(kInt2sbint2);
        num_line("interval width =", iwidth);
        out1x("UNEXPECTED INTERVAL WIDTH = 0");
        out1x("=> SETTING SUBINTERVAL WIDTH = 1");
        warningtail00();
        c = {1, 1, 1};
      } else {
        c = {w, 1, 1};
      }
      break;
  }
  intv = iwidth < 0 ? -c.intv : c.intv;
  nsub = c.nsub;
  nlab = c.nlab;
}

void int2ax2(int& ifirst, int& ilast, int& intv, int& nsub, int& nlab, const int& iorig,
             const int& iend, int ibase, int itype) {
  // ifirst and ilast may be the variables iorig and iend: read them first.
  const int orig = iorig;
  const int end = iend;
  int b = ibase;
  if ((end > orig && ibase < 0) || (end < orig && ibase > 0)) {
    const bool direct = end > orig;
    warninghead(kInt2ax2);
    num_line("Origin =", orig);
    num_line("End    =", end);
    out1x(direct ? "End > Origin" : "End < Origin");
    out1x(direct ? "=> DIRECT AXIS" : "=> REVERSE AXIS");
    num_line("base =", ibase);
    out1x(direct ? "base > 0 REQUIRED" : "base < 0 REQUIRED");
    out1x("=> VERIFY AXIS SET UP");
    out1x("=> WILL USE -BASE");
    warningtail00();
    b = ibase == INT_MIN ? INT_MAX : -ibase;
  }
  int first = 0;
  if (b == 0) {
    int2sbint2(intv, nsub, nlab, clamp_int(static_cast<std::int64_t>(end) - orig), itype);
    first = floor_multiple(orig, intv);
  } else {
    first = floor_multiple(orig, b);
    int2sbint2(intv, nsub, nlab, clamp_int(static_cast<std::int64_t>(end) - first), itype);
  }
  ifirst = first;
  ilast = end;
}

}  // namespace qor
