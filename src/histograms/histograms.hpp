// histograms -- the histogram store, the standard set of 12 histograms and
// their settings menus.
//
// For now every routine here is a stand-in (standins.cpp): at start-up it
// prints its head and its initialisation line; chosen as a command it
// reports that the command is not available yet and changes nothing.
#pragma once

namespace qor {

// sqorhst -- builds the standard set of 12 histograms (record qorhisblk).
//   mode  4, 5 build it (the start-up pass passes 5); even modes then open
//         the menu "HISTOGRAMS LAYOUT".
void sqorhst(int mode);

// shstall -- resets the histogram store (modes 4, 5) and runs the histogram
// list menu (even modes).
//   imod   modification switch 0..3 handed to the settings of one histogram
//          (main command 12 passes 1)
//   inter  mode; main command 12 passes 2
void shstall(int imod, int inter);

}  // namespace qor
