// Maps across 180 degrees, around a pole and over the whole world: whole
// runs (main 310 from the keyboard) read back from the device recorder in cm
// of paper.  A map's grid (type 1 unless said) is drawn in this order: the
// meridians from east to west, the ticks of the south side and of the north
// side (each followed by its label), the parallels from south to north, the
// ticks of the east side and of the west side; a label belongs to the side
// of the tick drawn just before it.  The frame is the outline of the
// window: the east meridian, the north parallel, the west meridian and the
// south parallel.  A label's box is estimated as 0.6 x text height per
// character by the text height, placed by its justification: -10 centred
// with its top at the anchor, -2 centred with its bottom there, -5 starting
// there, -7 ending there, the last two centred vertically; at the corners
// -1 and -3 starting and ending there with their bottom at it, -9 and -11
// with their top.
//
// PROJ's positions come from tests/data/maps/proj_world.txt, made by
// tests/maps/make_world_table.sh with `proj` (the Mercator and Lambert
// grids across 180 with +over, the Mollweide grid of 240..250 without it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/proj_table.hpp"
#include "whole_map_run.hpp"

namespace qor::test {
namespace {

constexpr double kPt = 28.35;     // device points per cm

// A device coordinate in cm.
double cm(float v) { return static_cast<double>(v) / kPt; }
constexpr double kTol = 0.01;     // cm
constexpr double kFracTol = 1e-4;  // fractions of the frame

const ProjTable& reference() {
  static const ProjTable t = read_proj_table(QOR_TEST_DATA_DIR "/maps/proj_world.txt");
  return t;
}

struct P {
  double x = 0.0, y = 0.0;  // cm
};
using Line = std::vector<P>;

struct Box {
  double x0, x1, y0, y1;
};

// One label as drawn: its text, anchor, justification, box, and the pen
// polyline drawn just before it (its tick).
struct Label {
  std::string text;
  P at;
  int justif;
  Box box;
  std::size_t tick;
};

Box label_box(const DeviceCall& t) {
  const double x = cm(t.x[0]), y = cm(t.y[0]), h = static_cast<double>(t.height);
  const double w = 0.6 * h * static_cast<double>(t.str.size());
  switch (t.justif) {
    case -10: return {x - 0.5 * w, x + 0.5 * w, y - h, y};
    case -2: return {x - 0.5 * w, x + 0.5 * w, y, y + h};
    case -5: return {x, x + w, y - 0.5 * h, y + 0.5 * h};
    case -1: return {x, x + w, y, y + h};
    case -3: return {x - w, x, y, y + h};
    case -9: return {x, x + w, y - h, y};
    case -11: return {x - w, x, y - h, y};
    default: return {x - w, x, y - 0.5 * h, y + 0.5 * h};
  }
}

bool overlap(const Box& a, const Box& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// A map's page: the pen polylines (each from a move), the labels, the
// centres of the symbols (polygons), the polylines drawn whole (lines).
struct Page {
  std::string out;
  std::vector<Line> pen;
  std::vector<Label> labels;
  std::vector<P> symbols;
  std::vector<Line> lines;
};

Page read_page(const WholeRun& r) {
  Page p;
  p.out = r.out;
  for (const DeviceCall& c : r.calls) {
    switch (c.kind) {
      case DeviceCall::plot:
        if (c.ipen == 0 || p.pen.empty()) p.pen.emplace_back();
        p.pen.back().push_back({cm(c.x[0]), cm(c.y[0])});
        break;
      case DeviceCall::text:
        if (!p.pen.empty())
          p.labels.push_back({c.str, {cm(c.x[0]), cm(c.y[0])}, c.justif, label_box(c),
                              p.pen.size() - 1});
        break;
      case DeviceCall::polygon: {
        P m;
        const std::size_t n = c.x.size() - 1;  // the last vertex closes
        for (std::size_t k = 0; k < n; ++k) {
          m.x += cm(c.x[k]) / static_cast<double>(n);
          m.y += cm(c.y[k]) / static_cast<double>(n);
        }
        p.symbols.push_back(m);
        break;
      }
      case DeviceCall::line: {
        Line l;
        for (std::size_t k = 0; k < c.x.size(); ++k) l.push_back({cm(c.x[k]), cm(c.y[k])});
        p.lines.push_back(l);
        break;
      }
    }
  }
  return p;
}

enum Side { kSouth, kNorth, kEast, kWest, kNone };

// The grid of a page: m + 1 positions along the sides of constant latitude
// (meridians), p + 1 along the others; km + 1 meridians and kp + 1
// parallels drawn whole.  A side at a pole draws no tick (each would reach
// past the pole): `poles` says which, kSouth, kNorth or both (kNone).
enum Poles { kNoPole, kSouthPole, kNorthPole, kBothPoles };
struct Grid {
  std::vector<Line> meridians, parallels, ticks[4];
  std::size_t end = 0;  // the pen polylines after the grid's
  Line frame;

  Grid(const Page& pg, int m, int p, int km, int kp, Poles poles = kNoPole) {
    std::size_t k = 0;
    auto take = [&](std::vector<Line>& v, int n) {
      for (int i = 0; i < n; ++i) v.push_back(pg.pen.at(k++));
    };
    take(meridians, km + 1);
    take(ticks[kSouth], poles == kSouthPole || poles == kBothPoles ? 0 : m + 1);
    take(ticks[kNorth], poles == kNorthPole || poles == kBothPoles ? 0 : m + 1);
    take(parallels, kp + 1);
    take(ticks[kEast], p + 1);
    take(ticks[kWest], p + 1);
    end = k;
    const Line& e = meridians.front();
    const Line& w = meridians.back();
    const Line& s = parallels.front();
    const Line& n = parallels.back();
    frame.insert(frame.end(), e.begin(), e.end());
    frame.insert(frame.end(), n.begin(), n.end());
    frame.insert(frame.end(), w.rbegin(), w.rend());
    frame.insert(frame.end(), s.rbegin(), s.rend());
  }

  Side side_of(const Label& l) const {
    std::size_t first = meridians.size();
    const std::size_t ms = ticks[kSouth].size(), mn = ticks[kNorth].size(), p = ticks[kEast].size();
    const std::size_t starts[4] = {first, first + ms, first + ms + mn + parallels.size(),
                                   first + ms + mn + parallels.size() + p};
    const std::size_t counts[4] = {ms, mn, p, p};
    for (int s = 0; s < 4; ++s)
      if (l.tick >= starts[s] && l.tick < starts[s] + counts[s]) return static_cast<Side>(s);
    return kNone;
  }
  std::vector<Label> labels(const Page& pg, Side s) const {
    std::vector<Label> v;
    for (const Label& l : pg.labels)
      if (side_of(l) == s) v.push_back(l);
    return v;
  }
  // Every segment the pen drew on the grid, lines and ticks.
  std::vector<std::pair<P, P>> segments() const {
    std::vector<std::pair<P, P>> v;
    auto add = [&](const std::vector<Line>& ls) {
      for (const Line& l : ls)
        for (std::size_t i = 1; i < l.size(); ++i) v.push_back({l[i - 1], l[i]});
    };
    add(meridians);
    add(parallels);
    for (const auto& t : ticks) add(t);
    return v;
  }
  std::vector<P> vertices() const {
    std::vector<P> v;
    for (const auto* ls : {&meridians, &parallels})
      for (const Line& l : *ls) v.insert(v.end(), l.begin(), l.end());
    return v;
  }
};

// Strictly inside the polygon (ray casting), farther than tol from its
// outline.
double distance_to_segment(const P& q, const P& a, const P& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((q.x - a.x) * dx + (q.y - a.y) * dy) / l2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(q.x - (a.x + t * dx), q.y - (a.y + t * dy));
}
bool inside(const Line& poly, const P& q, double tol = kTol) {
  bool in = false;
  double d = HUGE_VAL;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const P& a = poly[i];
    const P& b = poly[j];
    d = std::min(d, distance_to_segment(q, a, b));
    if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in && d > tol;
}

// A segment that passes through the inside of a box (shrunk by a hair, so
// that a line touching its edge does not count).
bool crosses(const std::pair<P, P>& s, const Box& b0) {
  const Box b{b0.x0 + 1e-3, b0.x1 - 1e-3, b0.y0 + 1e-3, b0.y1 - 1e-3};
  double t0 = 0.0, t1 = 1.0;
  const double dx = s.second.x - s.first.x, dy = s.second.y - s.first.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {s.first.x - b.x0, b.x1 - s.first.x, s.first.y - b.y0, b.y1 - s.first.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0.0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}

// x of a polyline (a side meridian, from south to north) at height y, by
// its straight pieces; beyond its ends, that of the nearer end.
double x_at(const Line& l, double y) {
  if (y <= l.front().y) return l.front().x;
  if (y >= l.back().y) return l.back().x;
  for (std::size_t i = 1; i < l.size(); ++i) {
    const P& a = l[i - 1];
    const P& b = l[i];
    if ((a.y - y) * (b.y - y) <= 0.0 && a.y != b.y) return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
  }
  return NAN;
}

int overlapping_pairs(const std::vector<Label>& ls) {
  int n = 0;
  for (std::size_t i = 0; i < ls.size(); ++i)
    for (std::size_t j = i + 1; j < ls.size(); ++j) n += overlap(ls[i].box, ls[j].box) ? 1 : 0;
  return n;
}

// How far a box reaches into the frame, cm: the largest distance from the
// outline of a point of the box inside it (the box sampled 20 by 20, its
// corners among the points).
double depth_inside(const Box& b, const Line& frame) {
  double depth = 0.0;
  for (int i = 0; i <= 20; ++i)
    for (int j = 0; j <= 20; ++j) {
      const P q{b.x0 + (b.x1 - b.x0) * i / 20.0, b.y0 + (b.y1 - b.y0) * j / 20.0};
      if (!inside(frame, q, 0.0)) continue;
      double d = HUGE_VAL;
      for (std::size_t k = 0, l = frame.size() - 1; k < frame.size(); l = k++)
        d = std::min(d, distance_to_segment(q, frame[k], frame[l]));
      depth = std::max(depth, d);
    }
  return depth;
}

// The values the labels of a side write, in drawing order, one even step
// apart; 0 among them where the side's range [lo, hi] holds it.
void expect_even_row(const std::vector<Label>& side, double lo, double hi) {
  std::vector<double> v;
  for (const Label& l : side) v.push_back(std::stod(l.text));
  for (std::size_t i = 2; i < v.size(); ++i)
    EXPECT_NEAR(v[i] - v[i - 1], v[1] - v[0], 1e-6) << "at " << side[i].text;
  if (lo <= 0.0 && 0.0 <= hi) {
    EXPECT_TRUE(std::find(v.begin(), v.end(), 0.0) != v.end()) << "no label at 0";
  }
}

bool writes(const std::vector<Label>& side, const std::string& text) {
  return std::any_of(side.begin(), side.end(), [&](const Label& l) { return l.text == text; });
}


// The two faults at 179E and 179W, 17S, read as type 313; the map command
// (one warning: no tensors), the map's settings, the run.
const std::pair<std::string, std::string> kF2 = {
    "f2.txt",
    "'two faults'\n'S1' 'D1' 'R1' 'S2' 'D2' 'R2' 'X' 'Y' 'Z'\n"
    "0 60 -90 180 30 -90 179 -17 0\n0 60 -90 180 30 -90 -179 -17 0\n"};
std::vector<std::string> f2_map(const std::vector<std::string>& map) {
  return std::vector<std::string>{"", "100", "100", "313", "99", "1000", "f2.txt", "99", "99",
                                  "1000", "99", "310", ""} +
         map + std::vector<std::string>{"1000", "", "", "", "99", "20", "", "9999"};
}
const std::vector<std::string> kWindow170 = {"53", "10", "-25 -10 5", "20", "170 190 5", "99"};

// Fractions of the frame 170..190 x 25S..10S.
P fraction(const P& q, double xw, double xe, double ys, double yn) {
  return {(q.x - xw) / (xe - xw), (q.y - ys) / (yn - ys)};
}

// The recorded vertices of the meridians and parallels (each line's move
// and then its nptgrid + 1 = 4 samples; the move is the first sample) in
// the order of make_world_table.sh's grid.
std::vector<P> grid_samples(const Grid& g) {
  std::vector<P> v;
  for (const auto* ls : {&g.meridians, &g.parallels})
    for (const Line& l : *ls) v.insert(v.end(), l.begin() + 1, l.end());
  return v;
}

// Scale s and translation (no turn) that take the points q onto p, by least
// squares: q goes to pm + s (q - qm).
struct Similarity {
  P pm, qm;
  double s = 1.0;
  P operator()(const P& q) const { return {pm.x + s * (q.x - qm.x), pm.y + s * (q.y - qm.y)}; }
};
Similarity similarity(const std::vector<P>& p, const std::vector<P>& q) {
  Similarity f;
  for (std::size_t i = 0; i < p.size(); ++i) {
    f.pm.x += p[i].x / static_cast<double>(p.size());
    f.pm.y += p[i].y / static_cast<double>(p.size());
    f.qm.x += q[i].x / static_cast<double>(q.size());
    f.qm.y += q[i].y / static_cast<double>(q.size());
  }
  double num = 0.0, den = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    num += (p[i].x - f.pm.x) * (q[i].x - f.qm.x) + (p[i].y - f.pm.y) * (q[i].y - f.qm.y);
    den += (q[i].x - f.qm.x) * (q[i].x - f.qm.x) + (q[i].y - f.qm.y) * (q[i].y - f.qm.y);
  }
  f.s = num / den;
  return f;
}

// The samples of the meridians and parallels among the points they draw (a
// curved line adds points between its samples), in the order of
// grid_samples: want holds PROJ's n samples of each line in turn.  Taken
// onto the page by the similarity that takes PROJ's line ends onto the
// ends drawn (always samples), each is matched with the nearest point its
// line draws.
std::vector<P> samples_among_drawn(const Grid& g, const std::vector<P>& want, std::size_t n) {
  std::vector<const Line*> lines;
  for (const auto* ls : {&g.meridians, &g.parallels})
    for (const Line& l : *ls) lines.push_back(&l);
  std::vector<P> ends, ends_want;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ends.push_back(lines[i]->at(1));
    ends.push_back(lines[i]->back());
    ends_want.push_back(want.at(i * n));
    ends_want.push_back(want.at(i * n + n - 1));
  }
  const Similarity f = similarity(ends, ends_want);
  std::vector<P> v;
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t j = 0; j < n; ++j) {
      const P q = f(want[i * n + j]);
      const Line& l = *lines[i];
      auto d = [&](const P& a) { return std::hypot(a.x - q.x, a.y - q.y); };
      v.push_back(*std::min_element(l.begin() + 1, l.end(),
                                    [&](const P& a, const P& b) { return d(a) < d(b); }));
    }
  return v;
}

// Scale and translation (no turn) that take the points q onto p, by least
// squares; the distance left at each point, cm.
std::vector<double> similarity_residuals(const std::vector<P>& p, const std::vector<P>& q) {
  const Similarity f = similarity(p, q);
  std::vector<double> left;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const P t = f(q[i]);
    left.push_back(std::hypot(t.x - p[i].x, t.y - p[i].y));
  }
  return left;
}

// The largest of those distances.
double similarity_residual(const std::vector<P>& p, const std::vector<P>& q) {
  const std::vector<double> left = similarity_residuals(p, q);
  return left.empty() ? 0.0 : *std::max_element(left.begin(), left.end());
}

std::vector<P> proj_points(const ProjBlock& b, std::size_t from, std::size_t n) {
  std::vector<P> v;
  for (std::size_t i = from; i < from + n; ++i) v.push_back({b.rows.at(i).x, b.rows.at(i).y});
  return v;
}

// Mercator about 0 on the window 170..190 with the faults at 179E and
// 179W: one piece, where PROJ's +over puts it, the faults 1.2 cm apart in
// the frame; with the origin at 180 the same page moved.
TEST(MapWorld, MercatorAcross180IsOnePiece) {
  const Page pg = read_page(run_whole_map(f2_map(std::vector<std::string>{"13", "1"} + kWindow170),
                                          "merc170", {kF2}));
  const Grid g(pg, 4, 3, 4, 3);
  for (std::size_t i = 0; i < g.meridians.size(); ++i) {
    const Line& l = g.meridians[i];
    for (std::size_t k = 2; k < l.size(); ++k) EXPECT_GT(l[k].y, l[k - 1].y) << "meridian " << i;
    if (i > 0) {
      EXPECT_LT(l[0].x, g.meridians[i - 1][0].x) << "meridians east to west";
    }
  }
  for (const Line& l : g.parallels)
    for (std::size_t k = 2; k < l.size(); ++k) EXPECT_LT(l[k].x, l[k - 1].x) << "parallels east to west";

  const ProjBlock& b = reference().at("merc170");
  ASSERT_EQ(b.rows.size(), 38u);
  const std::vector<P> got = grid_samples(g);
  ASSERT_EQ(got.size(), 36u);
  // the frame by its corners: east 190 (row 0), west 170 (row 16), south
  // 25S (row 0), north 10S (row 3)
  const double pxe = b.rows[0].x, pxw = b.rows[16].x, pys = b.rows[0].y, pyn = b.rows[3].y;
  const double xe = got[0].x, xw = got[16].x, ys = got[0].y, yn = got[3].y;
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "(" << b.rows[i].lon << ", " << b.rows[i].lat << ")");
    const P f = fraction(got[i], xw, xe, ys, yn);
    const P r = fraction({b.rows[i].x, b.rows[i].y}, pxw, pxe, pys, pyn);
    EXPECT_NEAR(f.x, r.x, kFracTol);
    EXPECT_NEAR(f.y, r.y, kFracTol);
  }
  ASSERT_EQ(pg.symbols.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const ProjRow& r = b.rows[36 + i];
    SCOPED_TRACE(r.lon);
    const P f = fraction(pg.symbols[i], xw, xe, ys, yn);
    const P w = fraction({r.x, r.y}, pxw, pxe, pys, pyn);
    EXPECT_NEAR(f.x, w.x, kFracTol);
    EXPECT_NEAR(f.y, w.y, kFracTol);
    EXPECT_TRUE(inside(g.frame, pg.symbols[i]));
  }
  EXPECT_NEAR(std::hypot(pg.symbols[1].x - pg.symbols[0].x, pg.symbols[1].y - pg.symbols[0].y),
              1.2, 0.05);

  // Origin 180: the same map, moved.
  const Page o = read_page(run_whole_map(
      f2_map(std::vector<std::string>{"13", "1", "14", "15", "99", "1", "180", "99"} + kWindow170),
      "merc170_origin180", {kF2}));
  ASSERT_EQ(o.pen.size(), pg.pen.size());
  const P a0 = pg.pen[0][0], b0 = o.pen[0][0];
  for (std::size_t i = 0; i < pg.pen.size(); ++i) {
    ASSERT_EQ(o.pen[i].size(), pg.pen[i].size());
    for (std::size_t k = 0; k < pg.pen[i].size(); ++k) {
      EXPECT_NEAR(o.pen[i][k].x - b0.x, pg.pen[i][k].x - a0.x, kTol);
      EXPECT_NEAR(o.pen[i][k].y - b0.y, pg.pen[i][k].y - a0.y, kTol);
    }
  }
}

// The default Lambert conic (central meridian 0) on the same window: a
// piece of the cone turned by about 130 degrees, as PROJ's +over draws it.
TEST(MapWorld, LambertAcross180AsProjDrawsIt) {
  const Page pg = read_page(run_whole_map(
      f2_map(std::vector<std::string>{"13", "1", "14", "3", "99", "99", "99", "99", "99"} + kWindow170),
      "lcc170", {kF2}));
  const Grid g(pg, 4, 3, 4, 3);
  const ProjBlock& b = reference().at("lcc170");
  std::vector<P> got = samples_among_drawn(g, proj_points(b, 0, 36), 4);
  got.insert(got.end(), pg.symbols.begin(), pg.symbols.end());
  ASSERT_EQ(got.size(), 38u);
  EXPECT_LE(similarity_residual(got, proj_points(b, 0, 38)), kTol);
  for (const P& s : pg.symbols) EXPECT_TRUE(inside(g.frame, s));
  // turned: the east side's meridian runs from lower right to upper left
  const Line& east = g.meridians.front();
  EXPECT_LT(east.back().x, east[1].x);
}

// The six events of the Kuril catalogue on the window 80..180: one piece,
// every event in the frame, every label beyond its side.
TEST(MapWorld, KurilEventsInsideLabelsOutside) {
  const std::string ndk = TempDir::read(std::string(QOR_SOURCE_DIR) + "/examples/kuril.ndk");
  ASSERT_FALSE(ndk.empty());
  const Page pg = read_page(run_whole_map(
      {"", "100", "100", "313", "99", "4", "1000", "kuril.ndk", "99", "310", "", "13", "1", "53",
       "10", "-30 60 10", "20", "80 180 10", "99", "1000", "", "", "", "99", "20", "", "9999"},
      "kuril", {{"kuril.ndk", ndk}}));
  const Grid g(pg, 10, 9, 10, 9);
  const double xe = g.meridians.front()[0].x, xw = g.meridians.back()[0].x;
  const double ys = g.parallels.front()[0].y, yn = g.parallels.back()[0].y;
  EXPECT_GT(xe - xw, 10.0) << "one piece across the page";
  for (std::size_t i = 1; i < g.meridians.size(); ++i)
    EXPECT_LT(g.meridians[i][0].x, g.meridians[i - 1][0].x);
  ASSERT_EQ(pg.symbols.size(), 6u);
  for (const P& s : pg.symbols) EXPECT_TRUE(inside(g.frame, s));
  ASSERT_FALSE(pg.labels.empty());
  for (const Label& l : pg.labels) {
    SCOPED_TRACE(l.text);
    switch (g.side_of(l)) {
      case kSouth: EXPECT_LE(l.box.y1, ys); break;
      case kNorth: EXPECT_GE(l.box.y0, yn); break;
      case kEast: EXPECT_GE(l.box.x0, xe); break;
      case kWest: EXPECT_LE(l.box.x1, xw); break;
      case kNone: ADD_FAILURE() << "a label of no side"; break;
    }
  }
  // the corner latitudes too, moved clear of the corner longitudes
  for (Side s : {kEast, kWest}) {
    EXPECT_TRUE(writes(g.labels(pg, s), "-30.0")) << "side " << s;
    EXPECT_TRUE(writes(g.labels(pg, s), "60.0")) << "side " << s;
  }
  EXPECT_EQ(overlapping_pairs(pg.labels), 0);
}

// World windows keep their ticks and labels outside the frame, the east
// labels right of the east side, the west ones left of the west side, no
// label box more than 0.02 cm inside the frame (on Sanson-Flamsteed and
// Mollweide the corner ones reached 0.24 cm in); on Mercator no grid line
// runs through a label.  Window -75..75 by 15 and -180..180 by 30 (0..360
// on Mercator too), 36 pieces a line.
TEST(MapWorld, WorldWindowsKeepTheirDecorationOutside) {
  struct Case {
    const char* name;
    std::vector<std::string> projection;
    const char* lon;
  };
  const Case cases[] = {
      {"world15", {"13", "1"}, "-180 180 30"},
      {"world15_360", {"13", "1"}, "0 360 30"},
      {"world22", {"13", "1", "14", "22", "99", "99"}, "-180 180 30"},
      {"world24", {"13", "1", "14", "24", "99", "99", "99"}, "-180 180 30"},
      {"world25", {"13", "1", "14", "25", "99", "99", "99"}, "-180 180 30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Page pg = read_page(run_whole_map(
        empty_map(c.projection + std::vector<std::string>{"53", "10", "-75 75 15", "20", c.lon,
                                                          "31", "36", "99"}),
        c.name));
    const Grid g(pg, 12, 10, 12, 10);
    for (int s = 0; s < 4; ++s)
      for (const Line& t : g.ticks[s]) EXPECT_FALSE(inside(g.frame, t.back())) << "tick of side " << s;
    ASSERT_FALSE(pg.labels.empty());
    int east = 0, west = 0;
    for (const Label& l : pg.labels) {
      SCOPED_TRACE(l.text);
      EXPECT_FALSE(inside(g.frame, l.at)) << "label inside the frame";
      const Side s = g.side_of(l);
      if (s == kEast) {
        ++east;
        EXPECT_GE(l.box.x0, x_at(g.meridians.front(), l.at.y) - kTol);
      } else if (s == kWest) {
        ++west;
        EXPECT_LE(l.box.x1, x_at(g.meridians.back(), l.at.y) + kTol);
      }
    }
    EXPECT_GT(east, 0);
    EXPECT_GT(west, 0);
    EXPECT_EQ(overlapping_pairs(pg.labels), 0);
    for (const Label& l : pg.labels) EXPECT_LE(depth_inside(l.box, g.frame), 0.02) << l.text;
    if (c.projection.size() == 2) {
      int crossed = 0;
      for (const Label& l : pg.labels)
        for (const auto& s : g.segments()) crossed += crosses(s, l.box) ? 1 : 0;
      EXPECT_EQ(crossed, 0) << "labels crossed by a grid line";
    }
  }
}

// The Arctic (polar stereographic, 60..85N, -180..180 by 30): the sides
// -180 and 180 stand in one place, so the latitudes are written once, on
// the east side, each of them; no two labels overlap; no grid line runs
// through a label of the outer ring (the south side), which stands outside
// it.
TEST(MapWorld, ArcticLabelsOnceAndApart) {
  const Page pg = read_page(run_whole_map(
      empty_map({"13", "1", "14", "7", "99", "99", "99", "53", "10", "60 85 5", "20",
                 "-180 180 30", "31", "36", "99"}),
      "arctic"));
  const Grid g(pg, 12, 5, 12, 5);
  EXPECT_EQ(overlapping_pairs(pg.labels), 0);
  EXPECT_TRUE(g.labels(pg, kWest).empty()) << "the west side stands on the east side";
  std::map<std::string, int> lat;
  for (const Label& l : g.labels(pg, kEast)) ++lat[l.text];
  EXPECT_GE(lat.size(), 3u);
  for (const auto& [text, n] : lat) EXPECT_EQ(n, 1) << text;
  EXPECT_EQ(lat["60.0"], 1) << "the outer latitude, moved clear of the ring's 180.0";
  EXPECT_EQ(lat["85.0"], 1);
  const std::vector<Label> ring = g.labels(pg, kSouth);
  EXPECT_GE(ring.size(), 8u);
  for (const Label& l : ring) {
    SCOPED_TRACE(l.text);
    for (const auto& s : g.segments()) EXPECT_FALSE(crosses(s, l.box));
    EXPECT_FALSE(inside(g.frame, l.at));
  }
}

// Converging maps keep every pair of labels apart: the default Mollweide,
// the world Mollweide (whose meridian labels would stand beyond the poles:
// none), the framed Mercator -150..150 (type 2, its corner labels), the
// default polar stereographic map.
TEST(MapWorld, LabelsOfDifferentSidesApart) {
  const Page dm = read_page(run_whole_map(empty_map({"13", "1", "14", "24", "99", "99", "99"}),
                                          "mollweide_default"));
  EXPECT_EQ(overlapping_pairs(dm.labels), 0);
  const Page wm = read_page(run_whole_map(
      empty_map({"13", "1", "14", "24", "99", "99", "99", "53", "10", "-90 90 30", "20",
                 "-180 180 30", "99"}),
      "mollweide_world"));
  EXPECT_EQ(overlapping_pairs(wm.labels), 0);
  const Grid g(wm, 12, 6, 12, 6, kBothPoles);
  EXPECT_TRUE(g.labels(wm, kSouth).empty());
  EXPECT_TRUE(g.labels(wm, kNorth).empty());
  const Page fm = read_page(run_whole_map(
      empty_map({"13", "1", "53", "10", "-60 60 20", "20", "-150 150 30", "40", "2", "31", "30",
                 "99"}),
      "mercator_framed"));
  EXPECT_EQ(overlapping_pairs(fm.labels), 0);
  EXPECT_FALSE(fm.labels.empty());
  // The default polar stereographic map: its sides converge on the pole,
  // where their labels fall together.  The ring (south) keeps a row of one
  // even step; the slanting sides, whose ticks crowd toward the pole (their
  // spacings differ by far more than 8 times), keep a widening row: 0 and
  // at least 3 labels (the build before the even rows wrote -80 -70 -40),
  // the distance on paper between neighbours never shrinking away from 0.
  const Page pm = read_page(run_whole_map(empty_map({"13", "1", "14", "7", "99", "99", "99"}),
                                          "polar_default"));
  EXPECT_EQ(overlapping_pairs(pm.labels), 0);
  const Grid pg(pm, 16, 16, 16, 16);
  EXPECT_GE(pg.labels(pm, kSouth).size(), 5u);
  expect_even_row(pg.labels(pm, kSouth), 1.0, -1.0);
  for (Side s : {kEast, kWest}) {
    SCOPED_TRACE(s);
    const std::vector<Label> side = pg.labels(pm, s);
    ASSERT_GE(side.size(), 3u);
    EXPECT_TRUE(writes(side, "0.0"));
    // drawn south to north, 0 last: the spacing grows toward the south
    for (std::size_t i = 2; i < side.size(); ++i) {
      const double near0 = std::hypot(side[i].at.x - side[i - 1].at.x, side[i].at.y - side[i - 1].at.y);
      const double far0 = std::hypot(side[i - 1].at.x - side[i - 2].at.x, side[i - 1].at.y - side[i - 2].at.y);
      EXPECT_GE(far0, near0 - kTol) << side[i - 1].text;
    }
  }
}

// Every side keeps its labels, thinned to one even step that holds 0 where
// its range does, a label that meets one of another side moved along its
// side: the profile 0..100 x -10..0 (its depth labels 0.29 cm apart for
// 0.5 cm text: every third, "0.0" and "-6.0", "0.0" where the north side's
// corner label stood, which moves along the north side), the X-Y grid
// -10..10 x -10..30, examples/map.cmd, Mercator 30..45 N with ticks of
// 0.05 degree (its corner latitudes meet its corner longitudes).
TEST(MapWorld, EverySideReadsOneEvenStep) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    int m, p;
    double x0, x1, y0, y1;  // the window
  };
  const std::string ex = std::string(QOR_SOURCE_DIR) + "/examples/";
  const std::vector<std::pair<std::string, std::string>> example = {
      {"map.cmd", TempDir::read(ex + "map.cmd")},
      {"map_faults.txt", TempDir::read(ex + "map_faults.txt")},
      {"map_tensors.txt", TempDir::read(ex + "map_tensors.txt")}};
  const Case cases[] = {
      {"profile", empty_map({"53", "10", "0 100 10", "20", "-10 0 2", "99"}), 10, 5, 0, 100, -10, 0},
      {"xy_tall", empty_map({"53", "20", "-10 30 2", "99"}), 20, 20, -10, 10, -10, 30},
      {"example", {"", "5000", "5001", "map.cmd"}, 20, 20, -10, 10, -10, 10},
      {"mercator_30_45",
       empty_map({"13", "1", "53", "10", "30 45 5", "20", "-10 10 5", "33", "0.05", "99"}), 4, 3,
       -10, 10, 30, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Page pg = read_page(run_whole_map(c.keys, c.name, c.keys.size() == 4 ? example
                                            : std::vector<std::pair<std::string, std::string>>{}));
    const Grid g(pg, c.m, c.p, c.m, c.p);
    EXPECT_EQ(overlapping_pairs(pg.labels), 0);
    for (Side s : {kSouth, kNorth}) expect_even_row(g.labels(pg, s), c.x0, c.x1);
    for (Side s : {kEast, kWest}) {
      SCOPED_TRACE(s);
      const std::vector<Label> side = g.labels(pg, s);
      expect_even_row(side, c.y0, c.y1);
      EXPECT_GE(side.size(), 2u);
      if (c.y0 == 30.0) {
        EXPECT_TRUE(writes(side, "30.0"));
        EXPECT_TRUE(writes(side, "45.0"));
      }
    }
  }
}

// A map to the pole (polar stereographic 60..90 N all round): the labels
// whose anchor is the pole, where every meridian ends, are left out (the
// latitude 90.0 of the east side; the north side's beyond it); the
// latitudes below it stay.  On a cylindrical map the pole is a line: its
// latitude labels stay.
TEST(MapWorld, NoLabelAtThePole) {
  const Page pg = read_page(run_whole_map(
      empty_map({"13", "1", "14", "7", "99", "99", "99", "53", "10", "60 90 5", "20",
                 "-180 180 30", "31", "36", "99"}),
      "pole"));
  const Grid g(pg, 12, 6, 12, 6, kNorthPole);
  const P pole = g.parallels.back().front();
  EXPECT_EQ(overlapping_pairs(pg.labels), 0);
  EXPECT_TRUE(g.labels(pg, kNorth).empty());
  EXPECT_FALSE(writes(g.labels(pg, kEast), "90.0"));
  EXPECT_TRUE(writes(g.labels(pg, kEast), "60.0"));
  EXPECT_TRUE(writes(g.labels(pg, kEast), "85.0"));
  for (const Label& l : pg.labels)
    EXPECT_FALSE(l.box.x0 <= pole.x && pole.x <= l.box.x1 && l.box.y0 <= pole.y && pole.y <= l.box.y1)
        << l.text;
  const Page cyl = read_page(run_whole_map(
      empty_map({"13", "1", "14", "23", "99", "99", "53", "10", "0 90 45", "20", "-30 30 10", "99"}),
      "pole_cylindrical"));
  const Grid gc(cyl, 6, 2, 6, 2, kNorthPole);
  EXPECT_TRUE(writes(gc.labels(cyl, kEast), "90.0"));
  EXPECT_EQ(overlapping_pairs(cyl.labels), 0);
}

// Mollweide about 0 on 240..250 by 2 x 30..40 by 2, tick 0.2: drawn a turn
// west, as the map of -120..-110 is drawn (and as PROJ without +over draws
// 240, its -120), labelled with the window's numbers.
TEST(MapWorld, MollweideOfWindow240AsBefore) {
  auto map = [](const char* lon, const char* name) {
    return read_page(run_whole_map(
        empty_map({"13", "1", "14", "24", "99", "99", "99", "53", "10", "30 40 2", "20", lon,
                   "33", "0.2", "99"}),
        name));
  };
  // The same grid as -120..-110, whose labels (wider) fit it at another
  // scale: equal after one scale and translation.
  const Page pg = map("240 250 2", "mollweide240");
  const Page west = map("-120 -110 2", "mollweide-120");
  std::vector<P> a, b0;
  ASSERT_EQ(pg.pen.size(), west.pen.size());
  for (std::size_t i = 0; i < pg.pen.size(); ++i) {
    ASSERT_EQ(pg.pen[i].size(), west.pen[i].size());
    a.insert(a.end(), pg.pen[i].begin(), pg.pen[i].end());
    b0.insert(b0.end(), west.pen[i].begin(), west.pen[i].end());
  }
  EXPECT_LE(similarity_residual(a, b0), kTol);
  // Mollweide's latitudes come from a table by whole degrees: a few
  // hundredths of a cm at this scale.
  const Grid g(pg, 5, 5, 5, 5);
  const ProjBlock& b = reference().at("moll240");
  ASSERT_EQ(b.rows.size(), 48u);
  EXPECT_LE(similarity_residual(samples_among_drawn(g, proj_points(b, 0, 48), 4),
                                proj_points(b, 0, 48)),
            0.1);
  std::vector<std::string> south;
  for (const Label& l : g.labels(pg, kSouth)) south.push_back(l.text);
  // no label at 0: every other one, counted from the first
  const std::vector<std::string> row = {"250.0", "246.0", "242.0"};
  EXPECT_EQ(south, row);
  for (const std::string& t : south) {
    const double v = std::stod(t);
    EXPECT_TRUE(v >= 240.0 && v <= 250.0 && std::fmod(v, 2.0) == 0.0) << t;
  }
}

// Coasts given west of 0 on the window 340..360 (Mercator about 0): a
// GEBCO line (drawn unclipped) and an IGN line (clipped) in the window's
// branch, each starting on the 340 meridian.
TEST(MapWorld, CoastsInTheBranchOfTheirWindow) {
  std::string ign;
  for (int k = 0; k < 5; ++k) {
    char rec[40];
    std::snprintf(rec, sizeof rec, "11 %9.3f %9.3f\n", -20.0 + 5.0 * k, 40.5 + k);
    ign += rec;
  }
  const Page pg = read_page(run_whole_map(
      {"", "310", "", "", "13", "1", "51", "1", "53", "10", "35 50 5", "20", "340 360 5", "99",
       "1000", "", "", "3", "coast3.txt", "2", "coast2.txt", "99", "", "", "99", "20", "", "9999"},
      "coasts",
      {{"coast3.txt", "1 5\n40 -20\n41 -15\n42 -10\n43 -5\n44 0\n"}, {"coast2.txt", ign}}));
  const Grid g(pg, 4, 3, 4, 3);
  ASSERT_EQ(pg.pen.size(), g.end + 2) << "two coasts after the grid";
  const double x340 = g.meridians.back()[0].x;
  for (std::size_t i = g.end; i < pg.pen.size(); ++i) {
    ASSERT_EQ(pg.pen[i].size(), 5u);
    EXPECT_NEAR(pg.pen[i][0].x, x340, kTol);
    EXPECT_NEAR(pg.pen[i].back().x, g.meridians.front()[0].x, kTol);
  }
}

// A window of a whole turn is the whole world about the map's centre c:
// the grid (-180..180 by 30, each line in 36 pieces) and eight faults where
// PROJ without +over draws them, after one scale and translation:
// Mollweide about 180, -150 and 90, Van der Grinten about 180;
// Sanson-Flamsteed with its origin at 180 stays about 0, where its formula
// is.  PROJ puts a point of the cut meridian c +- 180 on one side or the
// other: a grid vertex there is taken on its own side.  Mercator with its
// origin at 180 draws the window as typed, from -180 to 180, the faults in
// its branch: as PROJ with +over.
TEST(MapWorld, WholeWorldAboutTheCentreAsProjDrawsIt) {
  std::string faults = "'eight faults'\n'S1' 'D1' 'R1' 'S2' 'D2' 'R2' 'X' 'Y' 'Z'\n";
  for (const char* at : {"-170 40", "-150 -40", "-90 0", "-30 60", "0 0", "60 -60", "150 20",
                         "179 -10"})
    faults += std::string("0 60 -90 180 30 -90 ") + at + " 0\n";  // read as f2_map's file
  auto about = [](const char* projection, const char* c) {
    return std::vector<std::string>{"14", projection, "99", "1", c, "99", "1", c, "2", "0", "99"};
  };
  auto origin = [](const char* projection, const char* lon) {
    return std::vector<std::string>{"14", projection, "99", "1", lon, "2", "0", "99"};
  };
  struct Case {
    const char* key;
    std::vector<std::string> projection;
    const char* lat;
    int p;     // parallel intervals
    double c;  // degrees
    bool over = false;  // the table made with +over: no cut meridian
  };
  const Case cases[] = {
      {"moll180", about("24", "180"), "-90 90 30", 6, 180.0},
      {"moll-150", about("24", "-150"), "-90 90 30", 6, -150.0},
      {"moll90", about("24", "90"), "-90 90 30", 6, 90.0},
      {"vdg180", about("25", "180"), "-80 80 20", 8, 180.0},
      {"merc180", origin("15", "180"), "-80 80 20", 8, 180.0, true},
      {"sinu0", origin("22", "180"), "-90 90 30", 6, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const Page pg = read_page(run_whole_map(
        f2_map(std::vector<std::string>{"13", "1"} + c.projection +
               std::vector<std::string>{"53", "10", c.lat, "20", "-180 180 30", "31", "36", "99"}),
        std::string("world_") + c.key, {{"f2.txt", faults}}));
    const Grid g(pg, 12, c.p, 12, c.p, c.p == 6 ? kBothPoles : kNoPole);
    const std::size_t ngrid = static_cast<std::size_t>(13 + c.p + 1) * 37;
    ASSERT_EQ(pg.symbols.size(), 8u) << "every fault drawn";
    const ProjBlock& b = reference().at(c.key);
    ASSERT_EQ(b.rows.size(), ngrid + 8);
    std::vector<P> want;
    for (std::size_t i = 0; i < b.rows.size(); ++i) {
      const ProjRow& r = b.rows[i];
      const double off = r.lon - c.c;
      const double side =
          !c.over && i < ngrid && std::fabs(off) == 180.0 ? (off > 0 ? 1.0 : -1.0) : 0.0;
      want.push_back({side == 0.0 ? r.x : side * std::fabs(r.x), r.y});
    }
    const std::vector<P> want_grid(want.begin(), want.begin() + static_cast<std::ptrdiff_t>(ngrid));
    std::vector<P> got = samples_among_drawn(g, want_grid, 37);
    got.insert(got.end(), pg.symbols.begin(), pg.symbols.end());
    const std::vector<double> left = similarity_residuals(got, want);
    // the worst grid vertex and the worst fault
    for (const auto& [from, to, tol] : {std::tuple{std::size_t{0}, ngrid, 0.03},
                                        std::tuple{ngrid, left.size(), 0.05}}) {
      const auto worst = std::max_element(left.begin() + static_cast<std::ptrdiff_t>(from),
                                          left.begin() + static_cast<std::ptrdiff_t>(to));
      const ProjRow& r = b.rows[static_cast<std::size_t>(worst - left.begin())];
      EXPECT_LE(*worst, tol) << "(" << r.lon << ", " << r.lat << ")";
    }
  }
}

// On the normal cylindrical maps a window of a whole turn is drawn as
// typed, whatever the origin: Mercator 0..360 (origin 0) is the Pacific
// world, labelled 0 to 360 from left to right, its grid and the faults at
// 170E and 170W (drawn at 190, either side of the meridian 180, 10 degrees
// from it) where PROJ with +over puts them, fitted at (2, 2) cm;
// -180..180 with origin 180 reads -180 to 180, and so does Lambert's
// cylindrical map on 0..360 with origin 180 read 0 to 360.
TEST(MapWorld, CylindricalWholeTurnAsTyped) {
  const std::pair<std::string, std::string> pacific = {
      "f2.txt",
      "'two faults'\n'S1' 'D1' 'R1' 'S2' 'D2' 'R2' 'X' 'Y' 'Z'\n"
      "0 60 -90 180 30 -90 170 10 0\n0 60 -90 180 30 -90 -170 10 0\n"};
  struct Case {
    const char* name;
    const char* projection;
    const char* origin;
    const char* window;
    double west, east;  // the labels at the ends of the south row
  };
  const Case cases[] = {
      {"merc360", "15", "0", "0 360 30", 0.0, 360.0},
      {"merc180", "15", "180", "-180 180 30", -180.0, 180.0},
      {"lcea360", "23", "180", "0 360 30", 0.0, 360.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Page pg = read_page(run_whole_map(
        f2_map({"13", "1", "14", c.projection, "99", "1", c.origin, "2", "0", "99", "53", "10",
                "-75 75 15", "20", c.window, "31", "36", "99"}),
        std::string("cylindrical_") + c.name, {pacific}));
    EXPECT_EQ(pg.out.find("reset to"), std::string::npos);
    const Grid g(pg, 12, 10, 12, 10);
    std::vector<Label> south = g.labels(pg, kSouth);
    ASSERT_GE(south.size(), 3u);
    std::sort(south.begin(), south.end(), [](const Label& a, const Label& b) { return a.at.x < b.at.x; });
    for (std::size_t i = 1; i < south.size(); ++i)
      EXPECT_GT(std::stod(south[i].text), std::stod(south[i - 1].text)) << south[i].text;
    EXPECT_EQ(std::stod(south.front().text), c.west);
    EXPECT_EQ(std::stod(south.back().text), c.east);
    // one piece: the west side on the left, the east side on the right
    EXPECT_LT(g.meridians.back()[1].x, g.meridians.front()[1].x);
    ASSERT_EQ(pg.symbols.size(), 2u);
    if (std::string(c.name) != "merc360") continue;
    // the grid and the faults as PROJ draws them, one scale and translation
    std::vector<P> got = grid_samples(g);
    const std::size_t ngrid = got.size();
    ASSERT_EQ(ngrid, static_cast<std::size_t>(13 + 11) * 37);
    got.insert(got.end(), pg.symbols.begin(), pg.symbols.end());
    const ProjBlock& b = reference().at("merc360");
    ASSERT_EQ(b.rows.size(), got.size());
    const std::vector<double> left = similarity_residuals(got, proj_points(b, 0, b.rows.size()));
    EXPECT_LE(*std::max_element(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(ngrid)), 0.03);
    // the meridian 180 (the seventh from the east) and 10 degrees of it
    const double x180 = g.meridians.at(6)[1].x;
    const double degree = (g.meridians.front()[1].x - g.meridians.back()[1].x) / 360.0;
    const P e170 = pg.symbols[0], w170 = pg.symbols[1];
    EXPECT_NEAR(e170.x, x180 - 10.0 * degree, 0.05) << "170E west of 180";
    EXPECT_NEAR(w170.x, x180 + 10.0 * degree, 0.05) << "170W east of 180";
    EXPECT_LT(w170.x - e170.x, 2.0);
    for (std::size_t i = ngrid; i < left.size(); ++i) EXPECT_LE(left[i], 0.05);
    // fitted: the drawing's lower-left corner, labels included, at (2, 2)
    double x0 = HUGE_VAL, y0 = HUGE_VAL;
    for (const P& q : g.vertices()) {
      x0 = std::min(x0, q.x);
      y0 = std::min(y0, q.y);
    }
    for (const Label& l : pg.labels) {
      x0 = std::min(x0, l.box.x0);
      y0 = std::min(y0, l.box.y0);
    }
    EXPECT_NEAR(x0, 2.0, 0.02);
    EXPECT_NEAR(y0, 2.0, 0.02);
  }
}

// PROJ's Mollweide about 0 (tests/data/maps/proj_curves.txt, made by
// tests/maps/make_curve_table.sh): the meridian lon (a multiple of 30) at
// lat (a multiple of 0.25), the parallel lat (a multiple of 30) at lon (a
// whole degree), by the table's quarter and the map's symmetry.
P proj_mollweide(double lon, double lat, bool meridian) {
  static const ProjTable t = read_proj_table(QOR_TEST_DATA_DIR "/maps/proj_curves.txt");
  const double alon = std::fabs(lon), alat = std::fabs(lat);
  const std::size_t i =
      meridian ? static_cast<std::size_t>(std::lround(alon / 30.0 * 361.0 + alat * 4.0))
               : static_cast<std::size_t>(std::lround(alat / 30.0 * 181.0 + alon));
  const ProjRow& r = t.at(meridian ? "moll0meridians" : "moll0parallels").rows.at(i);
  EXPECT_EQ(r.lon, alon);
  EXPECT_EQ(r.lat, alat);
  return {std::copysign(r.x, lon), std::copysign(r.y, lat)};
}

// The largest distance, cm, from the middle of a segment of line l to the
// polyline c.
double worst_middle(const Line& l, const Line& c) {
  double worst = 0.0;
  for (std::size_t i = 2; i < l.size(); ++i) {
    const P m{0.5 * (l[i - 1].x + l[i].x), 0.5 * (l[i - 1].y + l[i].y)};
    double d = HUGE_VAL;
    for (std::size_t k = 1; k < c.size(); ++k)
      d = std::min(d, distance_to_segment(m, c[k - 1], c[k]));
    worst = std::max(worst, d);
  }
  return worst;
}

// Grid lines drawn as their projection's curves.  The world Mollweide
// (-90..90 x -180..180 by 30, each line sampled in the default 3 pieces):
// the middle of every segment drawn within 0.01 cm of PROJ's curve, after
// the scale and translation that take PROJ's samples onto those drawn (as
// 3 chords a line the middles lay up to 0.68 cm off); its parallels are
// straight and draw their 4 samples alone.  The default Albers: no line or
// tick as drawn runs through a label (the chords of its north side crossed
// "0.0", "70.0" and "-70.0"; the north side's ticks at 10 and -10, which
// rise with the parallel, reached 0.005 cm into "0.0").  Sanson-Flamsteed
// -90..0: no stroke below the pole, where its south ticks reached.
TEST(MapWorld, GridLinesDrawnAsTheirCurves) {
  const Page pg = read_page(run_whole_map(
      empty_map({"13", "1", "14", "24", "99", "99", "99", "53", "10", "-90 90 30", "20",
                 "-180 180 30", "99"}),
      "mollweide_curves"));
  const Grid g(pg, 12, 6, 12, 6, kBothPoles);
  std::vector<P> want;
  std::vector<Line> curves;
  for (int i = 0; i <= 12; ++i) {
    const double lon = 180.0 - 30.0 * i;
    for (double lat : {-90.0, -30.0, 30.0, 90.0}) want.push_back(proj_mollweide(lon, lat, true));
    curves.emplace_back();
    for (int j = 0; j <= 720; ++j)
      curves.back().push_back(proj_mollweide(lon, -90.0 + 0.25 * j, true));
  }
  for (int k = 0; k <= 6; ++k) {
    const double lat = -90.0 + 30.0 * k;
    for (double lon : {180.0, 60.0, -60.0, -180.0}) want.push_back(proj_mollweide(lon, lat, false));
    curves.emplace_back();
    for (int j = 0; j <= 360; ++j) curves.back().push_back(proj_mollweide(180.0 - j, lat, false));
    EXPECT_EQ(g.parallels[static_cast<std::size_t>(k)].size(), 5u) << "a straight parallel";
  }
  const std::vector<P> got = samples_among_drawn(g, want, 4);
  EXPECT_LE(similarity_residual(got, want), 0.005);
  const Similarity f = similarity(got, want);
  std::vector<const Line*> drawn;
  for (const auto* ls : {&g.meridians, &g.parallels})
    for (const Line& l : *ls) drawn.push_back(&l);
  double worst = 0.0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    Line c;
    for (const P& q : curves[i]) c.push_back(f(q));
    const double w = worst_middle(*drawn[i], c);
    EXPECT_LE(w, 0.01) << "line " << i;
    worst = std::max(worst, w);
  }
  std::printf("world Mollweide: the farthest middle of a segment %.4f cm from PROJ's curve\n", worst);

  const Page albers =
      read_page(run_whole_map(empty_map({"13", "1", "14", "19", "99", "99", "99"}), "albers"));
  const Grid ga(albers, 16, 16, 16, 16);
  ASSERT_FALSE(albers.labels.empty());
  for (const std::pair<P, P>& s : ga.segments())
    for (const Label& l : albers.labels)
      EXPECT_FALSE(crosses(s, l.box)) << l.text << " " << s.first.x << "," << s.first.y;

  const Page sf = read_page(run_whole_map(
      empty_map({"13", "1", "14", "22", "99", "99", "53", "10", "-90 0 15", "20", "-60 60 30", "99"}),
      "sanson_pole"));
  const Grid gs(sf, 4, 6, 4, 6, kSouthPole);
  const double pole = gs.meridians.front().at(1).y;
  for (const Line& l : sf.pen)
    for (const P& q : l) EXPECT_GE(q.y, pole - 1e-4);
}

// The points of a whole run's device calls that lie off the A4 sheet (points).
int points_off_the_sheet(const WholeRun& r) {
  int off = 0;
  for (const DeviceCall& call : r.calls)
    for (std::size_t k = 0; k < call.x.size(); ++k)
      off += call.x[k] >= 0.0f && call.x[k] <= 595.3f && call.y[k] >= 0.0f && call.y[k] <= 841.9f ? 0 : 1;
  return off;
}

// Points the projection cannot draw are not drawn: Mercator 0..89 by 1
// (its north ticks and labels reach the pole), and the latitudes 0 95 5
// refused where they are typed, the window kept; the Lambert conic and the
// polar stereographic over the whole sphere (their far pole), not fitted
// (their corners there).  No coordinate clamped on the way to the page;
// the fitted map wholly on the sheet.
TEST(MapWorld, PointsThePageCannotDrawAreLeftOut) {
  struct Case {
    const char* name;
    std::vector<std::string> map;
    bool fitted;
  };
  const Case cases[] = {
      {"mercator89", {"13", "1", "53", "10", "0 95 5", "", "10", "0 89 1", "99"}, true},
      {"lambert_sphere", {"13", "1", "14", "3", "99", "99", "99", "99", "99", "53", "10",
                          "-90 90 30", "20", "-180 180 30", "99"}, false},
      {"stereographic_sphere", {"13", "1", "14", "7", "99", "99", "99", "53", "10", "-90 90 30",
                                "20", "-180 180 30", "99"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> keys = empty_map(c.map);
    if (!c.fitted) keys.insert(keys.end() - 5, "");  // the corner warning's pause
    const WholeRun r = run_whole_map(keys, c.name);
    EXPECT_EQ(r.out.find("reset to"), std::string::npos);
    if (!c.fitted) {
      EXPECT_NE(r.out.find("GRID CORNER NOT REPRESENTABLE"), std::string::npos);
      continue;
    }
    EXPECT_NE(r.out.find(" latitude maximum =  95.0000    \n outside [-90.000, 90.000]\n"),
              std::string::npos);
    EXPECT_NE(r.out.find(" nb of parallels =   90\n"), std::string::npos) << "0..89 by 1";
    EXPECT_EQ(points_off_the_sheet(r), 0);
    const Page pg = read_page(r);
    for (const Label& l : pg.labels) EXPECT_NE(l.text, "90.0");
  }
}

// Data whose place the projection cannot draw are not drawn, and counted
// apart from those outside the window: the eight faults of the world on
// the polar gnomonic, orthographic and perspective maps (the default
// window, 80S..80N x 80W..80E, holds (30W, 60N), (0, 0) and (60E, 60S)).
// PROJ (`proj +proj=gnom`, `ortho`, `nsper +h=1` with +lat_0=90) draws
// (30W, 60N) on all three and (0, 0), on its horizon, on the orthographic
// one only; the others it refuses.  About the oblique maps' default centre
// (0, 45N), with +lat_0=45, it draws (30W, 60N) and (0, 0) on the gnomonic
// and perspective maps and refuses (60E, 60S).  A point typed at (60E, 60S) on the
// gnomonic map is left out likewise.  No "reset to" pause, nothing off the
// sheet.
TEST(MapWorld, DataTheProjectionCannotDrawAreCounted) {
  std::string faults = "'eight faults'\n'S1' 'D1' 'R1' 'S2' 'D2' 'R2' 'X' 'Y' 'Z'\n";
  for (const char* at : {"-170 40", "-150 -40", "-90 0", "-30 60", "0 0", "60 -60", "150 20",
                         "179 -10"})
    faults += std::string("0 60 -90 180 30 -90 ") + at + " 0\n";
  struct Case {
    const char* name;
    std::vector<std::string> projection;
    bool point;      // the typed point at (60E, 60S) too
    int undrawable;  // faults in the window PROJ refuses
    std::size_t symbols;
  };
  const Case cases[] = {
      {"gnomonic", {"14", "17", "99", "99"}, true, 2, 1},
      {"orthographic", {"14", "9", "99", "99", "99"}, false, 1, 2},
      {"perspective", {"14", "11", "99", "1", "60", "99", "99"}, false, 2, 1},
      {"gnomonic_oblique", {"14", "18", "99", "99", "99"}, false, 1, 2},
      {"perspective_oblique", {"14", "12", "99", "1", "60", "99", "99", "99"}, false, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> keys = std::vector<std::string>{"", "100", "100", "313", "99", "1000",
                                                             "f2.txt", "99", "99", "1000", "99",
                                                             "310", "", "13", "1"} +
                                    c.projection;
    if (c.point) keys = keys + std::vector<std::string>{"52", "1"};
    keys = keys + std::vector<std::string>{"1000", "", ""};
    if (c.point) keys = keys + std::vector<std::string>{"10", "60", "20", "-60", "100", "99"};
    keys = keys + std::vector<std::string>{"", "99", "20", "", "9999"};
    const WholeRun r = run_whole_map(keys, std::string("horizon_") + c.name, {{"f2.txt", faults}});
    EXPECT_EQ(r.out.find("reset to"), std::string::npos);
    const std::string outside = " FAULTS OUTSIDE THE MAP WINDOW, NOT DRAWN =     5\n";
    const std::string refused =
        " DATA THE PROJECTION CANNOT DRAW, NOT DRAWN =     " + std::to_string(c.undrawable) + "\n";
    EXPECT_NE(r.out.find(outside + refused), std::string::npos) << "the faults' two lines";
    const std::string point = " DATA THE PROJECTION CANNOT DRAW, NOT DRAWN =     1\n";
    EXPECT_EQ(r.out.find(point) != std::string::npos && r.out.find(point) != r.out.find(refused),
              c.point)
        << "the typed point's line";
    EXPECT_EQ(points_off_the_sheet(r), 0);
    EXPECT_EQ(read_page(r).symbols.size(), c.symbols);
  }
}

// A line across 180 on the world Mercator: broken at the edge, never drawn
// across the map.
TEST(MapWorld, LineAcross180IsBroken) {
  const Page pg = read_page(run_whole_map(
      {"", "310", "", "", "13", "1", "51", "1", "53", "10", "-75 75 15", "20", "-180 180 30", "31",
       "36", "99", "1000", "", "", "3", "chuk.txt", "99", "", "", "99", "20", "", "9999"},
      "chukotka", {{"chuk.txt", "1 5\n60 177\n61 179\n62 -179\n63 -177\n64 -175\n"}}));
  const Grid g(pg, 12, 10, 12, 10);
  const double width = g.meridians.front()[0].x - g.meridians.back()[0].x;
  ASSERT_GT(pg.pen.size(), g.end);
  int drawn = 0;
  for (std::size_t i = g.end; i < pg.pen.size(); ++i)
    for (std::size_t k = 1; k < pg.pen[i].size(); ++k) {
      EXPECT_LT(std::fabs(pg.pen[i][k].x - pg.pen[i][k - 1].x), 0.5 * width);
      ++drawn;
    }
  EXPECT_EQ(drawn, 3) << "177-179, -179 to -177 to -175";
}

// The checked-in tables are what `proj` makes now (only when proj is there).
TEST(MapWorld, TableMatchesProjWhenAvailable) {
  if (std::system("command -v proj >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "proj (proj-bin) not on the PATH: table not regenerated";
  }
  const std::string cmd = std::string("\"") + QOR_WORLD_SCRIPT + "\" \"" + QOR_WORLD_REGENERATED + "\"";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  expect_same_tables(read_proj_table(QOR_WORLD_REGENERATED), reference());
  const std::string curves =
      std::string("\"") + QOR_CURVE_SCRIPT + "\" \"" + QOR_CURVE_REGENERATED + "\"";
  ASSERT_EQ(std::system(curves.c_str()), 0) << curves;
  expect_same_tables(read_proj_table(QOR_CURVE_REGENERATED),
                     read_proj_table(QOR_TEST_DATA_DIR "/maps/proj_curves.txt"));
}

}  // namespace
}  // namespace qor::test
