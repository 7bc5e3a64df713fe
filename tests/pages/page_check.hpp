// page_check -- the page checker: reads the pages of a plot file through
// Ghostscript and the file itself, and finds what makes a page read wrong.
//   Rule 1  no two texts overlap: a text's box runs from its baseline up 0.7
//           times its size, turned with the text; two boxes that overlap by
//           more than 1 pt each way fail (txtwrite gives whole points).
//   Rule 2  no two texts run together: two strings of one direction on one
//           baseline (within 1 pt) whose facing ends lie less than 0.25 times
//           the size apart.
//   Rule 3  every mark on the printable page, at least 0.6 cm (17 pt) inside
//           each edge of the sheet (595 x 842 pt), where printers print:
//           text boxes (0.5 pt tolerance, txtwrite's whole points), and ink
//           measured on a page 400 pt larger on every side.
//   Rule 4  every histogram bar lies inside its frame (0.01 cm).
// Texts come from Ghostscript's txtwrite device (TextFormat 0: per string
// its font size and baseline in whole points, y from the top of the page;
// a turned string gives the box of the whole string for every character);
// ink from its bbox device; paths from the plot file's own moveto/lineto
// lines, in points.
#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qor::pages {

constexpr double kPageWidth = 595.0;   // A4, points
constexpr double kPageHeight = 842.0;
constexpr double kMargin = 400.0;      // the enlarged page's extra room on every side
constexpr double kPrintEdge = 0.6 * 72.0 / 2.54;   // the unprinted strip along each edge, points

struct Point {
  double x = 0.0;
  double y = 0.0;
};

// One string drawn on a page: its text cut of leading and trailing blanks,
// its size (points) and its baseline from start to end, in points, y counted
// from the top of the page (txtwrite's frame).
struct Text {
  std::string s;
  double size = 0.0;
  Point start;
  Point end;
};

// The area a text covers: its baseline and the side 0.7 x size above it,
// turned with the text.  Empty (all corners equal) for an empty baseline.
struct Quad {
  Point c[4];
};
Quad text_box(const Text& t);

// Ink of one page, PostScript points (y up), on the page's own frame.
struct Box {
  double x0 = 0.0;
  double y0 = 0.0;
  double x1 = 0.0;
  double y1 = 0.0;
};

// An open path of the plot file, PostScript points (y up).
using Path = std::vector<Point>;

struct Page {
  std::vector<Text> texts;
  std::optional<Box> ink;      // none on a blank page
  std::vector<Path> paths;
};

// What one rule found on one page.  For rules 1 and 2 the two texts.
struct Finding {
  int rule = 0;
  int page = 0;
  std::string message;
  std::optional<Text> a;
  std::optional<Text> b;
};

// Readers of Ghostscript's reports and of the plot file; each returns one
// element per page, in order.
std::vector<std::vector<Text>> read_txtwrite(std::istream& in);
std::vector<std::optional<Box>> read_bbox(std::istream& in);   // of the enlarged page; moved back by kMargin
std::vector<std::vector<Path>> read_paths(std::istream& in);

// The rules on one page (number page, for the messages).
std::vector<Finding> check_texts(const std::vector<Text>& texts, int page);   // rules 1, 2 and 3 for texts
std::vector<Finding> check_ink(const std::optional<Box>& ink, int page);      // rule 3 for ink
std::vector<Finding> check_bars(const std::vector<Path>& paths, int page);    // rule 4

// Frames of histograms (four axis lines closing a rectangle) and the bars in
// them (paths of horizontal and vertical steps that rise from a frame's lower
// edge), for the tests of the checker itself.
std::vector<Box> histogram_frames(const std::vector<Path>& paths);

// The allow-list: texts that may overlap by design.  One entry per line,
// fields separated by '|':
//   case | plot file | rules | text | text | reason
// case and plot file: a name, or * for any.  rules: numbers 1 to 4 separated
// by commas.  A text is a string in double quotes, * (any text), int@S (a bare
// integer at S pt), or, second only, same (the first string again at the same
// place: start and end within 1 pt, same size).  A finding of rule 3 names
// at most one text, one of rule 4 none: the entry's other texts are *.  '#'
// starts a comment line.  Every entry gives its reason.
struct AllowEntry {
  std::string source;   // file:line, for the messages
  std::string case_name;
  std::string file;
  std::set<int> rules;
  std::string a;
  std::string b;
  std::string reason;
  int used = 0;
};

// Reads entries; false and a message on a line it cannot read or one
// without a reason.
// A line without blanks at its ends, and an entry line's fields: at most
// six, split at '|' and trimmed (the allow and apart lists share the form).
std::string trim(const std::string& s);
std::vector<std::string> split_entry(const std::string& line);
bool read_allow(std::istream& in, const std::string& name, std::vector<AllowEntry>& out, std::string& error);

// The entry allows the finding (of case c, plot file f).
bool allows(const AllowEntry& e, const std::string& c, const std::string& f, const Finding& x);

// Reads one plot file through Ghostscript (after the prelude when not empty)
// and the file itself; false and a message when Ghostscript cannot read it.
bool read_pages(const std::filesystem::path& file, const std::string& prelude, std::vector<Page>& pages,
                std::string& error);

// Every rule over every page of a file.
std::vector<Finding> check_pages(const std::vector<Page>& pages);

}  // namespace qor::pages
