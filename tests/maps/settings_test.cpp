// The projection settings: the projection menu and set-up, the value
// routines, the ellipsoid, the oblique centre, the origin and the map line
// settings, driven by scripted keyboards.  Expected texts are the
// program's own messages; expected numbers closed forms.
#include <cmath>
#include <string>
#include <vector>

#include "maps_fixture.hpp"
#include "platform/numtext.hpp"
#include "shell/iocom.hpp"
#include "support/angles_fixture.hpp"

namespace qor::test {
namespace {

class SettingsTest : public MapsTest {
 protected:
  // True only when `line` is a whole line of `text`: either it sits between two newlines, or it
  // starts the text and ends in a newline. For example, " B" matches in " A\n B\n" but not in "
  // A\n BC\n". A last line with no newline after it never matches.
  static bool has_line(const std::string& text, const std::string& line) {
    return text.find("\n" + line + "\n") != std::string::npos || text.rfind(line + "\n", 0) == 0;
  }
  // The state after the start-up pass, without its text.
  void start_up() {
    // Mode 5 is the start-up pass that StartUp checks: it sets projection 15, the origin, the
    // parameters, the ellipsoid and the map lines without reading a key. Its text is dropped so
    // that each later test counts only its own output.
    int ip = 0;
    run("", [&] { sprojll2(ip, 5); });
  }
  static void project_deg(double lon, double lat, float& x, float& y) {
    MapsTest::project_deg(lon, lat, x, y);
  }
};

// The globe picture of the projection start-up, typed column by column (43 characters each).
const std::vector<std::string> kPicture = {
    "                      &&&                   ",
    "                    &&&&&&&                 ",
    "                  &&&&&&&&&&&               ",
    "                 &&&&&&&&&&&&&              ",
    "                  &&&&&&&&&&&               ",
    "                    &#&&&&&                 ",
    "                     |&&&                   ",
    "                     |                      ",
    "      /**************|********************/ ",
    "     /               |                   /  ",
    "    /                V                  /   ",
    "   /                 #                 /    ",
    "  /                                   /     ",
    " /***********************************/      ",
};

// The settings are cleared first, so the values checked below come from the start-up pass alone
// and not from an earlier test.
TEST_F(SettingsTest, StartUp) {
  projtype = Projtype{};
  llpparam = Llpparam{};
  llorig = Llorig{};
  iellcur = 0;
  ellipsoid = Ellipsoid{};
  int ip = 0;
  const std::string out = run("", [&] { sprojll2(ip, 5); });
  // The Mercator offset of a 45° origin is ln tan(45° + 45°/2) = ln tan 67.5°, about 0.8814.
  EXPECT_EQ(ip, 15);
  EXPECT_EQ(projtype.iproj, 15);
  EXPECT_NEAR(llorig.yoffset, std::log(std::tan(67.5 * M_PI / 180)), 1e-6);
  EXPECT_EQ(llorig.xoffset, 0.0f);
  EXPECT_NEAR(llorig.latorig, M_PI / 4, 1e-7);
  EXPECT_NEAR(llpparam.lat1, M_PI / 6, 1e-7);
  EXPECT_NEAR(llpparam.lat2, M_PI / 3, 1e-7);
  EXPECT_NEAR(llpparam.angle1, M_PI, 1e-6);
  EXPECT_EQ(iellcur, 1);
  EXPECT_EQ(contour_settings.ptsperdeg, 10.0f);
  EXPECT_TRUE(contour_settings.clipon);
  EXPECT_NEAR(a2b.ab(1, 1), std::sqrt(0.5), 1e-7);  // the centre (0, 45N)
  std::string picture;
  for (const std::string& l : kPicture) picture += l + "\n";
  EXPECT_NE(out.find(" (longitude, latitude) --> (x, y)\n" + picture +
                     " Default projection  = Spherical Mercator\n projection number =   15\n"),
            std::string::npos);
  // in this order
  std::size_t at = 0;
  // Each message is searched from where the previous one was found, so the list must follow the
  // order of the output. Because `at` stays at the match's start, two equal neighbouring entries
  // could match the same place.
  for (const char* l : {"INITIALIZING MAP PROJECTION", "MAP PROJECTION ORIGIN SET UP",
                        "INITIALIZING ORIGIN TO", "subroutine slong1", "subroutine slong2",
                        "INITIALIZING FIRST LATITUDE ", "INITIALIZING SECOND LATITUDE ",
                        "INITIALIZING CENTRAL ANGLE ", "INITIALIZING ELLIPSOID",
                        "Default ellipsoid = GRS80", "GRS80 1980 ELLIPSOID",
                        "INITIALIZING CENTRAL LOCATION", "INITIALIZING MAP CONTOURS",
                        "subroutine sprojll2", "MERCATOR SPHERICAL EARTH"}) {
    const std::size_t p = out.find(l, at);
    ASSERT_NE(p, std::string::npos) << l;
    at = p;
  }
  // The start-up pass must never prompt.
  EXPECT_EQ(count(out, "Enter"), 0);
}

// The keys run as follows. The menu takes 7, then 19, then 99. Only 19 is then set up. Albers asks
// for its parallel with the answers 1, 20 and 99. The last 99 closes the origin menu. While
// choosing, the current number stays 15, hence three lines.
TEST_F(SettingsTest, MenuSetsUpOnlyTheLastChoice) {
  start_up();
  int ip = 0;
  const std::string out =
      run("7\n19\n99\n1\n20\n99\n99\n", [&] { sprojll2(ip, 2); });
  EXPECT_EQ(ip, 19);
  EXPECT_EQ(projtype.iproj, 19);
  EXPECT_EQ(count(out, "  current projection number:   15\n"), 3);
  EXPECT_EQ(count(out, "  setting projection number:   15\n"), 1);
  EXPECT_EQ(count(out, "  setting projection number:    7\n"), 1);
  EXPECT_EQ(count(out, "  setting projection number:   19\n"), 1);
  EXPECT_NE(out.find(" ALBERS SPHERICAL EARTH\n 1 parameter:\n   1 parallel\n"
                     "   NB: latp1 = 0 is problematic\n"),
            std::string::npos);
  // The parallel menu is shown once before answer 1 and once more before 99.
  EXPECT_EQ(count(out, "FIRST LATITUDE SET UP"), 2);
  EXPECT_EQ(count(out, "subroutine sllorig"), 1);
  EXPECT_EQ(count(out, "STEREOGRAPHIC"), 0);  // 7 was never set up
  // For a parallel of 20°, pconst1 = sin 20°, about 0.3420.
  EXPECT_NEAR(llpparam.pconst1, std::sin(20 * M_PI / 180), 1e-6);
  float x, y;
  // The origin from the start-up pass is (0°, 45°N), so that point maps to (0, 0).
  project_deg(0, 45, x, y);
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_NEAR(y, 0, 1e-6);
}

// Each refused answer (0, 26, -3) waits for an empty line and returns to the menu. The two 99s
// close the menu and the origin menu.
TEST_F(SettingsTest, UnknownAnswersChangeNothing) {
  start_up();
  int ip = 0;
  const std::string out =
      run("0\n\n26\n\n-3\n\n99\n99\n", [&] { sprojll2(ip, 2); });
  EXPECT_EQ(count(out, " UNKNOWN ANSWER !\n"), 3);
  EXPECT_EQ(count(out, " ==> BACK TO MENU WITHOUT ACTION\n"), 3);
  EXPECT_EQ(ip, 15);
  EXPECT_EQ(projtype.iproj, 15);
  EXPECT_NE(out.find(" MERCATOR SPHERICAL EARTH\n"), std::string::npos);
  // output level 2 off: the head and the prompt only
  iocom.lwito(2) = 0;
  const std::string quiet = run("99\n99\n", [&] { sprojll2(ip, 2); });
  EXPECT_EQ(quiet.find("&&&"), std::string::npos);
  EXPECT_EQ(quiet.find("EARTH MAP PROJECTIONS"), std::string::npos);
  EXPECT_EQ(quiet.find(" @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n @ subroutine sprojll2"),
            0u);
}

TEST_F(SettingsTest, OddModesAskOnlyWhatTheProjectionNeeds) {
  start_up();
  int ip = 0;
  // Mode 1 with projection 0 reports it and resets to 15. The single empty key answers the pause.
  std::string out = run("\n", [&] { sprojll2(ip, 1); });
  EXPECT_NE(out.find("  projection nb =    0\n ==> NO SUCH PROJECTION NB\n ==> RESETTING TO:\n"
                     "  projection nb =   15\n"),
            std::string::npos);
  EXPECT_EQ(projtype.iproj, 15);
  EXPECT_EQ(count(out, "Enter"), 0);
  // even modes: the menu (99), then what each projection asks
  struct Case {
    int proj;
    std::string keys;  // after the menu's 99
    int ellipsoid_menus;
  };
  // Only projection 16 adds an ellipsoid menu, which needs its own 99. The others need just the
  // origin's 99.
  for (const Case& c : {Case{15, "99\n", 0}, Case{17, "99\n", 0}, Case{21, "99\n", 0},
                        Case{22, "99\n", 0}, Case{23, "99\n", 0}, Case{16, "99\n99\n", 1}}) {
    SCOPED_TRACE(c.proj);
    ip = c.proj;
    out = run("99\n" + c.keys, [&] { sprojll2(ip, 0); });
    EXPECT_EQ(projtype.iproj, c.proj);
    EXPECT_EQ(count(out, "ELLIPSOIDS SET UP"), c.ellipsoid_menus);
    EXPECT_EQ(count(out, "subroutine sllorig"), 1);
    // "SET UP\n" headings minus the ellipsoid menus must equal 1. So besides the origin menu, no
    // parameter menu appears for these projections.
    EXPECT_EQ(count(out, "SET UP\n") - c.ellipsoid_menus, 1);  // the origin's menu only
  }
}

TEST_F(SettingsTest, PolyconicSecondLongitudeFollowsTheCentralMeridian) {
  start_up();
  float v = 10.0f;
  // Mode 1 stores the value given: long1 = 10°, long2 = -50°.
  run("", [&] { slong1(v, 1); });
  float w = -50.0f;
  run("", [&] { slong2(w, 1); });
  projtype.iproj = 14;
  int ip = 0;
  // The fetch for projection 14 replaces the stored -50° with 12°, that is long1 10° plus 2°, as
  // the "+2°E of central" text below shows.
  run("", [&] { sprojll2(ip, 3); });
  EXPECT_NEAR(llpparam.long2, 12 * M_PI / 180, 1e-6);
  projtype.iproj = 15;
  // menu, ellipsoid, long1, long2, lat1, lat2, origin
  const std::string out =
      run("14\n99\n99\n99\n99\n99\n99\n99\n", [&] { sprojll2(ip, 2); });
  // The search starts at slong2's heading, so the central-longitude line found belongs to slong2's
  // menu, not slong1's.
  const std::size_t p = out.find(" subroutine slong2");
  EXPECT_NE(out.find(" central longitude .....1   12.000\n", p), std::string::npos);
  EXPECT_NE(out.find("(+2\xc2\xb0" "E of central)"), std::string::npos);  // UTF-8 degree sign
  EXPECT_EQ(projtype.iproj, 14);
}

TEST_F(SettingsTest, Ellipsoid) {
  int iell = 12;
  // Out of range, 12 is reported and reset to 1. The empty line answers the pause and 99 closes
  // the menu.
  std::string out = run("\n99\n", [&] { sellipsoid(iell, 0); });
  EXPECT_NE(out.find("  ellipsoid nb =  12\n ==> NO SUCH ELLIPSOID NB\n ==> RESETTING TO:\n"
                     "  ellipsoid nb =   1\n"),
            std::string::npos);
  EXPECT_NE(out.find("  setting ellipsoid number:   1\n"), std::string::npos);
  EXPECT_EQ(iell, 1);
  out = run("3\n99\n", [&] { sellipsoid(iell, 2); });
  EXPECT_NE(out.find(" HAYFORD 1909 ELLIPSOID\n"), std::string::npos);
  EXPECT_NE(out.find("  Equatorial radius =  6378388.0 m\n  Polar      radius =  6356912.0 m\n"),
            std::string::npos);
  EXPECT_EQ(iellcur, 3);
  EXPECT_EQ(ellipsoid.radeq, 6378388.0f);
  // Answer 10 is refused after a pause, and the ellipsoid chosen before (3) stays in place.
  out = run("10\n\n99\n", [&] { sellipsoid(iell, 2); });
  EXPECT_NE(out.find(" ANSWER =  10\n NEITHER IN [1,9] NOR = 99\n ==> BACK TO MENU WITHOUT ACTION\n"),
            std::string::npos);
  EXPECT_EQ(iellcur, 3);
  // nothing stored yet: a fetch forces the menu until a number is chosen
  iellcur = 0;
  // Here the menu ends as soon as 5 is chosen, with no 99.
  out = run("\n5\n", [&] { sellipsoid(iell, 3); });  // the pause, then the menu once
  EXPECT_NE(out.find(" ellipsoid number =   0\n NO SUCH ELLIPSOID AVALAIBLE\n"), std::string::npos);
  EXPECT_EQ(iellcur, 5);
  EXPECT_NE(out.find(" CLARKE 1866 ELLIPSOID\n"), std::string::npos);
}

// Each case passes a value in degrees with a mode and its keys. It then checks the returned
// degrees and the stored field in radians. For example, 60° is stored as about 1.0472.
TEST_F(SettingsTest, ValueRoutines) {
  struct Case {
    void (*routine)(float&, int);
    float Llpparam::*field;
    int mode;
    float value;  // passed in, degrees
    std::string keys;
    float expect;  // returned and stored, degrees
    std::vector<std::string> lines;
    const char* why;
  };
  // lat2 starts at 0.7 rad, so the mode-5 reset to 60° is a visible change.
  llpparam.lat2 = 0.7f;
  const Case cases[] = {
      {slat2, &Llpparam::lat2, 5, 3.0f, "", 60.0f,
       {" INITIALIZING SECOND LATITUDE \n", " second latitude =   60.000\n"}, "reset"},
      {slat1, &Llpparam::lat1, 3, 0.0f, "", 30.0f, {}, "fetch stores back"},
      {slong1, &Llpparam::long1, 1, 400.0f, "", 400.0f, {}, "no reduction"},
      {sangle1, &Llpparam::angle1, 0, 75.0f, "99\n", 75.0f, {" central angle .........1   75.000\n"},
       "the caller's value"},
      {slong2, &Llpparam::long2, 0, -20.0f, "1\n\n99\n", -20.0f,
       {" CENTRAL LONGITUDE SET UP\n", " central longitude .....1  -20.000\n"},
       "an empty answer keeps the value"},
      {slat2, &Llpparam::lat2, 2, 0.0f, "1\n45.5\n7\n99\n", 45.5f,
       {" second latitude ........1   45.500\n"}, "asked, other answers ignored"},
  };
  // lat1 holds 30°, so the mode-3 fetch returns 30° even though 0 is passed in.
  llpparam.lat1 = rad(30.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    float v = c.value;
    const std::string out = run(c.keys, [&] { c.routine(v, c.mode); });
    // The tolerance covers the float round trip from degrees to radians and back.
    EXPECT_NEAR(v, c.expect, 2e-5f);
    EXPECT_NEAR(llpparam.*c.field, double{c.expect} * M_PI / 180, 1e-6);
    for (const std::string& l : c.lines) EXPECT_NE(out.find(l), std::string::npos) << l;
  }
}

TEST_F(SettingsTest, ObliqueCentreAndMatrix) {
  // A centre at the pole with longitude 30° gives a pure turn of 30° about the third axis: cos 30°
  // and sin 30° = 0.5.
  float lon = 30.0f, lat = 90.0f;
  run("", [&] { soblique(lon, lat, 1); });
  const double c = std::cos(M_PI / 6), s = 0.5;
  const double rows[3][3] = {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(a2b.ab(i + 1, j + 1), rows[i][j], 1e-7);
  }
  lon = 10.0f;
  lat = 20.0f;
  // Answer 1 sets the longitude to 10 and answer 2 the latitude to 20. 99 closes the menu.
  run("5\n1\n10\n2\n20\n99\n", [&] { soblique(lon, lat, 0); });  // 5 ignored silently
  float l2 = 0.0f, p2 = 0.0f;
  // Mode 3 only returns the stored centre and prints nothing.
  const std::string out = run("", [&] { soblique(l2, p2, 3); });
  EXPECT_NEAR(l2, 10.0f, 1e-5f);
  EXPECT_NEAR(p2, 20.0f, 1e-5f);
  EXPECT_TRUE(out.empty());
  Mat3 m;
  // Item 4 overwrites Ab(2,1) alone. Ab(1,1) keeps the value from the centre (10°, 20°): cos
  // 10°·sin 20°, about 0.3368.
  run("4\n0.5\n99\n", [&] { smatab33(m, 2); });
  EXPECT_EQ(a2b.ab(2, 1), 0.5f);
  EXPECT_NEAR(a2b.ab(1, 1), std::cos(M_PI / 18) * std::sin(M_PI / 9), 1e-6);  // unnormalised rest
  // Answer 10 is refused after a pause, and the menu still lists item 4 at 0.500.
  const std::string w = run("10\n\n99\n", [&] { smatab33(m, 2); });
  EXPECT_NE(w.find(" UNKNOWN ANSWER !\n ==> BACK TO MENU WITHOUT ACTION\n"), std::string::npos);
  EXPECT_NE(w.find(" Ab(2,1).....4    0.500\n"), std::string::npos);
}

TEST_F(SettingsTest, Origin) {
  start_up();
  float lon = 0.0f, lat = 0.0f;
  iocom.lwito(2) = 0;
  // With level 2 off, answer 5 just shows the menu again, and the offsets are not listed.
  std::string out = run("5\n99\n", [&] { sllorig(lon, lat, 2); });
  EXPECT_EQ(count(out, "subroutine sllorig"), 2);  // answer 5 repeats the menu
  EXPECT_EQ(out.find("X offset"), std::string::npos);
  iocom.lwito(2) = 1;
  // Answer 2 sets the latitude to 30°: y offset = ln tan(45° + 15°) = ln tan 60°, about 0.5493,
  // printed 8 wide with 3 decimals.
  out = run("2\n30\n99\n", [&] { sllorig(lon, lat, 2); });
  EXPECT_NE(out.find(" Y offset ............... " + fmt_f(static_cast<float>(std::log(std::tan(60 * M_PI / 180))), 8, 3)),
            std::string::npos);
  EXPECT_NE(out.find(" X offset ...............    0.000\n"), std::string::npos);
  EXPECT_NEAR(llorig.yoffset, std::log(std::tan(60 * M_PI / 180)), 1e-6);
  // a pole under Mercator: reported, offsets 0, the origin kept
  lon = 0.0f;
  lat = 90.0f;
  // Mode 1 with the pole under Mercator prints the report, and the empty key answers its pause.
  out = run("\n", [&] { sllorig(lon, lat, 1); });
  EXPECT_NE(out.find(" ORIGIN NOT REPRESENTABLE IN THIS PROJECTION\n longitude =    0.000\n"
                     " latitude  =   90.000\n ==> OFFSETS SET TO 0\n"),
            std::string::npos);
  EXPECT_EQ(llorig.xoffset, 0.0f);
  EXPECT_EQ(llorig.yoffset, 0.0f);
  EXPECT_NEAR(llorig.latorig, M_PI / 2, 1e-6);
  // Under projection 7 the same pole is accepted: no report, and the offsets are 0.
  set_projection(7);
  out = run("", [&] { sllorig(lon, lat, 1); });
  EXPECT_EQ(out.find("ORIGIN NOT REPRESENTABLE"), std::string::npos);
  EXPECT_NEAR(llorig.xoffset, 0.0f, 1e-7f);
  EXPECT_NEAR(llorig.yoffset, 0.0f, 1e-7f);
}

TEST_F(SettingsTest, UnusableParameters) {
  start_up();
  int ip = 0;
  // menu 11, 99; sangle1 99 (180: refused); pause; 1, 60, 99; origin 99
  std::string out =
      run("11\n99\n99\n\n1\n60\n99\n99\n", [&] { sprojll2(ip, 2); });
  EXPECT_NE(out.find("  projection nb =   11\n UNUSABLE PARAMETERS:\n"
                     " ANGLE OF VIEW OUTSIDE ]0,180[\n ==> ASKING AGAIN\n"),
            std::string::npos);
  // The angle menu appears three times: the first time, the re-ask, and once more after answer 1.
  EXPECT_EQ(count(out, "CENTRAL ANGLE SET UP"), 3);
  EXPECT_NEAR(llpparam.angle1, M_PI / 3, 1e-6);
  EXPECT_NEAR(llpparam.pconst1, 0.5, 1e-6);
  float x, y;
  // The origin is still (0°, 45°N), so it maps to (0, 0) in projection 11.
  project_deg(0, 45, x, y);
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_NEAR(y, 0, 1e-6);
  struct Case {
    int proj;
    float lat1, lat2;
    const char* why;
  };
  // Each pair of parallels is reported as unusable, yet the projection is kept. A later projection
  // must still give finite numbers.
  for (const Case& c : {Case{3, -30, 30, "NO CONE FOR THESE STANDARD PARALLELS"},
                        Case{4, 90, 0, "NO CONE FOR THESE STANDARD PARALLELS"},
                        Case{14, 40, 40, "EQUAL PARALLELS"}}) {
    SCOPED_TRACE(c.proj);
    llpparam.lat1 = rad(c.lat1);
    llpparam.lat2 = rad(c.lat2);
    ip = c.proj;
    // Mode 1 with projection `c.proj`; the empty key answers the pause after the report.
    out = run("\n", [&] { sprojll2(ip, 1); });
    EXPECT_NE(out.find(" UNUSABLE PARAMETERS:\n " + std::string(c.why) + "\n ==> KEPT\n"),
              std::string::npos);
    EXPECT_EQ(projtype.iproj, c.proj);
    project_deg(20, 50, x, y);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
  }
}

TEST_F(SettingsTest, MapLineSettings) {
  contour_settings = ContourSettings{};
  float b[4] = {};
  // Mode 5 prints the banner and initialises the map lines: 10 points per degree, clipping on.
  std::string out = run("", [&] { contours1(b[0], b[1], b[2], b[3], 5); });
  EXPECT_NE(out.find(" @ subroutine contours1  \n @=================================================\n"
                     " INITIALIZING MAP CONTOURS\n"),
            std::string::npos);
  EXPECT_EQ(contour_settings.ptsperdeg, 10.0f);
  EXPECT_TRUE(contour_settings.clipon);
  // A later menu shows the two settings at their defaults.
  float box[4] = {-10.0f, 10.0f, 40.0f, 50.0f};
  // In mode 1, 99 closes the menu at once, and the menu lists both settings. has_line checks each
  // as a whole line, so a longer line with the same start does not count.
  out = run("99\n", [&] { contours1(box[0], box[1], box[2], box[3], 1); });
  EXPECT_TRUE(has_line(out, " Clipping on ................10 T")) << out;
  EXPECT_TRUE(has_line(out, " Nb of points for 1 deg .....11    10.000"));
}

}  // namespace
}  // namespace qor::test
