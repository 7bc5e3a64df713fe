// analysis_fixture -- a fresh program in a fresh directory, the data sets
// read through their own commands, and the analysis command run on a
// keyboard script.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis.hpp"
#include "faults/faults.hpp"
#include "misfit/misfit.hpp"
#include "misfit/misfit_fixture.hpp"
#include "plot/device.hpp"
#include "program/main_program.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "support/temp_dir.hpp"
#include "support/test_console.hpp"
#include "tensors/tensors.hpp"

namespace qor::test {

inline const std::string kData = QOR_TEST_DATA_DIR;

class AnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    // The routine levels as at start-up: a stop in an earlier test left
    // those of the run it ended.
    smaininfo2("qor", "35.2", "2013-06-24");
    initialisation_pass();
    fsxsttblk.rfsxstt.release();
    tc_.clear();
  }
  void TearDown() override {
    if (iocom.iplotopen == 1) {
      tc_.set_keyboard("\n");
      run_to_stop([] { plend(); });
    }
    fsxsttblk.rfsxstt.release();
    std::filesystem::current_path(old_);
  }

  // Runs f on the script; returns what it printed.  A run that stops fails.
  template <class F>
  std::string run(const std::string& script, F f) {
    tc_.clear();
    tc_.set_keyboard(script);
    if (run_to_stop(f).has_value()) ADD_FAILURE() << "the run stopped:\n" << tc_.out();
    return tc_.out();
  }
  std::string analyse(const std::string& script) {
    return run(script, [] { fsxsttanalyse(0); });
  }
  void copy_in(const std::string& from) {
    std::filesystem::copy_file(kData + "/" + from, dir_.path() / std::filesystem::path(from).filename());
  }
  void read_crete() {
    copy_in("faults/crete_100_3.txt");
    run("3\n1000\ncrete_100_3.txt\n99\n99\n", [] { fsread0(0); });
    ASSERT_EQ(fsblk1.nfs, 38);
  }
  void read_plane400() {
    copy_in("faults/plane400.txt");
    run("100\n400\n99\n1000\nplane400.txt\n99\n99\n1000\n99\n", [] { fsread0(0); });
    ASSERT_EQ(fsblk1.idtypfs(fsblk1.itypfs), 400);
  }
  void read_tensors(const std::string& name) {
    run("1000\n" + name + "\n99\n99\n1000\n99\n", [] { sttread0(0); });
  }
  void read_t3() {
    copy_in("tensors/t3.txt");
    read_tensors("t3.txt");
    ASSERT_EQ(sttblk1.nstt, 3);
  }
  void read_event_faults() {
    run("100\n313\n99\n4\n1000\n" + kData + "/C200604092050A.ndk\n99\n", [] { fsread0(0); });
    ASSERT_EQ(fsblk1.nfs, 1);
  }
  void read_event_tensor() {
    run("100\n253\n99\n2\n1000\n" + kData + "/C200604092050A.ndk\n99\n", [] { sttread0(0); });
    ASSERT_EQ(sttblk1.nstt, 1);
  }

  TempDir dir_;
  TestConsole tc_;

 private:
  std::filesystem::path old_;
};

// The lines of a transcript.
inline std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}
inline bool has_line(const std::string& text, const std::string& line) {
  for (const auto& l : split_lines(text))
    if (l == line) return true;
  return false;
}
// The text after the last occurrence of marker ("" when there is none).
inline std::string after_last(const std::string& text, const std::string& marker) {
  const auto at = text.rfind(marker);
  return at == std::string::npos ? std::string() : text.substr(at);
}

// Tensor i as stored (Euler angles of the tensor table), in double
// precision: R = Rz(theta) Rx(phi) Rz(psi), S1 = R(:,3), S2 = R(:,1),
// S3 = R(:,2).
inline Tensor stored_tensor(int i) {
  const Sttblk1& b = sttblk1;
  const double th = b.rstt(i, b.jsttacol(b.iveustt(1)));
  const double ph = b.rstt(i, b.jsttacol(b.iveustt(2)));
  const double ps = b.rstt(i, b.jsttacol(b.iveustt(3)));
  const double ct = std::cos(th), st = std::sin(th), cp = std::cos(ph), sp = std::sin(ph);
  const double cs = std::cos(ps), ss = std::sin(ps);
  const V3 c1 = {ct * cs - st * cp * ss, st * cs + ct * cp * ss, sp * ss};
  const V3 c2 = {-ct * ss - st * cp * cs, -st * ss + ct * cp * cs, sp * cs};
  const V3 c3 = {st * sp, -ct * sp, cp};
  return {c3, c1, c2, b.rstt(i, b.jsttacol(b.ivr0stt))};
}
// Plane p of fault i as stored (A&R, degrees).
inline Plane stored_plane(int i, int p) {
  const Fsblk1& b = fsblk1;
  return {deg_d(b.rfs(i, b.jfsacol(b.ivazi(p)))), deg_d(b.rfs(i, b.jfsacol(b.ivdip(p)))),
          deg_d(b.rfs(i, b.jfsacol(b.ivrak(p))))};
}

}  // namespace qor::test
