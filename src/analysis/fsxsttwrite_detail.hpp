// fsxsttwrite_detail -- what the results-file command and its section
// writer share: the unit, the identity and the state of one output.
#pragma once

#include <string>

#include "shell/blocks.hpp"

namespace qor::fsxstt {

inline constexpr int kUnit = 23;  // the results file
inline constexpr Ident kFsxsttwrite{"fsxsttwrite", " 8.9", "2012-04-27"};

// One output (one write option) of the command.
struct Output {
  int ndone = 0;           // tensor columns 1..ndone are filled
  int it1 = 1, it2 = 0;    // tensors listed on lines
  int if1 = 1, if2 = 0;    // faults listed on lines
  int option = 0;          // the write option (100 .. 302)
  bool tabulated = true;   // TAB between fields, matrices whole
  bool appended = false;   // the file was already open: banner first
  std::string name;        // the results file name, as chosen
};

// The results file name in a field of 30: padded, a longer one whole.
std::string name_in_30(const std::string& name);

// --- fsxsttwrite_sections.cpp -------------------------------------------------
// write_output -- the sections of one output on unit 23, each line written
//   as it is formed.  Stops at the first line that did not reach the file.
//   Reads: fsblk1, fsblk2, sttblk1, sttblk2, fsxsttblk, fsinvblk,
//   runinfo2com.   Writes: runinfo2com (command number, run date).
//   Returns false when a write failed (nothing more was tried).
//   Stops: a pending stop signal, before each line (stop_if_signalled).
bool write_output(const Output& o);

}  // namespace qor::fsxstt
