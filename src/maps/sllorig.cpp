// sllorig -- the map origin: the point that every projection puts at (0, 0).
// It projects the origin with the current projection and zero offsets and
// keeps the result as the offsets every later point subtracts.
//   long, lat  in-out  the origin, degrees; on return the stored origin
//   inter      0 ask with the caller's values, 1 store them, 2 fetch and
//              ask, 3 fetch, 4 reset to (0, 45) and ask, 5 reset; other
//              even values as 0, other odd ones as 1.
// An origin without a usable image (not finite, or beyond 1.0e6 map units:
// a pole under Mercator, the antipode of the polar stereographic) is
// reported and gets offsets 0, so later points do not carry a huge offset;
// the origin itself is kept, for another projection to use.
//   Reads: projtype, llpparam.long1 (the centre) and what projlln reads.
//   Writes: llorig.
//   Reports: warning block.
#include <cmath>

#include "maps/dialog.hpp"
#include "maps/maps.hpp"
#include "math/math.hpp"
#include "shell/blocks.hpp"
#include "shell/prompts.hpp"

namespace qor {

namespace {

constexpr Ident kSllorig{"sllorig", " 2.0", "11-08-2002"};
constexpr float kLargestOffset = 1.0e6f;  // map units; beyond: not representable

bool representable(float v) { return std::isfinite(v) && std::fabs(v) <= kLargestOffset; }

// The origin (lo, la) projected with zero offsets, or (0, 0) with a warning.
// Its longitude is taken within 180 degrees of the map's centre (a central
// meridian of 0 puts an origin given as 200 at -160), the one point that is
// reduced alone.  It is stored first: the projections without a central
// meridian centre on the origin's longitude.
void project_origin(float lo, float la, float& x0, float& y0) {
  llorig.longorig = lo;
  llorig.latorig = la;
  const float lr = longitude_within(lo, map_centre());
  projlln(&x0, &y0, &lr, &la, 1);
  if (representable(x0) && representable(y0)) return;
  warninghead(kSllorig);
  out1x("ORIGIN NOT REPRESENTABLE IN THIS PROJECTION");
  value_line("longitude =", deg(lo));
  value_line("latitude  =", deg(la));
  out1x("==> OFFSETS SET TO 0");
  warningtail00();
  x0 = 0.0f;
  y0 = 0.0f;
}

}  // namespace

void sllorig(float& alon, float& alat, int inter) {
  float lo = 0.0f;
  float la = 0.0f;
  if (mode_fetches(inter)) {
    lo = llorig.longorig;
    la = llorig.latorig;
    alon = deg(lo);
    alat = deg(la);
  } else if (mode_resets(inter)) {
    alon = 0.0f;
    alat = 45.0f;
    lo = 0.0f;
    la = rad(45.0f);
    submenuhead(kSllorig);
    out1x("MAP PROJECTION ORIGIN SET UP");
    out1x("INITIALIZING ORIGIN TO");
    value_line("longitude =", alon);
    value_line("latitude  =", alat);
  } else {
    lo = rad(alon);
    la = rad(alat);
  }
  llorig.xoffset = 0.0f;
  llorig.yoffset = 0.0f;
  float x0 = 0.0f;
  float y0 = 0.0f;
  project_origin(lo, la, x0, y0);
  if (mode_asks(inter)) {
    for (;;) {
      submenuhead(kSllorig);
      if (level_on(2)) {
        separator43();
        out1x("MAP PROJECTION ORIGIN SET UP");
        separator43();
        value_line("central longitude .....1", alon);
        value_line("central latitude  .....2", alat);
        value_line("X offset ...............", x0);
        value_line("Y offset ...............", y0);
        separator43();
        out1x("UPDATE & EXIT ........99");
        menutail();
      }
      int ans = 0;
      int ierr = 0;
      const int def = 99;
      inintegdef(ans, "your choice", def, ierr);
      if (ans == 99) break;
      if (ans == 1) {
        inrealdef(alon, "origin longitude in degrees", alon, ierr);
        lo = rad(alon);
      } else if (ans == 2) {
        inrealdef(alat, "origin latitude in degrees", alat, ierr);
        la = rad(alat);
      }
      project_origin(lo, la, x0, y0);
    }
  }
  llorig.longorig = lo;
  llorig.latorig = la;
  llorig.xoffset = x0;
  llorig.yoffset = y0;
}

}  // namespace qor
