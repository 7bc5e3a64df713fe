// Stand-ins for routines not built yet: the misfit settings and the
// fault-by-tensor table.  At start-up each prints its head and its
// initialisation line; the misfit settings called in another mode print a
// warning that the command is not available yet and change nothing.  The
// real routines replace this file.
#include "misfit/misfit.hpp"
#include "shell/blocks.hpp"

namespace qor {

namespace {

constexpr Ident kSfsinv4{"sfsinv", " 5.3", "09-04-2008"};
constexpr Ident kSfsxstt{"sfsxstt", "1.00", "31-05-2001"};

}  // namespace

void sfsinv4(float& pcfs2inva, int& iftmg2inva, int& ifp2inva, int& iftm2inva, int, int mode) {
  if (mode == 4 || mode == 5) {
    standin_init(kSfsinv4, "INITIALIZING INVERSION PARAMETERS");
    pcfs2inva = 100.0f;
    iftmg2inva = 1;
    ifp2inva = 1;
    iftm2inva = 1;
    return;
  }
  standin_warning(kSfsinv4);
}

// The table has no command: modes other than 4 and 5 return at once.
void sfsxstt(int inter) {
  if (inter == 4 || inter == 5) standin_init(kSfsxstt, "INITIALIZING FAULT x TENSOR array");
}

}  // namespace qor
