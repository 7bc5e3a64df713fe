// Stand-in for the map command, not built yet.  At start-up it prints its
// head and its initialisation line and initialises the settings it will
// rely on (the grids, then the stress and fault map symbols); chosen as a
// command it prints a warning that the command is not available yet and
// changes nothing.  The real routine replaces this file.
#include <string_view>

#include "maps/maps.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kFsxsttmap{"fsxsttmap", " 3.9", "2013-03-20"};

}  // namespace

void fsxsttmap(int inter) {
  if (inter == 4 || inter == 5) {
    standin_init(kFsxsttmap, "INITIALIZING PARAMETERS");
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f, e = 0.0f, f = 0.0f, g = 0.0f;
    int i = 0, j = 0, k = 0, l = 0, m = 0;
    sllgrid3(a, b, c, d, e, f, i, g, j, k, l, 5);
    sxygrid2(a, b, c, d, e, f, i, g, j, k, l, 5);
    smapsh2(a, b, i, j, 5);
    smapfs(a, i, j, k, m, 5);
    return;
  }
  standin_warning(kFsxsttmap);
}

}  // namespace qor
