// runinfo -- the record runinfo2com, its constructor, the run-information
// code, the routine stack and the run-information lines of files.
#include "shell/runinfo.hpp"

#include <string>

#include "platform/numtext.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

// This single record is shared by every routine below: the routine stack, the info code, the
// command number and the system fields.
Runinfo2com runinfo2com;

namespace {

constexpr Ident kSwpinfo{"swpinfo", " 1.0", "2012-04-24"};
constexpr Ident kWriteruninfo2{"writeruninf", " 2.1", "2012-04-24"};

constexpr int kMinCode = 0;
constexpr int kMaxCode = 3;
// A run-information line is built in a text of this many characters.
constexpr std::size_t kInfoLineLen = 60;

// 1X, A, 1X, I4 -- the lines of the routine-stack blocks.
std::string label_i4(std::string_view label, int v) { return std::string(label) + " " + fmt_i(v, 4); }

// The menu codes match what writeruninfo2 writes. Codes 0 and 1 add the user and host line, and
// codes 0 and 2 add the command line.
void swpinfo_menu(int icode) {
  submenuhead(kSwpinfo);
  out1x(rule(43));
  out1x("   RUN INFORMATION TO WRITE AND PLOT");
  out1x(rule(43));
  out1x("run info code current value = " + fmt_i(icode, 5));
  out1x("date+user+host+os+hardw+main+subr+cmnd...0");
  out1x("date+user+host+os+hardw+main+subr     ...1");
  out1x("date          +os+hardw+main+subr+cmnd...2");
  out1x("date          +os+hardw+main+subr     ...3");
  menutail();
}

void swpinfo_ask(int& icode) {
  swpinfo_menu(icode);
  int ierr = 0;
  // icode is both the value and the default, so an empty answer keeps the current code. Answers
  // outside 0 to 3 are rejected and asked again.
  inintegvindef(icode, "run info code", icode, kMinCode, kMaxCode, ierr);
}

// A code outside 0..3 is reported and becomes 0.
void swpinfo_check(int& icode) {
  if (icode >= kMinCode && icode <= kMaxCode) return;
  warninghead(kSwpinfo);
  out1x("RUN INFO CODE OUT OF RANGE:");
  out1x(" run info code = " + fmt_i(icode, 5));
  out1x(" min = " + fmt_i(kMinCode, 5));
  out1x(" max = " + fmt_i(kMaxCode, 5));
  out1x("==> RESET run info code = " + fmt_i(0, 5));
  warningtail00();
  icode = 0;
}

// One run-information line: built in 60 characters, then trimmed.
void info_line(int iunit, const std::string& text) {
  // text_cut keeps at most 60 characters, so the tail of a longer line is dropped before trimming.
  write_1x(iunit, trimmed(std::string_view(text).substr(0, text_cut(text, kInfoLineLen))));
}

}  // namespace

// Level 1 takes the main program, and levels 2 up to kMaxRoutLevel are blanked. The command number
// becomes 0, and swpinfo mode 5 sets infocode to 0. ssubinfo2 and writeruninfo2 rely on level 1
// being set here.
void smaininfo2(std::string_view progname, std::string_view progvers, std::string_view progdate) {
  Runinfo2com& r = runinfo2com;
  r.routlevel = 1;
  r.routname(1) = padded(progname, kRoutNameLen);
  r.routvers(1) = padded(progvers, kRoutVersLen);
  r.routdate(1) = padded(progdate, kRoutDateLen);
  for (int k = 2; k <= kMaxRoutLevel; ++k) {
    r.routname(k) = padded("", kRoutNameLen);
    r.routvers(k) = padded("", kRoutVersLen);
    r.routdate(k) = padded("", kRoutDateLen);
  }
  r.cmndnumb = 0;
  int scratch = 0;
  // Mode 5 ignores the value it receives; scratch only receives the 0 that is also stored in
  // infocode.
  swpinfo(scratch, 5);
  username(r.usernam);
  hostname(r.hostnam);
  osversion(r.osname);
  hardinfo(r.cpuname);
}

// inter picks the starting code and whether it is checked or asked. Mode 0 checks the caller's
// code and then asks. Mode 1 only checks. Mode 2 asks, starting from infocode. Mode 3 copies
// infocode. Mode 4 asks, starting from 0. Mode 5 sets 0. Every one of these stores its result in
// infocode, while an unknown inter only warns.
void swpinfo(int& icode, int inter) {
  switch (inter) {
    case 0:
      swpinfo_check(icode);
      swpinfo_ask(icode);
      break;
    case 1:
      swpinfo_check(icode);
      break;
    case 2:
      icode = runinfo2com.infocode;
      swpinfo_ask(icode);
      break;
    case 3:
      icode = runinfo2com.infocode;
      break;
    case 4:
      icode = 0;
      swpinfo_ask(icode);
      break;
    case 5:
      icode = 0;
      submenuhead(kSwpinfo);
      out1x("INITIALISING RUN INFO");
      break;
    default:
      no_action_warning(kSwpinfo, {"inter = " + fmt_i(inter, 5)});
      return;
  }
  runinfo2com.infocode = icode;
}

// The level is raised before the range test, so a call past kMaxRoutLevel is still counted. For
// example, with the main program at level 1, the first call registers at level 2.
void ssubinfo2(std::string_view routnam, std::string_view routvers, std::string_view routdate) {
  Runinfo2com& r = runinfo2com;
  ++r.routlevel;
  if (r.routlevel >= 1 && r.routlevel <= kMaxRoutLevel) {
    r.routname(r.routlevel) = padded(routnam, kRoutNameLen);
    r.routvers(r.routlevel) = padded(routvers, kRoutVersLen);
    r.routdate(r.routlevel) = padded(routdate, kRoutDateLen);
    return;
  }
  // Counted all the same, so that the matching exit brings the level back.
  warninghead(routnam, routvers, routdate);
  out1x(label_i4("Current routine level =", r.routlevel));
  out1x(label_i4("Can store up to level =", kMaxRoutLevel));
  out1x("=> Subroutine information not registered");
  warningtail00();
}

// The level never drops below 1, which keeps the main program's entry. A call at level 1 or below
// gives an error block and leaves the level as it is.
void ssubexitinfo(std::string_view routnam, std::string_view routvers, std::string_view routdate) {
  Runinfo2com& r = runinfo2com;
  if (r.routlevel > 1) {
    --r.routlevel;
    return;
  }
  errorhead(routnam, routvers, routdate);
  out1x(label_i4("Current routine level =", r.routlevel));
  out1x("Cannot decrease subroutine level");
  errortail00();
}

void scmndinfo(int icmd) { runinfo2com.cmndnumb = icmd; }

// The date and time are taken at each call, not at the start of the run. infocode chooses the
// optional lines.
void writeruninfo2(int iunit) {
  Runinfo2com& r = runinfo2com;
  c10date(r.rundate);
  c8time(r.runtime);
  const int code = r.infocode;
  info_line(iunit, "Run on " + r.rundate + " at " + r.runtime);
  if (code == 0 || code == 1) info_line(iunit, "By " + trimmed(r.usernam) + " on " + trimmed(r.hostnam));
  info_line(iunit, "System : " + trimmed(r.osname) + " " + trimmed(r.cpuname));
  if (r.routlevel < 1) {
    errorhead(kWriteruninfo2);
    out1x(label_i4("Current routine level =", r.routlevel));
    out1x(label_i4("Can store up to level =", kMaxRoutLevel));
    out1x("=> No program information");
    errortail00();
    info_line(iunit, "*** program information ERROR : routine level < 1 ***");
    return;
  }
  info_line(iunit, "Main program : " + trimmed(r.routname(1)) + " v" + trimmed(r.routvers(1)) + " on " +
                       r.routdate(1));
  // Lines are written only for levels that were stored. For example, routlevel 3 gives Subroutine
  // 1 and Subroutine 2.
  const int last = r.routlevel < kMaxRoutLevel ? r.routlevel : kMaxRoutLevel;
  for (int k = 2; k <= last; ++k) {
    // The subroutine's number is its level minus one: the first registered
    // routine is "Subroutine 1".
    const char d = fmt_i(k - 1, 4).back();
    info_line(iunit, std::string("Subroutine ") + d + " : " + trimmed(r.routname(k)) + " v" +
                         trimmed(r.routvers(k)) + " on " + r.routdate(k));
  }
  // The two lines go to the console and also to the file. On the file they are written whole, not
  // through info_line.
  if (r.routlevel > kMaxRoutLevel) {
    const std::string l1 = label_i4("Current subroutine level     =", r.routlevel - 1);
    const std::string l2 = label_i4("Information only up to level =", kMaxRoutLevel - 1);
    warninghead(kWriteruninfo2);
    out1x(l1);
    out1x(l2);
    warningtail00();
    write_1x(iunit, l1);
    write_1x(iunit, l2);
  }
  // This line appears only for codes 0 and 2. It carries the number last set by scmndinfo.
  if (code == 0 || code == 2) info_line(iunit, " Command = " + trimmed(fmt_i(r.cmndnumb, 4)));
}

}  // namespace qor
