// maplines -- the drawing steps of the map line files: location codes of
// points against a longitude-latitude box, the longitude window of the box,
// clipped and unclipped drawing of lines, the header test of shoreline
// polygons and the selection polygons with their three kinds of sides.
// Clipping works on whole segments: a segment is drawn in full when one of
// its ends lies in the box; no crossing with the box edge is computed.
// Points are drawn in the branch of the map's grid window (map_branch); the
// callers of clipplot bring them and the box there first.  On a projection
// with a cut (all but the azimuthal ones) two consecutive points of a line
// whose longitudes, in the branch, lie more than 180 degrees apart are not
// joined: the line would cross the whole map.  On an azimuthal map they
// are neighbours and are joined.  A point the page cannot draw
// (drawable_on_map: a pole on Mercator, the far side of a polar map) is
// not drawn: the pen is lifted there and the line goes on from the next
// point it can draw.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "maps/maplines_ident.hpp"
#include "maps/maps.hpp"
#include "math/math.hpp"
#include "platform/numconv.hpp"
#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kLocate2dbox{"locate2dbox", " 1.0", "12-04-2007"};

void range_warning(char axis, float v, float vmin, float vmax, int code) {
  warninghead(kLocate2dbox);
  const std::string a(1, axis);
  out1x(a + " RANGE TEST FAILED FOR:");
  out1x(a + "    = " + fmt_g(v, 12, 5));
  out1x(a + "min = " + fmt_g(vmin, 12, 5));
  out1x(a + "max = " + fmt_g(vmax, 12, 5));
  out1x("=> SET LOCATION = " + fmt_i(code, 3));
  warningtail00();
}

// The code of x within one band of y: west, inside, east, or unordered.
int x_code(float x, float xmin, float xmax, int west, int inside, int east) {
  if (x < xmin) return west;
  if (x <= xmax) return inside;
  if (x > xmax) return east;
  return -1;
}

// One point (degrees) projected into cc3dbuff entry k.
void project_into(int k, float lon_deg, float lat_deg) {
  const float lo = rad(lon_deg);
  const float la = rad(lat_deg);
  projlln(&cc3dbuff.xe(k), &cc3dbuff.ye(k), &lo, &la, 1);
}

// The point count of an arc: angle times points per radian, truncated, and
// 2 when that is 2 or less.
int side_points(float angle, float perrad) {
  const int np = saturating_trunc(angle * perrad);
  return np <= 2 ? 2 : np;
}

// The angle between two unit vectors, the scalar product clamped to [-1, 1]
// so that nearly equal vertices still give an angle near 0.
float arc_angle(const float* v1, const float* v2) {
  float s = 0.0f;
  scalprodn(&s, v1, v2, 3, 1);
  s = std::clamp(s, -1.0f, 1.0f);
  return std::acos(s);
}

// The running point of one side: np points from 0 to ptf.
void set_running_point(int np, float ptf) {
  scptnp(np, 1);
  float pti = 0.0f;
  scptif(pti, ptf, 1);
  scptend(1, 1);
}

void side_lines(int i, float angle) {
  if (!level_on(2)) return;
  out1x("Side #  " + fmt_i(i, 3) + " Angle = " + fmt_f(deg(angle), 10, 4));
  out1x(ptblock.ptnamloop);
}

void degenerate_side(int i) {
  errorhead(kContours1);
  out1x("INCONSISTENT POLYGON CONTOUR:");
  out1x("Side # " + fmt_i(i, 6));
  out1x(fmt_a("Vertex #", 8) + fmt_a("longitude", 8) + fmt_a("latitude", 8));
  for (int k = i; k <= i + 1; ++k) {
    out1x(fmt_i(k, 8) + " " + fmt_f(deg(cc2dbuff.xp(k)), 8, 3) + " " +
          fmt_f(deg(cc2dbuff.yp(k)), 8, 3));
  }
  out1x("||(OV1 x OV2) x OV1|| = 0");
  out1x("V2 = V1 ?");
  out1x("==> SKIPPING THIS SIDE");
  errortail00();
}

float points_per_radian(float ptsperdeg) {
  float pi = 180.0f;
  deg2rad(&pi, &pi, 1);
  return ptsperdeg * 180.0f / pi;
}

// The n longitudes (radians) from lon on, in place, in the branch of the
// map's grid window.
void to_branch(float* lon, int n) {
  const MapBranch b = map_branch();
  for (int i = 0; i < n; ++i) lon[i] = branch_longitude(lon[i], b);
}

// The points of a line (longitudes in the branch) before which the pen is
// lifted: where the longitude jumps across the edge of the branch.
std::vector<int> branch_cuts(const float* lon, int n) {
  std::vector<int> cuts;
  for (int i = 1; i < n; ++i)
    if (across_branch_edge(lon[i - 1], lon[i])) cuts.push_back(i);
  return cuts;
}

// The n projected points of a line drawn as one polyline, or, with cuts or
// points the page cannot draw, as the pieces between them (a piece of one
// point draws nothing; the points not drawable are left out).
void line_in_pieces(const float* x, const float* y, int n, const std::vector<int>& cuts) {
  bool all = true;
  for (int i = 0; i < n && all; ++i) all = drawable_on_map(x[i], y[i]);
  if (cuts.empty() && all) {
    usline(x, y, n);
    return;
  }
  std::size_t c = 0;
  int start = 0;
  for (int i = 0; i <= n; ++i) {
    const bool cut = c < cuts.size() && cuts[c] == i;
    if (cut) ++c;
    if (i < n && !cut && drawable_on_map(x[i], y[i])) continue;
    if (i - start >= 2) usline(x + start, y + start, i - start);
    start = i < n && drawable_on_map(x[i], y[i]) ? i : i + 1;
  }
}

// The projected point k of cc3dbuff, plotted with pen ipen where the page
// can draw it (plot_drawable).
void plot_buffered(int k, int ipen, bool& lifted) {
  plot_drawable(cc3dbuff.xe(k), cc3dbuff.ye(k), ipen, lifted);
}

}  // namespace

void locate2dbox(int* loc, float xmin, float xmax, float ymin, float ymax, const float* x,
                 const float* y, int n) {
  for (int i = 0; i < n; ++i) {
    int code = 0;
    if (y[i] > ymax) {
      code = x_code(x[i], xmin, xmax, 1, 2, 3);
    } else if (y[i] >= ymin) {
      code = x_code(x[i], xmin, xmax, 8, 0, 4);
    } else if (y[i] < ymin) {
      code = x_code(x[i], xmin, xmax, 7, 6, 5);
    } else {
      code = -2;
      range_warning('Y', y[i], ymin, ymax, code);
    }
    if (code == -1) range_warning('X', x[i], xmin, xmax, code);
    loc[i] = code;
  }
}

void setllbox(LongitudeWindow& w, float longmin, float longmax) {
  w.origin = longmin;
  w.longmin = longmin;
  modulro(&w.longmax, &longmax, 360.0f, w.origin, 1);
  float width = w.longmax - w.longmin;
  if (width == 0.0f) {
    const float d = longmax - longmin;
    if (d <= 0.0f) {
      warninghead(kContours1);
      out1x("INCONSISTENT BOUNDS");
      out1x("longitude min = " + fmt_f(longmin, 9, 3));
      out1x("longitude max = " + fmt_f(longmax, 9, 3));
      warningtail00();
    } else if (d >= 360.0f) {
      w.longmax = w.longmin + 360.0f;
      width = 360.0f;
    }
  }
  const float gap = 360.0f - width;
  if (gap > 0.0f) {
    const float margin = std::min(gap / 2.0f, 3.0f);
    w.origin = longmin - margin;
    modulro(&w.longmin, &longmin, 360.0f, w.origin, 1);
    modulro(&w.longmax, &longmax, 360.0f, w.origin, 1);
  }
}

void clipplot(bool first, float lon, float lat, float xmin, float xmax, float ymin, float ymax,
              ClipPen& pen) {
  int code = 0;
  locate2dbox(&code, xmin, xmax, ymin, ymax, &lon, &lat, 1);
  if (first) {
    pen.lifted = false;
    if (code == 0) {
      project_into(1, lon, lat);
      plot_buffered(1, 0, pen.lifted);
    }
  } else {
    // A segment across the edge of the branch would cross the whole map:
    // the pen is lifted instead.
    const bool across = across_branch_edge_deg(pen.lon, lon);
    if (code == 0) {
      if (pen.code != 0 && !across) {
        project_into(1, pen.lon, pen.lat);
        plot_buffered(1, 0, pen.lifted);
      }
      project_into(2, lon, lat);
      plot_buffered(2, across ? 0 : 1, pen.lifted);
    } else if (pen.code == 0 && !across) {
      project_into(2, lon, lat);
      plot_buffered(2, 1, pen.lifted);
    }
  }
  pen.code = code;
  pen.lon = lon;
  pen.lat = lat;
}

void plot_point_unclipped(float lon, float lat, int ipen, LinePen& pen, int k) {
  const float lb = branch_longitude(lon, pen.branch);
  if (ipen != 0 && across_branch_edge(pen.lon, lb)) ipen = 0;
  pen.lon = lb;
  projlln(&cc3dbuff.xe(k), &cc3dbuff.ye(k), &lb, &lat, 1);
  if (ipen == 0) pen.lifted = false;
  plot_buffered(k, ipen, pen.lifted);
}

void plot_line_unclipped(int n, bool in_radians) {
  if (n < 1) return;
  n = std::min(n, kCurveBuffSize);
  if (!in_radians) {
    deg2rad(cc2dbuff.xp.data(), cc2dbuff.xp.data(), n);
    deg2rad(cc2dbuff.yp.data(), cc2dbuff.yp.data(), n);
  }
  to_branch(cc2dbuff.xp.data(), n);
  const std::vector<int> cuts = branch_cuts(cc2dbuff.xp.data(), n);
  projlln(cc3dbuff.xe.data(), cc3dbuff.ye.data(), cc2dbuff.xp.data(), cc2dbuff.yp.data(), n);
  line_in_pieces(cc3dbuff.xe.data(), cc3dbuff.ye.data(), n, cuts);
}

bool polyinbox(float west, float east, float south, float north, const LongitudeWindow& w,
               float latmin, float latmax) {
  bool outside = false;
  if (!(east < west)) {
    float rw = 0.0f;
    float re = 0.0f;
    modulro(&rw, &west, 360.0f, w.origin, 1);
    modulro(&re, &east, 360.0f, w.origin, 1);
    if (re >= rw) {
      outside = rw > w.longmax || re < w.longmin;
    } else {
      outside = rw > w.longmax && re < w.longmin;
    }
  }
  if (south > latmax || north < latmin) outside = true;
  return !outside;
}

void drawselpoly(int count, int itype, float ptsperdeg) {
  Cc2dbuff& b = cc2dbuff;
  Cc3dbuff& e = cc3dbuff;
  count = std::min(count, kCurveBuffSize);
  if (itype == 1 || itype == 2) {
    if (level_on(2))
      out1x(itype == 1 ? "Boundaries = great circles" : "Boundaries = long,lat lines");
    const float perrad = points_per_radian(ptsperdeg);
    std::string name = itype == 1 ? "Angle (radians)" : "Barycentic coef";
    scptnam(name, 1);
    for (int i = 1; i < count; ++i) {
      float v1[3];
      float v2[3];
      ll2ccn(&v1[0], &v1[1], &v1[2], &b.xp(i), &b.yp(i), 1);
      ll2ccn(&v2[0], &v2[1], &v2[2], &b.xp(i + 1), &b.yp(i + 1), 1);
      float wv[3];
      float norm = 0.0f;
      if (itype == 1) {
        vecprod3d(wv, v1, v2, 1);
        vecprod3d(wv, wv, v1, 1);
        vecnorm(&norm, wv, 3, 1);
        if (!(norm > 0.0f)) {
          degenerate_side(i);
          continue;
        }
        for (float& c : wv) c /= norm;
      }
      const float angle = arc_angle(v1, v2);
      set_running_point(side_points(angle, perrad), itype == 1 ? angle : 1.0f);
      side_lines(i, angle);
      const int np = ptblock.np;
      for (int k = 1; k <= np; ++k) {
        const float t = ptblock.pti + static_cast<float>(k - 1) * ptblock.ptd;
        ptblock.pt = t;
        ptblock.ipt = k;
        if (itype == 1) {
          const float c = std::cos(t);
          const float s = std::sin(t);
          e.xe(k) = c * v1[0] + s * wv[0];
          e.ye(k) = c * v1[1] + s * wv[1];
          e.ze(k) = c * v1[2] + s * wv[2];
        } else {
          e.xe(k) = (1.0f - t) * b.xp(i) + t * b.xp(i + 1);
          e.ye(k) = (1.0f - t) * b.yp(i) + t * b.yp(i + 1);
        }
      }
      if (itype == 1) cc2lln(e.xe.data(), e.ye.data(), e.xe.data(), e.ye.data(), e.ze.data(), np);
      to_branch(e.xe.data(), np);
      const std::vector<int> cuts = branch_cuts(e.xe.data(), np);
      projlln(e.xe.data(), e.ye.data(), e.xe.data(), e.ye.data(), np);
      line_in_pieces(e.xe.data(), e.ye.data(), np, cuts);
    }
    return;
  }
  if (level_on(2)) {
    out1x("Boundaries = Xp-Yp lines");
    out1x("Number of sides = " + fmt_i(count - 1, 6));
  }
  if (count < 1) return;
  // Straight sides on the map: the vertices in the branch, one polyline
  // (in pieces where a vertex cannot be drawn).
  to_branch(b.xp.data(), count);
  projlln(b.xp.data(), b.yp.data(), b.xp.data(), b.yp.data(), count);
  line_in_pieces(b.xp.data(), b.yp.data(), count, {});
}

}  // namespace qor
