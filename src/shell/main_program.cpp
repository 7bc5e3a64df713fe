// main_program -- start-up and the main menu loop.
#include "shell/main_program.hpp"

#include <string>

#include "platform/console.hpp"
#include "platform/stop.hpp"
#include "shell/blocks.hpp"
#include "shell/commandfile.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"

namespace qor {

namespace {
const std::string kDash43(43, '-');
}  // namespace

int qor_main() {
  // Mode 5 sets the defaults without printing the status listing.
  initsio2(5);
  std::string cmdfile = "cmd.txt";
  const int cmdunit = 15;
  int choice = 0;
  for (;;) {
    mainmenuhead(kProgName, kProgVers, kProgDate);
    // The menu body is hidden while level 2 is off, as it is during a command file.
    if (level_on(2)) {
      out1x(kDash43);
      out1x("GENERAL PARAMETERS");
      out1x(kDash43);
      out1x("input/output status ....... 1");
      out1x(kDash43);
      out1x("Use command file.........5000");
      out1x("Output level control ....5100");
      out1x("QUIT ....................9999");
      menutail();
    }
    int ierr = 0;
    ininteg1(choice, "your choice", ierr);
    switch (choice) {
      case 1:
        writesio(iocom.iunout);
        break;
      case 5000:
        // On answer 5003, altsio writes 9999 into choice, which ends the loop below.
        altsio(cmdunit, cmdfile, choice, 0);
        break;
      case 5100:
        moutputn(0);
        break;
      default:
        break;
    }
    // Reached either from answer 5003 or from a typed 9999, which falls to default above.
    if (choice == 9999) break;
  }
  // Every unit is closed before the quit status is returned to the caller.
  close_all_units();
  return kExitQuit;
}

}  // namespace qor
