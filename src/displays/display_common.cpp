// display_common -- the plot-file step and the page heading start of the
// fault and tensor displays.
//   Reads: iocom.iplotopen.
//   Writes: the plot file, the subplot and text justification in force.
#include "displays/display_common.hpp"

#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "shell/iocom.hpp"
#include "shell/runinfo.hpp"

namespace qor::display_common {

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
