// display_common -- the common settings answers, the plot-file step and the
// page heading start of the fault and tensor displays.
//   Reads: iocom.iplotopen.
//   Writes: the plot file, the subplot and text justification in force; the
//   settings the answers' own menus change.
#include "displays/display_common.hpp"

#include "histograms/histograms.hpp"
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

int heading_start(int answer, std::string_view kind, std::string_view typnam, std::string_view finam,
                  std::string_view title, int n) {
  int justif0 = 0;
  stextalign(justif0, 3);
  int isub = 16;
  ssubplot(isub, 1);
  int j = -3;
  stextalign(j, 1);
  scmndinfo(answer);
  cmplotruninfo2(19.0f, 28.0f);
  j = -1;
  stextalign(j, 1);
  cmplotdatainfo0(kind, typnam, finam, title, n, 2.0f, 28.0f, 0);
  return justif0;
}

}  // namespace qor::display_common
