// faults -- the fault data set (records fsblk1 and fsblk2), its data types
// and its active plane set.
//
// One set of at most 3000 faults of one data type is loaded at a time.  A
// data type fixes which variables a datum carries and in which array and
// column each lies; the records keep that directory next to the data, and
// every consumer goes through it:
//   value of variable k for datum i:
//     ivafstype(k) == 1  rfs(i, jfsacol(k))   (real; angles in radians)
//     ivafstype(k) == 2  ifs(i, jfsacol(k))   (integer; the id in column 1)
//     ivafstype(k) == 3  cfs(i, jfsacol(k))   (text; the label in column 1)
//   strike, dip, rake of plane set p: variables ivazi(p), ivdip(p), ivrak(p)
//   (valid for p <= nmultfs); id ividfs; label ivlabfs (two-plane types);
//   coordinates ivccfs(1..nccfs); bedding ivstrfs(1..2) when istrfs == 1;
//   half rake range ivrrfs when irrfs == 1.
// Directory entries the current type does not define keep what an earlier
// type left in them: nmultfs, nccfs, nvarafs and the four flags say which
// entries are valid.
//
// fstype is the only routine that lays the records out; it never fills data.
// The readers, the synthetic faults and the optimal planes set the type
// (fstype mode 1) and then fill nfs, the columns, the frames egfs, the
// column names, ncolfs(1), titlefs and finamfs.
//
// Stored texts: the type, plane-set, variable and column names are stored
// blank-padded to their widths (25, 25, 10, 10) because those widths show in
// the listings; whoever stores a column name pads it to 10 (padded(), from
// shell/text.hpp).  titlefs and finamfs are stored as given (file names are
// never cut); every listing prints them trimmed.
#pragma once

#include <string>

#include "datasets/datatype.hpp"
#include "platform/farray.hpp"

namespace qor {

// Limits of the fault data set.
inline constexpr int kMaxFs = 3000;       // data
inline constexpr int kMaxVarFs = 11;      // variables
inline constexpr int kRealColFs = 13;     // real columns
inline constexpr int kIntColFs = 3;       // integer columns
inline constexpr int kTextColFs = 1;      // text columns
inline constexpr int kTypEntriesFs = 12;  // type table entries, indexes 0..11 (0..10 used)
inline constexpr int kFsTypNamLen = 25;   // length of a type or plane-set name
inline constexpr int kFsVarNamLen = 10;   // length of a variable or column name

// Record fsblk1: the numbers of the fault data set.  Zero at start; fstype
// mode 5 builds the type table and makes the set empty (type 0).
struct Fsblk1 {
  FArray2<float, kMaxFs, kRealColFs> rfs;  // real columns; no type uses 10..13 (work columns)
  FArray4<float, 3, 3, kMaxFs, 2> egfs;    // egfs(:,:,i,p) frame of plane set p of datum i:
                                           // column 1 slip, column 3 downward normal
  FArray1<int, 2> ivazi;     // variable of the strike of plane sets 1, 2
  FArray1<int, 2> ivdip;     // variable of the dip of plane sets 1, 2
  FArray1<int, 2> ivrak;     // variable of the rake (added rake for bare planes)
  int ividfs = 0;            // variable of the datum id
  FArray1<int, 3> ivccfs;    // variables of the coordinates X, Y, Z
  FArray1<int, 2> ivstrfs;   // variables of the bedding strike and dip
  int ivrrfs = 0;            // variable of the half rake range
  int ivlabfs = 0;           // variable of the label
  FArray2<int, 8, 2> isymbfs;  // plot symbols of plane sets 1, 2 (owned by sfs)
  int nmultfs = 0;           // plane sets per datum: 0 (type 0), 1 or 2
  int iplactfs = 0;          // active plane set: 0 for type 0, else 1..nmultfs
  int nccfs = 0;             // coordinates per datum: 0, 1 (X) or 3
  FArray1<int, 3> ncolfs;    // real, integer, text columns in use (1 set by the tabular reader)
  int nfs = 0;               // number of data, 0..3000
  int nvarfs = 0;            // variables of the type = nvarafs(1) + nvarafs(2) + nvarafs(3)
  FArray1<int, 3> nvarafs;   // variables held in rfs, ifs, cfs
  int maxtypfs = 0;          // largest type index [10]
  int itypfs = 0;            // current type index, 0..10
  FArray1<int, kTypEntriesFs, 0> idtypfs;  // type id of each index (0..10; 11 never set)
  int nfmtfs = 0;            // number of names in fmtfsnam
  FArray2<int, kMaxFs, kIntColFs> ifs;     // integer columns: 1 the id; 2, 3 work columns
  FArray1<int, kMaxVarFs> jfsacol;    // column of variable k in its array
  FArray1<int, kMaxVarFs> jfsfcol;    // file column of variable k (set by the readers)
  FArray1<int, kMaxVarFs> ivafstype;  // array of variable k: 1 rfs, 2 ifs, 3 cfs
  int ifmtinfs = 0;          // input format last chosen in the readers
  int ifmtoutfs = 0;         // output format last chosen in the writer
  int islipfs = 0;           // 1: each plane carries a measured slip (rake)
  int iaddrfs = 0;           // 1: bare planes, the rake variable is an added rake
  int istrfs = 0;            // 1: each datum carries the bedding strike and dip
  int irrfs = 0;             // 1: each datum carries a half rake range
};
extern Fsblk1 fsblk1;

// Record fsblk2: the texts of the fault data set.
struct Fsblk2 {
  std::string titlefs;                          // title ["none"], at most 80 characters
  std::string finamfs;                          // input file name ["none"], kept whole
  FArray1<std::string, 2> fsfsnam;              // names of plane sets 1, 2 (25)
  FArray2<std::string, kMaxFs, kTextColFs> cfs; // text column: the label of each datum (21)
  FArray1<std::string, kTypEntriesFs, 0> typfsnam;  // type names (25), 0..10; 11 never set
  FArray1<std::string, 20> fmtfsnam;            // format names of the current format menu (30)
  FArray1<std::string, kMaxVarFs> varfsnam;     // variable names (10)
  FArray1<std::string, kRealColFs> rfscolnam;   // names of the real columns (10)
  FArray1<std::string, kIntColFs> ifscolnam;    // names of the integer columns (10)
  std::string cfscolnam;                        // name of the text column (10)
};
extern Fsblk2 fsblk2;

// --- fstype.cpp -------------------------------------------------------------
// fstype -- constructs the fault data set, sets its data type, extends a
// type-150 set to type 200.
//   idtyp  in-out  the id asked for (modes 0, 1, 10, 11); on return the id of
//                  the index selected (after a refused setting the id asked
//                  for, while the old type stays in force)
//   inter  0 look idtyp up, type menu, set     1 look up, set
//          2 current type, menu, set           3 current type, set again
//          4 initialise, menu, set             5 initialise only
//          10 look up, menu, extend            11 look up, extend
//          other codes: a warning, nothing changes
//   Setting another type empties the set (title and file name "none", no
//   data) and lays the new type out; setting the type in force keeps the
//   data.  Type 200 can only be reached by extending a type-150 set.
//   Reads and writes: fsblk1, fsblk2 (directory, flags, names, nfs, titlefs,
//   finamfs; never the data columns or frames).   Reads: iocom.
//   Reports: error block for an unknown id and for a refused extension;
//   warning block for a type that cannot be set directly.
void fstype(int& idtyp, int inter);

// The fault data set's status listing: datastatus4 with the fields of
// fsblk1 and fsblk2 and the limits 3000, 11, 13, 3, 1, as the main program,
// the writer and the generator call it.
void fault_data_status(int& ilist, int iunit, int inter);

// --- simultfs.cpp -----------------------------------------------------------
// simultfs -- reads, checks, lists and changes the active plane set
// iplactfs (1..nmultfs).
//   iplane in-out  the active plane
//   inter  0 check iplane, menu, store on exit   1 check iplane, store
//          2 take iplactfs, menu, store on exit  3 take iplactfs, store
//          4 iplane := 1 (message), menu, store  5 iplane := 1 (message), store
//          10 take iplactfs, list it without a frame, store nothing
//          other codes: checked as 0 and 1, then as 0 when even, 1 when odd
//   Reads: fsblk1.nmultfs, fsblk2.fsfsnam, iocom.   Writes: fsblk1.iplactfs.
//   Reports: warning for a plane outside 1..nmultfs (reset to the nearest
//   bound, the upper one tested first) and for a plane count not 1 or 2.
//   With no data (nmultfs 0) the listing shows a blank plane name.
void simultfs(int& iplane, int inter);

// ---------------------------------------------------------------------------
// Fault input.

// --- fsread0.cpp ------------------------------------------------------------
// fsread0 -- fault data input (main command 100).
//   inter  4, 5: initialise (format index 1, header numbers 2, 1, 2, 3) and
//          return; any other value runs the menu of data type and input
//          format until 99 (1000 reads).
//   A read applies the chosen type (fstype mode 1), reads the file by the
//   path of its format (tabular through readreal6; CMT dek and ndk, FPFIT,
//   HASH and Geoframe records; dip-direction and field-notebook paths) and
//   finishes the data: radians, frames, the second nodal plane of one-plane
//   formats, ids, labels.  A failed or refused read leaves type 0, no data,
//   title and file name "none".
//   Reads and writes: fsblk1, fsblk2, fsreadsave (fsread0_paths.hpp).
//   Reads: iocom, anglerad.
void fsread0(int inter);

// ---------------------------------------------------------------------------
// Fault output, synthetic faults, back-tilting.

// --- fswrite0.cpp -----------------------------------------------------------
// fswrite0 -- fault data output (main command 101).
//   inter  4, 5: initialise (no file open, layout 1) and return; any other
//          value runs the layout menu until 99.
//   Layouts by type: 100 four (A&R with slip azimuth and plunge, the same
//   with the id, "Tabulated modified Etchecopar", "Etchecopar's faille");
//   200, 300, 313, 320, 323 one each; 150 lists one it refuses; any other
//   type is refused on entry.  Files go to unit 55, created "new" (never
//   overwritten) at the first write of a visit, appended to while the user
//   keeps them open, closed when the command is left.  Ids and coordinates
//   too wide for their field are written whole in the tab-separated layouts.
//   Reads: fsblk1, fsblk2, iocom.   Writes: nfmtfs, ifmtoutfs, fmtfsnam,
//   rfs columns 10, 11 (slip azimuth and plunge, layouts 100/1 and 100/2).
//   Keeps: whether unit 55 holds an open output file, for the whole run (none
//   at start and after modes 4, 5).
//   Reports: warnings for a type or layout it cannot write, an unknown
//   answer, a file already open, ids too wide for columns 70-72; an error
//   block for a failed write or close (the file is closed, the menu back).
void fswrite0(int inter);

// ak2etd -- strike and rake ("A&R", degrees) in the Etchecopar notation:
//   ddcp dip-direction letter (of strike + 90), pitch in [0, 90], pitchcp
//   the letter of the strike end the pitch is measured from, sense "N", "I",
//   "S" or "D" (normal, inverse, sinistral, dextral).  dip is not used; pitch
//   may be the caller's rake variable.  Prints nothing.
void ak2etd(std::string& ddcp, float& pitch, std::string& pitchcp, std::string& sense, float strike, float dip,
            float rake);

// --- fsrangene.cpp ----------------------------------------------------------
// fsrangene -- synthetic faults (main command 120).
//   inter  4, 5: settings to their defaults (100 data of type 100) and
//          return; any other value runs the menu until 99.
//   A generation sets the type (fstype mode 1) and fills the whole set:
//   title "Synthetic", file name "None_Generated", ids 1..n, angles, frames
//   and, for type 300, the auxiliary plane and blank labels.
//   Reads: iocom, anglerad.   Writes: fsblk1, fsblk2 (through fstype too).
//   Keeps: the generator settings (number of data [100], type [100], the
//   types it can make), for the whole run; modes 4, 5 set the defaults.
//   Reports: warnings for an unknown answer and a type it cannot make.
void fsrangene(int inter);

// fsrand3 -- random strike, dip, rake (radians) for elements i1..i2 of
//   arrays declared with ndim elements (element i is aza[i-1]).  Three draws
//   of rand per datum, strike, dip, rake, datum after datum: strike uniform
//   in [0, 2pi), cos(dip) uniform in [0, 1], rake uniform in (-pi, pi].
//   Other elements are not touched; i2 < i1 does nothing.
//   Reads: anglerad.   Writes: the state of the random source.
void fsrand3(float* aza, float* dipa, float* rakea, int ndim, int i1, int i2);

// --- stratrotate.cpp --------------------------------------------------------
// stratrotate -- back-tilts fault frames about the bedding of their site.
//   out: azir, dipr, rak2  rotated strike [0, 2pi), dip [0, pi/2], rake
//                          (-pi, pi]
//        eg2               rotated frames, normal pointing down
//   in:  azi, dip, rak     measured angles (not read: the frames carry them)
//        eg1               measured frames
//        azist, dipst      bedding strike and dip
//   Each frame turns by -dipst about the bedding strike (the bedding comes
//   back to horizontal).  Arrays of nmax elements (frames 9 floats each),
//   elements 1..ndata.   Reads: anglerad.   Prints nothing (se1232eu
//   reports frame entries beyond 1).
void stratrotate(float* azir, float* dipr, float* rak2, float* eg2, const float* azi, const float* dip,
                 const float* rak, const float* eg1, const float* azist, const float* dipst, int ndata, int nmax);

// backtilt_faults -- main command 130 on a type-150 set: extends it to type
// 200 (fstype mode 11, plane set 2 active), back-tilts every fault into
// plane set 2 and prints the count.  Any other type: fstype's extension
// error, nothing rotated.   Writes: fsblk1 (rfs columns 6-8, egfs set 2).
void backtilt_faults();

}  // namespace qor
