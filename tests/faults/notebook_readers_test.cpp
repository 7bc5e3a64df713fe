// The field-notebook record readers retfs2ak, retfp2ak, remfss02ak and
// rtpfs2ak on small files: layouts, end marks, the slip route chosen, the
// error codes and the blocks, and a real data set.  Expected angles follow
// from the notebook conventions by hand (see each case), or from the
// double-precision vectors of notebook_test_support.hpp.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "faults/notebook.hpp"
#include "platform/console.hpp"
#include "notebook_test_support.hpp"

namespace qor {
namespace {

using test::ddeg;
using test::drad;
using test::errors;
using test::has_line;
using test::NotebookTest;
using test::warnings;

// Unit number that open_text attaches the text to and that every helper passes to its reader, so
// the two must agree.
constexpr int kUnit = 12;
// Filled into every slot before a read. A slot still holding it afterwards was never written by
// the reader; expect_stored checks this for strike[n], the slot after the last record.
constexpr float kUntouched = -999.0f;

// Outputs of one reader call. n and ierr start at -1, so a reader that never sets them fails every
// test expecting a count or 0.
struct Read {
  std::vector<float> strike, dip, rake, bstrike, bdip;
  std::vector<int> id;
  int n = -1;
  int ierr = -1;
};

class NotebookReaders : public NotebookTest {
 protected:
  // Puts text on unit 12 as if a file had been opened.
  void open_text(const std::string& text) {
    // str() replaces the text but keeps the stream's eof and fail flags. Without clear(), a second
    // read in the same test would find the stream already at end of file and read nothing.
    in_.str(text);
    in_.clear();
    // Binds in_ to kUnit, so the reader's unit argument reaches this text.
    unit_attach_input(kUnit, in_, "notebook.txt");
  }
  // Fresh sentinel-filled arrays for each call, so no case sees values stored by an earlier one.
  static Read arrays(int nmax) {
    Read r;
    // nmax + 1 slots: with nmax 2 there are 3, and index 2 exists even after a full read, so it
    // can be checked as untouched.
    const auto m = static_cast<std::size_t>(nmax + 1);  // one more: elements beyond n stay
    r.strike.assign(m, kUntouched);
    r.dip.assign(m, kUntouched);
    r.rake.assign(m, kUntouched);
    r.bstrike.assign(m, kUntouched);
    r.bdip.assign(m, kUntouched);
    r.id.assign(m, -999);
    return r;
  }
  // retfs2ak with layout 1 (fixed columns) or 2 (tabulated); nmax defaults to 5, which the
  // six-record cases exceed.
  Read fs(const std::string& text, int iformat, int nmax = 5) {
    open_text(text);
    Read r = arrays(nmax);
    retfs2ak(r.strike, r.dip, r.rake, r.id, nmax, kUnit, r.ierr, r.n, iformat);
    return r;
  }
  // retfp2ak takes no rake array, so r.rake keeps kUntouched and can show that the slip columns
  // were ignored.
  Read fp(const std::string& text, int iformat, int nmax = 5) {
    open_text(text);
    Read r = arrays(nmax);
    retfp2ak(r.strike, r.dip, r.id, nmax, kUnit, r.ierr, r.n, iformat);
    return r;
  }
  // remfss02ak takes no format argument and fills bstrike and bdip besides the fault arrays.
  Read bed(const std::string& text, int nmax = 5) {
    open_text(text);
    Read r = arrays(nmax);
    remfss02ak(r.strike, r.dip, r.rake, r.bstrike, r.bdip, r.id, nmax, kUnit, r.ierr, r.n);
    return r;
  }
  // The argument order differs from the other readers: n before ierr, then nmax, unit and format;
  // only format 1 reads.
  Read tp(const std::string& text, int nmax = 5, int iformat = 1) {
    open_text(text);
    Read r = arrays(nmax);
    rtpfs2ak(r.strike, r.dip, r.rake, r.id, r.n, r.ierr, nmax, kUnit, iformat);
    return r;
  }
  // A fixture member, so the attached stream outlives each reader call made through it.
  std::istringstream in_;
};

// A faille line from its fields, in their columns.
std::string faille(const std::string& az, const std::string& dip, char dd, const std::string& pitch, char pq,
                   const std::string& slipaz, char typ, const std::string& id) {
  // 72 blanks, then each field overwrites its span at a 0-based offset: azimuth in columns 3-5,
  // dip 10-11, dip quadrant 17, pitch 21-22, pitch quadrant 26, slip azimuth 29-31, type 35, id
  // 70-72. Each string must have exactly its field's width, because replace() with a shorter
  // string would shift every later column.
  std::string l(72, ' ');
  l.replace(2, 3, az);
  l.replace(9, 2, dip);
  l[16] = dd;
  l.replace(20, 2, pitch);
  l[25] = pq;
  l.replace(28, 3, slipaz);
  l[34] = typ;
  l.replace(69, 3, id);
  // The fixed length lets substr() cut a record at a known column, as the cut-line cases do.
  return l + "\n";
}

// End mark: 450 in the azimuth columns 3-5.
const std::string kEnd = "  450\n";

// The data stored by an Etchecopar reader against a case's strikes, dips,
// rakes (degrees) and ids; the element after the last stays untouched.
template <class Case>
void expect_stored(const Read& r, const Case& c) {
  // Stops at the stored count, so a case lists only n values.
  for (int i = 0; i < r.n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    EXPECT_EQ(r.strike[k], c.strike[k]);
    EXPECT_EQ(r.dip[k], c.dip[k]);
    // Some expected rakes are computed in double and cast to float, hence the tolerance; strike,
    // dip and id come straight from the text and must match exactly.
    EXPECT_NEAR(r.rake[k], c.rake[k], 2e-4f);
    EXPECT_EQ(r.id[k], c.id[k]);
  }
  // Index n always exists: n is at most nmax and arrays() allocates nmax + 1 slots.
  EXPECT_EQ(r.strike[static_cast<std::size_t>(r.n)], kUntouched);
}

// -------------------------------------------------------- faille (layout 1)

TEST_F(NotebookReaders, FailleRecordOfTheWriter) {
  // Strike 30 dipping east, pitch 80 from the south-west end, normal:
  // the hanging wall goes down, 80 degrees from the strike's far end.
  const std::string rec = "   30    60     E   80   S        N" + std::string(34, ' ') + "  1\n";
  // Checks the helper's column layout against a hand-spaced literal, so the other cases can trust
  // faille().
  ASSERT_EQ(rec, faille(" 30", "60", 'E', "80", 'S', "   ", 'N', "  1"));
  const Read r = fs(rec + kEnd, 1);
  EXPECT_EQ(r.ierr, 0);
  ASSERT_EQ(r.n, 1);
  EXPECT_EQ(r.strike[0], 30.0f);
  EXPECT_EQ(r.dip[0], 60.0f);
  // Pitch 80 is counted from the end opposite the strike direction, so the angle from the strike
  // is 180 - 80 = 100; a normal fault's hanging wall goes down, which makes the rake -100.
  EXPECT_EQ(r.rake[0], -100.0f);
  EXPECT_EQ(r.id[0], 1);
  EXPECT_EQ(r.strike[1], kUntouched);
  // A clean record followed by the end mark prints nothing.
  EXPECT_EQ(con.out(), "");
}

// want_warnings and want_errors count the console's warning and error blocks. ierr is 0 for a
// clean read, 1 when data are kept but a warning or a repair was reported, and 2 when reading was
// abandoned.
TEST_F(NotebookReaders, FailleCases) {
  struct Case {
    std::string text;
    int nmax;
    int want_n, want_ierr;
    std::vector<float> strike, dip, rake;
    std::vector<int> id;
    int want_warnings, want_errors;
    const char* why;
  };
  const std::string a = faille(" 30", "60", 'E', "80", 'S', "   ", 'N', "  1");
  const std::string b = faille("210", "40", 'N', "20", 'W', "   ", 'D', " 12");
  // Worked slip-azimuth case: on strike 0 and dip 45, azimuth 45 gives a rake of atan2(sin 45, cos
  // 45 * cos 45) = atan2(0.707, 0.5), about 54.7, negated for a normal fault. On the vertical
  // plane the dip is first rewritten to 89, and the azimuth offset is 30 - 10 = 20.
  const Case cases[] = {
      {a + b + kEnd, 5, 2, 0, {30, 210}, {60, 40}, {-100, 160}, {1, 12}, 0, 0,
       "two records; 210 dipping north-west is kept, pitch 20 from its own (south-west) end, dextral"},
      {kEnd + a, 5, 0, 0, {}, {}, {}, {}, 0, 0, "450 on the first line: no data"},
      {a + b, 5, 2, 1, {30, 210}, {60, 40}, {-100, 160}, {1, 12}, 1, 0, "no 450 line: warning, data kept"},
      {a + b + kEnd, 2, 2, 0, {30, 210}, {60, 40}, {-100, 160}, {1, 12}, 1, 0,
       "exactly nmax records before 450: the array-size warning"},
      {a + b + kEnd, 1, 1, 0, {30}, {60}, {-100}, {1}, 1, 0, "more than nmax records"},
      {faille("  0", "45", 'E', " 0", ' ', " 45", 'N', "  3") + kEnd, 5, 1, 0, {0}, {45},
       {-static_cast<float>(ddeg(std::atan2(std::sin(drad(45.0)), std::cos(drad(45.0)) * std::cos(drad(45.0)))))},
       {3}, 0, 0, "pitch 0 and a blank quadrant: the slip azimuth of columns 29-31"},
      {faille("  0", "45", 'E', " 0", 'S', " 45", 'I', "  3") + kEnd, 5, 1, 0, {0}, {45}, {180}, {3}, 0, 0,
       "pitch 0 with a quadrant letter: the pitch route"},
      {"   30    60     E   80   S        N\n" + kEnd, 5, 1, 0, {30}, {60}, {-100}, {0}, 0, 0,
       "a line cut before the id: the id reads 0"},
      {a + faille(" 30", "6x", 'E', "80", 'S', "   ", 'N', "  2") + kEnd, 5, 1, 2, {30}, {60}, {-100}, {1}, 0, 1,
       "a letter in the dip field: reading abandoned"},
      {a + "  450    4x\n", 5, 1, 2, {30}, {60}, {-100}, {1}, 0, 1,
       "a 450 line whose dip field does not read: an unreadable record, not the end mark"},
      // 2026-12-14: a line cut short read as if padded with blanks ("80" cut
      // to "8" gave pitch 8).  A number cut part-way, or a line ending before
      // the pitch (or the slip azimuth that gives the slip), is unreadable.
      {a + a.substr(0, 21) + "\n" + kEnd, 5, 1, 2, {30}, {60}, {-100}, {1}, 0, 1, "a line cut inside the pitch"},
      {a + a.substr(0, 17) + "\n" + kEnd, 5, 1, 2, {30}, {60}, {-100}, {1}, 0, 1, "a line ending before the pitch"},
      {faille("  0", "45", 'E', " 0", ' ', " 45", 'N', "  3").substr(0, 30) + "\n" + kEnd, 5, 0, 2, {}, {}, {}, {}, 0,
       1, "a line cut inside the slip azimuth that gives the slip"},
      {faille(" 90", "60", 'E', "30", 'W', "   ", 'S', "  4") + kEnd, 5, 1, 1, {90}, {60}, {30}, {4}, 0, 3,
       "E contradicts strike 90: the converter's block and table, then the reader's"},
      {faille(" 90", "60", 'E', "30", 'N', "   ", 'S', "  4") + kEnd, 5, 1, 1, {90}, {60}, {30}, {4}, 0, 5,
       "the plane and the pitch both repaired"},
      {faille(" 10", "90", 'E', " 0", ' ', " 30", 'N', "  5") + kEnd, 5, 1, 1, {10}, {89},
       {-static_cast<float>(ddeg(std::atan2(std::sin(drad(20.0)), std::cos(drad(20.0)) * std::cos(drad(89.0)))))},
       {5}, 0, 3, "slip azimuth on a vertical plane: the dip becomes 89"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case counts blocks on an empty console.
    con.clear();
    const Read r = fs(c.text, 1, c.nmax);
    EXPECT_EQ(r.ierr, c.want_ierr);
    // ASSERT rather than EXPECT: expect_stored indexes the case's vectors up to r.n, and a wrong
    // count would read past their end.
    ASSERT_EQ(r.n, c.want_n);
    expect_stored(r, c);
    EXPECT_EQ(warnings(con.out()), c.want_warnings);
    EXPECT_EQ(errors(con.out()), c.want_errors) << con.out();
  }
}

TEST_F(NotebookReaders, FailleMessages) {
  const std::string a = faille(" 30", "60", 'E', "80", 'S', "   ", 'N', "  1");
  // No end mark: the end-of-file warning.
  fs(a, 1);
  EXPECT_TRUE(has_line(con.out(), " Reached end of file without 450"));
  con.clear();
  // Exactly nmax = 2 records before the end mark still prints the size warning, with the count
  // right-aligned.
  fs(a + a + kEnd, 1, 2);
  EXPECT_TRUE(has_line(con.out(), " data have not have been fully read"));
  EXPECT_TRUE(has_line(con.out(), " Stopped at max nb of data =      2"));
  con.clear();
  // The second record is unreadable, and the message counts it as data number 2.
  fs(a + "  3x\n", 1);
  EXPECT_TRUE(has_line(con.out(), " when trying to read      2 th data"));
  EXPECT_TRUE(has_line(con.out(), " Unrecoverable error"));
  EXPECT_TRUE(has_line(con.out(), " ==> ABORT FILE READING"));
  con.clear();
  // The same record as "the plane and the pitch both repaired" in FailleCases, which prints five
  // error blocks. The reader's own block still names only the azimuth conversion.
  fs(a + faille(" 90", "60", 'E', "30", 'N', "   ", 'S', "  4") + kEnd, 1);
  EXPECT_TRUE(has_line(con.out(), " in data number      2"));
  EXPECT_TRUE(has_line(con.out(), " ==> ERROR in azimuth conversion")) << "the azimuth line alone";
  EXPECT_FALSE(has_line(con.out(), " ==> ERROR in rake conversion"));
  EXPECT_TRUE(has_line(con.out(), " ==> INPUT FILE NEEDS CORRECTIONS"));
  con.clear();
  // A pitch of 95 exceeds 90, and only the rake conversion is reported.
  fs(faille(" 30", "60", 'E', "95", 'S', "   ", 'N', "  4") + kEnd, 1);
  EXPECT_TRUE(has_line(con.out(), " ==> ERROR in rake conversion"));
  con.clear();
  // Format 3 is rejected before anything is read: ierr 2 and n 0.
  const Read r = fs(a, 3);
  EXPECT_EQ(r.ierr, 2);
  EXPECT_EQ(r.n, 0);
  EXPECT_TRUE(has_line(con.out(), " incorrect format type"));
  EXPECT_TRUE(has_line(con.out(), " iformat      3"));
  EXPECT_TRUE(has_line(con.out(), " ==> NO ACTION"));
}

TEST_F(NotebookReaders, FailleReadAsBarePlanes) {
  // The slip columns hold what no fault-slip reader would take.
  std::string l = faille("150", "40", 'N', "xx", 'Q', "abc", '?', "  9");
  // The end line carries garbage in the slip columns and a blank dip, and the plane reader still
  // stops on it with ierr 0.
  const Read r = fp(l + faille("450", "  ", ' ', "xx", ' ', "abc", ' ', "   "), 1);
  EXPECT_EQ(r.ierr, 0);
  ASSERT_EQ(r.n, 1);
  // Strike 150 would dip toward 150 + 90 = 240, which contradicts the quadrant N. The reader turns
  // it to 330, which dips toward 60 (north-east), and prints no message.
  EXPECT_EQ(r.strike[0], 330.0f);
  EXPECT_EQ(r.dip[0], 40.0f);
  EXPECT_EQ(r.id[0], 9);
  EXPECT_EQ(r.rake[0], kUntouched);
  EXPECT_EQ(con.out(), "");
}

// ----------------------------------------------- tabulated (layout 2)

TEST_F(NotebookReaders, TabulatedCases) {
  struct Case {
    std::string text;
    int want_n, want_ierr;
    std::vector<float> strike, dip, rake;
    std::vector<int> id;
    int want_warnings, want_errors;
    const char* why;
  };
  // About 54.74 degrees: the rake magnitude for slip azimuth 45 on the plane 0/45. Normal gives
  // -r45; reverse gives 180 - r45, the same slip line with the other sense.
  const float r45 =
      static_cast<float>(ddeg(std::atan2(std::sin(drad(45.0)), std::cos(drad(45.0)) * std::cos(drad(45.0)))));
  // In this layout 450 reads as an azimuth: 450 - 360 = 90 dips toward 180 (S), and pitch 80 from
  // the west end gives -100, with one warning. Decimals follow the same rule: 180 - 80.5 = 99.5,
  // so the rake is -99.5. Unlike layout 1, a missing end mark prints nothing, and a record cut by
  // the end of the file is dropped silently.
  const Case cases[] = {
      {"  30.0\t  60.0\t'E'\t  80.0\t'S'\t'N'\t  1\n 210 40 N 20 W D 12\n", 2, 0, {30, 210}, {60, 40},
       {-100, 160}, {1, 12}, 0, 0, "the writer's form, and bare letters"},
      {"30,60,'E',80,'S','N',1\n", 1, 0, {30}, {60}, {-100}, {1}, 0, 0, "commas"},
      {"\n30 60 E\n\n 80 S\n N 1 trailing words\n210 40 N 20 W D 12\n", 2, 0, {30, 210}, {60, 40}, {-100, 160},
       {1, 12}, 0, 0, "a record over several lines, empty lines passed over, the rest of its last line ignored"},
      {"30.5 60.25 E 80.5 S N 1\n", 1, 0, {30.5f}, {60.25f}, {-99.5f}, {1}, 0, 0, "decimals"},
      {"0 45 E 45 a N 3\n0 45 E 45 A I 4\n", 2, 0, {0, 0}, {45, 45}, {-r45, 180 - r45}, {3, 4}, 0, 0,
       "sd a or A: the slip value is an azimuth"},
      {"0 45 E 0 S I 3\n", 1, 0, {0}, {45}, {180}, {3}, 0, 0, "pitch 0 with its letter: pitch route"},
      {"450 60 S 80 W N 1\n", 1, 0, {90}, {60}, {-100}, {1}, 1, 0, "450 is an azimuth like any other"},
      {"30 60 E 80 S N 1\n", 1, 0, {30}, {60}, {-100}, {1}, 0, 0, "no end mark: no message"},
      {"30 60 E 80 S N 1\n30 6x E 80 S N 2\n", 1, 2, {30}, {60}, {-100}, {1}, 0, 1, "a letter in the dip"},
      {"30 60 E 80 S N 1.0\n", 0, 2, {}, {}, {}, {}, 0, 1, "an id with a decimal point"},
      {"30 60 E 80 'S' N\n", 0, 0, {}, {}, {}, {}, 0, 0, "a record cut by the end of the file is dropped"},
      {"30 60 E 80 S N 1\n30 60 E 80 S N 2\n30 60 E 80 S N 3\n30 60 E 80 S N 4\n30 60 E 80 S N 5\n"
       "30 60 E 80 S N 6\n",
       5, 0, {30, 30, 30, 30, 30}, {60, 60, 60, 60, 60}, {-100, -100, -100, -100, -100}, {1, 2, 3, 4, 5}, 1, 0,
       "more records than nmax"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    con.clear();
    // nmax defaults to 5, so the six-record case stops at 5 with one warning.
    const Read r = fs(c.text, 2);
    EXPECT_EQ(r.ierr, c.want_ierr);
    ASSERT_EQ(r.n, c.want_n);
    expect_stored(r, c);
    EXPECT_EQ(warnings(con.out()), c.want_warnings);
    EXPECT_EQ(errors(con.out()), c.want_errors) << con.out();
  }
}

TEST_F(NotebookReaders, TabulatedBarePlanes) {
  // Strike 210 would dip toward 300 (north-west), which contradicts S, so 30 is stored; the second
  // record mixes commas with blanks.
  const Read r = fp("210 40 'S' 7\n 90,60,S,8\n", 2);
  EXPECT_EQ(r.ierr, 0);
  ASSERT_EQ(r.n, 2);
  EXPECT_EQ(r.strike[0], 30.0f);
  EXPECT_EQ(r.strike[1], 90.0f);
  EXPECT_EQ(r.dip[1], 60.0f);
  EXPECT_EQ(r.id[0], 7);
  EXPECT_EQ(r.id[1], 8);
  EXPECT_EQ(con.out(), "");
}

// -------------------------------------------------------- with bedding

TEST_F(NotebookReaders, BeddingRecords) {
  // Strike 0 dipping east 10, pitch 90 from the north end, reverse: rake 90;
  // strike 200 dipping west 80, pitch 30 from the north-east end, sinistral:
  // rake 30; both on bedding 0/30 dipping east.
  const Read r = bed("0 10 'E' 90 'N' 'I' 1 0 30 'E'\n200 80 'W' 30 'N' 'S' 2 0 30 'E'\n");
  EXPECT_EQ(r.ierr, 0);
  ASSERT_EQ(r.n, 2);
  EXPECT_EQ(r.strike[0], 0.0f);
  EXPECT_EQ(r.dip[0], 10.0f);
  EXPECT_EQ(r.rake[0], 90.0f);
  EXPECT_EQ(r.strike[1], 200.0f);
  EXPECT_EQ(r.dip[1], 80.0f);
  EXPECT_EQ(r.rake[1], 30.0f);
  EXPECT_EQ(r.bstrike[0], 0.0f);
  // Bedding 0/30 E is kept as written, since 0 + 90 dips east.
  EXPECT_EQ(r.bdip[1], 30.0f);
  EXPECT_EQ(r.id[1], 2);
  EXPECT_EQ(con.out(), "");
}

TEST_F(NotebookReaders, BeddingCases) {
  struct Case {
    std::string text;
    int want_n, want_ierr;
    // An empty string means the case expects no warning or error block at all.
    const char* want_line;  // the reader's line naming the conversion, or ""
    const char* why;
  };
  // Where two conversions fail in one record, the reader's line names the rake before the bedding
  // and the fault azimuth before the bedding. Conversion failures give ierr 1; an unreadable value
  // gives ierr 2 and keeps the records already stored.
  const Case cases[] = {
      {"", 0, 0, "", "no records after the header"},
      {"30 60 E 80 S N 1\n 100 20 S 5 5 5\n40 50 S 10 N S 3 0 10 E\n", 2, 0, "",
       "seven values: the bedding comes from the next line, whose rest is ignored"},
      {"30 60 E 95 S N 1 90 30 E\n", 1, 1, " ==> ERROR in rake conversion",
       "bedding and rake both fail: the rake line"},
      {"90 60 E 80 W N 1 90 30 E\n", 1, 1, " ==> ERROR in fault azimuth conversion",
       "fault azimuth and bedding both fail: the fault line"},
      {"30 60 E 80 S N 1 20 30 N\n", 1, 0, "", "bedding turned silently"},
      {"30 60 E 80 S N 1 90 30 E\n", 1, 1, " ==> ERROR in strat azimuth conversion", "bedding alone fails"},
      {"30 60 E 80 S N 1 20 30 N\n30 x E 80 S N 2 20 30 N\n", 1, 2, " Unrecoverable error", "unreadable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    con.clear();
    const Read r = bed(c.text);
    EXPECT_EQ(r.ierr, c.want_ierr);
    EXPECT_EQ(r.n, c.want_n);
    if (*c.want_line != 0) {
      EXPECT_TRUE(has_line(con.out(), c.want_line)) << con.out();
    } else {
      EXPECT_EQ(errors(con.out()) + warnings(con.out()), 0) << con.out();
    }
  }
  con.clear();
  // Checks the values of the seven-value case: record 1 takes bedding 100/20 from the next line,
  // and record 2 with id 3 starts on the third line.
  const Read r = bed("30 60 E 80 S N 1\n 100 20 S 5 5 5\n40 50 S 10 N S 3 0 10 E\n");
  ASSERT_EQ(r.n, 2);
  EXPECT_EQ(r.bstrike[0], 100.0f);
  EXPECT_EQ(r.bdip[0], 20.0f);
  EXPECT_EQ(r.id[1], 3);
  // A vertical plane with the 'A' slip azimuth gets dip 89 here too, as in layout 1.
  const Read s = bed("0 90 E 45 A N 1 0 30 E\n");
  EXPECT_EQ(s.dip[0], 89.0f) << "the slip azimuth route rewrites the dip of a vertical plane";
}

// ------------------------------------------- dip direction, trend, plunge

TEST_F(NotebookReaders, TrendPlungeCases) {
  struct Case {
    std::string text;
    int want_n, want_ierr;
    // Given in degrees; rtpfs2ak stores radians, which the loop converts with ddeg.
    std::vector<double> strike, dip, rake;  // degrees
    int want_warnings, want_errors;
    const char* why;
  };
  // The rake magnitude for plunge 5 on dip 80: asin(sin 5 / sin 80), about 5.08.
  const double a5 = ddeg(std::asin(std::sin(drad(5.0)) / std::sin(drad(80.0))));
  // Each record is dip direction, dip, trend, plunge, movement type and id; the strike is the dip
  // direction minus 90, unwrapped, so 30 gives -60. The angle of the slip off the plane warns
  // above 3 and errors above 10: plunge 9.99 down the dip of 13 is 3.01 off. Dropped records count
  // as errors and leave ierr 0; a decimal in an integer field gives ierr 2.
  const Case cases[] = {
      {"30 60 30 60 2 7\n", 1, 0, {-60}, {60}, {-90}, 0, 0, "down the dip, movement 2: normal"},
      {"30 60 30 60 1 7\n", 1, 0, {-60}, {60}, {90}, 0, 0, "movement 1: the slip points up, reverse"},
      {"90 40 270 40 2 8\n", 1, 1, {0}, {40}, {-90}, 1, 0, "up-dip trend: opposite taken"},
      {"90 40 90 40 3 8\n90 40 90 40 4 9\n", 2, 0, {0, 0}, {40, 40}, {-90, -90}, 0, 0,
       "Dazim exactly 90: movements 3 and 4 keep the slip"},
      {"90 40 0 0 3 1\n90 40 0 0 4 2\n", 2, 0, {0, 0}, {40, 40}, {-180, 0}, 0, 0,
       "along the strike: 3 turns it (dextral), 4 keeps it (sinistral)"},
      {"90 40 180 0 1 1\n", 1, 0, {0}, {40}, {0}, 0, 0, "movement 1 turns a dextral note into sinistral"},
      {"90 80 180 5 4 3\n", 1, 1, {0}, {80}, {a5}, 0, 1,
       "movement 4 on a trend opposite to the strike with a plunge: the conflict of dap2r, a finite rake"},
      {"90 60 90 60 2 1\n", 1, 0, {0}, {60}, {-90}, 0, 0, "plunge equal to the dip"},
      {"90 60 90 60.01 2 1\n90 60 90 60 2 2\n", 1, 0, {0}, {60}, {-90}, 0, 1, "plunge above the dip: dropped"},
      {"90 60 90 30 0 1\n", 0, 0, {}, {}, {}, 0, 1, "movement 0: dropped"},
      {"90 60 90 30 5 1\n90 95 90 30 2 2\n90 -1 90 0 2 3\n", 0, 0, {}, {}, {}, 0, 3, "every record dropped"},
      {"90 60 90 60 2 1\n90 x 90 30 2 2\n", 1, 2, {0}, {60}, {-90}, 0, 1, "a letter in the dip"},
      {"90 60 90 30 2.0 1\n", 0, 2, {}, {}, {}, 0, 1, "a movement type with a decimal point"},
      {"90 13 90 9.99 2 1\n", 1, 0, {0}, {13}, {-90}, 1, 0, "3.01 degrees off the plane: warning"},
      {"90 13 90 10.01 2 1\n", 1, 0, {0}, {13}, {-90}, 0, 0, "2.99 degrees off the plane: nothing"},
      {"90 20 90 9.99 2 1\n", 1, 1, {0}, {20}, {-90}, 0, 1, "10.01 degrees off the plane: error"},
      {"90 20 90 10.01 2 1\n", 1, 0, {0}, {20}, {-90}, 1, 0, "9.99 degrees off the plane: warning"},
      {"1 1 1 1 2 1\n1 1 1 1 2 2\n1 1 1 1 2 3\n1 1 1 1 2 4\n1 1 1 1 2 5\n1 1 1 1 2 6\n", 5, 0,
       {-89, -89, -89, -89, -89}, {1, 1, 1, 1, 1}, {-90, -90, -90, -90, -90}, 1, 0, "more records than nmax"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    con.clear();
    // Defaults: nmax 5 and format 1.
    const Read r = tp(c.text);
    EXPECT_EQ(r.ierr, c.want_ierr);
    ASSERT_EQ(r.n, c.want_n);
    for (int i = 0; i < r.n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      EXPECT_NEAR(ddeg(r.strike[k]), c.strike[k], 1e-4);
      EXPECT_NEAR(ddeg(r.dip[k]), c.dip[k], 1e-4);
      // angle_diff makes -180 and 180 equal, as the along-strike movement 3 case expects.
      EXPECT_NEAR(test::angle_diff(ddeg(r.rake[k]), c.rake[k]), 0.0, 2e-3);
      // The conflict case must still store a number, not NaN.
      EXPECT_TRUE(std::isfinite(r.rake[k]));
    }
    EXPECT_EQ(warnings(con.out()), c.want_warnings);
    EXPECT_EQ(errors(con.out()), c.want_errors) << con.out();
  }
}

TEST_F(NotebookReaders, TrendPlungeMessages) {
  // Dazim is the trend minus the strike in (-180, 180]. Trend 270 on strike 0 gives -90, so the
  // reader takes trend 90, and Dazim becomes 90.
  Read r = tp("90 40 270 40 2 8\n");
  EXPECT_EQ(r.id[0], 8);
  EXPECT_TRUE(has_line(con.out(), " UPDIP INPUT SLIP:"));
  EXPECT_TRUE(has_line(con.out(), " stored line # =      1"));
  EXPECT_TRUE(has_line(con.out(), " slip trend    =    270.000"));
  EXPECT_TRUE(has_line(con.out(), " Dazim         =    -90.000"));
  EXPECT_TRUE(has_line(con.out(), " ===> TAKING OPPOSITE TREND"));
  EXPECT_TRUE(has_line(con.out(), " slip trend   =     90.000"));
  EXPECT_TRUE(has_line(con.out(), " Dazim        =     90.000"));

  // A dropped record counts among the records read, not among the stored.
  con.clear();
  r = tp("90 60 90 30 7 1\n90 13 0 4 3 2\n");
  EXPECT_TRUE(has_line(con.out(), " NO MOVEMENT TYPE:"));
  EXPECT_TRUE(has_line(con.out(), " movement # SHOULD BE in [1,4]"));
  EXPECT_TRUE(has_line(con.out(), " ===> SKIPPING DATA"));
  EXPECT_TRUE(has_line(con.out(), " dip angle     =     60.000"));
  EXPECT_TRUE(has_line(con.out(), " SLIP OUT OF PLANE:"));
  EXPECT_TRUE(has_line(con.out(), " stored line # =      1"));
  EXPECT_TRUE(has_line(con.out(), " input line #  =      2"));
  EXPECT_TRUE(has_line(con.out(), " input id      =      2"));
  // Along the strike, movement 3: Dazim 0 becomes 180, not -180.
  EXPECT_TRUE(has_line(con.out(), " Dazim         =    180.000"));
  EXPECT_TRUE(has_line(con.out(), " slip plunge   =     -4.000"));
  EXPECT_TRUE(has_line(con.out(), " A threshold 1 =      3.000"));
  EXPECT_TRUE(has_line(con.out(), " A threshold 2 =     10.000"));
  EXPECT_TRUE(has_line(con.out(), " threshold2 > A > threshold1"));

  con.clear();
  // The abort message gives both the data count and the file line number.
  tp("90 60 90 60 2 1\n90 x 90 30 2 2\n");
  EXPECT_TRUE(has_line(con.out(), " when trying to read      2 th data"));
  EXPECT_TRUE(has_line(con.out(), "      in file line #      2"));
  EXPECT_TRUE(has_line(con.out(), " ===> ABORTING FILE READING"));

  con.clear();
  // rtpfs2ak accepts no format 2: ierr 2 and nothing read.
  r = tp("90 60 90 30 2 1\n", 5, 2);
  EXPECT_EQ(r.ierr, 2);
  EXPECT_EQ(r.n, 0);
  EXPECT_TRUE(has_line(con.out(), " incorrect format type"));
}

// ---------------------------------------------------------------- real data

// The normal faults of central Crete (tests/data/faults/crete_100_3.txt): the
// notebook's strike, dip, dip quadrant, pitch and its quadrant, or the
// slickenside azimuth, are checked against the "A&R" angles read, with
// vectors computed here in double precision.
TEST_F(NotebookReaders, CreteNormalFaults) {
  // Raw notebook fields, read here apart from the reader under test.
  struct Note {
    float strike, dip;
    char dd;
    float slip;
    char sd;
  };
  std::ifstream file(std::string(QOR_TEST_DATA_DIR) + "/faults/crete_100_3.txt");
  ASSERT_TRUE(file.good());
  std::vector<Note> notes;
  std::string line;
  // Skips the two header lines.
  std::getline(file, line);
  std::getline(file, line);
  while (std::getline(file, line)) {
    Note n{};
    char q1, q2;
    std::istringstream row(line);
    // q1 and q2 swallow the quote marks around each quadrant letter.
    row >> n.strike >> n.dip >> q1 >> n.dd >> q2 >> n.slip >> q1 >> n.sd;
    notes.push_back(n);
  }
  ASSERT_EQ(notes.size(), 38u);

  std::ifstream again(std::string(QOR_TEST_DATA_DIR) + "/faults/crete_100_3.txt");
  std::stringstream all;
  all << again.rdbuf();
  std::string text = all.str();
  // The text after the second newline, so the reader starts at the first record.
  text = text.substr(text.find('\n', text.find('\n') + 1) + 1);  // past the two header lines
  // nmax 3000 is well above the 38 records, so no size warning.
  const Read r = fs(text, 2, 3000);
  EXPECT_EQ(r.ierr, 0);
  ASSERT_EQ(r.n, 38);
  EXPECT_EQ(con.out(), "") << "no converter message";

  // Quadrant letter to a horizontal (north, east, down) unit vector; any letter other than N, E or
  // S maps to west.
  auto unit = [](char c) -> test::Vec3 {
    switch (c) {
      case 'N': return {1, 0, 0};
      case 'E': return {0, 1, 0};
      case 'S': return {-1, 0, 0};
      default: return {0, -1, 0};
    }
  };
  for (std::size_t k = 0; k < 38; ++k) {
    SCOPED_TRACE("fault " + std::to_string(k + 1));
    const Note& n = notes[k];
    EXPECT_EQ(r.id[k], static_cast<int>(k + 1));
    EXPECT_EQ(r.dip[k], n.dip);
    EXPECT_GE(r.rake[k], -130.0f);
    EXPECT_LE(r.rake[k], -58.0f);
    // The plane dips toward the notebook's quadrant.
    const test::Vec3 down = test::downdip_vector(r.strike[k], r.dip[k]);
    // A positive component means the stored plane dips into the notebook's quadrant, whatever turn
    // of the strike the reader made.
    EXPECT_GT(test::dot(down, unit(n.dd)), 0.0);
    const test::Vec3 v = test::slip_vector(r.strike[k], r.dip[k], r.rake[k]);
    EXPECT_GT(v.z, 0.0) << "a normal fault's hanging wall goes down";
    if (n.sd == 'A') {
      const double trend = test::trend_of(v);
      // Doubling before angle_diff and halving after compares trends modulo 180. Trend 225 against
      // 45 gives angle_diff(450, 90) = 360, which reduces to 0.
      EXPECT_NEAR(test::angle_diff(2.0 * trend, 2.0 * static_cast<double>(n.slip)) / 2.0, 0.0, 0.1) << "modulo 180";
    } else {
      // The end of the strike line toward the pitch quadrant; the pitch is
      // counted from it to the slip line's down-dip half, which for these
      // normal faults is the hanging wall's slip itself (v.z > 0 above).
      test::Vec3 end = test::strike_vector(r.strike[k]);
      // Flipped so the strike end points into the pitch quadrant.
      if (test::dot(end, unit(n.sd)) < 0.0) end = {-end.x, -end.y, -end.z};
      // Both vectors are unit vectors, so acos of their dot product is the pitch, between 0 and
      // 180.
      const double pitch = ddeg(std::acos(test::dot(v, end)));
      EXPECT_NEAR(pitch, n.slip, 0.1);
    }
  }
}

}  // namespace
}  // namespace qor
