// Stand-ins for commands not built yet: the stereonet projection and the
// fault and tensor symbols.  At start-up each prints its head and its initialisation line
// (and hands back the defaults its caller reads); chosen as a command it
// prints a warning that the command is not available yet and changes nothing.
// The real routines replace this file.
#include <string_view>

#include "faults/faults.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr Ident kSfs{"sfs", " 1.7", "2013-04-15"};
constexpr Ident kSstt{"sstt", " 2.4", "01-04-2009"};
constexpr Ident kSspro{"sspro", " 5.3", "07-10-2009"};

}  // namespace

void sfs(int inter) {
  if (inter == 4 || inter == 5) {
    standin_init(kSfs, "INITIALIZING FAULT AND SLIP PARAMETERS");
    // rows: slip on circle down, up; pole down, up; slip down, up;
    // az-rake symbol for azimuth inside, outside [0, 180]
    static constexpr int kPlane1[8] = {101, 101, 1, 5, 1, 5, 1, 5};
    static constexpr int kPlane2[8] = {101, 101, 6, 8, 6, 8, 6, 8};
    for (int r = 1; r <= 8; ++r) {
      fsblk1.isymbfs(r, 1) = kPlane1[r - 1];
      fsblk1.isymbfs(r, 2) = kPlane2[r - 1];
    }
    return;
  }
  standin_warning(kSfs);
}

void sstt(int inter) {
  if (inter == 4 || inter == 5) {
    standin_init(kSstt, "INITIALIZING STRESS TENSOR PARAMETERS");
    // S1, S2, S3: symbol down, symbol up
    static constexpr int kAxes[6] = {5, 9, 4, 40, 3, 6};
    for (int k = 1; k <= 6; ++k) sttblk1.isymbstt(k) = kAxes[k - 1];
    return;
  }
  standin_warning(kSstt);
}

void sspro(int& iproj, int inter) {
  if (inter >= 4 && inter <= 7) {
    iproj = 4;
    standin_init(kSspro, "INITIALIZING STEREOGRAPHIC PROJECTION");
    return;
  }
  standin_warning(kSspro);
}

}  // namespace qor
