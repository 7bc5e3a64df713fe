// catalogue -- the fixed-column catalogue layouts of the fault input: CMT dek
// and ndk (two nodal planes per event), FPFIT and HASH (one nodal plane per
// earthquake, with its origin time and hypocentre), Geoframe (depth, dip and
// dip direction of a plane).
//   Fixed-column fields read as Fw.d input does: blanks ignored, a blank
//   field is 0, d implied decimals when no point is written; a field that is
//   not a number makes its line unreadable, and so does a line that ends
//   part-way through a number or before a field the datum needs (Fields).
//   Columns count from 1.
//   Every reader stores datum i in row i of the columns of the loaded type,
//   angles in degrees as the file has them (the finishing step converts
//   them), stops after 3000 data with the warning "reached array size", and
//   ends the data at the end of the file.
//   Reads: fsblk1 directory, unit 12.   Writes: fsblk1.rfs, fsblk2.cfs
//   (fsblk2.finamfs, titlefs: Geoframe).   Reports: the array-size warning,
//   FPFIT hemisphere-letter warnings.
#include <string>
#include <string_view>

#include "faults/faults.hpp"
#include "faults/fsread0_paths.hpp"
#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/commandfile.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

// The rfs columns of plane set p (1, 2), the coordinates X, Y, Z, and the
// cfs column of the label, from the directory of the loaded type.
struct Columns {
  int azi[3] = {0, 0, 0};
  int dip[3] = {0, 0, 0};
  int rak[3] = {0, 0, 0};
  int cc[4] = {0, 0, 0, 0};
  int lab = 0;
};

Columns columns() {
  const Fsblk1& b = fsblk1;
  Columns c;
  for (int p = 1; p <= b.nmultfs; ++p) {
    c.azi[p] = b.jfsacol(b.ivazi(p));
    c.dip[p] = b.jfsacol(b.ivdip(p));
    c.rak[p] = b.jfsacol(b.ivrak(p));
  }
  for (int k = 1; k <= b.nccfs; ++k) c.cc[k] = b.jfsacol(b.ivccfs(k));
  if (b.nvarafs(3) > 0) c.lab = b.jfsacol(b.ivlabfs);
  return c;
}

enum class Line { ok, end, bad };

Line next_line(std::string& line) {
  switch (read_line(kFsUnit, line)) {
    case ReadResult::ok: return Line::ok;
    case ReadResult::end: return Line::end;
    default: return Line::bad;
  }
}

// The fields of one line; ok turns false at the first numeric field that is
// not a number, that the line cuts part-way, or that the datum needs
// (angles, coordinates of the type) and the line ends before.  A field the
// datum does not need reads as blank beyond the line's end (editors strip
// trailing blanks), and so does a text (left-aligned: only blanks were lost).
enum Need : bool { optional = false, needed = true };

struct Fields {
  std::string_view line;
  bool ok = true;

  float real(int c1, int c2, int d, Need need = needed) {
    float v = 0.0f;
    if (!fixed_field_real(line, c1, c2, d, need, v)) ok = false;
    return v;
  }
  int integer(int c1, int c2, Need need = needed) {
    int v = 0;
    if (!fixed_field_int(line, c1, c2, need, v)) ok = false;
    return v;
  }
  std::string text(int c1, int c2) const { return field_of(line, c1, c2); }
};

void array_full_warning(std::string_view second_line) {
  warninghead(kFsreadIdent);
  out1x("reached array size");
  out1x(second_line);
  warningtail00();
}

constexpr std::string_view kNotFullyRead = "=> data may not have been fully read";

CatalogueRead failure(int i) {
  CatalogueRead r;
  r.failed = true;
  r.number = i;
  return r;
}

// The readers of one datum per line: per_line(i, fields) stores datum i
// from the fields of its line and returns false, storing nothing, when one
// of them is not a number.  At most 3000 lines; full_note is the second line
// of the array-size warning.
template <class PerLine>
CatalogueRead read_line_data(std::string_view full_note, PerLine per_line) {
  CatalogueRead r;
  std::string line;
  for (int i = 1; i <= kMaxFs; ++i) {
    const Line s = next_line(line);
    if (s == Line::end) return r;
    if (s == Line::bad) return failure(i);
    Fields f{line};
    if (!per_line(i, f)) return failure(i);
    r.n = i;
  }
  array_full_warning(full_note);
  return r;
}

// The numbers of a wrong hemisphere letter, as read: first the other
// coordinate, then the one whose letter is wrong.
void degrees_minutes_lines(std::string_view name, float deg, float min) {
  const std::string n(name);
  out1x(n + " degrees   = " + fmt_g(deg, 9, 3));
  out1x(n + " minutes   = " + fmt_g(min, 9, 3));
}

}  // namespace

std::string origin_time_label(int year, int month, int day, int hour, int minute, float seconds) {
  return fmt_i(year, 4) + "-" + fmt_i(month, 2, 2) + "-" + fmt_i(day, 2, 2) + " " + fmt_i(hour, 2, 2) + ":" +
         fmt_i(minute, 2, 2) + ":" + fmt_f(seconds, 4, 1);
}

// CMT dek, 4 lines per event:
//   line 1  10-28 label a19, 30-35 latitude f6.2, 37-43 longitude f7.2,
//           45-49 depth f5.1 (type 313 only; passed over for type 300)
//   line 4  50-53 strike f4.0, 54-56 dip f3.0, 58-61 rake f4.0 of plane 1,
//           62-65, 66-68, 70-73 the same of plane 2
// CMT ndk, 5 lines per event:
//   line 1  6-26 label a21, 27-33 latitude f7.2, 34-41 longitude f8.2,
//           42-47 depth f6.1 (the hypocentre; the centroid line is not read)
//   line 5  57-60 strike f4.0, 61-63 dip f3.0, 64-68 rake f5.0 of plane 1,
//           69-72, 73-75, 76-80 the same of plane 2
CatalogueRead read_cmt_records(bool ndk, bool location) {
  Fsblk1& b = fsblk1;
  const Columns c = columns();
  const int nlines = ndk ? 5 : 4;
  CatalogueRead r;
  std::string line;
  for (int i = 1; i <= kMaxFs; ++i) {
    for (int l = 1; l <= nlines; ++l) {
      const Line s = next_line(line);
      if (s == Line::end) return r;
      if (s == Line::bad) return failure(i);
      Fields f{line};
      if (l == 1 && location) {
        const std::string label = ndk ? f.text(6, 26) : f.text(10, 28);
        const float lat = ndk ? f.real(27, 33, 2) : f.real(30, 35, 2);
        const float lon = ndk ? f.real(34, 41, 2) : f.real(37, 43, 2);
        const float dep = ndk ? f.real(42, 47, 1) : f.real(45, 49, 1);
        fsblk2.cfs(i, c.lab) = padded(label, kFsLabelLen);
        b.rfs(i, c.cc[1]) = lon;
        b.rfs(i, c.cc[2]) = lat;
        b.rfs(i, c.cc[3]) = dep;
      } else if (l == nlines) {
        const int c0 = ndk ? 57 : 50;
        for (int p = 1; p <= 2; ++p) {
          // plane 2 starts 12 columns after plane 1 in both layouts
          const int s0 = c0 + 12 * (p - 1);
          b.rfs(i, c.azi[p]) = f.real(s0, s0 + 3, 0);
          b.rfs(i, c.dip[p]) = f.real(s0 + 4, s0 + 6, 0);
          b.rfs(i, c.rak[p]) = ndk ? f.real(s0 + 7, s0 + 11, 0) : f.real(s0 + 8, s0 + 11, 0);
        }
      }
      if (!f.ok) return failure(i);
    }
    r.n = i;
  }
  array_full_warning(kNotFullyRead);
  return r;
}

// FPFIT, one line per earthquake:
//   1-4 year i4, 5-6 month i2, 7-8 day i2, 10-11 hour i2, 12-13 minute i2,
//   14-19 seconds f6.2, 20-22 latitude degrees f3.0, 23 its letter,
//   24-28 latitude minutes f5.2, 29-32 longitude degrees f4.0, 33 its letter,
//   34-38 longitude minutes f5.2, 39-45 depth f7.2, 84-86 dip direction f3.0,
//   88-89 dip f2.0, 90-93 rake f4.0
// Hemispheres: latitude "S" or "s" south, blank north; longitude blank, "W"
// or "w" west, "E" east; another letter is reported and taken as north or
// east.
CatalogueRead read_fpfit_records() {
  Fsblk1& b = fsblk1;
  const Columns c = columns();
  return read_line_data(kNotFullyRead, [&](int i, Fields& f) {
    const int year = f.integer(1, 4, optional);
    const int month = f.integer(5, 6, optional);
    const int day = f.integer(7, 8, optional);
    const int hour = f.integer(10, 11, optional);
    const int minute = f.integer(12, 13, optional);
    const float sec = f.real(14, 19, 2, optional);
    const float latd = f.real(20, 22, 0);
    const char latc = f.text(23, 23)[0];
    const float latm = f.real(24, 28, 2);
    const float lond = f.real(29, 32, 0);
    const char lonc = f.text(33, 33)[0];
    const float lonm = f.real(34, 38, 2);
    const float depth = f.real(39, 45, 2);
    const float dipdir = f.real(84, 86, 0);
    const float dip = f.real(88, 89, 0);
    const float rake = f.real(90, 93, 0);
    if (!f.ok) return false;

    float lat = latd + latm / 60.0f;
    if (latc == 'S' || latc == 's') {
      lat = -lat;
    } else if (latc != ' ') {
      warninghead(kFsreadIdent);
      degrees_minutes_lines("longitude", lond, lonm);
      degrees_minutes_lines("latitude ", latd, latm);
      out1x(std::string("latitude hemisphere = ") + latc);
      out1x("should be S or blank");
      out1x("=> LATITUDE NEEDS TO BE CORRECTED");
      out1x("=> Assuming = North");
      warningtail00();
    }
    float lon = lond + lonm / 60.0f;
    if (lonc == ' ' || lonc == 'W' || lonc == 'w') {
      lon = -lon;
    } else if (lonc != 'E') {
      warninghead(kFsreadIdent);
      degrees_minutes_lines("latitude ", latd, latm);
      degrees_minutes_lines("longitude", lond, lonm);
      out1x(std::string("longitude direction = ") + lonc);
      out1x("should be E or blank");
      out1x("=> LONGITUDE NEEDS TO BE CORRECTED");
      out1x("=> Assuming = East");
      warningtail00();
    }

    b.rfs(i, c.cc[1]) = lon;
    b.rfs(i, c.cc[2]) = lat;
    b.rfs(i, c.cc[3]) = depth;
    b.rfs(i, c.azi[1]) = dipdir - 90.0f;
    b.rfs(i, c.dip[1]) = dip;
    b.rfs(i, c.rak[1]) = rake;
    fsblk2.cfs(i, c.lab) = origin_time_label(year, month, day, hour, minute, sec);
    return true;
  });
}

// HASH, one line per earthquake:
//   1-4 year i4, 6-7 month, 9-10 day, 12-13 hour, 15-16 minute (i2 each),
//   18-23 seconds f6.3, 25-32 i8 (not kept), 34-42 latitude f9.5,
//   44-53 longitude f10.5, 55-61 depth f7.3, 63-68 f6.3 (not kept),
//   70-73 strike i4, 75-77 dip i3, 79-82 rake i4
CatalogueRead read_hash_records() {
  Fsblk1& b = fsblk1;
  const Columns c = columns();
  return read_line_data(kNotFullyRead, [&](int i, Fields& f) {
    const int year = f.integer(1, 4, optional);
    const int month = f.integer(6, 7, optional);
    const int day = f.integer(9, 10, optional);
    const int hour = f.integer(12, 13, optional);
    const int minute = f.integer(15, 16, optional);
    const float sec = f.real(18, 23, 3, optional);
    f.integer(25, 32, optional);
    const float lat = f.real(34, 42, 5);
    const float lon = f.real(44, 53, 5);
    const float depth = f.real(55, 61, 3);
    f.real(63, 68, 3, optional);
    const int strike = f.integer(70, 73);
    const int dip = f.integer(75, 77);
    const int rake = f.integer(79, 82);
    if (!f.ok) return false;
    b.rfs(i, c.cc[1]) = lon;
    b.rfs(i, c.cc[2]) = lat;
    b.rfs(i, c.cc[3]) = depth;
    b.rfs(i, c.azi[1]) = static_cast<float>(strike);
    b.rfs(i, c.dip[1]) = static_cast<float>(dip);
    b.rfs(i, c.rak[1]) = static_cast<float>(rake);
    fsblk2.cfs(i, c.lab) = origin_time_label(year, month, day, hour, minute, sec);
    return true;
  });
}

// Geoframe, one line per plane: 1-9 depth f9.2, 10-13 dip f4.1,
// 16-18 dip direction i3.
CatalogueRead read_geoframe_records(std::string_view desc) {
  Fsblk1& b = fsblk1;
  Fsblk2& t = fsblk2;
  opef2(t.finamfs, desc, kFsUnit, "old", 0);
  t.titlefs = t.finamfs;
  const int jazi = b.jfsacol(b.ivazi(b.iplactfs));
  const int jdip = b.jfsacol(b.ivdip(b.iplactfs));
  const int jcc = b.jfsacol(b.ivccfs(1));
  b.nfs = 0;
  return read_line_data("=>data may not have been fully read", [&](int i, Fields& f) {
    const float depth = f.real(1, 9, 2);
    const float dip = f.real(10, 13, 1);
    const int dipdir = f.integer(16, 18);
    if (!f.ok) return false;
    b.rfs(i, jcc) = depth;
    b.rfs(i, jdip) = dip;
    b.rfs(i, jazi) = static_cast<float>(dipdir) - 90.0f;
    return true;
  });
}

}  // namespace qor
