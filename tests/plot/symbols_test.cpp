// Plot symbols: every catalogue shape checked by its geometry in device
// points (closed forms: r = 0.5 x 0.4 cm x 28.35 = 5.67 points, angles
// counter-clockwise from +x), the numbered symbols, and the setter's modes.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "plot/plot_fixture.hpp"
#include "shell/iocom.hpp"
#include "support/angles_fixture.hpp"

namespace qor {
namespace {

using test::DeviceCall;
using test::kPt;
using test::PlotFixture;
using test::split_lines;

// Every expected coordinate below is built from this radius, so it ties the test to the 0.4 cm
// symbol size and to 28.35 points per cm.
constexpr double kR = 0.5 * 0.4 * 28.35;  // 5.67 points
constexpr double kPi = 3.14159265358979323846;
// Outline points come from single-precision sines and cosines of angles
// near 300 points from the page origin: a few float ulps.
constexpr double kTol = 2e-3;

struct P {
  double x, y;
};
// A point at deg degrees counter-clockwise from +x on a circle of radius rad around the centre, in
// double precision; at(90) is (0, 5.67).
P at(double deg, double rad = kR) { return {rad * std::cos(deg * kPi / 180), rad * std::sin(deg * kPi / 180)}; }

std::vector<P> circle20() {
  std::vector<P> v;
  // k runs to 19, and 19 x 360 / 19 is 360 degrees, so the twentieth point repeats the first and
  // closes the 19-sided outline.
  for (int k = 0; k < 20; ++k) v.push_back(at(k * 360.0 / 19.0));
  return v;
}
std::vector<P> polygon(int t) {
  std::vector<P> v;
  // t + 1 vertices from 90 degrees, the last repeating the first; polygon(4) gives (0, r), (-r,
  // 0), (0, -r), (r, 0), (0, r), the same points as the diamond of type 4.
  for (int k = 0; k <= t; ++k) v.push_back(at(90.0 + k * 360.0 / t));
  return v;
}
std::vector<P> seg(P a, P b) { return {a, b}; }

struct Expect {
  DeviceCall::Kind kind;
  std::vector<P> pts;  // relative to the centre
};
Expect line(std::vector<P> p) { return {DeviceCall::line, std::move(p)}; }
Expect poly(std::vector<P> p) { return {DeviceCall::polygon, std::move(p)}; }

class Symbols : public PlotFixture {
 protected:
  void expect_calls(const std::vector<Expect>& want, float u, float v) {
    // Asserting the count first stops the test before rec.calls is indexed past its end; the same
    // holds for the point count of each call.
    ASSERT_EQ(rec.calls.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      SCOPED_TRACE("call " + std::to_string(i + 1));
      const auto& c = rec.calls[i];
      EXPECT_EQ(c.kind, want[i].kind);
      ASSERT_EQ(c.x.size(), want[i].pts.size());
      for (std::size_t k = 0; k < c.x.size(); ++k) {
        // The centre's device position dex(u), dey(v) is subtracted so that the expectations can
        // stay relative to the centre.
        EXPECT_NEAR(c.x[k] - dex(u), want[i].pts[k].x, kTol) << "point " << k + 1;
        EXPECT_NEAR(c.y[k] - dey(v), want[i].pts[k].y, kTol) << "point " << k + 1;
      }
    }
  }
};

TEST_F(Symbols, EveryShapeByItsGeometry) {
  // Both come to r / sqrt(2), about 4.009 points: the cross's arm ends and the square's corners
  // lie at 45 degrees on the circle of radius r.
  const double c14 = kR * std::sqrt(2.0) / 2.0;
  const double c40 = kR / std::sqrt(2.0);
  const P o{0, 0};
  const std::vector<P> hbar{{-kR, 0}, {kR, 0}};
  const std::vector<P> vbar{{0, -kR}, {0, kR}};
  struct Case {
    std::vector<int> types;
    std::vector<Expect> calls;
    const char* why;
  };
  // Each entry names the types that must draw the same calls; the circle row mixes types the
  // catalogue lists as circles with others that fall to its "other values".
  std::vector<Case> cases = {
      {{0, 1, 2, 18, 19, 24, 39, 41, 100}, {line(circle20())}, "a circle of 19 sides, last on first"},
      {{4}, {line({{0, kR}, {-kR, 0}, {0, -kR}, {kR, 0}, {0, kR}})}, "diamond: up, left, down, right"},
      {{40}, {line({{c40, c40}, {-c40, c40}, {-c40, -c40}, {c40, -c40}, {c40, c40}})}, "square on a side"},
      {{10, -10}, {line({o, o})}, "a point: a line of length 0"},
      {{11}, {line(hbar)}, "horizontal bar"},
      {{12}, {line(vbar)}, "vertical bar"},
      {{13, -13}, {line(hbar), line(vbar)}, "plus, horizontal first, sign ignored"},
      {{14}, {line({{c14, c14}, {-c14, -c14}}), line({{-c14, c14}, {c14, -c14}})}, "cross"},
      {{15}, {line(seg(at(30), at(210))), line(seg(at(90), at(270))), line(seg(at(150), at(330)))},
       "six arms: three lines through the centre"},
      {{16}, {line(seg(o, at(-30))), line(seg(o, at(90))), line(seg(o, at(210)))}, "three arms"},
      {{17},
       {line(seg(o, at(-54))), line(seg(o, at(18))), line(seg(o, at(90))), line(seg(o, at(162))),
        line(seg(o, at(234)))},
       "five arms 72 degrees apart"},
      {{20}, {line(circle20()), line({o, o})}, "circle, then the centre point"},
      {{21}, {line(circle20()), line(hbar)}, "circle and horizontal bar"},
      {{22}, {line(circle20()), line(vbar)}, "circle and vertical bar"},
      {{23}, {line(circle20()), line(vbar), line(hbar)}, "circle, vertical bar, horizontal bar"},
      {{-20}, {poly(circle20()), line({o, o})}, "filled circle, stroked point"},
      {{-23}, {poly(circle20()), line(vbar), line(hbar)}, "filled circle, stroked bars"},
      {{-5}, {poly(polygon(5))}, "filled pentagon, one vertex up"},
      {{5}, {line(polygon(5))}, "hollow pentagon"},
      {{-1, -100}, {poly(circle20())}, "filled circle"},
      {{INT_MIN}, {poly(circle20())}, "the most negative type: the filled circle"},
  };
  // Types 3 to 9 are added in a loop, so type 4 checks the same points as the diamond entry above.
  for (int t = 3; t <= 9; ++t) cases.push_back({{t}, {line(polygon(t))}, "regular polygon, first vertex up"});
  for (const auto& c : cases) {
    for (int type : c.types) {
      SCOPED_TRACE(std::string(c.why) + ", type " + std::to_string(type));
      plt2blk.symbtype = type;
      rec.clear();
      // A centre off the origin, (1, -2) in user units, makes a wrong centre offset show.
      const float u = 1.0f, v = -2.0f;
      ussymbol(&u, &v, 1);
      expect_calls(c.calls, u, v);
    }
  }
  // Drawing a symbol prints nothing on the console.
  EXPECT_EQ(con.out(), "");
}

TEST_F(Symbols, SquaresAndCirclesKeepTheirSizeOnPaper) {
  plt2blk.symbtype = 40;
  const float u = 0.0f, v = 0.0f;
  ussymbol(&u, &v, 1);
  ASSERT_EQ(rec.calls.size(), 1u);
  const auto& c = rec.calls[0];
  // The first two outline points are (c40, c40) and (-c40, c40), so their x difference is 2 x
  // 4.009 = 5.67 x 1.41421 = 8.0186; the next pair gives the same side in y.
  EXPECT_NEAR(c.x[0] - c.x[1], 8.0186, 1e-3) << "side r * sqrt(2)";
  EXPECT_NEAR(c.y[1] - c.y[2], 8.0186, 1e-3);
}

TEST_F(Symbols, EachCentreGetsTheSameShapeAndNoneWhenThereIsNoPoint) {
  plt2blk.symbtype = 13;
  const float x[3] = {0.0f, 2.0f, -3.5f}, y[3] = {0.0f, -1.0f, 4.0f};
  ussymbol(x, y, 3);
  // Type 13 draws two lines per centre, so three centres give six calls.
  ASSERT_EQ(rec.calls.size(), 6u);
  for (int i = 0; i < 3; ++i) {
    // The even calls (0, 2, 4) are the horizontal bars, which start at the centre's x minus r.
    const auto& h = rec.calls[static_cast<std::size_t>(2 * i)];
    EXPECT_NEAR(h.x[0], static_cast<double>(dex(x[i])) - kR, kTol);
    EXPECT_NEAR(h.y[0], dey(y[i]), kTol);
  }
  rec.clear();
  // With a count of zero no call reaches the device.
  ussymbol(x, y, 0);
  EXPECT_TRUE(rec.calls.empty());
}

TEST_F(Symbols, FillStyleReachesTheDeviceWithTheFilledOutline) {
  plt2blk.symbtype = -5;
  // The symbol's outline call carries the fill style current when it is drawn, for both 0 and 1.
  for (int style : {0, 1}) {
    plt2blk.fillstyle = style;
    rec.clear();
    const float u = 0.0f, v = 0.0f;
    ussymbol(&u, &v, 1);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].kind, DeviceCall::polygon);
    EXPECT_EQ(rec.calls[0].fillstyle, style);
  }
}

TEST_F(Symbols, NumbersStandCentredOnTheirSymbolsAndAttributesComeBack) {
  // The single blank line answers the pause after the warning for the number that does not fit.
  con.set_keyboard("\n");
  const float x[2] = {1.0f, -1.0f}, y[2] = {0.5f, 3.0f};
  // -12345 takes six characters with its sign and fits; 1234567 takes seven and is replaced.
  const int nb[2] = {-12345, 1234567};
  ussymnb(x, y, nb, 2);
  ASSERT_EQ(rec.calls.size(), 4u);
  EXPECT_EQ(rec.calls[0].kind, DeviceCall::line) << "symbols first";
  EXPECT_EQ(rec.calls[1].kind, DeviceCall::line);
  const auto texts = rec.of(DeviceCall::text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].str, "-12345");
  EXPECT_EQ(texts[1].str, "999999") << "seven digits do not fit: six nines";
  for (int i = 0; i < 2; ++i) {
    const auto& t = texts[static_cast<std::size_t>(i)];
    EXPECT_FLOAT_EQ(t.x[0], dex(x[i]));
    EXPECT_FLOAT_EQ(t.y[0], dey(y[i]));
    EXPECT_FLOAT_EQ(t.height, 0.24f) << "0.6 x the symbol size";
    EXPECT_EQ(t.justif, -6) << "centred both ways, blanks dropped";
  }
  EXPECT_NE(con.out().find("Cannot write integer ="), std::string::npos);
  EXPECT_NE(con.out().find("==> NEED LONGER CHARACTER STRING"), std::string::npos);
  // After the numbers the text height and alignment are back to 0.5 and -1, so ussymnb puts back
  // the attributes it used for the numbers.
  EXPECT_FLOAT_EQ(plt2blk.textheight, 0.5f);
  EXPECT_EQ(plt2blk.justif, -1);
}

// ---------------------------------------------------------------- the setter

const std::string kAt50(50, '@');
const std::string kDash43(43, '-');

// The menu body at output level 2, typed from the menu's description.
std::vector<std::string> menu_body(const std::vector<std::string>& value_lines) {
  // Six fixed heading lines, then the caller's value lines, which differ between modes, then the
  // 24-line catalogue and a closing row of 50 '@'.
  std::vector<std::string> v = {" " + kDash43,
                                " SYMBOL TYPE:",
                                "  Negative number => filled symbol",
                                "  N.B. Symbols also depend on",
                                "       polygon & line attributes",
                                " " + kDash43};
  v.insert(v.end(), value_lines.begin(), value_lines.end());
  const std::vector<std::string> rest = {
      " " + kDash43,
      " Symbol type ... symbol number",
      " circle   .................. 0",
      " circle   .................. 1",
      " circle   .................. 2",
      " triangle .................. 3",
      " square   .................. 4",
      " pentagon .................. 5",
      " hexagon  .................. 6",
      " heptagon .................. 7",
      " octogon  .................. 8",
      " enneagon .................. 9",
      "    .     ................. 10",
      "    -     ................. 11",
      "    |     ................. 12",
      "    +     ................. 13",
      "    x     ................. 14",
      "    *     ................. 15",
      "    *     ................. 16",
      "    *     ................. 17",
      " circle . ................. 20",
      " circle - ................. 21",
      " circle | ................. 22",
      " circle + ................. 23",
      " square   ..................40",
      " circle   ....... other values",
      " " + kAt50};
  v.insert(v.end(), rest.begin(), rest.end());
  return v;
}

std::vector<std::string> head() {
  // The three-line heading: a row of 50 '@', the routine's name, then '@' followed by 49 '='.
  return {" " + kAt50, " @ subroutine ssymboltype", " @" + std::string(49, '=')};
}

// The lines of `out` from the first line of `block` on, as many as it has.
void expect_block(const std::string& out, const std::vector<std::string>& block) {
  const auto ls = split_lines(out);
  for (std::size_t i = 0; i < ls.size(); ++i) {
    // Only the first line equal to block[0] is tried; if the rest of the block differs there,
    // later occurrences are not searched.
    if (ls[i] != block[0]) continue;
    // Asserting the room first keeps ls[i + k] in range.
    ASSERT_LE(i + block.size(), ls.size());
    for (std::size_t k = 0; k < block.size(); ++k) EXPECT_EQ(ls[i + k], block[k]) << "line " << k;
    return;
  }
  ADD_FAILURE() << "block not found:\n" << out;
}

class SymbolType : public test::AnglesFixture {};

TEST_F(SymbolType, ModesStoreFetchAskListAndRefuse) {
  plt2blk.symbtype = 9;
  int t = 0;
  // Mode 3 hands the stored type back without printing anything.
  ssymboltype(t, 3);
  EXPECT_EQ(t, 9) << "mode 3 fetches";
  EXPECT_EQ(con.out(), "");

  t = -17;
  ssymboltype(t, 1);
  EXPECT_EQ(plt2blk.symbtype, -17) << "every integer is accepted";

  con.clear();
  t = 42;
  // Mode 5 ignores the given 42, and both returns and stores 1.
  ssymboltype(t, 5);
  EXPECT_EQ(t, 1);
  EXPECT_EQ(plt2blk.symbtype, 1);
  auto want = head();
  want.push_back(" INITIALISING SYMBOL TYPE =    1");
  EXPECT_EQ(split_lines(con.out()), want) << "head and line, no tail";

  con.clear();
  // Mode 7 is refused with a warning whose pause reads the blank line.
  con.set_keyboard("\n");
  t = 3;
  ssymboltype(t, 7);
  EXPECT_EQ(t, 3);
  EXPECT_EQ(plt2blk.symbtype, 1) << "mode 7 changes nothing";
  EXPECT_NE(con.out().find(" ///          subroutine   ssymboltype          ///\n"
                           " ///                  WARNING                   ///\n"),
            std::string::npos);
  EXPECT_NE(con.out().find(" inter =    7\n ===> NO ACTION\n"), std::string::npos);
}

TEST_F(SymbolType, TheMenuAtOutputLevelTwoAndWithout) {
  plt2blk.symbtype = 1;
  con.set_keyboard("-5\n");
  int t = 0;
  // Mode 2 shows both the stored and the proposed type, 1, then stores the answer -5.
  ssymboltype(t, 2);
  EXPECT_EQ(t, -5);
  EXPECT_EQ(plt2blk.symbtype, -5) << "mode 2 stores the answer";
  auto want = head();
  const auto body = menu_body({" currently stored type =    1", " ready to  store  type =    1"});
  want.insert(want.end(), body.begin(), body.end());
  expect_block(con.out(), want);

  con.clear();
  con.set_keyboard("12\n");
  t = 7;
  // Mode 200 proposes the given 7 in a single value line and returns the answer without storing
  // it.
  ssymboltype(t, 200);
  EXPECT_EQ(t, 12) << "the answer comes back";
  EXPECT_EQ(plt2blk.symbtype, -5) << "and is not stored";
  want = head();
  const auto body200 = menu_body({" ready to set type =    7"});
  want.insert(want.end(), body200.begin(), body200.end());
  expect_block(con.out(), want);
  EXPECT_EQ(con.out().find("WARNING"), std::string::npos) << "no warning";

  con.clear();
  // An empty keyboard shows that mode 102 asks nothing: the 24 lines are the catalogue entries
  // alone, from 0 to "other values".
  con.set_keyboard("");
  t = 4;
  ssymboltype(t, 102);
  EXPECT_EQ(t, 4);
  const auto ls = split_lines(con.out());
  ASSERT_EQ(ls.size(), 24u) << "only the catalogue lines, no question";
  EXPECT_EQ(ls.front(), " circle   .................. 0");
  EXPECT_EQ(ls.back(), " circle   ....... other values");

  // At output level 0, mode 102 prints nothing and mode 0 prints only the heading before reading
  // the answer, which it stores.
  iocom.lwito(2) = 0;
  con.clear();
  ssymboltype(t, 102);
  EXPECT_EQ(con.out(), "") << "the list waits for output level 2";
  con.set_keyboard("6\n");
  ssymboltype(t, 0);
  EXPECT_EQ(plt2blk.symbtype, 6);
  const auto l0 = split_lines(con.out());
  ASSERT_GE(l0.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(l0.begin(), l0.begin() + 3), head());
  EXPECT_EQ(con.out().find("SYMBOL TYPE:"), std::string::npos) << "head only, then the question";

  iocom.lwito(2) = 1;
  con.clear();
  // The 11 answers the question, and the blank line answers the pause of the warning that follows.
  con.set_keyboard("11\n\n");
  t = 2;
  ssymboltype(t, 8);
  EXPECT_EQ(t, 11) << "another even mode asks";
  EXPECT_EQ(plt2blk.symbtype, 6) << "but stores nothing";
  EXPECT_NE(con.out().find(" inter =    8\n ===> NO ACTION\n"), std::string::npos);
}

}  // namespace
}  // namespace qor
