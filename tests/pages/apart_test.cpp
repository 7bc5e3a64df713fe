// apart_test -- the named pairs of the page checker: Ghostscript's report
// through measure.ps on a small page written here, the distances between
// what texts and paths cover, the list's entries, and the program with an
// apart-list.
#include <gtest/gtest.h>


#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "pages/apart.hpp"
#include "support/ghostscript.hpp"
#include "pages/checker_run.hpp"
#include "support/temp_dir.hpp"

namespace qor::pages {
namespace {

// A page in points: "AB" in Helvetica 10 at (100, 700) and "C" right after
// it; "Up" turned 90 degrees at (300, 500); a stroked two-point line 7.9 pt
// under the feet of AB's letters; a filled closed square; then a second
// page with "AB" alone.
const char* const kPage =
    "%!\n"
    "/Helvetica findfont 10 scalefont setfont\n"
    "100 700 moveto (AB) show (C) show\n"
    "gsave 300 500 translate 90 rotate 0 0 moveto (Up) show grestore\n"
    "newpath 100 690 moveto 200 690 lineto stroke\n"
    "newpath 400 400 moveto 420 400 lineto 420 420 lineto 400 420 lineto closepath gsave fill grestore stroke\n"
    "showpage\n"
    "/Helvetica findfont 10 scalefont setfont\n"
    "100 700 moveto (AB) show\n"
    "showpage\n";

TEST(Apart, MeasureReadsTextsAndPathsPageByPage) {
  ASSERT_TRUE(test::gs_ready());
  test::TempDir dir;
  std::vector<MeasuredPage> pages;
  std::string error;
  ASSERT_TRUE(measure_pages(dir.file("p.ps", kPage), "", pages, error)) << error;
  ASSERT_EQ(pages.size(), 2u);
  const MeasuredPage& p = pages[0];
  ASSERT_EQ(p.texts.size(), 3u);
  // Helvetica's widths: A 667, B 667 thousandths of the size
  EXPECT_EQ(p.texts[0].s, "AB");
  EXPECT_NEAR(p.texts[0].start.x, 100.0, 1e-3);
  EXPECT_NEAR(p.texts[0].start.y, 700.0, 1e-3);
  EXPECT_NEAR(p.texts[0].advance.x, 13.34, 0.01);
  EXPECT_NEAR(p.texts[0].up.y, 10.0, 1e-3);
  EXPECT_NEAR(p.texts[1].start.x, 100.0 + p.texts[0].advance.x, 1e-3) << "C where AB ends";
  // turned: the advance runs up the page, the letters' tops to the left
  EXPECT_EQ(p.texts[2].s, "Up");
  EXPECT_NEAR(p.texts[2].advance.x, 0.0, 1e-3);
  EXPECT_GT(p.texts[2].advance.y, 0.0);
  EXPECT_NEAR(p.texts[2].up.x, -10.0, 1e-3);
  // the line (stroked) and the square (filled, then stroked): closed
  ASSERT_EQ(p.paths.size(), 3u);
  EXPECT_EQ(p.paths[0].parts.front().size(), 2u);
  EXPECT_FALSE(p.paths[0].closed.front());
  EXPECT_TRUE(p.paths[1].closed.front());
  EXPECT_EQ(pages[1].texts.size(), 1u);
  EXPECT_TRUE(pages[1].paths.empty());
}

ShownText text(const std::string& s, double x, double y, double w, double size, bool turned = false) {
  if (turned) return {s, {x, y}, {0, w}, {-size, 0}};
  return {s, {x, y}, {w, 0}, {0, size}};
}

// Distances between what two texts, or a text and a path, cover: a text
// from 0.21 x its size under its baseline to 0.72 x over it.
TEST(Apart, Distances) {
  const ShownText ab = text("AB", 100, 700, 13.34, 10);
  struct TextCase {
    ShownText other;
    double d;
    const char* why;
  };
  const TextCase texts[] = {
      {text("CD", 115.34, 700, 10, 10), 2.0, "side by side on one baseline, 2 pt apart"},
      {text("CD", 100, 688.7, 10, 10), 2.0, "under it: the tops of its letters 2 pt under the feet of AB's"},
      {text("CD", 105, 702, 10, 10), 0.0, "over it"},
      {text("Up", 120, 690, 20, 10, true), 0.0, "turned 90 degrees: the tops of its letters reach 7.2 pt left, over AB's end"},
  };
  for (const TextCase& c : texts) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(distance(ab, c.other), c.d, 1e-6);
  }
  struct PathCase {
    PaintedPath path;
    double d;
    const char* why;
  };
  const PathCase paths[] = {
      {{{{{100, 690}, {200, 690}}}, {false}}, 7.9, "a line 7.9 pt under the feet of the letters"},
      {{{{{80, 705}, {90, 705}}}, {false}}, 10.0, "a tick 10 pt left of it"},
      {{{{{90, 690}, {130, 720}}}, {false}}, 0.0, "a line across it"},
      {{{{{50, 650}, {150, 650}, {150, 750}, {50, 750}}}, {true}}, 0.0, "a closed outline around it: its area holds it"},
      {{{{{50, 650}, {150, 650}, {150, 750}, {50, 750}}}, {false}}, 36.66, "the same outline open: only its sides"},
      {{{{{110, 730}}}, {false}}, 22.8, "a point"},
  };
  for (const PathCase& c : paths) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(distance(ab, c.path), c.d, 1e-6);
  }
}

MeasuredPage page_of(std::vector<ShownText> texts, std::vector<PaintedPath> paths = {}) {
  MeasuredPage p;
  p.texts = std::move(texts);
  p.paths = std::move(paths);
  return p;
}

std::vector<std::string> found(const std::string& entry, const std::vector<MeasuredPage>& pages) {
  std::istringstream in(entry);
  std::vector<ApartEntry> list;
  std::string error;
  EXPECT_TRUE(read_apart(in, "list", list, error)) << error;
  if (list.size() != 1) return {"unread"};
  return check_apart(list[0], pages);
}

// Strokes against a text's body, its advance from the baseline up to its
// size (AB: x 100 to 113.34, y 700 to 710), touching counts; the gap of
// `paths` is not asked.
TEST(Apart, StrokesKeepOutOfTheBody) {
  const ShownText ab = text("AB", 100, 700, 13.34, 10);
  struct Case {
    PaintedPath path;
    bool reaches;
    const char* why;
  };
  const Case cases[] = {
      {{{{{100, 699.5}, {200, 699.5}}}, {false}}, false, "a line 0.5 pt under the baseline (too near for paths)"},
      {{{{{105, 695}, {105, 699.73}}}, {false}}, false, "a tick ending 0.27 pt under the baseline"},
      {{{{{112, 695}, {112, 700.14}}}, {false}}, true, "a tick whose tip rises 0.14 pt over the baseline"},
      {{{{{90, 705}, {130, 705}}}, {false}}, true, "a line through it, both ends outside"},
      {{{{{113.34, 705}, {120, 705}}}, {false}}, true, "a line from its end: touching"},
      {{{{{50, 650}, {150, 650}, {150, 750}, {50, 750}}}, {true}}, true, "a closed outline around it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(reaches_body(c.path, ab), c.reaches);
  }
  EXPECT_EQ(found("c | f.ps | 1 | \"AB\" | strokes | r", {page_of({ab}, {cases[0].path, cases[1].path})}).size(),
            0u);
  const std::vector<std::string> m = found("c | f.ps | 1 | \"A*\" | strokes | r", {page_of({ab}, {cases[2].path})});
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NE(m[0].find("a path from 112.00,695.00 reaches into \"AB\""), std::string::npos) << m[0];
}

TEST(Apart, EntriesOfTheList) {
  const ShownText ab = text("AB", 100, 700, 13.34, 10);
  const ShownText near = text("Near", 114, 700, 20, 10);  // 0.66 pt after AB
  const ShownText far = text("Far", 200, 700, 15, 10);
  const PaintedPath tick{{{{90, 705}, {99.5, 705}}}, {false}};          // 0.5 pt before AB
  const PaintedPath curve{{{{90, 705}, {95, 705}, {99.5, 706}}}, {false}};
  const std::vector<MeasuredPage> pages = {page_of({ab, near, far}, {tick}), page_of({ab, far}, {curve})};
  struct Case {
    std::string entry;
    std::size_t messages;
    const char* says;
    const char* why;
  };
  const Case cases[] = {
      {"c | f.ps | * | \"AB\" | \"Near\" | r", 1, "0.66 pt apart", "too close on page 1, absent from page 2"},
      {"c | f.ps | 2 | \"AB\" | \"Near\" | r", 0, "", "page 2 only"},
      {"c | f.ps | * | \"AB\" | \"Far\" | r", 0, "", "apart"},
      {"c | f.ps | 1 | \"N*\" | * | r", 1, "\"Near\"", "a prefix against every other text"},
      {"c | f.ps | * | \"AB\" | paths | r", 2, "a path from 90.00,705.00", "a tick and a curve"},
      {"c | f.ps | * | \"AB\" | curves | r", 1, "page 2", "curves only: not the two-point tick"},
      {"c | f.ps | * | \"Gone\" | * | r", 1, "is not drawn", "a text no page draws"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::vector<std::string> m = found(c.entry, pages);
    ASSERT_EQ(m.size(), c.messages);
    if (!m.empty()) {
      EXPECT_NE(m[0].find(c.says), std::string::npos) << m[0];
    }
  }
  // the same text drawn again at its own place is no second text
  EXPECT_TRUE(found("c | f.ps | 1 | \"AB\" | * | r", {page_of({ab, ab, far})}).empty());

  for (const char* bad : {"c | f.ps | 1 | \"AB\" | \"CD\"", "c | f.ps | 0 | \"AB\" | * | r", "c | f.ps | 1 | AB | * | r",
                          "c | f.ps | 1 | \"AB\" | lines | r"}) {
    SCOPED_TRACE(bad);
    std::istringstream in(bad);
    std::vector<ApartEntry> list;
    std::string error;
    EXPECT_FALSE(read_apart(in, "list", list, error));
    EXPECT_NE(error.find("list:1"), std::string::npos) << error;
  }
}

// The program with an apart-list over the page above (its allow-list lets
// AB and C run together, the general rule 2).
TEST(Apart, ProgramWithAnApartList) {
  ASSERT_TRUE(test::gs_ready());
  test::TempDir dir;
  const std::string page = dir.file("p.ps", kPage);
  const std::string allow = dir.file("allow.txt", "c | p.ps | 1,2 | \"AB\" | \"C\" | joined here\n");
  struct Case {
    std::string list;
    int status;
    std::string says;
    const char* why;
  };
  const Case cases[] = {
      {"c | p.ps | 1 | \"AB\" | * | r\n", 1, "p.ps page 1: \"AB\"", "C right after AB"},
      {"c | p.ps | * | \"AB\" | paths | r\n", 0, "", "the line 7.9 pt under AB"},
      {"c | p.ps | 1 | \"Up\" | \"AB\" | r\n", 0, "", "far apart"},
      {"c | q.ps | 1 | \"Up\" | \"AB\" | r\n", 1, "which c does not write", "a plot file the case does not write"},
      {"other | q.ps | 1 | \"Up\" | \"AB\" | r\n", 0, "", "another case's entry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string list = dir.file("apart.txt", c.list);
    const CheckerRun r = run_checker(dir, "--case c --allow " + test::shell_quoted(allow) + " --apart " + test::shell_quoted(list), page);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.said.find(c.says), std::string::npos) << r.said;
  }
}

}  // namespace
}  // namespace qor::pages
