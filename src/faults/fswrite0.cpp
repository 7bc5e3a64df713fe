// fswrite0 -- fault data output (main command 101): the layout menu of the
// loaded type, the output file on unit 55 and the writing of every layout.
//   A visit runs the menu until 99.  The first write of a visit creates its
//   file ("new": never an overwrite) under a name proposed from the input
//   file's base name and the layout's suffix; while the user keeps the file
//   open, later writes of the visit append to it; leaving closes it.
//   Reads: fsblk1, fsblk2 (type, directory, data, names), iocom.
//   Writes: fsblk1.nfmtfs, fsblk1.ifmtoutfs, fsblk2.fmtfsnam, and the work
//   columns 10 and 11 of rfs (slip azimuth and plunge) for layouts 100/1, 100/2.
//   Reports: warning for a type or layout that cannot be written, for an
//   unknown answer, for a file already open (appended to) and for a datum
//   that the fixed columns of "Etchecopar's faille" cannot hold (nothing is
//   written then); error block for a failed write or close of unit 55.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "faults/faults.hpp"
#include "math/math.hpp"
#include "platform/console.hpp"
#include "platform/numconv.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/output_visit.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kFswrite0{"fswrite", " 8.4", "12-05-2010"};

constexpr int kOutUnit = 55;       // the fault output file
constexpr int kFmtNamLen = 30;     // width of a layout name in fmtfsnam
constexpr int kOutNamLen = 30;     // width of the output name where it is shown
const std::string kTab = "\t";

enum class Layout { adr, adri, etch_tab, etch_faille, refused, rotated, two_planes, two_planes_xyz };

// The layouts offered by each type, in menu order; the index is the menu
// command that selects the layout.  An empty suffix: listed, never written.
struct OutLayout {
  int type_id;
  int index;
  std::string_view name;
  std::string_view suffix;
  Layout layout;
};
constexpr std::array<OutLayout, 10> kLayouts{{
    {100, 1, "A&R:strike,dip,rake+az,plng", "_fs_adr.txt", Layout::adr},
    {100, 2, "A&R:strike,dip,rake,id+az,plng", "_fs_adri.txt", Layout::adri},
    {100, 3, "Tabulated modified Etchecopar", "_fs_em.txt", Layout::etch_tab},
    {100, 4, "Etchecopar's faille", "_fs_ef.txt", Layout::etch_faille},
    {150, 1, "A&R:strike,dip,rake+strike,dip", "", Layout::refused},
    {200, 1, "A&R:2x(strk,dp,rk),strk,dp,id", "_fs_ars.txt", Layout::rotated},
    {300, 1, "A&R:2x(strk,dp,rk),id,label", "_fps_adri.txt", Layout::two_planes},
    {313, 1, "A&R:2x(strk,dp,rk),x,y,z,id,label", "_fps_acc.txt", Layout::two_planes_xyz},
    {320, 1, "A&R:2x(strk,dp,rk),id,label", "_cps_adri.txt", Layout::two_planes},
    {323, 1, "A&R:2x(strk,dp,rk),x,y,z,id,label", "_cps_acc.txt", Layout::two_planes_xyz},
}};

const OutLayout* find_layout(int type_id, int index) {
  for (const OutLayout& l : kLayouts) {
    if (l.type_id == type_id && l.index == index) return &l;
  }
  return nullptr;
}

// Unit 55 holds an open fault output file.
int ifsoutopen = 0;

const OutputFile kOut{kFswrite0, kOutUnit, "fault data output", ifsoutopen};

// One visit of the command.
struct Visit {
  std::string fsoutnam = "qor.fs.dat";  // shown in the menu, opened by the write
  int choice = 0;                       // last answer, the next default
};

int current_type_id() { return fsblk1.idtypfs(fsblk1.itypfs); }

std::string name_shown(const std::string& name) { return padded(name, kOutNamLen); }

// A stored text as the layouts write it: trimmed, and one blank when it
// holds none (an empty string is a stored text of blanks).
std::string written(std::string_view s) {
  const std::string t = stripped(s);
  return t.empty() ? std::string(" ") : t;
}

// ------------------------------------------------------------ number fields
// In the tab-separated layouts a value that fits its field keeps it
// exactly; one that does not is written with the fewest characters that
// hold it (fmt_i_fit, fmt_f_fit), so that the free-format reader gets it
// back.  The fixed columns of the faille layout cannot grow (they are read
// by position): a set with a value they cannot hold is not written at all.

std::string angle_text(float radians) { return fmt_f_fit(deg(radians), 6, 1); }

// ------------------------------------------------------------ data access

float real_var(int i, int var) { return fsblk1.rfs(i, fsblk1.jfsacol(var)); }
int datum_id(int i) { return fsblk1.ifs(i, fsblk1.jfsacol(fsblk1.ividfs)); }

std::string label_text(int i) { return list_quote(written(fsblk2.cfs(i, fsblk1.jfsacol(fsblk1.ivlabfs)))); }

std::string var_name(int var) { return fsblk2.varfsnam(var); }

// Strike, dip and rake of plane set p of datum i, as three tab-ended fields.
std::string plane_fields(int i, int p) {
  const Fsblk1& b = fsblk1;
  return angle_text(real_var(i, b.ivazi(p))) + kTab + angle_text(real_var(i, b.ivdip(p))) + kTab +
         angle_text(real_var(i, b.ivrak(p))) + kTab;
}

void add_plane_names(std::vector<std::string>& names, int p) {
  names.push_back(var_name(fsblk1.ivazi(p)));
  names.push_back(var_name(fsblk1.ivdip(p)));
  names.push_back(var_name(fsblk1.ivrak(p)));
}

// The active plane set, within the planes of the type.
int active_plane() {
  const int p = fsblk1.iplactfs;
  return (p >= 1 && p <= fsblk1.nmultfs) ? p : 1;
}

// ------------------------------------------------------------ lines

// Quoted for the free-format reader: an apostrophe inside is doubled.
std::string quoted(std::string_view s) { return list_quote(s); }

// Header of quoted names: trimmed, or at their full stored width of 10.
std::string header(const std::vector<std::string>& names, bool full_width) {
  std::string line = " ";
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) line += kTab;
    line += quoted(full_width ? padded(names[k], kFsVarNamLen) : written(names[k]));
  }
  return line;
}

std::string title_line() { return " " + quoted(written(fsblk2.titlefs)); }

// The lines of one write and whether each reached the file.
class Sink {
 public:
  void line(std::string_view text) { ok_ = write_line(kOutUnit, text) && ok_; }
  bool ok() const { return ok_; }

 private:
  bool ok_ = true;
};

// ------------------------------------------------------------ the layouts

// 100/1 and 100/2: A&R with the slip azimuth and plunge (work columns 10, 11).
void write_adr(Sink& out, bool with_id) {
  Fsblk1& b = fsblk1;
  const int p = active_plane();
  out.line(title_line());
  std::vector<std::string> names;
  add_plane_names(names, p);
  if (with_id) names.push_back(var_name(b.ividfs));
  names.emplace_back("slip_azimuth");
  names.emplace_back("slip_plunge");
  out.line(header(names, false));
  const int js = b.jfsacol(b.ivazi(p)), jd = b.jfsacol(b.ivdip(p)), jr = b.jfsacol(b.ivrak(p));
  sdr2ap(&b.rfs(1, 10), &b.rfs(1, 11), &b.rfs(1, js), &b.rfs(1, jd), &b.rfs(1, jr), b.nfs);
  for (int i = 1; i <= b.nfs; ++i) {
    std::string row = " " + plane_fields(i, p);
    if (with_id) row += fmt_i_fit(datum_id(i), 3) + kTab;
    row += angle_text(b.rfs(i, 10)) + kTab + angle_text(b.rfs(i, 11));
    out.line(row);
  }
}

struct Etchecopar {
  float strike, dip, pitch;  // degrees
  std::string dd, pitchcp, sense;
};

Etchecopar etchecopar(int i, int p) {
  const Fsblk1& b = fsblk1;
  Etchecopar e;
  e.strike = deg(real_var(i, b.ivazi(p)));
  e.dip = deg(real_var(i, b.ivdip(p)));
  e.pitch = deg(real_var(i, b.ivrak(p)));  // the rake in, the pitch out
  ak2etd(e.dd, e.pitch, e.pitchcp, e.sense, e.strike, e.dip, e.pitch);
  return e;
}

// 100/3: tab-separated Etchecopar notation; rows without a leading blank.
void write_etch_tab(Sink& out) {
  const int p = active_plane();
  out.line(title_line());
  out.line(header({"strike", "dip", "dd", "slip", "sd", "typ", "nb"}, false));
  for (int i = 1; i <= fsblk1.nfs; ++i) {
    const Etchecopar e = etchecopar(i, p);
    out.line(fmt_f_fit(e.strike, 6, 1) + kTab + fmt_f_fit(e.dip, 6, 1) + kTab + quoted(fmt_a(e.dd, 1)) + kTab +
             fmt_f_fit(e.pitch, 6, 1) + kTab + quoted(fmt_a(e.pitchcp, 1)) + kTab + quoted(fmt_a(e.sense, 1)) +
             kTab + fmt_i_fit(datum_id(i), 3));
  }
}

// The fixed fields of a faille row: rounded strike I3 (columns 3-5), dip I2
// (10-11), pitch I2 (21-22), id I3 (70-72), in the order they are checked.
struct FailleField {
  const char* name;  // as the refusal names it
  int lo, hi;        // what the columns hold
  int value;
};

std::array<FailleField, 4> faille_fields(const Etchecopar& e, int id) {
  return {{{"STRIKE", -99, 999, saturating_nint(e.strike)},
           {"DIP", -9, 99, saturating_nint(e.dip)},
           {"PITCH", -9, 99, saturating_nint(e.pitch)},
           {"ID", -99, 999, id}}};
}

// The first datum with a field that its columns cannot hold.
struct FailleMisfit {
  int datum = 0;  // its place in the set; 0 when every datum fits
  int id = 0;
  FailleField field{};
};

FailleMisfit faille_misfit() {
  const int p = active_plane();
  for (int i = 1; i <= fsblk1.nfs; ++i) {
    const int id = datum_id(i);
    for (const FailleField& f : faille_fields(etchecopar(i, p), id)) {
      if (f.value < f.lo || f.value > f.hi) return {i, id, f};
    }
  }
  return {};
}

// 100/4: fixed columns, closed by the end line 450.  Every datum fits
// (faille_misfit): the fields never hold asterisks.
void write_etch_faille(Sink& out) {
  const int p = active_plane();
  out.line(" " + written(fsblk2.titlefs));
  for (int i = 1; i <= fsblk1.nfs; ++i) {
    const Etchecopar e = etchecopar(i, p);
    const std::array<FailleField, 4> f = faille_fields(e, datum_id(i));
    std::string row;
    tab_to(row, 3);
    row += fmt_i(f[0].value, 3);
    tab_to(row, 10);
    row += fmt_i(f[1].value, 2);
    tab_to(row, 17);
    row += fmt_a(e.dd, 1);
    tab_to(row, 21);
    row += fmt_i(f[2].value, 2);
    tab_to(row, 26);
    row += fmt_a(e.pitchcp, 1);
    tab_to(row, 35);
    row += fmt_a(e.sense, 1);
    tab_to(row, 70);
    row += fmt_i(f[3].value, 3);
    out.line(row);
  }
  std::string end;
  tab_to(end, 3);
  out.line(end + fmt_i(450, 3));
}

// 200/1: the planes from the last set to the first, the bedding, the id.
void write_rotated(Sink& out) {
  const Fsblk1& b = fsblk1;
  out.line(title_line());
  std::vector<std::string> names;
  for (int k = b.nmultfs; k >= 1; --k) add_plane_names(names, k);
  names.push_back(var_name(b.ivstrfs(1)));
  names.push_back(var_name(b.ivstrfs(2)));
  names.push_back(var_name(b.ividfs));
  out.line(header(names, true));
  for (int i = 1; i <= b.nfs; ++i) {
    std::string row = " ";
    for (int k = b.nmultfs; k >= 1; --k) row += plane_fields(i, k);
    row += angle_text(real_var(i, b.ivstrfs(1))) + kTab + angle_text(real_var(i, b.ivstrfs(2))) + kTab +
           fmt_i_fit(datum_id(i), 3);
    out.line(row);
  }
}

// 300/1, 320/1 (trimmed names) and 313/1, 323/1 (full-width names, with
// the coordinates): the planes, the coordinates, the id and the label.
void write_two_planes(Sink& out, bool with_coordinates) {
  const Fsblk1& b = fsblk1;
  const int ncc = with_coordinates ? b.nccfs : 0;
  out.line(title_line());
  std::vector<std::string> names;
  for (int k = 1; k <= b.nmultfs; ++k) add_plane_names(names, k);
  for (int m = 1; m <= ncc; ++m) names.push_back(var_name(b.ivccfs(m)));
  names.push_back(var_name(b.ividfs));
  names.push_back(var_name(b.ivlabfs));
  out.line(header(names, with_coordinates));
  for (int i = 1; i <= b.nfs; ++i) {
    std::string row = " ";
    for (int k = 1; k <= b.nmultfs; ++k) row += plane_fields(i, k);
    for (int m = 1; m <= ncc; ++m) row += fmt_f_fit(real_var(i, b.ivccfs(m)), 11, 4) + kTab;
    row += fmt_i_fit(datum_id(i), 3) + kTab + label_text(i);
    out.line(row);
  }
}

// Writes the layout on unit 55.  False when a line did not reach the file.
bool write_layout(Layout layout) {
  Sink out;
  switch (layout) {
    case Layout::adr: write_adr(out, false); break;
    case Layout::adri: write_adr(out, true); break;
    case Layout::etch_tab: write_etch_tab(out); break;
    case Layout::etch_faille: write_etch_faille(out); break;
    case Layout::rotated: write_rotated(out); break;
    case Layout::two_planes: write_two_planes(out, false); break;
    case Layout::two_planes_xyz: write_two_planes(out, true); break;
    case Layout::refused: break;
  }
  // Lines wait in the file's buffer: a full disk shows only when it is flushed.
  flush_all_units();
  return out.ok() && unit_write_ok(kOutUnit);
}

// ------------------------------------------------------------ the dialogue

// The layouts of the type go into fmtfsnam; false for a type with none.
bool offer_layouts(int type_id) {
  int n = 0;
  for (const OutLayout& l : kLayouts) {
    if (l.type_id != type_id) continue;
    ++n;
    fsblk2.fmtfsnam(l.index) = padded(l.name, kFmtNamLen);
  }
  if (n == 0) return false;
  fsblk1.nfmtfs = n;
  return true;
}

void type_lines() {
  out1x("DATA TYPE NAME = " + padded(fsblk2.typfsnam(fsblk1.itypfs), kFsTypNamLen));
  out1x("DATA TYPE ID   = " + fmt_i(current_type_id(), 3));
  out1x("DATA TYPE INDEX= " + fmt_i(fsblk1.itypfs, 3));
}

void refuse_type() {
  warninghead(kFswrite0);
  type_lines();
  out1x("CANNOT WRITE THIS DATA TYPE");
  out1x("====> VERIFY DATA TYPE");
  out1x("OUTPUT FILE HAS NOT BEEN WRITTEN");
  out1x("====> DATA ARE UNSAVED");
  out1x("====> EXITING WITHOUT SAVING DATA");
  warningtail00();
}

void refuse_layout() {
  const int k = fsblk1.ifmtoutfs;
  warninghead(kFswrite0);
  type_lines();
  out1x("FORMAT NAME    = " + padded(fsblk2.fmtfsnam(k), kFmtNamLen));
  out1x("FORMAT INDEX   = " + fmt_i(k, 3));
  out1x("CANNOT WRITE THIS FORMAT");
  out1x("==> NO ACTION");
  out1x("OUTPUT FILE HAS NOT BEEN WRITTEN");
  out1x("====> DATA ARE UNSAVED");
  warningtail00();
}

// A faille row would not read back: nothing is written, the data stay unsaved.
void refuse_faille(const FailleMisfit& m) {
  warninghead(kFswrite0);
  out1x("FORMAT NAME    = " + padded(fsblk2.fmtfsnam(fsblk1.ifmtoutfs), kFmtNamLen));
  out1x("DATUM NUMBER   = " + fmt_i(m.datum, 6));
  out1x("DATUM ID       = " + fmt_i(m.id, 6));
  out1x(padded(m.field.name, 15) + "= " + fmt_i(m.field.value, 6));
  out1x("DOES NOT FIT THE FIXED COLUMNS OF THIS FORMAT");
  out1x("OUTPUT FILE HAS NOT BEEN WRITTEN");
  out1x("====> DATA ARE UNSAVED");
  warningtail00();
}

// The name proposed for a new file: the base name of the input file and
// the layout's suffix, in the current directory.
std::string proposed_name(std::string_view suffix) {
  return base_name(stripped(fsblk2.finamfs)) + stripped(suffix);
}

void show_menu(const Visit& v) {
  const Fsblk1& b = fsblk1;
  submenuhead(kFswrite0);
  out1x(rule(43));
  out1x("FAULT DATA OUTPUT");
  out1x(rule(43));
  out1x("Output file name    : " + name_shown(v.fsoutnam));
  int ilist = 0;
  fault_data_status(ilist, iocom.iunout, 1);
  out1x(rule(43));
  out1x("Current format name : " + padded(fsblk2.fmtfsnam(b.ifmtoutfs), kFmtNamLen));
  out1x("Current format index: " + fmt_i(b.ifmtoutfs, 6));
  out1x("modify data format:");
  out1x("Format......................Command");
  for (int k = 1; k <= b.nfmtfs; ++k) out1x(padded(fsblk2.fmtfsnam(k), kFmtNamLen) + "..." + fmt_i(k, 2));
  out1x(rule(43));
  out1x("EXIT.............................99");
  out1x("SET UP IS OK ==> WRITE TO FILE....0");
  menutail();
}

void write_step(Visit& v) {
  const OutLayout* l = find_layout(current_type_id(), fsblk1.ifmtoutfs);
  if (l == nullptr || l->layout == Layout::refused) {
    refuse_layout();
    return;
  }
  if (l->layout == Layout::etch_faille) {
    // Looked at before any file is opened or appended to: a row of stars
    // would stop the reading of the whole file.
    const FailleMisfit m = faille_misfit();
    if (m.datum != 0) {
      refuse_faille(m);
      return;  // the choice stays 0: another layout may be chosen
    }
  }
  output_open(kOut, v.fsoutnam, proposed_name(l->suffix));

  if (!write_layout(l->layout)) {
    output_failed(kOut, v.fsoutnam);
    return;  // the choice stays 0: the data are not saved yet
  }

  // Saved: back to the menu with 99 as the default, unless the close failed.
  v.choice = output_written(kOut, v.fsoutnam, name_shown(v.fsoutnam), fsblk1.nfs) ? 99 : 0;
}

}  // namespace

void fswrite0(int inter) {
  Fsblk1& b = fsblk1;
  if (inter == 4 || inter == 5) {
    submenuhead(kFswrite0);
    out1x("INITIALIZING FAULT DATA OUTPUT");
    ifsoutopen = 0;
    b.ifmtoutfs = 1;
    return;
  }

  Visit v;
  if (!offer_layouts(current_type_id())) {
    refuse_type();
    output_leave(kOut, v.fsoutnam);
    return;
  }
  if (b.ifmtoutfs > b.nfmtfs || b.ifmtoutfs < 1) b.ifmtoutfs = 1;

  for (;;) {
    show_menu(v);
    int ierr = 0;
    inintegdef(v.choice, "command", v.choice, ierr);
    if (v.choice == 99) {
      output_leave(kOut, v.fsoutnam);
      return;
    }
    if (v.choice >= 1 && v.choice <= b.nfmtfs) {
      b.ifmtoutfs = v.choice;
      v.choice = 0;
    } else if (v.choice != 0) {
      warninghead(kFswrite0);
      out1x("UNKNOWN ANSWER !");
      out1x("==> BACK TO MENU WITHOUT ACTION");
      warningtail00();
    } else {
      write_step(v);
    }
  }
}

// ak2etd -- strike and rake (degrees, "A&R") in the Etchecopar notation.
//   out: ddcp     dip-direction letter, the cardinal letter of strike + 90
//        pitch    pitch of the slip in the plane, [0, 90] degrees
//        pitchcp  letter of the direction the pitch is measured from
//        sense    "N" normal, "I" inverse, "S" sinistral, "D" dextral: the
//                 dip-slip letter where the pitch exceeds 45, the strike-slip
//                 letter where it is smaller
//   dip is not used.  pitch may be the caller's rake variable (rake is taken
//   by value).   Reads: nothing.   Prints nothing.
void ak2etd(std::string& ddcp, float& pitch, std::string& pitchcp, std::string& sense, float strike,
            float /*dip*/, float rake) {
  azd2cp0(ddcp, strike + 90.0f);
  float r = rake;
  na180(r);
  const float back = strike + 180.0f;  // the pitch measured from the strike's opposite end
  if (r < -135.0f) {
    pitch = r + 180.0f;
    azd2cp0(pitchcp, back);
    sense = "D";
  } else if (r < -90.0f) {
    pitch = r + 180.0f;
    azd2cp0(pitchcp, back);
    sense = "N";
  } else if (r < -45.0f) {
    pitch = -r;
    azd2cp0(pitchcp, strike);
    sense = "N";
  } else if (r < 0.0f) {
    pitch = -r;
    azd2cp0(pitchcp, strike);
    sense = "S";
  } else if (r < 45.0f) {
    pitch = r;
    azd2cp0(pitchcp, back);
    sense = "S";
  } else if (r < 90.0f) {
    pitch = r;
    azd2cp0(pitchcp, back);
    sense = "I";
  } else if (r < 135.0f) {
    pitch = 180.0f - r;
    azd2cp0(pitchcp, strike);
    sense = "I";
  } else {
    pitch = 180.0f - r;
    azd2cp0(pitchcp, strike);
    sense = "D";
  }
}

}  // namespace qor
