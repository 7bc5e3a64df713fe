// qor -- the program on the real host.
#include <iostream>

#include "platform/console.hpp"
#include "platform/platform.hpp"
#include "platform/stop.hpp"
#include "program/main_program.hpp"

int main() {
  // First of all: a closed standard descriptor is held, so that no file of
  // the run takes its number (and the console's text); Ctrl-C, SIGTERM,
  // SIGHUP or SIGQUIT end the run in order, its files finished; a write
  // beyond the file-size limit, or on a console whose reader has gone,
  // fails as a write.
  qor::hold_closed_standard_descriptors();
  qor::install_stop_signals();
  qor::platform_use_real();
  qor::console_attach(std::cin, qor::console_fd_stream(1), qor::console_fd_stream(2));
  return qor::qor_main();
}
