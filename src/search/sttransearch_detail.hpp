// The pieces of the random search shared by its menu (sttransearch.cpp) and
// its run with its page (sttransearch_run.cpp).
#pragma once

#include <string>

#include "shell/blocks.hpp"

namespace qor {

inline constexpr Ident kSttransearch{"sttransearc", "26.8", "2013-05-03"};

// The misfit set-up as the command holds it while it runs: fetched at
// entry, refreshed by item 8.
struct RanSetup {
  float pcfs2inva = 0.0f;  // percentage of data to explain
  int iftmg2inva = 0;      // global error kind
  int ifp2inva = 0;        // fault plane choice 1..5
  int iftm2inva = 0;       // data error kind
};

// The run of item 100 (after its plot preparation).
void random_run(const RanSetup& setup);

// --- sttransearch_lines.cpp -------------------------------------------------
// The lines that carry the run's counts, each count in six columns when it
// fits them and in full when it does not: the trace's head ("Starting
// drawing loop ntir =", the column words) and one batch's line; the closing
// report (its two counts, the new set's file name and title from sttblk2,
// the menu tail); the histograms' label "N = " and the number to try.
void ran_trace_head(int ntir);
void ran_trace_line(int itir, int nt1, int it1, int it2);
void ran_report(int ntried, int nsaved);
std::string ran_histogram_label(int ntry);

}  // namespace qor
