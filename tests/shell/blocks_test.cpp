// Frames, warning and error blocks, stop questions and range checks: exact
// text as the layouts give it, and the stops they lead to.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/console.hpp"
#include "shell/blocks.hpp"
#include "shell/face.hpp"
#include "shell/iocom.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::lines;
using test::run_to_stop;
using test::TestConsole;

// Border strings of the blocks; each is printed after one leading space. Fifty stars frame error
// blocks, fifty slashes frame warning blocks, and forty-three stars close the stop questions.
const std::string kStar50(50, '*');
const std::string kStar43(43, '*');
const std::string kSlash50(50, '/');

TEST(Frames, MenuHeadsTailAndTraces) {
  TestConsole tc;
  // Only the name reaches the expected lines: the version and date given to mainmenuhead and
  // submenuhead appear nowhere in the output. subhead is the only call here that prints its
  // version and date.
  mainmenuhead("qor", "35.2", "2013-06-24");
  submenuhead("sfs", "1.0", "01-01-2000");
  menutail();
  EXPECT_EQ(tc.out(), lines({" " + std::string(50, '@'), " @ main program qor        ",
                             " @" + std::string(49, '='), " " + std::string(50, '@'),
                             " @ subroutine sfs        ", " @" + std::string(49, '='),
                             " " + std::string(50, '@')}));
  tc.clear();
  subhead("axis", " 1.0", "01-01-2000");
  subtail("axis", " 1.0", "01-01-2000");
  EXPECT_EQ(tc.out(), "") << "traces print only at output level 3";
  // With the level-3 flag switched on, the same two calls now print. subhead adds a version line,
  // and subtail names the routine it exits.
  iocom.lwito(3) = 1;
  subhead("axis", " 1.0", "01-01-2000");
  subtail("axis", " 1.0", "01-01-2000");
  EXPECT_EQ(tc.out(), lines({" " + std::string(50, '@'), " @ subroutine  axis       ",
                             " @ version  1.0 on 01-01-2000", " " + std::string(50, '@'),
                             " " + std::string(50, '@'), " @ exiting axis       ",
                             " " + std::string(50, '@')}));
}

// Each head is 51 characters per line, counting the leading space. The error head doubles its star
// borders and puts a blank framed line around each text line.
TEST(Blocks, WarningAndErrorHeadsAreFiftyOneWide) {
  TestConsole tc;
  warninghead("fsread", "1.0", "01-01-2000");
  EXPECT_EQ(tc.out(), lines({" " + kSlash50,
                             " ///          subroutine   fsread               ///",
                             " ///                  WARNING                   ///", " " + kSlash50}));
  tc.clear();
  errorhead("fsread", "1.0", "01-01-2000");
  // Three stars, 44 spaces and three stars make 50 characters; with the leading space the line is
  // as wide as the borders.
  const std::string blank = " ***" + std::string(44, ' ') + "***";
  EXPECT_EQ(tc.out(), lines({" " + kStar50, " " + kStar50, blank,
                             " ***          subroutine   fsread               ***", blank,
                             " ***                   ERROR                    ***", blank, " " + kStar50,
                             " " + kStar50}));
}

TEST(Blocks, TailsPauseOnlyWhenThePauseFlagIsOn) {
  // Two keyboard lines for two pauses: warningtail00 takes "first" and the errortail00 call with a
  // command file open takes "second".
  TestConsole tc("first\nsecond\n");
  warningtail00();
  EXPECT_EQ(tc.out(), lines({" ===> HIT RETURN TO CONTINUE", " " + kSlash50}));
  tc.clear();
  // With a command file open, the pause notice says "resume commands" instead of "continue".
  iocom.icmdopen = 1;
  errortail00();
  EXPECT_EQ(tc.out(), lines({" ===> HIT RETURN TO RESUME COMMANDS", " " + kStar50}));
  iocom.icmdopen = 0;
  tc.clear();
  // With the pause flag off, errortail00 prints only its border and reads nothing. That is why a
  // third keyboard line is never needed here.
  iocom.ipause = 0;
  errortail00();
  EXPECT_EQ(tc.out(), lines({" " + kStar50}));
  // Both lines were taken by the two pauses: the keyboard is now at its end.
  iocom.ipause = 1;
  tc.clear();
  warningtail00();
  EXPECT_EQ(tc.out(), lines({" ===> HIT RETURN TO CONTINUE", " " + kSlash50}))
      << "a pause at the end of the keyboard goes on";
}

TEST(Blocks, AFailedKeyboardEndsThePauseAndTheStopQuestionTakesItsDefault) {
  TestConsole tc("y\n");
  // With badbit set, every later read fails at once. The tail must print its notice once and
  // return, and the stop question must fall back to its default, instead of waiting for a line.
  tc.keyboard().setstate(std::ios::badbit);  // no line can be read any more
  EXPECT_EQ(run_to_stop([] { errortail00(); }), std::nullopt);
  EXPECT_EQ(tc.out(), lines({" ===> HIT RETURN TO CONTINUE", " " + kStar50})) << "the notice once, no loop";
  tc.clear();
  EXPECT_EQ(run_to_stop([] { errortail01(0); }), std::nullopt) << "default No: resume";
  EXPECT_NE(tc.out().find(" RESUMING EXECUTION\n ===> HIT RETURN TO CONTINUE\n " + kStar43 + "\n"),
            std::string::npos);
}

// errortail0 draws its figure whatever the pause flag says: 15 lines of 25 characters each, then
// the closing border, and no pause notice because ipause is 0.
TEST(Blocks, OutdatedTailsDrawTheirFigureEvenWithoutPause) {
  TestConsole tc;
  iocom.ipause = 0;
  errortail0(0);
  std::istringstream got(tc.out());
  std::vector<std::string> ls;
  for (std::string line; std::getline(got, line);) ls.push_back(line);
  ASSERT_EQ(ls.size(), 16u) << "15 figure lines and the closing line, no pause";
  for (int i = 0; i < 15; ++i) EXPECT_EQ(ls[static_cast<std::size_t>(i)].size(), 25u) << "figure line " << i + 1;
  EXPECT_EQ(ls[0], " " + std::string(24, '@'));
  EXPECT_EQ(ls[1], "   " + std::string(20, '@') + "  ");
  EXPECT_EQ(ls[5], std::string(11, ' ') + "@@@@" + std::string(10, ' '));
  // The eighth line of the figure names the routine that drew it.
  EXPECT_EQ(ls[7], " OUTDATED    errortail0  ");
  EXPECT_EQ(ls[15], " " + kStar50);
}

TEST(Blocks, StopQuestions) {
  {
    SCOPED_TRACE("errortail01(0) answered n resumes after a pause");
    // "n" answers the stop question; the empty line then serves the pause that follows "RESUMING
    // EXECUTION".
    TestConsole tc("n\n\n");
    EXPECT_EQ(run_to_stop([] { errortail01(0); }), std::nullopt);
    const std::string out = tc.out();
    EXPECT_NE(out.find(" RECOVERABLE ERROR ====> CAN RESUME EXECUTION\n"), std::string::npos);
    EXPECT_NE(out.find(" RESUMING EXECUTION\n ===> HIT RETURN TO CONTINUE\n " + kStar43 + "\n"),
              std::string::npos);
  }
  {
    SCOPED_TRACE("errortail01(0) answered y stops with status 1 and closes files");
    TestConsole tc("y\n");
    std::ostringstream file;
    // An output unit is attached so the test can check that a stop closes every open unit before
    // it ends the run.
    unit_attach_output(55, file, "out.txt");
    EXPECT_EQ(run_to_stop([] { errortail01(0); }), 1);
    EXPECT_NE(tc.out().find(" EXECUTION STOPPED AFTER ERROR\n " + kStar43 + "\n"), std::string::npos);
    // The stop itself writes " STOP" to the error stream and nothing else.
    EXPECT_EQ(tc.err(), " STOP\n");
    EXPECT_FALSE(unit_is_open(55));
  }
  {
    SCOPED_TRACE("errortail01(1) with an empty answer takes the default: stop");
    // With argument 1 the default answer flips: an empty answer means stop.
    TestConsole tc("\n");
    EXPECT_EQ(run_to_stop([] { errortail01(1); }), 1);
    EXPECT_NE(tc.out().find(" UNRECOVERABLE ERROR =====> QUITTING ADVISED\n"), std::string::npos);
  }
  {
    SCOPED_TRACE("errortail01(1) at the end of the keyboard takes the default: stop");
    // An empty keyboard counts as an empty answer, so the default again means stop.
    TestConsole tc("");
    EXPECT_EQ(run_to_stop([] { errortail01(1); }), 1);
  }
  {
    SCOPED_TRACE("errorstop(0) with an empty answer resumes");
    TestConsole tc("\n");
    EXPECT_EQ(run_to_stop([] { errorstop(0); }), std::nullopt);
    EXPECT_NE(tc.out().find(" RESUMING EXECUTION\n"), std::string::npos);
  }
  {
    SCOPED_TRACE("errorstop(1) with an empty answer stops");
    TestConsole tc("\n");
    EXPECT_EQ(run_to_stop([] { errorstop(1); }), 1);
    EXPECT_NE(tc.out().find(" STOP ?\n"), std::string::npos);
  }
  {
    // errorstop(2) stops without asking, so "keep" must still be unread. read_line on unit 5 then
    // proves it.
    SCOPED_TRACE("errorstop(2) stops without reading");
    TestConsole tc("keep\n");
    EXPECT_EQ(run_to_stop([] { errorstop(2); }), 1);
    EXPECT_NE(tc.out().find(" EXECUTION STOPPED BY PROGRAM\n"), std::string::npos);
    EXPECT_EQ(tc.out().find("STOP ?"), std::string::npos);
    std::string line;
    EXPECT_EQ(read_line(5, line), ReadResult::ok);
    EXPECT_EQ(line, "keep");
  }
  {
    // Mode 3 neither prints nor stops.
    SCOPED_TRACE("errorstop(3) prints nothing");
    TestConsole tc;
    EXPECT_EQ(run_to_stop([] { errorstop(3); }), std::nullopt);
    EXPECT_EQ(tc.out(), "");
  }
}

// sorryface writes to the console even when iunerrout names another unit. The attached stream must
// stay empty.
TEST(Blocks, SorryFaceGoesToTheStandardOutputUnit) {
  TestConsole tc;
  std::ostringstream errout;
  unit_attach_output(77, errout, "errors");
  iocom.iunerrout = 77;
  sorryface();
  std::istringstream got(tc.out());
  std::string line;
  int n = 0;
  while (std::getline(got, line)) {
    ++n;
    // The first and last of the 20 lines are three spaces; every line between is 44 characters
    // wide with an eight-space indent.
    if (n == 1 || n == 20) {
      EXPECT_EQ(line, "   ");
    } else {
      EXPECT_EQ(line.size(), 44u);
      EXPECT_EQ(line.substr(0, 8), "        ");
    }
  }
  EXPECT_EQ(n, 20);
  EXPECT_EQ(errout.str(), "");
  unit_close(77);
}

TEST(RangeChecks, IntegerChecks) {
  {
    // In-range values clear ierr from -1 to 0 and print nothing.
    TestConsole tc;
    int ierr = -1;
    cinvin(35, 1, 35, "sqorplot", "subplot nb", ierr);
    EXPECT_EQ(ierr, 0);
    cinmax(10, 10, "arrow", "plot array dimension", ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(tc.out(), "");
  }
  {
    // "n" answers the stop question with no; the empty line serves the pause. So the call returns
    // with ierr set to 1 and no stop.
    TestConsole tc("n\n\n");
    int ierr = 0;
    EXPECT_EQ(run_to_stop([&] { cinvin(0, 1, 35, "sqorplot", "subplot nb", ierr); }), std::nullopt);
    EXPECT_EQ(ierr, 1);
    EXPECT_NE(tc.out().find(" subplot nb =            0\n outside [            1 ,           35 ]\n"
                            " Problem originated in :\n subroutine: sqorplot\n"),
              std::string::npos);
  }
  {
    TestConsole tc("n\n\n");
    int ierr = 0;
    EXPECT_EQ(run_to_stop([&] { cinmax(11, 10, "arrow", "plot array dimension", ierr); }), std::nullopt);
    EXPECT_EQ(ierr, 1);
    EXPECT_NE(tc.out().find(" plot array dimension =           11 > max =           10\n"), std::string::npos);
  }
}

TEST(RangeChecks, RealCheckByGravity) {
  // Each gravity picks how loud the block is and whether a question follows. rv is reset to the
  // nearer bound (here 100) except at gravity 4, which stops without a reset.
  struct Case {
    int igrav;
    const char* keyboard;
    float expect_rv;
    std::optional<int> stop;
    const char* must_show;
    const char* why;
  };
  const Case cases[] = {
      {0, "\n", 100.0f, std::nullopt, "WARNING", "warning, reset, no question"},
      {1, "\n", 100.0f, std::nullopt, "ERROR", "error, reset, no question"},
      {2, "\n\n", 100.0f, std::nullopt, "RESUME ?", "resume question, default yes"},
      {3, "n\n", 100.0f, std::nullopt, "STOP ?", "stop question answered no"},
      {3, "\n", 100.0f, 1, "STOP ?", "stop question, default yes"},
      {4, "", 120.0f, 1, "EXECUTION STOPPED BY PROGRAM", "fatal: no reset, stop"},
      {7, "\n", 100.0f, 1, " unknown  gravity =            7\n ==> RESET gravity =            3\n",
       "unknown gravity is gravity 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TestConsole tc(c.keyboard);
    // 120 lies above the bound of 100, so every reset in the table lands on 100.
    float rv = 120.0f;
    int ierr = 0;
    EXPECT_EQ(run_to_stop([&] { crevin2("red (%)", rv, 0.0f, 100.0f, "scolor", c.igrav, ierr); }), c.stop);
    EXPECT_EQ(rv, c.expect_rv);
    EXPECT_EQ(ierr, 1);
    const std::string out = tc.out();
    EXPECT_NE(out.find(c.must_show), std::string::npos) << out;
    EXPECT_NE(out.find(" red (%) =      120.000000 outside [        0.000000 ,      100.000000 ]\n"),
              std::string::npos);
    // At gravity 4 no reset line may appear at all; for the other gravities the next check
    // requires the reset line.
    EXPECT_EQ(out.find("==> RESET red"), c.igrav == 4 ? std::string::npos : out.find("==> RESET red"));
    if (c.igrav != 4) {
      EXPECT_NE(out.find(" ==> RESET red (%) =      100.000000\n"), std::string::npos);
    }
  }
  // An in-range value leaves ierr at 0 and the console empty.
  TestConsole tc;
  float inside = 100.0f;
  int ierr = -1;
  crevin2("red (%)", inside, 0.0f, 100.0f, "scolor", 0, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(tc.out(), "");
}

}  // namespace
}  // namespace qor
