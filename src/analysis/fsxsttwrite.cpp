// fsxsttwrite -- the results file of the fault-by-tensor analysis: its menu,
// the file's opening, appending and closing.
//
// Settings kept for the run (mode 4 or 5 sets them): the tabulated format
// [yes] and the results file name ["fsxstt_out.txt"], replaced by the name
// chosen at each opening.  A call starts with the file closed and never
// leaves it open.
//
// The loop of a call (the answer starts as iopt):
//   even mode: menu, answer (default the current answer)
//   1 (even mode): "use tabulated format"; the answer stays 1
//   99: close the file if open, return
//   a write option: open a new file (or warn that the output is appended),
//     write, report, close (even mode: when the user says so); answer 99
//   anything else: even mode, the menu again; odd mode, return at once.
//
// A write, flush or close of unit 23 that fails gives the error block of
// the output visit; nothing more is written, the unit is closed and the
// answer becomes 99 (no completion lines, no close question).  The file is
// then removed, or, after an earlier output kept open, cut back to it; a stop
// during a write does the same.
#include <string>

#include "analysis/analysis.hpp"
#include "analysis/fsxsttwrite_detail.hpp"
#include "faults/faults.hpp"
#include "misfit/misfit.hpp"
#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/commandfile.hpp"
#include "shell/iocom.hpp"
#include "shell/output_visit.hpp"
#include "shell/prompts.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

using fsxstt::kFsxsttwrite;
using fsxstt::kUnit;

constexpr const char* kDefaultName = "fsxstt_out.txt";

// The two settings of the run.
bool tabulated = true;
std::string resultname = kDefaultName;

// The results file is open: 0 at the start of every call, which never leaves
// it open.  Kept here, not in the call, so that a stop can clear it.
int isopen = 0;

bool is_write_option(int a) {
  switch (a) {
    case 100: case 101: case 200: case 201: case 202: case 300: case 301: case 302: return true;
    default: return false;
  }
}

std::string i5(int v) { return fmt_i(v, 5); }

void show_menu(int ndone, int it1, int it2, int if1, int if2) {
  submenuhead(kFsxsttwrite);
  out1x(rule(43));
  out1x("READY TO WRITE RESULTS TO FILE");
  out1x("OUTPUT FILE NAME      : " + fsxstt::name_in_30(resultname));
  out1x("OUTPUT FILE FORMAT:");
  out1x(std::string(" Tabulated ..........................1 ") + (tabulated ? "T" : "F"));
  out1x(std::string(" Printing ...........................1 ") + (tabulated ? "F" : "T"));
  int ilist = 0;
  fault_data_status(ilist, iocom.iunout, 1);
  out1x(rule(43));
  out1x("FAULT DATA PARAMETERS");
  out1x("initial fault data    : " + i5(if1));
  out1x("final   fault data    : " + i5(if2));
  ilist = 0;
  tensor_data_status(ilist, iocom.iunout, 1);
  out1x(rule(43));
  out1x("STRESS TENSORS PARAMETERS");
  out1x("initial stress tensor : " + i5(it1));
  out1x("final   stress tensor : " + i5(it2));
  float pct = 0.0f;
  int iglob = 0, ifp = 0, iftm = 0;
  sfsinv4(pct, iglob, ifp, iftm, iocom.iunout, 10);
  out1x(rule(43));
  out1x("ANALYSIS PARAMETERS");
  out1x("Analysed up to tensor : " + i5(ndone));
  out1x(rule(43));
  out1x("OUTPUT OPTIONS");
  for (const char* l : {"FAULT ON LINES, STRESS ON COLUMNS:", " Angular Error  ...................100",
                        " Angular Error + fault  data ......101", "STRESS ON LINES, FAULT ON COLUMNS:",
                        " Angular Error ....................200", " Angular Error + stress data ......201",
                        " Angular Error + all available ....202", "COMBINATIONS:",
                        " Both 100 + 200 ...................300", " Both 101 + 201 ...................301",
                        " Both 101 + 202 ...................302"}) {
    out1x(l);
  }
  out1x(rule(43));
  out1x("EXIT ...............................99");
  menutail();
}

void closed_line() { out1x("output file " + stripped(resultname) + " closed"); }

}  // namespace

void fsxsttwrite(int ndone, int it1, int it2, int if1, int if2, int iopt, int mode) {
  ssubinfo2(kFsxsttwrite);
  if (mode == 4 || mode == 5) {
    submenuhead(kFsxsttwrite);
    out1x("INITIALIZING ANALYSIS OUTPUT");
    tabulated = true;
    resultname = kDefaultName;
    ssubexitinfo(kFsxsttwrite);
    return;
  }

  const bool even = mode % 2 == 0;
  isopen = 0;
  const OutputFile file{kFsxsttwrite, kUnit, "result output", isopen};
  int answer = iopt;
  for (;;) {
    if (even) {
      show_menu(ndone, it1, it2, if1, if2);
      int ierr = 0;
      inintegdef(answer, "your choice", answer, ierr);
    }
    if (answer == 1 && even) {
      int ierr = 0;
      inlogicdef(tabulated, "use tabulated format", tabulated, ierr);
      continue;
    }
    if (answer == 99) {
      output_leave(file, resultname);
      ssubexitinfo(kFsxsttwrite);
      return;
    }
    if (!is_write_option(answer)) {
      if (even) continue;
      ssubexitinfo(kFsxsttwrite);
      return;
    }

    fsxstt::Output o;
    o.appended = isopen == 1;
    if (o.appended) {
      warninghead(kFsxsttwrite);
      out1x("output file " + stripped(resultname) + " is already opened");
      out1x("==> data will be appended to it");
      warningtail00();
    } else {
      opef2(resultname, "result output", kUnit, "new", 0);
      isopen = 1;
    }
    output_begin(file, resultname);
    o.ndone = ndone;
    o.it1 = it1;
    o.it2 = it2;
    o.if1 = if1;
    o.if2 = if2;
    o.option = answer;
    o.tabulated = tabulated;
    o.name = resultname;
    answer = 99;
    // Lines wait in the file's buffer: a full disk may show only when
    // output_done flushes it.
    if (!fsxstt::write_output(o) || !output_done(file)) {
      output_failed(file, resultname);
      continue;
    }
    submenuhead(kFsxsttwrite);
    out1x("OUTPUT FILE NAME = " + stripped(resultname));
    out1x("WRITING COMPLETED");
    out1x(rule(43));
    bool close = true;
    if (even) {
      int ierr = 0;
      inlogicdef(close, "close output file", close, ierr);
    }
    if (close) {
      if (!output_close(file, resultname)) continue;
      closed_line();
    }
    menutail();
  }
}

}  // namespace qor
