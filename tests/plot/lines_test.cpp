// Lines, polygons, pen moves and texts: the chunking of the 501-point plot
// buffer (ranges worked out by hand from "chunk k holds points
// 500(k-1)+1 .. min(500k+1, n)"), the messages (layout of gfortran's
// list-directed write: an integer takes 12 columns, a blank separates a
// number from a following text), and the device point of each call.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "plot/plot_fixture.hpp"

namespace qor {
namespace {

using test::DeviceCall;
using test::kPt;
using test::PlotFixture;

using Range = std::pair<int, int>;

// The conversion rounds origin + scale x point in single precision: a few
// ulps of the result, which reaches 28000 points here.
constexpr float kTol = 1e-3f;
float tol(float want) { return kTol + 1e-6f * std::fabs(want); }

// Point i (1-based) is given as the coordinates (i, -i): user units or cm.
struct Points {
  explicit Points(int n) {
    for (int i = 1; i <= n; ++i) {
      x.push_back(static_cast<float>(i));
      y.push_back(static_cast<float>(-i));
    }
  }
  std::vector<float> x, y;
};

int count_of(const std::string& text, const std::string& what) {
  int c = 0;
  for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++c;
  return c;
}

class Chunking : public PlotFixture {
 protected:
  // The original point indices of each recorded call, checking that every
  // device point is exactly the converted point.
  std::vector<Range> ranges(DeviceCall::Kind kind, bool cm) {
    std::vector<Range> out;
    for (const auto& c : rec.of(kind)) {
      const auto idx = [&](std::size_t k) {
        const float u = cm ? c.x[k] / kPt : c.x[k] / kPt - 10.0f;
        return static_cast<int>(std::lround(u));
      };
      for (std::size_t k = 0; k < c.x.size(); ++k) {
        const float i = static_cast<float>(idx(k));
        const float wx = cm ? kPt * i : dex(i), wy = cm ? -kPt * i : dey(-i);
        EXPECT_NEAR(c.x[k], wx, tol(wx));
        EXPECT_NEAR(c.y[k], wy, tol(wy));
        if (k > 0) {
          EXPECT_EQ(idx(k), idx(k - 1) + 1) << "points follow each other";
        }
      }
      out.emplace_back(idx(0), idx(c.x.size() - 1));
    }
    return out;
  }
};

TEST_F(Chunking, PolylinesAndPolygonsInUserUnitsAndCentimetres) {
  struct Case {
    int n;
    bool polygon;
    std::vector<Range> calls;
    int warnings;
    const char* why;
  };
  const Case cases[] = {
      {1, false, {{1, 1}}, 0, "one point: a zero-length line"},
      {501, false, {{1, 501}}, 0, "a full buffer is one path"},
      {502, false, {{1, 501}, {501, 502}}, 0, "one point more: a second path sharing point 501"},
      {1001, false, {{1, 501}, {501, 1001}}, 0, "two full chunks"},
      {0, false, {}, 0, "no point: nothing drawn"},
      {1, true, {{1, 1}}, 0, "a polygon of one vertex, no warning"},
      {501, true, {{1, 501}}, 0, "a full buffer is one polygon"},
      {502, true, {{1, 501}, {501, 502}}, 1, "a second piece of two vertices, one warning, one path"},
      {1200, true, {{1, 501}, {501, 1001}, {1001, 1200}}, 2, "three pieces of one path, two warnings"},
      {0, true, {}, 0, "no vertex: nothing drawn"},
  };
  for (bool cm : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.why) + (cm ? " (cm)" : " (user units)"));
      rec.clear();
      con.clear();
      const Points p(c.n);
      const float* x = p.x.data();
      const float* y = p.y.data();
      if (c.polygon) cm ? cmpolygon(x, y, c.n) : uspolygon(x, y, c.n);
      else cm ? cmline(x, y, c.n) : usline(x, y, c.n);
      const auto kind = c.polygon ? DeviceCall::polygon : DeviceCall::line;
      EXPECT_EQ(rec.calls.size(), c.calls.size()) << "no call of another kind";
      EXPECT_EQ(ranges(kind, cm), c.calls);
      // a polygon's pieces are one path: the first opens it, the last closes
      // it (and only then is it filled and outlined)
      const auto calls = rec.of(kind);
      for (std::size_t k = 0; c.polygon && k < calls.size(); ++k) {
        EXPECT_EQ(calls[k].path.opens, k == 0) << "piece " << k + 1;
        EXPECT_EQ(calls[k].path.closes, k + 1 == calls.size()) << "piece " << k + 1;
        EXPECT_FALSE(calls[k].path.fill_only);
      }
      const std::string out = con.out();  // the block heads go there too
      const std::string n12 = std::string(12 - std::to_string(c.n).size(), ' ') + std::to_string(c.n);
      EXPECT_EQ(count_of(out, " Polygone vertices =" + n12 + "\n"), c.warnings);
      EXPECT_EQ(count_of(out, " Plot buffer size  =         501\n"), c.warnings);
      EXPECT_EQ(count_of(out, " ==> Decomposing in smaller polygons\n"), c.warnings);
      EXPECT_EQ(count_of(out, "WARNING"), c.warnings);
      EXPECT_EQ(count_of(out, (cm ? "subroutine   cmpolygon" : "subroutine   uspolygon")), c.warnings);
      const bool empty = c.n == 0;
      EXPECT_EQ(count_of(out, " is =            1  > nx =           0\n"), empty ? 1 : 0);
      EXPECT_EQ(count_of(out, " attempt to read past array\n"), empty ? 1 : 0);
      EXPECT_EQ(count_of(out, "subroutine   buffer2"), empty ? 1 : 0);
    }
  }
}

TEST_F(Chunking, Buffer2CopiesFromTheGivenPointAndStopsAtTheEnd) {
  const Points p(7);
  float xb[3] = {0, 0, 0}, yb[3] = {0, 0, 0};
  struct Case {
    int is, nout, is_after;
    const char* why;
  };
  const Case cases[] = {
      {1, 3, 3, "a full chunk ends on its last point"},
      {3, 3, 5, "the next chunk starts on it"},
      {6, 2, 7, "a short last chunk"},
      {7, 1, 7, "the last point alone"},
      {8, 0, 8, "past the end: error, is unchanged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    int is = c.is, nout = -1;
    buffer2(xb, yb, 3, nout, p.x.data(), p.y.data(), 7, is);
    EXPECT_EQ(nout, c.nout);
    EXPECT_EQ(is, c.is_after);
    for (int k = 0; k < nout; ++k) EXPECT_EQ(xb[k], static_cast<float>(c.is + k));
  }
}

TEST_F(Chunking, PenMovesAndTextsReachTheDeviceAtTheConvertedPoint) {
  for (int ipen : {0, 1, 2}) {
    SCOPED_TRACE(ipen);
    rec.clear();
    usplot(1.5f, -2.0f, ipen);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].kind, DeviceCall::plot);
    EXPECT_EQ(rec.calls[0].ipen, ipen);
    EXPECT_NEAR(rec.calls[0].x[0], dex(1.5f), kTol);
    EXPECT_NEAR(rec.calls[0].y[0], dey(-2.0f), kTol);
  }
  rec.clear();
  ustext2(1.0f, 2.0f, " ABC ");
  cmtext2(3.0f, 4.0f, "xyz");
  ASSERT_EQ(rec.calls.size(), 2u);
  EXPECT_EQ(rec.calls[0].str, " ABC ") << "the whole text, blanks included";
  EXPECT_NEAR(rec.calls[0].x[0], dex(1.0f), kTol);
  EXPECT_NEAR(rec.calls[0].y[0], dey(2.0f), kTol);
  EXPECT_EQ(rec.calls[1].str, "xyz");
  EXPECT_NEAR(rec.calls[1].x[0], 3.0f * kPt, kTol);
  EXPECT_NEAR(rec.calls[1].y[0], 4.0f * kPt, kTol);
  EXPECT_EQ(con.out(), "") << "none of these prints";
}

}  // namespace
}  // namespace qor
