// Stand-ins for commands not built yet: the fault input, the synthetic
// faults and the fault output.  At start-up each prints its head and its
// initialisation line; chosen as a command it prints a warning that the
// command is not available yet and changes nothing (the fault data set
// stays as it is).  The real routines replace this file.
#include <string_view>

#include "faults/faults_standins.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kFsread0{"fsread", "12.4", "2013-04-18"};
constexpr Ident kFsrangene = own_ident("fsrangene");
constexpr Ident kFswrite0{"fswrite", " 8.4", "12-05-2010"};

}  // namespace

void fsread0(int inter) { standin_command(kFsread0, "INITIALIZING FAULT DATA INPUT", inter); }

void fsrangene(int inter) { standin_command(kFsrangene, "INITIALIZING FAULT RANDOM GENERATION", inter); }

void fswrite0(int inter) { standin_command(kFswrite0, "INITIALIZING FAULT DATA OUTPUT", inter); }

void backtilt_faults() { standin_warning(own_ident("stratrotate")); }

}  // namespace qor
