// outputlevels -- the output level menus (main 5100).
#include <string>

#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {
}  // namespace

// Each pass redraws the menu, showing levels 1 to 3 with their current iocom.lwito flags. Choices
// 1 to 3 open moutput1 in mode 2 on that level. Choice 99 returns, and any other number simply
// redraws the menu.
void moutputn(int) {
  for (;;) {
    submenuhead(own_ident("moutputn"));
    out1x(rule(43));
    out1x("STANDARD OUTPUT CONTROLS");
    out1x(rule(43));
    out1x("|" + fmt_a("level", 5) + "|" + fmt_a("enabled", 7) + "|" + std::string(11, '.') + fmt_a("command", 7));
    for (int n = 1; n <= 3; ++n) {
      out1x("|  " + fmt_i(n, 1) + "  |   " + fmt_l(iocom.lwito(n) == 1, 1) + "   |" + std::string(16, '.') +
            fmt_i(n, 2));
    }
    out1x(rule(43));
    out1x("EXIT THIS SUBROUTINE ..........99");
    out1x(rule(43));
    // choice is passed as both the value and the default, so an empty answer gives 99 and leaves
    // the menu.
    int choice = 99;
    int ierr = 0;
    inintegdef(choice, "your choice", choice, ierr);
    menutail();
    if (choice >= 1 && choice <= 3) {
      // The value 0 is never used: mode 2 loads lflag from iocom.lwito(level) before its menu is
      // shown.
      int lflag = 0;
      moutput1(lflag, choice, 2);
    } else if (choice == 99) {
      return;
    }
  }
}

// A level outside 1 to 3 gets an error block and returns with nothing stored. Modes 2 and 3 start
// from the stored flag, and any other mode starts from the caller's lflag. Only an even mode shows
// the menu, which runs until 99 is chosen.
void moutput1(int& lflag, int level, int mode) {
  const Ident id = own_ident("moutput1");
  if (level < 1 || level > 3) {
    errorhead(id);
    out1x("output level = " + fmt_i(level, 4));
    out1x("level min    = 1");
    out1x("level max    =  " + fmt_i(3, 4));
    out1x("OUT OF RANGE");
    out1x("===> EXITING WITHOUT ACTION");
    errortail00();
    return;
  }
  if (mode == 2 || mode == 3) lflag = iocom.lwito(level);
  while (mode % 2 == 0) {
    submenuhead(id);
    out1x(rule(43));
    out1x("STANDARD OUTPUT CONTROLS");
    out1x(rule(30));
    out1x("Output level = " + fmt_i(level, 4));
    out1x("Enabled      = " + fmt_l(lflag == 1, 1));
    out1x(rule(43));
    out1x("Modify set up .............10");
    out1x("SET & EXIT ................99");
    int choice = 99;
    int ierr = 0;
    inintegdef(choice, "your choice", choice, ierr);
    menutail();
    if (choice == 10) {
      bool on = lflag == 1;
      inlogicdef(on, "enable level " + std::to_string(level) + " output", on, ierr);
      lflag = on ? 1 : 0;
    } else if (choice == 99) {
      break;
    }
  }
  // This store happens in every mode that passed the range check. Mode 1 therefore writes the
  // caller's lflag, while mode 3 writes back the value it just loaded.
  iocom.lwito(level) = lflag;
}

}  // namespace qor
