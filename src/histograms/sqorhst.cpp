// sqorhst -- the program's standard set of 12 histograms and the record
// qorhisblk that names the histogram of each standard quantity.
//   Modes 4, 5: reset the store (shstall, switch 3), 12 histograms in use,
//   six passes of the common labels, then per quantity (table kStandardSet,
//   in its order) its number in qorhisblk, its x axis, the axis bins and x
//   label, and its own labels; then every histogram is cleared and gets
//   y-extremes method 1, style 11, type 1 and fill colour 3; the two
//   area-weighted ones fill colour 0.  Even modes: "HISTOGRAMS LAYOUT".
//   The weighted histograms share the axis of their source, as weighting
//   requires; axes 10 and 12 are used by none and keep the store's reset.
//   Writes: qorhisblk, blkhst8 (through the setters).
#include <array>
#include <string>
#include <string_view>

#include "histograms/histograms.hpp"
#include "histograms/hst_detail.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

Qorhisblk qorhisblk;

namespace {

using namespace hst_detail;

constexpr Ident kSqorhst{"sqorhst", "11.5", "2013-06-06"};

struct LabelSet {
  int ilab;
  std::string_view text;
  int on;
};

// One standard histogram.  shares: the quantity whose x axis it takes (no
// bins of its own), or null for an axis of its own number set from the
// bounds, bins, tic and label spacing (degrees for angles).
struct StandardHistogram {
  int Qorhisblk::*field;
  int ihst;
  int Qorhisblk::*shares;
  float xmin, xmax;
  int nbin, ntic, nlab;
  std::string_view xlabel;
  std::array<LabelSet, 4> labels;
};

constexpr LabelSet kNone{0, "", 0};

constexpr std::array<StandardHistogram, 12> kStandardSet = {{
    {&Qorhisblk::ihstr0, 1, nullptr, 0.0f, 1.0f, 100, 10, 5, "r0", {kNone, kNone, kNone, kNone}},
    {&Qorhisblk::ihstftm, 2, nullptr, 0.0f, 180.0f, 90, 5, 3, "Misfit angle", {kNone, kNone, kNone, kNone}},
    {&Qorhisblk::ihstftmav, 3, nullptr, 0.0f, 180.0f, 90, 5, 3, "Average misfit angle",
     {kNone, kNone, kNone, kNone}},
    {&Qorhisblk::ihstaz, 4, nullptr, 0.0f, 360.0f, 72, 6, 3, "Strike or Azimuth",
     {{{1, "East", 1}, {2, "North", 1}, kNone, kNone}}},
    {&Qorhisblk::ihstdip, 5, nullptr, 0.0f, 90.0f, 18, 2, 3, "Dip or Plunge",
     {{{1, "Horizontal", 1}, {4, "Down vertical", 1}, kNone, kNone}}},
    {&Qorhisblk::ihstdipw, 10, &Qorhisblk::ihstdip, 0.0f, 0.0f, 0, 0, 0, "",
     {{{5, "Dip or Plunge", 1}, {1, "Horizontal", 1}, {4, "Down vertical", 1}, {6, "TOP-UR", 0}}}},
    {&Qorhisblk::ihstpl, 11, nullptr, -90.0f, 90.0f, 36, 2, 3, "Plunge",
     {{{1, "Horizontal", 1}, {2, "Up vertical", 1}, {4, "Down vertical", 1}, kNone}}},
    {&Qorhisblk::ihstplw, 12, &Qorhisblk::ihstpl, 0.0f, 0.0f, 0, 0, 0, "",
     {{{5, "Plunge", 1}, {1, "Horizontal", 1}, {4, "Down vertical", 1}, {6, "TOP-UR", 0}}}},
    {&Qorhisblk::ihstrak, 6, nullptr, -180.0f, 180.0f, 72, 6, 3, "Rake",
     {{{1, "Strike Sinistral", 1}, {2, "Updip Reverse", 1}, {4, "Downdip Normal", 1}, kNone}}},
    {&Qorhisblk::ihstx, 7, nullptr, -180.0f, 180.0f, 72, 6, 3, "Longitude = X", {kNone, kNone, kNone, kNone}},
    {&Qorhisblk::ihsty, 8, nullptr, -90.0f, 90.0f, 36, 6, 3, "Latitude = Y", {kNone, kNone, kNone, kNone}},
    {&Qorhisblk::ihstz, 9, nullptr, 0.0f, 700.0f, 140, 10, 2, "Depth = Z", {kNone, kNone, kNone, kNone}},
}};

// The labels every histogram gets first, in this order.
constexpr std::array<LabelSet, 6> kCommonLabels = {{
    {1, "X", 0}, {2, "Y", 0}, {3, "-X", 0}, {4, "-Y", 0}, {7, "UL", 0}, {6, "TOP-UR", 1},
}};

void set_label(const LabelSet& l, int ihst) {
  std::string text(l.text);
  int ion = l.on;
  int ilab = l.ilab;
  shstlabel(text, ion, ilab, ihst, 1);
}

void lay_out(const StandardHistogram& h) {
  qorhisblk.*h.field = h.ihst;
  int ihst = h.ihst;
  int ix = h.shares == nullptr ? h.ihst : blkhst8.ixhst0(qorhisblk.*h.shares);
  shstxind(ix, ihst, 1);
  if (h.shares == nullptr) {
    float xmin = h.xmin;
    float xmax = h.xmax;
    int nbin = h.nbin;
    int ntic = h.ntic;
    int nlab = h.nlab;
    std::string xlabel(h.xlabel);
    shstxbin2(xmin, xmax, nbin, ntic, nlab, xlabel, ihst, 1);
  }
  for (const LabelSet& l : h.labels) {
    if (l.ilab != 0) set_label(l, h.ihst);
  }
}

void build(int mode) {
  submenuhead(kSqorhst);
  line("INITIALIZING QOR HISTOGRAMS");
  int imod = 3;
  shstall(imod, mode);
  int nb = kMaxHst;
  shstnb(nb, 1);
  for (const LabelSet& l : kCommonLabels) {
    for (int ih = 1; ih <= kMaxHst; ++ih) set_label(l, ih);
  }
  for (const StandardHistogram& h : kStandardSet) lay_out(h);
  for (int ih = 1; ih <= kMaxHst; ++ih) {
    hstclear(ih);
    int method = 1;
    shstyextype(method, ih, 1);
    int style = 11;
    shstplotstyle(style, ih, 1);
    int type = 1;
    shstplotype(type, ih, 1);
    int colour = 3;
    shstfillcolor(colour, ih, 1);
  }
  for (int ih : {qorhisblk.ihstdipw, qorhisblk.ihstplw}) {
    int colour = 0;
    shstfillcolor(colour, ih, 1);
  }
}

void layout_menu() {
  for (;;) {
    submenuhead(kSqorhst);
    line(rule(43));
    line("HISTOGRAMS LAYOUT");
    line(rule(43));
    line("modify histogram  .........10");
    line(rule(43));
    line("EXIT ......................99");
    menutail();
    const int ich = menu_choice();
    if (ich == 99) return;
    if (ich == 10) {
      int imod = 1;
      shstall(imod, 2);
    }
  }
}

}  // namespace

void sqorhst(int mode) {
  if (is_reset(mode)) build(mode);
  if (is_even(mode)) layout_menu();
}

}  // namespace qor
