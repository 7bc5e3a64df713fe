// TEMPORARY -- see pending_axes_deps.hpp.
#include "plot/pending_axes_deps.hpp"

#include <vector>

#include "plot/device.hpp"

namespace qor {

void usline(const float* x, const float* y, int n) {
  // A count below 1 draws nothing, and it keeps the size_t cast below from turning a negative n
  // into a huge allocation.
  if (n < 1) return;
  std::vector<float> xd(static_cast<std::size_t>(n)), yd(static_cast<std::size_t>(n));
  // All n points go into fresh device buffers, so the caller's arrays stay untouched, and one
  // deline call strokes the whole line.
  us2de(xd.data(), yd.data(), x, y, n);
  deline(xd.data(), yd.data(), n);
}

void cmline(const float* xcm, const float* ycm, int n) {
  if (n < 1) return;
  std::vector<float> xd(static_cast<std::size_t>(n)), yd(static_cast<std::size_t>(n));
  cm2de(xd.data(), yd.data(), xcm, ycm, n);
  deline(xd.data(), yd.data(), n);
}

void cmtext2(float xcm, float ycm, std::string_view text) {
  float xd = 0.0f;
  float yd = 0.0f;
  cm2de(&xd, &yd, &xcm, &ycm, 1);
  detext2(xd, yd, text);
}

}  // namespace qor
