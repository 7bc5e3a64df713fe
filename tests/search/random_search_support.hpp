// random_search_support -- whole sessions of the program for the random
// search tests: a fresh program on a scripted keyboard, run in a temporary
// directory holding the fault files the script reads; and the reference
// global misfit (average angle between resolved shear and slip over all
// faults, first plane) in double precision.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The generator first: its own pi must be the only one in sight where its
// functions are defined.
#include "support/fault_fixture.hpp"
// (keep this order)
#include "misfit/misfit_fixture.hpp"
#include "program/main_program.hpp"
#include "support/temp_dir.hpp"
#include "support/test_console.hpp"
#include "tensors/tensors.hpp"

namespace qor::test {

// The fault file of tests/data/faults/ used by the recovery cases.
inline std::string data_file(const std::string& rel) { return TempDir::read(std::string(QOR_TEST_DATA_DIR) + "/" + rel); }

struct Session {
  std::string out;                       // console output
  std::map<std::string, std::string> files;  // files the run left, by name
  bool plot_file_left = false;
};

// Runs qor_main on the keyboard lines (the first is the banner's empty
// line) in a fresh directory holding the given files.
inline Session run_session(const std::vector<std::string>& keys,
                           const std::map<std::string, std::string>& files = {}) {
  TempDir dir;
  for (const auto& [name, content] : files) dir.file(name, content);
  struct InDir {  // the test's directory is given back whatever happens
    std::filesystem::path here = std::filesystem::current_path();
    explicit InDir(const std::filesystem::path& p) { std::filesystem::current_path(p); }
    ~InDir() { std::filesystem::current_path(here); }
  } in_dir(dir.path());
  std::string kb;
  for (const std::string& k : keys) kb += k + "\n";
  Session s;
  {
    TestConsole tc(kb);
    const auto stopped = run_to_stop([] { qor_main(); });
    s.out = tc.out();
    EXPECT_FALSE(stopped.has_value()) << "the session stopped: " << s.out.substr(s.out.size() > 2000 ? s.out.size() - 2000 : 0);
  }
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = e.path().filename().string();
    if (files.count(name) == 0) s.files[name] = TempDir::read(e.path().string());
  }
  return s;
}

// The script that reads a type-100 fault file (plain name, no coordinates).
inline std::vector<std::string> read_faults(const std::string& name) {
  return {"100", "1000", name, "99", "99", "1000", "99"};
}

// Joins scripts.
inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Euler angles (radians, as stored) -> the reference tensor.
inline Tensor tensor_from_euler(double th, double ph, double ps, double r0) {
  FixtureTensor t{deg_d(th), deg_d(ph), deg_d(ps), r0};
  fault_fixture_detail::Vec a, b, c;
  fault_fixture_detail::axes(t, a, b, c);
  return {{a.x, a.y, a.z}, {b.x, b.y, b.z}, {c.x, c.y, c.z}, r0};
}

// Average misfit (degrees) of a tensor over the faults, first plane.
inline double reference_misfit(const Tensor& t, const std::vector<FixtureFault>& faults) {
  double sum = 0.0;
  for (const FixtureFault& f : faults) sum += reference(t, Plane{f.strike, f.dip, f.rake}).drake;
  return sum / static_cast<double>(faults.size());
}

// The faults of a type-100 file as written (three decimals).
inline std::vector<FixtureFault> parse_faults(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  std::vector<FixtureFault> out;
  FixtureFault f{};
  while (in >> f.strike >> f.dip >> f.rake) out.push_back(f);
  return out;
}

// One tensor line of a written set: Euler angles (degrees), r0, id, label.
struct WrittenTensor {
  double theta, phi, psi, r0;
  int id;
  std::string label;
};

// The tensors of a type-200 file written by main command 201.
inline std::vector<WrittenTensor> parse_tensors(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  std::vector<WrittenTensor> out;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    WrittenTensor t{};
    double skip = 0.0;
    if (!(ls >> t.theta >> t.phi >> t.psi >> t.r0 >> t.id)) continue;
    for (int k = 0; k < 6; ++k) ls >> skip;
    const auto q1 = line.find('\'');
    const auto q2 = line.rfind('\'');
    if (q1 != std::string::npos && q2 > q1) t.label = line.substr(q1 + 1, q2 - q1 - 1);
    out.push_back(t);
  }
  return out;
}

// The lines of the console output that contain a text.
inline std::vector<std::string> lines_with(const std::string& out, const std::string& text) {
  std::vector<std::string> got;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);)
    if (l.find(text) != std::string::npos) got.push_back(l);
  return got;
}

inline std::string rtrim_copy(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

inline int count_of(const std::string& out, const std::string& text) {
  return static_cast<int>(lines_with(out, text).size());
}

}  // namespace qor::test
