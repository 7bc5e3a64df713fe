// datatype -- the type tables of a data set: id to index, the type box, and
// the look-up, menu and refusals of the type routines (the type menu itself:
// typeselect1.cpp).
// Generic: the fault and the tensor data sets both pass their own tables.
//   Reads: iocom.   Writes: nothing.
#include "datasets/datatype.hpp"

#include <algorithm>
#include <string>

#include "platform/numtext.hpp"
#include "shell/blocks.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

constexpr Ident kTypestatus1{"typestatus1", "2.0", "12-06-2007"};

// Entry k of a type table; an index the table does not hold gives a blank
// name and id 0.
bool holds(std::size_t size, int k) { return k >= 0 && static_cast<std::size_t>(k) < size; }
std::string_view name_at(const TypeTable& t, int k) {
  if (!holds(t.names.size(), k)) return {};
  return t.names[static_cast<std::size_t>(k)];
}
int id_at(const TypeTable& t, int k) { return holds(t.ids.size(), k) ? t.ids[static_cast<std::size_t>(k)] : 0; }

// A type name as the refusals show it: lnam characters.
std::string shown_name(const TypeTable& t, int k) { return fmt_a(name_at(t, k), t.lnam); }

}  // namespace

void ival2ind1(int& ind, int ival, std::span<const int> iarray, int imin, int imax, int& ierr) {
  const int top = std::min(imax, imin + static_cast<int>(iarray.size()) - 1);
  for (int k = imin; k <= top; ++k) {
    if (iarray[static_cast<std::size_t>(k - imin)] == ival) {
      ind = k;
      ierr = 0;
      return;
    }
  }
  ind = 1;
  ierr = 1;
}

void typestatus1(std::string_view title, std::string_view datkind, std::string_view typnam, int idtyp,
                 int ityp, int itypmax, int iunit, int iframe) {
  if (iframe >= 8) return;
  auto dashes = [&] { write_1x(iunit, rule(43)); };
  auto title_line = [&] {
    write_1x(iunit, trimmed(title) + " " + trimmed(datkind) + " DATA TYPE");
  };

  if (iframe == 1) {
    submenuhead(kTypestatus1);
    title_line();
    dashes();
  } else if (iframe <= 3) {
    dashes();
    title_line();
    dashes();
  } else if (iframe == 4) {
    dashes();
  }
  write_1x(iunit, "Type name    : " + trimmed(typnam));
  if (iframe <= 6) {
    write_1x(iunit, "Type ID      : " + fmt_i(idtyp, 3));
    write_1x(iunit, "Type index   : " + fmt_i(ityp, 3));
  }
  if (iframe <= 5) write_1x(iunit, "Maximum index: " + fmt_i(itypmax, 3));
  if (iframe == 1) {
    menutail();
  } else if (iframe <= 2) {
    dashes();
  }
}

int type_index(const TypeTable& t, int idtyp, std::string_view lead) {
  int index = 0;
  int ierr = 0;
  ival2ind1(index, idtyp, t.ids, 0, t.maxtyp, ierr);
  if (ierr == 0) return index;
  unknown_type_id(t.who, t.datkind, idtyp, id_at(t, 0), shown_name(t, 0), lead);
  return 0;
}

int type_menu(const TypeTable& t, int index, int current) {
  for (;;) {
    submenuhead(t.who);
    if (level_on(2)) {
      const int k = current == kTypeBeingSelected ? index : current;
      typestatus1("CURRENT", t.datkind, name_at(t, k), id_at(t, k), k, t.maxtyp, iocom.iunout, 3);
    }
    int id = id_at(t, index);
    typeselect1(index, id, t.datkind, t.names, t.ids, t.maxtyp, t.lnam, 2, 0);
    if (index >= 0 && index <= t.maxtyp) return index;
    warninghead(t.who);
    out1x("OUT OF BOUNDS TYPE INDEX = " + fmt_i(index, 4));
    index = 0;
    out1x("RESET TYPE INDEX         = " + fmt_i(index, 4));
    out1x("==> BACK TO SELECTION");
    warningtail00();
  }
}

void type_extension_refused(const TypeTable& t, int old, int now) {
  errorhead(t.who);
  out1x("DATA EXTENSION FAILURE:");
  out1x("INITIAL DATA TYPE = " + shown_name(t, old));
  out1x("FINAL   DATA TYPE = " + shown_name(t, now));
  out1x("===> NO ACTION");
  errortail00();
}

void type_setting_refused(const TypeTable& t, int old, int now) {
  warninghead(t.who);
  out1x("DATA TYPE SETTING:");
  out1x("INITIAL DATA TYPE = " + shown_name(t, old));
  out1x("FINAL   DATA TYPE = " + shown_name(t, now));
  out1x("CANNOT SET THIS TYPE");
  out1x("===> NO ACTION");
  out1x("===> KEEP INITIAL DATA TYPE");
  warningtail00();
}

void type_mode_refused(const Ident& who, int inter) {
  no_action_warning(who, {"UNKNOWN MODE = " + fmt_i(inter, 4)});
}

}  // namespace qor
