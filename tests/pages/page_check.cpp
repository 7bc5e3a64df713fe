// page_check -- the rules of the page checker (see page_check.hpp).
#include "pages/page_check.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/ghostscript.hpp"

namespace qor::pages {

namespace {

// txtwrite rounds every coordinate to a whole point: overlaps up to this are
// rounding (rule 1), and so are baselines this far apart (rule 2).
constexpr double kRounding = 1.0;
// text_box makes a text's box this many sizes tall, so a 10 pt text gets a box 7 pt high above its
// baseline.
constexpr double kTextHeight = 0.7;      // a text's box above its baseline, times its size
// check_texts flags rule 2 when the gap is under this times the larger of the two sizes: sizes 10
// and 12 give a least gap of 3 pt.
constexpr double kRunTogether = 0.25;    // least gap between two strings of one baseline, times the size
// Only check_texts uses this, letting a text box's corners pass the printable edge by this much;
// check_ink allows nothing beyond the edge.
constexpr double kPageTolerance = 0.5;   // points
constexpr double kFrameTolerance = 0.2835;   // 0.01 cm in points
// Coordinates of the plot file carry two decimals: one step apart is one line.
constexpr double kSamePlace = 0.02;
// Serves twice: the least length of a segment taken as a frame side, and the least height of a
// frame in histogram_frames.
constexpr double kFrameSide = 10.0;      // a frame side is longer than any tick mark

// Values within 0.005 of a whole number print without decimals, others with one: 12.004 gives
// "12", 12.34 gives "12.3".
std::string fmt(double v) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(std::fabs(v - std::round(v)) < 0.005 ? 0 : 1);
  s << v;
  return s.str();
}

// Gives the form used in every text message: the string, then its size and start point.
std::string quoted(const Text& t) { return "\"" + t.s + "\" (" + fmt(t.size) + " pt at " + fmt(t.start.x) + "," + fmt(t.start.y) + ")"; }

double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
Point sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

double length(Point a) { return std::sqrt(dot(a, a)); }

// Unit direction of a baseline; (0, 0) for an empty one.
Point direction(const Text& t) {
  const Point d = sub(t.end, t.start);
  const double l = length(d);
  // A zero-length baseline yields the zero vector, which check_texts tests for to leave such texts
  // out of rules 1 and 2.
  if (l <= 0.0) return {0.0, 0.0};
  return {d.x / l, d.y / l};
}

// How far two convex quadrilaterals overlap: the least overlap of their
// projections on the normals of their sides (separating axes); negative when
// apart.
double overlap(const Quad& p, const Quad& q) {
  // Starts huge so the first axis sets it; if every edge of both quads has zero length, this value
  // comes back unchanged.
  double least = 1e30;
  for (const Quad* r : {&p, &q}) {
    for (int k = 0; k < 4; ++k) {
      const Point e = sub(r->c[(k + 1) % 4], r->c[k]);
      const double l = length(e);
      if (l <= 0.0) continue;
      // The edge turned 90 degrees and made unit length, so projections on it are distances in
      // points.
      const Point n{-e.y / l, e.x / l};
      double p0 = 1e30, p1 = -1e30, q0 = 1e30, q1 = -1e30;
      for (int i = 0; i < 4; ++i) {
        p0 = std::min(p0, dot(n, p.c[i]));
        p1 = std::max(p1, dot(n, p.c[i]));
        q0 = std::min(q0, dot(n, q.c[i]));
        q1 = std::max(q1, dot(n, q.c[i]));
      }
      // The shared length of the two projections on this axis: [0,10] and [8,20] give 2, [0,5] and
      // [7,9] give -2; the least over all eight axes is the result.
      least = std::min(least, std::min(p1, q1) - std::max(p0, q0));
    }
  }
  return least;
}

// Turns the entities amp, lt, gt, quot and apos and numeric &#...; forms back into characters; an
// unknown name is copied with its '&' and ';', and a '&' with no later ';' is kept as it is.
std::string decode(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      out += s[i];
      continue;
    }
    const std::size_t semi = s.find(';', i);
    if (semi == std::string::npos) {
      out += s[i];
      continue;
    }
    const std::string name = s.substr(i + 1, semi - i - 1);
    if (name == "amp") out += '&';
    else if (name == "lt") out += '<';
    else if (name == "gt") out += '>';
    else if (name == "quot") out += '"';
    else if (name == "apos") out += '\'';
    else if (name.size() > 1 && name[0] == '#') {
      // A name starting "#x" is read as hex, any other "#" name as decimal; strtol stops at the
      // first character that is not a digit.
      const long code = name[1] == 'x' ? std::strtol(name.c_str() + 2, nullptr, 16) : std::strtol(name.c_str() + 1, nullptr, 10);
      // kept as one byte below 256 (the plot files are single-byte), else as '?'
      out += code > 0 && code < 256 ? static_cast<char>(code) : '?';
    } else {
      out += s.substr(i, semi - i + 1);
    }
    // Jumps to the ';' so the loop's increment continues after the entity.
    i = semi;
  }
  return out;
}

// The value of attribute name="..." in one tag.
std::string attribute(const std::string& tag, const std::string& name) {
  // The leading space makes the key match only a whole attribute name; a missing attribute or an
  // unclosed quote gives an empty string.
  const std::string key = " " + name + "=\"";
  const std::size_t p = tag.find(key);
  if (p == std::string::npos) return "";
  const std::size_t b = p + key.size();
  const std::size_t e = tag.find('"', b);
  return e == std::string::npos ? "" : tag.substr(b, e - b);
}

// Four numbers of a bbox attribute, in the order written: x0, y0, x1, y1.
struct Span4 {
  double v[4] = {0, 0, 0, 0};
};

// Numbers that are missing or unreadable come out as 0.
Span4 four(const std::string& s) {
  Span4 r;
  std::istringstream in(s);
  for (double& x : r.v) in >> x;
  return r;
}

// Exact comparison: boxes are the same only when all four numbers are equal.
bool same_box(const Span4& a, const Span4& b) {
  for (int i = 0; i < 4; ++i)
    if (a.v[i] != b.v[i]) return false;
  return true;
}

// One span of txtwrite: its characters and boxes, cut to one text.
std::optional<Text> span_text(const Span4& span, double size, const std::vector<std::pair<Span4, std::string>>& chars) {
  // first and last index the outermost characters that are not blank; a span of blanks alone
  // yields no text.
  std::size_t first = chars.size();
  std::size_t last = 0;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (chars[i].second.find_first_not_of(' ') == std::string::npos) continue;
    if (first == chars.size()) first = i;
    last = i;
  }
  if (first == chars.size()) return std::nullopt;
  Text t;
  t.size = size;
  // Blanks inside the string stay in it; only blanks at either end are cut.
  for (std::size_t i = first; i <= last; ++i) t.s += chars[i].second;
  // A span counts as turned when it has more than one character and every character has the same
  // box as the first.
  bool turned = chars.size() > 1;
  for (const auto& c : chars) turned = turned && same_box(c.first, chars.front().first);
  if (turned) {
    // every character carries the whole string's box: no blank can be cut
    t.start = {span.v[0], span.v[1]};
    t.end = {span.v[2], span.v[3]};
  } else {
    // The baseline runs from the first kept character's start corner to the last one's end corner,
    // so cut blanks do not lengthen it.
    t.start = {chars[first].first.v[0], chars[first].first.v[1]};
    t.end = {chars[last].first.v[2], chars[last].first.v[3]};
  }
  return t;
}

// The whole string must be a number: "" and "12pt" fail.
bool number(const std::string& s, double& v) {
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return !s.empty() && end != nullptr && *end == '\0';
}

// Both PostScript's operator name and the short forms M and m count as a move.
bool is_move(const std::string& op) { return op == "moveto" || op == "M" || op == "m"; }
bool is_line(const std::string& op) { return op == "lineto" || op == "L" || op == "l"; }

// A point on the printable page, tolerance points beyond it allowed.
bool printable(Point p, double tolerance) {
  // The tolerance widens every side alike: with tolerance 0.5 a point may lie 0.5 pt beyond the
  // print edge on any side.
  const double lo = kPrintEdge - tolerance;
  return p.x >= lo && p.x <= kPageWidth - lo && p.y >= lo && p.y <= kPageHeight - lo;
}

// Same string, sizes within 0.01 pt, and both ends of the baseline within kRounding of each other.
bool same_text(const Text& a, const Text& b) {
  return a.s == b.s && std::fabs(a.size - b.size) < 0.01 && length(sub(a.start, b.start)) <= kRounding &&
         length(sub(a.end, b.end)) <= kRounding;
}

bool bare_integer_at(const std::string& pattern, const Text& t) {
  // For "int@8" the size is 8; the text must be digits only, so "42" at 8.02 pt matches but "-4"
  // and "4.5" do not.
  const double size = std::strtod(pattern.c_str() + 4, nullptr);
  return !t.s.empty() && t.s.find_first_not_of("0123456789") == std::string::npos && std::fabs(t.size - size) < 0.05;
}

// A pattern is "*", int@SIZE, or a quoted string equal to the whole text; an unquoted word never
// matches.
bool text_matches(const std::string& pattern, const Text& t) {
  if (pattern == "*") return true;
  if (pattern.starts_with("int@")) return bare_integer_at(pattern, t);
  return pattern.size() >= 2 && pattern.front() == '"' && pattern.back() == '"' &&
         pattern.substr(1, pattern.size() - 2) == t.s;
}

bool second_matches(const std::string& pattern, const Text& first, const Text& second) {
  // "same" holds when the second text is the first drawn again at its own place.
  if (pattern == "same") return same_text(first, second);
  return text_matches(pattern, second);
}

// Checks an entry's pattern: int@ needs a positive number after it, and "same" is valid only as
// the second text.
bool pattern_ok(const std::string& p, bool second) {
  if (p == "*" || (second && p == "same")) return true;
  if (p.starts_with("int@")) {
    double v = 0;
    return number(p.substr(4), v) && v > 0;
  }
  return p.size() >= 2 && p.front() == '"' && p.back() == '"';
}

}  // namespace

Quad text_box(const Text& t) {
  const Point d = direction(t);
  // up from the baseline, in a frame whose y runs down the page
  const double h = kTextHeight * t.size;
  // The baseline direction turned so that, with y running down, a baseline along +x gives up = (0,
  // -h), toward the page's top.
  const Point up{d.y * h, -d.x * h};
  // The corners go round the box in order, start, end, end raised, start raised, as overlap needs
  // for its side normals.
  return {{t.start, t.end, {t.end.x + up.x, t.end.y + up.y}, {t.start.x + up.x, t.start.y + up.y}}};
}

std::vector<std::vector<Text>> read_txtwrite(std::istream& in) {
  std::vector<std::vector<Text>> pages;
  // The whole input is read at once and scanned tag by tag; text between tags is ignored.
  const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Span4 span;
  double size = 0;
  std::vector<std::pair<Span4, std::string>> chars;
  bool in_span = false;
  for (std::size_t p = all.find('<'); p != std::string::npos; p = all.find('<', p + 1)) {
    const std::size_t e = all.find('>', p);
    if (e == std::string::npos) break;
    const std::string tag = all.substr(p, e - p + 1);
    if (tag.starts_with("<page")) {
      pages.emplace_back();
    } else if (tag.starts_with("<span")) {
      // A span sets the box and size for the characters that follow, which only count while a span
      // is open.
      span = four(attribute(tag, "bbox"));
      size = std::strtod(attribute(tag, "size").c_str(), nullptr);
      chars.clear();
      in_span = true;
    } else if (tag.starts_with("<char") && in_span) {
      // the character itself may be '>' written as "&gt;", never as '>'
      chars.emplace_back(four(attribute(tag, "bbox")), decode(attribute(tag, "c")));
    } else if (tag.starts_with("</span") && in_span) {
      in_span = false;
      if (pages.empty()) pages.emplace_back();
      // Spans of blanks alone add nothing.
      if (auto t = span_text(span, size, chars)) pages.back().push_back(*t);
    }
    // The next search starts after this tag's '>'.
    p = e;
  }
  return pages;
}

std::vector<std::optional<Box>> read_bbox(std::istream& in) {
  std::vector<std::optional<Box>> pages;
  std::string line;
  while (std::getline(in, line)) {
    // One HiResBoundingBox line per page; other lines are skipped.
    if (!line.starts_with("%%HiResBoundingBox:")) continue;
    // 19 is the length of the "%%HiResBoundingBox:" prefix.
    const Span4 b = four(line.substr(19));
    if (b.v[0] == 0 && b.v[1] == 0 && b.v[2] == 0 && b.v[3] == 0) {
      pages.emplace_back();  // nothing drawn
    } else {
      // The drawing was shifted in by kMargin in read_pages; taking it off again gives the page's
      // own coordinates.
      pages.push_back(Box{b.v[0] - kMargin, b.v[1] - kMargin, b.v[2] - kMargin, b.v[3] - kMargin});
    }
  }
  return pages;
}

std::vector<std::vector<Path>> read_paths(std::istream& in) {
  // Reads the PostScript file itself as text: only lines of exactly "x y moveto" or "x y lineto"
  // build paths; any other line ends the current path.
  std::vector<std::vector<Path>> pages(1);
  Path path;
  auto end_path = [&]() {
    // A path of one point is dropped.
    if (path.size() >= 2) pages.back().push_back(path);
    path.clear();
  };
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    Point pt;
    if (w.size() == 3 && number(w[0], pt.x) && number(w[1], pt.y) && (is_move(w[2]) || is_line(w[2]))) {
      if (is_move(w[2])) end_path();
      // A line with no move before it is ignored.
      if (is_move(w[2]) || !path.empty()) path.push_back(pt);
      continue;
    }
    end_path();
    // A showpage anywhere on a line starts the next page's list.
    if (std::find(w.begin(), w.end(), "showpage") != w.end()) pages.emplace_back();
  }
  end_path();
  // The empty list after the last showpage is dropped, unless it is the only one.
  if (pages.size() > 1 && pages.back().empty()) pages.pop_back();
  return pages;
}

// Rule 3 gives at most one finding per text, for its first corner off the page; then each pair of
// texts is tried for rule 1, and rule 2 only when rule 1 did not fire.
std::vector<Finding> check_texts(const std::vector<Text>& texts, int page) {
  std::vector<Finding> out;
  std::vector<Quad> boxes;
  for (const Text& t : texts) boxes.push_back(text_box(t));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (const Point& c : boxes[i].c) {
      if (printable(c, kPageTolerance)) continue;
      out.push_back({3, page, "text " + quoted(texts[i]) + " reaches " + fmt(c.x) + "," + fmt(c.y) +
                                  " pt (y from the top), within 0.6 cm of the page's edge or beyond",
                     texts[i], std::nullopt});
      break;
    }
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Point di = direction(texts[i]);
    if (di.x == 0.0 && di.y == 0.0) continue;
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Point dj = direction(texts[j]);
      if (dj.x == 0.0 && dj.y == 0.0) continue;
      const double o = overlap(boxes[i], boxes[j]);
      if (o > kRounding) {
        out.push_back({1, page, "texts overlap: " + quoted(texts[i]) + " and " + quoted(texts[j]), texts[i], texts[j]});
        continue;
      }
      // Rule 2 needs baselines running the same way; opposite ones give a dot near -1 and are
      // skipped.
      if (dot(di, dj) < 0.999) continue;
      const Point sj = sub(texts[j].start, texts[i].start);
      const Point ej = sub(texts[j].end, texts[i].start);
      // The cross product is how far j's start lies off i's baseline, sideways.
      if (std::fabs(cross(di, sj)) > kRounding) continue;
      const double a1 = length(sub(texts[i].end, texts[i].start));
      const double b0 = dot(di, sj);
      const double b1 = dot(di, ej);
      // Along i's direction with i from 0 to 20: j from 22 to 30 gives max(22-20, -30) = 2; j from
      // -10 to -3 gives max(-30, 3) = 3.
      const double gap = std::max(b0 - a1, -b1);
      // Sizes 10 and 10 give a least of 2.5 pt, so the 2 pt gap above is a finding.
      const double least = kRunTogether * std::max(texts[i].size, texts[j].size);
      if (gap < least) {
        out.push_back({2, page,
                       "texts run together: " + quoted(texts[i]) + " and " + quoted(texts[j]) + ", " + fmt(gap) +
                           " pt apart on one baseline",
                       texts[i], texts[j]});
      }
    }
  }
  return out;
}

std::vector<Finding> check_ink(const std::optional<Box>& ink, int page) {
  // A page with nothing drawn passes.
  if (!ink) return {};
  const Box& b = *ink;
  // Only the lower-left and upper-right corners are tried, with no tolerance.
  if (printable({b.x0, b.y0}, 0.0) && printable({b.x1, b.y1}, 0.0)) return {};
  return {{3, page,
           "ink from " + fmt(b.x0) + "," + fmt(b.y0) + " to " + fmt(b.x1) + "," + fmt(b.y1) +
               " pt (y up) comes within 0.6 cm of the page's edge (17 to 578, 17 to 825 pt)",
           std::nullopt, std::nullopt}};
}

// Finds frames built from four two-point segments: two level ones over the same x range, the top
// more than kFrameSide above the bottom, and two upright ones at their ends spanning exactly from
// bottom to top.
std::vector<Box> histogram_frames(const std::vector<Path>& paths) {
  struct Side {
    double at, from, to;
  };
  std::vector<Side> h, v;
  for (const Path& p : paths) {
    if (p.size() != 2) continue;
    const double dx = p[1].x - p[0].x;
    const double dy = p[1].y - p[0].y;
    // A segment may be both level and upright only if it is short, which kFrameSide excludes, so
    // each lands in at most one list.
    if (std::fabs(dy) <= kSamePlace && std::fabs(dx) > kFrameSide)
      h.push_back({p[0].y, std::min(p[0].x, p[1].x), std::max(p[0].x, p[1].x)});
    if (std::fabs(dx) <= kSamePlace && std::fabs(dy) > kFrameSide)
      v.push_back({p[0].x, std::min(p[0].y, p[1].y), std::max(p[0].y, p[1].y)});
  }
  auto near = [](double a, double b) { return std::fabs(a - b) <= kSamePlace; };
  auto has = [&](const std::vector<Side>& sides, double at, double from, double to) {
    return std::any_of(sides.begin(), sides.end(),
                       [&](const Side& s) { return near(s.at, at) && near(s.from, from) && near(s.to, to); });
  };
  std::vector<Box> frames;
  for (const Side& bottom : h) {
    for (const Side& top : h) {
      // Both loops run over the same list; this test picks the pair's order and refuses tops too
      // close above.
      if (!(top.at > bottom.at + kFrameSide) || !near(top.from, bottom.from) || !near(top.to, bottom.to)) continue;
      if (!has(v, bottom.from, bottom.at, top.at) || !has(v, bottom.to, bottom.at, top.at)) continue;
      const Box b{bottom.from, bottom.at, bottom.to, top.at};
      const bool known = std::any_of(frames.begin(), frames.end(), [&](const Box& f) {
        return near(f.x0, b.x0) && near(f.y0, b.y0) && near(f.x1, b.x1) && near(f.y1, b.y1);
      });
      // The same frame drawn twice, within kSamePlace, is kept once.
      if (!known) frames.push_back(b);
    }
  }
  return frames;
}

// Runs only on pages with frames; a bar is a path of four or more points whose every step is level
// or upright.
std::vector<Finding> check_bars(const std::vector<Path>& paths, int page) {
  std::vector<Finding> out;
  const std::vector<Box> frames = histogram_frames(paths);
  if (frames.empty()) return out;
  for (const Path& p : paths) {
    if (p.size() < 4) continue;
    bool steps = true;
    for (std::size_t i = 1; i < p.size() && steps; ++i)
      steps = std::fabs(p[i].x - p[i - 1].x) <= kSamePlace || std::fabs(p[i].y - p[i - 1].y) <= kSamePlace;
    if (!steps) continue;
    // the frames whose lower edge the bar rises from
    const Box* smallest = nullptr;
    bool inside_one = false;
    for (const Box& f : frames) {
      // A frame counts only if the bar's first point lies on its lower edge, within kSamePlace.
      if (std::fabs(p[0].y - f.y0) > kSamePlace || p[0].x < f.x0 - kSamePlace || p[0].x > f.x1 + kSamePlace) continue;
      const bool inside = std::all_of(p.begin(), p.end(), [&](const Point& q) {
        return q.x >= f.x0 - kFrameTolerance && q.x <= f.x1 + kFrameTolerance && q.y >= f.y0 - kFrameTolerance &&
               q.y <= f.y1 + kFrameTolerance;
      });
      inside_one = inside_one || inside;
      // Of those frames, the one of least area is kept for the message.
      if (smallest == nullptr || (f.x1 - f.x0) * (f.y1 - f.y0) < (smallest->x1 - smallest->x0) * (smallest->y1 - smallest->y0))
        smallest = &f;
    }
    // A bar rising from no frame, or fitting within kFrameTolerance of any frame it rises from,
    // gives no finding.
    if (smallest == nullptr || inside_one) continue;
    const Box& f = *smallest;
    Point worst = p[0];
    double far = 0.0;
    for (const Point& q : p) {
      // The largest overshoot past any side: frame x 50 to 150 and a point at x 151 inside in y
      // gives 1.
      const double d = std::max({f.x0 - q.x, q.x - f.x1, f.y0 - q.y, q.y - f.y1});
      if (d > far) {
        far = d;
        worst = q;
      }
    }
    out.push_back({4, page,
                   "a bar reaches " + fmt(worst.x) + "," + fmt(worst.y) + " pt, " + fmt(far) +
                       " pt outside its frame " + fmt(f.x0) + "," + fmt(f.y0) + " to " + fmt(f.x1) + "," + fmt(f.y1) +
                       " (y up)",
                   std::nullopt, std::nullopt});
  }
  return out;
}

std::string trim(const std::string& s) {
  // Leading blanks and tabs are cut, trailing ones along with '\r'; a blank line gives "".
  const std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  const std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> split_entry(const std::string& line) {
  std::vector<std::string> f;
  std::size_t b = 0;
  // Only the first five '|' split the line, so a reason may contain '|'; "a|b" gives two fields.
  for (int k = 0; k < 5; ++k) {
    const std::size_t e = line.find('|', b);
    if (e == std::string::npos) break;
    f.push_back(trim(line.substr(b, e - b)));
    b = e + 1;
  }
  f.push_back(trim(line.substr(b)));
  return f;
}

// Reads entries line by line, skipping blank and '#' lines; at the first bad entry it stops with
// "name:line: ..." in error, leaving earlier entries already in out.
bool read_allow(std::istream& in, const std::string& name, std::vector<AllowEntry>& out, std::string& error) {
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    const std::string t = trim(line);
    if (t.empty() || t[0] == '#') continue;
    const std::vector<std::string> f = split_entry(t);
    const std::string where = name + ":" + std::to_string(n);
    if (f.size() != 6) {
      error = where + ": an entry has six fields: case | plot file | rules | text | text | reason";
      return false;
    }
    AllowEntry e;
    e.source = where;
    e.case_name = f[0];
    e.file = f[1];
    std::istringstream rules(f[2]);
    for (std::string r; std::getline(rules, r, ',');) {
      r = trim(r);
      if (r.size() != 1 || r[0] < '1' || r[0] > '4') {
        error = where + ": rules are numbers 1 to 4 separated by commas, not \"" + f[2] + "\"";
        return false;
      }
      // Repeated numbers fold into one.
      e.rules.insert(r[0] - '0');
    }
    e.a = f[3];
    e.b = f[4];
    if (!pattern_ok(e.a, false) || !pattern_ok(e.b, true)) {
      error = where + ": a text is \"words\", *, int@SIZE, or (second) same";
      return false;
    }
    e.reason = f[5];
    if (e.case_name.empty() || e.file.empty() || e.rules.empty() || e.reason.empty()) {
      error = where + ": an entry names its case, its plot file, its rules and gives its reason";
      return false;
    }
    out.push_back(e);
  }
  return true;
}

// Rule, case and file must agree, '*' matching any case or file; then the texts are tried.
bool allows(const AllowEntry& e, const std::string& c, const std::string& f, const Finding& x) {
  if (!e.rules.contains(x.rule)) return false;
  if (e.case_name != "*" && e.case_name != c) return false;
  if (e.file != "*" && e.file != f) return false;
  // A finding with at most one text matches only an entry whose second text is "*".
  if (!x.b) return e.b == "*" && (e.a == "*" || (x.a && text_matches(e.a, *x.a)));
  // Two texts may match the entry in either order.
  return (text_matches(e.a, *x.a) && second_matches(e.b, *x.a, *x.b)) ||
         (text_matches(e.a, *x.b) && second_matches(e.b, *x.b, *x.a));
}

bool read_pages(const std::filesystem::path& file, const std::string& prelude, std::vector<Page>& pages,
                std::string& error) {
  using test::GsKeep;
  using test::shell_quoted;
  // The prelude, when given, is read before the plot file in both Ghostscript runs.
  const std::string files = (prelude.empty() ? std::string() : shell_quoted(prelude) + " ") + shell_quoted(file.string());
  const test::GsRun text =
      test::gs_run("-sDEVICE=txtwrite -dTextFormat=0 -sPAPERSIZE=a4 -dFIXEDMEDIA -sOutputFile=- " + files, GsKeep::out);
  if (text.status != 0) {
    // With status 127 the run's own output becomes the error text.
    error = text.status == 127 ? text.output : "Ghostscript's txtwrite device cannot read " + file.string();
    return false;
  }
  // the drawing moved in by the margin on a page larger by it on every side:
  // ink beyond an edge is measured, not cut away
  const std::string big = std::to_string(static_cast<int>(kPageWidth + 2 * kMargin));
  const std::string tall = std::to_string(static_cast<int>(kPageHeight + 2 * kMargin));
  const std::string shift = std::to_string(static_cast<int>(kMargin));
  // The BeginPage procedure moves every page in by the margin; the bbox device's report is kept
  // from standard error.
  const test::GsRun ink = test::gs_run("-sDEVICE=bbox -dDEVICEWIDTHPOINTS=" + big + " -dDEVICEHEIGHTPOINTS=" + tall +
                                           " -dFIXEDMEDIA -c '<< /BeginPage { pop " + shift + " " + shift +
                                           " translate } >> setpagedevice' -f " + files,
                                       GsKeep::err);
  if (ink.status != 0) {
    error = "Ghostscript's bbox device cannot read " + file.string();
    return false;
  }
  std::istringstream ts(text.output), is(ink.output);
  std::ifstream ps(file, std::ios::binary);
  const auto texts = read_txtwrite(ts);
  const auto inks = read_bbox(is);
  const auto paths = read_paths(ps);
  // The page count is the largest of the three lists; a page missing from a shorter list keeps its
  // empty default.
  pages.assign(std::max({texts.size(), inks.size(), paths.size()}), Page{});
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i < texts.size()) pages[i].texts = texts[i];
    if (i < inks.size()) pages[i].ink = inks[i];
    if (i < paths.size()) pages[i].paths = paths[i];
  }
  return true;
}

std::vector<Finding> check_pages(const std::vector<Page>& pages) {
  std::vector<Finding> out;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // Pages are numbered from 1 in findings.
    const int n = static_cast<int>(i) + 1;
    auto t = check_texts(pages[i].texts, n);
    auto k = check_ink(pages[i].ink, n);
    auto b = check_bars(pages[i].paths, n);
    // Each page's findings come in the order texts, ink, bars.
    out.insert(out.end(), t.begin(), t.end());
    out.insert(out.end(), k.begin(), k.end());
    out.insert(out.end(), b.begin(), b.end());
  }
  return out;
}

}  // namespace qor::pages
