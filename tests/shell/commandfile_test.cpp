// Command files, output levels and file opening: starting, ending, running
// out, refusing to nest; the level menus; opening with each status.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/console.hpp"
#include "shell/commandfile.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "support/temp_dir.hpp"
#include "support/test_console.hpp"

#include <filesystem>
#include <map>
#include <sstream>

namespace qor {
namespace {

using test::lines;
using test::run_to_stop;
using test::TempDir;
using test::TestConsole;

// Substring test used throughout to find expected passages in the console text.
bool contains(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }


TEST(CommandFiles, RunningOutInsideAPromptAsksAgainAtTheKeyboard) {
  TempDir d;
  const std::string cmd = d.file("cmd.txt", "");
  // Keyboard script: 5001 is the menu choice that opens a command file, then the file's full name,
  // then 17, which is read only after the empty file runs out.
  TestConsole tc("5001\n" + cmd + "\n17\n");
  std::string fname = "cmd.txt";
  int irep = 0;
  // Opening the command file switches input to unit 15, marks a command file open and turns
  // level-2 output off. This is why the first ask of the question shows no decorations.
  altsio(15, fname, irep, 0);
  EXPECT_EQ(irep, 5001);
  EXPECT_EQ(iocom.iunin, 15);
  EXPECT_EQ(iocom.icmdopen, 1);
  EXPECT_EQ(iocom.lwito(2), 0);
  tc.clear();
  int v = 3;
  int ierr = 0;
  // The empty file ends inside this prompt. The file is closed, input goes back to unit 5, level 2
  // comes back on, and the question is asked again at the keyboard, where 17 is read.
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

// 2026-12-14: an answer line longer than the limit closed the command file,
// or ended the keyboard, without a word.  Now a warning block names the
// source and the limit, and the run goes on as at the source's end: the
// question is asked again at the keyboard, or the run ends (status 2).
TEST(CommandFiles, ALineBeyondTheLimitIsReported) {
  // One character more than the line limit the message names.
  const std::string too_long(kMaxLineLength + 1, '7');
  const std::string limit = " LINE LONGER THAN 1048576 CHARACTERS\n";
  {
    SCOPED_TRACE("command file");
    TempDir d;
    // The command file holds 2, the long line, then 3. On the keyboard, the empty line before 17
    // serves the warning block's pause.
    const std::string cmd = d.file("cmd.txt", "2\n" + too_long + "\n3\n");
    TestConsole tc("5001\n" + cmd + "\n\n17\n");
    std::string fname = "cmd.txt";
    int irep = 0;
    altsio(15, fname, irep, 0);
    int v = 0;
    int ierr = 0;
    inintegdef(v, "your choice", v, ierr);
    EXPECT_EQ(v, 2);
    tc.clear();
    // This read meets the long line. The warning names the command file, the file is closed, and
    // the question moves to the keyboard, so 3 is never read.
    inintegdef(v, "your choice", v, ierr);
    EXPECT_EQ(v, 17) << "asked again at the keyboard; the line after the long one is never read";
    const std::string out = tc.out();
    EXPECT_TRUE(contains(out, limit + " READ FROM command file " + cmd + "\n ===> NOTHING MORE IS READ FROM IT\n"))
        << out;
    EXPECT_TRUE(contains(out, " Command file " + cmd + " closed\n"));
    EXPECT_EQ(iocom.icmdopen, 0);
  }
  {
    SCOPED_TRACE("keyboard");
    // With no command file the long line comes from the keyboard itself. There is nowhere else to
    // read from, so the run stops with status 2 and v keeps its value.
    TestConsole tc(too_long + "\n9\n");
    int v = 0;
    int ierr = 0;
    EXPECT_EQ(run_to_stop([&] { ininteg1(v, "your choice", ierr); }), 2);
    EXPECT_TRUE(contains(tc.out(), limit + " READ FROM the keyboard\n ===> NOTHING MORE IS READ FROM IT\n"))
        << tc.out();
    EXPECT_EQ(v, 0);
  }
}

TEST(CommandFiles, NoNestingAndNothingToEnd) {
  TempDir d;
  // The command file itself holds 5001, so the second altsio call reads a request to open another
  // file from inside the open one.
  const std::string cmd = d.file("cmd.txt", "5001\n\n");
  TestConsole tc("5001\n" + cmd + "\n\n");
  std::string fname = "cmd.txt";
  int irep = 0;
  altsio(15, fname, irep, 0);
  tc.clear();
  altsio(15, fname, irep, 0);  // reads 5001 from the command file itself
  EXPECT_TRUE(contains(tc.out(), " COMMAND FILE ALREADY OPEN\n ==> NO ACTION\n"));
  // While the command file runs, the refusal's pause still reads the keyboard's empty line.
  EXPECT_TRUE(contains(tc.out(), " ===> HIT RETURN TO RESUME COMMANDS\n")) << "the pause reads the keyboard";
  EXPECT_EQ(iocom.icmdopen, 1);
  // The first endaltsi closes the file; the second finds nothing open.
  endaltsi(15, fname, 0);
  tc.clear();
  endaltsi(15, fname, 0);
  EXPECT_TRUE(contains(tc.out(), " NO OPEN COMMAND FILE\n ==> NO ACTION\n"));
}

TEST(CommandFiles, AnEmptyAnswerInTheMenuChangesNothing) {
  // An empty answer returns choice 99 and leaves the name, the input unit, the command-file flag
  // and level 2 untouched.
  TestConsole tc("\n");
  std::string fname = "cmd.txt";
  int irep = 0;
  altsio(15, fname, irep, 0);
  EXPECT_EQ(irep, 99);
  EXPECT_EQ(fname, "cmd.txt");
  EXPECT_EQ(iocom.iunin, 5);
  EXPECT_EQ(iocom.icmdopen, 0);
  EXPECT_EQ(iocom.lwito(2), 1);
}

TEST(CommandFiles, WithLevelOneOffOnlyTheFileOpeningSpeaks) {
  TempDir d;
  const std::string cmd = d.file("cmd.txt", "");
  TestConsole tc;
  // With level 1 off, mode 1 opens without asking. The expected text is just opef2's head and its
  // opening line; endaltsi adds nothing.
  iocom.lwito(1) = 0;
  std::string fname = cmd;
  beginaltsi(15, fname, 1);
  EXPECT_EQ(iocom.iunin, 15);
  EXPECT_EQ(iocom.icmdopen, 1);
  EXPECT_EQ(iocom.lwito(2), 0);
  endaltsi(15, fname, 0);
  EXPECT_EQ(iocom.iunin, 5);
  EXPECT_EQ(iocom.icmdopen, 0);
  EXPECT_EQ(iocom.lwito(2), 1);
  const std::string at50 = " " + std::string(50, '@');
  EXPECT_EQ(tc.out(), lines({at50, " @ subroutine opef2      ", " @" + std::string(49, '='),
                             " OPENING alternate standard input FILE", at50}));
}

TEST(CommandFiles, EndingRestoresLevelTwoEvenIfItWasOff) {
  TempDir d;
  const std::string cmd = d.file("cmd.txt", "");
  TestConsole tc;
  // Level 2 is off before the file opens; ending the file still turns it on, so the earlier value
  // is not restored.
  iocom.lwito(2) = 0;
  std::string fname = cmd;
  beginaltsi(15, fname, 1);
  endaltsi(15, fname, 0);
  EXPECT_EQ(iocom.lwito(2), 1);
}

TEST(FileOpening, MissingCommandFileIsAskedAgain) {
  TempDir d;
  const std::string cmd = d.file("cmd.txt", "");
  // The first answer names a missing file. The empty line serves the pause after "COULD NOT OPEN",
  // and the retry reads the existing file's name.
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
  // The first empty answer takes the proposed name, which exists, so "new" fails. The second empty
  // line serves the pause, and the retry opens fresh.txt.
  TestConsole tc("\n\n" + d.name("fresh.txt") + "\n");
  std::string fname = existing;
  opef2(fname, "fault data output", 55, "new", 0);
  EXPECT_EQ(fname, d.name("fresh.txt"));
  EXPECT_TRUE(unit_is_open(55));
  EXPECT_TRUE(contains(tc.out(), " Choose fault data output file name\n"));
  EXPECT_TRUE(contains(tc.out(), " COULD NOT OPEN FILE " + existing + "\n"));
  unit_close(55);
  // The file that was refused keeps its first line, so it was never truncated.
  std::ifstream in(existing);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "keep me");
}

TEST(FileOpening, WithoutAskingAFailureStops) {
  TempDir d;
  TestConsole tc("\n");
  std::string fname = d.name("absent.txt");
  // Mode 1 never asks: the failure names the unit and stops with status 1.
  EXPECT_EQ(run_to_stop([&] { opef2(fname, "data input", 12, "old", 1); }), 1);
  EXPECT_TRUE(contains(tc.out(), " COULD NOT OPEN FILE " + fname + "\n for unit =   12\n ===> STOPPING EXECUTION\n"));
  TestConsole tc2("\n");
  EXPECT_EQ(run_to_stop([&] { opef2(fname, "data input", 12, "old", 7); }), 1) << "any other mode acts as 1";
}

TEST(FileOpening, FromACommandFileTheNameIsReadThere) {
  TempDir d;
  const std::string data = d.file("data.txt", "");
  const std::string cmd = d.file("cmd.txt", "\n" + data + "\n");
  TestConsole tc("\n");  // the warning's pause
  std::string cname = cmd;
  // Mode 1 opens the command file without asking; the command file holds an empty line, then the
  // data file's name.
  beginaltsi(15, cname, 1);
  tc.clear();
  std::string fname = d.name("absent.txt");
  // With a command file open, opef2 reads the name from the file. The empty line keeps the
  // proposed missing name, that fails, and the retry reads the data file's name from the next
  // line.
  opef2(fname, "fault data input", 12, "old", 0);
  EXPECT_EQ(fname, data);
  EXPECT_TRUE(unit_is_open(12));
  const std::string out = tc.out();
  EXPECT_FALSE(contains(out, "Choose")) << "no chooser line while a command file runs";
  EXPECT_TRUE(contains(out, " Enter fault data input file name\n ichar =  32 => use default value\n New value = " +
                                d.name("absent.txt") + "\n"))
      << "the empty line keeps the proposed name";
  EXPECT_TRUE(contains(out, " COULD NOT OPEN FILE " + d.name("absent.txt") + "\n ===> RETRYING\n"));
  EXPECT_TRUE(contains(out, " New value = " + data + "\n")) << "the next line of the command file is the name";
  EXPECT_EQ(iocom.icmdopen, 1);
  unit_close(12);
}

TEST(FileOpening, ADirectoryIsNoFileToRead) {
  TempDir d;
  TestConsole tc("\n");
  std::string fname = d.path().string();
  // A folder's path fails as an "old" file and, in mode 1, stops the run.
  EXPECT_EQ(run_to_stop([&] { opef2(fname, "data input", 12, "old", 1); }), 1);
  EXPECT_TRUE(contains(tc.out(), " COULD NOT OPEN FILE " + fname + "\n"));
}

// 2026-12-14: a name holding a NUL byte created the file named by its part
// before the NUL, while the console named the whole.
TEST(FileOpening, ANameHoldingANulIsRefused) {
  TempDir d;
  const std::string nul_name = d.name("x") + std::string(1, '\0') + "y.txt";
  // The NUL name is typed first, then an empty line for the pause, then z.txt, which opens.
  TestConsole tc(nul_name + "\n\n" + d.name("z.txt") + "\n");
  std::string fname = d.name("first.txt");
  d.file("first.txt", "");
  opef2(fname, "fault data output", 55, "new", 0);
  EXPECT_EQ(fname, d.name("z.txt"));
  EXPECT_TRUE(contains(tc.out(), " COULD NOT OPEN FILE " + nul_name + "\n ===> RETRYING\n"));
  EXPECT_FALSE(std::filesystem::exists(d.name("x"))) << "nothing is created under the cut name";
  unit_close(55);
  // unit_open refuses the NUL name under every other status listed too, and creates nothing under
  // the name before the NUL.
  for (const FileStatus st : {FileStatus::old_file, FileStatus::unknown, FileStatus::append, FileStatus::replace_plot}) {
    EXPECT_EQ(unit_open(55, nul_name, st), OpenResult::failed);
  }
  EXPECT_FALSE(std::filesystem::exists(d.name("x")));
}

// 2026-12-14: the plot file (status "unknown") replaced whatever file had
// its name.  Another file is refused as a failed open, with one line more.
TEST(FileOpening, ThePlotFileNeverReplacesAnotherFile) {
  TempDir d;
  const std::string data = d.file("faults.txt", "'Example faults'\n'strike' 'dip' 'rake'\n30 60 -90\n");
  // The existing data file is offered for the plot. The empty line serves the pause, then the
  // qor.ps path opens.
  TestConsole tc(data + "\n\n" + d.name("qor.ps") + "\n");
  std::string fname = "qor.ps";
  opef2(fname, "postcript plot", 50, "unknown", 0);
  EXPECT_EQ(fname, d.name("qor.ps")) << "asked again";
  EXPECT_TRUE(unit_is_open(50));
  unit_close(50);
  EXPECT_TRUE(contains(tc.out(), " COULD NOT OPEN FILE " + data +
                                     "\n FILE EXISTS AND IS NOT A PLOT FILE\n ===> RETRYING\n"));
  // In mode 1 the same refusal adds the unit line and stops with status 1.
  TestConsole tc2("\n");
  fname = data;
  EXPECT_EQ(run_to_stop([&] { opef2(fname, "postcript plot", 50, "unknown", 1); }), 1) << "opened without asking";
  EXPECT_TRUE(contains(tc2.out(), " COULD NOT OPEN FILE " + data +
                                      "\n for unit =   50\n FILE EXISTS AND IS NOT A PLOT FILE\n"
                                      " ===> STOPPING EXECUTION\n"));
  // Neither refusal changed a byte of the data file.
  EXPECT_EQ(TempDir::read(data), "'Example faults'\n'strike' 'dip' 'rake'\n30 60 -90\n");
}

// What a folder holds, file by file and folder by folder (a file's bytes, a
// link's target), links not followed: what an open left behind.
std::map<std::string, std::string> tree(const std::filesystem::path& top) {
  // Keys are paths relative to top, so snapshots of different temporary folders compare equal.
  std::map<std::string, std::string> t;
  for (const auto& e : std::filesystem::recursive_directory_iterator(top)) {
    const std::string rel = std::filesystem::relative(e.path(), top).string();
    // The link test comes first: is_directory and a file read would follow the link, and a
    // dangling link has no bytes to read.
    if (e.is_symlink()) {
      t[rel] = "-> " + std::filesystem::read_symlink(e.path()).string();
    } else if (e.is_directory()) {
      t[rel] = "folder";
    } else {
      t[rel] = TempDir::read(e.path().string());
    }
  }
  return t;
}

// 2026-12-15: 50 faults written as kolam7_ini.txt were lost at the next plot
// opening, which replaced the file it could not read as settings; written
// as data/kolam7_ini.txt, at the first plot opening of a run in data/.
// No file opened for writing takes the settings file's name in any folder,
// by any path or link; a name that only looks like it opens as before, and
// a file of that name is read as any other.
TEST(FileOpening, TheSettingsFileNameIsKeptForTheSettings) {
  // refused means the settings-name message and a retry; opened means the name opens as typed;
  // fails means the name fails as any folder's name would, with no settings message.
  enum class Then { refused, opened, fails };
  struct Case {
    const char* name;  // typed at the question, from the case's folder
    bool absolute;     // typed as the full name instead
    bool here;         // the current folder holds a settings file
    Then then;
    const char* why;
  };
  const Case cases[] = {
      {"kolam7_ini.txt", false, false, Then::refused, "here, no settings file yet"},
      {"kolam7_ini.txt", false, true, Then::refused, "here, over the settings file"},
      {"./kolam7_ini.txt", false, true, Then::refused, "here through ."},
      {"sub/../kolam7_ini.txt", false, false, Then::refused, "here through a folder and .."},
      {"nodir/../kolam7_ini.txt", false, false, Then::refused, "through a folder not there"},
      {"sub/kolam7_ini.txt", false, true, Then::refused, "over another folder's settings file"},
      {"empty/kolam7_ini.txt", false, false, Then::refused, "another folder, none there yet"},
      {"sub//kolam7_ini.txt", false, false, Then::refused, "two slashes"},
      {"nodir/kolam7_ini.txt", false, false, Then::refused, "a folder not there"},
      {"sub/kolam7_ini.txt", true, false, Then::refused, "a full name"},
      {"empty/kolam7_ini.txt", true, true, Then::refused, "a full name, none there yet"},
      {"links/kolam7_ini.txt", false, false, Then::refused, "a link of that name to nothing"},
      {"to_sub.txt", false, false, Then::refused, "a link to another folder's settings file"},
      {"to_empty.txt", false, false, Then::refused, "a link to nothing that would create one"},
      {"sub/hard.txt", false, false, Then::refused, "a hard link to its folder's settings file"},
      {"sub/here_hard.txt", false, true, Then::refused, "a hard link to the current folder's"},
      {"my_kolam7_ini.txt", false, true, Then::opened, "the name inside another"},
      {"sub/my_kolam7_ini.txt", false, false, Then::opened, "the name inside another, in a folder"},
      {"sub/kolam7_ini.txt.bak", false, false, Then::opened, "the name and more"},
      {"kolam7_ini", false, true, Then::opened, "the name cut"},
      {"KOLAM7_INI.TXT", false, true, Then::opened, "another case: another file here"},
      {"sub/KOLAM7_INI.TXT", false, false, Then::opened, "another case, in a folder"},
      {"empty/out.txt", true, true, Then::opened, "any other full name"},
      {"kolam7_ini.txt/", false, false, Then::fails, "a folder's name, as any"},
      {"sub/kolam7_ini.txt/", false, false, Then::fails, "a folder's name in a folder, as any"},
  };
  // Contents only mark these files as existing; the test reads them back through tree alone.
  const std::string settings = "  F   1 P    2\n \n";
  const std::filesystem::path here = std::filesystem::current_path();
  for (const Case& c : cases) {
    // Every case runs under both write statuses.
    for (const char* status : {"new", "unknown"}) {
      SCOPED_TRACE(std::string(c.why) + ", " + status);
      TempDir d;
      std::filesystem::current_path(d.path());
      std::filesystem::create_directory("sub");
      std::filesystem::create_directory("empty");
      std::filesystem::create_directory("links");
      d.file("sub/kolam7_ini.txt", settings);
      std::filesystem::create_hard_link("sub/kolam7_ini.txt", "sub/hard.txt");
      std::filesystem::create_symlink("gone.txt", "links/kolam7_ini.txt");
      std::filesystem::create_symlink("sub/kolam7_ini.txt", "to_sub.txt");
      std::filesystem::create_symlink("empty/kolam7_ini.txt", "to_empty.txt");
      // Only these cases get a settings file in the current folder, plus a hard link to it from
      // sub.
      if (c.here) {
        d.file("kolam7_ini.txt", settings);
        std::filesystem::create_hard_link("kolam7_ini.txt", "sub/here_hard.txt");
      }
      const std::string name = c.absolute ? d.name(c.name) : c.name;
      // Snapshot taken before opening; the only change afterwards must be the one file the outcome
      // predicts.
      const auto before = tree(d.path());
      // The name, the pause, Return; after a failure that is no refusal,
      // the pause again and another name.
      {
        TestConsole tc(name + "\n\n\n\nout.ps\n");
        std::string fname = "first.ps";
        opef2(fname, "some output", 55, status, 0);
        unit_close(55);
        const std::string out = tc.out();
        const std::string failed = " COULD NOT OPEN FILE " + name + "\n";
        const std::string kept = "NAME KEPT FOR THE PLOT SETTINGS";
        // Each outcome adds to the snapshot the one empty file it opens.
        auto after = before;
        switch (c.then) {
          case Then::refused:
            // Return after the refusal falls back to first.ps, which is then created empty.
            EXPECT_EQ(fname, "first.ps") << "Return takes the name proposed before";
            EXPECT_TRUE(contains(out, failed + " " + kept + "\n ===> RETRYING\n")) << out;
            after["first.ps"] = "";
            break;
          case Then::opened:
            EXPECT_EQ(fname, name);
            EXPECT_FALSE(contains(out, "COULD NOT OPEN")) << out;
            // Relative names resolve against the current folder, which is d; absolute names reduce
            // to their place under d.
            after[std::filesystem::relative(name, d.path()).string()] = "";
            break;
          case Then::fails:
            // Return retakes the failed name, which fails again, and after the second pause out.ps
            // is typed and opens.
            EXPECT_EQ(fname, "out.ps") << "the failed name stays the default, and fails again";
            EXPECT_FALSE(contains(out, kept)) << out;
            EXPECT_TRUE(contains(out, failed + " ===> RETRYING\n")) << out;
            after["out.ps"] = "";
            break;
        }
        EXPECT_EQ(tree(d.path()), after) << "nothing written but the file opened";
      }
      // Mode 1 never asks, so a refused name stops the run with status 1 under either status.
      if (c.then == Then::refused) {
        TestConsole tc("\n");
        std::string fname = name;
        EXPECT_EQ(run_to_stop([&] { opef2(fname, "some output", 55, status, 1); }), 1) << "opened without asking";
        EXPECT_TRUE(contains(tc.out(), " COULD NOT OPEN FILE " + name + "\n for unit =   55\n"
                                       " NAME KEPT FOR THE PLOT SETTINGS\n ===> STOPPING EXECUTION\n"))
            << tc.out();
      }
      // The current folder goes back before the case's TempDir is removed.
      std::filesystem::current_path(here);
    }
  }
  // A file with the settings name still opens for reading with "old".
  TempDir d;
  const std::string data = d.file("kolam7_ini.txt", "'Faults'\n'strike' 'dip' 'rake'\n30 60 -90\n");
  std::filesystem::current_path(d.path());
  TestConsole tc;
  std::string fname = "kolam7_ini.txt";
  opef2(fname, "fault data input", 12, "old", 1);
  EXPECT_TRUE(unit_is_open(12)) << "read as any file";
  unit_close(12);
  std::filesystem::current_path(here);
}

// 2026-12-15: after a refused settings name, Return took the refused name
// again (and at output level 1, where no default shows, nothing told so).
// The default goes back to the name proposed before the refused answer; a
// name that failed otherwise stays the default, as it always did.
TEST(FileOpening, ARefusedSettingsNameIsNoDefault) {
  struct Case {
    bool level2;
    bool command_file;       // the names come from a command file
    const char* keyboard;    // names and pauses, "\n" after each
    const char* opened;      // the name opened in the end
    const char* defaults;    // every "Default =" line, in order
    const char* why;
  };
  const Case cases[] = {
      {true, false, "sub/kolam7_ini.txt\n\n\n", "first.ps",
       " Default = first.ps\n Default = first.ps\n", "level 2: the earlier default shown again"},
      {false, false, "sub/kolam7_ini.txt\n\n\n", "first.ps", "", "level 1: no default shows, Return takes it"},
      {true, false, "kolam7_ini.txt\n\nsub/kolam7_ini.txt\n\n\n", "first.ps",
       " Default = first.ps\n Default = first.ps\n Default = first.ps\n", "two refusals in a row"},
      {true, false, "taken.txt\n\nkolam7_ini.txt\n\nout.txt\n", "out.txt",
       " Default = first.ps\n Default = taken.txt\n Default = taken.txt\n",
       "a name that failed otherwise, then a refused one: the failed name, as before the refusal"},
      {false, true, "\n", "first.ps", "", "from a command file: its empty line takes the earlier default"},
  };
  const std::filesystem::path here = std::filesystem::current_path();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TempDir d;
    std::filesystem::current_path(d.path());
    std::filesystem::create_directory("sub");
    // taken.txt exists, so "new" fails on it without a settings refusal.
    d.file("taken.txt", "keep me\n");
    TestConsole tc(c.keyboard);
    if (c.command_file) {
      // Mode 1 opens the command file at once; its lines are the refused name and the empty line
      // that takes the default.
      std::string cname = d.file("cmd.txt", "sub/kolam7_ini.txt\n\n");
      beginaltsi(15, cname, 1);
    }
    // Set after the command file opens, because opening it turns level 2 off.
    iocom.lwito(2) = c.level2 ? 1 : 0;
    // Cleared so the Default lines counted come from opef2 alone.
    tc.clear();
    std::string fname = "first.ps";
    opef2(fname, "some output", 55, "new", 0);
    EXPECT_EQ(fname, c.opened);
    EXPECT_TRUE(unit_is_open(55));
    unit_close(55);
    std::string defaults;
    std::istringstream out(tc.out());
    // In the fourth case, taken.txt fails and becomes the default. The refused kolam7_ini.txt
    // leaves it there, so the lines read first.ps, taken.txt, taken.txt.
    for (std::string l; std::getline(out, l);) {
      if (l.starts_with(" Default = ")) defaults += l + "\n";
    }
    EXPECT_EQ(defaults, c.defaults) << tc.out();
    EXPECT_TRUE(contains(tc.out(), "NAME KEPT FOR THE PLOT SETTINGS"));
    // The refused name was never created, whatever the case.
    EXPECT_FALSE(std::filesystem::exists("sub/kolam7_ini.txt"));
    EXPECT_EQ(TempDir::read("taken.txt"), "keep me\n");
    std::filesystem::current_path(here);
  }
}

TEST(FileOpening, BlankDescription) {
  TempDir d;
  const std::string f = d.file("a.txt", "");
  TestConsole tc;
  std::string fname = f;
  // A description of only spaces collapses in the opening line to "OPENING", three spaces, "FILE".
  opef2(fname, std::string(35, ' '), 12, "old", 1);
  EXPECT_TRUE(contains(tc.out(), " OPENING   FILE\n"));
  unit_close(12);
  TestConsole tc2("\n");
  fname = f;
  // In mode 0 the empty keyboard line takes the proposed name, so the prompt appears without a
  // blank description.
  opef2(fname, std::string(35, ' '), 12, "old", 0);
  EXPECT_TRUE(contains(tc2.out(), " Choose file name\n")) << "the name prompt \"  file name\", trimmed";
}

// The level menus: moutput1 on its own, by mode, and the menu of main 5100.
TEST(OutputLevels, Moutput1ByMode) {
  struct Case {
    int level;
    int mode;
    int lflag;
    const char* keyboard;
    int expect_stored;  // lwito(level) afterwards (levels start at 1, 1, 0)
    const char* why;
  };
  const Case cases[] = {
      {2, 2, 0, "99\n", 1, "99 without 10 stores the fetched flag unchanged"},
      {2, 2, 0, "10\nn\n99\n", 0, "10 and no switches the level off"},
      {3, 2, 0, "10\ny\n99\n", 1, "10 and yes switches the traces on"},
      {2, 1, 0, "", 0, "mode 1 stores the caller's flag without asking"},
      {2, 3, 0, "", 1, "mode 3 stores the fetched flag back"},
      {2, 2, 0, "7\n99\n", 1, "another answer shows the menu again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TestConsole tc(c.keyboard);
    int lflag = c.lflag;
    moutput1(lflag, c.level, c.mode);
    EXPECT_EQ(iocom.lwito(c.level), c.expect_stored);
    EXPECT_EQ(lflag, c.expect_stored);
    // Only even modes show the menu; mode 2 is the only even mode in the table.
    const bool asked = c.mode % 2 == 0;
    EXPECT_EQ(contains(tc.out(), " Modify set up .............10\n"), asked);
  }
}

TEST(OutputLevels, Moutput1RefusesALevelOutOfRange) {
  TestConsole tc("\n");
  int lflag = 1;
  // Level 4 is outside 1 to 3, so all three flags keep their starting values.
  moutput1(lflag, 4, 1);
  EXPECT_EQ(iocom.lwito(1), 1);
  EXPECT_EQ(iocom.lwito(2), 1);
  EXPECT_EQ(iocom.lwito(3), 0);
  EXPECT_TRUE(contains(tc.out(), lines({" output level =    4", " level min    = 1", " level max    =     3",
                                        " OUT OF RANGE", " ===> EXITING WITHOUT ACTION"})));
}

TEST(OutputLevels, TheMenuShowsTheLevelsAndSetsOne) {
  // 3 picks level 3 and 10 asks to modify it. 1 answers the question and turns level 3 on. The
  // first 99 leaves that level's menu, and the second leaves the level menu.
  TestConsole tc("3\n10\n1\n99\n99\n");
  moutputn(0);
  EXPECT_EQ(iocom.lwito(3), 1);
  const std::string out = tc.out();
  EXPECT_TRUE(contains(out, lines({" |level|enabled|...........command", " |  1  |   T   |................ 1",
                                   " |  2  |   T   |................ 2", " |  3  |   F   |................ 3"})));
  EXPECT_TRUE(contains(out, " Output level =    3\n Enabled      = F\n"));
  EXPECT_TRUE(contains(out, " enable level 3 output ?\n"));
  EXPECT_TRUE(contains(out, " |  3  |   T   |................ 3\n")) << "the menu again, with the new flag";
}

}  // namespace
}  // namespace qor
