// sttwrite0 -- stress tensor output (main command 201): the layout menu of
// the loaded type, and the writing of the set to a tabular text file on
// unit 56.
//   The file: a quoted title line, a line of quoted column names separated
//   by TAB, then one line per tensor of fixed-width fields, each followed by
//   a TAB, and the quoted label.  The leading columns of every layout are
//   those of one of the tensor input's tabular formats, so that a written
//   set reads back.  Angles are written in degrees.
//   A visit runs the menu until 99.  The first write of a visit creates its
//   file ("new": never an overwrite) under a name proposed from the base
//   name of the set's file and the layout's suffix, in the current
//   directory; while the user keeps the file open, later writes of the visit
//   append to it; leaving closes it.
//   Reads: sttblk1, sttblk2 (type, layout, data, names), anglerad, iocom.
//   Writes: sttblk1.nfmtstt, sttblk1.ifmtoutstt, sttblk2.fmtsttnam.
//   Reports: warning for type 0, for an unknown answer and for a file already
//   open (appended to); error block for a failed write or close of unit 56.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "math/math.hpp"
#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/output_visit.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr Ident kSttwrite{"sttwrite", " 5.6", "12-05-2010"};

constexpr int kOutUnit = 56;    // the tensor output file
constexpr int kFmtNamLen = 30;  // a format name in fmtsttnam
constexpr int kOutNamLen = 50;  // display width of the output file name
const std::string kTab = "\t";

// The columns a layout is made of, before its closing label.
enum class Col { theta, phi, psi, r0, x, y, z, id, s1az, s1pl, s2az, s2pl, s3az, s3pl, azsh, isv, svqual };

using Columns = std::vector<Col>;

Columns cat(std::initializer_list<Columns> parts) {
  Columns out;
  for (const Columns& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const Columns kAxes{Col::s1az, Col::s1pl, Col::s2az, Col::s2pl, Col::s3az, Col::s3pl};
const Columns kEuR0{Col::theta, Col::phi, Col::psi, Col::r0};
const Columns kEu{Col::theta, Col::phi, Col::psi};
const Columns kSh{Col::azsh, Col::isv, Col::svqual, Col::id};

// The columns of layouts L1 .. L8 in file order, before the closing label.
const std::array<Columns, 8> kLayouts{
    cat({kEuR0, {Col::id}, kAxes}),
    cat({kAxes, {Col::r0, Col::id}, kEu}),
    cat({kEuR0, {Col::x, Col::y, Col::id}, kAxes}),
    cat({kAxes, {Col::r0, Col::x, Col::y, Col::id}, kEu}),
    cat({kEuR0, {Col::x, Col::y, Col::z, Col::id}, kAxes}),
    cat({kEuR0, kAxes, kSh}),
    cat({kEuR0, {Col::x, Col::y}, kAxes, kSh}),
    cat({kEuR0, {Col::x, Col::y, Col::z}, kAxes, kSh}),
};

// The format table: the two type ids of a row are written alike (Euler and
// Az,Pl families); index is the menu command that selects the format.
struct OutFormat {
  int id_euler;
  int id_axes;
  int index;
  std::string_view name;
  std::string_view suffix;
  int layout;  // 1..8
};
constexpr std::array<OutFormat, 8> kFormats{{
    {200, 250, 1, "3(eu),r0,id,3(a,p),label", "_3eu1r.txt", 1},
    {200, 250, 2, "3(a,p),r0,id,3(eu),label", "_3ap1r.txt", 2},
    {202, 252, 1, "3(eu),r0,x,y,id,3(a,p),label", "_3eu1r2c.txt", 3},
    {202, 252, 2, "3(a,p),r0,x,y,id,3(eu),label", "_3ap1r2c.txt", 4},
    {203, 253, 1, "3(eu),r0,x,y,z,id,3(a,p),label", "_3eu1r3c.txt", 5},
    {210, 260, 1, "3(eu),r0,3(a,p),azsh,isv,vql,id,label", "_3eu1sh.txt", 6},
    {212, 262, 1, "3(eu),r0,x,y,3(a,p),azsh,isv,vql,id,label", "_3eu1r2csh.txt", 7},
    {213, 263, 1, "3(eu),r0,x,y,z,3(a,p),azsh,isv,vql,id,label", "_3eu1r3csh.txt", 8},
}};

const OutFormat* find_format(int type_id, int index) {
  for (const OutFormat& f : kFormats) {
    if ((f.id_euler == type_id || f.id_axes == type_id) && f.index == index) return &f;
  }
  return nullptr;
}

// Unit 56 holds an output file that this command opened.  Lives for the run.
int isttoutopen = 0;

const OutputFile kOut{kSttwrite, kOutUnit, "stress data output", isttoutopen};

// One visit of the command.
struct Visit {
  std::string outnam = "qor.stt.dat";  // shown in the menu, opened by the write
  int choice = 0;                      // last answer, the default of the next one
};

int current_type_id() { return sttblk1.idtypstt(sttblk1.itypstt); }

// The output name as shown: 50 characters, or the whole name when longer.
std::string name_shown(const std::string& name) {
  return name.size() < static_cast<std::size_t>(kOutNamLen) ? padded(name, kOutNamLen) : name;
}

// Between quotes, trimmed; a blank (or empty) text is one blank.
std::string quoted_text(std::string_view s) {
  const std::string t = stripped(s);
  return list_quote(t.empty() ? std::string(" ") : t);
}

// ------------------------------------------------------------ columns

std::string_view col_name(Col c) {
  switch (c) {
    case Col::theta: return "theta";
    case Col::phi: return "phi";
    case Col::psi: return "psi";
    case Col::r0: return "r0";
    case Col::x: return "x-long";
    case Col::y: return "y-lat";
    case Col::z: return "z-depth";
    case Col::id: return "id";
    case Col::s1az: return "S1.azimuth";
    case Col::s1pl: return "S1.plunge";
    case Col::s2az: return "S2.azimuth";
    case Col::s2pl: return "S2.plunge";
    case Col::s3az: return "S3.azimuth";
    case Col::s3pl: return "S3.plunge";
    case Col::azsh: return "AzShmax";
    case Col::isv: return "iSv";
    case Col::svqual: return "Svqual";
  }
  return "";
}

float real_var(int i, int var) { return sttblk1.rstt(i, sttblk1.jsttacol(var)); }
int int_var(int i, int var) { return sttblk1.istt(i, sttblk1.jsttacol(var)); }
// Fields hold their width when the value fits; a wider value keeps every
// digit (fmt_*_fit): the file is read back in free format.
std::string angle(float radians) { return fmt_f_fit(deg(radians), 8, 3); }

// The field of column c for tensor i (without its TAB).
std::string field(Col c, int i) {
  const Sttblk1& b = sttblk1;
  switch (c) {
    case Col::theta: return angle(real_var(i, b.iveustt(1)));
    case Col::phi: return angle(real_var(i, b.iveustt(2)));
    case Col::psi: return angle(real_var(i, b.iveustt(3)));
    case Col::r0: return fmt_f_fit(real_var(i, b.ivr0stt), 8, 3);
    case Col::x: return fmt_f_fit(real_var(i, b.ivccstt(1)), 11, 4);
    case Col::y: return fmt_f_fit(real_var(i, b.ivccstt(2)), 11, 4);
    case Col::z: return fmt_f_fit(real_var(i, b.ivccstt(3)), 11, 4);
    case Col::id: return fmt_i_fit(int_var(i, b.ividstt), 4);
    case Col::s1az: return angle(real_var(i, b.ivazstt(1)));
    case Col::s1pl: return angle(real_var(i, b.ivplstt(1)));
    case Col::s2az: return angle(real_var(i, b.ivazstt(2)));
    case Col::s2pl: return angle(real_var(i, b.ivplstt(2)));
    case Col::s3az: return angle(real_var(i, b.ivazstt(3)));
    case Col::s3pl: return angle(real_var(i, b.ivplstt(3)));
    case Col::azsh: return angle(real_var(i, b.ivshstt(1)));
    case Col::isv: return fmt_i_fit(int_var(i, b.ivshstt(2)), 2);
    case Col::svqual: return fmt_i_fit(int_var(i, b.ivshstt(3)), 4);
  }
  return "";
}

// ------------------------------------------------------------ the file

// Writes the title line, the column-name line and the data lines of a
// layout on unit 56.  False when a line did not reach the file.
bool write_layout(const Columns& cols) {
  const Sttblk1& b = sttblk1;
  bool ok = write_line(kOutUnit, " " + quoted_text(sttblk2.titstt));
  std::string names = " ";
  for (Col c : cols) names += "'" + std::string(col_name(c)) + "'" + kTab;
  names += "'label'";
  ok = write_line(kOutUnit, names) && ok;
  const int jlab = b.jsttacol(b.ivlabstt);
  for (int i = 1; i <= b.nstt; ++i) {
    std::string row = " ";
    for (Col c : cols) row += field(c, i) + kTab;
    row += quoted_text(sttblk2.cstt(i, jlab));
    ok = write_line(kOutUnit, row) && ok;
  }
  // Lines wait in the file's buffer: a full disk shows only when it is flushed.
  flush_all_units();
  return ok && unit_write_ok(kOutUnit);
}

// ------------------------------------------------------------ the dialogue

// The formats of the type go into nfmtstt and fmtsttnam (cut to 30); false
// for a type with none (type 0).
bool offer_formats(int type_id) {
  int n = 0;
  for (const OutFormat& f : kFormats) {
    if (f.id_euler != type_id && f.id_axes != type_id) continue;
    ++n;
    sttblk2.fmtsttnam(f.index) = padded(f.name, kFmtNamLen);
  }
  if (n == 0) return false;
  sttblk1.nfmtstt = n;
  return true;
}

void refuse_type() {
  const Sttblk1& b = sttblk1;
  warninghead(kSttwrite);
  out1x("DATA TYPE NAME = " + padded(sttblk2.typsttnam(b.itypstt), kSttTypNamLen));
  out1x("DATA TYPE ID   = " + fmt_i(current_type_id(), 4));
  out1x("DATA TYPE INDEX= " + fmt_i(b.itypstt, 4));
  out1x("CANNOT WRITE THIS DATA TYPE");
  out1x("====> VERIFY DATA TYPE");
  out1x("OUTPUT FILE HAS NOT BEEN WRITTEN");
  out1x("====> DATA ARE UNSAVED");
  out1x("====> EXITING WITHOUT SAVING DATA");
  warningtail00();
}

// The name proposed for a new file: the base name of the set's file and the
// layout's suffix, in the current directory.  A blank file name gives one
// blank before the suffix (the opening removes it).
std::string proposed_name(std::string_view suffix) {
  const std::string name = trimmed(sttblk2.finamstt);
  return base_name(name.empty() ? " " : name) + stripped(suffix);
}

void show_menu(const Visit& v) {
  const Sttblk1& b = sttblk1;
  submenuhead(kSttwrite);
  out1x(rule(43));
  out1x("STRESS TENSOR DATA OUTPUT");
  out1x(rule(43));
  out1x("Output file name    : " + name_shown(v.outnam));
  int ilist = 0;
  tensor_data_status(ilist, iocom.iunout, 1);
  out1x(rule(29));
  out1x("Current format name : " + padded(sttblk2.fmtsttnam(b.ifmtoutstt), kFmtNamLen));
  out1x("Current format index: " + fmt_i(b.ifmtoutstt, 4));
  out1x("modify data format:");
  out1x("Format......................Command");
  for (int k = 1; k <= b.nfmtstt; ++k) out1x(padded(sttblk2.fmtsttnam(k), kFmtNamLen) + "..." + fmt_i(k, 2));
  out1x(rule(43));
  out1x("EXIT.............................99");
  out1x("SET UP IS OK ==> WRITE TO FILE....0");
  menutail();
}

void write_step(Visit& v) {
  const OutFormat* f = find_format(current_type_id(), sttblk1.ifmtoutstt);
  if (f == nullptr) return;  // cannot happen: the entry checked the type and index
  // A new file's name is kept, and shown, without the blanks it was given with.
  if (output_open(kOut, v.outnam, proposed_name(f->suffix))) v.outnam = stripped(v.outnam);

  if (!write_layout(kLayouts[static_cast<std::size_t>(f->layout - 1)])) {
    output_failed(kOut, v.outnam);
    v.choice = 0;  // the data are not saved yet
    return;
  }

  // Saved: back to the menu with 99 as the default, unless the close failed.
  v.choice = output_written(kOut, v.outnam, name_shown(v.outnam), sttblk1.nstt) ? 99 : 0;
}

}  // namespace

void sttwrite0(int mode) {
  Sttblk1& b = sttblk1;
  if (mode == 4 || mode == 5) {
    submenuhead(kSttwrite);
    out1x("INITIALIZING STRESS TENSOR DATA OUTPUT");
    isttoutopen = 0;
    b.ifmtoutstt = 1;
    return;
  }

  Visit v;
  if (!offer_formats(current_type_id())) {
    refuse_type();
    output_leave(kOut, v.outnam);
    return;
  }
  if (b.ifmtoutstt < 1 || b.ifmtoutstt > b.nfmtstt) b.ifmtoutstt = 1;

  for (;;) {
    show_menu(v);
    int ierr = 0;
    const int def = v.choice;
    inintegdef(v.choice, "command", def, ierr);
    if (v.choice == 99) {
      output_leave(kOut, v.outnam);
      return;
    }
    if (v.choice >= 1 && v.choice <= b.nfmtstt) {
      b.ifmtoutstt = v.choice;
      v.choice = 0;
    } else if (v.choice != 0) {
      warninghead(kSttwrite);
      out1x("UNKNOWN ANSWER !");
      out1x("==> BACK TO MENU WITHOUT ACTION");
      warningtail00();
      v.choice = 0;
    } else {
      write_step(v);
    }
  }
}

}  // namespace qor
