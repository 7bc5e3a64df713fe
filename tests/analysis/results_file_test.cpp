// fsxsttwrite: the results file of the fault-by-tensor analysis.  Its
// dialogue (modes, menu answers, the file kept open, a failed write or
// close), its sections by option, the matrix blocks of both formats, the
// number fields, and the values of the matrices against an independent
// double-precision stress computation.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <streambuf>

#include "../misfit/misfit_fixture.hpp"
#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "results_fixture.hpp"
#include "support/own_console.hpp"

namespace qor::test {
namespace {

using Results = ResultsTest;

std::vector<std::string> fields(const std::string& line, char sep) {
  std::vector<std::string> out;
  std::size_t a = 0;
  for (;;) {
    const std::size_t e = line.find(sep, a);
    out.push_back(line.substr(a, e == std::string::npos ? std::string::npos : e - a));
    if (e == std::string::npos) return out;
    a = e + 1;
  }
}

// A name in the 30 columns the menu and the file give it; a longer one whole.
std::string shown30(const std::string& n) { return n.size() >= 30 ? n : n + std::string(30 - n.size(), ' '); }

int index_of(const std::vector<std::string>& ls, const std::string& l, int from = 0) {
  for (int i = from; i < static_cast<int>(ls.size()); ++i)
    if (ls[static_cast<std::size_t>(i)] == l) return i;
  return -1;
}

const std::vector<SDR> kThreeFaults = {{45, 61, -80}, {120, 30, 95}, {300, 75, 10}};
const std::vector<Euler> kThreeTensors = {
    {60, 0, 0, 0.5f, "label unread => generated"}, {0, 90, 0, 0.3f, "strike-slip"}, {30, 45, 20, 0.7f, "oblique"}};

// The principal axes of Euler angles (degrees) as the tensor set defines
// them: R = Rz(theta) Rx(phi) Rz(psi); S1, S2, S3 the third, first and
// second columns of R (north, east, down).
Tensor tensor_of(const Euler& e) {
  const double t = rad_d(e.theta), f = rad_d(e.phi), s = rad_d(e.psi);
  const double ct = std::cos(t), st = std::sin(t), cf = std::cos(f), sf = std::sin(f), cs = std::cos(s),
               ss = std::sin(s);
  const V3 c1 = {ct * cs - st * cf * ss, st * cs + ct * cf * ss, sf * ss};
  const V3 c2 = {-ct * ss - st * cf * cs, -st * ss + ct * cf * cs, sf * cs};
  const V3 c3 = {st * sf, -ct * sf, cf};
  return {c3, c1, c2, e.r0};
}

// ------------------------------------------------------------ dialogue

TEST_F(Results, AutomaticWriteAsksOnlyTheNameAndCloses) {
  load_results_faults(100, kThreeFaults);
  load_results_tensors(kThreeTensors);
  fill();
  const std::string f = dir.name("auto.txt");
  con.set_keyboard(f + "\n");
  write(302, 1);
  const std::string out = con.out();
  EXPECT_EQ(count_in(out, " OPENING result output FILE\n"), 1);
  EXPECT_EQ(count_in(out, " OUTPUT FILE NAME = " + f + "\n WRITING COMPLETED\n " + std::string(43, '-') +
                              "\n output file " + f + " closed\n"),
            1);
  EXPECT_EQ(count_in(out, "READY TO WRITE"), 0) << "no menu in mode 1";
  EXPECT_EQ(count_in(out, "close output file"), 0);
  EXPECT_FALSE(unit_is_open(23));

  const std::vector<std::string> ls = text_lines(TempDir::read(f));
  // Sections B to J in order.
  int at = 0;
  for (const char* title : {" SOFTWARE/HARDWARE INFORMATION", " OUTPUT INFORMATION", " FAULT & SLIP DATA",
                            " index\t   id\tstrike\t   dip\t  rake", " STRESS TENSOR",
                            " index\t   id\t   theta\t     phi\t     psi\t      r0\tS1azimut\tS1plunge\tS2azimut\t"
                            "S2plunge\tS3azimut\tS3plunge\t               label",
                            " MISFIT ANALYSIS", " PER  FAULT DATA       &    STRESS TENSOR",
                            " INDIVIDUAL ERROR IN DEGREES & IN [0,180]", " ANGLE BETWEEN SHEAR STRESS AND SLIP",
                            " RAKE PREDICTED FROM SHEAR STRESS", " r0 TO MATCH RAKE WITH GIVEN ORIENTATION",
                            " NORMALISED SHEAR STRESS IN [0,1]", " NORMALISED NORMAL STRESS IN [0,1]",
                            " ERROR FUNCTION =  ftm1.100.0"}) {
    SCOPED_TRACE(title);
    const int i = index_of(ls, title, at);
    ASSERT_GE(i, at);
    at = i;
  }
  EXPECT_EQ(index_of(ls, " APPENDED OUTPUT"), -1);
  EXPECT_GE(index_of(ls, " Result output file    : " + shown30(f)), 0);
  EXPECT_GE(index_of(ls, " Output option         :   302"), 0);
  EXPECT_GE(index_of(ls, " Tabulated format      : T"), 0);
  EXPECT_GE(index_of(ls, " Analysed up to tensor :     3"), 0);
  EXPECT_GE(index_of(ls, "     1\t    1\t  45.0\t  61.0\t -80.0"), 0);
  // theta 60, phi 0, psi 0: S1 vertical, S2 horizontal along 60, S3 along 150.
  EXPECT_GE(index_of(ls, "     1\t   11\t  60.000\t   0.000\t   0.000\t 0.50000\t   0.000\t  90.000\t  60.000\t"
                         "   0.000\t 150.000\t   0.000\tlabel unread => gene"),
            0);
  EXPECT_EQ(count_in(TempDir::read(f), "\n FAULT PLANE <-> COLUMNS\n"), 5);
  EXPECT_EQ(count_in(TempDir::read(f), "NODAL PLANE"), 0);
}

// The menu and its answers in mode 0 (even), and what an odd mode does
// with an answer that is no write option.
TEST_F(Results, MenuAnswers) {
  load_results_faults(100, kThreeFaults);
  load_results_tensors(kThreeTensors);
  fill();
  struct Case {
    int mode, iopt;
    std::string keys;
    std::vector<std::string> present, absent;
    bool file;  // a results file is written
    const char* why;
  };
  const std::string f = dir.name("m.txt");
  const std::string dflt = " Default =";
  const Case cases[] = {
      {0, 302, "99\n", {" Default = " + fmt_i(302, 12) + "\n", " EXIT ...............................99\n"},
       {"OPENING"}, false, "99 at once: the menu only, nothing opened"},
      {0, 302, "150\n99\n", {" Default = " + fmt_i(150, 12) + "\n"}, {"OPENING"}, false, "an unknown answer is the next default"},
      {0, 302, "1\nn\n99\n",
       {"  Tabulated ..........................1 T\n  Printing ...........................1 F\n",
        "  Tabulated ..........................1 F\n  Printing ...........................1 T\n",
        " Default = " + fmt_i(1, 12) + "\n"},
       {"OPENING"}, false, "answer 1 toggles the format and stays the default"},
      {1, 1, "", {}, {"READY TO WRITE", "OPENING"}, false, "odd mode, answer 1: returns at once"},
      {1, 150, "", {}, {"READY TO WRITE", "OPENING"}, false, "odd mode, an unknown answer: returns at once"},
      {0, 302, "200\n" + f + "\ny\n99\n", {" Default = " + fmt_i(99, 12) + "\n", " output file " + f + " closed\n"}, {},
       true, "after a write the default is 99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::filesystem::remove(f);
    con.clear();
    con.set_keyboard(c.keys);
    write(c.iopt, c.mode);
    const std::string out = con.out();
    for (const std::string& p : c.present) EXPECT_EQ(count_in(out, p), 1) << p;
    for (const std::string& a : c.absent) EXPECT_EQ(count_in(out, a), 0) << a;
    EXPECT_EQ(std::filesystem::exists(f), c.file);
    EXPECT_FALSE(unit_is_open(23));
  }
  // The tabulated setting carries over to the next call.
  con.clear();
  con.set_keyboard("1\nn\n99\n99\n");
  write(302, 0);
  con.clear();
  con.set_keyboard("99\n");
  write(302, 0);
  EXPECT_EQ(count_in(con.out(), "  Tabulated ..........................1 F\n"), 1);
}

// Which sections each option writes.
TEST_F(Results, SectionsByOption) {
  load_results_faults(100, kThreeFaults);
  load_results_tensors(kThreeTensors);
  fill();
  const char* kC = " index\t   id\tstrike\t   dip\t  rake";
  const char* kE = " index\t   id\t   theta";
  const char* kG = " PER  FAULT DATA       &    STRESS TENSOR";
  const char* kH = " INDIVIDUAL ERROR IN DEGREES & IN [0,180]\n PER  STRESS TENSOR    &    FAULT DATA\n";
  const char* kI = " ANGLE BETWEEN SHEAR STRESS AND SLIP";
  const char* kJ = " ERROR FUNCTION =";
  struct Case {
    int option;
    bool c, e, g, h, i, j;
  };
  const Case cases[] = {
      {100, false, false, true, false, false, false}, {101, true, false, true, false, false, false},
      {200, false, false, false, true, false, true},  {201, false, true, false, true, false, true},
      {202, false, true, false, true, true, true},    {300, false, false, true, true, false, true},
      {301, true, true, true, true, false, true},     {302, true, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    const std::string f = dir.name("o" + std::to_string(c.option) + ".txt");
    con.set_keyboard(f + "\n");
    write(c.option, 1);
    const std::string t = TempDir::read(f);
    EXPECT_EQ(count_in(t, " SOFTWARE/HARDWARE INFORMATION\n"), 1);
    EXPECT_EQ(count_in(t, " STRESS TENSORS PARAMETERS\n"), 1);
    EXPECT_EQ(count_in(t, " MISFIT ANALYSIS\n"), 1);
    EXPECT_EQ(count_in(t, kC) > 0, c.c);
    EXPECT_EQ(count_in(t, kE) > 0, c.e);
    EXPECT_EQ(count_in(t, kG) > 0, c.g);
    EXPECT_EQ(count_in(t, kH) > 0, c.h);
    EXPECT_EQ(count_in(t, kI) > 0, c.i);
    EXPECT_EQ(count_in(t, kJ) > 0, c.j);
    EXPECT_EQ(count_in(t, " Output option         :   " + std::to_string(c.option) + "\n"), 1);
  }
}

// 301 kept open, then 200 appended, closed at the close question.
TEST_F(Results, KeptOpenFileReceivesAnAppendedOutput) {
  load_results_faults(100, kThreeFaults);
  load_results_tensors(kThreeTensors);
  fill();
  const std::string f = dir.name("both.txt");
  con.set_keyboard("301\n" + f + "\nn\n200\n\n99\n");
  write(302, 0);
  const std::string out = con.out();
  EXPECT_EQ(count_in(out, " output file " + f + " is already opened\n ==> data will be appended to it\n"), 1);
  EXPECT_EQ(count_in(out, " output file " + f + " closed\n"), 1);
  EXPECT_EQ(count_in(out, " OPENING result output FILE"), 1);
  const std::string t = TempDir::read(f);
  const std::string ruler(92, '=');
  const std::size_t a = t.find(ruler + "\n APPENDED OUTPUT\n" + ruler + "\n");
  ASSERT_NE(a, std::string::npos);
  const std::string first = t.substr(0, a), second = t.substr(a);
  EXPECT_EQ(count_in(first, " Output option         :   301\n"), 1);
  EXPECT_EQ(count_in(second, " Output option         :   200\n"), 1);
  EXPECT_EQ(count_in(first, " ERROR FUNCTION ="), 1);
  EXPECT_EQ(count_in(second, " index\t   id\tstrike"), 0) << "200 has no fault table";
  EXPECT_EQ(count_in(second, " ERROR FUNCTION ="), 1);
  EXPECT_EQ(count_in(t, " SOFTWARE/HARDWARE INFORMATION\n"), 2);
}

// ------------------------------------------------------------ layout

// Printing format: the G block of the documented example shape, fault
// columns cut into blocks of 10, and two nodal planes in section I.
TEST_F(Results, PrintingBlocks) {
  std::vector<SDR> faults;
  for (int i = 0; i < 23; ++i) faults.push_back({static_cast<float>(10 * i), 50, -90});
  load_results_faults(300, faults);
  load_results_tensors(kThreeTensors);
  fill();
  const std::string f = dir.name("p.txt");
  con.set_keyboard("1\nn\n302\n" + f + "\ny\n99\n");
  write(302, 0);
  const std::string t = TempDir::read(f);
  const std::vector<std::string> ls = text_lines(t);
  EXPECT_GE(index_of(ls, "       \\indx       1       2       3"), 0);
  EXPECT_GE(index_of(ls, "  indx id\\id      11      12      13"), 0);
  EXPECT_GE(index_of(ls, " Tabulated format      : F"), 0);
  EXPECT_EQ(count_in(t, "\t"), 0);
  // Fault columns: blocks 1-10, 11-20, 21-23 for H and for each plane of the
  // five tables of I: 11 times each.
  std::string b1 = "       \\indx", b3 = b1;
  for (int c = 1; c <= 10; ++c) b1 += fmt_i(c, 8);
  for (int c = 21; c <= 23; ++c) b3 += fmt_i(c, 8);
  EXPECT_EQ(count_in(t, b1 + "\n"), 11);
  EXPECT_EQ(count_in(t, b3 + "\n"), 11);
  EXPECT_EQ(count_in(t, "\n 1st NODAL PLANE<-> COLUMNS\n"), 5);
  EXPECT_EQ(count_in(t, "\n 2nd NODAL PLANE<-> COLUMNS\n"), 5);
  // C with both planes; E as two tables.
  EXPECT_GE(index_of(ls, " index    id strike    dip   rake strike    dip   rake"), 0);
  EXPECT_GE(index_of(ls, " index    id    theta      phi      psi       r0                label"), 0);
  EXPECT_GE(index_of(ls, " index    id S1azimut S1plunge S2azimut S2plunge S3azimut S3plunge       r0"), 0);
  EXPECT_GE(index_of(ls, "     3    13   30.000   45.000   20.000  0.70000 oblique             "), 0);
}

// No filled tensor: printing writes G's titles and no block; tabulated one
// block of the two leading fields.
TEST_F(Results, NoTensorDone) {
  load_results_faults(100, kThreeFaults);
  load_results_tensors(kThreeTensors);
  for (const bool tab : {false, true}) {
    SCOPED_TRACE(tab);
    const std::string f = dir.name(tab ? "t0.txt" : "p0.txt");
    con.set_keyboard(std::string(tab ? "1\ny\n" : "1\nn\n") + "100\n" + f + "\ny\n99\n");
    fsxsttwrite(0, 1, 3, 1, 3, 302, 0);
    const std::string t = TempDir::read(f);
    const std::string titles = " INDIVIDUAL ERROR IN DEGREES & IN [0,180]\n PER  FAULT DATA       &    STRESS TENSOR\n"
                               "      FAULT <-> LINE        STRESS <-> COLUMNS\n";
    if (!tab) {
      EXPECT_TRUE(t.ends_with(titles)) << t.substr(t.size() - 300);
    } else {
      EXPECT_TRUE(t.ends_with(titles + std::string(92, '-') + "\n      \t\\indx\n  indx\tid\\id\n     1\t    1\n     2\t    2\n"
                                                               "     3\t    3\n"));
    }
  }
}

// Tabulated rows over 1000 columns continue on lines that start with TAB.
TEST_F(Results, LongRowsSplitAfter1000Pairs) {
  std::vector<SDR> faults(2500, SDR{30, 60, -90});
  load_results_faults(100, faults);
  load_results_tensors({kThreeTensors[0]});
  fill();
  const std::string f = dir.name("wide.txt");
  con.set_keyboard(f + "\n");
  write(200, 1);
  const std::vector<std::string> ls = text_lines(TempDir::read(f));
  const int h = index_of(ls, "      STRESS <-> LINE       FAULT <-> COLUMNS");
  ASSERT_GE(h, 0);
  // ruler, then header 1, header 2 and the row, each as three lines.
  const std::size_t first = static_cast<std::size_t>(h) + 2;
  const std::size_t counts[] = {1000, 1000, 500};
  for (std::size_t k = 0; k < 9; ++k) {
    SCOPED_TRACE(k);
    const std::string& l = ls[first + k];
    const std::vector<std::string> fs = fields(l, '\t');
    const std::size_t part = k % 3;
    if (part == 0) {
      EXPECT_EQ(fs.size(), 2 + counts[0]);
    } else {
      EXPECT_EQ(l[0], '\t');
      EXPECT_EQ(fs.size(), 1 + counts[part]);
    }
  }
  EXPECT_EQ(ls[first + 3].substr(0, 12), "  indx\tid\\id");
  EXPECT_EQ(ls[first + 6].substr(0, 12), "     1\t   11");
  EXPECT_EQ(fields(ls[first + 2], '\t').back(), "   2500");
}

// Number fields at their limits, the cells set by hand.
TEST_F(Results, NumberFields) {
  load_results_faults(100, {{45, 61, -80}});
  load_results_tensors({kThreeTensors[0]});
  fill();
  Fsxsttblk& x = fsxsttblk;
  x.rfsxstt.cell(1, 1, x.kr0match(1)) = 123.5f;
  x.rfsxstt.cell(1, 1, x.kprake(1)) = -anglerad.pi;
  x.rfsxstt.cell(1, 1, x.ktau(1)) = 0.25f;
  const std::string f = dir.name("n.txt");
  con.set_keyboard(f + "\n");
  write(202, 1);
  const std::vector<std::string> ls = text_lines(TempDir::read(f));
  const int p = index_of(ls, " RAKE PREDICTED FROM SHEAR STRESS");
  const int r = index_of(ls, " r0 TO MATCH RAKE WITH GIVEN ORIENTATION");
  const int t = index_of(ls, " NORMALISED SHEAR STRESS IN [0,1]");
  ASSERT_TRUE(p > 0 && r > 0 && t > 0);
  EXPECT_EQ(index_of(ls, "     1\t   11\t-180.00", p), p + 9);
  EXPECT_EQ(index_of(ls, "     1\t   11\t*******", r), r + 11);
  EXPECT_EQ(index_of(ls, "     1\t   11\t 0.2500", t), t + 8);
}

// ------------------------------------------------------------ names

TEST_F(Results, NamesAreShownWholeAndPaddedTo30) {
  load_results_faults(100, {{45, 61, -80}});
  load_results_tensors({kThreeTensors[0]});
  fill();
  const std::string d = dir.name("");
  for (const std::string& base : {std::string("short"), std::string(60, 'n')}) {
    const std::string f = d + base;
    SCOPED_TRACE(f.size());
    con.clear();
    con.set_keyboard("100\n" + f + "\ny\n99\n");
    write(302, 0);
    ASSERT_TRUE(std::filesystem::exists(f));
    const std::string shown = shown30(f);
    EXPECT_EQ(count_in(TempDir::read(f), " Result output file    : " + shown + "\n"), 1);
    con.clear();
    con.set_keyboard("99\n");
    write(302, 0);
    EXPECT_EQ(count_in(con.out(), " OUTPUT FILE NAME      : " + shown + "\n"), 1);
    // The next opening proposes the name whole.
    con.clear();
    con.set_keyboard("100\n" + f + ".2\ny\n99\n");
    write(302, 0);
    EXPECT_EQ(count_in(con.out(), " Default = " + f + "\n"), 1);
    EXPECT_EQ(count_in(con.out(), " output file " + f + ".2 closed\n"), 1);
  }
}

// ------------------------------------------------------------ failures

// A stream buffer that takes every byte, and fails its writes or its
// flush once told to.
class Breakable : public std::streambuf {
 public:
  bool fail_writes = false, fail_sync = false;
  std::string text;

 protected:
  int_type overflow(int_type c) override {
    if (fail_writes) return traits_type::eof();
    text += traits_type::to_char_type(c);
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (fail_writes) return 0;
    text.append(s, static_cast<std::size_t>(n));
    return n;
  }
  int sync() override { return fail_sync ? -1 : 0; }
};

TEST_F(Results, FailedWriteIsReportedAndNeverCompleted) {
  load_results_faults(100, kThreeFaults);
  load_results_tensors(kThreeTensors);
  fill();
  const std::string f = dir.name("fail.txt");
  // The first output is kept open; the second, appended one fails (as on a
  // full disk).
  HookedKeyboard keys({"100", f, "n", "200", "", "99"}, {{3, [] { unit_fail(23); }}});
  std::istream kb(&keys);
  OwnConsole console(kb);
  write(302, 0);
  const std::string out = console.out();
  const std::string after = out.substr(out.find(" is already opened"));
  EXPECT_EQ(count_in(after, " ERROR WHILE WRITING FILE\n " + f +
                                "\n ====> OUTPUT FILE IS INCOMPLETE\n ==> FILE KEEPS THE EARLIER OUTPUT ONLY\n"),
            1);
  EXPECT_EQ(count_in(after, "WRITING COMPLETED"), 0);
  EXPECT_EQ(count_in(after, "close output file"), 0);
  EXPECT_EQ(count_in(after, " closed\n"), 0);
  EXPECT_EQ(count_in(after, " Default = " + fmt_i(99, 12) + "\n"), 1) << "the menu again, 99 as its default";
  EXPECT_FALSE(unit_is_open(23));
  const std::string left = TempDir::read(f);
  EXPECT_FALSE(left.empty() || left.back() != '\n') << "the first output, whole";
  EXPECT_EQ(count_in(left, "APPENDED OUTPUT"), 0) << "nothing of the second";
}

TEST_F(Results, FailedCloseIsReportedInPlaceOfTheClosingLine) {
  load_results_faults(100, kThreeFaults);
  load_results_tensors(kThreeTensors);
  fill();
  const std::string f = dir.name("close.txt");
  struct Case {
    std::vector<std::string> keys;
    int hook;  // the line before which the file's place is taken
    const char* why;
  };
  const Case cases[] = {
      {{"200", f, "y", "99"}, 2, "close question answered yes"},
      {{"200", f, "n", "99"}, 3, "kept open, closed by 99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::filesystem::remove(f);
    // After the write reached the file, a stream whose flush fails takes
    // its place: only the close can fail.
    Breakable buf;
    buf.fail_sync = true;
    std::ostream broken(&buf);
    HookedKeyboard keys(c.keys, {{c.hook, [&] { unit_attach_output(23, broken, f); }}});
    std::istream kb(&keys);
    OwnConsole console(kb);
    write(302, 0);
    const std::string out = console.out();
    EXPECT_EQ(count_in(out, " WRITING COMPLETED\n"), 1);
    EXPECT_EQ(count_in(out, " ERROR WHILE WRITING FILE\n " + f + "\n ====> OUTPUT FILE IS INCOMPLETE\n"), 1);
    EXPECT_EQ(count_in(out, " closed\n"), 0);
    EXPECT_FALSE(unit_is_open(23));
  }
}

// ------------------------------------------------------------ values

// The matrices of a tabulated option-302 file against the double-precision
// reference, computed from the file's own tables: A&R planes from C's
// strike, dip and rake (one decimal), tensors from E's Euler angles (three
// decimals) and r0, the reduced tensor S diag(1, 1 - r0, 0) S^T.  A rake to
// 0.1 moves an angle by 0.05 at most; the rake does not enter the stresses.
void check_against_reference(const std::vector<std::string>& ls, int nf, int nt, int np) {
  constexpr double kAngleTol = 0.06, kRakeTol = 0.02, kStressTol = 2e-4;
  const int c = index_of(ls, np == 2 ? " index\t   id\tstrike\t   dip\t  rake\tstrike\t   dip\t  rake"
                                     : " index\t   id\tstrike\t   dip\t  rake");
  const int e = index_of(ls, " index\t   id\t   theta\t     phi\t     psi\t      r0\tS1azimut\tS1plunge\tS2azimut\t"
                             "S2plunge\tS3azimut\tS3plunge\t               label");
  ASSERT_TRUE(c > 0 && e > 0);
  auto num = [&](int line, std::size_t k) {
    return std::atof(fields(ls[static_cast<std::size_t>(line)], '\t')[k].c_str());
  };
  auto plane = [&](int i, int p) {
    const std::size_t k = 2 + 3 * static_cast<std::size_t>(p - 1);
    return Plane{num(c + i, k), num(c + i, k + 1), num(c + i, k + 2)};
  };
  auto tensor = [&](int j) {
    return tensor_of({static_cast<float>(num(e + j, 2)), static_cast<float>(num(e + j, 3)),
                      static_cast<float>(num(e + j, 4)), static_cast<float>(num(e + j, 5)), ""});
  };
  auto ref = [&](int i, int j, int p) { return reference(tensor(j), plane(i, p)); };
  // G, individual misfit with the first plane (the default set-up).
  const int g = index_of(ls, "      FAULT <-> LINE        STRESS <-> COLUMNS");
  ASSERT_GT(g, 0);
  for (int i = 1; i <= nf; ++i)
    for (int j = 1; j <= nt; ++j) EXPECT_NEAR(num(g + 3 + i, 1 + static_cast<std::size_t>(j)), ref(i, j, 1).drake, kAngleTol);
  struct Table {
    const char* title;
    double tol;
    double (*value)(const Reference&);
  };
  const Table tables[] = {
      {" ANGLE BETWEEN SHEAR STRESS AND SLIP", kAngleTol, [](const Reference& r) { return r.drake; }},
      {" RAKE PREDICTED FROM SHEAR STRESS", kRakeTol, [](const Reference& r) { return r.prake; }},
      {" NORMALISED SHEAR STRESS IN [0,1]", kStressTol, [](const Reference& r) { return r.tau; }},
      {" NORMALISED NORMAL STRESS IN [0,1]", kStressTol, [](const Reference& r) { return r.sigma; }},
  };
  for (const Table& t : tables) {
    int a = index_of(ls, t.title);
    for (int p = 1; p <= np; ++p) {
      SCOPED_TRACE(std::string(t.title) + " plane " + std::to_string(p));
      a = index_of(ls, np == 1 ? " FAULT PLANE <-> COLUMNS" : p == 1 ? " 1st NODAL PLANE<-> COLUMNS" : " 2nd NODAL PLANE<-> COLUMNS", a);
      ASSERT_GT(a, 0);
      for (int j = 1; j <= nt; ++j)
        for (int i = 1; i <= nf; ++i) EXPECT_NEAR(num(a + 3 + j, 1 + static_cast<std::size_t>(i)), t.value(ref(i, j, p)), t.tol);
    }
  }
  // J: the global misfit, the mean over the faults.
  const int jh = index_of(ls, " index\t   id\tftm1.100.0");
  ASSERT_GT(jh, 0);
  for (int j = 1; j <= nt; ++j) {
    double mean = 0.0;
    for (int i = 1; i <= nf; ++i) mean += ref(i, j, 1).drake / nf;
    EXPECT_NEAR(num(jh + j, 2), mean, kAngleTol);
  }
}

TEST_F(Results, ValuesAgreeWithTheReferenceOnePlane) {
  load_results_faults(100, kThreeFaults);
  load_results_tensors(kThreeTensors);
  fill();
  const std::string f = dir.name("v1.txt");
  con.set_keyboard(f + "\n");
  write(302, 1);
  check_against_reference(text_lines(TempDir::read(f)), 3, 3, 1);
}

// The Global CMT event C200604092050A: its nodal planes as the ndk record
// gives them (49, 30, 106 and 211, 61, 81) as a fault-plane solution; the
// event's own stress axes (Euler angles 38, 75, -8.284) and a second tensor.
TEST_F(Results, ValuesAgreeWithTheReferenceTwoNodalPlanes) {
  load_results_faults(300, {{49, 30, 106}}, {{211, 61, 81}});
  load_results_tensors({{38, 75, -8.284f, 0.5f, "C200604092050A"}, {30, 45, 20, 0.7f, "oblique"}});
  fill();
  const std::string f = dir.name("v2.txt");
  con.set_keyboard(f + "\n");
  write(302, 1);
  const std::vector<std::string> ls = text_lines(TempDir::read(f));
  check_against_reference(ls, 1, 2, 2);
  // The planes hold the event's null axis: both angles near 0 under its axes.
  const int a = index_of(ls, " 2nd NODAL PLANE<-> COLUMNS", index_of(ls, " ANGLE BETWEEN SHEAR STRESS AND SLIP"));
  ASSERT_GT(a, 0);
  EXPECT_LT(std::atof(fields(ls[static_cast<std::size_t>(a + 4)], '\t')[2].c_str()), 1.0);
}

}  // namespace
}  // namespace qor::test
