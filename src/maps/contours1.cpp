// contours1 -- the map line files command: its menu, the readers of the six
// file types and their console listing.  Its initialisation (modes 4, 5)
// sets the map line settings.
//   longmin, longmax, latmin, latmax  the box (degrees); not read by the
//   initialisation.
//   Reads: iocom, the projection state, gridll (the map's branch).
//   Writes: contour_settings, the curve buffers.   Reads unit 2, opened and
//   closed for every file.
//
// Every read of a file ends in one of three ways: the normal end (end of
// file), the error end (an unreadable record) or, for UTIG files only, the
// buffer stop (a line above 1000 points).  Fixed fields are read by width;
// a record that ends before the last field its line needs is unreadable,
// one lacking only fields it does not need reads as padded with blanks.
// Free-format records take their values from the list items of the record
// and, when it runs short, of the following records; values after those
// wanted are ignored.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "maps/maplines_ident.hpp"
#include "maps/maps.hpp"
#include "math/math.hpp"
#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/commandfile.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

ContourSettings contour_settings;

namespace {

constexpr int kLineUnit = 2;
constexpr int kMaxLinePoints = kCurveBuffSize;  // 1000

enum class End { normal, error, buffer };

// ----------------------------------------------------------------- records

// Reads one record; false at the end of the file or on a read error (r
// tells which).
bool next_record(std::string& line, End& r) {
  switch (read_line(kLineUnit, line)) {
    case ReadResult::ok:
      return true;
    case ReadResult::end:
      r = End::normal;
      return false;
    case ReadResult::error:
      break;
  }
  r = End::error;
  return false;
}

bool field_real(std::string_view line, int c1, int c2, int d, float& v) {
  return fixed_read_real(field_of(line, c1, c2), d, v);
}
bool field_int(std::string_view line, int c1, int c2, int& v) {
  return fixed_read_int(field_of(line, c1, c2), v);
}

// One value of a free-format read: an integer or a real.
struct FreeValue {
  bool integer = false;
  int i = 0;
  float r = 0.0f;
};

// Takes list items from text into v, from index got on; false when an item
// cannot be read (a null value, a slash or a text counts as unreadable).
bool take_items(std::string text, std::span<FreeValue> v, std::size_t& got) {
  for (char& c : text) {
    if (c == '\r') c = ' ';
  }
  std::string_view rest = text;
  while (got < v.size()) {
    const ListItem it = list_next_item(rest, rest);
    if (!it.present) return true;
    if (it.is_null || it.is_slash || it.quoted || it.bad) return false;
    FreeValue& f = v[got];
    const ListRead lr = f.integer ? list_read_int(it.text, f.i) : list_read_real(it.text, f.r);
    if (lr != ListRead::value) return false;
    ++got;
  }
  return true;
}

// The values of v from the next record on (following records when it runs
// short); false at the end of the file or on an unreadable value (r tells
// which).
bool read_values(std::span<FreeValue> v, End& r) {
  std::size_t got = 0;
  std::string line;
  while (got < v.size()) {
    if (!next_record(line, r)) return false;
    if (!take_items(line, v, got)) {
      r = End::error;
      return false;
    }
  }
  return true;
}
bool read_pair(float& a, float& b, End& r) {
  FreeValue v[2];
  if (!read_values(v, r)) return false;
  a = v[0].r;
  b = v[1].r;
  return true;
}

// ------------------------------------------------------------------ listing

std::string rule65() { return rule(65); }
std::string name30(const std::string& fname) { return padded(fname, 30); }

std::string cell_i6(int v) { return fmt_i(v, 6) + " |"; }
std::string cell_i7(int v) { return fmt_i(v, 7) + "|"; }
std::string cell_f(float v) { return fmt_f(v, 7, 1) + "|"; }

void table_header(std::initializer_list<const char*> names) {
  std::string s = "|";
  for (const char* n : names) s += fmt_a(n, 7) + "|";
  out1x(s);
}
void gshhs_header() {
  table_header({"line #", "code", "# points", "type", "west", "east", "south", "north"});
}

// ------------------------------------------------------------------ context

// What one file read needs.  The lines are drawn in the branch of the
// map's grid window (br): types 1 and 2 clip their points, taken into the
// branch, against the box taken by the map's turn (bmin, bmax); type 5
// reduces its points into the window of the box as before and takes them,
// with the window, by the map's turn.  On a whole-world map the box is the
// world about its centre (window_sides_deg) and type 5 takes its points
// into the branch.
struct FileRead {
  int type = 0;
  bool clip = false;
  float longmin = 0.0f, longmax = 0.0f, latmin = 0.0f, latmax = 0.0f;
  LongitudeWindow win;
  std::string fname;
  int counter = 0;
  MapBranch br;
  float bmin = 0.0f, bmax = 0.0f;
};

void closed_line(const FileRead& f) { out1x("input file " + name30(f.fname) + " closed"); }

void normal_end(const FileRead& f) {
  out1x(rule(43));
  out1x("total nb of plotted curves =  " + fmt_i(f.counter, 6));
  closed_line(f);
  menutail();
}

void error_end(const FileRead& f) {
  errorhead(kContours1);
  out1x("WHILE READING FILE " + name30(f.fname));
  errortail00();
  closed_line(f);
}

void buffer_end(const FileRead& f) {
  warninghead(kContours1);
  out1x("Stopped at curve # " + fmt_i(f.counter, 6));
  out1x("Because of insufficient buffer");
  out1x("total nb of plotted curves =  " + fmt_i(f.counter, 6));
  closed_line(f);
  warningtail00();
}

// ------------------------------------------------------------- type 1: UTIG

// The codes of points p0..p1 (2-based numbering of the line) from one
// record, pair m at columns c0 + 4 (m - 1); false when unreadable.
bool utig_codes(std::string_view line, int c0, int p0, int p1) {
  const int need = c0 - 1 + 4 * (p1 - p0 + 1);
  if (static_cast<int>(line.size()) < need) return false;
  for (int p = p0; p <= p1; ++p) {
    const int c = c0 + 4 * (p - p0);
    if (!field_real(line, c, c + 1, 1, cc2dbuff.yp(p))) return false;
    if (!field_real(line, c + 2, c + 3, 1, cc2dbuff.xp(p))) return false;
  }
  return true;
}

void buffer_too_small(int counter, int npts) {
  errorhead(kContours1);
  out1x("PLOT BUFFER IS TOO SMALL");
  out1x("Contour  #       = " + fmt_i(counter, 6));
  out1x("# of points      = " + fmt_i(npts, 6));
  out1x("Plot buffer size = " + fmt_i(kMaxLinePoints, 6));
  out1x("==> Reading only up to: " + fmt_i(kMaxLinePoints, 6));
  out1x("==> Abandoning following contours");
  errortail00();
}

End read_utig(FileRead& f) {
  Cc2dbuff& b = cc2dbuff;
  std::string line;
  for (;;) {
    End r = End::normal;
    if (!next_record(line, r)) return r;
    int count = 0;
    if (!field_int(line, 1, 3, count)) return End::error;
    int npts = count / 2;
    const int first = std::min(npts, 17);
    if (npts >= 1) {
      if (line.size() < 16) return End::error;
      if (!field_real(line, 4, 9, 1, b.yp(1)) || !field_real(line, 10, 16, 1, b.xp(1)))
        return End::error;
      if (first >= 2 && !utig_codes(line, 17, 2, first)) return End::error;
    }
    ++f.counter;
    if (level_on(2)) out1x("|" + cell_i6(f.counter) + cell_i6(npts));
    bool stop = false;
    if (npts > 17) {
      if (npts > kMaxLinePoints) {
        buffer_too_small(f.counter, npts);
        npts = kMaxLinePoints;
        stop = true;
      }
      for (int p0 = 18; p0 <= npts; p0 += 20) {
        if (!next_record(line, r)) return r;
        if (!utig_codes(line, 1, p0, std::min(p0 + 19, npts))) return End::error;
      }
    }
    for (int j = 2; j <= npts; ++j) {
      b.yp(j) = (5.0f - b.yp(j)) + b.yp(j - 1);
      b.xp(j) = (5.0f - b.xp(j)) + b.xp(j - 1);
    }
    if (npts >= 1) {
      if (f.clip) {
        ClipPen pen;
        for (int j = 1; j <= npts; ++j)
          clipplot(j == 1, branch_longitude_deg(b.xp(j), f.br), b.yp(j), f.bmin, f.bmax, f.latmin,
                   f.latmax, pen);
      } else {
        plot_line_unclipped(npts, false);
      }
    }
    if (stop) return End::buffer;
  }
}

// -------------------------------------------------------------- type 2: IGN

struct IgnRecord {
  int a = 0, b = 0;
  float lon = 0.0f, lat = 0.0f;
};

bool ign_record(std::string_view line, IgnRecord& g) {
  return line.size() >= 22 && field_int(line, 1, 1, g.a) && field_int(line, 2, 2, g.b) &&
         field_real(line, 4, 12, 4, g.lon) && field_real(line, 14, 22, 4, g.lat);
}

End read_ign(FileRead& f) {
  std::string line;
  End r = End::normal;
  if (!next_record(line, r)) return r;
  IgnRecord g;
  if (!ign_record(line, g)) return End::error;
  ClipPen pen;
  LinePen lpen{f.br};
  for (;;) {
    // g starts a line.
    ++f.counter;
    const int a = g.a;
    const int bcode = g.b;
    if (level_on(2)) out1x("|" + cell_i6(f.counter));
    bool first = true;
    for (;;) {
      if (f.clip) {
        clipplot(first, branch_longitude_deg(g.lon, f.br), g.lat, f.bmin, f.bmax, f.latmin,
                 f.latmax, pen);
      } else {
        plot_point_unclipped(rad(g.lon), rad(g.lat), first ? 0 : 1, lpen);
      }
      first = false;
      if (!next_record(line, r)) return r;
      if (!ign_record(line, g)) return End::error;
      if (g.a != a || g.b != bcode || g.a == 3 || g.a == 4) break;
    }
  }
}

// ------------------------------------------------------------ type 3: GEBCO

End read_gebco(FileRead& f) {
  LinePen pen{f.br};
  for (;;) {
    FreeValue head[2];
    head[0].integer = head[1].integer = true;
    End r = End::normal;
    if (!read_values(head, r)) return r;
    const int code = head[0].i;
    const int n = head[1].i;
    ++f.counter;
    if (level_on(2)) out1x("|" + cell_i6(f.counter) + cell_i6(code) + cell_i7(n));
    for (int k = 1; k <= n; ++k) {
      float lat = 0.0f;
      float lon = 0.0f;
      if (!read_pair(lat, lon, r)) return r;
      plot_point_unclipped(rad(lon), rad(lat), k == 1 ? 0 : 1, pen);
    }
  }
}

// ------------------------------------------------------------- type 4: USGS

bool all_blank(std::string_view s) {
  return s.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Latitude and longitude from the first 25 characters: normal when fewer
// than two values.
bool usgs_values(const std::string& line, float& lat, float& lon, End& r) {
  FreeValue v[2];
  std::size_t got = 0;
  if (!take_items(line.substr(0, std::min<std::size_t>(25, line.size())), v, got)) {
    r = End::error;
    return false;
  }
  if (got < 2) {
    r = End::normal;
    return false;
  }
  lat = v[0].r;
  lon = v[1].r;
  return true;
}

bool usgs_blank(const std::string& line) {
  return all_blank(std::string_view(line).substr(0, std::min<std::size_t>(25, line.size())));
}

End read_usgs(FileRead& f) {
  std::string line;
  End r = End::normal;
  LinePen pen{f.br};
  for (;;) {
    if (!next_record(line, r)) return r;
    if (usgs_blank(line)) continue;
    float lat = 0.0f;
    float lon = 0.0f;
    if (!usgs_values(line, lat, lon, r)) return r;
    ++f.counter;
    if (level_on(2)) out1x("|" + cell_i6(f.counter));
    if (lat <= -998.0f) continue;
    plot_point_unclipped(rad(lon), rad(lat), 0, pen);
    for (;;) {
      if (!next_record(line, r)) return r;
      if (usgs_blank(line)) break;
      if (!usgs_values(line, lat, lon, r)) return r;
      if (lat <= -998.0f) break;
      plot_point_unclipped(rad(lon), rad(lat), 1, pen);
    }
  }
}

// ------------------------------------------------------------ type 5: GSHHS

struct GshhsHeader {
  int id = 0, n = 0, level = 0;
  float area = 0.0f, west = 0.0f, east = 0.0f, south = 0.0f, north = 0.0f;
};

bool gshhs_header_record(std::string_view line, GshhsHeader& h) {
  return line.size() >= 73 && field_int(line, 3, 8, h.id) && field_int(line, 9, 16, h.n) &&
         field_int(line, 17, 18, h.level) && field_real(line, 21, 33, 3, h.area) &&
         field_real(line, 34, 43, 5, h.west) && field_real(line, 44, 53, 5, h.east) &&
         field_real(line, 54, 63, 5, h.south) && field_real(line, 64, 73, 5, h.north);
}

std::string gshhs_row(int counter, const GshhsHeader& h) {
  return "|" + cell_i6(counter) + cell_i6(h.id) + cell_i7(h.n) + cell_i6(h.level) +
         cell_f(h.west) + cell_f(h.east) + cell_f(h.south) + cell_f(h.north);
}

void east_below_west(const FileRead& f, const GshhsHeader& h) {
  warninghead(kContours1);
  out1x("PROBLEM IN INPUT FILE ?");
  out1x(rule65());
  gshhs_header();
  out1x(gshhs_row(f.counter, h));
  out1x(rule65());
  out1x("longitude mini > maxi");
  out1x("=> No global longitude clipping for this polygon");
  warningtail00();
}

End read_gshhs(FileRead& f) {
  Cc2dbuff& b = cc2dbuff;
  std::string line;
  for (;;) {
    End r = End::normal;
    if (!next_record(line, r)) return r;
    GshhsHeader h;
    if (!gshhs_header_record(line, h)) return End::error;
    if (f.clip) {
      if (h.east < h.west) east_below_west(f, h);
      if (!polyinbox(h.west, h.east, h.south, h.north, f.win, f.latmin, f.latmax)) {
        for (int k = 1; k <= h.n; ++k) {
          float lon = 0.0f;
          float lat = 0.0f;
          if (!read_pair(lon, lat, r)) return r;
        }
        continue;
      }
      ++f.counter;
      if (level_on(2)) {
        out1x(gshhs_row(f.counter, h));
        float rw = 0.0f;
        float re = 0.0f;
        modulro(&rw, &h.west, 360.0f, f.win.origin, 1);
        modulro(&re, &h.east, 360.0f, f.win.origin, 1);
        std::string s = "|";
        for (int k = 0; k < 4; ++k) s += "       |";
        out1x(s + cell_f(rw) + cell_f(re) + "       |       |");
      }
      ClipPen pen;
      const bool world = f.br.whole;
      const float wmin = world ? f.bmin : turned_longitude_deg(f.win.longmin, f.br);
      const float wmax = world ? f.bmax : turned_longitude_deg(f.win.longmax, f.br);
      for (int k = 1; k <= h.n; ++k) {
        float lon = 0.0f;
        float lat = 0.0f;
        if (!read_pair(lon, lat, r)) return r;
        modulro(&lon, &lon, 360.0f, f.win.origin, 1);
        lon = world ? branch_longitude_deg(lon, f.br) : turned_longitude_deg(lon, f.br);
        clipplot(k == 1, lon, lat, wmin, wmax, f.latmin, f.latmax, pen);
      }
      continue;
    }
    ++f.counter;
    if (level_on(2)) out1x(gshhs_row(f.counter, h));
    if (h.n < 1) continue;
    if (!read_pair(b.xp(1), b.yp(1), r)) return r;
    deg2rad(&b.xp(1), &b.xp(1), 1);
    deg2rad(&b.yp(1), &b.yp(1), 1);
    int left = h.n - 1;
    while (left > 0) {
      const int m = std::min(left, kMaxLinePoints - 1);
      for (int k = 2; k <= m + 1; ++k) {
        if (!read_pair(b.xp(k), b.yp(k), r)) return r;
      }
      deg2rad(&b.xp(2), &b.xp(2), m);
      deg2rad(&b.yp(2), &b.yp(2), m);
      plot_line_unclipped(m + 1, true);
      b.xp(1) = b.xp(m + 1);
      b.yp(1) = b.yp(m + 1);
      left -= m;
    }
  }
}

// ------------------------------------------------ type 6: selection polygon

void first_line_error(const FileRead& f) {
  errorhead(kContours1);
  out1x("WHILE READING 1st LINE OF FILE " + name30(f.fname));
  errortail00();
}

void too_many_vertices(int n, int nplot) {
  out1x("Number of vertices to read     = " + fmt_i(n, 6));
  out1x("Number of vertices to plot     = " + fmt_i(nplot, 6));
}

End read_selection(FileRead& f) {
  Cc2dbuff& b = cc2dbuff;
  FreeValue head[4];
  head[0].integer = head[1].integer = head[2].integer = true;
  End hr = End::normal;
  if (!read_values(head, hr)) {
    first_line_error(f);
    return End::error;
  }
  int n = head[0].i;
  const int itype = head[1].i;
  const bool closed = head[2].i == 1;
  contour_settings.ptsperdeg = head[3].r;
  int nplot = closed ? n + 1 : n;
  if (nplot > kMaxLinePoints) {
    warninghead(kContours1);
    too_many_vertices(n, nplot);
    out1x("Max number of vertices to plot = " + fmt_i(kMaxLinePoints, 6));
    out1x("=> RESETTING TO:");
    nplot = kMaxLinePoints;
    n = closed ? kMaxLinePoints - 1 : kMaxLinePoints;
    too_many_vertices(n, nplot);
    warningtail00();
  }
  if (n < 1) return End::normal;
  for (int j = 1; j <= n; ++j) {
    End r = End::normal;
    if (!read_pair(b.xp(j), b.yp(j), r)) {
      errorhead(kContours1);
      out1x("WHILE READING DATA LINE # " + fmt_i(j, 6));
      out1x("IN FILE " + name30(f.fname));
      errortail00();
      return End::error;
    }
  }
  if (closed) {
    b.xp(nplot) = b.xp(1);
    b.yp(nplot) = b.yp(1);
  }
  deg2rad(b.xp.data(), b.xp.data(), nplot);
  deg2rad(b.yp.data(), b.yp.data(), nplot);
  drawselpoly(nplot, itype, contour_settings.ptsperdeg);
  f.counter = 1;
  return End::normal;
}

// -------------------------------------------------------------------- files

constexpr const char* kOpenDesc[6] = {"UTIG coastline",        "IGN line",
                                      "GEBCO line",            "USGS ASCII dump line",
                                      "Wessel ASCII polygons", "Selection polygon"};

std::string listing_desc(int type, bool clip) {
  const char* with = clip ? " with clipping" : " without clipping";
  switch (type) {
    case 1: return std::string("UTIG coastline") + with;
    case 2: return std::string("IGN line") + with;
    case 3: return "GEBCO line (no clipping)";
    case 4: return "USGS ASCII dump line (no clipping)";
    case 5: return std::string("Wessel ASCII polygons") + with;
    default: return "Selection polygons (no clipping)";
  }
}

void listing_head(int type, const std::string& desc) {
  if (!level_on(2)) return;
  out1x(rule65());
  out1x(desc);
  if (type != 1) out1x(rule65());
  switch (type) {
    case 1: table_header({"line #", "# points"}); break;
    case 2: case 4: table_header({"line #"}); break;
    case 3: table_header({"line #", "code", "# points"}); break;
    case 5: gshhs_header(); break;
    default: return;
  }
  out1x(rule65());
}

void read_one_file(FileRead& f) {
  opef2(f.fname, kOpenDesc[f.type - 1], kLineUnit, "old", 0);
  f.br = map_branch();
  window_sides_deg(f.longmin, f.longmax, f.br, f.bmin, f.bmax);
  f.bmin = turned_longitude_deg(f.bmin, f.br);
  f.bmax = turned_longitude_deg(f.bmax, f.br);
  f.clip = contour_settings.clipon && (f.type == 1 || f.type == 2 || f.type == 5);
  listing_head(f.type, listing_desc(f.type, f.clip));
  f.counter = 0;
  End e = End::normal;
  switch (f.type) {
    case 1: e = read_utig(f); break;
    case 2: e = read_ign(f); break;
    case 3: e = read_gebco(f); break;
    case 4: e = read_usgs(f); break;
    case 5: e = read_gshhs(f); break;
    default: e = read_selection(f); break;
  }
  unit_close(kLineUnit);
  // The pen path of the last line is finished here, in the colour it was
  // drawn with, not by whatever the caller draws next.
  psstrokepath();
  switch (e) {
    case End::normal: normal_end(f); break;
    case End::error: error_end(f); break;
    case End::buffer: buffer_end(f); break;
  }
}

std::string f93(float v) { return fmt_f(v, 9, 3); }

void show_menu(const FileRead& f, const float& longmin, const float& longmax, const float& latmin,
               const float& latmax) {
  submenuhead(kContours1);
  if (!level_on(2)) return;
  const ContourSettings& s = contour_settings;
  out1x(rule(43));
  out1x("MAPPING CONTOURS");
  out1x(rule(43));
  out1x("Clipping on ................10 " + fmt_l(s.clipon, 1));
  if (s.clipon) {
    out1x("  _|_________________|_ latmax = " + f93(latmax));
    out1x("   |                 |");
    out1x("   |                 |");
    out1x("  _|_________________|_ latmin = " + f93(latmin));
    out1x("   |                 |");
    out1x("longmin           longmax");
    out1x(f93(longmin) + "       " + f93(longmax));
    out1x(f93(f.win.longmin) + "       " + f93(f.win.longmax));
    out1x("Longitude origin = " + f93(f.win.origin));
  }
  out1x("Nb of points for 1 deg .....11 " + f93(s.ptsperdeg));
  out1x(rule(30));
  out1x("TYPE OF LINE FILE:");
  out1x(" UTIG coast file.............1");
  out1x(" IGN  coast file.............2");
  out1x(" GEBCO file..................3");
  out1x(" USGS ascii dump file .......4");
  out1x(" Wessel gshhs ascii file ....5");
  out1x(" Selection polygon file .....6");
  out1x(rule(43));
  out1x("EXIT .......................99");
  menutail();
}

}  // namespace

void contours1(float& longmin, float& longmax, float& latmin, float& latmax, int inter) {
  if (inter == 4 || inter == 5) {
    submenuhead(kContours1);
    out1x("INITIALIZING MAP CONTOURS");
    contour_settings.ptsperdeg = 10.0f;
    contour_settings.clipon = true;
    return;
  }
  FileRead f;
  f.longmin = longmin;
  f.longmax = longmax;
  f.latmin = latmin;
  f.latmax = latmax;
  int choice = 99;
  bool prepare = true;
  for (;;) {
    if (prepare && contour_settings.clipon) setllbox(f.win, longmin, longmax);
    prepare = false;
    show_menu(f, longmin, longmax, latmin, latmax);
    int ierr = 0;
    const int def = choice;
    inintegvindef(choice, "type of line file", def, 1, 99, ierr);
    if (choice >= 1 && choice <= 6) {
      f.type = choice;
      read_one_file(f);
    } else if (choice == 10) {
      const bool cur = contour_settings.clipon;
      inlogicdef(contour_settings.clipon, "clip to grid bounds", cur, ierr);
      prepare = contour_settings.clipon;
    } else if (choice == 11) {
      const float cur = contour_settings.ptsperdeg;
      inrealdef(contour_settings.ptsperdeg, "Nb of points for 1 deg (polygons)", cur, ierr);
    } else if (choice == 99) {
      return;
    }
  }
}

}  // namespace qor
