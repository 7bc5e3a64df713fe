// Stand-ins for commands not built yet: the axes.  At start-up each prints
// its head and its initialisation line; chosen as a command it prints a
// warning that the command is not available yet and changes nothing.  The
// real routines replace this file.
#include "plot/axes.hpp"
#include "shell/blocks.hpp"

namespace qor {

namespace {

constexpr Ident kSnaxis{"snaxis", " 2.1", "2012-05-09"};

}  // namespace

void snaxis(int inter) {
  if (inter == 4 || inter == 5) {
    standin_init(kSnaxis, "INITIALIZING AXES");
    return;
  }
  standin_warning(kSnaxis);
}

// The standard axes print nothing of their own: what shows is the axes'
// initialisation.  Other modes return at once, as the real routine does.
void sqoraxis(int inter) {
  if (inter == 4 || inter == 5) snaxis(5);
}

}  // namespace qor
