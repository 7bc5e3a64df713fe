// The start-up banner, the end box and its pictures: exact lines, the
// picture chosen by the seconds, and the sizes and indents of the drawings.
#include "program/banner.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

#include "platform/console.hpp"
#include "platform/platform.hpp"
#include "shell/blocks.hpp"
#include "shell/face.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::lines;
using test::run_to_stop;
using test::TestConsole;

// The seconds field, 40, ends in 0, which the end-box test expects to select the happy face; every
// Banner test starts and ends on this clock, so a case that changes the seconds leaves nothing
// behind for the next test.
const DateTime kFixedClock{2013, 6, 24, 12, 0, 40};
// The box's top and bottom row: one leading blank and fifty '@', 51 characters in all.
const std::string kAt50 = " " + std::string(50, '@');
// The separator row: " @" and 49 dashes, the same 51-character width as kAt50.
const std::string kRule = " @" + std::string(49, '-');

// getline drops each '\n', and a trailing newline adds no empty element, so "a\nb\n" gives two
// lines.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> v;
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l)) v.push_back(l);
  return v;
}

// Characters of a UTF-8 line (the section sign is two bytes, one character).
std::size_t chars(const std::string& s) {
  std::size_t n = 0;
  // Counts each byte that is not a UTF-8 continuation byte (bits 10xxxxxx), so the section sign's
  // two bytes count as one.
  for (unsigned char c : s) n += (c & 0xC0u) != 0x80u ? 1 : 0;
  return n;
}

// What f prints on a console of its own (not to be nested in another).
std::string printed(const std::function<void()>& f) {
  // The console exists only for the call, so the returned text holds what f printed and nothing
  // printed before.
  TestConsole tc;
  f();
  return tc.out();
}

class Banner : public ::testing::Test {
 protected:
  void SetUp() override { platform_set_fixed_clock(kFixedClock); }
  // Restoring the clock here undoes the per-case seconds set in
  // PictureChosenByTheLastDigitOfTheSeconds.
  void TearDown() override { platform_set_fixed_clock(kFixedClock); }
};

// The banner of qor 35.2 on the fixed platform, line by line from its layout
// (colons of the identity lines in column 25, of the machine lines in 13).
TEST_F(Banner, StartUpLinesOnTheFixedPlatform) {
  // The keyboard holds an empty line, then "next": the wait for Return must take only the empty
  // line and leave "next" for the read at the end.
  TestConsole tc("\nnext\n");
  smaininfo2("qor", "35.2", "2013-06-24");
  // Discards what smaininfo2 printed, so the comparison covers progheadbc2 alone.
  tc.clear();
  progheadbc2();
  const std::string want = lines(
      {kAt50, " @", " @          MAIN PROGRAM: qor", " @               Version: 35.2",
       " @                  Date: 2013-06-24", " @", kRule, " @       Starting on 2013-06-24 at 12:00:40",
       " @      User: geologist", " @      Host: fieldstation", " @    System: Linux6.1.0",
       " @       CPU: i86-2.4GHz", kRule, " @      Report of any problem is appreciated", kRule,
       " @             HIT RETURN TO CONTINUE", kAt50});
  EXPECT_EQ(tc.out(), want);
  const auto v = split(tc.out());
  // v[2] to v[4] are the program, version and date lines; index 24 is column 25.
  for (int i : {2, 3, 4}) EXPECT_EQ(v[static_cast<std::size_t>(i)][24], ':') << i;
  // v[8] to v[11] are the User, Host, System and CPU lines; index 12 is column 13.
  for (int i : {8, 9, 10, 11}) EXPECT_EQ(v[static_cast<std::size_t>(i)][12], ':') << i;
  // The banner also records the date and time it read from the fixed clock.
  EXPECT_EQ(runinfo2com.rundate, "2013-06-24");
  EXPECT_EQ(runinfo2com.runtime, "12:00:40");
  std::string rest;
  ASSERT_EQ(read_line(kKeyboardUnit, rest), ReadResult::ok);
  EXPECT_EQ(rest, "next") << "the banner takes exactly one line";
}

TEST_F(Banner, UserAndHostFollowTheCodeAndTrimming) {
  // Two empty lines, one Return for each of the two progheadbc2 calls.
  TestConsole tc("\n\n");
  smaininfo2("qor", "35.2", "2013-06-24");
  // With code 2 the User and Host lines go: 17 lines become 15, and System moves up from v[10] to
  // v[8].
  runinfo2com.infocode = 2;
  tc.clear();
  progheadbc2();
  auto v = split(tc.out());
  EXPECT_EQ(v.size(), 15u) << "code 2 shows no user and host";
  EXPECT_EQ(v[8], " @    System: Linux6.1.0");

  // Back to code 1, with a login of ten blanks that trims to nothing; the expected line keeps the
  // blank after the colon and one more.
  runinfo2com.infocode = 1;
  runinfo2com.usernam = std::string(10, ' ');
  tc.clear();
  progheadbc2();
  v = split(tc.out());
  ASSERT_EQ(v.size(), 17u);
  EXPECT_EQ(v[8], " @      User:  ") << "a blank login: the separating blank and one blank";
}

TEST_F(Banner, WaitReadsTheStandardInputAndGoesOnAtTheEnd) {
  {
    SCOPED_TRACE("the standard input unit, not the error input unit");
    std::istringstream cmd("from the command file\n");  // outlives the console
    TestConsole tc("keyboard\n");
    // Unit 15 is attached to the command stream and made iocom.iunin; the wait must read its one
    // line, so the next read there reports end while the keyboard line stays unread.
    unit_attach_input(15, cmd, "cmd.txt");
    iocom.iunin = 15;
    smaininfo2("qor", "35.2", "2013-06-24");
    progheadbc2();
    std::string line;
    EXPECT_EQ(read_line(15, line), ReadResult::end);
    ASSERT_EQ(read_line(kKeyboardUnit, line), ReadResult::ok);
    EXPECT_EQ(line, "keyboard");
  }
  {
    SCOPED_TRACE("an empty keyboard counts as Return");
    // With no keyboard input the wait meets end of input; run_to_stop is expected to give
    // std::nullopt, and the prompt must still have been printed.
    TestConsole tc("");
    smaininfo2("qor", "35.2", "2013-06-24");
    EXPECT_EQ(run_to_stop([] { progheadbc2(); }), std::nullopt);
    EXPECT_NE(tc.out().find(" @             HIT RETURN TO CONTINUE\n"), std::string::npos);
  }
}

// The happy face: the outline and eyes of the sorry face, the mouth turned
// up ('&&' at columns 8-9 and 28-29 on line 12, '&&&' at 10-12 and 25-27 on
// line 13, twelve '&' at 13-24 on line 14).
TEST_F(Banner, EndBoxAtSecondFortyShowsTheHappyFace) {
  TestConsole tc;
  maintail("qor", "35.2", "2013-06-24");
  const auto v = split(tc.out());
  // 26 lines: five head lines, a blank line, 18 face lines, a blank line and the closing kAt50.
  ASSERT_EQ(v.size(), 26u);
  EXPECT_EQ(lines({v[0], v[1], v[2], v[3], v[4]}), lines({kAt50, " @ PROGRAM qor", " @ Version: 35.2",
                                                          " @ EXECUTION TERMINATED AT: 12:00:40", kRule}));
  EXPECT_EQ(v[25], kAt50);
  tc.clear();
  // The sorry face is printed on the same console after clearing; since both pictures open with
  // the "   " line, sorry[i] lines up with v[5 + i].
  sorryface();
  const auto sorry = split(tc.out());
  ASSERT_EQ(sorry.size(), 20u);
  EXPECT_EQ(v[5], "   ");
  EXPECT_EQ(v[24], "   ");
  // The happy face is indented by 8 columns, which DrawnWithinTheirSizes also requires.
  const std::string pad(8, ' ');
  for (int i = 1; i <= 18; ++i) {
    SCOPED_TRACE(i);
    const std::string& got = v[static_cast<std::size_t>(5 + i)];
    if (i == 12) {
      EXPECT_EQ(got, pad + " &&    &&                  &&    && ");
    } else if (i == 13) {
      EXPECT_EQ(got, pad + " &&      &&&            &&&      && ");
    } else if (i == 14) {
      EXPECT_EQ(got, pad + "  &&        &&&&&&&&&&&&        &&  ");
    } else {
      EXPECT_EQ(got, sorry[static_cast<std::size_t>(i)]) << "same outline and eyes as the sorry face";
    }
  }
}

TEST_F(Banner, EndBoxKeepsTheVersionWholeAndTrimsTheName) {
  TestConsole tc;
  // Leading blanks are trimmed from the name but kept in the version: " 1.0" shows as "Version:
  // 1.0" with two blanks.
  maintail("  qor", " 1.0", "2013-06-24");
  const auto v = split(tc.out());
  ASSERT_GE(v.size(), 3u);
  EXPECT_EQ(v[1], " @ PROGRAM qor");
  EXPECT_EQ(v[2], " @ Version:  1.0");
}

TEST_F(Banner, PictureChosenByTheLastDigitOfTheSeconds) {
  struct Case {
    int second;
    void (*picture)();
    const char* why;
  };
  // Only the last digit counts: 44 and 49 both give the tetractys, and second 3 checks a one-digit
  // value.
  const Case cases[] = {
      {40, happyface, "0: the happy face"},        {41, sator, "1: sator"},
      {42, carmag33, "2: the magic square"},       {3, endfun1, "03: the cartoon ending"},
      {44, tetrakis, "44: the tetractys"},         {45, tetratemple1, "5: the temple"},
      {46, tetratemple2, "6: the oblique temple"}, {47, offsetnf, "7: normal faults"},
      {48, offsetrf, "8: reverse faults"},         {49, tetrakis, "49: the tetractys again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    platform_set_fixed_clock({2013, 6, 24, 12, 0, c.second});
    // The box and the picture are each printed on a console of their own, so the two texts can be
    // compared.
    const std::string box = printed([] { maintail("qor", "35.2", "2013-06-24"); });
    const std::string head = lines({kAt50, " @ PROGRAM qor", " @ Version: 35.2"});
    const std::string pic = printed(c.picture);
    ASSERT_EQ(box.substr(0, head.size()), head);
    // The first rule row ends the head; everything after it must be the picture and then the
    // closing row, with the +1 skipping the rule's newline.
    const std::size_t at = box.find(kRule + "\n");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(box.substr(at + kRule.size() + 1), pic + kAt50 + "\n");
  }
}

// The pictures given line by line, each between two lines of three blanks.
TEST(Pictures, GivenLineByLine) {
  struct Case {
    void (*picture)();
    std::string want;
    const char* why;
  };
  // Indents: 21 for sator, 19 for the magic square and the tetractys, 15 for the temple.
  const std::string s21(21, ' ');
  const std::string s19(19, ' ');
  const std::string s15(15, ' ');
  // A column row of the temple: three pairs of bars, 21 characters after the indent.
  const std::string col = s15 + "   | |   | |   | |   ";
  // The beam: one blank, 19 '=' and one blank, 21 characters, as wide as the column rows.
  const std::string beam = s15 + " " + std::string(19, '=') + " ";
  const Case cases[] = {
      {sator,
       lines({"   ", s21 + "S A T O R", s21 + "A R E P O", s21 + "T E N E T", s21 + "O P E R A",
              s21 + "R O T A S", "   "}),
       "sator"},
      {carmag33,
       lines({"   ", s19 + "-------------", s19 + "| 8 | 1 | 6 |", s19 + "|---|---|---|",
              s19 + "| 3 | 5 | 7 |", s19 + "|---|---|---|", s19 + "| 4 | 9 | 2 |", s19 + "-------------",
              "   "}),
       "carmag33"},
      {tetrakis,
       lines({"   ", s19 + "      O      ", s19 + "    O   O    ", s19 + "  O   O   O  ",
              s19 + "O   O   O   O", "   "}),
       "tetrakis"},
      {tetratemple1,
       lines({"   ", s15 + std::string(10, ' ') + "O" + std::string(10, ' '),
              s15 + std::string(7, ' ') + "O" + std::string(5, ' ') + "O" + std::string(7, ' '),
              s15 + "    O     O     O    ", s15 + " O     O     O     O ", beam, col, col, col, col, col,
              beam, s15 + std::string(21, '='), "   "}),
       "tetratemple1: 'O' in columns 11; 8, 14; 5, 11, 17; 2, 8, 14, 20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(printed(c.picture), c.want);
  }
}

// The drawn pictures: number of lines, width in characters, indent, and
// what each must show.
TEST(Pictures, DrawnWithinTheirSizes) {
  struct Case {
    void (*picture)();
    std::size_t nlines;
    std::size_t width;
    std::size_t indent;
    const char* why;
  };
  const Case cases[] = {
      {happyface, 18, 36, 8, "happyface"},        {endfun1, 8, 44, 4, "endfun1"},
      {tetratemple2, 16, 25, 13, "tetratemple2"}, {offsetnf, 10, 50, 1, "offsetnf"},
      {offsetrf, 10, 50, 1, "offsetrf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const auto v = split(printed(c.picture));
    // Two more lines than the drawing: the "   " line before it and the one after.
    ASSERT_EQ(v.size(), c.nlines + 2);
    EXPECT_EQ(v.front(), "   ");
    EXPECT_EQ(v.back(), "   ");
    for (std::size_t i = 1; i <= c.nlines; ++i) {
      SCOPED_TRACE(i);
      // chars, not size, because a line may hold the two-byte section sign.
      EXPECT_EQ(chars(v[i]), c.indent + c.width);
      EXPECT_EQ(v[i].substr(0, c.indent), std::string(c.indent, ' '));
    }
  }
}

std::size_t count(const std::string& s, std::string_view what) {
  std::size_t n = 0;
  // The search resumes after each match, so matches never overlap: "&&&" holds one "&&".
  for (std::size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + what.size())) ++n;
  return n;
}

TEST(Pictures, DrawnSubjects) {
  const std::string section = "\xC2\xA7";  // the section sign in UTF-8
  struct Faults {
    void (*picture)();
    std::string_view fault;
    std::string_view other;
  };
  // Normal faults are drawn with '\' and no '/'; reverse faults the other way round.
  for (const Faults& f : {Faults{offsetnf, "\\", "/"}, Faults{offsetrf, "/", "\\"}}) {
    SCOPED_TRACE(f.fault);
    const auto picture = f.picture;
    const auto fault = f.fault;
    const auto other = f.other;
    const auto v = split(printed(picture));
    const std::string all = printed(picture);
    EXPECT_EQ(count(all, "+"), 3u) << "one scarp top per fault";
    for (std::size_t i = 1; i <= 3; ++i)
      EXPECT_EQ(count(v[i], "+"), 1u) << "the surface steps down a line per fault";
    // Each '+' lies further right than the one above, so the surface steps down from left to
    // right.
    EXPECT_LT(v[1].find('+'), v[2].find('+'));
    EXPECT_LT(v[2].find('+'), v[3].find('+'));
    EXPECT_GT(count(all, fault), 20u);
    EXPECT_EQ(count(all, other), 0u);
    EXPECT_GT(count(all, "&"), 0u);
    EXPECT_GT(count(all, "="), 0u);
    EXPECT_GT(count(all, section), 0u);
    // "\xA7" also matches inside each section sign, so equal counts mean no lone A7 byte.
    EXPECT_EQ(count(all, "\xA7"), count(all, section)) << "every section sign is whole";
    EXPECT_EQ(v[1].substr(1, 1), "-") << "the ground surface at the left edge";
  }
  {
    const std::string all = printed(tetratemple2);
    const auto v = split(all);
    // Ten 'O', that is 1 + 2 + 3 + 4 rows.
    EXPECT_EQ(count(all, "O"), 10u) << "the tetractys as the pediment";
    EXPECT_EQ(count(v[10], "| |"), 3u) << "three columns";
    EXPECT_GT(count(all, "/"), 10u) << "receding edges";
    // v[16] is the last of 16 drawn lines: 13 blanks of indent, 21 '=' and 4 blanks, 38
    // characters, the indent plus the width of 25.
    EXPECT_EQ(v[16], std::string(13, ' ') + std::string(21, '=') + std::string(4, ' '));
  }
  {
    const auto v = split(printed(endfun1));
    // Four blanks of indent, a bar, 42 blanks and a bar: 48 characters, the indent plus the width
    // of 44.
    const std::string framed = "    |" + std::string(42, ' ') + "|";
    EXPECT_EQ(v[5], framed);
    EXPECT_EQ(v[7], framed);
    EXPECT_EQ(v[8], "    |" + std::string(42, '-') + "|");
    // The caption is the 42 characters between the bars, columns 5 to 46.
    const std::string caption = v[6].substr(5, 42);
    const std::size_t first = caption.find_first_not_of(' ');
    const std::size_t last = caption.find_last_not_of(' ');
    // Leading blanks number first and trailing blanks 41 - last; centring makes them equal, e.g.
    // first 3 with last 38.
    EXPECT_EQ(first, 41 - last) << "the caption is centred";
    for (char ch : caption) EXPECT_FALSE(ch >= 'a' && ch <= 'z') << "in capitals";
    EXPECT_EQ(count(v[4], "ooO"), 3u) << "three pairs of hands on the edge";
  }
}

}  // namespace
}  // namespace qor
