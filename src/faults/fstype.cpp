// fstype -- constructs the fault data set (records fsblk1, fsblk2), sets its
// data type and lays out the type's variables, extends a type-150 set to
// type 200 keeping its data.
//   Reads and writes: fsblk1, fsblk2 (directory, flags, names, nfs, titlefs,
//   finamfs; never the data columns, the frames or, except in the extension,
//   the column names).   Reads: iocom.
//   Reports: error block for an unknown id and for a refused extension,
//   warning block for a type that cannot be set directly.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "faults/faults.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

Fsblk1 fsblk1;
Fsblk2 fsblk2;

namespace {

constexpr Ident kFstype{"fstype", "4.5", "2013-04-18"};

// The 11 fault data types, by index.  Names longer than the 25-character
// field are stored cut ("CPS: CONJUGATE PLANES+SLI").
struct FsTypeEntry {
  int id;
  std::string_view name;
};
constexpr int kMaxTypIndex = 10;
constexpr std::array<FsTypeEntry, kMaxTypIndex + 1> kFsTypes{{
    {0, "FAULT(NONE YET)"},
    {100, "FAULT+SLIP"},
    {110, "FAULT+SLIP+RAKE.RANGE"},
    {150, "FAULT+SLIP+STRATI"},
    {200, "(ORIG+ROT)(FS)+STRATI"},
    {300, "FPS: FAULT PLANE SOLUTION"},
    {313, "FPS+3D coord"},
    {320, "CPS: CONJUGATE PLANES+SLIP"},
    {323, "CPS+3D coord"},
    {400, "FAULT PLANE"},
    {411, "FAULT PLANE+1D coord"},
}};

const std::string kNone = "none";

void fill_type_table() {
  fsblk1.maxtypfs = kMaxTypIndex;
  for (int k = 0; k <= kMaxTypIndex; ++k) {
    fsblk1.idtypfs(k) = kFsTypes[static_cast<std::size_t>(k)].id;
    fsblk2.typfsnam(k) = padded(kFsTypes[static_cast<std::size_t>(k)].name, kFsTypNamLen);
  }
}

void set_var_name(int k, std::string_view name) { fsblk2.varfsnam(k) = padded(name, kFsVarNamLen); }
void set_plane_name(int p, std::string_view name) { fsblk2.fsfsnam(p) = padded(name, kFsTypNamLen); }

// Real variables 1..nvarafs(1) lie in rfs columns 1..nvarafs(1).
void real_vars_in_order() {
  for (int k = 1; k <= fsblk1.nvarafs(1); ++k) {
    fsblk1.ivafstype(k) = 1;
    fsblk1.jfsacol(k) = k;
  }
}

void id_var(int k, std::string_view name) {
  fsblk1.ividfs = k;
  set_var_name(k, name);
  fsblk1.ivafstype(k) = 2;
  fsblk1.jfsacol(k) = 1;
}

// Type 0: no data.  Columns, frames and names stay; nfs = 0 voids them.
void empty_set() {
  Fsblk1& b = fsblk1;
  fsblk2.titlefs = kNone;
  fsblk2.finamfs = kNone;
  b.nfs = 0;
  b.islipfs = 0;
  b.iaddrfs = 0;
  b.istrfs = 0;
  b.irrfs = 0;
  b.nmultfs = 0;
  b.nccfs = 0;
  b.nvarafs.fill(0);
  b.nvarfs = 0;
  b.iplactfs = 0;
}

void layout_one_plane(int id) {
  Fsblk1& b = fsblk1;
  b.nmultfs = 1;
  b.iplactfs = 1;
  b.islipfs = 1;
  b.iaddrfs = 0;
  b.istrfs = 0;
  b.irrfs = 0;
  b.nccfs = 0;
  set_plane_name(1, "input fault & slip data");
  if (id == 411) {
    b.nccfs = 1;
    set_plane_name(1, "input fault data");
    b.iaddrfs = 1;
    b.islipfs = 0;
    b.nvarafs(1) = 4;
    b.ivccfs(1) = 1;
    b.ivazi(1) = 2;
    b.ivdip(1) = 3;
    b.ivrak(1) = 4;
    set_var_name(1, "X Coordina");
    set_var_name(2, "strike");
    set_var_name(3, "dip");
    set_var_name(4, "added rake");
  } else {
    b.ivazi(1) = 1;
    b.ivdip(1) = 2;
    b.ivrak(1) = 3;
    set_var_name(1, "strike");
    set_var_name(2, "dip");
    set_var_name(3, "rake");
    if (id == 100) {
      b.nvarafs(1) = 3;
    } else if (id == 110) {
      b.irrfs = 1;
      b.nvarafs(1) = 4;
      b.ivrrfs = 4;
      set_var_name(4, "rake_range");
    } else if (id == 150) {
      b.istrfs = 1;
      b.nvarafs(1) = 5;
      b.ivstrfs(1) = 4;
      b.ivstrfs(2) = 5;
      set_var_name(4, "strike_str");
      set_var_name(5, "dip_strati");
    } else {  // 400
      b.iaddrfs = 1;
      b.islipfs = 0;
      set_plane_name(1, "input fault data");
      b.nvarafs(1) = 3;
      set_var_name(3, "added rake");
    }
  }
  real_vars_in_order();
  b.nvarafs(2) = 1;
  const int ivid = (id == 100 || id == 400) ? 4 : (id == 150) ? 6 : 5;
  id_var(ivid, "fault id");
  b.nvarafs(3) = 0;
  b.nvarfs = b.nvarafs(1) + b.nvarafs(2);
}

void layout_two_planes(int id) {
  Fsblk1& b = fsblk1;
  b.iaddrfs = 0;
  b.islipfs = 1;
  b.irrfs = 0;
  b.istrfs = 0;
  b.nmultfs = 2;
  const bool coords = id == 313 || id == 323;
  const int k0 = coords ? 3 : 0;  // variables before the first plane
  b.nvarafs(1) = 6 + k0;
  b.nccfs = k0;
  if (coords) {
    for (int c = 1; c <= 3; ++c) b.ivccfs(c) = c;
    set_var_name(1, "X Coordina");
    set_var_name(2, "Y Coordina");
    set_var_name(3, "Z Coordina");
  }
  for (int p = 1; p <= 2; ++p) {
    const int first = k0 + 3 * (p - 1);
    const std::string suffix = p == 1 ? "_1" : "_2";
    b.ivazi(p) = first + 1;
    b.ivdip(p) = first + 2;
    b.ivrak(p) = first + 3;
    set_var_name(first + 1, "strike" + suffix);
    set_var_name(first + 2, "dip" + suffix);
    set_var_name(first + 3, "rake" + suffix);
  }
  const bool fps = id == 300 || id == 313;
  set_plane_name(1, fps ? "1st nodal plane" : "1st conjugate plane");
  set_plane_name(2, fps ? "2nd nodal plane" : "2nd conjugate plane");
  real_vars_in_order();
  b.nvarafs(2) = 1;
  id_var(b.nvarafs(1) + 1, fps ? "fps id" : "cps id");
  b.nvarafs(3) = 1;
  b.ivlabfs = b.nvarafs(1) + b.nvarafs(2) + 1;
  set_var_name(b.ivlabfs, "label");
  b.ivafstype(b.ivlabfs) = 3;
  b.jfsacol(b.ivlabfs) = 1;
  b.nvarfs = b.nvarafs(1) + b.nvarafs(2) + b.nvarafs(3);
  b.iplactfs = 1;
}

// Type 150 -> 200: the rotated plane is appended as plane set 2 and made
// active; variable 6 is the integer id, so the rotated variables 7..9 lie in
// real columns 6..8.  Data, title, file name and flags stay.
void extend_150_to_200() {
  Fsblk1& b = fsblk1;
  b.nvarafs(1) += 3;
  b.nmultfs = 2;
  b.iplactfs = 2;
  set_plane_name(2, "rotated fault & slip data");
  b.ivazi(2) = 7;
  b.ivdip(2) = 8;
  b.ivrak(2) = 9;
  set_var_name(7, "strike_rot");
  set_var_name(8, "dip_rotate");
  set_var_name(9, "rake_rotat");
  for (int k = 7; k <= 9; ++k) {
    b.ivafstype(k) = 1;
    b.jfsacol(k) = k - 1;
    fsblk2.rfscolnam(b.jfsacol(k)) = fsblk2.varfsnam(k);
  }
  b.nvarfs = b.nvarafs(1) + b.nvarafs(2) + b.nvarafs(3);
}

bool settable(int id) {
  switch (id) {
    case 100: case 110: case 150: case 400: case 411:
    case 300: case 313: case 320: case 323:
      return true;
    default:
      return false;
  }
}

bool one_plane(int id) { return id == 100 || id == 110 || id == 150 || id == 400 || id == 411; }

// The type table as the shared look-up, menu and refusals see it.
TypeTable type_table() {
  return {kFstype, "FAULT", as_span(fsblk2.typfsnam), as_span(fsblk1.idtypfs), fsblk1.maxtypfs, kFsTypNamLen};
}

}  // namespace

void fstype(int& idtyp, int inter) {
  Fsblk1& b = fsblk1;
  const bool extend = inter == 10 || inter == 11;

  // The type index.
  int index = 0;
  switch (inter) {
    case 0: case 1: case 10: case 11:
      index = type_index(type_table(), idtyp, " ");
      break;
    case 2: case 3:
      index = b.itypfs;
      break;
    case 4: case 5:
      submenuhead(kFstype);
      out1x("INITIALIZING FAULT DATA TYPE");
      b.itypfs = 0;
      fill_type_table();
      index = 0;
      break;
    default:
      type_mode_refused(kFstype, inter);
      return;
  }

  // The menu of the even modes, under the box of the type in force.
  if (inter % 2 == 0) index = type_menu(type_table(), index, b.itypfs);

  // Set or extend.
  const int old = b.itypfs;
  b.itypfs = index;
  const int id_new = b.idtypfs(index);
  if (extend) {
    if (id_new == 200 && b.idtypfs(old) == 150) {
      extend_150_to_200();
    } else {
      type_extension_refused(type_table(), old, index);
      b.itypfs = old;
    }
  } else if (index == old && inter != 4 && inter != 5 && id_new != 0) {
    // the type in force: data, title and file name stay
  } else if (id_new == 0) {
    empty_set();
  } else if (settable(id_new)) {
    if (index != old) {
      fsblk2.titlefs = kNone;
      fsblk2.finamfs = kNone;
      b.nfs = 0;
      // The readers name only the columns they fill: names left by the
      // earlier type would label columns that now hold other variables.
      fsblk2.rfscolnam.fill(std::string());
      fsblk2.ifscolnam.fill(std::string());
      fsblk2.cfscolnam.clear();
    }
    if (one_plane(id_new)) {
      layout_one_plane(id_new);
    } else {
      layout_two_planes(id_new);
    }
  } else {
    type_setting_refused(type_table(), old, index);
    b.itypfs = old;
  }

  // The id of the index in force.
  idtyp = b.idtypfs(index);
}

void fault_data_status(int& ilist, int iunit, int inter) {
  const Fsblk1& b = fsblk1;
  const Fsblk2& t = fsblk2;
  datastatus4("FAULT", t.typfsnam(b.itypfs), b.idtypfs(b.itypfs), t.finamfs, t.titlefs, b.nfs, kMaxFs,
              as_span(t.varfsnam), b.nvarfs, kMaxVarFs, as_span(b.ivafstype), as_span(b.jfsacol),
              as_span(t.rfscolnam), b.ncolfs(1), kRealColFs, as_span(t.ifscolnam), b.ncolfs(2), kIntColFs,
              std::span<const std::string>(&t.cfscolnam, 1), b.ncolfs(3), kTextColFs, ilist, iunit, inter);
}

}  // namespace qor
