// psfile -- the one PostScript plot file: opening (plinit), pages (newpage,
// intnewpage), closing (plend, intplend, psend) and the stop hook that
// finishes an open file at every stop.
//   Page break, all types: gsave showpage / %%End Page / grestore / %%Page:.
//   Trailer, types 1 and 2: showpage / %%End Page / %%Trailer / %%Pages: n /
//   %%EOF.  Type 3: %%PageTrailer / %%Trailer / the four terminate calls /
//   %%EOF.  A landscape file undoes the sheet's turn after each page comment
//   (psfile::page_upright) and turns the sheet back before each break, not
//   before the trailer: its pages upright, the last page's frame left
//   upright for what is placed in place of the trailer (an overlay).
//   Reads: psparams.   Writes: iocom.iplotopen (the only writer), psparams.
#include <string>
#include <string_view>

#include "platform/console.hpp"
#include "platform/stop.hpp"
#include "plot/device.hpp"
#include "plot/draw.hpp"
#include "plot/psfile_detail.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

Psparams psparams;

const FArray1<std::string, 3> cpstype = [] {
  FArray1<std::string, 3> t;
  t(1) = padded("Compressed", 20);
  t(2) = padded("NeWS", 20);
  t(3) = padded("Illustrator v.2 = 88", 20);
  return t;
}();

namespace {

constexpr Ident kPlinit{"plinit", " 6.1", "14-05-2010"};
constexpr Ident kPlend{"plend", " 6.0", "17-03-2009"};
constexpr Ident kIntplend{"plend", " 5.0", "20-03-2009"};
constexpr Ident kNewpage{"newpage", " 6.0", "17-03-2009"};

// The lines of the close's error block: a write on the plot file failed.
constexpr std::string_view kWriteError = "ERROR WHILE WRITING FILE";
constexpr std::string_view kIncomplete = "====> OUTPUT FILE IS INCOMPLETE";

// Every stop finishes an open plot file with its trailer, without dialogue;
// a file not written whole is said so, as its close would.
void finish_on_stop() {
  if (iocom.iplotopen != 1) return;
  const std::string name = unit_name(psparams.ipsunit);
  const bool whole = psend();
  iocom.iplotopen = 0;
  if (!whole) report_failed_write_at_stop({kWriteError, name, kIncomplete});
}

}  // namespace

void plinit(std::string& fname, int imode, int width) {
  if (iocom.iplotopen == 1) {
    warninghead(kPlinit);
    out1x("Plot file or window is already opened");
    out1x("==> appending to current plot file/window");
    warningtail00();
    return;
  }
  add_stop_hook(finish_on_stop);
  intplinit(fname, imode, width);
  iocom.iplotopen = 1;
  splotparam2(imode == 2 || imode == 3 ? 7 : 5);
}

void plend() {
  if (iocom.iplotopen == 1) {
    intplend();
    iocom.iplotopen = 0;
    return;
  }
  warninghead(kPlend);
  out1x("The plot window or file is already closed");
  warningtail00();
}

void intplend() {
  submenuhead(kIntplend);
  if (level_on(2)) out1x("Ready to close the PostScript plot file");
  std::string ignored;
  int ierr = 0;
  inchar1(ignored, padded("CR = Return to close the PostScript file", 45), ierr);
  const std::string name = unit_name(psparams.ipsunit);
  if (psend()) {
    out1x("The PostScript plot file is closed");
  } else {
    errorhead(kIntplend);
    out1x(kWriteError);
    out1x(name);
    out1x(kIncomplete);
    errortail00();
  }
  menutail();
}

bool psend() {
  psstrokepath();
  // No turn back here: the trailer draws nothing, and an overlay put in its
  // place must draw in the last page's upright frame (see page_turned_back).
  if (psparams.ipstype == 3) {
    psfile::line("%%PageTrailer");
    psfile::line("%%Trailer");
    psfile::line("Adobe_Illustrator881 /terminate get exec");
    psfile::line("Adobe_customcolor /terminate get exec");
    psfile::line("Adobe_cshow /terminate get exec");
    psfile::line("Adobe_packedarray /terminate get exec");
    psfile::line("%%EOF");
  } else {
    psfile::line("showpage");
    psfile::line("%%End Page");
    psfile::line("%%Trailer");
    psfile::line("%%Pages: " + psfile::field_i(psparams.ipspage, 3));
    psfile::line("%%EOF");
  }
  return unit_close(psparams.ipsunit);
}

void newpage() {
  submenuhead(kNewpage);
  out1x("IT IS SUGGESTED TO CLEAR THE PLOT");
  out1x("You can:");
  out1x("clear the window / add a page to the file ..0");
  out1x("close the window / file and open a new one .1");
  out1x("append to the current window / file ........2");
  menutail();
  int choice = 0;
  int ierr = 0;
  inintegvindef(choice, padded("your choice", 20), 0, 0, 2, ierr);
  if (choice == 0) {
    intnewpage();
  } else if (choice == 1) {
    plend();
    std::string next = "Next_plot";
    plinit(next, 2, 20);
  }
}

void intnewpage() {
  psstrokepath();
  psfile::page_turned_back();
  psfile::line("gsave showpage");
  psfile::line("%%End Page");
  psfile::line("grestore");
  psparams.ipspage += 1;
  psfile::line(psfile::page_comment(psparams.ipspage));
  psfile::page_upright();
}

}  // namespace qor
