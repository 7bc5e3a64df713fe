// addh2ad -- the "A&R" strike and dip (degrees) of a plane noted as
//   the azimuth of either end of its strike line, its dip and dip quadrant.
//   Comparisons with 0, 90, 180, 270 and 360 are exact: the notes are whole
//   or tenth degrees and those values are exact in single precision.
//   Reads: anglerad (azd2cp0 via modulr), iocom.   Writes: nothing.
//   Reports: warning and error blocks, the correction table.
#include <string>

#include "faults/notebook.hpp"
#include "faults/notebook_detail.hpp"
#include "math/math.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

using notebook::cardinal_of;
using notebook::holds;
using notebook::LetterRule;
using notebook::line_f;
using notebook::line_t;
using notebook::one;

constexpr Ident kAddh2ad{"addh2ad", " 1.2", "2012-05-04"};

LetterRule dip_rule(float strike) {
  if (strike == 0.0f) return {"E", "W", 'E'};
  if (strike < 90.0f) return {"ES", "NW", 0};
  if (strike == 90.0f) return {"S", "N", 'S'};
  if (strike < 180.0f) return {"SW", "NE", 0};
  if (strike == 180.0f) return {"W", "E", 'W'};
  if (strike < 270.0f) return {"WN", "ES", 0};
  if (strike == 270.0f) return {"N", "S", 'N'};
  return {"NE", "SW", 0};
}

}  // namespace

void addh2ad(float& strike, float& dip, int& ierr, float strikein, float dipin, std::string_view cdd) {
  ierr = 0;
  strike = strikein;
  dip = dipin;
  char dd = notebook::letter_of(cdd);

  if (strike < 0.0f || strike >= 360.0f) {
    warninghead(kAddh2ad);
    out1x("input strike out of [0,360[");
    line_f("input strike =", strikein, 8, 2);
    na360(strike);
    line_f("==> strike reset to :", strike, 8, 2);
    warningtail00();
  }

  if (dip < 0.0f || dip > 90.0f) {
    errorhead(kAddh2ad);
    out1x("input dip out of [0,90]");
    line_f("input dip =", dipin, 8, 2);
    dip = 90.0f;
    line_f("==> dip reset to:", dip, 8, 2);
    errortail00();
    ierr = 1;
  }

  // The letter of strike + 90 always agrees with the strike: the table
  // below then keeps the strike silently.
  if (!notebook::is_quadrant(dd)) {
    dd = cardinal_of(strike + 90.0f);
    if (dip == 90.0f) {
      warninghead(kAddh2ad);
      out1x("incorrect dip quadrant");
      line_t("input dip quadrant =", cdd);
      line_f("dip                =", dip, 8, 2);
      line_f("strike             =", strike, 8, 2);
      line_t(" ==> dip quadrant reset to:", one(dd));
      warningtail00();
    } else {
      errorhead(kAddh2ad);
      out1x("incorrect dip quadrant");
      line_t("input dip quadrant =", cdd);
      line_f("dip                =", dip, 8, 2);
      line_t("==> dip quadrant reset to:", one(dd));
      errortail00();
      ierr = 1;
    }
  }

  const LetterRule rule = dip_rule(strike);
  if (holds(rule.second, dd)) {
    strike = strike + 180.0f;
    na360(strike);
  } else if (!holds(rule.first, dd)) {
    errorhead(kAddh2ad);
    out1x("inconsistent strike & dip quadrant");
    line_f("strike       =", strike, 8, 2);
    line_t("dip quadrant =", one(dd));
    dd = rule.reset;
    line_t("==> dip quadrant reset to:", one(dd));
    errortail00();
    ierr = 1;
  }

  if (ierr == 1) {
    notebook::correction_table(kAddh2ad.name, kAddh2ad.vers, kAddh2ad.date,
                               {"INCONSISTENT STRIKE & DIP DATA !", "INPUT FILE REQUIRES CORRECTION",
                                "Continuing with altered data:"},
                               {notebook::real_row("strike", strikein, strike), notebook::real_row("dip", dipin, dip),
                                notebook::text_row("dip quadrant", cdd, one(dd))});
  }
}

}  // namespace qor
