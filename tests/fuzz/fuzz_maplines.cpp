// fuzz_maplines -- libFuzzer target for the map line files and the map
// point files in-process: every input is one file read and drawn by the map
// line files command (types 1 to 6, clipped or not) or by the map point
// menu (its point file).
//   Byte 0 chooses the reader and clipping, byte 1 the box; the rest is the
//   file.  The pauses after warnings are off.  Checked besides the
//   sanitizers: every point reaching the plot device is finite, and the
//   line file unit is closed when the menu is left.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "maps/maps.hpp"
#include "math/math.hpp"
#include "platform/console.hpp"
#include "plot/draw.hpp"
#include "shell/iocom.hpp"
#include "support/test_console.hpp"

namespace {

using qor::test::run_to_stop;
using qor::test::TestConsole;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_maplines: %s\n", what);
  std::abort();
}

void finite(const float* x, const float* y, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) fail("a point that is not finite");
}

class CheckingSink : public qor::DeviceSink {
 public:
  void line(const float* x, const float* y, int n) override { finite(x, y, n); }
  void polygon(const float* x, const float* y, int n, const qor::PolygonPath&) override { finite(x, y, n); }
  void plot(float x, float y, int) override { finite(&x, &y, 1); }
  void text(float x, float y, std::string_view) override { finite(&x, &y, 1); }
};

struct Setup {
  TestConsole tc;
  CheckingSink sink;
  std::string dir;
  Setup() {
    qor::iocom.ipause = 0;
    qor::trigoset();
    qor::set_device_sink(&sink);
    qor::iocom.iplotopen = 1;
    qor::scm2de();
    int isub = 1;
    qor::ssubplot(isub, 1);
    float xcm0 = 10, ycm0 = 10, xx = 10, xy = 0, yx = 0, yy = 10;
    qor::sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 1);
    qor::plt2blk.ncolor = 12;
    qor::projtype.iproj = 15;
    float b[4] = {};
    qor::contours1(b[0], b[1], b[2], b[3], 5);
    bool lp = true;
    qor::mappoint(lp, 5);
    char tmpl[] = "/tmp/qorfzmap.XXXXXX";
    const char* d = mkdtemp(tmpl);
    if (d == nullptr) std::abort();
    dir = d;
  }
};

// Boxes: ordinary, across 180 degrees, the whole turn, empty.
constexpr float kBoxes[4][4] = {
    {-12, 0, 50, 57}, {170, -170, -10, 10}, {-180, 180, -90, 90}, {5, 5, 0, 0}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setup s;
  if (size < 2) return 0;
  const int reader = data[0] % 7;  // 0..5 line file types 1..6, 6 point file
  const bool clip = (data[0] / 7) % 2 == 0;
  const float* box = kBoxes[data[1] % 4];
  const std::string in = s.dir + "/in.txt";
  {
    std::ofstream f(in, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data + 2), static_cast<std::streamsize>(size - 2));
  }
  s.tc.clear();
  if (reader < 6) {
    std::string kb = "10\n" + std::string(clip ? "1" : "0") + "\n" + std::to_string(reader + 1) +
                     "\n" + in + "\n99\n";
    s.tc.set_keyboard(kb);
    float b[4] = {box[0], box[1], box[2], box[3]};
    (void)run_to_stop([&] { qor::contours1(b[0], b[1], b[2], b[3], 1); });
    if (qor::unit_is_open(2)) fail("the line file is left open");
  } else {
    s.tc.set_keyboard("200\n" + in + "\n99\n99\n1000\n99\n99\n99\n99\n");
    bool lp = clip;
    (void)run_to_stop([&] { qor::mappoint(lp, 0); });
  }
  qor::close_all_units();
  return 0;
}
