// console -- the unit table: every console and file read or write of the
// program goes through here.
//   Unit 5 is the keyboard, unit 6 the console output; other units are files
//   opened by name (or streams injected by tests).  Output is flushed before
//   every read and before the program ends.  A line ends at LF, CR LF or a
//   CR alone, whatever wrote the file.  Writes on files are checked: a failed
//   write marks the unit, and unit_close reports it; a failed write on the
//   console output is remembered for the end of the run.
//   A file opened new (and most files opened rewrite) is written under a
//   temporary name beside its own, "NAME.qor-tmp-K" (K = 1, 2, ... the first
//   that can be created; "qor-tmp-K" in the same folder when that name is
//   too long), created exclusively with the mode 0666 less the umask, and
//   renamed over its name by the close: a write that fails never leaves a
//   cut file under the name.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace qor {

constexpr int kKeyboardUnit = 5;
constexpr int kConsoleUnit = 6;

// --- console.cpp ------------------------------------------------------------
// The three streams of the process; tests inject string streams.
void console_attach(std::istream& keyboard, std::ostream& out, std::ostream& err);
std::ostream& console_err();  // the standard error stream

enum class ReadResult { ok, end, error };

// The longest line read: a longer one is a read error, and the unit (or the
// keyboard) gives nothing more, so that an endless input cannot hold the
// program.
inline constexpr std::size_t kMaxLineLength = std::size_t{1} << 20;

// Reads one line from a unit, without its line end (LF, CR LF or CR).
ReadResult read_line(int unit, std::string& line);
// True once after a read on the unit failed on a line longer than
// kMaxLineLength (the source gives nothing more); false otherwise.
bool take_long_line_notice(int unit);
// Reads one line as a text of at most `width` characters: a longer line is
// cut, the rest of it is passed over (the next read starts on the next line).
ReadResult read_line_cut(int unit, std::string& line, std::size_t width);
// Writes text and a line end on a unit.  Returns false when the write failed
// (or the unit is not open for writing).
bool write_line(int unit, std::string_view text);
// Writes text without a line end.
bool write_text(int unit, std::string_view text);

enum class FileStatus { old_file, new_file, unknown, append, replace_plot, rewrite };
enum class OpenResult { ok, missing, exists, failed, unit_busy, not_plot };

// Opens a named file on a unit.
//   old_file      read; the file must exist (and not be a directory)
//   new_file      write; exclusive create, never overwrites.  The open creates
//                 the name empty (it is taken); the data go to the temporary
//                 file, which the close renames over it.  A close after a
//                 failed write cuts the file back to its last checkpoint
//                 (unit_checkpoint) and gives it the name, or, when there is
//                 none, removes the temporary file and the empty name (only
//                 while the name is still the file this open created, by
//                 device and inode).  Output up to a checkpoint is never
//                 removed: when the rename fails, the temporary file stays
//                 (not_named when every write went well, kept_aside when it
//                 was cut back to its checkpoint).
//   rewrite       write; replaces a regular file's content whole or not at
//                 all, the file kept as its owner had it.  The user's own
//                 file with one link and no ACL or other extended attribute,
//                 in a folder that takes the temporary file and where that
//                 file can take the old one's group and mode (and gets no
//                 attribute), is replaced by the temporary file, renamed
//                 over the name by a close after which every write went
//                 well; otherwise the temporary file is removed and the old
//                 file stays byte for byte.  Any other regular file
//                 (another's, one with further links, an ACL or an extended
//                 attribute, one in a folder the user may not add to), and a
//                 regular file behind a symbolic link, is the same file
//                 rewritten in place: the data wait in memory, the close
//                 writes them over the old content, padded with a line of
//                 blanks to the old length, then cuts the file to their
//                 length (so that the file is at every moment the old content
//                 or the new, followed by blanks until the cut), and on a
//                 failure puts the old bytes back (failed; not_put_back when
//                 that too failed).  An old file over 64 MiB, or one that
//                 cannot be opened for writing, or for reading and writing in
//                 place, is not written (failed).  A name that is no regular file nor
//                 a link to one is opened as unknown.
//   unknown       write; creates or replaces
//   append        write; creates, or appends to an existing file
//   replace_plot  write; creates, or replaces what is itself a plot file of
//                 ours: an empty file, one whose first lines (LF or CR LF
//                 ended) are those a plot file of type 1, 2 or 3 opens with
//                 ("%!" then "%%Pages: (atend)" or "% Initialize coordinate
//                 system and scales"; "%!PS-Adobe-2.0 EPSF-1.2", "%%Title: "
//                 and a name, "%%DocumentProcessColors: Black"), or one
//                 starting with the line "% Ready to go" (an overlay).  Any
//                 other regular file (PostScript of another program too), and
//                 one that cannot be read for the check, is kept as it is:
//                 not_plot.  Devices and FIFOs open as for unknown.
OpenResult unit_open(int unit, const std::string& path, FileStatus status);
// True when `path` and `other` name one file: the same file (device and
// inode: any path to it, a symbolic or hard link) when `other` exists; when
// it does not, the same place where a file written under each name would be
// created (symbolic links followed, then the real path of the folder and the
// last name compared: "./NAME", "DIR/../NAME", a link to nothing that points
// at NAME).  False when that place cannot be told (a folder not there).
bool names_same_file(const std::string& path, const std::string& other);
// Where a file written under `path` lands: `path` followed through its
// symbolic links (a link to nothing: the file its open would create), then
// the real path of the folder and the last name ("/real/dir/NAME").  "" when
// that cannot be told: a folder that is not there, a loop of links, a name
// that is no file's ("", ".", "..", a trailing slash).
std::string landing_place(std::string path);
// Closes a unit; false when a write on it or the close failed.  Closing a
// unit that is not open is a no-op returning true.  Units 5 and 6 are never
// closed.
bool unit_close(int unit);

// What a close left under the name of its file.
enum class CloseResult {
  ok,            // every write and the close went well: the file has its name
  failed,        // a write or the close failed (files opened other than new)
  earlier_only,  // new: cut back to its last checkpoint, under its name
  nothing_left,  // new: no checkpoint (nothing announced) or no cut back to it
  kept_aside,    // new: a write failed, the output cut back to the
                 // checkpoint could not get its name; it stays under the
                 // temporary name
  not_named,     // new: every write went well, the output is whole, only
                 // its rename failed; it stays under the temporary name
  not_put_back,  // rewrite in place: a write failed, and so did putting the
                 // old content back
};
// unit_close, saying what is left under the name.  With kept_aside or
// not_named, *kept (when given) is the temporary file's name as created (with
// the folder the name had).
CloseResult unit_finish(int unit, std::string* kept = nullptr);
// Flushes a unit's file and, when every write on it went well, notes its
// length: a later failed write on a file opened new is cut back to there.
// False when a write has failed (nothing noted).
bool unit_checkpoint(int unit);
// Takes the writes on a unit since its last checkpoint as failed (a stop in
// the middle of a write): the close treats them as a failed write.
void unit_fail(int unit);
bool unit_is_open(int unit);
// The name under which a unit was opened ("" when not open).
std::string unit_name(int unit);
// Back to the first line of an input unit; false when not possible.
bool unit_rewind(int unit);
// False once a write on the unit has failed.
bool unit_write_ok(int unit);
// True when a write on the console output has failed during the run (the
// output is flushed first, so that what is still buffered counts).
bool console_output_failed();

// Test hooks: put a stream on a unit as if a file had been opened on it.
void unit_attach_input(int unit, std::istream& in, const std::string& name);
void unit_attach_output(int unit, std::ostream& out, const std::string& name);

void flush_all_units();
// Closes every file unit in its current state (used by the stops).
void close_all_units();

// --- console_fd.cpp ---------------------------------------------------------
// The console output (fd 1) or error stream (fd 2) of the two mains, written
// with write(2): a write that a stop signal breaks goes on where it stopped
// (a failure only when the system refuses it, or when a stop waits over two
// seconds for a reader that takes nothing; no write of a stop blocks);
// buffered as the C library's streams are (the error stream flushed at each
// output, and tied to the output: the console text written before an error
// line is written before it).
std::ostream& console_fd_stream(int fd);

// The two mains call it first of all: each of the descriptors 0, 1 and 2
// that is closed (`2>&-`) is held by a file on which it fails as a closed
// one does, 0 by /dev/full open for writing only (a read fails), 1 and 2 by
// /dev/null open for reading only (a write fails: the console's write error
// and the status it gives stay), so that no file the run opens (the plot
// file, a fault or results file) takes its number and gets the console's or
// the error stream's text.  Open descriptors are left as they are.
void hold_closed_standard_descriptors();

}  // namespace qor
