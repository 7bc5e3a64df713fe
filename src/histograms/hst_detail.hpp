// hst_detail -- what the histogram routines share: the mode codes, the line
// layouts of their messages and menus, the histogram-number checks and the
// recovery of a histogram number.  Private to src/histograms/.
#pragma once

#include <string>
#include <string_view>

#include "histograms/histograms.hpp"
#include "shell/blocks.hpp"

namespace qor::hst_detail {

// Mode codes of the value setters.
inline bool is_reset(int mode) { return mode == 4 || mode == 5; }
inline bool is_fetch(int mode) { return mode == 2 || mode == 3; }
inline bool is_even(int mode) { return mode % 2 == 0; }
// An error in an odd mode continues in the even mode below it.
inline void odd_to_even(int& mode) {
  if (!is_even(mode)) --mode;
}

inline bool in_use(int ihst) { return ihst >= 1 && ihst <= blkhst8.nusehst0; }

// Line layouts (each line begins with one blank): the text alone; the text,
// a blank and an integer in 3 (i3) or 8 (i8) columns; the text, a blank and
// a real in f12.3; the text, a blank and a second text.
void line(std::string_view text);
void line_i3(std::string_view text, int v);
void line_i8(std::string_view text, int v);
void line_f(std::string_view text, float v);
void line_text(std::string_view text, std::string_view value);
// The range line: text, then [ lo , hi ] with each bound in i3
// (" nb is outside [   1 ,  12 ]").
void line_range(std::string_view text, int lo, int hi);

// The lines naming the store's counts and the histogram number.
void line_max_hst();                    // "maximum number of histograms =" 12
void line_cur_hst();                    // "current number of histograms =" nusehst0
void line_hst(int ihst);                // "histogram nb =" ihst
void line_hst_range();                  // "nb is outside [" 1 "," nusehst0 "]"

// The menu question of every histogram menu: "your choice", default 99.
int menu_choice();

// The histogram lines of the setters' menus: "Histogram nb            :",
// "Current nb of histograms:", "Maximum nb of histograms:" (the first text
// given by the caller, since some menus write it in lower case).
void menu_hst_lines(std::string_view first, int ihst);

// The histogram-number check of the setters that refuse a number: an error
// block with the histogram nb, current and maximum lines, the range line and
// "==> NO ACTION".  Returns false (the caller returns) when ihst is refused.
bool accept_or_no_action(const Ident& id, int ihst);

// The modification-switch check of the settings menus: a switch outside
// 0..3 is an error block (the store's counts, for ihst above 0 the
// histogram's number lines, the switch's bounds and value) and becomes 1.
void check_mod_switch(const Ident& id, int& imod, int ihst);

// The recovery of the x-axis and y-extremes setters: a number outside
// 1..nusehst0 is reported; the count menu opens proposing one more
// histogram; with_axis also opens the axis menu of the last histogram; ihst
// becomes the last histogram in use and an odd mode the even mode below.
void recover_hst(const Ident& id, int& ihst, int& mode, bool with_axis);

// Stores a label: the first 25 characters, blank-padded.
std::string label25(std::string_view text);
// A label as a caller receives it: the 25 stored characters, blank-padded
// to the caller's own text when that is longer.
std::string fetched_label(const std::string& stored, const std::string& caller);

}  // namespace qor::hst_detail
