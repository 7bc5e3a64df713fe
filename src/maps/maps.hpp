// maps -- the map command and the map projections.
//
// For now every routine here is a stand-in (standins.cpp): at start-up it
// prints its head and its initialisation line; chosen as a command it
// reports that the command is not available yet and changes nothing.
#pragma once

namespace qor {

// fsxsttmap -- map of faults and tensors (main command 310).
//   inter  4, 5 initialise its settings; any other value runs the menu.
void fsxsttmap(int inter);

// sprojll2 -- choice and set-up of the map projection.
//   iproj  in-out  projection 1..25; modes 4, 5 return the default 15
//   inter  4, 5 initialise every projection parameter; even modes open the
//          projection menu.
void sprojll2(int& iproj, int inter);

}  // namespace qor
