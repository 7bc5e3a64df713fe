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

// A table made again by its script against the checked-in one: the same
// blocks, arguments, points and refusals, and values within 1e-9.  With
// part set, the fresh table may hold only some of the kept blocks (a script
// asked for fewer), and those are compared.
inline void expect_same_tables(const ProjTable& fresh, const ProjTable& kept, bool part = false) {
  if (!part) {
    ASSERT_EQ(fresh.size(), kept.size());
  }
  ASSERT_FALSE(fresh.empty());
  for (const auto& [key, f] : fresh) ASSERT_TRUE(kept.count(key)) << "block " << key << " not kept";
  for (const auto& [key, b] : kept) {
    SCOPED_TRACE("block " + key);
    if (part && !fresh.count(key)) continue;
    ASSERT_TRUE(fresh.count(key));
    const ProjBlock& f = fresh.at(key);
    EXPECT_EQ(f.args, b.args);
    ASSERT_EQ(f.rows.size(), b.rows.size());
    for (std::size_t i = 0; i < b.rows.size(); ++i) {
      const ProjRow& r = b.rows[i];
      const ProjRow& q = f.rows[i];
      SCOPED_TRACE(::testing::Message() << "(" << r.lon << ", " << r.lat << ")");
      ASSERT_EQ(q.lon, r.lon);
      ASSERT_EQ(q.lat, r.lat);
      ASSERT_EQ(q.computed, r.computed) << "refused in one table, computed in the other";
      if (!r.computed) continue;
      EXPECT_NEAR(q.x, r.x, 1e-9);
      EXPECT_NEAR(q.y, r.y, 1e-9);
    }
  }
}

}  // namespace qor::test
