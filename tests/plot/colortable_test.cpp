// The colour table: the standard table, the number of colours and its
// re-check of the colour indices, one colour's checks, and colour table
// files (free format, as many lines as a read needs).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "plot/draw.hpp"
#include "psfile_support.hpp"
#include "shell/iocom.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::TestConsole;

class ColourTable : public test::InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    TestConsole quiet;
    test::default_attributes();
    scolortable(5);
  }
  // Reads a colour file through the colour table menu (answer 300); the
  // empty lines answer the pauses, and then leave the menu (its default).
  std::string read_file_through_menu(const std::string& content) {
    std::ofstream("colours.txt") << content;
    TestConsole con("300\ncolours.txt\n" + std::string(8, '\n'));
    scolortable(2);
    return con.out();
  }
};

TEST_F(ColourTable, StandardTable) {
  EXPECT_EQ(plt2blk.ncolor, 12);
  EXPECT_EQ(plt2blk.icolorplot, 1);
  EXPECT_EQ(pltcharblk.colornam(0), "White-bk");
  EXPECT_EQ(pltcharblk.colornam(8), "Grey20  ");
  EXPECT_EQ(plt2blk.red(2), 50.0f);
  EXPECT_EQ(plt2blk.blue(4), 50.0f);
  EXPECT_EQ(plt2blk.green(12), 30.0f);
}

// A file's colours go through the checks of one colour: the index on the
// line (not its place) says which colour is set.
TEST_F(ColourTable, FileRowsAreChecked) {
  struct Case {
    const char* why;
    std::string file;
    int ncolor;
    int index;  // the colour to look at afterwards
    float r, g, b;
    const char* name;
    const char* report;  // a line of the console
  } cases[] = {
      {"the example: two colours, a quoted name", "2\n0 100 100 100 White\n1 0 0 0 Black\n2,100,0,0,'Red'\n", 2,
       2, 100, 0, 0, "Red     ", " Actually read   :    2 DATA"},
      {"20 colours: reset to 12, 13 rows read",
       "20\n" + [] {
         std::string s;
         for (int i = 0; i <= 12; ++i) s += std::to_string(i) + " 10 20 30 c" + std::to_string(i) + "\n";
         return s;
       }(),
       12, 12, 10, 20, 30, "c12     ", " ===> RESET nb of color =  12"},
      {"0 colours: one colour, two rows", "0\n0 100 100 100 W\n1 0 0 0 K\n", 1, 1, 0, 0, 0, "K       ",
       " ===> RESET nb of color =   1"},
      {"index 15 with 12 colours: mod 13 = 2",
       "12\n" + [] {
         std::string s = "15 10 20 30 Orange\n";
         for (int i = 0; i <= 12; ++i) {
           if (i != 2) s += std::to_string(i) + " 0 0 0 x\n";
         }
         return s;
       }(),
       12, 2, 10, 20, 30, "Orange  ", " ===> RESET nb of color = 2"},
      {"index 13 with 12 colours sets the background (0 is not turned into 1)",
       "12\n13 1 2 3 Bkg\n" + [] {
         std::string s;
         for (int i = 1; i <= 12; ++i) s += std::to_string(i) + " 0 0 0 x\n";
         return s;
       }(),
       12, 0, 1, 2, 3, "Bkg     ", " when nb of color  = 12"},
      {"components beyond 0..100 and a long name", "1\n0 120 -5 50 Background\n1 0 0 0 K\n", 1, 0, 100, 0, 50,
       "Backgrou", "red (%)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    {
      TestConsole quiet;
      scolortable(5);
    }
    const std::string out = read_file_through_menu(c.file);
    EXPECT_EQ(plt2blk.ncolor, c.ncolor);
    EXPECT_EQ(plt2blk.red(c.index), c.r);
    EXPECT_EQ(plt2blk.green(c.index), c.g);
    EXPECT_EQ(plt2blk.blue(c.index), c.b);
    EXPECT_EQ(pltcharblk.colornam(c.index), c.name);
    EXPECT_NE(out.find(c.report), std::string::npos) << out;
    EXPECT_NE(out.find(" Input file colours.txt is closed\n"), std::string::npos);
  }
}

// A failed read keeps what was read before it and names the read.
TEST_F(ColourTable, FailedReadsKeepWhatWasRead) {
  std::string five = "12\n";
  for (int i = 1; i <= 5; ++i) five += std::to_string(i) + " 11 22 33 n" + std::to_string(i) + "\n";
  std::string out = read_file_through_menu(five);
  EXPECT_NE(out.find(" END OF FILE REACHED UNEXPECTEDLY\n WHILE READING LINE NUMBER    7\n"), std::string::npos);
  EXPECT_EQ(plt2blk.ncolor, 12);
  EXPECT_EQ(pltcharblk.colornam(5), "n5      ");
  EXPECT_EQ(pltcharblk.colornam(6), "Magenta ");
  EXPECT_EQ(plt2blk.red(5), 11.0f);

  out = read_file_through_menu("2\n0 100 100 100 W\n1 zero 0 0 K\n");
  EXPECT_NE(out.find(" WHILE READING LINE NUMBER    3\n"), std::string::npos);
  EXPECT_EQ(out.find("END OF FILE"), std::string::npos);
  EXPECT_EQ(pltcharblk.colornam(0), "W       ");

  // a null value is no value
  out = read_file_through_menu("2\n0 100 ,, 100 W\n");
  EXPECT_NE(out.find(" WHILE READING LINE NUMBER    2\n"), std::string::npos);
}

// The menu of the number of colours: 10 then 99 applies, 98 cancels; a
// reduction re-checks the colour indices.
TEST_F(ColourTable, NumberOfColoursMenu) {
  plt2blk.fillcolor = 8;
  plt2blk.linecolor = 1;
  {
    TestConsole con("10\n4\n99\n\n");
    int n = 0;
    scolornb(n, 2);
    EXPECT_EQ(plt2blk.ncolor, 4);
    EXPECT_EQ(plt2blk.fillcolor, 3);
    EXPECT_EQ(plt2blk.linecolor, 1);
    EXPECT_NE(con.out().find(" The nb of colors has been reduced\n"), std::string::npos);
    EXPECT_NE(con.out().find(" NB of colors =   4 ==> Color plot\n"), std::string::npos);
  }
  {
    TestConsole con("10\n1\n99\n\n\n");
    int n = 0;
    scolornb(n, 2);
    EXPECT_EQ(plt2blk.icolorplot, 0);
    EXPECT_NE(con.out().find(" NB of colors =   1 ==> Black & White plot\n"), std::string::npos);
    int m = 2;
    scolornb(m, 1);
    EXPECT_EQ(plt2blk.icolorplot, 1);
  }
  {
    // mode 4 stores 4 at once; 98 keeps it and checks nothing
    TestConsole quiet;
    scolortable(5);
    plt2blk.fillcolor = 8;
    TestConsole con("98\n");
    int n = 0;
    scolornb(n, 4);
    EXPECT_EQ(plt2blk.ncolor, 4);
    EXPECT_EQ(plt2blk.fillcolor, 8);
    EXPECT_EQ(con.out().find("reduced"), std::string::npos);
  }
}

// One colour: the basic table of modes 4 and 5 follows the number of
// colours; the menu edits the proposed colour.
TEST_F(ColourTable, OneColour) {
  int n = 2;
  {
    TestConsole quiet;
    scolornb(n, 1);
  }
  TestConsole con("30\n10\n20\n30\n20\nMine\n99\n");
  int c = 1;
  std::string name;
  float r = 0, g = 0, b = 0;
  scolorrgb(c, name, r, g, b, 4);
  EXPECT_EQ(plt2blk.red(0), 100.0f);
  EXPECT_EQ(plt2blk.red(2), 50.0f);  // colours 2-4 only from four colours on
  EXPECT_EQ(plt2blk.red(1), 10.0f);
  EXPECT_EQ(plt2blk.green(1), 20.0f);
  EXPECT_EQ(plt2blk.blue(1), 30.0f);
  EXPECT_EQ(pltcharblk.colornam(1), "Mine    ");
  EXPECT_NE(con.out().find(" INITIALIZING RGB: 4 COLORS + BKG\n"), std::string::npos);
}

}  // namespace
}  // namespace qor
