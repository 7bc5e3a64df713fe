// analysis -- the fault-tensor analysis command and its results file.
//
// fsxsttanalyse is still a stand-in (standins.cpp): at start-up it prints its
// head and its initialisation line; chosen as a command it reports that the
// command is not available yet and changes nothing.
#pragma once

namespace qor {

// fsxsttanalyse -- fault-by-tensor analysis command (main command 300).
//   inter  4, 5 initialise its settings; any other value runs the menu.
void fsxsttanalyse(int inter);

// ---------------------------------------------------------------------------
// The results file (fsxsttwrite.cpp, fsxsttwrite_sections.cpp).

// fsxsttwrite -- the fault-by-tensor results file on unit 23.
//   ndone     last tensor whose column of the fault-by-tensor table is filled
//             (the tensor columns of the faults-on-lines matrix: 1..ndone)
//   it1, it2  first and last tensor listed on lines
//   if1, if2  first and last fault listed on lines
//   iopt      output option, the first answer (the analysis passes 302)
//   mode      4, 5 initialise: tabulated format, name "fsxstt_out.txt";
//             other even values the menu; other odd values write iopt at
//             once (no menu, no close question) or, for an answer that is
//             no write option, return at once
//   The file is new at the first write of a call (opef2 asks the name); a
//   second write while it is kept open is appended behind a banner; the
//   call never leaves it open.  Each line is written as it is formed.
//   Reads: fsblk1, fsblk2, sttblk1, sttblk2, fsxsttblk (cells read in
//   place), fsinvblk, iocom.   Writes: its two settings, runinfo2com
//   (routine stack, command number = the option written).
//   Reports: the warning for an appended output; the output visit's error
//   block for a failed write, flush or close (no completion announced).
void fsxsttwrite(int ndone, int it1, int it2, int if1, int if2, int iopt, int mode);

}  // namespace qor
