// The beach-ball command: its start-up pass, its menu, the pages of a run
// (layout, texts, run information), the drawing of one datum, and the
// dialogues of its commands, on the device recorder.  Expected positions
// are PROJ's: proj +proj=laea +lat_0=-90 +R=0.7071067811865476 of
// (azimuth, -plunge) gives the net point (x east, y north) of projection 4.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "displays/beachball_fixture.hpp"
#include "shell/text.hpp"

namespace qor {
namespace {

using namespace test;

int count(const std::string& text, const std::string& needle) {
  int n = 0;
  for (std::size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1)) ++n;
  return n;
}

// Middle of the bounding box of a call, cm.
Cm box_middle(const DeviceCall& c) {
  const auto [x0, x1] = std::minmax_element(c.x.begin(), c.x.end());
  const auto [y0, y1] = std::minmax_element(c.y.begin(), c.y.end());
  return {(static_cast<double>(*x0) + static_cast<double>(*x1)) / 2.0 / kCmPt,
          (static_cast<double>(*y0) + static_cast<double>(*y1)) / 2.0 / kCmPt};
}

// The 200-point frame circles, in drawing order.
std::vector<DeviceCall> frames(const std::vector<DeviceCall>& lines) {
  std::vector<DeviceCall> f;
  for (const auto& c : lines)
    if (c.x.size() == 200) f.push_back(c);
  return f;
}

// Pages of a PostScript file, as Ghostscript's bbox device counts them.
int gs_pages(const std::string& file) { return count(gs_bbox(file), "%%BoundingBox"); }

// Datum 1: plane 30/60/45 and its auxiliary plane 273.43/52.24/140.77 (degrees).
Fps planes(int n, std::size_t nmax = 0) {
  Fps d;
  for (int i = 1; i <= n; ++i) {
    if (i == 1) {
      d.add(30.0f, 60.0f, 45.0f, 273.43f, 52.24f, 140.77f, "1");
    } else {
      const float a = static_cast<float>(17 * i % 360);
      d.add(a, 50.0f, -90.0f, a + 180.0f, 40.0f, -90.0f, std::to_string(i));
    }
  }
  while (d.az1.size() < nmax) d.add(0, 0, 0, 0, 0, 0, "");
  return d;
}

TEST_F(BeachBall, StartupPassSetsItsDefaultsOnly) {
  const std::vector<float> none(1, 0.0f);
  const std::vector<std::string> nolabel(1, "");
  const int level = runinfo2com.routlevel;
  fpsbchbll(none, none, none, none, none, none, nolabel, 1, 1, 32, 0, 5);
  EXPECT_EQ(con.out(), lines({" @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
                              " @ subroutine fpsbchbll  ",
                              " @=================================================",
                              " INITIALIZING FPS PLOT PARAMETERS"}));
  EXPECT_EQ(runinfo2com.routlevel, level);
  EXPECT_TRUE(rec->calls.empty());
}

TEST_F(BeachBall, TwentyOneDataMakeTwoPages) {
  // nmax 3000 as the fault display passes it; the file opens at 1000 (two
  // lines), page 2 asks newpage (one line).
  const Fps d = planes(21, 3000);
  run(d, "1000\n\n\n\n99\n", 1, 3000, 21);
  const std::string out = con.out();
  for (const char* l : {" maximum nb of data =   3000\n", " current nb of data =     21\n",
                        " angles in radians  : F\n", " plot file name: fps_bb.ps           \n",
                        " RUN = PLOT FPS .............1000\n"})
    EXPECT_EQ(count(out, l), 2) << l;
  const std::string p1 = " PLOTTING " + padded("Page 1/2", 35) + "\n";
  const std::string d1 = " " + padded("Data 1 -> 20", 35) + "\n";
  const std::string p2 = " PLOTTING " + padded("Page 2/2", 35) + "\n";
  const std::string d2 = " " + padded("Data 21 -> 21", 35) + "\n";
  const std::size_t a = out.find(p1 + d1), b = out.find(p2 + d2);
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  const std::size_t q = out.find("IT IS SUGGESTED TO CLEAR THE PLOT");
  EXPECT_TRUE(a < q && q < b) << "newpage only between the pages";
  EXPECT_EQ(count(out, "IT IS SUGGESTED TO CLEAR THE PLOT"), 1);
  // the run's own fill-style reset, once, after the opening's
  EXPECT_EQ(
      count(out.substr(out.find("INITIALISING SYMBOL TYPE")), "INITIALISING FILL STYLE TO: filled"),
      1);
  EXPECT_EQ(runinfo2com.infocode, 2);

  // nets: columns from the bottom up, 4.5 cm apart, radius 1.5 cm
  const auto f = frames(of(DeviceCall::line));
  ASSERT_EQ(f.size(), 21u);
  const auto texts = of(DeviceCall::text);
  std::vector<DeviceCall> labels;
  for (const auto& t : texts)
    if (t.justif == -6) labels.push_back(t);
  ASSERT_EQ(labels.size(), 21u);
  for (int i = 1; i <= 21; ++i) {
    SCOPED_TRACE("datum " + std::to_string(i));
    const int k = (i - 1) % 20;
    const double x = 4.0 + 4.5 * (k / 5), y = 4.0 + 4.5 * (k % 5);
    const Cm m = box_middle(f[static_cast<std::size_t>(i - 1)]);
    EXPECT_NEAR(m.x, x, 1e-3);
    EXPECT_NEAR(m.y, y, 1e-3);
    const auto& fx = f[static_cast<std::size_t>(i - 1)].x;
    EXPECT_NEAR(static_cast<double>(*std::max_element(fx.begin(), fx.end())) / kCmPt - x, 1.5,
                1e-3);
    const DeviceCall& l = labels[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(l.str, std::to_string(i));
    EXPECT_NEAR(cm_of(l, 0).x, x, 1e-3);
    EXPECT_NEAR(cm_of(l, 0).y, y - 1.8, 1e-3);
    EXPECT_FLOAT_EQ(l.height, 0.4f);
  }
  // page lines and run lines of page 1
  auto at = [&](const std::string& s) {
    for (const auto& t : texts)
      if (rtrim(t.str) == s) return t;
    ADD_FAILURE() << "no text " << s;
    return DeviceCall{};
  };
  const DeviceCall pg = at("Page 1/2"), dt = at("Data 1 -> 20");
  EXPECT_NEAR(cm_of(pg, 0).x, 2.0, 1e-4);
  EXPECT_NEAR(cm_of(pg, 0).y, 28.0, 1e-4);
  EXPECT_NEAR(cm_of(dt, 0).y, 27.7, 1e-4);
  EXPECT_EQ(pg.justif, -1);
  EXPECT_FLOAT_EQ(pg.height, 0.2f);
  EXPECT_EQ(texts.front().justif, -2);
  EXPECT_NEAR(cm_of(texts.front(), 0).x, 10.5, 1e-4);
  EXPECT_NEAR(cm_of(texts.front(), 0).y, 28.0, 1e-4);
  for (const auto& t : texts) EXPECT_EQ(t.str.find("Command"), std::string::npos) << t.str;

  con.set_keyboard("\n");
  plend();
  EXPECT_EQ(gs_pages("fps_bb.ps"), 2);
  EXPECT_TRUE(gs_accepts(dir_ / "fps_bb.ps"));
}

TEST_F(BeachBall, RunInformationCodeDuringAndAfterARun) {
  struct Case {
    int code;
    bool by_line;  // the user and host line
    const char* why;
  };
  const Case cases[] = {{0, true, "code 0: run as 1"},
                        {1, true, "code 1 stays"},
                        {2, false, "code 2: run as 3"},
                        {3, false, "code 3 stays"}};
  const Fps d = planes(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    int code = c.code;
    swpinfo(code, 1);
    rec->clear();
    run(d, iocom.iplotopen == 1 ? "1000\n\n99\n" : "1000\n\n\n99\n");
    bool by = false;
    for (const auto& t : of(DeviceCall::text)) {
      EXPECT_EQ(t.str.find("Command"), std::string::npos) << t.str;
      if (t.str.rfind("by ", 0) == 0) by = true;
    }
    EXPECT_EQ(by, c.by_line);
    EXPECT_EQ(runinfo2com.infocode, c.code);
  }
}

TEST_F(BeachBall, OneDatumInDrawingOrder) {
  // frame, label, two 40-point great circles, then P, B, T of plane 1 and of
  // plane 2; a filled symbol is a polygon, a hollow one a line.
  run(planes(1), "1000\n\n\n99\n");
  std::vector<DeviceCall> draw;
  for (const auto& c : rec->calls)
    if (c.kind == DeviceCall::polygon || (c.kind == DeviceCall::line && c.x.size() != 2) ||
        (c.kind == DeviceCall::text && c.justif == -6))
      draw.push_back(c);
  ASSERT_EQ(draw.size(), 10u);
  EXPECT_EQ(draw[0].x.size(), 200u);
  EXPECT_EQ(draw[1].str, "1");
  EXPECT_EQ(draw[2].x.size(), 40u);
  EXPECT_EQ(draw[3].x.size(), 40u);
  struct Sym {
    DeviceCall::Kind kind;
    double x, y;  // net units, from proj (see the head of this file)
    const char* why;
  };
  const Sym p{DeviceCall::line, 0.47826, -0.83172, "P 150.10/4.56"};
  const Sym b{DeviceCall::line, 0.51961, 0.34301, "B 56.57/37.76"};
  const Sym t{DeviceCall::line, -0.42177, -0.18840, "T 245.93/51.87"};
  const Sym want[6] = {{DeviceCall::polygon, p.x, p.y, "plane 1: P upward, alternate -1"}, b, t, p,
                       {DeviceCall::polygon, b.x, b.y, "plane 2: B upward, alternate -4"}, t};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(want[i].why);
    const DeviceCall& c = draw[static_cast<std::size_t>(4 + i)];
    EXPECT_EQ(c.kind, want[i].kind);
    const Cm m = outline_centre(c);
    EXPECT_NEAR((m.x - 4.0) / 1.5, want[i].x, 1e-3);
    EXPECT_NEAR((m.y - 4.0) / 1.5, want[i].y, 1e-3);
  }
  EXPECT_EQ(draw[4].x.size(), draw[7].x.size()) << "P: circles of both senses";
  EXPECT_EQ(draw[5].x.size(), draw[8].x.size()) << "B: squares of both senses";
}

TEST_F(BeachBall, NoDataOpensTheFileAndDrawsNothing) {
  run(planes(0, 5), "1000\n\n\n99\n", 1, 5, 0);
  EXPECT_EQ(iocom.iplotopen, 1);
  EXPECT_EQ(con.out().find("PLOTTING"), std::string::npos);
  EXPECT_TRUE(rec->calls.empty());
  EXPECT_EQ(runinfo2com.infocode, 2);
}

TEST_F(BeachBall, DegreesAndRadiansDrawTheSame) {
  const Fps deg = planes(3);
  Fps rad_ = deg;
  for (auto* v : {&rad_.az1, &rad_.dip1, &rad_.rak1, &rad_.az2, &rad_.dip2, &rad_.rak2})
    for (float& a : *v)
      a = static_cast<float>(static_cast<double>(a) * 3.14159265358979323846 / 180.0);
  run(deg, "1000\n\n\n99\n", 1);
  EXPECT_NE(con.out().find(" angles in radians  : F\n"), std::string::npos);
  const auto calls_deg = rec->calls;
  rec->clear();
  con.clear();
  run(rad_, "1000\n\n99\n", 0);
  EXPECT_NE(con.out().find(" angles in radians  : T\n"), std::string::npos);
  const auto& calls_rad = rec->calls;
  ASSERT_EQ(calls_rad.size(), calls_deg.size());
  constexpr double kTol = 1e-5 * 1.5 * kCmPt;  // 1e-5 net units in device points
  for (std::size_t i = 0; i < calls_rad.size(); ++i) {
    ASSERT_EQ(calls_rad[i].x.size(), calls_deg[i].x.size()) << i;
    if (calls_rad[i].str.rfind("Run on", 0) == 0) continue;
    for (std::size_t k = 0; k < calls_rad[i].x.size(); ++k) {
      EXPECT_NEAR(calls_rad[i].x[k], calls_deg[i].x[k], kTol) << i;
      EXPECT_NEAR(calls_rad[i].y[k], calls_deg[i].y[k], kTol) << i;
    }
  }
}

TEST_F(BeachBall, SymbolCommandFramesEachAxisAndSetsItsPair) {
  // P becomes (101, 101): radial arrows; B and T confirmed as they are.
  run(planes(1), "310\n10\n101\n20\n101\n99\n99\n99\n1000\n\n\n99\n");
  const std::string out = con.out();
  const std::string colons = " " + std::string(43, ':') + "\n";
  for (const char* a : {"P", "B", "T"}) {
    const std::string frame =
        colons + " " + padded(std::string("choose symbols for ") + a, 35) + "\n" + colons;
    const std::size_t at = out.find(frame);
    ASSERT_NE(at, std::string::npos) << a;
    // then the pair menu in its edit-only form
    const std::string menu = " " + std::string(50, '@') + "\n @ subroutine sdspaxsymb \n";
    EXPECT_EQ(out.compare(at + frame.size(), menu.size(), menu), 0) << a;
    EXPECT_LT(out.find(" set up:\n", at), out.find(" EXIT", at)) << a;
  }
  // arrows: a shaft and a head per P, at the P point, none of them circles
  std::vector<DeviceCall> circles;
  for (const auto& c : of(DeviceCall::line))
    if (c.x.size() == 20) circles.push_back(c);
  for (const auto& c : of(DeviceCall::polygon))
    if (c.x.size() == 20) circles.push_back(c);
  EXPECT_TRUE(circles.empty());
  int shafts_at_p = 0;
  for (const auto& c : of(DeviceCall::line))
    if (c.x.size() == 2 && std::hypot((cm_of(c, 0).x - 4.0) / 1.5 - 0.47826,
                                      (cm_of(c, 0).y - 4.0) / 1.5 + 0.83172) < 1e-3)
      ++shafts_at_p;
  EXPECT_EQ(shafts_at_p, 2);
}

TEST_F(BeachBall, PlacementTakenAfterARunMovesTheNextRun) {
  // 7 data: the last net of the run is at (8.5, 8.5); 11 with the offered
  // values confirmed puts the next run's first net there.
  const Fps d = planes(7);
  run(d, "1000\n\n\n11\n\n1000\n\n99\n");
  const auto f = frames(of(DeviceCall::line));
  ASSERT_EQ(f.size(), 14u);
  EXPECT_NE(con.out().find(" ===============================\n  SCALING FOR LOWER LEFT STEREO \n"),
            std::string::npos);
  const Cm first2 = box_middle(f[7]);
  EXPECT_NEAR(first2.x, 8.5, 1e-3);
  EXPECT_NEAR(first2.y, 8.5, 1e-3);
  const Cm last2 = box_middle(f[13]);
  EXPECT_NEAR(last2.x, 13.0, 1e-3);
  EXPECT_NEAR(last2.y, 13.0, 1e-3);
}

TEST_F(BeachBall, ExitRestoresTheCallersAttributesOnlyWithTheFileOpen) {
  struct Case {
    const char* keyboard;  // starts with the file open
    float symb, height;
    int justif;
    const char* why;
  };
  const Case cases[] = {
      {"1000\n\n99\n", 0.77f, 0.55f, -1, "open at exit: the values found at entry"},
      {"1000\n\n20\n\n99\n", 0.3f, 0.4f, -6, "closed at exit: the run's values stay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    if (iocom.iplotopen == 0) {
      std::string name = "fps_bb.ps";
      con.set_keyboard("\n\n");
      plinit(name, 2, 50);
    }
    float s = 0.77f, h = 0.55f;
    int j = -1;
    ssymbolsize(s, 1);
    stextsize(h, 1);
    stextalign(j, 1);
    run(planes(1), c.keyboard);
    ssymbolsize(s, 3);
    stextsize(h, 3);
    stextalign(j, 3);
    EXPECT_FLOAT_EQ(s, c.symb);
    EXPECT_FLOAT_EQ(h, c.height);
    EXPECT_EQ(j, c.justif);
  }
}

TEST_F(BeachBall, OpenFileAsksNewpageBeforeEveryPage) {
  std::string name = "fps_bb.ps";
  con.set_keyboard("\n\n");
  plinit(name, 2, 50);
  con.clear();
  run(planes(41), "1000\n\n\n\n99\n");
  const std::string out = con.out();
  EXPECT_EQ(count(out, "IT IS SUGGESTED TO CLEAR THE PLOT"), 3);
  EXPECT_LT(out.find("IT IS SUGGESTED TO CLEAR THE PLOT"), out.find("PLOTTING"));
  EXPECT_NE(out.find(" " + padded("Data 41 -> 41", 35) + "\n"), std::string::npos);
}

#ifdef QOR_BOUNDS_CHECK
TEST_F(BeachBall, CountsBeyondTheArraysStopACheckedBuild) {
  const Fps d = planes(2);
  EXPECT_DEATH(run(d, "99\n", 1, 2, 3), "outside the arrays");  // ndata > nmax
  EXPECT_DEATH(run(d, "99\n", 1, 3, 2), "outside the arrays");  // nmax > the arrays
}
#endif

TEST_F(BeachBall, TwoPagesDrawnIntoARealFile) {
  // the drawing itself in the file: Ghostscript reads both pages; a copy is
  // left in the test's folder of the build tree (beachball_pages.ps)
  const std::filesystem::path build_dir = std::filesystem::path(QOR_BUILD_TEST_DIR);
  rec.reset();
  run(planes(21), "1000\n\n\n\n99\n");
  con.set_keyboard("\n");
  plend();
  EXPECT_EQ(gs_pages("fps_bb.ps"), 2);
  EXPECT_TRUE(gs_accepts(dir_ / "fps_bb.ps"));
  std::filesystem::copy_file(dir_ / "fps_bb.ps", build_dir / "beachball_pages.ps",
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace qor
