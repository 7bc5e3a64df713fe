// psfile_detail -- what the plot-file writers share: one line into the plot
// file, and the number texts of its fields.  Internal to src/plot.
#pragma once

#include <string>
#include <string_view>

#include "plot/device.hpp"

namespace qor::psfile {


// Writes one whole line into the plot file (unit psparams.ipsunit).  A
// failed write is remembered by the unit and reported when it is closed.
void line(std::string_view text);

// The text of a coordinate or width: fixed point, 2 decimals, at most 10
// characters.  False (after the converter's error block) for a value that
// is not finite: the caller leaves its move, draw or text out.
bool coord_text(float x, std::string& text);

// A field of the plot file: Fw.d / Iw when the value fits; otherwise a
// blank and the fewest characters holding it (never asterisks).
std::string field_f(float x, int w, int d);
std::string field_i(int v, int w);

// The page comment "%%Page:" with the page number twice.
std::string page_comment(int page);

// The plot file is open and its type known: the device entries write.
bool writing();

// The sink a test installed, or nullptr (the plot file).
DeviceSink* installed_sink();

// Forgets the fonts re-encoded in the previous file (each opening).
void forget_fonts();

// The turn of a landscape sheet.  The prolog of an "LA4" or "LUS" file turns
// the sheet (" 595 0 translate 90 rotate", " 612 0 translate 90 rotate"),
// while every page is laid out for the portrait A4 sheet: turned, a page
// would lose its upper quarter off the sheet.  So each page undoes the turn
// at its start (page_upright, after its page comment, or after the prolog of
// an Illustrator file) and makes it again before each break (page_turned_back,
// after its last stroke): the page is the portrait page's drawing, and the
// break's save and restore carry the prolog's turn to the next page, which
// undoes it in turn.  Both are exact (quarter turns and whole points).
// The last page is not turned back before the trailer, which draws nothing:
// its frame stays the upright one it was drawn in, so that an overlay (no
// prolog, drawn in the frame it is placed in) put in place of the trailer
// lies on that page, as it does on a portrait page.
// Undone and made again, not saved and restored: the colour, line width and
// font a page sets hold after its break (the colour cache of psrgbcolor
// counts on it), which a restore would take back.
// Portrait files, overlays of types 1 and 2 (which write no prolog, so no
// turn) and a code of the settings file that names no sheet write neither,
// and stay as they were.
//   Reads: psparams.cpsorient.
//   set_sheet_turn  at each opening: the file's prolog is written (false for
//                   an overlay of type 1 or 2)
void set_sheet_turn(bool prolog_written);
void page_upright();
void page_turned_back();

}  // namespace qor::psfile
