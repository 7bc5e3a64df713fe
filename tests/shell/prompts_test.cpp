// Prompts: the exact dialogue of each generation, the default rule, the
// free-form read, bounds, retries, and the end of the input.
#include <gtest/gtest.h>

#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::lines;
using test::run_to_stop;
using test::TestConsole;

// Drives the shell's keyboard prompts through a TestConsole, which feeds the typed lines and
// records what the prompts write, covering the integer, real, text and yes/no families. Each test
// builds a fresh TestConsole holding the keystrokes, calls one prompt with a value, a default and
// an error flag, then checks the value returned and either the whole dialogue or the lines that
// matter. run_to_stop catches a run that ends when the keystrokes run out. kDots is the frame line
// that opens and closes a dialogue: a blank and 42 dots.
const std::string kDots = " " + std::string(42, '.');

// Substring search, for tests that check only some lines of a dialogue rather than all of it.
bool contains(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

TEST(IntegerPrompts, DefaultPromptWritesSixLines) {
  TestConsole tc("\n");
  int choice = 99;
  int ierr = 1;
  // An empty line takes the default, so 99 comes back; the six lines are frame, question, hint,
  // default, echo and frame, and the label shows without its trailing blanks.
  inintegdef(choice, "your choice                        ", choice, ierr);
  EXPECT_EQ(choice, 99);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(tc.out(), lines({kDots, " Enter your choice", " or return for default value", " Default =           99",
                             " New value =            99", kDots}));
}

TEST(IntegerPrompts, AnswersToADefaultPrompt) {
  struct Case {
    std::string keyboard;
    int expect;
    bool error_block;
    const char* why;
  };
  // The 21-character answer is read on its first 20 characters, 00000000000000000001, which gives
  // 1. 2147483648 is one past the largest 32-bit int, so it is rejected like letters are.
  const Case cases[] = {
      {" 5\n", 42, false, "a leading blank takes the default"},
      {"5 7\n", 5, false, "the first value counts"},
      {"12abc\n\n8\n", 8, true, "letters after digits: error block, question again"},
      {"3.7\n\n8\n", 8, true, "a point in an integer is unreadable"},
      {",\n", 42, false, "a lone comma keeps the value"},
      {"/\n", 42, false, "a lone slash keeps the value"},
      {"000000000000000000012\n", 1, false, "judged on the first 20 characters"},
      {"\t\n\n8\n", 8, true, "a tab is no default and holds no value"},
      {"-17\n", -17, false, "signed"},
      {"2147483648\n\n8\n", 8, true, "beyond 32 bits is unreadable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TestConsole tc(c.keyboard);  // error cases give an empty line for the pause
    int v = 42;
    int ierr = 0;
    inintegdef(v, "number", v, ierr);
    EXPECT_EQ(v, c.expect);
    // The error block is searched anywhere in the output, so the cases without it check only that
    // it never appears.
    EXPECT_EQ(contains(tc.out(), " could not read number\n ==> RETRYING\n"), c.error_block);
  }
}

TEST(IntegerPrompts, BoundedPromptRejectsAndOffersTheRejectedValue) {
  // 100 is rejected, the empty line answers the pause after the rejection, and 50 is then
  // accepted.
  TestConsole tc("100\n\n50\n");
  int v = 10;
  int ierr = 0;
  inintegvindef(v, "number of data", v, 1, 99, ierr);
  EXPECT_EQ(v, 50);
  const std::string out = tc.out();
  EXPECT_TRUE(contains(out, " Enter number of data\n inside  [1,99]\n or return for default value\n"));
  EXPECT_TRUE(contains(out, " number of data =          100\n outside [1,99]\n"));
  EXPECT_TRUE(contains(out, " Default =          100\n")) << "the rejected value is the next default";
}

// With both bounds at 5, the typed 4 is rejected and only 5 passes.
TEST(IntegerPrompts, EqualBoundsAcceptOnlyTheirValue) {
  TestConsole tc("4\n\n5\n");
  int v = 5;
  int ierr = 0;
  inintegvindef(v, "n", v, 5, 5, ierr);
  EXPECT_EQ(v, 5);
  EXPECT_TRUE(contains(tc.out(), " outside [5,5]\n"));
}

// A lower bound above the upper bound asks nothing; the default form returns its default, 7, while
// the form without a default leaves the caller's 3 alone.
TEST(IntegerPrompts, EmptyRangeAsksNothing) {
  TestConsole tc("\n");
  int v = 3;
  int ierr = 0;
  inintegvindef(v, "n", 7, 10, 1, ierr);
  EXPECT_EQ(v, 7) << "the default is returned";
  EXPECT_TRUE(contains(tc.out(), " inside  [10,1]\n ==> EMPTY RANGE, NO QUESTION\n"));
  EXPECT_FALSE(contains(tc.out(), "Enter"));
  TestConsole tc2("\n");
  v = 3;
  inintegvin1(v, "n", 10, 1, ierr);
  EXPECT_EQ(v, 3) << "no default: the caller's value is kept";
}

TEST(IntegerPrompts, BoundedPromptWithoutDefault) {
  // The first empty line is passed over, 12 is rejected, the next empty line answers the pause,
  // the third is passed over again, and 5 is taken.
  TestConsole tc("\n12\n\n\n5\n");
  int v = 0;
  int ierr = 0;
  inintegvin1(v, "n", 1, 9, ierr);
  EXPECT_EQ(v, 5);
  const std::string out = tc.out();
  EXPECT_TRUE(contains(out, " Enter n\n inside  [1,9]\n")) << "no default lines";
  EXPECT_FALSE(contains(out, "Default"));
  EXPECT_TRUE(contains(out, " n =           12\n outside [1,9]\n"));
  EXPECT_TRUE(contains(out, " New value =             5\n"));
}

TEST(IntegerPrompts, NoDefaultPromptPassesOverEmptyLines) {
  // Without a default, empty, blank and tab lines are passed over rather than counted as errors;
  // the 8 after 7 is dropped with the rest of its line.
  TestConsole tc("\n   \n\t\n7 8\n9\n");
  int v = 0;
  int ierr = 0;
  ininteg1(v, "your choice", ierr);
  EXPECT_EQ(v, 7);
  EXPECT_EQ(tc.out(), lines({kDots, " Enter your choice", " New value =             7", kDots}));
  ininteg1(v, "your choice", ierr);
  EXPECT_EQ(v, 9) << "the rest of the line that held the value was discarded";
}

TEST(IntegerPrompts, LevelTwoOffLeavesQuestionBoundsAndEcho) {
  TestConsole tc("\n");
  // Turning this level off removes the frame, the hint and the default line, leaving only the
  // question, the bounds and the echo.
  iocom.lwito(2) = 0;
  int v = 3;
  int ierr = 0;
  inintegvindef(v, "n", v, 1, 9, ierr);
  EXPECT_EQ(tc.out(), lines({" Enter n", " inside  [1,9]", " New value =             3"}));
}

TEST(IntegerPrompts, OlderFrameHasNoEcho) {
  TestConsole tc("x\n\n4\n");
  int v = 1;
  int ierr = 0;
  // This form keeps the label's trailing blanks, writes no echo, and centres RETRYING in its error
  // block.
  inintegdefnp(v, "count  ", v, ierr);
  EXPECT_EQ(v, 4);
  const std::string out = tc.out();
  EXPECT_FALSE(contains(out, "New value"));
  EXPECT_TRUE(contains(out, " Enter count  \n"));
  EXPECT_TRUE(contains(out, " could not read count  \n              RETRYING              \n"));
  EXPECT_TRUE(contains(out, "OUTDATED    errortail0"));
}

TEST(IntegerPrompts, OldestGenerationColonFrameAndBox) {
  TestConsole tc("x\n\n,\n");
  int v = 6;
  int ierr = 0;
  // The oldest frame uses 35-character lines of colons and stars and a "Current" line in place of
  // a default; after the box the empty line is passed over as an answer.
  ininteg(v, "tick count", 5, 6, ierr);
  EXPECT_EQ(v, 6);
  const std::string colons = " " + std::string(35, ':');
  const std::string stars = " " + std::string(35, '*');
  EXPECT_EQ(tc.out(), lines({colons, " Enter tick count", " Current   =            6", stars,
                             " *              ERROR              *", stars, " " + std::string("          could not read           "),
                             std::string(26, ' ') + "tick count", " " + std::string("             RETRYING              "), stars,
                             colons, " Enter tick count", " Current   =            6",
                             " New value =            6", colons}))
      << "no pause after the box; the empty line is passed over; a comma keeps the value";
}

// The bounds layout follows the size of the bounds: three decimals below 100, two at 100, and one
// at 1000, where the lower bound 0.02 shows as 0.0.
TEST(RealPrompts, BoundsLayoutsByMagnitude) {
  struct Case {
    float lo, hi;
    std::string line;
  };
  const Case cases[] = {
      {0.0f, 1.0f, " inside  [ 0.000, 1.000]"},
      {0.0f, 90.0f, " inside  [  0.000, 90.000]"},
      {0.0f, 100.0f, " inside  [   0.00, 100.00]"},
      {0.02f, 1000.0f, " inside  [      0.0,   1000.0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TestConsole tc("\n");
    float v = c.lo;
    int ierr = 0;
    inrealvindef(v, "value", v, c.lo, c.hi, ierr);
    EXPECT_TRUE(contains(tc.out(), c.line + "\n")) << tc.out();
  }
}

TEST(RealPrompts, OutOfRangeValueAndTheDefaultLayoutChosenAtEntry) {
  // The layout of the default is fixed when the prompt starts, so the rejected 2 becomes the next
  // default in the same three-decimal layout.
  TestConsole tc("2\n\n0.25\n");
  float v = 0.5f;
  int ierr = 0;
  inrealvindef(v, "ratio", v, 0.0f, 1.0f, ierr);
  EXPECT_EQ(v, 0.25f);
  const std::string out = tc.out();
  EXPECT_TRUE(contains(out, " Default =  0.500\n")) << "F6.3: every value at entry is below 10";
  EXPECT_TRUE(contains(out, " ratio =  2.00000    \n outside [ 0.000, 1.000]\n")) << "G12.6";
  EXPECT_TRUE(contains(out, " Default =  2.000\n")) << "the rejected value is the next default, same layout";
  EXPECT_TRUE(contains(out, " New value =  0.250000    \n"));
}

TEST(RealPrompts, ReadsAndEchoes) {
  // A D exponent is accepted: 1.5d2 reads as 150.
  TestConsole tc("1.5d2\n");
  float v = 0.5f;
  int ierr = 0;
  inrealdef(v, "r0", v, ierr);
  EXPECT_EQ(v, 150.0f);
  EXPECT_TRUE(contains(tc.out(), " Default = 0.500000    \n"));
  EXPECT_TRUE(contains(tc.out(), " New value =   150.000    \n"));
}

TEST(TextPrompts, DefaultAndTypedTexts) {
  {
    // An empty line takes the default; the echo reports the code of the first character, 32 for a
    // blank.
    TestConsole tc("\n");
    std::string name = "faults.txt";
    int ierr = 0;
    inchardef(name, "file name", name, ierr);
    EXPECT_EQ(name, "faults.txt");
    EXPECT_TRUE(contains(tc.out(), " ichar =  32 => use default value\n"));
    EXPECT_TRUE(contains(tc.out(), " Default = faults.txt\n"));
  }
  {
    TestConsole tc("  other.txt\n");
    std::string name = "faults.txt";
    int ierr = 0;
    inchardef(name, "file name", name, ierr);
    EXPECT_EQ(name, "faults.txt") << "a leading blank takes the default";
  }
  {
    // Quotes and commas are kept as typed, and the text is cut to the given width of 12
    // characters.
    TestConsole tc("'My title', with commas\n");
    std::string title = "old";
    int ierr = 0;
    inchardef(title, "title", title, ierr, 12);
    EXPECT_EQ(title, "'My title', ") << "as typed, cut to the text's width";
    EXPECT_TRUE(contains(tc.out(), " New value = 'My title', \n"));
  }
  {
    const std::string longname(120, 'n');
    TestConsole tc(longname + "\n");
    std::string name = "x";
    int ierr = 0;
    inchardef(name, "file name", name, ierr);
    EXPECT_EQ(name, longname) << "a name is never cut";
  }
  {
    // With width 5 an empty line gives five blanks, not the previous text.
    TestConsole tc("\n");
    std::string label = "abc";
    int ierr = 0;
    inchar1(label, "label", ierr, 5);
    EXPECT_EQ(label, "     ") << "an empty line is a blank text";
  }
}

TEST(YesNoPrompts, Answers) {
  struct Case {
    std::string keyboard;
    bool def;
    bool expect;
    bool incorrect;
    bool help;
    const char* why;
  };
  // Only the first character is judged: 1000 starts with 1, so it means yes. An unreadable answer
  // shows the block and the help, and the empty line that follows it answers the pause.
  const Case cases[] = {
      {"y\n", false, true, false, false, "y"},
      {"N\n", true, false, false, false, "N"},
      {"\n", true, true, false, false, "empty takes the default"},
      {" n\n", true, true, false, false, "a leading blank takes the default"},
      {"1000\n", false, true, false, false, "only the first character counts"},
      {"h\ny\n", false, true, false, true, "help, then the question again"},
      {"x\n\nn\n", true, false, true, true, "incorrect answer: block and help"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TestConsole tc(c.keyboard);
    bool v = c.def;
    int ierr = 0;
    inlogicdef(v, "to continue", v, ierr);
    EXPECT_EQ(v, c.expect);
    const std::string out = tc.out();
    // The block names the character typed; both checks run for every case, so they also prove the
    // block and the help are absent elsewhere.
    EXPECT_EQ(contains(out, " incorrect answer: x\n ==> WILL ASK QUESTION AGAIN\n"), c.incorrect);
    EXPECT_EQ(contains(out, " answer Yes    y or Y or 1    \n"), c.help);
    EXPECT_TRUE(contains(out, std::string(" New value =  ") + (c.expect ? "Yes" : "No ") + "\n"));
  }
}

TEST(YesNoPrompts, DefaultYesDialogue) {
  // The label loses its trailing blanks and is followed by " ?"; the default is shown as Yes and
  // echoed with two blanks before it.
  TestConsole tc("\n");
  bool v = true;
  int ierr = 0;
  inlogicdef(v, "to overwrite  ", v, ierr);
  EXPECT_EQ(tc.out(), lines({kDots, " to overwrite ?", " Enter (0/1)(n/y)(N/Y)",
                             " or return for default value or h for help", " Default = Yes", " New value =  Yes",
                             kDots}));
}

TEST(YesNoPrompts, SecondFormIgnoresOutputLevels) {
  TestConsole tc("q\n\ny\n");
  // The level switch is off, yet the frame of dots is still written, since this form does not look
  // at it; q is refused, the empty line answers the pause, and y is taken.
  iocom.lwito(2) = 0;
  bool v = false;
  int ierr = 0;
  inlogicdef2(v, "STOP", v, 5, 6, ierr);
  EXPECT_TRUE(v);
  const std::string out = tc.out();
  EXPECT_EQ(out.find(kDots), 0u) << "dots once before the first attempt";
  EXPECT_TRUE(contains(out, " Default = No \n"));
  // The repeated attempt starts at the question line.
  EXPECT_TRUE(contains(out, " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n STOP ?\n"));
  EXPECT_TRUE(contains(out, " New value =  Yes\n" + kDots + "\n"));
}

TEST(Prompts, EndOfTheKeyboardEndsTheRun) {
  // With no keystrokes left the run stops with status 2 and " STOP" on the error stream; the text
  // prompt ends the same way.
  TestConsole tc("");
  int v = 0;
  int ierr = 0;
  EXPECT_EQ(run_to_stop([&] { ininteg1(v, "your choice", ierr); }), 2);
  EXPECT_EQ(tc.err(), " STOP\n");
  TestConsole tc2("");
  std::string s;
  EXPECT_EQ(run_to_stop([&] { inchardef(s, "name", s, ierr); }), 2);
}

}  // namespace
}  // namespace qor
