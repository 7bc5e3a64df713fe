// sttread0 -- the stress tensor input command (main command 200): the menu
// of type, format and arbitrary r0, and the read that replaces the loaded
// tensors.
//   Six types can be read: 200, 202, 203 (Euler angles) and 250, 252, 253
//   (azimuth and plunge of the axes).  Tabular files go through readreal6;
//   the "P,T only" layouts (S1 = P and S3 = T, azimuth and plunge) are read
//   record by record here, the CMT catalogue events of type 253 by
//   read_cmt_tensors.  After a read, labels, r0 (fixed layouts) and ids
//   are generated and complete_read_tensors gives every tensor its Euler
//   angles, frame and three axes.  A failed read leaves type 0, no tensors.
//   Reads and writes: sttblk1, sttblk2, sttreadsave.   Reads: iocom.
//   Reports: warnings for an unreadable type, a refused read, an unknown
//   answer, a full array, r0 outside [0, 1]; an error block for an
//   unreadable record.
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datasets/data_input.hpp"
#include "datasets/datatype.hpp"
#include "datasets/tabular.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/commandfile.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"
#include "tensors/tensors.hpp"

namespace qor {

Sttreadsave sttreadsave;

namespace {

constexpr Ident kSttread{"sttread", " 8.4", "20-04-2009"};
constexpr int kUnit = 12;          // data files are read on this unit
constexpr int kDescLen = 35;       // the description shown by the file prompts
constexpr int kFmtNamLen = 30;     // a format name
constexpr int kLabelLen = 25;      // a text column of cstt
constexpr int kHeaderNameLen = 10; // the column-name value of a "P,T only" file

// How a format is read.
enum class Reader { tabular, cmt_ndk, cmt_dek, pt_only };

// The formats of each readable type, in menu order.  nread: the variables
// that a tabular file gives (the first ones of the type's layout).
struct SttFormat {
  int id;
  std::string_view name;
  Reader reader;
  int nread;
};
constexpr std::array<SttFormat, 10> kFormats{{
    {200, "theta,phi,psi,r0", Reader::tabular, 4},
    {202, "theta,phi,psi,r0,x,y", Reader::tabular, 6},
    {203, "theta,phi,psi,r0,x,y,z", Reader::tabular, 7},
    {250, "a1,p1,a2,p2,a3,p3,r0", Reader::tabular, 7},
    {250, "a1,p1,a3,p3: P,T only", Reader::pt_only, 0},
    {252, "a1,p1,a2,p2,a3,p3,r0,x,y", Reader::tabular, 9},
    {253, "a1,p1,a2,p2,a3,p3,r0,x,y,z", Reader::tabular, 10},
    {253, "CMT-ndk", Reader::cmt_ndk, 0},
    {253, "CMT-dek", Reader::cmt_dek, 0},
    {253, "a1,p1,a3,p3,x,y,z: P,T only", Reader::pt_only, 0},
}};

// The selected type: index into the type table and id.  Lives for one call.
struct Selection {
  int ityp = 0;
  int idtyp = 0;
};

bool readable(int id) { return id == 200 || id == 202 || id == 203 || id == 250 || id == 252 || id == 253; }

// Format ifmt (from 1) of type id, or null.
const SttFormat* format_of(int id, int ifmt) {
  int k = 0;
  for (const SttFormat& f : kFormats) {
    if (f.id != id) continue;
    if (++k == ifmt) return &f;
  }
  return nullptr;
}

std::string type_name(int index) { return sttblk2.typsttnam(index); }

std::string format_name(int ifmt) {
  if (ifmt < 1 || ifmt > kMaxFmtStt) return std::string(kFmtNamLen, ' ');
  return fmt_a(sttblk2.fmtsttnam(ifmt), kFmtNamLen);
}

void type_box(std::string_view title, int index, int id) {
  typestatus1(title, "STRESS TENSOR", type_name(index), id, index, sttblk1.maxtypstt, iocom.iunout, 3);
}

void select_type(Selection& sel) {
  typeselect1(sel.ityp, sel.idtyp, "STRESS TENSOR", as_span(sttblk2.typsttnam), as_span(sttblk1.idtypstt),
              sttblk1.maxtypstt, kSttTypNamLen, 1, 0);
}

void initialise() {
  submenuhead(kSttread);
  out1x("INITIALIZING STRESS TENSOR DATA INPUT");
  sttblk1.nfmtstt = 1;
  sttblk1.ifmtinstt = 1;
  Sttreadsave& s = sttreadsave;
  s.iskip = 2;
  s.ititle = 1;
  s.iheader = 2;
  s.ndisp = 3;
  s.tol1 = 0.0174f;
  s.tol2 = 0.0262f;
  s.r0arb = 0.5f;
}

// Until the selected type can be read, say why not and ask again;
// then its formats.
void type_step(Selection& sel) {
  Sttblk1& b = sttblk1;
  while (!readable(sel.idtyp)) {
    warninghead(kSttread);
    type_box("CANNOT READ", sel.ityp, sel.idtyp);
    if (b.lshsvstt == 1) {
      out1x("CANNOT DEAL WITH Sv, Sh INPUT");
      out1x("=> USE SAME DATA FILE");
      out1x("=> BUT DO NOT READ Sv, Sh");
    } else {
      out1x("===> VERIFY DATA TYPE");
    }
    warningtail00();
    select_type(sel);
  }
  b.nfmtstt = 0;
  for (const SttFormat& f : kFormats) {
    if (f.id != sel.idtyp) continue;
    ++b.nfmtstt;
    sttblk2.fmtsttnam(b.nfmtstt) = padded(f.name, kFmtNamLen);
  }
  if (b.ifmtinstt > b.nfmtstt) b.ifmtinstt = 1;
}

// The menu.
void show_menu(const Selection& sel) {
  const Sttblk1& b = sttblk1;
  const std::string dash35(35, '-');
  const std::string dash43(43, '-');
  submenuhead(kSttread);
  if (level_on(2)) {
    type_box("CURRENTLY LOADED", b.itypstt, b.idtypstt(b.itypstt));
    out1x("Currently stored " + fmt_i(b.nstt, 6) + " data");
    type_box("READY TO READ", sel.ityp, sel.idtyp);
    out1x("Can read at most " + fmt_i(kMaxStt, 6) + " data lines");
    out1x(dash35);
    out1x("Change .....................Command");
    out1x("Data type ......................100");
    out1x(dash43);
    out1x("READY TO READ STRESS TENSOR DATA FORMAT");
    out1x(dash43);
    out1x("Format name  : " + format_name(b.ifmtinstt));
    out1x("Format index : " + fmt_i(b.ifmtinstt, 6));
    out1x(dash35);
    out1x("Change format for ..........Command");
    for (int i = 1; i <= b.nfmtstt; ++i) out1x(format_name(i) + "..." + fmt_i(i, 2));
    if (sel.idtyp == 253 && (b.ifmtinstt == 2 || b.ifmtinstt == 3)) {
      out1x(dash43);
      out1x("Arbitrary value for r0 .........200 " + fmt_g(sttreadsave.r0arb, 8, 3));
    }
    out1x(dash43);
    out1x("TYPE+FORMAT OK => READ FILE ...1000");
    out1x("EXIT ............................99");
    menutail();
  }
}

void refuse_read(const Selection& sel) {
  warninghead(kSttread);
  type_box("CANNOT READ", sel.ityp, sel.idtyp);
  out1x("format    = " + format_name(sttblk1.ifmtinstt));
  out1x("WITH THIS FORMAT");
  out1x("==> NO ACTION");
  warningtail00();
}

// The outcome of reading the records of a fixed-layout file, as for the
// catalogue events (number 0: a header line of a "P,T only" file).
using RecordsRead = CmtRead;

// A tabular file; on success the labels are generated.
bool read_tabular(std::string_view desc, int nread) {
  Sttblk1& b = sttblk1;
  Sttblk2& t = sttblk2;
  Sttreadsave& s = sttreadsave;
  for (int i = 1; i <= nread; ++i) b.jsttfcol(i) = i;
  int ierr = 0;
  int nvar = nread;
  readreal6(ierr, t.titstt, t.finamstt, desc, kUnit, s.ndisp, s.iskip, s.ititle, s.iheader,
            std::span<int>(b.jsttacol.data(), kMaxVarStt), std::span<int>(b.jsttfcol.data(), kMaxVarStt),
            std::span<std::string>(t.varsttnam.data(), kMaxVarStt), nvar, kMaxVarStt,
            std::span<float>(b.rstt.data(), static_cast<std::size_t>(kMaxStt) * kRealColStt),
            std::span<std::string>(t.rsttcolnam.data(), kRealColStt), b.nstt, b.ncolstt(1), kMaxStt, kRealColStt,
            1, 0);
  if (ierr != 0) return false;
  submenuhead(kSttread);
  out1x("Generating labels");
  const int jlab = b.jsttacol(b.ivlabstt);
  t.csttcolnam(jlab) = padded("label_generated", kSttVarNamLen);
  for (int i = 1; i <= b.nstt; ++i) t.cstt(i, jlab) = padded("label unread => generated", kLabelLen);
  return true;
}

// The columns that a fixed-layout read fills are named before it.
void name_fixed_layout_columns(int id) {
  const Sttblk1& b = sttblk1;
  Sttblk2& t = sttblk2;
  static constexpr std::array<std::string_view, 3> kAz{"s1_azm", "s2_azm", "s3_azm"};
  static constexpr std::array<std::string_view, 3> kPl{"s1_plg", "s2_plg", "s3_plg"};
  static constexpr std::array<std::string_view, 3> kCc{"Longitude", "Latitude", "Depth (km)"};
  for (int k = 1; k <= 3; ++k) {
    const auto s = static_cast<std::size_t>(k - 1);
    t.rsttcolnam(b.jsttacol(b.ivazstt(k))) = padded(kAz[s], kSttVarNamLen);
    t.rsttcolnam(b.jsttacol(b.ivplstt(k))) = padded(kPl[s], kSttVarNamLen);
  }
  t.rsttcolnam(b.jsttacol(b.ivr0stt)) = padded("r0_set", kSttVarNamLen);
  for (int k = 1; k <= b.nccstt; ++k) {
    t.rsttcolnam(b.jsttacol(b.ivccstt(k))) = padded(kCc[static_cast<std::size_t>(k - 1)], kSttVarNamLen);
  }
  t.csttcolnam(b.jsttacol(b.ivlabstt)) = padded(id == 253 ? "CMT_ID" : "label_generated", kSttVarNamLen);
}

// The "P,T only" records, free format: the title, the column-name
// value, then per tensor S1 azimuth, S1 plunge, S3 azimuth, S3 plunge
// (degrees) and, with coordinates, x, y, z.
RecordsRead read_pt_records() {
  Sttblk1& b = sttblk1;
  RecordsRead out;
  std::array<std::string, 1> text{sttblk2.titstt};
  int nread = 0;
  FreeRead r = free_read_texts(kUnit, text, kTabTitleLen, nread);
  if (r == FreeRead::ok) {
    sttblk2.titstt = text[0];
    r = free_read_texts(kUnit, text, kHeaderNameLen, nread);
  }
  if (r == FreeRead::error) {
    out.failed = true;
    return out;
  }
  if (r == FreeRead::end) return out;

  const int nval = 4 + b.nccstt;
  std::array<float, 7> v{};
  for (int q = 1; q <= kMaxStt; ++q) {
    r = free_read_reals(kUnit, std::span<float>(v.data(), static_cast<std::size_t>(nval)));
    if (r == FreeRead::error) {
      out.failed = true;
      out.number = q;
      return out;
    }
    if (r == FreeRead::end) return out;
    b.rstt(q, b.jsttacol(b.ivazstt(1))) = v[0];
    b.rstt(q, b.jsttacol(b.ivplstt(1))) = v[1];
    b.rstt(q, b.jsttacol(b.ivazstt(3))) = v[2];
    b.rstt(q, b.jsttacol(b.ivplstt(3))) = v[3];
    for (int k = 1; k <= b.nccstt; ++k) b.rstt(q, b.jsttacol(b.ivccstt(k))) = v[static_cast<std::size_t>(3 + k)];
    out.n = q;
  }
  return out;
}

// Count, r0 and labels of the records read, and the summary.
void finish_fixed_layout(const RecordsRead& rec, bool pt_only) {
  Sttblk1& b = sttblk1;
  Sttblk2& t = sttblk2;
  b.nstt = rec.n;
  submenuhead(kSttread);
  out1x("Generating r0");
  for (int i = 1; i <= b.nstt; ++i) b.rstt(i, b.jsttacol(b.ivr0stt)) = sttreadsave.r0arb;
  if (pt_only) {
    out1x("Generating labels");
    for (int i = 1; i <= b.nstt; ++i) t.cstt(i, b.jsttacol(b.ivlabstt)) = padded("Generated label", kLabelLen);
  }
  std::string dashes = "-";
  for (int k = 2; k <= 22; ++k) dashes += " -";
  out1x(dashes);
  input_summary(kUnit, t.finamstt, t.titstt, kMaxStt, b.nstt);
}

// A fixed-layout file.
bool read_fixed_layout(std::string_view desc, const SttFormat& f) {
  Sttblk2& t = sttblk2;
  opef2(t.finamstt, desc, kUnit, "old", 0);
  name_fixed_layout_columns(f.id);
  const RecordsRead rec = f.reader == Reader::pt_only ? read_pt_records()
                          : read_cmt_tensors(kUnit, f.reader == Reader::cmt_ndk ? CmtLayout::ndk : CmtLayout::dek);
  // The 3000th record ends the read, whether more follow or not.
  if (!rec.failed && rec.n == kMaxStt) {
    warninghead(kSttread);
    out1x("reached array size");
    out1x("=> data may not have been fully read");
    warningtail00();
  }
  if (rec.failed) {
    std::string cnum;
    int nchar = 0;
    intg2char(cnum, nchar, 10, rec.number);
    input_error_block(kSttread, "WHILE READING DATA NUMBER " + cnum.substr(0, static_cast<std::size_t>(nchar)), kUnit,
                      t.finamstt);
    return false;
  }
  finish_fixed_layout(rec, f.reader == Reader::pt_only);
  return true;
}

// The set back to type 0, no tensors.
void reset_after_failure() {
  int id = 0;
  stttype(id, 1);
  input_reset_warning(kSttread);
}

// A stress ratio outside [0, 1] read from a file is kept as it is (files and
// other programs may rely on it), but said, tensor by tensor: the misfit
// takes S2 for S3 where 1 - r0 < 0.  The keyboard prompt refuses such values.
void warn_r0_outside() {
  const Sttblk1& b = sttblk1;
  const int j = b.jsttacol(b.ivr0stt);
  std::vector<int> outside;
  for (int i = 1; i <= b.nstt; ++i) {
    const float r0 = b.rstt(i, j);
    if (!(r0 >= 0.0f && r0 <= 1.0f)) outside.push_back(i);
  }
  if (outside.empty()) return;
  warninghead(kSttread);
  out1x("r0 OUTSIDE [0,1] FOR" + fmt_i(static_cast<long long>(outside.size()), 6) + " TENSORS");
  out1x("  tensor          r0");
  for (int i : outside) {
    const float r0 = b.rstt(i, j);
    out1x(fmt_i(i, 8) + " " + (std::fabs(r0) < 1.0e6f ? fmt_f(r0, 11, 3) : fmt_e(r0, 11, 4)));
  }
  out1x("=> KEPT AS READ");
  warningtail00();
}

// The read of answer 1000.
void read_file(const Selection& sel) {
  Sttblk1& b = sttblk1;
  Sttblk2& t = sttblk2;
  const SttFormat* f = format_of(sel.idtyp, b.ifmtinstt);
  if (f == nullptr) return;
  int id = sel.idtyp;
  stttype(id, 1);
  std::string desc = trimmed(t.typsttnam(b.itypstt)) + " data input";
  desc.resize(text_cut(desc, static_cast<std::size_t>(kDescLen)));

  const bool ok = f->reader == Reader::tabular ? read_tabular(desc, f->nread) : read_fixed_layout(desc, *f);
  if (!ok) {
    reset_after_failure();
    return;
  }

  // Ids, whatever the format.
  out1x("Generating ID#");
  const int jid = b.jsttacol(b.ividstt);
  t.isttcolnam(jid) = padded("ID_generated", kSttVarNamLen);
  for (int i = 1; i <= b.nstt; ++i) b.istt(i, jid) = i;

  // The tensors completed; this closes the frame opened above.
  complete_read_tensors();
  warn_r0_outside();
}

}  // namespace

void sttread0(int mode) {
  if (mode == 4 || mode == 5) {
    initialise();
    return;
  }
  Sttblk1& b = sttblk1;

  // The selected type at entry.
  Selection sel;
  if (b.idtypstt(b.itypstt) != 0) {
    sel.ityp = b.itypstt;
    sel.idtyp = b.idtypstt(b.itypstt);
  } else {
    sel.idtyp = 200;
    typeselect1(sel.ityp, sel.idtyp, "STRESS TENSOR", as_span(sttblk2.typsttnam), as_span(b.idtypstt),
                b.maxtypstt, kSttTypNamLen, 1, 1);
    b.ifmtinstt = 1;
  }
  type_step(sel);

  for (;;) {
    show_menu(sel);
    int ians = 0;
    int ierr = 0;
    ininteg1(ians, "command", ierr);
    if (ians == 99) return;
    if (ians >= 1 && ians <= b.nfmtstt) {
      b.ifmtinstt = ians;
    } else if (ians == 100) {
      select_type(sel);
      type_step(sel);
    } else if (ians == 200) {
      // The default is the value before the question: a refused answer
      // must not become the default of the next attempt.
      const float r0def = sttreadsave.r0arb;
      inrealvindef(sttreadsave.r0arb, "arbitrary r0 value", r0def, 0.0f, 1.0f, ierr);
    } else if (ians == 1000) {
      const SttFormat* f = format_of(sel.idtyp, b.ifmtinstt);
      if (!readable(sel.idtyp) || b.ifmtinstt > b.nfmtstt || f == nullptr) {
        refuse_read(sel);
      } else {
        read_file(sel);
      }
    } else {
      warninghead(kSttread);
      out1x("UNKNOWN ANSWER !");
      out1x("==> BACK TO MENU WITHOUT ACTION");
      warningtail00();
    }
  }
}

}  // namespace qor
