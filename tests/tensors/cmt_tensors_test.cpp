// CMT catalogue events read as tensors (type 253, formats 2 "CMT-ndk" and
// 3 "CMT-dek"): through the tensor input command, and the record reader
// alone for the ends of a file.
//   The real event C200604092050A (Global CMT, ndk) gives its principal axes
//   on line 5: T 73/100, N 8/216, P 15/308, and its nodal planes 49/30/106
//   and 211/61/81.  Read as faults (type 313, format 4), each plane's frame
//   (s the slip, n the downward normal) gives P = (s + n)/sqrt 2 and
//   T = (s - n)/sqrt 2, computed here.
//   cmt_two.ndk and cmt_two.dek hold the same two synthetic events, written
//   to the column layouts with Python's format (axes mutually perpendicular
//   in whole degrees: S1 45/0, S2 135/30, S3 315/60 and S1 200/0, S2 290/40,
//   S3 110/50).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "faults/faults.hpp"
#include "platform/console.hpp"
#include "support/temp_dir.hpp"
#include "tensors/tensors.hpp"
#include "tensors_output_support.hpp"

namespace qor {
namespace {

using test::contains;
using test::lines;

const std::string kData = std::string(QOR_TEST_DATA_DIR) + "/";

class CmtTest : public test::TensorOutputTest {
 protected:
  // Reads a catalogue file through the tensor input command (type 253,
  // format 2 or 3); false when the script ran out.
  bool read_catalogue(const std::string& path, int format) {
    return run("100\n253\n99\n" + std::to_string(format) + "\n1000\n" + path + "\n99\n", [] { sttread0(0); });
  }
  static double cc(int i, int k) { return sttblk1.rstt(i, sttblk1.jsttacol(sttblk1.ivccstt(k))); }
  static std::string label(int i) { return sttblk2.cstt(i, sttblk1.jsttacol(sttblk1.ivlabstt)); }
  static double r0(int i) { return sttblk1.rstt(i, sttblk1.jsttacol(sttblk1.ivr0stt)); }
};

// The first event of cmt_two.ndk, nev times over.
std::string many_ndk_events(int nev) {
  const std::vector<std::string> ndk = test::file_lines(test::TempDir::read(kData + "tensors/cmt_two.ndk"));
  std::string event;
  for (int k = 0; k < 5; ++k) event += ndk[static_cast<std::size_t>(k)] + "\n";
  std::string text;
  for (int q = 0; q < nev; ++q) text += event;
  return text;
}

// P and T of plane set p of fault 1, from its frame.
struct PT {
  test::V3 p, t;
};
PT pt_of_fault_plane(int p) {
  auto e = [p](int j, int c) { return static_cast<double>(fsblk1.egfs(j, c, 1, p)); };
  const double k = 1.0 / std::sqrt(2.0);
  return {{(e(1, 1) + e(1, 3)) * k, (e(2, 1) + e(2, 3)) * k, (e(3, 1) + e(3, 3)) * k},
          {(e(1, 1) - e(1, 3)) * k, (e(2, 1) - e(2, 3)) * k, (e(3, 1) - e(3, 3)) * k}};
}

TEST_F(CmtTest, TheRealGlobalCmtEvent) {
  ASSERT_TRUE(read_catalogue(kData + "C200604092050A.ndk", 2));
  ASSERT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 253);
  ASSERT_EQ(sttblk1.nstt, 1);
  EXPECT_EQ(label(1), padded("C200604092050A", 25));
  // Line 1 (the hypocentre), not the centroid of line 3.
  EXPECT_NEAR(cc(1, 1), -70.24, 1e-4);
  EXPECT_NEAR(cc(1, 2), -20.45, 1e-4);
  EXPECT_NEAR(cc(1, 3), 34.6, 1e-4);
  EXPECT_EQ(r0(1), 0.5);
  EXPECT_FALSE(contains(con.out(), "Found non orthogonal"));
  EXPECT_FALSE(contains(con.out(), "matrix number"));
  // the title is the file's name, held in a title's 80 characters (the
  // fixture's path depends on where the checkout lies)
  EXPECT_EQ(sttblk2.titstt, (kData + "C200604092050A.ndk").substr(0, 80)) << "the title is the file's name";
  // S1 is the P group exactly; S3 keeps within the axes' misfit of T.
  EXPECT_NEAR(test::az_deg(1, 1), 308.0, 0.01);
  EXPECT_NEAR(test::pl_deg(1, 1), 15.0, 0.01);
  const test::V3 s1 = test::line_vector(test::az_deg(1, 1), test::pl_deg(1, 1));
  const test::V3 s3 = test::line_vector(test::az_deg(1, 3), test::pl_deg(1, 3));
  EXPECT_LT(test::line_angle_deg(s3, test::line_vector(100.0, 73.0)), 0.5);
  // Cross-check: the same event read as faults, the P and T axes of either
  // nodal plane.
  int id = 0;
  fstype(id, 5);
  fsread0(5);
  ASSERT_TRUE(run("100\n313\n99\n4\n1000\n" + kData + "C200604092050A.ndk\n99\n", [] { fsread0(0); }));
  ASSERT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 313);
  ASSERT_EQ(fsblk1.nfs, 1);
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(p);
    const PT pt = pt_of_fault_plane(p);
    EXPECT_LT(test::line_angle_deg(pt.p, s1), 2.0);
    EXPECT_LT(test::line_angle_deg(pt.t, s3), 2.0);
  }
}

TEST_F(CmtTest, NdkAndDekGiveTheSameTensorsAndTheirOwnLabels) {
  ASSERT_TRUE(read_catalogue(kData + "tensors/cmt_two.ndk", 2));
  ASSERT_EQ(sttblk1.nstt, 2);
  const Sttblk1 ndk = sttblk1;
  EXPECT_EQ(label(1), padded("S200102030405A", 25));
  EXPECT_EQ(label(2), padded("S200207080910B", 25));

  ASSERT_TRUE(read_catalogue(kData + "tensors/cmt_two.dek", 3));
  ASSERT_EQ(sttblk1.nstt, 2);
  EXPECT_EQ(label(1), padded("EVSYN001", 25));
  EXPECT_EQ(label(2), padded("EVSYN002", 25));
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    for (int c = 1; c <= 14; ++c) EXPECT_EQ(sttblk1.rstt(i, c), ndk.rstt(i, c)) << "column " << c;
    for (int e = 1; e <= 9; ++e) EXPECT_EQ(sttblk1.sgstt.data()[9 * (i - 1) + e - 1], ndk.sgstt.data()[9 * (i - 1) + e - 1]);
  }
  // The values of the events.
  EXPECT_NEAR(cc(2, 1), -98.76, 1e-4);
  EXPECT_NEAR(cc(2, 2), -45.67, 1e-4);
  EXPECT_NEAR(cc(2, 3), 120.5, 1e-4);
  const double want[2][3][2] = {{{45, 0}, {135, 30}, {315, 60}}, {{200, 0}, {290, 40}, {110, 50}}};
  for (int i = 1; i <= 2; ++i) {
    for (int k = 1; k <= 3; ++k) {
      SCOPED_TRACE(10 * i + k);
      const test::V3 got = test::line_vector(test::az_deg(i, k), test::pl_deg(i, k));
      const double* w = want[i - 1][k - 1];
      EXPECT_LT(test::line_angle_deg(got, test::line_vector(w[0], w[1])), 1e-3);
    }
  }
}

TEST_F(CmtTest, AFullSetIsWarnedEvenWithoutAFurtherEvent) {
  test::TempDir dir;
  for (int nev : {3000, 3001}) {
    SCOPED_TRACE(nev);
    con.clear();
    ASSERT_TRUE(read_catalogue(dir.file("many" + std::to_string(nev) + ".ndk", many_ndk_events(nev)), 2));
    EXPECT_TRUE(contains(con.out(), lines({" reached array size", " => data may not have been fully read"})));
    EXPECT_EQ(test::count_of(con.out(), "reached array size"), 1);
    EXPECT_EQ(sttblk1.nstt, 3000);
    EXPECT_EQ(label(3000), padded("S200102030405A", 25));
  }
}

TEST_F(CmtTest, ANumberFieldWithLettersFailsTheRead) {
  test::TempDir dir;
  std::string text = test::TempDir::read(kData + "tensors/cmt_two.ndk");
  // Event 2, line 5, columns 4-11: the value of the first axis.
  const std::size_t line5 = text.find("V10   1.500");
  ASSERT_NE(line5, std::string::npos);
  text.replace(line5 + 3, 8, "   1.5xx");
  ASSERT_TRUE(read_catalogue(dir.file("bad.ndk", text), 2));
  EXPECT_TRUE(contains(con.out(), " WHILE READING DATA NUMBER 2\n"));
  EXPECT_TRUE(contains(con.out(), lines({" INPUT FILE HAS NOT BEEN READ", " ====> DATA RESET TO NONE"})));
  EXPECT_EQ(sttblk1.idtypstt(sttblk1.itypstt), 0);
  EXPECT_EQ(sttblk1.nstt, 0);
}

// ---------------------------------------------------------------------------
// The reader alone, on a stream put on unit 12.

class CmtReaderTest : public test::TensorOutputTest {
 protected:
  CmtReaderTest() {
    int id = 253;
    stttype(id, 1);
  }
  CmtRead read(const std::string& text, CmtLayout layout) {
    in_.str(text);
    in_.clear();
    unit_attach_input(12, in_, "events");
    sttblk2.finamstt = "events";
    const CmtRead r = read_cmt_tensors(12, layout);
    unit_close(12);
    return r;
  }
  static float value(int i, int var) { return sttblk1.rstt(i, sttblk1.jsttacol(var)); }

 private:
  std::istringstream in_;
};

std::string file_text(const std::string& name) { return test::TempDir::read(kData + "tensors/" + name); }

TEST_F(CmtReaderTest, AFileEndingInsideAnEventKeepsTheCompleteOnes) {
  const std::vector<std::string> ndk = test::file_lines(file_text("cmt_two.ndk"));
  const std::vector<std::string> dek = test::file_lines(file_text("cmt_two.dek"));
  struct Case {
    CmtLayout layout;
    std::string text;
    int n;
    const char* why;
  };
  const Case cases[] = {
      {CmtLayout::ndk, ndk[0] + "\n" + ndk[1] + "\n" + ndk[2] + "\n" + ndk[3] + "\n" + ndk[4] + "\n" + ndk[5] + "\n" +
                           ndk[6] + "\n" + ndk[7] + "\n",
       1, "ndk: the second event ends after its third line"},
      {CmtLayout::dek, dek[0] + "\n" + dek[1] + "\n" + dek[2] + "\n" + dek[3] + "\n" + dek[4] + "\n", 1,
       "dek: the second event ends after its first line"},
      {CmtLayout::ndk, "", 0, "an empty file"},
      {CmtLayout::dek, file_text("cmt_two.dek"), 2, "both events"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const CmtRead r = read(c.text, c.layout);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.n, c.n);
  }
  EXPECT_EQ(sttblk2.titstt, "events");
}

TEST_F(CmtReaderTest, GroupsGoToS3S2S1AndBlankFieldsReadZero) {
  // dek line 4 ending right after the S1 azimuth (column 42); a blank depth.
  const std::string line1 = std::string("LABEL123") + " 01/02/03 04:05:06.7 " + " -1.50" + " " + "  10.25" + " " +
                            "     " + "5.56.0";
  ASSERT_EQ(line1.substr(29, 6), " -1.50");
  const std::string text = line1 +
      "\n"
      "second\n"
      "third\n"
      "   2.00 11  22   0.50 33  44  -2.50 55  66\n";
  const CmtRead r = read(text, CmtLayout::dek);
  ASSERT_FALSE(r.failed);
  ASSERT_EQ(r.n, 1);
  const Sttblk1& b = sttblk1;
  EXPECT_EQ(value(1, b.ivplstt(3)), 11.0f);
  EXPECT_EQ(value(1, b.ivazstt(3)), 22.0f);
  EXPECT_EQ(value(1, b.ivplstt(2)), 33.0f);
  EXPECT_EQ(value(1, b.ivazstt(2)), 44.0f);
  EXPECT_EQ(value(1, b.ivplstt(1)), 55.0f);
  EXPECT_EQ(value(1, b.ivazstt(1)), 66.0f);
  EXPECT_EQ(value(1, b.ivccstt(1)), 10.25f);
  EXPECT_EQ(value(1, b.ivccstt(2)), -1.5f);
  EXPECT_EQ(value(1, b.ivccstt(3)), 0.0f);
  EXPECT_EQ(sttblk2.cstt(1, b.jsttacol(b.ivlabstt)), padded("LABEL123", 25)) << "column 9 on never reaches it";
}

TEST_F(CmtReaderTest, TheArraySizeStopsTheRead) {
  for (int nev : {3000, 3001}) {
    SCOPED_TRACE(nev);
    con.clear();
    const CmtRead r = read(many_ndk_events(nev), CmtLayout::ndk);
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.n, 3000);
    EXPECT_EQ(con.out(), "") << "the warning is the input command's";
  }
}

TEST_F(CmtReaderTest, AnUnreadableFieldNamesItsEvent) {
  std::string text = file_text("cmt_two.dek");
  const std::size_t at = text.find("-45.67");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 6, "-45,67");
  const CmtRead r = read(text, CmtLayout::dek);
  EXPECT_TRUE(r.failed);
  EXPECT_EQ(r.number, 2);
  EXPECT_EQ(r.n, 1);
}

// 2026-12-14: a line cut short read as if padded with blanks: an axis line
// cut before S1 gave S1 = 000/00 and the tensor was kept and written.  An
// event whose line cuts a number or ends before a coordinate or an axis is
// unreadable; the same lines uncut read both events.
TEST_F(CmtReaderTest, AShortLineFailsItsEvent) {
  const std::vector<std::string> ndk = test::file_lines(file_text("cmt_two.ndk"));
  const std::vector<std::string> dek = test::file_lines(file_text("cmt_two.dek"));
  // event 2 of each file with line k (0-based in the event) cut to `cut`
  auto cut_event2 = [](const std::vector<std::string>& l, std::size_t per_event, std::size_t k, std::size_t cut) {
    std::string text;
    for (std::size_t j = 0; j < 2 * per_event; ++j) {
      text += (j == per_event + k && cut > 0 ? l[j].substr(0, cut) : l[j]) + "\n";
    }
    return text;
  };
  struct Case {
    CmtLayout layout;
    std::string text;
    bool failed;
    const char* why;
  };
  const Case cases[] = {
      {CmtLayout::ndk, cut_event2(ndk, 5, 4, 48), false, "ndk axis line ending after the S1 azimuth"},
      {CmtLayout::ndk, cut_event2(ndk, 5, 4, 46), true, "ndk axis line cut inside the S1 azimuth"},
      {CmtLayout::ndk, cut_event2(ndk, 5, 4, 44), true, "ndk axis line ending before the S1 azimuth"},
      {CmtLayout::ndk, cut_event2(ndk, 5, 4, 33), true, "ndk axis line ending before S1"},
      {CmtLayout::ndk, cut_event2(ndk, 5, 0, 30), true, "ndk location line cut inside the latitude"},
      {CmtLayout::ndk, cut_event2(ndk, 5, 1, 14), false, "ndk name line without its trailing part: the label"},
      {CmtLayout::dek, cut_event2(dek, 4, 3, 0), false, "dek uncut"},
      {CmtLayout::dek, cut_event2(dek, 4, 3, 40), true, "dek axis line cut inside the S1 azimuth"},
      {CmtLayout::dek, cut_event2(dek, 4, 0, 40), true, "dek location line cut inside the longitude"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const CmtRead r = read(c.text, c.layout);
    EXPECT_EQ(r.failed, c.failed);
    if (c.failed) {
      EXPECT_EQ(r.number, 2);
    } else {
      EXPECT_EQ(r.n, 2);
      EXPECT_EQ(value(2, sttblk1.ivazstt(1)), 200.0f) << "S1 200/0 of the second event";
    }
  }
}

}  // namespace
}  // namespace qor
