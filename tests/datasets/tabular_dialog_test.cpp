// The tabular reader's dialogues: the file preview, the header-line set-up,
// the column mapping and readreal6 with its read and recovery menus.  The
// transcripts below were written from the layouts of the reader's messages
// (heads and tails of the shell, lines of one blank and their items).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datasets/tabular.hpp"
#include "platform/console.hpp"
#include "platform/farray.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::lines;
using test::TestConsole;

// Every test reuses this one unit number. Each test opens or attaches its own file to it, and the
// final check of the init test expects it closed.
constexpr int kUnit = 12;
// kAt50 has no leading blank, so the expected lines below add the blank themselves.
const std::string kAt50(50, '@');

std::string fixture(const char* name) { return std::string(QOR_TEST_DATA_DIR "/tabular/") + name; }

// This reads one line from the unit's current position. After a preview it shows whether the file
// was rewound to its title line.
std::string first_line(int unit) {
  std::string line;
  read_line(unit, line);
  return line;
}

// True when `part` appears in `out` starting at the beginning of a line.
bool has(const std::string& out, const std::string& part) {
  // A "\n" is put before both strings, so a match must begin a line, and a match at the very start
  // of out still counts. The match may end in the middle of a line.
  return ("\n" + out).find("\n" + part) != std::string::npos;
}

TEST(Showfhead1, DefaultsMarkTitleNamesAndData) {
  TestConsole tc;
  const std::string path = fixture("three_lines.txt");
  ASSERT_EQ(unit_open(kUnit, path, FileStatus::old_file), OpenResult::ok);
  int ierr = -1;
  showfhead1(ierr, path, kUnit, 3, 2, 1, 2);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(tc.out(), lines({" " + kAt50,
                             " @ subroutine showfhead1 ",
                             " @" + std::string(49, '='),
                             "          DISPLAYING FILE HEADER            ",
                             " OF FILE: " + path,
                             " " + std::string(43, '-'),
                             " ==>Line nb:   1 = Header: Title ===========",
                             " 'Three lines'",
                             " ==>Line nb:   2 = Header: Column names ====",
                             " 'Strike' 'Dip' 'Rake'",
                             " ==>Line nb:   3 = Data ====================",
                             "   120.0   45.0  -90.0",
                             " " + std::string(43, '='),
                             " ==> FILE " + path + " IS REWOUND",
                             " " + kAt50}));
  EXPECT_EQ(first_line(kUnit), "'Three lines'");
}

TEST(Showfhead1, EndOfFileWarnsAndRewinds) {
  // The single Return answers the pause that follows the end-of-file warning.
  TestConsole tc("\n");
  const std::string path = fixture("three_lines.txt");
  ASSERT_EQ(unit_open(kUnit, path, FileStatus::old_file), OpenResult::ok);
  int ierr = -1;
  showfhead1(ierr, path, kUnit, 5, 2, 1, 2);
  EXPECT_EQ(ierr, 1);
  const std::string out = tc.out();
  EXPECT_TRUE(has(out, lines({"   120.0   45.0  -90.0", " ==>Line nb:   4 = Data ===================="})));
  EXPECT_TRUE(has(out, lines({" REACHED END OF FILE", " IN FILE: " + path, " WHILE READING   4 th LINE",
                              " ==> FILE " + path + " IS REWOUND", " ===> HIT RETURN TO CONTINUE",
                              " " + std::string(50, '/')})))
      << out;
  EXPECT_FALSE(has(out, " ==>Line nb:   5")) << "the preview stops at the end";
  EXPECT_EQ(first_line(kUnit), "'Three lines'");
}

TEST(Showfhead1, LongAndBlankLinesInPiecesOfAHundred) {
  std::string l250;
  for (int i = 0; i < 250; ++i) l250 += static_cast<char>('a' + i % 26);
  std::string l500;
  for (int i = 0; i < 500; ++i) l500 += static_cast<char>('0' + i % 10);
  struct Case {
    std::string line;
    std::vector<std::string> shown;
    const char* why;
  };
  const Case cases[] = {
      {l250, {l250.substr(0, 100), l250.substr(100, 100), l250.substr(200, 50)}, "250: 100, 100, 50"},
      {l500, {l500.substr(0, 100), l500.substr(100, 100), l500.substr(200, 100), l500.substr(300, 100)},
       "500: only the first 400"},
      {"", {std::string(100, ' '), std::string(100, ' '), std::string(100, ' '), std::string(100, ' ')},
       "a blank line: four pieces of blanks"},
      {"  ab  ", {"  ab"}, "leading blanks kept, trailing ones not"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TestConsole tc;
    // A second line follows the tested one, so the one-line preview does not run into the end of
    // the stream.
    std::istringstream in(c.line + "\nnext\n");
    unit_attach_input(kUnit, in, "long.txt");
    int ierr = -1;
    // With iskip, ititle and iheader all 0, the first line is marked as data.
    showfhead1(ierr, "long.txt", kUnit, 1, 0, 0, 0);
    std::string want = " ==>Line nb:   1 = Data ====================\n";
    // Each piece is printed as its own line after a blank. A 250-character line gives pieces of
    // 100, 100 and 50, and anything after 400 characters is not shown.
    for (const auto& piece : c.shown) want += " " + piece + "\n";
    want += " " + std::string(43, '=') + "\n";
    EXPECT_TRUE(has(tc.out(), want)) << tc.out();
    EXPECT_EQ(ierr, 0);
  }
}

TEST(Sfheader1, MarksFollowTheSetUp) {
  TestConsole tc;
  std::istringstream in("a\nb\nc\n");
  unit_attach_input(kUnit, in, "h.txt");
  int ierr = 0;
  showfhead1(ierr, "h.txt", kUnit, 3, 1, 1, 1);
  EXPECT_TRUE(has(tc.out(), lines({" ==>Line nb:   1 = Header: Title ===========",
                                   " ==>Line nb:   1 = Header: Column names ====", " a",
                                   " ==>Line nb:   2 = Data ===================="})))
      << "title and names on one line, no line to skip";
  tc.clear();
  // The file was rewound by the first preview, so this call starts again at "a". With title and
  // header lines at 0, both header lines are marked "to skip".
  showfhead1(ierr, "h.txt", kUnit, 2, 2, 0, 0);
  EXPECT_TRUE(has(tc.out(), lines({" ==>Line nb:   1 = Header to skip ==========", " a",
                                   " ==>Line nb:   2 = Header to skip =========="})));
}

TEST(Sfheader1, LineNumbersBeyondTheHeaderAreResetAtEntry) {
  TestConsole tc("\n\n");
  int ierr = 5, ndisp = 3, iskip = 1, ititle = 2, iheader = 3;
  // In mode 1 the title and header line numbers beyond iskip are each reset to 0 with a message,
  // and the result is stored in readrealsetup. ierr keeps its entry value of 5.
  sfheader1(ierr, ndisp, iskip, ititle, iheader, "none", kUnit, 1);
  EXPECT_EQ(ititle, 0);
  EXPECT_EQ(iheader, 0);
  EXPECT_EQ(ierr, 5) << "no preview in an odd mode";
  EXPECT_TRUE(has(tc.out(), lines({" ititle =   2 > iskip =   1", " ===> RESET ititle =   0"})));
  EXPECT_TRUE(has(tc.out(), lines({" iheader =   3 > iskip =   1", " ===> RESET iheader =   0"})));
  EXPECT_EQ(readrealsetup.iskip, 1);
  EXPECT_EQ(readrealsetup.ititle, 0);
}

TEST(Sfheader1, ANegativeNumberOfHeaderLinesBecomesZero) {
  // 110 with -2: the warning and 0; then 120 accepts only 0; then 99
  TestConsole tc(lines({"110", "-2", "120", "0", "99"}));
  iocom.ipause = 0;
  int ierr = 0, ndisp = 0, iskip = 2, ititle = 1, iheader = 2;
  sfheader1(ierr, ndisp, iskip, ititle, iheader, "h.txt", kUnit, 0);
  EXPECT_EQ(iskip, 0);
  EXPECT_EQ(ititle, 0);
  EXPECT_EQ(readrealsetup.iskip, 0);
  const std::string out = tc.out();
  EXPECT_TRUE(has(out, lines({" iskip =  -2", " ===> RESET iskip =   0"}))) << out;
  EXPECT_TRUE(has(out, " inside  [0,0]"));
  EXPECT_TRUE(has(out, lines({" Input file h.txt is not opened", " ======> cannot display header"})));
  EXPECT_TRUE(has(out, lines({"             FILE HEADER SET UP             ", " " + std::string(43, '-'),
                              " nb of lines to display in dialog.100   0",
                              " nb of header lines without data .110   0",
                              " line nb to read title ...........120   0",
                              " line nb to read column header....130   2",
                              " HELP ............................900",
                              " SET UP IS OK, EXIT AND PROCEED ...99", " " + kAt50})))
      << "iheader is not tested again during the dialog";
}

TEST(Sfheader1, FewerHeaderLinesResetTheTitleLineOnlyAtTheNextCall) {
  // Pauses are on here, so the final empty line answers one of them.
  TestConsole tc(lines({"110", "1", "99", ""}));
  iocom.ipause = 1;
  std::istringstream in("a\nb\nc\n");
  unit_attach_input(kUnit, in, "h.txt");
  int ierr = 0, ndisp = 3, iskip = 2, ititle = 2, iheader = 1;
  sfheader1(ierr, ndisp, iskip, ititle, iheader, "h.txt", kUnit, 0);
  EXPECT_EQ(iskip, 1);
  EXPECT_EQ(ititle, 2) << "nothing is reset during the dialog";
  EXPECT_EQ(readrealsetup.ititle, 2);
  const std::string out = tc.out();
  EXPECT_FALSE(has(out, " ===> RESET ititle"));
  EXPECT_TRUE(has(out, lines({" ==>Line nb:   2 = Data ====================", " b"})))
      << "the title line is now shown as data";
  tc.clear();
  sfheader1(ierr, ndisp, iskip, ititle, iheader, "h.txt", kUnit, 1);
  EXPECT_EQ(ititle, 0);
  EXPECT_TRUE(has(tc.out(), lines({" ititle =   2 > iskip =   1", " ===> RESET ititle =   0"})));
}

TEST(Sfheader1, HelpText) {
  // The key 900 prints the format help; 99 then leaves the set-up.
  TestConsole tc(lines({"900", "99"}));
  std::istringstream in("x\n");
  unit_attach_input(kUnit, in, "h.txt");
  int ierr = 0, ndisp = 0, iskip = 2, ititle = 1, iheader = 2;
  sfheader1(ierr, ndisp, iskip, ititle, iheader, "h.txt", kUnit, 0);
  const std::string d43(43, '-');
  EXPECT_TRUE(has(tc.out(), lines({" @ subroutine sfheader1  ", " @" + std::string(49, '='),
                                   "           ACCEPTABLE FILE FORMAT           ", " " + d43,
                                   " Default file header", " line nb content", " " + d43,
                                   " 1   'Title of the data set'", " 2   'header1'   'header2'   'header3'",
                                   " 3       65.3           5         6.3", " " + d43,
                                   " line nb for title  = 0 => do not read title",
                                   " line nb for header = 0 => do not read header", " " + d43,
                                   " numerical data are read in", "   free format",
                                   "   => they can be separated by tabs or spaces", "  ",
                                   " character strings are read in", "   free format",
                                   "   => they must be enclosed within quotes",
                                   "      as above. If not, do not read them.", " " + kAt50})))
      << tc.out();
}

TEST(Scol2var2, ColumnsBelowOneAreResetToOne) {
  TestConsole tc;
  iocom.ipause = 0;
  int jcola[1] = {-1};
  int jfcola[1] = {0};
  std::string namvara[1] = {"Strike"};
  std::string namrcol[3];
  int ierr = -1, nvar = 1, ncol = -1;
  // The arguments are a variable limit of 1, 3 array columns, no open file, and alteration level
  // and mode both 1. File column 0 and array column -1 are each reset to 1, with the file column
  // capped at 99.
  scol2var2(ierr, jcola, jfcola, namvara, nvar, 1, namrcol, ncol, 3, "none", kUnit, 1, 1);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(jfcola[0], 1);
  EXPECT_EQ(jcola[0], 1);
  EXPECT_EQ(ncol, 1);
  EXPECT_EQ(readrealsetup.nfcol, 1);
  // The array column a variable fills is named after its file column. Columns that nothing fills
  // keep the padded "Nodata.N" name.
  EXPECT_EQ(namrcol[0], "File.col.1");
  EXPECT_EQ(namrcol[2], "Nodata.3  ");
  const std::string out = tc.out();
  EXPECT_TRUE(has(out, lines({"             variable nb =   1", "     file col nb to read =   0",
                              " max file col nb to read =  99", " ====> RESET file col nb =   1"})))
      << out;
  EXPECT_TRUE(has(out, lines({"                variable nb =   1", "     array col nb to store  =  -1",
                              " max array col nb available =   3", " ====> RESET array col nb   =   1"})));
  EXPECT_TRUE(has(out, lines({" Input file is not opened", " ===> cannot read header",
                              " ===> setting default header"})));
}

TEST(Scol2var2, TwoVariablesOnOneArrayColumnAndTooMany) {
  TestConsole tc;
  iocom.ipause = 0;
  int jcola[3] = {2, 2, 1};
  int jfcola[3] = {4, 3, 1};
  std::string namvara[3] = {"a", "b", "c"};
  std::string namrcol[2];
  int ierr = -1, nvar = 5, ncol = -1;
  // nvar 5 is cut to the limit of 3. Variables a and b both store into array column 2.
  scol2var2(ierr, jcola, jfcola, namvara, nvar, 3, namrcol, ncol, 2, "none", kUnit, 1, 1);
  EXPECT_EQ(nvar, 3);
  EXPECT_TRUE(has(tc.out(), lines({" Trying to set nvar =   5 variables", " Max nb of variables =   3",
                                   " ===> RESET nvar =   3"})));
  // b is the later variable, so its file column 3 names array column 2.
  EXPECT_EQ(namrcol[1], "File.col.3") << "the higher-numbered variable names the column";
  // nfcol is the highest file column mapped, here 4, taken from variable a.
  EXPECT_EQ(readrealsetup.nfcol, 4);
  EXPECT_EQ(readrealsetup.nvar, 3);
  EXPECT_EQ(readrealsetup.jfcol(1), 4);
  // Names stored in the record are padded to 11 characters.
  EXPECT_EQ(readrealsetup.namvar(2), "b          ");
}

// A two-variable mapping over an open three-column file, with the dialog.
struct MappingDialog {
  // The file holds a title line, a line of quoted column names, and one data row. ititle 1 and
  // iheader 2 in the constructor make the mapping read those names.
  std::istringstream file{"'T'\n'a' 'b' 'c'\n1 2 3\n"};
  int jcola[5] = {1, 2, 3, 4, 5};
  int jfcola[5] = {1, 2, 3, 4, 5};
  std::string namvara[5] = {"x", "y", "z", "u", "v"};
  std::string namrcol[4];
  int ierr = -1, nvar = 2, ncol = -1;

  MappingDialog() {
    unit_attach_input(kUnit, file, "m.txt");
    // The record is reset to its default-constructed state, so that a setup left by an earlier
    // test cannot change which columns are read.
    readrealsetup = Readrealsetup{};
    readrealsetup.ititle = 1;
    readrealsetup.iheader = 2;
  }
  void run(int ialter, int inter = 0) {
    // The limits passed are 5 variables and 4 array columns.
    scol2var2(ierr, jcola, jfcola, namvara, nvar, 5, namrcol, ncol, 4, "m.txt", kUnit, ialter, inter);
  }
};

TEST(Scol2var2, WhatEachAlterationLevelAsks) {
  struct Case {
    int ialter;
    std::vector<std::string> keys;
    std::vector<std::string> asked;  // prompts, in order
    int jcol1, jfcol1;
    std::string name1;
    const char* why;
  };
  // Each script enters variable 1 and then answers the prompts its level asks for. Level 0 only
  // lists the table again, 1 asks for the file column, 2 for the array then the file column, and 3
  // for the name as well.
  const Case cases[] = {
      {0, {"1", "99"}, {}, 1, 1, "x", "0: a variable's number only shows the listing again"},
      {1, {"1", "3", "99"}, {" Enter New file column nb"}, 1, 3, "x", "1: the file column only"},
      {2, {"1", "2", "3", "99"}, {" Enter New array column nb", " Enter New file column nb"}, 2, 3, "x",
       "2: the array column, then the file column"},
      {3, {"1", "Renamed", "2", "3", "99"},
       {" Enter New variable name", " Enter New array column nb", " Enter New file column nb"}, 2, 3, "Renamed",
       "3: the name too"},
      {1, {"200", "99"}, {}, 1, 1, "x", "200 below level 4 does nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::string script;
    for (const auto& k : c.keys) script += k + "\n";
    TestConsole tc(script);
    iocom.ipause = 0;
    MappingDialog d;
    d.run(c.ialter);
    const std::string out = tc.out();
    EXPECT_EQ(d.jcola[0], c.jcol1);
    EXPECT_EQ(d.jfcola[0], c.jfcol1);
    EXPECT_EQ(trimmed(d.namvara[0]), c.name1);
    EXPECT_EQ(readrealsetup.jfcol(1), c.jfcol1) << "what is stored is what gets read";
    EXPECT_EQ(has(out, " Modifying correspondance"), !c.asked.empty());
    std::size_t at = 0;
    for (const auto& prompt : c.asked) {
      // Each search starts from the previous match, so the prompts must appear in this order.
      at = out.find("\n" + prompt + "\n", at);
      EXPECT_NE(at, std::string::npos) << prompt;
    }
    EXPECT_FALSE(has(out, " Enter total nb of variables to store"));
    // At level 0 the rows carry no command number, and the table is closed by a dash rule. At the
    // other levels each row ends with its command number.
    if (c.ialter == 0) {
      EXPECT_TRUE(has(out, lines({" | 1|x         | 1|a         | 1|a         |",
                                  " | 2|y         | 2|b         | 2|b         |", " " + std::string(43, '-'),
                                  " Change listing type .............300"})))
          << "no command numbers, the table closed by dashes";
    } else {
      EXPECT_TRUE(has(out, " | 2|y         | 2|b         | 2|b         | 2\n"));
    }
  }
}

TEST(Scol2var2, ChangingTheNumberOfVariables) {
  struct Case {
    std::string count;
    int nvar;
    std::vector<int> jcola, jfcola;  // variables 1..5 afterwards
    std::vector<std::string> names;
    const char* why;
  };
  // before: 3 variables, array columns 2 1 4, file columns 3 1 2
  const Case cases[] = {
      {"5", 5, {2, 1, 3, 4, 4}, {3, 1, 3, 4, 5}, {"p", "q", "Variable.3", "Variable.4", "Variable.5"},
       "3 -> 5: variables 3 to 5 get the defaults, the array column cut to 4"},
      {"2", 2, {2, 1, 4, 4, 5}, {3, 1, 2, 4, 5}, {"p", "q", "r", "u", "v"}, "3 -> 2: only the count changes"},
      {"0", 0, {2, 1, 4, 4, 5}, {3, 1, 2, 4, 5}, {"p", "q", "r", "u", "v"}, "0: no variable left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // At alteration level 4, command 200 changes the number of variables.
    TestConsole tc(lines({"200", c.count, "99"}));
    iocom.ipause = 0;
    MappingDialog d;
    d.nvar = 3;
    const int ja[3] = {2, 1, 4}, jf[3] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) {
      d.jcola[i] = ja[i];
      d.jfcola[i] = jf[i];
    }
    d.namvara[0] = "p";
    d.namvara[1] = "q";
    d.namvara[2] = "r";
    d.run(4);
    EXPECT_TRUE(has(tc.out(), " Change nb of variables to read...200"));
    EXPECT_EQ(d.nvar, c.nvar);
    EXPECT_EQ(readrealsetup.nvar, c.nvar);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(d.jcola[i], c.jcola[static_cast<std::size_t>(i)]) << "variable " << i + 1;
      EXPECT_EQ(d.jfcola[i], c.jfcola[static_cast<std::size_t>(i)]) << "variable " << i + 1;
      EXPECT_EQ(trimmed(d.namvara[i]), c.names[static_cast<std::size_t>(i)]) << "variable " << i + 1;
    }
    int nfcol = 0;
    // nfcol is the highest file column among the variables kept. For example, 3 for counts 5 and
    // 2, and 0 when no variable is left.
    for (int i = 0; i < c.nvar; ++i) nfcol = std::max(nfcol, c.jfcola[static_cast<std::size_t>(i)]);
    EXPECT_EQ(readrealsetup.nfcol, nfcol);
  }
}

TEST(Scol2var2, ArrayTableOnRequestOnlyForThatCall) {
  // The first run takes 300 then 1 to switch the listing type to the array table, and then 99. The
  // second run only answers 99.
  TestConsole tc(lines({"300", "1", "99", "99"}));
  iocom.ipause = 0;
  MappingDialog d;
  d.run(1);
  const std::string table = lines({" |-----------------------------------------|",
                                   " |               ARRAY STATUS              |",
                                   " |-----------------------------------------|",
                                   " |  ARRAY col  |                           |",
                                   " |-------------|---------------------------|",
                                   " |nb|   name   |                           |",
                                   " |--|----------|---------------------------|", " | 1|a         |",
                                   " | 2|b         |", " | 3|Nodata.3  |", " | 4|Nodata.4  |",
                                   " |-----------------------------------------|"});
  // The array table names the four array columns. Columns 1 and 2 take the file's header names and
  // columns 3 and 4 the Nodata defaults.
  EXPECT_TRUE(has(tc.out(), " ilist                :   1\n" + table)) << tc.out();
  tc.clear();
  d.run(1);
  EXPECT_TRUE(has(tc.out(), " ilist                :   0\n"));
  EXPECT_FALSE(has(tc.out(), " |               ARRAY STATUS              |")) << "each call starts at 0";
}

TEST(Scol2var2, InitialisingWithNoFileOpenStillRunsTheDialog) {
  TestConsole tc(lines({"99"}));
  iocom.ipause = 0;
  unit_close(kUnit);
  int jcola[2] = {7, 7}, jfcola[2] = {7, 7};
  std::string namvara[2] = {"a", "b"};
  std::string namrcol[3];
  int ierr = -1, nvar = 2, ncol = -1;
  readrealsetup.nfcol = 9;
  // Mode 4 resets nvar, ncol and nfcol to 0 and rewrites the names and file columns to their
  // defaults. Although no file is open, the dialog still runs, and here it ends at 99.
  scol2var2(ierr, jcola, jfcola, namvara, nvar, 2, namrcol, ncol, 3, "none", kUnit, 1, 4);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nvar, 0);
  EXPECT_EQ(ncol, 0);
  EXPECT_EQ(readrealsetup.nfcol, 0);
  EXPECT_EQ(jfcola[1], 2);
  EXPECT_EQ(namvara[1], "Variable.2");
  EXPECT_EQ(namrcol[2], "Nodata.3  ");
  const std::string out = tc.out();
  EXPECT_TRUE(has(out, lines({" Input file not yet open", " ===> initializing title = Untitled"})));
  EXPECT_TRUE(has(out, lines({" |--|----------|--|----------|--|----------|",
                              " ------------------------------------------- |",
                              " Command to modify correspondance <----------+"})))
      << "an empty correspondence table";
}

// The arrays of a caller of readreal6, as the fault input holds them.
struct Caller {
  std::string title;
  std::string fname;
  int ndisp = 3, iskip = 2, ititle = 1, iheader = 2;
  // The sizes match the fault input: 11 variables and a 3000 by 13 real array. Indices count from
  // 1.
  FArray1<int, 11> jacol;
  FArray1<int, 11> jfcol;
  FArray1<std::string, 11> namvar;
  int nvar = 3;
  FArray2<float, 3000, 13> rdata;
  FArray1<std::string, 13> namcol;
  int ndata = -1, ncol = -1;

  Caller() {
    for (int i = 1; i <= 11; ++i) {
      jacol(i) = i;
      jfcol(i) = i;
      namvar(i) = padded("Var" + std::to_string(i), 10);
    }
    // Every cell starts at -1, so a cell the reader never wrote can be told apart from one it
    // stored.
    rdata.fill(-1.0f);
  }
  int read(int inter) {
    int ierr = -1;
    // The padded label is what the prompt "OPENING fault data FILE" prints. The array dimensions
    // 3000 and 13 are passed along with spans over the caller's storage.
    readreal6(ierr, title, fname, "fault data                         ", kUnit, ndisp, iskip, ititle, iheader,
              std::span<int>(jacol.data(), 11), std::span<int>(jfcol.data(), 11),
              std::span<std::string>(namvar.data(), 11), nvar, 11, std::span<float>(rdata.data(), 3000 * 13),
              std::span<std::string>(namcol.data(), 13), ndata, ncol, 3000, 13, 1, inter);
    return ierr;
  }
};

TEST(Readreal6, WordAmongNumbersThenANewFile) {
  const std::string bad = fixture("word_line5.txt");
  const std::string good = fixture("good_crlf.txt");
  // name, header set-up, mapping, read menu; two pauses (getfreal's block,
  // then the recovery menu's); a new file and its dialogues
  TestConsole tc(lines({bad, "99", "99", "1000", "", "", "0", good, "", "", ""}));
  auto c = std::make_unique<Caller>();
  EXPECT_EQ(c->read(0), 0);
  const std::string out = tc.out();
  EXPECT_TRUE(has(out, lines({" WHILE READING   3 th DATA LINE", " IN FILE: " + bad, " input file " + bad + " rewound",
                              " ===> HIT RETURN TO CONTINUE"})))
      << out;
  const std::string framed_blank = " ***" + std::string(44, ' ') + "***";
  EXPECT_TRUE(has(out, lines({" ***                   ERROR                    ***", framed_blank,
                              " " + std::string(50, '*'), " " + std::string(50, '*'), " WHILE READING DATA",
                                  " IN FILE: " + bad, " ------------------------------",
                                  " Try again on same file ......1", " New file ....................0",
                                  " Exit .......................99", " ===> HIT RETURN TO CONTINUE"})));
  EXPECT_TRUE(has(out, " input file " + bad + " closed"));
  // After the recovery menu's new file, fname, title and data all come from the good file. The
  // title is padded to 80 characters.
  EXPECT_EQ(c->fname, good);
  EXPECT_EQ(c->title, padded("Good file", 80));
  EXPECT_EQ(c->ndata, 2);
  EXPECT_EQ(c->rdata(1, 1), 1.5f);
  EXPECT_EQ(c->rdata(2, 3), 6.0f);
  EXPECT_EQ(c->rdata(3, 1), -1.0f) << "the bad file's third row was never stored";
  // Array column 2 takes the good file's header name "B". Column 4 lies beyond what was read and
  // keeps its Nodata name.
  EXPECT_EQ(c->namcol(2), "B         ");
  EXPECT_EQ(c->namcol(4), "Nodata.4  ");
  EXPECT_FALSE(unit_is_open(kUnit));
}

TEST(Readreal6, MovingVariableTwoToFileColumnThree) {
  const std::string path = fixture("mapping.txt");
  // At the mapping, 2 picks variable 2 and 3 gives its new file column. Then 99 leaves the mapping
  // and 1000 starts the read.
  TestConsole tc(lines({path, "99", "2", "3", "99", "1000"}));
  auto c = std::make_unique<Caller>();
  c->nvar = 2;
  EXPECT_EQ(c->read(0), 0);
  EXPECT_EQ(c->jfcol(2), 3);
  EXPECT_EQ(readrealsetup.nfcol, 3);
  EXPECT_EQ(readrealsetup.jfcol(2), 3);
  // rows "10 20" + "30" and "11 21 31 'label'": three values a row
  EXPECT_EQ(c->ndata, 2);
  EXPECT_EQ(c->rdata(1, 1), 10.0f);
  EXPECT_EQ(c->rdata(1, 2), 30.0f);
  EXPECT_EQ(c->rdata(2, 1), 11.0f);
  EXPECT_EQ(c->rdata(2, 2), 31.0f);
  EXPECT_EQ(c->ncol, 2);
  // Array column names are cut to 10 characters, so a longer header name shows as "Plunge_of_".
  EXPECT_EQ(c->namcol(1), "Azimuth   ");
  EXPECT_EQ(c->namcol(2), "Plunge_of_");
  const std::string out = tc.out();
  EXPECT_TRUE(has(out, lines({" Modifying correspondance", "  Variable name  = Var2      ",
                              "  Array col nb   =   2", "  Array col name = Dip_angle ",
                              "  File col nb    =   2", "  File col name  = Dip_angle  ", " " + std::string(42, '.'),
                              " Enter New file column nb",
                              " inside  [1,99]"})))
      << out;
  EXPECT_TRUE(has(out, lines({" |-----------------------------------------|",
                              " |          CORRESPONDANCE STATUS          |",
                              " |-----------------------------------------|",
                              " |   VARIABLE  |  ARRAY col  |  FILE col   |",
                              " |-------------|-------------|-------------|",
                              " |nb|   name   |nb|   name   |nb|   name   |",
                              " |--|----------|--|----------|--|----------|",
                              " | 1|Var1      | 1|Azimuth   | 1|Azimuth   | 1",
                              " | 2|Var2      | 2|Plunge_of_| 3|Plunge_of_| 2",
                              " ------------------------------------------- |",
                              " Command to modify correspondance <----------+",
                              " Change listing type .............300",
                              " SET UP IS OK, EXIT AND PROCEED ...99", " " + kAt50})));
  EXPECT_TRUE(has(out, lines({" Name of column   1 Azimuth    ", " Name of column   2 Dip_angle  ",
                              " Name of column   3 Plunge_of_t"})));
}

TEST(Readreal6, ReadMenuAnswers) {
  const std::string path = fixture("three_lines.txt");
  {
    SCOPED_TRACE("99 leaves without reading");
    TestConsole tc(lines({path, "99", "99", "99"}));
    auto c = std::make_unique<Caller>();
    // The key 99 at the read menu returns ierr 1, closes the file and leaves ndata at its entry
    // value.
    EXPECT_EQ(c->read(0), 1);
    EXPECT_TRUE(has(tc.out(), lines({" @ subroutine readreal6  ", " @" + std::string(49, '='),
                                     " EXITING WITHOUT READING DATA FILE", " input file " + path + " closed",
                                     " " + kAt50})));
    EXPECT_FALSE(unit_is_open(kUnit));
    EXPECT_EQ(c->ndata, -1);
  }
  {
    SCOPED_TRACE("5 shows the recovery lines at once; 1 tries the same file again; 99 at recovery exits");
    // The key 5 at the read menu goes straight to the recovery lines. After the pause, 1 rewinds
    // the same file and runs the header and mapping set-up again (99, 99). The key 7 at the read
    // menu then fails the same way, and 99 at the recovery menu leaves with ierr 1.
    TestConsole tc(lines({path, "99", "99", "5", "", "1", "99", "99", "7", "", "99"}));
    auto c = std::make_unique<Caller>();
    EXPECT_EQ(c->read(0), 1);
    const std::string out = tc.out();
    EXPECT_TRUE(has(out, lines({" New value =             5", " " + std::string(42, '.'), " IN FILE: " + path,
                                " ------------------------------"})))
        << "no error head before the recovery lines";
    EXPECT_TRUE(has(out, " input file " + path + " rewound"));
    EXPECT_TRUE(has(out, " input file " + path + " closed"));
    EXPECT_FALSE(unit_is_open(kUnit));
  }
}

TEST(Readreal6, NoTitleLineWarnsAtEachTitleStep) {
  const std::string path = fixture("three_lines.txt");
  // the reader's, the mapping's and getfreal's title steps each pause once
  TestConsole tc(lines({path, "99", "", "", "99", "1000", ""}));
  auto c = std::make_unique<Caller>();
  // With no title line, the reader, the mapping and the data read each warn once. The title
  // defaults to "Untitled", and iskip 2 still skips the title and names lines, which leaves one
  // data row.
  c->ititle = 0;
  EXPECT_EQ(c->read(0), 0);
  EXPECT_EQ(c->title, padded("Untitled", 80));
  EXPECT_EQ(c->ndata, 1);
  EXPECT_EQ(c->rdata(1, 3), -90.0f);
  const std::string out = tc.out();
  int warnings = 0;
  for (std::size_t at = out.find("==> NOT ATTEMPTING TO READ TITLE"); at != std::string::npos;
       at = out.find("==> NOT ATTEMPTING TO READ TITLE", at + 1)) {
    ++warnings;
  }
  EXPECT_EQ(warnings, 3) << out;
  EXPECT_TRUE(has(out, " Title: Untitled\n"));
}

TEST(Readreal6, EmptyAnswerAtTheRecoveryMenuAsksForANewFile) {
  const std::string path = fixture("three_lines.txt");
  // read menu 5, the pause, Return at the recovery menu, Return for the same
  // name again, then the set-up and 99 at the read menu
  TestConsole tc(lines({path, "99", "99", "5", "", "", "", "99", "99", "99"}));
  auto c = std::make_unique<Caller>();
  EXPECT_EQ(c->read(0), 1);
  const std::string out = tc.out();
  const std::string opening = " OPENING fault data FILE\n";
  const std::size_t first = out.find(opening);
  ASSERT_NE(first, std::string::npos) << out;
  // The second "OPENING" must come after the close, which shows the empty recovery answer leads to
  // a fresh file prompt.
  const std::size_t closed = out.find(" input file " + path + " closed\n", first);
  ASSERT_NE(closed, std::string::npos);
  EXPECT_NE(out.find(opening, closed), std::string::npos) << "the file is asked for again";
  EXPECT_TRUE(has(out, " EXITING WITHOUT READING DATA FILE"));
  EXPECT_FALSE(unit_is_open(kUnit));
}

TEST(Readreal6, ArraySizeReached) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  struct Case {
    int rows;
    int ndata;
    bool warned;
  };
  // The reader stores at most 3000 rows, the array size. The warning appears once that size is
  // reached, even when the file holds exactly 3000 rows.
  for (const Case& k : {Case{2999, 2999, false}, Case{3000, 3000, true}, Case{3001, 3000, true}}) {
    SCOPED_TRACE(k.rows);
    const std::string path = (dir / ("qor_tabular_" + std::to_string(k.rows) + ".txt")).string();
    {
      std::ofstream f(path);
      f << "'Many rows'\n'a' 'b' 'c'\n";
      for (int i = 1; i <= k.rows; ++i) f << i << " " << 2 * i << " " << 3 * i << "\n";
    }
    TestConsole tc;
    iocom.ipause = 0;
    auto c = std::make_unique<Caller>();
    c->fname = path;
    // Mode 1 with fname already set reads without any dialog, so no keys are scripted.
    EXPECT_EQ(c->read(1), 0);
    EXPECT_EQ(c->ndata, k.ndata);
    // Row i holds i, 2i and 3i, so the last stored row's third value is 3 times ndata.
    EXPECT_EQ(c->rdata(k.ndata, 3), 3.0f * static_cast<float>(k.ndata));
    EXPECT_EQ(has(tc.out(), lines({" The array size has been reached", " ==> the data may not have been fully read"})),
              k.warned);
    EXPECT_TRUE(has(tc.out(), " Stored   3 variables and  " + std::to_string(k.ndata) + " lines"));
    std::remove(path.c_str());
  }
}

TEST(Readreal6, InitialisationResetsTheRecord) {
  TestConsole tc;
  auto c = std::make_unique<Caller>();
  // All four caller values are set to 7 to show that initialisation ignores them and writes the
  // defaults 3, 2, 1 and 2.
  c->ndisp = c->iskip = c->ititle = c->iheader = 7;
  EXPECT_EQ(c->read(5), 0);
  EXPECT_EQ(readrealsetup.ndisp, 3);
  EXPECT_EQ(readrealsetup.iskip, 2);
  EXPECT_EQ(readrealsetup.ititle, 1);
  EXPECT_EQ(readrealsetup.iheader, 2);
  EXPECT_EQ(readrealsetup.nvar, 0);
  // A file column defaults to its own number. An array column is capped at the 13 columns, so
  // entry 42 maps to 13.
  EXPECT_EQ(readrealsetup.jfcol(42), 42);
  EXPECT_EQ(readrealsetup.jcol(42), 13);
  EXPECT_EQ(readrealsetup.namvar(12), "Variable.12");
  EXPECT_EQ(c->nvar, 0);
  EXPECT_EQ(c->namvar(3), "Variable.3");
  // The caller's names hold 10 characters, so "Variable.11" is cut to "Variable.1".
  EXPECT_EQ(c->namvar(11), "Variable.1") << "a caller's name holds 10 characters";
  EXPECT_EQ(c->namcol(13), "Nodata.13 ");
  EXPECT_EQ(tc.out(), lines({" " + kAt50, " @ subroutine readreal6  ", " @" + std::string(49, '='),
                             " INITIALIZING INPUT FILE TYPE", " " + kAt50, " @ subroutine sfheader1  ",
                             " @" + std::string(49, '='), " INITIALIZING INPUT FILE HEADER", " " + kAt50,
                             " @ subroutine scol2var   ", " @" + std::string(49, '='),
                             " INITIALIZING VARIABLES<->COLUMNS", " " + kAt50, " @ subroutine scol2var   ",
                             " @" + std::string(49, '='), " Input file not yet open", " ===> initializing header"}));
}

}  // namespace
}  // namespace qor
