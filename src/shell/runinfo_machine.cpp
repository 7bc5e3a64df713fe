// runinfo_machine -- the machine description of the run information
// (processor, operating system, host, login) and the date and time texts.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/numconv.hpp"
#include "platform/numtext.hpp"
#include "platform/platform.hpp"
#include "shell/runinfo.hpp"
#include "shell/text.hpp"

namespace qor {

namespace {

// Processor and clock names are held in texts of these widths.
constexpr int kCpuFamilyLen = 8;
// Six characters is the width of the longest clock texts, such as "2.4GHz" or "733MHz"; a longer
// clock text is cut by padded.
constexpr int kClockLen = 6;

struct CpuType {
  int code;
  std::string_view name;
};
constexpr std::array<CpuType, 18> kCpuTypes = {{
    {0, "M68000"},         {2, "M68020"},          {3, "M68030"},          {4, "M68040"},
    {257, "PPC601"},       {259, "PPC603"},        {260, "PPC604"},        {262, "PPC603e"},
    {263, "PPC603ev"},     {264, "PPC750"},        {265, "PPC604e"},       {266, "PPC604ev"},
    {268, "PPC7400"},      {272, "PPC7450"},       {273, "PPC7455"},
    {1765095478, "Core-i2"},  // the four characters "i586" as a big-endian code
    {2028621756, "Core-i2"},  {1418770316, "Core-i5"},
}};

// The name starts as "CPU?", is replaced by the family from sysa, and is then replaced again by
// any table entry whose code equals cput; the whole table is scanned, so the last matching entry
// wins.
std::string cpu_family(const MachineCodes& m) {
  std::string name = "CPU?";
  if (m.sysa) {
    if (*m.sysa == 1) name = "68K";
    if (*m.sysa == 2) name = "PPC";
    if (*m.sysa == 10) name = "i86";
  }
  if (m.cput) {
    for (const CpuType& t : kCpuTypes) {
      if (t.code == *m.cput) name = std::string(t.name);
    }
  }
  return padded(name, kCpuFamilyLen);
}

// mclk is preferred over pclk. For example, mclk 2400 is at least 1000, so 2400/1000 = 2.4 is
// written with one decimal as "2.4GHz"; mclk 733 gives "733MHz".
std::string clock_text(const MachineCodes& m) {
  std::string c;
  if (m.mclk) {
    const int v = *m.mclk;
    if (v >= 1000) {
      c = trimmed(fmt_f(static_cast<float>(v) / 1000.0f, 4, 1)) + "GHz";
    } else {
      c = trimmed(fmt_i(v, 4)) + "MHz";
    }
  } else if (m.pclk) {
    const long long h = *m.pclk;
    if (h >= 1000000000LL) {
      c = trimmed(fmt_f(static_cast<float>(h) / 1.0e9f, 4, 1)) + "GHz";
    } else {
      // The clock in Hz is divided to MHz in single precision and truncated, so 733000000 becomes
      // 733 and then "733MHz".
      c = trimmed(fmt_i(saturating_trunc(static_cast<float>(h) / 1.0e6f), 4)) + "MHz";
    }
  } else {
    c = "?MHz";
  }
  return padded(c, kClockLen);
}

// Leading decimal number of s from position i; advances i past it.
std::optional<int> leading_number(std::string_view s, std::size_t& i) {
  // The number must start with a digit at i; otherwise the result is empty and i is left
  // unchanged.
  if (i >= s.size() || s[i] < '0' || s[i] > '9') return std::nullopt;
  long long v = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    // Once v reaches 1e9 it stops growing, so the long long never overflows, but the remaining
    // digits are still skipped.
    if (v < 1000000000LL) v = v * 10 + (s[i] - '0');
    ++i;
  }
  return static_cast<int>(v < 2147483647LL ? v : 2147483647LL);
}

}  // namespace

// Architecture names are matched exactly for x86 but by prefix for PowerPC. A cpu_mhz of zero or
// less leaves mclk empty, and sysv is never set, so a release without a leading number later gives
// osname followed by "?".
MachineCodes machine_codes(const MachineFacts& f) {
  MachineCodes m;
  const std::string_view a = f.machine;
  if (a == "x86_64" || a == "amd64" || a == "x86" || a == "i386" || a == "i486" || a == "i586" ||
      a == "i686") {
    m.sysa = 10;
  } else if (a.starts_with("ppc") || a.starts_with("powerpc")) {
    m.sysa = 2;
  } else if (a == "m68k") {
    m.sysa = 1;
  }
  if (f.cpu_mhz > 0.0f) m.mclk = saturating_nint(f.cpu_mhz);
  // "6.1.0-28-amd64": major 6, minor 1, patch 0.
  const std::string_view rel = f.os_release;
  std::size_t i = 0;
  m.sys1 = leading_number(rel, i);
  // The minor number is read only after a '.', and the patch likewise. So "10.5" leaves sys3
  // empty, and the patch is then shown as 0.
  if (m.sys1 && i < rel.size() && rel[i] == '.') {
    ++i;
    m.sys2 = leading_number(rel, i);
    if (m.sys2 && i < rel.size() && rel[i] == '.') {
      ++i;
      m.sys3 = leading_number(rel, i);
    }
  }
  return m;
}

std::string hardinfo_text(const MachineCodes& m, int width) {
  // Both parts are trimmed before they are joined, so no inner padding remains, e.g. "i86" + "-" +
  // "2.4GHz".
  return padded(trimmed(cpu_family(m)) + "-" + trimmed(clock_text(m)), width);
}

std::string osversion_text(std::string_view osname, const MachineCodes& m, int width) {
  std::string os(osname);
  // The hexadecimal version code is used only when the major or the minor number is missing.
  if (m.sys1 && m.sys2) {
    // Version 10 of the Macintosh system is "X"; other systems keep the number.
    if (osname == "MacOS" && *m.sys1 == 10) {
      os += "X";
    } else {
      os += trimmed(fmt_i(*m.sys1, 4));
    }
    // A patch number the system did not give shows as 0.
    os += "." + trimmed(fmt_i(*m.sys2, 4)) + "." + trimmed(fmt_i(m.sys3.value_or(0), 4));
  } else if (m.sysv) {
    os += "_" + trimmed(fmt_z(*m.sysv, 4));
  } else {
    os += "?";
  }
  return padded(os, width);
}

std::string hostname_text(const MachineFacts& f, int width) {
  return padded(f.host.empty() ? std::string("Macintosh") : f.host, width);
}

std::string username_text(const MachineFacts& f, int width) { return padded(f.login, width); }

// Each text fetches the platform facts afresh with machine_facts.
void hardinfo(std::string& cpu) { cpu = hardinfo_text(machine_codes(machine_facts()), kCpuNameLen); }

void osversion(std::string& os) {
  const MachineFacts f = machine_facts();
  os = osversion_text(f.os_name, machine_codes(f), kOsNameLen);
}

void hostname(std::string& host) { host = hostname_text(machine_facts(), kHostNameLen); }

void username(std::string& user) { user = username_text(machine_facts(), kUserNameLen); }

void c10date(std::string& d) {
  const DateTime t = clock_now();
  // Each field is written at its full width with leading zeros, so month 3 appears as "03" and the
  // text is always 10 characters.
  d = fmt_i(t.year, 4, 4) + "-" + fmt_i(t.month, 2, 2) + "-" + fmt_i(t.day, 2, 2);
}

void c8time(std::string& t) {
  // The clock is read here separately from c10date, so a date and a time fetched one after the
  // other come from two readings.
  const DateTime n = clock_now();
  t = fmt_i(n.hour, 2, 2) + ":" + fmt_i(n.minute, 2, 2) + ":" + fmt_i(n.second, 2, 2);
}

}  // namespace qor
