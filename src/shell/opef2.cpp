// opef2 -- every file of the program is opened here.
#include <string>

#include "platform/console.hpp"
#include "platform/numtext.hpp"
#include "platform/stop.hpp"
#include "shell/blocks.hpp"
#include "shell/commandfile.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kOpef2{"opef2", " 3.8", "24-08-2005"};

FileStatus status_of(std::string_view fstatus) {
  const std::string s = trimmed(fstatus);
  if (s == "new" || s == "NEW") return FileStatus::new_file;
  // The one file opened "unknown" is the plot file: it replaces an earlier
  // plot file of its name, never a data or command file given by mistake.
  if (s == "unknown" || s == "UNKNOWN") return FileStatus::replace_plot;
  return FileStatus::old_file;
}


}  // namespace

void opef2(std::string& fname, std::string_view desc, int iunit, std::string_view fstatus, int inter) {
  // Only 0 asks; any other value opens the given name and stops on failure
  // (retrying the same name for ever would never end).
  const bool ask = inter == 0;
  const FileStatus status = status_of(fstatus);
  for (;;) {
    const std::string tdesc = trimmed(desc);
    submenuhead(kOpef2);
    out1x("OPENING " + tdesc + " FILE");
    menutail();
    const std::string name_prompt = padded(tdesc + " file name", 40);
    if (ask) {
      // On a console the file chooser is a question: its line, then the
      // name, with the current name as the default.
      if (iocom.iunin == kKeyboardUnit) out1x("Choose " + trimmed(name_prompt));
      int ierr = 0;
      std::string chosen = fname;
      inchardef(chosen, name_prompt, fname, ierr);
      fname = rtrim(chosen);
    }
    unit_close(iunit);
    const std::string path = stripped(fname);
    OpenResult r = path.empty() ? OpenResult::failed : unit_open(iunit, path, status);
    if (r == OpenResult::ok) return;
    const char* kNotPlot = "FILE EXISTS AND IS NOT A PLOT FILE";
    if (!ask) {
      errorhead(kOpef2);
      out1x("COULD NOT OPEN FILE " + fname);
      out1x("for unit = " + fmt_i(iunit, 4));
      if (r == OpenResult::not_plot) out1x(kNotPlot);
      out1x("===> STOPPING EXECUTION");
      errortail00();
      orderly_stop(kExitError);
    }
    warninghead(kOpef2);
    out1x("COULD NOT OPEN FILE " + fname);
    if (r == OpenResult::not_plot) out1x(kNotPlot);
    out1x("===> RETRYING");
    warningtail00();
  }
}

}  // namespace qor
