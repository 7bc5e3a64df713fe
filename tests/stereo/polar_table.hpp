// polar_table -- the PROJ reference table of the polar projection and
// triangular diagram tests, tests/data/stereo/polar_proj.txt, made by
// tests/stereo/make_polar_table.sh with PROJ's `proj` (its head names the
// release).  Blocks "@ KEY ARGS", rows "lon lat x y" (degrees in).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/proj_table.hpp"

namespace qor::test {

using PolarRow = ProjRow;
using PolarBlock = ProjBlock;
using PolarTable = ProjTable;

// Every row of these tables must have been projected.
inline PolarTable read_polar_table(const std::string& path) {
  PolarTable t = read_proj_table(path);
  for (const auto& [key, b] : t) {
    for (const PolarRow& r : b.rows) EXPECT_TRUE(r.computed) << key << ": " << r.lon << " " << r.lat;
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
