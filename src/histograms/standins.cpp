// Stand-ins for commands not built yet: the standard histogram set and the
// histogram menu.  At start-up each prints its head and its initialisation
// line; chosen as a command it prints a warning that the command is not
// available yet and changes nothing.  The real routines replace this file.
#include <string_view>

#include "histograms/histograms.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kSqorhst{"sqorhst", "11.5", "2013-06-06"};
constexpr Ident kShstall{"shstall", "7.1", "2012-05-15"};

}  // namespace

void sqorhst(int mode) {
  if (mode == 4 || mode == 5) {
    standin_init(kSqorhst, "INITIALIZING QOR HISTOGRAMS");
    return;
  }
  standin_warning(kSqorhst);
}

void shstall(int, int inter) {
  if (inter == 4 || inter == 5) {
    standin_init(kShstall, "HISTOGRAMS INITIALIZATION");
    return;
  }
  standin_warning(kShstall);
}

}  // namespace qor
