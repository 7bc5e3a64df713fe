// The fault display's pages through the device recorder: the heading, the
// subplots of the stereonets and histograms, the Breddin diagrams, the
// angles against a coordinate, the refusal of a type without data; and the
// poles of the Crete faults against PROJ's Lambert azimuthal equal-area
// projection.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "displays/displays.hpp"
#include "faults/faults.hpp"
#include "histograms/histograms.hpp"
#include "math/math.hpp"
#include "plot/axes.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "plot/psfile_support.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "support/device_recorder.hpp"
#include "support/test_console.hpp"

namespace qor {
namespace {

constexpr float kPt = 28.35f;  // device points per cm
constexpr int kPlane400 = 2;   // data of plane400.txt

struct Cm {
  float x, y;
};

std::string data(const std::string& name) { return std::string(QOR_TEST_DATA_DIR) + "/faults/" + name; }

// Reader scripts of the test files (after main command 100).
std::string crete() { return "3\n1000\n" + data("crete_100_3.txt") + "\n99\n99\n"; }
std::string xyz313() { return "100\n313\n99\n2\n1000\n" + data("xyz313.txt") + "\n99\n99\n1000\n99\n"; }
std::string plane400() { return "100\n400\n99\n1\n1000\n" + data("plane400.txt") + "\n99\n99\n1000\n99\n"; }
std::string fps300() {
  return "100\n300\n99\n2\n1000\n" + data("fps300_one_plane.txt") + "\n99\n99\n1000\n99\n";
}

class FsDisplay : public test::InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    con_ = std::make_unique<test::TestConsole>("\n\n");
    trigoset();
    smaininfo2("qor", "35.2", "2013-06-24");
    scolortable(5);
    int id = 0;
    fstype(id, 5);
    sfs(5);
    fsread0(5);
    fsdisplay(5);
    sqorplot(5);
    sqoraxis(5);
    blkhst8 = Blkhst8{};
    sqorhst(5);
    int iproj = 0;
    sspro(iproj, 5);
    srepstereo0(5);
    iocom.ipause = 0;
    std::string name = "fs_test.ps";
    plinit(name, 2);
  }
  void TearDown() override {
    if (iocom.iplotopen == 1) {
      con_->set_keyboard("\n");
      plend();
    }
    con_.reset();
    InTempDir::TearDown();
  }

  void load(const std::string& script, int nfs) {
    con_->set_keyboard(script);
    const auto stop = test::run_to_stop([] { fsread0(0); });
    ASSERT_FALSE(stop.has_value()) << con_->out().substr(con_->out().size() > 4000 ? con_->out().size() - 4000 : 0);
    ASSERT_EQ(fsblk1.nfs, nfs) << con_->out().substr(con_->out().size() > 3000 ? con_->out().size() - 3000 : 0);
  }
  // One visit of the command; every page answer takes the page question.
  void run(const std::string& keys) {
    con_->set_keyboard(keys + "99\n");
    con_->clear();
    rec_.clear();
    const auto stop = test::run_to_stop([] { fsdisplay(0); });
    ASSERT_FALSE(stop.has_value()) << con_->out().substr(con_->out().size() > 4000 ? con_->out().size() - 4000 : 0);
  }
  std::vector<test::DeviceCall> texts(std::string_view s) const {
    std::vector<test::DeviceCall> out;
    for (const auto& c : rec_.of(test::DeviceCall::text))
      if (c.str == s) out.push_back(c);
    return out;
  }
  static Cm cm(const test::DeviceCall& c) { return {c.x[0] / kPt, c.y[0] / kPt}; }

  // The paper box of a box-form subplot.
  static void paper_box(int s, float& x0, float& y0, float& xl, float& yl) {
    int isub = s;
    ssubplot(isub, 1);
    float a = 0, b = 0, c = 0, d = 0;
    int ixy = 0;
    sus2cm3(x0, y0, xl, yl, a, b, c, d, ixy, 3);
  }
  // The box-form subplot (among first..last) whose paper box holds every
  // point of a call; 0 when none does.
  static int box_of(const test::DeviceCall& c, int first, int last) {
    for (int s = first; s <= last; ++s) {
      float x0 = 0, y0 = 0, xl = 0, yl = 0;
      paper_box(s, x0, y0, xl, yl);
      bool in = true;
      for (std::size_t i = 0; i < c.x.size() && in; ++i) {
        const float x = c.x[i] / kPt, y = c.y[i] / kPt;
        in = x >= x0 - 0.01f && x <= x0 + xl + 0.01f && y >= y0 - 0.01f && y <= y0 + yl + 0.01f;
      }
      if (in) return s;
    }
    return 0;
  }
  // The subplots, in drawing order, of the filled polygons (histogram bars
  // and rose sectors).
  std::vector<int> bar_subplots(int first, int last) const {
    std::vector<int> out;
    for (const auto& c : rec_.of(test::DeviceCall::polygon)) {
      const int s = box_of(c, first, last);
      if (s != 0 && (out.empty() || out.back() != s)) out.push_back(s);
    }
    return out;
  }
  // The subplots, in drawing order, of the primitive circles of stereonets:
  // closed lines of many points all at one distance from their middle,
  // centred on a subplot's user origin.
  std::vector<int> net_subplots() const {
    std::vector<Cm> centre(33);
    for (int s = 1; s <= 32; ++s) {
      int isub = s;
      ssubplot(isub, 1);
      float u = 0, v = 0, xc = 0, yc = 0;
      us2cm(&xc, &yc, &u, &v, 1);
      centre[static_cast<std::size_t>(s)] = {xc, yc};
    }
    std::vector<int> out;
    for (const auto& c : rec_.of(test::DeviceCall::line)) {
      if (c.x.size() < 50) continue;
      float x1 = c.x[0], x2 = c.x[0], y1 = c.y[0], y2 = c.y[0];
      for (std::size_t i = 0; i < c.x.size(); ++i) {
        x1 = std::min(x1, c.x[i]), x2 = std::max(x2, c.x[i]);
        y1 = std::min(y1, c.y[i]), y2 = std::max(y2, c.y[i]);
      }
      const float xm = (x1 + x2) / 2, ym = (y1 + y2) / 2, r = (x2 - x1) / 2;
      bool round = r > 10.0f;
      for (std::size_t i = 0; i < c.x.size() && round; ++i)
        round = std::abs(std::hypot(c.x[i] - xm, c.y[i] - ym) - r) < 0.01f * r;
      if (!round) continue;
      for (int s = 1; s <= 32; ++s) {
        const Cm& ce = centre[static_cast<std::size_t>(s)];
        if (s != 16 && std::abs(ce.x * kPt - xm) < 0.5f && std::abs(ce.y * kPt - ym) < 0.5f) {
          out.push_back(s);
          break;
        }
      }
    }
    return out;
  }

  std::unique_ptr<test::TestConsole> con_;
  test::DeviceRecorder rec_;
};

void expect_at(const std::vector<test::DeviceCall>& t, Cm want, int justif) {
  ASSERT_EQ(t.size(), 1u);
  EXPECT_NEAR(t[0].x[0] / kPt, want.x, 1e-3);
  EXPECT_NEAR(t[0].y[0] / kPt, want.y, 1e-3);
  EXPECT_EQ(t[0].justif, justif);
}

TEST_F(FsDisplay, PageHeading) {
  load(crete(), 38);
  run("100\n\n");
  // the count one heading line above the run and data lines, clear of them;
  // the Crete title takes two lines, and the count rises with the data
  // column, as far as the printable page lets it: the top of its box (0.72
  // of the 0.5 cm height) a point under 0.6 cm from the sheet's top
  const float sheet = 842.0f / 28.35f, point = 2.54f / 72.0f;
  expect_at(texts("Number of plotted data = 38"), {10.5f, sheet - 0.6f - 0.36f - point}, -2);
  expect_at(texts("input fault & slip data"), {10.5f, 26.5f}, -2);
  EXPECT_TRUE(texts("Initial = 1  Final = 38").empty()) << "whole range: no range line";
  bool run_line = false, data_line = false;
  for (const auto& c : rec_.of(test::DeviceCall::text)) {
    if (c.str.find("fsdisplay") != std::string::npos) {
      run_line = true;
      EXPECT_NEAR(c.x[0] / kPt, 19.0f, 1e-3) << c.str;
      EXPECT_EQ(c.justif, -3);
    }
    // the file name line, cut to 60 characters: the fixture's path depends
    // on where the checkout lies, so only the line's start is compared
    if (c.str.rfind("File name: ", 0) == 0 && c.justif == -1) {
      data_line = true;
      EXPECT_NEAR(c.x[0] / kPt, 2.0f, 1e-3) << c.str;
    }
  }
  EXPECT_TRUE(run_line) << "the run lines name the routine chain";
  EXPECT_TRUE(data_line);

  // a title on one line: the count stays at 28.5 cm; on more lines it
  // rises, level with the data column's first line (28.75 cm up for three
  // title lines) or just over it, and stands beside that line: still
  // centred on the page's middle where it starts a line height (0.25 cm)
  // right of the line's end, else moved right as far (the line ends at the
  // page's middle at the furthest)
  struct Title {
    const char* title;
    const char* type;
    float y;
  };
  const std::string count = "Number of plotted data = 38";
  const float w = text_width(count, 0.5f);
  const float top = sheet - 0.6f - 0.36f - point;
  const std::string three = "Located planes of the test area: three faults with their depths below the datum";
  const std::string title0 = fsblk2.titlefs, type0 = fsblk2.typfsnam(fsblk1.itypfs);
  for (const Title& t : {Title{"Normal faults of central Crete", "FAULT+SLIP", 28.5f},
                         Title{three.c_str(), "FAULT+SLIP", top},
                         Title{three.c_str(), "WWWWWWWWWWWWWWWWWWWWWWWWW", top}}) {
    SCOPED_TRACE(std::string(t.title) + " " + t.type);
    fsblk2.titlefs = t.title;
    fsblk2.typfsnam(fsblk1.itypfs) = t.type;
    run("100\n\n");
    const float end = std::min(2.0f + text_width(std::string("FAULT data type: ") + t.type, 0.25f), 10.5f);
    expect_at(texts(count), {t.y == top ? std::max(10.5f, end + 0.25f + 0.5f * w) : 10.5f, t.y}, -2);
    if (t.y == top) {
      const bool moved = end + 0.25f + 0.5f * w > 10.5f;
      EXPECT_EQ(moved, std::string(t.type) != "FAULT+SLIP") << "a wide first line moves it right";
    }
  }
  fsblk2.titlefs = title0;
  fsblk2.typfsnam(fsblk1.itypfs) = type0;

  // The large stereonet's "North" stands where the plane line does: the
  // line goes one text height higher, its box (0.7 of the height from the
  // baseline) clear of North's.
  for (const char* keys : {"110\n\n", "120\n\n", "121\n\n", "122\n\n"}) {
    SCOPED_TRACE(keys);
    run(keys);
    const auto plane = texts("input fault & slip data");
    std::vector<test::DeviceCall> north;  // the frame's label, padded to 15
    for (const auto& c : rec_.of(test::DeviceCall::text))
      if (c.str.rfind("North", 0) == 0) north.push_back(c);
    ASSERT_EQ(plane.size(), 1u);
    ASSERT_EQ(north.size(), 1u);
    expect_at(plane, {10.5f, 26.5f + plt2blk.textheight}, -2);
    EXPECT_GT(cm(plane[0]).y, cm(north[0]).y + 0.7f * north[0].height);
  }

  run("51\n5\n100\n\n");
  expect_at(texts("Initial = 5  Final = 38"), {10.5f, 27.5f}, -2);
  EXPECT_EQ(texts("Number of plotted data = 34").size(), 1u);

  load(xyz313(), 3);
  run("61\n2\n100\n\n");
  expect_at(texts("Both nodal planes together"), {10.5f, 26.5f}, -2);
  run("61\n3\n100\n\n");
  expect_at(texts("1st nodal plane"), {6.5f, 26.5f}, -2);
  expect_at(texts("2nd nodal plane"), {14.5f, 26.5f}, -2);

  // 400: the top box's X label stands where the plane line did
  run("61\n1\n57\n3\n400\n\n");
  const auto plane = texts("1st nodal plane");
  ASSERT_EQ(plane.size(), 1u);
  expect_at(plane, {10.5f, 26.5f + plt2blk.textheight}, -2);
  for (const auto& c : rec_.of(test::DeviceCall::text)) {
    if (c.angle != 0.0f || cm(c).y > 26.5f + 0.5f * plt2blk.textheight || cm(c).y < 25.0f) continue;
    SCOPED_TRACE(c.str);
    EXPECT_GT(cm(plane[0]).y, cm(c).y + 0.7f * c.height) << "the plane line clear of the texts under it";
  }
}

TEST_F(FsDisplay, StereonetSubplots) {
  struct Case {
    std::string what, keys;
    std::vector<int> nets;
  };
  load(crete(), 38);
  for (const Case& c : std::vector<Case>{
           {"Crete 100", "100\n\n", {3, 2, 1}},
           {"great circles skipped", "58\ny\n100\n\n", {2, 1}},
           {"101 after 58 no", "58\nn\n101\n\n", {3, 2, 1}},
           {"large stereonets", "110\n\n111\n\n112\n\n120\n\n121\n\n122\n\n", {18, 18, 18, 18, 18, 18}},
       }) {
    SCOPED_TRACE(c.what);
    run(c.keys);
    EXPECT_EQ(net_subplots(), c.nets);
  }
  load(plane400(), kPlane400);
  ASSERT_EQ(fsblk1.iaddrfs, 1);
  run("100\n\n");
  EXPECT_EQ(net_subplots(), (std::vector<int>{3, 2})) << "planes and poles; no slip net";
  run("122\n\n");
  EXPECT_TRUE(net_subplots().empty()) << "refused: a heading only";
  EXPECT_EQ(texts("Number of plotted data = " + std::to_string(fsblk1.nfs)).size(), 1u);

  load(xyz313(), 3);
  run("61\n3\n100\n\n");
  EXPECT_EQ(net_subplots(), (std::vector<int>{3, 2, 1, 6, 5, 4}));
  run("110\n\n");
  EXPECT_TRUE(net_subplots().empty());
  EXPECT_NE(con_->out().find(" SIDE BY SIDE PLOT NOT AVALAIBLE\n WITH THIS COMMAND\n ==> SKIPPING PLOT\n"),
            std::string::npos);
  EXPECT_TRUE(rec_.calls.empty()) << "no page";
}

TEST_F(FsDisplay, HistogramSubplots) {
  struct Case {
    std::string what, keys;
    std::vector<int> subs;
  };
  load(crete(), 38);
  for (const Case& c : std::vector<Case>{
           {"101", "101\n\n", {12, 11, 10}},
           {"110", "110\n\n", {7, 10}},
           {"111", "111\n\n", {7, 10}},
           {"112", "112\n\n", {7, 10}},
           {"300", "300\n\n", {12, 11, 10}},
           {"301", "301\n\n", {12, 11}},
           {"302", "302\n\n", {12, 11, 10, 9, 8}},
           {"303", "303\n\n", {7, 10}},
           {"roses 300", "35\nn\n300\n\n", {12, 11, 10}},
           {"stereonets only", "35\ny\n120\n\n", {}},
       }) {
    SCOPED_TRACE(c.what);
    run(c.keys);
    EXPECT_EQ(bar_subplots(7, 12), c.subs);
  }
  EXPECT_EQ(blkhst8.labelhst0(5, qorhisblk.ihstaz).substr(0, 6), "Strike");
  run("301\n\n");
  EXPECT_EQ(blkhst8.labelhst0(5, qorhisblk.ihstaz).substr(0, 5), "Trend") << "kept after 301";
  EXPECT_EQ(blkhst8.labelhst0(5, qorhisblk.ihstpl).substr(0, 6), "Plunge");

  load(xyz313(), 3);
  run("61\n2\n300\n\n");
  EXPECT_EQ(blkhst8.ntothst0(qorhisblk.ihstaz), 6) << "both nodal planes counted";
  run("61\n3\n300\n\n");
  EXPECT_EQ(bar_subplots(7, 12), (std::vector<int>{9, 12, 8, 11, 7, 10})) << "each plane drawn before the next is filled";
  EXPECT_EQ(blkhst8.ntothst0(qorhisblk.ihstaz), 3);
  run("301\n\n");
  EXPECT_EQ(bar_subplots(7, 12), (std::vector<int>{9, 8, 12, 11}));
  run("61\n1\n35\nn\n33\ny\n401\n\n");
  EXPECT_EQ(bar_subplots(13, 15), (std::vector<int>{15, 14, 13}));
  for (int h : {qorhisblk.ihstx, qorhisblk.ihsty, qorhisblk.ihstz}) EXPECT_EQ(blkhst8.ipltypehst0(h), 1);
  EXPECT_EQ(con_->out().find("Histogram number"), std::string::npos) << "401 lists nothing";
}

// Dips drawn with their area-weighted copy: both listed, dip first; the
// weighted one drawn first, both on its y range.
TEST_F(FsDisplay, CompensatedDips) {
  load(crete(), 38);
  run("33\ny\n34\ny\n300\n\n");
  const std::string out = con_->out();
  std::vector<std::string> listed;
  for (std::size_t p = out.find("Histogram number   ="); p != std::string::npos;
       p = out.find("Histogram number   =", p + 1))
    listed.push_back(out.substr(p + 20, out.find('\n', p) - p - 20));
  ASSERT_EQ(listed.size(), 4u) << out;
  const int order[4] = {qorhisblk.ihstaz, qorhisblk.ihstdip, qorhisblk.ihstdipw, qorhisblk.ihstrak};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(std::stoi(listed[static_cast<std::size_t>(k)]), order[k]);
  EXPECT_EQ(blkhst8.itypehst0(qorhisblk.ihstdipw), 12);
  EXPECT_EQ(blkhst8.ymaxhst0(qorhisblk.ihstdip), blkhst8.ymaxhst0(qorhisblk.ihstdipw));
  EXPECT_EQ(blkhst8.yminhst0(qorhisblk.ihstdip), blkhst8.yminhst0(qorhisblk.ihstdipw));
  EXPECT_EQ(bar_subplots(7, 12), (std::vector<int>{12, 11, 10}));
}

TEST_F(FsDisplay, SlipColumnsOnlyInTheRange) {
  load(crete(), 38);
  for (int i = 1; i <= 38; ++i) fsblk1.rfs(i, 10) = fsblk1.rfs(i, 11) = -999.0f;
  run("51\n2\n52\n37\n112\n\n");
  for (int i = 1; i <= 38; ++i) {
    SCOPED_TRACE(i);
    const bool in = i >= 2 && i <= 37;
    EXPECT_EQ(fsblk1.rfs(i, 10) == -999.0f, !in);
    EXPECT_EQ(fsblk1.rfs(i, 11) == -999.0f, !in);
  }
}

// Strikes and dips of the raw Crete file: the strike turned by 180 degrees
// when the dip quadrant is not to the right of it.
void raw_crete(std::vector<float>& strikes, std::vector<float>& dips) {
  std::ifstream in(data("crete_normal_faults.txt"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream is(line);
    std::string s, d;
    is >> s >> d;
    float strike = std::stof(s);
    const float dip = std::stof(d.substr(0, d.size() - 1));
    const char q = d.back();
    const float qaz = q == 'N' ? 0.0f : q == 'E' ? 90.0f : q == 'S' ? 180.0f : 270.0f;
    float diff = std::fmod(qaz - (strike + 90.0f) + 540.0f, 360.0f) - 180.0f;
    if (std::abs(diff) > 90.0f) strike += 180.0f;
    strikes.push_back(std::fmod(strike, 360.0f));
    dips.push_back(dip);
  }
}

// Roses: each sector spans its bin (strikes clockwise from north, dips
// clockwise from east) out to the count of the raw file in that bin.
TEST_F(FsDisplay, RoseSectorsOfCrete) {
  std::vector<float> strikes, dips;
  raw_crete(strikes, dips);
  ASSERT_EQ(strikes.size(), 38u);
  load(crete(), 38);
  run("35\nn\n300\n\n");
  struct Rose {
    int subplot;
    const std::vector<float>* values;
    bool from_north;
  };
  for (const Rose& r : {Rose{12, &strikes, true}, Rose{11, &dips, false}}) {
    SCOPED_TRACE(r.subplot);
    int total = 0, sectors = 0;
    for (const auto& c : rec_.of(test::DeviceCall::polygon)) {
      if (box_of(c, 7, 12) != r.subplot) continue;
      int isub = r.subplot;
      ssubplot(isub, 1);
      std::vector<float> ux(c.x.size()), uy(c.x.size());
      for (std::size_t i = 0; i < c.x.size(); ++i) {
        ux[i] = c.x[i] / kPt, uy[i] = c.y[i] / kPt;
        cm2us(&ux[i], &uy[i], &ux[i], &uy[i], 1);
      }
      float rmax = 0;
      for (std::size_t i = 0; i < ux.size(); ++i) rmax = std::max(rmax, std::hypot(ux[i], uy[i]));
      if (rmax < 0.5f) continue;
      std::vector<float> ang;
      for (std::size_t i = 0; i < ux.size(); ++i) {
        if (std::abs(std::hypot(ux[i], uy[i]) - rmax) > 1e-3f * rmax) continue;
        float a = r.from_north ? deg(std::atan2(ux[i], uy[i])) : deg(std::atan2(-uy[i], ux[i]));
        if (a < -1e-3f) a += 360.0f;
        ang.push_back(a);
      }
      ASSERT_EQ(ang.size(), 2u);
      float lo = std::min(ang[0], ang[1]), hi = std::max(ang[0], ang[1]);
      if (hi - lo > 180.0f) std::swap(lo, hi), hi += 360.0f;  // the bin across north
      const int n = static_cast<int>(std::lround(rmax));
      EXPECT_NEAR(rmax, static_cast<float>(n), 1e-3f);
      int strict = 0, closed = 0;
      for (float v : *r.values) {
        if (v > lo + 1e-3f && v < hi - 1e-3f) ++strict;
        if (v >= lo - 1e-3f && v <= hi + 1e-3f) ++closed;
      }
      EXPECT_GE(n, strict) << lo << " to " << hi;
      EXPECT_LE(n, closed) << lo << " to " << hi;
      total += n;
      ++sectors;
    }
    EXPECT_EQ(total, 38);
    EXPECT_GT(sectors, 3);
  }
}

// The poles of the Crete faults on the large net of 121 against PROJ.
TEST_F(FsDisplay, CretePolesAgainstProj) {
  load(crete(), 38);
  run("121\n\n");
  std::ifstream in(data("crete_poles_laea.txt"));
  std::string line;
  int id = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream is(line);
    float lon = 0, lat = 0, x = 0, y = 0;
    is >> lon >> lat >> x >> y;
    ++id;
    SCOPED_TRACE(id);
    const auto t = texts(std::to_string(id));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR((t[0].x[0] / kPt - 10.5f) / 7.0f, x, 1e-4);
    EXPECT_NEAR((t[0].y[0] / kPt - 18.5f) / 7.0f, y, 1e-4);
  }
  EXPECT_EQ(id, 38);
}

}  // namespace
}  // namespace qor

namespace qor {
namespace {

// One fault of type 100 (strike, dip, rake in degrees), id 7.
void one_fault(float strike, float dip, float rake) {
  int id = 100;
  fstype(id, 1);
  Fsblk1& b = fsblk1;
  b.nfs = 1;
  b.rfs(1, b.jfsacol(b.ivazi(1))) = rad(strike);
  b.rfs(1, b.jfsacol(b.ivdip(1))) = rad(dip);
  b.rfs(1, b.jfsacol(b.ivrak(1))) = rad(rake);
  b.ifs(1, b.jfsacol(b.ividfs)) = 7;
  fsblk2.titlefs = "one fault";
  fsblk2.finamfs = "none";
}

// A point of box 1 in subplot 21 back in degrees of its axes.
void breddin_point(const test::DeviceCall& t, float& xdeg, float& ydeg) {
  int isub = 21;
  ssubplot(isub, 1);
  float x0 = 0, y0 = 0, xl = 0, yl = 0, a = 0, b = 0, c = 0, d = 0;
  int ixy = 0;
  sus2cm3(x0, y0, xl, yl, a, b, c, d, ixy, 3);
  g1axbd(a, b, 9);
  g1axbd(c, d, 12);
  xdeg = deg(a + (t.x[0] / kPt - x0) / xl * (b - a));
  ydeg = deg(c + (t.y[0] / kPt - y0) / yl * (d - c));
}

TEST_F(FsDisplay, BreddinPoints) {
  struct Case {
    float azsh1;
    int answer;
    float strike, dip, rake;
    float x, y;  // degrees on the axes
    int entry;   // symbol entry of plane set 1
  };
  const Case cases[] = {
      {0, 200, 200, 60, -90, 20, -90, 8},   {0, 200, 20, 60, -90, 20, -90, 7},
      {30, 200, 200, 60, -90, 170, -90, 7}, {30, 200, 20, 60, -90, 170, -90, 8},
      {0, 201, 20, 60, -90, 20, -90, 7},    {0, 201, 20, 60, -45, 20, -63.435f, 7},
      {0, 201, 20, 30, 120, 20, 116.565f, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.answer) + " strike " + std::to_string(c.strike) + " rake " +
                 std::to_string(c.rake) + " azsh1 " + std::to_string(c.azsh1));
    one_fault(c.strike, c.dip, c.rake);
    std::ostringstream az;
    az << c.azsh1;
    run("54\n" + az.str() + "\n" + std::to_string(c.answer) + "\n\n");
    const auto t = texts("7");
    ASSERT_EQ(t.size(), 1u);
    float x = 0, y = 0;
    breddin_point(t[0], x, y);
    EXPECT_NEAR(x, c.x, 2e-3);
    EXPECT_NEAR(y, c.y, 2e-3);
    EXPECT_EQ(texts("N = 1").size(), 1u);

    // the symbol drawn just before the id is that of the entry
    std::size_t k = 0;
    while (!(rec_.calls[k].kind == test::DeviceCall::text && rec_.calls[k].str == "7")) ++k;
    ASSERT_GT(k, 0u);
    const test::DeviceCall drawn = rec_.calls[k - 1];
    int isymb = fsblk1.isymbfs(c.entry, 1);
    ssymboltype(isymb, 1);
    int isub = 21;
    ssubplot(isub, 1);
    float ux = t[0].x[0] / kPt, uy = t[0].y[0] / kPt;
    cm2us(&ux, &uy, &ux, &uy, 1);
    rec_.clear();
    ussymbol(&ux, &uy, 1);
    ASSERT_FALSE(rec_.calls.empty());
    const test::DeviceCall& ref = rec_.calls.back();
    EXPECT_EQ(drawn.kind, ref.kind);
    ASSERT_EQ(drawn.x.size(), ref.x.size());
    for (std::size_t i = 0; i < ref.x.size(); ++i) EXPECT_NEAR(drawn.x[i], ref.x[i], 0.05f);
  }
  std::string lab;
  s1axlabel(lab, 9, 3);
  EXPECT_EQ(rtrim(lab), "Strike relative to 0.00 North");
  s1axlabel(lab, 12, 3);
  EXPECT_EQ(rtrim(lab), "Rake Guide");
  run("54\n30\n200\n\n");
  s1axlabel(lab, 9, 3);
  EXPECT_EQ(rtrim(lab), "Strike relative to 30.00 North");
}

TEST_F(FsDisplay, BreddinCountAndCoordinateBoxes) {
  load(fps300(), 3);
  run("61\n2\n200\n\n");
  expect_at(texts("N = 6"), {10.5f, 25.0f}, -2);

  load(xyz313(), 3);
  run("201\n\n");
  run("61\n1\n57\n1\n400\n\n");
  std::string lab;
  s1axlabel(lab, 12, 3);
  EXPECT_EQ(rtrim(lab), "Rake") << "400 sets the rake label back";
  int ix = 0, iy = 0;
  s1bx2ax(ix, iy, 1, 3);
  EXPECT_EQ(ix, 13);
  std::vector<int> boxes;
  for (const auto& c : rec_.of(test::DeviceCall::text)) {
    if (c.str != "1" && c.str != "2" && c.str != "3") continue;
    if (std::abs(c.height - 0.6f * plt2blk.symbsize) > 1e-5f || c.justif != -6) continue;
    const int s = box_of(c, 13, 15);
    if (s != 0) boxes.push_back(s);
  }
  EXPECT_EQ(boxes, (std::vector<int>{15, 15, 15, 14, 14, 14, 13, 13, 13})) << "ids beside every point";
}

// A type set with no data: plot answers refused without a page; the range
// answers meet the empty range.
// ------------------------------------------------------------ counts

// A plane in whole degrees: its strike (dip to the right of it) and dip.
struct Plane {
  int strike, dip;
};

// The planes of a tabular file of the Crete layout (strike, dip, dip
// quadrant letter, ...): the strike is turned by 180 degrees where the dip
// quadrant lies left of the given strike.
std::vector<Plane> crete_planes(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  std::vector<Plane> out;
  constexpr double kPi = 3.14159265358979323846;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    double strike = 0, dip = 0;
    std::string quadrant;
    if (!(fields >> strike >> dip >> quadrant)) continue;
    const char q = quadrant.at(1);
    // the component of the dip direction strike + 90 toward the quadrant
    const double d = (strike + 90.0) * kPi / 180.0;
    const double toward = q == 'N' ? std::cos(d) : q == 'S' ? -std::cos(d) : q == 'E' ? std::sin(d) : -std::sin(d);
    EXPECT_GT(std::fabs(toward), 1e-6) << line;
    const int s = static_cast<int>(strike) + (toward > 0 ? 0 : 180);
    out.push_back({s % 360, static_cast<int>(dip)});
  }
  return out;
}

// The count of whole value v in each bin of histogram h, by the bin bounds
// of its axis (a value on an edge in the upper bin, the top edge in the last).
std::vector<int> expected_counts(int h, const std::vector<int>& values) {
  const int ix = blkhst8.ixhst0(h);
  const int nb = blkhst8.nbinhst0(ix);
  std::vector<int> n(static_cast<std::size_t>(nb), 0);
  for (int v : values) {
    int k = nb;
    for (int i = 1; i <= nb; ++i) {
      if (static_cast<double>(v) < static_cast<double>(blkhst8.xbndhst0(i, ix))) {
        k = i;
        break;
      }
    }
    ++n[static_cast<std::size_t>(k - 1)];
  }
  return n;
}

std::vector<int> stored_counts(int h) {
  std::vector<int> n;
  for (int i = 1; i <= blkhst8.nbinhst0(blkhst8.ixhst0(h)); ++i) n.push_back(blkhst8.nycthst0(i, h));
  return n;
}

// Whole degrees stored in single-precision radians come back a little
// below their value for most angles (10 as 9.99999); the strike and dip
// histograms of answer 300 count them in their own bin all the same.  Data:
// the Crete faults (tabular, strike and dip quadrant); 17 planes dipping 5
// to 85 toward 100 (strike 10); 200 planes of whole dip directions and dips
// 1 to 90 (both read as dip and dip direction: strike = dip direction - 90).
TEST_F(FsDisplay, WholeDegreesAreCountedInTheirOwnBin) {
  std::vector<Plane> kin, spread;
  std::ofstream kin_file("kin.txt"), spread_file("spread.txt");
  for (int dip = 5; dip <= 85; dip += 5) {
    kin_file << dip << ",100\n";
    kin.push_back({10, dip});
  }
  for (int k = 0; k < 200; ++k) {
    const int ddir = (k * 47) % 360, dip = 1 + (k * 13) % 90;
    spread_file << dip << "," << ddir << "\n";
    spread.push_back({(ddir + 270) % 360, dip});
  }
  kin_file.close();
  spread_file.close();
  auto dip_ddir = [](const std::string& file) {
    return "100\n400\n99\n2\n1000\n" + file + "\n110\n0\n120\n0\n130\n0\n99\n\n\n\n99\n1000\n\n99\n";
  };
  struct Case {
    std::string why, script;
    std::vector<Plane> planes;
  };
  const Case cases[] = {
      {"Crete", crete(), crete_planes(data("crete_100_3.txt"))},
      {"17 planes of strike 10", dip_ddir("kin.txt"), kin},
      {"200 planes", dip_ddir("spread.txt"), spread},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    load(c.script, static_cast<int>(c.planes.size()));
    run("33\ny\n300\n\n");
    std::vector<int> strikes, dips;
    for (const Plane& p : c.planes) {
      strikes.push_back(p.strike);
      dips.push_back(p.dip);
    }
    EXPECT_EQ(stored_counts(qorhisblk.ihstaz), expected_counts(qorhisblk.ihstaz, strikes)) << "strikes";
    EXPECT_EQ(stored_counts(qorhisblk.ihstdip), expected_counts(qorhisblk.ihstdip, dips)) << "dips";
  }
  // the report of the 17 planes, as a user reads it: all strikes in 10-15
  load(dip_ddir("kin.txt"), 17);
  run("33\ny\n300\n\n");
  EXPECT_NE(con_->out().find("\n     10.000\t    15.000\t      17\n"), std::string::npos);
  EXPECT_NE(con_->out().find("\n      0.000\t     5.000\t       0\n"), std::string::npos);
}

TEST_F(FsDisplay, TypeWithoutData) {
  con_->set_keyboard("\n");
  plend();
  int id = 100;
  fstype(id, 1);
  ASSERT_EQ(fsblk1.nfs, 0);
  run("100\n300\n");
  const std::string out = con_->out();
  EXPECT_NE(out.find(" Command   =    100\n Data name = FAULT+SLIP               \n Data ID   =    100\n"
                     " NO FAULT DATA TO PLOT\n ==> SKIPPING PLOT\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(iocom.iplotopen, 0) << "no plot file opened";
  EXPECT_TRUE(rec_.calls.empty());
  run("51\n52\n");
  const std::string ranges = con_->out();
  std::size_t n = 0;
  for (std::size_t p = ranges.find("==> EMPTY RANGE, NO QUESTION"); p != std::string::npos;
       p = ranges.find("==> EMPTY RANGE, NO QUESTION", p + 1))
    ++n;
  EXPECT_EQ(n, 2u) << ranges;
  EXPECT_NE(ranges.find(" nb of data to display:      0\n"), std::string::npos) << "the range stays empty";
}

}  // namespace
}  // namespace qor
