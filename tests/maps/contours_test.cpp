// The map line files command: its readers, their ends and listing, driven
// by scripted keyboards; drawings read back from the device recorder in map
// units and compared with the Mercator closed form (as PROJ's
// +proj=merc +R=1 gives it) less the origin (0, 45N).
#include <cstdio>
#include <string>
#include <vector>

#include "maplines_fixture.hpp"
#include "shell/iocom.hpp"

namespace qor::test {
namespace {

class ContoursTest : public MapLinesTest {
 protected:
  // Expects stroke s to pass through the given (lon, lat) points.
  static void expect_points(const Stroke& s, const std::vector<MapPoint>& lonlat) {
    ASSERT_EQ(s.size(), lonlat.size());
    for (std::size_t k = 0; k < s.size(); ++k) {
      SCOPED_TRACE("point " + std::to_string(k + 1));
      const MapPoint m = mercator_45(lonlat[k].x, lonlat[k].y);
      EXPECT_NEAR(s[k].x, m.x, 2e-5);
      EXPECT_NEAR(s[k].y, m.y, 2e-5);
    }
  }
  static std::string total(int n) {
    char b[64];
    std::snprintf(b, sizeof b, " total nb of plotted curves =  %6d", n);
    return b;
  }
};

// Natural Earth 1:110m, Ireland (public domain), longitude and latitude.
const std::vector<MapPoint> kIreland = {
    {-6.197885, 53.867565}, {-6.032985, 53.15319},  {-6.788857, 52.260118},
    {-8.561617, 51.669301}, {-9.977086, 51.820455}, {-9.166283, 52.864629},
    {-9.688525, 53.881363}, {-8.327987, 54.664519}, {-7.572168, 55.131622},
    {-6.733847, 55.17286},  {-5.661949, 54.554603}, {-6.197885, 53.867565}};

TEST_F(ContoursTest, IrelandIsOneLineOfTwelvePointsInEveryFormat) {
  const struct {
    const char* type;
    const char* name;
  } cases[] = {{"5", "ireland5.txt"}, {"4", "ireland4.txt"}, {"3", "ireland3.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fixture(c.name);
    const std::string out = lines_run(-12, 0, 50, 57, lines({c.type, c.name, "99"}));
    const auto s = strokes();
    ASSERT_EQ(s.size(), 1u);
    expect_points(s[0], kIreland);
    EXPECT_EQ(pens(), (std::vector<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(has_line(out, total(1))) << out;
    EXPECT_TRUE(has_line(out, " input file " + std::string(c.name) + std::string(18, ' ') +
                                  " closed"));
  }
}

TEST_F(ContoursTest, ShorelineListingShowsTheHeaderReducedIntoTheWindow) {
  // Box 340..360: the header's -9.98 and -5.66 are 350.0 and 354.3 in the
  // window, and the points are reduced likewise before clipping.
  fixture("ireland5.txt");
  std::string out = lines_run(340, 360, 50, 57, lines({"5", "ireland5.txt", "99"}));
  const std::string rule = " " + std::string(65, '-');
  EXPECT_NE(out.find(rule + "\n Wessel ASCII polygons with clipping\n" + rule +
                     "\n | line #|   code|# point|   type|   west|   east|  south|  north|\n" + rule +
                     "\n |     1 |     1 |     12|     1 |  -10.0|   -5.7|   51.7|   55.2|"
                     "\n |       |       |       |       |  350.0|  354.3|       |       |\n"),
            std::string::npos)
      << out;
  // The window 340..360 is drawn a turn west, about the map's centre (the
  // origin's 0 under Mercator), and so are the reduced points: Ireland
  // where it lies, beside the grid, not a turn east of it.
  auto s = strokes();
  ASSERT_EQ(s.size(), 1u);
  expect_points(s[0], kIreland);
  // Output level 2 off: no menu body, no listing; the normal end stays.
  iocom.lwito(2) = 0;
  out = lines_run(340, 360, 50, 57, lines({"5", "ireland5.txt", "99"}));
  iocom.lwito(2) = 1;
  EXPECT_EQ(out.find(rule), std::string::npos) << out;
  EXPECT_EQ(out.find("MAPPING CONTOURS"), std::string::npos);
  EXPECT_TRUE(has_line(out, total(1)));
}

TEST_F(ContoursTest, ClippingKeepsTheSegmentsWithAnEndInside) {
  fixture("ireland5.txt");
  fixture("ireland4.txt");
  lines_run(-8, 0, 50, 57, lines({"5", "ireland5.txt", "99"}));
  // Points 1-3 and 9-12 lie east of -8: the segment 3-4 leaves the box,
  // 8-9 enters it.
  auto pick = [](std::initializer_list<int> idx) {
    std::vector<MapPoint> v;
    for (int i : idx) v.push_back(kIreland[static_cast<std::size_t>(i - 1)]);
    return v;
  };
  auto s = strokes();
  ASSERT_EQ(s.size(), 2u);
  expect_points(s[0], pick({1, 2, 3, 4}));
  expect_points(s[1], pick({8, 9, 10, 11, 12}));
  EXPECT_EQ(pens(), (std::vector<int>{0, 1, 1, 1, 0, 1, 1, 1, 1}));
  lines_run(-8, 0, 50, 57, lines({"4", "ireland4.txt", "99"}));
  s = strokes();
  ASSERT_EQ(s.size(), 1u);
  expect_points(s[0], kIreland);
}

// A UTIG first record: count, latitude, longitude (tenths) and pairs of
// codes, each "50" (no change) unless given.
std::string utig_first(int count, const char* lat, const char* lon, const std::string& codes) {
  char b[32];
  std::snprintf(b, sizeof b, "%3d%6s%7s", count, lat, lon);
  std::string s = b + codes;
  return s + std::string(s.size() < 80 ? 80 - s.size() : 0, ' ').replace(0, 0, "") ;
}
std::string fifties(int pairs) {
  std::string s;
  for (int i = 0; i < pairs; ++i) s += "5050";
  return s;
}

TEST_F(ContoursTest, UtigLinesDecodeTheirIncrements) {
  // Line 1: 17 points, point 2 by codes 00 (latitude +5.0) and 99
  // (longitude -4.9), the others unchanged.  Line 2: 18 points, the last
  // on a continuation record of one pair (49: +0.1, 51: -0.1).
  file("utig.txt", utig_first(34, "500", "-100", "0099" + fifties(15)) + "\n" +
                       utig_first(36, "510", "10", fifties(16)) + "\n" + "4951\n");
  const std::string out =
      lines_run(-180, 180, -80, 80, lines({"10", "0", "1", "utig.txt", "99"}));
  const auto s = strokes();
  ASSERT_EQ(s.size(), 2u);
  std::vector<MapPoint> l1(17, MapPoint{-14.9, 55.0});
  l1[0] = {-10.0, 50.0};
  expect_points(s[0], l1);
  std::vector<MapPoint> l2(18, MapPoint{1.0, 51.0});
  l2[17] = {0.9, 51.1};
  expect_points(s[1], l2);
  EXPECT_TRUE(has_line(out, " |     1 |    17 |")) << out;
  EXPECT_TRUE(has_line(out, " |     2 |    18 |"));
  EXPECT_TRUE(has_line(out, total(2)));
}

TEST_F(ContoursTest, UtigLongestLineReadsItsContinuationRecords) {
  // Count 999, the largest the 3-column field holds: 499 points, 17 on the
  // first record, 24 continuation records of 20 and one of 2 pairs (each
  // +0.1 in latitude), then a second line.
  std::string f = utig_first(999, "0", "0", fifties(16)) + "\n";
  for (int r = 0; r < 24; ++r) f += fifties(20) + "\n";
  f += "49504950\n";
  f += utig_first(4, "10", "10", fifties(1)) + "\n";
  file("long.txt", f);
  const std::string out =
      lines_run(-180, 180, -80, 80, lines({"10", "0", "1", "long.txt", "99"}));
  EXPECT_TRUE(has_line(out, " |     1 |   499 |")) << out;
  EXPECT_TRUE(has_line(out, total(2)));
  const auto s = strokes();
  ASSERT_EQ(s.size(), 2u);
  ASSERT_EQ(s[0].size(), 499u);
  const MapPoint end = mercator_45(0.0, 0.2);
  EXPECT_NEAR(s[0][498].x, end.x, 2e-5);
  EXPECT_NEAR(s[0][498].y, end.y, 2e-5);
  const MapPoint before = mercator_45(0.0, 0.0);
  EXPECT_NEAR(s[0][496].y, before.y, 2e-5);
  expect_points(s[1], {{1.0, 1.0}, {1.0, 1.0}});
}

TEST_F(ContoursTest, LinesOfNoPointCountButDrawNothing) {
  const struct {
    const char* type;
    const char* content;
    int curves;
    std::vector<MapPoint> drawn;
  } cases[] = {
      // UTIG counts 1 and -99, then a line of two points.
      {"1", "  1\n-99\n  4   500   -1005050\n", 3, {{-10.0, 50.0}, {-10.0, 50.0}}},
      // GEBCO: a header of 0 points, then a line of 3.
      {"3", "7 0\n8 3\n50 1\n51 2\n52 3\n", 2, {{1, 50}, {2, 51}, {3, 52}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    file("few.txt", c.content);
    const std::string out =
        lines_run(-180, 180, -80, 80, lines({"10", "0", c.type, "few.txt", "99"}));
    EXPECT_TRUE(has_line(out, total(c.curves))) << out;
    const auto s = strokes();
    ASSERT_EQ(s.size(), 1u);
    expect_points(s[0], c.drawn);
  }
}

// An IGN record: codes A and B, longitude and latitude in 1e-4 degrees
// (four implied decimals).
std::string ign(int a, int b, int lon, int lat) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%d%d %9d %9d\n", a, b, lon, lat);
  return buf;
}

TEST_F(ContoursTest, IgnCodesStartLines) {
  // (1,1) (1,1) (1,2) (3,1) (3,1): lines of 2, 1, 1 and 1 points.
  file("ign.txt", ign(1, 1, -60000, 530000) + ign(1, 1, -61000, 531000) +
                      ign(1, 2, -62000, 532000) + ign(3, 1, -63000, 533000) +
                      ign(3, 1, -64000, 534000));
  const std::string out = lines_run(-12, 0, 50, 57, lines({"2", "ign.txt", "99"}));
  const auto s = strokes();
  ASSERT_EQ(s.size(), 4u);
  expect_points(s[0], {{-6.0, 53.0}, {-6.1, 53.1}});
  expect_points(s[1], {{-6.2, 53.2}});
  expect_points(s[2], {{-6.3, 53.3}});
  expect_points(s[3], {{-6.4, 53.4}});
  EXPECT_TRUE(has_line(out, " |     4 |"));
  EXPECT_TRUE(has_line(out, total(4)));
}

TEST_F(ContoursTest, ClippedLongitudesAreTakenIntoTheBranchOfTheWindow) {
  // Window 170..190: -179 and -178 are 181 and 182 in its branch, inside
  // the box, drawn beside 179 as one line.
  file("ign.txt", ign(1, 1, 1780000, 500000) + ign(1, 1, 1790000, 500000) +
                      ign(1, 1, -1790000, 500000) + ign(1, 1, -1780000, 500000));
  lines_run(170, 190, 40, 60, lines({"2", "ign.txt", "99"}));
  const auto s = strokes();
  ASSERT_EQ(s.size(), 1u);
  expect_points(s[0], {{178, 50}, {179, 50}, {181, 50}, {182, 50}});
  EXPECT_EQ(pens(), (std::vector<int>{0, 1, 1, 1}));
}

TEST_F(ContoursTest, UsgsSeparatorsGiveTheSameLines) {
  const char* blank = "50 1\n51 2\n\n52 3\n53 4\n";
  const char* marks = "-999 -999\n50 1\n51 2\n-999 -999\n52 3\n53 4\n";
  for (const char* content : {blank, marks}) {
    SCOPED_TRACE(content);
    file("usgs.txt", content);
    const std::string out = lines_run(-12, 0, 50, 57, lines({"4", "usgs.txt", "99"}));
    const auto s = strokes();
    ASSERT_EQ(s.size(), 2u);
    expect_points(s[0], {{1, 50}, {2, 51}});
    expect_points(s[1], {{3, 52}, {4, 53}});
    // The leading mark only counts.
    EXPECT_TRUE(has_line(out, total(content == marks ? 3 : 2))) << out;
  }
}

// A GSHHS header with the given id, n, box.
std::string gshhs(int id, int n, double w, double e, double s, double no) {
  char b[96];
  std::snprintf(b, sizeof b, "P %6d%8d 1  %13.3f%10.5f%10.5f%10.5f%10.5f", id, n, 1.0, w, e, s, no);
  return b;
}

TEST_F(ContoursTest, GshhsPolygonsOutsideTheBoxAreSkipped) {
  fixture("ireland5.txt");
  file("two.txt", gshhs(9, 2, -10, -5, 60, 61) + "\n-7 60.5\n-6 60.5\n" +
                      TempDir::read("ireland5.txt"));
  const std::string out = lines_run(-12, 0, 50, 57, lines({"5", "two.txt", "99"}));
  EXPECT_TRUE(has_line(out, total(1))) << out;
  const auto s = strokes();
  ASSERT_EQ(s.size(), 1u);
  expect_points(s[0], kIreland);
}

TEST_F(ContoursTest, GshhsEastBelowWestWarns) {
  file("ew.txt", gshhs(3, 2, -5, -10, 52, 53) + "\n-6 52.5\n-7 52.5\n");
  const std::string out = lines_run(-12, 0, 50, 57, lines({"5", "ew.txt", "", "99"}));
  EXPECT_TRUE(has_line(out, " PROBLEM IN INPUT FILE ?")) << out;
  EXPECT_TRUE(has_line(out, " longitude mini > maxi"));
  EXPECT_TRUE(has_line(out, " => No global longitude clipping for this polygon"));
  EXPECT_TRUE(has_line(out, " |     0 |     3 |      2|     1 |   -5.0|  -10.0|   52.0|   53.0|"));
  EXPECT_TRUE(has_line(out, total(1)));
  ASSERT_EQ(strokes().size(), 1u);
}

TEST_F(ContoursTest, UnclippedGshhsPolygonsAreDrawnInPieces) {
  // The plot layer draws a polyline in chunks of 501 points sharing one.
  const struct {
    int n;
    std::vector<std::size_t> chunks;
  } cases[] = {{1000, {501, 500}}, {1001, {501, 500, 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    std::string f = gshhs(1, 0, 0, 0, 0, 0) + "\n" + gshhs(2, c.n, 0, 10, 0, 10) + "\n";
    for (int k = 0; k < c.n; ++k) f += std::to_string(k % 10) + " 5\n";
    file("long.txt", f);
    const std::string out =
        lines_run(-180, 180, -80, 80, lines({"10", "0", "5", "long.txt", "99"}));
    EXPECT_TRUE(has_line(out, total(2))) << out;
    std::vector<std::size_t> sizes;
    for (const auto& l : rec.of(DeviceCall::line)) sizes.push_back(l.x.size());
    EXPECT_EQ(sizes, c.chunks);
  }
}

TEST_F(ContoursTest, SelectionPolygonOfTooManyVerticesIsCut) {
  std::string f = "1000 3 1 10.0\n";
  for (int k = 0; k < 1000; ++k) f += std::to_string(k % 10) + " " + std::to_string(k / 100) + "\n";
  file("sel.txt", f);
  const std::string out = lines_run(-12, 0, 50, 57, lines({"6", "sel.txt", "", "99"}));
  EXPECT_NE(out.find(" Number of vertices to read     =   1000\n"
                     " Number of vertices to plot     =   1001\n"
                     " Max number of vertices to plot =   1000\n"
                     " => RESETTING TO:\n"
                     " Number of vertices to read     =    999\n"
                     " Number of vertices to plot     =   1000\n"),
            std::string::npos)
      << out;
  const auto s = strokes();
  ASSERT_EQ(s.size(), 1u);
  ASSERT_EQ(s[0].size(), 1000u);
  EXPECT_EQ(s[0][999].x, s[0][0].x);
  EXPECT_EQ(s[0][999].y, s[0][0].y);
  EXPECT_TRUE(has_line(out, total(1)));
}

TEST_F(ContoursTest, SelectionPolygonSettingsAndEmptyPolygon) {
  file("sel.txt", "0 1 1 2.5\n");
  const std::string out = lines_run(-12, 0, 50, 57, lines({"6", "sel.txt", "99"}));
  EXPECT_TRUE(has_line(out, total(0))) << out;
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_EQ(contour_settings.ptsperdeg, 2.5f);
}

TEST_F(ContoursTest, UnreadableRecordsTakeTheErrorEnd) {
  const std::string too_long = "1 2\n" + std::string(std::size_t{1} << 21, '5') + " 1\n";
  const struct {
    const char* type;
    std::string content;
    const char* first_block;  // the block before the error end's, if any
  } cases[] = {
      {"3", too_long, nullptr},  // a record longer than any line read
      {"2", "11    -60000    530000\n11    -61000    53\n", nullptr},  // cut inside the latitude
      {"2", "11    -6x000    530000\n", nullptr},
      {"1", "  4   5x0   -100\n", nullptr},
      {"1", "  4   500   -100\n", nullptr},  // ends before the codes of point 2
      {"3", "1 2\n53.0 abc\n", nullptr},
      {"4", "nan -6.0\n", nullptr},
      {"5", "P      1      12 1\n", nullptr},
      {"6", "abc\n", " WHILE READING 1st LINE OF FILE bad.txt"},
      {"6", "", " WHILE READING 1st LINE OF FILE bad.txt"},
      {"6", "2 2 0 10\n1 x\n", " WHILE READING DATA LINE #      1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content.substr(0, 60));
    file("bad.txt", c.content);
    const std::string kb = c.first_block ? lines({c.type, "bad.txt", "", "", "99"})
                                         : lines({c.type, "bad.txt", "", "99"});
    const std::string out = lines_run(-12, 0, 50, 57, kb);
    const std::string end = " WHILE READING FILE bad.txt                       \n";
    const std::size_t at = out.find(end);
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_NE(out.find(" input file bad.txt                        closed\n", at), std::string::npos);
    if (c.first_block) {
      EXPECT_LT(out.find(c.first_block), at);
    }
    EXPECT_EQ(count(out, "total nb of plotted curves"), 0);
  }
}

TEST_F(ContoursTest, ClippingSwitchedOnAgainPreparesTheWindow) {
  // Equal bounds warn each time the window is prepared.
  const std::string out = lines_run(5, 5, 0, 10, lines({"", "10", "0", "10", "1", "", "99"}));
  EXPECT_EQ(count(out, " INCONSISTENT BOUNDS"), 2) << out;
  EXPECT_TRUE(has_line(out, " longitude min =     5.000"));
}

}  // namespace
}  // namespace qor::test
