// transforms -- the record plt1blk, the derived transforms of the current
// subplot and the point and length conversions.
//
//   scm2de   cm2pt = 28.35 (not 72/2.54); cm0tode(., k) = 0 for every k;
//            cmtode = cm2pt I.
//   sus2de   k = isubcur:  v = cmtode us0tocm(., k)      (m22x21)
//                          us0tode(., k) = cm0tode(., k) + v   (vsum)
//                          ustode(., ., k) = cmtode ustocm(., ., k)   (m22x22)
//   scm2us   k = isubcur:  cu = ustocm(., ., k)^-1      (minv2d)
//                          cm0tous(., k) = -(cu us0tocm(., k)),  cmtous = cu
//            When the determinant is exactly 0 minv2d reports it and, if the
//            run goes on, hands back zeros: the subplot then keeps its
//            previous cm-to-user transform.
//   point    out_x = o(1) + (M(1,1) x + M(1,2) y)
//            out_y = o(2) + (M(2,1) x + M(2,2) y)
//            Both coordinates of a point are read before either is written,
//            so the outputs may be the inputs (the polyline buffer is
//            converted in place).
//
// Nothing here tests the plot-open flag: every caller of sus2de and scm2us
// does.  With no current subplot (isubcur 0, before the start-up) the
// derivations, conversions and splotunits write nothing.
//   Reads/writes: plt1blk.   Reports: splotunits (warning block), scm2us
//   (minv2d's error block).
#include <cmath>
#include <string>

#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "plot/device.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

Plt1blk plt1blk;

namespace {

constexpr Ident kSplotunits{"splotunits", " 4.1", "16-03-2009"};
constexpr float kCm2pt = 28.35f;
constexpr int kNsub = 35;

bool has_current() { return plt1blk.isubcur >= 1 && plt1blk.isubcur <= kNsub; }

// n points through the transform (o, m); m column by column.
void convert(float* xo, float* yo, const float* xi, const float* yi, int n, const float* o,
             const float* m) {
  for (int i = 0; i < n; ++i) {
    const float x = xi[i];
    const float y = yi[i];
    const float cx = o[0] + (m[0] * x + m[2] * y);
    const float cy = o[1] + (m[1] * x + m[3] * y);
    xo[i] = cx;
    yo[i] = cy;
  }
}

}  // namespace

void scm2de() {
  Plt1blk& p = plt1blk;
  p.cm2pt = kCm2pt;
  for (int k = 1; k <= kNsub; ++k) {
    p.cm0tode(1, k) = 0.0f;
    p.cm0tode(2, k) = 0.0f;
  }
  p.cmtode(1, 1) = p.cm2pt;
  p.cmtode(2, 2) = p.cm2pt;
  p.cmtode(2, 1) = 0.0f;
  p.cmtode(1, 2) = 0.0f;
}

void sus2de() {
  if (!has_current()) return;
  Plt1blk& p = plt1blk;
  const int k = p.isubcur;
  float a[4] = {p.ustocm(1, 1, k), p.ustocm(2, 1, k), p.ustocm(1, 2, k), p.ustocm(2, 2, k)};
  float v[2] = {p.us0tocm(1, k), p.us0tocm(2, k)};
  m22x21(v, p.cmtode.data(), v);
  vsum(v, &p.cm0tode(1, k), v, 2);
  m22x22(a, p.cmtode.data(), a);
  p.us0tode(1, k) = v[0];
  p.us0tode(2, k) = v[1];
  p.ustode(1, 1, k) = a[0];
  p.ustode(2, 1, k) = a[1];
  p.ustode(1, 2, k) = a[2];
  p.ustode(2, 2, k) = a[3];
}

void scm2us() {
  if (!has_current()) return;
  Plt1blk& p = plt1blk;
  const int k = p.isubcur;
  float c0[2] = {p.us0tocm(1, k), p.us0tocm(2, k)};
  float cu[4] = {p.ustocm(1, 1, k), p.ustocm(2, 1, k), p.ustocm(1, 2, k), p.ustocm(2, 2, k)};
  float det = 0.0f;
  detm22(det, cu);
  minv2d(cu, cu);
  if (det == 0.0f) return;
  m22x21(c0, cu, c0);
  p.cm0tous(1, k) = -c0[0];
  p.cm0tous(2, k) = -c0[1];
  p.cmtous(1, 1, k) = cu[0];
  p.cmtous(2, 1, k) = cu[1];
  p.cmtous(1, 2, k) = cu[2];
  p.cmtous(2, 2, k) = cu[3];
}

void us2cm(float* xcm, float* ycm, const float* xu, const float* yu, int n) {
  if (n < 1 || !has_current()) return;
  const int k = plt1blk.isubcur;
  convert(xcm, ycm, xu, yu, n, &plt1blk.us0tocm(1, k), &plt1blk.ustocm(1, 1, k));
}

void cm2us(float* xu, float* yu, const float* xcm, const float* ycm, int n) {
  if (n < 1 || !has_current()) return;
  const int k = plt1blk.isubcur;
  convert(xu, yu, xcm, ycm, n, &plt1blk.cm0tous(1, k), &plt1blk.cmtous(1, 1, k));
}

void us2de(float* xde, float* yde, const float* xu, const float* yu, int n) {
  if (n < 1 || !has_current()) return;
  const int k = plt1blk.isubcur;
  convert(xde, yde, xu, yu, n, &plt1blk.us0tode(1, k), &plt1blk.ustode(1, 1, k));
}

void cm2de(float* xde, float* yde, const float* xcm, const float* ycm, int n) {
  if (n < 1 || !has_current()) return;
  const int k = plt1blk.isubcur;
  convert(xde, yde, xcm, ycm, n, &plt1blk.cm0tode(1, k), plt1blk.cmtode.data());
}

void lengthcm2de(float& pt, float cm) { pt = cm * plt1blk.cm2pt; }

void splotunits(FArray1<float, 2>& v0tow, FArray2<float, 2, 2>& vtow, int imat, int mode) {
  const bool acts = (mode == 2 || mode == 3) && (imat == 1 || imat == 3);
  if (!acts) {
    no_action_warning(kSplotunits, {"inter = " + fmt_i(mode, 6), "imat  = " + fmt_i(imat, 6)});
    return;
  }
  if (!has_current()) return;
  const Plt1blk& p = plt1blk;
  const int k = p.isubcur;
  const auto& o = imat == 1 ? p.us0tocm : p.us0tode;
  const auto& m = imat == 1 ? p.ustocm : p.ustode;
  for (int i = 1; i <= 2; ++i) {
    v0tow(i) = o(i, k);
    for (int j = 1; j <= 2; ++j) vtow(i, j) = m(i, j, k);
  }
}

}  // namespace qor
