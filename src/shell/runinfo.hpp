// runinfo -- run information: when, where and by what a listing or a plot
// was made.  The record runinfo2com, its constructor, the run-information
// code (main 2), the routine stack, the run-information lines of files, and
// the machine, date and time texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/farray.hpp"
#include "platform/platform.hpp"
#include "shell/blocks.hpp"

namespace qor {

// Widths of the stored texts of runinfo2com.
inline constexpr int kRoutNameLen = 11;
inline constexpr int kRoutVersLen = 4;
inline constexpr int kRoutDateLen = 10;
inline constexpr int kOsNameLen = 13;
inline constexpr int kCpuNameLen = 15;
inline constexpr int kHostNameLen = 35;
inline constexpr int kUserNameLen = 10;

// Deepest routine level whose identity is stored (level 1 is the main program).
inline constexpr int kMaxRoutLevel = 3;

// Record runinfo2com.  Every text is stored blank-padded or cut to its width.
struct Runinfo2com {
  FArray1<std::string, 3> routname;  // identity names by level, level 1 = main program (11)
  FArray1<std::string, 3> routvers;  // their versions (4)
  FArray1<std::string, 3> routdate;  // their dates (10)
  int routlevel = 0;    // current routine level: 1 at the main menu; levels beyond 3 are
                        // counted, not stored [1]
  int cmndnumb = 0;     // menu command being executed [0]
  int infocode = 0;     // run-information code 0..3 [0; the main program sets 2]
  std::string osname;   // operating system and version, e.g. "Linux6.1.0" (13)
  std::string cpuname;  // processor and clock, e.g. "i86-2.4GHz" (15)
  std::string hostnam;  // host name (35)
  std::string usernam;  // login name, blank when there is none (10)
  std::string rundate;  // date of the last output carrying run information, yyyy-mm-dd (10)
  std::string runtime;  // its time, hh:mm:ss (8)
};
extern Runinfo2com runinfo2com;

// --- runinfo.cpp ------------------------------------------------------------
// smaininfo2 -- constructor of runinfo2com: level 1 holds the main program's
//   identity, command 0, code 0 (through swpinfo mode 5, which prints its head
//   and "INITIALISING RUN INFO"), then the machine description.
//   Writes: runinfo2com (all but rundate and runtime).
void smaininfo2(std::string_view progname, std::string_view progvers, std::string_view progdate);

// swpinfo -- the run-information code.
//   inter 0: check icode (0..3, else warning and 0), menu, question, store
//         1: check icode, store, no question
//         2: icode := stored code, menu, question, store
//         3: icode := stored code, nothing printed
//         4: icode := 0, menu, question, store
//         5: icode := 0, head and "INITIALISING RUN INFO", store
//         other: warning "inter =" ... "===> NO ACTION", nothing changes
//   The menu is shown whatever the output levels.   Writes: runinfo2com.infocode.
void swpinfo(int& icode, int inter);

// ssubinfo2 -- a routine registers on the next level (beyond level 3 the
//   level is counted, a warning says the identity is not stored).
// ssubexitinfo -- leaves one level; at level 1 an error block, level kept.
//   The blocks are headed by the identity passed.   Writes: runinfo2com.
void ssubinfo2(std::string_view routnam, std::string_view routvers, std::string_view routdate);
void ssubexitinfo(std::string_view routnam, std::string_view routvers, std::string_view routdate);
inline void ssubinfo2(const Ident& id) { ssubinfo2(id.name, id.vers, id.date); }
inline void ssubexitinfo(const Ident& id) { ssubexitinfo(id.name, id.vers, id.date); }

// scmndinfo -- the menu command being executed.   Writes: runinfo2com.cmndnumb.
void scmndinfo(int icmd);

// writeruninfo2 -- refreshes rundate and runtime and writes the
//   run-information lines on unit iunit (each 1X, A, trimmed): date and time;
//   user and host (codes 0, 1); system; main program; the subroutines of
//   levels 2 and 3; the command (codes 0, 2).  Below level 1 an error block
//   and a single error line; above level 3 a warning block whose two lines
//   also go into the file.   Reads: runinfo2com.   Writes: rundate, runtime.
void writeruninfo2(int iunit);

// --- runinfo_machine.cpp ----------------------------------------------------
// Date and time of the clock: "yyyy-mm-dd", "hh:mm:ss".
void c10date(std::string& d);
void c8time(std::string& t);

// ---------------------------------------------------------------- machine texts

// The answers the machine texts are built from, one per question put to the
// system; an empty optional is a question the system could not answer.
struct MachineCodes {
  std::optional<int> sysa;        // processor family: 1 68K, 2 PPC, 10 i86
  std::optional<int> cput;        // processor type code (272 PPC7450, ...)
  std::optional<int> mclk;        // processor clock, MHz
  std::optional<long long> pclk;  // processor clock, Hz (asked when mclk fails)
  std::optional<int> sys1;        // system major version
  std::optional<int> sys2;        // minor version
  std::optional<int> sys3;        // patch number
  std::optional<int> sysv;        // system version code (0x1058 for 10.5.8; asked
                                  // when sys1 or sys2 fails)
};

// The answers of this machine: family from the architecture (x86 -> 10,
// PowerPC -> 2, m68k -> 1, anything else unanswered), clock in MHz, versions
// from the leading major.minor.patch of the release; no type code, no Hz
// clock and no version code.
MachineCodes machine_codes(const MachineFacts& f);

// Processor text: family or refined name (8 characters), "-", clock text
// (6 characters: "2.4GHz", "733MHz", "?MHz"), cut or padded to width.
std::string hardinfo_text(const MachineCodes& m, int width);
// Operating-system text: osname, the major part ("X" for version 10 of
// "MacOS"), ".", minor, ".", patch ("MacOSX.4.11", "Linux6.1.0"); without
// major and minor osname "_" and the version code in hexadecimal
// ("MacOS_1058"); without either osname "?".  Cut or padded to width.
std::string osversion_text(std::string_view osname, const MachineCodes& m, int width);
// Host name, "Macintosh" when the system gave none; login name, blank when
// there is none.  Cut or padded to width.
std::string hostname_text(const MachineFacts& f, int width);
std::string username_text(const MachineFacts& f, int width);

// The texts of this machine (platform facts), at the record's widths.
void hardinfo(std::string& cpu);
void osversion(std::string& os);
void hostname(std::string& host);
void username(std::string& user);

}  // namespace qor
