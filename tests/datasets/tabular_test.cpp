// The tabular reader's free format: data rows, titles, column names, and the
// reading of rows into the caller's array (getfreal).  Expected numbers are
// the values the row texts write (exact in single precision, or the C++
// compiler's rounding of the same literal).
#include <gtest/gtest.h>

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

using test::TestConsole;

// Every test reads through this one unit number; each test attaches a stream or opens a file on it
// before calling a reader, which replaces whatever the previous case left on it.
constexpr int kUnit = 12;

// Reads the next line from wherever the unit now stands. After a reader returns, comparing this
// with the text's first line shows whether the reader rewound the unit.
std::string first_line(int unit) {
  std::string line;
  read_line(unit, line);
  return line;
}

// Each case reads rows of three values with free_read_reals until an outcome other than ok. It
// then checks both the rows gathered and whether reading stopped at the end of the text or at an
// error.
TEST(TabularFreeFormat, DataRows) {
  // Which of the two non-ok outcomes must end the reading loop for a case.
  enum class Last { end, error };
  struct Case {
    std::string text;
    std::vector<std::vector<float>> rows;  // the rows read before the last outcome
    Last last;
    // Shown through SCOPED_TRACE, so a failure names its case.
    const char* why;
  };
  // The short-row case traces as follows: the first row takes 1 and 2 from line one and 3 from
  // line two. The 99 on line two is dropped, and the second row is 4 5 6 from line three.
  const Case cases[] = {
      {"1 2 3\n4 5 6\n", {{1, 2, 3}, {4, 5, 6}}, Last::end, "blanks"},
      {"1,2, 3\n4 , 5 ,6\n", {{1, 2, 3}, {4, 5, 6}}, Last::end, "commas with and without blanks"},
      {"1\t2\t3\n\t4\t 5 6\t\n", {{1, 2, 3}, {4, 5, 6}}, Last::end, "tabs"},
      {"1.5d2 -2.5D-1 3E1\n", {{150.0f, -0.25f, 30.0f}}, Last::end, "d and e exponents"},
      {"+7 -.5 0.1\n", {{7.0f, -0.5f, 0.1f}}, Last::end, "signs, no digit before the point"},
      {"1 2 3\r\n4 5 6\r\n", {{1, 2, 3}, {4, 5, 6}}, Last::end, "CRLF line ends"},
      {"1 2 3\r\r\n4\r5 6\n", {{1, 2, 3}, {4, 5, 6}}, Last::end, "carriage returns inside a line"},
      {"1 2\n3 99\n4 5 6\n", {{1, 2, 3}, {4, 5, 6}}, Last::end,
       "a short row takes the rest from the next line; the next row starts on the line after"},
      {"1 2 3 4 'a label'\n5 6 7 word / ,,\n", {{1, 2, 3}, {5, 6, 7}}, Last::end,
       "values after the third are ignored, text and slash alike"},
      {"\n1 2 3\n   \n\t\n4 5 6\n\n", {{1, 2, 3}, {4, 5, 6}}, Last::end, "blank lines are passed over"},
      {"1 2 3\n4 5\n", {{1, 2, 3}}, Last::end, "a last row cut short by the end is dropped"},
      {"1 2 3\n30,,60\n", {{1, 2, 3}}, Last::error, "a null value is refused"},
      {",1,2,3\n", {}, Last::error, "a leading comma is a null value"},
      {"1/2 3\n", {}, Last::error, "a slash among the values is refused"},
      {"1 2\n/\n", {}, Last::error, "a slash on the line that completes the row"},
      {"3*1.0\n", {}, Last::error, "a repeat count is refused"},
      {"1 nan 3\n", {}, Last::error, "nan is not a number"},
      {"1 inf 3\n", {}, Last::error, "inf is not a number"},
      {"1 -Infinity 3\n", {}, Last::error, "neither is Infinity"},
      {"1 1e39 3\n", {}, Last::error, "beyond the single-precision range"},
      {"1 0x10 3\n", {}, Last::error, "hexadecimal"},
      {"1 abc 3\n", {}, Last::error, "a word"},
      {"'1' 2 3\n", {}, Last::error, "a quoted text where a number is needed"},
      {"1 . 3\n", {}, Last::error, "a point alone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // A fresh console and a fresh stream for every case, so no unread text or message carries over
    // from the case before.
    TestConsole tc;
    std::istringstream in(c.text);
    unit_attach_input(kUnit, in, "rows.txt");
    std::vector<std::vector<float>> rows;
    FreeRead r;
    for (;;) {
      // The row is refilled with -999 before each read. A value the reader failed to write would
      // then show up as -999 in the comparison, not as the previous row's value.
      std::vector<float> row(3, -999.0f);
      r = free_read_reals(kUnit, row);
      // Only rows read with ok are kept, so rows holds exactly the rows before the outcome that
      // ended the loop.
      if (r != FreeRead::ok) break;
      rows.push_back(row);
    }
    EXPECT_EQ(rows, c.rows);
    // A row left incomplete at the end of the text ends the loop with end, not error, and that row
    // is not kept.
    EXPECT_EQ(r, c.last == Last::end ? FreeRead::end : FreeRead::error);
  }
}

// An empty span asks for no values. The expected three ok reads match the text's three lines:
// blank, words, and "1".
TEST(TabularFreeFormat, ReadingNoNumberPassesOverOneLine) {
  TestConsole tc;
  std::istringstream in("\nwords only\n1\n");
  unit_attach_input(kUnit, in, "rows.txt");
  int rows = 0;
  while (free_read_reals(kUnit, std::span<float>()) == FreeRead::ok) ++rows;
  EXPECT_EQ(rows, 3) << "each row of no value is one line, blank or not";
}

// Each case reads the title from line ititle into a field of ltitle characters. It then checks the
// text, the error flag, and that the unit is back at its first line.
TEST(TabularTitle, FirstTextValueFromItsLine) {
  struct Case {
    std::string text;
    int ititle;
    int ltitle;
    std::string title;
    int ierr;
    const char* why;
  };
  const Case cases[] = {
      {"  'Title of the data set'\n'a' 'b'\n", 1, 80, "Title of the data set", 0, "quoted"},
      {"Title of the data set\n", 1, 80, "Title", 0, "unquoted: its first word"},
      {"\"Double quoted\" x\n", 1, 80, "Double quoted", 0, "double quotes delimit too"},
      {"'A title', 'names'\n", 1, 80, "A title", 0, "a comma after the title"},
      {"'CRLF title'\r\n1 2\r\n", 1, 80, "CRLF title", 0, "CRLF line end"},
      {"\n   \n'Header1' 'Header2'\n", 1, 80, "Header1", 0, "empty lines: the next value found"},
      {"''\n'b'\n", 1, 80, "", 0, "an empty quoted title"},
      {"first\n'Second line'\n", 2, 80, "Second line", 0, "title on line 2"},
      {"'A title longer than twenty'\n", 1, 20, "A title longer than ", 0, "cut to the caller's field"},
      {"", 1, 80, "Untitled", 0, "an empty file: the default, no error"},
      {"'one'\n", 3, 80, "Untitled", 0, "the file ends before the title line"},
      {"'ab'cd\n", 1, 80, "Untitled", 1, "a quoted text run into other characters is unreadable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The two newlines are keyboard input for any pause the reader makes after a message.
    TestConsole tc("\n\n");
    std::istringstream in(c.text);
    unit_attach_input(kUnit, in, "title.txt");
    // Both outputs start with values no case expects, so each must be written by the call for its
    // case to pass.
    std::string title = "junk";
    int ierr = -1;
    getftitle1(ierr, title, "title.txt", kUnit, c.ititle, 0, c.ltitle);
    // The title is compared padded to the field width. For example, the long title is cut to
    // exactly 20 characters, trailing blank included.
    EXPECT_EQ(title, padded(c.title, c.ltitle));
    EXPECT_EQ(ierr, c.ierr);
    // A second stream over the same text gives the expected first line independently of the unit.
    // A trailing carriage return is removed because the CRLF case expects the line read back from
    // the unit without it. An empty text gives an empty expected line.
    std::istringstream again(c.text);
    std::string line1;
    std::getline(again, line1);
    if (!line1.empty() && line1.back() == '\r') line1.pop_back();
    EXPECT_EQ(first_line(kUnit), line1) << "the file is rewound";
  }
}

TEST(TabularTitle, Messages) {
  TestConsole tc("\n");
  std::istringstream in("x\n'ab'cd\n");
  unit_attach_input(kUnit, in, "bad.txt");
  std::string title;
  int ierr = 0;
  // The file name is passed with surrounding blanks, yet the expected message shows it without
  // them. The line number is printed right-aligned in a field, as in "   2 th".
  getftitle1(ierr, title, "  bad.txt ", kUnit, 2, 0, 80);
  EXPECT_EQ(ierr, 1);
  const std::string out = tc.out();
  EXPECT_NE(out.find("\n WHILE TRYING TO READ TITLE IN   2 th LINE\n ==> COULD NOT READ TITLE\n"
                     " IN INPUT FILE: bad.txt\n ==> SETTING title = Untitled\n INPUT FILE bad.txt IS REWOUND\n"),
            std::string::npos)
      << out;

  // The same stream is reused: its error state is cleared, its text replaced, and the unit rewound
  // so the next read starts at the new text.
  tc.clear();
  in.clear();
  in.str("'Good'\n");
  unit_rewind(kUnit);
  // With flag 1 and a readable title nothing is printed; the same read with flag 0 below reports
  // the title and the rewind.
  getftitle1(ierr, title, "bad.txt", kUnit, 1, 1, 80);
  EXPECT_EQ(tc.out(), "") << "an odd flag says nothing when the title was read";
  getftitle1(ierr, title, "bad.txt", kUnit, 1, 0, 80);
  EXPECT_NE(tc.out().find(" Read title from header: Good\n INPUT FILE bad.txt IS REWOUND\n"), std::string::npos);

  tc.clear();
  tc.set_keyboard("\n");
  getftitle1(ierr, title, "bad.txt", kUnit, 0, 1, 80);
  EXPECT_EQ(ierr, 0);
  EXPECT_NE(tc.out().find(" Title line nb =   0\n ==> NOT ATTEMPTING TO READ TITLE\n"
                          " Title set to default: Untitled\n INPUT FILE bad.txt UNTOUCHED\n"),
            std::string::npos)
      << "line 0: a warning at every call, whatever the flag";
}

// Each case reads nfcol column names from line iheader into a 99-entry array. It checks entries 1
// to 4 against the expected names, padded to 11 characters, or against the untouched sentinel.
TEST(TabularColumnNames, NamesFromTheirLine) {
  struct Case {
    std::string text;
    int iheader;
    int nfcol;
    std::vector<std::string> names;  // entries 1..4 after the call
    int ierr;
    const char* why;
  };
  // The sentinel marks entries the call must leave alone; it is compared as it stands, not padded.
  const std::string keep = "kept";
  const Case cases[] = {
      {"'t'\n'A' 'B' 'C'\n1 2 3\n", 2, 3, {"A", "B", "C", keep}, 0, "as many names as columns"},
      {"'t'\n'A' 'B'\n1 2 3\n", 2, 3, {"A", "B", "1", keep}, 0, "fewer names: the next line's values"},
      {"'t'\n'A' 'B' 'C' 'D'\n", 2, 2, {"A", "B", keep, keep}, 0, "more names: the extra ignored"},
      {"'t'\n'ABCDEFGHIJKLMN' 'Short name'\n", 2, 2, {"ABCDEFGHIJK", "Short name", keep, keep}, 0,
       "cut to 11 characters"},
      {"'t'\nA,B\tC\r\n", 2, 3, {"A", "B", "C", keep}, 0, "unquoted, commas, tabs, CRLF"},
      {"'t'\n'A'\n", 2, 3, {"A", "File.col.2", "File.col.3", keep}, 0, "the file ends: defaults after"},
      {"'t'\n'A' 'B'cd\n", 2, 2, {"A", "File.col.2", keep, keep}, 1, "an unreadable name line"},
      {"'t'\n'A' 'B'\n", 0, 2, {"File.col.1", "File.col.2", keep, keep}, 0, "line 0: defaults"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TestConsole tc("\n\n");
    std::istringstream in(c.text);
    unit_attach_input(kUnit, in, "names.txt");
    // The array is indexed from 1 through nam(j), and the span passed to the reader covers all 99
    // entries.
    FArray1<std::string, 99> nam;
    nam.fill(keep);
    int ierr = -1;
    getfnamcol(ierr, std::span<std::string>(nam.data(), 99), 99, c.nfcol, "names.txt", kUnit, c.iheader, 0);
    for (int j = 1; j <= 4; ++j) {
      const std::string& want = c.names[static_cast<std::size_t>(j - 1)];
      EXPECT_EQ(nam(j), want == keep ? keep : padded(want, 11)) << "column " << j;
    }
    EXPECT_EQ(ierr, c.ierr);
    if (c.iheader >= 1) {
      EXPECT_EQ(first_line(kUnit), "'t'") << "the file is rewound";
    }
  }
}

// getfreal with a set-up written straight into the record.
struct RowsFixture : ::testing::Test {
  void SetUp() override {
    readrealsetup = Readrealsetup{};
    readrealsetup.iskip = 2;
    readrealsetup.ititle = 1;
    readrealsetup.iheader = 2;
    readrealsetup.nvar = 3;
    for (int k = 1; k <= 3; ++k) {
      readrealsetup.jcol(k) = k;
      readrealsetup.jfcol(k) = k;
    }
    readrealsetup.nfcol = 3;
    // Every cell starts at -1, so a cell the reader did not write is told apart from one it
    // filled.
    rdata.fill(-1.0f);
  }
  // A flat span of all 20 by 4 cells, passed with the dimensions 20 and 4.
  std::span<float> data() { return std::span<float>(rdata.data(), 20 * 4); }
  FArray2<float, 20, 4> rdata;
};

TEST_F(RowsFixture, AWordAmongNumbersKeepsTheRowsBeforeIt) {
  TestConsole tc("\n");
  const std::string path = QOR_TEST_DATA_DIR "/tabular/word_line5.txt";
  ASSERT_EQ(unit_open(kUnit, path, FileStatus::old_file), OpenResult::ok);
  // ndata starts at 77 so that the check below shows the failure left it unwritten.
  int ierr = -1, ndata = 77, ncol = -1;
  getfreal(ierr, ndata, ncol, data(), 20, 4, path, kUnit, 0);
  EXPECT_EQ(ierr, 1);
  EXPECT_EQ(ndata, 77) << "unchanged after a failure";
  EXPECT_EQ(rdata(1, 1), 10.0f);
  EXPECT_EQ(rdata(2, 3), 31.0f);
  EXPECT_EQ(rdata(3, 1), -1.0f) << "the failed row is not stored";
  const std::string out = tc.out();
  // The row number in the message counts data lines after the skipped ones; the message also
  // reports the rewind.
  EXPECT_NE(out.find("\n WHILE READING   3 th DATA LINE\n IN FILE: " + path + "\n input file " + path +
                     " rewound\n"),
            std::string::npos)
      << out;
  EXPECT_TRUE(unit_is_open(kUnit)) << "left open for the recovery menu";
  // The unit is rewound to the file's first line, its title.
  EXPECT_EQ(first_line(kUnit), "'Word among numbers'");
}

TEST_F(RowsFixture, RowsIntoTheirColumns) {
  TestConsole tc;
  // variable 1 <- file column 3 into array column 4; variable 2 <- file
  // column 1 into array column 2; array columns 1 and 3 are not touched
  readrealsetup.nvar = 2;
  readrealsetup.jfcol(1) = 3;
  readrealsetup.jcol(1) = 4;
  readrealsetup.jfcol(2) = 1;
  readrealsetup.jcol(2) = 2;
  readrealsetup.nfcol = 3;
  // Two data rows follow the title and names lines. The quoted label after the fourth value and
  // the trailing blank line are not stored.
  std::istringstream in("'t'\n'a' 'b' 'c'\n1 2 3\n4 5 6 'lab'\n\n");
  unit_attach_input(kUnit, in, "m.txt");
  int ierr = -1, ndata = 0, ncol = 0;
  // Called with 1 as the last argument, unlike the failure test above, which passes 0 and finds
  // the unit still open.
  getfreal(ierr, ndata, ncol, data(), 20, 4, "m.txt", kUnit, 1);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ndata, 2);
  EXPECT_EQ(ncol, 4);
  EXPECT_EQ(rdata(1, 4), 3.0f);
  EXPECT_EQ(rdata(2, 4), 6.0f);
  EXPECT_EQ(rdata(1, 2), 1.0f);
  EXPECT_EQ(rdata(2, 2), 4.0f);
  EXPECT_EQ(rdata(1, 1), -1.0f);
  EXPECT_EQ(rdata(1, 3), -1.0f);
  EXPECT_FALSE(unit_is_open(kUnit)) << "closed after the read";
  EXPECT_NE(tc.out().find("\n Stored   2 variables and     2 lines\n input file m.txt closed\n"),
            std::string::npos)
      << tc.out();
}

// Variable 3 asks for array column 6 of a 4-column array. The reader lowers it to 4, records the
// change in the set-up, stores the row there, and returns error code 2.
TEST_F(RowsFixture, AnArrayColumnBeyondTheArrayIsLowered) {
  TestConsole tc("\n");
  readrealsetup.jcol(3) = 6;
  std::istringstream in("'t'\n'a'\n1 2 3\n");
  unit_attach_input(kUnit, in, "m.txt");
  int ierr = -1, ndata = 0, ncol = 0;
  getfreal(ierr, ndata, ncol, data(), 20, 4, "m.txt", kUnit, 1);
  EXPECT_EQ(ierr, 2);
  EXPECT_EQ(ndata, 1);
  EXPECT_EQ(ncol, 4);
  EXPECT_EQ(readrealsetup.jcol(3), 4);
  EXPECT_EQ(rdata(1, 4), 3.0f);
  EXPECT_NE(tc.out().find(" array col nb to fill   =   6\n max array col nb       =   4\n"
                          " ==> RESET array col nb =   4\n"),
            std::string::npos);
}

TEST(TabularRows, TheNumberOfABadRowBeyond999IsShownWhole) {
  // three columns of 3 characters would show "***": the row number is what
  // the user needs to mend the file, so it is written whole
  TestConsole tc("\n");
  // Not a fixture, so the record is reset here: no lines are skipped, and the single variable goes
  // from file column 1 to array column 1.
  readrealsetup = Readrealsetup{};
  readrealsetup.iskip = 0;
  readrealsetup.ititle = 1;
  readrealsetup.nvar = 1;
  readrealsetup.jcol(1) = 1;
  readrealsetup.jfcol(1) = 1;
  readrealsetup.nfcol = 1;
  std::string text;
  for (int i = 1; i <= 1000; ++i) text += i == 1000 ? "x\n" : std::to_string(i) + "\n";
  std::istringstream in(text);
  unit_attach_input(kUnit, in, "long.txt");
  std::vector<float> rdata(2000, 0.0f);
  int ierr = -1, ndata = 0, ncol = 0;
  getfreal(ierr, ndata, ncol, rdata, 2000, 1, "long.txt", kUnit, 1);
  EXPECT_EQ(ierr, 1);
  // Index 998 is the 999th row, the last one read before the bad line, holding 999.
  EXPECT_EQ(rdata[998], 999.0f);
  EXPECT_NE(tc.out().find("\n WHILE READING 1000 th DATA LINE\n"), std::string::npos);
}

// Five lines to skip in a three-line file leave nothing to read. This gives no error, and ndata
// goes from 9 to 0.
TEST_F(RowsFixture, HeaderLinesBeyondTheFileGiveNoRows) {
  TestConsole tc;
  readrealsetup.iskip = 5;
  std::istringstream in("'t'\n'a'\n1 2 3\n");
  unit_attach_input(kUnit, in, "m.txt");
  int ierr = -1, ndata = 9, ncol = 0;
  getfreal(ierr, ndata, ncol, data(), 20, 4, "m.txt", kUnit, 0);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ndata, 0);
  EXPECT_NE(tc.out().find(" Actually read   :     0 lines\n"), std::string::npos);
}

}  // namespace
}  // namespace qor
