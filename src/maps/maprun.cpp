// maprun -- one map of the selected faults and tensors (entry 1000 of the
// map command), drawn into the open plot file in the map's subplot.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "faults/faults.hpp"
#include "maps/maps.hpp"
#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "platform/stop.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr Ident kFsxsttmap{"fsxsttmap", " 3.9", "2013-03-20"};

// The map box of a fitted page, cm: lower-left corner and width.  The
// grid, labels included, stays below kBoxTop, clear of the run and data
// information lines (at most four, from 28 cm down to 26.88 cm at 0.25 cm
// text).
constexpr float kBoxX0 = 2.0f;
constexpr float kBoxY0 = 2.0f;
constexpr float kBoxWidth = 17.0f;
constexpr float kBoxTop = 26.5f;
// The fit to the labels kept: rounds at most, and how far (cm) the
// drawing may pass its box (the labels a round keeps move by a hair with
// the scale).
constexpr int kFitRounds = 6;
constexpr int kFitHalvings = 30;
constexpr double kFitSlack = 1.0e-3;

void dashes(int n) { out1x(std::string(static_cast<std::size_t>(n), '-')); }

void framed(std::string_view text) {
  dashes(43);
  out1x(text);
  dashes(43);
}

std::string i6(int v) { return " " + fmt_i(v, 6); }

// A text field of width w: right-aligned when shorter, cut when longer.
std::string field(std::string_view text, std::size_t w) {
  if (text.size() >= w) return std::string(text.substr(0, w));
  return std::string(w - text.size(), ' ') + std::string(text);
}

void draw_information() {
  scmndinfo(1000);
  const HeadingData faults = fault_heading(0);
  const HeadingData tensors = tensor_heading(0, sttblk1.nstt);
  page_heading(RunColumn::kCentre, &faults, &tensors);
}

bool fit_extent_usable(float xmin, float ymin, float xmax, float ymax) {
  for (float v : {xmin, ymin, xmax, ymax})
    if (!std::isfinite(v) || std::fabs(v) > kMaxFitExtent) return false;
  return true;
}

// One axis of a grid's extent: positions in map units, each with the paper
// it takes about itself, cm (nothing for a point of a line).
struct Span {
  double u, lo, hi;
};

std::vector<Span> spans(const GridExtent& e, bool along_x, bool with_labels) {
  auto d = [](float v) { return static_cast<double>(v); };
  std::vector<Span> v;
  if (!e.empty) {
    v.push_back({d(along_x ? e.xmin : e.ymin), 0.0, 0.0});
    v.push_back({d(along_x ? e.xmax : e.ymax), 0.0, 0.0});
  }
  if (with_labels)
    for (const GridLabelBox& b : e.labels) {
      if (b.out || !std::isfinite(b.x) || !std::isfinite(b.y)) continue;
      v.push_back(along_x ? Span{d(b.x), d(b.left), d(b.right)}
                          : Span{d(b.y), d(b.bottom), d(b.top)});
    }
  return v;
}

// The paper the spans take at scale s, cm, and where it starts.
double low_edge(const std::vector<Span>& v, double s) {
  double lo = HUGE_VAL;
  for (const Span& p : v) lo = std::min(lo, s * p.u + p.lo);
  return lo;
}
double paper(const std::vector<Span>& v, double s) {
  double hi = -HUGE_VAL;
  for (const Span& p : v) hi = std::max(hi, s * p.u + p.hi);
  return hi - low_edge(v, s);
}

// The largest scale (cm per map unit) at which both axes' spans fit their
// lengths.  The paper an axis takes grows with the scale and is convex in
// it, so the scales that fit run from 0 to the largest, found by halving
// in double.  0 when there is no finite bound (every point in one place),
// or when the labels alone do not fit.
double largest_scale(const std::vector<Span>& x, const std::vector<Span>& y, double xl,
                     double yl) {
  double bound = HUGE_VAL;
  for (auto [v, l] : {std::pair{&x, xl}, std::pair{&y, yl}}) {
    double umin = HUGE_VAL, umax = -HUGE_VAL;
    for (const Span& p : *v) {
      umin = std::min(umin, p.u);
      umax = std::max(umax, p.u);
    }
    if (umax > umin) bound = std::min(bound, l / (umax - umin));
  }
  if (!std::isfinite(bound)) return 0.0;
  auto fits = [&](double s) { return paper(x, s) <= xl && paper(y, s) <= yl; };
  if (fits(bound)) return bound;
  if (!fits(0.0)) return 0.0;
  double lo = 0.0, hi = bound;
  for (int k = 0; k < 200 && lo < hi; ++k) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

// The same labels kept (side and position), in the same order.
bool same_labels(const GridExtent& a, const GridExtent& b) {
  if (a.labels.size() != b.labels.size()) return false;
  for (std::size_t k = 0; k < a.labels.size(); ++k)
    if (a.labels[k].side != b.labels[k].side || a.labels[k].mark != b.labels[k].mark) return false;
  return true;
}

// The labels the drawing keeps at scale s, and whether with them the
// drawing fits xl by yl cm (within kFitSlack).
bool kept_fit(const GridExtent& e, double s, double xl, double yl, GridExtent& kept) {
  grid_labels_kept(e, s, kept);
  return paper(spans(kept, true, true), s) <= xl + kFitSlack &&
         paper(spans(kept, false, true), s) <= yl + kFitSlack;
}

// Labels the drawing leaves out take no room, and a label it moves or
// turns takes its room where it stands: from the scale s that fits every
// label, the scale is fitted to the labels kept at it, again until the
// labels kept no longer change (at most kFitRounds times).  Where they keep
// changing, the largest scale found between the last at which the drawing,
// with the labels it keeps there, fits and the least above it at which it
// does not.  The corner labels of a converging map otherwise leave a strip
// of empty paper.  A pending stop signal ends the run before each round
// and each halving (the plot file finished by the orderly stop).
void refit_to_labels_kept(const GridExtent& e, double& s, std::vector<Span>& sx,
                          std::vector<Span>& sy, double xl, double yl) {
  GridExtent kept;
  double good = kept_fit(e, s, xl, yl, kept) ? s : 0.0;
  GridExtent good_kept = kept;
  std::vector<double> misfits;  // scales at which the drawing does not fit
  if (good <= 0.0) misfits.push_back(s);
  bool settled = false;
  for (int round = 0; round < kFitRounds && !settled; ++round) {
    stop_if_signalled();  // between two rounds: a stop signal ends the run here
    const double s2 = largest_scale(spans(kept, true, true), spans(kept, false, true), xl, yl);
    if (s2 <= 0.0) break;
    GridExtent again;
    if (kept_fit(e, s2, xl, yl, again)) {
      settled = same_labels(again, kept);
      good = s2;
      good_kept = again;
    } else {
      misfits.push_back(s2);
    }
    kept = std::move(again);
  }
  if (good <= 0.0) return;
  if (!settled) {
    double bad = HUGE_VAL;
    for (double m : misfits)
      if (m > good) bad = std::min(bad, m);
    for (int k = 0; k < kFitHalvings && std::isfinite(bad); ++k) {
      stop_if_signalled();
      const double mid = 0.5 * (good + bad);
      GridExtent at;
      if (kept_fit(e, mid, xl, yl, at)) {
        good = mid;
        good_kept = std::move(at);
      } else {
        bad = mid;
      }
    }
  }
  s = good;
  sx = spans(good_kept, true, true);
  sy = spans(good_kept, false, true);
}

// The user box of a map: the largest equal scale that puts the grid as
// drawn and every label box inside kBoxWidth by kBoxTop - kBoxY0 cm, the
// drawing's lower-left corner (labels included) at the box's; the labels
// the drawing leaves out at that scale need no room, and one it moves
// counts where it stands (refit_to_labels_kept).
// When the labels alone cannot fit, the grid's lines and ticks are fitted
// without them.  A grid all in one place gives its empty box back, which
// the box fit refuses.
void grid_box(const GridExtent& e, float& xmin, float& xmax, float& ymin, float& ymax,
              float& yl) {
  const double xl = static_cast<double>(kBoxWidth);
  yl = kBoxTop - kBoxY0;
  const double yld = static_cast<double>(yl);
  std::vector<Span> sx = spans(e, true, true);
  std::vector<Span> sy = spans(e, false, true);
  double s = largest_scale(sx, sy, xl, yld);
  if (s > 0.0) refit_to_labels_kept(e, s, sx, sy, xl, yld);
  if (s <= 0.0) {
    sx = spans(e, true, false);
    sy = spans(e, false, false);
    s = largest_scale(sx, sy, xl, yld);
  }
  if (s <= 0.0) {
    xmin = xmax = e.xmin;
    ymin = ymax = e.ymin;
    return;
  }
  const double x0 = low_edge(sx, s) / s;
  const double y0 = low_edge(sy, s) / s;
  xmin = static_cast<float>(x0);
  xmax = static_cast<float>(x0 + xl / s);
  ymin = static_cast<float>(y0);
  ymax = static_cast<float>(y0 + yld / s);
}

// The page fit of a run: the grid as it will be drawn, labels included.
// A projected grid's four corners must be representable, as before; an X-Y
// grid whose rectangle has no width or no height has no scale of its own
// and goes to the box fit as it is, which refuses it.
void fit_to_grid() {
  framed("SCALING GRID IN A4 Portrait");
  float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
  float yl = kBoxTop - kBoxY0;
  if (mapcmdpar.lprojmap) {
    extrllgrid(xmin, ymin, xmax, ymax);
    if (!fit_extent_usable(xmin, ymin, xmax, ymax)) {
      warninghead(kFsxsttmap);
      out1x("GRID CORNER NOT REPRESENTABLE IN THIS PROJECTION");
      out1x("==> MAP NOT SCALED TO GRID");
      warningtail00();
      return;
    }
    GridExtent e;
    llgrid_extent(plt2blk.textheight, e);
    grid_box(e, xmin, xmax, ymin, ymax, yl);
  } else {
    float xinc = 0.0f, yinc = 0.0f, tic = 0.0f;
    int npt = 0, nptt = 0, itype = 0, ndec = 0;
    sxygrid2(xmin, xmax, ymin, ymax, xinc, yinc, npt, tic, nptt, itype, ndec, 3);
    const float w = xmax - xmin, hgt = ymax - ymin;
    if (w != 0.0f && hgt != 0.0f && std::isfinite(w) && std::isfinite(hgt)) {
      GridExtent e;
      xygrid_extent(plt2blk.textheight, e);
      grid_box(e, xmin, xmax, ymin, ymax, yl);
    }
  }
  float x0 = kBoxX0, y0 = kBoxY0, xl = kBoxWidth;
  int ixy = 1;
  sus2cm3(x0, y0, xl, yl, xmin, xmax, ymin, ymax, ixy, 1);
}

void draw_grid_and_files() {
  Mapcmdpar& m = mapcmdpar;
  if (m.lprojmap) {
    framed("PLOTTING LAT LONG GRID");
    drawllgrid();
  } else {
    framed("PLOTTING X - Y GRID");
    drawxygrid();
  }
  if (m.lcontmap) {
    if (m.lprojmap) {
      framed("PLOTTING LAT LONG CONTOURS");
      float latmin = 0.0f, latmax = 0.0f, lonmin = 0.0f, lonmax = 0.0f, latinc = 0.0f,
            loninc = 0.0f, tic = 0.0f;
      int npt = 0, nptt = 0, itype = 0, ndec = 0;
      sllgrid3(latmin, latmax, lonmin, lonmax, latinc, loninc, npt, tic, nptt, itype, ndec, 3);
      contours1(lonmin, lonmax, latmin, latmax, 1);
    } else {
      framed("NO CONTOURS IN X-Y YET");
    }
  }
  if (m.lpointmap) {
    framed("PLOTTING LOCATIONS");
    mappoint(m.lprojmap, 0);
  }
}

void unmappable_warning(std::string_view typnam, int id, std::string_view count_label, int n,
                        int ncc, std::string_view verdict) {
  warninghead(kFsxsttmap);
  out1x("Data name             = " + std::string(typnam));
  out1x("Data ID               =" + i6(id));
  out1x(std::string(count_label) + i6(n));
  out1x("Number of coordinates =" + i6(ncc));
  out1x("Mapping requires 1 datum + 2 coordinates");
  out1x(verdict);
  warningtail00();
}

// The 1-based element (row, col) of a column-major table as an array start.
template <class A>
auto at(A& a, int row, int col) {
  return &a(row, col);
}

// The n longitudes (degrees) of a range from lon on, in the map's branch:
// a copy, the data column keeps its values as read.
std::vector<float> in_branch(const float* lon, int n) {
  const MapBranch b = map_branch();
  std::vector<float> v(static_cast<std::size_t>(n > 0 ? n : 0));
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = branch_longitude_deg(lon[i], b);
  return v;
}

// Local north at the n data of a range whose coordinates (degrees) start
// at lon and lat.  A map without projection needs none (+Y is north).
std::vector<float> north_of(const float* lon, const float* lat, int n) {
  if (n < 1) return {};
  std::vector<float> gamma(static_cast<std::size_t>(n));
  map_north_angles(gamma.data(), lon, lat, n);
  return gamma;
}

// The n azimuths az turned by the local north, in a copy: the data and work
// columns keep their geographic azimuths.  A turn of 0 leaves an azimuth as
// it is, bit for bit.
std::vector<float> turned(const float* az, const std::vector<float>& gamma, int n) {
  std::vector<float> t(az, az + (n > 0 ? n : 0));
  for (std::size_t i = 0; i < gamma.size() && i < t.size(); ++i)
    if (gamma[i] != 0.0f) t[i] = t[i] + gamma[i];
  return t;
}

// The positions (0-based) of the n data of a range whose coordinates start
// at a and b that lie in the map's window: the data drawn.
std::vector<int> in_window(const float* a, const float* b, int n, bool lproj) {
  std::vector<int> at;
  for (int i = 0; i < n; ++i)
    if (in_map_window(a[i], b[i], lproj)) at.push_back(i);
  return at;
}

// The elements of v at those positions, in order.
template <class T>
std::vector<T> kept(const T* v, const std::vector<int>& at) {
  std::vector<T> k;
  k.reserve(at.size());
  for (int i : at) k.push_back(v[i]);
  return k;
}

void left_out_line(const char* what, int n) {
  out1x(std::string(what) + " OUTSIDE THE MAP WINDOW, NOT DRAWN =" + fmt_i(n, 6));
}

// Of the positions at (0-based, in the window), those whose datum the
// projection can draw (datum_drawable): longitude lon in the map's branch
// and latitude lat (degrees), projected to x, y.  On an X-Y map every
// datum in the window is drawn, as before.
std::vector<int> drawable(const std::vector<int>& at, bool lproj, const float* lon,
                          const float* lat, const float* x, const float* y) {
  if (!lproj) return at;
  std::vector<int> d;
  for (int i : at)
    if (datum_drawable(rad(lon[i]), rad(lat[i]), x[i], y[i])) d.push_back(i);
  return d;
}

void undrawable_line(int n) {
  if (n > 0) out1x("DATA THE PROJECTION CANNOT DRAW, NOT DRAWN =" + fmt_i(n, 6));
}

}  // namespace

void maprun(const MapSelection& sel) {
  Mapcmdpar& m = mapcmdpar;
  Fsblk1& f = fsblk1;
  Sttblk1& t = sttblk1;
  ssubplot(m.isubmap, 1);
  framed("PLOTTING INFORMATION");
  draw_information();
  ssubplot(m.isubmap, 1);
  if (m.lfitmap) fit_to_grid();
  draw_grid_and_files();

  const bool fs_wanted = m.lfsloc || m.lfsdir || m.lfsslip;
  const bool stt_wanted = m.lsttloc || m.lshdir;
  if (!sel.lmapfs && fs_wanted)
    unmappable_warning(fsblk2.typfsnam(f.itypfs), f.idtypfs(f.itypfs),
                       "number of fault data  =", f.nfs, f.nccfs, "=> NO FAULT MAPPING");
  if (!sel.lmapstt && (stt_wanted || m.lsttlist))
    unmappable_warning(sttblk2.typsttnam(t.itypstt), t.idtypstt(t.itypstt),
                       "number of stress data =", t.nstt, t.nccstt, "=> NO STRESS MAPPING");

  const bool do_fs = sel.lmapfs && fs_wanted;
  const bool do_stt = sel.lmapstt && stt_wanted;
  const int i1 = sel.ifirstfs;
  const int nfs = sel.nmapfs;
  const int k1 = sel.ifirststt;
  const int nst = sel.nmapstt;
  int jxfs = 0, jyfs = 0, jxstt = 0, jystt = 0;
  // On a projected map the data are drawn in the branch of the grid's
  // window (map_branch): their longitudes, in copies, within 180 degrees of
  // its middle.  Symbols are drawn by the map's local north there: the
  // direction that the meridian through each datum takes on the map.
  // The coordinate columns are looked up only for a set that is mapped: an
  // unmapped set may have none (its column indices are 0).
  const std::vector<float> fslon = m.lprojmap && do_fs
                                       ? in_branch(at(f.rfs, i1, f.jfsacol(f.ivccfs(1))), nfs)
                                       : std::vector<float>{};
  const std::vector<float> sttlon = m.lprojmap && do_stt
                                        ? in_branch(at(t.rstt, k1, t.jsttacol(t.ivccstt(1))), nst)
                                        : std::vector<float>{};
  const std::vector<float> fsnorth =
      m.lprojmap && do_fs ? north_of(fslon.data(), at(f.rfs, i1, f.jfsacol(f.ivccfs(2))), nfs)
                          : std::vector<float>{};
  const std::vector<float> sttnorth =
      m.lprojmap && do_stt ? north_of(sttlon.data(), at(t.rstt, k1, t.jsttacol(t.ivccstt(2))), nst)
                           : std::vector<float>{};
  if (m.lprojmap) {
    dashes(43);
    out1x("PROJECTING LOCATIONS");
    out1x("Input = (Long, Lat) --> (X, Y)");
    dashes(43);
    if (do_fs) {
      out1x("PROJECTING FAULT LOCATIONS");
      jxfs = 10;
      jyfs = 11;
      deg2rad(at(f.rfs, i1, jxfs), fslon.data(), nfs);
      deg2rad(at(f.rfs, i1, jyfs), at(f.rfs, i1, f.jfsacol(f.ivccfs(2))), nfs);
      projlln(at(f.rfs, i1, jxfs), at(f.rfs, i1, jyfs), at(f.rfs, i1, jxfs), at(f.rfs, i1, jyfs),
              nfs);
    }
    if (do_stt) {
      out1x("PROJECTING STRESS LOCATIONS");
      jxstt = 16;
      jystt = 17;
      deg2rad(at(t.rstt, k1, jxstt), sttlon.data(), nst);
      deg2rad(at(t.rstt, k1, jystt), at(t.rstt, k1, t.jsttacol(t.ivccstt(2))), nst);
      projlln(at(t.rstt, k1, jxstt), at(t.rstt, k1, jystt), at(t.rstt, k1, jxstt),
              at(t.rstt, k1, jystt), nst);
    }
  } else {
    dashes(43);
    out1x("NO PROJECTION OF LOCATIONS");
    out1x("Input = (X, Y)");
    dashes(43);
    if (do_fs) {
      out1x("GETTING FAULT LOCATIONS");
      jxfs = f.jfsacol(f.ivccfs(1));
      jyfs = f.jfsacol(f.ivccfs(2));
    }
    if (do_stt) {
      out1x("GETTING STRESS LOCATIONS");
      jxstt = t.jsttacol(t.ivccstt(1));
      jystt = t.jsttacol(t.ivccstt(2));
    }
  }

  // Only the data in the grid's window are drawn (their work columns are
  // written all the same); the others are counted after the set's symbols.
  // A projected datum is tested at the longitude it is drawn at, in the
  // map's branch.
  // Of those, a datum whose place the projection cannot draw (beyond the
  // horizon of an azimuthal map, a pole on Mercator, off the device) is not
  // drawn either: counted on a line of its own.
  const std::vector<int> fswin =
      do_fs ? in_window(m.lprojmap ? fslon.data() : at(f.rfs, i1, f.jfsacol(f.ivccfs(1))),
                        at(f.rfs, i1, f.jfsacol(f.ivccfs(2))), nfs, m.lprojmap)
            : std::vector<int>{};
  const std::vector<int> sttwin =
      do_stt ? in_window(m.lprojmap ? sttlon.data() : at(t.rstt, k1, t.jsttacol(t.ivccstt(1))),
                         at(t.rstt, k1, t.jsttacol(t.ivccstt(2))), nst, m.lprojmap)
             : std::vector<int>{};
  const std::vector<int> fsin =
      do_fs ? drawable(fswin, m.lprojmap, fslon.data(), at(f.rfs, i1, f.jfsacol(f.ivccfs(2))),
                       at(f.rfs, i1, jxfs), at(f.rfs, i1, jyfs))
            : std::vector<int>{};
  const std::vector<int> sttin =
      do_stt ? drawable(sttwin, m.lprojmap, sttlon.data(), at(t.rstt, k1, t.jsttacol(t.ivccstt(2))),
                        at(t.rstt, k1, jxstt), at(t.rstt, k1, jystt))
             : std::vector<int>{};
  const int nfswin = static_cast<int>(fswin.size());
  const int nstwin = static_cast<int>(sttwin.size());
  const int nfsin = static_cast<int>(fsin.size());
  const int nstin = static_cast<int>(sttin.size());
  const std::vector<float> fsx = do_fs ? kept(at(f.rfs, i1, jxfs), fsin) : std::vector<float>{};
  const std::vector<float> fsy = do_fs ? kept(at(f.rfs, i1, jyfs), fsin) : std::vector<float>{};
  const std::vector<float> sttx =
      do_stt ? kept(at(t.rstt, k1, jxstt), sttin) : std::vector<float>{};
  const std::vector<float> stty =
      do_stt ? kept(at(t.rstt, k1, jystt), sttin) : std::vector<float>{};

  const bool fs_loc = sel.lmapfs && m.lfsloc;
  const bool fs_dirs = sel.lmapfs && f.islipfs == 1 && (m.lfsdir || m.lfsslip);
  if (fs_loc) {
    framed("PLOTTING FAULT LOCATIONS");
    dmapfsloc(fsx.data(), fsy.data(), nfsin);
  }
  if (fs_dirs) {
    const int p1 = m.nplanemap == 0 ? 1 : m.nplanemap;
    const int p2 = m.nplanemap == 0 ? f.nmultfs : m.nplanemap;
    if (m.lfsdir) {
      framed("PLOTTING FAULT DIRECTIONS");
      for (int p = p1; p <= p2; ++p) {
        const std::vector<float> strike =
            turned(at(f.rfs, i1, f.jfsacol(f.ivazi(p))), fsnorth, nfs);
        dmapfs(fsx.data(), fsy.data(), kept(strike.data(), fsin).data(),
               kept(at(f.rfs, i1, f.jfsacol(f.ivdip(p))), fsin).data(),
               kept(at(f.rfs, i1, f.jfsacol(f.ivrak(p))), fsin).data(), nfsin);
      }
    }
    if (m.lfsslip) {
      dashes(43);
      out1x("PLOTTING SLIP DIRECTIONS");
      for (int p = p1; p <= p2; ++p) {
        out1x("Getting Azimuth nodal plane # " + fmt_i(p, 3));
        sdr2ap(at(f.rfs, i1, 12), at(f.rfs, i1, 13), at(f.rfs, i1, f.jfsacol(f.ivazi(p))),
               at(f.rfs, i1, f.jfsacol(f.ivdip(p))), at(f.rfs, i1, f.jfsacol(f.ivrak(p))), nfs);
        out1x("Mapping nodal plane # " + fmt_i(p, 3));
        const std::vector<float> slipaz = turned(at(f.rfs, i1, 12), fsnorth, nfs);
        dmapslip(fsx.data(), fsy.data(), kept(slipaz.data(), fsin).data(),
                 kept(at(f.rfs, i1, 13), fsin).data(), nfsin);
      }
      dashes(43);
    }
  }
  if ((fs_loc || fs_dirs) && nfswin < nfs) left_out_line("FAULTS", nfs - nfswin);
  if (fs_loc || fs_dirs) undrawable_line(nfswin - nfsin);

  const bool stt_loc = m.lsttloc && sel.lmapstt;
  const bool shsv = t.lshsvstt == 1;
  const bool stt_dirs = m.lshdir && sel.lmapstt && shsv;
  if (stt_loc) {
    framed("PLOTTING STRESS LOCATIONS");
    dmapstloc(sttx.data(), stty.data(), nstin);
  }
  if (stt_dirs) {
    framed("PLOTTING STRESS DIRECTIONS");
    const std::vector<float> azsh =
        turned(at(t.rstt, k1, t.jsttacol(t.ivshstt(1))), sttnorth, nst);
    dmapsh2(sttx.data(), stty.data(), kept(azsh.data(), sttin).data(),
            kept(at(t.istt, k1, t.jsttacol(t.ivshstt(2))), sttin).data(), nstin);
  }
  if ((stt_loc || stt_dirs) && nstwin < nst) left_out_line("TENSORS", nst - nstwin);
  if (stt_loc || stt_dirs) undrawable_line(nstwin - nstin);

  if (m.lsttlist && sel.lmapstt) {
    const int jc1 = t.jsttacol(t.ivccstt(1));
    const int jc2 = t.jsttacol(t.ivccstt(2));
    const std::string& n1 = sttblk2.varsttnam(t.ivccstt(1));
    const std::string& n2 = sttblk2.varsttnam(t.ivccstt(2));
    dashes(50);
    out1x("Selected stress tensor spatial data");
    dashes(50);
    if (shsv) {
      const int jsh = t.jsttacol(t.ivshstt(1));
      const int jsv = t.jsttacol(t.ivshstt(2));
      out1x("|  nb  |" + field(n1, 13) + "|" + field(n2, 13) + "|" +
            field(sttblk2.varsttnam(t.ivshstt(1)), 8) + "|" +
            field(sttblk2.varsttnam(t.ivshstt(2)), 3) + "|");
      for (int i = k1; i < k1 + nst; ++i)
        out1x("|" + fmt_i(i, 6) + "|" + fmt_g(t.rstt(i, jc1), 13, 6) + "|" +
              fmt_g(t.rstt(i, jc2), 13, 6) + "|" + fmt_f(deg(t.rstt(i, jsh)), 8, 3) + "|" +
              fmt_i(t.istt(i, jsv), 2) + " |");
    } else {
      out1x("|" + field("nb", 6) + "|" + field(n1, 13) + "|" + field(n2, 13) + "|");
      for (int i = k1; i < k1 + nst; ++i)
        out1x("|" + fmt_i(i, 6) + "|" + fmt_g(t.rstt(i, jc1), 13, 6) + "|" +
              fmt_g(t.rstt(i, jc2), 13, 6) + "|");
    }
    dashes(50);
  }
}

}  // namespace qor
