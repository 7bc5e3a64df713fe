// datastatus4 -- the " DATA STATUS" listing of a data set (faults or
// tensors): type, counts, file name and title, then, by listing level, the
// table of variables and the column names of the three arrays; in its asking
// modes a menu to change the level and show the listing again.
//   Keeps: the last listing level (0 at start), replaced at every return.
//   Reads: iocom.   Writes: nothing else.
//   Reports: warning for a listing level outside 0..3 in modes 0 and 1.
#include <algorithm>
#include <string>

#include "datasets/datatype.hpp"
#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kDatastatus{"datastatus", "4.2", "2013-02-26"};

constexpr int kNameLen = 10;  // variable and column names
constexpr int kTypNamLen = 25;

const std::string kBar = "|-----------------------------------------|";

// The level in force at the last return, for modes 2 and 3 and for the
// fall-back of modes 0 and 1.
int last_ilist = 0;

// Name number k (1-based) of a table of nmax names, blank-padded to 10; a
// number outside the table (a stale or wrong column) gives a blank name
// rather than a read beyond it.
std::string name_at(std::span<const std::string> names, int k, int nmax) {
  const int top = std::min(nmax, static_cast<int>(names.size()));
  if (k < 1 || k > top) return std::string(kNameLen, ' ');
  return padded(names[static_cast<std::size_t>(k - 1)], kNameLen);
}

struct ArrayNames {
  std::span<const std::string> names;
  int ncolmax;
};

void list_header(int iunit, std::string_view datkind, std::string_view typnam, int idtyp,
                 std::string_view finnam, std::string_view title, int ndata, int ndatamax, int nvar) {
  write_1x(iunit, rule(43));
  write_1x(iunit, trimmed(datkind) + " DATA STATUS");
  write_1x(iunit, rule(43));
  write_1x(iunit, "type name      : " + trimmed(padded(typnam, kTypNamLen)));
  write_1x(iunit, "type index     : " + fmt_i(idtyp, 6));
  write_1x(iunit, "nb of variables: " + fmt_i(nvar, 6));
  write_1x(iunit, "nb of data     : " + fmt_i(ndata, 6));
  write_1x(iunit, "max nb of data : " + fmt_i(ndatamax, 6));
  write_1x(iunit, "input file name: " + trimmed(finnam));
  write_1x(iunit, "title          : " + trimmed(title));
}

void list_variables(int iunit, int ndata, std::span<const std::string> namvar, int nvar, int nvarmax,
                    std::span<const int> jtype, std::span<const int> jcol, const ArrayNames (&arrays)[3]) {
  write_1x(iunit, kBar);
  write_1x(iunit, "|              DATA <-> ARRAY LINE        |");
  write_1x(iunit, kBar);
  write_1x(iunit, fmt_a("|Number of data = nb of lines = ", 32) + fmt_i(ndata, 9) + " |");
  write_1x(iunit, kBar);
  write_1x(iunit, "|          VARIABLE <-> ARRAY NB + COLUMN |");
  write_1x(iunit, "|--------------------|--------------------|");
  write_1x(iunit, "|nb|      name       |n|co|    name       |");
  write_1x(iunit, "|--|-----------------|-|--|---------------|");
  const int top = std::min({nvar, nvarmax, static_cast<int>(jtype.size()), static_cast<int>(jcol.size())});
  for (int k = 1; k <= top; ++k) {
    const int jt = jtype[static_cast<std::size_t>(k - 1)];
    if (jt < 1 || jt > 3) continue;
    const int jc = jcol[static_cast<std::size_t>(k - 1)];
    const ArrayNames& a = arrays[jt - 1];
    write_1x(iunit, "|" + fmt_i(k, 2) + "|" + fmt_a(name_at(namvar, k, nvarmax), 17) + "|" + fmt_i(jt, 1) +
                        "|" + fmt_i(jc, 2) + "|" + fmt_a(name_at(a.names, jc, a.ncolmax), 15) + "|");
  }
}

void list_arrays(int iunit, const ArrayNames (&arrays)[3]) {
  for (int j = 1; j <= 3; ++j) {
    const ArrayNames& a = arrays[j - 1];
    write_1x(iunit, kBar);
    write_1x(iunit, "|              ARRAY " + std::to_string(j) + " COLUMNS            |");
    write_1x(iunit, kBar);
    write_1x(iunit, "|co|      name       |co|      name       |");
    write_1x(iunit, "|--|-----------------|--|-----------------|");
    for (int c = 1; c <= a.ncolmax; c += 2) {
      std::string line = "|" + fmt_i(c, 2) + "|" + fmt_a(name_at(a.names, c, a.ncolmax), 17) + "|";
      if (c < a.ncolmax) line += fmt_i(c + 1, 2) + "|" + fmt_a(name_at(a.names, c + 1, a.ncolmax), 17) + "|";
      write_1x(iunit, line);
    }
  }
}

}  // namespace

void datastatus4(std::string_view datkind, std::string_view typnam, int idtyp, std::string_view finnam,
                 std::string_view title, int ndata, int ndatamax, std::span<const std::string> namvar,
                 int nvar, int nvarmax, std::span<const int> jtype, std::span<const int> jcol,
                 std::span<const std::string> namcol1, int /*ncol1*/, int ncol1max,
                 std::span<const std::string> namcol2, int /*ncol2*/, int ncol2max,
                 std::span<const std::string> namcol3, int /*ncol3*/, int ncol3max, int& ilist, int iunit,
                 int inter) {
  if (inter == 4 || inter == 5) {
    submenuhead(kDatastatus);
    out1x("INITIALIZING DATA STATUS DISPLAY");
    ilist = 0;
    out1x("ilist = " + fmt_i(ilist, 6));
    menutail();
    last_ilist = 0;
    return;
  }
  if (inter == 2 || inter == 3) {
    ilist = last_ilist;
  } else if (ilist < 0 || ilist > 3) {
    warninghead(kDatastatus);
    out1x("Wrong values of ilist " + fmt_i(ilist, 6));
    ilist = last_ilist;
    out1x("===> RESET to last value: ilist = " + fmt_i(ilist, 6));
    warningtail00();
  }

  const ArrayNames arrays[3] = {{namcol1, ncol1max}, {namcol2, ncol2max}, {namcol3, ncol3max}};
  const bool asks = inter % 2 == 0;
  int ierr = 0;
  for (;;) {
    if (ilist >= 1 || asks) submenuhead(kDatastatus);
    list_header(iunit, datkind, typnam, idtyp, finnam, title, ndata, ndatamax, nvar);
    if (ilist == 1 || ilist == 3) list_variables(iunit, ndata, namvar, nvar, nvarmax, jtype, jcol, arrays);
    if (ilist == 2 || ilist == 3) list_arrays(iunit, arrays);
    if (!asks) {
      if (ilist != 0) menutail();
      break;
    }
    out1x(rule(43));
    out1x("Change display and show again....100");
    out1x("EXIT AND PROCEED .................99");
    menutail();
    const int idef = 99;
    int ians = idef;
    inintegvindef(ians, "your choice", idef, 99, 100, ierr);
    if (ians == 99) break;
    out1x(rule(43));
    out1x("           DISPLAY SET UP");
    out1x("current = " + fmt_i(ilist, 6));
    out1x(rule(43));
    out1x("Format......................Command");
    out1x("Basic.............................0");
    out1x("Basic + Variables list ...........1");
    out1x("Basic + Array list ...............2");
    out1x("Basic + Variables + Array list ...3");
    out1x(rule(43));
    inintegvindef(ilist, "your choice", ilist, 0, 3, ierr);
  }
  last_ilist = ilist;
}

}  // namespace qor
