// test_console -- runs program code against a scripted keyboard and captures
// what it writes.  Installs the fixed platform and a stop handler that throws
// StopSignal, so that a test can observe an orderly stop.
#pragma once

#include <functional>
#include <optional>
#include <sstream>
#include <string>

namespace qor::test {

class TestConsole {
 public:
  // keyboard: the whole keyboard input, lines separated by '\n'.
  explicit TestConsole(const std::string& keyboard = "");
  ~TestConsole();
  TestConsole(const TestConsole&) = delete;
  TestConsole& operator=(const TestConsole&) = delete;

  // Console output (units 6) and standard error written so far.
  std::string out() const { return out_.str(); }
  std::string err() const { return err_.str(); }
  void clear() {
    out_.str("");
    err_.str("");
  }
  // Replaces the rest of the keyboard input.
  void set_keyboard(const std::string& keyboard);
  // The keyboard stream itself (to put it in a failed state).
  std::istream& keyboard() { return kb_; }

 private:
  std::istringstream kb_;
  std::ostringstream out_;
  std::ostringstream err_;
};

// Runs f; returns the exit status when it ended in an orderly stop.
std::optional<int> run_to_stop(const std::function<void()>& f);

// Joins lines with '\n' after each (the form of a console transcript).
std::string lines(std::initializer_list<std::string> ls);

}  // namespace qor::test
