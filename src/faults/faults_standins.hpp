// faults_standins -- the fault commands not built yet: the fault input, the
// synthetic faults and the fault output.  Each is a stand-in
// (standins.cpp): at start-up it prints its head and its initialisation
// line; chosen as a command it reports that the command is not available
// yet and changes nothing.  The real routines replace these declarations.
//
// Each takes the mode of a command routine: 4 or 5 initialise its settings
// and return; any other value runs its menu (the main menu passes 0).
#pragma once

namespace qor {

// fsread0 -- fault data input (main command 100).
void fsread0(int inter);

// fsrangene -- synthetic faults (main command 120).
void fsrangene(int inter);

// fswrite0 -- fault data output (main command 101).
void fswrite0(int inter);

// backtilt_faults -- main command 130 on a type-150 set: extends it to type
// 200 and back-tilts every fault about its bedding.
void backtilt_faults();

}  // namespace qor
