// se1232eu, se2312eu -- Euler angles back from fault and tensor frames.
//   out: theta, phi, psi (theta, psi in (-pi, pi], phi in [0, pi]).
//   in:  se, frames (3,3,ndim); a z entry beyond +-1 is reset to +-1 in the
//        caller's frame after a report.
//   The z entry c of the frame's Euler z axis (se(3,3) of a fault frame,
//   se(3,1) = S1 of a tensor frame) decides the case:
//     |c| < 1   regular: phi = acos(c), theta and psi from the polar angles
//               of the third column and third row of R, divided by sin(phi);
//     c >= 1    vertical downward: theta = 0, the whole horizontal rotation
//               goes into psi;  c <= -1 likewise, upward;
//     NaN       theta = phi = psi = 0, error report.
//   Resets within 8 ulps of +-1 are warnings, beyond that errors.
//   Reads: anglerad, iocom.   Writes: the caller's frame entry (reset).
//   Reports: warning / error blocks (identities below).
#include <algorithm>
#include <cmath>
#include <string>

#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

// 1 + 8 * 2^-23: how far rounding may put a unit vector's entry beyond 1.
constexpr float kResetTolerance = 1.00000095f;

// Which columns of the stored frame carry the columns 1, 2, 3 of R, and the
// texts of the reports.
struct FrameKind {
  Ident ident;
  int kx, ky, kz;            // stored column (1..3) of R columns 1, 2, 3
  const char* vertical;      // "Vertical s3"
  const char* entry;         // "se(3,3)"
};

constexpr FrameKind kFault{{"se1232eu", " 3.0", "2011-11-04"}, 1, 2, 3, "Vertical s3", "se(3,3)"};
constexpr FrameKind kTensor{{"se2312eu", " 1.2", "2011-11-04"}, 2, 3, 1, "Vertical s1", "se(3,1)"};

float& at(float* f, int row, int col) { return f[(col - 1) * 3 + (row - 1)]; }

void report_reset(const FrameKind& k, int index, float c, float reset) {
  const std::string entry = k.entry;
  const bool warning = c > 0.0f ? c <= kResetTolerance : c >= -kResetTolerance;
  if (warning) {
    warninghead(k.ident);
  } else {
    errorhead(k.ident);
  }
  out1x("data number = " + fmt_i(index, 6));
  out1x(k.vertical);
  if (c > 0.0f) {
    out1x("1 < " + entry + " = " + fmt_f(c, 8, 5) + (warning ? " < 1+eps" : ""));
  } else if (warning) {
    out1x("-1-eps < " + entry + " = " + fmt_f(c, 8, 5) + " < -1");
  } else {
    out1x(entry + " = " + fmt_f(c, 8, 5) + " < -1");
  }
  out1x("===> reset " + entry + " = " + fmt_f(reset, 8, 5));
  if (warning) {
    warningtail00();
  } else {
    errortail00();
  }
}

void report_nan(const FrameKind& k, int index, float c) {
  const std::string entry = k.entry;
  errorhead(k.ident);
  out1x("FAILED TEST");
  out1x("COULD NOT LOCATE " + entry + " IN [-1,1]");
  out1x("data number = " + fmt_i(index, 6));
  out1x(entry + " = " + fmt_f(c, 8, 5));
  out1x("=> SETTING ARBITRARY VALUES:");
  out1x("theta = " + fmt_f(0.0f, 8, 5));
  out1x("phi   = " + fmt_f(0.0f, 8, 5));
  out1x("psi   = " + fmt_f(0.0f, 8, 5));
  errortail00();
}

void frames_to_euler(const FrameKind& k, float* theta, float* phi, float* psi, float* se, int n,
                     int ndim) {
  n = std::min(n, ndim);
  for (int i = 0; i < n; ++i) {
    float* f = se + 9 * i;
    float& cz = at(f, 3, k.kz);
    const float c = cz;
    float th, ph, ps;
    if (std::fabs(c) < 1.0f) {
      ph = std::acos(c);
      const float s = std::sqrt(1.0f - c * c);
      th = panglerad(-at(f, 2, k.kz) / s, at(f, 1, k.kz) / s);
      ps = panglerad(at(f, 3, k.ky) / s, at(f, 3, k.kx) / s);
    } else if (c >= 1.0f) {
      if (c > 1.0f) {
        report_reset(k, i + 1, c, 1.0f);
        cz = 1.0f;
      }
      ph = std::acos(cz);
      th = 0.0f;
      ps = panglerad(at(f, 1, k.kx), at(f, 2, k.kx));
    } else if (c <= -1.0f) {
      if (c < -1.0f) {
        report_reset(k, i + 1, c, -1.0f);
        cz = -1.0f;
      }
      ph = std::acos(cz);
      th = 0.0f;
      ps = panglerad(at(f, 1, k.kx), -at(f, 2, k.kx));
    } else {
      report_nan(k, i + 1, c);
      th = 0.0f;
      ph = 0.0f;
      ps = 0.0f;
    }
    theta[i] = th;
    phi[i] = ph;
    psi[i] = ps;
  }
}

}  // namespace

void se1232eu(float* theta, float* phi, float* psi, float* se, int n, int ndim) {
  frames_to_euler(kFault, theta, phi, psi, se, n, ndim);
}

void se2312eu(float* theta, float* phi, float* psi, float* se, int n, int ndim) {
  frames_to_euler(kTensor, theta, phi, psi, se, n, ndim);
}

}  // namespace qor
