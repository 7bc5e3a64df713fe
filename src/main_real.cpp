// qor -- the program on the real host.
#include <iostream>

#include "platform/console.hpp"
#include "platform/platform.hpp"
#include "program/main_program.hpp"

int main() {
  qor::platform_use_real();
  qor::console_attach(std::cin, std::cout, std::cerr);
  return qor::qor_main();
}
