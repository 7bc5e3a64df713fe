// m33corth2 -- lists the 3x3 matrices i1..i2 of v whose columns are not
// mutually orthogonal.
//   in:  v, matrices of 9 floats (matrix k at v + 9*(k-1)); i1, i2;
//        tol1 (listed beyond it), tol2 (warning block beyond it).
//   out: nbad = 0 all pairs within tol1, 1 some beyond tol1, 2 some beyond tol2.
//   The angle printed is acos of the plain scalar product (unit columns
//   assumed); a product that is beyond +-1 prints as 0 or 180 degrees.
//   Reads: anglerad, iocom.   Writes: nothing.
//   Reports: its own frame (head, lines, tail); warning blocks inside it.
#include <algorithm>
#include <cmath>

#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {
constexpr Ident kM33corth{"m33corth", " 7.0", "21-04-2009"};
}  // namespace

void m33corth2(const float* v, int i1, int i2, float tol1, float tol2, int& nbad) {
  nbad = 0;
  submenuhead(kM33corth);
  out1x("Checking [V1,V2,V3] orthogonality");
  static const char* const kPairText[3] = {"angle (V1,V2) =", "angle (V1,V3) =", "angle (V2,V3) ="};
  static const int kPairCols[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  for (int k = i1; k <= i2; ++k) {
    const float* m = v + 9 * static_cast<long>(k - 1);
    float dots[3];
    for (int j = 0; j < 3; ++j) {
      scalprodn(&dots[j], m + 3 * kPairCols[j][0], m + 3 * kPairCols[j][1], 3, 1);
    }
    bool any1 = false;
    bool any2 = false;
    for (float dj : dots) {
      any1 = any1 || std::fabs(dj) > tol1;
      any2 = any2 || std::fabs(dj) > tol2;
    }
    if (!any1) continue;
    if (any2) {
      warninghead(kM33corth);
    } else {
      out1x("---------------------------");
    }
    out1x("matrix number = " + fmt_i(k, 4));
    for (int j = 0; j < 3; ++j) {
      const float dj = dots[j];
      if (!(std::fabs(dj) > tol1)) continue;
      const float angle = deg(std::acos(std::clamp(dj, -1.0f, 1.0f)));
      out1x(std::string(kPairText[j]) + " " + fmt_f(angle, 8, 3));
      if (std::fabs(dj) > tol2) {
        nbad = 2;
      } else {
        nbad = std::max(nbad, 1);
      }
    }
    if (any2) warningtail00();
  }
  out1x("Done");
  menutail();
}

}  // namespace qor
