// hst_detail -- line layouts, checks and the histogram-number recovery
// shared by the histogram routines.
#include "histograms/hst_detail.hpp"

#include <algorithm>

#include "platform/numtext.hpp"
#include "shell/iocom.hpp"
#include "shell/prompts.hpp"
#include "shell/text.hpp"

namespace qor::hst_detail {

void line(std::string_view text) { out1x(text); }
void line_i3(std::string_view text, int v) { out1x(std::string(text) + " " + fmt_i(v, 3)); }
void line_i8(std::string_view text, int v) { out1x(std::string(text) + " " + fmt_i(v, 8)); }
void line_f(std::string_view text, float v) { out1x(std::string(text) + " " + fmt_f(v, 12, 3)); }
void line_text(std::string_view text, std::string_view value) {
  out1x(std::string(text) + " " + std::string(value));
}
void line_range(std::string_view text, int lo, int hi) {
  out1x(std::string(text) + " " + fmt_i(lo, 3) + " , " + fmt_i(hi, 3) + " ]");
}

void line_max_hst() { line_i3("maximum number of histograms =", kMaxHst); }
void line_cur_hst() { line_i3("current number of histograms =", blkhst8.nusehst0); }
void line_hst(int ihst) { line_i3("histogram nb =", ihst); }
void line_hst_range() { line_range("nb is outside [", 1, blkhst8.nusehst0); }

int menu_choice() {
  int ich = 99;
  int ierr = 0;
  inintegdef(ich, "your choice", 99, ierr);
  return ich;
}

void menu_hst_lines(std::string_view first, int ihst) {
  line_i3(first, ihst);
  line_i3("Current nb of histograms:", blkhst8.nusehst0);
  line_i3("Maximum nb of histograms:", kMaxHst);
}

// A switch of 0..3 returns at once with no output; any other value is reported and replaced by 1,
// so imod = 7 leaves as 1.
void check_mod_switch(const Ident& id, int& imod, int ihst) {
  if (imod >= 0 && imod <= 3) return;
  errorhead(id);
  line_max_hst();
  line_cur_hst();
  if (ihst > 0) {
    line_i3("histogram nb                 =", ihst);
    line_hst(ihst);
  }
  line_i3("modification switch min      =", 0);
  line_i3("modification switch max      =", 3);
  line_i3("modification switch          =", imod);
  line_range("is outside [", 0, 3);
  imod = 1;
  line_i3("==> RESET switch             =", imod);
  errortail00();
}

bool accept_or_no_action(const Ident& id, int ihst) {
  if (in_use(ihst)) return true;
  errorhead(id);
  line_hst(ihst);
  line_cur_hst();
  line_max_hst();
  line_hst_range();
  line("==> NO ACTION");
  errortail00();
  return false;
}

void recover_hst(const Ident& id, int& ihst, int& mode, bool with_axis) {
  if (in_use(ihst)) return;
  errorhead(id);
  line_hst(ihst);
  line_cur_hst();
  line_max_hst();
  line_hst_range();
  // Proposes one more than the current count (3 in use → 4) before opening the count menu, since
  // the count may change in that menu.
  int nb = blkhst8.nusehst0 + 1;
  shstnb(nb, 0);
  // The axis menu opens for the histogram that is last once the count menu has returned.
  if (with_axis) {
    int ix = blkhst8.nusehst0;
    int ih = blkhst8.nusehst0;
    shstxind(ix, ih, 0);
  }
  // The count is read after the menus, so ihst becomes whatever count they leave; with 3 in use
  // and 4 accepted, ihst becomes 4.
  ihst = blkhst8.nusehst0;
  line_i3("==> RESET histogram nb =", ihst);
  errortail00();
  // Mode 3 continues as 2 and mode 5 as 4; even modes stay as they are.
  odd_to_even(mode);
}

std::string label25(std::string_view text) { return padded(text, kHstLabLen); }

std::string fetched_label(const std::string& stored, const std::string& caller) {
  // The width is the larger of kHstLabLen and the caller's length, so a 30-character caller text
  // gets the stored label padded to 30.
  const int w = std::max(kHstLabLen, static_cast<int>(caller.size()));
  return padded(stored, w);
}

}  // namespace qor::hst_detail
