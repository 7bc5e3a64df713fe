// sdr2ap -- azimuth and plunge of the slip vector of faults given by strike,
// dip and rake ("A&R"; radians).
//   out: az in [0, 2pi), pl in [-pi/2, pi/2] (negative: the slip points up).
//   in:  s, d, r; outputs may be the input arrays.
//   The slip is column 1 of the eu2se123 frame of (s, d, -r) for dips in
//   [0, pi/2]: plunge -asin(sin r sin d); the horizontal projection makes
//   the angle Dazim = -+acos(cos r / cos pl) with the strike (up-dip side
//   for sin r > 0).  A quotient that rounding puts beyond +-1 is reported and
//   Dazim clamped.
//   Reads: anglerad, iocom.   Writes: nothing.
//   Reports: information frame (|Q| <= 1.0001) or error block.
#include <cmath>

#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kSdr2ap{"sdr2ap", " 1.1", "24-11-2009"};
// Up to this much beyond 1 the quotient is only rounding: an information.
constexpr float kRoundingLimit = 1.0001f;

void report_quotient(int index, float r, float d, float pl, float q, float dazim) {
  const bool rounding = std::fabs(q) <= kRoundingLimit;
  if (rounding) {
    submenuhead(kSdr2ap);
  } else {
    errorhead(kSdr2ap);
  }
  out1x("index  = " + fmt_i(index, 5));
  out1x("rake   = " + fmt_f(deg(r), 8, 3));
  out1x("dip    = " + fmt_f(deg(d), 8, 3));
  out1x("plunge = " + fmt_f(deg(pl), 8, 3));
  out1x("Q = cos(Dazim) = cos(rake)/cos(plunge)");
  out1x("Q = " + fmt_f(q, 10, 6));
  out1x(q > 1.0f ? "==> Q > +1" : "==> Q < -1");
  out1x("==> Setting Dazim = " + fmt_f(deg(dazim), 8, 3));
  if (rounding) {
    menutail();
  } else {
    errortail00();
  }
}

}  // namespace

void sdr2ap(float* az, float* pl, const float* s, const float* d, const float* r, int n) {
  if (n <= 0) return;
  for (int i = 0; i < n; ++i) {
    const float si = s[i];
    const float di = d[i];
    const float ri = r[i];
    const float sinr = std::sin(ri);
    const float plunge = -std::asin(sinr * std::sin(di));
    const float cpl = std::cos(plunge);
    float azimuth;
    if (cpl == 0.0f) {
      azimuth = 0.0f;
    } else {
      const float q = std::cos(ri) / cpl;
      float dazim;
      if (std::fabs(q) <= 1.0f) {
        dazim = sinr > 0.0f ? -std::acos(q) : std::acos(q);
      } else if (std::fabs(q) > 1.0f) {
        if (q > 1.0f) {
          dazim = 0.0f;
        } else {
          dazim = sinr > 0.0f ? -anglerad.pi : anglerad.pi;
        }
        report_quotient(i + 1, ri, di, plunge, q, dazim);
      } else {
        dazim = q;  // NaN rake or dip: no direction
      }
      azimuth = si + dazim;
    }
    az[i] = azimuth;
    pl[i] = plunge;
  }
  modulr(az, az, anglerad.twopi, n);
}

}  // namespace qor
