// data_input -- the reports that the fault and the stress tensor input
// commands share about the file they read on their input unit.  Generic:
// each command passes its own identity, unit, names and counts.
#pragma once

#include <string_view>

#include "shell/blocks.hpp"

namespace qor {

// --- data_input.cpp ---------------------------------------------------------
// input_summary -- after a read: closes unit iunit and says what was read
//   (the file, its title, at most ndatamax, ndata read), closed by a line of
//   spaced dashes.  File name and title are printed trimmed.
void input_summary(int iunit, std::string_view finam, std::string_view title, int ndatamax, int ndata);

// input_error_block -- the error block of a file that could not be read:
//   the context line as given, then unit iunit closed and the file said
//   closed.  Headed by who.
void input_error_block(const Ident& who, std::string_view context, int iunit, std::string_view finam);

// input_reset_warning -- the warning that a failed read leaves no data (the
//   caller has set its data set back to type 0).  Headed by who.
void input_reset_warning(const Ident& who);

}  // namespace qor
