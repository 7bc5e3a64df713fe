// main_program -- start-up, the initialisation pass, the main menu loop and
// the end of the run.
#include "program/main_program.hpp"

#include <array>
#include <string>

#include "analysis/analysis.hpp"
#include "displays/displays.hpp"
#include "faults/faults.hpp"
#include "histograms/histograms.hpp"
#include "maps/maps.hpp"
#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "platform/stop.hpp"
#include "plot/axes.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "search/search.hpp"
#include "program/banner.hpp"
#include "shell/blocks.hpp"
#include "shell/commandfile.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

// What main keeps for the whole run.
struct MainState {
  std::string plot_prefix = "qor ";     // 4 characters, shown in the menu
  std::string plot_file = "qor.ps";     // the name command 30 opens
  std::string cmd_file = "cmd.txt";     // the command file name
  int cmd_unit = 15;                    // the command-file unit
};

// The Mohr frame carriers: filled by srepmohr in the initialisation pass,
// changed by command 13.
struct MohrFrame {
  std::string xlab, ylab, glab;  // axis labels and general label ["Sn", "tau", "Reduced Mohr"]
  int np = 0;                    // points of a full circle [200]
  int ifull = 0;                 // 0 no frame, 1 full, 2 half [2]
};
MohrFrame mohr;

// After command 100, whatever the fault input did.
void renew_plot_names(MainState& m) { plot_names_from(fsblk2.finamfs, m.plot_prefix, m.plot_file); }

// The start-up routines of the components, in the order they run.  Each
// entry calls its routine in the initialisation mode (5, sfrohrep 9); the
// values a routine hands back in that mode are of no further use, except the
// Mohr frame.
using StartUp = void (*)();
const StartUp kInitialisationPass[] = {
    [] { trigoset(); },
    [] { int idtyp = 0; fstype(idtyp, 5); },
    [] { sfs(5); },
    [] { fsread0(5); },
    [] { fsrangene(5); },
    [] { fswrite0(5); },
    [] { fsdisplay(5); },
    [] { int idtyp = 0; stttype(idtyp, 5); },
    [] { sstt(5); },
    [] { sttread0(5); },
    [] { sttwrite0(5); },
    [] { stt2shv(5); },
    [] { sttdisplay(5); },
    [] { sfsxstt(5); },
    [] { srepmohr(mohr.xlab, mohr.ylab, mohr.glab, mohr.np, mohr.ifull, 5); },
    [] { sqorplot(5); },
    [] { sqoraxis(5); },
    [] { sqorhst(5); },
    [] { int iproj = 0; sspro(iproj, 5); },
    [] { int iproj = 0; sprojll2(iproj, 5); },
    [] { int iproj = 0; sfrohproj(iproj, 5); },
    [] { sfrohrep(9); },
    [] { fsxsttmap(5); },
    [] { stt2cps(5); },
    [] { fs2steff(5); },
    [] {
      float pct = 0.0f;
      int iglob = 0, ifp = 0, iftm = 0;
      sfsinv4(pct, iglob, ifp, iftm, iocom.iunout, 5);
    },
    [] { sttransearch(5); },
    [] { sttoptim(5); },
    [] { fsxsttanalyse(5); },
    [] { fsxsttwrite(0, 0, 0, 0, 0, 0, 5); },
    [] {
      const std::array<float, 1> place_reals{};
      const std::array<std::string, 1> place_label{std::string(35, ' ')};
      fpsbchbll(place_reals, place_reals, place_reals, place_reals, place_reals, place_reals, place_label, 1, 1, 32,
                0, 5);
    },
};

void startup() {
  initsio2(5);
  smaininfo2(kProgName, kProgVers, kProgDate);
  progheadbc2();
  int code = 2;
  swpinfo(code, 1);
  initialisation_pass();
}

bool fault_type_is(int id) { return fsblk1.idtypfs(fsblk1.itypfs) == id; }
int tensor_type_id() { return sttblk1.idtypstt(sttblk1.itypstt); }

}  // namespace

void initialisation_pass() {
  for (StartUp start : kInitialisationPass) start();
}

// Taken from the base name, not from the whole name: "/data/x.txt" must not
// put the plot file in the root directory.
void plot_names_from(std::string_view finam, std::string& prefix, std::string& file) {
  prefix = padded(base_name(finam), 4);
  file = prefix + ".qor.ps";
}

void main_menu_body(std::string_view plot_prefix, std::string_view plot_file) {
  const int fault_id = fsblk1.idtypfs(fsblk1.itypfs);
  const int tensor_id = tensor_type_id();
  out1x(rule(43));
  out1x("GENERAL PARAMETERS");
  out1x(rule(43));
  out1x("input/output status ....... 1");
  out1x("Run info set up ............2");
  out1x(rule(43));
  out1x("PLOT PARAMETERS");
  out1x(rule(43));
  out1x("Plot file prefix : " + std::string(plot_prefix));
  out1x("plot file name : " + trimmed(plot_file));
  out1x("Modify scale and layout ...10");
  out1x("Modify stereo projection ..11");
  out1x("Modify histogram  .........12");
  out1x("Modify Mohr set up  .......13");
  out1x("Modify axes ...............14");
  out1x("Modify plot params ........15");
  out1x("Close plot file ...........20");
  out1x("Open  plot file ...........30");
  int level = 0;
  fault_data_status(level, iocom.iunout, 1);
  out1x(rule(29));
  out1x("Read data from file.......100");
  if (fault_id != 0) out1x("Write data to file........101");
  out1x("Full data status..........110");
  if (fault_id != 0) out1x("Display data .............111");
  out1x("Generate random ..........120");
  if (fault_id == 150) out1x("Rotate data...............130");
  if (sttblk1.laxstt == 1) out1x("Optimal plane ............155");
  out1x("Set plot symbols..........190");
  level = 0;
  tensor_data_status(level, iocom.iunout, 1);
  out1x(rule(29));
  out1x("Read data from file.......200");
  if (tensor_id != 0) out1x("Write data to file........201");
  out1x("Full data status..........210");
  if (tensor_id != 0) {
    out1x("Display data..............211");
    out1x("Compute Sh Sv.............230");
  }
  if (fsblk1.islipfs == 1) {
    out1x("Random search.............250");
    out1x("Optimal stress ...........255");
    if (sttblk1.lr0stt == 1) out1x("Optimize tensors..........260");
  }
  out1x("Set plot symbols..........290");
  out1x(rule(43));
  if (tensor_id != 0 && fsblk1.islipfs == 1) out1x("ANALYSE TENSOR + FAULTS...300");
  if (fsblk1.nccfs >= 2 || sttblk1.nccstt >= 2) out1x("MAP TENSOR OR FAULTS......310");
  out1x("Use command file.........5000");
  out1x("Output level control ....5100");
  out1x("QUIT ....................9999");
  menutail();
}

namespace {

// Command 130: back-tilting about the bedding.
void rotate_faults() {
  if (!fault_type_is(150)) {
    no_action_warning(Ident{kProgName, kProgVers, kProgDate},
                      {"DATA TYPE = " + padded(fsblk2.typfsnam(fsblk1.itypfs), 25), "CANNOT ROTATE THIS DATA TYPE"});
    return;
  }
  backtilt_faults();
}

// Stage 1: settings and console commands.
void dispatch_settings(MainState& m, int& choice) {
  int scratch = 0;
  switch (choice) {
    case 1: writesio(iocom.iunout); break;
    case 2: swpinfo(scratch, 2); break;
    case 10: sqorplot(0); break;
    case 11: sspro(scratch, 2); break;
    case 12: {
      int imod = 1;
      shstall(imod, 2);
      break;
    }
    case 13: srepmohr(mohr.xlab, mohr.ylab, mohr.glab, mohr.np, mohr.ifull, 2); break;
    case 14: snaxis(2); break;
    case 15: splotparam2(0); break;
    case 190: sfs(2); break;
    case 290: sstt(2); break;
    case 5000: altsio(m.cmd_unit, m.cmd_file, choice, 0); break;
    case 5100: moutputn(0); break;
    default: break;
  }
}

// Stage 2: the plot file.
void dispatch_plot_file(MainState& m, int choice) {
  if (choice == 20 || (choice == 9999 && iocom.iplotopen == 1)) plend();
  if (choice == 30) plinit(m.plot_file, 2, 50);
}

// Stage 3: data and analysis commands.
void dispatch_data(MainState& m, int choice) {
  int level = 3;
  switch (choice) {
    case 100:
      fsread0(0);
      renew_plot_names(m);
      break;
    case 101: fswrite0(0); break;
    case 110: fault_data_status(level, iocom.iunout, 0); break;
    case 111: fsdisplay(0); break;
    case 120: fsrangene(0); break;
    case 130: rotate_faults(); break;
    case 155: stt2cps(0); break;
    case 200: sttread0(0); break;
    case 201: sttwrite0(0); break;
    case 210: tensor_data_status(level, iocom.iunout, 0); break;
    case 211: sttdisplay(0); break;
    case 230: stt2shv(0); break;
    case 250: sttransearch(0); break;
    case 255: fs2steff(0); break;
    case 260: sttoptim(0); break;
    case 300: fsxsttanalyse(0); break;
    case 310: fsxsttmap(0); break;
    default: break;
  }
}

}  // namespace

int qor_main() {
  MainState m;
  startup();
  // The command starts at 0: a first answer that leaves it unchanged (a lone
  // comma) must not dispatch anything.
  int choice = 0;
  for (;;) {
    mainmenuhead(kProgName, kProgVers, kProgDate);
    if (level_on(2)) main_menu_body(m.plot_prefix, m.plot_file);
    int ierr = 0;
    ininteg1(choice, "your choice", ierr);
    dispatch_settings(m, choice);
    dispatch_plot_file(m, choice);
    dispatch_data(m, choice);
    if (choice == 9999) break;
  }
  maintail(kProgName, kProgVers, kProgDate);
  close_all_units();
  return checked_exit_status(kExitQuit);
}

}  // namespace qor
