// axis_display -- lines, slips and poles on the stereonet: the pair in force
// (dspaxbk, sdspaxsymb) and the fifteen drawers, which differ only in the
// columns of kMembers and share one loop (draw_marks).
//
//   Symbol form (standard number -99..99): the symbol of the pair at the
//   projected point; an upward line is reversed first and gets the
//   alternate symbol (or the standard one with the other fill).
//   Radial form (standard 100 line, 101 arrow): a segment of L = 0.2 net
//   radii along the radius through the projected point (x, y), r its
//   distance from the centre: end point (1 + L/r)(x, y), L = -0.2 for a
//   reversed line, so the mark points the way the line goes.  A point at
//   the centre (r < 1e-5) gets a hexagon of 0.08 net units instead.
//   Pole of a plane (strike s, dip d): azimuth s + 3pi/2, plunge pi/2 - d.
//   Slip: column 1 of Rz(s) Rx(d) Rz(-rake), as azimuth and plunge.
//
//   Reads: dspaxbk, plt2blk (symbol type and size, set back on return),
//   sprojtype.   Writes: dspaxbk (sdspaxsymb); cc2dbuff and ptblock.np (the
//   slip drawers); the current subplot (members with one subplot per datum).
#include <cmath>
#include <string>

#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"

namespace qor {

Dspaxbk dspaxbk;

namespace {

constexpr Ident kSdspaxsymb{"sdspaxsymb", " 4.2", "2010-06-30"};
constexpr Ident kDax1Ident{"dax1", " 6.0", "2012-11-19"};
constexpr Ident kDaxi1Ident{"daxi1", " 6.0", "2012-11-19"};

constexpr int kSymbMin = -99;
constexpr int kSymbMax = 101;
constexpr int kRadialLine = 100;
constexpr int kRadialArrow = 101;
constexpr float kRadialLength = 0.2f;   // net radii
constexpr float kCentreSize = 0.08f;    // hexagon at the centre, net units
constexpr int kCentreSymbol = 6;        // the regular hexagon
constexpr float kAtCentre = 0.00001f;   // below this radius a point is the centre

enum class Input { angles, poles, projected };

// One drawer: what it is given and how it marks a datum.  The slip
// drawers compute the slips and hand them to the angle member of the same
// options, so they have no row of their own.
struct Member {
  Input input;
  bool other_fill;     // a reversed line gets -isymb (else isymba)
  bool ids;            // identifiers on the symbols
  bool per_subplot;    // datum i drawn in subplot isubdat[i]
  bool radial;         // has the radial form
  bool bare_radial;    // radial form without type or size, no hexagon
  bool save_size;      // the symbol size is fetched and set back too
  const Ident* ident;  // identity of its warnings (projected lines)
};

enum Drawer {
  kDspaxfapn, kDspaxfapn2, kDspaxfapin, kDspaxfapsn2, kDspaxfapisn,
  kDsppolfadn, kDsppolfadin, kDsppolfadsn, kDsppolfadisn, kDax1, kDaxi1,
};

constexpr Member kMembers[] = {
    //  input            other  ids    subpl  radial bare   size   ident
    {Input::angles,    true,  false, false, true,  true,  false, nullptr},        // dspaxfapn
    {Input::angles,    false, false, false, true,  false, true,  nullptr},        // dspaxfapn2
    {Input::angles,    false, true,  false, true,  false, true,  nullptr},        // dspaxfapin
    {Input::angles,    false, false, true,  true,  false, true,  nullptr},        // dspaxfapsn2
    {Input::angles,    false, true,  true,  true,  false, true,  nullptr},        // dspaxfapisn
    {Input::poles,     true,  false, false, false, false, false, nullptr},        // dsppolfadn
    {Input::poles,     false, true,  false, false, false, false, nullptr},        // dsppolfadin
    {Input::poles,     true,  false, true,  false, false, false, nullptr},        // dsppolfadsn
    {Input::poles,     false, true,  true,  false, false, false, nullptr},        // dsppolfadisn
    {Input::projected, false, false, false, true,  false, true,  &kDax1Ident},    // dax1
    {Input::projected, false, true,  false, true,  false, true,  &kDaxi1Ident},   // daxi1
};

// Datum i as a line of the lower hemisphere: an upward line (negative
// plunge) is reversed; a plunge of exactly 0 is not.  The azimuth is not
// brought into a range: the projection uses only its cosine and sine.
struct Line {
  float az = 0.0f, pl = 0.0f;
  bool reversed = false;
};

Line orient(const Member& mb, const float* a, const float* b, int i) {
  Line l;
  if (mb.input == Input::poles) {
    l.az = a[i] + anglerad.pi3_2;
    l.pl = anglerad.pi_2 - b[i];
  } else {
    l.az = a[i];
    l.pl = b[i];
  }
  if (l.pl < 0.0f) {
    l.az += anglerad.pi;
    l.pl = -l.pl;
    l.reversed = true;
  }
  return l;
}

// Where datum i lands on the net.  a, b: azimuth and plunge, strike and
// dip, or the projected x and y (reversal read from ihemi).
struct Mark {
  float x = 0.0f, y = 0.0f;
  bool reversed = false;
};

Mark project(const Line& l) {
  Mark m;
  m.reversed = l.reversed;
  spron(&m.x, &m.y, &l.az, &l.pl, 1);
  return m;
}

Mark locate(const Member& mb, const float* a, const float* b, const int* ihemi, int i) {
  if (mb.input != Input::projected) return project(orient(mb, a, b, i));
  Mark m;
  m.x = a[i];
  m.y = b[i];
  m.reversed = ihemi[i] == 2;
  return m;
}

void select_subplot(const Member& mb, const int* isubdat, int i) {
  if (!mb.per_subplot) return;
  int isub = isubdat[i];
  ssubplot(isub, 1);
}

// The symbol of datum i in the symbol form.
int symbol_of(const Member& mb, const int* ihemi, int i, bool reversed) {
  const int isymb = dspaxbk.isymb;
  if (mb.input == Input::projected) {
    const int h = ihemi[i];
    if (h == 2) return dspaxbk.isymba;
    if (h != 1) {
      warninghead(*mb.ident);
      out1x("hemiphere = " + fmt_i(h, 3));
      out1x("NOT in [1,2]");
      out1x("=> using lower hemisphere symbol");
      warningtail00();
    }
    return isymb;
  }
  if (!reversed) return isymb;
  return mb.other_fill ? -isymb : dspaxbk.isymba;
}

void draw_symbols(const Member& mb, const float* a, const float* b, const int* ihemi,
                  const int* id, const int* isubdat, int n) {
  int type0 = 0;
  float size0 = 0.0f;
  ssymboltype(type0, 3);
  if (mb.save_size) ssymbolsize(size0, 3);
  for (int i = 0; i < n; ++i) {
    // the symbol is chosen and set before the line is projected
    Line l;
    if (mb.input != Input::projected) l = orient(mb, a, b, i);
    int type = symbol_of(mb, ihemi, i, l.reversed);
    ssymboltype(type, 1);
    const Mark m = mb.input == Input::projected ? locate(mb, a, b, ihemi, i) : project(l);
    select_subplot(mb, isubdat, i);
    if (mb.ids) {
      ussymnb(&m.x, &m.y, &id[i], 1);
    } else {
      ussymbol(&m.x, &m.y, 1);
    }
  }
  ssymboltype(type0, 1);
  if (mb.save_size) ssymbolsize(size0, 1);
}

void draw_radial(const Member& mb, const float* a, const float* b, const int* ihemi,
                 const int* isubdat, int n) {
  const bool arrow = dspaxbk.isymb == kRadialArrow;
  int type0 = 0;
  float size0 = 0.0f;
  if (!mb.bare_radial) {
    ssymboltype(type0, 3);
    ssymbolsize(size0, 3);
    int hexagon = kCentreSymbol;
    ssymboltype(hexagon, 1);
    const float xu[2] = {0.0f, kCentreSize}, yu[2] = {0.0f, kCentreSize};
    float xcm[2] = {}, ycm[2] = {};
    us2cm(xcm, ycm, xu, yu, 2);
    float size = std::fabs(xcm[1] - xcm[0]);
    ssymbolsize(size, 1);
  }
  for (int i = 0; i < n; ++i) {
    const Mark m = locate(mb, a, b, ihemi, i);
    const float len = m.reversed ? -kRadialLength : kRadialLength;
    const float r = std::sqrt(m.x * m.x + m.y * m.y);
    float x2 = m.x, y2 = m.y;
    if (!mb.bare_radial && r < kAtCentre) {
      select_subplot(mb, isubdat, i);
      ussymbol(&m.x, &m.y, 1);
      continue;
    }
    if (r != 0.0f) {
      const float f = 1.0f + len / r;
      x2 = f * m.x;
      y2 = f * m.y;
    }
    select_subplot(mb, isubdat, i);
    if (arrow) {
      usarrow1(&m.x, &m.y, &x2, &y2, 1);
    } else {
      const float xs[2] = {m.x, x2}, ys[2] = {m.y, y2};
      usline(xs, ys, 2);
    }
  }
  if (!mb.bare_radial) {
    ssymboltype(type0, 1);
    ssymbolsize(size0, 1);
  }
}

// The one loop of every drawer.
void draw_marks(const Member& mb, const float* a, const float* b, const int* ihemi,
                const int* id, const int* isubdat, int n) {
  const int isymb = dspaxbk.isymb;
  if (mb.radial && (isymb == kRadialLine || isymb == kRadialArrow)) {
    draw_radial(mb, a, b, ihemi, isubdat, n);
    return;
  }
  // a standard number beyond the table has no form in the radial members
  if (mb.radial && (isymb >= kRadialLine || isymb <= -kRadialLine)) return;
  draw_symbols(mb, a, b, ihemi, id, isubdat, n);
}

// The slips of n faults into cc2dbuff, then the angle member.  A count
// below 1 draws nothing: there is no fault whose slip could be drawn.
void draw_slips(const Member& mb, const float* strike, const float* dip, const float* rake,
                const int* id, const int* isubdat, int n) {
  if (n < 1) return;
  int count = n;
  scptnp(count, 7);
  for (int i = 1; i <= count; ++i) {
    float e[3], v[3];
    mat3x1(e, strike[i - 1], dip[i - 1], -rake[i - 1]);
    euler2(v, e);
    cc2lln(&cc2dbuff.xp(i), &cc2dbuff.yp(i), &v[0], &v[1], &v[2], 1);
  }
  draw_marks(mb, cc2dbuff.xp.data(), cc2dbuff.yp.data(), nullptr, id, isubdat, count);
}

void check_symbol(int& v, std::string_view which, int replacement) {
  if (v >= kSymbMin && v <= kSymbMax) return;
  warninghead(kSdspaxsymb);
  out1x(std::string(which) + " symbol = " + fmt_i(v, 4));
  out1x("outside [  -99 ,  101 ]");
  out1x("==> RESETTING TO:");
  v = replacement;
  out1x(std::string(which) + " symbol = " + fmt_i(v, 4));
  warningtail00();
}

void symbol_menu(int& isymb, int& isymba, int inter) {
  for (;;) {
    submenuhead(kSdspaxsymb);
    if (level_on(2)) {
      out1x(rule(43));
      out1x("STEREOPLOT AXIS SYMBOLS");
      out1x("Standard  symbol <-> standard hemisphere");
      out1x("Alternate symbol <-> opposite hemisphere");
      out1x(rule(43));
      if (inter == 200) {
        out1x("set up:");
      } else {
        out1x("currently stored:");
        out1x("standard  type = " + fmt_i(dspaxbk.isymb, 4));
        out1x("alternate type = " + fmt_i(dspaxbk.isymba, 4));
        out1x(rule(21));
        out1x("ready to store:");
      }
      out1x("standard  type = " + fmt_i(isymb, 4));
      out1x("alternate type = " + fmt_i(isymba, 4));
      out1x(rule(43));
      out1x("Axis symbol ... symbol number");
      out1x("arrow    ................ 101");
      out1x("line     ................ 100");
      int dummy = 0;
      ssymboltype(dummy, 102);
      out1x(rule(43));
      out1x("MODIFY:");
      out1x(" standard type ............... 10");
      out1x(" alternate type .............. 20");
      out1x(inter == 200 ? "SET UP IS OK ==> EXIT ........ 99" : "STORE AND EXIT ............... 99");
      menutail();
    }
    int ichoice = 99, ierr = 0;
    inintegdef(ichoice, "your choice", 99, ierr);
    if (ichoice == 99) return;
    if (ichoice == 10) inintegvindef(isymb, "standard symbol type", isymb, kSymbMin, kSymbMax, ierr);
    if (ichoice == 20) inintegvindef(isymba, "alternate symbol type", isymba, kSymbMin, kSymbMax, ierr);
  }
}

}  // namespace

void sdspaxsymb(int& isymb, int& isymba, int inter) {
  if (inter == 0 || inter == 1 || inter == 200) {
    check_symbol(isymb, "Standard ", 1);
    check_symbol(isymba, "Alternate", -1);
  }
  if (inter == 2 || inter == 3) {
    isymb = dspaxbk.isymb;
    isymba = dspaxbk.isymba;
  }
  if (inter == 4 || inter == 5) {
    submenuhead(kSdspaxsymb);
    out1x("INITIALIZING STEREOPLOT AXIS SYMBOLS");
    isymb = 1;
    isymba = -1;
  }
  if (inter % 2 == 0) symbol_menu(isymb, isymba, inter);
  if (inter != 200) {
    dspaxbk.isymb = isymb;
    dspaxbk.isymba = isymba;
  }
}

void dspaxfapn(const float* az, const float* pl, int n) {
  draw_marks(kMembers[kDspaxfapn], az, pl, nullptr, nullptr, nullptr, n);
}
void dspaxfapn2(const float* az, const float* pl, int n) {
  draw_marks(kMembers[kDspaxfapn2], az, pl, nullptr, nullptr, nullptr, n);
}
void dspaxfapin(const float* az, const float* pl, const int* id, int n) {
  draw_marks(kMembers[kDspaxfapin], az, pl, nullptr, id, nullptr, n);
}
void dspaxfapsn2(const float* az, const float* pl, const int* isubdat, int n) {
  draw_marks(kMembers[kDspaxfapsn2], az, pl, nullptr, nullptr, isubdat, n);
}
void dspaxfapisn(const float* az, const float* pl, const int* id, const int* isubdat, int n) {
  draw_marks(kMembers[kDspaxfapisn], az, pl, nullptr, id, isubdat, n);
}

void dspaxfadrn2(const float* strike, const float* dip, const float* rake, int n) {
  draw_slips(kMembers[kDspaxfapn2], strike, dip, rake, nullptr, nullptr, n);
}
void dspaxfadrin(const float* strike, const float* dip, const float* rake, const int* id, int n) {
  draw_slips(kMembers[kDspaxfapin], strike, dip, rake, id, nullptr, n);
}
void dspaxfadrsn2(const float* strike, const float* dip, const float* rake, const int* isubdat,
                  int n) {
  draw_slips(kMembers[kDspaxfapsn2], strike, dip, rake, nullptr, isubdat, n);
}
void dspaxfadrisn(const float* strike, const float* dip, const float* rake, const int* id,
                  const int* isubdat, int n) {
  draw_slips(kMembers[kDspaxfapisn], strike, dip, rake, id, isubdat, n);
}

void dsppolfadn(const float* strike, const float* dip, int n) {
  draw_marks(kMembers[kDsppolfadn], strike, dip, nullptr, nullptr, nullptr, n);
}
void dsppolfadin(const float* strike, const float* dip, const int* id, int n) {
  draw_marks(kMembers[kDsppolfadin], strike, dip, nullptr, id, nullptr, n);
}
void dsppolfadsn(const float* strike, const float* dip, const int* isubdat, int n) {
  draw_marks(kMembers[kDsppolfadsn], strike, dip, nullptr, nullptr, isubdat, n);
}
void dsppolfadisn(const float* strike, const float* dip, const int* id, const int* isubdat, int n) {
  draw_marks(kMembers[kDsppolfadisn], strike, dip, nullptr, id, isubdat, n);
}

void dax1(const float* x, const float* y, const int* ihemi, int n) {
  draw_marks(kMembers[kDax1], x, y, ihemi, nullptr, nullptr, n);
}
void daxi1(const float* x, const float* y, const int* ihemi, const int* id, int n) {
  draw_marks(kMembers[kDaxi1], x, y, ihemi, id, nullptr, n);
}

}  // namespace qor
