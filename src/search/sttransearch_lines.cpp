// The lines of the random search that carry its counts: the trace of the
// batches, the closing report and the histograms' label.  The number to try
// goes up to 1e9, the number of batches and the batch count with it (one
// batch per tensor with 2999 to save), past the six columns of the trace
// and the report: a count is written after one blank, right-aligned in its
// columns when it fits them, in full when it does not (never as stars), so
// every run of fewer than 1e6 tries reads as it always has.
//   Reads: sttblk2 (ran_report).   Writes: the console.
#include <string>

#include "platform/numtext.hpp"
#include "search/sttransearch_detail.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr int kCountCols = 6;

std::string count(long long v) { return fmt_i_fit(v, kCountCols); }

}  // namespace

void ran_trace_head(int ntir) {
  out1x("Starting drawing loop ntir = " + count(ntir));
  out1x(fmt_a("itir", kCountCols) + " " + fmt_a("nt1", kCountCols) + " " + fmt_a("it1", kCountCols) + " " +
        fmt_a("it2", kCountCols));
}

void ran_trace_line(int itir, int nt1, int it1, int it2) {
  out1x(count(itir) + " " + count(nt1) + " " + count(it1) + " " + count(it2));
}

void ran_report(int ntried, int nsaved) {
  out1x(rule(43));
  out1x("RANDOM TENSOR SEARCH DONE");
  out1x(rule(43));
  out1x("NB OF TENSORS TRIED  : " + count(ntried));
  out1x("NB OF TENSORS SAVED  : " + count(nsaved));
  out1x("new tensor file name : " + stripped(sttblk2.finamstt));
  out1x("new tensor file title: " + stripped(sttblk2.titstt));
  menutail();
}

std::string ran_histogram_label(int ntry) {
  constexpr int kMaxDigits = 10;  // 1e9, the most a run tries
  std::string s(kMaxDigits, ' ');
  int n = 0;
  intg2char(s, n, kMaxDigits, ntry);
  return "N = " + s.substr(0, static_cast<std::size_t>(n));
}

}  // namespace qor
