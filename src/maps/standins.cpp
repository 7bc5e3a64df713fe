// Stand-ins for commands not built yet: the map command and the map
// projection.  At start-up each prints its head and its initialisation line
// (and hands back the default projection); chosen as a command it prints a
// warning that the command is not available yet and changes nothing.  The
// real routines replace this file.
#include <string_view>

#include "maps/maps.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kFsxsttmap{"fsxsttmap", " 3.9", "2013-03-20"};
constexpr Ident kSprojll2{"sprojll2", " 3.5", "16-04-2010"};

}  // namespace

void fsxsttmap(int inter) {
  if (inter == 4 || inter == 5) {
    standin_init(kFsxsttmap, "INITIALIZING PARAMETERS");
    return;
  }
  standin_warning(kFsxsttmap);
}

void sprojll2(int& iproj, int inter) {
  if (inter == 4 || inter == 5) {
    iproj = 15;  // spherical Mercator
    standin_init(kSprojll2, "INITIALIZING MAP PROJECTION");
    return;
  }
  standin_warning(kSprojll2);
}

}  // namespace qor
