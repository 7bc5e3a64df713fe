// output_visit -- the output file of a data output command (fault data,
// stress tensor data) over one visit of the command.
//   The first write of a visit creates the file (opef2, status "new": never
//   an overwrite; the name asked, a proposal as default); while the user
//   keeps the file open, later writes of the visit append to it; leaving the
//   command closes it.  A failed write or close is reported in an error
//   block and never announced as completed.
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
  int& isopen;            // the command's flag, for the run: 1 while the unit holds its file
};

// --- output_visit.cpp -------------------------------------------------------
// output_open -- before a write.  No file open: name := proposed, then opef2
//   asks for the name (proposed as default) and opens a new file; name is
//   the name given.  A file open: the warning that the data are appended to
//   it.  True when a new file was opened.
//   Writes: f.isopen.   Reports: warning for the file already open.
bool output_open(const OutputFile& f, std::string& name, const std::string& proposed);

// output_failed -- a write that did not reach the file: the file is closed
//   and the error block "ERROR WHILE WRITING FILE" says it is incomplete.
//   Writes: f.isopen.
void output_failed(const OutputFile& f, const std::string& name);

// output_written -- after a write that reached the file: the completion
//   lines (shown: the name as the command shows it; nsaved: the data
//   written) and the question whether to close the file.  False when the
//   file was closed and the close failed (error block, no menu tail).
//   Writes: f.isopen.
bool output_written(const OutputFile& f, const std::string& name, std::string_view shown, int nsaved);

// output_leave -- leaving the command: an open file is closed, and said so
//   (error block when the close failed).
//   Writes: f.isopen.
void output_leave(const OutputFile& f, const std::string& name);

}  // namespace qor
