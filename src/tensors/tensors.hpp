// tensors -- the stress tensor data set (records sttblk1 and sttblk2) and
// its data types.
//
// One set of at most 3000 stress tensors of one data type is loaded at a
// time.  A type id names a column layout; every routine reaches a tensor
// quantity through the variable-number fields and jsttacol, never through a
// fixed column, because the Euler and the Az,Pl types order their columns
// differently:
//   value of variable v for tensor i:
//     ivastttype(v) == 1  rstt(i, jsttacol(v))   (real; angles in radians)
//     ivastttype(v) == 2  istt(i, jsttacol(v))   (integer; the id in column 1)
//     ivastttype(v) == 3  cstt(i, jsttacol(v))   (text; the label in column 1)
//   e.g. the plunge of S2 is rstt(i, jsttacol(ivplstt(2))).
// laxstt, lr0stt and lshsvstt say what a loaded set carries.
//
// stttype is the only routine that lays the records out.
//
// Stored texts: the type, variable and column names are stored blank-padded
// to their widths (25, 10, 10) because those widths show in the listings;
// whoever stores a column name pads it to 10 (padded(), shell/text.hpp).
// titstt and finamstt are stored as given (file names are never cut); every
// listing prints them trimmed.
#pragma once

#include <string>

#include "platform/farray.hpp"

namespace qor {

// Limits of the tensor data set.
inline constexpr int kMaxStt = 3000;       // tensors
inline constexpr int kMaxVarStt = 20;      // variables
inline constexpr int kRealColStt = 17;     // real columns
inline constexpr int kIntColStt = 4;       // integer columns
inline constexpr int kTextColStt = 2;      // text columns
inline constexpr int kTypEntriesStt = 13;  // type table entries, indexes 0..12
inline constexpr int kMaxFmtStt = 10;      // format names
inline constexpr int kSttTypNamLen = 25;   // length of a type name
inline constexpr int kSttVarNamLen = 10;   // length of a variable or column name

// Record sttblk1: the numbers of the tensor data set.  Zero at start;
// stttype mode 5 builds the type table and makes the set empty (type 0).
struct Sttblk1 {
  FArray2<float, kMaxStt, kRealColStt> rstt;  // real columns; above nvarastt(1) work space
                                              // (the tensor sort uses column 16)
  FArray3<float, 3, 3, kMaxStt> sgstt;  // sgstt(j,k,i): component j (N, E, down) of axis Sk
                                        // of tensor i; columns S1, S2, S3
  FArray1<int, 3> iveustt;   // variables of the Euler angles theta, phi, psi
  FArray1<int, 3> ivazstt;   // variables of the azimuths of S1, S2, S3
  FArray1<int, 3> ivplstt;   // variables of the plunges of S1, S2, S3
  int ivr0stt = 0;           // variable of r0
  int ivftmstt = 0;          // variable of the misfit ftm
  FArray1<int, 3> ivccstt;   // variables of the coordinates X, Y, Z (nccstt of them)
  int ivlabstt = 0;          // variable of the label
  FArray1<int, 6> isymbstt;  // plot symbols of the axes, a pair per axis (owned by sstt)
  FArray1<int, 3> ivshstt;   // variables of AzShmax, iSv, Vquality (extended types)
  int ividstt = 0;           // variable of the id
  int nccstt = 0;            // coordinates of the current type: 0, 2 or 3
  FArray1<int, 3> ncolstt;   // real, integer, text columns in use (1 set by the tabular reader)
  int nstt = 0;              // number of tensors, 0..3000
  int nvarstt = 0;           // variables of the current type
  FArray1<int, 3> nvarastt;  // real, integer and text variables of the current type
  int maxtypstt = 0;         // highest type index [12]
  FArray1<int, kTypEntriesStt, 0> idtypstt;  // type id of each index
  int itypstt = 0;           // index of the current type, 0..12
  int nfmtstt = 0;           // formats last offered by the input or output command
  FArray2<int, kMaxStt, kIntColStt> istt;  // integer columns: 1 id, 2 iSv, 3 Vquality;
                                           // 4 work space (the sort's permutation)
  FArray1<int, kMaxVarStt> jsttacol;    // column of each variable in the table of its kind
  FArray1<int, kMaxVarStt> jsttfcol;    // file column of each variable (set by the input command)
  FArray1<int, kMaxVarStt> ivastttype;  // kind of each variable: 1 rstt, 2 istt, 3 cstt
  int ifmtinstt = 0;         // input format chosen in the input command
  int ifmtoutstt = 0;        // output format chosen in the output command
  int laxstt = 0;            // 1: axes frames, azimuths and plunges present (every type but 0)
  int lr0stt = 0;            // 1: r0 present (every type but 0)
  int lshsvstt = 0;          // 1: AzShmax, iSv, Vquality present (210..213, 260..263)
};
extern Sttblk1 sttblk1;

// Record sttblk2: the texts of the tensor data set.
struct Sttblk2 {
  std::string titstt;                               // title ["none"], at most 80 characters
  std::string finamstt;                             // input file name ["none"], kept whole
  FArray2<std::string, kMaxStt, kTextColStt> cstt;  // text columns (25); label in column 1
  FArray1<std::string, kTypEntriesStt, 0> typsttnam;  // type names (25)
  FArray1<std::string, kMaxFmtStt> fmtsttnam;       // formats offered by the running command (30)
  FArray1<std::string, kMaxVarStt> varsttnam;       // variable names (10)
  FArray1<std::string, kRealColStt> rsttcolnam;     // names of the real columns (10)
  FArray1<std::string, kIntColStt> isttcolnam;      // names of the integer columns (10)
  FArray1<std::string, kTextColStt> csttcolnam;     // names of the text columns (10)
};
extern Sttblk2 sttblk2;

// --- stttype.cpp ------------------------------------------------------------
// stttype -- constructs the tensor data set and sets its data type.
//   idtyp  in-out  a type id; on return the id of the type the call selected
//                  (after a refused setting or extension, the refused one)
//   inter  mode:
//     0, 1   set the type idtyp (0: after the selection menu).  The loaded
//            type (not 0) keeps its tensors; another type empties the set
//            (title and file name "none", nstt 0) and lays out its columns.
//     2, 3   the same from the loaded type (3 only returns its id)
//     4, 5   build the type table and make the set empty, type 0 (4: then
//            the selection menu and the type chosen)
//     10, 11 extend the loaded basic type to its "+aSh,iv" type (id + 10),
//            keeping the tensors (10: after the selection menu)
//   An id not in the table: error block "NO SUCH DATA TYPE AVALAIBLE", then
//   type 0 (mode 1 empties the set).  An extended type in modes 0..5: warning
//   "CANNOT SET THIS TYPE", nothing changes.  An extension that does not
//   match the loaded type: error "DATA EXTENSION FAILURE:", nothing changes.
//   Other modes: a warning, nothing changes.
//   Reads and writes: sttblk1, sttblk2.   Reads: iocom.
void stttype(int& idtyp, int inter);

// The tensor data set's status listing: datastatus4 with the fields of
// sttblk1 and sttblk2 and the limits 3000, 20, 17, 4, 2.
void tensor_data_status(int& ilist, int iunit, int inter);

// ---------------------------------------------------------------------------
// Tensor input (main command 200).

// Record sttreadsave: the settings of the tensor input, kept for the whole
// run, reset by sttread0 modes 4 and 5.  The header-line numbers are those
// proposed to the tabular reader at the next tensor read (the fault input
// keeps its own).
struct Sttreadsave {
  int iskip = 0;       // header lines of a tabular file [2]
  int ititle = 0;      // line of the title [1]
  int iheader = 0;     // line of the quoted column names [2]
  int ndisp = 0;       // lines shown by the header dialogue [3]
  float tol1 = 0.0f;   // |Si.Sj| beyond it: listed by the orthogonality check [0.0174]
  float tol2 = 0.0f;   // |Si.Sj| beyond it: listed in a warning block [0.0262]
  float r0arb = 0.0f;  // r0 given to tensors read without one [0.5]
};
extern Sttreadsave sttreadsave;

// --- sttread0.cpp -----------------------------------------------------------
// sttread0 -- the tensor input command: type, format, arbitrary r0, read.
//   mode 4, 5  initialise (sttreadsave, nfmtstt := 1, ifmtinstt := 1)
//   other      the menu, until the answer 99
//   A read (answer 1000) applies the selected type (stttype mode 1), reads
//   the file on unit 12 -- tabular formats through readreal6, "P,T only"
//   records here -- generates labels, r0 ("P,T only") and ids 1..nstt, and
//   completes the tensors (complete_read_tensors).  A failed read leaves
//   type 0, no tensors.  The catalogue formats of type 253 (2 "CMT-ndk",
//   3 "CMT-dek") are read record by record (read_cmt_tensors).
//   Reads and writes: sttblk1, sttblk2, sttreadsave.   Reads: iocom.
void sttread0(int mode);

// --- complete_read_tensors.cpp ----------------------------------------------
// complete_read_tensors -- after a read, tensors 1..nstt of the loaded type,
// given in degrees as Euler angles (200, 202, 203) or as axes (250, 252,
// 253; S1 and S3 only for type 250 format 2 and type 253 format 4, by
// ifmtinstt), get consistent Euler angles (theta in [0, 2pi), phi in
// [0, pi/2], psi in [-pi/2, pi/2]), an orthonormal frame with S1 and S3
// down, and the azimuth and plunge of the three axes (radians).  Read axes
// are checked for orthogonality (tol1, tol2 of sttreadsave).  Prints its
// progress and ends with the menu tail.
//   Reads and writes: sttblk1.   Reads: sttreadsave, iocom.
void complete_read_tensors();

// ---------------------------------------------------------------------------
// Axes frame <-> azimuth and plunge columns, for tensors i1..i2 of the
// loaded set (type not 0).  Angles in radians.  i2 < i1 changes nothing.

// --- axes.cpp ---------------------------------------------------------------
// sg2ap2 -- the azimuth and plunge of S1, S2, S3 from the frame columns
// (cc2lln: a vertical axis has azimuth +0; an upward axis a negative
// plunge); azimuths reduced into [0, 2pi).
void sg2ap2(int i1, int i2);
// ap2sg2 -- each frame column the unit vector of its axis; no check.
void ap2sg2(int i1, int i2);
// ap132sg -- S1 and S3 from their angles, S2 = S3 x S1 made unit.  A cross
// product whose length is outside [0.9, 1.1] is reported (error block); a
// zero one makes the frame the identity.  S1 and S3 are never changed; the
// S2 angle columns are neither read nor written.
void ap132sg(int i1, int i2);

// ---------------------------------------------------------------------------
// CMT catalogue events as tensors (type 253, input formats 2 "CMT-ndk" and
// 3 "CMT-dek"), for the tensor input command.

enum class CmtLayout { ndk, dek };

// The outcome of reading the events of a catalogue file.
struct CmtRead {
  bool failed = false;  // a field that is not a number (or a failed read)
  int number = 0;       // the event being read at the failure
  int n = 0;            // complete events, stored in rows 1..n
};

// --- cmt_tensors.cpp --------------------------------------------------------
// read_cmt_tensors -- reads the events of the file open on unit into rows
// 1, 2 ... of the loaded set (type 253 laid out): longitude, latitude and
// depth (km) as written; S3, S2, S1 from the first, second and third axis
// groups, plunge and azimuth in degrees; the label (ndk: columns 1-16 of
// line 2; dek: columns 1-8 of line 1).  The title becomes the set's file
// name first.  Reading ends at the end of the file (a partly read event is
// not counted), at an unreadable field (failed, with its event number; the
// row may be partly written) or after event 3000 (n = 3000).  The warning
// of a full set, nstt, r0, ids and the completion are the caller's.  Prints
// nothing.
//   Reads: sttblk1 (layout), sttblk2.finamstt.   Writes: sttblk1.rstt,
//   sttblk2.cstt, sttblk2.titstt.
CmtRead read_cmt_tensors(int unit, CmtLayout layout);

// ---------------------------------------------------------------------------
// Tensor output (main command 201).

// --- sttwrite0.cpp ----------------------------------------------------------
// sttwrite0 -- the tensor output command: the layout menu of the loaded
// type and the writing of the set to a new tabular text file on unit 56.
//   mode 4, 5  initialise (no file open, ifmtoutstt := 1)
//   other      the menu, until the answer 99 (type 0: a warning, no menu)
//   The file: the quoted title, the quoted column names (TAB between), one
//   line per tensor of fixed-width fields each followed by a TAB, and the
//   quoted label; angles in degrees.  The name proposed is the base name of
//   the set's file followed by the layout's suffix, in the current directory;
//   status "new" (never overwrites).  While the user keeps the file open,
//   further writes of the visit append to it; leaving closes it.
//   Reads: sttblk1, sttblk2, iocom.   Writes: nfmtstt, ifmtoutstt, fmtsttnam.
//   Keeps: whether unit 56 holds a file it opened, for the whole run (none at
//   start and after modes 4, 5).
//   Reports: a failed write or close in an error block.
void sttwrite0(int mode);

// ---------------------------------------------------------------------------
// Horizontal stresses (main command 230).

// --- stt2shv.cpp ------------------------------------------------------------
// stt2shv -- extends the loaded basic type to its "+aSh,iv" type and fills
// AzShmax, iSv and Vquality of every tensor; lists the tensors whose
// steepest axis plunges less than the minimum (70 degrees at start).
//   inter 4, 5  initialise the settings;  other  the menu, until 99.
//   Reads and writes: sttblk1 (through stttype mode 11).   Reads: iocom.
void stt2shv(int inter);

// --- siap2sv2.cpp -----------------------------------------------------------
// siap2sv2 -- for tensors i = 1..n, from the azimuths and plunges of S1, S2,
// S3 (radians; a plunge counts by its absolute value):
//   isv(i)   the axis with the largest absolute plunge (first on ties; 0 when
//            all three are 0)
//   azsh(i)  the azimuth of the maximum horizontal stress, in [0, pi): along
//            the most horizontal axis when it is S1, or S2 with S1 steepest;
//            across it when it is S3, or S2 with S3 steepest
//   ivq(i)   1 when the largest absolute plunge is at least plmin, else 0
//   An absolute plunge above pi/2 + 1e-5 is reported (error blocks) and taken
//   as that bound.  Arrays hold element i at [i-1].  Reads: anglerad, anglerads.
void siap2sv2(float* azsh, int* isv, int* ivq, const float* az1, const float* pl1, const float* az2,
              const float* pl2, const float* az3, const float* pl3, float plmin, int n);

// writepbsv2 -- lists on iunit the tensors i = 1..n with ivq(i) = 0: a header
// and one 73-character row each (degrees).  On the console (unit 6) the
// separator is "|" and the header stands between two rules of 72 '-'; on any
// other unit the separator is TAB and there are no rules.
void writepbsv2(const float* azsh, const int* isv, const int* ivq, const float* az1, const float* pl1,
                const float* az2, const float* pl2, const float* az3, const float* pl3, int n, int iunit);

// ---------------------------------------------------------------------------
// Ranking by misfit.

// --- sttsort.cpp ------------------------------------------------------------
// sttsort -- ranks tensors 1..n by misfit and rewrites lines 1..nkeep with
// the nkeep best, in increasing misfit: the Euler angles, r0, misfit, S1-S3
// azimuths and plunges, and the axis frames move; nothing else does (ids,
// labels, coordinates, AzShmax, iSv, Vquality, nstt).  istt column 4 keeps
// the ranking; rstt column 16 is the work buffer.  0 <= nkeep <= n <= 3000.
//   Reads and writes: sttblk1.   Prints nothing.
void sttsort(int nkeep, int n);

}  // namespace qor
