// map_run_fixture -- whole map runs on a device recorder: the components a
// map run uses set up as the start-up pass sets them, a fault file (type
// 313) and a tensor file (type 252, horizontal stresses by entry 230) read
// through their own dialogues from a fresh folder, and the map command run
// from its menu with the plot-open flag raised (no file), so that entry
// 1000 asks about a new page.  Paper positions are the recorder's device
// points (28.35 per cm).
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "faults/faults.hpp"
#include "maps_fixture.hpp"
#include "plot/draw.hpp"
#include "shell/iocom.hpp"
#include "support/device_recorder.hpp"
#include "support/opening_attributes.hpp"
#include "support/temp_dir.hpp"
#include "tensors/tensors.hpp"

namespace qor::test {

// The components a map run uses, as the start-up pass sets them, with the
// plot-open flag raised (no file) and twelve colours.
inline void start_map_components() {
  sqorplot(5);
  int iproj = 0;
  sprojll2(iproj, 5);
  fsxsttmap(5);
  iocom.iplotopen = 1;
  scm2de();
  opening_attributes();
  plt2blk.ncolor = 12;
}

// Lowers the plot-open flag and resets both data types.
inline void end_map_run() {
  iocom.iplotopen = 0;
  int id = 0;
  fstype(id, 5);
  stttype(id, 5);
}

struct PaperPoint {
  double x = 0.0;  // device points
  double y = 0.0;
};

class MapRunTest : public MapsTest {
 protected:
  static constexpr double kPt = 28.35;  // device points per cm
  static constexpr int kMapSubplot = 31;

  MapRunTest() {
    int id = 0;
    fstype(id, 5);
    fsread0(5);
    stttype(id, 5);
    sttread0(5);
    stt2shv(5);
    start_map_components();
    con.clear();
    rec.clear();
  }
  ~MapRunTest() override { end_map_run(); }

  // Faults read as type 313 from a file of rows "S1 D1 R1 S2 D2 R2 X Y Z".
  void read_faults(const std::string& rows) {
    const std::string f = dir.file("f.txt", "'Faults'\n'S1' 'D1' 'R1' 'S2' 'D2' 'R2' 'X' 'Y' 'Z'\n" + rows);
    run(lines({"100", "313", "99", "1000", f, "99", "99", "1000", "99"}), [] { fsread0(0); });
  }
  // Tensors read as type 252 from rows "A1 P1 A2 P2 A3 P3 R0 X Y", then
  // their horizontal stresses (entry 230 of the main menu).
  void read_tensors(const std::string& rows) {
    const std::string f = dir.file("t.txt", "'Tensors'\n'A1' 'P1' 'A2' 'P2' 'A3' 'P3' 'R0' 'X' 'Y'\n" + rows);
    run(lines({"100", "252", "99", "1000", f, "99", "99", "1000", "99"}), [] { sttread0(0); });
    run(lines({"100", "99"}), [] { stt2shv(0); });
  }
  // The map command with the answers given, then entry 1000 drawing over
  // the current page (with an empty line for each of the run's warnings),
  // then back to the main menu.
  std::string map(std::vector<std::string> answers, int run_warnings = 0) {
    answers.insert(answers.end(), {"1000", "2"});
    answers.insert(answers.end(), static_cast<std::size_t>(run_warnings), "");
    answers.push_back("99");
    std::string keys;
    for (const std::string& a : answers) keys += a + "\n";
    rec.clear();
    return run(keys, [] { fsxsttmap(0); });
  }

  // The paper position of user point (x, y) of the map's subplot.
  static PaperPoint paper(float x, float y) {
    const Plt1blk& p = plt1blk;
    const int s = kMapSubplot;
    const double xcm = static_cast<double>(p.ustocm(1, 1, s) * x + p.ustocm(1, 2, s) * y + p.us0tocm(1, s));
    const double ycm = static_cast<double>(p.ustocm(2, 1, s) * x + p.ustocm(2, 2, s) * y + p.us0tocm(2, s));
    return {kPt * xcm, kPt * ycm};
  }
  // Paper positions of fault i and tensor i (columns 10, 11 and 16, 17).
  static PaperPoint fault_at(int i) { return paper(fsblk1.rfs(i, 10), fsblk1.rfs(i, 11)); }
  static PaperPoint tensor_at(int i) { return paper(sttblk1.rstt(i, 16), sttblk1.rstt(i, 17)); }

  TempDir dir;
  DeviceRecorder rec;
};

}  // namespace qor::test
