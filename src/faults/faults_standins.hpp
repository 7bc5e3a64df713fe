// faults_standins -- the fault input command, not built yet: a stand-in
// (standins.cpp) that prints its start-up lines and, chosen as a command,
// reports that it is not available yet.
#pragma once

namespace qor {

// fsread0 -- fault data input (main command 100).
void fsread0(int inter);

}  // namespace qor
