// Command files and file opening: starting, ending, running out, refusing to
// nest; opening with each status.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/console.hpp"
#include "shell/commandfile.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "support/temp_dir.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::run_to_stop;
using test::TempDir;
using test::TestConsole;

bool contains(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }


TEST(CommandFiles, RunningOutInsideAPromptAsksAgainAtTheKeyboard) {
  TempDir d;
  const std::string cmd = d.file("cmd.txt", "");
  TestConsole tc("5001\n" + cmd + "\n17\n");
  std::string fname = "cmd.txt";
  int irep = 0;
  altsio(15, fname, irep, 0);
  EXPECT_EQ(irep, 5001);
  EXPECT_EQ(iocom.iunin, 15);
  EXPECT_EQ(iocom.icmdopen, 1);
  EXPECT_EQ(iocom.lwito(2), 0);
  tc.clear();
  int v = 3;
  int ierr = 0;
  inintegdef(v, "your choice", v, ierr);
  EXPECT_EQ(v, 17);
  EXPECT_EQ(iocom.iunin, 5);
  EXPECT_EQ(iocom.lwito(2), 1);
  const std::string out = tc.out();
  const std::size_t closed = out.find(" Command file " + cmd + " closed\n");
  ASSERT_NE(closed, std::string::npos);
  EXPECT_TRUE(contains(out, " Standard input redirected from keyboard\n Level 2 standard output enabled\n"));
  // The same question, now with its decorations.
  EXPECT_TRUE(contains(out.substr(closed), " Enter your choice\n or return for default value\n Default =            3\n"));
}

TEST(CommandFiles, NoNestingAndNothingToEnd) {
  TempDir d;
  const std::string cmd = d.file("cmd.txt", "5001\n\n");
  TestConsole tc("5001\n" + cmd + "\n\n");
  std::string fname = "cmd.txt";
  int irep = 0;
  altsio(15, fname, irep, 0);
  tc.clear();
  altsio(15, fname, irep, 0);  // reads 5001 from the command file itself
  EXPECT_TRUE(contains(tc.out(), " COMMAND FILE ALREADY OPEN\n ==> NO ACTION\n"));
  EXPECT_TRUE(contains(tc.out(), " ===> HIT RETURN TO RESUME COMMANDS\n")) << "the pause reads the keyboard";
  EXPECT_EQ(iocom.icmdopen, 1);
  endaltsi(15, fname, 0);
  tc.clear();
  endaltsi(15, fname, 0);
  EXPECT_TRUE(contains(tc.out(), " NO OPEN COMMAND FILE\n ==> NO ACTION\n"));
}

TEST(CommandFiles, EndingRestoresLevelTwoEvenIfItWasOff) {
  TempDir d;
  const std::string cmd = d.file("cmd.txt", "");
  TestConsole tc;
  iocom.lwito(2) = 0;
  std::string fname = cmd;
  beginaltsi(15, fname, 1);
  endaltsi(15, fname, 0);
  EXPECT_EQ(iocom.lwito(2), 1);
}

TEST(FileOpening, MissingCommandFileIsAskedAgain) {
  TempDir d;
  const std::string cmd = d.file("cmd.txt", "");
  TestConsole tc(d.name("absent.txt") + "\n\n" + cmd + "\n");
  std::string fname = "cmd.txt";
  beginaltsi(15, fname, 0);
  EXPECT_EQ(fname, cmd);
  EXPECT_TRUE(contains(tc.out(), " COULD NOT OPEN FILE " + d.name("absent.txt") + "\n ===> RETRYING\n"));
  EXPECT_TRUE(contains(tc.out(), " Choose alternate standard input file name\n"));
  EXPECT_TRUE(contains(tc.out(), " OPENING alternate standard input FILE\n"));
}

TEST(FileOpening, NewNeverOverwrites) {
  TempDir d;
  const std::string existing = d.file("out.txt", "keep me\n");
  TestConsole tc("\n\n" + d.name("fresh.txt") + "\n");
  std::string fname = existing;
  opef2(fname, "fault data output", 55, "new", 0);
  EXPECT_EQ(fname, d.name("fresh.txt"));
  EXPECT_TRUE(unit_is_open(55));
  EXPECT_TRUE(contains(tc.out(), " Choose fault data output file name\n"));
  EXPECT_TRUE(contains(tc.out(), " COULD NOT OPEN FILE " + existing + "\n"));
  unit_close(55);
  std::ifstream in(existing);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "keep me");
}

TEST(FileOpening, WithoutAskingAFailureStops) {
  TempDir d;
  TestConsole tc("\n");
  std::string fname = d.name("absent.txt");
  EXPECT_EQ(run_to_stop([&] { opef2(fname, "data input", 12, "old", 1); }), 1);
  EXPECT_TRUE(contains(tc.out(), " COULD NOT OPEN FILE " + fname + "\n for unit =   12\n ===> STOPPING EXECUTION\n"));
  TestConsole tc2("\n");
  EXPECT_EQ(run_to_stop([&] { opef2(fname, "data input", 12, "old", 7); }), 1) << "any other mode acts as 1";
}

TEST(FileOpening, BlankDescription) {
  TempDir d;
  const std::string f = d.file("a.txt", "");
  TestConsole tc;
  std::string fname = f;
  opef2(fname, std::string(35, ' '), 12, "old", 1);
  EXPECT_TRUE(contains(tc.out(), " OPENING   FILE\n"));
}

}  // namespace
}  // namespace qor
