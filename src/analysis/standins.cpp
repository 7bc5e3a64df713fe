// Stand-ins for the outputs of the analysis command not built yet: the
// one-tensor pages and the r0 dependence of one fault under one tensor.
// Chosen, each prints a warning that the command is not available yet and
// changes nothing.  The real routines replace this file.
#include <string_view>

#include "analysis/analysis.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kFsnx1stanalyse1{"fsnx1stanal", " 1.5", "2012-04-26"};
constexpr Ident kStt1onfs1{"stt1onfs1", " 2.7", "2013-05-03"};

}  // namespace

void fsnx1stanalyse1(int, int, int, int, int, int, int, const FArray1<int, 3>&, const FArray1<int, 3>&, int,
                     int, int, int, const FArray1<int, 2>&, const FArray1<int, 2>&, const FArray1<int, 2>&, int,
                     int, int, int, bool, float, float, float, float, int, const std::string&,
                     const std::string&, int, int, int, bool, int) {
  standin_warning(kFsnx1stanalyse1);
}

void stt1onfs1(int, int, int, int, float, int) { standin_warning(kStt1onfs1); }

}  // namespace qor
