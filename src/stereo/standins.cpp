// Stand-ins for commands not built yet: the Mohr frame and the triangular
// diagram settings.  At start-up each prints its head and its initialisation line
// (and hands back the defaults its caller reads); chosen as a command it
// prints a warning that the command is not available yet and changes nothing.
// The real routines replace this file.
#include <string_view>

#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "stereo/stereo.hpp"

namespace qor {

namespace {

constexpr Ident kSrepmohr{"srepmohr", " 2.0", "05-10-2009"};
constexpr Ident kSfrohproj{"sfrohproj", " 1.0", "30-05-2008"};
constexpr Ident kSfrohrep{"sfrohrep", " 3.0", "12-10-2009"};

}  // namespace

void srepmohr(std::string& xlab, std::string& ylab, std::string& glab, int& np, int& ifull, int inter) {
  if (inter == 4 || inter == 5) {
    standin_init(kSrepmohr, "INITIALIZING MOHR FRAME PARAMETERS");
    np = 200;
    ifull = 2;
    xlab = "Sn";
    ylab = "tau";
    glab = "Reduced Mohr";
    return;
  }
  standin_warning(kSrepmohr);
}

void sfrohproj(int& iproj, int inter) {
  if (inter == 4 || inter == 5) {
    iproj = 1;
    standin_init(kSfrohproj, "INITIALIZING TRIANGULAR PROJECTION");
    return;
  }
  standin_warning(kSfrohproj);
}

void sfrohrep(int inter) {
  if (inter == 4 || inter == 5 || inter == 8 || inter == 9) {
    standin_init(kSfrohrep, "INITIALIZING TRIANGULAR FRAME");
    return;
  }
  standin_warning(kSfrohrep);
}

}  // namespace qor
