// fsread0 -- the fault data input command (main command 100): the menu of
// data type and input format, and the read that replaces the loaded faults.
//   A read applies the chosen type (fstype mode 1: another type empties the
//   set), reads the file by the path of its format, and finishes the data
//   (finish_read_faults): radians, frames, second nodal planes, ids.  Every
//   read that fails, or whose format is refused, leaves type 0 with no data,
//   title and file name "none".
//   Reads and writes: fsblk1, fsblk2, fsreadsave.   Reads: iocom.
//   Reports: warnings for a type without input format, an unknown answer,
//   a refused format, the reset after a failure; the error block of an
//   unreadable catalogue record.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "datasets/data_input.hpp"
#include "datasets/datatype.hpp"
#include "faults/faults.hpp"
#include "faults/fsread0_paths.hpp"
#include "datasets/tabular.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/commandfile.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

Fsreadsave fsreadsave;

namespace {

const Ident& kId = kFsreadIdent;

// How a format is read.
enum class Path { tabular, dip_direction, cmt_dek, cmt_ndk, fpfit, hash, geoframe, notebook, refused };

// The input formats of each readable type, in menu order.  Names longer
// than 30 characters are stored cut to 30.
struct FsFormat {
  int id;
  std::string_view name;
  Path path;
};
constexpr std::array<FsFormat, 27> kFormats{{
    {100, "Strike,Dip,Rake (A&R)", Path::tabular},
    {100, "not yet available", Path::refused},
    {100, "Tabulated modified Etchecopar", Path::notebook},
    {100, "Etchecopar's faille", Path::notebook},
    {100, "Dip_dir,Dip,Trend,Plunge", Path::notebook},
    {110, "Strike,Dip,Rake ,Rake_error/2 (A&R)", Path::tabular},
    {150, "Strike,Dip,Rake,Strike,Dip (A&R)", Path::tabular},
    {150, "not yet available", Path::refused},
    {150, "Tabulated modified Etchecopar", Path::notebook},
    {300, "2x(Strike,Dip,Rake) (A&R)", Path::tabular},
    {300, "1x(Strike,Dip,Rake) (A&R)", Path::tabular},
    {300, "CMT_dek (A&R)", Path::cmt_dek},
    {313, "2x(Strike,Dip,Rake),X,Y,Z (A&R)", Path::tabular},
    {313, "1x(Strike,Dip,Rake),X,Y,Z (A&R)", Path::tabular},
    {313, "CMT_dek (A&R)", Path::cmt_dek},
    {313, "CMT_ndk (A&R)", Path::cmt_ndk},
    {313, "FPFIT_Y2K_NCSN (A&R)", Path::fpfit},
    {313, "HASH (A&R)", Path::hash},
    {320, "2x(Strike,Dip,Rake) (A&R)", Path::tabular},
    {323, "2x(Strike,Dip,Rake),X,Y,Z (A&R)", Path::tabular},
    {400, "Strike,Dip (A&R)", Path::tabular},
    {400, "Dip, Dip direction", Path::dip_direction},
    {400, "Tabulated modified Etchecopar", Path::notebook},
    {400, "Etchecopar's faille", Path::notebook},
    {411, "Strike,Dip,Z (A&R)", Path::tabular},
    {411, "Dip, Dip direction, Z", Path::dip_direction},
    {411, "Geoframe: Z,Dip,Dip-dir", Path::geoframe},
}};

// The tabular formats: variable v of the type (v = 1..nvar, in the type's
// variable order) is read from file column fcol[v-1].  nvar 0: all the real
// variables of the type (nvarafs(1), taken when the read starts).
struct TabularLayout {
  int id;
  int ifmt;
  int nvar;
  std::array<int, 9> fcol;
  bool second_plane;
};
constexpr std::array<TabularLayout, 11> kTabular{{
    {100, 1, 0, {1, 2, 3}, false},
    {110, 1, 0, {1, 2, 3, 4}, false},
    {150, 1, 0, {1, 2, 3, 4, 5}, false},
    {300, 1, 0, {1, 2, 3, 4, 5, 6}, false},
    {300, 2, 3, {1, 2, 3}, true},
    {313, 1, 0, {7, 8, 9, 1, 2, 3, 4, 5, 6}, false},  // file: six angles, then X, Y, Z
    {313, 2, 6, {4, 5, 6, 1, 2, 3}, true},            // file: three angles, then X, Y, Z
    {320, 1, 0, {1, 2, 3, 4, 5, 6}, false},
    {323, 1, 0, {7, 8, 9, 1, 2, 3, 4, 5, 6}, false},
    {400, 1, 2, {1, 2}, false},
    {411, 1, 3, {3, 1, 2}, false},                    // file: strike, dip, then the coordinate
}};

// The type chosen in the menu: index and id.  Lives for one call.
struct Selection {
  int ityp = 0;
  int idtyp = 0;
};

const FsFormat* format_of(int id, int ifmt) {
  int k = 0;
  for (const FsFormat& f : kFormats) {
    if (f.id == id && ++k == ifmt) return &f;
  }
  return nullptr;
}

const TabularLayout* tabular_layout(int id, int ifmt) {
  for (const TabularLayout& t : kTabular) {
    if (t.id == id && t.ifmt == ifmt) return &t;
  }
  return nullptr;
}

bool readable(int id) { return format_of(id, 1) != nullptr; }

std::string format_name(int ifmt) { return padded(fsblk2.fmtfsnam(ifmt), kFsFmtNamLen); }

void type_box(std::string_view title, int index, int id) {
  typestatus1(title, "FAULT", fsblk2.typfsnam(index), id, index, fsblk1.maxtypfs, iocom.iunout, 3);
}

void select_type(Selection& sel, int mode) {
  typeselect1(sel.ityp, sel.idtyp, "FAULT", as_span(fsblk2.typfsnam), as_span(fsblk1.idtypfs), fsblk1.maxtypfs,
              kFsTypNamLen, 1, mode);
}

void initialise() {
  submenuhead(kId);
  out1x("INITIALIZING FAULT DATA INPUT");
  fsblk1.nfmtfs = 1;
  fsblk1.ifmtinfs = 1;
  fsreadsave = Fsreadsave{2, 1, 2, 3};
}

// Until the chosen type can be read, say so and offer the type menu;
// then its format table.
void type_step(Selection& sel) {
  Fsblk1& b = fsblk1;
  while (!readable(sel.idtyp)) {
    warninghead(kId);
    type_box("CANNOT READ", sel.ityp, sel.idtyp);
    out1x("===> CHANGE DATA TYPE TO READ");
    warningtail00();
    select_type(sel, 0);
  }
  b.nfmtfs = 0;
  for (const FsFormat& f : kFormats) {
    if (f.id != sel.idtyp) continue;
    ++b.nfmtfs;
    fsblk2.fmtfsnam(b.nfmtfs) = padded(f.name, kFsFmtNamLen);
  }
  if (b.ifmtinfs > b.nfmtfs) b.ifmtinfs = 1;
}

// The menu; without output level 2 only its head.
void show_menu(const Selection& sel) {
  const Fsblk1& b = fsblk1;
  submenuhead(kId);
  if (!level_on(2)) return;
  type_box("CURRENTLY LOADED", b.itypfs, b.idtypfs(b.itypfs));
  out1x("Currently stored " + fmt_i(b.nfs, 6) + " data");
  type_box("READY TO READ", sel.ityp, sel.idtyp);
  out1x("Can read at most " + fmt_i(kMaxFs, 6) + " data");
  out1x(rule(35));
  out1x("Change .....................Command");
  out1x("Data type ......................100");
  out1x(rule(43));
  out1x("READY TO READ FAULT DATA FORMAT");
  out1x(rule(43));
  out1x("Format name  : " + format_name(b.ifmtinfs));
  out1x("Format index : " + fmt_i(b.ifmtinfs, 6));
  out1x(rule(35));
  out1x("Change format for ..........Command");
  for (int k = 1; k <= b.nfmtfs; ++k) out1x(format_name(k) + "..." + fmt_i(k, 2));
  out1x(rule(43));
  out1x("TYPE+FORMAT OK => READ FILE ...1000");
  out1x("EXIT ............................99");
  menutail();
}

// The generated labels "1".."nfs" of the types that carry a label.
void number_labels() {
  const Fsblk1& b = fsblk1;
  const int j = b.jfsacol(b.ivlabfs);
  fsblk2.cfscolnam = padded("added label", kFsVarNamLen);
  for (int i = 1; i <= b.nfs; ++i) {
    std::string label(kFsLabelLen, ' ');
    int nchar = 0;
    intg2char(label, nchar, kFsLabelLen, i);
    fsblk2.cfs(i, j) = label;
  }
}

// A tabular file through readreal6.
FsReadResult read_tabular(std::string& desc) {
  Fsblk1& b = fsblk1;
  FsReadResult r;
  const TabularLayout* lay = tabular_layout(b.idtypfs(b.itypfs), b.ifmtinfs);
  if (lay == nullptr) return r;
  fsreadsave = Fsreadsave{2, 1, 2, 3};
  int nvar = lay->nvar > 0 ? lay->nvar : b.nvarafs(1);
  for (int v = 1; v <= nvar; ++v) b.jfsfcol(v) = lay->fcol[static_cast<std::size_t>(v - 1)];
  if (read_fault_table(desc, nvar) != 0) {
    r.end = FsReadEnd::left;
    return r;
  }
  if (b.nvarafs(3) > 0) number_labels();
  submenuhead(kId);
  r.end = FsReadEnd::read;
  r.second_plane = lay->second_plane;
  return r;
}

void name_real_column(int j, std::string_view name) { fsblk2.rfscolnam(j) = padded(name, kFsVarNamLen); }

// The context line of a record that cannot be read.
std::string context_of_datum(int i) {
  std::string cnum(15, ' ');
  int nchar = 0;
  intg2char(cnum, nchar, 15, i);
  return padded("WHILE READING DATA NUMBER " + cnum.substr(0, static_cast<std::size_t>(nchar)), kFsDescLen);
}

// The CMT, FPFIT and HASH catalogues.
FsReadResult read_catalogue(Path path, std::string& desc) {
  Fsblk1& b = fsblk1;
  Fsblk2& t = fsblk2;
  FsReadResult r;
  opef2(t.finamfs, desc, kFsUnit, "old", 0);
  t.titlefs = t.finamfs;
  static constexpr std::array<std::string_view, 2> kAzi{"strike.1", "strike.2"};
  static constexpr std::array<std::string_view, 2> kDip{"dip.1", "dip.2"};
  static constexpr std::array<std::string_view, 2> kRak{"rak.1", "rak.2"};
  for (int p = 1; p <= b.nmultfs; ++p) {
    const auto k = static_cast<std::size_t>(p - 1);
    name_real_column(b.jfsacol(b.ivazi(p)), kAzi[k]);
    name_real_column(b.jfsacol(b.ivdip(p)), kDip[k]);
    name_real_column(b.jfsacol(b.ivrak(p)), kRak[k]);
  }
  const int id = b.idtypfs(b.itypfs);
  if (id == 313) {
    static constexpr std::array<std::string_view, 3> kCc{"longitude", "latitude", "depth"};
    for (int k = 1; k <= b.nccfs; ++k) name_real_column(b.jfsacol(b.ivccfs(k)), kCc[static_cast<std::size_t>(k - 1)]);
  }
  t.cfscolnam = padded("added label", kFsVarNamLen);
  b.nfs = 0;

  CatalogueRead rec;
  switch (path) {
    case Path::cmt_dek: rec = read_cmt_records(false, id == 313); break;
    case Path::cmt_ndk: rec = read_cmt_records(true, true); break;
    case Path::fpfit: rec = read_fpfit_records(); break;
    default: rec = read_hash_records(); break;
  }
  if (rec.failed) {
    desc = context_of_datum(rec.number);
    r.end = FsReadEnd::failed;
    return r;
  }
  b.nfs = rec.n;
  // The dek layout holds no label for type 300: the data are numbered, so
  // that no label of an earlier set is left behind.
  if (id == 300) number_labels();
  r.end = FsReadEnd::read;
  r.summary = true;
  r.second_plane = path == Path::fpfit || path == Path::hash;
  return r;
}

FsReadResult read_geoframe(std::string& desc) {
  FsReadResult r;
  const CatalogueRead rec = read_geoframe_records(desc);
  if (rec.failed) {
    desc = context_of_datum(rec.number);
    r.end = FsReadEnd::failed;
    return r;
  }
  fsblk1.nfs = rec.n;
  r.end = FsReadEnd::read;
  r.summary = true;
  return r;
}

// Unit 12 closed and what was read.
void closing_summary() {
  submenuhead(kId);
  input_summary(kFsUnit, fsblk2.finamfs, fsblk2.titlefs, kMaxFs, fsblk1.nfs);
}

// A format that cannot be read, shown with the applied type.
void refused_format_block() {
  const Fsblk1& b = fsblk1;
  warninghead(kId);
  type_box("CANNOT READ", b.itypfs, b.idtypfs(b.itypfs));
  out1x("format    = " + format_name(b.ifmtinfs));
  out1x("WITH THIS FORMAT");
  warningtail00();
}

// The failure path.
void reset_to_none() {
  int id = 0;
  fstype(id, 1);
  input_reset_warning(kId);
}

// The read of answer 1000.
void read_file(const Selection& sel) {
  Fsblk1& b = fsblk1;
  int id = sel.idtyp;
  fstype(id, 1);
  std::string desc = trimmed(fsblk2.typfsnam(b.itypfs)) + " data input";
  desc = padded(desc, kFsDescLen);

  const FsFormat* f = format_of(b.idtypfs(b.itypfs), b.ifmtinfs);
  const Path path = f == nullptr ? Path::refused : f->path;
  FsReadResult r;
  switch (path) {
    case Path::tabular: r = read_tabular(desc); break;
    case Path::dip_direction:
    case Path::notebook: r = fsread_notebook_path(b.idtypfs(b.itypfs), b.ifmtinfs, desc); break;
    case Path::cmt_dek:
    case Path::cmt_ndk:
    case Path::fpfit:
    case Path::hash: r = read_catalogue(path, desc); break;
    case Path::geoframe: r = read_geoframe(desc); break;
    case Path::refused: break;
  }

  switch (r.end) {
    case FsReadEnd::read:
      if (r.summary) closing_summary();
      finish_read_faults(r.second_plane, r.create_ids, r.degrees);
      menutail();
      return;
    case FsReadEnd::refused: refused_format_block(); break;
    case FsReadEnd::failed: input_error_block(kId, padded(desc, kFsDescLen), kFsUnit, fsblk2.finamfs); break;
    case FsReadEnd::left: break;
  }
  reset_to_none();
}

}  // namespace

void fsread0(int inter) {
  if (inter == 4 || inter == 5) {
    initialise();
    return;
  }
  Fsblk1& b = fsblk1;

  // The chosen type at entry.
  Selection sel;
  if (b.idtypfs(b.itypfs) != 0) {
    sel.ityp = b.itypfs;
    sel.idtyp = b.idtypfs(b.itypfs);
  } else {
    sel.idtyp = 100;
    select_type(sel, 1);
    b.ifmtinfs = 1;
  }
  type_step(sel);

  for (;;) {
    show_menu(sel);
    int ians = 0;
    int ierr = 0;
    ininteg1(ians, "command", ierr);
    if (ians == 99) return;
    if (ians >= 1 && ians <= b.nfmtfs) {
      b.ifmtinfs = ians;
    } else if (ians == 100) {
      select_type(sel, 0);
      type_step(sel);
    } else if (ians == 1000) {
      read_file(sel);
    } else {
      warninghead(kId);
      out1x("UNKNOWN ANSWER !");
      out1x("==> BACK TO MENU WITHOUT ACTION");
      warningtail00();
    }
  }
}

int read_fault_table(std::string_view desc, int nvar) {
  Fsblk1& b = fsblk1;
  Fsblk2& t = fsblk2;
  Fsreadsave& s = fsreadsave;
  int ierr = 0;
  readreal6(ierr, t.titlefs, t.finamfs, desc, kFsUnit, s.ndisp, s.iskip, s.ititle, s.iheader,
            std::span<int>(b.jfsacol.data(), kMaxVarFs), std::span<int>(b.jfsfcol.data(), kMaxVarFs),
            std::span<std::string>(t.varfsnam.data(), kMaxVarFs), nvar, kMaxVarFs,
            std::span<float>(b.rfs.data(), static_cast<std::size_t>(kMaxFs) * kRealColFs),
            std::span<std::string>(t.rfscolnam.data(), kRealColFs), b.nfs, b.ncolfs(1), kMaxFs, kRealColFs, 1,
            0);
  return ierr;
}

}  // namespace qor
