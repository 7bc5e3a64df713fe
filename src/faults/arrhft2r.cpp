// arrhft2r -- the "A&R" rake (degrees) of a slip noted as a pitch, the
//   quadrant of the strike-line end it is counted from, and the fault type.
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

constexpr Ident kArrhft2r{"arrhft2r", " 1.2", "2012-05-04"};

LetterRule pitch_rule(float strike) {
  if (strike == 0.0f) return {"N", "S", 'S'};
  if (strike < 90.0f) return {"NE", "SW", 0};
  if (strike == 90.0f) return {"E", "W", 'W'};
  if (strike < 180.0f) return {"SE", "NW", 0};
  if (strike == 180.0f) return {"S", "N", 'N'};
  if (strike < 270.0f) return {"WS", "NE", 0};
  if (strike == 270.0f) return {"W", "E", 'E'};
  return {"NW", "ES", 0};
}

}  // namespace

void arrhft2r(float& rake, int& ierr, float strike, float rakein, std::string_view cqd, std::string_view ctype) {
  ierr = 0;
  rake = rakein;
  char qd = notebook::letter_of(cqd);
  char typ = notebook::letter_of(ctype);

  if (rake < 0.0f || rake > 90.0f) {
    errorhead(kArrhft2r);
    out1x("input rake out of [0,90[");
    line_f("input rake =", rakein, 8, 2);
    rake = 0.0f;
    line_f("==> input rake reset to:", rake, 8, 2);
    errortail00();
    ierr = 1;
  }

  // The letter of the strike names the strike direction's own end, which
  // the table below always accepts.
  if (!notebook::is_quadrant(qd)) {
    qd = cardinal_of(strike);
    if (rake == 90.0f) {
      warninghead(kArrhft2r);
      line_t("input rake hemis =", cqd);
      line_f("rake             =", rake, 8, 2);
      line_f("strike           =", strike, 8, 2);
      line_t("==> rake hemis reset to:", one(qd));
      warningtail00();
    } else {
      errorhead(kArrhft2r);
      line_t("input rake hemis =", cqd);
      line_f("rake             =", rake, 8, 2);
      line_t("==> rake hemis reset to:", one(qd));
      rake = 90.0f;
      line_f("==> rake reset to :", rake, 8, 2);
      errortail00();
      ierr = 1;
    }
  }

  if (!notebook::is_fault_type(typ)) {
    errorhead(kArrhft2r);
    line_t("input fault type =", ctype);
    typ = rake == 0.0f ? 'S' : 'I';
    line_t("==> fault type reset to:", one(typ));
    errortail00();
    ierr = 1;
  }

  const LetterRule rule = pitch_rule(strike);
  if (holds(rule.first, qd)) {
    rake = -rake;
  } else if (!holds(rule.second, qd)) {
    errorhead(kArrhft2r);
    line_f("strike           =", strike, 8, 2);
    line_t("input rake hemis =", one(qd));
    qd = rule.reset;
    line_t("==> rake hemis reset to:", one(qd));
    errortail00();
    ierr = 1;
  }

  // The sense: a pitch counted from the strike direction's own end (rake
  // <= 0 now) is reverse or dextral plus 180; one counted from the opposite
  // end, normal or dextral minus 180.
  if (rake <= 0.0f) {
    if (typ == 'I' || typ == 'D') rake = rake + 180.0f;
  } else {
    if (typ == 'N' || typ == 'D') rake = rake - 180.0f;
  }

  if (ierr == 1) {
    notebook::correction_table(kArrhft2r.name, kArrhft2r.vers, kArrhft2r.date,
                               {"INCONSISTENT SLIP DATA !", "CASE 1: SLIP GIVEN BY RAKE",
                                "INPUT FILE REQUIRES CORRECTION", "Continuing with altered data:"},
                               {notebook::real_row("rake", rakein, rake), notebook::real_row("strike", strike, strike),
                                notebook::text_row("rake quadrant", cqd, one(qd)),
                                notebook::text_row("fault type", ctype, one(typ))});
  }
}

}  // namespace qor
