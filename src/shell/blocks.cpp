// blocks -- menu and trace frames, warning and error blocks and the pause
// (the stop questions: errorstop.cpp).
#include "shell/blocks.hpp"

#include <array>
#include <string>

#include "platform/console.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

// Every frame and block writes the routine name through this, padded to 11 characters.
std::string ident_name11(std::string_view routnam) { return padded(routnam, 11); }

// ---------------------------------------------------------------- frames

void mainmenuhead(std::string_view routnam, std::string_view, std::string_view) {
  out1x(rule(50, '@'));
  out1x("@ main program " + ident_name11(routnam));
  out1x("@" + rule(49, '='));
}

// Same frame as mainmenuhead, but the middle line says "subroutine". Version and date are again
// not shown.
void submenuhead(std::string_view routnam, std::string_view, std::string_view) {
  out1x(rule(50, '@'));
  out1x("@ subroutine " + ident_name11(routnam));
  out1x("@" + rule(49, '='));
}

void menutail() { out1x(rule(50, '@')); }

// Writes nothing unless iocom.lwito(3) is 1. It is the only frame here that prints the version and
// date.
void subhead(std::string_view routnam, std::string_view routvers, std::string_view routdate) {
  if (iocom.lwito(3) != 1) return;
  out1x(rule(50, '@'));
  out1x("@ subroutine  " + ident_name11(routnam));
  out1x("@ version " + padded(routvers, 4) + " on " + padded(routdate, 10));
  out1x(rule(50, '@'));
}

void subtail(std::string_view routnam, std::string_view, std::string_view) {
  if (iocom.lwito(3) != 1) return;
  out1x(rule(50, '@'));
  out1x("@ exiting " + ident_name11(routnam));
  out1x(rule(50, '@'));
}

// ---------------------------------------------------------------- blocks

void warninghead(std::string_view routnam, std::string_view, std::string_view) {
  // The warning block goes to err1x. Each line is 50 wide; for example, 3 + 10 + 11 + 2 + 11 + 10
  // + 3 = 50.
  err1x(rule(50, '/'));
  err1x("///" + std::string(10, ' ') + "subroutine " + "  " + ident_name11(routnam) +
        std::string(10, ' ') + "///");
  err1x("///" + std::string(18, ' ') + "WARNING " + std::string(18, ' ') + "///");
  err1x(rule(50, '/'));
}

void errorhead(std::string_view routnam, std::string_view, std::string_view) {
  // The blank inner row is 3 + 44 + 3 = 50 characters, the same width as the rules. The ERROR row
  // is 3 + 19 + 6 + 19 + 3.
  const std::string empty = "***" + std::string(44, ' ') + "***";
  err1x(rule(50, '*'));
  err1x(rule(50, '*'));
  err1x(empty);
  err1x("***" + std::string(10, ' ') + "subroutine " + "  " + ident_name11(routnam) +
        std::string(10, ' ') + "***");
  err1x(empty);
  err1x("***" + std::string(19, ' ') + "ERROR " + std::string(19, ' ') + "***");
  err1x(empty);
  err1x(rule(50, '*'));
  err1x(rule(50, '*'));
}

void pause_for_return() {
  // The prompt depends on iocom.icmdopen: "resume commands" when it is 1, "continue" otherwise.
  err1x(iocom.icmdopen == 1 ? "===> HIT RETURN TO RESUME COMMANDS" : "===> HIT RETURN TO CONTINUE");
  // The line's content is dropped.  The end of the keyboard input counts as
  // Return, and so does a failed read: a stream that failed never gives a line
  // again, so asking again would repeat the notice for ever.
  std::string line;
  read_input_line(iocom.iunerrin, line);
}

ReadResult read_input_line(int unit, std::string& line) {
  const ReadResult r = read_line(unit, line);
  // The notice appears only when the read fails and take_long_line_notice accepts the unit. The
  // result r is returned unchanged either way.
  if (r == ReadResult::error && take_long_line_notice(unit)) {
    // The source gives nothing more; what follows is what its end brings.
    const std::string source = unit == kKeyboardUnit ? std::string("the keyboard") : "command file " + unit_name(unit);
    warninghead(own_ident("read_line"));
    out1x("LINE LONGER THAN " + std::to_string(kMaxLineLength) + " CHARACTERS");
    out1x("READ FROM " + source);
    out1x("===> NOTHING MORE IS READ FROM IT");
    warningtail00();
  }
  return r;
}

void warningtail00() {
  // With iocom.ipause at 1, the pause comes before the closing rule.
  if (iocom.ipause == 1) pause_for_return();
  err1x(rule(50, '/'));
}

void errortail00() {
  if (iocom.ipause == 1) pause_for_return();
  err1x(rule(50, '*'));
}

namespace {

void outdated_figure(std::string_view caption) {
  const std::string full(24, '@');
  // Centres ats '@' in 24 columns. For example, ats 20 gives side (24 − 20) / 2 = 2, so 2 + 20 + 2
  // = 24.
  auto row = [](int ats) {
    int side = (24 - ats) / 2;
    return std::string(static_cast<std::size_t>(side), ' ') + std::string(static_cast<std::size_t>(ats), '@') +
           std::string(static_cast<std::size_t>(side), ' ');
  };
  err1x(full);
  for (int ats : {20, 16, 12, 8, 4}) err1x(row(ats));
  err1x(full);
  err1x(padded(caption, 24));
  err1x(full);
  for (int ats : {4, 8, 12, 16, 20}) err1x(row(ats));
  err1x(full);
}

}  // namespace

// The int argument is ignored. The figure comes first, then the ordinary warning tail with its
// pause.
void warningtail0(int) {
  outdated_figure("OUTDATED    warningtail0");
  warningtail00();
}

void errortail0(int) {
  outdated_figure("OUTDATED    errortail0");
  errortail00();
}

}  // namespace qor
