// The pieces of the random search shared by its menu (sttransearch.cpp) and
// its run with its page (sttransearch_run.cpp).
#pragma once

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

}  // namespace qor
