// datatype -- the data-type tables of a data set and its status listing.
//   These helpers serve the fault data set and the stress tensor data set
//   alike and know neither: every table, name and count comes in as an
//   argument.  A type table is two parallel tables indexed from 0: names of
//   lnam characters (25 for both sets) and integer ids; index 0, id 0, is
//   "no data loaded".
//
//   Tables are passed as spans whose first element is the table's first
//   index (index 0 for the type tables, 1 for the variable and column
//   tables); as_span (platform/farray.hpp) makes one from an FArray1.
//   Lines go through the console units of iocom; warning and error blocks
//   through the shell's blocks.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shell/blocks.hpp"

namespace qor {

// --- datatype.cpp -----------------------------------------------------------
// ival2ind1 -- index of the first element equal to ival in
//   iarray(imin..imax), searched upwards from imin (iarray[0] is element
//   imin).  Found: ind := its index, ierr := 0.  Not found, or imax < imin:
//   ind := 1, ierr := 1.  Elements beyond the span are not searched.
//   Prints nothing.
void ival2ind1(int& ind, int ival, std::span<const int> iarray, int imin, int imax, int& ierr);

// typestatus1 -- the box describing one data type (name, id, index, largest
//   index) on unit iunit, at frame level iframe:
//     1 head (on iunout), title, dashes, 4 lines, tail (on iunout)
//     2 (and <= 0) dashes, title, dashes, 4 lines, dashes
//     3 dashes, title, dashes, 4 lines       4 dashes, 4 lines
//     5 the 4 lines     6 name, id, index     7 name      >= 8 nothing
//   The title line is the trimmed title, the trimmed kind and " DATA TYPE".
void typestatus1(std::string_view title, std::string_view datkind, std::string_view typnam, int idtyp,
                 int ityp, int itypmax, int iunit, int iframe);

// TypeTable -- the type table of a data set as the set's type routine
//   (fstype, stttype) works on it; the helpers below print in that routine's
//   name.
struct TypeTable {
  Ident who;                           // the type routine: heads its blocks and menus
  std::string_view datkind;            // "FAULT", "STRESS TENSOR"
  std::span<const std::string> names;  // names(0..maxtyp) of lnam characters
  std::span<const int> ids;            // ids(0..maxtyp)
  int maxtyp;                          // largest type index
  int lnam;                            // width of a name where it is shown
};

// type_index -- the index of the type id idtyp, for the modes of a type
//   routine that look an id up.  An id not in the table gives the error block
//   "NO SUCH DATA TYPE AVALAIBLE" and index 0; lead is what stands before
//   "index", "id" and "name" in the lines of the type it falls back on.
int type_index(const TypeTable& t, int idtyp, std::string_view lead);

// type_menu -- the type menu of the even modes of a type routine (typeselect1
//   under a menu head of t.who), until the selection is a valid index.
//   index    the index the menu starts from
//   current  the index whose type box ("CURRENT") heads each menu;
//            kTypeBeingSelected: the index the menu starts from
//   Returns the index chosen.   Reports: warning for an index outside
//   0..maxtyp (the menu again, from index 0).
inline constexpr int kTypeBeingSelected = -1;
int type_menu(const TypeTable& t, int index, int current);

// The refusals of a type routine, each in its own block (no change follows
// from any of them; the caller keeps the type in force):
//   type_extension_refused  error "DATA EXTENSION FAILURE:", types old and now
//   type_setting_refused    warning "DATA TYPE SETTING:", types old and now,
//                           "CANNOT SET THIS TYPE"
//   type_mode_refused       warning "UNKNOWN MODE =" inter
void type_extension_refused(const TypeTable& t, int old, int now);
void type_setting_refused(const TypeTable& t, int old, int now);
void type_mode_refused(const Ident& who, int inter);

// --- typeselect1.cpp --------------------------------------------------------
// typeselect1 -- the index of idtyp in idtype(0..itypmax) and, for an even
//   inter, the menu "SELECT DATA TYPE:" in which the user picks a type by its
//   id until answering 99.
//   ityp   out     type index
//   idtyp  in-out  type id; an id not in the table gives an error block and
//                  index 0 with id idtype(0)
//   nametype(0..itypmax) names of lnam characters; idtype(0..itypmax) ids
//   iframe 1: a menu head of its own before each menu
//   Reads: iocom.   Reports: error block for an unknown id on entry.
void typeselect1(int& ityp, int& idtyp, std::string_view datkind, std::span<const std::string> nametype,
                 std::span<const int> idtype, int itypmax, int lnam, int iframe, int inter);

// unknown_type_id -- the error block of an id not in a type table, headed
//   by who, with the type the caller falls back on (index 0: id0, name0 as
//   shown; lead stands before "index", "id" and "name").
void unknown_type_id(const Ident& who, std::string_view datkind, int idtyp, int id0, std::string_view name0,
                     std::string_view lead);

// --- datastatus4.cpp --------------------------------------------------------
// datastatus4 -- the " DATA STATUS" listing of a data set on unit iunit.
//   datkind "FAULT" or "STRESS TENSOR"; typnam (25), idtyp the type id;
//   finnam and title printed trimmed; ndata, ndatamax; namvar(1..nvarmax)
//   variable names (10), jtype(1..nvarmax) their array (1, 2, 3) and
//   jcol(1..nvarmax) their column; namcolk(1..ncolkmax) the column names of
//   array k (10).  ncol1..ncol3 are accepted and not consulted: every column
//   slot up to ncolkmax is listed.
//   ilist  in-out  listing level: 0 basic, 1 + variables, 2 + arrays, 3 all
//   inter  0 check ilist, list, redisplay menu     1 check ilist, list
//          2 last level, list, redisplay menu      3 last level, list
//          4, 5 initialise (last level := 0), list nothing
//          other codes are taken as 0 when even and as 1 when odd.
//   Keeps: the last listing level, for the whole run (0 at start).
//   Reports: a warning when ilist is outside 0..3 in modes 0 and 1 (it falls
//   back on the last level).
void datastatus4(std::string_view datkind, std::string_view typnam, int idtyp, std::string_view finnam,
                 std::string_view title, int ndata, int ndatamax, std::span<const std::string> namvar,
                 int nvar, int nvarmax, std::span<const int> jtype, std::span<const int> jcol,
                 std::span<const std::string> namcol1, int ncol1, int ncol1max,
                 std::span<const std::string> namcol2, int ncol2, int ncol2max,
                 std::span<const std::string> namcol3, int ncol3, int ncol3max, int& ilist, int iunit,
                 int inter);

}  // namespace qor
