// display_common -- what the fault (fsdisplay) and tensor (sttdisplay)
// display commands share: the settings answers of their menus, the
// plot-file step of an answer and the start of the page heading.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "plot/draw.hpp"

namespace qor::display_common {

// settings_answer -- the settings answers both menus take alike: 11 unit
// conversions, scale and layout, 12 plot attributes, 14 axes, 31 the
// stereo projection, 32 the histograms.  True when answer was one of them.
bool settings_answer(int answer);

// plot_file -- 20 closes the plot file; an answer that draws a page (page)
// asks for a new page with a plot file open; 10, or a page answer with none
// open, opens one from plotfile (the name chosen comes back in it).
void plot_file(int answer, bool page, std::string& plotfile);

// heading_start -- the page heading of a display: the run lines naming
// command answer in the right column, the data set's lines in the left one
// (page_heading; subplot 16 stays selected), clear of the texts beside that
// the caller writes in the heading.  The justification in force comes back,
// for the caller to restore once its own lines are written.
int heading_start(int answer, const HeadingData& data, std::span<const RowArea> beside = {});

// count_degrees -- an angle stored in radians, as the degrees a histogram
// counts.  Data come in whole (or thousandths of) degrees, and their round
// trip through single-precision radians brings many of them back just
// below their value (10 as 9.99999), into the bin below their own.  A
// result within 1e-4 degree of a multiple of 1e-3 degree is therefore that
// multiple; any other angle is deg(radians), as drawn and listed.
//   Reads: anglerad.   Writes: nothing.   Reports: none.
float count_degrees(float radians);

}  // namespace qor::display_common
