// ssubplot -- selection of the current subplot, and the SUBPLOTS box.
//   isub  in-out  subplot number (1..35); on return the current one.
//   mode  1 select silently; 0 show the box for isub and select it;
//         2 show the box for the current subplot; 3 report the current one;
//         4..7 subplot 1, with the head and "INITIALISING SUBPLOT =" (the
//         box too in 4 and 6).  Other even modes act as 0, odd ones as 1.
//   A number outside 1..35 (the box shows it first, with a blank name):
//   cinvin's error block and stop question; if the run goes on, everything
//   again in mode 4, so subplot 1 becomes current.
//   Every line goes to the standard output unit, at every output level.
//   Reads/writes: plt1blk.isubcur.
#include <string>

#include "platform/numtext.hpp"
#include "plot/device.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kSsubplot{"ssubplot", " 1.3", "16-03-2009"};
constexpr int kNsub = 35;
constexpr int kNameWidth = 20;  // width of a subplot title
const std::string kRule = "|-----------------------------------|";

void write_number_line(std::string_view text, int v) { out1x(std::string(text) + " " + fmt_i(v, 2)); }

// No routine gives the subplots a title yet: the name shows blank.
void subplots_box(int isub, int last_used) {
  submenuhead(kSsubplot);
  out1x("|             SUBPLOTS              |");
  out1x(kRule);
  write_number_line("|max nb ..........", kNsub);
  write_number_line("|last used .......", last_used);
  out1x(kRule);
  out1x(padded("|      SWITCHING TO SUBPLOT:", 37));
  out1x(kRule);
  write_number_line("|number ..........", isub);
  out1x("|name ............ " + rule(kNameWidth, ' '));
  menutail();
}

}  // namespace

void ssubplot(int& isub, int mode) {
  int m = mode;
  for (;;) {
    if (m == 2 || m == 3) {
      isub = plt1blk.isubcur;
    } else if (m >= 4 && m <= 7) {
      submenuhead(kSsubplot);
      isub = 1;
      write_number_line("INITIALISING SUBPLOT =", isub);
    }
    if (m % 2 == 0) subplots_box(isub, plt1blk.isubcur);
    int ierr = 0;
    cinvin(isub, 1, kNsub, "ssubplot", "subplot nb", ierr);
    if (ierr == 0) break;
    m = 4;
  }
  plt1blk.isubcur = isub;
}

}  // namespace qor
