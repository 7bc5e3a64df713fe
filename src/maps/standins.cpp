// Stand-in for the map command, not built yet.  At start-up it prints its
// head and its initialisation line; chosen as a command it prints a warning
// that the command is not available yet and changes nothing.  The real
// routine replaces this file.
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
    return;
  }
  standin_warning(kFsxsttmap);
}

}  // namespace qor
