// fsxstt_r0 -- analysis items 400 and 401: every fault of the fault range
// under every tensor of the tensor range, faults outside, one pair per page
// (all on one page when superposed): the formula of the stress vector, a
// block of the tensor for each pair, the page heading and stt1onfs1.
//   A pending stop signal is acted on before each pair, and before each
//   fault of the pass that sizes a shared page's s0 box; a page shared by
//   several pairs then says how many it holds (its tensors when it has one
//   fault, else its pairs; none when the pass was stopped).  A shared
//   page's heading rows are laid out once for the page (HeadingRows), so
//   that a page of n faults takes time in proportion to n.
//   Reads: fsxsttset, fsblk1, fsblk2, sttblk1, sttblk2.
//   Writes: runinfo2com (command); the justification is restored.
#include <optional>
#include <string>

#include "analysis/analysis.hpp"
#include "analysis/analysis_detail.hpp"
#include "analysis/page_cut.hpp"
#include "faults/faults.hpp"
#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "platform/stop.hpp"
#include "plot/draw.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

void formula() {
  const std::string dashes(38, '-');
  const char* lines[8] = {"                |0|",   "F = s1 * (1-s0) |0| + s1 * s0 * Fr",
                          "                |1|",   "",
                          "     |a1|        |b1|", "Fr = |a2| - r0 * |b2|",
                          "     |a3|        |b3|", nullptr};
  out1x(dashes);
  for (int i = 0; lines[i] != nullptr; ++i) out1x(padded(lines[i], 34));
  out1x(dashes);
}

std::string deg6(float a) { return " " + fmt_f(deg(a), 6, 1); }

void tensor_block(const FsxsttRun& r, int t) {
  const Sttblk1& tb = sttblk1;
  const std::string equals(20, '=');
  out1x(equals);
  out1x("Stress tensor no. " + fmt_i_fit(t, 3));  // tensors go to 3000: 1000 and up in full
  out1x(padded(sttblk2.varsttnam(tb.ivftmstt), 10) + " = " + fmt_f(tb.rstt(t, r.jftm), 7, 2));
  out1x("r0  = " + fmt_f(tb.rstt(t, r.jr0), 6, 3));
  out1x("  theta    phi    psi");
  out1x(deg6(tb.rstt(t, r.jtheta)) + deg6(tb.rstt(t, r.jphi)) + deg6(tb.rstt(t, r.jpsi)));
  out1x("   Si   azimut plunge");
  for (int k = 1; k <= 3; ++k) {
    out1x("  " + fmt_i(k, 2) + "  " + deg6(tb.rstt(t, r.jazs(k))) + deg6(tb.rstt(t, r.jpls(k))));
  }
  out1x(equals);
}

// The layouts of the rows of a shared page's two columns, made at the
// first heading of the page that needs each and kept for its others: a
// page of n faults is headed n times.
struct PageRows {
  HeadingRows faults, tensors;
};

// The heading of pair (f, t); on a shared page the run information only at
// the first tensor of every fault after the first, each fault's number line
// with its first tensor and each tensor's with the first fault, each on a
// row of its own (two or three going down from the number line's place).
void heading(const FsxsttRun& r, int f, int t, PageRows& rows) {
  const bool superpose = fsxsttset.lsuperpose;
  const bool run = (t == r.it1 && f > r.if1) || !superpose;
  HeadingData fault = fault_heading(f);
  HeadingData tensor = tensor_heading(t, sttblk1.nstt);
  if (superpose) {
    fault.row = f - r.if1 + 1;
    fault.rows = r.if2 - r.if1 + 1;
    tensor.row = t - r.it1 + 1;
    tensor.rows = r.it2 - r.it1 + 1;
    // the nets under the heading keep room for a few rows going down
    fault.rows_down = tensor.rows_down = true;
    fault.kept = &rows.faults;
    tensor.kept = &rows.tensors;
  }
  const bool fault_line = !superpose || t == r.it1;
  const bool tensor_line = !superpose || f == r.if1;
  page_heading(run ? RunColumn::kCentre : RunColumn::kNone, fault_line ? &fault : nullptr,
               tensor_line ? &tensor : nullptr);
}

}  // namespace

void fsxstt_r0_pages(const FsxsttRun& r, int icmd) {
  const bool superpose = fsxsttset.lsuperpose;
  formula();
  scmndinfo(icmd);
  const int option = icmd == 401 ? 2 : 1;
  // pairs on one page: the texts of its tensors placed before the first
  // (stt1onfs1 refuses faults without slip and tensors without r0 alone)
  const bool shared = superpose && (r.if2 > r.if1 || r.it2 > r.it1) && r.if1 <= r.if2 && r.it1 <= r.it2 &&
                      fsblk1.islipfs == 1 && sttblk1.lr0stt == 1;
  const int nfaults = r.if2 - r.if1 + 1, ntensors = r.it2 - r.it1 + 1;
  std::optional<PageCutAtStop> cut;
  if (superpose && nfaults > 0 && ntensors > 0 && nfaults * ntensors > 1)
    cut.emplace(nfaults == 1 ? ntensors : nfaults * ntensors, nfaults == 1 ? "TENSORS" : "PAIRS");
  // the page's count stands before the pass that sizes its s0 box: a stop
  // there leaves a page that holds none of them
  R0Page page;
  if (shared) page = r0_page(r.if1, r.if2, r.it1, r.it2, option, fsxsttset.rmu);
  PageRows rows;
  int saved = 0;
  int pairs = 0;
  for (int f = r.if1; f <= r.if2; ++f) {
    if (f > r.if1 && !superpose) newpage();
    stextalign(saved, 3);
    for (int t = r.it1; t <= r.it2; ++t) {
      // A superposed page of many pairs is long to draw: a stop signal
      // waits no longer than one pair.
      if (cut) cut->drawn(pairs);
      stop_if_signalled();
      ++pairs;
      if (t > r.it1 && !superpose) newpage();
      tensor_block(r, t);
      heading(r, f, t, rows);
      page.first_pair = f == r.if1 && t == r.it1;
      page.first_fault = f == r.if1;
      page.tensor = t - r.it1;
      stt1onfs1(f, t, option, fsxsttset.rmu, shared ? &page : nullptr);
    }
  }
  stextalign(saved, 1);
}

}  // namespace qor
