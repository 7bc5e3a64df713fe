// Stand-ins for commands not built yet: the tensor output and the
// horizontal stress directions.  At start-up each prints its head
// and its initialisation line; chosen as a command it prints a warning that
// the command is not available yet and changes nothing (the tensor data set
// stays as it is).  The real routines replace this file.
#include <string_view>

#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "tensors/tensors_standins.hpp"

namespace qor {

namespace {

constexpr Ident kSttwrite0{"sttwrite", " 5.6", "12-05-2010"};
constexpr Ident kStt2shv{"stt2shv", " 1.4", "23-01-2008"};

}  // namespace

void sttwrite0(int mode) { standin_command(kSttwrite0, "INITIALIZING STRESS TENSOR DATA OUTPUT", mode); }

void stt2shv(int inter) { standin_command(kStt2shv, "INITIALIZING S1,2,3 -> SH,h,v", inter); }

}  // namespace qor
