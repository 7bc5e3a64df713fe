// hstweight -- an area-weighted copy of a dip or plunge histogram.
//   An interval of plunge or dip covers a zone of the unit sphere whose area
//   depends on where the interval lies; the copy scales each bin's count by
//   the reference area over the bin's own area, so that evenly spread
//   directions give even counts.  Plunge: area sin X2 - sin X1, reference the
//   largest area (the first of equal ones); dip: area cos X1 - cos X2,
//   reference the last bin's.  The sine or cosine of each bound is computed
//   once, each bin reusing its lower neighbour's.  All in single precision.
//   The counts, sum and average of the initial histogram are read before the
//   weighted one is cleared, so a histogram may be weighted into itself.
//   The areas live here; weight1(., ihw) receives the weights only when the
//   weighting succeeds.
//   Reads/writes: blkhst8.
#include <cmath>
#include <string>
#include <vector>

#include "histograms/histograms.hpp"
#include "histograms/hst_detail.hpp"
#include "math/math.hpp"
#include "shell/blocks.hpp"

namespace qor {

namespace {

using namespace hst_detail;

constexpr Ident kHstweight{"hstweight", "4.0", "2013-06-07"};

void refuse_range(std::string_view which, int ih) {
  errorhead(kHstweight);
  line_max_hst();
  line_cur_hst();
  line_i3(which, ih);
  line_hst_range();
  line("==> EXITING WITHOUT ACTION");
  errortail00();
}

void pair_lines(int ihi, int ihw) {
  line_i3("initial  histogram nb =", ihi);
  line_i3("weighted histogram nb =", ihw);
}

float sin_or_cos(float xdeg, bool plunge) {
  float r = 0.0f;
  deg2rad(&r, &xdeg, 1);
  return plunge ? std::sin(r) : std::cos(r);
}

}  // namespace

void hstweight(int ihw, int ihi, int iwtype) {
  Blkhst8& b = blkhst8;
  if (!in_use(ihi)) {
    refuse_range("initial histogram nb         =", ihi);
    return;
  }
  if (b.itypehst0(ihi) < 1) {
    errorhead(kHstweight);
    line_i3("initial histogram nb =", ihi);
    line_i3("histogram type       =", b.itypehst0(ihi));
    line("initial type < 1");
    line("==> EXITING WITHOUT ACTION");
    errortail00();
    return;
  }
  if (!in_use(ihw)) {
    refuse_range("weighted histogram nb        =", ihw);
    return;
  }
  if (b.ixhst0(ihw) != b.ixhst0(ihi)) {
    errorhead(kHstweight);
    pair_lines(ihi, ihw);
    line_i3("initial  X index      =", b.ixhst0(ihi));
    line_i3("weighted X index      =", b.ixhst0(ihw));
    line("==> DIFFERENT X AXIS ");
    line("==> EXITING WITHOUT ACTION");
    errortail00();
    return;
  }
  if (iwtype != 1 && iwtype != 2) {
    errorhead(kHstweight);
    pair_lines(ihi, ihw);
    line_i3("weight type           =", iwtype);
    line("type is outside [1, 2]");
    line("==> EXITING WITHOUT ACTION");
    errortail00();
    return;
  }

  const bool plunge = iwtype == 1;
  const int ix = b.ixhst0(ihi);
  const int nbin = b.nbinhst0(ix);

  // What the initial histogram holds, before ihw (possibly the same) is cleared.
  std::vector<int> counts(static_cast<std::size_t>(nbin));
  for (int i = 1; i <= nbin; ++i) counts[static_cast<std::size_t>(i - 1)] = b.nycthst0(i, ihi);
  const float sum = b.sumhst0(ihi);
  const float avg = b.avghst0(ihi);

  hstclear(ihw);

  std::vector<float> w(static_cast<std::size_t>(nbin));
  float below = sin_or_cos(b.xbndhst0(0, ix), plunge);
  for (int i = 1; i <= nbin; ++i) {
    const float above = sin_or_cos(b.xbndhst0(i, ix), plunge);
    const float area = plunge ? above - below : below - above;
    below = above;
    w[static_cast<std::size_t>(i - 1)] = area;
    if (area <= 0.0f) {
      errorhead(kHstweight);
      pair_lines(ihi, ihw);
      line_i3("initial  X index      =", ix);
      line_i3("weighted X index      =", b.ixhst0(ihw));
      line(plunge ? "Plunge area correction problem:" : "Dip area correction problem");
      line_i3("Interval nb =", i);
      line_f("         X1 =", b.xbndhst0(i - 1, ix));
      line_f("         X2 =", b.xbndhst0(i, ix));
      line_f(plunge ? "Area = sin(X2)-sin(X1)" : "Area = cos(X1)-cos(X2)", area);
      line("==> EXITING WITHOUT ACTION");
      errortail00();
      return;
    }
  }

  float ref = w[static_cast<std::size_t>(nbin - 1)];
  if (plunge) {
    ref = w[0];
    for (float a : w)
      if (a > ref) ref = a;
  }

  int most = 0;
  int least = 0;
  int total = 0;
  for (int i = 1; i <= nbin; ++i) {
    float& wi = w[static_cast<std::size_t>(i - 1)];
    wi = ref / wi;
    b.weight1(i, ihw) = wi;
    const int c = static_cast<int>(std::lround(static_cast<float>(counts[static_cast<std::size_t>(i - 1)]) * wi));
    b.nycthst0(i, ihw) = c;
    total += c;
    if (i == 1 || c > most) most = c;
    if (i == 1 || c < least) least = c;
  }
  b.ntothst0(ihw) = total;
  b.modehst0(ihw) = most;
  b.minihst0(ihw) = least;
  b.sumhst0(ihw) = sum;
  b.avghst0(ihw) = avg;

  const int method = b.nyextyphst0(ihw);
  if (method == 1 || method == 3) b.ymaxhst0(ihw) = static_cast<float>(most);
  if (method == 2 || method == 3) b.yminhst0(ihw) = static_cast<float>(least);
  b.itypehst0(ihw) = plunge ? 11 : 12;

  std::string label = plunge ? "Plunge weighted N" : "Dip weighted N";
  int ion = 1;
  int ilab = 8;
  shstlabel(label, ion, ilab, ihw, 1);
  std::string xlabel;
  int xon = 0;
  int ilab5 = 5;
  shstlabel(xlabel, xon, ilab5, ihi, 3);
  ilab5 = 5;
  shstlabel(xlabel, xon, ilab5, ihw, 1);
}

}  // namespace qor
