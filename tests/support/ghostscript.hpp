// ghostscript -- Ghostscript as the tests' judge of plot files: one way to run
// it, one check that it is there, one message when it is not.  make check
// installs it, so a missing gs is a failure, never a silent pass.
// tests/support/ghostscript.sh is the same helper for the shell scripts.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace qor::test {

// What every test says when gs cannot be run.
inline const char* const kGhostscriptMissing =
    "Ghostscript (gs) is not on the PATH: the plot tests need it (make check installs it)";

inline bool gs_installed() { return std::system("command -v gs > /dev/null 2>&1") == 0; }

// A name quoted for the shell.
inline std::string shell_quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// One run of Ghostscript in batch mode: its exit status and what it wrote on
// the stream kept (the other is dropped).  Status 127 and the message when gs
// is not installed.
struct GsRun {
  int status = -1;
  std::string output;
};

enum class GsKeep { out, out_and_err, err };

inline GsRun gs_run(const std::string& args, GsKeep keep = GsKeep::out) {
  GsRun r;
  if (!gs_installed()) {
    r.status = 127;
    r.output = kGhostscriptMissing;
    return r;
  }
  const char* redirect = keep == GsKeep::out ? " 2> /dev/null" : keep == GsKeep::out_and_err ? " 2>&1" : " 2>&1 > /dev/null";
  const std::string cmd = "gs -q -dSAFER -dBATCH -dNOPAUSE " + args + redirect;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return r;
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

// For a test's SetUp or its first line: fails, naming Ghostscript, when gs is
// missing.
inline ::testing::AssertionResult gs_ready() {
  if (gs_installed()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << kGhostscriptMissing;
}

// Ghostscript reads the whole file without an error (after a prelude of
// tests/data/plot/ when given: the Illustrator files name procedure sets they
// do not hold).
inline ::testing::AssertionResult gs_accepts(const std::filesystem::path& file, const std::string& prelude = "") {
  if (!gs_installed()) return ::testing::AssertionFailure() << kGhostscriptMissing;
  std::string args = "-sDEVICE=nullpage ";
  if (!prelude.empty()) args += shell_quoted(std::string(QOR_TEST_DATA_DIR) + "/plot/" + prelude) + " ";
  const GsRun r = gs_run(args + shell_quoted(file.string()), GsKeep::out_and_err);
  if (r.status == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "Ghostscript rejects " << file.string() << ":\n" << r.output.substr(0, 2000);
}

// The pages of a plot file as Ghostscript's bbox device measures them: its
// report, one "%%BoundingBox:" and one "%%HiResBoundingBox:" line per page.
inline std::string gs_bbox(const std::filesystem::path& file) {
  return gs_run("-sDEVICE=bbox " + shell_quoted(file.string()), GsKeep::err).output;
}

}  // namespace qor::test
