// main_program -- the program: start-up, main menu, end.
#pragma once

namespace qor {

// Runs a whole session on the console streams already attached; returns the
// exit status of a run that ends by quitting.
int qor_main();

}  // namespace qor
