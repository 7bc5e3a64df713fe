// fsxsttmap -- the map command: its settings, the choice of the faults and
// tensors to map, the menu, and the plot file around a map run.
#include <algorithm>
#include <string>
#include <string_view>

#include "faults/faults.hpp"
#include "maps/maps.hpp"
#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

// The map command's settings: reset by set_defaults when fsxsttmap is called with inter 4 or 5,
// then changed by the menu entries and read by the map run.
Mapcmdpar mapcmdpar;

namespace {

constexpr Ident kFsxsttmap{"fsxsttmap", " 3.9", "2013-03-20"};
// The highest index mapped in either set: select_range and entries 101, 102, 201 and 202 clamp to
// it, so 5000 loaded faults map as 1 .. 3000.
constexpr int kMaxMapped = 3000;
constexpr int kPlotNameLen = 50;
// The text height in force while the menu runs on an open plot file; the caller's height is put
// back when the command ends.
constexpr float kMenuTextHeight = 0.5f;

// Menu values follow their labels after one blank: integers in 6 columns, logicals in 1.
std::string i6(int v) { return " " + fmt_i(v, 6); }
std::string yn(bool v) { return " " + fmt_l(v, 1); }

// The record is first reset to its default-constructed state, so any field not set below keeps
// that default.
void set_defaults() {
  mapcmdpar = Mapcmdpar{};
  Mapcmdpar& m = mapcmdpar;
  m.mapplotnam = "qor_map.ps";
  m.isubmap = 31;
  m.nplanemap = 0;
  m.lcontmap = false;
  m.lpointmap = false;
  m.lprojmap = false;
  m.lfitmap = true;
  m.lfsloc = true;
  m.lfsdir = false;
  m.lfsslip = false;
  m.lsttloc = false;
  m.lshdir = true;
  m.lsttlist = true;
}

// The start-up of the settings the map menu opens: the grids (silent), the
// point files and the two map symbol settings.
void init_sub_settings() {
  // Scratch arguments that only fill the settings routines' argument lists; nothing here reads
  // them afterwards.
  float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f, e = 0.0f, f = 0.0f, g = 0.0f;
  int i = 0, j = 0, k = 0, l = 0, n = 0;
  sllgrid3(a, b, c, d, e, f, i, g, j, k, l, 5);
  sxygrid2(a, b, c, d, e, f, i, g, j, k, l, 5);
  // Unlike the scratch values, mappoint is handed the real projection switch of the record.
  mappoint(mapcmdpar.lprojmap, 5);
  smapsh2(a, b, i, j, 5);
  smapfs(a, i, j, k, n, 5);
}

// One set's range: 1 .. min(n, kMaxMapped), mapped when it carries map
// coordinates (ncc > 1).  An empty set (count named by label in a warning)
// is not mapped, its range 1 .. 1.
void select_range(int n, int ncc, const char* label, bool& lmap, int& ifirst, int& ilast, int& nmap) {
  // A set is mapped only when it carries map coordinates; an empty set overrides this below.
  lmap = ncc > 1;
  ifirst = 1;
  if (n < 1) {
    warninghead(kFsxsttmap);
    out1x(label + i6(n));
    warningtail00();
    lmap = false;
    // An empty set still gets the range 1 .. 1, so nmap comes out as 1 although nothing is mapped.
    ilast = 1;
  } else {
    ilast = std::min(n, kMaxMapped);
  }
  // The count is inclusive: 1 .. 3000 gives 3000, and 1 .. 1 gives 1.
  nmap = ilast - ifirst + 1;
}

// The selection of the loaded data, made at each entry of the command.
MapSelection select_data() {
  MapSelection s;
  const Fsblk1& f = fsblk1;
  select_range(f.nfs, f.nccfs, "number of fault data =", s.lmapfs, s.ifirstfs, s.ilastfs, s.nmapfs);

  // A request for more nodal planes than the data carry is reset to 0, which the nodal plane menu
  // lists as all available planes.
  if (mapcmdpar.nplanemap > f.nmultfs) {
    warninghead(kFsxsttmap);
    out1x("Data name              = " + fsblk2.typfsnam(f.itypfs));
    out1x("Data ID                =" + i6(f.idtypfs(f.itypfs)));
    out1x("Number of fault data   =" + i6(f.nfs));
    out1x("Number of nodal planes =" + i6(f.nmultfs));
    out1x("Nodal planes to plot   =" + i6(mapcmdpar.nplanemap));
    out1x("Nodal planes to plot > total");
    out1x("=> RESETTING:");
    mapcmdpar.nplanemap = 0;
    out1x("Nodal planes to plot   =" + i6(mapcmdpar.nplanemap));
    warningtail00();
  }

  const Sttblk1& t = sttblk1;
  select_range(t.nstt, t.nccstt, "number of stress tensor =", s.lmapstt, s.ifirststt, s.ilaststt, s.nmapstt);
  return s;
}

void show_menu(const MapSelection& s) {
  submenuhead(kFsxsttmap);
  // The header is always written; the rest of the menu appears only at output level 2 or higher.
  if (!level_on(2)) return;
  const Mapcmdpar& m = mapcmdpar;
  out1x(rule(43));
  out1x("PLOT PARAMS");
  out1x(rule(43));
  // Only the first 20 characters of the plot file name are shown, padded to 20.
  out1x("plot file name: " + padded(std::string_view(m.mapplotnam).substr(0, 20), 20));
  out1x("scaling ....................10");
  out1x("use projection .............13" + yn(m.lprojmap));
  out1x("set map projection .........14");
  out1x("plot params ................15");
  out1x("close file = end plot ......20");
  out1x("open plot file  ............30");
  out1x("Plot contours ..............51" + yn(m.lcontmap));
  out1x("Plot location symbols ......52" + yn(m.lpointmap));
  out1x(m.lprojmap ? "lat long grid ..............53" : "X Y grid ...................53");
  out1x("scale to fit grid ..........54" + yn(m.lfitmap));
  int ilist = 0;
  fault_data_status(ilist, iocom.iunout, 1);
  out1x(rule(29));
  out1x("map faults                    :" + yn(s.lmapfs));
  // Fault entries are listed only when the fault set is mapped; the tensor entries below follow
  // the same rule.
  if (s.lmapfs) {
    out1x("nb of faults to map           :" + i6(s.nmapfs));
    out1x("initial fault to map .......101" + i6(s.ifirstfs));
    out1x("final   fault to map .......102" + i6(s.ilastfs));
    out1x("Fault symbols ..............103");
    out1x("Fault map symbols ..........104");
    out1x("Nodal planes to plot .......105" + i6(m.nplanemap));
    out1x("map fault locations ........151" + yn(m.lfsloc));
    out1x("map fault directions .......152" + yn(m.lfsdir));
    out1x("map slip  directions .......153" + yn(m.lfsslip));
  }
  ilist = 0;
  tensor_data_status(ilist, iocom.iunout, 1);
  out1x(rule(29));
  out1x("map stress tensors            :" + yn(s.lmapstt));
  if (s.lmapstt) {
    out1x("nb of tensors to map          :" + i6(s.nmapstt));
    out1x("initial tensor to map ......201" + i6(s.ifirststt));
    out1x("final   tensor to map ......202" + i6(s.ilaststt));
    out1x("Stress symbols .............203");
    out1x("Stress map symbols .........204");
    out1x("Write stress variables .....210" + yn(m.lsttlist));
    out1x("map stress location ........251" + yn(m.lsttloc));
    // Entry 252 is offered only when the tensor block's flag lshsvstt equals 1.
    if (sttblk1.lshsvstt == 1) out1x("map sh directions ..........252" + yn(m.lshdir));
  }
  out1x(rule(43));
  out1x("RUN => CREATE MAP .........1000");
  out1x("RETURN TO MAIN ..............99");
  menutail();
}

// The current value is the default, so Return keeps it; the error flag is not examined.
void ask_yes_no(bool& v, std::string_view prompt) {
  const bool def = v;
  int ierr = 0;
  inlogicdef(v, prompt, def, ierr);
}

// As ask_yes_no, but the answer must also lie within lo .. hi.
void ask_int(int& v, std::string_view prompt, int lo, int hi) {
  const int def = v;
  int ierr = 0;
  inintegvindef(v, prompt, def, lo, hi, ierr);
}

// Entry 105: the nodal planes drawn.
void nodal_plane_menu() {
  const int nmult = fsblk1.nmultfs;
  out1x(rule(30));
  out1x("NODAL PLANES TO PLOT:");
  out1x("Available nodal planes      :" + i6(nmult));
  out1x("Current set up              :" + i6(mapcmdpar.nplanemap));
  out1x("All available...............0");
  out1x("First  only ................1");
  if (nmult > 1) out1x("Second only ................2");
  out1x(rule(30));
  // The answer is bounded by the planes available: 0 means all, and 2 is accepted only when there
  // are at least two.
  ask_int(mapcmdpar.nplanemap, "your choice", 0, nmult);
}

void menu_entry(MapSelection& s, int ans) {
  Mapcmdpar& m = mapcmdpar;
  switch (ans) {
    case 10: {
      // The subplot number is taken from the settings; sus2cm1 is then called in mode 2 with
      // scratch arguments.
      ssubplot(m.isubmap, 1);
      float xcm0 = 0.0f, ycm0 = 0.0f, xx = 0.0f, xy = 0.0f, yx = 0.0f, yy = 0.0f;
      sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 2);
      break;
    }
    case 13: ask_yes_no(m.lprojmap, "project coordinates ?"); break;
    case 14: {
      int iproj = 0;
      sprojll2(iproj, 2);
      break;
    }
    case 15: splotparam2(0); break;
    case 51: ask_yes_no(m.lcontmap, "Plot contours ?"); break;
    case 52: ask_yes_no(m.lpointmap, "symbol lat-long ?"); break;
    case 53: {
      float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f, e = 0.0f, f = 0.0f, g = 0.0f;
      int i = 0, j = 0, k = 0, l = 0;
      if (m.lprojmap) {
        sllgrid3(a, b, c, d, e, f, i, g, j, k, l, 2);
      } else {
        sxygrid2(a, b, c, d, e, f, i, g, j, k, l, 2);
      }
      break;
    }
    case 54: ask_yes_no(m.lfitmap, "scale plot to grid ?"); break;
    // The first fault cannot pass the current last one, and the count is recomputed, so first 10
    // and last 20 give 11.
    case 101:
      ask_int(s.ifirstfs, "initial fault to map", 1, std::min(s.ilastfs, kMaxMapped));
      s.nmapfs = s.ilastfs - s.ifirstfs + 1;
      break;
    case 102:
      // The last fault lies between the current first and min(nfs, kMaxMapped), so it stays within
      // the loaded data.
      ask_int(s.ilastfs, "final fault to map", s.ifirstfs, std::min(fsblk1.nfs, kMaxMapped));
      s.nmapfs = s.ilastfs - s.ifirstfs + 1;
      break;
    case 103: sfs(2); break;
    case 104: {
      float a = 0.0f;
      int i = 0, j = 0, k = 0, l = 0;
      smapfs(a, i, j, k, l, 2);
      break;
    }
    case 105: nodal_plane_menu(); break;
    case 151: ask_yes_no(m.lfsloc, "map fault locations"); break;
    case 152: ask_yes_no(m.lfsdir, "map fault directions"); break;
    case 153: ask_yes_no(m.lfsslip, "map slip directions"); break;
    case 201:
      ask_int(s.ifirststt, "initial tensor to map", 1, std::min(s.ilaststt, kMaxMapped));
      s.nmapstt = s.ilaststt - s.ifirststt + 1;
      break;
    case 202:
      ask_int(s.ilaststt, "final tensor to map", s.ifirststt, std::min(sttblk1.nstt, kMaxMapped));
      s.nmapstt = s.ilaststt - s.ifirststt + 1;
      break;
    case 203: sstt(2); break;
    case 204: {
      float a = 0.0f, b = 0.0f;
      int i = 0, j = 0;
      smapsh2(a, b, i, j, 2);
      break;
    }
    case 210: ask_yes_no(m.lsttlist, "list stress params on screen"); break;
    case 251: ask_yes_no(m.lsttloc, "map stress location"); break;
    case 252: ask_yes_no(m.lshdir, "map sh directions"); break;
    default: break;
  }
}

// The plot-file step of a menu answer other than 99.
void plot_file_step(int ans, float& htsave) {
  // Entry 20 closes the plot only when a file is open; on a closed file it does nothing.
  if (ans == 20) {
    if (iocom.iplotopen == 1) plend();
  } else if (iocom.iplotopen == 1 && ans == 1000) {
    newpage();
  } else if (iocom.iplotopen == 1 && ans == 30) {
    // Entry 30 on a file that is already open calls plinit again with the same name.
    plinit(mapcmdpar.mapplotnam, 2, kPlotNameLen);
  } else if (iocom.iplotopen != 1 && (ans == 30 || ans == 1000)) {
    plinit(mapcmdpar.mapplotnam, 2, kPlotNameLen);
    // When a closed file was opened successfully, the height in force then is kept for the exit
    // and the menu height is set.
    if (iocom.iplotopen == 1) {
      htsave = plt2blk.textheight;
      float h = kMenuTextHeight;
      stextsize(h, 1);
    }
  }
}

void run_command() {
  // Read from the record: the height's setter warns about a closed file
  // even when it only fetches.
  float htsave = plt2blk.textheight;
  // The menu height is set only on an open file; on a closed one it is set later by plot_file_step
  // when the file opens.
  if (iocom.iplotopen == 1) {
    float h = kMenuTextHeight;
    stextsize(h, 1);
  }
  // The selection is made once per entry to the command, and menu entries 101 to 202 then change
  // it in place.
  MapSelection s = select_data();
  for (;;) {
    show_menu(s);
    int ans = 0;
    int ierr = 0;
    ininteg1(ans, "your choice", ierr);
    // Answer 99 leaves before any plot-file step, so an open file stays open when the command
    // returns.
    if (ans == 99) break;
    menu_entry(s, ans);
    plot_file_step(ans, htsave);
    // A plot file that could not be opened leaves nothing to draw on.
    if (ans == 1000 && iocom.iplotopen == 1) maprun(s);
  }
  // The saved height is restored only if a file is still open; a file closed by entry 20 leaves
  // nothing to restore.
  if (iocom.iplotopen == 1) stextsize(htsave, 1);
}

}  // namespace

void fsxsttmap(int inter) {
  ssubinfo2(kFsxsttmap);
  // Modes 4 and 5 only initialise the settings; every other mode runs the menu. The ssubinfo2 and
  // ssubexitinfo calls bracket both paths.
  if (inter == 4 || inter == 5) {
    submenuhead(kFsxsttmap);
    out1x("INITIALIZING PARAMETERS");
    set_defaults();
    init_sub_settings();
  } else {
    run_command();
  }
  ssubexitinfo(kFsxsttmap);
}

}  // namespace qor
