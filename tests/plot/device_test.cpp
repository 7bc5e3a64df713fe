// The device layer: the lines every path, colour, width, polygon and text
// operation writes, per PostScript type.  Expected lines follow the
// operator table of the three dialects (type 1 macros, type 2 plain
// operators, type 3 Illustrator 88) and the number layouts of the file:
// coordinates with 2 decimals, colours as three F6.3 fractions, angles F7.2,
// Illustrator text matrices F7.3 and anchors F8.1.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "psfile_support.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::PsCapture;
using test::TestConsole;
using Lines = std::vector<std::string>;

// One table row: the text shown by SCOPED_TRACE when a row fails, the PostScript type 1, 2 or 3
// that selects the dialect, the device calls to make, and every line the capture must hold
// afterwards, in order.
struct DeviceCase {
  const char* why;
  int type;
  std::function<void()> act;
  Lines want;
};

// Runs the action with a test console and a PsCapture for the given type alive around it. The
// console text is copied out only when a pointer is given. The result is whatever the capture
// holds once the action returns.
Lines run(int type, const std::function<void()>& act, std::string* console = nullptr) {
  TestConsole con("\n\n\n\n\n\n\n\n");
  PsCapture ps(type);
  // The action must run while both objects exist, so that the device writes into the capture and
  // its warnings reach the console.
  act();
  if (console != nullptr) *console = con.out();
  return ps.lines();
}

// Feeds deline a single point. The expected lines show that even one point produces a move and a
// draw to the same place, so the stroke has a segment.
void line1(float x, float y) {
  const float xs[1] = {x}, ys[1] = {y};
  deline(xs, ys, 1);
}

// Feeds depolygon a single vertex, so each dialect's close, fill and outline operators show up
// with the least path text around them.
void polygon1(float x, float y) {
  const float xs[1] = {x}, ys[1] = {y};
  depolygon(xs, ys, 1);
}

// Later rows expect the default fill and colour again after earlier rows set fillstyle or
// icolorplot, so each run must start from the device defaults.
TEST(DeviceLines, PathsPolygonsAndWidthsPerType) {
  const DeviceCase cases[] = {
      {"one-point line: move with new path, one draw to the same point, stroke", 1, [] { line1(100, 200); },
       {"np", "100.00 200.00 M", "100.00 200.00 L", "sk"}},
      {"one-point line, plain operators", 2, [] { line1(100, 200); },
       {"newpath", "100.00 200.00 moveto", "100.00 200.00 lineto", "stroke"}},
      {"one-point line, Illustrator", 3, [] { line1(100, 200); }, {"100.00 200.00 m", "100.00 200.00 l", "S"}},
      {"three-point line: two draws", 2,
       [] {
         // The first point becomes the move and the other two become draws. -3.25 keeps its sign
         // inside the two-decimal layout.
         const float x[3] = {0, 10.5f, -3.25f}, y[3] = {0, 20, 1};
         deline(x, y, 3);
       },
       {"newpath", "0.00 0.00 moveto", "10.50 20.00 lineto", "-3.25 1.00 lineto", "stroke"}},
      {"filled one-vertex polygon in colour: fill colour 8 (Grey20), outline stroked", 1,
       [] { polygon1(5, 6); }, {"np", "5.00 6.00 M", "cp gs", " 0.800  0.800  0.800 setrgbcolor fill gr", "sk"}},
      {"filled polygon, plain operators", 2, [] { polygon1(5, 6); },
       {"newpath", "5.00 6.00 moveto", "closepath gsave", " 0.800  0.800  0.800 setrgbcolor fill grestore",
        "stroke"}},
      {"filled polygon, Illustrator: b and no colour line", 3, [] { polygon1(5, 6); }, {"5.00 6.00 m", "b"}},
      {"hollow polygon", 1,
       [] {
         // Fill style 0 leaves out the gsave/fill/grestore group, so only the close is written
         // before the stroke.
         plt2blk.fillstyle = 0;
         polygon1(5, 6);
       },
       {"np", "5.00 6.00 M", "cp", "sk"}},
      {"hollow polygon, Illustrator", 3,
       [] {
         plt2blk.fillstyle = 0;
         // Illustrator closes and strokes a hollow path with s, against b for a filled one.
         const float x[3] = {0, 1, 1}, y[3] = {0, 0, 1};
         depolygon(x, y, 3);
       },
       {"0.00 0.00 m", "1.00 0.00 l", "1.00 1.00 l", "s"}},
      {"a polygon in three pieces: one path, closed, filled and outlined once after the last; a later "
       "piece leaves out the vertex it shares with the piece before",
       2,
       [] {
         // The second piece starts at (1,0), where the first ended, so only (1,1) is added. The
         // third starts at (1,1), so only (0,1) is added: four vertices in all. As these rows use
         // PolygonPath, the first flag opens the path, the second ends it, and the third fills
         // without outlining.
         const float x1[2] = {0, 1}, y1[2] = {0, 0}, x2[2] = {1, 1}, y2[2] = {0, 1}, x3[2] = {1, 0}, y3[2] = {1, 1};
         depolygon(x1, y1, 2, PolygonPath{true, false, false});
         depolygon(x2, y2, 2, PolygonPath{false, false, false});
         depolygon(x3, y3, 2, PolygonPath{false, true, false});
       },
       {"newpath", "0.00 0.00 moveto", "1.00 0.00 lineto", "1.00 1.00 lineto", "0.00 1.00 lineto", "closepath gsave",
        " 0.800  0.800  0.800 setrgbcolor fill grestore", "stroke"}},
      {"pieces, Illustrator: one b at the end", 3,
       [] {
         // Two pieces: the first opens the path, and the second closes it, so Illustrator writes a
         // single b after the last vertex.
         const float x1[2] = {0, 1}, y1[2] = {0, 0}, x2[2] = {1, 1}, y2[2] = {0, 1};
         depolygon(x1, y1, 2, PolygonPath{true, false, false});
         depolygon(x2, y2, 2, PolygonPath{false, true, false});
       },
       {"0.00 0.00 m", "1.00 0.00 l", "1.00 1.00 l", "b"}},
      {"filled only: no stroke, the path dropped after the fill, whatever the fill style", 1,
       [] {
         // Fill style 0 is set, yet the fill-only flag still fills. The path is dropped with np
         // after the fill, and the next line then opens its own np, which gives two np lines in a
         // row.
         plt2blk.fillstyle = 0;
         const float x[3] = {0, 1, 1}, y[3] = {0, 0, 1};
         depolygon(x, y, 3, PolygonPath{true, true, true});
         line1(2, 2);
       },
       {"np", "0.00 0.00 M", "1.00 0.00 L", "1.00 1.00 L", "cp gs", " 0.800  0.800  0.800 setrgbcolor fill gr", "np",
        "np", "2.00 2.00 M", "2.00 2.00 L", "sk"}},
      {"filled only, plain operators", 2,
       [] {
         // Plain operators end a fill-only polygon with newpath in place of stroke.
         const float x[1] = {5}, y[1] = {6};
         depolygon(x, y, 1, PolygonPath{true, true, true});
       },
       {"newpath", "5.00 6.00 moveto", "closepath gsave", " 0.800  0.800  0.800 setrgbcolor fill grestore",
        "newpath"}},
      {"filled only, Illustrator: f", 3,
       [] {
         const float x[1] = {5}, y[1] = {6};
         depolygon(x, y, 1, PolygonPath{true, true, true});
       },
       {"5.00 6.00 m", "f"}},
      {"black-and-white fill: grey 0.5, no colour line", 1,
       [] {
         // With icolorplot 0 the fill is grey 0.5 through stg. The line colour 2 produces no
         // colour line at all in black and white.
         plt2blk.icolorplot = 0;
         plt2blk.linecolor = 2;
         polygon1(5, 6);
       },
       {"np", "5.00 6.00 M", "cp gs", " 0.500 stg fill gr", "sk"}},
      {"black-and-white fill, plain operators", 2,
       [] {
         plt2blk.icolorplot = 0;
         polygon1(5, 6);
       },
       {"newpath", "5.00 6.00 moveto", "closepath gsave", " 0.500 setgray fill grestore", "stroke"}},
      {"line colour: one colour line before the first stroke, none for the second line, two more when "
       "switching away and back",
       2,
       [] {
         // Colour 2 is written as " 0.500  0.000  0.000" just before the stroke. The second line
         // has the same cached colour and writes none. Switching to colour 1 writes black before
         // the third stroke.
         plt2blk.linecolor = 2;
         line1(1, 1);
         line1(2, 2);
         plt2blk.linecolor = 1;
         line1(3, 3);
       },
       {"newpath", "1.00 1.00 moveto", "1.00 1.00 lineto", " 0.500  0.000  0.000 setrgbcolor", "stroke",
        "newpath", "2.00 2.00 moveto", "2.00 2.00 lineto", "stroke", "newpath", "3.00 3.00 moveto",
        "3.00 3.00 lineto", " 0.000  0.000  0.000 setrgbcolor", "stroke"}},
      {"a second stroke right after a stroke writes nothing", 1,
       [] {
         line1(1, 1);
         // The first stroke leaves no pending path, so this call adds no line.
         psstrokepath();
       },
       {"np", "1.00 1.00 M", "1.00 1.00 L", "sk"}},
      {"a width change strokes the pending pen path first", 1,
       [] {
         // Pen 0 moves and pen 1 draws. 0.02 cm × 28.35 points per cm = 0.567 points, written as
         // 0.57 after the pending path has been stroked.
         deplot(0, 0, 0);
         deplot(10, 0, 1);
         intslinewidth(0.02f * 28.35f);
       },
       {"np", "0.00 0.00 M", "10.00 0.00 L", "sk", "0.57 slw"}},
      {"default width 0.02 cm, plain and Illustrator operators", 2, [] { intslinewidth(0.567f); },
       {"0.57 setlinewidth"}},
      {"width, Illustrator", 3, [] { intslinewidth(0.567f); }, {"0.57 w"}},
      {"pen 2 writes nothing; a move with flag 2 only strokes the pending path", 1,
       [] {
         // Pen 2 with nothing pending writes nothing. Flag 2 on psmoveto strokes the open path and
         // writes no point, which is why no "5.00 5.00 M" appears.
         deplot(1, 1, 2);
         deplot(0, 0, 0);
         deplot(1, 0, 1);
         float x = 5, y = 5;
         psmoveto(x, y, 2);
       },
       {"np", "0.00 0.00 M", "1.00 0.00 L", "sk"}},
      {"a move without new path places the point and opens no path", 1,
       [] {
         // Flag 0 writes the point without np. Nothing is opened, so the explicit stroke that
         // follows writes nothing either.
         float x = 5, y = 5;
         psmoveto(x, y, 0);
         psstrokepath();
       },
       {"5.00 5.00 M"}},
      {"colour reset: colour 1 whatever the cache held", 2,
       [] {
         // -1 writes colour 1, black, even though the cache holds 4.
         plt2blk.lastcolor = 4;
         psrgbcolor(-1);
       },
       {" 0.000  0.000  0.000 setrgbcolor"}},
      {"colour code 0 writes the cached colour again; other codes nothing", 2,
       [] {
         // Code 0 rewrites cached colour 3 as green 0.5. Code 7 produces no line.
         plt2blk.lastcolor = 3;
         psrgbcolor(0);
         psrgbcolor(7);
       },
       {" 0.000  0.500  0.000 setrgbcolor"}},
      {"no points: nothing at all", 1,
       [] {
         // Point counts of 0 and -1 both write nothing, not even a new path.
         const float x[1] = {0}, y[1] = {0};
         deline(x, y, 0);
         depolygon(x, y, -1);
       },
       {}},
      {"the limit itself passes silently", 2,
       [] {
         // ±9.9e7 is exactly the bound, so it passes without a warning. It is too wide for two
         // decimals in the field and comes out as " 99000000.".
         float x = 9.9e7f, y = -9.9e7f;
         psmoveto(x, y, 0);
       },
       {" 99000000. -99000000. moveto"}},
  };
  // Each row runs in its own capture through run, and SCOPED_TRACE names the row in any failure.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(run(c.type, c.act), c.want);
  }
}

// A coordinate beyond 9.9e7 points is replaced by the bound, in the caller's
// variable too, after a warning in metres (3.5278e-4 m per point).
TEST(DeviceLines, ClampWarnsInMetresAndReplacesTheValue) {
  // Both values lie beyond ±9.9e7 points. In metres, 1e8 × 3.5278e-4 ≈ 35278 (0.353E+05), -2e8
  // gives -70556 (-0.706E+05), and the bound 9.9e7 gives about 34925 (0.349E+05).
  std::string console;
  float x = 1e8f, y = -2e8f;
  // Flag 1 opens a new path first, hence the newpath line ahead of the clamped move.
  const Lines got = run(2, [&] { psmoveto(x, y, 1); }, &console);
  // ten characters at most: the decimals give way
  EXPECT_EQ(got, (Lines{"newpath", " 99000000. -99000000. moveto"}));
  // psmoveto takes its coordinates by reference, so the clamped bound is also left in the caller's
  // x and y.
  EXPECT_EQ(x, 9.9e7f);
  EXPECT_EQ(y, -9.9e7f);
  EXPECT_NE(console.find(" x in meters =  0.353E+05\n ==> reset to xmax =  0.349E+05\n"), std::string::npos);
  EXPECT_NE(console.find(" y in meters = -0.706E+05\n ==> reset to ymin = -0.349E+05\n"), std::string::npos);
  // The warning names the routine that clamped.
  EXPECT_NE(console.find("psmoveto"), std::string::npos);
}

// A draw with no open path: the warning, then the path starts at the draw's
// point (a PostScript draw needs a current point).
TEST(DeviceLines, DrawWithoutPathWarnsAndMovesFirst) {
  // The same draw in each dialect. No stroke is expected, because nothing ends the path within the
  // run.
  const struct {
    int type;
    Lines want;
  } cases[] = {
      {1, {"np", "7.00 8.00 M", "7.00 8.00 L", "9.00 8.00 L"}},
      {2, {"newpath", "7.00 8.00 moveto", "7.00 8.00 lineto", "9.00 8.00 lineto"}},
      {3, {"7.00 8.00 m", "7.00 8.00 l", "9.00 8.00 l"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    std::string console;
    const Lines got = run(
        c.type,
        [] {
          float x[2] = {7, 9}, y[2] = {8, 8};
          // No move comes before this draw. The device first moves to (7,8) and draws to it, then
          // draws to (9,8).
          pslineto(x, y, 2);
        },
        &console);
    EXPECT_EQ(got, c.want);
    EXPECT_NE(console.find("Path begins with Draw instead of Move"), std::string::npos);
    // The warning names pslineto as its source.
    EXPECT_NE(console.find("pslineto"), std::string::npos);
  }
}

// A point that is no number never reaches the file: it is reported and left
// out; a move left out opens no path.
TEST(DeviceLines, NonFinitePointsAreLeftOut) {
  // NaN is dropped, while infinity is clamped (see the fourth row).
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct {
    const char* why;
    std::function<void()> act;
    Lines want;
  } cases[] = {
      {"middle point of a line",
       [&] {
         // The NaN point is skipped, so the path runs straight from (0,0) to (2,2).
         const float x[3] = {0, nan, 2}, y[3] = {0, 1, 2};
         deline(x, y, 3);
       },
       {"np", "0.00 0.00 M", "2.00 2.00 L", "sk"}},
      {"first point of a line: the next point starts the path",
       [&] {
         // Once the NaN first point is skipped, (1,1) takes the move and also a draw to itself, as
         // a one-point line does.
         const float x[3] = {nan, 1, 2}, y[3] = {0, 1, 2};
         deline(x, y, 3);
       },
       {"np", "1.00 1.00 M", "1.00 1.00 L", "2.00 2.00 L", "sk"}},
      {"a pen move that is no number opens no path", [&] { deplot(0, nan, 0); }, {}},
      {"an infinite draw is clamped like any large value, a NaN one left out",
       [&] {
         // inf becomes 9.9e7, written as " 99000000.". The NaN draw adds nothing, and the path
         // stays pending without a stroke.
         deplot(0, 0, 0);
         deplot(inf, 1, 1);
         deplot(nan, 1, 1);
       },
       {"np", "0.00 0.00 M", " 99000000. 1.00 L"}},
      {"every vertex of a polygon: nothing to close or fill",
       [&] {
         // Every vertex is dropped, so no path is opened, closed or filled.
         const float x[2] = {nan, nan}, y[2] = {0, 0};
         depolygon(x, y, 2);
       },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    std::string console;
    EXPECT_EQ(run(1, c.act, &console), c.want);
    // Each row, even one that writes nothing, must print the NaN/Inf warning.
    EXPECT_NE(console.find("Watch for NaN or +/-Inf in output ?"), std::string::npos);
  }
}

// ---------------------------------------------------------------------------
// Text.  Height 0.5 cm = 14.175 points: font size 14, Illustrator leading
// 1.64 x 14.175 = 23.247.  The middle of justification 6 lies half the
// height below the anchor: 283.5 - 7.0875 = 276.4125.

struct TextCase {
  // One text row: the justification code, the angle in degrees, the string and the expected lines
  // after the font re-encoding.
  const char* why;
  int type;
  int justif;
  float angle;
  const char* text;
  Lines want;
};

// The default anchor of 283.5 points is 10 cm at 28.35 points per cm. Justification and angle are
// set inside run, so the capture sees the text call made with them.
Lines text_lines(int type, int justif, float angle, std::string_view text, float x = 283.5f, float y = 283.5f) {
  return run(type, [&] {
    plt2blk.justif = justif;
    plt2blk.textangle = angle;
    detext2(x, y, text);
  });
}

// The line that redefines Helvetica with the degree sign at 0xA1 comes
// first, once per file.
const std::string kReencodeHelvetica =
    "/Helvetica dup findfont dup length dict begin {1 index /FID ne {def} {pop pop} ifelse} forall "
    "/Encoding Encoding 256 array copy dup 161 /degree put def currentdict end definefont pop";

// As the rows show, codes 1 to 3 sit on the baseline (left, centre, right), codes 4 to 6 at the
// middle and codes 9 to 11 at the top. Illustrator maps the horizontal place to alignment 0, 1 or
// 2.
TEST(DeviceText, LinesPerJustificationAngleAndType) {
  const TextCase cases[] = {
      {"centre-middle: start point half the height below, shift by half the width", 1, 6, 0, "ABC",
       {kReencodeHelvetica, "283.50 276.41 M", "14 HPP sym", "(ABC)", "sl -2 div 0 G", "show"}},
      {"right end on the baseline, plain operators", 2, 3, 0, "ABC",
       {kReencodeHelvetica, "283.50 283.50 moveto", "14 /Helvetica findfont exch scalefont setfont", "(ABC)",
        "dup stringwidth pop -1 div 0 rmoveto", "show"}},
      {"default -1: trimmed, one show line", 2, -1, 0, "  AB C  ",
       {kReencodeHelvetica, "283.50 283.50 moveto", "14 /Helvetica findfont exch scalefont setfont",
        "(AB C) show"}},
      {"code 1 keeps trailing blanks", 1, 1, 0, "abc       ",
       {kReencodeHelvetica, "283.50 283.50 M", "14 HPP sym", "(abc       ) show"}},
      {"angle 30: rotate before the font, back after the string", 1, 1, 30, "A",
       {kReencodeHelvetica, "283.50 283.50 M", "  30.00 rotate", "14 HPP sym", "(A) show", " -30.00 rotate"}},
      {"middle at 90 degrees: the start point moves along +x", 2, 5, 90, "A",
       {kReencodeHelvetica, "290.59 283.50 moveto", "  90.00 rotate",
        "14 /Helvetica findfont exch scalefont setfont", "(A) show", " -90.00 rotate"}},
      {"an angle too wide for F7.2 is written whole after a blank", 1, 1, -1000, "A",
       {kReencodeHelvetica, "283.50 283.50 M", " -1000.00 rotate", "14 HPP sym", "(A) show", "1000.00 rotate"}},
      {"parentheses and backslash escaped", 2, 1, 0, "a(b)c\\",
       {kReencodeHelvetica, "283.50 283.50 moveto", "14 /Helvetica findfont exch scalefont setfont",
        "(a\\(b\\)c\\\\) show"}},
      {"empty text", 1, 1, 0, "", {kReencodeHelvetica, "283.50 283.50 M", "14 HPP sym", "() show"}},
      {"Illustrator: one text object, centre alignment code 1", 3, 6, 0, "ABC",
       {"/_Helvetica 14 23.25 0 1 z [  1.000  0.000  0.000  1.000   283.5   283.5]e", "(ABC)t T"}},
      {"Illustrator: top left, no vertical shift", 3, 9, 0, "A",
       {"/_Helvetica 14 23.25 0 0 z [  1.000  0.000  0.000  1.000   283.5   283.5]e", "(A)t T"}},
      {"Illustrator: top right", 3, 11, 0, "A",
       {"/_Helvetica 14 23.25 0 2 z [  1.000  0.000  0.000  1.000   283.5   283.5]e", "(A)t T"}},
      {"Illustrator: escaped, empty text", 3, 1, 0, "(",
       {"/_Helvetica 14 23.25 0 0 z [  1.000  0.000  0.000  1.000   283.5   283.5]e", "(\\()t T"}},
      {"Illustrator: 90 degrees", 3, 10, 90, "A",
       {"/_Helvetica 14 23.25 0 1 z [  0.000  1.000 -1.000  0.000   283.5   283.5]e", "(A)t T"}},
  };
  // Every row uses the default anchor (283.5, 283.5).
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(text_lines(c.type, c.justif, c.angle, c.text), c.want);
  }
}

// The Illustrator anchor is written without the clamp: a value too wide for
// F8.1 is written whole after a blank, never as asterisks.
TEST(DeviceText, IllustratorAnchorTooWideForItsField) {
  // 123456789 is not representable as a float. The nearest float is 123456792, and that is the
  // value written whole.
  EXPECT_EQ(text_lines(3, 1, 0, "A", 123456789.0f, -2.0f),
            (Lines{"/_Helvetica 14 23.25 0 0 z [  1.000  0.000  0.000  1.000 123456792.0    -2.0]e", "(A)t T"}));
}

TEST(DeviceText, CodesWithoutHorizontalPlaceActAsLeftEnd) {
  // Codes 0, 4 and 8 must give exactly the lines of 1, 5 and 9, the left end of the same row.
  for (int code : {0, 4, 8}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(text_lines(1, code, 0, "A"), text_lines(1, code + 1, 0, "A"));
  }
}

TEST(DeviceText, FontSizeIsAtLeastOne) {
  // 0.02 cm is 0.567 points: a size of 0 would stop the interpreter.
  const Lines got = run(1, [] {
    // 0.02 cm is 0.567 points, which would round to 0. The size is raised to 1, giving "1 HPP
    // sym".
    intstextsize(0.02f);
    plt2blk.justif = 1;
    detext2(0, 0, "A");
  });
  EXPECT_EQ(got, (Lines{kReencodeHelvetica, "0.00 0.00 M", "1 HPP sym", "(A) show"}));
}

TEST(DeviceText, TextHeightInPoints) {
  TestConsole con;
  PsCapture ps(2);
  // 0.5 cm × 28.35 = 14.175 points, and 2.0 cm gives 56.7.
  intstextsize(0.5f);
  EXPECT_FLOAT_EQ(psparams.pstextpt, 14.175f);
  intstextsize(2.0f);
  EXPECT_FLOAT_EQ(psparams.pstextpt, 56.7f);
}

TEST(DeviceText, TextColourPassesTheCacheAfterTheFontLine) {
  // Colour 4 is written as blue 0.5 after the first font line. The second text finds it already
  // cached and writes no colour.
  const Lines got = run(2, [] {
    plt2blk.textcolor = 4;
    plt2blk.justif = 1;
    detext2(0, 0, "A");
    detext2(0, 0, "B");
  });
  EXPECT_EQ(got, (Lines{kReencodeHelvetica, "0.00 0.00 moveto", "14 /Helvetica findfont exch scalefont setfont",
                        " 0.000  0.000  0.500 setrgbcolor", "(A) show", "0.00 0.00 moveto",
                        "14 /Helvetica findfont exch scalefont setfont", "(B) show"}));
}

TEST(DeviceText, TextStrokesThePendingPath) {
  // The pending path is stroked before the text is placed. The re-encoding line is written ahead
  // of that stroke.
  const Lines got = run(1, [] {
    deplot(0, 0, 0);
    deplot(5, 5, 1);
    plt2blk.justif = 1;
    detext2(1, 1, "A");
  });
  EXPECT_EQ(got, (Lines{"np", "0.00 0.00 M", "5.00 5.00 L", kReencodeHelvetica, "sk", "1.00 1.00 M",
                        "14 HPP sym", "(A) show"}));
}

// The first call has a NaN anchor and the second a NaN angle. For all three types neither may
// produce a show or t T line, and the warning must appear.
TEST(DeviceText, NonFiniteAnchorOrAngleLeavesTheTextOut) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (int type : {1, 2, 3}) {
    SCOPED_TRACE(type);
    std::string console;
    const Lines got = run(
        type,
        [&] {
          detext2(nan, 0, "A");
          plt2blk.textangle = nan;
          detext2(0, 0, "B");
        },
        &console);
    for (const auto& l : got) EXPECT_EQ(l.find("show"), std::string::npos) << l;
    for (const auto& l : got) EXPECT_EQ(l.find("t T"), std::string::npos) << l;
    EXPECT_NE(console.find("Watch for NaN or +/-Inf in output ?"), std::string::npos);
  }
}

// Every font is re-encoded once per file, the Symbol fonts never (their own
// encoding has no exclamdown to replace).
TEST(DeviceText, EachStandardFontIsReencodedOncePerFile) {
  // Font 5 is selected twice but must be re-encoded once. Three distinct font numbers yield one
  // Times and one Helvetica re-encoding and no Symbol one.
  const Lines got = run(2, [] {
    plt2blk.justif = 1;
    for (int f : {5, 5, 13, 1}) {
      psparams.ipsfont = f;
      detext2(0, 0, "A");
    }
  });
  int times = 0, helvetica = 0, symbol = 0;
  for (const auto& l : got) {
    if (l.rfind("/Times-Roman dup findfont", 0) == 0) ++times;
    if (l.rfind("/Helvetica dup findfont", 0) == 0) ++helvetica;
    if (l.rfind("/Symbol dup findfont", 0) == 0) ++symbol;
  }
  EXPECT_EQ(times, 1);
  EXPECT_EQ(helvetica, 1);
  EXPECT_EQ(symbol, 0);
}

// ---------------------------------------------------------------------------
// The page break and the trailer.

TEST(DeviceFile, PageBreaksAndTrailerCountPages) {
  // Types 1 and 2 share the page logic and differ only in the path operator names.
  for (int type : {1, 2}) {
    SCOPED_TRACE(type);
    TestConsole con;
    PsCapture ps(type);
    // A pending path is stroked before the first page break.
    deplot(0, 0, 0);
    deplot(1, 1, 1);
    intnewpage();
    intnewpage();
    // the unit is closed by psend: the capture keeps what was written
    EXPECT_TRUE(psend());
    // The expected stroke, new-path, move and draw lines in the two dialects.
    const std::string sk = type == 1 ? "sk" : "stroke";
    const std::string np = type == 1 ? "np" : "newpath";
    const std::string mv = type == 1 ? "0.00 0.00 M" : "0.00 0.00 moveto";
    const std::string dr = type == 1 ? "1.00 1.00 L" : "1.00 1.00 lineto";
    EXPECT_EQ(ps.lines(), (Lines{np, mv, dr, sk, "gsave showpage", "%%End Page", "grestore", "%%Page:   2   2",
                                 "gsave showpage", "%%End Page", "grestore", "%%Page:   3   3", "showpage",
                                 "%%End Page", "%%Trailer", "%%Pages:   3", "%%EOF"}));
  }
}

// Illustrator ends with a page trailer and the terminate calls, and no showpage.
TEST(DeviceFile, IllustratorTrailerHasNoShowpage) {
  TestConsole con;
  PsCapture ps(3);
  deplot(0, 0, 0);
  deplot(1, 1, 1);
  EXPECT_TRUE(psend());
  EXPECT_EQ(ps.lines(), (Lines{"0.00 0.00 m", "1.00 1.00 l", "S", "%%PageTrailer", "%%Trailer",
                               "Adobe_Illustrator881 /terminate get exec", "Adobe_customcolor /terminate get exec",
                               "Adobe_cshow /terminate get exec", "Adobe_packedarray /terminate get exec",
                               "%%EOF"}));
}

TEST(DeviceFile, PageNumbersBeyondThreeColumns) {
  TestConsole con;
  PsCapture ps(2);
  // The next break makes page 1000, too wide for the field, so it is written after two blanks.
  // got[3] follows the three showpage lines, and the count sits just before %%EOF.
  psparams.ipspage = 999;
  intnewpage();
  EXPECT_TRUE(psend());
  const Lines got = ps.lines();
  EXPECT_EQ(got[3], "%%Page:  1000  1000");
  EXPECT_EQ(got[got.size() - 2], "%%Pages:  1000");
}

// A sink installed by a test takes every device call; removing it restores
// the plot file.
TEST(DeviceFile, SinkTakesTheCalls) {
  // Every override counts its call and writes nothing to the file.
  struct Counter : DeviceSink {
    int calls = 0;
    void line(const float*, const float*, int) override { ++calls; }
    void polygon(const float*, const float*, int, const PolygonPath&) override { ++calls; }
    void plot(float, float, int) override { ++calls; }
    void text(float, float, std::string_view) override { ++calls; }
  } counter;
  const Lines got = run(1, [&] {
    // set_device_sink returns the sink it replaces, so that sink can be put back afterwards.
    DeviceSink* old = set_device_sink(&counter);
    line1(1, 1);
    polygon1(1, 1);
    deplot(1, 1, 0);
    detext2(1, 1, "A");
    set_device_sink(old);
    line1(2, 2);
  });
  // The four calls made while the counter was installed reach it, and only the line drawn after
  // restoring reaches the file.
  EXPECT_EQ(counter.calls, 4);
  EXPECT_EQ(got, (Lines{"np", "2.00 2.00 M", "2.00 2.00 L", "sk"}));
}

}  // namespace
}  // namespace qor
