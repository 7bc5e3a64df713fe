// Whole map runs (main 310 from the keyboard, no data loaded) read back in
// cm of paper: the grid (projected or X-Y) fitted to the page as drawn, its
// labels on the page and below the information lines, and the grid labels
// that would run together left out.  Every device call is recorded and also
// written to qor_map.ps, which Ghostscript must read; a copy of each page is
// left in the test's folder of the build tree (map_fit_<case>.ps).
//
// Page geometry: A4 portrait, 28.35 device points per cm, paper (0, 0) at
// device (0, 0).  A fitted map lies in x 2..19 cm, y 2..26.5 cm,
// its lower-left corner (label boxes included) at (2, 2) cm.  A label's box
// is estimated as 0.6 x text height per character by the text height,
// placed by its justification: -10 centred with its top at the anchor, -2
// centred with its bottom there, -5 starting there, -7 ending there, the
// last two centred vertically; at the corners -1 and -3 starting and ending
// there with their bottom at it, -9 and -11 with their top.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "whole_map_run.hpp"

namespace qor::test {
namespace {

constexpr float kPt = 28.35f;
constexpr float kTol = 0.01f;  // cm
// The fit counts the labels the drawing keeps and each grid line's curve
// (a sample every degree); the drawing, whose lines are 3 straight pieces,
// reaches its lower-left corner within this.
constexpr float kReachTol = 0.02f;  // cm
constexpr float kLeft = 2.0f, kRight = 19.0f, kBottom = 2.0f, kTop = 26.5f;

struct Box {
  float x0, x1, y0, y1;
};

// One grid label as drawn: its side (by justification) and its box, cm.
struct Label {
  int justif;
  std::string text;
  Box box;
};

Box label_box(const DeviceCall& t) {
  const float x = t.x[0] / kPt, y = t.y[0] / kPt, h = t.height;
  const float w = 0.6f * h * static_cast<float>(t.str.size());
  switch (t.justif) {
    case -10: return {x - 0.5f * w, x + 0.5f * w, y - h, y};
    case -2: return {x - 0.5f * w, x + 0.5f * w, y, y + h};
    case -5: return {x, x + w, y - 0.5f * h, y + 0.5f * h};
    case -1: return {x, x + w, y, y + h};
    case -3: return {x - w, x, y, y + h};
    case -9: return {x, x + w, y - h, y};
    case -11: return {x - w, x, y - h, y};
    default: return {x - w, x, y - 0.5f * h, y + 0.5f * h};
  }
}

bool overlap(const Box& a, const Box& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// What a run left: the grid's vertices (every pen move and draw: nothing
// else of these pages goes through them) and the texts after the first of
// them (the grid labels; the information lines come before).
struct Page {
  std::string out;
  std::vector<std::pair<float, float>> vertices;
  std::vector<Label> labels;
  std::vector<DeviceCall> symbols;  // polygons

  std::vector<Label> side(int justif) const {
    std::vector<Label> s;
    for (const Label& l : labels)
      if (l.justif == justif) s.push_back(l);
    return s;
  }
  // The extreme paper reached by the vertices and the label boxes.
  Box reach() const {
    Box r{HUGE_VALF, -HUGE_VALF, HUGE_VALF, -HUGE_VALF};
    auto take = [&](float x0, float x1, float y0, float y1) {
      r = {std::min(r.x0, x0), std::max(r.x1, x1), std::min(r.y0, y0), std::max(r.y1, y1)};
    };
    for (const auto& [x, y] : vertices) take(x, x, y, y);
    for (const Label& l : labels) take(l.box.x0, l.box.x1, l.box.y0, l.box.y1);
    return r;
  }
};

// Runs the program on the keyboard lines (the banner's empty line first)
// in a fresh folder holding the given files, and reads the page back.
Page run(const std::vector<std::string>& keys, const std::string& name,
         const std::vector<std::filesystem::path>& files = {}) {
  const std::filesystem::path build_dir = std::filesystem::current_path();
  TempDir dir;
  for (const auto& f : files) std::filesystem::copy_file(f, dir.path() / f.filename());
  std::filesystem::current_path(dir.path());
  std::string kb;
  for (const std::string& k : keys) kb += k + "\n";
  Page page;
  {
    TeeRecorder rec;
    TestConsole con(kb);
    const auto stopped = run_to_stop([] { qor_main(); });
    page.out = con.out();
    EXPECT_FALSE(stopped.has_value()) << page.out.substr(page.out.size() > 3000 ? page.out.size() - 3000 : 0);
    bool grid = false;
    for (const DeviceCall& c : rec.calls) {
      if (c.kind == DeviceCall::plot) {
        grid = true;
        page.vertices.emplace_back(c.x[0] / kPt, c.y[0] / kPt);
      } else if (c.kind == DeviceCall::text && grid) {
        page.labels.push_back({c.justif, c.str, label_box(c)});
      } else if (c.kind == DeviceCall::polygon) {
        page.symbols.push_back(c);
      }
    }
  }
  const std::filesystem::path ps = dir.path() / "qor_map.ps";
  EXPECT_TRUE(std::filesystem::exists(ps)) << page.out.substr(0, 3000);
  EXPECT_TRUE(gs_accepts(ps)) << name;
  std::filesystem::current_path(build_dir);
  if (std::filesystem::exists(ps))
    std::filesystem::copy_file(ps, build_dir / ("map_fit_" + name + ".ps"),
                               std::filesystem::copy_options::overwrite_existing);
  return page;
}


// The projection choice: the switch on, then projection n through entry 14.
std::vector<std::string> projection(int n) {
  if (n == 15) return {"13", "1"};  // the start-up projection
  if (n == 22) return {"13", "1", "14", "22", "99", "99"};
  if (n == 3) return {"13", "1", "14", "3", "99", "99", "99", "99", "99"};
  return {"13", "1", "14", std::to_string(n), "99", "99", "99"};
}

// A 10 x 9 degree conic map: parallels 33 and 40, central meridian 25,
// origin 25 E 37 N, grid 33..42 N by 1, 20..30 E by 2.
const std::vector<std::string> kConic = {
    "13", "1", "14", "3", "99", "1", "25", "99", "1", "33", "99", "1", "40", "99", "1", "25",
    "2", "37", "99", "53", "10", "33 42 1", "20", "20 30 2", "99"};

void expect_inside(const Page& p) {
  for (const auto& [x, y] : p.vertices) {
    EXPECT_GE(x, kLeft - kTol);
    EXPECT_LE(x, kRight + kTol);
    EXPECT_GE(y, kBottom - kTol);
    EXPECT_LE(y, kTop + kTol);
  }
  for (const Label& l : p.labels) {
    SCOPED_TRACE(l.text);
    EXPECT_GE(l.box.x0, kLeft - kTol);
    EXPECT_LE(l.box.x1, kRight + kTol);
    EXPECT_GE(l.box.y0, kBottom - kTol);
    EXPECT_LE(l.box.y1, kTop + kTol);
  }
}

// The default grid (-80..80 by 10 both ways) fitted to the page whole: the
// sides of the window bulge beyond its corners in every projection here
// but Mercator, where the corners alone left 69 to 102 of the 442 vertices
// off the paper.  The drawing is fitted, not shrunk: its lower-left corner
// lies at (2, 2) cm and it reaches the right side or the top of the box,
// with the labels it draws (on Albers it spanned x 2.35 to 18.65 cm, room
// kept for labels left out).
TEST(MapFit, DefaultGridWholeOnThePage) {
  for (int n : {1, 3, 7, 13, 19, 22, 24, 25, 15}) {
    SCOPED_TRACE("projection " + std::to_string(n));
    const Page p = run(empty_map(projection(n)), "proj" + std::to_string(n));
    // every line's move and 4 samples, every tick; a curved line draws
    // points between its samples
    if (n == 15)
      ASSERT_EQ(p.vertices.size(), 442u) << p.out.substr(0, 3000);
    else
      ASSERT_GE(p.vertices.size(), 442u) << p.out.substr(0, 3000);
    expect_inside(p);
    const Box r = p.reach();
    EXPECT_NEAR(r.x0, kLeft, kReachTol);
    EXPECT_NEAR(r.y0, kBottom, kReachTol);
    EXPECT_TRUE(std::fabs(r.x1 - kRight) <= kTol || std::fabs(r.y1 - kTop) <= kTol)
        << "reaches x " << r.x1 << ", y " << r.y1;
  }
}

// The regional conic map keeps all 32 labels, each on the page; the default
// Mercator map stays below the information lines (its 80 degree parallel
// was at 28.0 cm, its top labels at 28.87 cm).
TEST(MapFit, LabelsOnThePageBelowTheInformationLines) {
  const Page c = run(empty_map(kConic), "conic");
  expect_inside(c);
  const std::vector<std::string> lon = {"30.0", "28.0", "26.0", "24.0", "22.0", "20.0"};
  std::vector<std::string> lat;
  for (int v = 33; v <= 42; ++v) lat.push_back(std::to_string(v) + ".0");
  auto texts = [&](int justif) {
    std::vector<std::string> s;
    for (const Label& l : c.side(justif)) s.push_back(l.text);
    return s;
  };
  EXPECT_EQ(c.labels.size(), 32u);
  EXPECT_EQ(texts(-10), lon);
  EXPECT_EQ(texts(-2), lon);
  EXPECT_EQ(texts(-5), lat);
  EXPECT_EQ(texts(-7), lat);

  const Page m = run(empty_map(projection(15)), "mercator");
  EXPECT_LE(m.reach().y1, kTop + kTol);
}

// examples/map.cmd: an X-Y grid whose labels stand 0.65 cm apart.  The rows
// are thinned (boxes 0.9 cm wide for "0.0", 1.2 for "-2.0", 1.5 for "-10.0",
// 0.15 cm kept between) to every n-th label from "0.0": every other one
// would put "-10.0" 1.30 cm after "-8.0" where 1.5 are needed, so every
// third, 1.95 cm apart, "9.0" to "-9.0".  The columns keep all 21 (0.5 cm
// high); every side keeps its 21 ticks.  The
// X-Y grid is fitted by the rule of the projected grid, labels included:
// 21.5 units (ticks of 0.5, labels 0.75 beyond) and 1.5 cm of labels on
// each side across 17 cm, 14 / 21.5 cm per unit, the fault at (0, 0) at
// paper (2 + 1.5 + 7, 2 + 0.5 + 7) = (10.5, 9.5) cm.
TEST(MapFit, ExampleRowsThinnedColumnsKept) {
  const std::filesystem::path ex = std::filesystem::path(QOR_SOURCE_DIR) / "examples";
  const Page p = run({"", "5000", "5001", "map.cmd"}, "example",
                     {ex / "map.cmd", ex / "map_faults.txt", ex / "map_tensors.txt"});
  const std::vector<std::string> row = {"9.0", "6.0", "3.0", "0.0", "-3.0", "-6.0", "-9.0"};
  for (int justif : {-10, -2}) {
    std::vector<std::string> got;
    for (const Label& l : p.side(justif)) got.push_back(l.text);
    EXPECT_EQ(got, row) << "justification " << justif;
  }
  EXPECT_EQ(p.side(-5).size(), 21u);
  EXPECT_EQ(p.side(-7).size(), 21u);
  // 21 lines of each kind (a move and 3 draws), 4 x 21 ticks (a move and 3)
  EXPECT_EQ(p.vertices.size(), 42u * 4u + 84u * 4u);
  ASSERT_FALSE(p.symbols.empty());
  const DeviceCall& first = p.symbols.front();
  float sx = 0.0f, sy = 0.0f;
  const std::size_t n = first.x.size() - 1;
  for (std::size_t k = 0; k < n; ++k) {
    sx += first.x[k];
    sy += first.y[k];
  }
  EXPECT_NEAR(sx / static_cast<float>(n) / kPt, 10.5f, 1e-3f);
  EXPECT_NEAR(sy / static_cast<float>(n) / kPt, 9.5f, 1e-3f);
  expect_inside(p);
}

// A tall X-Y grid (-10..10 by -10..30) stays below the information lines
// (it reached 28.33 cm, its labels 28.99 cm) and on the page (its west
// labels began at 0.01 cm): the whole drawing in x 2..19, y 2..26.5 cm,
// its lower-left corner at (2, 2) and its top at 26.5 cm.
TEST(MapFit, TallXYGridBelowTheInformationLines) {
  const Page p = run(empty_map({"53", "20", "-10 30 2", "99"}), "xy_tall");
  ASSERT_FALSE(p.vertices.empty()) << p.out.substr(0, 3000);
  expect_inside(p);
  const Box r = p.reach();
  EXPECT_NEAR(r.x0, kLeft, kTol);
  EXPECT_NEAR(r.y0, kBottom, kTol);
  EXPECT_NEAR(r.y1, kTop, kTol);
}

// Where meridians converge, labels are thinned so that none prints over
// another, of its own side or of another.  The south side is drawn first;
// its row is counted from its label at 0, which stands.  Labels are
// justified away from their ticks, so on these maps a side's labels need
// not share a justification.
TEST(MapFit, ConvergingLabelsApart) {
  for (int n : {24, 7}) {
    SCOPED_TRACE("projection " + std::to_string(n));
    const Page m = run(empty_map(projection(n)), n == 24 ? "mollweide" : "polar");
    ASSERT_FALSE(m.labels.empty());
    EXPECT_TRUE(std::any_of(m.labels.begin(), m.labels.end(),
                            [](const Label& l) { return l.text == "0.0"; }));
    for (std::size_t i = 0; i < m.labels.size(); ++i)
      for (std::size_t j = i + 1; j < m.labels.size(); ++j)
        EXPECT_FALSE(overlap(m.labels[i].box, m.labels[j].box))
            << m.labels[i].text << " and " << m.labels[j].text;
    EXPECT_LT(m.labels.size(), 4u * 17u) << "nothing thinned where the meridians meet";
  }
}

}  // namespace
}  // namespace qor::test
