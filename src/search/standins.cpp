// Stand-ins for commands not built yet: the optimal planes, the optimal
// stress and the random search.  At start-up each prints its head and its
// initialisation line; chosen as a command it prints a warning that the
// command is not available yet and changes nothing.  The real routines
// replace this file.
#include <string_view>

#include "search/search.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kSttransearch{"sttransearc", "26.8", "2013-05-03"};

}  // namespace

void sttransearch(int mode) { standin_command(kSttransearch, "INITIALIZING RANDOM TENSOR PARAMETERS", mode); }

}  // namespace qor
