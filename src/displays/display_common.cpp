// display_common -- the common settings answers, the plot-file step and the
// page heading start of the fault and tensor displays.
//   Reads: iocom.iplotopen.
//   Writes: the plot file, the subplot and text justification in force; the
//   settings the answers' own menus change.
#include "displays/display_common.hpp"

#include <cmath>

#include "histograms/histograms.hpp"
#include "math/math.hpp"
#include "plot/axes.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"
#include "stereo/stereo.hpp"

namespace qor::display_common {

bool settings_answer(int answer) {
  switch (answer) {
    case 11: sqorplot(0); break;
    case 12: splotparam2(2); break;
    case 14: snaxis(2); break;
    case 31: {
      int iproj = 0;
      sspro(iproj, 2);
      break;
    }
    case 32: {
      int imod = 1;
      shstall(imod, 2);
      break;
    }
    default: return false;
  }
  return true;
}

void plot_file(int answer, bool page, std::string& plotfile) {
  if (answer == 20) {
    plend();
  } else if (iocom.iplotopen == 1 && page) {
    newpage();
  } else if (answer == 10 || page) {
    plinit(plotfile, 2, 50);
  }
}

int heading_start(int answer, const HeadingData& data, std::span<const RowArea> beside) {
  scmndinfo(answer);
  page_heading(RunColumn::kRight, &data, nullptr, beside);
  int justif0 = 0;
  stextalign(justif0, 3);
  return justif0;
}

namespace {

// The grid that data angles are given on, and how far from it a counted
// angle may be to be taken as lying on it.  The worst round trip of an angle
// up to 360 degrees through float radians is below 5e-5 degree; a thousandth
// of a degree less the snap width keeps any two grid values apart.
constexpr double kGridDeg = 1.0e-3;
constexpr double kSnapDeg = 1.0e-4;

}  // namespace

float count_degrees(float radians) {
  const float d = deg(radians);
  // the distance to the grid measured in double: the float degrees carry the
  // error of a second rounding
  const double dd = static_cast<double>(radians) * (180.0 / 3.14159265358979323846);
  const double grid = std::nearbyint(dd / kGridDeg) * kGridDeg;
  if (std::fabs(dd - grid) <= kSnapDeg) return static_cast<float>(grid) + 0.0f;
  return d;
}

}  // namespace qor::display_common
