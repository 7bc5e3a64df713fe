// lines -- the plot buffer and the line, polygon, pen and text primitives.
//   Points reach the device layer through pltbuff1, chunk by chunk: chunk k
//   holds points 500(k-1)+1 .. min(500k+1, n), so consecutive chunks share a
//   point and no allocation is ever needed.  The conversion to device points
//   is made in place in the buffer.  A polyline's chunks are stroked one by
//   one; a polygon's chunks make one path, closed after the last.
//   Reads: the current subplot's transforms.   Writes: pltbuff1.
#include <string>

#include "platform/numtext.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

Pltbuff1 pltbuff1;

namespace {

constexpr Ident kBuffer2{"buffer2", " 2.3", "16-03-2009"};
constexpr Ident kUspolygon{"uspolygon", " 3.1", "16-03-2009"};
constexpr Ident kCmpolygon{"cmpolygon", " 3.1", "16-03-2009"};

// Free-format integer as the messages write it: 12 columns.
std::string i12(int v) { return fmt_i(v, 12); }

// us2de or cm2de, used in place on the plot buffer.
using Convert = void (*)(float*, float*, const float*, const float*, int);

void polyline(const float* x, const float* y, int n, Convert convert) {
  float* xb = pltbuff1.xdevbuff.data();
  float* yb = pltbuff1.ydevbuff.data();
  int is = 1;
  do {
    int nout = 0;
    buffer2(xb, yb, kPlotBuffSize, nout, x, y, n, is);
    convert(xb, yb, xb, yb, nout);
    if (nout >= 1) deline(xb, yb, nout);
  } while (is < n);
}

// The polygon is one path: its chunks reach the device one after another,
// and the last one closes, fills and outlines it.
void polygon(const float* x, const float* y, int n, Convert convert, const Ident& id,
             bool fill_only) {
  float* xb = pltbuff1.xdevbuff.data();
  float* yb = pltbuff1.ydevbuff.data();
  int is = 1;
  bool first = true;
  for (;;) {
    int nout = 0;
    buffer2(xb, yb, kPlotBuffSize, nout, x, y, n, is);
    convert(xb, yb, xb, yb, nout);
    const bool last = is >= n;
    if (nout >= 1) depolygon(xb, yb, nout, PolygonPath{first, last, fill_only});
    if (last) return;
    first = false;
    warninghead(id);
    out1x("Polygone vertices =" + i12(n));
    out1x("Plot buffer size  =" + i12(kPlotBuffSize));
    out1x("==> Decomposing in smaller polygons");
    warningtail00();
  }
}

}  // namespace

void buffer2(float* xbuf, float* ybuf, int nmax, int& nout, const float* x, const float* y,
             int nx, int& is) {
  if (is > nx) {
    errorhead(kBuffer2);
    out1x("is = " + i12(is) + "  > nx =" + i12(nx));
    out1x("attempt to read past array");
    errortail00();
    nout = 0;
    return;
  }
  // is + nmax - 1 computed without passing the int range
  int last = (nx - is < nmax - 1) ? nx : is + nmax - 1;
  nout = last - is + 1;
  for (int k = 0; k < nout; ++k) {
    xbuf[k] = x[is - 1 + k];
    ybuf[k] = y[is - 1 + k];
  }
  is = last;
}

void usline(const float* x, const float* y, int n) { polyline(x, y, n, us2de); }
void cmline(const float* xcm, const float* ycm, int n) { polyline(xcm, ycm, n, cm2de); }

void uspolygon(const float* x, const float* y, int n) {
  polygon(x, y, n, us2de, kUspolygon, false);
}
void cmpolygon(const float* xcm, const float* ycm, int n) {
  polygon(xcm, ycm, n, cm2de, kCmpolygon, false);
}
void uspolygon_fill_only(const float* x, const float* y, int n) {
  polygon(x, y, n, us2de, kUspolygon, true);
}

void usplot(float x, float y, int ipen) {
  float xde = 0.0f, yde = 0.0f;
  us2de(&xde, &yde, &x, &y, 1);
  deplot(xde, yde, ipen);
}

void ustext2(float x, float y, std::string_view text) {
  float xde = 0.0f, yde = 0.0f;
  us2de(&xde, &yde, &x, &y, 1);
  detext2(xde, yde, text);
}

void cmtext2(float xcm, float ycm, std::string_view text) {
  float xde = 0.0f, yde = 0.0f;
  cm2de(&xde, &yde, &xcm, &ycm, 1);
  detext2(xde, yde, text);
}

}  // namespace qor
