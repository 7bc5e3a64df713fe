// pending_plot -- TEMPORARY.  The plot attributes the histogram settings
// need (the fill-colour setter and the colour table) until the plot layer
// provides them in plot/draw.hpp; this pair is deleted then, and the
// histogram sources include plot/draw.hpp instead.
#pragma once

namespace qor {

// sfillcolor -- fill colour index of the colour table (0..ncolor).  Modes:
// 0 ask, 1 set, 2 fetch and ask, 3 fetch, 4 reset (8) and ask, 5 reset.  In
// modes 0..5 an index above ncolor becomes icol mod (ncolor + 1), 0 then 1,
// and a negative index 1, each after a warning block; icol returns it.
void sfillcolor(int& icol, int inter);

// scolortable -- modes 4, 5 install the standard 13-colour table.  (Here the
// table is in place from the start: the page layout does not install it
// yet.)
void scolortable(int mode);

}  // namespace qor
