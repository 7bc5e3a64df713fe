// notebook_converters -- quadrant-letter notes of a plane and of its pitch
// into the "A&R" strike, dip and rake (degrees).
//   addh2ad   azimuth of either end of the strike line, dip, dip quadrant
//   arrhft2r  pitch, the quadrant of the strike-line end it is counted
//             from, fault type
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
using notebook::line_f;
using notebook::line_t;

constexpr Ident kAddh2ad{"addh2ad", " 1.2", "2012-05-04"};
constexpr Ident kArrhft2r{"arrhft2r", " 1.2", "2012-05-04"};

std::string one(char c) { return std::string(1, c); }

// One row of the tables that compare a strike with a letter: the letters
// kept (or negating the pitch) and turned (or keeping it positive); on the
// cardinal strikes any other letter is an error and becomes `reset`.
struct LetterRule {
  const char* first;   // addh2ad: keep the strike;  arrhft2r: negate the pitch
  const char* second;  // addh2ad: turn the strike;  arrhft2r: keep it positive
  char reset;          // cardinal strikes only, else 0
};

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

bool holds(const char* set, char c) { return std::string_view(set).find(c) != std::string_view::npos; }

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
