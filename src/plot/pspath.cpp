// pspath -- device paths, lines and polygons: psmoveto, pslineto,
// psstrokepath, the colour cache psrgbcolor, intslinewidth and the device
// entries deline, depolygon, deplot behind the replaceable sink.
//   Lines per type:      type 1        type 2          type 3
//     move with path     np; x y M     newpath; x y moveto   x y m
//     draw               x y L         x y lineto      x y l
//     stroke             sk            stroke          S
//     width              w slw         w setlinewidth  w w
//   Reads: psparams, plt2blk (colours, fill style).
//   Writes: psparams.ipspath, plt2blk.lastcolor, the plot file.
#include <cmath>
#include <string>

#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "plot/psfile_detail.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace psfile {

void line(std::string_view text) { write_line(psparams.ipsunit, text); }

bool coord_text(float x, std::string& text) {
  int nchar = 0;
  std::string s(10, ' ');
  real2charf1(s, nchar, 2, 10, x);
  if (!std::isfinite(x)) return false;
  text = s.substr(0, static_cast<std::size_t>(nchar));
  return true;
}

std::string field_f(float x, int w, int d) {
  const std::string s = fmt_f(x, w, d);
  if (s.find('*') == std::string::npos) return s;
  return " " + fmt_f_fit(x, w, d);
}

std::string field_i(int v, int w) {
  const std::string s = fmt_i(v, w);
  if (s.find('*') == std::string::npos) return s;
  return " " + fmt_i_fit(v, w);
}

std::string page_comment(int page) {
  return "%%Page: " + field_i(page, 3) + " " + field_i(page, 3);
}

bool writing() {
  return psparams.ipstype >= 1 && psparams.ipstype <= 3 && unit_is_open(psparams.ipsunit);
}

}  // namespace psfile

namespace {
DeviceSink* g_sink = nullptr;
}  // namespace

DeviceSink* psfile::installed_sink() { return g_sink; }

namespace {

constexpr Ident kPsmoveto{"psmoveto", " 7.0", "18-07-2001"};
constexpr Ident kPslineto{"pslineto", " 7.0", "18-07-2001"};

// Device coordinates beyond kDeviceLimit points are clamped.
constexpr float kMaxPoints = kDeviceLimit;
constexpr float kMetresPerPoint = 3.5278e-4f;

std::string g103(float x) { return " " + fmt_g(x, 10, 3); }

// Clamps one coordinate in place, with the warning block of the caller.
void clamp(const Ident& id, float& v, char axis) {
  if (!(v > kMaxPoints) && !(v < -kMaxPoints)) return;
  const std::string a(1, axis);
  warninghead(id);
  out1x(a + " in meters =" + g103(v * kMetresPerPoint));
  if (v > kMaxPoints) {
    v = kMaxPoints;
    out1x("==> reset to " + a + "max =" + g103(kMaxPoints * kMetresPerPoint));
  } else {
    v = -kMaxPoints;
    out1x("==> reset to " + a + "min =" + g103(-kMaxPoints * kMetresPerPoint));
  }
  warningtail00();
}

const char* op(const char* t1, const char* t2, const char* t3) {
  switch (psparams.ipstype) {
    case 1: return t1;
    case 3: return t3;
    default: return t2;
  }
}

void write_move(const std::string& xs, const std::string& ys, bool newpath) {
  if (newpath && psparams.ipstype != 3) psfile::line(op("np", "newpath", ""));
  psfile::line(xs + " " + ys + " " + op("M", "moveto", "m"));
}

// One colour of the table as its setrgbcolor line (with a tail after it).
std::string colour_line(int k, const char* tail) {
  return fmt_f(plt2blk.red(k) / 100.0f, 6, 3) + " " + fmt_f(plt2blk.green(k) / 100.0f, 6, 3) + " " +
         fmt_f(plt2blk.blue(k) / 100.0f, 6, 3) + " " + tail;
}

// Colour indices come from the setters (0..12); anything else is no colour.
bool valid_colour(int k) { return k >= 0 && k <= 12; }

void write_colour(int k) {
  if (valid_colour(k)) psfile::line(colour_line(k, "setrgbcolor"));
}

}  // namespace

void psmoveto(float& x, float& y, int newpath) {
  clamp(kPsmoveto, x, 'x');
  clamp(kPsmoveto, y, 'y');
  std::string xs, ys;
  const bool ok = psfile::coord_text(x, xs) & psfile::coord_text(y, ys);
  psstrokepath();
  // A point that is no number is left out, and opens no path.
  if (!ok) return;
  if (newpath == 0) {
    write_move(xs, ys, false);
  } else if (newpath == 1) {
    write_move(xs, ys, true);
    psparams.ipspath = 1;
  }
}

void pslineto(float* x, float* y, int n) {
  for (int i = 0; i < n; ++i) {
    clamp(kPslineto, x[i], 'x');
    clamp(kPslineto, y[i], 'y');
    std::string xs, ys;
    const bool ok = psfile::coord_text(x[i], xs) & psfile::coord_text(y[i], ys);
    if (!ok) continue;
    if (psparams.ipspath == 0) {
      // A draw needs a current point: warn, then start the path here.
      warninghead(kPslineto);
      out1x("  Path begins with Draw instead of Move");
      warningtail00();
      write_move(xs, ys, true);
      psparams.ipspath = 1;
    }
    psfile::line(xs + " " + ys + " " + op("L", "lineto", "l"));
  }
}

void psstrokepath() {
  if (psparams.ipspath != 1) return;
  psrgbcolor(1);
  psfile::line(op("sk", "stroke", "S"));
  psparams.ipspath = 0;
}

void psrgbcolor(int code) {
  if (plt2blk.icolorplot != 1) return;
  int want = -2;
  switch (code) {
    case -1:
      plt2blk.lastcolor = 1;
      write_colour(1);
      return;
    case 0: write_colour(plt2blk.lastcolor); return;
    case 1: want = plt2blk.linecolor; break;
    case 2: want = plt2blk.fillcolor; break;
    case 3: want = plt2blk.textcolor; break;
    default: return;
  }
  if (want != plt2blk.lastcolor && valid_colour(want)) {
    write_colour(want);
    plt2blk.lastcolor = want;
  }
}

void intslinewidth(float wpt) {
  psstrokepath();
  std::string ws;
  if (!psfile::coord_text(wpt, ws)) return;
  psfile::line(ws + " " + op("slw", "setlinewidth", "w"));
}

DeviceSink* set_device_sink(DeviceSink* sink) {
  DeviceSink* old = g_sink;
  g_sink = sink;
  return old;
}

void deline(const float* xde, const float* yde, int n) {
  if (n < 1) return;
  if (g_sink != nullptr) {
    g_sink->line(xde, yde, n);
    return;
  }
  if (!psfile::writing()) return;
  float x = xde[0], y = yde[0];
  psmoveto(x, y, 1);
  // One point is marked by a segment of length zero.
  for (int i = n == 1 ? 0 : 1; i < n; ++i) {
    x = xde[i];
    y = yde[i];
    pslineto(&x, &y, 1);
  }
  psstrokepath();
}

void depolygon(const float* xde, const float* yde, int n, const PolygonPath& path) {
  if (n < 1) return;
  if (g_sink != nullptr) {
    g_sink->polygon(xde, yde, n, path);
    return;
  }
  if (!psfile::writing()) return;
  float x = xde[0], y = yde[0];
  // A piece that continues the path leaves out its first vertex, the last
  // one of the piece before.
  if (path.opens) psmoveto(x, y, 1);
  for (int i = 1; i < n; ++i) {
    x = xde[i];
    y = yde[i];
    pslineto(&x, &y, 1);
  }
  if (!path.closes) return;
  // No vertex could be written: there is no path to close or fill.
  if (psparams.ipspath == 0) return;
  if (psparams.ipstype == 3) {
    psfile::line(path.fill_only ? "f" : (plt2blk.fillstyle == 0 ? "s" : "b"));
    psparams.ipspath = 0;
    return;
  }
  const bool t1 = psparams.ipstype == 1;
  if (plt2blk.fillstyle == 0 && !path.fill_only) {
    psfile::line(t1 ? "cp" : "closepath");
  } else {
    psfile::line(t1 ? "cp gs" : "closepath gsave");
    // The fill does not pass through the colour cache: the restore brings
    // back the colour in force for the outline.
    if (plt2blk.icolorplot == 1) {
      const int k = valid_colour(plt2blk.fillcolor) ? plt2blk.fillcolor : 1;
      psfile::line(colour_line(k, t1 ? "setrgbcolor fill gr" : "setrgbcolor fill grestore"));
    } else {
      psfile::line(fmt_f(0.5f, 6, 3) + " " + (t1 ? "stg fill gr" : "setgray fill grestore"));
    }
  }
  if (path.fill_only) {
    // the restored path is dropped unstroked
    psfile::line(t1 ? "np" : "newpath");
    psparams.ipspath = 0;
    return;
  }
  psstrokepath();
}

void deplot(float xde, float yde, int ipen) {
  if (g_sink != nullptr) {
    g_sink->plot(xde, yde, ipen);
    return;
  }
  if (!psfile::writing()) return;
  if (ipen == 0) {
    psmoveto(xde, yde, 1);
  } else if (ipen == 1) {
    pslineto(&xde, &yde, 1);
  }
}

}  // namespace qor
