// Stand-ins for commands not built yet: the symbol type and the axes.  At
// start-up each prints its head and its initialisation line; chosen as a
// command it prints a warning that the command is not available yet and
// changes nothing.  The real routines replace this file.
#include <string_view>

#include "platform/numtext.hpp"
#include "plot/axes.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kSsymboltype{"ssymboltype", " 2.5", "27-03-2009"};
constexpr Ident kSnaxis{"snaxis", " 2.1", "2012-05-09"};

}  // namespace

// The symbol type is kept (fetch, reset to 1, store); its menu is not
// available yet.
void ssymboltype(int& itype, int mode) {
  if (mode == 2 || mode == 3) itype = plt2blk.symbtype;
  if (mode == 4 || mode == 5) itype = 1;
  if (mode == 5) {
    submenuhead(kSsymboltype);
    out1x("INITIALISING SYMBOL TYPE = " + fmt_i(itype, 4));
  }
  if (mode == 0 || mode == 2 || mode == 4) standin_warning(kSsymboltype);
  if (mode >= 0 && mode <= 5) plt2blk.symbtype = itype;
}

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
