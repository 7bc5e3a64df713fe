// grid_common -- the menu, the request for three numbers and the drawer
// shared by the longitude-latitude grid and the X-Y grid.
//
// Drawing, for a window [xmin, xmax] x [ymin, ymax] (x the longitude, y the
// latitude of the geographic grid), in single precision:
//   m = (xmax - xmin) / xinc + 0.0005 truncated, p = (ymax - ymin) / yinc
//   + 0.0005 truncated: the interval counts (the 0.0005 absorbs a quotient
//   that falls just below a whole number);
//   constant-X lines at x_i = xmax - (dx i) / k, i = 0..k (k = m for the
//   regular grid, 1 for the frame only), each a move to (x_i, ymin) and
//   nptgrid + 1 draws to (x_i, ymin + j dy / nptgrid); constant-Y lines at
//   y_i = ymin + (dy i) / k from east to west likewise (the X-Y grid forms
//   (i / k) dx, as its own formula has it);
//   ticks of step t = -+ticsize / npttick (outward for types 1 and 2, inward
//   for 3) at every one of the m + 1 (p + 1) positions of each side, each
//   followed by its label 1.5 ticsize beyond the side.
// Degenerate grids write no undefined coordinate and never loop without
// bound: a count of 0 has the one position i = 0 ((d 0) / 0 taken as 0); a
// sampling count of 0 the one sample j = 0, the start point (0 x inf taken as
// 0); an increment of 0 or not finite, or more than kMostPoints points of
// lines and ticks (counted in double before any loop), draws nothing after
// a warning.  Negative counts (a minimum above its maximum) draw what the
// loops give: no position at all where the count is below 0.
//   Reads: the values passed, what projlln reads.   Writes: the plot, the
//   text justification (-7 after a grid of type 1 to 3).
#include "maps/grid_common.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "maps/dialog.hpp"
#include "maps/maps.hpp"
#include "math/math.hpp"
#include "platform/console.hpp"
#include "platform/numconv.hpp"
#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor::grid {

namespace {

// More points than this (moves and draws of lines and ticks) draw nothing.
constexpr double kMostPoints = 1.0e6;
constexpr int kLabelWidth = 9;

std::string real_text(const MenuText& t, float v) {
  return t.general_format ? fmt_g(v, 13, 6) : fmt_f(v, 8, 3);
}

void show_menu(const MenuText& t, const Values& v) {
  submenuhead(t.id);
  if (!level_on(2)) return;
  separator43();
  out1x(t.title);
  separator43();
  auto real_line = [&](int e, float x) { out1x(std::string(t.entries[e]) + " " + real_text(t, x)); };
  auto int_line = [&](int e, int x) { out1x(std::string(t.entries[e]) + " " + fmt_i(x, 6)); };
  out1x(t.entries[0]);
  real_line(1, v.amin);
  real_line(2, v.amax);
  real_line(3, v.ainc);
  out1x(t.entries[4]);
  real_line(5, v.bmin);
  real_line(6, v.bmax);
  real_line(7, v.binc);
  int_line(8, v.nptgrid);
  int_line(9, v.npttick);
  real_line(10, v.ticsize);
  int_line(11, v.ndecgrid);
  int_line(12, v.igridtype);
  if ((v.igridtype == 2 || v.igridtype == 3) && v.npttick > std::max(2, v.nptgrid / 3)) {
    separator43();
    out1x("WARNING:");
    out1x("too many points for tick marks ?");
    separator43();
  }
  separator43();
  out1x("EXIT ..........................99");
  menutail();
}

}  // namespace

std::vector<std::string> request_with_units(const std::string& request, const std::string& units) {
  const std::size_t w = std::max(request.size(), units.size());
  return {request, std::string(w - units.size(), ' ') + units};
}

bool read_triple(const std::vector<std::string>& request, float& a, float& b, float& c) {
  for (;;) {
    for (const std::string& l : request) write_exact(iocom.iunout, l);
    float v[3] = {a, b, c};
    int got = 0;
    bool bad = false;
    while (got < 3 && !bad) {
      std::string line;
      if (!read_answer_line(line)) return false;
      std::string_view rest = line;
      while (got < 3) {
        const ListItem it = list_next_item(rest, rest);
        if (!it.present) break;  // the list goes on at the next line
        if (it.is_slash) {
          got = 3;  // the values not reached keep theirs
          break;
        }
        if (!it.is_null) {
          float x = 0.0f;
          if (it.bad || it.quoted || list_read_real(it.text, x) != ListRead::value) {
            bad = true;
            break;
          }
          v[got] = x;
        }
        ++got;
      }
    }
    if (bad) continue;
    a = v[0];
    b = v[1];
    c = v[2];
    return true;
  }
}

void menu(const MenuText& t, Values v) {
  for (;;) {
    show_menu(t, v);
    int ans = 0;
    int ierr = 0;
    const int def = 99;
    inintegdef(ans, "your choice", def, ierr);
    switch (ans) {
      case 10: read_triple(t.request_a, v.amin, v.amax, v.ainc); break;
      case 11: inrealdef(v.amin, t.prompts[0], v.amin, ierr); break;
      case 12: inrealdef(v.amax, t.prompts[1], v.amax, ierr); break;
      case 13: inrealdef(v.ainc, t.prompts[2], v.ainc, ierr); break;
      case 20: read_triple(t.request_b, v.bmin, v.bmax, v.binc); break;
      case 21: inrealdef(v.bmin, t.prompts[3], v.bmin, ierr); break;
      case 22: inrealdef(v.bmax, t.prompts[4], v.bmax, ierr); break;
      case 23: inrealdef(v.binc, t.prompts[5], v.binc, ierr); break;
      case 31: inintegdef(v.nptgrid, "nb of pts per grid line", v.nptgrid, ierr); break;
      case 32: inintegdef(v.npttick, "nb of pts per tick", v.npttick, ierr); break;
      case 33: inrealdef(v.ticsize, t.prompts[6], v.ticsize, ierr); break;
      case 34:
        inintegvindef(v.ndecgrid, "nb of tick labels decimals", v.ndecgrid, 0, t.max_decimals, ierr);
        break;
      case 40:
        out1x("no grid ..........0");
        out1x("regular grid .....1");
        out1x("ticks out grid ...2");
        out1x("ticks in  grid....3");
        inintegvindef(v.igridtype, "your choice", v.igridtype, 0, 3, ierr);
        break;
      case 99: return;
      default: break;
    }
  }
}

// ---------------------------------------------------------------------------
// Drawing.

namespace {

// Points drawn by k + 1 lines (none when k < 0) of a move and npt + 1 draws.
double line_points(int k, int npt) {
  const double lines = k < 0 ? 0.0 : static_cast<double>(k) + 1.0;
  const double draws = npt < 0 ? 0.0 : static_cast<double>(npt) + 1.0;
  return lines * (1.0 + draws);
}

class Drawer {
 public:
  explicit Drawer(const Drawing& d) : d_(d) {}

  void run() {
    submenuhead(d_.id);
    if (d_.igridtype == 0) {
      out1x(d_.none_line);
      menutail();
      return;
    }
    out1x(std::string(d_.type_label) + " " + fmt_i(d_.igridtype, 4));
    const bool ticks = d_.igridtype >= 1 && d_.igridtype <= 3;
    const float dx = d_.xmax - d_.xmin;
    const float dy = d_.ymax - d_.ymin;
    const bool usable = d_.xinc != 0.0f && d_.yinc != 0.0f && std::isfinite(d_.xinc) &&
                        std::isfinite(d_.yinc);
    const int m = usable ? saturating_trunc(dx / d_.xinc + 0.0005f) : 0;
    const int p = usable ? saturating_trunc(dy / d_.yinc + 0.0005f) : 0;
    const int km = d_.igridtype == 1 ? m : 1;
    const int kp = d_.igridtype == 1 ? p : 1;
    double points = line_points(km, d_.nptgrid) + line_points(kp, d_.nptgrid);
    if (ticks) points += 2.0 * (line_points(m, d_.npttick) + line_points(p, d_.npttick));
    if (!usable || points > kMostPoints) {
      warninghead(d_.id);
      out1x("GRID TOO DENSE OR INCREMENT ZERO");
      out1x("==> NO GRID DRAWN");
      warningtail00();
      menutail();
      return;
    }
    const float t = (d_.igridtype == 3 ? d_.ticsize : -d_.ticsize) / static_cast<float>(d_.npttick);
    const float beyond = 1.5f * d_.ticsize;

    out1x(std::string(d_.xcount_label) + " " + fmt_i(static_cast<long long>(m) + 1, 4));
    // Constant-X lines, south to north.
    const float sy = dy / static_cast<float>(d_.nptgrid);
    for (int i = 0; i <= km; ++i) {
      const float x = along(d_.xmax, -1.0f, dx, i, km);
      plot(x, d_.ymin, 0);
      for (int j = 0; j <= d_.nptgrid; ++j) plot(x, d_.ymin + sample(j, sy), 1);
    }
    if (ticks) {
      justify(-10);
      for (int i = 0; i <= m; ++i) {
        const float x = along(d_.xmax, -1.0f, dx, i, m);
        tick(x, d_.ymin, 0.0f, t, x, d_.ymin - beyond, x);
      }
      justify(-2);
      for (int i = 0; i <= m; ++i) {
        const float x = along(d_.xmax, -1.0f, dx, i, m);
        tick(x, d_.ymax, 0.0f, -t, x, d_.ymax + beyond, x);
      }
    }
    if (d_.ycount_label != nullptr)
      out1x(std::string(d_.ycount_label) + " " + fmt_i(static_cast<long long>(p) + 1, 4));
    // Constant-Y lines, east to west.
    const float sx = dx / static_cast<float>(d_.nptgrid);
    for (int i = 0; i <= kp; ++i) {
      const float y = along(d_.ymin, 1.0f, dy, i, kp);
      plot(d_.xmax, y, 0);
      for (int j = 0; j <= d_.nptgrid; ++j) plot(d_.xmax - sample(j, sx), y, 1);
    }
    if (ticks) {
      justify(-5);
      for (int i = 0; i <= p; ++i) {
        const float y = along(d_.ymin, 1.0f, dy, i, p);
        tick(d_.xmax, y, -t, 0.0f, d_.xmax + beyond, y, y);
      }
      justify(-7);
      for (int i = 0; i <= p; ++i) {
        const float y = along(d_.ymin, 1.0f, dy, i, p);
        tick(d_.xmin, y, t, 0.0f, d_.xmin - beyond, y, y);
      }
    }
    menutail();
  }

 private:
  // Position i of k from base, spaced evenly over d in the direction sign;
  // position 0 is the base itself (also when k is 0).
  float along(float base, float sign, float d, int i, int k) const {
    if (i == 0) return base;
    const float fi = static_cast<float>(i);
    const float fk = static_cast<float>(k);
    const float off = d_.geographic ? (d * fi) / fk : (fi / fk) * d;
    return base + sign * off;
  }
  // Sample j of step s; sample 0 is the start point (also for an infinite step).
  static float sample(int j, float s) { return j == 0 ? 0.0f : static_cast<float>(j) * s; }

  void plot(float x, float y, int ipen) const {
    float px = x;
    float py = y;
    if (d_.geographic) projlln(&px, &py, &x, &y, 1);
    usplot(px, py, ipen);
  }

  // A tick from (x, y) in npttick steps of (tx, ty), then the label of value
  // v at (lx, ly).
  void tick(float x, float y, float tx, float ty, float lx, float ly, float v) const {
    plot(x, y, 0);
    for (int j = 0; j <= d_.npttick; ++j) plot(x + sample(j, tx), y + sample(j, ty), 1);
    std::string label(kLabelWidth, ' ');
    int nchar = 0;
    real2charf1(label, nchar, d_.ndecgrid, kLabelWidth, d_.geographic ? deg(v) : v);
    nchar = std::clamp(nchar, 0, static_cast<int>(label.size()));
    float px = lx;
    float py = ly;
    if (d_.geographic) projlln(&px, &py, &lx, &ly, 1);
    ustext2(px, py, label.substr(0, static_cast<std::size_t>(nchar)));
  }

  static void justify(int j) { stextalign(j, 1); }

  const Drawing& d_;
};

}  // namespace

void draw(const Drawing& d) { Drawer(d).run(); }

}  // namespace qor::grid
