// output_visit -- the output file of a data output command (fault data,
// stress tensor data, analysis results) over one visit of the command.
//   The first write of a visit creates the file (opef2, status "new": never
//   an overwrite; the name asked, a proposal as default); while the user
//   keeps the file open, later writes of the visit append to it; leaving the
//   command closes it.  A failed write or close is reported in an error
//   block and never announced as completed, and it leaves no cut file under
//   the name: a first write leaves nothing, a later one the file as it was
//   after the last write announced completed.  Output announced completed
//   that cannot take its name at the close (the name or the folder changed
//   meanwhile) stays under the temporary name, which the error block names.
//   The data of a file opened "new" go to a temporary file beside it, which
//   the close renames over the name (platform/console.hpp).  Every stop
//   closes an open file: written under its name when its last write was
//   completed, as a failed write when a write was under way (the error lines
//   then go to the console and to the error stream).
#pragma once

#include <string>
#include <string_view>

#include "shell/blocks.hpp"

namespace qor {

// The output file of one command.
struct OutputFile {
  Ident who;              // the command: heads its menus and blocks
  int unit;               // the unit the file is written on
  std::string_view desc;  // what opef2 opens ("fault data output")
  int& isopen;            // the command's flag, a run-long variable: 1 while the unit holds its file
};

// --- output_visit.cpp -------------------------------------------------------
// output_open -- before a write.  No file open: name := proposed, then opef2
//   asks for the name (proposed as default) and opens a new file; name is
//   the name given.  A file open: the warning that the data are appended to
//   it.  Then the write begins (output_begin).  True when a new file was
//   opened.
//   Writes: f.isopen.   Reports: warning for the file already open.
bool output_open(const OutputFile& f, std::string& name, const std::string& proposed);

// output_begin -- a write begins on the file the unit holds (f.isopen is 1):
//   until output_done, a stop takes it as a failed write.
void output_begin(const OutputFile& f, const std::string& name);

// output_done -- the write has reached the file (flushed): a later failed
//   write cuts the file back to here, and a stop leaves it under its name.
//   False when it has not (the caller reports it with output_failed).
bool output_done(const OutputFile& f);

// output_failed -- a write that did not reach the file: the file is closed,
//   cut back or removed, and the error block "ERROR WHILE WRITING FILE" says
//   it is incomplete and what is left under its name.
//   Writes: f.isopen.
void output_failed(const OutputFile& f, const std::string& name);

// output_close -- closes the file, which gets its name; false when that
//   failed (the error block said so).  The caller says it is closed.
//   Writes: f.isopen.
bool output_close(const OutputFile& f, const std::string& name);

// output_written -- after a write that reached the file (output_done):
//   the completion lines (shown: the name as the command shows it; nsaved:
//   the data written) and the question whether to close the file.  False
//   when the write or the close failed (error block, no menu tail).
//   Writes: f.isopen.
bool output_written(const OutputFile& f, const std::string& name, std::string_view shown, int nsaved);

// output_leave -- leaving the command: an open file is closed, and said so
//   (error block when the close failed).
//   Writes: f.isopen.
void output_leave(const OutputFile& f, const std::string& name);

}  // namespace qor
