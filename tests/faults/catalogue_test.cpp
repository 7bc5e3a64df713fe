// The catalogue readers on their own: fields of the CMT dek and ndk, FPFIT
// and HASH layouts (columns, implied decimals, hemisphere letters, labels),
// the end of the data, the 3000-datum limit and unreadable records.
//   Field values are written here by hand from the column tables of each
//   layout; an implied-decimal field "455" read with two decimals is 4.55.
//   The label texts were checked with gfortran, writing the values with
//   (i4,2('-',i2.2),1x,2(i2.2,':'),f4.1), and the g9.3 texts of the
//   hemisphere warnings with (g9.3).
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "faults/faults.hpp"
#include "faults/fsread0_paths.hpp"
#include "input_test_support.hpp"
#include "platform/console.hpp"
#include "shell/text.hpp"

namespace qor {
namespace {

using test::count_of;
using test::FaultInput;
using test::has_lines;
using test::lines;

// One dek event: line 1 label (10-28), latitude f6.2 (30-35), longitude
// f7.2 (37-43), depth f5.1 (45-49); line 4 two planes from column 50.
struct DekEvent {
  // The 19-character label fills columns 10-28 exactly; dek pads a shorter one to 19 with blanks.
  std::string label = "2005/01/01 10:01:00";
  std::string lat = " 11.00", lon = " -21.50", dep = " 16.0";
  std::string planes = "  35 50  -77 174 48 -104";
};
std::string dek(const DekEvent& e) {
  const std::string l1 = "MLI      " + padded(e.label, 19) + " " + e.lat + " " + e.lon + " " + e.dep + " 5.5 0.0 REGION";
  const std::string l4 = std::string(49, '.') + e.planes;
  return lines({l1, "C01  SECOND LINE", " THIRD LINE", l4});
}

// Each test attaches a fresh catalogue text to kFsUnit. Values are checked through r and
// fsblk2.cfs after each reader call.
class Catalogue : public FaultInput {
 protected:
  void attach(const std::string& text) {
    // A previous read may have reached end of file. str() leaves the stream's error flags as they
    // are, so without clear() the next attach would read nothing.
    in_.clear();
    in_.str(text);
    unit_attach_input(kFsUnit, in_, "catalogue.txt");
  }
  static float& r(int i, int j) { return fsblk1.rfs(i, j); }
  // The reader consumes this stream itself, so AtMost3000Data can read on from where the reader
  // stopped.
  std::istringstream in_;
};

TEST_F(Catalogue, DekFieldsOfType313) {
  int id = 313;
  fstype(id, 1);
  DekEvent a;
  a.lat = "  45.5";
  // Seven columns with no point: with two implied decimals, "-12" becomes -0.12.
  a.lon = "    -12";
  // The strike is in 50-53, dip 54-56 (" 9 " reads 9), rake 58-61; plane 2 is in 62-65, 66-68 and
  // 70-73. Columns 57 and 69 are gaps.
  a.planes = "  23 9  -123 200 81    5";
  DekEvent b;
  b.label = "SHORT";
  // With no point, "455" takes two implied decimals and reads 4.55. The depth "105" below takes
  // one and reads 10.5.
  b.lat = "   455";
  b.dep = "  105";
  attach(dek(a) + dek(b));
  // A first argument of false chooses the dek layout; true chooses ndk, as the cut-line cases
  // below show.
  const CatalogueRead rd = read_cmt_records(false, true);
  ASSERT_FALSE(rd.failed);
  ASSERT_EQ(rd.n, 2);
  // type 313: X, Y, Z in columns 1-3, plane 1 in 4-6, plane 2 in 7-9
  struct Want {
    int i, col;
    float v;
    const char* why;
  };
  const Want want[] = {
      {1, 2, 45.5f, "latitude with its point"},
      {1, 1, -0.12f, "longitude -12: two implied decimals"},
      {1, 3, 16.0f, "depth"},
      {1, 4, 23.0f, "strike right-aligned in 50-53"},
      {1, 5, 9.0f, "dip in 54-56"},
      {1, 6, -123.0f, "rake in 58-61"},
      {1, 7, 200.0f, "strike of plane 2"},
      {1, 8, 81.0f, "dip of plane 2"},
      {1, 9, 5.0f, "rake of plane 2"},
      {2, 2, 4.55f, "latitude 455: 4.55"},
      {2, 3, 10.5f, "depth 105: one implied decimal"},
  };
  for (const Want& w : want) {
    SCOPED_TRACE(w.why);
    EXPECT_FLOAT_EQ(r(w.i, w.col), w.v);
  }
  // cfs holds 21 characters, so the 19-character label gets two trailing blanks.
  EXPECT_EQ(fsblk2.cfs(1, 1), "2005/01/01 10:01:00  ") << "19 characters and two blanks";
  EXPECT_EQ(fsblk2.cfs(2, 1), padded("SHORT", 21));
}

TEST_F(Catalogue, DekForType300PassesOverLineOne) {
  int id = 300;
  fstype(id, 1);
  // The label is preset to show that type 300 never writes it.
  fsblk2.cfs(1, 1) = "kept";
  DekEvent e;
  e.lat = "  ab  ";  // never read for type 300
  attach(dek(e));
  const CatalogueRead rd = read_cmt_records(false, false);
  ASSERT_FALSE(rd.failed);
  EXPECT_EQ(rd.n, 1);
  EXPECT_EQ(fsblk2.cfs(1, 1), "kept");
  EXPECT_FLOAT_EQ(r(1, 1), 35.0f);
  EXPECT_FLOAT_EQ(r(1, 6), -104.0f);
}

TEST_F(Catalogue, EndOfDataAndUnreadableRecords) {
  int id = 313;
  fstype(id, 1);
  DekEvent bad;
  // A letter O sits in the dip field (columns 54-56) of plane 1.
  bad.planes = "  90 4O   30 335 71  126";
  struct Case {
    std::string text;
    bool ndk;
    bool failed;
    int number_or_n;
    const char* why;
  };
  // The ndk plane line has 56 blanks, so its planes run from column 57 to 80.
  const std::string ndk_event = lines({"PDEW 2006/04/09 20:50:46.0 -20.45  -70.24  34.6 5.5 5.8 X", "2", "3", "4",
                                       std::string(56, ' ') + "  49 30  106 211 61   81"});
  // Case 2 is one whole event followed by a second cut inside its third line. Only the complete
  // event counts.
  const std::vector<Case> cases = {
      {"", false, false, 0, "an empty file: no data, no failure"},
      {dek(DekEvent{}) + dek(DekEvent{}).substr(0, dek(DekEvent{}).find("THIRD")), false, false, 1,
       "a partly read last event is dropped"},
      {ndk_event + ndk_event + lines({"PDEW 2006/04/09 20:50:46.0 -20.45  -70.24  34.6", "2", "3"}), true, false, 2,
       "ndk: last event of three lines"},
      {dek(DekEvent{}) + dek(DekEvent{}) + dek(bad), false, true, 3, "a letter in the dip of event 3"},
      {ndk_event + "PDEW 2006/04/09 20:50:46.0 -2O.45  -70.24  34.6\n2\n3\n4\n5\n", true, true, 2,
       "a letter in the latitude of event 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    tc_.clear();
    attach(c.text);
    const CatalogueRead rd = read_cmt_records(c.ndk, true);
    EXPECT_EQ(rd.failed, c.failed);
    // On failure, rd.number names the datum that could not be read. Otherwise rd.n counts the data
    // kept.
    EXPECT_EQ(c.failed ? rd.number : rd.n, c.number_or_n);
    EXPECT_EQ(tc_.out(), "") << "no array-size warning";
  }
}

TEST_F(Catalogue, AtMost3000Data) {
  int id = 313;
  fstype(id, 1);
  const std::string one = dek(DekEvent{});
  // The cases straddle the limit. 2999 is read whole without a warning. 3000 and 3001 both give n
  // = 3000 and the two-line warning.
  for (int nev : {2999, 3000, 3001}) {
    SCOPED_TRACE(nev);
    std::string text;
    // The text reaches about 3001 copies of the event, so reserving once avoids repeated growth.
    text.reserve(one.size() * static_cast<std::size_t>(nev));
    for (int k = 0; k < nev; ++k) text += one;
    tc_.clear();
    attach(text);
    const CatalogueRead rd = read_cmt_records(false, true);
    EXPECT_FALSE(rd.failed);
    EXPECT_EQ(rd.n, nev < 3000 ? nev : 3000);
    const bool warned = has_lines(tc_.out(), lines({" reached array size", " => data may not have been fully read"}));
    EXPECT_EQ(warned, nev >= 3000);
    // The next line left in the stream starts with "MLI": reading stopped at the boundary of event
    // 3001, before its first line.
    if (nev == 3001) {
      std::string rest;
      std::getline(in_, rest);
      EXPECT_EQ(rest.substr(0, 3), "MLI") << "the 3001st event is never read";
    }
  }
}

// An FPFIT line: origin 2003-01-02 03:04 5.63 s; latitude 33 deg (letter)
// 30.00'; longitude 116 deg (letter) 45.00'; depth 10.00; dip direction,
// dip and rake at columns 84-93.
std::string fpfit_line(char latc, char lonc, const std::string& ddr = "120 60 -45") {
  // The first 22 characters hold date, time, seconds and latitude degrees. The latitude letter
  // falls in column 23 and the longitude letter in column 33; the depth ends at column 45.
  std::string s = "20030102 0304  5.63 33";
  s += latc;
  s += "30.00 116";
  s += lonc;
  s += "45.00  10.00";
  // Pads with blanks to column 83, so ddr starts at column 84.
  s.resize(83, ' ');
  return s + ddr;
}

TEST_F(Catalogue, FpfitHemisphereLetters) {
  int id = 313;
  fstype(id, 1);
  struct Case {
    char latc, lonc;
    float lat, lon;
    int warnings;
    const char* why;
  };
  // 33 degrees 30 minutes is 33.5, and 116 degrees 45 minutes is 116.75. A blank longitude letter
  // gives west (negative). Lower-case s and w are accepted, but lower-case e warns; any warned
  // letter is taken as north or east.
  const Case cases[] = {
      {'S', ' ', -33.5f, -116.75f, 0, "S south, blank west"},
      {'s', 'E', -33.5f, 116.75f, 0, "s south, E east"},
      {' ', 'W', 33.5f, -116.75f, 0, "blank north, W west without a warning"},
      {'S', 'w', -33.5f, -116.75f, 0, "w west without a warning"},
      {'S', 'Q', -33.5f, 116.75f, 1, "another letter: warning, east"},
      {'S', 'e', -33.5f, 116.75f, 1, "lower-case e: warning, east"},
      {'N', ' ', 33.5f, -116.75f, 1, "N: warning, north"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    tc_.clear();
    attach(fpfit_line(c.latc, c.lonc) + "\n");
    const CatalogueRead rd = read_fpfit_records();
    ASSERT_FALSE(rd.failed);
    ASSERT_EQ(rd.n, 1);
    EXPECT_FLOAT_EQ(r(1, 2), c.lat);
    EXPECT_FLOAT_EQ(r(1, 1), c.lon);
    EXPECT_FLOAT_EQ(r(1, 3), 10.0f);
    // The dip direction 120 gives 120 - 90 = 30.
    EXPECT_FLOAT_EQ(r(1, 4), 30.0f) << "strike = dip direction - 90";
    EXPECT_FLOAT_EQ(r(1, 5), 60.0f);
    EXPECT_FLOAT_EQ(r(1, 6), -45.0f);
    // The seconds 5.63 are written with f4.1, giving " 5.6".
    EXPECT_EQ(fsblk2.cfs(1, 1), "2003-01-02 03:04: 5.6");
    EXPECT_EQ(count_of(tc_.out(), "WARNING"), c.warnings);
  }
}

TEST_F(Catalogue, FpfitWarningLines) {
  int id = 313;
  fstype(id, 1);
  // Two warnings are expected: N on the first line, x on the second.
  attach(fpfit_line('N', 'E') + "\n" + fpfit_line('S', 'x') + "\n");
  ASSERT_EQ(read_fpfit_records().n, 2);
  const std::string slash = " " + std::string(50, '/');
  const std::string head = lines({slash, " ///          subroutine   fsread               ///",
                                  " ///                  WARNING                   ///", slash});
  // The latitude block lists longitude before latitude, and the longitude block the reverse. The
  // g9.3 texts keep their trailing blanks.
  EXPECT_EQ(tc_.out(), head + lines({" longitude degrees   =  116.    ", " longitude minutes   =  45.0    ",
                                     " latitude  degrees   =  33.0    ", " latitude  minutes   =  30.0    ",
                                     " latitude hemisphere = N", " should be S or blank",
                                     " => LATITUDE NEEDS TO BE CORRECTED", " => Assuming = North", slash}) +
                           head +
                           lines({" latitude  degrees   =  33.0    ", " latitude  minutes   =  30.0    ",
                                  " longitude degrees   =  116.    ", " longitude minutes   =  45.0    ",
                                  " longitude direction = x", " should be E or blank",
                                  " => LONGITUDE NEEDS TO BE CORRECTED", " => Assuming = East", slash}));
}

TEST_F(Catalogue, FpfitStrikeFromDipDirectionAndBadLines) {
  int id = 313;
  fstype(id, 1);
  attach(fpfit_line('S', 'E', " 10 45  90") + "\n");
  ASSERT_EQ(read_fpfit_records().n, 1);
  // The dip direction 10 gives 10 - 90 = -80. Reducing it to 280 is left to finish_read_faults.
  EXPECT_FLOAT_EQ(r(1, 4), -80.0f) << "dip direction 10: strike -80 before the finishing step";

  // The second line carries "6x" in its dip, so reading fails at datum 2.
  attach(fpfit_line('S', 'E') + "\n" + fpfit_line('S', 'E', "120 6x -45") + "\n");
  const CatalogueRead rd = read_fpfit_records();
  EXPECT_TRUE(rd.failed);
  EXPECT_EQ(rd.number, 2);
}

// A HASH line (columns 1-82) and the fields HASH writes after the rake.
std::string hash_line(const std::string& seconds, const std::string& kept = "14383594") {
  // The line ends at the rake in column 82. Its fields after the rake are not kept.
  return "2008  7 29 18 42 " + seconds + " " + kept + "  33.95283 -117.76517  14.893  5.390  120  30  150" +
         "  12   9   25  0.12   83  0.85 A";
}

TEST_F(Catalogue, HashFields) {
  int id = 313;
  fstype(id, 1);
  attach(lines({hash_line("15.571"), hash_line("59.996")}));
  const CatalogueRead rd = read_hash_records();
  ASSERT_FALSE(rd.failed);
  ASSERT_EQ(rd.n, 2);
  EXPECT_FLOAT_EQ(r(1, 1), -117.76517f);
  EXPECT_FLOAT_EQ(r(1, 2), 33.95283f);
  EXPECT_FLOAT_EQ(r(1, 3), 14.893f);
  EXPECT_FLOAT_EQ(r(1, 4), 120.0f);
  EXPECT_FLOAT_EQ(r(1, 5), 30.0f);
  EXPECT_FLOAT_EQ(r(1, 6), 150.0f);
  EXPECT_EQ(fsblk2.cfs(1, 1), "2008-07-29 18:42:15.6");
  // 59.996 written with f4.1 becomes 60.0, with no carry into the minutes.
  EXPECT_EQ(fsblk2.cfs(2, 1), "2008-07-29 18:42:60.0") << "59.996 s rounds to 60.0";

  // Only the field after the seconds carries a letter here, yet the read still fails at datum 2.
  attach(lines({hash_line("15.571"), hash_line("15.571", "1438359x")}));
  const CatalogueRead bad = read_hash_records();
  EXPECT_TRUE(bad.failed) << "a field that is read but not kept must still be a number";
  EXPECT_EQ(bad.number, 2);
}

// 2026-12-14: a fixed-column line cut short read as if padded with blanks,
// so that a number cut part-way became another number (latitude -20.45 cut
// at column 30 read -0.20, a HASH rake 177 cut at 80 read 1.0) and a plane
// beyond the cut read 0/0/0.  Such a datum is unreadable; the lines uncut,
// and lines that lack only fields the datum does not need, read as before.
// Each case holds two data, the second one cut at `cut` (or whole when cut
// is 0); col and want: a column of datum 2 and its value when read.
TEST_F(Catalogue, LinesCutShort) {
  const std::string ndk1 = "PDEW 2006/04/09 20:50:46.0 -20.45  -70.24  34.6 5.5 5.8 X";
  const std::string ndk5 = std::string(56, ' ') + "  49 30  106 211 61   81";
  auto ndk = [&](std::size_t cut1, std::size_t cut5) {
    return lines({cut1 ? ndk1.substr(0, cut1) : ndk1, "2", "3", "4", cut5 ? ndk5.substr(0, cut5) : ndk5});
  };
  const std::string dek4 = std::string(49, '.') + "  35 50  -77 174 48 -104";
  const std::string dek1 = dek(DekEvent{}).substr(0, dek(DekEvent{}).find('\n'));
  auto dek_event = [&](std::size_t cut4) {
    return lines({dek1, "C01  SECOND LINE", " THIRD LINE", cut4 ? dek4.substr(0, cut4) : dek4});
  };
  // The rake -110 fills columns 90-93 right after the dip in 88-89. A cut at 89 therefore drops it
  // whole, and one at 91 leaves "-1".
  const std::string fpfit = fpfit_line(' ', ' ', "120 60-110");
  // 82 columns: strike digits in 71-73, rake digits in 80-82.
  const std::string hash = "2008  7 29 18 42 15.571 14383594  33.95283 -117.76517  14.893  5.390  120  30  177";
  enum Reader { kNdk, kDek, kFpfit, kHash };
  struct Case {
    Reader reader;
    std::string second;  // datum 2, cut or whole
    bool failed;
    int col;
    float want;
    const char* why;
  };
  // For ndk, a cut at 68 keeps plane 1 (57-68) whole, while 66 stops inside its rake. A cut at 47
  // ends the first line right after the depth (44-47).
  const Case cases[] = {
      {kNdk, ndk(0, 68), true, 0, 0, "ndk plane line cut at 68: plane 2 missing"},
      {kNdk, ndk(0, 66), true, 0, 0, "ndk plane line cut inside the rake of plane 1"},
      {kNdk, ndk(30, 0), true, 0, 0, "ndk first line cut at 30, inside the latitude"},
      {kNdk, ndk(40, 0), true, 0, 0, "ndk first line cut before the depth"},
      {kNdk, ndk(0, 0), false, 9, 81.0f, "ndk uncut: rake of plane 2"},
      {kNdk, ndk(47, 0), false, 3, 34.6f, "ndk first line ending after the depth (magnitudes, region not read)"},
      {kDek, dek_event(71), true, 0, 0, "dek plane line cut inside the rake of plane 2"},
      {kDek, dek_event(0), false, 9, -104.0f, "dek uncut"},
      {kFpfit, fpfit.substr(0, 89), true, 0, 0, "FPFIT cut at 89: no rake"},
      {kFpfit, fpfit.substr(0, 91), true, 0, 0, "FPFIT cut inside the rake"},
      {kFpfit, fpfit.substr(0, 40), true, 0, 0, "FPFIT cut inside the depth"},
      {kFpfit, fpfit, false, 6, -110.0f, "FPFIT uncut"},
      {kHash, hash.substr(0, 80), true, 0, 0, "HASH cut at 80 inside the rake"},
      {kHash, hash.substr(0, 70), true, 0, 0, "HASH cut before the strike"},
      {kHash, hash, false, 6, 177.0f, "HASH ending at the rake (what follows is not read)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The type is set again for each case, so every reader starts from type 313.
    int id = 313;
    fstype(id, 1);
    std::string first;
    switch (c.reader) {
      case kNdk: first = ndk(0, 0); break;
      case kDek: first = dek_event(0); break;
      case kFpfit: first = fpfit + "\n"; break;
      case kHash: first = hash + "\n"; break;
    }
    // The ndk and dek texts are built with lines(), while the FPFIT and HASH lines get their
    // newline here.
    const std::string second = c.reader == kFpfit || c.reader == kHash ? c.second + "\n" : c.second;
    attach(first + second);
    CatalogueRead rd;
    switch (c.reader) {
      case kNdk: rd = read_cmt_records(true, true); break;
      case kDek: rd = read_cmt_records(false, true); break;
      case kFpfit: rd = read_fpfit_records(); break;
      case kHash: rd = read_hash_records(); break;
    }
    EXPECT_EQ(rd.failed, c.failed);
    if (c.failed) {
      // Every failing case names datum 2, so datum 1 was read before the cut line.
      EXPECT_EQ(rd.number, 2);
    } else {
      ASSERT_EQ(rd.n, 2);
      EXPECT_FLOAT_EQ(r(2, c.col), c.want);
    }
  }
}

// Checks the label against the Fortran edit (i4,2('-',i2.2),1x,2(i2.2,':'),f4.1).
TEST(OriginTimeLabel, Layout) {
  struct Case {
    int y, mo, d, h, mi;
    float s;
    const char* want;  // gfortran, (i4,2('-',i2.2),1x,2(i2.2,':'),f4.1)
  };
  const Case cases[] = {
      {2003, 1, 2, 3, 4, 5.63f, "2003-01-02 03:04: 5.6"},
      {2008, 7, 29, 18, 42, 59.996f, "2008-07-29 18:42:60.0"},
      {12345, 1, 2, 3, 4, 99.96f, "****-01-02 03:04:****"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(origin_time_label(c.y, c.mo, c.d, c.h, c.mi, c.s), c.want);
  }
}

}  // namespace
}  // namespace qor
