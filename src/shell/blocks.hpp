// blocks -- menu and trace frames, warning and error blocks, stop questions,
// range checks.  Heads and tails go to iocom.iunerrout, the reporting
// routine's own lines between them to iocom.iunout.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.hpp"

namespace qor {

// The identity of a routine that prints: name (11 characters when printed),
// version (4) and date (10).
struct Ident {
  std::string_view name;
  std::string_view vers;
  std::string_view date;
};

// The main program's identity; routines whose identity is not given otherwise
// print their own name with this version and date.
inline constexpr std::string_view kProgName = "qor";
inline constexpr std::string_view kProgVers = "35.2";
inline constexpr std::string_view kProgDate = "2013-06-24";
constexpr Ident own_ident(std::string_view routine) { return Ident{routine, kProgVers, kProgDate}; }

// --- blocks.cpp -------------------------------------------------------------
// The identity name as printed: blank-padded or cut to 11 characters.
std::string ident_name11(std::string_view routnam);

// Menu and trace frames (on iunout).
void mainmenuhead(std::string_view routnam, std::string_view routvers, std::string_view routdate);
void submenuhead(std::string_view routnam, std::string_view routvers, std::string_view routdate);
void menutail();
void subhead(std::string_view routnam, std::string_view routvers, std::string_view routdate);
void subtail(std::string_view routnam, std::string_view routvers, std::string_view routdate);
inline void mainmenuhead(const Ident& id) { mainmenuhead(id.name, id.vers, id.date); }
inline void submenuhead(const Ident& id) { submenuhead(id.name, id.vers, id.date); }
inline void subhead(const Ident& id) { subhead(id.name, id.vers, id.date); }
inline void subtail(const Ident& id) { subtail(id.name, id.vers, id.date); }

// Warning and error blocks.
void warninghead(std::string_view routnam, std::string_view routvers, std::string_view routdate);
void errorhead(std::string_view routnam, std::string_view routvers, std::string_view routdate);
inline void warninghead(const Ident& id) { warninghead(id.name, id.vers, id.date); }
inline void errorhead(const Ident& id) { errorhead(id.name, id.vers, id.date); }
void warningtail00();
void warningtail0(int idum);
void errortail00();
void errortail0(int idum);

// The pause of the tails: notice, then one line from iunerrin.  At the end of
// the keyboard input, or when the read fails, it goes on as if Return had
// been pressed.
void pause_for_return();

// Reads one line of answers (the keyboard or a command file) through
// read_line.  A line longer than kMaxLineLength ends that source: a warning
// block names it and the limit, and the read fails as at any broken source.
ReadResult read_input_line(int unit, std::string& line);

// --- errorstop.cpp ----------------------------------------------------------
// Closes an error block with the question whether to stop (igrav 0: default
// No; 1: default Yes, after the sorry face).  Stopping ends the run (status 1).
void errortail01(int igrav);
// Closes an error block by severity: 0 asks whether to resume, 1 whether to
// stop, 2 stops without asking; other values print nothing and return.
void errorstop(int igrav);

// --- rangecheck.cpp ---------------------------------------------------------
// Range checks.  ierr := 0 inside, 1 outside (after the report).
void cinvin(int iv, int ivmin, int ivmax, std::string_view caller, std::string_view name, int& ierr);
void cinmax(int iv, int ivmax, std::string_view caller, std::string_view name, int& ierr);
void crevin2(std::string_view name, float& rv, float rvmin, float rvmax, std::string_view caller,
             int igrav, int& ierr);

}  // namespace qor
