// params -- the projection state records and the constants derived from the
// projection parameters for the spherical Albers, Bonne, Lambert conformal
// conic and perspective projections.
//   Reads: llpparam.lat1, lat2, angle1; anglerad.
//   Writes: llpparam.pconst1..pconst3.   Reports: none.
#include <cmath>

#include "maps/maps.hpp"
#include "math/math.hpp"

namespace qor {

Llpparam llpparam;
Projtype projtype;
Llorig llorig;

void salbesph2() {
  const float n = std::sin(llpparam.lat1);
  llpparam.pconst1 = n;
  llpparam.pconst2 = std::cos(llpparam.lat1);
  llpparam.pconst3 = 1.0f + n * n;
}

// lat1 = 0 gives an infinite cotangent: bonnesph2 draws the limit then.
void sbonnesph2() {
  llpparam.pconst1 = std::cos(llpparam.lat1) / std::sin(llpparam.lat1);
  llpparam.pconst2 = llpparam.pconst1 + llpparam.lat1;
}

// Two equal parallels make the quotient of logarithms 0/0; its limit is the
// cone tangent along that parallel, n = sin lat1, with F by the same law.
void slcc2() {
  const float lat1 = llpparam.lat1;
  const float lat2 = llpparam.lat2;
  const float t1 = std::tan(anglerad.pi_4 + lat1 / 2.0f);
  const float t2 = std::tan(anglerad.pi_4 + lat2 / 2.0f);
  const float n = lat1 == lat2 ? std::sin(lat1)
                               : std::log(std::cos(lat1) / std::cos(lat2)) / std::log(t2 / t1);
  llpparam.pconst1 = n;
  llpparam.pconst2 = std::cos(lat1) * std::pow(t1, n) / n;
}

void spers2() {
  llpparam.pconst1 = std::sin(llpparam.angle1 / 2.0f);
  llpparam.pconst2 = std::cos(llpparam.angle1 / 2.0f);
}

}  // namespace qor
