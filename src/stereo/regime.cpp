// regime -- the tectonic-regime frame: its axis settings (srepyregime), the
// frame (repyregime) and the regime index Gamma (yregime1).
//
// Gamma over r0 for the principal axis closest to vertical:
//   S1  1 - r0 (0 to 1)     S2  1 + r0 (1 to 2)     S3  3 - r0 (2 to 3)
// The band box left of the diagram box is cut into three equal bands, S1 at
// the bottom; its title "Sv" stands 1.6 x the annotation size (cm) from the
// box, as far as an annotated side's label stands from its box.
#include <string>

#include "platform/numtext.hpp"
#include "plot/axes.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"

namespace qor {

Yregframw yregframw;

namespace {

constexpr Ident kSrepyregime{"srepyregime", " 1.1", "2012-06-05"};
constexpr Ident kYregime1{"yregime1", " 2.1", "2012-06-05"};

constexpr float kUnknownRegime = -0.2f;  // below the frame (Gamma 0 is its bottom)

// One axis through the older editor: its user range starts as a copy of
// the annotation range and what is typed for it is dropped.
void edit_axis(std::string_view title, float& a1, float& a2, float& inc, float& size,
               std::string& label, int& ndig, int& nsub) {
  out1x(rule(26));
  out1x(title);
  out1x(rule(26));
  float user1 = a1;
  float user2 = a2;
  m1baxis(user1, user2, a1, a2, inc, size, label, ndig, nsub);
}

}  // namespace

void srepyregime(float& xa1, float& xa2, float& xainc, std::string& xtitle, int& nxdig,
                 float& xasize, int& nxsub, float& ya1, float& ya2, float& yainc,
                 std::string& ytitle, int& nydig, float& yasize, int& nysub, int inter) {
  Yregframw& r = yregframw;
  if (inter == 2 || inter == 3) {
    xa1 = r.xa1, xa2 = r.xa2, xainc = r.xainc, xtitle = r.xtitle, nxdig = r.nxdig;
    xasize = r.xasize, nxsub = r.nxsub;
    ya1 = r.ya1, ya2 = r.ya2, yainc = r.yainc, ytitle = r.ytitle, nydig = r.nydig;
    yasize = r.yasize, nysub = r.nysub;
  } else if (inter == 4 || inter == 5) {
    submenuhead(kSrepyregime);
    out1x("INITIALIZING TECTONIC REGIMER FRAME PARAMETERS");
    xa1 = 0.0f, xa2 = 1.0f, xainc = 1.0f, xtitle = "r0", nxdig = 1, xasize = 0.5f, nxsub = 3;
    ya1 = 0.0f, ya2 = 3.0f, yainc = 1.0f, ytitle = "Tectonic regime", nydig = 0;
    yasize = 0.5f, nysub = 3;
  }
  if (inter % 2 == 0) {
    for (;;) {
      submenuhead(kSrepyregime);
      out1x("r0 - Gamma BOX AXIS SET UP");
      out1x(rule(43));
      out1x("Horizontal  r0 axis .......100");
      out1x("Vertical Gamma axis .......200");
      out1x(rule(43));
      out1x("EXIT .......................99");
      menutail();
      int ans = 99;
      int ierr = 0;
      inintegdef(ans, "your choice", 99, ierr);
      if (ans == 99) break;
      if (ans == 100) {
        edit_axis(" X = r0 AXIS PARAMETERS", xa1, xa2, xainc, xasize, xtitle, nxdig, nxsub);
      } else if (ans == 200) {
        edit_axis(" Y = gamma AXIS PARAMETERS", ya1, ya2, yainc, yasize, ytitle, nydig, nysub);
      }
    }
  }
  r.xa1 = xa1, r.xa2 = xa2, r.xainc = xainc, r.xtitle = padded(xtitle, 5), r.nxdig = nxdig;
  r.xasize = xasize, r.nxsub = nxsub;
  r.ya1 = ya1, r.ya2 = ya2, r.yainc = yainc, r.ytitle = padded(ytitle, 15), r.nydig = nydig;
  r.yasize = yasize, r.nysub = nysub;
}

void repyregime(float xl, float x1, float x2, float y1, float y2, int itop, int ibot, int ileft,
                int iright) {
  const Yregframw& r = yregframw;
  float height0 = 0.0f, angle0 = 0.0f;
  int justif0 = 0;
  stextsize(height0, 3);
  stextalign(justif0, 3);
  stextangle(angle0, 3);

  const float dy = (y2 - y1) / 3.0f;
  const float yb1 = y1 + dy;
  const float yb2 = y2 - dy;

  usbax5(x1, x2, y1, y2, r.xa1, r.xa2, r.xainc, r.xtitle, r.nxdig, r.xasize, r.nxsub, r.ya1,
         r.ya2, r.yainc, r.ytitle, r.nydig, r.yasize, r.nysub, 0, itop, ibot, 0, iright);
  const float lx[4] = {x1, x2, x1, x2};
  const float ly[4] = {y2, yb2, yb1, y1};
  usline(lx, ly, 4);

  usbax5(xl, x1, y1, y2, r.xa1, r.xa2, r.xainc, r.xtitle, r.nxdig, r.xasize, r.nxsub, r.ya1,
         r.ya2, r.yainc, r.ytitle, r.nydig, r.yasize, r.nysub, 0, 0, 0, ileft, 0);
  for (float yb : {yb2, yb1}) {
    const float bx[2] = {xl, x1};
    const float by[2] = {yb, yb};
    usline(bx, by, 2);
  }

  float height = r.xasize;
  float angle = 0.0f;
  stextsize(height, 1);
  stextangle(angle, 1);
  const float xm = (xl + x1) / 2.0f;
  const float pcm[2] = {0.0f, 1.6f * r.xasize};
  float px[2] = {0.0f, 0.0f}, py[2] = {0.0f, 0.0f};
  const float zero[2] = {0.0f, 0.0f};
  cm2us(px, py, zero, pcm, 2);
  const float offset = py[1] - py[0];
  int justif = 0;
  if (itop != 0) {
    justif = -2;
    stextalign(justif, 1);
    ustext2(xm, y2 + offset, "Sv");
  }
  if (ibot != 0) {
    justif = -10;
    stextalign(justif, 1);
    ustext2(xm, y1 - offset, "Sv");
  }
  justif = -6;
  stextalign(justif, 1);
  ustext2(xm, (y2 + yb2) / 2.0f, "S3");
  ustext2(xm, (yb1 + yb2) / 2.0f, "S2");
  ustext2(xm, (yb1 + y1) / 2.0f, "S1");

  stextsize(height0, 1);
  stextalign(justif0, 1);
  stextangle(angle0, 1);
}

void yregime1(float* yreg, const float* r0, const int* isv, int n) {
  for (int i = 1; i <= n; ++i) {
    switch (isv[i - 1]) {
      case 3: yreg[i - 1] = 3.0f - r0[i - 1]; break;
      case 2: yreg[i - 1] = 1.0f + r0[i - 1]; break;
      case 1: yreg[i - 1] = 1.0f - r0[i - 1]; break;
      default:
        yreg[i - 1] = kUnknownRegime;
        warninghead(kYregime1);
        out1x("PB: isv  = " + fmt_i(isv[i - 1], 4));
        out1x("data nb  = " + fmt_i(i, 4));
        out1x("==> setting:");
        out1x("y regime = " + fmt_f(kUnknownRegime, 5, 2));
        warningtail00();
        break;
    }
  }
}

}  // namespace qor
