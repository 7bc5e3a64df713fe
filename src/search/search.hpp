// search -- tensor searches: optimal planes, optimal stress, random search
// and the optimisation of one tensor parameter.
//
// For now every routine here is a stand-in (standins.cpp): at start-up it
// prints its head and its initialisation line; chosen as a command it
// reports that the command is not available yet and changes nothing.
//
// Each takes the mode of a command routine: 4 or 5 initialise its settings
// and return; any other value runs its menu (the main menu passes 0).
#pragma once

namespace qor {

// stt2cps -- optimal planes of the loaded tensors (main command 155).
void stt2cps(int mode);

// fs2steff -- optimal stress of the loaded faults (main command 255).
void fs2steff(int mode);

// sttransearch -- random tensor search (main command 250).
void sttransearch(int mode);

// sttoptim -- optimisation of one tensor parameter (main command 260).
void sttoptim(int mode);

}  // namespace qor
