// commandfile -- the command-file menu, starting and ending a command file.
#include "shell/commandfile.hpp"

#include <string>

#include "platform/console.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

// Where the active command file lives, so that a prompt meeting its end can
// end it with the messages of answer 5002.
struct ActiveCommandFile {
  // A unit of 0 means no command file has been started in this run; end_command_file_at_its_end
  // then falls back to iocom.iunin.
  int unit = 0;
  std::string name;
};
// Only beginaltsi writes this record, and endaltsi leaves it alone, so after a file ends it still
// holds that file's unit and name.
ActiveCommandFile g_active;

}  // namespace

void altsio(int iunit, std::string& fname, int& irep, int mode) {
  for (;;) {
    submenuhead(own_ident("altsio"));
    out1x(rule(43));
    out1x("ALTERNATE STANDARD INPUT");
    out1x(rule(43));
    out1x("START COMMAND FILE ..............5001");
    out1x("EXIT COMMAND FILE AND CONTINUE...5002");
    out1x("EXIT COMMAND FILE AND QUIT ......5003");
    out1x("EXIT THIS SUBROUTINE ..............99");
    menutail();
    // irep is reset to 99 before each question, so an empty answer takes 99 and returns; any
    // number not on the menu falls to default and redraws the menu.
    irep = 99;
    int ierr = 0;
    inintegdef(irep, "your choice", irep, ierr);
    switch (irep) {
      case 5001:
        beginaltsi(iunit, fname, mode);
        return;
      case 5002:
        endaltsi(iunit, fname, mode);
        return;
      case 5003:
        endaltsi(iunit, fname, mode);
        // The caller passes its menu choice as irep, so 9999 here ends qor_main's loop just as
        // typing 9999 there would.
        irep = 9999;
        return;
      case 99:
        return;
      default:
        break;
    }
  }
}

void beginaltsi(int iunit, std::string& fname, int mode) {
  // A second start is refused with a warning, which leaves the open file and iunin as they are.
  if (iocom.icmdopen != 0) {
    no_action_warning(own_ident("beginaltsi"), {"COMMAND FILE ALREADY OPEN"}, 2);
    return;
  }
  if (level_on(1)) submenuhead(own_ident("beginaltsi"));
  // opef2 returns only once the unit is open; with a nonzero mode a failure stops the run. Either
  // way, iocom is switched over only after a successful open.
  opef2(fname, "alternate standard input ", iunit, "old", mode);
  g_active.unit = iunit;
  g_active.name = fname;
  iocom.iunin = iunit;
  iocom.icmdopen = 1;
  // Turning level 2 off hides menu bodies and prompt decorations while answers are replayed.
  // endaltsi sets it back to 1 whatever it was before.
  iocom.lwito(2) = 0;
  if (level_on(1)) {
    out1x("Standard input redirected from");
    out1x("   Command file: " + trimmed(fname));
    out1x("Response to error or warning");
    out1x("   remains from keyboard");
    out1x("Level 2 standard output disabled");
    menutail();
  }
}

void endaltsi(int iunit, const std::string& fname, int) {
  if (iocom.icmdopen != 1) {
    no_action_warning(own_ident("endaltsi"), {"NO OPEN COMMAND FILE"}, 2);
    return;
  }
  if (level_on(1)) submenuhead(own_ident("endaltsi"));
  // The unit is closed before iunin returns to the keyboard, so no prompt reads the file after
  // this point.
  unit_close(iunit);
  iocom.iunin = kKeyboardUnit;
  iocom.icmdopen = 0;
  iocom.lwito(2) = 1;
  if (level_on(1)) {
    out1x("Command file " + trimmed(fname) + " closed");
    out1x("Standard input redirected from keyboard");
    out1x("Level 2 standard output enabled");
  }
}

// Ends the file that beginaltsi recorded, with the same messages and checks as answer 5002.
void end_command_file_at_its_end() {
  const std::string name = g_active.name;
  endaltsi(g_active.unit != 0 ? g_active.unit : iocom.iunin, name, 0);
}

}  // namespace qor
