// own_console -- a console of the test's own: a keyboard of lines that can
// run code between two answers, and the console attached to a given
// keyboard stream for the length of one test.
#pragma once

#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "platform/console.hpp"

namespace qor::test {

// A keyboard of lines that runs a hook just before handing out line k (from
// 0); the hook of k = the number of lines runs once, when a read meets the end.
class HookedKeyboard : public std::streambuf {
 public:
  HookedKeyboard(std::vector<std::string> lines, std::map<int, std::function<void()>> hooks)
      : lines_(std::move(lines)), hooks_(std::move(hooks)) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (auto h = hooks_.find(next_); h != hooks_.end()) {
      const std::function<void()> f = std::move(h->second);
      hooks_.erase(h);
      f();
    }
    if (next_ >= static_cast<int>(lines_.size())) return traits_type::eof();
    cur_ = lines_[static_cast<std::size_t>(next_++)] + "\n";
    setg(cur_.data(), cur_.data(), cur_.data() + cur_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::vector<std::string> lines_;
  std::map<int, std::function<void()>> hooks_;
  std::string cur_;
  int next_ = 0;
};

// The console on a given keyboard stream, with its own output and error
// streams, for one test; the process streams again at the end (before the
// streams here go away, every unit is closed and flushed).
class OwnConsole {
 public:
  explicit OwnConsole(std::istream& keyboard) { console_attach(keyboard, out_, err_); }
  ~OwnConsole() { console_attach(std::cin, std::cout, std::cerr); }
  OwnConsole(const OwnConsole&) = delete;
  OwnConsole& operator=(const OwnConsole&) = delete;
  std::string out() const { return out_.str(); }
  std::string err() const { return err_.str(); }

 private:
  std::ostringstream out_, err_;
};

}  // namespace qor::test
