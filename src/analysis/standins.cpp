// Stand-ins for the outputs of the analysis command not built yet: the
// results file and the one-tensor pages.  The results file prints its head
// and initialisation line at start-up; chosen, each prints a warning that
// the command is not available yet and changes nothing.  The real routines replace this file.
#include <string_view>

#include "analysis/analysis.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kFsxsttwrite{"fsxsttwrite", " 8.9", "2012-04-27"};
constexpr Ident kFsnx1stanalyse1{"fsnx1stanal", " 1.5", "2012-04-26"};

}  // namespace

void fsxsttwrite(int, int, int, int, int, int, int mode) {
  standin_command(kFsxsttwrite, "INITIALIZING ANALYSIS OUTPUT", mode);
}

void fsnx1stanalyse1(int, int, int, int, int, int, int, const FArray1<int, 3>&, const FArray1<int, 3>&, int,
                     int, int, int, const FArray1<int, 2>&, const FArray1<int, 2>&, const FArray1<int, 2>&, int,
                     int, int, int, bool, float, float, float, float, int, const std::string&,
                     const std::string&, int, int, int, bool, int) {
  standin_warning(kFsnx1stanalyse1);
}

}  // namespace qor
