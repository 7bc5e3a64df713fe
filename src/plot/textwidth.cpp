// textwidth -- how long a text stands on the paper, a text cut to a
// length, and the box a text covers.  The length is the sum of the font's
// advance widths at the size the plot file gives the text (text_points):
// its height in whole points, at least 1 (pstext).  Widths in thousandths of the size, of the printable
// ASCII characters (32 to 126) of the standard fonts' metrics; Ghostscript's
// fonts give the same (tests/plot/textwidth_test.cpp).  Helvetica and
// Times, each regular and bold (their slanted faces taken as these),
// Courier (every character 600); the Symbol fonts as Helvetica.  A byte
// outside printable ASCII counts as a digit.
//   Reads: plt2blk.textheight, psparams.ipsfont, plt1blk.cm2pt.
#include <algorithm>
#include <array>
#include <string>

#include "platform/numconv.hpp"
#include "plot/draw.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

using Widths = std::array<short, 95>;

constexpr Widths kHelvetica = {
    278, 278, 355, 556, 556, 889, 667, 222, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 222, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};
constexpr Widths kHelveticaBold = {
    278, 333, 474, 556, 556, 889, 722, 278, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667,
    611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
    667, 611, 333, 278, 333, 584, 556, 278, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556,
    278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};
constexpr Widths kTimes = {
    250, 333, 408, 500, 500, 833, 778, 333, 333, 333, 500, 564, 250, 333, 250, 278, 500, 500, 500,
    500, 500, 500, 500, 500, 500, 500, 278, 278, 564, 564, 564, 444, 921, 722, 667, 667, 722, 611,
    556, 722, 722, 333, 389, 722, 611, 889, 722, 722, 556, 722, 667, 556, 611, 722, 722, 944, 722,
    722, 611, 333, 278, 333, 469, 500, 333, 444, 500, 444, 500, 444, 333, 500, 500, 278, 278, 500,
    278, 778, 500, 500, 500, 500, 333, 389, 278, 500, 500, 722, 500, 500, 444, 480, 200, 480, 541};
constexpr Widths kTimesBold = {
    250, 333, 555, 500, 500, 1000, 833, 333, 333, 333, 500, 570, 250, 333, 250, 278, 500, 500, 500,
    500, 500, 500, 500, 500, 500, 500, 333, 333, 570, 570, 570, 500, 930, 722, 667, 722, 722, 667,
    611, 778, 778, 389, 500, 778, 667, 944, 722, 778, 611, 778, 722, 556, 667, 722, 722, 1000, 722,
    722, 667, 333, 278, 333, 581, 500, 333, 500, 556, 444, 556, 444, 333, 500, 556, 278, 333, 556,
    278, 833, 556, 500, 556, 556, 444, 389, 333, 556, 500, 722, 500, 500, 444, 394, 220, 394, 520};
constexpr int kCourierWidth = 600;
constexpr int kDigit = 16;  // index of '0' in the tables
constexpr const char* kMark = "...";

// The widths of the current font (its number: 1 to 4 Helvetica, regular,
// bold, oblique, bold oblique; 5 to 8 Times likewise; 9 to 12 Courier; 13
// to 16 Symbol); nullptr for Courier.
const Widths* widths() {
  const int f = psparams.ipsfont >= 1 && psparams.ipsfont <= 16 ? psparams.ipsfont : 1;
  const bool bold = f % 2 == 0;
  if (f >= 9 && f <= 12) return nullptr;
  if (f >= 5 && f <= 8) return bold ? &kTimesBold : &kTimes;
  if (f <= 4) return bold ? &kHelveticaBold : &kHelvetica;
  return &kHelvetica;
}

// Thousandths of the size.
long units(std::string_view text, const Widths* w) {
  long sum = 0;
  for (char c : text) {
    if (w == nullptr) {
      sum += kCourierWidth;
      continue;
    }
    const int b = static_cast<unsigned char>(c);
    sum += b >= 32 && b <= 126 ? (*w)[static_cast<std::size_t>(b - 32)] : (*w)[kDigit];
  }
  return sum;
}

// Points per cm.  Before the first plot file sets the device scale, the
// scale it will set.
float cm2pt() {
  constexpr float kCm2pt = 28.35f;
  return plt1blk.cm2pt > 0.0f ? plt1blk.cm2pt : kCm2pt;
}

// Centimetres per thousandth of the size, for a text h cm high.
float cm_per_unit(float h) { return static_cast<float>(text_points(h)) / (1000.0f * cm2pt()); }

}  // namespace

int text_points(float h) { return std::max(1, saturating_trunc(h * cm2pt())); }

float text_width(std::string_view text, float h) { return static_cast<float>(units(text, widths())) * cm_per_unit(h); }

std::string cut_to_width(std::string_view text, float room) {
  const Widths* w = widths();
  const float k = cm_per_unit(plt2blk.textheight);
  if (static_cast<float>(units(text, w)) * k <= room) return std::string(text);
  std::string kept(text);
  while (!kept.empty() && static_cast<float>(units(kept, w) + units(kMark, w)) * k > room) kept.pop_back();
  if (static_cast<float>(units(kMark, w)) * k > room) return "";
  return rtrim(kept) + kMark;
}

RowArea text_extent(float x, float y, int just, std::string_view text, float h) {
  const int a = just < 0 ? -just : just;
  std::string_view t = text;
  if (just < 0) {
    const std::size_t b = t.find_first_not_of(' ');
    t = b == std::string_view::npos ? std::string_view() : t.substr(b, t.find_last_not_of(' ') - b + 1);
  }
  const float w = text_width(t, h);
  const int across = a % 4;
  const float left = across == 2 ? x - w / 2.0f : across == 3 ? x - w : x;
  const float base = y - 0.5f * h * static_cast<float>(a / 4);
  RowArea box;
  box.x0 = left;
  box.x1 = left + w;
  box.y0 = base - kTextDescent * h;
  box.y1 = base + kTextAscent * h;
  return box;
}

}  // namespace qor
