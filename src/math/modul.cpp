// modul -- reduction of periodic values into a fixed interval.
//   modulr   [0, period)              modulro  [origin, origin + period)
//   moducr   (-period/2, period/2]    moduri   integers into [1, period]
//   na2pin   radians [0, 2pi)         napin    radians (-pi, pi]
//   na360    degrees [0, 360)         na180    degrees (-180, 180]
//   na90     axial degrees (-90, 90]
//   All work per element, in place allowed.  The remainder is that of
//   truncating division (sign of the dividend), computed exactly (fmod).
//   Non-finite values are returned unchanged.  A zero period would divide by
//   zero: it is reported in a warning block and the values are copied.
//   Reads: anglerad (na2pin, napin), iocom (reports).   Writes: nothing.
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

void report_zero_period(std::string_view routine, const std::string& period_text) {
  no_action_warning(own_ident(routine), {"period = " + period_text}, 2);
}

bool zero_period(std::string_view routine, float period) {
  if (period != 0.0f) return false;
  report_zero_period(routine, fmt_g(period, 14, 7));
  return true;
}

void copy_values(float* out, const float* in, int n) {
  for (int i = 0; i < n; ++i) out[i] = in[i];
}

// One value into [0, p): x >= p remainder; 0 <= x < p unchanged; x < 0
// remainder plus p unless the remainder is 0 (an exact negative multiple
// gives +0, not p).
float reduce_0p(float x, float p) {
  if (!std::isfinite(x)) return x;
  if (x >= p) return std::fmod(x, p);
  if (x >= 0.0f) return x;
  float r = std::fmod(x, p);
  if (r != 0.0f) return r + p;
  return 0.0f;
}

// One value into (-p/2, p/2]; p itself is copied by the first reduction and
// then shifted to 0, -p/2 goes to +p/2.
float reduce_centered(float x, float p) {
  const float h = p / 2.0f;
  if (-h < x && x <= h) return x;
  if (!std::isfinite(x)) return x;
  float r;
  if (x > p) {
    r = std::fmod(x, p);
  } else if (x >= 0.0f) {
    r = x;
  } else {
    r = std::fmod(x, p);
    r = (r != 0.0f) ? r + p : 0.0f;
  }
  if (r > h) r = r - p;
  return r;
}

}  // namespace

void modulr(float* out, const float* in, float period, int n) {
  if (n <= 0) return;
  if (zero_period("modulr", period)) return copy_values(out, in, n);
  for (int i = 0; i < n; ++i) out[i] = reduce_0p(in[i], period);
}

void modulro(float* out, const float* in, float period, float origin, int n) {
  if (n <= 0) return;
  if (zero_period("modulro", period)) return copy_values(out, in, n);
  for (int i = 0; i < n; ++i) {
    const float x = in[i];
    const float f = x - origin;
    out[i] = std::isfinite(x) && std::isfinite(f) ? reduce_0p(f, period) + origin : x;
  }
}

void moducr(float* out, const float* in, float period, int n) {
  if (n <= 0) return;
  if (zero_period("moducr", period)) return copy_values(out, in, n);
  for (int i = 0; i < n; ++i) out[i] = reduce_centered(in[i], period);
}

void moduri(int* out, const int* in, int period, int n) {
  if (n <= 0) return;
  if (period == 0) {
    report_zero_period("moduri", fmt_i(period, 11));
    for (int i = 0; i < n; ++i) out[i] = in[i];
    return;
  }
  // Worked in 64 bits: INT_MIN / -1 and the final shift cannot overflow.
  const long long p = period;
  for (int i = 0; i < n; ++i) {
    const long long x = in[i];
    long long r;
    if (x > p) {
      r = x - p * (x / p);
      if (r == 0) r = p;
    } else if (x >= 1) {
      r = x;
    } else {
      r = x - p * (x / p) + p;
    }
    out[i] = r > INT_MAX ? INT_MAX : (r < INT_MIN ? INT_MIN : static_cast<int>(r));
  }
}

void na2pin(float* out, const float* in, int n) {
  const float twopi = anglerad.twopi;
  for (int i = 0; i < n; ++i) {
    const float x = in[i];
    if (x >= twopi || x < 0.0f) {
      modulr(&out[i], &in[i], twopi, 1);
    } else {
      out[i] = x;
    }
  }
}

void napin(float* out, const float* in, int n) {
  const float pi = anglerad.pi;
  const float twopi = anglerad.twopi;
  for (int i = 0; i < n; ++i) {
    const float x = in[i];
    if (x > pi || x <= -pi) {
      float r;
      modulr(&r, &x, twopi, 1);
      if (r > pi) r = r - twopi;
      out[i] = r;
    } else {
      out[i] = x;
    }
  }
}

void na360(float& a) {
  if (a >= 360.0f || a < 0.0f) modulr(&a, &a, 360.0f, 1);
}

void na180(float& a) {
  if (a > 180.0f || a <= -180.0f) {
    modulr(&a, &a, 360.0f, 1);
    if (a > 180.0f) a = a - 360.0f;
  }
}

void na90(float& a) {
  // Reduced by steps of 180, as the angle is usually within a turn or two;
  // beyond 1e6 the steps would take long: a remainder comes first.
  constexpr float kStepLimit = 1.0e6f;
  if (!std::isfinite(a)) return;
  if (std::fabs(a) > kStepLimit) a = std::fmod(a, 180.0f);
  for (;;) {
    while (a > 90.0f) a = a - 180.0f;
    if (a > -90.0f) return;
    a = a + 180.0f;
  }
}

}  // namespace qor
