// banner -- the start-up banner, the end box and its pictures.
#pragma once

#include <string_view>

namespace qor {

// --- banner.cpp -------------------------------------------------------------
// progheadbc2 -- sets rundate and runtime to the clock, prints the banner
//   (program identity of level 1, start date and time, user and host when
//   the run-information code is 0 or 1, system and processor) whatever the
//   output levels, then waits for one line from iocom.iunin; its content is
//   ignored, and the end of the input counts as Return.
//   Reads: runinfo2com, iocom.   Writes: runinfo2com.rundate, runtime.
void progheadbc2();

// maintail -- the end box: program name (trimmed), version (all 4
//   characters), the time of the end and a picture chosen by the last digit
//   of its seconds.  routdate is not printed.
void maintail(std::string_view routnam, std::string_view routvers, std::string_view routdate);

// --- pictures.cpp -----------------------------------------------------------
// The end pictures.  Each prints, on iocom.iunout, a line of three blanks,
// its lines after its own indent, and a line of three blanks.
void happyface();     // 18 x 36, indent 8: the sorry face smiling
void sator();         // 5 x 9, indent 21: the SATOR square
void carmag33();      // 7 x 13, indent 19: the 3 x 3 magic square
void endfun1();       // 8 x 44, indent 4: the show is over
void tetrakis();      // 4 x 13, indent 19: the tetractys
void tetratemple1();  // 12 x 21, indent 15: a temple crowned by the tetractys
void tetratemple2();  // 16 x 25, indent 13: the temple in oblique view
void offsetnf();      // 10 x 50, indent 1: layers stepped down by normal faults
void offsetrf();      // 10 x 50, indent 1: layers stepped down by reverse faults

}  // namespace qor
