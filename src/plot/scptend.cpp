// scptend -- completes the running point from the two quantities the caller
// fixed, checks the loop, and composes its description.
//   type 0, 1: rnp := np, rnseg := np - 1, ptd := (ptf - pti)/rnseg (0 for
//              one point); np < 1 opens the CURVES menu and tries again.
//   type 2, 3: n := int((ptf - pti)/ptd + 0.002) + 1 through scptnp (at most
//              1000); r := ((ptf - pti) - ptd*(n - 1))/ptd, the fraction of a
//              step by which the last point falls short of ptf; r > 0.00005:
//              type 2 recomputes ptd to reach ptf, type 3 keeps it; r > 0.001
//              is reported.  A zero increment or one of the wrong sign opens
//              the CURVES menu and tries again.
//   The quotient is converted with saturation and the "+ 1" kept in range:
//   a tiny increment gives INT_MAX points, which scptnp caps at 1000.
//   Reads: ptblock.   Writes: ptblock (ptd, rnp, rnseg, np, ptloop, ptnamloop).
#include <climits>
#include <string>

#include "platform/numconv.hpp"
#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kScptend{"scptend", "1.00", "03-11-97"};

std::string c9(float x) {
  std::string s(9, ' ');
  caream(s, 9, x);
  return s.substr(0, 9);
}

// Types 0, 1.  False when there is no point to compute from.
bool from_number_of_points(int t) {
  Ptblock& p = ptblock;
  if (p.np < 1) {
    errorhead(kScptend);
    out1x("Calculation type = " + fmt_i(t, 6));
    out1x("Computing increment from np = " + fmt_i(p.np, 6));
    out1x("==> NEED TO SET np > 0");
    errortail00();
    return false;
  }
  p.rnp = static_cast<float>(p.np);
  p.rnseg = p.rnp - 1.0f;
  p.ptd = p.np > 1 ? (p.ptf - p.pti) / p.rnseg : 0.0f;
  return true;
}

// Types 2, 3.  False when the loop is inconsistent.
bool from_increment(int t, int inter) {
  Ptblock& p = ptblock;
  const bool consistent = (p.ptf >= p.pti && p.ptd > 0.0f) || (p.ptf < p.pti && p.ptd < 0.0f);
  if (!consistent) {
    errorhead(kScptend);
    out1x("Calculation type = " + fmt_i(t, 6));
    out1x("Computing np from td with:");
    out1x(" pti = " + fmt_f(p.pti, 8, 3));
    out1x(" ptf = " + fmt_f(p.ptf, 8, 3));
    out1x(" ptd = " + fmt_f(p.ptd, 8, 3));
    out1x("==> INCONSISTENT LOOP");
    out1x("==> NEED TO CORRECT IT");
    errortail00();
    return false;
  }
  int n = saturating_trunc((p.ptf - p.pti) / p.ptd + 0.002f);
  if (n < INT_MAX) n += 1;
  scptnp(n, inter % 2 == 0 ? 0 : 1);
  p.rnp = static_cast<float>(p.np);
  p.rnseg = p.rnp - 1.0f;
  const int mp = n - 1;
  const float r = ((p.ptf - p.pti) - p.ptd * static_cast<float>(mp)) / p.ptd;
  if (r > 0.00005f) {
    const bool report = r > 0.001f;
    if (report) {
      warninghead(kScptend);
      out1x("Calculation type = " + fmt_i(t, 6));
      out1x("np computed from td with:");
      out1x(" mp  = " + fmt_i(mp, 6));
      out1x(" np  = " + fmt_i(p.np, 6));
      out1x(" pti = " + fmt_f(p.pti, 8, 3));
      out1x(" ptf = " + fmt_f(p.ptf, 8, 3));
      out1x(" ptd = " + fmt_f(p.ptd, 8, 3));
      out1x(" remainder/ptd = " + fmt_f(r, 8, 3));
      out1x("==> large remainder");
    }
    if (t == 2) {
      p.ptd = mp == 0 ? 0.0f : (p.ptf - p.pti) / p.rnseg;
      if (report) {
        out1x("RECOMPUTED VALUE:");
        out1x(" ptd = " + fmt_f(p.ptd, 8, 3));
      }
    } else if (report) {
      out1x("==> final point is not reached");
    }
    if (report) warningtail00();
  }
  return true;
}

}  // namespace

void scptend(int itype, int inter) {
  if (inter % 2 == 0) scall(0);
  const bool compose = itype <= 99;
  int t = compose ? itype : itype - 100;
  if (t < 0 || t > 3) {
    warninghead(kScptend);
    out1x("Calculation type = " + fmt_i(t, 6));
    out1x("==> Unknown");
    out1x("==> RESETTING TYPE TO USE NP");
    t = 1;
    out1x("Calculation type = " + fmt_i(t, 6));
    warningtail00();
  }
  for (;;) {
    const bool done = t <= 1 ? from_number_of_points(t) : from_increment(t, inter);
    if (done) break;
    scall(0);
  }
  if (compose) {
    Ptblock& p = ptblock;
    p.ptloop = " init = " + c9(p.pti) + " final = " + c9(p.ptf) + " inc = " + c9(p.ptd);
    p.ptnamloop = padded(trimmed(p.ptnam) + p.ptloop, 56);
  }
}

}  // namespace qor
