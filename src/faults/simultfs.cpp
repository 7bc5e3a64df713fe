// simultfs -- the active plane set of the fault data set: which of the two
// planes of a datum (nodal, conjugate, or measured and rotated) one-plane
// commands use.  Checks, lists and changes iplactfs within 1..nmultfs; never
// changes the type.
//   Reads: fsblk1.nmultfs, fsblk2.fsfsnam, iocom.   Writes: fsblk1.iplactfs.
//   Reports: warning for a plane outside 1..nmultfs (modes 0 and 1) and for
//   a plane count other than 1 or 2 while listing.
#include <string>

#include "faults/faults.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kSimultfs{"simultfs", "1.5", "2013-04-12"};

// The name of plane set p.  Only sets 1 and 2 have one: with no data loaded
// (active plane 0) the listing shows a blank name.
std::string plane_name(int p) {
  if (p < 1 || p > 2) return std::string(kFsTypNamLen, ' ');
  return padded(fsblk2.fsfsnam(p), kFsTypNamLen);
}

void plane_header() { write_exact(iocom.iunout, "  " + fmt_a("name", 4) + fmt_x(19) + fmt_a("index", 5)); }

void plane_line(int p) { write_exact(iocom.iunout, "  " + plane_name(p) + " " + fmt_i(p, 2)); }

// Modes 0 and 1 (and codes outside the table): the plane must lie in
// 1..nmultfs; the upper bound is tested first, so with no planes it is 0.
void check_plane(int& iplane) {
  const int nmult = fsblk1.nmultfs;
  if (iplane <= nmult && iplane >= 1) return;
  warninghead(kSimultfs);
  out1x("trying to set active plane = " + fmt_i(iplane, 2));
  if (iplane > nmult) {
    out1x("max = " + fmt_i(nmult, 2));
    iplane = nmult;
  } else {
    out1x("min = 1");
    iplane = 1;
  }
  out1x("===> RESET active plane = " + fmt_i(iplane, 2));
  warningtail00();
}

}  // namespace

void simultfs(int& iplane, int inter) {
  Fsblk1& b = fsblk1;

  // 1. Start value.
  switch (inter) {
    case 2: case 3: case 10:
      iplane = b.iplactfs;
      break;
    case 4: case 5:
      iplane = 1;
      submenuhead(kSimultfs);
      out1x("INITIALIZING ACTIVE PLANE TO: " + fmt_i(iplane, 2));
      menutail();
      break;
    default:
      check_plane(iplane);
      break;
  }

  // 2. Odd modes store and return.
  if (inter % 2 != 0) {
    b.iplactfs = iplane;
    return;
  }

  // 3. Even modes: list and, except in mode 10, the menu.
  const bool list_only = inter == 10;
  const std::string dashes43(43, '-');
  int ierr = 0;
  for (;;) {
    if (!list_only) {
      submenuhead(kSimultfs);
      out1x(dashes43);
      out1x("SETTING ACTIVE FAULT PLANE");
      out1x(dashes43);
    }
    out1x("Active fault plane:");
    plane_header();
    plane_line(iplane);
    if (b.nmultfs != 1 && b.nmultfs != 2) {
      warninghead(kSimultfs);
      out1x("UNEXPECTED NB OF FAULT PLANE PER DATA");
      out1x("number of planes = " + fmt_i(b.nmultfs, 2));
      warningtail00();
    }
    if (!list_only) out1x(rule(30));
    out1x("Available fault planes: " + fmt_i(b.nmultfs, 2));
    if (list_only) return;

    plane_header();
    for (int k = 1; k <= b.nmultfs; ++k) plane_line(k);
    out1x(dashes43);
    out1x("CHANGE ACTIVE PLANE ......100");
    out1x("EXIT ......................99");
    menutail();
    const int idef = 99;
    int ians = idef;
    inintegdef(ians, "your choice", idef, ierr);
    if (ians == 100) {
      inintegvindef(iplane, "index of active plane", iplane, 1, b.nmultfs, ierr);
    } else if (ians == 99) {
      b.iplactfs = iplane;
      return;
    }
  }
}

}  // namespace qor
