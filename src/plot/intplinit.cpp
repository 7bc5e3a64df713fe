// intplinit -- opening a plot file: the settings file kolam7_ini.txt, the
// settings dialogue, the file itself, psparams, and the header and prolog of
// the chosen PostScript type.
//   Settings record, fixed columns (1x,l2,1x,i3,1x,a3,1x,i2): overlay flag,
//   copies, orientation code ("P  ", "LUS", "LA4"), type 1..3; then a line of
//   one blank.  Missing or unreadable: defaults (F, 1, "P  ", 2), and the file
//   is written after the dialogue; a type outside 1..3 opens type 2.
//   The plot file opens "unknown" through opef2: it replaces an earlier plot
//   file of its name (an overlay too), never a data or command file given in
//   its place.  The settings file is replaced whole or not at all: a rewrite
//   that fails leaves the earlier settings as they were.
//   Landscape ("LUS", "LA4"): the prolog turns the sheet, and every page,
//   laid out for the portrait sheet, undoes the turn (psfile::page_upright):
//   said once on the console, " PAGES ARE LAID OUT FOR PORTRAIT: DRAWN
//   UPRIGHT".  Portrait files are written as they always were.
//   Reads: iocom (level 2).   Writes: psparams, the settings file, the plot
//   file (unit 50).
#include <string>

#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "plot/psfile_detail.hpp"
#include "shell/blocks.hpp"
#include "shell/commandfile.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kIntplinit{"intplinit", " 8.0", "19-03-2009"};

struct Settings {
  bool overlay = false;
  int copies = 1;
  std::string orient = "P  ";
  int type = 2;
};

// Fonts per type: the macro of type 1, the name of type 2, the name of
// type 3 (without its slash).
constexpr const char* kFontNames[16] = {
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
    "Symbol",      "Symbol-Bold",    "Symbol-Oblique",    "Symbol-BoldOblique"};
constexpr const char* kFontMacros[16] = {"HPP", "HBP", "HPI", "HBI", "TPP", "TBP", "TPI", "TBI",
                                         "CPP", "CBP", "CPI", "CBI", "SPP", "SBP", "SPI", "SBI"};

// The macro set of type 1, in its order.
constexpr const char* kMacros[] = {
    "/L {lineto} def",
    "/D {rlineto} def",
    "/M {moveto} def",
    "/G {rmoveto} def",
    "/slw {setlinewidth} def",
    "/stg {setgray} def",
    "/sym {findfont exch scalefont setfont} def",
    "/HPP {/Helvetica} def",
    "/HBP {/Helvetica-Bold} def",
    "/HPI {/Helvetica-Oblique} def",
    "/HBI {/Helvetica-BoldOblique} def",
    "/TPP {/Times-Roman}def",
    "/TBP {/Times-Bold} def",
    "/TPI {/Times-Italic} def",
    "/TBI {/Times-BoldItalic} def",
    "/CPP {/Courier} def",
    "/CBP {/Courier-Bold} def",
    "/CPI {/Courier-Oblique} def",
    "/CBI {/Courier-BoldOblique} def",
    "/SPP {/Symbol} def",
    "/SBP {/Symbol-Bold} def",
    "/SPI {/Symbol-Oblique} def",
    "/SBI {/Symbol-BoldOblique} def",
    "/np {newpath} def",
    "/sk {stroke} def",
    "/cp {closepath} def",
    "/gs {gsave} def",
    "/gr {grestore} def",
    "/dot {sk arc gs stg fill gr sk} def",
    "/dotf {sk arc gs stg fill gr np} def",
    "/bx {3 {D} repeat cp gs stg fill gr sk} def",
    "/bxf {3 {D} repeat cp gs stg fill gr np} def",
    "/rect {3 {L} repeat cp gs stg fill gr sk} def",
    "/rectf {3 {L} repeat cp gs stg fill gr np} def",
    "/tri {D D cp gs stg fill gr sk} def",
    "/trif {D D cp gs stg fill gr np} def",
    "/pie {sk M arc cp gs stg fill gr sk} def",
    "/x {D G D sk} def",
    "/R {rotate} def",
    "/sl {dup stringwidth pop} def",
    "/sh {show} def",
    "/sd {setdash} def",
};

// The head of a type-3 file, up to the end of its set-up.
constexpr const char* kType3Comments[] = {
    "%%DocumentProcessColors: Black",
    "%%DocumentFonts: Helvetica",
    "%%DocumentProcSets: Adobe_packedarray 1.0 0",
    "%%DocumentProcSets: Adobe_cmykcolor 1.1 0",
    "%%DocumentProcSets: Adobe_cshow 1.1 0",
    "%%DocumentProcSets: Adobe_customcolor 1.0 0",
    "%%DocumentProcSets: Adobe_Illustrator881 1.19 0",
    "%%BoundingBox: 0 0 595 842",
    "%AI3_IncludePlacedImages",
    "%%TemplateBox:297.5 421 297.5 421",
    "%%TileBox: 10 10 585 832",
    "%%DocumentPreview: None",
    "%%EndComments",
    "%%EndProlog",
    "%%BeginSetup",
    "Adobe_cshow /initialize get exec",
    "Adobe_customcolor /initialize get exec",
    "Adobe_Illustrator881 /initialize get exec",
    "%%EndSetup",
};

// The logical field of the record: T/t or F/f after optional blanks and an
// optional point.
bool read_logical(std::string_view field, bool& v) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  if (i < field.size() && field[i] == '.') ++i;
  if (i >= field.size()) return false;
  switch (field[i]) {
    case 'T': case 't': v = true; return true;
    case 'F': case 'f': v = false; return true;
    default: return false;
  }
}

bool parse_record(std::string_view line, Settings& s) {
  Settings r;
  if (!read_logical(field_of(line, 2, 3), r.overlay)) return false;
  if (!fixed_read_int(field_of(line, 5, 7), r.copies)) return false;
  r.orient = field_of(line, 9, 11);
  if (!fixed_read_int(field_of(line, 13, 14), r.type)) return false;
  if (r.type < 1 || r.type > 3) r.type = 2;
  s = r;
  return true;
}

// True when the settings file was there and its first record readable.
bool read_settings(Settings& s) {
  s = Settings{};
  if (unit_open(kPlotUnit, kPlotSettingsFile, FileStatus::old_file) != OpenResult::ok) return false;
  std::string line;
  const bool ok = read_line(kPlotUnit, line) == ReadResult::ok && parse_record(line, s);
  unit_close(kPlotUnit);
  if (!ok) s = Settings{};
  return ok;
}

// Writes the settings file; what its close left (ok: written).
CloseResult write_settings(const Settings& s) {
  if (unit_open(kPlotUnit, kPlotSettingsFile, FileStatus::rewrite) != OpenResult::ok) return CloseResult::failed;
  write_line(kPlotUnit, " " + fmt_l(s.overlay, 2) + " " + fmt_i(s.copies, 3) + " " + fmt_a(s.orient, 3) + " " +
                            fmt_i(s.type, 2));
  write_line(kPlotUnit, " ");
  return unit_finish(kPlotUnit);
}

std::string system_name(const std::string& orient) {
  if (orient == "P  ") return "Portrait";
  if (orient == "LUS") return "Landscape US Letter";
  if (orient == "LA4") return "Landscape A4";
  return orient;  // a code of the settings file that names no system
}

void list_settings(const Settings& s) {
  out1x(rule(38));
  out1x(">>> CURRENT VERSION : " + std::string(kIntplinit.vers) + "         <<<");
  out1x(">>> LAST MODIFIED ON: " + std::string(kIntplinit.date) + "   <<<");
  out1x(rule(38));
  out1x(padded("         Default Settings:", 38));
  out1x(rule(38));
  out1x(std::string("Overlay ?  = ") + (s.overlay ? "Yes" : "No"));
  out1x("# Copies   = " + fmt_i(s.copies, 3));
  out1x("System     = " + system_name(s.orient));
  out1x("PostScript = " + cpstype(s.type));
  menutail();
}

void ask_orientation(Settings& s) {
  for (;;) {
    out1x("Page orientation...Command");
    out1x("Portrait.................P");
    out1x("Landscape US Letter....LUS");
    out1x("Landscape A4...........LA4");
    std::string answer = s.orient;
    int ierr = 0;
    inchardef(answer, "(tarvok) command", s.orient, ierr, 3);
    const std::string a3 = padded(answer, 3);
    if (a3 == "LUS" || a3 == "lus") {
      s.orient = "LUS";
    } else if (a3 == "LA4" || a3 == "la4") {
      s.orient = "LA4";
    } else if (a3[0] == 'P' || a3[0] == 'p') {
      s.orient = "P  ";
    } else {
      out1x("Unknown command ==> Asking again");
      continue;
    }
    return;
  }
}

void update_dialogue(Settings& s) {
  submenuhead(kIntplinit);
  out1x(padded("       Updating Default Settings:", 39));
  out1x(rule(39));
  int ierr = 0;
  inlogicdef(s.overlay, "(tarvok) Is this an overlay?", s.overlay, ierr);
  // Three columns in the settings file and the copies line.  The default
  // stays the current count while a refused answer is asked again.
  const int copies = s.copies;
  inintegvindef(s.copies, "(tarvok) number of copies:", copies, -99, 999, ierr);
  ask_orientation(s);
  out1x("choose Postscript type");
  for (int i = 1; i <= 3; ++i) out1x(cpstype(i) + " " + fmt_i(i, 3));
  const int type = s.type;
  inintegvindef(s.type, "your choice", type, 1, 3, ierr);
}

// The turn of each landscape sheet and its undoing (the width of the sheet
// in points: the turned page's origin stands at its lower right corner).
constexpr const char* kTurnLUS = " 612 0 translate 90 rotate";
constexpr const char* kTurnLA4 = " 595 0 translate 90 rotate";
constexpr const char* kUprightLUS = " -90 rotate -612 0 translate";
constexpr const char* kUprightLA4 = " -90 rotate -595 0 translate";

bool landscape(const std::string& orient) { return orient == "LUS" || orient == "LA4"; }

void write_landscape(const std::string& orient) {
  if (orient == "LUS") psfile::line(kTurnLUS);
  if (orient == "LA4") psfile::line(kTurnLA4);
}

// The open file is an overlay of type 1 or 2: no prolog, so no turn to undo.
bool g_no_prolog = false;

bool known_orientation(const std::string& orient) {
  return orient == "P  " || orient == "LUS" || orient == "LA4";
}

void write_bounding_box(const std::string& orient) {
  if (known_orientation(orient)) psfile::line("%%BoundingBox: 0 0 595 842");
}

void write_prolog(const Settings& s, const std::string& fname, int width) {
  switch (s.type) {
    case 1:
      psfile::line("%!");
      psfile::line("%%Pages: (atend)");
      write_bounding_box(s.orient);
      psfile::line("%% Define macros etc");
      for (const char* m : kMacros) psfile::line(m);
      psfile::line("% Initialize coordinate system and scales");
      if (s.copies > 1) psfile::line("/#copies " + psfile::field_i(s.copies, 3) + " def");
      write_landscape(s.orient);
      psrgbcolor(-1);
      psfile::line("% Ready to go");
      psfile::line(psfile::page_comment(1));
      break;
    case 3: {
      psfile::line("%!PS-Adobe-2.0 EPSF-1.2");
      const int w = width > static_cast<int>(fname.size()) ? width : static_cast<int>(fname.size());
      psfile::line("%%Title: " + padded(fname, w));
      for (const char* c : kType3Comments) psfile::line(c);
      write_landscape(s.orient);
      psfile::line(fmt_f(0.0f, 5, 2) + " G");
      psfile::line(fmt_f(0.0f, 5, 2) + " g");
      psrgbcolor(-1);
      break;
    }
    default:
      psfile::line("%!");
      psfile::line("% Initialize coordinate system and scales");
      psfile::line("%%Pages: (atend)");
      write_bounding_box(s.orient);
      write_landscape(s.orient);
      psrgbcolor(-1);
      psfile::line("% Ready to go");
      psfile::line(psfile::page_comment(1));
      break;
  }
}

}  // namespace

namespace psfile {

void set_sheet_turn(bool prolog_written) { g_no_prolog = !prolog_written; }

void page_upright() {
  if (g_no_prolog) return;
  if (psparams.cpsorient == "LUS") line(kUprightLUS);
  if (psparams.cpsorient == "LA4") line(kUprightLA4);
}

void page_turned_back() {
  if (!g_no_prolog) write_landscape(psparams.cpsorient);
}

}  // namespace psfile

void intplinit(std::string& fname, int imode, int width) {
  psparams.ipsunit = kPlotUnit;
  Settings s;
  const bool was_read = read_settings(s);
  submenuhead(kIntplinit);
  if (level_on(2)) list_settings(s);
  bool keep = true;
  int ierr = 0;
  inlogicdef(keep, padded("(tarvok) Use default settings ?", 45), keep, ierr);
  if (!keep) update_dialogue(s);
  if (!keep || !was_read) {
    // Announced only once written; a settings file that cannot be written
    // costs nothing but its use for the next openings.
    const CloseResult written = write_settings(s);
    if (written == CloseResult::ok) {
      submenuhead(kIntplinit);
      out1x(std::string(kPlotSettingsFile) + " updated or created");
      menutail();
    } else {
      warninghead(kIntplinit);
      out1x(std::string("COULD NOT WRITE ") + kPlotSettingsFile);
      out1x("==> SETTINGS USED FOR THIS FILE ONLY");
      if (written == CloseResult::not_put_back) out1x("==> ITS EARLIER CONTENT COULD NOT BE PUT BACK");
      warningtail00();
    }
  }
  psparams.cpsorient = s.orient;
  psparams.ipstype = s.type;
  opef2(fname, padded("postcript plot", 45), psparams.ipsunit, "unknown", imode % 2);
  psparams.ipspage = 1;
  psparams.ipspath = 0;
  for (int k = 1; k <= 16; ++k) {
    switch (s.type) {
      case 1: psparams.fonts(k) = padded(kFontMacros[k - 1], 22); break;
      case 2: psparams.fonts(k) = padded(std::string("/") + kFontNames[k - 1], 22); break;
      default: psparams.fonts(k) = padded(kFontNames[k - 1], 22); break;
    }
  }
  psfile::forget_fonts();
  // Every layout is the portrait sheet's: a landscape choice is kept (the
  // settings, the prolog's turn) and its pages drawn upright, said once per
  // file.
  if (landscape(s.orient)) out1x("PAGES ARE LAID OUT FOR PORTRAIT: DRAWN UPRIGHT");
  if (s.overlay && s.type != 3) {
    psfile::set_sheet_turn(false);
    psfile::line("% Ready to go");
    return;
  }
  write_prolog(s, fname, width);
  psfile::set_sheet_turn(true);
  psfile::page_upright();
}

}  // namespace qor
