// qor_fixed -- the program on the fixed platform of the tests: clock
// 2013-06-24 12:00:40, fixed machine facts, fixed random seed.
#include <iostream>

#include "platform/console.hpp"
#include "platform/platform.hpp"
#include "program/main_program.hpp"

int main() {
  qor::platform_use_fixed();
  qor::console_attach(std::cin, std::cout, std::cerr);
  return qor::qor_main();
}
