// stereo -- stereonets and stress diagrams: the stereonet projection, the
// fault and tensor plot symbols, the reduced Mohr frame, the triangular
// diagram projection and frame.
//
// For now every routine here is a stand-in (standins.cpp): at start-up it
// prints its head and its initialisation line and hands back the defaults
// its callers read; chosen as a command it reports that the command is not
// available yet and changes nothing.
#pragma once

#include <string>

namespace qor {

// sfs -- fault plot symbols isymbfs of fsblk1.
//   inter  4, 5 set the default symbols (head and initialisation line);
//          main command 190 passes 2 (menu).
void sfs(int inter);

// sstt -- tensor plot symbols isymbstt of sttblk1.
//   inter  4, 5 set the default symbols (head and initialisation line);
//          main command 290 passes 2 (menu).
void sstt(int inter);

// sspro -- stereonet projection.
//   iproj  in-out  projection 1..4; modes 4 to 7 return the default 4
//   inter  5 at start-up; main command 11 passes 2 (fetch and ask).
void sspro(int& iproj, int inter);

// srepmohr -- settings of the reduced Mohr frame.
//   xlab, ylab, glab  in-out  axis labels and general label
//   np                in-out  points of a full circle
//   ifull             in-out  0 no frame, 1 full, 2 half
//   inter  4, 5 return the defaults: 200 points, half frame (2), labels
//          "Sn", "tau", "Reduced Mohr"; main command 13 passes 2 (menu).
void srepmohr(std::string& xlab, std::string& ylab, std::string& glab, int& np, int& ifull, int inter);

// sfrohproj -- projection of the triangular diagram.
//   iproj  in-out  projection 1..5; modes 4, 5 return the default 1
//   inter  5 at start-up; 2 menu.
void sfrohproj(int& iproj, int inter);

// sfrohrep -- frame of the triangular diagram.
//   inter  4, 5 corner labels "T", "P", "B"; 8, 9 the stress labels (the
//          start-up pass passes 9); even modes open the menu.
void sfrohrep(int inter);

}  // namespace qor
