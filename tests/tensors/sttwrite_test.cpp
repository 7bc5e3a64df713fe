// The tensor output command (main 201) as a dialogue: sttwrite0(0) with a
// scripted keyboard.  Expected axes come from the Euler angles in double
// precision (euler_axis); expected texts are the layouts of the command
// (quoted names, fixed fields each followed by a TAB, the quoted label).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "support/temp_dir.hpp"
#include "tensors/tensors.hpp"
#include "tensors_output_support.hpp"

namespace qor {
namespace {

using test::contains;
using test::count_of;
using test::lines;

// These banner rules are a blank followed by 50 characters. They frame the closing message and the
// type-zero warning below.
const std::string kAt50 = " " + std::string(50, '@');
const std::string kSlash50 = " " + std::string(50, '/');

// Angles away from the ends of their ranges.
const std::vector<test::EulerRow> kThree{
    {35.5, 20.25, 12.75, 0.25, {}, 1, "first"},
    {123.125, 47.5, -33.5, 0.5, {}, 2, "  two words  "},
    {290.0, 81.0, 64.0, 0.875, {}, 3, ""},
};

// write and read give the scripted answers as keyboard input to the output and input dialogues.
// Each succeeds only when the whole script is consumed as the test expects, which the callers
// assert.
class SttWriteTest : public test::TensorOutputTest {
 protected:
  bool write(const std::string& script) { return run(script, [] { sttwrite0(0); }); }
  bool read(const std::string& script) { return run(script, [] { sttread0(0); }); }
};

// std::stod skips the leading blanks of a fixed-width field.
double number(const std::string& field) { return std::stod(field); }

// The axes of row r written in degrees, checked against the double-precision
// axes of its Euler angles; fields f[first..first+5].
void expect_axes(const std::vector<std::string>& f, std::size_t first, const test::EulerRow& r) {
  // Axis k takes the two fields starting at first + 2(k-1), azimuth then plunge. So S3 reads
  // f[first+4] and f[first+5]. The angle between the written and exact axis must be under 0.001
  // degree.
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const auto at = first + static_cast<std::size_t>(2 * (k - 1));
    const test::V3 want = test::euler_axis(r.theta, r.phi, r.psi, k);
    const test::V3 got = test::line_vector(number(f[at]), number(f[at + 1]));
    EXPECT_LT(test::line_angle_deg(want, got), 0.001);
  }
}

// ---------------------------------------------------------------------------
// Every layout: names line, field widths, values in their columns.

struct LayoutCase {
  int type;          // the set's type (an extended one is reached from id - 10)
  int format;        // menu index
  std::string suffix;
  std::vector<std::string> names;  // without 'label'
};

// Field widths by column name (decimals: 3 for 8, 4 for 11, none for ints).
int width_of(const std::string& name) {
  if (name == "x-long" || name == "y-lat" || name == "z-depth") return 11;
  if (name == "id" || name == "Svqual") return 4;
  if (name == "iSv") return 2;
  return 8;
}

// The six axis columns run S1 to S3, each azimuth before its plunge. This is the order expect_axes
// assumes.
const std::vector<std::string> kAxNames{"S1.azimuth", "S1.plunge", "S2.azimuth", "S2.plunge", "S3.azimuth", "S3.plunge"};

// The parts are concatenated in order to give the expected names line.
std::vector<std::string> names(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST_F(SttWriteTest, EveryLayoutHasItsColumnsWidthsAndSuffix) {
  const std::vector<std::string> eur0{"theta", "phi", "psi", "r0"};
  const std::vector<std::string> eu{"theta", "phi", "psi"};
  const std::vector<std::string> sh{"AzShmax", "iSv", "Svqual", "id"};
  // Each case pairs a type with a menu format index and the file-name suffix that format proposes.
  // Format 1 writes Euler angles first, and format 2 writes axes first for the types that have it.
  const std::vector<LayoutCase> cases{
      {200, 1, "_3eu1r.txt", names({eur0, {"id"}, kAxNames})},
      {250, 2, "_3ap1r.txt", names({kAxNames, {"r0", "id"}, eu})},
      {252, 1, "_3eu1r2c.txt", names({eur0, {"x-long", "y-lat", "id"}, kAxNames})},
      {202, 2, "_3ap1r2c.txt", names({kAxNames, {"r0", "x-long", "y-lat", "id"}, eu})},
      {253, 1, "_3eu1r3c.txt", names({eur0, {"x-long", "y-lat", "z-depth", "id"}, kAxNames})},
      {260, 1, "_3eu1sh.txt", names({eur0, kAxNames, sh})},
      {212, 1, "_3eu1r2csh.txt", names({eur0, {"x-long", "y-lat"}, kAxNames, sh})},
      {263, 1, "_3eu1r3csh.txt", names({eur0, {"x-long", "y-lat", "z-depth"}, kAxNames, sh})},
  };
  // One row with three coordinates serves every type. Types with fewer coordinates simply do not
  // write the later ones.
  const test::EulerRow row{10.0, 20.0, 30.0, 0.25, {-12.5, 45.25, 7.5}, 7, "lab one"};
  test::TempDir dir;
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.type * 10 + c.format);
    // The remainder modulo 50 separates extended ids from basic ones. For example, 212 % 50 is 12
    // (extended), 253 % 50 is 3 (basic) and 260 % 50 is 10 (extended).
    const bool extended = c.type % 50 >= 10;  // 210..213, 260..263
    const int basic = extended ? c.type - 10 : c.type;
    test::load_euler(basic, {row}, "/some/where/set.txt");
    if (extended) {
      int id = c.type;
      stttype(id, 11);
      ASSERT_EQ(sttblk1.lshsvstt, 1);
      // AzShmax is stored in radians, so 12.5 degrees is written back below as "  12.500".
      sttblk1.rstt(1, sttblk1.jsttacol(sttblk1.ivshstt(1))) = rad(12.5f);
      sttblk1.istt(1, sttblk1.jsttacol(sttblk1.ivshstt(2))) = 3;
      sttblk1.istt(1, sttblk1.jsttacol(sttblk1.ivshstt(3))) = 1;
    }
    // Each case writes to its own file, so no case appends to an earlier one.
    const std::string path = dir.name("out_" + std::to_string(c.type) + "_" + std::to_string(c.format));
    con.clear();
    // The format index is kept from one visit to the next: always chosen.
    ASSERT_TRUE(write(std::to_string(c.format) + "\n0\n" + path + "\n\n\n"));
    // The name proposed: the base name of the set's file and the suffix.
    EXPECT_TRUE(contains(con.out(), " Default = set.txt" + c.suffix + "\n"));

    // The single tensor gives three lines: title, names, one row.
    const std::vector<std::string> file = test::file_lines(test::TempDir::read(path));
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(file[0], " 'three tensors'");
    // The names line starts with a blank, and each name is quoted and followed by a TAB. 'label'
    // comes last with no TAB after it.
    std::string want = " ";
    for (const auto& n : c.names) want += "'" + n + "'\t";
    EXPECT_EQ(file[1], want + "'label'");

    // A data row also opens with a blank, and its fields are split on TAB. The field count is one
    // more than the names, for the label.
    ASSERT_EQ(file[2].substr(0, 1), " ");
    const std::vector<std::string> f = test::split(file[2].substr(1), '\t');
    ASSERT_EQ(f.size(), c.names.size() + 1);
    EXPECT_EQ(f.back(), "'lab one'");
    // The width and decimal point position are checked per field. An 8-wide field with 3 decimals
    // has its point at index 4 ("  10.000"). An 11-wide field with 4 decimals has it at index 6 ("
    // -12.5000"). Integer fields have no point.
    for (std::size_t k = 0; k < c.names.size(); ++k) {
      SCOPED_TRACE(c.names[k]);
      const int w = width_of(c.names[k]);
      ASSERT_EQ(f[k].size(), static_cast<std::size_t>(w));
      const std::size_t point = f[k].find('.');
      const std::size_t want_point = w == 8 ? 4u : w == 11 ? 6u : std::string::npos;
      EXPECT_EQ(point, want_point);
    }
    // Values by column name.
    auto at = [&](const std::string& n) {
      // A missing column name is recorded as a failure, and index 0 is returned so the checks can
      // go on.
      for (std::size_t k = 0; k < c.names.size(); ++k) {
        if (c.names[k] == n) return k;
      }
      ADD_FAILURE() << "no column " << n;
      return std::size_t{0};
    };
    EXPECT_EQ(f[at("theta")], "  10.000");
    EXPECT_EQ(f[at("phi")], "  20.000");
    EXPECT_EQ(f[at("psi")], "  30.000");
    EXPECT_EQ(f[at("r0")], "   0.250") << "below 1: written with its leading zero";
    EXPECT_EQ(f[at("id")], "   7");
    expect_axes(f, at("S1.azimuth"), row);
    // Coordinate columns are checked only when the layout has them: two for the 2cc types, three
    // for the 3cc types.
    if (sttblk1.nccstt >= 2) {
      EXPECT_EQ(f[at("x-long")], "   -12.5000");
      EXPECT_EQ(f[at("y-lat")], "    45.2500");
    }
    if (sttblk1.nccstt == 3) {
      EXPECT_EQ(f[at("z-depth")], "     7.5000");
    }
    if (extended) {
      EXPECT_EQ(f[at("AzShmax")], "  12.500");
      EXPECT_EQ(f[at("iSv")], " 3");
      EXPECT_EQ(f[at("Svqual")], "   1");
    }
  }
}

TEST_F(SttWriteTest, ExtendedFormatNamesAreShownCutTo30) {
  // The set is loaded as 203 and then extended to 213, since an extended type is reached only
  // through mode 11.
  test::load_euler(213 - 10, {{10, 20, 30, 0.5, {1, 2, 3}, 1, "a"}});
  int id = 213;
  stttype(id, 11);
  // 213 has a single format, so the stale index 2 must come out as index 1 in the menu. This is
  // checked below.
  sttblk1.ifmtoutstt = 2;  // left from a type with two formats
  // "99" leaves the menu after it is printed, without writing.
  ASSERT_TRUE(write("99\n"));
  EXPECT_TRUE(contains(con.out(), " Current format name : 3(eu),r0,x,y,z,3(a,p),azsh,isv\n"));
  EXPECT_TRUE(contains(con.out(), " Current format index:    1\n"));
  // The menu entry is the format name, followed by dots and its index.
  EXPECT_TRUE(contains(con.out(), " 3(eu),r0,x,y,z,3(a,p),azsh,isv... 1\n"));
  EXPECT_EQ(sttblk1.nfmtstt, 1);
}

// ---------------------------------------------------------------------------
// Three tensors: the lines written, read back in both families.

TEST_F(SttWriteTest, ThreeTensorsReadBackAsEulerAngles) {
  test::TempDir dir;
  test::load_euler(200, kThree);
  const std::string path = dir.name("three.txt");
  // The script is: "0" writes with the current format, then the path, then one return accepts
  // closing and another leaves the menu.
  ASSERT_TRUE(write("0\n" + path + "\n\n\n"));
  const std::vector<std::string> file = test::file_lines(test::TempDir::read(path));
  ASSERT_EQ(file.size(), 5u);
  EXPECT_EQ(file[0], " 'three tensors'");
  EXPECT_EQ(file[1],
            " 'theta'\t'phi'\t'psi'\t'r0'\t'id'\t'S1.azimuth'\t'S1.plunge'\t'S2.azimuth'\t'S2.plunge'\t"
            "'S3.azimuth'\t'S3.plunge'\t'label'");
  // The first five fields of each row (the rest are the axes, checked above).
  EXPECT_EQ(file[2].substr(0, 42), "   35.500\t  20.250\t  12.750\t   0.250\t   1\t");
  // Each prefix is 42 characters: a leading blank, four 8-wide reals and one 4-wide id, each
  // followed by a TAB (1 + 4×9 + 5).
  EXPECT_EQ(file[3].substr(0, 42), "  123.125\t  47.500\t -33.500\t   0.500\t   2\t");
  EXPECT_EQ(file[4].substr(0, 42), "  290.000\t  81.000\t  64.000\t   0.875\t   3\t");
  // Labels are written quoted with their blanks trimmed ("  two words  " becomes 'two words'). An
  // empty label is written as one blank.
  EXPECT_EQ(file[2].substr(file[2].size() - 8), "\t'first'");
  EXPECT_EQ(file[3].substr(file[3].size() - 12), "\t'two words'");
  EXPECT_EQ(file[4].substr(file[4].size() - 4), "\t' '") << "a blank label is one blank";
  // Splitting after the leading blank puts the axes at fields 5 to 10, after theta, phi, psi, r0
  // and id.
  for (std::size_t i = 2; i < 5; ++i) expect_axes(test::split(file[i].substr(1), '\t'), 5, kThree[i - 2]);
  EXPECT_TRUE(contains(con.out(), " WRITING COMPLETED\n NUMBER OF SAVED DATA =      3\n"));
  EXPECT_TRUE(contains(con.out(), " output file " + path + " closed\n"));

  // Read back as 200/1 (the type loaded is 200: format 1 is ready).
  ASSERT_TRUE(read("1000\n" + path + "\n\n\n\n99\n"));
  ASSERT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 200);
  ASSERT_EQ(sttblk1.nstt, 3);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const test::EulerRow& r = kThree[static_cast<std::size_t>(i - 1)];
    // Angles are compared in degrees through var_deg, to within 0.001.
    EXPECT_NEAR(test::var_deg(i, sttblk1.iveustt(1)), r.theta, 0.001);
    EXPECT_NEAR(test::var_deg(i, sttblk1.iveustt(2)), r.phi, 0.001);
    EXPECT_NEAR(test::var_deg(i, sttblk1.iveustt(3)), r.psi, 0.001);
    EXPECT_NEAR(sttblk1.rstt(i, sttblk1.jsttacol(sttblk1.ivr0stt)), r.r0, 0.001);
  }
}

TEST_F(SttWriteTest, ValuesWiderThanTheirFieldsKeepTheirDigits) {
  // An r0 of 4e9 and coordinates of 1e7 and -2e6 do not fit F8.3 and
  // F11.4: they are written whole, never as asterisks, and read back.
  test::TempDir dir;
  // 4e9, 1e7 and -2e6 are exact in float, so the round trip can be checked for equality below.
  test::load_euler(203, {{10.0, 20.0, 30.0, 4.0e9, {1.0e7, -2.0e6, 5.0}, 7, "far"}});
  const std::string path = dir.name("wide.txt");
  ASSERT_TRUE(write("0\n" + path + "\n\n\n"));
  const std::string text = test::TempDir::read(path);
  EXPECT_EQ(text.find('*'), std::string::npos) << text;
  // The oversized values keep their full integer digits and their 3 or 4 decimals. They overflow
  // the field width instead of being replaced.
  EXPECT_TRUE(contains(text, "\t4000000000.000\t"));
  EXPECT_TRUE(contains(text, "\t10000000.0000\t-2000000.0000\t     5.0000\t"));
  ASSERT_TRUE(read("1000\n" + path + "\n\n\n\n99\n"));
  ASSERT_EQ(sttblk1.nstt, 1);
  EXPECT_EQ(sttblk1.rstt(1, sttblk1.jsttacol(sttblk1.ivr0stt)), 4.0e9f);
  EXPECT_EQ(sttblk1.rstt(1, sttblk1.jsttacol(sttblk1.ivccstt(1))), 1.0e7f);
  EXPECT_EQ(sttblk1.rstt(1, sttblk1.jsttacol(sttblk1.ivccstt(2))), -2.0e6f);
}

TEST_F(SttWriteTest, ThreeTensorsReadBackAsAxes) {
  test::TempDir dir;
  test::load_euler(200, kThree);
  const std::string path = dir.name("three_axes.txt");
  // "2" selects the axes-first format before "0" writes.
  ASSERT_TRUE(write("2\n0\n" + path + "\n\n\n"));
  const std::vector<std::string> file = test::file_lines(test::TempDir::read(path));
  ASSERT_EQ(file.size(), 5u);
  EXPECT_EQ(file[1],
            " 'S1.azimuth'\t'S1.plunge'\t'S2.azimuth'\t'S2.plunge'\t'S3.azimuth'\t'S3.plunge'\t'r0'\t'id'\t"
            "'theta'\t'phi'\t'psi'\t'label'");
  // Read back as 250/1: type selection, then the read.
  ASSERT_TRUE(read("100\n250\n99\n1000\n" + path + "\n\n\n\n99\n"));
  ASSERT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 250);
  ASSERT_EQ(sttblk1.nstt, 3);
  for (int i = 1; i <= 3; ++i) {
    const test::EulerRow& r = kThree[static_cast<std::size_t>(i - 1)];
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE(i * 10 + k);
      const test::V3 got = test::line_vector(test::az_deg(i, k), test::pl_deg(i, k));
      // Axes read back are compared to the exact axes of the original Euler angles, within 0.1
      // degree.
      EXPECT_LT(test::line_angle_deg(got, test::euler_axis(r.theta, r.phi, r.psi, k)), 0.1);
    }
    EXPECT_NEAR(sttblk1.rstt(i, sttblk1.jsttacol(sttblk1.ivr0stt)), r.r0, 0.001);
  }
}

// ---------------------------------------------------------------------------
// The file: appending, never overwriting, failures.

TEST_F(SttWriteTest, ASecondWriteWithoutClosingAppends) {
  test::TempDir dir;
  test::load_euler(200, kThree);
  const std::string path = dir.name("twice.txt");
  // Write, keep open (n); the default is now 99, so 0 is typed; the
  // warning; write, close (default Yes); a bare return leaves.
  ASSERT_TRUE(write("0\n" + path + "\nn\n0\n\n\n"));
  const std::string out = con.out();
  EXPECT_TRUE(contains(out, lines({" output file " + path + " is already opened",
                                   " ==>  data will be appended to it"})));
  EXPECT_EQ(count_of(out, " WRITING COMPLETED\n"), 2);
  // After each write the menu's default answer becomes 99.
  EXPECT_EQ(count_of(out, " Default =           99\n"), 2) << "after each write";
  const std::vector<std::string> file = test::file_lines(test::TempDir::read(path));
  // Appending gives two identical 5-line blocks in the file, title and names included.
  ASSERT_EQ(file.size(), 10u);
  EXPECT_EQ(file[5], file[0]);
  EXPECT_EQ(file[6], file[1]);
  EXPECT_EQ(file[9], file[4]);
}

TEST_F(SttWriteTest, LeavingClosesAFileKeptOpen) {
  test::TempDir dir;
  test::load_euler(200, kThree);
  const std::string path = dir.name("kept.txt");
  ASSERT_TRUE(write("0\n" + path + "\nn\n\n"));
  EXPECT_TRUE(contains(con.out(), lines({kAt50, " @ subroutine sttwrite   ", " @" + std::string(49, '='),
                                         " output file " + path + " closed", kAt50})));
  // Leaving the dialogue closes unit 56, the file kept open, and the file keeps its one 5-line
  // block.
  EXPECT_FALSE(unit_is_open(56));
  EXPECT_EQ(test::file_lines(test::TempDir::read(path)).size(), 5u);
}

TEST_F(SttWriteTest, AnExistingNameIsRefusedAndAnotherAsked) {
  test::TempDir dir;
  test::load_euler(200, kThree);
  // The existing file is refused, its content is left untouched, and the name prompt appears a
  // second time.
  const std::string old = dir.file("old.txt", "keep me\n");
  const std::string fresh = dir.name("fresh.txt");
  ASSERT_TRUE(write("0\n" + old + "\n" + fresh + "\n\n\n"));
  EXPECT_TRUE(contains(con.out(), lines({" COULD NOT OPEN FILE " + old, " ===> RETRYING"})));
  EXPECT_EQ(count_of(con.out(), " Enter stress data output file name\n"), 2);
  EXPECT_EQ(test::TempDir::read(old), "keep me\n");
  EXPECT_EQ(test::file_lines(test::TempDir::read(fresh)).size(), 5u);
}

TEST_F(SttWriteTest, TypeZeroIsRefusedWithoutMenu) {
  // With type 0 loaded, the routine prints the warning and returns without reading any answer, so
  // an empty script is enough.
  ASSERT_TRUE(write(""));
  const std::string want =
      lines({kSlash50, " ///          subroutine   sttwrite             ///",
             " ///                  WARNING                   ///", kSlash50,
             " DATA TYPE NAME = " + padded("STRESS (NONE YET)", 25), " DATA TYPE ID   =    0", " DATA TYPE INDEX=    0",
             " CANNOT WRITE THIS DATA TYPE", " ====> VERIFY DATA TYPE", " OUTPUT FILE HAS NOT BEEN WRITTEN",
             " ====> DATA ARE UNSAVED", " ====> EXITING WITHOUT SAVING DATA", kSlash50});
  EXPECT_EQ(con.out(), want);
}

TEST_F(SttWriteTest, UnknownAnswerWarnsAndTheDefaultStaysZero) {
  test::load_euler(200, kThree);
  // "7" is not a menu answer, so the menu comes back with default 0 (shown twice) and "99" leaves.
  // The format index stays 1.
  ASSERT_TRUE(write("7\n99\n"));
  EXPECT_TRUE(contains(con.out(), lines({" UNKNOWN ANSWER !", " ==> BACK TO MENU WITHOUT ACTION"})));
  EXPECT_EQ(count_of(con.out(), " Default =            0\n"), 2);
  EXPECT_EQ(sttblk1.ifmtoutstt, 1);
}

TEST_F(SttWriteTest, AFailedWriteIsReportedNeverCompleted) {
  test::TempDir dir;
  test::load_euler(200, kThree);
  const std::string path = dir.name("full.txt");
  // The second write into the file kept open fails (as on a full disk).
  test::HookedKeyboard keys({"0", path, "n", "0", "99"}, {{3, [] { unit_fail(56); }}});
  std::istream kb(&keys);
  test::OwnConsole console(kb);
  sttwrite0(0);
  const std::string text = console.out();
  // Everything after the "already opened" notice belongs to the second write.
  const std::size_t second = text.find(" is already opened");
  ASSERT_NE(second, std::string::npos);
  const std::string after = text.substr(second);
  EXPECT_EQ(count_of(after, " ERROR WHILE WRITING FILE\n " + path +
                               "\n ====> OUTPUT FILE IS INCOMPLETE\n ==> FILE KEEPS THE EARLIER OUTPUT ONLY\n"),
            1);
  EXPECT_EQ(count_of(after, "WRITING COMPLETED"), 0);
  EXPECT_EQ(count_of(after, "close output file"), 0);
  // The default shown after the failure is 0, the unit is closed, and the file holds only the
  // first write's 5 lines.
  EXPECT_EQ(count_of(after, " Default =            0\n"), 1) << "nothing saved: the default is 0 again";
  EXPECT_FALSE(unit_is_open(56));
  EXPECT_EQ(test::file_lines(test::TempDir::read(path)).size(), 5u) << "the first write, and only it";
  // The directory holds a single entry, the output file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "no temporary file";
}

// ---------------------------------------------------------------------------
// The name proposed: base name and suffix, in the current directory, never cut.

TEST_F(SttWriteTest, ABlankSetFileNameProposesABlankAndTheSuffix) {
  test::TempDir dir;
  // InDirectory makes the temporary directory current, so the proposed bare name is created there.
  test::InDirectory here(dir.path());
  // The set's file name is three blanks. The proposal is then a blank followed by the suffix, and
  // the file opens as "_3eu1r.txt".
  test::load_euler(200, kThree, "   ");
  ASSERT_TRUE(write("0\n\n\n\n"));
  EXPECT_TRUE(contains(con.out(), " New value =  _3eu1r.txt\n")) << "the proposal, taken as the default";
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "_3eu1r.txt")) << "opened without its leading blank";
  EXPECT_TRUE(contains(con.out(), " output file _3eu1r.txt closed\n"));
}

TEST_F(SttWriteTest, ALongNameIsProposedAndOpenedWhole) {
  test::TempDir dir;
  test::InDirectory here(dir.path());
  // The 60-character base plus the suffix is proposed, opened and echoed at full length, without
  // being cut.
  const std::string base(60, 'n');
  test::load_euler(202, kThree, "/far/away/" + base);
  ASSERT_TRUE(write("0\n\n\n\n"));
  const std::string name = base + "_3eu1r2c.txt";
  EXPECT_TRUE(std::filesystem::exists(dir.path() / name));
  EXPECT_TRUE(contains(con.out(), " OUTPUT FILE NAME = " + name + "\n"));
  EXPECT_TRUE(contains(con.out(), " Output file name    : " + name + "\n"));
}

}  // namespace
}  // namespace qor
