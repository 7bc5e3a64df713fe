// Stand-in for the command not built yet: the fault-tensor analysis.  At
// start-up it prints its head and its initialisation line; chosen as a
// command it prints a warning that the command is not available yet and
// changes nothing.  The real routine replaces this file.
#include <string_view>

#include "analysis/analysis.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kFsxsttanalyse{"fsxsttanaly", "26.7", "2013-05-03"};

}  // namespace

void fsxsttanalyse(int inter) { standin_command(kFsxsttanalyse, "INITIALIZING PARAMETERS", inter); }

}  // namespace qor
