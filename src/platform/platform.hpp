// platform -- what the program needs of its host beyond the console: the
// clock, a description of the machine, a random integer source.  `qor` uses
// the real ones, `qor_fixed` and the tests the fixed ones.
#pragma once

#include <functional>
#include <string>

namespace qor {

struct DateTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Facts about the machine; an empty text means the host did not tell.
struct MachineFacts {
  std::string os_name;     // "Linux"
  std::string os_release;  // kernel release as reported, e.g. "6.1.0-18-amd64"
  std::string cpu_name;    // processor model
  std::string machine;     // architecture as uname reports it, e.g. "x86_64"
  float cpu_mhz = 0.0f;    // processor clock, MHz (0 when unknown)
  std::string host;        // host name
  std::string login;       // login name
};

// --- platform.cpp -----------------------------------------------------------
DateTime clock_now();
MachineFacts machine_facts();

// The random integer source: our own seedable generator (see platform.cpp)
// with integers uniform over -32767..32767 and a fixed state at start-up.
int random_next();
void random_seed(unsigned int seed);
// Test seam: while a source is set, random_next returns its integers
// (which must lie in -32767..32767) instead of the generator's; an empty
// source gives the generator back, its state untouched.
void random_test_source(std::function<int()> source);

// Which platform answers: the real host, or the fixed one of tests and
// qor_fixed (clock 2013-06-24 12:00:40, fixed machine facts).
void platform_use_real();
void platform_use_fixed();
// Tests may set the fixed clock to another instant.
void platform_set_fixed_clock(const DateTime& t);

}  // namespace qor
