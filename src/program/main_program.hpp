// main_program -- the program: start-up, main menu, end.
#pragma once

#include <string>
#include <string_view>

namespace qor {

// --- main_program.cpp -------------------------------------------------------
// The initialisation pass: the start-up routine of every component once, in
// the order of the table (the angle constants first).  Puts every run-long
// record and setting back to its start-up value; the start-up of a run calls
// it after the banner, and so may a test that needs a fresh program.
//   Writes: the records of every folder.   Prints: the lines the start-up
//   routines print at the current output levels.
void initialisation_pass();

// Runs a whole session on the console streams already attached; returns the
// exit status of a run that ends by quitting.
//   Keeps: the Mohr frame carriers that srepmohr fills (initialisation pass)
//   and command 13 changes, for the whole run.
int qor_main();

// The plot prefix and plot file name after a fault read, from the input
// file name: the first four characters of its base name, blank-padded, and
// that prefix followed by ".qor.ps" (a file in the current directory).
void plot_names_from(std::string_view finam, std::string& prefix, std::string& file);

// The body of the main menu (output level 2): its fixed lines, the lines of
// the commands that the loaded data allow, and the two short data statuses.
void main_menu_body(std::string_view plot_prefix, std::string_view plot_file);

}  // namespace qor
