// TEMPORARY -- stand-ins for the coordinate layer and the attribute setters
// (see pending_deps.hpp); deleted when the real ones are merged.
#include "plot/pending_deps.hpp"

namespace qor {

Plt2blk plt2blk;

namespace {
struct Transform {
  float xcm0 = 10.0f, ycm0 = 10.0f, xx = 1.0f, xy = 0.0f, yx = 0.0f, yy = 1.0f;
  float cm2de = 0.0f;
} g_tr;
}  // namespace

void stextsize(float& h, int inter) {
  if (inter == 3 || inter == 2) h = plt2blk.textheight;
  else plt2blk.textheight = h;
}
void stextalign(int& j, int inter) {
  if (inter == 3 || inter == 2) j = plt2blk.justif;
  else plt2blk.justif = j;
}
void ssymbolsize(float& s, int inter) {
  if (inter == 3 || inter == 2) s = plt2blk.symbsize;
  else plt2blk.symbsize = s;
}
void sfillstyle(int& s, int inter) {
  if (inter == 3 || inter == 2) s = plt2blk.fillstyle;
  else plt2blk.fillstyle = s;
}

void ssubplot(int&, int) {}
void scm2de() { g_tr.cm2de = 28.35f; }
void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int inter) {
  if (inter == 6 || inter == 7) g_tr = Transform{10.0f, 10.0f, 1.0f, 0.0f, 0.0f, 1.0f, g_tr.cm2de};
  xcm0 = g_tr.xcm0;
  ycm0 = g_tr.ycm0;
  xx = g_tr.xx;
  xy = g_tr.xy;
  yx = g_tr.yx;
  yy = g_tr.yy;
}
void us2de(float* xde, float* yde, const float* xu, const float* yu, int n) {
  for (int i = 0; i < n; ++i) {
    const float x = xu[i], y = yu[i];
    xde[i] = g_tr.cm2de * (g_tr.xx * x + g_tr.xy * y + g_tr.xcm0);
    yde[i] = g_tr.cm2de * (g_tr.yx * x + g_tr.yy * y + g_tr.ycm0);
  }
}
void cm2de(float* xde, float* yde, const float* xcm, const float* ycm, int n) {
  for (int i = 0; i < n; ++i) {
    const float x = xcm[i], y = ycm[i];
    xde[i] = g_tr.cm2de * x;
    yde[i] = g_tr.cm2de * y;
  }
}
void lengthcm2de(float& lde, float lcm) { lde = lcm * 28.35f; }

}  // namespace qor
