// whole_map_run -- whole runs of the program (qor_main from the keyboard)
// on a device recorder that passes every call on to the plot file, so that
// a test reads the page back call by call and Ghostscript reads the file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../plot/psfile_support.hpp"
#include "program/main_program.hpp"
#include "support/device_recorder.hpp"
#include "support/temp_dir.hpp"
#include "support/test_console.hpp"

namespace qor::test {

// Records every device call and passes it on to the plot file.
class TeeRecorder : public DeviceRecorder {
 public:
  void line(const float* x, const float* y, int n) override {
    DeviceRecorder::line(x, y, n);
    to_file([&] { deline(x, y, n); });
  }
  void polygon(const float* x, const float* y, int n, const PolygonPath& path) override {
    DeviceRecorder::polygon(x, y, n, path);
    to_file([&] { depolygon(x, y, n, path); });
  }
  void plot(float x, float y, int ipen) override {
    DeviceRecorder::plot(x, y, ipen);
    to_file([&] { deplot(x, y, ipen); });
  }
  void text(float x, float y, std::string_view s) override {
    DeviceRecorder::text(x, y, s);
    to_file([&] { detext2(x, y, s); });
  }

 private:
  void to_file(const std::function<void()>& f) {
    set_device_sink(nullptr);
    f();
    set_device_sink(this);
  }
};

// What a whole run left: its console text and every device call.
struct WholeRun {
  std::string out;
  std::vector<DeviceCall> calls;
};

// Keyboard lines one after the other.
inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The keys of the map command with no data (two warnings), the map's
// settings `map`, the run (plot settings and name proposed, the fault and
// the stress warnings), back to the main menu, the plot file closed, quit.
inline std::vector<std::string> empty_map(const std::vector<std::string>& map) {
  return std::vector<std::string>{"", "310", "", ""} + map +
         std::vector<std::string>{"1000", "", "", "", "", "99", "20", "", "9999"};
}

// Runs the program on the keyboard lines (the banner's empty line first) in
// a fresh folder holding the given files (name, content); the plot file
// qor_map.ps must pass Ghostscript, and a copy is left in the test's folder
// of the build tree as map_<name>.ps.
inline WholeRun run_whole_map(const std::vector<std::string>& keys, const std::string& name,
                              const std::vector<std::pair<std::string, std::string>>& files = {}) {
  const std::filesystem::path build_dir = std::filesystem::current_path();
  TempDir dir;
  for (const auto& [file, content] : files) dir.file(file, content);
  std::filesystem::current_path(dir.path());
  std::string kb;
  for (const std::string& k : keys) kb += k + "\n";
  WholeRun r;
  {
    TeeRecorder rec;
    TestConsole con(kb);
    const auto stopped = run_to_stop([] { qor_main(); });
    r.out = con.out();
    EXPECT_FALSE(stopped.has_value()) << r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0);
    r.calls = rec.calls;
  }
  const std::filesystem::path ps = dir.path() / "qor_map.ps";
  EXPECT_TRUE(std::filesystem::exists(ps)) << r.out.substr(0, 3000);
  EXPECT_TRUE(gs_accepts(ps)) << name;
  std::filesystem::current_path(build_dir);
  if (std::filesystem::exists(ps))
    std::filesystem::copy_file(ps, build_dir / ("map_" + name + ".ps"),
                               std::filesystem::copy_options::overwrite_existing);
  return r;
}

}  // namespace qor::test
