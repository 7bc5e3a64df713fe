// iocom -- the console state of the run, and the console-status routines.
#pragma once

#include <string_view>

#include "platform/farray.hpp"

namespace qor {

// Record iocom: which unit the prompts read, which units the output and the
// warning/error blocks use, the plot-file and command-file flags, the pause
// flag and the three output levels.  Flags hold 0 or 1; a level counts as on
// only when its flag is exactly 1.
struct Iocom {
  int iunin = 0;      // standard input unit: every prompt reads it [5; 15 during a command file]
  int iunout = 0;     // standard output unit [6]
  int iunerrin = 0;   // error input unit: pauses and stop questions, always the keyboard [5]
  int iunerrout = 0;  // error output unit: heads and tails of blocks [6]
  int iplotopen = 0;  // a plot file is open [0]
  int icmdopen = 0;   // a command file is active [0]
  int ipause = 0;     // pause after each warning or error block [1]
  FArray1<int, 3> lwito;  // output levels 1 (command-file messages), 2 (menu bodies,
                          // prompt decorations), 3 (traces) [1, 1, 0]
};
extern Iocom iocom;

inline bool level_on(int level) { return iocom.lwito(level) == 1; }

// --- iocom.cpp --------------------------------------------------------------
// Line writers: exact text, or one blank and the text (layout 1X, A).
void write_exact(int unit, std::string_view text);
void write_1x(int unit, std::string_view text);
// 1X, A on the standard output unit / the error output unit of iocom.
void out1x(std::string_view text);
void err1x(std::string_view text);

// The default console state (what initsio2 sets, without printing).
void iocom_set_defaults();

// initsio2 -- sets every field of iocom to its default; prints its head and
// "INITIALIZING INPUT/OUTPUT"; mode 0 also writes the status listing.
void initsio2(int mode);
// writesio -- the console status listing on iunit.
void writesio(int iunit);

// --- outputlevels.cpp -------------------------------------------------------
// moutputn -- the output level menu (main 5100); mode not used.
void moutputn(int mode);
// moutput1 -- shows and sets one output level.
void moutput1(int& lflag, int level, int mode);

}  // namespace qor
