// Run and data information lines: the texts typed from the line rules
// (trimmed parts, the 60-character chain rule), the positions y - 1.5 s
// (k - 1) with s half the text height, on the fixed clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "platform/platform.hpp"
#include "plot/plot_fixture.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"

namespace qor {
namespace {

using test::DeviceCall;
using test::kPt;
using test::PlotFixture;

constexpr float kX = 2.0f, kY = 27.0f;  // cm

std::string p60(const std::string& s) { return (s + std::string(60, ' ')).substr(0, 60); }

class RunLines : public PlotFixture {
 protected:
  RunLines() {
    platform_set_fixed_clock(DateTime{2013, 6, 24, 12, 0, 40});
    Runinfo2com& r = runinfo2com;
    r.routname(1) = "qor        ";
    r.routvers(1) = "35.2";
    r.routname(2) = "rtn2       ";
    r.routvers(2) = " 1.0";
    r.routname(3) = "           ";
    r.routvers(3) = "    ";
    r.routlevel = 2;
    r.cmndnumb = 300;
    r.infocode = 0;
    r.osname = "Linux6.1.0   ";
    r.cpuname = "i86-2.4GHz     ";
    r.hostnam = "fieldstation" + std::string(23, ' ');
    r.usernam = "geologist ";
    r.rundate = "1999-01-01";
    r.runtime = "00:00:00";
  }
  void long_names() {
    runinfo2com.routname(2) = "abcdefghijk";
    runinfo2com.routvers(2) = "12.1";
    runinfo2com.routname(3) = "lmnopqrstuv";
    runinfo2com.routvers(3) = "10.3";
  }
  // Every recorded call is a text, at x, y - 1.5 s (k - 1), height s.
  std::vector<std::string> texts(float s) {
    std::vector<std::string> out;
    for (std::size_t k = 0; k < rec.calls.size(); ++k) {
      const auto& c = rec.calls[k];
      EXPECT_EQ(c.kind, DeviceCall::text);
      EXPECT_NEAR(c.x[0] / kPt, kX, 1e-4f);
      EXPECT_NEAR(c.y[0] / kPt, kY - 1.5f * s * static_cast<float>(k), 1e-4f) << "line " << k + 1;
      EXPECT_FLOAT_EQ(c.height, s);
      out.push_back(c.str);
    }
    return out;
  }
};

TEST_F(RunLines, RunInformationOverCodesLevelsAndChainLengths) {
  const std::string run = p60("Run on 2013-06-24 at 12:00:40");
  const std::string by = p60("by geologist on fieldstation");
  const std::string sys = p60("System : Linux6.1.0 i86-2.4GHz");
  struct Case {
    int code, level, cmnd;
    bool longnames;
    const char* mainname;
    std::vector<std::string> lines;
    const char* why;
  };
  const Case cases[] = {
      {3, 2, 300, false, "qor", {run, sys, p60("qor_35.2 -> rtn2_1.0")}, "code 3: three lines"},
      {0, 2, 300, false, "qor", {run, by, sys, p60("qor_35.2 -> rtn2_1.0 Command = 300")},
       "code 0: user and host second, command last"},
      {1, 2, 300, false, "qor", {run, by, sys, p60("qor_35.2 -> rtn2_1.0")}, "code 1: no command"},
      {2, 1, 300, false, "qor", {run, sys, p60("qor_35.2 Command = 300")}, "code 2: no user line"},
      {0, 3, 7, true, "qor", {run, by, sys, "qor_35.2 -> abcdefghijk_12.1 -> lmnopqrstuv_10.3 Command = 7"},
       "a chain of 48 takes a command of 12: exactly 60"},
      {0, 3, 300, true, "qor",
       {run, by, sys, p60("qor_35.2 -> abcdefghijk_12.1 -> lmnopqrstuv_10.3"), p60(" Command = 300")},
       "a command of 14 does not fit: its own line"},
      {0, 5, 300, true, "qor",
       {run, by, sys, p60("qor_35.2 -> abcdefghijk_12.1 -> lmnopqrstuv_10.3 -> x"), p60(" Command = 300")},
       "deeper than 3: the third routine and -> x"},
      {0, 5, 300, true, "mainprogram",
       {run, by, sys, p60("mainprogram_35.2 -> abcdefghijk_12.1"),
        p60("-> lmnopqrstuv_10.3 -> x Command = 300")},
       "a line that began with a blank loses it when a piece joins"},
      {0, 0, 300, false, "qor",
       {run, by, sys, p60("*** program information ERROR : routine level < 1 ***"), p60(" Command = 300")},
       "no routine level: the error line, the command alone"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    rec.clear();
    con.clear();
    con.set_keyboard("\n");
    runinfo2com.infocode = c.code;
    runinfo2com.routlevel = c.level;
    runinfo2com.cmndnumb = c.cmnd;
    runinfo2com.routname(1) = c.mainname;
    if (c.longnames) long_names();
    cmplotruninfo2(kX, kY);
    EXPECT_EQ(texts(0.25f), c.lines);
    EXPECT_FLOAT_EQ(plt2blk.textheight, 0.5f) << "height restored";
    EXPECT_EQ(runinfo2com.rundate, "2013-06-24");
    EXPECT_EQ(runinfo2com.runtime, "12:00:40");
    const std::string out = con.out();
    if (c.level == 5) {
      EXPECT_NE(out.find(" Current subroutine level     =    4\n Information only up to level =    2\n"),
                std::string::npos);
      EXPECT_NE(out.find("subroutine   cmplotrunin"), std::string::npos);
    } else if (c.level == 0) {
      EXPECT_NE(out.find(" Current routine level =    0\n Can store up to level =    3\n"
                         " => No program information\n"),
                std::string::npos);
      EXPECT_NE(out.find("ERROR"), std::string::npos);
    } else {
      EXPECT_EQ(out, "");
    }
  }
}

TEST_F(RunLines, FreeLineAndDataLines) {
  cmplotcharinfo2("some words", 3, kX, kY, 0);
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_NEAR(rec.calls[0].y[0] / kPt, kY - 0.75f, 1e-4f) << "line 3 at y - 3 s";
  EXPECT_EQ(rec.calls[0].str, p60("some words"));
  EXPECT_FLOAT_EQ(rec.calls[0].height, 0.25f);
  EXPECT_FLOAT_EQ(plt2blk.textheight, 0.5f);

  const std::string typnam = "Faults with slip         ";
  const std::string finnam = "f.txt" + std::string(75, ' ');
  const std::string title = "a) show (b" + std::string(70, ' ');
  rec.clear();
  cmplotdatainfo0("FAULT", typnam, finnam, title, 3000, kX, kY, 0);
  EXPECT_EQ(texts(0.25f), (std::vector<std::string>{p60("FAULT data type: Faults with slip"),
                                                     p60("File name: f.txt"), p60("Title: a) show (b"),
                                                     p60("Number of data: 3000")}));
  EXPECT_FLOAT_EQ(plt2blk.textheight, 0.5f);
  EXPECT_EQ(con.out(), "");

  rec.clear();
  con.set_keyboard("\n");
  cmplotdatainfo0("FAULT", typnam, finnam, title, 1234567, kX, kY, 0);
  ASSERT_EQ(rec.calls.size(), 4u);
  EXPECT_EQ(rec.calls[3].str, p60("Number of data: 999999"));
  EXPECT_NE(con.out().find("Cannot write integer ="), std::string::npos);
  EXPECT_FLOAT_EQ(plt2blk.textheight, 0.5f);
}

// A title line ("Title: " and the title) longer than 44 characters would
// run into the centre column of a heading: it goes on more lines, broken at
// blanks only (the blank dropped), as many as it needs (three for 80
// characters); a word longer than a line fills the line it starts on and
// goes on in the next.  The number line follows.  The expected lines are
// the titles cut by hand; joined by one blank, lines broken at blanks give
// "Title: " and the title again.
TEST_F(RunLines, LongTitlesBrokenAtBlanks) {
  const std::string typnam = "Faults with slip         ";
  const std::string finnam = "f.txt";
  struct Case {
    std::string title;
    std::vector<std::string> lines;
    bool at_blanks;
    const char* why;
  };
  const std::string forty = "Normal faults of the Messara basin, Crete";  // 41 characters
  const std::string located = "Located planes of the test area: three faults with their depths below the datum";
  const std::string head = "Title: Normal faults of the Messara basin,";
  const Case cases[] = {
      {"Normal faults of the Messara basin 79", {"Title: Normal faults of the Messara basin 79"}, true,
       "a line of 44 characters: one line"},
      {"Normal faults of the Messara basin 979", {"Title: Normal faults of the Messara basin", "979"}, true,
       "a line of 45 characters: at the last blank"},
      {forty + " A", {head, "Crete A"}, true, "43 characters"},
      {forty + " 79", {head, "Crete 79"}, true, "44 characters"},
      {forty + " 979", {head, "Crete 979"}, true, "45 characters"},
      {"Normal faults of central Crete (Angelier, 1979)",
       {"Title: Normal faults of central Crete", "(Angelier, 1979)"}, true, "47 characters"},
      {located, {"Title: Located planes of the test area:", "three faults with their depths below the", "datum"},
       true, "79 characters: three lines, no word cut"},
      {located + ".", {"Title: Located planes of the test area:", "three faults with their depths below the", "datum."},
       true, "80 characters"},
      {std::string(44, 'T'), {"Title:", std::string(44, 'T')}, true, "a word of a line's length: on a line of its own"},
      {std::string(45, 'T'), {"Title: " + std::string(37, 'T'), std::string(8, 'T')}, false,
       "a word longer than a line: cut at the line's length"},
      {std::string(80, 'T'), {"Title: " + std::string(37, 'T'), std::string(43, 'T')}, false,
       "80 characters and no blank"},
      {"Faults " + std::string(50, 'x') + " end", {"Title: Faults " + std::string(30, 'x'), std::string(20, 'x') + " end"},
       false, "a long word after a short one fills the first line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    rec.clear();
    cmplotdatainfo1("STRESS TENSOR", typnam, finnam, c.title + std::string(5, ' '), 7, 3000, kX, kY, 0);
    std::vector<std::string> want{p60("STRESS TENSOR data type: Faults with slip"), p60("File name: f.txt")};
    for (const std::string& l : c.lines) want.push_back(p60(l));
    want.push_back(p60("Data nb 7 from total of 3000"));
    const std::vector<std::string> got = texts(0.25f);
    EXPECT_EQ(got, want);
    if (c.at_blanks && got.size() == want.size()) {
      std::string joined;
      for (std::size_t k = 2; k + 1 < got.size(); ++k) joined += (k > 2 ? " " : "") + trimmed(got[k]);
      EXPECT_EQ(joined, "Title: " + c.title);
    }
  }
  EXPECT_EQ(con.out(), "");
}

// The page heading: subplot 16, the run lines in the column asked for, the
// data columns left-aligned at 2 cm and right-aligned at 19 cm, every first
// line 28 cm up; a column with a two-line title, or with rows of number
// lines, starts a line higher for each so that its last line keeps its
// place.  The caller's justification comes back.
TEST_F(RunLines, PageHeadingColumns) {
  runinfo2com.infocode = 3;
  const std::string longtitle = "Normal faults of central Crete (Angelier, 1979)";
  const HeadingData faults{"FAULT", "Faults with slip", "f.txt", "crete", 0, 38};
  const HeadingData faults_long{"FAULT", "Faults with slip", "f.txt", longtitle, 0, 38};
  const HeadingData tensors{"STRESS TENSOR", "Euler", "t.txt", "three", 2, 3};
  struct Line {
    std::string text;
    float x, y;
    int justif;
  };
  const float s = 0.25f, step = 1.5f * s;  // half the text height, the line step
  const std::vector<Line> run_centre{{"Run on 2013-06-24 at 12:00:40", 10.5f, 28.0f, -2},
                                     {"System : Linux6.1.0 i86-2.4GHz", 10.5f, 28.0f - step, -2},
                                     {"qor_35.2 -> rtn2_1.0", 10.5f, 28.0f - 2 * step, -2}};
  std::vector<Line> run_right = run_centre;
  for (Line& l : run_right) l.x = 19.0f, l.justif = -3;
  const std::vector<Line> left{{"FAULT data type: Faults with slip", 2.0f, 28.0f, -1},
                               {"File name: f.txt", 2.0f, 28.0f - step, -1},
                               {"Title: crete", 2.0f, 28.0f - 2 * step, -1},
                               {"Number of data: 38", 2.0f, 28.0f - 3 * step, -1}};
  const std::vector<Line> left_long{{"FAULT data type: Faults with slip", 2.0f, 28.0f + step, -1},
                                    {"File name: f.txt", 2.0f, 28.0f, -1},
                                    {"Title: Normal faults of central Crete", 2.0f, 28.0f - step, -1},
                                    {"(Angelier, 1979)", 2.0f, 28.0f - 2 * step, -1},
                                    {"Number of data: 38", 2.0f, 28.0f - 3 * step, -1}};
  const std::vector<Line> right{{"STRESS TENSOR data type: Euler", 19.0f, 28.0f, -3},
                                {"File name: t.txt", 19.0f, 28.0f - step, -3},
                                {"Title: three", 19.0f, 28.0f - 2 * step, -3},
                                {"Data nb 2 from total of 3", 19.0f, 28.0f - 3 * step, -3}};
  // A page shared by two or three tensors that keeps room under its
  // heading: the first writes the column's first lines where a one-tensor
  // column has them, and each its number line on a row of its own, from the
  // one-tensor number line's place down (the rows of more tensors, and of
  // other pages: SharedPageRows).
  HeadingData first_of_three = tensors;
  first_of_three.idat = 1;
  first_of_three.rows = 3;
  first_of_three.rows_down = true;
  const std::vector<Line> right_first{{"STRESS TENSOR data type: Euler", 19.0f, 28.0f, -3},
                                      {"File name: t.txt", 19.0f, 28.0f - step, -3},
                                      {"Title: three", 19.0f, 28.0f - 2 * step, -3},
                                      {"Data nb 1 from total of 3", 19.0f, 28.0f - 3 * step, -3}};
  HeadingData third_of_three = tensors;
  third_of_three.idat = 3;
  third_of_three.row = 3;
  third_of_three.rows = 3;
  third_of_three.rows_down = true;
  const std::vector<Line> right_rows{{"Data nb 3 from total of 3", 19.0f, 28.0f - 5 * step, -3}};
  HeadingData first_fault{"FAULT", "Faults with slip", "f.txt", longtitle, 1, 38, 1, 2, "faults", true};
  const std::vector<Line> left_rows{{"FAULT data type: Faults with slip", 2.0f, 28.0f + step, -1},
                                    {"File name: f.txt", 2.0f, 28.0f, -1},
                                    {"Title: Normal faults of central Crete", 2.0f, 28.0f - step, -1},
                                    {"(Angelier, 1979)", 2.0f, 28.0f - 2 * step, -1},
                                    {"Data nb 1 from total of 38", 2.0f, 28.0f - 3 * step, -1}};
  // On a page without that room the first lines are lifted by the rows
  // under their own, as far as the printable page lets them (two lifts of
  // 0.375 cm: the first line's top 0.6 cm under the sheet's top).
  HeadingData first_of_three_lifted = first_of_three;
  first_of_three_lifted.rows_down = false;
  const std::vector<Line> right_lifted{{"STRESS TENSOR data type: Euler", 19.0f, 28.0f + 2 * step, -3},
                                       {"File name: t.txt", 19.0f, 28.0f + step, -3},
                                       {"Title: three", 19.0f, 28.0f, -3},
                                       {"Data nb 1 from total of 3", 19.0f, 28.0f - step, -3}};
  auto join = [](std::initializer_list<std::vector<Line>> parts) {
    std::vector<Line> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  struct Case {
    RunColumn run;
    const HeadingData* l;
    const HeadingData* r;
    std::vector<Line> want;
    const char* why;
  };
  const Case cases[] = {
      {RunColumn::kCentre, &faults, &tensors, join({run_centre, left, right}), "the analysis pages"},
      {RunColumn::kRight, &faults, nullptr, join({run_right, left}), "the displays"},
      {RunColumn::kNone, nullptr, &tensors, right, "a later tensor on a shared page"},
      {RunColumn::kCentre, &faults_long, &tensors, join({run_centre, left_long, right}),
       "a two-line title lifts its column"},
      {RunColumn::kNone, nullptr, &first_of_three, right_first, "tensor 1 of 3 on a shared page"},
      {RunColumn::kNone, nullptr, &third_of_three, right_rows, "tensor 3 of 3 on a shared page"},
      {RunColumn::kNone, nullptr, &first_of_three_lifted, right_lifted, "tensor 1 of 3 where there is no room below"},
      {RunColumn::kNone, &first_fault, nullptr, left_rows, "a two-line title lifts the first of two faults"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    rec.clear();
    int isub = 3;
    ssubplot(isub, 1);
    int just = -6;
    stextalign(just, 1);
    page_heading(c.run, c.l, c.r);
    ASSERT_EQ(rec.calls.size(), c.want.size());
    for (std::size_t k = 0; k < c.want.size(); ++k) {
      const auto& got = rec.calls[k];
      EXPECT_EQ(trimmed(got.str), c.want[k].text) << k;
      EXPECT_NEAR(got.x[0] / kPt, c.want[k].x, 1e-4f) << c.want[k].text;
      EXPECT_NEAR(got.y[0] / kPt, c.want[k].y, 1e-4f) << c.want[k].text;
      EXPECT_EQ(got.justif, c.want[k].justif) << c.want[k].text;
      EXPECT_FLOAT_EQ(got.height, s);
    }
    EXPECT_EQ(plt2blk.justif, -6) << "justification back";
    ssubplot(isub, 3);
    EXPECT_EQ(isub, 16);
  }
  // Up to three rows lift a column by its title alone; more rows lift it no
  // further than the printable page lets its first line: two lifts,
  // whatever the title takes of them.
  for (const HeadingData* d : {&first_of_three, &first_fault}) {
    HeadingData many = *d;
    EXPECT_NEAR(heading_lift(many), d == &first_fault ? step : 0.0f, 1e-5f) << many.title;
    many.rows_down = false;
    EXPECT_NEAR(heading_lift(many), 2 * step, 1e-5f) << many.title << ": no room below";
    many.rows_down = true;
    many.rows = 4;
    EXPECT_NEAR(heading_lift(many), 2 * step, 1e-5f) << many.title;
    many.rows = 60;
    EXPECT_NEAR(heading_lift(many), 2 * step, 1e-5f) << many.title;
  }
}

// Rows of many data on a shared page: each datum's number line once, apart
// from every other, under the column's first lines, clear of the centre
// column; two or three one under the other at the full height from the
// place of a one-datum heading's number line down; more above the lowest
// line of a one-datum heading, in columns that read down then from left to
// right, smaller when the full height does not hold them but never under 6
// pt (the 7-pt lines go down to 6 pt, and here six of them fit at 7 pt as
// at 6), and with too many the rows that fit and a last one for the others.
TEST_F(RunLines, SharedPageRows) {
  runinfo2com.infocode = 3;
  const float s = 0.25f, step = 1.5f * s;
  float centre = 0.0f;  // half the widest run line
  for (const char* l : {"Run on 2013-06-24 at 12:00:40", "System : Linux6.1.0 i86-2.4GHz", "qor_35.2 -> rtn2_1.0"})
    centre = std::max(centre, text_width(l, s) / 2.0f);
  struct Case {
    int rows;
    bool down;  // the page keeps room under its heading
    bool all;   // every number line listed
    const char* why;
  };
  for (const Case& c : {Case{2, true, true, "two down"}, Case{3, true, true, "three down"},
                        Case{3, false, true, "three lifted"}, Case{4, true, true, "four"},
                        Case{6, true, true, "two columns"}, Case{7, true, false, "seven cut, not smaller"},
                        Case{12, false, false, "twelve cut"}, Case{60, true, false, "cut"}}) {
    SCOPED_TRACE(c.why);
    std::vector<DeviceCall> rows;
    int firsts = 0;
    float lowest = 100.0f;  // baseline of the lowest first line
    for (int r = 1; r <= c.rows; ++r) {
      HeadingData d{"STRESS TENSOR", "Euler", "t.txt", "three", r, c.rows, r, c.rows, "tensors", c.down};
      rec.clear();
      page_heading(RunColumn::kNone, nullptr, &d);
      for (const DeviceCall& call : rec.calls) {
        const std::string t = trimmed(call.str);
        if (t.starts_with("Data nb ") || t.starts_with("+ ")) {
          rows.push_back(call);
        } else {
          ++firsts;
          lowest = std::min(lowest, call.y[0] / kPt);
        }
      }
    }
    EXPECT_EQ(firsts, 3) << "the first lines once";
    const bool cut = trimmed(rows.back().str).starts_with("+ ");
    EXPECT_EQ(cut, !c.all);
    if (cut) {
      EXPECT_EQ(trimmed(rows.back().str),
                "+ " + std::to_string(c.rows - static_cast<int>(rows.size()) + 1) + " more tensors");
    } else {
      ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.rows));
    }
    std::vector<RowArea> boxes;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const DeviceCall& r = rows[k];
      if (k + 1 < rows.size() || !cut) {
        EXPECT_EQ(trimmed(r.str), "Data nb " + std::to_string(k + 1) + " from total of " + std::to_string(c.rows));
      }
      EXPECT_GE(text_points(r.height), 6);
      EXPECT_LE(r.height, s);
      EXPECT_EQ(r.justif, kRowRight);
      const RowArea b = text_extent(r.x[0] / kPt, r.y[0] / kPt, r.justif, trimmed(r.str), r.height);
      EXPECT_LE(b.x1, 19.0f + 1e-4f);
      EXPECT_GE(b.x0, 10.5f + centre);
      EXPECT_LE(b.y1, lowest - kTextDescent * s + 1e-4f) << "under the first lines";
      if (c.rows <= 3 && c.down) {
        EXPECT_FLOAT_EQ(r.height, s);
        EXPECT_NEAR(r.x[0] / kPt, 19.0f, 1e-4f) << "one column";
        EXPECT_NEAR(r.y[0] / kPt, 28.0f - static_cast<float>(3 + k) * step, 1e-4f) << "down from the number line";
        EXPECT_NEAR(lowest, 28.0f - 2 * step, 1e-4f) << "the first lines where a one-datum column has them";
      } else {
        EXPECT_GE(b.y0, 28.0f - 3 * step - kTextDescent * s - 1e-4f) << "over the lowest one-datum line";
      }
      for (const RowArea& o : boxes) EXPECT_TRUE(b.x1 <= o.x0 || b.x0 >= o.x1 || b.y1 <= o.y0 || b.y0 >= o.y1);
      // columns left to right: a row after another stands lower or right of it
      if (k > 0) {
        EXPECT_TRUE(r.y[0] < rows[k - 1].y[0] || b.x0 >= boxes.back().x1) << k;
      }
      boxes.push_back(b);
    }
  }
}

// A shared page headed once per datum that keeps its rows' layout
// (HeadingRows) draws every heading as one that lays the rows out anew:
// the same texts at the same places and sizes, call for call.  A layout
// kept for other rows, another area (a text beside the column) or another
// font is not taken: the heading lays its rows out again.
TEST_F(RunLines, KeptRowsLayoutDrawsAsANewOne) {
  runinfo2com.infocode = 3;
  // the calls of headings 1 .. rows of a column, with the layout kept in
  // kept (none: laid out at every heading)
  auto page = [&](int rows, std::span<const RowArea> beside, HeadingRows* kept) {
    std::vector<DeviceCall> calls;
    for (int r = 1; r <= rows; ++r) {
      HeadingData d{"STRESS TENSOR", "Euler", "t.txt", "three", r, rows, r, rows, "tensors", true, kept};
      rec.clear();
      page_heading(RunColumn::kNone, nullptr, &d, beside);
      calls.insert(calls.end(), rec.calls.begin(), rec.calls.end());
    }
    return calls;
  };
  auto same = [](const std::vector<DeviceCall>& a, const std::vector<DeviceCall>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
      EXPECT_EQ(a[k].str, b[k].str) << k;
      EXPECT_EQ(a[k].x, b[k].x) << a[k].str;
      EXPECT_EQ(a[k].y, b[k].y) << a[k].str;
      EXPECT_EQ(a[k].height, b[k].height) << a[k].str;
      EXPECT_EQ(a[k].justif, b[k].justif) << a[k].str;
    }
  };
  RowArea beside;  // a text over the right column's rows
  beside.x0 = 13.0f;
  beside.x1 = 16.0f;
  beside.y0 = 27.0f;
  beside.y1 = 27.4f;
  const std::span<const RowArea> none, one(&beside, 1);
  HeadingRows kept;
  struct Case {
    int rows;
    std::span<const RowArea> beside;
    int font;
    const char* why;
  };
  const Case cases[] = {
      {3, none, 1, "three down"},
      {40, none, 1, "forty: the rows that fit and the count"},
      {12, none, 1, "twelve, after a layout kept for forty"},
      {12, one, 1, "the same rows beside a text"},
      {12, one, 5, "the same in Times"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    psparams.ipsfont = c.font;
    const std::vector<DeviceCall> fresh = page(c.rows, c.beside, nullptr);
    same(page(c.rows, c.beside, &kept), fresh);
    EXPECT_TRUE(kept.made);
  }
  psparams.ipsfont = 1;
}

// A line longer than 60 characters (a long file name) is cut to 57 and a
// visible mark.
TEST_F(RunLines, LongLinesEndInAMark) {
  const std::string name(70, 'n');
  cmplotdatainfo0("FAULT", "Faults with slip", name, "t", 5, kX, kY, 0);
  ASSERT_EQ(rec.calls.size(), 4u);
  EXPECT_EQ(rec.calls[1].str, "File name: " + std::string(46, 'n') + "...");
  rec.clear();
  cmplotdatainfo0("FAULT", "Faults with slip", std::string(49, 'n'), "t", 5, kX, kY, 0);
  EXPECT_EQ(rec.calls[1].str, "File name: " + std::string(49, 'n')) << "60 characters: whole";
}

// Each line of a data column is cut to the room it has, ending in "...":
// short of the run information's line beside it, of a text the caller
// names beside it, and of the page's middle (10.5 cm), by half the line
// height (0.125 cm); a line with room keeps every character.  A call that
// leaves the run information to another one of a shared page cuts as one
// that draws it.
TEST_F(RunLines, PageHeadingColumnsKeepTheirRoom) {
  runinfo2com.infocode = 3;
  const float s = 0.25f, gap = 0.5f * s, step = 1.5f * s;
  const std::string longname = "WIDE_" + std::string(40, 'W');  // 51 characters with "File name: "
  const std::string wide(48, 'W');
  const HeadingData faults{"FAULT", "Faults with slip", longname, "crete", 0, 38};
  HeadingData tensors{"STRESS TENSOR", "Euler", wide, "three", 1, 4, 1, 4};
  // the line of the call's text on baseline y, its ends in cm
  struct Got {
    std::string str;
    float x0, x1;
  };
  auto line_at = [&](float x, float y, int justif) {
    for (const auto& c : rec.calls) {
      if (std::fabs(c.x[0] / kPt - x) > 1e-4f || std::fabs(c.y[0] / kPt - y) > 1e-4f || c.justif != justif) continue;
      float h = s;
      stextsize(h, 1);
      const std::string t = trimmed(c.str);
      const float w = text_width(t);
      h = 0.5f;
      stextsize(h, 1);
      return Got{t, justif == -3 ? x - w : x, justif == -3 ? x : x + w};
    }
    return Got{"", 0.0f, 0.0f};
  };
  auto run_left_end = [&](const std::string& text) {
    float h = s;
    stextsize(h, 1);
    const float w = text_width(text);
    h = 0.5f;
    stextsize(h, 1);
    return 10.5f - 0.5f * w;
  };
  auto cut_of = [](const std::string& got, const std::string& whole) {
    ASSERT_GE(got.size(), 4u) << got;
    EXPECT_EQ(got.substr(got.size() - 3), "...") << got;
    EXPECT_EQ(whole.substr(0, got.size() - 3), got.substr(0, got.size() - 3)) << got;
  };

  page_heading(RunColumn::kCentre, &faults, &tensors);
  // the fault's file name beside the system line
  const Got file = line_at(2.0f, 28.0f - step, -1);
  cut_of(file.str, "File name: " + longname);
  EXPECT_LE(file.x1, run_left_end("System : Linux6.1.0 i86-2.4GHz") - gap + 1e-4f);
  EXPECT_EQ(line_at(2.0f, 28.0f - 2 * step, -1).str, "Title: crete") << "a line with room";
  // the tensor column of four, lifted by two rows: its file name line stands over
  // the run information, its room ends at the page's middle
  const Got twide = line_at(19.0f, 28.0f + step, -3);
  cut_of(twide.str, "File name: " + wide);
  EXPECT_GE(twide.x0, 10.5f + 0.5f * gap - 1e-4f);
  const std::string first_cut = twide.str;

  rec.clear();
  page_heading(RunColumn::kNone, nullptr, &tensors);
  EXPECT_EQ(line_at(19.0f, 28.0f + step, -3).str, first_cut) << "the same cut without the run information";

  // a text of the caller beside the title line
  rec.clear();
  const HeadingData wide_title{"FAULT", "Faults with slip", "f.txt", "WWWWWWWWWWWWWWWWWWWW", 0, 5};
  RowArea beside;
  beside.x0 = 5.0f;
  beside.x1 = 8.0f;
  beside.y0 = 27.0f;
  beside.y1 = 27.5f;
  page_heading(RunColumn::kRight, &wide_title, nullptr, std::span<const RowArea>(&beside, 1));
  const Got title = line_at(2.0f, 28.0f - 2 * step, -1);
  cut_of(title.str, "Title: WWWWWWWWWWWWWWWWWWWW");
  EXPECT_LE(title.x1, 5.0f - gap + 1e-4f);
}

}  // namespace
}  // namespace qor
