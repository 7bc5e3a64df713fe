// The platform layer: the unit table's reading and opening rules, the
// saturating float-to-int helpers, the 1-based column-major arrays, the
// orderly stop and the fixed platform.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/console.hpp"
#include "platform/farray.hpp"
#include "platform/numconv.hpp"
#include "platform/platform.hpp"
#include "platform/stop.hpp"
#include "support/own_console.hpp"
#include "support/temp_dir.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

using test::run_to_stop;
using test::TempDir;
using test::TestConsole;

// 2026-12-14: a file whose lines end in a CR alone (old Mac text files) read
// as one line, so a six-event catalogue gave no data and no error.  A line
// ends at LF, CR LF or CR, in files and on the keyboard; the last line needs
// no line end.
TEST(ConsoleUnits, LinesEndAtLfCrLfOrCr) {
  struct Case {
    const char* text;
    std::vector<std::string> want;
    const char* why;
  };
  const Case cases[] = {
      {"a\nb\n\nlast", {"a", "b", "", "last"}, "LF"},
      {"a\r\nb\r\n\r\nlast\r\n", {"a", "b", "", "last"}, "CR LF"},
      {"a\rb\r\rlast\r", {"a", "b", "", "last"}, "CR alone"},
      {"a\rb\r\nc\nd", {"a", "b", "c", "d"}, "mixed"},
      {"b\r\r\n\nlast", {"b", "", "", "last"}, "CR, then CR LF, then LF: three line ends"},
      {"\r\n", {""}, "one empty line"},
      {"", {}, "no line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TempDir d;
    const std::string path = d.file("in.txt", c.text);
    TestConsole tc(c.text);
    ASSERT_EQ(unit_open(12, path, FileStatus::old_file), OpenResult::ok);
    for (int unit : {12, kKeyboardUnit}) {
      SCOPED_TRACE(unit);
      for (const std::string& w : c.want) {
        std::string line;
        ASSERT_EQ(read_line(unit, line), ReadResult::ok);
        EXPECT_EQ(line, w);
      }
      std::string line = "x";
      EXPECT_EQ(read_line(unit, line), ReadResult::end);
      EXPECT_EQ(line, "");
    }
    EXPECT_EQ(unit_name(12), path);
    EXPECT_TRUE(unit_close(12));
    EXPECT_FALSE(unit_is_open(12));
  }
}

// A CR read just before a rewind must not swallow the first line's LF.
TEST(ConsoleUnits, RewindAfterACrStartsAfresh) {
  TempDir d;
  const std::string path = d.file("in.txt", "\nfirst\r");
  TestConsole tc;
  ASSERT_EQ(unit_open(12, path, FileStatus::old_file), OpenResult::ok);
  std::string line;
  ASSERT_EQ(read_line(12, line), ReadResult::ok);
  ASSERT_EQ(read_line(12, line), ReadResult::ok);
  EXPECT_EQ(line, "first");
  ASSERT_TRUE(unit_rewind(12));
  ASSERT_EQ(read_line(12, line), ReadResult::ok);
  EXPECT_EQ(line, "") << "the empty first line is still there";
  unit_close(12);
}

TEST(ConsoleUnits, KeyboardLinesAndTheCutReader) {
  TestConsole tc("0123456789\r\nnext\n");
  std::string line;
  ASSERT_EQ(read_line_cut(kKeyboardUnit, line, 4), ReadResult::ok);
  EXPECT_EQ(line, "0123") << "cut to the width";
  ASSERT_EQ(read_line(kKeyboardUnit, line), ReadResult::ok);
  EXPECT_EQ(line, "next") << "the rest of the long line was passed over";
  EXPECT_EQ(read_line(kKeyboardUnit, line), ReadResult::end);
}

// 2026-12-14: an endless first line (a device, a binary file) held the
// program while its memory grew; past kMaxLineLength the unit gives up.
TEST(ConsoleUnits, ALineBeyondTheLimitBreaksTheUnit) {
  TempDir d;
  const std::string longest(kMaxLineLength, 'x');
  const std::string path = d.file("long.txt", longest + "\n" + longest + "y\nafter\n");
  TestConsole tc(longest + "z\nnext\n");
  ASSERT_EQ(unit_open(12, path, FileStatus::old_file), OpenResult::ok);
  std::string line;
  ASSERT_EQ(read_line(12, line), ReadResult::ok);
  EXPECT_EQ(line.size(), kMaxLineLength) << "the longest line still reads";
  EXPECT_EQ(read_line(12, line), ReadResult::error);
  EXPECT_EQ(line, "");
  EXPECT_EQ(read_line(12, line), ReadResult::error) << "nothing more from a broken unit";
  EXPECT_EQ(read_line(kKeyboardUnit, line), ReadResult::error) << "the keyboard alike";
  EXPECT_EQ(read_line(kKeyboardUnit, line), ReadResult::error);
  unit_close(12);
}

TEST(ConsoleUnits, OpeningByStatus) {
  TempDir d;
  TestConsole tc;
  const std::string existing = d.file("old.txt", "keep\n");
  struct Case {
    std::string path;
    FileStatus status;
    OpenResult expect;
    const char* why;
  };
  const Case cases[] = {
      {d.name("absent.txt"), FileStatus::old_file, OpenResult::missing, "old must exist"},
      {existing, FileStatus::new_file, OpenResult::exists, "new never overwrites"},
      {d.path().string(), FileStatus::old_file, OpenResult::failed, "a directory is no file to read"},
      {d.path().string(), FileStatus::unknown, OpenResult::failed, "nor to write"},
      {d.name("fresh.txt"), FileStatus::new_file, OpenResult::ok, "new creates"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(unit_open(55, c.path, c.status), c.expect);
    unit_close(55);
  }
  EXPECT_EQ(test::TempDir::read(existing), "keep\n");

  ASSERT_EQ(unit_open(55, existing, FileStatus::append), OpenResult::ok);
  EXPECT_EQ(unit_open(55, existing, FileStatus::append), OpenResult::unit_busy) << "one file per unit";
  EXPECT_TRUE(write_line(55, "more"));
  EXPECT_TRUE(unit_close(55));
  EXPECT_EQ(test::TempDir::read(existing), "keep\nmore\n");

  ASSERT_EQ(unit_open(55, existing, FileStatus::unknown), OpenResult::ok);
  EXPECT_TRUE(write_line(55, "new"));
  EXPECT_TRUE(unit_close(55));
  EXPECT_EQ(test::TempDir::read(existing), "new\n") << "unknown replaces";
}

// 2026-12-14: the plot file replaced any file of its name, the fault file
// just read or the command file being read among them.  It replaces only an
// earlier plot file (or nothing), and looks before it cuts anything.
TEST(ConsoleUnits, PlotFileReplacesOnlyAPlotFile) {
  TempDir d;
  TestConsole tc;
  struct Case {
    const char* content;  // nullptr: no file of the name
    OpenResult expect;
    const char* why;
  };
  const std::string binary("\x7f" "ELF\x02\x01\x00\x00\xff", 9);
  const Case cases[] = {
      {nullptr, OpenResult::ok, "a missing file is created"},
      {"", OpenResult::ok, "an empty file"},
      {"%!\n%%Pages: (atend)\n%%BoundingBox: 0 0 595 842\n", OpenResult::ok, "type 1"},
      {"%!\r\n%%Pages: (atend)\r\n", OpenResult::ok, "type 1 with CR LF line ends"},
      {"%!\n% Initialize coordinate system and scales\n", OpenResult::ok, "type 2"},
      {"%!PS-Adobe-2.0 EPSF-1.2\n%%Title: t3.ai                                             \n"
       "%%DocumentProcessColors: Black\n%%DocumentFonts: Helvetica\n",
       OpenResult::ok, "type 3, its title the name in its field"},
      {"%!\n%%Pages: (atend)", OpenResult::not_plot, "a header line without its end"},
      {"%!\r%%Pages: (atend)\r", OpenResult::not_plot, "CR alone ends no header line"},
      {"%! \n%%Pages: (atend)\n", OpenResult::not_plot, "header lines compared whole"},
      // 2026-12-15: any file starting "%!" was replaced, PostScript of
      // other programs among it.
      {"%!PS-Adobe-3.0\n%%Creator: GPL Ghostscript\n", OpenResult::not_plot, "another program's PostScript"},
      {"%!PS-Adobe-2.0 EPSF-1.2\n%%Creator:Adobe Illustrator(TM) 1.0\n%%Title: fig.ai\n",
       OpenResult::not_plot, "an Illustrator EPSF-1.2 file"},
      {"%!PS-Adobe-2.0 EPSF-1.2\n%%Title: f\n%%DocumentProcessColors: Cyan\n", OpenResult::not_plot,
       "type 3 told by its third line"},
      {"% Ready to go\n0.57 slw\n", OpenResult::ok, "an overlay, which has no header"},
      {"% Ready to go\r\n", OpenResult::ok, "an overlay with CR LF line ends"},
      {"% Ready to go", OpenResult::ok, "an overlay of that one line, no line end"},
      {"% Ready to gone\n", OpenResult::not_plot, "not the overlay's line"},
      {"'Example faults'\n'strike' 'dip' 'rake'\n30 60 -90\n", OpenResult::not_plot, "a fault file"},
      {"30\n\ncmd.txt\n", OpenResult::not_plot, "a command file"},
      {"%", OpenResult::not_plot, "one byte of a header"},
      {binary.c_str(), OpenResult::not_plot, "a binary file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::string path = d.name("p.ps");
    std::filesystem::remove(path);
    // the binary case holds a NUL: written at its full length
    if (c.content != nullptr) d.file("p.ps", c.content == binary.c_str() ? binary : std::string(c.content));
    const std::string before = TempDir::read(path);
    EXPECT_EQ(unit_open(50, path, FileStatus::replace_plot), c.expect);
    if (c.expect == OpenResult::ok) {
      EXPECT_TRUE(write_line(50, "%!"));
      EXPECT_TRUE(unit_close(50));
      EXPECT_EQ(TempDir::read(path), "%!\n") << "replaced whole";
    } else {
      EXPECT_FALSE(unit_is_open(50));
      EXPECT_EQ(TempDir::read(path), before) << "kept byte for byte";
    }
  }
  EXPECT_EQ(unit_open(50, d.path().string(), FileStatus::replace_plot), OpenResult::failed) << "a directory";
  ASSERT_EQ(unit_open(50, "/dev/null", FileStatus::replace_plot), OpenResult::ok) << "a device opens as before";
  EXPECT_TRUE(unit_close(50));
}

std::vector<std::string> listing(const TempDir& d) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(d.path())) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// 2026-12-15: a fault, tensor or results file whose write failed stayed cut
// under its name, and a later read took it for a smaller data set.  A new
// file is written beside its name and renamed over it at the close; a
// failed write leaves nothing, or what the last checkpoint held.
TEST(ConsoleUnits, NewFilesGetTheirNameOnlyWhole) {
  TempDir d;
  TestConsole tc;
  const std::string path = d.name("w.txt");
  struct Case {
    bool checkpoint;  // a checkpoint after the first line
    bool fail;        // the second line's write fails
    CloseResult expect;
    const char* left;  // nullptr: no file
    const char* why;
  };
  const Case cases[] = {
      {false, false, CloseResult::ok, "one\ntwo\n", "written whole"},
      {true, false, CloseResult::ok, "one\ntwo\n", "a checkpoint changes nothing then"},
      {false, true, CloseResult::nothing_left, nullptr, "a first write that fails leaves nothing"},
      {true, true, CloseResult::earlier_only, "one\n", "a later one leaves the checkpoint's length"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_EQ(unit_open(55, path, FileStatus::new_file), OpenResult::ok);
    EXPECT_EQ(listing(d), (std::vector<std::string>{"w.txt", "w.txt.qor-tmp-1"})) << "the name is taken at once";
    EXPECT_EQ(TempDir::read(path), "");
    EXPECT_TRUE(write_line(55, "one"));
    if (c.checkpoint) {
      EXPECT_TRUE(unit_checkpoint(55));
    }
    EXPECT_TRUE(write_line(55, "two"));
    if (c.fail) unit_fail(55);
    EXPECT_EQ(unit_finish(55), c.expect);
    if (c.left != nullptr) {
      EXPECT_EQ(listing(d), std::vector<std::string>{"w.txt"});
      EXPECT_EQ(TempDir::read(path), c.left);
    } else {
      EXPECT_TRUE(listing(d).empty());
    }
    std::filesystem::remove(path);
  }

  // The mode of a new file: 0666 less the umask.
  const mode_t mask = ::umask(027);
  ASSERT_EQ(unit_open(55, path, FileStatus::new_file), OpenResult::ok);
  ::umask(mask);
  EXPECT_TRUE(unit_close(55));
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
  std::filesystem::remove(path);

  // A temporary name that exists is passed over and kept; a name too long
  // for a suffix gets the short temporary name.
  d.file("w.txt.qor-tmp-1", "someone's");
  const std::string longer = d.name(std::string(250, 'n'));
  ASSERT_EQ(unit_open(55, path, FileStatus::new_file), OpenResult::ok);
  ASSERT_EQ(unit_open(56, longer, FileStatus::new_file), OpenResult::ok);
  EXPECT_EQ(listing(d), (std::vector<std::string>{std::string(250, 'n'), "qor-tmp-1", "w.txt", "w.txt.qor-tmp-1",
                                                  "w.txt.qor-tmp-2"}));
  unit_fail(55);
  unit_fail(56);
  // The name taken changes hands before the close: the other file stays.
  std::filesystem::remove(path);
  d.file("w.txt", "another file\n");
  EXPECT_EQ(unit_finish(55), CloseResult::nothing_left);
  EXPECT_EQ(unit_finish(56), CloseResult::nothing_left);
  EXPECT_EQ(listing(d), (std::vector<std::string>{"w.txt", "w.txt.qor-tmp-1"}));
  EXPECT_EQ(TempDir::read(path), "another file\n");
  EXPECT_EQ(TempDir::read(d.name("w.txt.qor-tmp-1")), "someone's");
}

// 2026-12-15: a file whose output was announced complete, kept open, lost
// it when its rename failed at the close (the name replaced by a folder
// meanwhile).  The output stays under the temporary name, which the close
// gives with the folder of the name; nothing announced is still removed.
// Output written whole says only its name failed (not_named); output cut
// back to its checkpoint by a later failed write says it was cut
// (kept_aside).
TEST(ConsoleUnits, OutputThatCannotTakeItsNameIsKept) {
  TempDir d;
  TestConsole tc;
  const std::string path = d.name("w.txt");
  struct Case {
    bool completed;   // a checkpoint after the first line
    bool later_fail;  // a second line whose write fails
    CloseResult want;
    const char* why;
  };
  const Case cases[] = {
      {true, false, CloseResult::not_named, "output whole, only the rename failed"},
      {true, true, CloseResult::kept_aside, "output cut back to the checkpoint"},
      {false, false, CloseResult::nothing_left, "nothing announced"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_EQ(unit_open(55, path, FileStatus::new_file), OpenResult::ok);
    EXPECT_TRUE(write_line(55, "one"));
    if (c.completed) {
      EXPECT_TRUE(unit_checkpoint(55));
    }
    if (c.later_fail) {
      EXPECT_TRUE(write_line(55, "two, cut"));
      unit_fail(55);
    }
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    std::string kept = "?";
    EXPECT_EQ(unit_finish(55, &kept), c.want);
    if (c.completed) {
      EXPECT_EQ(kept, path + ".qor-tmp-1");
      EXPECT_EQ(TempDir::read(kept), "one\n");
      EXPECT_EQ(listing(d), (std::vector<std::string>{"w.txt", "w.txt.qor-tmp-1"}));
    } else {
      EXPECT_EQ(listing(d), std::vector<std::string>{"w.txt"}) << "the folder alone";
    }
    std::filesystem::remove_all(path);
    std::filesystem::remove(path + ".qor-tmp-1");
  }
}

// 2026-12-15: a rewrite of the settings file that failed left it empty.  It
// is replaced whole, with its permissions, or not at all; a symbolic link is
// written through in place.
TEST(ConsoleUnits, RewriteReplacesWholeOrNotAtAll) {
  TempDir d;
  TestConsole tc;
  const std::string path = d.name("k.txt");
  for (const bool fail : {true, false}) {
    SCOPED_TRACE(fail ? "a failed write" : "written whole");
    d.file("k.txt", "old\n");
    std::filesystem::permissions(path, std::filesystem::perms(0604));
    ASSERT_EQ(unit_open(50, path, FileStatus::rewrite), OpenResult::ok);
    EXPECT_EQ(TempDir::read(path), "old\n") << "untouched while written";
    EXPECT_TRUE(write_line(50, "new"));
    if (fail) unit_fail(50);
    EXPECT_EQ(unit_close(50), !fail);
    EXPECT_EQ(TempDir::read(path), fail ? "old\n" : "new\n");
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0604));
    EXPECT_EQ(listing(d), std::vector<std::string>{"k.txt"});
  }
  std::filesystem::remove(path);
  ASSERT_EQ(unit_open(50, path, FileStatus::rewrite), OpenResult::ok) << "a missing file is created";
  EXPECT_TRUE(write_line(50, "made"));
  EXPECT_TRUE(unit_close(50));
  EXPECT_EQ(TempDir::read(path), "made\n");

  const std::string real = d.file("real.txt", "old\n");
  const std::string link = d.name("link.txt");
  std::filesystem::create_symlink("real.txt", link);
  ASSERT_EQ(unit_open(50, link, FileStatus::rewrite), OpenResult::ok);
  EXPECT_TRUE(write_line(50, "through"));
  EXPECT_TRUE(unit_close(50));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(TempDir::read(real), "through\n");
  EXPECT_EQ(listing(d), (std::vector<std::string>{"k.txt", "link.txt", "real.txt"}));
}

// 2026-12-15: a fault file written under the settings file's name was lost at
// the next plot opening.  Whether two names name one file: by device and
// inode when the file exists (any path, any link), by the place a file
// would be created when it does not.
TEST(ConsoleUnits, NamesOfOneFile) {
  struct Case {
    const char* path;
    bool exists;  // kolam7_ini.txt is there
    bool same;
    const char* why;
  };
  const Case cases[] = {
      {"kolam7_ini.txt", true, true, "the name itself"},
      {"./kolam7_ini.txt", true, true, "through ."},
      {"sub/../kolam7_ini.txt", true, true, "through a folder and .."},
      {"hard.txt", true, true, "a hard link"},
      {"soft.txt", true, true, "a symbolic link"},
      {"sub/link.txt", true, true, "a symbolic link in another folder, relative to it"},
      {"other.txt", true, false, "another file"},
      {"sub/kolam7_ini.txt", true, false, "the same name in another folder"},
      {"absent.txt", true, false, "a file not there"},
      {"kolam7_ini.txt", false, true, "not there: the name itself"},
      {"./kolam7_ini.txt", false, true, "not there: through ."},
      {"sub/../kolam7_ini.txt", false, true, "not there: through a folder and .."},
      {"soft.txt", false, true, "not there: a link to nothing that would create it"},
      {"sub/link.txt", false, true, "not there: a link in another folder"},
      {"sub/kolam7_ini.txt", false, false, "not there: the same name in another folder"},
      {"nodir/../kolam7_ini.txt", false, false, "not there: through a folder that is not there"},
      {"kolam7_ini.txt/", false, false, "not there: a folder's name"},
      {"loop.txt", false, false, "not there: a loop of links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TempDir d;
    std::filesystem::create_directory(d.name("sub"));
    d.file("other.txt", "");
    std::filesystem::create_symlink("kolam7_ini.txt", d.name("soft.txt"));
    std::filesystem::create_symlink("../kolam7_ini.txt", d.name("sub/link.txt"));
    std::filesystem::create_symlink("loop.txt", d.name("loop.txt"));
    if (c.exists) {
      d.file("kolam7_ini.txt", "  F   1 P    2\n \n");
      std::filesystem::create_hard_link(d.name("kolam7_ini.txt"), d.name("hard.txt"));
    }
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(d.path());
    EXPECT_EQ(names_same_file(c.path, "kolam7_ini.txt"), c.same);
    EXPECT_EQ(names_same_file(d.name(c.path), d.name("kolam7_ini.txt")), c.same) << "full names";
    std::filesystem::current_path(here);
    EXPECT_EQ(names_same_file(d.name(c.path), "kolam7_ini.txt"), false) << "another current folder";
  }
}

TEST(ConsoleUnits, AFailedWriteIsReportedAtTheClose) {
  TestConsole tc;
  std::ostringstream sink;
  unit_attach_output(56, sink, "sink");
  EXPECT_TRUE(write_line(56, "fine"));
  sink.setstate(std::ios::badbit);
  EXPECT_FALSE(write_line(56, "lost"));
  EXPECT_FALSE(unit_write_ok(56));
  EXPECT_FALSE(unit_close(56));
  EXPECT_FALSE(write_line(56, "closed")) << "no unit, no write";
}

// Fortran INT and NINT on every float, with the out-of-range values and NaN
// given a defined result.
TEST(NumConv, SaturatingConversions) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float x;
    int trunc, nint;
    const char* why;
  };
  const Case cases[] = {
      {2.7f, 2, 3, "towards zero / to nearest"},
      {-2.7f, -2, -3, "negative"},
      {2.5f, 2, 3, "a half goes away from zero"},
      {-2.5f, -2, -3, "a negative half too"},
      {-0.4f, 0, 0, "small negative"},
      {2147483520.0f, 2147483520, 2147483520, "largest float below 2**31"},
      {2147483648.0f, INT_MAX, INT_MAX, "2**31 saturates"},
      {-2147483648.0f, INT_MIN, INT_MIN, "-2**31 is exact"},
      {-2147483904.0f, INT_MIN, INT_MIN, "first float below -2**31"},
      {inf, INT_MAX, INT_MAX, "+inf"},
      {-inf, INT_MIN, INT_MIN, "-inf"},
      {nan, 0, 0, "NaN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(saturating_trunc(c.x), c.trunc);
    EXPECT_EQ(saturating_nint(c.x), c.nint);
  }
  EXPECT_EQ(saturating_trunc(-2147483648.9), INT_MIN) << "double: truncates to INT_MIN";
  EXPECT_EQ(saturating_trunc(-2147483649.0), INT_MIN);
  EXPECT_EQ(saturating_trunc(2147483647.9), INT_MAX);
}

TEST(FArrays, OneBasedColumnMajor) {
  FArray2<int, 2, 3> a;
  for (int j = 1; j <= 3; ++j) {
    for (int i = 1; i <= 2; ++i) a(i, j) = 10 * i + j;
  }
  const int stored[] = {11, 21, 12, 22, 13, 23};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(a.data()[k], stored[k]) << "element " << k;
  EXPECT_EQ(a.column(2)[0], 12);
  EXPECT_EQ(a.column(2)[1], 22);
  FArray1<int, 13, 0> t;  // indexed from 0, as the data-type tables are
  t(0) = 5;
  t(12) = 7;
  EXPECT_EQ(t.data()[0], 5);
  EXPECT_EQ(t.data()[12], 7);
  FArray4<int, 3, 3, 4, 2> f;
  f(2, 3, 4, 2) = 9;
  EXPECT_EQ(&f(1, 1, 4, 2) - f.data(), 9 * (3 + 4)) << "frame (k, l) starts at 9*((l-1)*K + k-1)";
  EXPECT_EQ(f(2, 3, 4, 2), f.data()[9 * 7 + 1 + 3 * 2]);
}

#ifdef QOR_BOUNDS_CHECK
TEST(FArraysDeathTest, IndexOutsideAborts) {
  FArray1<float, 3> v;
  EXPECT_DEATH(v(0) = 1.0f, "array index 0 outside \\[1, 3\\]");
  Mat3 m;
  EXPECT_DEATH(m(1, 4) = 1.0f, "array index 4 outside \\[1, 3\\]");
}
#endif

int g_hook_runs = 0;
void count_hook() { ++g_hook_runs; }

TEST(OrderlyStop, HooksFilesStatusAndStderr) {
  TempDir d;
  TestConsole tc;
  add_stop_hook(count_hook);
  add_stop_hook(count_hook);  // added once only
  ASSERT_EQ(unit_open(55, d.name("half.txt"), FileStatus::new_file), OpenResult::ok);
  write_line(55, "written before the stop");
  g_hook_runs = 0;
  EXPECT_EQ(run_to_stop([] { orderly_stop(kExitEndOfInput); }), 2);
  EXPECT_EQ(g_hook_runs, 1);
  EXPECT_FALSE(unit_is_open(55)) << "files are closed as they are";
  EXPECT_EQ(test::TempDir::read(d.name("half.txt")), "written before the stop\n");
  EXPECT_EQ(tc.err(), " STOP\n");
}

// A stop hook that finds its file not written whole (hooks stay added for
// the whole test program: this one reports only while the flag is set).
bool g_hook_write_fails = false;
void failed_write_hook() {
  if (g_hook_write_fails) report_failed_write_at_stop({"ERROR WHILE WRITING FILE", "p.ps", "====> LOST"});
}

// 2026-12-15: a stop that finished the plot file dropped the result of its
// last writes; the end of the keyboard input then ended with status 2 and
// nothing said.  The hook's lines go to the console and the error stream
// (after the signal's line, before STOP); an end of input becomes an error's
// end, the other stops keep their status.
TEST(OrderlyStop, AFileNotWrittenWholeIsSaid) {
  const std::string lines = " ERROR WHILE WRITING FILE\n p.ps\n ====> LOST\n";
  struct Case {
    int signo;   // 0: orderly_stop(status)
    int status;
    int want;
    std::string err;
    const char* why;
  };
  const Case cases[] = {
      {0, kExitEndOfInput, kExitError, lines + " STOP\n", "end of input: an error's end"},
      {0, kExitError, kExitError, lines + " STOP\n", "a stop after an error stays one"},
      {SIGTERM, 0, 128 + SIGTERM, " RUN INTERRUPTED BY SIGNAL 15\n" + lines + " STOP\n",
       "a signal: still ended by it"},
  };
  add_stop_hook(failed_write_hook);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TestConsole tc;
    g_hook_write_fails = true;
    if (c.signo != 0) note_stop_signal(c.signo);
    EXPECT_EQ(run_to_stop([&] {
                if (c.signo != 0) stop_if_signalled();
                orderly_stop(c.status);
              }),
              c.want);
    g_hook_write_fails = false;
    EXPECT_EQ(tc.err(), c.err);
    EXPECT_EQ(tc.out(), lines) << "on the console too, with no pause";
    tc.clear();
    EXPECT_EQ(run_to_stop([] { orderly_stop(kExitEndOfInput); }), kExitEndOfInput) << "the next stop starts clean";
    EXPECT_EQ(tc.err(), " STOP\n");
  }
}

// A search cut short draws on its page before the plot file gets its
// trailer: hooks of the page stage run before those that close files,
// whatever order they were added in.
std::string g_hook_order;
void close_hook() { g_hook_order += "close "; }
void page_hook() { g_hook_order += "page "; }
void late_close_hook() { g_hook_order += "close2 "; }

TEST(OrderlyStop, PageHooksRunBeforeFileHooks) {
  TestConsole tc;
  add_stop_hook(close_hook);
  add_stop_hook(page_hook, StopStage::kFinishPage);
  add_stop_hook(late_close_hook, StopStage::kCloseFiles);
  add_stop_hook(page_hook, StopStage::kFinishPage);  // added once only
  g_hook_order.clear();
  EXPECT_EQ(run_to_stop([] { orderly_stop(kExitError); }), 1);
  EXPECT_EQ(g_hook_order, "page close close2 ");
}

// 2026-12-14: Ctrl-C, SIGTERM or SIGHUP killed the run with its plot file
// cut.  The signal is noted and acted on at the next line read, or at the
// end of a read it broke (which must not pass for the end of the input):
// the orderly stop, with the status 128 + the signal under the test handler.
TEST(StopSignals, ActedOnWhereTheRunWaits) {
  struct Case {
    int signo;
    int during;  // the keyboard line whose read the signal comes in (2: the end)
    int unit;    // the unit read next
    const char* err;
    const char* why;
  };
  const Case cases[] = {
      {SIGINT, 1, kKeyboardUnit, " RUN INTERRUPTED BY SIGNAL  2\n STOP\n", "pending before the next line is read"},
      {SIGTERM, 2, kKeyboardUnit, " RUN INTERRUPTED BY SIGNAL 15\n STOP\n",
       "a blocked read broken by the signal ends: no end of input"},
      {SIGHUP, 1, 15, " RUN INTERRUPTED BY SIGNAL  1\n STOP\n", "a command file read alike"},
      {SIGQUIT, 2, kKeyboardUnit, " RUN INTERRUPTED BY SIGNAL  3\n STOP\n", "Ctrl-\\ as Ctrl-C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    test::HookedKeyboard keys({"first", "second"}, {{c.during, [&] { note_stop_signal(c.signo); }}});
    std::istream kb(&keys);
    TestConsole tc;  // the stop handler that throws
    test::OwnConsole console(kb);
    std::istringstream cmd("5001\n5002\n");
    unit_attach_input(15, cmd, "cmd.txt");
    add_stop_hook(count_hook);
    g_hook_runs = 0;
    std::string line;
    ASSERT_EQ(read_line(kKeyboardUnit, line), ReadResult::ok);
    ASSERT_EQ(read_line(kKeyboardUnit, line), ReadResult::ok);
    EXPECT_EQ(line, "second") << "the line being read when the signal came is whole";
    EXPECT_EQ(run_to_stop([&] { read_line(c.unit, line); }), 128 + c.signo);
    EXPECT_EQ(console.err(), c.err);
    EXPECT_EQ(g_hook_runs, 1) << "the stop hooks finish the plot file";
    EXPECT_FALSE(unit_is_open(15)) << "files closed";
    EXPECT_EQ(stop_signal_pending(), 0) << "acted on once";
  }
}

// A stop hook that plays a signal coming during the stop (hooks stay added
// for the whole test program: this one notes only while the number is set).
int g_signal_in_stop = 0;
void signal_in_stop_hook() {
  if (g_signal_in_stop != 0) note_stop_signal(g_signal_in_stop);
}

// 2026-12-15: of two stop signals of different kinds that came before the
// first was acted on, the last one gave the message and the status (Ctrl-C
// then SIGHUP ended with 129).  The first one noted keeps them; one noted
// during its stop is not left pending either.
TEST(StopSignals, TheFirstSignalGivesTheWord) {
  struct Case {
    int first, later;
    bool in_stop;  // the later one comes during the stop, not before it
    const char* err;
  };
  const Case cases[] = {
      {SIGINT, SIGHUP, false, " RUN INTERRUPTED BY SIGNAL  2\n STOP\n"},
      {SIGQUIT, SIGTERM, false, " RUN INTERRUPTED BY SIGNAL  3\n STOP\n"},
      {SIGTERM, SIGINT, true, " RUN INTERRUPTED BY SIGNAL 15\n STOP\n"},
  };
  add_stop_hook(signal_in_stop_hook);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.later));
    TestConsole tc;
    note_stop_signal(c.first);
    if (c.in_stop) {
      g_signal_in_stop = c.later;
    } else {
      note_stop_signal(c.later);
    }
    EXPECT_TRUE(stop_signalled());
    EXPECT_EQ(run_to_stop([] { stop_if_signalled(); }), 128 + c.first);
    g_signal_in_stop = 0;
    EXPECT_EQ(tc.err(), c.err);
    EXPECT_EQ(stop_signal_pending(), 0) << "nothing left for a stop after it";
    EXPECT_FALSE(stop_signalled());
  }
}

// Worker threads started inside the guard inherit the stop signals blocked,
// so that a signal always reaches the main thread and breaks its read.
TEST(StopSignals, BlockedWhileTheGuardLives) {
  auto blocked = [] {
    sigset_t now;
    pthread_sigmask(SIG_BLOCK, nullptr, &now);
    return sigismember(&now, SIGINT) + sigismember(&now, SIGTERM) + sigismember(&now, SIGHUP) +
           sigismember(&now, SIGQUIT);
  };
  ASSERT_EQ(blocked(), 0);
  {
    StopSignalsBlocked guard;
    EXPECT_EQ(blocked(), 4);
    int in_thread = -1;
    std::thread([&] { in_thread = blocked(); }).join();
    EXPECT_EQ(in_thread, 4);
  }
  EXPECT_EQ(blocked(), 0) << "the old mask back";
}

// 2026-12-14: with standard output on a full disk the run ended with status 0
// and nothing on the error stream.  A console write that failed turns every
// end of the run into an error end, said on the error stream.
TEST(OrderlyStop, ConsoleOutputThatCouldNotBeWritten) {
  struct Full : std::streambuf {
    int overflow(int) override { return traits_type::eof(); }  // a disk with no room
  };
  struct Case {
    int status;  // the orderly stop's, or
    int signo;   // the signal that asked for the stop (0: none)
    bool full;
    int want;
    const char* why;
  };
  // 2026-12-15: SIGQUIT after the console's reader had gone ended with 1,
  // where SIGINT and SIGTERM keep theirs: a signal keeps its own status.
  const Case cases[] = {
      {kExitQuit, 0, false, kExitQuit, "written: the status stands"},
      {kExitQuit, 0, true, kExitError, "quit, output lost"},
      {kExitEndOfInput, 0, true, kExitError, "end of input, output lost"},
      {kExitError, 0, true, kExitError, "an error stop stays one"},
      {0, SIGQUIT, true, 128 + SIGQUIT, "SIGQUIT, output lost: its own status"},
      {0, SIGINT, true, 128 + SIGINT, "SIGINT, output lost: its own status"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // declared before the test console, so that they outlive its last flush
    Full full;
    std::ostream full_out(&full);
    std::ostringstream out, err;
    std::istringstream kb;
    TestConsole tc;
    console_attach(kb, c.full ? full_out : out, err);
    EXPECT_TRUE(write_line(kConsoleUnit, "before the disk is full") || c.full);
    if (c.signo != 0) {
      note_stop_signal(c.signo);
      EXPECT_EQ(run_to_stop([] { stop_if_signalled(); }), c.want);
    } else {
      EXPECT_EQ(run_to_stop([&] { orderly_stop(c.status); }), c.want);
    }
    const std::string interrupted =
        c.signo != 0 ? " RUN INTERRUPTED BY SIGNAL  " + std::to_string(c.signo) + "\n" : std::string();
    EXPECT_EQ(err.str(), interrupted + (c.full ? " ERROR WRITING CONSOLE OUTPUT\n STOP\n" : " STOP\n"));
    console_attach(kb, out, err);
    EXPECT_EQ(checked_exit_status(kExitQuit), kExitQuit) << "a fresh console starts clean";
  }
}

TEST(FixedPlatform, ClockAndMachine) {
  TestConsole tc;  // installs the fixed platform
  const DateTime t = clock_now();
  EXPECT_EQ(t.year, 2013);
  EXPECT_EQ(t.month, 6);
  EXPECT_EQ(t.day, 24);
  EXPECT_EQ(t.hour, 12);
  EXPECT_EQ(t.minute, 0);
  EXPECT_EQ(t.second, 40);
  EXPECT_EQ(machine_facts().os_name, "Linux");
}

// The integers are uniform over -32767..32767: counts in 64 classes of
// 1024 values (the last one short) within four standard deviations.
TEST(RandomSource, UniformOverItsRange) {
  random_seed(1);
  constexpr int kDraws = 65535 * 20;
  int counts[64] = {};
  int lo = 0, hi = 0;
  for (int i = 0; i < kDraws; ++i) {
    const int r = random_next();
    lo = r < lo ? r : lo;
    hi = r > hi ? r : hi;
    ++counts[(r + 32767) / 1024];
  }
  EXPECT_EQ(lo, -32767);
  EXPECT_EQ(hi, 32767);
  for (int k = 0; k < 64; ++k) {
    const double width = k < 63 ? 1024.0 : 65535.0 - 63 * 1024.0;
    const double p = width / 65535.0;
    const double mean = kDraws * p;
    const double sd = std::sqrt(kDraws * p * (1.0 - p));
    EXPECT_LT(std::fabs(counts[k] - mean), 4.0 * sd) << "class " << k;
  }
}

}  // namespace
}  // namespace qor
