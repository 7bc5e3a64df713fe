// sprojll2 -- choice and set-up of the map projection.
//   iproj  in-out  projection number 1..25; on return the one set up, also
//                  stored in projtype
//   inter  2, 3 fetch the stored number; 4, 5 reset it to 15 (spherical
//          Mercator) and initialise every projection parameter, the
//          ellipsoid, the oblique centre, the origin and the map line
//          settings; other modes keep the caller's number (outside 1..25:
//          reported, 15).  Even modes open the projection menu; odd modes
//          read nothing.  Every mode ends with the set-up of the projection:
//          the ellipsoid for 2, 4, 14, 16, the head lines and routines of its
//          row of kProjections (parameter mode m = 2 after an even mode, 3
//          after an odd one), then the origin.
// After the routines of its row a projection's parameters are checked: no
// cone for the standard parallels of 3 and 4, equal parallels for 14, an
// angle of view outside ]0, 180[ for 11 and 12.  Refused parameters are
// reported; in an even mode the row's routines ask again until they pass,
// in an odd mode they are kept (the formulas stay finite).
//   Reads and writes: projtype, and through the routines it calls llpparam,
//   llorig, ellipsoid, forimwpoly, a2b, contour_settings.
//   Reports: error and warning blocks.
// screenproj -- the picture of a globe projected onto a plane, 14 lines.
#include <cmath>
#include <string>
#include <vector>

#include "maps/dialog.hpp"
#include "maps/maps.hpp"
#include "shell/blocks.hpp"
#include "shell/prompts.hpp"

namespace qor {

namespace {

constexpr Ident kSprojll2{"sprojll2", " 3.5", "16-04-2010"};
constexpr int kDefaultProjection = 15;

bool valid(int iproj) { return iproj >= 1 && iproj <= 25; }

void show_menu(int iproj) {
  submenuhead(kSprojll2);
  if (!level_on(2)) return;
  out1x("           EARTH MAP PROJECTIONS");
  out1x("    (longitude,latitude) -------> (x,y)");
  separator43();
  number_line(" current projection number:", projtype.iproj, 4);
  number_line(" setting projection number:", iproj, 4);
  const char* groups[6] = {"I    - SPHERICAL - CONFORMAL", "II   - SPHERICAL - EQUIVALENT",
                           "III  - SPHERICAL - OTHERS",    "IV  - ELLIPSOIDAL - CONFORMAL",
                           "V   - ELLIPSOIDAL - EQUIVALENT", "VI  - ELLIPSOIDAL - OTHERS"};
  for (int g = 1; g <= 6; ++g) {
    separator43();
    out1x(groups[g - 1]);
    for (const ProjectionEntry& e : kProjections) {
      if (e.group == g) out1x(e.menu_line);
    }
  }
  separator43();
  out1x("SET AND EXIT ..........................99");
  menutail();
}

void run_step(SetupStep s, int m, float& long1_deg) {
  float scratch = 0.0f;
  float scratch2 = 0.0f;
  switch (s) {
    case SetupStep::long1: slong1(long1_deg, m); break;
    case SetupStep::long2_from_long1:
      scratch = long1_deg + 2.0f;
      slong2(scratch, m - 2);
      break;
    case SetupStep::lat1: slat1(scratch, m); break;
    case SetupStep::lat2: slat2(scratch, m); break;
    case SetupStep::angle1: sangle1(scratch, m); break;
    case SetupStep::oblique: soblique(scratch, scratch2, m); break;
    case SetupStep::lcc2: slcc2(); break;
    case SetupStep::lcce2: slcce2(); break;
    case SetupStep::spers2: spers2(); break;
    case SetupStep::simwpoly2: simwpoly2(); break;
    case SetupStep::albesph2: salbesph2(); break;
    case SetupStep::bonnesph2: sbonnesph2(); break;
  }
}

// The message of parameters the projection cannot use, or nullptr.
const char* refusal(ParameterCheck c) {
  const Llpparam& p = llpparam;
  switch (c) {
    case ParameterCheck::none: return nullptr;
    case ParameterCheck::cone:
      if (p.pconst1 == 0.0f || !std::isfinite(p.pconst1) || !std::isfinite(p.pconst2)) {
        return "NO CONE FOR THESE STANDARD PARALLELS";
      }
      return nullptr;
    case ParameterCheck::equal_parallels:
      return p.lat1 == p.lat2 ? "EQUAL PARALLELS" : nullptr;
    case ParameterCheck::view_angle: {
      // in double: 180 degrees is stored as the float just above pi
      const double a = static_cast<double>(p.angle1) * 180.0 / M_PI;
      return a > 0.0 && a < 180.0 ? nullptr : "ANGLE OF VIEW OUTSIDE ]0,180[";
    }
  }
  return nullptr;
}

void set_up(int iproj, int inter) {
  if (!valid(iproj)) {
    errorhead(kSprojll2);
    number_line("iproj =", iproj, 4);
    out1x("NO SUCH PROJECTION AVALAIBLE");
    out1x("===> NO ACTION");
    errortail00();
    return;
  }
  projtype.iproj = iproj;
  const int m = mode_asks(inter) ? 2 : 3;
  const ProjectionEntry& e = kProjections[iproj - 1];
  if (e.ellipsoidal) {
    int iell = 0;
    sellipsoid(iell, m);
  }
  submenuhead(kSprojll2);
  for (const char* line : e.head) out1x(line);
  float long1_deg = 0.0f;
  for (;;) {
    for (SetupStep s : e.steps) run_step(s, m, long1_deg);
    const char* why = refusal(e.check);
    if (why == nullptr) break;
    warninghead(kSprojll2);
    number_line(" projection nb =", iproj, 4);
    out1x("UNUSABLE PARAMETERS:");
    out1x(why);
    out1x(m == 2 ? "==> ASKING AGAIN" : "==> KEPT");
    warningtail00();
    if (m != 2) break;
  }
  float lon = 0.0f;
  float lat = 0.0f;
  sllorig(lon, lat, m);
}

}  // namespace

void screenproj() {
  // (column from 1 within the 43-character field, text) per line
  struct Piece {
    int col;
    const char* text;
  };
  const std::string stars14(14, '*'), stars20(20, '*'), stars35(35, '*');
  const std::string line9 = "/" + stars14 + "|" + stars20 + "/";
  const std::string line14 = "/" + stars35 + "/";
  const std::vector<std::vector<Piece>> picture = {
      {{22, "&&&"}},
      {{20, "&&&&&&&"}},
      {{18, "&&&&&&&&&&&"}},
      {{17, "&&&&&&&&&&&&&"}},
      {{18, "&&&&&&&&&&&"}},
      {{20, "&#&&&&&"}},
      {{21, "|&&&"}},
      {{21, "|"}},
      {{6, line9.c_str()}},
      {{5, "/"}, {21, "|"}, {41, "/"}},
      {{4, "/"}, {21, "V"}, {40, "/"}},
      {{3, "/"}, {21, "#"}, {39, "/"}},
      {{2, "/"}, {38, "/"}},
      {{1, line14.c_str()}},
  };
  for (const std::vector<Piece>& pieces : picture) {
    std::string field(43, ' ');
    for (const Piece& p : pieces) {
      const std::string t = p.text;
      field.replace(static_cast<std::size_t>(p.col - 1), t.size(), t);
    }
    out1x(field);
  }
}

void sprojll2(int& iproj, int inter) {
  if (mode_fetches(inter)) {
    iproj = projtype.iproj;
  } else if (mode_resets(inter)) {
    iproj = kDefaultProjection;
    submenuhead(kSprojll2);
    out1x("INITIALIZING MAP PROJECTION");
    out1x("(longitude, latitude) --> (x, y)");
    screenproj();
    out1x("Default projection  = Spherical Mercator");
    number_line("projection number =", iproj, 4);
    projtype.iproj = iproj;
    float lon = 0.0f, lat = 0.0f, value = 0.0f;
    sllorig(lon, lat, inter);
    slong1(value, inter);
    slong2(value, inter);
    slat1(value, inter);
    slat2(value, inter);
    sangle1(value, inter);
    int iell = 0;
    sellipsoid(iell, inter);
    soblique(lon, lat, inter);
    float b1 = 0.0f, b2 = 0.0f, b3 = 0.0f, b4 = 0.0f;
    contours1(b1, b2, b3, b4, inter);
  } else if (!valid(iproj)) {
    errorhead(kSprojll2);
    number_line(" projection nb =", iproj, 4);
    out1x("==> NO SUCH PROJECTION NB");
    out1x("==> RESETTING TO:");
    number_line(" projection nb =", kDefaultProjection, 4);
    errortail00();
    iproj = kDefaultProjection;
  }
  if (level_on(2) && mode_asks(inter)) screenproj();
  if (mode_asks(inter)) {
    for (;;) {
      show_menu(iproj);
      int ans = 0;
      int ierr = 0;
      const int def = 99;
      inintegdef(ans, "your choice", def, ierr);
      if (ans == 99) break;
      if (valid(ans)) {
        iproj = ans;
        continue;
      }
      warninghead(kSprojll2);
      out1x("UNKNOWN ANSWER !");
      out1x("==> BACK TO MENU WITHOUT ACTION");
      warningtail00();
    }
  }
  set_up(iproj, inter);
}

}  // namespace qor
