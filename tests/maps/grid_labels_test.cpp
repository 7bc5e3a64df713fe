// The rules that place a grid's labels on paper (grid_labels): each side
// thinned to every n-th label counted from its label at 0 (a widening row
// where its ticks crowd toward one end), a label that meets one of another
// side moved along its side no nearer the next tick than its own, a label
// whose box reaches into the window's outline turned or moved, else left
// out; the label at 0 kept first.
//
// The cases are on paper, in cm, at text height 0.5 (boxes 0.3 cm wide per
// character and 0.5 cm high, 0.15 cm kept between them), around the window
// 0..10 x 0..10 (the square outline) unless said.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "maps/grid_labels.hpp"
#include "maps/grid_outline.hpp"
#include "platform/stop.hpp"
#include "support/test_console.hpp"

namespace qor::grid {
namespace {

constexpr float kH = 0.5f;
constexpr float kNear = 2e-3f;  // cm: the least move is found within this

const std::vector<Pt> kSquare = {{10, 0}, {10, 10}, {0, 10}, {0, 0}};

// A label of nchar characters whose tick's base is (bx, by), its anchor
// (ax, ay).
SideLabel label(float bx, float by, float ax, float ay, std::size_t nchar, int usual) {
  return {{bx, by}, {ax, ay}, nchar, usual, false};
}

// The south side's labels at the x given (east to west), 0.3 cm below the
// side at y = 0, each of nchar characters.
SideLabels south(const std::vector<float>& xs, std::size_t nchar, std::size_t origin) {
  SideLabels s;
  for (float x : xs) s.labels.push_back(label(x, 0, x, -0.3f, nchar, kJustSouth));
  s.origin = origin;
  return s;
}

// The east side's labels at the y given (south to north), 0.3 cm right of
// the side at x = 10.
SideLabels east(const std::vector<float>& ys, std::size_t nchar, std::size_t origin) {
  SideLabels s;
  for (float y : ys) s.labels.push_back(label(10, y, 10.3f, y, nchar, kJustEast));
  s.origin = origin;
  return s;
}

struct Want {
  std::size_t side, k;
  bool drawn;
  float dx = 0.0f, dy = 0.0f;
  int justif = 0;  // 0: the side's own
};

struct Case {
  const char* why;
  std::vector<SideLabels> sides;
  std::vector<Pt> frame;
  std::vector<std::vector<bool>> drawn;  // every label of every side
  std::vector<Want> moved;               // labels drawn elsewhere than at their tick
};

TEST(GridLabels, ThinnedMovedTurnedOrLeftOut) {
  const std::vector<float> five = {9, 8, 7, 6, 5};
  // A side round a pole, its last tick on its first.
  const SideLabels ring = south({9, 7, 5, 3, 9}, 4, 0);
  SideLabels beyond = south(five, 4, 2);
  beyond.labels[4].out = true;
  // An east side sloping up to the left (60 degrees), its labels 0.1 cm
  // out along its normal: justified east, the box's lower-left corner
  // falls inside.
  const std::vector<Pt> triangle = {{10, 0}, {5, 8.660254f}, {0, 0}};
  const float nx = 0.8660254f, ny = 0.5f;
  SideLabels slope;
  slope.labels.push_back(label(7.5f, 4.330127f, 7.5f + 0.1f * nx, 4.330127f + 0.1f * ny, 4, kJustEast));
  const std::vector<Case> cases = {
      {"labels 1 cm apart, 1.2 cm wide: every other one, from the one at 0 (the third)",
       {south(five, 4, 2)}, kSquare, {{true, false, true, false, true}}, {}},
      {"no label at 0: every other one from the first",
       {south(five, 4, kNoZero)}, kSquare, {{true, false, true, false, true}}, {}},
      {"one at 0 second: every other one from it, the first left out",
       {south(five, 4, 1)}, kSquare, {{false, true, false, true, false}}, {}},
      {"a side that comes back on itself: its last label, on its first, left out",
       {ring}, kSquare, {{true, true, true, true, false}}, {}},
      {"a label left out beforehand (beyond a pole) is not drawn; the row keeps its step",
       {beyond}, kSquare, {{true, false, true, false, false}}, {}},
      {"an east label meeting the south side's corner label moves up by the least distance",
       {south({10, 5}, 4, 1), SideLabels{}, east({0, 2, 4}, 3, 0)}, kSquare,
       {{true, true}, {}, {true, true, true}},
       {{2, 0, true, 0.0f, 0.1f}}},
      {"the east label cannot move (its neighbour 0.7 cm up): the south one moves west",
       {south({10, 5}, 4, 1), SideLabels{}, east({0, 0.7f, 1.4f}, 3, 0)}, kSquare,
       {{true, true}, {}, {true, true, true}},
       {{0, 0, true, -0.45f, 0.0f}}},
      {"neither of the two labels at 0 can move (the south one 0.3 cm at most): the one of the "
       "side with fewer labels (the south one) kept",
       {south({10, 9.3f}, 4, 0), SideLabels{}, east({0, 0.7f, 1.4f}, 3, 0)}, kSquare,
       {{true, false}, {}, {false, true, true}}, {}},
      {"the east label at 0 cannot move, nor can the south corner label: that one left out",
       {south({10, 9.3f, 5}, 4, kNoZero), SideLabels{}, east({0, 0.7f, 1.4f}, 3, 0)}, kSquare,
       {{false, false, true}, {}, {true, true, true}}, {}},
      {"a move of 0.1 cm is more than the next tick 0.25 cm up allows (0.083), the south label "
       "cannot move 0.45 cm (0.3 at most): the east label, not at 0, left out",
       {south({10, 9.3f}, 4, kNoZero), SideLabels{}, east({0, 0.25f, 1.0f}, 3, kNoZero)}, kSquare,
       {{true, false}, {}, {false, false, true}}, {}},
      {"spacings 2 to 0.6 cm (within 8 times): the regular row, every other label",
       {SideLabels{}, SideLabels{}, east({1, 3, 5, 7, 7.6f, 8.2f}, 3, 0)}, kSquare,
       {{}, {}, {true, false, true, false, true, false}}, {}},
      {"spacings 2 to 0.1 cm: the widening row, each label apart from the last kept (the regular "
       "one would keep every third)",
       {SideLabels{}, SideLabels{}, east({1, 3, 5, 7, 7.6f, 7.8f, 7.9f}, 3, 0)}, kSquare,
       {{}, {}, {true, true, true, true, false, true, false}}, {}},
      {"the widening row walks both ways from the label at 0",
       {SideLabels{}, SideLabels{}, east({1, 1.1f, 1.3f, 1.9f, 3.9f, 5.9f}, 3, 4)}, kSquare,
       {{}, {}, {false, true, false, true, true, true}}, {}},
      {"a box reaching into a sloping outline turns to the nearest justification outside it",
       {SideLabels{}, SideLabels{}, slope}, triangle, {{}, {}, {true}},
       {{2, 0, true, 0.0f, 0.0f, kJustNorthEast}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const std::vector<std::vector<Placement>> p = place_labels(c.sides, c.frame, kH);
    ASSERT_EQ(p.size(), c.sides.size());
    for (std::size_t s = 0; s < p.size(); ++s) {
      ASSERT_EQ(p[s].size(), c.drawn[s].size()) << "side " << s;
      for (std::size_t k = 0; k < p[s].size(); ++k) {
        EXPECT_EQ(p[s][k].drawn, c.drawn[s][k]) << "side " << s << " label " << k;
        bool listed = false;
        for (const Want& w : c.moved) listed = listed || (w.side == s && w.k == k);
        if (!listed && p[s][k].drawn) {
          EXPECT_EQ(p[s][k].dx, 0.0f) << "side " << s << " label " << k;
          EXPECT_EQ(p[s][k].dy, 0.0f) << "side " << s << " label " << k;
        }
      }
    }
    for (const Want& w : c.moved) {
      const Placement& q = p[w.side][w.k];
      EXPECT_EQ(q.drawn, w.drawn);
      EXPECT_NEAR(q.dx, w.dx, kNear) << "side " << w.side << " label " << w.k;
      EXPECT_NEAR(q.dy, w.dy, kNear) << "side " << w.side << " label " << w.k;
      if (w.justif != 0) {
        EXPECT_EQ(q.justif, w.justif);
      }
    }
  }
}

// The west side written where the east side stands (the sides -180 and 180
// of a polar map): the latitudes once, on the east side, which stands
// inside the map by nature and is not turned or moved by the outline.
TEST(GridLabels, WestSideOnTheEastSideSilent) {
  SideLabels e, w;
  for (float y : {2.0f, 4.0f, 6.0f}) {
    e.labels.push_back(label(5, y, 5.3f, y, 4, kJustEast));
    w.labels.push_back(label(5, y, 4.7f, y, 4, kJustWest));
  }
  const auto p = place_labels({SideLabels{}, SideLabels{}, e, w}, kSquare, kH);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_TRUE(p[2][k].drawn);
    EXPECT_EQ(p[2][k].justif, kJustEast);
    EXPECT_EQ(p[2][k].dy, 0.0f);
    EXPECT_FALSE(p[3][k].drawn);
  }
}

// A side's label at 0 (a float a hair off 0 included), which its row
// counts from; none (the row counts from the first).
TEST(GridLabels, RowCountedFromZero) {
  EXPECT_EQ(origin_of({10, 5, 0, -5}), 2u);
  EXPECT_EQ(origin_of({0.2617994f, 0.1745329f, 0.0872665f, 3.7e-9f, -0.0872665f}), 3u);
  EXPECT_EQ(origin_of({250, 248, 246}), kNoZero);
  EXPECT_EQ(origin_of({1, 0.5f, 0.001f}), kNoZero);
  EXPECT_EQ(origin_of({0}), 0u);
  EXPECT_EQ(origin_of({5}), kNoZero);
  EXPECT_EQ(origin_of({}), kNoZero);
}

// How far a box reaches into the outline: more than the slack, by a side
// running through it or by lying inside.
TEST(GridLabels, BoxReachingIntoTheOutline) {
  EXPECT_FALSE(reaches_into({10.3f, 11.2f, 4.75f, 5.25f}, kSquare, kFrameSlack));
  EXPECT_FALSE(reaches_into({9.995f, 11.0f, 4.75f, 5.25f}, kSquare, kFrameSlack)) << "within the slack";
  EXPECT_TRUE(reaches_into({9.98f, 11.0f, 4.75f, 5.25f}, kSquare, kFrameSlack));
  EXPECT_TRUE(reaches_into({4.0f, 5.0f, 4.0f, 5.0f}, kSquare, kFrameSlack)) << "inside";
  const float nan = std::nanf("");
  EXPECT_FALSE(reaches_into({nan, nan, nan, nan}, kSquare, kFrameSlack));
}

// Every side of the ring scanned, and the even-odd count over every side:
// what the outline test must answer, whichever sides it looks at.
bool reaches_by_every_side(const Box& b0, const std::vector<Pt>& ring, float slack) {
  auto fin = [](const Pt& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
  if (ring.size() < 3 || !box_finite(b0)) return false;
  const Box b{b0.x0 + slack, b0.x1 - slack, b0.y0 + slack, b0.y1 - slack};
  if (!(b.x0 < b.x1) || !(b.y0 < b.y1)) return false;
  Box around{HUGE_VALF, -HUGE_VALF, HUGE_VALF, -HUGE_VALF};
  for (const Pt& a : ring)
    if (fin(a))
      around = {std::min(around.x0, a.x), std::max(around.x1, a.x), std::min(around.y0, a.y),
                std::max(around.y1, a.y)};
  if (b.x1 < around.x0 || b.x0 > around.x1 || b.y1 < around.y0 || b.y0 > around.y1) return false;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i)
    if (fin(ring[i]) && fin(ring[(i + 1) % n]) && segment_meets(ring[i], ring[(i + 1) % n], b))
      return true;
  const Pt q{0.5f * (b.x0 + b.x1), 0.5f * (b.y0 + b.y1)};
  bool in = false;
  auto d = [](float v) { return static_cast<double>(v); };
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Pt& a = ring[i];
    const Pt& c = ring[j];
    if (!fin(a) || !fin(c)) continue;
    if ((a.y > q.y) != (c.y > q.y) &&
        d(q.x) < (d(c.x) - d(a.x)) * (d(q.y) - d(a.y)) / (d(c.y) - d(a.y)) + d(a.x))
      in = !in;
  }
  return in;
}

// A generator of the same numbers on every run.
class Uniform {
 public:
  float operator()(float lo, float hi) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return lo + (hi - lo) * static_cast<float>(state_ >> 40) / 16777216.0f;
  }

 private:
  std::uint64_t state_ = 2013;
};

// Outlines of the kinds a map makes, and where label boxes go around them:
// a densified polar ring of 3000 points traced twice (a ring that comes
// back on itself), a Mercator strip of 1500 points, an outline with a
// lifted pen (NaN points) and a point 1.0e20 away whose long sides round in
// the clip, and a ring flat on one line.
struct Ring {
  const char* why;
  std::vector<Pt> ring;
  float x0, x1, y0, y1;  // where the boxes go
};

std::vector<Ring> map_rings() {
  auto f = [](double v) { return static_cast<float>(v); };
  std::vector<Pt> ring2, strip, flat;
  for (int k = 0; k < 3000; ++k) {
    const double t = 4.0 * std::numbers::pi * k / 3000.0;
    ring2.push_back({f(8.0 + 7.0 * std::cos(t)), f(8.0 + 7.0 * std::sin(t))});
  }
  for (int k = 0; k <= 500; ++k) strip.push_back({f(17.0 * k / 500.0), 0.0f});
  for (int k = 0; k <= 250; ++k) strip.push_back({17.0f, f(2.3 * k / 250.0)});
  for (int k = 500; k >= 0; --k) strip.push_back({f(17.0 * k / 500.0), f(2.3 + 0.01 * std::sin(k * 0.1))});
  for (int k = 250; k > 0; --k) strip.push_back({0.0f, f(2.3 * k / 250.0)});
  const float nan = std::nanf("");
  const std::vector<Pt> far = {{-1.0e20f, 5.2f}, {0.3f, 5.0f},  {0.0f, 0.0f},
                               {4.0f, 0.5f},     {nan, nan},    {6.0f, 1.0f},
                               {10.0f, 0.0f},    {10.0f, 10.0f}, {2.0f, 9.0f}};
  for (int k = 0; k < 50; ++k) flat.push_back({f(0.2 * k), 3.0f});
  return {{"polar ring twice", ring2, -1, 17, -1, 17},
          {"Mercator strip", strip, -1, 18, -1, 3.5},
          {"lifted pen and a far point", far, -1, 11, -1, 11},
          {"flat", flat, -1, 11, 2, 4}};
}

// The outline test looks only where the outline can reach a box, and
// answers as every side would, on the rings of map_rings: boxes of label
// size over the whole outline and just beside the far point's side.
TEST(GridLabels, OutlineTestAnswersAsEverySide) {
  Uniform uniform;
  int reaching = 0, tried = 0;
  const std::vector<Ring> rings = map_rings();
  for (const Ring& r : rings) {
    SCOPED_TRACE(r.why);
    for (int k = 0; k < 1000; ++k) {
      const float x = uniform(r.x0, r.x1), y = uniform(r.y0, r.y1);
      const Box b{x, x + uniform(0.0f, 1.5f), y, y + uniform(0.0f, 0.3f)};
      const bool want = reaches_by_every_side(b, r.ring, kFrameSlack);
      ASSERT_EQ(reaches_into(b, r.ring, kFrameSlack), want)
          << b.x0 << " " << b.x1 << " " << b.y0 << " " << b.y1;
      reaching += want;
      ++tried;
    }
  }
  // Beside the end of the side from the far point: the clip rounds there,
  // and a box up to a rounding of 1.0e20 beyond the end (thousands of cm)
  // meets it.
  const std::vector<Pt>& far = rings[2].ring;
  EXPECT_TRUE(segment_meets(far[0], far[1], {5.3f, 6.0f, 4.9f, 5.1f})) << "met 5 cm beyond its end";
  for (float dx : {0.0f, 1.0e-6f, 0.02f, 5.0f})
    for (float dy : {-0.3f, 0.0f, 0.3f}) {
      const Box b{0.3f + dx, 1.0f + dx, 5.0f + dy - 0.1f, 5.0f + dy + 0.1f};
      EXPECT_EQ(reaches_into(b, far, 0.0f), reaches_by_every_side(b, far, 0.0f)) << dx << " " << dy;
    }
  EXPECT_GT(reaching, tried / 10) << "boxes on both sides of the answer";
  EXPECT_LT(reaching, tried * 9 / 10);
}

// The outline test over a label's way (OutlineOver: the first places
// tested one by one, the others by what the way allows) answers at every
// place as every side would, on the rings of map_rings and on the window
// -90..-89 of the polar stereographic map about the north pole under a
// scale set by hand (1000 cm a unit: the -89 parallel a ring 4.6 km across,
// open at the pole, which has no place on a page, its two meridian sides
// running out toward it 6.9 km from the middle).  Ways of label boxes,
// short and long, anywhere around the outline, near its sides (on the
// far-pole ring, at the points of its parallel and across the height of
// the ends of its meridian sides, where the outline stops), each with 160
// places within it.
TEST(GridLabels, OutlineTestOverAWayAnswersAsEachPlace) {
  auto f = [](double v) { return static_cast<float>(v); };
  const double pi = std::numbers::pi, east = 468.09, west = east - 359.0;
  auto at = [&](double lat, double lon) {
    const double r = 1000.0 * 2.0 * std::tan((90.0 - lat) * pi / 360.0);
    const double a = (lon - east + 21.0) * pi / 180.0;
    return Pt{f(r * std::cos(a)), f(r * std::sin(a))};
  };
  const float nan = std::nanf("");
  std::vector<Pt> pole = {{nan, nan}, at(-89.0 - 2.0 / 3.0, east), at(-89.0 - 1.0 / 3.0, east)};
  for (int j = 0; j <= 718; ++j) pole.push_back(at(-89.0, east - 359.0 * j / 718.0));
  for (const Pt& p : {at(-89.0 - 1.0 / 3.0, west), at(-89.0 - 2.0 / 3.0, west), Pt{nan, nan}})
    pole.push_back(p);
  std::vector<Ring> rings = map_rings();
  rings.push_back({"far pole at 1000 cm a unit", pole, -7.0e5f, 7.0e5f, -7.0e5f, 7.0e5f});

  Uniform uniform;
  int reaching = 0, tried = 0;
  for (const Ring& r : rings) {
    SCOPED_TRACE(r.why);
    const bool far_pole = r.x1 > 1.0e5f;
    const Outline o(r.ring);
    for (int w = 0; w < 40; ++w) {
      // where the way starts: anywhere, or beside a point of the outline
      float x = uniform(r.x0, r.x1), y = uniform(r.y0, r.y1);
      if (w % 2 == 1) {
        const float at_k = uniform(0.0f, 0.999f) * static_cast<float>(r.ring.size());
        const Pt& p = r.ring[static_cast<std::size_t>(at_k)];
        if (std::isfinite(p.x)) {
          const float off = far_pole ? 20.0f : 1.0f;
          x = p.x + uniform(-off, off);
          y = p.y + uniform(-off, off);
        }
      }
      if (far_pole && w % 8 == 3) {
        // to the left of a meridian side, across the height of its end
        // where the outline stops: rays above that end pass the side, rays
        // below it meet it
        const bool east_side = w % 16 == 3;
        const Pt& e = r.ring[east_side ? 1 : r.ring.size() - 2];
        const Pt& other = r.ring[east_side ? 2 : r.ring.size() - 3];
        x = std::min(e.x, other.x) - uniform(2000.0f, 5000.0f);
        y = e.y - uniform(0.0f, 400.0f);
      }
      const float reach = w % 4 < 2 ? 0.3f : far_pole ? 800.0f : 5.0f;  // how far the way goes
      const Box box{x, x + uniform(0.2f, 1.5f), y, y + uniform(0.2f, 0.5f)};
      const float along = uniform(0.0f, reach), up = uniform(0.0f, reach);
      const Box swept{box.x0, box.x1 + along, box.y0, box.y1 + up};
      const OutlineOver over(swept, o, kFrameSlack);
      for (int k = 0; k < 160; ++k) {
        const float dx = uniform(0.0f, along), dy = uniform(0.0f, up);
        const Box b{box.x0 + dx, box.x1 + dx, box.y0 + dy, box.y1 + dy};
        const bool got = over(b);
        if (k < 120) continue;  // tested one by one (OutlineTestAnswersAsEverySide)
        const bool want = reaches_by_every_side(b, r.ring, kFrameSlack);
        ASSERT_EQ(got, want) << "way " << w << " place " << k << ": " << b.x0 << " " << b.x1 << " "
                             << b.y0 << " " << b.y1;
        reaching += want;
        ++tried;
      }
    }
  }
  EXPECT_GT(reaching, tried / 10) << "places on both sides of the answer";
  EXPECT_LT(reaching, tried * 9 / 10);
}

// A tick stops short of every label box as drawn: its points up to the
// first segment that meets a box (closed); its base always (the path of
// no length that every tick starts with).  Ticks of three points rising
// from y = 0 to 0.4 at x = 1 against the box 0.5..1.5 x 0.3..0.8.
TEST(GridLabels, TickStopsShortOfALabel) {
  const std::vector<Box> label = {{0.5f, 1.5f, 0.3f, 0.8f}};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct TickCase {
    std::vector<Pt> tick;
    std::size_t drawn;
    const char* why;
  };
  const TickCase cases[] = {
      {{{1, 0}, {1, 0.1f}, {1, 0.2f}}, 3, "clear of the box: drawn whole"},
      {{{1, 0}, {1, 0.2f}, {1, 0.4f}}, 2, "its tip 0.1 cm into the box: up to its middle"},
      {{{1, 0}, {1, 0.15f}, {1, 0.3f}}, 2, "its tip on the box's edge: touching counts"},
      {{{0, 0.5f}, {0.8f, 0.5f}, {2, 0.5f}}, 1, "across the box from outside: its base alone"},
      {{{1, 0.5f}, {1, 0.6f}, {1, 0.7f}}, 1, "its base in the box: its base alone"},
      {{{1, 0}, {nan, nan}, {1, 0.4f}}, 3, "a point with no place on a page meets nothing"},
  };
  for (const TickCase& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(tick_points_clear(c.tick, label), c.drawn);
  }
  EXPECT_EQ(tick_points_clear(cases[1].tick, {}), 3u) << "no label";
  // the boxes of the labels drawn, each where it is placed
  const SideLabels s = south({2, 4, 6}, 3, 0);
  std::vector<std::vector<Placement>> placed(1, std::vector<Placement>(3));
  placed[0][0] = {true, kJustSouth, 0.0f, 0.0f};
  placed[0][2] = {true, kJustSouthWest, 0.25f, 0.0f};
  const std::vector<Box> boxes = drawn_boxes({s}, placed, kH);
  ASSERT_EQ(boxes.size(), 2u) << "the label left out has none";
  EXPECT_FLOAT_EQ(boxes[0].x0, 1.55f);
  EXPECT_FLOAT_EQ(boxes[0].y1, -0.3f);
  EXPECT_FLOAT_EQ(boxes[1].x0, 6.25f - 0.9f);
  EXPECT_FLOAT_EQ(boxes[1].x1, 6.25f);
  EXPECT_FLOAT_EQ(boxes[1].y0, -0.8f);
}

// A stop signal pending while the labels are placed ends the run there.
TEST(GridLabels, StopSignalEndsThePlacement) {
  test::TestConsole tc;  // the stop handler that throws
  note_stop_signal(SIGINT);
  EXPECT_EQ(test::run_to_stop([] { place_labels({south({2, 4, 6}, 3, 0)}, kSquare, kH); }),
            128 + SIGINT);
  EXPECT_EQ(tc.err(), " RUN INTERRUPTED BY SIGNAL  2\n STOP\n");
  EXPECT_EQ(stop_signal_pending(), 0);
}

}  // namespace
}  // namespace qor::grid
