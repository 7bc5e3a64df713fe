// fsnx1_nets -- the stereonets and the Mohr diagram of the one-tensor pages.
//   Fault net (subplot 3): great circles with slips of planes ip1..ip2, the
//     symbol pair of slips of plane set 1 for both planes.  Colour code 0 in
//     the current colours, 1 each plane in its colour icolornp(p) (ifs
//     column 2), both once on a shared page; 2 each fault in the colour of
//     its misfit class (ifs column 3), for every tensor; other codes no net.
//   Command 360: ifs(i, 2) := 4 for a misfit up to rvaluelevel(2), else 7,
//     lowered by one for each plot type k = 1 (slips and planes), 2 (poles),
//     3 (slips): well explained faults on the left net of row 4 - k, the
//     others on the right net; symbol pair k of plane set 1.
//   Axes net: corner labels "S1,S2,S3", file name, "ID = ", "r0 = ", then
//     S1, S2, S3 with their symbol pairs, the id beside them when asked.  On
//     a page shared by several tensors the frame is drawn with the first,
//     and the "ID = " and "r0 = " of each later one stand as rows beside the
//     net (net_rows, placed before the first tensor is drawn).
//   Mohr diagram: box 0..1 x 0..0.5 (-0.5..0.5 for a full one) with equal
//     scales, repmohr2(r0), the friction lines of s0 2 sin(phi) /
//     (1 + sin(phi)), 1 and s0frac (the first nfric of them, kept in
//     rs0line), then one circle (symbol type 0, left set) per fault and
//     plane at (normal stress, shear stress).  On a shared page the axes
//     and the friction lines are drawn with the first tensor, and each
//     tensor's circles, its r0 one under the others' (mohr_r0_rows) and its
//     points.
//   Reads: fsblk1, fsblk2, sttblk1, sttblk2, fsxsttblk, fsxsttparam1.
//   Writes: ifs column 2, fsxsttparam1.rs0line, stefram2 labels, dspaxbk,
//   the subplot transform of the Mohr diagram; colours are set back to the
//   saved ones after every coloured panel.
#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis.hpp"
#include "analysis/fsnx1_detail.hpp"
#include "faults/faults.hpp"
#include "misfit/misfit.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"
#include "tensors/tensors.hpp"

namespace qor {

namespace {

constexpr int kFaultNet = 3;
constexpr int kLegendLen = 35;
// The legends of 360: the baseline of the heading's fourth line lies 4.5
// half text heights under its first; letters reach 0.72 of their height
// over their baseline and 0.21 under it; the room kept, times the height.
constexpr float kHeadingLastLine = 4.5f;
constexpr float kAscent = 0.72f;
constexpr float kDescent = 0.21f;
constexpr float kLegendGap = 0.1f;
constexpr int kGreatCirclesAndSlips = 1;

void set_colour(void (*setter)(int&, int), int c) { setter(c, 1); }

// Fill and line colour (and the text colour when ids are written) := c.
void mark_colours(int c, bool text) {
  set_colour(sfillcolor, c);
  set_colour(slinecolor, c);
  if (text) set_colour(stextcolor, c);
}

void restore_colours(const Fsnx1Page& pg, bool text) {
  if (text) set_colour(stextcolor, pg.icoltext);
  set_colour(sfillcolor, pg.icolfill);
  set_colour(slinecolor, pg.icolline);
}

const float* fault_column(int j) { return fsblk1.rfs.column(j).data(); }
const int* int_column(int j) { return fsblk1.ifs.column(j).data(); }

void label(int k, const std::string& text) {
  std::string t = text;
  int on = 1, ilab = k;
  srepstereolabel1(t, on, ilab, 1);
}

// "ID = " and the identifier of tensor it in at most 4 characters.
std::string id_label(int it) {
  const Sttblk1& tb = sttblk1;
  std::string text(9, ' ');
  int nchar = 0;
  intg2char(text, nchar, 4, tb.istt(it, tb.jsttacol(tb.ividstt)));
  return "ID = " + text.substr(0, static_cast<std::size_t>(nchar));
}

// "r0 = " and r0 of tensor it with 2 decimals in at most 4 characters.
std::string r0_label(int it, int jr0) {
  std::string text(9, ' ');
  int nchar = 0;
  real2charf1(text, nchar, 2, 4, sttblk1.rstt(it, jr0));
  return "r0 = " + text.substr(0, static_cast<std::size_t>(nchar));
}

// The frame labels of the axes net of a tensor: its id and r0 labels.
void net_labels(const std::string& id, const std::string& r0) {
  label(4, "S1,S2,S3");
  label(6, sttblk2.finamstt);
  label(5, id);
  label(3, r0);
}

// The user box of the Mohr diagram in subplot isub (mohr_user_box), the
// subplot's place kept.
void mohr_box(int isub) {
  ssubplot(isub, 1);
  mohr_user_box();
}

}  // namespace

void fsnx1_fault_net(const Fsnx1Page& pg) {
  const Fsblk1& fb = fsblk1;
  const int code = fsxsttparam1.icolorcode;
  if (code < 0 || code > 2) return;
  if (code != 2 && !pg.once()) return;
  for (int p = pg.ip1; p <= pg.ip2; ++p) {
    int iptype = kGreatCirclesAndSlips;
    int isymb[2] = {fb.isymbfs(5, 1), fb.isymbfs(6, 1)};
    const float* strike = fault_column(pg.jazi(p));
    const float* dip = fault_column(pg.jdip(p));
    const float* rake = fault_column(pg.jrak(p));
    const int* id = int_column(pg.jid);
    if (code == 0) {
      spfsadri(iptype, kFaultNet, isymb, pg.iplotidfs, strike, dip, rake, id, fb.nfs, fsblk2.titlefs,
               fsblk2.finamfs, 1);
      continue;
    }
    if (code == 1) {
      for (int i = 1; i <= fb.nfs; ++i) fsblk1.ifs(i, 2) = fsxsttparam1.icolornp(p);
    }
    const int iopt = pg.iplotidfs == 1 ? 3 : 2;
    spfsadric(iptype, kFaultNet, isymb, iopt, strike, dip, rake, id, int_column(code == 1 ? 2 : 3), fb.nfs,
              fsblk2.titlefs, fsblk2.finamfs, 1);
  }
}

void fsnx1_split_nets(const Fsnx1Page& pg) {
  const Fsxsttparam1& c = fsxsttparam1;
  Fsblk1& fb = fsblk1;
  const float bound = c.rvaluelevel(2);
  for (int i = 1; i <= fb.nfs; ++i) {
    fb.ifs(i, 2) = fsxsttblk.rfsxstt(i, pg.it, fsxsttblk.kftm) <= bound ? 4 : 7;
  }
  int pair[2] = {4, 7};
  for (int k = 1; k <= 3; ++k) {
    --pair[0];
    --pair[1];
    for (int i = 1; i <= fb.nfs; ++i) --fb.ifs(i, 2);
    for (int p = pg.ip1; p <= pg.ip2; ++p) {
      if (c.icolorcode != 0) mark_colours(c.icolornp(p), false);
      int iptype = k;
      int isymb[2] = {fb.isymbfs(2 * k - 1, 1), fb.isymbfs(2 * k, 1)};
      spfsadris(iptype, pair, 2, isymb, pg.iplotidfs, fault_column(pg.jazi(p)), fault_column(pg.jdip(p)),
                fault_column(pg.jrak(p)), int_column(pg.jid), int_column(2), fb.nfs, fsblk2.titlefs,
                fsblk2.finamfs, 1);
    }
  }
  if (c.icolorcode != 0) {
    set_colour(sfillcolor, pg.icolfill);
    set_colour(slinecolor, pg.icolline);
  }
}

void fsnx1_split_legends(const Fsnx1Page& pg) {
  std::string value(9, ' ');
  int nchar = 0;
  real2charf1(value, nchar, 1, 9, fsxsttparam1.rvaluelevel(2));
  const std::string number = value.substr(0, static_cast<std::size_t>(nchar));
  const std::string name = trimmed(pg.name16);
  // Under the heading's last line (its fourth, at half the text height),
  // clear of the feet of its letters by a tenth of the text height, and so
  // over the nets' North labels.
  float h = 0.0f;
  stextsize(h, 3);
  const float s = 0.5f * h;
  const float y = kHeadingY - kHeadingLastLine * s - kDescent * s - kLegendGap * h - kAscent * h;
  int just = -2;
  stextalign(just, 1);
  cmtext2(6.5f, y, (name + " =< " + number).substr(0, kLegendLen));
  cmtext2(14.5f, y, (name + " > " + number).substr(0, kLegendLen));
}

std::vector<std::string> fsnx1_net_texts(const Fsnx1Page& pg) {
  std::vector<std::string> texts;
  for (int it = pg.it1; it <= pg.it2; ++it) {
    texts.push_back(id_label(it));
    texts.push_back(r0_label(it, pg.jr0));
  }
  return texts;
}

RowsLayout fsnx1_net_rows(const Fsnx1Page& pg, int isub) {
  const std::vector<std::string>& t = pg.shared.net_texts;
  ssubplot(isub, 1);
  net_labels(t[0], t[1]);
  return net_rows(std::vector<std::string>(t.begin() + 2, t.end()), 2, "tensors");
}

void fsnx1_axes_net(const Fsnx1Page& pg, int isub) {
  const Sttblk1& tb = sttblk1;
  ssubplot(isub, 1);
  if (!pg.superposed()) {
    const std::string idl = id_label(pg.it);  // in this order: their error blocks
    net_labels(idl, r0_label(pg.it, pg.jr0));
    repstereo();
  } else {
    const std::vector<std::string>& t = pg.shared.net_texts;
    const std::size_t k = 2 * static_cast<std::size_t>(pg.it - pg.it1);
    if (pg.once()) {
      net_labels(t[0], t[1]);
      repstereo();
    } else {
      // the rows of the tensors after the first, beside the net
      draw_row(pg.shared.net, k - 2, t[k]);
      draw_row(pg.shared.net, k - 1, t[k + 1]);
      if (k - 2 == pg.shared.net.at.size()) draw_more_row(pg.shared.net);
    }
  }
  int id = tb.istt(pg.it, tb.jsttacol(tb.ividstt));
  for (int k = 1; k <= 3; ++k) {
    int isymb = tb.isymbstt(2 * k - 1), isymba = tb.isymbstt(2 * k);
    sdspaxsymb(isymb, isymba, 1);
    const float az = tb.rstt(pg.it, pg.jazs(k));
    const float pl = tb.rstt(pg.it, pg.jpls(k));
    if (pg.iplotidstt == 1) {
      dspaxfapin(&az, &pl, &id, 1);
    } else {
      dspaxfapn(&az, &pl, 1);
    }
  }
}

RowsLayout fsnx1_mohr_rows(const Fsnx1Page& pg, int isub) {
  mohr_box(isub);
  std::vector<std::string> rows;
  for (std::size_t k = 1; k < pg.shared.net_texts.size(); k += 2) rows.push_back(pg.shared.net_texts[k]);
  return mohr_r0_rows(rows);
}

void fsnx1_mohr(const Fsnx1Page& pg, int isub) {
  const Fsxsttparam1& c = fsxsttparam1;
  const Fsxsttblk& t = fsxsttblk;
  const int n = fsblk1.nfs;
  mohr_box(isub);
  const float r0 = sttblk1.rstt(pg.it, pg.jr0);
  if (!pg.superposed()) {
    repmohr2(r0);
  } else {
    // one frame with every tensor's circles and r0 one under the other
    if (pg.once()) repmohr_axes();
    repmohr_circles(r0);
    const std::size_t k = static_cast<std::size_t>(pg.it - pg.it1);
    draw_row(pg.shared.mohr, k, pg.shared.net_texts[2 * k + 1]);
    if (k == pg.shared.mohr.at.size()) draw_more_row(pg.shared.mohr);
  }

  if (pg.nfric > 0) {
    Fsxsttparam1& w = fsxsttparam1;
    const float s = std::sin(pg.phirad);
    w.rs0line(1) = 2.0f * s / (1.0f + s);
    if (pg.nfric >= 2) w.rs0line(2) = 1.0f;
    if (pg.nfric >= 3) w.rs0line(3) = pg.s0frac;
    // the lines are the same for every tensor: once on a shared page
    if (pg.once()) s0line(pg.rmu, w.rs0line.data(), pg.nfric);
  }

  int itype = 0;
  ssymboltype(itype, 1);
  const int code = c.icolorcode;
  if (code < 0 || code > 2 || n < 1) return;
  const bool ids = pg.iplotidfs == 1;
  const int* id = int_column(pg.jid);
  int current = 0;
  if (code == 2) slinecolor(current, 3);
  for (int p = pg.ip1; p <= pg.ip2; ++p) {
    const std::vector<float> x = fsnx1_layer(pg.it, t.ksign(p));
    const std::vector<float> y = fsnx1_layer(pg.it, t.ktau(p));
    if (code == 1) mark_colours(c.icolornp(p), ids);
    if (code != 2) {
      if (ids) {
        ussymnb(x.data(), y.data(), id, n);
      } else {
        ussymbol(x.data(), y.data(), n);
      }
      continue;
    }
    for (int i = 1; i <= n; ++i) {
      const std::size_t k = static_cast<std::size_t>(i - 1);
      const int colour = fsblk1.ifs(i, 3);
      if (colour != current) {
        mark_colours(colour, ids);
        current = colour;
      }
      if (ids) {
        ussymnb(&x[k], &y[k], &id[k], 1);
      } else {
        ussymbol(&x[k], &y[k], 1);
      }
    }
  }
  if (code != 0) restore_colours(pg, ids);
}

}  // namespace qor
