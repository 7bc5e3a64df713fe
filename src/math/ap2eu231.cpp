// ap2eu231 -- Euler angles of tensors given by the azimuth and plunge of S1
// and S2 (radians).
//   out: theta in [0, 2pi), phi in [0, pi], psi (about [-pi, pi]) such that
//        the eu2se231 frame has S1 exactly on (az1, pl1) and S2 along
//        (az2, pl2) up to sign.
//   in:  az1, pl1; az2, pl2 are normalised in the caller's arrays (plunge
//        into [-pi/2, pi/2], azimuth turned by pi where the plunge folds).
//   theta and phi may be the arrays az1 and pl1, psi the array az2.
//   psi comes from the azimuth of S2 while S1 is within pi/3 of the
//   vertical, from its plunge when S1 is flatter, so that the divisor is
//   never small for S1 plunging down.  The arc sine's argument is clamped:
//   axes far from perpendicular (or S1 nearly vertical upward) would put it
//   beyond +-1.
//   Reads: anglerad.   Writes: nothing.   Reports: none.
#include <algorithm>
#include <cmath>

#include "math/math.hpp"

namespace qor {

void ap2eu231(float* theta, float* phi, float* psi, const float* az1, const float* pl1, float* az2,
              float* pl2, int n, int ndim) {
  n = std::min(n, ndim);
  if (n <= 0) return;
  const float pi = anglerad.pi;
  const float pi_2 = anglerad.pi_2;
  const float pi_3 = anglerad.pi_3;
  const float twopi = anglerad.twopi;

  // S1 = R column 3 = line of azimuth theta - pi/2 and plunge pi/2 - phi.
  for (int i = 0; i < n; ++i) {
    const float a = az1[i];
    const float p = pl1[i];
    theta[i] = a - anglerad.pi3_2;
    phi[i] = pi_2 - p;
  }
  moducr(phi, phi, twopi, n);
  for (int i = 0; i < n; ++i) {
    if (phi[i] < 0.0f) {
      phi[i] = -phi[i];
      theta[i] = theta[i] + pi;
    }
  }
  modulr(theta, theta, twopi, n);

  // The S2 line with its plunge in [-pi/2, pi/2].
  moducr(pl2, pl2, twopi, n);
  for (int i = 0; i < n; ++i) {
    if (pl2[i] > pi_2) {
      pl2[i] = pi - pl2[i];
      az2[i] = az2[i] + pi;
    } else if (pl2[i] < -pi_2) {
      pl2[i] = -pi - pl2[i];
      az2[i] = az2[i] + pi;
    }
  }

  // psi puts R column 1 along S2.
  for (int i = 0; i < n; ++i) {
    const float a2 = az2[i];
    const float p2 = pl2[i];
    const float th = theta[i];
    const float ph = phi[i];
    float dz = a2 - th;
    moducr(&dz, &dz, twopi, 1);
    const bool use_azimuth = ph <= pi_3;
    float ps;
    if (use_azimuth) {
      const float a = std::atan(std::tan(a2 - th) / std::cos(ph));
      if (std::fabs(dz) <= pi_2) {
        ps = a;
      } else if (p2 >= 0.0f) {
        ps = a + pi;
      } else {
        ps = a - pi;
      }
    } else {
      const float b = std::asin(std::clamp(std::sin(p2) / std::sin(ph), -1.0f, 1.0f));
      if (std::fabs(dz) <= pi_2) {
        ps = b;
      } else if (p2 >= 0.0f) {
        ps = pi - b;
      } else {
        ps = -pi - b;
      }
    }
    psi[i] = ps;
  }
}

}  // namespace qor
