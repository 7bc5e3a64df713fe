// sttdisplay_detail -- what the tensor display's menu (sttdisplay.cpp) hands
// to its pages and listing (sttdisplay_pages.cpp).
#pragma once

#include "platform/farray.hpp"
#include "shell/blocks.hpp"

namespace qor::sttdisplay_detail {

inline constexpr Ident kSttdisplay{"sttdisplay", "11.6", "2013-05-03"};

// The working values of one visit of the command.
struct SttView {
  int answer = 0;
  int i1 = 1, i2 = 1, n = 1;   // tensors i1..i2 shown, n of them
  FArray1<int, 3> jazs, jpls;  // rstt columns of the azimuth and plunge of S1, S2, S3
  FArray1<int, 3> jeu;         // rstt columns of theta, phi, psi
  int jr0 = 0;                 // rstt column of r0 (0 without r0)
};

// The drawing blocks of one answer, in their fixed order, on a page the
// caller has prepared; order 10 is the console listing.
void draw_blocks(const SttView& v);

}  // namespace qor::sttdisplay_detail
