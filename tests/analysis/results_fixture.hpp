// results_fixture -- fault and tensor sets for the results-file tests, laid
// out by the data types' own set-up (fstype, stttype) and finished as a read
// finishes them, the fault-by-tensor table filled by the misfit engine.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis.hpp"
#include "faults/faults.hpp"
#include "faults/fsread0_paths.hpp"
#include "math/math.hpp"
#include "misfit/misfit.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"
#include "support/temp_dir.hpp"
#include "support/test_console.hpp"
#include "tensors/tensors.hpp"

namespace qor::test {

struct SDR {
  float strike, dip, rake;  // degrees
};
struct Euler {
  float theta, phi, psi, r0;  // degrees, ratio
  std::string label;
};

// Faults of type 100 (one plane) or 300 (two nodal planes: those of
// second, or the second derived from the first); ids 1..n.
inline void load_results_faults(int type, const std::vector<SDR>& planes, const std::vector<SDR>& second = {}) {
  int id = type;
  fstype(id, 1);
  Fsblk1& b = fsblk1;
  b.nfs = static_cast<int>(planes.size());
  for (int i = 1; i <= b.nfs; ++i) {
    const SDR& p = planes[static_cast<std::size_t>(i - 1)];
    b.rfs(i, b.jfsacol(b.ivazi(1))) = p.strike;
    b.rfs(i, b.jfsacol(b.ivdip(1))) = p.dip;
    b.rfs(i, b.jfsacol(b.ivrak(1))) = p.rake;
    if (!second.empty()) {
      const SDR& q = second[static_cast<std::size_t>(i - 1)];
      b.rfs(i, b.jfsacol(b.ivazi(2))) = q.strike;
      b.rfs(i, b.jfsacol(b.ivdip(2))) = q.dip;
      b.rfs(i, b.jfsacol(b.ivrak(2))) = q.rake;
    }
  }
  finish_read_faults(type == 300 && second.empty(), true, true);
}

// Tensors of type 200 from their Euler angles; ids 10 + j.
inline void load_results_tensors(const std::vector<Euler>& ts) {
  int id = 200;
  stttype(id, 1);
  Sttblk1& b = sttblk1;
  b.nstt = static_cast<int>(ts.size());
  for (int j = 1; j <= b.nstt; ++j) {
    const Euler& e = ts[static_cast<std::size_t>(j - 1)];
    float a[3] = {rad(e.theta), rad(e.phi), rad(e.psi)};
    for (int k = 1; k <= 3; ++k) b.rstt(j, b.jsttacol(b.iveustt(k))) = a[k - 1];
    b.rstt(j, b.jsttacol(b.ivr0stt)) = e.r0;
    eu2se231(&b.sgstt(1, 1, j), &a[0], &a[1], &a[2], 1, 1);
    b.istt(j, b.jsttacol(b.ividstt)) = 10 + j;
    sttblk2.cstt(j, b.jsttacol(b.ivlabstt)) = padded(e.label, 25);
  }
  sg2ap2(1, b.nstt);
}

// A console without pauses, the start-up of the records involved, an empty
// table; the start-up lines are cleared.
class ResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    iocom.ipause = 0;
    trigoset();
    int id = 0;
    fstype(id, 5);
    id = 0;
    stttype(id, 5);
    sfsxstt(5);
    float pct = 0.0f;
    int a = 0, b = 0, c = 0;
    sfsinv4(pct, a, b, c, 6, 5);
    fsxsttwrite(0, 0, 0, 0, 0, 0, 5);
    fsxsttblk.rfsxstt.release();
    con.clear();
  }
  void TearDown() override { fsxsttblk.rfsxstt.release(); }

  // Fills the whole table as the analysis does.
  static void fill() {
    float pct = 0.0f;
    int a = 0, b = 0, c = 0;
    sfsinv4(pct, a, b, c, 6, 3);
    sttonfs2(1, sttblk1.nstt, 4);
  }
  // The analysis's call: every tensor and fault, the table filled.
  static void write(int iopt, int mode) {
    fsxsttwrite(sttblk1.nstt, 1, sttblk1.nstt, 1, fsblk1.nfs, iopt, mode);
  }

  TestConsole con;
  TempDir dir;
};

// Lines of a text, without their line ends.
inline std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t a = 0;
  while (a < text.size()) {
    std::size_t e = text.find('\n', a);
    if (e == std::string::npos) e = text.size();
    out.push_back(text.substr(a, e - a));
    a = e + 1;
  }
  return out;
}

inline int count_in(const std::string& hay, const std::string& needle) {
  int n = 0;
  for (std::size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + needle.size())) ++n;
  return n;
}

}  // namespace qor::test
