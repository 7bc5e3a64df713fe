// Stand-ins for commands not built yet: the tensor display and the
// beach-ball pages.  At start-up each prints its head and its
// initialisation line; chosen as a command it prints a warning that the
// command is not available yet and changes nothing.  The real routines
// replace this file.
#include <string_view>

#include "displays/displays.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kSttdisplay{"sttdisplay", "11.6", "2013-05-03"};
constexpr Ident kFpsbchbll{"fpsbchbll", " 8.0", "2012-04-27"};

}  // namespace

void sttdisplay(int inter) { standin_command(kSttdisplay, "INITIALIZING STRESS DATA DISPLAY", inter); }

void fpsbchbll(std::span<const float>, std::span<const float>, std::span<const float>,
               std::span<const float>, std::span<const float>, std::span<const float>,
               std::span<const std::string>, int, int, int, int, int inter) {
  standin_command(kFpsbchbll, "INITIALIZING FPS PLOT PARAMETERS", inter);
}

}  // namespace qor
