// page_check_test -- the page checker's rules: each shown failing on a page as
// it was drawn before its mend (fixtures/), and its edges on small pages
// made here; the program itself with its allow-lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "pages/page_check.hpp"
#include "support/ghostscript.hpp"
#include "pages/checker_run.hpp"
#include "support/temp_dir.hpp"

namespace qor::pages {
namespace {

// Fixture pages live under the directory named by the build's QOR_PAGES_DIR, and the trailing
// slash lets a bare file name be appended directly.
const std::string kFixtures = std::string(QOR_PAGES_DIR) + "/fixtures/";

// Turns findings into one indented line each, rule and message, for the failure output; an empty
// list prints "(nothing found)" so a failed expectation still says what the checker saw.
std::string listed(const std::vector<Finding>& found) {
  std::string s;
  for (const Finding& f : found) s += "  rule " + std::to_string(f.rule) + ": " + f.message + "\n";
  return s.empty() ? "  (nothing found)\n" : s;
}

// Pages as they were drawn before their mends (see the head of each file):
// the checker finds each fault by its rule and names its texts.
TEST(PageCheck, PagesDrawnBeforeTheirMendsFailRuleByRule) {
  // One expected fault: a fixture, the rule it must break, and strings that must all appear in the
  // message of a single finding of that rule.
  struct Case {
    const char* file;
    int rule;
    std::vector<std::string> names;
    const char* why;
  };
  // Rows are judged independently against all findings of their file, so one file may carry
  // several rows and any extra findings do not fail the test.
  const Case cases[] = {
      {"tensor_summary_r0_regime.ps", 1, {"\"Stress tensor nb\"", "\"Sv\""}, "r0 panel's lower label over the regime frame"},
      {"tensor_summary_r0_regime.ps", 1, {"\"-1\"", "\"Tectonic regime\""}, "regime annotation under its axis label"},
      {"random_search_misfits.ps", 2, {"\"120.0\"", "\"150.0\""}, "misfit annotations run together"},
      {"text_off_left.ps", 3, {"\"Number of data 2\""}, "a text 1 cm beyond the left edge"},
      {"text_off_left.ps", 3, {"ink from -27.8"}, "its ink beyond the left edge"},
      {"edge_marks.ps", 3, {"\"Number of plotted data = 38\"", "0.6 cm"}, "a count line 0.46 cm from the top"},
      {"edge_marks.ps", 3, {"\"Strike Sinistral\"", "0.6 cm"}, "a rose label 0.07 cm from the right edge"},
      {"edge_marks.ps", 3, {"ink from", "to 593.", "828."}, "their ink, within 0.6 cm of the top and the right edge"},
      {"random_search_misfits.ps", 4, {"358.1"}, "misfit bars above their frame, into the r0 histogram"},
  };
  // read_pages runs Ghostscript, so without it every case would fail; the assertion stops the test
  // once instead.
  ASSERT_TRUE(test::gs_ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<Page> pages;
    std::string error;
    // The fixtures are .ps files, so no prelude is passed; the prelude is only for .ai files.
    ASSERT_TRUE(read_pages(kFixtures + c.file, "", pages, error)) << error;
    const std::vector<Finding> found = check_pages(pages);
    // True when some finding has the expected rule and contains every name; for the edge_marks ink
    // row, "ink from", "to 593." and "828." must sit in one message.
    const bool named = std::any_of(found.begin(), found.end(), [&](const Finding& f) {
      return f.rule == c.rule && std::all_of(c.names.begin(), c.names.end(), [&](const std::string& n) {
               return f.message.find(n) != std::string::npos;
             });
    });
    EXPECT_TRUE(named) << "found:\n" << listed(found);
  }
}

// Builds a Text from its baseline ends in txtwrite's frame: points, y counted from the top of the
// page.
Text text(const std::string& s, double size, double x0, double y0, double x1, double y1) {
  return {s, size, {x0, y0}, {x1, y1}};
}

// Two texts on a page (points, y from the top, as txtwrite gives them).
TEST(PageCheck, TextsOverlapRunTogetherOrLeaveThePage) {
  struct Case {
    std::vector<Text> texts;
    std::vector<int> rules;
    const char* why;
  };
  // Worked rule numbers: 226 to 227 is 1 pt, under 0.25 x 11 = 2.75, so rule 2; 3 pt is enough.
  // Boxes rise 0.7 x size, so "abc" spans y 493..500 and "def" 487..494, overlapping 1 pt, which
  // is tolerated; at 148/495 both overlaps are 2 pt. "Count" tops at 23 - 9.8 = 13.2 pt, inside
  // the 17.0 pt strip. "Inside" ends at 578, about 0.01 pt past 595 - 17.0, within rule 3's 0.5 pt
  // text tolerance.
  const Case cases[] = {
      {{text("120.0", 11, 199, 763, 226, 763), text("150.0", 11, 227, 763, 254, 763)},
       {2},
       "1 pt apart on one baseline, less than 0.25 x 11 pt: the random search page"},
      {{text("120.0", 11, 199, 763, 226, 763), text("150.0", 11, 229, 763, 256, 763)}, {}, "3 pt apart: enough"},
      {{text("120.0", 11, 199, 763, 226, 763), text("150.0", 11, 227, 760, 254, 760)},
       {},
       "3 pt between the baselines: not one baseline, and the boxes overlap by 0 pt across"},
      {{text("abc", 10, 100, 500, 150, 500), text("def", 10, 149, 494, 200, 494)},
       {},
       "boxes overlapping 1 pt each way: txtwrite's rounding"},
      {{text("abc", 10, 100, 500, 150, 500), text("def", 10, 148, 495, 200, 495)},
       {1},
       "boxes overlapping 2 pt each way"},
      {{text("N", 14, 74, 436, 74, 426), text("15", 11, 60, 432, 70, 432)},
       {1},
       "a text turned 90 degrees covers the -x side of its baseline: over an annotation there"},
      {{text("N", 14, 74, 436, 74, 426), text("15", 11, 76, 432, 90, 432)},
       {},
       "the +x side of a turned text's baseline is free"},
      {{text("Upside", 11, 300, 300, 266, 300), text("x", 11, 280, 302, 285, 302)},
       {1},
       "a text turned 180 degrees covers the side below its baseline"},
      {{text("Title", 14, 200, 5, 240, 5)}, {3}, "a baseline 5 pt below the top: the text's box leaves the page"},
      {{text("Left", 11, -28, 442, -10, 442)}, {3}, "a text beyond the left edge"},
      {{text("Edge", 11, 0, 842, 30, 842)}, {3}, "a text on the lower edge: on the sheet, where printers print nothing"},
      {{text("Count", 14, 250, 23, 400, 23)}, {3}, "its box's top 13.2 pt (0.47 cm) under the top: the count line of a two-line title"},
      {{text("Strike Sinistral", 14, 504, 400, 593, 400)}, {3}, "ending 2 pt from the right edge: the rose label"},
      {{text("Inside", 14, 17, 825, 578, 825), text("Top", 14, 300, 27, 320, 27)},
       {},
       "17 pt inside the left, right and lower edges, its box's top 17.2 pt under the top: on the printable page"},
  };
  // Findings are collected as a list of rule numbers, so each case must produce exactly the
  // expected rules, in order, and no more.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<int> rules;
    const std::vector<Finding> found = check_texts(c.texts, 1);
    for (const Finding& f : found) rules.push_back(f.rule);
    EXPECT_EQ(rules, c.rules) << listed(found);
  }
}

// The ink of a page (points, y up) against the printable page, 0.6 cm
// (17.0 pt) inside each edge.
TEST(PageCheck, InkStaysOnThePrintablePage) {
  struct Case {
    Box ink;
    bool found;
    const char* why;
  };
  // The printable edge is 0.6 x 72 / 2.54, about 17.0 pt: 17.1 and 577.9 lie inside it, while
  // 579.0 ends about 1 pt past 578.0 and 16.0 starts about 1 pt short of 17.0.
  const Case cases[] = {
      {{17.1, 17.1, 577.9, 824.9}, false, "0.6 cm inside every edge"},
      {{56.8, 59.3, 594.0, 828.8}, true, "the rose page: 0.07 cm from the right edge, 0.46 cm from the top"},
      {{56.8, 59.3, 579.0, 800.0}, true, "0.57 cm from the right edge"},
      {{16.0, 59.3, 500.0, 800.0}, true, "0.56 cm from the left edge"},
      {{56.8, 15.0, 500.0, 800.0}, true, "0.53 cm from the bottom edge"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::vector<Finding> found = check_ink(c.ink, 1);
    EXPECT_EQ(!found.empty(), c.found) << listed(found);
    for (const Finding& f : found) EXPECT_EQ(f.rule, 3);
  }
  // A page with no ink has nothing to judge and must yield no finding.
  EXPECT_TRUE(check_ink(std::nullopt, 1).empty()) << "a blank page";
}

// A histogram frame of four axis lines (100,100)-(300,200), and paths drawn
// beside it (PostScript points, y up).
TEST(PageCheck, BarsStayInTheirFrames) {
  // Four two-point axis lines close the rectangle x 100..300, y 100..200; y points up, as in the
  // plot file.
  const std::vector<Path> frame = {{{100, 100}, {300, 100}},
                                   {{100, 100}, {100, 200}},
                                   {{300, 100}, {300, 200}},
                                   {{100, 200}, {300, 200}}};
  struct Case {
    Path path;
    bool outside;
    const char* why;
  };
  // The 0.01 cm tolerance is about 0.28 pt, so a top at 200.25 passes and one at 201 fails. The
  // tick falls below the lower edge, the curve has slanted steps, and the last steps start at y
  // 300, not on a frame's edge; none of them counts as a bar.
  const Case cases[] = {
      {{{100, 100}, {100, 150}, {120, 150}, {120, 100}, {140, 100}, {140, 190}, {160, 190}}, false, "an outline of bars within the frame"},
      {{{100, 100}, {100, 150}, {120, 150}, {120, 200.25}, {140, 200.25}}, false, "0.25 pt above the top: within 0.01 cm"},
      {{{100, 100}, {100, 150}, {120, 150}, {120, 201}, {140, 201}}, true, "1 pt above the top"},
      {{{200, 100}, {200, 230}, {220, 230}, {220, 100}, {200, 100}}, true, "one closed bar above the top"},
      {{{200, 100}, {200, 150}, {320, 150}, {320, 100}}, true, "a bar beyond the right side"},
      {{{150, 100}, {150, 94.34}}, false, "a tick mark below the lower edge is no bar"},
      {{{150, 100}, {170, 230}, {190, 240}, {210, 100}}, false, "a curve from the lower edge is no bar"},
      {{{150, 300}, {150, 350}, {170, 350}, {170, 300}}, false, "steps that do not rise from a frame are no bars"},
  };
  // Without exactly one frame the cases expecting no finding would pass for the wrong reason.
  ASSERT_EQ(histogram_frames(frame).size(), 1u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case gets a fresh copy of the frame plus its one path, so the cases cannot affect each
    // other.
    std::vector<Path> paths = frame;
    paths.push_back(c.path);
    const std::vector<Finding> found = check_bars(paths, 1);
    EXPECT_EQ(!found.empty(), c.outside) << listed(found);
  }
  // three sides make no frame: nothing is judged
  const std::vector<Path> open(frame.begin(), frame.begin() + 3);
  // With only three sides there is no frame, and so no bars are sought.
  EXPECT_TRUE(histogram_frames(open).empty());
}

// txtwrite's report (TextFormat 0): a string per span, blanks around it cut,
// entities read, a turned string's whole box taken once; one list per page.
TEST(PageCheck, ReadsTxtwriteReport) {
  // The first span has blanks at both ends; cutting them moves start.x from 90 to 94 and end.x
  // from 142 to 121. The turned "N" repeats its whole box for every character and is taken once. A
  // span of blanks alone gives no text, and the empty second page still yields its empty list.
  std::istringstream in(
      "<page>\n"
      "<span bbox=\"90 296 142 296\" font=\"Helvetica\" size=\"14.0000\">\n"
      "<char bbox=\"90 296 94 296\" c=\" \"/>\n"
      "<char bbox=\"94 296 103 296\" c=\"A\"/>\n"
      "<char bbox=\"103 296 113 296\" c=\"&amp;\"/>\n"
      "<char bbox=\"113 296 121 296\" c=\"&gt;\"/>\n"
      "<char bbox=\"121 296 142 296\" c=\" \"/>\n"
      "</span>\n"
      "<span bbox=\"74 436 74 426\" font=\"Helvetica\" size=\"14.0000\">\n"
      "<char bbox=\"74 436 74 426\" c=\"N\"/>\n"
      "<char bbox=\"74 436 74 426\" c=\" \"/>\n"
      "</span>\n"
      "<span bbox=\"10 10 20 10\" font=\"Helvetica\" size=\"7.0000\">\n"
      "<char bbox=\"10 10 20 10\" c=\" \"/>\n"
      "</span>\n"
      "</page>\n"
      "<page>\n"
      "</page>\n");
  const auto pages = read_txtwrite(in);
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].size(), 2u);
  EXPECT_EQ(pages[0][0].s, "A&>");
  EXPECT_EQ(pages[0][0].size, 14.0);
  EXPECT_EQ(pages[0][0].start.x, 94.0);
  EXPECT_EQ(pages[0][0].end.x, 121.0);
  EXPECT_EQ(pages[0][1].s, "N");
  EXPECT_EQ(pages[0][1].start.y, 436.0);
  EXPECT_EQ(pages[0][1].end.y, 426.0);
  EXPECT_TRUE(pages[1].empty());
}

// Entries of the allow-list against two texts that overlap.
TEST(PageCheck, AllowListEntriesMatchTheirTexts) {
  // A rule-1 finding on page 1 with an empty message: allows sees only the rule and the two texts.
  auto finding = [](const Text& a, const Text& b) { return Finding{1, 1, "", a, b}; };
  // Two 6 pt integers drawn over each other, the shape the int@6 entries are meant to allow.
  const Text id12 = text("12", 6, 100, 100, 106, 100);
  const Text id7 = text("7", 6, 103, 101, 106, 101);
  struct Case {
    const char* entry;
    Finding x;
    bool allowed;
    const char* why;
  };
  // For "same", 12 at (100.5,100)-(106,100.5) is within 1 pt at both ends at the same size; moving
  // the start to 103 puts it 3 pt away. The named-text row lists "Sv" first while the finding
  // holds it second.
  const Case cases[] = {
      {"c | f.ps | 1,2 | int@6 | int@6 | ids", finding(id12, id7), true, "two identifiers at 6 pt"},
      {"c | f.ps | 1,2 | int@6 | int@6 | ids", finding(text("12", 11, 100, 100, 113, 100), id7), false,
       "an integer at 11 pt is an annotation, not an identifier"},
      {"c | f.ps | 1,2 | int@6 | int@6 | ids", finding(text("1.5", 6, 100, 100, 106, 100), id7), false,
       "1.5 is no bare integer"},
      {"c | f.ps | 2 | int@6 | int@6 | ids", finding(id12, id7), false, "the entry is for rule 2 only"},
      {"* | * | 1 | * | same | redrawn", finding(id12, text("12", 6, 100.5, 100, 106, 100.5)), true,
       "the same string again within 1 pt"},
      {"* | * | 1 | * | same | redrawn", finding(id12, text("12", 6, 103, 100, 109, 100)), false,
       "the same string 3 pt away"},
      {"c | f.ps | 1 | \"Sv\" | \"Stress tensor nb\" | known",
       finding(text("Stress tensor nb", 14, 133, 326, 236, 326), text("Sv", 14, 190, 323, 207, 323)), true,
       "named texts, in either order"},
      {"d | f.ps | 1,2 | int@6 | int@6 | ids", finding(id12, id7), false, "another case"},
      {"c | g.ps | 1,2 | int@6 | int@6 | ids", finding(id12, id7), false, "another plot file"},
  };
  // Each entry is read alone and must give exactly one entry, then is judged as case "c" and file
  // "f.ps".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::istringstream in(c.entry);
    std::vector<AllowEntry> list;
    std::string error;
    ASSERT_TRUE(read_allow(in, "list", list, error)) << error;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(allows(list[0], "c", "f.ps", c.x), c.allowed);
  }
}

// The program over a page drawn before its mend, with allow-lists of each
// kind: its status and what it says.
TEST(PageCheck, ProgramAndItsAllowLists) {
  ASSERT_TRUE(test::gs_ready());
  const std::string page = kFixtures + "tensor_summary_r0_regime.ps";
  // Each entry matches one overprint in the fixture, so together they leave the page with no
  // unallowed fault.
  const std::string all_three =
      "c | tensor_summary_r0_regime.ps | 1 | \"Stress tensor nb\" | \"Sv\" | a reason\n"
      "c | tensor_summary_r0_regime.ps | 1 | \"Stress tensor nb\" | \"r0\" | a reason\n"
      "c | tensor_summary_r0_regime.ps | 1 | \"-1\" | \"Tectonic regime\" | a reason\n";
  struct Case {
    std::string list;
    int status;
    std::string says;
    const char* why;
  };
  // The expected statuses follow the program: 0 when all is allowed, 1 on a fault or an unused
  // entry of this case and file, 2 on a list it cannot read.
  const Case cases[] = {
      {"", 1, "rule 1: texts overlap: \"Stress tensor nb\"", "no entry: the overprints fail"},
      {all_three, 0, "", "each overprint allowed"},
      {all_three + "other | x.ps | 1 | \"a\" | \"b\" | another case's page\n", 0, "", "entries of other cases are not judged here"},
      {all_three + "c | tensor_summary_r0_regime.ps | 1 | \"North\" | \"East\" | gone\n", 1, "no longer draws",
       "an entry of this page that allows nothing"},
      {"c | * | 1 | \"Sv\" | \"Stress tensor nb\"\n", 2, "six fields", "an entry without its reason"},
      {"c | * | 5 | * | * | a reason\n", 2, "rules are numbers 1 to 4", "a rule that does not exist"},
      {"c | * | 1 | Sv | * | a reason\n", 2, "a text is", "a text without its quotes"},
  };
  // One directory serves every case; allow.txt is written again for each.
  test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string list = dir.file("allow.txt", c.list);
    const CheckerRun r = run_checker(dir, "--case c --allow " + test::shell_quoted(list), page);
    EXPECT_EQ(r.status, c.status);
    // An empty expected text is found at position 0 of any output, so the cases that expect status
    // 0 check only the status.
    EXPECT_NE(r.said.find(c.says), std::string::npos) << r.said;
  }
}

}  // namespace
}  // namespace qor::pages
