// optimal_common -- what the optimal planes (stt2cps) and optimal stress
// (fs2steff) commands share: the loop, plot-file steps and common answers of
// their menus, the text height they hold while a plot file is open, and the
// parts of their result pages (the information lines, the three axis
// stereonets).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/farray.hpp"

namespace qor::optimal {

inline constexpr float kTextHeight = 0.5f;  // cm, while the menu runs with a plot file open

// 1X, A, 1X, Iw.
std::string count_line(std::string_view text, int v, int w = 6);

// The integer v without blanks (at most 9 characters, intg2char).
std::string int_text(int v);

// With a plot file open: saved := the text height in force, then 0.5 cm.
void hold_text_height(float& saved);
// With a plot file open: the text height back to saved.
void give_back_text_height(float saved);

// plot_file_steps -- after a menu answer: 20 closes the plot file; with a
// plot file open, 100..110 with iplotres 1 asks for a new page and 30 only
// warns (plinit); with none open, 30, or 100..110 with iplotres 1, opens
// one from plotfile (the name chosen comes back in it) and holds the text
// height (saved).
void plot_file_steps(int choice, int iplotres, std::string& plotfile, float& saved);

// menu_loop -- one visit of a command's menu: the text height held (with a
// plot file open) and the stereonet settings reset; then, until the answer
// 99, show(), the answer read, answer(choice) (the command's own answers),
// the plot-file steps (iplotres and plotfile as they stand after the
// answer), and for 100 and 110 compute(choice).  At 99 the text height is
// given back.
void menu_loop(const int& iplotres, std::string& plotfile, const std::function<void()>& show,
               const std::function<void(int)>& answer, const std::function<void(int)>& compute);

// shared_choice -- the menu answers both commands take alike: 5 the friction
// angle in degrees, 6 the friction coefficient (each sets frangr from it;
// true then, so that the caller brings its other values in line), 10 unit
// conversions, 11 the projection, 14 iplotres, 15 plot settings, 54
// iplotidfs, 55 fault symbols, 64 iplotidst, 65 axis symbols.  Other
// answers: nothing, false.
bool shared_choice(int choice, float& frangd, float& frcoef, float& frangr, int& iplotres, int& iplotidfs,
                   int& iplotidst);

// page_info -- subplot 16: the run lines naming command icmd at (10.5, 28)
// cm, centred; the fault set's information lines at (2, 28) cm, left; the
// tensor set's at (19, 28) cm, right (ntensors as their count).  The
// justification is given back.
void page_info(int icmd, int ntensors);

// axis_nets -- the nets of S1, S2, S3 of tensors it1..it1+n-1 in subplots
// isubplt(4..6), labels 4 plotnam(k), 3 "N = " n, 5 the tensor title, 6 the
// tensor file name; the tensor identifiers beside the symbols when ids is 1.
void axis_nets(const FArray1<int, 6>& isubplt, const FArray1<std::string, 3>& plotnam, int it1, int n,
               int ids);

}  // namespace qor::optimal
