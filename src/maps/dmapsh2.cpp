// dmapstloc, dmapsh2 -- the stress tensors on a map: the epicentre symbol
// and the symbol of the horizontal stresses, in the user units of the
// current subplot, with the sizes of mapshpar in cm of paper.
//   x, y    in  epicentres of the n tensors, user units
//   azshmax in  azimuth of Shmax, radians clockwise from +Y
//   isv     in  number (1..3) of the principal stress closest to vertical
// With u one cm of paper in user units, B = 5 sizmaxsh u, S = 5 sizminsh u.
// A glyph of length l (B large, S small) lies in the radial band from
// g = 0.2 B to g + l, in a frame whose +X runs along its direction:
//   bar               the unit bar scaled by l, from g to g + l
//   converging arrow  the unit arrow scaled by l, tip at g
//   diverging arrow   the same turned end for end, tip at g + l
// and is drawn twice, the second copy turned by pi about the epicentre.
// Along Shmax (rotation pi/2 - az): converging arrows where Shmax is S1
// (isv 2, 3), bars where it is S2 (isv 1); along Shmin (rotation -az, so
// az + 90 degrees): diverging arrows where Shmin is S3 (isv 1, 2), bars
// where it is S2 (isv 3).  Another isv warns once per direction and draws
// bars.  Sh type -2 draws no Shmax glyph, -1 small Shmax glyphs, 1 small
// Shmin glyphs, 2 no Shmin glyph.  Order: every epicentre, then the Shmax
// pairs, then the Shmin pairs.  An epicentre type of 0 draws no epicentre
// symbol, in dmapstloc as in dmapsh2.  Line and fill attributes are used as
// the caller left them; the symbol size and type are restored.
//   Reads: mapshpar, anglerad, the current subplot.   Writes: the plot.
//   Reports: warning blocks (dmapsh2).
#include <string>

#include "maps/maps.hpp"
#include "maps/symbol_kept.hpp"
#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kDmapsh2{"dmapsh2", " 6.0", "2013-03-08"};
constexpr int kGlyphPoints = 7;  // the work buffer of one glyph

struct Outline {
  float x[kGlyphPoints] = {};
  float y[kGlyphPoints] = {};
  int np = 0;
};

Outline scaled(const Outline& unit, float f) {
  Outline o;
  o.np = unit.np;
  homot02d1(o.x, o.y, unit.x, unit.y, unit.np, f);
  return o;
}

void isv_warning(int i, int isv, const char* what) {
  warninghead(kDmapsh2);
  out1x("data nb = " + fmt_i(i, 4));
  out1x("isv     = " + fmt_i(isv, 4));
  out1x("isv outside [1,3]");
  out1x(what);
  warningtail00();
}

// The outline moved to the anchor, turned by ang about (xc, yc), drawn;
// turned by pi more and drawn again.
void draw_pair(const Outline& o, float ax, float ay, float xc, float yc, float ang) {
  Outline w;
  w.np = o.np;
  transl2d1(w.x, w.y, o.x, o.y, o.np, ax, ay);
  rot2daff(w.x, w.y, w.x, w.y, w.np, xc, yc, ang);
  uspolygon(w.x, w.y, w.np);
  rot2daff(w.x, w.y, w.x, w.y, w.np, xc, yc, anglerad.pi);
  uspolygon(w.x, w.y, w.np);
}

}  // namespace

void dmapstloc(const float* x, const float* y, int n) {
  SymbolKept kept(mapshpar.sizmaxsh, mapshpar.iepitypsh);
  if (mapshpar.iepitypsh != 0) ussymbol(x, y, n);
}

void dmapsh2(const float* x, const float* y, const float* azshmax, const int* isv, int n) {
  SymbolKept kept(mapshpar.sizmaxsh, mapshpar.iepitypsh);
  if (mapshpar.iepitypsh != 0) ussymbol(x, y, n);
  const float u = map_cm_in_user_units();
  const float big = 5.0f * mapshpar.sizmaxsh * u;
  const float small = 5.0f * mapshpar.sizminsh * u;
  Outline bar;
  Outline arrow;
  rectangle1(bar.x, bar.y, bar.np, kGlyphPoints);
  arrow2d(arrow.x, arrow.y, arrow.np, kGlyphPoints);
  int ierr = 0;
  cinmax(arrow.np > bar.np ? arrow.np : bar.np, kGlyphPoints, "dmapsh2", "shsymb array dimension",
         ierr);
  const Outline bar_s = scaled(bar, small);
  const Outline bar_b = scaled(bar, big);
  const Outline arrow_s = scaled(arrow, small);
  const Outline arrow_b = scaled(arrow, big);
  const int type = mapshpar.ishtyp;
  const float gap = 0.2f * big;

  if (type != -2) {
    const bool sm = type == -1;
    for (int i = 0; i < n; ++i) {
      const Outline* o = nullptr;
      if (isv[i] == 2 || isv[i] == 3) {
        o = sm ? &arrow_s : &arrow_b;
      } else {
        if (isv[i] != 1) isv_warning(i + 1, isv[i], "=> will plot bars for Shmax");
        o = sm ? &bar_s : &bar_b;
      }
      draw_pair(*o, x[i] + gap, y[i], x[i], y[i], anglerad.pi_2 - azshmax[i]);
    }
  }
  if (type != 2) {
    const bool sm = type == 1;
    for (int i = 0; i < n; ++i) {
      const Outline* o = nullptr;
      float ax = 0.0f;
      if (isv[i] == 1 || isv[i] == 2) {
        o = sm ? &arrow_s : &arrow_b;
        ax = sm ? x[i] - gap - small : x[i] - 1.2f * big;
      } else {
        if (isv[i] != 3) isv_warning(i + 1, isv[i], "=> will plot bars for Shmin");
        o = sm ? &bar_s : &bar_b;
        ax = x[i] + gap;
      }
      draw_pair(*o, ax, y[i], x[i], y[i], -azshmax[i]);
    }
  }
}

}  // namespace qor
