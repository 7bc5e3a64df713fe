// usbax6, usbax5 -- a framed box in user units of the current subplot: each
// side a plain line or an annotated axis (cmaxis11, cmaxis01), and the mark
// lines x = 0, y = 0.
//   The tick angle T = s t 90 degrees keeps ticks, annotations and labels
//   outside the box: t is -1 when exactly one pair of bounds is reversed
//   (xumax < xumin or yumax < yumin), s is -1 when the user-to-cm matrix
//   mirrors (negative determinant).  Sides in drawing order: y = yumax
//   (+T), y = yumin (-T), x = xumin (+T), x = xumax (-T); itop governs the
//   side at the larger y, ibottom the smaller, ileft the smaller x, iright
//   the larger.  The sides' texts (BoxSides) go with the sides in the same
//   way: an annotated side writes what its SideText keeps, a plain side
//   stays plain unless its SideText asks for the label alone.
//   Reads: the current subplot's transform.   Writes: the plot.
//   Reports: none of their own.
#include <climits>
#include <string_view>

#include "math/math.hpp"
#include "platform/farray.hpp"
#include "plot/axes.hpp"

namespace qor {

namespace {

struct Axis {
  float wau1, wau2, waud;
  std::string_view walab;
  int nawdig;
  float walas;
  int nsub;
  int nlabintk;
};

void plain(float xa, float ya, float xb, float yb) {
  const float x[2] = {xa, xb};
  const float y[2] = {ya, yb};
  usline(x, y, 2);
}

// The box with its annotated sides drawn by cmaxis11 (every11) or cmaxis01;
// sides says what each side writes (cmaxis11 only).
void framed_box(bool every11, float xumin, float xumax, float yumin, float yumax, const Axis& ax,
                const Axis& ay, int imark, int itop, int ibottom, int ileft, int iright,
                const BoxSides& sides) {
  // Only the sign of the determinant counts: the user-to-cm matrix and the
  // user-to-device one (28.35 times it) share it.
  FArray1<float, 2> orig;
  Mat2 mat;
  splotunits(orig, mat, 1, 3);
  float det = 0.0f;
  detm22(det, mat);
  const float s = det >= 0.0f ? 1.0f : -1.0f;

  int state = 0;
  if (xumax >= xumin && yumax >= yumin) {
    state = 1;
  } else if (xumax <= xumin && yumax >= yumin) {
    state = 2;
  } else if (xumax >= xumin && yumax <= yumin) {
    state = 3;
  } else {
    state = 4;
  }
  const float t = state == 1 || state == 4 ? 1.0f : -1.0f;
  const float tang = s * t * 90.0f;
  const bool ydirect = state == 1 || state == 2;
  const bool xdirect = state == 1 || state == 3;

  auto side = [&](int border, SideText what, float xa, float ya, float xb, float yb, float angle,
                  const Axis& a, int iside) {
    const bool ticked = border != 0 && (what == SideText::kAll || what == SideText::kNoLabel);
    const bool labelled = what == SideText::kLabelOnly || (border != 0 && what == SideText::kAll);
    if (!ticked && !labelled) {
      plain(xa, ya, xb, yb);
      return;
    }
    float xu[2] = {xa, xb};
    float yu[2] = {ya, yb};
    float xc[2] = {0.0f, 0.0f};
    float yc[2] = {0.0f, 0.0f};
    us2cm(xc, yc, xu, yu, 2);
    if (!every11) {
      cmaxis01(xc[0], yc[0], xc[1], yc[1], angle, a.nsub, a.wau1, a.wau2, a.waud, a.nawdig,
               a.walas, iside, a.walab);
    } else if (ticked && labelled) {
      cmaxis11(xc[0], yc[0], xc[1], yc[1], angle, a.nsub, a.nlabintk, a.wau1, a.wau2, a.waud,
               a.nawdig, a.walas, iside, a.walab);
    } else {
      cmaxis11_parts(xc[0], yc[0], xc[1], yc[1], angle, a.nsub, a.nlabintk, a.wau1, a.wau2, a.waud,
                     a.nawdig, a.walas, iside, a.walab, ticked, labelled);
    }
  };
  side(ydirect ? itop : ibottom, ydirect ? sides.top : sides.bottom, xumin, yumax, xumax, yumax, tang,
       ax, 2);
  side(ydirect ? ibottom : itop, ydirect ? sides.bottom : sides.top, xumin, yumin, xumax, yumin, -tang,
       ax, 2);
  side(xdirect ? ileft : iright, xdirect ? sides.left : sides.right, xumin, yumin, xumin, yumax, tang,
       ay, 1);
  side(xdirect ? iright : ileft, xdirect ? sides.right : sides.left, xumax, yumin, xumax, yumax, -tang,
       ay, 1);

  if (imark == 1) {
    if (xumin < 0.0f && xumax > 0.0f) plain(0.0f, yumin, 0.0f, yumax);
    if (yumin < 0.0f && yumax > 0.0f) plain(xumin, 0.0f, xumax, 0.0f);
  }
}

}  // namespace

void usbax6(float xumin, float xumax, float yumin, float yumax, float xwau1, float xwau2,
            float xwaud, std::string_view xwalab, int xnawdig, float xwalas, int xnasubint,
            int xnlabintk, float ywau1, float ywau2, float ywaud, std::string_view ywalab,
            int ynawdig, float ywalas, int ynasubint, int ynlabintk, int imark, int itop,
            int ibottom, int ileft, int iright, const BoxSides& sides) {
  const Axis ax{xwau1, xwau2, xwaud, xwalab, xnawdig, xwalas, xnasubint, xnlabintk};
  const Axis ay{ywau1, ywau2, ywaud, ywalab, ynawdig, ywalas, ynasubint, ynlabintk};
  framed_box(true, xumin, xumax, yumin, yumax, ax, ay, imark, itop, ibottom, ileft, iright, sides);
}

void usbax5(float xumin, float xumax, float yumin, float yumax, float xwau1, float xwau2,
            float xwaud, std::string_view xwalab, int xnawdig, float xwalas, int xnsubtic,
            float ywau1, float ywau2, float ywaud, std::string_view ywalab, int ynawdig,
            float ywalas, int ynsubtic, int imark, int itop, int ibottom, int ileft, int iright) {
  // subticks between two ticks + 1 = subintervals
  auto intervals = [](int nsubtic) { return nsubtic < INT_MAX ? nsubtic + 1 : INT_MAX; };
  const Axis ax{xwau1, xwau2, xwaud, xwalab, xnawdig, xwalas, intervals(xnsubtic), 1};
  const Axis ay{ywau1, ywau2, ywaud, ywalab, ynawdig, ywalas, intervals(ynsubtic), 1};
  framed_box(false, xumin, xumax, yumin, yumax, ax, ay, imark, itop, ibottom, ileft, iright, BoxSides{});
}

}  // namespace qor
