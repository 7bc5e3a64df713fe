// symbols -- the symbol catalogue, its setter and the symbol drawers.
//   A symbol is built once per call in device points around the origin: an
//   outline (circle of 19 sides, regular polygons 3..9, square 40), followed
//   by segments (bars, crosses, star arms, the centre point).  Each symbol
//   is that shape translated to its converted centre, so its size on paper
//   does not depend on the user scales.  r = half the symbol size.
//   Reads: plt2blk.symbtype, symbsize, fillstyle (device layer).
//   Writes: plt2blk.symbtype (ssymboltype), pltbuff1.
#include <array>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <string>

#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kSsymboltype{"ssymboltype", " 2.5", "27-03-2009"};

// The outline arrays hold 20 points; every outline fits the plot buffer.
constexpr int kOutlineMax = 20;
// ussymbol copies up to nout outline points into the plot buffers without a bound check, so the
// build stops here if the buffer is ever made smaller than the largest outline of 20 points.
static_assert(kPlotBuffSize >= kOutlineMax, "a symbol outline must fit the plot buffer");

// The catalogue as the menu lists it.
constexpr std::array<std::string_view, 24> kCatalogue = {
    "circle   .................. 0", "circle   .................. 1",
    "circle   .................. 2", "triangle .................. 3",
    "square   .................. 4", "pentagon .................. 5",
    "hexagon  .................. 6", "heptagon .................. 7",
    "octogon  .................. 8", "enneagon .................. 9",
    "   .     ................. 10", "   -     ................. 11",
    "   |     ................. 12", "   +     ................. 13",
    "   x     ................. 14", "   *     ................. 15",
    "   *     ................. 16", "   *     ................. 17",
    "circle . ................. 20", "circle - ................. 21",
    "circle | ................. 22", "circle + ................. 23",
    "square   ..................40", "circle   ....... other values",
};

// One symbol shape relative to its centre, device points.
struct Shape {
  std::array<float, kOutlineMax> xo{}, yo{};  // outline, nout points (0: none)
  int nout = 0;
  // Type 17 uses all five segment slots, the most of any type; seg has no bound check, so a new
  // shape must not add more than five.
  std::array<float, 5> x1{}, y1{}, x2{}, y2{};  // segments, in drawing order
  int nseg = 0;
  void seg(float ax, float ay, float bx, float by) {
    const auto k = static_cast<std::size_t>(nseg++);
    x1[k] = ax;
    y1[k] = ay;
    x2[k] = bx;
    y2[k] = by;
  }
};

// Places 19 vertices at 360/19 degree steps, starting on the +x axis, then repeats the first as a
// 20th point to close the outline, filling the arrays exactly.
void circle_outline(Shape& s, float r) {
  for (int k = 1; k <= 19; ++k) {
    const float a = rad(static_cast<float>(k - 1) * 360.0f / 19.0f);
    s.xo[static_cast<std::size_t>(k - 1)] = r * std::cos(a);
    s.yo[static_cast<std::size_t>(k - 1)] = r * std::sin(a);
  }
  s.xo[19] = s.xo[0];
  s.yo[19] = s.yo[0];
  s.nout = 20;
}

// t = |symbol type|; every value not in the catalogue is the circle.
Shape make_shape(int t, float r) {
  Shape s;
  // a is r cos 30 and c14 is r cos 45, so points such as (a, r/2) and (c14, c14) lie on the circle
  // of radius r.
  const float a = r * std::sqrt(3.0f) / 2.0f;
  const float c14 = r * std::sqrt(2.0f) / 2.0f;
  switch (t) {
    case 3: case 4: case 5: case 6: case 7: case 8: case 9:
      // The first vertex is at 90 degrees, so one vertex points up; for t = 4 the vertices are (0,
      // r), (-r, 0), (0, -r) and (r, 0), a diamond. With the closing point, t + 1 points are used,
      // at most 10.
      for (int k = 1; k <= t; ++k) {
        const float ang = rad(90.0f + static_cast<float>(k - 1) * 360.0f / static_cast<float>(t));
        s.xo[static_cast<std::size_t>(k - 1)] = r * std::cos(ang);
        s.yo[static_cast<std::size_t>(k - 1)] = r * std::sin(ang);
      }
      s.xo[static_cast<std::size_t>(t)] = s.xo[0];
      s.yo[static_cast<std::size_t>(t)] = s.yo[0];
      s.nout = t + 1;
      break;
    // A zero-length segment draws just the centre point.
    case 10: s.seg(0.0f, 0.0f, 0.0f, 0.0f); break;
    case 11: s.seg(-r, 0.0f, r, 0.0f); break;
    case 12: s.seg(0.0f, -r, 0.0f, r); break;
    case 13:
      s.seg(-r, 0.0f, r, 0.0f);
      s.seg(0.0f, -r, 0.0f, r);
      break;
    case 14:
      s.seg(c14, c14, -c14, -c14);
      s.seg(-c14, c14, c14, -c14);
      break;
    // Type 15 draws three full diameters at 30, 90 and 150 degrees (six arms); type 16 draws three
    // arms from the centre at -30, 90 and 210 degrees.
    case 15:
      s.seg(a, r / 2.0f, -a, -r / 2.0f);
      s.seg(0.0f, r, 0.0f, -r);
      s.seg(-a, r / 2.0f, a, -r / 2.0f);
      break;
    case 16:
      s.seg(0.0f, 0.0f, a, -r / 2.0f);
      s.seg(0.0f, 0.0f, 0.0f, r);
      s.seg(0.0f, 0.0f, -a, -r / 2.0f);
      break;
    case 17: {
      // The five arms run from the centre at -54, 18, 90, 162 and 234 degrees, 72 degrees apart.
      const float c54 = r * std::cos(rad(54.0f)), s54 = r * std::sin(rad(54.0f));
      const float c18 = r * std::cos(rad(18.0f)), s18 = r * std::sin(rad(18.0f));
      s.seg(0.0f, 0.0f, c54, -s54);
      s.seg(0.0f, 0.0f, c18, s18);
      s.seg(0.0f, 0.0f, 0.0f, r);
      s.seg(0.0f, 0.0f, -c18, s18);
      s.seg(0.0f, 0.0f, -c54, -s54);
      break;
    }
    case 20:
      circle_outline(s, r);
      s.seg(0.0f, 0.0f, 0.0f, 0.0f);
      break;
    case 21:
      circle_outline(s, r);
      s.seg(-r, 0.0f, r, 0.0f);
      break;
    case 22:
      circle_outline(s, r);
      s.seg(0.0f, -r, 0.0f, r);
      break;
    case 23:
      circle_outline(s, r);
      s.seg(0.0f, -r, 0.0f, r);
      s.seg(-r, 0.0f, r, 0.0f);
      break;
    case 40: {
      // Corners at 45 degrees with circumradius r give an axis-aligned square of side r times root
      // 2, closed by its fifth point.
      const float c40 = r / std::sqrt(2.0f);
      const std::array<float, 5> xs{c40, -c40, -c40, c40, c40};
      const std::array<float, 5> ys{c40, c40, -c40, -c40, c40};
      for (std::size_t k = 0; k < 5; ++k) {
        s.xo[k] = xs[k];
        s.yo[k] = ys[k];
      }
      s.nout = 5;
      break;
    }
    // Types 0, 1, 2, 18, 19 and every other uncatalogued value draw the plain circle.
    default: circle_outline(s, r); break;
  }
  return s;
}

void menu_body(int type, int inter) {
  out1x(rule(43));
  out1x("SYMBOL TYPE:");
  out1x(" Negative number => filled symbol");
  out1x(" N.B. Symbols also depend on");
  out1x("      polygon & line attributes");
  out1x(rule(43));
  // Mode 200 never stores, so only the proposed type is shown.
  if (inter == 200) {
    out1x("ready to set type = " + fmt_i(type, 4));
  } else {
    out1x("currently stored type = " + fmt_i(plt2blk.symbtype, 4));
    out1x("ready to  store  type = " + fmt_i(type, 4));
  }
  out1x(rule(43));
  out1x("Symbol type ... symbol number");
  for (std::string_view l : kCatalogue) out1x(l);
  menutail();
}

}  // namespace

// Mode 102 only lists the catalogue. Modes 2 and 3 fetch the stored type, and 4 and 5 reset it to
// 1. Even modes ask. Only 0 to 5 store; 200 asks but keeps the old value. Any other mode warns and
// stores nothing; an odd one such as 7 warns without asking.
void ssymboltype(int& type, int inter) {
  if (inter == 102) {
    if (level_on(2))
      for (std::string_view l : kCatalogue) out1x(l);
    return;
  }
  if (inter == 2 || inter == 3) type = plt2blk.symbtype;
  if (inter == 4 || inter == 5) type = 1;
  if (inter == 5) {
    submenuhead(kSsymboltype);
    out1x("INITIALISING SYMBOL TYPE = " + fmt_i(type, 4));
  }
  if (inter % 2 == 0) {
    submenuhead(kSsymboltype);
    if (level_on(2)) menu_body(type, inter);
    int ierr = 0;
    inintegdef(type, "symbol number", type, ierr);
  }
  if (inter >= 0 && inter <= 5) {
    plt2blk.symbtype = type;
  } else if (inter != 200) {
    no_action_warning(kSsymboltype, {"inter = " + fmt_i(inter, 4)});
  }
}

void ussymbol(const float* x, const float* y, int n) {
  const int type = plt2blk.symbtype;
  // |INT_MIN| does not exist: it draws what every type outside the catalogue draws
  const int t = (type == INT_MIN) ? 0 : std::abs(type);
  // The sign only selects filling; the magnitude selects the shape.
  const bool filled = type < 0;
  float sizede = 0.0f;
  lengthcm2de(sizede, plt2blk.symbsize);
  // The shape is built once per call at half the symbol size in device units. Each centre is
  // converted separately, so the paper size of the symbol does not follow the user scales.
  const Shape s = make_shape(t, 0.5f * sizede);

  float* xb = pltbuff1.xdevbuff.data();
  float* yb = pltbuff1.ydevbuff.data();
  for (int i = 0; i < n; ++i) {
    float xc = 0.0f, yc = 0.0f;
    us2de(&xc, &yc, &x[i], &y[i], 1);
    if (s.nout > 0) {
      for (std::size_t k = 0; k < static_cast<std::size_t>(s.nout); ++k) {
        xb[k] = xc + s.xo[k];
        yb[k] = yc + s.yo[k];
      }
      // Filling applies only to the outline; segments are always lines, so a negative type without
      // an outline (10 to 17) draws the same as its positive one.
      if (filled) depolygon(xb, yb, s.nout);
      else deline(xb, yb, s.nout);
    }
    // Each segment reuses the first two buffer points, overwriting the outline that has already
    // been drawn.
    for (std::size_t k = 0; k < static_cast<std::size_t>(s.nseg); ++k) {
      xb[0] = xc + s.x1[k];
      yb[0] = yc + s.y1[k];
      xb[1] = xc + s.x2[k];
      yb[1] = yc + s.y2[k];
      deline(xb, yb, 2);
    }
  }
}

// Mode 3 fetches the caller's text size, alignment and symbol size. Numbers are then written at
// 0.6 of the symbol size, so a 0.5 symbol gets 0.3 high numbers, with alignment -6. The symbols
// are drawn before the numbers.
void ussymnb(const float* x, const float* y, const int* inb, int n) {
  float h = 0.0f, size = 0.0f;
  int just = 0;
  stextsize(h, 3);
  stextalign(just, 3);
  ssymbolsize(size, 3);
  float hnb = 0.6f * size;
  int jnb = -6;
  stextsize(hnb, 1);
  stextalign(jnb, 1);
  ussymbol(x, y, n);
  for (int i = 0; i < n; ++i) {
    std::string cint(6, ' ');
    int nchar = 0;
    // Only the first nchar characters of the six-character field are drawn.
    intg2char(cint, nchar, 6, inb[i]);
    ustext2(x[i], y[i], std::string_view(cint).substr(0, static_cast<std::size_t>(nchar)));
  }
  // Restores the fetched text size and alignment so the caller's text settings are left as they
  // were.
  stextsize(h, 1);
  stextalign(just, 1);
}

}  // namespace qor
