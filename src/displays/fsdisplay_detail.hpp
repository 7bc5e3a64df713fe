// fsdisplay_detail -- what the fault display's menu (fsdisplay.cpp) hands
// to its pages and listings (fsdisplay_pages.cpp).
#pragma once

#include "platform/farray.hpp"
#include "shell/blocks.hpp"

namespace qor::fsdisplay_detail {

inline constexpr Ident kFsdisplay{"fsdisplay", "10.4", "2013-06-24"};

// The working values of one visit of the command.
struct View {
  int answer = 0;
  int ifirst = 1, ilast = 0, ndisp = 0;  // the data shown
  FArray1<int, 2> jazi, jdip, jrak;      // rfs columns of each plane set
  int idcol = 1;                         // ifs column of the id
};

// The plot checks, the plot file and the page heading of one answer, then
// its displays in their fixed order and the listings.
void run_answer(View& v);

}  // namespace qor::fsdisplay_detail
