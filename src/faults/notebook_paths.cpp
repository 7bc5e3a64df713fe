// fsread_notebook_path -- the reading paths of the fault input command for
// the dip-direction tables and the field notebooks.
//   Dip direction (400/2 "Dip, Dip direction", 411/2 "Dip, Dip direction,
//   Z"): the tabular reader with the dip direction read into the strike
//   variable, which is then turned into the strike (minus 90 degrees).
//   Field notebooks (100/3, 100/4, 100/5, 150/3, 400/3, 400/4): the file is
//   opened here, its header lines set up and passed over, and the record
//   reader of the format stores into the columns of the active plane set.
//   Reads and writes: fsblk1, fsblk2, fsreadsave.   Reads: iocom.
//   Reports: the warning on altered data; the readers' own blocks.
#include <span>
#include <string>

#include "faults/faults.hpp"
#include "faults/fsread0_paths.hpp"
#include "faults/notebook.hpp"
#include "datasets/tabular.hpp"
#include "platform/console.hpp"
#include "shell/blocks.hpp"
#include "shell/commandfile.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

const Ident& kId = kFsreadIdent;

std::span<float> real_column(int j) { return fsblk1.rfs.column(j); }
std::span<int> int_column(int j) { return fsblk1.ifs.column(j); }

void name_real(int j, std::string_view name) { fsblk2.rfscolnam(j) = padded(name, kFsVarNamLen); }

// The dip-direction tables: the tabular reader, then strike = dip
// direction - 90 (not reduced: the finishing step reduces it).
FsReadResult dip_direction_path(int idtyp, std::string& desc) {
  Fsblk1& b = fsblk1;
  Fsblk2& t = fsblk2;
  FsReadResult r;
  fsreadsave = Fsreadsave{2, 1, 2, 3};
  const int nvar = b.nvarafs(1) - 1;  // the added rake is not read
  if (idtyp == 400) {
    b.jfsfcol(1) = 2;
    b.jfsfcol(2) = 1;
  } else {
    b.jfsfcol(1) = 3;
    b.jfsfcol(2) = 2;
    b.jfsfcol(3) = 1;
  }
  const int vazi = b.ivazi(b.iplactfs);
  const std::string kept = t.varfsnam(vazi);
  t.varfsnam(vazi) = padded("dip_direction", kFsVarNamLen);
  if (read_fault_table(desc, nvar) != 0) {
    t.varfsnam(vazi) = kept;
    r.end = FsReadEnd::left;
    return r;
  }
  submenuhead(kId);
  out1x("Converting dip direction to strike");
  const int j = b.jfsacol(vazi);
  for (int i = 1; i <= b.nfs; ++i) b.rfs(i, j) = b.rfs(i, j) - 90.0f;
  t.varfsnam(vazi) = kept;
  r.end = FsReadEnd::read;
  return r;
}

// The proposal of header lines by format index: the faille layout has its
// title alone on line 1; the free-format layouts a title line and a line of
// column names.
Fsreadsave proposal(int ifmt) { return ifmt == 4 ? Fsreadsave{1, 1, 0, 2} : Fsreadsave{2, 1, 2, 3}; }

FsReadResult failed(std::string& desc, std::string_view context) {
  desc = padded(context, kFsDescLen);
  FsReadResult r;
  r.end = FsReadEnd::failed;
  return r;
}

void altered_data_warning() {
  warninghead(kId);
  out1x("THE INPUT FILE CONTAINS ERRORS");
  out1x("DATA HAVE BEEN ALTERED TO RECOVER ERRORS");
  out1x("EXECUTION CONTINUES WITH ALTERED DATA");
  out1x("==> NEED TO CORRECT INPUT FILE");
  out1x("==>       AND RUN AGAIN");
  warningtail00();
}

FsReadResult field_notebook_path(int idtyp, int ifmt, std::string& desc) {
  Fsblk1& b = fsblk1;
  Fsblk2& t = fsblk2;
  Fsreadsave& s = fsreadsave;

  opef2(t.finamfs, desc, kFsUnit, "old", 0);
  s = proposal(ifmt);
  int ierr = 0;
  sfheader1(ierr, s.ndisp, s.iskip, s.ititle, s.iheader, t.finamfs, kFsUnit, 0);
  if (ierr == 1) return failed(desc, "WHILE READING HEADER LINES");
  ierr = 0;
  getftitle1(ierr, t.titlefs, t.finamfs, kFsUnit, s.ititle, 0);
  if (ierr == 1) return failed(desc, "WHILE READING TITLE");

  desc = padded("WHILE SKIPPING HEADER", kFsDescLen);
  std::string line;
  for (int k = 1; k <= s.iskip; ++k) {
    const ReadResult rr = read_line(kFsUnit, line);
    if (rr == ReadResult::error) return failed(desc, "WHILE SKIPPING HEADER");
    if (rr == ReadResult::end) break;  // the reader then finds no data
  }

  const int layout = ifmt == 3 ? 2 : 1;
  const int p = b.iplactfs;
  const int jazi = b.jfsacol(b.ivazi(p));
  const int jdip = b.jfsacol(b.ivdip(p));
  const int jrak = b.jfsacol(b.ivrak(p));
  const int jid = b.jfsacol(b.ividfs);
  bool degrees = true;
  ierr = 0;
  if (idtyp == 400) {
    retfp2ak(real_column(jazi), real_column(jdip), int_column(jid), kMaxFs, kFsUnit, ierr, b.nfs, layout);
  } else if (idtyp == 150) {
    remfss02ak(real_column(jazi), real_column(jdip), real_column(jrak), real_column(b.jfsacol(b.ivstrfs(1))),
               real_column(b.jfsacol(b.ivstrfs(2))), int_column(jid), kMaxFs, kFsUnit, ierr, b.nfs);
  } else if (ifmt == 5) {
    rtpfs2ak(real_column(jazi), real_column(jdip), real_column(jrak), int_column(jid), b.nfs, ierr, kMaxFs,
             kFsUnit, 1);
    degrees = false;  // this reader stores radians
  } else {
    retfs2ak(real_column(jazi), real_column(jdip), real_column(jrak), int_column(jid), kMaxFs, kFsUnit, ierr, b.nfs,
             layout);
  }
  if (ierr == 1) {
    altered_data_warning();
  } else if (ierr != 0) {
    return failed(desc, "WHILE READING DATA");
  }

  t.ifscolnam(jid) = padded("ID_input", kFsVarNamLen);
  name_real(jazi, "Strike");
  name_real(jdip, "Dip");
  if (idtyp == 100 || idtyp == 150) name_real(jrak, "Rake");
  if (idtyp == 150) {
    name_real(b.jfsacol(b.ivstrfs(1)), "Strike_Strati");
    name_real(b.jfsacol(b.ivstrfs(2)), "Dip_Strati");
  }

  FsReadResult r;
  r.end = FsReadEnd::read;
  r.summary = true;
  r.create_ids = false;
  r.degrees = degrees;
  return r;
}

}  // namespace

FsReadResult fsread_notebook_path(int idtyp, int ifmt, std::string& desc) {
  if ((idtyp == 400 || idtyp == 411) && ifmt == 2) return dip_direction_path(idtyp, desc);
  const bool notebook = (idtyp == 100 && (ifmt == 3 || ifmt == 4 || ifmt == 5)) || (idtyp == 150 && ifmt == 3) ||
                        (idtyp == 400 && (ifmt == 3 || ifmt == 4));
  if (notebook) return field_notebook_path(idtyp, ifmt, desc);
  return FsReadResult{};  // no such path: refused
}

}  // namespace qor
