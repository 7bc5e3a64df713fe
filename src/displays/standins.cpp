// Stand-ins for commands not built yet: the fault and tensor displays.  At
// start-up each prints its head and its initialisation line; chosen as a command it prints a warning that the
// command is not available yet and changes nothing.  The real routines
// replace this file.
#include <string_view>

#include "displays/displays.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kFsdisplay{"fsdisplay", "10.4", "2013-06-24"};
constexpr Ident kSttdisplay{"sttdisplay", "11.6", "2013-05-03"};

}  // namespace

void fsdisplay(int inter) { standin_command(kFsdisplay, "INITIALIZING FAULT DATA DISPLAY", inter); }

void sttdisplay(int inter) { standin_command(kSttdisplay, "INITIALIZING STRESS DATA DISPLAY", inter); }

}  // namespace qor
