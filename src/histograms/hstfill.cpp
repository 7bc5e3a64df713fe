// hstclear, hstadd, hstcompend -- filling one histogram: empty it, count
// values into the bins of its axis, complete it.
//   hstclear: bins 1..nbin of its axis, the retained and rejected counts, the
//   mode and the minimum become 0, the sum and the average 0.0; state 0.  The
//   axis, the y extremes, the labels and the plot settings stay.
//   hstadd: bins are closed below and open above; the margins of the axis
//   ends are computed once per call in single precision and tested in a
//   fixed order, so that a value comparing false with everything (a NaN) is
//   rejected as above the highest bin.
//   hstcompend: mode, minimum, average, y extremes by the histogram's
//   method, label 6; state 2.
//   A number outside 1..nusehst0: error block, nothing changed.
//   Reads/writes: blkhst8.
#include <algorithm>
#include <string_view>

#include "histograms/histograms.hpp"
#include "histograms/hst_detail.hpp"
#include "shell/blocks.hpp"

namespace qor {

namespace {

using namespace hst_detail;

constexpr Ident kHstclear{"hstclear", "4.2", "03-09-2009"};
constexpr Ident kHstadd{"hstadd", "4.3", "03-09-2009"};
constexpr Ident kHstcompend{"hstcompend", "2.0", "2013-05-02"};

// The number check of the three operations.
bool accepted(const Ident& id, int ihst) {
  if (in_use(ihst)) return true;
  errorhead(id);
  line_max_hst();
  line_cur_hst();
  line_hst(ihst);
  line_hst_range();
  line("==> EXITING WITHOUT ACTION");
  errortail00();
  return false;
}

// The lines a value outside the axis gets, after its first line(s).
void value_lines(int ihst, std::string_view bound_text, float bound, float v, std::string_view last) {
  line_i3("Histogram number =", ihst);
  line_text("X axis label     =", blkhst8.labelhst0(5, ihst));
  line_f(bound_text, bound);
  line_f("Value            =", v);
  line(last);
}

}  // namespace

void hstclear(int ihst) {
  if (!accepted(kHstclear, ihst)) return;
  Blkhst8& b = blkhst8;
  const int nb = b.nbinhst0(b.ixhst0(ihst));
  for (int k = 1; k <= nb; ++k) b.nycthst0(k, ihst) = 0;
  b.ntothst0(ihst) = 0;
  b.nrejhst0(ihst) = 0;
  b.modehst0(ihst) = 0;
  b.minihst0(ihst) = 0;
  b.sumhst0(ihst) = 0.0f;
  b.avghst0(ihst) = 0.0f;
  b.itypehst0(ihst) = 0;
}

void hstadd(const float* x, int n, int ihst) {
  if (!accepted(kHstadd, ihst)) return;
  Blkhst8& b = blkhst8;
  const int ix = b.ixhst0(ihst);
  const int nb = b.nbinhst0(ix);
  const float lo = b.xbndhst0(0, ix);
  const float hi = b.xbndhst0(nb, ix);
  const float far_low = lo - 0.00001f;
  const float near_low = lo - 0.000002f;
  const float near_high = hi + 0.000002f;
  const float far_high = hi + 0.00001f;
  for (int i = 0; i < n; ++i) {
    const float v = x[i];
    int bin = 0;
    if (v < far_low) {
      errorhead(kHstadd);
      line("VALUE BELOW LOWEST HISTOGRAM BIN");
      value_lines(ihst, "Lowest bin value =", lo, v, "==> Value is discarded");
      errortail00();
      ++b.nrejhst0(ihst);
      continue;
    }
    if (v < near_low) {
      warninghead(kHstadd);
      line("Value below lowest histogram bin");
      line(" but close enough");
      value_lines(ihst, "lowest bin value =", lo, v, "==> Value added to first bin");
      warningtail00();
      bin = 1;
    } else {
      for (int k = 1; k <= nb; ++k) {
        if (v < b.xbndhst0(k, ix)) {
          bin = k;
          break;
        }
      }
    }
    if (bin == 0) {
      if (!(v <= far_high)) {
        errorhead(kHstadd);
        line("VALUE ABOVE HIGHEST HISTOGRAM BIN");
        value_lines(ihst, "highest bin value =", hi, v, "==> Value is discarded");
        errortail00();
        ++b.nrejhst0(ihst);
        continue;
      }
      if (v > near_high) {
        warninghead(kHstadd);
        line("Value above highest histogram bin");
        line(" but close enough");
        value_lines(ihst, "highest bin value =", hi, v, "==> Value added to last bin");
        warningtail00();
      }
      bin = nb;
    }
    ++b.nycthst0(bin, ihst);
    ++b.ntothst0(ihst);
    b.sumhst0(ihst) += v;
  }
  b.itypehst0(ihst) = 1;
}

void hstcompend(int ihst) {
  if (!accepted(kHstcompend, ihst)) return;
  Blkhst8& b = blkhst8;
  const int nb = b.nbinhst0(b.ixhst0(ihst));
  int most = b.modehst0(ihst);
  int least = b.nycthst0(1, ihst);
  for (int k = 1; k <= nb; ++k) {
    most = std::max(most, b.nycthst0(k, ihst));
    least = std::min(least, b.nycthst0(k, ihst));
  }
  b.modehst0(ihst) = most;
  b.minihst0(ihst) = least;
  if (b.ntothst0(ihst) > 0) {
    b.avghst0(ihst) = b.sumhst0(ihst) / static_cast<float>(b.ntothst0(ihst));
  } else {
    errorhead(kHstcompend);
    line_i3("histogram nb           =", ihst);
    line_i3("nb of retained data    =", b.ntothst0(ihst));
    line_i3("nb of rejected data    =", b.nrejhst0(ihst));
    b.avghst0(ihst) = 0.0f;
    line_f("==> SETTING AVERAGE    =", b.avghst0(ihst));
    errortail00();
  }
  const int method = b.nyextyphst0(ihst);
  if (method == 1 || method == 3) b.ymaxhst0(ihst) = static_cast<float>(most);
  if (method == 2 || method == 3) b.yminhst0(ihst) = static_cast<float>(least);
  shstlabntot(6, ihst);
  b.itypehst0(ihst) = 2;
}

}  // namespace qor
