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

constexpr Ident kSttransearch{"sttransearc", "26.8", "2013-05-03"};
constexpr Ident kSttoptim{"sttoptim", "9.6", "2012-04-26"};

}  // namespace

void sttransearch(int mode) { standin_command(kSttransearch, "INITIALIZING RANDOM TENSOR PARAMETERS", mode); }

void sttoptim(int mode) { standin_command(kSttoptim, "INITIALIZING PARAMETERS", mode); }

}  // namespace qor
