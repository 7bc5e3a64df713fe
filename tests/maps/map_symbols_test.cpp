// Fault and stress map symbols drawn on the recorder (1 cm of paper per
// user unit, so sizes in cm are user units), and their settings menus.
// Expected outlines are the closed forms of the symbol geometry: a strike
// line of half-length 6 s, a dip tick or triangle of height 3 s, a slip
// arrow of 6 s; Sh glyphs of 5 x size in the band from the major size out.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "map_plot_fixture.hpp"
#include "math/math.hpp"

namespace qor::test {
namespace {

constexpr float kTol = 2e-5f;  // user units: single precision around values below 10

// Every test starts from the defaults that mode 5 of smapfs and smapsh2 installs (size 0.4,
// location type -4, minor Sh size 0.13, and so on); the console is cleared afterwards so the
// initialisation banners never reach a test's output.
class MapSymbolsTest : public MapPlotTest {
 protected:
  MapSymbolsTest() {
    float s = 0, t = 0;
    int a = 0, b = 0, c = 0, d = 0;
    smapfs(s, a, b, c, d, 5);
    smapsh2(s, t, a, b, 5);
    con.clear();
  }
  // The size assertion returns from this helper before the loop runs, so a shorter list never
  // reads past its end; the rest of the test still runs.
  static void expect_points(const std::vector<UserPoint>& got, const std::vector<UserPoint>& want,
                            const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, kTol) << what << " point " << i;
      EXPECT_NEAR(got[i].y, want[i].y, kTol) << what << " point " << i;
    }
  }
};

// Strike line, dip tick and triangle, relative to the fault at (x, y), for
// the strikes 0 and 90 degrees, in the map's frame (+Y north, +X east).
TEST_F(MapSymbolsTest, FaultStrikeAndDipMarks) {
  // Two strikes, two rakes and two dip-rake types give eight cases, each drawn for both faults at
  // once.
  struct Case {
    float strike_deg, rake;
    int dip_type;
  };
  std::vector<Case> cases;
  for (float s : {0.0f, 90.0f})
    for (float r : {0.0f, -0.001f})
      for (int t : {1, 2}) cases.push_back({s, r, t});
  // Two faults are drawn in a single call so that the test can check call order: both strike lines
  // come first, then both marks.
  const float x[2] = {1.0f, -3.0f};
  const float y[2] = {2.0f, 4.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE("strike " + std::to_string(c.strike_deg) + " rake " + std::to_string(c.rake) + " type " +
                 std::to_string(c.dip_type));
    // Size 0.4 with location type 0 and slip type 0 leaves only strike lines and dip marks, four
    // calls in all. The strike half-length is 6 x 0.4 = 2.4 and the dip mark height is 3 x 0.4 =
    // 1.2.
    mapfspar = Mapfspar{0.4f, 0, 1, c.dip_type, 0};
    // Symbol attributes set to values that differ from anything the drawer uses, so the checks
    // below show that dmapfs restores them.
    plt2blk.symbsize = 0.7f;
    plt2blk.symbtype = 5;
    rec.clear();
    const float strike[2] = {rad(c.strike_deg), rad(c.strike_deg)};
    const float dip[2] = {0.5f, 0.5f};
    const float rake[2] = {c.rake, c.rake};
    dmapfs(x, y, strike, dip, rake, 2);
    EXPECT_EQ(plt2blk.symbsize, 0.7f);
    EXPECT_EQ(plt2blk.symbtype, 5);
    const bool along_y = c.strike_deg == 0.0f;
    // Only dip type 2 with a rake of 0 or more gets a triangle; a rake of -0.001 gives a tick even
    // with type 2.
    const bool triangle = c.dip_type == 2 && c.rake >= 0.0f;
    ASSERT_EQ(rec.calls.size(), 4u);
    for (int i = 0; i < 2; ++i) {
      const float xi = x[i], yi = y[i];
      const DeviceCall& line = rec.calls[static_cast<std::size_t>(i)];
      const DeviceCall& mark = rec.calls[2 + static_cast<std::size_t>(i)];
      EXPECT_EQ(line.kind, DeviceCall::line) << "strike lines first";
      if (along_y) {
        // Strike 0 at fault (1, 2): the line runs from (1, -0.4) to (1, 4.4).
        expect_points(user_points(line), {{xi, yi - 2.4f}, {xi, yi + 2.4f}}, "strike line");
      } else {
        expect_points(user_points(line), {{xi - 2.4f, yi}, {xi + 2.4f, yi}}, "strike line");
      }
      // The triangle's base is 0.36 to each side of the fault along the strike, and its apex lies
      // 1.2 toward the dip side; the first vertex is repeated to close it.
      if (triangle) {
        EXPECT_EQ(mark.kind, DeviceCall::polygon);
        if (along_y) {
          expect_points(user_points(mark), {{xi, yi + 0.36f}, {xi, yi - 0.36f}, {xi + 1.2f, yi}, {xi, yi + 0.36f}},
                        "triangle");
        } else {
          expect_points(user_points(mark), {{xi + 0.36f, yi}, {xi - 0.36f, yi}, {xi, yi - 1.2f}, {xi + 0.36f, yi}},
                        "triangle");
        }
      } else {
        EXPECT_EQ(mark.kind, DeviceCall::line);
        if (along_y) {
          // For strike 0 the dip side is east (+X); for strike 90 it is south (-Y), so the tick
          // for (1, 2) ends at (1, 0.8).
          expect_points(user_points(mark), {{xi, yi}, {xi + 1.2f, yi}}, "dip tick");
        } else {
          expect_points(user_points(mark), {{xi, yi}, {xi, yi - 1.2f}}, "dip tick");
        }
      }
    }
  }
}

// The location symbol: drawn by both routines unless its type is 0, in
// which case dmapfs still draws its lines; the symbol attributes come back.
TEST_F(MapSymbolsTest, FaultLocations) {
  const float x[1] = {0.5f}, y[1] = {0.5f}, strike[1] = {0.3f}, dip[1] = {0.5f}, rake[1] = {1.0f};
  struct Case {
    int loctype;
    bool loc_only;
    bool symbol;
  };
  // Location types -4 and 3 draw a symbol and type 0 draws none. Each type is tried through
  // dmapfsloc alone and, for -4 and 0, through dmapfs as well.
  const Case cases[] = {{-4, true, true}, {-4, false, true}, {0, true, false}, {0, false, false}, {3, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.loctype) + (c.loc_only ? " dmapfsloc" : " dmapfs"));
    // Dip type 0 and slip type 0, so dmapfs adds exactly one strike line to whatever location
    // symbol it draws.
    mapfspar = Mapfspar{0.4f, c.loctype, 1, 0, 0};
    plt2blk.symbsize = 0.7f;
    plt2blk.symbtype = 5;
    rec.clear();
    if (c.loc_only) {
      dmapfsloc(x, y, 1);
    } else {
      dmapfs(x, y, strike, dip, rake, 1);
    }
    EXPECT_EQ(plt2blk.symbsize, 0.7f);
    EXPECT_EQ(plt2blk.symbtype, 5);
    std::size_t lines = 0;
    for (const DeviceCall& d : rec.calls) lines += d.kind == DeviceCall::line ? 1 : 0;
    // dmapfsloc never draws strike lines; dmapfs draws one for the single fault.
    const std::size_t strike_lines = c.loc_only ? 0 : 1;
    if (c.symbol) {
      EXPECT_GT(rec.calls.size(), strike_lines);
      // the symbol sits on the fault with the size of the record, 0.4 cm
      float xmin = 1e9f, xmax = -1e9f;
      // The location symbol is the first call, so its horizontal extent is read from calls[0]: it
      // must be centred on x = 0.5 and between 0.2 and 0.4 wide.
      for (const UserPoint& p : user_points(rec.calls[0])) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
      }
      EXPECT_NEAR(0.5f * (xmin + xmax), 0.5f, 1e-3f);
      EXPECT_LE(xmax - xmin, 0.4f + 1e-3f);
      EXPECT_GE(xmax - xmin, 0.2f);
    } else {
      // With no symbol, the only output left is the strike line from dmapfs, or nothing at all
      // from dmapfsloc.
      EXPECT_EQ(rec.calls.size(), strike_lines);
      EXPECT_EQ(lines, strike_lines);
    }
  }
}

// Slip arrows: 6 s from the fault along the azimuth, whatever the plunge;
// nothing with slip type 0; the symbol attributes untouched.
TEST_F(MapSymbolsTest, SlipArrows) {
  struct Case {
    float az, pl;
    UserPoint head;
  };
  // The tip is (x, y) + 2.4 (sin az, cos az). Azimuth 0 from (1, 2) gives (1, 4.4) and azimuth
  // pi/2 gives (3.4, 2). Each azimuth is paired with a zero and a non-zero plunge to show that the
  // plunge has no effect.
  const Case cases[] = {{0.0f, 0.0f, {1.0f, 4.4f}}, {0.0f, 1.2f, {1.0f, 4.4f}},
                        {anglerad.pi_2, 0.0f, {3.4f, 2.0f}}, {anglerad.pi_2, -0.7f, {3.4f, 2.0f}}};
  const float x[1] = {1.0f}, y[1] = {2.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE("azimuth " + std::to_string(c.az) + " plunge " + std::to_string(c.pl));
    mapfspar = Mapfspar{0.4f, -4, 1, 0, 1};
    rec.clear();
    dmapslip(x, y, &c.az, &c.pl, 1);
    ASSERT_FALSE(rec.calls.empty());
    const auto shaft = user_points(rec.calls[0]);
    EXPECT_NEAR(shaft[0].x, 1.0f, kTol);
    EXPECT_NEAR(shaft[0].y, 2.0f, kTol);
    // The recorded point farthest from the fault, across all calls, is taken as the arrow's tip,
    // whatever the order of the head's vertices.
    UserPoint far{1.0f, 2.0f};
    float dmax = 0.0f;
    for (const DeviceCall& d : rec.calls)
      for (const UserPoint& p : user_points(d)) {
        const float dist = std::hypot(p.x - 1.0f, p.y - 2.0f);
        if (dist > dmax) {
          dmax = dist;
          far = p;
        }
      }
    EXPECT_NEAR(far.x, c.head.x, kTol);
    EXPECT_NEAR(far.y, c.head.y, kTol);
  }
  // With slip type 0, dmapslip must record nothing at all.
  mapfspar.islipfs = 0;
  rec.clear();
  dmapslip(x, y, &cases[0].az, &cases[0].pl, 1);
  EXPECT_TRUE(rec.calls.empty());
}

// ---------------------------------------------------------------------------
// Sh symbols.

// A glyph read back: its direction (the axis it lies on and the side), its
// kind and its radial band.
struct Glyph {
  char axis = '?';   // 'x' or 'y'
  int side = 0;      // +1 or -1
  char kind = '?';   // 'b' bar, 'c' converging arrow, 'd' diverging arrow
  float inner = 0, outer = 0;
};

// The mean offset of the vertices from centre c picks the axis (the larger component) and the side
// (its sign). inner and outer are the smallest and largest distances along that axis, and kind
// stays '?' unless the glyph has 4 or 7 points.
Glyph read_glyph(const std::vector<UserPoint>& p, UserPoint c) {
  Glyph g;
  float sx = 0, sy = 0;
  for (const UserPoint& q : p) {
    sx += q.x - c.x;
    sy += q.y - c.y;
  }
  g.axis = std::fabs(sy) > std::fabs(sx) ? 'y' : 'x';
  g.side = (g.axis == 'y' ? sy : sx) > 0 ? 1 : -1;
  auto radial = [&](const UserPoint& q) { return std::fabs(g.axis == 'y' ? q.y - c.y : q.x - c.x); };
  g.inner = 1e9f;
  g.outer = 0;
  for (const UserPoint& q : p) {
    g.inner = std::min(g.inner, radial(q));
    g.outer = std::max(g.outer, radial(q));
  }
  if (p.size() == 4) {
    g.kind = 'b';
  } else if (p.size() == 7) {
    // An arrow whose first point lies at the inner radius points inward, so it is taken as
    // converging; otherwise it is diverging.
    g.kind = std::fabs(radial(p[0]) - g.inner) < 1e-4f ? 'c' : 'd';
  }
  return g;
}

TEST_F(MapSymbolsTest, ShGlyphsByVerticalAxisAndType) {
  const UserPoint c{1.0f, 2.0f};
  // The outer radius is the major size plus 5 x size: 0.4 + 5 x 0.4 = 2.4 for the large glyphs and
  // 0.4 + 5 x 0.13 = 1.05 for the small ones.
  const float large = 2.4f, small = 0.4f + 5 * 0.13f;
  for (int isv = 0; isv <= 3; ++isv) {
    for (int type = -2; type <= 2; ++type) {
      SCOPED_TRACE("isv " + std::to_string(isv) + " type " + std::to_string(type));
      // Epicentre type 0, so only glyphs are drawn. Type -2 drops the Shmax pair and 2 drops the
      // Shmin pair; -1 shrinks Shmax and 1 shrinks Shmin.
      mapshpar = Mapshpar{0.4f, 0.13f, 0, type};
      rec.clear();
      // Two empty lines answer the two warnings that isv 0 prints, one per direction drawn.
      con.set_keyboard("\n\n");
      const float az = 0.0f;
      dmapsh2(&c.x, &c.y, &az, &isv, 1);
      // With azimuth 0, Shmax lies along Y and Shmin along X. isv 2 and 3 give converging Shmax
      // arrows, isv 1 and 2 give diverging Shmin arrows, and every other case gives bars.
      const char shmax_kind = isv == 2 || isv == 3 ? 'c' : 'b';
      const char shmin_kind = isv == 1 || isv == 2 ? 'd' : 'b';
      std::vector<Glyph> want;
      if (type != -2) {
        for (int side : {1, -1}) want.push_back({'y', side, shmax_kind, 0.4f, type == -1 ? small : large});
      }
      if (type != 2) {
        for (int side : {-1, 1}) want.push_back({'x', side, shmin_kind, 0.4f, type == 1 ? small : large});
      }
      const auto polys = rec.of(DeviceCall::polygon);
      ASSERT_EQ(polys.size(), want.size()) << "epicentre type 0: glyphs only";
      ASSERT_EQ(rec.calls.size(), want.size());
      // each direction a pair, one glyph on either side (Shmax pairs first)
      std::vector<Glyph> got;
      for (const DeviceCall& p : polys) got.push_back(read_glyph(user_points(p), c));
      // Within each pair the +1 side is sorted first, in both lists, so the order of the two
      // glyphs of a pair does not matter. The order of the pairs still does: Shmax first.
      for (std::size_t k = 0; k + 1 < got.size(); k += 2) {
        if (got[k].side < got[k + 1].side) std::swap(got[k], got[k + 1]);
        if (want[k].side < want[k + 1].side) std::swap(want[k], want[k + 1]);
      }
      for (std::size_t k = 0; k < want.size(); ++k) {
        const Glyph& g = got[k];
        EXPECT_EQ(g.axis, want[k].axis) << k;
        EXPECT_EQ(g.side, want[k].side) << k;
        EXPECT_EQ(g.kind, want[k].kind) << k;
        EXPECT_NEAR(g.inner, want[k].inner, kTol) << k;
        EXPECT_NEAR(g.outer, want[k].outer, kTol) << k;
      }
    }
  }
}

// isv outside 1..3 warns once per direction drawn.
TEST_F(MapSymbolsTest, ShWarningsForAnUnknownVerticalAxis) {
  const float x = 0, y = 0, az = 0;
  const int isv = 0;
  mapshpar = Mapshpar{0.4f, 0.13f, -1, 0};
  // The same three-line block starts both warnings and is told apart only by its closing phrase.
  // The Shmax warning must come before the Shmin one.
  const std::string block = lines({" data nb =    1", " isv     =    0", " isv outside [1,3]"});
  std::string out = run("\n\n", [&] { dmapsh2(&x, &y, &az, &isv, 1); });
  const std::size_t a = out.find(block + " => will plot bars for Shmax\n");
  const std::size_t b = out.find(block + " => will plot bars for Shmin\n");
  EXPECT_NE(a, std::string::npos) << out;
  EXPECT_NE(b, std::string::npos) << out;
  EXPECT_LT(a, b);
  EXPECT_NE(out.find("subroutine   dmapsh2"), std::string::npos) << out;

  // Sh type 2 draws Shmax only, so a single warning appears and one empty line answers it.
  mapshpar.ishtyp = 2;
  out = run("\n", [&] { dmapsh2(&x, &y, &az, &isv, 1); });
  EXPECT_NE(out.find("bars for Shmax"), std::string::npos);
  EXPECT_EQ(out.find("bars for Shmin"), std::string::npos);
}

// AzShmax turns both pairs clockwise; the epicentre symbol comes first.
TEST_F(MapSymbolsTest, ShAzimuthAndEpicentre) {
  // isv 2 with epicentre type -1: a filled circle first, then converging Shmax arrows and
  // diverging Shmin arrows, all turned 30 degrees clockwise.
  const float x = 0, y = 0, az = rad(30.0f);
  const int isv = 2;
  mapshpar = Mapshpar{0.4f, 0.13f, -1, 0};
  plt2blk.symbsize = 0.7f;
  plt2blk.symbtype = 5;
  dmapsh2(&x, &y, &az, &isv, 1);
  EXPECT_EQ(plt2blk.symbsize, 0.7f);
  EXPECT_EQ(plt2blk.symbtype, 5);
  const auto polys = rec.of(DeviceCall::polygon);
  ASSERT_EQ(polys.size(), 5u) << "the filled circle, then four arrows";
  const float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2;
  // The first point of each arrow: for a converging Shmax arrow it sits at the inner radius 0.4
  // along azimuth 30 or 210, for example (0.2, 0.346). For a diverging Shmin arrow it sits at the
  // outer radius 2.4 along azimuth 300 or 120.
  const UserPoint tips[4] = {{0.4f * s30, 0.4f * c30}, {-0.4f * s30, -0.4f * c30},
                             {-2.4f * c30, 2.4f * s30}, {2.4f * c30, -2.4f * s30}};
  for (int k = 0; k < 4; ++k) {
    const auto p = user_points(polys[1 + static_cast<std::size_t>(k)]);
    ASSERT_EQ(p.size(), 7u);
    EXPECT_NEAR(p[0].x, tips[k].x, kTol) << k;
    EXPECT_NEAR(p[0].y, tips[k].y, kTol) << k;
  }

  rec.clear();
  // dmapstloc draws nothing for epicentre type 0 and draws something for -1; in both cases the
  // symbol attributes must come back as 0.7 and 5.
  mapshpar.iepitypsh = 0;
  dmapstloc(&x, &y, 1);
  EXPECT_TRUE(rec.calls.empty()) << "epicentre type 0: nothing";
  mapshpar.iepitypsh = -1;
  dmapstloc(&x, &y, 1);
  EXPECT_FALSE(rec.calls.empty());
  EXPECT_EQ(plt2blk.symbsize, 0.7f);
  EXPECT_EQ(plt2blk.symbtype, 5);
}

// ---------------------------------------------------------------------------
// Settings.

TEST_F(MapSymbolsTest, FaultSymbolSettings) {
  float s = 1;
  int loc = 1, str = 0, dr = 1, slip = 1;
  // Mode 5 prints the initialisation banner, writes the defaults into mapfspar and returns them
  // through the arguments, overwriting the values passed in.
  std::string out = run("", [&] { smapfs(s, loc, str, dr, slip, 5); });
  EXPECT_NE(out.find(" @ subroutine smapfs     \n @" + std::string(49, '=') + "\n INITIALIZING FAULT MAP PARAMETERS\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(s, 0.4f);
  EXPECT_EQ(loc, -4);
  EXPECT_EQ(str, 1);
  EXPECT_EQ(dr, 0);
  EXPECT_EQ(slip, 0);
  EXPECT_EQ(mapfspar.sizmaxfs, 0.4f);
  EXPECT_EQ(mapfspar.iloctypfs, -4);

  // Mode 1 checks the arguments: a size of -1, dip-rake type 3 and slip type 2 are each reported
  // and reset (0.4, 0, 0). Each report waits for one line, hence the three newlines.
  s = -1;
  dr = 3;
  slip = 2;
  str = 1;
  out = run("\n\n\n", [&] { smapfs(s, loc, str, dr, slip, 1); });
  EXPECT_NE(out.find(" size location symbol =     -1.000\n ==> RESET TO:\n sizmaxa =      0.400\n"), std::string::npos)
      << out;
  EXPECT_NE(out.find(" idprka =      3\n ==> RESET TO:\n idprka =      0\n"), std::string::npos);
  EXPECT_NE(out.find(" islipa =      2\n ==> RESET TO:\n islipa =      0\n"), std::string::npos);
  EXPECT_EQ(mapfspar.sizmaxfs, 0.4f);
  EXPECT_EQ(mapfspar.idprkfs, 0);
  EXPECT_EQ(mapfspar.islipfs, 0);
  // Dip-rake type 2 is valid, so mode 1 stores it and prints nothing.
  dr = 2;
  EXPECT_EQ(run("", [&] { smapfs(s, loc, str, dr, slip, 1); }), "");
  EXPECT_EQ(mapfspar.idprkfs, 2);

  // Mode 2 runs the settings menu. The last size entered, 0.0, is the one kept, and 0 passes even
  // though -1 was reset in mode 1. The menu listing then shows the new size and dip-rake type 2.
  out = run(lines({"10", "100.5", "", "100", "10", "0.0", "40", "2", "99"}),
            [&] { smapfs(s, loc, str, dr, slip, 2); });
  EXPECT_EQ(s, 0.0f);
  EXPECT_EQ(mapfspar.sizmaxfs, 0.0f) << "0 is accepted";
  EXPECT_EQ(mapfspar.idprkfs, 2);
  EXPECT_NE(out.find(" Location symbol size ......10      0.000\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" Fixed  tail normal/reverse .2\n"), std::string::npos);

  // Mode 3 only reports: the current values come back through the arguments, nothing is printed,
  // and mapfspar stays byte for byte the same.
  const Mapfspar before = mapfspar;
  float s3 = 9;
  int a = 9, b = 9, c = 9, d = 9;
  EXPECT_EQ(run("", [&] { smapfs(s3, a, b, c, d, 3); }), "");
  EXPECT_EQ(s3, before.sizmaxfs);
  EXPECT_EQ(c, before.idprkfs);
  EXPECT_EQ(std::memcmp(&before, &mapfspar, sizeof before), 0);
}

TEST_F(MapSymbolsTest, StressSymbolSettings) {
  float big = 1, sm = 1;
  int epi = 1, sh = 1;
  // Stress defaults from mode 5: major size 0.4, minor size 0.13, epicentre type -1, Sh type 0.
  std::string out = run("", [&] { smapsh2(big, sm, epi, sh, 5); });
  EXPECT_NE(out.find(" @ subroutine smapsh2    \n @" + std::string(49, '=') + "\n INITIALIZING Sh MAP PARAMETERS\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(big, 0.4f);
  EXPECT_EQ(sm, 0.13f);
  EXPECT_EQ(epi, -1);
  EXPECT_EQ(sh, 0);

  // In mode 1 a major size of -2 resets to 0.4, a minor size of 0 resets to 0.2, and Sh type 3
  // resets to 0, each with its own message.
  big = -2;
  sm = 0;
  sh = 3;
  out = run("\n\n\n", [&] { smapsh2(big, sm, epi, sh, 1); });
  EXPECT_NE(out.find(" sizmaxa =     -2.000\n ==> RESET TO:\n sizmaxa =      0.400\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" sizmina =      0.000\n ==> RESET TO:\n sizmina =      0.200\n"), std::string::npos);
  EXPECT_NE(out.find(" isha =      3\n ==> RESET TO:\n isha =      0\n"), std::string::npos);
  EXPECT_EQ(mapshpar.sizmaxsh, 0.4f);
  EXPECT_EQ(mapshpar.sizminsh, 0.2f);
  EXPECT_EQ(mapshpar.ishtyp, 0);

  // Through the menu, Sh types 3 and -3 are refused, each answered by an empty line, before -2 is
  // accepted; the minor size 0.0 is then accepted here.
  out = run(lines({"40", "3", "", "-3", "", "-2", "20", "0.0", "99"}), [&] { smapsh2(big, sm, epi, sh, 2); });
  EXPECT_EQ(mapshpar.ishtyp, -2);
  EXPECT_EQ(mapshpar.sizminsh, 0.0f);
  EXPECT_NE(out.find("\n Sh type:\n -2 => Shmin only\n -1 => Shmin + Shmax small\n 0  => Shmin + Shmax\n"
                     " +1 => Shmax + Shmin small\n +2 => Shmax only\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" Sh type ...................40     -2\n"), std::string::npos);

  // Mode 3 returns the stored Sh type, -2, through the last argument and leaves mapshpar
  // unchanged.
  const Mapshpar before = mapshpar;
  float b3 = 9, s3 = 9;
  int e3 = 9, h3 = 9;
  EXPECT_EQ(run("", [&] { smapsh2(b3, s3, e3, h3, 3); }), "");
  EXPECT_EQ(h3, -2);
  EXPECT_EQ(std::memcmp(&before, &mapshpar, sizeof before), 0);
}

}  // namespace
}  // namespace qor::test
