// TEMPORARY -- stand-ins of the coordinate routines, text setters and
// drawing primitives the axis drawers use, until the plot layers below
// bring them.  One current subplot only; no range checks, no messages.
// Delete this pair (pending_axes_deps.hpp/.cpp) when the real ones arrive.
#pragma once

#include <string_view>

namespace qor {

void stextsize(float& textheight, int inter);
void stextangle(float& textangle, int inter);
void stextalign(int& justif, int inter);

void us2cm(float* xcm, float* ycm, const float* xu, const float* yu, int n);
void splotunits(float* v0tow, float* vtow, int imat, int inter);
void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int inter);
void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax,
             float& yumin, float& yumax, int& ixy, int inter);

void usline(const float* x, const float* y, int n);
void cmline(const float* xcm, const float* ycm, int n);
void cmtext2(float xcm, float ycm, std::string_view text);

}  // namespace qor
