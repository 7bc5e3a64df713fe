// plot -- the PostScript plot file, the standard page layout, the plot
// attributes and the axes.
//
// For now every routine here is a stand-in (standins.cpp): at start-up it
// prints its head and its initialisation line; chosen as a command it
// reports that the command is not available yet and changes nothing.  No
// plot file is ever opened: iocom.iplotopen stays 0.
#pragma once

#include <string>

namespace qor {

// sqorplot -- standard page layout of the 32 subplots and its menu.
//   inter  4, 5 initialise (the colour table is reset first); main command
//          10 passes 0 (menu).
void sqorplot(int inter);

// plinit -- opens the plot file (main command 30).
//   fname  in-out  proposed name; on return the name of the file opened
//   imode  even: ask for the name (every caller passes 2)
void plinit(std::string& fname, int imode);

// plend -- closes the plot file (main command 20, and quitting while a
// plot file is open).
void plend();

// splotparam2 -- plot attributes: resets (modes 4 to 9) and the menu
// "SETTING PLOT ATTRIBUTES" (main command 15 passes 0).
void splotparam2(int mode);

// snaxis -- the 15 axes: 4, 5 initialise them to the generic axis; main
// command 14 passes 2 (menu).
void snaxis(int inter);

// sqoraxis -- standard axes 3 to 15; only modes 4 and 5 do anything.
void sqoraxis(int inter);

}  // namespace qor
