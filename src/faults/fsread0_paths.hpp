// fsread0_paths -- the inside of the fault input command fsread0: its own
// settings, the way a reading path hands its outcome back, the fixed-layout
// catalogue readers, the field-notebook entry and the finishing step.
//
// A read (answer 1000 of the command's menu) runs like this:
//   fsread0 applies the chosen type (fstype mode 1), sets the description
//   text ("<type name> data input", 35 characters), then sends the read to
//   the path of its (type, format):
//     tabular            readreal6, inside fsread0
//     CMT dek, CMT ndk   read_cmt_records, after fsread0 opened unit 12
//     FPFIT, HASH        read_fpfit_records, read_hash_records, likewise
//     Geoframe           read_geoframe_records, which opens unit 12 itself
//     dip direction and field notebook  fsread_notebook_path
//                        (notebook_paths.cpp)
//   and acts on the FsReadResult the path gives back: the closing summary
//   (which closes unit 12) and the finishing step, or one of the failure
//   ends, which all leave the set of type 0 with no data.
#pragma once

#include <string>
#include <string_view>

#include "shell/blocks.hpp"

namespace qor {

// The command's identity: it heads the menus and blocks of every path.
inline constexpr Ident kFsreadIdent{"fsread", "12.4", "2013-04-18"};

inline constexpr int kFsUnit = 12;       // data files are read on this unit
inline constexpr int kFsDescLen = 35;    // the description text
inline constexpr int kFsFmtNamLen = 30;  // a format name
inline constexpr int kFsLabelLen = 21;   // a label of cfs

// Record fsreadsave: the header-line numbers of the command, kept for the
// whole run; before every read of a tabular or field-notebook file they are
// set to the proposal of the format, and the header set-up may change them.
struct Fsreadsave {
  int iskip = 0;    // header lines before the data [2]
  int ititle = 0;   // line of the title [1]
  int iheader = 0;  // line of the column names [2]
  int ndisp = 0;    // lines shown by the header preview [3]
};
extern Fsreadsave fsreadsave;

// How a reading path ended.
enum class FsReadEnd {
  read,       // data are in the set: closing summary when asked, then finishing
  refused,    // the format cannot be read: the "CANNOT READ" warning, then the reset
  left,       // the path has reported already (the user left a dialogue): the reset
  failed,     // the file opened on unit 12 could not be read: the error block with
              // the description text as its context line, unit 12 closed, the reset
};

// The outcome of a path, with the three indications for the finishing step.
struct FsReadResult {
  FsReadEnd end = FsReadEnd::refused;
  bool summary = false;       // print the closing summary first (it closes unit 12)
  bool second_plane = false;  // derive plane set 2 from plane set 1
  bool create_ids = true;     // number the data 1..nfs
  bool degrees = true;        // the angles are still in degrees
};

// --- fsread0.cpp ------------------------------------------------------------
// read_fault_table -- a tabular file read by readreal6 into the fault set,
// on unit 12: variable v (1..nvar) from file column jfsfcol(v) into real
// column jfsacol(v), the column names, the title, the file name, nfs and
// ncolfs(1); the header lines as fsreadsave sets them (the header set-up may
// change them).  desc: the description with which the file is opened.
//   Returns readreal6's ierr: 0 data were read, 1 the user left (reported).
int read_fault_table(std::string_view desc, int nvar);

// --- notebook_paths.cpp -----------------------------------------------------
// fsread_notebook_path -- the dip-direction formats (400/2, 411/2) and the
// field-notebook formats (100/3, 100/4, 100/5, 150/3, 400/3, 400/4).
//   idtyp  in      the type id, already applied to the set (fstype mode 1)
//   ifmt   in      the format index (fsblk1.ifmtinfs)
//   desc   in-out  the description text (35 characters) with which the file
//                  is opened; on an end `failed` it holds the context line
//                  ("WHILE READING DATA" and the like)
//   Returns the outcome: `read` with the indications and `summary` set as
//   the path requires (the field-notebook path leaves unit 12 open for the
//   summary to close; the dip-direction path prints its own head and
//   "Converting dip direction to strike" and asks for no summary), `failed`
//   with unit 12 open, `left` after the tabular reader's own reports.
//   Uses and sets fsreadsave.  Any other (type, format) ends `refused`.
FsReadResult fsread_notebook_path(int idtyp, int ifmt, std::string& desc);

// The outcome of a fixed-layout catalogue read.
struct CatalogueRead {
  bool failed = false;  // datum `number` could not be read
  int number = 0;       // the datum being read at a failure
  int n = 0;            // complete data stored (rows 1..n)
};

// --- catalogue.cpp ----------------------------------------------------------
// Catalogue readers (unit 12 open at its first line).  Datum i is stored in
// row i of the columns of the loaded type (plane set 1 and 2 angles in
// degrees, as written; coordinates and labels where the layout has them);
// at most 3000 data, then the warning "reached array size".  The end of the
// file ends the data (a partly read last datum is dropped); a numeric field
// that is not a number fails with the number of its datum.  A line shorter
// than its layout reads as if padded with blanks (its missing fields are 0).
//   read_cmt_records  the dek (4 lines per event) or ndk (5 lines) layout;
//                     location: store label, latitude, longitude, depth
//                     (type 313); without it line 1 is passed over (300)
//   read_fpfit_records, read_hash_records  one line per earthquake: label
//                     from the origin time, location, plane set 1
//   Reads: fsblk1 directory.   Writes: fsblk1.rfs, fsblk2.cfs.
CatalogueRead read_cmt_records(bool ndk, bool location);
CatalogueRead read_fpfit_records();
CatalogueRead read_hash_records();

// read_geoframe_records -- opens the file (opef2 with desc, unit 12, "old",
// asking the name), makes the title its name, and reads one plane per line:
// depth, dip, dip direction (strike = dip direction - 90).
CatalogueRead read_geoframe_records(std::string_view desc);

// The label of an origin time: "yyyy-mm-dd hh:mm:ss.s", 21 characters;
// a value that does not fit its columns is written as asterisks.
std::string origin_time_label(int year, int month, int day, int hour, int minute, float seconds);

// --- fsfinish.cpp -----------------------------------------------------------
// finish_read_faults -- the finishing of read fault data: added rake of 0
// (types 400, 411); strikes into [0, 360) and rakes into (-180, 180]
// (degrees, or the 2 pi period for radians); radians; frames egfs from
// (strike, dip, -rake); with second_plane, plane set 2 derived from plane
// set 1; bedding (150) and rake range (110) converted; ids 1..nfs.  One
// line per stage, whatever the output levels; no head and no tail.
//   Reads and writes: fsblk1 (rfs, egfs, ifs; rfs column 10 is scratch),
//   fsblk2 (column names).   Reads: anglerad.
void finish_read_faults(bool second_plane, bool create_ids, bool degrees);

}  // namespace qor
