// hst_fixture -- the histogram store as the start-up leaves it, a scripted
// keyboard, and the frames of the console text (menu heads, warning and
// error blocks) written from their layouts.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "histograms/histograms.hpp"
#include "math/math.hpp"
#include "plot/draw.hpp"
#include "shell/iocom.hpp"
#include "support/test_console.hpp"

namespace qor::test {

inline const std::string kAt50(50, '@');
inline const std::string kStar50(50, '*');
inline const std::string kSlash50(50, '/');
inline const std::string kDash43(43, '-');
inline const std::string kDash32(32, '-');

inline std::string name11(const std::string& name) {
  std::string s = name.substr(0, 11);
  s.resize(11, ' ');
  return s;
}

// The head of a menu or initialisation message.
inline std::string head(const std::string& name) {
  return lines({" " + kAt50, " @ subroutine " + name11(name), " @" + std::string(49, '=')});
}
inline std::string tail() { return " " + kAt50 + "\n"; }

inline std::string error_head(const std::string& name) {
  const std::string blank = " ***" + std::string(44, ' ') + "***";
  return lines({" " + kStar50, " " + kStar50, blank, " ***          subroutine   " + name11(name) + "          ***",
                blank, " ***                   ERROR                    ***", blank, " " + kStar50, " " + kStar50});
}
inline std::string error_tail() { return lines({" ===> HIT RETURN TO CONTINUE", " " + kStar50}); }
inline std::string error_block(const std::string& name, std::initializer_list<std::string> body) {
  return error_head(name) + lines(body) + error_tail();
}

inline std::string warning_head(const std::string& name) {
  return lines({" " + kSlash50, " ///          subroutine   " + name11(name) + "          ///",
                " ///                  WARNING                   ///", " " + kSlash50});
}
inline std::string warning_tail() { return lines({" ===> HIT RETURN TO CONTINUE", " " + kSlash50}); }
inline std::string warning_block(const std::string& name, std::initializer_list<std::string> body) {
  return warning_head(name) + lines(body) + warning_tail();
}

// Occurrences of a text in another.
inline int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
  return n;
}
inline bool has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

// The keyboard of a test: one answer per line.
inline std::string keys(std::initializer_list<std::string> answers) { return lines(answers); }

// The store as the start-up pass leaves it (angle constants, standard
// colour table, the standard set), with the console text cleared.
class HstTest : public ::testing::Test {
 protected:
  void SetUp() override {
    blkhst8 = Blkhst8{};
    qorhisblk = Qorhisblk{};
    trigoset();
    scolortable(5);
    int fill = 8;
    sfillcolor(fill, 1);
    sqorhst(5);
    tc_.clear();
  }
  void keyboard(std::initializer_list<std::string> answers) { tc_.set_keyboard(keys(answers)); }
  std::string out() const { return tc_.out(); }
  void level2_off() { iocom.lwito(2) = 0; }

  TestConsole tc_;
};

}  // namespace qor::test
