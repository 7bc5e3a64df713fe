// pstext -- device text: detext2 writes one text at a device point with the
// current font, height, angle, justification and colour; intstextsize keeps
// the height in points.
//   Justification |justif|: mod 4 the horizontal place (0, 1 left end,
//   2 centre, 3 right end), div 4 the vertical place (0 baseline, 1 middle,
//   2 top); a negative code drops the text's outer blanks.
//   Types 1 and 2: move to the start point (moved from the anchor towards the
//   foot of the letters by half the height per vertical step), rotate, font,
//   colour, the string (shifted back along the baseline for centre and right
//   end), rotate back.  Type 3: one Illustrator text object at the anchor.
//   Reads: psparams, plt2blk (textangle, justif, textcolor).
//   Writes: the plot file; the colour cache.
#include <cmath>
#include <cstdlib>
#include <string>

#include "math/math.hpp"
#include "platform/numconv.hpp"
#include "platform/numtext.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "plot/psfile_detail.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

// The degree sign of the program's labels is byte 0xA1; a font with the
// standard encoding has "exclamdown" there.  Before the first text in a
// font of the Helvetica, Times or Courier families, the file redefines that
// font with /degree at 0xA1 (every other byte keeps its glyph).
constexpr int kDegreeByte = 0xA1;
constexpr const char* kFontNames[16] = {
    "Helvetica",   "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
    "Times-Roman", "Times-Bold",     "Times-Italic",      "Times-BoldItalic",
    "Courier",     "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique",
    "Symbol",      "Symbol-Bold",    "Symbol-Oblique",    "Symbol-BoldOblique"};
constexpr int kStandardEncodedFonts = 12;
bool g_reencoded[16] = {};

void reencode_once(int font) {
  if (font < 1 || font > kStandardEncodedFonts || g_reencoded[font - 1]) return;
  g_reencoded[font - 1] = true;
  psfile::line(std::string("/") + kFontNames[font - 1] +
               " dup findfont dup length dict begin {1 index /FID ne {def} {pop pop} ifelse} forall"
               " /Encoding Encoding 256 array copy dup " +
               std::to_string(kDegreeByte) + " /degree put def currentdict end definefont pop");
}

// The text as a PostScript string body: (, ) and \ escaped.
std::string escaped(std::string_view text) {
  std::string s;
  for (char c : text) {
    if (c == '(' || c == ')' || c == '\\') s += '\\';
    s += c;
  }
  return s;
}

// The font size: the integer part of the height in points, at least 1 (a
// size of 0 is refused by PostScript interpreters).
std::string font_size() {
  const int size = saturating_trunc(psparams.pstextpt);
  return std::to_string(size < 1 ? 1 : size);
}

std::string font_name() {
  const int f = psparams.ipsfont >= 1 && psparams.ipsfont <= 16 ? psparams.ipsfont : 1;
  return rtrim(psparams.fonts(f));
}

// A matrix entry of the type-3 text: a value that rounds to zero is written
// without its sign.
std::string entry(float v) {
  const std::string s = fmt_f(v, 7, 3);
  return s == " -0.000" ? fmt_f(0.0f, 7, 3) : s;
}

void text_types12(float xde, float yde, const std::string& body) {
  const int j = std::abs(plt2blk.justif);
  const int jh = j % 4;
  const int jv = j / 4;
  const float a = rad(plt2blk.textangle);
  float x = xde, y = yde;
  if (jv != 0) {
    const float d = 0.5f * psparams.pstextpt * static_cast<float>(jv);
    x = xde + d * std::sin(a);
    y = yde - d * std::cos(a);
  }
  // The font is re-encoded before the move, so that the move, the font and
  // the string stay together.
  reencode_once(psparams.ipsfont);
  psmoveto(x, y, 0);
  // A start point that is no number: psmoveto has reported it and moved
  // nowhere, so the text is left out.
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  const bool t1 = psparams.ipstype == 1;
  const bool turned = plt2blk.textangle != 0.0f;
  if (turned) psfile::line(psfile::field_f(plt2blk.textangle, 7, 2) + " rotate");
  psfile::line(font_size() + " " + font_name() + " " +
               (t1 ? "sym" : "findfont exch scalefont setfont"));
  psrgbcolor(3);
  if (jh == 2 || jh == 3) {
    psfile::line("(" + body + ")");
    const int divisor = jh == 2 ? -2 : -1;
    psfile::line(std::string(t1 ? "sl" : "dup stringwidth pop") + " " + fmt_i(divisor, 2) + " " +
                 (t1 ? "div 0 G" : "div 0 rmoveto"));
    psfile::line("show");
  } else {
    psfile::line("(" + body + ") show");
  }
  if (turned) psfile::line(psfile::field_f(-plt2blk.textangle, 7, 2) + " rotate");
}

void text_type3(float xde, float yde, const std::string& body) {
  psstrokepath();
  std::string xs, ys, lead;
  // Converted for their check only: a value that is not finite leaves the
  // text out after the converter's report.
  if (!psfile::coord_text(xde, xs) || !psfile::coord_text(yde, ys)) return;
  const float a = rad(plt2blk.textangle);
  const int j = std::abs(plt2blk.justif);
  int align = 0;
  if (j == 2 || j == 6 || j == 10) align = 1;
  if (j == 3 || j == 7 || j == 11) align = 2;
  psfile::coord_text(1.64f * psparams.pstextpt, lead);
  psfile::line("/_" + font_name() + " " + font_size() + " " + lead + " 0" + fmt_i(align, 2) + " z [" +
               entry(std::cos(a)) + entry(std::sin(a)) + entry(-std::sin(a)) + entry(std::cos(a)) +
               psfile::field_f(xde, 8, 1) + psfile::field_f(yde, 8, 1) + "]e");
  psfile::line("(" + body + ")t T");
}

}  // namespace

namespace psfile {
void forget_fonts() {
  for (bool& b : g_reencoded) b = false;
}
}  // namespace psfile

void intstextsize(float height) { lengthcm2de(psparams.pstextpt, height); }

void detext2(float xde, float yde, std::string_view text) {
  if (DeviceSink* s = psfile::installed_sink(); s != nullptr) {
    s->text(xde, yde, text);
    return;
  }
  if (!psfile::writing()) return;
  // The angle is checked like a coordinate: no number, no text.
  std::string as;
  if (!psfile::coord_text(plt2blk.textangle, as)) return;
  const std::string body = escaped(plt2blk.justif < 0 ? trimmed(text) : std::string(text));
  if (psparams.ipstype == 3) {
    text_type3(xde, yde, body);
  } else {
    text_types12(xde, yde, body);
  }
}

}  // namespace qor
