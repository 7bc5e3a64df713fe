// hstclear -- empties one histogram before it is filled.
//   Bins 1..nbin of its axis, the retained and rejected counts, the mode and
//   the minimum become 0, the sum and the average 0.0; state 0.  The axis,
//   the y extremes, the labels and the plot settings stay.
//   A number outside 1..nusehst0: error block, nothing changed.
//   Reads/writes: blkhst8.
#include "histograms/histograms.hpp"
#include "histograms/hst_detail.hpp"
#include "shell/blocks.hpp"

namespace qor {

namespace {

using namespace hst_detail;

constexpr Ident kHstclear{"hstclear", "4.2", "03-09-2009"};

}  // namespace

void hstclear(int ihst) {
  if (!in_use(ihst)) {
    errorhead(kHstclear);
    line_max_hst();
    line_cur_hst();
    line_hst(ihst);
    line_hst_range();
    line("==> EXITING WITHOUT ACTION");
    errortail00();
    return;
  }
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

}  // namespace qor
