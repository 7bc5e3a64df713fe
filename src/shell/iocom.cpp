// iocom -- the console state record, its constructor and its status listing.
#include "shell/iocom.hpp"

#include <string>

#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"

namespace qor {

// The single console record shared by the whole run. Its fields stay 0 until iocom_set_defaults
// runs.
Iocom iocom;

void write_exact(int unit, std::string_view text) { write_line(unit, text); }

// Builds the line with one leading blank. For example, "ABC" is written as " ABC".
void write_1x(int unit, std::string_view text) {
  std::string line;
  line.reserve(text.size() + 1);
  line += ' ';
  line += text;
  write_line(unit, line);
}

void out1x(std::string_view text) { write_1x(iocom.iunout, text); }
void err1x(std::string_view text) { write_1x(iocom.iunerrout, text); }

// Standard and error input both start on unit 5, and both outputs on unit 6. Level 3 (traces)
// starts off.
void iocom_set_defaults() {
  iocom.iunin = 5;
  iocom.iunout = 6;
  iocom.iunerrin = 5;
  iocom.iunerrout = 6;
  iocom.iplotopen = 0;
  iocom.icmdopen = 0;
  iocom.lwito(1) = 1;
  iocom.lwito(2) = 1;
  iocom.lwito(3) = 0;
  iocom.ipause = 1;
}

// Only mode 0 prints the listing; qor_main passes 5, so start-up prints no listing.
void initsio2(int mode) {
  iocom_set_defaults();
  submenuhead(own_ident("initsio2"));
  out1x("INITIALIZING INPUT/OUTPUT");
  if (mode == 0) writesio(iocom.iunout);
}

void writesio(int iunit) {
  // The frame is printed on iunout through submenuhead and menutail, whatever iunit is.
  submenuhead(own_ident("writesio"));
  write_1x(iunit, "INPUT/OUTPUT SET UP:");
  auto unit_line = [&](std::string_view label, int v) {
    write_1x(iunit, std::string(label) + " " + fmt_i(v, 2));
  };
  auto flag_line = [&](std::string_view label, int v) {
    // Any nonzero value is shown as true here, whereas level_on counts a level as on only when its
    // flag is exactly 1.
    write_1x(iunit, std::string(label) + " " + fmt_l(v != 0, 2));
  };
  unit_line("standard  input unit        =", iocom.iunin);
  unit_line("standard output unit        =", iocom.iunout);
  unit_line("error     input unit        =", iocom.iunerrin);
  unit_line("error    output unit        =", iocom.iunerrout);
  flag_line("minimum output enabled      :", iocom.lwito(1));
  flag_line("more    output enabled      :", iocom.lwito(2));
  flag_line("maximum output enabled      :", iocom.lwito(3));
  flag_line("command file open status    :", iocom.icmdopen);
  flag_line("plot    file open status    :", iocom.iplotopen);
  flag_line("pause after warning or error:", iocom.ipause);
  menutail();
}

}  // namespace qor
