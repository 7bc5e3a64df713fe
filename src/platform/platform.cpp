// platform -- real and fixed clock, machine facts and random source.
#include "platform/platform.hpp"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <fstream>
#include <string>
#include <utility>

namespace qor {

namespace {

// Chooses who answers clock_now and machine_facts: false means the host does, until
// platform_use_fixed sets it.
bool g_fixed = false;
DateTime g_fixed_clock{2013, 6, 24, 12, 0, 40};

DateTime real_now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // localtime_r counts years from 1900 and months from 0, hence the +1900 and +1.
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Strips spaces and tabs at the start and also CR and LF at the end; an all-blank text gives an
// empty string.
std::string trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return std::string();
  std::size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

MachineFacts real_facts() {
  MachineFacts f;
  struct utsname u {};
  if (uname(&u) == 0) {
    f.os_name = u.sysname;
    f.os_release = u.release;
    f.machine = u.machine;
  }
  std::ifstream cpu("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpu, line)) {
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string key = trim(line.substr(0, colon));
    std::string value = trim(line.substr(colon + 1));
    // Only the first "model name" line counts, so later cores are ignored; a missing or unreadable
    // /proc/cpuinfo just leaves the loop at once.
    if (key == "model name" && f.cpu_name.empty()) f.cpu_name = value;
    // A value that parses as 0 leaves cpu_mhz at 0, so a later "cpu MHz" line may still set it.
    if (key == "cpu MHz" && f.cpu_mhz == 0.0f) f.cpu_mhz = std::strtof(value.c_str(), nullptr);
  }
  // u was zero-initialised, so after a failed uname machine[0] is '\0' and cpu_name stays empty.
  if (f.cpu_name.empty() && u.machine[0] != '\0') f.cpu_name = u.machine;
  char host[256] = {};
  // Passing one byte less than the buffer keeps its last zero, so host stays terminated even if
  // gethostname truncates.
  if (gethostname(host, sizeof host - 1) == 0) f.host = host;
  if (const struct passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_name != nullptr) {
    f.login = pw->pw_name;
  }
  return f;
}

// Constant facts, so output under the fixed platform does not depend on the host.
MachineFacts fixed_facts() {
  MachineFacts f;
  f.os_name = "Linux";
  f.os_release = "6.1.0-28-amd64";
  f.cpu_name = "x86_64";
  f.machine = "x86_64";
  f.cpu_mhz = 2400.0f;
  f.host = "fieldstation";
  f.login = "geologist";
  return f;
}

// Random source: a 64-bit linear congruential generator (Knuth's MMIX
// constants) whose top 16 bits give a value 0..65535; 65535 is drawn again,
// so that the 65535 results -32767..32767 are equally likely.  Start-up state
// and random_seed(s) set the state to s * 2654435761 + 1 (s = 1 at start-up).
std::uint64_t g_state = 0;

std::uint64_t state_from_seed(unsigned int seed) {
  // The seed is widened to 64 bits before the multiply, so the product never wraps in 32 bits.
  return static_cast<std::uint64_t>(seed) * 2654435761ULL + 1ULL;
}

bool g_seeded = false;

std::function<int()> g_test_source;

}  // namespace

DateTime clock_now() { return g_fixed ? g_fixed_clock : real_now(); }

MachineFacts machine_facts() { return g_fixed ? fixed_facts() : real_facts(); }

int random_next() {
  // A test source bypasses the generator completely and leaves g_state as it was.
  if (g_test_source) return g_test_source();
  if (!g_seeded) {
    g_state = state_from_seed(1);
    g_seeded = true;
  }
  for (;;) {
    g_state = g_state * 6364136223846793005ULL + 1442695040888963407ULL;
    unsigned int r = static_cast<unsigned int>(g_state >> 48);  // 0..65535
    // Example: r = 0 gives -32767 and r = 65534 gives 32767.
    if (r != 65535u) return static_cast<int>(r) - 32767;
  }
}

void random_seed(unsigned int seed) {
  // The same seed always restarts the same sequence.
  g_state = state_from_seed(seed);
  g_seeded = true;
}

void random_test_source(std::function<int()> source) { g_test_source = std::move(source); }

void platform_use_real() { g_fixed = false; }
void platform_use_fixed() { g_fixed = true; }
void platform_set_fixed_clock(const DateTime& t) { g_fixed_clock = t; }

}  // namespace qor
