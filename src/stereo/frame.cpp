// frame -- the stereonet frame: the record stefram2, its menus
// (srepstereo0, srepstereolabel1, srepstereonp) and its drawing (repstereo).
//
//   Labels, by index: 1 beyond the projected north, 2 beyond the projected
//   east (always drawn, 15 characters); 3 (0.5, 1) and 4 (0.5, -1) left-
//   aligned, 5 (-0.5, -1) and 6 (-0.5, 1) right-aligned, vertically centred,
//   each only when switched on, with its first 10 characters; 5 stands one
//   text height lower, clear of label 4 of a net to its left.  The plots
//   put the count in 3, the plot type in 4, title and file name in 5, 6.
//   net_rows: the rows that data superposed on one net add (the labels of
//   the later data) stand beside the circle on the side away from the
//   page's centre, from the top of the circle to its bottom, beyond its
//   ticks and the symbols on its rim, clear of the frame's labels and of
//   the page's edge.
//
//   Reads/writes: stefram2.   Reads: sprojtype (through spron), anglerad.
#include <algorithm>
#include <cmath>
#include <string>

#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"

namespace qor {

Stefram2 stefram2;

namespace {

constexpr Ident kSrepstereo0{"srepstereo0", " 4.2", "08-10-2009"};
constexpr Ident kSrepstereolabel1{"srepstereol", "1.00", "14-04-99"};
constexpr Ident kSrepstereonp{"srepstereon", "1.00", "14-04-99"};

constexpr int kCornerLen = 10;  // characters of a corner label drawn
constexpr int kDefaultNp = 200;

constexpr std::string_view kLabelName[kStereoLabels] = {
    "X axis     ", "Y axis     ", "Upper Right", "Lower Right", "Lower Left ", "Upper Left ",
};

std::string_view label_name(int k) { return kLabelName[k - 1]; }
std::string default_label(int k) {
  if (k == 1) return "North";
  if (k == 2) return "East";
  return "None";
}
int default_switch(int k) { return k <= 2 ? 1 : 0; }

std::string tf(bool v) { return v ? "T" : "F"; }

void frame_menu() {
  for (;;) {
    submenuhead(kSrepstereo0);
    out1x(rule(43));
    out1x("STEREO FRAME PARAMETERS");
    out1x(rule(43));
    out1x("position   :     label     :?:command");
    for (int k = 1; k <= kStereoLabels; ++k)
      out1x(std::string(label_name(k)) + ":" + padded(stefram2.label(k), kStereoLabelLen) + ":" +
            tf(stefram2.llabel(k)) + ":.." + std::to_string(k));
    out1x("nb of points to draw ..........10" + fmt_i(stefram2.npstereo, 7));
    out1x("draw axis......................20 " + tf(stefram2.laxis));
    out1x("draw tics......................30 " + tf(stefram2.ltics));
    out1x(rule(43));
    out1x("EXIT ..........................99");
    menutail();
    int ichoice = 99, ierr = 0;
    inintegdef(ichoice, "your choice", 99, ierr);
    if (ichoice >= 1 && ichoice <= kStereoLabels) {
      std::string text;
      int ion = 0, ilab = ichoice;
      srepstereolabel1(text, ion, ilab, 2);
    } else if (ichoice == 10) {
      int np = stefram2.npstereo;
      srepstereonp(np, 2);
    } else if (ichoice == 20) {
      const bool def = stefram2.laxis;
      inlogicdef(stefram2.laxis, "whether to draw axis", def, ierr);
    } else if (ichoice == 30) {
      const bool def = stefram2.ltics;
      inlogicdef(stefram2.ltics, "whether to draw ticks", def, ierr);
    } else {
      return;
    }
  }
}

void label_menu(std::string& label, int& ion, int& ilab) {
  for (;;) {
    submenuhead(kSrepstereolabel1);
    out1x(rule(43));
    out1x("STEREO FRAME LABELS");
    out1x(rule(43));
    out1x("label position        : " + std::string(label_name(ilab)));
    out1x("label index...........1 " + fmt_i(ilab, 4));
    out1x("label text............2 " + label);
    out1x("draw label (0/1)......3 " + fmt_i(ion, 4));
    out1x(rule(43));
    out1x("EXIT ................99");
    menutail();
    int ichoice = 99, ierr = 0;
    inintegdef(ichoice, "your choice", 99, ierr);
    if (ichoice == 1) {
      inintegvindef(ilab, "label index", ilab, 1, kStereoLabels, ierr);
    } else if (ichoice == 2) {
      const std::string def = label;
      inchardef(label, "text to draw", def, ierr, kStereoLabelLen);
    } else if (ichoice == 3) {
      inintegvindef(ion, "whether to draw label (0=no/1=yes)", ion, 0, 1, ierr);
    } else {
      return;
    }
  }
}

// The first nmax characters of label k.
std::string_view label_text(int k, int nmax) {
  const std::string& t = stefram2.label(k);
  return std::string_view(t).substr(0, std::min<std::size_t>(t.size(), static_cast<std::size_t>(nmax)));
}

// One label drawn with its first nmax characters at (x, y), justification j.
void draw_label(float x, float y, int j, int k, int nmax) {
  stextalign(j, 1);
  ustext2(x, y, label_text(k, nmax));
}

// Where label 1 or 2 stands: beyond the projected horizontal line of
// azimuth az, user units, and its justification.
struct Placed {
  float x, y;
  int j;
};
Placed axis_label_place(float az) {
  const float pl = 0.0f;
  float x = 0.0f, y = 0.0f;
  spron(&x, &y, &az, &pl, 1);
  int j = -2;
  if (x > 0.9f) {
    x += 0.1f;
    j = -5;
  } else if (y > 0.9f) {
    y += 0.1f;
    j = -2;
  }
  return {x, y, j};
}

// The corner labels 3 to 6: their corners and justifications; the lower
// left one stands a text height lower, clear of the lower right one of a
// net to its left.
struct Corner {
  int k;
  float x, y;
  int j;
  float rows;  // text heights down
};
constexpr Corner kCorners[] = {{3, 0.5f, 1.0f, -5, 0.0f},
                               {4, 0.5f, -1.0f, -5, 0.0f},
                               {5, -0.5f, -1.0f, -7, 1.0f},
                               {6, -0.5f, 1.0f, -7, 0.0f}};

// Clearance (cm) of the rows of superposed data from the circle's ticks
// and symbols, from the frame's labels and between the rows and the net.
constexpr float kRowClear = 0.15f;
constexpr float kTickReach = 1.08f;  // the ticks' outer end, net radii
constexpr float kRowPitch = 1.25f;   // rows of superposed data, baseline to baseline

}  // namespace

void srepstereo0(int inter) {
  if (inter == 4 || inter == 5) {
    submenuhead(kSrepstereo0);
    out1x("INITIALIZING STEREO FRAME");
    stefram2.npstereo = kDefaultNp;
    for (int k = 1; k <= 2; ++k) {
      stefram2.label(k) = padded(default_label(k), kStereoLabelLen);
      stefram2.llabel(k) = true;
    }
    stefram2.laxis = true;
    stefram2.ltics = true;
  }
  if (inter >= 4 && inter <= 7) {
    for (int k = 3; k <= kStereoLabels; ++k) {
      stefram2.label(k) = padded(default_label(k), kStereoLabelLen);
      stefram2.llabel(k) = false;
    }
  }
  if (inter % 2 == 0) frame_menu();
}

void srepstereolabel1(std::string& label, int& ion, int& ilab, int inter) {
  bool menu = inter % 2 == 0;
  if (ilab < 1 || ilab > kStereoLabels) {
    errorhead(kSrepstereolabel1);
    out1x("label number = " + fmt_i(ilab, 4));
    out1x("label number must be in [1,6]");
    out1x("==> label number reset to = " + fmt_i(kStereoLabels, 4));
    errortail00();
    ilab = kStereoLabels;
    label = stefram2.label(ilab);
    ion = stefram2.llabel(ilab) ? 1 : 0;
    menu = true;
  } else if (inter == 2 || inter == 3) {
    label = stefram2.label(ilab);
    ion = stefram2.llabel(ilab) ? 1 : 0;
  } else if (inter == 4 || inter == 5) {
    submenuhead(kSrepstereolabel1);
    out1x("INITIALIZING STEREO FRAME LABEL");
    label = default_label(ilab);
    ion = default_switch(ilab);
  } else if (ion != 0 && ion != 1) {
    errorhead(kSrepstereolabel1);
    out1x("draw or not (0/1) = " + fmt_i(ion, 4));
    out1x("should be in [0,1]");
    out1x("==>reset to = " + fmt_i(0, 4));
    errortail00();
    ion = 0;
    menu = true;
  }
  label = padded(label, kStereoLabelLen);
  if (menu) label_menu(label, ion, ilab);
  stefram2.llabel(ilab) = ion == 1;
  stefram2.label(ilab) = padded(label, kStereoLabelLen);
}

void srepstereonp(int& np, int inter) {
  if (inter == 2 || inter == 3) np = stefram2.npstereo;
  if (inter == 4 || inter == 5) {
    submenuhead(kSrepstereonp);
    out1x("INITIALIZING STEREO FRAME: number of points");
    np = kDefaultNp;
  }
  if (inter % 2 == 0) {
    for (;;) {
      submenuhead(kSrepstereonp);
      out1x(rule(43));
      out1x("STEREO FRAME NUMBER OF POINT:");
      out1x(rule(43));
      out1x("nb of points to draw ..........10" + fmt_i(np, 5));
      out1x(rule(43));
      out1x("EXIT ..........................99");
      menutail();
      int ichoice = 99, ierr = 0;
      inintegdef(ichoice, "your choice", 99, ierr);
      if (ichoice == 99) break;
      if (ichoice == 10) inintegvindef(np, "nb of pts per curve", np, 1, 1000, ierr);
    }
  }
  stefram2.npstereo = np;
}

void repstereo() {
  float angle0 = 0.0f;
  int just0 = 0;
  stextangle(angle0, 3);
  stextalign(just0, 3);
  float zero = 0.0f;
  stextangle(zero, 1);

  uscircle(0.0f, 0.0f, 1.0f, stefram2.npstereo);

  if (stefram2.laxis) {
    const float xh[2] = {-1.0f, 1.0f}, yh[2] = {0.0f, 0.0f};
    usline(xh, yh, 2);
    usline(yh, xh, 2);
  }

  if (stefram2.ltics) {
    constexpr float a = 1.02f, b = 1.08f;
    constexpr float sign[4][2] = {{1.0f, 1.0f}, {-1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}};
    for (int t = 0; t <= 40; t += 10) {
      const float theta = rad(static_cast<float>(t));
      const float c = std::cos(theta), s = std::sin(theta);
      for (const auto& sg : sign) {
        const float sx = sg[0], sy = sg[1];
        const float x1[2] = {sx * a * c, sx * b * c}, y1[2] = {sy * a * s, sy * b * s};
        usline(x1, y1, 2);
        // the mirror in the diagonal
        usline(y1, x1, 2);
      }
    }
  }

  for (int k = 1; k <= 2; ++k) {
    const Placed p = axis_label_place(k == 1 ? 0.0f : anglerad.pi_2);
    draw_label(p.x, p.y, p.j, k, kStereoLabelLen);
  }
  float h = 0.0f;
  stextsize(h, 3);
  for (const Corner& c : kCorners) {
    if (!stefram2.llabel(c.k)) continue;
    if (c.rows == 0.0f) {
      draw_label(c.x, c.y, c.j, c.k, kCornerLen);
    } else {
      float xc = 0.0f, yc = 0.0f;
      us2cm(&xc, &yc, &c.x, &c.y, 1);
      int j = c.j;
      stextalign(j, 1);
      cmtext2(xc, yc - c.rows * h, label_text(c.k, kCornerLen));
    }
  }

  stextangle(angle0, 1);
  stextalign(just0, 1);
}

RowsLayout net_rows(const std::vector<std::string>& rows, int per_item, std::string_view what) {
  float h = 0.0f, size = 0.0f;
  stextsize(h, 3);
  ssymbolsize(size, 3);
  float u[3] = {0.0f, 1.0f, 0.0f}, v[3] = {0.0f, 0.0f, 1.0f};
  float xs[3], ys[3];
  us2cm(xs, ys, u, v, 3);
  const float xc = xs[0], yc = ys[0];
  const float r = std::hypot(xs[1] - xc, ys[1] - yc);
  const float reach = std::max(kTickReach * r, r + std::fabs(size)) + kRowClear;
  RowArea strip;
  strip.y0 = yc - r;
  strip.y1 = yc + r;
  // the side away from the page's centre
  const bool right = xc >= kPageWidth / 2.0f;
  strip.from_right = !right;
  strip.x0 = right ? xc + reach : kPageEdge;
  strip.x1 = right ? kPageWidth - kPageEdge : xc - reach;
  std::vector<RowArea> labels;
  for (int k = 1; k <= 2; ++k) {
    const Placed p = axis_label_place(k == 1 ? 0.0f : anglerad.pi_2);
    float x = 0.0f, y = 0.0f;
    us2cm(&x, &y, &p.x, &p.y, 1);
    labels.push_back(text_extent(x, y, p.j, label_text(k, kStereoLabelLen), h));
  }
  for (const Corner& c : kCorners) {
    if (!stefram2.llabel(c.k)) continue;
    float x = 0.0f, y = 0.0f;
    us2cm(&x, &y, &c.x, &c.y, 1);
    labels.push_back(text_extent(x, y - c.rows * h, c.j, label_text(c.k, kCornerLen), h));
  }
  return lay_out_rows(rows, per_item, free_areas(strip, labels, kRowClear), h, kRowPitch, what);
}

}  // namespace qor
