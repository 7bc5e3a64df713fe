// rendered_page -- a plot file rendered by Ghostscript into pixels (ppmraw)
// and read back, for tests that look at what a page shows: the red, green
// and blue of each pixel, row by row from the top of the page, and the pixel
// of a paper point in cm (28.35 points per cm, 72 points per inch).
#pragma once

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ghostscript.hpp"

namespace qor::test {

struct RenderedPage {
  int w = 0, h = 0;  // pixels; 0 when Ghostscript failed
  int dpi = 0;
  std::vector<unsigned char> rgb;

  const unsigned char* at(int i, int j) const {
    return &rgb[3 * (static_cast<std::size_t>(j) * static_cast<std::size_t>(w) + static_cast<std::size_t>(i))];
  }
  bool white(int i, int j) const {
    const unsigned char* p = at(i, j);
    return p[0] == 255 && p[1] == 255 && p[2] == 255;
  }
  // all three channels below `below` (black ink, not a dark colour)
  bool dark(int i, int j, int below) const {
    const unsigned char* p = at(i, j);
    return p[0] < below && p[1] < below && p[2] < below;
  }
  double px_per_cm() const { return 28.35 / 72.0 * dpi; }
  // paper point (cm from the lower left corner) of the middle of pixel (i, j)
  double x_cm(int i) const { return (i + 0.5) / px_per_cm(); }
  double y_cm(int j) const { return (h - (j + 0.5)) / px_per_cm(); }
};

// Renders page `page` of a plot file at dpi; w = 0 when Ghostscript fails
// or its output cannot be read (a test that renders checks gs_ready first,
// so that a missing gs is named).
inline RenderedPage render_page(const std::filesystem::path& ps, int dpi, int page = 1) {
  const std::filesystem::path out = ps.string() + ".ppm";
  const std::string pages = std::to_string(page);
  RenderedPage p;
  if (gs_run("-dFirstPage=" + pages + " -dLastPage=" + pages + " -sDEVICE=ppmraw -r" + std::to_string(dpi) +
             " -sOutputFile=" + shell_quoted(out.string()) + " " + shell_quoted(ps.string()))
          .status != 0)
    return p;
  std::ifstream in(out, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string data = s.str();
  // "P6", width, height and 255, each followed by one blank; a "#" starts a
  // comment to the end of its line (Ghostscript names itself there)
  std::size_t at = 0;
  auto field = [&] {
    for (;;) {
      while (at < data.size() && std::isspace(static_cast<unsigned char>(data[at]))) ++at;
      if (at >= data.size() || data[at] != '#') break;
      while (at < data.size() && data[at] != '\n') ++at;
    }
    const std::size_t from = at;
    while (at < data.size() && !std::isspace(static_cast<unsigned char>(data[at]))) ++at;
    return data.substr(from, at - from);
  };
  if (field() != "P6") return p;
  const std::string ws = field(), hs = field();
  if (ws.empty() || hs.empty() || ws.find_first_not_of("0123456789") != std::string::npos ||
      hs.find_first_not_of("0123456789") != std::string::npos)
    return p;
  const int w = std::stoi(ws), h = std::stoi(hs);
  if (field() != "255") return p;
  ++at;
  if (data.size() - at != 3 * static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return p;
  p.w = w;
  p.h = h;
  p.dpi = dpi;
  p.rgb.assign(data.begin() + static_cast<std::ptrdiff_t>(at), data.end());
  return p;
}

}  // namespace qor::test
