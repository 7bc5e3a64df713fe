// stttype -- constructs the stress tensor data set (records sttblk1,
// sttblk2), sets its data type and lays out the type's variables, extends a
// loaded basic type to its "+aSh,iv" type keeping the tensors.
//   Reads and writes: sttblk1, sttblk2 (the type directory, the layout, the
//   flags, nstt, titstt, finamstt; never the data values, jsttfcol, the
//   column names, the format fields or isymbstt).   Reads: iocom.
//   Reports: error block for an unknown id and for a refused extension,
//   warning block for a type that cannot be set directly.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "datasets/datatype.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"
#include "tensors/tensors.hpp"

namespace qor {

Sttblk1 sttblk1;
Sttblk2 sttblk2;

namespace {

constexpr Ident kStttype{"stttype", " 8.4", "20-08-2007"};

// The 13 tensor data types, by index.  The "+aSh,iv" types (210..213,
// 260..263) arise only by extending the basic type whose id is 10 lower.
struct SttTypeEntry {
  int id;
  std::string_view name;
};
constexpr int kMaxTypIndex = 12;
constexpr std::array<SttTypeEntry, kMaxTypIndex + 1> kSttTypes{{
    {0, "STRESS (NONE YET)"},
    {200, "Si(Euler)+r0"},
    {202, "Si(Euler)+r0+2cc"},
    {203, "Si(Euler)+r0+3cc"},
    {210, "Si(Euler)+r0+aSh,iv"},
    {212, "Si(Euler)+r0+2cc+aSh,iv"},
    {213, "Si(Euler)+r0+3cc+aSh,iv"},
    {250, "Si(Az,Pl)+r0"},
    {252, "Si(Az,Pl)+r0+2cc"},
    {253, "Si(Az,Pl)+r0+3cc"},
    {260, "Si(Az,Pl)+r0+aSh,iv"},
    {262, "Si(Az,Pl)+r0+2cc+aSh,iv"},
    {263, "Si(Az,Pl)+r0+3cc+aSh,iv"},
}};

const std::string kNone = "none";

void fill_type_table() {
  sttblk1.maxtypstt = kMaxTypIndex;
  for (int k = 0; k <= kMaxTypIndex; ++k) {
    sttblk1.idtypstt(k) = kSttTypes[static_cast<std::size_t>(k)].id;
    sttblk2.typsttnam(k) = padded(kSttTypes[static_cast<std::size_t>(k)].name, kSttTypNamLen);
  }
}

// Type 0: no tensors.  The values in the tables are not erased; nstt = 0
// voids them.
void empty_set() {
  Sttblk1& b = sttblk1;
  sttblk2.titstt = kNone;
  sttblk2.finamstt = kNone;
  b.nstt = 0;
  b.laxstt = 0;
  b.lr0stt = 0;
  b.lshsvstt = 0;
  b.nvarastt.fill(0);
  b.nvarstt = 0;
  b.nccstt = 0;
}

bool euler_basic(int id) { return id == 200 || id == 202 || id == 203; }
bool axes_basic(int id) { return id == 250 || id == 252 || id == 253; }
bool settable(int id) { return id == 0 || euler_basic(id) || axes_basic(id); }

// Coordinates of a basic type: 0, 2 (x02) or 3 (x03).
int coordinates_of(int id) {
  const int last = id % 10;
  return last == 2 ? 2 : last == 3 ? 3 : 0;
}

void real_var(int v, std::string_view name) {
  sttblk2.varsttnam(v) = padded(name, kSttVarNamLen);
  sttblk1.ivastttype(v) = 1;
  sttblk1.jsttacol(v) = v;
}

// The id and the label close every basic layout: integer column 1, text
// column 1.
void id_and_label(int ivid) {
  Sttblk1& b = sttblk1;
  b.ividstt = ivid;
  sttblk2.varsttnam(ivid) = padded("id #", kSttVarNamLen);
  b.ivastttype(ivid) = 2;
  b.jsttacol(ivid) = 1;
  b.ivlabstt = ivid + 1;
  sttblk2.varsttnam(ivid + 1) = padded("label", kSttVarNamLen);
  b.ivastttype(ivid + 1) = 3;
  b.jsttacol(ivid + 1) = 1;
}

void common_counts(int nreal) {
  Sttblk1& b = sttblk1;
  b.nvarastt(1) = nreal;
  b.nvarastt(2) = 1;
  b.nvarastt(3) = 1;
  b.nvarstt = nreal + 2;
  b.laxstt = 1;
  b.lr0stt = 1;
  b.lshsvstt = 0;
  b.ivshstt.fill(0);
}

// Names of the Euler angles and of the axes' azimuths and plunges, in both
// families.
constexpr std::array<std::string_view, 3> kEu{"theta", "phi", "psi"};
constexpr std::array<std::string_view, 3> kAz{"az s1", "az s2", "az s3"};
constexpr std::array<std::string_view, 3> kPl{"pl s1", "pl s2", "pl s3"};

// theta, phi, psi, r0, the coordinates, the azimuths, the plunges, ftm.
void layout_euler(int id) {
  Sttblk1& b = sttblk1;
  const int ncc = coordinates_of(id);
  const int k0 = 4 + ncc;
  b.nccstt = ncc;
  static constexpr std::array<std::string_view, 3> kCc{"X-longitud", "Y-latitude", "Z-Depth"};
  for (int k = 1; k <= 3; ++k) {
    const auto s = static_cast<std::size_t>(k - 1);
    b.iveustt(k) = k;
    real_var(k, kEu[s]);
    b.ivccstt(k) = k <= ncc ? 4 + k : 0;
    if (k <= ncc) real_var(4 + k, kCc[s]);
    b.ivazstt(k) = k0 + k;
    real_var(k0 + k, kAz[s]);
    b.ivplstt(k) = k0 + 3 + k;
    real_var(k0 + 3 + k, kPl[s]);
  }
  b.ivr0stt = 4;
  real_var(4, "r0");
  b.ivftmstt = k0 + 7;
  real_var(k0 + 7, "ftm");
  id_and_label(k0 + 8);
  common_counts(k0 + 7);
}

// The three axes (azimuth, plunge interleaved), r0, the coordinates, theta,
// phi, psi, ftm.
void layout_axes(int id) {
  Sttblk1& b = sttblk1;
  const int ncc = coordinates_of(id);
  const int k0 = 7 + ncc;
  b.nccstt = ncc;
  static constexpr std::array<std::string_view, 3> kCc{"X-long", "Y-lat", "Z-Depth"};
  for (int k = 1; k <= 3; ++k) {
    const auto s = static_cast<std::size_t>(k - 1);
    b.ivazstt(k) = 2 * k - 1;
    real_var(2 * k - 1, kAz[s]);
    b.ivplstt(k) = 2 * k;
    real_var(2 * k, kPl[s]);
    b.ivccstt(k) = k <= ncc ? 7 + k : 0;
    if (k <= ncc) real_var(7 + k, kCc[s]);
    b.iveustt(k) = k0 + k;
    real_var(k0 + k, kEu[s]);
  }
  b.ivr0stt = 7;
  real_var(7, "r0");
  b.ivftmstt = k0 + 4;
  real_var(k0 + 4, "ftm");
  id_and_label(k0 + 5);
  common_counts(k0 + 4);
}

// AzShmax, iSv and Vquality appended after the last variable; the tensors,
// title and file name stay.
void extend_layout() {
  Sttblk1& b = sttblk1;
  const int n = b.nvarstt;
  b.nvarastt(1) += 1;
  sttblk2.varsttnam(n + 1) = padded("AzShmax", kSttVarNamLen);
  b.ivastttype(n + 1) = 1;
  b.jsttacol(n + 1) = b.nvarastt(1);
  sttblk2.varsttnam(n + 2) = padded("iSv", kSttVarNamLen);
  b.ivastttype(n + 2) = 2;
  b.jsttacol(n + 2) = 2;
  sttblk2.varsttnam(n + 3) = padded("Vquality", kSttVarNamLen);
  b.ivastttype(n + 3) = 2;
  b.jsttacol(n + 3) = 3;
  b.nvarastt(2) += 2;
  for (int k = 1; k <= 3; ++k) b.ivshstt(k) = n + k;
  b.nvarstt = n + 3;
  b.lshsvstt = 1;
}

// The type table as the shared look-up, menu and refusals see it.
TypeTable type_table() {
  return {kStttype, "STRESS TENSOR", as_span(sttblk2.typsttnam), as_span(sttblk1.idtypstt), sttblk1.maxtypstt,
          kSttTypNamLen};
}

}  // namespace

void stttype(int& idtyp, int inter) {
  Sttblk1& b = sttblk1;
  const bool extend = inter == 10 || inter == 11;

  // Starting index, by mode.
  int index = 0;
  switch (inter) {
    case 0: case 1: case 10: case 11:
      index = type_index(type_table(), idtyp, "    ");
      break;
    case 2: case 3:
      index = b.itypstt;
      break;
    case 4: case 5:
      submenuhead(kStttype);
      out1x("INITIALIZING STRESS TENSOR DATA TYPE");
      fill_type_table();
      index = 0;
      break;
    default:
      type_mode_refused(kStttype, inter);
      return;
  }

  // The selection menu of the even modes, under the box of the index
  // being selected.
  if (inter % 2 == 0) index = type_menu(type_table(), index, kTypeBeingSelected);

  // The selected index becomes current.
  const int old = b.itypstt;
  b.itypstt = index;
  const int id_new = b.idtypstt(index);
  const int id_old = b.idtypstt(old);

  if (extend) {
    // Only a basic type to its own "+aSh,iv" type.
    const bool pair = id_new == id_old + 10 && (euler_basic(id_old) || axes_basic(id_old));
    if (pair) {
      extend_layout();
    } else {
      type_extension_refused(type_table(), old, index);
      b.itypstt = old;
    }
  } else if (index == old && inter <= 3 && id_new != 0) {
    // The type in force: tensors, title and file name stay.
  } else if (!settable(id_new)) {
    type_setting_refused(type_table(), old, index);
    b.itypstt = old;
  } else {
    if (index != old) {
      sttblk2.titstt = kNone;
      sttblk2.finamstt = kNone;
      b.nstt = 0;
    }
    if (id_new == 0) {
      empty_set();
    } else if (euler_basic(id_new)) {
      layout_euler(id_new);
    } else {
      layout_axes(id_new);
    }
  }

  // The id of the selected index.
  idtyp = b.idtypstt(index);
}

void tensor_data_status(int& ilist, int iunit, int inter) {
  const Sttblk1& b = sttblk1;
  const Sttblk2& t = sttblk2;
  datastatus4("STRESS TENSOR", t.typsttnam(b.itypstt), b.idtypstt(b.itypstt), t.finamstt, t.titstt, b.nstt,
              kMaxStt, as_span(t.varsttnam), b.nvarstt, kMaxVarStt, as_span(b.ivastttype), as_span(b.jsttacol),
              as_span(t.rsttcolnam), b.ncolstt(1), kRealColStt, as_span(t.isttcolnam), b.ncolstt(2),
              kIntColStt, as_span(t.csttcolnam), b.ncolstt(3), kTextColStt, ilist, iunit, inter);
}

}  // namespace qor
