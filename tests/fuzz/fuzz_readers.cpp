// fuzz_readers -- libFuzzer target for the fault and tensor input commands
// in-process: every input is a data file read with one (type, format) of the
// input menus, then written back with one of the output formats.
//   Byte 0 chooses the read, byte 1 the output format; the rest is the file.
//   The pauses after warnings are off, so that the scripted answers stay in
//   step with the questions.  Checked besides the sanitizers: a file that the
//   output announces as complete holds no "nan", "inf" or field of stars and
//   at least as many lines as data saved.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "faults/faults.hpp"
#include "math/math.hpp"
#include "shell/iocom.hpp"
#include "support/test_console.hpp"
#include "tensors/tensors.hpp"

namespace {

using qor::test::run_to_stop;
using qor::test::TestConsole;

// path: 0 tabular reader, 1 field notebook, 2 fixed layout (file name only)
struct Read {
  bool faults;
  int type;
  int format;
  int path;
};

constexpr Read kReads[] = {
    {true, 100, 1, 0},  {true, 100, 3, 1},  {true, 100, 4, 1},  {true, 100, 5, 1},
    {true, 110, 1, 0},  {true, 150, 1, 0},  {true, 150, 3, 1},  {true, 300, 1, 0},
    {true, 300, 2, 0},  {true, 300, 3, 2},  {true, 313, 1, 0},  {true, 313, 2, 0},
    {true, 313, 3, 2},  {true, 313, 4, 2},  {true, 313, 5, 2},  {true, 313, 6, 2},
    {true, 320, 1, 0},  {true, 323, 1, 0},  {true, 400, 1, 0},  {true, 400, 2, 0},
    {true, 400, 3, 1},  {true, 400, 4, 1},  {true, 411, 1, 0},  {true, 411, 2, 0},
    {true, 411, 3, 2},  {false, 200, 1, 0}, {false, 202, 1, 0}, {false, 203, 1, 0},
    {false, 250, 1, 0}, {false, 250, 2, 2}, {false, 252, 1, 0}, {false, 253, 1, 0},
    {false, 253, 2, 2}, {false, 253, 3, 2}, {false, 253, 4, 2},
};
constexpr std::size_t kNReads = sizeof kReads / sizeof kReads[0];

struct Setup {
  TestConsole tc;
  std::string dir;
  Setup() {
    qor::iocom.ipause = 0;
    qor::trigoset();
    int id = 0;
    qor::fstype(id, 5);
    qor::fsread0(5);
    qor::fswrite0(5);
    id = 0;
    qor::stttype(id, 5);
    qor::sttread0(5);
    qor::sttwrite0(5);
    char tmpl[] = "/tmp/qorfz.XXXXXX";
    const char* d = mkdtemp(tmpl);
    if (d == nullptr) std::abort();
    dir = d;
  }
};

std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

[[noreturn]] void fail(const char* what, const std::string& file, const std::string& console) {
  std::fprintf(stderr, "fuzz_readers: %s\n--- written file ---\n%s\n--- console (end) ---\n%s\n", what,
               file.substr(0, 4000).c_str(),
               console.substr(console.size() > 6000 ? console.size() - 6000 : 0).c_str());
  std::abort();
}

// Fields outside quotes that are not numbers the program should write.
// QOR_FUZZ_ALLOW_STARS=1 lets fields of stars pass (to look past the known
// overflow of fixed-width fields).
bool bad_field(const std::string& text) {
  static const bool allow_stars = std::getenv("QOR_FUZZ_ALLOW_STARS") != nullptr;
  std::istringstream in(text);
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (first) {  // the title
      first = false;
      continue;
    }
    bool quoted = false;
    std::string tok;
    auto check = [&]() {
      if (tok.empty()) return false;
      std::string low;
      for (char c : tok) low += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
      if (!allow_stars && low.find('*') != std::string::npos) return true;
      const std::string core = low[0] == '-' || low[0] == '+' ? low.substr(1) : low;
      return core == "nan" || core == "inf" || core == "infinity";
    };
    for (char c : line) {
      if (c == '\'') {
        quoted = !quoted;
        continue;
      }
      if (quoted) continue;
      if (c == ' ' || c == '\t' || c == '\r') {
        if (check()) return true;
        tok.clear();
      } else {
        tok += c;
      }
    }
    if (check()) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setup s;
  if (size < 2) return 0;
  const Read& r = kReads[data[0] % kNReads];
  const int wfmt = 1 + data[1] % 4;
  const std::string in = s.dir + "/in.txt";
  const std::string out = s.dir + "/out.txt";
  {
    std::ofstream f(in, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data + 2), static_cast<std::streamsize>(size - 2));
  }
  std::remove(out.c_str());

  // an empty set of the other kind, then the read
  int zero = 0;
  if (r.faults) {
    qor::fstype(zero, 1);
  } else {
    qor::stttype(zero, 1);
  }
  std::string kb = "100\n" + std::to_string(r.type) + "\n99\n" + std::to_string(r.format) + "\n1000\n" + in + "\n";
  if (r.path == 0) kb += "99\n99\n1000\n";
  if (r.path == 1) kb += "99\n";
  kb += "99\n";
  s.tc.clear();
  s.tc.set_keyboard(kb);
  if (run_to_stop([&] { r.faults ? qor::fsread0(0) : qor::sttread0(0); })) return 0;

  // the write: format, write, the name, close it, leave
  kb = std::to_string(wfmt) + "\n0\n" + out + "\ny\n99\n";
  s.tc.clear();
  s.tc.set_keyboard(kb);
  (void)run_to_stop([&] { r.faults ? qor::fswrite0(0) : qor::sttwrite0(0); });
  const std::string console = s.tc.out();
  const std::size_t done = console.find("WRITING COMPLETED");
  if (done == std::string::npos) return 0;
  const std::string text = slurp(out);
  const std::size_t saved_at = console.find("NUMBER OF SAVED DATA =", done);
  if (saved_at != std::string::npos) {
    const long n = std::strtol(console.c_str() + saved_at + 22, nullptr, 10);
    long nl = 0;
    for (char c : text) nl += c == '\n';
    if (nl < n) fail("fewer lines than data saved", text, console);
  }
  if (bad_field(text)) fail("a field that is not a number", text, console);
  return 0;
}
