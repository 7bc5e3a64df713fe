// trigoset -- the angle constants of the run.
//   Fills trig, anglerad, angleradi, anglerads in single precision, in the
//   order below (each value is the rounded result of the operation shown);
//   prints its head and two initialisation lines, whatever the output levels.
//   Reads: iocom.   Writes: trig, anglerad, angleradi, anglerads.
#include <cmath>

#include "math/math.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

Trig trig;
Anglerad anglerad;
Angleradi angleradi;
Anglerads anglerads;

namespace {
constexpr Ident kTrigoset{"trigoset", " 7.2", "2012-05-04"};
constexpr float kShift = 1.0e-5f;  // the margin of angleradi / anglerads
}  // namespace

void trigoset() {
  submenuhead(kTrigoset);
  out1x("Initializing trig record");
  trig.pi_2 = std::acos(0.0f);
  trig.pi = 2.0f * trig.pi_2;
  trig.pi_4 = trig.pi_2 / 2.0f;
  trig.degrad = trig.pi_2 / 90.0f;
  trig.pi_2_lo = trig.pi_2 - kShift;
  trig.pi_2_hi = trig.pi_2 + kShift;

  out1x("Initializing anglerad record");
  const float pi = trig.pi;
  anglerad.pi = pi;
  anglerad.pi_2 = pi / 2.0f;
  anglerad.pi_3 = pi / 3.0f;
  anglerad.pi_4 = pi / 4.0f;
  anglerad.pi3_4 = (pi * 3.0f) / 4.0f;
  anglerad.pi3_2 = (pi * 3.0f) / 2.0f;
  anglerad.twopi = pi * 2.0f;

  angleradi.pi_4 = anglerad.pi_4 - kShift;
  angleradi.pi_3 = anglerad.pi_3 - kShift;
  angleradi.pi_2 = anglerad.pi_2 - kShift;
  angleradi.pi3_4 = anglerad.pi3_4 - kShift;
  angleradi.pi = anglerad.pi - kShift;
  angleradi.pi3_2 = anglerad.pi3_2 - kShift;
  angleradi.twopi = anglerad.twopi - kShift;

  anglerads.pi_4 = anglerad.pi_4 + kShift;
  anglerads.pi_3 = anglerad.pi_3 + kShift;
  anglerads.pi_2 = anglerad.pi_2 + kShift;
  anglerads.pi3_4 = anglerad.pi3_4 + kShift;
  anglerads.pi = anglerad.pi + kShift;
  anglerads.pi3_2 = anglerad.pi3_2 + kShift;
  anglerads.twopi = anglerad.twopi + kShift;

  anglerad.degrad = pi / 180.0f;
  anglerad.raddeg = 180.0f / pi;
}

}  // namespace qor
