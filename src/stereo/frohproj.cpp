// frohproj -- the projection of the triangular diagram: its choice
// (sfrohproj), its parameters (sfrohangle1, sfrohangle2, sfrohoblique,
// sfrohllorig) and the projection of points (frohprojll, frohprojxyz).
//
// Every projection is oblique: a point is turned by rotm, which takes the
// centre to the pole, projected about the pole, and shifted by the offsets
// (the projected origin).  rotm has the rows
//   e1 = (sin lat0 cos lon0, sin lat0 sin lon0, -cos lat0)  away from the pole
//   e2 = (-sin lon0, cos lon0, 0)                          east at the centre
//   e3 = (cos lat0 cos lon0, cos lat0 sin lon0, sin lat0)  the centre
// so east at the centre goes along +x and north along +y: the sphere seen
// from outside, looking at the centre.
//   projection  routine      parameters
//   1 gnomonic  gnomopsll    centre
//   2 ortho.    orthogpsll   cangle, centre
//   3 perspec.  perspvpsll2  vcos, vsin (angle of view), centre
//   4 Lambert   lazeapsll    cangle, centre
//   5 stereo.   inverspsll   cangle, centre
// The rotated latitude of frohprojll is atan2(z, sqrt(x^2 + y^2)), exact
// to rounding near the centre, where the arc sine of z is not.
// The direction-cosine forms take no cangle.  An angle of view of 180
// degrees puts the viewpoint on the sphere; the perspective's guard on its
// denominator keeps the centre finite then.
#include <cmath>
#include <string>

#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"

namespace qor {

Frohprojblk frohprojblk;

namespace {

constexpr Ident kSfrohproj{"sfrohproj", " 1.0", "30-05-2008"};
constexpr Ident kSfrohangle1{"sfrohangle1", " 1.0", "02-06-2008"};
constexpr Ident kSfrohangle2{"sfrohangle2", " 1.0", "02-06-2008"};
constexpr Ident kSfrohllorig{"sfrohllorig", " 1.0", "29-05-2008"};
constexpr Ident kSfrohoblique{"sfrohobliqu", " 1.0", "30-05-2008"};
constexpr Ident kFrohprojll{"frohprojll", " 1.0", "02-06-2008"};
constexpr Ident kFrohprojxyz{"frohprojxyz", " 1.2", "02-10-2009"};

constexpr float kOctantLon = 45.0f;         // the centre of the octant, degrees:
constexpr float kOctantLat = 35.264389f;    // (1, 1, 1)/sqrt(3)

void value_line(std::string_view text, float v) { out1x(std::string(text) + " " + fmt_f(v, 8, 3)); }
void number_line(std::string_view text, int v) { out1x(std::string(text) + " " + fmt_i(v, 4)); }

bool fetches(int inter) { return inter == 2 || inter == 3; }
bool resets(int inter) { return inter == 4 || inter == 5; }
bool asks(int inter) { return inter % 2 == 0; }

int ask_choice() {
  int ans = 99;
  int ierr = 0;
  inintegdef(ans, "your choice", 99, ierr);
  return ans;
}

bool valid_projection(int iproj) { return iproj >= 1 && iproj <= 5; }

// The stored number is never invalid once the start-up pass has run; before
// it, report and set the projection up from its menu.
void ensure_projection(const Ident& caller) {
  while (!valid_projection(frohprojblk.iproj)) {
    errorhead(caller);
    number_line("iproj = ", frohprojblk.iproj);
    out1x("NO SUCH PROJECTION AVALAIBLE");
    out1x("==> RESET PROJECTION");
    errortail00();
    int iproj = frohprojblk.iproj;
    sfrohproj(iproj, 4);
  }
}

// A menu of one value in degrees.
void one_value_menu(const Ident& id, std::string_view title, std::string_view item,
                    std::string_view prompt, float& value) {
  for (;;) {
    submenuhead(id);
    out1x(rule(43));
    out1x(title);
    out1x(rule(43));
    value_line(item, value);
    out1x(rule(43));
    out1x("UPDATE & EXIT ........99");
    menutail();
    const int ans = ask_choice();
    if (ans == 99) return;
    int ierr = 0;
    if (ans == 1) inrealdef(value, prompt, value, ierr);
  }
}

struct ProjectionLines {
  const char* name;
  const char* count;
  const char* first;  // the projection's own parameter, or nullptr
};
constexpr ProjectionLines kLines[5] = {
    {"GNOMOMIC OBLIQUE", "2 parameters:", nullptr},
    {"ORTHOGRAPHIC OBLIQUE", "3 parameters:", "  1 maximum angle from center"},
    {"PERSPECTIVE OBLIQUE", "3 parameters:", "  1 angle of view"},
    {"LAMBERT (1772) AZIMUTHAL EQUAL AREA OBLIQUE", "3 parameters:",
     "  1 maximum angle from center"},
    {"STEREOGRAPHIC INVERSION CONFORMAL OBLIQUE", "3 parameters:",
     "  1 maximum angle from center"},
};

void projection_menu(int iproj) {
  submenuhead(kSfrohproj);
  if (level_on(2)) {
    out1x("       TRIANGULAR PROJECTION        ");
    out1x(" (longitude,latitude) -------> (x,y)");
    out1x(rule(43));
    static const char* const kPicture[11] = {
        "          &&&&&&&&&&&&&             ", "           &&&&&&&&&&&              ",
        "             &&&&&#&                ", "               &&& \\                ",
        "                    \\               ", "     /***************\\*************/",
        "    /                 \\           / ", "   /                   |         /  ",
        "  /                    V        /   ", " /                     #       /    ",
        "/*****************************/     "};
    for (const char* line : kPicture) out1x(line);
    out1x(rule(43));
    out1x(rule(43));
    number_line("current projection number:", frohprojblk.iproj);
    number_line("setting projection number:", iproj);
    out1x(rule(43));
    out1x("GENERAL:");
    out1x(" Gnonomic oblique ......................1");
    out1x(" Orthographic oblique ..................2");
    out1x(" Perspective oblique ...................3");
    out1x("EQUIVALENT:");
    out1x(" Lambert azimutal equal area oblique ...4");
    out1x("CONFORMAL:");
    out1x(" Stereographic (inversion) oblique .....5");
    out1x(rule(43));
    out1x("SET AND EXIT ..........................99");
    menutail();
  }
}

void project_rotated(float* x, float* y, int n) {
  const Frohprojblk& b = frohprojblk;
  switch (b.iproj) {
    case 1: gnomopsll(x, y, x, y, n, b.xoff, b.yoff); break;
    case 2: orthogpsll(x, y, x, y, n, b.cangle, b.xoff, b.yoff); break;
    case 3: perspvpsll2(x, y, x, y, n, b.vcos, b.vsin, b.xoff, b.yoff); break;
    case 4: lazeapsll(x, y, x, y, n, b.cangle, b.xoff, b.yoff); break;
    case 5: inverspsll(x, y, x, y, n, b.cangle, b.xoff, b.yoff); break;
    default: break;
  }
}

}  // namespace

void sfrohangle1(float& angle, int inter) {
  if (fetches(inter)) {
    angle = deg(frohprojblk.cangle);
  } else if (resets(inter)) {
    angle = 90.0f;
    submenuhead(kSfrohangle1);
    out1x("INITIALIZING CENTRAL ANGLE ");
    value_line("central angle =", angle);
  }
  if (asks(inter)) {
    one_value_menu(kSfrohangle1, "CENTRAL ANGLE SET UP", "central angle .........1",
                   "central angle in degrees", angle);
  }
  frohprojblk.cangle = rad(angle);
}

void sfrohangle2(float& angle, int inter) {
  if (fetches(inter)) {
    angle = deg(frohprojblk.vangle);
  } else if (resets(inter)) {
    angle = 40.0f;
    submenuhead(kSfrohangle2);
    out1x("INITIALIZING ANGLE OF VIEW");
    value_line("Angle of view =", angle);
  }
  if (asks(inter)) {
    one_value_menu(kSfrohangle2, "ANGLE OF VIEW SET UP", "Angle of view .........1",
                   "angle of view in degrees", angle);
  }
  Frohprojblk& b = frohprojblk;
  b.vangle = rad(angle);
  b.vsin = std::sin(b.vangle / 2.0f);
  b.vcos = std::cos(b.vangle / 2.0f);
}

void sfrohoblique(float& lon, float& lat, int inter) {
  Frohprojblk& b = frohprojblk;
  if (fetches(inter)) {
    lon = deg(b.cenlon);
    lat = deg(b.cenlat);
  } else if (resets(inter)) {
    lon = kOctantLon;
    lat = kOctantLat;
    submenuhead(kSfrohoblique);
    out1x("INITIALIZING CENTRAL LOCATION ");
    out1x("FOR TRIANGULAR PROJECTION ");
    value_line("Central longitude =", lon);
    value_line("Central latitude  =", lat);
  }
  if (asks(inter)) {
    for (;;) {
      submenuhead(kSfrohoblique);
      out1x(rule(43));
      out1x("OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP");
      out1x(rule(43));
      value_line("central longitude .....1", lon);
      value_line("central latitude ......2", lat);
      out1x(rule(43));
      out1x("UPDATE & EXIT ........99");
      menutail();
      const int ans = ask_choice();
      if (ans == 99) break;
      int ierr = 0;
      if (ans == 1) inrealdef(lon, "central longitude in degrees", lon, ierr);
      if (ans == 2) inrealdef(lat, "central latitude in degrees", lat, ierr);
    }
  }
  b.cenlon = rad(lon);
  b.cenlat = rad(lat);
  // columns e1, e2, e3, then transposed into rows
  const float lons[3] = {b.cenlon, b.cenlon + anglerad.pi_2, b.cenlon};
  const float lats[3] = {b.cenlat - anglerad.pi_2, 0.0f, b.cenlat};
  float ex[3], ey[3], ez[3];
  ll2ccn(ex, ey, ez, lons, lats, 3);
  for (int j = 1; j <= 3; ++j) {
    b.rotm(1, j) = ex[j - 1];
    b.rotm(2, j) = ey[j - 1];
    b.rotm(3, j) = ez[j - 1];
  }
  mtrans(b.rotm, b.rotm);
}

void sfrohllorig(float& lon, float& lat, int inter) {
  Frohprojblk& b = frohprojblk;
  if (fetches(inter)) {
    lon = deg(b.orglon);
    lat = deg(b.orglat);
  } else if (resets(inter)) {
    lon = kOctantLon;
    lat = kOctantLat;
    submenuhead(kSfrohllorig);
    out1x("INITIALIZING TRIANGULAR PROJECTION ORIGIN");
    value_line("Origin longitude =", lon);
    value_line("Origin latitude  =", lat);
  }
  b.xoff = 0.0f;
  b.yoff = 0.0f;
  float xo = 0.0f, yo = 0.0f;
  for (;;) {
    const float olon = rad(lon);
    const float olat = rad(lat);
    frohprojll(&xo, &yo, &olon, &olat, 1);
    if (!asks(inter)) break;
    submenuhead(kSfrohllorig);
    if (level_on(2)) {
      out1x(rule(43));
      out1x("TRIANGULAR PROJECTION ORIGIN SET UP");
      out1x(rule(43));
      value_line("Origin longitude ......1", lon);
      value_line("Origin latitude .......2", lat);
      value_line("X offset ...............", xo);
      value_line("Y offset ...............", yo);
      out1x(rule(43));
      out1x("UPDATE & EXIT ........99");
      menutail();
    }
    const int ans = ask_choice();
    if (ans == 99) break;
    int ierr = 0;
    if (ans == 1) inrealdef(lon, "origin longitude in degrees", lon, ierr);
    if (ans == 2) inrealdef(lat, "origin latitude in degrees", lat, ierr);
  }
  b.orglon = rad(lon);
  b.orglat = rad(lat);
  b.xoff = xo;
  b.yoff = yo;
}

void sfrohproj(int& iproj, int inter) {
  Frohprojblk& b = frohprojblk;
  if (fetches(inter)) {
    iproj = b.iproj;
  } else if (resets(inter)) {
    iproj = 1;
    submenuhead(kSfrohproj);
    out1x("INITIALIZING TRIANGULAR PROJECTION");
    number_line("Gnonomic oblique. Number =", 1);
    b.iproj = 1;
    float lon = 0.0f, lat = 0.0f, angle = 0.0f, view = 0.0f, olon = 0.0f, olat = 0.0f;
    sfrohoblique(lon, lat, inter);
    sfrohangle1(angle, inter);
    sfrohangle2(view, inter);
    sfrohllorig(olon, olat, inter);
  } else if (!valid_projection(iproj)) {
    errorhead(kSfrohproj);
    number_line(" projection nb =", iproj);
    out1x("==> NO SUCH PROJECTION NB");
    out1x("==> RESETTING TO:");
    number_line(" projection nb =", 1);
    errortail00();
    iproj = 1;
  }
  if (asks(inter)) {
    for (;;) {
      projection_menu(iproj);
      int ans = 99;
      int ierr = 0;
      inintegdef(ans, "projection number", 99, ierr);
      if (ans == 99) break;
      if (valid_projection(ans)) {
        iproj = ans;
        continue;
      }
      warninghead(kSfrohproj);
      out1x("UNKNOWN ANSWER !");
      out1x("==> BACK TO MENU WITHOUT ACTION");
      warningtail00();
    }
  }
  if (!valid_projection(iproj)) {
    errorhead(kSfrohproj);
    number_line("iproj =", iproj);
    out1x("NO SUCH PROJECTION AVALAIBLE");
    out1x("===> NO ACTION");
    errortail00();
    return;
  }
  b.iproj = iproj;
  const int m = asks(inter) ? 2 : 3;
  const ProjectionLines& lines = kLines[iproj - 1];
  submenuhead(kSfrohproj);
  out1x(lines.name);
  out1x(lines.count);
  if (lines.first != nullptr) out1x(lines.first);
  out1x("  1 central meridien");
  out1x("  1 central parallel");
  float angle = 0.0f, lon = 0.0f, lat = 0.0f;
  if (iproj == 3) sfrohangle2(angle, m);
  else if (iproj != 1) sfrohangle1(angle, m);
  sfrohoblique(lon, lat, m);
  sfrohllorig(lon, lat, m);
}

void frohprojll(float* x, float* y, const float* along, const float* alat, int n) {
  ensure_projection(kFrohprojll);
  for (int i = 0; i < n; ++i) {
    float u[3], w[3];
    ll2ccn(&u[0], &u[1], &u[2], &along[i], &alat[i], 1);
    cca2ccbm(&w[0], &w[1], &w[2], &u[0], &u[1], &u[2], 1, frohprojblk.rotm.data());
    cc2lln(&x[i], &y[i], &w[0], &w[1], &w[2], 1);
    // The arc sine of a z near 1 loses the latitude of points near the
    // centre (3.4e-4 radians at the centre itself in single precision, which
    // would shift the whole diagram through the offsets): the latitude is
    // taken from z and the horizontal length instead.
    y[i] = std::atan2(w[2], std::hypot(w[0], w[1]));
  }
  project_rotated(x, y, n);
}

void frohprojxyz(float* x, float* y, float* cx, float* cy, float* cz, int n) {
  ensure_projection(kFrohprojxyz);
  const Frohprojblk& b = frohprojblk;
  cca2ccbm(cx, cy, cz, cx, cy, cz, n, b.rotm.data());
  switch (b.iproj) {
    case 1: gnomopsxyz(x, y, cx, cy, cz, n, b.xoff, b.yoff); break;
    case 2: orthogpsxyz(x, y, cx, cy, cz, n, b.xoff, b.yoff); break;
    case 3: perspvpsxyz2(x, y, cx, cy, cz, n, b.vcos, b.vsin, b.xoff, b.yoff); break;
    case 4: lazeapsxyz(x, y, cx, cy, cz, n, b.xoff, b.yoff); break;
    case 5: inverspsxyz(x, y, cx, cy, cz, n, b.xoff, b.yoff); break;
    default: break;
  }
}

}  // namespace qor
