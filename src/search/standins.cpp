// Stand-ins for commands not built yet: the tensor searches.  At start-up
// each prints its head and its initialisation line; chosen as a command it
// prints a warning that the command is not available yet and changes
// nothing.  The real routines replace this file.
#include <string_view>

#include "search/search.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kStt2cps{"stt2cps", "1.3", "2012-04-27"};
constexpr Ident kFs2steff{"fs2steff", "5.4", "2013-03-26"};
constexpr Ident kSttoptim{"sttoptim", "9.6", "2012-04-26"};

}  // namespace

void stt2cps(int mode) { standin_command(kStt2cps, "INITIALIZING PARAMETERS", mode); }

void fs2steff(int mode) { standin_command(kFs2steff, "INITIALIZING PARAMETERS", mode); }

void sttoptim(int mode) { standin_command(kSttoptim, "INITIALIZING PARAMETERS", mode); }

}  // namespace qor
