// maps -- the map command and the map projections.
//
// The map command (main 310: fsxsttmap and its run maprun) and what it
// draws with: the projection state (records llpparam, projtype, llorig,
// ellipsoid, forimwpoly, a2b) and its settings, the 25 projection formulas
// behind projlln, the longitude-latitude and X-Y grids, the fault and
// stress map symbols, map point files and map line files.
//
// Map coordinates.  (longitude, latitude) in radians, longitude positive
// east, become map (x, y), x to the right and y upwards, in units of the
// sphere of radius 1 or of the equatorial radius of the ellipsoid (the
// azimuthal projections 5 to 8, 11, 12 and Mollweide and Van der Grinten
// have scales of their own, given at the head of their files), measured
// from the map origin, whose projected position (xoffset, yoffset) every
// formula subtracts last.  Single precision throughout.
#pragma once

#include <string>

#include <vector>

#include "platform/farray.hpp"

namespace qor {

// ---------------------------------------------------------------------------
// The projection state: zero until the start-up pass constructs it.

// Record llpparam: free parameters of the projections and the constants
// derived from them (radians where an angle).
struct Llpparam {
  float long1 = 0.0f;    // central longitude [0]
  float long2 = 0.0f;    // second longitude, true-scale meridian of 14 [0]
  float lat1 = 0.0f;     // first latitude (standard parallel) [30 degrees]
  float lat2 = 0.0f;     // second latitude [60 degrees]
  float pconst1 = 0.0f;  // first derived constant of the projection set up last
  float pconst2 = 0.0f;  // second derived constant
  float pconst3 = 0.0f;  // third derived constant (Albers only)
  float angle1 = 0.0f;   // central angle: limit of 5 to 9, view of 11, 12 [180 degrees]
};
extern Llpparam llpparam;

// Record projtype: the current projection, 1..25 [15, spherical Mercator].
struct Projtype {
  int iproj = 0;
};
extern Projtype projtype;

// Record llorig: the map origin and its projected position.
struct Llorig {
  float xoffset = 0.0f;   // x of the origin, map units
  float yoffset = 0.0f;   // y of the origin, map units
  float longorig = 0.0f;  // origin longitude, radians [0]
  float latorig = 0.0f;   // origin latitude, radians [45 degrees]
};
extern Llorig llorig;

// Record ellipsoid: the current reference ellipsoid (single precision).
struct Ellipsoid {
  float radeq = 0.0f;   // equatorial radius a, metres (display only)
  float radpol = 0.0f;  // polar radius b, metres (display only)
  float ecc = 0.0f;     // first eccentricity e
  float ecc2 = 0.0f;    // e^2 = 1 - b^2/a^2
  float ecc4 = 0.0f;    // e^4
  float ecc6 = 0.0f;    // e^6
  float eccp2 = 0.0f;   // second eccentricity squared, e^2 / (1 - e^2)
  float cmer0 = 0.0f;   // meridian distance series / a: 1 - e2/4 - 3e4/64 - 5e6/256
  float cmer1 = 0.0f;   //   -(3e2/8 + 3e4/32 + 45e6/1024)
  float cmer2 = 0.0f;   //   15e4/256 + 45e6/1024
  float cmer3 = 0.0f;   //   -35e6/3072
};
extern Ellipsoid ellipsoid;
// Number (1..9) of the ellipsoid in the record; 0 before the first store.
extern int iellcur;

// Record forimwpoly: constants of the Lallemand modified polyconic (14),
// derived by simwpoly2 from llpparam and the ellipsoid.
struct Forimwpoly {
  FArray1<float, 2> lat00;  // latitudes of the two true parallels, radians
  float xedge0 = 0.0f;      // edge meridian: X = xedge0 + xedge1 M (M meridian distance)
  float xedge1 = 0.0f;
  float yedge0 = 0.0f;      //                Y = yedge0 + yedge1 M
  float yedge1 = 0.0f;
  FArray1<float, 2> r00;    // radius N cot(lat) of each true parallel; 0 at the pole
  float dylat2 = 0.0f;      // height where the second parallel crosses the central meridian
};
extern Forimwpoly forimwpoly;

// Record a2b: rotation from the geographic frame a to the oblique frame b,
// whose pole is the oblique centre; xb = ab xa, row i = axis i of b in a.
struct A2b {
  Mat3 ab;
};
extern A2b a2b;

// The oblique centre kept by the oblique-centre settings, radians
// [0, 45 degrees].  Nothing but those settings reads it; a2b carries what
// the projections need.
struct ObliqueCentre {
  float lon = 0.0f;
  float lat = 0.0f;
};
extern ObliqueCentre oblique_centre;

// ---------------------------------------------------------------------------
// Console-free set-up helpers (the settings routines build on them).

// --- ellipsoid.cpp ----------------------------------------------------------
// store_ellipsoid -- ellipsoid k (1..9 of the table) into the record
// ellipsoid (radii, then e, e^2, e^4, e^6, e'^2 and the series, single
// precision) and iellcur := k.  A k outside 1..9 changes nothing and
// returns false.
bool store_ellipsoid(int k);

// Table of the nine ellipsoids: menu line, name, semi-axes in metres.
struct EllipsoidEntry {
  const char* menu_line;
  const char* name;
  float a;
  float b;
};
extern const EllipsoidEntry kEllipsoids[9];

// --- oblique.cpp ------------------------------------------------------------
// store_oblique_centre -- the oblique centre (degrees) into oblique_centre
// (radians), and a2b rebuilt from it: rows (sin p cos l, sin p sin l,
// -cos p), (-sin l, cos l, 0), (cos p cos l, cos p sin l, sin p) for the
// centre (l, p), as ll2ccn gives them.  Any value is accepted.
void store_oblique_centre(float alon, float alat);

// ---------------------------------------------------------------------------
// Derived constants (write llpparam.pconst1..3 or forimwpoly).

// --- params.cpp -------------------------------------------------------------
// salbesph2 -- spherical Albers, one parallel: pconst1 = n = sin lat1,
//   pconst2 = cos lat1, pconst3 = 1 + n^2.
void salbesph2();
// sbonnesph2 -- Bonne: pconst1 = cot lat1, pconst2 = pconst1 + lat1
//   (infinite for lat1 = 0: bonnesph2 then draws its limit).
void sbonnesph2();
// slcc2 -- spherical Lambert conformal conic through lat1 and lat2:
//   pconst1 = n = ln(cos lat1 / cos lat2) / ln(t2 / t1), t = tan(pi/4 + lat/2),
//   pconst2 = F = cos lat1 t1^n / n.  Equal parallels take the tangent cone,
//   n = sin lat1.  Parallels symmetric about the equator give n = 0.
void slcc2();
// spers2 -- perspective: pconst1 = sin(angle1/2), pconst2 = cos(angle1/2).
void spers2();
// --- ellipsoid.cpp ----------------------------------------------------------
// slcce2 -- ellipsoidal Lambert conformal conic: pconst1 = n, pconst2 = F in
//   units of a, from lat1, lat2 and the ellipsoid; equal parallels take the
//   tangent cone, n = sin lat1.
void slcce2();
// simwpoly2 -- constants of the Lallemand polyconic (forimwpoly) from
//   long1, long2, lat1, lat2 and ecc2.  lat1 = lat2 leaves dm = 0 and
//   non-finite constants (the projection choice refuses it).
void simwpoly2();

// lat2disel -- meridian distances from the equator, units of a (negative
//   south), by the series cmer0..cmer3 of the current ellipsoid.  In place.
void lat2disel(float* dist, const float* lat, int n);

// ---------------------------------------------------------------------------
// Oblique frame.

// --- oblique.cpp ------------------------------------------------------------
// cca2ccb -- xb = ab xa through a temporary: xb may be xa.
void cca2ccb(float* xb, const float* xa);
// lla2llb -- (lon, lat) of frame a to those of frame b (ab of a2b); the
//   longitude in (-pi, pi], the latitude atan2(z, |(x, y)|), exact to
//   rounding near the pole of frame b.  In place.
void lla2llb(float* lonb, float* latb, const float* lona, const float* lata, int n);

// ---------------------------------------------------------------------------
// Projection of points.

// Common form of every formula routine: x, y out (map units, offsets
// subtracted last); along, alat in (radians); n points, n < 1 writes
// nothing; x, y may be along, alat.  No state, no console output.
using ProjectionFormula = void (*)(float* x, float* y, const float* along, const float* alat,
                                   int n);

// --- tm2.cpp ----------------------------------------------------------------
void tm2(float* x, float* y, const float* along, const float* alat, int n);          // 1
// --- tme2.cpp ---------------------------------------------------------------
void tme2(float* x, float* y, const float* along, const float* alat, int n);         // 2
// --- lcc2.cpp ---------------------------------------------------------------
void lcc2(float* x, float* y, const float* along, const float* alat, int n);         // 3
// --- lcce2.cpp --------------------------------------------------------------
void lcce2(float* x, float* y, const float* along, const float* alat, int n);        // 4
// --- lazea2.cpp -------------------------------------------------------------
void lazea2(float* x, float* y, const float* along, const float* alat, int n);       // 5, 6
// --- orthobl2.cpp -----------------------------------------------------------
void orthobl2(float* x, float* y, const float* along, const float* alat, int n);     // 10
// --- persobl2.cpp -----------------------------------------------------------
void persobl2(float* x, float* y, const float* along, const float* alat, int n);     // 12
// --- polyco2.cpp ------------------------------------------------------------
void polyco2(float* x, float* y, const float* along, const float* alat, int n);      // 13
// --- imwpoly2.cpp -----------------------------------------------------------
void imwpoly2(float* x, float* y, const float* along, const float* alat, int n);     // 14
// --- mersphe2.cpp -----------------------------------------------------------
void mersphe2(float* x, float* y, const float* along, const float* alat, int n);     // 15
// --- merel2.cpp -------------------------------------------------------------
void merel2(float* x, float* y, const float* along, const float* alat, int n);       // 16
// --- albesph2.cpp -----------------------------------------------------------
void albesph2(float* x, float* y, const float* along, const float* alat, int n);     // 19
// --- bonnesph2.cpp ----------------------------------------------------------
void bonnesph2(float* x, float* y, const float* along, const float* alat, int n);    // 20
// --- wernesphe2.cpp ---------------------------------------------------------
void wernesphe2(float* x, float* y, const float* along, const float* alat, int n);   // 21
// --- sanflamsph2.cpp --------------------------------------------------------
void sanflamsph2(float* x, float* y, const float* along, const float* alat, int n);  // 22
// --- lcnesphe2.cpp ----------------------------------------------------------
void lcnesphe2(float* x, float* y, const float* along, const float* alat, int n);    // 23
// --- mollw2.cpp -------------------------------------------------------------
void mollw2(float* x, float* y, const float* along, const float* alat, int n);       // 24
// --- grinte2.cpp ------------------------------------------------------------
void grinte2(float* x, float* y, const float* along, const float* alat, int n);      // 25

// What the set-up of a projection runs after its head lines, in order.
enum class SetupStep {
  long1,             // slong1
  long2_from_long1,  // slong2 with the central meridian + 2 degrees, mode m - 2
  lat1,              // slat1
  lat2,              // slat2
  angle1,            // sangle1
  oblique,           // soblique
  lcc2,
  lcce2,
  spers2,
  simwpoly2,
  albesph2,
  bonnesph2,
};

// Parameters a projection cannot use (checked after its set-up routines).
enum class ParameterCheck {
  none,
  cone,             // 3, 4: n = 0, or n or F not finite
  equal_parallels,  // 14: lat1 = lat2
  view_angle,       // 11, 12: the angle of view outside ]0, 180[
};

// One row per projection (numbers 1..25), read by projlln's dispatch, the
// projection menu and the set-up: its formula, or which polar routine of the
// stereonets computes it (projections 7, 8, 9, 11, 17, 18: formula nullptr);
// whether the points are turned into the oblique frame first; its menu group
// (1..6: I spherical conformal, II spherical equivalent, III spherical
// others, IV ellipsoidal conformal, V ellipsoidal equivalent (empty), VI
// ellipsoidal others) and menu line; whether it needs an ellipsoid; the head
// lines and the routines of its set-up; the check of its parameters.
enum class PolarRoutine { none, stereographic, orthographic, perspective, gnomonic };
struct ProjectionEntry {
  int number;
  ProjectionFormula formula;
  PolarRoutine polar;
  bool rotated_first;
  int group;
  const char* menu_line;
  bool ellipsoidal;
  std::vector<const char*> head;
  std::vector<SetupStep> steps;
  ParameterCheck check;
};
extern const ProjectionEntry kProjections[25];

// --- projlln.cpp ------------------------------------------------------------
// projlln -- (along, alat) to map (x, y) in the current projection
//   (projtype.iproj), in place allowed, n < 1 writes nothing.  A number
//   outside 1..25 (possible only before start-up) writes nothing.
//   Longitudes are used as given, never reduced: the callers choose the
//   turn (map_branch).  For a finite point a non-finite result becomes
//   +-1.0e20 (+ for NaN); a NaN point stays NaN.
//   Reads: projtype, llpparam, llorig, ellipsoid, forimwpoly, a2b.
void projlln(float* x, float* y, const float* along, const float* alat, int n);

// --- map_branch.cpp ---------------------------------------------------------
// The turn of a map and the branch of its data (radians unless _deg).
//   k      whole turns added to every longitude of the grid
//   turn   2 pi k
//   mid    m' = m + 2 pi k, m the grid window's mid-longitude: the data are
//          drawn within pi of it; for a whole-world window the centre c
//   whole  the window spans a whole turn or more where world_about_centre:
//          the map is the world about mid, every grid longitude drawn
//          within pi of it (k = 0)
struct MapBranch {
  int k = 0;
  double turn = 0.0;
  double mid = 0.0;
  bool whole = false;
};
// Single-precision slack at the edge of a branch, radians: 180 degrees in
// single precision lies a few ulps (2.4e-7 each) off pi.
inline constexpr double kBranchSlack = 1.0e-6;
// map_centre -- the longitude the current projection centres on: long1
//   where it has a central meridian (1 to 4, 13, 14, 24, 25), else the
//   origin's longitude.
double map_centre();
// world_centre -- the centre c of a whole-world window: long1 where the
//   projection has a central meridian, else 0, the longitude their
//   formulas are taken about (the origin only moves the map).
double world_centre();
// projection_has_cut -- false on the azimuthal projections (polar 5, 7, 9,
//   11, 17 and oblique 6, 8, 10, 12, 18): every turn of a longitude lands on
//   the same point, and a line is never cut at the edge of a branch.
bool projection_has_cut();
bool projection_has_cut(int iproj);
// world_about_centre -- a whole-turn window is the world about
//   world_centre(): on a projection with a cut but the normal cylindrical
//   ones (Mercator 15, 16, Lambert's cylindrical equal area 23), where a
//   whole-turn window is drawn as typed.
bool world_about_centre(int iproj);
// whole_turn -- the window lonmin..lonmax spans a whole turn or more
//   (within kBranchSlack).
bool whole_turn(float lonmin, float lonmax);
// map_branch_of -- the turn of the window lonmin..lonmax about the centre:
//   k = 0 within pi of it and for lonmin > lonmax; with world set, a
//   whole-turn window is the world about the centre (whole, k = 0, mid the
//   centre).  map_branch -- that of gridll's window: where
//   world_about_centre a whole-turn window about world_centre(), any other
//   about map_centre().
MapBranch map_branch_of(float lonmin, float lonmax, double centre, bool world = true);
MapBranch map_branch();
// window_sides(_deg) -- where the west and east sides of the window
//   lonmin..lonmax are drawn, before the map's turn: its bounds; for a
//   whole-world window
//   the edges mid -+ pi (a bound that lies on its edge within the slack is
//   taken as it is).
void window_sides(float lonmin, float lonmax, const MapBranch& b, float& west, float& east);
void window_sides_deg(float lonmin, float lonmax, const MapBranch& b, float& west, float& east);
// longitude_within -- lon itself when it lies within pi of centre (the edge
//   +-pi kept, within kBranchSlack, and a value that is not finite), else
//   the one lon + 2 pi j within pi of it.
float longitude_within(float lon, double centre);
// branch_longitude(_deg) -- a datum's longitude in the branch of b: within
//   pi (180 degrees) of b.mid by the rule of longitude_within.
float branch_longitude(float lon, const MapBranch& b);
float branch_longitude_deg(float lon, const MapBranch& b);
// turned_longitude(_deg) -- a grid longitude taken by the map's turn: lon +
//   2 pi k (360 k); lon itself, bit for bit, when k = 0.
float turned_longitude(float lon, const MapBranch& b);
float turned_longitude_deg(float lon, const MapBranch& b);
// across_branch_edge(_deg) -- two consecutive points of a line, their
//   longitudes in the branch, lie more than pi (180 degrees) apart on a
//   projection with a cut: the pen is lifted between them.  On the
//   azimuthal projections never.
bool across_branch_edge(float a, float b);
bool across_branch_edge_deg(float a, float b);
// drawable_on_map -- a projected point (user units of the map's subplot)
//   that the page can draw: finite, within kMaxFitExtent map units, and
//   within kDeviceLimit points of the device once converted.  The pen is
//   lifted at any other.
bool drawable_on_map(float x, float y);
// plot_drawable -- usplot of a projected point with pen ipen, unless the
//   page cannot draw it (drawable_on_map): then the pen is lifted (lifted
//   set), and the next point drawn after it is a move.
void plot_drawable(float x, float y, int ipen, bool& lifted);
// within_horizon -- the point (lon, lat radians) lies on the side of the
//   globe the current projection shows: on the gnomonic maps (17, 18) less
//   than 90 degrees from the centre, on the orthographic ones (9, 10) 90
//   at most, on the perspective ones (11, 12) no farther than its horizon
//   (cos c >= pconst1, the sine of half the angle of view); everywhere on
//   the others.  Beyond it the formulas give a point of the near side or
//   of the sheet's far corners, as a mirror image.  NaN is not within.
bool within_horizon(float lon, float lat);
// datum_drawable -- a datum at (lon, lat) radians, projected to (x, y):
//   within_horizon and drawable_on_map.
bool datum_drawable(float lon, float lat, float x, float y);

// ---------------------------------------------------------------------------
// Settings of the projections (console dialogues).  Modes of the value
// setters: 0 ask with the caller's values, 1 store them, 2 fetch the stored
// ones and ask, 3 fetch, 4 reset to the defaults and ask, 5 reset; other
// even values as 0, other odd ones as 1.  Values are exchanged in degrees.

// --- sprojll2.cpp -----------------------------------------------------------
// sprojll2 -- choice and set-up of the map projection (sprojll2.cpp).
//   iproj  in-out  projection 1..25; modes 4, 5 return the default 15
//   inter  2, 3 fetch; 4, 5 initialise every projection parameter; even
//          modes open the projection menu; every mode ends with the set-up.
void sprojll2(int& iproj, int inter);
// screenproj -- the picture of a globe projected onto a plane (14 lines).
void screenproj();

// --- value_settings.cpp -----------------------------------------------------
// The value routines of llpparam: long1, long2, lat1, lat2, angle1
// [0, 0, 30, 60, 180 degrees].
void slong1(float& value, int inter);
void slong2(float& value, int inter);
void slat1(float& value, int inter);
void slat2(float& value, int inter);
void sangle1(float& value, int inter);

// --- sellipsoid.cpp ---------------------------------------------------------
// sellipsoid -- choice of the ellipsoid (1..9, default 1 GRS80); prints the
// summary of the one stored in every mode.
void sellipsoid(int& iell, int inter);

// --- soblique.cpp -----------------------------------------------------------
// soblique -- the oblique centre (alon, alat) [0, 45]; every mode ends by
// storing it and rebuilding a2b.
void soblique(float& alon, float& alat, int inter);
// smatab33 -- the setter of a2b, entry by entry (no check).
void smatab33(Mat3& aba, int inter);

// --- sllorig.cpp ------------------------------------------------------------
// sllorig -- the map origin (long, lat) [0, 45] and its projected position,
// the offsets of llorig.  An origin without a finite image within 1.0e6 map
// units is reported and gets offsets 0.
void sllorig(float& alon, float& alat, int inter);

// --- contours1.cpp ----------------------------------------------------------
// Map line settings, for the whole run.
struct ContourSettings {
  float ptsperdeg = 0.0f;  // points per degree on the sides of a selection polygon [10.0]
  bool clipon = false;     // clip the lines of file types 1, 2 and 5 to the box [yes]
};
extern ContourSettings contour_settings;

// contours1 -- map line files.  Modes 4, 5 initialise contour_settings (the
// bounds are not read).  Any other mode opens the menu: files of six types
// (1 UTIG, 2 IGN, 3 GEBCO, 4 USGS dump, 5 GSHHS ascii polygons, 6 selection
// polygon) are read on unit 2 and drawn through projlln into the current
// subplot, types 1, 2, 5 clipped to the box of the four bounds (degrees;
// longmax < longmin crosses 180 degrees) when clipon is set.  Unit 2 is
// closed at every end.  Needs the plot open and the map's subplot set.
//   Reads: iocom, projection state.   Writes: contour_settings, cc2dbuff,
//   cc3dbuff, ptblock.
void contours1(float& longmin, float& longmax, float& latmin, float& latmax, int inter);

// ---------------------------------------------------------------------------
// Longitude-latitude grid (sllgrid3.cpp, drawllgrid.cpp).

// Record gridll: the graticule of the map, radians (the menu shows degrees).
struct Gridll {
  float latmin = 0.0f;   // southern bound [-80 degrees]
  float latmax = 0.0f;   // northern bound [80 degrees]
  float lonmin = 0.0f;   // western bound [-80 degrees]
  float lonmax = 0.0f;   // eastern bound [80 degrees]
  float latinc = 0.0f;   // latitude increment: the parallel intervals [10 degrees]
  float loninc = 0.0f;   // longitude increment: the meridian intervals [10 degrees]
  float ticsize = 0.0f;  // tick length along its line; labels 1.5 ticks beyond [1 degree]
  int nptgrid = 0;       // intervals sampled along every grid line [3]
  int npttick = 0;       // intervals sampled along every tick [2]
  int igridtype = 0;     // 0 none, 1 regular, 2 frame with ticks out, 3 ticks in [1]
  int ndecgrid = 0;      // decimals of the labels, 0..4 in the menu [1]
};
extern Gridll gridll;

// --- sllgrid3.cpp -----------------------------------------------------------
// sllgrid3 -- the settings of gridll, in degrees, and the menu "LATITUDE-
//   LONGITUDE GRID PARAMETERS".  2, 3 fetch; 4, 5 the defaults; even modes
//   run the menu; every mode but 3 stores.  Odd modes are silent.
void sllgrid3(float& latmin, float& latmax, float& lonmin, float& lonmax, float& latinc,
              float& loninc, int& nptgrid, float& ticsize, int& npttick, int& igridtype,
              int& ndecgrid, int inter);
// --- drawllgrid.cpp ---------------------------------------------------------
// drawllgrid -- the graticule through projlln in the current subplot, with
//   its report (type, meridians, parallels).
void drawllgrid();
// extrllgrid -- extremes of the four projected corners of the window.
void extrllgrid(float& xmin, float& ymin, float& xmax, float& ymax);

// A projected point beyond this many map units, or not finite, cannot be
// fitted to a page: the map would shrink to a dot.
inline constexpr float kMaxFitExtent = 1.0e6f;

// The grid as drawn, for the page fit: the bounds of every point of its
// lines and ticks, the label of every tick (its anchor and paper box), in
// drawing order, and the window's outline, with what the label rules of
// the drawing need.
struct GridLabelBox {
  float x = 0.0f, y = 0.0f;          // anchor, map units (not finite: no place on a page)
  float left = 0.0f, right = 0.0f;   // box, cm of paper from the anchor, justified
  float bottom = 0.0f, top = 0.0f;   // away from its tick
  int side = 0;                      // 0 south, 1 north, 2 east, 3 west
  int mark = 0;                      // position on its side, from 0
  float bx = 0.0f, by = 0.0f;        // its tick's base, map units (not finite: none)
  float v = 0.0f;                    // the value it writes (radians on the geographic grid)
  int nchar = 0;                     // the characters of its text
  int usual = 0;                     // its side's usual justification
  bool out = false;                  // never drawn: its anchor beyond a pole or at one
};
struct GridPoint {
  float x = 0.0f, y = 0.0f;  // map units
};
struct GridExtent {
  bool empty = true;  // no point of a line or tick counted
  float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;  // map units
  float textheight = 0.0f;  // of the labels, cm
  std::vector<GridLabelBox> labels;
  std::vector<GridPoint> frame;  // the window's outline as drawn, a closed ring
};
// llgrid_extent -- the extent of the longitude-latitude grid as drawllgrid
//   draws it (see grid_common), labels of text height h cm.
void llgrid_extent(float h, GridExtent& e);
// grid_labels_kept -- the labels of e that the drawing draws at an equal
//   scale of s cm per map unit (the label rules of the grid drawer), in
//   kept: e with the others left out, each box moved as the drawing moves
//   its label.
void grid_labels_kept(const GridExtent& e, double s, GridExtent& kept);

// ---------------------------------------------------------------------------
// X-Y grid (sxygrid2.cpp, drawxygrid.cpp).

// Record gridxy: the grid of a map without projection, user units.
struct Gridxy {
  float xmin = 0.0f;     // [-10]
  float xmax = 0.0f;     // [10]
  float ymin = 0.0f;     // [-10]
  float ymax = 0.0f;     // [10]
  float xinc = 0.0f;     // constant-X intervals [1]
  float yinc = 0.0f;     // constant-Y intervals [1]
  float ticsize = 0.0f;  // tick length; labels 1.5 ticks beyond [0.5]
  int nptgrid = 0;       // [2]
  int npttick = 0;       // [2]
  int igridtype = 0;     // as gridll [1]
  int ndecgrid = 0;      // decimals of the labels, 0..6 in the menu [1]
};
extern Gridxy gridxy;

// --- sxygrid2.cpp -----------------------------------------------------------
// sxygrid2 -- the settings of gridxy and the menu "X-Y GRID PARAMETERS";
//   modes as sllgrid3, no conversion.
void sxygrid2(float& xmin, float& xmax, float& ymin, float& ymax, float& xinc, float& yinc,
              int& nptgrid, float& ticsize, int& npttick, int& igridtype, int& ndecgrid,
              int inter);
// --- drawxygrid.cpp ---------------------------------------------------------
// drawxygrid -- the X-Y grid in the user units of the current subplot, with
//   its report (type, constant-X lines).
void drawxygrid();
// xygrid_extent -- the extent of the X-Y grid as drawxygrid draws it (see
//   grid_common), labels of text height h cm.
void xygrid_extent(float h, GridExtent& e);

// ---------------------------------------------------------------------------
// Fault map symbols (smapfs.cpp, dmapfs.cpp).

// Record mapfspar: how faults look on a map.
struct Mapfspar {
  float sizmaxfs = 0.0f;  // location symbol size and unit of the other symbols, cm [0.4]
  int iloctypfs = 0;      // location symbol type, negative filled, 0 none [-4]
  int istrikfs = 0;       // strike type: 0 none, 1 line along strike [1]
  int idprkfs = 0;        // dip-rake type: 0 none, 1 dip tick, 2 tick or triangle by rake [0]
  int islipfs = 0;        // slip type: 0 none, 1 slip arrow (not the data set's slip flag) [0]
};
extern Mapfspar mapfspar;

// --- smapfs.cpp -------------------------------------------------------------
// smapfs -- the settings of mapfspar and their menu; 4, 5 print the
//   initialisation line; modes other than 2..5 reset values out of range.
void smapfs(float& sizmaxa, int& iloctypa, int& istrika, int& idprka, int& islipa, int inter);
// --- dmapfs.cpp -------------------------------------------------------------
// dmapfsloc -- the location symbols of n faults (none for type 0).
void dmapfsloc(const float* x, const float* y, int n);
// dmapfs -- location symbols, strike lines and dip marks of one nodal plane
//   (strike, rake radians; dip not used).
void dmapfs(const float* x, const float* y, const float* strike, const float* dip,
            const float* rake, int n);
// dmapslip -- slip arrows along the azimuths az (radians; plunge not used).
void dmapslip(const float* x, const float* y, const float* az, const float* pl, int n);
// map_cm_in_user_units -- one cm of paper in user units of the current
//   subplot: |cm2us(1, 0) - cm2us(0, 0)|.
float map_cm_in_user_units();

// ---------------------------------------------------------------------------
// Stress map symbols (smapsh2.cpp, dmapsh2.cpp).

// Record mapshpar: how stress tensors look on a map.
struct Mapshpar {
  float sizmaxsh = 0.0f;  // major size: epicentre symbol, unit of the large glyphs, cm [0.4]
  float sizminsh = 0.0f;  // minor size: unit of the small glyphs, cm [0.13]
  int iepitypsh = 0;      // epicentre symbol type, negative filled, 0 none [-1]
  int ishtyp = 0;         // Sh type: -2 Shmin only .. 0 both .. 2 Shmax only [0]
};
extern Mapshpar mapshpar;

// --- smapsh2.cpp ------------------------------------------------------------
// smapsh2 -- the settings of mapshpar and their menu; 4, 5 print the
//   initialisation line; modes other than 2..5 reset values out of range.
void smapsh2(float& sizmaxa, float& sizmina, int& iepitypa, int& isha, int inter);
// --- dmapsh2.cpp ------------------------------------------------------------
// dmapstloc -- the epicentre symbols of n tensors (none for type 0).
void dmapstloc(const float* x, const float* y, int n);
// dmapsh2 -- epicentre symbols and the Sh symbols of n tensors.
void dmapsh2(const float* x, const float* y, const float* azshmax, const int* isv, int n);

// --- maplines.cpp -----------------------------------------------------------
// Map line drawing and clipping (maplines.cpp).  Boxes are in degrees:
// xmin, xmax longitudes (west, east), ymin, ymax latitudes; bounds belong
// to the box.

// locate2dbox -- the location code of n points against the box: 0 inside;
// 1 2 3 north (west, within, east), 8 and 4 west and east, 7 6 5 south;
// -1 an unordered x, -2 an unordered y, each with a warning block.
void locate2dbox(int* loc, float xmin, float xmax, float ymin, float ymax, const float* x,
                 const float* y, int n);

// The longitude window of a box: an origin and the box's longitudes
// reduced into [origin, origin + 360).
struct LongitudeWindow {
  float origin = 0.0f;
  float longmin = 0.0f;
  float longmax = 0.0f;
};
// setllbox -- the window of longmin..longmax: the whole turn when they are
// 360 or more apart, else an origin up to 3 degrees west of longmin.  Equal
// (or inverted by a whole turn) bounds: warning "INCONSISTENT BOUNDS", the
// bounds kept.
void setllbox(LongitudeWindow& w, float longmin, float longmax);

// The pen state of a clipped line: the previous point's code and position
// (degrees).
struct ClipPen {
  int code = 0;
  float lon = 0.0f;
  float lat = 0.0f;
  bool lifted = false;  // the last point was not drawable: the next draw moves
};
// clipplot -- the next point (degrees, the point and the box in the map's
// branch) of a clipped line: a move to the first point when inside; later a
// draw to every point inside, preceded by a move to the previous point when
// that was outside, and a draw to the first point outside after one inside.
// Between two points more than 180 degrees apart in longitude nothing is
// drawn on a projection with a cut: the pen moves to the new point when it
// is inside.  A point the page cannot draw is not drawn (drawable_on_map):
// the next one drawn after it is a move.  Projects into cc3dbuff 1 and 2.
void clipplot(bool first, float lon, float lat, float xmin, float xmax, float ymin, float ymax,
              ClipPen& pen);
// The pen of an unclipped line drawn point by point: the map's branch and
// the longitude of the previous point in it (radians).
struct LinePen {
  MapBranch branch;
  float lon = 0.0f;
  bool lifted = false;  // the last point was not drawable: the next draw moves
};
// plot_point_unclipped -- one point (radians) taken into the pen's branch,
// projected into cc3dbuff entry k (1 or 2) and usplot with pen ipen (0
// move, 1 draw; a draw becomes a move across the edge of the branch).
void plot_point_unclipped(float lon, float lat, int ipen, LinePen& pen, int k = 1);
// plot_line_unclipped -- the n points of cc2dbuff (1 <= n <= 1000; degrees,
// converted in place, unless in_radians) taken into the map's branch in
// place, projected into cc3dbuff and drawn as one polyline, in pieces where
// it crosses the edge of the branch.  n < 1 draws nothing.
void plot_line_unclipped(int n, bool in_radians);
// polyinbox -- whether a polygon whose header gives west, east, south,
// north (degrees) may meet the box of the window w and latmin..latmax;
// east < west leaves the longitude test out.
bool polyinbox(float west, float east, float south, float north, const LongitudeWindow& w,
               float latmin, float latmax);
// drawselpoly -- the count vertices of cc2dbuff (radians) as a selection
// polygon: itype 1 great-circle sides, 2 straight in longitude and latitude,
// both sampled at ptsperdeg points per degree of arc (2 at least, 1000 at
// most per side) and broken where a side crosses the edge of the map's
// branch, any other value one polyline on the map (the vertices taken into
// the branch and projected in place).  A great-circle side between equal or opposite
// vertices: error block, the side skipped.
void drawselpoly(int count, int itype, float ptsperdeg);

// ---------------------------------------------------------------------------
// Map point files (mappoint.cpp).

// Point settings, kept between calls of mappoint.
struct MapPointSettings {
  bool listing = false;    // list the plotted coordinates [yes]
  float x = 0.0f;          // X or longitude of the single point [0]
  float y = 0.0f;          // Y or latitude [0]
  int symtype = 0;         // symbol type, negative filled [-5]
  float symsize = 0.0f;    // symbol size, cm [0.3]
  int linecolor = 0;       // [1]
  int fillcolor = 0;       // [1]
};
extern MapPointSettings mappoint_settings;

// --- mappoint.cpp -----------------------------------------------------------
// mappoint -- modes 4, 5 reset the point settings; any other mode runs the
// menu: one typed point (100) or the points of a point file (200, read
// through readreal6 on unit 12, at most 1000) drawn with the point
// settings' symbol, projected when lproj is set; a file's points outside
// the grid's window are not drawn.  The plot attributes are restored on
// leaving.
void mappoint(bool& lproj, int inter);

// ---------------------------------------------------------------------------
// Map command (fsxsttmap.cpp, maprun.cpp).

// Record mapcmdpar: the settings of the map command, kept for the whole run,
// reset only by fsxsttmap modes 4 and 5.
struct Mapcmdpar {
  std::string mapplotnam;  // plot file name, held whole (50) ["qor_map.ps"]
  int isubmap = 0;         // subplot of the map [31]
  int nplanemap = 0;       // nodal planes drawn: 0 all, 1 first, 2 second [0]
  bool lcontmap = false;   // map line files during a projected run [no]
  bool lpointmap = false;  // point menu during a run [no]
  bool lprojmap = false;   // coordinates are longitude, latitude (degrees) [no]
  bool lfitmap = false;    // fit the grid to the A4 portrait map box [yes]
  bool lfsloc = false;     // fault location symbols [yes]
  bool lfsdir = false;     // fault strike directions [no]
  bool lfsslip = false;    // slip directions [no]
  bool lsttloc = false;    // tensor location symbols [no]
  bool lshdir = false;     // Sh bars [yes]
  bool lsttlist = false;   // console listing of the tensors mapped [yes]
};
extern Mapcmdpar mapcmdpar;

// The faults and tensors chosen by one call of the map command: the
// mappable flags and the 1-based ranges.
struct MapSelection {
  bool lmapfs = false;
  int ifirstfs = 1;
  int ilastfs = 1;
  int nmapfs = 0;
  bool lmapstt = false;
  int ifirststt = 1;
  int ilaststt = 1;
  int nmapstt = 0;
};

// --- fsxsttmap.cpp ----------------------------------------------------------
// fsxsttmap -- map of faults and tensors (main command 310).
//   inter  4, 5 head, "INITIALIZING PARAMETERS", the defaults of mapcmdpar
//          and the start-up of the grids, the point files and the map
//          symbols (always mode 5); any other value: the selection of the
//          loaded data, then the menu until 99.  Entry 1000 opens the plot
//          file (or asks for a new page) and runs maprun.
//   Reads: fsblk1, fsblk2, sttblk1, sttblk2, iocom.   Writes: mapcmdpar.
void fsxsttmap(int inter);

// --- map_window.cpp ----------------------------------------------------------
// in_map_window -- whether a datum lies in the window of the map's grid,
//   edges included: longitude and latitude in degrees against gridll (the
//   longitude by whole turns) when lproj is set, else X and Y against
//   gridxy.  Faults, tensors and the points of point files outside it are
//   not drawn.
bool in_map_window(float a, float b, bool lproj);

// --- maprun.cpp -------------------------------------------------------------
// maprun -- one map into the open plot file: the information lines, the box
// fit, the grid, the line and point files, the faults and tensors of the
// selection, the console listing.  Writes the work columns 10..13 of rfs and
// 16, 17 of rstt in the rows of the ranges only.  On a projected map the
// data are drawn in the branch of the grid's window (branch_longitude_deg,
// the data columns unchanged) and the strikes, slip azimuths and Shmax
// azimuths turned by the local north of each datum there
// (map_north_angles), in copies: the columns keep the geographic azimuths.
// Faults and tensors outside the grid's window (in_map_window) are
// projected but not drawn, and their number is said after the set's
// symbols.
void maprun(const MapSelection& sel);

// --- map_north.cpp ----------------------------------------------------------
// map_north_angles -- the direction of local north at n points (lon, lat
//   in degrees, taken as given) in the current projection: radians clockwise from the
//   map's +Y, from the step of 1.0e-3 radians northwards along the meridian
//   (southwards beyond the pole); 0 where the step has no usable image.
//   Exactly 0 on the normal cylindrical projections.
void map_north_angles(float* gamma, const float* lon, const float* lat, int n);

}  // namespace qor
