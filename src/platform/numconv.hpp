// numconv -- float-to-integer conversions with a defined result everywhere.
//   saturating_trunc  truncation towards zero, as Fortran INT; NaN gives 0,
//                     values beyond the int range give INT_MIN / INT_MAX.
//   saturating_nint   rounding to the nearest integer, halves away from zero,
//                     as Fortran NINT; same saturation rules.
#pragma once

#include <climits>
#include <cmath>

namespace qor {

inline int saturating_trunc(float x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483648.0f) return INT_MAX;
  if (x < -2147483648.0f) return INT_MIN;
  return static_cast<int>(x);
}

inline int saturating_trunc(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483648.0) return INT_MAX;
  if (x <= -2147483649.0) return INT_MIN;
  return static_cast<int>(x);
}

inline int saturating_nint(float x) {
  if (std::isnan(x)) return 0;
  return saturating_trunc(std::round(x));
}

}  // namespace qor
