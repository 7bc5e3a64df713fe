// frohrep -- the frame of the triangular diagram: its settings (sfrohrep),
// one label (sfrohreplabel) and the drawing (frohrep).
//
// The frame is the spherical triangle of the octant X = (1, 0, 0) (label 1),
// Y = (0, 1, 0) (label 2), Z = (0, 0, 1) (label 3), sampled on the sphere and
// drawn through the diagram's projection:
//   sides          great-circle arcs between the corners (one straight
//                  polyline X, Z, Y, X in the gnomonic projection)
//   small circles  about each corner, radii 0, ismcinc, ... below 90 degrees,
//                  the quarter inside the octant
//   great circles  through each corner, every igtcinc degrees, 0 to 90
//   ticks          the great circles through the corners continued from 0.9
//                  to 3.6 degrees beyond the side, every ismcinc degrees
//   labels         those of X and Y under the lowest point drawn (the ticks
//                  under the base, the sides continued beyond X and Y) and
//                  under half a symbol below the base (tensors on it), that
//                  of Z over the highest point drawn and half a symbol over
//                  Z, a tenth of the text height clear of them; each centred
//                  on its corner as far as it reaches no more than 0.7 text
//                  height beyond the drawing's sides (the room of the
//                  panels beside, less 0.3 text height that keeps it apart
//                  from their texts; one wider than that centred on the
//                  drawing), the label of Y one line lower when it
//                  would meet that of X
// Frame options: 0 ticks only, 1 sides, circles as their switches say,
// labels; 2 and 3 sides, both circle families, labels.  Labels 4..7 (the
// plot's corners) are kept but never drawn here, and the labels 1..3 are
// drawn whatever their switches.
#include <algorithm>
#include <cmath>
#include <limits>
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

namespace {

constexpr Ident kSfrohrep{"sfrohrep", " 3.0", "12-10-2009"};
constexpr Ident kSfrohreplabel{"sfrohreplab", " 1.0", "12-10-2009"};

constexpr int kLabelWidth = 15;        // stored label texts
constexpr int kScratchLabelWidth = 35; // the text sfrohrep edits a label in

// The position names: the two routines spell them differently.
const char* const kRepPosition[7] = {"X - T axis ", "Y - P axis ", "Z - B axis ", "Upper Right",
                                     "Lower Right", "Lower Left ", "Upper Left "};
const char* const kLabelPosition[7] = {"X (T) axis ", "Y (P) axis ", "Z (B) axis ", "Upper Right",
                                       "Lower Right", "Lower Left ", "Upper Left "};
const char* const kAxisLabels[3] = {"T", "P", "B"};
const char* const kStressLabels[3] = {"S3 Compression", "S1 Extension", "S2 Wrench"};

// Room between a corner label and what it stands clear of, times the
// text height.
constexpr float kLabelGap = 0.1f;
// The depth of a text's letters under its baseline, times its height.
constexpr float kDescent = 0.21f;
// From one line of labels to the next, times the text height.
constexpr float kLineStep = 1.5f;

std::string tf(bool v) { return v ? "T" : "F"; }

// How far on the paper (cm) the frame reaches, from the points of every
// line drawn.
struct Reach {
  float low = std::numeric_limits<float>::infinity();
  float high = -std::numeric_limits<float>::infinity();
  float left = std::numeric_limits<float>::infinity();
  float right = -std::numeric_limits<float>::infinity();
};

// Draws the line (user units) and extends the reach by its points.
void traced_line(const float* x, const float* y, int n, Reach& reach) {
  usline(x, y, n);
  for (int i = 0; i < n; ++i) {
    float xc = 0.0f, yc = 0.0f;
    us2cm(&xc, &yc, &x[i], &y[i], 1);
    if (!std::isfinite(xc) || !std::isfinite(yc)) continue;
    reach.low = std::min(reach.low, yc);
    reach.high = std::max(reach.high, yc);
    reach.left = std::min(reach.left, xc);
    reach.right = std::max(reach.right, xc);
  }
}

void frame_options() {
  out1x(rule(43));
  out1x("Frame                           index");
  out1x("No frame                            0");
  out1x("Triangle + small/great circles      1");
  out1x("Triangle+parallels+meridians        2");
  out1x("Triangle+parallels+meridians+center 3");
  out1x(rule(43));
}

void frame_menu() {
  const Frohprojblk& b = frohprojblk;
  submenuhead(kSfrohrep);
  out1x(rule(43));
  out1x("STEREO FRAME PARAMETERS");
  out1x(rule(43));
  out1x("position   :     label     :?:command");
  for (int i = 1; i <= 7; ++i) {
    out1x(std::string(kRepPosition[i - 1]) + ":" + padded(b.flabel(i), kLabelWidth) + ":" +
          tf(b.lflabel(i)) + ":.." + std::to_string(i));
  }
  out1x("nb of points for 360 dg curve .10 " + fmt_i(b.npcurve, 7));
  out1x("frame option ..................11 " + fmt_i(b.iframe, 7));
  out1x("Small circles around vertices:");
  out1x("  draw small circles ..........20 " + tf(b.lsmc));
  out1x("  increment (deg) .............21 " + fmt_i(b.ismcinc, 7));
  out1x("Great circles through vertices:");
  out1x("draw great circles ............30 " + tf(b.lgtc));
  out1x("  increment (deg) .............31 " + fmt_i(b.igtcinc, 7));
  out1x("draw tics......................40 " + tf(b.lticks));
  out1x(rule(43));
  out1x("EXIT ..........................99");
  menutail();
}

// One great-circle arc (pole in degrees, t in degrees) through the projection.
void draw_great_arc(float pole_lon, float pole_lat, float t1, float t2, int np, int iflag, Reach& reach) {
  Cc3dbuff& e = cc3dbuff;
  Cc2dbuff& p = cc2dbuff;
  gtcrcll2xyz2(&e.xe(1), &e.ye(1), &e.ze(1), np, rad(pole_lon), rad(pole_lat), rad(t1), rad(t2),
               iflag, kCurveBuffSize);
  frohprojxyz(&p.xp(1), &p.yp(1), &e.xe(1), &e.ye(1), &e.ze(1), np);
  traced_line(&p.xp(1), &p.yp(1), np, reach);
}

void draw_sides(int np, Reach& reach) {
  Cc3dbuff& e = cc3dbuff;
  Cc2dbuff& p = cc2dbuff;
  if (frohprojblk.iproj == 1) {
    // great circles are straight lines: X, Z, Y, X
    const float lon[4] = {0.0f, anglerad.pi_4, anglerad.pi_2, 0.0f};
    const float lat[4] = {0.0f, anglerad.pi_2, 0.0f, 0.0f};
    for (int i = 1; i <= 4; ++i) {
      p.xp(i) = lon[i - 1];
      p.yp(i) = lat[i - 1];
    }
    frohprojll(&p.xp(1), &p.yp(1), &p.xp(1), &p.yp(1), 4);
    traced_line(&p.xp(1), &p.yp(1), 4, reach);
    return;
  }
  // Y up to Z, X up to Z (longitude fixed, latitude xe), X to Y (latitude 0)
  for (ptblock.ipt = 1; ptblock.ipt <= np; ++ptblock.ipt) e.ye(ptblock.ipt) = ptblock.ptf;
  frohprojll(&p.xp(1), &p.yp(1), &e.ye(1), &e.xe(1), np);
  traced_line(&p.xp(1), &p.yp(1), np, reach);
  for (ptblock.ipt = 1; ptblock.ipt <= np; ++ptblock.ipt) e.ye(ptblock.ipt) = 0.0f;
  frohprojll(&p.xp(1), &p.yp(1), &e.ye(1), &e.xe(1), np);
  traced_line(&p.xp(1), &p.yp(1), np, reach);
  frohprojll(&p.xp(1), &p.yp(1), &e.xe(1), &e.ye(1), np);
  traced_line(&p.xp(1), &p.yp(1), np, reach);
}

void draw_small_circles(Reach& reach) {
  struct Corner {
    float lon, lat, t1, t2;  // degrees
  };
  static constexpr Corner kCorners[3] = {{0, 0, 90, 180}, {90, 0, 180, 270}, {0, 90, 0, 90}};
  const int inc = frohprojblk.ismcinc;
  const int count = (inc + 89) / inc;
  Cc3dbuff& e = cc3dbuff;
  Cc2dbuff& p = cc2dbuff;
  for (const Corner& c : kCorners) {
    Mat3 g;
    ll2g2g1(g, rad(c.lon), rad(c.lat));
    for (int k = 0; k < count; ++k) {
      const float radius = rad(static_cast<float>(k * inc));
      int np = ptblock.np;
      smcrcm2xyz2(&e.xe(1), &e.ye(1), &e.ze(1), np, g, radius, rad(c.t1), rad(c.t2), 0,
                  kCurveBuffSize);
      frohprojxyz(&p.xp(1), &p.yp(1), &e.xe(1), &e.ye(1), &e.ze(1), np);
      traced_line(&p.xp(1), &p.yp(1), np, reach);
    }
  }
}

// The three families through X, Y and Z at angles b = k inc (k < count),
// each arc from t1 to t2 degrees.
void draw_families(int inc, int count, float tx1, float tx2, float tz1, float tz2, int np,
                   int iflag, Reach& reach) {
  for (int k = 0; k < count; ++k) {
    const float bv = static_cast<float>(k * inc);
    draw_great_arc(-90.0f, bv, tx1, tx2, np, iflag, reach);
  }
  for (int k = 0; k < count; ++k) {
    const float bv = static_cast<float>(k * inc);
    draw_great_arc(0.0f, bv - 90.0f, tx1, tx2, np, iflag, reach);
  }
  for (int k = 0; k < count; ++k) {
    const float bv = static_cast<float>(k * inc);
    draw_great_arc(bv - 90.0f, 0.0f, tz1, tz2, np, iflag, reach);
  }
}

// The depth of a text's letters above its baseline, times its height.
constexpr float kAscent = 0.72f;

// A corner label may reach a text height beyond the drawing's sides, into
// the room between it and the panels beside, less the part of it (times the
// text height) that it leaves free: what those panels write there stays
// apart from it, and the two never read as one text.
constexpr float kLabelApart = 0.3f;

// The left end (cm) of a text of width w centred on x, moved in so that it
// reaches no further than (1 - kLabelApart) text heights h beyond the
// drawing's sides; a text wider than that is centred on the drawing.
float label_start(float x, float w, float h, const Reach& reach) {
  const float lo = reach.left - (1.0f - kLabelApart) * h;
  const float hi = reach.right + (1.0f - kLabelApart) * h;
  if (w > hi - lo) return 0.5f * (lo + hi - w);
  float start = x - 0.5f * w;
  if (start + w > hi) start = hi - w;
  if (start < lo) start = lo;
  return start;
}

// The labels of X and Y hang under everything drawn under the base and
// under the symbols of tensors on it, that of Z stands over everything drawn
// over Z and over a symbol on Z: clear of the ticks, of the triangle and of
// its data.  Each is written left-aligned on its baseline (cm).
void draw_labels(const Reach& reach) {
  const float lon[3] = {0.0f, anglerad.pi_2, anglerad.pi_4};
  const float lat[3] = {0.0f, 0.0f, anglerad.pi_2};
  float xu[3], yu[3], x[3], y[3];
  frohprojll(xu, yu, lon, lat, 3);
  us2cm(x, y, xu, yu, 3);
  float h = 0.0f, size = 0.0f;
  stextsize(h, 3);
  ssymbolsize(size, 3);
  const float half = 0.5f * std::fabs(size);
  const float gap = kLabelGap * h;
  std::string text[3];
  float w[3], start[3];
  for (int i = 0; i < 3; ++i) {
    text[i] = trimmed(frohprojblk.flabel(i + 1));
    w[i] = text_width(text[i]);
    start[i] = label_start(x[i], w[i], h, reach);
  }
  const float under = std::min({reach.low, y[0] - half, y[1] - half}) - gap - kAscent * h;
  const float over = std::max(reach.high, y[2] + half) + gap + kDescent * h;
  const bool meet = start[1] < start[0] + w[0] + gap && start[0] < start[1] + w[1] + gap;
  const float ybase[3] = {under, meet ? under - kLineStep * h : under, over};
  int justif = -1;
  stextalign(justif, 1);
  for (int i = 0; i < 3; ++i) cmtext2(start[i], ybase[i], text[i]);
}

}  // namespace

void sfrohrep(int inter) {
  Frohprojblk& b = frohprojblk;
  if (inter == 4 || inter == 5 || inter == 8 || inter == 9) {
    submenuhead(kSfrohrep);
    out1x("INITIALIZING TRIANGULAR FRAME");
    b.npcurve = 361;
    b.iframe = 1;
    b.lsmc = true;
    b.ismcinc = 10;
    b.lgtc = false;
    b.igtcinc = 10;
    b.lticks = true;
    const char* const* texts = inter <= 5 ? kAxisLabels : kStressLabels;
    for (int i = 1; i <= 3; ++i) {
      b.lflabel(i) = true;
      b.flabel(i) = padded(texts[i - 1], kLabelWidth);
    }
  }
  if (inter >= 4 && inter <= 9) {
    for (int i = 4; i <= 7; ++i) {
      b.lflabel(i) = false;
      b.flabel(i) = padded("None", kLabelWidth);
    }
  }
  if (inter % 2 != 0) return;
  for (;;) {
    frame_menu();
    int ans = 99;
    int ierr = 0;
    inintegdef(ans, "your choice", 99, ierr);
    if (ans == 99) break;
    if (ans >= 1 && ans <= 7) {
      std::string text(kScratchLabelWidth, ' ');
      int idraw = 0;
      int ilabel = ans;
      sfrohreplabel(text, idraw, ilabel, 2);
      continue;
    }
    switch (ans) {
      case 10: inintegvindef(b.npcurve, "nb of pts per curve", b.npcurve, 1, 1000, ierr); break;
      case 11:
        frame_options();
        inintegvindef(b.iframe, "type index", b.iframe, 0, 3, ierr);
        break;
      case 20: inlogicdef(b.lsmc, "whether to draw small circles", b.lsmc, ierr); break;
      case 21:
        inintegvindef(b.ismcinc, "small circles increment deg integer", b.ismcinc, 1, 90, ierr);
        break;
      case 30: inlogicdef(b.lgtc, "whether to draw great circles", b.lgtc, ierr); break;
      case 31:
        inintegvindef(b.igtcinc, "great circles increment deg integer", b.igtcinc, 1, 90, ierr);
        break;
      case 40: inlogicdef(b.lticks, "whether to draw ticks", b.lticks, ierr); break;
      default: break;
    }
  }
}

void sfrohreplabel(std::string& text, int& idraw, int& ilabel, int inter) {
  Frohprojblk& b = frohprojblk;
  if (ilabel < 1 || ilabel > 7) {
    errorhead(kSfrohreplabel);
    out1x("label number = " + fmt_i(ilabel, 4));
    out1x("label number must be in [1,7]");
    ilabel = 7;
    out1x("==> label number reset to = " + fmt_i(ilabel, 4));
    errortail00();
    inter = 2;
  }
  // the caller's width; an empty text takes the stored width
  const int width = text.empty() ? kLabelWidth : static_cast<int>(text.size());
  if (inter == 2 || inter == 3) {
    text = padded(b.flabel(ilabel), width);
    idraw = b.lflabel(ilabel) ? 1 : 0;
  } else if (inter == 4 || inter == 5) {
    submenuhead(kSfrohreplabel);
    out1x("INITIALIZING TRIANGULAR FRAME LABEL");
    idraw = ilabel <= 3 ? 1 : 0;
    text = padded(ilabel <= 3 ? kAxisLabels[ilabel - 1] : "None", width);
  } else if (idraw != 0 && idraw != 1) {
    errorhead(kSfrohreplabel);
    out1x("draw or not (0/1) = " + fmt_i(idraw, 4));
    out1x("should be in [0,1]");
    idraw = 0;
    out1x("==>reset to = " + fmt_i(idraw, 4));
    errortail00();
  }
  if (inter % 2 == 0) {
    for (;;) {
      submenuhead(kSfrohreplabel);
      out1x(rule(43));
      out1x("STEREO FRAME LABELS");
      out1x(rule(43));
      out1x(std::string("label position        : ") + kLabelPosition[ilabel - 1]);
      out1x("label index...........1 " + fmt_i(ilabel, 4));
      out1x("label text............2 " + text);
      out1x("draw label (0/1)......3 " + fmt_i(idraw, 4));
      out1x(rule(43));
      out1x("EXIT ................99");
      menutail();
      int ans = 99;
      int ierr = 0;
      inintegdef(ans, "your choice", 99, ierr);
      if (ans == 99) break;
      if (ans == 1) inintegvindef(ilabel, "label index", ilabel, 1, 7, ierr);
      if (ans == 2) inchardef(text, "text to draw", text, ierr, width);
      if (ans == 3) {
        inintegvindef(idraw, "whether to draw label (0=no/1=yes)", idraw, 0, 1, ierr);
      }
    }
  }
  b.lflabel(ilabel) = idraw == 1;
  b.flabel(ilabel) = padded(text, kLabelWidth);
}

void frohrep() {
  const Frohprojblk& b = frohprojblk;
  int justif0 = 0;
  stextalign(justif0, 3);

  int np = b.npcurve;
  scptnp(np, 1);
  float pti = 0.0f;
  float ptf = rad(90.0f);
  scptif(pti, ptf, 1);
  scptend(1, 1);
  const int npts = ptblock.np;
  for (ptblock.ipt = 1; ptblock.ipt <= npts; ++ptblock.ipt) {
    cc3dbuff.xe(ptblock.ipt) = ptblock.pti + ptblock.ptd * static_cast<float>(ptblock.ipt - 1);
  }

  const bool framed = b.iframe >= 1 && b.iframe <= 3;
  const bool both_families = b.iframe == 2 || b.iframe == 3;
  Reach reach;
  if (framed) draw_sides(npts, reach);
  if ((b.iframe == 1 && b.lsmc) || both_families) {
    np = b.npcurve;
    scptnp(np, 1);
    draw_small_circles(reach);
  }
  if ((b.iframe == 1 && b.lgtc) || both_families) {
    np = b.npcurve;
    scptnp(np, 1);
    const int inc = b.igtcinc;
    draw_families(inc, (inc + 90) / inc, 0.0f, 90.0f, 0.0f, 90.0f, ptblock.np, 0, reach);
  }
  if (b.lticks) {
    const int inc = b.ismcinc;
    draw_families(inc, (inc + 90) / inc, 90.9f, 93.6f, -0.9f, -3.6f, 2, 1, reach);
  }
  if (framed) draw_labels(reach);
  stextalign(justif0, 1);
}

}  // namespace qor
