// apart -- named pairs of a page that must stand apart (see apart.hpp).
#include "pages/apart.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "support/ghostscript.hpp"

namespace qor::pages {

namespace {

// Small plane-vector helpers on Point, used by every distance below; cross is positive when b lies
// counter-clockwise of a in the y-up frame.
Point sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point scaled(Point a, double k) { return {a.x * k, a.y * k}; }
double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
double length(Point a) { return std::sqrt(dot(a, a)); }

// Projects p onto line ab and clamps the parameter to the segment, e.g. p (2,3), a (0,0), b (4,0):
// t = 8/16 = 0.5, foot (2,0), distance 3.
double point_segment(Point p, Point a, Point b) {
  const Point ab = sub(b, a);
  const double l2 = dot(ab, ab);
  // A zero-length segment (l2 is 0) uses t = 0, giving the plain distance from p to a.
  double t = l2 > 0.0 ? dot(sub(p, a), ab) / l2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return length(sub(p, add(a, scaled(ab, t))));
}

// 1 when p is left of ab, -1 when right, 0 only when exactly on the line; no tolerance is applied.
int side(Point a, Point b, Point p) {
  const double c = cross(sub(b, a), sub(p, a));
  return c > 0.0 ? 1 : c < 0.0 ? -1 : 0;
}

// A bounding-box test only; callers use it just after side gave 0, so p is already on the line and
// the box puts it within the segment.
bool on_segment(Point a, Point b, Point p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// A proper crossing needs each segment's ends strictly on opposite sides of the other; otherwise
// an end lying on the other segment still counts as meeting.
bool segments_cross(Point a, Point b, Point c, Point d) {
  const int d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && on_segment(c, d, a)) || (d2 == 0 && on_segment(c, d, b)) || (d3 == 0 && on_segment(a, b, c)) ||
         (d4 == 0 && on_segment(a, b, d));
}

// Segments that do not meet are nearest at one of their four ends, so the least end-to-segment
// distance is the answer.
double segment_segment(Point a, Point b, Point c, Point d) {
  if (segments_cross(a, b, c, d)) return 0.0;
  return std::min({point_segment(a, c, d), point_segment(b, c, d), point_segment(c, a, b), point_segment(d, a, b)});
}

// Inside the quadrilateral (convex, corners in order either way round).
bool inside_quad(const Quad& q, Point p) {
  // Inside when no two edges put p on opposite sides, which accepts either winding; an edge with p
  // on its line counts neither way, so a point on the boundary is inside.
  int pos = 0, neg = 0;
  for (int k = 0; k < 4; ++k) {
    const int s = side(q.c[k], q.c[(k + 1) % 4], p);
    if (s > 0) ++pos;
    if (s < 0) ++neg;
  }
  return pos == 0 || neg == 0;
}

// Inside a closed polyline (even-odd rule).
bool inside_polygon(const std::vector<Point>& poly, Point p) {
  bool in = false;
  const std::size_t n = poly.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Point a = poly[i], b = poly[j];
    // The strict straddle test skips horizontal edges, so the division never divides by zero, and
    // a vertex at p's height counts for only one of its two edges.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// An end inside the quad gives 0; a segment passing right through without an end inside is caught
// because segment_segment returns 0 for the edge it crosses.
double segment_quad(Point a, Point b, const Quad& q) {
  if (inside_quad(q, a) || inside_quad(q, b)) return 0.0;
  double d = 1e30;
  for (int k = 0; k < 4; ++k) d = std::min(d, segment_segment(a, b, q.c[k], q.c[(k + 1) % 4]));
  return d;
}

// Only a whole string that strtod reads to its end is a number: "3" passes, "3x" and "" fail.
bool number(const std::string& s, double& v) {
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return !s.empty() && end != nullptr && *end == '\0';
}

bool is_quoted(const std::string& p) { return p.size() >= 2 && p.front() == '"' && p.back() == '"'; }

// "*" matches any text; a quoted pattern matches its body exactly, or with a trailing * any text
// starting with the rest, so "Fa*" in quotes matches "Fault"; other unquoted words match no text.
bool text_matches(const std::string& pattern, const std::string& s) {
  if (pattern == "*") return true;
  if (!is_quoted(pattern)) return false;
  const std::string body = pattern.substr(1, pattern.size() - 2);
  if (!body.empty() && body.back() == '*') return s.starts_with(body.substr(0, body.size() - 1));
  return s == body;
}

// The same text drawn again at its own place.
bool redrawn(const ShownText& a, const ShownText& b) {
  // Same string with start, advance and up each within 0.01 pt.
  constexpr double kSamePlace = 0.01;
  return a.s == b.s && length(sub(a.start, b.start)) < kSamePlace && length(sub(a.advance, b.advance)) < kSamePlace &&
         length(sub(a.up, b.up)) < kSamePlace;
}

// A curve or polyline: one open subpath of three points or more.
bool is_curve(const PaintedPath& p) {
  constexpr std::size_t kCurvePoints = 3;
  // closed.front() exists because read_measure always pushes parts and closed together.
  return p.parts.size() == 1 && !p.closed.front() && p.parts.front().size() >= kCurvePoints;
}

// Fixed two decimals, so 1.5 prints as 1.50.
std::string fmt(double v) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(2);
  s << v;
  return s.str();
}

std::string named(const ShownText& t) {
  return "\"" + t.s + "\" (" + fmt(length(t.up)) + " pt at " + fmt(t.start.x) + "," + fmt(t.start.y) + ")";
}

}  // namespace

// Records go by first character: T a text, M and L a point, Z closes the current subpath, S or F
// paints the gathered subpaths as one path, P starts a page; records before any P land on page 1.
std::vector<MeasuredPage> read_measure(std::istream& in) {
  std::vector<MeasuredPage> pages(1);
  std::vector<std::vector<Point>> parts;
  std::vector<bool> closed;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const char kind = line[0];
    if (kind == 'T') {
      std::istringstream w(line.substr(1));
      double v[6] = {0, 0, 0, 0, 0, 0};
      for (double& x : v) w >> x;
      // A T line with fewer than six numbers is dropped.
      if (!w) continue;
      ShownText t;
      t.start = {v[0], v[1]};
      t.advance = {v[2], v[3]};
      t.up = {v[4], v[5]};
      std::string rest;
      std::getline(w, rest);
      t.s = trim(rest);
      pages.back().texts.push_back(t);
    } else if (kind == 'M' || kind == 'L') {
      std::istringstream w(line.substr(1));
      Point p;
      w >> p.x >> p.y;
      if (!w) continue;
      // An L with nothing open starts a subpath, so its point is not lost.
      if (kind == 'M' || parts.empty()) {
        parts.emplace_back();
        closed.push_back(false);
      }
      parts.back().push_back(p);
    } else if (kind == 'Z') {
      if (!closed.empty()) closed.back() = true;
    } else if (kind == 'S' || kind == 'F') {
      PaintedPath path;
      for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].empty()) continue;
        // Three points or more ending within 0.01 pt of the start count as closed without Z;
        // two-point lines never close this way.
        const bool ends_on_start = parts[i].size() > 2 && length(sub(parts[i].front(), parts[i].back())) < 0.01;
        path.parts.push_back(parts[i]);
        path.closed.push_back(closed[i] || ends_on_start);
      }
      if (!path.parts.empty()) pages.back().paths.push_back(path);
      // Cleared on every paint, so the next path starts empty even when this one kept nothing.
      parts.clear();
      closed.clear();
    } else if (kind == 'P') {
      pages.emplace_back();
    }
  }
  // Only an empty last page is dropped, and page 1 is kept even when empty, so empty input still
  // gives one page.
  if (pages.size() > 1 && pages.back().texts.empty() && pages.back().paths.empty()) pages.pop_back();
  return pages;
}

// The measuring script goes first, then the prelude, then the file, all shell-quoted; the nullpage
// device renders nothing and only the printed records are kept.
bool measure_pages(const std::filesystem::path& file, const std::string& prelude, std::vector<MeasuredPage>& pages,
                   std::string& error) {
  using test::shell_quoted;
  std::string files = shell_quoted(std::string(QOR_MEASURE_PS)) + " ";
  if (!prelude.empty()) files += shell_quoted(prelude) + " ";
  files += shell_quoted(file.string());
  const test::GsRun run = test::gs_run("-sDEVICE=nullpage " + files, test::GsKeep::out);
  if (run.status != 0) {
    // Status 127, the shell's code for a command not found, passes the run's own output on as the
    // message.
    error = run.status == 127 ? run.output : "Ghostscript cannot measure " + file.string();
    return false;
  }
  std::istringstream in(run.output);
  pages = read_measure(in);
  return true;
}

// Size is the length of up; a zero size falls back to straight up, though the area then flattens
// onto the baseline. Start (100,200), advance (30,0), up (0,10) give corners (100,197.9),
// (130,197.9), (130,207.2), (100,207.2).
Quad text_area(const ShownText& t) {
  const double size = length(t.up);
  const Point u = size > 0.0 ? scaled(t.up, 1.0 / size) : Point{0.0, 1.0};
  const Point top = scaled(u, kAscent * size);
  const Point foot = scaled(u, -kDescent * size);
  const Point end = add(t.start, t.advance);
  return {{add(t.start, foot), add(end, foot), add(end, top), add(t.start, top)}};
}

// A corner of either area inside the other means overlap, so 0; otherwise the least edge-to-edge
// distance, where crossing edges give 0.
double distance(const ShownText& a, const ShownText& b) {
  const Quad p = text_area(a), q = text_area(b);
  double d = 1e30;
  for (int i = 0; i < 4; ++i) {
    if (inside_quad(q, p.c[i]) || inside_quad(p, q.c[i])) return 0.0;
    for (int j = 0; j < 4; ++j) d = std::min(d, segment_segment(p.c[i], p.c[(i + 1) % 4], q.c[j], q.c[(j + 1) % 4]));
  }
  return d;
}

// Unlike text_area, it runs from the baseline to the full size with no descent: size 10 gives a
// box 10 pt tall.
Quad text_body(const ShownText& t) {
  const Point end = add(t.start, t.advance);
  return {{t.start, end, add(end, t.up), add(t.start, t.up)}};
}

namespace {

// Least distance between a quadrilateral and a path (0 when they meet or
// one holds the other).
double quad_path(const Quad& q, const PaintedPath& p) {
  // For a closed part, any quad corner inside the polygon gives 0; a part wholly inside the quad
  // is caught by segment_quad's end test.
  double d = 1e30;
  for (std::size_t k = 0; k < p.parts.size(); ++k) {
    const std::vector<Point>& part = p.parts[k];
    if (p.closed[k]) {
      for (const Point& c : q.c)
        if (inside_polygon(part, c)) return 0.0;
    }
    // A single point is treated as a zero-length segment.
    if (part.size() == 1) d = std::min(d, segment_quad(part[0], part[0], q));
    for (std::size_t i = 1; i < part.size(); ++i) d = std::min(d, segment_quad(part[i - 1], part[i], q));
    // The closing edge is added only past two points, since a two-point part is already that
    // segment.
    if (p.closed[k] && part.size() > 2) d = std::min(d, segment_quad(part.back(), part.front(), q));
  }
  return d;
}

}  // namespace

double distance(const ShownText& a, const PaintedPath& p) { return quad_path(text_area(a), p); }

bool reaches_body(const PaintedPath& p, const ShownText& t) { return quad_path(text_body(t), p) <= 0.0; }

// n counts every line, blank and comment lines too, so source points at the real line; the first
// bad entry stops reading and leaves earlier entries in out.
bool read_apart(std::istream& in, const std::string& name, std::vector<ApartEntry>& out, std::string& error) {
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    const std::string t = trim(line);
    if (t.empty() || t[0] == '#') continue;
    const std::vector<std::string> f = split_entry(t);
    const std::string where = name + ":" + std::to_string(n);
    if (f.size() != 6) {
      error = where + ": an entry has six fields: case | plot file | page | first | second | reason";
      return false;
    }
    ApartEntry e;
    e.source = where;
    e.case_name = f[0];
    e.file = f[1];
    double page = 0;
    // "*" leaves page 0, meaning every page; otherwise a whole number from 1, so "2" passes and
    // "0", "2.5" and "x" fail.
    if (f[2] != "*" && (!number(f[2], page) || page < 1 || page != std::floor(page))) {
      error = where + ": a page is a number from 1, or *";
      return false;
    }
    e.page = static_cast<int>(page);
    e.first = f[3];
    e.second = f[4];
    e.reason = f[5];
    if (!is_quoted(e.first) ||
        !(is_quoted(e.second) || e.second == "*" || e.second == "paths" || e.second == "curves" ||
          e.second == "strokes")) {
      error = where +
              ": first is \"words\" (a trailing * matches any end), second the same, *, paths, curves or strokes";
      return false;
    }
    if (e.case_name.empty() || e.file.empty() || e.reason.empty()) {
      error = where + ": an entry names its case and its plot file and gives its reason";
      return false;
    }
    out.push_back(e);
  }
  return true;
}

// found becomes true when any covered page shows a text matching first, even if nothing stands too
// close to it.
std::vector<std::string> check_apart(const ApartEntry& e, const std::vector<MeasuredPage>& pages) {
  std::vector<std::string> out;
  bool found = false;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    // Pages count from 1; page 0 covers them all.
    if (e.page != 0 && e.page != n) continue;
    const MeasuredPage& pg = pages[i];
    for (std::size_t a = 0; a < pg.texts.size(); ++a) {
      const ShownText& ta = pg.texts[a];
      if (!text_matches(e.first, ta.s)) continue;
      found = true;
      auto report = [&](const std::string& what, double d) {
        out.push_back(e.file + " page " + std::to_string(n) + ": " + named(ta) + " and " + what + " " + fmt(d) +
                      " pt apart, less than " + fmt(kApart) + " (" + e.source + ")");
      };
      if (e.second == "strokes") {
        for (const PaintedPath& p : pg.paths)
          if (reaches_body(p, ta)) {
            // Paths are named by their first point; read_measure never stores an empty part.
            const Point at = p.parts.front().front();
            out.push_back(e.file + " page " + std::to_string(n) + ": a path from " + fmt(at.x) + "," + fmt(at.y) +
                          " reaches into " + named(ta) + " (" + e.source + ")");
          }
        continue;
      }
      if (e.second == "paths" || e.second == "curves") {
        for (const PaintedPath& p : pg.paths) {
          if (e.second == "curves" && !is_curve(p)) continue;
          const double d = distance(ta, p);
          if (d < kApart) {
            const Point at = p.parts.front().front();
            report("a path from " + fmt(at.x) + "," + fmt(at.y), d);
          }
        }
        continue;
      }
      for (std::size_t b = 0; b < pg.texts.size(); ++b) {
        const ShownText& tb = pg.texts[b];
        // A text is never paired with itself or with its own redrawing.
        if (b == a || !text_matches(e.second, tb.s) || redrawn(ta, tb)) continue;
        // a pair of two texts that both match is reported once
        if (b < a && text_matches(e.first, tb.s) && text_matches(e.second, ta.s)) continue;
        const double d = distance(ta, tb);
        if (d < kApart) report(named(tb), d);
      }
    }
  }
  if (!found) {
    // The page number appears only when the entry names one.
    out.push_back(e.file + (e.page != 0 ? " page " + std::to_string(e.page) : std::string()) + ": " + e.first +
                  " is not drawn (" + e.source + "): the entry names what the page no longer shows");
  }
  return out;
}

}  // namespace qor::pages
