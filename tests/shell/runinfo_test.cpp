// Run information: the lines written into files over codes and levels, the
// run-information code and its menu, the routine stack, the constructor, and
// the machine, date and time texts.
#include "shell/runinfo.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/console.hpp"
#include "platform/platform.hpp"
#include "shell/iocom.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::lines;
using test::run_to_stop;
using test::TestConsole;

// Every RunInfo test starts and ends on this clock, so " Run on 2013-06-24 at 12:00:40" and the
// date and time texts of DateAndTimeTexts follow from it.
const DateTime kFixedClock{2013, 6, 24, 12, 0, 40};
// Slash rules frame warning blocks and star rules close error blocks; the expected lines write
// each one after a single leading blank.
const std::string kSlash50(50, '/');
const std::string kStar50(50, '*');

// The record as the fixed platform's start-up leaves it, with two
// registered routines and command 300.
void fill_record() {
  // Writes straight into the global runinfo2com, so each call overwrites routine slots 1 to 3, the
  // command, system, host and user left by any earlier case. The names keep their blank padding;
  // the expected file lines show them trimmed, e.g. "fsdisplay  " with " 1.2" becomes "fsdisplay
  // v1.2".
  Runinfo2com& r = runinfo2com;
  r.routname(1) = "qor        ";
  r.routvers(1) = "35.2";
  r.routdate(1) = "2013-06-24";
  r.routname(2) = "fsdisplay  ";
  r.routvers(2) = " 1.2";
  r.routdate(2) = "2011-03-01";
  r.routname(3) = "dstereo    ";
  r.routvers(3) = " 2.0";
  r.routdate(3) = "2010-10-10";
  r.cmndnumb = 300;
  r.osname = "Linux6.1.0   ";
  r.cpuname = "i86-2.4GHz     ";
  r.hostnam = std::string("fieldstation") + std::string(23, ' ');
  r.usernam = "geologist ";
  // Emptied so that a test can see writeruninfo2 fill them again from the clock; infocode and
  // routlevel are left for each case to set.
  r.rundate = "";
  r.runtime = "";
}

// The fixture restores the fixed clock before and after every test, so a test that moves the clock
// to another day cannot change the next test's date line.
class RunInfo : public ::testing::Test {
 protected:
  // Set in SetUp as well as TearDown, so the first test also runs on the fixed clock.
  void SetUp() override { platform_set_fixed_clock(kFixedClock); }
  void TearDown() override { platform_set_fixed_clock(kFixedClock); }
};

// Expected lines written by hand from the layouts of the run-information
// lines (each 1X, A, trimmed; the subroutine digit is its level minus one).
TEST_F(RunInfo, WrittenLinesOverCodesAndLevels) {
  // Expected file lines, with the record's padded fields trimmed.
  const std::string run = " Run on 2013-06-24 at 12:00:40";
  const std::string by = " By geologist on fieldstation";
  const std::string sys = " System : Linux6.1.0 i86-2.4GHz";
  const std::string main = " Main program : qor v35.2 on 2013-06-24";
  const std::string sub1 = " Subroutine 1 : fsdisplay v1.2 on 2011-03-01";
  const std::string sub2 = " Subroutine 2 : dstereo v2.0 on 2010-10-10";
  const std::string cmd = " Command = 300";
  // These two lines come from the notice printed when the level is deeper than the stored
  // subroutines; the level-4 case expects them in the file and on the console.
  const std::string deep1 = " Current subroutine level     =    3";
  const std::string deep2 = " Information only up to level =    2";
  // Per the cases, the code picks the optional lines: 0 writes user and command, 1 user only, 2
  // command only, 3 neither. The level picks how many subroutine lines follow the main program:
  // level 2 gives one, level 4 is capped at two.
  struct Case {
    int code;
    int level;
    std::vector<std::string> file;
    std::vector<std::string> console;  // lines that must appear on the console
    const char* why;
  };
  // In the level-0 case the error line replaces the program lines and no command line follows,
  // although code 0 would otherwise add one.
  const Case cases[] = {
      {0, 2, {run, by, sys, main, sub1, cmd}, {}, "code 0 at level 2: six lines, the command last"},
      {3, 1, {run, sys, main}, {}, "code 3 at level 1: exactly three lines"},
      {1, 3, {run, by, sys, main, sub1, sub2}, {}, "code 1: user and host, no command"},
      {2,
       4,
       {run, sys, main, sub1, sub2, deep1, deep2, cmd},
       {" " + kSlash50, deep1, deep2},
       "level 4: two subroutines, the warning's two lines also in the file"},
      {0,
       0,
       {run, by, sys, " *** program information ERROR : routine level < 1 ***"},
       {" Current routine level =    0", " Can store up to level =    3", " => No program information",
        " " + kStar50},
       "below level 1: error block, one error line, no command"},
  };
  // Each case gets a fresh stream, console and record, so no output carries over from the previous
  // case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::ostringstream file;  // outlives the console, which closes the unit
    // One Return on the keyboard lets a block that waits for input, such as the level-4 notice, go
    // on.
    TestConsole tc("\n");
    // Output unit 23 goes to the string stream under the name "results"; writeruninfo2(23) below
    // writes to this unit.
    unit_attach_output(23, file, "results");
    // Must come before the code and level are set, because it rebuilds the record that
    // writeruninfo2 reads.
    fill_record();
    runinfo2com.infocode = c.code;
    runinfo2com.routlevel = c.level;
    writeruninfo2(23);
    std::string want;
    // Every expected line ends in a newline, so the whole file text must match exactly, including
    // the absence of extra lines.
    for (const auto& l : c.file) want += l + "\n";
    EXPECT_EQ(file.str(), want);
    // An empty console list means nothing may be printed. Otherwise each listed line must appear
    // as a whole line; the appended "\n" keeps a longer line from matching its own prefix.
    if (c.console.empty()) {
      EXPECT_EQ(tc.out(), "");
    } else {
      for (const auto& l : c.console) EXPECT_NE(tc.out().find(l + "\n"), std::string::npos) << l;
    }
    // Writing only reads routlevel, even when it is out of range (0 or 4).
    EXPECT_EQ(runinfo2com.routlevel, c.level) << "writing leaves the level alone";
  }
}

// Checks that writing reads the clock again at that moment and stores the new date and time in the
// record.
TEST_F(RunInfo, WritingRefreshesDateAndTimeAndTrimsABlankUser) {
  std::ostringstream file;  // outlives the console, which closes the unit
  TestConsole tc;
  unit_attach_output(23, file, "report");
  fill_record();
  // An all-blank user keeps one blank, which gives " By " + " " + " on": three blanks before "on",
  // as trimmed("   ") gives " " in the text tests.
  runinfo2com.usernam = std::string(10, ' ');
  runinfo2com.infocode = 1;
  runinfo2com.routlevel = 1;
  // The clock moves only for this test; the fixture's TearDown puts it back.
  platform_set_fixed_clock({2014, 1, 2, 3, 4, 5});
  writeruninfo2(23);
  EXPECT_EQ(file.str(),
            lines({" Run on 2014-01-02 at 03:04:05", " By   on fieldstation",
                   " System : Linux6.1.0 i86-2.4GHz", " Main program : qor v35.2 on 2013-06-24"}));
  // The record holds the date as a 10-character text and the time as an 8-character text, both
  // zero-padded.
  EXPECT_EQ(runinfo2com.rundate, "2014-01-02");
  EXPECT_EQ(runinfo2com.runtime, "03:04:05");
}

// The menu of the code, as its layout gives it (head, two rules around the
// title, the current value as I5, the four codes, tail).
std::string code_menu(int current) {
  // The current value is right-aligned in five columns: four blanks and the digit after "=".
  // std::to_string is enough here because every case uses one of the codes 0 to 3.
  return lines({" " + std::string(50, '@'), " @ subroutine swpinfo    ", " @" + std::string(49, '='),
                " " + std::string(43, '-'), "    RUN INFORMATION TO WRITE AND PLOT",
                " " + std::string(43, '-'), " run info code current value =     " + std::to_string(current),
                " date+user+host+os+hardw+main+subr+cmnd...0", " date+user+host+os+hardw+main+subr     ...1",
                " date          +os+hardw+main+subr+cmnd...2", " date          +os+hardw+main+subr     ...3",
                " " + std::string(50, '@')});
}

// Modes that ask nothing: 1 checks and stores the caller's code, 3 copies the stored code back, 5
// initialises to 0, and any other mode (6 here) only warns.
TEST(RunInfoCode, ModesWithoutQuestion) {
  const std::string warn_head =
      lines({" " + kSlash50, " ///          subroutine   swpinfo              ///",
             " ///                  WARNING                   ///", " " + kSlash50});
  const std::string warn_tail = lines({" ===> HIT RETURN TO CONTINUE", " " + kSlash50});
  // stored is infocode before the call, icode the caller's argument, inter the mode; the two
  // _after fields are the expected caller value and stored value.
  struct Case {
    int stored;
    int icode;
    int inter;
    int icode_after;
    int stored_after;
    std::string out;
    const char* why;
  };
  // Mode 1 resets an out-of-range code to 0 and stores it, as for 7 against the range 0 to 3; a
  // valid 3 is stored silently.
  const Case cases[] = {
      {2, 7, 1, 0, 0,
       warn_head +
           lines({" RUN INFO CODE OUT OF RANGE:", "  run info code =     7", "  min =     0", "  max =     3",
                  " ==> RESET run info code =     0"}) +
           warn_tail,
       "mode 1, code 7: warning, code reset to 0 and stored"},
      {0, 3, 1, 3, 3, "", "mode 1, code 3: stored without a word"},
      {2, 9, 3, 2, 2, "", "mode 3 fetches the stored code and prints nothing"},
      {1, 9, 6, 9, 1, warn_head + lines({" inter =     6", " ===> NO ACTION"}) + warn_tail,
       "mode 6: warning, nothing changes"},
      {3, 9, 5, 0, 0,
       lines({" " + std::string(50, '@'), " @ subroutine swpinfo    ", " @" + std::string(49, '='),
              " INITIALISING RUN INFO"}),
       "mode 5: head and the initialisation line, code 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The Return answers the warning's "HIT RETURN TO CONTINUE".
    TestConsole tc("\n");
    runinfo2com.infocode = c.stored;
    int icode = c.icode;
    swpinfo(icode, c.inter);
    // The caller's variable and the stored code are both checked, because the modes differ in
    // which of them they write.
    EXPECT_EQ(icode, c.icode_after);
    EXPECT_EQ(runinfo2com.infocode, c.stored_after);
    EXPECT_EQ(tc.out(), c.out);
  }
}

// These modes show the menu and read an answer; the menu's current value shows which code each
// mode starts from.
TEST(RunInfoCode, ModesWithTheMenu) {
  struct Case {
    int stored;
    int icode;
    int inter;
    std::string keyboard;
    int menu_value;
    int after;
    const char* why;
  };
  // The menu shows the stored code in mode 2, 0 in mode 4 (reset first), and the caller's icode in
  // mode 0 (1, although 2 is stored). An empty answer keeps the shown value; 7 is refused and the
  // 3 that follows is taken.
  const Case cases[] = {
      {0, 2, 2, "1\n", 0, 1, "mode 2 shows the stored code and stores the answer"},
      {3, 0, 2, "\n", 3, 3, "mode 2, empty answer: the stored code is the default"},
      {2, 2, 4, "\n", 0, 0, "mode 4 resets to 0 before asking"},
      {2, 1, 0, "7\n3\n", 1, 3, "mode 0: an answer outside 0..3 is refused and asked again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TestConsole tc(c.keyboard);
    iocom.ipause = 0;
    runinfo2com.infocode = c.stored;
    int icode = c.icode;
    // run_to_stop must report nothing (std::nullopt) for each of these calls.
    EXPECT_EQ(run_to_stop([&] { swpinfo(icode, c.inter); }), std::nullopt);
    // Only the start of the output is compared, because the prompt and any refusal are printed
    // after the menu.
    EXPECT_EQ(tc.out().substr(0, code_menu(c.menu_value).size()), code_menu(c.menu_value));
    EXPECT_EQ(icode, c.after);
    EXPECT_EQ(runinfo2com.infocode, c.after);
  }
  {
    // An icode of -1 is first reset to 0 with a warning; the first Return continues past the
    // warning and the second, empty answer keeps 0.
    SCOPED_TRACE("mode 0 checks the caller's code before the menu");
    TestConsole tc("\n\n");
    int icode = -1;
    swpinfo(icode, 0);
    EXPECT_NE(tc.out().find("RESET run info code =     0\n"), std::string::npos);
    EXPECT_NE(tc.out().find(code_menu(0)), std::string::npos);
    EXPECT_EQ(runinfo2com.infocode, 0);
  }
  {
    // Output level 2 is set to 0, and the menu must still appear in full; the answer 2 is stored.
    SCOPED_TRACE("the menu shows whatever the output levels");
    TestConsole tc("2\n");
    iocom.lwito(2) = 0;
    int icode = 0;
    swpinfo(icode, 4);
    EXPECT_EQ(tc.out().substr(0, code_menu(0).size()), code_menu(0));
    EXPECT_EQ(runinfo2com.infocode, 2);
  }
}

TEST(RoutineStack, RegisterLeaveAndTheLimits) {
  // Returns on the keyboard for the blocks below that wait for input.
  TestConsole tc("\n\n\n");
  iocom.ipause = 0;
  fill_record();
  runinfo2com.routlevel = 1;
  // Leaving at level 1 is refused with an error block that ends in a star rule; the level stays 1.
  ssubexitinfo("fsdisplay", " 1.2", "2011-03-01");
  EXPECT_EQ(runinfo2com.routlevel, 1) << "level 1 cannot be left";
  EXPECT_NE(tc.out().find(lines({" ***          subroutine   fsdisplay            ***"})), std::string::npos);
  EXPECT_NE(tc.out().find(
                lines({" Current routine level =    1", " Cannot decrease subroutine level", " " + kStar50})),
            std::string::npos);
  // Cleared so that the check that nothing was printed applies only to the two registrations.
  tc.clear();

  // The three-text form and the Ident form fill slots 2 and 3 in turn without printing. Names are
  // padded to 11 characters, as "sttdisplay" becomes "sttdisplay ".
  ssubinfo2("sttdisplay", " 3.1", "2012-01-01");
  ssubinfo2(Ident{"dbeach", " 0.5", "2009-09-09"});
  EXPECT_EQ(tc.out(), "");
  EXPECT_EQ(runinfo2com.routlevel, 3);
  EXPECT_EQ(runinfo2com.routname(2), "sttdisplay ");
  EXPECT_EQ(runinfo2com.routvers(2), " 3.1");
  EXPECT_EQ(runinfo2com.routname(3), "dbeach     ");
  EXPECT_EQ(runinfo2com.routdate(3), "2009-09-09");

  // With three slots, a fourth registration raises the level to 4 but leaves slot 3 as it was, and
  // prints a slash-ruled warning.
  ssubinfo2("toodeep", " 1.0", "2000-01-01");
  EXPECT_EQ(runinfo2com.routlevel, 4) << "a fourth level is counted";
  EXPECT_EQ(runinfo2com.routname(3), "dbeach     ") << "but not stored";
  EXPECT_NE(tc.out().find(lines({" ///          subroutine   toodeep              ///"})), std::string::npos);
  EXPECT_NE(tc.out().find(lines({" Current routine level =    4", " Can store up to level =    3",
                                 " => Subroutine information not registered", " " + kSlash50})),
            std::string::npos);

  // Each exit lowers the level by one whatever name it is given; "any" is not matched against the
  // stored names.
  for (int want : {3, 2, 1}) {
    ssubexitinfo("any", " 1.0", "2000-01-01");
    EXPECT_EQ(runinfo2com.routlevel, want);
  }
  // Only routlevel changes on leaving; slot contents stay until a later registration overwrites
  // them.
  EXPECT_EQ(runinfo2com.routname(2), "sttdisplay ") << "leaving does not clear the identity";

  scmndinfo(255);
  EXPECT_EQ(runinfo2com.cmndnumb, 255);
}

// The record starts with values that differ from the constructor's, so each check shows a reset,
// except rundate, which must survive.
TEST(RunInfoStartUp, ConstructorFillsTheRecordFromTheFixedPlatform) {
  TestConsole tc;
  runinfo2com.infocode = 3;
  runinfo2com.cmndnumb = 77;
  runinfo2com.routlevel = 5;
  runinfo2com.rundate = "kept";
  smaininfo2("qor", "35.2", "2013-06-24");
  const Runinfo2com& r = runinfo2com;
  // The same four lines that swpinfo prints in mode 5.
  EXPECT_EQ(tc.out(), lines({" " + std::string(50, '@'), " @ subroutine swpinfo    ",
                             " @" + std::string(49, '='), " INITIALISING RUN INFO"}));
  EXPECT_EQ(r.routlevel, 1);
  EXPECT_EQ(r.routname(1), "qor        ");
  EXPECT_EQ(r.routvers(1), "35.2");
  EXPECT_EQ(r.routdate(1), "2013-06-24");
  EXPECT_EQ(r.cmndnumb, 0);
  EXPECT_EQ(r.infocode, 0);
  // The fixed platform: Linux 6.1.0-28-amd64 on x86_64 at 2400 MHz, host
  // fieldstation, login geologist.
  EXPECT_EQ(r.usernam, "geologist ");
  // The host is padded to 35 characters and the user to 10, the widths that hostname_text and
  // username_text take in AnswersOfTheHost.
  EXPECT_EQ(r.hostnam, "fieldstation" + std::string(23, ' '));
  EXPECT_EQ(r.osname, "Linux6.1.0   ");
  EXPECT_EQ(r.cpuname, "i86-2.4GHz     ");
  EXPECT_EQ(r.rundate, "kept") << "the date and time are the banner's";
}

// Operating-system texts: the first four rows are the examples of the
// Macintosh system texts (10.4.11, version code 0x1058, 11.2.3); the Linux
// rows follow the same format with the system's own name.
TEST(MachineTexts, OperatingSystem) {
  // The name's first family gets its own rules: major 10 is written X, and without a minor version
  // the hex version code follows an underscore, or "?" when there is no code. Every text is cut or
  // blank-padded to 13.
  struct Case {
    std::string_view osname;
    MachineCodes m;
    std::string_view want;
    const char* why;
  };
  // Builds codes with only the three version parts set, leaving the version code and the processor
  // fields empty.
  auto ver = [](std::optional<int> a, std::optional<int> b, std::optional<int> c) {
    MachineCodes m;
    m.sys1 = a;
    m.sys2 = b;
    m.sys3 = c;
    return m;
  };
  // Only the version code is set, so the text has to fall back to it.
  MachineCodes code1058;
  code1058.sysv = 0x1058;
  MachineCodes code1 = ver(10, std::nullopt, 3);
  code1.sysv = 1;
  // Trace for the cut case: "Linux" + "6.123.4567" is 15 characters, and cutting at 13 leaves
  // "Linux6.123.45"; a missing patch is written as 0.
  const Case cases[] = {
      {"MacOS", ver(10, 4, 11), "MacOSX.4.11  ", "version 10 is X"},
      {"MacOS", code1058, "MacOS_1058   ", "no major version: the version code in hexadecimal"},
      {"MacOS", ver(11, 2, 3), "MacOS11.2.3  ", "another major version is a number"},
      {"MacOS", ver(10, std::nullopt, 3), "MacOS?       ", "no minor version and no code"},
      {"MacOS", code1, "MacOS_1      ", "the code is trimmed"},
      {"MacOS", ver(10, 5, std::nullopt), "MacOSX.5.0   ", "a missing patch shows as 0"},
      {"Linux", ver(6, 1, 0), "Linux6.1.0   ", "the fixed platform's release"},
      {"Linux", ver(5, 15, 167), "Linux5.15.167", "exactly 13 characters"},
      {"Linux", ver(10, 0, 1), "Linux10.0.1  ", "X belongs to the Macintosh system only"},
      {"Linux", ver(6, 123, 4567), "Linux6.123.45", "cut at 13 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Width 13 matches the osname field stored in the record ("Linux6.1.0   ").
    EXPECT_EQ(osversion_text(c.osname, c.m, 13), c.want);
  }
}

// Processor texts: "PPC7450-1.4GHz" and "i86-2.4GHz" are the documented
// examples; the others follow the family, type and clock rules.
TEST(MachineTexts, Processor) {
  // sysa is the family, cput the type, mclk the clock in MHz and pclk the clock in Hz; the result
  // is padded to 15.
  struct Case {
    std::optional<int> sysa, cput, mclk;
    std::optional<long long> pclk;
    std::string_view want;
    const char* why;
  };
  // Clocks of 1000 MHz and above are written in GHz with one decimal: 1420 gives 1.4, 1000 gives
  // 1.0 and 2660000000 Hz gives 2.7. Lower clocks are written as whole MHz, with 25000000 Hz
  // giving 25MHz. A missing family or clock is written "?".
  const Case cases[] = {
      {2, 272, 1420, std::nullopt, "PPC7450-1.4GHz ", "refined name, clock in GHz"},
      {10, 99, 2400, std::nullopt, "i86-2.4GHz     ", "a type not in the table keeps the family"},
      {2, std::nullopt, 733, std::nullopt, "PPC-733MHz     ", "below 1000 MHz as an integer"},
      {2, 257, 1000, std::nullopt, "PPC601-1.0GHz  ", "1000 MHz is 1.0GHz"},
      {2, 263, 2400, std::nullopt, "PPC603ev-2.4GHz", "an 8-character name fills the 15"},
      {1, 3, std::nullopt, 25000000LL, "M68030-25MHz   ", "clock in Hz below 1 GHz, truncated"},
      {10, 1418770316, std::nullopt, 2660000000LL, "Core-i5-2.7GHz ", "clock in Hz above 1 GHz"},
      {10, 1765095478, std::nullopt, std::nullopt, "Core-i2-?MHz   ", "type i586; no clock at all"},
      {7, 0, 12345, std::nullopt, "M68000-12.3GH  ", "unknown family refined; clock cut to 6 characters"},
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "CPU?-?MHz      ", "nothing answers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    MachineCodes m;
    m.sysa = c.sysa;
    m.cput = c.cput;
    m.mclk = c.mclk;
    m.pclk = c.pclk;
    EXPECT_EQ(hardinfo_text(m, 15), c.want);
  }
}

// machine_codes maps the machine name to a family and the release to up to three version numbers,
// ignoring a dash suffix such as "-28-amd64".
TEST(MachineTexts, AnswersOfTheHost) {
  struct Case {
    MachineFacts f;
    std::optional<int> sysa, mclk, sys1, sys2, sys3;
    const char* why;
  };
  auto facts = [](std::string machine, std::string release, float mhz) {
    MachineFacts f;
    f.machine = std::move(machine);
    f.os_release = std::move(release);
    f.cpu_mhz = mhz;
    return f;
  };
  // A clock of 0 MHz counts as missing, 2399.998 rounds to 2400, and a release "5.10" leaves the
  // patch empty.
  const Case cases[] = {
      {facts("x86_64", "6.1.0-28-amd64", 2400.0f), 10, 2400, 6, 1, 0, "the fixed platform"},
      {facts("i686", "5.15.167", 2399.998f), 10, 2400, 5, 15, 167, "clock rounded to MHz"},
      {facts("aarch64", "5.10", 0.0f), std::nullopt, std::nullopt, 5, 10, std::nullopt,
       "unknown family, no clock, no patch"},
      {facts("ppc64le", "", 1500.0f), 2, 1500, std::nullopt, std::nullopt, std::nullopt, "no release"},
      {facts("m68k", "4", 0.0f), 1, std::nullopt, 4, std::nullopt, std::nullopt, "major only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const MachineCodes m = machine_codes(c.f);
    EXPECT_EQ(m.sysa, c.sysa);
    EXPECT_EQ(m.mclk, c.mclk);
    EXPECT_EQ(m.sys1, c.sys1);
    EXPECT_EQ(m.sys2, c.sys2);
    EXPECT_EQ(m.sys3, c.sys3);
    // The host answers never fill the processor type, the Hz clock or the version code.
    EXPECT_FALSE(m.cput || m.pclk || m.sysv);
  }
  // Without facts the host text is a fixed default name padded to 35 and the user text is all
  // blank.
  MachineFacts none;
  EXPECT_EQ(hostname_text(none, 35), "Macintosh" + std::string(26, ' '));
  EXPECT_EQ(username_text(none, 10), std::string(10, ' '));
  MachineFacts longer;
  longer.host = "a-very-long-host-name.some-department.example.org";
  longer.login = "longloginname";
  // Long answers are cut to the field width, 35 and 10 characters.
  EXPECT_EQ(hostname_text(longer, 35), "a-very-long-host-name.some-departme");
  EXPECT_EQ(username_text(longer, 10), "longloginn");
}

// Dates are written yyyy-mm-dd and times hh:mm:ss, with each part zero-padded, as 2009-01-05 and
// 03:04:09 show.
TEST_F(RunInfo, DateAndTimeTexts) {
  TestConsole tc;
  std::string d, t;
  c10date(d);
  c8time(t);
  EXPECT_EQ(d, "2013-06-24");
  EXPECT_EQ(t, "12:00:40");
  platform_set_fixed_clock({2009, 1, 5, 3, 4, 9});
  c10date(d);
  c8time(t);
  EXPECT_EQ(d, "2009-01-05");
  EXPECT_EQ(t, "03:04:09");
}

}  // namespace
}  // namespace qor
