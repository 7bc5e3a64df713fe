// The pages and listings of the fault display: the plot checks, the plot
// file and the page heading of each answer, then the stereonets, the beach
// balls, the histograms and roses, the Breddin diagrams, the angles against
// a coordinate and the console listings, each acting only when the answer
// selects it.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "displays/display_common.hpp"
#include "displays/displays.hpp"
#include "displays/fsdisplay_detail.hpp"
#include "faults/faults.hpp"
#include "histograms/histograms.hpp"
#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "plot/axes.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"

namespace qor::fsdisplay_detail {

namespace {

// The display's own heading lines, centred (cm): the count of plotted data
// one heading line above the run and data lines, so that it stands clear of
// their first lines (higher by as much as the data column rises for a title
// on more lines, as far as the printable page allows: see heading); the
// range of the data; the plane line, with the two plane sets side by side
// over the two columns of stereonets.  The data column's lines keep clear of
// them.
constexpr float kCountY = 28.5f;
// The count line's room under the printable page's top: one point.
constexpr float kCountGap = 2.54f / 72.0f;
constexpr float kRangeY = 27.5f;
constexpr float kPlaneLineY = 26.5f;
constexpr float kPlaneLeftX = 6.5f;
constexpr float kPlaneRightX = 14.5f;

bool one_of(int a, std::initializer_list<int> list) {
  for (int x : list)
    if (a == x) return true;
  return false;
}

// Answers that have no side-by-side form.
bool single_column(int a) {
  return one_of(a, {101, 110, 111, 112, 120, 121, 122, 200, 201, 302, 303, 400, 401});
}

bool side_by_side() { return fs_display_settings.iplaneplt == 3; }

std::string no_blanks(int v) {
  std::string c;
  int n = 0;
  intg2char(c, n, 9, v);
  return c.substr(0, static_cast<std::size_t>(std::max(n, 0)));
}

// ------------------------------------------------------------ checks, page

void check_lines(int answer) {
  const Fsblk1& b = fsblk1;
  warninghead(kFsdisplay);
  out1x("Command   = " + fmt_i(answer, 6));
  out1x("Data name = " + padded(fsblk2.typfsnam(b.itypfs), kFsTypNamLen));
  out1x("Data ID   = " + fmt_i(b.idtypfs(b.itypfs), 6));
}

// The refusals; returns whether the answer draws on a page of its own.
bool checks(const View& v) {
  const Fsblk1& b = fsblk1;
  const FsDisplaySettings& s = fs_display_settings;
  const int a = v.answer;
  const bool lpage = one_of(a, {100, 300, 301}) || (!side_by_side() && single_column(a));
  if (lpage && b.nfs < 1) {
    // a type with no data: nothing to draw, no page
    check_lines(a);
    out1x("NO FAULT DATA TO PLOT");
    out1x("==> SKIPPING PLOT");
    warningtail00();
    return false;
  }
  const bool lsidebad = side_by_side() && single_column(a);
  const bool noslip = b.iaddrfs == 1 && one_of(a, {112, 122, 301});
  const int id = b.idtypfs(b.itypfs);
  const bool nobb = a == 130 && (b.islipfs == 0 || b.nmultfs < 2 || !one_of(id, {300, 313, 320, 323}));
  const bool coordun = one_of(a, {400, 401}) && (b.nccfs < 1 || b.nccfs > 3);
  const bool coordnc = a == 400 && s.icoordfs < 1;
  if (lsidebad || noslip || nobb || coordun || coordnc) {
    check_lines(a);
    if (lsidebad) {
      out1x("SIDE BY SIDE PLOT NOT AVALAIBLE");
      out1x("WITH THIS COMMAND");
      out1x("==> SKIPPING PLOT");
    } else if (noslip) {
      out1x("NO SLIP DATA IN THIS DATA TYPE");
      out1x("==> SKIPPING PLOT");
    } else if (nobb) {
      out1x("BEACH BALL PLOT NOT POSSIBLE");
      out1x("WITH THIS DATA TYPE");
      out1x("==> SKIPPING BEACH BALL PLOT");
    } else {
      out1x("Coord to plot   = " + fmt_i(s.icoordfs, 3));
      out1x("Coord available = " + fmt_i(b.nccfs, 3));
      out1x("COORDINATE PLOT NOT POSSIBLE");
      if (coordun) {
        out1x("WITH THIS DATA TYPE");
      } else {
        out1x("IMPROPER COORDINATE SET UP");
        out1x("NEED TO SET THE COORDINATE TO USE");
      }
      out1x("==> SKIPPING COORDINATE PLOT");
    }
    warningtail00();
  }
  return lpage;
}

void heading(const View& v) {
  const Fsblk1& b = fsblk1;
  const Fsblk2& t = fsblk2;
  const HeadingData data = fault_heading(0);
  // The display's lines, at the current text height, centred.
  struct Line {
    float x, y;
    std::string text;
  };
  std::vector<Line> lines;
  // The large stereonet (110 to 122) and the top box of 400 reach up to the
  // plane line ("North", the box's X label): the line goes one text height
  // higher.
  float y = kPlaneLineY;
  if (one_of(v.answer, {110, 111, 112, 120, 121, 122, 400})) {
    float h = 0.0f;
    stextsize(h, 3);
    y += h;
  }
  const int ipp = fs_display_settings.iplaneplt;
  if (ipp == 1) {
    lines.push_back({kHeadingCentreX, y, trimmed(t.fsfsnam(std::max(b.iplactfs, 1)))});
  } else if (ipp == 2) {
    lines.push_back({kHeadingCentreX, y, "Both nodal planes together"});
  } else {
    for (int k = 1; k <= b.nmultfs && k <= 2; ++k) lines.push_back({k == 1 ? kPlaneLeftX : kPlaneRightX, y, trimmed(t.fsfsnam(k))});
  }
  {
    // With a title on more lines it rises with the data column, its top a
    // point under the printable page's top (kPageEdge under the sheet's:
    // the letters' outlines reach a little over the text box), which brings
    // it level with the column's first line or just over it: it stands
    // beside that line, starting a line height (of the column's lines) right
    // of its end, centred on the page's middle when that is far enough,
    // else moved right as far.
    const float h = plt2blk.textheight;
    const float s = 0.5f * h;
    const float lift = heading_lift(data);
    const float yc = std::min(kCountY + lift, kPageHeight - kPageEdge - kTextAscent * h - kCountGap);
    const std::string count = "Number of plotted data = " + no_blanks(v.ndisp);
    float xc = kHeadingCentreX;
    if (lift > 0.0f) {
      // the column's lines end at the page's middle at the furthest
      const float end = std::min(kHeadingLeftX + text_width(heading_kind_line(data), s), kHeadingCentreX);
      xc = std::max(xc, end + s + 0.5f * text_width(count, h));
    }
    lines.push_back({xc, yc, count});
  }
  if (v.ndisp < b.nfs) {
    lines.push_back({kHeadingCentreX, kRangeY, "Initial = " + no_blanks(v.ifirst) + "  Final = " + no_blanks(v.ilast)});
  }
  std::vector<RowArea> beside;
  for (const Line& l : lines) beside.push_back(text_extent(l.x, l.y, kJustCentre, l.text, plt2blk.textheight));
  int justif0 = display_common::heading_start(v.answer, data, beside);
  int j = kJustCentre;
  stextalign(j, 1);
  for (const Line& l : lines) cmtext2(l.x, l.y, l.text);
  stextalign(justif0, 1);
}

// ------------------------------------------------------------ stereonets

void stereonets(const View& v) {
  const Fsblk1& b = fsblk1;
  const FsDisplaySettings& s = fs_display_settings;
  const int a = v.answer;
  const bool slip = b.islipfs == 1;
  const bool drawn =
      a == 100 || (!side_by_side() && (one_of(a, {101, 110, 111, 120, 121}) || (one_of(a, {112, 122}) && slip)));
  if (!drawn) return;
  std::array<int, 6> isubplt{18, 18, 18, 18, 18, 18};
  if (a == 100) isubplt = {3, 2, 1, 6, 5, 4};
  if (a == 101) isubplt = {3, 2, 1, 18, 18, 18};
  std::array<int, 3> ii01{1, 2, 3};
  int kfirst = 1, klast = 1;
  if (a == 100 || a == 101) {
    ii01 = {slip ? 1 : 4, 2, 3};
    kfirst = s.lskipgc ? 2 : 1;
    klast = b.iaddrfs == 1 ? 2 : 3;
  } else if (a == 110 || a == 120) {
    ii01[0] = slip ? 1 : 4;
  } else if (a == 111 || a == 121) {
    ii01[0] = 2;
  } else {
    ii01[0] = 3;
  }
  const auto idx = [](int k) { return static_cast<std::size_t>(k - 1); };
  if (a == 100 && side_by_side()) {
    for (int p = 1; p <= b.nmultfs; ++p)
      for (int k = kfirst; k <= klast; ++k)
        fs2steplt1(isubplt[idx(k + 3 * (p - 1))], p, s.iplotidfs, ii01[idx(k)], v.ifirst, v.ilast, 1);
    return;
  }
  const int iplane = s.iplaneplt == 2 ? 10 : 0;
  for (int k = kfirst; k <= klast; ++k)
    fs2steplt1(isubplt[idx(k)], iplane, s.iplotidfs, ii01[idx(k)], v.ifirst, v.ilast, 1);
}

// ------------------------------------------------------------ beach balls

void beach_balls(const View& v) {
  const Fsblk1& b = fsblk1;
  if (v.answer != 130 || b.islipfs != 1 || b.nmultfs != 2 || !one_of(b.idtypfs(b.itypfs), {300, 313, 320, 323}))
    return;
  const std::size_t from = static_cast<std::size_t>(v.ifirst - 1);
  const auto col = [&](int j) { return std::span<const float>(fsblk1.rfs.column(j)).subspan(from); };
  const std::span<const std::string> labels =
      std::span<const std::string>(fsblk2.cfs.column(b.jfsacol(b.ivlabfs))).subspan(from);
  fpsbchbll(col(v.jazi(1)), col(v.jdip(1)), col(v.jrak(1)), col(v.jazi(2)), col(v.jdip(2)), col(v.jrak(2)), labels,
            3001 - v.ifirst, v.ndisp, 32, 0, 0);
}

// ------------------------------------------------------------ histograms

// The user box of histogram h (or of hw with compensation) on the paper box
// of the current subplot, with independent scales.
void map_box(float x1, float x2, float y1, float y2) {
  float xcm0 = 0.0f, ycm0 = 0.0f, xl = 0.0f, yl = 0.0f, a = 0.0f, bb = 0.0f, c = 0.0f, d = 0.0f;
  int ixy = 0;
  sus2cm3(xcm0, ycm0, xl, yl, a, bb, c, d, ixy, 3);
  ixy = 0;
  sus2cm3(xcm0, ycm0, xl, yl, x1, x2, y1, y2, ixy, 1);
}

// Plot type and user box from the extent of h.
void type_and_box(int h, int rose, bool standard, int other = 0) {
  float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
  int hh = h;
  ghstsize(xmin, xmax, ymin, ymax, hh);
  int iptype = standard ? 1 : rose;
  shstplotype(iptype, h, 1);
  if (other > 0) {
    iptype = standard ? 1 : rose;
    shstplotype(iptype, other, 1);
  }
  if (standard) {
    map_box(xmin, xmax, ymin, ymax);
  } else {
    map_box(-ymax, ymax, -ymax, ymax);
  }
}

// The sides of an X-Y histogram frame (standard) in subplot isub: the
// frames of the left column (7 to 9) draw their right sides plain, those of
// the right column (10 to 12) their left sides, next to the histogram or the
// stereonet beside them; each keeps its annotations on its outer side.
// Roses keep all their labels.
BoxSides beside(int isub, bool standard) {
  BoxSides sides;
  if (!standard) return sides;
  if (isub >= 7 && isub <= 9) sides.right = SideText::kNone;
  if (isub >= 10 && isub <= 12) sides.left = SideText::kNone;
  return sides;
}

void draw_histogram(int h, int isub, int rose, bool standard) {
  int s = isub;
  ssubplot(s, 1);
  type_and_box(h, rose, standard);
  int hh = h;
  hstfrmplt(hh, beside(isub, standard));
  hstvalplt(hh);
}

// h with its area-weighted copy hw (iwtype 1 plunge, 2 dip) on one scale.
void draw_compensated(int h, int hw, int iwtype, int isub, int rose) {
  hstweight(hw, h, iwtype);
  if (fs_display_settings.lhstlist) {
    int a = hw, b = hw;
    hstwrite(iocom.iunout, a, b, 1);
  }
  int s = isub;
  ssubplot(s, 1);
  float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
  int hh = hw;
  ghstsize(xmin, xmax, ymin, ymax, hh);
  int h1 = h;
  shstyext(ymin, ymax, h1, 1);
  type_and_box(hw, rose, fs_display_settings.lhststd, h);
  hh = hw;
  hstfrmplt(hh, beside(isub, fs_display_settings.lhststd));
  hstvalplt(hh);
  h1 = h;
  hstvalplt(h1);
}

void list_histogram(int h) {
  if (!fs_display_settings.lhstlist) return;
  int a = h, b = h;
  hstwrite(iocom.iunout, a, b, 1);
}

void set_label5(int h, const std::string& text) {
  std::string lab;
  int ion = 0, ilab = 5;
  shstlabel(lab, ion, ilab, h, 3);
  lab = text;
  ilab = 5;
  shstlabel(lab, ion, ilab, h, 1);
}

// The plane sets of pass `pass` (1 or 2).
std::vector<int> plane_sets(int pass) {
  const int ipp = fs_display_settings.iplaneplt;
  if (ipp == 3) return {pass};
  if (ipp == 2) {
    std::vector<int> all;
    for (int p = 1; p <= fsblk1.nmultfs; ++p) all.push_back(p);
    return all;
  }
  return {fsblk1.iplactfs};
}

// One angle histogram of the plane columns col(p), drawn per pass.
void angle_block(const View& v, int h, const FArray1<int, 2>& col, const std::array<int, 2>& subs, int npass, int rose,
                 int hw) {
  for (int pass = 1; pass <= npass; ++pass) {
    hstclear(h);
    for (int p : plane_sets(pass)) {
      for (int i = v.ifirst; i <= v.ilast; ++i) {
        const float x = display_common::count_degrees(fsblk1.rfs(i, col(p)));
        hstadd(&x, 1, h);
      }
    }
    hstcompend(h);
    list_histogram(h);
    const int isub = subs[static_cast<std::size_t>(pass - 1)];
    if (hw > 0 && fs_display_settings.lhstcomp) {
      draw_compensated(h, hw, 2, isub, rose);
    } else {
      draw_histogram(h, isub, rose, fs_display_settings.lhststd);
    }
  }
}

void histograms(const View& v) {
  const Fsblk1& b = fsblk1;
  const FsDisplaySettings& s = fs_display_settings;
  const Qorhisblk& q = qorhisblk;
  const int a = v.answer;
  const bool slip = b.islipfs == 1;
  const bool sbs = side_by_side();
  const int npass = (sbs && (a == 300 || a == 301)) ? 2 : 1;

  // strike, dip, rake
  std::array<int, 2> sk{12, 12}, dp{11, 11}, rk{10, 10};
  if (a == 110 || a == 111 || a == 303) sk = {7, 7}, dp = {10, 10};
  if (a == 300 && sbs) sk = {9, 12}, dp = {8, 11}, rk = {7, 10};
  if (a == 300 || (!sbs && one_of(a, {101, 110, 111, 302, 303}))) {
    set_label5(q.ihstaz, "Strike");
    angle_block(v, q.ihstaz, v.jazi, sk, npass, 5, 0);
    set_label5(q.ihstdip, "Dip");
    angle_block(v, q.ihstdip, v.jdip, dp, npass, 3, q.ihstdipw);
  }
  if (slip && (a == 300 || (!sbs && one_of(a, {101, 302})))) angle_block(v, q.ihstrak, v.jrak, rk, npass, 2, 0);

  // slip trend and plunge
  if (slip && (a == 301 || (!sbs && one_of(a, {112, 302})))) {
    std::array<int, 2> tr{12, 12}, pl{11, 11};
    if (a == 112) tr = {7, 7}, pl = {10, 10};
    if (a == 302) tr = {9, 9}, pl = {8, 8};
    if (a == 301 && sbs) tr = {9, 12}, pl = {8, 11};
    set_label5(q.ihstaz, "Trend");
    set_label5(q.ihstpl, "Plunge");
    Fsblk1& w = fsblk1;
    for (int pass = 1; pass <= npass; ++pass) {
      hstclear(q.ihstaz);
      hstclear(q.ihstpl);
      for (int p : plane_sets(pass)) {
        sdr2ap(&w.rfs(v.ifirst, 10), &w.rfs(v.ifirst, 11), &w.rfs(v.ifirst, v.jazi(p)), &w.rfs(v.ifirst, v.jdip(p)),
               &w.rfs(v.ifirst, v.jrak(p)), v.ndisp);
        for (int i = v.ifirst; i <= v.ilast; ++i) {
          const float t = display_common::count_degrees(w.rfs(i, 10));
          hstadd(&t, 1, q.ihstaz);
          const float pv = display_common::count_degrees(w.rfs(i, 11));
          hstadd(&pv, 1, q.ihstpl);
        }
      }
      hstcompend(q.ihstaz);
      hstcompend(q.ihstpl);
      const std::size_t k = static_cast<std::size_t>(pass - 1);
      list_histogram(q.ihstaz);
      draw_histogram(q.ihstaz, tr[k], 3, s.lhststd);
      list_histogram(q.ihstpl);
      if (s.lhstcomp) {
        draw_compensated(q.ihstpl, q.ihstplw, 1, pl[k], 3);
      } else {
        draw_histogram(q.ihstpl, pl[k], 3, s.lhststd);
      }
    }
  }

  // coordinates
  if (a == 401 && b.nccfs >= 1 && b.nccfs <= 3 && !sbs) {
    const std::array<int, 3> hs{q.ihstx, q.ihsty, q.ihstz};
    const std::array<int, 3> subs{15, 14, 13};
    for (int k = 1; k <= b.nccfs; ++k) {
      const std::size_t kk = static_cast<std::size_t>(k - 1);
      const int h = hs[kk];
      hstclear(h);
      hstadd(&fsblk1.rfs(v.ifirst, b.jfsacol(b.ivccfs(k))), v.ndisp, h);
      hstcompend(h);
      draw_histogram(h, subs[kk], 1, true);
    }
  }
}

// ------------------------------------------------------------ Breddin, 400

// Box 1 on axes ix, iy in the current subplot, scaled from the axes' ranges
// with the subplot's own equal-scale switch; a box under another one leaves
// its top label to the box above.
BoxPlacement in_subplot(bool under_box) {
  BoxPlacement placed;
  placed.keep_equal_scales = true;
  if (under_box) placed.sides.top = SideText::kNoLabel;
  return placed;
}

void set_axis_label(int iaxis, const std::string& text) {
  std::string lab = text;
  s1axlabel(lab, iaxis, 1);
}

void breddin(const View& v) {
  const Fsblk1& b = fsblk1;
  const FsDisplaySettings& s = fs_display_settings;
  const int a = v.answer;
  if (!one_of(a, {200, 201}) || b.islipfs != 1 || side_by_side()) return;
  int isub = 21;
  ssubplot(isub, 1);
  std::string az;
  int nchar = 0;
  careafmp(az, nchar, 2, 9, s.azsh1);
  set_axis_label(9, "Strike relative to " + az.substr(0, static_cast<std::size_t>(std::max(nchar, 0))) + " North");
  set_axis_label(12, a == 200 ? "Rake" : "Rake Guide");
  box_on_axes(9, 12, in_subplot(false));
  int isymb0 = 0;
  ssymboltype(isymb0, 3);
  int nskip = 0;
  const std::vector<int> sets = s.iplaneplt == 2 ? plane_sets(1) : std::vector<int>{b.iplactfs};
  const float pi = anglerad.pi;
  for (int p : sets) {
    for (int i = v.ifirst; i <= v.ilast; ++i) {
      float x = b.rfs(i, v.jazi(p)) - rad(s.azsh1);
      modulr(&x, &x, anglerad.twopi, 1);
      int isymb = b.isymbfs(7, 1);
      if (x >= pi) {
        x -= pi;
        isymb = b.isymbfs(8, 1);
      }
      ssymboltype(isymb, 1);
      const float rake = b.rfs(i, v.jrak(p));
      float y = rake;
      if (a == 201) {
        const float cr = std::cos(rake);
        const float cd = std::cos(b.rfs(i, v.jdip(p)));
        if (cd == 0.0f) {
          out1x("skipped vertical plane");
          out1x("fault plane id = " + fmt_i(b.ifs(i, v.idcol), 6));
          ++nskip;
          continue;
        }
        y = panglerad(cr, std::sin(rake) / cd);
      }
      if (s.iplotidfs == 1) {
        ussymnb(&x, &y, &b.ifs(i, v.idcol), 1);
      } else {
        ussymbol(&x, &y, 1);
      }
    }
  }
  ssymboltype(isymb0, 1);
  int justif0 = 0;
  stextalign(justif0, 3);
  int j = -2;
  stextalign(j, 1);
  const int n = v.ndisp * static_cast<int>(sets.size()) - nskip;
  cmtext2(10.5f, 25.0f, "N = " + no_blanks(n));
  stextalign(justif0, 1);
}

void against_coordinate(const View& v) {
  const Fsblk1& b = fsblk1;
  const FsDisplaySettings& s = fs_display_settings;
  if (v.answer != 400 || s.icoordfs < 1 || side_by_side()) return;
  int isymb0 = 0;
  ssymboltype(isymb0, 3);
  int isymb = b.isymbfs(7, 1);
  ssymboltype(isymb, 1);
  const std::vector<int> sets = s.iplaneplt == 2 ? std::vector<int>{1, 2} : std::vector<int>{b.iplactfs};
  const int xaxis = 12 + s.icoordfs;
  const int xcol = b.jfsacol(b.ivccfs(s.icoordfs));
  set_axis_label(10, "Strike");
  set_axis_label(11, "Dip");
  int nbox = 2;
  if (b.islipfs == 1) {
    set_axis_label(12, "Rake");
    nbox = 3;
  }
  const std::array<int, 3> isubplt{15, 14, 13};
  const std::array<int, 3> ii01{10, 11, 12};
  for (int q = 1; q <= nbox; ++q) {
    const std::size_t k = static_cast<std::size_t>(q - 1);
    int isub = isubplt[k];
    ssubplot(isub, 1);
    box_on_axes(xaxis, ii01[k], in_subplot(q > 1));
    for (int p : sets) {
      const int ycol = q == 1 ? v.jazi(p) : q == 2 ? v.jdip(p) : v.jrak(p);
      const float* x = &b.rfs(v.ifirst, xcol);
      const float* y = &b.rfs(v.ifirst, ycol);
      if (s.iplotidfs == 1) {
        ussymnb(x, y, &b.ifs(v.ifirst, v.idcol), v.ndisp);
      } else {
        ussymbol(x, y, v.ndisp);
      }
    }
  }
  ssymboltype(isymb0, 1);
}

// ------------------------------------------------------------ listings

std::string f61(float x) { return " " + fmt_f(x, 6, 1); }

void list_faults() {
  const Fsblk1& b = fsblk1;
  const int p = b.iplactfs;
  const int ja = b.jfsacol(b.ivazi(p)), jd = b.jfsacol(b.ivdip(p)), jr = b.jfsacol(b.ivrak(p));
  if (b.islipfs == 1) {
    out1x(rule(20, '='));
    out1x("Active plane parameters");
    out1x(rule(20, '='));
    for (int i = 1; i <= b.nfs; ++i) {
      out1x("Fault & slip data no. " + fmt_i(i, 6));
      write_exact(iocom.iunout, " " + fmt_a("strike", 6) + " " + fmt_a("dip", 6) + " " + fmt_a("rake", 6));
      write_exact(iocom.iunout, f61(deg(b.rfs(i, ja))) + f61(deg(b.rfs(i, jd))) + f61(deg(b.rfs(i, jr))));
      out1x("Eg matrix");
      write_exact(iocom.iunout, " " + fmt_a("e1", 6) + " " + fmt_a("e2", 6) + " " + fmt_a("e3", 6));
      for (int r = 1; r <= 3; ++r)
        write_exact(iocom.iunout, f61(b.egfs(r, 1, i, p)) + f61(b.egfs(r, 2, i, p)) + f61(b.egfs(r, 3, i, p)));
      out1x(rule(20, '='));
    }
  } else if (b.iaddrfs == 1) {
    for (int i = 1; i <= b.nfs; ++i) {
      out1x("Fault data no. " + fmt_i(i, 6));
      out1x("strike    dip");
      write_exact(iocom.iunout, f61(deg(b.rfs(i, ja))) + f61(deg(b.rfs(i, jd))));
      out1x(rule(20, '='));
    }
  }
}

}  // namespace

void run_answer(View& v) {
  const bool lpage = checks(v);
  display_common::plot_file(v.answer, lpage, fs_display_settings.plotnamfs);
  if (lpage) {
    heading(v);
    stereonets(v);
  }
  beach_balls(v);
  if (lpage) {
    histograms(v);
    breddin(v);
    against_coordinate(v);
  }
  if (v.answer == 800) list_faults();
  if (v.answer == 801) {
    int ih1 = 1, ih2 = 1;
    hstwrite(iocom.iunout, ih1, ih2, 0);
  }
}

}  // namespace qor::fsdisplay_detail
