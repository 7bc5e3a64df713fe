// page_cut -- the line an analysis page cut short by a stop gets (see
// page_cut.hpp).
//   Reads: iocom.iplotopen.  Writes: the plot file (at a stop only); the
//   text justification, angle and height are put back.
#include "analysis/page_cut.hpp"

#include <algorithm>
#include <utility>

#include "platform/stop.hpp"
#include "plot/draw.hpp"
#include "shell/iocom.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

// The foot of the page, centred: below the lowest axis labels of every
// analysis page (about 2.1 cm up), at most at the default text height, so
// that a larger one set for the page keeps the line in that band and
// within the page's width.
constexpr float kLineX = kHeadingCentreX;
constexpr float kLineY = 1.0f;
constexpr float kMaxHeight = 0.5f;

PageCutAtStop* g_page = nullptr;  // the page being drawn, when it counts

std::string count_text(int n) {
  std::string s(11, ' ');
  int nchar = 0;
  intg2char(s, nchar, 11, n);
  return s.substr(0, static_cast<std::size_t>(nchar));
}

void write_line_on_stop() {
  if (g_page == nullptr || iocom.iplotopen != 1) return;
  int just = 0;
  stextalign(just, 3);
  float angle = 0.0f;
  stextangle(angle, 3);
  int centre = kJustCentre;
  stextalign(centre, 1);
  float upright = 0.0f;
  stextangle(upright, 1);
  float height = 0.0f;
  stextsize(height, 3);
  float line_height = std::min(height, kMaxHeight);
  stextsize(line_height, 1);
  cmtext2(kLineX, kLineY, g_page->line());
  stextsize(height, 1);
  stextangle(angle, 1);
  stextalign(just, 1);
}

}  // namespace

PageCutAtStop::PageCutAtStop(int total, std::string what)
    : total_(total), what_(std::move(what)), outer_(g_page) {
  add_stop_hook(write_line_on_stop, StopStage::kFinishPage);
  g_page = this;
}

PageCutAtStop::~PageCutAtStop() { g_page = outer_; }

std::string PageCutAtStop::line() const {
  return "PAGE INTERRUPTED: " + count_text(drawn_) + " OF " + count_text(total_) + " " + what_ + " DRAWN";
}

}  // namespace qor
