// great_circles -- planes as great circles on the stereonet: the points per
// circle (dspgcbk, sdspgc) and the drawers by strike and dip (dspgcfadn,
// dspgcfadcn, dspgcfadsn) and by frame (dspmg2gc).
//
//   The lower half of a plane's great circle is sampled with the running
//   point t over [0, pi] (the frames: [1e-5, pi - 1e-5]); the reference
//   half circle (cos t, sin t) goes into cc2dbuff once per call, each plane
//   into cc3dbuff as unit vectors u cos t + v sin t with u the strike line
//   and v the down-dip line:
//     by strike s and dip d:  u = (cos s, sin s, 0),
//                             v = (-sin s cos d, cos s cos d, sin d)
//     by frame (e1, e2, e3):  t0 = polar angle of (e2z, e1z),
//                             (u, v) = columns 1, 2 of (e1 e2 e3) Rz(-t0)
//   then projected in place and drawn as one polyline.
//
//   Reads: dspgcbk, sprojtype, anglerad, angleradi.   Writes: dspgcbk
//   (sdspgc; scptnp corrects npgc in place), ptblock, cc2dbuff, cc3dbuff;
//   the line colour (dspgcfadcn, set back) and the current subplot
//   (dspgcfadsn, left at the last plane's).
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

Dspgcbk dspgcbk;

namespace {

constexpr Ident kSdspgc{"sdspgc", " 1.1", "12-04-2000"};
constexpr Ident kDspmg2gc{"dspmg2gc", " 8.0", "08-10-2009"};

constexpr int kDefaultNpgc = 40;
constexpr float kFrameEnd = 0.00001f;   // the frames' circles stop this short of horizontal
constexpr float kUpwardNormal = -0.00001f;

// Running point and reference half circle; returns the number of points.
int reference_half_circle(float pti, float ptf) {
  scptnp(dspgcbk.npgc, 1);
  scptif(pti, ptf, 1);
  scptend(101, 1);
  Ptblock& p = ptblock;
  for (int i = 1; i <= p.np; ++i) {
    p.ipt = i;
    p.pt = p.pti + static_cast<float>(i - 1) * p.ptd;
    cc2dbuff.xp(i) = std::cos(p.pt);
    cc2dbuff.yp(i) = std::sin(p.pt);
  }
  return p.np;
}

// Plane (s, d) sampled, converted to azimuth and plunge and projected, all
// in place in cc3dbuff.
void sample_plane(float s, float d, int np) {
  const float c1 = std::cos(s), s1 = std::sin(s);
  const float c2 = std::cos(d), s2 = std::sin(d);
  Cc3dbuff& b = cc3dbuff;
  for (int k = 1; k <= np; ++k) {
    const float xp = cc2dbuff.xp(k), yp = cc2dbuff.yp(k);
    b.xe(k) = c1 * xp - (s1 * c2) * yp;
    b.ye(k) = s1 * xp + (c1 * c2) * yp;
    b.ze(k) = s2 * yp;
  }
  cc2lln(b.xe.data(), b.ye.data(), b.xe.data(), b.ye.data(), b.ze.data(), np);
  spron(b.xe.data(), b.ye.data(), b.xe.data(), b.ye.data(), np);
}

void draw_sampled(int np) { usline(cc3dbuff.xe.data(), cc3dbuff.ye.data(), np); }

}  // namespace

void sdspgc(int& np, int inter) {
  if (inter == 2 || inter == 3) np = dspgcbk.npgc;
  if (inter == 4 || inter == 5) {
    submenuhead(kSdspgc);
    out1x("INITIALIZING GREAT CIRCLE PARAMETERS");
    np = kDefaultNpgc;
  }
  if (inter % 2 == 0) {
    for (;;) {
      submenuhead(kSdspgc);
      out1x(rule(43));
      out1x("      GREAT CIRCLES PARAMETERS: ");
      out1x(rule(43));
      out1x("nb of points to draw ..........10 " + fmt_i(np, 4));
      out1x(rule(43));
      out1x("EXIT ..........................99");
      out1x(rule(43));
      int ichoice = 99, ierr = 0;
      inintegdefnp(ichoice, "your choice", 99, ierr);
      if (ichoice == 99) break;
      if (ichoice == 10) inintegvindef(np, "nb of pts per great circle", np, 1, 1000, ierr);
    }
  }
  dspgcbk.npgc = np;
}

void dspgcfadn(const float* strike, const float* dip, int n) {
  const int np = reference_half_circle(0.0f, anglerad.pi);
  for (int i = 0; i < n; ++i) {
    sample_plane(strike[i], dip[i], np);
    draw_sampled(np);
  }
}

void dspgcfadcn(const float* strike, const float* dip, const int* icol, int n) {
  int saved = 0;
  slinecolor(saved, 3);
  int inforce = saved;
  const int np = reference_half_circle(0.0f, anglerad.pi);
  for (int i = 0; i < n; ++i) {
    sample_plane(strike[i], dip[i], np);
    if (icol[i] != inforce) {
      int c = icol[i];
      slinecolor(c, 1);
      inforce = icol[i];
    }
    draw_sampled(np);
  }
  slinecolor(saved, 1);
}

void dspgcfadsn(const float* strike, const float* dip, const int* isubdat, int n) {
  const int np = reference_half_circle(0.0f, anglerad.pi);
  for (int i = 0; i < n; ++i) {
    sample_plane(strike[i], dip[i], np);
    int isub = isubdat[i];
    ssubplot(isub, 1);
    draw_sampled(np);
  }
}

void dspmg2gc(int* ihemi, const float* mg, int n, int itype) {
  if (itype != 3) {
    no_action_warning(kDspmg2gc, {"itype = " + fmt_i(itype, 3), "NOT in [3,3]"}, 1);
    return;
  }
  const int np = reference_half_circle(kFrameEnd, angleradi.pi);
  Cc3dbuff& b = cc3dbuff;
  for (int i = 1; i <= n; ++i) {
    const float* g = mg + 9 * (i - 1);
    const float e1z = g[2], e2z = g[5], e3z = g[8];
    if (e3z < kUpwardNormal) {
      warninghead(kDspmg2gc);
      out1x("data number= " + fmt_i(i, 3));
      out1x("e3z = " + fmt_f(e3z, 10, 3));
      out1x("=> unexpected e3z < 0");
      out1x("=> circle in upper hemisphere ?");
      out1x("=> circle in upper hemisphere ?");
      warningtail00();
    }
    float t0 = 0.0f;
    xy2t(&t0, &e2z, &e1z, 1);
    float rz[9], m[9];
    zrot(rz, -t0);
    m33x33(m, g, rz);
    for (int k = 1; k <= np; ++k) {
      const float xp = cc2dbuff.xp(k), yp = cc2dbuff.yp(k);
      b.xe(k) = xp * m[0] + yp * m[3];
      b.ye(k) = xp * m[1] + yp * m[4];
      b.ze(k) = xp * m[2] + yp * m[5];
    }
    spcc2cc(b.xe.data(), b.ye.data(), ihemi, b.xe.data(), b.ye.data(), b.ze.data(), np);
    draw_sampled(np);
  }
}

}  // namespace qor
