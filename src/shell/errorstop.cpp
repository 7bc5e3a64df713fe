// errorstop -- the stop questions that close an error block: errorstop by
// severity, errortail01 with the question whether to stop.
#include <string>

#include "platform/stop.hpp"
#include "shell/blocks.hpp"
#include "shell/face.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

// Does not return: the run ends with kExitError.
[[noreturn]] void stop_after_error() { orderly_stop(kExitError); }

}  // namespace

// Any nonzero igrav takes the grave branch. For example, igrav 2 gets the sorry face and the
// default Yes, just as 1 does.
void errortail01(int igrav) {
  bool stop;
  if (igrav == 0) {
    err1x("RECOVERABLE ERROR ====> CAN RESUME EXECUTION");
    stop = false;
  } else {
    sorryface();
    err1x("UNRECOVERABLE ERROR =====> QUITTING ADVISED");
    stop = true;
  }
  int ierr = 0;
  // The answer comes from iunerrin, which stays the keyboard during a command file, so replayed
  // answers cannot decide a stop.
  inlogicdef2(stop, "STOP", stop, iocom.iunerrin, iocom.iunerrout, ierr);
  if (stop) {
    err1x("EXECUTION STOPPED AFTER ERROR");
    err1x(rule(43, '*'));
    stop_after_error();
  }
  if (igrav == 0) {
    err1x("RESUMING EXECUTION");
  } else {
    err1x("ENTERING THE TWILIGHT ZONE OF COMPUTING !");
    err1x("THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE");
  }
  // The pause comes only on the path that goes on; a stop leaves without reading anything more.
  pause_for_return();
  err1x(rule(43, '*'));
}

// Unlike errortail01, case 0 asks whether to resume with default Yes, and case 2 never reads an
// answer.
void errorstop(int igrav) {
  int ierr = 0;
  switch (igrav) {
    case 0: {
      err1x("RECOVERABLE ERROR ==> RESUMING EXECUTION ADVISED");
      bool resume = true;
      inlogicdef2(resume, "RESUME", resume, iocom.iunerrin, iocom.iunerrout, ierr);
      if (resume) {
        err1x("RESUMING EXECUTION");
        return;
      }
      err1x("EXECUTION STOPPED BY USER");
      err1x("AFTER RECOVERABLE ERROR");
      err1x(rule(50, '*'));
      stop_after_error();
    }
    case 1: {
      sorryface();
      err1x("UNRECOVERABLE ERROR ==> QUITTING ADVISED");
      bool stop = true;
      inlogicdef2(stop, "STOP  ", stop, iocom.iunerrin, iocom.iunerrout, ierr);
      if (stop) {
        err1x("EXECUTION STOPPED BY USER");
        err1x("AFTER UNRECOVERABLE ERROR");
        err1x("Copying the above information");
        err1x("and sending it to the program author");
        err1x("might be helpful");
        err1x(rule(50, '*'));
        stop_after_error();
      }
      err1x("ENTERING THE TWILIGHT ZONE OF COMPUTING !");
      err1x("THE VALIDITY OF WHAT FOLLOWS IS QUESTIONABLE");
      err1x("RESUMING EXECUTION");
      return;
    }
    case 2:
      sorryface();
      err1x("UNRECOVERABLE ERROR");
      err1x("EXECUTION STOPPED BY PROGRAM");
      err1x("Copying the above information");
      err1x("and sending it to the program author");
      err1x("might be helpful");
      err1x(rule(50, '*'));
      stop_after_error();
    // Negative values, or values above 2, print nothing and ask nothing.
    default:
      return;
  }
}

}  // namespace qor
