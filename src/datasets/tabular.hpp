// tabular -- the reader of tabular text data files (faults, tensors, map
// points): a few header lines, among them a title line and a line of column
// names, then rows of numbers in free format.
//
// The file, on one unit (callers use 12):
//   lines 1 .. iskip       header lines, no data; line ititle holds the title
//                          and line iheader the column names (0 = none)
//   lines iskip+1 ..       data rows: each row is nfcol numbers in free format
//
// Free format, for the title, the names and the rows:
//   values are separated by blanks, tabs, or a comma with optional blanks;
//   a text value is enclosed in apostrophes (or double quotes) and may hold
//   blanks, an undelimited text ends at a blank, tab, comma or line end;
//   a read of k values starts on a new line, goes on over the following lines
//   when the line runs short (lines without a value are passed over), and
//   ignores the rest of the line where its k-th value was found;
//   a number is written in integer, decimal or exponent form (e, E, d, D).
//   In a data row every value must be a number: a text, a null value
//   ("30,,60"), a slash ("1/2"), a repeat count ("3*1.0"), "nan", "inf", a
//   hexadecimal number or a value beyond the single-precision range ("1e39")
//   is a read error, so that a row never takes a value it does not show.
//   One trailing carriage return of a line is dropped (files written on
//   other systems); a carriage return inside a line counts as a blank.
//
// Routines (all console text through the shell; heads and tails of blocks on
// iocom.iunerrout, their lines on iocom.iunout):
//   readreal6   the whole read: open, header set-up, title, column mapping,
//               read menu, rows, and the recovery menu after a failure
//   sfheader1   header-line set-up dialog; showfhead1 its file preview
//   getftitle1  the title line; getfnamcol the column-name line
//   scol2var2   variable <-> array column <-> file column dialog
//   getfreal    the data rows, with the set-up held in readrealsetup
//
// Arrays are handed over as spans of the caller's storage (an FArray's
// data()), indexed from 1 inside: jacol(i) is jacol[i - 1]; the real table
// rdata(ndatamax, ncolmax) is stored column by column, rdata(i, j) being
// rdata[(j - 1) * ndatamax + i - 1] (the layout of FArray2<float, R, C>).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/farray.hpp"

namespace qor {

inline constexpr int kTabMaxCol = 99;      // file columns read, variables stored per row
inline constexpr int kTabFColNamLen = 11;  // a file-column name, a variable name in the record
inline constexpr int kTabNamLen = 10;      // a variable name or an array-column name of a caller
inline constexpr int kTabTitleLen = 80;    // the title of the fault and tensor data sets

// Record readrealsetup: the set-up of the last tabular read, kept for the
// whole run so that a later call may take it up again (modes 2 and 3).
// Zero and empty at start; readreal6 modes 4 and 5 reset it.
struct Readrealsetup {
  int ndisp = 0;    // lines shown in the header preview [3]
  int iskip = 0;    // header lines before the data [2]
  int ititle = 0;   // title line number, 0 none [1]
  int iheader = 0;  // column-name line number, 0 none [2]
  FArray1<int, kTabMaxCol> jcol;   // array column of variable i [min(i, ncolmax)]
  FArray1<int, kTabMaxCol> jfcol;  // file column of variable i, 1..99 [i]
  int nvar = 0;     // variables stored per row, 0..99 [0]
  int nfcol = 0;    // values read per data row: the largest jfcol(1..nvar) [0]
  FArray1<float, kTabMaxCol> rr;   // the current data row by file column (scratch of getfreal)
  FArray1<std::string, kTabMaxCol> namvar;   // variable names, 11 characters ["Variable.i"]
  FArray1<std::string, kTabMaxCol> namfcol;  // file-column names, 11 characters ["File.col.j"]
};
extern Readrealsetup readrealsetup;

// --- readreal6.cpp ----------------------------------------------------------
// readreal6 -- reads a tabular text data file into the caller's real array.
//   ierr     out     0 data were read (also after a column lowered by
//                    getfreal); 1 nothing was read (the user left)
//   title    out     the title read from the file, or "Untitled", blank-padded
//                    to ltitle characters
//   fname    in-out  file name; the name of the file opened when it is asked
//   desc     in      what the file is for ("OPENING" desc "FILE")
//   iunit    in      unit of the file (12)
//   ndisp, iskip, ititle, iheader  in-out  the caller's proposal for the header
//                    numbers; on return the values in force
//   jacol, jfcol, namvar (nvarmax entries)  in-out  array column, file column
//                    and name (10 characters) of each variable
//   nvar     in-out  number of variables to store
//   rdata    out     the caller's array, ndatamax x ncolmax, column by column;
//                    only the mapped columns of rows 1..ndata are written
//   namcol   out     names of the array columns (ncolmax entries, 10 characters)
//   ndata    out     rows stored;  ncol  out  highest array column written
//   ialter   in      what the mapping dialog may change (callers pass 1: the
//                    file column of each variable)
//   inter    in      0 ask the name, dialogs, read menu, full listing
//                    1 open fname as it is, no dialog, no menu, short line
//                    2, 3 as 0, 1, starting from the set-up in readrealsetup
//                    4, 5 reset the header numbers and the mapping, no file
//   ltitle   in      the length of the caller's title field (80; 20 for points)
//   The recovery menu after a failure (retry, new file, exit) asks in every
//   mode.  After ierr 1 rdata and ndata hold what an earlier step left.
//   Reads and writes: readrealsetup.   Reads: iocom.
void readreal6(int& ierr, std::string& title, std::string& fname, std::string_view desc, int iunit, int& ndisp,
               int& iskip, int& ititle, int& iheader, std::span<int> jacol, std::span<int> jfcol,
               std::span<std::string> namvar, int& nvar, int nvarmax, std::span<float> rdata,
               std::span<std::string> namcol, int& ndata, int& ncol, int ndatamax, int ncolmax, int ialter,
               int inter, int ltitle = kTabTitleLen);

// --- getfreal.cpp -----------------------------------------------------------
// getfreal -- reads the data rows of the file open on iunit with the set-up
// in readrealsetup, then closes the file.
//   ierr  out  0 read; 1 a header or data line was unreadable (the file is
//              rewound and stays open; rows already stored stay); 2 an array
//              column was lowered to ncolmax (the rows were read)
//   ndata out  rows stored (unchanged when ierr is 1);  ncol  out  highest
//              array column used
//   inter in   even: full closing listing; odd: the short line
//   Reads: readrealsetup (writes jcol when it lowers a column, and rr).
void getfreal(int& ierr, int& ndata, int& ncol, std::span<float> rdat, int ndatamax, int ncolmax,
              std::string_view fname, int iunit, int inter);

// --- sfheader1.cpp ----------------------------------------------------------
// sfheader1 -- header-line set-up: the four numbers, checked (ititle and
// iheader at most iskip, iskip at least 0), and in even modes the dialog with
// the preview of the open file.
//   ierr  out  set only by the preview: 0 shown, 1 a read error or the end
//              of the file met; unchanged when no preview ran
//   inter in   0, 1 the caller's values; 2, 3 those of readrealsetup; 4, 5 the
//              defaults 3, 2, 1, 2; even modes run the dialog
//   Every mode stores the four numbers into readrealsetup.
void sfheader1(int& ierr, int& ndisp, int& iskip, int& ititle, int& iheader, std::string_view fname, int iunit,
               int inter);

// showfhead1 -- prints the first ndisp lines of the open file, each marked
// as header, title, column names or data, and rewinds the file.
//   ierr out  0; 1 a read error or the end of the file before ndisp lines
void showfhead1(int& ierr, std::string_view fname, int iunit, int ndisp, int iskip, int ititle, int iheader);

// --- getftitle1.cpp ---------------------------------------------------------
// getftitle1 -- the title: the first text value from line ititle on.
//   ierr   out  0 done (also when no title is read); 1 the title line was
//               unreadable; 2 a line before it was unreadable
//   title  out  the title or "Untitled", blank-padded to ltitle characters
//   ititle in   line number; below 1: no read, a warning, the file untouched
//   iflag  in   even: show the title read; odd: silent when it was read
//   The file is expected at line 1 and is left there when it was read.
void getftitle1(int& ierr, std::string& title, std::string_view fname, int iunit, int ititle, int iflag,
                int ltitle = kTabTitleLen);

// --- getfnamcol.cpp ---------------------------------------------------------
// getfnamcol -- names of file columns 1..nfcol from line iheader on, each
// cut to 11 characters; "File.col." and the number for a name not found.
//   ierr    out  0 done; 1 the name line unreadable; 2 a line before it
//   namfcol out  nfcolmax entries; those beyond nfcol untouched
//   iheader in   line number; below 1: defaults, a warning, the file untouched
//   iflag   in   0 list the names; other values do not
void getfnamcol(int& ierr, std::span<std::string> namfcol, int nfcolmax, int nfcol, std::string_view fname,
                int iunit, int iheader, int iflag);

// --- scol2var2.cpp ----------------------------------------------------------
// scol2var2 -- the correspondence variable <-> array column <-> file column,
// its listing with the file's title and column names, and its dialog.
//   ierr   out     0; 1 the title or the column names were unreadable
//   jcola, jfcola, namvara (nvarmax entries)  in-out  per variable: array
//                  column, file column, name (10 characters)
//   nvar   in-out  number of variables (cut to min(nvarmax, 99))
//   namrcol out    ncolmax names: the file-column name of the variable that
//                  fills each array column (the highest-numbered one), else
//                  "Nodata." and the column number
//   ncol   out     largest array column used
//   ialter in      1 the file column may change; 2 also the array column; 3
//                  also the name; 4 also the number of variables; other: none
//   inter  in      0, 1 the caller's mapping; 2, 3 that of readrealsetup; 4, 5
//                  the defaults; even modes read the title and run the dialog
//   A file column outside 1..99 or an array column below 1 becomes 1, an
//   array column above ncolmax becomes ncolmax, each with a warning.
//   Writes readrealsetup (nvar, jcol, jfcol, namvar, nfcol, namfcol).
void scol2var2(int& ierr, std::span<int> jcola, std::span<int> jfcola, std::span<std::string> namvara, int& nvar,
               int nvarmax, std::span<std::string> namrcol, int& ncol, int ncolmax, std::string_view fname,
               int iunit, int ialter, int inter);

// Free-format reading of the lines of a unit, by the rules above.
enum class FreeRead { ok, end, error };

// --- tabular_freeread.cpp ---------------------------------------------------
// Reads v.size() numbers, starting on the next line of the unit.
//   end: the file ended before the last of them (v holds the ones found).
//   error: a line could not be read, or an item is not a number.
//   Reading no number passes over one line.
FreeRead free_read_reals(int unit, std::span<float> v);
// Reads v.size() text values, each blank-padded or cut to width characters.
//   nread out  values taken; a null value leaves its entry as it was, a
//              slash ends the read leaving the rest as they were.
//   end: the file ended before the last of them (the ones found are set).
//   error: a line could not be read, or a quoted text runs into other
//   characters ('ab'cd).
FreeRead free_read_texts(int unit, std::span<std::string> v, int width, int& nread);

}  // namespace qor
