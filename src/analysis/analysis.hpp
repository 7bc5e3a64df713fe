// analysis -- the fault-tensor analysis command and its results file.
//
// For now every routine here is a stand-in (standins.cpp): at start-up it
// prints its head and its initialisation line; chosen as a command it
// reports that the command is not available yet and changes nothing.
#pragma once

namespace qor {

// fsxsttanalyse -- fault-by-tensor analysis command (main command 300).
//   inter  4, 5 initialise its settings; any other value runs the menu.
void fsxsttanalyse(int inter);

// fsxsttwrite -- the fault-by-tensor results file.
//   ndone     last tensor whose column of the fault-by-tensor table is filled
//   it1, it2  first and last tensor to list
//   if1, if2  first and last fault to list
//   iopt      output option (the analysis passes 302)
//   mode      4, 5 initialise (results file name "fsxstt_out.txt"); other
//             even values the menu; other odd values write iopt at once
void fsxsttwrite(int ndone, int it1, int it2, int if1, int if2, int iopt, int mode);

}  // namespace qor
