// commandfile -- command files: the answers of a run replayed from a file.
#pragma once

#include <string>

namespace qor {

// --- commandfile.cpp --------------------------------------------------------
// The command-file menu (main 5000): 5001 starts, 5002 ends, 5003 ends and
// makes irep 9999 (the caller quits); 99 or an empty answer returns.
//   Keeps: the unit and name of the active command file, so that a prompt
//   meeting its end can end it as 5002 does (none at start).
void altsio(int iunit, std::string& fname, int& irep, int mode);
void beginaltsi(int iunit, std::string& fname, int mode);
void endaltsi(int iunit, const std::string& fname, int mode);

// The active command file has no line left: end it as answer 5002 does.
void end_command_file_at_its_end();

// --- opef2.cpp --------------------------------------------------------------
// The plot settings file, in the current directory: read, and rewritten or
// replaced when it cannot be read, by every opening of a plot file.
inline constexpr const char* kPlotSettingsFile = "kolam7_ini.txt";

// File opening: opens iunit on a file, asking for its name when inter is 0.
//   fstatus "old", "new" or "unknown"; "unknown" (the plot file) replaces
//   only an earlier plot file, and a failure on any other existing file adds
//   "FILE EXISTS AND IS NOT A PLOT FILE".  A file opened "new" or "unknown"
//   never takes the settings file's name: a name whose last part is it, in
//   any folder; a name that lands on a file of that name through its links;
//   the settings file of its own folder or of the current one by any other
//   path (a hard link).  The open fails with "NAME KEPT FOR THE PLOT
//   SETTINGS", as the settings would replace the file at a plot opening in
//   that folder, and the question's default goes back to the name proposed
//   before the refused one; reading a file of that name ("old") is allowed.
//   inter 0: a name is asked (the chooser line at the keyboard, the name
//   prompt from a command file), a failure is reported and asked again; any
//   other inter: fname is opened as it is and a failure stops the run (exit
//   status 1).
void opef2(std::string& fname, std::string_view desc, int iunit, std::string_view fstatus, int inter);

}  // namespace qor
