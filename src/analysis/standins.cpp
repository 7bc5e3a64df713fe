// Stand-ins for commands not built yet: the fault-tensor analysis and its
// results file.  At start-up each prints its head and its initialisation
// line; chosen as a command it prints a warning that the command is not
// available yet and changes nothing.  The real routines replace this file.
#include <string_view>

#include "analysis/analysis.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kFsxsttanalyse{"fsxsttanaly", "26.7", "2013-05-03"};
constexpr Ident kFsxsttwrite{"fsxsttwrite", " 8.9", "2012-04-27"};

}  // namespace

void fsxsttanalyse(int inter) { standin_command(kFsxsttanalyse, "INITIALIZING PARAMETERS", inter); }

void fsxsttwrite(int, int, int, int, int, int, int mode) {
  standin_command(kFsxsttwrite, "INITIALIZING ANALYSIS OUTPUT", mode);
}

}  // namespace qor
