// sttoptim_support -- a working folder with data loaded by the program's own
// input commands, then the tensor optimisation run on a scripted keyboard.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "search/search.hpp"
#include "program/main_program.hpp"
#include "support/fault_fixture.hpp"
#include "support/ghostscript.hpp"
#include "support/temp_dir.hpp"
#include "support/test_console.hpp"
#include "tensors/tensors.hpp"

namespace qor::test {

// T0 and the checked-in faults it explains exactly.
inline constexpr FixtureTensor kT0{30.0, 40.0, 20.0, 0.5};
inline const std::string kT0Faults = std::string(QOR_TEST_DATA_DIR) + "/faults/t0_consistent_12.txt";

// A type-200 tensor file: title, names, one line "theta phi psi r0" each.
inline std::string tensor_file_200(const std::vector<std::string>& rows) {
  std::string s = "'Test tensors'\n'theta' 'phi' 'psi' 'r0'\n";
  for (const auto& r : rows) s += r + "\n";
  return s;
}

// Keyboard lines of the input commands (type and format as proposed).
inline std::vector<std::string> read_faults(const std::string& file) {
  return {"100", "1000", file, "99", "99", "1000", "99"};
}
inline std::vector<std::string> read_tensors(const std::string& file) {
  return {"200", "1000", file, "99", "99", "1000", "99"};
}

inline std::string joined(const std::vector<std::string>& ls) {
  std::string s;
  for (const auto& l : ls) s += l + "\n";
  return s;
}

class OptimSession : public ::testing::Test {
 protected:
  OptimSession() : old_(std::filesystem::current_path()) { std::filesystem::current_path(dir.path()); }
  ~OptimSession() override { std::filesystem::current_path(old_); }

  void put(const std::string& name, const std::string& text) { dir.file(name, text); }
  void put_t0_faults() { put("faults.txt", TempDir::read(kT0Faults)); }

  // Runs the program from its start-up over the main-menu lines given
  // (after the banner's line), then quits.  The loaded data stay in the
  // records.
  void session(const std::vector<std::string>& main_lines) {
    std::vector<std::string> ls{""};
    ls.insert(ls.end(), main_lines.begin(), main_lines.end());
    ls.push_back("9999");
    TestConsole c(joined(ls));
    const auto stop = run_to_stop([] { qor_main(); });
    ASSERT_FALSE(stop.has_value()) << c.out().substr(c.out().size() > 3000 ? c.out().size() - 3000 : 0);
  }
  // Faults of T0 and one tensor line, loaded.
  void session_t0(const std::string& tensor_row) {
    put_t0_faults();
    put("tensors.txt", tensor_file_200({tensor_row}));
    std::vector<std::string> ls = read_faults("faults.txt");
    const auto t = read_tensors("tensors.txt");
    ls.insert(ls.end(), t.begin(), t.end());
    session(ls);
  }

  // Runs the command (mode 0) on the keyboard lines; the console text.
  // Fails the test when the command stops the program.
  std::string command(const std::vector<std::string>& kb) {
    TestConsole c(joined(kb));
    const auto stop = run_to_stop([] { sttoptim(0); });
    EXPECT_FALSE(stop.has_value()) << "the command ended in a stop";
    return c.out();
  }

  TempDir dir;

 private:
  std::filesystem::path old_;
};

// The lines of a console text.
inline std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}
inline bool has_line(const std::string& text, const std::string& line) {
  for (const auto& l : text_lines(text))
    if (l == line) return true;
  return false;
}
inline int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
  return n;
}

// Column of a tensor variable, and a value of tensor i.
inline int tcol(int var) { return sttblk1.jsttacol(var); }
inline float r0_of(int i) { return sttblk1.rstt(i, tcol(sttblk1.ivr0stt)); }
inline float euler_of(int i, int k) { return sttblk1.rstt(i, tcol(sttblk1.iveustt(k))); }
inline float ftm_of(int i) { return sttblk1.rstt(i, tcol(sttblk1.ivftmstt)); }
inline int id_of(int i) { return sttblk1.istt(i, tcol(sttblk1.ividstt)); }
inline std::string label_of(int i) { return sttblk2.cstt(i, tcol(sttblk1.ivlabstt)); }

}  // namespace qor::test
