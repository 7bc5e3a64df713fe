// mappoint -- marks locations on a map: one typed point or the points of a
// point file, each drawn with the point settings' symbol at its projected
// position (or at the typed map coordinates when lproj is off).  Projected
// points are drawn in the branch of the map's grid window (map_branch):
// their longitudes within 180 degrees of its middle.  A point, typed or of
// a file, that lies outside the grid's window (in_map_window) is projected
// and listed but not drawn; their count follows the drawing, in the line
// " POINTS OUTSIDE THE MAP WINDOW, NOT DRAWN =" (none left out: no line).
// A point in the window whose place the projection cannot draw (beyond
// the horizon of an azimuthal map, a pole on Mercator: datum_drawable) is
// not drawn either; their count follows, in the line " DATA THE
// PROJECTION CANNOT DRAW, NOT DRAWN =" (none: no line).
//   lproj  in-out  project longitudes and latitudes (degrees); menu entry 13
//   inter  4, 5 reset the point settings; any other value runs the menu
//   Reads: iocom, the projection state, gridll or gridxy.   Writes:
//   mappoint_settings, cc2dbuff; the plot attributes are restored on
//   leaving.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "datasets/tabular.hpp"
#include "maps/maps.hpp"
#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

MapPointSettings mappoint_settings;

namespace {

constexpr Ident kMappoint{"mappoint", " 2.3", "16-04-2010"};
constexpr int kPointUnit = 12;
constexpr int kMaxPoints = kCurveBuffSize;  // 1000
const char* const kVarNames[2] = {"X-long", "Y-lat"};

void separator() { out1x(rule(43)); }
void double_rule() { out1x(rule(22, '=')); }
void logical_line(const char* label, bool v) { out1x(std::string(label) + " " + fmt_l(v, 1)); }
void integer_line(const char* label, int v) { out1x(std::string(label) + " " + fmt_i(v, 6)); }
void real_line(const char* label, float v) { out1x(std::string(label) + " " + fmt_f(v, 8, 3)); }

void show_menu(bool lproj) {
  const MapPointSettings& s = mappoint_settings;
  submenuhead(kMappoint);
  separator();
  out1x("MAPPING POINTS");
  separator();
  logical_line("use projection .............13", lproj);
  logical_line("screen listing .............14", s.listing);
  integer_line("line color .................51", s.linecolor);
  integer_line("fill color .................52", s.fillcolor);
  integer_line("symbol type ................53", s.symtype);
  real_line("symbol size ................54", s.symsize);
  real_line("X or longitude .............10", s.x);
  real_line("Y or latitude ..............20", s.y);
  separator();
  out1x("Plot single point (x,y ) ..100");
  out1x("Plot set of point (file) ..200");
  separator();
  out1x("RETURN TO MAIN .............99");
  menutail();
}

void projection_lines(bool lproj) {
  double_rule();
  if (lproj) {
    out1x("PROJECTING LOCATIONS");
    out1x("LONG, LAT (input) --> X, Y");
  } else {
    out1x("NO PROJECTION");
    out1x("X, Y = input ");
    double_rule();
  }
}

void plot_points(const float* x, const float* y, int n) {
  double_rule();
  out1x("PLOTTING LOCATION");
  double_rule();
  ussymbol(x, y, n);
}

void left_out_line(int n) {
  if (n > 0) out1x("POINTS OUTSIDE THE MAP WINDOW, NOT DRAWN =" + fmt_i(n, 6));
}

void undrawable_line(int n) {
  if (n > 0) out1x("DATA THE PROJECTION CANNOT DRAW, NOT DRAWN =" + fmt_i(n, 6));
}

void listing(int n, const std::string (&colnames)[2]) {
  double_rule();
  out1x("Plotted coordinates:");
  double_rule();
  out1x("|" + fmt_a("nb", 3) + "|" + padded(kVarNames[0], 8) + "|" + padded(kVarNames[1], 8) + "|");
  out1x("|" + fmt_a("", 3) + "|" + padded(colnames[0], 8) + "|" + padded(colnames[1], 8) + "|");
  for (int i = 1; i <= n; ++i) {
    // a file holds up to 1000 points: the last one's number in full
    out1x("|" + fmt_i_fit(i, 3) + "|" + fmt_f(cc2dbuff.xp(i), 8, 3) + "|" +
          fmt_f(cc2dbuff.yp(i), 8, 3) + "|");
  }
  double_rule();
}

void single_point(bool lproj, const std::string (&colnames)[2]) {
  const MapPointSettings& s = mappoint_settings;
  Cc2dbuff& b = cc2dbuff;
  projection_lines(lproj);
  bool inside = false;
  bool shown = true;
  if (lproj) {
    const float lon = branch_longitude_deg(s.x, map_branch());
    inside = in_map_window(lon, s.y, lproj);
    b.xp(1) = rad(lon);
    b.yp(1) = rad(s.y);
    projlln(&b.xp(1), &b.yp(1), &b.xp(1), &b.yp(1), 1);
    shown = datum_drawable(rad(lon), rad(s.y), b.xp(1), b.yp(1));
  } else {
    b.xp(1) = s.x;
    b.yp(1) = s.y;
    inside = in_map_window(s.x, s.y, lproj);
  }
  plot_points(&b.xp(1), &b.yp(1), inside && shown ? 1 : 0);
  left_out_line(inside ? 0 : 1);
  undrawable_line(inside && !shown ? 1 : 0);
  if (s.listing) listing(1, colnames);
}

void point_file(bool lproj, std::string (&colnames)[2]) {
  Cc2dbuff& b = cc2dbuff;
  int ierr = 0;
  std::string title;
  std::string fname;
  int ndisp = 4;
  int iskip = 2;
  int ititle = 1;
  int iheader = 2;
  int jacol[2] = {1, 2};
  int jfcol[2] = {1, 2};
  std::string namvar[2] = {kVarNames[0], kVarNames[1]};
  int nvar = 2;
  std::vector<float> rdata(static_cast<std::size_t>(kMaxPoints) * 2, 0.0f);
  std::string namcol[2];
  int n = 0;
  int ncol = 0;
  readreal6(ierr, title, fname, "long-lat data input", kPointUnit, ndisp, iskip, ititle, iheader,
            jacol, jfcol, namvar, nvar, 2, rdata, namcol, n, ncol, kMaxPoints, 2, 1, 0, 20);
  if (ierr != 0) {
    warninghead(kMappoint);
    out1x("INPUT FILE HAS NOT BEEN READ");
    out1x("====> NO DATA");
    out1x("====> SKIPPING PLOT");
    warningtail00();
    return;
  }
  n = std::clamp(n, 0, kMaxPoints);
  for (int i = 1; i <= n; ++i) {
    b.xp(i) = rdata[static_cast<std::size_t>(i - 1)];
    b.yp(i) = rdata[static_cast<std::size_t>(kMaxPoints + i - 1)];
  }
  colnames[0] = namcol[0];
  colnames[1] = namcol[1];
  out1x("INPUT FILE HAS BEEN READ");
  integer_line("NB OF DATA =", n);
  out1x("====> GOING TO PLOT");
  projection_lines(lproj);
  if (lproj && n > 0) {
    const MapBranch br = map_branch();
    for (int i = 1; i <= n; ++i) b.xp(i) = branch_longitude_deg(b.xp(i), br);
  }
  // Only the points in the grid's window (longitudes in the map's branch)
  // are drawn; all are projected and listed.
  std::vector<int> inside;
  for (int i = 1; i <= n; ++i)
    if (in_map_window(b.xp(i), b.yp(i), lproj)) inside.push_back(i);
  // Of those, a point whose place the projection cannot draw is not drawn
  // either (datum_drawable), counted on a line of its own.
  std::vector<float> lon, lat;
  if (lproj && n > 0) {
    deg2rad(b.xp.data(), b.xp.data(), n);
    deg2rad(b.yp.data(), b.yp.data(), n);
    lon.assign(b.xp.data(), b.xp.data() + n);
    lat.assign(b.yp.data(), b.yp.data() + n);
    projlln(b.xp.data(), b.yp.data(), b.xp.data(), b.yp.data(), n);
  }
  std::vector<float> x, y;
  for (int i : inside) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    if (lproj && !datum_drawable(lon[k], lat[k], b.xp(i), b.yp(i))) continue;
    x.push_back(b.xp(i));
    y.push_back(b.yp(i));
  }
  plot_points(x.data(), y.data(), static_cast<int>(x.size()));
  left_out_line(n - static_cast<int>(inside.size()));
  undrawable_line(static_cast<int>(inside.size() - x.size()));
  if (mappoint_settings.listing) listing(n, colnames);
}

}  // namespace

void mappoint(bool& lproj, int inter) {
  MapPointSettings& s = mappoint_settings;
  if (inter == 4 || inter == 5) {
    submenuhead(kMappoint);
    out1x("INITIALIZING PARAMETERS");
    s = MapPointSettings{true, 0.0f, 0.0f, -5, 0.3f, 1, 1};
    return;
  }
  int lc = 0;
  int fc = 0;
  int st = 0;
  float ss = 0.0f;
  slinecolor(lc, 3);
  sfillcolor(fc, 3);
  ssymboltype(st, 3);
  ssymbolsize(ss, 3);
  slinecolor(s.linecolor, 1);
  sfillcolor(s.fillcolor, 1);
  ssymboltype(s.symtype, 1);
  ssymbolsize(s.symsize, 1);
  std::string colnames[2] = {std::string(8, ' '), std::string(8, ' ')};
  for (;;) {
    show_menu(lproj);
    int ans = 0;
    int ierr = 0;
    ininteg1(ans, "your choice", ierr);
    switch (ans) {
      case 10: { const float cur = s.x; inrealdef(s.x, "X or long-deg", cur, ierr); break; }
      case 20: { const float cur = s.y; inrealdef(s.y, "Y or lat-deg", cur, ierr); break; }
      case 13: { const bool cur = lproj; inlogicdef(lproj, "project coordinates ?", cur, ierr); break; }
      case 14: { const bool cur = s.listing; inlogicdef(s.listing, "coord on sreen ?", cur, ierr); break; }
      case 51: slinecolor(s.linecolor, 0); break;
      case 52: sfillcolor(s.fillcolor, 0); break;
      case 53: ssymboltype(s.symtype, 0); break;
      case 54: ssymbolsize(s.symsize, 0); break;
      case 100: single_point(lproj, colnames); break;
      case 200: point_file(lproj, colnames); break;
      case 99:
        slinecolor(lc, 1);
        sfillcolor(fc, 1);
        ssymboltype(st, 1);
        ssymbolsize(ss, 1);
        return;
      default: break;
    }
  }
}

}  // namespace qor
