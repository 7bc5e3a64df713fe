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

// Every opening of a plot file reads the settings file of the current
// folder and rewrites it, or replaces it when its first line is no settings
// record: a file written under its name in any folder would be lost at the
// first plot opening of a later run there, and one written through another
// path or a link to a settings file would be lost the same way.  A file
// opened for writing is therefore refused when
//   - the last part of its name is the settings file's, in any folder, there
//     or not ("sub/NAME", "/abs/dir/NAME", "./NAME", "DIR/../NAME", a link
//     of that name wherever it points);
//   - it lands, through its symbolic links, on a file of that name;
//   - it is, by another name, the settings file of the folder it lands in or
//     of the current folder (a hard link).
// Left exactly as before: every read ("old"); a name that only contains the
// settings file's ("my_kolam7_ini.txt") or differs from it in case
// ("KOLAM7_INI.TXT", another file on this file system); a name ending in '/',
// which names a folder and fails to open as any folder's name does.
bool kept_for_settings(FileStatus status, const std::string& path) {
  if (status == FileStatus::old_file) return false;
  if (base_name(path) == kPlotSettingsFile) return true;
  const std::string place = landing_place(path);
  if (!place.empty()) {
    const std::string folder = place.substr(0, place.rfind('/') + 1);
    if (place.substr(folder.size()) == kPlotSettingsFile) return true;
    if (names_same_file(path, folder + kPlotSettingsFile)) return true;
  }
  return names_same_file(path, kPlotSettingsFile);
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
    // The question's default: what a refused settings name gives back.
    const std::string proposed = fname;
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
    // A refused settings name is no proposal: Return at the next question
    // takes the name proposed before it, not the refused one again (which,
    // at output level 1, shows no default to warn of it).  A name that
    // failed for any other reason stays the default, as before.
    if (kept) fname = proposed;
  }
}

}  // namespace qor
