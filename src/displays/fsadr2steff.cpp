// fsadr2steff -- the principal stress axes under which one fault plane is
// optimally oriented for its slip, for a friction angle phi.
//   out: azsr[0..2]  azimuths of S1, S2, S3, radians in (-pi, pi]
//        plsr[0..2]  plunges, radians, positive downward
//   in:  az, dip, rake  the plane and its slip (strike, dip to the right,
//        rake positive up-dip), radians; phi the friction angle, radians
//
//   sg0 = Rz(az) Rx(dip) Rz(-rake) Ry(phi/2 - pi/4), its columns S1, S2, S3
//   (frame x north, y east, z down).  The first three factors are the fault
//   frame [slip, in-plane normal to the slip, downward normal]; the last
//   turns slip and normal about the middle axis, so that with
//   a = pi/4 - phi/2:  S1 = cos a slip + sin a normal, S2 unchanged,
//   S3 = -sin a slip + cos a normal.  With phi = 0, S1 = P, S2 = B, S3 = T.
//   The products are taken in this order, in single precision.
//
//   Nothing is reduced afterwards: an azimuth stays in (-pi, pi] and an axis
//   pointing up keeps its negative plunge (its column's sense).  The third
//   component is held to [-1, 1] before the arcsine: rounding can carry it
//   just past 1 for a vertical axis.
//   Reads: anglerad.   Writes: nothing.   Reports: none.
#include <algorithm>
#include <cmath>

#include "displays/displays.hpp"
#include "math/math.hpp"

namespace qor {

void fsadr2steff(float* azsr, float* plsr, float az, float dip, float rake, float phi) {
  const float b = phi / 2.0f - anglerad.pi_4;
  Mat3 r1, r2, r3, r4, t1, t2, sg0;
  zrot(r1, -rake);
  xrot(r2, dip);
  zrot(r3, az);
  yrot(r4, b);
  m33x33(t1, r1, r4);
  m33x33(t2, r2, t1);
  m33x33(sg0, r3, t2);
  for (int i = 1; i <= 3; ++i) {
    xy2t(&azsr[i - 1], &sg0(1, i), &sg0(2, i), 1);
    plsr[i - 1] = std::asin(std::clamp(sg0(3, i), -1.0f, 1.0f));
  }
}

}  // namespace qor
