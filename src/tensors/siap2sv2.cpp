// siap2sv2, writepbsv2 -- the steepest principal axis of each tensor, the
// azimuth of its maximum horizontal stress and its vertical quality; the
// listing of the tensors whose steepest axis is too shallow.
#include <array>
#include <cmath>
#include <string>

#include "math/math.hpp"
#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr Ident kSiap2sv{"siap2sv", " 3.2", "2012-06-05"};

// Labelled integer of the error blocks: 1X, A, 1X, I10.
std::string labelled(std::string_view label, int v) { return std::string(label) + " " + fmt_i(v, 10); }

}  // namespace

void siap2sv2(float* azsh, int* isv, int* ivq, const float* az1, const float* pl1, const float* az2,
              const float* pl2, const float* az3, const float* pl3, float plmin, int n) {
  if (n <= 0) return;
  const float plmax = anglerads.pi_2;  // pi/2 + 1e-5: a plunge may pass pi/2 by rounding
  for (int i = 1; i <= n; ++i) {
    const auto r = static_cast<std::size_t>(i - 1);
    std::array<float, 3> plsr{std::fabs(pl1[r]), std::fabs(pl2[r]), std::fabs(pl3[r])};
    for (int j = 1; j <= 3; ++j) {
      int ierr = 0;
      crevin2("plunge", plsr[static_cast<std::size_t>(j - 1)], 0.0f, plmax, kSiap2sv.name, 1, ierr);
      if (ierr != 0) {
        errorhead(kSiap2sv);
        out1x("Out of range plunge for");
        out1x(labelled("iSi     =", j));
        out1x(labelled("data nb =", i));
        errortail00();
      }
    }

    // Strict comparisons: among equal plunges the lower axis wins.
    float plmx = 0.0f;
    float plmn = 2.0f;
    int iv = 0;
    int ish = 0;
    for (int j = 1; j <= 3; ++j) {
      const float p = plsr[static_cast<std::size_t>(j - 1)];
      if (p > plmx) {
        iv = j;
        plmx = p;
      }
      if (p < plmn) {
        ish = j;
        plmn = p;
      }
    }
    isv[r] = iv;

    // Shmax lies along the most horizontal axis when it is S1, or S2 with
    // S1 the steepest; across it when it is S3, or S2 with S3 the steepest.
    if (ish == 1) {
      azsh[r] = az1[r];
    } else if (ish == 2 && iv == 1) {
      azsh[r] = az2[r];
    } else if (ish == 2 && iv == 3) {
      azsh[r] = az2[r] + anglerad.pi_2;
    } else if (ish == 3) {
      azsh[r] = az3[r] + anglerad.pi_2;
    } else {
      // No rule applies (not reachable with clamped plunges): reported, and
      // a defined value rather than whatever the column held.
      errorhead(kSiap2sv);
      out1x("Out of range value");
      out1x(labelled("iShmax  =", ish));
      out1x(labelled("iSv     =", iv));
      out1x(labelled("data nb =", i));
      errortail00();
      azsh[r] = 0.0f;
    }
    ivq[r] = plmx < plmin ? 0 : 1;
  }
  // The azimuth of a horizontal direction is axial.
  modulr(azsh, azsh, anglerad.pi, n);
}

void writepbsv2(const float* azsh, const int* isv, const int* ivq, const float* az1, const float* pl1,
                const float* az2, const float* pl2, const float* az3, const float* pl3, int n, int iunit) {
  const bool console = iunit == kConsoleUnit;
  const std::string c = console ? "|" : "\t";
  const std::string ruler = " " + rule(72);
  if (console) write_line(iunit, ruler);
  write_line(iunit, " " + c + "Data nb" + c + "isv" + c + "AzShmax" + c + "S1_azim" + c + "S1_plg" + c + "S2_azim" +
                        c + "S2_plg" + c + "S3_azim" + c + "S3_plg" + c + "vqual" + c);
  if (console) write_line(iunit, ruler);
  for (int i = 1; i <= n; ++i) {
    const auto r = static_cast<std::size_t>(i - 1);
    if (ivq[r] >= 1) continue;
    std::string row = " " + c + fmt_i(i, 7) + c + fmt_i(isv[r], 2) + " " + c + fmt_f(deg(azsh[r]), 7, 1);
    const std::array<const float*, 3> az{az1, az2, az3};
    const std::array<const float*, 3> pl{pl1, pl2, pl3};
    for (std::size_t k = 0; k < 3; ++k) row += c + fmt_f(deg(az[k][r]), 7, 1) + c + fmt_f(deg(pl[k][r]), 6, 1);
    row += c + "  " + fmt_i(ivq[r], 1) + "  " + c;
    write_line(iunit, row);
  }
}

}  // namespace qor
