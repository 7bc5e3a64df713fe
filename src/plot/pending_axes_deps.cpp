// TEMPORARY -- see pending_axes_deps.hpp.
#include "plot/pending_axes_deps.hpp"

#include <vector>

#include "plot/device.hpp"

namespace qor {

namespace {

struct PendingState {
  float textheight = 0.5f;
  float textangle = 0.0f;
  int justif = -1;
  float o[2] = {10.0f, 10.0f};       // user -> cm origin
  float m[4] = {1.0f, 0.0f, 0.0f, 1.0f};  // user -> cm matrix, column by column
  float box[9] = {};                 // last box form stored
  int ixy = 0;
};
PendingState g;

constexpr float kCm2pt = 28.35f;

template <class T>
void setter(T& v, T& field, int inter) {
  if (inter == 2 || inter == 3) v = field;
  if (inter >= 0 && inter <= 5) field = v;
}

}  // namespace

void stextsize(float& textheight, int inter) { setter(textheight, g.textheight, inter); }
void stextangle(float& textangle, int inter) { setter(textangle, g.textangle, inter); }
void stextalign(int& justif, int inter) { setter(justif, g.justif, inter); }

void us2cm(float* xcm, float* ycm, const float* xu, const float* yu, int n) {
  for (int i = 0; i < n; ++i) {
    const float x = g.o[0] + g.m[0] * xu[i] + g.m[2] * yu[i];
    const float y = g.o[1] + g.m[1] * xu[i] + g.m[3] * yu[i];
    xcm[i] = x;
    ycm[i] = y;
  }
}

void splotunits(float* v0tow, float* vtow, int imat, int inter) {
  if ((inter != 2 && inter != 3) || (imat != 1 && imat != 3)) return;
  const float f = imat == 3 ? kCm2pt : 1.0f;
  for (int i = 0; i < 2; ++i) v0tow[i] = f * g.o[i];
  for (int i = 0; i < 4; ++i) vtow[i] = f * g.m[i];
}

void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int inter) {
  if (inter == 2 || inter == 3) {
    xcm0 = g.o[0];
    ycm0 = g.o[1];
    xx = g.m[0];
    yx = g.m[1];
    xy = g.m[2];
    yy = g.m[3];
  }
  g.o[0] = xcm0;
  g.o[1] = ycm0;
  g.m[0] = xx;
  g.m[1] = yx;
  g.m[2] = xy;
  g.m[3] = yy;
}

void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax,
             float& yumin, float& yumax, int& ixy, int inter) {
  float* v[8] = {&xcm0, &ycm0, &xlcm, &ylcm, &xumin, &xumax, &yumin, &yumax};
  if (inter == 2 || inter == 3) {
    for (int i = 0; i < 8; ++i) *v[i] = g.box[i];
    ixy = g.ixy;
    return;
  }
  for (int i = 0; i < 8; ++i) g.box[i] = *v[i];
  g.ixy = ixy;
  const float sx = xlcm / (xumax - xumin);
  const float sy = ylcm / (yumax - yumin);
  g.m[0] = sx;
  g.m[1] = 0.0f;
  g.m[2] = 0.0f;
  g.m[3] = sy;
  g.o[0] = xcm0 - sx * xumin;
  g.o[1] = ycm0 - sy * yumin;
}

void usline(const float* x, const float* y, int n) {
  if (n < 1) return;
  std::vector<float> xc(static_cast<std::size_t>(n)), yc(static_cast<std::size_t>(n));
  us2cm(xc.data(), yc.data(), x, y, n);
  cmline(xc.data(), yc.data(), n);
}

void cmline(const float* xcm, const float* ycm, int n) {
  if (n < 1) return;
  std::vector<float> xd(static_cast<std::size_t>(n)), yd(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    xd[static_cast<std::size_t>(i)] = kCm2pt * xcm[i];
    yd[static_cast<std::size_t>(i)] = kCm2pt * ycm[i];
  }
  deline(xd.data(), yd.data(), n);
}

void cmtext2(float xcm, float ycm, std::string_view text) { detext2(kCm2pt * xcm, kCm2pt * ycm, text); }

}  // namespace qor
