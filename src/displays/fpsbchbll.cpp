// fpsbchbll -- beach balls of fault-plane solutions, twenty to a page (the
// fault display's beach-ball command), with its own menu: plot file,
// placement of the first net, plot attributes, projection, axis symbols,
// run.  The caller hands over the angles of both nodal planes of each datum
// and its label; the routine reads no data set.
//
//   Page layout: nets in four columns of five, filled from the bottom of
//   the first column up; net k (1..20) of a page has its centre at
//   (xcm0 + 3 xx c, ycm0 + 3 yy r) cm, c = (k-1) div 5, r = (k-1) mod 5,
//   the placement matrix as the net's scale; label at user (0, -1.2).
//   Per datum: frame, label, both great circles, the P, B, T axes of
//   plane 1, then those of plane 2 (fsadr2steff with friction angle 0),
//   each axis drawn with its own symbol pair (standard down, alternate up).
//
//   Persistent settings (start-up: mode 5): the plot file name, the axis
//   symbol size, the P, B, T symbol pairs, the placement of the first net.
//   Reads: iocom.   Writes: runinfo2com (stack; code during a run), the
//   plot attributes (saved at entry or opening, put back at exit when the
//   plot file is open), subplot isubplot's transform, dspaxbk, dspgcbk,
//   stefram2 (reset at entry).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "displays/displays.hpp"
#include "math/math.hpp"
#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"
#include "stereo/stereo.hpp"

namespace qor {

namespace {

constexpr Ident kFpsbchbll{"fpsbchbll", " 8.0", "2012-04-27"};

constexpr int kPerPage = 20;
constexpr int kPerColumn = 5;
constexpr int kPageTextLen = 35;  // the page texts and the symbol prompts
constexpr int kNameShown = 20;    // characters of the plot file name in the menu
constexpr float kTextHeight = 0.4f;
constexpr float kLabelY = -1.2f;
constexpr float kRunX = kHeadingCentreX, kRunY = kHeadingY;  // the run lines as on every page
constexpr float kPageX = 2.0f, kPageY = 28.0f;
constexpr int kGreatCirclePoints = 40;

// Settings kept for the whole run.
struct Settings {
  std::string plfile;       // plot file name ["fps_bb.ps"]
  float symbsize = 0.0f;    // axis symbol size, cm [0.3]
  int ipbtsymb[3][2] = {};  // P, B, T: (standard, alternate) [(1,-1) (4,-4) (3,-3)]
  // placement of the lower-left net: paper position of user (0, 0), cm, and
  // cm per user unit [4, 4; 1.5 0; 0 1.5]
  float xcm0 = 0.0f, ycm0 = 0.0f, xx = 0.0f, xy = 0.0f, yx = 0.0f, yy = 0.0f;
};
Settings settings;

// The caller's attributes, saved at entry or at the opening of the file.
struct Saved {
  float symbsize = 0.0f;
  float textheight = 0.0f;
  int justif = 0;
};

void init_settings() {
  settings.plfile = "fps_bb.ps";
  settings.symbsize = 0.3f;
  const int pairs[3][2] = {{1, -1}, {4, -4}, {3, -3}};
  for (int m = 0; m < 3; ++m)
    for (int k = 0; k < 2; ++k) settings.ipbtsymb[m][k] = pairs[m][k];
  settings.xcm0 = 4.0f;
  settings.ycm0 = 4.0f;
  settings.xx = 1.5f;
  settings.xy = 0.0f;
  settings.yx = 0.0f;
  settings.yy = 1.5f;
}

void save_attributes(Saved& s) {
  ssymbolsize(s.symbsize, 3);
  stextsize(s.textheight, 3);
  stextalign(s.justif, 3);
}

void restore_attributes(Saved& s) {
  ssymbolsize(s.symbsize, 1);
  stextsize(s.textheight, 1);
  stextalign(s.justif, 1);
}

// An integer as its digits, no blanks.
std::string digits(int iv) {
  std::string c(kPageTextLen, ' ');
  int n = 0;
  intg2char(c, n, kPageTextLen, iv);
  return c.substr(0, static_cast<std::size_t>(n));
}

void menu_body(int nmax, int ndata, bool lrad) {
  const std::string dash43(43, '-'), dash32(32, '-');
  out1x(dash43);
  out1x("SET UP:");
  out1x(dash32);
  out1x("DATA:");
  out1x("maximum nb of data = " + fmt_i(nmax, 6));
  out1x("current nb of data = " + fmt_i(ndata, 6));
  out1x(std::string("angles in radians  : ") + (lrad ? "T" : "F"));
  out1x(dash32);
  out1x("PLOT:");
  out1x("plot file name: " + padded(settings.plfile, kNameShown));
  out1x("open plot file  ..............10");
  out1x("scaling ......................11");
  out1x("plot parameters ..............12");
  out1x("close file = end plot ........20");
  out1x("stereo type..................300");
  out1x("symbol types ................310");
  out1x(dash43);
  out1x("RUN = PLOT FPS .............1000");
  out1x("EXIT .........................99");
  menutail();
}

void placement(int isubplot) {
  int isub = isubplot;
  ssubplot(isub, 1);
  const std::string eq31(31, '=');
  out1x(eq31);
  out1x(" SCALING FOR LOWER LEFT STEREO ");
  out1x(eq31);
  sus2cm1(settings.xcm0, settings.ycm0, settings.xx, settings.xy, settings.yx, settings.yy, 2);
}

void axis_symbols() {
  static constexpr std::string_view kVexpl[3] = {"choose symbols for P", "choose symbols for B",
                                                 "choose symbols for T"};
  const std::string colons(43, ':');
  for (int m = 0; m < 3; ++m) {
    out1x(colons);
    out1x(padded(kVexpl[m], kPageTextLen));
    out1x(colons);
    sdspaxsymb(settings.ipbtsymb[m][0], settings.ipbtsymb[m][1], 200);
  }
}

// One net: datum i (0-based) at paper centre (x, y).
void draw_datum(std::span<const float> azd1, std::span<const float> dipd1,
                std::span<const float> rakd1, std::span<const float> azd2,
                std::span<const float> dipd2, std::span<const float> rakd2,
                std::span<const std::string> label0, std::size_t i, bool lrad, float x, float y) {
  float xcm0 = x, ycm0 = y, xx = settings.xx, xy = settings.xy, yx = settings.yx, yy = settings.yy;
  sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
  repstereo();
  ustext2(0.0f, kLabelY, label0[i]);

  float azr[2] = {azd1[i], azd2[i]};
  float dipr[2] = {dipd1[i], dipd2[i]};
  float rakr[2] = {rakd1[i], rakd2[i]};
  if (!lrad) {
    for (int j = 0; j < 2; ++j) {
      azr[j] = rad(azr[j]);
      dipr[j] = rad(dipr[j]);
      rakr[j] = rad(rakr[j]);
    }
  }
  dspgcfadn(azr, dipr, 2);
  for (int j = 0; j < 2; ++j) {
    float azsr[3], plsr[3];
    fsadr2steff(azsr, plsr, azr[j], dipr[j], rakr[j], 0.0f);
    for (int m = 0; m < 3; ++m) {
      sdspaxsymb(settings.ipbtsymb[m][0], settings.ipbtsymb[m][1], 1);
      dspaxfapn2(&azsr[m], &plsr[m], 1);
    }
  }
}

void run(std::span<const float> azd1, std::span<const float> dipd1, std::span<const float> rakd1,
         std::span<const float> azd2, std::span<const float> dipd2, std::span<const float> rakd2,
         std::span<const std::string> label0, int ndata, int isubplot, bool lrad) {
  // The pages leave out the command number: codes 0 and 2 become 1 and 3
  // for the run.
  int icode0 = 0;
  swpinfo(icode0, 3);
  if (icode0 % 2 == 0) {
    int icode = icode0 + 1;
    swpinfo(icode, 1);
  }
  int ifill = 1;
  sfillstyle(ifill, 5);
  int np = kGreatCirclePoints;
  sdspgc(np, 1);
  int isub = isubplot;
  ssubplot(isub, 1);

  const int npage = ndata / kPerPage + (ndata % kPerPage != 0 ? 1 : 0);
  for (int p = 1; p <= npage; ++p) {
    if (p > 1) newpage();
    float s = settings.symbsize, h = kTextHeight, a = 0.0f;
    ssymbolsize(s, 1);
    stextsize(h, 1);
    stextangle(a, 1);
    const int first = (p - 1) * kPerPage + 1;
    const int last = p == npage ? ndata : p * kPerPage;

    int j = -2;
    stextalign(j, 1);
    cmplotruninfo2(kRunX, kRunY);

    j = -1;
    stextalign(j, 1);
    const std::string page = padded("Page " + digits(p) + "/" + digits(npage), kPageTextLen);
    out1x("PLOTTING " + page);
    cmplotcharinfo2(page, 1, kPageX, kPageY, 0);
    const std::string data = padded("Data " + digits(first) + " -> " + digits(last), kPageTextLen);
    out1x(data);
    cmplotcharinfo2(data, 2, kPageX, kPageY, 0);

    j = -6;
    stextalign(j, 1);
    for (int i = first; i <= last; ++i) {
      const int k = i - first + 1;
      const int c = (k - 1) / kPerColumn, r = (k - 1) % kPerColumn;
      const float x = settings.xcm0 + 3.0f * settings.xx * static_cast<float>(c);
      const float y = settings.ycm0 + 3.0f * settings.yy * static_cast<float>(r);
      draw_datum(azd1, dipd1, rakd1, azd2, dipd2, rakd2, label0, static_cast<std::size_t>(i - 1),
                 lrad, x, y);
    }
  }
  swpinfo(icode0, 1);
}

}  // namespace

void fpsbchbll(std::span<const float> azd1, std::span<const float> dipd1,
               std::span<const float> rakd1, std::span<const float> azd2,
               std::span<const float> dipd2, std::span<const float> rakd2,
               std::span<const std::string> label0, int nmax, int ndata, int isubplot, int ideg,
               int inter) {
  ssubinfo2(kFpsbchbll);
  if (inter == 4 || inter == 5) {
    submenuhead(kFpsbchbll);
    out1x("INITIALIZING FPS PLOT PARAMETERS");
    init_settings();
    ssubexitinfo(kFpsbchbll);
    return;
  }
#ifdef QOR_BOUNDS_CHECK
  // The caller keeps ndata within nmax and nmax within its arrays.
  const std::size_t n = static_cast<std::size_t>(nmax);
  if (ndata < 0 || ndata > nmax || nmax < 0 || azd1.size() < n || dipd1.size() < n ||
      rakd1.size() < n || azd2.size() < n || dipd2.size() < n || rakd2.size() < n ||
      label0.size() < n) {
    std::fprintf(stderr, "fpsbchbll: ndata %d, nmax %d outside the arrays\n", ndata, nmax);
    std::abort();
  }
#endif

  srepstereo0(5);
  const bool lrad = ideg != 1;
  Saved saved;
  if (iocom.iplotopen == 1) save_attributes(saved);

  for (;;) {
    submenuhead(kFpsbchbll);
    if (level_on(2)) menu_body(nmax, ndata, lrad);
    int ichoice = 99, ierr = 0;
    inintegdef(ichoice, "your choice", 99, ierr);

    if (ichoice == 11) {
      placement(isubplot);
    } else if (ichoice == 12) {
      splotparam2(0);
    } else if (ichoice == 300) {
      int iproj = 0;
      sspro(iproj, 2);
    } else if (ichoice == 310) {
      axis_symbols();
    }

    if (ichoice == 20) {
      plend();
    } else if (ichoice == 1000 && iocom.iplotopen == 1) {
      newpage();
    } else if (ichoice == 10 && iocom.iplotopen == 1) {
      plinit(settings.plfile, 2, 50);
    } else if ((ichoice == 10 || ichoice == 1000) && iocom.iplotopen == 0) {
      plinit(settings.plfile, 2, 50);
      save_attributes(saved);
    } else if (ichoice == 99) {
      if (iocom.iplotopen == 1) restore_attributes(saved);
      ssubexitinfo(kFpsbchbll);
      return;
    }
    if (ichoice == 1000) run(azd1, dipd1, rakd1, azd2, dipd2, rakd2, label0, ndata, isubplot, lrad);
  }
}

}  // namespace qor
