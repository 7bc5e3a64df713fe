// adaft2r -- rakes of slips noted as a direction.
//   adaft2r  azimuth of the slip line's horizontal projection and fault type
//            (degrees)
//   dap2r    trend minus strike and plunge of the slip vector (radians)
//   Arc cosines and arc sines take arguments that are within [-1, 1] in
//   exact arithmetic; rounding can put them a little beyond (a slip exactly
//   along the strike), so they are clamped first.
//   Reads: anglerad, iocom.   Writes: nothing.
//   Reports: warning and error blocks; adaft2r's correction table.
#include <algorithm>
#include <cmath>
#include <string>

#include "faults/notebook.hpp"
#include "faults/notebook_detail.hpp"
#include "math/math.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

using notebook::line_f;
using notebook::line_i;
using notebook::line_t;
using notebook::one;

constexpr Ident kAdaft2r{"adaft2r", " 1.2", "2012-05-04"};
constexpr Ident kDap2r{"dap2r", " 1.0", "09-12-2008"};

// Excess of |sin(plunge)| over |sin(dip)| taken as rounding (warning only),
// and the nearness to a horizontal dextral slip, both in the sines' and
// radians' own units.
constexpr float kSineExcess = 5.0e-5f;
constexpr float kDextralSlack = 5.0e-5f;

float clamped(float x) { return std::clamp(x, -1.0f, 1.0f); }

void report_type_reset(float azimuth, float strike, char typ, const char* movement, const char* allowed,
                       char reset) {
  errorhead(kAdaft2r);
  line_f("input slip azimuth =", azimuth, 8, 2);
  line_f("fault strike =", strike, 8, 2);
  line_t("fault type =", one(typ));
  out1x(movement);
  out1x(allowed);
  line_t("==> fault type reset to:", one(reset));
  errortail00();
}

// dap2r's angle lines: degrees in F10.3.
void line_deg(std::string_view label, float x) { line_f(label, deg(x), 10, 3); }

}  // namespace

void adaft2r(float& rake, float& dip, int& ierr, float strike, float azimuth, std::string_view ctype) {
  ierr = 0;
  const float dipin = dip;
  float az = azimuth;
  char typ = notebook::letter_of(ctype);

  if (az < 0.0f || az >= 360.0f) {
    warninghead(kAdaft2r);
    out1x("input slip azimuth out of [0,360[:");
    line_f("input slip azimuth =", azimuth, 8, 2);
    na360(az);
    line_f("==> slip azimuth reset to :", az, 8, 2);
    warningtail00();
  }

  if (!notebook::is_fault_type(typ)) {
    errorhead(kAdaft2r);
    line_t("input fault type =", ctype);
    float back = strike + 180.0f;
    na360(back);
    typ = (az == strike || az == back) ? 'S' : 'I';
    line_t("==> fault type reset to:", one(typ));
    errortail00();
    ierr = 1;
  }

  if (dip == 90.0f) {
    errorhead(kAdaft2r);
    line_f("fault plane dip =", dip, 8, 2);
    out1x("Cannot define slip by azimuth");
    out1x("if plane dip = 90");
    out1x("==> THIS DATA NEED BE ENTERED AS RAKE");
    dip = 89.0f;
    line_f("==> dip reset to:", dip, 8, 2);
    errortail00();
    ierr = 1;
  }

  // d: the slip line's angle clockwise from the strike, without its sense.
  float d = az - strike;
  na180(d);
  if (d < 0.0f) d = d + 180.0f;

  if ((d == 0.0f || d == 180.0f) && typ != 'S' && typ != 'D') {
    report_type_reset(azimuth, strike, typ, "strike slip movement", "fault type must be either S or D", 'S');
    typ = 'S';
    ierr = 1;
  } else if (d == 90.0f && typ != 'N' && typ != 'I') {
    report_type_reset(azimuth, strike, typ, "dip slip movement", "fault type must be either N or I", 'N');
    typ = 'N';
    ierr = 1;
  }

  // r: the angle in the plane from the strike direction to the slip line's
  // down-dip end.
  const float dr = rad(d);
  const float s = std::sin(dr) * std::tan(rad(dip));
  const float r = deg(std::acos(clamped(std::cos(dr) / std::sqrt(1.0f + s * s))));
  rake = -r;
  if (rake > -90.0f) {
    if (typ == 'I' || typ == 'D') rake = rake + 180.0f;
  } else {
    if (typ == 'I' || typ == 'S') rake = rake + 180.0f;
  }

  if (ierr == 1) {
    notebook::correction_table(kAdaft2r.name, kAdaft2r.vers, kAdaft2r.date,
                               {"INCONSISTENT SLIP DATA !", "CASE 2: SLIP GIVEN BY AZIMUTH",
                                "INPUT FILE REQUIRES CORRECTION", "Continuing with altered data:"},
                               {notebook::real_row("rake", rake, rake), notebook::real_row("slip azimuth", azimuth, az),
                                notebook::real_row("strike", strike, strike), notebook::real_row("dip", dipin, dip),
                                notebook::text_row("fault type", ctype, one(typ))});
  }
}

namespace {

// The opening lines of dap2r's block on a slip sense that contradicts the
// plunge.
void opposite_signs(int i, float t, float p, float dip) {
  out1x("===> TREND-STRIKE AND PLUNGE");
  out1x("   HAVE OPPOSITE SIGNS");
  line_i("index        =", i, 5);
  line_deg("plunge       =", p);
  line_deg("trend-strike =", t);
  line_deg("dip          =", dip);
  out1x("===> RESETTING TREND:");
}

// The rake of one datum on a steep plane, from its plunge.
float plunge_rake(int i, float& t, float& p, float dip, int& ierr) {
  const float pi = anglerad.pi;
  const float pi_2 = anglerad.pi_2;
  float q = std::sin(p) / std::sin(dip);
  if (std::fabs(q) > 1.0f) {
    const float e = std::fabs(std::sin(p)) - std::fabs(std::sin(dip));
    const bool small = std::fabs(e) < kSineExcess;
    if (small) {
      warninghead(kDap2r);
    } else {
      errorhead(kDap2r);
    }
    out1x("PLUNGE STEEPER THAN DIP:");
    line_i("index        =", i, 5);
    line_deg("trend-strike =", t);
    line_deg("plunge       =", p);
    line_deg("dip          =", dip);
    line_f("|sin(plunge)| - |sin(dip)| =", e, 10, 3);
    out1x("|sin(plunge)| > |sin(dip)|");
    if (p < 0.0f) {
      p = -dip;
      q = -1.0f;
    } else {
      p = dip;
      q = 1.0f;
    }
    out1x("===> RESETTING PLUNGE:");
    line_deg("plunge =", p);
    if (small) {
      warningtail00();
    } else {
      errortail00();
      ierr = 1;
    }
  }
  const float r = -std::asin(clamped(q));

  for (;;) {
    if (t <= -pi_2 && p <= 0.0f) return pi - r;
    if (t < 0.0f && p < 0.0f) return r;
    if (t <= pi_2 && p >= 0.0f) return r;
    if (t <= pi && p >= 0.0f) return r == 0.0f ? pi : -pi - r;
    // An upward slip vector whose trend lies on the dip side of the strike.
    if (std::fabs(std::fabs(t) - pi) <= kDextralSlack && std::fabs(p) <= kDextralSlack) {
      warninghead(kDap2r);
      out1x("CORRECTING DEXTRAL SLIP:");
      opposite_signs(i, t, p, dip);
      t = pi;
      line_deg("trend-strike =", t);
      line_deg("Rake         =", pi);
      warningtail00();
      return pi;
    }
    errorhead(kDap2r);
    out1x("CONFLICTING SLIP SENSE:");
    opposite_signs(i, t, p, dip);
    t = -t;
    errortail00();
    ierr = 1;
    // A slip along the strike (t = 0) stays on the same side when negated:
    // it takes the rake of t just below 0 (the rule for t < 0, p < 0).
    if (!(t < 0.0f)) return r;
  }
}

}  // namespace

void dap2r(float* rake, float* t, float* p, const float* dip, int n, int& ierr) {
  ierr = 0;
  if (n <= 0) return;
  moducr(t, t, anglerad.twopi, n);
  for (int k = 0; k < n; ++k) {
    const float d = dip[k];
    if (d > anglerad.pi_3) {
      rake[k] = plunge_rake(k + 1, t[k], p[k], d, ierr);
    } else {
      const float ct = std::cos(t[k]);
      const float cd = std::cos(d);
      const float x = ct * cd / std::sqrt(1.0f - (1.0f - cd * cd) * ct * ct);
      const float a = std::acos(clamped(x));
      rake[k] = t[k] >= 0.0f ? -a : a;
    }
  }
}

}  // namespace qor
