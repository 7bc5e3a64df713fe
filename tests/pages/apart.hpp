// apart -- named pairs of a page that must stand apart, measured on the plot
// file itself: Ghostscript reads tests/pages/measure.ps before the file and
// reports every text (its baseline's start, its advance from the font's
// widths, its size and direction, unrounded) and every path it paints.
//   A text covers its advance from 0.21 x size under its baseline to
//   0.72 x size above it, turned with the text.  A path covers its segments
//   and, closed, the area inside them.  Two things are apart when the least
//   distance between what they cover is at least kApart (1 pt).
// The list of pairs (apart.txt) names, per whole-run case, texts that must
// stand apart from other texts or from every path of a page; the general
// rules of page_check.hpp stay as they are.
#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "pages/page_check.hpp"

namespace qor::pages {

constexpr double kApart = 1.0;        // points
constexpr double kAscent = 0.72;      // above the baseline, times the size
constexpr double kDescent = 0.21;     // under the baseline, times the size

// A text as the plot file shows it, PostScript points (y up).
struct ShownText {
  std::string s;
  Point start;    // the baseline's start
  Point advance;  // to the baseline's end
  Point up;       // up the letters; its length is the font's size
};

// A painted path, PostScript points (y up): its subpaths, each a polyline;
// a closed one (closepath, or its last point on its first) covers its area.
struct PaintedPath {
  std::vector<std::vector<Point>> parts;
  std::vector<bool> closed;
};

struct MeasuredPage {
  std::vector<ShownText> texts;
  std::vector<PaintedPath> paths;
};

// Reads measure.ps's records: one element per page.
std::vector<MeasuredPage> read_measure(std::istream& in);

// Runs Ghostscript with measure.ps (after the prelude when not empty) over
// the file; false and a message when it cannot.
bool measure_pages(const std::filesystem::path& file, const std::string& prelude,
                   std::vector<MeasuredPage>& pages, std::string& error);

// The corners of the area a text covers, in order around it.
Quad text_area(const ShownText& t);

// Least distance between two texts, and between a text and a path (0 when
// they meet or one holds the other).
double distance(const ShownText& a, const ShownText& b);
double distance(const ShownText& a, const PaintedPath& p);

// The body of a text: its advance from its baseline up to its size (the
// box a label is placed by, without the descenders digits do not have),
// in order around it; and a path that reaches into it (touching counts).
Quad text_body(const ShownText& t);
bool reaches_body(const PaintedPath& p, const ShownText& t);

// One pair of the list:
//   case | plot file | page | first | second | reason
// page: a number, or * for every page of the file.  first: a text, "words"
// as drawn, or "words*" for every text that begins so.  second: a text
// pattern, * (every other text), paths (every painted path) or curves (the
// open paths of three points or more: curves and polylines, not the
// two-point lines of frames and ticks nor the closed outlines of symbols).  Every text
// matching first must stand apart from everything second names, on every
// page the entry covers; the same text drawn again at its own place is not
// a second thing.  second may also be strokes: then no painted path may
// reach into the body of a text matching first (text_body; no gap asked:
// a map's labels stand half a tick beyond their ticks).  An entry whose
// first text is on none of its pages fails: the list must not pass what a
// page no longer draws.  '#' starts a comment line.
struct ApartEntry {
  std::string source;  // file:line, for the messages
  std::string case_name;
  std::string file;
  int page = 0;  // 0: every page
  std::string first;
  std::string second;
  std::string reason;
};

bool read_apart(std::istream& in, const std::string& name, std::vector<ApartEntry>& out, std::string& error);

// What an entry finds on the pages of its file: one message per pair that
// stands closer than kApart, and one when its first text is on none of its
// pages.
std::vector<std::string> check_apart(const ApartEntry& e, const std::vector<MeasuredPage>& pages);

}  // namespace qor::pages
