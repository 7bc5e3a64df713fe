// Stand-ins for the outputs of the analysis command not built yet: the
// r0 dependence of one fault under one tensor.  Chosen, it prints a warning
// that the command is not available yet and changes nothing.  The real
// routine replaces this file.
#include <string_view>

#include "analysis/analysis.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kStt1onfs1{"stt1onfs1", " 2.7", "2013-05-03"};

}  // namespace

void stt1onfs1(int, int, int, int, float, int) { standin_warning(kStt1onfs1); }

}  // namespace qor
