// data_input -- the summary, the error block and the reset warning of the
// fault and tensor input commands.
#include "datasets/data_input.hpp"

#include <string>

#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

// Closes the unit first, then reports the file, the title and both counts, each count six wide;
// ndata is printed as given and is not checked against ndatamax.
void input_summary(int iunit, std::string_view finam, std::string_view title, int ndatamax, int ndata) {
  unit_close(iunit);
  out1x("Input file " + trimmed(finam) + " is closed");
  out1x("Title = " + trimmed(title));
  out1x("Could read up to: " + fmt_i(ndatamax, 6) + " DATA");
  out1x("Actually read   : " + fmt_i(ndata, 6) + " DATA");
  out1x("- - - - - - - - - - - - - - - - - - - - - -");
}

void input_error_block(const Ident& who, std::string_view context, int iunit, std::string_view finam) {
  errorhead(who);
  out1x(context);
  // The unit is closed after the caller's context line and before the closed notice, so the block
  // reads in that order.
  unit_close(iunit);
  out1x("Input file " + trimmed(finam) + " has been closed");
  errortail00();
}

// Prints only; it closes no unit and changes no data.
void input_reset_warning(const Ident& who) {
  warninghead(who);
  out1x("INPUT FILE HAS NOT BEEN READ");
  out1x("====> DATA RESET TO NONE");
  warningtail00();
}

}  // namespace qor
