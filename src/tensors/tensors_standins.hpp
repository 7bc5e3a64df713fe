// tensors_standins -- the tensor commands not built yet: the tensor output
// and the horizontal stress directions.  Each is a
// stand-in (standins.cpp): at start-up it prints its head and its
// initialisation line; chosen as a command it reports that the command is
// not available yet and changes nothing.  The real routines replace these
// declarations.
//
// Each takes the mode of a command routine: 4 or 5 initialise its settings
// and return; any other value runs its menu (the main menu passes 0).
#pragma once

namespace qor {

// sttwrite0 -- stress tensor output (main command 201).
void sttwrite0(int mode);

// stt2shv -- horizontal stress directions of the tensors (main command 230).
void stt2shv(int inter);

}  // namespace qor
