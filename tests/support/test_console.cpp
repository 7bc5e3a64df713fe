/*
 * Gives each test a console that reads a string keyboard and writes to captured streams, under the
 * fixed platform, seed 1 and a stop handler that throws; the destructor restores the process
 * streams.
 */
#include "support/test_console.hpp"

#include <iostream>

#include "platform/console.hpp"
#include "platform/platform.hpp"
#include "platform/stop.hpp"
#include "shell/iocom.hpp"

namespace qor::test {

TestConsole::TestConsole(const std::string& keyboard) : kb_(keyboard) {
  platform_use_fixed();
  random_seed(1);
  set_stop_handler(throwing_stop_handler);
  console_attach(kb_, out_, err_);
  iocom_set_defaults();
}

TestConsole::~TestConsole() {
  // Units are closed while the test's streams are still attached.
  close_all_units();
  console_attach(std::cin, std::cout, std::cerr);
}

void TestConsole::set_keyboard(const std::string& keyboard) {
  // Resets the eof and fail flags, so reading resumes.
  kb_.clear();
  kb_.str(keyboard);
}

std::optional<int> run_to_stop(const std::function<void()>& f) {
  try {
    f();
  } catch (const StopSignal& s) {
    return s.status;
  }
  return std::nullopt;
}

std::string lines(std::initializer_list<std::string> ls) {
  std::string s;
  for (const auto& l : ls) {
    s += l;
    s += '\n';
  }
  return s;
}

}  // namespace qor::test
