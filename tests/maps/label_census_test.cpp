// The census of map labels: the default map of each of the 25 projections
// (grid -80..80 by 10 both ways) and the world windows (-75..75 by 15 x
// -180..180 by 30 about 0 and about 180, Mercator 0..360, the Arctic
// 60..85), each drawn by a whole run; the labels kept on each side are
// counted and compared with the checked-in table
// tests/data/maps/label_census.txt (one line a map: its name and the counts
// of the south, north, east and west sides).
//
// A count that changes is a change of what a user sees: change the table in
// the same commit, on purpose, after looking at the pages (each run leaves
// map_census_<name>.ps in the test's build folder).  To rewrite the table
// from the build, run the test with QOR_CENSUS_WRITE=1:
//   QOR_CENSUS_WRITE=1 build/tests/maps/maps_test --gtest_filter='LabelCensus.*'
// then read `git diff tests/data/maps/label_census.txt`.
//
// A label belongs to the side of the tick drawn just before it.  A tick is
// drawn as a move to its base and npttick + 1 points from it (the first on
// the base), or fewer where it stops short of a label: a pen polyline of 2
// to npttick + 2 points, its first two equal, and short.  The grid draws
// its meridians (south to north), the ticks of the south and the north
// side, its parallels (east to west), the ticks of the east and the west
// side: a tick of the first run stands where a meridian starts (south) or
// ends (north), one of the second where a parallel starts (east) or ends
// (west).  A label whose tick is at no such place fails the test rather
// than being counted on the wrong side.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "whole_map_run.hpp"

namespace qor::test {
namespace {

constexpr int kTickPoints = 2 + 2;  // npttick (default 2) + 2
constexpr float kTickLongest = 2.0f * 28.35f;  // device points: 2 cm

const std::string kTable = QOR_TEST_DATA_DIR "/maps/label_census.txt";

// Projection n chosen through entry 14, every question of its menus left
// at its default (the perspective views take an angle of 90: their default
// of 180 is refused).
std::vector<std::string> projection(int n) {
  auto exits = [](int k) { return std::vector<std::string>(static_cast<std::size_t>(k), "99"); };
  const std::string p = std::to_string(n);
  switch (n) {
    case 15: return {"13", "1"};
    case 2: case 6: case 8: return std::vector<std::string>{"13", "1", "14", p} + exits(4);
    case 3: return std::vector<std::string>{"13", "1", "14", p} + exits(5);
    case 4: return std::vector<std::string>{"13", "1", "14", p} + exits(6);
    case 14: return std::vector<std::string>{"13", "1", "14", p} + exits(7);
    case 11: return {"13", "1", "14", p, "99", "1", "90", "99", "99"};
    case 12: return {"13", "1", "14", p, "99", "1", "90", "99", "99", "99"};
    case 17: case 21: case 22: case 23: return std::vector<std::string>{"13", "1", "14", p} + exits(2);
    default: return std::vector<std::string>{"13", "1", "14", p} + exits(3);
  }
}

// Mollweide and Van der Grinten about c (central meridian and origin);
// Mercator and Sanson-Flamsteed with their origin at lon.
std::vector<std::string> about(const char* n, const char* c) {
  return {"13", "1", "14", n, "99", "1", c, "99", "1", c, "2", "0", "99"};
}
std::vector<std::string> origin(const char* n, const char* lon) {
  return {"13", "1", "14", n, "99", "1", lon, "2", "0", "99"};
}
const std::vector<std::string> kWorld = {"53", "10", "-75 75 15", "20", "-180 180 30", "99"};

struct Case {
  std::string name;
  std::vector<std::string> keys;
};

std::vector<Case> cases() {
  std::vector<Case> v;
  for (int n = 1; n <= 25; ++n) v.push_back({"default" + std::to_string(n), empty_map(projection(n))});
  v.push_back({"world15", empty_map(projection(15) + kWorld)});
  v.push_back({"world15_360",
               empty_map(projection(15) +
                         std::vector<std::string>{"53", "10", "-75 75 15", "20", "0 360 30", "99"})});
  v.push_back({"world15_180", empty_map(origin("15", "180") + kWorld)});
  v.push_back({"world22", empty_map(projection(22) + kWorld)});
  v.push_back({"world22_180", empty_map(origin("22", "180") + kWorld)});
  v.push_back({"world24", empty_map(projection(24) + kWorld)});
  v.push_back({"world24_180", empty_map(about("24", "180") + kWorld)});
  v.push_back({"world25", empty_map(projection(25) + kWorld)});
  v.push_back({"world25_180", empty_map(about("25", "180") + kWorld)});
  v.push_back({"arctic", empty_map(projection(7) + std::vector<std::string>{
                                                       "53", "10", "60 85 5", "20", "-180 180 30", "99"})});
  return v;
}

// The labels kept on each side (south, north, east, west) of a run's page,
// or an empty vector with a message when a label's tick belongs to no side.
std::vector<int> census(const WholeRun& r, std::string& why) {
  struct Polyline {
    std::vector<float> x, y;
    int texts = 0;  // labels drawn just after it
    bool tick = false;
  };
  std::vector<Polyline> pl;
  bool pen_since_text = false;
  for (const DeviceCall& c : r.calls) {
    if (c.kind == DeviceCall::plot) {
      if (c.ipen == 0 || pl.empty()) pl.emplace_back();
      pl.back().x.push_back(c.x[0]);
      pl.back().y.push_back(c.y[0]);
      pen_since_text = true;
    } else if (c.kind == DeviceCall::text && !pl.empty() && pen_since_text) {
      ++pl.back().texts;
      pen_since_text = false;
    }
  }
  for (Polyline& l : pl) {
    const int n = static_cast<int>(l.x.size());
    if (n < 2 || n > kTickPoints || l.x[0] != l.x[1] || l.y[0] != l.y[1]) continue;
    float len = 0.0f;
    for (std::size_t k = 1; k < l.x.size(); ++k)
      len += std::hypot(l.x[k] - l.x[k - 1], l.y[k] - l.y[k - 1]);
    l.tick = len <= kTickLongest;
  }
  // The lines before the first run of ticks (the meridians, south to
  // north), that run (south and north sides), the lines after it (the
  // parallels, east to west), the next run (east and west sides).
  std::vector<const Polyline*> lines[2], ticks[2];
  int phase = 0;
  for (const Polyline& l : pl) {
    if (phase % 2 == 0 && l.tick) ++phase;
    else if (phase % 2 == 1 && !l.tick) ++phase;
    if (phase >= 4) break;
    (phase % 2 == 0 ? lines : ticks)[phase / 2].push_back(&l);
  }
  auto near = [](float x0, float y0, float x1, float y1) {
    return std::fabs(x0 - x1) <= 0.01f && std::fabs(y0 - y1) <= 0.01f;
  };
  std::vector<int> count(4, 0);
  for (int run = 0; run < 2; ++run)
    for (const Polyline* t : ticks[run]) {
      int side = -1;
      for (const Polyline* l : lines[run]) {
        if (near(t->x[0], t->y[0], l->x.front(), l->y.front())) side = 2 * run;
        else if (side < 0 && near(t->x[0], t->y[0], l->x.back(), l->y.back())) side = 2 * run + 1;
      }
      if (side < 0 && t->texts > 0) {
        why = "a label whose tick stands at the end of no grid line";
        return {};
      }
      if (side >= 0) count[static_cast<std::size_t>(side)] += t->texts;
    }
  return count;
}

std::map<std::string, std::vector<int>> read_table() {
  std::map<std::string, std::vector<int>> t;
  std::ifstream in(kTable);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream is(line);
    std::string name;
    std::vector<int> c(4, 0);
    if (is >> name >> c[0] >> c[1] >> c[2] >> c[3]) t[name] = c;
  }
  return t;
}

TEST(LabelCensus, EveryDefaultMapAndWorldWindow) {
  const bool write = std::getenv("QOR_CENSUS_WRITE") != nullptr;
  const auto table = read_table();
  std::ostringstream now;
  now << "# Labels kept on each side of the default map of every projection and of the\n"
         "# world windows (tests/maps/label_census_test.cpp; rewrite with\n"
         "# QOR_CENSUS_WRITE=1).  name south north east west\n";
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const WholeRun r = run_whole_map(c.keys, "census_" + c.name);
    std::string why;
    const std::vector<int> got = census(r, why);
    ASSERT_EQ(got.size(), 4u) << why;
    now << c.name << ' ' << got[0] << ' ' << got[1] << ' ' << got[2] << ' ' << got[3] << '\n';
    if (write) continue;
    const auto it = table.find(c.name);
    ASSERT_NE(it, table.end()) << "not in " << kTable;
    const char* names[4] = {"south", "north", "east", "west"};
    for (std::size_t s = 0; s < 4; ++s)
      EXPECT_EQ(got[s], it->second[s]) << names[s] << " side of " << c.name;
  }
  if (write) {
    std::ofstream(kTable) << now.str();
    GTEST_SKIP() << "table rewritten: " << kTable;
  }
}

}  // namespace
}  // namespace qor::test
