// notebook_etchecopar -- readers of the Etchecopar field-notebook layouts.
//   retfs2ak    fault planes with slip, "Etchecopar's faille" (fixed
//               columns, ended by 450) or "Tabulated modified Etchecopar"
//               (free format)
//   retfp2ak    bare fault planes, the same two layouts
//   remfss02ak  tabulated modified records followed by the bedding plane
//   Each record goes through addh2ad, then arrhft2r (pitch) or adaft2r
//   (slip azimuth); a converter that set its flag is followed by the
//   reader's own block and ierr 1, the datum kept as converted.
//   Reads: the file on iunit, iocom, anglerad.   Writes: the caller's arrays.
//   Reports: warning and error blocks.
#include <algorithm>
#include <array>
#include <string>

#include "faults/notebook.hpp"
#include "faults/notebook_detail.hpp"
#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

using notebook::Field;
using notebook::Kind;
using notebook::one;

constexpr Ident kRetfs2ak{"retfs2ak", " 8.4", "2012-05-04"};
constexpr Ident kRetfp2ak{"retfp2ak", " 8.5", "2012-05-04"};
constexpr Ident kRemfss02ak{"remfss02ak", " 1.2", "2012-05-04"};

constexpr int kEndMark = 450;  // azimuth of the line that ends a faille file

// One Etchecopar record, whatever its layout.
struct EtRecord {
  float azimuth = 0.0f;
  float dip = 0.0f;
  char dd = ' ';            // dip quadrant
  float slip = 0.0f;        // pitch, or slip azimuth
  char sd = ' ';            // pitch quadrant; A or a: slip is an azimuth (layout 2)
  float slip_azimuth = 0.0f;  // layout 1 only
  char typ = ' ';
  int id = 0;
  bool by_azimuth = false;
  float bed_azimuth = 0.0f;  // remfss02ak only
  float bed_dip = 0.0f;
  char bed_dd = ' ';
};

enum class RecordRead { ok, end, end_mark, error };

RecordRead from_free(FreeRead r) {
  if (r == FreeRead::end) return RecordRead::end;
  if (r == FreeRead::error) return RecordRead::error;
  return RecordRead::ok;
}

// Layout 1: one fixed-column line.  Bare planes leave the slip columns
// 21-35 unread.  The end mark is looked at once the whole record has been
// read: a 450 line whose other numeric fields do not read is an unreadable
// record, not the end of the data.  A short line reads as blank beyond its
// end, except that a number cut part-way is unreadable, and so is a datum
// whose line ends before a field it needs: the azimuth and dip, with slip
// the pitch, and the slip azimuth when the slip is given by it (the end
// mark needs only its azimuth).
RecordRead read_faille(int unit, EtRecord& rec, bool with_slip) {
  std::string line;
  const ReadResult r = read_line(unit, line);
  if (r == ReadResult::end) return RecordRead::end;
  if (r == ReadResult::error) return RecordRead::error;
  int az = 0, dip = 0, pitch = 0, slipaz = 0, id = 0;
  if (!fixed_field_int(line, 3, 5, true, az)) return RecordRead::error;
  const bool datum = az != kEndMark;
  if (!fixed_field_int(line, 10, 11, datum, dip) || !fixed_field_int(line, 70, 72, false, id)) {
    return RecordRead::error;
  }
  if (with_slip && !fixed_field_int(line, 21, 22, datum, pitch)) return RecordRead::error;
  const bool by_azimuth = field_of(line, 26, 26).front() == ' ' && pitch == 0;
  if (with_slip && !fixed_field_int(line, 29, 31, datum && by_azimuth, slipaz)) return RecordRead::error;
  if (az == kEndMark) return RecordRead::end_mark;
  rec.azimuth = static_cast<float>(az);
  rec.dip = static_cast<float>(dip);
  rec.dd = field_of(line, 17, 17).front();
  rec.slip = static_cast<float>(pitch);
  rec.sd = field_of(line, 26, 26).front();
  rec.slip_azimuth = static_cast<float>(slipaz);
  rec.typ = field_of(line, 35, 35).front();
  rec.id = id;
  rec.by_azimuth = by_azimuth;
  if (rec.by_azimuth) rec.slip = rec.slip_azimuth;
  return RecordRead::ok;
}

// Layout 2 and the bedding records: strike, dip, dd, then (with slip) slip,
// sd, typ, then nb, then (with bedding) the bedding's strike, dip, dd.
RecordRead read_tabulated(int unit, EtRecord& rec, bool with_slip, bool with_bedding) {
  std::array<Field, 10> f{};
  std::size_t k = 0;
  auto add = [&](Kind kind) { f[k++].kind = kind; };
  add(Kind::real);
  add(Kind::real);
  add(Kind::letter);
  if (with_slip) {
    add(Kind::real);
    add(Kind::letter);
    add(Kind::letter);
  }
  add(Kind::integer);
  if (with_bedding) {
    add(Kind::real);
    add(Kind::real);
    add(Kind::letter);
  }
  const RecordRead r = from_free(notebook::read_record(unit, std::span<Field>(f.data(), k)));
  if (r != RecordRead::ok) return r;
  std::size_t j = 0;
  rec.azimuth = f[j++].r;
  rec.dip = f[j++].r;
  rec.dd = notebook::letter_of(f[j++].text);
  if (with_slip) {
    rec.slip = f[j++].r;
    rec.sd = notebook::letter_of(f[j++].text);
    rec.typ = notebook::letter_of(f[j++].text);
    rec.by_azimuth = rec.sd == 'A' || rec.sd == 'a';
  }
  rec.id = f[j++].i;
  if (with_bedding) {
    rec.bed_azimuth = f[j++].r;
    rec.bed_dip = f[j++].r;
    rec.bed_dd = notebook::letter_of(f[j++].text);
  }
  return RecordRead::ok;
}

// The rake of a record, from the strike and dip just converted; dip may be
// rewritten by adaft2r.
void convert_slip(const EtRecord& rec, float strike, float& dip, float& rake, int& flag) {
  if (rec.by_azimuth) {
    adaft2r(rake, dip, flag, strike, rec.slip, one(rec.typ));
  } else {
    arrhft2r(rake, flag, strike, rec.slip, one(rec.sd), one(rec.typ));
  }
}

void report_bad_format(const Ident& who, int iformat) {
  errorhead(who);
  out1x("incorrect format type");
  notebook::line_i("iformat", iformat, 6);
  out1x("==> NO ACTION");
  errortail00();
}

void report_unreadable(const Ident& who, int i) {
  errorhead(who);
  out1x("when trying to read " + fmt_i(i, 6) + " th data");
  out1x("Unrecoverable error");
  out1x("==> ABORT FILE READING");
  errortail00();
}

void report_altered(const Ident& who, int i, std::string_view what) {
  errorhead(who);
  notebook::line_i("in data number", i, 6);
  out1x(what);
  out1x("==> ERROR has been recovered");
  out1x("==> by modifying the data");
  out1x("==> INPUT FILE NEEDS CORRECTIONS");
  errortail00();
}

void report_not_fully_read(const Ident& who, int nmax) {
  warninghead(who);
  out1x("data have not have been fully read");
  notebook::line_i("Stopped at max nb of data =", nmax, 6);
  warningtail00();
}

void report_no_end_mark(const Ident& who) {
  warninghead(who);
  out1x("Reached end of file without 450");
  warningtail00();
}

// The caller's arrays hold at least nmax elements.
int usable(int nmax, std::size_t size) { return nmax < static_cast<int>(size) ? nmax : static_cast<int>(size); }

// The loop shared by retfs2ak and retfp2ak.
void read_etchecopar(const Ident& who, bool with_slip, std::span<float> strr, std::span<float> dipr,
                     std::span<float> rakr, std::span<int> id, int nmax, int iunit, int& ierr, int& n, int iformat) {
  ierr = 0;
  if (iformat != 1 && iformat != 2) {
    report_bad_format(who, iformat);
    ierr = 2;
    n = 0;
    return;
  }
  const int imax =
      usable(nmax, std::min({strr.size(), dipr.size(), id.size(), with_slip ? rakr.size() : strr.size()}));
  int i = 1;
  for (; i <= imax; ++i) {
    EtRecord rec;
    const RecordRead r = iformat == 1 ? read_faille(iunit, rec, with_slip) : read_tabulated(iunit, rec, with_slip, false);
    if (r == RecordRead::error) {
      ierr = 2;
      report_unreadable(who, i);
      break;
    }
    if (r == RecordRead::end) {
      if (iformat == 1) {
        ierr = 1;
        report_no_end_mark(who);
      }
      break;
    }
    if (r == RecordRead::end_mark) break;
    const std::size_t k = static_cast<std::size_t>(i - 1);
    id[k] = rec.id;
    int flag1 = 0;
    int flag2 = 0;
    addh2ad(strr[k], dipr[k], flag1, rec.azimuth, rec.dip, one(rec.dd));
    if (with_slip) convert_slip(rec, strr[k], dipr[k], rakr[k], flag2);
    if (flag1 != 0 || flag2 != 0) {
      report_altered(who, i, flag1 != 0 ? "==> ERROR in azimuth conversion" : "==> ERROR in rake conversion");
      ierr = 1;
    }
  }
  if (i > imax) report_not_fully_read(who, imax);
  n = i - 1;
}

}  // namespace

void retfs2ak(std::span<float> strr, std::span<float> dipr, std::span<float> rakr, std::span<int> id, int nmax,
              int iunit, int& ierr, int& n, int iformat) {
  read_etchecopar(kRetfs2ak, true, strr, dipr, rakr, id, nmax, iunit, ierr, n, iformat);
}

void retfp2ak(std::span<float> strr, std::span<float> dipr, std::span<int> id, int nmax, int iunit, int& ierr,
              int& n, int iformat) {
  read_etchecopar(kRetfp2ak, false, strr, dipr, {}, id, nmax, iunit, ierr, n, iformat);
}

void remfss02ak(std::span<float> strr, std::span<float> dipr, std::span<float> rakr, std::span<float> strrs,
                std::span<float> diprs, std::span<int> id, int nmax, int iunit, int& ierr, int& n) {
  ierr = 0;
  const int imax =
      usable(nmax, std::min({strr.size(), dipr.size(), rakr.size(), strrs.size(), diprs.size(), id.size()}));
  int i = 1;
  for (; i <= imax; ++i) {
    EtRecord rec;
    const RecordRead r = read_tabulated(iunit, rec, true, true);
    if (r == RecordRead::error) {
      ierr = 2;
      report_unreadable(kRemfss02ak, i);
      break;
    }
    if (r == RecordRead::end) break;
    const std::size_t k = static_cast<std::size_t>(i - 1);
    id[k] = rec.id;
    int flag1 = 0;
    int flag2 = 0;
    int flag3 = 0;
    addh2ad(strr[k], dipr[k], flag1, rec.azimuth, rec.dip, one(rec.dd));
    addh2ad(strrs[k], diprs[k], flag3, rec.bed_azimuth, rec.bed_dip, one(rec.bed_dd));
    convert_slip(rec, strr[k], dipr[k], rakr[k], flag2);
    if (flag1 != 0 || flag2 != 0 || flag3 != 0) {
      report_altered(kRemfss02ak, i,
                     flag1 != 0   ? "==> ERROR in fault azimuth conversion"
                     : flag2 != 0 ? "==> ERROR in rake conversion"
                                  : "==> ERROR in strat azimuth conversion");
      ierr = 1;
    }
  }
  if (i > imax) report_not_fully_read(kRemfss02ak, imax);
  n = i - 1;
}

}  // namespace qor
