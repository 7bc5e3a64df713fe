// rtpfs2ak -- reader of dip direction, dip, trend and plunge records.
//   One record: dip direction, dip, trend, plunge (degrees, plunge downward
//   positive), movement type 1..4, id; free format.  The striation is
//   measured against the strike (Dazim = trend - strike in (-180, 180]),
//   turned when noted on the up-dip side, oriented by the movement type and
//   checked against the plane; dap2r gives the rake.  Results in radians.
//   Reads: the file on iunit, iocom, anglerad.   Writes: the caller's arrays.
//   Reports: warning and error blocks.
#include <algorithm>
#include <array>
#include <string>

#include "faults/notebook.hpp"
#include "faults/notebook_detail.hpp"
#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

using notebook::Field;
using notebook::Kind;
using notebook::line_f;
using notebook::line_i;

constexpr Ident kRtpfs2ak{"rtpfs2ak", " 2.1", "2012-05-04"};

// Angles between the striation and the plane: reported from 3 degrees,
// flagged from 10 (the single-precision radians of the notebook).
constexpr float kOffPlaneWarn = 0.05235988f;
constexpr float kOffPlaneError = 0.17453292f;

struct TpRecord {
  float dipdir = 0.0f;
  float dip = 0.0f;
  float trend = 0.0f;
  float plunge = 0.0f;
  int movement = 0;
  int id = 0;
};

void line_r(std::string_view label, float x) { line_f(label, x, 10, 3); }

// The values of a record as read, with the two lines that place it.
void record_lines(const TpRecord& rec, int count) {
  line_i("input line #  =", count, 6);
  line_i("input id      =", rec.id, 6);
}

// Checks the record; false (after its error block) when it must be dropped.
bool acceptable(const TpRecord& rec, int count) {
  const char* first = nullptr;
  const char* second = nullptr;
  if (rec.movement < 1 || rec.movement > 4) {
    first = "NO MOVEMENT TYPE:";
    second = "movement # SHOULD BE in [1,4]";
  } else if (rec.dip < 0.0f || rec.dip > 90.0f) {
    first = "ERRONEOUS PLANE DIP:";
    second = "dip SHOULD BE in [0,90]";
  } else if (rec.plunge < 0.0f || rec.plunge > rec.dip) {
    first = "ERRONEOUS SLIP PLUNGE:";
    second = "plunge SHOULD BE in [0,dip]";
  } else {
    return true;
  }
  errorhead(kRtpfs2ak);
  out1x(first);
  record_lines(rec, count);
  line_r("dip direction =", rec.dipdir);
  line_r("dip angle     =", rec.dip);
  line_r("slip trend    =", rec.trend);
  line_r("slip plunge   =", rec.plunge);
  line_i("movement #    =", rec.movement, 6);
  out1x(second);
  out1x("===> SKIPPING DATA");
  errortail00();
  return false;
}

// The lines that describe a stored record in the later blocks.
void stored_lines(const TpRecord& rec, int i, int count, float strike, float trend, float plunge) {
  line_i("stored line # =", i, 6);
  record_lines(rec, count);
  line_r("dip direction =", rec.dipdir);
  line_r("plane strike  =", strike);
  line_r("plane dip     =", rec.dip);
  line_r("slip trend    =", trend);
  line_r("slip plunge   =", plunge);
  line_i("movement #    =", rec.movement, 6);
  out1x("Dazim = trend-strike:");
}

}  // namespace

void rtpfs2ak(std::span<float> strr, std::span<float> dipr, std::span<float> rakr, std::span<int> id, int& n,
              int& ierr, int nmax, int iunit, int iformat) {
  ierr = 0;
  int count = 0;  // records read after the header lines, dropped ones included
  if (iformat != 1) {
    errorhead(kRtpfs2ak);
    out1x("incorrect format type");
    line_i("iformat", iformat, 6);
    out1x("==> NO ACTION");
    errortail00();
    ierr = 2;
    n = 0;
    return;
  }
  const int imax = std::min({nmax, static_cast<int>(strr.size()), static_cast<int>(dipr.size()),
                             static_cast<int>(rakr.size()), static_cast<int>(id.size())});
  int i = 1;
  bool stopped = false;
  for (; i <= imax; ++i) {
    TpRecord rec;
    for (;;) {
      std::array<Field, 6> f{};
      f[0].kind = f[1].kind = f[2].kind = f[3].kind = Kind::real;
      f[4].kind = f[5].kind = Kind::integer;
      const FreeRead r = notebook::read_record(iunit, f);
      if (r == FreeRead::error) {
        ierr = 2;
        errorhead(kRtpfs2ak);
        out1x("when trying to read " + fmt_i(i, 6) + " th data");
        line_i("     in file line #", count + 1, 6);
        out1x("Unrecoverable error");
        out1x("===> ABORTING FILE READING");
        errortail00();
      }
      if (r != FreeRead::ok) {
        stopped = true;
        break;
      }
      ++count;
      rec = {f[0].r, f[1].r, f[2].r, f[3].r, f[4].i, f[5].i};
      if (acceptable(rec, count)) break;
    }
    if (stopped) break;

    const float strike = rec.dipdir - 90.0f;
    float trend = rec.trend;
    float plunge = rec.plunge;
    float dazim = trend - strike;
    moducr(&dazim, &dazim, 360.0f, 1);

    if (dazim < 0.0f) {
      warninghead(kRtpfs2ak);
      out1x("UPDIP INPUT SLIP:");
      stored_lines(rec, i, count, strike, rec.trend, rec.plunge);
      line_r("Dazim         =", dazim);
      out1x("Dazim SHOULD BE in [0,180]");
      out1x("===> TAKING OPPOSITE TREND");
      dazim = dazim + 180.0f;
      trend = strike + dazim;
      ierr = 1;
      line_r("slip trend   =", trend);
      line_r("Dazim        =", dazim);
      warningtail00();
    }

    // The movement type fixes the sense of the slip along its line.
    const int m = rec.movement;
    if (m == 1 || (m == 3 && dazim < 90.0f) || (m == 4 && dazim > 90.0f)) {
      dazim = dazim == 0.0f ? 180.0f : dazim - 180.0f;
      plunge = -plunge;
    }

    const std::size_t k = static_cast<std::size_t>(i - 1);
    strr[k] = rad(strike);
    dipr[k] = rad(rec.dip);
    id[k] = rec.id;
    float t = rad(dazim);
    float p = rad(plunge);

    float a = 0.0f;
    tpd2ang(&a, &t, &p, &dipr[k], 1);
    if (a >= kOffPlaneWarn) {
      const bool error = a >= kOffPlaneError;
      if (error) {
        errorhead(kRtpfs2ak);
      } else {
        warninghead(kRtpfs2ak);
      }
      out1x("SLIP OUT OF PLANE:");
      stored_lines(rec, i, count, strike, trend, plunge);
      line_r("Dazim         =", dazim);
      out1x("A = (slip,plane) angle:");
      line_r("A             =", deg(a));
      line_r("A threshold 1 =", deg(kOffPlaneWarn));
      line_r("A threshold 2 =", deg(kOffPlaneError));
      if (error) {
        out1x("A > threshold2");
        out1x("===> DATA NEED VERIFICATION");
        out1x("Calculations rely on");
        out1x("plunge for dip > 60 deg");
        out1x("trend  for dip < 60 deg");
        errortail00();
        ierr = 1;
      } else {
        out1x("threshold2 > A > threshold1");
        warningtail00();
      }
    }

    int flag = 0;
    dap2r(&rakr[k], &t, &p, &dipr[k], 1, flag);
    if (flag != 0) ierr = 1;
  }
  if (!stopped && i > imax) {
    warninghead(kRtpfs2ak);
    out1x("data have not have been fully read");
    line_i("Stopped at max nb of data =", imax, 6);
    warningtail00();
  }
  n = i - 1;
}

}  // namespace qor
