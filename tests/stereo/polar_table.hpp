// polar_table -- the PROJ reference table of the polar projection and
// triangular diagram tests, tests/data/stereo/polar_proj.txt, made by
// tests/stereo/make_polar_table.sh with PROJ's `proj` (its head names the
// release).  Blocks "@ KEY ARGS", rows "lon lat x y" (degrees in).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace qor::test {

struct PolarRow {
  double lon, lat, x, y;
};
struct PolarBlock {
  std::string args;
  std::vector<PolarRow> rows;
};
using PolarTable = std::map<std::string, PolarBlock>;

inline PolarTable read_polar_table(const std::string& path) {
  PolarTable t;
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::string line;
  PolarBlock* cur = nullptr;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    if (line[0] == '@') {
      std::string at, key;
      ls >> at >> key;
      cur = &t[key];
      std::getline(ls >> std::ws, cur->args);
      continue;
    }
    PolarRow r{};
    ls >> r.lon >> r.lat >> r.x >> r.y;
    EXPECT_TRUE(ls && std::isfinite(r.x) && std::isfinite(r.y)) << line;
    if (cur != nullptr) cur->rows.push_back(r);
  }
  return t;
}

inline const PolarTable& polar_reference() {
  static const PolarTable t = read_polar_table(QOR_TEST_DATA_DIR "/stereo/polar_proj.txt");
  return t;
}

inline const PolarBlock& polar_block(const std::string& key) {
  static const PolarBlock empty;
  const auto it = polar_reference().find(key);
  EXPECT_NE(it, polar_reference().end()) << key;
  return it == polar_reference().end() ? empty : it->second;
}

inline double rad_of(double deg) { return deg * M_PI / 180.0; }

}  // namespace qor::test
