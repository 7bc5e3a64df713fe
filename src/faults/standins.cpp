// Stand-in for the fault input command, not built yet.  At start-up it
// prints its head and its initialisation line; chosen as a command it prints
// a warning that the command is not available yet and changes nothing (the
// fault data set stays as it is).  The real routine replaces this file.
#include "faults/faults_standins.hpp"
#include "shell/blocks.hpp"

namespace qor {

namespace {
constexpr Ident kFsread0{"fsread", "12.4", "2013-04-18"};
}  // namespace

void fsread0(int inter) { standin_command(kFsread0, "INITIALIZING FAULT DATA INPUT", inter); }

}  // namespace qor
