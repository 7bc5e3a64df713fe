// projection -- the stereonet projection: the choice (sspro), the two nets
// (sschmidt, swulf) and the projection of lines by angles (schmidtn,
// wulfn, spron) and by vectors (spmg2cc, spcc2cc).
//
//   Radius of a line of colatitude c = pi/2 - pl (its angle from the
//   downward vertical):
//     Schmidt   r = rscales sin(c/2)    rscales = sqrt(2): horizontal lines
//     Wulff     r = tan(c/2)            on the unit circle, the vertical at 0
//   Direct: (x, y) = r (cos az, sin az), north at (1, 0).  Retrograde: x and
//   y exchanged, north at (0, 1) and east at (1, 0), the map view.
//   By vectors (vn, ve, vd), after reversing an upward one:
//     Wulff d = 1 + vd, Schmidt d = sqrt(1 + vd); (x, y) = (vn, ve) / d
//   the same laws for a unit vector (vn / (1 + vd) = tan(c/2) cos az), with
//   no colatitude limit; d is never below 1.
//
//   Reads: anglerad (pi/2).   Writes: sprojtype, schmidtparams, wulfparams.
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

Sprojtype sprojtype;
Schmidtparams schmidtparams;
Wulfparams wulfparams;

namespace {

constexpr Ident kSspro{"sspro", " 5.3", "07-10-2009"};
constexpr Ident kSschmidt{"sschmidt", "1.20", "06-01-99"};
constexpr Ident kSwulf{"swulf", " 1.3", "07-10-2009"};
constexpr Ident kSpron{"spron", " 2.4", "07-10-2009"};
constexpr Ident kSpmg2cc{"spmg2cc", " 1.0", "25-01-2005"};
constexpr Ident kSpcc2cc{"spcc2cc", " 1.0", "27-01-2005"};

// The sketch of the menu: a line of the sphere projected onto the plane.
constexpr std::string_view kSketch[] = {
    "          &&&&&&&&&&&&&",
    "           &&&&&&&&&&&",
    "             &&&&&#&",
    "               &&& .",
    "                    .",
    "     /***************.*************/",
    "    /                 .           /",
    "   /                  |          /",
    "  /                   V         /",
    " /                    #        /",
    "/*****************************/",
};

bool valid_projection(int iproj) { return iproj >= 1 && iproj <= 4; }
bool is_wulff(int iproj) { return iproj == 1 || iproj == 2; }

void projection_menu(int& iproj) {
  submenuhead(kSspro);
  out1x("STEREOGRAPHIC PROJECTION SET UP");
  out1x("(azimuth,plunge) ---> (x,y) in plane");
  out1x(rule(43));
  for (std::string_view l : kSketch) out1x(l);
  out1x(rule(43));
  out1x("current projection number = " + fmt_i(iproj, 4));
  out1x(rule(43));
  out1x("Projection                   command");
  out1x("Wulff = conformal = Inversion");
  out1x("   direct     X,Y axis ............1");
  out1x("   retrograde X,Y axis ............2");
  out1x("Schmidt = Lambert Azimuthal equal area");
  out1x("   direct     X,Y axis ............3");
  out1x("   retrograde X,Y axis ............4");
  menutail();
  int ierr = 0;
  inintegvindef(iproj, "projection number", iproj, 1, 4, ierr);
}

// The projection routines' check: while iproj is not 1..4, report it and
// ask for a projection.  w is the width of the number in the report.
void check_projection(const Ident& id, std::string_view text, int w) {
  while (!valid_projection(sprojtype.iproj)) {
    errorhead(id);
    out1x(std::string(text) + fmt_i(sprojtype.iproj, w));
    out1x("NO SUCH PROJECTION AVALAIBLE");
    errortail00();
    int iproj = 4;
    sspro(iproj, 0);
  }
}

// One net set-up: start-up lines (4..7), description block (even codes).
void net_setup(const Ident& id, std::string_view net, std::string_view description, float& cmax,
               int inter) {
  if (inter >= 4 && inter <= 7) {
    cmax = 180.0f;
    submenuhead(id);
    out1x("INITIALIZING " + std::string(net) + " PROJECTION");
    out1x(description);
  }
  if (inter % 2 == 0) {
    submenuhead(id);
    out1x(std::string(net) + " PROJECTION");
    out1x(description);
    menutail();
  }
}

// Direct projection of n lines with the radius law r(c); element i is read
// whole before x[i], y[i] are written (x, y may be az, pl).
template <class Radius>
void project_direct(float* x, float* y, const float* az, const float* pl, int n, float colmax,
                    Radius radius) {
  for (int i = 0; i < n; ++i) {
    const float a = az[i];
    float c = anglerad.pi_2 - pl[i];
    if (c > colmax) c = colmax;
    const float r = radius(c);
    x[i] = r * std::cos(a);
    y[i] = r * std::sin(a);
  }
}

// One vector to the net: reversal, then the divisor of the net in use.
void project_vector(float& x, float& y, int& ihemi, float vn, float ve, float vd) {
  if (vd < 0.0f) {
    ihemi = 2;
    vn = -vn;
    ve = -ve;
    vd = -vd;
  } else {
    ihemi = 1;
  }
  const int iproj = sprojtype.iproj;
  const float d = is_wulff(iproj) ? 1.0f + vd : std::sqrt(1.0f + vd);
  if (iproj == 1 || iproj == 3) {
    x = vn / d;
    y = ve / d;
  } else {
    x = ve / d;
    y = vn / d;
  }
}

}  // namespace

void sspro(int& iproj, int inter) {
  if (inter == 2 || inter == 3) iproj = sprojtype.iproj;
  if (inter >= 4 && inter <= 7) {
    iproj = 4;
    submenuhead(kSspro);
    out1x("INITIALIZING STEREOGRAPHIC PROJECTION");
    out1x("projection number = " + fmt_i(iproj, 4));
    out1x("projection = Schmidt, retrograde X,Y axis");
  }
  bool ask = inter % 2 == 0;
  for (;;) {
    if (ask) projection_menu(iproj);
    sprojtype.iproj = iproj;
    if (valid_projection(iproj)) break;
    errorhead(kSspro);
    out1x("iproj = " + fmt_i(iproj, 4));
    out1x("NO SUCH PROJECTION AVALAIBLE");
    errortail00();
    ask = true;
  }
  float cmax = 180.0f;
  if (is_wulff(iproj)) {
    swulf(cmax, 5);
  } else {
    sschmidt(cmax, 5);
  }
}

void sschmidt(float& cmax, int inter) {
  net_setup(kSschmidt, "SCHMIDT", "Azimuthal Equal Area (Lambert,1772)", cmax, inter);
  schmidtparams.colmaxs = rad(cmax);
  schmidtparams.rscales = std::sqrt(2.0f);
}

void swulf(float& cmax, int inter) {
  net_setup(kSwulf, "WULFF", "Inversion or stereographic conformal", cmax, inter);
  wulfparams.colmaxw = rad(cmax);
}

void schmidtn(float* x, float* y, const float* az, const float* pl, int n) {
  const float rs = schmidtparams.rscales;
  project_direct(x, y, az, pl, n, schmidtparams.colmaxs,
                 [rs](float c) { return rs * std::sin(c / 2.0f); });
}

void wulfn(float* x, float* y, const float* az, const float* pl, int n) {
  project_direct(x, y, az, pl, n, wulfparams.colmaxw, [](float c) { return std::tan(c / 2.0f); });
}

void spron(float* x, float* y, const float* az, const float* pl, int n) {
  check_projection(kSpron, "iproj = ", 5);
  switch (sprojtype.iproj) {
    case 1: wulfn(x, y, az, pl, n); break;
    case 2: wulfn(y, x, az, pl, n); break;
    case 3: schmidtn(x, y, az, pl, n); break;
    default: schmidtn(y, x, az, pl, n); break;
  }
}

void spmg2cc(float* x, float* y, int* ihemi, const float* mg, int n, int itype) {
  check_projection(kSpmg2cc, "iproj = ", 3);
  int col = itype;
  if (col < 1 || col > 3) {
    errorhead(kSpmg2cc);
    out1x("itype = " + fmt_i(itype, 3));
    out1x("NO SUCH TYPE AVALAIBLE");
    out1x("=> will do case itype = 1");
    errortail00();
    col = 1;
  }
  for (int i = 0; i < n; ++i) {
    const float* v = mg + 9 * i + 3 * (col - 1);
    project_vector(x[i], y[i], ihemi[i], v[0], v[1], v[2]);
  }
}

void spcc2cc(float* x, float* y, int* ihemi, const float* xe, const float* ye, const float* ze,
             int n) {
  check_projection(kSpcc2cc, "iproj = ", 3);
  for (int i = 0; i < n; ++i) {
    const float vn = xe[i], ve = ye[i], vd = ze[i];
    project_vector(x[i], y[i], ihemi[i], vn, ve, vd);
  }
}

}  // namespace qor
