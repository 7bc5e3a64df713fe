// proj_table -- the reference tables made with PROJ's `proj` by the
// make_*_table.sh scripts: "#" comment lines, blocks "@ KEY ARGS", rows
// "lon lat x y" (degrees in).  A row whose x or y is not a finite number
// ("*" or a NaN where proj could not project) is kept, not computed.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace qor::test {

struct ProjRow {
  double lon, lat;
  bool computed;  // false where proj printed "*" or a NaN
  double x, y;
};
struct ProjBlock {
  std::string args;
  std::vector<ProjRow> rows;
};
using ProjTable = std::map<std::string, ProjBlock>;

// The whole text s as a finite number into v.
inline bool parse_proj_value(const std::string& s, double& v) {
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return end != s.c_str() && *end == '\0' && std::isfinite(v);
}

inline ProjTable read_proj_table(const std::string& path) {
  ProjTable t;
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::string line;
  ProjBlock* cur = nullptr;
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
    ProjRow r{};
    std::string xs, ys;
    ls >> r.lon >> r.lat >> xs >> ys;
    r.computed = ls && parse_proj_value(xs, r.x) && parse_proj_value(ys, r.y);
    if (cur != nullptr) cur->rows.push_back(r);
  }
  return t;
}

}  // namespace qor::test
