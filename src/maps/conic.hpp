// conic -- the power of the Lambert conformal conics (lcc2, lcce2).
#pragma once

#include <cmath>
#include <limits>

namespace qor {

// conic_power -- base^n for the distance of a parallel from the apex.  A
// base that is not above 0 (the pole away from the apex, where single
// precision may even make the tangent negative) or not finite counts as
// +infinity; a power that is infinite becomes 1.0e20.  A NaN base stays NaN.
inline float conic_power(float base, float n) {
  if (!std::isnan(base) && !(base > 0.0f && base < std::numeric_limits<float>::infinity())) {
    base = std::numeric_limits<float>::infinity();
  }
  const float t = std::pow(base, n);
  return std::isinf(t) ? 1.0e20f : t;
}

}  // namespace qor
