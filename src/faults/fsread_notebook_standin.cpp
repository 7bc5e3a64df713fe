// Stand-in for the dip-direction and field-notebook reading paths of the
// fault input command, not built yet: every such (type, format) pair takes
// the refused-format path.  The real paths replace this file.
#include "faults/fsread0_paths.hpp"

namespace qor {

FsReadResult fsread_notebook_path(int, int, std::string&) { return FsReadResult{}; }

}  // namespace qor
