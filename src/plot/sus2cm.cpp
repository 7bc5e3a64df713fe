// sus2cm -- the two ways of setting a subplot's user-to-cm transform.
//
// Subplots treated: all 35, in order, in modes 6 and 7; otherwise the
// current one (none while no subplot is current: nothing is stored).  For
// each: fetch (modes 2, 3) or reset (4 to 7) the arguments, run the dialogue
// (even modes), store, and with the plot file open derive the current
// subplot's user-to-device and cm-to-user transforms (in modes 6 and 7 once,
// when the current subplot has been stored).  Other even modes act as 0 (ask
// with the caller's values), other odd ones as 1 (store them).
//
// sus2cm1, matrix form: us0tocm(., k) = (xcm0, ycm0),
//   ustocm(., ., k) = ((xx, yx), (xy, yy)) column by column.
// sus2cm3, box form:
//   sx = xlcm / (xumax - xumin),  sy = ylcm / (yumax - yumin)   (signed:
//   a box given from right to left gives a reversed axis)
//   ixy 1: the larger magnitude takes the smaller one, keeping its own sign;
//          a tie keeps both
//   ustocm = diag(sx, sy)
//   us0tocm(1) = xcm0 - sx xumin,  us0tocm(2) = ycm0 - sy yumin
//   so (xumin, yumin) lands on (xcm0, ycm0).  Mode 3 only fetches the box
//   last stored (zeros if there never was one) and returns.
//
// A transform that is not finite (a non-finite argument, a box of zero width
// or height, an overflow) must never reach the record or a plot file: it is
// refused with a warning block headed by the routine's name, and nothing of
// that subplot changes.  So is a box form whose scales cannot be inverted (a
// zero scale).  A finite singular matrix form is stored; scm2us reports it
// when it derives.
//   Reads/writes: plt1blk.   Reads: iocom.iplotopen.
#include <cmath>
#include <string_view>

#include "platform/numtext.hpp"
#include "plot/device.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr int kNsub = 35;

bool finite_all(std::initializer_list<float> xs) {
  for (float x : xs) {
    if (!std::isfinite(x)) return false;
  }
  return true;
}

// Whether the box's scales can be inverted as scm2us inverts them: a zero
// scale (a paper length of 0, or a user range too wide for a float) or an
// inverse beyond the floats would stop the run there.
bool invertible(float sx, float sy) {
  const float det = sx * sy;
  return det != 0.0f && std::isfinite(sy / det) && std::isfinite(sx / det);
}

void refuse(std::string_view routine, int k) {
  no_action_warning(own_ident(routine), {"UNUSABLE TRANSFORM FOR SUBPLOT = " + fmt_i(k, 2)}, 2);
}

// The subplots a call treats: [k1, k2], empty when there is none.
void subplots_to_treat(int mode, int& k1, int& k2) {
  if (mode == 6 || mode == 7) {
    k1 = 1;
    k2 = kNsub;
  } else if (plt1blk.isubcur >= 1 && plt1blk.isubcur <= kNsub) {
    k1 = plt1blk.isubcur;
    k2 = k1;
  } else {
    k1 = 1;
    k2 = 0;
  }
}

// Only the current subplot is derived.  In modes 6 and 7 that happens once,
// right after the current subplot is stored: deriving it on the other
// subplots' turns would invert its old transform (zero for a subplot never
// set) and report a singular matrix that is about to be replaced.
void derive_if_open(int k) {
  if (iocom.iplotopen != 1 || k != plt1blk.isubcur) return;
  sus2de();
  scm2us();
}

}  // namespace

void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int mode) {
  Plt1blk& p = plt1blk;
  int k1 = 0, k2 = 0;
  subplots_to_treat(mode, k1, k2);
  for (int k = k1; k <= k2; ++k) {
    if (mode == 2 || mode == 3) {
      xcm0 = p.us0tocm(1, k);
      ycm0 = p.us0tocm(2, k);
      xx = p.ustocm(1, 1, k);
      xy = p.ustocm(1, 2, k);
      yx = p.ustocm(2, 1, k);
      yy = p.ustocm(2, 2, k);
    } else if (mode >= 4 && mode <= 7) {
      xcm0 = 10.0f;
      ycm0 = 10.0f;
      xx = 1.0f;
      yy = 1.0f;
      xy = 0.0f;
      yx = 0.0f;
    }
    if (mode % 2 == 0) mus2cm1(xcm0, ycm0, xx, xy, yx, yy);
    if (!finite_all({xcm0, ycm0, xx, xy, yx, yy})) {
      refuse("sus2cm1", k);
      continue;
    }
    p.us0tocm(1, k) = xcm0;
    p.us0tocm(2, k) = ycm0;
    p.ustocm(1, 1, k) = xx;
    p.ustocm(1, 2, k) = xy;
    p.ustocm(2, 1, k) = yx;
    p.ustocm(2, 2, k) = yy;
    derive_if_open(k);
  }
}

void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax,
             float& yumin, float& yumax, int& ixy, int mode) {
  Plt1blk& p = plt1blk;
  int k1 = 0, k2 = 0;
  subplots_to_treat(mode, k1, k2);
  for (int k = k1; k <= k2; ++k) {
    if (mode == 2 || mode == 3) {
      xumin = p.usextr(1, k);
      xumax = p.usextr(2, k);
      yumin = p.usextr(3, k);
      yumax = p.usextr(4, k);
      xlcm = p.cmaxlength(1, k);
      ylcm = p.cmaxlength(2, k);
      xcm0 = p.usmintocm(1, k);
      ycm0 = p.usmintocm(2, k);
      ixy = p.isoxy(k);
      if (mode == 3) return;
    } else if (mode >= 4 && mode <= 7) {
      xumin = -10.0f;
      xumax = 10.0f;
      yumin = -10.0f;
      yumax = 10.0f;
      xlcm = 15.0f;
      ylcm = 15.0f;
      xcm0 = 2.0f;
      ycm0 = 2.0f;
      ixy = 1;
    }
    if (mode % 2 == 0) mus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy);

    float sx = xlcm / (xumax - xumin);
    float sy = ylcm / (yumax - yumin);
    // the raw scales are tested before the equal-scale rule, which could
    // otherwise turn an infinite scale into a finite one
    bool usable = finite_all({xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, sx, sy});
    if (usable && ixy == 1) {
      if (std::fabs(sy) < std::fabs(sx)) {
        sx = std::copysign(std::fabs(sy), sx);
      } else {
        sy = std::copysign(std::fabs(sx), sy);
      }
    }
    // the off-diagonal terms of the origin vanish exactly (finite values)
    const float ox = xcm0 - sx * xumin;
    const float oy = ycm0 - sy * yumin;
    usable = usable && finite_all({ox, oy}) && invertible(sx, sy);
    if (!usable) {
      refuse("sus2cm3", k);
      continue;
    }
    p.usextr(1, k) = xumin;
    p.usextr(2, k) = xumax;
    p.usextr(3, k) = yumin;
    p.usextr(4, k) = yumax;
    p.cmaxlength(1, k) = xlcm;
    p.cmaxlength(2, k) = ylcm;
    p.usmintocm(1, k) = xcm0;
    p.usmintocm(2, k) = ycm0;
    p.isoxy(k) = ixy;
    p.ustocm(1, 1, k) = sx;
    p.ustocm(2, 2, k) = sy;
    p.ustocm(1, 2, k) = 0.0f;
    p.ustocm(2, 1, k) = 0.0f;
    p.us0tocm(1, k) = ox;
    p.us0tocm(2, k) = oy;
    derive_if_open(k);
  }
}

}  // namespace qor
