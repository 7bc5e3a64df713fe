// TEMPORARY -- stand-ins of the drawing primitives the axis drawers use,
// until the plot layer below brings them: no chunking, no messages.  Delete this pair (pending_axes_deps.hpp/.cpp) when the real
// ones arrive.
#pragma once

#include <string_view>

namespace qor {

void usline(const float* x, const float* y, int n);
void cmline(const float* xcm, const float* ycm, int n);
void cmtext2(float xcm, float ycm, std::string_view text);

}  // namespace qor
