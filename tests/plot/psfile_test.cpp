// The plot file: the settings file and its dialogue, the header and prolog of
// each type, closing, pages, the stop hook and write failures.  Each test runs
// in a fresh folder (the settings file lives in the working directory), and
// every plot file written goes through Ghostscript.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/stop.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "psfile_support.hpp"
#include "shell/iocom.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::read_file;
using test::split_lines;
using test::TestConsole;
using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

class PlotFile : public test::InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    TestConsole quiet;
    scolortable(5);
    iocom.iplotopen = 0;
  }
  void TearDown() override {
    iocom.iplotopen = 0;
    InTempDir::TearDown();
  }
  // Opens `name` with the keyboard answers given (the settings question
  // first), then closes it with one more line.
  static std::string open_and_close(std::string name, int width = 0) {
    plinit(name, 2, width);
    plend();
    return name;
  }
  static void write(const std::string& file, const std::string& text) { std::ofstream(file) << text; }
  static Lines file_lines(const std::string& file) { return split_lines(read_file(file)); }
};

const char* const kDefaultRecord = "  F   1 P    2";

// The settings file as read at the opening: the listing shows what was read,
// and a file that was missing or unreadable is written after the question.
TEST_F(PlotFile, SettingsFileIsReadInItsColumns) {
  struct Case {
    const char* why;
    const char* content;  // nullptr: no settings file
    const char* overlay;
    const char* copies;
    const char* system;
    const char* type;
    const char* after;  // first line of the settings file afterwards
  } cases[] = {
      {"missing: defaults, file created", nullptr, "No", "  1", "Portrait", "NeWS", kDefaultRecord},
      {"defaults as written", "  F   1 P    2\n \n", "No", "  1", "Portrait", "NeWS", kDefaultRecord},
      {"landscape US, three copies, compressed", "  F   3 LUS  1\n", "No", "  3", "Landscape US Letter",
       "Compressed", "  F   3 LUS  1"},
      {"lower-case flag, A4, Illustrator", "  f 999 LA4  3\n", "No", "999", "Landscape A4", "Illustrator v.2 = 88",
       "  f 999 LA4  3"},
      {"flag after a point", " .T   1 P    2\n", "Yes", "  1", "Portrait", "NeWS", " .T   1 P    2"},
      {"type 0 opens type 2; the file is kept", "  F   1 P    0\n", "No", "  1", "Portrait", "NeWS",
       "  F   1 P    0"},
      {"type 4 opens type 2", "  F   1 P    4\n", "No", "  1", "Portrait", "NeWS", "  F   1 P    4"},
      {"an unknown orientation stays and is shown as read", "  F   1 XYZ  2\n", "No", "  1", "XYZ", "NeWS",
       "  F   1 XYZ  2"},
      {"garbage: rewritten", "garbage\n", "No", "  1", "Portrait", "NeWS", kDefaultRecord},
      {"empty file: rewritten", "", "No", "  1", "Portrait", "NeWS", kDefaultRecord},
      {"blank flag: unreadable", "      1 P    2\n", "No", "  1", "Portrait", "NeWS", kDefaultRecord},
      {"letters in the copies: unreadable", "  T   x P    2\n", "No", "  1", "Portrait", "NeWS", kDefaultRecord},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    fs::remove(kPlotSettingsFile);
    if (c.content != nullptr) write(kPlotSettingsFile, c.content);
    TestConsole con("\n\n\n");
    scolortable(5);
    open_and_close("t.ps");
    const std::string out = con.out();
    EXPECT_NE(out.find(std::string(" Overlay ?  = ") + c.overlay + "\n"), std::string::npos);
    EXPECT_NE(out.find(std::string(" # Copies   = ") + c.copies + "\n"), std::string::npos);
    EXPECT_NE(out.find(std::string(" System     = ") + c.system + "\n"), std::string::npos);
    EXPECT_NE(out.find(std::string(" PostScript = ") + c.type), std::string::npos);
    const Lines after = file_lines(kPlotSettingsFile);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after[0], c.after);
    const bool rewritten = c.content == nullptr || std::string(c.after) != std::string(c.content).substr(0, 14);
    EXPECT_EQ(out.find("kolam7_ini.txt updated or created") != std::string::npos, rewritten);
    if (rewritten) {
      EXPECT_EQ(after, (Lines{kDefaultRecord, " "}));
    }
    const std::string prelude = c.type[0] == 'I' ? "illustrator88_prelude.ps" : "";
    EXPECT_TRUE(test::gs_accepts("t.ps", prelude));
  }
}

// The dialogue: overlay, copies (bounded to what three columns hold),
// orientation (Lus is refused), type; the answers are stored for the next
// opening.
TEST_F(PlotFile, DialogueStoresTheNewDefaults) {
  TestConsole con(test::lines({"n", "", "1000", "", "3", "Lus", "la4", "1", "", ""}));
  std::string name = "t1.ps";
  plinit(name, 2);
  plend();
  const std::string out = con.out();
  EXPECT_NE(out.find("Unknown command ==> Asking again"), std::string::npos);
  EXPECT_NE(out.find("1000"), std::string::npos);
  EXPECT_EQ(file_lines(kPlotSettingsFile), (Lines{"  F   3 LA4  1", " "}));
  const Lines ps = file_lines("t1.ps");
  ASSERT_GE(ps.size(), 50u);
  EXPECT_EQ(Lines(ps.begin(), ps.begin() + 4), (Lines{"%!", "%%Pages: (atend)", "%%BoundingBox: 0 0 595 842",
                                                      "%% Define macros etc"}));
  EXPECT_EQ(ps[4], "/L {lineto} def");
  EXPECT_EQ(ps[45], "/sd {setdash} def");
  EXPECT_EQ(Lines(ps.begin() + 46, ps.begin() + 52),
            (Lines{"% Initialize coordinate system and scales", "/#copies   3 def", " 595 0 translate 90 rotate",
                   " 0.000  0.000  0.000 setrgbcolor", "% Ready to go", "%%Page:   1   1"}));
  EXPECT_TRUE(test::gs_accepts("t1.ps"));
  // three copies: three pages rendered
  ASSERT_EQ(test::gs_run("-sDEVICE=pnggray -r10 -o page%d.png t1.ps").status, 0);
  EXPECT_TRUE(fs::exists("page3.png"));
  EXPECT_FALSE(fs::exists("page4.png"));

  // the next opening proposes them
  TestConsole con2("\n\n\n");
  name = "t2.ps";
  plinit(name, 2);
  plend();
  EXPECT_NE(con2.out().find(" # Copies   =   3\n System     = Landscape A4\n PostScript = Compressed"),
            std::string::npos);
  EXPECT_EQ(con2.out().find("updated or created"), std::string::npos);
}

// The header and prolog of each type, for the orientations (a landscape
// page undoes the prolog's turn at its start; the last page leaves it undone
// before the trailer);
// the font table follows the type of the last opening.
TEST_F(PlotFile, PrologPerTypeAndOrientation) {
  struct Case {
    const char* record;
    Lines head;
    const char* font5;
    const char* prelude;
  } cases[] = {
      {"  F   1 P    2",
       {"%!", "% Initialize coordinate system and scales", "%%Pages: (atend)", "%%BoundingBox: 0 0 595 842",
        " 0.000  0.000  0.000 setrgbcolor", "% Ready to go", "%%Page:   1   1", "0.57 setlinewidth", "showpage",
        "%%End Page", "%%Trailer", "%%Pages:   1", "%%EOF"},
       "/Times-Roman",
       ""},
      {"  F   5 LUS  2",
       {"%!", "% Initialize coordinate system and scales", "%%Pages: (atend)", "%%BoundingBox: 0 0 595 842",
        " 612 0 translate 90 rotate", " 0.000  0.000  0.000 setrgbcolor", "% Ready to go", "%%Page:   1   1",
        " -90 rotate -612 0 translate", "0.57 setlinewidth", "showpage",
        "%%End Page", "%%Trailer", "%%Pages:   1", "%%EOF"},
       "/Times-Roman",
       ""},
      {"  F   1 LA4  3",
       {"%!PS-Adobe-2.0 EPSF-1.2",
        "%%Title: t.ps                                              ",
        "%%DocumentProcessColors: Black",
        "%%DocumentFonts: Helvetica",
        "%%DocumentProcSets: Adobe_packedarray 1.0 0",
        "%%DocumentProcSets: Adobe_cmykcolor 1.1 0",
        "%%DocumentProcSets: Adobe_cshow 1.1 0",
        "%%DocumentProcSets: Adobe_customcolor 1.0 0",
        "%%DocumentProcSets: Adobe_Illustrator881 1.19 0",
        "%%BoundingBox: 0 0 595 842",
        "%AI3_IncludePlacedImages",
        "%%TemplateBox:297.5 421 297.5 421",
        "%%TileBox: 10 10 585 832",
        "%%DocumentPreview: None",
        "%%EndComments",
        "%%EndProlog",
        "%%BeginSetup",
        "Adobe_cshow /initialize get exec",
        "Adobe_customcolor /initialize get exec",
        "Adobe_Illustrator881 /initialize get exec",
        "%%EndSetup",
        " 595 0 translate 90 rotate",
        " 0.00 G",
        " 0.00 g",
        " 0.000  0.000  0.000 setrgbcolor",
        " -90 rotate -595 0 translate",
        "0.57 w",
        "%%PageTrailer",
        "%%Trailer",
        "Adobe_Illustrator881 /terminate get exec",
        "Adobe_customcolor /terminate get exec",
        "Adobe_cshow /terminate get exec",
        "Adobe_packedarray /terminate get exec",
        "%%EOF"},
       "Times-Roman",
       "illustrator88_prelude.ps"},
      {"  F   1 P    1", {}, "TPP", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    write(kPlotSettingsFile, std::string(c.record) + "\n \n");
    TestConsole con("\n\n\n");
    open_and_close("t.ps", 50);
    if (!c.head.empty()) {
      EXPECT_EQ(file_lines("t.ps"), c.head);
    }
    EXPECT_EQ(psparams.fonts(5), test::padded22(c.font5));
    EXPECT_TRUE(test::gs_accepts("t.ps", c.prelude));
  }
}

// A landscape sheet holds the whole page: every page, laid out for the
// portrait A4 sheet, undoes the prolog's turn for itself, so each page of a
// landscape file is the portrait file's page.  One keyboard through every
// way a page starts and ends: a line up to the layout's top (824 pt) and a
// text, a page break, an appended drawing, an opening while open (appends),
// a new file from the page dialogue ("Next_plot"), and a stop with a path
// still open.  Judged against the same keyboard on the portrait sheet: the
// file less its turn lines is the portrait file, every page renders to the
// portrait page's bitmap, and its ink lies on the sheet (0..595 by 0..842,
// measured on a sheet 400 pt larger on every side, so nothing is cut away).
TEST_F(PlotFile, LandscapePagesAreDrawnUpright) {
  struct Case {
    const char* orient;
    int type;
    int copies;  // type 1 with two copies: each page shown twice
    const char* turn;
    const char* upright;
  } cases[] = {
      {"LA4", 1, 2, " 595 0 translate 90 rotate", " -90 rotate -595 0 translate"},
      {"LUS", 2, 1, " 612 0 translate 90 rotate", " -90 rotate -612 0 translate"},
      {"LA4", 3, 1, " 595 0 translate 90 rotate", " -90 rotate -595 0 translate"},
  };
  const std::string message = " PAGES ARE LAID OUT FOR PORTRAIT: DRAWN UPRIGHT\n";
  const auto draw = [] {
    const float x[2] = {56.7f, 538.6f}, y[2] = {59.0f, 824.0f};
    deline(x, y, 2);
    detext2(56.7f, 815.0f, "TOP OF THE PAGE");
  };
  // The keyboard's run in the current folder; its console.
  const auto run = [&](const std::string& orient, int type, int copies) {
    write(kPlotSettingsFile, "  F " + std::to_string(copies + 100).substr(1).insert(0, " ") + " " + orient + " " +
                                 std::to_string(type) + "\n \n");
    TestConsole con(test::lines({"", "", "0", "2", "", "1", "", "", ""}));
    std::string name = "u.ps";
    plinit(name, 2);
    draw();
    newpage();  // 0: a page break
    draw();
    newpage();  // 2: onto the same page
    std::string again = "v.ps";
    plinit(again, 2);  // open: a warning, and the drawing goes on
    draw();
    newpage();  // 1: closes u.ps, opens Next_plot
    draw();
    deplot(100.0f, 100.0f, 0);
    deplot(500.0f, 830.0f, 1);
    EXPECT_EQ(test::run_to_stop([] { orderly_stop(kExitError); }), kExitError);
    return con.out();
  };
  const auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.orient) + " type " + std::to_string(c.type));
    for (const char* f : {"u.ps", "Next_plot"}) fs::remove(f);
    fs::create_directory("p");
    fs::current_path("p");
    EXPECT_EQ(count(run("P  ", c.type, c.copies), message), 0);
    fs::current_path("..");
    EXPECT_EQ(count(run(c.orient, c.type, c.copies), message), 2);  // once per plot file
    std::string files = c.type == 3 ? test::shell_quoted(std::string(QOR_TEST_DATA_DIR) +
                                                               "/plot/illustrator88_prelude.ps") + " "
                                          : std::string();
    // an Illustrator file's trailer shows no page: its last page is shown
    // here (and not by Ghostscript's own way with an EPS file, which shows
    // one only where the file showed none)
    const std::string shown = c.type == 3 ? " -c showpage" : "";
    if (c.type == 3) files.insert(0, "-dNOEPS ");
    for (const std::string f : {"u.ps", "Next_plot"}) {
      SCOPED_TRACE(f);
      Lines portrait = file_lines("p/" + f), landscape = file_lines(f);
      ASSERT_FALSE(landscape.empty());
      EXPECT_EQ(landscape.back(), "%%EOF");
      Lines less = landscape;
      std::erase_if(less, [&](const std::string& l) { return l == c.turn || l == c.upright; });
      EXPECT_EQ(less, portrait);
      EXPECT_EQ(std::count(landscape.begin(), landscape.end(), c.upright), f == "u.ps" ? 2 : 1);
      // the prolog's turn, and the turn back before each break; none before
      // the trailer, so the last page's frame stays upright
      EXPECT_EQ(std::count(landscape.begin(), landscape.end(), c.turn), f == "u.ps" ? 2 : 1);
      for (const std::string dir : {"p/", "./"}) {
        ASSERT_EQ(test::gs_run("-sDEVICE=pnggray -r20 -o " + dir + "page%d.png " + files + dir + f + shown).status, 0);
      }
      const int pages_made = f == "u.ps" ? 2 : 1;
      const int shows = pages_made * c.copies;  // the bitmaps: each copy of each page
      for (int k = 1; k <= shows; ++k) {
        const std::string png = "page" + std::to_string(k) + ".png";
        ASSERT_TRUE(fs::exists(png));
        EXPECT_EQ(read_file(png), read_file("p/" + png)) << "page " << k;
      }
      EXPECT_FALSE(fs::exists("page" + std::to_string(shows + 1) + ".png"));
      for (const std::string dir : {"p/", "./"}) {
        for (int k = 1; k <= shows + 1; ++k) fs::remove(dir + "page" + std::to_string(k) + ".png");
      }
      // the bbox device measures each page once, whatever the copies
      const test::GsRun ink = test::gs_run(
          "-sDEVICE=bbox -dDEVICEWIDTHPOINTS=1395 -dDEVICEHEIGHTPOINTS=1642 -dFIXEDMEDIA -c '<< /BeginPage { pop "
          "400 400 translate } >> setpagedevice' -f " + files + f + shown,
          test::GsKeep::err);
      ASSERT_EQ(ink.status, 0);
      std::istringstream boxes(ink.output);
      int pages = 0;
      for (std::string tag; boxes >> tag;) {
        if (tag != "%%HiResBoundingBox:") continue;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        boxes >> x0 >> y0 >> x1 >> y1;
        ++pages;
        EXPECT_TRUE(x0 >= 400 && y0 >= 400 && x1 <= 400 + 595 && y1 <= 400 + 842)
            << "page " << pages << ": ink " << x0 - 400 << " " << y0 - 400 << " " << x1 - 400 << " " << y1 - 400;
        EXPECT_GT(y1, 400 + 800) << "page " << pages << " has its top";
      }
      EXPECT_EQ(pages, pages_made);
    }
  }
}

// The title line of an Illustrator file pads the name to the caller's field
// and writes a longer name whole.
TEST_F(PlotFile, IllustratorTitleTakesTheCallersField) {
  write(kPlotSettingsFile, "  F   1 P    3\n \n");
  const std::string long_name(30, 'n');
  const struct {
    std::string name;
    int width;
    std::string title;
  } cases[] = {{"Next_plot", 20, "%%Title: Next_plot           "},
               {long_name + ".ai", 20, "%%Title: " + long_name + ".ai"},
               {"x.ai", 0, "%%Title: x.ai"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestConsole con("\n\n\n");
    open_and_close(c.name, c.width);
    EXPECT_EQ(file_lines(c.name)[1], c.title);
  }
}

// An overlay of type 1 or 2 has only "% Ready to go" before the drawing; a
// type-1 overlay reads with the macro set as its prelude.  Type 3 ignores the
// flag.
TEST_F(PlotFile, OverlayHasNoHeader) {
  for (const char* record : {"  T   1 P    1", "  T   1 P    2"}) {
    SCOPED_TRACE(record);
    write(kPlotSettingsFile, std::string(record) + "\n \n");
    TestConsole con("\n\n\n");
    std::string name = "o.ps";
    plinit(name, 2);
    const float x[2] = {10, 100}, y[2] = {10, 100};
    deline(x, y, 2);
    plend();
    const Lines ps = file_lines("o.ps");
    EXPECT_EQ(ps[0], "% Ready to go");
    EXPECT_EQ(ps[1], record[13] == '1' ? "0.57 slw" : "0.57 setlinewidth");
    EXPECT_TRUE(test::gs_accepts("o.ps", record[13] == '1' ? "type1_macros.ps" : ""));
  }
  write(kPlotSettingsFile, "  T   1 P    3\n \n");
  TestConsole con("\n\n\n");
  open_and_close("o.ai");
  EXPECT_EQ(file_lines("o.ai")[0], "%!PS-Adobe-2.0 EPSF-1.2");
}

// With one colour (black and white) the opening writes no colour line.
TEST_F(PlotFile, BlackAndWhiteWritesNoColour) {
  // line, fill and text colours within the one colour left, whatever an
  // earlier test set them to, so that the reduction warns of none
  TestConsole con("\n\n\n\n");
  for (auto* set : {slinecolor, sfillcolor, stextcolor}) {
    int one = 1;
    set(one, 1);
  }
  int n = 1;
  scolornb(n, 1);
  open_and_close("bw.ps");
  for (const auto& l : file_lines("bw.ps")) EXPECT_EQ(l.find("setrgbcolor"), std::string::npos) << l;
}

TEST_F(PlotFile, OpeningTwiceAppendsAndClosingTwiceWarns) {
  TestConsole con("\n\n\n\n");
  std::string name = "a.ps";
  plinit(name, 2);
  std::string other = "b.ps";
  plinit(other, 2);
  EXPECT_NE(con.out().find("Plot file or window is already opened"), std::string::npos);
  EXPECT_NE(con.out().find("==> appending to current plot file/window"), std::string::npos);
  EXPECT_FALSE(fs::exists("b.ps"));
  plend();
  EXPECT_EQ(iocom.iplotopen, 0);
  con.clear();
  con.set_keyboard("\n");
  plend();
  EXPECT_NE(con.out().find("The plot window or file is already closed"), std::string::npos);
  EXPECT_TRUE(test::gs_accepts("a.ps"));
}

// Closing reads one line at every output level; what it holds is ignored.
TEST_F(PlotFile, ClosingReadsOneLineAtEveryLevel) {
  for (int level2 : {1, 0}) {
    SCOPED_TRACE(level2);
    TestConsole con("\n\n");
    iocom.lwito(2) = level2;
    std::string name = "c.ps";
    plinit(name, 2);
    con.clear();
    con.set_keyboard("whatever it says\n9999\n");
    plend();
    EXPECT_EQ(con.out().find("Ready to close the PostScript plot file") != std::string::npos, level2 == 1);
    EXPECT_NE(con.out().find(" The PostScript plot file is closed\n"), std::string::npos);
    std::string rest;
    std::getline(con.keyboard(), rest);
    EXPECT_EQ(rest, "9999");
  }
}

// The page dialogue: 0 breaks the page, 1 closes the file and opens
// "Next_plot", 2 appends.
TEST_F(PlotFile, PageDialogue) {
  TestConsole con("\n\n");
  std::string name = "p.ps";
  plinit(name, 2);
  con.set_keyboard(test::lines({"0", "2", "1", "", "", ""}));
  newpage();
  EXPECT_EQ(psparams.ipspage, 2);
  newpage();
  EXPECT_EQ(psparams.ipspage, 2);
  newpage();
  EXPECT_EQ(iocom.iplotopen, 1);
  EXPECT_EQ(unit_name(kPlotUnit), "Next_plot");
  const Lines p = file_lines("p.ps");
  EXPECT_EQ(p[p.size() - 2], "%%Pages:   2");
  con.set_keyboard("\n");
  plend();
  EXPECT_TRUE(test::gs_accepts("p.ps"));
  EXPECT_TRUE(test::gs_accepts("Next_plot"));
}

// Every stop finishes an open plot file: the trailer without the closing
// dialogue, and the flag cleared.
TEST_F(PlotFile, StopFinishesTheOpenFile) {
  for (int type : {2, 3}) {
    SCOPED_TRACE(type);
    write(kPlotSettingsFile, "  F   1 P    " + std::to_string(type) + "\n \n");
    TestConsole con("\n\n");
    std::string name = "s.ps";
    plinit(name, 2);
    deplot(0, 0, 0);
    deplot(100, 100, 1);
    con.clear();
    EXPECT_EQ(test::run_to_stop([] { orderly_stop(kExitError); }), kExitError);
    EXPECT_EQ(iocom.iplotopen, 0);
    EXPECT_EQ(con.out().find("CR = Return"), std::string::npos);
    const Lines p = file_lines("s.ps");
    EXPECT_EQ(p.back(), "%%EOF");
    EXPECT_EQ(p[p.size() - (type == 2 ? 6 : 8)], type == 2 ? "stroke" : "S");
    EXPECT_TRUE(test::gs_accepts("s.ps", type == 3 ? "illustrator88_prelude.ps" : ""));
  }
}

// A failed write is reported at the closing instead of the closing line.
TEST_F(PlotFile, WriteFailureIsReported) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TestConsole con("\n\n\n\n");
  std::string name = "/dev/full";
  plinit(name, 2);
  plend();
  const std::string out = con.out();
  EXPECT_NE(out.find(" ERROR WHILE WRITING FILE\n /dev/full\n ====> OUTPUT FILE IS INCOMPLETE\n"),
            std::string::npos);
  EXPECT_EQ(out.find("The PostScript plot file is closed"), std::string::npos);
  EXPECT_EQ(iocom.iplotopen, 0);
}

// A settings file that cannot be written: a warning, and the plot file opens
// with the settings of the dialogue.
TEST_F(PlotFile, UnwritableSettingsFileWarns) {
  fs::create_directory(kPlotSettingsFile);
  TestConsole con(test::lines({"n", "", "", "", "3", "", "", "", ""}));
  std::string name = "u.ai";
  plinit(name, 2);
  plend();
  const std::string out = con.out();
  EXPECT_NE(out.find(" COULD NOT WRITE kolam7_ini.txt\n ==> SETTINGS USED FOR THIS FILE ONLY\n"),
            std::string::npos);
  EXPECT_EQ(out.find("updated or created"), std::string::npos);
  EXPECT_EQ(file_lines("u.ai")[0], "%!PS-Adobe-2.0 EPSF-1.2");
}

// A label with the program's degree byte 0xA1 renders like the same label
// with the degree glyph by name (and unlike the byte's standard glyph).
TEST_F(PlotFile, DegreeByteDrawsTheDegreeSign) {
  write(kPlotSettingsFile, "  F   1 P    2\n \n");
  TestConsole con("\n\n\n");
  std::string name = "deg.ps";
  plinit(name, 2);
  int j = 1;
  stextalign(j, 1);
  detext2(100, 100, "30\xA1");
  plend();
  const std::string by_name =
      "%!\n/Helvetica findfont 14 scalefont setfont 100 100 moveto (30) show /degree glyphshow showpage\n";
  const std::string by_standard_byte =
      "%!\n/Helvetica findfont 14 scalefont setfont 100 100 moveto (30\241) show showpage\n";
  write("name.ps", by_name);
  write("byte.ps", by_standard_byte);
  const auto render = [](const std::string& in, const std::string& out) {
    return test::gs_run("-sDEVICE=pnggray -r72 -o " + out + " " + in).status == 0;
  };
  ASSERT_TRUE(render("deg.ps", "deg.png"));
  ASSERT_TRUE(render("name.ps", "name.png"));
  ASSERT_TRUE(render("byte.ps", "byte.png"));
  EXPECT_EQ(read_file("deg.png"), read_file("name.png"));
  EXPECT_NE(read_file("byte.png"), read_file("name.png"));
}

}  // namespace
}  // namespace qor
