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

// stttype -- constructs the tensor data set and sets its data type.
//   idtyp  in-out  a type id; on return the id of the type selected
//   inter  5 initialise: the type table of the 13 types, the set empty
//            (type 0, title and file name "none", no tensors); idtyp := 0
//          the other modes (setting and extending a type) are not built
//          yet: a warning block, nothing changes (idtyp included)
//   Reads and writes: sttblk1, sttblk2.   Reads: iocom.
void stttype(int& idtyp, int inter);

// The tensor data set's status listing: datastatus4 with the fields of
// sttblk1 and sttblk2 and the limits 3000, 20, 17, 4, 2.
void tensor_data_status(int& ilist, int iunit, int inter);

}  // namespace qor
