// typeselect1 -- the index of a type id in a data set's type table and the
// menu "SELECT DATA TYPE:"; the error block of an id the table lacks.
//   Reads: iocom.   Writes: nothing.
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

constexpr Ident kTypeselect1{"typeselect1", "1.2", "2013-02-26"};

// Names and dots fill this many columns in the type menu.
constexpr int kMenuNameWidth = 32;

// The largest index a table of this many entries can serve (from index 0).
int last_index(int itypmax, std::size_t nnames, std::size_t nids) {
  const int top = static_cast<int>(std::min(nnames, nids)) - 1;
  return std::min(itypmax, top);
}

}  // namespace

void unknown_type_id(const Ident& who, std::string_view datkind, int idtyp, int id0, std::string_view name0,
                     std::string_view lead) {
  const std::string l(lead);
  errorhead(who);
  out1x(std::string(datkind) + " data id = " + fmt_i(idtyp, 4));
  out1x("NO SUCH DATA TYPE AVALAIBLE");
  out1x("==> RESETTING TO:");
  out1x(l + "index = " + fmt_i(0, 4));
  out1x(l + "id    = " + fmt_i(id0, 4));
  out1x(l + "name  = " + std::string(name0));
  errortail00();
}

void typeselect1(int& ityp, int& idtyp, std::string_view datkind, std::span<const std::string> nametype,
                 std::span<const int> idtype, int itypmax, int lnam, int iframe, int inter) {
  itypmax = last_index(itypmax, nametype.size(), idtype.size());
  if (itypmax < 0) {
    // No table at all: nothing to look up or to offer.
    ityp = 0;
    return;
  }
  auto name = [&](int k) { return nametype[static_cast<std::size_t>(k)]; };
  auto id = [&](int k) { return idtype[static_cast<std::size_t>(k)]; };

  int ierr = 0;
  ival2ind1(ityp, idtyp, idtype, 0, itypmax, ierr);
  if (ierr != 0) {
    unknown_type_id(kTypeselect1, datkind, idtyp, id(0), padded(name(0), lnam), " ");
    ityp = 0;
    idtyp = id(0);
  }
  if (inter % 2 != 0) return;

  for (;;) {
    if (iframe == 1) submenuhead(kTypeselect1);
    if (level_on(2)) {
      typestatus1("SELECTED", datkind, name(ityp), id(ityp), ityp, itypmax, iocom.iunout, 2);
      out1x("SELECT DATA TYPE:");
      out1x(fmt_a("Name", 4) + fmt_x(21) + fmt_a("ID=command", 10));
      for (int k = 1; k <= itypmax; ++k) {
        const std::string tn = trimmed(name(k));
        const int ndots = std::max(0, kMenuNameWidth - static_cast<int>(tn.size()));
        out1x(tn + std::string(static_cast<std::size_t>(ndots), '.') + fmt_i(id(k), 3));
      }
      out1x(rule(43));
      out1x("EXIT ............................99");
      menutail();
    }
    const int idef = 99;
    int ians = idef;
    inintegdef(ians, "your choice", idef, ierr);
    if (ians == 99) return;
    int ind = 0;
    ival2ind1(ind, ians, idtype, 0, itypmax, ierr);
    if (ierr != 0) {
      out1x("UNKNOWN TYPE ID = " + fmt_i(ians, 4));
      out1x("==> BACK TO MENU WITHOUT ACTION");
    } else {
      ityp = ind;
      idtyp = ians;
    }
  }
}

}  // namespace qor
