// fsxsttwrite_sections -- the lines of one output of the results file.
//
// Line kinds: double ruler (92 '='), single ruler (92 '-'), short ruler
// (1X, 43 '-'), text line (1X, text), labelled value (1X, label, 1X, value)
// and table line (1X, then the fields, each after the first preceded by the
// separator: TAB in the tabulated format, one blank otherwise).
//
// Sections in file order, by option:
//   A banner of an appended output         (the file was open already)
//   B run, output and fault information    all options
//   C fault table                          101 301 302
//   D tensor information                   all options
//   E tensor table                         201 202 301 302
//   F misfit set-up                        all options
//   G misfit, faults on lines              100 101 300 301 302
//   H misfit, tensors on lines             200 201 202 300 301 302
//   I the five per-plane tables            202 302
//   J global misfit of each tensor         200 201 202 300 301 302
//
// Matrices: the columns run over all filled tensors 1..ndone or all faults
// 1..nfs, the lines over the call's ranges.  Printing cuts the columns into
// blocks of 10 (none for no column); tabulated writes one block (also for no
// column).  After the two leading fields a line holds at most 1000 pairs of
// separator and value; the rest continue on lines that begin with the
// separator.
//
// Nothing is gathered: each line is formed in one reused buffer and written
// at once, the values read from the fault-by-tensor table in place.  A
// pending stop signal ends the run before the next line.
#include <algorithm>
#include <string>
#include <string_view>

#include "analysis/fsxsttwrite_detail.hpp"
#include "faults/faults.hpp"
#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "platform/stop.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "tensors/tensors.hpp"

namespace qor::fsxstt {

std::string name_in_30(const std::string& name) {
  return name.size() >= 30 ? name : name + std::string(30 - name.size(), ' ');
}

namespace {

constexpr int kPairsPerLine = 1000;

// Every line of one output goes through here; after the first failed write
// nothing more is written.
class Sink {
 public:
  explicit Sink(bool tabulated) : sep_(tabulated ? '\t' : ' ') {}
  bool ok() const { return ok_; }
  char sep() const { return sep_; }

  // A stop signal is acted on between two lines (at most some 8 kB): the
  // output is then a write in progress, never announced as completed.
  void line(std::string_view s) {
    stop_if_signalled();
    if (ok_) ok_ = write_line(kUnit, s);
  }
  void text(std::string_view s) {
    buf_.assign(1, ' ');
    buf_ += s;
    line(buf_);
  }
  void double_ruler() { line(rule(92, '=')); }
  void single_ruler() { line(rule(92)); }
  void short_ruler() { text(rule(43)); }
  void titled(std::string_view title) {
    double_ruler();
    text(title);
    double_ruler();
  }
  void labelled(std::string_view label, int v) { text(std::string(label) + " " + fmt_i(v, 5)); }
  // After a routine of another folder wrote on the unit.
  void check_unit() { ok_ = ok_ && unit_write_ok(kUnit); }

  // A table line of text fields (width, text); the first has no separator.
  void header(std::initializer_list<std::pair<int, std::string_view>> fields) {
    buf_.assign(1, ' ');
    bool first = true;
    for (const auto& [w, s] : fields) {
      if (!first) buf_ += sep_;
      first = false;
      buf_ += fmt_a(s, w);
    }
    line(buf_);
  }

  // The line being formed, for rows built field by field.
  std::string& start() {
    buf_.assign(1, ' ');
    return buf_;
  }
  void field(std::string_view s) {
    buf_ += sep_;
    buf_ += s;
  }
  void end() { line(buf_); }

 private:
  char sep_;
  bool ok_ = true;
  std::string buf_;
};

int fault_id(int i) { return fsblk1.ifs(i, fsblk1.jfsacol(fsblk1.ividfs)); }
int tensor_id(int j) { return sttblk1.istt(j, sttblk1.jsttacol(sttblk1.ividstt)); }
float tensor_real(int j, int var) { return sttblk1.rstt(j, sttblk1.jsttacol(var)); }

// ------------------------------------------------------------ sections A-F

void section_a(Sink& s) {
  s.double_ruler();
  s.text("APPENDED OUTPUT");
  s.double_ruler();
}

void section_b(Sink& s, const Output& o) {
  s.titled("SOFTWARE/HARDWARE INFORMATION");
  if (!s.ok()) return;
  scmndinfo(o.option);
  writeruninfo2(kUnit);
  s.check_unit();
  s.titled("OUTPUT INFORMATION");
  s.text("Result output file    : " + name_in_30(o.name));
  s.labelled("Output option         :", o.option);
  s.text(std::string("Tabulated format      : ") + (o.tabulated ? "T" : "F"));
  s.titled("FAULT & SLIP DATA");
  if (!s.ok()) return;
  int ilist = 0;
  fault_data_status(ilist, kUnit, 1);
  s.check_unit();
  s.short_ruler();
  s.text("FAULT DATA PARAMETERS");
  s.labelled("initial fault data    :", o.if1);
  s.labelled("final   fault data    :", o.if2);
}

void section_c(Sink& s, const Output& o) {
  const Fsblk1& b = fsblk1;
  s.single_ruler();
  if (b.nmultfs == 2) {
    s.header({{5, "index"}, {5, "id"}, {6, "strike"}, {6, "dip"}, {6, "rake"}, {6, "strike"}, {6, "dip"},
              {6, "rake"}});
  } else {
    s.header({{5, "index"}, {5, "id"}, {6, "strike"}, {6, "dip"}, {6, "rake"}});
  }
  const int np = b.nmultfs == 2 ? 2 : 1;
  for (int i = o.if1; i <= o.if2 && s.ok(); ++i) {
    s.start() += fmt_i(i, 5);
    s.field(fmt_i(fault_id(i), 5));
    for (int p = 1; p <= np; ++p) {
      s.field(fmt_f(deg(b.rfs(i, b.jfsacol(b.ivazi(p)))), 6, 1));
      s.field(fmt_f(deg(b.rfs(i, b.jfsacol(b.ivdip(p)))), 6, 1));
      s.field(fmt_f(deg(b.rfs(i, b.jfsacol(b.ivrak(p)))), 6, 1));
    }
    s.end();
  }
}

void section_d(Sink& s, const Output& o) {
  s.titled("STRESS TENSOR");
  if (!s.ok()) return;
  int ilist = 0;
  tensor_data_status(ilist, kUnit, 1);
  s.check_unit();
  s.short_ruler();
  s.text("STRESS TENSORS PARAMETERS");
  s.labelled("initial stress tensor :", o.it1);
  s.labelled("final   stress tensor :", o.it2);
}

// The row start of the tensor table: index and id.
void tensor_row_start(Sink& s, int j) {
  s.start() += fmt_i(j, 5);
  s.field(fmt_i(tensor_id(j), 5));
}
void angle_field(Sink& s, int j, int var) { s.field(fmt_f(deg(tensor_real(j, var)), 8, 3)); }
void r0_field(Sink& s, int j) { s.field(fmt_f(tensor_real(j, sttblk1.ivr0stt), 8, 5)); }
void axes_fields(Sink& s, int j) {
  for (int k = 1; k <= 3; ++k) {
    angle_field(s, j, sttblk1.ivazstt(k));
    angle_field(s, j, sttblk1.ivplstt(k));
  }
}
// The label: the first 20 of its 25 stored characters, left-aligned.
void label_field(Sink& s, int j) {
  s.field(padded(sttblk2.cstt(j, sttblk1.jsttacol(sttblk1.ivlabstt)), 20));
}

void section_e(Sink& s, const Output& o) {
  const Sttblk1& t = sttblk1;
  s.single_ruler();
  if (o.tabulated) {
    s.header({{5, "index"}, {5, "id"}, {8, "theta"}, {8, "phi"}, {8, "psi"}, {8, "r0"}, {8, "S1azimuth"},
              {8, "S1plunge"}, {8, "S2azimuth"}, {8, "S2plunge"}, {8, "S3azimuth"}, {8, "S3plunge"},
              {20, "label"}});
    for (int j = o.it1; j <= o.it2 && s.ok(); ++j) {
      tensor_row_start(s, j);
      for (int k = 1; k <= 3; ++k) angle_field(s, j, t.iveustt(k));
      r0_field(s, j);
      axes_fields(s, j);
      label_field(s, j);
      s.end();
    }
    return;
  }
  s.header({{5, "index"}, {5, "id"}, {8, "theta"}, {8, "phi"}, {8, "psi"}, {8, "r0"}, {20, "label"}});
  for (int j = o.it1; j <= o.it2 && s.ok(); ++j) {
    tensor_row_start(s, j);
    for (int k = 1; k <= 3; ++k) angle_field(s, j, t.iveustt(k));
    r0_field(s, j);
    label_field(s, j);
    s.end();
  }
  s.single_ruler();
  s.header({{5, "index"}, {5, "id"}, {8, "S1azimuth"}, {8, "S1plunge"}, {8, "S2azimuth"}, {8, "S2plunge"},
            {8, "S3azimuth"}, {8, "S3plunge"}, {8, "r0"}});
  for (int j = o.it1; j <= o.it2 && s.ok(); ++j) {
    tensor_row_start(s, j);
    axes_fields(s, j);
    r0_field(s, j);
    s.end();
  }
}

void section_f(Sink& s, const Output& o) {
  s.titled("MISFIT ANALYSIS");
  if (!s.ok()) return;
  float pct = 0.0f;
  int iglob = 0, ifp = 0, iftm = 0;
  sfsinv4(pct, iglob, ifp, iftm, kUnit, 10);
  s.check_unit();
  s.text("ANALYSIS PARAMETERS");
  s.labelled("Analysed up to tensor :", o.ndone);
}

// ------------------------------------------------------------ matrices

// One matrix: what the columns and lines are, and the value of a pair.
struct Matrix {
  bool tensor_columns;  // columns tensors 1..ndone (G); else faults 1..nfs
  int ncol;             // number of columns
  int l1, l2;           // the line range (faults for G, tensors otherwise)
  int layer;            // layer of the fault-by-tensor table
  bool degrees;         // stored in radians, written in degrees
  int dec;              // decimals in the width of 7
};

// A long row: pairs of separator and field, a new line after every 1000.
class Row {
 public:
  explicit Row(Sink& s) : s_(s) {}
  void pair(std::string_view f) {
    if (n_ == kPairsPerLine) {
      s_.end();
      s_.start().clear();
      n_ = 0;
    }
    s_.field(f);
    ++n_;
  }

 private:
  Sink& s_;
  int n_ = 0;
};

void matrix_block(Sink& s, const Matrix& m, int c1, int c2) {
  const FsxsttTable& tab = fsxsttblk.rfsxstt;
  s.single_ruler();
  s.start() += fmt_x(5);
  s.field("\\indx");
  {
    Row r(s);
    for (int c = c1; c <= c2; ++c) r.pair(fmt_i(c, 7));
  }
  s.end();
  s.start() += fmt_a("indx", 5);
  s.field("id\\id");
  {
    Row r(s);
    for (int c = c1; c <= c2; ++c) r.pair(fmt_i(m.tensor_columns ? tensor_id(c) : fault_id(c), 7));
  }
  s.end();
  for (int l = m.l1; l <= m.l2 && s.ok(); ++l) {
    s.start() += fmt_i(l, 5);
    s.field(fmt_i(m.tensor_columns ? fault_id(l) : tensor_id(l), 5));
    Row r(s);
    for (int c = c1; c <= c2; ++c) {
      float v = m.tensor_columns ? tab(l, c, m.layer) : tab(c, l, m.layer);
      if (m.degrees) v = deg(v);
      r.pair(fmt_f(v, 7, m.dec));
    }
    s.end();
  }
}

void matrix(Sink& s, const Output& o, const Matrix& m) {
  if (o.tabulated) {
    matrix_block(s, m, 1, m.ncol);
    return;
  }
  for (int c1 = 1; c1 <= m.ncol && s.ok(); c1 += 10) matrix_block(s, m, c1, std::min(c1 + 9, m.ncol));
}

void texts(Sink& s, std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines) s.text(l);
}

constexpr std::string_view kPerStressFault = "PER  STRESS TENSOR    &    FAULT DATA";
constexpr std::string_view kStressLineFaultCol = "     STRESS <-> LINE       FAULT <-> COLUMNS";

void section_g(Sink& s, const Output& o) {
  s.single_ruler();
  texts(s, {"INDIVIDUAL ERROR IN DEGREES & IN [0,180]", "PER  FAULT DATA       &    STRESS TENSOR",
            "     FAULT <-> LINE        STRESS <-> COLUMNS"});
  matrix(s, o, {true, o.ndone, o.if1, o.if2, fsxsttblk.kftm, false, 3});
}

void section_h(Sink& s, const Output& o) {
  s.single_ruler();
  texts(s, {"INDIVIDUAL ERROR IN DEGREES & IN [0,180]", kPerStressFault, kStressLineFaultCol});
  matrix(s, o, {false, fsblk1.nfs, o.it1, o.it2, fsxsttblk.kftm, false, 3});
}

void section_i(Sink& s, const Output& o) {
  const Fsxsttblk& x = fsxsttblk;
  const int np = fsblk1.nmultfs == 2 ? 2 : 1;
  struct Table {
    std::initializer_list<std::string_view> titles;
    const FArray1<int, 2>& layer;
    bool degrees;
    int dec;
  };
  const Table tables[] = {
      {{"ANGLE BETWEEN SHEAR STRESS AND SLIP", "IN DEGREES & IN [0,180]", kPerStressFault, "     STRESS <-> LINE"},
       x.kdrake, false, 3},
      {{"RAKE PREDICTED FROM SHEAR STRESS", "IN DEGREES & IN [-180,+180]", kPerStressFault,
        "     STRESS <-> LINE"},
       x.kprake, true, 2},
      {{"r0 TO MATCH RAKE WITH GIVEN ORIENTATION", "r0 = (sig1-sig2)/ (sig1-sig3) IN [0,1]",
        "with sig1 > sig2 > sig3", "r0 outside [0,1] => match is impossible", kPerStressFault,
        kStressLineFaultCol},
       x.kr0match, false, 4},
      {{"NORMALISED SHEAR STRESS IN [0,1]", kPerStressFault, kStressLineFaultCol}, x.ktau, false, 4},
      {{"NORMALISED NORMAL STRESS IN [0,1]", kPerStressFault, kStressLineFaultCol}, x.ksign, false, 4},
  };
  for (const Table& t : tables) {
    s.single_ruler();
    texts(s, t.titles);
    for (int p = 1; p <= np && s.ok(); ++p) {
      s.single_ruler();
      s.text(np == 1 ? "FAULT PLANE <-> COLUMNS" : p == 1 ? "1st NODAL PLANE<-> COLUMNS" : "2nd NODAL PLANE<-> COLUMNS");
      matrix(s, o, {false, fsblk1.nfs, o.it1, o.it2, t.layer(p), t.degrees, t.dec});
    }
  }
}

void section_j(Sink& s, const Output& o) {
  const std::string name = padded(sttblk2.varsttnam(sttblk1.ivftmstt), 10);
  s.single_ruler();
  s.text("ERROR FUNCTION =  " + name);
  texts(s, {"GLOBAL ERROR IN DEGREES & IN [0,180]", "PER  STRESS TENSOR", "     STRESS <-> LINE"});
  s.single_ruler();
  s.header({{5, "index"}, {5, "id"}, {10, name}});
  for (int j = o.it1; j <= o.it2 && s.ok(); ++j) {
    tensor_row_start(s, j);
    s.field(fmt_f(tensor_real(j, sttblk1.ivftmstt), 7, 3));
    s.end();
  }
}

bool has(int option, std::initializer_list<int> options) {
  return std::find(options.begin(), options.end(), option) != options.end();
}

}  // namespace

bool write_output(const Output& o) {
  Sink s(o.tabulated);
  const int opt = o.option;
  if (o.appended) section_a(s);
  // Each section starts only when everything before it reached the file.
  if (s.ok()) section_b(s, o);
  if (s.ok() && has(opt, {101, 301, 302})) section_c(s, o);
  if (s.ok()) section_d(s, o);
  if (s.ok() && has(opt, {201, 202, 301, 302})) section_e(s, o);
  if (s.ok()) section_f(s, o);
  if (s.ok() && has(opt, {100, 101, 300, 301, 302})) section_g(s, o);
  if (s.ok() && has(opt, {200, 201, 202, 300, 301, 302})) section_h(s, o);
  if (s.ok() && has(opt, {202, 302})) section_i(s, o);
  if (s.ok() && has(opt, {200, 201, 202, 300, 301, 302})) section_j(s, o);
  return s.ok() && unit_write_ok(kUnit);
}

}  // namespace qor::fsxstt
