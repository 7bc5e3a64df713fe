// main_program -- the program: start-up, main menu, end.
#pragma once

#include <string>
#include <string_view>

namespace qor {

// Runs a whole session on the console streams already attached; returns the
// exit status of a run that ends by quitting.
int qor_main();

// The plot prefix and plot file name after a fault read, from the input
// file name: the first four characters of its base name, blank-padded, and
// that prefix followed by ".qor.ps" (a file in the current directory).
void plot_names_from(std::string_view finam, std::string& prefix, std::string& file);

// The body of the main menu (output level 2): its fixed lines, the lines of
// the commands that the loaded data allow, and the two short data statuses.
void main_menu_body(std::string_view plot_prefix, std::string_view plot_file);

}  // namespace qor
