// Stand-ins for commands not built yet: the plot file, the plot attributes
// and the colour table.  At start-up each prints its head and its
// initialisation line; chosen as a command it prints a warning that the
// command is not available yet and changes nothing.  The real routines
// replace this file.
#include <string_view>

#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"

namespace qor {

namespace {

constexpr Ident kScolortable{"scolortable", " 1.3", "10-05-2009"};
constexpr Ident kPlinit{"plinit", " 6.1", "14-05-2010"};
constexpr Ident kPlend{"plend", " 6.0", "17-03-2009"};
constexpr Ident kSplotparam2{"splotparam2", " 6.0", "14-05-2010"};

}  // namespace

// The colour table's start-up lines are those of the real reset; no table
// is kept yet.  Its menu (even modes) is not available.
void scolortable(int mode) {
  if (mode == 4 || mode == 5) {
    standin_init(kScolortable, "INITIALIZING COLOR TABLE:");
    out1x("0   -> BKG = WHITE");
    out1x("1   -> FRG = BLACK");
    out1x("2-4 -> RGB COLORS");
    out1x("5-7 -> CMY COLORS");
  }
  if (mode % 2 == 0) standin_warning(kScolortable);
}

void plinit(std::string&, int) { standin_warning(kPlinit); }

void plend() { standin_warning(kPlend); }

void splotparam2(int) { standin_warning(kSplotparam2); }

// No plot file is opened yet: the device entries reach whatever sink a test
// installed and otherwise draw nothing.
namespace {
DeviceSink* g_sink = nullptr;
}  // namespace

DeviceSink* set_device_sink(DeviceSink* sink) {
  DeviceSink* old = g_sink;
  g_sink = sink;
  return old;
}

void deline(const float* xde, const float* yde, int n) {
  if (g_sink != nullptr && n >= 1) g_sink->line(xde, yde, n);
}
void depolygon(const float* xde, const float* yde, int n) {
  if (g_sink != nullptr && n >= 1) g_sink->polygon(xde, yde, n);
}
void deplot(float xde, float yde, int ipen) {
  if (g_sink != nullptr) g_sink->plot(xde, yde, ipen);
}
void detext2(float xde, float yde, std::string_view text) {
  if (g_sink != nullptr) g_sink->text(xde, yde, text);
}

}  // namespace qor
