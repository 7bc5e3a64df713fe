// Stand-ins for the outputs of the analysis command not built yet: the
// results file and the r0 dependence of one fault under one tensor.  The
// results file prints its head and initialisation line at start-up; chosen,
// each prints a warning that the command is not available yet and changes
// nothing.  The real routines replace this file.
#include <string_view>

#include "analysis/analysis.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kFsxsttwrite{"fsxsttwrite", " 8.9", "2012-04-27"};
constexpr Ident kStt1onfs1{"stt1onfs1", " 2.7", "2013-05-03"};

}  // namespace

void fsxsttwrite(int, int, int, int, int, int, int mode) {
  standin_command(kFsxsttwrite, "INITIALIZING ANALYSIS OUTPUT", mode);
}

void stt1onfs1(int, int, int, int, float, int) { standin_warning(kStt1onfs1); }

}  // namespace qor
