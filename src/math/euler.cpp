// euler -- frames from Euler angles, and normalised Euler triples.
//   eu2se123    fault frame: columns of R = Rz(theta) Rx(phi) Rz(psi) in order
//   eu2se231    tensor frame: S1 = R col 3, S2 = R col 1, S3 = R col 2
//   eu2neu      same rotation with theta in [0, 2pi), phi in [0, pi], psi in (-pi, pi]
//   eu2s13upeu  same tensor with S1 and S3 pointing down
//   Reads: anglerad.   Writes: nothing.   Reports: none.
#include <algorithm>
#include <cmath>

#include "math/math.hpp"

namespace qor {

namespace {

// The nine entries of R, products formed left to right from the
// single-precision sines and cosines.
struct Rzxz {
  float r11, r21, r31, r12, r22, r32, r13, r23, r33;
};

Rzxz euler_matrix(float theta, float phi, float psi) {
  const float ct = std::cos(theta);
  const float st = std::sin(theta);
  const float cf = std::cos(phi);
  const float sf = std::sin(phi);
  const float cp = std::cos(psi);
  const float sp = std::sin(psi);
  Rzxz r;
  r.r11 = ct * cp - st * cf * sp;
  r.r21 = st * cp + ct * cf * sp;
  r.r31 = sf * sp;
  r.r12 = -ct * sp - st * cf * cp;
  r.r22 = -st * sp + ct * cf * cp;
  r.r32 = sf * cp;
  r.r13 = st * sf;
  r.r23 = -ct * sf;
  r.r33 = cf;
  return r;
}

void put_column(float* f, float x, float y, float z) {
  f[0] = x;
  f[1] = y;
  f[2] = z;
}

}  // namespace

// eu2se123 -- frame of a fault from (strike, dip, -rake): column 1 the slip
// vector, column 2 = column 3 x column 1, column 3 the downward normal.
void eu2se123(float* se, const float* theta, const float* phi, const float* psi, int n, int ndim) {
  n = std::min(n, ndim);
  for (int i = 0; i < n; ++i) {
    const Rzxz r = euler_matrix(theta[i], phi[i], psi[i]);
    float* f = se + 9 * i;
    put_column(f, r.r11, r.r21, r.r31);
    put_column(f + 3, r.r12, r.r22, r.r32);
    put_column(f + 6, r.r13, r.r23, r.r33);
  }
}

// eu2se231 -- frame of a tensor: S1 = R col 3, S2 = R col 1, S3 = R col 2.
void eu2se231(float* se, const float* theta, const float* phi, const float* psi, int n, int ndim) {
  n = std::min(n, ndim);
  for (int i = 0; i < n; ++i) {
    const Rzxz r = euler_matrix(theta[i], phi[i], psi[i]);
    float* f = se + 9 * i;
    put_column(f, r.r13, r.r23, r.r33);
    put_column(f + 3, r.r11, r.r21, r.r31);
    put_column(f + 6, r.r12, r.r22, r.r32);
  }
}

// eu2neu -- uses Rz(theta + pi) Rx(-phi) Rz(psi + pi) = R: a phi beyond pi
// is folded back.  A theta of exactly pi with a folded phi becomes 2pi.
void eu2neu(float* theta, float* phi, float* psi, int n) {
  if (n <= 0) return;
  const float pi = anglerad.pi;
  const float twopi = anglerad.twopi;
  na2pin(theta, theta, n);
  na2pin(phi, phi, n);
  for (int i = 0; i < n; ++i) {
    if (phi[i] > pi) {
      phi[i] = twopi - phi[i];
      theta[i] = theta[i] > pi ? theta[i] - pi : theta[i] + pi;
      psi[i] = psi[i] + pi;
    }
  }
  napin(psi, psi, n);
}

// eu2s13upeu -- on a triple normalised by eu2neu.  The first flip negates
// S1 and S2 (note theta >= pi here, > pi in eu2neu), the second S2 and S3.
void eu2s13upeu(float* theta, float* phi, float* psi, int n) {
  const float pi = anglerad.pi;
  const float pi_2 = anglerad.pi_2;
  for (int i = 0; i < n; ++i) {
    if (phi[i] > pi_2) {
      phi[i] = pi - phi[i];
      theta[i] = theta[i] >= pi ? theta[i] - pi : theta[i] + pi;
      psi[i] = -psi[i];
    }
    if (psi[i] < -pi_2) {
      psi[i] = psi[i] + pi;
    } else if (psi[i] > pi_2) {
      psi[i] = psi[i] - pi;
    }
  }
}

}  // namespace qor
