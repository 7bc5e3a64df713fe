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

// Every opening of a plot file reads the settings file and rewrites it, or
// replaces it when its first line is no settings record: a file written
// under its name, or through another path or a link to it, would be lost at
// the next opening.  Only the files opened for writing are refused; every
// other name, and every read, opens exactly as before.
bool kept_for_settings(FileStatus status, const std::string& path) {
  return status != FileStatus::old_file && names_same_file(path, kPlotSettingsFile);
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
    const bool kept = !path.empty() && kept_for_settings(status, path);
    OpenResult r = path.empty() || kept ? OpenResult::failed : unit_open(iunit, path, status);
    if (r == OpenResult::ok) return;
    // Why the open failed, where the console can say it; nothing otherwise.
    const char* why = kept                        ? "NAME KEPT FOR THE PLOT SETTINGS"
                      : r == OpenResult::not_plot ? "FILE EXISTS AND IS NOT A PLOT FILE"
                                                  : nullptr;
    if (!ask) {
      errorhead(kOpef2);
      out1x("COULD NOT OPEN FILE " + fname);
      out1x("for unit = " + fmt_i(iunit, 4));
      if (why != nullptr) out1x(why);
      out1x("===> STOPPING EXECUTION");
      errortail00();
      orderly_stop(kExitError);
    }
    warninghead(kOpef2);
    out1x("COULD NOT OPEN FILE " + fname);
    if (why != nullptr) out1x(why);
    out1x("===> RETRYING");
    warningtail00();
  }
}

}  // namespace qor
