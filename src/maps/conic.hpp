// conic -- the power of the Lambert conformal conics (lcc2, lcce2).
#pragma once

#include <cmath>
#include <limits>

namespace qor {

// conic_power -- base^n for the distance of a parallel from the apex.  The
// base is tan(pi/4 - phi/2) (times the ellipsoid's factor): 0 at the north
// pole, +infinity at the south pole, where single precision makes the
// tangent negative instead; a negative base counts as +infinity.  A power
// that is infinite (the pole away from the apex) becomes 1.0e20: far off but
// finite.  A base of exactly 0 stays 0 (0^n: the apex for n > 0, the far
// pole for n < 0).  A NaN base stays NaN.
inline float conic_power(float base, float n) {
  if (base < 0.0f) base = std::numeric_limits<float>::infinity();
  const float t = std::pow(base, n);
  return std::isinf(t) ? 1.0e20f : t;
}

}  // namespace qor
